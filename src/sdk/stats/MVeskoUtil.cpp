#include "sdk/stats/MVeskoUtil.h"

#include <cmath>
#include <cstdlib>

#include "platform/device/DeviceFacts.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewPicture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/store/MKVCPToolConstants.h"

namespace sdk {

namespace {
constexpr const char* kBundle = "RedovBundle.bundle";
}

std::optional<std::filesystem::path> MVeskoUtil::getBundleFromCustomBundle() {
    std::error_code ec;
    const std::filesystem::path folder = engine::Resources::Root() / kBundle;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::shared_ptr<device::UIImage> MVeskoUtil::imagesNamedFromCustomBundle(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;
    return device::UIImage::imageNamed(std::string(kBundle) + "/" + name);
}

void MVeskoUtil::startLoading(device::UIView* view) {
    if (view == nullptr) return;
    device::CGRect frame = device::UIApplication::mainWindow()->frame;
    const auto o = device::UIApplication::statusBarOrientation();
    const bool landscape = o == device::UIInterfaceOrientation::LandscapeLeft || o == device::UIInterfaceOrientation::LandscapeRight;
    if (static_cast<int>(device::DeviceFacts::systemVersionNumber()) <= 7 && landscape && frame.width < frame.height)
        std::swap(frame.width, frame.height);
    auto overlay = std::make_shared<device::UIView>(frame);
    overlay->tag = kLoadingTag;
    overlay->userInteractionEnabled = true;
    if (auto pattern = imagesNamedFromCustomBundle("load_back.png"))
        overlay->backgroundColor = device::UIColor::colorWithPatternImage(pattern);
    else
        overlay->backgroundColor = device::UIColor::colorWithRGBA(0, 0, 0, 0.4);
    auto indicator = std::make_shared<device::UIActivityIndicatorView>(
        device::CGRect{(frame.width - 40) / 2, (frame.height - 40) / 2, 40, 40});
    indicator->tag = kIndicatorTag;
    indicator->color = "white";
    indicator->startAnimating();
    overlay->addSubview(indicator);
    view->addSubview(overlay);
}

void MVeskoUtil::stopLoading(device::UIView* view) {
    if (view == nullptr) return;
    for (const auto& child : view->subviews()) {
        if (child->tag == kLoadingTag) {
            child->removeFromSuperview();
            return;
        }
    }
}

bool MVeskoUtil::isJailbroken() {
    return CMVeskoUtil::isJailbroken();
}

MPendulumView::MPendulumView(device::CGRect frame, device::UIColor color) : UIView(frame), ballColor(std::move(color)) {}

MPendulumView::~MPendulumView() {
    if (timer_) timer_->invalidate();
}

void MPendulumView::startAnimating() {
    if (timer_) return;
    std::weak_ptr<device::UIView> weak = weak_from_this();
    timer_ = device::NSTimer::scheduledTimerWeak(1.0 / 30, true, [this](device::NSTimer&) {
        phase_ = std::fmod(phase_ + 1.0 / 45, 1.0);  // one swing in 1.5 s
    }, weak);
}

void MPendulumView::stopAnimating() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void MPendulumView::drawContent(device::ViewCanvas& canvas) const {
    // Five balls in a row; the outer ones swing out and back.
    const device::CGRect b = bounds();
    const double r = std::min(b.height / 2, b.width / 10);
    const double swing = std::sin(phase_ * 2 * 3.14159265358979) * r * 1.5;
    for (int i = 0; i < 5; ++i) {
        double x = b.width / 2 + (i - 2) * 2 * r;
        if (i == 0 && swing < 0) x += swing;
        if (i == 4 && swing > 0) x += swing;
        canvas.Fill({x - r, b.height / 2 - r, 2 * r, 2 * r}, ballColor, r);
    }
}

// ---- the top-up captcha checks ----

namespace {

// Asks a captcha image of a service; the answer's request, or null when it failed.
std::shared_ptr<device::FormRequest> AskCaptcha(const std::string& base) {
    auto r = device::FormRequest::Make(MVeskoUtil::CaptchaUrl(base, CMVeskoUtil::getUniqueStrByUUID()),
                                       device::FormRequest::Method::Get);
    if (!r->startSynchronous()) {
        engine::Debug::Log("store SDK: the captcha check failed: " + r->error());
        return nullptr;
    }
    return r;
}

bool ShowsCode(const device::FormRequest& r) {
    const MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    const std::string header =
        r.responseHeader("show_" + s.payAccessId.value_or("") + "_" + s.payAccessType.value_or(""));
    return std::atoi(header.c_str()) != 1;
}

}  // namespace

std::string MVeskoUtil::CaptchaUrl(const std::string& base, const std::string& uuid) {
    const MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    return base + "/Captcha.jpg?accountid=" + uuid + "&asid=" + s.payAccessId.value_or("") +
           "&asty=" + s.payAccessType.value_or("");
}

bool MVeskoUtil::isShowCode() {
    auto r = AskCaptcha(StoreSettings::topUpService());
    if (!r) return false;
    MKVCPToolConstants::getInstance().codeImage = r->responseData();
    return ShowsCode(*r);
}

bool MVeskoUtil::isVeskoOneCardPayShowCode() {
    auto r = AskCaptcha(StoreSettings::prepaidCardService());
    return r && ShowsCode(*r);
}

}  // namespace sdk
