/*
 * Holds the campaign line-up twice, as the list in the last reply and as records by hero id, and
 * turns it into hero lists for display. Remove edits both; GetCampaignReByHeroNo reads only the
 * reply, while GetAllHeros and GetFightHeros read only the records. Hero details come from
 * HeroData.
 */
#include "model/CampaignData.h"

#include <algorithm>
#include <stdexcept>

#include "model/HeroData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"

namespace game {

CampaignHeroDic::iterator CampaignHeroDic::find(int32_t id) {
    return std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.first == id; });
}

CampaignHeroDic::const_iterator CampaignHeroDic::find(int32_t id) const {
    return std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.first == id; });
}

const std::shared_ptr<CampaignHeroRe>& CampaignHeroDic::at(int32_t id) const {
    auto it = find(id);
    if (it == end()) throw std::out_of_range("no campaign record of hero " + std::to_string(id));
    return it->second;
}

// Reading an unknown id adds a null record, which GetFightHeros then counts as a hero. The
// returned reference points into the vector, so a later add or erase can invalidate it.
std::shared_ptr<CampaignHeroRe>& CampaignHeroDic::operator[](int32_t id) {
    auto it = find(id);
    if (it != end()) return it->second;
    return entries_.emplace_back(id, nullptr).second;
}

size_t CampaignHeroDic::erase(int32_t id) {
    auto it = find(id);
    if (it == end()) return 0;
    entries_.erase(it);
    return 1;
}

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

std::vector<std::shared_ptr<HeroDetailRe>> CampaignData::GetAllHeros() const {
    return HeroData::Instance().CopiesPlacedBy([this](const HeroDetailRe& hero, const HeroInfoRe& info) -> int16_t {
        if (info.getDeployStatus() == 1) return 1;  // the main hero stays the main hero (the hero list leaves it out)
        auto it = campHeroDic.find(hero.getHeroId());
        if (it == campHeroDic.end() || !it->second) return 0;
        const CampaignHeroRe& record = *it->second;
        // Status 0 means fallen. A living hero in slot 3 gives 3, a fallen one in slot 3 gives 0,
        // and a fallen one in slot 1 gives 1.
        if (record.getHeroStatus() != 0) return record.getDeployPos();
        return record.getDeployPos() == 1 ? 1 : 0;  // a fallen leader still shows in its slot
    });
}

std::vector<std::shared_ptr<HeroDetailRe>> CampaignData::GetFightHeros() const {
    std::vector<std::shared_ptr<HeroDetailRe>> heroes;
    heroes.reserve(campHeroDic.size());
    // Heroes taken off by Remove are included, since their records stay with position 0.
    for (const auto& [id, record] : campHeroDic) heroes.push_back(HeroData::Instance().GetDetailHeroInfo(id));
    return heroes;
}

std::shared_ptr<CampaignHeroRe> CampaignData::GetCampaignReByHeroNo(int32_t heroNo) const {
    if (!camQueryResp) return nullptr;
    for (const auto& record : camQueryResp->getList()) {
        if (!record) continue;
        // Line-up records carry the hero's instance id, so each is resolved to its table number
        // through HeroData; heroes not found there are passed over.
        const auto owned = HeroData::Instance().GetHeroInfoRe(record->getHeroId());
        if (owned && owned->getHeroNo() == heroNo) return record;
    }
    return nullptr;
}

void CampaignData::Remove(int32_t heroId) {
    auto it = campHeroDic.find(heroId);
    // Done before the reply is checked, so the position is cleared even when no reply is held.
    if (it != campHeroDic.end() && it->second) it->second->setDeployPos(0);
    if (!camQueryResp) return;
    auto& list = camQueryResp->heroes();
    auto first = std::find_if(list.begin(), list.end(), [heroId](const auto& r) { return r && r->getHeroId() == heroId; });
    if (first != list.end()) list.erase(first);
}

}  // namespace game
