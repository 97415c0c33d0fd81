// The message composer as an SDK's order form meets it: whether the phone can send, the
// recipients and body it shows (the body kept out of view dumps), the device's answer on the
// next turn ("sent" unless set) or a test's, and a delegate that has gone hearing nothing.
#include <gtest/gtest.h>

#include "platform/device/DeviceFacts.h"
#include "platform/device/MessageUI.h"
#include "platform/device/ViewDriver.h"
#include "support/World.h"

namespace message_composer_test {

namespace {

using device::MessageComposeResult;
using device::MFMessageComposeViewController;

struct Form : device::UIViewController, device::MFMessageComposeViewControllerDelegate {
    std::vector<MessageComposeResult> results;
    void messageComposeViewControllerDidFinishWithResult(MFMessageComposeViewController& composer,
                                                         MessageComposeResult result) override {
        results.push_back(result);
        composer.dismissViewControllerAnimated(false);
    }
};

std::shared_ptr<MFMessageComposeViewController> Compose(Form& form, const std::string& to, const std::string& body) {
    auto composer = std::make_shared<MFMessageComposeViewController>();
    composer->recipients = {to};
    composer->body = body;
    composer->messageComposeDelegate = &form;
    device::UIApplication::rootViewController()->presentViewController(composer, false);
    return composer;
}

TEST(MessageComposer, ShowsRecipientAndBodyAndAnswersTheDeviceResultOnTheNextTurn) {
    engine::testing::World world;
    EXPECT_TRUE(MFMessageComposeViewController::canSendText());
    auto form = std::make_shared<Form>();
    Compose(*form, "10661234", "PAY 42 secret-body");
    EXPECT_EQ(device::ViewDriver::Text("composerRecipients"), "收件人：10661234");
    EXPECT_EQ(device::ViewDriver::Text("composerBody"), "PAY 42 secret-body");
    const std::string dump = device::ViewDriver::Dump();
    EXPECT_EQ(dump.find("secret-body"), std::string::npos) << dump;
    EXPECT_NE(dump.find("10661234"), std::string::npos);
    EXPECT_TRUE(form->results.empty()) << "the composer answers later";
    world.Step(2);
    EXPECT_EQ(form->results, std::vector<MessageComposeResult>{MessageComposeResult::Sent});
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr) << "dismissed";
    ASSERT_EQ(MFMessageComposeViewController::messages().size(), 1u);
    EXPECT_EQ(MFMessageComposeViewController::messages()[0].recipients, std::vector<std::string>{"10661234"});
    EXPECT_EQ(MFMessageComposeViewController::messages()[0].body, "PAY 42 secret-body");

    // The device's fact decides a run's answer; a phone that cannot send says so.
    MFMessageComposeViewController::set_answer(MessageComposeResult::Failed);
    Compose(*form, "1", "b");
    world.Step(2);
    EXPECT_EQ(form->results.back(), MessageComposeResult::Failed);
    MFMessageComposeViewController::set_canSendText(false);
    EXPECT_FALSE(MFMessageComposeViewController::canSendText());

    device::DeviceFacts::Reset();
    EXPECT_TRUE(MFMessageComposeViewController::canSendText());
    EXPECT_EQ(MFMessageComposeViewController::answer(), MessageComposeResult::Sent);
    EXPECT_TRUE(MFMessageComposeViewController::messages().empty());
}

TEST(MessageComposer, ATestAnswersEachResultOnceAndAGoneDelegateHearsNothing) {
    for (MessageComposeResult r : {MessageComposeResult::Sent, MessageComposeResult::Cancelled, MessageComposeResult::Failed}) {
        engine::testing::World world;
        MFMessageComposeViewController::HoldAnswers(true);
        auto form = std::make_shared<Form>();
        Compose(*form, "10661234", "body");
        world.Step(3);
        EXPECT_TRUE(form->results.empty()) << "held";
        ASSERT_TRUE(MFMessageComposeViewController::Answer(r));
        EXPECT_FALSE(MFMessageComposeViewController::Answer(r)) << "answered once";
        EXPECT_EQ(form->results, std::vector<MessageComposeResult>{r});
    }
    engine::testing::World world;
    MFMessageComposeViewController::HoldAnswers(true);
    auto composer = std::make_shared<MFMessageComposeViewController>();
    device::UIApplication::rootViewController()->presentViewController(composer, false);
    EXPECT_TRUE(MFMessageComposeViewController::Answer(MessageComposeResult::Sent)) << "no delegate: nothing heard";
    EXPECT_FALSE(MFMessageComposeViewController::Answer(MessageComposeResult::Sent));
}

}  // namespace

}  // namespace message_composer_test
