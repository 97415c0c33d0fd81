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

QLZ_INLINE uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

QLZ_INLINE uint32_t Hash(const uint8_t* p) {
    const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    return ((v >> 12) ^ v) & (kHashValues - 1);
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
    if (h.compressed > src.size()) return Status::Truncated;
    h.isCompressed = flags & 1;
    if (!h.isCompressed && h.compressed - h.length != h.decompressed) return Status::BadStoredSize;
    return Status::Ok;
}

// Appends `len` bytes copied from `dist` bytes back. The caller has checked dist >= 3 and that
// at least 4 output bytes remain after the match, which the 4-byte chunks rely on.
QLZ_INLINE void CopyMatch(uint8_t* out, size_t n, size_t dist, size_t len, size_t total) {
    uint8_t* d = out + n;
    const uint8_t* s = d - dist;
    uint8_t* const end = d + len;
    if (dist >= 8 && total - n >= len + 7) {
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
        while (done < len) {
            const size_t chunk = std::min(done, len - done);
            std::memcpy(d + done, d, chunk);
            done += chunk;
        }
    }
}

struct Decoder {
    const uint8_t* src;
    size_t end;  // C: reads stay below this
    size_t pos;
    uint8_t* out;
    size_t total;  // N
    size_t n = 0;
    size_t next = 0;  // level 1: first position not yet considered for the table
    uint32_t* table = nullptr;  // level 1: position + 1, 0 = empty

    QLZ_INLINE void HashUpTo(size_t limit) {
        while (next + 3 <= limit) {
            table[Hash(out + next)] = uint32_t(next + 1);
            ++next;
        }
    }

    // The items of one control word. Checked: the input may end inside this run.
    template <int Level, bool Checked>
    QLZ_INLINE Status Run(uint32_t cw) {
        while (cw != 1 && n < total) {
            if ((cw & 1) == 0) {
                // A run of literals up to the next match flag (or the sentinel).
                size_t k = size_t(std::countr_zero(cw));
                const size_t room = total - n;
                if (k > room) k = room;
                if constexpr (Checked) {
                    if (end - pos < k) return Status::StreamEnded;
                    std::memcpy(out + n, src + pos, k);
                } else {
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
                if constexpr (Level == 1) HashUpTo(n);
                continue;
            }
            size_t len;
            size_t dist;
            if constexpr (Level == 1) {
                if constexpr (Checked) {
                    if (end - pos < 2) return Status::StreamEnded;
                }
                const uint32_t t = uint32_t(src[pos]) | uint32_t(src[pos + 1]) << 8;
                const uint32_t c = t & 15;
                if (c != 0) {
                    len = c + 2;
                    pos += 2;
                } else {
                    if constexpr (Checked) {
                        if (end - pos < 3) return Status::StreamEnded;
                    }
                    len = src[pos + 2];
                    pos += 3;
                }
                const uint32_t slot = table[t >> 4];
                if (slot == 0) return Status::EmptySlot;
                dist = n - (slot - 1);
                if (dist < 3) return Status::BadDistance;
            } else {
                uint32_t v;
                size_t avail = 4;
                if constexpr (Checked) {
                    avail = std::min<size_t>(end - pos, 4);
                    if (avail == 0) return Status::StreamEnded;
                    v = 0;
                    for (size_t i = 0; i < avail; ++i) v |= uint32_t(src[pos + i]) << (8 * i);
                } else {
                    v = Load32(src + pos);
                }
                size_t tokenLen;
                switch (v & 3) {
                    case 0:
                        len = 3;
                        dist = (v & 0xFF) >> 2;
                        tokenLen = 1;
                        break;
                    case 1:
                        len = 3;
                        dist = (v & 0xFFFF) >> 2;
                        tokenLen = 2;
                        break;
                    case 2:
                        len = ((v >> 2) & 15) + 3;
                        dist = (v & 0xFFFF) >> 6;
                        tokenLen = 2;
                        break;
                    default:
                        if ((v & 0x7F) != 3) {
                            len = ((v >> 2) & 31) + 2;
                            dist = (v & 0xFFFFFF) >> 7;
                            tokenLen = 3;
                        } else {
                            len = ((v >> 7) & 255) + 3;
                            dist = v >> 15;
                            tokenLen = 4;
                        }
                        break;
                }
                if constexpr (Checked) {
                    if (tokenLen > avail) return Status::StreamEnded;
                }
                pos += tokenLen;
                if (dist < 3 || dist > n) return Status::BadDistance;
            }
            if (len < 3 || len + 4 > total - n) return Status::BadLength;
            CopyMatch(out, n, dist, len, total);
            if constexpr (Level == 1) {
                HashUpTo(n + 3);  // positions up to the match's start, now that its bytes exist
                next = n + len;   // the inside of a match is never hashed
            }
            n += len;
            cw >>= 1;
        }
        return Status::Ok;
    }

    template <int Level>
    Status Body() {
        while (n < total) {
            if (end - pos < 4) return Status::StreamEnded;
            const uint32_t cw = Load32(src + pos);
            pos += 4;
            if ((cw >> 31) == 0) return Status::BadControlWord;
            const Status s = (end - pos >= kRunInput) ? Run<Level, false>(cw) : Run<Level, true>(cw);
            if (s != Status::Ok) return s;
        }
        return Status::Ok;
    }
};

Status Decode(std::span<const uint8_t> source, const Header& h, std::span<uint8_t> out) {
    if (h.decompressed == 0) return Status::Ok;
    const uint8_t* src = source.data();
    if (!h.isCompressed) {
        std::memcpy(out.data(), src + h.length, h.decompressed);
        return Status::Ok;
    }
    Decoder d{src, h.compressed, h.length, out.data(), h.decompressed};
    if (((src[0] >> 2) & 3) == 1) {
        std::array<uint32_t, kHashValues> table{};
        d.table = table.data();
        return d.Body<1>();
    }
    return d.Body<3>();
}

}  // namespace

std::optional<uint32_t> QuickLZ::headerLen(std::span<const uint8_t> source) {
    if (source.empty()) return std::nullopt;
    return (source[0] & 2) ? 9u : 3u;
}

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
    if (h.decompressed > limit) return Status::TooLarge;
    out.resize(h.decompressed);
    const Status s = Decode(source, h, out);
    if (s != Status::Ok) out.clear();
    return s;
}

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
    return "unknown";
}

}  // namespace game
