#pragma once
// The floating menu's user-centre and customer-service screens (nibs "PassPortViewController"
// and "CustomServerViewController" of "RedovBundle.bundle"), presented over the game's
// controller. Leaving either by its back button posts "MsdFloatMenoShirkNotification".
// - PassPortViewController: the passport account and its coin balance ("<val> 米诺币" once the
//   balance reply says "code" 0; a refusal shows its "msg", a failure "网络连接超时!code=1"), the
//   password change (the recovery screen with the account filled in, its close button hidden,
//   the title "修改密码"), and the log-out behind the alert "是否确定注销此账号" (tag 11, "确定" at
//   index 0): the saved record loses its token and goes, "REMOVE", the floating button goes, the
//   store service is told; "RedovFloatmenulogoutNotification" is posted in every case.
// - CustomServerViewController: two buttons dialling "tel:<storeHotline>", placed by the
//   orientation and the system's major version; a turn posts "RedovFloatmenuRotateNotification".
// Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"

namespace sdk {

class MKVCPUserInfo;

class PassPortViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "PassPortViewController";
    static constexpr int kLogoutTag = 11;
    std::string className() const override { return "PassPortViewController"; }
    ~PassPortViewController() override;

    std::shared_ptr<device::UIButton> goBackButton, changePasswordButton, logoutButton;
    std::shared_ptr<device::UIImageView> navBackGroundImage, passportIconImage, lineImageView, line2ImageView,
        changePasswordIconImage, arrowsIconImage;
    std::shared_ptr<device::UILabel> passportLabel, moneyLabel;

    void viewDidLoad() override;
    void inquireBalance();
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void gobackButtonAction(device::UIView& sender);
    void changepasswrodAction(device::UIView& sender);
    void logoutButtonAction(device::UIView& sender);
    void alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex);
    void veskoLogOut();

protected:
    void loadView() override;
};

class CustomServerViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "CustomServerViewController";
    static constexpr double kButtonSide = 175;
    std::string className() const override { return "CustomServerViewController"; }
    ~CustomServerViewController() override;

    std::shared_ptr<device::UIButton> gobackButton, number1Button, number2Button;
    std::shared_ptr<device::UIImageView> navBackgroundImageV;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation orientation);
    void gobackButtonAction(device::UIView& sender);
    void number1ButtonAction(device::UIView& sender);
    void number2ButtonAction(device::UIView& sender);
    // Places the two buttons for an orientation.
    void PlaceButtons(device::UIInterfaceOrientation orientation);

protected:
    void loadView() override;
};

// Presents a screen of its nib over the game's controller (the root view controller when
// none is kept), animated; false, logged, when it does not load.
bool PresentPassPort();
bool PresentCustomServer();

// The store log-out of the menus and the passport screen: with "info.vesko", its record becomes
// the live one without token, "REMOVE" is posted, the floating button goes, the file is deleted
// and the store service is told (the reply is not read). False when there was no saved record.
bool LogOutSavedAccount();
// Tells the store service that `user` logged out (the reply is not read).
void ServerLogout(const MKVCPUserInfo& user);
// The main screen's bounds: the interface's size, held upright (portrait) on systems up to 7.
device::CGSize MainScreenBounds();

}  // namespace sdk
