// The device's service stand-ins: pasteboard, photo album, store sheet, game service, action
// sheet and picker, RGBA images with scale and orientation, and what a fresh phone resets.
#include <gtest/gtest.h>

#include "platform/device/Controls.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/GameService.h"
#include "platform/device/Pickers.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/PixelImage.h"
#include "support/World.h"

namespace device_services_test {

namespace {

using namespace device;

class DeviceServices : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the tests do not share a World. Its Step is
    // what gives the main loop the turns on which store and game answers arrive.
    engine::testing::World world;
};

TEST_F(DeviceServices, ImagesKeepTheirBitmapAndShowItsSizeByScaleAndOrientation) {
    using O = UIImage::Orientation;
    // An image without pixels gives null, not an object of size zero.
    EXPECT_EQ(UIImage::imageWithPixels(engine::PixelImage{}), nullptr);
    const auto image = UIImage::imageWithPixels(*engine::PixelImage::Create(8, 4, 0xFFFFFFFFu), 2.0);
    struct Case {
        double scale;
        O orientation;
        CGSize size;
    };
    // The size is the 8 x 4 bitmap divided by the scale, with width and height swapped for the
    // orientations that lie on their side. Scale 2 with Right gives 8/2 = 4 by 4/2 = 2, swapped to
    // {2, 4}; Down and UpMirrored swap nothing.
    const Case cases[] = {{2, O::Up, {4, 2}},    {1, O::Down, {8, 4}},       {1, O::Left, {4, 8}},
                          {2, O::Right, {2, 4}}, {1, O::UpMirrored, {8, 4}}, {1, O::LeftMirrored, {4, 8}},
                          {0, O::Up, {8, 4}}};  // no scale: 1
    for (const Case& c : cases) {
        const auto turned = UIImage::imageWithImage(*image, c.scale, c.orientation);
        EXPECT_EQ(turned->size(), c.size) << c.scale;
        // Comparing addresses shows that the turned image shares the bitmap; the pixels are
        // neither copied nor rotated.
        EXPECT_EQ(&turned->pixels(), &image->pixels());
    }
}

TEST_F(DeviceServices, AFreshPhoneForgetsThePasteboardAlbumSheetsAndServiceAnswers) {
    UIPasteboard::generalPasteboard().setString("x");
    // The returned text is the error, so an empty one means the picture was saved.
    EXPECT_EQ(PhotoAlbum::UIImageWriteToSavedPhotosAlbum(
                  UIImage::imageWithPixels(*engine::PixelImage::Create(1, 1, 0))),
              "");
    EXPECT_NE(PhotoAlbum::UIImageWriteToSavedPhotosAlbum(nullptr), "");  // nothing to save
    EXPECT_NE(PhotoAlbum::UIImageWriteToSavedPhotosAlbum(std::make_shared<UIImage>()), "");
    // The two refused saves above added nothing to the album.
    EXPECT_EQ(PhotoAlbum::savedImages().size(), 1u);
    UIImagePickerController::SetCameraAvailable(true);
    GameService::SetReportError("offline");
    GameService::showBanner("a", "b");
    auto sheet = std::make_shared<UIActionSheet>("Pick", nullptr, "Cancel", std::vector<std::string>{"One"});
    sheet->showInView(nullptr);
    // The other buttons are numbered first and Cancel comes after them: "One" is 0, so Cancel is
    // 1.
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    UIApplication::Reset();
    EXPECT_FALSE(UIPasteboard::generalPasteboard().string().has_value());
    EXPECT_TRUE(PhotoAlbum::savedImages().empty());
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerController::SourceType::Camera));
    // The photo library needs no camera, so it stays available after the reset.
    EXPECT_TRUE(
        UIImagePickerController::isSourceTypeAvailable(UIImagePickerController::SourceType::PhotoLibrary));
    EXPECT_TRUE(GameService::banners().empty());
    EXPECT_TRUE(UIActionSheet::Shown().empty());
    // The test still holds the sheet, so it was the reset that took it off the screen, not its
    // destruction.
    EXPECT_FALSE(sheet->visible());
}

TEST_F(DeviceServices, TheSheetTellsItsDelegateTheTappedIndexAfterItWent) {
    struct Delegate : UIActionSheetDelegate {
        void actionSheetClickedButtonAtIndex(UIActionSheet& s, int index) override {
            got.push_back(index);
            visibleThen = s.visible();
        }
        std::vector<int> got;
        // Starts as true so that the check at the end fails if the callback never runs.
        bool visibleThen = true;
    } delegate;
    // The sheet gets a plain pointer to its delegate, so the delegate is declared first and
    // outlives this handle.
    auto sheet = std::make_shared<UIActionSheet>("", &delegate, "Cancel", std::vector<std::string>{"A", "B"});
    sheet->showInView(nullptr);
    std::string error;
    ASSERT_TRUE(ViewDriver::Tap("B", &error)) << error;
    // "A" is 0, "B" is 1 and Cancel would be 2; the one entry also shows that a tap is told once.
    EXPECT_EQ(delegate.got, std::vector<int>{1});
    EXPECT_FALSE(delegate.visibleThen);
    EXPECT_EQ(ViewDriver::Find("Cancel"), nullptr);
}

TEST_F(DeviceServices, StoreSheetsAndGameReportsAnswerOnALaterTurn) {
    SKStoreProductViewController sheet;
    std::vector<std::pair<bool, std::string>> loads;
    SKStoreProductViewController::SetLoadError("gone");
    sheet.loadProductWithParameters("1", [&](bool ok, const std::string& e) { loads.emplace_back(ok, e); });
    // Clearing the error before any turn shows that a load takes its outcome when it is called:
    // the first still answers "gone", the second succeeds.
    SKStoreProductViewController::SetLoadError("");
    sheet.loadProductWithParameters("2", [&](bool ok, const std::string& e) { loads.emplace_back(ok, e); });
    std::vector<std::string> reports;
    GameService::reportScore({"c", 5}, [&](const std::string& e) { reports.push_back(e); });
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(reports.empty());
    // The callbacks write to locals by reference, so they have to run here, before the test
    // returns.
    world.Step(2);
    EXPECT_EQ(loads, (std::vector<std::pair<bool, std::string>>{{false, "gone"}, {true, ""}}));
    // The sheet names the product of the latest load.
    EXPECT_EQ(sheet.itemIdentifier(), "2");
    EXPECT_EQ(reports, std::vector<std::string>{""});
    ASSERT_EQ(GameService::acceptedScores().size(), 1u);
}

}  // namespace

}  // namespace device_services_test
