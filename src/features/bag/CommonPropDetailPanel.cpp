#include "features/bag/CommonPropDetailPanel.h"

#include "audio/AudioManager.h"
#include "features/hero/AwakenMaterialDetailUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonPropDetailPanel);

void CommonPropDetailPanel::SetItemInfo(int32_t no, bool isSnatch, bool isSelfHave, bool isHave,
                                        bool realNum) {
    itemNo = no;
    snatch = isSnatch;
    selfHave = isSelfHave;
    have = isHave;
    displayRealNum = realNum;
}

void CommonPropDetailPanel::ShowFromBtnMid(int32_t no) {
    itemNo = no;
    buttons = ButtonRow::FromMid;
    ShowDetailButton(XmlFile::Instance().GetAwakenMaterialDetailInfo(no) != nullptr);
}

void CommonPropDetailPanel::ShowFromBtnAndDetailBtn(int32_t no) {
    itemNo = no;
    buttons = ButtonRow::FromAndDetail;
    ShowDetailButton(XmlFile::Instance().GetAwakenMaterialDetailInfo(no) != nullptr);
}

void CommonPropDetailPanel::SetBagItemInfo(int32_t no, bool fromBag) {
    SetItemInfo(no, false, false, false, true);
    fromBagTab = fromBag;
    // An awakening material of the bag offers what it composes into and who uses it.
    const PropInfo* row = XmlFile::Instance().GetPropInfo(no);
    ShowDetailButton(fromBag && row && row->useParam == 0 && row->type == PropInfo::PropType::Material &&
                     row->subType == PropInfo::PropSubType::AwakenMaterial);
}

void CommonPropDetailPanel::ShowDetailButton(bool show) {
    if (!detailButton)
        if (engine::Transform* t = transform()->Find("RealPanel/Info/ButtonDetail")) detailButton = t->gameObject();
    if (detailButton) detailButton->SetActive(show);
}

bool CommonPropDetailPanel::detailShown() const { return detailButton && detailButton->activeSelf(); }

void CommonPropDetailPanel::OnClickHandler(engine::GameObject* go) {
    if (itemNo == 0 || !go) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(200068);
    if (go->name() != "ButtonDetail") return;
    const int32_t no = itemNo;
    OnCloseHandler(go);
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* opened = mgr ? mgr->OpenUI(AwakenMaterialDetailUIPanel::kPanelName, true) : nullptr;
    if (auto* panel = opened ? opened->gameObject()->GetComponent<AwakenMaterialDetailUIPanel>() : nullptr) panel->Init(no);
}

void CommonPropDetailPanel::Start() {
    if (engine::Transform* bg = transform()->Find("RealPanel/Background"))
        widgets::UIEventListener::Get(bg->gameObject())->onClick = {this, &CommonPropDetailPanel::OnCloseHandler};
    if (engine::Transform* b = transform()->Find("RealPanel/Info/ButtonDetail"))
        widgets::UIEventListener::Get(b->gameObject())->onClick = {this, &CommonPropDetailPanel::OnClickHandler};
}

void CommonPropDetailPanel::OnCloseHandler(engine::GameObject*) {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance(); screen && screen->herosProp)
        screen->herosProp->CommonPropDetailPanelShow = false;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
