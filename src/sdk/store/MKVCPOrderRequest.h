#pragma once
// The top-up order: MKVCPOrderRequest posts one order form to the top-up (or prepaid-card)
// service and turns its reply into MKVCPToolConstants::orderModel, then posts
// "MESSAGE_ORDER_PARAM_BACK" ("MESSAGE_ORDER_REQUEST_FAILED" when no answer came).
// MOrderModel reads the order reply with the fallbacks the screens rely on. Order texts,
// payment parameters and captcha texts are never logged. Main thread.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/device/FormRequest.h"

namespace sdk {

// One order reply (a JSON object).
class MOrderModel {
public:
    explicit MOrderModel(const nlohmann::json& orderData);
    ~MOrderModel();
    const nlohmann::json& orderData() const { return *data_; }

    int getMsgCode() const;          // "msgcode" as an integer, 0 when absent
    std::string getMessage() const;  // "message", else ""
    std::string getOrderNo() const;  // "orderNo", else ""
    std::string getPayUrl() const;   // "payUrl", else ""
    // "paymentParams" (its members as texts), none when absent or no object.
    std::optional<std::map<std::string, std::string>> getPaymentParamsDic() const;
    std::string getPaymentParamsSource() const;  // "source" of "paymentParams", "" when absent or null
    // "name" of "paymentPlatform"; of "cardType" when "paymentPlatform" is null; "" when absent.
    std::string getProduct() const;
    std::string getAccount() const;  // "account" of "passport", else ""
    float getMoney() const;          // "point" of "cardType" as a float, 0 when absent or null
    float getPrice() const;          // "price" of "cardType" as a float, 0 when absent or null

private:
    std::unique_ptr<nlohmann::json> data_;
};

class MKVCPOrderRequest : public device::FormRequestDelegate,
                          public std::enable_shared_from_this<MKVCPOrderRequest> {
public:
    static constexpr const char* kParamBack = "MESSAGE_ORDER_PARAM_BACK";
    static constexpr const char* kRequestFailed = "MESSAGE_ORDER_REQUEST_FAILED";
    // The values every order builder takes, named as the form fields.
    struct Values {
        std::string accessId, accessType, productName, cardTypeId, paymentId, captchaValue, random;
        std::string imprestDestination, gameId, areaId, passport, retypePassport, amount, extend;
        bool isNeedCode = false;
    };
    static std::shared_ptr<MKVCPOrderRequest> Make() { return std::make_shared<MKVCPOrderRequest>(); }

    // "<top-up>/app/<accessId>/<accessType>/order/create"; "imprestDestination" and "areaId"
    // are the state's payFrom and areaID, not the values'.
    void httpRequestInit(const Values& v);
    // url type 0: ".../shenfsms/order/create"; 1: the prepaid-card service's ".../kmcard" with
    // "cardNo" (cardTypeId) and "cardPassword" (paymentId) first; any other sends nothing.
    void httpRequestInitEx(const Values& v, int urlType);
    // ".../phonecard" with "cardNo" and "cardPassword" first (urlType is not read).
    void httpRequestInitMobilePay(const Values& v, const std::string& cardNo, const std::string& cardPassword,
                                  int urlType);

    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;
    // The request sent last (tests); null before one.
    std::shared_ptr<device::FormRequest> request() const { return request_; }

private:
    void Send(std::shared_ptr<device::FormRequest> request);
    std::shared_ptr<device::FormRequest> request_;
};

}  // namespace sdk
