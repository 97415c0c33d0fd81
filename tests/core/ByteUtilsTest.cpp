// gzip members through ByteUtils, checked against zlib's own gzip reader, and hostile input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/ByteArrayUtil.h"
#include "core/ByteUtils.h"

namespace byte_utils_test {

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Reads a gzip file with zlib's gz* reader: its data, or nullopt when it reports an error.
std::optional<Bytes> ReadWithZlib(const Bytes& gz) {
    // The process id in the name keeps test processes that run at the same time off each other's
    // file. Calls within one process share the path, which works because each call removes the
    // file before it returns.
    auto path = std::filesystem::temp_directory_path() / ("byteutils_" + std::to_string(::getpid()) + ".gz");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before gzopen reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(gz.data()), std::streamsize(gz.size()));
    gzFile f = gzopen(path.c_str(), "rb");
    Bytes out;
    char buffer[1024];
    int n = 0;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + n);
    // A file that stops in mid-stream can end the loop without a negative count, so the reader's
    // error state is asked for as well. This has to come before gzclose, which frees the handle.
    int err = Z_OK;
    gzerror(f, &err);
    gzclose(f);
    std::filesystem::remove(path);
    if (n < 0 || err != Z_OK) return std::nullopt;
    return out;
}

}  // namespace

TEST(ByteUtils, RoundTrips) {
    Bytes big;
    // The largest product, 299999 * 7919, still fits in 32 unsigned bits. For i = 3 it is 23757,
    // shifted to 2969, and the low byte 153 is stored.
    for (uint32_t i = 0; i < 300000; ++i) big.push_back(static_cast<uint8_t>((i * 7919u) >> 3));
    for (const Bytes& data : {Text("hello"), big, Bytes{0, 255, 0, 255}}) {
        Bytes gz = ByteUtils::compress(data);
        // 18 bytes is the least a member can frame its data with: a 10-byte header and an 8-byte
        // trailer.
        ASSERT_GE(gz.size(), 18u);
        EXPECT_EQ(gz[0], 0x1F);
        EXPECT_EQ(gz[1], 0x8B);
        EXPECT_EQ(gz[2], 8);  // deflate
        EXPECT_EQ(ByteUtils::decompress(gz), data);
        EXPECT_EQ(ReadWithZlib(gz), data);
    }
    EXPECT_EQ(ByteUtils::decompressString(ByteUtils::compressString("日志 log")), "日志 log");
}

TEST(ByteUtils, EmptyInputIsACompleteMember) {
    Bytes gz = ByteUtils::compress({});
    // Header (10), an empty final deflate block, CRC-32 0 and length 0.
    ASSERT_EQ(gz.size(), 20u);
    EXPECT_EQ((Bytes(gz.end() - 8, gz.end())), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    auto read = ReadWithZlib(gz);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
    EXPECT_TRUE(ByteUtils::decompress(gz).empty());
}

TEST(ByteUtils, MembersFollowOneAnother) {
    Bytes gz = ByteUtils::compress(Text("ab"));
    Bytes second = ByteUtils::compress(Text("cd"));
    gz.insert(gz.end(), second.begin(), second.end());
    EXPECT_EQ(ByteUtils::decompress(gz), Text("abcd"));
}

TEST(ByteUtils, BadInputFailsWithAClearReason) {
    Bytes good = ByteUtils::compress(Text("some text to cut short"));
    Bytes corrupt = good;
    // The trailer is the CRC-32 and then the length, four bytes each, so size - 6 is the third CRC
    // byte.
    corrupt.at(corrupt.size() - 6) ^= 0xFF;  // the CRC-32
    Bytes trailing = good;
    trailing.push_back('x');
    struct Case {
        const char* name;
        Bytes data;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a gzip stream"},
        {"plain text", Text("not gzip at all"), "not a gzip stream"},
        {"header only", Bytes(good.begin(), good.begin() + 10), "truncated"},
        {"cut before the trailer", Bytes(good.begin(), good.end() - 4), "truncated"},
        {"wrong check", corrupt, "corrupt data"},
        {"bytes after the member", trailing, "not gzip"},
    };
    // Both entry points are held to one wording: the text TryDecompress leaves in error must equal
    // what decompress throws.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ByteUtils::TryDecompress(c.data, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        try {
            ByteUtils::decompress(c.data);
            ADD_FAILURE() << "no failure";
        } catch (const GzipError& e) {
            EXPECT_EQ(e.what(), error);
        }
    }
}

TEST(ByteUtils, Utf8Decoding) {
    // The last three bytes encode one character, so it starts at offset 2 of 5.
    Bytes data = Text("ab\xE6\xB5\x8B");
    EXPECT_EQ(ByteUtils::byteConverString(data), "ab\xE6\xB5\x8B");
    EXPECT_EQ(ByteUtils::byteConverString(data, 2, 3), "\xE6\xB5\x8B");
    EXPECT_EQ(ByteUtils::byteConverString(data, 1, 99), "b\xE6\xB5\x8B");  // clamped
    EXPECT_EQ(ByteUtils::byteConverString(data, 9, 1), "");
    EXPECT_EQ(ByteUtils::byteConverString(data, 0, 3), "ab\xEF\xBF\xBD");  // a cut character
    // 0xC0 cannot start a character and 0x80 cannot stand alone, so each becomes its own
    // replacement character. The literal is split before "a" because a hex escape would otherwise
    // swallow that letter as a digit.
    EXPECT_EQ(ByteUtils::byteConverString(Bytes{0xC0, 0x80, 'a'}),
              "\xEF\xBF\xBD\xEF\xBF\xBD"
              "a");
}

TEST(ByteArrayUtil, ReversesBytes) {
    EXPECT_EQ(ByteArrayUtil::ReverseOrder(Bytes{1, 2, 3}), (Bytes{3, 2, 1}));
    EXPECT_TRUE(ByteArrayUtil::ReverseOrder({}).empty());
    EXPECT_EQ(ByteArrayUtil::LittleEndianToBigEndian(0x11223344u), 0x44332211u);
}

}  // namespace byte_utils_test
