#pragma once
// The payment centre's confirmation: what is bought, by which account, how and for how much.
// Confirming posts the signed order to the payment API and hands the reply's payment data to
// the chosen platform (600 the payment app, 601 the web payment page, 603 the bank-card
// plug-in; any other id none), then closes the centre. A reply without usable payment data is
// not handed off: its message (else "支付失败") shows as a toast and the screen stays.
// Layout "ComfirmPayViewController" ("_Ipad" on a pad) in "kvBundle.bundle". Main thread.
#include <memory>
#include <string>

#include "platform/device/Controls.h"
#include "sdk/popup/pay/PayModels.h"

namespace device {
class FormRequest;
}

namespace sdk {

class ComfirmPayViewController : public device::UIViewController, public device::UIAlertViewDelegate {
public:
    static constexpr const char* kNib = "ComfirmPayViewController";
    std::string className() const override { return kNib; }
    ~ComfirmPayViewController() override;
    static std::shared_ptr<ComfirmPayViewController> Create();

    std::shared_ptr<device::UIView> mainview, showbg;
    std::shared_ptr<device::UILabel> name, account, payway, money;
    std::shared_ptr<device::UIButton> comfirmbtn;
    std::shared_ptr<PayOrderModel> model;
    std::shared_ptr<device::UINavigationController> ylnavigation;  // never set

    void viewDidLoad() override;
    void goPay(device::UIView& sender);
    void makeOrder();
    void goToPayView();
    void goToZFB();
    void goToCFT();
    void goToYL();
    static std::string getOrderPaymentUrl(const std::string& base, const nlohmann::ordered_json& params) {
        return OrderPaymentUrl(base, params);
    }
    void goBack(device::UIView& sender);
    void dismiss(device::UIView& sender);
    void setEnable(device::UIView& sender);
    void alertViewClickedButtonAtIndex(device::UIAlertView& alert, int buttonIndex) override;
    void parseToLandscape();
    void parseToProtrait();

private:
    void requestFinished(device::FormRequest& request);
    void requestFailed(device::FormRequest& request);
    // Whether the reply carries what the chosen platform needs.
    bool Payable(int plateId) const;
};

}  // namespace sdk
