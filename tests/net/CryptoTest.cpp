#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "net/Aess.h"
#include "net/ArithmeticStore.h"
#include "net/Crypto.h"
#include "net/CryptoConstant.h"
#include "net/CryptoUtil.h"
#include "net/Des.h"
#include "net/Des3.h"
#include "support/LogCapture.h"

namespace crypto_test {

namespace {

using namespace game;
using Bytes = std::vector<uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The test's own keys; the known answers below were computed for them with `openssl enc`.
const CryptoKeys kKeys{"t3stK3y1", "iv-tests", "AES-test-key-016", "AES-test-iv-0016",
                       "Triple-DES-test-key-0001", "3iv-test"};

// openssl enc -des-cbc -K <t3stK3y1> -iv <iv-tests>, "8 bytes!": a full padding block follows.
const Bytes kDes8 = {0xe9, 0xfc, 0x35, 0xa0, 0x7c, 0x5a, 0x1e, 0xe1, 0x49, 0x5a, 0xdd, 0x10, 0x56, 0x36, 0x19, 0xfc};
// Same key, "The quick brown fox jumps" (25 bytes).
const Bytes kDesFox = {0x89, 0x00, 0x80, 0xef, 0xe4, 0x77, 0x9b, 0x87, 0x6d, 0x0d, 0x47, 0x7f, 0x08, 0x2e, 0x1d, 0xf3,
                       0x4c, 0xb1, 0x10, 0x3f, 0x1d, 0xfc, 0xa8, 0x4a, 0x7c, 0x9f, 0xb2, 0x8c, 0xa8, 0xf0, 0x87, 0x83};
// openssl enc -des-ede3-cbc, "zeros" followed by five zero bytes.
const Bytes kDes3Zeros = {0x5f, 0x1a, 0xcb, 0xe0, 0x9f, 0x49, 0x52, 0xfe,
                          0x80, 0xe0, 0x11, 0x00, 0x26, 0xd1, 0x65, 0x5d};
// openssl enc -des-ede3-cbc, "8 bytes!".
const Bytes kDes3Eight = {0x50, 0xf4, 0x0d, 0xe6, 0x99, 0xa8, 0x8d, 0x00,
                          0x3e, 0x66, 0x0e, 0x72, 0xab, 0x64, 0x51, 0xe7};
// openssl enc -aes-128-cbc, "ten bytes!".
const Bytes kAesTen = {0xc8, 0xfd, 0xdc, 0xc6, 0x08, 0x62, 0x85, 0x00,
                       0x25, 0x8b, 0xeb, 0x2c, 0xa2, 0x0a, 0x19, 0x83};
// openssl enc -aes-128-cbc, empty input: one block of padding.
const Bytes kAesEmpty = {0x44, 0x45, 0x9e, 0xbe, 0xe8, 0xb7, 0xe7, 0x24,
                         0xb5, 0xee, 0x5f, 0x4f, 0x41, 0x04, 0xa2, 0x35};

Bytes BE(size_t n) {
    const auto b = CryptoUtil::int2bytes(int32_t(n));
    return Bytes(b.begin(), b.end());
}

Bytes ZerosPlain() { return Cat({B("zeros"), Bytes(5, 0)}); }

class CryptoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        CryptoConstant::Configure(kKeys);
    }
    void TearDown() override {
        CryptoConstant::Reset();
        engine::Debug::SetEcho(true);
    }
    // No line may carry a key, configured or per message.
    void ExpectNoKeyIn(const testsupport::LogCapture& log, const std::vector<std::string>& keys) {
        for (const auto& line : log.Lines())
            for (const auto& key : keys) EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
};

TEST_F(CryptoTest, KnownAnswersOfTheThreeCiphers) {
    struct Case {
        const char* name;
        int type;
        Bytes plain;
        Bytes cipher;
    };
    const Case cases[] = {
        {"DES, 8 bytes", ArithmeticStore::DES, B("8 bytes!"), kDes8},
        {"DES, 25 bytes", ArithmeticStore::DES, B("The quick brown fox jumps"), kDesFox},
        {"triple-DES, trailing zeros", ArithmeticStore::DES3, ZerosPlain(), kDes3Zeros},
        {"triple-DES, 8 bytes", ArithmeticStore::DES3, B("8 bytes!"), kDes3Eight},
        {"AES, 10 bytes", ArithmeticStore::AES, B("ten bytes!"), kAesTen},
        {"AES, empty", ArithmeticStore::AES, Bytes{}, kAesEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Crypto::Encrypt(c.type, c.plain), c.cipher);
        EXPECT_EQ(Crypto::Decrypt(c.type, c.cipher), c.plain);
    }
    // The explicit-key forms are the same ciphers.
    EXPECT_EQ(Des::Encrypt(B("8 bytes!"), B(kKeys.DES_KEY_LEN8), B(kKeys.DES_IV_LEN8)), kDes8);
    EXPECT_EQ(Aess::Decrypt(kAesTen, B(kKeys.AES_KEY_LEN16), B(kKeys.AES_IV_LEN16)), B("ten bytes!"));
    EXPECT_EQ(Des3::Des3DecodeCBC(B(kKeys.DES3_KEY_LEN24), B(kKeys.DES3_IV_LEN8), kDes3Zeros), ZerosPlain());
    EXPECT_EQ(Crypto::Encrypt(2, B("x")), std::nullopt);
    EXPECT_EQ(Crypto::Decrypt(0, kDes8), std::nullopt);
}

// Frames of the configured ciphers: a big-endian ciphertext length, then the ciphertext.
TEST_F(CryptoTest, FramesOfConfiguredCiphers) {
    const Bytes lengthLE = {0x08, 0x00, 0x00, 0x00};  // a plain frame may use either order
    const Bytes plainBE = Cat({{0, 0, 0, 8}, B("8 bytes!")});
    const Bytes plainZeros = Cat({{0, 0, 0, 10}, ZerosPlain()});
    const Bytes plainTen = Cat({{0, 0, 0, 10}, B("ten bytes!"), B("trailing bytes beyond the length")});
    EXPECT_EQ(Crypto::EncryptMessage(0, Cat({lengthLE, B("8 bytes!")})), Cat({lengthLE, B("8 bytes!")}));
    EXPECT_EQ(Crypto::EncryptMessage(-1, Bytes{1, 2}), (Bytes{1, 2}));
    EXPECT_EQ(Crypto::EncryptMessage(1, plainBE), Cat({{0, 0, 0, 16}, kDes8}));
    EXPECT_EQ(Crypto::EncryptMessage(3, plainZeros), Cat({{0, 0, 0, 16}, kDes3Zeros}));
    EXPECT_EQ(Crypto::EncryptMessage(4, plainTen), Cat({{0, 0, 0, 16}, kAesTen}));

    EXPECT_EQ(Crypto::DecryptCutLenMessage(0, lengthLE), lengthLE);
    EXPECT_EQ(Crypto::DecryptCutLenMessage(1, kDes8), B("8 bytes!"));
    EXPECT_EQ(Crypto::DecryptCutLenMessage(3, kDes3Zeros), ZerosPlain());
    EXPECT_EQ(Crypto::DecryptCutLenMessage(4, kAesTen), B("ten bytes!"));
    EXPECT_EQ(Crypto::DecryptMessage(1, Cat({{0, 0, 0, 16}, kDes8})), plainBE);
    EXPECT_EQ(Crypto::DecryptMessage(3, Cat({{0, 0, 0, 16}, kDes3Zeros, {0xAA}})), plainZeros);
}

// Type-99 payloads written out by hand: algorithm byte, key, ciphertext (computed with
// `openssl enc`, the key as IV, for triple-DES the key's first 8 bytes).
TEST_F(CryptoTest, RandomTypePayloadsFromThePeer) {
    const Bytes des = Cat({{1}, B("Ab3dE6g8"),
                           {0x7e, 0x45, 0x0d, 0x67, 0xd8, 0x4b, 0xe9, 0xa4, 0xe7, 0xca, 0x2d, 0xcc, 0xf6, 0x53,
                            0xd0, 0x9a}});
    const Bytes des3 = Cat({{3}, B("Q1w2E3r4T5y6U7i8O9p0AaSs"),
                            {0xb6, 0x95, 0x26, 0xbe, 0x59, 0x9f, 0xb3, 0xc4, 0xb2, 0x0a, 0x9a, 0xbc, 0x23, 0x8f,
                             0x68, 0x91}});
    const Bytes aes = Cat({{4}, B("Zx9Cv8Bn7Mm6Ll5K"),
                           {0xd4, 0xcc, 0x36, 0x5a, 0x34, 0xb9, 0x30, 0x04, 0xef, 0xd5, 0x8e, 0xd3, 0x06, 0xc0,
                            0x34, 0x90}});
    for (const Bytes* payload : {&des, &des3, &aes}) {
        EXPECT_EQ(Crypto::DecryptCutLenMessage(99, *payload), B("random key"));
        const Bytes frame = Cat({BE(payload->size()), *payload});
        EXPECT_EQ(Crypto::DecryptMessage(99, frame), Cat({{0, 0, 0, 10}, B("random key")}));
    }
}

// The receive path deciphers each payload where it lies: the plain bytes come back as a part of
// the payload's own buffer, for every type.
TEST_F(CryptoTest, PayloadsDecipherWithinTheirOwnBytes) {
    struct Case {
        int type;
        Bytes payload;
        Bytes plain;
    };
    const Case cases[] = {
        {0, B("as it came"), B("as it came")},
        {1, kDesFox, B("The quick brown fox jumps")},
        {3, kDes3Eight, B("8 bytes!")},
        {4, kAesTen, B("ten bytes!")},
        {4, kAesEmpty, Bytes{}},
        {99, Cat({{4}, B("Zx9Cv8Bn7Mm6Ll5K"),
                  {0xd4, 0xcc, 0x36, 0x5a, 0x34, 0xb9, 0x30, 0x04, 0xef, 0xd5, 0x8e, 0xd3, 0x06, 0xc0, 0x34, 0x90}}),
         B("random key")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Bytes bytes = c.payload;
        const auto plain = Crypto::DecryptCutLenMessageInPlace(c.type, bytes);
        ASSERT_TRUE(plain);
        EXPECT_EQ(Bytes(plain->begin(), plain->end()), c.plain);
        EXPECT_GE(plain->data(), bytes.data());
        EXPECT_LE(plain->data() + plain->size(), bytes.data() + bytes.size());
    }
}

// Many draws: every algorithm appears, each frame has the layout the servers read, and the
// ciphertext opens under the key sent in front of it.
TEST_F(CryptoTest, RandomTypeRoundTrips) {
    testsupport::LogCapture log;
    std::set<int> seen;
    bool sawAesTen = false;
    for (int draw = 0; draw < 300; ++draw) {
        const Bytes payload = draw % 3 == 0 ? B("ten bytes!") : Bytes(size_t(draw % 40), uint8_t(draw));
        const auto frame = Crypto::EncryptMessage(99, Cat({BE(payload.size()), payload}));
        ASSERT_TRUE(frame);
        ASSERT_GE(frame->size(), 5u);
        const int algorithm = (*frame)[4];
        seen.insert(algorithm);
        const size_t keyLen = algorithm == 1 ? 8 : algorithm == 3 ? 24 : 16;
        ASSERT_TRUE(algorithm == 1 || algorithm == 3 || algorithm == 4) << algorithm;
        ASSERT_EQ(CryptoUtil::bytes2int(*frame), int32_t(frame->size() - 4));
        const std::span<const uint8_t> key(frame->data() + 5, keyLen);
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](uint8_t c) { return std::isalnum(c); }));
        const std::span<const uint8_t> cipher(frame->data() + 5 + keyLen, frame->size() - 5 - keyLen);
        const auto opened = algorithm == 1   ? Des::Decrypt(cipher, key, key)
                            : algorithm == 3 ? Des3::Des3DecodeCBC(key, key.first(8), cipher)
                                             : Aess::Decrypt(cipher, key, key);
        EXPECT_EQ(opened, payload);
        EXPECT_EQ(Crypto::DecryptCutLenMessage(99, std::span(*frame).subspan(4)), payload);
        EXPECT_EQ(Crypto::DecryptMessage(99, *frame), Cat({BE(payload.size()), payload}));
        if (algorithm == 4 && payload.size() == 10) {
            sawAesTen = true;
            EXPECT_EQ(frame->size(), 4u + 1 + 16 + 16);
            EXPECT_EQ(CryptoUtil::bytes2int(*frame), 33);
        }
        ExpectNoKeyIn(log, {std::string(key.begin(), key.end())});
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4}));
    EXPECT_TRUE(sawAesTen);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CryptoTest, FramesThatCannotBeEncrypted) {
    testsupport::LogCapture log;
    const Bytes frame = Cat({{0, 0, 0, 3}, B("abc")});
    EXPECT_EQ(Crypto::EncryptMessage(2, frame), std::nullopt);  // not an encryption type
    EXPECT_EQ(Crypto::EncryptMessage(5, frame), std::nullopt);
    EXPECT_EQ(Crypto::EncryptMessage(1, Bytes{0, 0, 0}), std::nullopt);
    EXPECT_EQ(Crypto::EncryptMessage(99, Bytes{}), std::nullopt);
    EXPECT_EQ(Crypto::EncryptMessage(4, Cat({{0, 0, 0, 9}, B("abc")})), std::nullopt);  // length beyond data
    EXPECT_EQ(Crypto::EncryptMessage(4, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1}), std::nullopt);  // negative
    EXPECT_EQ(log.Errors().size(), 6u);
}

// A payload its cipher rejects is dropped (nullopt) and logged with its length; the connection
// stays. One too short to hold its type-99 key is a read error.
TEST_F(CryptoTest, ReceivedPayloadsThatDoNotDecipher) {
    testsupport::LogCapture log;
    Bytes damaged = kDes8;
    damaged.back() ^= 0x01;  // the padding no longer checks out
    struct Case {
        const char* name;
        int type;
        Bytes payload;
    };
    const Case dropped[] = {
        {"damaged padding", 1, damaged},
        {"not whole blocks", 4, Bytes(kAesTen.begin(), kAesTen.begin() + 15)},
        {"unknown type", 2, kDes8},
        {"type 99, algorithm 2", 99, Cat({{2}, B("Ab3dE6g8"), kDes8})},
        {"type 99, key only", 99, Cat({{1}, B("Ab3dE6g8")})},
        {"type 99, wrong key", 99, Cat({{4}, B("Zx9Cv8Bn7Mm6Ll5X"), kAesTen})},
    };
    for (const auto& c : dropped) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(Crypto::DecryptCutLenMessage(c.type, c.payload), std::nullopt);
        EXPECT_TRUE(log.Contains("dropped a received message of " + std::to_string(c.payload.size()) + " bytes"));
    }
    // A thread keeps its cipher contexts between runs: one that failed must not taint the next.
    EXPECT_EQ(Crypto::Decrypt(1, kDes8), B("8 bytes!"));
    EXPECT_EQ(Crypto::Decrypt(4, kAesTen), B("ten bytes!"));
    EXPECT_EQ(Crypto::DecryptCutLenMessage(1, Bytes{}), std::nullopt);
    EXPECT_EQ(Crypto::DecryptCutLenMessage(0, Bytes{}), std::nullopt);
    EXPECT_THROW(Crypto::DecryptCutLenMessage(99, Bytes{1}), CryptoFrameError);
    EXPECT_THROW(Crypto::DecryptCutLenMessage(99, Cat({{3}, B("only-twenty-three-bytes")})), CryptoFrameError);
    EXPECT_THROW(Crypto::DecryptMessage(1, Cat({{0, 0, 0, 17}, kDes8})), CryptoFrameError);
    EXPECT_THROW(Crypto::DecryptMessage(99, Bytes{0, 0, 0}), CryptoFrameError);
    EXPECT_THROW(Crypto::DecryptMessage(99, Cat({{0, 0, 0, 5}, {4}, B("Zx9C")})), CryptoFrameError);
    ExpectNoKeyIn(log, {kKeys.DES_KEY_LEN8, kKeys.AES_KEY_LEN16, kKeys.DES3_KEY_LEN24, kKeys.DES_IV_LEN8,
                        kKeys.AES_IV_LEN16, kKeys.DES3_IV_LEN8, "Ab3dE6g8", "Zx9Cv8Bn7Mm6Ll5X"});
}

// Without configured keys the configured types fail cleanly instead of using some default.
TEST_F(CryptoTest, UnconfiguredKeysFail) {
    testsupport::LogCapture log;
    CryptoConstant::Reset();
    EXPECT_EQ(Crypto::EncryptMessage(1, Cat({{0, 0, 0, 1}, B("a")})), std::nullopt);
    EXPECT_EQ(Crypto::DecryptCutLenMessage(4, kAesTen), std::nullopt);
    EXPECT_TRUE(log.Contains("A Cryptographic error occurred"));
    // Type 99 needs no configured key.
    EXPECT_TRUE(Crypto::EncryptMessage(99, Cat({{0, 0, 0, 1}, B("a")})));
}

TEST(CryptoUtil, IntegersAreBigEndian) {
    EXPECT_EQ(CryptoUtil::int2bytes(0x01020304), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(CryptoUtil::int2bytes(-2), (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(CryptoUtil::bytes2int(Bytes{0x80, 0, 0, 1, 9}), int32_t(0x80000001u));
    EXPECT_THROW(CryptoUtil::bytes2int(Bytes{1, 2, 3}), std::out_of_range);
}

TEST(CryptoUtil, RandomKeysUseAllLettersAndDigits) {
    EXPECT_TRUE(CryptoUtil::getRandomKey(0).empty());
    EXPECT_TRUE(CryptoUtil::getRandomKey(-5).empty());
    std::set<uint8_t> seen;
    for (int i = 0; i < 200; ++i) {
        const Bytes key = CryptoUtil::getRandomKey(24);
        ASSERT_EQ(key.size(), 24u);
        for (uint8_t c : key) {
            ASSERT_TRUE(std::isalnum(c)) << int(c);
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), 62u);  // 4800 draws miss a character with odds below 1e-30
    std::set<int> algorithms;
    for (int i = 0; i < 200; ++i) algorithms.insert(ArithmeticStore::RandomArithmetic());
    EXPECT_EQ(algorithms, (std::set<int>{1, 3, 4}));
}

// Random bytes come from a per-thread reserve refilled from the generator: draws of any size,
// across a refill or larger than the reserve, are fresh bytes (never the wiped, zeroed ones).
TEST(CryptoUtil, SecureRandomDrawsAreFreshAcrossRefills) {
    for (size_t size : {size_t(1), size_t(300), size_t(511), size_t(512), size_t(513), size_t(4096)}) {
        SCOPED_TRACE(size);
        Bytes first(size), second(size);
        CryptoUtil::SecureRandom(first);
        CryptoUtil::SecureRandom(second);
        if (size >= 16) {
            EXPECT_NE(first, second);
            for (const Bytes* b : {&first, &second})
                EXPECT_EQ(std::search_n(b->begin(), b->end(), 16, uint8_t(0)), b->end());
        }
    }
}

}  // namespace
}  // namespace crypto_test
