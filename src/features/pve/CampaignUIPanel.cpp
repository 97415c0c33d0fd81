#include "features/pve/CampaignUIPanel.h"

#include "features/shop/VIP.h"
#include "model/CampaignData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/campaign/CampaignMsgSender.h"
#include "net/records/CampaignRecords.h"
#include "uibase/UIMgr.h"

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

CampaignUIPanel* CampaignUIPanel::OpenAndInit(bool effect) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("CampaignUIPanel", effect, "", false, 0) : nullptr;
    CampaignUIPanel* map = opened ? opened->gameObject()->GetComponent<CampaignUIPanel>() : nullptr;
    if (map == nullptr) return nullptr;
    map->InitComponent();
    if (CampaignData::Instance().get_camQueryResp())
        map->InitData();
    else
        CampaignMsgSender::QueryCampaignReq();
    return map;
}

void CampaignUIPanel::InitComponent() {
    engine::Transform* info = transform()->Find("RealPanel/Info");
    auto at = [info](std::string_view path) -> engine::GameObject* {
        engine::Transform* t = info ? info->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    labelNum = at("AnchorTL/Info/LabelNum");
    gatePrefab = at("GatePrefab");
    gateParent = at("AnchorCenter/Gate");
    prizeParent = at("AnchorCenter/Case");
    btnClose = at("AnchorTR/ButtonBack");
    btnQue = at("AnchorTR/ButtonQue");
    btnReset = at("AnchorBR/ButtonReset");
    btnExchange = at("AnchorBL/ButtonExchange");
    isInitComponent = true;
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
