// The kit's image and screen helpers on small bitmaps whose every pixel is known.
#include <gtest/gtest.h>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/PixelImage.h"
#include "sdk/stats/ImageUtil.h"
#include "support/World.h"

namespace image_util_test {

namespace {

using sdk::ImageUtil;
using Orientation = device::UIImage::Orientation;
// Colours are packed as red, green, blue, alpha from the top byte down, so an opaque colour ends
// in FF and kClear has no alpha at all.
constexpr uint32_t kRed = 0xFF0000FFu, kBlue = 0x0000FFFFu, kClear = 0;

// A w x h image whose pixel (x, y) is 0xXXYY00FF.
std::shared_ptr<device::UIImage> Numbered(int w, int h, double scale = 1.0) {
    // Every pixel tells where it came from: (3, 1) holds 0x030100FF. Each coordinate has one byte,
    // so neither side may go beyond 256 pixels without two places looking alike.
    auto p = engine::PixelImage::Create(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p->Set(x, y, (uint32_t(x) << 24) | (uint32_t(y) << 16) | 0xFF);
    return device::UIImage::imageWithPixels(std::move(*p), scale);
}

std::shared_ptr<device::UIImage> Filled(int w, int h, uint32_t rgba) {
    return device::UIImage::imageWithPixels(*engine::PixelImage::Create(w, h, rgba));
}

TEST(ImageUtil, CutsTakePixelRectanglesClippedToTheBitmap) {
    const auto image = Numbered(8, 6, 2.0);  // 4 x 3 points: the rectangle is in pixels all the same
    struct Case {
        double x, y, w, h;
        int outW, outH;  // 0: none
        int firstX, firstY;
    };
    // The rectangle is clipped to 8 x 6: from (6, 4), a 5 x 5 cut keeps 2 x 2, and one from (-2,
    // -1) of 4 x 3 keeps the 2 x 2 at the origin. Fractions grow outwards: x from 1.5 to 2.5
    // becomes 1 to 3, and y from 0.5 to 1.5 becomes 0 to 2. A rectangle past the right edge or
    // with no width gives null.
    const Case cases[] = {{2, 1, 3, 2, 3, 2, 2, 1},   {0, 0, 8, 6, 8, 6, 0, 0},     {6, 4, 5, 5, 2, 2, 6, 4},
                          {-2, -1, 4, 3, 2, 2, 0, 0}, {1.5, 0.5, 1, 1, 2, 2, 1, 0}, {9, 0, 2, 2, 0, 0, 0, 0},
                          {0, 0, 0, 3, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto cut = ImageUtil::drawImgFromImagName(*image, c.x, c.y, c.w, c.h);
        if (c.outW == 0) {
            EXPECT_EQ(cut, nullptr) << c.x << "," << c.y;
            continue;
        }
        ASSERT_NE(cut, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(cut->pixels().width(), c.outW);
        EXPECT_EQ(cut->pixels().height(), c.outH);
        // The first pixel of the cut carries its old coordinates, so this checks where the cut
        // began and not just its size.
        EXPECT_EQ(cut->pixels().At(0, 0), (uint32_t(c.firstX) << 24) | (uint32_t(c.firstY) << 16) | 0xFF);
    }
}

TEST(ImageUtil, AnInsertedImageIsClippedToTheLargeOne) {
    const auto large = Filled(4, 4, kBlue);
    const auto small = Filled(3, 3, kRed);
    // At (2, 2) the 3 x 3 square would reach to 5, but the large image ends at 4. Only its first 2
    // x 2 pixels land, and the result keeps the large image's size.
    const auto out = ImageUtil::insertImgToImg(*large, *small, 2, 2);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->size(), (device::CGSize{4, 4}));
    EXPECT_EQ(out->pixels().At(1, 1), kBlue);
    EXPECT_EQ(out->pixels().At(2, 2), kRed);
    EXPECT_EQ(out->pixels().At(3, 3), kRed);
    EXPECT_EQ(out->pixels().At(3, 1), kBlue);
    // A clear small image leaves the large one as it was; one wholly outside too.
    EXPECT_EQ(ImageUtil::insertImgToImg(*large, *Filled(2, 2, kClear), 0, 0)->pixels().At(0, 0), kBlue);
    // From (-5, 9) the small square ends left of column 0 and starts below the last row, so the
    // two don't meet and no pixel may differ.
    EXPECT_EQ(
        ImageUtil::insertImgToImg(*large, *small, -5, 9)->pixels().Compare(large->pixels(), 0).pixelsOver, 0);
}

TEST(ImageUtil, TheFourOrientationsKeepTheBitmapAtScaleOne) {
    // At scale 2 this is 3 x 1 points. The results have scale 1, so their size in points equals
    // the bitmap's 6 x 2 pixels.
    const auto image = Numbered(6, 2, 2.0);
    struct Case {
        ImageUtil::Image (*turn)(const device::UIImage&);
        Orientation orientation;
        device::CGSize size;
    };
    // Go by the table and not by the names: only rotateImage90 swaps the sides, from 6 x 2 to 2 x
    // 6. The two "Line" helpers give mirrored orientations and leave the size alone.
    const Case cases[] = {{ImageUtil::rotateImage, Orientation::Down, {6, 2}},
                          {ImageUtil::rotateImage90, Orientation::Left, {2, 6}},
                          {ImageUtil::rotateImage90LineUp, Orientation::UpMirrored, {6, 2}},
                          {ImageUtil::rotateImage90LineDown, Orientation::DownMirrored, {6, 2}}};
    for (const Case& c : cases) {
        const auto out = c.turn(*image);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->imageOrientation, c.orientation);
        EXPECT_EQ(out->scale, 1.0);
        EXPECT_EQ(out->size(), c.size);
        // Compares addresses, not contents: turning only changes the orientation mark, and the
        // result shares its pixels with the source.
        EXPECT_EQ(&out->pixels(), &image->pixels()) << "the same bitmap";
    }
}

TEST(ImageUtil, ScaledRedrawsColoursAndColourImages) {
    const auto image = Numbered(4, 2);
    // Doubling both sides makes each source pixel a 2 x 2 block, so the far corner (7, 3) must
    // come from (3, 1).
    const auto big = ImageUtil::transformWidth(8, 4, *image);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->pixels().width(), 8);
    EXPECT_EQ(big->pixels().height(), 4);
    EXPECT_EQ(big->pixels().At(7, 3), image->pixels().At(3, 1));
    EXPECT_EQ(big->pixels().At(0, 0), image->pixels().At(0, 0));
    // A size that can't be drawn, whether zero or absurdly large, gives null, so callers must
    // check the result.
    EXPECT_EQ(ImageUtil::transformWidth(0, 4, *image), nullptr);
    EXPECT_EQ(ImageUtil::transformWidth(1e9, 4, *image), nullptr);

    const device::UIColor red = ImageUtil::createUIColorR(255, 0, 0);
    EXPECT_EQ(red.Rgba32(), kRed);
    EXPECT_EQ(ImageUtil::createUIColorR(0, 0, 255).Rgba32(), kBlue);
    const auto pixel = ImageUtil::createImageWithColor(red);
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->size(), (device::CGSize{1, 1}));
    EXPECT_EQ(pixel->pixels().At(0, 0), kRed);
}

TEST(VeskoTool, TheScreenSidesAreTheSameInEitherOrientation) {
    engine::testing::World world;
    // The first pair of getters answers in points, the second in pixels: at scale 2, 1136 x 640
    // becomes 2272 x 1280. The width is the long side even in portrait.
    device::DeviceFacts::set_screenScale(2.0);
    for (auto o :
         {device::UIInterfaceOrientation::LandscapeRight, device::UIInterfaceOrientation::Portrait}) {
        device::UIApplication::setStatusBarOrientation(o);
        EXPECT_EQ(sdk::VeskoTool::deviceWidth(), 1136);
        EXPECT_EQ(sdk::VeskoTool::deviceHeight(), 640);
        EXPECT_EQ(sdk::VeskoTool::getDeviceWidth(), 2272);
        EXPECT_EQ(sdk::VeskoTool::getDeviceHeight(), 1280);
    }
    // The loop ends in portrait, and the orientation is set through a static call, so it is put
    // back to landscape right here.
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::LandscapeRight);
}

}  // namespace

}  // namespace image_util_test
