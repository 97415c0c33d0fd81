#pragma once
// MobileVeskoKit: the statistics kit's facade as the bridge reaches it (game::native::
// MobileVeskoKit). Its set-up, device facts and registration are the kit's own: the state is
// ToolConstants, the registration requests go through RegisterClient to the registration
// service and answer by notification. The families not built yet (statistics events, purchase
// report, crash and log upload, version check, local notifications, screen services) keep the
// local stand-in's answers (LocalVeskoKit).
//
// Set-up: setCurrLanguage reads the bundle's "<language>.ini", else "default.ini", one
// key=value per line (a=b=c gives a -> b; a line without "=" is skipped, a later key wins);
// getUUID is the run's 32-character life-cycle id; initPushMsg adds one observation of the
// push-token notification per call, each storing the token's bytes (the notification's text
// object) as upper-case hexadecimal. Main thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/LocalVeskoKit.h"

namespace sdk {

class MobileVeskoKit : public LocalVeskoKit {
public:
    void setDebugModel(bool debug) override;
    bool getDebugModel() override;
    void initRegisterServerAddress(const std::string& address) override;
    void commondRegisternew(const std::string& userName, const std::string& password, const std::string& accessId,
                            const std::string& accessPwd, const std::string& accessType, const std::string& seed,
                            const std::string& gameId, const std::string& channelId, const std::string& partnerId,
                            const std::string& mobile) override;
    void mobileRegister(const std::string& mobile, const std::string& password, const std::string& smsCode,
                        const std::string& accessId, const std::string& accessPwd, const std::string& accessType,
                        const std::string& seed, const std::string& gameId, const std::string& channelId) override;
    void checkAccount(const std::string& account, const std::string& accessId, const std::string& accessPwd,
                      const std::string& accessType, const std::string& seed) override;
    void sendSMS(const std::string& mobile) override;
    void onekeyRegisternew(const std::string& accessId, const std::string& accessPwd, const std::string& accessType,
                           const std::string& seed, const std::string& gameId, const std::string& channelId,
                           const std::string& pid) override;
    void initPushMsg() override;
    std::optional<std::string> getDeviceToke() override;
    std::string getUUID() override;
    void getSceneID(const std::string& sceneId) override;
    std::vector<std::pair<std::string, std::string>> getPhoneInfo() override;
    double getBatteryLevel() override;
    int32_t pingTime(const std::string& host) override;
    void setCurrLanguage(const std::string& language) override;

    // Set-up and device facts the bridge does not reach.
    static void registerApp(const std::string& key);
    static void initLifeCycleCatch();
    static std::string getDeviceType();
    static std::string getDeviceId();
    static std::string getIPAddress();
    static std::string getBroadcastAddress();
    static std::string getOSType();  // "3" jailbroken, else "2"
    static std::string getNetworkType();
    static std::string getCTCarrierName();
    static bool isMobileNumber(const std::string& text);
    static std::string getArchiture();
};

}  // namespace sdk
