// The kit's registration posts: fields in order against the HTTP peer, one notification per
// request with the service's reply, and the answers of a request that cannot be answered.
#include <gtest/gtest.h>

#include <functional>

#include "KitTestSupport.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "peers/KitServices.h"
#include "platform/device/DeviceFacts.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/KVHttpRequest.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/RegisterClient.h"

namespace registration_test {

namespace {

using kittest::FieldsOf;
using kittest::KeysOf;
using kittest::Pairs;
using kittest::ValueOf;
using Keys = std::vector<std::string>;

struct Case {
    const char* what;
    std::function<void(sdk::MobileVeskoKit&, const std::string& base)> call;
    const char* path;
    Keys keys;
    Pairs values;  // some of the fields, by value
    const char* notification;
};

TEST(Registration, EveryPostSendsItsFieldsInOrderAndAnswersOnceWithTheServicesReply) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::KitServices services;
    services.Serve(http);
    device::DeviceFacts::set_shortVersion("1.4.2");
    const std::string phoneType = sdk::CMVeskoUtil::deviceID() + "|" + sdk::CMVeskoUtil::CTCarrierName();
    const std::string note = "ch7|1.4.2|" + phoneType;
    const std::string base = http.Url("/register/");

    const std::vector<Case> cases = {
        {"account check, debug off",
         [](sdk::MobileVeskoKit& k, const std::string&) {
             k.setDebugModel(false);
             k.checkAccount("alice", "16", "pw", "1", "sd");
         },
         "/register/user/CheckAccount",
         {"account", "accessId", "accessPwd", "accessType", "seed", "isDebug"},
         {{"account", "alice"}, {"accessPwd", "pw"}, {"seed", "sd"}, {"isDebug", "0"}},
         game::native::kKvCheckAccount},
        {"by name without pid, debug on",
         [](sdk::MobileVeskoKit& k, const std::string&) {
             k.setDebugModel(true);
             sdk::ToolConstants::getInstance().pid.reset();
             sdk::RegisterClient::initWithConfig("16", "pw", "1", "sd", "23", true)->normalRegister("bob", "secret");
         },
         "/register/user/RegisterServlet",
         {"cmd", "uname", "password", "phonetype", "channelid", "mobileNo", "version", "accessId", "accessPwd",
          "accessType", "seed", "gameId", "isDebug"},
         {{"cmd", "cregister"}, {"uname", "bob"}, {"password", "secret"}, {"phonetype", phoneType},
          {"version", "1.4.2"}, {"gameId", "23"}, {"isDebug", "1"}},
         game::native::kKvCommonRegister},
        {"by name through the facade: the state written first, pid after gameId",
         [](sdk::MobileVeskoKit& k, const std::string&) {
             k.setDebugModel(false);
             k.commondRegisternew("carol", "pw2", "16", "apw", "1", "sd", "23", "ch7", "P9", "13800000000");
         },
         "/register/user/RegisterServlet",
         {"cmd", "uname", "password", "phonetype", "channelid", "mobileNo", "version", "accessId", "accessPwd",
          "accessType", "seed", "gameId", "pid", "isDebug"},
         {{"channelid", "ch7"}, {"mobileNo", "13800000000"}, {"pid", "P9"}, {"accessPwd", "apw"}},
         game::native::kKvCommonRegister},
        {"one key: the password and seed under their one-key names",
         [](sdk::MobileVeskoKit& k, const std::string&) { k.onekeyRegisternew("16", "apw", "1", "sd", "23", "ch7", "P9"); },
         "/register/user/OneKeyRegisterServlet",
         {"phonetype", "channelid", "version", "accessId", "accessPasswd", "accessType", "accessKey", "gameId", "pid",
          "isDebug"},
         {{"accessPasswd", "apw"}, {"accessKey", "sd"}, {"pid", "P9"}},
         game::native::kKvOneKeyRegister},
        {"by mobile",
         [](sdk::MobileVeskoKit& k, const std::string&) {
             k.mobileRegister("13900000000", "pw3", "4321", "16", "apw", "1", "sd", "23", "ch8");
         },
         "/register/user/RegisterServlet",
         {"cmd", "mobile", "password", "phonetype", "channelid", "version", "accessId", "accessPwd", "accessType",
          "seed", "gameId", "isDebug", "smsCode"},
         {{"cmd", "mregister"}, {"channelid", "ch8"}, {"smsCode", "4321"}},
         game::native::kKvMobileRegister},
        {"SMS code: the kit's own access values, no phone type or version",
         [](sdk::MobileVeskoKit& k, const std::string&) { k.sendSMS("13900000001"); },
         "/register/user/RegisterServlet",
         {"cmd", "mobile", "accessId", "accessPwd", "accessType", "seed", "gameId", "isDebug"},
         {{"cmd", "sendsms"}, {"accessId", "16"}, {"accessType", "1"}, {"gameId", "23"},
          {"accessPwd", sdk::SdkSettings::Get("registrationAccessPassword")},
          {"seed", sdk::SdkSettings::Get("registrationSeed")}},
         game::native::kKvSendSMS},
        {"overseas by name, debug on",
         [](sdk::MobileVeskoKit&, const std::string& b) {
             sdk::OutInterface::commondRegister("dave", "pw4", "d@x.test", "iss", "23", b, "ch7", true);
         },
         "/register/user/OverseasRegisterServlet",
         {"issuerId", "account", "password", "email", "gameId", "adId", "note", "isDebug"},
         {{"issuerId", "iss"}, {"adId", "SJ"}, {"note", note}, {"isDebug", "1"}},
         sdk::kKvCommonRegisterOut},
        {"overseas one key, debug off",
         [](sdk::MobileVeskoKit&, const std::string& b) {
             sdk::OutInterface::onekeyRegister("iss", "23", "8", b, "ch7", false);
         },
         "/register/user/OverseasOnekeyRegisterServlet",
         {"issuerId", "passwdLength", "gameId", "adId", "note", "isDebug"},
         {{"passwdLength", "8"}, {"isDebug", "0"}},
         sdk::kKvOneKeyRegisterOut},
    };

    sdk::MobileVeskoKit facade;
    facade.initRegisterServerAddress(base);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        kittest::Seen seen({c.notification});
        c.call(facade, base);
        ASSERT_TRUE(http.WaitFor(i + 1, std::chrono::seconds(5)));
        const peers::HttpPeer::Request r = http.received()[i];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, c.path);
        const Pairs fields = FieldsOf(r.body);
        EXPECT_EQ(KeysOf(fields), c.keys);
        for (const auto& [k, v] : c.values) EXPECT_EQ(ValueOf(fields, k), v) << k;
        ASSERT_TRUE(kit.RunUntil([&] { return !seen.all.empty(); }));
        kit.world.Step(3);
        ASSERT_EQ(seen.all.size(), 1u);
        EXPECT_EQ(ValueOf(seen.all[0].userInfo, "msgcode"), "1");
        EXPECT_NE(ValueOf(seen.all[0].userInfo, "message"), "<absent>");
    }
    EXPECT_TRUE(services.HasAccount("carol"));
    // The facade wrote the state before its request.
    EXPECT_EQ(sdk::ToolConstants::getInstance().channelID, "ch8");
    EXPECT_EQ(sdk::ToolConstants::getInstance().pid, "P9");
    {  // a taken name: the service's refusal passes as it came
        kittest::Seen seen({game::native::kKvCommonRegister});
        facade.commondRegisternew("carol", "pw", "16", "apw", "1", "sd", "23", "ch7", "", "");
        ASSERT_TRUE(kit.RunUntil([&] { return !seen.all.empty(); }));
        EXPECT_EQ(seen.all[0].userInfo, (Pairs{{"msgcode", "2"}, {"message", "用户名已存在"}}));
    }
    device::DeviceFacts::Reset();
}

TEST(Registration, RepliesBecomeTheirNotificationAndEveryFailureTheTimeOutReply) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    http.SetReply("/r/user/CheckAccount",
                  {200, R"({"msgcode":2,"message":"用户名已存在","info":{"fille":"a.txt"},"ok":true})", "application/json"});
    http.SetReply("/t/user/CheckAccount", {200, "Service Unavailable", "text/plain"});
    http.SetReply("/a/user/CheckAccount", {200, R"([1,"x"])", "application/json"});
    http.SetReply("/x/user/CheckAccount", {200, "{}", "application/json"});
    http.ResetConnection("/x/user/CheckAccount");
    http.SetReply("/s/user/CheckAccount", {200, "{}", "application/json"});
    http.DelayReply("/s/user/CheckAccount", std::chrono::milliseconds(12000));
    sdk::MobileVeskoKit facade;

    struct Reply {
        const char* base;
        Pairs userInfo;
        std::string object;
    };
    const Pairs timeOut{{"msgcode", "10001"}, {"message", "网络连接超时"}};
    const std::vector<Reply> replies = {
        {"/r/", {{"msgcode", "2"}, {"message", "用户名已存在"}, {"info.fille", "a.txt"}, {"ok", "true"}}, ""},
        {"/t/", {}, ""},            // no JSON: no object
        {"/a/", {}, R"([1,"x"])"},  // an array passes as it is
        {"/x/", timeOut, ""},       // the connection reset
        {"/s/", timeOut, ""},       // no answer within the 10 s time-out
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.base);
        kittest::Seen seen({game::native::kKvCheckAccount});
        facade.initRegisterServerAddress(http.Url(reply.base));
        facade.checkAccount("alice", "16", "pw", "1", "sd");
        ASSERT_TRUE(kit.RunUntil([&] { return !seen.all.empty(); }, 15.0f));
        kit.world.Step(3);
        ASSERT_EQ(seen.all.size(), 1u);
        EXPECT_EQ(seen.all[0].userInfo, reply.userInfo);
        EXPECT_EQ(seen.all[0].object, reply.object);
    }
}

TEST(Registration, WithoutABaseAddressNothingIsSentAndEachRequestGetsTheTimeOutReply) {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    sdk::MobileVeskoKit facade;
    sdk::ToolConstants::getInstance().HTTP_ADDRESS.reset();  // as without a "config" property list
    kittest::Seen seen({game::native::kKvCheckAccount, game::native::kKvCommonRegister, game::native::kKvSendSMS});
    facade.checkAccount("alice", "16", "pw", "1", "sd");
    facade.commondRegisternew("bob", "pw", "16", "pw", "1", "sd", "23", "ch", "", "");
    EXPECT_TRUE(seen.all.empty()) << "answered after the caller returned";
    facade.initRegisterServerAddress("");
    facade.sendSMS("13900000000");
    kit.world.Step(3);
    ASSERT_EQ(seen.all.size(), 3u);
    EXPECT_EQ(seen.all[0].name, game::native::kKvCheckAccount);
    EXPECT_EQ(seen.all[1].name, game::native::kKvCommonRegister);
    EXPECT_EQ(seen.all[2].name, game::native::kKvSendSMS);
    for (const auto& n : seen.all) EXPECT_EQ(kittest::ValueOf(n.userInfo, "msgcode"), "10001");
    EXPECT_TRUE(http.received().empty());
}

}  // namespace

}  // namespace registration_test
