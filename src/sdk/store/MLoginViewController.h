#pragma once
// MLoginViewController: the store SDK's login screen (nib "iPhoneLoginViewController"). The
// player types an account and password, or picks a saved account from the drop-down, and taps
// start: the passport login, then the store login; a completed login writes "info.vesko" and
// the saved-account list, dismisses the screen and completes the login (StoreScreens.h).
// Refusals and failures show their toasts and keep the typed texts; a store refusal or a failed
// request also posts "VmcLoginFailNotification". The back button ends the login as cancelled.
// The password field is a secure field; its text is never logged. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ScrollViews.h"
#include "sdk/store/AccountRecords.h"

namespace sdk {

class MpassPortTableViewCell : public device::UITableViewCell {
public:
    MpassPortTableViewCell() : device::UITableViewCell("Cell") {}
    std::string className() const override { return "MpassPortTableViewCell"; }
    std::shared_ptr<device::UILabel> passportLabel;
    std::shared_ptr<device::UIImageView> LineImageView;
};

// The root view of the screen: a touch on it (outside the controls) reaches the screen.
class MLoginRootView : public device::UIView {
public:
    std::string className() const override { return "MLoginRootView"; }
    std::function<void()> touched;
    void touchesBegan(device::CGPoint) override {
        if (touched) touched();
    }
};

class MLoginViewController : public device::UIViewController,
                             public device::UITextFieldDelegate,
                             public device::UITableViewDataSource,
                             public device::UITableViewDelegate {
public:
    static constexpr const char* kNib = "iPhoneLoginViewController";
    static constexpr int kAccountTag = 100, kPasswordTag = 200;
    static constexpr double kRowHeight = 34;
    static std::shared_ptr<MLoginViewController> initWithNibName(const std::string& nib = kNib);
    MLoginViewController() = default;
    ~MLoginViewController() override;
    std::string className() const override { return "MLoginViewController"; }

    int32_t httpFlag = 0;
    PassportList datalist;
    std::shared_ptr<device::UITextField> userNameTextf, passwordTextF;
    std::shared_ptr<device::UIButton> gobackButton, startButton, registerButton, findPassWordButton, dropDownButton;
    std::shared_ptr<device::UIImageView> navBackgrounImage, LogoImageView, PassportlogoImage, PasswordLogoImage,
        PassportBackgroundImage, passwordBackgroundImage, logoIconImageView, dropdownBackgroundImage;
    std::shared_ptr<device::UIView> moveView, dropDownView;
    std::shared_ptr<device::UITableView> dropDownTableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ---- actions ----
    void loginBtu(device::UIView& sender);
    void registerBtu(device::UIView& sender);
    void findPwdButtonAction(device::UIView& sender);
    void gobackBtu(device::UIView& sender);
    void dropDownButtonAction(device::UIView& sender);
    void backgroundTap();
    void hideKey();

    // ---- the login's steps ----
    bool checkPWd();
    void processQueryConfig();
    void firstLuncher();
    void generalLogin();
    void testingLogin();
    void writeUserInfo();
    void saveUserinfo(const Text& marker, const Text& fast, const Text& passport, const Text& password,
                      const Text& gameid);
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    // The passport login's signature over its fields.
    static std::string VerifyString(const std::string& hexAccount, const std::string& pwdMd5, const std::string& uuid);

    // ---- the drop-down, focus, keyboard room and orientation ----
    void dropdownMoveButton(bool up);
    void closeDropDown();
    void touchesBegan();
    void animateTextField(device::UITextField& field, bool up);
    void willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation orientation);
    void loadingViewChange(bool portrait);
    // The keychain stand-in keeps no access groups: none unless the item holds one.
    static std::optional<std::string> bundleSeedID();

    // UITextFieldDelegate
    bool textFieldShouldReturn(device::UITextField& field) override;
    void textFieldDidBeginEditing(device::UITextField& field) override;
    void textFieldDidEndEditing(device::UITextField& field) override;
    // UITableViewDataSource / UITableViewDelegate
    int numberOfRowsInSection(device::UITableView&, int section) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView& table,
                                                                   device::NSIndexPath path) override;
    bool canEditRowAtIndexPath(device::UITableView&, device::NSIndexPath) override { return true; }
    void commitDeleteForRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override { return kRowHeight; }
    void didSelectRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) override;

protected:
    void loadView() override;

private:
    std::shared_ptr<device::FormRequest> Post(const std::string& url);
    void StopLoading();
    std::string nib_ = kNib;
};

}  // namespace sdk
