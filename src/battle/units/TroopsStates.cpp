// The hero's states: standing with its target search, walking with the dash check, the dash,
// knock-back, knock into the air, knock-down and death.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/BattleKind.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pve/DefendManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Time.h"
#include "battle/units/HeroFightRequests.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"

namespace game {

using engine::Vector3;

namespace {

using battlekind::Kind;
using battlekind::FightType;

// Fight types 11 and 13 pick their targets through AttackMutualLogic() in place of
// searchAttackTarget(), both while standing and while walking.
bool MutualFight() {
    int t = FightType();
    return t == 11 || t == 13;
}

// An army without a hero unit counts as not alive, so a caller that got true may use getTroops()
// without testing it again.
bool HeroAlive(const Warrior* w) {
    return w && w->getTroops() && !w->getTroops()->GetDeath();
}

// A tunable of the Base table as a float. A missing or unreadable row counts as 0 and is logged
// once per key, so a broken table shows up without flooding the log every entry.
float BaseValue(const char* key) {
    // Both a missing row and an amount that does not start with a number fall through to the
    // logging below. Text after the number is tolerated: "12x" reads as 12.
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    if (row) {
        char* end = nullptr;
        float v = std::strtof(row->Amount.c_str(), &end);
        if (end && end != row->Amount.c_str()) return v;
    }
    // The set lives as long as the program, and insert() reports true only for a key it has not
    // seen, which keeps the message to one per key across fights.
    static std::set<std::string> logged;
    if (logged.insert(key).second) Logger::LogError(std::string("Base row missing or unreadable: ") + key);
    return 0;
}

void SetJoystick(bool on) {
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(on);
}

}  // namespace

// ---- idle ----

TroopsFSMStateIdle::TroopsFSMStateIdle(StateID eID, FSMControl* kControl)
    : UnitFSMStateIdle(eID, kControl),
      troops(dynamic_cast<Troops*>(kControl)),
      mutualFight(MutualFight()),
      searchTarget(TimeInvoker::Action(this, [this] {
                       // The choice between the two searches is fixed when the state is built,
                       // since mutualFight is a member filled by the constructor; Enter() asks
                       // MutualFight() afresh. The search started here does not ask for special
                       // walking behaviour, it leaves that to the default argument.
                       if (!troops) return;
                       if (mutualFight) troops->AttackMutualLogic();
                       else troops->searchAttackTarget();
                   }),
                   0.3f) {}

void TroopsFSMStateIdle::Enter() {
    UnitFSMStateIdle::Enter();
    if (!troops) return;
    // An army that has walked to the free point around its target strikes that target from
    // there: chosen afresh on arrival, the one most in front may be another, around which a
    // point is free only near the first, and two armies side by side are then walked between
    // for ever without a blow.
    Warrior* army = troops->GetWarrior();
    // isBlockMove must be read before the next line clears it. The clearing matters as much as the
    // reading: Troops::isAttackTarget() refuses every strike while the flag is up, so a hero that
    // kept it would stand beside its target without hitting.
    Warrior* walkedTo = troops->isBlockMove && army && !MutualFight() ? army->getTargetAttackWarrior() : nullptr;
    troops->isBlockMove = false;
    // The old target is kept only while its hero lives and is not cloaked; otherwise the normal
    // search below picks another one.
    if (HeroAlive(walkedTo) && !walkedTo->getTroops()->get_IsCloaking()) return;
    if (MutualFight()) troops->AttackMutualLogic();
    else troops->searchAttackTarget(true);
}

// Everything after the search is for a hero that still has no target. In fight types 10 and 12 the
// blue armies that are not scryed go back to their post through the DefendManager, except the main
// army and the two building kinds, which stay put. The remaining armies try to close up to the
// selected army, unless the type is 11 or 13.
void TroopsFSMStateIdle::Update(float fDelta) {
    searchTarget.Invoke(fDelta);
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (!army || army->getTargetAttackWarrior()) return;
    const WarriorData& d = army->getWarriorData();
    int type = FightType();
    if ((type == 10 || type == 12) && d.side == ESide::SIDE_Blue && !army->isScryed) {
        if (d.isMain || d.miliType == EMiliType::MT_BingYing || d.miliType == EMiliType::MT_JianTa) return;
        DefendManager::Instance().ResetHeroPosition(army);
        return;
    }
    if (type != 11 && type != 13) troops->checkMainDistance();
}

// The order is the priority: being hit beats everything, the show-around phase of the battle then
// holds the hero still, a skill goes before a common attack, and walking comes last.
StateID TroopsFSMStateIdle::CheckTransitions() {
    if (!troops) return m_eID;
    StateID hit = troops->HitChecks(m_eID);
    if (hit != m_eID) return hit;
    FightMain* fight = FightMain::s_instance();
    if (fight && fight->getCurrentBattleState() == StateID::BT_SID_SHOW_AROUND) return m_eID;
    StateID skill = troops->SkillChoice(m_eID);
    if (skill != m_eID) return skill;
    if (troops->isSwim) return m_eID;
    // A target in reach with the attack still recharging keeps the hero standing instead of
    // sending it walking. When isAttackTarget() finds the hero's place crowded it sets a new move
    // target and returns false, and the last line of this method then starts the walk to it.
    if (troops->isAttackTarget()) return troops->isAttack() ? StateID::UNIT_SID_ATTACK : m_eID;
    if (troops->ArriveTarget() || troops->isLockPosition) return m_eID;
    return StateID::UNIT_SID_MOVE;
}

// ---- walk ----

TroopsFSMStateMove::TroopsFSMStateMove(StateID eID, FSMControl* kControl)
    : UnitFSMStateMove(eID, kControl), troops(dynamic_cast<Troops*>(kControl)) {}

// Decides first whether the walk is really a dash. In PVE the state settles that itself through
// isQuickMove. In PVP it only sends a request, and the dash begins when troops->isQuickMove is
// found raised in CheckTransitions().
void TroopsFSMStateMove::Enter() {
    if (!troops) return;
    // Has to be read before CanQuickMove(), which compares against it. With the row missing the
    // limit is 0, no distance is below it, and the hero simply never dashes.
    quickMoveDis = BaseValue("Condition436");
    bool can = CanQuickMove();
    BattleState kind = Kind();
    if (kind == BattleState::PVE) {
        isQuickMove = can;
    } else if (kind == BattleState::PVP && can) {
        // Remembers that the request has gone out, so Update() does not send another during the
        // same walk; Exit() clears it.
        isPvpCanQuickMove = true;
        HeroFightRequests::HeroQuickMoveReq(troops);
    }
    // A dash skips the walking animation, the trail effect and the sound, because the next
    // CheckTransitions() leaves this state for the dash, or for a hit that outranks it.
    if (isQuickMove) return;
    UnitFSMStateMove::Enter();
    Warrior* army = troops->GetWarrior();
    if (!army) return;
    if (army->moveEffect) army->moveEffect->SetActive(true);
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlayWarriorEffectAudio(army, WarriorEffectAudioType_Move, troops->GetTransform(), 1, 1);
}

void TroopsFSMStateMove::Update(float fDelta) {
    if (!troops) return;
    Warrior* army = troops->GetWarrior();
    if (!army) return;
    // Set again on each update, so a buff that starts or runs out during the walk shows at once.
    // Buff type 2 wins when type 21 is present too. Exit() puts the speed back to 1 for the states
    // that follow.
    army->setAnimSpeed(army->existBuffByType(2) ? 1.5f : army->existBuffByType(21) ? 0.5f : 1.0f);
    searchTargetDelay += fDelta;
    if (searchTargetDelay > 0.5f) {
        searchTargetDelay = 0;
        // A main army steered by the joystick passes false: it may change its target, but the
        // search must not replace the player's movement with a walk to that target.
        if (army->getWarriorData().isMain && troops->isJoystickMove) troops->searchAttackTarget(false);
        else if (MutualFight()) troops->AttackMutualLogic();
        else troops->searchAttackTarget(true);
    }
    BattleState kind = Kind();
    // In PVE the answer is recomputed on every update, as the target and the distance change
    // during the walk. In PVP the check stops once it has succeeded, which limits the walk to one
    // request.
    if (kind == BattleState::PVE) {
        isQuickMove = CanQuickMove();
    } else if (kind == BattleState::PVP && !isPvpCanQuickMove) {
        isPvpCanQuickMove = CanQuickMove();
        if (isPvpCanQuickMove) HeroFightRequests::HeroQuickMoveReq(troops);
    }
    UnitFSMStateMove::Update(fDelta);
}

// Both the local and the hero's dash flags are lowered; one left up would turn the next walk into
// a dash at its first check. isBlockMove is deliberately not touched here, because the idle state
// reads it on entering to know that the walk was a sidestep around the target.
void TroopsFSMStateMove::Exit() {
    isQuickMove = false;
    isPvpCanQuickMove = false;
    if (!troops) return;
    troops->isQuickMove = false;
    if (Warrior* army = troops->GetWarrior()) {
        if (army->moveEffect) army->moveEffect->SetActive(false);
        army->setAnimSpeed(1.0f);
        if (AudioManager* audio = AudioManager::get_Instance()) audio->StopWarriorEffectAudio(army);
    }
}

// A dash is tested before a skill and a common attack. The swim and position-lock tests stand
// before it, so a hero that may not move cannot start one either.
StateID TroopsFSMStateMove::CheckTransitions() {
    if (!troops) return m_eID;
    StateID hit = troops->HitChecks(m_eID);
    if (hit != m_eID) return hit;
    if (troops->isSwim || troops->isLockPosition) return StateID::UNIT_SID_IDLE;
    if (isQuickMove || troops->isQuickMove) return StateID::UNIT_SID_QUICK_MOVE;
    StateID skill = troops->SkillChoice(m_eID);
    if (skill != m_eID) return skill;
    Warrior* army = troops->GetWarrior();
    if (troops->isAttack() && army && !army->isSkillReleasing()) {
        // On Auto with the joystick in use, the player's steering goes before a strike that is
        // ready, and the hero keeps walking.
        if (troops->Auto && troops->isJoystickMove) return m_eID;
        return StateID::UNIT_SID_ATTACK;
    }
    return troops->ArriveTarget() ? StateID::UNIT_SID_IDLE : m_eID;
}

// A dash needs a main or controlled army that is not long-ranged, a living target and a clear
// straight line to it, and must not be cooling down. The distance then has to lie between the
// attack reach and quickMoveDis.
bool TroopsFSMStateMove::CanQuickMove() {
    if (!troops || troops->isQuickMoveCD) return false;
    Warrior* army = troops->GetWarrior();
    if (!army) return false;
    const WarriorData& d = army->getWarriorData();
    if (!d.isMain && !d.isUnderControl) return false;
    Warrior* target = army->getTargetAttackWarrior();
    if (!HeroAlive(target)) return false;
    if (d.isLongrang) return false;
    BattleState kind = Kind();
    bool commanded = (troops->Auto && !troops->isJoystickMove) || (!troops->Auto && troops->isAttackCommand);
    bool pvpAttack = kind == BattleState::PVP && army->isAttack;
    // Worked out for each kind of battle: PVE needs the commanded case, that is Auto without the
    // joystick or a manual attack command; PVP needs army->isAttack whether commanded or not. Any
    // other battle state gives no dash.
    if (commanded ? !(kind == BattleState::PVE || pvpAttack) : !pvpAttack) return false;
    Vector3 from = troops->GetPos();
    Vector3 to = target->getTroops()->GetPos();
    Vector3 hit;
    if (WarriorMoveObstacleDetector::Detect(from, to, hit)) return false;
    float dist = Vector3::Distance(from, to);
    if (!(dist < quickMoveDis)) return false;
    // Within reach there is nothing to dash for. With an attack range of 3, a target model radius
    // of 1 and a quickMoveDis of 10, the dash is allowed for distances above 4 and below 10,
    // measured between the two heroes' centres.
    return dist > d.attackRange + target->getWarriorData().modelRadius;
}

// ---- dash ----

void TroopsFSMStateQuickMove::Enter() {
    UnitFSMStateQuickMove::Enter();
    isArrive = false;
    useTime = 0;
    // The joystick is off for the length of the dash so that steering does not fight the movement.
    // It is switched back on in Exit(), which also covers the early return below.
    SetJoystick(false);
    Troops* troops = ControlAs<Troops>();
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    Warrior* target = army ? army->getTargetAttackWarrior() : nullptr;
    if (!HeroAlive(target)) {
        // Without a living target the dash counts as finished at once, and CheckTransitions() lets
        // the hero go instead of waiting for the time limit.
        isArrive = true;
        return;
    }
    Vector3 targetHero = target->getTroops()->GetPos();
    Vector3 away = (troops->GetPos() - targetHero).normalized();
    // The landing point lies on the hero's own side of the target, one unit inside the reach. With
    // a model radius of 1 and an attack range of 3 it is 3 units from the target's centre, a gap
    // of 2 to its edge. The point is fixed here and does not follow a target that moves during the
    // dash.
    targetPos = troops->ConvertToUnBlockPosotion(
        targetHero + away * (target->getWarriorData().modelRadius + army->getWarriorData().attackRange - 1.0f));
    aSpeed = 0;
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common, "85000016", 2.0f,
                                                 troops->GetTransform(), Vector3::zero, Vector3::forward, nullptr);
}

void TroopsFSMStateQuickMove::Update(float fDelta) {
    UnitFSMStateQuickMove::Update(fDelta);
    Troops* troops = ControlAs<Troops>();
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (army && HeroAlive(army->getTargetAttackWarrior())) {
        // The speed builds up from call to call: 0.4 gives 14 on the first update, then 28, then
        // 42. If the target dies on the way the dash ends where the hero is.
        aSpeed += 0.4f;
        isArrive = troops->UpdateMove(fDelta, aSpeed * 35.0f, targetPos, 0.01f, true);
        if (isArrive) aSpeed = 1.0f;
    } else {
        isArrive = true;
    }
    useTime += fDelta;
}

StateID TroopsFSMStateQuickMove::CheckTransitions() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return m_eID;
    StateID hit = troops->HitChecks(m_eID);
    if (hit != m_eID) return hit;
    if (troops->isSwim || troops->isLockPosition) return StateID::UNIT_SID_IDLE;
    Warrior* army = troops->GetWarrior();
    // Tested before arrival, so a hero that comes into reach early strikes without running to the
    // landing point.
    if (troops->isAttack() && army && !army->isSkillReleasing()) return StateID::UNIT_SID_ATTACK;
    // The two-second limit frees a hero that cannot reach its landing point, for example because
    // something holds it up on the way.
    if (!isArrive && useTime <= 2.0f) return m_eID;
    return StateID::UNIT_SID_IDLE;
}

void TroopsFSMStateQuickMove::Exit() {
    if (Troops* troops = ControlAs<Troops>()) {
        // isCommonAttackCanReleaseInPvp() consumes this flag: the first attack request after a
        // dash goes out without the usual target and distance tests.
        troops->isQuickMoveEnd = true;
        if (Warrior* army = troops->GetWarrior()) army->lastQuickMoveTime = engine::Time::time();
    }
    SetJoystick(true);
}

// ---- knock-back ----

namespace {

// The knock position report of real-time fights: own armies, or a single-soldier army knocked
// by an army of the same player as the selected one.
void SyncKnock(Troops* troops, uint8_t attachAct) {
    // attachAct tells the kinds of knock apart: 1 is sent for the knock-down, 2 for the
    // knock-back. Outside PVP nothing is reported.
    if (!troops || Kind() != BattleState::PVP) return;
    Warrior* army = troops->GetWarrior();
    FightMain* fight = FightMain::s_instance();
    if (!army || !fight) return;
    BattleWarriors& reg = fight->getBattleWarriors();
    // the player's own armies: those whose positions this client uploads
    const auto& self = reg.SelfWarriorList;
    bool own = std::find(self.begin(), self.end(), army) != self.end();
    if (!own) {
        Warrior* selected = reg.get_SelectedWarrior();
        Warrior* source = troops->attackDownOrBackSource;
        // An army that is not the player's own passes only when all three hold: it is a single
        // soldier, the source of the knock is known, and that source belongs to the same user as
        // the selected army.
        if (!army->getWarriorData().isSingleSoldier || !source || !selected ||
            source->getWarriorData().userId != selected->getWarriorData().userId)
            return;
    }
    HeroFightRequests::AttackBackPosReq(army->getWarriorData().GetObjId(), attachAct, troops->GetPos());
}

}  // namespace

// Starts a slide that lasts at least 0.4 seconds. A skill being released is broken off and skills
// are disabled with reason 2, which Exit() lifts again, so the two calls have to stay paired.
void TroopsFSMStateUnderAttack::Enter() {
    UnitFSMStateUnderAttack::Enter();
    moveEnd = false;
    syncToServer = false;
    attackBackSpeed = BaseValue("Condition198");
    time = 0.4f;
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    if (Warrior* army = troops->GetWarrior()) {
        army->breakReleaseSkill();
        army->disableSkillWithControlled(2);
    }
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common, "81006032", 1.5f, nullptr,
                                                 troops->GetPos(), troops->GetDir(), nullptr);
}

void TroopsFSMStateUnderAttack::Update(float fDelta) {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    // A slide that cannot move (no speed) counts as ended, so no hero stays knocked back.
    moveEnd = !(attackBackSpeed > 0) ||
              troops->UpdateMove(fDelta, attackBackSpeed, troops->attackBackTargetPos, 0.01f, false);
    // The flag limits this report to the first update on which the slide has ended, although
    // moveEnd may stay true for many more.
    if (moveEnd && !syncToServer) {
        syncToServer = true;
        syncToServerInPvp();
    }
    time -= fDelta;
}

// HitChecks() is not used here: the kick flag stays up until Exit(), so it would keep answering
// with the knock-back itself. Only death and prepared death cut the state short.
StateID TroopsFSMStateUnderAttack::CheckTransitions() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return m_eID;
    if (troops->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (troops->GetPreDeath()) return StateID::UNIT_SID_PREPDEATH;
    // Both conditions must be met. A slide that arrives after 0.2 seconds still waits for the 0.4
    // to pass, and a longer one is allowed to finish.
    if (!moveEnd || time > 0) return m_eID;
    syncToServerInPvp();  // reported again as the state ends, as the fight server expects
    return StateID::UNIT_SID_IDLE;
}

void TroopsFSMStateUnderAttack::Exit() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    // Without this the idle state's HitChecks() would send the hero straight back into the
    // knock-back.
    troops->SetKick(false);
    if (Warrior* army = troops->GetWarrior()) army->enableSkillWithControlled(2);
}

void TroopsFSMStateUnderAttack::syncToServerInPvp() {
    SyncKnock(ControlAs<Troops>(), 2);
}

// ---- knock into the air ----

void TroopsFSMStateAttackFly::Enter() {
    if (Troops* troops = ControlAs<Troops>())
        if (Warrior* army = troops->GetWarrior()) {
            army->breakReleaseSkill();
            army->disableSkillWithControlled(2);
        }
    // The length of the stay in the air. When the row is missing it is 0 and the hero returns to
    // idle at the first check.
    time = BaseValue("Condition199");
}

StateID TroopsFSMStateAttackFly::CheckTransitions() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return m_eID;
    if (troops->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (troops->GetPreDeath()) return StateID::UNIT_SID_PREPDEATH;
    if (time > 0) return m_eID;
    // Lowered before leaving, since HitChecks() in the idle state would otherwise throw the hero
    // into the air again. A hero that dies in the air has the flag cleared by the death state's
    // ClearUnusualState().
    troops->isAttackFly = false;
    return StateID::UNIT_SID_IDLE;
}

void TroopsFSMStateAttackFly::Exit() {
    if (Troops* troops = ControlAs<Troops>())
        if (Warrior* army = troops->GetWarrior()) army->enableSkillWithControlled(2);
}

// ---- knock-down ----

void TroopsFSMStateAttackDown::Enter() {
    Troops* troops = ControlAs<Troops>();
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (army) army->breakReleaseSkill();
    moveEnd = false;
    time = 0;
    // The longest time the hero may lie on the ground. CheckTransitions() compares against it, so
    // a missing row ends the knock-down at the first check.
    endTime = BaseValue("Condition197");
    syncToServer = false;
    if (army) army->disableSkillWithControlled(2);
    UnitFSMStateAttackDown::Enter();
}

void TroopsFSMStateAttackDown::Update(float fDelta) {
    time += fDelta;
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    moveEnd = troops->UpdateMove(fDelta, 7.0f, troops->attackDownTargetPos, 0.01f, false);
    if (moveEnd && !syncToServer) {
        syncToServer = true;
        syncToServerInPvp();
    }
}

// There are two ways up. At endTime the hero goes to idle whatever its position. From 0.6 seconds
// on, and only once the slide has arrived, it may get up early, but just to use a skill or to
// strike; with neither ready it stays down until endTime.
StateID TroopsFSMStateAttackDown::CheckTransitions() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return m_eID;
    if (troops->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (troops->GetPreDeath()) return StateID::UNIT_SID_PREPDEATH;
    if (time >= endTime) {
        // A slide that never arrived has not been reported by Update(), so the position reached is
        // sent now. The flag keeps it to one report for each knock-down.
        if (!syncToServer) {
            syncToServer = true;
            syncToServerInPvp();
        }
        return StateID::UNIT_SID_IDLE;
    }
    if (time < 0.6f || !moveEnd) return m_eID;
    // The ban set in Enter() is lifted before the skill is considered, as the hero may leave the
    // ground directly into it.
    if (Warrior* army = troops->GetWarrior()) army->enableSkillWithControlled(2);
    StateID skill = troops->SkillChoice(m_eID);
    if (skill != m_eID) return skill;
    return troops->isAttack() ? StateID::UNIT_SID_ATTACK : m_eID;
}

void TroopsFSMStateAttackDown::Exit() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    // HitChecks() reads this flag, and a hero that kept it would fall again from its next state.
    troops->isAttackDown = false;
    if (Warrior* army = troops->GetWarrior()) army->enableSkillWithControlled(2);
}

void TroopsFSMStateAttackDown::syncToServerInPvp() {
    SyncKnock(ControlAs<Troops>(), 1);
}

// ---- death ----

void TroopsFSMStateDeath::Enter() {
    UnitFSMStateDeath::Enter();
    FightMain* fight = FightMain::s_instance();
    Troops* troops = ControlAs<Troops>();
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (!fight || !army) return;
    troops->SetDeath();
    // Every buff goes with the hero, its changes undone and its effects given back.
    BuffService::removeAllBuff(army);
    army->breakReleaseSkillNotCoexist();
    // Releases the held target, so a hero that is revived searches afresh. Dropping the current
    // skill on the next line likewise makes isSkillRelease() answer false until a new skill is
    // set.
    troops->blockTargetAttack = false;
    army->currentSkill.reset();
    {
        // The kill close-up: slow motion on a fallen kill target, protected army, barracks of the
        // team battles or world boss.
        const WarriorData& d = army->getWarriorData();
        const int32_t type = FightData::Instance().typeNumber();
        if (d.isKillNpc || d.isProtected || (d.miliType == EMiliType::MT_BingYing && (type == 11 || type == 13)) ||
            (d.isBoss && type == 15))
            BattleCameraManager::Instance().killCloseUp(army);
    }
    if (army->warriorQizi)
        if (auto* anim = army->warriorQizi->GetComponent<engine::Animation>()) anim->CrossFade("dead", 0.2f);
    // An army that can be revived keeps its flag model and its move effect for its return. For the
    // others both are handed to their managers first and the references cleared after, because the
    // managers are given the raw pointer taken from them; the walking state tests moveEffect
    // before using it.
    if (!army->getWarriorData().isRevive) {
        if (army->warriorQizi) {
            BattleModelManager::Instance().removeModel(BattleModelManager::ModelType::Units, army->warriorQizi.get(),
                                                       army->get_CurrSoldierHp() > 0 ? 1.2f : 0.0f);
            army->warriorQizi = nullptr;
        }
        if (army->moveEffect) {
            BattleEffectManager::Instance().removeEffect(BattleEffectManager::EffectType::Common,
                                                         army->moveEffect.get(), 0);
            army->moveEffect = nullptr;
        }
    }
    // the drops around the hero join with the stage's drop bags
    MessageDispatcher::Instance().RefreshWarriorMapInfos(army);
    fight->getBattleWarriors().CleanTarget(army);
    // Takes down the three knock flags, which HitChecks() would otherwise act on as soon as a
    // revived hero stands again.
    ClearUnusualState();
}

void TroopsFSMStateDeath::Update(float fDelta) {
    Troops* troops = ControlAs<Troops>();
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (army && army->getWarriorData().isMain) return;  // the main army's hero unit is never hidden
    UnitFSMStateDeath::Update(fDelta);
}

// The hero leaves death only after its death flag has been taken back elsewhere. Show() comes
// first, since the base Update() may have hidden the unit, and idle then starts with a new target
// search.
StateID TroopsFSMStateDeath::CheckTransitions() {
    Troops* troops = ControlAs<Troops>();
    if (!troops || troops->GetDeath()) return m_eID;
    troops->Show();
    return StateID::UNIT_SID_IDLE;
}

void TroopsFSMStateDeath::ClearUnusualState() {
    Troops* troops = ControlAs<Troops>();
    if (!troops) return;
    troops->SetKick(false);
    troops->isAttackDown = false;
    troops->isAttackFly = false;
}

}  // namespace game
