// The hero's skill release states.
#include "battle/units/TroopsSkillStates.h"

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/BattleKind.h"
#include "battle/units/Skill.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/RoleData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"

namespace game {

using engine::Vector3;
using ET = BattleEffectManager::EffectType;

namespace {

using battlekind::Kind;

const char* SideName(ESide side) {
    switch (side) {
        case ESide::SIDE_Blue: return "SIDE_Blue";
        case ESide::SIDE_Red: return "SIDE_Red";
        default: return "SIDE_None";
    }
}

// Returns a shared pointer, so a caller keeps the skill alive even if the army's currentSkill is
// replaced meanwhile. Null troops, army or skill all give null.
std::shared_ptr<WarriorSkill> Current(const Troops* troops) {
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    return army ? army->currentSkill : nullptr;
}

void FaceTarget(Troops* troops, Warrior* target) {
    if (!target || !target->getTroops()) return;
    troops->SetVel(target->getTroops()->GetPos() - troops->GetPos());
    troops->UpdateRotation(engine::Time::deltaTime());
}

}  // namespace

// ---- preparation ----

TroopsFSMStateSkillPrepare::TroopsFSMStateSkillPrepare(StateID eID, FSMControl* kControl)
    : UnitFSMStateIdle(eID, kControl), troops(dynamic_cast<Troops*>(kControl)) {}

// Takes the skill's row and the start time once. Update then compares the clock with them,
// CheckTransitions moves on to the release when time is up, and Exit removes the effect.
void TroopsFSMStateSkillPrepare::Enter() {
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (!army) return;
    UserGuide* guide = UserGuide::get_Instance();
    UG_Main* ug = UG_Main::get_Instance();
    if (ug && guide && (guide->NeedShowOut(44) || guide->needCheckFunctionGuide) &&
        army->getWarriorData().heroNo == "53200005")
        ug->CheckBeforeBossFireSpecialSkill();
    UnitFSMStateIdle::Enter();
    triggerTime = 0;
    isPrepareEnd = false;
    std::shared_ptr<WarriorSkill> current = army->currentSkill;
    skillInfo = current ? current->csvSkillInfo : nullptr;
    // Without a row the preparation lasts zero seconds and ends at the first Update where the
    // clock has moved on.
    prepareTime = skillInfo ? skillInfo->prepareTime : 0;
    triggerTime = engine::Time::time();
    if (Soldier* hero = army->getHero()) hero->twinkleEffect(prepareTime);
    // An empty name or "0" means no effect. The timer is already running by now, so the
    // preparation itself still takes its full time.
    if (!skillInfo || skillInfo->prepareEffect.empty() || skillInfo->prepareEffect == "0") return;
    // The position is taken once, so the effect stays where the target stood on entry. It is
    // stored on the troops, and Exit doesn't reset it.
    troops->skillPrepareTargetPos = troops->GetPos();
    Warrior* target = army->getTargetAttackWarrior();
    if (skillInfo->needObject == 1 && target && target->getTroops()) troops->skillPrepareTargetPos = target->getTroops()->GetPos();
    prepareEffect = BattleEffectManager::Instance().CreateEffect(ET::Skill, skillInfo->prepareEffect, 0, nullptr,
                                                                 troops->skillPrepareTargetPos, Vector3::forward, nullptr);
    if (!prepareEffect) {
        Logger::LogError("prepareEffect is null, skillNo: " + std::to_string(skillInfo->no));
        return;
    }
    engine::Transform* t = prepareEffect->transform();
    bool area = skillInfo->rangeType == 2 || skillInfo->rangeType == 4;
    if (area && skillInfo->radius != 0) {
        // Area effects scale by an eighth of the radius: radius 12 gives 1.5. An area skill with
        // radius 0 keeps the effect's existing scale, and other range types are set to one.
        float k = static_cast<float>(skillInfo->radius) * 0.125f;
        t->set_localScale(Vector3(k, k, k));
    } else if (!area) {
        t->set_localScale(Vector3::one);
    }
    if (troops->GetTransform()) t->set_localRotation(troops->GetTransform()->rotation());
}

void TroopsFSMStateSkillPrepare::Update(float /*fDelta*/) {
    if (engine::Time::time() - triggerTime > prepareTime) isPrepareEnd = true;
}

// The order sets the priority: death, dying, hits, loss of control, and only then the end of the
// preparation.
StateID TroopsFSMStateSkillPrepare::CheckTransitions() {
    if (!troops) return m_eID;
    std::shared_ptr<WarriorSkill> current = Current(troops);
    if (troops->GetDeath()) return StateID::UNIT_SID_DEATH;
    if (troops->GetPreDeath())
        return current && skillInfo && current->skillNo != skillInfo->no ? StateID::UNIT_SID_IDLE : StateID::UNIT_SID_PREPDEATH;
    StateID hit = troops->HitChecks(m_eID);
    if (hit != m_eID) {
        if (current) current->lastReleaseTime = engine::Time::time();  // spent as if released
        return hit;
    }
    // An interrupted preparation still costs the skill its release time, just as after a hit.
    if (troops->isSwim || troops->isSilent) {
        if (current) current->lastReleaseTime = engine::Time::time();
        return StateID::UNIT_SID_IDLE;
    }
    return isPrepareEnd ? StateID::UNIT_SID_SKILL_ATTACK : m_eID;
}

void TroopsFSMStateSkillPrepare::Exit() {
    if (prepareEffect) BattleEffectManager::Instance().removeEffect(ET::Skill, prepareEffect.get(), 0);
    prepareEffect = nullptr;
    if (troops) troops->isPrepareBreak = false;
    skillInfo = nullptr;
}

// ---- power-up ----

TroopsFSMStateSkillPower::TroopsFSMStateSkillPower(StateID eID, FSMControl* kControl)
    : UnitFSMStateAttack(eID, kControl), troops(dynamic_cast<Troops*>(kControl)) {}

// Holds on to the skill from entry, so Exit writes to that same skill even if the army has chosen
// another. powerTime is a countdown in this state, and Exit turns it into time spent.
void TroopsFSMStateSkillPower::Enter() {
    currSkill = Current(troops);
    if (!currSkill || !currSkill->csvSkillInfo) return;
    powerTime = currSkill->csvSkillInfo->powerTime;
    createEffect(currSkill->csvSkillInfo->powerEffect);
}

void TroopsFSMStateSkillPower::createEffect(const std::string& name) {
    if (!troops) return;
    effect = BattleEffectManager::Instance().CreateEffect(ET::Skill, name, 0, troops->GetTransform(), Vector3::zero,
                                                          Vector3::forward, troops->GetWarrior());
}

void TroopsFSMStateSkillPower::removeEffect() {
    if (effect) BattleEffectManager::Instance().removeEffect(ET::Skill, effect.get(), 0);
    effect = nullptr;
}

void TroopsFSMStateSkillPower::Update(float fDelta) {
    if (troops) troops->UpdateRotation(fDelta);
    powerTime -= fDelta;
}

// Being silenced doesn't interrupt the power-up, unlike the preparation. It ends when
// isSkillPowerEnd is set or the countdown reaches zero, whichever comes first.
StateID TroopsFSMStateSkillPower::CheckTransitions() {
    if (!troops) return m_eID;
    StateID hit = troops->HitChecks(m_eID);
    if (hit != m_eID) return hit;
    if (troops->isSwim) return StateID::UNIT_SID_IDLE;
    if (!troops->isSkillPowerEnd && powerTime > 0) return m_eID;
    return StateID::UNIT_SID_SKILL_ATTACK;
}

void TroopsFSMStateSkillPower::Exit() {
    // Stores the time actually spent: a row time of 3 with 0.5 left gives 2.5. The countdown can
    // pass below zero in the last frame, so a full power-up may store slightly more than the row's
    // time.
    if (currSkill && currSkill->csvSkillInfo) currSkill->powerTime = currSkill->csvSkillInfo->powerTime - powerTime;
    removeEffect();
}

// ---- release ----

TroopsFSMStateSkillAttack::TroopsFSMStateSkillAttack(StateID eID, FSMControl* kControl)
    : UnitFSMStateAttack(eID, kControl), troops(dynamic_cast<Troops*>(kControl)) {}

void TroopsFSMStateSkillAttack::Enter() {
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    std::shared_ptr<WarriorSkill> current = army ? army->currentSkill : nullptr;
    if (!current) return;
    // an attack that starts ends the ambush buffs (function 19): through the buff service, so
    // the hero uncloaks as the buff's value is undone and the buff bar hears of the removal
    BuffService::removeBuff(army, static_cast<uint8_t>(19));
    troops->updateTargetPos(troops->GetPos());
    const CSVSkillInfo* row = current->csvSkillInfo;
    if (!row) return;
    const WarriorData& d = army->getWarriorData();
    BattleState kind = Kind();
    // In PVP ownership goes by the player's id, in every other kind of battle by the blue side.
    bool own = kind == BattleState::PVP ? d.userId == RoleData::Instance().PvpRoleId : d.side == ESide::SIDE_Blue;
    if (own && !d.isMain) MessageDispatcher::Instance().FireSkillFireEffect(army, row->skillIcon);
    Warrior* target = army->getTargetAttackWarrior();
    auto endRelease = [&] {
        // A looping skill keeps the target block after this call, while a skill with no loops
        // lifts it at once.
        if (row->loopCount <= 0) troops->blockTargetAttack = false;
    };
    if (row->needObject == 1) {
        if (!target) {
            Logger::LogError("请先选择一个目标");
            // Dropping the skill stops it from being tried again without a target.
            army->currentSkill = nullptr;
            endRelease();
            return;
        }
        const WarriorData& t = target->getWarriorData();
        auto refuse = [&](const char* what) {
            Logger::LogError(std::string(what) + std::to_string(row->no) + " 目标No: " + t.heroNo + "目标阵营： " +
                             SideName(t.side) + " 我的阵营：" + SideName(d.side));
        };
        if (row->rangeType == 1) {
            // objectSide 1 accepts only the hero's own side and 2 only another side; other values
            // skip the check. A mismatch returns before any Skill is created.
            if ((row->objectSide == 1 && t.side != d.side) || (row->objectSide == 2 && t.side == d.side)) {
                refuse("技能目标阵营不正确！ skillNo=");
                return;
            }
            // objectType 1 accepts a main hero, a boss or a target marked isUnderControl.
            if (row->objectType == 1 && !t.isMain && !t.isBoss && !t.isUnderControl) {
                refuse("技能目标类型不正确！ skillNo=");
                return;
            }
        }
        if (troops->canRotation()) FaceTarget(troops, target);
    } else {
        if (row->isAutoAiming && target) FaceTarget(troops, target);
        // With auto aiming the hero has turned to the target, but the skill is still created
        // without one.
        target = nullptr;
    }
    // The state and the army share this object: the army receives it as a released skill, while
    // CheckTransitions reads its state to decide when the hero may leave.
    skill = std::make_shared<Skill>(troops->GetGameObject(), army, target, current);
    army->addReleaseSkill(skill);
    // Only a skill without loops gets its release time and its release message here.
    if (row->loopCount <= 0) {
        current->lastReleaseTime = engine::Time::time();
        MessageDispatcher::Instance().FireReleaseSkill(1, army, current.get());
    }
    endRelease();
}

StateID TroopsFSMStateSkillAttack::CheckTransitions() {
    if (!troops) return m_eID;
    // With no Skill to wait for, a dying hero dies at once and any other returns to idle.
    if (!skill) return troops->GetPreDeath() ? StateID::UNIT_SID_DEATH : StateID::UNIT_SID_IDLE;
    StateID state = skill->GetCurrentStateID();
    if (troops->GetDeath()) return StateID::UNIT_SID_DEATH;
    // A dying hero is let go to its death only once the skill has finished, so its last skill can
    // play out. The interrupts below still apply to it in the meantime.
    if (troops->GetPreDeath() && state == StateID::SKILL_SID_DEATH) return StateID::UNIT_SID_DEATH;
    if (troops->IsKick()) return StateID::UNIT_SID_UNDER_ATTACK;
    if (troops->isAttackFly) return StateID::UNIT_SID_ATTACK_FLY;
    if (troops->isAttackDown) return StateID::UNIT_SID_ATTACK_DOWN;
    if (troops->isSwim) return StateID::UNIT_SID_IDLE;
    // While the skill is in its idle state, only the interrupts above can end this one.
    if (state == StateID::SKILL_SID_IDEL) return m_eID;
    Warrior* army = troops->GetWarrior();
    const CSVSkillInfo* row = skill->skillInfo;
    Soldier* model = army ? army->getHero() : nullptr;
    bool playing = row && model && model->AnimPlaying(row->act);
    // A finished skill holds the hero until its animation stops, but only while the hero is
    // visible; unseen, it leaves at once.
    if (state == StateID::SKILL_SID_DEATH && !(playing && army && army->isRendererVisible())) return StateID::UNIT_SID_IDLE;
    // A coexisting skill frees the hero as soon as the animation stops, even though the skill
    // itself is still running.
    if (row && row->isCoexist == 1 && !playing) return StateID::UNIT_SID_IDLE;
    // A further skill ready to fire ends this state. In PVP it must have a different number from
    // the one being released, otherwise the running skill would cut itself off. In PVE
    // isSkillRelease has already refused repeats, and asking it may also send the troops towards a
    // distant target.
    if (troops->isSkillRelease()) {
        if (Kind() == BattleState::PVE) return StateID::UNIT_SID_IDLE;
        if (Kind() == BattleState::PVP && army && army->currentSkill && skill->warriorSkill &&
            army->currentSkill->skillNo != skill->warriorSkill->skillNo)
            return StateID::UNIT_SID_IDLE;
    }
    // Walking can cut a skill short only if its row allows movement and is also breakable or
    // coexisting. Troops that have arrived or are locked in position stay here.
    if (!(row && row->isMove == 1 && (row->skillBreak == 1 || row->isCoexist == 1))) return m_eID;
    if (troops->ArriveTarget() || troops->isLockPosition) return m_eID;
    // The released skill is broken off before the move state takes over.
    if (army) army->breakReleaseSkill();
    return StateID::UNIT_SID_MOVE;
}

void TroopsFSMStateSkillAttack::Exit() {
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    if (!army || !skill || !skill->warriorSkill || !army->currentSkill) return;
    // A skill with another number was chosen during the release, so it is left in place for its
    // own turn.
    if (army->currentSkill->skillNo != skill->warriorSkill->skillNo) return;
    const CSVSkillInfo* row = skill->skillInfo;
    // A looping skill stays current until its count reaches the row's: with 3 in the row, a count
    // of 2 keeps it and 3 clears it.
    bool looping = row && row->loopCount > 0 && skill->warriorSkill->loopCount < row->loopCount;
    if (!looping) army->currentSkill = nullptr;
}

// ---- prepared death ----

TroopsFSMStatePrepDeath::TroopsFSMStatePrepDeath(StateID eID, FSMControl* kControl)
    : UnitFSMStateAttack(eID, kControl), troops(dynamic_cast<Troops*>(kControl)) {}

StateID TroopsFSMStatePrepDeath::CheckTransitions() {
    // a dying hero fires its death skill at once: preparation and power-up would lead back
    // here for ever while the hero is marked as dying, so it never died
    return StateID::UNIT_SID_SKILL_ATTACK;
}

}  // namespace game
