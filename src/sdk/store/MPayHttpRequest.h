#pragma once
// MPayHttpRequest: one coin purchase the game starts through the facade's veskoUniPayAsyn.
//   1. the balance query (GET "<store>/store/platform/sdk/user/balance"), under the waiting view;
//   2. its reply: "code" 0 shows the alert "您还剩<val>个米诺币，是否花费<price>个购买" with "购买"
//      (tag 11) when the balance's integer value reaches the price's, else "充值" (tag 12), and
//      "取消"; another code shows the service's "msg";
//   3. "购买" posts the deduction (17 fields, in order, no signature: the login's identity is the
//      credential); "充值" opens the pay-way list with the logged-in passport, "36", "300", "9";
//      "取消" posts "RedovFloatmenuGoBackNotification";
//   4. the deduction's reply: a toast ("支付成功" or the service's "msg"), "veskoComplatformMessage"
//      {"code", "msg"}, then "RedovFloatmenuGoBackNotification".
// A request that gets no answer, or an answer that is no JSON object, is that request's failure:
// the toast "网络连接超时!code=<1 or 2>", the go-back notification, and no purchase message, so no
// purchase is reported that may not have happened. The object keeps itself alive through its
// request and its alert until its flow ends; the facade keeps no reference. No identity, order
// number or passport is logged. Main thread.
#include <memory>
#include <string>

#include "platform/device/FormRequest.h"

namespace device {
class UIAlertView;
class UIViewController;
}  // namespace device

namespace sdk {

class MPendulumView;

class MPayHttpRequest : public device::FormRequestDelegate, public std::enable_shared_from_this<MPayHttpRequest> {
public:
    static constexpr int kBalanceFlag = 1, kDeductFlag = 2;
    static constexpr int kBuyTag = 11, kTopUpTag = 12;
    static constexpr const char* kBalancePath = "/store/platform/sdk/user/balance";
    static constexpr const char* kDeductPath = "/store/platform/sdk/user/deduct";

    static std::shared_ptr<MPayHttpRequest> initWithSerial(std::string serial, std::string productId,
                                                           std::string productName, std::string productPrice,
                                                           std::string description,
                                                           device::UIViewController* window);
    ~MPayHttpRequest() override;

    int httpFlag = 0;
    std::string serial, productId, productName, productPrice, Pdescription;
    std::shared_ptr<MPendulumView> loadingView;
    // The caller's controller the pay-way list is presented over (the game owns it).
    device::UIViewController* SWViewController = nullptr;

    void inquireBalance();
    void veskoDeductCenter();
    // Opens the pay-way list over SWViewController once the four texts are all non-empty.
    void showPayCenter(const std::string& account, const std::string& gameId, const std::string& accessID,
                       const std::string& accessType);
    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;
    void alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex);

private:
    void ShowWaiting();
    void StopWaiting();
    void Failed();
};

}  // namespace sdk
