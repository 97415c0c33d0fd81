// The SDKs' byte codings: AES-128-ECB with PKCS#7 under a text key, upper-case hex, Base64 with
// and without padding, MD5 and GB18030 hex texts.
#include <gtest/gtest.h>

#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/Encryption.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace codings_test {

namespace {

using sdk::Bytes;
using sdk::CMVeskoUtil;
using sdk::NSDataEncryption;

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(SdkCodings, AesSizesAndKeysFollowTheCipherParameters) {
    // FIPS-197's example block under its key (bytes 00..0f as the key text); PKCS#7 adds a
    // second block of sixteen 0x10 bytes.
    const std::string key("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    auto cipher = NSDataEncryption::veskoAES256EncryptWithKey(plain, key);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(NSDataEncryption::stringWithHexBytes2(*cipher).substr(0, 32), "69C4E0D86A7B0430D8CDB78070B4C55A");

    struct Case {
        size_t length;
        size_t encrypted;
    };
    for (const Case c : {Case{0, 16}, Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{33, 48}}) {
        const Bytes data(c.length, 0x41);
        auto e = NSDataEncryption::veskoAES256EncryptWithKey(data, "k");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->size(), c.encrypted) << c.length;
        auto d = NSDataEncryption::veskoAES256DecryptWithKey(*e, "k");
        ASSERT_TRUE(d) << c.length;
        EXPECT_EQ(*d, data) << "round trip of " << c.length;
    }
    // A 13-character key is its bytes and three zeros; keys that differ after the 16th byte,
    // and a key over 32 bytes, use their first 16.
    const Bytes text = Of("user record");
    EXPECT_EQ(NSDataEncryption::veskoAES256EncryptWithKey(text, "abcdefghijklm"),
              NSDataEncryption::veskoAES256EncryptWithKey(text, std::string("abcdefghijklm\0\0\0", 16)));
    EXPECT_EQ(NSDataEncryption::veskoAES256EncryptWithKey(text, "0123456789abcdefXYZ"),
              NSDataEncryption::veskoAES256EncryptWithKey(text, "0123456789abcdefQ"));
    EXPECT_EQ(NSDataEncryption::veskoAES256EncryptWithKey(text, std::string(40, 'z')),
              NSDataEncryption::veskoAES256EncryptWithKey(text, std::string(16, 'z')));
    EXPECT_NE(NSDataEncryption::veskoAES256EncryptWithKey(text, "abcdefghijklm"),
              NSDataEncryption::veskoAES256EncryptWithKey(text, "abcdefghijklN"));
}

TEST(SdkCodings, BadCipherTextGivesNoneAndIsLoggedOncePerRecordKind) {
    engine::testing::World world;
    testsupport::LogCapture log;
    EXPECT_FALSE(NSDataEncryption::veskoAES256DecryptWithKey(Bytes(17, 1), "k")) << "17 bytes";
    EXPECT_FALSE(NSDataEncryption::veskoAES256DecryptWithKey(Bytes(), "k"));
    const std::string good = *CMVeskoUtil::stringEncodeToAES(std::string("13800138000"), "right key");
    EXPECT_EQ(CMVeskoUtil::stringDecodeFromAES(good, "right key", "test record"), "13800138000");
    struct Case {
        const char* name;
        std::string hex;
        const char* key;
    };
    const Case cases[] = {
        {"odd", good.substr(1), "right key"},
        {"not hex", "ZZ" + good.substr(2), "right key"},
        {"wrong key", good, "wrong key"},
        {"truncated", good.substr(0, good.size() - 2), "right key"},
        {"empty", "", "right key"},
    };
    for (const Case& c : cases) EXPECT_FALSE(CMVeskoUtil::stringDecodeFromAES(c.hex, c.key, "test record")) << c.name;
    EXPECT_EQ(log.Count("a test record field does not decrypt"), 1u) << "once per record kind";
    EXPECT_FALSE(log.Contains("13800138000")) << "no field is logged";
    EXPECT_FALSE(log.Contains("right key")) << "no key is logged";
    EXPECT_FALSE(CMVeskoUtil::stringEncodeToAES(std::nullopt, "k")) << "a none text stays none";
}

TEST(SdkCodings, HexBase64AndDigestsAsTheServersRead) {
    struct Hex {
        Bytes bytes;
        const char* text;
    };
    for (const Hex& h : {Hex{{}, ""}, Hex{{0x0a}, "0A"}, Hex{{0x00, 0xff, 0x10}, "00FF10"}})
        EXPECT_EQ(NSDataEncryption::stringWithHexBytes1(h.bytes), h.text);
    EXPECT_EQ(CMVeskoUtil::enCode("\n"), "0A") << "two digits, never \"A\"";
    EXPECT_EQ(CMVeskoUtil::enCode("ab"), "6162");
    EXPECT_EQ(CMVeskoUtil::hexStringToNSData("0aFf"), (Bytes{0x0a, 0xff}));
    EXPECT_EQ(CMVeskoUtil::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CMVeskoUtil::md5(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72") << "up to the zero byte";
    // GB18030 of "中文" is D6 D0 CE C4; UTF-8 would be six bytes.
    EXPECT_EQ(CMVeskoUtil::encode("\xe4\xb8\xad\xe6\x96\x87"), "D6D0CEC4");
    EXPECT_EQ(CMVeskoUtil::encode(""), "");
    EXPECT_EQ(CMVeskoUtil::encode("\xff\xfe"), "") << "text that cannot be encoded";
    struct Base64 {
        std::string text;
        const char* unpadded;
        const char* padded;
    };
    for (const Base64& b : {Base64{"", "", ""}, Base64{"M", "TQ", "TQ=="}, Base64{"Ma", "TWE", "TWE="},
                            Base64{"Man", "TWFu", "TWFu"}}) {
        EXPECT_EQ(NSDataEncryption::newStringInBase64FromData(Of(b.text)), b.unpadded) << b.text;
        EXPECT_EQ(NSDataEncryption::base64encode(b.text), b.padded) << b.text;
    }
}

}  // namespace

}  // namespace codings_test
