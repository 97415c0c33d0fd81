// The team battle (fight type 14) against the local game and fight peers on the test clock:
// every request's bytes, the team screen from opening to removal, invitations, matching, the
// wait indicator, the field's items and NPC armies, kills, the end of the battle and the
// prizes; and one whole team battle from opening a team to the victory panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "battle/flow/FightData.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/units/Troops.h"
#include "audio/AudioManager.h"
#include "uibase/NetDelayMgr.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "features/pvp/AttackMutualTeamPanel.h"
#include "features/pvp/MatchingPanel.h"
#include "model/NewPveData.h"
#include "platform/engine/SceneManager.h"
#include "protocol/RealTimeFightFixture.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "net/records/FightActionRecords.h"
#include "net/records/PveFightRecords.h"
#include "protocol/team/AttackMutualPVPMsgReceiver.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/LoadDataFormXML.h"

namespace rtfight::team_battle_test {
namespace {

using game::AttackMutualKillTipsPanel;
using game::AttackMutualPVPMsgSender;
using game::AttackMutualPvpManager;
using game::AttackMutualTeamPanel;
using game::Client;

// Stands for another player who leads a team. It has to differ from kRoleId, because the team
// screen test pushes changes led by this id and expects the player's own team to stay as it is. It
// also has to match the bytes 0, 0, 0, 91 written out in the join case, so changing it means
// changing both places.
constexpr int32_t kLeader = 91;

// Puts a four-byte length in front of head and body. The length counts the head and the body but
// not its own four bytes, which lets several frames be joined into one SendRaw and still be split
// by the client.
Bytes FightFrame(int32_t id, const Bytes& body) {
    Bytes payload = pvetest::Cat({FightHead(id, 0), body});
    return pvetest::Cat({Wire().i32(static_cast<int32_t>(payload.size())).b, payload});
}

// Decodes hand-laid bytes through MessageCode, so a handler called directly gets a record built
// from wire bytes. The id goes in as decimal text, as the record's key. The default server suits
// the fight server's 0xFC ids; records of the game server, such as 0xC056, are passed with
// "GameServer". Bytes left over at the end are not reported here.
template <class T>
std::shared_ptr<T> Decode(int32_t id, const Bytes& bytes, const char* server = "PVPServer") {
    auto r = std::make_shared<T>();
    game::MessageCode code(server);
    game::ByteReader in(bytes);
    code.getMessageBody(in, std::to_string(id), *r);
    return r;
}

// Wire bodies of the team battle's records.
Bytes Member(int32_t roleId, const char* name) {
    // The same six values follow the result in an open reply, 0xC034. The team screen test reads
    // the fourth back as level() and the fifth as tempHeroId(), so those two are the ones to vary
    // when a change of a member has to be visible.
    return Wire().i32(roleId).str(name).i32(35000001).i32(40).str("35000002:3").i32(12000).b;
}
// The count is taken from the list, so count and entries agree. The position ends every entry, and
// y and z are fixed at 0 and 4. A hero placed at y 0 and z 4 is therefore away from an item by the
// difference in x alone, which the pick-up distances rely on.
Bytes Items(std::initializer_list<std::tuple<int32_t, uint8_t, const char*, float>> items) {
    Wire w;
    w.i32(static_cast<int32_t>(items.size()));
    for (const auto& [id, type, effect, x] : items) w.i32(id).u8(type).i32(61001).str(effect).f32(x).f32(0).f32(4);
    return w.b;
}
// Every army gets the same values apart from its id, and an id may be given twice, as the field
// test does. The last number, 2500, is what get_CurrHp() returns after the army has been created.
Bytes Npcs(std::initializer_list<int32_t> ids) {
    Wire w;
    w.i32(static_cast<int32_t>(ids.size()));
    for (int32_t id : ids) w.i32(id).u8(1).i32(40000002).f32(12).f32(14).f32(90).i32(3000).i32(2500);
    return w.b;
}
// Streak and total travel as single bytes, so 255 is the largest total a kill message can carry;
// the tips test uses it as its upper end.
Bytes Kill(int32_t killer, int32_t victim, uint8_t streak, uint8_t total) {
    return Wire().i32(killer).i32(victim).u8(streak).u8(total).b;
}
// Two prize lists follow the result byte, each with its own count: one entry in the first and two
// in the second. Both counts are written by hand, so adding or removing an entry means changing
// the number in front of it, or the decoder reads the rest at the wrong place.
Bytes Prize(uint8_t fightResult) {
    Wire w;
    w.u8(fightResult).i32(1).str("money").i32(500).u8(2).u8(0);  // fpPrize: 500 coins
    w.i32(2).str("61001").i32(3).u8(1).u8(0).str("exp").i32(80).u8(3).u8(0);
    return w.b;
}

// The ids a peer received, the link's own messages (heartbeats, the reconnection request) and
// the clock's repeated requests left out.
std::vector<int32_t> Requests(const peers::GamePeer& peer) {
    std::vector<int32_t> ids;
    for (int32_t id : Ids(peer.received())) {
        if (id >= 0xFFF0) continue;
        // Keeps the first clock request and drops the later ones, so the order of requests can
        // still be compared although the clock repeats for as long as it runs. For example 0xFC01,
        // 0xFC13, 0xFC13, 0xFC33 comes out as 0xFC01, 0xFC13, 0xFC33.
        if (id == 0xFC13 && std::count(ids.begin(), ids.end(), 0xFC13)) continue;
        ids.push_back(id);
    }
    return ids;
}

// Adds the tables, the team receiver and the audio manager to the real-time fight fixture. Tests
// reach the receiver in two ways: a frame pushed through a peer, which takes effect some frames
// later and has to be waited for, or a direct call of a handler with a decoded record, whose
// result is checked right after the call.
class TeamBattle : public RealTimeFight {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below use what it provides, receiverObject
        // among them. A failed ASSERT ends this function and GoogleTest then skips the test body,
        // but TearDown still runs.
        RealTimeFight::SetUp();
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadNewNpcInfo());
        ASSERT_TRUE(tables.LoadNpcPower());
        ASSERT_TRUE(tables.LoadSoundConfig());
        ASSERT_TRUE(tables.LoadTextConfig());
        team = receiverObject->GetComponent<game::AttackMutualPVPMsgReceiver>();
        audioManager = game::AudioManager::Instance();
        ASSERT_TRUE(team && audioManager);
        // The manager and the wait indicator are shared by all tests of the process. Both are
        // reset here so that counts, scene items or an open indicator left by an earlier test
        // cannot decide a check in this one.
        AttackMutualPvpManager::Clear();
        game::NetDelayMgr::Instance().CloseLoadingUI();
    }
    void TearDown() override {
        AttackMutualPvpManager::Clear();
        // The end data outlives a battle. The whole-battle test waits until it is no longer null,
        // so data left over from another test would end that wait before the prizes have arrived.
        game::NewPveData::Instance().SetFightEndData(nullptr);
        RealTimeFight::TearDown();
    }
    // Steps frames until the client's socket is connected, then waits until the peer has seen the
    // client too, so that a frame sent next has somebody to go to. The ASSERTs need a void
    // function and end this helper, not the test that called it.
    void ConnectFight(peers::GamePeer& fight) {
        ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
        ASSERT_TRUE(fight.WaitForClient(5s));
    }
    // The team battle with the player's army 1001 and the rival's 2001, without peers.
    FightMain* EnterTeamBattle() {
        game::RoleData::Instance().PvpRoleId = kLocal;
        game::RoleData::Instance().isFightReconnect = true;  // no count-down request
        // Battle type 3 in the set-up record goes with fight type 14 in the Enter call below. The
        // whole-battle test shows the same pair when the set-up arrives over the wire, so the two
        // numbers have to be kept together.
        game::RoleData::Instance().set_RolePvpCreateBattleData(SetUpRecord(3));
        FightMain* root = Enter(BattleState::PVP, 14, "zc_duigongGK");
        // Enter may return null, and then no frame is stepped; the tests assert on the returned
        // pointer before they use it.
        if (root) world_.Step();
        return root;
    }
    // The game server's frame, a marker nothing else handles after it (0xC060 is a reply id
    // without record), waited for.
    void GamePush(peers::GamePeer& game, int32_t id, const Bytes& body) {
        // Sends one frame and returns at once. The caller steps frames until the effect shows.
        // Where a push is expected to change nothing, the tests send a fight count, 0xC058, behind
        // it and wait for that number, since frames of one connection arrive in the order they
        // were sent.
        game.SendRaw(pvetest::ServerFrame(id, body));
    }
    AttackMutualTeamPanel* Team() const { return Panel<AttackMutualTeamPanel>("AttackMutualTeamPanel"); }
    // Lists the tip on display first and the waiting ones after it in queue order, so front() is
    // the oldest and back() the one queued last. A closed panel gives an empty list, the same as
    // an open one with no tips.
    std::vector<AttackMutualKillTipsPanel::Tips> TipsShown() const {
        auto* p = Panel<AttackMutualKillTipsPanel>("AttackMutualKillTipsPanel");
        std::vector<AttackMutualKillTipsPanel::Tips> tips;
        if (!p) return tips;
        if (p->isShowing()) tips.push_back(p->shown());
        tips.insert(tips.end(), p->waiting().begin(), p->waiting().end());
        return tips;
    }
    // Names of the queued UI voices ("UIAudio:<AudioType>_<n>").
    std::vector<std::string> Voices() const {
        std::vector<std::string> names;
        // A queued voice is a child object of the audio manager, and rfind with position 0 is a
        // test for the prefix. Other children are passed over, and the names come back in child
        // order.
        for (engine::Transform* c : audioManager->transform()->children())
            if (c->gameObject()->name().rfind("UIAudio:", 0) == 0) names.push_back(c->gameObject()->name());
        return names;
    }
    // The indicator that NetDelayMgr opens and closes is this panel, so its being open is what
    // "waiting for a reply" means in these tests.
    bool Waiting() const { return PanelOpen("ReconnectingPanel"); }

    game::AttackMutualPVPMsgReceiver* team = nullptr;
    game::AudioManager* audioManager = nullptr;
};

// The body of the `n`-th non-heartbeat message the peer received, its head checked.
Bytes BodyOf(const peers::GamePeer::Received& m, bool fightServer) {
    // The two servers expect different heads: the game server's is built from the player's role id
    // and the message id, the fight server's by FightHead. Choosing the wrong one both fails the
    // comparison and cuts the body at the wrong place.
    const Bytes head = fightServer ? FightHead(m.id) : pvetest::ClientHead(kRoleId, m.id);
    EXPECT_GE(m.payload.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), m.payload.begin()));
    return Bytes(m.payload.begin() + static_cast<long>(head.size()), m.payload.end());
}

// Unlike Requests this keeps the payloads and drops the clock requests altogether, the first one
// included. A clock message arriving in between therefore cannot shift the index at which a test
// looks for its request.
std::vector<peers::GamePeer::Received> Real(const peers::GamePeer& peer) {
    std::vector<peers::GamePeer::Received> got;
    for (const auto& r : peer.received())
        if (r.id < 0xFFF0 && r.id != 0xFC13) got.push_back(r);  // no link checks, no clock
    return got;
}

TEST_F(TeamBattle, EveryRequestHasItsBytesAndOnlyFourOpenTheWaitIndicator) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(ConnectGame(game));
    ConnectFight(fight);
    using M = AttackMutualPVPMsgSender::MatchType;
    // One row for each way of sending. The flag waits is true in five rows but for four requests,
    // because matching, 0xC041, stands in the table twice: alone with body 1 and as a team with
    // body 2. Numbers are laid out high byte first, so inviting 0x0102 gives 0, 0, 1, 2.
    struct Case {
        const char* name;
        std::function<void()> send;
        int32_t id;
        bool fightServer;
        Bytes body;
        bool waits;
    } cases[] = {
        {"open a team", [] { AttackMutualPVPMsgSender::OpenMatch(); }, 0xC033, false, {}, true},
        {"close the team", [] { AttackMutualPVPMsgSender::CloseMatch(); }, 0xC035, false, {}, true},
        {"join", [] { AttackMutualPVPMsgSender::JoinTeam(kLeader); }, 0xC037, false, {/*leaderRoleId*/ 0, 0, 0, 91}, false},
        {"make leave", [] { AttackMutualPVPMsgSender::MakeLeave(92); }, 0xC039, false, {/*memberRoleId*/ 0, 0, 0, 92}, false},
        {"match alone", [] { AttackMutualPVPMsgSender::MutualMatch(M::Single_Match); }, 0xC041, false, {0, 0, 0, 1}, true},
        {"match the team", [] { AttackMutualPVPMsgSender::MutualMatch(M::Mutil_Match); }, 0xC041, false, {0, 0, 0, 2}, true},
        {"cancel", [] { AttackMutualPVPMsgSender::MutualCancel(); }, 0xC043, false, {}, true},
        {"invite", [] { AttackMutualPVPMsgSender::MutualInvite(0x0102); }, 0xC051, false, {0, 0, 1, 2}, false},
        {"share", [] { AttackMutualPVPMsgSender::MutualShare(); }, 0xC059, false, {}, false},
        {"heroes changed", [] { AttackMutualPVPMsgSender::MutualTempHeroRefresh(); }, 0xC061, false, {}, false},
        {"pick up", [] { AttackMutualPVPMsgSender::PickupSceneItem(1001, 8001); }, 0xFC52, true,
         {/*launcherObjId*/ 0, 0, 0x03, 0xE9, /*itemObjId*/ 0, 0, 0x1F, 0x41}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peers::GamePeer& peer = c.fightServer ? fight : game;
        // The messages received so far are counted before sending. The count is then the index of
        // the next one, so got[before] is the message this row caused even though the peers keep
        // everything from the earlier rows.
        const size_t before = Real(peer).size();
        c.send();
        ASSERT_TRUE(RunUntil([&] { return Real(peer).size() > before; }));
        const auto got = Real(peer);
        EXPECT_EQ(got[before].id, c.id);
        EXPECT_EQ(BodyOf(got[before], c.fightServer), c.body);
        EXPECT_EQ(Waiting(), c.waits);
        // No reply comes in this test, so the indicator has to be closed by hand. Left open by
        // "open a team", it would still be up when a row that expects no waiting is checked.
        game::NetDelayMgr::Instance().CloseLoadingUI();
    }
}

TEST_F(TeamBattle, OnlyTheFourRepliesToWaitingRequestsCloseTheIndicator) {
    peers::GamePeer game;
    ASSERT_TRUE(ConnectGame(game));
    // Every other reply and push of the game server leaves it up (the last one, the fight
    // count, tells when all have been handled).
    const std::pair<int32_t, Bytes> leaving[] = {
        {0xC038, Wire().i32(20031).i32(0).b}, {0xC040, Wire().i32(20031).i32(0).b},
        {0xC046, Member(92, "B")},             {0xC048, Wire().u8(5).i32(kLeader).i32(92).b},
        {0xC052, Wire().i32(kLeader).str("Lead").b}, {0xC054, Wire().i32(20031).b},
        {0xC056, Prize(0)},                    {0xC062, Member(92, "B")},
        {0xC058, Wire().i32(7).b},
    };
    // Opened directly and not by a request, so the test decides when it is up and nothing but the
    // pushed messages can close it.
    game::NetDelayMgr::Instance().OpenLoadingUI();
    for (const auto& [id, body] : leaving) GamePush(game, id, body);
    // The value 7 comes from the last push in the list. Once it is in the model, the eight
    // messages sent before it have been handled as well, and the check that follows covers all of
    // them.
    ASSERT_TRUE(RunUntil([] { return game::RoleData::Instance().get_MutualFightTimes() == 7; }));
    EXPECT_TRUE(Waiting());
    // Each of the four closes it, failed or not; a failure shows its error.
    const std::pair<int32_t, Bytes> closing[] = {
        {0xC034, Wire().i32(20031).i32(0).str("").i32(0).i32(0).str("").i32(0).b},
        {0xC036, Wire().i32(20031).b},
        {0xC042, Wire().i32(20031).b},
        {0xC044, Wire().i32(20031).b},
    };
    for (const auto& [id, body] : closing) {
        SCOPED_TRACE(id);
        game::NetDelayMgr::Instance().OpenLoadingUI();
        // Each of these replies logs the same error text, and some pushes of the first part carry
        // the same code. Without clearing, an older line would satisfy the check even if the
        // current reply reported nothing.
        log_.Clear();
        GamePush(game, id, body);
        ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
        EXPECT_TRUE(log_.Contains("ResultError 20031"));
        EXPECT_TRUE(PanelOpen("SystemInfoWordTipsPanel"));
        EXPECT_FALSE(PanelOpen("AttackMutualTeamPanel"));
        EXPECT_FALSE(PanelOpen("MatchingPanel"));
    }
}

TEST_F(TeamBattle, TheTeamScreenFollowsOpeningJoiningRemovalAndChanges) {
    peers::GamePeer game;
    ASSERT_TRUE(ConnectGame(game));
    // Works as a fence: the count is pushed behind the messages under test, and once the model
    // shows it they have been handled. Each call needs a number the model does not hold yet, which
    // is why the calls run from 1 to 8; a repeated number would be true at once and wait for
    // nothing.
    auto settle = [&](int32_t count) {
        GamePush(game, 0xC058, Wire().i32(count).b);
        ASSERT_TRUE(RunUntil([&] { return game::RoleData::Instance().get_MutualFightTimes() == count; }));
    };
    // Pushes for the team screen while it is closed are dropped.
    GamePush(game, 0xC046, Member(92, "B"));
    GamePush(game, 0xC040, Wire().i32(1).i32(92).b);
    settle(1);
    EXPECT_FALSE(PanelOpen("AttackMutualTeamPanel"));

    // Opened: the player leads in the first slot.
    GamePush(game, 0xC034, Wire().i32(1).i32(kRoleId).str("Hero").i32(35000001).i32(40).str("").i32(15000).b);
    ASSERT_TRUE(RunUntil([&] { return Team() != nullptr; }));
    EXPECT_EQ(Team()->leadRoleId, kRoleId);
    EXPECT_EQ(Team()->m_members[0]->name(), "Hero");
    EXPECT_EQ(Team()->MemberCount(), 1);
    GamePush(game, 0xC046, Member(92, "B"));
    GamePush(game, 0xC046, Member(93, "C"));
    GamePush(game, 0xC062, Wire().i32(93).str("C").i32(35000002).i32(41).str("35000001:2").i32(13000).b);
    settle(2);
    // The change of member 93 has updated the slot it already had. Matching goes by role id, so
    // the count stays at three, and level 41 and the new hero text show up in the third slot.
    ASSERT_EQ(Team()->MemberCount(), 3);
    EXPECT_EQ(Team()->m_members[2]->level(), 41);
    EXPECT_EQ(Team()->m_members[2]->tempHeroId(), "35000001:2");
    // The reply holds a result and the removed role id. The slot is emptied and the later members
    // do not move up: afterwards slot 1 has role id 0 while member 93 keeps slot 2, and the count
    // drops from three to two.
    GamePush(game, 0xC040, Wire().i32(1).i32(92).b);  // removed from the screen
    settle(3);
    EXPECT_EQ(Team()->MemberCount(), 2);
    EXPECT_EQ(Team()->m_members[1]->RoleId(), 0);
    // Matching started and cancelled for the team; a change of another team does nothing.
    GamePush(game, 0xC048, Wire().u8(4).i32(kRoleId).i32(0).b);
    settle(4);
    ASSERT_NE(Panel<game::MatchingPanel>("MatchingPanel"), nullptr);
    EXPECT_EQ(Panel<game::MatchingPanel>("MatchingPanel")->m_matchingType, game::MatchingType::AttackMutualPvp);
    // The body of 0xC048 is a kind, the leader's role id and a member's role id. In this test kind
    // 4 opens the matching panel, 5 closes it, 2 empties a member's slot, and 3 and 1 close the
    // team screen. Here the leader is 91 while the screen is led by kRoleId, so the cancel is not
    // for this team and the panel stays.
    GamePush(game, 0xC048, Wire().u8(5).i32(kLeader).i32(0).b);
    settle(5);
    EXPECT_TRUE(PanelOpen("MatchingPanel"));
    GamePush(game, 0xC048, Wire().u8(5).i32(kRoleId).i32(0).b);
    settle(6);
    EXPECT_FALSE(PanelOpen("MatchingPanel"));
    // A member leaving empties its slot; closed by the leader's reply.
    GamePush(game, 0xC048, Wire().u8(2).i32(kRoleId).i32(93).b);
    settle(7);
    EXPECT_EQ(Team()->MemberCount(), 1);
    GamePush(game, 0xC036, Wire().i32(1).b);
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen("AttackMutualTeamPanel"); }));

    // Joined: the whole team of three; a list of four is refused by the screen.
    GamePush(game, 0xC038, pvetest::Cat({Wire().i32(1).i32(3).b, Member(kLeader, "Lead"), Member(92, "B"),
                                         Member(kRoleId, "Hero")}));
    ASSERT_TRUE(RunUntil([&] { return Team() != nullptr; }));
    EXPECT_EQ(Team()->MemberCount(), 3);
    EXPECT_EQ(Team()->leadRoleId, kLeader);
    // The count alone leads to the refusal: the log quotes 4 although one member is laid out
    // behind it. The screen keeps the three members of the earlier join.
    GamePush(game, 0xC038, pvetest::Cat({Wire().i32(1).i32(4).b, Member(kLeader, "Lead")}));
    settle(8);
    EXPECT_TRUE(log_.Contains("Members num is wrong when join the team！, num: 4"));
    EXPECT_EQ(Team()->MemberCount(), 3);
    // Removed by the leader: the screen closes with its tip.
    GamePush(game, 0xC048, Wire().u8(3).i32(kLeader).i32(kRoleId).b);
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen("AttackMutualTeamPanel"); }));
    EXPECT_TRUE(PanelOpen("SystemInfoWordTipsPanel"));
    // Dismissed.
    GamePush(game, 0xC038, pvetest::Cat({Wire().i32(1).i32(1).b, Member(kLeader, "Lead")}));
    ASSERT_TRUE(RunUntil([&] { return Team() != nullptr; }));
    GamePush(game, 0xC048, Wire().u8(1).i32(kLeader).i32(0).b);
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen("AttackMutualTeamPanel"); }));
}

TEST_F(TeamBattle, OneInvitationAtATimeAndOnlyOkJoins) {
    peers::GamePeer game;
    ASSERT_TRUE(ConnectGame(game));
    const std::string ok = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter";
    const std::string cancel = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonCancel";
    GamePush(game, 0xC052, Wire().i32(kLeader).str("Lead").b);
    ASSERT_TRUE(RunUntil([&] { return team->isBeInvited; }));
    EXPECT_NE(world_.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent").find("Lead"),
              std::string::npos);
    GamePush(game, 0xC052, Wire().i32(95).str("Other").b);  // ignored while the first is open
    // A fence behind the second invitation. Without it the check for "Other" could run before that
    // frame has been handled and would pass without proving that the invitation was ignored.
    GamePush(game, 0xC058, Wire().i32(1).b);
    ASSERT_TRUE(RunUntil([] { return game::RoleData::Instance().get_MutualFightTimes() == 1; }));
    EXPECT_EQ(world_.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent").find("Other"),
              std::string::npos);
    // Refusing has to clear isBeInvited as well as accepting does. While the flag is set further
    // invitations are dropped, so a flag left up would block the next leader's invitation below.
    ASSERT_TRUE(world_.Tap(cancel));
    EXPECT_FALSE(team->isBeInvited);
    // The next one is shown; OK joins that leader's team.
    GamePush(game, 0xC052, Wire().i32(95).str("Other").b);
    ASSERT_TRUE(RunUntil([&] { return team->isBeInvited; }));
    EXPECT_NE(world_.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent").find("Other"),
              std::string::npos);
    ASSERT_TRUE(world_.Tap(ok));
    EXPECT_FALSE(team->isBeInvited);
    ASSERT_TRUE(RunUntil([&] { return !Real(game).empty(); }));
    const auto got = Real(game);
    ASSERT_EQ(got.size(), 1u);  // the refusal sent nothing
    EXPECT_EQ(got[0].id, 0xC037);
    EXPECT_EQ(BodyOf(got[0], false), (Bytes{0, 0, 0, 95}));
    // A failed invitation reports its error; a good one nothing.
    GamePush(game, 0xC054, Wire().i32(20031).b);
    ASSERT_TRUE(RunUntil([&] { return log_.Contains("ResultError 20031"); }));
}

TEST_F(TeamBattle, ItemsNpcArmiesAndPickUpsOnTheField) {
    peers::GamePeer fight(FightServer());
    ConnectFight(fight);
    FightMain* root = EnterTeamBattle();
    ASSERT_NE(root, nullptr);
    root->set_m_bFightingIsPausing(true);
    AttackMutualPvpManager& mutual = AttackMutualPvpManager::Instance();
    // Four items go in and two stay. 8002 drops out for its type 1, and 8003 because its effect
    // name is a path instead of a plain model name. 8001 and 8004 remain in the order they were
    // sent.
    team->OnRefreshSceneItemResp(0xFC51, nullptr, Decode<game::RefreshSceneItemResp>(0xFC51, Items({
        {8001, 0, "effect_buff_jiaxue", 10.0f}, {8002, 1, "effect_buff_jiaxue", 20.0f},  // not a buff item
        {8003, 0, "../UI/Panel/FightPanel", 30.0f}, {8004, 0, "effect_buff_jiaxue", 40.0f}})));
    ASSERT_EQ(mutual.SceneItemList().size(), 2u);
    EXPECT_EQ(mutual.SceneItemList()[0]->name(), "8001");
    EXPECT_EQ(mutual.SceneItemList()[1]->name(), "8004");
    EXPECT_TRUE(log_.Contains("scene item 8003: effectNo \"../UI/Panel/FightPanel\" is no model name, item skipped"));
    // An empty list is logged and otherwise ignored: the two items already on the field stay, as
    // the size check after the first move shows.
    team->OnRefreshSceneItemResp(0xFC51, nullptr, Decode<game::RefreshSceneItemResp>(0xFC51, Wire().i32(0).b));
    EXPECT_TRUE(log_.Contains("itemVoList is null"));

    // The own hero 2.1 from item 8001 picks nothing, at 1.9 it picks it at once.
    Warrior* own = root->getBattleWarriors().GetWarriorById("1001");
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(mutual.HeroWarriors().size(), 2u);
    // Item 8001 lies at x 10 with the same y and z, so the hero is 2.1 away here and 1.9 away
    // after the next move. The reach must lie between the two. Item 8004 at x 40 is far out of
    // reach in both cases.
    own->getTroops()->GetTransform()->set_position(engine::Vector3(12.1f, 0, 4));
    mutual.checkSceneItem();
    EXPECT_EQ(mutual.SceneItemList().size(), 2u);
    own->getTroops()->GetTransform()->set_position(engine::Vector3(11.9f, 0, 4));
    // Taken before the pick-up because the list entry is gone afterwards. The object itself is
    // destroyed with the next step, and the reference turning empty is how the test sees that it
    // left the scene and not just the list.
    engine::Ref<engine::GameObject> picked = mutual.SceneItemList()[0];
    mutual.checkSceneItem();
    ASSERT_EQ(mutual.SceneItemList().size(), 1u);
    EXPECT_EQ(mutual.SceneItemList()[0]->name(), "8004");
    world_.Step();
    EXPECT_FALSE(picked);
    // The fight peer may also get the armies' own messages, so pick-ups are filtered by id. The
    // single result also covers the first check at distance 2.1, which must not have sent a
    // request.
    auto pickUps = [&] {
        std::vector<peers::GamePeer::Received> got;
        for (const auto& r : Real(fight))
            if (r.id == 0xFC52) got.push_back(r);
        return got;
    };
    ASSERT_TRUE(RunUntil([&] { return !pickUps().empty(); }));
    ASSERT_EQ(pickUps().size(), 1u);
    EXPECT_EQ(BodyOf(pickUps()[0], true), pvetest::Cat({Wire().i32(1001).i32(8001).b}));
    // The server removes an item; an unknown id changes nothing.
    team->OnPickupSceneItemResp(0xFC53, nullptr, Decode<game::DestroySceneItemResp>(0xFC53, Wire().i32(8999).b));
    // The server's removal goes by item id: 8999 is not on the field, so 8004 is still there until
    // the next message names it.
    EXPECT_EQ(mutual.SceneItemList().size(), 1u);
    team->OnPickupSceneItemResp(0xFC53, nullptr, Decode<game::DestroySceneItemResp>(0xFC53, Wire().i32(8004).b));
    EXPECT_TRUE(mutual.SceneItemList().empty());

    // NPC armies: two with one id are both moved; an unknown id moves none.
    team->OnRefreshSceneNpcResp(0xFC63, nullptr, Decode<game::RefreshSceneNpcResp>(0xFC63, Npcs({7001, 7001})));
    team->OnRefreshSceneNpcResp(0xFC63, nullptr, Decode<game::RefreshSceneNpcResp>(0xFC63, Wire().i32(0).b));
    EXPECT_TRUE(log_.Contains("npcVoList is null"));
    std::vector<Warrior*> npcs;
    // GetWarriorById returns a single army, so the list is walked to find both that share id 7001.
    // Each of the two has to follow the move message further down.
    for (Warrior* w : root->getBattleWarriors().GetWarriorList())
        if (w->getWarriorData().armyId == "7001") npcs.push_back(w);
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_FLOAT_EQ(npcs[0]->get_CurrHp(), 2500);
    team->OnMonsterMoveResp(0xFC64, nullptr,
                            Decode<game::MonsterMoveResp>(0xFC64, Wire().i32(7009).f32(2).f32(3).f32(3).i32(1).b));
    // The message for 7009 names the point x 2, z 3. Both armies must still have targets more than
    // 1 away from it, which would fail if an unknown id were applied to whatever army is there.
    for (Warrior* w : npcs) EXPECT_GT((w->getTroops()->GetTargetPos() - engine::Vector3(2, 0, 3)).magnitude(), 1.0f);
    team->OnMonsterMoveResp(0xFC64, nullptr,
                            Decode<game::MonsterMoveResp>(0xFC64, Wire().i32(7001).f32(16).f32(11).f32(3).i32(1).b));
    // The first two numbers after the id are the target's x and z, so 16 and 11 must be found on
    // both armies sharing that id.
    for (Warrior* w : npcs) {
        EXPECT_NEAR(w->getTroops()->GetTargetPos().x, 16, 1e-3f);
        EXPECT_NEAR(w->getTroops()->GetTargetPos().z, 11, 1e-3f);
    }
}

TEST_F(TeamBattle, TheServersReviveAndHeroDeathsOnTheController) {
    peers::GamePeer fight(FightServer());
    ConnectFight(fight);
    FightMain* root = EnterTeamBattle();
    ASSERT_NE(root, nullptr);
    root->set_m_bFightingIsPausing(true);
    AttackMutualPvpManager& mutual = AttackMutualPvpManager::Instance();
    ASSERT_TRUE(mutual.ReviveHandlerOn()) << "Init registered it";
    auto& hub = game::MessageDispatcher::Instance();
    std::vector<std::tuple<int32_t, int32_t, game::ESide>> counted;
    std::vector<Warrior*> revived;
    // The first argument, this, identifies the subscriber. The removals at the end of the test
    // pass a different, empty lambda and rely on that owner to find the entry. They are required,
    // since the handlers write to the local vectors counted and revived, which are gone once the
    // test returns.
    hub.m_calculateKillHeroNum += game::MessageDispatcher::CalculateKillHeroNum(
        this, [&](int32_t k, int32_t d, game::ESide side) { counted.emplace_back(k, d, side); });
    hub.m_kWarriorRevive += game::MessageDispatcher::WarriorRevive(this, [&](Warrior* w) { revived.push_back(w); });
    Warrior* own = root->getBattleWarriors().GetWarriorById("1001");
    Warrior* rival = root->getBattleWarriors().GetWarriorById("2001");
    ASSERT_TRUE(own && rival);
    ASSERT_EQ(own->getWarriorData().side, game::ESide::SIDE_Blue);

    // A blue hero killed: red + 1, the events from both sides; an army not listed counts nothing.
    mutual.CalculateKillHeroNum(own);
    EXPECT_EQ(mutual.RedKillHeroNum(), 1);
    EXPECT_EQ(mutual.BlueKillHeroNum(), 0);
    // Each event gives a side's kills, its deaths and the side. After a blue hero's death blue has
    // 0 kills and 1 death, red has 1 kill and 0 deaths, and blue is reported first.
    EXPECT_EQ(counted, (std::vector<std::tuple<int32_t, int32_t, game::ESide>>{
                           {0, 1, game::ESide::SIDE_Blue}, {1, 0, game::ESide::SIDE_Red}}));
    mutual.CalculateKillHeroNum(rival);
    EXPECT_EQ(mutual.BlueKillHeroNum(), 1);
    counted.clear();
    mutual.CalculateKillHeroNum(nullptr);
    EXPECT_TRUE(counted.empty());

    // The server's revive: full HP and soldiers at the spawn point's x and z at the unit's
    // height, one interpolation sample there, the retreat flags kept, the revive event.
    own->set_CurrHp(0);
    own->set_CurrSoldierHp(0);
    game::Troops* unit = own->getTroops();
    unit->GetTransform()->set_position(engine::Vector3(30, 1.5f, 30));
    // The heights differ on purpose: the spawn point has y 9 and the unit stands at 1.5. The
    // sample checked below must have y 1.5 with x 4 and z 6, which proves that the height comes
    // from the unit and not from the spawn point.
    own->getWarriorData().spawnPosition = engine::Vector3(4, 9, 6);
    auto* smoothing = unit->GetGameObject()->GetComponent<game::NetworkTransformInterpolation>();
    if (!smoothing) smoothing = unit->GetGameObject()->AddComponent<game::NetworkTransformInterpolation>();
    smoothing->StartReceiving();
    // Read after StartReceiving and before the revive, so the comparison with samples + 1 counts
    // the samples added by the revive alone. The newest sample is at index 0, where the position
    // is checked.
    const int32_t samples = smoothing->statesCount;
    hub.FireCountDownReviveTimeEnd(own);
    EXPECT_FLOAT_EQ(own->get_CurrHp(), own->getWarriorData().hp);
    EXPECT_FLOAT_EQ(own->getWarriorData().curSoldierHp, own->getWarriorData().soldierHp);
    EXPECT_NEAR(unit->GetTargetPos().x, 4, 1e-3f);
    EXPECT_NEAR(unit->GetTargetPos().z, 6, 1e-3f);
    EXPECT_EQ(smoothing->statesCount, samples + 1);
    EXPECT_NEAR(smoothing->bufferedStates[0].position.x, 4, 1e-3f);
    EXPECT_NEAR(smoothing->bufferedStates[0].position.y, 1.5f, 1e-3f);
    EXPECT_EQ(revived, std::vector<Warrior*>{own});

    // Clear: no handler, no counts.
    AttackMutualPvpManager::Clear();
    EXPECT_FALSE(mutual.ReviveHandlerOn());
    EXPECT_EQ(mutual.BlueKillHeroNum() + mutual.RedKillHeroNum(), 0);
    revived.clear();
    // The test's own handler on m_kWarriorRevive is still attached here. That revived stays empty
    // means the manager no longer answers the end of the count-down, and so raises no revive
    // event.
    hub.FireCountDownReviveTimeEnd(own);
    EXPECT_TRUE(revived.empty());
    hub.m_calculateKillHeroNum -= game::MessageDispatcher::CalculateKillHeroNum(this, [](int32_t, int32_t, game::ESide) {});
    hub.m_kWarriorRevive -= game::MessageDispatcher::WarriorRevive(this, [](Warrior*) {});
}

// A hero's fall in the team battle, where the hit rules let an army die on this client: it
// leaves the registry's list of armies and, when it is a listed hero, counts for the other
// side with both events; an NPC army leaves the list without a count; in the server-run
// battle state nothing dies here (the fight server announces deaths).
TEST_F(TeamBattle, AFallenArmyLeavesTheRegistryAndAFallenHeroCountsForTheOtherSide) {
    struct Case {
        const char* name;
        BattleState state;
        const char* victim;
        bool dies;
        int32_t blue, red;  // the counts after the hit
    } cases[] = {
        {"a red hero", BattleState::PVE, "2001", true, 1, 0},
        {"a blue hero", BattleState::PVE, "1001", true, 0, 1},
        {"an NPC army", BattleState::PVE, "7001", true, 0, 0},
        {"a red hero, server-run", BattleState::PVP, "2001", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row enters a battle of its own and leaves it at the end. The counts therefore start
        // at 0, and an army killed in one row is back in the next.
        FightMain* root = EnterTeamBattle();
        ASSERT_NE(root, nullptr);
        root->set_m_bFightingIsPausing(true);
        game::BattleWarriors& registry = root->getBattleWarriors();
        team->OnRefreshSceneNpcResp(0xFC63, nullptr, Decode<game::RefreshSceneNpcResp>(0xFC63, Npcs({7001})));
        Warrior* victim = registry.GetWarriorById(c.victim);
        // Picks an army of the other side for the two heroes; the NPC army is hit by 2001.
        // Comparing with a std::string compares the text, where two char pointers would compare
        // addresses.
        Warrior* killer = registry.GetWarriorById(c.victim == std::string("2001") ? "1001" : "2001");
        ASSERT_TRUE(victim && killer);
        // EnterTeamBattle enters as PVP, so the state is changed afterwards. In PVE the hit rules
        // let the army die on this client, while the last row keeps PVP and expects the same hit
        // to kill nobody.
        registry.SetBattleState(c.state);
        auto& hub = game::MessageDispatcher::Instance();
        std::vector<std::tuple<int32_t, int32_t, game::ESide>> counted;
        hub.m_calculateKillHeroNum += game::MessageDispatcher::CalculateKillHeroNum(
            this, [&](int32_t k, int32_t d, game::ESide side) { counted.emplace_back(k, d, side); });
        // With the soldiers' HP at 0 the loss has to come off the hero's own HP. The hit takes 100
        // more than is left, so an NPC army with 2500 HP gets a loss of 2600, and rounding or a
        // small reduction does not leave it alive.
        victim->set_CurrSoldierHp(0);
        game::DefendInfo hit;
        hit.attackWarrior = killer;
        hit.lossHp = victim->get_CurrHp() + 100;
        hit.time = engine::Time::time();
        victim->defendList.push_back(hit);
        victim->calDefend();
        // Removed inside the loop, right after the hit, because the handler refers to counted,
        // which is a new vector in each pass. A handler kept from one row would write to a vector
        // that no longer exists.
        hub.m_calculateKillHeroNum -= game::MessageDispatcher::CalculateKillHeroNum(this, [](int32_t, int32_t, game::ESide) {});
        const auto& armies = registry.GetWarriorList();
        // Compares "not in the list" with dies, so one line covers both outcomes. The victim is
        // still read through its pointer on the next line: leaving the registry's list does not
        // destroy the army at once.
        EXPECT_EQ(std::find(armies.begin(), armies.end(), victim) == armies.end(), c.dies);
        EXPECT_EQ(victim->getTroops()->GetDeath(), c.dies);
        AttackMutualPvpManager& mutual = AttackMutualPvpManager::Instance();
        EXPECT_EQ(mutual.BlueKillHeroNum(), c.blue);
        EXPECT_EQ(mutual.RedKillHeroNum(), c.red);
        if (c.blue + c.red > 0) {
            EXPECT_EQ(counted, (std::vector<std::tuple<int32_t, int32_t, game::ESide>>{
                                   {c.blue, c.red, game::ESide::SIDE_Blue}, {c.red, c.blue, game::ESide::SIDE_Red}}));
        } else {
            EXPECT_TRUE(counted.empty());
        }
        Leave();
    }
}

TEST_F(TeamBattle, KillsShowTheirTipsAndVoicesByTheTable) {
    FightMain* root = EnterTeamBattle();
    ASSERT_NE(root, nullptr);
    root->set_m_bFightingIsPausing(true);
    // Flag 1 is the kill itself, 3 the streak and 4 the total. The rows mark the limits: a streak
    // counts from 2 and a total from 3, and totals above 10 use the sprite and voice of 10, up to
    // the byte's maximum of 255. The tip queued last carries the sprite, so back() is where it is
    // looked up.
    struct Case {
        uint8_t streak, total;
        std::vector<uint8_t> flags;  // tips queued, in order
        const char* sprite;          // of the total-kill tip
        const char* voice;           // queued UI voice, "" none
    } cases[] = {
        {0, 2, {1}, "", ""},
        {1, 2, {1}, "", ""},  // a streak of one shows nothing
        {2, 2, {1, 3}, "", "AudioType_Kill_ShuangSha"},
        {0, 3, {1, 4}, "ziti_24", "AudioType_Kill_YongGuanSanJun"},
        {0, 4, {1, 4}, "ziti_26", "AudioType_Kill_DaShaSiFang"},
        {0, 10, {1, 4}, "ziti_46", "AudioType_Kill_GaiShiWuShuang"},
        {0, 11, {1, 4}, "ziti_46", "AudioType_Kill_GaiShiWuShuang"},
        {0, 255, {1, 4}, "ziti_46", "AudioType_Kill_GaiShiWuShuang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.streak) + " / " + std::to_string(c.total));
        world_.mgr().CloseUI("AttackMutualKillTipsPanel");
        // Voices of the earlier row are removed along with the panel, since both would add to what
        // is counted next. Destroyed objects leave with a frame, hence the step before the kill is
        // sent.
        for (engine::Transform* v : audioManager->transform()->children()) engine::Destroy(v->gameObject());
        world_.Step();
        team->OnPlayerKillResp(0xFC57, nullptr, Decode<game::PlayerKillResp>(0xFC57, Kill(1001, 2001, c.streak, c.total)));
        const auto tips = TipsShown();
        std::vector<uint8_t> flags;
        for (const auto& t : tips) flags.push_back(t.flag);
        EXPECT_EQ(flags, c.flags);
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips[0].myName, "Hero");
        EXPECT_EQ(tips[0].enemyName, "Rival");
        if (c.sprite[0]) {
            EXPECT_EQ(tips.back().content, c.sprite);
            EXPECT_EQ(tips.back().myName, "Hero");
        }
        const auto voices = Voices();
        if (c.voice[0]) {
            ASSERT_EQ(voices.size(), 1u);
            // The name ends in an underscore and a number that the test leaves open. Including the
            // underscore in the prefix makes sure the whole voice name matches, not just its
            // beginning.
            EXPECT_EQ(voices[0].rfind(std::string("UIAudio:") + c.voice + "_", 0), 0u) << voices[0];
        } else {
            EXPECT_TRUE(voices.empty());
        }
    }
    // Unknown armies: no killer shows nothing; no victim leaves out only the kill tip.
    world_.mgr().CloseUI("AttackMutualKillTipsPanel");
    world_.Step();
    // The killer is missing although streak 2 and total 3 would each give a tip with a known one,
    // so the closed panel shows that the whole message is dropped. With only the victim missing,
    // below, flag 1 is left out and the total's flag 4 still appears.
    team->OnPlayerKillResp(0xFC57, nullptr, Decode<game::PlayerKillResp>(0xFC57, Kill(9999, 2001, 2, 3)));
    EXPECT_FALSE(PanelOpen("AttackMutualKillTipsPanel"));
    EXPECT_TRUE(log_.Contains("kill of an army not in the battle, killer 9999 (absent), victim 2001"));
    team->OnPlayerKillResp(0xFC57, nullptr, Decode<game::PlayerKillResp>(0xFC57, Kill(1001, 9998, 0, 3)));
    std::vector<uint8_t> flags;
    for (const auto& t : TipsShown()) flags.push_back(t.flag);
    EXPECT_EQ(flags, (std::vector<uint8_t>{4}));
    EXPECT_TRUE(log_.Contains("killer 1001, victim 9998 (absent)"));
}

TEST_F(TeamBattle, TheEndClosesTheLinkOnlyWhileItIsUp) {
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "link up" : "link down");
        peers::GamePeer fight(FightServer());
        if (up) ConnectFight(fight);
        FightMain* root = EnterTeamBattle();
        ASSERT_NE(root, nullptr);
        // The flag, the position sending and the clock are all put into the state of a running
        // battle in both passes. With the link down they must come out unchanged, which could not
        // be told apart from being switched off if they had not been on before.
        game::SyncPvpData::Instance().isFightEnd = false;
        root->getBattleWarriors().SetSendPosOnPvp(true);
        clock->Init();
        world_.mgr().OpenUI("FightPanel");
        team->OnGameFinishResp(0xFC65, nullptr, Decode<game::GameFinishResp>(0xFC65, Wire().u8(1).b));
        // The panel closes in both passes. The end flag, the stop of position sending and the stop
        // of the clock depend on the link being up when the message arrives, hence the
        // expectations written with up and !up.
        EXPECT_FALSE(PanelOpen("FightPanel"));
        EXPECT_EQ(game::SyncPvpData::Instance().isFightEnd, up);
        EXPECT_EQ(root->getBattleWarriors().IsSendPosOnPvp(), !up);
        EXPECT_EQ(clock->IsRunning(), !up);
        EXPECT_FALSE(Client::PVPFightSocket().get_IsConnected());
        if (up) {
            EXPECT_TRUE(RunUntil([&] { return !fight.HasClient(); }));
        }
        // With the link down the finish message leaves the clock running, so the test stops it
        // before leaving the battle.
        clock->Stop();
        Leave();
    }
}

TEST_F(TeamBattle, PrizesOpenTheResultPanelThreeSecondsLater) {
    // Result 2 is the one that leads to the success panel; 0, 1 and 3 all give the failure panel.
    // The stored end data has result 0 and the stars "0,0,0" in each case, so the choice of panel
    // cannot be read from those two fields.
    for (const uint8_t result : {uint8_t{2}, uint8_t{0}, uint8_t{1}, uint8_t{3}}) {
        SCOPED_TRACE(static_cast<int>(result));
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.mgr().CloseUI("BRFailurePanel");
        world_.Step();
        team->OnMutualPrizeResp(0xC056, nullptr, Decode<game::MutualPrizeResp>(0xC056, Prize(result), "GameServer"));
        const auto& end = game::NewPveData::Instance().GetFightEndData();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->getFightType(), 14);
        EXPECT_EQ(end->getStarNo(), "0,0,0");
        EXPECT_EQ(end->getResult(), 0);
        EXPECT_EQ(end->getPrizeNum(), 2);
        ASSERT_EQ(end->getPrize().size(), 2u);
        EXPECT_EQ(end->getPrize()[1]->getNo(), "exp");
        EXPECT_EQ(end->getFpPrizeNum(), 1);
        ASSERT_EQ(end->getFpPrize().size(), 1u);
        EXPECT_EQ(end->getFpPrize()[0]->getNum(), 500);
        const char* panel = result == 2 ? "BRSuccessPanel" : "BRFailurePanel";
        // Two plays enclose the delay: nothing may be open at 2.9 seconds, and the panel must be
        // there at 3.05. The margin leaves room for the length of a frame.
        Play(2.9f);
        EXPECT_FALSE(PanelOpen(panel));
        Play(0.15f);
        EXPECT_TRUE(PanelOpen(panel));
        EXPECT_FALSE(PanelOpen(result == 2 ? "BRFailurePanel" : "BRSuccessPanel"));
    }
    // The fight count keeps its low byte.
    team->OnMutualFightCountResp(0xC058, nullptr, Decode<game::MutualFightCountResp>(0xC058, Wire().i32(300).b, "GameServer"));
    // 300 is 256 + 44, so 44 is what remains of it in one byte.
    EXPECT_EQ(game::RoleData::Instance().get_MutualFightTimes(), 44);
}

TEST_F(TeamBattle, AWholeTeamBattleFromOpeningATeamToTheVictoryPanel) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    // From here both peers answer by themselves: each line pairs a request id with the id and
    // record of its reply. They are set up before the client connects, so the first request
    // already finds its answer.
    game.OnMessage(0xC033, 0xC034, Decode<game::OpenMatchResp>(0xC034,
        Wire().i32(1).i32(kRoleId).str("Hero").i32(35000001).i32(40).str("").i32(15000).b, "GameServer"));
    game.OnMessage(0xC041, 0xC042, Decode<game::MutualMatchResp>(0xC042, Wire().i32(1).b, "GameServer"));
    fight.OnMessage(0xFC01, 0xFC02, LoggedIn());
    fight.OnMessage(0xFC33, 0xFC34, Make<game::BeginCountDownResp>([](auto& r) {
                        r.setCountDownTime(1);
                        // The battle time that the test later waits for as 300 on FightData. The
                        // request for it, 0xFC33, is sent here, whereas EnterTeamBattle suppresses
                        // it with isFightReconnect.
                        r.setGameTiem(300);
                    }));
    ASSERT_TRUE(ConnectGame(game));

    // A team of three, matched as a team.
    AttackMutualPVPMsgSender::OpenMatch();
    ASSERT_TRUE(RunUntil([&] { return Team() != nullptr; }));
    EXPECT_FALSE(Waiting());
    GamePush(game, 0xC046, Member(92, "B"));
    GamePush(game, 0xC046, Member(93, "C"));
    ASSERT_TRUE(RunUntil([&] { return Team()->MemberCount() == 3; }));
    AttackMutualPVPMsgSender::MutualMatch(AttackMutualPVPMsgSender::MatchType::Mutil_Match);
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("MatchingPanel"); }));
    EXPECT_EQ(Panel<game::MatchingPanel>("MatchingPanel")->m_matchingType, game::MatchingType::AttackMutualPvp);

    // Matched: the fight server's set-up of battle type 3 loads the team-battle scene.
    Push(game, 0xC006, Ready(1, "127.0.0.1:" + std::to_string(fight.port()), "ticket-77"));
    // The pushed message carries the fight peer's port and a ticket, and the client connects there
    // by itself. The set-up frame is held back until the login reply has set PvpRoleId, since the
    // battle is built for that role.
    ASSERT_TRUE(RunUntil([&] { return game::RoleData::Instance().PvpRoleId == kLocal; }));
    fight.SendRaw(FightFrame(0xFC12, SetUpBytes(3)));
    ASSERT_TRUE(RunUntil([] { return FightMain::s_instance() != nullptr; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_duigongGK");
    EXPECT_EQ(game::FightData::Instance().typeNumber(), 14);
    EXPECT_FALSE(PanelOpen("AttackMutualTeamPanel"));
    EXPECT_FALSE(PanelOpen("MatchingPanel"));
    game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
    Warrior* own = registry.GetWarriorById("1001");
    Warrior* rival = registry.GetWarriorById("2001");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(rival, nullptr);
    ASSERT_TRUE(RunUntil([] { return game::FightData::Instance().get_Time() == 300.0f; }));

    // The field: a buff item, an NPC army that moves, a summoned copy, a hit, a death, a kill.
    Wire summon;
    // The summoning army 1001 and a count of one come first; the entry that follows describes the
    // new army 3001. The two Wire lines after this one are a single entry, so their values have to
    // stay in the order the decoder reads them.
    summon.i32(1001).i32(1);
    summon.i32(3001).u8(1).u8(0).i32(35000001).f32(4.5f).i32(3300).i32(450).f32(2.5f).i32(210).i32(35).f32(11);
    summon.f32(9).f32(40).f32(6).f32(6).i32(25).i32(0).str("");
    fight.SendRaw(pvetest::Cat({
        FightFrame(0xFC51, Items({{8001, 0, "effect_buff_jiaxue", 9.0f}})),
        FightFrame(0xFC63, Npcs({7001})),
        FightFrame(0xFC64, Wire().i32(7001).f32(15).f32(12).f32(3).i32(800).b),
        FightFrame(0xFC37, summon.b),
        FightFrame(0xFC49, Wire().i32(1).u8(1).i32(2).i32(1001).i32(2001).u8(0).u8(1).i32(150).i32(90).u8(0)
                               .f32(0).f32(0).f32(0).b),
        FightFrame(0xFC28, Wire().i32(2001).b),
        FightFrame(0xFC57, Kill(1001, 2001, 0, 3)),
    }));
    // The kill is the last of the frames sent together, so its two tips show that the ones before
    // it have been handled too. There are two because the streak is 0 and the total 3: the kill
    // itself, then the total with its sprite.
    ASSERT_TRUE(RunUntil([&] { return TipsShown().size() == 2; }));
    EXPECT_EQ(AttackMutualPvpManager::Instance().SceneItemList().size(), 1u);
    Warrior* npc = registry.GetWarriorById("7001");
    ASSERT_NE(npc, nullptr);
    EXPECT_NEAR(npc->getTroops()->GetTargetPos().x, 15, 1e-3f);
    Warrior* copy = registry.GetWarriorById("3001");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isScryed);
    EXPECT_TRUE(game::BattleWarriors::IsDead(rival));
    EXPECT_EQ(TipsShown()[1].content, "ziti_24");
    const auto voices = Voices();
    // Looks for the one voice among all that are queued, because other events of this running
    // battle may have queued voices as well. The tips test, which clears them first, can insist on
    // exactly one.
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [](const std::string& v) {
        return v.rfind("UIAudio:AudioType_Kill_YongGuanSanJun_", 0) == 0;
    }));

    // The own hero walks onto the item: the pick-up goes out and the item is gone.
    ASSERT_TRUE(RunUntil([&] {
        // The battle is not paused here and may move the army, so the position is set again in
        // every frame until the item is gone. At x 9.5 the hero is 0.5 from the item at x 9, well
        // within the 1.9 that is known to be enough.
        own->getTroops()->GetTransform()->set_position(engine::Vector3(9.5f, 0, 4));
        return AttackMutualPvpManager::Instance().SceneItemList().empty();
    }));
    // The peer is asked with a wait of 0 ms so that the call does not block; RunUntil steps the
    // client's frames between the questions, which the request needs to get out.
    ASSERT_TRUE(RunUntil([&] { return fight.WaitFor(1, 0ms, 0xFC52); }));

    // The fight server ends the battle; the game server's prizes open the victory panel 3.0 s later.
    fight.SendRaw(FightFrame(0xFC65, Wire().u8(0).b));
    ASSERT_TRUE(RunUntil([] { return game::SyncPvpData::Instance().isFightEnd; }));
    EXPECT_FALSE(PanelOpen("FightPanel"));
    EXPECT_FALSE(Client::PVPFightSocket().get_IsConnected());
    EXPECT_FALSE(clock->IsRunning());
    GamePush(game, 0xC056, Prize(2));
    ASSERT_TRUE(RunUntil([] { return game::NewPveData::Instance().GetFightEndData() != nullptr; }));
    // The time is taken in the frame in which the end data is first seen, which is when the delay
    // begins. The tolerance of 0.1 covers the frames between the event and the check.
    const float prizedAt = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("BRSuccessPanel"); }));
    EXPECT_NEAR(engine::Time::time() - prizedAt, game::AttackMutualPVPMsgReceiver::kResultDelay, 0.1f);
    EXPECT_EQ(game::NewPveData::Instance().GetFightEndData()->getPrize().size(), 2u);

    // The exact list shows that the game server got nothing besides opening and matching: the
    // members' arrival, the battle's end and the prizes do not make the client send anything to
    // it.
    EXPECT_EQ(Requests(game), (std::vector<int32_t>{0xC033, 0xC041}));
    // The armies' own traffic (positions 0xFC15, normal attacks 0xFC31) goes out in between;
    // the battle's requests in this order.
    std::vector<int32_t> fightRequests = Requests(fight);
    std::erase_if(fightRequests, [](int32_t id) { return id == 0xFC15 || id == 0xFC31; });
    // The order is the login, the clock, the count-down and the pick-up. The clock appears once
    // because Requests drops its repetitions.
    EXPECT_EQ(fightRequests, (std::vector<int32_t>{0xFC01, 0xFC13, 0xFC33, 0xFC52}));
    // The ticket came in with the message that led to the fight server and was used for the login,
    // and it must not turn up in the log.
    EXPECT_FALSE(log_.Contains("ticket-77"));
}

}  // namespace
}  // namespace rtfight::team_battle_test
