#pragma once
// ViewPicture: the device views drawn over the game's picture, window by window in level
// order, each view's tree in subview order: background (a colour, a pattern image tiled, or a
// vertical gradient), rounded corners, border, then the view's own content (text from the
// bundled font, images, indicators), cut by every clipping ancestor and faded by the
// alphas of its ancestors. Animated views are drawn where their animation shows them now.
// Rotation is not drawn (views draw upright). Installed as the interface renderer's overlay,
// so UIRenderer::RenderScreen and the client's pictures show the device views.
//
// Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Controls.h"

namespace engine {
class PixelImage;
}

namespace device {

// What a view draws its content with: coordinates are the view's own (bounds), clipped to
// what its clipping ancestors show, alpha already multiplied.
class ViewCanvas {
public:
    ViewCanvas(engine::PixelImage& picture, CGRect rect, CGRect clip, double alpha)
        : picture_(picture), rect_(rect), clip_(clip), alpha_(alpha) {}
    CGRect rect() const { return rect_; }
    double alpha() const { return alpha_; }
    void Fill(CGRect local, const UIColor& color, double cornerRadius = 0);
    void Frame(CGRect local, const UIColor& color, double width, double cornerRadius = 0);
    void Image(const UIImage& image, CGRect local, bool tiled = false);
    // Lines of text inside local, aligned, centred vertically when `centre` (else from the top).
    void Text(const std::vector<std::string>& lines, const UIFont& font, const UIColor& color, CGRect local,
              NSTextAlignment alignment, bool centre);
    // One line of coloured runs, from the left of local, centred vertically.
    void Runs(const std::vector<AttributedRun>& runs, CGRect local, NSTextAlignment alignment);

private:
    void Blend(int x, int y, uint32_t rgba, double coverage);
    engine::PixelImage& picture_;
    CGRect rect_;
    CGRect clip_;
    double alpha_;
};

class ViewPicture {
public:
    // Draws every shown window's views over the picture (its size is the screen's).
    static void Draw(engine::PixelImage& picture);
};

}  // namespace device
