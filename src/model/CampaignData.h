#pragma once
// CampaignData: the campaign model. So far the one-shot flag the city consumes when it starts:
// a campaign battle has ended, so "CampaignUIPanel" opens again.
namespace game {

class CampaignData {
public:
    static inline bool isFightEnd = false;
};

}  // namespace game
