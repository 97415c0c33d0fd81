/*
 * Rasterises simple shapes into a borrowed image along two paths. Boxes, frames and polygons end
 * in Fill, which writes opaque whole pixels. Discs, strokes, diamonds and triangles measure how
 * far each pixel centre lies from the edge, turn that into a coverage of 0 to 1 and hand it to Set
 * for blending. A pixel's centre sits at its index plus 0.5, so column 3 is tested at 3.5. The
 * image is the sole state, so later shapes cover or blend over earlier ones.
 */
#include "platform/engine/PixelPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/PixelImage.h"

namespace engine {

void PixelPlot::Set(int x, int y, Rgb c, int a) {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height() || a <= 0) return;
    uint8_t* d = img_.Row(y) + static_cast<size_t>(x) * 4;
    // Integer blend that rounds down: colour 200 at a = 127 over 100 gives (200 * 127 + 100 * 128)
    // / 255 = 149. `a` must not exceed 255, or the old pixel's weight turns negative.
    const int ia = 255 - a;
    d[0] = static_cast<uint8_t>((c.r * a + d[0] * ia) / 255);
    d[1] = static_cast<uint8_t>((c.g * a + d[1] * ia) / 255);
    d[2] = static_cast<uint8_t>((c.b * a + d[2] * ia) / 255);
    // The old alpha plays no part in the blend; a touched pixel ends up opaque.
    d[3] = 255;
}

void PixelPlot::Fill(float fx0, float fy0, float fx1, float fy1, Rgb c) {
    // Spans are half-open: 1.4 to 3.6 rounds to 1 and 4 and fills columns 1, 2 and 3, so boxes
    // sharing an edge neither overlap nor leave a gap.
    const int x0 = Clamp(fx0, img_.width()), x1 = Clamp(fx1, img_.width());
    const int y0 = Clamp(fy0, img_.height()), y1 = Clamp(fy1, img_.height());
    if (x0 >= x1 || y0 >= y1) return;
    // Opaque: the first row pixel by pixel, the others copied from it.
    uint8_t* first = img_.Row(y0) + static_cast<size_t>(x0) * 4;
    for (uint8_t* d = first; d < first + static_cast<size_t>(x1 - x0) * 4; d += 4)
        d[0] = static_cast<uint8_t>(c.r), d[1] = static_cast<uint8_t>(c.g), d[2] = static_cast<uint8_t>(c.b),
        d[3] = 255;
    for (int y = y0 + 1; y < y1; ++y)
        std::memcpy(img_.Row(y) + static_cast<size_t>(x0) * 4, first, static_cast<size_t>(x1 - x0) * 4);
}

void PixelPlot::Polygon(const float* xs, const float* ys, int n, Rgb c) {
    if (n < 3) return;
    float top = ys[0], bottom = ys[0];
    for (int i = 1; i < n; ++i) top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(img_.height() - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        // The span of a convex polygon on the row through the pixel centres.
        const float cy = y + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const float ya = ys[i], yb = ys[j];
            // Skips edges that miss this row, and level ones, which would divide by zero below. A
            // corner exactly on cy counts for both its edges, which min and max tolerate.
            if ((cy < ya && cy < yb) || (cy > ya && cy > yb) || ya == yb) continue;
            const float x = xs[i] + (cy - ya) / (yb - ya) * (xs[j] - xs[i]);
            left = std::min(left, x), right = std::max(right, x);
        }
        // Rounding the bottom up can add a row that no edge crosses; the start values then still
        // give left > right. Otherwise left = 2.2 and right = 5.7 make Fill paint columns 2 to 5.
        if (left > right) continue;
        // Pixels whose centre lies within [left, right].
        Fill(std::ceil(left - 0.5f), static_cast<float>(y), std::floor(right - 0.5f) + 1, static_cast<float>(y + 1), c);
    }
}

void PixelPlot::Frame(float x0, float y0, float x1, float y1, Rgb c) {
    // The far strips start one pixel before the end: y0 = 2 and y1 = 6 paint rows 2 and 5. Corners
    // are painted twice, which an opaque fill does not show.
    Fill(x0, y0, x1, y0 + 1, c), Fill(x0, y1 - 1, x1, y1, c);
    Fill(x0, y0, x0 + 1, y1, c), Fill(x1 - 1, y0, x1, y1, c);
}

void PixelPlot::Disc(float cx, float cy, float outer, float inner, Rgb c) {
    const int x0 = static_cast<int>(std::floor(cx - outer - 1)), x1 = static_cast<int>(std::ceil(cx + outer + 1));
    const int y0 = static_cast<int>(std::floor(cy - outer - 1)), y1 = static_cast<int>(std::ceil(cy + outer + 1));
    for (int y = std::max(y0, 0); y <= std::min(y1, img_.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img_.width() - 1); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Coverage falls from 1 to 0 over one pixel centred on the rim: with outer = 5, a
            // distance of 4.5 gives 1, 5 gives 0.5 and 5.5 gives 0.
            float cover = std::clamp(outer + 0.5f - d, 0.0f, 1.0f);
            if (inner > 0) cover = std::min(cover, std::clamp(d - inner + 0.5f, 0.0f, 1.0f));
            if (cover > 0) Set(x, y, c, static_cast<int>(cover * 255));
        }
}

void PixelPlot::Line(float ax, float ay, float bx, float by, float width, Rgb c) {
    const float h = width * 0.5f;
    const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - h - 1)),
              x1 = static_cast<int>(std::ceil(std::max(ax, bx) + h + 1));
    const int y0 = static_cast<int>(std::floor(std::min(ay, by) - h - 1)),
              y1 = static_cast<int>(std::ceil(std::max(ay, by) + h + 1));
    const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, far2 = (h + 0.5f) * (h + 0.5f);
    for (int y = std::max(y0, 0); y <= std::min(y1, img_.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img_.width() - 1); ++x) {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            // t marks the nearest point of the segment, 0 at a and 1 at b; clamping it makes the
            // round ends. A zero-length line keeps t = 0 and becomes a dot.
            const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            const float ex = px - t * dx, ey = py - t * dy, d2 = ex * ex + ey * ey;
            // Coverage is zero from h + 0.5 outwards, so comparing squares spares the square root
            // there.
            if (d2 > far2) continue;
            const float cover = std::clamp(h + 0.5f - std::sqrt(d2), 0.0f, 1.0f);
            if (cover > 0) Set(x, y, c, static_cast<int>(cover * 255));
        }
}

void PixelPlot::Diamond(float cx, float cy, float r, Rgb c) {
    // The sum of both offsets equals r along the whole outline: with r = 10, (10, 0) and (5, 5)
    // both lie on the edge.
    Shape(cx, cy, r, c, [](float dx, float dy) { return std::fabs(dx) + std::fabs(dy); });
}

// Adding r / 2 to the larger side distance makes the metric reach r on the outline, as Shape
// expects. At the apex with r = 10 it is max(5, -10) + 5 = 10.
void PixelPlot::Triangle(float cx, float cy, float r, Rgb c) {
    // The apex at (0, -r), the base at dy = r / 2.
    Shape(cx, cy, r, c,
          [r](float dx, float dy) { return std::max(0.866f * std::fabs(dx) - 0.5f * dy, dy) + r * 0.5f; });
}

void PixelPlot::Cross(float cx, float cy, float r, Rgb c) {
    // r is truncated, so 3.9 gives i from -3 to 3; w widens both diagonals to two pixels sideways.
    for (int i = static_cast<int>(-r); i <= static_cast<int>(r); ++i)
        for (int w = 0; w < 2; ++w) {
            Set(static_cast<int>(cx) + i + w, static_cast<int>(cy) + i, c);
            Set(static_cast<int>(cx) + i + w, static_cast<int>(cy) - i, c);
        }
}

// A shape whose edge lies where the metric reaches `r`, smoothed over about a pixel.
template <class Metric>
void PixelPlot::Shape(float cx, float cy, float r, Rgb c, Metric metric) {
    // The metric must exceed r + 0.5 outside this box, or the shape is cut off at its border.
    const int x0 = static_cast<int>(std::floor(cx - r - 2)), x1 = static_cast<int>(std::ceil(cx + r + 2));
    const int y0 = static_cast<int>(std::floor(cy - r - 2)), y1 = static_cast<int>(std::ceil(cy + r + 2));
    for (int y = std::max(y0, 0); y <= std::min(y1, img_.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img_.width() - 1); ++x) {
            const float cover = std::clamp(r + 0.5f - metric(x + 0.5f - cx, y + 0.5f - cy), 0.0f, 1.0f);
            if (cover > 0) Set(x, y, c, static_cast<int>(cover * 255));
        }
}

int PixelPlot::Clamp(float f, int size) {
    // The negated test sends NaN to 0 as well. Both limits are checked before rounding, so an
    // infinite or huge coordinate never reaches lround.
    if (!(f > 0)) return 0;
    if (f >= static_cast<float>(size)) return size;
    return static_cast<int>(std::lround(f));
}

}  // namespace engine
