#pragma once
// The payment centre's records and the rules it applies to them: the pay ways a pay-platform
// document enables for a game, the signed order post and the web payment page's address.
// Main thread.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/popup/usercenter/PassportRequest.h"

namespace sdk {

// The chosen payment platform.
struct PayWayModel {
    std::string name, desc, imageName, plateId, extra;
    static PayWayModel initWithDictionary(const nlohmann::ordered_json& dictionary);
};

// Platform ids.
inline constexpr int kPayAlipay = 600;
inline constexpr int kPayWeb = 601;
inline constexpr int kPayBankCard = 603;

// One order reply of the payment API.
class PayOrderModel {
public:
    explicit PayOrderModel(nlohmann::ordered_json orderData) : orderData(std::move(orderData)) {}
    nlohmann::ordered_json orderData;

    std::string getPayUrl() const;
    // Null when "data" or "paymentParams" is absent (JSON null stays null).
    std::optional<nlohmann::ordered_json> getPaymentParamsDic() const;
    // nullopt when "paymentParams" is absent; "" when "data" is absent or the parameters are null.
    std::optional<std::string> getPaymentParamsSource() const;
    std::string getMessage() const;
    int getMsgCode() const;
    bool hasData() const;
};

struct OrderResultModel {
    std::string imprestOrder;
};

// The rows a pay-platform document enables for the game, in document order; nullopt when the
// text is no JSON object. `gameListed` tells whether the game has an entry.
struct PayWayRows {
    std::vector<PayWayModel> rows;
    bool gameListed = false;
};
std::optional<PayWayRows> BuildPayWays(const std::string& document, const std::string& gameId);
// The row icon of a platform id ("" for one without).
std::string PayWayIcon(const std::string& plateId);

// The order post's fields from DataCenter, "sign" last.
PassportFields PayOrderFields();
// The names signed of `fields` (every posted one but "ext").
std::vector<std::string> PayOrderSignedNames(const PassportFields& fields);

// A form value escaped as the HTTP client escapes it.
std::string EscapeFormValue(const std::string& value);
// The web page's address: base "?" name=value pairs joined by "&", values escaped, names not.
// A value that is no text goes in as its JSON text.
std::string OrderPaymentUrl(const std::string& base, const nlohmann::ordered_json& params);

// The front-end address reached: `url` begins with `front` and what follows is empty or starts
// with "/", "?" or "#" (or `front` ends in "/").
bool IsReturnPage(const std::string& url, const std::string& front);

}  // namespace sdk
