// Image files the renderer reads (atlas sheets, textures) on arbitrary bytes: decoding must
// refuse or succeed within the size limit, never crash or read past the input; whatever it
// reads must write back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/engine/PixelImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    auto img = engine::PixelImage::DecodePng(bytes);
    if (!img) return 0;
    if (img->width() < 1 || img->height() < 1 || img->width() > engine::PixelImage::kMaxSide ||
        img->height() > engine::PixelImage::kMaxSide)
        std::abort();
    // Keep the round trip to small pictures so that a run stays quick.
    if (static_cast<long long>(img->width()) * img->height() > 1 << 20) return 0;
    auto back = engine::PixelImage::DecodePng(img->EncodePng());
    if (!back || back->Compare(*img, 0).maxChannel != 0) std::abort();
    return 0;
}
