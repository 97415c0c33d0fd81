// Native messages: sent by object name from any thread, delivered once on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace message_test {

namespace {

class Receiver : public engine::Behaviour {
public:
    // Registering in the constructor ties the message name to the handler as soon as the component
    // exists, before any frame runs.
    Receiver() { RegisterMessage("OnonLoginFinishedCallback", &Receiver::OnLogin); }
    std::vector<std::string> texts;
    std::thread::id thread;
    // Stays -1 until a message has been delivered.
    int frame = -1;
    void OnLogin(const std::string& text) {
        texts.push_back(text);
        thread = std::this_thread::get_id();
        frame = engine::Time::frameCount();
    }
};

TEST(NativeMessages, ArriveOnceOnTheMainThreadInTheNextFrame) {
    engine::testing::World world;
    auto* first = engine::GameObject::Create("MessageName")->AddComponent<Receiver>();
    auto* second = first->gameObject()->AddComponent<Receiver>();
    world.Step();
    std::thread sender([] { engine::SendMessage("MessageName", "OnonLoginFinishedCallback", "{\"code\":0}"); });
    // Joining first guarantees that the message has been sent, so the empty check below tests
    // deferred delivery and not thread timing.
    sender.join();
    EXPECT_TRUE(first->texts.empty());  // nothing before the next frame
    world.Step();
    EXPECT_EQ(first->texts, (std::vector<std::string>{"{\"code\":0}"}));
    EXPECT_EQ(second->texts, first->texts);  // every registered component of the object
    EXPECT_EQ(first->thread, std::this_thread::get_id());
    // The earlier Step was frame 1, so the message sent after it arrives in frame 2.
    EXPECT_EQ(first->frame, 2);
    // Further frames must not deliver the same message again.
    world.Step(3);
    EXPECT_EQ(first->texts.size(), 1u);
}

TEST(NativeMessages, UnknownTargetsAreReportedNotFatal) {
    engine::testing::World world;
    engine::GameObject::Create("MessageName")->AddComponent<Receiver>();
    // Capturing starts before the sends, so the reports are caught whether they are logged at the
    // send or during the Step.
    testsupport::LogCapture capture;
    engine::SendMessage("Nobody", "OnonLoginFinishedCallback", "x");
    engine::SendMessage("MessageName", "OnUnknown", "x");
    world.Step();
    EXPECT_TRUE(capture.Contains("no active object named 'Nobody'"));
    EXPECT_TRUE(capture.Contains("nothing on 'MessageName' receives OnUnknown"));
}

}  // namespace

}  // namespace message_test
