/*
 * Opens the gain pop-up, fills it and routes both of its buttons to one way of closing. Create
 * opens the panel and calls Init at once, while the engine calls Start by its own schedule, so
 * both bind through FindChildObjs and whichever comes first does the work. Init adds the item cell
 * and composes the text; Start wires the buttons and notifies the tutorial. CloseUI refreshes the
 * snatch screen and then asks the panel manager to close.
 */
#include "ui/CommonItemGetPanel.h"

#include "core/CommonUtils.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonItemGetPanel);

namespace {
constexpr int32_t kCellDepth = 1;
}  // namespace

CommonItemGetPanel* CommonItemGetPanel::Create(int32_t no, int32_t count) {
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(kPanelName, false, "", false, 0) : nullptr;
    // The component is fetched, not added, so it has to be on the opened panel already; otherwise
    // the result is nullptr and nothing is filled.
    auto* panel = t ? t->gameObject()->GetComponent<CommonItemGetPanel>() : nullptr;
    if (panel) panel->Init(no, count);
    return panel;
}

void CommonItemGetPanel::FindChildObjs() {
    // The close button marks the panel as bound; while it is missing, a later call simply looks
    // everything up again.
    if (btnClose) return;
    engine::Transform* root = transform();
    auto go = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (engine::GameObject* g = go("RealPanel/ButtonClose")) btnClose = widgets::UIEventListener::Get(g);
    if (engine::GameObject* g = go("RealPanel/Info/ButtonOk")) btnOk = widgets::UIEventListener::Get(g);
    itemParent = root->Find("RealPanel/Info/ItemParent");
    if (engine::GameObject* g = go("RealPanel/Info/LabelContent"))
        content = g->GetComponent<widgets::UILabel>();
}

void CommonItemGetPanel::Start() {
    FindChildObjs();
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (btnClose) btnClose->onClick += Handler(this, &CommonItemGetPanel::CloseUI);
    if (btnOk) btnOk->onClick += Handler(this, &CommonItemGetPanel::ClickOk);
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide &&
        (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterCommonItemGetPanel();
}

void CommonItemGetPanel::Init(int32_t no, int32_t count) {
    FindChildObjs();
    // Count 0 keeps the number on the cell hidden, since the text carries it, and the true asks
    // for the default tap that opens the detail.
    if (itemParent)
        CommonItemShow::Create(itemParent.get(), kCellDepth, no, 0, 0, true, -1, false, false, nullptr);
    const XmlFile& tables = XmlFile::Instance();
    std::string name;
    // Each kind keeps its name in a different table. A number that is neither equipment nor magic
    // is tried as a prop, and one found nowhere leaves the name empty in the text.
    if (CommonUtils::IsEquip(no)) {
        name = CommonUtilsDisplay::GetEquipName(no, -1);
    } else if (CommonUtils::IsMagic(no)) {
        if (const MagicInfo* row = tables.GetMagicInfo(no)) name = row->name;
    } else if (const PropInfo* row = tables.GetPropInfo(no)) {
        name = row->name;
    }
    if (content) content->set_text(tables.GetText("common_item_get", {name, std::to_string(count)}));
}

void CommonItemGetPanel::ClickOk(engine::GameObject* go) {
    CloseUI(go);
}

void CommonItemGetPanel::CloseUI(engine::GameObject*) {
    if (SnatchTreasureUI* snatch = SnatchTreasureUI::Instance()) snatch->RefreshItemList();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
