/*
 * Drives the store session from start-up to log-out: it checks the app key, signs the player in
 * from the saved record or the login screen, hands out the session and forwards statistics. Its
 * state lives in the MKVCPToolConstants singleton, whose userInfo is the live account record, and
 * in the file MKVCPUserInfo::kFile, which the getters prefer. veskoInit has to run before
 * veskoLogin, since a login without an app id ends in kVmcInitFail. A saved session goes through
 * MKVCPBGRequestClient, which completes the login or falls back to the login screen. The outcome
 * of these steps reaches the game as notifications.
 */
#include "sdk/store/StorePlatform.h"

#include <algorithm>
#include <cctype>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/Debug.h"
#include "sdk/Later.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/MLoginViewController.h"
#include "sdk/store/MPayHttpRequest.h"
#include "sdk/store/PassPortScreens.h"
#include "sdk/store/StoreReply.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

namespace {

using game::native::kVmcInitFail;
using game::native::kVmcInitSucceed;

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, std::string());
}

// An absent text and an empty one count the same here, which is why veskoInit can void the app id
// by storing an empty string.
bool Filled(const Text& t) {
    return t && !t->empty();
}

// The platform's own web-view user agent.
std::string PlatformUserAgent() {
    return "Mozilla/5.0 (" + device::UIDevice::localizedModel() + "; CPU OS " +
           device::DeviceFacts::systemVersion() + " like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Mobile";
}

// Sends one statistics event of the store SDK's identity.
void SendEvent(int actId, const std::string& extend) {
    MKVCPToolConstants& s = State();
    // Before dataCollectionInit, or with no collection address in the settings, the event is
    // dropped silently and not queued.
    if (!MCiteCollectClient::collectIsInit() || s.caijiIp.empty()) return;
    std::string g = std::to_string(s.gameId);
    // The zero padding is for the digest alone: game 1 becomes "001" and act 32 becomes "000032",
    // while the form below posts the plain "1" and "32".
    if (g.size() < 3) g = std::string(3 - g.size(), '0') + g;
    std::string a = std::to_string(actId);
    if (a.size() < 6) a = std::string(6 - a.size(), '0') + a;
    // The digest covers padded game id, plain server id, padded act id, account and game key in
    // exactly this order, then goes to upper case; the fields posted below must come from the same
    // values.
    std::string key = CMVeskoUtil::md5(g + std::to_string(s.severId) + a + s.account.value_or("") + s.gameKey.value_or(""));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto r = device::FormRequest::Make(s.caijiIp);
    r->setPostValue("game_id", std::to_string(s.gameId));
    r->setPostValue("server_id", std::to_string(s.severId));
    r->setPostValue("act_id", std::to_string(actId));
    r->setPostValue("act_result", "1");
    r->setPostValue("acount", s.account.value_or(""));
    r->setPostValue("role_name", s.roleName.value_or(""));
    r->setPostValue("c_ip", s.clientIP.value_or(""));
    r->setPostValue("c_type", "18");
    r->setPostValue("server_ip", s.serverIp.value_or(""));
    r->setPostValue("mac_addr", CMVeskoUtil::macaddress().value_or(""));
    r->setPostValue("v_key", key);
    r->setPostValue("extend_data", extend);
    r->setTimeOutSeconds(15);
    r->startAsynchronous();  // the reply is not read
}

}  // namespace

struct RedovComPlatform::Impl {
    sdk::Later later;
};

RedovComPlatform::RedovComPlatform() : impl_(std::make_unique<Impl>()) {}
RedovComPlatform::~RedovComPlatform() = default;

void RedovComPlatform::veskoInit(const std::string& appKey, const std::string& appId, const std::string& appChannel) {
    device::NSUserDefaults::standardUserDefaults().setString(
        "UserAgent", PlatformUserAgent() + " JoyMartIOSSDK " + device::DeviceFacts::shortVersion());
    MKVCPToolConstants& s = State();
    // The record exists before the app-key reply arrives, so a login started meanwhile finds its
    // app id; the reply handlers take that id away again if the check does not succeed.
    s.userInfo = std::make_shared<MKVCPUserInfo>(std::string(), std::string(), std::nullopt, std::nullopt,
                                                 std::string(), appId, std::string(), std::string(), std::string(),
                                                 std::string(), std::string(), std::string(), appChannel,
                                                 std::nullopt, std::nullopt);
    // Has to come before collectLuncher: it sets the game id and the collection address, without
    // which SendEvent drops the app-run event.
    MCiteCollectClient::dataCollectionInit(1, 1, "", "", "", "", false);
    MCiteCollectClient::collectLuncher();
    auto request = device::FormRequest::Make(StoreSettings::storeService() + "/store/platform/sdk/appkey/exist");
    request->setPostValue("appKey", appKey);
    request->setPostValue("appId", appId);
    request->setCompletionBlock([](device::FormRequest& r) {
        const auto reply = store_reply::Parse(r.responseString());
        if (store_reply::Text(reply, "val") == "1") return Post(kVmcInitSucceed);
        // Reached for a refusal and also for a reply without "val" or without JSON. With the app
        // id emptied, later veskoLogin calls stop at their first check. The record is looked up
        // again because it may have been replaced since the request started.
        if (auto& user = State().userInfo) user->appid = std::string();
        Post(kVmcInitFail);
    });
    request->setFailedBlock([](device::FormRequest&) {
        MyToast::showWithText_bottomOffset("网络连接超时!", 20);
        if (auto& user = State().userInfo) user->appid = std::string();
        Post(kVmcInitFail);
    });
    request->startAsynchronous();
}

void PresentStoreLogin(device::UIViewController* over, bool fillSaved) {
    if (!over) over = device::UIApplication::rootViewController();
    auto screen = MLoginViewController::initWithNibName();
    // Loads the view ahead of the presentation so that the outlets can be checked first; a null
    // userNameTextf shows that the nib did not load, and nothing is presented then.
    screen->loadViewIfNeeded();
    if (!screen->userNameTextf) {
        // No layout (the bundle missing or broken, logged): a blank screen would hold the game.
        Post(game::native::kVmcLoginFail);
        return;
    }
    over->presentViewController(screen, true);
    const auto& user = State().userInfo;
    // Without a saved passport both fields stay as the nib made them, even if a password is known.
    if (fillSaved && user && user->passport) {
        screen->userNameTextf->text = *user->passport;
        screen->passwordTextF->text = user->password.value_or("");
    }
}

void RedovComPlatform::veskoLogin(device::UIViewController* view) {
    MKVCPToolConstants& s = State();
    // Kept for the code that runs after the login: the floating button takes its parent view and
    // its bounds from this controller.
    s.gameWindow = view;
    if (!s.userInfo || !Filled(s.userInfo->appid)) {
        Post(kVmcInitFail);
        return;
    }
    // isLogin replaces s.userInfo with the saved record even when that record turns out
    // incomplete, so the live record and its app id are held here first.
    const std::shared_ptr<MKVCPUserInfo> live = s.userInfo;
    const Text liveAppId = live->appid;
    const bool saved = CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile);
    // The order of the two tests matters little for the result, but saved must be taken before
    // isLogin, which deletes an incomplete file; the restore further down relies on the earlier
    // answer.
    if (saved && isLogin()) {
        // The saved record carries the running game's app id, not the one it was saved with.
        s.userInfo->appid = liveAppId;
        const MKVCPUserInfo& user = *s.userInfo;
        auto request = device::FormRequest::Make(StoreSettings::storeService() + "/store/platform/sdk/online");
        request->setPostValue("nAppId", user.appid.value_or(""));
        request->setPostValue("cSessionId", user.identity.value_or(""));
        request->setPostValue("nUserId", user.aid.value_or(""));
        // The reply decides how the login goes on: the client either completes it or presents the
        // login screen over the same controller.
        request->setDelegate(MKVCPBGRequestClient::initWithHttpFlag(MKVCPBGRequestClient::kOnlineFlag, view));
        request->startAsynchronous();
        return;
    }
    // A record that is no complete session does not replace the initialised one (its app id
    // and channel would be lost for the store login).
    if (saved) s.userInfo = live;
    PresentStoreLogin(view, false);
}

bool RedovComPlatform::isLogin() {
    MKVCPToolConstants& s = State();
    if (!CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile)) return false;
    auto saved = MKVCPUserInfo::UnarchiveFrom(MKVCPUserInfo::kFile);
    // The live record changes before the completeness test, so a caller that gets false may be
    // left with a partial record; veskoLogin puts its own back.
    if (saved) s.userInfo = saved;
    // The four texts must all be non-empty. A file that does not unarchive takes the same way out
    // as one with a gap, and is deleted below.
    if (saved && Filled(saved->identity) && Filled(saved->passport) && Filled(saved->password) && Filled(saved->UUID))
        return true;
    engine::Debug::Log("store SDK: the saved session is not complete; it is deleted");
    CMVeskoUtil::deleteFile(MKVCPUserInfo::kFile);
    return false;
}

namespace {
// Brings the live record in line with the file before a getter answers. Without a file the
// nickname, session and user id are cleared, so the getters return "" after a log-out, while the
// app id stays for the next login. A file that does not unarchive leaves the live record
// untouched.
void Refresh() {
    MKVCPToolConstants& s = State();
    if (CMVeskoUtil::fileISExist(MKVCPUserInfo::kFile)) {
        if (auto saved = MKVCPUserInfo::UnarchiveFrom(MKVCPUserInfo::kFile)) s.userInfo = saved;
    } else if (s.userInfo) {
        s.userInfo->uNickName.reset();
        s.userInfo->identity.reset();
        s.userInfo->aid.reset();
    }
}
}  // namespace

std::string RedovComPlatform::getLoginUin() {
    Refresh();
    const auto& user = State().userInfo;
    return user ? user->aid.value_or("") : std::string();
}

std::string RedovComPlatform::getSessionId() {
    Refresh();
    const auto& user = State().userInfo;
    return user ? user->identity.value_or("") : std::string();
}

void RedovComPlatform::isShowFloatmenu(bool show) {
    State().isFloatmenu = show;
}

void RedovComPlatform::getLoginWay(const std::string& appId) {
    State().appId = appId;
    const std::string path = SdkSettings::Get("storeLoginWayPath");
    if (path.empty()) return;
    auto request = device::FormRequest::Make(StoreSettings::storeService() + path);
    request->setPostValue("nAppId", State().appId.value_or(""));
    // One handler serves both outcomes: a request that did not finish is parsed as an empty text,
    // which gives an object without keys, so listeners receive the message with three empty
    // values.
    auto answer = [](device::FormRequest& r) {
        const auto reply = store_reply::Parse(r.isFinished() ? r.responseString() : std::string());
        device::NotificationCenter::defaultCenter().post(
            kLoginWayMessage, {{"code", store_reply::Text(reply, "code").value_or("")},
                               {"val", store_reply::Text(reply, "val").value_or("")},
                               {"msg", store_reply::Text(reply, "msg").value_or("")}});
    };
    request->setCompletionBlock(answer);
    request->setFailedBlock(answer);
    request->startAsynchronous();
}

void RedovComPlatform::veskoUniPayAsyn(const std::string& order, const std::string& productId,
                                       const std::string& productName, const std::string& productPrice,
                                       const std::string& description, device::UIViewController* window) {
    // The purchase keeps itself alive through its requests and its alert.
    MPayHttpRequest::initWithSerial(order, productId, productName, productPrice, description, window)->inquireBalance();
}

void RedovComPlatform::veskoLogOut() {
    // The result is dropped: logging out with no saved record is not reported to the caller.
    LogOutSavedAccount();
}

// ---- the online check ----

void MKVCPBGRequestClient::ShowLogin() {
    // Passing true fills in the saved passport and password, so after a refused session the player
    // need not type them again.
    PresentStoreLogin(window_, true);
}

void MKVCPBGRequestClient::requestFinished(device::FormRequest& request) {
    if (flag_ != kOnlineFlag) return;
    // An empty optional compares unequal to 0, so a missing or non-numeric "code" leads to the
    // login screen, just as code 1 does. Code 0 without "val" does too, because there would be no
    // session id to store.
    const auto reply = store_reply::Parse(request.responseString());
    // Only a reply that says 0 keeps the session (a reply without a code is no answer).
    if (store_reply::Integer(reply, "code") != 0 || !store_reply::Text(reply, "val")) return ShowLogin();
    MKVCPToolConstants& s = State();
    s.userInfo->identity = store_reply::Text(reply, "val");
    // Written before CompleteStoreLogin posts the success: a listener that calls getSessionId
    // rereads this file and would otherwise get the old session id.
    s.userInfo->ArchiveTo(MKVCPUserInfo::kFile);
    CompleteStoreLogin();
}

void MKVCPBGRequestClient::requestFailed(device::FormRequest&) {
    // No answer: the player signs in on the screen (the saved texts filled in).
    if (flag_ == kOnlineFlag) ShowLogin();
}

// ---- statistics forwarding ----

void MCiteCollectClient::dataCollectionInit(int gameId, int serverId, const std::string& serverIp,
                                            const std::string& account, const std::string& roleName,
                                            const std::string& channelId, bool debug) {
    MKVCPToolConstants& s = State();
    s.gameId = gameId;
    s.severId = serverId;
    s.account = account;
    s.roleName = roleName;
    s.serverIp = serverIp;
    s.channelID = channelId;
    // The address is looked up only while none is known; a later call with new identity values
    // keeps the first one found.
    if (!Filled(s.clientIP)) s.clientIP = CMVeskoUtil::deviceIPAdress();
    s.caijiIp = SdkSettings::Get(debug ? "collectionDebugAddress" : "collectionProductionAddress");
}

bool MCiteCollectClient::collectIsInit() {
    // The value -1 marks an identity that was not set yet, so a real game id must not be -1.
    return State().gameId != -1;
}

void MCiteCollectClient::collectLuncher() {
    SendEvent(32, CMVeskoUtil::getPhonInfo());
}

void MCiteCollectClient::collectOffLine(int time) {
    // Time spent in the background sends no off-line event.
    if (State().isBackGroud) return;
    // The duration goes in front of the phone facts, split by a bar: a time of 90 gives "90|"
    // followed by them.
    SendEvent(14, std::to_string(time) + "|" + CMVeskoUtil::getPhonInfo());
}

}  // namespace sdk
