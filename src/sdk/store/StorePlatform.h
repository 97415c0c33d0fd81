#pragma once
// The publisher's store SDK behind the bridge's game::native::RedovComPlatform:
// - veskoInit: the web views' user agent ("UserAgent"), an empty account record with the app id
//   and channel, the statistics forwarding (MCiteCollectClient) with its app-run event, and the
//   app-key check at the store service (posts "VmcInitSucceedNotification" for "val" "1", else
//   empties the app id and posts "VmcInitFailNotification");
// - veskoLogin: a complete saved session ("info.vesko") is checked online (MKVCPBGRequestClient)
//   and opens no screen unless refused; otherwise the login screen is presented over the game's
//   controller; without an app id "VmcInitFailNotification";
// - the getters read the saved record; veskoLogOut deletes it and tells the store service;
// - veskoUniPayAsyn starts one coin purchase (MPayHttpRequest.h).
// Role-data uploads send nothing, as the local stand-in's.
// Main thread.
#include <memory>
#include <string>

#include "bridge/native/StoreSdk.h"
#include "platform/device/FormRequest.h"

namespace sdk {

class RedovComPlatform : public game::native::RedovComPlatform {
public:
    RedovComPlatform();
    ~RedovComPlatform() override;

    void veskoInit(const std::string& appKey, const std::string& appId, const std::string& appChannel) override;
    void veskoLogin(device::UIViewController* view) override;
    std::string getSessionId() override;
    std::string getLoginUin() override;
    void veskoUniPayAsyn(const std::string& order, const std::string& productId, const std::string& productName,
                         const std::string& productPrice, const std::string& description,
                         device::UIViewController* window) override;
    void veskoLogOut() override;
    void veskoLevelUpload(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void veskoTaskUpload(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void veskocostUpload(const std::string&, const std::string&, const std::string&) override {}
    void veskoRankUpload(const std::string&, const std::string&, const std::string&) override {}
    void veskoFriendUpload(const std::string&, const std::string&, const std::string&) override {}

    // A complete saved session: "info.vesko" with identity, passport, password and device key
    // (the record becomes the live one); otherwise the file is deleted and false.
    static bool isLogin();
    static void isShowFloatmenu(bool show);
    // Stores the app id and, when the setting "storeLoginWayPath" names a path, asks the store
    // service; the reply is posted as "RedovGetLoginWayMsgNotification" {"code", "val", "msg"}.
    static void getLoginWay(const std::string& appId);
    static constexpr const char* kLoginWayMessage = "RedovGetLoginWayMsgNotification";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The background requests' delegate; flag 4 is the online check of a saved session.
class MKVCPBGRequestClient : public device::FormRequestDelegate {
public:
    static constexpr int kOnlineFlag = 4;
    MKVCPBGRequestClient(int flag, device::UIViewController* window) : flag_(flag), window_(window) {}
    static std::shared_ptr<MKVCPBGRequestClient> initWithHttpFlag(int flag, device::UIViewController* window) {
        return std::make_shared<MKVCPBGRequestClient>(flag, window);
    }
    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;

private:
    void ShowLogin();
    int flag_;
    device::UIViewController* window_;
};

// The store SDK's statistics forwarding into MKVCPToolConstants' identity fields and its
// collection address.
class MCiteCollectClient {
public:
    static void dataCollectionInit(int gameId, int serverId, const std::string& serverIp, const std::string& account,
                                   const std::string& roleName, const std::string& channelId, bool debug);
    static bool collectIsInit();
    // The app-run event (act 32).
    static void collectLuncher();
    // The off-line event (act 14); nothing while isBackGroud is set.
    static void collectOffLine(int time);
};

// Presents the login screen over a controller; the saved passport and password go into its
// fields when asked and known.
void PresentStoreLogin(device::UIViewController* over, bool fillSaved);

}  // namespace sdk
