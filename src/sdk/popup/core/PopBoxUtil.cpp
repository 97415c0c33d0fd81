#include "sdk/popup/core/PopBoxUtil.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/pay/PayPages.h"
#include "sdk/popup/usercenter/FloatMenoView.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"

#include <algorithm>

namespace sdk {

namespace {

constexpr const char* kAskTime = "asktime";

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void RemoveTagged(device::UIView* view) {
    for (const auto& sub : view->subviews()) {
        if (sub->tag == PopBoxUtil::kLoadingTag) {
            sub->removeFromSuperview();
            return;
        }
    }
}

std::shared_ptr<device::UIView> Spinner(device::CGRect frame) {
    auto spinner = std::make_shared<device::UIActivityIndicatorView>(frame);
    spinner->color = "white";
    spinner->startAnimating();
    return spinner;
}

}  // namespace

void PopBoxUtil::startLoading(device::UIView* view) {
    if (view == nullptr) return;
    view->userInteractionEnabled = false;
    const device::CGRect b = view->bounds();
    auto box = std::make_shared<device::UIView>(device::CGRect{(b.width - 60) / 2, (b.height - 60) / 2, 60, 60});
    box->tag = kLoadingTag;
    box->backgroundColor = "#00000099";
    box->layer.cornerRadius = 5;
    box->userInteractionEnabled = true;
    box->addSubview(Spinner({10, 10, 40, 40}));
    view->addSubview(box);
}

void PopBoxUtil::stopLoading(device::UIView* view) {
    if (view == nullptr) return;
    view->userInteractionEnabled = true;
    RemoveTagged(view);
}

void PopBoxUtil::addShadow(device::UIView* view) {
    if (view == nullptr) return;
    const device::CGRect b = view->bounds();
    auto back = std::make_shared<device::UIView>(b);
    back->backgroundColor = "white";
    back->userInteractionEnabled = false;  // touches on the panel's blank parts reach the panel
    auto top = std::make_shared<device::UIView>(device::CGRect{0, 0, b.width, 30});
    top->layer.gradientColors = {"#fef5ca", "white"};
    auto bottom = std::make_shared<device::UIView>(device::CGRect{0, b.height - 30, b.width, 30});
    bottom->layer.gradientColors = {"white", "#fef5ca"};
    back->addSubview(top);
    back->addSubview(bottom);
    view->insertSubviewAtIndex(back, 0);
}

bool PopBoxUtil::validateMobile(const std::string& text) {
    static const std::regex kMobile("^1(3[0-9]|5[0-35-9]|8[0-9]|7[0678])[0-9]{8}$");
    return std::regex_match(text, kMobile);
}

bool PopBoxUtil::validateEmailAddress(const std::string& text) {
    static const std::regex kEmail("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    return std::regex_match(text, kEmail);
}

std::string PopBoxUtil::getDateAt(long long epochSeconds, int years, int months, int days) {
    using namespace std::chrono;
    // China Standard Time has no daylight saving: a fixed eight hours ahead of UTC.
    const long long local = epochSeconds + 8 * 3600;
    const sys_days today{floor<std::chrono::days>(seconds{local})};
    const long long inDay = local - duration_cast<seconds>(today.time_since_epoch()).count();
    const year_month_day ymd{today};
    // Years and months first, the day kept within the month reached; then the days.
    const int monthIndex = static_cast<int>(ymd.year()) * 12 + static_cast<int>(unsigned(ymd.month())) - 1 +
                           years * 12 + months;
    const int y = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const unsigned m = static_cast<unsigned>(monthIndex - y * 12) + 1;
    const year_month_day_last last{year{y}, month_day_last{month{m}}};
    const unsigned d = std::min(unsigned(ymd.day()), unsigned(last.day()));
    const sys_days moved = sys_days{year_month_day{year{y}, month{m}, day{d}}} + std::chrono::days{days};
    const year_month_day out{moved};
    char text[96];  // room for any values the compiler cannot bound
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(out.year()),
                  unsigned(out.month()), unsigned(out.day()), inDay / 3600, inDay / 60 % 60, inDay % 60);
    return text;
}

std::string PopBoxUtil::getDate(int years, int months, int days) {
    return getDateAt(static_cast<long long>(NowSeconds()), years, months, days);
}

double PopBoxUtil::getQuestionTime() {
    std::optional<device::DefaultsValue> v = device::NSUserDefaults::standardUserDefaults().objectForKey(kAskTime);
    if (!v || v->kind != device::DefaultsValue::Kind::Date) return 0;
    return NowSeconds() - v->number;
}

void PopBoxUtil::saveQuestionTime() {
    device::NSUserDefaults::standardUserDefaults().setObject(kAskTime, device::DefaultsValue::Date(NowSeconds()));
}

void PopBoxUtil::paySuccess() {
    device::UIViewController* host = DataCenter::getInstance().viewcontroller();
    if (host == nullptr || host->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the payment-success box does not show");
        return;
    }
    auto box = std::make_shared<PaySuccessViewController>();
    if (!box->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), VeskoUtil::NibName(PaySuccessViewController::kNib))) {
        engine::Debug::LogError("pop-up SDK: the payment-success box's layout does not load");
        return;
    }
    const device::CGRect b = host->view->bounds();
    box->view->frame = {0, 0, std::max(b.width, b.height), std::min(b.width, b.height)};
    host->addChildViewController(box);
    host->view->addSubview(box->view);
}

void PopBoxUtil::showToast(const std::string& text) {
    MyToast::showWithText(text);
}

std::string VeskoUtil::NibName(const std::string& name) {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad ? name + "_Ipad" : name;
}

std::shared_ptr<device::UIImage> VeskoUtil::imagesNamedFromCustomBundle(const std::string& file) {
    if (file.empty() || file.find("..") != std::string::npos) return nullptr;
    return device::UIImage::imageWithContentsOfFile(device::Nib::BundleFolder(kBundle) / file);
}

void VeskoUtil::startLoading(device::UIView* view) {
    if (view == nullptr) return;
    const device::CGSize size = device::UIApplication::interfaceSize();
    auto overlay = std::make_shared<device::UIView>(device::CGRect{0, 0, size.width, size.height});
    overlay->tag = PopBoxUtil::kLoadingTag;
    overlay->userInteractionEnabled = true;
    if (auto pattern = imagesNamedFromCustomBundle("load_back.png"))
        overlay->backgroundColor = device::UIColor::colorWithPatternImage(pattern);
    else
        overlay->backgroundColor = "#00000066";  // a bundle without the picture still dims the screen
    overlay->addSubview(Spinner({size.width / 2 - 20, size.height / 2 - 20, 40, 40}));
    view->addSubview(overlay);
}

void VeskoUtil::stopLoading(device::UIView* view) {
    if (view != nullptr) RemoveTagged(view);
}

namespace {

// The check's request; null (logged) without a captcha host.
std::shared_ptr<device::FormRequest> CaptchaCheck(bool keepImage) {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    const std::string url = VeskoUtil::CaptchaUrl("/Captcha.jpg?accountid=" + CMVeskoUtil::getUniqueStrByUUID() +
                                                  "&asid=" + k.payAccessId + "&asty=" + k.payAccessType);
    if (url.empty()) {
        engine::Debug::LogWarning("pop-up SDK: no captcha host is set; no captcha is asked for");
        return nullptr;
    }
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    if (!request->startSynchronous()) {
        engine::Debug::LogWarning("pop-up SDK: the captcha check got no reply (" + request->error() +
                                  "); no captcha is asked for");
        return nullptr;
    }
    if (keepImage) KVCPToolConstants::getInstance().setCodeImage(request->responseData());
    return request;
}

bool NeedsCode(const device::FormRequest& request) {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    const std::string value = request.responseHeader("show_" + k.payAccessId + "_" + k.payAccessType);
    size_t start = 0;
    while (start < value.size() && (value[start] == ' ' || value[start] == '\t')) ++start;
    char* end = nullptr;
    const long n = std::strtol(value.c_str() + start, &end, 10);
    if (end == value.c_str() + start) return true;  // missing, or no number
    return n != 1;
}

}  // namespace

std::string VeskoUtil::CaptchaUrl(const std::string& pathAndQuery) {
    return PopupUrl(SdkSettings::Get("popupCaptchaHost"), pathAndQuery);
}

bool VeskoUtil::isShowCode() {
    auto request = CaptchaCheck(true);
    return request && NeedsCode(*request);
}

bool VeskoUtil::isVeskoOneCardPayShowCode() {
    auto request = CaptchaCheck(false);
    return request && NeedsCode(*request);
}

void PopBoxUtil::addFloatMenu() {
    DataCenter& dc = DataCenter::getInstance();
    device::UIView* host = dc.hostView();
    if (host == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the floating button does not show");
        return;
    }
    if (!dc.foatview) {
        auto objects = device::Nib::Load(VeskoUtil::getBundleFromCustomBundle(), FloatMenoView::kNib, nullptr, "");
        if (!objects || objects->empty()) return;  // logged by the loader
        if (!std::dynamic_pointer_cast<FloatMenoView>(objects->front())) {
            engine::Debug::LogError("pop-up SDK: the layout FloatMenoView holds no floating button first");
            return;
        }
        dc.foatview = objects->front();
    }
    host->addSubview(dc.foatview);
    static_cast<FloatMenoView&>(*dc.foatview).reset();
}

void PopBoxUtil::hideFloatMenu() {
    DataCenter& dc = DataCenter::getInstance();
    if (auto* button = dynamic_cast<FloatMenoView*>(dc.foatview.get()))
        button->removeFromSuperviewStoppingTimer();
    else if (dc.foatview)
        dc.foatview->removeFromSuperview();
}

}  // namespace sdk
