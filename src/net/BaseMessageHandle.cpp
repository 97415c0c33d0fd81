/*
 * Turns typed values into wire bytes and back, and builds the message heads. The wire functions do
 * the work for strings; setMsgDataStream and getMsgDataStream choose a field's coding by its type
 * name, while the getSend, getRec and TypeConvert helpers handle one value in a buffer of its own.
 * The endian argument decides more than byte order: it also selects between two string layouts, so
 * writer and reader must agree on it. Incoming text passes through the UTF-8 decoder, which
 * replaces ill-formed bytes and never rejects the string.
 */
#include "net/BaseMessageHandle.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "net/GameMessageHead.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"

namespace game {

namespace wire {

namespace {

// What a lead byte of a multi-byte UTF-8 sequence asks of what follows: the sequence's length
// and the range of its second byte (narrower after E0, ED, F0 and F4, which rules out overlong
// forms, surrogates and code points above U+10FFFF). False for a byte that leads no sequence.
struct LeadByte {
    size_t need = 0;
    uint8_t lo = 0x80;
    uint8_t hi = 0xBF;
};

// Only the narrowed bounds are written, so `lead` must come in with its default range.
// Continuation bytes (80 to BF), C0, C1 and F5 upward give false.
inline bool ReadLead(uint8_t b0, LeadByte& lead) {
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        lead.need = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        lead.need = 3;
        // E0 80 80 would spell U+0000 in three bytes, hence A0 as the lowest second byte.
        if (b0 == 0xE0) lead.lo = 0xA0;
        // ED A0 80 would be the surrogate U+D800, so the second byte ends at 9F.
        if (b0 == 0xED) lead.hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        lead.need = 4;
        if (b0 == 0xF0) lead.lo = 0x90;
        // F4 90 80 80 would be U+110000, one past the last code point.
        if (b0 == 0xF4) lead.hi = 0x8F;
    } else {
        return false;
    }
    return true;
}

// Length of the well-formed UTF-8 sequence starting at p (1 to 4), or 0 when ill-formed;
// `max` bytes are available.
size_t SequenceLength(const uint8_t* p, size_t max) {
    // p[0] is read without a look at `max`: callers must have at least one byte left.
    if (p[0] < 0x80) return 1;
    LeadByte lead;
    if (!ReadLead(p[0], lead)) return 0;
    // The length test comes first so that p[1] is not read past the end.
    if (max < 2 || p[1] < lead.lo || p[1] > lead.hi) return 0;
    for (size_t i = 2; i < lead.need; ++i) {
        if (i >= max || p[i] < 0x80 || p[i] > 0xBF) return 0;
    }
    return lead.need;
}

// Bytes of the maximal ill-formed prefix to replace by one U+FFFD (at least one).
size_t IllFormedLength(const uint8_t* p, size_t max) {
    // In E2 82 41 the first two bytes begin a valid sequence and are replaced together, then 41 is
    // read as "A". In ED A0 80 the second byte is out of range, so each of the three bytes gets
    // its own replacement.
    LeadByte lead;
    if (!ReadLead(p[0], lead)) return 1;
    size_t i = 1;
    if (i < max && p[i] >= lead.lo && p[i] <= lead.hi) {
        ++i;
        while (i < lead.need && i < max && p[i] >= 0x80 && p[i] <= 0xBF) ++i;
    }
    return i;
}

}  // namespace

// Finds the longest well-formed prefix, copies it in one go, and repairs only what follows.
// Whatever `out` held before is replaced.
void DecodeUtf8Into(std::string& out, const uint8_t* data, size_t size) {
    size_t i = 0;
    for (;;) {  // fast path: stay on the copy as long as everything is well-formed
        while (i + 8 <= size) {  // ASCII runs eight bytes at a time
            uint64_t chunk;
            std::memcpy(&chunk, data + i, 8);
            // The mask tests the top bit of each byte, so the machine's byte order does not
            // matter. `i` stays at the start of the chunk, and the byte loop below finds the exact
            // position.
            if (chunk & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < size && data[i] < 0x80) ++i;
        if (i == size) break;
        size_t n = SequenceLength(data + i, size - i);
        // `i` now stands on the first ill-formed byte, where the repairing loop takes over.
        if (n == 0) break;
        i += n;
    }
    // When everything was well-formed, i equals size and the loop below does not run.
    out.assign(reinterpret_cast<const char*>(data), i);
    while (i < size) {
        size_t n = SequenceLength(data + i, size - i);
        if (n) {
            out.append(reinterpret_cast<const char*>(data + i), n);
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            // At least one byte is consumed here, which guarantees that the loop ends.
            i += IllFormedLength(data + i, size - i);
        }
    }
}

std::string DecodeUtf8(const uint8_t* data, size_t size) {
    std::string out;
    DecodeUtf8Into(out, data, size);
    return out;
}

// "Hi" becomes 00 02 48 69 in the big-endian layout (length in bytes, then text) and 48 69 00 in
// the little-endian one (text, then a zero byte).
void PutString(std::vector<uint8_t>& out, std::string_view text, bool little) {
    if (!little) {
        // Checked before anything is appended, so `out` is unchanged on a throw. The reader takes
        // the length as a signed 16-bit number, which sets the limit.
        if (text.size() > kMaxBigEndianString) {
            throw CodecError("string of " + std::to_string(text.size()) + " bytes is longer than 32767");
        }
        out.push_back(static_cast<uint8_t>(text.size() >> 8));
        out.push_back(static_cast<uint8_t>(text.size() & 0xFF));
        out.insert(out.end(), text.begin(), text.end());
    } else {
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
    }
}

// True when no byte has its top bit set. n must be at least 8, because the last load starts at p +
// n - 8. For n = 77 the 64-byte loop runs once, the 8-byte loop reaches 72, and the last load
// covers bytes 69 to 76.
bool IsAsciiLong(const uint8_t* p, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    // 128 bytes a step: a byte's top bit anywhere in them shows in the mask.
    for (; i + 128 <= n; i += 128) {
        const auto* q = reinterpret_cast<const __m128i*>(p + i);
        const __m128i a = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(q), _mm_loadu_si128(q + 1)),
                                       _mm_or_si128(_mm_loadu_si128(q + 2), _mm_loadu_si128(q + 3)));
        const __m128i b = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(q + 4), _mm_loadu_si128(q + 5)),
                                       _mm_or_si128(_mm_loadu_si128(q + 6), _mm_loadu_si128(q + 7)));
        if (_mm_movemask_epi8(_mm_or_si128(a, b)) != 0) return false;
    }
#endif
    // Eight words folded into one before the test; the tail overlaps the last whole word.
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    uint64_t w[8];
    for (; i + 64 <= n; i += 64) {
        // memcpy makes the load valid at any alignment of p.
        std::memcpy(w, p + i, 64);
        if ((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) & kHigh) return false;
    }
    for (; i + 8 <= n; i += 8) {
        std::memcpy(w, p + i, 8);
        if (w[0] & kHigh) return false;
    }
    // Runs even when nothing is left over; it then merely repeats the last eight bytes, which
    // saves a loop over single bytes.
    std::memcpy(w, p + n - 8, 8);
    return !(w[0] & kHigh);
}

// Leaves the reader just behind the string in either layout, so the next field can be read at
// once.
void GetStringInto(ByteReader& in, bool little, std::string& out) {
    if (!little) {
        // A length of FF FF arrives as -1 and is refused; the message shows it unsigned, as 65535.
        int16_t length = Get<int16_t>(in, false);
        if (length < 0) {
            throw CodecError("string length " + std::to_string(static_cast<uint16_t>(length)) + " is out of range");
        }
        size_t n = static_cast<size_t>(length);
        // With enough bytes present the text is decoded straight from the reader's buffer, so the
        // position has to be moved by hand.
        if (in.Remaining() >= n) {
            DecodeUtf8Into(out, in.Current(), n);
            in.Seek(in.Position() + n);
            return;
        }
        // A length of 5 with only 3 bytes left gives those 3 bytes followed by two zero
        // characters, not an error.
        std::vector<uint8_t> buf(n, 0);  // bytes missing at the end stay zero
        in.Read(buf.data(), n);
        DecodeUtf8Into(out, buf.data(), n);
        return;
    }
    const uint8_t* start = in.Current();
    size_t avail = in.Remaining();
    // Without a terminator the rest of the stream is the string; memchr is not called on an empty
    // rest.
    const void* zero = avail ? std::memchr(start, 0, avail) : nullptr;
    size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - start) : avail;
    DecodeUtf8Into(out, start, n);
    // The terminator is consumed but not returned: for 48 69 00 07 the position moves by 3 and 07
    // is next.
    in.Seek(in.Position() + n + (zero ? 1 : 0));
}

std::string GetString(ByteReader& in, bool little) {
    std::string out;
    GetStringInto(in, little, out);
    return out;
}

}  // namespace wire

namespace {

enum class TypeName { Byte, Int16, Int32, Int64, Single, Double, String, Unknown };

// The comparison is exact and case-sensitive, so "int32" is Unknown.
TypeName Lookup(std::string_view type) {
    if (type == "BYTE") return TypeName::Byte;
    if (type == "INT16") return TypeName::Int16;
    if (type == "INT32") return TypeName::Int32;
    if (type == "INT64" || type == "LONG") return TypeName::Int64;
    if (type == "SINGLE" || type == "FLOAT") return TypeName::Single;
    if (type == "DOUBLE") return TypeName::Double;
    if (type == "STRING") return TypeName::String;
    return TypeName::Unknown;
}

// No conversion takes place: an int16_t offered for INT32 throws. The returned reference points
// into `obj`.
template <class T>
const T& Expect(const WireValue& obj, std::string_view type) {
    if (const T* v = std::get_if<T>(&obj)) return *v;
    throw CodecError("value for " + std::string(type) + " has another type");
}

// T fixes the coding, so callers must pass exactly the width they want on the wire.
template <class T>
std::vector<uint8_t> Send(T value, std::string_view endian) {
    std::vector<uint8_t> out;
    wire::Put(out, value, wire::IsLittle(endian));
    return out;
}

template <class T>
T Receive(std::span<const uint8_t> b, std::string_view endian) {
    ByteReader in(b);
    return wire::Get<T>(in, wire::IsLittle(endian));
}

}  // namespace

// Appends one field. Expect runs before the write, so a value of the wrong type throws and leaves
// the stream as it was.
void BaseMessageHandle::setMsgDataStream(std::vector<uint8_t>& stream, std::string_view type, const WireValue& obj,
                                         std::string_view endian) {
    bool little = wire::IsLittle(endian);
    switch (Lookup(type)) {
        case TypeName::Byte: stream.push_back(Expect<uint8_t>(obj, type)); break;
        case TypeName::Int16: wire::Put(stream, Expect<int16_t>(obj, type), little); break;
        case TypeName::Int32: wire::Put(stream, Expect<int32_t>(obj, type), little); break;
        case TypeName::Int64: wire::Put(stream, Expect<int64_t>(obj, type), little); break;
        case TypeName::Single: wire::Put(stream, Expect<float>(obj, type), little); break;
        case TypeName::Double: wire::Put(stream, Expect<double>(obj, type), little); break;
        case TypeName::String: wire::PutString(stream, Expect<std::string>(obj, type), little); break;
        // An unknown type name writes nothing and raises no error; the value is not looked at.
        case TypeName::Unknown: break;
    }
}

// The counterpart of setMsgDataStream: the same sequence of type names and endian must be used to
// read fields back, as the stream carries no type marks.
WireValue BaseMessageHandle::getMsgDataStream(ByteReader& stream, std::string_view type, std::string_view endian) {
    bool little = wire::IsLittle(endian);
    switch (Lookup(type)) {
        case TypeName::Byte: return wire::GetByte(stream);
        case TypeName::Int16: return wire::Get<int16_t>(stream, little);
        case TypeName::Int32: return wire::Get<int32_t>(stream, little);
        case TypeName::Int64: return wire::Get<int64_t>(stream, little);
        case TypeName::Single: return wire::Get<float>(stream, little);
        case TypeName::Double: return wire::Get<double>(stream, little);
        case TypeName::String: return wire::GetString(stream, little);
        case TypeName::Unknown: break;
    }
    // An unknown type name consumes no bytes, matching the writer, and yields the empty
    // alternative.
    return std::monostate{};
}

std::vector<uint8_t> BaseMessageHandle::getSendShort(int16_t data, std::string_view endian) { return Send(data, endian); }
std::vector<uint8_t> BaseMessageHandle::getSendInt(int32_t data, std::string_view endian) { return Send(data, endian); }
std::vector<uint8_t> BaseMessageHandle::getSendLong(int64_t data, std::string_view endian) { return Send(data, endian); }
std::vector<uint8_t> BaseMessageHandle::getSendFloat(float data, std::string_view endian) { return Send(data, endian); }
std::vector<uint8_t> BaseMessageHandle::getSendDouble(double data, std::string_view endian) { return Send(data, endian); }

// The result includes the length in front or the zero byte behind, depending on the endian.
std::vector<uint8_t> BaseMessageHandle::getSendString(std::string_view data, std::string_view endian) {
    std::vector<uint8_t> out;
    wire::PutString(out, data, wire::IsLittle(endian));
    return out;
}

int16_t BaseMessageHandle::getRecShort(std::span<const uint8_t> b, std::string_view endian) {
    return Receive<int16_t>(b, endian);
}
int32_t BaseMessageHandle::getRecInt(std::span<const uint8_t> b, std::string_view endian) {
    return Receive<int32_t>(b, endian);
}
int64_t BaseMessageHandle::getRecLong(std::span<const uint8_t> b, std::string_view endian) {
    return Receive<int64_t>(b, endian);
}
float BaseMessageHandle::getRecFloat(std::span<const uint8_t> b, std::string_view endian) {
    return Receive<float>(b, endian);
}
double BaseMessageHandle::getRecDouble(std::span<const uint8_t> b, std::string_view endian) {
    return Receive<double>(b, endian);
}
// Takes the whole span as bare text and ignores the endian: a length prefix or a terminator in `b`
// would stay in the result.
std::string BaseMessageHandle::getRecString(std::span<const uint8_t> b, std::string_view) {
    return wire::DecodeUtf8(b.data(), b.size());
}

// Reverses in place; the returned span is the caller's own memory.
std::span<uint8_t> BaseMessageHandle::ReverseBytes(std::span<uint8_t> inArray) {
    std::reverse(inArray.begin(), inArray.end());
    return inArray;
}

// The overloads are told apart by the number of integers alone, so one argument more or less still
// compiles and shifts the meaning of the rest. This one puts 0 in the sequence id's place.
std::shared_ptr<GameMessageHead> BaseMessageHandle::getMessageHead(int32_t roleId, int32_t gateServerId,
                                                                   int32_t msgType, int32_t sceneServerId) {
    return getMessageHead(roleId, gateServerId, 0, msgType, sceneServerId);
}

std::shared_ptr<GameMessageHead> BaseMessageHandle::getMessageHead(int32_t roleId, int32_t gateServerId,
                                                                   int32_t game_server_sequenceId, int32_t msgType,
                                                                   int32_t sceneServerId) {
    auto head = std::make_shared<GameMessageHead>();
    head->setVersion(512);
    head->setUserID0(roleId);
    head->setUserID1(gateServerId);
    head->setUserID2(game_server_sequenceId);
    head->setUserID3(sceneServerId);
    head->setMsgType(msgType);
    return head;
}

// The four unnamed arguments are ignored. msgType moves ahead of UserID3 in the call, to suit the
// order of the five-argument overload.
std::shared_ptr<GameMessageHead> BaseMessageHandle::getMessageHead(int32_t UserID0, int32_t UserID1, int32_t UserID2,
                                                                   int32_t UserID3, int32_t, int32_t, int32_t,
                                                                   int32_t, int32_t msgType) {
    return getMessageHead(UserID0, UserID1, UserID2, msgType, UserID3);
}

// The second and fourth arguments have no effect on the head.
std::shared_ptr<PVPMessageHead> BaseMessageHandle::getPVPMessageHead(int32_t roleId, int32_t, int32_t msgType,
                                                                     int32_t) {
    return getPVPMessageHead(roleId, msgType);
}

// Only the role and the message type are set; other fields stay as the constructor left them.
std::shared_ptr<PVPMessageHead> BaseMessageHandle::getPVPMessageHead(int32_t roleId, int32_t msgType) {
    auto head = std::make_shared<PVPMessageHead>();
    head->setUserID0(roleId);
    head->setMsgType(msgType);
    return head;
}

std::shared_ptr<StateServerMessageHead> BaseMessageHandle::getStateServerMessageHead(int32_t msgType) {
    auto head = std::make_shared<StateServerMessageHead>();
    head->setMsgType(msgType);
    return head;
}

std::vector<uint8_t> TypeConvert::shortToBytes(int16_t data) { return Send(data, "0"); }
int16_t TypeConvert::bytesToShort(std::span<const uint8_t> b) { return Receive<int16_t>(b, "0"); }
std::vector<uint8_t> TypeConvert::intToBytes(int32_t n) { return Send(n, "0"); }

// Reads most significant byte first and accepts any length: {01, 02} gives 258, an empty span
// gives 0, and bytes after the fourth are ignored. The shifting is done unsigned so that a high
// first byte cannot overflow a signed value.
int32_t TypeConvert::bytesToInt(std::span<const uint8_t> b) {
    uint32_t v = 0;
    for (size_t i = 0; i < b.size() && i < 4; ++i) v = (v << 8) | b[i];
    return static_cast<int32_t>(v);
}

std::vector<uint8_t> TypeConvert::longToBytes(int64_t lValue) { return Send(lValue, "0"); }
int64_t TypeConvert::bytesToLong(std::span<const uint8_t> b) { return Receive<int64_t>(b, "0"); }
// Uses the length-prefixed layout, so text over the limit throws CodecError.
std::vector<uint8_t> TypeConvert::stringToBytes(std::string_view str) {
    std::vector<uint8_t> out;
    wire::PutString(out, str, false);
    return out;
}

}  // namespace game
