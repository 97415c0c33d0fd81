// The states of a released skill: the wind-up, the bullet's flight (arc or straight), the
// flight that hits what it passes, the volleys in place for the skill's time, and the end with
// its loops and the cool-down start.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/SummonService.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Skill.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

using engine::Vector3;
using ET = BattleEffectManager::EffectType;

namespace {

// The wind-up passes type 0 when it starts, and both flights pass type 2 when the bullet has
// arrived. Without an audio manager or a skill row nothing is played.
void PlaySound(Skill* skill, int32_t type) {
    AudioManager* audio = AudioManager::get_Instance();
    if (audio && skill->skillInfo)
        audio->PlaySkillAudio(skill->skillInfo->no, skill->GetTransform(), type, skill->GetWarrior());
}

// True when the skill entry carries another army's id than the army releasing it. The wind-up then
// hides the releasing army's soldiers if there is a caster effect, and the end state shows them
// again.
bool Lent(const Skill* skill) {
    const Warrior* own = skill->GetWarrior();
    return skill->warriorSkill && own && skill->warriorSkill->armyId != own->getWarriorData().armyId;
}

// Type 1 flies first and hits on arrival, type 2 hits while flying, and any other type, or a
// missing row, goes straight to the volleys in place.
StateID AfterWindUp(const Skill* skill) {
    switch (skill->skillInfo ? skill->skillInfo->bulletType : 0) {
        case 1: return StateID::SKILL_SID_MOVE;
        case 2: return StateID::SKILL_SID_MOVE_ATTACK;
        default: return StateID::SKILL_SID_ATTACK;
    }
}

// Skill numbers of the attack handlers that pull the armies found to the caster and that charge.
constexpr int32_t kPullSkills[] = {53000401, 53200005, 53200109, 53200110, 53200112, 53200562, 53200563, 53200568,
                                   54200023, 54200025, 54200029, 54200113, 54200116, 54200441, 54200444, 54200449};
constexpr int32_t kChargeSkills[] = {53000392, 53200002, 53200071, 53200173, 53200175, 53200177, 53200180, 53200232,
                                     53200234, 53200238, 53200242, 53200510, 53200512, 53200515, 53200548, 53200551,
                                     53200555, 53500005, 54200099, 54200101, 54200103, 54200106, 54200164, 54200166,
                                     54200170, 54200174, 54200419, 54200421, 54200424, 530003320};

// The attack state tests the lists in the order pull, charge, spin, chase, so a number entered in
// two of them would follow the earlier one.
constexpr int32_t kSpinSkills[] = {53200037, 53200111, 53200113, 53200185, 53200187, 53200375, 53200378, 53200383,
                                   54200024, 54200027, 54200031, 54200112, 54200115, 54200307, 54200310, 54200314};
constexpr int32_t kChaseSkills[] = {53200059, 53200115, 53200133, 53200137, 53200159, 53200163, 53200193, 53200197,
                                    53200292, 53200296, 53200301, 53200449, 53200453, 54200026, 54200030, 54200053,
                                    54200058, 54200085, 54200089, 54200120, 54200124, 54200222, 54200226, 54200231,
                                    54200378, 54200382, 54200427, 54200431, 54200435};
constexpr int32_t kMoveFinishSkill = 53100023;
constexpr int32_t kCoolDownCutSkill = 53400361;
// Wind-ups: the jump to the target point, and the run at the attack target.
constexpr int32_t kJumpSkill = 53100052;
constexpr int32_t kRunSkill = 53200072;
// Skill numbers whose caster runs along with its bullet.
constexpr int32_t kRunWithBulletSkills[] = {
    53000071, 53000391, 53000431, 53000571, 53100012, 53100021, 53200001, 53200003, 53200009, 53200011, 53200013,
    53200017, 53200027, 53200047, 53200064, 53200070, 53200139, 53200142, 53200164, 53200166, 53200168, 53200172,
    53200174, 53200176, 53200179, 53200184, 53200186, 53200206, 53200207, 53200209, 53200211, 53200213, 53200231,
    53200233, 53200237, 53200241, 53200356, 53200358, 53200361, 53200366, 53200408, 53200413, 53200414, 53200417,
    53200419, 53200422, 53200433, 53200435, 53200439, 53200465, 53200469, 53200509, 53200511, 53200514, 53200558,
    53200560, 54200005, 54200034, 54200036, 54200060, 54200062, 54200065, 54200068, 54200091, 54200093, 54200095,
    54200100, 54200102, 54200104, 54200107, 54200111, 54200114, 54200135, 54200136, 54200138, 54200140, 54200143,
    54200145, 54200165, 54200167, 54200171, 54200175, 54200339, 54200341, 54200342, 54200345, 54200346, 54200350,
    54200351, 54200363, 54200365, 54200369, 54200393, 54200399, 54200420, 54200422, 54200425, 54200439, 54200442};

// The array length is deduced from the argument, so a list can grow without a size to maintain.
// The scan is linear and needs no sorting.
template <size_t N>
bool Listed(const int32_t (&list)[N], int32_t no) {
    return std::find(std::begin(list), std::end(list), no) != std::end(list);
}

// Null when the skill has no army or the army has no hero, so callers test the result before use.
Troops* Caster(const Skill* skill) {
    return skill->GetWarrior() ? skill->GetWarrior()->getTroops() : nullptr;
}

// The skill's camera vibrations: each (vibrate, delayVibrate) pair of the row, when both lists
// are set with one length. Shown for main and boss armies only.
bool HasVibrations(const CSVSkillInfo& s) {
    // The equal length matters because the wind-up walks both lists with one index.
    return !s.vibrate.empty() && !s.delayVibrate.empty() && s.vibrate.size() == s.delayVibrate.size();
}

// Jump: complete once the wind-up's delay has passed; the caster lands on the target point and
// the camera punches.
bool Jump(Skill* skill, const SkillFSMStateIdle& state) {
    // The wind-up's Update adds the frame time after this call, so the test sees the time up to
    // the previous frame. With a delay of 0.5 and frames of 0.2 the calls see 0, 0.2, 0.4 and 0.6,
    // and the fourth one lands.
    if (state.waitTime <= skill->skillInfo->attackDelayTime) return false;
    Troops* hero = Caster(skill);
    if (FightMain::s_instance() && hero) {
        hero->moveTo(skill->targetPos, true);
        BattleCameraManager::Instance().cameraPunch(20, 0.3f);
    }
    return true;
}

// Run at the attack target, faster every frame; complete on arrival. Without an attack target
// there is nothing to run to: complete at once.
bool RunAtTarget(Skill* skill, SkillFSMStateIdle& state, float fDelta) {
    Troops* hero = Caster(skill);
    Warrior* target = hero ? skill->GetWarrior()->getTargetAttackWarrior() : nullptr;
    Troops* aim = target ? target->getTroops() : nullptr;
    if (!aim) {
        // The state's Enter does not reset aSpeed, so both ways of completing the run put it back
        // to 1.0 for the next one.
        state.aSpeed = 1.0f;
        return true;
    }
    // The multiplier grows before the move: starting from 1.0 the first three calls use 1.4, 1.8
    // and 2.2, which at a bulletSpeed of 10 means 14, 18 and 22.
    state.aSpeed += 0.4f;
    if (hero->UpdateMove(fDelta, state.aSpeed * static_cast<float>(skill->skillInfo->bulletSpeed), aim->GetPos(), 4.0f,
                         true)) {
        state.aSpeed = 1.0f;
        return true;
    }
    return false;
}

// Run with the bullet to the target point on the walkable ground; complete on arrival.
bool RunWithBullet(Skill* skill, float fDelta) {
    Troops* hero = Caster(skill);
    // True means complete: without a hero to move, the flight must not wait for a run that cannot
    // end.
    if (!hero) return true;
    return hero->UpdateMove(fDelta, static_cast<float>(skill->skillInfo->bulletSpeed),
                            Unit::SamplePosition(skill->targetPos, false), 0.01f, true);
}

// Spin: one full turn of the caster over the skill's time.
bool Spin(Skill* skill, float fDelta) {
    engine::Transform* t = skill->GetTransform();
    float time = skill->skillInfo->time;
    // A time of zero or less would break the division below, so there is no turn at all in that
    // case.
    if (!t || time <= 0) return true;
    // A time of 2 s gives 180 degrees per second, so a frame of 0.05 s turns the caster by 9
    // degrees.
    float yaw = t->localEulerAngles().y + 360.0f / time * fDelta;
    skill->SetVel(engine::Quaternion::Euler(0, yaw, 0) * Vector3::forward);
    skill->UpdateRotation(fDelta);
    return true;
}

// Run toward a point at a speed, stopping within 0.1 m; the skill's point follows the caster.
void RunTo(Skill* skill, Troops* hero, float fDelta, float speed, Vector3 to) {
    hero->UpdateMove(fDelta, speed, to, 0.01f, true);
    skill->targetPos = hero->GetPos();
}

// Chase the battle's selected army.
bool Chase(Skill* skill, float fDelta) {
    // The target is read anew on each call, so a change of selection redirects the run at once.
    // The result is true in every case: the chase never prolongs the skill, whose end then depends
    // on its time alone.
    FightMain* fight = FightMain::s_instance();
    Warrior* selected = fight ? fight->getBattleWarriors().get_SelectedWarrior() : nullptr;
    Troops* hero = Caster(skill);
    if (selected && selected->getTroops() && hero)
        RunTo(skill, hero, fDelta, skill->GetWarrior()->getWarriorData().speed, selected->getTroops()->GetPos());
    return true;
}

// Finish the caster's own move.
bool FinishMove(Skill* skill, float fDelta) {
    Troops* hero = Caster(skill);
    // Once the hero has arrived there is no further move, and targetPos stays where the last step
    // left it.
    if (hero && !hero->ArriveTarget())
        RunTo(skill, hero, fDelta, 0.8f * skill->GetWarrior()->getWarriorData().speed, hero->GetTargetPos());
    return true;
}

// Cool-down cut: the first skill of index 4 had its last release skillParameter seconds earlier.
bool CutCoolDown(Skill* skill) {
    Warrior* own = skill->GetWarrior();
    if (!own) return true;
    for (const auto& entry : *own->getWarriorData().warriorSkillList) {
        if (!entry || entry->index != 4) continue;
        // Moving the release time back makes more of the cool-down count as elapsed: a release at
        // 100 with a skillParameter of 5 becomes 95. The message goes out after the change, so it
        // carries the new time.
        entry->lastReleaseTime -= skill->skillInfo->skillParameter;
        MessageDispatcher::Instance().FireUpdateSkill(own, entry.get());
        break;
    }
    return true;
}

// Pull: every army found whose hero is not immune runs to the caster at bulletSpeed; complete
// when all have arrived (at once when none is found).
bool Pull(Skill* skill, float fDelta) {
    // The search runs on each call, before the loop, so the loop works on the armies found in this
    // frame and not on an earlier list.
    skill->searchAttackTarget();
    Troops* caster = skill->GetWarrior() ? skill->GetWarrior()->getTroops() : nullptr;
    if (!caster) return true;
    bool all = true;
    for (Warrior* w : skill->attackTargetList) {
        Troops* t = w ? w->getTroops() : nullptr;
        // Skipped armies leave the result untouched, so an immune army cannot keep the pull from
        // completing.
        if (!t || t->isImmuneBuff) continue;
        // UpdateMove has to stand left of the &&. With the operands swapped, the first army still
        // on its way would make the result false and the remaining armies would not be moved in
        // that frame.
        all = t->UpdateMove(fDelta, static_cast<float>(skill->skillInfo->bulletSpeed), caster->GetPos(), 3.0f, true) && all;
    }
    return all;
}

// Charge: to the attack target's hero, or 20 m ahead made reachable, at 0.8 of the army's speed.
bool Charge(Skill* skill, float fDelta) {
    Warrior* own = skill->GetWarrior();
    Troops* caster = own ? own->getTroops() : nullptr;
    if (!caster) return true;
    Warrior* target = own->getTargetAttackWarrior();
    // The target's position is read again on each call, so the charge follows a moving target.
    // Without one, the point lies ahead of the caster's current place and therefore moves on with
    // it.
    Vector3 to = target && target->getTroops()
                     ? target->getTroops()->GetPos()
                     : caster->ConvertToUnBlockPosotion(caster->GetPos() + caster->GetDir().normalized() * 20.0f);
    caster->UpdateMove(fDelta, 0.8f * own->getWarriorData().speed, to, 0.01f, true);
    // The skill's own point travels with the caster, as it does in RunTo.
    skill->targetPos = caster->GetPos();
    return true;
}

// With a positive delay the reference is kept after the effect has been handed to the manager;
// only an immediate return clears it. An empty reference is passed over, so the end state can call
// this for effects that were never made.
void Return(engine::Ref<engine::GameObject>& effect, float delay) {
    if (effect) BattleEffectManager::Instance().removeEffect(ET::Skill, effect.get(), delay);
    if (delay <= 0) effect = nullptr;
}

}  // namespace

// ---- the skill's own helpers ----

bool Skill::IsDeadCheck() const {
    // True for a skill marked dead, and also when its army or hero is missing or the hero is dead.
    // The transitions of the wind-up, flight and attack states ask this first and go to the end
    // state with isBreak set.
    const Troops* hero = GetWarrior() ? GetWarrior()->getTroops() : nullptr;
    return GetDeath() || !hero || hero->GetDeath();
}

// Starts the bullet effectHeight above the hero's position, facing targetPos. An empty bullet name
// and "0" both mean no effect. The empty carrier gives the flight a transform to move, so a skill
// without a visible bullet still takes its travel time.
void Skill::MakeBullet() {
    Troops* hero = GetWarrior() ? GetWarrior()->getTroops() : nullptr;
    if (!skillInfo || !hero) return;
    Vector3 start = hero->GetPos() + Vector3(0, skillInfo->effectHeight, 0);
    engine::GameObject* bullet = nullptr;
    if (!skillInfo->bullet.empty() && skillInfo->bullet != "0")
        bullet = BattleEffectManager::Instance().CreateEffect(ET::Skill, skillInfo->bullet, 0, nullptr, start,
                                                              targetPos - hero->GetPos(), nullptr);
    if (!bullet) {
        // without a bullet, or when its effect cannot be made, an empty carrier flies
        bullet = engine::GameObject::Create(std::to_string(skillInfo->no) + "_Bullet");
        bullet->transform()->set_position(start);
    }
    bulletEffect = bullet;
}

// Moves the bullet by one frame and returns true on arrival. A missing bullet or row also counts
// as arrived, otherwise the flight states would wait forever. distanceToTarget and angle shape
// only the tracked arc; the straight flight ignores them.
bool Skill::StepBullet(float fDelta, float distanceToTarget, float angle) {
    if (!bulletEffect || !skillInfo) return true;
    engine::Transform* t = bulletEffect->transform();
    Vector3 aim = targetPos;
    // The bullet follows the target only while all these conditions hold. If the target dies in
    // flight, the aim falls back to the fixed targetPos.
    if (skillInfo->needObject == 1 && skillInfo->blockTarget && targetWarrior && targetWarrior->getTroops() &&
        !targetWarrior->getTroops()->GetDeath())
        aim = targetWarrior->getTroops()->GetPos();
    const float speed = static_cast<float>(skillInfo->bulletSpeed);
    if (skillInfo->bulletTrack) {
        t->LookAt(aim);
        float left = Vector3::Distance(t->position(), aim);
        // The cap at 1 covers a target that has moved farther away than the starting distance. A
        // starting distance of 0 gives ratio 0, which means no tilt and no division by zero.
        float ratio = distanceToTarget > 0 ? std::min(1.0f, left / distanceToTarget) : 0.0f;
        // The tilt shrinks as the bullet closes in. With an angle of 45 and a starting distance of
        // 20, the start gives -45, limited to -43 below; at 10 left it is -22.5, and near the
        // target it approaches 0.
        float pitch = -ratio * angle;
        if (pitch < -(angle - 2)) pitch = -(angle - 2);  // the lower bound is tested first
        else if (pitch > angle - 2) pitch = angle - 2;
        t->Rotate(pitch, 0, 0, engine::Space::Self);
        Vector3 step = t->forward() * speed * fDelta;
        // Tested before the move: a step longer than the remaining way counts as arrival, so a
        // fast bullet cannot pass the aim unnoticed. At speed 60 a frame of 0.05 s covers 3 m,
        // which ends the flight when 2 m are left. Comparing squares gives the same answer without
        // roots.
        bool over = step.sqrMagnitude() > (aim - t->position()).sqrMagnitude();
        t->Translate(Vector3::forward * step.magnitude(), engine::Space::Self);
        return over || Vector3::Distance(t->position(), aim) < 1.0f;
    }
    Vector3 way = aim - t->position();
    // Limiting the step to the remaining way puts the last one on the aim instead of beyond it.
    float stepLength = std::min(speed * fDelta, way.magnitude());
    // A bullet already on the aim has no direction to normalize, so it is left in place.
    if (way.sqrMagnitude() > 0) t->set_position(t->position() + way.normalized() * stepLength);
    // The limit is a squared distance: 0.01 stands for 0.1 m.
    return (aim - t->position()).sqrMagnitude() <= 0.01f;
}

// ---- wind-up ----

void SkillFSMStateIdle::Enter() {
    waitTime = 0;
    Skill* skill = ControlAs<Skill>();
    Warrior* own = skill ? skill->GetWarrior() : nullptr;
    if (!skill || !skill->skillInfo || !own) return;
    const CSVSkillInfo& s = *skill->skillInfo;
    Troops* hero = own->getTroops();
    // Set for the length of the skill and taken back in the end state's Enter. While it is set,
    // Pull leaves this hero alone.
    if (s.isImmuneBuff && hero) hero->isImmuneBuff = true;
    if (!s.userArt.empty() && s.userArt != "0" && hero) {
        if (Lent(skill)) own->hideAllSoldier(true);
        BattleEffectManager& effects = BattleEffectManager::Instance();
        // A following effect is attached to the hero's transform with no offset; otherwise it is
        // placed once at the hero's current position and direction and stays there. The reference
        // is kept so that the end state can return it.
        skill->userEffect = s.effectFollow
                                ? effects.CreateEffect(ET::Skill, s.userArt, 0, hero->GetTransform(), Vector3::zero,
                                                       Vector3::forward, own)
                                : effects.CreateEffect(ET::Skill, s.userArt, 0, nullptr, hero->GetPos(), hero->GetDir(), own);
    }
    PlaySound(skill, 0);
    const WarriorData& d = own->getWarriorData();
    // Each vibration gets its own delay, read from text; std::strtof yields 0 for a text that
    // holds no number.
    if (HasVibrations(s) && (d.isMain || d.isBoss) && hero)
        for (size_t i = 0; i < s.vibrate.size(); ++i)
            BattleCameraManager::Instance().cameraVibrate(hero, s.vibrate[i],
                                                          std::strtof(s.delayVibrate[i].c_str(), nullptr));
}

void SkillFSMStateIdle::Update(float fDelta) {
    Skill* skill = ControlAs<Skill>();
    // A missing skill or row gives number 0, which matches neither special wind-up. Jump and
    // RunAtTarget rely on this, as they use the row without testing it.
    const int32_t no = skill && skill->skillInfo ? skill->skillInfo->no : 0;
    if (no == kJumpSkill) isComplete = Jump(skill, *this);
    else if (no == kRunSkill) isComplete = RunAtTarget(skill, *this, fDelta);
    else isComplete = true;
    waitTime += fDelta;
}

StateID SkillFSMStateIdle::CheckTransitions() {
    Skill* skill = ControlAs<Skill>();
    if (!skill || skill->IsDeadCheck()) {
        // isBreak tells the end state that the skill was cut short, so it returns the effects
        // without delay and stops the camera vibration.
        if (skill) skill->isBreak = true;
        return StateID::SKILL_SID_DEATH;
    }
    float delay = skill->skillInfo ? skill->skillInfo->attackDelayTime : 0;
    // Both conditions are needed: a run at the target may outlast the delay, and a wind-up that is
    // complete at once still waits for it. Returning m_eID means staying in this state.
    if (waitTime <= delay || !isComplete) return m_eID;
    return AfterWindUp(skill);
}

// ---- flight ----

void SkillFSMStateMove::Enter() {
    IsMoveEnd = false;
    Skill* skill = ControlAs<Skill>();
    if (!skill || !skill->skillInfo) return;
    skill->MakeBullet();
    m_angle = skill->skillInfo->bulletAngle;
    // Measured once, after MakeBullet has placed the bullet. It is the fixed whole against which
    // the arc compares the remaining way, so it must not be updated during the flight.
    m_distanceToTarget = skill->bulletEffect ? Vector3::Distance(skill->bulletEffect->transform()->position(), skill->targetPos) : 0;
}

void SkillFSMStateMove::Update(float fDelta) {
    Skill* skill = ControlAs<Skill>();
    if (IsMoveEnd || !skill) return;
    if (skill->StepBullet(fDelta, m_distanceToTarget, m_angle)) {
        PlaySound(skill, 2);
        IsMoveEnd = true;
        // The bullet is only hidden here; the reference stays until the end state returns it.
        if (skill->bulletEffect) skill->bulletEffect->SetActive(false);
    }
}

// This flight does no hits itself: arrival leads to the attack state, which does them.
StateID SkillFSMStateMove::CheckTransitions() {
    Skill* skill = ControlAs<Skill>();
    if (!skill || skill->IsDeadCheck()) {
        if (skill) skill->isBreak = true;
        return StateID::SKILL_SID_DEATH;
    }
    return IsMoveEnd ? StateID::SKILL_SID_ATTACK : m_eID;
}

// The end of this flight needs two things, tracked apart: isArriveTarget for the bullet and
// isComplete for the caster's run. IsMoveEnd is set once both are true.
void SkillFSMStateMoveAttack::Enter() {
    IsMoveEnd = false;
    isArriveTarget = false;
    isComplete = false;
    Skill* skill = ControlAs<Skill>();
    if (!skill || !skill->skillInfo) return;
    skill->MakeBullet();
    m_angle = skill->skillInfo->bulletAngle;
    m_distanceToTarget = skill->bulletEffect ? Vector3::Distance(skill->bulletEffect->transform()->position(), skill->targetPos) : 0;
}

void SkillFSMStateMoveAttack::Update(float fDelta) {
    Skill* skill = ControlAs<Skill>();
    if (!skill) return;
    // The condition covers the whole && expression, so a skill outside the list, or one without a
    // row, counts as having finished its run.
    isComplete = skill->skillInfo && Listed(kRunWithBulletSkills, skill->skillInfo->no) ? RunWithBullet(skill, fDelta)
                                                                                         : true;
    if (IsMoveEnd) return;
    // An arrived bullet is not stepped again, but the hits below go on each frame while the caster
    // is still running.
    if (!isArriveTarget) isArriveTarget = skill->StepBullet(fDelta, m_distanceToTarget, m_angle);
    if (isComplete && isArriveTarget) {
        if (skill->bulletEffect) skill->bulletEffect->SetActive(false);
        PlaySound(skill, 2);
        IsMoveEnd = true;
    }
    skill->attack(fDelta);  // hits at the bullet's place, the last frame included
}

StateID SkillFSMStateMoveAttack::CheckTransitions() {
    Skill* skill = ControlAs<Skill>();
    if (!skill || skill->IsDeadCheck()) {
        if (skill) skill->isBreak = true;
        return StateID::SKILL_SID_DEATH;
    }
    return IsMoveEnd ? StateID::SKILL_SID_ATTACK : m_eID;
}

// ---- hits in place ----

void SkillFSMStateAttack::Enter() {
    // 0 marks that no volley has been fired yet, which lets the first one go without waiting for
    // the interval.
    lastAttackTime = 0;
    alreadyAttackTime = 0;
    isComplete = false;
    Skill* skill = ControlAs<Skill>();
    Warrior* own = skill ? skill->GetWarrior() : nullptr;
    if (!skill || !skill->skillInfo || !own) return;
    const CSVSkillInfo& s = *skill->skillInfo;
    defendDelayTime = s.defendDelayTime;
    if (!s.receptorArt.empty() && s.receptorArt != "0") {
        // A skill that needs an object shows its effect where the target stands now, which may
        // differ from the targetPos chosen earlier.
        Vector3 at = s.needObject == 1 && skill->targetWarrior && skill->targetWarrior->getTroops()
                         ? skill->targetWarrior->getTroops()->GetPos()
                         : skill->targetPos;
        // Without a hero, from equals at and the effect's direction is the zero vector.
        Vector3 from = own->getTroops() ? own->getTroops()->GetPos() : at;
        skill->receptorEffect = BattleEffectManager::Instance().CreateEffect(ET::Skill, s.receptorArt, 0, nullptr, at,
                                                                             at - from, own);
    }
    FightMain* fight = FightMain::s_instance();
    // Summoning happens only in PVE battles and needs the skill's entry, which is passed on by
    // reference.
    if (fight && fight->getBattleWarriors().GetBattleState() == BattleState::PVE && skill->warriorSkill)
        SummonService::summon(own, s.summonNo, *skill->warriorSkill);
    // Paired with Exit, which shows the soldiers again under the same flag.
    if (s.isHideSoldier) own->hideAllSoldier(false);
}

void SkillFSMStateAttack::Update(float fDelta) {
    Skill* skill = ControlAs<Skill>();
    if (!skill || !skill->skillInfo) return;
    // While the delay runs, the whole update is skipped, so the skill's time has not started
    // either. A delay of 0.25 with frames of 0.1 uses up three frames, and the first volley comes
    // in the fourth.
    if (defendDelayTime > 0) {
        defendDelayTime -= fDelta;
        return;
    }
    const CSVSkillInfo& s = *skill->skillInfo;
    // The special movement runs on every update after the delay, ahead of the volley, so the hits
    // follow the positions just reached. A pull may keep the state going beyond the skill's time,
    // but the time test below stops further volleys.
    if (Listed(kPullSkills, s.no)) isComplete = Pull(skill, fDelta);
    else if (Listed(kChargeSkills, s.no)) isComplete = Charge(skill, fDelta);
    else if (Listed(kSpinSkills, s.no)) isComplete = Spin(skill, fDelta);
    else if (Listed(kChaseSkills, s.no)) isComplete = Chase(skill, fDelta);
    else if (s.no == kMoveFinishSkill) isComplete = FinishMove(skill, fDelta);
    else if (s.no == kCoolDownCutSkill) isComplete = CutCoolDown(skill);
    else isComplete = true;
    // The test includes equality, so a skill with time 0 still fires once. With time 1 and
    // intervalTime 0.5 the volleys come at about 0, 0.5 and, if a frame falls there before the
    // time is exceeded, 1.
    if (alreadyAttackTime <= s.time) {
        float now = engine::Time::time();
        if (lastAttackTime == 0 || now - lastAttackTime >= s.intervalTime) {
            skill->attack(fDelta);
            lastAttackTime = now;
        }
    }
    alreadyAttackTime += fDelta;
}

void SkillFSMStateAttack::Exit() {
    Skill* skill = ControlAs<Skill>();
    if (skill && skill->skillInfo && skill->skillInfo->isHideSoldier && skill->GetWarrior())
        skill->GetWarrior()->showAllSoldier();
}

StateID SkillFSMStateAttack::CheckTransitions() {
    Skill* skill = ControlAs<Skill>();
    if (!skill || skill->IsDeadCheck()) {
        if (skill) skill->isBreak = true;
        return StateID::SKILL_SID_DEATH;
    }
    float time = skill->skillInfo ? skill->skillInfo->time : 0;
    // A normal end needs the time to be exceeded and the movement complete. isBreak stays
    // untouched on this way out, which is how the end state tells it from a cut.
    if (alreadyAttackTime <= time || !isComplete) return m_eID;
    return StateID::SKILL_SID_DEATH;
}

// ---- end ----

void SkillFSMStateDeath::Enter() {
    Skill* skill = ControlAs<Skill>();
    Warrior* own = skill ? skill->GetWarrior() : nullptr;
    if (!skill || !skill->skillInfo || !own) return;
    const CSVSkillInfo& s = *skill->skillInfo;
    Troops* hero = own->getTroops();
    if (s.isImmuneBuff && hero) hero->isImmuneBuff = false;
    float keep = s.effectStyle == 1 && !skill->isBreak ? 2.0f : 0.0f;  // cut short: returned at once
    Return(skill->userEffect, keep);
    Return(skill->receptorEffect, keep);
    // Units can be missing from the soldier list, hence the test. With effectStyle 1 the animation
    // is left to play on.
    if (s.effectStyle != 1 && !s.act.empty())
        for (const auto& unit : own->getSoldierList())
            if (unit) unit->StopAnim(s.act);
    Return(skill->bulletEffect, 0);  // a pooled bullet goes back to its pool, the empty carrier is destroyed
    if (hero && hero->blockTargetAttack && s.loopCount < 1) hero->blockTargetAttack = false;
    // The local copy of the shared pointer keeps the entry alive until the calls in this block are
    // done.
    if (std::shared_ptr<WarriorSkill> entry = skill->warriorSkill) {
        if (s.loopCount < 1) entry->isReleasing = false;
        // While the entry's count is below the row's loopCount, the same skill is made current
        // again: isReleasing is left as it is and no cool-down starts. With a loopCount of 0 and a
        // count of 0 the else branch runs at once.
        if (entry->loopCount < s.loopCount) {
            own->setCurrentSkill(entry->skillNo);
        } else {
            entry->isReleasing = false;
            if (hero) hero->blockTargetAttack = false;
            // The count returns to 0 for the next release. The cool-down is measured from this
            // moment, the end of the last loop, not from the wind-up. The message comes last so
            // that it carries the finished entry.
            entry->loopCount = 0;
            entry->lastReleaseTime = engine::Time::time();
            MessageDispatcher::Instance().FireReleaseSkill(1, own, entry.get());
        }
    }
    // The camera is stopped only for a skill cut short; after a normal end the vibrations run out
    // by themselves.
    if (skill->isBreak && HasVibrations(s)) BattleCameraManager::Instance().stopCameraShakeAndZoomIn();
    // Undoes the hiding done in the wind-up for a lent skill. The exception is a cloaked hero
    // whose sub root is inactive: showing the soldiers then would reveal an army that is meant to
    // be hidden.
    if (Lent(skill) && !(hero && hero->get_IsCloaking() && hero->GetSubRoot() && !hero->GetSubRoot()->activeSelf()))
        own->showAllSoldier();
}

}  // namespace game
