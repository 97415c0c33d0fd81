// The kit's head-picture picker through the sheet and the system picker as a player uses them.
#include <gtest/gtest.h>

#include <filesystem>

#include "KitTestSupport.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Pickers.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/PixelImage.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/CameraViewController.h"
#include "sdk/stats/MobileVeskoKit.h"

namespace photo_picker_test {

namespace {

using Camera = sdk::CameraViewController;
using Picker = device::UIImagePickerController;
namespace fs = std::filesystem;

class PhotoPicker : public ::testing::Test {
protected:
    ~PhotoPicker() override { sdk::CMVeskoUtil::SetNowForTests(std::nullopt); }
    device::UIViewController* root() { return device::UIApplication::rootViewController(); }
    static std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        const auto sheets = device::UIActionSheet::Shown();
        if (sheets.empty()) return out;
        for (int i = 0; i < sheets.back()->numberOfButtons(); ++i)
            out.push_back(sheets.back()->buttonTitleAtIndex(i));
        return out;
    }
    void Tap(const char* target) {
        std::string error;
        ASSERT_TRUE(device::ViewDriver::Tap(target, &error)) << error;
        kit.world.Step();
    }
    Picker* Shown() { return dynamic_cast<Picker*>(root()->presentedViewController()); }
    static std::shared_ptr<device::UIImage> Picture(uint32_t rgba) {
        return device::UIImage::imageWithPixels(*engine::PixelImage::Create(4, 4, rgba));
    }
    static std::vector<fs::path> Files() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(sdk::CMVeskoUtil::getFilePath(Camera::kFolder), ec))
            out.push_back(e.path());
        return out;
    }
    kittest::KitWorld kit;
};

TEST_F(PhotoPicker, TheSourcesFollowTheCameraAndEachOpensItsPicker) {
    struct Case {
        bool camera;
        std::vector<std::string> buttons;
        const char* choice;
        Picker::SourceType source;
    };
    const Case cases[] = {
        {false, {"从手机相册选择", "取消"}, "从手机相册选择", Picker::SourceType::SavedPhotosAlbum},
        {true, {"拍照", "从手机相册选择", "取消"}, "拍照", Picker::SourceType::Camera},
        {true, {"拍照", "从手机相册选择", "取消"}, "从手机相册选择", Picker::SourceType::PhotoLibrary},
    };
    for (const Case& c : cases) {
        Picker::SetCameraAvailable(c.camera);
        // The kit's facade is the host's entry.
        const auto camera = sdk::MobileVeskoKit::imagePicker(root());
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->mbaseView.lock().get(), root());
        ASSERT_EQ(device::UIActionSheet::Shown().size(), 1u);
        EXPECT_EQ(device::UIActionSheet::Shown()[0]->tag, Camera::kSheetTag);
        EXPECT_EQ(device::UIActionSheet::Shown()[0]->title, "选择图像");
        EXPECT_EQ(Buttons(), c.buttons);
        Tap(c.choice);
        ASSERT_TRUE(kit.RunUntil([&] { return Shown() != nullptr; })) << c.choice;
        EXPECT_EQ(Shown()->sourceType, c.source) << c.choice;
        EXPECT_TRUE(Shown()->allowsEditing);
        Shown()->Cancel();
        kit.world.Step(30);
    }
}

TEST_F(PhotoPicker, CancellingTheSheetOrThePickerPostsNothing) {
    kittest::Seen seen({Camera::kPicked});
    Camera::imagePicker(root());
    Tap("取消");
    EXPECT_TRUE(device::UIActionSheet::Shown().empty());
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    Camera::imagePicker(root());
    Tap("从手机相册选择");
    ASSERT_TRUE(kit.RunUntil([&] { return Shown() != nullptr; }));
    Shown()->Cancel();
    kit.world.Step(30);
    EXPECT_TRUE(seen.all.empty());
}

TEST_F(PhotoPicker, TwoPicturesInOneSecondLeaveOneFileTheLaterOne) {
    sdk::CMVeskoUtil::SetNowForTests(1700000000);
    Picker::SetCameraAvailable(true);
    kittest::Seen seen({Camera::kPicked});
    for (uint32_t colour : {0xFF0000FFu, 0x00FF00FFu}) {
        auto camera = Camera::imagePicker(root());
        Tap("拍照");
        ASSERT_TRUE(kit.RunUntil([&] { return Shown() != nullptr; }));
        Shown()->Pick(Picture(colour));
        kit.world.Step(30);
        EXPECT_EQ(camera->getPickImage()->pixels().At(0, 0), colour);
    }
    ASSERT_EQ(seen.all.size(), 2u);
    const auto files = Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(files[0].stem().string().size(), 14u);  // yyyyMMddHHmmss
    EXPECT_EQ(kittest::ValueOf(seen.all[1].userInfo, "path"), files[0].string());
    EXPECT_EQ(kittest::ValueOf(seen.all[1].userInfo, "status"), "1");
    auto stored = engine::PixelImage::LoadPng(files[0]);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->At(0, 0), 0x00FF00FFu);
    EXPECT_EQ(device::PhotoAlbum::savedImages().size(), 2u) << "camera pictures go to the album too";
}

}  // namespace

}  // namespace photo_picker_test
