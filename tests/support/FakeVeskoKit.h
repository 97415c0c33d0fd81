/*
 * Puts one recording object behind three kit interfaces, so that calls to any of them share a
 * single list and a test can check their order across kits. Each operation hands its arguments to
 * R, which turns them into text through the S overloads and appends one KitCall. Operations with a
 * result log the call first and then return a field or a fixed value. Link fills the three slots
 * and Unlink empties them, so a test should pair the two.
 */
#pragma once
// Scriptable stand-ins for the statistics kit, the advertising beacons and the pop-up binding:
// each records its calls as the operation's name and its arguments as texts, in order; the
// results are fields the test sets; answers come only from the test posting notifications.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/native/VeskoKit.h"
#include "platform/device/DeviceViews.h"

namespace testsupport {

// The defaulted comparison covers the name and every argument, so a test can compare a whole list
// of calls with an expected one in a single check.
struct KitCall {
    std::string name;
    std::vector<std::string> args;
    friend bool operator==(const KitCall&, const KitCall&) = default;
};

class FakeVeskoKit : public game::native::MobileVeskoKit, public game::native::AdCollectKit,
                     public game::native::KvComPlatform {
public:
    std::vector<KitCall> calls;
    // No value means the kit has no token, which differs from an empty one.
    std::optional<std::string> deviceToken;
    std::string uuid;
    int updateStatus = 0;
    bool postResult = false;
    double battery = 57.5;
    int ping = 42;
    // Stays -1 until setCurrLanguage runs, so a 0 here shows that the badge was already 0 at that
    // call.
    int badgeAtLanguage = -1;  // the icon badge when the language was set

    static std::shared_ptr<FakeVeskoKit> Link() {
        auto fake = std::make_shared<FakeVeskoKit>();
        // The same pointer goes into all three slots; separate fakes would lose the order of calls
        // between the interfaces.
        game::native::MobileVeskoKit::Link(fake);
        game::native::AdCollectKit::Link(fake);
        game::native::KvComPlatform::Link(fake);
        return fake;
    }
    // Must clear the same slots that Link fills. An interface added to one needs adding to the
    // other, or later tests could still reach this fake.
    static void Unlink() {
        game::native::MobileVeskoKit::Link(nullptr);
        game::native::AdCollectKit::Link(nullptr);
        game::native::KvComPlatform::Link(nullptr);
    }

    static std::string S(const std::string& s) { return s; }
    // A string literal passed to R would land here, because pointer to bool is a better match than
    // a conversion to std::string, and would be logged as "true". Pass a std::string instead.
    static std::string S(bool b) { return b ? "true" : "false"; }
    static std::string S(int v) { return std::to_string(v); }
    static std::string S(long long v) { return std::to_string(v); }
    // Records only whether a pointer was given, not which one. The different words for the two
    // pointer types also show which kind of argument it was.
    static std::string S(const device::UIView* v) { return v ? "view" : "no view"; }
    static std::string S(const device::UIViewController* v) { return v ? "root" : "no root"; }
    template <class... A>
    void R(const char* name, const A&... args) {
        // The braces keep the arguments in order, and no arguments give an empty list. A call
        // startANotfi("k", 5, "t") becomes the name "startANotfi" with "k", "5" and "t".
        calls.push_back({name, {S(args)...}});
    }

    void checkUpdateForUrl(const std::string& a) override { R("checkUpdateForUrl", a); }
    // The comma logs the call first and then yields the field as the result. The other getters in
    // this one-line form work the same way.
    int getUpdateStauts() override { return R("getUpdateStauts"), updateStatus; }
    void setDebugModel(bool d) override { R("setDebugModel", d); }
    // Answers true whatever setDebugModel was given; the setter is only logged.
    bool getDebugModel() override { return R("getDebugModel"), true; }
    void initRegisterServerAddress(const std::string& a) override { R("initRegisterServerAddress", a); }
    void commondRegisternew(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            const std::string& e, const std::string& f, const std::string& g, const std::string& h,
                            const std::string& i, const std::string& j) override {
        R("commondRegisternew", a, b, c, d, e, f, g, h, i, j);
    }
    void mobileRegister(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e, const std::string& f, const std::string& g, const std::string& h,
                        const std::string& i) override {
        R("mobileRegister", a, b, c, d, e, f, g, h, i);
    }
    void checkAccount(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                      const std::string& e) override {
        R("checkAccount", a, b, c, d, e);
    }
    void sendSMS(const std::string& a) override { R("sendSMS", a); }
    void onekeyRegisternew(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                           const std::string& e, const std::string& f, const std::string& g) override {
        R("onekeyRegisternew", a, b, c, d, e, f, g);
    }
    // Numbers and the flag are logged as text too, so an expected entry spells them as "1" or
    // "true".
    void dataCollectionInit(int a, int b, const std::string& c, const std::string& d, const std::string& e,
                            const std::string& f, bool g) override {
        R("dataCollectionInit", a, b, c, d, e, f, g);
    }
    void collectLogin(long long t) override { R("collectLogin", t); }
    void collectCreateRole(int t) override { R("collectCreateRole", t); }
    void collectOffLine(int t) override { R("collectOffLine", t); }
    void collectBackGround(long long t) override { R("collectBackGround", t); }
    void collectActivation() override { R("collectActivation"); }
    void collectLoadResource(bool b) override { R("collectLoadResource", b); }
    void appLuncher() override { R("appLuncher"); }
    void appWakeUp() override { R("appWakeUp"); }
    void logout(long long t) override { R("logout", t); }
    void customEvent(int id, const std::string& c) override { R("customEvent", id, c); }
    void initPushMsg() override { R("initPushMsg"); }
    std::optional<std::string> getDeviceToke() override { return R("getDeviceToke"), deviceToken; }
    std::string getUUID() override { return R("getUUID"), uuid; }
    void getSceneID(const std::string& s) override { R("getSceneID", s); }
    // The pairs are fixed and come in this order, so a test can expect the exact text built from
    // them.
    std::vector<std::pair<std::string, std::string>> getPhoneInfo() override {
        R("getPhoneInfo");
        return {{"useMemory", "120"}, {"net", "wifi"}};
    }
    double getBatteryLevel() override { return R("getBatteryLevel"), battery; }
    // Gives the same time for every host; the host is seen only in the logged call.
    int32_t pingTime(const std::string& host) override { return R("pingTime", host), ping; }
    // Here the second argument is an int and in startANotfiWithDay it is a string. Both end up as
    // text, so the operation's name is what tells the two apart.
    void startANotfi(const std::string& k, int s, const std::string& t) override { R("startANotfi", k, s, t); }
    void startANotfiWithDay(const std::string& k, const std::string& s, const std::string& t) override {
        R("startANotfiWithDay", k, s, t);
    }
    void startLoading(const std::string& t) override { R("startLoading", t); }
    void stopLoading() override { R("stopLoading"); }
    void callTheCustomService(const std::string& n) override { R("callTheCustomService", n); }
    void saveDataToDevice(const std::string& k, const std::string& v, bool u) override {
        R("saveDataToDevice", k, v, u);
    }
    void showADFromURL(const std::string& a, device::UIView* v) override { R("showADFromURL", a, v); }
    bool postIAPinfo(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     const std::string& e, const std::string& f, const std::string& g, const std::string& h,
                     const std::string& i, const std::string& j) override {
        // Logged even when the answer is false, which is the default. A test of the success path
        // sets postResult before the call.
        R("postIAPinfo", a, b, c, d, e, f, g, h, i, j);
        return postResult;
    }
    void initExceptionCatch(const std::string& p, int id, const std::string& r, const std::string& a,
                            const std::string& f, bool o) override {
        R("initExceptionCatch", p, id, r, a, f, o);
    }
    void postUpdateNetworkInfo(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                               const std::string& e) override {
        R("postUpdateNetworkInfo", a, b, c, d, e);
    }
    void sendFileToServer(const std::string& f, const std::string& s, const std::string& a, int m) override {
        R("sendFileToServer", f, s, a, m);
    }
    void setCurrLanguage(const std::string& l) override {
        // Read at the moment of the call, because the badge may change afterwards and the logged
        // call could not show what it was. A second call overwrites the first reading.
        badgeAtLanguage = device::UIApplication::applicationIconBadgeNumber();
        R("setCurrLanguage", l);
    }
    // The beacons.
    void gameStart(const std::string& a, const std::string& b, const std::string& c) override {
        R("gameStart", a, b, c);
    }
    void gameEnd(const std::string& a, const std::string& b, const std::string& c) override { R("gameEnd", a, b, c); }
    // Two of the interfaces have a customEvent, told apart by their parameters. This one is logged
    // under another name so that an expected list cannot confuse them.
    void customEvent(const std::string& a, const std::string& b, const std::string& c, const std::string& d) override {
        R("adCustomEvent", a, b, c, d);
    }
    // The pop-up binding.
    void bindMobile(device::UIViewController* v) override { R("bindMobile", v); }
};

}  // namespace testsupport
