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

std::shared_ptr<CampaignHeroRe> CampaignData::GetCampaignReByHeroNo(int32_t heroNo) const {
    for (const auto& [id, record] : campHeroDic) {
        if (!record) continue;
        const auto owned = HeroData::Instance().GetHeroInfoRe(id);
        if (owned && owned->getHeroNo() == heroNo) return record;
    }
    return nullptr;
}

void CampaignData::ExchangeHero(int32_t oriHeroId, int32_t targetHeroId, uint8_t oriPosition, uint8_t targetPosition,
                                bool isUpHero) {
    auto place = [this](int32_t heroId, uint8_t position, bool add, bool target) {
        if (heroId < 1) return;
        auto it = campHeroDic.find(heroId);
        if (it == campHeroDic.end() || !it->second) {
            if (!add) return;
            auto record = std::make_shared<CampaignHeroRe>(heroId, position, uint8_t{1}, 0);
            campHeroDic[heroId] = record;
            if (camQueryResp) camQueryResp->heroes().push_back(record);
            return;
        }
        it->second->setDeployPos(target && it->second->getHeroStatus() == 0 ? uint8_t{0} : position);
    };
    place(oriHeroId, oriPosition, isUpHero, false);
    place(targetHeroId, targetPosition, false, true);
}

void CampaignData::Remove(int32_t heroId) {
    auto it = campHeroDic.find(heroId);
    if (it != campHeroDic.end() && it->second) it->second->setDeployPos(0);
}

}  // namespace game
