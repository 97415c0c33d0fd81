#include "features/pve/CampaignUIPanel.h"

#include "features/shop/VIP.h"
#include "model/CampaignData.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/campaign/CampaignMsgSender.h"
#include "net/records/CampaignRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignUIPanel);

namespace {
engine::Ref<CampaignUIPanel> gInstance;
// The VIP function that grants campaign resets.
constexpr auto kCampaignResets = static_cast<VIP::VipFuncType>(18);
}  // namespace

CampaignUIPanel* CampaignUIPanel::instance() {
    return gInstance.get();
}

void CampaignUIPanel::Awake() {
    gInstance = this;
}

void CampaignUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void CampaignUIPanel::InitData() {
    ++fillCount;
    const auto& resp = CampaignData::Instance().get_camQueryResp();
    if (!resp) return;
    resetsLeft = VIP::get_Instance().GetFuncNum(kCampaignResets) - resp->getResetNum();
    currentGate = resp->getLastFightBattleNo();
    chestTaken.clear();
    for (const auto& gate : resp->getBattleList())
        if (gate) chestTaken[gate->getBattleNo()] = gate->getIsGetPrize() == 1;
}

void CampaignUIPanel::SetChestsStatus() {
    if (selectedChest != 0) chestTaken[selectedChest] = true;
}

void CampaignUIPanel::RestCampaign() {
    CampaignMsgSender::RestCampaignReq();
}

void CampaignUIPanel::OnTakeHandler(int32_t battleNo) {
    selectedChest = battleNo;
    CampaignMsgSender::TakePrizeReq(battleNo);
}

}  // namespace game
