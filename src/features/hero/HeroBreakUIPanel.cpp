/*
 * Draws the break-through screen for one hero and sends the upgrade request. Init binds the
 * prefab's children on its first run, stores the hero and draws the item cell, the counts, the
 * head and the lines of gains from the next level's row. After that, RefreshItemNum redraws the
 * counts and the button from the stored hero, so a new record has to go in through SetHeroInfoRe
 * before it. A click on the break button looks up the row and the bag again instead of relying on
 * what is drawn. Closing redraws the detail screen when isUpLevel is set.
 */
#include "features/hero/HeroBreakUIPanel.h"

#include "core/CommonUtils.h"
#include "core/NumberFormat.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "model/BagItemData.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroBreakUIPanel);

namespace {

engine::Ref<HeroBreakUIPanel> gInstance;

// Counts the stack that the bag returns for this item number; no stack counts as 0, so callers can
// compare or print the result directly.
int32_t Owned(int32_t itemNo) {
    const BagItemRe* stack = BagItemData::Instance().GetBagItemByNo(itemNo);
    return stack ? stack->getItemNum() : 0;
}

// The next level's row of the hero's levels, or nullptr (also at the top level).
const HeroUpInfo::UpgradeInfo* NextRow(const HeroInfoRe* hero) {
    if (!hero) return nullptr;
    const HeroUpInfo* row = XmlFile::Instance().GetHeroUpInfo(2);
    // The list size serves as the top level: with 80 rows a level 79 hero gets row 80, while at
    // level 80 the test 80 <= 80 ends the search. Without the table entry the lookup below decides
    // alone.
    if (row && static_cast<int32_t>(row->UpgradeList.size()) <= hero->getHeroLevel()) return nullptr;
    return XmlFile::Instance().GetHeroUpgradeInfo(2, hero->getHeroLevel() + 1);
}

void Tip(const char* key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}

}  // namespace

HeroBreakUIPanel* HeroBreakUIPanel::Intance() { return gInstance.get(); }

void HeroBreakUIPanel::Awake() { gInstance = this; }

void HeroBreakUIPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that registered itself in its own
    // Awake is not lost.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (closeBtn) closeBtn->onClick -= {this, &HeroBreakUIPanel::OnCloseHandle};
    if (breakBtn) breakBtn->onClick -= {this, &HeroBreakUIPanel::OnBreakHandle};
}

// Looks up the children under "RealPanel" and hooks the two buttons. It adds the handlers with +=,
// so a second run would make each click count twice; the flag in Init keeps it to one run.
void HeroBreakUIPanel::Bind() {
    engine::Transform* root = transform()->Find("RealPanel");
    // A missing child is logged and gives null. Its field then stays unset, which is why the
    // drawing code tests each reference before use.
    auto at = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        if (!t)
            herolog::Once("break panel child", path, std::string("HeroBreakUIPanel: the prefab has no \"RealPanel/") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    propHeadObj = at("Info/PropHead/Head");
    if (engine::GameObject* go = at("Info/PropHead/LabelProgress")) propProgressLabel = go->GetComponent<widgets::UILabel>();
    heroHeadObj = at("Info/HeroHead");
    propertyObj = at("Info/PropertyObj");
    if (engine::GameObject* go = at("Info/ScrollView/Grid")) propertyObjGrid = go->GetComponent<widgets::UIGrid>();
    if (engine::GameObject* go = at("Info/ButtonClose")) closeBtn = widgets::UIEventListener::Get(go);
    if (engine::GameObject* go = at("Info/ButtonBreak")) breakBtn = widgets::UIEventListener::Get(go);
    effectParent = at("Info/Effect");
    if (closeBtn) closeBtn->onClick += {this, &HeroBreakUIPanel::OnCloseHandle};
    if (breakBtn) breakBtn->onClick += {this, &HeroBreakUIPanel::OnBreakHandle};
}

// Can be called again for another hero: binding happens once, the rest is redrawn. A null hero is
// stored too, which makes the button and RefreshItemNum do nothing, and at the top level it
// returns before anything is drawn.
void HeroBreakUIPanel::Init(std::shared_ptr<HeroInfoRe> info) {
    calls.push_back("Init()");
    if (!flag) {
        flag = true;
        Bind();
    }
    // Children already in the grid are renamed "1", "2", "3" in order, because the gains below
    // look up their row by line number. Without this the prefab's own rows would not be found and
    // clones would be added beside them.
    if (propertyObjGrid)
        for (int k = 0; k < propertyObjGrid->transform()->childCount(); ++k)
            propertyObjGrid->transform()->GetChild(k)->gameObject()->set_name(std::to_string(k + 1));
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->SetAwakenEffectHide();
        detail->SetpStarEffectHide();
    }
    heroInfo = std::move(info);
    if (!heroInfo) return;
    const HeroUpInfo* levels = XmlFile::Instance().GetHeroUpInfo(2);
    if (levels && static_cast<int32_t>(levels->UpgradeList.size()) <= heroInfo->getHeroLevel()) return;
    const HeroUpInfo::UpgradeInfo* next = XmlFile::Instance().GetHeroUpgradeInfo(2, heroInfo->getHeroLevel() + 1);
    if (next) {
        // An item number below 1 means this level needs no break item: the cell and the count
        // label are left alone and the button is greyed.
        if (next->Prop < 1) {
            RefreshBreakBtn(false);
        } else {
            if (propProgressLabel)
                propProgressLabel->set_text(std::to_string(Owned(next->Prop)) + "/" + std::to_string(next->NeedNum));
            // The cell gets the id of the owned stack, or 0 when the bag holds none; the item
            // number alone still identifies what is needed.
            const BagItemRe* stack = BagItemData::Instance().GetBagItemByNo(next->Prop);
            if (propHeadObj)
                CommonItemShow::Create(propHeadObj->transform(), 5, next->Prop, 0, CommonItemShow::VoidDelegate{},
                                       stack ? stack->getItemId() : 0, -1, false, nullptr);
            RefreshBreakBtn(true);
        }
    }
    if (heroHeadObj)
        NewHeroCommonHeadShow::Create(heroHeadObj->transform(), 5, heroInfo->getHeroId(), heroInfo->getHeroNo(),
                                      heroInfo->getQuality(), heroInfo->getHeroStar(), 0, false, false, false);
    if (!next || !propertyObjGrid) return;
    int line = 0;
    const XmlFile& tables = XmlFile::Instance();
    for (const auto& [field, value, isFloat] : NewHeroDetailUIlPanel::PropertyFields(next->property)) {
        const std::string name = tables.GetText("NewHero_" + field);
        // A field without a display text in the language table is left out. The table reports a
        // missing key with this fixed phrase, so both it and an empty text are tested.
        if (name.empty() || name == "Language Not Find") continue;
        std::string text = isFloat ? FormatFloat(static_cast<float>(value)) : std::to_string(static_cast<long long>(value));
        if (text == "0") continue;  // "0" is skipped before rounding
        // Only texts with a decimal point are rounded, to two places: 3.14159 is shown as 3.14,
        // while 120 stays as it is.
        if (text.find('.') != std::string::npos) {
            if (value == 0) continue;
            text = FormatFloat(static_cast<float>(CommonUtilsDisplay::Round(value, 2)));
        }
        // Counted only after all the skips, so the shown gains take rows 1, 2, 3 without gaps even
        // when fields between them were dropped.
        ++line;
        engine::Transform* grid = propertyObjGrid->transform();
        engine::Transform* row = grid->Find(std::to_string(line));
        // When the grid has too few rows the template is cloned. The clone is activated in case
        // the template is inactive, and named after its line so that the next Init finds and
        // reuses it.
        if (!row && propertyObj) {
            engine::GameObject* go = engine::Instantiate(propertyObj.get());
            go->transform()->SetParent(grid, false);
            go->SetActive(true);
            go->transform()->set_localPosition(engine::Vector3::zero);
            go->transform()->set_localScale(engine::Vector3::one);
            go->set_name(std::to_string(line));
            row = go->transform();
        }
        if (auto* label = row ? row->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
            label->set_text(tables.GetText("NewHero_Hero_Next_Awaken_Property", {name, text}));
    }
    // Runs after all rows exist, since new clones sit at the grid's origin until it lays them out.
    propertyObjGrid->Reposition();
}

// Sets whether the button can be pressed. The UIButton component ends up enabled in both cases;
// the collider decides whether a click arrives, and the label turns from brown to grey. Colour
// parts run from 0 to 1, hence the division by 255.
void HeroBreakUIPanel::RefreshBreakBtn(bool isShow) {
    if (!breakBtn) return;
    engine::GameObject* go = breakBtn->gameObject();
    auto* button = go->GetComponent<widgets::UIButton>();
    if (button) button->set_enabled(false);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(isShow);
    if (engine::Transform* t = go->transform()->Find("Label"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_color(isShow ? engine::Color(110 / 255.0f, 62 / 255.0f, 32 / 255.0f, 1) : engine::Color(72 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1));
    if (button) button->set_enabled(true);
}

void HeroBreakUIPanel::RefreshItemNum() {
    calls.push_back("RefreshItemNum()");
    const HeroUpInfo::UpgradeInfo* next = NextRow(heroInfo.get());
    if (!next) return;
    // The cell is the first child under the head object, put there by Init; the child count is
    // tested first because Init adds no cell for a level without a break item.
    CommonItemShow* cell = propHeadObj && propHeadObj->transform()->childCount() > 0
                               ? propHeadObj->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()
                               : nullptr;
    if (cell && propProgressLabel) {
        // The needed count stays as shown; a label without "/" gets the row's count.
        const std::string old = propProgressLabel->text();
        const size_t slash = old.find('/');
        const std::string need = slash == std::string::npos ? std::to_string(next->NeedNum) : old.substr(slash + 1);
        // With "3/10" shown and 5 now in the bag, the text after the slash is kept and the label
        // becomes "5/10".
        propProgressLabel->set_text(std::to_string(Owned(cell->get_ItemNo())) + "/" + need);
    }
    RefreshBreakBtn(next->Prop > 0);
}

void HeroBreakUIPanel::SetEffect() {
    calls.push_back("SetEffect()");
    if (effectParent) CommonUtilsDisplay::SetEffect(effectParent->transform(), "effect_ui_shengji2");
}

void HeroBreakUIPanel::OnBreakHandle(engine::GameObject*) {
    const HeroUpInfo::UpgradeInfo* next = NextRow(heroInfo.get());
    if (!next) return;
    if (next->Prop < 1) return Tip("NewHero_Break_Prop_Not_Need_Break");
    // Owning exactly the needed count is enough: for 10 needed, 10 sends the request and 9 shows
    // the tip. heroInfo is not null here, because NextRow gives no row without a hero. No level or
    // item count is changed locally.
    if (Owned(next->Prop) >= next->NeedNum) HeroMsgSender::UpgradeHero(heroInfo->getHeroId(), 1);
    else Tip("NewHero_Break_Prop_Not_Enough");
}

void HeroBreakUIPanel::OnCloseHandle(engine::GameObject*) {
    NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance();
    // The detail screen is redrawn only if a level-up came in meanwhile. Its detail and skill
    // pages are refilled only when they have been initialised before; the panel itself closes in
    // either case.
    if (isUpLevel && detail) {
        detail->InitAwakeData();
        detail->ResetSkillPanelTips();
        if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
        if (detail->GetIsSkillPanelInit()) detail->InitSkillData();
        detail->InitCardData();
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
