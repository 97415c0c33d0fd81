#include "model/CampaignData.h"

#include "core/Logger.h"
#include "model/HeroData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"

namespace game {

CampaignData& CampaignData::Instance() {
    static CampaignData instance;
    return instance;
}

void CampaignData::Clear() {
    camQueryResp = nullptr;
    gateXMLInfo = nullptr;
    campHeroDic.clear();
    isFightEnd = false;
}

void CampaignData::InitFightData() {
    Logger::Log(std::string("CampaignData.InitFightData"));
}

void CampaignData::RequestServerFightEnd() {
    Logger::Log(std::string("CampaignData.RequestServerFightEnd"));
}

std::vector<std::shared_ptr<HeroDetailRe>> CampaignData::GetAllHeros() const {
    return HeroData::Instance().CopiesPlacedBy([this](const HeroDetailRe& hero, const HeroInfoRe& info) -> int16_t {
        if (info.getDeployStatus() == 1) return 1;
        auto it = campHeroDic.find(hero.getHeroId());
        return it != campHeroDic.end() && it->second ? it->second->getDeployPos() : 0;
    });
}

}  // namespace game
