#pragma once
// Small UI helpers of the pop-up SDK's screens: the loading overlays, the form shadow, input
// checks, the service's dates and the question-time record; VeskoUtil finds the SDK's resource
// bundle "kvBundle.bundle" and its images. Main thread.
#include <memory>
#include <string>

namespace device {
class UIView;
class UIImage;
}

namespace sdk {

class PopBoxUtil {
public:
    static constexpr int kLoadingTag = 9999;
    // A 60 x 60 box (tag 9999) with a spinning indicator, centred; touches on the view off.
    static void startLoading(device::UIView* view);
    // Touches on again; the first subview tagged 9999 removed.
    static void stopLoading(device::UIView* view);
    // A white back-most view of the bounds with two 30-point gradient bands.
    static void addShadow(device::UIView* view);
    // An 11-digit mainland mobile number: 1, then 3x, 8x, 5 (not 4), 7 (0, 6, 7, 8), 8 more digits.
    static bool validateMobile(const std::string& text);
    static bool validateEmailAddress(const std::string& text);
    // Now moved by the offsets (Gregorian), "yyyy-MM-dd HH:mm:ss" in China Standard Time.
    static std::string getDate(int years, int months, int days);
    // The same for a given moment (seconds since the epoch; tests).
    static std::string getDateAt(long long epochSeconds, int years, int months, int days);
    // Seconds since the date stored under "asktime"; 0 when none.
    static double getQuestionTime();
    static void saveQuestionTime();
    // The payment-success box over DataCenter's host view controller, (0, 0, longer side,
    // shorter side) of the host view's bounds; nothing (logged) without a host.
    static void paySuccess();
    // A toast over the screens (the view it belongs to is named in the log only).
    static void showToast(const std::string& text);
    // The floating button over DataCenter's host view: loaded from "FloatMenoView" at the first
    // call and kept as DataCenter's `foatview`, added to the host view and placed anew (`reset`)
    // at every call; nothing (logged) without a host or a layout.
    static void addFloatMenu();
    // Removes the kept button from its superview (its idle timer stops); it stays kept.
    static void hideFloatMenu();
};

class VeskoUtil {
public:
    static constexpr const char* kBundle = "kvBundle.bundle";
    static std::string getBundleFromCustomBundle() { return kBundle; }
    // The nib name for the device: "<name>_Ipad" on a pad, else the name.
    static std::string NibName(const std::string& name);
    static std::shared_ptr<device::UIImage> imagesNamedFromCustomBundle(const std::string& file);
    // A window-sized overlay (tag 9999) taking every touch, the bundle's "load_back.png" tiled
    // as its background, with a spinning indicator.
    static void startLoading(device::UIView* view);
    static void stopLoading(device::UIView* view);

    // Whether the top-up service asks for a captcha, asked synchronously (the client's
    // time-out) of "<captcha host>/Captcha.jpg?accountid=<fresh id>&asid=&asty=" (the settings'
    // "popupCaptchaHost", "http://" unless it names its scheme): a transport failure means no;
    // else yes unless the header "show_<payAccessId>_<payAccessType>" reads as the integer 1
    // (a missing header, or one that is no number, means yes). isShowCode keeps the body with
    // setCodeImage.
    static bool isShowCode();
    static bool isVeskoOneCardPayShowCode();
    // The captcha host's address of a path ("" without a host).
    static std::string CaptchaUrl(const std::string& pathAndQuery);
};

}  // namespace sdk
