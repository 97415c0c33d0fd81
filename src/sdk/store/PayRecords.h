#pragma once
// The payment side's small records: one pay way of the pay-way list (MPayWayModel), the pay
// platform ids every payment screen speaks in, and a top-up order number (MOrderResultModel).
#include <map>
#include <string>

namespace sdk {

// The pay platform ids.
enum PayPlatform : int {
    kPayPrepaidCard = 100,  // the publisher's prepaid card
    kPayAlipayWeb = 171,
    kPayPhoneCard = 181,    // phone recharge card
    kPayCaiFuTong = 188,
    kPayCreditCard = 197,
    kPayUnionPay = 198,
    kPayAlipayApp = 200,
    kPaySms = 203,
};

class MPayWayModel {
public:
    std::string name;       // "name": the list's title line
    std::string desc;       // "description": the list's second line
    std::string imageName;  // "imageName": the icon "<imageName>.png" of the SDK bundle
    std::string plateId;    // "platformId", as text
    std::string extra;      // "extra": "2" selects the store-coin card texts of the prepaid card
    // Reads the five keys from texts (a missing key leaves its field empty).
    static MPayWayModel initWithDictionary(const std::map<std::string, std::string>& entry);
};

class MOrderResultModel {
public:
    const std::string& imprestOrder() const { return imprestOrder_; }
    void setImprestOrder(std::string order) { imprestOrder_ = std::move(order); }

private:
    std::string imprestOrder_;
};

// The integer value of a text as the store's replies and prices are compared: an optional sign
// and the leading digits ("12.5" is 12); a text that starts with no digit is 0; beyond the
// 64-bit range it is cut to the range's end.
long long IntegerValueOf(const std::string& text);

}  // namespace sdk
