/*
 * Loads a font file into memory, opens it as a FreeType face and turns code points into trimmed
 * coverage bitmaps on demand. The constructor either sets the face or leaves an error text, and
 * without a face Get returns null at once. Get answers from the cache where it can; otherwise it
 * brings the face's size and transform up to date, renders, and stores the result, so each glyph
 * pointer belongs to the rasterizer and dies with it.
 */
#include "platform/engine/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>

namespace engine {

// One FreeType library shared by every rasterizer (main thread only, as the UI).
struct GlyphRasterizer::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
    }
    ~Library() {
        if (ft != nullptr) FT_Done_FreeType(ft);
    }
    static std::shared_ptr<Library> Shared() {
        // Held weakly, so FreeType shuts down when the last rasterizer goes and a later one starts
        // it afresh.
        static std::weak_ptr<Library> weak;
        auto lib = weak.lock();
        if (!lib) {
            lib = std::make_shared<Library>();
            weak = lib;
        }
        return lib;
    }
};

GlyphRasterizer::GlyphRasterizer(const std::filesystem::path& file) : library_(Library::Shared()) {
    if (library_->ft == nullptr) {
        error_ = "FreeType did not start";
        return;
    }
    // One read of the whole file: the bundled font is megabytes, and copying it a character at
    // a time through a stream iterator takes seconds in an instrumented build.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);  // fails on a folder too
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        error_ = "cannot open font file " + file.string();
        return;
    }
    fileBytes_.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(fileBytes_.data()), static_cast<std::streamsize>(size));
    // A short read is treated like an empty file: the cleared buffer leads to the error below.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) fileBytes_.clear();
    FT_Face face = nullptr;
    if (fileBytes_.empty() ||
        FT_New_Memory_Face(library_->ft, fileBytes_.data(), static_cast<FT_Long>(fileBytes_.size()), 0, &face) != 0) {
        error_ = "not a readable font file: " + file.string();
        fileBytes_.clear();
        return;
    }
    face_ = face;
}

GlyphRasterizer::~GlyphRasterizer() {
    // Runs before the members are destroyed, while the library and the font bytes the face depends
    // on still exist.
    if (face_ != nullptr) FT_Done_Face(static_cast<FT_Face>(face_));
}

const GlyphBitmap* GlyphRasterizer::Get(uint32_t codePoint, int pixelSize, int narrow) {
    if (face_ == nullptr) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    narrow = std::clamp(narrow, 1, kNarrowSteps);
    // The clamps above keep size (up to 512) and narrow (up to 64) within 16 bits each, so the
    // fields cannot overlap.
    const uint64_t key = (uint64_t{codePoint} << 32) | (static_cast<uint64_t>(narrow) << 16) | static_cast<uint64_t>(pixelSize);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    // The entry exists, still null, before any rendering; each early return below therefore leaves
    // a cached miss that is not tried again.
    auto& slot = cache_[key];
    FT_Face face = static_cast<FT_Face>(face_);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) return nullptr;
    if (currentSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
        currentSize_ = pixelSize;
    }
    if (currentNarrow_ != narrow) {
        // 16.16 fixed point: narrow 32 gives 32 * 1024 = 0x8000, half width, while the height
        // stays at 1.0.
        FT_Matrix m{static_cast<FT_Fixed>(narrow) * (0x10000 / kNarrowSteps), 0, 0, 0x10000};
        FT_Set_Transform(face, &m, nullptr);
        currentNarrow_ = narrow;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot g = face->glyph;
    if (g->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && g->bitmap.width != 0) return nullptr;
    // The bitmap trimmed to its ink: the rasteriser's box may keep blank columns and rows.
    const int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
    auto at = [&](int x, int y) { return g->bitmap.buffer[static_cast<long>(y) * g->bitmap.pitch + x]; };
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto bm = std::make_unique<GlyphBitmap>();
    // The advance is in 1/64 pixel, so 832 becomes 13.
    bm->advance = static_cast<int>(g->advance.x >> 6);
    bm->left = g->bitmap_left;
    bm->top = g->bitmap_top;
    // Without ink x1 is still -1, so a space keeps zero size but has its advance. With ink in
    // columns 2 to 7, the width is 6 and left moves by 2.
    if (x1 >= x0) {
        bm->width = x1 - x0 + 1;
        bm->height = y1 - y0 + 1;
        bm->left += x0;
        bm->top -= y0;
        bm->coverage.resize(static_cast<size_t>(bm->width) * bm->height);
        for (int y = 0; y < bm->height; ++y)
            for (int x = 0; x < bm->width; ++x) bm->coverage[static_cast<size_t>(y) * bm->width + x] = at(x0 + x, y0 + y);
    }
    slot = std::move(bm);
    return slot.get();
}

}  // namespace engine
