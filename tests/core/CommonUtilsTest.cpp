// The vector-from-text helper the tables and the scenes share, and the item kinds by number.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/CommonUtils.h"

namespace game::common_utils_test {
namespace {

// Checks two helpers against tables of cases: reading a vector from comma-separated text and
// telling item kinds by number. Text without exactly three parts yields the zero vector and no
// error, while three parts of which one is no number throw, so bad text has two different
// outcomes. Blanks around a part are accepted.
TEST(CommonUtilsFormatVec3, ExactlyThreePartsOrZero) {
    struct Case {
        const char* text;
        float x, y, z;
    };
    const Case cases[] = {
        {"1,2,3", 1, 2, 3},   {"-1.5, 0.25 ,4", -1.5f, 0.25f, 4},
        {"", 0, 0, 0},        {"1,2", 0, 0, 0},
        {"1,2,3,4", 0, 0, 0}, {"7", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Vector3 v = CommonUtils::FormatVec3(c.text);
        EXPECT_EQ(v.x, c.x) << c.text;
        EXPECT_EQ(v.y, c.y) << c.text;
        EXPECT_EQ(v.z, c.z) << c.text;
    }
}

// The count of three is right here, so it is the number reading that fails. An empty middle part
// still counts as a part, and nan is refused although std::stof would take it.
TEST(CommonUtilsFormatVec3, APartThatIsNoNumberFails) {
    EXPECT_THROW(CommonUtils::FormatVec3("1,x,3"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::FormatVec3("1,,3"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::FormatVec3("nan,0,0"), std::invalid_argument);
}

}  // namespace
}  // namespace game::common_utils_test

namespace common_utils_test {

// Item kinds by the leading digits of the number's decimal text.
TEST(CommonUtilsItemKinds, LeadingDigitsNameTheKind) {
    using game::CommonUtils;
    struct Case {
        int32_t no;
        bool equip, magic, equipChip, magicChip, awakeningChip, hero, prop;
    };
    // The prefix alone decides, with no minimum length: 36 is equipment and 387 an awakening chip,
    // while 38 lacks the third digit a chip needs. Chips are props as well; equipment, magic and
    // heroes (34 and 35) are not. A negative number's text starts with the minus sign, so
    // -36000001 matches no prefix and is a prop.
    const Case cases[] = {
        {36000001, true, false, false, false, false, false, false},
        {36, true, false, false, false, false, false, false},
        {3, false, false, false, false, false, false, true},
        {71000002, false, true, false, false, false, false, false},
        {38500001, false, false, true, false, false, false, true},
        {38600001, false, false, false, true, false, false, true},
        {38700001, false, false, false, false, true, false, true},
        {387, false, false, false, false, true, false, true},
        {38, false, false, false, false, false, false, true},
        {35000001, false, false, false, false, false, true, false},
        {34000002, false, false, false, false, false, true, false},
        {30000003, false, false, false, false, false, false, true},
        {0, false, false, false, false, false, false, true},
        {-36000001, false, false, false, false, false, false, true},
        {2147483647, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(CommonUtils::IsEquip(c.no), c.equip);
        EXPECT_EQ(CommonUtils::IsMagic(c.no), c.magic);
        EXPECT_EQ(CommonUtils::IsEquipChip(c.no), c.equipChip);
        EXPECT_EQ(CommonUtils::IsMagicChip(c.no), c.magicChip);
        EXPECT_EQ(CommonUtils::IsAwakeningChip(c.no), c.awakeningChip);
        EXPECT_EQ(CommonUtils::IsHero(c.no), c.hero);
        EXPECT_EQ(CommonUtils::IsProp(c.no), c.prop);
    }
}

}  // namespace common_utils_test
