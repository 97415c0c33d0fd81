// The kit's statistics events: the common fields and their verification key, each event's own
// fields, and the client freed once its request has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "KitTestSupport.h"
#include "peers/HttpPeer.h"
#include "peers/KitServices.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/DataCollectClient.h"

namespace collection_test {

namespace {

using kittest::FieldsOf;
using kittest::KeysOf;
using kittest::Pairs;
using kittest::ValueOf;

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

TEST(Collection, VerificationKeyPadsTheGameIdToThreeAndTheActIdToSix) {
    kittest::KitWorld kit;
    sdk::ToolConstants& s = sdk::ToolConstants::getInstance();
    s.severId = 1;
    s.account = "abc";
    struct KeyCase {
        int gameId;
        int actId;
        const char* text;
    };
    for (const KeyCase& c : {KeyCase{7, 33, "0071000033abc"}, KeyCase{123, 2, "1231000002abc"},
                             KeyCase{23, 2, "0231000002abc"}, KeyCase{45, 1234567, "04511234567abc"}}) {
        s.gameId = c.gameId;
        auto client = sdk::DataCollectClient::make();
        client->actId = c.actId;
        EXPECT_EQ(client->verstr(), Upper(sdk::CMVeskoUtil::md5(c.text))) << c.text;
    }
}

TEST(Collection, EventsPostTheCommonFieldsThenTheirOwnAndTheClientIsFreedAfterwards) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitServices services;
    services.Serve(http);
    sdk::ToolConstants& s = sdk::ToolConstants::getInstance();
    s.caijiIp = http.Url("/actionimp.json");
    s.gameId = 7;
    s.severId = 3;
    s.account = "acc";
    s.roleName = "Role";
    s.clientIP = "203.0.113.9";
    s.serverIp = "10.0.0.2";
    s.sceneID = "";
    const std::string phone = sdk::CMVeskoUtil::getPhonInfo();
    const std::vector<std::string> common{"game_id", "server_id", "act_id", "act_result", "acount", "role_name",
                                          "c_ip", "c_type", "server_ip", "mac_addr", "v_key"};

    struct Event {
        const char* what;
        std::function<void(sdk::DataCollectClient&)> send;
        std::string actId;
        Pairs own;  // the fields after the common ones
        std::string actResult = "1";
    };
    const std::vector<Event> events = {
        {"login", [](auto& c) { c.sendLoginRequest(42); }, "2", {{"act_time", "42"}, {"extend_data", phone}}},
        {"role created", [](auto& c) { c.sendCreateRoleRequest(-5); }, "3", {{"act_time", "-5"}, {"extend_data", phone}}},
        {"off line", [](auto& c) { c.sendOffLineRequest(7); }, "14", {{"act_time", "7"}, {"extend_data", phone}}},
        {"activation", [](auto& c) { c.sendActivationRequest(); }, "30", {{"extend_data", phone}}},
        {"resources loaded", [](auto& c) { c.sendLoadResourceRequest(true); }, "31", {{"extend_data", phone}}},
        {"launch", [](auto& c) { c.sendLuncherRequest(); }, "32", {{"extend_data", phone}}},
        {"run time", [](auto& c) { c.sendBackGroundRequest(75); }, "20", {{"extend_data", phone + ":75|"}}},
        {"resources failed", [](auto& c) { c.sendLoadResourceRequest(false); }, "31", {{"extend_data", phone}}, "0"},
        {"logout", [](auto& c) { c.sendLogoutRequest(9); }, "33", {{"extend_data", phone + "9|"}}},
        {"custom", [](auto& c) { c.sendEventRequest(50, "lvl=3"); }, "50", {{"extend_data", "lvl=3"}}},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        SCOPED_TRACE(e.what);
        std::weak_ptr<sdk::DataCollectClient> alive;
        {
            auto client = sdk::DataCollectClient::make();
            alive = client;
            e.send(*client);
        }
        EXPECT_FALSE(alive.expired()) << "its request holds it";
        ASSERT_TRUE(http.WaitFor(i + 1, std::chrono::seconds(5)));
        const Pairs fields = FieldsOf(http.received()[i].body);
        std::vector<std::string> keys = common;
        for (const auto& [k, v] : e.own) keys.push_back(k);
        EXPECT_EQ(KeysOf(fields), keys);
        EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const auto& f) { return f.first == "act_result"; }), 1);
        EXPECT_EQ(ValueOf(fields, "act_result"), e.actResult);
        EXPECT_EQ(ValueOf(fields, "act_id"), e.actId);
        EXPECT_EQ(ValueOf(fields, "game_id"), "7");
        EXPECT_EQ(ValueOf(fields, "c_type"), "18");
        EXPECT_EQ(ValueOf(fields, "c_ip"), "203.0.113.9");
        const std::string act = std::string(6 - e.actId.size(), '0') + e.actId;
        EXPECT_EQ(ValueOf(fields, "v_key"), Upper(sdk::CMVeskoUtil::md5("0073" + act + "acc")));
        for (const auto& [k, v] : e.own) EXPECT_EQ(ValueOf(fields, k), v) << k;
        ASSERT_TRUE(kit.RunUntil([&] { return alive.expired(); })) << "freed after its reply";
    }

    // A failed post frees the client too, and tells nobody.
    s.caijiIp = "http://127.0.0.1:1/actionimp.json";
    std::weak_ptr<sdk::DataCollectClient> failed;
    {
        auto client = sdk::DataCollectClient::make();
        failed = client;
        client->sendWakeUp();
    }
    ASSERT_TRUE(kit.RunUntil([&] { return failed.expired(); }));
}

}  // namespace

}  // namespace collection_test
