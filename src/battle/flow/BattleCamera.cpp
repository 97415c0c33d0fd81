#include "battle/flow/BattleCamera.h"

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/MessageDispatcher.h"
#include "platform/engine/Transform.h"

namespace game {

void BattleCamera::setFollowWarrior(Warrior* warrior) {
    if (!warrior) return;
    state = BattleCameraState::CameraFollow;
    followWarrior = warrior;
}

void BattleCamera::Update() {
    if (state != BattleCameraState::CameraFollow || !followWarrior || !followWarrior->getTroops()) return;
    engine::Transform* root = transform()->parent();
    if (!root) return;
    Troops* hero = followWarrior->getTroops();
    engine::Vector3 p = hero->GetPos();
    engine::Quaternion r = hero->GetInitQuaternion();
    updatePos = p + r * positionOffset;
    root->set_position(updatePos);
    root->LookAt(p + r * lookAtOffset);
    engine::Vector3 look = root->eulerAngles();
    root->set_eulerAngles(engine::Vector3(look.x, r.eulerAngles().y, look.z));
    MessageDispatcher::Instance().FireBattleCameraMove();
}

}  // namespace game
