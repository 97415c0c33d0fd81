// The legion guild screens against the game peer, opened from their prefabs, driven by taps and
// typing and read as a player reads them (labels, sprites, what is shown, the word tips), with
// the requests' bytes as the peer received them: joining and creating ("GuildPanel",
// "GuildIconPanel"), the hall with visits and the log ("GuildMainPanel", "VisitTypePanel",
// "GuildLogPanel") and the management ("GuildMgrPanel", "GuildMemberPanel", "GuildApplyPanel",
// "GuildInfoPanel", "GuildSettingPanel").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "features/social/legion/GuildMainPanel.h"
#include "features/social/legion/GuildMgrPanel.h"
#include "features/social/legion/GuildPanel.h"
#include "model/GuildData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/EventDispatcher.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/SocialScripts.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITextList.h"
#include "protocol/PveWire.h"
#include "protocol/social/GuildMsgReceiver.h"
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

namespace game::legion_guild_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
using SM = ServerMessage;
namespace social = peers::social;
using Names = std::vector<std::string>;

// The client's role id source, the role info and the tests' own member entries share this id.
// Several expectations spell it out as the row name "31", so a new value has to reach those
// strings too.
constexpr int64_t kOwnId = 31;
// Tap, Type, Label, Sprite, Shown and Rows put this in front of their paths, while direct calls of
// world.FindAny have to add it themselves.
constexpr const char* kUI = "UI Root/Camera/";
// A full path already, so it goes straight to the world and not through the helpers that add kUI.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent";
constexpr int32_t kSentinel = 0xD109;  // a reply no receiver of this test takes

// The order here is level and then rank. Rank 0 is the leader, 1 an elder and 2 an ordinary
// member, as the hall's position labels show, so Member(40, "Cai", 25, 0) is a leader of level 25.
std::shared_ptr<GuildMemberRe> Member(int64_t id, const std::string& name, int32_t level, int32_t rank) {
    auto m = social::Member(id, name, rank);
    m->setRoleLevel(level);
    return m;
}

// Joins a client socket, a peer that records requests and a world that runs the panels. A test
// puts the role in a guild or fills the join list through replies from the peer, taps and types by
// widget path, then reads labels, rows and tips or compares the bytes the peer received. Nothing
// moves by itself: replies are handled and panels step when Frame runs, which Send, Open, Tap and
// TipOf do. To show that a request was not sent, call Settle before counting.
class LegionGuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // Tests change the tables, by adding a prop or dropping them altogether, so the rows are
        // emptied and loaded afresh here.
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // message configuration that did not load.
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus sign turns the lambda into a plain function pointer. That works because it
        // captures nothing: kOwnId is a namespace constant and needs no capture.
        Client::SetRoleIdSource(+[] { return static_cast<int32_t>(kOwnId); });
        // The guild data are singletons that outlive a fixture, so they are cleared here as well
        // as in TearDown.
        GuildData::get_Instance().get_playerGuildData().Clear();
        GuildData::get_Instance().get_campGuildData().Clear();
        // The fixture keeps the pointer it hands to RoleData, and the tests change race, coins and
        // money through it between taps.
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setRoleName("Me");
        info->setRoleRace(1);
        info->setCoin(1000);
        info->setMoney(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        // The starting level is above the founding level of 10 and below the 30 that guild 9001
        // asks for. Tests that need either side of a limit set their own.
        SetLevel(20);
        // The receiver is created before the connection, so it is in place for the first guild
        // reply.
        engine::GameObject::Create("MessageReceiver")->AddComponent<GuildMsgReceiver>();
        // Counts the sentinel replies that were handled. Send passes this counter on to tell when
        // its own sentinel has come through.
        Client::NetMessageRegist(kSentinel, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        // Every request the screens send is left unanswered unless a test answers it; the
        // head-only guild query marks where a step's requests end.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    // The connection is reset first, then the singletons that replies and tests have filled are
    // emptied for the next test.
    void TearDown() override {
        testing::ResetGameConnection();
        GuildData::get_Instance().get_playerGuildData().Clear();
        GuildData::get_Instance().get_campGuildData().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        HeroData::Instance().Clear();
        XmlFile::Reset();
    }
    void SetLevel(int16_t level) { testing::SetMainHeroLevel(30000001, level); }
    // Messages are dispatched before the world steps, so what a reply changes is there for the
    // panels' step in the same frame.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Sends the replies, then a sentinel, and runs frames until the sentinel was handled.
    void Send(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> replies) {
        // A fatal failure in this helper, as in Open and Settle, returns from the helper alone;
        // the calling test goes on to its next line.
        ASSERT_TRUE(testing::SendThenSentinel(peer, replies, kSentinel, std::make_shared<GoldBuyResp>(), settled,
                                              [this] { Frame(); }));
    }
    // Every request sent so far has reached the peer (a marker request follows them).
    void Settle() {
        // Counted before the marker goes out, so the wait is for one more than have arrived: after
        // two earlier markers it waits for the third. The socket keeps the order, so requests sent
        // before the marker have arrived by then as well.
        const size_t before = Count(SM::QUERY_GUILD_REQ);
        ASSERT_TRUE(GuildSender::ReqQueryGuild());
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, SM::QUERY_GUILD_REQ));
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        // Adds one for each match. The peer's record covers the whole test, which is why tests
        // that repeat a request take the count beforehand and compare with before + 1.
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The body of the last request of that id (empty when none came).
    Bytes Body(int32_t id) const {
        Bytes body;
        // Each match overwrites the one before, which leaves the last. The first 24 bytes of the
        // payload are skipped, so a payload of that id must be at least that long and the
        // comparisons cover what follows.
        for (const auto& r : peer.received())
            if (r.id == id) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    // The frame after opening lets the panel's Start run; labels and rows are to be read after
    // that.
    void Open(const char* panel) {
        ASSERT_NE(world.mgr().OpenUI(panel), nullptr) << panel;
        Frame();  // Start
    }
    bool IsOpen(const char* panel) const { return world.mgr().GetOpenUI(panel) != nullptr; }
    // Returns whether the tap found its target, and runs a frame so the effects can be read at
    // once. Tests assert the result, except where a disabled button is meant to refuse the tap.
    bool Tap(const std::string& path) {
        const bool ok = world.Tap(kUI + path);
        Frame();
        return ok;
    }
    // Types into an emptied field, as a player clearing it first.
    bool Type(const std::string& path, const std::string& text) {
        // An object that is missing or has no input is passed over here; the result of world.Type
        // then tells the test whether the typing worked.
        if (engine::GameObject* go = world.FindAny(kUI + path))
            if (auto* input = go->GetComponent<widgets::UIInput>()) input->set_value("");
        return world.Type(kUI + path, text);
    }
    std::string Label(const std::string& path) const { return world.LabelText(kUI + path); }
    std::string Sprite(const std::string& path) const { return world.SpriteName(kUI + path); }
    // False for an object that is hidden itself, hidden through a parent, or not there at all.
    // Check that a path is right before relying on a false result.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        return go && go->activeInHierarchy();
    }
    // The word tip of the action (empty when none showed).
    template <class F>
    std::string TipOf(F action) {
        // The label keeps its text from one tip to the next, so it is emptied first. Otherwise an
        // action without a tip would seem to repeat the previous one.
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        action();
        Frame();
        return world.LabelText(kTip);
    }
    // Expected wordings come from the loaded text table, so the tests check which key is shown and
    // not its wording.
    static std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }
    // The rows below a grid by name, in order, the templates and rows on their way out left out.
    Names Rows(const std::string& gridPath) const {
        Names out;
        engine::GameObject* grid = world.FindAny(kUI + gridPath);
        // A missing grid gives the same empty list as a grid without rows.
        if (!grid) return out;
        for (engine::Transform* c : grid->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    }
    // A role in guild 9001 with these members.
    void InGuild(social::Members members, int32_t memberNum = 0) {
        // A memberNum of 0 takes the number of members given. Another value sets the guild's own
        // count apart from the list, as the menu test does with 12 and a single member. The size
        // is read here because the list is moved away below.
        auto guild = social::Guild(9001, "Iron Oath", 1, memberNum ? memberNum : static_cast<int32_t>(members.size()));
        // The icon, the points and the notice are values the hall test reads back from the header.
        guild->setGuildIcon(2);
        guild->setHyPoint(7);
        guild->setGuildNotice("Visit daily.");
        // The guild arrives as a reply from the peer, so the receiver fills GuildData and the
        // tests need not write the model themselves.
        Send({{SM::QUERY_GUILD_RESP, social::GuildState(guild, std::move(members))}});
    }
    // "GuildPanel" with its join list: open 9001, on consent 9002, closed 9003 (from level 30),
    // the one-letter "X" 9005, and another race's 9004, which the list leaves out.
    void OpenJoinList() {
        Open("GuildPanel");
        // The third argument is the race and the fourth the member count. The player's race is 1,
        // so 9004 with race 2 is the one left out, and 9002 shows a count of 3.
        auto open = social::Guild(9001, "Iron Oath", 1, 2), consent = social::Guild(9002, "Far Banner", 1, 3),
             closed = social::Guild(9003, "Shut Gate", 1, 4), other = social::Guild(9004, "Elsewhere", 2, 1),
             x = social::Guild(9005, "X", 1, 1);
        // Type 2 asks for consent and type 3 is closed. The guilds without a type set here can be
        // joined at once, as the button of 9001 shows.
        consent->setGuildType(2);
        closed->setGuildType(3);
        // With the fixture's level of 20 the role is too low for 9001 and exactly high enough for
        // 9002.
        open->setMinValue(30);
        consent->setMinValue(20);
        // The reply carries the name that was searched for. This one fills the join list, whereas
        // the reply for "Far Banner" in the search test fills the search list and leaves the join
        // list alone.
        Send({{SM::SEARCH_GUILD_RESP, social::SearchResult("", {open, consent, closed, other, x})}});
    }

    // Members are destroyed in reverse order after TearDown, so the world outlives the peer, the
    // log capture and the role info.
    testing::PanelWorld world;
    peers::GamePeer peer;
    testsupport::LogCapture log;
    std::shared_ptr<QueryRoleInfoResp> info;
    // It counts up over a whole test and starts at 0 for the next, since each test has a fixture
    // object of its own.
    int settled = 0;
};

// ---- joining and creating ----

TEST_F(LegionGuildTest, OpeningAsksForTheJoinListWhoseRowsShowEachGuildAndItsJoinButton) {
    OpenJoinList();
    // OpenJoinList sends its reply without waiting for a request, so the search that the opening
    // itself sends is checked separately here.
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SEARCH_GUILD_REQ)) << "the opening's search crosses the socket";
    EXPECT_EQ(Body(SM::SEARCH_GUILD_REQ), Wire().str("").b) << "the search with no name";
    // The rows carry the guild ids as their names, and the join button later takes the id to send
    // from there.
    EXPECT_EQ(Rows("GuildPanel/Show/Join/List"), (Names{"9001", "9002", "9003", "9005"}));
    const std::string row = "GuildPanel/Show/Join/List/9002/";
    EXPECT_EQ(Label(row + "NameLabel"), "Far Banner");
    EXPECT_EQ(Label(row + "CountLabel"), "3");
    EXPECT_EQ(Label(row + "need_level/level_num"), "20");
    EXPECT_EQ(Sprite(row + "Icon_Sprite"), "1");
    EXPECT_EQ(Label("GuildPanel/Show/Join/List/9001/JoinButton/Label"), Text("im_join"));
    EXPECT_EQ(Label(row + "JoinButton/Label"), Text("apply_join"));
    EXPECT_EQ(Label("GuildPanel/Show/Join/List/9003/JoinButton/Label"), Text("cannot_join"));
    // The label alone would not stop a tap; the disabled collider does, as the join test shows
    // with the same row.
    EXPECT_FALSE(world.FindAny(std::string(kUI) + "GuildPanel/Show/Join/List/9003/JoinButton")->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(Label("GuildPanel/Show/Create/CostLabel"), "500");
    // Founding a guild sends this icon after the name, which is the i32(1) expected in the
    // founding test.
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildRe()->getGuildIcon(), 1) << "the shown icon";
}

TEST_F(LegionGuildTest, FoundingAGuildChecksLevelGoldListedNameAndLengthInThatOrder) {
    OpenJoinList();
    ASSERT_TRUE(Tap("GuildPanel/ButtonManager/Create_Button"));
    ASSERT_TRUE(Shown("GuildPanel/Show/Create"));
    EXPECT_FALSE(Shown("GuildPanel/Show/Join"));
    struct Case {
        const char* name;
        int16_t level;
        int32_t gold;
        const char* tip;  // nullptr: sent
    };
    // Names of two to eight UTF-16 units pass: "A" is too short, "AB" and "ABCDEFGH" are sent, and
    // nine units are too long. "X" is the name of the listed guild 9005. At level 20 it is refused
    // as taken although it is also too short, and at level 9 the level is refused first.
    const Case cases[] = {
        {"", 20, 1000, "no_Name"},
        {"A", 20, 1000, "guildName_length1"},
        {"AB", 20, 1000, nullptr},
        {"ABCDEFGH", 20, 1000, nullptr},
        {"ABCDEFGHI", 20, 1000, "guildName_length2"},
        {"\xF0\x9F\x98\x80", 20, 1000, nullptr},                   // one character, two UTF-16 units
        {"ABCDEFG\xF0\x9F\x98\x80", 20, 1000, "guildName_length2"},  // nine units
        {"AB", 10, 1000, nullptr},                                  // the level of "Condition036"
        {"AB", 9, 1000, "rolelv_not_enough"},
        {"AB", 20, 500, nullptr},                                   // gold equal to the cost
        {"AB", 20, 499, "gold_not_enough"},
        {"X", 20, 1000, "had_guild"},                               // before its length
        {"X", 9, 1000, "rolelv_not_enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(c.level) + " gold " + std::to_string(c.gold));
        SetLevel(c.level);
        info->setCoin(c.gold);
        // Set to a value other than 0, so that the 0 found after a sent request shows that
        // founding resets the minimum level.
        GuildData::get_Instance().get_playerGuildData().get_guildRe()->setMinValue(7);
        ASSERT_TRUE(Type("GuildPanel/Show/Create/NameInput", c.name));
        const size_t before = Count(SM::CREATE_GUILD_REQ);
        // The assertion sits in a lambda, so a failed tap ends the lambda and the case still runs
        // to its other checks.
        const std::string tip = TipOf([&] { ASSERT_TRUE(Tap("GuildPanel/Show/Create/ConfirmButton")); });
        // A request that should not have been sent could still be on its way; after the marker the
        // count can be trusted in both branches.
        Settle();
        if (c.tip) {
            EXPECT_EQ(tip, Text(c.tip));
            EXPECT_EQ(Count(SM::CREATE_GUILD_REQ), before);
        } else {
            // TipOf emptied the label beforehand, so an empty text means that this tap showed no
            // tip.
            EXPECT_EQ(tip, "");
            ASSERT_EQ(Count(SM::CREATE_GUILD_REQ), before + 1);
            EXPECT_EQ(Body(SM::CREATE_GUILD_REQ), Wire().str(c.name).i32(1).b);
            EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildRe()->getMinValue(), 0);
        }
    }
}

TEST_F(LegionGuildTest, ASearchSendsOnlyAListedNameAndGivesWayToItsResults) {
    OpenJoinList();
    ASSERT_TRUE(Tap("GuildPanel/ButtonManager/Search_Button"));
    ASSERT_TRUE(Shown("GuildPanel/Show/Search/FindButton"));
    // "Iron" is only the beginning of the listed "Iron Oath" and is refused too: the whole name
    // has to match.
    for (const char* name : {"Nobody", "", "Iron"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Type("GuildPanel/Show/Search/SearchInput", name));
        EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap("GuildPanel/Show/Search/FindButton")); }), Text("no_guild"));
    }
    Settle();
    EXPECT_EQ(Count(SM::SEARCH_GUILD_REQ), 1u) << "only the opening's search";
    ASSERT_TRUE(Type("GuildPanel/Show/Search/SearchInput", "Far Banner"));
    ASSERT_TRUE(Tap("GuildPanel/Show/Search/FindButton"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::SEARCH_GUILD_REQ));
    EXPECT_EQ(Body(SM::SEARCH_GUILD_REQ), Wire().str("Far Banner").b);
    // The form gives way as soon as the search is sent; no reply has been given at this point.
    EXPECT_FALSE(Shown("GuildPanel/Show/Search/FindButton"));
    EXPECT_FALSE(Shown("GuildPanel/Show/Search/SearchInput"));
    EXPECT_TRUE(Shown("GuildPanel/Show/Search/List"));
    // The reply holds just the guild that was found, so the search list must end up with one row
    // while the join list keeps its four.
    auto found = social::Guild(9002, "Far Banner", 1, 3);
    found->setGuildType(2);
    Send({{SM::SEARCH_GUILD_RESP, social::SearchResult("Far Banner", {found})}});
    EXPECT_EQ(Rows("GuildPanel/Show/Search/List"), (Names{"9002"}));
    EXPECT_EQ(Rows("GuildPanel/Show/Join/List").size(), 4u) << "the join list stays";
    // The page button again: the results go, the form is back.
    ASSERT_TRUE(Tap("GuildPanel/ButtonManager/Search_Button"));
    EXPECT_TRUE(Rows("GuildPanel/Show/Search/List").empty());
    EXPECT_TRUE(Shown("GuildPanel/Show/Search/FindButton"));
    // A field that draws no text at all asks for a name.
    auto* input = world.FindAny(std::string(kUI) + "GuildPanel/Show/Search/SearchInput")->GetComponent<widgets::UIInput>();
    // The input is left without its label from here on, so this step has to stay the last one that
    // uses the search field.
    input->label = nullptr;
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap("GuildPanel/Show/Search/FindButton")); }), Text("no_Name"));
}

TEST_F(LegionGuildTest, AJoinButtonChecksTheRaceBeforeTheLevelAndSendsTheGuildId) {
    OpenJoinList();
    const std::string list = "GuildPanel/Show/Join/List/";
    // Closed: the button takes no tap.
    EXPECT_EQ(TipOf([&] { Tap(list + "9003/JoinButton"); }), "");
    // Race and level are both wrong now, as 9001 has race 1 and asks for level 30. The tip names
    // the race, which shows that it is checked first.
    info->setRoleRace(2);
    SetLevel(5);
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(list + "9001/JoinButton")); }), Text("diff_camp"));
    // With the race right again, the level of 5 is the reason that remains.
    info->setRoleRace(1);
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(list + "9001/JoinButton")); }), Text("low_level"));
    Settle();
    EXPECT_EQ(Count(SM::OPERATE_GUILD_REQ), 0u);
    SetLevel(30);  // equal to the open guild's level
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(list + "9001/JoinButton")); }), "");
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::OPERATE_GUILD_REQ));
    // The guild id comes first as 64 bits, then the operation 1 for joining. A guild that needs
    // consent gets the same request; the difference the player sees is the tip to wait.
    EXPECT_EQ(Body(SM::OPERATE_GUILD_REQ), Wire().i64(9001).i32(1).b);
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(list + "9002/JoinButton")); }), Text("wait_handler"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::OPERATE_GUILD_REQ));
    EXPECT_EQ(Body(SM::OPERATE_GUILD_REQ), Wire().i64(9002).i32(1).b);
    // A row whose name is no guild id does nothing but say so.
    world.FindAny(std::string(kUI) + list + "9002")->set_name("far");
    ASSERT_TRUE(Tap(list + "far/JoinButton"));
    Settle();
    EXPECT_EQ(Count(SM::OPERATE_GUILD_REQ), 2u);
    EXPECT_TRUE(log.Contains("\"far\""));
    // The application waits: the role is still without a guild and the panel stays.
    Send({{SM::OPERATE_GUILD_RESP, social::NoGuild()}});
    EXPECT_TRUE(IsOpen("GuildPanel"));
    EXPECT_FALSE(IsOpen("GuildMainPanel"));
}

TEST_F(LegionGuildTest, AnIconChosenWithBothIconScreensOpenShowsOnBoth) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    PropInfo flag;  // a guild icon whose sprite is no number: left out
    flag.no = 38600099;
    flag.icon = "flag";
    flag.type = PropInfo::PropType::Cmelia;
    // The prop is added before the icon screen opens and builds its grid, and TearDown's reset of
    // the tables removes it again.
    XmlFile::Instance().AddPropInfo(flag);
    OpenJoinList();
    Open("GuildSettingPanel");
    ASSERT_TRUE(Tap("GuildSettingPanel/Icon_Button"));
    Frame();
    ASSERT_TRUE(IsOpen("GuildIconPanel"));
    // The icon rows are named after their sprite numbers. "flag" gets no row, and the log entry
    // checked at the end tells why one prop is missing.
    EXPECT_EQ(Rows("GuildIconPanel/Grid"), (Names{"1", "2", "3", "4"})) << "the props of type 2";
    ASSERT_TRUE(Tap("GuildIconPanel/Grid/3/Icon"));
    Frame();
    EXPECT_FALSE(IsOpen("GuildIconPanel"));
    // One choice reaches both screens and the guild record. The record started with icon 2 from
    // InGuild, so the 3 can only come from the tap.
    EXPECT_EQ(Sprite("GuildSettingPanel/Icon_Button"), "3");
    EXPECT_EQ(Sprite("GuildPanel/Show/Create/Icon_Button"), "3");
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildRe()->getGuildIcon(), 3);
    EXPECT_TRUE(log.Contains("\"flag\""));
}

TEST_F(LegionGuildTest, ACreatedGuildsReplyOpensTheHall) {
    OpenJoinList();
    // The reply alone leads to the hall: the test never taps the create button, so the change of
    // panels does not depend on a request sent before.
    Send({{SM::CREATE_GUILD_RESP, social::GuildState(social::Guild(9010, "New Oak", 1, 1), {Member(kOwnId, "Me", 20, 0)})}});
    Frame();
    EXPECT_FALSE(IsOpen("GuildPanel"));
    ASSERT_TRUE(IsOpen("GuildMainPanel"));
    EXPECT_EQ(Rows("GuildMainPanel/Members/Grid"), (Names{"31"}));
    EXPECT_EQ(Label("GuildMainPanel/Info/NameLabel"), "New Oak");
}

// ---- the hall ----

TEST_F(LegionGuildTest, TheHallShowsTheHeaderAndTheMembersByTheirNamesInitials) {
    // Chinese names sort by the initials of their syllables: 李四 as "ls", 王五 as "ww", 张三 and 张伞
    // both as "zs". The expected order is Al, Bo, 李四, Me, 王五 and then the two with equal keys,
    // whose order between themselves is left open.
    InGuild({Member(40, "王五", 10, 0), Member(41, "Bo", 10, 2), Member(kOwnId, "Me", 20, 1), Member(43, "张三", 10, 2),
             Member(44, "李四", 10, 2), Member(45, "Al", 10, 2), Member(46, "张伞", 10, 2)});
    Open("GuildMainPanel");
    EXPECT_EQ(Label("GuildMainPanel/Info/IdLabel"), "[921312]军团ID:[d3c7b4]9001");
    EXPECT_EQ(Label("GuildMainPanel/Info/NameLabel"), "Iron Oath");
    // This 7 is the member count that InGuild took from the list, while the 7 of the next label is
    // the guild's points.
    EXPECT_EQ(Label("GuildMainPanel/Info/CountLabel"), "7");
    EXPECT_EQ(Label("GuildMainPanel/Info/HyCountLabel"), "7");
    EXPECT_EQ(Label("GuildMainPanel/Info/NoticeLabel"), "Visit daily.");
    EXPECT_EQ(Sprite("GuildMainPanel/Info/IconSprite"), "2");
    const Names rows = Rows("GuildMainPanel/Members/Grid");
    ASSERT_EQ(rows.size(), 7u);
    // Gives the position of a row. An id that is not found gives 7, one past the last row, so it
    // would count as sorted behind the others.
    auto at = [&](const char* id) { return std::find(rows.begin(), rows.end(), id) - rows.begin(); };
    EXPECT_LT(at("45"), at("41"));  // Al, Bo
    EXPECT_LT(at("41"), at("31"));  // Bo, Me
    EXPECT_LT(at("44"), at("40"));  // LS, WW
    EXPECT_LT(at("44"), at("31")) << "the keys \"ls\" and \"Me\" compare with case folded";
    EXPECT_EQ(std::abs(at("43") - at("46")), 1) << "the same initials sit together, in either order";
    // The model's own list is in that order.
    const auto* list = GuildData::get_Instance().get_playerGuildData().get_guildMemeberList();
    // The rows must match the model position by position, so the sorting is done in the model's
    // list and not just in the grid.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(std::to_string((*list)[i]->getRoleId()), rows[i]);
    EXPECT_EQ(Label("GuildMainPanel/Members/Grid/40/PositionLabel"), "[921312]" + Text("huizhang"));
    EXPECT_EQ(Label("GuildMainPanel/Members/Grid/31/PositionLabel"), "[921312]" + Text("zhanglao"));
    EXPECT_EQ(Label("GuildMainPanel/Members/Grid/41/PositionLabel"), "[921312]" + Text("member"));
    EXPECT_EQ(Label("GuildMainPanel/Members/Grid/31/LVLabel"), "20");
    EXPECT_FALSE(Shown("GuildMainPanel/Members/Grid/31/VisitButton")) << "no visit of oneself";
    EXPECT_TRUE(Shown("GuildMainPanel/Members/Grid/41/VisitButton"));
    EXPECT_TRUE(Shown("GuildMainPanel/MemberMgrButton")) << "an elder manages";
    EXPECT_TRUE(testsupport::MatchesGolden(*world.Render(), "features/golden/GuildMainPanel.png"));
}

TEST_F(LegionGuildTest, TheHallOrdersNameKeysIgnoringCaseThenLowerCaseFirst) {
    // Byte order would give Bob, Me, alice, bob, then 张三 (key "zs").
    InGuild({Member(50, "Bob", 10, 2), Member(43, "张三", 10, 2), Member(kOwnId, "Me", 20, 0), Member(51, "alice", 10, 2),
             Member(52, "bob", 10, 2)});
    Open("GuildMainPanel");
    // Ignoring case, "alice" comes first and "bob" equals "Bob"; the tie puts the lower-case name
    // in front. "Me" and the key "zs" follow, which gives 51, 52, 50, 31, 43.
    EXPECT_EQ(Rows("GuildMainPanel/Members/Grid"), (Names{"51", "52", "50", "31", "43"}));
}

TEST_F(LegionGuildTest, AnAccessorWhoseCachedPanelIsGoneFindsTheLiveOneInTheScene) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    Open("GuildMainPanel");
    legion::GuildMainPanel* shown = legion::GuildMainPanel::get_Instance();
    ASSERT_NE(shown, nullptr);
    // Another one wakes (and is cached), then goes at once.
    engine::GameObject* other = engine::GameObject::Create("Other");
    // Adding the component wakes it, and waking replaces the cached panel, as the next line
    // confirms.
    legion::GuildMainPanel* woken = other->AddComponent<legion::GuildMainPanel>();
    EXPECT_EQ(woken, legion::GuildMainPanel::get_Instance());
    // The panel that is cached now is gone at once, so the accessor has to search the scene, where
    // the first hall is still alive.
    engine::DestroyImmediate(other);
    EXPECT_EQ(legion::GuildMainPanel::get_Instance(), shown);
    world.mgr().CloseUI("GuildMainPanel");
    Frame();
    // With no hall left in the scene the accessor gives null, so callers have to expect that.
    EXPECT_EQ(legion::GuildMainPanel::get_Instance(), nullptr);
}

TEST_F(LegionGuildTest, AnOrdinaryMembersHallHasNoManagement) {
    // The role has rank 2 here. The elder of the hall test sees the button, and the leader of the
    // menu test taps it.
    InGuild({Member(40, "Cai", 10, 0), Member(kOwnId, "Me", 20, 2)});
    Open("GuildMainPanel");
    EXPECT_FALSE(Shown("GuildMainPanel/MemberMgrButton"));
}

TEST_F(LegionGuildTest, AVisitNeedsMoreThanTheLevelGapAVisitLeftAndTheCurrencyOfItsKind) {
    auto own = Member(kOwnId, "Me", 20, 2);
    // The role is level 20, so Cai at 25 is five levels above and refused, and Dov at 26 is six
    // above and may be visited.
    InGuild({Member(40, "Cai", 25, 0), Member(41, "Dov", 26, 2), own});
    Open("GuildMainPanel");
    const std::string rows = "GuildMainPanel/Members/Grid/";
    // "Condition037" is 5: exactly five levels above is not enough.
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(rows + "40/VisitButton")); }), XmlFile::Instance().GetText("visit_tiaojian", {"5"}));
    EXPECT_FALSE(IsOpen("VisitTypePanel"));
    // This is the record the model holds, looked up after the reply was handled. The visit limit
    // is checked against it, so it is changed here and not through "own".
    auto& self = *GuildData::get_Instance().get_playerGuildData().getGuildMemberRe(kOwnId);
    self.setVisitNum(3);  // the limit of 3 reached
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap(rows + "41/VisitButton")); }), Text("visit_timeup"));
    EXPECT_FALSE(IsOpen("VisitTypePanel"));
    // One visit is left. The cases below send three visits and the buttons keep working, because a
    // request without a reply does not raise this number.
    self.setVisitNum(2);
    struct Case {
        const char* button;
        int32_t money, gold;
        const char* tip;
        int32_t type;  // 0: nothing sent
    };
    // A visit costs 300 money or 200 gold, and having exactly the cost is enough. The other
    // currency is plentiful in the refused cases and 0 in the accepted ones, so only the currency
    // of the button's kind can decide. The type sent is 2 for money, 3 for gold and 1 for a free
    // visit.
    const Case cases[] = {
        {"MoneyButton", 299, 1000, "money_not_enough", 0}, {"MoneyButton", 300, 0, nullptr, 2},
        {"GoldButton", 1000, 199, "gold_not_enough", 0},   {"GoldButton", 0, 200, nullptr, 3},
        {"FreeButton", 0, 0, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.money) + " " + std::to_string(c.gold));
        info->setMoney(c.money);
        info->setCoin(c.gold);
        // A refused visit leaves the choice open, so the next case goes on with the same panel. A
        // sent one closes it, and the visit button has to be tapped again: the first, third and
        // fifth cases open it.
        if (!IsOpen("VisitTypePanel")) {
            ASSERT_TRUE(Tap(rows + "41/VisitButton"));
        }
        ASSERT_TRUE(IsOpen("VisitTypePanel"));
        // The choice screen keeps the role whose row was tapped, and this id goes out with the
        // request.
        EXPECT_EQ(legion::VisitTypePanel::get_Instance()->beVisitedRoleId(), 41);
        const size_t before = Count(SM::VISIT_GUILD_MEMBER_REQ);
        const std::string tip = TipOf([&] { ASSERT_TRUE(Tap(std::string("VisitTypePanel/") + c.button)); });
        Frame();
        Settle();
        if (c.tip) {
            EXPECT_EQ(tip, Text(c.tip));
            EXPECT_EQ(Count(SM::VISIT_GUILD_MEMBER_REQ), before);
            EXPECT_TRUE(IsOpen("VisitTypePanel"));
        } else {
            ASSERT_EQ(Count(SM::VISIT_GUILD_MEMBER_REQ), before + 1);
            EXPECT_EQ(Body(SM::VISIT_GUILD_MEMBER_REQ), Wire().i64(41).i32(c.type).b);
            EXPECT_FALSE(IsOpen("VisitTypePanel"));
        }
    }
    // The success tip belongs to the reply. The taps above showed no tip when their requests were
    // sent.
    EXPECT_EQ(TipOf([&] { Send({{SM::VISIT_GUILD_MEMBER_RESP, social::MemberChange("41", {})}}); }), Text("visit_success"));
}

TEST_F(LegionGuildTest, LeavingTheGuildTellsWhyAndOkLeadsBackToTheGuildList) {
    // Both rounds use the same fixture. InGuild puts the role back into a guild at the start of
    // the second, and the guild list is closed at the end of each.
    for (int32_t reply : {SM::DESTROY_GUILD_RESP, SM::QUERY_GUILD_RESP}) {
        SCOPED_TRACE(reply);
        InGuild({Member(kOwnId, "Me", 20, 0)});
        Open("GuildMainPanel");
        Open("GuildMgrPanel");
        // The two replies have the same body without a guild. Their message ids decide whether the
        // player reads that the guild was dissolved or that he was removed.
        Send({{reply, social::NoGuild()}});
        Frame();
        EXPECT_EQ(world.LabelText(kDialog), Text(reply == SM::DESTROY_GUILD_RESP ? "destroy_guild" : "you_are_fired"));
        // The management menu closes with the reply, while the hall waits behind the dialog until
        // OK is tapped.
        EXPECT_FALSE(IsOpen("GuildMgrPanel"));
        EXPECT_TRUE(IsOpen("GuildMainPanel")) << "until OK";
        ASSERT_TRUE(Tap("SystemInfoPanel/RealPanel/Info/ButtonEnter"));
        Frame();
        EXPECT_FALSE(IsOpen("GuildMainPanel"));
        ASSERT_TRUE(IsOpen("GuildPanel"));
        world.mgr().CloseUI("GuildPanel");
        Frame();
    }
}

TEST_F(LegionGuildTest, TheLogShowsALinePerKnownActionAndTheDateOfTheLastEntry) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    Open("GuildMainPanel");
    ASSERT_TRUE(Tap("GuildMainPanel/LogButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::QUERY_GUILD_LOG_REQ));
    EXPECT_TRUE(Body(SM::QUERY_GUILD_LOG_REQ).empty());
    ASSERT_TRUE(IsOpen("GuildLogPanel"));
    // Action 261 is the founding; 273 and 274 share one text, with one name and with two. Action
    // 275 has no line of its own, so four entries give three paragraphs, but its time still sets
    // the date because it is the last entry. Eight hours on from its UTC time it is 06:13:20 on
    // the 15th.
    Send({{SM::QUERY_GUILD_LOG_RESP,
           social::Log({social::LogLine(9001, 261, "Cai", "", 1'600'000'000'000), social::LogLine(9001, 273, "Dov", "", 1'650'000'000'000),
                        social::LogLine(9001, 274, "Dov", "Cai", 1'690'000'000'000),
                        // 2023-11-14 22:13:20 UTC: 2023-11-15 counted from 08:00
                        social::LogLine(9001, 275, "Eri", "", 1'700'000'000'000)})}});
    const auto* list = world.FindAny(std::string(kUI) + "GuildLogPanel/LogList")->GetComponent<widgets::UITextList>();
    const XmlFile& texts = XmlFile::Instance();
    EXPECT_EQ(std::vector<std::string>(list->paragraphs().begin(), list->paragraphs().end()),
              (Names{texts.GetText("create_guild", {"Cai"}), texts.GetText("mobai_Reward", {"Dov"}),
                     texts.GetText("mobai_Reward", {"Dov", "Cai"})}));
    EXPECT_EQ(Label("GuildLogPanel/DateLabel"), "2023-11-15");
    // The paragraphs above are the stored texts; this checks that the list's label really draws
    // them.
    EXPECT_NE(Label("GuildLogPanel/LogList").find(texts.GetText("create_guild", {"Cai"})), std::string::npos);
}

// ---- management ----

TEST_F(LegionGuildTest, TheMenuOpensEachScreenInItsPlaceAndDismissesAtOnce) {
    // Twelve is the guild's own count, set apart from the one member in the list, so the "12/99"
    // below shows which of the two the application screen uses.
    InGuild({Member(kOwnId, "Me", 20, 0)}, 12);
    Open("GuildMainPanel");
    ASSERT_TRUE(Tap("GuildMainPanel/MemberMgrButton"));
    ASSERT_TRUE(IsOpen("GuildMgrPanel"));
    ASSERT_TRUE(Tap("GuildMgrPanel/ApplyButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::QUERY_GUILD_APPLY_REQ));
    EXPECT_FALSE(IsOpen("GuildMgrPanel"));
    ASSERT_TRUE(IsOpen("GuildApplyPanel"));
    EXPECT_EQ(Label("GuildApplyPanel/CountLabel"), "12/99");
    world.mgr().CloseUI("GuildApplyPanel");
    // Each button closes the menu and opens its own screen, so the menu is opened anew for every
    // round and the screen closed at its end.
    for (const auto& [button, panel] : {std::pair{"MemberMgrButton", "GuildMemberPanel"}, std::pair{"ChangeInfoButton", "GuildInfoPanel"},
                                        std::pair{"SettingButton", "GuildSettingPanel"}}) {
        SCOPED_TRACE(button);
        Open("GuildMgrPanel");
        ASSERT_TRUE(Tap(std::string("GuildMgrPanel/") + button));
        EXPECT_FALSE(IsOpen("GuildMgrPanel"));
        EXPECT_TRUE(IsOpen(panel));
        world.mgr().CloseUI(panel);
        Frame();
    }
    Open("GuildMgrPanel");
    // No dialog is answered between the tap and the request: dismissing the guild goes out
    // directly, with an empty body.
    ASSERT_TRUE(Tap("GuildMgrPanel/DismissButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::DESTROY_GUILD_REQ));
    EXPECT_TRUE(Body(SM::DESTROY_GUILD_REQ).empty());
}

TEST_F(LegionGuildTest, ApplicationsShowARowEachAndAnAnsweredOneGoesBeforeTheReply) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    Open("GuildApplyPanel");
    // After the role id and the name come the level and a value that picks the portrait: 1 shows
    // the sprite "nv" and 0 shows "nan".
    Send({{SM::QUERY_GUILD_APPLY_RESP, social::GuildApplications({social::Application(9001, 50, "Fay", 12, 1),
                                                                  social::Application(9001, 51, "Gus", 14, 0),
                                                                  social::Application(9001, 52, "Hal", 9, 0)})}});
    EXPECT_EQ(Rows("GuildApplyPanel/Grid"), (Names{"50", "51", "52"}));
    EXPECT_EQ(Label("GuildApplyPanel/ApplyCountLabel"), "3");
    EXPECT_EQ(Label("GuildApplyPanel/Grid/50/NameLabel"), "Fay");
    EXPECT_EQ(Label("GuildApplyPanel/Grid/50/LVLabel"), "12");
    EXPECT_EQ(Sprite("GuildApplyPanel/Grid/50/IconSprite"), "nv");
    EXPECT_EQ(Sprite("GuildApplyPanel/Grid/51/IconSprite"), "nan");
    ASSERT_TRUE(Tap("GuildApplyPanel/Grid/51/AgreeButton"));
    Frame();
    // No reply has been sent for this answer, so the row is removed by the tap itself and the
    // other two stay in order.
    EXPECT_EQ(Rows("GuildApplyPanel/Grid"), (Names{"50", "52"}));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::MANAGE_GUILD_APPLY_REQ));
    // The answer comes first, 1 to agree and 2 to refuse, followed by the 64-bit role id. Joining
    // and visiting put the id first instead.
    EXPECT_EQ(Body(SM::MANAGE_GUILD_APPLY_REQ), Wire().i32(1).i64(51).b);
    ASSERT_TRUE(Tap("GuildApplyPanel/Grid/52/CancelButton"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::MANAGE_GUILD_APPLY_REQ));
    EXPECT_EQ(Body(SM::MANAGE_GUILD_APPLY_REQ), Wire().i32(2).i64(52).b);
}

TEST_F(LegionGuildTest, MemberManagementHasNoButtonsOnTheLeadersRowAndSendsEachAction) {
    social::Members members{Member(40, "Cai", 30, 0), Member(kOwnId, "Me", 20, 1)};
    // Ids 60 to 69 get the names M0 to M9, so member 61 is "M1". With the leader and the player
    // that makes the twelve rows expected below.
    for (int i = 0; i < 10; ++i)
        members.push_back(Member(60 + i, std::string("M").append(std::to_string(i)), 10, 2));
    InGuild(members);
    Open("GuildMemberPanel");
    EXPECT_EQ(Rows("GuildMemberPanel/Grid").size(), 12u);
    // The buttons are missing on the leader's row only by rank: the player's own row, an elder's,
    // does have them.
    for (const char* button : {"SetHuizhangBtb", "SetZhanglaoBtb", "SetOutBtb"}) {
        EXPECT_FALSE(Shown(std::string("GuildMemberPanel/Grid/40/") + button));
        EXPECT_TRUE(Shown(std::string("GuildMemberPanel/Grid/31/") + button)) << "the player's own row too";
    }
    EXPECT_EQ(Label("GuildMemberPanel/Grid/61/NameLabel"), "M1");
    EXPECT_EQ(Label("GuildMemberPanel/Grid/61/CountLabel"), "10");
    // Switched on by hand, so that finding it hidden after the first button shows that the action
    // closes it.
    world.FindAny(std::string(kUI) + "GuildMemberPanel/SetMgr")->SetActive(true);
    // The action sent is 2 for making an elder, 1 for handing over the leadership and 3 for
    // removing the member.
    const std::pair<const char*, int32_t> actions[] = {{"SetZhanglaoBtb", 2}, {"SetHuizhangBtb", 1}, {"SetOutBtb", 3}};
    size_t sent = 0;
    for (const auto& [button, action] : actions) {
        ASSERT_TRUE(Tap(std::string("GuildMemberPanel/Grid/61/") + button));
        // The count is raised before the wait, so each round waits for its own request and Body
        // then reads that one and not the previous round's.
        ASSERT_TRUE(peer.WaitFor(++sent, 5s, SM::MANAGE_GUILD_MEMBER_REQ));
        EXPECT_EQ(Body(SM::MANAGE_GUILD_MEMBER_REQ), Wire().i32(action).i64(61).b);
        EXPECT_FALSE(Shown("GuildMemberPanel/SetMgr"));
    }
    // The elder made: the member reply rebuilds the rows.
    Send({{SM::MANAGE_GUILD_MEMBER_RESP, social::MemberChange("61", {Member(61, "M1", 10, 1)})}});
    Frame();
    EXPECT_EQ(Rows("GuildMemberPanel/Grid").size(), 12u);
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().getGuildMemberRe(61)->getMemberLv(), 1);
}

TEST_F(LegionGuildTest, TheNoticeNeedsATextAndLeadsBackToTheHall) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    Open("GuildMainPanel");
    Open("GuildInfoPanel");
    // The field is still empty here, and the refused notice leaves the screen open for the text
    // typed next.
    EXPECT_EQ(TipOf([&] { ASSERT_TRUE(Tap("GuildInfoPanel/ConfirmButton")); }), Text("no_Name"));
    ASSERT_TRUE(Type("GuildInfoPanel/Input", "Train on Fridays."));
    ASSERT_TRUE(Tap("GuildInfoPanel/ConfirmButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::EDIT_GUILD_NOTICE_REQ));
    EXPECT_EQ(Body(SM::EDIT_GUILD_NOTICE_REQ), Wire().str("Train on Fridays.").b);
    Frame();
    EXPECT_FALSE(IsOpen("GuildInfoPanel"));
    // The hall's text is taken from the guild in this reply, so the record has to carry the new
    // notice; the request alone gets no answer in this test.
    auto changed = social::Guild(9001, "Iron Oath", 1, 1);
    changed->setGuildNotice("Train on Fridays.");
    Send({{SM::EDIT_GUILD_NOTICE_RESP, social::GuildChanged(changed)}});
    EXPECT_EQ(Label("GuildMainPanel/Info/NoticeLabel"), "Train on Fridays.");
}

TEST_F(LegionGuildTest, TheSettingArrowsStopAtTheirBoundsAndTheValuesStayInTheGuildRecord) {
    InGuild({Member(kOwnId, "Me", 20, 0)});
    // In spite of its name this is a reference to the model's record. The arrows write to it
    // directly, and the test changes and reads the same object.
    GuildRe& copy = *GuildData::get_Instance().get_playerGuildData().get_guildRe();
    // Starts at the upper end of the type, which runs from 1 to 3, and one step below the highest
    // level, which is 100.
    copy.setGuildType(3);
    copy.setMinValue(99);
    Open("GuildMainPanel");
    Open("GuildSettingPanel");
    const std::string type = "GuildSettingPanel/GuildType/", lv = "GuildSettingPanel/Check/";
    EXPECT_EQ(Label(type + "RequiredLabel"), Text("cannot_join"));
    EXPECT_EQ(Label(lv + "LVLabel"), "99");
    // At the bound the tap is still accepted but changes nothing, and the arrow shows its "Close"
    // picture in place of "Open".
    ASSERT_TRUE(Tap(type + "Right"));
    EXPECT_EQ(copy.getGuildType(), 3);
    EXPECT_EQ(Label(type + "RequiredLabel"), Text("cannot_join"));
    EXPECT_FALSE(Shown(type + "Right/Open"));
    EXPECT_TRUE(Shown(type + "Right/Close"));
    ASSERT_TRUE(Tap(type + "Left"));
    EXPECT_EQ(Label(type + "RequiredLabel"), Text("need_apply_join"));
    EXPECT_TRUE(Shown(type + "Right/Open"));
    // The first of these taps goes from 2 to 1 and the second meets the lower bound.
    ASSERT_TRUE(Tap(type + "Left"));
    ASSERT_TRUE(Tap(type + "Left"));
    EXPECT_EQ(copy.getGuildType(), 1);
    EXPECT_EQ(Label(type + "RequiredLabel"), Text("im_join"));
    EXPECT_FALSE(Shown(type + "Left/Open"));
    EXPECT_TRUE(Shown(type + "Left/Close"));
    // From 99 the first tap reaches 100 and the second stays there.
    ASSERT_TRUE(Tap(lv + "Right"));
    ASSERT_TRUE(Tap(lv + "Right"));
    EXPECT_EQ(copy.getMinValue(), 100);
    EXPECT_EQ(Label(lv + "LVLabel"), "100");
    EXPECT_FALSE(Shown(lv + "Right/Open"));
    EXPECT_TRUE(Shown(lv + "Left/Open"));
    // The arrows count from the record and keep no number of their own: after 1 is written here,
    // two taps to the left end at 0 and not at 98.
    copy.setMinValue(1);
    ASSERT_TRUE(Tap(lv + "Left"));
    ASSERT_TRUE(Tap(lv + "Left"));
    EXPECT_EQ(copy.getMinValue(), 0);
    EXPECT_EQ(Label(lv + "LVLabel"), "0");
    EXPECT_FALSE(Shown(lv + "Left/Open"));
    // Closed without confirming: the values stay and the next opening shows them.
    ASSERT_TRUE(Tap("GuildSettingPanel/CloseButton"));
    Frame();
    EXPECT_EQ(Count(SM::EDIT_GUILD_SETTING_REQ), 0u);
    Open("GuildSettingPanel");
    EXPECT_EQ(Label(type + "RequiredLabel"), Text("im_join"));
    EXPECT_EQ(Label(lv + "LVLabel"), "0");
    copy.setGuildIcon(4);
    ASSERT_TRUE(Tap("GuildSettingPanel/ConfirmButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::EDIT_GUILD_SETTING_REQ));
    // The order is icon, type and minimum level. The icon 4 was written to the record just before,
    // so confirming sends what the record holds at that moment.
    EXPECT_EQ(Body(SM::EDIT_GUILD_SETTING_REQ), Wire().i32(4).i32(1).i32(0).b);
    Frame();
    EXPECT_FALSE(IsOpen("GuildSettingPanel"));
    // The hall shows the new icon although no reply was sent; confirming updates it directly.
    EXPECT_EQ(Sprite("GuildMainPanel/Info/IconSprite"), "4");
}

TEST_F(LegionGuildTest, MissingBaseRowsRefuseTheirActionsAndSayWhich) {
    // Dov is twenty levels above the role, far more than the gap of five, so the level gap itself
    // would not stop the visit.
    InGuild({Member(kOwnId, "Me", 20, 2), Member(41, "Dov", 40, 0)});
    Open("GuildMainPanel");
    OpenJoinList();
    ASSERT_TRUE(Tap("GuildPanel/ButtonManager/Create_Button"));
    // The name has eight units and is not listed, and level and gold suffice, so nothing but the
    // missing row can refuse it.
    ASSERT_TRUE(Type("GuildPanel/Show/Create/NameInput", "Oak Hall"));
    // The tables are dropped only now, because opening the panels and filling the list came first
    // and used them.
    XmlFile::Reset();  // no Base rows at all
    ASSERT_TRUE(Tap("GuildPanel/Show/Create/ConfirmButton"));
    // The guild list is closed before the hall's visit button is tapped.
    world.mgr().CloseUI("GuildPanel");
    Frame();
    ASSERT_TRUE(Tap("GuildMainPanel/Members/Grid/41/VisitButton"));
    Settle();
    EXPECT_EQ(Count(SM::CREATE_GUILD_REQ), 0u);
    EXPECT_FALSE(IsOpen("VisitTypePanel"));
    // Each refusal names the row it looked for: "Condition036" holds the founding level and
    // "Condition037" the level gap of a visit.
    EXPECT_TRUE(log.Contains("\"Condition036\""));
    EXPECT_TRUE(log.Contains("\"Condition037\""));
}

}  // namespace
}  // namespace game::legion_guild_test
