// The facade's start-up, its object "MessageName" and the rules of the callback store.
#include "BridgeFixture.h"
#include "platform/engine/Runtime.h"
#include "support/LogCapture.h"

namespace facade_test {

namespace {

using game::VeskoPluginsUtils;
using Facade = bridgetest::BridgeTest;

class Screen : public engine::Behaviour {
public:
    void OnResult(const std::string& result) { results.push_back(result); }
    std::vector<std::string> results;
};

TEST_F(Facade, IsOneObjectForTheRun) {
    auto& first = VeskoPluginsUtils::get_getInstance();
    first.AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
    EXPECT_EQ(&VeskoPluginsUtils::get_getInstance(), &first);
    EXPECT_EQ(first.goMessageName, "MessageName");
}

TEST_F(Facade, AwakeInitReportsZeroBeforeItReturnsAndRegistersMessageName) {
    std::vector<std::string> seen;
    size_t callsWhenReported = 0;
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(&seen, [&](const std::string& r) {
        seen.push_back(r);
        callsWhenReported = native().CountOf("U3DSetCallBack");
    }));
    EXPECT_EQ(seen, std::vector<std::string>{"0"});
    EXPECT_EQ(callsWhenReported, 1u);  // registered with the native side before reporting
    auto calls = native().CallsOf("U3DSetCallBack");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].text, "MessageName");
    auto* object = world.Find("MessageName");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<game::AnySDKUtil>(), nullptr);
    EXPECT_NE(object->GetComponent<game::IOS_SDKU3DInterface>(), nullptr);
}

TEST_F(Facade, ASecondAwakeInitCallsOnlyTheNewCallbackAndAddsNothing) {
    int first = 0, second = 0;
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(&first, [&](const std::string&) { ++first; }));
    facade().AwakeInit(
        VeskoPluginsUtils::InitFinishedHandler(&second, [&](const std::string&) { ++second; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(native().CountOf("U3DSetCallBack"), 2u);  // re-registered on every call
    auto* object = world.Find("MessageName");
    EXPECT_EQ(object->GetComponents<game::AnySDKUtil>().size(), 1u);
    EXPECT_EQ(object->GetComponents<game::IOS_SDKU3DInterface>().size(), 1u);
    // Two answers after two requests: both reach the second callback, which stays stored.
    facade().InitFinished("1");
    facade().InitFinished("2");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
}

TEST_F(Facade, MessageNameAndAPendingCallbackSurviveASceneLoad) {
    auto* screen = engine::GameObject::Create("Keeper")->AddComponent<Screen>();
    engine::DontDestroyOnLoad(screen->gameObject());
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(screen, &Screen::OnResult));
    int old = world.runtime().activeScene();
    int next = world.runtime().CreateScene("Login");
    world.runtime().SetActiveScene(next);
    world.runtime().UnloadScene(old);
    world.Step();
    auto* object = world.Find("MessageName");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<game::AnySDKUtil>(), nullptr);
    facade().InitFinished("later");
    EXPECT_EQ(screen->results, (std::vector<std::string>{"0", "later"}));
}

TEST_F(Facade, ACallbackOfADestroyedScreenCountsAsEmpty) {
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(screen, &Screen::OnResult));
    engine::DestroyImmediate(screen->gameObject());
    testsupport::LogCapture log;
    facade().InitFinished("1");  // would raise NullReference if called
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Facade, ComponentsAreAddedOnceAndAgainOnlyAfterDestruction) {
    auto* collector = facade().get_GetLogCollector();
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(facade().get_GetLogCollector(), collector);
    EXPECT_EQ(collector->gameObject(), facade().get_goMessage());
    engine::DestroyImmediate(collector);
    auto* again = facade().get_GetLogCollector();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, collector);
    EXPECT_EQ(facade().get_goMessage()->GetComponents<game::LogCollector>().size(), 1u);
    // A destroyed object is made again on the next need.
    engine::DestroyImmediate(facade().get_goMessage());
    EXPECT_NE(facade().get_goMessage(), nullptr);
    EXPECT_EQ(world.Find("MessageName"), facade().get_goMessage());
}

TEST_F(Facade, ACallbackThatThrowsIsLoggedNotPassedOn) {
    testsupport::LogCapture log;
    EXPECT_NO_THROW(facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(
        this, [](const std::string&) { throw std::runtime_error("screen broke"); })));
    EXPECT_TRUE(log.Contains("screen broke"));
}

}  // namespace

}  // namespace facade_test
