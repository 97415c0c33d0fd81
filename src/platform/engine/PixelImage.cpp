/*
 * Stores images as tightly packed RGBA bytes, four per pixel, and moves them to and from PNG
 * through libpng's simplified API. Creation and decoding share one size check, and failures come
 * back as an empty result or false, with a text if the caller passed an error string. Loading
 * wraps decoding, and saving wraps encoding.
 */
#include "platform/engine/PixelImage.h"

#include <png.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// The sides come in as long long so that libpng's unsigned 32-bit sizes are checked before they
// are narrowed to int.
bool SizeOk(long long w, long long h, std::string* error) {
    if (w <= 0 || h <= 0 || w > PixelImage::kMaxSide || h > PixelImage::kMaxSide) {
        SetError(error, "image size " + std::to_string(w) + " x " + std::to_string(h) +
                            " is outside 1.." + std::to_string(PixelImage::kMaxSide) + " pixels per side");
        return false;
    }
    return true;
}

}  // namespace

std::optional<PixelImage> PixelImage::Create(int width, int height, uint32_t rgba, std::string* error) {
    if (!SizeOk(width, height, error)) return std::nullopt;
    PixelImage img;
    img.width_ = width;
    img.height_ = height;
    // Red sits in the highest byte: 0x11223344 is stored as 11, 22, 33, 44, whatever the byte
    // order of the machine.
    const uint8_t c[4] = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                          static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    // One row of the colour, then copies of it: no zero fill before the colour.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (size_t i = 0; i < row.size(); i += 4) std::memcpy(&row[i], c, 4);
    // With the full size reserved, adding rows never reallocates. The factors are size_t, so the
    // product is not computed in int.
    img.pixels_.reserve(row.size() * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) img.pixels_.insert(img.pixels_.end(), row.begin(), row.end());
    return img;
}

std::optional<PixelImage> PixelImage::DecodePng(const std::vector<uint8_t>& bytes, std::string* error) {
    png_image image;
    // libpng requires the struct to be zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("not a readable PNG: ") + (bytes.empty() ? "no bytes" : image.message));
        png_image_free(&image);
        return std::nullopt;
    }
    // Only the header has been read at this point, so an oversized image is refused before its
    // pixel buffer is allocated.
    if (!SizeOk(image.width, image.height, error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Must follow the begin call, which fills in the file's own format, and precede
    // PNG_IMAGE_SIZE, which depends on it. libpng then converts greyscale, palette and other kinds
    // to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    PixelImage img;
    img.width_ = static_cast<int>(image.width);
    img.height_ = static_cast<int>(image.height);
    img.pixels_.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding. A successful finish releases libpng's state
    // itself, so the return below needs no free.
    if (!png_image_finish_read(&image, nullptr, img.pixels_.data(), 0, nullptr)) {
        SetError(error, std::string("corrupt PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return img;
}

std::optional<PixelImage> PixelImage::LoadPng(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The reason is collected locally so that the file path can be put in front of it.
    std::string why;
    auto img = DecodePng(bytes, &why);
    if (!img) SetError(error, file.string() + ": " + why);
    return img;
}

std::vector<uint8_t> PixelImage::EncodePng() const {
    if (empty()) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    // size now holds the number of bytes actually written.
    out.resize(size);
    return out;
}

bool PixelImage::SavePng(const std::filesystem::path& file, std::string* error) const {
    std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) {
        SetError(error, "cannot encode an empty image as PNG");
        return false;
    }
    // The data goes to a neighbouring file first, such as a.png.tmp for a.png, so a failed write
    // leaves an existing target as it was.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, so buffered bytes are flushed
        // and no open handle gets in the way.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            SetError(error, "cannot write " + tmp.string());
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        SetError(error, "cannot rename " + tmp.string() + ": " + ec.message());
        // This reuses ec, which is fine only because its message was copied out above.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

uint32_t PixelImage::At(int x, int y) const {
    // The bounds are checked only in builds with assertions on; otherwise the caller must keep x
    // and y in range.
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return Rgba(p[0], p[1], p[2], p[3]);
}

void PixelImage::Set(int x, int y, uint32_t rgba) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

PixelImage::Difference PixelImage::Compare(const PixelImage& other, int tolerance) const {
    Difference d;
    // Images of different size are not compared pixel by pixel: the larger area counts as
    // different, so 4 x 4 against 2 x 10 gives 20.
    if (other.width_ != width_ || other.height_ != height_) {
        d.maxChannel = 255;
        d.pixelsOver = static_cast<size_t>(std::max(width_ * height_, other.width_ * other.height_));
        return d;
    }
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        int worst = 0;
        // A pixel is judged by its worst channel and counted at most once. Widening to int keeps
        // differences such as 3 - 5 from wrapping.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{pixels_[i + c]} - int{other.pixels_[i + c]}));
        d.maxChannel = std::max(d.maxChannel, worst);
        // The tolerance itself still passes: at tolerance 3 a difference of 3 is not counted and 4
        // is, while maxChannel records both.
        if (worst > tolerance) ++d.pixelsOver;
    }
    return d;
}

}  // namespace engine
