#pragma once
// The system's action sheet and image picker as headless stand-ins.
//
// UIActionSheet: a title and buttons (the others first, the cancel button last), shown in its
// own window at the alert level, the buttons stacked at the bottom; a tap dismisses it, then
// tells the delegate the index.
//
// UIImagePickerController: the picker screen for a source (the camera only where the phone has
// one, SetCameraAvailable; the albums always). The player's side is Pick and Cancel, which tell
// the delegate as the system would. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"

namespace device {

class UIActionSheet;

class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate() = default;
    virtual void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, int buttonIndex) = 0;
};

class UIActionSheet : public std::enable_shared_from_this<UIActionSheet> {
public:
    UIActionSheet(std::string title, UIActionSheetDelegate* delegate, std::string cancelButtonTitle,
                  std::vector<std::string> otherButtonTitles);
    ~UIActionSheet();
    std::string title;
    int tag = 0;
    UIActionSheetDelegate* delegate = nullptr;
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    int cancelButtonIndex() const { return hasCancel_ ? numberOfButtons() - 1 : -1; }
    void showInView(UIView* view);
    void dismissWithClickedButtonIndex(int index, bool animated);
    bool visible() const { return window_ != nullptr; }
    static std::vector<UIActionSheet*> Shown();

private:
    std::vector<std::string> buttons_;
    bool hasCancel_ = false;
    std::shared_ptr<UIWindow> window_;
};

class UIImagePickerController;

class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void didFinishPickingImage(UIImagePickerController& picker, std::shared_ptr<UIImage> image) = 0;
    virtual void imagePickerControllerDidCancel(UIImagePickerController& picker) = 0;
};

class UIImagePickerController : public UIViewController {
public:
    enum class SourceType { PhotoLibrary, Camera, SavedPhotosAlbum };
    std::string className() const override { return "UIImagePickerController"; }
    SourceType sourceType = SourceType::PhotoLibrary;
    bool allowsEditing = false;
    UIImagePickerControllerDelegate* delegate = nullptr;
    static bool isSourceTypeAvailable(SourceType type);
    static void SetCameraAvailable(bool available);  // tests; false unless set

    // The player's side.
    void Pick(std::shared_ptr<UIImage> image);
    void Cancel();
};

// Back to a phone without a camera and with no sheet shown.
void ResetPickers();

}  // namespace device
