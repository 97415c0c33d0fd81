/*
 * Moves, turns, animates and hides one battle model, and supplies the basic states that drive it.
 * A caller gives a destination through updateTargetPos, which stores the target and a velocity;
 * Update then runs the state machine, and the move state turns and steps the model by that
 * velocity until ArriveTarget sends it back to idle. The death flag is polled by the states rather
 * than pushed to them, so a unit changes to its death state at a transition check. Clip calls go
 * to the baked player or the legacy component, decided afresh on each call by whether the holder
 * has an animation.
 */
#include "battle/units/Unit.h"

#include <cstdio>
#include <memory>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/render/FrameMeshAnimation.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "features/stages/DropBagManager.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/NavMesh.h"

namespace game {

using engine::Vector3;

namespace {
// Formats a vector for the log; snprintf cuts very long numbers short at the buffer's end.
std::string VectorText(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}
}  // namespace

// A null model leaves the engine references empty, which the methods below test before use; the
// exit handler is subscribed either way.
Unit::Unit(engine::GameObject* kGo, Warrior* kGroup) {
    m_kGameObject = kGo;
    if (kGo) {
        m_kTransform = kGo->transform();
        m_kAnimation = kGo->GetComponent<engine::Animation>();
        m_kFrameMeshAnimationHolder = kGo->GetComponent<FrameMeshAnimationHolder>();
    }
    m_kWarrior = kGroup;
    MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this, &Unit::OnExitBattleHandler);
    // Records that the handler is attached, so that whichever comes first, the exit event or the
    // destructor, removes it and the other leaves the event alone.
    exitSubscribed_ = true;
}

Unit::~Unit() {
    // A unit dropped before the battle is left takes its handler with it.
    if (exitSubscribed_)
        MessageDispatcher::Instance().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &Unit::OnExitBattleHandler);
}

// The baked animation goes before OnExitBattle runs, so an override of that hook finds
// GetFrameMeshAnimation null and clip calls made there reach the legacy component.
void Unit::OnExitBattleHandler() {
    if (m_kFrameMeshAnimationHolder && m_kFrameMeshAnimationHolder->frameMeshAnimation) {
        // Destroy is called explicitly because the pointer is shared: reset alone would only drop
        // this holder's reference.
        m_kFrameMeshAnimationHolder->frameMeshAnimation->Destroy();
        m_kFrameMeshAnimationHolder->frameMeshAnimation.reset();
    }
    OnExitBattle();
    if (exitSubscribed_) {
        MessageDispatcher::Instance().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &Unit::OnExitBattleHandler);
        exitSubscribed_ = false;
    }
}

// ---- position and movement ----

Vector3 Unit::GetPos() const {
    return m_kGameObject && m_kTransform ? m_kTransform->position() : Vector3::zero;
}

Vector3 Unit::GetDir() const {
    return m_kTransform ? m_kTransform->forward() : Vector3::zero;
}

Vector3 Unit::SamplePosition(Vector3 target, bool ingoreXZ) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(target, hit, 20.0f, engine::NavMesh::AllAreas)) return target;
    Vector3 out = target;
    out.y = hit.position.y;
    if (!ingoreXZ) {
        out.x = hit.position.x;
        out.z = hit.position.z;
    }
    return out;
}

// Shortens a straight move that would run into an obstacle. The point is pulled back 0.1 from the
// hit toward the start, then snapped to the navigation: from (0,0,0) to (10,0,0) with a hit at
// (4,0,0), the point to be snapped is (3.9,0,0).
Vector3 Unit::ConvertToUnBlockPosotion(Vector3 target) const {
    Vector3 start = GetPos();
    Vector3 hit;
    Vector3 result = target;
    if (WarriorMoveObstacleDetector::Detect(start, target, hit)) result = hit - (target - start).normalized() * 0.1f;
    return SamplePosition(result, false);
}

bool Unit::ArriveTarget() const {
    // The limit is a squared distance, so 0.01 means within 0.1 units. An offset of (0.05,0,0.05)
    // gives 0.005 and counts as arrived; (0.1,0,0.1) gives 0.02 and does not. Height counts too.
    return (GetPos() - m_kTargetPos).sqrMagnitude() <= 0.01f;
}

// Sets m_kTargetPos, which ArriveTarget tests, and the velocity, which UpdateMove and
// UpdateRotation use. A call without isNavMesh drops any stored route and heads straight for the
// target.
void Unit::updateTargetPos(Vector3 target, bool isNavMesh, bool isCorrect) {
    Vector3 corrected = isCorrect ? SamplePosition(target, false) : target;
    if (!isNavMesh) pathList.clear();
    // A new route is computed only when the stored one ends somewhere else; repeating the same
    // destination keeps the stored corners.
    if (isNavMesh && (pathList.empty() || !(pathList.back() == corrected)) && navMeshAgent) {
        // The agent is switched on only for the path calculation and off again on each way out,
        // which leaves UpdateMove in charge of the position.
        navMeshAgent->set_enabled(true);
        Troops* commander = m_kWarrior ? m_kWarrior->getTroops() : nullptr;
        // With a dead commander the call ends here, and the previous target, route and velocity
        // stay as they were.
        if (commander && commander->GetDeath()) {
            navMeshAgent->set_enabled(false);
            return;
        }
        engine::NavMeshPath path;
        bool active = navMeshAgent->isActiveAndEnabled();
        if (active && navMeshAgent->CalculatePath(corrected, path) && !path.corners().empty()) {
            // The route may end short of the point asked for, so its last corner becomes the
            // target; otherwise ArriveTarget would wait for a place the route does not reach.
            corrected = path.corners().back();
            pathList = path.corners();
        } else {
            Logger::LogError("CalculatePath Error, navMeshAgent.isActiveAndEnabled = " + std::string(active ? "True" : "False") +
                             ", target = " + VectorText(target));
            pathList.clear();
            // Without a route the unit's own position becomes the target, so ArriveTarget holds at
            // once and a moving unit goes back to idle.
            corrected = GetPos();
        }
        navMeshAgent->set_enabled(false);
    }
    // The heading point is taken before correction: a target above the ground still draws
    // the unit toward the point asked for.
    Vector3 heading = pathList.size() > 1 ? pathList[1] : target;
    m_kTargetPos = corrected;
    // The difference is passed on without normalising: a unit at the origin heading for (3,0,4)
    // hands SetVel a vector of length 5. SetVel is virtual, so a derived class can turn it into
    // its own speed.
    SetVel(heading - GetPos());
}

// Steps in x and z only and leaves the height alone. With velocity (2,0,0) and fDelta 0.5 the
// model moves 1 unit along x. An inactive model does not move.
void Unit::UpdateMove(float fDelta) {
    if (!m_kGameObject || !m_kGameObject->activeSelf()) return;
    Vector3 p = m_kTransform->position();
    p.x += m_kVel.x * fDelta;
    p.z += m_kVel.z * fDelta;
    m_kTransform->set_position(p);
}

void Unit::UpdateRotation(float fDelta) {
    (void)fDelta;
    if (!m_kGameObject || !m_kGameObject->activeSelf()) return;
    Vector3 dir = Vector3(m_kVel.x, 0, m_kVel.z).normalized();
    // A normalised direction has length 1 or is zero, so this test leaves a unit without
    // horizontal velocity facing the way it last did.
    if (dir.sqrMagnitude() > 0.01f) {
        m_kQtRotation = engine::Quaternion::LookRotation(dir);
        m_kTransform->set_rotation(m_kQtRotation);
    }
}

// The machine runs first, so a baked clip started by a state this tick is already advanced in the
// same tick. A hidden unit keeps running its states, but its baked clip stands still.
void Unit::Update(float fDelta) {
    m_kMachine.UpdateMachine(fDelta);
    if (m_bVisible)
        if (IFrameMeshAnimationPlayer* player = BakedPlayer()) player->Update(fDelta);
}

// ---- selection ----

void Unit::set_Selected(bool value) {
    // Without a marker object the request is dropped, and get_Selected goes on reporting false.
    if (selectedEff) selectedEff->SetActive(value);
}

bool Unit::get_Selected() const {
    // Reads the marker's effective state, so a marker under an inactive parent reads as not
    // selected even after set_Selected(true).
    return selectedEff && selectedEff->activeInHierarchy();
}

// ---- animation (the baked player when the holder has one, else the legacy component) ----

std::shared_ptr<FrameMeshAnimation> Unit::GetFrameMeshAnimation() const {
    return m_kFrameMeshAnimationHolder ? m_kFrameMeshAnimationHolder->frameMeshAnimation : nullptr;
}

// Looks for a holder again before adding one, since the model may have gained it after the
// constructor ran. Passing null returns the unit to the legacy component.
void Unit::SetFrameMeshAnimation(std::shared_ptr<FrameMeshAnimation> frameMeshAnimation) {
    if (!m_kFrameMeshAnimationHolder && m_kGameObject) {
        m_kFrameMeshAnimationHolder = m_kGameObject->GetComponent<FrameMeshAnimationHolder>();
        if (!m_kFrameMeshAnimationHolder) m_kFrameMeshAnimationHolder = m_kGameObject->AddComponent<FrameMeshAnimationHolder>();
    }
    if (m_kFrameMeshAnimationHolder) m_kFrameMeshAnimationHolder->frameMeshAnimation = std::move(frameMeshAnimation);
}

IFrameMeshAnimationPlayer* Unit::BakedPlayer() const {
    if (!m_kFrameMeshAnimationHolder || !m_kFrameMeshAnimationHolder->frameMeshAnimation) return nullptr;
    return m_kFrameMeshAnimationHolder->frameMeshAnimation->get_player();
}

// For a legacy model this is the last name requested, not proof that the clip exists or is still
// running; AnimPlaying answers that.
std::string Unit::GetCurrentPlayAnim() const {
    if (m_kFrameMeshAnimationHolder && m_kFrameMeshAnimationHolder->frameMeshAnimation) {
        IFrameMeshAnimationPlayer* player = BakedPlayer();
        return player ? player->get_currentClipName() : std::string();
    }
    return currentAnimationName;
}

void Unit::PlayAnim(const std::string& strAnim, bool isQueued, bool isCross, bool isAlwaysAnimate) {
    if (!m_kGameObject) return;
    // A unit with a baked animation stays on this branch even when the animation has no player;
    // the call then does nothing and does not fall back to the legacy component. isAlwaysAnimate
    // has no effect here.
    if (GetFrameMeshAnimation()) {
        IFrameMeshAnimationPlayer* player = BakedPlayer();
        if (!player) return;
        if (isQueued && isCross)
            player->CrossFadeQueued(strAnim, kBakedFade);
        else if (isCross)
            player->CrossFade(strAnim, kBakedFade);
        else if (isQueued)
            player->PlayQueued(strAnim);
        else
            player->Play(strAnim);
        return;
    }
    // The name is stored before the checks below, so it changes even when the component or the
    // clip is missing.
    currentAnimationName = strAnim;
    if (!m_kAnimation) return;
    m_kAnimation->cullingType =
        isAlwaysAnimate ? engine::AnimationCullingType::AlwaysAnimate : engine::AnimationCullingType::BasedOnRenderers;
    // A missing clip leaves whatever is playing untouched.
    if (!m_kAnimation->GetClip(strAnim)) return;
    if (isQueued && isCross)
        m_kAnimation->CrossFadeQueued(strAnim, kLegacyFade);
    else if (isCross)
        m_kAnimation->CrossFade(strAnim, kLegacyFade);
    else if (isQueued)
        m_kAnimation->PlayQueued(strAnim);
    else
        m_kAnimation->Play(strAnim);
}

void Unit::StopAnim(const std::string& strAnim) {
    if (GetFrameMeshAnimation()) {
        if (IFrameMeshAnimationPlayer* player = BakedPlayer()) player->Stop(strAnim);
        return;
    }
    if (m_kAnimation && m_kAnimation->IsPlaying(strAnim)) m_kAnimation->Stop(strAnim);
}

bool Unit::AnimPlaying(const std::string& strAnim) {
    if (!m_kGameObject) return false;
    if (GetFrameMeshAnimation()) {
        IFrameMeshAnimationPlayer* player = BakedPlayer();
        return player && player->get_currentClipName() == strAnim && player->get_isPlaying();
    }
    if (!m_kAnimation || !m_kAnimation->GetClip(strAnim)) return false;
    return m_kAnimation->IsPlaying(strAnim);
}

// Pause and Resume come through here with 0 and 1, so Resume sets normal speed, not the speed in
// use before the pause.
void Unit::SetAnimSpeed(float fSpeed) {
    if (GetFrameMeshAnimation()) {
        m_fAnimSpeed = fSpeed;
        if (IFrameMeshAnimationPlayer* player = BakedPlayer()) player->set_speed(fSpeed);
        return;
    }
    if (!m_kAnimation) return;
    auto states = m_kAnimation->states();
    // The legacy component keeps speed per clip state, so each one is set; with no states, the
    // recorded m_fAnimSpeed keeps its old value.
    for (engine::AnimationState* s : states) s->set_speed(fSpeed);
    if (!states.empty()) m_fAnimSpeed = fSpeed;
}

// ---- visibility ----

void Unit::Show() {
    if (m_bVisible) return;
    m_bVisible = true;
    if (m_kGameObject) m_kGameObject->SetActive(true);
}

void Unit::Hide(bool isSkillHide) {
    // A second call returns here, so the model is handed to removeModel once per showing.
    if (!m_bVisible) return;
    m_bVisible = false;
    if (!m_kGameObject) return;
    // These cases only deactivate the model and keep it, so Show can bring it back; otherwise it
    // goes to the model manager, under a type that depends on whether this unit is the army's
    // hero.
    if (isSkillHide || !m_bDeathDestroy) {
        m_kGameObject->SetActive(false);
        return;
    }
    if (m_kWarrior && m_kWarrior->getHero() == this) {
        float scale = m_kWarrior->getWarriorData().scale;
        // Divides the army's scale out before the model is given back: a local scale of 1.5 with
        // an army scale of 1.5 becomes 1. The test above avoids dividing by zero.
        if (scale != 0) m_kTransform->set_localScale(m_kTransform->localScale() / scale);
        BattleModelManager::Instance().removeModel(BattleModelManager::ModelType::Heros, m_kGameObject.get(), 0);
    } else {
        BattleModelManager::Instance().removeModel(BattleModelManager::ModelType::Soldiers, m_kGameObject.get(), 0);
    }
}

// ---- base states ----

namespace {
// Returning the state's own id means staying in it; a null unit counts as alive.
StateID DeathOr(const Unit* unit, StateID stay) {
    return unit && unit->GetDeath() ? StateID::UNIT_SID_DEATH : stay;
}
}  // namespace

// The cast gives null when the control is not a Unit, hence the null checks in the state's
// methods. It also works while a derived unit's constructor is still running, because the Unit
// part is complete by then.
UnitFSMStateCreate::UnitFSMStateCreate(StateID eID, FSMControl* kControl)
    : FSMState(eID, kControl), unit(dynamic_cast<Unit*>(kControl)) {}

void UnitFSMStateCreate::Enter() {
    time = 0;
    if (!unit) return;
    if (auto* go = unit->GetGameObject()) go->SetActive(true);
    Warrior* army = unit->GetWarrior();
    if (AudioManager* audio = AudioManager::get_Instance(); audio && army)
        audio->PlayWarriorEffectAudio(army, WarriorEffectAudioType_HitGround, unit->GetTransform(), 1, 1);
    bool cavalry = army && army->getWarriorData().miliType == EMiliType::MT_QiBing;
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common,
                                                 cavalry ? "falldown_B" : "falldown_A", 2.0f, nullptr, unit->GetPos(),
                                                 unit->GetDir(), nullptr);
    if (cavalry) {
        // Marking the shake as already done is what stops Update from shaking the camera for
        // cavalry.
        isShake = true;
    } else {
        unit->PlayAnim("fall", false, false, true);
    }
}

void UnitFSMStateCreate::Update(float fDelta) {
    time += fDelta;
    if (time >= 0.5f && !isShake) {
        BattleCameraManager::Instance().cameraShake(Vector3(2, 2, 2), 0.3f, 0, engine::Space::Self);
        isShake = true;
    }
}

StateID UnitFSMStateCreate::CheckTransitions() {
    // Death is tested before the timer, so a unit killed while entering does not pass through
    // idle.
    if (unit && unit->GetDeath()) return StateID::UNIT_SID_DEATH;
    return time >= waitTime ? StateID::UNIT_SID_IDLE : m_eID;
}

UnitFSMStateIdle::UnitFSMStateIdle(StateID eID, FSMControl* kControl)
    : FSMState(eID, kControl), unit(dynamic_cast<Unit*>(kControl)) {}

void UnitFSMStateIdle::Enter() {
    idleTime = 0;
    if (unit) unit->PlayAnim("idle", false, true, false);
    // An enemy: the army's record is one of the current fight's red army records.
    isEnemy = false;
    if (Warrior* army = unit ? unit->GetWarrior() : nullptr) {
        // An empty id never matches, so an army without one is not treated as an enemy.
        const std::string& id = army->getWarriorData().armyId;
        for (const WarriorData& red : FightData::Instance().getRedWarriorDataList())
            if (!id.empty() && red.armyId == id) {
                isEnemy = true;
                break;
            }
    }
}

void UnitFSMStateIdle::Update(float fDelta) {
    idleTime += fDelta;
    if (idleTime > 2.5f) {
        // A standing enemy of a stage battle keeps its idle clip while it has someone in sight
        // farther off, and stands still without one.
        Warrior* army = unit ? unit->GetWarrior() : nullptr;
        Troops* hero = army ? army->getTroops() : nullptr;
        FightMain* fight = FightMain::s_instance();
        if (isEnemy && army && !unit->GetDeath() && hero && !hero->GetDeath() && fight &&
            fight->getBattleWarriors().GetBattleState() == BattleState::PVE) {
            if (army->getFartherTargetWarrior())
                unit->PlayAnim("idle", false, true, false);
            else
                unit->StopAnim("idle");
        }
        // Reset whether or not the conditions above held, so the check comes round again after
        // another 2.5 s of standing.
        idleTime = 0;
    }
    // A standing unit still turns toward its current velocity, so a new target makes it face that
    // way before it moves.
    if (unit) unit->UpdateRotation(fDelta);
}

// Idle ends by itself only on death; a change to moving or attacking has to be requested from
// outside the state.
StateID UnitFSMStateIdle::CheckTransitions() {
    return DeathOr(unit, m_eID);
}

UnitFSMStateMove::UnitFSMStateMove(StateID eID, FSMControl* c) : FSMState(eID, c), kControl(dynamic_cast<Unit*>(c)) {}
void UnitFSMStateMove::Enter() {
    if (kControl) kControl->PlayAnim("run", false, true, false);
}
void UnitFSMStateMove::Update(float fDelta) {
    if (!kControl) return;
    // Turning comes before stepping, though both read the same velocity, so the order does not
    // alter the path.
    kControl->UpdateRotation(fDelta);
    kControl->UpdateMove(fDelta);
}
StateID UnitFSMStateMove::CheckTransitions() {
    if (kControl && kControl->GetDeath()) return StateID::UNIT_SID_DEATH;
    return kControl && kControl->ArriveTarget() ? StateID::UNIT_SID_IDLE : m_eID;
}

UnitFSMStateQuickMove::UnitFSMStateQuickMove(StateID eID, FSMControl* c)
    : FSMState(eID, c), kControl(dynamic_cast<Unit*>(c)) {}
void UnitFSMStateQuickMove::Enter() {
    if (kControl) kControl->PlayAnim("chong", false, true, false);
}
// Only turns the unit. Nothing in this state changes the position, so reaching the target depends
// on the model being moved elsewhere.
void UnitFSMStateQuickMove::Update(float fDelta) {
    if (kControl) kControl->UpdateRotation(fDelta);
}
StateID UnitFSMStateQuickMove::CheckTransitions() {
    if (kControl && kControl->GetDeath()) return StateID::UNIT_SID_DEATH;
    return kControl && kControl->ArriveTarget() ? StateID::UNIT_SID_IDLE : m_eID;
}

UnitFSMStateUnderAttack::UnitFSMStateUnderAttack(StateID eID, FSMControl* c)
    : FSMState(eID, c), kControl(dynamic_cast<Unit*>(c)) {}
void UnitFSMStateUnderAttack::Enter() {
    if (kControl) kControl->PlayAnim("attacked", false, true, false);
}
StateID UnitFSMStateUnderAttack::CheckTransitions() {
    if (kControl && kControl->GetDeath()) return StateID::UNIT_SID_DEATH;
    // Lasts as long as the kick flag is set. SetKick(true) must therefore be in place by the first
    // check, or the unit goes straight to idle.
    return kControl && kControl->IsKick() ? m_eID : StateID::UNIT_SID_IDLE;
}

UnitFSMStateAttackDown::UnitFSMStateAttackDown(StateID eID, FSMControl* c)
    : FSMState(eID, c), kControl(dynamic_cast<Unit*>(c)) {}
void UnitFSMStateAttackDown::Enter() {
    if (!kControl) return;
    // Stopping the clip first lets the cross-fade start it afresh if it is still playing from an
    // earlier entry.
    kControl->StopAnim("jidao");
    kControl->PlayAnim("jidao", false, true, false);
}
StateID UnitFSMStateAttackDown::CheckTransitions() {
    return DeathOr(kControl, m_eID);
}

// This state starts no clip of its own; whoever puts the unit into it, or a derived state, has to
// play one.
StateID UnitFSMStateAttack::CheckTransitions() {
    return DeathOr(ControlAs<Unit>(), m_eID);
}

void UnitFSMStateAttackPrepare::Enter() {
    if (Unit* u = ControlAs<Unit>()) u->PlayAnim("prepare", false, true, false);
}
StateID UnitFSMStateAttackPrepare::CheckTransitions() {
    return DeathOr(ControlAs<Unit>(), m_eID);
}

UnitFSMStateDeath::UnitFSMStateDeath(StateID eID, FSMControl* c) : FSMState(eID, c), kControl(dynamic_cast<Unit*>(c)) {}
void UnitFSMStateDeath::Enter() {
    m_fTime = 0;
    if (!kControl) return;
    kControl->PlayAnim("diefly", false, true, false);
    Warrior* army = kControl->GetWarrior();
    // Sets how long the body stays before Update may hide it: 1.0 s for the MT_Jiguan type, 1.2 s
    // for others and for a unit without an army.
    m_disTime = army && army->getWarriorData().miliType == EMiliType::MT_Jiguan ? 1.0f : 1.2f;
    // A dying hero drops its army's bag where it falls.
    if (army && army->getTroops() == kControl) DropBagManager::Drop(army, kControl->GetPos());
}
void UnitFSMStateDeath::Update(float fDelta) {
    m_fTime += fDelta;
    if (m_fTime > m_disTime && kControl) {
        Warrior* army = kControl->GetWarrior();
        // Asked again on each update after the delay; once the unit is hidden, the visibility test
        // in Unit::Hide turns the repeats into no-ops. Passing false allows the model to be given
        // back rather than just switched off.
        if (army && army->isDeathHide()) kControl->Hide(false);
    }
}

void UnitFSMStateEnd::Enter() {
    if (Unit* u = ControlAs<Unit>()) u->PlayAnim("stand", false, true, false);
}

std::unique_ptr<FSMState> Unit::MakeState(StateID id) {
    switch (id) {
        case StateID::UNIT_SID_CREATE: return std::make_unique<UnitFSMStateCreate>(id, this);
        case StateID::UNIT_SID_IDLE: return std::make_unique<UnitFSMStateIdle>(id, this);
        case StateID::UNIT_SID_MOVE: return std::make_unique<UnitFSMStateMove>(id, this);
        case StateID::UNIT_SID_QUICK_MOVE: return std::make_unique<UnitFSMStateQuickMove>(id, this);
        case StateID::UNIT_SID_DEATH: return std::make_unique<UnitFSMStateDeath>(id, this);
        case StateID::UNIT_SID_UNDER_ATTACK: return std::make_unique<UnitFSMStateUnderAttack>(id, this);
        case StateID::UNIT_SID_ATTACK_DOWN: return std::make_unique<UnitFSMStateAttackDown>(id, this);
        // One class serves several ids because the id is passed in: a state made for
        // UNIT_SID_SKILL_POWER reports that id when it decides to stay.
        default: return std::make_unique<UnitFSMStateAttack>(id, this);
    }
}

void Unit::AddSharedStates(bool killNpc, StateID attackSlot) {
    if (killNpc) {
        auto create = MakeState(StateID::UNIT_SID_CREATE);
        // The plain pointer is taken before the move, which empties the unique_ptr. The state
        // object itself stays put, so the pointer remains valid for SetDefaultState.
        FSMState* first = create.get();
        m_kMachine.AddState(std::move(create));
        m_kMachine.SetDefaultState(first);
        m_kMachine.AddState(MakeState(StateID::UNIT_SID_IDLE));
    } else {
        // Without killNpc no creation state is registered at all, so such a unit starts in idle.
        auto idle = MakeState(StateID::UNIT_SID_IDLE);
        FSMState* first = idle.get();
        m_kMachine.AddState(std::move(idle));
        m_kMachine.SetDefaultState(first);
    }
    for (StateID id : {StateID::UNIT_SID_ATTACK, StateID::UNIT_SID_SKILL_ATTACK, StateID::UNIT_SID_SKILL_PREPARE,
                       StateID::UNIT_SID_SKILL_POWER, StateID::UNIT_SID_MOVE, StateID::UNIT_SID_QUICK_MOVE,
                       StateID::UNIT_SID_DEATH, attackSlot, StateID::UNIT_SID_UNDER_ATTACK, StateID::UNIT_SID_ATTACK_FLY,
                       StateID::UNIT_SID_ATTACK_DOWN})
        m_kMachine.AddState(MakeState(id));
}

}  // namespace game
