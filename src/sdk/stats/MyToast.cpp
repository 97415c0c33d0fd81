#include "sdk/stats/MyToast.h"

#include <cfloat>
#include <cmath>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/RunLoop.h"

namespace sdk {

void MyToast::showWithText(const std::string& text) { showWithText_duration(text, 2); }

void MyToast::showWithText_duration(const std::string& text, double duration) {
    auto toast = initWithText(text);
    toast->setDuration(duration);
    toast->show();
}

void MyToast::showWithText_topOffset(const std::string& text, double top) { showWithText_topOffset_duration(text, top, 2); }

void MyToast::showWithText_topOffset_duration(const std::string& text, double top, double duration) {
    auto toast = initWithText(text);
    toast->setDuration(duration);
    toast->showFromTopOffset(top);
}

void MyToast::showWithText_bottomOffset(const std::string& text, double bottom) {
    showWithText_bottomOffset_duration(text, bottom, 2);
}

void MyToast::showWithText_bottomOffset_duration(const std::string& text, double bottom, double duration) {
    auto toast = initWithText(text);
    toast->setDuration(duration);
    toast->showFromBottomOffset(bottom);
}

std::shared_ptr<MyToast> MyToast::initWithText(const std::string& message) {
    auto toast = std::make_shared<MyToast>();
    toast->text = message;
    const device::UIFont font = device::UIFont::boldSystemFontOfSize(14);
    const device::CGSize size =
        device::TextMeasure::sizeWithFont(message, font, {280, FLT_MAX}, device::NSLineBreakMode::WordWrap);
    const device::CGRect box{0, 0, size.width + 24, size.height + 24};
    auto label = std::make_shared<device::UILabel>(box);
    label->backgroundColor = "clear";
    label->textColor = "white";
    label->textAlignment = device::NSTextAlignment::Center;
    label->font = font;
    label->text = message;
    label->numberOfLines = 0;
    label->lineBreakMode = device::NSLineBreakMode::WordWrap;
    label->userInteractionEnabled = false;
    auto button = std::make_shared<device::UIButton>(box);
    button->identifier = "toast";
    button->layer.cornerRadius = 5;
    button->layer.borderWidth = 1;
    button->layer.borderColor = device::UIColor::colorWithRGBA(0.5, 0.5, 0.5, 0.5);
    button->backgroundColor = device::UIColor::colorWithRGBA(0.2, 0.2, 0.2, 0.75);
    button->addSubview(label);
    button->alpha = 0;
    std::weak_ptr<MyToast> weak = toast;
    button->addTarget(toast.get(), [weak](device::UIControl&) {
        if (auto t = weak.lock()) t->toastTaped();
    }, device::kTouchDown);
    toast->contentView = button;
    toast->duration = 2;
    device::NotificationCenter::defaultCenter().addObserver(toast.get(), device::kDeviceOrientationDidChange,
                                                            [weak](const device::Notification&) {
                                                                if (auto t = weak.lock()) t->deviceOrientationDidChanged();
                                                            });
    return toast;
}

MyToast::~MyToast() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MyToast::show() {
    device::UIWindow* window = device::UIApplication::keyWindow();
    const device::CGPoint c = window->center();
    contentView->frame.x = c.x - contentView->frame.width / 2;
    contentView->frame.y = c.y - contentView->frame.height / 2;
    if (static_cast<int>(device::DeviceFacts::systemVersionNumber()) <= 7) {
        // The box follows the interface's turn on the older systems.
        constexpr double kPi = 3.14159265358979323846;
        switch (device::UIApplication::statusBarOrientation()) {
            case device::UIInterfaceOrientation::LandscapeLeft: contentView->rotation = -kPi / 2; break;
            case device::UIInterfaceOrientation::LandscapeRight: contentView->rotation = kPi / 2; break;
            case device::UIInterfaceOrientation::PortraitUpsideDown: contentView->rotation = kPi; break;
            case device::UIInterfaceOrientation::Portrait: contentView->rotation = 0; break;
        }
    }
    Present();
}

void MyToast::showFromTopOffset(double top) {
    device::UIWindow* window = device::UIApplication::keyWindow();
    contentView->frame.x = window->center().x - contentView->frame.width / 2;
    contentView->frame.y = top;
    Present();
}

void MyToast::showFromBottomOffset(double bottom) {
    device::UIWindow* window = device::UIApplication::keyWindow();
    contentView->frame.x = window->center().x - contentView->frame.width / 2;
    contentView->frame.y = window->frame.height - contentView->frame.height - bottom;
    Present();
}

void MyToast::Present() {
    device::UIApplication::keyWindow()->addSubview(contentView);
    showAnimation();
    // The scheduled hide keeps the toast alive until it has run.
    std::shared_ptr<MyToast> self = shared_from_this();
    device::RunLoop::PerformAfterDelay(duration, [self] { self->hideAnimation(); });
}

void MyToast::showAnimation() {
    std::shared_ptr<device::UIButton> box = contentView;
    device::UIView::animate(0.3, [box] { box->alpha = 1; });
}

void MyToast::hideAnimation() {
    std::shared_ptr<device::UIButton> box = contentView;
    std::shared_ptr<MyToast> self = shared_from_this();
    device::UIView::animate(0.3, [box] { box->alpha = 0; }, [self](bool) { self->dismissToast(); });
}

void MyToast::dismissToast() {
    contentView->removeFromSuperview();
}

void MyToast::toastTaped() {
    hideAnimation();
}

void MyToast::deviceOrientationDidChanged() {
    hideAnimation();
}

}  // namespace sdk
