#include "battle/units/Troops.h"

#include <memory>

#include "battle/units/Warrior.h"
#include "platform/engine/Transform.h"

namespace game {

Troops::Troops(engine::GameObject* kGo, Warrior* kWarror) : Unit(kGo, kWarror) {
    initQuaternion = kGo->transform()->rotation();
    engine::GameObject* sub = engine::GameObject::Create("SubRoot");
    sub->transform()->SetParent(kGo->transform(), false);
    sub->transform()->set_localScale(engine::Vector3::one);
    sub->transform()->set_localRotation(engine::Quaternion::identity);
    sub->transform()->set_localPosition(engine::Vector3::zero);
    subRoot = sub;

    WarriorData& data = kWarror->getWarriorData();
    if (data.isRevive) m_bDeathDestroy = false;
    if (!(data.speed > 0)) isLockPosition = true;

    AddSharedStates(data.isKillNpc, StateID::UNIT_SID_PREPDEATH);

    if (data.speed > 0) {
        engine::NavMeshAgent* agent = kGo->AddComponent<engine::NavMeshAgent>();
        if (agent) {
            agent->set_enabled(false);
            agent->speed = data.speed;
            agent->angularSpeed = data.rotateSpeed;
            agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
            navMeshAgent = agent;
        }
    }
    kGo->transform()->set_position(SamplePosition(kGo->transform()->position(), true));
    data.spawnPosition = kGo->transform()->position();
    updateTargetPos(kGo->transform()->position(), false, true);
}

void Troops::moveTo(engine::Vector3 target, bool isNavMesh) {
    engine::Vector3 point = SamplePosition(target, false);
    if (isNavMesh) point = ConvertToUnBlockPosotion(point);
    if (engine::Transform* t = GetTransform()) t->set_position(point);
    updateTargetPos(point);
    Warrior* army = GetWarrior();
    if (!army) return;
    engine::Vector3 dir = GetDir();
    army->getFormation().SetCammanderPosAndDir(point, dir);
    army->getMoveFormation().SetCammanderPosAndDir(point, dir);
    const auto& units = army->getSoldierList();
    for (size_t i = 0; i < units.size(); ++i)
        if (engine::Transform* t = units[i]->GetTransform())
            t->set_position(army->getFormation().GetPosG(static_cast<int>(i)));
}

}  // namespace game
