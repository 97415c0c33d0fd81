// The readers of the native answers: what each accepts, yields and refuses.
#include <gtest/gtest.h>

#include "bridge/ResultText.h"
#include "bridge/native/NativeSide.h"

namespace result_text_test {

namespace {

using game::RegisterResult;
using Opt = std::optional<std::string>;

// A reading has three outcomes, and two fields tell them apart. formatError marks text the reader
// refuses; an empty expected without formatError marks text that was read without complaint but
// names no account result.
struct AccountCase {
    const char* label;
    Opt text;
    bool formatError;
    std::optional<RegisterResult> expected;
};

// The braces fill the fields in declaration order: code, message, aid, passport, passwd. Arguments
// left out stay absent, which differs from an empty string: a case with "passwd=" passes "" here
// and would fail with the default.
RegisterResult Record(int32_t code, std::string message, Opt aid = {}, Opt passport = {}, Opt passwd = {}) {
    return RegisterResult{code, std::move(message), std::move(aid), std::move(passport), std::move(passwd)};
}

TEST(ResultInfo, ReadsTheAccountResult) {
    // Order of the checks matters. An empty message ends the reading with no value before the code
    // is parsed, so "msgcode=x&message=" is no error while "msgcode=one&message=ok" is one. A
    // repeated key is refused even when both values agree, but msgCode and msgcode count as
    // different keys. 2147483648 is one above the largest int32_t, so it is refused rather than
    // wrapped.
    const AccountCase cases[] = {
        {"success", "msgcode=1&message=ok", false, Record(1, "ok")},
        {"camel-case code and an aid", "msgCode=0&message=fail&aid=7", false, Record(0, "fail", "7")},
        {"both code keys: msgcode wins", "msgCode=5&msgcode=1&message=m", false, Record(1, "m")},
        {"all fields, empty passwd stays empty", "aid=9&passport=p1&passwd=&msgcode=1&message=m", false,
         Record(1, "m", "9", "p1", "")},
        {"a value ends at its first =", "msgcode=1&message=a=b", false, Record(1, "a")},
        {"pieces without = are ignored", "junk&msgcode=1&&message=ok", false, Record(1, "ok")},
        {"blanks and sign around the code", "msgcode= +3 &message=x", false, Record(3, "x")},
        {"absent", std::nullopt, false, std::nullopt},
        {"empty", "", false, std::nullopt},
        {"no message", "msgcode=1", false, std::nullopt},
        {"no code", "message=ok", false, std::nullopt},
        {"empty code", "msgcode=&message=ok", false, std::nullopt},
        {"empty message", "msgcode=1&message=", false, std::nullopt},
        {"empty message before a bad code", "msgcode=x&message=", false, std::nullopt},
        {"repeated key", "msgcode=1&msgcode=1&message=ok", true, std::nullopt},
        {"code not decimal", "msgcode=one&message=ok", true, std::nullopt},
        {"code out of 32-bit range", "msgcode=2147483648&message=ok", true, std::nullopt},
        {"network failure reply", "msgcode=10001&message=网络连接超时", false, Record(10001, "网络连接超时")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto read = game::getResultInfo(c.text);
        EXPECT_EQ(!read.ok(), c.formatError) << read.error;
        // After a refusal the value carries no promise, so nothing past the error state is
        // compared.
        if (c.formatError) continue;
        // An assertion, not an expectation: the lines below dereference the optional, so a
        // mismatch has to end the test here.
        ASSERT_EQ(read.value.has_value(), c.expected.has_value());
        if (!c.expected) continue;
        EXPECT_EQ(read.value->msgCode, c.expected->msgCode);
        EXPECT_EQ(read.value->message, c.expected->message);
        EXPECT_EQ(read.value->aid, c.expected->aid);
        EXPECT_EQ(read.value->passport, c.expected->passport);
        EXPECT_EQ(read.value->passwd, c.expected->passwd);
        // Success is code 1 alone. The cases with 0, 3 and 10001 still yield a full record, so a
        // caller has to ask this besides checking that a value exists.
        EXPECT_EQ(read.value->IsSuccessful(), c.expected->msgCode == 1);
    }
}

TEST(ChannelArgs, ReadsRetUinSessionAndLoginString) {
    struct Case {
        const char* label;
        Opt text;
        bool formatError;
        game::ChannelArgs expected;
    };
    // The expected fields stand in the order ret, uin, sessionId, loginStr. Here a value runs to
    // the end of its piece, so "loginStr=k=v=w" gives "k=v=w", where the account reader would stop
    // at the second equals sign. Repeated keys are allowed and the last one counts. Unknown keys
    // such as msg leave the fields absent, and "uin=" makes uin present but empty. Empty text is
    // accepted; absent text is not.
    const Case cases[] = {
        {"login with = in its value",
         "ret=2&uin=u1&sessionId=s&loginStr=k=v=w",
         false,
         {{"2", "u1", "s", "k=v=w"}}},
        {"logout msg alone", "msg=", false, {}},
        {"later value wins", "ret=1&ret=0", false, {{"0", {}, {}, {}}}},
        {"empty pieces and unknown keys", "&x=1&uin=&", false, {{{}, "", {}, {}}}},
        {"empty text", "", false, {}},
        {"absent", std::nullopt, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto read = game::GetArgs(c.text);
        EXPECT_EQ(!read.ok(), c.formatError);
        if (!c.formatError) {
            EXPECT_EQ(read.value, c.expected);
        }
    }
}

TEST(NetworkInfo, OnlineUnlessNetIsZeroAndEveryKeyPresent) {
    // Holds the other keys of a full report, so that each case built on it varies net alone.
    const std::string base =
        "deviceName=d&freeMemory=100&gameVersion=1.0&sysVersion=9&useMemory=50&ramMemory=2048";
    struct Case {
        std::string text;
        bool formatError;
        bool online;
    };
    // Only the exact value "0" means offline; "wifi" and even an empty net count as online. A
    // second net is refused here, although GetArgs would take the later one. In the short report
    // net=0 is present, yet the result is an error and not offline.
    const Case cases[] = {
        {base + "&net=0", false, false},
        {base + "&net=1", false, true},
        {base + "&net=wifi", false, true},
        {base + "&net=", false, true},
        {"deviceName=d&freeMemory=1&gameVersion=1&net=0&sysVersion=9", true, false},  // no useMemory
        {base + "&net=1&net=0", true, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = game::ReadNetworkInfo(c.text);
        EXPECT_EQ(!read.ok(), c.formatError);
        if (!c.formatError) {
            EXPECT_EQ(read.value, c.online);
        }
    }
    // Absent text is checked apart from the table because the table's text is a plain string and
    // can't express it.
    EXPECT_FALSE(game::ReadNetworkInfo(std::nullopt).ok());
}

TEST(SinglePair, TakesTheTextBetweenTheFirstAndSecondEquals) {
    struct Case {
        Opt text;
        bool needsPair;
        bool formatError;
        std::string expected;
    };
    // needsPair decides only what text without an equals sign means: "order" is an error when it
    // is true and an empty value when it is false. Absent text is an error even with needsPair
    // false. In "order=A=1" the value stops at the second equals sign and gives "A".
    const Case cases[] = {
        {"order=A123", true, false, "A123"}, {"order=A=1", true, false, "A"}, {"order=", true, false, ""},
        {"ret=0", true, false, "0"},         {"order", true, true, ""},       {"order", false, false, ""},
        {std::nullopt, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        auto read = game::ReadSinglePair(c.text, c.needsPair);
        EXPECT_EQ(!read.ok(), c.formatError);
        if (!c.formatError) {
            EXPECT_EQ(read.value, c.expected);
        }
    }
}

TEST(EscapedPayloads, RoundTripThroughBuilderAndEveryReader) {
    using game::native::BuildKeyValuePayload;
    // The values hold the separators and the escape sign itself. "%26" is the telling one: it has
    // to come back as those three characters and not as "&", which works only if the builder
    // escapes the percent sign too.
    for (const std::string value : {"a&b", "x=y", "100%", "%26", "=&%", ""}) {
        SCOPED_TRACE(value);
        // The "!" keeps the message from being empty for the last value, since the account reader
        // yields no record for an empty message.
        auto account =
            game::getResultInfo(BuildKeyValuePayload({{"msgcode", "1"}, {"message", value + "!"}}));
        ASSERT_TRUE(account.ok() && account.value);
        EXPECT_EQ(account.value->message, value + "!");
        auto args = game::GetArgs(BuildKeyValuePayload({{"loginStr", value}, {"ret", "2"}}));
        // Fields are found by key and not by position: loginStr is written first in the payload
        // but lands at index 3, and ret at index 0.
        EXPECT_EQ(args.value[3], value);
        EXPECT_EQ(args.value[0], "2");
        EXPECT_EQ(game::ReadSinglePair(BuildKeyValuePayload({{"order", value}}), true).value, value);
    }
    // Only the three codes the builder writes are turned back; any other "%" stays.
    EXPECT_EQ(game::resulttext::Unescape("%"), "%");
    EXPECT_EQ(game::resulttext::Unescape("%41"), "%41");
    EXPECT_EQ(game::resulttext::Unescape("50%2"), "50%2");
    // The codes are matched by case, so the lower-case form stays as it is.
    EXPECT_EQ(game::resulttext::Unescape("%3d"), "%3d");
    // Unescaping is a single pass. "%25" turns into "%", and the "26" after it is not joined to
    // that sign for a second round, which would give "&".
    EXPECT_EQ(game::resulttext::Unescape("%2526"), "%26");
    // The reader applies the same rule to its values, so a stray percent sign is neither an error
    // nor lost.
    EXPECT_EQ(game::GetArgs(std::string("ret=%41&uin=%")).value, (game::ChannelArgs{{"%41", "%", {}, {}}}));
}

}  // namespace

}  // namespace result_text_test
