/*
 * Builds and combines attribute sets through one table of member pointers, so the operations on
 * CommonProperty never spell out single fields. The two setters look an attribute up by number and
 * fill one field of a zeroed record; the sum and the percentage step walk the whole table instead.
 * CommonAddProperty has float fields and no percentages, so its sum keeps a separate field list.
 * The functions share no mutable state: each writes to a local record and returns it.
 */
#include "tables/CommonProperty.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "core/CommonUtils.h"

namespace game {
namespace {

// One attribute: its base field (int or float), its percentage field and its number
// (-1 for the two attributes that tables never name).
struct Attribute {
    int32_t CommonProperty::*intField;
    float CommonProperty::*floatField;
    int32_t CommonProperty::*percent;
    int32_t number;
};

// The percentage field is found by pasting P before the base name, so Force pairs with PForce, and
// a base field without such a partner does not compile. The base pointer of the other kind is
// nullptr, and the code below tells int from float by testing intField alone.
#define GAME_INT_ATTR(name, no) \
    { &CommonProperty::name, nullptr, &CommonProperty::P##name, no }
#define GAME_FLOAT_ATTR(name, no) \
    { nullptr, &CommonProperty::name, &CommonProperty::P##name, no }

// Each attribute needs its row here: a field left out would stay 0 in sums and products without
// any error. The order of rows is free, since lookups compare the number, which is why Ad with 25
// can stand between 3 and 4.
constexpr Attribute kAttributes[] = {
    GAME_INT_ATTR(Force, 0),
    GAME_INT_ATTR(Intelligence, 1),
    GAME_INT_ATTR(Troops, 2),
    GAME_INT_ATTR(Hp, 3),
    GAME_INT_ATTR(Ad, 25),
    GAME_INT_ATTR(Attack, 4),
    GAME_FLOAT_ATTR(AttackAvo, -1),
    GAME_INT_ATTR(MagicAttack, 5),
    GAME_INT_ATTR(MagicAvo, -1),
    GAME_INT_ATTR(Crit, 6),
    GAME_INT_ATTR(CritAvo, 7),
    GAME_INT_ATTR(SkillCrit, 8),
    GAME_INT_ATTR(SkillCritAvo, 9),
    GAME_INT_ATTR(IgnorAttackAvo, 10),
    GAME_INT_ATTR(IgnorMagicAvo, 11),
    GAME_FLOAT_ATTR(Miss, 12),
    GAME_FLOAT_ATTR(Hit, 13),
    GAME_FLOAT_ATTR(Speed, 14),
    GAME_FLOAT_ATTR(CutCD, 15),
    GAME_FLOAT_ATTR(HpBack, 16),
    GAME_FLOAT_ATTR(CureUp, 17),
    GAME_FLOAT_ATTR(AttackSpeed, 18),
    GAME_INT_ATTR(AttackDef, 19),
    GAME_INT_ATTR(MagicDef, 20),
    GAME_INT_ATTR(AttackRange, 21),
    GAME_INT_ATTR(Radius, 22),
    GAME_INT_ATTR(LookRange, 23),
    GAME_INT_ATTR(BulletSpeed, 24),
    GAME_FLOAT_ATTR(CritMore, 26),
    GAME_FLOAT_ATTR(CritLess, 27),
    GAME_INT_ATTR(SoldierHP, 28),
    GAME_FLOAT_ATTR(BreakSoldierDef, 29),
};

#undef GAME_INT_ATTR
#undef GAME_FLOAT_ATTR

const Attribute* FindAttribute(int32_t number) {
    // Without this test -1 would match AttackAvo, the first of the rows that have no table number.
    if (number < 0) return nullptr;
    for (const Attribute& a : kAttributes)
        if (a.number == number) return &a;
    return nullptr;
}

// Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and cast back:
// 2147483647 + 1 gives -2147483648.
int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

CommonProperty SetAddNum(int32_t attribute, float value) {
    CommonProperty result;
    // Keeps percentages out: 103 ends here with zeros, while SetMainHeroProAddNum turns it into
    // PHp. Negative numbers pass this test and are stopped by FindAttribute.
    if (attribute > 29) return result;
    if (const Attribute* a = FindAttribute(attribute)) {
        if (a->intField)
            result.*(a->intField) = FloorToInt(value);
        else
            result.*(a->floatField) = value;
    }
    return result;
}

CommonProperty SetMainHeroProAddNum(int32_t attribute, float value) {
    CommonProperty result;
    // The lookup uses the number less 100: 125 with value 20 finds row 25 and sets PAd to 20,
    // leaving Ad at 0. This branch must come before the test for above 29, which would turn
    // percentages away.
    if (attribute >= 100 && attribute <= 129) {
        if (const Attribute* a = FindAttribute(attribute - 100)) result.*(a->percent) = CommonUtils::FloorToInt(value);
        return result;
    }
    if (attribute > 29) return result;
    if (const Attribute* a = FindAttribute(attribute)) {
        if (a->intField)
            result.*(a->intField) = CommonUtils::FloorToInt(value);
        else
            result.*(a->floatField) = value;
    }
    return result;
}

CommonProperty SumCommonProperty(const CommonProperty& a, const CommonProperty& b) {
    CommonProperty r;
    for (const Attribute& f : kAttributes) {
        if (f.intField)
            r.*(f.intField) = WrappingAdd(a.*(f.intField), b.*(f.intField));
        else
            r.*(f.floatField) = a.*(f.floatField) + b.*(f.floatField);
        // Percentages add up and do not compound: 20 and 10 give 30.
        r.*(f.percent) = WrappingAdd(a.*(f.percent), b.*(f.percent));
    }
    return r;
}

CommonAddProperty SumCommomAddProperty(const CommonAddProperty& a, const CommonAddProperty& b) {
    static constexpr float CommonAddProperty::*kFields[] = {&CommonAddProperty::Force,
                                                            &CommonAddProperty::Intelligence,
                                                            &CommonAddProperty::Troops,
                                                            &CommonAddProperty::Hp,
                                                            &CommonAddProperty::Ad,
                                                            &CommonAddProperty::Attack,
                                                            &CommonAddProperty::AttackAvo,
                                                            &CommonAddProperty::MagicAttack,
                                                            &CommonAddProperty::MagicAvo,
                                                            &CommonAddProperty::Crit,
                                                            &CommonAddProperty::CritAvo,
                                                            &CommonAddProperty::SkillCrit,
                                                            &CommonAddProperty::SkillCritAvo,
                                                            &CommonAddProperty::IgnorAttackAvo,
                                                            &CommonAddProperty::IgnorMagicAvo,
                                                            &CommonAddProperty::Miss,
                                                            &CommonAddProperty::Hit,
                                                            &CommonAddProperty::Speed,
                                                            &CommonAddProperty::CutCD,
                                                            &CommonAddProperty::HpBack,
                                                            &CommonAddProperty::CureUp,
                                                            &CommonAddProperty::AttackSpeed,
                                                            &CommonAddProperty::AttackDef,
                                                            &CommonAddProperty::MagicDef,
                                                            &CommonAddProperty::AttackRange,
                                                            &CommonAddProperty::Radius,
                                                            &CommonAddProperty::LookRange,
                                                            &CommonAddProperty::BulletSpeed,
                                                            &CommonAddProperty::CritMore,
                                                            &CommonAddProperty::CritLess,
                                                            &CommonAddProperty::SoldierHp,
                                                            &CommonAddProperty::BreakSoldierDef};
    // Guards the length of the list only; a new field of CommonAddProperty has to be entered above
    // and the 32 raised with it.
    static_assert(std::size(kFields) == 32);
    CommonAddProperty r;
    for (auto f : kFields) r.*f = a.*f + b.*f;
    return r;
}

CommonProperty MultiplyProperty(const CommonProperty& a, const CommonProperty& b) {
    CommonProperty r;
    for (const Attribute& f : kAttributes) {
        // Only b's percentages and a's base values count here. A 50 in b gives 0.5 + 1 = 1.5, so
        // an int base of 101 becomes 151.5 and is stored as 151, while a float keeps its fraction.
        // A percentage of 0 gives factor 1, and -100 gives 0.
        float factor = static_cast<float>(b.*(f.percent)) / 100.0f + 1.0f;
        if (f.intField)
            r.*(f.intField) = CommonUtils::FloorToInt(static_cast<float>(a.*(f.intField)) * factor);
        else
            r.*(f.floatField) = a.*(f.floatField) * factor;
    }
    return r;
}

}  // namespace game
