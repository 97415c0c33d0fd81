#pragma once
// One occupied slot of the player's own formation, as the formation messages carry it and the
// hero roster rebuilds it.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class FightDeployRe final : public MessageBody {
    GAME_RECORD(FightDeployRe)
    GAME_FIELD(int32_t, heroId, HeroId)        // the owned hero's id (HeroDetailRe.heroId)
    GAME_FIELD(uint8_t, deployPos, DeployPos)  // slot counted from 1; 1 to 5 fight, above 5 companions
public:
    FightDeployRe() = default;
    FightDeployRe(int32_t heroId_, uint8_t deployPos_) : heroId(heroId_), deployPos(deployPos_) {}
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
