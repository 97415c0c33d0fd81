// The statistics kit's initialisation, its life-cycle observers and the ten events.
#include <nlohmann/json.hpp>

#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/DataCollectClient.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

constexpr double kLookupTimeOut = 3.0;

ToolConstants& State() {
    return ToolConstants::getInstance();
}

// The event goes out only once statistics were initialised.
bool Ready() {
    if (MobileVeskoKit::collectIsInit()) return true;
    ToolConstants::Log("StatisticTool :采集参数未设置!");
    return false;
}

std::shared_ptr<DataCollectClient> Client() {
    return DataCollectClient::make();
}

// The events, sent without a facade object (the life-cycle observers send them too).
struct Events {
    static void Login(long long time);
    static void CreateRole(int time);
    static void OffLine(int time);
    static void BackGround(long long seconds);
    static void Activation();
    static void LoadResource(bool success);
    static void Luncher();
    static void WakeUp();
    static void Logout(long long time);
    static void Custom(int eventId, const std::string& content);
};

}  // namespace

bool MobileVeskoKit::collectIsInit() {
    return State().gameId != -1;
}

std::optional<std::string> MobileVeskoKit::deviceIPAdress(const std::string& base) {
    auto request = device::FormRequest::Make(base + "/user/IpServlet");
    request->setTimeOutSeconds(kLookupTimeOut);
    if (!request->startSynchronous()) return std::string("0.0.0.0");
    const auto doc = nlohmann::json::parse(request->responseString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto ip = doc.find("ip");
    if (ip == doc.end()) return std::nullopt;
    return ip->is_string() ? ip->get<std::string>() : ip->dump();
}

void MobileVeskoKit::dataCollectionInit(int gameId, int serverId, const std::string& serverIp,
                                        const std::string& account, const std::string& roleName,
                                        const std::string& channelId, bool debug) {
    ToolConstants& s = State();
    s.gameId = gameId;
    s.severId = serverId;
    s.account = account;
    s.roleName = roleName;
    s.serverIp = serverIp;
    s.channelID = channelId;
    if (!s.clientIP) {
        s.clientIP = deviceIPAdress(SdkSettings::Get(debug ? "statisticToolDebugBase" : "statisticToolProductionBase"));
        ToolConstants::Log("ip = " + s.clientIP.value_or("(none)"));
    }
    s.caijiIp = SdkSettings::Get(debug ? "collectionDebugAddress" : "collectionProductionAddress");
    ToolConstants::Log("data collect IP:" + s.caijiIp);
    // The state object's observations anew: never doubled, the token's dropped too.
    device::NotificationCenter& center = device::NotificationCenter::defaultCenter();
    center.removeObserver(&s);
    center.addObserver(&s, device::kApplicationDidEnterBackground,
                       [](const device::Notification&) { ApplicationDidEnterBackground(); });
    center.addObserver(&s, device::kApplicationDidBecomeActive,
                       [](const device::Notification&) { ApplicationDidBecomeActive(); });
    center.addObserver(&s, device::kApplicationDidFinishLaunching,
                       [](const device::Notification&) { ApplicationDidFinishLaunching(); });
    initPushMsg();
}

void MobileVeskoKit::ApplicationDidEnterBackground() {
    ToolConstants& s = State();
    if (s.isBackGroud) return;
    s.isBackGroud = true;
    const int64_t run = CMVeskoUtil::getNowSince1970() - s.startTime;
    ToolConstants::Log("run = " + std::to_string(run));
    Events::BackGround(run);
}

void MobileVeskoKit::ApplicationDidBecomeActive() {
    ToolConstants& s = State();
    s.isBackGroud = false;
    s.startTime = CMVeskoUtil::getNowSince1970();
    Events::WakeUp();
}

void MobileVeskoKit::ApplicationDidFinishLaunching() {
    if (!FileUtil::fileISExist(kActivationMarker)) {
        FileUtil::writeToFile(std::string("1"), kActivationMarker);  // a failed write sends it again next launch
        Events::Activation();
    }
    Events::Luncher();
}

void Events::Login(long long time) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :登陆采集! " + std::to_string(static_cast<int32_t>(time)));
    Client()->sendLoginRequest(static_cast<int32_t>(time));
}

void Events::CreateRole(int time) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :创建角色采集! " + std::to_string(time));
    Client()->sendCreateRoleRequest(time);
}

void Events::OffLine(int time) {
    if (!Ready() || State().isBackGroud) return;
    ToolConstants::Log("StatisticTool :掉线采集! " + std::to_string(time));
    Client()->sendOffLineRequest(time);
}

void Events::BackGround(long long seconds) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :运行时间采集! " + std::to_string(seconds));
    Client()->sendBackGroundRequest(seconds);
}

void Events::Activation() {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :APP激活采集!");
    Client()->sendActivationRequest();
}

void Events::LoadResource(bool success) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :资源加载采集! " + std::to_string(success ? 1 : 0));
    Client()->sendLoadResourceRequest(success);
}

void Events::Luncher() {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :APP运行采集!");
    Client()->sendLuncherRequest();
}

void Events::WakeUp() {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :APP唤醒采集!");
    Client()->sendWakeUp();
}

void Events::Logout(long long time) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :角色拿出采集!");
    Client()->sendLogoutRequest(time);
}

void Events::Custom(int eventId, const std::string& content) {
    if (!Ready()) return;
    ToolConstants::Log("StatisticTool :自定义事件采集!");
    Client()->sendEventRequest(eventId, content);
}

void MobileVeskoKit::collectLogin(long long time) { Events::Login(time); }
void MobileVeskoKit::collectCreateRole(int time) { Events::CreateRole(time); }
void MobileVeskoKit::collectOffLine(int time) { Events::OffLine(time); }
void MobileVeskoKit::collectBackGround(long long seconds) { Events::BackGround(seconds); }
void MobileVeskoKit::collectActivation() { Events::Activation(); }
void MobileVeskoKit::collectLoadResource(bool success) { Events::LoadResource(success); }
void MobileVeskoKit::appLuncher() { Events::Luncher(); }
void MobileVeskoKit::appWakeUp() { Events::WakeUp(); }
void MobileVeskoKit::logout(long long time) { Events::Logout(time); }
void MobileVeskoKit::customEvent(int eventId, const std::string& content) { Events::Custom(eventId, content); }

}  // namespace sdk
