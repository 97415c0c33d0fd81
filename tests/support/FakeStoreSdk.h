/*
 * Lets a test play the store SDK from both sides. Link registers a new fake as the
 * RedovComPlatform and hands the same object to the test, so calls the bridge makes through the
 * base class land in a list the test can read. The two getters are the exception: they return
 * preset fields and leave no entry. Nothing is answered from inside a call, so a test first
 * triggers the bridge, then checks calls, then uses Post to deliver the outcome.
 */
#pragma once
// A scriptable store SDK for the bridge tests: records each call with its arguments in order and
// answers only when the test posts the SDK's notifications itself (Post), as the real SDK
// answers after its own HTTP round trips.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/native/StoreSdk.h"
#include "platform/device/DeviceViews.h"

namespace testsupport {

class FakeStoreSdk : public game::native::RedovComPlatform {
public:
    struct Call {
        std::string name;
        // Kept in parameter order, so swapped arguments show up as swapped entries.
        std::vector<std::string> args;
        // Null for operations that take no controller, and also when the caller passed null. It is
        // for comparing identity only, as it does not keep the controller alive.
        const device::UIViewController* view = nullptr;
    };
    std::vector<Call> calls;
    // Both fields are read at each getter call, so a test can change them midway, for instance
    // before posting a second login.
    std::string sessionId = "S1";
    std::string loginUin = "U1";

    // Links a fresh fake for the test's lifetime.
    static std::shared_ptr<FakeStoreSdk> Link() {
        auto fake = std::make_shared<FakeStoreSdk>();
        game::native::RedovComPlatform::Link(fake);
        return fake;
    }
    // Static because it goes through the shared notification centre and not through a particular
    // fake; what it reaches depends on who observes that name.
    static void Post(const char* name, std::vector<std::pair<std::string, std::string>> info = {}) {
        device::NotificationCenter::defaultCenter().post(name, std::move(info));
    }
    // Returns copies in call order. Calls made later do not appear in a result already taken, so
    // ask again after each step.
    std::vector<Call> CallsOf(const std::string& name) const {
        std::vector<Call> out;
        for (const auto& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }

    void veskoInit(const std::string& appKey, const std::string& appId, const std::string& channel) override {
        calls.push_back({"veskoInit", {appKey, appId, channel}});
    }
    void veskoLogin(device::UIViewController* view) override { calls.push_back({"veskoLogin", {}, view}); }
    std::string getSessionId() override { return sessionId; }
    std::string getLoginUin() override { return loginUin; }
    void veskoUniPayAsyn(const std::string& order, const std::string& productId, const std::string& productName,
                         const std::string& price, const std::string& description,
                         device::UIViewController* window) override {
        // The price is args[3], still as the text the caller gave, and the window goes into view.
        calls.push_back({"veskoUniPayAsyn", {order, productId, productName, price, description}, window});
    }
    void veskoLogOut() override { calls.push_back({"veskoLogOut", {}}); }
    void veskoLevelUpload(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) override {
        calls.push_back({"veskoLevelUpload", {a, b, c, d}});
    }
    void veskoTaskUpload(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override {
        calls.push_back({"veskoTaskUpload", {a, b, c, d}});
    }
    void veskocostUpload(const std::string& a, const std::string& b, const std::string& c) override {
        calls.push_back({"veskocostUpload", {a, b, c}});
    }
    void veskoRankUpload(const std::string& a, const std::string& b, const std::string& c) override {
        calls.push_back({"veskoRankUpload", {a, b, c}});
    }
    void veskoFriendUpload(const std::string& a, const std::string& b, const std::string& c) override {
        calls.push_back({"veskoFriendUpload", {a, b, c}});
    }
};

}  // namespace testsupport
