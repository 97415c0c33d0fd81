// The general number format: the texts the game shows for doubles and floats.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/NumberFormat.h"

namespace game::number_format_test {
namespace {

// The text is both the expected result and the label printed when a case fails.
struct DoubleCase {
    double value;
    const char* text;
};

// Exponent form starts once the rounded value has more than 15 integer digits or its exponent
// falls below -4: 1e14 and 0.0001 stay plain, 1e15 and 0.00001 do not. Trailing zeros are dropped,
// so 0.1 + 0.2, slightly above 0.3 in binary, reads "0.3".
TEST(NumberFormat, DoublesUpToFifteenDigits) {
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {7.0, "7"},
        {-7.0, "-7"},
        {100.0, "100"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-2.9, "-2.9"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the exponent
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.5e300, "1.5E+300"},
        {1000000000000005.0, "1.00000000000001E+15"},  // an exact half rounds away from zero
        {-1000000000000005.0, "-1.00000000000001E+15"},
        {1000000000000004.0, "1E+15"},
        {DBL_MAX, "1.79769313486232E+308"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"},
        {-0.000099999, "-9.9999E-05"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text) << c.text;
}

struct FloatCase {
    float value;
    const char* text;
};

// The same rules with seven digits: 16777216 has eight, so it turns into 1.677722E+07. Halves are
// decided on the exact binary value: 0.00048828125 has the digits 48828125, and the final 5 rounds
// up to 4882813.
TEST(NumberFormat, FloatsUpToSevenDigits) {
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {123.456f, "123.456"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {16777216.0f, "1.677722E+07"},
        {1234568.5f, "1234569"},  // exact halves round away from zero, not to even
        {1234567.5f, "1234568"},
        {0.00048828125f, "0.0004882813"},
        {8388607.5f, "8388608"},
        {99999992.0f, "9.999999E+07"},
        {FLT_MAX, "3.402823E+38"},
        {1e-5f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(NumberFormat, OtherPrecisions) {
    // Seventeen digits bring out the binary error of 0.1 that fifteen hide.
    EXPECT_EQ(FormatGeneral(0.1, 17), "0.10000000000000001");
    // The exponent 4 is not below the precision 3, so the exponent form is used.
    EXPECT_EQ(FormatGeneral(12345.0, 3), "1.23E+04");
    EXPECT_EQ(FormatGeneral(0.5, 1), "0.5");
    // At one digit 2.5 is an exact half and rounds away from zero to 3.
    EXPECT_EQ(FormatGeneral(2.5, 0), "3");  // clamped to one digit
}

}  // namespace
}  // namespace game::number_format_test
