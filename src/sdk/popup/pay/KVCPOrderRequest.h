#pragma once
// The top-up service's order client (phone recharge card, prepaid one-card, SMS-paid order,
// generic order) and the payment-order API beside the payment centre, with the order screen.
//
// Each builder posts a form of fields in a fixed order and starts it; the reply body is read as
// JSON on any status and stored in KVCPToolConstants (`orderModel`, or `payOrderModel` for the
// payment order, httpFlag 501), none when it is no JSON, then "MESSAGE_ORDER_PARAM_BACK" (or
// "MESSAGE_PAYORDER_PARAM_BACK") is posted. A request that gets no answer posts
// "MESSAGE_ORDER_REQUEST_FAILED" and leaves the records. Card-family requests carry the access
// id and type in their path; the payment order is signed ("sign", upper-case MD5 of the signed
// pairs in name order, then the seed). The card number and password are never logged.
//
// The card base address is the settings' "popupCardBase36" for the payment game id 36 (read as
// a leading integer, so "036" too), "popupCardBase" otherwise; the top-up host is `veskoImprest`.
// Main thread.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Controls.h"
#include "platform/device/FormRequest.h"

namespace sdk {

// The notifications of the order client (the store SDK posts the same names).
inline constexpr const char* kOrderParamBack = "MESSAGE_ORDER_PARAM_BACK";
inline constexpr const char* kPayOrderParamBack = "MESSAGE_PAYORDER_PARAM_BACK";
inline constexpr const char* kOrderRequestFailed = "MESSAGE_ORDER_REQUEST_FAILED";

// One reply of the order/create family. Accessors give "" or 0 for a member missing or null.
class OrderModel {
public:
    static std::shared_ptr<OrderModel> initOrderData(nlohmann::ordered_json data);
    explicit OrderModel(nlohmann::ordered_json data) : orderData(std::move(data)) {}
    nlohmann::ordered_json orderData;

    int getMsgCode() const;
    std::string getMessage() const;
    std::string getOrderNo() const;
    std::string getPayUrl() const;
    std::optional<nlohmann::ordered_json> getPaymentParamsDic() const;  // none when absent or null
    std::string getPaymentParamsSource() const;
    // "paymentPlatform"/"name"; "cardType"/"name" when "paymentPlatform" is null.
    std::string getProduct() const;
    std::string getAccount() const;
    float getMoney() const;
    float getPrice() const;
    std::string getGameArea() const;
    std::string getGameName() const;
    std::string getUnitName() const;
};

// The card-family builders' arguments.
struct OrderArgs {
    std::string accessId, accessType, productName, cardTypeId, paymentId, captchaValue, random;
    std::string imprestDestination, gameId, areaId, passport, retypePassport, amount;
    std::optional<std::string> extend;  // none: sent empty
    bool isNeedCode = false;
    std::string cardNo, cardPassword;  // the phone-card builder's
};

// The payment order's arguments; optional ones are left out (and unsigned) when none or empty.
struct PayOrderArgs {
    std::string accessId, accessType, orderNo, gameId, passport, paymentId, imprestmode, money, clientIp;
    std::optional<std::string> backcd;
    std::string productName;
    std::optional<std::string> backendurl, fontendurl, ext;
    std::string sign;  // not used: the builder signs
};

class KVCPOrderRequest : public device::FormRequestDelegate, public std::enable_shared_from_this<KVCPOrderRequest> {
public:
    static constexpr int kPayOrderFlag = 501;
    static std::shared_ptr<KVCPOrderRequest> Make() { return std::make_shared<KVCPOrderRequest>(); }
    int httpFlag = 0;

    // "http://<top-up host>/app/<id>/<type>/order/create".
    void httpRequestInit(const OrderArgs& a);
    // urlType 1 prepaid one-card ("kmcard"), 0 SMS-paid order (card base "shenfsms/order/create");
    // any other: logged, nothing sent.
    void httpRequestInitEx(const OrderArgs& a, int urlType);
    // "<card base>/app/<id>/<type>/phonecard"; urlType is not used.
    void httpRequestInitMobilePay(const OrderArgs& a, int urlType);
    // "http://<top-up host>/api/payment/json", signed with KVCPToolConstants' access_seed.
    void httpRequestInitV2Pay(const PayOrderArgs& a);

    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;

    // The request last started (tests).
    std::shared_ptr<device::FormRequest> request;

    // Rule A: the area when the destination is exactly "2", else "0".
    static std::string AreaFor(const std::string& imprestDestination, const std::string& areaId);
    // The card base address for the payment game id.
    static std::string CardBase(const std::string& payGameId);
    // The payment order's signed text (before the digest) and its fields, "sign" last.
    static std::string PayOrderSignedText(const PayOrderArgs& a, const std::string& seed);

private:
    void Send(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);
};

// The order screen: the last order reply and the chosen pay platform. Layout
// "OrderViewController" in "kvBundle.bundle" (an opener loads it with Create).
class OrderViewController : public device::UIViewController {
public:
    static constexpr const char* kNib = "OrderViewController";
    std::string className() const override { return kNib; }
    static std::shared_ptr<OrderViewController> Create();

    std::shared_ptr<device::UILabel> titleLabel, orderNo, product, productAccount, payMoney, needPayMoney;
    std::shared_ptr<device::UIButton> backBtn, payBtn;

    void viewDidLoad() override;
    void goBackTo();
    // Posts the pay platform's screen request by `currPlateId` (none for an unknown id).
    void goPayment();
    // The notification of a platform id, or "" for none.
    static std::string PaymentNotification(int plateId);
};

}  // namespace sdk
