#include "platform/widgets/UIRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GlyphRasterizer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf8.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/WidgetLog.h"

namespace widgets {
namespace {

using engine::Color;
using engine::PixelImage;
using engine::Vector2;
using engine::Vector3;

// ---- caches of what the renderer reads from disk (null entries: tried and failed) ----
// Kept per resources root, so a changed root never serves another root's files; the root's
// entry is looked up once per picture (CurrentCaches).

// A picture prepared once: premultiplied RGBA, rows from the top.
struct Stamp {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// What the renderer knows of a sheet rectangle (found once per rectangle).
struct SheetRect {
    bool opaque = false;
    // For an opaque rectangle, by texel row from its top: the first row of the run of rows
    // equal to this one across the rectangle's width (the row itself when the row above differs).
    std::vector<int> sameFrom;
};

template <typename T>
using ByPath = std::map<std::string, T, std::less<>>;
struct Caches {
    ByPath<std::shared_ptr<PixelImage>> images;
    ByPath<std::unique_ptr<engine::GlyphRasterizer>> fonts;
    // A glyph's coverage grown by one pixel each way (the dark edge of label text), by glyph.
    std::unordered_map<const engine::GlyphBitmap*, engine::GlyphBitmap> outlines;
    // Names in small type drawn once as premultiplied stamps, by ink ('d' dark, 'l' light) and text.
    std::unordered_map<std::string, struct Stamp> stamps;
    // Sheet rectangles by image and place: whether all their texels are opaque, and for an
    // opaque one, the rows that repeat the row above (SheetRect).
    std::map<std::tuple<const void*, int, int, int, int>, SheetRect> rects;
    // Runs of equal texels along the rows of an image, by image (made when first drawn opaque).
    std::unordered_map<const PixelImage*, std::vector<uint16_t>> runs;
};
ByPath<Caches>& AllCaches() {
    static ByPath<Caches> all;
    return all;
}
Caches* gCaches = nullptr;
// The atlas whose sheet was looked up last in this picture, and that sheet.
const UIAtlas* gLastAtlas = nullptr;
const PixelImage* gLastSheet = nullptr;
Caches& CurrentCaches() {
    if (gCaches == nullptr) gCaches = &AllCaches()[engine::Resources::Root().string()];
    return *gCaches;
}

// The PNG at a resources path (tried as given, then with ".png"), or nullptr (logged once).
const PixelImage* LoadImage(const std::string& path, const char* what) {
    auto& cache = CurrentCaches().images;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::shared_ptr<PixelImage>& slot = cache[path];
    std::optional<std::filesystem::path> file;
    if (engine::Resources::IsSafePath(path)) {
        file = engine::Resources::FindWithExtension(path, "");
        if (!file) file = engine::Resources::FindWithExtension(path, ".png");
    }
    if (!file) {
        LogMissingArt("images without a file", std::string("UIRenderer: no image for ") + what + " \"" + path + "\" (drawn flat)");
        return nullptr;
    }
    std::string error;
    auto img = PixelImage::LoadPng(*file, &error);
    if (!img) {
        LogMissingArt("unreadable images", std::string("UIRenderer: unreadable image for ") + what + " \"" + path + "\": " + error + " (drawn flat)");
        return nullptr;
    }
    slot = std::make_shared<PixelImage>(std::move(*img));
    return slot.get();
}

// The rasterizer of a font descriptor's file, or nullptr (logged once per font).
engine::GlyphRasterizer* LoadFont(const UIFont& font) {
    const std::string& path = font.fontFile();
    auto& cache = CurrentCaches().fonts;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::unique_ptr<engine::GlyphRasterizer>& slot = cache[path];
    if (path.empty()) {
        LogOnce("UIRenderer: font \"" + font.name() + "\" names no font file (glyphs drawn as boxes)");
        return nullptr;
    }
    std::optional<std::filesystem::path> file;
    if (engine::Resources::IsSafePath(path)) file = engine::Resources::FindWithExtension(path, "");
    if (!file) {
        LogOnce("UIRenderer: font file \"" + path + "\" not found (glyphs drawn as boxes)");
        return nullptr;
    }
    auto r = std::make_unique<engine::GlyphRasterizer>(*file);
    if (!r->valid()) {
        LogOnce("UIRenderer: " + r->error() + " (glyphs drawn as boxes)");
        return nullptr;
    }
    slot = std::move(r);
    return slot.get();
}

// The glyph's coverage grown by one pixel in every direction (3 x 3 maximum), one pixel wider
// and taller on each side, so that its origin moves one pixel left and up.
const engine::GlyphBitmap& Outline(const engine::GlyphBitmap& g) {
    auto& cache = CurrentCaches().outlines;
    if (auto it = cache.find(&g); it != cache.end()) return it->second;
    engine::GlyphBitmap o;
    o.width = g.width + 2, o.height = g.height + 2;
    o.left = g.left - 1, o.top = g.top + 1, o.advance = g.advance;
    o.coverage.assign(static_cast<size_t>(o.width) * o.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const uint8_t c = g.coverage[static_cast<size_t>(y) * g.width + x];
            if (c == 0) continue;
            for (int dy = 0; dy < 3; ++dy) {
                uint8_t* row = o.coverage.data() + static_cast<size_t>(y + dy) * o.width + x;
                for (int dx = 0; dx < 3; ++dx) row[dx] = std::max(row[dx], c);
            }
        }
    return cache.emplace(&g, std::move(o)).first->second;
}

// ---- the canvas: pixels, clipping and blending ----

struct ClipRect {
    float x0, y0, x1, y1;  // image pixels (y down)
    float softX, softY;    // fade width in pixels (0: hard edge)
};

// floor(f) when it lies in [0, size), else -1 (NaN and far values included, never cast).
int Index(float f, int size) {
    if (!(f >= 0.0f && f < static_cast<float>(size))) return -1;
    return std::min(static_cast<int>(f), size - 1);
}

// floor(f) clamped to [0, size) (NaN gives 0), never an out-of-range cast.
int ClampIndex(float f, int size) {
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(size)) return size - 1;
    return std::min(static_cast<int>(f), size - 1);
}

struct Rgba8 {
    int r, g, b, a;
};

Rgba8 ToRgba8(const Color& c) {
    // lround of v * 255 for v in [0, 1], inline: the fraction of a value below 2^23 is exact.
    auto ch = [](float v) {
        const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        if (!(x >= 0.0f)) return 0;  // NaN
        const int i = static_cast<int>(x);
        return i + (x - static_cast<float>(i) >= 0.5f ? 1 : 0);
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// out[i] = texel cols[i] of the row, for n pixels. Kept apart from the quad code, whose many
// live values would otherwise push the loop's own out to the stack.
[[gnu::noinline]] void GatherRow(uint8_t* __restrict out, const uint8_t* __restrict texRow, const int* __restrict cols,
                                 int n) {
    for (int i = 0; i < n; ++i) std::memcpy(out + static_cast<size_t>(i) * 4, texRow + static_cast<size_t>(cols[i]) * 4, 4);
}

// The texel of each pixel along one axis of an unrotated quad: for pixel p in [p0, p1) at
// s = (p + 0.5 - c) / e along the quad, `from` + ClampIndex(f, size) with f = (uvA + s du) size,
// or (1 - uvA - s du) size when `flip` (texture rows run down, v up); -1 where s lies outside
// [0, 1). Four pixels at a time where the target has SSE2, with the very same float operations
// (IEEE division and products round alike in every lane), so the texels match the scalar ones.
void SampleAxis(int* out, int p0, int p1, float c, float e, float uvA, float du, bool flip, int from, int size) {
    const float fsize = static_cast<float>(size);
    int p = p0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(0.5f), cc = _mm_set1_ps(c), ee = _mm_set1_ps(e), ua = _mm_set1_ps(uvA),
                 dd = _mm_set1_ps(du), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps(), sz = _mm_set1_ps(fsize);
    const __m128i last = _mm_set1_epi32(size - 1), base = _mm_set1_epi32(from), four = _mm_set1_epi32(4);
    __m128i px = _mm_setr_epi32(p0, p0 + 1, p0 + 2, p0 + 3);
    for (; p + 4 <= p1; p += 4, px = _mm_add_epi32(px, four)) {
        const __m128 sv = _mm_div_ps(_mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(px), half), cc), ee);
        __m128 u = _mm_add_ps(ua, _mm_mul_ps(sv, dd));
        if (flip) u = _mm_sub_ps(one, u);
        const __m128 f = _mm_mul_ps(u, sz);
        // ClampIndex: 0 below 0 (and for NaN), size - 1 from size on, else the truncation.
        const __m128i big = _mm_castps_si128(_mm_cmpge_ps(f, sz));
        __m128i t = _mm_or_si128(_mm_and_si128(big, last), _mm_andnot_si128(big, _mm_cvttps_epi32(f)));
        t = _mm_and_si128(_mm_castps_si128(_mm_cmpge_ps(f, zero)), t);
        const __m128i outside = _mm_castps_si128(_mm_or_ps(_mm_cmplt_ps(sv, zero), _mm_cmpge_ps(sv, one)));
        t = _mm_or_si128(_mm_andnot_si128(outside, _mm_add_epi32(t, base)), outside);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (p - p0)), t);
    }
#endif
    for (; p < p1; ++p) {
        const float sv = (p + 0.5f - c) / e;
        const float u = uvA + sv * du;
        out[p - p0] = (sv < 0 || sv >= 1) ? -1 : from + ClampIndex((flip ? 1.0f - u : u) * fsize, size);
    }
}

// The bitmap column of each pixel x in [x0, x1) of a glyph drawn with its pen at penX, moved by
// `shift`: Index(x + 0.5 - penX - shift - left, size), -1 outside the bitmap (one bitmap column
// a pixel, never a column skipped). Four at a time where the target has SSE2, with the same
// float operations in the same order (so the same columns); a truncation of a value in
// [0, size) is at most size - 1.
void GlyphColumns(int* out, int x0, int x1, float penX, float shift, int left, int size) {
    const float fleft = static_cast<float>(left);
    int x = x0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(0.5f), pen = _mm_set1_ps(penX), sh = _mm_set1_ps(shift), lf = _mm_set1_ps(fleft),
                 zero = _mm_setzero_ps(), sz = _mm_set1_ps(static_cast<float>(size));
    const __m128i four = _mm_set1_epi32(4), none = _mm_set1_epi32(-1);
    __m128i px = _mm_setr_epi32(x0, x0 + 1, x0 + 2, x0 + 3);
    for (; x + 4 <= x1; x += 4, px = _mm_add_epi32(px, four)) {
        const __m128 f = _mm_sub_ps(_mm_sub_ps(_mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(px), half), pen), sh), lf);
        const __m128i inside = _mm_castps_si128(_mm_and_ps(_mm_cmpge_ps(f, zero), _mm_cmplt_ps(f, sz)));
        const __m128i t = _mm_or_si128(_mm_and_si128(inside, _mm_cvttps_epi32(f)), _mm_andnot_si128(inside, none));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - x0)), t);
    }
#endif
    for (; x < x1; ++x) out[x - x0] = Index(x + 0.5f - penX - shift - fleft, size);
}

// n copies of the pixel value v (its bytes as they lie in memory) from d on.
inline void FillPixels(uint8_t* d, uint32_t v, int n) {
    int i = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i four = _mm_set1_epi32(static_cast<int>(v));
        for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + static_cast<size_t>(i) * 4), four);
        // The last few pixels as the last four (some stored twice).
        if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + static_cast<size_t>(n - 4) * 4), four);
        return;
    }
#endif
    for (; i < n; ++i) std::memcpy(d + static_cast<size_t>(i) * 4, &v, 4);
}

// Whether cols[0..n) never decreases.
inline bool NonDecreasing(const int* cols, int n) {
    int i = 1;
#if defined(__SSE2__)
    __m128i down = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4)
        down = _mm_or_si128(down, _mm_cmplt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cols + i)),
                                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(cols + i - 1))));
    if (_mm_movemask_epi8(down) != 0) return false;
#endif
    for (; i < n; ++i)
        if (cols[i] < cols[i - 1]) return false;
    return true;
}

// GatherRow for columns that never decrease, from a row whose runs of equal texels end at
// ends[tx] (the last column of the run tx lies in): each run sampled is one fill. Flat art (the
// inside and borders of a sliced panel) has a few long runs per row; when the runs met turn
// out short, the rest of the row is gathered and false returned, so the caller stops trying.
// firstAt[tx - cols[0]]: the first pixel whose column is tx or more, for tx up to cols[n - 1].
[[gnu::noinline]] bool FillRuns(uint8_t* __restrict out, const uint8_t* __restrict texRow, const uint16_t* ends,
                                const int* __restrict cols, int n, const int* __restrict firstAt) {
    int runs = 0;
    const int c0 = cols[0], cn = cols[n - 1];
    for (int i = 0; i < n;) {
        const int tx = cols[i], last = ends[tx];
        const int j = last >= cn ? n : firstAt[last + 1 - c0];
        uint32_t v;
        std::memcpy(&v, texRow + static_cast<size_t>(tx) * 4, 4);
        FillPixels(out + static_cast<size_t>(i) * 4, v, j - i);
        i = j;
        if (++runs * 8 > i + 32) {  // runs shorter than eight pixels on average
            GatherRow(out + static_cast<size_t>(i) * 4, texRow, cols + i, n - i);
            return false;
        }
    }
    return true;
}

// Blends colour k over n pixels at d, each by its coverage cov[cols[i]] (none where cols[i] < 0).
void CoverageRow(uint8_t* d, const int* cols, const uint8_t* cov, int n, const Rgba8& k);
// The same where every pixel has a column (cols[i] >= 0; null: pixel i takes cov[i]); `room`:
// pixels from d to the row's end.
void CoverageRun(uint8_t* d, const uint8_t* cov, const int* cols, int n, int room, const Rgba8& k);
// CoverageRun over the rows of an upright glyph in one colour (defined with it).
void CoverageRows(uint8_t* first, size_t stride, const uint8_t* coverage, int width, int height, float rowTop, int y0,
                  int y1, const int* cols, int colFrom, int n, int room, const Rgba8& k);

class Canvas {
public:
    Canvas(PixelImage& img) : img_(img) {}

    void SetClips(std::vector<ClipRect> clips) {
        clips_ = std::move(clips);
        bx0_ = 0, by0_ = 0, bx1_ = static_cast<float>(img_.width()), by1_ = static_cast<float>(img_.height());
        soft_ = false;
        for (const ClipRect& c : clips_) {
            bx0_ = std::max(bx0_, c.x0), by0_ = std::max(by0_, c.y0);
            bx1_ = std::min(bx1_, c.x1), by1_ = std::min(by1_, c.y1);
            if (c.softX > 0 || c.softY > 0) soft_ = true;
        }
    }

    // Pixel columns [x0, x1) and rows [y0, y1) whose centres lie in the rectangle and the clip.
    bool PixelRange(float fx0, float fy0, float fx1, float fy1, int& x0, int& y0, int& x1, int& y1) const {
        fx0 = std::max(fx0, bx0_), fy0 = std::max(fy0, by0_);
        fx1 = std::min(fx1, bx1_), fy1 = std::min(fy1, by1_);
        if (!(fx1 > fx0 && fy1 > fy0)) return false;
        x0 = static_cast<int>(std::ceil(fx0 - 0.5f)), x1 = static_cast<int>(std::ceil(fx1 - 0.5f));
        y0 = static_cast<int>(std::ceil(fy0 - 0.5f)), y1 = static_cast<int>(std::ceil(fy1 - 0.5f));
        x0 = std::max(x0, 0), y0 = std::max(y0, 0);
        x1 = std::min(x1, img_.width()), y1 = std::min(y1, img_.height());
        return x1 > x0 && y1 > y0;
    }

    // The soft-clip factor at a pixel centre (1 inside every region's fade band).
    float Soft(int x, int y) const {
        if (!soft_) return 1.0f;
        float f = 1.0f;
        const float cx = x + 0.5f, cy = y + 0.5f;
        for (const ClipRect& c : clips_) {
            if (c.softX > 0) f *= std::clamp(std::min(cx - c.x0, c.x1 - cx) / c.softX, 0.0f, 1.0f);
            if (c.softY > 0) f *= std::clamp(std::min(cy - c.y0, c.y1 - cy) / c.softY, 0.0f, 1.0f);
        }
        return f;
    }

    // v / 255 for v in 0..65535, without a division.
    static int Div255(int v) { return (v + 1 + (v >> 8)) >> 8; }

    // Source over destination, straight alpha, a in 0..255.
    static void Blend(uint8_t* d, int r, int g, int b, int a) {
        if (a <= 0) return;
        if (a >= 255) {
            d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b), d[3] = 255;
            return;
        }
        const int ia = 255 - a;
        d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia + 127));
        d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia + 127));
        d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia + 127));
        d[3] = static_cast<uint8_t>(a + Div255(d[3] * ia + 127));
    }

    void BlendAt(int x, int y, int r, int g, int b, int a) {
        if (soft_) a = static_cast<int>(std::lround(a * Soft(x, y)));
        Blend(img_.Row(y) + static_cast<size_t>(x) * 4, r, g, b, a);
    }

    // An axis-aligned rectangle in one colour.
    void FillRect(float fx0, float fy0, float fx1, float fy1, const Rgba8& c) {
        int x0, y0, x1, y1;
        if (c.a == 0 || !PixelRange(fx0, fy0, fx1, fy1, x0, y0, x1, y1)) return;
        const uint8_t opaque[4] = {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255};
        for (int y = y0; y < y1; ++y) {
            if (soft_) {
                for (int x = x0; x < x1; ++x) BlendAt(x, y, c.r, c.g, c.b, c.a);
                continue;
            }
            uint8_t* d = img_.Row(y) + static_cast<size_t>(x0) * 4;
            if (c.a >= 255) {  // a plain store of the colour
                for (int x = x0; x < x1; ++x, d += 4) std::memcpy(d, opaque, 4);
                continue;
            }
            for (int x = x0; x < x1; ++x, d += 4) Blend(d, c.r, c.g, c.b, c.a);
        }
    }

    // A rectangle with a one-pixel outline in a darker shade of its colour.
    // A frame of placeholder art: a band `band` pixels wide (2 or more, leaving a middle) in the
    // tint, a one-pixel darker edge along both its sides, the middle left as it is.
    void FrameRect(float fx0, float fy0, float fx1, float fy1, float band, const Color& tint) {
        const Rgba8 fill = ToRgba8(tint);
        const Rgba8 edge = ToRgba8(Color(tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, tint.a));
        const float x0 = std::round(fx0), y0 = std::round(fy0), x1 = std::round(fx1), y1 = std::round(fy1);
        const float ix0 = x0 + band, iy0 = y0 + band, ix1 = x1 - band, iy1 = y1 - band;
        // The outer edge.
        FillRect(x0, y0, x1, y0 + 1, edge);
        FillRect(x0, y1 - 1, x1, y1, edge);
        FillRect(x0, y0 + 1, x0 + 1, y1 - 1, edge);
        FillRect(x1 - 1, y0 + 1, x1, y1 - 1, edge);
        // The inner edge, the last pixel of the band around the middle.
        FillRect(ix0 - 1, iy0 - 1, ix1 + 1, iy0, edge);
        FillRect(ix0 - 1, iy1, ix1 + 1, iy1 + 1, edge);
        FillRect(ix0 - 1, iy0, ix0, iy1, edge);
        FillRect(ix1, iy0, ix1 + 1, iy1, edge);
        // The band between them (no pixel blended twice).
        FillRect(x0 + 1, y0 + 1, x1 - 1, iy0 - 1, fill);
        FillRect(x0 + 1, iy1 + 1, x1 - 1, y1 - 1, fill);
        FillRect(x0 + 1, iy0 - 1, ix0 - 1, iy1 + 1, fill);
        FillRect(ix1 + 1, iy0 - 1, x1 - 1, iy1 + 1, fill);
    }

    void FlatRect(float fx0, float fy0, float fx1, float fy1, const Color& tint) {
        const Rgba8 fill = ToRgba8(tint);
        const Rgba8 edge = ToRgba8(Color(tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, tint.a));
        fx0 = std::round(fx0), fy0 = std::round(fy0), fx1 = std::round(fx1), fy1 = std::round(fy1);
        if (fx1 - fx0 <= 2 || fy1 - fy0 <= 2) {
            FillRect(fx0, fy0, fx1, fy1, edge);
            return;
        }
        FillRect(fx0 + 1, fy0 + 1, fx1 - 1, fy1 - 1, fill);
        FillRect(fx0, fy0, fx1, fy0 + 1, edge);
        FillRect(fx0, fy1 - 1, fx1, fy1, edge);
        FillRect(fx0, fy0 + 1, fx0 + 1, fy1 - 1, edge);
        FillRect(fx1 - 1, fy0 + 1, fx1, fy1 - 1, edge);
    }

    // A quad (corners bottom-left, top-left, top-right, bottom-right in image pixels; any
    // parallelogram) textured from sheet rectangle (rx, ry, rw, rh) of `tex`, uv 0..1 in it
    // (v up), tinted by the corner colours; `rect`: what is known of the sheet rectangle.
    // `runs`: where the runs of equal texels of each row of `tex` end (null: not known).
    void TexturedQuad(const Vector2* c, const Vector2* uv, const Color* col, const PixelImage& tex, int rx, int ry,
                      int rw, int rh, const SheetRect& rect, const uint16_t* runs) {
        const float bx0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), bx1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float by0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), by1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        int x0, y0, x1, y1;
        if (!PixelRange(bx0, by0, bx1, by1, x0, y0, x1, y1)) return;
        const bool flat = col[0] == col[1] && col[1] == col[2] && col[2] == col[3];
        const Rgba8 tint0 = Bytes(col[0]);
        if (!Parallelogram(c)) {
            ConvexQuadTextured(c, uv, col, flat, tint0, tex, rx, ry, rw, rh, x0, y0, x1, y1);
            return;
        }
        const Vector2 e1(c[3].x - c[0].x, c[3].y - c[0].y);  // s: along the bottom edge
        const Vector2 e2(c[1].x - c[0].x, c[1].y - c[0].y);  // t: up the left edge
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::fabs(det) < 1e-6f) return;
        if (flat && e1.y == 0 && e2.x == 0) {
            AxisAlignedQuad(c[0], e1.x, e2.y, uv, tint0, tex, rx, ry, rw, rh, x0, y0, x1, y1, rect, runs);
            return;
        }
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const float dx = x + 0.5f - c[0].x, dy = y + 0.5f - c[0].y;
                const float s = (dx * e2.y - dy * e2.x) / det;
                const float t = (e1.x * dy - e1.y * dx) / det;
                if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
                const float u = uv[0].x + s * (uv[3].x - uv[0].x) + t * (uv[1].x - uv[0].x);
                const float v = uv[0].y + s * (uv[3].y - uv[0].y) + t * (uv[1].y - uv[0].y);
                const int tx = rx + ClampIndex(u * rw, rw);
                const int ty = ry + ClampIndex((1.0f - v) * rh, rh);
                const uint8_t* p = tex.Row(ty) + static_cast<size_t>(tx) * 4;
                Rgba8 k = tint0;
                if (!flat) {
                    Color bottom = Color::Lerp(col[0], col[3], s), top = Color::Lerp(col[1], col[2], s);
                    k = ToRgba8(Color::Lerp(bottom, top, t));
                }
                BlendAt(x, y, Div255(p[0] * k.r + 127), Div255(p[1] * k.g + 127), Div255(p[2] * k.b + 127),
                        Div255(p[3] * k.a + 127));
            }
        }
    }

    // Whether the quad's opposite corners share a midpoint (a rectangle, a sheared or turned one).
    static bool Parallelogram(const Vector2* c) {
        return std::fabs(c[0].x + c[2].x - c[1].x - c[3].x) < 1e-3f && std::fabs(c[0].y + c[2].y - c[1].y - c[3].y) < 1e-3f;
    }

    // Calls at(x, y, w) for every pixel of [x0, x1) x [y0, y1) whose centre lies in the convex
    // quad c (either winding; a triangle when corners repeat), w being the pixel's weights of the
    // corners tri[0..2] (the largest triangle of the quad: position, texture and colour are
    // affine across a widget's quad). A centre on an edge belongs to one side only (edges facing
    // left or up in the winding's sense), so pieces that share an edge never cover a pixel twice.
    template <class At>
    void EachInConvexQuad(const Vector2* c, int x0, int y0, int x1, int y1, int* tri, At&& at) {
        Vector2 p[4];
        int n = 0;
        for (int i = 0; i < 4; ++i)
            if (n == 0 || c[i].x != p[n - 1].x || c[i].y != p[n - 1].y) p[n++] = c[i];
        if (n > 1 && p[n - 1].x == p[0].x && p[n - 1].y == p[0].y) --n;
        if (n < 3) return;
        auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
            return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        };
        float area = 0;
        for (int i = 1; i + 1 < n; ++i) area += cross(p[0], p[i], p[i + 1]);
        if (std::fabs(area) < 1e-6f) return;
        const float sign = area > 0 ? 1.0f : -1.0f;
        // The corners' triangle with the largest area carries the weights.
        static constexpr int kTriangles[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
        float best = -1;
        for (const auto& t : kTriangles) {
            const float a = std::fabs(cross(c[t[0]], c[t[1]], c[t[2]]));
            if (a > best) best = a, tri[0] = t[0], tri[1] = t[1], tri[2] = t[2];
        }
        const Vector2 &a = c[tri[0]], &b = c[tri[1]], &d = c[tri[2]];
        const float det = cross(a, b, d);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vector2 q(x + 0.5f, y + 0.5f);
                bool inside = true;
                for (int i = 0; i < n && inside; ++i) {
                    const Vector2& e0 = p[i];
                    const Vector2& e1 = p[(i + 1) % n];
                    const float side = sign * cross(e0, e1, q);
                    if (side > 0) continue;
                    const float ex = sign * (e1.x - e0.x), ey = sign * (e1.y - e0.y);
                    inside = side == 0 && (ey < 0 || (ey == 0 && ex > 0));
                }
                if (!inside) continue;
                const float wb = cross(a, q, d) / det;
                const float wd = cross(a, b, q) / det;
                const float w[3] = {1.0f - wb - wd, wb, wd};
                at(x, y, w);
            }
        }
    }

    // A convex quad in one colour (art without an image, cut by a fill).
    void FlatConvexQuad(const Vector2* c, const Rgba8& k) {
        const float bx0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), bx1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float by0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), by1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        int x0, y0, x1, y1, tri[3];
        if (k.a == 0 || !PixelRange(bx0, by0, bx1, by1, x0, y0, x1, y1)) return;
        EachInConvexQuad(c, x0, y0, x1, y1, tri, [&](int x, int y, const float*) { BlendAt(x, y, k.r, k.g, k.b, k.a); });
    }

    // TexturedQuad for a quad that is no parallelogram (a radial fill's pieces): texture
    // coordinates and colours by the pixel's weights of the quad's corners.
    void ConvexQuadTextured(const Vector2* c, const Vector2* uv, const Color* col, bool flat, const Rgba8& tint0,
                            const PixelImage& tex, int rx, int ry, int rw, int rh, int x0, int y0, int x1, int y1) {
        int tri[3];
        EachInConvexQuad(c, x0, y0, x1, y1, tri, [&](int x, int y, const float* w) {
            const float u = w[0] * uv[tri[0]].x + w[1] * uv[tri[1]].x + w[2] * uv[tri[2]].x;
            const float v = w[0] * uv[tri[0]].y + w[1] * uv[tri[1]].y + w[2] * uv[tri[2]].y;
            const int tx = rx + ClampIndex(u * rw, rw);
            const int ty = ry + ClampIndex((1.0f - v) * rh, rh);
            const uint8_t* px = tex.Row(ty) + static_cast<size_t>(tx) * 4;
            Rgba8 k = tint0;
            if (!flat) {
                const Color& a = col[tri[0]];
                const Color& b = col[tri[1]];
                const Color& d = col[tri[2]];
                k = ToRgba8(Color(w[0] * a.r + w[1] * b.r + w[2] * d.r, w[0] * a.g + w[1] * b.g + w[2] * d.g,
                                  w[0] * a.b + w[1] * b.b + w[2] * d.b, w[0] * a.a + w[1] * b.a + w[2] * d.a));
            }
            BlendAt(x, y, Div255(px[0] * k.r + 127), Div255(px[1] * k.g + 127), Div255(px[2] * k.b + 127),
                    Div255(px[3] * k.a + 127));
        });
    }

    // TexturedQuad for the common case: an unrotated quad in one colour. Texel columns are
    // found once per column and rows once per row, with the same sampling as the general path.
    void AxisAlignedQuad(const Vector2& c0, float ex, float ey, const Vector2* uv, const Rgba8& k,
                         const PixelImage& tex, int rx, int ry, int rw, int rh, int x0, int y0, int x1, int y1,
                         const SheetRect& rect, const uint16_t* runs) {
        // The quads of a sliced sprite share their columns and rows three by three.
        const int* columns = xAxes_.Sample(x0, x1, c0.x, ex, uv[0].x, uv[3].x - uv[0].x, false, rx, rw);
        const int* rows = yAxes_.Sample(y0, y1, c0.y, ey, uv[0].y, uv[1].y - uv[0].y, true, ry, rh);
        const bool white = k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255;
        // The sampled columns form one run (s grows or falls along x); the copy path walks only it.
        int validBegin = x0, validEnd = x1;
        while (validBegin < x1 && columns[validBegin - x0] < 0) ++validBegin;
        while (validEnd > validBegin && columns[validEnd - 1 - x0] < 0) --validEnd;
        if (white && !soft_ && rect.opaque) {
            // Untinted from an opaque rectangle: a plain copy of the sampled texels.
            if (validEnd > validBegin)
                CopyRows(tex, runs, rect.sameFrom.data(), ry, validBegin, validEnd, columns + (validBegin - x0), rows, y0,
                         y1);
            return;
        }
        for (int y = y0; y < y1; ++y) {
            const int ty = rows[y - y0];
            if (ty < 0) continue;
            const uint8_t* texRow = tex.Row(ty);
            uint8_t* d = img_.Row(y) + static_cast<size_t>(x0) * 4;
            if (white && !soft_) {
                // Untinted: opaque texels are copied whole, the rest blended.
                for (int x = x0; x < x1; ++x, d += 4) {
                    const int tx = columns[x - x0];
                    if (tx < 0) continue;
                    const uint8_t* p = texRow + static_cast<size_t>(tx) * 4;
                    if (p[3] == 255) std::memcpy(d, p, 4);
                    else Blend(d, p[0], p[1], p[2], p[3]);
                }
                continue;
            }
            for (int x = x0; x < x1; ++x, d += 4) {
                const int tx = columns[x - x0];
                if (tx < 0) continue;
                const uint8_t* p = texRow + static_cast<size_t>(tx) * 4;
                int r = p[0], g = p[1], b = p[2], a = p[3];
                if (!white) {
                    r = Div255(r * k.r + 127), g = Div255(g * k.g + 127), b = Div255(b * k.b + 127);
                    a = Div255(a * k.a + 127);
                }
                if (soft_) a = static_cast<int>(std::lround(a * Soft(x, y)));
                Blend(d, r, g, b, a);
            }
        }
    }

    // The opaque texels sampled for pixels [x0, x1) of rows [y0, y1) (texel columns `cols`,
    // rows `rows`) copied in. Rows that sample texel rows equal to one another (sameFrom[ty - ry]:
    // the first of the rectangle's rows equal to ty) are made once: a row in one run of equal
    // texels is a fill, and repeated as that fill; any other row is gathered (as runs where
    // `runs` knows them and the columns never go back), into a row of its own when the next
    // row repeats it, and copied from there (never read back from the picture just written).
    void CopyRows(const PixelImage& tex, const uint16_t* runs, const int* sameFrom, int ry, int x0, int x1,
                  const int* cols, const int* rows, int y0, int y1) {
        const int n = x1 - x0;
        const size_t from = static_cast<size_t>(x0) * 4, bytes = static_cast<size_t>(n) * 4;
        bool byRuns = runs != nullptr && NonDecreasing(cols, n), firstAtKnown = false;
        int madeFrom = -1;         // the sameFrom of the row made last
        bool madeFill = false;     // and whether it was a fill of madeValue, else kept in made_
        uint32_t madeValue = 0;
        constexpr int kAhead = 8;  // rows: the sheet's run ends and texels are fetched this far ahead
        for (int y = y0; y < y1; ++y) {
            const int ty = rows[y - y0];
            if (ty < 0) continue;
            uint8_t* row = img_.Row(y) + from;
            const int same = sameFrom[ty - ry];
            if (same == madeFrom) {
                if (madeFill) FillPixels(row, madeValue, n);
                else std::memcpy(row, made_.data(), bytes);
                continue;
            }
            // Rows that will not repeat the one before: their run ends and texels fetched ahead.
            if (y + kAhead < y1) {
                const int aheadTy = rows[y + kAhead - y0], beforeTy = rows[y + kAhead - 1 - y0];
                if (aheadTy >= 0 && (beforeTy < 0 || sameFrom[aheadTy - ry] != sameFrom[beforeTy - ry])) {
                    const size_t ahead = static_cast<size_t>(aheadTy) * tex.width() + cols[0];
                    if (byRuns) __builtin_prefetch(runs + ahead);
                    __builtin_prefetch(tex.Row(0) + ahead * 4);
                }
            }
            madeFrom = same;
            const uint8_t* texRow = tex.Row(ty);
            if (byRuns && cols[n - 1] <= runs[static_cast<size_t>(ty) * tex.width() + cols[0]]) {
                std::memcpy(&madeValue, texRow + static_cast<size_t>(cols[0]) * 4, 4);
                madeFill = true;
                FillPixels(row, madeValue, n);
                continue;
            }
            madeFill = false;
            const int nextTy = y + 1 < y1 ? rows[y + 1 - y0] : -1;
            const bool repeated = nextTy >= 0 && sameFrom[nextTy - ry] == same;
            uint8_t* out = row;
            if (repeated) {
                made_.resize(bytes);
                out = made_.data();
            }
            if (byRuns) {
                if (!firstAtKnown) {  // where each texel column's pixels begin, for FillRuns
                    firstAtKnown = true;
                    firstAt_.resize(static_cast<size_t>(cols[n - 1] - cols[0]) + 1);
                    for (int tx = cols[0], i = 0; tx <= cols[n - 1]; ++tx) {
                        while (cols[i] < tx) ++i;
                        firstAt_[tx - cols[0]] = i;
                    }
                }
                byRuns = FillRuns(out, texRow, runs + static_cast<size_t>(ty) * tex.width(), cols, n, firstAt_.data());
            } else {
                GatherRow(out, texRow, cols, n);
            }
            if (repeated) std::memcpy(row, out, bytes);
            else madeFrom = -1;  // not kept: the next row that repeats it makes it anew
        }
    }

    // A glyph's coverage drawn into the box [qx0, qx1) x [qy0, qy1) with its pen at penX and
    // its baseline at baseY, a bitmap pixel to an image pixel; ink left or right of the box is
    // cut (it is the neighbours'), ink above or below it drawn whole.
    // `slant`: how far right the glyph's top edge lies of its bottom edge (image row `bottomY`),
    // as an italic label's quads are sheared; each row moves by its share of it.
    void Glyph(const engine::GlyphBitmap& g, float qx0, float qy0, float qx1, float qy1, float penX, float baseY,
               const Color& top, const Color& bottom, float slant = 0.0f, float bottomY = 0.0f) {
        int x0, y0, x1, y1;
        const float rowTop = baseY - static_cast<float>(g.top);
        // A glyph keeps to its quad's columns; its rows may pass the line's (a descender below it).
        if (g.width == 0 || !PixelRange(qx0 + std::min(0.0f, slant), std::min(qy0, rowTop), qx1 + std::max(0.0f, slant),
                                        std::max(qy1, rowTop + static_cast<float>(g.height)), x0, y0, x1, y1))
            return;
        const bool flat = top == bottom;
        const Rgba8 k0 = Bytes(top);
        const float height = std::max(1.0f, qy1 - qy0);
        // Only the pixels whose centres the bitmap covers (the quad is mostly empty around it),
        // widened by the slant of an italic glyph.
        const float inkX0 = penX + static_cast<float>(g.left), inkX1 = inkX0 + static_cast<float>(g.width);
        if (!(std::fabs(rowTop) < 1e7f && std::fabs(inkX0) < 1e7f && std::fabs(inkX1) < 1e7f)) return;
        y0 = std::max(y0, static_cast<int>(std::floor(rowTop)));
        y1 = std::min(y1, static_cast<int>(std::ceil(rowTop + static_cast<float>(g.height))) + 1);
        x0 = std::max(x0, static_cast<int>(std::floor(inkX0 + std::min(0.0f, slant))));
        x1 = std::min(x1, static_cast<int>(std::ceil(inkX1 + std::max(0.0f, slant))) + 1);
        if (x1 <= x0 || y1 <= y0) return;
        columns_.resize(static_cast<size_t>(x1 - x0));
        auto fillColumns = [&](float shift) { GlyphColumns(columns_.data(), x0, x1, penX, shift, g.left, g.width); };
        // An upright glyph blends only the pixels [runA, runB) that have a bitmap column (one run
        // of them), branch-free four at a time.
        int runA = 0, runB = 0;
        bool run = false, consecutive = false;
        if (slant == 0.0f) {
            fillColumns(0.0f);
            run = !soft_ && ColumnRun(columns_.data(), x0, x1, runA, runB, consecutive) && runB > runA;
        }
        if (run && flat) {
            // Consecutive columns are read straight from the rows.
            const int* cols = columns_.data() + (runA - x0);
            CoverageRows(img_.Row(0) + static_cast<size_t>(runA) * 4, static_cast<size_t>(img_.width()) * 4,
                         g.coverage.data(), g.width, g.height, rowTop, y0, y1, consecutive ? nullptr : cols, cols[0],
                         runB - runA, img_.width() - runA, k0);
            return;
        }
        for (int y = y0; y < y1; ++y) {
            const int j = Index(y + 0.5f - rowTop, g.height);
            if (j < 0) continue;
            if (slant != 0.0f) fillColumns(slant * std::fabs(y + 0.5f - bottomY) / height);
            Rgba8 k = k0;
            if (!flat) k = ToRgba8(Color::Lerp(top, bottom, (y + 0.5f - qy0) / height));
            const uint8_t* row = g.coverage.data() + static_cast<size_t>(j) * g.width;
            if (soft_) {
                for (int x = x0; x < x1; ++x) {
                    const int i = columns_[x - x0];
                    if (i < 0 || row[i] == 0) continue;
                    BlendAt(x, y, k.r, k.g, k.b, Div255(k.a * row[i] + 127));
                }
                continue;
            }
            if (run) {
                // The pixels two rows down are fetched while this row is blended.
                if (y + 2 < y1) __builtin_prefetch(img_.Row(y + 2) + static_cast<size_t>(runA) * 4, 1);
                // Consecutive columns are read straight from the row.
                const int* cols = columns_.data() + (runA - x0);
                CoverageRun(img_.Row(y) + static_cast<size_t>(runA) * 4, consecutive ? row + cols[0] : row,
                            consecutive ? nullptr : cols, runB - runA, img_.width() - runA, k);
                continue;
            }
            CoverageRow(img_.Row(y) + static_cast<size_t>(x0) * 4, columns_.data(), row, x1 - x0, k);
        }
    }

    // Whether the pixels of [x0, x1) that have a column (cols[x - x0] >= 0) are one run [a, b),
    // and whether its columns follow one another.
    static bool ColumnRun(const int* cols, int x0, int x1, int& a, int& b, bool& consecutive) {
        a = x0;
        while (a < x1 && cols[a - x0] < 0) ++a;
        b = a;
        consecutive = true;
        for (; b < x1 && cols[b - x0] >= 0; ++b) consecutive = consecutive && cols[b - x0] == cols[a - x0] + (b - a);
        for (int x = b; x < x1; ++x)
            if (cols[x - x0] >= 0) return false;
        return true;
    }

    // A stamp with its top-left at pixel (x, y), cut at x1 and y1, its alpha scaled by k (0..255).
    void DrawStamp(const Stamp& st, int x, int y, float x1, float y1, int k) {
        int px0, py0, px1, py1;
        if (st.width == 0 || k <= 0 ||
            !PixelRange(static_cast<float>(x), static_cast<float>(y), std::min(x1, static_cast<float>(x + st.width)),
                        std::min(y1, static_cast<float>(y + st.height)), px0, py0, px1, py1))
            return;
        for (int py = py0; py < py1; ++py) {
            const uint8_t* src = st.rgba.data() + (static_cast<size_t>(py - y) * st.width + (px0 - x)) * 4;
            uint8_t* d = img_.Row(py) + static_cast<size_t>(px0) * 4;
            for (int px = px0; px < px1; ++px, src += 4, d += 4) {
                int a = src[3];
                if (a == 0) continue;
                int f = k;
                if (soft_) f = static_cast<int>(std::lround(f * Soft(px, py)));
                a = (a * f + 127) / 255;
                const int ia = 255 - a;
                for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<uint8_t>((src[ch] * f + 127) / 255 + (d[ch] * ia + 127) / 255);
                d[3] = static_cast<uint8_t>(a + (d[3] * ia + 127) / 255);
            }
        }
    }

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }

    // ToRgba8 of the colours met last (a sprite's quads share one, a label's glyphs two: edge and ink).
    Rgba8 Bytes(const Color& c) {
        static_assert(sizeof(Color) == 4 * sizeof(float));
        for (const auto& [colour, bytes] : bytes_)
            if (std::memcmp(&colour, &c, sizeof c) == 0) return bytes;
        nextBytes_ ^= 1;
        bytes_[nextBytes_] = {c, ToRgba8(c)};
        return bytes_[nextBytes_].second;
    }

private:
    PixelImage& img_;
    std::vector<ClipRect> clips_;
    // The texel columns or rows of the last few quads along one axis (SampleAxis), by its inputs.
    class Axes {
    public:
        const int* Sample(int p0, int p1, float c, float e, float uvA, float du, bool flip, int from, int size) {
            const Key key{p0, p1, from, size, std::bit_cast<uint32_t>(c), std::bit_cast<uint32_t>(e),
                          std::bit_cast<uint32_t>(uvA), std::bit_cast<uint32_t>(du), flip};
            for (Entry& en : entries_)
                if (en.key == key) return en.out.data();
            Entry& en = entries_[next_];
            next_ = (next_ + 1) % entries_.size();
            en.key = key;
            en.out.resize(static_cast<size_t>(p1 - p0));
            SampleAxis(en.out.data(), p0, p1, c, e, uvA, du, flip, from, size);
            return en.out.data();
        }

    private:
        struct Key {
            int p0 = 0, p1 = -1, from = 0, size = 0;
            uint32_t c = 0, e = 0, uvA = 0, du = 0;  // the floats' bits: the same bits, the same texels
            bool flip = false;
            bool operator==(const Key&) const = default;
        };
        struct Entry {
            Key key;
            std::vector<int> out;
        };
        std::array<Entry, 4> entries_;
        size_t next_ = 0;
    };
    Axes xAxes_, yAxes_;
    std::pair<Color, Rgba8> bytes_[2] = {{Color(-1, -1, -1, -1), ToRgba8(Color(-1, -1, -1, -1))},
                                         {Color(-1, -1, -1, -1), ToRgba8(Color(-1, -1, -1, -1))}};
    int nextBytes_ = 0;
    std::vector<int> columns_, firstAt_;
    std::vector<uint8_t> made_;  // CopyRows: the row its next rows repeat
    float bx0_ = 0, by0_ = 0, bx1_ = 0, by1_ = 0;
    bool soft_ = false;
};

// Kept apart from the glyph code for the same reason as GatherRow. Two pixels at a time in
// 16-bit lanes where the target has SSE2: Blend's sum for every channel, the alpha one as
// Div255(255 a + d ia + 127) (= a + Div255(d ia + 127)), gives Blend's bytes for every alpha,
// 0 (the pixel kept) and 255 (the colour stored) included; no sum exceeds 65,152.
[[gnu::noinline]] void CoverageRow(uint8_t* __restrict d, const int* __restrict cols, const uint8_t* __restrict cov,
                                   int n, const Rgba8& k) {
    const int r = k.r, g = k.g, b = k.b, ka = k.a;
    auto alphaAt = [&](int x) {
        const int i = cols[x];
        return i < 0 || cov[i] == 0 ? 0 : Canvas::Div255(ka * cov[i] + 127);
    };
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_setr_epi16(static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 255,
                                          static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 255);
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
    for (; x + 2 <= n; x += 2) {
        const int a0 = alphaAt(x), a1 = alphaAt(x + 1);
        if ((a0 | a1) == 0) continue;
        uint8_t* p = d + static_cast<size_t>(x) * 4;
        int64_t bytes;
        std::memcpy(&bytes, p, 8);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi64_si128(bytes), zero);
        const __m128i a = _mm_setr_epi16(static_cast<short>(a0), static_cast<short>(a0), static_cast<short>(a0),
                                         static_cast<short>(a0), static_cast<short>(a1), static_cast<short>(a1),
                                         static_cast<short>(a1), static_cast<short>(a1));
        const __m128i v = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(colour, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a))), half);
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        bytes = _mm_cvtsi128_si64(_mm_packus_epi16(q, zero));
        std::memcpy(p, &bytes, 8);
    }
#endif
    for (; x < n; ++x) {
        const int a = alphaAt(x);
        if (a > 0) Canvas::Blend(d + static_cast<size_t>(x) * 4, r, g, b, a);
    }
}

// CoverageRow where every pixel has a column, four pixels at a time and without a branch on
// the coverage (which glyph edges make unpredictable): their alphas found in lanes
// (Div255(k.a cov + 127), as CoverageRow finds each; 0 for no coverage), then the same sums
// as CoverageRow's lanes, which keep a pixel of alpha 0 as it is. The last one to three
// pixels go as four, those past n with alpha 0, where the row has room for them.
// `kOpaqueInk`: k.a is 255, so that each alpha is its coverage (Div255(255 c + 127) = c).
template <bool kOpaqueInk = false>
[[gnu::always_inline]] inline void CoverageRunBody(uint8_t* __restrict d, const uint8_t* __restrict cov,
                                                   const int* __restrict cols, int n, int room, const Rgba8& k) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_setr_epi16(static_cast<short>(k.r), static_cast<short>(k.g), static_cast<short>(k.b), 255,
                                          static_cast<short>(k.r), static_cast<short>(k.g), static_cast<short>(k.b), 255);
    const __m128i ka = _mm_set1_epi16(static_cast<short>(k.a));
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto blend = [&](__m128i dst, __m128i a) {
        return div255(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a))), half));
    };
    const int groups = ((n + 3) & ~3) <= room ? n : n - 3;  // pixels that may start a group of four
    for (; x < groups; x += 4) {
        const int left = n - x;
        auto at = [&](int i) { return cols != nullptr ? cov[cols[i]] : cov[i]; };
        __m128i c;
        if (left >= 4 && cols == nullptr) {
            uint32_t c4;
            std::memcpy(&c4, cov + x, 4);
            c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c4)), zero);
        } else if (left >= 4) {
            c = _mm_setr_epi16(at(x), at(x + 1), at(x + 2), at(x + 3), 0, 0, 0, 0);
        } else {
            c = _mm_setr_epi16(at(x), left > 1 ? at(x + 1) : 0, left > 2 ? at(x + 2) : 0, 0, 0, 0, 0, 0);
        }
        __m128i a = c;  // a0 a1 a2 a3 in lanes 0..3
        if constexpr (!kOpaqueInk) a = div255(_mm_add_epi16(_mm_mullo_epi16(c, ka), half));
        const __m128i aa = _mm_unpacklo_epi16(a, a);                             // a0 a0 a1 a1 a2 a2 a3 a3
        uint8_t* p = d + static_cast<size_t>(x) * 4;
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lo = blend(_mm_unpacklo_epi8(px, zero), _mm_unpacklo_epi32(aa, aa));
        const __m128i hi = blend(_mm_unpackhi_epi8(px, zero), _mm_unpackhi_epi32(aa, aa));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        const int a = Canvas::Div255(k.a * (cols != nullptr ? cov[cols[x]] : cov[x]) + 127);
        if (a > 0) Canvas::Blend(d + static_cast<size_t>(x) * 4, k.r, k.g, k.b, a);
    }
}

[[gnu::noinline]] void CoverageRun(uint8_t* __restrict d, const uint8_t* __restrict cov, const int* __restrict cols,
                                   int n, int room, const Rgba8& k) {
    CoverageRunBody(d, cov, cols, n, room, k);
}

// CoverageRun for the rows [y0, y1) of an upright glyph in one colour, its constants set once:
// row y blends the bitmap row Index(y + 0.5 - rowTop, height) (none outside the bitmap) over
// the n pixels from first + y * stride, pixel i taking column cols[i], or colFrom + i when cols
// is null; the pixels two rows down are fetched while a row is blended.
[[gnu::noinline]] void CoverageRows(uint8_t* first, size_t stride, const uint8_t* coverage, int width, int height,
                                    float rowTop, int y0, int y1, const int* cols, int colFrom, int n, int room,
                                    const Rgba8& k) {
    auto rows = [&]<bool kOpaqueInk>() {
        for (int y = y0; y < y1; ++y) {
            const int j = Index(y + 0.5f - rowTop, height);
            if (j < 0) continue;
            uint8_t* d = first + static_cast<size_t>(y) * stride;
            if (y + 2 < y1) __builtin_prefetch(d + 2 * stride, 1);
            const uint8_t* row = coverage + static_cast<size_t>(j) * width;
            CoverageRunBody<kOpaqueInk>(d, cols == nullptr ? row + colFrom : row, cols, n, room, k);
        }
    };
    if (k.a == 255) rows.template operator()<true>();
    else rows.template operator()<false>();
}

// ---- projection ----

// The camera's projection is taken once per picture (finding it walks the camera's parents).
// An unturned orthographic camera (the interface's) is worked out here with the very same
// operations as CameraProjection::WorldToScreenPoint, its constants taken once.
struct Projector {
    Projector(const UICamera* camera, float height) : height(height) {
        if (camera == nullptr) return;
        projection = camera->projection();
        const engine::CameraProjection& p = *projection;
        const engine::Quaternion& q = p.rotation;
        flat = p.orthographic && !p.Degenerate() && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
        if (flat) {
            pixelsPerUnit = p.pixelRect.height / (2.0f * p.orthographicSize);
            centreX = p.pixelRect.x + p.pixelRect.width * 0.5f;
            centreY = p.pixelRect.y + p.pixelRect.height * 0.5f;
        }
    }
    std::optional<engine::CameraProjection> projection;
    float height = 0;
    bool flat = false;
    float pixelsPerUnit = 0, centreX = 0, centreY = 0;
    Vector2 operator()(const Vector3& world) const {
        if (!projection) return Vector2(world.x, height - world.y);
        if (flat) {
            const Vector3 local = world - projection->position;
            return Vector2(centreX + local.x * pixelsPerUnit, height - (centreY + local.y * pixelsPerUnit));
        }
        const Vector3 s = projection->WorldToScreenPoint(world);
        return Vector2(s.x, height - s.y);
    }
};

// Every clipping region the widget is drawn inside, in image pixels.
std::unordered_map<const UIPanel*, std::vector<ClipRect>> gClipsByPanel;  // this picture's

std::vector<ClipRect> ClipsOf(const UIWidget& w, const Projector& project) {
    std::vector<ClipRect> clips;
    for (UIPanel* p = w.panel(); p != nullptr;) {
        if (p->hasClipping()) {
            std::vector<Vector3> c = p->worldCorners();
            Vector2 a = project(c[0]), b = project(c[2]);
            ClipRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
            if (p->clipping() == UIPanel::Clipping::SoftClip) {
                const engine::Vector4 region = p->finalClipRegion();
                const float kx = region.z > 0 ? (r.x1 - r.x0) / region.z : 1.0f;
                const float ky = region.w > 0 ? (r.y1 - r.y0) / region.w : 1.0f;
                r.softX = std::max(0.0f, p->clipSoftness.x * kx);
                r.softY = std::max(0.0f, p->clipSoftness.y * ky);
            }
            clips.push_back(r);
        }
        engine::Transform* parent = p->transform()->parent();
        p = parent != nullptr ? UIPanel::Find(parent) : nullptr;
    }
    return clips;
}

// The widget's quads in image pixels.
std::vector<Vector2> ScreenVerts(const UIWidget& w, const Projector& project) {
    const engine::Matrix4x4& m = w.transform()->localToWorldMatrix();
    std::vector<Vector2> out;
    out.reserve(w.geometry.verts.size());
    for (const Vector3& v : w.geometry.verts) out.push_back(project(m.MultiplyPoint3x4(v)));
    return out;
}

void Bounds(const std::vector<Vector2>& v, float& x0, float& y0, float& x1, float& y1) {
    x0 = y0 = 1e30f, x1 = y1 = -1e30f;
    for (const Vector2& p : v) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
}

// ---- what each widget draws ----

void DrawFlat(Canvas& canvas, const UIWidget& w, const std::vector<Vector2>& v) {
    if (v.empty()) return;
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    canvas.FlatRect(x0, y0, x1, y1, w.geometry.cols.empty() ? w.color() : w.geometry.cols[0]);
}

// A colour of its own for every name (FNV-1a of the name to a hue; mid saturation and value),
// so boxes of different art tell apart and the same art looks the same on every screen.
Color NameColour(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float sat = 0.45f + static_cast<float>((h >> 12) % 20u) / 100.0f;
    const float val = 0.55f + static_cast<float>((h >> 20) % 25u) / 100.0f;
    const float c = val * sat, x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f)), m = val - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return Color(r + m, g + m, b + m, 1.0f);
}

float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The type of the names on boxes (at 10 pixels) and of the captions of lettering art: the
// default font (none: no names), looked up once per picture.
bool gSmallTypeKnown = false;
engine::GlyphRasterizer* gSmallType = nullptr;
engine::GlyphRasterizer* SmallType() {
    if (!gSmallTypeKnown) {
        gSmallTypeKnown = true;
        std::shared_ptr<UIFont> font = UIFont::Load("Default");
        gSmallType = font ? LoadFont(*font) : nullptr;
    }
    return gSmallType;
}
constexpr int kSmallTypePixels = 10;

// `text` (UTF-8) in the default font at `pixels`, dark or light ink with the opposite edge
// around it, as one stamp (built once per text, size and ink: names repeat across a screen and
// between pictures). Bytes that are no UTF-8 print as U+FFFD.
const Stamp& TextStamp(std::string_view text, bool darkInk, int pixels) {
    auto& cache = CurrentCaches().stamps;
    std::string key = darkInk ? "d" : "l";
    key += std::to_string(pixels) + ":";
    key += text;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Stamp& st = cache[key];
    engine::GlyphRasterizer* raster = SmallType();
    if (raster == nullptr) return st;
    std::vector<const engine::GlyphBitmap*> glyphs;
    int width = 2;
    for (size_t at = 0; at < text.size();) {
        const auto [cp, length] = engine::DecodeUtf8At(text, at);
        at += length;
        const engine::GlyphBitmap* g = raster->Get(cp.value_or(0xFFFD), pixels);
        if (g == nullptr) continue;
        glyphs.push_back(g);
        width += std::max(0, g->advance);
        if (width > 1024) break;  // more than any box shows
    }
    st.width = width, st.height = pixels + 4;
    std::vector<uint8_t> ink(static_cast<size_t>(st.width) * st.height), edge(ink.size());
    const int base = pixels - 1;  // the baseline row, one pixel of edge above the caps
    auto put = [&](std::vector<uint8_t>& cov, const engine::GlyphBitmap& g, int pen) {
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const int X = pen + g.left + gx, Y = base - g.top + gy;
                if (X < 0 || Y < 0 || X >= st.width || Y >= st.height) continue;
                uint8_t& c = cov[static_cast<size_t>(Y) * st.width + X];
                c = std::max(c, g.coverage[static_cast<size_t>(gy) * g.width + gx]);
            }
    };
    int pen = 1;
    for (const engine::GlyphBitmap* g : glyphs) {
        put(ink, *g, pen);
        put(edge, Outline(*g), pen);
        pen += std::max(0, g->advance);
    }
    // The ink over its edge, premultiplied: C = ink a_i + edge a_e (1 - a_i), A = 1 - (1 - a_i)(1 - a_e).
    const int inkRgb = darkInk ? 13 : 255, edgeRgb = darkInk ? 255 : 13, edgeAlpha = darkInk ? 153 : 204;
    st.rgba.resize(ink.size() * 4);
    for (size_t i = 0; i < ink.size(); ++i) {
        const int ai = ink[i], ae = (edge[i] * edgeAlpha + 127) / 255;
        const int rest = (ae * (255 - ai) + 127) / 255;
        const int c = (inkRgb * ai + edgeRgb * rest + 127) / 255;
        uint8_t* p = &st.rgba[i * 4];
        p[0] = p[1] = p[2] = static_cast<uint8_t>(std::min(c, 255));
        p[3] = static_cast<uint8_t>(std::min(255, ai + rest));
    }
    return st;
}

// The band of a frame of placeholder art drawn over x0..x1, y0..y1 (screen pixels): a sixteenth
// of its shorter side, at least 2; 0 when that leaves no middle (drawn as a box).
float FrameBand(float x0, float y0, float x1, float y1) {
    const float w = std::round(x1) - std::round(x0), h = std::round(y1) - std::round(y0);
    const float band = std::max(2.0f, std::round(std::min(w, h) / 16.0f));
    return w - 2 * band >= 2 && h - 2 * band >= 2 ? band : 0.0f;
}

// Art without an image: a box in the name's colour (a coloured tint keeps its own colour; a
// white or grey one scales the name's, so disabled buttons and fades dim it; `shade` darkens it,
// for pictures that fill a background), desaturated for grey atlases, with a one-pixel outline
// and, when it is large enough, its name in small type. A frame (`frame`) draws as its band
// alone, the middle left clear, so what it frames shows through.
void DrawNamedBox(Canvas& canvas, const UIWidget& w, const std::vector<Vector2>& v, std::string_view name,
                  bool greyed, float shade = 1.0f, bool frame = false) {
    if (v.empty()) return;
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    const Color tint = w.geometry.cols.empty() ? w.color() : w.geometry.cols[0];
    Color fill = tint;
    if (std::fabs(tint.r - tint.g) < 0.02f && std::fabs(tint.g - tint.b) < 0.02f) {
        const Color own = NameColour(name);
        fill = Color(own.r * tint.r * shade, own.g * tint.g * shade, own.b * tint.b * shade, tint.a);
    }
    if (greyed) {
        const float l = Luminance(fill) * 0.7f;
        fill = Color(l, l, l, fill.a);
    }
    // A radial fill's pieces: the box is cut to them (no outline, no name).
    bool upright = true;
    for (size_t q = 0; q + 3 < v.size() && upright; q += 4)
        upright = v[q].x == v[q + 1].x && v[q + 1].y == v[q + 2].y && v[q + 2].x == v[q + 3].x && v[q + 3].y == v[q].y;
    if (!upright) {
        const Rgba8 k = ToRgba8(fill);
        for (size_t q = 0; q + 3 < v.size(); q += 4) canvas.FlatConvexQuad(&v[q], k);
        return;
    }
    if (const float band = frame ? FrameBand(x0, y0, x1, y1) : 0.0f; band > 0) {
        canvas.FrameRect(x0, y0, x1, y1, band, fill);
        return;
    }
    canvas.FlatRect(x0, y0, x1, y1, fill);
    x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
    if (name.empty() || x1 - x0 < 28 || y1 - y0 < kSmallTypePixels + 4) return;
    canvas.DrawStamp(TextStamp(name, Luminance(fill) > 0.55f, kSmallTypePixels), static_cast<int>(x0) + 2, static_cast<int>(y0) + 1, x1 - 2,
                     y1 - 1, ToRgba8(tint).a);
}

// Lettering art without pixels (a sprite whose atlas entry gives its caption): the caption in
// light type with a dark edge, centred in the sprite's box, as large as the box allows up to 22
// pixels (at least 8); faded with the sprite's alpha. Nothing else is drawn: the art is letters.
void DrawCaption(Canvas& canvas, const UIWidget& w, const std::vector<Vector2>& v, std::string_view caption) {
    if (v.empty()) return;
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
    const Color tint = w.geometry.cols.empty() ? w.color() : w.geometry.cols[0];
    int pixels = std::clamp(static_cast<int>(y1 - y0) - 6, 8, 22);
    const Stamp* st = &TextStamp(caption, false, pixels);
    // Too wide for the box: the size that fits (the width grows with the size).
    if (st->width > x1 - x0 && pixels > 8) {
        pixels = std::max(8, static_cast<int>(static_cast<float>(pixels) * (x1 - x0) / static_cast<float>(st->width)));
        st = &TextStamp(caption, false, pixels);
    }
    const int x = static_cast<int>(std::lround((x0 + x1 - static_cast<float>(st->width)) * 0.5f));
    const int y = static_cast<int>(std::lround((y0 + y1 - static_cast<float>(st->height)) * 0.5f));
    canvas.DrawStamp(*st, x, y, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()), ToRgba8(tint).a);
}

bool GreyAtlas(const UIAtlas& atlas) {
    const std::string& n = atlas.name();
    return n.size() >= 4 && (n.compare(n.size() - 4, 4, "Gray") == 0 || n.compare(n.size() - 4, 4, "Grey") == 0);
}

// Whether every texel of the rectangle is opaque, and which of its rows repeat the row above
// (found once per sheet rectangle).
const SheetRect& SheetRectOf(const PixelImage& tex, int rx, int ry, int rw, int rh) {
    auto [it, fresh] = CurrentCaches().rects.try_emplace(std::make_tuple(static_cast<const void*>(&tex), rx, ry, rw, rh));
    SheetRect& r = it->second;
    if (!fresh) return r;
    bool opaque = true;
    for (int y = ry; y < ry + rh && opaque; ++y)
        for (int x = rx; x < rx + rw && opaque; ++x) opaque = tex.Row(y)[static_cast<size_t>(x) * 4 + 3] == 255;
    r.opaque = opaque;
    if (opaque) {
        r.sameFrom.resize(static_cast<size_t>(rh));
        const size_t from = static_cast<size_t>(rx) * 4, bytes = static_cast<size_t>(rw) * 4;
        for (int j = 0; j < rh; ++j)
            r.sameFrom[j] = j > 0 && std::memcmp(tex.Row(ry + j) + from, tex.Row(ry + j - 1) + from, bytes) == 0
                                ? r.sameFrom[j - 1]
                                : j;
    }
    return r;
}

// Where each run of equal texels along a row of the image ends (made once per image): the
// column of its last texel, by texel.
const uint16_t* RunEnds(const PixelImage& tex) {
    if (tex.width() > 65535) return nullptr;
    auto [it, fresh] = CurrentCaches().runs.try_emplace(&tex);
    std::vector<uint16_t>& ends = it->second;
    if (fresh) {
        const int w = tex.width();
        ends.resize(static_cast<size_t>(w) * tex.height());
        for (int y = 0; y < tex.height(); ++y) {
            const uint8_t* row = tex.Row(y);
            uint16_t* e = ends.data() + static_cast<size_t>(y) * w;
            e[w - 1] = static_cast<uint16_t>(w - 1);
            for (int x = w - 2; x >= 0; --x)
                e[x] = std::memcmp(row + static_cast<size_t>(x) * 4, row + static_cast<size_t>(x + 1) * 4, 4) == 0
                           ? e[x + 1]
                           : static_cast<uint16_t>(x);
        }
    }
    return ends.data();
}

void DrawQuads(Canvas& canvas, const UIWidget& w, const std::vector<Vector2>& v, const PixelImage& tex, int rx,
               int ry, int rw, int rh) {
    const auto& uvs = w.geometry.uvs;
    const auto& cols = w.geometry.cols;
    if (uvs.size() != v.size() || cols.size() != v.size()) return;
    const SheetRect& rect = SheetRectOf(tex, rx, ry, rw, rh);
    const uint16_t* runs = rect.opaque ? RunEnds(tex) : nullptr;
    for (size_t q = 0; q + 3 < v.size(); q += 4)
        canvas.TexturedQuad(&v[q], &uvs[q], &cols[q], tex, rx, ry, rw, rh, rect, runs);
}

void DrawSprite(Canvas& canvas, const UISprite& s, const std::vector<Vector2>& v) {
    const UISpriteData* data = s.GetAtlasSprite();
    const PixelImage* sheet = nullptr;
    if (data != nullptr && s.atlas() && !s.atlas()->texturePath().empty()) {
        // Most sprites of a screen share an atlas: the last one's sheet is kept at hand.
        if (s.atlas().get() == gLastAtlas) {
            sheet = gLastSheet;
        } else {
            sheet = LoadImage(s.atlas()->texturePath(),
                              (s.atlas()->name().empty() ? std::string("atlas") : "atlas " + s.atlas()->name()).c_str());
            gLastAtlas = s.atlas().get();
            gLastSheet = sheet;
        }
    }
    if (sheet != nullptr && data->width > 0 && data->height > 0 && data->x >= 0 && data->y >= 0 &&
        data->x + data->width <= sheet->width() && data->y + data->height <= sheet->height()) {
        DrawQuads(canvas, s, v, *sheet, data->x, data->y, data->width, data->height);
        return;
    }
    if (sheet != nullptr && data->x >= 0 && data->y >= 0)
        LogMissingArt("sprites outside their sheet", "UIRenderer: sprite \"" + data->name + "\" lies outside the sheet of atlas " + s.atlas()->name() +
                " (drawn flat)");
    if (data != nullptr && !data->caption.empty()) return DrawCaption(canvas, s, v, data->caption);
    DrawNamedBox(canvas, s, v, s.spriteName(), s.atlas() && GreyAtlas(*s.atlas()), 1.0f, data != nullptr && data->frame);
}

void DrawTexture(Canvas& canvas, const UITexture& t, const std::vector<Vector2>& v) {
    const std::string& path = t.shownTexture();
    const PixelImage* img = path.empty() ? nullptr : LoadImage(path, "texture");
    if (img != nullptr) {
        DrawQuads(canvas, t, v, *img, 0, 0, img->width(), img->height());
        return;
    }
    const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
    // A cover named by its colour is that colour (a fade's "black").
    if (name == "black" || name == "white") {
        const Color tint = t.geometry.cols.empty() ? t.color() : t.geometry.cols[0];
        const float k = name == "black" ? 0.0f : 1.0f;
        float x0, y0, x1, y1;
        Bounds(v, x0, y0, x1, y1);
        canvas.FillRect(x0, y0, x1, y1, ToRgba8(Color(k * tint.r, k * tint.g, k * tint.b, tint.a)));
        return;
    }
    DrawNamedBox(canvas, t, v, name, false, 0.6f);
}

void DrawBox(Canvas& canvas, float x0, float y0, float x1, float y1, const Color& c) {
    const Rgba8 k = ToRgba8(c);
    x0 = std::round(x0) + 1, x1 = std::round(x1) - 1, y0 = std::round(y0) + 2, y1 = std::round(y1) - 2;
    if (x1 - x0 < 2 || y1 - y0 < 2) return;
    canvas.FillRect(x0, y0, x1, y0 + 1, k);
    canvas.FillRect(x0, y1 - 1, x1, y1, k);
    canvas.FillRect(x0, y0 + 1, x0 + 1, y1 - 1, k);
    canvas.FillRect(x1 - 1, y0 + 1, x1, y1 - 1, k);
}

// Where a glyph goes in its quad: the bitmap to draw, its pen and baseline on whole pixels.
struct GlyphPlace {
    const engine::GlyphBitmap* glyph;
    float penX, baseY;
};

// A glyph set in the quad starting at x0, w wide, on the baseline at baseY: drawn a bitmap pixel
// to an image pixel, its pen and baseline on whole pixels, so it shows the same strokes wherever
// it lies. Its advance is centred in the quad's pixels (those whose centres the quad holds), its
// ink kept inside them; ink wider than they are is rasterised narrower (every stroke kept, at
// its coverage), never resampled.
GlyphPlace PlaceGlyph(engine::GlyphRasterizer& raster, uint32_t cp, int pixelSize, const engine::GlyphBitmap* g,
                      float x0, float w, float baseY) {
    const int px0 = static_cast<int>(std::ceil(x0 - 0.5f)), px1 = static_cast<int>(std::ceil(x0 + w - 0.5f));
    const int room = std::max(1, px1 - px0);
    if (g->width > room) {
        constexpr int kSteps = engine::GlyphRasterizer::kNarrowSteps;
        for (int narrow = std::max(1, kSteps * room / g->width); narrow >= 1; --narrow) {
            const engine::GlyphBitmap* n = raster.Get(cp, pixelSize, narrow);
            if (n == nullptr) break;
            g = n;
            if (g->width <= room) break;
        }
    }
    const int lo = px0 - g->left, hi = std::max(lo, px1 - g->left - g->width);
    const int pen = std::clamp(static_cast<int>(std::lround(x0 + (w - static_cast<float>(g->advance)) * 0.5f)), lo, hi);
    return {g, static_cast<float>(pen), std::round(baseY)};
}

// Whether labels are drawn without their legibility edge (the screen check's plain text), and
// without their effect copies too (its ink alone).
bool gPlainText = false;
bool gInkOnly = false;

void DrawLabel(Canvas& canvas, const UILabel& label, const std::vector<Vector2>& v) {
    const auto& font = label.bitmapFont();
    const auto& chars = label.glyphChars();
    const auto& cols = label.geometry.cols;
    if (!font || v.empty() || cols.size() != v.size()) return;
    engine::GlyphRasterizer* raster = LoadFont(*font);
    const size_t quads = v.size() / 4;
    const size_t perPass = chars.size();
    const bool known = perPass > 0 && quads % perPass == 0;
    const float lineHeight = static_cast<float>(std::max(1, font->lineHeight()));
    bool missing = false;
    // The effect copies come first; the text itself is the last pass. A label without an effect
    // of its own gets the legibility edge, all of it drawn before any of its ink, so no glyph's
    // edge lies over a neighbour's strokes; a label's own outline or shadow is drawn as it is set.
    const size_t textFrom = known ? quads - perPass : 0;
    const bool ownEffect = textFrom > 0;
    // Three stages: the effect copies' ink, the text's edges, the text's ink.
    for (int stage = 0; stage < 3; ++stage) {
        const bool edges = stage == 1;
        if (edges && (gPlainText || ownEffect)) continue;
        if (stage == 0 && gInkOnly) continue;
        for (size_t q = stage == 0 ? 0 : textFrom; q < (stage == 0 ? textFrom : quads); ++q) {
            const Vector2* c = &v[q * 4];
            const Color& bottom = cols[q * 4];
            const Color& top = cols[q * 4 + 1];
            // The quad's box: its bottom edge spans the advance; an italic quad's top edge is moved
            // right by its slant, and the glyph is sheared along with it.
            const float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
            const float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
            const float slant = c[1].x - c[0].x;
            const uint32_t cp = known ? chars[q % perPass] : 0xFFFD;
            if (cp == 0) {  // underline or strike bar
                if (!edges) canvas.FillRect(x0, y0, x1, y1, ToRgba8(top));
                continue;
            }
            const float h = y1 - y0, w = x1 - x0;
            const float size = std::clamp(h * static_cast<float>(font->defaultSize()) / lineHeight, 0.0f,
                                          static_cast<float>(engine::GlyphRasterizer::kMaxPixelSize));
            const int pixelSize = static_cast<int>(std::lround(size));
            const engine::GlyphBitmap* g = raster != nullptr && pixelSize > 0 ? raster->Get(cp, pixelSize) : nullptr;
            if (g == nullptr) {
                if (edges) continue;
                if (raster != nullptr) missing = true;
                DrawBox(canvas, x0, y0, x1, y1, top);
                continue;
            }
            const GlyphPlace at = PlaceGlyph(*raster, cp, pixelSize, g, x0, w, y0 + h * static_cast<float>(font->baseline()) / lineHeight);
            if (edges) {
                if (at.glyph->width == 0) continue;
                // The thin edge that keeps any text legible on any fill: dark, or light for dark text.
                const float a = std::max(top.a, bottom.a);
                const Color edge = Luminance(Color::Lerp(top, bottom, 0.5f)) < 0.3f ? Color(0.92f, 0.92f, 0.92f, 0.7f * a)
                                                                                : Color(0.04f, 0.04f, 0.06f, 0.85f * a);
                canvas.Glyph(Outline(*at.glyph), x0 - 1, y0 - 1, x1 + 1, y1 + 1, at.penX, at.baseY, edge, edge, slant,
                             c[0].y);
                continue;
            }
            canvas.Glyph(*at.glyph, x0, y0, x1, y1, at.penX, at.baseY, top, bottom, slant, c[0].y);
        }
    }
    if (missing) LogOnce("UIRenderer: font \"" + font->name() + "\" lacks some glyphs (drawn as boxes)");
}

// Whether the quads (upright, not overlapping: a widget's slices or tiles) fill their bounds.
bool FillsBounds(const std::vector<Vector2>& v) {
    if (v.size() < 4) return false;
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    double area = 0;
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        const Vector2* c = &v[q];
        const bool upright = (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y) ||
                             (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x);
        if (!upright) return false;
        area += std::fabs(static_cast<double>(c[2].x - c[0].x) * static_cast<double>(c[2].y - c[0].y));
    }
    return area + 0.5 >= static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
}

bool AllUpright(const std::vector<Vector2>& v) {
    for (size_t q = 0; q + 3 < v.size(); q += 4)
        if (!(v[q].x == v[q + 1].x && v[q + 1].y == v[q + 2].y && v[q + 2].x == v[q + 3].x && v[q + 3].y == v[q].y) &&
            !(v[q].y == v[q + 1].y && v[q + 1].x == v[q + 2].x && v[q + 2].y == v[q + 3].y && v[q + 3].x == v[q].x))
            return false;
    return true;
}

// Whether the widget's art, as DrawWidget draws it from these screen quads, covers their
// bounds at full alpha: opaque texels over the whole rectangle, or a box of placeholder art
// (not the pieces of a radial fill, nor a frame), or a plain cover; never a label.
// Whether the widget draws as art without an image (DrawNamedBox) in the colour of its name:
// under a white or grey tint.
// Whether the sprite draws its region of its atlas's sheet (not placeholder art).
bool DrawsFromSheet(const UISprite& s) {
    const UISpriteData* data = s.GetAtlasSprite();
    const PixelImage* sheet = nullptr;
    if (data != nullptr && s.atlas() && !s.atlas()->texturePath().empty())
        sheet = LoadImage(s.atlas()->texturePath(), "atlas");
    return sheet != nullptr && data->width > 0 && data->height > 0 && data->x >= 0 && data->y >= 0 &&
           data->x + data->width <= sheet->width() && data->y + data->height <= sheet->height();
}

bool DrawsInvented(const UIWidget& w) {
    const Color tint = w.geometry.cols.empty() ? w.color() : w.geometry.cols[0];
    if (!(std::fabs(tint.r - tint.g) < 0.02f && std::fabs(tint.g - tint.b) < 0.02f)) return false;
    if (const auto* s = engine::FastCast<const UISprite>(&w)) {
        // Lettering art with a caption prints its caption, no invented box.
        const UISpriteData* data = s->GetAtlasSprite();
        return !DrawsFromSheet(*s) && (data == nullptr || data->caption.empty());
    }
    if (const auto* t = engine::FastCast<const UITexture>(&w)) {
        const std::string& path = t->shownTexture();
        if (!path.empty() && LoadImage(path, "texture") != nullptr) return false;
        const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
        return name != "black" && name != "white";
    }
    return false;
}

bool DrawsOpaque(const UIWidget& w, const std::vector<Vector2>& v) {
    if (v.empty()) return false;
    const auto& cols = w.geometry.cols;
    if (cols.empty() ? w.color().a < 0.998f : false) return false;
    for (const Color& c : cols)
        if (c.a < 0.998f) return false;
    if (engine::FastCast<const UILabel>(&w) != nullptr) return false;
    if (const auto* s = engine::FastCast<const UISprite>(&w)) {
        const UISpriteData* data = s->GetAtlasSprite();
        const PixelImage* sheet = nullptr;
        if (data != nullptr && s->atlas() && !s->atlas()->texturePath().empty())
            sheet = LoadImage(s->atlas()->texturePath(), "atlas");
        if (sheet != nullptr && data->width > 0 && data->height > 0 && data->x >= 0 && data->y >= 0 &&
            data->x + data->width <= sheet->width() && data->y + data->height <= sheet->height())
            return FillsBounds(v) && SheetRectOf(*sheet, data->x, data->y, data->width, data->height).opaque;
        // Lettering printed as its caption covers nothing; a frame of placeholder art leaves its
        // middle clear.
        if (data != nullptr && !data->caption.empty()) return false;
        if (data != nullptr && data->frame) {
            float x0, y0, x1, y1;
            Bounds(v, x0, y0, x1, y1);
            if (FrameBand(x0, y0, x1, y1) > 0) return false;
        }
        return AllUpright(v);
    }
    if (const auto* t = engine::FastCast<const UITexture>(&w)) {
        const PixelImage* img = t->shownTexture().empty() ? nullptr : LoadImage(t->shownTexture(), "texture");
        if (img != nullptr) return FillsBounds(v) && SheetRectOf(*img, 0, 0, img->width(), img->height()).opaque;
        return AllUpright(v);
    }
    return true;
}

// The widget's entry in a record: its rectangle, clip and, for a label, its printed characters.
UIRenderer::Drawn DrawnEntry(UIWidget& w, const std::vector<Vector2>& v, const std::vector<ClipRect>& clips) {
    UIRenderer::Drawn d;
    d.widget = &w;
    for (const ClipRect& c : clips) {
        d.clipX0 = std::max(d.clipX0, c.x0), d.clipY0 = std::max(d.clipY0, c.y0);
        d.clipX1 = std::min(d.clipX1, c.x1), d.clipY1 = std::min(d.clipY1, c.y1);
        d.softX = std::max(d.softX, c.softX), d.softY = std::max(d.softY, c.softY);
    }
    if (const auto* l = engine::FastCast<UILabel>(&w)) {
        d.label = true;
        const auto& chars = l->glyphChars();
        const auto& cols = l->geometry.cols;
        const size_t quads = v.size() / 4, perPass = chars.size();
        d.x0 = d.y0 = 1e30f, d.x1 = d.y1 = -1e30f;
        if (perPass == 0 || quads % perPass != 0 || cols.size() != v.size()) return d;
        for (size_t q = quads - perPass; q < quads; ++q) {
            const Vector2* c = &v[q * 4];
            const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
            const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
            d.x0 = std::min(d.x0, x0), d.y0 = std::min(d.y0, y0), d.x1 = std::max(d.x1, x1), d.y1 = std::max(d.y1, y1);
            const uint32_t cp = chars[q % perPass];
            if (cp == 0 || cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000) continue;
            // A character printed without alpha shows nothing (an emoticon's code under its picture).
            if (std::max(cols[q * 4].a, cols[q * 4 + 1].a) <= 0.0f) continue;
            d.glyphs.push_back({x0, y0, x1, y1, Color::Lerp(cols[q * 4], cols[q * 4 + 1], 0.5f), cp});
        }
        return d;
    }
    Bounds(v, d.x0, d.y0, d.x1, d.y1);
    d.opaque = DrawsOpaque(w, v);
    d.invented = DrawsInvented(w);
    if (auto* s = engine::FastCast<UISprite>(&w)) {
        const UISpriteData* data = s->GetAtlasSprite();
        d.art = s->spriteName();
        d.frame = data != nullptr && data->frame;
        d.missing = !d.art.empty() && data == nullptr;
        // The rim it draws: its region's border as drawn (a sliced sprite keeps it, a simple one
        // stretches it).
        const bool sheet = data != nullptr && DrawsFromSheet(*s);
        if (sheet && data->hasBorder() && w.width() > 0 && w.height() > 0 &&
            (s->type() == UISprite::Type::Simple || s->type() == UISprite::Type::Sliced)) {
            const bool sliced = s->type() == UISprite::Type::Sliced;
            const float pixel = s->atlas()->pixelSize();
            const float kx = (d.x1 - d.x0) / (sliced ? static_cast<float>(w.width()) / pixel : static_cast<float>(data->width));
            const float ky = (d.y1 - d.y0) / (sliced ? static_cast<float>(w.height()) / pixel : static_cast<float>(data->height));
            d.rimLeft = data->borderLeft * kx, d.rimRight = data->borderRight * kx;
            d.rimTop = data->borderTop * ky, d.rimBottom = data->borderBottom * ky;
        }
    } else if (auto* t = engine::FastCast<UITexture>(&w)) {
        const std::string& path = t->shownTexture();
        const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
        d.art = path;
        d.missing = !path.empty() && t->shownTextureObject() == nullptr && name != "black" && name != "white" &&
                    !(engine::Resources::IsSafePath(path) &&
                      (engine::Resources::FindWithExtension(path, ".png") || engine::Resources::FindWithExtension(path, "") ||
                       engine::Resources::FindWithExtension(path, ".texture.json")));
    }
    return d;
}

void DrawWidget(Canvas& canvas, UIWidget& w, const Projector& project, UIRenderer::Record* record) {
    w.UpdateGeometry(true);
    if (!w.geometry.hasVertices()) {
        // Art that draws nothing where a picture belongs: a sprite its atlas lacks (or one without
        // an atlas), a texture with neither a texture nor a material's. The record keeps where it
        // stands.
        auto* s = engine::FastCast<UISprite>(&w);
        auto* t = s == nullptr ? engine::FastCast<UITexture>(&w) : nullptr;
        const bool nothing = s != nullptr ? (!s->spriteName().empty() || !s->atlas()) && s->GetAtlasSprite() == nullptr
                                          : t != nullptr && t->shownTexture().empty() && !t->shownTextureObject();
        if (record == nullptr || !nothing || w.finalAlpha() < 0.01f || w.width() <= 0 || w.height() <= 0) return;
        std::vector<Vector2> corners;
        for (const Vector3& p : w.worldCorners()) corners.push_back(project(p));
        for (const Vector2& p : corners)
            if (!(std::fabs(p.x) < 1e6f && std::fabs(p.y) < 1e6f)) return;
        auto [clips, fresh] = gClipsByPanel.try_emplace(w.panel());
        if (fresh) clips->second = ClipsOf(w, project);
        UIRenderer::Drawn d;
        d.widget = &w;
        for (const ClipRect& c : clips->second) {
            d.clipX0 = std::max(d.clipX0, c.x0), d.clipY0 = std::max(d.clipY0, c.y0);
            d.clipX1 = std::min(d.clipX1, c.x1), d.clipY1 = std::min(d.clipY1, c.y1);
            d.softX = std::max(d.softX, c.softX), d.softY = std::max(d.softY, c.softY);
        }
        Bounds(corners, d.x0, d.y0, d.x1, d.y1);
        if (s != nullptr) d.art = s->spriteName();
        d.missing = true;
        record->drawn.push_back(std::move(d));
        return;
    }
    // Every widget of a panel is cut by the same regions: found once per panel and picture.
    auto [clips, fresh] = gClipsByPanel.try_emplace(w.panel());
    if (fresh) clips->second = ClipsOf(w, project);
    canvas.SetClips(clips->second);
    const std::vector<Vector2> v = ScreenVerts(w, project);
    // Far outside the screen (or not a number): nothing to see, and no pixel arithmetic on it.
    constexpr float kFar = 1e6f;
    for (const Vector2& p : v) {
        if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar)) {
            LogOnce("UIRenderer: widget \"" + w.gameObject()->name() + "\" lies too far off screen (not drawn)");
            return;
        }
    }
    if (record != nullptr) record->drawn.push_back(DrawnEntry(w, v, clips->second));
    // The kind of widget, by a cached type test (a plain dynamic_cast compares type names).
    if (auto* s = engine::FastCast<UISprite>(&w)) DrawSprite(canvas, *s, v);
    else if (auto* l = engine::FastCast<UILabel>(&w)) DrawLabel(canvas, *l, v);
    else if (auto* t = engine::FastCast<UITexture>(&w)) DrawTexture(canvas, *t, v);
    else DrawFlat(canvas, w, v);
}

// An effect of the interface drawn by a mesh renderer (pictures draw no meshes): a stand-in of
// its size, placeholder art named "<effect>/<part>" (the renderer's object and its parent).
struct StandIn {
    std::string name;
    float x0, y0, x1, y1;
};

// The stand-ins of the mesh renderers below the root, by the panel they lie in: active, enabled,
// with a mesh of some size on the screen.
std::unordered_map<const UIPanel*, std::vector<StandIn>> EffectStandIns(const engine::Transform* root,
                                                                        const Projector& project) {
    std::unordered_map<const UIPanel*, std::vector<StandIn>> out;
    for (engine::Renderer* r : engine::Renderer::allRenderers()) {
        if (r->IsDestroyed() || dynamic_cast<engine::MeshRenderer*>(r) == nullptr || !r->isActiveAndEnabled()) continue;
        const engine::Transform* t = r->transform();
        if (root != nullptr && t->root() != root) continue;
        const UIPanel* panel = UIPanel::Find(t);
        if (panel == nullptr) continue;
        const engine::Bounds b = r->bounds();
        if (!(b.extents.x > 0 && b.extents.y > 0)) continue;
        const Vector2 a = project(b.center - b.extents), c = project(b.center + b.extents);
        StandIn in{"", std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
        if (!(in.x1 - in.x0 >= 1 && in.y1 - in.y0 >= 1 && std::fabs(in.x0) < 1e6f && std::fabs(in.y0) < 1e6f &&
              std::fabs(in.x1) < 1e6f && std::fabs(in.y1) < 1e6f))
            continue;
        if (const engine::Transform* parent = t->parent(); parent != nullptr) in.name = parent->gameObject()->name() + "/";
        in.name += t->gameObject()->name();
        out[panel].push_back(std::move(in));
    }
    for (auto& [panel, list] : out)
        std::sort(list.begin(), list.end(), [](const StandIn& a, const StandIn& b) { return a.name < b.name; });
    return out;
}

void DrawStandIns(Canvas& canvas, const std::vector<StandIn>& list, const UIPanel* panel) {
    auto clips = gClipsByPanel.find(panel);
    canvas.SetClips(clips != gClipsByPanel.end() ? clips->second : std::vector<ClipRect>());
    for (const StandIn& in : list) {
        const Color fill = NameColour(in.name);
        canvas.FlatRect(in.x0, in.y0, in.x1, in.y1, fill);
        const float x0 = std::round(in.x0), y0 = std::round(in.y0), x1 = std::round(in.x1), y1 = std::round(in.y1);
        if (x1 - x0 < 28 || y1 - y0 < kSmallTypePixels + 4) continue;
        canvas.DrawStamp(TextStamp(in.name, Luminance(fill) > 0.55f, kSmallTypePixels), static_cast<int>(x0) + 2, static_cast<int>(y0) + 1,
                         x1 - 2, y1 - 1, 255);
    }
}

UIRenderer::ScenePainter& ScenePainterSlot() {
    static UIRenderer::ScenePainter painter;
    return painter;
}

UIRenderer::ScenePainter& OverlayPainterSlot() {
    static UIRenderer::ScenePainter painter;
    return painter;
}

}  // namespace

void UIRenderer::SetScenePainter(ScenePainter painter) { ScenePainterSlot() = std::move(painter); }

void UIRenderer::SetOverlayPainter(ScenePainter painter) { OverlayPainterSlot() = std::move(painter); }

std::optional<PixelImage> UIRenderer::Render(const UICamera* camera, int width, int height, std::string* error,
                                             Record* record) {
    std::string why;
    auto img = PixelImage::Create(width, height, kBackdrop, &why);
    if (!img) {
        if (error != nullptr) *error = "UIRenderer: cannot draw the screen: " + why;
        return std::nullopt;
    }
    if (camera == nullptr) camera = UICamera::mainCamera();
    Projector project(camera, static_cast<float>(height));
    const engine::Transform* root = camera != nullptr ? camera->transform()->root() : nullptr;
    if (ScenePainterSlot()) ScenePainterSlot()(*img);
    Canvas canvas(*img);
    gCaches = nullptr;  // the root may have changed since the last picture
    gLastAtlas = nullptr, gLastSheet = nullptr;
    gSmallTypeKnown = false, gSmallType = nullptr;
    gClipsByPanel.clear();
    gPlainText = record != nullptr && (record->plainText || record->inkOnly);
    gInkOnly = record != nullptr && record->inkOnly;
    const auto standIns = EffectStandIns(root, project);
    for (UIPanel* panel : UIPanel::list()) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        if (root != nullptr && panel->transform()->root() != root) continue;
        for (UIWidget* w : panel->widgets()) {
            if (record != nullptr && record->withoutLabels && engine::FastCast<UILabel>(w) != nullptr) continue;
            if (w->isVisible()) DrawWidget(canvas, *w, project, record);
        }
        // A panel's effects are drawn over its widgets.
        if (auto in = standIns.find(panel); in != standIns.end()) DrawStandIns(canvas, in->second, panel);
    }
    gPlainText = gInkOnly = false;
    if (OverlayPainterSlot()) OverlayPainterSlot()(*img);
    return img;
}

std::optional<PixelImage> UIRenderer::RenderScreen(std::string* error) {
    return Render(nullptr, engine::Screen::width(), engine::Screen::height(), error);
}

bool UIRenderer::Opaque(UIWidget& widget) {
    gCaches = nullptr;  // the root may have changed since the last picture
    widget.UpdateGeometry();
    if (!widget.geometry.hasVertices()) return false;
    // Upright quads stay upright and keep their proportions under the interface's projection;
    // in the root's units (the interface's pixels under a UI root) a frame's band has its size.
    const engine::Matrix4x4& m = widget.transform()->localToWorldMatrix();
    const engine::Transform* root = widget.transform()->root();
    std::vector<Vector2> v;
    v.reserve(widget.geometry.verts.size());
    for (const Vector3& p : widget.geometry.verts) {
        const Vector3 inRoot = root->InverseTransformPoint(m.MultiplyPoint3x4(p));
        v.emplace_back(inRoot.x, -inRoot.y);
    }
    return DrawsOpaque(widget, v);
}

bool UIRenderer::Screenshot(const std::filesystem::path& file, std::string* error) {
    auto img = RenderScreen(error);
    if (!img) return false;
    return img->SavePng(file, error);
}

void UIRenderer::ClearCache() {
    gCaches = nullptr;
    gSmallTypeKnown = false, gSmallType = nullptr;
    gLastAtlas = nullptr, gLastSheet = nullptr;
    AllCaches().clear();
}

}  // namespace widgets
