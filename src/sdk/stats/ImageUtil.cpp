#include "sdk/stats/ImageUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/PixelImage.h"

namespace sdk {

namespace {

using Orientation = device::UIImage::Orientation;

ImageUtil::Image Reoriented(const device::UIImage& image, Orientation orientation) {
    if (!image.hasPixels()) return nullptr;
    return device::UIImage::imageWithImage(image, 1.0, orientation);
}

// Source-over of one RGBA pixel onto another.
uint32_t Over(uint32_t dst, uint32_t src) {
    const double sa = (src & 0xFF) / 255.0, da = (dst & 0xFF) / 255.0;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return 0;
    uint32_t out = 0;
    for (int shift : {24, 16, 8}) {
        const double s = ((src >> shift) & 0xFF) / 255.0, d = ((dst >> shift) & 0xFF) / 255.0;
        const double c = (s * sa + d * da * (1 - sa)) / oa;
        out |= static_cast<uint32_t>(std::lround(c * 255)) << shift;
    }
    return out | static_cast<uint32_t>(std::lround(oa * 255));
}

}  // namespace

ImageUtil::Image ImageUtil::drawImgFromImagName(const device::UIImage& image, double x, double y,
                                                double width, double height) {
    if (!image.hasPixels() || !(width > 0) || !(height > 0)) return nullptr;
    const engine::PixelImage& src = image.pixels();
    const double left = std::max(0.0, std::floor(x)), top = std::max(0.0, std::floor(y));
    const double right = std::min<double>(src.width(), std::ceil(x + width));
    const double bottom = std::min<double>(src.height(), std::ceil(y + height));
    if (!(right > left) || !(bottom > top)) return nullptr;
    const int l = static_cast<int>(left), t = static_cast<int>(top);
    const int w = static_cast<int>(right) - l, h = static_cast<int>(bottom) - t;
    auto out = engine::PixelImage::Create(w, h, 0);
    if (!out) return nullptr;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) out->Set(col, row, src.At(l + col, t + row));
    return device::UIImage::imageWithPixels(std::move(*out));
}

ImageUtil::Image ImageUtil::insertImgToImg(const device::UIImage& large, const device::UIImage& small,
                                           double x, double y) {
    if (!large.hasPixels()) return nullptr;
    // Drawn at scale 1: the large image's bitmap as it is, the small one over it.
    engine::PixelImage out = large.pixels();
    if (small.hasPixels()) {
        const engine::PixelImage& s = small.pixels();
        const int ox = static_cast<int>(std::floor(x)), oy = static_cast<int>(std::floor(y));
        for (int row = 0; row < s.height(); ++row) {
            const int ty = oy + row;
            if (ty < 0 || ty >= out.height()) continue;
            for (int col = 0; col < s.width(); ++col) {
                const int tx = ox + col;
                if (tx < 0 || tx >= out.width()) continue;
                out.Set(tx, ty, Over(out.At(tx, ty), s.At(col, row)));
            }
        }
    }
    return device::UIImage::imageWithPixels(std::move(out));
}

ImageUtil::Image ImageUtil::rotateImage(const device::UIImage& image) {
    return Reoriented(image, Orientation::Down);
}
ImageUtil::Image ImageUtil::rotateImage90(const device::UIImage& image) {
    return Reoriented(image, Orientation::Left);
}
ImageUtil::Image ImageUtil::rotateImage90LineUp(const device::UIImage& image) {
    return Reoriented(image, Orientation::UpMirrored);
}
ImageUtil::Image ImageUtil::rotateImage90LineDown(const device::UIImage& image) {
    return Reoriented(image, Orientation::DownMirrored);
}

ImageUtil::Image ImageUtil::transformWidth(double width, double height, const device::UIImage& image) {
    if (!image.hasPixels() || !(width >= 1) || !(height >= 1) || width > engine::PixelImage::kMaxSide ||
        height > engine::PixelImage::kMaxSide)
        return nullptr;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const engine::PixelImage& src = image.pixels();
    auto out = engine::PixelImage::Create(w, h, 0);
    if (!out) return nullptr;
    for (int row = 0; row < h; ++row) {
        const int sy = std::min(src.height() - 1, static_cast<int>((row + 0.5) * src.height() / h));
        for (int col = 0; col < w; ++col) {
            const int sx = std::min(src.width() - 1, static_cast<int>((col + 0.5) * src.width() / w));
            out->Set(col, row, src.At(sx, sy));
        }
    }
    return device::UIImage::imageWithPixels(std::move(*out));
}

ImageUtil::Image ImageUtil::createImageWithColor(const device::UIColor& color) {
    auto pixel = engine::PixelImage::Create(1, 1, color.Rgba32());
    if (!pixel) return nullptr;
    return device::UIImage::imageWithPixels(std::move(*pixel));
}

device::UIColor ImageUtil::createUIColorR(int r, int g, int b) {
    return device::UIColor::colorWithRGBA(r / 255.0, g / 255.0, b / 255.0, 1.0);
}

int VeskoTool::deviceWidth() {
    const device::CGSize size = device::UIApplication::interfaceSize();
    return static_cast<int>(std::max(size.width, size.height));
}

int VeskoTool::deviceHeight() {
    const device::CGSize size = device::UIApplication::interfaceSize();
    return static_cast<int>(std::min(size.width, size.height));
}

double VeskoTool::deviceScale() {
    return device::DeviceFacts::screenScale();
}

double VeskoTool::getDeviceWidth() {
    return deviceWidth() * deviceScale();
}

double VeskoTool::getDeviceHeight() {
    return deviceHeight() * deviceScale();
}

}  // namespace sdk
