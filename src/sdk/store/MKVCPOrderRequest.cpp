/*
 * Sends a top-up order as a form and publishes its reply through the shared state. The builders
 * pick an address and their own leading fields, add the common fields, and hand the form to Send,
 * which makes this object the delegate. When the reply arrives it is parsed into the state's order
 * model before the notification goes out, so observers read the result from the state and not from
 * the notification. The model keeps the whole JSON document and looks members up on each call.
 */
#include "sdk/store/MKVCPOrderRequest.h"

#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "sdk/store/JsonValues.h"
#include "sdk/store/MKVCPToolConstants.h"

namespace sdk {

namespace {

using nlohmann::json;
using namespace json_values;

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

// Access id and type go into the path exactly as given, with no escaping. With id "a" and type
// "b", the tail "/phonecard" gives base + "/app/a/b/phonecard".
std::string Path(const std::string& base, const MKVCPOrderRequest::Values& v, const char* tail) {
    return base + "/app/" + v.accessId + "/" + v.accessType + tail;
}

// The destination and area are passed separately because their source differs: httpRequestInit
// takes them from the shared state, the other builders from the values.
void SetFieldsFrom(device::FormRequest& r, const MKVCPOrderRequest::Values& v, const std::string& imprest,
                   const std::string& area) {
    r.setPostValue("imprestDestination", imprest);
    r.setPostValue("gameId", v.gameId);
    r.setPostValue("areaId", area);
    r.setPostValue("passport", v.passport);
    r.setPostValue("retypePassport", v.retypePassport);
    r.setPostValue("amount", v.amount);
    r.setPostValue("extend", v.extend);
    // Without a captcha both fields are still sent, but empty, so leftover texts in the values do
    // not reach the service.
    r.setPostValue("captchaValue", v.isNeedCode ? v.captchaValue : std::string());
    r.setPostValue("random", v.isNeedCode ? v.random : std::string());
}

}  // namespace

// ---- MOrderModel ----

MOrderModel::MOrderModel(const json& orderData) : data_(std::make_unique<json>(orderData)) {}
// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
MOrderModel::~MOrderModel() = default;

int MOrderModel::getMsgCode() const {
    return IntOf(NumberOf(Member(*data_, "msgcode")));
}
std::string MOrderModel::getMessage() const {
    return TextOf(Member(*data_, "message"));
}
std::string MOrderModel::getOrderNo() const {
    return TextOf(Member(*data_, "orderNo"));
}
std::string MOrderModel::getPayUrl() const {
    return TextOf(Member(*data_, "payUrl"));
}

// A member that is itself null, an object or an array stays in the map with an empty text, so the
// key's presence does not mean it has a value.
std::optional<std::map<std::string, std::string>> MOrderModel::getPaymentParamsDic() const {
    const json* p = Member(*data_, "paymentParams");
    if (!p || !p->is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (auto it = p->begin(); it != p->end(); ++it) out[it.key()] = TextOf(&it.value());
    return out;
}

std::string MOrderModel::getPaymentParamsSource() const {
    const json* p = Member(*data_, "paymentParams");
    return p ? TextOf(Member(*p, "source")) : std::string();
}

// Null and absent differ here. A null "paymentPlatform" falls back to the card type's name, while
// a missing one gives "" even when "cardType" has a name.
std::string MOrderModel::getProduct() const {
    const json* platform = Member(*data_, "paymentPlatform");
    if (!platform) return {};
    if (platform->is_null()) {
        const json* card = Member(*data_, "cardType");
        return card ? TextOf(Member(*card, "name")) : std::string();
    }
    return TextOf(Member(*platform, "name"));
}

std::string MOrderModel::getAccount() const {
    const json* p = Member(*data_, "passport");
    return p ? TextOf(Member(*p, "account")) : std::string();
}

// The value may arrive as a number or as text: 100 and "100" both give 100.
float MOrderModel::getMoney() const {
    const json* card = Member(*data_, "cardType");
    return card ? static_cast<float>(NumberOf(Member(*card, "point"))) : 0.0f;
}

float MOrderModel::getPrice() const {
    const json* card = Member(*data_, "cardType");
    return card ? static_cast<float>(NumberOf(Member(*card, "price"))) : 0.0f;
}

// ---- MKVCPOrderRequest ----

void MKVCPOrderRequest::httpRequestInit(const Values& v) {
    auto r = device::FormRequest::Make(Path(StoreSettings::topUpService(), v, "/order/create"));
    r->setPostValue("productName", v.productName);
    r->setPostValue("cardTypeId", v.cardTypeId);
    r->setPostValue("paymentId", v.paymentId);
    // An unset state value is sent as an empty text. showPayCenter fills both, so it has to run
    // before this builder for them to carry values.
    SetFieldsFrom(*r, v, State().payFrom.value_or(""), State().areaID.value_or(""));
    Send(std::move(r));
}

void MKVCPOrderRequest::httpRequestInitEx(const Values& v, int urlType) {
    std::shared_ptr<device::FormRequest> r;
    if (urlType == 0) {
        r = device::FormRequest::Make(Path(StoreSettings::topUpService(), v, "/shenfsms/order/create"));
        r->setPostValue("productName", v.productName);
        r->setPostValue("cardTypeId", v.cardTypeId);
        r->setPostValue("paymentId", v.paymentId);
    } else if (urlType == 1) {
        r = device::FormRequest::Make(Path(StoreSettings::prepaidCardService(), v, "/kmcard"));
        r->setPostValue("cardNo", v.cardTypeId);
        r->setPostValue("cardPassword", v.paymentId);
    } else {
        // Returning here means no notification follows, so a caller waiting for one would get
        // neither the reply nor the failure notice.
        engine::Debug::LogWarning("store SDK: order url type " + std::to_string(urlType) + " sends nothing");
        return;
    }
    SetFieldsFrom(*r, v, v.imprestDestination, v.areaId);
    Send(std::move(r));
}

void MKVCPOrderRequest::httpRequestInitMobilePay(const Values& v, const std::string& cardNo,
                                                 const std::string& cardPassword, int) {
    auto r = device::FormRequest::Make(Path(StoreSettings::topUpService(), v, "/phonecard"));
    r->setPostValue("cardNo", cardNo);
    r->setPostValue("cardPassword", cardPassword);
    r->setPostValue("productName", v.productName);
    r->setPostValue("cardTypeId", v.cardTypeId);
    r->setPostValue("paymentId", v.paymentId);
    SetFieldsFrom(*r, v, v.imprestDestination, v.areaId);
    Send(std::move(r));
}

// shared_from_this needs an object already owned by a shared_ptr, which is what Make provides. The
// request is stored and given its delegate before it starts, so request() already shows it while
// it runs.
void MKVCPOrderRequest::Send(std::shared_ptr<device::FormRequest> request) {
    request_ = std::move(request);
    request_->setDelegate(shared_from_this());
    request_->startAsynchronous();
}

void MKVCPOrderRequest::requestFinished(device::FormRequest& request) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. It
    // fails the is_object test below, as do arrays and plain values.
    json doc = json::parse(request.responseString(), nullptr, false);
    if (doc.is_object()) {
        State().orderModel = std::make_shared<MOrderModel>(doc);
    } else {
        // Clears the earlier model so that observers of the notification, which is posted in this
        // case too, cannot take an old order for this reply.
        State().orderModel.reset();
        engine::Debug::Log("store SDK: the order reply is no JSON object (" +
                           std::to_string(request.responseData().size()) + " bytes)");
    }
    device::NotificationCenter::defaultCenter().post(kParamBack, std::string());
}

// Leaves the state's order model alone, so after this notice it may still hold an earlier reply.
void MKVCPOrderRequest::requestFailed(device::FormRequest& request) {
    engine::Debug::Log("store SDK: the order request failed: " + request.error());
    device::NotificationCenter::defaultCenter().post(kRequestFailed, std::string());
}

}  // namespace sdk
