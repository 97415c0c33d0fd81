#include "features/rank/RankUIPanel.h"

#include "net/records/RankRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/rank/RankMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RankUIPanel);

namespace {
RankUIPanel* gInstance = nullptr;
constexpr int32_t kMutualTab = 4;
}  // namespace

RankUIPanel* RankUIPanel::get_Instance() { return gInstance; }

void RankUIPanel::Awake() {
    gInstance = this;
    RankMsgSender::OnRankReq(1, 1);
}

void RankUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void RankUIPanel::ChooseTab(int32_t tab) {
    if (tab >= 0 && tab < kMutualTab) RankMsgSender::OnRankReq(static_cast<uint8_t>(tab + 1), 1);
    else if (tab == kMutualTab) RankMsgSender::OnDuiGongRankReq();
}

}  // namespace game
