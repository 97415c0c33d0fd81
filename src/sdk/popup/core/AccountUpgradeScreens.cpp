/*
 * Connects two pop-up screens to their nibs and handles their buttons and a completed passport
 * upgrade. Registration happens during static initialisation; after that Create loads a screen
 * from its nib and viewDidLoad prepares its main view. Going back pops one screen, while
 * dismissing normally closes the whole stack. On the upgrade screen the value of way changes this,
 * and also decides whether a success is recorded.
 */
#include "sdk/popup/core/AccountUpgradeScreens.h"

#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopupScreens.h"

namespace sdk {

namespace {

using Password = PopModifyPasswordViewController;
using Upgrade = UpdateToVeskoPassportViewController;

// The comma expression runs both registrations for their side effects and ends in true only to
// give the constant a value; nothing reads it.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Password>(Password::kNib, "UIViewController")
         .outlet("mainview", &Password::mainview, true)
         .action("goBack", &Password::goBack)
         .action("dismiss", &Password::dismiss),
     device::NibClass<Upgrade>(Upgrade::kNib, "UIViewController")
         .outlet("mainview", &Upgrade::mainview, true)
         .action("goBack", &Upgrade::goBack)
         .action("dismiss", &Upgrade::dismiss),
     true);

}  // namespace

std::shared_ptr<Password> PopModifyPasswordViewController::Create() {
    return PopupScreens::Load<Password>(kNib);
}

void PopModifyPasswordViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
}

void PopModifyPasswordViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopModifyPasswordViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

std::shared_ptr<Upgrade> UpdateToVeskoPassportViewController::Create() {
    return PopupScreens::Load<Upgrade>(kNib);
}

void UpdateToVeskoPassportViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
}

void UpdateToVeskoPassportViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void UpdateToVeskoPassportViewController::dismiss(device::UIView&) {
    // Opened from the user centre, the screen removes only itself, so the screens beneath it
    // remain; with another value of way the whole stack closes.
    if (way == "usercenter")
        PopupScreens::Pop(*this);
    else
        PopupScreens::CloseStack(*this);
}

void UpdateToVeskoPassportViewController::upgradeSucceeded(const std::string& passport, const std::string& password) {
    // Outside the user centre the call ends after the log line: no record is changed, BindSuccess
    // is not posted and the screen is not popped.
    if (way != "usercenter") {
        engine::Debug::Log("pop-up SDK: an upgrade outside the user centre keeps the login record");
        return;
    }
    // The record is replaced before BindSuccess is posted, so an observer that reads logininfo
    // finds the new passport.
    DataCenter::getInstance().logininfo = UserLoginInfo{passport, password, "0"};
    engine::Debug::Log("pop-up SDK: the quick account is now a passport");
    // Taken before the post too, so the screen also outlives anything an observer does to the
    // stack. shared_from_this needs an object already owned by a shared_ptr, such as the one
    // Create returns.
    auto keep = shared_from_this();  // popping drops the navigation controller's reference
    device::NotificationCenter::defaultCenter().post("BindSuccess", "");
    PopupScreens::Pop(*this);
}

}  // namespace sdk
