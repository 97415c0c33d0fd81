#pragma once
// CampaignData: the campaign state of the role: the last campaign query or reset reply (the
// cached state the campaign screens are filled from, patched in place by the chest reply and
// the pushed hero states), the campaign heroes by hero id, the gate being fought and the
// fight-end mark. The role-cache clear forgets them all. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tables/StageRows.h"

namespace game {

class QueryCampaignResp;
class CampaignHeroRe;
class HeroDetailRe;

class CampaignData {
public:
    static CampaignData& Instance();

    const std::shared_ptr<QueryCampaignResp>& get_camQueryResp() const { return camQueryResp; }
    void set_camQueryResp(std::shared_ptr<QueryCampaignResp> value) { camQueryResp = std::move(value); }

    // Forgets the reply, the gate and the heroes, and clears the fight-end mark.
    void Clear();

    // The campaign fight's set-up and its end request (the campaign screens complete them; so
    // far each logs its name).
    void InitFightData();
    void RequestServerFightEnd();

    // Copies of the owned heroes with their campaign position as deploy status (the main hero
    // keeps 1; a hero without a campaign record 0), so the hero screen never touches the real
    // formation.
    std::vector<std::shared_ptr<HeroDetailRe>> GetAllHeros() const;

    // ---- the campaign line-up the hero screen edits ----
    // The campaign record whose owned hero has that number; null when none.
    std::shared_ptr<CampaignHeroRe> GetCampaignReByHeroNo(int32_t heroNo) const;
    // Moves oriHeroId to oriPosition and targetHeroId to targetPosition (0 ids are passed over;
    // a target whose status is 0 leaves the line-up with position 0). With isUpHero a hero
    // without a campaign record gets one (status 1) at its new position.
    void ExchangeHero(int32_t oriHeroId, int32_t targetHeroId, uint8_t oriPosition, uint8_t targetPosition, bool isUpHero);
    // Takes the hero out of the campaign line-up (position 0).
    void Remove(int32_t heroId);

    std::map<int32_t, std::shared_ptr<CampaignHeroRe>> campHeroDic;  // hero id -> campaign hero
    bool isFightEnd = false;
    const CampaignXMLInfo::CampaignGateXMLInfo* gateXMLInfo = nullptr;  // the gate being fought

private:
    CampaignData() = default;
    std::shared_ptr<QueryCampaignResp> camQueryResp;
};

}  // namespace game
