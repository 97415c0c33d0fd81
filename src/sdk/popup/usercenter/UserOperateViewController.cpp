#include "sdk/popup/usercenter/UserOperateViewController.h"

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/Nib.h"
#include "platform/device/WebView.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIInput.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

using Screen = UserOperateViewController;
using device::CGRect;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("headView", &Screen::headView, true)
         .outlet("titleName", &Screen::titleName, true),
     device::NibClass<UserInfoEditCell>("UserInfoEditCell", "UITableViewCell")
         .outlet("left_img", &UserInfoEditCell::left_img, false)
         .outlet("titleName", &UserInfoEditCell::titleName, false),
     true);

constexpr double kPasswordToast = 150;
constexpr const char* kFastLoginFile = "fastIn.plist";

std::shared_ptr<device::UIImage> Image(const std::string& name) {
    return VeskoUtil::imagesNamedFromCustomBundle(name);
}

device::UIColor Pattern() {
    return device::UIColor::colorWithPatternImage(Image("mainBkColor.jpg"));
}

// Sizes the view, places its origin the way the SDK's screens do and adds it to the parent.
template <class V>
std::shared_ptr<V> Place(device::UIView& parent, std::shared_ptr<V> v, int x, int y, double w, double h) {
    v->frame.width = w;
    v->frame.height = h;
    AutoLayoutUtil::autoLayoutLeftView(v.get(), x, &parent);
    AutoLayoutUtil::autoLayoutTopView(v.get(), y, &parent);
    parent.addSubview(v);
    return v;
}

struct Box {
    int x, y;
    double w, h;
};

struct RowLook {
    Box row, icon, field;
};

bool IsPassword(int tag) {
    return tag == Screen::kNewPwdField || tag == Screen::kConfirmPwdField || tag == Screen::kOldPwdField;
}

bool Slides(int tag) {
    return tag == Screen::kMobileField || tag == Screen::kSmsCodeField || IsPassword(tag);
}

std::string UpperMd5(const std::string& text) {
    return Md5Digits(text, SignDigits::Upper);
}

struct Access {
    std::string host, id, pwd, type, seed;
};

// The e-mail family: production whatever the debug switch says.
Access Production() {
    return {SdkSettings::Get("popupProduction.passportHost"), "302", SdkSettings::Get("popupProduction.accessPassword"),
            "6", SdkSettings::Get("popupProduction.seed")};
}

// The phone family: the profile the debug switch names, written into the shared state and
// read back from it.
Access PhoneFamily() {
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    const std::string p = k.veskoDebug ? "popupSandbox." : "popupProduction.";
    k.payAccessId = k.veskoDebug ? "33" : "302";
    k.payAccessType = "6";
    k.access_seed = SdkSettings::Get(p + "seed");
    k.access_pwd = SdkSettings::Get(p + "accessPassword");
    k.webUrl = SdkSettings::Get(p + "passportHost");
    return {k.webUrl, k.payAccessId, k.access_pwd, k.payAccessType, k.access_seed};
}

PassportFields Head(const Access& a) {
    return {{"accessId", a.id}, {"accessPasswd", a.pwd}, {"accessType", a.type}};
}

}  // namespace

std::string UserOperateViewController::NibNameForDevice() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad ? std::string(kNib) + "_iPad" : kNib;
}

std::shared_ptr<UserOperateViewController> UserOperateViewController::initWithNibName(const std::string& nibName,
                                                                                      const std::string& bundle) {
    auto screen = std::make_shared<UserOperateViewController>();
    if (!screen->LoadViewFromNib(bundle, nibName)) {
        engine::Debug::LogError("pop-up SDK: the account operation layout \"" + nibName + "\" does not load");
        return nullptr;
    }
    return screen;
}

bool UserOperateViewController::Pad() const {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

void UserOperateViewController::viewDidLoad() {
    const device::CGSize size = device::UIApplication::interfaceSize();
    view->frame = {0, 0, size.width, size.height};
    view->backgroundColor = Pattern();
    headView->frame = {0, 0, size.width, Pad() ? 70.0 : 45.0};
    auto back = std::make_shared<device::UIButton>(Pad() ? CGRect{8, 21, 44, 60} : CGRect{8, 25, 20, 30});
    back->identifier = "back";
    back->setBackgroundImage(Image("backbtn.png"));
    back->addTarget(this, [this](device::UIControl&) { goBack(); }, device::kTouchUpInside);
    headView->addSubview(back);
    // The title spans the bar between the back button and the same margin on the right.
    titleName->frame.x = 60;
    titleName->frame.width = size.width - 120;
    titleName->text = myTitle;
    viewLoadwdthOperateFlag(operate_flag);
}

void UserOperateViewController::viewLoadwdthOperateFlag(unsigned flag) {
    switch (flag) {
        case kEmail: loadViewOfEmail(); break;
        case kMobile: loadViewOfMobile(); break;
        case kPassword: loadViewOfModefiyPwd(); break;
        case kContact: loadViewOfContactUs(); break;
        default: break;
    }
}

std::shared_ptr<device::UIView> UserOperateViewController::Container() {
    const device::CGSize size = device::UIApplication::interfaceSize();
    auto box = std::make_shared<device::UIView>(CGRect{0, 0, size.width, size.height});
    box->backgroundColor = Pattern();
    AutoLayoutUtil::autoLayoutLeftView(box.get(), 0, view.get());
    AutoLayoutUtil::autoLayoutTopView(box.get(), Pad() ? 90 : 65, view.get());
    // A touch on the screen outside the controls ends the editing.
    auto catcher = std::make_shared<device::UIControl>(box->bounds());
    catcher->identifier = "touchCatcher";
    catcher->addTarget(this, [this](device::UIControl&) { touchesBegan(); }, device::kTouchUpInside);
    box->addSubview(catcher);
    view->addSubview(box);
    return box;
}

namespace {

std::shared_ptr<device::UITextField> Row(device::UIView& box, device::UITextFieldDelegate* delegate, const RowLook& look,
                                         const std::string& icon, int tag, const std::string& placeholder) {
    auto row = Place(box, std::make_shared<device::UIView>(), look.row.x, look.row.y, look.row.w, look.row.h);
    row->backgroundColor = "white";
    Place(*row, std::make_shared<device::UIImageView>(Image(icon)), look.icon.x, look.icon.y, look.icon.w, look.icon.h);
    auto field = Place(*row, std::make_shared<device::UITextField>(), look.field.x, look.field.y, look.field.w, look.field.h);
    field->tag = tag;
    field->placeholder = placeholder;
    field->clearButtonMode = device::UITextField::ViewMode::Always;
    field->returnKeyType = device::UITextField::ReturnKey::Done;
    field->secureTextEntry = IsPassword(tag);
    field->delegate = delegate;
    return field;
}

std::shared_ptr<device::UIButton> Button(device::UIView& box, const Box& at, const std::string& title, bool filled,
                                         double fontSize) {
    auto button = Place(box, std::make_shared<device::UIButton>(), at.x, at.y, at.w, at.h);
    button->setTitle(title);
    button->setTitleColor(filled ? "white" : "red");
    if (filled) button->setBackgroundImage(Image("btnColor.jpg"));
    button->titleFont = device::UIFont::systemFontOfSize(fontSize);
    return button;
}

}  // namespace

void UserOperateViewController::loadViewOfEmail() {
    titleName->text = "绑定邮箱";
    auto box = Container();
    const bool pad = Pad();
    RowLook look = pad ? RowLook{{34, 30, 700, 60}, {20, 15, 30, 25}, {60, 13, 600, 32}}
                       : RowLook{{25, 30, 270, 50}, {15, 13, 20, 22}, {40, 11, 200, 32}};
    Row(*box, this, look, "email.png", kEmailField, "请输入邮箱地址");
    auto code = Button(*box, pad ? Box{550, 110, 200, 80} : Box{180, 80, 100, 40}, "发送验证码", false, pad ? 20 : 13);
    code->addTarget(this, [this](device::UIControl&) { getEmailYzCode(); }, device::kTouchUpInside);
    look.row.y = pad ? 200 : 120;
    Row(*box, this, look, "password.png", kEmailCodeField, "请输入邮箱验证码");
    auto bind = Button(*box, pad ? Box{34, 300, 700, 60} : Box{25, 200, 270, 50}, "绑定", true, 18);
    bind->addTarget(this, [this](device::UIControl&) { clickStartBind(); }, device::kTouchUpInside);
}

void UserOperateViewController::loadViewOfMobile() {
    titleName->text = "绑定手机";
    auto box = Container();
    const bool pad = Pad();
    RowLook look = pad ? RowLook{{34, 30, 700, 60}, {20, 15, 33, 25}, {60, 15, 600, 32}}
                       : RowLook{{25, 30, 270, 45}, {15, 13, 20, 22}, {40, 11, 200, 32}};
    Row(*box, this, look, "mobile.png", kMobileField, "请输入手机号码");
    auto code = Button(*box, pad ? Box{550, 110, 200, 80} : Box{180, 80, 100, 40}, "获取验证码", false, pad ? 20 : 13);
    code->addTarget(this, [this](device::UIControl&) { getYzCode(); }, device::kTouchUpInside);
    look.row.y = pad ? 200 : 120;
    Row(*box, this, look, "password.png", kSmsCodeField, "请输入验证码");
    auto bind = Button(*box, pad ? Box{34, 380, 700, 50} : Box{25, 200, 270, 50}, "确认绑定", true, pad ? 30 : 18);
    bind->tag = kBindButton;
    bind->addTarget(this, [this](device::UIControl& sender) { bindFunc(sender); }, device::kTouchUpInside);
}

void UserOperateViewController::loadViewOfModefiyPwd() {
    titleName->text = "修改密码";
    auto box = Container();
    const bool pad = Pad();
    const auto* user = KVCPToolConstants::getInstance().userInfo ? &*KVCPToolConstants::getInstance().userInfo : nullptr;
    const bool withOld = user != nullptr && user->m_flag == "1";
    const int x = pad ? 34 : 25;
    const double w = pad ? 700 : 270, h = pad ? 60 : 45;
    const Box field = pad ? Box{60, 15, 600, 32} : Box{40, 11, 200, 32};
    const Box icon = pad ? Box{20, 15, 33, 25} : Box{15, 13, 20, 21};
    const Box accountIcon = pad ? icon : Box{15, 13, 20, 20};
    const int step = pad ? 90 : 70;
    int y = 30;
    auto account = Row(*box, this, {{x, y, w, h}, accountIcon, field}, "account.png", kAccountField,
                       user != nullptr ? user->passport : std::string());
    account->enabled = false;
    account->clearButtonMode = device::UITextField::ViewMode::Never;
    y = pad ? 120 : 100;
    if (withOld) {
        Row(*box, this, {{x, y, w, h}, icon, field}, "password.png", kOldPwdField, "输入旧密码");
        y += step;
    }
    Row(*box, this, {{x, y, w, h}, icon, field}, "password.png", kNewPwdField, "请输入新密码");
    y += step;
    Row(*box, this, {{x, y, w, h}, icon, field}, "password.png", kConfirmPwdField, "请确认新密码");
    y += step;
    auto submit = Button(*box, {x, y, w, pad ? 70.0 : 50.0}, "提交", true, pad ? 30 : 18);
    submit->tag = kSubmitButton;
    submit->addTarget(this, [this](device::UIControl& sender) { bindFunc(sender); }, device::kTouchUpInside);
}

void UserOperateViewController::loadViewOfContactUs() {
    auto box = Container();
    const bool pad = Pad();
    struct Line {
        int tag;
        const char* left;
        std::string right;
        const char* colour;
    };
    const Line lines[] = {
        {kHotlineRow, "客服热线(7X24小时)", SdkSettings::Get("popupServiceHotline"), "brown"},
        {kComplaintRow, "投诉热线(7X24小时)", SdkSettings::Get("popupComplaintLine"), "blue"},
    };
    int y = 30;
    for (const Line& line : lines) {
        auto row = Place(*box, std::make_shared<device::UIView>(), pad ? 34 : 25, y, pad ? 700 : 270, pad ? 60 : 45);
        row->tag = line.tag;
        row->backgroundColor = "white";
        row->userInteractionEnabled = true;
        Place(*row, std::make_shared<device::UIImageView>(Image("phone.png")), 15, 13, pad ? 33 : 20, pad ? 25 : 22);
        auto left = Place(*row, std::make_shared<device::UILabel>(), pad ? 60 : 40, pad ? 14 : 7, pad ? 240 : 120, 32);
        left->text = line.left;
        left->textColor = "gray";
        left->font = device::UIFont::systemFontOfSize(11);
        auto right = Place(*row, std::make_shared<device::UILabel>(), pad ? 300 : 150, pad ? 14 : 7, pad ? 240 : 120, 32);
        right->text = line.right;
        right->textColor = line.colour;
        right->font = device::UIFont::systemFontOfSize(11);
        device::UIView* tapped = row.get();
        row->addGestureRecognizer(std::make_shared<device::UITapGestureRecognizer>([this, tapped](device::UIGestureRecognizer& g) {
            if (g.view == nullptr) g.view = tapped;
            contactUs(g);
        }));
        y = pad ? 120 : 100;
    }
}

void UserOperateViewController::contactUs(device::UIGestureRecognizer& tap) {
    const int tag = tap.view != nullptr ? tap.view->tag : 0;
    if (tag != kHotlineRow && tag != kComplaintRow) return;
    device::UIWindow* window = device::UIApplication::keyWindow();
    if (window == nullptr) return;
    auto web = std::make_shared<device::UIWebView>(CGRect{0, 0, 0, 0});
    window->addSubview(web);
    web->loadRequest("tel:" + SdkSettings::Get("popupServiceHotline"));
}

device::UITextField* UserOperateViewController::Field(int tag, const char* action) {
    auto* field = view != nullptr ? dynamic_cast<device::UITextField*>(view->viewWithTag(tag)) : nullptr;
    if (field == nullptr)
        engine::Debug::LogWarning(std::string("pop-up SDK: the account screen has no field ") + std::to_string(tag) +
                                  "; " + action + " does nothing");
    return field;
}

void UserOperateViewController::getYzCode() {
    httpFlag = kPhoneCode;
    device::UITextField* mobile = Field(kMobileField, "the code request");
    if (mobile == nullptr) return;
    if (mobile->text.empty()) {
        MyToast::showWithText("请输入手机号");
        return;
    }
    const Access a = PhoneFamily();
    PassportFields f = Head(a);
    f.insert(f.end(), {{"sessionId", CMVeskoUtil::encode(m_sessionId)},
                       {"uuid", CMVeskoUtil::encode(CMVeskoUtil::deviceID())},
                       {"aid", m_aid},
                       {"gameId", KVCPToolConstants::getInstance().payGameId},
                       {"type", "1"},
                       {"mobile", mobile->text},
                       {"returnType", "json"}});
    Send(a.host, "/passport/login/mobileAuth.do", f, a.seed);
}

void UserOperateViewController::bindFunc(device::UIView& sender) {
    if (sender.tag == kBindButton) {
        httpFlag = kPhoneBind;
        device::UITextField* mobile = Field(kMobileField, "the binding");
        device::UITextField* code = Field(kSmsCodeField, "the binding");
        if (mobile == nullptr || code == nullptr) return;
        if (mobile->text.empty()) {
            MyToast::showWithText("请输入手机号");
            return;
        }
        if (code->text.empty()) {
            MyToast::showWithText("请输入验证码");
            return;
        }
        const Access a = PhoneFamily();
        PassportFields f = Head(a);
        f.insert(f.end(), {{"sessionId", CMVeskoUtil::encode(m_sessionId)},
                           {"uuid", CMVeskoUtil::enCode(CMVeskoUtil::deviceID())},
                           {"aid", m_aid},
                           {"gameId", KVCPToolConstants::getInstance().payGameId},
                           {"type", "2"},
                           {"mobile", mobile->text},
                           {"validateCode", code->text},
                           {"returnType", "json"}});
        Send(a.host, "/passport/login/mobileAuth.do", f, a.seed);
        return;
    }
    if (sender.tag != kSubmitButton) return;
    httpFlag = kPwdChange;
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    if (!user) {
        engine::Debug::LogWarning("pop-up SDK: no logged-in user; the password change does nothing");
        return;
    }
    const bool withOld = user->m_flag == "1";
    device::UITextField* fresh = Field(kNewPwdField, "the password change");
    device::UITextField* confirm = Field(kConfirmPwdField, "the password change");
    device::UITextField* old = withOld ? Field(kOldPwdField, "the password change") : nullptr;
    if (fresh == nullptr || confirm == nullptr || (withOld && old == nullptr)) return;
    const std::string oldText = old != nullptr ? old->text : std::string();
    auto refuse = [](const char* message) { MyToast::showWithText_topOffset(message, kPasswordToast); };
    if (withOld && oldText.empty()) return refuse("请输入旧密码");
    if (fresh->text.empty()) return refuse("请输入新密码");
    if (confirm->text.empty()) return refuse("请确认新密码");
    if (!validatePwdIsQuarified(fresh->text) || !validatePwdIsQuarified(confirm->text)) return;
    if (withOld && !validatePwdIsQuarified(oldText)) return;
    if (withOld && oldText != user->passwd) return refuse("输入的旧密码不一致");
    if (oldText == fresh->text && fresh->text == confirm->text) return refuse("新密码不能跟旧密码一致");
    if (fresh->text != confirm->text) return refuse("输入的密码不一致");
    const Access a = Production();
    PassportFields f = Head(a);
    f.insert(f.end(), {{"sessionId", CMVeskoUtil::encode(user->token)},
                       {"uuid", user->UUID},
                       {"aid", user->aid},
                       {"gameId", user->appid},
                       {"oldpwd", CMVeskoUtil::encode(UpperMd5(user->passwd))},
                       {"newpwd", CMVeskoUtil::encode(UpperMd5(confirm->text))},
                       {"returnType", "json"}});
    Send(a.host, "/passport/login/updatePwd.do", f, a.seed);
}

void UserOperateViewController::getEmailYzCode() {
    httpFlag = kEmailCode;
    device::UITextField* email = Field(kEmailField, "the e-mail code request");
    if (email == nullptr) return;
    if (email->text.empty()) {
        MyToast::showWithText("邮箱地址为空");
        return;
    }
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    if (!user) {
        engine::Debug::LogWarning("pop-up SDK: no logged-in user; the e-mail code request does nothing");
        return;
    }
    const Access a = Production();
    PassportFields f = Head(a);
    f.insert(f.end(), {{"sessionId", CMVeskoUtil::encode(user->token)},
                       {"uuid", user->UUID},
                       {"aid", user->aid},
                       {"gameId", user->appid},
                       {"type", "1"},
                       {"email", email->text},
                       {"returnType", "json"}});
    Send(a.host, "/passport/login/emailAuth.do", f, a.seed);
}

void UserOperateViewController::clickStartBind() {
    httpFlag = kEmailBind;
    device::UITextField* email = Field(kEmailField, "the e-mail binding");
    device::UITextField* code = Field(kEmailCodeField, "the e-mail binding");
    if (email == nullptr || code == nullptr) return;
    if (email->text.empty()) {
        MyToast::showWithText("邮箱地址为空");
        return;
    }
    if (code->text.empty()) {
        MyToast::showWithText("邮箱验证码为空");
        return;
    }
    if (!validateEmail(email->text)) {
        MyToast::showWithText("邮箱格式不正确");
        return;
    }
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    if (!user) {
        engine::Debug::LogWarning("pop-up SDK: no logged-in user; the e-mail binding does nothing");
        return;
    }
    const Access a = Production();
    PassportFields f = Head(a);
    f.insert(f.end(), {{"sessionId", CMVeskoUtil::encode(user->token)},
                       {"uuid", user->UUID},
                       {"aid", user->aid},
                       {"gameId", user->appid},
                       {"type", "2"},
                       {"email", email->text},
                       {"validateCode", code->text},
                       {"returnType", "json"}});
    Send(a.host, "/passport/login/emailAuth.do", f, a.seed);
}

bool UserOperateViewController::validateEmail(const std::string& text) {
    return PopBoxUtil::validateEmailAddress(text);
}

bool UserOperateViewController::validatePwdIsQuarified(const std::string& text) {
    if (widgets::Utf16Length(text) < 6) {
        MyToast::showWithText_topOffset("密码不能少于6位数", kPasswordToast);
        return false;
    }
    if (text.find(' ') != std::string::npos) {
        MyToast::showWithText_topOffset("不能使用空格作为密码", kPasswordToast);
        return false;
    }
    return true;
}

bool UserOperateViewController::validateIsFastLogin() {
    auto& user = KVCPToolConstants::getInstance().userInfo;
    if (!user) return false;
    const auto record = KvComPlatform::getFastAccountDic(kFastLoginFile);
    const bool fast = record && record->count("account") != 0 && record->at("account") == user->passport;
    user->setM_flag(fast ? "0" : "1");
    return fast;
}

void UserOperateViewController::Send(const std::string& host, const std::string& path, const PassportFields& fields,
                                     const std::string& seed) {
    PassportFields all = fields;
    std::string text;
    for (const auto& [key, value] : all) text += value;
    all.emplace_back("sVerifyStr", UpperMd5(text + seed));
    auto self = std::static_pointer_cast<Screen>(shared_from_this());
    auto request = MakePassportRequest(host, path, all);
    if (!request) {
        Failed();
        return;
    }
    VeskoUtil::startLoading(view.get());
    // The request keeps the screen alive until one of its handlers ran.
    request->setCompletionBlock([self](device::FormRequest& r) { self->requestFinished(r); });
    request->setFailedBlock([self](device::FormRequest& r) { self->requestFailed(r); });
    request->startAsynchronous();
}

void UserOperateViewController::PostCallback(const std::string& result, const std::string* message) {
    nlohmann::ordered_json object{{"result", result}};
    if (message != nullptr) object["message"] = *message;
    device::Notification n;
    n.name = kCallback;
    n.object = object.dump();
    n.sender = this;
    device::NotificationCenter::defaultCenter().post(n);
}

void UserOperateViewController::requestFinished(device::FormRequest& request) {
    VeskoUtil::stopLoading(view.get());
    const std::string body = request.responseString();
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogWarning("pop-up SDK: an account reply is no JSON object (" + std::to_string(body.size()) +
                                  " bytes)");
        MyToast::showWithText("操作失败");
        return;
    }
    const PassportReply reply = ReadPassportReply(request.responseStatusCode(), body);
    auto it = doc.find("message");
    const bool hasMessage = it != doc.end() && it->is_string();
    const std::string message = hasMessage ? it->get<std::string>() : std::string();
    auto toast = [&] {
        if (hasMessage) MyToast::showWithText(message);
    };
    // A session id of another kind than text reads as absent.
    auto sid = doc.find("sessionId");
    const bool hasSession = sid != doc.end() && sid->is_string() && !sid->get_ref<const std::string&>().empty();
    auto& user = KVCPToolConstants::getInstance().userInfo;
    switch (httpFlag) {
        case kPhoneCode:
            if (hasSession) m_sessionId = reply.sessionId;
            toast();
            return;
        case kPhoneBind:
            if (reply.msgcode == 1 && hasSession) m_sessionId = reply.sessionId;
            PostCallback(reply.msgcode == 1 ? "1" : "0", hasMessage ? &message : nullptr);
            goBack();
            return;
        case kPwdChange:
            if (reply.msgcode == 1 || reply.msgcode == 13107) {
                PasswordChanged(hasSession ? reply.sessionId : std::string(), message);
            } else if (hasMessage) {
                MyToast::showWithText_topOffset(message, kPasswordToast);
            }
            return;
        case kEmailCode:
            if (reply.msgcode == 1 && hasSession && user) user->setToken(reply.sessionId);
            toast();
            return;
        case kEmailBind:
            toast();
            if (!hasSession) return;
            if (user) user->setToken(reply.sessionId);
            if (validateIsFastLogin()) loadViewOfModefiyPwd();
            return;
        default:
            toast();
            return;
    }
}

void UserOperateViewController::PasswordChanged(const std::string& sessionId, const std::string& message) {
    auto& user = KVCPToolConstants::getInstance().userInfo;
    device::UITextField* confirm = Field(kConfirmPwdField, "the password change's saving");
    if (!user || confirm == nullptr) return;
    const auto record = KvComPlatform::getFastAccountDic(kFastLoginFile);
    if (record && !record->empty() && record->count("account") != 0 && record->at("account") == user->passport)
        FileUtil::writeToFile(PlistDictionary{}, kFastLoginFile);
    const KVCPUserInfo was = *user;
    KvComPlatform::saveUserinfo(was.aid, "0", was.passport, confirm->text, was.appid, "1");
    if (!sessionId.empty()) user->setToken(sessionId);
    if (!message.empty()) MyToast::showWithText_topOffset(message, kPasswordToast);
    engine::Debug::Log("pop-up SDK: the account's password was changed");
    goBack();
}

void UserOperateViewController::requestFailed(device::FormRequest&) {
    Failed();
}

void UserOperateViewController::Failed() {
    VeskoUtil::stopLoading(view.get());
    engine::Debug::LogWarning("pop-up SDK: account request " + std::to_string(httpFlag) + " got no reply");
    const std::string message = "网络连接错误";
    PostCallback("-100", &message);
    goBack();
}

void UserOperateViewController::goBack() {
    auto keep = shared_from_this();
    if (presentingViewController() != nullptr) dismissViewControllerAnimated(true);
}

void UserOperateViewController::touchesBegan() {
    if (view == nullptr) return;
    for (int tag : {kMobileField, kSmsCodeField, kNewPwdField, kConfirmPwdField, kOldPwdField, kEmailField, kEmailCodeField})
        if (auto* field = dynamic_cast<device::UITextField*>(view->viewWithTag(tag))) field->resignFirstResponder();
}

bool UserOperateViewController::textFieldShouldReturn(device::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void UserOperateViewController::textFieldDidBeginEditing(device::UITextField& field) {
    if (!Slides(field.tag)) return;
    device::UIView* v = view.get();
    device::UIView::animate(0.25, [v] { v->frame = {0, -90, v->frame.width, v->frame.height}; });
}

void UserOperateViewController::textFieldDidEndEditing(device::UITextField& field) {
    if (!Slides(field.tag)) return;
    device::UIView* v = view.get();
    device::UIView::animate(0.25, [v] { v->frame = {0, 0, v->frame.width, v->frame.height}; });
}

bool UserOperateViewController::shouldChangeCharactersInRange(device::UITextField& field, size_t, size_t,
                                                              const std::string&) {
    if (field.tag != kMobileField) return true;
    for (char c : field.text) {
        if (c < '0' || c > '9') {
            MyToast::showWithText("手机号中存在非法字符");
            break;
        }
    }
    return true;
}

}  // namespace sdk
