#pragma once
// The phone's message composer, as an SDK that sends a text message meets it:
//
// - MFMessageComposeViewController::canSendText: whether the phone can send texts (true unless
//   the device says otherwise: set_canSendText).
// - A composer is made, given its recipients and body and a delegate, and presented. Once it
//   has appeared it answers its delegate with a result (sent, cancelled, failed): on the next
//   turn of the main loop with the device's result ("sent" unless set_answer says otherwise),
//   or, when a test holds the answers, when the test calls Answer. The delegate dismisses it.
//   A delegate that has gone by then hears nothing.
// - Every message shown (recipients and body) is recorded for tests, never logged; the
//   composer's view keeps its body out of view dumps.
//
// DeviceFacts::Reset puts the device's side back (can send, answers "sent", nothing held or
// recorded). Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

enum class MessageComposeResult { Cancelled = 0, Sent = 1, Failed = 2 };

class MFMessageComposeViewController;

class MFMessageComposeViewControllerDelegate {
public:
    virtual ~MFMessageComposeViewControllerDelegate() = default;
    virtual void messageComposeViewControllerDidFinishWithResult(MFMessageComposeViewController& controller,
                                                                 MessageComposeResult result) = 0;
};

class MFMessageComposeViewController : public UIViewController {
public:
    static bool canSendText();
    std::string className() const override { return "MFMessageComposeViewController"; }

    std::vector<std::string> recipients;
    std::string body;
    // Not owned: the delegate outlives the composer it presented, or clears this first.
    MFMessageComposeViewControllerDelegate* messageComposeDelegate = nullptr;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Hands the result to the delegate once; false when it answered already.
    bool Finish(MessageComposeResult result);

    // ---- the device's side ----
    struct Message {
        std::vector<std::string> recipients;
        std::string body;
    };
    static std::vector<Message> messages();  // every message shown, oldest first
    static void set_canSendText(bool can);
    // The result the composer answers when no test answers ("sent" unless set).
    static void set_answer(MessageComposeResult result);
    static MessageComposeResult answer();
    static void HoldAnswers(bool hold);
    // The shown composer answers; false when none is shown or it answered already.
    static bool Answer(MessageComposeResult result);
    static void Reset();

private:
    bool answered_ = false;
};

}  // namespace device
