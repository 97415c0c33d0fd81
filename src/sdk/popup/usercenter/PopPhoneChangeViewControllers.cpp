#include "sdk/popup/usercenter/PopPhoneChangeViewControllers.h"

#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/usercenter/PassportRequest.h"

namespace sdk {

namespace {

using Bound = PopMyBindPhoneViewController;
using First = PopChangeBindMobilePhoneViewController;
using Second = PopChangeMobilePhoneViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Bound>(Bound::kNib, "UIViewController")
         .outlet("mainview", &Bound::mainview, true)
         .outlet("mobile", &Bound::mobile, true)
         .action("goBack", &Bound::goBack)
         .action("dismiss", &Bound::dismiss)
         .action("setenable", &Bound::setenable)
         .action("doChange", &Bound::doChange),
     device::NibClass<First>(First::kNib, "UIViewController")
         .outlet("mainview", &First::mainview, true)
         .outlet("msg", &First::msg, true)
         .action("goBack", &First::goBack)
         .action("dismiss", &First::dismiss)
         .action("setenable", &First::setenable)
         .action("nextSetp", &First::nextSetp),
     device::NibClass<Second>(Second::kNib, "UIViewController")
         .outlet("mainview", &Second::mainview, true)
         .outlet("msg", &Second::msg, true)
         .action("goBack", &Second::goBack)
         .action("dismiss", &Second::dismiss)
         .action("setenable", &Second::setenable)
         .action("doCheck", &Second::doCheck),
     true);

constexpr const char* kNetworkError = "网络异常，请稍后再试";

}  // namespace

std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%s") == 0 && next < values.size()) {
            out += values[next++];
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

void ShowInstruction(device::UILabel& label, const std::string& text, const std::string& sms, const std::string& number) {
    const bool pad = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
    const device::UIFont font = device::UIFont::fontWithName("STHeitiSC-Medium", pad ? 30 : 15);
    label.textColor = "darkGray";
    label.font = font;
    label.text = text;
    label.attributedText = PopupScreens::Highlighted(text, {sms, number}, font, "darkGray");
}

// ---- the bound number ----

std::shared_ptr<Bound> PopMyBindPhoneViewController::Create() {
    return PopupScreens::Load<Bound>(kNib);
}

void PopMyBindPhoneViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
    mobile->text = PopupScreens::MaskedMobile(DataCenter::getInstance().mobile);
}

void PopMyBindPhoneViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopMyBindPhoneViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

void PopMyBindPhoneViewController::doChange(device::UIView&) {
    PopupScreens::Push(*this, First::Create());
}

// ---- the first instruction ----

std::shared_ptr<First> PopChangeBindMobilePhoneViewController::Create() {
    return PopupScreens::Load<First>(kNib);
}

void PopChangeBindMobilePhoneViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
    doGetCode();
}

void PopChangeBindMobilePhoneViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopChangeBindMobilePhoneViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

void PopChangeBindMobilePhoneViewController::nextSetp(device::UIView&) {
    doCheck();
}

void PopChangeBindMobilePhoneViewController::doGetCode() {
    request_flag = 1;
    Send("getyzsmscontent");
}

void PopChangeBindMobilePhoneViewController::doCheck() {
    request_flag = 2;
    Send("checkyzsmscontent");
}

void PopChangeBindMobilePhoneViewController::Send(const std::string& operation) {
    const DataCenter& dc = DataCenter::getInstance();
    const PassportProfile profile = PassportProfile::FromDataCenter();
    const std::string user = dc.logininfo ? dc.logininfo->username : std::string();
    const std::string url = EnvelopeBUrl(dc.accountSecurityHost, profile.accessId, profile.accessType, operation);
    if (url.empty()) {
        engine::Debug::LogError("pop-up SDK: no account-security host; the phone change cannot ask");
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    auto request = device::FormRequest::Make(url);
    for (const auto& [key, value] : EnvelopeB(profile, user)) request->setPostValue(key, value);
    PopBoxUtil::startLoading(view.get());
    // The request keeps the screen alive until one of its handlers ran.
    auto self = std::static_pointer_cast<First>(shared_from_this());
    request->setCompletionBlock([self](device::FormRequest& r) { self->requestFinished(r); });
    request->setFailedBlock([self](device::FormRequest& r) { self->requestFailed(r); });
    request->startAsynchronous();
}

void PopChangeBindMobilePhoneViewController::requestFinished(device::FormRequest& request) {
    PopBoxUtil::stopLoading(view.get());
    const PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200) {
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    if (reply.Integer("code") != 1) {
        engine::Debug::Log("pop-up SDK: the account-security service said no (request " + std::to_string(request_flag) + ")");
        return;
    }
    if (request_flag == 1) {
        const std::string sms = reply.Text("smsContext");
        const std::string number = reply.Text("yzmobile");
        const std::string masked = PopupScreens::MaskedMobile(DataCenter::getInstance().mobile);
        ShowInstruction(*msg, FillPlaceholders(kInstruction, {masked, sms, number}), sms, number);
        return;
    }
    auto next = Second::Create();
    if (!next) return;
    next->sms = reply.Text("smsContext");
    next->yzmobile = reply.Text("bdmobile");
    PopupScreens::Push(*this, next);
}

void PopChangeBindMobilePhoneViewController::requestFailed(device::FormRequest&) {
    engine::Debug::LogWarning("pop-up SDK: the account-security request got no reply");
    PopBoxUtil::showToast(kNetworkError);
    PopBoxUtil::stopLoading(view.get());
}

// ---- the second instruction ----

std::shared_ptr<Second> PopChangeMobilePhoneViewController::Create() {
    return PopupScreens::Load<Second>(kNib);
}

void PopChangeMobilePhoneViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
    ShowInstruction(*msg, FillPlaceholders(kInstruction, {sms, yzmobile}), sms, yzmobile);
}

void PopChangeMobilePhoneViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopChangeMobilePhoneViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

void PopChangeMobilePhoneViewController::doCheck(device::UIView&) {
    auto keep = shared_from_this();  // the navigation controller held the last reference
    device::NotificationCenter::defaultCenter().post("BindSuccess", "");
    if (auto* nav = navigationController()) nav->popToRootViewControllerAnimated(false);
}

}  // namespace sdk
