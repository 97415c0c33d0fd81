#include "platform/device/Pickers.h"

#include <algorithm>

namespace device {

namespace {
std::vector<UIActionSheet*>& ShownSheets() {
    static std::vector<UIActionSheet*> shown;
    return shown;
}
std::vector<std::shared_ptr<UIActionSheet>>& KeptSheets() {
    static std::vector<std::shared_ptr<UIActionSheet>> kept;
    return kept;
}
bool& Camera() {
    static bool camera = false;
    return camera;
}
}  // namespace

UIActionSheet::UIActionSheet(std::string t, UIActionSheetDelegate* d, std::string cancel,
                             std::vector<std::string> others)
    : title(std::move(t)), delegate(d), buttons_(std::move(others)) {
    if (!cancel.empty()) {
        buttons_.push_back(std::move(cancel));
        hasCancel_ = true;
    }
}

UIActionSheet::~UIActionSheet() {
    std::erase(ShownSheets(), this);
}

std::string UIActionSheet::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<size_t>(index)] : std::string();
}

std::vector<UIActionSheet*> UIActionSheet::Shown() {
    return ShownSheets();
}

void UIActionSheet::showInView(UIView*) {
    if (window_) return;
    window_ = std::make_shared<UIWindow>();
    window_->windowLevel = UIWindow::kLevelAlert;
    window_->backgroundColor = UIColor::colorWithRGBA(0, 0, 0, 0.4);
    const CGRect screen = window_->frame;
    const double buttonH = 44, titleH = title.empty() ? 0 : 40;
    const double height = titleH + buttonH * buttons_.size();
    auto box = std::make_shared<UIView>(CGRect{0, screen.height - height, screen.width, height});
    box->identifier = "actionSheet";
    box->backgroundColor = UIColor::colorWithRGBA(0.97, 0.97, 0.97, 1);
    if (!title.empty()) {
        auto label = std::make_shared<UILabel>(CGRect{16, 0, screen.width - 32, titleH});
        label->text = title;
        label->textAlignment = NSTextAlignment::Center;
        label->textColor = "gray";
        box->addSubview(label);
    }
    std::weak_ptr<UIActionSheet> weak = weak_from_this();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto button = std::make_shared<UIButton>(CGRect{0, titleH + i * buttonH, screen.width, buttonH});
        button->setTitle(buttons_[i]);
        button->setTitleColor(UIColor::colorWithRGBA(0, 0.48, 1, 1));
        button->layer.borderWidth = 0.5;
        button->layer.borderColor = "lightGray";
        const int index = static_cast<int>(i);
        button->addTarget(
            this,
            [weak, index](UIControl&) {
                if (auto sheet = weak.lock()) sheet->dismissWithClickedButtonIndex(index, true);
            },
            kTouchUpInside);
        box->addSubview(button);
    }
    window_->addSubview(box);
    window_->makeVisible();
    ShownSheets().push_back(this);
    if (auto self = weak_from_this().lock()) KeptSheets().push_back(std::move(self));
}

void UIActionSheet::dismissWithClickedButtonIndex(int index, bool) {
    if (!window_) return;
    std::shared_ptr<UIActionSheet> keep = weak_from_this().lock();
    window_->resignVisible();
    std::shared_ptr<UIWindow> gone = std::move(window_);
    window_.reset();
    std::erase(ShownSheets(), this);
    std::erase_if(KeptSheets(), [&](const auto& s) { return s.get() == this; });
    if (delegate) delegate->actionSheetClickedButtonAtIndex(*this, index);
}

bool UIImagePickerController::isSourceTypeAvailable(SourceType type) {
    return type != SourceType::Camera || Camera();
}

void UIImagePickerController::SetCameraAvailable(bool available) {
    Camera() = available;
}

void UIImagePickerController::Pick(std::shared_ptr<UIImage> image) {
    if (delegate) delegate->didFinishPickingImage(*this, std::move(image));
}

void UIImagePickerController::Cancel() {
    if (delegate) delegate->imagePickerControllerDidCancel(*this);
}

void ResetPickers() {
    Camera() = false;
    auto kept = std::move(KeptSheets());
    KeptSheets().clear();
    for (auto& sheet : kept) {
        sheet->delegate = nullptr;  // its owner may be gone: nobody is told
        sheet->dismissWithClickedButtonIndex(-1, false);
    }
}

}  // namespace device
