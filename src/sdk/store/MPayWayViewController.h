#pragma once
// MPayWayViewController: the pay-way list (nib "iPhonePayWayView" of "RedovBundle.bundle"). On
// loading it observes "notifiy_close_order_view" and fetches the pay-platform script (GET
// "/imprest/mobile3/payplatform_joymart_ios.js" on the setting "webHost"): its "payStates" are
// listed when their "platformId" is 200, 100 or 198 (icon "<imageName>.png", name, description;
// an entry without "platformId" is skipped). A reply that is no JSON object, or no answer,
// shows "获取支付方式失败" and closes the list. A row's tap stores currPlateId and plateName and
// opens the platform's top-up screen (TopUpScreens.h); the nib's SMS button ("短信支付") the SMS
// screen (messagePay), which the script lists no row for. The close-order notification and the
// back button both post "MsdFloatMenoShirkNotification", stop observing, and dismiss the screen
// the list opened, then the list. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ScrollViews.h"
#include "sdk/store/PayRecords.h"

namespace sdk {

// One row: the icon, the name and the description.
class MPayWayCell : public device::UITableViewCell {
public:
    MPayWayCell();
    std::string className() const override { return "MPayWayCell"; }
    std::shared_ptr<device::UIImageView> icon;
    std::shared_ptr<device::UILabel> nameLabel, descLabel;
};

class MPayWayViewController : public device::UIViewController,
                              public device::UITableViewDataSource,
                              public device::UITableViewDelegate {
public:
    static constexpr const char* kNib = "iPhonePayWayView";
    static constexpr const char* kScriptPath = "/imprest/mobile3/payplatform_joymart_ios.js";
    static constexpr double kRowHeight = 60;
    std::string className() const override { return "MPayWayViewController"; }
    ~MPayWayViewController() override;

    std::shared_ptr<device::UITableView> payWayTable;
    std::shared_ptr<device::UIButton> backButton;
    std::vector<MPayWayModel> payways;
    // The top-up screen the list opened, when it keeps one.
    std::shared_ptr<device::UIViewController> pSubPayViewController;
    // The SMS screen (MMessageViewController), kept as pSubPayViewController, its view over the
    // list's superview (also the nib's SMS button).
    void messagePay(device::UIView& sender);

    void viewDidLoad() override;
    void closeOrderView();
    void backToMainWindow(device::UIView& sender);
    // The pay ways of a script reply that are listed; nullopt when the reply is no JSON object.
    static std::optional<std::vector<MPayWayModel>> ListedPayWays(const std::string& reply);
    // The prepaid-card screen (TopUpScreens.cpp), presented over the list and kept as its sub-pay
    // controller, with the branded card's texts for the extra value "2"; false when it does not load.
    bool VeskoOneCardPay(const std::string& extra);

    int numberOfRowsInSection(device::UITableView&, int section) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView& table,
                                                                   device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override { return kRowHeight; }
    void didSelectRowAtIndexPath(device::UITableView& table, device::NSIndexPath path) override;

protected:
    void loadView() override;

private:
    void Fetch();
    void Close();
    void FetchFailed();
    bool closing_ = false;
};

// Creates the list from its nib and presents it, animated, over the controller (the root view
// controller when null); false, logged, when the nib does not load.
bool PresentPayWayList(device::UIViewController* over);

}  // namespace sdk
