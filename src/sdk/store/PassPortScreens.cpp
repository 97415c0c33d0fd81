/*
 * Runs two store screens and the logout they share with other callers. The passport screen shows
 * the account and its balance, opens the password screen and logs out after a confirmation; the
 * customer-service screen offers two call buttons that are placed anew after each turn. Account
 * data comes from the shared MKVCPToolConstants, and logging out replaces or edits that shared
 * record before the service is told. A confirmed logout runs from the alert handler through
 * veskoLogOut to LogOutSavedAccount and ServerLogout, and then posts the logout notification. Each
 * Present function loads its screen first and presents it over the game's controller or, without
 * one, the root controller.
 */
#include "sdk/store/PassPortScreens.h"

#include <nlohmann/json.hpp>

#include "bridge/native/StoreSdk.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MPayHttpRequest.h"
#include "sdk/store/PayRecords.h"
#include "sdk/store/StoreNotifications.h"
#include "sdk/store/StoreReply.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

namespace {

using P = PassPortViewController;
using C = CustomServerViewController;

// Both classes register in one comma expression during static initialisation. The strings tie the
// nibs' outlets and actions to the members, so odd spellings such as changepasswrodAction must
// stay the same in both places.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<P>("PassPortViewController", "UIViewController")
         .outlet("goBackButton", &P::goBackButton, true)
         .outlet("navBackGroundImage", &P::navBackGroundImage)
         .outlet("passportIconImage", &P::passportIconImage)
         .outlet("passportLabel", &P::passportLabel, true)
         .outlet("moneyLabel", &P::moneyLabel, true)
         .outlet("lineImageView", &P::lineImageView)
         .outlet("line2ImageView", &P::line2ImageView)
         .outlet("changePasswordIconImage", &P::changePasswordIconImage)
         .outlet("changePasswordButton", &P::changePasswordButton, true)
         .outlet("arrowsIconImage", &P::arrowsIconImage)
         .outlet("logoutButton", &P::logoutButton, true)
         .action("gobackButtonAction", &P::gobackButtonAction)
         .action("changepasswrodAction", &P::changepasswrodAction)
         .action("logoutButtonAction", &P::logoutButtonAction),
     device::NibClass<C>("CustomServerViewController", "UIViewController")
         .outlet("gobackButton", &C::gobackButton, true)
         .outlet("number1Button", &C::number1Button, true)
         .outlet("number2Button", &C::number2Button, true)
         .outlet("navBackgroundImageV", &C::navBackgroundImageV)
         .action("gobackButtonAction", &C::gobackButtonAction)
         .action("number1ButtonAction", &C::number1ButtonAction)
         .action("number2ButtonAction", &C::number2ButtonAction),
     true);

std::shared_ptr<device::UIImage> Image(const char* name) {
    return MVeskoUtil::imagesNamedFromCustomBundle(name);
}

// Accepts a null view because the image outlets are registered without the trailing true and may
// be absent from the nib.
void SetImage(const std::shared_ptr<device::UIImageView>& view, const char* name) {
    if (view) view->image = Image(name);
}

// The fraction is cut off, so 7.1 counts as 7 and passes a test for 7 or lower.
int MajorVersion() {
    return static_cast<int>(device::DeviceFacts::systemVersionNumber());
}


}  // namespace

// Missing fields are sent as empty strings. The service address is read from the settings on each
// call and stored in the shared state just before it is dereferenced, so the optional holds a
// value there. As the reply is ignored, callers cannot learn whether the service accepted the
// logout.
void ServerLogout(const MKVCPUserInfo& user) {
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    s.goldServerIP = StoreSettings::storeService();
    auto request = device::FormRequest::Make(*s.goldServerIP + "/store/platform/sdk/user/logout");
    request->setPostValue("cImei", user.sourceUUID.value_or(""));
    request->setPostValue("nUserId", user.aid.value_or(""));
    request->setPostValue("nAppId", user.appid.value_or(""));
    request->setPostValue("cIdentity", user.identity.value_or(""));
    request->startAsynchronous();  // the reply is not read
}

// Gives portrait-shaped bounds up to system 7 and bounds that follow the interface from 8 on. A
// landscape size of 568 by 320 becomes 320 by 568 on 7 and stays 568 by 320 on 8. PlaceButtons
// relies on this difference.
device::CGSize MainScreenBounds() {
    device::CGSize size = device::UIApplication::interfaceSize();
    if (MajorVersion() <= 7 && size.width > size.height) std::swap(size.width, size.height);
    return size;
}

bool LogOutSavedAccount() {
    // Without a saved account file nothing is changed or sent, and the caller gets false.
    if (!CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile)) return false;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    // The file is read before it is deleted further down, because ServerLogout needs the ids
    // stored in it. If it cannot be read, the record in memory is kept, and if there is none
    // either, an empty one makes the following dereferences valid.
    if (auto saved = MKVCPUserInfo::UnarchiveFrom(MKVCPUserInfo::kFile)) s.userInfo = saved;
    if (!s.userInfo) s.userInfo = std::make_shared<MKVCPUserInfo>();
    s.userInfo->token = std::string();
    // The floating menu is told to go first, then its view is detached and the shared pointer
    // dropped.
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kRemove, std::string());
    if (s.mfloatview) s.mfloatview->removeFromSuperview();
    s.mfloatview.reset();
    CMVeskoUtil::deleteFile(MKVCPUserInfo::kFile);
    // Telling the service comes last and does not wait, so the local logout is complete whatever
    // the network does.
    ServerLogout(*s.userInfo);
    return true;
}

// ---- the passport screen ----

PassPortViewController::~PassPortViewController() = default;

void PassPortViewController::loadView() {
    // A failed load leaves passportLabel null, which viewDidLoad and PresentPassPort both test.
    if (!LoadViewFromNib(StoreBundle(), kNib)) engine::Debug::LogError("store SDK: the passport screen does not load");
}

void PassPortViewController::viewDidLoad() {
    if (!passportLabel) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    goBackButton->setBackgroundImage(Image("vesko_back_up.tiff"));
    SetImage(navBackGroundImage, "vesko_nav_bg.tiff");
    SetImage(passportIconImage, "float_passport_icon@2x.png");
    SetImage(lineImageView, "float_Line_icon@2x.png");
    SetImage(line2ImageView, "float_Line_icon@2x.png");
    SetImage(changePasswordIconImage, "float_password_icon@2x.png");
    SetImage(arrowsIconImage, "float_go_icon@2x.png");
    logoutButton->setBackgroundImage(Image("vesko_OK_Icon.png"));
    const auto& user = MKVCPToolConstants::getInstance().userInfo;
    passportLabel->text = user ? user->passport.value_or("") : std::string();
    // The balance arrives later; until then moneyLabel shows what the nib gave it.
    inquireBalance();
}

void PassPortViewController::inquireBalance() {
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    s.veskoNetIp = StoreSettings::storeService();
    // Works on a copy, or on a blank record when nobody is signed in, so the query is still built,
    // with empty values, instead of dereferencing null.
    const MKVCPUserInfo user = s.userInfo ? *s.userInfo : MKVCPUserInfo();
    auto request = device::FormRequest::Make(*s.veskoNetIp + MPayHttpRequest::kBalancePath + "?nAppId=" +
                                                 user.appid.value_or("") + "&cIdentity=" + user.identity.value_or("") +
                                                 "&nUserId=" + user.aid.value_or(""),
                                             device::FormRequest::Method::Get);
    // The screen may be closed before the reply comes. The weak pointer lets the request finish
    // without keeping the screen alive, and the reply is then dropped.
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    request->setCompletionBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<P>(weak.lock())) self->requestFinished(r);
    });
    request->setFailedBlock([weak](device::FormRequest& r) {
        if (auto self = std::static_pointer_cast<P>(weak.lock())) self->requestFailed(r);
    });
    request->startAsynchronous();
}

void PassPortViewController::requestFinished(device::FormRequest& request) {
    // Parsing with exceptions turned off yields a discarded value for malformed text; that is no
    // object, so it takes the failure path below.
    const nlohmann::json reply = nlohmann::json::parse(request.responseString(), nullptr, false);
    if (!reply.is_object()) {
        // No answer of the service: the label keeps its text, as on a failure.
        engine::Debug::LogWarning("store SDK: the passport screen's balance reply is no JSON object");
        return requestFailed(request);
    }
    // A code other than 0 is a refusal: the service's own msg is shown and the balance label stays
    // unchanged.
    if (IntegerValueOf(store_reply::Text(reply, "code").value_or("")) != 0) {
        MyToast::showWithText_bottomOffset(store_reply::Text(reply, "msg").value_or(""), 20);
        return;
    }
    // A val of "120" shows as "120 米诺币"; a missing val leaves just the unit.
    moneyLabel->text = store_reply::Text(reply, "val").value_or("") + " 米诺币";
}

void PassPortViewController::requestFailed(device::FormRequest&) {
    MyToast::showWithText_bottomOffset("网络连接超时!code=1", 20);
}

void PassPortViewController::gobackButtonAction(device::UIView&) {
    // Holds the screen until the function returns, since the observers of the notification or the
    // dismissal may release its last other owner.
    auto keep = shared_from_this();
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kShirk, std::string());
    dismissViewControllerAnimated(true);
}

void PassPortViewController::changepasswrodAction(device::UIView&) {
    // The password-finding screen is reused for changing the password. Its view is loaded first so
    // that its outlets can be checked and filled; if the layout is missing, nothing is presented.
    // The passport is filled in from the signed-in account and the title replaced.
    auto screen = std::make_shared<MFindPWDViewController>();
    screen->loadViewIfNeeded();
    if (!screen->passportTF) return;
    presentViewController(screen, true);
    screen->closeVCButton->hidden = true;
    const auto& user = MKVCPToolConstants::getInstance().userInfo;
    screen->passportTF->text = user ? user->passport.value_or("") : std::string();
    if (screen->titleLable) screen->titleLable->text = "修改密码";
}

void PassPortViewController::logoutButtonAction(device::UIView&) {
    // The confirming title 确定 takes the cancel position and so has index 0, the one
    // alertViewDidDismissWithButtonIndex acts on; 取消 has index 1 and changes nothing. Swapping the
    // titles would reverse their meaning.
    auto alert = std::make_shared<device::UIAlertView>("提示", "是否确定注销此账号", nullptr, "确定",
                                                       std::vector<std::string>{"取消"});
    alert->tag = kLogoutTag;
    std::weak_ptr<device::UIViewController> weak = weak_from_this();
    // The handler holds the screen weakly, so an open alert does not keep it alive.
    alert->handler = [weak](device::UIAlertView& a, int index) {
        if (auto self = std::static_pointer_cast<P>(weak.lock())) self->alertViewDidDismissWithButtonIndex(a, index);
    };
    alert->show();
}

void PassPortViewController::alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex) {
    if (alert.tag != kLogoutTag || buttonIndex != 0) return;
    // Keeps the screen alive through the logout, whose notifications may reach code that releases
    // it, and on to the dismissal.
    auto keep = shared_from_this();
    veskoLogOut();
    dismissViewControllerAnimated(true);
}

void PassPortViewController::veskoLogOut() {
    // The result is not looked at: the logout notification goes out even when there was no saved
    // account file.
    LogOutSavedAccount();
    device::NotificationCenter::defaultCenter().post(game::native::kFloatMenuLogout, std::string());
}

// ---- the customer-service screen ----

CustomServerViewController::~CustomServerViewController() {
    // The orientation observer captures a raw this and must not outlive the screen.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void CustomServerViewController::loadView() {
    if (!LoadViewFromNib(StoreBundle(), kNib))
        engine::Debug::LogError("store SDK: the customer-service screen does not load");
}

void CustomServerViewController::viewDidLoad() {
    if (!number1Button) return;
    const device::CGSize screen = device::UIApplication::interfaceSize();
    view->frame = {0, 0, screen.width, screen.height};
    gobackButton->setBackgroundImage(Image("vesko_back_up.tiff"));
    number1Button->setBackgroundImage(Image("vesko_number1_icon.png"));
    number2Button->setBackgroundImage(Image("vesko_number2_icon.png"));
    SetImage(navBackgroundImageV, "vesko_nav_bg.tiff");
    // Covers later turns; the first placing of the buttons is done in viewDidAppear.
    device::NotificationCenter::defaultCenter().addObserver(this, device::kStatusBarOrientationDidChange,
                                                            [this](const device::Notification&) {
        willAnimateRotationToInterfaceOrientation(device::UIApplication::statusBarOrientation());
    });
}

void CustomServerViewController::viewDidAppear(bool) {
    PlaceButtons(device::UIApplication::statusBarOrientation());
}

void CustomServerViewController::willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation o) {
    // The view takes the new size first, then the buttons are placed, and the floating menu hears
    // of the turn after both.
    const device::CGSize screen = device::UIApplication::interfaceSize();
    if (view) view->frame = {0, 0, screen.width, screen.height};
    PlaceButtons(o);
    device::NotificationCenter::defaultCenter().post(store_names::kFloatmenuRotate, std::string());
}

void CustomServerViewController::PlaceButtons(device::UIInterfaceOrientation o) {
    if (!number1Button || !number2Button) return;
    const device::CGSize bounds = MainScreenBounds();
    // In portrait the buttons stand one above the other, each centred across the width.
    if (!device::IsLandscape(o)) {
        const double x = (bounds.width - kButtonSide) / 2;
        number1Button->frame = {x, 83, kButtonSide, kButtonSide};
        number2Button->frame = {x, 319, kButtonSide, kButtonSide};
        return;
    }
    // The long side is the width from system 8 on and the height before, because MainScreenBounds
    // gives portrait bounds there. Both cases agree: a 568-point long side gives x = (568 - 410) /
    // 2 = 79 and puts the second button at 314.
    const double longSide = MajorVersion() > 7 ? bounds.width : bounds.height;
    const double x = (longSide - 410) / 2;
    number1Button->frame = {x, 88, kButtonSide, kButtonSide};
    number2Button->frame = {x + 235, 88, kButtonSide, kButtonSide};
}

void CustomServerViewController::gobackButtonAction(device::UIView&) {
    auto keep = shared_from_this();
    device::NotificationCenter::defaultCenter().post(MFloatMenoView::kShirk, std::string());
    dismissViewControllerAnimated(true);
}

void CustomServerViewController::number1ButtonAction(device::UIView&) {
    // Both buttons dial the same setting, storeHotline, so changing it affects both.
    device::UIApplication::openURL("tel:" + SdkSettings::Get("storeHotline"));
}

void CustomServerViewController::number2ButtonAction(device::UIView&) {
    device::UIApplication::openURL("tel:" + SdkSettings::Get("storeHotline"));
}

// Returns false, with nothing presented, when the layout did not load. True means that the
// presentation was started, not that its animation has ended.
bool PresentPassPort() {
    device::UIViewController* over = MKVCPToolConstants::getInstance().gameWindow;
    if (!over) over = device::UIApplication::rootViewController();
    auto screen = std::make_shared<PassPortViewController>();
    screen->loadViewIfNeeded();
    if (!screen->passportLabel) return false;
    over->presentViewController(screen, true);
    return true;
}

bool PresentCustomServer() {
    device::UIViewController* over = MKVCPToolConstants::getInstance().gameWindow;
    if (!over) over = device::UIApplication::rootViewController();
    auto screen = std::make_shared<CustomServerViewController>();
    screen->loadViewIfNeeded();
    // number1Button plays the part that passportLabel has in PresentPassPort: null means that the
    // nib did not load, and loadView has already logged it.
    if (!screen->number1Button) return false;
    over->presentViewController(screen, true);
    return true;
}

}  // namespace sdk
