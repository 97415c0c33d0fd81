// The arithmetic on attribute sets.
#include <gtest/gtest.h>

#include <limits>

#include "tables/CommonProperty.h"

namespace game::common_property_test {
namespace {

// The number selects one field and the rest keep their defaults. Whole-number fields cut the
// fraction, so 40.9 gives 40, while a float field such as Miss keeps 0.05.
TEST(AttributeArithmetic, SetAddNumSetsOneBaseField) {
    CommonProperty ad = SetAddNum(25, 40.9f);
    CommonProperty expected;
    expected.Ad = 40;
    EXPECT_EQ(ad, expected);

    CommonProperty miss = SetAddNum(12, 0.05f);
    expected = CommonProperty();
    expected.Miss = 0.05f;
    EXPECT_EQ(miss, expected);

    // Numbers without a base field yield an untouched set. 104 is among them, as only the main
    // hero form knows the percentages.
    for (int number : {104, 30, -1, 129}) EXPECT_EQ(SetAddNum(number, 20), CommonProperty()) << number;
    // Cutting goes towards zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(SetAddNum(3, -3.7f).Hp, -3);
    EXPECT_EQ(SetAddNum(28, 12).SoldierHP, 12);
}

// Adding 100 to a base number selects its percentage: 0 is Force and 100 is PForce, 25 is Ad and
// 125 is PAd.
TEST(AttributeArithmetic, MainHeroFormSetsPercentages) {
    EXPECT_EQ(SetMainHeroProAddNum(104, 20).PAttack, 20);
    EXPECT_EQ(SetMainHeroProAddNum(125, 15).PAd, 15);
    EXPECT_EQ(SetMainHeroProAddNum(100, 7.9f).PForce, 7);
    EXPECT_EQ(SetMainHeroProAddNum(129, 3).PBreakSoldierDef, 3);
    EXPECT_EQ(SetMainHeroProAddNum(0, 12.9f).Force, 12);
    // 99 and 130 sit just outside the percentage range of 100 to 129.
    for (int number : {60, 30, 99, 130, -5})
        EXPECT_EQ(SetMainHeroProAddNum(number, 5), CommonProperty()) << number;
}

TEST(AttributeArithmetic, SumsAddEveryField) {
    CommonProperty a;
    a.PHp = 10;
    a.Hp = 100;
    a.Miss = 0.5f;
    a.Hp = INT32_MAX;
    CommonProperty b;
    b.PHp = 15;
    b.Hp = 1;
    b.Miss = 0.25f;
    CommonProperty s = SumCommonProperty(a, b);
    EXPECT_EQ(s.PHp, 25);
    EXPECT_EQ(s.Hp, INT32_MIN);  // wraps as the 32-bit sum
    EXPECT_FLOAT_EQ(s.Miss, 0.75f);

    CommonAddProperty x;
    x.Force = 1.5f;
    x.BreakSoldierDef = 2;
    CommonAddProperty y;
    y.Force = 0.5f;
    y.SoldierHp = 3;
    CommonAddProperty z = SumCommomAddProperty(x, y);
    EXPECT_FLOAT_EQ(z.Force, 2);
    EXPECT_FLOAT_EQ(z.SoldierHp, 3);
    EXPECT_FLOAT_EQ(z.BreakSoldierDef, 2);
}

TEST(AttributeArithmetic, MultiplyAppliesPercentagesOnce) {
    CommonProperty p;
    p.Hp = 1000;
    p.PHp = 25;
    p.Miss = 0.1f;
    p.PMiss = 50;
    p.Attack = 7;
    p.PAttack = 50;
    p.Force = 10;  // no percentage: unchanged
    // One set serves as both values and percentages. 7 raised by 50 percent is 10.5, stored as 10.
    // The percentages come back as 0, so they cannot be applied again.
    CommonProperty m = MultiplyProperty(p, p);
    EXPECT_EQ(m.Hp, 1250);
    EXPECT_EQ(m.PHp, 0);
    EXPECT_FLOAT_EQ(m.Miss, 0.15f);
    EXPECT_EQ(m.Attack, 10);
    EXPECT_EQ(m.Force, 10);
    EXPECT_EQ(m.PAttack, 0);
}

TEST(AttributeArithmetic, FloorToIntTruncatesAndClamps) {
    EXPECT_EQ(FloorToInt(12.9f), 12);
    EXPECT_EQ(FloorToInt(-3.7f), -3);
    // A plain cast of a float outside the integer range is undefined in C++, hence the limits here
    // and 0 for NaN.
    EXPECT_EQ(FloorToInt(3e10f), INT32_MAX);
    EXPECT_EQ(FloorToInt(-3e10f), INT32_MIN);
    EXPECT_EQ(FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace game::common_property_test
