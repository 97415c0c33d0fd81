#include "features/bag/CommonPropDetailPanel.h"

#include "features/hero/HeroDetailPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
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
}

void CommonPropDetailPanel::ShowFromBtnAndDetailBtn(int32_t no) {
    itemNo = no;
    buttons = ButtonRow::FromAndDetail;
}

void CommonPropDetailPanel::SetBagItemInfo(int32_t no, bool fromBag) {
    SetItemInfo(no, false, false, false, true);
    fromBagTab = fromBag;
}

void CommonPropDetailPanel::Start() {
    if (engine::Transform* bg = transform()->Find("RealPanel/Background"))
        widgets::UIEventListener::Get(bg->gameObject())->onClick = {this, &CommonPropDetailPanel::OnCloseHandler};
}

void CommonPropDetailPanel::OnCloseHandler(engine::GameObject*) {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance(); screen && screen->herosProp)
        screen->herosProp->CommonPropDetailPanelShow = false;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
