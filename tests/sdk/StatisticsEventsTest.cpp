// The kit's statistics initialisation, its life-cycle observers and the events' drop rules,
// against the HTTP peer's collection and address-lookup services.
#include <gtest/gtest.h>

#include <chrono>

#include "KitTestSupport.h"
#include "peers/HttpPeer.h"
#include "peers/KitReportServices.h"
#include "peers/KitServices.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/Application.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"

namespace statistics_events_test {

namespace {

using namespace std::chrono_literals;
using kittest::ValueOf;

class StatisticsEvents : public ::testing::Test {
protected:
    StatisticsEvents() {
        services.Serve(http);
        reports.Serve(http);
        // The debug services answer on their own paths, so a test sees which one was used.
        http.OnRequest("/debug/actionimp.json", [](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, R"({"code":0})", "application/json"};
        });
        http.OnRequest("/debug/VeskoStatisticTool/user/IpServlet", [](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, R"({"ip":"198.51.100.7"})", "application/json"};
        });
        Set("collectionProductionAddress", http.Url("/actionimp.json"));
        Set("collectionDebugAddress", http.Url("/debug/actionimp.json"));
        Set("statisticToolProductionBase", http.Url("/VeskoStatisticTool"));
        Set("statisticToolDebugBase", http.Url("/debug/VeskoStatisticTool"));
    }
    ~StatisticsEvents() override {
        kit.RunUntil([] { return device::FormRequest::InFlight() == 0; });  // every event answered
        sdk::CMVeskoUtil::SetNowForTests(std::nullopt);
    }
    static void Set(const char* name, const std::string& value) { ASSERT_TRUE(sdk::SdkSettings::Set(name, value)); }

    void Init(bool debug = false) { facade.dataCollectionInit(7, 3, "10.0.0.2", "acc", "Role", "ch1", debug); }

    // The act ids of the collection posts so far (every path), in arrival order.
    std::vector<std::string> Acts() const {
        std::vector<std::string> acts;
        for (const auto& r : http.received())
            if (r.path.find("actionimp.json") != std::string::npos) acts.push_back(r.params.find("act_id")->second);
        return acts;
    }
    // Waits in wall time until `n` collection posts arrived, then a few frames more for strays.
    std::vector<std::string> AwaitActs(size_t n) {
        kit.RunUntil([&] { return Acts().size() >= n; });
        kit.world.Step(3);
        return Acts();
    }
    std::vector<peers::HttpPeer::Request> Posts(const std::string& path) const {
        std::vector<peers::HttpPeer::Request> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }

    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitServices services;
    peers::KitReportServices reports;
    sdk::MobileVeskoKit facade;
};

TEST_F(StatisticsEvents, EventsWaitForTheInitialisationAndOffLineWaitsForTheForeground) {
    facade.collectLogin(5);
    facade.appLuncher();
    facade.customEvent(50, "x");
    EXPECT_FALSE(sdk::MobileVeskoKit::collectIsInit());
    Init();
    EXPECT_TRUE(sdk::MobileVeskoKit::collectIsInit());
    EXPECT_EQ(sdk::ToolConstants::getInstance().clientIP, "127.0.0.1") << "looked up at the production base";
    facade.collectLogin(5);
    EXPECT_EQ(AwaitActs(1), (std::vector<std::string>{"2"})) << "nothing from before the initialisation";

    engine::Application::NotifyPause(true);  // the background: one run-time event
    EXPECT_TRUE(sdk::ToolConstants::getInstance().isBackGroud);
    facade.collectOffLine(9);
    engine::Application::NotifyPause(false);  // the foreground again: a wake-up
    facade.collectOffLine(9);
    facade.customEvent(50, "lvl=3");
    const auto acts = AwaitActs(5);
    EXPECT_EQ(acts, (std::vector<std::string>{"2", "20", "10", "14", "50"}));
    const auto posts = Posts("/actionimp.json");
    ASSERT_EQ(posts.size(), 5u);
    EXPECT_EQ(ValueOf(kittest::Pairs(posts[4].params.begin(), posts[4].params.end()), "extend_data"), "lvl=3");
    EXPECT_EQ(ValueOf(kittest::Pairs(posts[0].params.begin(), posts[0].params.end()), "c_ip"), "127.0.0.1");
}

TEST_F(StatisticsEvents, TheDebugFlagPicksTheDebugServicesAndALaterInitialisationKeepsTheAddress) {
    Init(true);
    EXPECT_EQ(sdk::ToolConstants::getInstance().clientIP, "198.51.100.7");
    facade.appWakeUp();
    EXPECT_EQ(AwaitActs(1).size(), 1u);
    EXPECT_EQ(Posts("/debug/actionimp.json").size(), 1u);

    Init(false);  // the collection address changes, the looked-up address stays
    EXPECT_EQ(sdk::ToolConstants::getInstance().clientIP, "198.51.100.7");
    EXPECT_EQ(Posts(peers::KitReportServices::kLookupPath).size(), 0u);
    EXPECT_EQ(Posts("/debug/VeskoStatisticTool/user/IpServlet").size(), 1u) << "looked up once";
    facade.appWakeUp();
    AwaitActs(2);
    EXPECT_EQ(Posts("/actionimp.json").size(), 1u);
}

TEST_F(StatisticsEvents, TheAddressLookupGivesNoneWithoutIpAndZerosOnATimeOut) {
    struct LookupCase {
        const char* what;
        peers::HttpPeer::Reply reply;
        bool late;
        std::optional<std::string> address;
    };
    const std::vector<LookupCase> cases = {
        {"a JSON object with ip", {200, R"({"ip":"203.0.113.4"})", "application/json"}, false, "203.0.113.4"},
        {"no ip", {200, R"({"addr":"203.0.113.4"})", "application/json"}, false, std::nullopt},
        {"not JSON", {200, "203.0.113.4", "text/plain"}, false, std::nullopt},
        {"an answer after the 3 s time-out", {200, R"({"ip":"203.0.113.4"})", "application/json"}, true, "0.0.0.0"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        http.ClearFaults();
        http.SetReply("/look/user/IpServlet", c.reply);
        if (c.late) http.DelayReply("/look/user/IpServlet", 4500ms);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(sdk::MobileVeskoKit::deviceIPAdress(http.Url("/look")), c.address);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
    }
}

TEST_F(StatisticsEvents, TheLifeCycleSendsActivationOnceRunTimeOncePerBackgroundAndObservesOnce) {
    Init();
    Init();  // twice: one observation of each notification
    auto& center = device::NotificationCenter::defaultCenter();
    const int64_t now = 1798000000;
    sdk::CMVeskoUtil::SetNowForTests(now);
    center.post(device::kApplicationDidFinishLaunching, std::string());  // the first launch
    center.post(device::kApplicationDidFinishLaunching, std::string());  // a later one
    EXPECT_EQ(AwaitActs(3), (std::vector<std::string>{"30", "32", "32"}));
    EXPECT_TRUE(sdk::FileUtil::fileISExist(sdk::MobileVeskoKit::kActivationMarker));

    // startTime still 0: the run time is the whole current time.
    center.post(device::kApplicationDidEnterBackground, std::string());
    center.post(device::kApplicationDidEnterBackground, std::string());  // no second run-time event
    center.post(device::kApplicationDidBecomeActive, std::string());
    sdk::CMVeskoUtil::SetNowForTests(now + 90);
    center.post(device::kApplicationDidEnterBackground, std::string());
    EXPECT_EQ(AwaitActs(6), (std::vector<std::string>{"30", "32", "32", "20", "10", "20"}));
    const auto posts = Posts("/actionimp.json");
    auto extend = [&](size_t i) {
        return ValueOf(kittest::Pairs(posts[i].params.begin(), posts[i].params.end()), "extend_data");
    };
    const std::string nowField = std::string(":").append(std::to_string(now)).append("|");
    EXPECT_NE(extend(3).find(nowField), std::string::npos) << extend(3);
    EXPECT_EQ(extend(5).substr(extend(5).size() - 4), ":90|") << extend(5);
}

}  // namespace

}  // namespace statistics_events_test
