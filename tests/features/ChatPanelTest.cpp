// The chat window against the game peer, opened from its prefab through the panel manager and
// driven by taps and typing: the sending rules with their interval, the opening after lines
// kept while it was closed, the bubbles and the taps on them, the emoticon picker, the player
// pop-up and the customer-service form. Checked as the player sees it (bubbles, labels, word
// tips, markers) and as the peer receives it (the requests' bytes).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/TimerManager.h"
#include "features/social/chat/ChatFunctionPanel.h"
#include "features/social/chat/ChatPanel.h"
#include "features/social/chat/ChatPop.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/EventDispatcher.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/FriendRecords.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ChatScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/PveWire.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/social/FriendMsgReceiver.h"
#include "protocol/social/GuildSender.h"
#include "support/GoldenPicture.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/PeerReplies.h"
#include "tables/ItemRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::chat_panel_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
namespace chat = peers::chat;
using Names = std::vector<std::string>;

// The player's own role id: SetUp gives it to the role info, the login and the client's role-id
// source. A line pushed with it as sender is drawn as an own bubble, named "Pop01" with no sender
// after the number.
constexpr int64_t kOwnId = 31;
// The fixture's Tap, Type, Shown, Label and InputAt put this prefix in front of their path, so
// they take kInfo and Area() paths as they are. Calls made on world directly need it added; kTip
// and kDialog already hold it and go to world unchanged.
constexpr const char* kUI = "UI Root/Camera/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent";
constexpr const char* kInfo = "ChatPanel/RealPanel/Panel/Info/";
constexpr int32_t kSentinel = 0xD109;  // a reply no receiver of this test takes
constexpr int32_t kMarker = 0xA753;    // the guild query: marks where a step's requests end
constexpr int32_t kChatReq = 0xD001, kPrivateReq = 0xD003, kServiceReq = 0xFF1E, kConsoleReq = 0xFF00;
constexpr int32_t kChatResp = 0xD002, kPrivateResp = 0xD004, kServiceResp = 0xFF1F;

// The object whose children are the bubbles of that area. The bubble templates PopLeft and
// PopRight sit beside it under the scroll view, so they are not among the names Bubbles() returns.
std::string Area(const char* name) { return std::string(kInfo) + name + "/Scroll View/Table"; }

// Gives each test a fresh panel world and a fresh peer. The chat's state is static, so it would
// outlive the fixture; ResetChat runs on both sides of a test for that reason. Game time moves
// when the test runs frames, which makes the intervals below exact to about a frame.
class ChatPanelTest : public ::testing::Test {
protected:
    // The order counts: the interval row goes in before the shipped tables, the message config is
    // loaded before the connection is made, and the receivers and the sentinel's handler exist
    // before the peer can push a record.
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // Rows found first win: the interval of these tests comes before the shipped one.
        BaseInfo interval;
        // Condition125 holds the send interval in seconds as text. SetUp reads intervalText before
        // the test body runs, so a test that needs another interval has to reset XmlFile and add
        // its own row, as the missing-interval test does.
        interval.id = "Condition125";
        interval.Amount = intervalText;
        XmlFile::Instance().AddBaseInfo(interval);
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::GiftTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda into a plain function pointer, so it can capture
        // nothing; kOwnId is usable in it because it is a compile-time constant.
        Client::SetRoleIdSource(+[] { return static_cast<int32_t>(kOwnId); });
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setRoleName("Me");
        RoleData::Instance().set_RoleInfoResp(info);
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kOwnId);
        login->setRoleName("Me");
        RoleData::Instance().set_UserData(login);
        SetLevel(30);
        ResetChat();
        engine::GameObject* services = engine::GameObject::Create("MessageReceiver");
        services->AddComponent<ChatMsgReceiver>();
        services->AddComponent<FriendMsgReceiver>();
        engine::GameObject::Create("TimerManager")->AddComponent<TimerManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Push waits on this count. The sentinel is written behind the pushed records, so once
        // settled goes up those records have been dispatched too.
        Client::NetMessageRegist(kSentinel, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        // Frames have to run while connecting, since Frame() is what drives the client's
        // dispatcher. The second wait makes sure that the peer has its client as well, so a test
        // may push at once.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    // isPlaying goes back to false for the emoticon test, which turns it on. The connection is
    // reset before the chat lists are cleared, and the role, hero and table singletons are emptied
    // so that the next test starts from its own SetUp.
    void TearDown() override {
        engine::Application::set_isPlaying(false);
        testing::ResetGameConnection();
        ResetChat();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        HeroData::Instance().Clear();
        XmlFile::Reset();
    }
    static void ResetChat() {
        ChatPanel::Clear();
        // Zero stands for "no line sent yet", so the next line is not held back by the interval.
        // Tests write 0 here themselves when they want the waiting time out of the way.
        ChatPanel::m_LastTime = 0;
        ChatPanel::GMCC = GMCCState::NonConnecting;
        ChatPanel::PROBLEM.clear();
        ChatPanel::IMPRESS.clear();
        ChatMsgReceiver::Clear();
        ChatMsgReceiver::mList.clear();
        ChatMsgReceiver::mPList.clear();
        ChatMsgReceiver::mGMList.clear();
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
    }
    void SetLevel(int16_t level) { testing::SetMainHeroLevel(30000002, level); }
    // Messages are dispatched before the world steps, so what a handler changes is already there
    // for that same frame's step.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Runs frames until the game clock reads `t` seconds.
    void At(float t) {
        while (engine::Time::time() < t) Frame();
    }
    // Pushes the records in one write, then a sentinel, and runs frames until it was handled.
    void Push(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> records) {
        // A fatal assertion inside a helper leaves the helper and not the test, so after a failed
        // Push the test body goes on and may report further failures.
        ASSERT_TRUE(testing::SendThenSentinel(peer, records, kSentinel, std::make_shared<GoldBuyResp>(), settled,
                                              [this] { Frame(); }));
    }
    // Every request sent so far has reached the peer.
    void Settle() {
        // The guild query serves as a marker: requests reach the peer in the order sent, so when
        // one marker more than before has arrived, everything sent earlier has too. With 2 markers
        // received so far it waits for the third. No Frame() is called here, so replies still need
        // Push or Frame to be handled.
        const size_t before = Count(kMarker);
        ASSERT_TRUE(GuildSender::ReqQueryGuild());
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, kMarker));
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The bodies of the requests of that id, in order.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        // The first 24 bytes of the payload are skipped so that the rest can be compared with the
        // bytes Wire builds. A payload has to be at least that long for the range to be valid.
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    Bytes Last(int32_t id) const {
        auto all = Bodies(id);
        // An empty result makes a comparison fail instead of reading past the end. It can't tell a
        // new request from an old one with the same body, so tests that need that check Count() as
        // well.
        return all.empty() ? Bytes() : all.back();
    }
    void Open() {
        ASSERT_NE(world.mgr().OpenUI(ChatPanel::kPanelName), nullptr);
        Frame();  // Start
    }
    ChatPanel* Panel() const { return ChatPanel::get_Instance(); }
    void Close() {
        // Closes through the manager, without the close button and the timer behind it; the
        // closing test covers that way.
        world.mgr().CloseUI(ChatPanel::kPanelName);
        Frame();
    }
    bool Tap(const std::string& path) {
        const bool ok = world.Tap(kUI + path);
        // The frame runs whether or not the tap landed, so its effects can be checked straight
        // after; the result says if it did.
        Frame();
        return ok;
    }
    // The tabs by number, as the tests use them: 0 world, 1 customer service, 2 private, 3 guild,
    // 4 team.
    bool Tab(int i) { return Tap(std::string(kInfo) + "Toggle" + std::to_string(i)); }
    bool Type(const std::string& path, const std::string& text) {
        // The field is emptied first so that text left by a refused line does not mix with the new
        // one. A missing field is passed over here and left to world.Type to report.
        if (auto* input = InputAt(path)) input->set_value("");
        return world.Type(kUI + path, text);
    }
    widgets::UIInput* InputAt(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        return go ? go->GetComponent<widgets::UIInput>() : nullptr;
    }
    std::string Typed() const {
        auto* input = InputAt(std::string(kInfo) + "ChatInput");
        return input ? input->value() : "";
    }
    // Types a line on the open tab and taps the send button.
    void Say(const std::string& text) {
        ASSERT_TRUE(Type(std::string(kInfo) + "ChatInput", text));
        ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonSend"));
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        // False both for a hidden object and for one that does not exist, so a misspelled path
        // satisfies EXPECT_FALSE(Shown(...)) too.
        return go && go->activeInHierarchy();
    }
    std::string Label(const std::string& path) const { return world.LabelText(kUI + path); }
    // The word tip an action shows (empty when none).
    template <class F>
    std::string TipOf(F action) {
        // Without this the text of an earlier tip would still be in the label and count as shown
        // by the action. Clearing it also lets the same tip be recognised twice in a row.
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        action();
        Frame();
        return world.LabelText(kTip);
    }
    // The bubbles of an area by name, in order, those on their way out left out.
    Names Bubbles(const char* area) const {
        Names out;
        engine::GameObject* table = world.FindAny(kUI + Area(area));
        if (!table) return out;
        // A trimmed bubble stays a child of the table until its destruction is carried out, so
        // those pending are skipped. A missing table gives an empty list, the same as an empty
        // area.
        for (engine::Transform* c : table->transform()->children())
            if (!c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    }
    ChatPop* Bubble(const char* area, const std::string& name) const {
        engine::GameObject* go = world.FindAny(kUI + Area(area) + "/" + name);
        return go ? go->GetComponent<ChatPop>() : nullptr;
    }
    bool PointShown(int tab) const { return Shown(std::string(kInfo) + "Toggle" + std::to_string(tab) + "/Point"); }
    static std::string Text(const char* key, std::initializer_list<std::string> args = {}) {
        // Expected texts come from the same loaded tables as the client's, so a change of wording
        // in the tables does not break the tests.
        return XmlFile::Instance().GetText(key, args);
    }

    std::string intervalText = "5";
    testing::PanelWorld world;
    // Declared after world, so it is constructed after it and destroyed before it. Its port is
    // ready by the time SetUp connects.
    peers::GamePeer peer;
    testsupport::LogCapture log;
    int settled = 0;
};

// ---- sending ----

TEST_F(ChatPanelTest, SendingFollowsTheIntervalTheTabAndTheMarkupRules) {
    Open();
    ASSERT_NE(Panel(), nullptr);
    // The interval of 5 s: the first line is never refused; a refusal keeps the text.
    At(10);
    Say("first");
    Settle();
    // The chat request's body: the channel as 32 bits (1 world, 2 guild), a 64-bit 0, an empty
    // string and then the line.
    EXPECT_EQ(Last(kChatReq), Wire().i32(1).i64(0).str("").str("first").b);
    const float sentAt = ChatPanel::m_LastTime;  // the tap's frame
    EXPECT_NEAR(sentAt, 10, 0.2);
    // The interval is shared by the tabs: the line sent to the world at about 10 s also holds back
    // the guild line tried 2 s later.
    ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle3"));  // guild
    At(sentAt + 2);
    ASSERT_TRUE(Type(std::string(kInfo) + "ChatInput", "too soon"));
    EXPECT_EQ(TipOf([&] { Tap(std::string(kInfo) + "ButtonSend"); }), Text("chat_private_3", {"5"}));
    EXPECT_EQ(Typed(), "too soon") << "kept for a later try";
    // Stops a frame early because Tap adds one. With the first line at 10 s, the try at 12 s is
    // refused and this one, at 15 s or within a frame of it, goes out: a wait of the full 5 s is
    // enough, it need not be longer.
    At(sentAt + 5 - world.frameTime());  // the tap's frame is 5 s on
    ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonSend"));
    Settle();
    EXPECT_EQ(Last(kChatReq), Wire().i32(2).i64(0).str("").str("too soon").b) << "the guild channel";
    EXPECT_EQ(Typed(), "");

    struct Case {
        const char* what;
        int tab;          // the toggle tapped first
        std::string to;   // the private addressee typed (private tab)
        std::string text;
        float sentAgo;    // seconds since the last sent line (0: none yet)
        int32_t id;       // the request that goes out (0: none)
        Bytes body;
        std::string tip;  // the word tip shown ("" none)
        bool restarts;    // the interval starts again
    };
    // The rows share one open panel, so the loop sets the tab, the addressee and the last sending
    // time anew for every row. The full-width slash in the eighth row is not the ASCII "/", so
    // that line goes out as chat, while "/gm additem 1" from the guild tab becomes a console
    // request.
    const Case cases[] = {
        {"a coloured hi goes out as hi", 0, "", "[ff0000]hi[-]", 0, kChatReq, Wire().i32(1).i64(0).str("").str("hi").b, "", true},
        {"markup only sends nothing", 0, "", "[ff0000][-]", 0, 0, {}, "", false},
        {"too soon on the world tab", 0, "", "again", 2, 0, {}, Text("chat_private_3", {"5"}), false},
        {"a private line", 2, "Dov", "psst", 0, kPrivateReq, Wire().i64(0).str("Dov").str("psst").b, "", true},
        {"a private line to oneself", 2, "Me", "hello me", 0, 0, {}, Text("chat_private_4"), false},
        {"a private line to nobody", 2, "", "hello?", 0, 0, {}, "", false},
        {"a crash-test word is logged and the client goes on", 0, "", "/gs testjavacrash", 0, 0, {}, "", false},
        {"four wide characters are no command", 0, "", "／gm x", 0, kChatReq, Wire().i32(1).i64(0).str("").str("／gm x").b, "",
         true},
        {"a console line goes out whole and never restarts the interval", 3, "", "/gm additem 1", 0, kConsoleReq,
         Wire().str("/gm additem 1").b, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle" + std::to_string(c.tab)));
        if (c.tab == 2) {
            ASSERT_TRUE(Type(std::string(kInfo) + "NameInput", c.to));
        }
        // Places the last sent line in the past: at 40 s a sentAgo of 2 gives 38, and the few
        // frames of typing and tapping leave the wait well below 5 s. A sentAgo of 0 writes the
        // "none yet" value.
        ChatPanel::m_LastTime = c.sentAgo > 0 ? engine::Time::time() - c.sentAgo : 0;
        const float before = ChatPanel::m_LastTime;
        // The three counts are added up so that a line sent a second time under another id is
        // caught as well: the sum has to grow by exactly 1, or by 0 for a row that sends nothing.
        const size_t sent = Count(kChatReq) + Count(kPrivateReq) + Count(kConsoleReq);
        ASSERT_TRUE(Type(std::string(kInfo) + "ChatInput", c.text));
        EXPECT_EQ(TipOf([&] { Tap(std::string(kInfo) + "ButtonSend"); }), c.tip);
        Settle();
        EXPECT_EQ(Count(kChatReq) + Count(kPrivateReq) + Count(kConsoleReq), sent + (c.id != 0));
        if (c.id != 0) {
            EXPECT_EQ(Last(c.id), c.body);
        }
        // A refused or dropped line has to leave the time alone, otherwise every failed try would
        // make the player wait another 5 s.
        EXPECT_EQ(ChatPanel::m_LastTime != before, c.restarts);
        // The row is found by the word "crash" in its description, so rewording that description
        // would drop this check without a failure.
        if (std::string(c.what).find("crash") != std::string::npos) {
            EXPECT_TRUE(log.Contains("does not stop"));
        }
    }
}

// The return key on the typing field sends the stripped line on channel 1 whatever the tab; the
// send button's interval and console commands are not its business; markup only, or another
// key, sends nothing.
TEST_F(ChatPanelTest, TheReturnKeySendsTheTypedLineOnTheWorldChannel) {
    Open();
    ASSERT_NE(Panel(), nullptr);
    // The channel is fixed at 1 for every row, the guild-tab ones included; that is what sets the
    // return key apart from the send button, which sends on channel 2 from that tab.
    auto chat = [](const char* text) { return Wire().i32(1).i64(0).str("").str(text).b; };
    struct Case {
        const char* what;
        int tab;
        std::string text;
        engine::KeyCode key;
        float sentAgo;  // seconds since the last line the send button sent (0: none)
        Bytes body;     // the chat request that goes out (empty: none)
    };
    const Case cases[] = {
        {"on the world tab", 0, "hello", engine::KeyCode::Return, 0, chat("hello")},
        {"on the guild tab, markup stripped", 3, "[ff0000]guild?[-]", engine::KeyCode::Return, 0, chat("guild?")},
        {"within the send button's interval", 0, "again", engine::KeyCode::Return, 2, chat("again")},
        {"a console line is a chat line here", 0, "/gm additem 1", engine::KeyCode::Return, 0, chat("/gm additem 1")},
        {"markup only", 0, "[ff0000][-]", engine::KeyCode::Return, 0, {}},
        {"another key", 0, "escape", engine::KeyCode::Escape, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Tab(c.tab));
        ChatPanel::m_LastTime = c.sentAgo > 0 ? engine::Time::time() - c.sentAgo : 0;
        // The console requests are counted too, because "/gm additem 1" has to arrive as chat here
        // and must not also go out as a command.
        const size_t sent = Count(kChatReq), commands = Count(kConsoleReq);
        // world.Type is called directly, since the fixture's Type would first reset the field's
        // value. The key injected next goes to the selected field and takes effect in the
        // following frame.
        ASSERT_TRUE(world.Type(kUI + std::string(kInfo) + "ChatInput", c.text));  // typed, still selected
        widgets::UICamera::InjectKey(c.key);
        Frame();
        Settle();
        EXPECT_EQ(Count(kChatReq), sent + !c.body.empty());
        EXPECT_EQ(Count(kConsoleReq), commands);
        if (!c.body.empty()) {
            EXPECT_EQ(Last(kChatReq), c.body);
        }
        // The Escape row leaves its text in the field, and nothing clears it before the next
        // typing, so the field is emptied and released by hand for the row that follows.
        if (auto* input = InputAt(std::string(kInfo) + "ChatInput")) {
            input->RemoveFocus();
            input->set_value("");
        }
        Frame();
    }
}

TEST_F(ChatPanelTest, AConsoleLineInAReleaseBuildIsSentAsACommandNotAsChat) {
    // The flag is static and would carry over into other tests. A failed assertion inside Open,
    // Say or Settle leaves just that helper, so the line that restores the flag is still reached.
    const bool debug = engine::Debug::isDebugBuild();
    engine::Debug::set_isDebugBuild(false);
    Open();
    Say("/gm additem 1");
    Settle();
    engine::Debug::set_isDebugBuild(debug);
    EXPECT_EQ(Count(kConsoleReq), 1u);
    EXPECT_EQ(Last(kConsoleReq), Wire().str("/gm additem 1").b);
    EXPECT_EQ(Count(kChatReq), 0u);
}

TEST_F(ChatPanelTest, AutoOpenPrivateChatSendsTheRoleIdWithTheFirstLineOnly) {
    // On a phone: the typing field, shown by the private tab, has the focus and its keyboard.
    const engine::RuntimePlatform platform = engine::Application::platform();
    engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
    engine::Transform* opened = world.mgr().OpenUI(ChatPanel::kPanelName);
    ASSERT_NE(opened, nullptr);
    // Called before the first frame, so before the panel's Start has run; the role and name have
    // to survive until then. That is why the manager is used here and not Open(), which runs that
    // frame itself.
    opened->gameObject()->GetComponent<ChatPanel>()->AutoOpenPrivateChat(77, "Ann");
    Frame();
    EXPECT_EQ(Panel()->msgType, 5) << "the private tab came up";
    EXPECT_TRUE(Shown(std::string(kInfo) + "NameInput"));
    EXPECT_EQ(InputAt(std::string(kInfo) + "NameInput")->value(), "Ann");
    widgets::UIInput* field = InputAt(std::string(kInfo) + "ChatInput");
    EXPECT_TRUE(field->isSelected());
    EXPECT_NE(widgets::UIInput::mKeyboard, nullptr) << "the keyboard came up for the field";
    // The field is deselected while the platform is still the phone's, so the keyboard is dealt
    // with under the same platform that raised it. The lines below are then typed as on the other
    // platforms.
    field->set_isSelected(false);
    engine::Application::set_platform(platform);
    Say("one");
    // Takes the 5 s interval out of the way, or "two" would be refused for coming right after
    // "one".
    ChatPanel::m_LastTime = 0;
    Say("two");
    Settle();
    // The id 77 goes out with "one" and is used up; "two" carries 0 and is addressed by the name
    // alone.
    EXPECT_EQ(Bodies(kPrivateReq), (std::vector<Bytes>{Wire().i64(77).str("Ann").str("one").b,
                                                       Wire().i64(0).str("Ann").str("two").b}));
}

TEST_F(ChatPanelTest, AMissingOrNonNumericIntervalGivesNoIntervalAndIsLogged) {
    for (const char* amount : {"x", ""}) {
        SCOPED_TRACE(amount);
        // Drops the row SetUp added, and the shipped tables with it, so the bad row is the one
        // that is found. The two rounds cover text that is no number and an empty amount.
        XmlFile::Reset();
        BaseInfo bad;
        bad.id = "Condition125";
        bad.Amount = amount;
        XmlFile::Instance().AddBaseInfo(bad);
        Open();
        // Sets the last line at this very moment: with any real interval "quick" would be refused,
        // so its arrival shows that the interval counts as none.
        ChatPanel::m_LastTime = engine::Time::time();
        const size_t before = Count(kChatReq);
        Say("quick");
        Settle();
        EXPECT_EQ(Count(kChatReq), before + 1);
        EXPECT_TRUE(log.Contains("holds no number"));
        Close();
    }
}

// ---- opening, tabs and histories ----

TEST_F(ChatPanelTest, LinesKeptWhileClosedAreDrawnAndRecordedOnceAndTheTabsKeepTheirMarkers) {
    // No panel is open yet, so the receiver keeps these lines in its lists: three world lines and
    // two private ones. Opening draws them and moves them into the panel's histories.
    Push({{kChatResp, chat::Line(1, 40, "Cai", "w1")}, {kChatResp, chat::Line(1, 41, "Dov", "w2")},
          {kChatResp, chat::Line(1, 42, "Eri", "w3")}, {kPrivateResp, chat::Private(43, "Fay", "p1", "Me")},
          {kPrivateResp, chat::Private(44, "Gus", "p2", "Me")}});
    ASSERT_EQ(ChatMsgReceiver::mList.size(), 3u);
    Open();
    EXPECT_TRUE(PointShown(2)) << "the private tab's marker";
    EXPECT_EQ(Bubbles("WorldArea").size(), 3u + 0u);
    EXPECT_EQ(Bubbles("PrivateArea").size(), 2u);
    EXPECT_EQ(ChatPanel::m_HistoryList.size(), 3u);
    EXPECT_EQ(ChatPanel::m_PersonalHistoryList.size(), 2u);
    EXPECT_FALSE(ChatMsgReceiver::hasNew);
    EXPECT_TRUE(ChatMsgReceiver::hasNewP) << "until the private tab opens";
    ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle2"));
    EXPECT_FALSE(ChatMsgReceiver::hasNewP);
    EXPECT_FALSE(PointShown(2));

    Close();
    Open();
    // A bubble's name is "Pop" and its two-digit place, then the sender's name, role id, channel
    // and tag, joined by "_". The tag is empty here, which leaves the "_" at the end. The second
    // opening draws from the static histories, so a line both kept and recorded would show up as a
    // doubled name.
    EXPECT_EQ(Bubbles("WorldArea"), (Names{"Pop01_Cai_40_1_", "Pop02_Dov_41_1_", "Pop03_Eri_42_1_"})) << "each once";
    EXPECT_EQ(Bubbles("PrivateArea").size(), 2u);
    EXPECT_EQ(ChatPanel::m_HistoryList.size(), 3u) << "nothing recorded twice";
    EXPECT_EQ(ChatPanel::m_PersonalHistoryList.size(), 2u);
    EXPECT_FALSE(PointShown(2)) << "replayed lines mark no tab";
}

TEST_F(ChatPanelTest, TheTeamTabOffersNoInputAndKeepsTheChannelAndTheWorldTabSoundsFromItsSixthActivation) {
    Open();
    ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle3"));
    EXPECT_EQ(Panel()->msgType, 2);
    ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle4"));
    // The team tab is for reading and tapping: field, send button and emoticon button go away, and
    // msgType keeps the 2 that the guild tab set.
    EXPECT_FALSE(Shown(std::string(kInfo) + "ChatInput"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "ButtonSend"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "ButtonImg"));
    EXPECT_EQ(Panel()->msgType, 2) << "left as it was";
    EXPECT_TRUE(Shown(std::string(kInfo) + "TeamArea"));

    // The opening was the first world activation; the sixth is the first that sounds.
    const std::string sound = std::string("AudioManager/UIAudio:") + AudioTypeName(200005);
    std::vector<bool> sounded;
    for (int i = 2; i <= 7; ++i) {
        ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle3"));
        // Sound objects left by earlier taps are removed at once, so one found after the next tap
        // belongs to this world activation and not to the guild tab before it.
        for (engine::Transform* c : world.FindAny("AudioManager")->transform()->children()) engine::DestroyImmediate(c->gameObject());
        ASSERT_TRUE(Tap(std::string(kInfo) + "Toggle0"));
        sounded.push_back(world.FindAny(sound) != nullptr);
    }
    // The entries stand for activations 2 to 7, so the first true, at index 4, is the sixth.
    EXPECT_EQ(sounded, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST_F(ChatPanelTest, ClosingWaitsForItsTimerAndStopsTheReminders) {
    Open();
    ASSERT_TRUE(Tap("ChatPanel/RealPanel/Window/BtnClose"));
    EXPECT_NE(Panel(), nullptr) << "0.2 s later";
    // The button starts a 0.2 s timer and the panel lives on until it fires; 0.4 s is safely past
    // it.
    world.Advance(0.4f);
    Frame();
    EXPECT_EQ(world.mgr().GetOpenUI(ChatPanel::kPanelName), nullptr);
}

// ---- bubbles ----

TEST_F(ChatPanelTest, TheTwentySixthBubbleTrimsTheAreaAndRenumbersTheRest) {
    Open();
    for (int i = 1; i <= 26; ++i) Panel()->UpdateChatArea(chat::Line(1, kOwnId, "Me", "line " + std::to_string(i)), true);
    Frame();
    Names expected;
    for (int i = 1; i <= 25; ++i) expected.push_back((i < 10 ? "Pop0" : "Pop") + std::to_string(i));
    EXPECT_EQ(Bubbles("WorldArea"), expected);
    EXPECT_EQ(Label(Area("WorldArea") + "/Pop25/Label"), "line 26") << "the new one last";
    EXPECT_EQ(Label(Area("WorldArea") + "/Pop01/Label"), "line 2") << "the oldest went";
    EXPECT_EQ(ChatPanel::m_HistoryList.size(), 10u);
    EXPECT_EQ(ChatPanel::m_HistoryList.front()->getMsgContent(), "line 17") << "the last ten kept";
}

TEST_F(ChatPanelTest, OwnAndOtherBubblesAndWhatATapOnThemDoes) {
    Open();
    Push({{kChatResp, chat::Line(1, kOwnId, "Me", "mine")}, {kChatResp, chat::Line(1, 40, "Cai", "yours")},
          {kChatResp, chat::Team(41, "Dov_X", "join me")}, {kChatResp, chat::MineHelp(42, "Eri", 12, 3456, "help!")},
          {kChatResp, chat::Line(1, 42, "Eri", "hello")}});
    world.Advance(2.0f);
    Names world_ = Bubbles("WorldArea");
    // Four of the five records: the team line goes to the team area instead.
    ASSERT_EQ(world_.size(), 4u);
    EXPECT_EQ(world_[0], "Pop01") << "own: no sender in the name";
    EXPECT_EQ(world_[1], "Pop02_Cai_40_1_");
    // The mine-help tag stands last in the name and carries what the tap needs: the mine, 12, and
    // the role, 3456.
    EXPECT_EQ(world_[2], "Pop03_Eri_42_1_mine,12,3456");
    EXPECT_EQ(Label(Area("WorldArea") + "/Pop01/Name"), "[7a1e02]Me[-]");
    EXPECT_EQ(Label(Area("WorldArea") + "/Pop02_Cai_40_1_/Name"), "[url=Cai_40]Cai[-]");
    engine::GameObject* own = world.FindAny(kUI + Area("WorldArea") + "/Pop01");
    EXPECT_TRUE(widgets::UIEventListener::Get(own)->onClick.Empty()) << "own bubbles take no tap";
    ASSERT_EQ(Bubbles("TeamArea").size(), 1u);
    // The sender's name holds a "_" itself, so the parts after it can't be found by counting from
    // the left: there "X" would stand where the role id 41 is expected.
    EXPECT_EQ(Bubbles("TeamArea")[0], "Pop01_Dov_X_41_6");
    EXPECT_EQ(Label(Area("TeamArea") + "/Pop01_Dov_X_41_6/Label"), Text("chat_team", {"Dov_X", "join me"}));

    // A team tap joins the sender's team, also when the name holds "_".
    ASSERT_TRUE(Tab(4));
    ASSERT_TRUE(Tap(Area("TeamArea") + "/Pop01_Dov_X_41_6"));
    Settle();
    EXPECT_EQ(Last(0xC037), Wire().i32(41).b);
    // A mine-help tap agrees to help in mine 12 of role 3456.
    ASSERT_TRUE(Tab(0));
    ASSERT_TRUE(Tap(Area("WorldArea") + "/Pop03_Eri_42_1_mine,12,3456"));
    Settle();
    EXPECT_EQ(Last(0xB221), Wire().i32(0).i32(12).i32(3456).i32(0).b);
    // A tagged bubble acts on its tag alone; the tap must not bring up the player pop-up as well.
    EXPECT_EQ(world.mgr().GetOpenUI(ChatFunctionPanel::kPanelName), nullptr);
    // An untagged tap opens the pop-up for that sender.
    ASSERT_TRUE(Tap(Area("WorldArea") + "/Pop04_Eri_42_1_"));
    ASSERT_NE(ChatFunctionPanel::Instance(), nullptr);
    EXPECT_EQ(ChatFunctionPanel::Instance()->mRoleId, 42);
    EXPECT_EQ(Label("ChatFunctionPanel/RealPanel/Name"), "Eri");
}

TEST_F(ChatPanelTest, BadMineTagsDoNothingAndAreLogged) {
    Open();
    // The tags in turn: no numbers at all, the role missing, a mine that is no number, and an
    // empty role after the last comma.
    for (const char* tag : {"mine", "mine,12", "mine,x,3456", "mine,12,"}) {
        SCOPED_TRACE(tag);
        Panel()->UpdateChatArea(chat::Line(1, 40, "Cai", "help", tag), true);
        const Names names = Bubbles("WorldArea");
        // The newest bubble is last, so every round taps the one it has just added.
        ASSERT_TRUE(Tap(Area("WorldArea") + "/" + names.back()));
        EXPECT_EQ(world.mgr().GetOpenUI(ChatFunctionPanel::kPanelName), nullptr);
        EXPECT_TRUE(log.Contains("mine-help tag without"));
    }
    // One Settle after the loop is enough: a request from any of the four taps would have reached
    // the peer before the marker.
    Settle();
    EXPECT_EQ(Count(0xB221), 0u);
}

TEST_F(ChatPanelTest, PrivateLinesMarkTheirTabOnlyWhenItIsNotOpenAndOnlyWhenRecorded) {
    Open();
    struct Case {
        const char* what;
        int tab;
        bool record;
        bool marked;
    };
    for (const Case& c : {Case{"world tab open", 0, true, true}, Case{"private tab open", 2, true, false},
                          Case{"a replay", 0, false, false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Tab(c.tab));
        // Hides the marker by hand, so one left by an earlier row can't pass for this row's.
        if (engine::GameObject* p = world.FindAny(kUI + std::string(kInfo) + "Toggle2/Point")) p->SetActive(false);
        Panel()->UpdatePersonalChatArea(chat::Private(43, "Fay", "psst", "Me"), c.record);
        EXPECT_EQ(PointShown(2), c.marked);
    }
    Panel()->UpdatePersonalChatArea(chat::Private(kOwnId, "Me", "to Fay", "Fay"), true);
    const Names names = Bubbles("PrivateArea");
    // The three rows above drew a bubble each, the replay too although it is not recorded, so the
    // player's own line is the fourth. Its label names the addressee, since an own bubble has no
    // sender to show.
    EXPECT_EQ(names.back(), "Pop04");
    EXPECT_EQ(Label(Area("PrivateArea") + "/Pop04/Name"), Text("chat_private_5", {"Fay"}));
    EXPECT_EQ(names[2], "Pop03_Fay_43_5_");
}

TEST_F(ChatPanelTest, TheVipBadgeAndTheBalloonFollowTheLine) {
    Open();
    Panel()->UpdateChatArea(chat::Line(1, 40, "Cai", "a", "", 0), true);
    Panel()->UpdateChatArea(chat::Line(1, 41, "Dov", "b", "", 3), true);
    const std::string plain = Area("WorldArea") + "/Pop01_Cai_40_1_", vip = Area("WorldArea") + "/Pop02_Dov_41_1_";
    EXPECT_FALSE(Shown(plain + "/Vip"));
    // The name moves right to make room for the badge: x is 20 without it and 110 with it.
    EXPECT_EQ(world.FindAny(kUI + plain + "/Name")->transform()->localPosition().x, 20);
    EXPECT_TRUE(Shown(vip + "/Vip"));
    EXPECT_EQ(world.FindAny(kUI + vip + "/Name")->transform()->localPosition().x, 110);
    EXPECT_EQ(world.FindAny(kUI + plain + "/Icon")->GetComponent<widgets::UITexture>()->mainTextureObject() != nullptr, true)
        << "the sender's portrait 30000001_y";

    // The layout by label height: 50 keeps the printed width, 51 takes the label's width.
    struct Case {
        int height;
        bool right;
        int width;  // expected balloon width, from the label's widths
    };
    for (const Case& c : {Case{50, false, 0}, Case{51, false, 1}, Case{50, true, 0}, Case{51, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.height) + (c.right ? " right" : " left"));
        engine::GameObject* copy = engine::Instantiate(world.FindAny(kUI + std::string(kInfo) +
                                                                     (c.right ? "PrivateArea/Scroll View/PopRight"
                                                                              : "PrivateArea/Scroll View/PopLeft")));
        auto* label = copy->transform()->Find("Label")->gameObject()->GetComponent<widgets::UILabel>();
        // With the content clamped the label keeps the height set below. Other overflow modes
        // could resize it to fit "hi", and the 50 and 51 rows would no longer differ.
        label->set_overflowMethod(widgets::UILabel::Overflow::ClampContent);
        label->set_height(c.height);
        auto* pop = copy->GetComponent<ChatPop>();
        pop->Init(c.right, "Me", "hi");
        const int printed = static_cast<int>(label->printedSize().x);
        const int balloon = copy->transform()->Find("Sprite")->gameObject()->GetComponent<widgets::UISprite>()->width();
        // A label up to 50 high is taken as a single line, and the balloon is the printed text
        // plus 92. From 51 on it is the label's own width plus 92, with 12 more on the right-hand
        // side: a label 300 wide gives 392 on the left and 404 on the right.
        const int want = c.width == 0 ? printed + 92 : label->width() + 92 + (c.width == 2 ? 12 : 0);
        EXPECT_EQ(balloon, want);
        EXPECT_EQ(copy->transform()->Find("Sprite")->gameObject()->GetComponent<widgets::UISprite>()->height(), c.height + 40);
        auto* box = copy->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(box->size.y, c.height + 90);
        // The right side halves in whole numbers, the left in fractions. For height 50 the centres
        // are -45 on the right and -45 + 25 = -20 on the left; for 51 they are -45 again and -45.5
        // + 25 = -20.5.
        EXPECT_EQ(box->center.y, c.right ? -((c.height + 40) / 2) : -(c.height + 40) / 2.0f + 25);
        engine::DestroyImmediate(copy);
    }
}

// ---- emoticons and the player pop-up ----

TEST_F(ChatPanelTest, TheEmoticonPickerMakesItsCellsOnceAndFillsTheLineUpTo32Characters) {
    Open();
    const std::string grid = "ChatPanel/Emotions/Scroll View/Grid";
    // The second round is the one that proves the cells are made once: made again, the grid would
    // hold 137 children instead of 69.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonImg"));
        EXPECT_TRUE(Shown("ChatPanel/Emotions"));
        EXPECT_EQ(world.FindAny(kUI + grid)->transform()->childCount(), 69) << "the template and 68 cells";
        ASSERT_TRUE(Tap("ChatPanel/Emotions/CloseBtn"));
        EXPECT_FALSE(Shown("ChatPanel/Emotions"));
    }
    EXPECT_EQ(world.SpriteName(kUI + grid + "/{67}"), "{67}");
    ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonImg"));
    struct Case {
        int typed;
        bool takes;
    };
    // The limit looks at the line before the emoticon is added: 32 characters still take "$07$"
    // and become 36, while 33 take nothing.
    for (const Case& c : {Case{32, true}, Case{33, false}}) {
        SCOPED_TRACE(c.typed);
        const std::string line(static_cast<size_t>(c.typed), 'a');
        InputAt(std::string(kInfo) + "ChatInput")->set_value(line);
        ASSERT_TRUE(Tap(grid + "/{07}"));
        EXPECT_EQ(Typed(), c.takes ? line + "$07$" : line);
    }
}

TEST_F(ChatPanelTest, AWorldLineWithAnEmoticonComesBackAsTheOwnBubbleDrawingIt) {
    // TearDown turns this off again.
    engine::Application::set_isPlaying(true);  // labels draw their emoticons while the engine plays
    Open();
    ASSERT_TRUE(Type(std::string(kInfo) + "ChatInput", "hi "));
    ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonImg"));
    ASSERT_TRUE(Tap("ChatPanel/Emotions/Scroll View/Grid/{03}"));
    ASSERT_TRUE(Tap(std::string(kInfo) + "ButtonSend"));
    EXPECT_FALSE(Shown("ChatPanel/Emotions")) << "sending hides the picker";
    Settle();
    EXPECT_EQ(Last(kChatReq), Wire().i32(1).i64(0).str("").str("hi $03$").b);
    // The test plays the server and sends the line back. The single Pop01 below shows that sending
    // drew no bubble of its own, otherwise there would be two.
    Push({{kChatResp, chat::Line(1, kOwnId, "Me", "hi $03$")}});
    Frame();
    EXPECT_EQ(Bubbles("WorldArea"), (Names{"Pop01"}));
    // The label turns the text "$03$" into the sprite named {03}, which appears in the dump when
    // it is drawn.
    EXPECT_NE(world.Dump(kUI + Area("WorldArea") + "/Pop01/Label").find("{03}"), std::string::npos)
        << world.Dump(kUI + Area("WorldArea") + "/Pop01");
    // The world tab as the player sees it: another player's line under the own one.
    Push({{kChatResp, chat::Line(1, 40, "Cai", "Welcome! $01$", "", 2)}});
    world.Advance(1.0f);
    EXPECT_EQ(Bubbles("WorldArea"), (Names{"Pop01", "Pop02_Cai_40_1_"}));
    EXPECT_TRUE(world.IsVisible(kUI + Area("WorldArea") + "/Pop02_Cai_40_1_/Label")) << world.Dump(kUI + Area("WorldArea"));
    EXPECT_TRUE(testsupport::MatchesGolden(*world.Render(), "features/golden/ChatPanel.png"));
}

TEST_F(ChatPanelTest, ThePopUpAddsFromTheOpenLevelBlocksAndTurnsToThePrivateTab) {
    const int32_t open = XmlFile::Instance().GetFunctionOpenLv(ChatFunctionPanel::kFriendFunction);
    // The test goes one level below the opening level, which has to be a valid level of at least
    // 1.
    ASSERT_GT(open, 1);
    Open();
    Panel()->UpdateChatArea(chat::Line(1, 40, "Ca_i", "hi"), true);
    const std::string bubble = Area("WorldArea") + "/Pop01_Ca_i_40_1_";
    const std::string add = "ChatFunctionPanel/RealPanel/ButtonAdd";

    // The level is set before the tap that opens the pop-up, and the pop-up is closed and opened
    // again for the second level, so each check sees a pop-up built at the level in question.
    SetLevel(static_cast<int16_t>(open - 1));
    ASSERT_TRUE(Tap(bubble));
    ASSERT_NE(ChatFunctionPanel::Instance(), nullptr);
    EXPECT_EQ(ChatFunctionPanel::Instance()->mRoleId, 40) << "a name with \"_\" keeps its id";
    EXPECT_EQ(ChatFunctionPanel::Instance()->mRoleName, "Ca_i");
    EXPECT_FALSE(world.FindAny(kUI + add)->GetComponent<widgets::UIButton>()->isEnabled());
    EXPECT_TRUE(Shown(add + "/Sprite/GrayLabel"));
    EXPECT_FALSE(Shown(add + "/Sprite/Label"));
    ASSERT_TRUE(Tap("ChatFunctionPanel/RealPanel/CloseBtn"));
    EXPECT_EQ(ChatFunctionPanel::Instance(), nullptr);

    SetLevel(static_cast<int16_t>(open));
    ASSERT_TRUE(Tap(bubble));
    EXPECT_TRUE(world.FindAny(kUI + add)->GetComponent<widgets::UIButton>()->isEnabled());
    EXPECT_TRUE(Shown(add + "/Sprite/Label"));
    ASSERT_TRUE(Tap(add));
    EXPECT_EQ(world.LabelText(kDialog), Text("FriendsPanel_AddTip", {"Ca_i"}));
    ASSERT_TRUE(Tap("SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    Settle();
    EXPECT_EQ(Last(0xBB03), Wire().i32(40).i32(0).b) << "role, then flag 0 (add)";

    // Blocking keeps the pop-up; its reply's tip shows only while the pop-up exists.
    ASSERT_TRUE(Tap("ChatFunctionPanel/RealPanel/ButtonShield"));
    Settle();
    EXPECT_EQ(Last(0xBB07), Wire().i32(2).i32(40).b);
    ASSERT_NE(ChatFunctionPanel::Instance(), nullptr);
    auto blocked = std::make_shared<DisposeResp>();
    blocked->setResult(1);
    blocked->setAction(2);
    blocked->setRoleId(40);
    // The same reply is pushed twice, here with the pop-up open and at the end after it has gone,
    // so the pop-up's presence is what decides whether the tip appears.
    EXPECT_EQ(TipOf([&] { Push({{0xBB08, blocked}}); }), Text("chat_shield"));

    // The chat button turns to the private tab with the name filled.
    ASSERT_TRUE(Tap("ChatFunctionPanel/RealPanel/ButtonChat"));
    EXPECT_EQ(ChatFunctionPanel::Instance(), nullptr);
    EXPECT_EQ(Panel()->msgType, 5);
    EXPECT_EQ(InputAt(std::string(kInfo) + "NameInput")->value(), "Ca_i");
    EXPECT_EQ(TipOf([&] { Push({{0xBB08, blocked}}); }), "") << "no pop-up, no tip";
}

// ---- customer service ----

TEST_F(ChatPanelTest, TheCustomerServiceFormConnectsChatsAndRates) {
    Open();
    ASSERT_TRUE(Tab(1));
    Settle();
    ASSERT_EQ(Count(kServiceReq), 1u);
    // The first byte of a service request tells its kind: 0 connects, 1 picks a problem, 2 is a
    // line of chat and 3 the rating. Two strings follow, which hold the same text in all the
    // requests checked here.
    EXPECT_EQ(Last(kServiceReq), pvetest::Cat({{0}, Wire().str("").str("").b})) << "the connect request";
    EXPECT_FALSE(Shown(std::string(kInfo) + "ChatInput"));

    Push({{kServiceResp, chat::Service(1, "A;B;C;D#X;Y;Z")}});
    // The text splits at "#" into problems and impressions, and each half at ";". Both lists are
    // static and stay available after the panel closes.
    EXPECT_EQ(ChatPanel::PROBLEM, (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(ChatPanel::IMPRESS, (Names{"X", "Y", "Z"}));
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::ProblemSelection);
    EXPECT_TRUE(Shown(std::string(kInfo) + "GMSelections/GMSelection_0"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "GMSelections/GMSelection_1"));
    // Lists in another state, or without "#", change nothing.
    Push({{kServiceResp, chat::Service(1, "Q#R")}, {kServiceResp, chat::Service(1, "no hash")}});
    EXPECT_EQ(ChatPanel::PROBLEM.size(), 4u);

    ASSERT_TRUE(Tap(std::string(kInfo) + "GMSelections/GMSelection_0/Selection_0_2"));
    Settle();
    const auto sent = Bodies(kServiceReq);
    // The connect request and two for the one tap: Selection_0_2 is the third problem, "C", sent
    // first as the choice and then as the opening line of the chat.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], pvetest::Cat({{1}, Wire().str("C").str("C").b}));
    EXPECT_EQ(sent[2], pvetest::Cat({{2}, Wire().str("C").str("C").b}));
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::Chating);
    EXPECT_TRUE(Shown(std::string(kInfo) + "ChatInput"));
    EXPECT_TRUE(Shown(std::string(kInfo) + "GMArea"));

    // The agent's lines; an empty one is neither kept nor drawn; the 21st drops the oldest.
    Push({{kServiceResp, chat::Service(2, "")}});
    EXPECT_TRUE(ChatPanel::m_GMHistoryList.empty());
    for (int i = 1; i <= 20; ++i) Panel()->UpdateGMArea(GMChat(false, "Agent", "a" + std::to_string(i)), true);
    Say("thanks");
    Settle();
    EXPECT_EQ(Last(kServiceReq), pvetest::Cat({{2}, Wire().str("thanks").str("thanks").b}));
    // Twenty agent lines and "thanks" make 21, so "a1" drops out of the history. The area has a
    // larger limit and still shows all of them, hence Pop21 for the own line.
    ASSERT_EQ(ChatPanel::m_GMHistoryList.size(), 20u);
    EXPECT_EQ(ChatPanel::m_GMHistoryList.front().getContent(), "a2");
    EXPECT_TRUE(ChatPanel::m_GMHistoryList.back().getIsRight());
    EXPECT_EQ(Label(Area("GMArea") + "/Pop21/Name"), "[7a1e02]Me[-]");

    // Reopening while chatting shows the chat again with its lines.
    Close();
    Open();
    ASSERT_TRUE(Tab(1));
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::Chating);
    // Redrawn from the history, so 20 bubbles and not the 21 shown before closing. GMCC is static,
    // which is why the tab returns to the chat instead of connecting again.
    EXPECT_EQ(Bubbles("GMArea").size(), 20u);
    EXPECT_TRUE(Shown(std::string(kInfo) + "ChatInput"));

    // An agent's line while the world tab is open marks the service tab.
    ASSERT_TRUE(Tab(0));
    Push({{kServiceResp, chat::Service(2, "still there?")}});
    EXPECT_TRUE(PointShown(1));

    // The end: everything erased, the impressions shown; a second end changes nothing.
    Push({{kServiceResp, chat::Service(3, "")}});
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::VoteSelection);
    EXPECT_TRUE(ChatPanel::m_GMHistoryList.empty());
    EXPECT_TRUE(Bubbles("GMArea").empty());
    EXPECT_TRUE(Shown(std::string(kInfo) + "GMSelections/GMSelection_1") || !Shown(std::string(kInfo) + "GMSelections"));
    Push({{kServiceResp, chat::Service(3, "")}});
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::VoteSelection);
    ASSERT_TRUE(Tab(1));
    EXPECT_TRUE(Shown(std::string(kInfo) + "GMSelections/GMSelection_1"));
    const size_t before = Count(kServiceReq);
    ASSERT_TRUE(Tap(std::string(kInfo) + "GMSelections/GMSelection_1/Selection_1_1"));
    Settle();
    EXPECT_EQ(Count(kServiceReq), before + 1);
    // Selection_1_1 is the second impression, "Y". Rating ends the session: GMCC returns to
    // NonConnecting and the problem buttons are shown again.
    EXPECT_EQ(Last(kServiceReq), pvetest::Cat({{3}, Wire().str("Y").str("Y").b}));
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::NonConnecting);
    EXPECT_TRUE(Shown(std::string(kInfo) + "GMSelections/GMSelection_0")) << "the problems come back";
}

TEST_F(ChatPanelTest, AnEndOfChatOutsideChattingAndAButtonBeyondTheListDoNothing) {
    // The state is set by hand before opening, with two problems and no impressions, so no connect
    // request is involved and the count of service requests below has to be 0.
    ChatPanel::GMCC = GMCCState::ProblemSelection;
    ChatPanel::PROBLEM = {"A", "B"};
    Open();
    Push({{kServiceResp, chat::Service(3, "")}});
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::ProblemSelection);
    // Three choices that fit nothing: index 3 in a list of two problems, an impression while a
    // problem is being asked for, and a group that is neither of the two.
    Panel()->SelectionConfirmed(0, 3);
    Panel()->SelectionConfirmed(1, 0);
    Panel()->SelectionConfirmed(2, 0);
    Settle();
    EXPECT_EQ(Count(kServiceReq), 0u);
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::ProblemSelection);
    // Flag 4 connects with the agent's first line.
    Push({{kServiceResp, chat::Service(4, "Hello, how can I help?")}});
    EXPECT_EQ(ChatPanel::GMCC, GMCCState::Chating);
    ASSERT_EQ(ChatPanel::m_GMHistoryList.size(), 1u);
    EXPECT_EQ(ChatPanel::m_GMHistoryList[0].getName(), "Agent");
}

}  // namespace
}  // namespace game::chat_panel_test
