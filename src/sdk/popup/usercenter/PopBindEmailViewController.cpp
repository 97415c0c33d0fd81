#include "sdk/popup/usercenter/PopBindEmailViewController.h"

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/usercenter/BindForm.h"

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
    bindform::AddHideKeyboardTap(*this, &Screen::email, &Screen::code);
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
    bindform::Send(*this, request, &Screen::requestFinished, &Screen::requestFailed);
}

void PopBindEmailViewController::requestFinished(device::FormRequest& request) {
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    const std::optional<PassportReply> read = bindform::ReadReply(
        *this, request, repeated_, "pop-up SDK: the session was dropped again after a re-login; the e-mail binding stops",
        [self] {
            if (self->request_flag == 1)
                self->GetCode(true);
            else
                self->Bind(true);
        });
    if (!read) return;
    const PassportReply& reply = *read;
    DataCenter::getInstance().sessionId = reply.sessionId;  // none when the reply has none
    if (reply.msgcode != 1) {
        PopBoxUtil::showToast(reply.Text("message"));
        return;
    }
    if (request_flag == 1) {
        PopBoxUtil::showToast("获取验证码成功");
        email->enabled = false;
        bindform::StartCountDown(*this, timer, 60, &Screen::counttimer);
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
    bindform::Failed(*this, "pop-up SDK: the e-mail binding request got no reply");
}

void PopBindEmailViewController::counttimer() {
    bindform::CountDownTick(*this, timer);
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
