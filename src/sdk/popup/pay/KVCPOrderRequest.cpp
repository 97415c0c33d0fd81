/*
 * Posts order forms to the top-up and payment services, keeps each reply for the rest of the SDK
 * and shows the stored order on a screen. A builder collects name and value pairs and hands them
 * to Send, which starts the request with this object as its delegate; requestFinished or
 * requestFailed then answers with a notification. The member httpFlag decides which record of
 * KVCPToolConstants a reply goes to, so it has to be right before the answer comes. The order
 * screen does no request of its own: it reads the stored orderModel once, when its view loads, and
 * the chosen platform when the pay button is tapped.
 */
#include "sdk/popup/pay/KVCPOrderRequest.h"

#include <cstdio>
#include <cstdlib>

#include "platform/device/DeviceViews.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/pay/PayModels.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The member at the path; null when a step is missing or not an object. `null` tells whether a
// step was JSON null (so the missing-member log line is not written).
const Json* At(const Json& root, std::initializer_list<const char*> path, bool* null = nullptr) {
    const Json* at = &root;
    for (const char* key : path) {
        // Null is tested before the object check because a JSON null is no object either, and
        // callers treat the two differently. For the path passport, account on {"passport":null}
        // the second step stops here and sets the flag, so no log line is written.
        if (at->is_null()) {
            if (null != nullptr) *null = true;
            return nullptr;
        }
        if (!at->is_object()) return nullptr;
        // The object is const, so find is used: operator[] on a const JSON object has undefined
        // behaviour when the key is missing.
        auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    // The loop tests a value only before stepping into it, so the value at the end of the path is
    // tested here.
    if (at->is_null()) {
        if (null != nullptr) *null = true;
        return nullptr;
    }
    return at;
}

// Reads a scalar as text. The number 12345 and the text "12345" both give 12345, true gives
// "true", and an object or array gives "" without a log line.
std::string TextAt(const Json& root, std::initializer_list<const char*> path, const char* missing) {
    bool null = false;
    const Json* v = At(root, path, &null);
    if (v == nullptr) {
        if (!null) engine::Debug::Log(missing);
        return {};
    }
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number() || v->is_boolean()) return v->dump();
    return {};
}

// Reads a number or the leading number of a text: "12.5" gives 12.5 and "abc" gives 0, since
// strtod returns 0 when it can read nothing. A caller can't tell a real 0 from a missing member by
// the result.
double NumberAt(const Json& root, std::initializer_list<const char*> path, const char* missing) {
    bool null = false;
    const Json* v = At(root, path, &null);
    if (v == nullptr) {
        if (!null) engine::Debug::Log(missing);
        return 0;
    }
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return std::strtod(v->get_ref<const std::string&>().c_str(), nullptr);
    return 0;
}

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, "");
}

std::string TopUpUrl(const std::string& path) {
    return PopupUrl(KVCPToolConstants::getInstance().veskoImprest, path);
}

std::string AppPath(const OrderArgs& a, const std::string& tail) {
    return "/app/" + a.accessId + "/" + a.accessType + "/" + tail;
}

// Rule B and the rest of the tail after the area.
void Tail(Fields& f, const OrderArgs& a) {
    f.emplace_back("passport", a.passport);
    f.emplace_back("retypePassport", a.retypePassport);
    f.emplace_back("amount", a.amount);
    f.emplace_back("extend", a.extend.value_or(""));
    // Both captcha fields are posted in either case; isNeedCode only decides whether they carry a
    // value. Text left in the arguments is therefore not sent when no code is needed.
    f.emplace_back("captchaValue", a.isNeedCode ? a.captchaValue : std::string());
    f.emplace_back("random", a.isNeedCode ? a.random : std::string());
}

// An empty text counts as not given. The signed text and the posted form both use this test, so an
// optional address is either in both or in neither.
bool Given(const std::optional<std::string>& v) {
    return v && !v->empty();
}

}  // namespace

// ---- OrderModel ----

std::shared_ptr<OrderModel> OrderModel::initOrderData(Json data) {
    return std::make_shared<OrderModel>(std::move(data));
}

int OrderModel::getMsgCode() const {
    return static_cast<int>(NumberAt(orderData, {"msgcode"}, "msgCode 为nil"));
}
std::string OrderModel::getMessage() const {
    return TextAt(orderData, {"message"}, "message 为nil");
}
std::string OrderModel::getOrderNo() const {
    return TextAt(orderData, {"orderNo"}, "orderNo 为nil");
}
std::string OrderModel::getPayUrl() const {
    return TextAt(orderData, {"payUrl"}, "payUrl 为nil");
}
// Returns a copy of whatever JSON value is there, which need not be an object, so a caller has to
// check the type before looking up members.
std::optional<Json> OrderModel::getPaymentParamsDic() const {
    bool null = false;
    const Json* v = At(orderData, {"paymentParams"}, &null);
    if (v == nullptr) {
        if (!null) engine::Debug::Log("paymentParams 为nil");
        return std::nullopt;
    }
    return *v;
}
std::string OrderModel::getPaymentParamsSource() const {
    return TextAt(orderData, {"paymentParams", "source"}, "paymentParams 为nil");
}
std::string OrderModel::getProduct() const {
    bool null = false;
    const Json* platform = At(orderData, {"paymentPlatform"}, &null);
    // Only an explicit null falls back to the card type:
    // {"paymentPlatform":null,"cardType":{"name":"X"}} gives "X". When the member is absent the
    // result is "" even if a card type is present.
    if (platform == nullptr && null) return TextAt(orderData, {"cardType", "name"}, "product 为nil");
    if (platform == nullptr) {
        engine::Debug::Log("product 为nil");
        return {};
    }
    return TextAt(*platform, {"name"}, "product 为nil");
}
std::string OrderModel::getAccount() const {
    return TextAt(orderData, {"passport", "account"}, "account 为nil");
}
// The card's "point" is the amount credited, shown by the order screen in 岚币, while "price" in
// getPrice is what is paid, shown in 元.
float OrderModel::getMoney() const {
    return static_cast<float>(NumberAt(orderData, {"cardType", "point"}, "money 为nil"));
}
float OrderModel::getPrice() const {
    return static_cast<float>(NumberAt(orderData, {"cardType", "price"}, "price 为nil"));
}
std::string OrderModel::getGameArea() const {
    return TextAt(orderData, {"gameArea", "name"}, "gameArea 为nil");
}
std::string OrderModel::getGameName() const {
    return TextAt(orderData, {"game", "name"}, "gameName 为nil");
}
std::string OrderModel::getUnitName() const {
    return TextAt(orderData, {"currency", "unitName"}, "UnitName 为nil");
}

// ---- KVCPOrderRequest ----

std::string KVCPOrderRequest::AreaFor(const std::string& imprestDestination, const std::string& areaId) {
    // The comparison is on text, so "2" with area "15" gives "15", while "02" or "1" gives "0".
    return imprestDestination == "2" ? areaId : std::string("0");
}

std::string KVCPOrderRequest::CardBase(const std::string& payGameId) {
    const char* s = payGameId.c_str();
    while (*s == ' ' || *s == '\t') ++s;
    char* end = nullptr;
    // Base 10 is fixed so that a leading zero does not mean octal: "036" is 36. Reading stops at
    // the first non-digit, so "36abc" matches as well, while "360" does not.
    const long id = std::strtol(s, &end, 10);
    const bool is36 = end != s && id == 36;
    return SdkSettings::Get(is36 ? "popupCardBase36" : "popupCardBase");
}

void KVCPOrderRequest::Send(const std::string& url, const Fields& fields) {
    // The member is replaced on each call, so it refers to the latest request only.
    request = device::FormRequest::Make(url);
    std::string names;
    for (const auto& [k, v] : fields) {
        request->setPostValue(k, v);
        names += (names.empty() ? "" : ",") + k;
    }
    // The field names only: the card number and password never reach the log.
    engine::Debug::Log("pop-up SDK: order request to " + url + " (" + names + ")");
    // The object must already be owned by a shared_ptr, as Make provides; otherwise
    // shared_from_this throws std::bad_weak_ptr. The delegate is set before the start so that the
    // answer has a receiver.
    request->setDelegate(shared_from_this());
    request->startAsynchronous();
}

void KVCPOrderRequest::httpRequestInit(const OrderArgs& a) {
    Fields f;
    f.emplace_back("productName", a.productName);
    f.emplace_back("cardTypeId", a.cardTypeId);
    f.emplace_back("paymentId", a.paymentId);
    // The posted destination comes from KVCPToolConstants here, while the area rule two lines
    // below reads the one in the arguments.
    f.emplace_back("imprestDestination", KVCPToolConstants::getInstance().payFrom);
    f.emplace_back("gameId", a.gameId);
    f.emplace_back("areaId", AreaFor(a.imprestDestination, a.areaId));
    Tail(f, a);
    Send(TopUpUrl(AppPath(a, "order/create")), f);
}

void KVCPOrderRequest::httpRequestInitEx(const OrderArgs& a, int urlType) {
    Fields f;
    std::string url;
    if (urlType == 1) {
        url = TopUpUrl(AppPath(a, "kmcard"));
        // For this kind the cardTypeId and paymentId arguments carry the card number and password;
        // the cardNo and cardPassword members belong to the phone-card builder.
        f.emplace_back("cardNo", a.cardTypeId);
        f.emplace_back("cardPassword", a.paymentId);
    } else if (urlType == 0) {
        url = PopupUrl(CardBase(KVCPToolConstants::getInstance().payGameId), AppPath(a, "shenfsms/order/create"));
        f.emplace_back("productName", a.productName);
        f.emplace_back("cardTypeId", a.cardTypeId);
        f.emplace_back("paymentId", a.paymentId);
    } else {
        engine::Debug::Log("ERROR!!!Pay Http reqeust type error");
        // Leaving before Send means that no notification follows either, so a caller must not wait
        // for one after an unknown type.
        return;
    }
    f.emplace_back("imprestDestination", a.imprestDestination);
    f.emplace_back("gameId", a.gameId);
    f.emplace_back("areaId", AreaFor(a.imprestDestination, a.areaId));
    Tail(f, a);
    Send(url, f);
}

void KVCPOrderRequest::httpRequestInitMobilePay(const OrderArgs& a, int) {
    Fields f;
    f.emplace_back("cardNo", a.cardNo);
    f.emplace_back("cardPassword", a.cardPassword);
    f.emplace_back("productName", a.productName);
    f.emplace_back("cardTypeId", a.cardTypeId);
    f.emplace_back("paymentId", a.paymentId);
    f.emplace_back("imprestDestination", a.imprestDestination);
    f.emplace_back("gameId", a.gameId);
    // The area goes out as given here, without the AreaFor rule that the other two card builders
    // apply.
    f.emplace_back("areaId", a.areaId);
    Tail(f, a);
    Send(PopupUrl(CardBase(KVCPToolConstants::getInstance().payGameId), AppPath(a, "phonecard")), f);
}

std::string KVCPOrderRequest::PayOrderSignedText(const PayOrderArgs& a, const std::string& seed) {
    // Names and values are joined without separators: access id "1", type "2" and account "bob"
    // begin the text as accessid1accesstype2accountbob. The names are in alphabetical order, and a
    // new signed pair has to be put in its place in that order. The posted fields backcd and ext
    // are not part of the text.
    std::string text = "accessid" + a.accessId + "accesstype" + a.accessType + "account" + a.passport;
    // Without a back-end address its pair is left out of the signed text.
    if (Given(a.backendurl)) text += "backendurl" + *a.backendurl;
    text += "clientip" + a.clientIp;
    if (Given(a.fontendurl)) text += "fontendurl" + *a.fontendurl;
    text += "gameid" + a.gameId + "imprestmode" + a.imprestmode + "money" + a.money + "orderno" + a.orderNo +
            "platformid" + a.paymentId + "productname" + a.productName;
    return text + seed;
}

void KVCPOrderRequest::httpRequestInitV2Pay(const PayOrderArgs& a) {
    // requestFinished reads this flag to file the reply as a payment order. The card builders do
    // not set it back, so a payment order should have its own object.
    httpFlag = kPayOrderFlag;
    Fields f;
    f.emplace_back("accessid", a.accessId);
    f.emplace_back("accesstype", a.accessType);
    f.emplace_back("orderno", a.orderNo);
    f.emplace_back("gameid", a.gameId);
    f.emplace_back("account", a.passport);
    f.emplace_back("platformid", a.paymentId);
    f.emplace_back("imprestmode", a.imprestmode);
    f.emplace_back("money", a.money);
    f.emplace_back("clientip", a.clientIp);
    if (Given(a.backcd)) f.emplace_back("backcd", *a.backcd);
    f.emplace_back("productname", a.productName);
    if (Given(a.backendurl)) f.emplace_back("backendurl", *a.backendurl);
    if (Given(a.fontendurl)) f.emplace_back("fontendurl", *a.fontendurl);
    if (Given(a.ext)) f.emplace_back("ext", *a.ext);
    // The digest is built from the same arguments as the form above, so a change to a signed value
    // has to be made in both places. The order of the posted fields does not affect it.
    f.emplace_back("sign", Md5Digits(PayOrderSignedText(a, KVCPToolConstants::getInstance().access_seed),
                                     SignDigits::Upper));
    Send(TopUpUrl("/api/payment/json"), f);
}

void KVCPOrderRequest::requestFinished(device::FormRequest& r) {
    // With exceptions switched off, parse returns a discarded value for bad input instead of
    // throwing. An empty body ends up there too.
    Json reply = Json::parse(r.responseString(), nullptr, false);
    const bool json = !reply.is_discarded();
    if (!json)
        engine::Debug::LogWarning("pop-up SDK: the order reply is no JSON (status " +
                                  std::to_string(r.responseStatusCode()) + ")");
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    if (httpFlag == kPayOrderFlag) {
        // The record is stored before the notification is posted, so an observer that reads it at
        // once finds the new reply. A reply that is no JSON replaces the earlier record with null,
        // which observers have to allow for.
        k.setPayOrderModel(json ? std::make_shared<PayOrderModel>(std::move(reply)) : nullptr);
        Post(kPayOrderParamBack);
    } else {
        k.orderModel = json ? OrderModel::initOrderData(std::move(reply)) : nullptr;
        Post(kOrderParamBack);
    }
}

// Both kinds of order share this notification. An observer should not read the records after it,
// since they still describe an earlier order, if there was one.
void KVCPOrderRequest::requestFailed(device::FormRequest& r) {
    engine::Debug::Log("==OrderRequest requestFailed==" + r.url());
    Post(kOrderRequestFailed);
}

// ---- OrderViewController ----

namespace {

using Screen = OrderViewController;

// The constant exists for its side effect: initialising it registers the screen's class and
// outlets before a layout is loaded. The comma expression then yields true. The outlet names are
// matched as text, so they have to agree with the layout.
[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("titleLabel", &Screen::titleLabel, true)
         .outlet("orderNo", &Screen::orderNo, true)
         .outlet("product", &Screen::product, true)
         .outlet("productAccount", &Screen::productAccount, true)
         .outlet("payMoney", &Screen::payMoney, true)
         .outlet("needPayMoney", &Screen::needPayMoney, true)
         .outlet("backBtn", &Screen::backBtn, true)
         .outlet("payBtn", &Screen::payBtn, true),
     true);

}  // namespace

std::shared_ptr<OrderViewController> OrderViewController::Create() {
    auto screen = std::make_shared<OrderViewController>();
    if (!screen->LoadViewFromNib(VeskoUtil::getBundleFromCustomBundle(), kNib)) {
        engine::Debug::LogError("pop-up SDK: the order screen's layout does not load; it does not open");
        return nullptr;
    }
    return screen;
}

void OrderViewController::viewDidLoad() {
    const KVCPToolConstants& k = KVCPToolConstants::getInstance();
    // Without a stored order the accessors run on an empty object, so the labels show blanks, "0
    // 岚币" and "0.00 元" and no null pointer is followed.
    const OrderModel empty{Json::object()};
    const OrderModel& m = k.orderModel ? *k.orderModel : empty;
    titleLabel->text = k.plateName;
    orderNo->text = m.getOrderNo();
    product->text = m.getProduct();
    productAccount->text = m.getAccount();
    // The cast drops the fraction, so 100.5 is shown as 100.
    payMoney->text = std::to_string(static_cast<int>(m.getMoney())) + " 岚币";
    // The largest float has 39 digits before the point, so with two decimals and the unit the text
    // still fits in 64 bytes.
    char price[64];
    std::snprintf(price, sizeof price, "%.2f 元", static_cast<double>(m.getPrice()));
    needPayMoney->text = price;
    // The handlers capture a raw this, so the screen has to stay alive for as long as its buttons
    // can fire.
    backBtn->addTarget(this, [this](device::UIControl&) { goBackTo(); }, device::kTouchUpInside);
    payBtn->addTarget(this, [this](device::UIControl&) { goPayment(); }, device::kTouchUpInside);
}

void OrderViewController::goBackTo() {
    if (view) view->removeFromSuperview();
}

std::string OrderViewController::PaymentNotification(int plateId) {
    switch (plateId) {
        case 100:
        case 181: return "MESSAGE_LOAD_SIMCARD_VIEW";
        case 171: return "MESSAGE_LOAD_ALIWEB_VIEW";
        case 188: return "MESSAGE_LOAD_CAIFUTONG_VIEW";
        case 197: return "MESSAGE_LOAD_CREDITCARD_VIEW";
        case 198: return "MESSAGE_LOAD_YINLIAN_VIEW";
        case 200: return "MESSAGE_LOAD_ALIPAYCLIENT_VIEW";
        case 203: return "MESSAGE_LOAD_SFDDPAY_VIEW";
        default: return {};
    }
}

// The platform is read at the tap, not when the screen loads, so a later change of currPlateId
// takes effect. The order screen stays in place; whoever observes the notification opens the next
// one.
void OrderViewController::goPayment() {
    const std::string name = PaymentNotification(KVCPToolConstants::getInstance().currPlateId);
    if (!name.empty()) device::NotificationCenter::defaultCenter().post(name, "");
}

}  // namespace sdk
