/*
 * Packs bytes into one gzip member, unpacks a run of members, and turns bytes into well-formed
 * UTF-8 text. Both zlib directions work through a fixed buffer that is emptied into a growing
 * vector after each call. TryDecompress holds the whole unpacking logic and reports failure by its
 * return value; decompress turns that into an exception, and decompressString adds the decoding.
 * Calls share no state.
 */
#include "core/ByteUtils.h"

#include <zlib.h>

#include <algorithm>

#include "platform/engine/Utf8.h"

namespace game {

namespace {

constexpr size_t kBuffer = 4096;
constexpr int kGzipWindow = 15 + 16;  // deflate window of 32 KiB, gzip wrapper

// Decodes UTF-8, replacing each maximal ill-formed subpart by U+FFFD.
std::string DecodeUtf8(const uint8_t* p, size_t n) {
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        uint8_t c = p[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t need = 0;
        uint32_t cp = 0;
        // These bounds apply to the first continuation byte only. Narrowing them rejects overlong
        // forms (after E0 and F0), surrogates (after ED) and values above U+10FFFF (after F4).
        uint8_t lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            need = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            need = 2, cp = c & 0x0F, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            need = 3, cp = c & 0x07, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        else {
            // Bytes 80..C1 and F5..FF cannot start a sequence, so each is replaced alone and
            // decoding resumes at the next byte.
            engine::AppendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (size_t k = 0; k < need; ++k, ++j) {
            uint8_t b = j < n ? p[j] : 0;
            uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
            if (j >= n || b < min || b > max) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        engine::AppendUtf8(out, ok ? cp : 0xFFFD);
        // After a failure j stands on the byte that did not fit, which is read again as a possible
        // start: E2 82 41 gives one U+FFFD and then "A".
        i = j;
    }
    return out;
}

}  // namespace

std::vector<uint8_t> ByteUtils::compress(std::span<const uint8_t> data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw GzipError("gzip: the compressor cannot start");
    }
    std::vector<uint8_t> out;
    uint8_t buffer[kBuffer];
    zs.next_in = const_cast<Bytef*>(data.data());
    // Fed in pieces so that inputs beyond what one zlib call takes are whole too.
    size_t left = data.size();
    int rc = Z_OK;
    // The body runs once even for empty input, because that single Z_FINISH pass writes the header
    // and trailer.
    do {
        uInt piece = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
        zs.avail_in = piece;
        left -= piece;
        int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buffer;
            zs.avail_out = kBuffer;
            rc = deflate(&zs, flush);
            // A full buffer may mean deflate holds more output, so it is called again. On the last
            // piece the loop runs until Z_STREAM_END, without which the trailer could be missing.
            out.insert(out.end(), buffer, buffer + (kBuffer - zs.avail_out));
        } while (zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    } while (left > 0);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> ByteUtils::compressString(std::string_view input) {
    return compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
}

std::optional<std::vector<uint8_t>> ByteUtils::TryDecompress(std::span<const uint8_t> data,
                                                             std::string& error) {
    std::vector<uint8_t> out;
    // Empty input fails here too, so the loop below handles at least one member.
    if (data.size() < 2 || data[0] != 0x1F || data[1] != 0x8B) {
        error = "gzip: not a gzip stream (no gzip header)";
        return std::nullopt;
    }
    size_t pos = 0;
    uint8_t buffer[kBuffer];
    // Members follow one another; the data ends at the end of a member.
    while (pos < data.size()) {
        z_stream zs{};
        if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
            error = "gzip: the decompressor cannot start";
            return std::nullopt;
        }
        zs.next_in = const_cast<Bytef*>(data.data() + pos);
        size_t left = data.size() - pos;
        int rc = Z_OK;
        bool outputFull = false;  // inflate may hold output back until there is room
        while (rc != Z_STREAM_END) {
            if (zs.avail_in == 0 && left > 0) {
                uInt piece = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
                zs.avail_in = piece;
                left -= piece;
            }
            // With no input left and room to spare in the last call, inflate has nothing more to
            // give. rc is then not Z_STREAM_END, which is reported below as truncation.
            if (zs.avail_in == 0 && left == 0 && !outputFull) break;
            zs.next_out = buffer;
            zs.avail_out = kBuffer;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
                error = std::string("gzip: corrupt data (") + (zs.msg ? zs.msg : "inflate failed") + ")";
                inflateEnd(&zs);
                return std::nullopt;
            }
            size_t produced = kBuffer - zs.avail_out;
            outputFull = zs.avail_out == 0;
            // Tested before appending, so the result never passes the limit. The limit covers the
            // sum of all members, since out outlives the member loop.
            if (out.size() + produced > kMaxDecompressedBytes) {
                error = "gzip: the data is larger than the decompression limit";
                inflateEnd(&zs);
                return std::nullopt;
            }
            out.insert(out.end(), buffer, buffer + produced);
            if (rc == Z_BUF_ERROR) break;  // no progress: the input ran out
        }
        bool complete = rc == Z_STREAM_END;
        // Bytes remaining at the start, less those not yet handed to zlib, less those handed over
        // but unread. With 100 bytes remaining and a 60-byte member, left is 0 and avail_in is 40,
        // so 60 were consumed.
        size_t consumed = (data.size() - pos) - left - zs.avail_in;
        inflateEnd(&zs);
        if (!complete) {
            error = "gzip: truncated stream (the member ends early)";
            return std::nullopt;
        }
        pos += consumed;
        // Whatever follows a member must start another one, so even zero padding at the end is
        // refused.
        if (pos < data.size() && (data.size() - pos < 2 || data[pos] != 0x1F || data[pos + 1] != 0x8B)) {
            error = "gzip: bytes after the last member are not gzip";
            return std::nullopt;
        }
    }
    return out;
}

std::vector<uint8_t> ByteUtils::decompress(std::span<const uint8_t> data) {
    std::string error;
    std::optional<std::vector<uint8_t>> out = TryDecompress(data, error);
    if (!out) throw GzipError(error);
    return std::move(*out);
}

std::string ByteUtils::decompressString(std::span<const uint8_t> input) {
    return byteConverString(decompress(input));
}

std::string ByteUtils::byteConverString(std::span<const uint8_t> data) {
    return DecodeUtf8(data.data(), data.size());
}

std::string ByteUtils::byteConverString(std::span<const uint8_t> data, size_t index, size_t count) {
    if (index >= data.size()) return {};
    // The index check above keeps this subtraction from wrapping, and comparing with the remainder
    // avoids an index + count that could overflow.
    count = std::min(count, data.size() - index);
    return DecodeUtf8(data.data() + index, count);
}

}  // namespace game
