// The kit's purchase report against the HTTP peer, its keychain store and its local
// notifications by key.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "KitTestSupport.h"
#include "peers/HttpPeer.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Keychain.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "support/LogCapture.h"

namespace purchase_and_notifications_test {

namespace {

using namespace std::chrono_literals;

TEST(PurchaseReport, TheSealedRecordGoesOutAndOnlySuccessTrueCounts) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    sdk::MobileVeskoKit facade;
    const std::string key = sdk::SdkSettings::Get("purchaseReportKey");
    ASSERT_EQ(key.size(), 16u);
    struct ReplyCase {
        const char* what;
        peers::HttpPeer::Reply reply;
        bool accepted;
    };
    const std::vector<ReplyCase> cases = {
        {"success true", {200, R"({"success":true})", "application/json"}, true},
        {"success false", {200, R"({"success":false})", "application/json"}, false},
        {"no member", {200, "{}", "application/json"}, false},
        {"success as a text", {200, R"({"success":"true"})", "application/json"}, false},
        {"not JSON", {200, "ok", "text/plain"}, false},
        {"an empty reply", {200, "", "text/plain"}, false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        http.SetReply("/iap", c.reply);
        EXPECT_EQ(facade.postIAPinfo("acc", "Role", "7", "3", "o-1", "p.gold", "6", "1", "s1g", http.Url("/iap")),
                  c.accepted);
    }
    // The one field, the record sealed under the key; empty texts stay as empty members.
    http.SetReply("/iap", {200, R"({"success":true})", "application/json"});
    ASSERT_TRUE(facade.postIAPinfo("acc", "", "7", "3", "o-2", "p.gold", "", "1", "s1g", http.Url("/iap")));
    const auto last = http.received().back();
    ASSERT_EQ(last.params.size(), 1u);
    const auto sealed = last.params.find("jsonString");
    ASSERT_NE(sealed, last.params.end());
    const auto plain = sdk::CMVeskoUtil::stringDecodeFromAES(sealed->second, key);
    ASSERT_TRUE(plain);
    const auto record = nlohmann::json::parse(*plain);
    EXPECT_EQ(record, (nlohmann::json{{"account", "acc"}, {"roleName", ""}, {"gameId", "7"}, {"serverId", "3"},
                                      {"orderId", "o-2"}, {"productId", "p.gold"}, {"price", ""}, {"quantity", "1"},
                                      {"sign", "s1g"}}));

    // An unreachable service: false within its time-out.
    http.DelayReply("/iap", 12s);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(facade.postIAPinfo("acc", "Role", "7", "3", "o-3", "p", "6", "1", "s", http.Url("/iap")));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 11.5s);
}

TEST(KitKeychain, ANewKeyIsAddedAndAnExistingOneReplacedOnlyWithTheUpdateFlag) {
    kittest::KitWorld kit;
    sdk::MobileVeskoKit facade;
    device::DeviceFacts::set_bundleIdentifier("com.example.game");
    EXPECT_EQ(sdk::MobileVeskoKit::KeychainService(), "com.example.game.keychain");
    testsupport::LogCapture log;
    facade.saveDataToDevice("VeskoShowPhoneAlert", "unfinished", false);
    facade.saveDataToDevice("VeskoShowPhoneAlert", "finished", false);
    EXPECT_EQ(sdk::MobileVeskoKit::getDataFromDevice("VeskoShowPhoneAlert"), "unfinished") << "kept";
    facade.saveDataToDevice("VeskoShowPhoneAlert", "finished", true);
    EXPECT_EQ(sdk::MobileVeskoKit::getDataFromDevice("VeskoShowPhoneAlert"), "finished") << "replaced";
    EXPECT_EQ(device::Keychain::Get("com.example.game.keychain.VeskoShowPhoneAlert"), "finished");
    EXPECT_FALSE(sdk::MobileVeskoKit::getDataFromDevice("missing"));
    facade.saveDataToDevice("", "v", true);
    facade.saveDataToDevice("k", "", true);
    EXPECT_FALSE(sdk::MobileVeskoKit::getDataFromDevice("k"));
    EXPECT_FALSE(log.Contains("unfinished"));
    EXPECT_FALSE(log.Contains("finished"));
    device::DeviceFacts::Reset();
}

TEST(KitNotifications, EachKeyHoldsOneNotificationAndMinusOneOnlyCancels) {
    kittest::KitWorld kit;
    sdk::MobileVeskoKit facade;
    using device::LocalNotifications;
    using Repeat = device::UILocalNotification::Repeat;
    sdk::CMVeskoUtil::SetNowForTests(1798000000);
    facade.startANotfi("stamina", 600, "Stamina is full");
    facade.startANotfi("boss", 60, "The boss is up");
    facade.startANotfi("stamina", 1200, "Stamina is full again");  // replaces the first
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].userInfo.at("key"), "boss");
    EXPECT_EQ(list[1].userInfo.at("key"), "stamina");
    EXPECT_EQ(list[1].alertBody, "Stamina is full again");
    EXPECT_EQ(list[1].fireDate, 1798000000.0 + 1200);
    EXPECT_EQ(list[1].repeatInterval, Repeat::None);
    EXPECT_EQ(list[1].soundName, LocalNotifications::kDefaultSound);
    for (const auto& n : list) EXPECT_EQ(n.applicationIconBadgeNumber, 1) << "set, never counted up";

    facade.startANotfi("boss", -1, "");
    list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 1u) << "-1 only cancels";
    EXPECT_EQ(list[0].userInfo.at("key"), "stamina");

    // The dated forms: at that local time, repeating daily or weekly.
    facade.startANotfiWithDay("daily", "2015-06-01 20:00:00", "Evening");
    sdk::MobileVeskoKit::startANotfiWithWeak("weekly", "2015-06-01 08:30:00", "Monday");
    list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].repeatInterval, Repeat::Day);
    EXPECT_EQ(list[2].repeatInterval, Repeat::Week);
    const std::time_t at = static_cast<std::time_t>(list[1].fireDate);
    std::tm local{};
    localtime_r(&at, &local);
    EXPECT_EQ(local.tm_year, 115);
    EXPECT_EQ(local.tm_mon, 5);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 20);
    EXPECT_EQ(local.tm_min, 0);

    // A text that is no date and time schedules nothing, logged; the key's old one is gone.
    testsupport::LogCapture log;
    for (const char* bad : {"2015-06-01", "2015-02-30 20:00:00", "tomorrow at eight", "2015-06-01 25:00:00"}) {
        facade.startANotfiWithDay("daily", bad, "Evening");
        EXPECT_TRUE(log.Contains(bad)) << bad;
    }
    list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].userInfo.at("key"), "weekly");

    // "-1" is the game's way to clear a dated one: cancelled, with no warning.
    testsupport::LogCapture cleared;
    sdk::MobileVeskoKit::startANotfiWithWeak("weekly", "-1", "");
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_FALSE(cleared.Contains("no date")) << "a clearing is no fault";
    sdk::CMVeskoUtil::SetNowForTests(std::nullopt);
}

}  // namespace

}  // namespace purchase_and_notifications_test
