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
ENGINE_REGISTER_COMPONENT(game::LogCollector);

namespace game {

// ---- IOS_SDKU3DInterface ----

IOS_SDKU3DInterface::IOS_SDKU3DInterface() {
    RegisterMessage("SetChannelName", &IOS_SDKU3DInterface::SetChannelName);
    RegisterMessage("currentVersionFinished", &IOS_SDKU3DInterface::currentVersionFinished);
    RegisterMessage("haveUpdate", &IOS_SDKU3DInterface::haveUpdate);
    RegisterMessage("noUpdate", &IOS_SDKU3DInterface::noUpdate);
    RegisterMessage("userCancelUpdateFinished", &IOS_SDKU3DInterface::userCancelUpdateFinished);
    RegisterMessage("OnWechatCheckCallback", &IOS_SDKU3DInterface::OnWechatCheckCallback);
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

AnySDKUtil::AnySDKUtil() = default;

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

// ---- LogCollector ----

LogCollector::LogCollector() = default;

std::string LogCollector::LogFolder() {
    return engine::Application::persistentDataPath() + "/UnityLog";
}

void LogCollector::SetURL(const std::string& surl, const std::string& surlId) {
    if (!surl.empty()) url = surl;
    if (!surlId.empty()) urlId = surlId;
}

void LogCollector::AwakeInit(const std::string& version_, const std::string& projectName_,
                             const std::string& roleName_, const std::string& guid_,
                             const std::string& devicever_, const std::string& osver_,
                             const std::string& ptime_, const std::string& fmemory_,
                             const std::string& gameId_) {
    loginBefore = false;
    engine::Debug::Log("LogCollector AwakeInit loginBefore = False");
    version = version_;
    projectName = projectName_;
    roleName = roleName_;
    guid = guid_;
    devicever = devicever_;
    osver = osver_;
    ptime = ptime_;
    fmemory = fmemory_;
    gameId = gameId_;
    type = "Unity";
}

void LogCollector::LoginBefore() {
    loginBefore = true;
}

bool LogCollector::isShowLoginLog() {
    std::string path = LoginLogPath();
    engine::Debug::Log("isShowLoginLog = " + path);
    std::error_code error;
    std::filesystem::create_directories(LogFolder(), error);
    return std::filesystem::exists(path, error);
}

void LogCollector::DeleteLoginLog() {
    std::error_code error;
    std::filesystem::remove(LoginLogPath(), error);
}

void LogCollector::SetMoblieInfo(const std::string& type_, const std::string& info) {
    moblieInfo += type_ + ":" + info + ";";
}

}  // namespace game
