#pragma once
// Attribute sets: every strength value of the game travels in a CommonProperty (flat values
// plus whole-percent bonuses); CommonAddProperty holds the per-level growth rates of the same
// attributes. Tables name one attribute by its number: 0 to 29 the flat values, 100 to 129
// the percentages, in the order of RefineType.
#include <cstdint>

#include "core/NumberFormat.h"  // FloorToInt

namespace game {

// Attribute numbers used by the tables (same numbers as RefineType).
enum class RefineType : int32_t {
    None = 0,
    Intelligence = 1,
    Captain = 2,
    Hp = 3,
    Attack = 4,
    MagicAttack = 5,
    Crit = 6,
    Physical = 7,
    SkillCrit = 8,
    SkillPhyical = 9,
    PhysicalPenetration = 10,
    SpellPenetration = 11,
    Dodge = 12,
    Hit = 13,
    MoveSpeed = 14,
    SkillCoolDown = 15,
    LefeDrain = 16,
    TreatmentEffectUp = 17,
    AttackSpeed = 18,
    PhysicalDef = 19,
    MagicDef = 20,
    AttackDistance = 21,
    AttackRange = 22,
    FieldOfVision = 23,
    Ballistic = 24,
    AD = 25,
    ViolenceInjuryAdd = 26,
    ViolenceInjuryReduct = 27,
    SoilderHp = 28,
    ToBreak = 29,
    // 99 is reserved: it never gives a text, and the refine page skips it.
    ForceUp = 100,
    IntelligenceUp = 101,
    CommanderUp = 102,
    HpUp = 103,
    PhysicalStrengthUp = 104,
    TheIntensityOfSpellUp = 105,
    CritUp = 106,
    PhysicalUp = 107,
    SkillCritUp = 108,
    SkillPhysicalUp = 109,
    PhyPenetrationUp = 110,
    SpellPenetrationUp = 111,
    DodgeUp = 112,
    HitUp = 113,
    MoveSpeedUp = 114,
    TheCoolDownUp = 115,
    VampireUp = 116,
    TreatmentEffectExUp = 117,
    AttackSpeedUp = 118,
    PhyDefenseUp = 119,
    MagicDefenseUp = 120,
    AttackDistanceUp = 121,
    AttackTheScopeOfUp = 122,
    FieldOfVisionUp = 123,
    BallisticUp = 124,
    AdUp = 125,
    ViolenceInjuryBonusUp = 126,
    ViolenceInjuryBreaksUp = 127,
    SoldiersUp = 128,
    TheBrokenRateUp = 129,
};

struct CommonProperty {
    int32_t Force = 0;
    int32_t Intelligence = 0;
    int32_t Troops = 0;
    int32_t Hp = 0;
    int32_t Ad = 0;
    int32_t Attack = 0;
    float AttackAvo = 0;
    int32_t MagicAttack = 0;
    int32_t MagicAvo = 0;
    int32_t Crit = 0;
    int32_t CritAvo = 0;
    int32_t SkillCrit = 0;
    int32_t SkillCritAvo = 0;
    int32_t IgnorAttackAvo = 0;
    int32_t IgnorMagicAvo = 0;
    float Miss = 0;
    float Hit = 0;
    float Speed = 0;
    float CutCD = 0;
    float HpBack = 0;
    float CureUp = 0;
    float AttackSpeed = 0;
    int32_t AttackDef = 0;
    int32_t MagicDef = 0;
    int32_t AttackRange = 0;
    int32_t Radius = 0;
    int32_t LookRange = 0;
    int32_t BulletSpeed = 0;
    float CritMore = 0;
    float CritLess = 0;
    int32_t SoldierHP = 0;
    float BreakSoldierDef = 0;

    // Whole percent (20 means +20 %), one per base value in the same order.
    int32_t PForce = 0;
    int32_t PIntelligence = 0;
    int32_t PTroops = 0;
    int32_t PHp = 0;
    int32_t PAd = 0;
    int32_t PAttack = 0;
    int32_t PAttackAvo = 0;
    int32_t PMagicAttack = 0;
    int32_t PMagicAvo = 0;
    int32_t PCrit = 0;
    int32_t PCritAvo = 0;
    int32_t PSkillCrit = 0;
    int32_t PSkillCritAvo = 0;
    int32_t PIgnorAttackAvo = 0;
    int32_t PIgnorMagicAvo = 0;
    int32_t PMiss = 0;
    int32_t PHit = 0;
    int32_t PSpeed = 0;
    int32_t PCutCD = 0;
    int32_t PHpBack = 0;
    int32_t PCureUp = 0;
    int32_t PAttackSpeed = 0;
    int32_t PAttackDef = 0;
    int32_t PMagicDef = 0;
    int32_t PAttackRange = 0;
    int32_t PRadius = 0;
    int32_t PLookRange = 0;
    int32_t PBulletSpeed = 0;
    int32_t PCritMore = 0;
    int32_t PCritLess = 0;
    int32_t PSoldierHP = 0;
    int32_t PBreakSoldierDef = 0;

    bool operator==(const CommonProperty&) const = default;
};

// Per-level growth rates: value = base + base x rate x (level - 1). No percentage fields.
struct CommonAddProperty {
    float Force = 0;
    float Intelligence = 0;
    float Troops = 0;
    float Hp = 0;
    float Ad = 0;
    float Attack = 0;
    float AttackAvo = 0;
    float MagicAttack = 0;
    float MagicAvo = 0;
    float Crit = 0;
    float CritAvo = 0;
    float SkillCrit = 0;
    float SkillCritAvo = 0;
    float IgnorAttackAvo = 0;
    float IgnorMagicAvo = 0;
    float Miss = 0;
    float Hit = 0;
    float Speed = 0;
    float CutCD = 0;
    float HpBack = 0;
    float CureUp = 0;
    float AttackSpeed = 0;
    float AttackDef = 0;
    float MagicDef = 0;
    float AttackRange = 0;
    float Radius = 0;
    float LookRange = 0;
    float BulletSpeed = 0;
    float CritMore = 0;
    float CritLess = 0;
    float SoldierHp = 0;
    float BreakSoldierDef = 0;

    bool operator==(const CommonAddProperty&) const = default;
};

// The arithmetic on attribute sets. Each returns a fresh record; arguments are not changed.
// (These are the hero model's stateless operations; HeroData forwards to them.)

// Only the base field of attribute 0..29 set: int fields get value truncated toward zero,
// float fields value unchanged. Any other number (percentages included) gives zeros.
CommonProperty SetAddNum(int32_t attribute, float value);
// As SetAddNum for 0..29 but int fields get CommonUtils::FloorToInt(value) (the text cut); 100..129 set the percentage
// field of attribute - 100. 30..99 and above 129 give zeros.
CommonProperty SetMainHeroProAddNum(int32_t attribute, float value);
// Field by field a + b, percentage fields included (int fields wrap as 32-bit sums).
CommonProperty SumCommonProperty(const CommonProperty& a, const CommonProperty& b);
CommonAddProperty SumCommomAddProperty(const CommonAddProperty& a, const CommonAddProperty& b);
// Applies b's percentages to a's base values: X = a.X * (b.PX / 100 + 1) in float; int fields
// are cut with CommonUtils::FloorToInt (the text cut). The result's percentage fields are 0.
CommonProperty MultiplyProperty(const CommonProperty& a, const CommonProperty& b);


}  // namespace game
