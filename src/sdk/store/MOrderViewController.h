#pragma once
// MOrderViewController (nib "iPhonePayOrderView"): the confirmation of a top-up order the
// service has just created, shown over the ordering screen. It reads the last order record
// (MKVCPToolConstants::orderModel) and the pay way's name once when its view loads; its pay
// button only posts the load notification of the pay platform (currPlateId), which the
// listening screen answers; its back button removes it. RedovNavViewController: the SDK's
// navigation controller, bar hidden, turning as its top controller does. Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"

namespace sdk {

class MOrderViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "iPhonePayOrderView";
    static std::shared_ptr<MOrderViewController> initWithNibName(const std::string& nib = kNib);
    ~MOrderViewController() override;
    std::string className() const override { return "MOrderViewController"; }

    std::shared_ptr<device::UILabel> titleLabel, orderNo, product, productAccount, payMoney, needPayMoney;
    std::shared_ptr<device::UIButton> backBtn, payBtn;
    std::shared_ptr<device::UIImageView> navBackGroundImage;

    void viewDidLoad() override;
    void goBackTo();
    void goPayment();
    void willAnimateRotationToInterfaceOrientation(device::UIInterfaceOrientation orientation);
    void loadingViewChange(bool portrait);
    // The notification the pay button posts for a pay platform id (null: none).
    static const char* PayNotification(int platformId);

protected:
    void loadView() override;

private:
    std::string nib_ = kNib;
};

class RedovNavViewController : public device::UINavigationController {
public:
    explicit RedovNavViewController(std::shared_ptr<device::UIViewController> root);
    std::string className() const override { return "RedovNavViewController"; }
    void viewDidLoad() override;
    bool shouldAutorotate() const { return true; }
    unsigned supportedInterfaceOrientations() const override;
};

}  // namespace sdk
