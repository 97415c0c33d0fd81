#pragma once
// GlyphRasterizer: one outline font file (TrueType/OpenType, collections too) rasterised by
// FreeType into coverage bitmaps, cached per code point and pixel size.
//
// A file that cannot be opened or read as a font leaves the rasterizer invalid (every glyph
// missing); a code point the font lacks gives nullptr, so the caller draws its box instead.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0, height = 0;   // bitmap size in pixels (0 for blank glyphs such as a space)
    int left = 0;                // from the pen to the bitmap's left edge
    int top = 0;                 // from the baseline up to the bitmap's top row
    int advance = 0;             // the font's own advance in pixels
    std::vector<uint8_t> coverage;  // width x height, rows from the top, 0..255
};

class GlyphRasterizer {
public:
    static constexpr int kMaxPixelSize = 512;

    // Opens the font file (face 0); check valid() and error().
    explicit GlyphRasterizer(const std::filesystem::path& file);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool valid() const { return face_ != nullptr; }
    const std::string& error() const { return error_; }
    // Narrowings of a glyph are given in steps of 1/kNarrowSteps of its width.
    static constexpr int kNarrowSteps = 64;

    // The glyph of a code point at a pixel size (clamped to 1..kMaxPixelSize), or nullptr when
    // the font has no glyph for it or it cannot be rendered. `narrow` (1..kNarrowSteps, in
    // 1/kNarrowSteps) scales the outline horizontally before it is rasterised, so a glyph set in
    // less room than its own keeps every stroke at its coverage (its advance scaled alike).
    const GlyphBitmap* Get(uint32_t codePoint, int pixelSize, int narrow = kNarrowSteps);

private:
    struct Library;
    std::shared_ptr<Library> library_;
    void* face_ = nullptr;  // FT_Face
    int currentSize_ = 0;
    int currentNarrow_ = kNarrowSteps;
    std::string error_;
    std::vector<uint8_t> fileBytes_;
    std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> cache_;  // null entry: no glyph
};

}  // namespace engine
