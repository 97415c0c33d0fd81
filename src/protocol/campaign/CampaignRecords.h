#pragma once
// One own hero in a mode formation: the campaign's hero states and the training field's
// formation slots (built locally as {hero id, slot, status 1, lost HP 0}).
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class CampaignHeroRe final : public MessageBody {
    GAME_RECORD(CampaignHeroRe)
    GAME_FIELD(int32_t, heroId, HeroId)          // the owned hero's id (HeroDetailRe.heroId)
    GAME_FIELD(uint8_t, deployPos, DeployPos)    // slot counted from 1; 0 not placed
    GAME_FIELD(uint8_t, heroStatus, HeroStatus)  // 1 able to fight, 0 fallen
    GAME_FIELD(int32_t, cutHp, CutHp)            // HP lost so far, carried from gate to gate
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
