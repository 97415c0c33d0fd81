#pragma once
// The kit's small image and screen helpers, offered to the host (nothing here calls them):
// ImageUtil cuts, combines, re-orients and scales images and makes colour images; VeskoTool
// gives the screen's size in points and pixels; PushClient is the push placeholder.
// Rectangles are in bitmap pixels; a cut or a scale to nothing gives null. Main thread.
#include <memory>

#include "platform/device/Controls.h"

namespace sdk {

class ImageUtil {
public:
    using Image = std::shared_ptr<device::UIImage>;
    // That rectangle of the bitmap (whole pixels covering it, clipped to the bitmap).
    static Image drawImgFromImagName(const device::UIImage& image, double x, double y, double width,
                                     double height);
    // The large image with the small one drawn over it at (x, y), clipped to the large one.
    static Image insertImgToImg(const device::UIImage& large, const device::UIImage& small, double x,
                                double y);
    // The same bitmap at scale 1, shown turned or mirrored.
    static Image rotateImage(const device::UIImage& image);            // down
    static Image rotateImage90(const device::UIImage& image);          // left
    static Image rotateImage90LineUp(const device::UIImage& image);    // up mirrored
    static Image rotateImage90LineDown(const device::UIImage& image);  // down mirrored
    // The image drawn scaled into a new width x height bitmap.
    static Image transformWidth(double width, double height, const device::UIImage& image);
    static Image createImageWithColor(const device::UIColor& color);  // 1 x 1
    static device::UIColor createUIColorR(int r, int g, int b);       // components / 255, opaque
};

class VeskoTool {
public:
    static int deviceWidth();   // the longer side in points
    static int deviceHeight();  // the shorter side
    static double deviceScale();
    static double getDeviceWidth();   // pixels
    static double getDeviceHeight();  // pixels
};

class PushClient {
public:
    static void initNotification() {}
};

}  // namespace sdk
