// The arena, campaign, snatch, gem, defence and matching replies as the game server writes
// them (bytes laid out by hand), decoded by the client's codec and handled by the receivers on
// "MessageReceiver": the role's places and resources, the cached campaign state, the screens'
// shown data with the screens open and closed, failures shown and changing nothing, and the
// requests the screens and senders put on the wire. Two tests walk the arena and campaign
// cycles end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/pve/ActivityPrizeUIPanel.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/pve/RobFirePanel.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "features/pvp/AttackMutualPanel.h"
#include "features/pvp/SnatchManager.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "model/CampaignData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "net/records/ArenaRecords.h"
#include "protocol/arena/AsyncMsgReceiver.h"
#include "protocol/arena/AsyncMsgSender.h"
#include "protocol/campaign/CampaignMsgReceiver.h"
#include "protocol/campaign/CampaignMsgSender.h"
#include "net/records/CampaignRecords.h"
#include "protocol/gem/PlayMsgReceiver.h"
#include "protocol/shop/ShopMsgReceiver.h"
#include "net/records/StoreRecords.h"
#include "protocol/snatch/SnatchMsgReceiver.h"
#include "protocol/snatch/SnatchMsgSender.h"
#include "net/records/SnatchRecords.h"
#include "protocol/training/FightMsgSender.h"
#include "protocol/training/TrainingMsgSender.h"
#include "net/records/TrainingRecords.h"
#include "protocol/training/TrainingmsgReceiver.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/LoadTables.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"

namespace game::mode_receivers_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

// Label from which the tests read the text of a failure tip, through LabelText.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr size_t kHead = 24;  // the client's game-server head before every body

// One deployed hero of another player: heroNo, deployPos, heroLevel, intimacyLevel, star,
// quality, fightValue.
Wire& Hero(Wire& w, int32_t heroNo, uint8_t pos, int32_t level, int32_t fightValue) {
    // Intimacy, star and quality are fixed at 0, 3 and 4. The buffer is returned so that calls can
    // be chained or the result passed on.
    return w.i32(heroNo).u8(pos).i32(level).i32(0).i32(3).i32(4).i32(fightValue);
}

// An arena entry (arenaId, roleId, roleName, maxPlace, place, size) with heroes in slots 1 and
// 6 (the second outside the fighting formation).
Wire& Entry(Wire& w, int32_t arenaId, int32_t roleId, const char* name, int32_t place) {
    // The place is written twice, as best and as current place, and the 2 is the number of heroes.
    // Hero numbers and levels follow from the arena id: arena 1 gets hero 1001 at level 31 in slot
    // 1 and hero 2001 in slot 6. The latter's fight value of 9999 is large enough to stand out if
    // it were added in.
    w.i32(arenaId).i32(roleId).str(name).i32(place).i32(place).i32(2);
    Hero(w, 1000 + arenaId, 1, 30 + arenaId, 500);
    return Hero(w, 2000 + arenaId, 6, 10, 9999);
}

// 0xA702: result, roleId, maxPlace, place, resetTime, count, list.
Bytes QueryArena(int32_t result, int32_t maxPlace, int32_t place, int64_t resetTime, std::vector<int32_t> arenaIds) {
    Wire w;
    w.i32(result).i32(7).i32(maxPlace).i32(place).i64(resetTime).i32(static_cast<int32_t>(arenaIds.size()));
    // Role ids and places are derived from the arena id, so arena 2 belongs to role 102 at place
    // 12.
    for (int32_t id : arenaIds) Entry(w, id, 100 + id, "R", 10 + id);
    return w.b;
}

// 0xA706 / 0xA704: result, count, list.
Bytes ArenaList(int32_t result, std::vector<std::pair<int32_t, int32_t>> idsAndPlaces) {
    Wire w;
    w.i32(result).i32(static_cast<int32_t>(idsAndPlaces.size()));
    for (auto [id, place] : idsAndPlaces) Entry(w, id, 100 + id, "R", place);
    return w.b;
}

// CampaignHeroRe: heroId, deployPos, heroStatus, cutHp.
Wire& CampHero(Wire& w, int32_t heroId, int32_t cutHp) {
    return w.i32(heroId).u8(1).u8(1).i32(cutHp);
}

// CampaignBattleRe without defenders: battleNo, isGetPrize, defendRoleName, size.
Wire& CampGate(Wire& w, int32_t battleNo, uint8_t taken) {
    return w.i32(battleNo).u8(taken).str("D").i32(0);
}

// 0xA852 / 0xA854: result, resetNum, lastFightBattleNo, count, list, battleCount, battleList.
Bytes QueryCampaign(int32_t result, int32_t resetNum, std::vector<int32_t> heroIds, std::vector<int32_t> gates) {
    Wire w;
    // The last fought gate is the first of the given gates, or 0 if there are none; gates {1, 2}
    // give 1. The heroes are written with no HP lost and the gates with their prize not yet taken.
    w.i32(result).i32(resetNum).i32(gates.empty() ? 0 : gates.front()).i32(static_cast<int32_t>(heroIds.size()));
    for (int32_t id : heroIds) CampHero(w, id, 0);
    w.i32(static_cast<int32_t>(gates.size()));
    for (int32_t g : gates) CampGate(w, g, 0);
    return w.b;
}

// 0xA860: result, heroIdStr, count, list, battleInfo.
Bytes HeroStates(std::vector<std::pair<int32_t, int32_t>> heroesAndCutHp, int32_t gate, uint8_t taken) {
    Wire w;
    // The hero list has a count in front, but the gate that ends the body is a single record
    // without one.
    w.i32(1).str("").i32(static_cast<int32_t>(heroesAndCutHp.size()));
    for (auto [id, cut] : heroesAndCutHp) CampHero(w, id, cut);
    return CampGate(w, gate, taken).b;
}

// 0xA858: result, battleNo, isGetPrize, prizeNum, then no, num, itemType, sweep per prize.
Bytes Chest(int32_t result, int32_t battleNo) {
    // A single prize of 300 money, with the gate marked as taken. The same marker is written for
    // failure results.
    return Wire().i32(result).i32(battleNo).u8(1).i32(1).str("money").i32(300).u8(1).u8(0).b;
}

// Keeps the list's order, which the tests rely on, because a patched hero or gate moves to the
// end.
std::vector<int32_t> HeroIds(const RecordList<CampaignHeroRe>& list) {
    std::vector<int32_t> ids;
    for (const auto& h : list) ids.push_back(h->getHeroId());
    return ids;
}

std::vector<int32_t> GateNos(const RecordList<CampaignBattleRe>& list) {
    std::vector<int32_t> nos;
    for (const auto& g : list) nos.push_back(g->getBattleNo());
    return nos;
}

// Fixture with a client connected to a game peer and the receivers on one object. Replies are
// either pushed by hand through Reply or set up as answers on the peer. Both arrive over the
// socket and are handled when Frame runs.
class ModeReceiversTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        // The starting figures for the sums in the tests: money 100, coin 10 and 5 remaining
        // times. The role data and campaign data are singletons, so they are put into a known
        // state for each test.
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setMoney(100);
        info->setCoin(10);
        info->setMoneyLeftTimes(5);
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_rank(0);
        RoleData::Instance().set_maxRank(0);
        CampaignData::Instance().Clear();
        engine::GameObject* receiver = engine::GameObject::Create("MessageReceiver");
        receiver->AddComponent<AsyncMsgReceiver>();
        receiver->AddComponent<CampaignMsgReceiver>();
        receiver->AddComponent<SnatchMsgReceiver>();
        receiver->AddComponent<PlayMsgReceiver>();
        receiver->AddComponent<TrainingmsgReceiver>();
        receiver->AddComponent<FightMsgReceiver>();
        receiver->AddComponent<ShopMsgReceiver>();
        // The arena screen asks for its store when it opens.
        auto store = std::make_shared<QueryStoreResp>();
        store->setResult(1);
        store->setStoreType(1);
        // The answer is set up before the connection is made, so it is ready for the first arena
        // screen that a test opens.
        peer.OnMessage(0xA101, 0xA102, store);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        CampaignData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    void Frame() {
        // Messages are dispatched before the world steps, so what a handler changes is already
        // there for the panels' updates in the same frame.
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); });
    }
    // The condition has to be false before the call. If it already holds, a true result does not
    // show that this frame was handled.
    bool Reply(int32_t id, const Bytes& body, const std::function<bool()>& arrived) {
        peer.SendRaw(ServerFrame(id, body));
        return RunUntil(arrived);
    }
    // A sentinel arena query (screen closed or open alike: it always sets the role's best
    // place) whose handling shows every earlier frame was handled too.
    void Settle() {
        // Static, so the mark keeps rising over all tests in the process and no two sentinels are
        // equal. The first is 50001, far from the places the tests use. The current rank is sent
        // back unchanged, so apart from the best place the role's data stays as it was.
        static int32_t mark = 50000;
        const int32_t expected = ++mark;
        ASSERT_TRUE(Reply(0xA702, QueryArena(1, expected, RoleData::Instance().get_rank(), 0, {}),
                          [&] { return RoleData::Instance().get_maxRank() == expected; }));
    }
    // The bodies of the requests of that id the peer has received, in order.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> bodies;
        // Cuts off the head by advancing the iterator, which requires each matching payload to
        // hold at least kHead bytes. A request that consists of the head alone gives an empty
        // body.
        for (const auto& r : peer.received())
            if (r.id == id) bodies.emplace_back(r.payload.begin() + kHead, r.payload.end());
        return bodies;
    }
    bool WaitForRequests(int32_t id, size_t count) {
        return RunUntil([&] { return Bodies(id).size() >= count; });
    }
    bool WaitPanelOpen() const { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    std::string ErrorText(int32_t code) const {
        // A code without a text in the table is expected on screen as its bare number, for example
        // "20001".
        const std::string text = XmlFile::Instance().GetServerErrorText(code);
        return text.empty() ? std::to_string(code) : text;
    }
    // Shows a failure of `code` and waits until its tip is on screen.
    bool FailureShown(int32_t id, const Bytes& body, int32_t code) {
        // The tip's text may still be there from an earlier failure. A test that checks several
        // failures needs a different code for each, or the wait could end on the old tip.
        return Reply(id, body, [&] { return world.LabelText(kTip) == ErrorText(code); });
    }
    template <class T>
    T* Screen(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // The arena screen, once its store reply has closed the wait its query opened.
    AsyncPvpUIPanel* ArenaScreen() {
        // Waits until the wait panel has closed, so that a panel seen later belongs to the request
        // the test itself makes. This is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        auto* screen = Screen<AsyncPvpUIPanel>("AsyncPvpUIPanel");
        EXPECT_TRUE(RunUntil([&] { return screen->GetShopResp() != nullptr && !WaitPanelOpen(); }));
        return screen;
    }
    // Needs the role info from SetUp; TearDown sets it to null.
    int32_t Money() const { return RoleData::Instance().get_RoleInfoResp()->getMoney(); }

    peers::GamePeer peer;
    testing::PanelWorld world;
};

// ---- arena -------------------------------------------------------------------------------------

TEST_F(ModeReceiversTest, AnArenaQuerySetsThePlacesAndFillsTheScreenOnlyWhenItIsOpen) {
    // The screen does not exist yet, so this part covers the role's places alone: best 3, current
    // 9.
    ASSERT_TRUE(Reply(0xA702, QueryArena(1, 3, 9, 0, {1}), [] { return RoleData::Instance().get_rank() == 9; }));
    EXPECT_EQ(RoleData::Instance().get_maxRank(), 3);
    EXPECT_EQ(AsyncPvpUIPanel::get_Instance(), nullptr);

    // Opening the screen asks for the arena state, head only, without the wait indicator.
    AsyncPvpUIPanel* screen = ArenaScreen();
    ASSERT_TRUE(WaitForRequests(0xA701, 1));
    // One request whose body is empty, which is not the same as no request at all.
    EXPECT_EQ(Bodies(0xA701), std::vector<Bytes>{Bytes{}});
    EXPECT_FALSE(WaitPanelOpen());
    ASSERT_TRUE(Reply(0xA702, QueryArena(1, 2, 8, 0, {1, 2}), [&] { return screen->GetQueryResp() != nullptr; }));
    EXPECT_EQ(screen->shownPlace, 8);
    EXPECT_EQ(RoleData::Instance().get_rank(), 8);
    ASSERT_EQ(screen->match.cards.size(), 2u);
    // The card shows slot 1's hero and the fight value of slots 1 to 5 only.
    EXPECT_EQ(screen->match.cards[0].arenaId, 1);
    // Arena 1's first hero is 1000 + 1, at level 30 + 1.
    EXPECT_EQ(screen->match.cards[0].heroNo, 1001);
    EXPECT_EQ(screen->match.cards[0].heroLevel, 31);
    // The hero in slot 6 is worth 9999, so counting it in would give 10499 instead of 500.
    EXPECT_EQ(screen->match.cards[0].fightValue, 500);
    EXPECT_EQ(screen->match.cards[1].place, 12);

    // A failed query shows its error and changes neither the places nor the screen.
    ASSERT_TRUE(FailureShown(0xA702, QueryArena(20001, 1, 1, 0, {}), 20001));
    // The failed reply carried place 1 and an empty list, so either of them being applied would be
    // noticed here and in the next check.
    EXPECT_EQ(RoleData::Instance().get_rank(), 8);
    EXPECT_EQ(screen->match.cards.size(), 2u);
}

TEST_F(ModeReceiversTest, FailedMatchAndRankRepliesCloseTheWaitShowTheErrorAndKeepTheLists) {
    AsyncPvpUIPanel* screen = ArenaScreen();
    ASSERT_TRUE(Reply(0xA702, QueryArena(1, 2, 8, 0, {1, 2}), [&] { return screen->match.cards.size() == 2; }));
    screen->InitFunctionPanel(1);  // the rank tab opens: page 1
    ASSERT_TRUE(WaitForRequests(0xA703, 1));
    // The page is a 16-bit number on the wire, hence two bytes.
    EXPECT_EQ(Bodies(0xA703)[0], (Bytes{/*arenaPage*/ 0, 1}));
    ASSERT_TRUE(Reply(0xA704, ArenaList(1, {{5, 3}, {6, 1}}), [&] { return screen->rank->rankList.size() == 2; }));
    // The server sent places 3 and 1 in that order, so place 1 in front shows that the screen
    // sorted them.
    EXPECT_EQ(screen->rank->rankList[0]->getPlace(), 1);  // sorted by place

    screen->match.OnRefreshHandler();
    // The refresh has to raise the wait panel by itself before the failure arrives, or the check
    // that the failure closes it would prove nothing.
    ASSERT_TRUE(WaitPanelOpen());
    ASSERT_TRUE(FailureShown(0xA706, ArenaList(20002, {}), 20002));
    EXPECT_FALSE(WaitPanelOpen());
    EXPECT_EQ(screen->match.cards.size(), 2u);

    screen->rank->ShowNextPage();
    ASSERT_TRUE(WaitForRequests(0xA703, 2));
    EXPECT_EQ(Bodies(0xA703)[1], (Bytes{/*arenaPage*/ 0, 2}));
    ASSERT_TRUE(WaitPanelOpen());
    ASSERT_TRUE(FailureShown(0xA704, ArenaList(20003, {}), 20003));
    EXPECT_FALSE(WaitPanelOpen());
    EXPECT_EQ(screen->rank->rankList.size(), 2u);

    // A list of count 0 reaches the screen, which keeps the opponents it shows.
    peer.SendRaw(ServerFrame(0xA706, ArenaList(1, {})));
    // The empty list should change nothing, so there is no effect to wait for. The sentinel shows
    // that it has been handled before the cards are counted.
    Settle();
    EXPECT_EQ(screen->match.cards.size(), 2u);
}

TEST_F(ModeReceiversTest, AResetPaysItsNegativeChangeAndMovesTheShownCoolDown) {
    // Closed screen: only the resource changes.
    ASSERT_TRUE(Reply(0xA708, Wire().i32(1).i64(1).u8(1).i32(-30).b, [&] { return Money() == 70; }));

    AsyncPvpUIPanel* screen = ArenaScreen();
    ASSERT_TRUE(Reply(0xA702, QueryArena(1, 2, 8, 0, {}), [&] { return screen->GetQueryResp() != nullptr; }));
    // One hour ahead; the times are in milliseconds.
    const int64_t end = GlobalData::Instance().GetSystemTime() + 3'600'000;
    // result, resetTime, sourceType (1 money), sourceChange.
    ASSERT_TRUE(Reply(0xA708, Wire().i32(1).i64(end).u8(1).i32(-50).b, [&] { return Money() == 20; }));
    EXPECT_EQ(screen->GetQueryResp()->getResetTime(), end);
    EXPECT_TRUE(screen->match.showsCoolDown);
    EXPECT_EQ(screen->match.coolDownEnd, end);

    ASSERT_TRUE(FailureShown(0xA708, Wire().i32(20004).i64(0).u8(1).i32(-50).b, 20004));
    // The failed reply also carried a change of -50 and a reset time of 0. Money stays at 20 (100
    // - 30 - 50), and the end time set before is kept.
    EXPECT_EQ(Money(), 20);
    EXPECT_EQ(screen->GetQueryResp()->getResetTime(), end);
}

TEST_F(ModeReceiversTest, TheArenaCycleAsksAndShowsWhatTheServerAnswers) {
    // The server answers the arena requests.
    auto query = std::make_shared<QueryArenaResp>();
    query->setResult(1);
    query->setMaxPlace(4);
    query->setPlace(25);
    auto rival = std::make_shared<ArenaRe>();
    rival->setArenaId(31);
    rival->setRoleName("Rival");
    rival->setPlace(24);
    query->setCount(1);
    query->setList({rival});
    peer.OnMessage(0xA701, 0xA702, query);
    auto match = std::make_shared<MatchArenaResp>();
    match->setResult(1);
    auto other = std::make_shared<ArenaRe>();
    other->setArenaId(32);
    other->setPlace(20);
    match->setCount(1);
    match->setList({other});
    peer.OnMessage(0xA705, 0xA706, match);
    const int32_t self = RoleData::Instance().GetRoleId();
    // Builds a page from the request, so the page asked for decides the places. Page 3 gives 32
    // and then 31, in descending order on purpose, so the screen has to sort them.
    peer.OnRequest<RankArenaReq>(0xA703, 0xA704, [self](const RankArenaReq& req) {
        auto page = std::make_shared<RankArenaResp>();
        page->setResult(1);
        for (int32_t place : {req.getArenaPage() * 10 + 2, req.getArenaPage() * 10 + 1}) {
            auto row = std::make_shared<ArenaRe>();
            row->setRoleId(place % 10 == 1 ? self : self + 1);  // the player holds the page's first place
            row->setPlace(place);
            // The list is fetched, extended and stored again; the row reaches the reply through
            // setList.
            auto list = page->getList();
            list.push_back(row);
            page->setList(list);
        }
        page->setCount(2);
        return page;
    });
    const int64_t coolDownEnd = GlobalData::Instance().GetSystemTime() + 600'000;
    auto reset = std::make_shared<ResetArenaResp>();
    reset->setResult(1);
    reset->setResetTime(coolDownEnd);
    reset->setSourceType(1);
    reset->setSourceChange(-40);
    peer.OnMessage(0xA707, 0xA708, reset);

    // Sets the page size to ten, from which ShowMyRank finds its page: place 25 lies in 21 to 30,
    // which is page 3.
    XmlFile::Instance().AddBaseInfo(BaseInfo{"Condition177", "", "10"});
    AsyncPvpUIPanel* screen = ArenaScreen();
    ASSERT_TRUE(RunUntil([&] { return screen->GetQueryResp() != nullptr; }));
    screen->match.OnRefreshHandler();
    ASSERT_TRUE(RunUntil([&] { return !screen->match.cards.empty() && screen->match.cards[0].arenaId == 32; }));
    screen->ShowMyRank();  // place 25, ten a page: page 3
    ASSERT_TRUE(RunUntil([&] { return screen->rank->rankList.size() == 2; }));
    AsyncMsgSender::OnResetCDReq();
    ASSERT_TRUE(RunUntil([&] { return screen->match.showsCoolDown; }));

    // Limited to the arena ids, so that the store request the screen makes on opening does not
    // count.
    std::vector<int32_t> ids;
    for (const auto& r : peer.received())
        if (r.id >= 0xA701 && r.id <= 0xA708) ids.push_back(r.id);
    // Checks the order and also that each request went out once; a repeated query would add an
    // entry.
    EXPECT_EQ(ids, (std::vector<int32_t>{0xA701, 0xA705, 0xA703, 0xA707}));
    EXPECT_EQ(Bodies(0xA703), std::vector<Bytes>{(Bytes{/*arenaPage*/ 0, 3})});
    EXPECT_EQ(RoleData::Instance().get_rank(), 25);
    EXPECT_EQ(RoleData::Instance().get_maxRank(), 4);
    EXPECT_EQ(screen->shownPlace, 25);
    EXPECT_EQ(screen->rank->rankList[0]->getPlace(), 31);
    EXPECT_EQ(screen->rank->rankList[0]->getRoleId(), self);
    EXPECT_EQ(screen->rank->rankList[1]->getRoleId(), self + 1);
    EXPECT_EQ(screen->match.coolDownEnd, coolDownEnd);
    // 100 to start with, less the 40 that the reset cost.
    EXPECT_EQ(Money(), 60);
    EXPECT_FALSE(WaitPanelOpen());
}

// ---- campaign ----------------------------------------------------------------------------------

TEST_F(ModeReceiversTest, AQueryReplacesTheHeroDictionaryAndAResetUsesUpCounter52) {
    CampaignData& data = CampaignData::Instance();
    // A leftover hero that is not in the reply. If the reply were merged into the dictionary
    // instead of replacing it, 999 would still be among the keys.
    data.campHeroDic[999] = std::make_shared<CampaignHeroRe>(999, 1, 1, 0);
    ASSERT_TRUE(Reply(0xA852, QueryCampaign(1, 0, {11, 12, 13}, {1, 2}), [&] { return data.get_camQueryResp() != nullptr; }));
    std::vector<int32_t> keys;
    for (const auto& [id, hero] : data.campHeroDic) keys.push_back(id);
    EXPECT_EQ(keys, (std::vector<int32_t>{11, 12, 13}));

    const auto first = data.get_camQueryResp();
    ASSERT_TRUE(FailureShown(0xA854, QueryCampaign(20005, 1, {14}, {}), 20005));
    // Compares the pointers, so even a replacement with equal contents would be noticed.
    EXPECT_EQ(data.get_camQueryResp(), first);
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoneyLeftTimes(), 5);

    ASSERT_TRUE(Reply(0xA854, QueryCampaign(1, 1, {14}, {1}), [&] { return data.get_camQueryResp() != first; }));
    EXPECT_EQ(data.campHeroDic.size(), 1u);
    EXPECT_EQ(data.get_camQueryResp()->getResetNum(), 1);
    // The successful reset takes one from the 5 remaining times. The failed one above left them
    // alone.
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoneyLeftTimes(), 4);
}

TEST_F(ModeReceiversTest, PushedHeroStatesMoveHeroesAndTheGateToTheEndOfTheCachedLists) {
    CampaignData& data = CampaignData::Instance();
    // Without a cached reply the push changes nothing.
    peer.SendRaw(ServerFrame(0xA860, HeroStates({{11, 50}}, 1, 1)));
    // Nothing is cached yet, so the push has no visible effect to wait for, and the sentinel takes
    // that place.
    Settle();
    EXPECT_TRUE(data.campHeroDic.empty());
    EXPECT_EQ(data.get_camQueryResp(), nullptr);

    ASSERT_TRUE(Reply(0xA852, QueryCampaign(1, 0, {11, 12, 13}, {1, 2, 3}), [&] { return data.get_camQueryResp() != nullptr; }));
    // Refers to the cached reply itself. The pushes below patch that object in place, so the later
    // checks see the changes; another query would replace it and must not be added while the
    // reference is in use.
    const auto& cached = *data.get_camQueryResp();
    // A cached hero moves to the end (length kept), a new one is appended; the gate moves.
    ASSERT_TRUE(Reply(0xA860, HeroStates({{11, 50}, {14, 0}}, 1, 1), [&] { return data.campHeroDic.count(14); }));
    // Hero 11 leaves the front and is put back behind 13, then the new hero 14 is appended, which
    // gives 12, 13, 11, 14.
    EXPECT_EQ(HeroIds(cached.getList()), (std::vector<int32_t>{12, 13, 11, 14}));
    EXPECT_EQ(data.campHeroDic.at(11)->getCutHp(), 50);
    EXPECT_EQ(cached.getList()[2]->getCutHp(), 50);
    EXPECT_EQ(GateNos(cached.getBattleList()), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(cached.getBattleList()[2]->getIsGetPrize(), 1);

    // An unknown gate leaves the gate list as it is.
    ASSERT_TRUE(Reply(0xA860, HeroStates({{12, 70}}, 9, 1), [&] { return data.campHeroDic.at(12)->getCutHp() == 70; }));
    // The push is not dropped as a whole because of gate 9: hero 12 still moves to the end with
    // his new loss of 70.
    EXPECT_EQ(HeroIds(cached.getList()), (std::vector<int32_t>{13, 11, 14, 12}));
    EXPECT_EQ(GateNos(cached.getBattleList()), (std::vector<int32_t>{2, 3, 1}));

    // A body of another class is logged and ignored.
    testsupport::LogCapture log;
    // Dispatched directly, because a body of the wrong class cannot be produced by sending bytes
    // under this id. In the log 0xA860 appears in decimal as 43104.
    Client::NetMessageDispather().DispatchNow(0xA860, nullptr, std::make_shared<SafeModeResp>());
    EXPECT_EQ(HeroIds(cached.getList()), (std::vector<int32_t>{13, 11, 14, 12}));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"message 43104: the body is not a QueryCampaignHeroResp, ignored"});
}

TEST_F(ModeReceiversTest, AChestOfAnUnknownGateStillOpensThePrizePanel) {
    CampaignData& data = CampaignData::Instance();
    ASSERT_TRUE(Reply(0xA852, QueryCampaign(1, 0, {11}, {1, 2}), [&] { return data.get_camQueryResp() != nullptr; }));
    // Gate 9 is not among the cached gates 1 and 2, so there is nothing to mark as taken, yet the
    // prize is shown.
    ASSERT_TRUE(Reply(0xA858, Chest(1, 9), [&] { return world.mgr().GetOpenUI("ActivityPrizeUIPanel"); }));
    auto* panel = world.mgr().GetOpenUI("ActivityPrizeUIPanel")->gameObject()->GetComponent<ActivityPrizeUIPanel>();
    ASSERT_NE(panel, nullptr);
    // The money prize fills cell 1 of the four empty ones.
    engine::Transform* grid = panel->transform()->Find("RealPanel/Info/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->childCount(), 4);
    EXPECT_NE(grid->Find("1"), nullptr);
    // The reply did say that the prize was taken, but for gate 9, so the cached gates must not
    // pick up the mark.
    for (const auto& gate : data.get_camQueryResp()->getBattleList()) EXPECT_EQ(gate->getIsGetPrize(), 0);
}

TEST_F(ModeReceiversTest, TheCampaignCycleAsksPatchesTakesAChestAndResets) {
    peer.OnRequest(0xA851, 0xA852, nullptr, [](const MessageBody*) {
        auto resp = std::make_shared<QueryCampaignResp>();
        resp->setResult(1);
        // Gate 2 is the current one, which makes gate 1 a gate already passed, whose chest can be
        // taken.
        resp->setLastFightBattleNo(2);
        resp->setList({std::make_shared<CampaignHeroRe>(11, 1, 1, 0), std::make_shared<CampaignHeroRe>(12, 2, 1, 0)});
        resp->setCount(2);
        auto gate1 = std::make_shared<CampaignBattleRe>();
        gate1->setBattleNo(1);
        auto gate2 = std::make_shared<CampaignBattleRe>();
        gate2->setBattleNo(2);
        resp->setBattleList({gate1, gate2});
        resp->setBattleCount(2);
        return resp;
    });
    peer.OnRequest<GetCampaignPrizeReq>(0xA857, 0xA858, [](const GetCampaignPrizeReq& req) {
        auto resp = std::make_shared<GetCampaignPrizeResp>();
        resp->setResult(1);
        resp->setBattleNo(req.getBattleNo());
        resp->setIsGetPrize(1);
        return resp;
    });
    // The reset's answer holds no heroes and just gate 1. That is why the hero dictionary is
    // expected to be empty and gate 1 to be current again further down.
    peer.OnRequest(0xA853, 0xA854, nullptr, [](const MessageBody*) {
        auto resp = std::make_shared<QueryCampaignResp>();
        resp->setResult(1);
        resp->setResetNum(1);
        resp->setLastFightBattleNo(1);
        auto gate1 = std::make_shared<CampaignBattleRe>();
        gate1->setBattleNo(1);
        resp->setBattleList({gate1});
        resp->setBattleCount(1);
        return resp;
    });

    // The map drawn from the bundled gates: gate 1 and gate 3 carry a chest.
    TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
    for (const auto& table : LoadDataFormXML::BattleTables()) LoadDataFormXML::Instance().Run(table);
    engine::Transform* opened = world.mgr().OpenUI("CampaignUIPanel");
    ASSERT_NE(opened, nullptr);
    CampaignUIPanel* screen = opened->gameObject()->GetComponent<CampaignUIPanel>();
    screen->InitComponent();
    // Looks the chest up anew on every call, since the chests are redrawn with new names when the
    // state changes. Slots are not gate numbers: slot 2 holds the chest of gate 3.
    auto chest = [&](int slot) -> engine::GameObject* {
        engine::Transform* t = opened->Find("RealPanel/Info/AnchorCenter/Case/" + std::to_string(slot));
        return t && t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    };
    // The name carries the gate and its state: "1_2" is gate 1 with a chest to take, "1_0" is gate
    // 1 as a preview, and "3" is a gate without a record. A slot without a chest gives an empty
    // name.
    auto chestName = [&](int slot) { return chest(slot) ? chest(slot)->name() : std::string(); };
    CampaignData& data = CampaignData::Instance();
    CampaignMsgSender::QueryCampaignReq();
    // Gate 1 below the current gate 2: its chest takeable; gate 3 has no record: a bare name.
    ASSERT_TRUE(RunUntil([&] { return chestName(1) == "1_2"; }));
    EXPECT_EQ(chestName(2), "3");

    // The fight at gate 1 is over: the server pushes the heroes' states and the gate's.
    ASSERT_TRUE(Reply(0xA860, HeroStates({{11, 120}}, 1, 0), [&] { return data.campHeroDic.at(11)->getCutHp() == 120; }));
    // The pushed hero 11 moved behind 12 in the cached list.
    EXPECT_EQ(HeroIds(data.get_camQueryResp()->getList()), (std::vector<int32_t>{12, 11}));

    screen->OnTakeHandler(chest(1));
    // Fetched before the reply comes, so the change to "bag_2" has to happen on this very sprite
    // and not on a newly drawn chest.
    auto* sprite = chest(1)->GetComponent<widgets::UISprite>();
    ASSERT_TRUE(RunUntil([&] { return sprite->spriteName() == "bag_2"; }));
    EXPECT_FALSE(chest(1)->GetComponent<engine::Collider>()->enabled());
    // The chest's reply moves its gate to the end of the list just as a state push does, so gate 1
    // is read at index 1 below.
    EXPECT_EQ(GateNos(data.get_camQueryResp()->getBattleList()), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(data.get_camQueryResp()->getBattleList()[1]->getIsGetPrize(), 1);
    EXPECT_NE(world.mgr().GetOpenUI("ActivityPrizeUIPanel"), nullptr);

    screen->RestCampaign({});
    // The reset's state: gate 1 current again, its chest a preview.
    ASSERT_TRUE(RunUntil([&] { return chestName(1) == "1_0"; }));
    EXPECT_EQ(data.get_camQueryResp()->getResetNum(), 1);
    EXPECT_TRUE(data.campHeroDic.empty());
    EXPECT_EQ(chestName(2), "3");
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoneyLeftTimes(), 4);

    std::vector<int32_t> ids;
    for (const auto& r : peer.received())
        if (r.id >= 0xA851 && r.id <= 0xA860) ids.push_back(r.id);
    // The state push 0xA860 came from the server, so it is not among the requests although its id
    // lies in this range.
    EXPECT_EQ(ids, (std::vector<int32_t>{0xA851, 0xA857, 0xA853}));
    EXPECT_EQ(Bodies(0xA857), std::vector<Bytes>{(Bytes{/*battleNo*/ 0, 0, 0, 1})});
    EXPECT_FALSE(WaitPanelOpen());
}

// ---- snatch ------------------------------------------------------------------------------------

TEST_F(ModeReceiversTest, SnatchRequestsGoOutInWireOrderWithTheWaitIndicator) {
    // The arguments are in a different order from the wire: the last one, 0, is written as isNPC
    // right after the name, ahead of the stone number 7 and the count 5.
    SnatchMsgSender::Loot("a", 7, 5, 0);
    EXPECT_TRUE(WaitPanelOpen());
    SnatchMsgSender::SafeModeToggle(2);
    SnatchMsgSender::GetRivalList(9);
    SnatchMsgSender::SnatchMix(7, 1);
    // The four requests share one connection and arrive in order. Once the last one is there, the
    // three before it have been received too.
    ASSERT_TRUE(WaitForRequests(0xCC19, 1));
    EXPECT_EQ(Bodies(0xCC15), std::vector<Bytes>{(Bytes{/*lootRoleName*/ 0, 1, 'a', /*isNPC*/ 0,
                                                        /*stoneNo*/ 0, 0, 0, 7, /*lootTimes*/ 0, 0, 0, 5})});
    EXPECT_EQ(Bodies(0xCC11), std::vector<Bytes>{(Bytes{/*operatingMode*/ 2})});
    EXPECT_EQ(Bodies(0xCC13), std::vector<Bytes>{(Bytes{/*stoneNo*/ 0, 0, 0, 9})});
    EXPECT_EQ(Bodies(0xCC19), std::vector<Bytes>{(Bytes{/*stoneNo*/ 0, 0, 0, 7, /*mixType*/ 1})});
}

TEST_F(ModeReceiversTest, SafeModeRunsTheCountDownFromASecondLeft) {
    SnatchManager* countDown = Screen<SnatchManager>("SnatchManager");
    // Screen closed: the count-down follows, the coin stays.
    // 0xCC12: result, safeModeLeftTimeMillie, remainGold.
    ASSERT_TRUE(Reply(0xCC12, Wire().i32(1).i64(1000).i64(880).b, [&] { return countDown->countDown.running; }));
    // 1000 ms is one whole second, and the first step takes it away immediately. The count-down is
    // therefore running with 0 left, which is why running has to be checked separately.
    EXPECT_EQ(countDown->countDown.secondsLeft, 0) << "the first second is counted at once";
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 10);
    // 999 ms does not make a whole second, so the count-down stops instead of starting.
    ASSERT_TRUE(Reply(0xCC12, Wire().i32(1).i64(999).i64(880).b, [&] { return !countDown->countDown.running; }));
    EXPECT_EQ(countDown->countDown.secondsLeft, 0);

    SnatchTreasureUI* screen = Screen<SnatchTreasureUI>("SnatchTreasureUI");
    // Its opening copies the manager's time (none left) before the reply comes: an opening in
    // the reply's own frame would copy the reply's count and take its opening step on top.
    Frame();
    ASSERT_TRUE(Reply(0xCC12, Wire().i32(1).i64(5000).i64(880).b, [&] { return screen->countDown.running; }));
    // 5000 ms is five seconds, less the one counted at once.
    EXPECT_EQ(screen->countDown.secondsLeft, 4);
    EXPECT_FALSE(screen->safeButtonEnabled);
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 880);
    ASSERT_TRUE(Reply(0xCC12, Wire().i32(1).i64(999).i64(1).b, [&] { return screen->safeButtonEnabled; }));
    EXPECT_FALSE(screen->countDown.running);
    // The reply that ends the safe mode carried 1 as the remaining gold, and the coin still stays
    // at 880.
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 880);

    // 0xCC18: result, safeModeLeftTimeMillis.
    ASSERT_TRUE(Reply(0xCC18, Wire().i32(1).i64(3000).b, [&] { return countDown->countDown.secondsLeft == 2; }));
    // 3000 ms leaves 2 after the first step, by the same rule as for 0xCC12.
    EXPECT_TRUE(countDown->countDown.running);
}

TEST_F(ModeReceiversTest, AFailedSnatchClosesTheVersusScreenEvenWithTheSnatchScreenClosed) {
    // Opened through the panel manager, since the failure is expected to close it there while no
    // snatch screen exists.
    ASSERT_NE(world.mgr().OpenUI("SnatchVSPanel"), nullptr);
    // 0xCC16: result, lootSuccess, lootTimes, prizeListSize.
    ASSERT_TRUE(FailureShown(0xCC16, Wire().i32(20006).u8(0).i32(1).i32(0).b, 20006));
    EXPECT_EQ(world.mgr().GetOpenUI("SnatchVSPanel"), nullptr);

    // Closed screen: a rival list is dropped without error.
    testsupport::LogCapture log;
    peer.SendRaw(ServerFrame(0xCC14, Wire().i32(1).i32(1).str("R").i32(30).u8(2).i32(1001).u8(1).b));
    Settle();
    // Dropping the list has to be silent: a line with "ignored" would mean that the body was
    // turned down as the wrong record.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ignored"), std::string::npos) << line;
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);

    SnatchTreasureUI* screen = Screen<SnatchTreasureUI>("SnatchTreasureUI");
    // The same bytes as before are now accepted, so it was the closed screen, not the body, that
    // made the first list disappear.
    ASSERT_TRUE(Reply(0xCC14, Wire().i32(1).i32(1).str("R").i32(30).u8(2).i32(1001).u8(1).b,
                      [&] { return screen->rivals.size() == 1; }));
    EXPECT_EQ(screen->rivals[0]->getRoleName(), "R");
    ASSERT_NE(world.mgr().OpenUI("SnatchVSPanel"), nullptr);
    ASSERT_TRUE(Reply(0xCC16, Wire().i32(1).u8(1).i32(1).i32(0).b, [&] { return screen->lastLoot != nullptr; }));
    // A successful snatch closes the versus screen as well, so it does not depend on the result.
    EXPECT_EQ(world.mgr().GetOpenUI("SnatchVSPanel"), nullptr);
    ASSERT_TRUE(Reply(0xCC1A, Wire().i32(1).i32(3).b, [&] { return screen->numReceive == 3; }));
}

// ---- gem, defence, matching --------------------------------------------------------------------

TEST_F(ModeReceiversTest, GemRepliesShowOnlyTheirFailures) {
    testsupport::LogCapture log;
    // QueryGemResp with result 1 changes nothing and shows nothing.
    peer.SendRaw(ServerFrame(0xA732, Wire().i32(1).i32(2).i32(1).i32(3).i32(0).i32(4).i32(1).i32(6).str("1").b));
    Settle();
    // The successful reply has no effect to wait for, so the sentinel above comes first. The tip
    // must be read before the failures below put text into it.
    EXPECT_EQ(world.LabelText(kTip), "");
    // result, lastFightBattleNo, lastFightResult, prizeNum.
    ASSERT_TRUE(FailureShown(0xA738, Wire().i32(20007).i32(0).i32(0).i32(0).b, 20007));
    // result, prizeBattleNos, prizeNum.
    ASSERT_TRUE(FailureShown(0xA740, Wire().i32(20008).str("").i32(0).b, 20008));
    ASSERT_TRUE(FailureShown(0xA734, Wire().i32(20009).i32(0).i32(0).b, 20009));
}

TEST_F(ModeReceiversTest, ADefenceReplyOpensThePanelOnceAndAnOpenPanelKeepsItsData) {
    // The bundled tables are loaded before the first reply, because that reply opens the panel.
    ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadMoneyActivityInfo,
                                         &game::LoadDataFormXML::LoadFixedTextConfig}));
    const std::string count = "RobFirePanel/RealPanel/Count";
    // 0xE006: result, remainTime.
    ASSERT_TRUE(Reply(0xE006, Wire().i32(1).u8(3).b, [] { return RobFirePanel::Instance() != nullptr; }));
    RobFirePanel* panel = RobFirePanel::Instance();
    EXPECT_EQ(world.LabelText(count), "3");
    peer.SendRaw(ServerFrame(0xE006, Wire().i32(1).u8(1).b));
    Settle();
    EXPECT_EQ(RobFirePanel::Instance(), panel);
    // The second reply carried 1 remaining time. The label still showing 3 means that the open
    // panel was neither refreshed nor opened again.
    EXPECT_EQ(world.LabelText(count), "3");
    ASSERT_TRUE(FailureShown(0xE006, Wire().i32(20010).u8(0).b, 20010));
}

TEST_F(ModeReceiversTest, AMatchingReplyRefreshesAnOpenPanelWithoutTouchingTheJoystick) {
    // The stick is placed under the camera before the joystick component is created, and the
    // assert below checks that the component has got hold of one.
    engine::GameObject* stick =
        engine::Prefab::Instantiate("UI/Panel/SampleJoystick", world.camera());
    ASSERT_NE(stick, nullptr);
    QLXJoystick* joystick = engine::GameObject::Create("Joystick")->AddComponent<QLXJoystick>();
    ASSERT_NE(joystick->joystick(), nullptr);
    joystick->SetEnabled(true);

    TrainingMsgSender::AttackMutualReq(2);
    ASSERT_TRUE(WaitForRequests(0xE001, 1));
    EXPECT_EQ(Bodies(0xE001)[0], (Bytes{/*attType*/ 0, 0, 0, 2}));
    // 0xE002: result, remainTime, sideRoleId, sideRoleName, sildeRoleLevel, sideRoleFightValue,
    // matchHeroListSize, matchHeroList.
    Wire first;
    // The last 1 is the length of the hero list and has to match the one Hero call that follows.
    first.i32(1).u8(3).i32(88).str("S").i32(40).i32(12000).i32(1);
    Hero(first, 1001, 1, 40, 3000);
    ASSERT_TRUE(Reply(0xE002, first.b, [] { return AttackMutualPanel::Instance() != nullptr; }));
    AttackMutualPanel* panel = AttackMutualPanel::Instance();
    EXPECT_EQ(panel->redRoleId(), 88);
    EXPECT_EQ(panel->redRoleName(), "S");
    EXPECT_FALSE(joystick->m_IsEnable);  // opening the panel switches the joystick off

    // Switched on again by hand. If the second reply opened the panel anew, the joystick would go
    // off again and the last check would fail.
    joystick->SetEnabled(true);
    Wire second;
    second.i32(1).u8(2).i32(89).str("T").i32(41).i32(13000).i32(1);
    Hero(second, 1002, 1, 41, 3100);
    ASSERT_TRUE(Reply(0xE002, second.b, [&] { return panel->redRoleId() == 89; }));
    // The same panel took over the new rival's data; no second one was created.
    EXPECT_EQ(AttackMutualPanel::Instance(), panel);
    EXPECT_EQ(panel->redRoleName(), "T");
    EXPECT_TRUE(joystick->m_IsEnable);
}

TEST_F(ModeReceiversTest, TheFightSideQueryIsSilentForTheNewArenaAttack) {
    FightMsgSender::FightSideInfoQuery(DeployType::NEWPVP_ATTACK);
    // This request does go out, and it follows the silent one on the same connection. When it has
    // arrived, the other would have arrived as well.
    FightMsgSender::FightSideInfoQuery(DeployType::MAIN_FB);
    ASSERT_TRUE(WaitForRequests(0xAA03, 1));
    Settle();
    // Exactly one body, with deploy type 1, so the call for the new arena attack put nothing on
    // the wire.
    EXPECT_EQ(Bodies(0xAA03), std::vector<Bytes>{(Bytes{/*deployType*/ 0, 0, 0, 1})});
    EXPECT_FALSE(WaitPanelOpen());
    // Checked at compile time: renumbering either of these constants stops the build instead of
    // failing a test.
    static_assert(FightMsgReceiver::FightType::JJC == 3 && FightMsgReceiver::BattleStatus::HaveNotAttack == 2);
}

}  // namespace
}  // namespace game::mode_receivers_test
