// The real-time mutual attack's entry and team screens against the game peer, on the shipped
// first scene and the test clock, by taps and the server's replies and pushes: the attacks left,
// the rules, both matchings with too little and enough energy; the team screen's places when a
// team is opened or joined, left, refilled and changed; temporary heroes; start with two and
// three; the recruiting notice's cool-down; leaving; and each place button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "features/hero/NewHerosUIPanel.h"
#include "features/pvp/AttackMutualPvpPanel.h"
#include "features/pvp/AttackMutualTeamPanel.h"
#include "features/pvp/MatchingPanel.h"
#include "model/FriendData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "uibase/NetDelayMgr.h"

namespace game::team_screens_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
using State = TeamMember::MemberState;

// The three panel prefixes end in a slash so that a child's name can be appended directly, while
// kTip is already the full path of one label.
constexpr const char* kEntry = "UI Root/Camera/AttackMutualPvpPanel/RealPanel/";
constexpr const char* kTeam = "UI Root/Camera/AttackMutualTeamPanel/RealPanel/";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// The player's own id. A place holding it is expected as State::Mine, and a team led by it must
// set isLeader; kLeader stands for somebody else's team.
constexpr int32_t kRoleId = 7;
constexpr int32_t kLeader = 91;
constexpr size_t kHead = 24;  // the client head before a request's body

// One member as the server writes it: role id, name, a number, level, temporary heroes, fight
// value. The same bytes serve as the whole body of 0xC046 and 0xC062 and as the repeated element
// in Joined, so a change of field order here reaches all three.
Bytes MemberBytes(int32_t roleId, const char* name, const char* tempHeroId = "", int32_t level = 40,
                  int32_t fightValue = 12000) {
    return Wire().i32(roleId).str(name).i32(30000002).i32(level).str(tempHeroId).i32(fightValue).b;
}
// A leading result of 1, then the player in the same layout as MemberBytes. The default 1507 has
// four different digits, one of them a zero, which lets the digit test see both order and zero
// handling.
Bytes Opened(int32_t fightValue = 1507) {
    return Wire().i32(1).i32(kRoleId).str("Me").i32(30000001).i32(25).str("").i32(fightValue).b;
}
// The announced count is written separately from the list, so a test can claim 0 or 4 members
// while sending one.
Bytes Joined(const std::vector<std::pair<int32_t, const char*>>& members, int32_t count) {
    Bytes bytes = Wire().i32(1).i32(count).b;
    for (const auto& [id, name] : members) {
        const Bytes member = MemberBytes(id, name);
        bytes.insert(bytes.end(), member.begin(), member.end());
    }
    return bytes;
}
// Only the type is a single byte; the two ids that follow take four bytes each. The leader's id
// decides whether the open team reacts at all.
Bytes Change(uint8_t type, int32_t leader, int32_t roleId) {
    return Wire().u8(type).i32(leader).i32(roleId).b;
}

// Fixture for both screens: the game peer plays the server, the shipped world runs the client, and
// nothing moves on unless world.Step() is called. Tests send with Push, tap through world, then
// read the panels, the labels and the requests the peer has received. Frames must therefore run
// between a cause and the check of its effect.
class TeamScreens : public ::testing::Test {
public:
    // A place as the player sees it: state, role id, button shown, caption, occupied look.
    struct Look {
        State state;
        int32_t roleId;
        bool button;
        // Compared only when a button is expected, since a hidden button's caption has no meaning
        // to the player.
        std::string caption;
        // True when the title and the role are shown and the "Beijing" object is hidden; any other
        // mixture counts as not occupied.
        bool occupied;
    };

protected:
    // The tables, the message configuration and the role data are in place before the connection
    // is made, so no screen or message can meet them unset.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return kRoleId; });
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kRoleId);
        RoleData::Instance().set_UserData(login);
        RoleData::Instance().set_RoleInfoResp(std::make_shared<QueryRoleInfoResp>());
        // Far above the 2 that a match needs, so only the test that lowers it meets the energy
        // check.
        SetEnergy(30);
        RoleData::Instance().set_MutualFightTimes(2);
        // Connecting needs frames, hence the step callback. The peer is asked for its client only
        // once the connecting side has succeeded, and for five seconds at most.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The singletons outlive the fixture, so what SetUp and the tests put into them is taken out
    // again here. GoogleTest runs this even after a failed assertion in SetUp, so it can't assume
    // that a connection was made.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        RoleData::Instance().set_MutualFightTimes(0);
        // The place button test leaves this tag at 2.
        FriendData::Instance().set_OpenFriendPanelTag(0);
        // Drops the loaded rows, including the "Condition125" row that the cool-down test
        // overwrites. SetUp loads the tables again for the next test.
        XmlFile::Reset();
    }
    // Replaces the whole role detail with a new record that has only its energy set; any other
    // detail a test had stored would be lost.
    static void SetEnergy(int32_t energy) {
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(energy);
        RoleData::Instance().set_RoleDetail(detail);
    }
    // Steps the world until the predicate holds and hands back whether it did, so callers must
    // check the result.
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Six frames for effects that need more than the frame of their cause. It also comes before
    // checks that nothing happened, where there is no condition to wait for.
    void Settle() {
        for (int i = 0; i < 6; ++i) world.Step();
    }
    // A push of the game server, waited for through a marker: the fight count 0xC058 after it.
    void Push(int32_t id, const Bytes& body) {
        // The message under test goes first and the marker second on the same connection. Once the
        // fight count shows the marker, the earlier message has been handled too, even if it had
        // no visible effect.
        peer.SendRaw(pvetest::ServerFrame(id, body));
        peer.SendRaw(pvetest::ServerFrame(0xC058, Wire().i32(++marker).b));
        // The assertion leaves only Push when it fails, not the calling test, which goes on with
        // its own checks. As a side effect each push overwrites the fight count.
        ASSERT_TRUE(RunUntil([this] { return RoleData::Instance().get_MutualFightTimes() == marker; }));
        Settle();
    }
    // Returns copies of the bodies in the order received. Every payload with this id must be at
    // least kHead bytes long, or the iterator would start beyond its end.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + kHead, r.payload.end());
        return out;
    }
    // Counts from the start of the connection, so a test that sends the same request repeatedly
    // compares with a number taken before the tap.
    size_t Sent(int32_t id) const { return Bodies(id).size(); }
    // An object that doesn't exist counts as not shown, so a mistyped path would satisfy an
    // expectation of false.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    bool PanelOpen(const char* name) const { return world.mgr().GetOpenUI(name) != nullptr; }
    // The wait indicator is the panel named "ReconnectingPanel"; it is what a request leaves on
    // screen while its reply is outstanding.
    bool Waiting() const { return PanelOpen("ReconnectingPanel"); }
    // Checks only that the picture could be written; it isn't compared with anything.
    void Shot(const char* name) {
        const auto shots = world.dataPath() / "team_screens_shots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(world.Screenshot(shots / name));
    }
    AttackMutualPvpPanel* OpenEntry() {
        engine::Transform* t = world.mgr().OpenUI("AttackMutualPvpPanel", true, "LeftToCenter");
        if (!t) return nullptr;
        // Time is moved on after opening with "LeftToCenter", so that callers don't tap a screen
        // which is still sliding in.
        world.Advance(1);
        return t->gameObject()->GetComponent<AttackMutualPvpPanel>();
    }
    // Looks the screen up anew on each call and gives null once it is closed. A pointer kept from
    // an earlier call must not be used after the screen has closed.
    AttackMutualTeamPanel* Team() const {
        engine::Transform* t = world.mgr().GetOpenUI("AttackMutualTeamPanel");
        return t ? t->gameObject()->GetComponent<AttackMutualTeamPanel>() : nullptr;
    }
    // The team screen opened by the player (0xC034), optionally with members pushed in.
    AttackMutualTeamPanel* Lead(std::initializer_list<int32_t> members = {}) {
        // The opening has to come first, because the members are added to a screen that is already
        // there. Their order decides the places: Lead({92, 93}) puts 92 in place 1 and 93 in place
        // 2, with the player in place 0.
        Push(0xC034, Opened());
        for (int32_t id : members)
            Push(0xC046, MemberBytes(id, std::string("M").append(std::to_string(id)).c_str()));
        return Team();
    }
    static std::string Place(int i, const char* child = "") {
        // The slash is added only when a child is given: Place(1, "Button") ends in
        // "Team/Member1/Button", and Place(1) in "Team/Member1".
        return std::string(kTeam) + "Team/Member" + std::to_string(i) + (*child ? "/" : "") + child;
    }
    // Takes state and role id from the panel's own member object and the rest from the scene, so a
    // place whose data and display disagree is noticed. Team() is used unchecked: the screen must
    // be open.
    Look LookOf(int i) const {
        const TeamMember& m = *Team()->m_members[static_cast<size_t>(i)];
        return {m.State(), m.RoleId(), Shown(Place(i, "Button")), world.LabelText(Place(i, "Button/Label")),
                Shown(Place(i, "Top/NameTitle")) && Shown(Place(i, "Top/Role")) && !Shown(Place(i, "Top/Beijing"))};
    }
    void ExpectLook(int i, const Look& want) const {
        SCOPED_TRACE("place " + std::to_string(i));
        const Look got = LookOf(i);
        EXPECT_EQ(got.state, want.state);
        EXPECT_EQ(got.roleId, want.roleId);
        EXPECT_EQ(got.button, want.button);
        // Look's caption is ignored for a place without a button, which is why such expectations
        // pass an empty text.
        if (want.button) {
            EXPECT_EQ(got.caption, want.caption);
        }
        EXPECT_EQ(got.occupied, want.occupied);
    }
    // The heads shown for a place's temporary heroes (none when the row is hidden).
    int HeadsOf(int i) const {
        if (!Shown(Place(i, "Top/Role/OtherRole"))) return 0;
        engine::GameObject* grid = world.FindAny(Place(i, "Top/Role/OtherRole/Grid"));
        int n = 0;
        // Hidden children and children without a CommonHeadShow are passed over, so leftovers of
        // an earlier, longer row don't count.
        for (engine::Transform* c : grid->transform()->children())
            if (c->gameObject()->activeSelf() && c->gameObject()->GetComponent<CommonHeadShow>()) ++n;
        return n;
    }

    // Declared before the world and therefore destroyed after it; the peer is still there while
    // the client side is taken down.
    peers::GamePeer peer;
    testing::ShippedWorld world;
    testsupport::LogCapture log;
    // Starts above each fight count the tests set themselves (0 to 7), so Push can't take an old
    // value for its marker.
    int32_t marker = 100;
};

// An empty place as a leader sees it. The places of a screen whose join was refused look the same.
const TeamScreens::Look kInvite{State::Invite, 0, true, "邀请", false};

// ---- the entry screen ----

TEST_F(TeamScreens, TheEntryShowsTheAttacksLeftTheRulesInOrderAndTheStoreCaption) {
    // The label shows 5 minus the attacks taken and isn't held at zero: 7 taken gives "-2".
    struct Case {
        uint8_t taken;
        const char* shown;
    } cases[] = {{0, "5"}, {2, "3"}, {5, "0"}, {7, "-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set before the screen opens, and the screen is closed after each case, so every count is
        // read by a new opening.
        RoleData::Instance().set_MutualFightTimes(c.taken);
        ASSERT_NE(OpenEntry(), nullptr);
        EXPECT_EQ(world.LabelText(std::string(kEntry) + "LeftTimes/Count"), c.shown);
        world.mgr().CloseUI("AttackMutualPvpPanel");
        Settle();
    }
    ASSERT_NE(OpenEntry(), nullptr);
    Shot("entry.png");
    // "Condition306", "307", "308", "311" in that order: 10, 30, 100, 15.
    EXPECT_EQ(world.LabelText(std::string(kEntry) + "Bottom/Label"),
              "三人一队实时对攻，击杀敌将得10分，摧毁箭塔得30分，摧毁大营得100分；阵亡武将15秒后复活。");
    EXPECT_EQ(world.LabelText(std::string(kEntry) + "Bottom/ShopButton/Label"), "长坂坡商店");
    ASSERT_TRUE(world.Tap(std::string(kEntry) + "Window/BtnClose"));
    // Closing takes some frames after the tap, so the test waits rather than checking at once.
    EXPECT_TRUE(RunUntil([this] { return !PanelOpen("AttackMutualPvpPanel"); }));
}

TEST_F(TeamScreens, BothMatchingsNeedTheEnergyOfTheirRowAndOtherwiseOfferIt) {
    // Only the single match gets a prepared reply. The team request 0xC033 is left unanswered,
    // which is why the wait indicator is still up when its case checks for it.
    peer.OnMessage(0xC041, 0xC042, [] {
        auto r = std::make_shared<MutualMatchResp>();
        r->setResult(1);
        return r;
    }());
    // Energy 1 is one short and energy 2 just enough, so the pairs hold the limit from both sides
    // for each button.
    struct Case {
        const char* button;
        int32_t energy;
        int32_t id;      // the request expected, 0: none
        Bytes body;
    } cases[] = {
        {"SingleMatchButton", 1, 0, {}},
        {"MultiMatchButton", 1, 0, {}},
        {"SingleMatchButton", 2, 0xC041, {0, 0, 0, 1}},  // "Condition304" = 2
        {"MultiMatchButton", 2, 0xC033, {}},
    };
    ASSERT_NE(OpenEntry(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.energy));
        SetEnergy(c.energy);
        // Taken before the tap, since the peer's list keeps growing over the four cases.
        const size_t single = Sent(0xC041), team = Sent(0xC033);
        ASSERT_TRUE(world.Tap(std::string(kEntry) + c.button));
        Settle();
        // Too little energy must leave no trace at the server: neither request is sent and no wait
        // begins. Either of the two panels is accepted as the offer.
        if (c.id == 0) {
            EXPECT_EQ(Sent(0xC041), single);
            EXPECT_EQ(Sent(0xC033), team);
            EXPECT_FALSE(Waiting());
            EXPECT_TRUE(PanelOpen("GoldBuyTip") || PanelOpen("SystemInfoWordTipsPanel"));
            // Whatever was offered is closed, so that it doesn't lie over the button of the next
            // case.
            for (const char* offer : {"GoldBuyTip", "SystemInfoWordTipsPanel", "VIPPrivilegeTip"}) world.mgr().CloseUI(offer);
            Settle();
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return Sent(c.id) == (c.id == 0xC041 ? single : team) + 1; }));
        // The single match sends the number 1 as four bytes; the team request has no body.
        EXPECT_EQ(Bodies(c.id).back(), c.body);
        if (c.id == 0xC041) {
            // The reply opens the wait for the real-time mutual attack.
            ASSERT_TRUE(RunUntil([this] { return PanelOpen("MatchingPanel"); }));
            engine::Transform* t = world.mgr().GetOpenUI("MatchingPanel");
            EXPECT_EQ(t->gameObject()->GetComponent<MatchingPanel>()->m_matchingType, MatchingType::AttackMutualPvp);
            world.mgr().CloseUI("MatchingPanel");
            Settle();
            // Closing the wait returns the player to the entry screen, which stayed open beneath
            // it and is used again by the next case.
            EXPECT_TRUE(Shown(std::string(kEntry) + "MultiMatchButton"));
        } else {
            EXPECT_TRUE(Waiting());
        }
        // The unanswered team request would otherwise leave the indicator standing.
        NetDelayMgr::Instance().CloseLoadingUI();
    }
}

// ---- the team screen's places ----

TEST_F(TeamScreens, AnOpenedTeamShowsTheLeaderInPlaceZeroWithItsDigitsAndEmptyPlaces) {
    AttackMutualTeamPanel* team = Lead();
    ASSERT_NE(team, nullptr);
    Shot("team-opened.png");
    EXPECT_EQ(team->leadRoleId, kRoleId);
    EXPECT_TRUE(team->isLeader);
    EXPECT_EQ(team->MemberCount(), 1);
    // Being leader doesn't change the player's own place: it offers the choice of a hero, not a
    // removal.
    ExpectLook(0, {State::Mine, kRoleId, true, "选择武将", true});
    ExpectLook(1, kInvite);
    ExpectLook(2, kInvite);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(world.FindAny(Place(i))->transform()->localPosition(),
                  engine::Vector3(AttackMutualTeamPanel::kPlaceX[i], 0, 0));
    EXPECT_FALSE(Shown(std::string(kTeam) + "Team/Member"));  // the template stays hidden
    EXPECT_TRUE(Shown(std::string(kTeam) + "MatchButton"));
    EXPECT_TRUE(Shown(std::string(kTeam) + "NoticeButton"));
    EXPECT_EQ(world.LabelText(Place(0, "Top/NameTitle/Name")), "Me");
    EXPECT_EQ(world.LabelText(Place(0, "Top/NameTitle/Lv")), "等级：25");
    // 1507: one digit sprite each, 15 apart.
    engine::GameObject* grid = world.FindAny(Place(0, "Top/NameTitle/NumGrid"));
    // One child per digit, so 1507 needs four.
    ASSERT_EQ(grid->transform()->childCount(), 4);
    const char* digits[] = {"zhandouli_1", "zhandouli_5", "zhandouli_0", "zhandouli_7"};
    for (int k = 0; k < 4; ++k) {
        engine::Transform* d = grid->transform()->GetChild(k);
        auto* sprite = d->gameObject()->GetComponent<widgets::UISprite>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->spriteName(), digits[k]) << k;
        // The offsets grow from the left: 0, 15, 30 and 45 for the four digits.
        EXPECT_EQ(d->localPosition(), engine::Vector3(15.0f * static_cast<float>(k), 0, 0)) << k;
        EXPECT_TRUE(d->gameObject()->activeSelf()) << k;
    }
    auto* texture = world.FindAny(Place(0, "Top/Role/MainRole/RoleText"))->GetComponent<widgets::UITexture>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->mainTexture(), "30000001_t");
    EXPECT_EQ(HeadsOf(0), 0);
    // Filled again with a shorter value: the old digits go.
    team->m_members[0]->initRoleData("Me", 25, 88, kRoleId, 30000001, "");
    Settle();
    // Active children are counted, not all children, because the check is about what is seen and
    // hidden sprites may stay in the grid.
    int active = 0;
    for (engine::Transform* d : grid->transform()->children()) active += d->gameObject()->activeSelf() ? 1 : 0;
    // The value 88 has two digits, and equal digits still get a sprite each.
    EXPECT_EQ(active, 2);
}

TEST_F(TeamScreens, AJoinShowsTheOthersWithoutButtonsAndRefusesCountsOutsideOneToThree) {
    // The list begins with the leader and fills the places in its order, so the player, named
    // last, lands in place 2 instead of place 0.
    Push(0xC038, Joined({{kLeader, "Lead"}, {92, "B"}, {kRoleId, "Me"}}, 3));
    AttackMutualTeamPanel* team = Team();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->leadRoleId, kLeader);
    EXPECT_FALSE(team->isLeader);
    EXPECT_EQ(team->MemberCount(), 3);
    // Without the leader's rights the others' places have no button, so their state is Null where
    // a leader would see TeamMember.
    ExpectLook(0, {State::Null, kLeader, false, "", true});
    ExpectLook(1, {State::Null, 92, false, "", true});
    ExpectLook(2, {State::Mine, kRoleId, true, "选择武将", true});
    EXPECT_FALSE(Shown(std::string(kTeam) + "MatchButton"));
    EXPECT_FALSE(Shown(std::string(kTeam) + "NoticeButton"));
    // The full team is closed first; the empty places checked below then belong to a new opening
    // and not to this one.
    world.mgr().CloseUI("AttackMutualTeamPanel");
    Settle();
    // The nearest counts on either side of 1 to 3. One member is sent with both, so the refusal
    // rests on the announced count and not on the list's length.
    for (int32_t count : {0, 4}) {
        SCOPED_TRACE(count);
        // Cleared so that the message found below must come from this push.
        log.Clear();
        Push(0xC038, Joined({{kLeader, "Lead"}}, count));
        ASSERT_NE(Team(), nullptr);  // opened, places untouched
        EXPECT_TRUE(log.Contains("Members num is wrong when join the team！, num: " + std::to_string(count)));
        EXPECT_EQ(Team()->MemberCount(), 0);
        for (int i = 0; i < 3; ++i) ExpectLook(i, kInvite);
        world.mgr().CloseUI("AttackMutualTeamPanel");
        Settle();
    }
}

TEST_F(TeamScreens, AFreedPlaceIsRefilledInPlaceOrderAndAKnownMemberOnlyRefreshed) {
    // Three members fill the team; the rest of the test frees and refills places 1 and 2 and keeps
    // this pointer, since the screen stays open throughout.
    AttackMutualTeamPanel* team = Lead({92, 93});
    ASSERT_NE(team, nullptr);
    ExpectLook(1, {State::TeamMember, 92, true, "请离", true});
    ExpectLook(2, {State::TeamMember, 93, true, "请离", true});
    Shot("team-full.png");
    // A known member again: filled anew, nothing added.
    Push(0xC046, MemberBytes(93, "C2", "", 44));
    // 93 was refreshed in its own place, so the count stays at 3.
    EXPECT_EQ(team->MemberCount(), 3);
    EXPECT_EQ(world.LabelText(Place(2, "Top/NameTitle/Name")), "C2");
    // A fourth finds no place.
    Push(0xC046, MemberBytes(99, "X"));
    EXPECT_EQ(team->MemberCount(), 3);
    EXPECT_FALSE(team->isExistMember(99));
    // 92 leaves, 93 is removed: both places empty; the newcomers take them in place order.
    Push(0xC048, Change(2, kRoleId, 92));
    ExpectLook(1, kInvite);
    // The reply to a removal: result 1, then the role id removed. It frees the place just as the
    // change push does.
    Push(0xC040, Wire().i32(1).i32(93).b);
    ExpectLook(2, kInvite);
    EXPECT_EQ(team->MemberCount(), 1);
    // Both places are empty now, and the lower one is taken first.
    Push(0xC046, MemberBytes(94, "D"));
    ExpectLook(1, {State::TeamMember, 94, true, "请离", true});
    // Place 1 is freed again while place 2 is still empty, so 95 goes to place 1 and 96 to place
    // 2.
    Push(0xC048, Change(3, kRoleId, 94));
    Push(0xC046, MemberBytes(95, "E"));
    Push(0xC046, MemberBytes(96, "F"));
    // Compares addresses: the lookup must return the very object held in that place, which
    // m_members owns, and not a copy.
    EXPECT_EQ(team->getTeamMemberByRoleId(95), team->m_members[1].get());
    EXPECT_EQ(team->getTeamMemberByRoleId(96), team->m_members[2].get());
    // An id that has left is looked up as null, so callers have to check.
    EXPECT_EQ(team->getTeamMemberByRoleId(94), nullptr);
    EXPECT_EQ(team->MemberCount(), 3);
    // A removal of someone not shown changes nothing.
    Push(0xC040, Wire().i32(1).i32(555).b);
    EXPECT_EQ(team->MemberCount(), 3);
}

// The first byte chooses the effect: 1 dismisses, 2 is a leave, 3 a removal, 4 starts matching and
// 5 cancels it; 6 does nothing. Types 1, 2 and 5 also close the matching wait, while 3 leaves it
// open. A push that names another leader is ignored whatever its type.
TEST_F(TeamScreens, TeamChangesByTypeOnlyForThisTeamsLeader) {
    struct Case {
        const char* name;
        Bytes push;
        bool matchingAfter;  // with "MatchingPanel" open before the push
        bool teamOpen;
        // Checked only while the team screen is open; in the rows that close it the 3 isn't used.
        int32_t members;
        const char* tip;     // the floating tip's text, or nullptr
    } cases[] = {
        {"dismissed", Change(1, kRoleId, 0), false, false, 3, "队伍已解散"},
        {"another left", Change(2, kRoleId, 92), false, true, 2, nullptr},
        {"the player left", Change(2, kRoleId, kRoleId), false, false, 3, nullptr},
        {"another removed", Change(3, kRoleId, 92), true, true, 2, nullptr},
        {"the player removed", Change(3, kRoleId, kRoleId), true, false, 3, "你已被请离队伍"},
        {"matching cancelled", Change(5, kRoleId, 0), false, true, 3, nullptr},
        {"another kind", Change(6, kRoleId, 92), true, true, 3, nullptr},
        {"another leader", Change(1, kLeader, 92), true, true, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a full team of its own, since several of them close the screen.
        ASSERT_NE(Lead({92, 93}), nullptr);
        Push(0xC048, Change(4, kRoleId, 0));  // matching started
        ASSERT_TRUE(PanelOpen("MatchingPanel"));
        EXPECT_EQ(world.mgr().GetOpenUI("MatchingPanel")->gameObject()->GetComponent<MatchingPanel>()->m_matchingType,
                  MatchingType::AttackMutualPvp);
        Push(0xC048, c.push);
        EXPECT_EQ(PanelOpen("MatchingPanel"), c.matchingAfter);
        EXPECT_EQ(PanelOpen("AttackMutualTeamPanel"), c.teamOpen);
        if (c.teamOpen) {
            EXPECT_EQ(Team()->MemberCount(), c.members);
        }
        // A null tip means that nothing is checked about tips, not that none may appear.
        if (c.tip) {
            EXPECT_EQ(world.LabelText(kTip), c.tip);
        }
        // All three are closed whatever the case did, so that an old wait or tip can't satisfy the
        // next case.
        world.mgr().CloseUI("MatchingPanel");
        world.mgr().CloseUI("AttackMutualTeamPanel");
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        Settle();
    }
}

// Entries are parted by commas and judged one by one: in "35000001:3,a:2,35000002:2" the middle
// one is skipped and logged, and the other two still give a head each. An empty text means no
// heroes and isn't logged.
TEST_F(TeamScreens, TemporaryHeroesShowOneHeadPerWellFormedEntry) {
    struct Case {
        const char* tempHeroId;
        int heads;
        bool logged;
    } cases[] = {
        {"", 0, false},
        {"35000001:3", 1, false},
        {"x", 0, true},
        {"35000001:3,35000002", 1, true},
        {"35000001:3,a:2,35000002:2", 2, true},
    };
    ASSERT_NE(Lead({92}), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempHeroId);
        log.Clear();
        Push(0xC062, MemberBytes(92, "B", c.tempHeroId));
        // The text is kept as received, even when some of its entries were skipped for display.
        EXPECT_EQ(Team()->m_members[1]->tempHeroId(), c.tempHeroId);
        EXPECT_EQ(HeadsOf(1), c.heads);
        // Tested in both directions: well-formed texts must not log either.
        EXPECT_EQ(log.Contains("is not <heroNo>:<colour>, skipped"), c.logged);
    }
    // A refresh for a role not in the team changes nothing.
    Push(0xC062, MemberBytes(77, "Z", "35000001:3"));
    EXPECT_FALSE(Team()->isExistMember(77));
}

// ---- the team screen's buttons ----

TEST_F(TeamScreens, StartNeedsThreeMembers) {
    // The player and 92 make two, one short of a full team.
    ASSERT_NE(Lead({92}), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kTeam) + "MatchButton"));
    Settle();
    // The refusal is made on the client: the tip appears and no request leaves.
    EXPECT_EQ(Sent(0xC041), 0u);
    EXPECT_EQ(world.LabelText(kTip), "队伍满三人才能开始匹配");
    Push(0xC046, MemberBytes(93, "C"));
    ASSERT_TRUE(world.Tap(std::string(kTeam) + "MatchButton"));
    ASSERT_TRUE(RunUntil([this] { return Sent(0xC041) == 1; }));
    // The same request as the single match on the entry screen, but carrying 2 instead of 1.
    EXPECT_EQ(Bodies(0xC041)[0], (Bytes{0, 0, 0, 2}));
    // No reply is prepared in this test, so the indicator stays up.
    EXPECT_TRUE(Waiting());
}

// Follows the button from its tap through the whole cool-down and back. The moments are measured
// with the engine's clock and the panel's own currentTime, not with real time.
TEST_F(TeamScreens, TheNoticeCoolsDownOneSecondOfEngineTimePerTick) {
    ASSERT_NE(Lead(), nullptr);
    const std::string label = std::string(kTeam) + "NoticeButton/Label";
    const std::string bg = std::string(kTeam) + "NoticeButton/Background";
    EXPECT_EQ(world.LabelText(label), "发布招募");
    ASSERT_TRUE(world.Tap(std::string(kTeam) + "NoticeButton"));
    ASSERT_TRUE(RunUntil([this] { return Sent(0xC059) == 1; }));
    EXPECT_TRUE(Bodies(0xC059)[0].empty());
    // The notice doesn't wait for an answer; the cool-down alone keeps it from being sent again.
    EXPECT_FALSE(Waiting());
    AttackMutualTeamPanel* team = Team();
    EXPECT_TRUE(team->isStartCountDown);
    EXPECT_EQ(world.SpriteName(bg), "btn_gray");
    auto* box = world.FindAny(std::string(kTeam) + "NoticeButton")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The grey sprite is only the look; the disabled collider is what keeps taps out.
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(world.LabelText(label), "30");  // "Condition125"
    // A tap while it cools down sends nothing.
    world.Tap(std::string(kTeam) + "NoticeButton");
    Settle();
    EXPECT_EQ(Sent(0xC059), 1u);
    // One tick per second of engine time from the last tick.
    const float start = team->currentTime;
    while (engine::Time::time() - start < 0.9f) world.Step();
    // Stopping at 0.9 leaves a margin before the full second, so the frame that ends the loop
    // shouldn't reach the first tick.
    EXPECT_EQ(world.LabelText(label), "30");
    ASSERT_TRUE(RunUntil([team] { return team->countDownTime == 29; }));
    EXPECT_EQ(world.LabelText(label), "29");
    // A tick falls on the first frame at or after the full second, so the distance may be a little
    // more than 1 but never less.
    EXPECT_GE(team->currentTime - start, 1.0f);
    // Runs through the 29 ticks left; the button must come back by itself.
    ASSERT_TRUE(RunUntil([team] { return !team->isStartCountDown; }));
    EXPECT_EQ(team->countDownTime, 0);
    EXPECT_EQ(world.LabelText(label), "发布招募");
    EXPECT_EQ(world.SpriteName(bg), "btn_up");
    EXPECT_TRUE(box->enabled());
}

// With a start value of zero or less no tick would ever bring the count down to zero, so the
// button has to be restored in the tap itself.
TEST_F(TeamScreens, ACoolDownOfNoSecondsEndsAtOnce) {
    ASSERT_NE(Lead(), nullptr);
    const std::string button = std::string(kTeam) + "NoticeButton";
    for (const char* seconds : {"0", "-3"}) {
        SCOPED_TRACE(seconds);
        const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition125");
        ASSERT_NE(row, nullptr);
        // Writes into the shared row behind the const, which the next tap reads. The change would
        // last beyond this test if TearDown didn't reset the tables.
        const_cast<BaseInfo*>(row)->Amount = seconds;
        const size_t before = Sent(0xC059);
        ASSERT_TRUE(world.Tap(button));
        // The notice is still sent; only the waiting time is dropped.
        ASSERT_TRUE(RunUntil([&] { return Sent(0xC059) == before + 1; }));
        EXPECT_FALSE(Team()->isStartCountDown);
        EXPECT_EQ(world.LabelText(button + "/Label"), "发布招募");
        EXPECT_EQ(world.SpriteName(button + "/Background"), "btn_up");
        // The second case taps the same button, so it also depends on the collider being back on.
        EXPECT_TRUE(world.FindAny(button)->GetComponent<engine::BoxCollider>()->enabled());
    }
}

// Two steps are kept apart: confirming the question only sends 0xC035, and the screen closes when
// the reply arrives. Leader and member go the same way and differ only in the question.
TEST_F(TeamScreens, LeavingAsksFirstAndTheScreenWaitsForTheReply) {
    struct Case {
        bool leader;
        const char* question;
    } cases[] = {{true, "离开后队伍将解散，确定离开吗？"}, {false, "确定离开队伍吗？"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        if (c.leader) {
            ASSERT_NE(Lead(), nullptr);
        } else {
            // Here the player is second in a team led by 91, so leaving doesn't dismiss it.
            Push(0xC038, Joined({{kLeader, "Lead"}, {kRoleId, "Me"}}, 2));
        }
        const size_t before = Sent(0xC035);
        ASSERT_TRUE(world.Tap(std::string(kTeam) + "Window/BtnClose"));
        ASSERT_TRUE(RunUntil([this] { return PanelOpen("SystemInfoPanel"); }));
        EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), c.question);
        EXPECT_TRUE(Shown(std::string(kDialog) + "ButtonCancel"));
        ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
        ASSERT_TRUE(RunUntil([&] { return Sent(0xC035) == before + 1; }));
        EXPECT_TRUE(Waiting());
        EXPECT_TRUE(PanelOpen("AttackMutualTeamPanel"));
        // The peer has no prepared answer, so the state between request and reply could be checked
        // first; the reply is pushed by hand.
        Push(0xC036, Wire().i32(1).b);
        EXPECT_FALSE(PanelOpen("AttackMutualTeamPanel"));
        EXPECT_FALSE(Waiting());
    }
}

// One team gives all three kinds of button: the player in place 0, 92 in place 1 and an empty
// place 2.
TEST_F(TeamScreens, EachPlaceButtonDoesWhatItsStateSays) {
    ASSERT_NE(Lead({92}), nullptr);
    // A member seen by the leader: removed, without the wait indicator.
    ASSERT_TRUE(world.Tap(Place(1, "Button")));
    ASSERT_TRUE(RunUntil([this] { return Sent(0xC039) == 1; }));
    // The body is the role id of the place tapped. No reply follows, so 92 isn't taken out before
    // the next taps.
    EXPECT_EQ(Bodies(0xC039)[0], (Bytes{0, 0, 0, 92}));
    EXPECT_FALSE(Waiting());
    // An empty place: the friends screen in its invitation mode.
    ASSERT_TRUE(world.Tap(Place(2, "Button")));
    ASSERT_TRUE(RunUntil([this] { return Sent(0xBB01) == 1; }));
    // The tag tells the friends screen which mode to open in; it is global and is put back to 0 in
    // TearDown.
    EXPECT_EQ(FriendData::Instance().get_OpenFriendPanelTag(), 2);
    // The own place: the hero screen for the team fight.
    ASSERT_TRUE(world.Tap(Place(0, "Button")));
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("NewHerosUIPanel"); }));
    NewHerosUIPanel* heroes = NewHerosUIPanel::Instance();
    ASSERT_NE(heroes, nullptr);
    EXPECT_TRUE(heroes->isMutualPvpOpen);
}

}  // namespace
}  // namespace game::team_screens_test
