#pragma once
// MVeskoUtil: the store SDK's resource utility: its bundle "RedovBundle.bundle" under the
// resources and the images in it, and the waiting overlay (tag 9999) that covers a screen busy
// with a request: the application window's frame (sides exchanged on systems up to 7 in
// landscape), taking every touch so nothing below it can be used, the bundle's "load_back.png"
// as its pattern (a dim cover without it), a started large white indicator (40 x 40, tag 8999)
// at its centre. MPendulumView: a waiting animation of swinging balls. isJailbroken: whether
// "/Applications/Cydia.app" or "/private/var/lib/apt/" exists under the device's file-system
// root. Main thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"

namespace sdk {

class MVeskoUtil {
public:
    static constexpr int kLoadingTag = 9999;
    static constexpr int kIndicatorTag = 8999;
    static std::optional<std::filesystem::path> getBundleFromCustomBundle();
    static std::shared_ptr<device::UIImage> imagesNamedFromCustomBundle(const std::string& name);
    static void startLoading(device::UIView* view);
    static void stopLoading(device::UIView* view);
    static bool isJailbroken();
    // Whether a captcha must be typed for a top-up order: a synchronous GET of a captcha image
    // from the top-up service ("/Captcha.jpg?accountid=<new UUID>&asid=<payAccessId>&asty=
    // <payAccessType>"); false when it fails, else true unless the answer's header
    // "show_<payAccessId>_<payAccessType>" reads 1. The image's bytes become codeImage.
    static bool isShowCode();
    // The same question to the prepaid-card service; the image is not kept.
    static bool isVeskoOneCardPayShowCode();
    // The captcha image's address at a service base under an id.
    static std::string CaptchaUrl(const std::string& base, const std::string& uuid);
};

class MPendulumView : public device::UIView {
public:
    MPendulumView() = default;
    MPendulumView(device::CGRect frame, device::UIColor ballColor);
    std::string className() const override { return "MPendulumView"; }
    device::UIColor ballColor = "white";
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != nullptr; }
    // The swing's phase, 0..1 (advanced by the main loop while animating).
    double phase() const { return phase_; }
    void drawContent(device::ViewCanvas& canvas) const override;
    ~MPendulumView() override;

private:
    std::shared_ptr<device::NSTimer> timer_;
    double phase_ = 0;
};

}  // namespace sdk
