#include "sdk/popup/usercenter/PopBindEmailViewController.h"

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ScrollViews.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/core/SdkService.h"
#include "sdk/popup/usercenter/PassportRequest.h"

namespace sdk {

namespace {

using Screen = PopBindEmailViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("emailview", &Screen::emailview, true)
         .outlet("getcodebtn", &Screen::getcodebtn, true)
         .outlet("code", &Screen::code, true)
         .outlet("mainview", &Screen::mainview, true)
         .outlet("codebg", &Screen::codebg, true)
         .outlet("bindbtn", &Screen::bindbtn, true)
         .outlet("email", &Screen::email, true)
         .outlet("inputbg", &Screen::inputbg, true)
         .action("getCode", &Screen::getCode)
         .action("doBind", &Screen::doBind)
         .action("goBack", &Screen::goBack)
         .action("dismiss", &Screen::dismiss)
         .action("dismisskeyboard", &Screen::dismisskeyboard),
     true);

constexpr const char* kNetworkError = "网络异常，请稍后再试";

device::NotificationCenter& Centre() {
    return device::NotificationCenter::defaultCenter();
}

}  // namespace

PopBindEmailViewController::~PopBindEmailViewController() {
    if (auto t = timer.lock()) t->invalidate();
    Centre().removeObserver(this);
}

std::shared_ptr<Screen> PopBindEmailViewController::Create() {
    return PopupScreens::Load<Screen>(kNib);
}

void PopBindEmailViewController::viewDidLoad() {
    showcode(false);
    PopupScreens::SetUpPanel(emailview.get());
    scrollheight = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad ? 430 : 215;
    mainview->userInteractionEnabled = true;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    mainview->addGestureRecognizer(std::make_shared<device::UITapGestureRecognizer>([weak](device::UIGestureRecognizer& g) {
        auto self = std::static_pointer_cast<Screen>(weak.lock());
        if (!self) return;
        // A tap on a field focuses it; any other tap on the form hides the keyboard.
        const device::CGPoint at = self->mainview->convertPointToWindow(g.locationInView());
        for (device::UIView* field : {static_cast<device::UIView*>(self->email.get()), static_cast<device::UIView*>(self->code.get())})
            if (!field->hidden && field->frameInWindow().Contains(at)) return;
        self->hidekeyboard();
    }));
    email->delegate = this;
    code->delegate = this;
    Centre().addObserver(this, device::kKeyboardWillShow, [this](const device::Notification& n) { keyboardwillshow(n); });
    Centre().addObserver(this, device::kKeyboardWillHide, [this](const device::Notification&) { keyboardwillhide(); });
    for (device::UIView* frame : {inputbg.get(), codebg.get()}) {
        frame->layer.cornerRadius = 2;
        frame->layer.borderColor = "lightGray";
        frame->layer.borderWidth = 1;
        frame->clipsToBounds = true;
    }
    mainview->contentSize = {mainview->frame.width, scrollheight};
    mainview->bounces = false;
}

void PopBindEmailViewController::showcode(bool shown) {
    codebg->hidden = !shown;
    bindbtn->hidden = !shown;
}

bool PopBindEmailViewController::textFieldShouldReturn(device::UITextField&) {
    hidekeyboard();
    return true;
}

void PopBindEmailViewController::dismisskeyboard(device::UIView&) {
    hidekeyboard();
}

void PopBindEmailViewController::hidekeyboard() {
    email->resignFirstResponder();
    code->resignFirstResponder();
}

bool PopBindEmailViewController::checkInput() {
    if (!PopBoxUtil::validateEmailAddress(email->text)) {
        PopBoxUtil::showToast("邮箱格式错误，请重新输入");
        return false;
    }
    if (code->text.empty()) {
        PopBoxUtil::showToast("请输入验证码");
        return false;
    }
    return true;
}

void PopBindEmailViewController::getCode(device::UIView&) {
    GetCode(false);
}

void PopBindEmailViewController::doBind(device::UIView&) {
    Bind(false);
}

void PopBindEmailViewController::GetCode(bool repeat) {
    hidekeyboard();
    if (!PopBoxUtil::validateEmailAddress(email->text)) {
        PopBoxUtil::showToast("请输入正确的邮箱地址");
        return;
    }
    request_flag = 1;
    Send(repeat);
}

void PopBindEmailViewController::Bind(bool repeat) {
    hidekeyboard();
    if (!checkInput()) return;
    mainview->userInteractionEnabled = false;
    request_flag = 2;
    Send(repeat);
}

void PopBindEmailViewController::Send(bool repeat) {
    repeated_ = repeat;
    const DataCenter& dc = DataCenter::getInstance();
    PassportFields own{{"type", request_flag == 1 ? "1" : "2"}, {"email", email->text}};
    if (request_flag == 1) {
        own.emplace_back("loginName", dc.logininfo ? dc.logininfo->username : std::string());
        own.emplace_back("validateCode", "");
    } else {
        own.emplace_back("validateCode", code->text);
    }
    const PassportProfile profile = PassportProfile::FromDataCenter();
    auto request = MakePassportRequest(profile.host, "/passport/login/emailAuth.do",
                                       EnvelopeA(profile, own, SignDigits::Lower));
    if (!request) {
        mainview->userInteractionEnabled = true;
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    PopBoxUtil::startLoading(view.get());
    // The request keeps the screen alive until one of its handlers ran.
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    request->setCompletionBlock([self](device::FormRequest& r) { self->requestFinished(r); });
    request->setFailedBlock([self](device::FormRequest& r) { self->requestFailed(r); });
    request->startAsynchronous();
}

void PopBindEmailViewController::requestFinished(device::FormRequest& request) {
    mainview->userInteractionEnabled = true;
    PopBoxUtil::stopLoading(view.get());
    const PassportReply reply = ReadPassportReply(request);
    if (reply.status != 200) {
        PopBoxUtil::showToast(kNetworkError);
        return;
    }
    if (reply.sessionDropped()) {
        if (repeated_) {
            engine::Debug::LogWarning("pop-up SDK: the session was dropped again after a re-login; the e-mail binding stops");
            return;
        }
        auto self = std::static_pointer_cast<Screen>(shared_from_this());
        SdkService::loginService([self](bool ok) {
            if (!ok) return;
            if (self->request_flag == 1)
                self->GetCode(true);
            else
                self->Bind(true);
        });
        return;
    }
    // A reply without a session (a refusal) keeps the one the screen has.
    if (reply.hasSession) DataCenter::getInstance().sessionId = reply.sessionId;
    if (reply.msgcode != 1) {
        // A refusal without a message (or a body that does not read) shows the network text.
        const std::string message = reply.Text("message");
        PopBoxUtil::showToast(message.empty() ? kNetworkError : message);
        return;
    }
    if (request_flag == 1) {
        PopBoxUtil::showToast("获取验证码成功");
        email->enabled = false;
        if (auto t = timer.lock()) t->invalidate();
        // The timer keeps the screen alive until the count-down has ended.
        timer = device::NSTimer::scheduledTimer(
            1.0, true, [this](device::NSTimer&) { counttimer(); }, shared_from_this());
        second = 60;
        getcodebtn->enabled = false;
        showcode(true);
        return;
    }
    auto keep = shared_from_this();  // popping drops the navigation controller's reference
    Centre().post("BindSuccess", "");
    Centre().post("BindEmailSuccess", "");
    PopBoxUtil::showToast("邮箱绑定成功");
    PopupScreens::Pop(*this);
}

void PopBindEmailViewController::requestFailed(device::FormRequest&) {
    mainview->userInteractionEnabled = true;
    engine::Debug::LogWarning("pop-up SDK: the e-mail binding request got no reply");
    PopBoxUtil::showToast(kNetworkError);
    PopBoxUtil::stopLoading(view.get());
}

void PopBindEmailViewController::counttimer() {
    if (second != 0) {
        --second;
        getcodebtn->setTitle(std::to_string(second) + "秒", device::kStateDisabled);
        return;
    }
    auto keep = shared_from_this();  // the timer held the last reference
    if (auto t = timer.lock()) t->invalidate();
    getcodebtn->enabled = true;
}

void PopBindEmailViewController::keyboardwillshow(const device::Notification& n) {
    const double keyboard = n.keyboardEndFrame.height;
    device::UIView* host = DataCenter::getInstance().hostView();
    const double hostHeight = host != nullptr ? host->frame.height : view->frame.height;
    device::UINavigationController* nav = navigationController();
    const double navY = nav != nullptr && nav->view ? nav->view->frame.y : 0;
    if (keyboard + mainview->frame.height + navY > hostHeight)
        mainview->frame.height = hostHeight - mainview->frame.y - keyboard - navY;
}

void PopBindEmailViewController::keyboardwillhide() {
    mainview->frame.height = scrollheight;
}

void PopBindEmailViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopBindEmailViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

}  // namespace sdk
