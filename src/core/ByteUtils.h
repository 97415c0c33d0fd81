#pragma once
// ByteUtils: gzip (RFC 1952) compression of byte arrays, and UTF-8 decoding. The client log
// upload compresses with it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Bytes that are not a complete, intact gzip stream.
class GzipError : public std::runtime_error {
public:
    explicit GzipError(const std::string& what) : std::runtime_error(what) {}
};

class ByteUtils {
public:
    // Output limit of decompress: a hostile stream cannot make the client exhaust its memory.
    static constexpr size_t kMaxDecompressedBytes = size_t{256} << 20;

    // One complete gzip member holding `data` (header, deflate data, trailer); an empty input
    // gives a member with no data.
    static std::vector<uint8_t> compress(std::span<const uint8_t> data);
    // compress of the UTF-8 bytes of `input`.
    static std::vector<uint8_t> compressString(std::string_view input);
    // The data of every gzip member in `data`, one after another. Throws GzipError naming the
    // fault when the bytes are not gzip, a member is corrupt or truncated, or the output would
    // pass kMaxDecompressedBytes.
    static std::vector<uint8_t> decompress(std::span<const uint8_t> data);
    // decompress without throwing: nullopt and the reason in `error`.
    static std::optional<std::vector<uint8_t>> TryDecompress(std::span<const uint8_t> data,
                                                             std::string& error);
    // byteConverString of decompress (throws GzipError likewise).
    static std::string decompressString(std::span<const uint8_t> input);
    // UTF-8 decoding of the bytes (ill-formed sequences become U+FFFD).
    static std::string byteConverString(std::span<const uint8_t> data);
    // The same for `count` bytes from `index`, clamped to the bytes there are.
    static std::string byteConverString(std::span<const uint8_t> data, size_t index, size_t count);
};

}  // namespace game
