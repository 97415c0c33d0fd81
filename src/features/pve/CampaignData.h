#pragma once
// CampaignData: the mode controller of the campaign gate fight. So far only the calls the battle
// root and the battle states make: each logs its call ("CampaignData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class CampaignData {
public:
    static CampaignData& Instance();

    void InitFightData();
    void RequestServerFightEnd();

    // Back to the start (tests).
    static void Reset();
};

}  // namespace game
