#pragma once
// DeployType: the kind of deployment a fight-side query names, sent as its integer value.
#include <cstdint>

namespace game {

enum class DeployType : int32_t {
    MAIN_FB = 1,
    HARD_FB = 2,
    ACTIVITY_FB = 3,
    NEWPVP_ATTACK = -1,
    NEWPVP_DEFEND = -2,
    PLUNDER_ATTACK = -3,
    PLUNDER_DEFEND = -4,
    PVP_ATTACK = -5,
    PVP_DEFEND = -6,
    BATTLE_FIELD = -7,
    TRIAL_9 = -9,    // a trial kind without a name of its own
    TRIAL_11 = -11,  // a trial kind without a name of its own
    TRIAL_JINZHIMOGONG = -13,
};

}  // namespace game
