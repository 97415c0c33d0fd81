#pragma once
// The payment centre's first screen: the pay ways the publisher's pay-platform document enables
// for the game. A tap stores the choice as DataCenter's `payway` and pushes the confirmation.
// Layout "PopPayWayViewController" ("_Ipad" on a pad), rows "PopPayWayCell" ("_Ipad"), in
// "kvBundle.bundle". Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScrollViews.h"
#include "sdk/popup/pay/PayModels.h"

namespace device {
class UIImageView;
class UILabel;
class FormRequest;
}

namespace sdk {

class PopPayWayCell : public device::UITableViewCell {
public:
    std::string className() const override { return "PopPayWayCell"; }
    std::shared_ptr<device::UIImageView> paywayimg;
    std::shared_ptr<device::UILabel> name;
    // Highlighted while a touch rests on it.
    void setHighlighted(bool highlighted);
    bool highlighted() const { return highlighted_; }
    void touchesBegan(device::CGPoint p) override;
    void touchesEnded(device::CGPoint p) override;
    void touchesCancelled() override;
    void awakeFromNib() override;

private:
    bool highlighted_ = false;
};

// A cell of the same design that no screen uses.
class PayWayCell : public device::UITableViewCell {
public:
    std::string className() const override { return "PayWayCell"; }
    std::shared_ptr<device::UIImageView> payWayImage, checkIcon;
    std::shared_ptr<device::UILabel> payWayName, payWayDesc;
    int flag = 0;
};

class PopPayWayViewController : public device::UIViewController,
                                public device::UITableViewDataSource,
                                public device::UITableViewDelegate {
public:
    static constexpr const char* kNib = "PopPayWayViewController";
    static constexpr const char* kCellNib = "PopPayWayCell";
    std::string className() const override { return kNib; }
    static std::shared_ptr<PopPayWayViewController> Create();

    std::shared_ptr<device::UIView> panelview;
    std::shared_ptr<device::UITableView> payWayTable;
    std::vector<PayWayModel> paywayarray;

    void viewDidLoad() override;
    void getPayWayRequest();
    void dismiss(device::UIView& sender);
    void setEnable(device::UIView& sender);

    int numberOfRowsInSection(device::UITableView&, int section) override;
    std::shared_ptr<device::UITableViewCell> cellForRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;
    double heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) override;
    void didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) override;

private:
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
};

// Closes the payment centre the controller lives in (its container leaves the host).
void ClosePayCentre(device::UIViewController& screen);

}  // namespace sdk
