// Time, number, digest and pinyin texts of StringUtils, as tables of cases.
#include <gtest/gtest.h>

#include "core/FormatError.h"
#include "ui/StringUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "startup/GlobalData.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace string_utils_test {

namespace {

using namespace game;

TEST(StringUtils, ConvertTime) {
    struct Case {
        int32_t seconds;
        // When false, the hours are dropped and not added to the minutes: 3725 s is 1 h 2 min 5 s
        // and shows as "02:05", and 7200 s shows as "00:00".
        bool hours;
        const char* text;
    } cases[] = {
        {3725, true, "01:02:05"},  {3725, false, "02:05"}, {59, false, "00:59"}, {0, true, "00:00:00"},
        {36000, true, "10:00:00"}, {600, false, "10:00"},  {69, false, "01:09"}, {7200, false, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::convertTime(c.seconds, c.hours), c.text) << c.seconds;
}

// All three cut off the part below a second but differ at exact limits. At 60500 ms there are 60
// whole seconds: FormatTimeSecond carries them into a minute, while the other two still show 60
// and carry at 61. The same happens with 60 minutes at 3600500 ms. secondsToStr2 also leaves out
// the hours, so 3601000 ms reads "00:01".
TEST(StringUtils, MillisecondTexts) {
    struct Case {
        int64_t ms;
        const char* formatTimeSecond;
        const char* secondsToStr;
        const char* secondsToStr2;
    } cases[] = {
        {0, "00:00:00", "00:00:00", "00:00"},       {999, "00:00:00", "00:00:00", "00:00"},
        {60500, "00:01:00", "00:00:60", "00:60"},   {61000, "00:01:01", "00:01:01", "01:01"},
        {3600500, "01:00:00", "00:60:00", "60:00"}, {3601000, "01:00:01", "01:00:01", "00:01"},
        {3725000, "01:02:05", "01:02:05", "02:05"}, {36000000 + 59000, "10:00:59", "10:00:59", "00:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(StringUtils::FormatTimeSecond(c.ms), c.formatTimeSecond);
        EXPECT_EQ(StringUtils::secondsToStr(c.ms), c.secondsToStr);
        EXPECT_EQ(StringUtils::secondsToStr2(c.ms), c.secondsToStr2);
    }
    // The milliseconds are kept in 32 bits, as the servers send them: 2^32 + 5000 reads as 5000.
    EXPECT_EQ(StringUtils::secondsToStr((int64_t{1} << 32) + 5000), "00:00:05");
}

TEST(StringUtils, ShortNumbers) {
    struct Case {
        int32_t n;
        // Only numbers above 1000 are shortened, by cutting and not rounding: 25999 / 1000 gives
        // "25k". Exactly 1000 and negative numbers are written in full.
        const char* num;
    } cases[] = {{1000, "1000"}, {1001, "1k"},     {25999, "25k"},
                 {0, "0"},       {-5000, "-5000"}, {2147483647, "2147483k"}};
    for (const Case& c : cases) EXPECT_EQ(StringUtils::parseNum(c.n), c.num) << c.n;
    EXPECT_EQ(StringUtils::parseStr(7), "07");
    EXPECT_EQ(StringUtils::parseStr(10), "10");
}

TEST(StringUtils, Md5IsUpperCaseHex) {
    // Each byte takes two digits here, so the 00 and 04 inside this digest keep their zeros,
    // unlike in the path texts of StrUtil.
    EXPECT_EQ(StringUtils::MD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(StringUtils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(StringUtils::MD5("\xE6\xB5\x8B"),
              "8B4B27724D252A02940D1F8C1B2A75D6");  // the UTF-8 bytes of one character
}

TEST(StringUtils, SpellOfGb2312Codes) {
    struct Case {
        // Each letter owns the codes from its first one up to the code before the next letter's:
        // 45217 to 45252 is "a" and 45253 starts "b". No range exists for i, u or v, so "h" is
        // followed by "j" and "t" by "w". Codes below 45217 or above 55289 give "*".
        int32_t code;
        const char* spell;
    } cases[] = {
        {45216, "*"}, {45217, "a"}, {45252, "a"}, {45253, "b"}, {48118, "h"},
        {48119, "j"}, {49061, "j"}, {49062, "k"}, {52697, "t"}, {52698, "w"},
        {54480, "y"}, {54481, "z"}, {55289, "z"}, {55290, "*"}, {0, "*"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::SpellOfGbCode(c.code), c.spell) << c.code;
}

TEST(StringUtils, SpellOfCharacters) {
    struct Case {
        // One character in UTF-8. Its two GB2312 bytes are read high byte first to form the code:
        // B0A1 is 176 * 256 + 161 = 45217.
        const char* ch;
        const char* spell;
    } cases[] = {
        {"A", "A"},  // one byte in GB2312: unchanged
        {"7", "7"},
        {"\xE5\x95\x8A", "a"},                     // B0A1 = 45217, the first code of "a"
        {"\xE5\x87\xBB", "j"},                     // BBF7 = 48119
        {"\xE9\xAA\x8F", "j"},                     // BFA5 = 49061, the last code of "j"
        {"\xE5\x96\x80", "k"},                     // BFA6 = 49062
        {"\xE5\xBA\xA7", "z"},                     // D7F9 = 55289
        {"\xE4\xBA\x8D", "*"},                     // D8A1 = 55457, past 55290
        {"\xEF\xBC\x8C", "*"},                     // A3AC = 41900, a full-width comma
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // not in GB2312: unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::getSpell(c.ch), c.spell) << c.ch;
    // Each character is spelled in turn and the results are joined. The literal is cut into pieces
    // because a "b" directly after \x8A would be read as part of the hex escape.
    EXPECT_EQ(StringUtils::GetChineseSpell("\xE5\x95\x8A"
                                           "b"
                                           "\xE5\x87\xBB"
                                           "\xEF\xBC\x8C"),
              "abj*");
    EXPECT_EQ(StringUtils::GetChineseSpell(""), "");
}

TEST(StringUtils, PathsAsText) {
    // The path starts with a point of its own, so the size of 2 below shows that the parsed points
    // replace the old ones and are not appended.
    std::vector<engine::Vector2> path{{9, 9}};
    StringUtils::StringToGrid(path, "1,2,3.5,-4,7");  // the odd last number is ignored
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[1].x, 3.5f);
    EXPECT_EQ(path[1].y, -4.0f);
    // A comma follows each number, including the last.
    EXPECT_EQ(StringUtils::PathToString(path), "1,2,3.5,-4,");
    StringUtils::ToPath(path, "");  // an empty list leaves the path alone
    EXPECT_EQ(path.size(), 2u);
    // The first number is valid, so this failure comes after parsing has begun and the path must
    // still keep its points.
    EXPECT_THROW(StringUtils::ToPath(path, "1,x"), FormatError);
    EXPECT_EQ(path.size(), 2u);  // unchanged by the failure
    EXPECT_EQ(StringUtils::PathToString({}), "");
}

// The bundled Text table and a server clock the test sets.
class TimeTexts : public ::testing::Test {
protected:
    // The fixed local time in milliseconds; with a clock that stands still, ages can be checked to
    // the millisecond.
    static constexpr int64_t kLocal = 1'000'000'000'000;
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // The root must be set before LoadTextConfig, which reads the bundled table holding the
        // words for the units.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        ASSERT_TRUE(LoadDataFormXML::Instance().LoadTextConfig());
        GlobalData::SetLocalClock([] { return kLocal; });
    }
    // The clock, the server offset and the XML state outlive a test object, so they are put back
    // here and do not reach the next test.
    void TearDown() override {
        GlobalData::Reset();
        XmlFile::Reset();
    }
    void SetServerTime(int64_t now) {
        // The client stores only the offset: for a server time of 1.7e12 it is 0.7e12, and adding
        // it to kLocal gives the server time back.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(now - kLocal);
    }
};

// Sixty seconds are still written as seconds, and minutes appear from 61 on. There is no hour
// unit: 3725 s is 62 * 60 + 5.
TEST_F(TimeTexts, TimeToStr) {
    EXPECT_EQ(StringUtils::timeToStr(0), "0秒");
    EXPECT_EQ(StringUtils::timeToStr(60), "60秒");
    EXPECT_EQ(StringUtils::timeToStr(61), "1分1秒");
    EXPECT_EQ(StringUtils::timeToStr(3725), "62分5秒");
}

TEST_F(TimeTexts, TimeToNowOnTheServerClock) {
    const int64_t now = 1'700'000'000'000;
    SetServerTime(now);
    EXPECT_EQ(GlobalData::get_Instance().GetSystemTime(), now);
    struct Case {
        // Age in milliseconds. The largest unit that fits is shown, cut to a whole number:
        // 86399999 is one short of a day and reads as 23 hours. From 9 * 86400000 = 777600000 on,
        // a fixed phrase replaces the number.
        int64_t ago;
        const char* text;
    } cases[] = {
        {0, "0秒前"},          {59999, "59秒前"},    {60000, "1分钟前"},
        {3599999, "59分钟前"}, {3600000, "1小时前"}, {86399999, "23小时前"},
        {86400000, "1天前"},   {777599999, "8天前"}, {777600000, "很久以前"},  // nine days
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::timeToNow(now - c.ago), c.text) << c.ago;
}

TEST_F(TimeTexts, AWildServerTimeDoesNotOverflow) {
    // 0 - INT64_MIN does not fit in 64 bits and wraps to a negative age, which falls under the
    // seconds text. Only the ending is compared, not the number.
    SetServerTime(0);
    EXPECT_TRUE(StringUtils::timeToNow(INT64_MIN).ends_with("秒前"));  // wraps like the 64-bit original
    GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(INT64_MAX);
    // The expected sum is formed in unsigned arithmetic, since the same addition on signed values
    // would be undefined behaviour.
    EXPECT_EQ(GlobalData::get_Instance().GetSystemTime(),
              static_cast<int64_t>(static_cast<uint64_t>(kLocal) + INT64_MAX));
}

}  // namespace
}  // namespace string_utils_test
