#pragma once
// The pop-up SDK's account screen: a panel over the host's view with the account's entries. It
// logs in again with the stored login record, then reads the binding details, and reads them
// again on "BindSuccess". A passport account has five rows (phone, e-mail with their masked
// bindings, password, online question, customer service), a quick account ("isfast" "1") three
// (upgrade, online question, customer service); any other "isfast" counts as a passport.
// The phone and e-mail rows take taps only after a successful details reply. A refused login
// shows the reply's "message" (the network text when it has none). Closing posts
// "shrinktimestart" then "close" and shows the floating button again. Its layout is
// "PopUserCenterViewController" ("_Ipad" on a pad), its rows "PopSettingTableViewCell", of
// "kvBundle.bundle". Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "platform/device/ScrollViews.h"

namespace device {
class FormRequest;
}

namespace sdk {

// A row: icon, title and the right-hand text. Loaded from "PopSettingTableViewCell" ("_Ipad"
// on a pad), first object, no owner.
class PopSettingTableViewCell : public device::UITableViewCell {
public:
    static constexpr const char* kNib = "PopSettingTableViewCell";
    std::string className() const override { return kNib; }
    // Null (logged) when the layout does not load or holds no such cell first.
    static std::shared_ptr<PopSettingTableViewCell> Load();
    std::shared_ptr<device::UIImageView> myimage;
    std::shared_ptr<device::UILabel> name, detail;
};

class PopUserCenterViewController : public device::UIViewController,
                                    public device::UITableViewDataSource,
                                    public device::UITableViewDelegate,
                                    public device::UIAlertViewDelegate {
public:
    static constexpr const char* kNib = "PopUserCenterViewController";
    static constexpr const char* kUnbound = "未绑定";
    static constexpr const char* kPasswordNotice = "为了您的账号安全,请尽快完善手机或邮箱信息";

    ~PopUserCenterViewController() override;
    std::string className() const override { return kNib; }

    // Loads the layout for the device; null (logged) when it does not load.
    static std::shared_ptr<PopUserCenterViewController> Create();
    // The user centre as the root of a navigation controller with a hidden bar, its view the
    // host view's bounds, a child of the host; null (logged) without a host or a layout.
    static std::shared_ptr<device::UINavigationController> OpenOver(device::UIViewController* host);

    void viewDidLoad() override;

    // Actions.
    void dismiss(device::UIView& sender);
    void setenable(device::UIView&) {}

    void doLoginRequest();
    void doGetBindingInfo();
    void refreshInfo();
    // Whether the rows are the quick account's three.
    static bool QuickAccount();

    int numberOfRowsInSection(device::UITableView&, int) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;
    void willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) override;
    void didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    void alertViewClickedButtonAtIndex(device::UIAlertView& alert, int buttonIndex) override;

    // 0 until the details were first asked for, then 2.
    int request_flag = 0;
    bool state = false;

    // Outlets.
    std::shared_ptr<device::UIView> mainview;
    std::shared_ptr<device::UITableView> mainTable;

private:
    void Send(std::shared_ptr<device::FormRequest> request);
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    void LoginReply(device::FormRequest& request);
    void DetailsReply(device::FormRequest& request);
    void SetTableTouches(bool on);
    void OpenPassword();

    bool relogged_ = false;  // the details were asked again after a re-login
    std::weak_ptr<device::UIAlertView> notice_;
};

}  // namespace sdk
