#pragma once
// CameraViewController: the kit's head-picture picker. A sheet (tag 1000, "选择图像") asks for
// the source: "拍照" and "从手机相册选择" with a camera, only the album otherwise (then the saved
// photos); the system picker opens with editing allowed; the picked picture is kept, written to
// "headImages/<yyyyMMddHHmmss local time>.png" (a camera picture also to the photo album) and
// announced as "KKvPickImageFromAlbumOrCamera" {"path", "imageObj", "status"} ("1", or "-1"
// with empty texts when no file was written). Cancelling the sheet or the picker posts nothing.
// Main thread.
#include <memory>
#include <string>

#include "platform/device/Pickers.h"

namespace sdk {

class CameraViewController : public device::UIViewController,
                             public device::UIActionSheetDelegate,
                             public device::UIImagePickerControllerDelegate {
public:
    static constexpr int kSheetTag = 1000;
    static constexpr const char* kFolder = "headImages";
    static constexpr const char* kPicked = "KKvPickImageFromAlbumOrCamera";
    CameraViewController();
    std::string className() const override { return "CameraViewController"; }

    // Creates the controller over `baseView` and asks for the source (the facade's imagePicker:).
    static std::shared_ptr<CameraViewController> imagePicker(device::UIViewController* baseView);
    void callActionSheetOut();
    void setPickImage(std::shared_ptr<device::UIImage> image) { curImage = std::move(image); }
    std::shared_ptr<device::UIImage> getPickImage() const { return curImage; }

    void actionSheetClickedButtonAtIndex(device::UIActionSheet& sheet, int buttonIndex) override;
    void didFinishPickingImage(device::UIImagePickerController& picker,
                               std::shared_ptr<device::UIImage> image) override;
    void imagePickerControllerDidCancel(device::UIImagePickerController& picker) override;

    std::shared_ptr<device::UIActionSheet> actionSheet;
    std::shared_ptr<device::UIImage> curImage;
    std::weak_ptr<device::UIViewController> mbaseView;
    // The picture last announced, as the notification's "imageObj" names it.
    static std::shared_ptr<device::UIImage> announcedImage();

private:
    static void creatHeadIconFile();
};

}  // namespace sdk
