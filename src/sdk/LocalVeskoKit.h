#pragma once
// The statistics kit, advertising beacons and pop-up binding the client links until the
// publisher's own are built. They answer from the device's facts: the version check posts
// "kKvFoundNewVersionNeedUpdate" when the device says an update is required, else
// "showAlertMessageForUpdate"; the five registration and account requests, once a service
// address is set, answer {"msgcode": "10001", "message": "网络连接超时"} (no service is reached
// from this device); the push token is never received; the UUID is made on first request;
// phone information comes from the device; the battery level is unknown (-100). Every other
// call is logged once by name and does nothing. Answers are posted in a later frame.
// Main thread.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "bridge/native/VeskoKit.h"
#include "sdk/Later.h"

namespace sdk {

class LocalVeskoKit : public game::native::MobileVeskoKit {
public:
    void checkUpdateForUrl(const std::string& address) override;
    int getUpdateStauts() override { return 0; }
    void setDebugModel(bool debug) override { debug_ = debug; }
    bool getDebugModel() override { return debug_; }
    void initRegisterServerAddress(const std::string& address) override { registerAddress_ = address; }
    void commondRegisternew(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) override;
    void mobileRegister(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&) override;
    void checkAccount(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) override;
    void sendSMS(const std::string&) override;
    void onekeyRegisternew(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&) override;
    void dataCollectionInit(int, int, const std::string&, const std::string&, const std::string&,
                            const std::string&, bool) override { Once("dataCollectionInit"); }
    void collectLogin(long long) override { Once("collectLogin"); }
    void collectCreateRole(int) override { Once("collectCreateRole"); }
    void collectOffLine(int) override { Once("collectOffLine"); }
    void collectBackGround(long long) override { Once("collectBackGround"); }
    void collectActivation() override { Once("collectActivation"); }
    void collectLoadResource(bool) override { Once("collectLoadResource"); }
    void appLuncher() override { Once("appLuncher"); }
    void appWakeUp() override { Once("appWakeUp"); }
    void logout(long long) override { Once("logout"); }
    void customEvent(int, const std::string&) override { Once("customEvent"); }
    void initPushMsg() override { Once("initPushMsg"); }
    std::optional<std::string> getDeviceToke() override { return std::nullopt; }
    std::string getUUID() override;
    void getSceneID(const std::string&) override { Once("getSceneID"); }
    std::vector<std::pair<std::string, std::string>> getPhoneInfo() override;
    double getBatteryLevel() override { return -100; }
    int32_t pingTime(const std::string&) override {
        Once("pingTime");
        return 30000;
    }
    void startANotfi(const std::string&, int, const std::string&) override { Once("startANotfi"); }
    void startANotfiWithDay(const std::string&, const std::string&, const std::string&) override {
        Once("startANotfiWithDay");
    }
    void startLoading(const std::string&) override { Once("startLoading"); }
    void stopLoading() override { Once("stopLoading"); }
    void callTheCustomService(const std::string&) override { Once("callTheCustomService"); }
    void saveDataToDevice(const std::string&, const std::string&, bool) override { Once("saveDataToDevice"); }
    void showADFromURL(const std::string&, device::UIView*) override { Once("showADFromURL"); }
    bool postIAPinfo(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&) override {
        Once("postIAPinfo");
        return false;
    }
    void initExceptionCatch(const std::string&, int, const std::string&, const std::string&, const std::string&,
                            bool) override {
        Once("initExceptionCatch");
    }
    void postUpdateNetworkInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) override {
        Once("postUpdateNetworkInfo");
    }
    void sendFileToServer(const std::string&, const std::string&, const std::string&, int) override {
        Once("sendFileToServer");
    }
    void setCurrLanguage(const std::string&) override { Once("setCurrLanguage"); }

private:
    void Once(const char* call);
    void RegistrationReply(const char* notification);
    std::set<std::string> logged_;
    bool debug_ = false;
    std::string registerAddress_;
    std::string uuid_;
    Later later_;
};

class LocalAdCollectKit : public game::native::AdCollectKit {
public:
    void gameStart(const std::string&, const std::string&, const std::string&) override;
    void gameEnd(const std::string&, const std::string&, const std::string&) override;
    void customEvent(const std::string&, const std::string&, const std::string&, const std::string&) override;

private:
    std::set<std::string> logged_;
};

}  // namespace sdk
