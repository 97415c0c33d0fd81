#include "sdk/store/MLoginViewController.h"

#include <algorithm>
#include <cctype>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/Keychain.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/AutoLayoutUtil.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StoreReply.h"
#include "sdk/store/StoreScreens.h"
#include "bridge/native/StoreSdk.h"

namespace sdk {

namespace {

using device::CGRect;

constexpr int kPassportFlag = 8;
constexpr int kStoreFlag = 7;
constexpr const char* kTimeOutText = "网络连接超时!";

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

void MoveY(device::UIView* v, double dy) {
    if (v) v->frame.y += dy;
}

void Notify(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, std::string());
}

std::shared_ptr<device::UIImage> BundleImage(const char* name) {
    return MVeskoUtil::imagesNamedFromCustomBundle(name);
}

[[maybe_unused]] const bool kLoginClasses = [] {
    using L = MLoginViewController;
    device::NibClass<MLoginRootView>("MLoginRootView", "UIView");
    device::NibClass<MpassPortTableViewCell>("MpassPortTableViewCell", "UIView")
        .outlet("passportLabel", &MpassPortTableViewCell::passportLabel, true)
        .outlet("LineImageView", &MpassPortTableViewCell::LineImageView);
    device::NibClass<L>("MLoginViewController", "UIViewController")
        .outlet("userNameTextf", &L::userNameTextf, true)
        .outlet("passwordTextF", &L::passwordTextF, true)
        .outlet("gobackButton", &L::gobackButton, true)
        .outlet("startButton", &L::startButton, true)
        .outlet("navBackgrounImage", &L::navBackgrounImage)
        .outlet("LogoImageView", &L::LogoImageView, true)
        .outlet("PassportlogoImage", &L::PassportlogoImage)
        .outlet("PasswordLogoImage", &L::PasswordLogoImage)
        .outlet("PassportBackgroundImage", &L::PassportBackgroundImage, true)
        .outlet("passwordBackgroundImage", &L::passwordBackgroundImage, true)
        .outlet("registerButton", &L::registerButton, true)
        .outlet("findPassWordButton", &L::findPassWordButton, true)
        .outlet("moveView", &L::moveView, true)
        .outlet("logoIconImageView", &L::logoIconImageView)
        .outlet("dropDownView", &L::dropDownView, true)
        .outlet("dropDownTableView", &L::dropDownTableView, true)
        .outlet("dropDownButton", &L::dropDownButton, true)
        .outlet("dropdownBackgroundImage", &L::dropdownBackgroundImage)
        .action("loginBtu", &L::loginBtu)
        .action("registerBtu", &L::registerBtu)
        .action("findPwdButtonAction", &L::findPwdButtonAction)
        .action("gobackBtu", &L::gobackBtu)
        .action("dropDownButtonAction", &L::dropDownButtonAction);
    return true;
}();

}  // namespace

std::shared_ptr<MLoginViewController> MLoginViewController::initWithNibName(const std::string& nib) {
    auto screen = std::make_shared<MLoginViewController>();
    screen->nib_ = nib;
    return screen;
}

MLoginViewController::~MLoginViewController() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void MLoginViewController::loadView() {
    if (!LoadViewFromNib(StoreBundle(), nib_)) engine::Debug::LogError("store SDK: the login screen does not load");
}

void MLoginViewController::viewDidLoad() {
    if (!view || !userNameTextf) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    if (auto* root = dynamic_cast<MLoginRootView*>(view.get())) root->touched = [this] { touchesBegan(); };
    gobackButton->setBackgroundImage(BundleImage("vesko_close_up.tiff"));
    if (navBackgrounImage) navBackgrounImage->image = BundleImage("vesko_nav_bg.tiff");
    startButton->setBackgroundImage(BundleImage("vesko_OK_Icon.png"));
    LogoImageView->image = BundleImage("vesko_text_logo.png");
    PassportBackgroundImage->image = BundleImage("vesko_passport_icon.png");
    passwordBackgroundImage->image = BundleImage("vesko_password_icon.png");
    dropDownButton->setImage(BundleImage("vesko_icon_dropdown.png"));
    if (dropdownBackgroundImage) dropdownBackgroundImage->image = BundleImage("vesko_dropdown_background.png");
    if (device::DeviceFacts::systemVersionNumber() < 7) view->backgroundColor = "white";

    passwordTextF->delegate = this;
    passwordTextF->tag = kPasswordTag;
    passwordTextF->secureTextEntry = true;  // the password never shows in a view dump
    userNameTextf->delegate = this;
    userNameTextf->tag = kAccountTag;
    passwordTextF->clearButtonMode = device::UITextField::ViewMode::WhileEditing;
    userNameTextf->clearButtonMode = device::UITextField::ViewMode::WhileEditing;

    datalist = SavedAccounts::Read();
    if (!datalist.empty()) {
        passwordTextF->text = datalist.front()->password.value_or("");
        userNameTextf->text = datalist.front()->account.value_or("");
        dropDownButton->hidden = false;
    } else {
        dropDownButton->hidden = true;
    }
    dropDownView->hidden = true;
    dropDownTableView->backgroundColor = "clear";
    dropDownTableView->dataSource = this;
    dropDownTableView->delegate = this;
    dropDownTableView->reloadData();
    if (userNameTextf->rightView) {
        const CGRect f = userNameTextf->rightView->frame;
        userNameTextf->rightView->frame = {f.x, f.y, 30, 30};
    }
    device::NotificationCenter::defaultCenter().addObserver(this, device::kStatusBarOrientationDidChange,
                                                            [this](const device::Notification&) {
        willAnimateRotationToInterfaceOrientation(device::UIApplication::statusBarOrientation());
    });
}

void MLoginViewController::viewWillAppear(bool) {
    if (Pad() || !LogoImageView) return;
    if (device::IsLandscape(device::UIApplication::statusBarOrientation()) && LogoImageView->frame.y > 65) {
        MoveY(moveView.get(), -95);
        MoveY(LogoImageView.get(), -72);
    }
}

// ---- the login ----

bool MLoginViewController::checkPWd() {
    if (!userNameTextf->text.empty() && !passwordTextF->text.empty()) return true;
    MyToast::showWithText("请输入账号和密码");
    return false;
}

void MLoginViewController::loginBtu(device::UIView&) {
    State().goldServerIP = StoreSettings::passportService();
    userNameTextf->resignFirstResponder();
    passwordTextF->resignFirstResponder();
    if (!checkPWd()) return;
    processQueryConfig();
    generalLogin();
    MVeskoUtil::startLoading(view.get());
}

void MLoginViewController::processQueryConfig() {
    if (CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile)) MKVCPUserInfo::TakeOverSaved();
    // A saved record that did not read, or lost its device key, gets the first-run record too
    // (firstLuncher keeps a record that has its key).
    firstLuncher();
}

void MLoginViewController::firstLuncher() {
    MKVCPToolConstants& s = State();
    auto live = s.userInfo ? s.userInfo : std::make_shared<MKVCPUserInfo>();
    if (live->UUID && !live->UUID->empty()) return;
    const std::string id = device::DeviceHardware::advertisingIdentifier();
    s.userInfo = std::make_shared<MKVCPUserInfo>(std::string(), std::string(), CMVeskoUtil::enCode(id), id,
                                                 std::string(), live->appid, std::string(), std::string(),
                                                 std::string(), std::string(), std::string(), live->channel,
                                                 live->appchannel, live->platformid, live->platformversion);
}

std::string MLoginViewController::VerifyString(const std::string& hexAccount, const std::string& pwdMd5,
                                               const std::string& uuid) {
    const std::string text = "116" + StoreSettings::accessPassword() + "6" + hexAccount + pwdMd5 + uuid + "36" +
                             "json" + StoreSettings::accessSeed();
    return Upper(CMVeskoUtil::md5(text));
}

std::shared_ptr<device::FormRequest> MLoginViewController::Post(const std::string& url) {
    auto request = device::FormRequest::Make(url);
    std::weak_ptr<MLoginViewController> weak =
        std::static_pointer_cast<MLoginViewController>(shared_from_this());
    request->setCompletionBlock([weak](device::FormRequest& r) {
        if (auto self = weak.lock()) self->requestFinished(r);
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        if (auto self = weak.lock()) self->requestFailed(r);
    });
    return request;
}

void MLoginViewController::generalLogin() {
    httpFlag = kPassportFlag;
    const MKVCPUserInfo& user = *State().userInfo;
    const std::string account = CMVeskoUtil::enCode(userNameTextf->text);
    const std::string pwd = Upper(CMVeskoUtil::md5(passwordTextF->text));
    const std::string uuid = user.UUID.value_or("");
    auto request = Post(State().goldServerIP.value_or("") + "/passport/generalLogin.do");
    request->setPostValue("accessId", "116");
    request->setPostValue("accessPasswd", StoreSettings::accessPassword());
    request->setPostValue("accessType", "6");
    request->setPostValue("returnType", "json");
    request->setPostValue("extendValue", "AP");
    request->setPostValue("account", account);
    request->setPostValue("pwd", pwd);
    request->setPostValue("uuid", uuid);
    request->setPostValue("gameId", "36");
    request->setPostValue("sVerifyStr", VerifyString(account, pwd, uuid));
    request->startAsynchronous();
}

void MLoginViewController::testingLogin() {
    httpFlag = kStoreFlag;
    const MKVCPUserInfo& user = *State().userInfo;
    auto request = Post(StoreSettings::storeService() + "/store/platform/sdk/login");
    request->setPostValue("cImei", user.sourceUUID.value_or(""));
    request->setPostValue("nAppId", user.appid.value_or(""));
    request->setPostValue("cSessionId", user.token.value_or(""));
    request->setPostValue("nUserId", user.aid.value_or(""));
    request->setPostValue("uuid", user.sourceUUID.value_or(""));
    request->setPostValue("cChannel", "2");
    request->setPostValue("cAppChannel", user.appchannel.value_or(""));
    request->setPostValue("iPlatformId", "3");
    request->setPostValue("cSdkVersion", "1.0.4");
    request->startAsynchronous();
}

void MLoginViewController::StopLoading() {
    MVeskoUtil::stopLoading(view.get());
}

void MLoginViewController::requestFinished(device::FormRequest& request) {
    const nlohmann::json reply = store_reply::Parse(request.responseString());
    MKVCPToolConstants& s = State();
    if (httpFlag == kPassportFlag) {
        if (store_reply::Integer(reply, "msgcode") == 1) {
            const std::string session = store_reply::Text(reply, "sessionId").value_or("");
            if (!session.empty()) {
                s.userInfo->token = session;
                s.userInfo->aid = store_reply::Text(reply, "aid");
                testingLogin();
                return;
            }
            MyToast::showWithText("此账号无法登陆");
        } else {
            MyToast::showWithText(store_reply::Text(reply, "message").value_or(""));
        }
        StopLoading();
        return;
    }
    if (httpFlag != kStoreFlag) return;
    // A reply without a code (no JSON) reads as accepted, and then has no identity.
    if (store_reply::Integer(reply, "code").value_or(0) != 0) {
        StopLoading();
        MyToast::showWithText(store_reply::Text(reply, "msg").value_or(""));
        Notify(game::native::kVmcLoginFail);
        return;
    }
    const nlohmann::json item = reply.contains("item") ? reply["item"] : nlohmann::json();
    const auto identity = store_reply::Text(item, "cIdentity");
    if (!identity) {
        StopLoading();
        MyToast::showWithText("登录失败");
        Notify(game::native::kVmcLoginFail);
        return;
    }
    s.userInfo->identity = identity;
    s.userInfo->aid = store_reply::Text(item, "nUserId");
    s.userInfo->passport = userNameTextf->text;
    s.userInfo->password = passwordTextF->text;
    writeUserInfo();
    saveUserinfo(std::string("0"), std::string("0"), userNameTextf->text, passwordTextF->text, std::string("36"));
    StopLoading();
    auto keep = shared_from_this();  // the dismissal lets the screen go
    dismissViewControllerAnimated(true);
    CompleteStoreLogin();
}

void MLoginViewController::requestFailed(device::FormRequest&) {
    StopLoading();
    MyToast::showWithText_bottomOffset(kTimeOutText, 20);
    Notify(game::native::kVmcLoginFail);
}

void MLoginViewController::writeUserInfo() {
    if (State().userInfo) State().userInfo->ArchiveTo(MKVCPUserInfo::kFile);
}

void MLoginViewController::saveUserinfo(const Text& marker, const Text& fast, const Text& passport,
                                        const Text& password, const Text& gameid) {
    SavedAccounts::Save(marker, fast, passport, password, gameid);
}

// ---- the other buttons ----

void MLoginViewController::registerBtu(device::UIView&) {
    auto screen = std::make_shared<MKVCPGRegisterViewController>();
    screen->loginvc = std::static_pointer_cast<MLoginViewController>(shared_from_this());
    presentViewController(screen, true);
}

void MLoginViewController::findPwdButtonAction(device::UIView&) {
    auto screen = std::make_shared<MFindPWDViewController>();
    screen->loginvc = std::static_pointer_cast<MLoginViewController>(shared_from_this());
    presentViewController(screen, true);
}

void MLoginViewController::gobackBtu(device::UIView&) {
    Notify(game::native::kVmcGobackFail);
    auto keep = shared_from_this();
    dismissViewControllerAnimated(true);
}

void MLoginViewController::backgroundTap() {
    passwordTextF->becomeFirstResponder();
}

void MLoginViewController::hideKey() {
    userNameTextf->resignFirstResponder();
    passwordTextF->resignFirstResponder();
}

// ---- the drop-down ----

void MLoginViewController::dropDownButtonAction(device::UIView&) {
    hideKey();
    if (dropDownView->hidden) {
        dropDownView->hidden = false;
        dropdownMoveButton(false);
    } else {
        dropdownMoveButton(true);
        dropDownView->hidden = true;
    }
}

void MLoginViewController::dropdownMoveButton(bool up) {
    const double d = static_cast<double>(static_cast<int>(dropDownView->frame.height - 40));
    const double by = up ? -d : d;
    for (device::UIView* v : {static_cast<device::UIView*>(startButton.get()),
                              static_cast<device::UIView*>(passwordBackgroundImage.get()),
                              static_cast<device::UIView*>(passwordTextF.get()),
                              static_cast<device::UIView*>(registerButton.get()),
                              static_cast<device::UIView*>(findPassWordButton.get())})
        MoveY(v, by);
}

void MLoginViewController::closeDropDown() {
    if (!dropDownView || dropDownView->hidden) return;
    dropdownMoveButton(true);
    dropDownView->hidden = true;
}

void MLoginViewController::touchesBegan() {
    closeDropDown();
    hideKey();
}

int MLoginViewController::numberOfRowsInSection(device::UITableView&, int) {
    return static_cast<int>(datalist.size());
}

std::shared_ptr<device::UITableViewCell> MLoginViewController::cellForRowAtIndexPath(device::UITableView& table,
                                                                                    device::NSIndexPath path) {
    auto cell = std::dynamic_pointer_cast<MpassPortTableViewCell>(table.dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) {
        auto objects = device::Nib::Load(StoreBundle(), "passPortTableViewCell", nullptr, "");
        if (objects && !objects->empty()) cell = std::dynamic_pointer_cast<MpassPortTableViewCell>(objects->front());
        if (!cell) cell = std::make_shared<MpassPortTableViewCell>();  // logged by the loader
    }
    const auto& entry = datalist[static_cast<size_t>(path.row)];
    if (cell->passportLabel) cell->passportLabel->text = entry->account.value_or("");
    if (cell->LineImageView) cell->LineImageView->image = BundleImage("passPortTableViewCellLine.png");
    return cell;
}

void MLoginViewController::didSelectRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) {
    if (path.row < 0 || static_cast<size_t>(path.row) >= datalist.size()) return;
    const auto& entry = datalist[static_cast<size_t>(path.row)];
    userNameTextf->text = entry->account.value_or("");
    passwordTextF->text = entry->password.value_or("");
    closeDropDown();
    table.deselectRowAtIndexPath(path);
}

void MLoginViewController::commitDeleteForRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) {
    if (path.row < 0 || static_cast<size_t>(path.row) >= datalist.size()) return;
    datalist.erase(datalist.begin() + path.row);
    SavedAccounts::Write(datalist);
    table.deleteRowsAtIndexPaths({path});
}

// ---- focus, keyboard room, orientation ----

bool MLoginViewController::textFieldShouldReturn(device::UITextField& field) {
    if (field.tag == kAccountTag)
        backgroundTap();
    else
        field.resignFirstResponder();
    return true;
}

void MLoginViewController::textFieldDidBeginEditing(device::UITextField& field) {
    closeDropDown();
    animateTextField(field, true);
    if (field.tag == kAccountTag) {
        PassportBackgroundImage->image = BundleImage("vesko_passport_icon_select.png");
        PassportBackgroundImage->frame = {9, 230, 302, 41};
    } else if (field.tag == kPasswordTag) {
        CGRect& f = passwordBackgroundImage->frame;
        f = {f.x - 6, f.y - 1, f.width + 11, f.height + 1};
        passwordBackgroundImage->image = BundleImage("vesko_password_icon_select.png");
        passwordTextF->frame.width += 23;
    }
}

void MLoginViewController::textFieldDidEndEditing(device::UITextField& field) {
    animateTextField(field, false);
    if (field.tag == kAccountTag) {
        PassportBackgroundImage->image = BundleImage("vesko_passport_icon.png");
        PassportBackgroundImage->frame = {15, 231, 291, 40};
    } else if (field.tag == kPasswordTag) {
        passwordTextF->frame.width -= 23;
        passwordBackgroundImage->frame = {15, 278, 291, 40};
        passwordBackgroundImage->image = BundleImage("vesko_password_icon.png");
    }
}

void MLoginViewController::animateTextField(device::UITextField&, bool up) {
    if (Pad()) return;
    const double sign = up ? -1 : 1;
    device::UIView::animate(0.3, [this, sign] {
        MoveY(moveView.get(), sign * 66);
        MoveY(LogoImageView.get(), sign * 44);
    });
}

void MLoginViewController::willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation o) {
    const bool portrait = !device::IsLandscape(o);
    if (!Pad() && LogoImageView) {
        if (portrait && LogoImageView->frame.y < 65) {
            MoveY(moveView.get(), 95);
            MoveY(LogoImageView.get(), 72);
        } else if (!portrait && LogoImageView->frame.y > 65) {
            MoveY(moveView.get(), -95);
            MoveY(LogoImageView.get(), -72);
        }
    }
    loadingViewChange(portrait);
}

void MLoginViewController::loadingViewChange(bool portrait) {
    if (!view) return;
    device::UIView* overlay = nullptr;
    for (const auto& sub : view->subviews())
        if (sub->tag == MVeskoUtil::kLoadingTag) overlay = sub.get();
    if (!overlay) return;
    CGRect frame = device::UIApplication::mainWindow()->frame;
    const int version = static_cast<int>(device::DeviceFacts::systemVersionNumber());
    if ((portrait && version > 7) || (!portrait && version <= 7)) std::swap(frame.width, frame.height);
    overlay->frame = frame;
    if (device::UIView* indicator = overlay->viewWithTag(MVeskoUtil::kIndicatorTag))
        AutoLayoutUtil::centerViewTo(indicator, overlay);
}

std::optional<std::string> MLoginViewController::bundleSeedID() {
    auto group = device::Keychain::Get("bundleSeedID");
    if (!group || group->empty()) return std::nullopt;
    return group->substr(0, group->find('.'));
}

}  // namespace sdk
