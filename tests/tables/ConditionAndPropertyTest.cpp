// The condition texts and the attribute-set parsers.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tables/TableValues.h"
#include "tables/TbXml.h"

namespace game::testing::condition_and_property_test {
namespace {

// Checks how condition texts become a ConditionInfo and how a row's attributes fill the two
// property structs. This helper lists the seven condition fields in declaration order, as the
// aggregate initialisation needs, so a case can state a whole expected result. The parser tests
// convert inline XML, load it and pass its first row to SetProperty or SetAddProperty.
ConditionInfo Fields(int money, int gold, int sp, int kuafu, int exploit, int roleLv, int vipLv) {
    return ConditionInfo{money, gold, sp, kuafu, exploit, roleLv, vipLv};
}

TEST(ConditionResolve, Cases) {
    struct Case {
        const char* text;
        std::optional<ConditionInfo> expected;
    };
    // "0" and the empty text mean no condition at all, while an unknown name such as "Gold" still
    // gives a condition with every field 0. Names are case-sensitive, a repeated name keeps its
    // last value (gold 10, then 30, gives 30), and parts after the number are ignored, so
    // money-1-99 gives 1.
    const Case cases[] = {
        {"0", std::nullopt},
        {"", std::nullopt},
        {"money-200", Fields(200, 0, 0, 0, 0, 0, 0)},
        {"gold-50;vipLv-3", Fields(0, 50, 0, 0, 0, 0, 3)},
        {"gold-10;gold-30", Fields(0, 30, 0, 0, 0, 0, 0)},
        {"pre-1-5;sp-6", Fields(0, 0, 6, 0, 0, 0, 0)},
        {"Gold-10", Fields(0, 0, 0, 0, 0, 0, 0)},
        {"viplv-2", Fields(0, 0, 0, 0, 0, 0, 0)},
        {"kuafumoney-7;exploit-8;rolelv-9;money-1-99", Fields(1, 0, 0, 7, 8, 9, 0)},
        {"honor-5;sp-2", Fields(0, 0, 2, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadDataFormXML::ConditionResolve(c.text), c.expected) << c.text;
}

TEST(ConditionResolve, MalformedTextsRaise) {
    // A trailing semicolon raises because the empty piece after it is parsed too. "pre" sets no
    // field, yet it needs more than one number: pre-1 raises where pre-1-5 passes.
    for (const char* t : {"gold", "gold-", "gold-x", "pre-1", "gold-10;", "sp-1.5"})
        EXPECT_THROW(LoadDataFormXML::ConditionResolve(t), TableFormatError) << t;
}

TEST(AttributeSetParsers, SetPropertyReadsEveryFieldByItsKind) {
    auto doc = TbXml::Load(TableFixture::Convert(
        R"(<T><R Force="12.9" Hp="1000" AttackAvo="0.25" Miss="0.05" SoldierHp="300" SoldierHP="7"
             BreakSoldierDef="1.5" MagicAvo="3" CritMore="2.5" Speed="text"/></T>)"));
    ASSERT_NE(doc, nullptr);
    const TbXmlNode& row = *doc->docNode.GetNodes("T/R").at(0);
    CommonProperty p;
    p.Crit = 99;  // every field is written, absent ones as 0
    p.PHp = 5;    // percentages are not touched
    LoadDataFormXML::SetProperty(row, p);
    // The fraction is cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(p.Force, 12);
    EXPECT_EQ(p.Hp, 1000);
    EXPECT_FLOAT_EQ(p.AttackAvo, 0.25f);
    EXPECT_FLOAT_EQ(p.Miss, 0.05f);
    // The value comes from the attribute SoldierHp (300); SoldierHP, spelled like the field, is
    // not the one read.
    EXPECT_EQ(p.SoldierHP, 300);
    EXPECT_FLOAT_EQ(p.BreakSoldierDef, 1.5f);
    EXPECT_EQ(p.MagicAvo, 3);
    EXPECT_FLOAT_EQ(p.CritMore, 2.5f);
    EXPECT_EQ(p.Speed, 0);
    EXPECT_EQ(p.Crit, 0);
    EXPECT_EQ(p.PHp, 5);
}

TEST(AttributeSetParsers, SetAddPropertyReadsTheSuffixedAttributesAsFloats) {
    auto doc = TbXml::Load(TableFixture::Convert(
        R"(<T><R Crit1="2.5" Force1="0.1" SoldierHp1="3" Force="50" BreakSoldierDef1="0.75"/></T>)"));
    ASSERT_NE(doc, nullptr);
    const TbXmlNode& row = *doc->docNode.GetNodes("T/R").at(0);
    CommonAddProperty a;
    // Preset so that the 0 expected at the end proves an absent attribute is written, not skipped.
    a.Hp = 9;
    LoadDataFormXML::SetAddProperty(row, a);
    EXPECT_FLOAT_EQ(a.Crit, 2.5f);
    // Force1 supplies the value; the plain Force="50" on the same row is ignored.
    EXPECT_FLOAT_EQ(a.Force, 0.1f);
    EXPECT_FLOAT_EQ(a.SoldierHp, 3);
    EXPECT_FLOAT_EQ(a.BreakSoldierDef, 0.75f);
    EXPECT_EQ(a.Hp, 0);
}

}  // namespace
}  // namespace game::testing::condition_and_property_test
