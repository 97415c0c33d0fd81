/*
 * Checks QuickLZ decoding from three sides: fixture blocks compared with their .in inputs, blocks
 * typed in byte by byte, and damaged blocks that have to be refused. Two error styles are
 * exercised side by side: decompress() returns the bytes or throws QuickLZError, while
 * tryDecompress() and decompressInto() report a Status. The flag byte steers the hand-made data:
 * bit 0 means compressed, bit 1 picks the 9-byte header over the 3-byte one, and bits 2-3 hold the
 * level. The tests share nothing but the fixture directory, which they just read, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>
#include <memory>

#include "net/QuickLZ.h"

namespace quick_lz_test {

using game::QuickLZ;
using Bytes = std::vector<uint8_t>;
using Status = QuickLZ::Status;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(CLIENT_TESTS_DIR) / "net/fixtures/quicklz";

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A file that
    // cannot be opened marks the test as failed and comes back as an empty vector.
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

Status Decode(const Bytes& block, Bytes* out = nullptr, uint32_t limit = QuickLZ::kMaxDecompressed) {
    // Takes the output when the caller passes no vector and wants just the Status.
    Bytes local;
    return QuickLZ::tryDecompress(block, out ? *out : local, limit);
}

}  // namespace

// Every block the published compressor made decodes to its input, at both levels.
TEST(QuickLZ, PublishedBlocksDecodeToTheirInputs) {
    // Counts the inputs found, since a loop over an empty directory would otherwise pass without
    // checking anything.
    size_t cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
        if (entry.path().extension() != ".in") continue;
        const Bytes input = ReadFile(entry.path());
        for (const char* level : {".l1.qlz", ".l3.qlz"}) {
            auto blockPath = entry.path();
            // Swaps the whole ".in" ending, so text-20.in leads to text-20.l1.qlz and
            // text-20.l3.qlz. Blocks without an .in file, such as the bad-* ones, are not visited
            // here.
            blockPath.replace_extension(level);
            const Bytes block = ReadFile(blockPath);
            SCOPED_TRACE(blockPath.filename().string());
            EXPECT_EQ(QuickLZ::sizeDecompressed(block), input.size());
            EXPECT_EQ(QuickLZ::sizeCompressed(block), block.size());
            EXPECT_EQ(QuickLZ::decompress(block), input);
            // Exactly the block's bytes: nothing after the body is read.
            Bytes exact(input.size());
            EXPECT_EQ(QuickLZ::decompressInto(block, exact), Status::Ok);
            EXPECT_EQ(exact, input);
        }
        ++cases;
    }
    EXPECT_GT(cases, 0u) << "no vectors found in " << kFixtures;
}

// Blocks written out by hand from the format's description.
TEST(QuickLZ, HandWrittenBlocks) {
    const Bytes hello = Text("hello hello hello hello world");
    struct Case {
        const char* name;
        Bytes block;
        Bytes expected;
    };
    // In the first row 0x45 is compressed, short header, level 1; 0x15 is 21 bytes in all and 0x1D
    // is 29 bytes out. The control word is little-endian, so its 0x80 low byte sets bit 7: seven
    // literals, then a match. Its top bit is the sentinel. The low nibble of token 3F AA is 15,
    // which stands for length 17, and 7 + 17 + 5 literals = 29. In the second row, BE 01 holds
    // length 18 and distance 6 directly: 6 + 18 + 5 = 29.
    const Case cases[] = {
        {"level 1, match through the hash table",
         {0x45, 0x15, 0x1D, 0x80, 0x00, 0x00, 0x80, 'h', 'e', 'l', 'l', 'o', ' ', 'h', 0x3F, 0xAA,
          'w', 'o', 'r', 'l', 'd'},
         hello},
        {"level 3, form C",
         {0x4D, 0x14, 0x1D, 0x40, 0x00, 0x00, 0x80, 'h', 'e', 'l', 'l', 'o', ' ', 0xBE, 0x01, 'w', 'o',
          'r', 'l', 'd'},
         hello},
        {"level 1, run copied from distance 3",
         {0x45, 0x11, 0x14, 0x10, 0x00, 0x00, 0x80, 'a', 'a', 'a', 'a', 0x7A, 0x77, 'a', 'a', 'a', 'a'},
         Bytes(20, 'a')},
        {"level 3, run copied from distance 3",
         {0x4D, 0x10, 0x14, 0x08, 0x00, 0x00, 0x80, 'a', 'a', 'a', 0xEA, 0x00, 'a', 'a', 'a', 'a'},
         Bytes(20, 'a')},
        {"one byte with padding, level 1",
         {0x45, 0x0C, 0x01, 0x00, 0x00, 0x00, 0x80, 'a', 0x00, 0x00, 0x00, 0x00},
         Text("a")},
        {"one byte with padding, level 3",
         {0x4D, 0x0C, 0x01, 0x00, 0x00, 0x00, 0x80, 'a', 0x00, 0x00, 0x00, 0x00},
         Text("a")},
        {"stored, 3-byte header", {0x44, 0x07, 0x04, 'a', 'b', 'c', 'd'}, Text("abcd")},
        {"stored, 3-byte header, level 3", {0x4C, 0x05, 0x02, 'x', 'y'}, Text("xy")},
        {"stored, flag bit 6 ignored", {0x04, 0x05, 0x02, 'x', 'y'}, Text("xy")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two run rows copy 12 and 13 bytes from distance 3, so the source overlaps bytes the
        // same match has just written. A decoder that copied the whole length as one block would
        // read output not yet filled in.
        EXPECT_EQ(QuickLZ::decompress(c.block), c.expected);
    }
}

// The 9-byte header's sizes are little-endian: 300 bytes are "2C 01 00 00".
TEST(QuickLZ, StoredBlockWithLongHeader) {
    for (uint8_t flags : {0x46, 0x4E}) {
        // Bytes 1-4 hold the whole block's size, 0x135 = 309 = 9 + 300, and bytes 5-8 the output
        // size. The two flag values differ in the level bits alone; both mark a stored body.
        Bytes block = {flags, 0x35, 0x01, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00};
        Bytes body(300);
        // The product wraps at 256 (i = 37 gives 259, stored as 3) and runs through 256 different
        // values before repeating, so a body copied from a wrong offset would not compare equal.
        for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i * 7);
        block.insert(block.end(), body.begin(), body.end());
        EXPECT_EQ(QuickLZ::headerLen(block), 9u);
        EXPECT_EQ(QuickLZ::sizeCompressed(block), 309u);
        EXPECT_EQ(QuickLZ::sizeDecompressed(block), 300u);
        EXPECT_EQ(QuickLZ::decompress(block), body);
        block.push_back(0xEE);  // bytes after the block are not part of it
        EXPECT_EQ(QuickLZ::decompress(block), body);
    }
}

TEST(QuickLZ, HeaderReadersNeedTheirBytes) {
    EXPECT_EQ(QuickLZ::headerLen({}), std::nullopt);
    EXPECT_EQ(QuickLZ::headerLen(Bytes{0x44}), 3u);
    EXPECT_EQ(QuickLZ::headerLen(Bytes{0x46}), 9u);
    EXPECT_EQ(QuickLZ::sizeDecompressed(Bytes{0x44, 0x05}), std::nullopt);
    // Bytes 1-4 with the compressed size are present, yet the answer is nullopt: the size readers
    // want the complete header, here 9 bytes, while headerLen() needs just the flag byte.
    EXPECT_EQ(QuickLZ::sizeCompressed(Bytes{0x46, 1, 2, 3, 4, 5, 6, 7}), std::nullopt);
    EXPECT_EQ(QuickLZ::sizeCompressed(Bytes{0x44, 0x05, 0x02}), 5u);
}

// A header that declares no output gives an empty result, which the caller drops.
TEST(QuickLZ, ZeroOutputIsEmpty) {
    EXPECT_TRUE(QuickLZ::decompress(Bytes{0x44, 0x03, 0x00}).empty());
    // 0x4D marks a compressed block, but with a declared output of 0 no control word is demanded.
    // The "no control word" row further down declares one byte and fails.
    EXPECT_TRUE(QuickLZ::decompress(Bytes{0x4D, 0x03, 0x00}).empty());
}

TEST(QuickLZ, MalformedBlocksFromTheCompressorAreRejected) {
    // A bad back reference has a different Status per level: level 1 finds its match through the
    // hash table and can hit an empty slot, while level 3 carries the distance in the token.
    const std::pair<const char*, Status> cases[] = {
        {"bad-truncated.l1.qlz", Status::StreamEnded}, {"bad-truncated.l3.qlz", Status::StreamEnded},
        {"bad-oversize.l1.qlz", Status::Truncated},    {"bad-oversize.l3.qlz", Status::Truncated},
        {"bad-level2.l1.qlz", Status::BadLevel},       {"bad-level2.l3.qlz", Status::BadLevel},
        {"bad-backref.l1.qlz", Status::EmptySlot},     {"bad-backref.l3.qlz", Status::BadDistance},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        const Bytes block = ReadFile(kFixtures / file);
        // Starts with stale content, so the empty() check shows that a failed decode clears the
        // caller's vector instead of leaving old or partial bytes in it.
        Bytes out{1, 2, 3};
        EXPECT_EQ(Decode(block, &out), expected);
        EXPECT_TRUE(out.empty());
        EXPECT_THROW(QuickLZ::decompress(block), game::QuickLZError);
    }
}

TEST(QuickLZ, MalformedHeadersAndTokens) {
    // The rows require a failure, not a particular Status. "stored sizes disagree" has 7 - 3 = 4
    // body bytes but declares 5. "literal missing" declares 7 bytes, so its trailing 'a' lies
    // outside the block. "level-3 token cut" ends after 0x03, whose low two bits announce a longer
    // token.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"short header", {0x44, 0x03}},
        {"long header cut", {0x46, 0x09, 0, 0, 0, 0x01, 0, 0}},
        {"level 0", {0x40, 0x04, 0x01, 'a'}},
        {"level 2", {0x48, 0x04, 0x01, 'a'}},
        {"streaming on", {0x54, 0x04, 0x01, 'a'}},
        {"compressed size below header", {0x44, 0x02, 0x00}},
        {"compressed size beyond data", {0x44, 0x08, 0x04, 'a', 'b', 'c', 'd'}},
        {"stored sizes disagree", {0x44, 0x07, 0x05, 'a', 'b', 'c', 'd'}},
        {"no control word", {0x45, 0x05, 0x01, 0x00, 0x00}},
        {"control word without sentinel", {0x45, 0x08, 0x01, 0, 0, 0, 0x40, 'a'}},
        {"literal missing", {0x45, 0x07, 0x02, 0, 0, 0, 0x80, 'a'}},
        // 5 literals, then a level-3 form A match at distance 2.
        {"distance below 3",
         {0x4D, 0x15, 0x14, 0x20, 0, 0, 0x80, 'a', 'b', 'c', 'd', 'e', 0x08, 'f', 'g', 'h', 'i', 'j', 'k', 'l',
          'm'}},
        // 3 literals, then form C of length 18 at distance 3 in a 20-byte output: runs into the end.
        {"match into the last 4 bytes", {0x4D, 0x0C, 0x14, 0x08, 0, 0, 0x80, 'a', 'a', 'a', 0xFE, 0x00}},
        // Level 1: third byte of a long token gives a length below 3.
        {"level-1 length below 3",
         {0x45, 0x13, 0x14, 0x10, 0, 0, 0x80, 'a', 'a', 'a', 'a', 0x70, 0x77, 0x02, 'a', 'a', 'a', 'a', 'a'}},
        {"level-3 token cut", {0x4D, 0x0B, 0x14, 0x08, 0, 0, 0x80, 'a', 'a', 'a', 0x03}},
    };
    for (const auto& [name, block] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NE(Decode(block), Status::Ok);
        EXPECT_THROW(QuickLZ::decompress(block), game::QuickLZError);
    }
}

// The declared size is checked against the limit before anything is allocated.
TEST(QuickLZ, OversizedOutputIsRejectedBeforeAllocating) {
    const Bytes huge = {0x47, 0x0D, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80};
    EXPECT_EQ(Decode(huge), Status::TooLarge);
    // The output size reads 0x01000001, which is 16 MiB plus one byte; it has to exceed the
    // default limit for this check to hold.
    const Bytes justOver = {0x47, 0x0D, 0, 0, 0, 0x01, 0x00, 0x00, 0x01, 0, 0, 0, 0x80};
    EXPECT_EQ(Decode(justOver), Status::TooLarge);
    const Bytes stored = {0x44, 0x07, 0x04, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(Decode(stored, nullptr, 3), Status::TooLarge);
    // The limit is inclusive: 4 bytes pass with a limit of 4 and fail with 3.
    EXPECT_EQ(Decode(stored, nullptr, 4), Status::Ok);
}

// Cutting a real block anywhere (with its size rewritten to match) is an error, never a read
// beyond the block; the sanitizer build checks the latter.
TEST(QuickLZ, EveryCutOfARealBlockFails) {
    for (const char* file : {"text-4096.l1.qlz", "mix-4096.l3.qlz", "one-300.l1.qlz", "pattern-300.l3.qlz"}) {
        SCOPED_TRACE(file);
        const Bytes block = ReadFile(kFixtures / file);
        // Starts at 9 so that the long header is complete in each cut. The files listed must use
        // that header, because the size is patched as four bytes at offset 1.
        for (size_t len = 9; len < block.size(); ++len) {
            // Heap copies of exactly len bytes, so that any over-read hits the sanitizer.
            auto cut = std::make_unique<uint8_t[]>(len);
            std::copy_n(block.begin(), len, cut.get());
            const uint32_t c = uint32_t(len);
            // Writes the size in the machine's own byte order, which matches the format on
            // little-endian hosts. With the size agreeing, the decoder gets past the length check
            // and has to notice the missing data in the body itself.
            std::memcpy(cut.get() + 1, &c, 4);
            Bytes out;
            ASSERT_NE(QuickLZ::tryDecompress({cut.get(), len}, out), Status::Ok) << len;
            std::memcpy(cut.get() + 1, block.data() + 1, 4);  // original size: truncated
            ASSERT_EQ(QuickLZ::tryDecompress({cut.get(), len}, out), Status::Truncated) << len;
        }
    }
}

TEST(QuickLZ, DecompressIntoNeedsTheDeclaredSize) {
    const Bytes stored = {0x44, 0x07, 0x04, 'a', 'b', 'c', 'd'};
    Bytes small(3);
    // The block declares 4 bytes and the buffer has 3; the caller is expected to size the buffer
    // with sizeDecompressed() first.
    EXPECT_EQ(QuickLZ::decompressInto(stored, small), Status::OutputSizeMismatch);
}

// Any header form goes with any size: the same bodies behind the other header decode alike.
TEST(QuickLZ, BothHeaderFormsCarryTheSameBody) {
    for (const char* name : {"text-20", "one-100", "pattern-100", "json-255", "one-255"}) {
        const Bytes input = ReadFile(kFixtures / (std::string(name) + ".in"));
        for (const char* level : {".l1.qlz", ".l3.qlz"}) {
            SCOPED_TRACE(std::string(name) + level);
            const Bytes block = ReadFile(kFixtures / (std::string(name) + level));
            const size_t hl = *QuickLZ::headerLen(block);
            const Bytes body(block.begin() + long(hl), block.end());
            Bytes other;
            if (hl == 3) {
                // The compressed size counts the header too, so it changes with the header form: a
                // 100-byte body is 103 behind the short header and 109 behind the long one.
                const uint32_t c = uint32_t(9 + body.size()), n = uint32_t(input.size());
                other = {uint8_t(block[0] | 2), uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24),
                         uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
            } else {
                // The short header has one byte for each size, so a pair that does not fit in 255
                // cannot be rewritten and is skipped.
                if (3 + body.size() > 255 || input.size() > 255) continue;
                other = {uint8_t(block[0] & ~2), uint8_t(3 + body.size()), uint8_t(input.size())};
            }
            other.insert(other.end(), body.begin(), body.end());
            EXPECT_EQ(QuickLZ::decompress(other), input);
        }
    }
}

}  // namespace quick_lz_test
