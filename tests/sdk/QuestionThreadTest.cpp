// The online question thread against the question peer, opened as the user centre opens it
// (pushed onto its navigation controller over the host), driven through the view driver.
#include <gtest/gtest.h>

#include "peers/HttpPeer.h"
#include "peers/QuestionScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/service/PopMyquestionViewController.h"
#include "KitTestSupport.h"
#include "QuestionTestSupport.h"
#include "support/LogCapture.h"

namespace question_thread_test {

namespace {

using device::ViewDriver;
using sdk::PopMyquestionViewController;
using Thread = PopMyquestionViewController;

// Runs the thread screen against a scripted peer. The constructor points DataCenter at that peer,
// AddForm fills the peer's state before Open pushes the screen, and Send and Idle then play a
// message and wait for its reply. Results are read from the screen's chatArray through Lines, from
// the views by identifier, and from the requests and forms the peer holds.
class QuestionThread : public ::testing::Test {
protected:
    // QuestionWorld, built before this body runs, has already put its own seed in DataCenter; it
    // is replaced here so that the client signs with the seed the peer holds. The state is shared
    // by pointer, so a test can change it after the peer has started serving.
    QuestionThread() : http(peers::HttpPeer::Options{std::chrono::seconds(120)}), state(std::make_shared<peers::question::State>()) {
        peers::question::Serve(http, state);
        sdk::DataCenter::getInstance().vesko_rozidiv_web_url = http.Url("");
        sdk::DataCenter::getInstance().access_seed = state->seed;
    }
    // Open hangs the controller on the application's root, which outlives the fixture, so both the
    // view and the controller are taken off again. nav is null in a test that does not call Open.
    ~QuestionThread() override {
        if (nav) {
            nav->view->removeFromSuperview();
            nav->removeFromParentViewController();
        }
    }
    // The begin time is the same for each form, so their order in the list is what tells them
    // apart: a test adds the latest form first. The lock guards state that the peer uses too.
    void AddForm(std::string id, std::string st, std::string content, std::vector<peers::question::Record> records = {}) {
        std::lock_guard guard(state->lock);
        state->forms.push_back({std::move(id), std::move(st), std::move(content), "2024-05-01 10:00:00", "", "", std::move(records)});
    }
    // A fatal assertion cannot be used in a function that returns a value, hence EXPECT with an
    // early return; callers check the pointer themselves. On return the requests made on opening
    // have finished, whether answered or failed.
    std::shared_ptr<Thread> Open() {
        nav = std::make_shared<device::UINavigationController>(std::make_shared<device::UIViewController>());
        device::UIViewController* host = device::UIApplication::rootViewController();
        host->view->addSubview(nav->view);
        host->addChildViewController(nav);
        auto screen = Thread::Create();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        nav->pushViewController(screen, false);
        Idle();
        return screen;
    }
    // Call it after the action that starts a request: with none in flight the condition already
    // holds and there is no reply to wait for.
    void Idle() {
        EXPECT_TRUE(w.RunUntil([] { return device::FormRequest::InFlight() == 0; }));
        w.world.Step(2);
    }
    // The thread as "self:" / "other:" lines, top to bottom.
    static std::vector<std::string> Lines(const Thread& t) {
        std::vector<std::string> out;
        for (const auto& e : t.chatArray) out.push_back(e.speaker + ":" + e.text);
        return out;
    }
    std::vector<std::string> Paths() const { return kittest::PathsOf(http); }
    size_t Count(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : http.received()) n += r.path == path;
        return n;
    }
    void Type(const std::string& text) {
        auto* field = dynamic_cast<device::UITextView*>(ViewDriver::Find("q_field"));
        ASSERT_NE(field, nullptr);
        field->TypeText(text);
    }
    void Send(const std::string& text) {
        Type(text);
        ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    }
    std::string Toast() { return kittest::ToastText(); }

    // Members are built in this order and destroyed in reverse. The world comes first because it
    // recreates DataCenter, which the constructor body then fills with the peer's address and
    // seed, and its destructor resets DataCenter once the controller and the peer are gone.
    questiontest::QuestionWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::question::State> state;
    std::shared_ptr<device::UINavigationController> nav;
    testsupport::LogCapture log;
    const std::string welcome = std::string("other:") + Thread::kWelcome;
    const std::string waiting = std::string("other:") + Thread::kWaiting;
};

TEST_F(QuestionThread, WithoutFormsTheFirstMessageOpensOneAndNoRecordsAreAskedForIt) {
    auto t = Open();
    ASSERT_TRUE(t);
    EXPECT_EQ(Lines(*t), std::vector<std::string>{welcome});
    EXPECT_TRUE(t->isNewQuestion);
    // No form supplies a time here, so just the length of a text like 2024-05-01 10:00:00 is
    // checked.
    EXPECT_EQ(ViewDriver::Text("timelabel").size(), 19u);
    Send("我的元宝没有到账");
    // Checked before Idle: the bubble, the notice and the emptied input appear on sending, without
    // waiting for the reply.
    EXPECT_EQ(Lines(*t), (std::vector<std::string>{welcome, "self:我的元宝没有到账", waiting}));
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "");
    Idle();
    ASSERT_EQ(state->forms.size(), 1u);
    EXPECT_EQ(state->forms[0].content, "我的元宝没有到账");
    // The id from the open reply turns the thread from a new question into a follow-up, which
    // decides where the next Send goes.
    EXPECT_EQ(t->worformId, "9001");
    EXPECT_FALSE(t->isNewQuestion);
    // The next message follows the new form up; no records are asked for it (no current form).
    Send("还在等");
    Idle();
    EXPECT_EQ(state->forms[0].records.size(), 1u);
    // The clock passes a refresh here, yet no records request results. The second message also
    // brings no second notice.
    w.world.Advance(181);
    Idle();
    EXPECT_EQ(Count(sdk::QuestionService::kListRecords), 0u);
    EXPECT_EQ(Lines(*t), (std::vector<std::string>{welcome, "self:我的元宝没有到账", waiting, "self:还在等"}));
    // No message text reached the log.
    EXPECT_FALSE(log.Contains("我的元宝没有到账"));
}

TEST_F(QuestionThread, AFinishedLatestFormStandsAboveTheWelcomeAndTheNextMessageOpensAForm) {
    AddForm("41", "7", "怎么换服", {{"9", "在设置里换", "2024-05-01 11:00:00"}});
    auto t = Open();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isFinished);
    // A finished form gives two welcomes: one heads its section and one closes it, ready for a new
    // question.
    EXPECT_EQ(Lines(*t), (std::vector<std::string>{welcome, "self:怎么换服", waiting, "other:在设置里换", welcome}));
    EXPECT_EQ(ViewDriver::Text("timelabel"), "2024-05-01 10:00:00");
    const size_t asked = http.received().size();
    w.world.Advance(181);
    Idle();
    EXPECT_EQ(http.received().size(), asked) << "the timer does nothing for a finished form";
    Send("又有问题");
    Idle();
    // Being last in the list also shows that opening the form set off no further list or records
    // request.
    EXPECT_EQ(Paths().back(), sdk::QuestionService::kOpenForm);
    EXPECT_EQ(Lines(*t).back(), waiting) << "the notice follows the first message of the new form";
    EXPECT_EQ(t->worformId, "9001");
    EXPECT_FALSE(t->isFinished);
}

TEST_F(QuestionThread, AnOpenFormShowsItsSectionAndARefreshBringsStaffAnswersToTheEnd) {
    AddForm("52", "3", "充值没到",
            {{"9", "请提供订单号", "2024-05-01 10:05:00"},
             {"F", "订单123", "2024-05-01 10:06:00"},
             {"f", "截图已发", "2024-05-01 10:06:00"},
             {"8", "还没好", "2024-05-01 10:04:00"}});
    auto t = Open();
    ASSERT_TRUE(t);
    // The peer lists the type 8 record last, but its time of 10:04 puts it first; the two at 10:06
    // keep their reply order. State 3 is not finished, so no second welcome follows.
    const std::vector<std::string> section{welcome, "self:充值没到", waiting, "self:还没好", "other:请提供订单号",
                                           "self:订单123", "self:截图已发"};
    EXPECT_EQ(Lines(*t), section);
    EXPECT_FALSE(t->tipFirst);
    // A follow-up the peer records.
    Send("等了很久了");
    Idle();
    ASSERT_EQ(state->forms[0].records.size(), 5u);
    EXPECT_EQ(state->forms[0].records.back().content, "等了很久了");
    EXPECT_EQ(state->forms[0].records.back().type, "8");
    // Staff answers between refreshes; the section head stays, however many arrive.
    for (int round = 0; round < 2; ++round) {
        {
            std::lock_guard guard(state->lock);
            state->forms[0].records.push_back({"9", "已补发" + std::to_string(round), "2099-05-01 12:0" + std::to_string(round) + ":00"});
        }
        w.world.Advance(181);
        Idle();
    }
    std::vector<std::string> expected = section;
    expected.push_back("self:等了很久了");
    expected.push_back("other:已补发0");
    expected.push_back("other:已补发1");
    EXPECT_EQ(Lines(*t), expected);
    // Going back stops the timer and announces "refreshlist".
    kittest::Seen seen({"refreshlist"});
    ASSERT_TRUE(ViewDriver::Tap("back"));
    EXPECT_EQ(seen.all.size(), 1u);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    const size_t asked = http.received().size();
    // With the screen popped, t is the last owner. The weak pointer expiring shows that neither
    // the timer nor a reply handler still holds the screen, and the unchanged request count shows
    // that no refresh runs on.
    std::weak_ptr<Thread> gone = t;
    t.reset();
    EXPECT_TRUE(gone.expired());
    w.world.Advance(181);
    Idle();
    EXPECT_EQ(http.received().size(), asked);
}

TEST_F(QuestionThread, FailedSendsTakeBackTheirOwnBubblesAndRefillTheInput) {
    AddForm("52", "3", "问题", {{"9", "答复", "2024-05-01 10:05:00"}});
    auto t = Open();
    ASSERT_TRUE(t);
    const std::vector<std::string> before = Lines(*t);
    // The peer refuses from here on, so the bubble shown on sending has to go and the text has to
    // come back for another try.
    state->refuseFollowUps = true;
    Send("再问一次");
    Idle();
    EXPECT_EQ(Lines(*t), before);
    EXPECT_EQ(Toast(), "该问题已关闭");
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "再问一次");
    // A refresh after that still replaces only the form's own records.
    w.world.Advance(181);
    Idle();
    // If the withdrawn bubble were still counted among the form's records, the refresh would
    // remove or repeat a neighbouring line.
    EXPECT_EQ(Lines(*t), before);
    // A reply that cannot confirm the send (an error status) gives the text back as well.
    state->refuseFollowUps = false;
    http.FailWithStatus(sdk::QuestionService::kFollowUp, 500);
    // Nothing is typed here: the tap sends the text that the refused send put back.
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    Idle();
    EXPECT_EQ(Lines(*t), before);
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "再问一次");
}

TEST_F(QuestionThread, AFailedFirstMessageTakesTheNoticeTooAndArmsItAgain) {
    auto t = Open();
    ASSERT_TRUE(t);
    // A fixed reply takes the place of the scripted one for opening a form, with msgcode 0 as the
    // refusal.
    http.SetReply(sdk::QuestionService::kOpenForm, {200, R"({"msgcode":0})", "application/json"});
    Send("第一问");
    Idle();
    EXPECT_EQ(Lines(*t), std::vector<std::string>{welcome});
    // tipFirst being true means the notice is due with the next message; left false, a retry would
    // show its bubble alone.
    EXPECT_TRUE(t->tipFirst);
    EXPECT_EQ(Toast(), "发送失败");
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "第一问");
    // The transport failing: the same, with the network text.
    http.ResetConnection(sdk::QuestionService::kOpenForm);
    w.world.Advance(2.5f);
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    Idle();
    EXPECT_EQ(Lines(*t), std::vector<std::string>{welcome});
    EXPECT_EQ(Toast(), "网络异常，请稍后再试");
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "第一问");
}

TEST_F(QuestionThread, ANetworkFailureOnAnEmptyThreadLeavesItEmptyAndAMessageStillOpensAForm) {
    http.ResetConnection(sdk::QuestionService::kListForms);
    auto t = Open();
    ASSERT_TRUE(t);
    // An account known to have no forms gets the welcome, but after a failed list request not even
    // that is shown.
    EXPECT_TRUE(t->chatArray.empty());
    EXPECT_EQ(Toast(), "网络异常，请稍后再试");
    http.ClearFaults();
    // Nothing is known of the account's forms: the message opens one rather than being lost.
    Send("有人吗");
    Idle();
    EXPECT_EQ(Count(sdk::QuestionService::kOpenForm), 1u);
    EXPECT_EQ(Count(sdk::QuestionService::kFollowUp), 0u);
    ASSERT_EQ(state->forms.size(), 1u);
    EXPECT_EQ(state->forms[0].content, "有人吗");
}

TEST_F(QuestionThread, APullLoadsTheNextEarlierFormAboveAndNothingPastTheEarliest) {
    AddForm("60", "2", "新问题", {{"9", "新答复", "2024-05-02 10:00:00"}});
    AddForm("50", "6", "旧问题", {{"9", "旧答复", "2024-04-02 10:00:00"}});
    auto t = Open();
    ASSERT_TRUE(t);
    const std::vector<std::string> latest = Lines(*t);
    // Dragging the table down asks for the form before the current one. Its section, with its own
    // welcome and notice, goes above the rows already there, so the welcome now appears twice.
    ASSERT_TRUE(ViewDriver::Drag("faqTable", {0, 200}));
    Idle();
    std::vector<std::string> expected{welcome, "self:旧问题", waiting, "other:旧答复"};
    expected.insert(expected.end(), latest.begin(), latest.end());
    EXPECT_EQ(Lines(*t), expected);
    // currentmodel moves to the form just loaded, so the next pull looks for one earlier than 50
    // and, finding none, sends no request.
    EXPECT_EQ(t->currentmodel->getWorkFormId(), "50");
    const size_t asked = http.received().size();
    ASSERT_TRUE(ViewDriver::Drag("faqTable", {0, 200}));
    Idle();
    EXPECT_EQ(http.received().size(), asked);
}

TEST_F(QuestionThread, ARefreshAndASendInFlightTogetherEachReadTheirOwnReply) {
    AddForm("52", "3", "问题", {{"9", "答复", "2024-05-01 10:05:00"}});
    auto t = Open();
    ASSERT_TRUE(t);
    // The delay lets the records reply overtake the follow-up's, though the follow-up was sent
    // first. If replies were matched by order of sending, each would be read as the other's.
    http.DelayReply(sdk::QuestionService::kFollowUp, std::chrono::milliseconds(300));
    Send("补充");
    {
        std::lock_guard guard(state->lock);
        state->forms[0].records.push_back({"9", "稍等", "2024-05-01 10:06:00"});
    }
    t->refreshdata();  // the timer falls due while the follow-up is under way
    Idle();
    // Slot 4 comes right after the welcome, the question, the notice and the first answer. The
    // size is tested first so that a short list fails instead of being read past its end. Where
    // the sent bubble stands is not checked until the second refresh.
    EXPECT_TRUE(t->chatArray.size() >= 5 && t->chatArray[4].text == "稍等") << "the records reply was read as such";
    EXPECT_EQ(ViewDriver::Find("q_field")->shownText(), "") << "the follow-up reply was read as accepted";
    // The next refresh reads the follow-up back from the peer in its place.
    t->refreshdata();
    Idle();
    EXPECT_EQ(Lines(*t), (std::vector<std::string>{welcome, "self:问题", waiting, "other:答复", "other:稍等", "self:补充"}));
}

TEST_F(QuestionThread, TheInputTakes300UnitsRefusesReturnAndGrowsTo60) {
    auto t = Open();
    ASSERT_TRUE(t);
    auto* field = dynamic_cast<device::UITextView*>(ViewDriver::Find("q_field"));
    ASSERT_NE(field, nullptr);
    device::UIView* bar = ViewDriver::Find("submitPane");
    // The bar sits on the panel's lower edge, so this is the fixed line against which its growth
    // is measured.
    const double bottom = t->mainview->frame.height;
    EXPECT_EQ(bar->frame.height, 35);
    EXPECT_FALSE(field->replaceTyped(0, 0, "\n"));
    EXPECT_EQ(field->text, "");
    field->TypeText(std::string(299, 'a'));
    EXPECT_TRUE(ViewDriver::Find("inputnotice") == nullptr) << "the placeholder hides";
    // The arguments are the position, the number of units replaced and the new text. The 300th
    // unit fits and the 301st does not. A return in place of the last letter would leave the
    // length at 300, so it is refused for being a line break and not for the limit.
    EXPECT_TRUE(field->replaceTyped(299, 0, "b"));
    EXPECT_FALSE(field->replaceTyped(300, 0, "c"));
    EXPECT_FALSE(field->replaceTyped(299, 1, "\n"));
    EXPECT_EQ(sdk::QuestionService::Utf16Length(field->text), 300u);
    // 300 units wrap to many lines: the bar grew upward, its bottom kept, and stopped below 60.
    EXPECT_GT(bar->frame.height, 35);
    EXPECT_LT(bar->frame.height, 60);
    EXPECT_DOUBLE_EQ(bar->frame.y + bar->frame.height, bottom);
    EXPECT_EQ(field->frame.height, bar->frame.height);
    // Sending empties the input, which brings the bar back to 35 and shows the placeholder again.
    ASSERT_TRUE(ViewDriver::Tap("submitBtn"));
    EXPECT_EQ(bar->frame.height, 35);
    EXPECT_DOUBLE_EQ(bar->frame.y, bottom - 35);
    EXPECT_NE(ViewDriver::Find("inputnotice"), nullptr);
    Idle();
    // The keyboard: the panel's bottom meets its top, and it goes back to the centre.
    device::Notification shown;
    shown.name = device::kKeyboardWillShow;
    // The keyboard's top at 378 and its height of 262 add up to a screen 640 high. The panel's y
    // is then the view's height less 262 and less the panel's own height.
    shown.keyboardEndFrame = {0, 378, 1136, 262};
    device::NotificationCenter::defaultCenter().post(shown);
    EXPECT_DOUBLE_EQ(t->mainview->frame.y, t->view->frame.height - 262 - t->mainview->frame.height);
    device::NotificationCenter::defaultCenter().post(device::kKeyboardWillHide, "");
    EXPECT_DOUBLE_EQ(t->mainview->frame.y, (t->view->frame.height - t->mainview->frame.height) / 2);
    EXPECT_EQ(t->supportedInterfaceOrientations(), device::kOrientationMaskLandscape);
}

TEST_F(QuestionThread, BubblesAvatarsAndRowsTakeTheirFramesOnPhoneAndPad) {
    struct Case {
        device::DeviceFacts::Idiom idiom;
        bool self;
        std::string text;
    };
    const std::string longText(120, 'w');
    const Case cases[] = {
        {device::DeviceFacts::Idiom::Phone, true, "好"},     {device::DeviceFacts::Idiom::Phone, false, "好"},
        {device::DeviceFacts::Idiom::Phone, true, longText}, {device::DeviceFacts::Idiom::Phone, false, longText},
        {device::DeviceFacts::Idiom::Pad, true, "好"},       {device::DeviceFacts::Idiom::Pad, false, longText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 4) + (c.self ? " self" : " other") +
                     (c.idiom == device::DeviceFacts::Idiom::Pad ? " pad" : " phone"));
        // The idiom is set before the screen is made, and each case makes its own screen, so the
        // row added below is at index 0.
        device::DeviceFacts::set_idiom(c.idiom);
        auto t = Thread::Create();
        ASSERT_TRUE(t);
        // On the pad the font doubles from 13 to 26, while the margins and offsets expected below
        // are the same on both devices.
        const double k = c.idiom == device::DeviceFacts::Idiom::Pad ? 2 : 1;
        const device::CGSize s = device::TextMeasure::sizeWithFont(
            c.text, device::UIFont::systemFontOfSize(13 * k), {t->view->frame.width - 176, 10000}, device::NSLineBreakMode::CharWrap);
        // Confirms that the long text really wraps; otherwise these cases would just repeat the
        // one-line ones.
        if (c.text == longText) {
            EXPECT_GT(s.height, device::TextMeasure::LineHeight(device::UIFont::systemFontOfSize(13 * k)) * 1.5);
        }
        const double p = t->mainview->frame.width;
        auto bubble = t->bubbleView(c.text, c.self);
        ASSERT_EQ(bubble->subviews().size(), 2u);
        const device::CGRect image = bubble->subviews()[0]->frame, label = bubble->subviews()[1]->frame;
        // Take a text 13 wide and 20 high: the image is 58 by 32 and the bubble 108 by 62. On the
        // player's side the bubble starts at p - 118, so the image ends at p - 60, 10 short of the
        // avatar at p - 50. On the other side the image starts at 55, 5 past the avatar's right
        // edge.
        EXPECT_EQ(label, (device::CGRect{c.self ? 9.0 : 88.0, 20, s.width, s.height}));
        EXPECT_EQ(image, (device::CGRect{c.self ? 0.0 : 55.0, 14, s.width + 45, s.height + 12}));
        EXPECT_EQ(bubble->frame, c.self ? (device::CGRect{p - (s.width + 45) - 60, 10, s.width + 95, s.height + 42})
                                        : (device::CGRect{0, 0, s.width + 95, s.height + 42}));
        // The row: the avatar beside the bubble, 10 taller than it.
        t->chatArray.push_back({c.text, c.self ? "self" : "other", bubble});
        device::UITableView table;
        auto cell = t->cellForRowAtIndexPath(table, {0, 0});
        // A bubble 62 high gives (62 - 48) / 2 = 7. The fixed 10 applies when the bubble is 48
        // high or less.
        const double y = (bubble->frame.height - 48) / 2 > 0 ? (bubble->frame.height - 48) / 2 : 10;
        device::UIView* avatar = nullptr;
        for (const auto& sub : cell->subviews())
            if (sub->identifier == (c.self ? "avatarSelf" : "avatarOther")) avatar = sub.get();
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->frame, (device::CGRect{c.self ? p - 50 : 10.0, y, 40, 40}));
        EXPECT_EQ(t->heightForRowAtIndexPath(table, {0, 0}), bubble->frame.height + 10);
    }
    // The idiom belongs to the process and not to a screen, so it is put back for the tests that
    // follow.
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
}

TEST_F(QuestionThread, ATapOnTheInputBringsTheKeyboardAndATapElsewhereOnTheScreenHidesIt) {
    auto t = Open();
    ASSERT_TRUE(t);
    device::SystemKeyboard& keyboard = device::SystemKeyboard::Instance();
    // Taken before the keyboard comes up, to compare with the panel's place after it has gone.
    const double centre = t->mainview->frame.y;
    ASSERT_TRUE(ViewDriver::Tap("q_field"));
    EXPECT_TRUE(keyboard.visible());
    EXPECT_TRUE(t->q_field->isFirstResponder());
    // The panel slides to its new place, so its frame is read after the animations have ended.
    ViewDriver::FinishAnimations();
    EXPECT_DOUBLE_EQ(t->mainview->frame.y, t->view->frame.height - keyboard.endFrame.height - t->mainview->frame.height);
    ASSERT_TRUE(keyboard.Type("还没到账"));
    EXPECT_EQ(t->q_field->text, "还没到账");
    // Another tap on the input keeps the keyboard: the screen's tap does not take it away.
    ASSERT_TRUE(ViewDriver::Tap("q_field"));
    EXPECT_TRUE(keyboard.visible());
    // A tap on the screen beside the panel hides it; the panel goes back to the centre and the
    // text stays.
    const device::CGPoint beside{20, 20};
    EXPECT_TRUE(ViewDriver::TouchDown(beside));
    ViewDriver::TouchUp(beside);
    EXPECT_FALSE(keyboard.visible());
    EXPECT_FALSE(t->q_field->isFirstResponder());
    ViewDriver::FinishAnimations();
    EXPECT_DOUBLE_EQ(t->mainview->frame.y, centre);
    EXPECT_EQ(t->q_field->text, "还没到账");
    // Return never breaks the line and, with text in the field, hides the keyboard too.
    ASSERT_TRUE(ViewDriver::Tap("q_field"));
    ASSERT_TRUE(keyboard.visible());
    EXPECT_TRUE(keyboard.PressReturn());
    EXPECT_FALSE(keyboard.visible());
    EXPECT_EQ(t->q_field->text, "还没到账");
    // The screen's second appearance leaves a single tap that hides.
    t->viewWillAppear(false);
    Idle();
    EXPECT_EQ(t->view->gestureRecognizers().size(), 1u);
}

}  // namespace
}  // namespace question_thread_test
