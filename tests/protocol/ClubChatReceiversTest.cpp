// The club replies through the game peer to the club receiver, and the chat receiver's lines on
// the test clock: the waiting-time units, what each club reply asks next and what it changes,
// the open chat window's pacing, the pending lists, markup stripped from other players' text,
// the bulletin forms and the chat window's sending rules.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "features/social/chat/ChatPanel.h"
#include "tables/EquipRows.h"
#include "features/social/club/GuildUIPanel.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/AccountRecords.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ClubScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "protocol/PveWire.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/social/ClubMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game::club_chat_receivers_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;
namespace club = peers::club;
using Calls = std::vector<std::string>;
using pvetest::Wire;

constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

TEST(ClubCalculateTime, WholeHoursElseMinutesOfTheHourElseSecondsTruncatingTowardZero) {
    struct Case {
        int64_t time, value;
        int32_t unit;
    };
    // The largest unit with a whole value wins, by integer division. 7199999 ms is 1 hour, unit 1;
    // 3599999 ms is 0 hours and so 59 minutes, unit 2; 59999 ms is 0 minutes and so 59 seconds,
    // unit 3. The negative times mirror this because the division truncates toward zero: -3599999
    // gives -59, not -60.
    const Case cases[] = {
        {3600000, 1, 1}, {7199999, 1, 1}, {3599999, 59, 2}, {59999, 59, 3}, {999, 0, 3}, {0, 0, 3},
        {-3600000, -1, 1}, {-7199999, -1, 1}, {-3599999, -59, 2}, {-59999, -59, 3}, {-999, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        int32_t unit = 0;
        EXPECT_EQ(ClubMsgReceiver::CalculateTime(c.time, unit), c.value);
        EXPECT_EQ(unit, c.unit);
    }
}

// Fixture that plays the server for the club receiver. The peer sends hand-made replies, each
// frame dispatches what has arrived, and the tests look at three results: the requests that come
// back to the peer, the role data, and the window or tip on screen. Send must return before the
// role data or the screen is checked, while follow-up requests need a wait of their own through
// AskedWithin.
class ClubReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        // Role 31 matches the role id source above, so a club member or chat line with id 31
        // stands for the player in these tests.
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(31);
        RoleData::Instance().set_UserData(login);
        auto detail = std::make_shared<RoleDetailResp>();
        auto info = std::make_shared<QueryRoleInfoResp>();
        // These are the starting amounts the donation test counts from.
        info->setMoney(1000);
        info->setCoin(50);
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        // The receiver is in place before the connection is made, so no reply can arrive ahead of
        // it.
        engine::GameObject::Create("MessageReceiver")->AddComponent<ClubMsgReceiver>();
        // No club test is about 0xD109. It serves as a marker: its handler only counts, which
        // tells Send that everything sent before it has been dispatched.
        Client::NetMessageRegist(0xD109, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    // The connection goes first, so no late reply can reach the receiver once the role data is
    // null.
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().set_UserData(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // Messages are dispatched before the world steps, so a panel opened or changed by a reply gets
    // its update in the same frame.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Sends the replies and then one 0xD109 marker on the same connection. Messages arrive in the
    // order sent, so once the marker is counted the replies ahead of it have been handled. With
    // settled at 2, for example, it runs frames until the count is 3.
    void Send(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> replies) {
        for (const auto& [id, record] : replies) peer.SendRaw(peer.Frame(id, record));
        const int expected = settled + 1;
        peer.SendRaw(peer.Frame(0xD109, std::make_shared<GoldBuyResp>()));
        ASSERT_TRUE(testing::RunFramesUntil([&] { return settled == expected; }, [this] { Frame(); }));
    }
    // The bodies of the requests `id` the peer has had.
    std::vector<std::vector<uint8_t>> Asked(int32_t id) const {
        // The first 24 bytes of a payload are the message head and are left out, so the result
        // compares directly with a hand-laid body.
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // Requests take some frames to reach the peer, so this waits rather than checks once. The
    // count covers everything since the connection was made, so a caller passes the total and not
    // the increase.
    bool AskedWithin(int32_t id, size_t count) {
        return testing::RunFramesUntil([&] { return Asked(id).size() >= count; }, [this] { Frame(); });
    }
    int16_t ClubId() const { return RoleData::Instance().get_UserData()->getGuildId(); }
    std::string Tip() const { return world.LabelText(kTip); }
    // The names of the shown rows of a grid of the club window, in child order.
    std::vector<std::string> Rows(const std::string& grid) const {
        std::vector<std::string> names;
        // A missing grid gives an empty list, the same as a grid without active rows, so a test
        // that expects rows fails cleanly instead of reading through null.
        if (engine::GameObject* go = world.FindAny("UI Root/Camera/GuildUIPanel/RealPanel/" + grid))
            for (engine::Transform* row : go->transform()->children())
                if (row->gameObject()->activeSelf()) names.push_back(row->gameObject()->name());
        return names;
    }

    testing::PanelWorld world;
    peers::GamePeer peer;
    // Number of 0xD109 markers dispatched so far.
    int settled = 0;
};

TEST_F(ClubReceiverTest, NoClubSearchesWithoutOpeningAndTheSearchOpensTheWindow) {
    Send({{0xBB28, club::NoClub()}});
    ASSERT_TRUE(AskedWithin(0xBB33, 1));
    // The follow-up search is unfiltered: a 32-bit 0 and then an empty string.
    EXPECT_EQ(Asked(0xBB33)[0], Wire().i32(0).str("").b);
    // The window must still be closed at this point; it is the search reply below that opens it.
    EXPECT_EQ(world.mgr().GetOpenUI("GuildUIPanel"), nullptr);
    Send({{0xBB34, club::Clubs({club::Listed(7, "Oak", 2), club::Listed(8, "Reed", 1)})}});
    ASSERT_NE(GuildUIPanel::Instance(), nullptr);
    world.Step();
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/GuildUIPanel/RealPanel/GuildListPanel"));
    const std::string grid = "GuildListPanel/Scroll View/ItemGrid";
    EXPECT_EQ(Rows(grid).size(), 2u);
    // A second reply replaces the list instead of adding to it. Reed was the second row before and
    // now carries index 0000, as row names are built from the index, the club name and the club
    // id.
    Send({{0xBB34, club::Clubs({club::Listed(8, "Reed", 1)}, 2)}});
    EXPECT_EQ(Rows(grid), (Calls{"GuildSearch_0000_Reed_8"}));
}

TEST_F(ClubReceiverTest, LeavingAndDismissingClearTheClubIdAndAskForTheList) {
    Send({{0xBB28, club::Info(7, "Oak", {club::Member(31, "Ann", 1)})}});
    EXPECT_EQ(ClubId(), 7);
    Send({{0xBB30, club::Joined(1, 0, 7)}});
    EXPECT_EQ(ClubId(), 0);
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("guildQuit"));
    // The peer keeps every request, so the first departure is checked against a total of 1 and the
    // dismissal further down against a total of 2.
    ASSERT_TRUE(AskedWithin(0xBB33, 1));
    Send({{0xBB28, club::Info(9, "Elm", {club::Member(31, "Ann", 1)})}});
    EXPECT_EQ(ClubId(), 9);
    // The last argument picks the operation: 3 dismisses the club here, while 2 expels a member in
    // the donation test below.
    Send({{0xBB32, club::Operated(9, 0, 3)}});
    EXPECT_EQ(ClubId(), 0);
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("guildDismiss"));
    ASSERT_TRUE(AskedWithin(0xBB33, 2));
    // A club id the 16-bit field cannot hold is logged and kept as no club.
    testsupport::LogCapture log;
    // The field holds at most 32767. Plain narrowing would turn 70000 into 70000 - 65536 = 4464,
    // which looks like a real club, so the test insists on 0 and a logged message.
    Send({{0xBB28, club::Info(70000, "Big", {})}});
    EXPECT_EQ(ClubId(), 0);
    EXPECT_TRUE(log.Contains("does not fit the 16-bit guildId"));
}

TEST_F(ClubReceiverTest, WaitingTimesShowTheirUnitsTip) {
    // The unit number doubles as the suffix of the text key. 7199999 ms gives unit 1 and value 1,
    // so the creation tip comes from guildCreateTimeTiShi1 with "1" filled in.
    for (auto [time, unit, value] : {std::tuple<int64_t, int, const char*>{7199999, 1, "1"}, {3599999, 2, "59"}, {999, 3, "0"}}) {
        SCOPED_TRACE(time);
        Send({{0xBB26, club::Created(0, 0, 0, 2, time)}});
        EXPECT_EQ(Tip(), XmlFile::Instance().GetText("guildCreateTimeTiShi" + std::to_string(unit), {value}));
        Send({{0xBB30, club::Joined(0, 0, 7, 2, time)}});
        EXPECT_EQ(Tip(), XmlFile::Instance().GetText("guildJoinTimeTiShi" + std::to_string(unit), {value}));
    }
    EXPECT_TRUE(Asked(0xBB27).empty()) << "a wait is no club";
}

TEST_F(ClubReceiverTest, ADonationChangesTwoResourcesInOrderAndAnExpulsionAsksForTheClubTwice) {
    Send({{0xBB28, club::Info(7, "Oak", {club::Member(31, "Ann", 1), club::Member(41, "Dov")})}});
    GuildUIPanel* panel = GuildUIPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const std::string members = "GuildSelfPanel/Lobby/GuildMember/Scroll View/ItemGrid";
    EXPECT_EQ(Rows(members), (Calls{"Member_0000_31", "Member_0001_41"}));
    // The cost arrives as a signed change and the contribution as a new total: coins go from 50 to
    // 50 - 20 = 30, and the contribution becomes 60.
    Send({{0xBB46, club::Donated(50, 2, -20, 60)}});
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 30) << "the cost";
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getClubContribution(), 60) << "source 65";
    EXPECT_EQ(GuildUIPanel::Instance(), panel) << "the window stays";

    // Earlier replies may already have caused 0xBB27 requests, so the count is taken first and
    // only the increase of two is tested.
    const size_t before = Asked(0xBB27).size();
    Send({{0xBB32, club::Operated(7, 41, 2)}});
    ASSERT_TRUE(AskedWithin(0xBB27, before + 2));
    EXPECT_EQ(Rows(members), (Calls{"Member_0000_31"})) << "the expelled member's row went";
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("guildKick"));
}

// ---- chat, on the test clock ----

class ChatReceiverTest : public ::testing::Test {
protected:
    // There is no connection in this fixture. Lines are handed straight to the receiver's
    // handlers, and time moves only when the world steps, which makes the pacing exact enough to
    // measure.
    void SetUp() override {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        for (auto list : {LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(31);
        RoleData::Instance().set_UserData(login);
        Reset();
        receiver = engine::GameObject::Create("MessageReceiver")->AddComponent<ChatMsgReceiver>();
        world.Step();
    }
    void TearDown() override {
        Reset();
        RoleData::Instance().set_UserData(nullptr);
        XmlFile::Reset();
    }
    // The lists, flags and queue are static and outlive the receiver component. Without this,
    // before and after each test, a line left over from one test would be replayed when the next
    // one opens the chat.
    static void Reset() {
        ChatMsgReceiver::Clear();
        ChatMsgReceiver::mList.clear();
        ChatMsgReceiver::mPList.clear();
        ChatMsgReceiver::mGMList.clear();
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        ChatPanel::Clear();
    }
    // The extra frame lets the new panel start up. By the time this returns, lines that were
    // pending while the chat was closed have been replayed into it.
    ChatPanel* OpenChat() {
        ChatPanel* p = engine::GameObject::Create("ChatPanel")->AddComponent<ChatPanel>();
        world.Step();
        return p;
    }
    // Calls the handler directly, so its effect on the lists and the queue can be checked as soon
    // as the call returns, without running a frame.
    static void Channel(std::shared_ptr<ChatResp> line) { ChatMsgReceiver::OnRespChat(0xD002, nullptr, std::move(line)); }
    static void Private(std::shared_ptr<PersonalChatResp> line) {
        ChatMsgReceiver::OnRespPersonalChat(0xD004, nullptr, std::move(line));
    }
    // When each line of `name` was shown, relative to `from`.
    static std::vector<float> ShownAt(const ChatPanel& p, float from) {
        std::vector<float> at;
        for (const auto& s : p.shown) at.push_back(std::round((s.at - from) * 10.0f) / 10.0f);
        return at;
    }

    testing::PanelWorld world;
    ChatMsgReceiver* receiver = nullptr;
};

TEST_F(ChatReceiverTest, OthersLinesArePacedHalfASecondApartAndTheOwnLineShowsAtOnce) {
    ChatPanel* panel = OpenChat();
    const float t0 = engine::Time::time();
    Channel(club::Line(1, 40, "Cai", "a"));
    Channel(club::Line(1, 41, "Dov", "b"));
    Channel(club::Line(1, 42, "Eri", "c"));
    // Sender 31 is the player, so this line passes the three already queued and is the only one
    // shown before any frame runs.
    Channel(club::Line(1, 31, "Ann", "mine"));
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_EQ(panel->shown[0].content, "mine");
    // The queued lines appear at about 0, 0.5 and 1.0 seconds. Running to 1.6 leaves room for one
    // more half-second interval, in which the empty queue puts m_LastTime back to 0.
    world.Advance(1.6f);
    ASSERT_EQ(panel->shown.size(), 4u);
    std::vector<std::string> order;
    for (const auto& s : panel->shown) order.push_back(s.content);
    EXPECT_EQ(order, (std::vector<std::string>{"mine", "a", "b", "c"}));
    const float first = panel->shown[1].at;
    // The first queued line waits for the next frame at most, not for a full half second.
    EXPECT_LE(first - t0, 0.1f) << "the first at once";
    EXPECT_NEAR(panel->shown[2].at - first, 0.5f, 0.05f);
    EXPECT_NEAR(panel->shown[3].at - first, 1.0f, 0.05f);
    EXPECT_EQ(ChatMsgReceiver::m_LastTime, 0.0f) << "the queue ran dry";
}

TEST_F(ChatReceiverTest, APrivateLineWithinASecondOfAShownLineWaitsASecondAndTwoComeTogether) {
    ChatPanel* panel = OpenChat();
    // Nothing has been shown yet, so this line has nothing to wait for and appears within the
    // call.
    Private(club::Private(41, "Dov", "first"));
    ASSERT_EQ(panel->shown.size(), 1u);
    world.Advance(0.3f);
    // The wait counts from the arrival of the new line, not from the line shown before it. With
    // arrival at 0.3 seconds the line is due at about 1.3; counting from the first line would give
    // 1.0 and miss the 0.05 tolerance.
    const float came = engine::Time::time();
    Private(club::Private(41, "Dov", "second"));
    Private(club::Private(42, "Eri", "third"));
    EXPECT_EQ(panel->shown.size(), 1u);
    world.Advance(1.2f);
    ASSERT_EQ(panel->shown.size(), 3u);
    EXPECT_NEAR(panel->shown[1].at - came, 1.0f, 0.05f);
    // Exact equality of the floats is intended, as both lines must be released in the same frame
    // and so carry the same time.
    EXPECT_EQ(panel->shown[1].at, panel->shown[2].at) << "together";
}

TEST_F(ChatReceiverTest, PendingListsWhileClosedAndTheQueueHoldsAtMost101) {
    for (int i = 0; i < 101; ++i) Channel(club::Line(1, 40, "Cai", "line " + std::to_string(i)));
    ASSERT_EQ(ChatMsgReceiver::mList.size(), 100u);
    EXPECT_EQ(ChatMsgReceiver::mList.front()->getMsgContent(), "line 1") << "the oldest dropped";
    Private(club::Private(41, "Dov", "psst"));
    EXPECT_TRUE(ChatMsgReceiver::hasNew && ChatMsgReceiver::hasNewP);

    ChatPanel* panel = OpenChat();
    // 100 channel lines and 1 private line make 101. The replay ignores the half-second pacing, or
    // only a few of them would be here after one frame.
    EXPECT_EQ(panel->shown.size(), 101u) << "the pending lines replayed";
    EXPECT_FALSE(ChatMsgReceiver::hasNew);
    EXPECT_TRUE(ChatMsgReceiver::mList.empty());
    panel->shown.clear();
    // No frame runs inside the loop, so nothing leaves the queue. It holds 101 lines, one more
    // than the pending list, so the 102nd line pushes out "q 0".
    for (int i = 0; i < 102; ++i) Channel(club::Line(1, 40, "Cai", "q " + std::to_string(i)));
    ASSERT_EQ(ChatMsgReceiver::queue.size(), 101u);
    EXPECT_EQ(ChatMsgReceiver::queue.front()->getMsgContent(), "q 1");
}

TEST_F(ChatReceiverTest, OtherPlayersMarkupIsStrippedOnReceiptAndBulletinsKeepTheirs) {
    Channel(club::Line(1, 40, "Cai", "[ff0000]red[-] [b]bold[/b] /:)"));
    ASSERT_EQ(ChatMsgReceiver::mList.size(), 1u);
    EXPECT_EQ(ChatMsgReceiver::mList[0]->getMsgContent(), "red bold /:)") << "emoticon codes stay";
    // The main city text is built from the stripped line too. It is searched, not compared, so the
    // test does not depend on what surrounds the message.
    EXPECT_NE(ChatMsgReceiver::mMainCityMsg.find("red bold"), std::string::npos);
    Private(club::Private(41, "Dov", "[00ff00]hi[-]"));
    EXPECT_EQ(ChatMsgReceiver::mPList[0]->getMsgContent(), "hi");
    // Role 31 is the player, so the same kind of markup passes through on receipt unchanged.
    Channel(club::Line(1, 31, "Ann", "[ff0000]mine[-]"));
    EXPECT_EQ(ChatMsgReceiver::mList.back()->getMsgContent(), "[ff0000]mine[-]") << "the own line was stripped when sent";
}

TEST_F(ChatReceiverTest, TheBulletinForms) {
    const EquipInfo* sword = XmlFile::Instance().GetEquipInfo(36000001);
    ASSERT_NE(sword, nullptr);
    // The colour comes from the item's quality and is closed by [-]. Passing -1 gives the name
    // without a hero, while 2 below matches the "#2" ending in the bulletin.
    const std::string named = CommonUtilsDisplay::GetItemColorStr(sword->Quality) + CommonUtilsDisplay::GetEquipName(36000001, -1) + "[-]";
    const std::string forHero = CommonUtilsDisplay::GetItemColorStr(sword->Quality) + CommonUtilsDisplay::GetEquipName(36000001, 2) + "[-]";
    struct Case {
        std::string content, shown;
    };
    // Text without a leading * is shown as it is, markup included. With a * the first part is a
    // text key and the parts after the commas fill it in. An equip id is replaced by its coloured
    // name, and an id without a table row, such as 36999999, stays as the bare number.
    const Case cases[] = {
        {"plain [ff0000]news[-]", "plain [ff0000]news[-]"},
        {"*guildQuit", XmlFile::Instance().GetText("guildQuit")},
        {"*bulletin_equip,Cai,36000001", XmlFile::Instance().GetText("bulletin_equip", {"Cai", named})},
        {"*bulletin_equip,Cai,36000001#2", XmlFile::Instance().GetText("bulletin_equip", {"Cai", forHero})},
        {"*bulletin_equip,Cai,36999999", XmlFile::Instance().GetText("bulletin_equip", {"Cai", "36999999"})},
    };
    // The bar is shared by all cases and keeps what it was given, so only the last entry belongs
    // to the current case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ChatMsgReceiver::ShowBulletin(c.content);
        SystemBulletinPanel* bar = SystemBulletinPanel::Instance();
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->contentList.empty());
        EXPECT_EQ(bar->contentList.back(), c.shown);
    }
    // The bar is reached through a static instance, so it is taken down here and not left holding
    // these texts for a later test.
    SystemBulletinPanel::Destroy();
}

}  // namespace
}  // namespace game::club_chat_receivers_test
