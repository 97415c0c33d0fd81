#pragma once
// NetworkTransformReceiver: on the hero of every army of a real-time fight, applies what the
// fight server relays for that army. Every handler first checks that the record names this
// army (the target for hits, buffs and heals) and does nothing otherwise.
//
// Positions: a relayed state goes to the interpolator on the same object, or, for the player's
// own armies (no interpolator), places the hero at once; a state with a coordinate or heading
// that is not finite is dropped (logged once per army).
// Events: hits, heals and buffs are queued on the army (Warrior::defendList) for its update to
// play out; attacks, skills, sprints and monster moves set the hero's targets; deaths, revive
// count-downs and new maxima are applied and announced through MessageDispatcher. Nothing is
// sent, except the summon request of the player's own summoning skills. Main thread only.
#include <memory>

#include "protocol/fight/NetworkTransform.h"
#include "platform/engine/Behaviour.h"

namespace game {

class AttackDamageVo;
class BuffHurtResp;
class BuffVo;
class HeroSprintResp;
class HPBackResp;
class MonsterMoveResp;
class NetworkTransformChangeVo;
class NetworkTransformInterpolation;
class PlayerHPHighChangeVo;
class ResurrectionCountDownResp;
class ResurrectPlayerResp;
class ShowActResp;
class SkillBreakResp;
class Warrior;
class WarriorDeathResp;

class NetworkTransformReceiver : public engine::Behaviour {
public:
    void setWarrior(Warrior* value) { warrior = value; }
    // Finds the interpolator of this object and starts it.
    void Awake() override;

    // ---- positions ----
    void OnTransformPosSync(const NetworkTransformChangeVo& vo);
    void ReceiveTransform(const NetworkTransform& state);

    // ---- actions ----
    // Attack count, target (also none), attack order, and the lunge point when it moves.
    void OnCommonAttackSync(const ShowActResp& resp);
    // Target, the own army's summon request, the current skill by powerMark (0, 1; else none).
    void OnSkillSync(const ShowActResp& resp);
    // The hero walks to (destX, 0, destZ) made walkable, without path finding.
    void OnMonsterMove(const MonsterMoveResp& resp);
    void OnHeroSprint(const HeroSprintResp& resp);
    void OnSkillBreakSync(const SkillBreakResp& resp);

    // ---- hits, heals, buffs ----
    // Dropped when the attacker is absent or dead.
    void OnHurtSync(const AttackDamageVo& vo);
    void OnBuffSync(const BuffVo& vo);
    void OnBuffHurtSync(const BuffHurtResp& resp);
    void OnHpBackSync(const HPBackResp& resp);

    // ---- life ----
    // Skills greyed, the hero dies, the death announced once, then the living soldiers die
    // from the last to the first.
    void OnWarriorDeathSync(const WarriorDeathResp& resp);
    void OnReviveTimeCountDown(const ResurrectionCountDownResp& resp);
    void OnRevivePlayer(const ResurrectPlayerResp& resp);
    // New maxima, and an HP tip so the bars are redrawn.
    void OnHpHighChange(const PlayerHPHighChangeVo& vo);

    Warrior* warrior = nullptr;
    NetworkTransformInterpolation* interpolator = nullptr;

private:
    bool Mine(int32_t objId) const;
    bool badStateLogged_ = false;
};

}  // namespace game
