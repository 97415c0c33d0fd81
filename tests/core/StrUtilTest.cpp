// Digests, point lists, parameter marks, addresses and the launcher hand-over.
#include <gtest/gtest.h>

#include <regex>

#include "core/FormatError.h"
#include "core/IpCode.h"
#include "login/StrUtil.h"
#include "login/LoginUIPanel.h"
#include "net/GlobalConfig.h"
#include "platform/engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace str_util_test {

namespace {

using namespace game;

TEST(StrUtil, Md5PathDropsLeadingZeros) {
    // MD5(MD5("")) = 59 AD B2 4E F3 CD BE 02 97 F0 5B 39 58 27 45 3F: the byte 02 is "2".
    EXPECT_EQ(StrUtil::GetMd5PathStr(""), "59ADB24EF3CDBE297F05B395827453F");
    // This text has 31 characters instead of 32: one byte of the digest is below 0x10 and lost its
    // leading zero.
    EXPECT_EQ(StrUtil::GetMd5PathStr("abc"), "AF5DA9F45AF7A30E3ADED972F8FF687");
    for (const char* name : {"hero", "UI/Atlas", "\xE6\xB5\x8B"}) {
        // Sixteen digest bytes give one or two digits each, so any path text has between 16 and 32
        // characters. The last name holds the UTF-8 bytes of one character.
        size_t n = StrUtil::GetMd5PathStr(name).size();
        EXPECT_GE(n, 16u);
        EXPECT_LE(n, 32u);
    }
    // Here the digest is taken once and keeps its zeros: the second byte, 01, stays "01".
    EXPECT_EQ(StrUtil::getMa5PassStr("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(StrUtil, PointsInThrees) {
    // An empty text gives no list at all, while a text with too few numbers for one point, such as
    // "1,2" below, gives a list that is present but empty.
    EXPECT_FALSE(StrUtil::strToVector3(""));
    auto points = StrUtil::strToVector3("1,2,3,4.5,-5,6,7,8");
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 2u);  // the incomplete group is ignored
    EXPECT_EQ((*points)[1].x, 4.5f);
    EXPECT_EQ((*points)[1].y, -5.0f);
    EXPECT_EQ((*points)[1].z, 6.0f);
    EXPECT_TRUE(StrUtil::strToVector3("1,2")->empty());
    EXPECT_THROW(StrUtil::strToVector3("1,2,z"), FormatError);
}

// The n-th mark takes the n-th parameter, whatever number it carries. A mark beyond the last
// parameter becomes the error text, spare parameters are ignored, and an empty parameter list
// returns the format untouched. Text that is not a well-formed mark, such as "{@ 1:x}", is copied
// as it stands and uses up no parameter.
TEST(StrUtil, FormatStringNoIndexFillsMarksInOrder) {
    struct Case {
        const char* format;
        std::vector<std::string> params;
        const char* text;
    } cases[] = {
        {"{@0:name} got {@1:count}", {"Lu"}, "Lu got {@Error:param not enough}"},
        {"{@1:b} then {@0:a}", {"x", "y"}, "x then y"},  // the numbers are not used
        {"{@0:} and {@ 1:x} {@x:y}", {"p"}, "p and {@ 1:x} {@x:y}"},
        {"no marks", {"p"}, "no marks"},
        {"{@0:a}", {}, "{@0:a}"},
        {"{@12:open", {"p"}, "{@12:open"},
        {"{@0:a}{@1:b}", {"1", "2", "3"}, "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrUtil::FormatStringNoIndex(c.format, c.params), c.text) << c.format;
}

TEST(StrUtil, MarkFindersAgreeWithThePatterns) {
    // The regular expressions serve as the reference: the finders must report a match for the same
    // texts, with the same start and length.
    const std::regex mark(GlobalConfig::RegExp_ReParamMark), validate(GlobalConfig::RexExp_Validate);
    for (std::string text : {"a{@1:b}c", "{@:x}{@2:}", "{@3:a{@4:b}}", "{@5x}", "x{@6:\n}", "{{@7:q}"}) {
        std::smatch m;
        bool found = std::regex_search(text, m, mark);
        auto mine = StrUtil::FindParamMark(text, 0);
        // A fatal check, because the lines below dereference the finder's result.
        ASSERT_EQ(found, mine.has_value()) << text;
        if (found) {
            EXPECT_EQ(size_t(m.position(0)), mine->start) << text;
            EXPECT_EQ(size_t(m.length(0)), mine->length) << text;
        }
    }
    // These texts cover an empty body, text before the first marker, two end markers, a repeated
    // begin marker, line breaks at different places and a missing end.
    for (std::string text :
         {"VeskoBoxBegin;3;a;b;VeskoBoxEnd", "VeskoBoxBeginVeskoBoxEnd",
          "xVeskoBoxBegin1VeskoBoxEnd2VeskoBoxEnd", "VeskoBoxBegin\nVeskoBoxBegin;VeskoBoxEnd",
          "VeskoBoxBegin;\n;VeskoBoxEnd", "VeskoBoxBegin;x"}) {
        std::smatch m;
        bool found = std::regex_search(text, m, validate);
        auto mine = StrUtil::FindValidate(text);
        ASSERT_EQ(found, mine.has_value()) << text;
        if (found) {
            EXPECT_EQ(size_t(m.position(0)), mine->start) << text;
            EXPECT_EQ(size_t(m.length(0)), mine->length) << text;
        }
    }
}

TEST(IpCode, AddressesAsNumbers) {
    struct Case {
        const char* ip;
        int32_t value;
    } cases[] = {
        {"255.255.255.255", -1},
        {"1.2.3.4", 0x01020304},
        {"127.0.0.1", 0x7F000001},
        {"1.2.3", 0},
        {"", 0},
        {"1.2.3.4.5", 0},
        {"0.0.0.0", 0},
        {"1.0.0.256", 0x01000100},
        {" 10.0.0.1 ", 0x0A000001},
    };
    for (const Case& c : cases) EXPECT_EQ(IpCode::IPtoInt(c.ip), c.value) << c.ip;
    // Parts that are not 32-bit numbers are rejected, never wrapped into a value.
    for (const char* bad : {"1.2.x.4", "1..3.4", "1.2.3.4a", "1.2.3.99999999999"}) {
        // An empty part inside four throws as well, unlike a wholly empty text, which has the
        // wrong number of parts and gives 0.
        EXPECT_THROW(IpCode::IPtoInt(bad), FormatError) << bad;
    }
    // Huge parts wrap in 32 bits without signed overflow.
    EXPECT_EQ(
        IpCode::IPtoInt("2147483647.2147483647.2147483647.2147483647"),
        static_cast<int32_t>(((0x7FFFFFFFu * 256u + 0x7FFFFFFFu) * 256u + 0x7FFFFFFFu) * 256u + 0x7FFFFFFFu));
}

// Puts one log-in panel with known field values into a fresh world, so a refused hand-over can be
// recognised by fields that did not change.
class LauncherHandOver : public ::testing::Test {
protected:
    engine::testing::World world;
    LoginUIPanel* panel = nullptr;
    void SetUp() override {
        panel = engine::GameObject::Create("LoginUIPanel")->AddComponent<LoginUIPanel>();
        panel->mAccountValidate = "before-account";
        panel->mValidate = "before";
    }
    // Taking the list by value lets tests pass braced lists and const cases alike, while
    // ReciveCommandLine gets a named, modifiable vector.
    bool Receive(std::vector<std::string> args) { return StrUtil::ReciveCommandLine(args); }
};

TEST_F(LauncherHandOver, AGoodHandOverFillsTheLogInFields) {
    // Receive passes no panel, so the hand-over can reach this one only through get_Instance().
    ASSERT_EQ(LoginUIPanel::get_Instance(), panel);
    testsupport::LogCapture log;
    // Arguments before the begin marker are skipped. After it come the version, the account value
    // and the validation value, in that order.
    EXPECT_TRUE(Receive({"-batchmode", "VeskoBoxBegin", "3", "acc-secret", "val-secret", "VeskoBoxEnd"}));
    EXPECT_EQ(panel->mAccountValidate, "acc-secret");
    EXPECT_EQ(panel->mValidate, "val-secret");
    // Both values contain "secret", so one search shows that neither was written to the log.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(LauncherHandOver, ABadHandOverLeavesTheFields) {
    const std::vector<std::vector<std::string>> cases = {
        {"VeskoBoxBegin", "2", "a", "b", "VeskoBoxEnd"},  // version not 3
        {"VeskoBoxBegin", "x", "a", "b", "VeskoBoxEnd"},  // version not a number
        {"VeskoBoxBegin", "3", "a", "VeskoBoxEnd"},       // four fields
        {"VeskoBoxBegin", "3", "a", "b", "c"},            // no end marker
        {},
    };
    testsupport::LogCapture log;
    // The fields are compared after each case, so a partial write is reported with the arguments
    // that caused it.
    for (const auto& args : cases) {
        EXPECT_FALSE(Receive(args)) << ::testing::PrintToString(args);
        EXPECT_EQ(panel->mAccountValidate, "before-account");
        EXPECT_EQ(panel->mValidate, "before");
    }
    // The panel has to be gone at once, not at the end of a frame, because the next line already
    // asks for it.
    engine::DestroyImmediate(panel->gameObject());
    EXPECT_FALSE(LoginUIPanel::get_Instance());
    // These arguments are well formed, which leaves the absent panel as the sole reason for the
    // refusal.
    EXPECT_FALSE(Receive({"VeskoBoxBegin", "3", "a-secret", "b-secret", "VeskoBoxEnd"}));  // no panel to fill
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace str_util_test
