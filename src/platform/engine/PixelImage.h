#pragma once
// PixelImage: an RGBA image of 8 bits per channel (straight alpha), rows from the top, and its
// PNG form (JPEGs decode too). What the interface renderer draws into and reads its sheets from.
//
// Sizes are 1 to kMaxSide pixels per side; anything else is refused with a reason, so a bad
// screen size or a hostile image header never asks for gigabytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PixelImage {
public:
    static constexpr int kMaxSide = 8192;

    PixelImage() = default;
    // A width x height image filled with one colour; nullopt with `error` set when a side is
    // zero, negative or above kMaxSide.
    static std::optional<PixelImage> Create(int width, int height, uint32_t rgba, std::string* error = nullptr);
    // Decodes a PNG (any colour type, converted to RGBA); nullopt with `error` set when the
    // bytes are not a readable PNG or the image is too large.
    static std::optional<PixelImage> DecodePng(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::optional<PixelImage> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
    // Decodes a baseline or progressive JPEG (grey, RGB or CMYK, made opaque RGBA); nullopt with
    // `error` set when the bytes are not a readable JPEG or the image is too large.
    static std::optional<PixelImage> DecodeJpeg(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // A PNG or a JPEG, told apart by their first bytes; anything else is refused.
    static std::optional<PixelImage> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

    // The PNG bytes of the image (empty when it has no pixels or encoding fails).
    std::vector<uint8_t> EncodePng() const;
    // Writes the PNG to a file (through a temporary file renamed into place); false with
    // `error` set when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Pixel (x, y) from the top-left corner as 0xRRGGBBAA; no bounds check beyond an assert.
    uint32_t At(int x, int y) const;
    void Set(int x, int y, uint32_t rgba);
    // The channels of pixel (x, y): r, g, b, a.
    uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // The largest difference of any channel of any pixel from another image of the same size
    // (255 when the sizes differ) and the number of pixels that differ by more than `tolerance`.
    struct Difference {
        int maxChannel = 0;
        size_t pixelsOver = 0;
    };
    Difference Compare(const PixelImage& other, int tolerance) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

// 0xRRGGBBAA from channels.
constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

}  // namespace engine
