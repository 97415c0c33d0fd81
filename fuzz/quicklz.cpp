// QuickLZ blocks as a hostile state server could send them: decoding must fail cleanly or give
// exactly the declared size, and never touch memory outside the block or the output.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/QuickLZ.h"

namespace {

// The decoding procedure written plainly, one item and one byte at a time, every read checked:
// the fast decoder must accept exactly the blocks this accepts and give the same bytes.
bool Reference(const uint8_t* b, size_t size, std::vector<uint8_t>& out) {
    if (size < 3) return false;
    const uint8_t flags = b[0];
    // Flag bit 1 picks the header: 9 bytes with two 4-byte sizes, or 3 bytes with two 1-byte
    // sizes.
    const size_t hl = (flags & 2) ? 9 : 3;
    if (size < hl || (flags & 0x30) != 0) return false;
    const int level = (flags >> 2) & 3;
    if (level != 1 && level != 3) return false;
    // Little-endian read with no bounds check of its own: each caller first makes sure that the
    // bytes are there.
    auto le = [&](size_t at, size_t bytes) {
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i) v |= uint64_t(b[at + i]) << (8 * i);
        return v;
    };
    const size_t c = hl == 9 ? le(1, 4) : b[1];
    const size_t total = hl == 9 ? le(5, 4) : b[2];
    // c counts the header too and may be below size, as bytes after the block are ignored. The cap
    // on total equals the limit given to tryDecompress, so both sides refuse the same blocks.
    if (c < hl || c > size || total > (1u << 20)) return false;
    out.clear();
    if (!(flags & 1)) {
        if (c != hl + total) return false;
        out.assign(b + hl, b + hl + total);
        return true;
    }
    // Level 1 matches name a hash, not a distance; -1 marks a slot no position has filled yet.
    std::vector<int64_t> table(4096, -1);
    size_t next = 0, pos = hl, left = 0;
    uint32_t cw = 0;
    auto hash = [&](size_t q) {
        const uint32_t v = out[q] | out[q + 1] << 8 | out[q + 2] << 16;
        return ((v >> 12) ^ v) & 0xFFF;
    };
    while (out.size() < total) {
        if (left == 0) {
            if (pos + 4 > c) return false;
            cw = uint32_t(le(pos, 4));
            pos += 4;
            // A control word carries 31 item flags, lowest first; its top bit must be set.
            if (!(cw >> 31)) return false;
            left = 31;
        }
        const bool match = cw & 1;
        cw >>= 1;
        --left;
        const size_t n = out.size();
        if (!match) {
            if (pos >= c) return false;
            out.push_back(b[pos++]);
            // A position is hashed only once its three bytes are written, so next trails the
            // output by up to two.
            if (level == 1)
                while (next + 3 <= out.size()) table[hash(next)] = int64_t(next), ++next;
            continue;
        }
        size_t len, from;
        if (level == 1) {
            if (pos + 2 > c) return false;
            const uint32_t t = uint32_t(le(pos, 2));
            // A nonzero low nibble gives lengths 3 to 17: t = 0x1231 means length 3, slot 0x123.
            // Zero takes the length from a third byte.
            if (t & 15) {
                len = (t & 15) + 2;
                pos += 2;
            } else {
                if (pos + 3 > c) return false;
                len = b[pos + 2];
                pos += 3;
            }
            if (table[t >> 4] < 0) return false;
            from = size_t(table[t >> 4]);
        } else {
            if (pos >= c) return false;
            const uint8_t f = b[pos];
            // With both low bits set, the next five bits choose the form: 0x07 has 1 there, so 3
            // bytes and length 3; 0x03 has 0, so 4 bytes.
            const size_t bytes = (f & 3) == 0 ? 1 : (f & 3) != 3 ? 2 : (f & 0x7F) != 3 ? 3 : 4;
            if (pos + bytes > c) return false;
            const uint32_t v = uint32_t(le(pos, bytes));
            size_t d;
            switch (f & 3) {
                case 0: len = 3, d = v >> 2; break;
                case 1: len = 3, d = v >> 2; break;
                case 2: len = ((v >> 2) & 15) + 3, d = v >> 6; break;
                default:
                    if (bytes == 3) len = ((v >> 2) & 31) + 2, d = v >> 7;
                    else len = ((v >> 7) & 255) + 3, d = v >> 15;
            }
            pos += bytes;
            if (d < 3 || d > n) return false;
            from = n - d;
        }
        // A match must end at least four bytes before total: with total 20 and n 10, len is at
        // most 6. n < total here, so the subtraction cannot wrap.
        if (n - from < 3 || len < 3 || len + 4 > total - n) return false;
        // Source and destination may overlap, so bytes go one by one: distance 3 and length 9
        // repeat three bytes three times.
        for (size_t i = 0; i < len; ++i) out.push_back(out[from + i]);
        if (level == 1) {
            while (next <= n) table[hash(next)] = int64_t(next), ++next;
            // Positions inside the match after its first are never hashed: n = 10, len = 5 hashes
            // up to 10 and resumes at 15.
            next = n + len;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::QuickLZ;
    const std::span<const uint8_t> block(data, size);
    std::vector<uint8_t> out;
    const auto status = QuickLZ::tryDecompress(block, out, 1u << 20);
    if (status == QuickLZ::Status::Ok && out.size() != *QuickLZ::sizeDecompressed(block)) std::abort();
    if (status != QuickLZ::Status::Ok && !out.empty()) std::abort();
    std::vector<uint8_t> expected;
    const bool ok = Reference(data, size, expected);
    // TooLarge counts as a refusal here, like any status but Ok.
    if (ok != (status == QuickLZ::Status::Ok)) std::abort();
    if (ok && expected != out) std::abort();
    // The in-place form must agree with the allocating one.
    if (const auto n = QuickLZ::sizeDecompressed(block); n && *n <= (1u << 20)) {
        std::vector<uint8_t> exact(*n);
        const auto again = QuickLZ::decompressInto(block, exact);
        if (status != QuickLZ::Status::TooLarge && again != status) std::abort();
        if (again == QuickLZ::Status::Ok && exact != out) std::abort();
    }
    return 0;
}
