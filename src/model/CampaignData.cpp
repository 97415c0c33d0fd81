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
    std::vector<std::shared_ptr<HeroDetailRe>> list;
    const auto& heroes = HeroData::Instance().GetHeroDic();
    for (int32_t i = 0; i < heroes.Count(); ++i) {
        const auto& hero = heroes.GetByIndex(i);
        if (!hero) continue;
        auto copy = std::make_shared<HeroDetailRe>(*hero);
        if (const auto& info = hero->getHeroInfo()) {
            auto infoCopy = std::make_shared<HeroInfoRe>(*info);
            if (info->getDeployStatus() != 1) {
                auto it = campHeroDic.find(hero->getHeroId());
                infoCopy->setDeployStatus(it != campHeroDic.end() && it->second ? it->second->getDeployPos() : 0);
            }
            copy->setHeroInfo(infoCopy);
        }
        list.push_back(copy);
    }
    return list;
}

}  // namespace game
