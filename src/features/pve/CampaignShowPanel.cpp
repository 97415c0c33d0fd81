#include "features/pve/CampaignShowPanel.h"

#include <algorithm>

#include "core/Logger.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/CommonHeadShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignShowPanel);

namespace {
engine::Ref<CampaignShowPanel> gInstance;
}

CampaignShowPanel* CampaignShowPanel::instance() { return gInstance.get(); }

float CampaignShowPanel::HeroHPFraction(int32_t heroId) {
    const auto& states = CampaignData::Instance().campHeroDic;
    auto it = states.find(heroId);
    if (it == states.end() || !it->second || it->second->getHeroStatus() == 0) return 0.0f;
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(heroId);
    std::shared_ptr<HeroPropertyRe> total = hero ? HeroData::GetTotalProperty(*hero) : nullptr;
    if (!total || total->getHp() <= 0) return 0.0f;
    const double left = static_cast<double>(total->getHp()) - static_cast<double>(it->second->getCutHp());
    return static_cast<float>(std::clamp(left / total->getHp(), 0.0, 1.0));
}

void CampaignShowPanel::SetHeroHP(int32_t heroId, CommonHeadShow* head) {
    if (head) head->SetHPMPData(HeroHPFraction(heroId), 0.0f);
}

void CampaignShowPanel::InitData() { ++initDataCalls; }

void CampaignShowPanel::FightReq() {
    ++fightReqCalls;
    Logger::Log("CampaignShowPanel: the campaign fight is asked for (the gate fight is not built yet)");
}

void CampaignShowPanel::Awake() { gInstance = this; }

void CampaignShowPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
