#pragma once
// SkillCross: the hero combination rules in force during one hit. When an army hits an army
// that carries live buffs of the kinds a rule of the attacker's hero lists (table
// "SkillCrossUseSkill", by hero number; skill number or "-1" for the normal attack), a property
// of the attacker is raised (kinds 1 and 2, with the skill's constant damage for a skill hit)
// or a property of the hit army lowered (kind 3), once per matching buff. The caller applies
// the rules just before it computes the hit (SkillCrossUseSkill) and undoes them just after
// (ClearSkillCrossEffect), within one synchronous step.
//
// Undoing restores the values saved before the first change of the hit (every property of
// each changed army, its buffs' stored amounts and the skill rows' skillConstant), so no float
// error piles up in the records or in the shared skill row however many hits there are.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Skill;
class Warrior;

class SkillCross {
public:
    // One change in force.
    struct SkillCrossAdd {
        Warrior* warrior = nullptr;  // the army whose property changes
        std::string propertyNo;
        float propertyValue = 0;
        Skill* skill = nullptr;  // none for the normal attack and for kind 3
        float skillConstantsDamage = 0;
        bool isAdd = true;
    };

    static SkillCross& get_Instance();

    // Applies the rules of self's hero for a hit on target; isSkill with skill for a skill hit,
    // false (no skill) for the normal attack.
    void SkillCrossUseSkill(Warrior* self, Skill* skill, Warrior* target, bool isSkill);
    // Undoes every change in force and empties the list.
    void ClearSkillCrossEffect(Warrior* self);
    // Applies every change of the list in order: the army's buff amounts taken off, the
    // property changed, the skill constant changed, the buff amounts applied again.
    void ChangePropertysAndBuffer();
    // Adds value to property "1".."17" of target's record. An empty number, a value of 0 or a
    // number outside the table is logged and changes nothing.
    static void ChangePropertyByString(Warrior* target, const std::string& propertyNo, float value);
    // The level of the skill among the blue armies (first found), 0 when none has it.
    static int32_t GetSkillLevel(int32_t skillId);
    // Readers of the other two rule kinds: they read the army's hero rows and change nothing.
    static void SkillCrossWhenEnterFight(Warrior* w);
    static void SkillCrossWhenSpecialHero(Warrior* self, Warrior* target);

    const std::vector<SkillCrossAdd>& AddList() const { return m_AddList; }

private:
    struct SavedArmy;
    struct SavedSkill {
        int32_t skillNo = 0;
        float skillConstant = 0;
    };
    void Save(Warrior* w, const Skill* skill);

    std::vector<SkillCrossAdd> m_AddList;
    std::vector<SavedArmy> m_saved;
    std::vector<SavedSkill> m_savedSkills;
};

}  // namespace game
