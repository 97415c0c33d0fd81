#pragma once
// The encodings of the wire value types, shared by BaseMessageHandle's public operations and
// the codec's prepared plans. Marker "0" is big-endian, any other marker little-endian.
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/ByteReader.h"

namespace game {

// A failure while encoding or decoding (bad string length, missing accessor, malformed count,
// unknown record class). Decoding a body catches it in its failure guard; heads and encoding
// let it reach the connection.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace wire {

// Marker text to byte order: exactly "0" is big-endian.
inline bool IsLittle(std::string_view marker) { return marker != "0"; }

// Decodes bytes as UTF-8 text; ill-formed sequences become U+FFFD, as the servers' peers
// decoding the same bytes would show them.
std::string DecodeUtf8(const uint8_t* data, size_t size);
// The same, into `out` (replacing its content).
void DecodeUtf8Into(std::string& out, const uint8_t* data, size_t size);

template <class T>
using UnsignedOf = std::conditional_t<sizeof(T) == 1, uint8_t,
                   std::conditional_t<sizeof(T) == 2, uint16_t,
                   std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

template <class U>
inline U Swap(U v) {
    if constexpr (sizeof(U) == 1) return v;
    else if constexpr (sizeof(U) == 2) return __builtin_bswap16(v);
    else if constexpr (sizeof(U) == 4) return __builtin_bswap32(v);
    else return __builtin_bswap64(v);
}

// Appends a fixed-width number (integer or IEEE 754) in marker order.
template <class T>
inline void Put(std::vector<uint8_t>& out, T value, bool little) {
    using U = UnsignedOf<T>;
    U u = std::bit_cast<U>(value);
    if (little != (std::endian::native == std::endian::little)) u = Swap(u);
    size_t at = out.size();
    out.resize(at + sizeof(U));
    std::memcpy(out.data() + at, &u, sizeof(U));
}

// Reads a fixed-width number in marker order; bytes missing at the end of the input count as
// zero (they stay zero in the read buffer before the byte order is applied).
template <class T>
inline T Get(ByteReader& in, bool little) {
    using U = UnsignedOf<T>;
    U u = 0;
    if (in.Remaining() >= sizeof(U)) {
        std::memcpy(&u, in.Current(), sizeof(U));
        in.Advance(sizeof(U));
    } else {
        uint8_t buf[sizeof(U)] = {};
        in.Read(buf, sizeof(U));
        std::memcpy(&u, buf, sizeof(U));
    }
    if (little != (std::endian::native == std::endian::little)) u = Swap(u);
    return std::bit_cast<T>(u);
}

// One byte; past the end it reads as 255.
inline uint8_t GetByte(ByteReader& in) { return static_cast<uint8_t>(in.ReadByte()); }

inline constexpr size_t kMaxBigEndianString = 32767;

// Appends a string: marker "0" as a 16-bit big-endian byte count and the UTF-8 bytes (more
// than 32767 bytes cannot be expressed and fail), otherwise the bytes and one zero byte.
void PutString(std::vector<uint8_t>& out, std::string_view text, bool little);

// Reads a string in the marker's form. Marker "0": a negative length fails; bytes missing at
// the end are zero. Other markers: bytes up to a zero byte (consumed) or the end.
std::string GetString(ByteReader& in, bool little);
// The same, into `out` (replacing its content).
void GetStringInto(ByteReader& in, bool little, std::string& out);

// Whether every byte of a text of 8 bytes or more is ASCII (IsAscii asks from 64 bytes on): vector
// instructions where the processor has them, several times the speed of a test per word.
bool IsAsciiLong(const uint8_t* p, size_t n);

// Whether every byte is ASCII (most texts of the servers are).
inline bool IsAscii(const uint8_t* p, size_t n) {
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    uint64_t chunk;
    if (n >= 64) return IsAsciiLong(p, n);
    if (n >= 8) {
        for (size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&chunk, p + i, 8);
            if (chunk & kHigh) return false;
        }
        std::memcpy(&chunk, p + n - 8, 8);  // the tail, overlapping the last full chunk
        return !(chunk & kHigh);
    }
    for (size_t i = 0; i < n; ++i) {
        if (p[i] & 0x80) return false;
    }
    return true;
}

// GetStringInto with the common case (a complete length-prefixed ASCII text) inline.
inline void GetStringFast(ByteReader& in, bool little, std::string& out) {
    if (!little && in.Remaining() >= 2) {
        const uint8_t* p = in.Current();
        size_t n = (static_cast<size_t>(p[0]) << 8) | p[1];
        if (n <= kMaxBigEndianString && in.Remaining() - 2 >= n && IsAscii(p + 2, n)) {
            out.clear();  // append skips assign's overlap handling: the bytes are never inside `out`
            out.append(reinterpret_cast<const char*>(p + 2), n);
            in.Advance(n + 2);
            return;
        }
    }
    GetStringInto(in, little, out);
}

}  // namespace wire
}  // namespace game
