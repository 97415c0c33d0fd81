#pragma once
// QuickLZ 1.5.0 block decompression (levels 1 and 3, streaming off), as the state server
// compresses its replies. The client never compresses. Every function is stateless and may
// run on any thread. Nothing here trusts the block's header: every read stays inside the
// given bytes and every write inside the declared output.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// Thrown by QuickLZ::decompress; the receive path ends the connection on it.
class QuickLZError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class QuickLZ {
public:
    // Largest decompressed size accepted by default (far above any state-server reply);
    // larger blocks are rejected before anything is allocated.
    static constexpr uint32_t kMaxDecompressed = 16u * 1024u * 1024u;

    enum class Status {
        Ok,
        ShortHeader,       // fewer bytes than the header needs
        BadFlags,          // streaming bits set: such a block depends on earlier blocks
        BadLevel,          // level other than 1 or 3
        BadBlockSize,      // compressed size below the header length
        Truncated,         // compressed size above the bytes given
        TooLarge,          // decompressed size above the limit
        BadStoredSize,     // stored block whose sizes disagree
        BadControlWord,    // control word without its top bit
        StreamEnded,       // token stream ran out before the output was complete
        EmptySlot,         // level-1 match naming a slot nothing was inserted into
        BadDistance,       // match reaching before the start of the output
        BadLength,         // match too short or running into the last 4 output bytes
        OutputSizeMismatch // decompressInto given a buffer of the wrong size
    };

    // 9 when bit 1 of the flags is set, else 3; nullopt for empty input.
    static std::optional<uint32_t> headerLen(std::span<const uint8_t> source);
    // The decompressed size from the header (little-endian in the 9-byte form);
    // nullopt when the source is shorter than its header.
    static std::optional<uint32_t> sizeDecompressed(std::span<const uint8_t> source);
    // The whole block's size from the header, header included; nullopt as above.
    static std::optional<uint32_t> sizeCompressed(std::span<const uint8_t> source);

    // A new array of exactly the decompressed size. Throws QuickLZError for a block that is
    // malformed, truncated, of another level or larger than `limit`. Only the first
    // sizeCompressed bytes belong to the block; bytes after them are ignored. A header that
    // declares zero output gives an empty array (the caller drops the message).
    static std::vector<uint8_t> decompress(std::span<const uint8_t> source,
                                           uint32_t limit = kMaxDecompressed);

    // Decodes into `out`, which must be exactly sizeDecompressed bytes (no allocation).
    // On failure `out` holds no usable bytes.
    static Status decompressInto(std::span<const uint8_t> source, std::span<uint8_t> out);

    // Non-throwing form of decompress: Ok and the bytes in `out`, or the reason.
    static Status tryDecompress(std::span<const uint8_t> source, std::vector<uint8_t>& out,
                                uint32_t limit = kMaxDecompressed);

    // A short English text for a status, for logs and exceptions.
    static const char* describe(Status status);
};

}  // namespace game
