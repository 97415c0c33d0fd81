/*
 * Shows a message composer and plays the device's part by answering it. One shared state holds the
 * settings, the recorded messages and a weak pointer to the composer last shown. Appearing records
 * the message and schedules an answer on the run loop, unless answers are held; Answer reaches the
 * same composer through the weak pointer, and both ways end in Finish.
 */
#include "platform/device/MessageUI.h"

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"

namespace device {

namespace {

struct ComposerState {
    bool canSend = true;
    MessageComposeResult answer = MessageComposeResult::Sent;
    bool hold = false;
    std::vector<MFMessageComposeViewController::Message> messages;
    std::weak_ptr<MFMessageComposeViewController> shown;
};

ComposerState& Composer() {
    static ComposerState s;
    return s;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& r : list) out += (out.empty() ? "" : ", ") + r;
    return out;
}

}  // namespace

bool MFMessageComposeViewController::canSendText() {
    return Composer().canSend;
}

void MFMessageComposeViewController::viewDidLoad() {
    const CGSize size = UIApplication::interfaceSize();
    view->frame = {0, 0, size.width, size.height};
    view->backgroundColor = "white";
    auto title = std::make_shared<UILabel>(CGRect{0, 20, size.width, 40});
    title->identifier = "composerTitle";
    title->text = "新信息";
    title->textAlignment = NSTextAlignment::Center;
    auto to = std::make_shared<UILabel>(CGRect{20, 70, size.width - 40, 30});
    to->identifier = "composerRecipients";
    to->text = "收件人：" + Joined(recipients);
    auto text = std::make_shared<UILabel>(CGRect{20, 110, size.width - 40, 120});
    text->identifier = "composerBody";
    text->numberOfLines = 0;
    text->text = body;
    text->secureText = true;
    for (const auto& v : {title, to, text}) view->addSubview(v);
}

void MFMessageComposeViewController::viewDidAppear(bool) {
    auto self = std::dynamic_pointer_cast<MFMessageComposeViewController>(shared_from_this());
    if (Composer().shown.lock() == self) return;  // shown again after something it presented
    Composer().messages.push_back({recipients, body});
    Composer().shown = self;
    // Nothing is scheduled for a composer that appears while answers are held, so releasing the
    // hold later does not answer it; Answer must.
    if (Composer().hold) return;
    std::weak_ptr<MFMessageComposeViewController> weak = self;
    RunLoop::PerformAfterDelay(0, [weak] {
        // Hold and answer are read when the callback runs, so a change made after the composer
        // appeared still counts. The weak pointer lets a dismissed composer go unanswered.
        if (auto composer = weak.lock(); composer && !Composer().hold) composer->Finish(Composer().answer);
    });
}

bool MFMessageComposeViewController::Finish(MessageComposeResult result) {
    if (answered_) return false;
    // Set before the delegate is called, so a delegate that calls Finish again gets false instead
    // of a second result.
    answered_ = true;
    auto keep = shared_from_this();  // the delegate's dismissal may drop the last other owner
    if (messageComposeDelegate) messageComposeDelegate->messageComposeViewControllerDidFinishWithResult(*this, result);
    return true;
}

std::vector<MFMessageComposeViewController::Message> MFMessageComposeViewController::messages() {
    return Composer().messages;
}
void MFMessageComposeViewController::set_canSendText(bool can) {
    Composer().canSend = can;
}
void MFMessageComposeViewController::set_answer(MessageComposeResult result) {
    Composer().answer = result;
}
MessageComposeResult MFMessageComposeViewController::answer() {
    return Composer().answer;
}
void MFMessageComposeViewController::HoldAnswers(bool hold) {
    Composer().hold = hold;
}

bool MFMessageComposeViewController::Answer(MessageComposeResult result) {
    auto composer = Composer().shown.lock();
    return composer && composer->Finish(result);
}

void MFMessageComposeViewController::Reset() {
    // Forgets the shown composer but does not cancel a scheduled callback, which then answers with
    // the default result.
    Composer() = ComposerState{};
}

}  // namespace device
