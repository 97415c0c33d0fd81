/*
 * Paints the device windows into a pixel image in software. DrawTree goes from each window down to
 * its subviews, passing on the origin, the clip and the opacity, and gives every view it draws a
 * ViewCanvas built from them. The canvas shapes, images and glyphs all end in Blend, the one place
 * where clip and opacity are applied. A static initialiser registers the painter with the
 * interface renderer, so nothing here has to be called by hand.
 */
#include "platform/device/ViewPicture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/GlyphRasterizer.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UIRenderer.h"

namespace device {

namespace {

constexpr const char* kFontPath = "UI/Font/wqy-microhei.ttc";

// The rasteriser is kept until the resource root changes, and a pointer from here is good only
// until then. A file that loads but is not valid stays cached and gives nullptr; a file that was
// not found is looked for again on the next call.
engine::GlyphRasterizer* Font() {
    static std::unique_ptr<engine::GlyphRasterizer> font;
    static std::filesystem::path loadedFrom;
    const std::filesystem::path root = engine::Resources::Root();
    if (font && loadedFrom == root) return font->valid() ? font.get() : nullptr;
    loadedFrom = root;
    font.reset();
    if (auto file = engine::Resources::Find(kFontPath)) font = std::make_unique<engine::GlyphRasterizer>(*file);
    return font && font->valid() ? font.get() : nullptr;
}

// Rects that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to 25
// give x 20 and width 0, and Blend then rejects every pixel.
CGRect Intersect(CGRect a, CGRect b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// Whether pixel (px, py) of a rect is outside its rounded corners.
bool OutsideCorners(double px, double py, CGRect r, double radius) {
    if (radius <= 0) return false;
    // No more than half the shorter side: a radius of 30 on a 100 by 40 rect becomes 20 and makes
    // round ends.
    radius = std::min(radius, std::min(r.width, r.height) / 2);
    // The nearest point of the rect shrunk by the radius. With radius 5 at the origin, pixel (0.5,
    // 0.5) is measured from (5, 5): 40.5 exceeds 25, so it is outside. Along a straight edge one
    // distance is 0 and the pixel stays in.
    const double cx = px < r.x + radius ? r.x + radius : (px > r.x + r.width - radius ? r.x + r.width - radius : px);
    const double cy = py < r.y + radius ? r.y + radius : (py > r.y + r.height - radius ? r.y + r.height - radius : py);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy > radius * radius;
}

std::vector<uint32_t> CodePoints(const std::string& text) {
    return TextMeasure::CodePoints(text);
}

}  // namespace

void ViewCanvas::Blend(int x, int y, uint32_t rgba, double coverage) {
    // Must come before Row: callers pass coordinates beyond the picture for views partly off
    // screen.
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return;
    const double px = x + 0.5, py = y + 0.5;
    // The pixel's centre decides, with the far edges excluded, so two clips side by side never
    // both claim a pixel.
    if (px < clip_.x || py < clip_.y || px >= clip_.x + clip_.width || py >= clip_.y + clip_.height) return;
    // Colour alpha (the lowest byte), glyph coverage and the view's inherited opacity multiply
    // into one weight.
    const double a = ((rgba & 0xFF) / 255.0) * coverage * alpha_;
    if (a <= 0) return;
    uint8_t* p = picture_.Row(y) + static_cast<size_t>(x) * 4;
    const double src[3] = {static_cast<double>((rgba >> 24) & 0xFF), static_cast<double>((rgba >> 16) & 0xFF),
                           static_cast<double>((rgba >> 8) & 0xFF)};
    // White at weight 0.5 over a value of 100 gives 177.5, stored as 178.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(src[c] * a + p[c] * (1 - a)));
    // Opacity only moves towards 255: an opaque picture stays opaque, and a fully clear pixel hit
    // at weight 0.5 becomes 128.
    p[3] = static_cast<uint8_t>(std::lround(255 * a + p[3] * (1 - a)));
}

void ViewCanvas::Fill(CGRect local, const UIColor& color, double radius) {
    const CGRect r{rect_.x + local.x, rect_.y + local.y, local.width, local.height};
    const uint32_t rgba = color.Rgba32();
    // The loop covers every pixel the rect touches and the centre test then picks: a rect from
    // 10.6 to 12.6 visits columns 10 to 12 and paints 11 and 12. Edges are therefore hard, without
    // partial coverage.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!r.Contains({px, py}) || OutsideCorners(px, py, r, radius)) continue;
            Blend(x, y, rgba, 1.0);
        }
}

void ViewCanvas::Frame(CGRect local, const UIColor& color, double width, double radius) {
    if (width <= 0) return;
    const CGRect r{rect_.x + local.x, rect_.y + local.y, local.width, local.height};
    // The border lies wholly inside the rect, so a wider one eats into the view and does not grow
    // outwards.
    const CGRect inner{r.x + width, r.y + width, r.width - 2 * width, r.height - 2 * width};
    const uint32_t rgba = color.Rgba32();
    for (int y = static_cast<int>(std::floor(r.y)); y < static_cast<int>(std::ceil(r.y + r.height)); ++y)
        for (int x = static_cast<int>(std::floor(r.x)); x < static_cast<int>(std::ceil(r.x + r.width)); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!r.Contains({px, py}) || OutsideCorners(px, py, r, radius)) continue;
            // The inner corner radius shrinks by the border width (5 becomes 4 for a width of 1),
            // which keeps the ring equally thick round the bend.
            if (inner.Contains({px, py}) && !OutsideCorners(px, py, inner, std::max(0.0, radius - width))) continue;
            Blend(x, y, rgba, 1.0);
        }
}

void ViewCanvas::Image(const UIImage& image, CGRect local, bool tiled) {
    const engine::PixelImage& src = image.pixels();
    if (src.empty() || local.width <= 0 || local.height <= 0) return;
    const CGRect r{rect_.x + local.x, rect_.y + local.y, local.width, local.height};
    const double sw = src.width(), sh = src.height();
    const UIImage::CapInsets caps = image.capInsets.value_or(UIImage::CapInsets{});
    // One axis of a stretchable image: the caps keep their size, the middle stretches.
    auto map = [](double d, double length, double source, double c0, double c1) {
        // Without caps, or when they leave no room for a middle, the whole image is scaled.
        // Otherwise, with caps of 10, a source of 30 and a length of 100: 5 maps to 5, 95 to 25
        // and 50 to 10 + 40 * 10 / 80 = 15.
        if (c0 + c1 <= 0 || c0 + c1 >= length) return d * source / length;
        if (d < c0) return d;
        if (d >= length - c1) return source - (length - d);
        const double mid = length - c0 - c1, srcMid = source - c0 - c1;
        return c0 + (d - c0) * srcMid / mid;
    };
    for (int y = static_cast<int>(std::floor(r.y)); y < static_cast<int>(std::ceil(r.y + r.height)); ++y)
        for (int x = static_cast<int>(std::floor(r.x)); x < static_cast<int>(std::ceil(r.x + r.width)); ++x) {
            const double dx = x + 0.5 - r.x, dy = y + 0.5 - r.y;
            if (dx < 0 || dy < 0 || dx >= r.width || dy >= r.height) continue;
            double sx, sy;
            if (tiled) {
                // Tiles repeat at the image's own size, counted from the rect's corner, so the
                // pattern moves with the view. Caps play no part here.
                sx = std::fmod(dx, sw), sy = std::fmod(dy, sh);
            } else {
                sx = map(dx, r.width, sw, caps.left, caps.right);
                sy = map(dy, r.height, sh, caps.top, caps.bottom);
            }
            // Takes the single source pixel under the point, without smoothing; the clamp keeps
            // the index within the image.
            const int ix = std::clamp(static_cast<int>(sx), 0, src.width() - 1);
            const int iy = std::clamp(static_cast<int>(sy), 0, src.height() - 1);
            Blend(x, y, src.At(ix, iy), 1.0);
        }
}

void ViewCanvas::Text(const std::vector<std::string>& lines, const UIFont& font, const UIColor& color, CGRect local,
                      NSTextAlignment alignment, bool centre) {
    std::vector<AttributedRun> runs;
    const double lineHeight = TextMeasure::LineHeight(font);
    const double total = lineHeight * static_cast<double>(lines.size());
    // Lines taller than the rect spill equally above and below: three lines of 20 in a height of
    // 40 start at -10.
    double y = centre ? local.y + (local.height - total) / 2 : local.y;
    for (const std::string& line : lines) {
        Runs({AttributedRun{line, color, font}}, {local.x, y, local.width, lineHeight}, alignment);
        y += lineHeight;
    }
}

void ViewCanvas::Runs(const std::vector<AttributedRun>& runs, CGRect local, NSTextAlignment alignment) {
    // A first pass measures all runs, since centre and right alignment need the full width before
    // the first glyph is placed.
    double width = 0, lineHeight = 0;
    for (const AttributedRun& run : runs) {
        for (uint32_t cp : CodePoints(run.text)) width += TextMeasure::Advance(cp, run.font);
        lineHeight = std::max(lineHeight, TextMeasure::LineHeight(run.font));
    }
    double penX = local.x;
    if (alignment == NSTextAlignment::Center) penX = local.x + (local.width - width) / 2;
    if (alignment == NSTextAlignment::Right) penX = local.x + local.width - width;
    const double top = local.y + (local.height - lineHeight) / 2;
    engine::GlyphRasterizer* raster = Font();
    for (const AttributedRun& run : runs) {
        const int size = std::max(1, static_cast<int>(std::lround(run.font.pointSize)));
        // At size 20 with a line height of 24 the baseline is 19 below the top. Line height beyond
        // 1.2 times the size is split evenly, so a line height of 30 gives 22.
        const double baseline = top + size * 0.95 + (TextMeasure::LineHeight(run.font) - size * 1.2) / 2;
        const uint32_t rgba = run.color.Rgba32();
        for (uint32_t cp : CodePoints(run.text)) {
            const double advance = TextMeasure::Advance(cp, run.font);
            const engine::GlyphBitmap* g = raster ? raster->Get(cp, size) : nullptr;
            // Only the drawing position is rounded; penX keeps its fraction, so rounding errors do
            // not add up along the line.
            const int ox = static_cast<int>(std::lround(rect_.x + penX));
            const int oy = static_cast<int>(std::lround(rect_.y + baseline));
            if (g != nullptr) {
                const int passes = run.font.bold ? 2 : 1;  // bold: the glyph once more, a pixel right
                for (int pass = 0; pass < passes; ++pass)
                    for (int gy = 0; gy < g->height; ++gy)
                        for (int gx = 0; gx < g->width; ++gx) {
                            const uint8_t cov = g->coverage[static_cast<size_t>(gy) * g->width + gx];
                            if (cov != 0) Blend(ox + g->left + gx + pass, oy - g->top + gy, rgba, cov / 255.0);
                        }
            } else if (cp != ' ') {
                // No glyph: a box where it would be.
                for (int gy = 0; gy < size * 7 / 10; ++gy)
                    for (int gx = 0; gx < static_cast<int>(advance) - 2; ++gx)
                        if (gy == 0 || gx == 0 || gy == size * 7 / 10 - 1 || gx == static_cast<int>(advance) - 3)
                            Blend(ox + 1 + gx, oy - size * 7 / 10 + gy, rgba, 1.0);
            }
            // Moves on by the measured advance, not the bitmap's width, so the drawn text is as
            // wide as the measuring pass found.
            penX += advance;
        }
    }
}

void UITextField::drawContent(ViewCanvas& canvas) const {
    const CGRect b = bounds();
    if (borderStyle == BorderStyle::RoundedRect || borderStyle == BorderStyle::Line ||
        borderStyle == BorderStyle::Bezel)
        canvas.Frame(b, "lightGray", 1, borderStyle == BorderStyle::RoundedRect ? 5 : 0);
    // 6 points are kept free on each side and the right view's width is taken off: a field 200
    // wide with a 30 wide right view leaves 158 for the text.
    const CGRect inner{6, 0, std::max(0.0, b.width - 12 - (rightView ? rightView->frame.width : 0)), b.height};
    // A secure field shows dots, never its text.
    std::string shown = text;
    if (secureTextEntry) {
        shown.clear();
        // One dot per code point, not per byte, so an accented letter stored in two bytes gives
        // one dot.
        for (size_t i = 0, n = TextMeasure::CodePoints(text).size(); i < n; ++i) shown += "\u2022";
    }
    if (text.empty()) {
        if (!placeholder.empty()) canvas.Text({placeholder}, font, "lightGray", inner, textAlignment, true);
    } else {
        canvas.Text({shown}, font, textColor, inner, textAlignment, true);
    }
    // The caret is placed from the left edge, which fits left-aligned text only. It is measured on
    // `shown`, so it follows the dots of a secure field, and in an empty field it stands at the
    // start of the placeholder.
    if (isFirstResponder() && textAlignment == NSTextAlignment::Left) {
        // The caret after the text.
        double width = 0;
        for (uint32_t cp : TextMeasure::CodePoints(shown)) width += TextMeasure::Advance(cp, font);
        canvas.Fill({inner.x + width + 1, b.height * 0.2, 2, b.height * 0.6}, UIColor::colorWithRGBA(0, 0.48, 1, 1));
    }
}

namespace {

void DrawTree(engine::PixelImage& picture, const UIView& view, CGPoint origin, CGRect clip, double alpha) {
    if (view.hidden) return;
    const CGRect f = view.presentationFrame();
    // Opacity multiplies down the tree: a 0.5 view in a 0.5 parent is drawn at 0.25. Returning
    // below skips the subviews as well.
    const double a = alpha * std::clamp(view.presentationAlpha(), 0.0, 1.0);
    if (a <= 0.001) return;
    const CGRect rect{origin.x + f.x, origin.y + f.y, f.width, f.height};
    ViewCanvas canvas(picture, rect, clip, a);
    const CGRect local{0, 0, f.width, f.height};
    const double radius = view.layer.cornerRadius;
    // The first background that applies wins: gradient, then pattern, then plain colour.
    if (view.layer.gradientColors.size() >= 2) {
        const auto& colors = view.layer.gradientColors;
        const int rows = static_cast<int>(std::ceil(f.height));
        for (int row = 0; row < rows; ++row) {
            // Row position on a scale of colour steps. With 3 colours and 5 rows, row 1 gives 0.5,
            // halfway between the first two. The last row gives 2; capping the index at 1 leaves u
            // at 1, exactly the last colour, and keeps i + 1 in range.
            const double t = rows <= 1 ? 0 : static_cast<double>(row) / (rows - 1) * (colors.size() - 1);
            const size_t i = std::min(static_cast<size_t>(t), colors.size() - 2);
            const double u = t - static_cast<double>(i);
            const UIColor& c0 = colors[i];
            const UIColor& c1 = colors[i + 1];
            UIColor c = UIColor::colorWithRGBA(c0.r + (c1.r - c0.r) * u, c0.g + (c1.g - c0.g) * u,
                                               c0.b + (c1.b - c0.b) * u, c0.a + (c1.a - c0.a) * u);
            // Each row fills the full rect through a clip one pixel high, so the rounded corners
            // are cut as for a plain fill.
            ViewCanvas strip(picture, rect, Intersect(clip, {rect.x, rect.y + row, rect.width, 1}), a);
            strip.Fill(local, c, radius);
        }
    } else if (view.backgroundColor.patternImage) {
        canvas.Image(*view.backgroundColor.patternImage, local, true);
    } else if (view.backgroundColor.a > 0) {
        canvas.Fill(local, view.backgroundColor, radius);
    }
    view.drawContent(canvas);
    // Drawn over the background and content but before the subviews, which may therefore cover the
    // border.
    canvas.Frame(local, view.layer.borderColor, view.layer.borderWidth, radius);
    const CGRect childClip = view.clipsToBounds || view.layer.masksToBounds ? Intersect(clip, rect) : clip;
    // Subviews move against the bounds origin: with an origin of y 50, a child at y 60 is drawn 10
    // below the view's top.
    const CGPoint shift = view.boundsOrigin();
    for (const auto& child : view.subviews())
        DrawTree(picture, *child, {rect.x - shift.x, rect.y - shift.y}, childClip, a);
}

// The interface renderer draws the device views over its picture.
[[maybe_unused]] const bool kInstalled = [] {
    widgets::UIRenderer::SetOverlayPainter([](engine::PixelImage& picture) { ViewPicture::Draw(picture); });
    return true;
}();

}  // namespace

// Later windows are painted over earlier ones, each starting with the whole picture as its clip
// and full opacity.
void ViewPicture::Draw(engine::PixelImage& picture) {
    const CGRect all{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    for (UIWindow* window : UIApplication::windows()) DrawTree(picture, *window, {0, 0}, all, 1.0);
}

}  // namespace device
