#pragma once
// The account operation screens, built in code by one controller from its operate flag: 531
// e-mail binding, 532 phone binding, 533 password change (with the old-password row when the
// user record's m_flag is "1"), 535 contact (the hot-line and the complaint line); any other
// flag shows the head bar alone. Its layout "UserOperateViewController" ("_iPad" on a pad) of
// "kvBundle.bundle" gives the head bar and its title label; the rest is made here, controls
// found by their tags when an action runs.
//
// The phone requests (100 code, 101 bind) load the passport family the debug switch names into
// KVCPToolConstants and use the controller's session and account id; the e-mail requests (104
// code, 105 bind) and the password change (102) always use production and the user record. A
// bind reply, and any request that got no reply, posts "PAYMENT_BINDPHONE_CALLBACK" (the
// object a JSON text {"result", "message"}) and closes the screen; a password change closes it
// after its message. No password, digest, session or code reaches a log line. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceViews.h"
#include "platform/device/ScrollViews.h"

namespace device {
class FormRequest;
class UILabel;
class UIImageView;
class UIGestureRecognizer;
}

namespace sdk {

class UserOperateViewController : public device::UIViewController, public device::UITextFieldDelegate {
public:
    static constexpr const char* kNib = "UserOperateViewController";
    static constexpr const char* kCallback = "PAYMENT_BINDPHONE_CALLBACK";
    enum Flag : unsigned { kEmail = 531, kMobile = 532, kPassword = 533, kContact = 535 };
    enum Tag : int {
        kMobileField = 5099, kSmsCodeField = 5100, kBindButton = 6099, kEmailField = 5799, kEmailCodeField = 5800,
        kAccountField = 7099, kNewPwdField = 7110, kConfirmPwdField = 7111, kOldPwdField = 7112,
        kSubmitButton = 6100, kHotlineRow = 8099, kComplaintRow = 8100,
    };
    enum Request : int { kPhoneCode = 100, kPhoneBind = 101, kPwdChange = 102, kEmailCode = 104, kEmailBind = 105 };

    std::string className() const override { return kNib; }

    // "UserOperateViewController_iPad" on a pad, else "UserOperateViewController".
    static std::string NibNameForDevice();
    // The controller with the layout of the bundle; null (logged) when it does not load.
    static std::shared_ptr<UserOperateViewController> initWithNibName(const std::string& nibName,
                                                                      const std::string& bundle);

    unsigned operate_flag = 0;
    int httpFlag = 0;
    std::string myTitle, m_sessionId, m_aid;
    // Outlets.
    std::shared_ptr<device::UIView> headView;
    std::shared_ptr<device::UILabel> titleName;

    void viewDidLoad() override;
    void viewLoadwdthOperateFlag(unsigned flag);
    void loadViewOfEmail();
    void loadViewOfMobile();
    void loadViewOfModefiyPwd();
    void loadViewOfContactUs();

    // Actions.
    void goBack();
    void getYzCode();
    void bindFunc(device::UIView& sender);
    void getEmailYzCode();
    void clickStartBind();
    void contactUs(device::UIGestureRecognizer& tap);
    // A touch on the screen: ends editing of the seven editable fields.
    void touchesBegan();

    static bool validateEmail(const std::string& text);
    // The password rule; shows its message (offset 150) and answers false on a breach.
    bool validatePwdIsQuarified(const std::string& text);
    // Whether the user record's account is the quick-login one of "fastIn.plist"; sets m_flag.
    bool validateIsFastLogin();

    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);

    bool textFieldShouldReturn(device::UITextField& field) override;
    void textFieldDidBeginEditing(device::UITextField& field) override;
    void textFieldDidEndEditing(device::UITextField& field) override;
    bool shouldChangeCharactersInRange(device::UITextField& field, size_t location, size_t length,
                                       const std::string& replacement) override;

    unsigned supportedInterfaceOrientations() const override { return device::kOrientationMaskPortrait; }
    bool shouldAutorotate() const { return true; }
    bool shouldAutorotateToInterfaceOrientation(device::UIInterfaceOrientation o) const {
        return o == device::UIInterfaceOrientation::Portrait;
    }

private:
    device::UITextField* Field(int tag, const char* action);
    void Send(const std::string& host, const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
              const std::string& seed);
    void Failed();
    void PostCallback(const std::string& result, const std::string* message);
    void PasswordChanged(const std::string& sessionId, const std::string& message);
    std::shared_ptr<device::UIView> Container();
    bool Pad() const;
};

// A cell of the account lists with an icon and a title, from a layout; nothing makes one yet.
class UserInfoEditCell : public device::UITableViewCell {
public:
    std::string className() const override { return "UserInfoEditCell"; }
    std::shared_ptr<device::UIImageView> left_img;
    std::shared_ptr<device::UILabel> titleName;
};

}  // namespace sdk
