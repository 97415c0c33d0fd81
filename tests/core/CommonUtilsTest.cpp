// The vector-from-text helper the tables and the scenes share.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CommonUtils.h"

namespace game {
namespace {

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

TEST(CommonUtilsFormatVec3, APartThatIsNoNumberFails) {
    EXPECT_THROW(CommonUtils::FormatVec3("1,x,3"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::FormatVec3("1,,3"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::FormatVec3("nan,0,0"), std::invalid_argument);
}

}  // namespace
}  // namespace game
