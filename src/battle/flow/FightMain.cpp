#include "battle/flow/FightMain.h"

namespace game {

namespace {
engine::Ref<FightMain>& TheInstance() {
    static engine::Ref<FightMain> instance;
    return instance;
}
}  // namespace

FightMain* FightMain::s_instance() {
    return TheInstance().get();
}

void FightMain::Awake() {
    TheInstance() = this;
    battleWarriors_.SetBattleState(RoleData::Instance().get_CurrentBattleState());
}

void FightMain::OnDestroy() {
    if (TheInstance() == this) TheInstance().reset();
}

}  // namespace game
