#include "sdk/popup/usercenter/PopBindMobileViewController.h"

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/usercenter/BindForm.h"

namespace sdk {

namespace {

using Screen = PopBindMobileViewController;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("bindview", &Screen::bindview, true)
         .outlet("getcodebtn", &Screen::getcodebtn, true)
         .outlet("inputbg", &Screen::inputbg, true)
         .outlet("mobile", &Screen::mobile, true)
         .outlet("code", &Screen::code, true)
         .outlet("mainview", &Screen::mainview, true)
         .outlet("codebg", &Screen::codebg, true)
         .outlet("confimbtn", &Screen::confimbtn, true)
         .action("doGetCode", &Screen::doGetCode)
         .action("doBind", &Screen::doBind)
         .action("goBack", &Screen::goBack)
         .action("dismiss", &Screen::dismiss)
         .action("dismisskeyboard", &Screen::dismisskeyboard),
     true);

constexpr const char* kBadNumber = "手机号码错误，请重新输入";

device::NotificationCenter& Centre() {
    return device::NotificationCenter::defaultCenter();
}

}  // namespace

PopBindMobileViewController::~PopBindMobileViewController() {
    if (auto timer = time.lock()) timer->invalidate();
    Centre().removeObserver(this);
}

std::shared_ptr<PopBindMobileViewController> PopBindMobileViewController::Create() {
    return PopupScreens::Load<Screen>(kNib, "pop-up SDK: the phone binding screen's layout does not load; it does not open");
}

bool PopBindMobileViewController::OpenInGame() {
    device::UIViewController* host = DataCenter::getInstance().viewcontroller();
    if (host == nullptr || host->view == nullptr) {
        engine::Debug::LogError("pop-up SDK: no host view controller; the phone binding screen does not open");
        return false;
    }
    auto screen = Create();
    if (!screen) return false;
    screen->view->frame = host->view->bounds();
    screen->setIsGame(true);
    host->view->addSubview(screen->view);
    host->addChildViewController(screen);
    // A child's view entering the host's window appears (the device layer tells only
    // presented and pushed controllers).
    screen->viewWillAppear(false);
    engine::Debug::Log("pop-up SDK: the phone binding screen opens");
    return true;
}

void PopBindMobileViewController::viewWillAppear(bool) {
    // Set up once: a second appearance would stack a second tap and second keyboard observers.
    if (set_) return;
    set_ = true;
    PopupScreens::SetUpPanel(bindview.get());
    scrollheight = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad ? 430 : 215;
    mainview->userInteractionEnabled = true;
    bindform::AddHideKeyboardTap(*this, &Screen::mobile, &Screen::code);
    for (device::UIView* frame : {inputbg.get(), codebg.get()}) {
        frame->layer.borderColor = "lightGray";
        frame->layer.borderWidth = 1;
        frame->clipsToBounds = true;
    }
    mobile->delegate = this;
    code->delegate = this;
    Centre().addObserver(this, device::kKeyboardWillShow, [this](const device::Notification& n) { keyboardwillshow(n); });
    Centre().addObserver(this, device::kKeyboardWillHide, [this](const device::Notification&) { keyboardwillhide(); });
    showconfirm(false);
    LayOut();
}

void PopBindMobileViewController::LayOut() {
    mainview->contentSize = {mainview->frame.width, scrollheight};
    mainview->bounces = false;
}

void PopBindMobileViewController::showconfirm(bool shown) {
    codebg->hidden = !shown;
    confimbtn->hidden = !shown;
}

bool PopBindMobileViewController::textFieldShouldReturn(device::UITextField&) {
    hidekeyboard();
    return true;
}

void PopBindMobileViewController::dismisskeyboard(device::UIView&) {
    hidekeyboard();
}

void PopBindMobileViewController::hidekeyboard() {
    mobile->resignFirstResponder();
    code->resignFirstResponder();
}

bool PopBindMobileViewController::checkInput() {
    if (!PopBoxUtil::validateMobile(mobile->text)) {
        PopBoxUtil::showToast(kBadNumber);
        return false;
    }
    if (code->text.empty()) {
        PopBoxUtil::showToast("请输入验证码");
        return false;
    }
    return true;
}

void PopBindMobileViewController::doGetCode(device::UIView&) {
    GetCode(false);
}

void PopBindMobileViewController::doBind(device::UIView&) {
    Bind(false);
}

void PopBindMobileViewController::GetCode(bool repeat) {
    hidekeyboard();
    if (!PopBoxUtil::validateMobile(mobile->text)) {
        PopBoxUtil::showToast(kBadNumber);
        return;
    }
    request_flag = 1;
    Send(repeat);
}

void PopBindMobileViewController::Bind(bool repeat) {
    hidekeyboard();
    if (!checkInput()) return;
    request_flag = 2;
    mainview->userInteractionEnabled = false;
    Send(repeat);
}

void PopBindMobileViewController::Send(bool repeat) {
    repeated_ = repeat;
    PassportFields own{{"type", request_flag == 1 ? "1" : "2"}, {"mobile", mobile->text}};
    if (request_flag == 2) own.emplace_back("validateCode", code->text);
    const PassportProfile profile = PassportProfile::FromDataCenter();
    auto request = MakePassportRequest(profile.host, "/passport/login/mobileAuth.do",
                                       EnvelopeA(profile, own, SignDigits::Lower));
    bindform::Send(*this, request, &Screen::requestFinished, &Screen::requestFailed);
}

void PopBindMobileViewController::requestFinished(device::FormRequest& request) {
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    const std::optional<PassportReply> read = bindform::ReadReply(
        *this, request, repeated_, "pop-up SDK: the session was dropped again after a re-login; the binding stops",
        [self] {
            if (self->request_flag == 1)
                self->GetCode(true);
            else
                self->Bind(true);
        });
    if (!read) return;
    const PassportReply& reply = *read;
    DataCenter::getInstance().sessionId = reply.sessionId;
    if (reply.msgcode != 1) {
        PopBoxUtil::showToast(request_flag == 1 ? "该手机号操作过于频繁，请稍候再试" : "验证码错误，请重新输入");
        return;
    }
    if (request_flag == 1) {
        PopBoxUtil::showToast("验证码已下发");
        mobile->enabled = false;
        showconfirm(true);
        bindform::StartCountDown(*this, time, 120, &Screen::counttime);
        return;
    }
    isBind = true;
    Centre().post("BindSuccess", "");
    Centre().post("BindMobileSuccess", "");
    Back();
}

void PopBindMobileViewController::requestFailed(device::FormRequest&) {
    bindform::Failed(*this, "pop-up SDK: the phone binding request got no reply");
}

void PopBindMobileViewController::counttime() {
    bindform::CountDownTick(*this, time);
}

void PopBindMobileViewController::keyboardwillshow(const device::Notification& n) {
    const double keyboard = n.keyboardEndFrame.height;
    device::UIView* host = DataCenter::getInstance().hostView();
    const double hostHeight = host != nullptr ? host->frame.height : view->frame.height;
    if (keyboard + mainview->frame.height > hostHeight)
        mainview->frame.height = hostHeight - mainview->frame.y - keyboard;
}

void PopBindMobileViewController::keyboardwillhide() {
    mainview->frame.height = scrollheight;
}

void PopBindMobileViewController::goBack(device::UIView&) {
    Back();
}

void PopBindMobileViewController::Back() {
    if (isGame_) {
        if (!isBind) Centre().post("BindMobileFail", "");
        Close();
        return;
    }
    PopupScreens::Pop(*this);
}

void PopBindMobileViewController::dismiss(device::UIView&) {
    if (isGame_) {
        Back();
        return;
    }
    PopupScreens::CloseStack(*this);
}

void PopBindMobileViewController::Close() {
    // Kept alive until the end of this call: the parent held the last reference.
    auto keep = shared_from_this();
    Centre().removeObserver(this, device::kKeyboardWillShow);
    Centre().removeObserver(this, device::kKeyboardWillHide);
    view->removeFromSuperview();
    removeFromParentViewController();
    engine::Debug::Log("pop-up SDK: the phone binding screen closes");
}

}  // namespace sdk
