/*
 * Keeps a single soldier in step with its army's hero, in place, heading, animation and material
 * looks. The constructor registers the states, and their CheckTransitions methods mostly poll the
 * hero's state id through HeroOf, so orders reach a soldier by being read, not sent. Movement runs
 * from searchTarget, which picks the formation slot, to UpdateMove, which steps toward it; escape
 * alone chooses its own target. The looks share one pattern: remember the old value under an
 * instance id, change the renderer, put the value back later. Soldier::Update counts down the
 * timed looks and removes them on expiry.
 */
#include "battle/units/Soldier.h"

#include <memory>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Material.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Time.h"
#include "startup/ResourcesManager.h"
#include "tables/BattleRows.h"

namespace game {

using engine::Vector3;

namespace {

// Accepts a null unit and yields null when the army or its hero is absent, so callers can pass the
// result of ControlAs straight in.
Troops* HeroOf(const Unit* unit) {
    Warrior* army = unit ? unit->GetWarrior() : nullptr;
    return army ? army->getTroops() : nullptr;
}

// A missing hero reads as idle, which sends soldiers in the copying states back to idle instead of
// leaving them stuck in a skill or hit state.
StateID HeroState(const Unit* unit) {
    Troops* hero = HeroOf(unit);
    return hero ? hero->GetCurrentStateID() : StateID::UNIT_SID_IDLE;
}

bool Opening() {
    FightMain* fight = FightMain::s_instance();
    return fight && fight->getCurrentBattleState() == StateID::BT_SID_SHOW_AROUND;
}

BattleState BattleKind() {
    FightMain* fight = FightMain::s_instance();
    return fight ? fight->getBattleWarriors().GetBattleState() : BattleState::None;
}

// Unlike the helpers above, this one dereferences unit at once, so it must not be null.
float ArmySpeed(const Unit* unit) {
    Warrior* army = unit->GetWarrior();
    return army ? army->getWarriorData().speed : 0;
}

// The hit-reaction states: dead → death; opening → stay; otherwise the hero's id.
StateID FollowHit(const Unit* unit, StateID stay) {
    if (!unit) return stay;
    // Death is tested before the opening, so a dead soldier goes to its death state even while the
    // others are held in place.
    if (unit->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (Opening()) return stay;
    return HeroState(unit);
}

// Skill states: dead → death; the hero in this state → stay; otherwise the hero's id.
StateID FollowSkill(const Unit* unit, StateID stay) {
    if (!unit) return stay;
    if (unit->GetDeath()) return StateID::UNIT_SID_DEATH;
    StateID h = HeroState(unit);
    return h == stay ? stay : h;
}

// Faces the hero's heading.
void TurnWithHero(Unit* unit, float fDelta) {
    Troops* hero = HeroOf(unit);
    if (!hero) return;
    // The heading has to be set before the rotation call, because Soldier::UpdateRotation turns
    // toward the current velocity direction.
    unit->SetVel(hero->GetDir());
    unit->UpdateRotation(fDelta);
}

std::string ClipOfCurrentSkill(const Unit* unit, bool power) {
    Warrior* army = unit ? unit->GetWarrior() : nullptr;
    if (!army || !army->currentSkill || !army->currentSkill->csvSkillInfo) return "";
    return power ? army->currentSkill->csvSkillInfo->powerAct : army->currentSkill->csvSkillInfo->act;
}

}  // namespace

// Both pointers must be non-null, as the body dereferences them unchecked. Virtual calls made from
// this body already reach Soldier's overrides, MakeState included; from the Unit constructor they
// would reach only Unit's.
Soldier::Soldier(engine::GameObject* kGo, Warrior* kWarror, int index) : Unit(kGo, kWarror) {
    m_nIndex = index;
    const WarriorData& data = kWarror->getWarriorData();
    speed = data.speed;
    initQuaternion = kGo->transform()->rotation();
    if (data.isRevive) m_bDeathDestroy = false;

    if (data.isKillNpc) kGo->SetActive(false);
    AddSharedStates(data.isKillNpc, StateID::UNIT_SID_ESCAPE);

    updateTargetPos(kGo->transform()->position(), false, false);
}

// The caller owns the returned state, but the state holds a plain pointer back to this soldier and
// so must not outlive it. Ids without a soldier version fall through to the base class.
std::unique_ptr<FSMState> Soldier::MakeState(StateID id) {
    switch (id) {
        case StateID::UNIT_SID_IDLE: return std::make_unique<SoldierFSMStateIdle>(id, this);
        case StateID::UNIT_SID_ATTACK: return std::make_unique<SoldierFSMStateAttack>(id, this);
        case StateID::UNIT_SID_SKILL_ATTACK: return std::make_unique<SoldierFSMStateSkillAttack>(id, this);
        case StateID::UNIT_SID_SKILL_PREPARE: return std::make_unique<SoldierFSMStateSkillPrepare>(id, this);
        case StateID::UNIT_SID_SKILL_POWER: return std::make_unique<SoldierFSMStateSkillPower>(id, this);
        case StateID::UNIT_SID_MOVE: return std::make_unique<SoldierFSMStateMove>(id, this);
        case StateID::UNIT_SID_QUICK_MOVE: return std::make_unique<SoldierFSMStateQuickMove>(id, this);
        case StateID::UNIT_SID_DEATH: return std::make_unique<SoldierFSMStateDeath>(id, this);
        case StateID::UNIT_SID_ESCAPE: return std::make_unique<SoldierFSMStateEscape>(id, this);
        case StateID::UNIT_SID_UNDER_ATTACK: return std::make_unique<SoldierFSMStateUnderAttack>(id, this);
        case StateID::UNIT_SID_ATTACK_FLY: return std::make_unique<SoldierFSMStateAttackFly>(id, this);
        case StateID::UNIT_SID_ATTACK_DOWN: return std::make_unique<SoldierFSMStateAttackDown>(id, this);
        default: return Unit::MakeState(id);
    }
}

// ---- following the formation ----

void Soldier::searchTarget() {
    // An escaping soldier has its own random target; without this exit the next search would
    // overwrite it with the formation slot.
    if (GetCurrentStateID() == StateID::UNIT_SID_ESCAPE) return;
    Warrior* army = GetWarrior();
    Troops* hero = HeroOf(this);
    if (!army || !hero) return;
    const Formation& formation =
        hero->GetCurrentStateID() == StateID::UNIT_SID_MOVE ? army->getMoveFormation() : army->getFormation();
    Vector3 slot = formation.GetPosG(m_nIndex);
    Vector3 toSlot = slot - GetPos();
    // The limit is a squared distance, so 0.01 means a tenth of a unit. Closer than that the
    // soldier counts as on its slot and only takes over the hero's heading, which avoids tiny
    // corrective walks.
    if (toSlot.sqrMagnitude() > 0.01f) {
        if (Vector3::Angle(toSlot, GetDir()) >= 170.0f) {
            // The boost is only switched on here. Later searches with a smaller angle leave it
            // running, and UpdateMove ends it near the slot.
            speedUp = true;
            speed = army->getWarriorData().speed * 1.5f;
        }
        updateTargetPos(slot, false, false);
    } else {
        SetVel(hero->GetDir());
    }
}

void Soldier::UpdateMove(float fDelta) {
    searchTarget();
    if (ArriveTarget() || !m_kGameObject) return;
    float armySpeed = ArmySpeed(this);
    Vector3 rest = m_kTargetPos - GetPos();
    if (speedUp) {
        // Squared again: the catch-up ends within half a unit of the target. An army speed of 4
        // gives 6 during the boost and drops back to 4 here.
        if (rest.sqrMagnitude() < 0.25f) {
            speedUp = false;
            speed = armySpeed;
        }
    } else {
        speed = armySpeed;
    }
    // With an army speed of 0 the soldier could never reach a slot that swings around a turning
    // hero, so it borrows a speed of 7. The value is worked out afresh on each call, since the
    // army speed is written back first.
    if (speed == 0) {
        Troops* hero = HeroOf(this);
        if (hero && hero->canRotation()) speed = 7.0f;
    }
    Vector3 step = m_kVel.normalized() * fDelta * speed;
    // Clamps the last step so the soldier lands on the target instead of overshooting and turning
    // back. At speed 6 and a frame of 0.1 the step is 0.6; with 0.4 left, it moves 0.4.
    if (step.sqrMagnitude() > rest.sqrMagnitude()) step = rest;
    m_kTransform->set_position(GetPos() + step);
}

void Soldier::UpdateRotation(float fDelta) {
    (void)fDelta;
    if (!m_kGameObject || !m_kGameObject->activeSelf()) return;
    // Height is dropped so the model stays upright on slopes. After normalising, the length is
    // about 1 or 0, so the next test only filters out a missing heading, which gives LookRotation
    // nothing to face.
    Vector3 dir = Vector3(m_kVel.x, 0, m_kVel.z).normalized();
    if (dir.sqrMagnitude() <= 0.01f) return;
    engine::Quaternion from = engine::Quaternion::LookRotation(GetDir());
    m_kTransform->set_rotation(engine::Quaternion::Lerp(from, engine::Quaternion::LookRotation(dir), 0.1f));
}

// Places the soldier directly on its standing slot with no smoothing, so during a knock-back it
// moves exactly as the formation does.
void Soldier::UpdateKickBack(float fDelta) {
    (void)fDelta;
    if (!m_kGameObject || !m_kGameObject->activeSelf()) return;
    if (Warrior* army = GetWarrior()) m_kTransform->set_position(army->getFormation().GetPosG(m_nIndex));
}

void Soldier::SetRevive() {
    // Clearing the flag is what lets SoldierFSMStateDeath::CheckTransitions leave the death state.
    // The move below then undoes the scatter applied on dying.
    SetDeathFlag(false);
    if (Warrior* army = GetWarrior(); army && m_kTransform)
        m_kTransform->set_position(army->getFormation().GetPosG(m_nIndex));
}

void Soldier::Update(float fDelta) {
    Unit::Update(fDelta);
    if (isTwinkleEffect) {
        twinkleEffectTime -= fDelta;
        // Written as a negated comparison so that a NaN time also ends the effect. A time of 1.0
        // with frames of 0.4 goes 0.6, 0.2, -0.2 and ends on the third frame.
        if (!(twinkleEffectTime > 0)) removeTwinkleEffect();
    }
    if (isDefendEffect) {
        defendEffectTime -= fDelta;
        if (!(defendEffectTime > 0)) removeDefendEffect();
    }
}

// Reports the hero's state, not the soldier's own, so it is true even while this soldier is still
// walking or already dead.
bool Soldier::isAttack() const {
    return HeroState(this) == StateID::UNIT_SID_ATTACK;
}

Unit* Soldier::findMinDistance(const std::vector<Unit*>* targets) const {
    if (!targets) return nullptr;
    Unit* best = nullptr;
    // Compared with squared distances, so it caps the search at 1000 units; a unit at or beyond
    // that range is not returned.
    float bound = 1000000.0f;
    for (Unit* u : *targets) {
        if (!u || u->GetDeath() || u->GetTargetUnit()) continue;
        float d = (u->GetPos() - GetPos()).sqrMagnitude();
        if (d < bound) {
            bound = d;
            best = u;
        }
    }
    return best;
}

void Soldier::resetInitQuaternion() {
    if (m_kTransform) m_kTransform->set_rotation(initQuaternion);
}

// Copies the list but not the materials: both lists point at the same objects, so a property
// changed on one of those materials shows through either list.
std::vector<std::shared_ptr<engine::Material>> Soldier::CopyOldMaterial(
    const std::vector<std::shared_ptr<engine::Material>>& oldMaterials) {
    return std::vector<std::shared_ptr<engine::Material>>(oldMaterials.begin(), oldMaterials.end());
}

// ---- hit looks ----

void Soldier::defendEffect(float time) {
    // The flag and timer are set for every slot, though only slots 0 and 1 touch materials.
    // Calling again restarts the time.
    isDefendEffect = true;
    defendEffectTime = time;
    if (!m_kGameObject || (m_nIndex != 0 && m_nIndex != 1)) return;
    for (engine::Renderer* r : m_kGameObject->GetComponentsInChildren<engine::Renderer>(false)) {
        auto shared = r->sharedMaterial();
        if (!shared) continue;
        int key = r->GetInstanceID();
        if (m_nIndex == 0) {
            // Stored only once per renderer, so a second hit during the glow does not record the
            // raised 1.8 as the value to return to.
            if (!oldIntensityMap.count(key) && shared->HasProperty("_Intensity"))
                oldIntensityMap[key] = r->material()->GetFloat("_Intensity");
            r->material()->SetFloat("_Intensity", 1.8f);
        } else {
            if (!oldIntensityMap.count(key)) oldIntensityMap[key] = shared->GetFloat("_Intensity");
            shared->SetFloat("_Intensity", 1.8f);
            return;  // the first renderer only: the troop shares it
        }
    }
}

void Soldier::removeDefendEffect() {
    isDefendEffect = false;
    if (!m_kGameObject || (m_nIndex != 0 && m_nIndex != 1)) return;
    for (engine::Renderer* r : m_kGameObject->GetComponentsInChildren<engine::Renderer>(false)) {
        auto shared = r->sharedMaterial();
        auto stored = oldIntensityMap.find(r->GetInstanceID());
        if (!shared || stored == oldIntensityMap.end()) continue;
        if (m_nIndex == 0) {
            r->material()->SetFloat("_Intensity", stored->second);
        } else {
            shared->SetFloat("_Intensity", stored->second);
            return;
        }
    }
}

void Soldier::appendLook(const char* material, bool withAnimator) {
    if (!m_kGameObject) return;
    for (engine::SkinnedMeshRenderer* r : m_kGameObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        engine::GameObject* owner = r->gameObject();
        int key = owner->GetInstanceID();
        if (oldMaterialDic.count(key)) continue;
        auto old = CopyOldMaterial(r->sharedMaterials());
        // The list must be stored before the look is appended. A renderer with two materials is
        // stored with two and drawn with three, and restoring brings back the two.
        oldMaterialDic[key] = old;
        // A missing look material leaves an empty last slot, drawn as nothing.
        old.push_back(ResourcesManager::get_Instance().LoadEffectMaterail(material));
        r->set_sharedMaterials(std::move(old));
        if (withAnimator && !owner->GetComponent<engine::Animator>()) {
            if (auto* animator = owner->AddComponent<engine::Animator>())
                if (auto controller = engine::RuntimeAnimatorController::Load(kTwinkleController))
                    animator->set_runtimeAnimatorController(controller);
        }
    }
}

void Soldier::restoreLook(bool withAnimator) {
    if (!m_kGameObject) return;
    for (engine::SkinnedMeshRenderer* r : m_kGameObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        engine::GameObject* owner = r->gameObject();
        int key = owner->GetInstanceID();
        auto stored = oldMaterialDic.find(key);
        // A renderer that was not active when the look was applied has no entry; it is logged and
        // keeps its present materials.
        if (stored == oldMaterialDic.end()) {
            Logger::LogError("oldMaterialDic not containsKey, key: " + std::to_string(key));
            continue;
        }
        r->set_sharedMaterials(stored->second);
        if (withAnimator)
            if (auto* animator = owner->GetComponent<engine::Animator>()) engine::Destroy(animator);
    }
}

void Soldier::twinkleEffect(float time) {
    // While the hero's defence is broken, the request is dropped before the flag, timer or stored
    // materials are touched.
    if (Troops* hero = HeroOf(this); hero && hero->isBreakDefend) return;
    isTwinkleEffect = true;
    twinkleEffectTime = time;
    oldMaterialDic.clear();
    appendLook(kTwinkleMaterial, true);
}

void Soldier::removeTwinkleEffect() {
    isTwinkleEffect = false;
    restoreLook(true);
}

void Soldier::addBreakDefendEffect() {
    // The twinkle must come off before the clear below: restoring needs the stored lists, and
    // otherwise the new copy would take the twinkle material for part of the normal look.
    if (isTwinkleEffect) {
        isTwinkleEffect = false;
        removeTwinkleEffect();
    }
    oldMaterialDic.clear();
    appendLook(kBreakDefendMaterial, false);
}

void Soldier::removeBreakDefendEffect() {
    restoreLook(false);
}

// ---- states ----

void SoldierFSMStateIdle::Enter() {
    UnitFSMStateIdle::Enter();
    if (Troops* hero = HeroOf(unit); hero && unit) unit->SetVel(hero->GetDir());
}

void SoldierFSMStateIdle::Update(float fDelta) {
    UnitFSMStateIdle::Update(fDelta);
    searchTargetDelay += fDelta;
    // Looking for the slot at intervals spares work for standing troops. Frames of 0.2 search on
    // the second one, at 0.4, and the excess is dropped. A changed target then lets
    // CheckTransitions start a walk.
    if (searchTargetDelay > 0.3f) {
        searchTargetDelay = 0;
        if (auto* soldier = ControlAs<Soldier>()) soldier->searchTarget();
    }
}

StateID SoldierFSMStateIdle::CheckTransitions() {
    if (!unit) return m_eID;
    if (unit->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (Opening()) return m_eID;
    StateID h = HeroState(unit);
    if (h != StateID::UNIT_SID_ATTACK && h != StateID::UNIT_SID_IDLE) return h;
    // Being off the slot comes before copying an idle or attacking hero. If the hero is attacking,
    // the soldier enters the move state, and the next check there returns the attack id.
    if (!unit->ArriveTarget()) return StateID::UNIT_SID_MOVE;
    return h;
}

namespace {
StateID WalkTransitions(const Unit* unit, StateID stay) {
    if (!unit) return stay;
    if (unit->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (Opening()) return stay;
    StateID h = HeroState(unit);
    // Any hero state but idle is copied at once, so a soldier already on its slot keeps walking
    // while the hero walks. Only under an idle hero does arrival end the walk.
    if (h != StateID::UNIT_SID_IDLE) return h;
    return unit->ArriveTarget() ? StateID::UNIT_SID_IDLE : stay;
}
}  // namespace

StateID SoldierFSMStateMove::CheckTransitions() {
    return WalkTransitions(kControl, m_eID);
}

StateID SoldierFSMStateQuickMove::CheckTransitions() {
    return WalkTransitions(kControl, m_eID);
}

void SoldierFSMStateAttack::Enter() {
    Unit* unit = ControlAs<Unit>();
    Troops* hero = HeroOf(unit);
    // The cast gives null if the hero has already left its attack state; Update then still follows
    // and turns but plays no clip.
    troopsAttack = hero ? dynamic_cast<TroopsFSMStateAttack*>(hero->GetCurrentState()) : nullptr;
    // Starts one behind the hero's count, so the first Update sees a difference and swings without
    // waiting for the hero's next blow.
    loopAttackCount = troopsAttack ? troopsAttack->loopAttackCount - 1 : -1;
    isPvpAttak = true;
}

void SoldierFSMStateAttack::Update(float fDelta) {
    auto* soldier = ControlAs<Soldier>();
    if (!soldier) return;
    soldier->searchTarget();
    Troops* hero = HeroOf(soldier);
    if (hero && hero->canRotation()) TurnWithHero(soldier, fDelta);
    Warrior* army = soldier->GetWarrior();
    if (!army || !troopsAttack) return;
    const WarriorData& data = army->getWarriorData();
    bool pve = BattleKind() == BattleState::PVE;
    float now = engine::Time::time();
    if (data.isLoopAttack) {
        int heroCount = troopsAttack->loopAttackCount;
        if (loopAttackCount == heroCount) return;
        if (pve) {
            // Returning before the count is updated delays the swing instead of losing it. If the
            // hero is at 3 on entry, the soldier holds 2: it waits for block time 1, plays
            // "attack-lj2", then stores 3.
            if (now - lastAttackTime < FightDef::LoopAttackBlockTime(data.miliType, loopAttackCount - 1)) return;
            lastAttackTime = now;
        }
        soldier->PlayAnim("attack-lj" + std::to_string(loopAttackCount), false, true, false);
        loopAttackCount = heroCount;
        return;
    }
    std::string clip = "attack" + std::to_string(troopsAttack->attackAnimCount);
    if (pve) {
        if (now - lastAttackTime < data.attackSpeed) return;
        lastAttackTime = now;
        // In PVE the clip repeats each time attackSpeed seconds have passed. Enter does not reset
        // lastAttackTime, so leaving and re-entering this state does not shorten the wait.
        soldier->PlayAnim(clip, false, true, false);
    } else if (isPvpAttak) {
        // Outside PVE the clip plays once per entry; Enter sets the flag again.
        isPvpAttak = false;
        soldier->PlayAnim(clip, false, true, false);
    }
}

StateID SoldierFSMStateAttack::CheckTransitions() {
    return FollowSkill(ControlAs<Unit>(), m_eID);
}

void SoldierFSMStateSkillAttack::Enter() {
    Unit* unit = ControlAs<Unit>();
    std::string clip = ClipOfCurrentSkill(unit, false);
    // A skill without a clip of its own, marked by an empty name or "0", leaves the current
    // animation running.
    if (unit && !clip.empty() && clip != "0") unit->PlayAnim(clip, false, true, false);
}

void SoldierFSMStateSkillAttack::Update(float fDelta) {
    Unit* unit = ControlAs<Unit>();
    Troops* hero = HeroOf(unit);
    if (hero && hero->canRotation()) TurnWithHero(unit, fDelta);
}

StateID SoldierFSMStateSkillAttack::CheckTransitions() {
    return FollowSkill(ControlAs<Unit>(), m_eID);
}

void SoldierFSMStateSkillPrepare::Update(float fDelta) {
    // Calls the unit's idle update, not the soldier's, so no slot search runs while a skill is
    // being prepared.
    UnitFSMStateIdle::Update(fDelta);
    if (unit) unit->UpdateRotation(fDelta);
}

StateID SoldierFSMStateSkillPrepare::CheckTransitions() {
    return FollowSkill(unit, m_eID);
}

void SoldierFSMStateSkillPower::Enter() {
    Unit* unit = ControlAs<Unit>();
    if (unit) unit->PlayAnim(ClipOfCurrentSkill(unit, true), false, true, false);
}

void SoldierFSMStateSkillPower::Update(float fDelta) {
    // Turns with the hero without asking canRotation, unlike the skill attack state.
    if (Unit* unit = ControlAs<Unit>()) TurnWithHero(unit, fDelta);
}

StateID SoldierFSMStateSkillPower::CheckTransitions() {
    return FollowSkill(ControlAs<Unit>(), m_eID);
}

void SoldierFSMStateDeath::Enter() {
    if (!kControl) return;
    kControl->SetDeath();
    Warrior* army = kControl->GetWarrior();
    engine::Transform* t = kControl->GetTransform();
    if (army && !army->isFightBuilding() && t) {
        // The fallen scatter: whole metres from -3 to 2 on each ground axis, never in height.
        int x = engine::Random::Range(-3, 3);
        int z = engine::Random::Range(-3, 3);
        t->set_position(t->position() + Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
    }
    // Switches off obstacles on inactive children too, so that a corpse does not keep blocking
    // paths for the living.
    if (engine::GameObject* go = kControl->GetGameObject())
        for (engine::NavMeshObstacle* obstacle : go->GetComponentsInChildren<engine::NavMeshObstacle>(true))
            obstacle->set_enabled(false);
    UnitFSMStateDeath::Enter();
    kControl->set_Selected(false);
    // Sent last, so anything it reads already sees this soldier as dead.
    if (army) MessageDispatcher::Instance().RefreshWarriorMapInfos(army);
}

StateID SoldierFSMStateDeath::CheckTransitions() {
    if (!kControl || kControl->GetDeath()) return m_eID;
    // The check itself has a side effect: a revived soldier is shown again just before it goes
    // idle, and from idle it picks up the hero's state.
    kControl->Show();
    return StateID::UNIT_SID_IDLE;
}

void SoldierFSMStateEscape::Enter() {
    UnitFSMStateMove::Enter();
    if (!kControl) return;
    // Whole units from -5 to 4, since the upper bound is excluded. If both draws are 0, the target
    // is the soldier's own position and the escape can end at once.
    int x = engine::Random::Range(-5, 5);
    int z = engine::Random::Range(-5, 5);
    kControl->updateTargetPos(kControl->GetPos() + Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
}

// The hero is not consulted here, so an escape runs until arrival or death whatever the army does.
StateID SoldierFSMStateEscape::CheckTransitions() {
    if (!kControl) return m_eID;
    if (kControl->GetDeath()) return StateID::UNIT_SID_DEATH;
    return kControl->ArriveTarget() ? StateID::UNIT_SID_IDLE : m_eID;
}

StateID SoldierFSMStateUnderAttack::CheckTransitions() {
    return FollowHit(kControl, m_eID);
}

void SoldierFSMStateAttackFly::Enter() {
    if (Unit* unit = ControlAs<Unit>()) unit->PlayAnim("jifei", false, true, false);
}

StateID SoldierFSMStateAttackFly::CheckTransitions() {
    return FollowHit(ControlAs<Unit>(), m_eID);
}

StateID SoldierFSMStateAttackDown::CheckTransitions() {
    return FollowHit(kControl, m_eID);
}

}  // namespace game
