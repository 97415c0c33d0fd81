/*
 * Decompresses single QuickLZ blocks of levels 1 and 3 and reports corrupt input as a Status.
 * ReadHeader checks the sizes and flags first, and Decode relies on that: it copies stored blocks
 * and hands compressed ones to Body. Body reads one control word at a time and passes it to Run,
 * which emits literals and matches until the word or the output is used up. The two share a State
 * with the input and output positions; at level 1 it also carries a hash table rebuilt from the
 * output as decoding goes on.
 */
#include "net/QuickLZ.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace game {
namespace {

using Status = QuickLZ::Status;

constexpr uint32_t kHashValues = 4096;
// Bytes the items of one control word can read at most (31 items of up to 4 bytes), plus the
// 32 bytes a literal run may over-read. With this much input left, a run needs no checks.
constexpr size_t kRunInput = 31 * 4 + 32;

#define QLZ_INLINE inline __attribute__((always_inline))

// The memcpy allows unaligned addresses, and the swap gives the same little-endian value on every
// host.
QLZ_INLINE uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

struct Header {
    uint32_t length = 0;      // 3 or 9
    uint32_t compressed = 0;  // C: the whole block
    uint32_t decompressed = 0;
    bool isCompressed = false;
};

Status ReadHeader(std::span<const uint8_t> src, Header& h) {
    if (src.empty()) return Status::ShortHeader;
    const uint8_t flags = src[0];
    // Bit 1 of the flags selects the long header with two 32-bit sizes; otherwise each size is a
    // single byte. The length check has to precede the size reads below.
    h.length = (flags & 2) ? 9 : 3;
    if (src.size() < h.length) return Status::ShortHeader;
    if (flags & 0x30) return Status::BadFlags;
    const int level = (flags >> 2) & 3;
    if (level != 1 && level != 3) return Status::BadLevel;
    if (h.length == 9) {
        h.compressed = Load32(src.data() + 1);
        h.decompressed = Load32(src.data() + 5);
    } else {
        h.compressed = src[1];
        h.decompressed = src[2];
    }
    if (h.compressed < h.length) return Status::BadBlockSize;
    // Bytes after the block are allowed; decoding stops at h.compressed, not at the end of the
    // span.
    if (h.compressed > src.size()) return Status::Truncated;
    h.isCompressed = flags & 1;
    // A stored block is header plus raw bytes, so a 3-byte header with 5 data bytes must state 8
    // and 5. Decode's plain copy depends on this equality.
    if (!h.isCompressed && h.compressed - h.length != h.decompressed) return Status::BadStoredSize;
    return Status::Ok;
}

// Appends `len` bytes copied from `dist` bytes back. The caller has checked dist >= 3 and that
// at least 4 output bytes remain after the match, which the 4-byte chunks rely on.
QLZ_INLINE void CopyMatch(uint8_t* out, size_t n, size_t dist, size_t len, size_t total) {
    uint8_t* d = out + n;
    const uint8_t* s = d - dist;
    uint8_t* const end = d + len;
    // Each step is no longer than the distance, so source and destination of one memcpy never
    // overlap. The last step may write up to 15 bytes past the match, hence the room test; later
    // output overwrites them.
    if (dist >= 16 && total - n >= len + 15) {
        // Most matches are short: one 16-byte step covers them.
        do {
            std::memcpy(d, s, 16);
            d += 16;
            s += 16;
        } while (d < end);
    } else if (dist >= 8 && total - n >= len + 7) {
        do {
            std::memcpy(d, s, 8);
            d += 8;
            s += 8;
        } while (d < end);
    } else if (dist >= 4) {
        do {
            std::memcpy(d, s, 4);
            d += 4;
            s += 4;
        } while (d < end);
    } else {
        // Distance 3: repeat the last three bytes, doubling the copied stretch each time.
        std::memcpy(d, s, dist);
        size_t done = dist;
        // For len 10 the chunks are 3, 3 and 4 bytes. Each copy starts at a multiple of three, so
        // the pattern stays in phase.
        while (done < len) {
            const size_t chunk = std::min(done, len - done);
            std::memcpy(d + done, d, chunk);
            done += chunk;
        }
    }
}

// Level-3 token forms by first byte: token bytes, and how length and distance sit in the
// token read as a little-endian number. A table keeps the form choice free of branches.
struct Form {
    uint8_t bytes;
    uint8_t lenShift;
    uint8_t lenMask;
    uint8_t lenAdd;
    uint8_t distShift;
    uint32_t tokenMask;
};

constexpr std::array<Form, 256> MakeForms() {
    std::array<Form, 256> f{};
    for (int b = 0; b < 256; ++b) {
        // The low two bits choose the form. Forms 0 and 1 have a fixed length of 3 and spend the
        // remaining bits on distance. Form 2 example: bytes 0x96 0x01 read as 0x0196, giving
        // length 5 + 3 = 8 and distance 6.
        switch (b & 3) {
            case 0: f[b] = {1, 0, 0, 3, 2, 0xFF}; break;
            case 1: f[b] = {2, 0, 0, 3, 2, 0xFFFF}; break;
            case 2: f[b] = {2, 2, 15, 3, 6, 0xFFFF}; break;
            default:
                // In the 3-byte form five bits hold the length less 2. All five being zero would
                // mean length 2, which is no valid match, so that pattern selects the 4-byte form
                // with lengths 3 to 258.
                f[b] = (b & 0x7F) != 3 ? Form{3, 2, 31, 2, 7, 0xFFFFFF} : Form{4, 7, 255, 3, 15, 0xFFFFFFFF};
                break;
        }
    }
    return f;
}

constexpr std::array<Form, 256> kForms = MakeForms();

// Decoding state, kept in locals of one function so that output stores (which may alias
// anything) do not force it through memory.
struct State {
    const uint8_t* src;
    size_t end;  // C: reads stay below this
    size_t pos;
    uint8_t* out;
    size_t total;  // N
    size_t n;
    size_t next;      // level 1: first position not yet considered for the table
    uint32_t* table;  // level 1: position + 1, 0 = empty
};

// Enters each position whose three bytes all lie below limit. A later position with the same hash
// replaces the earlier one, so a token finds the most recent.
QLZ_INLINE void HashUpTo(State& s, size_t limit) {
    size_t next = s.next;
    const uint8_t* out = s.out;
    uint32_t* table = s.table;
    // A 4-byte load reads one byte past the three hashed, so it stops 4 bytes before the end.
    const size_t wide = std::min(limit, s.total - 1);
    for (; next + 3 <= wide; ++next) {
        const uint32_t v = Load32(out + next) & 0xFFFFFF;
        table[((v >> 12) ^ v) & (kHashValues - 1)] = uint32_t(next + 1);
    }
    // Handles the last position or so, where a 4-byte load would pass the end of the output, by
    // reading three single bytes.
    for (; next + 3 <= limit; ++next) {
        const uint32_t v = uint32_t(out[next]) | uint32_t(out[next + 1]) << 8 | uint32_t(out[next + 2]) << 16;
        table[((v >> 12) ^ v) & (kHashValues - 1)] = uint32_t(next + 1);
    }
    s.next = next;
}

// The items of one control word. Checked: the input may end inside this run.
template <int Level, bool Checked>
QLZ_INLINE Status Run(State& s, uint32_t cw) {
    const uint8_t* const src = s.src;
    uint8_t* const out = s.out;
    const size_t total = s.total;
    const size_t end = s.end;
    size_t pos = s.pos;
    size_t n = s.n;
    Status status = Status::Ok;
    // The highest set bit of the word is a sentinel, not an item; once the shifts have brought it
    // down to bit 0, cw is 1 and the word is spent. Flags left over when the output is full are
    // ignored.
    while (cw != 1 && n < total) {
        if ((cw & 1) == 0) {
            // A run of literals up to the next match flag (or the sentinel).
            size_t k = size_t(std::countr_zero(cw));
            const size_t room = total - n;
            if (k > room) k = room;
            if constexpr (Checked) {
                if (end - pos < k) {
                    status = Status::StreamEnded;
                    break;
                }
                std::memcpy(out + n, src + pos, k);
            } else {
                // Two fixed copies replace one of variable length. They may write more than k
                // bytes, which is why 32 bytes of room are needed; the surplus is overwritten by
                // the items that follow.
                if (room >= 32) {
                    std::memcpy(out + n, src + pos, 16);
                    std::memcpy(out + n + 16, src + pos + 16, 16);
                } else {
                    std::memcpy(out + n, src + pos, k);
                }
            }
            n += k;
            pos += k;
            cw >>= k;
            if constexpr (Level == 1) HashUpTo(s, n);
            continue;
        }
        size_t len;
        size_t dist;
        if constexpr (Level == 1) {
            if constexpr (Checked) {
                if (end - pos < 2) {
                    status = Status::StreamEnded;
                    break;
                }
            }
            // The low 4 bits are the length code and the upper 12 the hash slot: bytes 0x21 0x43
            // give code 1, so length 3, and slot 0x432. Code 0 means that a third byte holds the
            // length.
            const uint32_t t = uint32_t(src[pos]) | uint32_t(src[pos + 1]) << 8;
            const uint32_t c = t & 15;
            if (c != 0) {
                len = c + 2;
                pos += 2;
            } else {
                if constexpr (Checked) {
                    if (end - pos < 3) {
                        status = Status::StreamEnded;
                        break;
                    }
                }
                len = src[pos + 2];
                pos += 3;
            }
            const uint32_t slot = s.table[t >> 4];
            if (slot == 0) {
                status = Status::EmptySlot;
                break;
            }
            // Slots store position + 1, so slot value 5 at n = 12 means position 4 and distance 8.
            dist = n - (slot - 1);
            if (dist < 3) {
                status = Status::BadDistance;
                break;
            }
        } else {
            uint32_t v;
            const Form* form;
            if constexpr (Checked) {
                // Near the end of the input fewer than 4 bytes may remain. The token is built from
                // what is there, and rejected if its form needs more.
                const size_t avail = std::min<size_t>(end - pos, 4);
                if (avail == 0) {
                    status = Status::StreamEnded;
                    break;
                }
                v = 0;
                for (size_t i = 0; i < avail; ++i) v |= uint32_t(src[pos + i]) << (8 * i);
                form = &kForms[v & 0xFF];
                if (form->bytes > avail) {
                    status = Status::StreamEnded;
                    break;
                }
            } else {
                v = Load32(src + pos);
                form = &kForms[v & 0xFF];
            }
            len = ((v >> form->lenShift) & form->lenMask) + form->lenAdd;
            dist = (v & form->tokenMask) >> form->distShift;
            pos += form->bytes;
            // A distance above n would read before the output's first byte.
            if (dist < 3 || dist > n) {
                status = Status::BadDistance;
                break;
            }
        }
        // At least 4 output bytes must remain after a match, so a block can't end in one.
        // CopyMatch's 4-byte steps use that slack.
        if (len < 3 || len + 4 > total - n) {
            status = Status::BadLength;
            break;
        }
        CopyMatch(out, n, dist, len, total);
        if constexpr (Level == 1) {
            s.n = n;
            // The positions just before the match needed its first bytes to complete their three,
            // so this has to follow the copy. With n = 10 and length 5, positions up to 10 are
            // entered and hashing resumes at 15.
            HashUpTo(s, n + 3);  // positions up to the match's start, now that its bytes exist
            s.next = n + len;    // the inside of a match is never hashed
        }
        n += len;
        cw >>= 1;
    }
    s.pos = pos;
    s.n = n;
    return status;
}

template <int Level>
Status Body(const uint8_t* src, size_t end, size_t pos, uint8_t* out, size_t total, uint32_t* table) {
    State s{src, end, pos, out, total, 0, 0, table};
    // Every word yields at least one byte of output or an error, so the loop ends.
    while (s.n < total) {
        if (end - s.pos < 4) return Status::StreamEnded;
        const uint32_t cw = Load32(src + s.pos);
        s.pos += 4;
        // Without the sentinel bit Run could shift the word down to 0 and never see its end value
        // 1.
        if ((cw >> 31) == 0) return Status::BadControlWord;
        // The unchecked variant is chosen only when the largest possible run fits in the remaining
        // input; the last words of a block use the checked one.
        const Status r = (end - s.pos >= kRunInput) ? Run<Level, false>(s, cw) : Run<Level, true>(s, cw);
        if (r != Status::Ok) return r;
    }
    return Status::Ok;
}

Status Decode(std::span<const uint8_t> source, const Header& h, std::span<uint8_t> out) {
    // Returns before out.data() is used, as it may be null for an empty span.
    if (h.decompressed == 0) return Status::Ok;
    const uint8_t* src = source.data();
    if (!h.isCompressed) {
        std::memcpy(out.data(), src + h.length, h.decompressed);
        return Status::Ok;
    }
    if (((src[0] >> 2) & 3) == 1) {
        // The table must start zeroed, since 0 marks an empty slot. It takes 16 KiB of stack.
        std::array<uint32_t, kHashValues> table{};
        return Body<1>(src, h.compressed, h.length, out.data(), h.decompressed, table.data());
    }
    return Body<3>(src, h.compressed, h.length, out.data(), h.decompressed, nullptr);
}

}  // namespace

std::optional<uint32_t> QuickLZ::headerLen(std::span<const uint8_t> source) {
    if (source.empty()) return std::nullopt;
    return (source[0] & 2) ? 9u : 3u;
}

// Reads the size field only; level, flags and the block's real length are not checked here.
std::optional<uint32_t> QuickLZ::sizeDecompressed(std::span<const uint8_t> source) {
    const auto hl = headerLen(source);
    if (!hl || source.size() < *hl) return std::nullopt;
    return *hl == 9 ? Load32(source.data() + 5) : uint32_t(source[2]);
}

std::optional<uint32_t> QuickLZ::sizeCompressed(std::span<const uint8_t> source) {
    const auto hl = headerLen(source);
    if (!hl || source.size() < *hl) return std::nullopt;
    return *hl == 9 ? Load32(source.data() + 1) : uint32_t(source[1]);
}

// The output must have exactly the size the header states. After an error in the token stream it
// may hold partly decoded data.
QuickLZ::Status QuickLZ::decompressInto(std::span<const uint8_t> source, std::span<uint8_t> out) {
    Header h;
    if (const Status s = ReadHeader(source, h); s != Status::Ok) return s;
    if (out.size() != h.decompressed) return Status::OutputSizeMismatch;
    return Decode(source, h, out);
}

QuickLZ::Status QuickLZ::tryDecompress(std::span<const uint8_t> source, std::vector<uint8_t>& out,
                                       uint32_t limit) {
    out.clear();
    Header h;
    if (const Status s = ReadHeader(source, h); s != Status::Ok) return s;
    // Checked before the resize, so a header can't cause an allocation above the limit.
    if (h.decompressed > limit) return Status::TooLarge;
    out.resize(h.decompressed);
    const Status s = Decode(source, h, out);
    // On failure the caller gets an empty vector, never a partial result. Since out is cleared at
    // the start, source must not be a view into it.
    if (s != Status::Ok) out.clear();
    return s;
}

// The throwing form of tryDecompress, with the status text in the exception.
std::vector<uint8_t> QuickLZ::decompress(std::span<const uint8_t> source, uint32_t limit) {
    std::vector<uint8_t> out;
    const Status s = tryDecompress(source, out, limit);
    if (s != Status::Ok) throw QuickLZError(std::string("QuickLZ: ") + describe(s));
    return out;
}

const char* QuickLZ::describe(Status status) {
    switch (status) {
        case Status::Ok: return "ok";
        case Status::ShortHeader: return "block shorter than its header";
        case Status::BadFlags: return "streaming blocks are not supported";
        case Status::BadLevel: return "compression level is not 1 or 3";
        case Status::BadBlockSize: return "compressed size smaller than the header";
        case Status::Truncated: return "block truncated (compressed size exceeds the data)";
        case Status::TooLarge: return "decompressed size exceeds the limit";
        case Status::BadStoredSize: return "stored block sizes disagree";
        case Status::BadControlWord: return "corrupt control word";
        case Status::StreamEnded: return "token stream ends before the output is complete";
        case Status::EmptySlot: return "match names an empty hash slot";
        case Status::BadDistance: return "match reaches before the start of the output";
        case Status::BadLength: return "match length out of range";
        case Status::OutputSizeMismatch: return "output buffer size differs from the header";
    }
    // Reached only by a value outside the enumerators handled above.
    return "unknown";
}

}  // namespace game
