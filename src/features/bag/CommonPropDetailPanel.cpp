#include "features/bag/CommonPropDetailPanel.h"

#include "platform/engine/ComponentRegistry.h"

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

}  // namespace game
