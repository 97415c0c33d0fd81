#include "sdk/stats/CameraViewController.h"

#include <ctime>
#include <filesystem>

#include "platform/device/DeviceServices.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/PixelImage.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

using Source = device::UIImagePickerController::SourceType;
constexpr const char* kCamera = "拍照";
constexpr const char* kAlbum = "从手机相册选择";

std::shared_ptr<device::UIImage>& Announced() {
    static std::shared_ptr<device::UIImage> image;
    return image;
}

// Keeps the controllers alive while their sheet or picker is up.
std::vector<std::shared_ptr<CameraViewController>>& Live() {
    static std::vector<std::shared_ptr<CameraViewController>> live;
    return live;
}

std::string LocalStamp() {
    const std::time_t now = static_cast<std::time_t>(CMVeskoUtil::getNowSince1970());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

void Post(std::string path, const char* imageObj, const char* status) {
    device::NotificationCenter::defaultCenter().post(
        CameraViewController::kPicked,
        std::vector<std::pair<std::string, std::string>>{
            {"path", std::move(path)}, {"imageObj", imageObj}, {"status", status}});
}

}  // namespace

CameraViewController::CameraViewController() {
    creatHeadIconFile();
}

std::shared_ptr<CameraViewController> CameraViewController::imagePicker(device::UIViewController* baseView) {
    auto controller = std::make_shared<CameraViewController>();
    if (baseView) controller->mbaseView = baseView->weak_from_this();
    Live().push_back(controller);
    controller->callActionSheetOut();
    return controller;
}

std::shared_ptr<device::UIImage> CameraViewController::announcedImage() {
    return Announced();
}

void CameraViewController::creatHeadIconFile() {
    const std::filesystem::path folder = CMVeskoUtil::getFilePath(kFolder);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return;
    if (std::filesystem::create_directories(folder, ec)) {
        ToolConstants::Log("文件夹创建成功");
    } else {
        ToolConstants::Log("ERROR:" + ec.message());
    }
}

void CameraViewController::callActionSheetOut() {
    const bool camera = device::UIImagePickerController::isSourceTypeAvailable(Source::Camera);
    actionSheet = std::make_shared<device::UIActionSheet>(
        "选择图像", this, "取消",
        camera ? std::vector<std::string>{kCamera, kAlbum} : std::vector<std::string>{kAlbum});
    actionSheet->tag = kSheetTag;
    auto base = mbaseView.lock();
    actionSheet->showInView(base ? base->view.get() : nullptr);
}

void CameraViewController::actionSheetClickedButtonAtIndex(device::UIActionSheet& sheet, int buttonIndex) {
    if (sheet.tag != kSheetTag) return;
    auto self = std::static_pointer_cast<CameraViewController>(shared_from_this());
    if (buttonIndex == sheet.cancelButtonIndex() || buttonIndex < 0) {
        std::erase(Live(), self);
        return;
    }
    auto picker = std::make_shared<device::UIImagePickerController>();
    picker->delegate = this;
    picker->allowsEditing = true;
    if (device::UIImagePickerController::isSourceTypeAvailable(Source::Camera)) {
        picker->sourceType =
            sheet.buttonTitleAtIndex(buttonIndex) == kCamera ? Source::Camera : Source::PhotoLibrary;
    } else {
        picker->sourceType = Source::SavedPhotosAlbum;
    }
    auto base = mbaseView.lock();
    if (!base) {
        std::erase(Live(), self);
        return;
    }
    base->presentViewController(picker, true);
}

void CameraViewController::didFinishPickingImage(device::UIImagePickerController& picker,
                                                 std::shared_ptr<device::UIImage> image) {
    auto self = std::static_pointer_cast<CameraViewController>(shared_from_this());
    const bool fromCamera = picker.sourceType == Source::Camera;
    picker.dismissViewControllerAnimated(true);
    if (fromCamera && image) device::PhotoAlbum::UIImageWriteToSavedPhotosAlbum(image);
    setPickImage(image);
    // Pictures saved within one second share a name: the later one replaces the earlier.
    const std::filesystem::path path =
        std::filesystem::path(CMVeskoUtil::getFilePath(kFolder)) / (LocalStamp() + ".png");
    std::vector<uint8_t> png;
    if (image && image->hasPixels()) png = image->pixels().EncodePng();
    std::string error;
    const bool written =
        !png.empty() && engine::AtomicFile::Write(path, std::string(png.begin(), png.end()), &error);
    ToolConstants::Log(path.filename().string());
    std::erase(Live(), self);
    if (!written) {
        ToolConstants::Log("保存文件失败");
        Post("", "", "-1");
        return;
    }
    ToolConstants::Log("保存文件成功");
    Announced() = image;
    Post(path.string(), "image", "1");
}

void CameraViewController::imagePickerControllerDidCancel(device::UIImagePickerController& picker) {
    auto self = std::static_pointer_cast<CameraViewController>(shared_from_this());
    picker.dismissViewControllerAnimated(true);
    std::erase(Live(), self);
}

}  // namespace sdk
