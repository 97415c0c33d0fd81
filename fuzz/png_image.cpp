// Image files the renderer reads (atlas sheets, textures). Random bytes almost never get past
// the PNG signature and the header's checksum, so this target builds its files: a well-formed
// header (checksum right) whose size, bit depth and colour type come from the input, image data
// compressed from the input, and the file cut short where the input says. That reaches our own
// checks and what we promise about their result:
//   - a side of 0 or above PixelImage::kMaxSide is refused, whatever the rest of the file;
//   - a file cut before its image data ends is refused (never a picture of half-read rows);
//   - what is accepted has the header's size, four channels a pixel, and writes back and reads
//     again unchanged.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/PixelImage.h"

namespace {

struct Input {
    const uint8_t* p;
    size_t n;
    uint8_t u8() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    uint16_t u16() { return static_cast<uint16_t>(u8() << 8 | u8()); }
};

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Be32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    Be32(out, static_cast<uint32_t>(crc));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    const uint8_t shape = in.u8();
    // Small sides decode for real; the large ones are all past the limit (a side at the limit
    // with no data behind it would only make each run allocate the whole picture).
    uint32_t w = 1 + in.u8() % 48;
    uint32_t h = 1 + in.u8() % 48;
    if (shape & 1) w = (shape & 2) ? 0u : static_cast<uint32_t>(engine::PixelImage::kMaxSide) + 1 + in.u16();
    if (shape & 4) h = (shape & 8) ? 0u : static_cast<uint32_t>(engine::PixelImage::kMaxSide) + 1 + in.u16();
    // Colour type and the bit depths it allows: grey, RGB, palette, grey + alpha, RGBA.
    static const struct {
        uint8_t type, channels;
        uint8_t depths[5];
        uint8_t count;
    } kKinds[] = {{0, 1, {1, 2, 4, 8, 16}, 5},
                  {2, 3, {8, 16}, 2},
                  {3, 1, {1, 2, 4, 8}, 4},
                  {4, 2, {8, 16}, 2},
                  {6, 4, {8, 16}, 2}};
    const auto& kind = kKinds[in.u8() % 5];
    const uint8_t depth = kind.depths[in.u8() % kind.count];
    const uint16_t cutAt = in.u16();
    const bool cut = (shape & 16) != 0;

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, w);
    Be32(ihdr, h);
    ihdr.insert(ihdr.end(), {depth, kind.type, 0, 0, 0});
    Chunk(file, "IHDR", ihdr);
    if (kind.type == 3) {
        std::vector<uint8_t> plte;
        for (int i = 0; i < 3 * (1 << (depth > 4 ? 4 : depth)); ++i) plte.push_back(in.u8());
        Chunk(file, "PLTE", plte);
    }
    // The scanlines: a filter byte (0 to 4, from the input) and the row's bytes, filled from the
    // input (zeros once it is used up). Oversized pictures get one row: they are refused first.
    const bool small = w >= 1 && h >= 1 && w <= 48 && h <= 48;
    const size_t rowBytes = small ? (static_cast<size_t>(w) * kind.channels * depth + 7) / 8 : 16;
    const size_t rows = small ? h : 1;
    std::vector<uint8_t> raw;
    for (size_t y = 0; y < rows; ++y) {
        raw.push_back(in.u8() % 5);
        for (size_t x = 0; x < rowBytes; ++x) raw.push_back(in.u8());
    }
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return 0;
    packed.resize(packedSize);
    Chunk(file, "IDAT", packed);
    const size_t dataEnd = file.size();
    Chunk(file, "IEND", {});
    if (cut) file.resize(cutAt % file.size());

    std::string why;
    auto img = engine::PixelImage::DecodePng(file, &why);
    const bool outside = w < 1 || h < 1 || w > static_cast<uint32_t>(engine::PixelImage::kMaxSide) ||
                         h > static_cast<uint32_t>(engine::PixelImage::kMaxSide);
    if (outside && img) std::abort();                       // the size limit held whatever came after
    if (cut && file.size() < dataEnd && img) std::abort();  // half-read rows passed as a picture
    if (!img) return 0;
    if (static_cast<uint32_t>(img->width()) != w || static_cast<uint32_t>(img->height()) != h) std::abort();
    if (img->pixels().size() != static_cast<size_t>(w) * h * 4) std::abort();
    auto back = engine::PixelImage::DecodePng(img->EncodePng());
    if (!back || back->Compare(*img, 0).maxChannel != 0) std::abort();
    return 0;
}
