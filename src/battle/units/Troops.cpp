/*
 * Moves an army's commander about the field and keeps both of the army's formations anchored on
 * it. The stepping methods work alike: Step gives a capped displacement, SamplePosition puts the
 * result on the ground, and FollowFormations then passes position and heading on. That order
 * matters, because soldiers read their slots from the formation and would otherwise land on those
 * of the previous position. The move target, the path and the transform belong to the unit base,
 * so walking, knock-back and placement all work on the same ones.
 */
#include "battle/units/Troops.h"
#include "battle/units/TroopsSkillStates.h"

#include <cstdlib>
#include <memory>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Soldier.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"

namespace game {

using engine::Vector3;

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
    // The negated comparison also catches a NaN speed. A locked hero is exactly one that gets no
    // navigation agent below.
    if (!(data.speed > 0)) isLockPosition = true;

    // A kill-target army enters the field through the create state, which drops "falldown_A".
    if (data.isKillNpc)
        BattleEffectManager::Instance().preLoadEffect(BattleEffectManager::EffectType::Common, "falldown_A", 1);
    AddSharedStates(data.isKillNpc, StateID::UNIT_SID_PREPDEATH);

    if (data.speed > 0) {
        engine::NavMeshAgent* agent = kGo->AddComponent<engine::NavMeshAgent>();
        if (agent) {
            // The movers here write the transform's position themselves, so the agent starts
            // switched off and merely carries its settings.
            agent->set_enabled(false);
            agent->speed = data.speed;
            agent->angularSpeed = data.rotateSpeed;
            agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
            navMeshAgent = agent;
        }
    }
    // The snap comes first, so that the spawn position and the standing move target are both taken
    // from the ground point and not from the raw one.
    kGo->transform()->set_position(SamplePosition(kGo->transform()->position(), true));
    data.spawnPosition = kGo->transform()->position();
    updateTargetPos(kGo->transform()->position(), false, true);
}

std::unique_ptr<FSMState> Troops::MakeState(StateID id) {
    switch (id) {
        case StateID::UNIT_SID_CREATE: return std::make_unique<TroopsFSMStateCreate>(id, this);
        case StateID::UNIT_SID_IDLE: return std::make_unique<TroopsFSMStateIdle>(id, this);
        case StateID::UNIT_SID_MOVE: return std::make_unique<TroopsFSMStateMove>(id, this);
        case StateID::UNIT_SID_QUICK_MOVE: return std::make_unique<TroopsFSMStateQuickMove>(id, this);
        case StateID::UNIT_SID_ATTACK: return std::make_unique<TroopsFSMStateAttack>(id, this);
        case StateID::UNIT_SID_DEATH: return std::make_unique<TroopsFSMStateDeath>(id, this);
        case StateID::UNIT_SID_UNDER_ATTACK: return std::make_unique<TroopsFSMStateUnderAttack>(id, this);
        case StateID::UNIT_SID_ATTACK_FLY: return std::make_unique<TroopsFSMStateAttackFly>(id, this);
        case StateID::UNIT_SID_ATTACK_DOWN: return std::make_unique<TroopsFSMStateAttackDown>(id, this);
        case StateID::UNIT_SID_SKILL_PREPARE: return std::make_unique<TroopsFSMStateSkillPrepare>(id, this);
        case StateID::UNIT_SID_SKILL_POWER: return std::make_unique<TroopsFSMStateSkillPower>(id, this);
        case StateID::UNIT_SID_SKILL_ATTACK: return std::make_unique<TroopsFSMStateSkillAttack>(id, this);
        case StateID::UNIT_SID_PREPDEATH: return std::make_unique<TroopsFSMStatePrepDeath>(id, this);
        // Ids without a case get whatever the base makes, so a new hero state takes effect only
        // once it has its own case here.
        default: return Unit::MakeState(id);
    }
}

// Has to run after every change of the hero's position or heading and before a slot is read with
// GetPosG. Without an army it does nothing.
void Troops::FollowFormations() {
    Warrior* army = GetWarrior();
    if (!army) return;
    Vector3 pos = GetPos();
    Vector3 dir = GetDir();
    army->getFormation().SetCammanderPosAndDir(pos, dir);
    army->getMoveFormation().SetCammanderPosAndDir(pos, dir);
}

Vector3 Troops::Step(Vector3 velocity, float fDelta, float speed, Vector3 target) const {
    Vector3 step = velocity.normalized() * fDelta * speed;
    Vector3 rest = target - GetPos();
    // The cap is measured to the target, not along the velocity. At speed 5 and a delta of 0.1 the
    // step is 0.5 long; with the target 0.3 away the remaining way is returned instead, so the
    // hero lands on it exactly.
    if (step.sqrMagnitude() > rest.sqrMagnitude()) step = rest;
    return step;
}

void Troops::UpdateMove(float fDelta) {
    // Tested before the event is fired, so a hero that has arrived announces no movement.
    if (ArriveTarget() || !m_kTransform) return;
    MessageDispatcher::Instance().FireWarriorMove();
    Vector3 pos = GetPos();
    Vector3 velocity = m_kTargetPos - pos;
    // Point 0 is where the current leg began and point 1 is the corner ahead; with fewer than two
    // points the hero goes straight for the move target.
    bool onPath = pathList.size() > 1;
    // Along a path the hero heads for the next corner from where it stands. Headed along the
    // corners' own line (corner 1 minus corner 0) a hero off that line (a start sampled beside
    // it, a knock while it walks) passes the corner at a distance no step reaches, so the corner
    // is never struck off and it walks on in that line out of the field.
    if (onPath) velocity = pathList[1] - pos;
    m_kVel = velocity;  // the hero turns along its way
    Warrior* army = GetWarrior();
    float speed = army ? army->getWarriorData().speed : 0;
    Vector3 step = Step(velocity, fDelta, speed, m_kTargetPos);
    // The step is not cut at the corner. With the corner 0.3 away and a step of 0.5, the corner is
    // struck off and the hero ends 0.2 beyond it, then heads for the following one next time. A
    // path of start, A, B becomes the present position, B.
    if (onPath && step.sqrMagnitude() >= (pathList[1] - pos).sqrMagnitude()) {
        pathList.erase(pathList.begin() + 1);
        pathList[0] = pos;
    }
    m_kTransform->set_position(SamplePosition(pos + step, true));
    FollowFormations();
    if (army) MessageDispatcher::Instance().RefreshWarriorMapInfos(army);
}

bool Troops::UpdateMove(float fDelta, float speed, Vector3 target, float stopSqrDistance, bool updateRotation) {
    // Without a transform it reports arrival, so a caller waiting for the end of the move is not
    // held up.
    if (!m_kTransform) return true;
    Vector3 pos = GetPos();
    if ((target - pos).sqrMagnitude() <= stopSqrDistance) {
        // Making its own position the move target leaves the hero standing instead of resuming an
        // older walk.
        updateTargetPos(pos);
        return true;
    }
    MessageDispatcher::Instance().FireWarriorMove();
    m_kTransform->set_position(SamplePosition(pos + Step(target - pos, fDelta, speed, target), true));
    FollowFormations();
    if (Warrior* army = GetWarrior()) {
        for (const auto& unit : army->getSoldierList()) {
            if (unit->GetDeath() || !unit->GetTransform()) continue;
            unit->GetTransform()->set_position(army->getFormation().GetPosG(unit->getIndex()));
            // Each soldier's own move target goes to its slot as well, so it does not walk back to
            // where it was heading before.
            unit->updateTargetPos(unit->GetPos());
            if (updateRotation) {
                unit->SetVel(GetDir());
                // The qualified call runs the base turning even if the soldier's class overrides
                // it.
                unit->Unit::UpdateRotation(fDelta);
            }
        }
    }
    // The hero turns last, so the soldiers were given the heading it had before this turn.
    if (updateRotation) UpdateRotation(fDelta);
    return false;
}

void Troops::moveTo(Vector3 target, bool isNavMesh) {
    Vector3 point = SamplePosition(target, false);
    if (isNavMesh) point = ConvertToUnBlockPosotion(point);
    if (engine::Transform* t = GetTransform()) t->set_position(point);
    updateTargetPos(point);
    Warrior* army = GetWarrior();
    if (!army) return;
    // The formations must be at the new point before the loop reads the slots. Here slots go by
    // place in the list, and dead soldiers are placed too.
    FollowFormations();
    const auto& units = army->getSoldierList();
    for (size_t i = 0; i < units.size(); ++i)
        if (engine::Transform* t = units[i]->GetTransform())
            t->set_position(army->getFormation().GetPosG(static_cast<int>(i)));
}

void Troops::UpdateRotation(float fDelta) {
    Vector3 vel = GetVel();
    // Checked before the turn, since turning shrinks the angle. A hero facing north and sent south
    // (180 degrees) swaps the slots; one sent 160 degrees round lets the formation wheel. A zero
    // way has no direction to compare.
    if (!(vel == Vector3::zero) && Vector3::Angle(GetDir(), vel) >= 170.0f)
        if (Warrior* army = GetWarrior()) army->tansposeSoldierIndex();
    Unit::UpdateRotation(fDelta);
    FollowFormations();
}

bool Troops::canRotation() const {
    const Warrior* army = GetWarrior();
    if (!army) return true;
    switch (static_cast<int>(army->getWarriorData().miliType)) {
        case 8: case 9: case 10: case 11: case 14: case 15: case 16: return false;
        default: return true;
    }
}

void Troops::UpdateKickBack(float fDelta) {
    if (ArriveTarget()) {
        m_bKick = false;
        return;
    }
    if (!m_kTransform) return;
    float speed = 0;
    if (const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition198"))
        speed = std::strtof(row->Amount.c_str(), nullptr);
    Vector3 pos = GetPos();
    // Unlike UpdateMove this leaves the velocity alone, so the slide does not change the way the
    // hero turns to.
    m_kTransform->set_position(SamplePosition(pos + Step(m_kTargetPos - pos, fDelta, speed, m_kTargetPos), true));
    FollowFormations();
}

void Troops::set_IsCloaking(bool value) {
    IsCloaking = value;
    Warrior* army = GetWarrior();
    if (!army) return;
    FightMain* fight = FightMain::s_instance();
    Warrior* selectedArmy = fight ? fight->getBattleWarriors().get_SelectedWarrior() : nullptr;
    // The side is compared with the army selected at this moment; with no selection the army
    // counts as not allied and is hidden or shown outright.
    bool ally = selectedArmy && selectedArmy->getWarriorData().side == army->getWarriorData().side;
    if (value) {
        if (ally) {
            army->tanslucenceAllSoldier(true);
            // Returning here keeps the sub-root active, so visuals attached to a translucent ally
            // stay on.
            return;
        }
        army->hideAllSoldier(true);
        if (subRoot) subRoot->SetActive(false);
    } else {
        if (ally) {
            army->showTanslucenceAllSoldier(true);
            return;
        }
        army->showAllSoldier();
        if (subRoot) subRoot->SetActive(true);
    }
}

void Troops::set_Selected(bool value) {
    selected = value;
    if (selectedEff) selectedEff->SetActive(value);
    if (Warrior* army = GetWarrior()) army->set_Selected(value);
}

void Troops::setSelectEffectScale(float scale) {
    if (selectedEff) selectedEff->transform()->set_localScale(Vector3(scale, scale, scale));
}

}  // namespace game
