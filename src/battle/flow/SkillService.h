#pragma once
// SkillService: which of an army's skills is released next when no player decides. Passive
// skills at the start, the AI's choice behind its gates, and skills fired by events (the army's
// life time ends or it dies, it is hit, its hero makes a normal attack). It only names the next
// skill (Warrior::setCurrentSkill, which the hero's states then execute); in real-time battles
// the AI's choice is sent to the fight server instead. Static operations; the only state is the
// least time between two AI choices of one army, AIInlayCD. Draws use the engine's shared
// random generator (seedable). A missing army, AI row or skill row chooses nothing.
// Main thread only.
#include <memory>

namespace game {

class Warrior;
struct WarriorSkill;

class SkillService {
public:
    static inline float AIInlayCD = 1.0f;

    // The first passive skill (row type 2) never released becomes the next skill; one per call.
    static void autoReleasePassivitySkill(Warrior* warrior);
    // The AI's choice: ten gates in order, then the eligible candidate of the smallest order
    // (the earlier on ties), its first-release delay once per skill, its target, and the skill
    // named (PVE) or requested from the fight server / walked toward (real-time PVP).
    static void releaseAISkill(Warrior* warrior);
    // Whether the skill's shape, from the hero (along its offset, repeated toward the hero for
    // bullet type 2), holds an army of the skill's side and filters.
    static bool skillCanHitTarget(Warrior* warrior, const WarriorSkill& warriorSkill);
    // Rule type 3 (isDisappear) or 4 (death): every such skill is taken in turn; in PVE the hero
    // is marked about to die and the skill named (the last wins). True when one was named.
    static bool deathTriggerSkill(Warrior* warrior, bool isDisappear);
    // Rule type 5 (hit by a main army) or 9 (any hit): the first skill whose draw succeeds.
    static void injuredTriggerSkill(Warrior* warrior, bool isMainWarrior);
    // Rule type 8: every skill draws; a later success replaces an earlier one.
    static void commonAttackTriggerSkill(Warrior* warrior);

private:
    // Names the skill after choosing its target when it needs one.
    static void NameSkill(Warrior* warrior, const std::shared_ptr<WarriorSkill>& skill);
};

}  // namespace game
