#include "battle/flow/BattleWarriors.h"

namespace game {

BattleWarriors::BattleWarriors() = default;
BattleWarriors::~BattleWarriors() = default;

Warrior* BattleWarriors::CreateWarrior(const WarriorData& data) {
    armies_.push_back(std::make_unique<Warrior>(data));
    Warrior* army = armies_.back().get();
    (data.side == ESide::SIDE_Blue ? blue_ : red_).push_back(army);
    return army;
}

void BattleWarriors::UpdateFSM(float fDelta) {
    for (size_t i = 0; i < blue_.size(); ++i) blue_[i]->Update(fDelta);
    for (size_t i = 0; i < red_.size(); ++i) red_[i]->Update(fDelta);
}

}  // namespace game
