#pragma once
// PixelPlot: shapes drawn straight into a PixelImage for the run's pictures of a scene seen from
// above (the battle field, the world map): opaque boxes, frames and convex polygons, and discs, rings, strokes,
// diamonds and triangles with their edges smoothed over about a pixel, and a cross. Everything is clipped to
// the image.
#include <cstdint>

namespace engine {

class PixelImage;

class PixelPlot {
public:
    struct Rgb {
        int r, g, b;
    };

    explicit PixelPlot(PixelImage& img) : img_(img) {}

    // One pixel blended over what is there with coverage `a` (0 to 255).
    void Set(int x, int y, Rgb c, int a = 255);
    // An opaque box from (x0, y0) to (x1, y1), edges rounded to whole pixels.
    void Fill(float x0, float y0, float x1, float y1, Rgb c);
    // A one-pixel outline of that box.
    void Frame(float x0, float y0, float x1, float y1, Rgb c);
    // A disc (inner radius 0) or a ring from inner to outer radius.
    void Disc(float cx, float cy, float outer, float inner, Rgb c);
    // A stroke of that width from a to b with round ends.
    void Line(float ax, float ay, float bx, float by, float width, Rgb c);
    // A diamond whose corners lie `r` from its centre.
    void Diamond(float cx, float cy, float r, Rgb c);
    // A triangle pointing up, each edge r / 2 from its centre.
    void Triangle(float cx, float cy, float r, Rgb c);
    // An opaque convex polygon of n corners (xs[i], ys[i]) in either winding; a pixel whose centre
    // lies inside is filled, not smoothed.
    void Polygon(const float* xs, const float* ys, int n, Rgb c);
    // A cross of two two-pixel diagonals reaching `r` from its centre, not smoothed.
    void Cross(float cx, float cy, float r, Rgb c);

private:
    template <class Metric>
    void Shape(float cx, float cy, float r, Rgb c, Metric metric);
    static int Clamp(float f, int size);

    PixelImage& img_;
};

}  // namespace engine
