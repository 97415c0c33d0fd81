#include "bridge/BridgeComponents.h"

#include <filesystem>
#include <system_error>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeInterface.h"
#include "core/TextParse.h"
#include "model/CommonData.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "tables/ActivityRows.h"

ENGINE_REGISTER_COMPONENT(game::IOS_SDKU3DInterface);
ENGINE_REGISTER_COMPONENT(game::AnySDKUtil);
ENGINE_REGISTER_COMPONENT(game::IAPBehaviour);
ENGINE_REGISTER_COMPONENT(game::IOSKeyBoard);

namespace game {

// ---- IOS_SDKU3DInterface ----

IOS_SDKU3DInterface::IOS_SDKU3DInterface() {
    RegisterMessage("SetChannelName", &IOS_SDKU3DInterface::SetChannelName);
    RegisterMessage("currentVersionFinished", &IOS_SDKU3DInterface::currentVersionFinished);
    RegisterMessage("haveUpdate", &IOS_SDKU3DInterface::haveUpdate);
    RegisterMessage("noUpdate", &IOS_SDKU3DInterface::noUpdate);
    RegisterMessage("userCancelUpdateFinished", &IOS_SDKU3DInterface::userCancelUpdateFinished);
    RegisterMessage("OnWechatCheckCallback", &IOS_SDKU3DInterface::OnWechatCheckCallback);
    RegisterMessage("SetPhoneInfo", &IOS_SDKU3DInterface::SetPhoneInfo);
    RegisterMessage("commonRegisterFinished", &IOS_SDKU3DInterface::commonRegisterFinished);
    RegisterMessage("autoRegisterFinished", &IOS_SDKU3DInterface::autoRegisterFinished);
}

void IOS_SDKU3DInterface::commonRegisterFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().commonRegisterFinished(text);
}

void IOS_SDKU3DInterface::autoRegisterFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().onekeyRegisterFinished(text);
}

void IOS_SDKU3DInterface::SetChannelName(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().GetChannelNameCallback(text);
}

void IOS_SDKU3DInterface::currentVersionFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().currentVersionFinished(text);
}

void IOS_SDKU3DInterface::haveUpdate(const std::string& /*text*/) {
    VeskoPluginsUtils::get_getInstance().SetCheckUpdate(true);
}

void IOS_SDKU3DInterface::noUpdate(const std::string& /*text*/) {
    VeskoPluginsUtils::get_getInstance().SetCheckUpdate(false);
}

void IOS_SDKU3DInterface::SetPhoneInfo(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().OncallIsNetworkAvailableCallback(text);
}

void IOS_SDKU3DInterface::userCancelUpdateFinished(const std::string& /*text*/) {}

void IOS_SDKU3DInterface::OnWechatCheckCallback(const std::string& text) {
    if (text.empty()) return;
    auto value = ParseInt32(text);
    if (!value) {
        engine::Debug::LogError("OnWechatCheckCallback: \"" + text + "\" is not a decimal integer; dropped");
        return;
    }
    CommonData::Instance().set_IsInstallWechat(*value == 1);
}

// ---- AnySDKUtil ----

AnySDKUtil::AnySDKUtil() {
    RegisterMessage("OnonLoginFinishedCallback", &AnySDKUtil::OnonLoginFinishedCallback);
}

void AnySDKUtil::OnonLoginFinishedCallback(const std::string& text) {
    // The text carries the session: only the message's name reaches the log.
    engine::Debug::Log("OnonLoginFinishedCallback");
    if (loginHandler.IsAlive()) loginHandler(text);
}

void AnySDKUtil::doSdkLogin(AnyTextHandler handler) {
    engine::Debug::Log("=====doSdkLogin=====");
    loginHandler = std::move(handler);
    ::U3DCallLoginFunction();
}

void AnySDKUtil::doSdklogout(AnyTextHandler handler) {
    logoutHandler = std::move(handler);
}

void AnySDKUtil::doSdkPay(const std::string& /*account*/, const std::string& /*serverid*/,
                          const std::string& serial, const std::string& productid, int32_t amount,
                          int32_t price, const std::string& productName, const std::string& desc,
                          const std::string& /*userId*/, const std::string& fontURL,
                          const std::string& backURL, const std::string& /*token*/,
                          const std::string& /*channelOrder*/, const std::string& /*signature*/,
                          AnyTextHandler handler) {
    payHandler = std::move(handler);
    std::string priceText = std::to_string(price);
    ::U3DCallPayFunction(" ", " ", serial.c_str(), productid.c_str(), amount, priceText.c_str(),
                         productName.c_str(), desc.c_str(), backURL.c_str(), fontURL.c_str(), " ");
}

void AnySDKUtil::doSdkPaymentCreateNoOrder(const std::string& serverid, const std::string& accountID,
                                           const std::string& _extra, AnyTextHandler handler) {
    PaymentCreateNoOrder = std::move(handler);
    ::U3DCallCreateOrderNoFunction(serverid.c_str(), accountID.c_str(), _extra.c_str());
}

void AnySDKUtil::doSdkHas(AnyTextHandler /*handler*/) {}
void AnySDKUtil::dosdkSwitchAccount(AnyTextHandler /*handler*/) {}

// ---- IAPBehaviour ----

IAPBehaviour::IAPBehaviour() = default;

void IAPBehaviour::InitIAPBehaviour(const std::string& callBack, const std::vector<PaymentConfigData>& list) {
    ::U3DAppStorePayInit(callBack.c_str());
    std::vector<std::string> pids;
    pids.reserve(list.size());
    for (const auto& row : list) pids.push_back(row.pay_ProductId);
    GetProductsInfo(pids);
}

void IAPBehaviour::GetProductsInfo(const std::vector<std::string>& pids) {
    std::string joined;
    for (size_t i = 0; i < pids.size(); ++i) {
        if (i) joined += ';';
        joined += pids[i];
    }
    ::U3D_getProductsInfo(joined.c_str());
}

void IAPBehaviour::U3DPurchasedTransaction(const std::string& pid) {
    ::U3D_PurchasedTransaction(pid.c_str());
}

void IAPBehaviour::InitAppStoreUserInfo(const std::string& userInfo) {
    engine::Debug::Log("InitAppStoreUserInfo userInfo = " + userInfo);
    ::U3D_InitAppStoreUserInfo(userInfo.c_str());
}

void IAPBehaviour::RemoveVerifyReceipt(const std::string& receipt) {
    engine::Debug::Log("RemoveVerifyReceipt receipt = " + receipt);
    ::U3D_RemoveVerifyReceipt(receipt.c_str());
}

// ---- IOSKeyBoard ----

IOSKeyBoard::IOSKeyBoard() = default;

void IOSKeyBoard::InitCallBack(const std::string& name) {
    ::U3DKeyBoardCallBack(name.c_str());
    ::U3DKeyBoard();
}

void IOSKeyBoard::CloseKeyBoard() {
    isShow = false;
    ::U3DremoveKBObserve();
}

}  // namespace game
