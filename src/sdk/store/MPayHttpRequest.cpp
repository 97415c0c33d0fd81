/*
 * Carries one purchase through two requests, with an alert between them. The balance reply decides
 * whether the alert offers buying or topping up, and the alert's answer starts the deduction,
 * opens the pay-way list or ends the flow. Both requests use this object as their delegate, so
 * httpFlag, set before each request starts, tells the shared reply methods which answer they hold.
 * The waiting view covers the window from each start until that request's answer or failure.
 */
#include "sdk/store/MPayHttpRequest.h"

#include <nlohmann/json.hpp>

#include "bridge/native/StoreSdk.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/PayRecords.h"
#include "sdk/store/StoreNotifications.h"
#include "sdk/store/StoreReply.h"

namespace sdk {

namespace {

constexpr double kToastBottom = 20;

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, std::string());
}

// The reply as a JSON object; null when it is none (a failure of the request).
std::optional<nlohmann::json> Reply(device::FormRequest& request) {
    // The false turns parse exceptions off: broken text yields a discarded value, which is no
    // object, so an empty body, an HTML page and "[1]" all end as null. The HTTP status plays no
    // part.
    nlohmann::json doc = nlohmann::json::parse(request.responseString(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

long long CodeOf(const nlohmann::json& reply) {
    return IntegerValueOf(store_reply::Text(reply, "code").value_or(""));
}

}  // namespace

// Creates the object under a shared_ptr, which shared_from_this needs in the request methods.
// window is kept as a bare pointer and must stay valid until the pay-way list is presented.
std::shared_ptr<MPayHttpRequest> MPayHttpRequest::initWithSerial(std::string serial, std::string productId,
                                                                 std::string productName, std::string productPrice,
                                                                 std::string description,
                                                                 device::UIViewController* window) {
    auto r = std::make_shared<MPayHttpRequest>();
    r->serial = std::move(serial);
    r->productId = std::move(productId);
    r->productName = std::move(productName);
    r->productPrice = std::move(productPrice);
    r->Pdescription = std::move(description);
    r->SWViewController = window;
    return r;
}

MPayHttpRequest::~MPayHttpRequest() {
    StopWaiting();
}

// Clears an earlier cover first, so at most one is on the window. Needs a main window.
void MPayHttpRequest::ShowWaiting() {
    StopWaiting();
    device::UIWindow* window = device::UIApplication::mainWindow();
    loadingView = std::make_shared<MPendulumView>(window->bounds(), device::UIColor::colorWithRGBA(0.47, 0.6, 0.89, 1));
    loadingView->backgroundColor = device::UIColor::colorWithRGBA(0.5, 0.5, 0.5, 0.9);
    window->addSubview(loadingView);
    loadingView->startAnimating();
}

// Does nothing without a cover, so replies, failures, ShowWaiting and the destructor can all call
// it freely.
void MPayHttpRequest::StopWaiting() {
    if (!loadingView) return;
    loadingView->stopAnimating();
    loadingView->removeFromSuperview();
    loadingView.reset();
}

void MPayHttpRequest::inquireBalance() {
    httpFlag = kBalanceFlag;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    // The address is also stored in the shared constants; the deduction reads StoreSettings afresh
    // instead.
    s.veskoNetIp = StoreSettings::storeService();
    // With no user record, the query's values are empty strings.
    const MKVCPUserInfo user = s.userInfo ? *s.userInfo : MKVCPUserInfo();
    auto request = device::FormRequest::Make(*s.veskoNetIp + kBalancePath + "?nAppId=" + user.appid.value_or("") +
                                                 "&cIdentity=" + user.identity.value_or("") +
                                                 "&nUserId=" + user.aid.value_or(""),
                                             device::FormRequest::Method::Get);
    request->setDelegate(shared_from_this());
    request->startAsynchronous();
    ShowWaiting();
    engine::Debug::Log("store SDK: the purchase asks for the coin balance");
}

// Started by the alert's buy answer. The flag change also turns the number in a failure toast from
// 1 to 2.
void MPayHttpRequest::veskoDeductCenter() {
    httpFlag = kDeductFlag;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    const MKVCPUserInfo user = s.userInfo ? *s.userInfo : MKVCPUserInfo();
    auto request = device::FormRequest::Make(StoreSettings::storeService() + kDeductPath);
    request->setPostValue("nUserId", user.aid.value_or(""));
    request->setPostValue("cOrderNum", serial);
    request->setPostValue("cImei", user.sourceUUID.value_or(""));
    request->setPostValue("iMerchartId", "1");
    request->setPostValue("nAppId", user.appid.value_or(""));
    request->setPostValue("sAppName", "2");
    request->setPostValue("iGoodId", productId);
    request->setPostValue("sGoodName", productName);
    request->setPostValue("iGoodNum", "0");
    request->setPostValue("iOriginalMoney", "0");
    // The same text the alert showed and the balance was compared with, so the user confirms
    // exactly the amount sent.
    request->setPostValue("iOrderMoney", productPrice);
    request->setPostValue("sOrderDesc", Pdescription);
    request->setPostValue("cTest", "0");
    request->setPostValue("cIdentity", user.identity.value_or(""));
    request->setPostValue("cClientVersion", device::DeviceFacts::systemVersion());
    request->setPostValue("cOs", "0");
    request->setPostValue("cDevice", device::UIDevice::localizedModel());
    request->setDelegate(shared_from_this());
    request->startAsynchronous();
    ShowWaiting();
    engine::Debug::Log("store SDK: the purchase asks for the deduction");
}

void MPayHttpRequest::showPayCenter(const std::string& account, const std::string& gameId,
                                    const std::string& accessID, const std::string& accessType) {
    // An empty passport, as when there is no user record, therefore opens nothing.
    if (account.empty() || gameId.empty() || accessID.empty() || accessType.empty()) return;
    MKVCPToolConstants::getInstance().showPayCenter(account, gameId, accessID, accessType);
    PresentPayWayList(SWViewController);
}

void MPayHttpRequest::requestFinished(device::FormRequest& request) {
    // The cover goes before any toast or alert appears, and on every path, unreadable replies
    // included.
    StopWaiting();
    std::optional<nlohmann::json> reply = Reply(request);
    if (!reply) {
        engine::Debug::LogWarning("store SDK: the " + std::string(httpFlag == kBalanceFlag ? "balance" : "deduction") +
                                  " reply is no JSON object (status " + std::to_string(request.responseStatusCode()) +
                                  "); the purchase fails");
        return Failed();
    }
    const long long code = CodeOf(*reply);
    const std::string msg = store_reply::Text(*reply, "msg").value_or("");
    if (httpFlag == kBalanceFlag) {
        // A refused balance query ends the flow here: no alert, no deduction.
        if (code != 0) {
            MyToast::showWithText_bottomOffset(msg, kToastBottom);
            return;
        }
        Post(store_names::kFloatmenuHide);
        const std::string val = store_reply::Text(*reply, "val").value_or("");
        // Compares as integers, and equality is enough: with a price of "30", a balance of "30"
        // offers buying and "29" topping up.
        const bool enough = IntegerValueOf(val) >= IntegerValueOf(productPrice);
        // The action button takes the alert's cancel slot, index 0, and "取消" follows as index 1;
        // alertViewDidDismissWithButtonIndex relies on this order.
        auto alert = std::make_shared<device::UIAlertView>(
            "", "您还剩" + val + "个米诺币，是否花费" + productPrice + "个购买", nullptr, enough ? "购买" : "充值",
            std::vector<std::string>{"取消"});
        alert->tag = enough ? kBuyTag : kTopUpTag;
        // No request is running while the alert waits, so the handler's shared pointer keeps this
        // object alive until the answer.
        std::shared_ptr<MPayHttpRequest> self = shared_from_this();
        alert->handler = [self](device::UIAlertView& a, int index) { self->alertViewDidDismissWithButtonIndex(a, index); };
        alert->show();
        return;
    }
    if (httpFlag != kDeductFlag) return;
    if (code != 0) MyToast::showWithText(msg);
    else MyToast::showWithText("支付成功");
    engine::Debug::Log("store SDK: the deduction answered code " + std::to_string(code));
    // Posted for refusals as well as success, with the code as text, so a listener must check it.
    // It goes out before the go-back notification.
    device::NotificationCenter::defaultCenter().post(
        game::native::kComplatformMessage,
        {{"code", store_reply::Text(*reply, "code").value_or("")}, {"msg", msg}});
    Post(store_names::kFloatmenuGoBack);
}

void MPayHttpRequest::requestFailed(device::FormRequest& request) {
    StopWaiting();
    engine::Debug::LogWarning("store SDK: the purchase's request got no answer (" + request.error() + ")");
    Failed();
}

// Serves both unanswered requests and unreadable replies. httpFlag must still be the failed
// request's, since the toast shows it.
void MPayHttpRequest::Failed() {
    MyToast::showWithText_bottomOffset("网络连接超时!code=" + std::to_string(httpFlag), kToastBottom);
    Post(store_names::kFloatmenuGoBack);
}

// Choices are told apart by tag and index together: tag 11 with index 0 deducts, tag 12 with index
// 0 tops up, and index 1 cancels under either tag. Other values do nothing.
void MPayHttpRequest::alertViewDidDismissWithButtonIndex(device::UIAlertView& alert, int buttonIndex) {
    if (alert.tag != kBuyTag && alert.tag != kTopUpTag) return;
    if (buttonIndex == 1) return Post(store_names::kFloatmenuGoBack);
    if (buttonIndex != 0) return;
    if (alert.tag == kBuyTag) return veskoDeductCenter();
    Post(store_names::kFloatmenuHide);
    const auto& user = MKVCPToolConstants::getInstance().userInfo;
    showPayCenter(user ? user->passport.value_or("") : std::string(), "36", "300", "9");
}

}  // namespace sdk
