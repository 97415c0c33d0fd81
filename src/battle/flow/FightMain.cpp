#include "battle/flow/FightMain.h"

#include "platform/engine/Transform.h"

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
    engine::Transform* root = transform()->Find("SoldierRoot");
    if (!root) {
        engine::GameObject* made = engine::GameObject::Create("SoldierRoot");
        made->transform()->SetParent(transform(), false);
        root = made->transform();
    }
    m_kSoldrieRoot = root->gameObject();
}

void FightMain::OnDestroy() {
    if (TheInstance() == this) TheInstance().reset();
}

}  // namespace game
