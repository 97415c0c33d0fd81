// The channel SDK plug-in against a fake store SDK and a local order service.
#include <openssl/evp.h>

#include <thread>

#include "BridgeFixture.h"
#include "bridge/ResultText.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/OrderServiceSettings.h"
#include "bridge/native/VeskoAnySDKPlugin.h"
#include "bridge/native/VeskoUtil.h"
#include "peers/HttpPeer.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Behaviour.h"
#include "support/FakeStoreSdk.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"

namespace channel_plugin_test {

namespace {

using game::native::OrderServiceSettings;
using game::native::RequireOrderLogic;
using testsupport::FakeStoreSdk;

// Every message the plug-in sends to "MessageName", by method.
class ChannelInbox : public engine::Behaviour {
public:
    // Pairs of method name and text in order of arrival, across all methods.
    std::vector<std::pair<std::string, std::string>> got;
    // Messages are delivered by name, so each string here has to equal the one the plug-in sends.
    // The payment method is registered too, although tests expect nothing from it; without that an
    // empty result would prove nothing.
    ChannelInbox() {
        RegisterMessage("OnonInitFinishedCallback", &ChannelInbox::Init);
        RegisterMessage("OnonLoginFinishedCallback", &ChannelInbox::Login);
        RegisterMessage("OnonLogoutFinishedCallback", &ChannelInbox::Logout);
        RegisterMessage("OnonPaymentCreateNoOrderCallbackCallback", &ChannelInbox::Order);
        RegisterMessage("OnonPayCallbackCallback", &ChannelInbox::Pay);
    }
    void Init(const std::string& t) { got.emplace_back("OnonInitFinishedCallback", t); }
    void Login(const std::string& t) { got.emplace_back("OnonLoginFinishedCallback", t); }
    void Logout(const std::string& t) { got.emplace_back("OnonLogoutFinishedCallback", t); }
    void Order(const std::string& t) { got.emplace_back("OnonPaymentCreateNoOrderCallbackCallback", t); }
    void Pay(const std::string& t) { got.emplace_back("OnonPayCallbackCallback", t); }
    // Keeps the order of arrival, so the size is the number of answers so far and index i is the
    // answer to the i-th request.
    std::vector<std::string> Of(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& [m, t] : got)
            if (m == method) out.push_back(t);
        return out;
    }
};

// Computes the expected signatures with OpenSSL directly, so that they do not depend on the
// plug-in's own MD5 routine.
std::string Md5Upper(const std::string& text) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), d, &n, EVP_md5(), nullptr);
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    // The high half of each byte comes first: 0x3C becomes "3C".
    for (unsigned i = 0; i < n; ++i) (out += hex[d[i] >> 4]) += hex[d[i] & 15];
    return out;
}

// The marker tells a parameter that was not sent from one sent with an empty value.
std::string Param(const peers::HttpPeer::Request& r, const std::string& key) {
    auto it = r.params.find(key);
    return it == r.params.end() ? "<absent>" : it->second;
}

// All four values differ, so a form signed with the other environment's seed or password gives
// another digest and fails.
constexpr const char* kSeedProd = "seed-prod-13c";
constexpr const char* kPwdProd = "password-prod-17c";
constexpr const char* kSeedDebug = "seed-debug-18chars";
constexpr const char* kPwdDebug = "pwd-debug-13c";

// Sets up the plug-in between three observers: a fake store SDK that records calls and posts
// notifications, a local HTTP server standing for the order services, and an inbox on the facade's
// message object that collects what the game side would receive. Nothing arrives unless frames are
// stepped, so tests post or call first, step the world, and then read the inbox.
class ChannelPlugin : public bridgetest::BridgeTest {
protected:
    // The member initialisers have already run here: the fake SDK is linked and the HTTP peer can
    // give out its addresses.
    ChannelPlugin() {
        device::UIApplication::Reset();
        OrderServiceSettings settings;
        // Both environments share one server and are told apart by path, so the path of a received
        // request shows which address was chosen.
        settings.production = {http.Url("/pay"), http.Url("/passport"), kSeedProd, kPwdProd};
        settings.debug = {http.Url("/dpay"), http.Url("/dpassport"), kSeedDebug, kPwdDebug};
        OrderServiceSettings::Use(settings);
        inbox = facade().get_goMessage()->AddComponent<ChannelInbox>();
    }
    // Runs before the base class resets the facade and the native side. The linked SDK and the
    // settings are process-wide and would otherwise reach the next test.
    ~ChannelPlugin() override {
        game::native::RedovComPlatform::Link(nullptr);
        OrderServiceSettings::Use(std::nullopt);
        device::UIApplication::Reset();
    }
    // The "9" is the platform id that comes back in the order form; the partner id and the debug
    // flag decide which service and credentials are used.
    void Init(const char* pid, bool debug) { U3DCallInitFunction("MessageName", "app-id", "app-key", "9", pid, debug); }
    // Frames until `count` answers of the method have arrived (real time for the HTTP peer).
    bool WaitFor(const std::string& method, size_t count) {
        // The count is the total since the test began, not the number of new answers, so a loop
        // has to ask for i + 1.
        return game::testing::RunFramesUntil([&] { return inbox->Of(method).size() >= count; }, [&] { world.Step(); });
    }
    std::string Order(size_t i) {
        auto order = game::ReadSinglePair(inbox->Of("OnonPaymentCreateNoOrderCallbackCallback").at(i), true);
        // An empty order is a regular answer meaning failure, so text that cannot be parsed needs
        // a value of its own.
        return order.ok() ? order.value : "<unreadable>";
    }

    std::shared_ptr<FakeStoreSdk> sdk = FakeStoreSdk::Link();
    peers::HttpPeer http;
    ChannelInbox* inbox = nullptr;
};

TEST_F(ChannelPlugin, InitialisesTheStoreSdkOnceAndReportsTheSameEmptyMessageEitherWay) {
    Init("7", false);
    Init("7", false);  // a second initialisation replaces the observations
    auto inits = sdk->CallsOf("veskoInit");
    ASSERT_EQ(inits.size(), 2u);
    // The arguments change places on the way: U3DCallInitFunction takes the app id before the app
    // key.
    EXPECT_EQ(inits[0].args, (std::vector<std::string>{"app-key", "app-id", ""}));  // the app key first

    FakeStoreSdk::Post(game::native::kVmcInitSucceed);
    FakeStoreSdk::Post(game::native::kVmcInitFail);
    FakeStoreSdk::Post(game::native::kVmcLoginSucceed);
    world.Step();
    // Success and failure arrive alike: the code is not passed on.
    EXPECT_EQ(inbox->Of("OnonInitFinishedCallback"), (std::vector<std::string>{"", ""}));
    // Initialisation ran twice, so observers added without removing the old ones would deliver
    // this message two times.
    EXPECT_EQ(inbox->Of("OnonLoginFinishedCallback").size(), 1u) << "each handler runs once per notification";
}

TEST_F(ChannelPlugin, LogInResultsByNotification) {
    Init("7", false);
    U3DCallLoginFunction();
    ASSERT_EQ(sdk->CallsOf("veskoLogin").size(), 1u);
    EXPECT_EQ(sdk->CallsOf("veskoLogin")[0].view, device::UIApplication::rootViewController());
    EXPECT_FALSE(device::UIApplication::statusBarHidden());

    struct Case {
        const char* notification;
        std::vector<std::string> args;  // ret, uin, sessionId, loginStr
    };
    // The first argument is the result: 2 for success, 1 for failure, 0 for going back. On success
    // the last one is a prefix followed by session id, comma and user id; otherwise the other
    // three are present but empty.
    const Case cases[] = {
        {game::native::kVmcLoginSucceed, {"2", "U1", "S1", "#zar_gmidS1,U1"}},
        {game::native::kVmcLoginFail, {"1", "", "", ""}},
        {game::native::kVmcGobackFail, {"0", "", "", ""}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        FakeStoreSdk::Post(cases[i].notification);
        world.Step();
        auto got = inbox->Of("OnonLoginFinishedCallback");
        // The exact count shows that each notification brings one message, and it guards the index
        // below.
        ASSERT_EQ(got.size(), i + 1);
        auto args = game::GetArgs(got[i]);
        ASSERT_TRUE(args.ok());
        std::vector<std::string> got4;
        // An absent argument gets a marker, so the empty strings in the table stand for values
        // that were really sent.
        for (const auto& v : args.value) got4.push_back(v.value_or("<absent>"));
        EXPECT_EQ(got4, cases[i].args)
            << cases[i].notification;
    }
    // The bar was visible once log-in had been called; it is hidden again after the results.
    EXPECT_TRUE(device::UIApplication::statusBarHidden());
    FakeStoreSdk::Post(game::native::kFloatMenuLogout);
    world.Step();
    // The log-out text carries the key with nothing after it.
    EXPECT_EQ(inbox->Of("OnonLogoutFinishedCallback"), std::vector<std::string>{"msg="});
}

TEST_F(ChannelPlugin, OrderFormsByPartnerIdAndEnvironment) {
    // The two services answer in different shapes. The payment service nests the number under data
    // beside a status text, while the passport service puts it at the top level beside msgcode,
    // which counts as accepted both as the number 1 and as the text "1".
    http.SetReply("/pay/api/payment/orderno/create", {200, R"({"status":"success","data":{"orderno":"P1"}})"});
    http.SetReply("/passport/passport/login/createImprestOrder.do", {200, R"({"msgcode":1,"orderNo":"Q1"})"});
    http.SetReply("/dpay/api/payment/orderno/create", {200, R"({"status":"success","data":{"orderno":"D1"}})"});
    http.SetReply("/dpassport/passport/login/createImprestOrder.do", {200, R"({"msgcode":"1","orderNo":"E1"})"});
    // Asked from the same utility the plug-in uses, so the expected signature holds on whatever
    // machine runs the test.
    const std::string ip = game::native::CMVeskoUtil::Linked().deviceIPAdress();
    struct Case {
        const char* pid;
        bool debug;
        const char* path;
        const char* partner;  // as sent
        const char* order;
    };
    // The partner id is padded with zeros to three digits: "7" and "07" both become "007", and an
    // empty one becomes "000". Only 007 among these goes to the payment service; 000 and 123 go to
    // the passport service.
    const Case cases[] = {
        {"7", false, "/pay/api/payment/orderno/create", "007", "P1"},
        {"07", true, "/dpay/api/payment/orderno/create", "007", "D1"},
        {"", false, "/passport/passport/login/createImprestOrder.do", "000", "Q1"},
        {"123", true, "/dpassport/passport/login/createImprestOrder.do", "123", "E1"},
    };
    testsupport::LogCapture log;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Partner id and environment are given at initialisation, so each case has to initialise
        // again.
        Init(c.pid, c.debug);
        U3DCallCreateOrderNoFunction("3", "acc-5", "extra");
        ASSERT_TRUE(WaitFor("OnonPaymentCreateNoOrderCallbackCallback", i + 1)) << c.pid;
        EXPECT_EQ(Order(i), c.order) << c.pid;
        // Each case waits for its answer before the next begins, so the i-th request received
        // belongs to the i-th case.
        const auto r = http.received().at(i);
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, c.path);
        const std::string id = c.debug ? "31" : "302", type = c.debug ? "5" : "6";
        const std::string seed = c.debug ? kSeedDebug : kSeedProd, pwd = c.debug ? kPwdDebug : kPwdProd;
        if (std::string(c.partner) == "007") {
            // The exact number of parameters shows that nothing else is sent: this form carries
            // neither the account nor the extra text.
            EXPECT_EQ(r.params.size(), 5u);
            EXPECT_EQ(Param(r, "accessid"), id);
            EXPECT_EQ(Param(r, "accesstype"), type);
            EXPECT_EQ(Param(r, "platformid"), "9");
            EXPECT_EQ(Param(r, "serverid"), "3");
            // Names and values are joined without separators, the seed last. In production the
            // text begins accessid302accesstype6platformid9serverid3.
            EXPECT_EQ(Param(r, "sign"),
                      Md5Upper("accessid" + id + "accesstype" + type + "platformid9serverid3" + seed));
        } else {
            EXPECT_EQ(r.params.size(), 9u);
            EXPECT_EQ(Param(r, "accessId"), id);
            EXPECT_EQ(Param(r, "accessPasswd"), pwd);
            EXPECT_EQ(Param(r, "accessType"), type);
            EXPECT_EQ(Param(r, "aid"), "acc-5");
            EXPECT_EQ(Param(r, "nPartnerId"), c.partner);
            EXPECT_EQ(Param(r, "gserverId"), "3");
            EXPECT_EQ(Param(r, "sClientIp"), ip);
            EXPECT_EQ(Param(r, "returnType"), "json");
            // Here only the values are joined, in this fixed order and with the password among
            // them. For partner 123 in debug that is 31, the password, 5, acc-5, 123, 3, the
            // address, json and the seed.
            EXPECT_EQ(Param(r, "sVerifyStr"),
                      Md5Upper(id + pwd + type + "acc-5" + c.partner + "3" + ip + "json" + seed));
        }
    }
    for (const char* secret : {kSeedProd, kPwdProd, kSeedDebug, kPwdDebug})
        EXPECT_FALSE(log.Contains(secret)) << "no seed or password is logged";
}

// Every request gets exactly one answer, failures as the empty order, in the order made.
TEST_F(ChannelPlugin, EachOrderRequestIsAnsweredOnceInRequestOrder) {
    // Partner "5" is sent as 005, which is not 007, so these requests go to the passport service.
    const std::string path = "/passport/passport/login/createImprestOrder.do";
    struct Case {
        const char* name;
        peers::HttpPeer::Reply reply;
        int status;  // 0: the reply as given
        const char* order;
    };
    const Case cases[] = {
        {"refused", {200, R"({"msgcode":0,"message":"no"})"}, 0, ""},
        {"not JSON", {200, "<html>"}, 0, ""},
        {"empty", {200, ""}, 0, ""},
        {"failed", {200, "x"}, 500, ""},
        {"accepted", {200, R"({"msgcode":1,"orderNo":"OK9"})"}, 0, "OK9"},
    };
    Init("5", false);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The forced status 500 of the "failed" case would otherwise also hit the "accepted" case
        // after it.
        http.ClearFaults();
        http.SetReply(path, cases[i].reply);
        if (cases[i].status) http.FailWithStatus(path, cases[i].status);
        U3DCallCreateOrderNoFunction("3", "a", "");
        ASSERT_TRUE(WaitFor("OnonPaymentCreateNoOrderCallbackCallback", i + 1)) << cases[i].name;
        EXPECT_EQ(Order(i), cases[i].order) << cases[i].name;
    }
    // The extra frames give a duplicate or late answer time to show up; the total must still be
    // five.
    world.Step(3);
    EXPECT_EQ(inbox->Of("OnonPaymentCreateNoOrderCallbackCallback").size(), std::size(cases));

    // A slow first request is still answered before a quick second one. The server tells them
    // apart by their server id, not by which reaches it first (that order is the network's).
    http.ClearFaults();
    http.OnRequest(path, [&](const peers::HttpPeer::Request& r) {
        const bool first = Param(r, "gserverId") == "3";
        // The delay makes the second reply ready well before the first, so the order seen below
        // has to come from the plug-in.
        if (first) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return peers::HttpPeer::Reply{200, first ? R"({"msgcode":1,"orderNo":"SLOW"})"
                                                 : R"({"msgcode":1,"orderNo":"QUICK"})"};
    });
    U3DCallCreateOrderNoFunction("3", "a", "");
    U3DCallCreateOrderNoFunction("4", "a", "");
    // Five answers are already in the inbox, so the two new ones bring the total to seven and sit
    // at indexes 5 and 6.
    ASSERT_TRUE(WaitFor("OnonPaymentCreateNoOrderCallbackCallback", std::size(cases) + 2));
    EXPECT_EQ(Order(std::size(cases)), "SLOW");
    EXPECT_EQ(Order(std::size(cases) + 1), "QUICK");
}

TEST_F(ChannelPlugin, AnUnansweredOrderRequestFailsAfterItsTimeOut) {
    const std::string path = "/passport/passport/login/createImprestOrder.do";
    http.SetReply(path, {200, R"({"msgcode":1,"orderNo":"LATE"})"});
    // The reply exists but is held back, so an order reading LATE would mean that the time-out had
    // not applied.
    http.DelayReply(path, std::chrono::milliseconds(3000));
    Init("5", false);
    U3DCallCreateOrderNoFunction("3", "a", "");
    // The request must have reached the server before the clock is moved, so that it is really
    // under way when its time runs out.
    ASSERT_TRUE(http.WaitFor(1, std::chrono::seconds(5)));
    // One second past the limit, by moving the world's clock instead of waiting.
    world.AdvanceRealTime(RequireOrderLogic::kOrderTimeOutSeconds + 1);
    ASSERT_TRUE(WaitFor("OnonPaymentCreateNoOrderCallbackCallback", 1));
    EXPECT_EQ(Order(0), "");
    // The timed-out request has also left the queue, where it would hold up the answers of later
    // ones.
    EXPECT_EQ(RequireOrderLogic::PendingCount(), 0u);
}

TEST_F(ChannelPlugin, AnUnconfiguredServiceAnswersTheEmptyOrder) {
    // Default settings replace those of the fixture, so the plug-in has no service address to post
    // to.
    OrderServiceSettings::Use(OrderServiceSettings{});
    Init("7", false);
    U3DCallCreateOrderNoFunction("3", "a", "");
    world.Step(2);  // answered in the next frame, delivered in the one after
    ASSERT_EQ(inbox->Of("OnonPaymentCreateNoOrderCallbackCallback").size(), 1u);
    EXPECT_EQ(Order(0), "");
}

TEST_F(ChannelPlugin, PaymentGoesToTheStoreSdkAndItsResultStaysThere) {
    Init("7", false);
    U3DCallPayFunction("acc", "3", "SERIAL-1", "prod-6", 6, "600", "Gems", "60 gems", "b", "f", "x");
    auto pay = sdk->CallsOf("veskoUniPayAsyn");
    ASSERT_EQ(pay.size(), 1u);
    // Five of the eleven arguments reach the store SDK, and the product name moves ahead of the
    // price: serial, product id, name, price text, description.
    EXPECT_EQ(pay[0].args, (std::vector<std::string>{"SERIAL-1", "prod-6", "Gems", "600", "60 gems"}));
    // A success, an error code and a code that is not a number are posted in turn, so none of
    // these paths may forward a result.
    FakeStoreSdk::Post(game::native::kComplatformMessage, {{"code", "0"}, {"msg", "ok"}});
    FakeStoreSdk::Post(game::native::kComplatformMessage, {{"code", "3041"}, {"msg", "余额不足"}});
    FakeStoreSdk::Post(game::native::kComplatformMessage, {{"code", "x"}, {"msg", ""}});
    // The pop-up SDK's own order results share the order notification's name: not ours.
    FakeStoreSdk::Post(game::native::kPaymentOrderCallback, {{"orderNo", "POPUP"}, {"status", "success"}});
    world.Step(2);
    EXPECT_TRUE(inbox->Of("OnonPayCallbackCallback").empty()) << "the store SDK's payment result is not forwarded";
    EXPECT_TRUE(inbox->Of("OnonPaymentCreateNoOrderCallbackCallback").empty());
}

TEST_F(ChannelPlugin, WithoutALinkedSdkTheEntriesOnlyRecord) {
    // Undoes the link made by the fixture, before the plug-in is initialised.
    game::native::RedovComPlatform::Link(nullptr);
    Init("7", false);
    U3DCallLoginFunction();
    U3DCallCreateOrderNoFunction("3", "a", "");
    world.Step(2);
    // Not even the empty order arrives, unlike with a linked SDK and an unconfigured service. The
    // call is still counted on the native side.
    EXPECT_TRUE(inbox->got.empty());
    EXPECT_EQ(RequireOrderLogic::PendingCount(), 0u);
    EXPECT_EQ(native().CountOf("U3DCallCreateOrderNoFunction"), 1u);
}

// The road through the facade: initialised, signed in, an order number, each read at
// "MessageName" as the facade reads it; the payment's result is not sent back.
TEST_F(ChannelPlugin, TheFacadeLogsInAndGetsAnOrder) {
    http.SetReply("/pay/api/payment/orderno/create", {200, R"({"status":"success","data":{"orderno":"R-77"}})"});
    facade().AwakeInit(game::VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
    // Takes the same five values as the native initialisation, without the receiver's name.
    facade().AnySDKIOSInit("app-id", "app-key", "9", "7", false);
    ASSERT_EQ(sdk->CallsOf("veskoInit").size(), 1u);
    FakeStoreSdk::Post(game::native::kVmcInitSucceed);

    std::vector<std::string> login;
    facade().AnySdkLogin(game::VeskoPluginsUtils::AnyLoginSdkHandler(
        this, [&](const std::optional<std::string>& ret, const std::optional<std::string>& uin,
                  const std::optional<std::string>& session, const std::optional<std::string>& str) {
            // Filling this vector is also the signal that ends the wait below.
            login = {ret.value_or(""), uin.value_or(""), session.value_or(""), str.value_or("")};
        }));
    FakeStoreSdk::Post(game::native::kVmcLoginSucceed);
    // The callbacks write to local variables by reference, so the test waits for each answer
    // before it goes on.
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return !login.empty(); }, [&] { world.Step(); }));
    EXPECT_EQ(login, (std::vector<std::string>{"2", "U1", "S1", "#zar_gmidS1,U1"}));

    std::vector<std::string> orders;
    facade().PaymentCreateNoOrder("3", "U1", "", {&orders, [&](const std::string& o) { orders.push_back(o); }});
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return !orders.empty(); }, [&] { world.Step(); }));
    EXPECT_EQ(orders, std::vector<std::string>{"R-77"});

    FakeStoreSdk::Post(game::native::kComplatformMessage, {{"code", "0"}, {"msg", "ok"}});
    // Two frames leave time for a forwarded payment result to arrive, so the empty list is not
    // merely a matter of looking too early.
    world.Step(2);
    EXPECT_TRUE(inbox->Of("OnonPayCallbackCallback").empty());
}

}  // namespace

}  // namespace channel_plugin_test
