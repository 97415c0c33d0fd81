// Channel-SDK login, logout and the account services, through the facade against the
// recording native side.
#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "support/LogCapture.h"

namespace login_registration_test {

namespace {

using game::RegisterResult;
using game::VeskoPluginsUtils;
using game::native::NativeValue;
using Opt = std::optional<std::string>;
using Login = bridgetest::BridgeTest;

// Collects the answers of the login callback. The four values stay optional, so a test can tell an
// absent field from an empty one.
struct LoginSeen {
    std::vector<std::array<Opt, 4>> answers;
    VeskoPluginsUtils::AnyLoginSdkHandler Handler() {
        // The handler holds a pointer to this struct, both as its owner and in the lambda, so the
        // struct has to outlive any delivery to the stored handler.
        return {this, [this](const Opt& a, const Opt& b, const Opt& c, const Opt& d) {
                    answers.push_back({a, b, c, d});
                }};
    }
};

// Keeps only the text of the arguments, which suits calls made up of texts and lets them be
// compared with a plain list of strings.
std::vector<std::string> Texts(const game::native::NativeCall& call) {
    std::vector<std::string> out;
    for (const auto& a : call.args) out.push_back(a.text);
    return out;
}

TEST_F(Login, TheChannelLoginRunsThroughTheNativeSideToTheLoginCallback) {
    // AwakeInit comes first, as in the other tests that use the SDK's stored handlers. The init
    // call that follows passes the name of the object on which answers are to arrive.
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
    facade().AnySDKIOSInit("app", "key", "101", "7", false);
    auto init = native().CallsOf("U3DCallInitFunction");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(Texts(init[0])[0], "MessageName");
    // The channel SDK answers the login with its key-value payload.
    std::string payload;
    // The scripted side only builds the payload and returns no value, so no answer arrives by
    // itself and the test decides when the login is answered.
    native().SetHandler("U3DCallLoginFunction", [&payload](const game::native::NativeCall&) {
        payload = game::native::BuildKeyValuePayload(
            {{"ret", "2"}, {"uin", "u1"}, {"sessionId", "s&1"}, {"loginStr", "a=b=c"}});
        return std::nullopt;
    });
    LoginSeen seen;
    facade().AnySdkLogin(seen.Handler());
    EXPECT_EQ(native().CountOf("U3DCallLoginFunction"), 1u);
    // The payload the native side built, handed to AnySDKUtil's stored handler.
    ASSERT_FALSE(payload.empty());
    ASSERT_TRUE(facade().mAnySDKUtil->loginHandler.IsAlive());
    // Calling the stored handler by hand stands for the SDK's answer and needs no frame, so the
    // result can be checked on the next line.
    facade().mAnySDKUtil->loginHandler(payload);
    ASSERT_EQ(seen.answers.size(), 1u);
    EXPECT_EQ(seen.answers[0], (std::array<Opt, 4>{"2", "u1", "s&1", "a=b=c"}));
    // The first login answer made the keyboard component and named its target.
    ASSERT_TRUE(facade().mIOSKeyBoard);
    EXPECT_EQ(native().CallsOf("U3DKeyBoardCallBack").at(0).args.at(0).text, "MessageName");
    EXPECT_EQ(native().CountOf("U3DKeyBoard"), 1u);
    // A second login closes the keyboard before asking; the keyboard is not made again.
    facade().AnySdkLogin(seen.Handler());
    auto calls = native().Calls();
    size_t close = 0, login = 0;
    // The last position of each name is kept, so login is the second request and close is the
    // latest closing of the keyboard before or after it.
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "U3DremoveKBObserve") close = i;
        if (calls[i].name == "U3DCallLoginFunction") login = i;
    }
    EXPECT_LT(close, login);
    // The answer to the second login reaches the handler again, but the callback name is still
    // registered once and the object still has one keyboard component.
    facade().mAnySDKUtil->loginHandler(payload);
    EXPECT_EQ(native().CountOf("U3DKeyBoardCallBack"), 1u);
    EXPECT_EQ(facade().get_goMessage()->GetComponents<game::IOSKeyBoard>().size(), 1u);
}

TEST_F(Login, ALoginAnswerBeforeAnyRequest) {
    {  // with SetAnySdkLoginHandler: the registered callback receives it
        LoginSeen seen;
        facade().SetAnySdkLoginHandler(seen.Handler());
        // Keys that are present without a value arrive as empty strings, not as absent values.
        facade().AnySdkLoginHandler(std::string("ret=0&uin=&sessionId=&loginStr="));
        ASSERT_EQ(seen.answers.size(), 1u);
        EXPECT_EQ(seen.answers[0], (std::array<Opt, 4>{"0", "", "", ""}));
        EXPECT_TRUE(facade().mIOSKeyBoard);
    }
    // Drops the handler and the keyboard of the first block. Without this the second block would
    // find a registered callback and could pass its keyboard check on the old component.
    VeskoPluginsUtils::Reset();
    {  // with neither: the error text, and the keyboard component is still made
        testsupport::LogCapture log;
        facade().AnySdkLoginHandler(std::string("ret=0"));
        EXPECT_EQ(log.Count("AnySdkLoginHandler : null"), 1u);
        EXPECT_TRUE(facade().mIOSKeyBoard);
    }
}

TEST_F(Login, LogoutAndSwitchAnswersGiveRetAndMsg) {
    std::vector<std::pair<Opt, Opt>> logouts;
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
    facade().AnySdkLogout({&logouts, [&](const Opt& r, const Opt& m) { logouts.emplace_back(r, m); }});
    // The last recorded call is still the one made by AwakeInit, so the logout only stored its
    // callback.
    EXPECT_EQ(native().Calls().back().name, "U3DSetCallBack");  // the logout asks nothing natively
    // Neither payload has a ret, and the callback still runs for both with two absent values. The
    // text in the second one is not passed on either.
    facade().mAnySDKUtil->logoutHandler("msg=");
    facade().mAnySDKUtil->logoutHandler("msg=bye");
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_EQ(logouts[0], (std::pair<Opt, Opt>{std::nullopt, std::nullopt}));
    EXPECT_EQ(logouts[1], logouts[0]);
    testsupport::LogCapture log;
    facade().AngSdkSwitchAccountHandler(std::string("ret=1"));
    // The handler given to AwakeInit does not serve this answer: the SDK's init result has a slot
    // of its own, which is empty here.
    facade().AnySdkInitHandler(std::string(""));
    EXPECT_EQ(log.Count("AngSdkSwitchAccountHandler : null"), 1u);
    EXPECT_EQ(log.Count("AnySdkInitHandler : null"), 1u);
    // An absent answer is a format error: nothing is called.
    facade().AnySdkLogoutHandler(std::nullopt);
    EXPECT_EQ(logouts.size(), 2u);
    EXPECT_EQ(log.Count("GetArgs"), 1u);
}

// Keeps every answer, including those without a result. The length of the list tells how often the
// callback ran, and an empty entry means it ran with none.
struct Results {
    std::vector<std::optional<RegisterResult>> seen;
    VeskoPluginsUtils::CompleteHandler Handler() {
        return {this, [this](const std::optional<RegisterResult>& r) { seen.push_back(r); }};
    }
};

TEST_F(Login, OnekeyRegisterNewAnswersInItsSevenForms) {
    Results results;
    facade().U3DOnekeyRegisterNew("ai", "ap", "at", "seed", "101", "ch", "pid", "the-key", results.Handler());
    auto call = native().CallsOf("U3DOnekeyRegisternew");
    ASSERT_EQ(call.size(), 1u);
    // Eight texts go in but seven reach the native side: the key is not passed on.
    EXPECT_EQ(Texts(call[0]), (std::vector<std::string>{"ai", "ap", "at", "seed", "101", "ch", "pid"}));
    const Opt texts[] = {
        "msgcode=1&message=ok&aid=5&passport=p&passwd=secret",  // success with the account
        "msgcode=0&message=taken",                              // failure
        "msgcode=10001&message=网络连接超时",                   // network failure
        "message=ok",                                           // no code: none
        "msgcode=1&message=",                                   // empty message: none
        "",                                                     // empty: none
        "msgcode=x&message=ok",                                 // format error: nothing
    };
    testsupport::LogCapture log;
    // One registration answers all of these, so the stored callback is not used up by its first
    // call.
    for (const auto& text : texts) facade().onekeyRegisterFinished(text);
    // Seven texts give six calls, because the code that is not a number stops before the callback.
    // The three answers without a result still call it, which is why entries 3 to 5 exist and are
    // empty.
    ASSERT_EQ(results.seen.size(), 6u);
    ASSERT_TRUE(results.seen[0]);
    EXPECT_TRUE(results.seen[0]->IsSuccessful());
    EXPECT_EQ(results.seen[0]->passwd, "secret");
    EXPECT_EQ(results.seen[0]->aid, "5");
    EXPECT_FALSE(results.seen[1]->IsSuccessful());
    EXPECT_EQ(results.seen[2]->msgCode, 10001);
    for (size_t i = 3; i < 6; ++i) EXPECT_FALSE(results.seen[i].has_value());
    // Only the malformed code is logged. A missing code or an empty message gives no result but is
    // not an error.
    EXPECT_EQ(log.Count("getResultInfo"), 1u);
    EXPECT_FALSE(log.Contains("secret"));  // the password reaches only the callback
}

TEST_F(Login, TheOldFormsOnlyStoreAndALaterAnswerReachesThem) {
    Results common, onekey;
    facade().U3DCommondRegister("u", "pw", "ai", "ap", "at", "s", "g", "c", common.Handler());
    facade().U3DOnekeyRegister("ai", "ap", "at", "s", "g", "c", "k", onekey.Handler());
    // The old forms fill the callback slot without asking the native side, so the answers are
    // delivered by hand below.
    EXPECT_TRUE(native().Calls().empty());
    facade().commonRegisterFinished(std::string("msgcode=1&message=ok"));
    facade().onekeyRegisterFinished(std::string("msgcode=1&message=ok"));
    // One answer each shows that the two kinds of registration keep separate slots.
    EXPECT_EQ(common.seen.size(), 1u);
    EXPECT_EQ(onekey.seen.size(), 1u);
}

TEST_F(Login, AccountServicesPassTheirTextsInOrder) {
    Results r;
    facade().U3DCommondRegisterNew("u", "pw", "ai", "ap", "at", "s", "g", "c", "pid", "139", r.Handler());
    facade().U3DCheckAccount("u", "ai", "ap", "at", "s", r.Handler());
    facade().U3DMobileRegister("139", "pw", "code", "ai", "ap", "at", "s", "g", "c", r.Handler());
    facade().U3DSendSMS("139", r.Handler());
    facade().U3DInitRegisterServerAddress("http://reg");
    facade().U3DBindMobile("sess", "7");
    auto calls = native().Calls();
    // One native call per service, in the order made, so the indices below follow the calls above.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(Texts(calls[0]),
              (std::vector<std::string>{"u", "pw", "ai", "ap", "at", "s", "g", "c", "pid", "139"}));
    EXPECT_EQ(Texts(calls[1]), (std::vector<std::string>{"u", "ai", "ap", "at", "s"}));
    EXPECT_EQ(Texts(calls[2]),
              (std::vector<std::string>{"139", "pw", "code", "ai", "ap", "at", "s", "g", "c"}));
    EXPECT_EQ(calls[3].name, "U3DSendSMS");
    EXPECT_EQ(Texts(calls[4]), std::vector<std::string>{"http://reg"});
    EXPECT_EQ(Texts(calls[5]), (std::vector<std::string>{"sess", "7"}));
    // Each kind answers its own slot.
    facade().checkAccountFinished(std::string("msgcode=1&message=exists"));
    facade().sendSMSFinished(std::string("msgcode=1&message=sent"));
    facade().mobileregisterFinished(std::string("msgcode=1&message=ok"));
    // The same recorder is stored in several slots. Three answers of different kinds give three
    // entries, so storing a later callback did not replace an earlier one.
    EXPECT_EQ(r.seen.size(), 3u);
}

TEST_F(Login, RegisterSuccessedHasNoCallbackAndLogsItsText) {
    testsupport::LogCapture log;
    facade().registerSuccessed(std::string("msgcode=1&message=ok"));
    // The whole error list is compared, so this text, with its two spaces, must be the only error
    // even for a successful answer.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"registerHandler  null"});
}

TEST_F(Login, EveryEmptySlotWritesItsText) {
    // Pairs one delivery with the text expected when no callback is stored. The deliveries differ
    // in their arguments, so each is wrapped in a function without any.
    struct Case {
        std::function<void()> deliver;
        const char* error;  // nullptr: silent
    };
    auto& f = facade();
    // No callback has been registered in this test, so the slots are empty when the answers come
    // in. The rows run in order on the same facade.
    const Case cases[] = {
        {[&] { f.commonRegisterFinished(std::string("msgcode=1&message=ok")); },
         "commonRegisterFinished  null"},
        {[&] { f.checkAccountFinished(std::string("msgcode=1&message=ok")); }, "checkAccountHandler  null"},
        {[&] { f.onekeyRegisterFinished(std::string("msgcode=1&message=ok")); },
         "onekeyRegisterHandler  null"},
        {[&] { f.mobileregisterFinished(std::string("msgcode=1&message=ok")); },
         "mobileRegisterHandler  null"},
        {[&] { f.sendSMSFinished(std::string("msgcode=1&message=ok")); }, "sendSMSRegisterHandler  null"},
        {[&] { f.registerSuccessed(std::string("")); }, "registerHandler  null"},
        {[&] { f.AnySdkLogoutHandler(std::string("msg=")); }, "AnySdkLogoutHandler : null"},
        {[&] { f.onPaymentCreateNoOrderCallback(std::string("order=1")); }, nullptr},  // nothing outstanding
        {[&] { f.OngetFreeMemorySizeCallback("1"); }, "getFreeMemorySizeHandler = null"},
        {[&] { f.OngetAllMemorySizeCallback("1"); }, "no memory-size callback is stored"},
        {[&] { f.OngetCpuInfoCallback("{}"); }, "OngetCpuInfoCallback = null"},
        {[&] { f.GetChannelNameCallback("com.x"); }, "no channel-name callback is stored"},
        {[&] { f.OngetDeviceTypeCallback("iPhone5S"); }, "getDeviceTypeHandler = null"},
        {[&] { f.OncallIsNetworkAvailableCallback(std::string("net=1")); }, nullptr},  // format error first
        {[&] { f.InitFinished("1"); }, nullptr},
        {[&] { f.SetCheckUpdate(true); }, nullptr},
        {[&] { f.currentVersionFinished("1.0"); }, nullptr},
        {[&] { f.U3DSendMacAddress("mac"); }, nullptr},
        {[&] { f.OngetBatteryLevelCallback("50"); }, nullptr},
        {[&] { f.onPayCallback("0", ""); }, nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps the errors of earlier deliveries out of its count.
        testsupport::LogCapture log;
        c.deliver();
        if (c.error) {
            ASSERT_EQ(log.Errors().size(), 1u) << c.error;
            EXPECT_NE(log.Errors()[0].find(c.error), std::string::npos) << log.Errors()[0];
        } else {
            // A silent row may still log something else, such as a format error. What it must not
            // do is report an empty slot, and those reports are recognised here by the word null.
            for (const auto& line : log.Errors()) EXPECT_EQ(line.find("null"), std::string::npos) << line;
        }
    }
}

TEST_F(Login, AStoredCallbackOfAClosedScreenIsNotCalled) {
    class Screen : public engine::Behaviour {
    public:
        void OnResult(const std::optional<RegisterResult>&) { ++calls; }
        int calls = 0;
    };
    auto* screen = engine::GameObject::Create("RegisterPanel")->AddComponent<Screen>();
    // Binding the handler to the component makes the component its owner, and the owner's life
    // decides whether the handler may still be called.
    facade().U3DSendSMS("139", VeskoPluginsUtils::CompleteHandler(screen, &Screen::OnResult));
    // Destroys the object at once and not at the end of the frame, so the answer below already
    // finds the owner gone. The screen pointer must not be used after this.
    engine::DestroyImmediate(screen->gameObject());
    testsupport::LogCapture log;
    facade().sendSMSFinished(std::string("msgcode=1&message=ok"));
    EXPECT_EQ(log.Count("sendSMSRegisterHandler  null"), 1u);  // counted as empty, no NullReference
}

}  // namespace

}  // namespace login_registration_test
