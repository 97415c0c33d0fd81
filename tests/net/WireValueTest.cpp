// Value encodings of BaseMessageHandle and TypeConvert against bytes written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/BaseMessageHandle.h"
#include "net/WireFormat.h"

namespace wire_value_test {

using game::BaseMessageHandle;
using game::ByteReader;
using game::CodecError;
using game::TypeConvert;
using game::WireValue;
using Bytes = std::vector<uint8_t>;

namespace {

// The alternative held by value has to fit type, because the encoder throws on a mismatch and the
// read-back comparison covers the held alternative as well as the number.
struct ValueCase {
    const char* type;
    WireValue value;
    Bytes big;     // marker "0"
    Bytes little;  // marker "1"
};

// The typed braces pick the variant alternative: a bare 1 would be an int32_t, not a byte or a
// short. Strings differ in shape and not only in order: marker "0" puts a two-byte length in
// front, marker "1" a zero byte behind. That length counts bytes, so the single character C3 A9 is
// sent with length 2.
const ValueCase kValueCases[] = {
    {"BYTE", uint8_t{0xAB}, {0xAB}, {0xAB}},
    {"INT16", int16_t{-2}, {0xFF, 0xFE}, {0xFE, 0xFF}},
    {"INT16", int16_t{0x1234}, {0x12, 0x34}, {0x34, 0x12}},
    {"INT32", int32_t{0x01020304}, {1, 2, 3, 4}, {4, 3, 2, 1}},
    {"INT32", std::numeric_limits<int32_t>::min(), {0x80, 0, 0, 0}, {0, 0, 0, 0x80}},
    {"INT64", int64_t{0x0102030405060708}, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
    {"LONG", int64_t{-1}, Bytes(8, 0xFF), Bytes(8, 0xFF)},
    {"SINGLE", 1.5f, {0x3F, 0xC0, 0, 0}, {0, 0, 0xC0, 0x3F}},
    {"FLOAT", -0.0f, {0x80, 0, 0, 0}, {0, 0, 0, 0x80}},
    {"DOUBLE", -2.0, {0xC0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0xC0}},
    {"STRING", std::string("abc"), {0x00, 0x03, 0x61, 0x62, 0x63}, {0x61, 0x62, 0x63, 0x00}},
    {"STRING", std::string(""), {0x00, 0x00}, {0x00}},
    {"STRING", std::string("\xC3\xA9"), {0x00, 0x02, 0xC3, 0xA9}, {0xC3, 0xA9, 0x00}},
};

}  // namespace

TEST(WireValue, EveryTypeEncodesInBothMarkersAndReadsBack) {
    for (const ValueCase& c : kValueCases) {
        for (const char* marker : {"0", "1"}) {
            SCOPED_TRACE(std::string(c.type) + " marker " + marker);
            const Bytes& expected = std::string_view(marker) == "0" ? c.big : c.little;
            Bytes out;
            BaseMessageHandle::setMsgDataStream(out, c.type, c.value, marker);
            EXPECT_EQ(out, expected);
            // Reads the handwritten bytes and not out, so a mistake shared by writer and reader
            // cannot cancel itself out.
            ByteReader in(expected);
            WireValue back = BaseMessageHandle::getMsgDataStream(in, c.type, marker);
            // -0.0f == 0.0f is true, so the equality check below would accept a lost sign; the
            // sign bit is compared on its own.
            if (std::holds_alternative<float>(c.value)) {
                EXPECT_EQ(std::signbit(std::get<float>(back)), std::signbit(std::get<float>(c.value)));
            }
            EXPECT_EQ(back, c.value);
            // Catches a reader that returns the right text but leaves the closing zero byte of a
            // marker "1" string unread.
            EXPECT_EQ(in.Remaining(), 0u);
        }
    }
}

// The marker is compared as a whole string: "00" starts with a zero and still selects
// little-endian, as does an empty marker. For reading, the 1 in 0, 0, 1, 0 is worth 1 << 8 = 256
// in big-endian order and 1 << 16 = 65536 in little-endian order.
TEST(WireValue, AnyMarkerOtherThanZeroIsLittleEndian) {
    EXPECT_EQ(BaseMessageHandle::getSendInt(1, "0"), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(BaseMessageHandle::getSendInt(1, "1"), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(BaseMessageHandle::getSendInt(1, "2"), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(BaseMessageHandle::getSendInt(1, ""), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(BaseMessageHandle::getSendInt(1, "00"), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(BaseMessageHandle::getRecInt(Bytes{0, 0, 1, 0}, "0"), 256);
    EXPECT_EQ(BaseMessageHandle::getRecInt(Bytes{0, 0, 1, 0}, "1"), 65536);
}

// The missing bytes are the later ones, so the byte order decides which end of the number becomes
// zero: AB CD reads as 0xABCD0000 with marker "0" and as 0x0000CDAB with marker "1". A missing
// BYTE is the exception and gives 255.
TEST(WireValue, ReadingPastTheEndGivesZeroBytesAndByte255) {
    Bytes two{0xAB, 0xCD};
    ByteReader big(two);
    EXPECT_EQ(std::get<int32_t>(BaseMessageHandle::getMsgDataStream(big, "INT32", "0")), int32_t(0xABCD0000));
    ByteReader little(two);
    EXPECT_EQ(std::get<int32_t>(BaseMessageHandle::getMsgDataStream(little, "INT32", "1")), 0xCDAB);
    ByteReader empty;
    EXPECT_EQ(std::get<uint8_t>(BaseMessageHandle::getMsgDataStream(empty, "BYTE", "0")), 255);
    EXPECT_EQ(std::get<std::string>(BaseMessageHandle::getMsgDataStream(empty, "STRING", "0")), "");
    EXPECT_EQ(std::get<std::string>(BaseMessageHandle::getMsgDataStream(empty, "STRING", "1")), "");
    // A little-endian string without its zero byte ends with the input.
    Bytes open{0x61, 0x62};
    ByteReader unterminated(open);
    EXPECT_EQ(std::get<std::string>(BaseMessageHandle::getMsgDataStream(unterminated, "STRING", "1")), "ab");
    // A length-prefixed string cut short keeps its length, the missing bytes being zero.
    Bytes cut{0x00, 0x03, 0x61};
    ByteReader shortString(cut);
    // The expected string is built with an explicit length, since the constructor from a plain
    // literal would stop at the first zero and compare against "a".
    EXPECT_EQ(std::get<std::string>(BaseMessageHandle::getMsgDataStream(shortString, "STRING", "0")),
              std::string("a\0\0", 3));
}

// As signed 16-bit numbers these lengths are -32768 and -1. They must raise an error and not be
// taken as 32768 or 65535 bytes to be filled up with zeros, as a short string is.
TEST(WireValue, StringLengthWithTopBitSetFails) {
    Bytes bad{0x80, 0x00, 0x61};
    ByteReader in(bad);
    EXPECT_THROW(BaseMessageHandle::getMsgDataStream(in, "STRING", "0"), CodecError);
    Bytes max{0xFF, 0xFF};
    ByteReader in2(max);
    EXPECT_THROW(BaseMessageHandle::getMsgDataStream(in2, "STRING", "0"), CodecError);
}

// 32767 is the largest length that fits: 2 + 32767 = 32769 bytes. The zero-terminated form carries
// no length, so 40000 characters pass and take 40001 bytes.
TEST(WireValue, StringTooLongForItsLengthFails) {
    EXPECT_EQ(BaseMessageHandle::getSendString(std::string(32767, 'x'), "0").size(), 32769u);
    EXPECT_THROW(BaseMessageHandle::getSendString(std::string(32768, 'x'), "0"), CodecError);
    EXPECT_EQ(BaseMessageHandle::getSendString(std::string(40000, 'x'), "1").size(), 40001u);
}

// getRecString gets the bare text, without length or terminator. The number of replacement
// characters matters: the cut sequence E4 B8 is a valid beginning and gives one, while ED may not
// be followed by A0, so the three bytes are replaced singly. The split literal before "b" keeps
// the b from being read as another hex digit of the escape.
TEST(WireValue, IllFormedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(BaseMessageHandle::getRecString(Bytes{0x61, 0xFF, 0x62}, "0"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(BaseMessageHandle::getRecString(Bytes{0xE4, 0xB8}, "0"), "\xEF\xBF\xBD");          // cut sequence
    EXPECT_EQ(BaseMessageHandle::getRecString(Bytes{0xED, 0xA0, 0x80}, "0"),                      // surrogate
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(BaseMessageHandle::getRecString(Bytes{0xE4, 0xB8, 0xAD}, "0"), "\xE4\xB8\xAD");
}

// A long text is tested for ASCII in large steps: one byte that is not, wherever it falls (the
// first and last of a step, the words after the last whole step, the overlapping tail), still
// sends the text through the UTF-8 reading.
TEST(WireValue, OneIllFormedByteAnywhereInALongTextIsReplaced) {
    for (size_t length : {size_t(8), size_t(63), size_t(64), size_t(127), size_t(128), size_t(300), size_t(32767)}) {
        for (size_t at : {size_t(0), size_t(7), size_t(63), size_t(64), size_t(127), size_t(128), size_t(129),
                          size_t(255), length - 9, length - 8, length - 1}) {
            // Also drops wrapped positions: for length 8, length - 9 is a huge size_t.
            if (at >= length) continue;
            SCOPED_TRACE(::testing::Message() << length << " bytes, 0xFF at " << at);
            std::string text(length, 't');
            // Length prefix, high byte first: 300 is 0x012C and goes out as 01 2C.
            Bytes wire = {uint8_t(length >> 8), uint8_t(length & 0xFF)};
            wire.insert(wire.end(), text.begin(), text.end());
            ByteReader plain(wire);
            std::string read;
            game::wire::GetStringFast(plain, false, read);
            EXPECT_EQ(read, text);
            wire[2 + at] = 0xFF;
            ByteReader marked(wire);
            // read still holds the previous text, so this also checks that the call replaces the
            // content and does not append to it.
            game::wire::GetStringFast(marked, false, read);
            // One bad byte turns into three, so the result is two bytes longer than the length on
            // the wire; at 32767 it exceeds what the prefix itself could express.
            EXPECT_EQ(read, text.substr(0, at) + "\xEF\xBF\xBD" + text.substr(at + 1));
            EXPECT_EQ(marked.Remaining(), 0u);
        }
    }
}

// An unknown type name is skipped silently in both directions, and the reader does not move. A
// known name with another alternative throws, even where the number would fit, as with an int64_t
// 1 for INT32.
TEST(WireValue, UnknownTypeNamesWriteAndReadNothingAndWrongValuesFail) {
    Bytes out;
    BaseMessageHandle::setMsgDataStream(out, "BOOLEAN", int32_t{1}, "0");
    EXPECT_TRUE(out.empty());
    Bytes one{1};
    ByteReader in(one);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(BaseMessageHandle::getMsgDataStream(in, "UINT16", "0")));
    EXPECT_EQ(in.Position(), 0u);
    EXPECT_THROW(BaseMessageHandle::setMsgDataStream(out, "INT32", int64_t{1}, "0"), CodecError);
    EXPECT_THROW(BaseMessageHandle::setMsgDataStream(out, "STRING", std::monostate{}, "0"), CodecError);
}

TEST(WireValue, TypeConvertIsBigEndianWhateverTheMarker) {
    EXPECT_EQ(TypeConvert::shortToBytes(0x0102), (Bytes{1, 2}));
    EXPECT_EQ(TypeConvert::intToBytes(0x01020304), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(TypeConvert::longToBytes(0x0102030405060708), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(TypeConvert::bytesToShort(Bytes{0xFF, 0xFE, 9}), -2);
    // Short input is not filled up at the low end as it is by ByteReader: 1, 2 gives 0x0102, not
    // 0x01020000. Bytes beyond the width are ignored.
    EXPECT_EQ(TypeConvert::bytesToInt(Bytes{1, 2}), 0x0102);  // up to four bytes, most significant first
    EXPECT_EQ(TypeConvert::bytesToInt(Bytes{1, 2, 3, 4, 5}), 0x01020304);
    EXPECT_EQ(TypeConvert::bytesToLong(Bytes{0, 0, 0, 0, 0, 0, 1, 0}), 256);
    EXPECT_EQ(TypeConvert::stringToBytes("ab"), (Bytes{0, 2, 0x61, 0x62}));
    Bytes b{1, 2, 3};
    BaseMessageHandle::ReverseBytes(b);
    EXPECT_EQ(b, (Bytes{3, 2, 1}));
}

}  // namespace wire_value_test
