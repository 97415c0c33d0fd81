#pragma once
// The kind of the battle running (PVE, real-time PVP or none) and its fight type, as the hero's
// states, attacks, targeting and skill states read them every frame.
#include <cstdint>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"

namespace game::battlekind {

// The registry's battle state; none without a battle root.
inline BattleState Kind() {
    FightMain* fight = FightMain::s_instance();
    return fight ? fight->getBattleWarriors().GetBattleState() : BattleState::None;
}

// FightData's fight type as a number.
inline int FightType() {
    return static_cast<int>(FightData::Instance().get_type());
}

}  // namespace game::battlekind
