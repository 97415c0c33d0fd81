// The arena screen against the game peer, on the shipped first scene and the test clock: the
// starting tab and the first requests, the card's count-down to the daily settlement, the match
// tab's opponents reused by position, their fight value digits and prizes, the energy line and
// the challenge cool-down with its paid reset, the challenge and the head's look at a player.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeRecount.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/ArenaRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::arena_screen_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

constexpr const char* kPanel = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/";
constexpr const char* kMatch = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/Info/PVPFunction/0Match/";

// Kept outside the fixture because the clock is handed over as a plain function, which cannot
// carry an object with it. Being atomic, it may be read on another thread while a test sets it.
std::atomic<int64_t> gClock{0};
int64_t TestClock() { return gClock.load(); }
// The local reading of a server date and time (milliseconds after 1970-01-01 08:00).
int64_t At(int hour, int minute, int second) {
    // Ticks are divided down to milliseconds. The day is fixed, so two readings differ by the time
    // of day alone: At(20, 1, 30) is 90000 after At(20, 0, 0).
    return (DateTime::FromParts(2026, 12, 28, hour, minute, second).Ticks() - DateTime::FromParts(1970, 1, 1, 8).Ticks()) /
           DateTime::TicksPerMillisecond;
}

// An opponent: arena id, role id, name, place, its leader's hero and level, the fight values of
// its heroes at positions 1, 2 and 6 (the last outside the line-up).
std::shared_ptr<ArenaRe> Rival(int32_t arenaId, int32_t place, int32_t fightValue) {
    auto e = std::make_shared<ArenaRe>();
    e->setArenaId(arenaId);
    // The role id is the arena id plus 100, and the match items are named role id, underscore,
    // arena id: Rival(61, 10, 100) becomes 161_61.
    e->setRoleId(arenaId + 100);
    e->setRoleName(std::string("R").append(std::to_string(arenaId)));
    e->setPlace(place);
    e->setMaxPlace(place);
    RecordList<FightDeployDetailRe> heroes;
    // The first two values add up to fightValue, so the screen has to sum the line-up. For 12345
    // they are 12300 and 45; if the hero at position 6 were counted, the digits would read 13344.
    for (auto [pos, value] : {std::pair{1, fightValue - 45}, {2, 45}, {6, 999}}) {
        auto h = std::make_shared<FightDeployDetailRe>();
        h->setHeroNo(pos == 1 ? 30000002 : 35000001);
        h->setDeployPos(static_cast<uint8_t>(pos));
        // The leader's level differs from that of the other heroes, so a label showing 40 proves
        // that position 1 was used.
        h->setHeroLevel(pos == 1 ? 40 : 10);
        h->setFightValue(value);
        heroes.push_back(h);
    }
    e->setSize(static_cast<int32_t>(heroes.size()));
    e->setHeros(heroes);
    return e;
}

class ArenaScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        // The clock is set before it is installed, so its first reading is already 20:00:00. With
        // the server difference at 0, server time and this clock are the same.
        gClock = At(20, 0, 0);
        GlobalData::SetLocalClock(&TestClock);
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(7);
        RoleData::Instance().set_UserData(login);
        // Kept in the fixture as well as in RoleData, so that a test can change the gold or the
        // energy while the screen is open.
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Me");
        info->setCoin(100);
        RoleData::Instance().set_RoleInfoResp(info);
        detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(37);
        RoleData::Instance().set_RoleDetail(detail);
        peer.OnMessage(0xA101, 0xA102, peers::shop::Store(1, 8, 300, 0));
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The test clock, the shop tab index, the role data and the tables belong to singletons or
    // static state, so they are put back here for the tests that follow.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        GlobalData::SetLocalClock(nullptr);
        ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(0);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // The requests of the arena and store messages, in order.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out;
        // The range takes in the store and arena messages, such as 0xA101 and 0xA703, and leaves
        // out the look at a player, 0xAB07, and the fight, 0xAA01.
        for (const auto& r : peer.received())
            if (r.id >= 0xA100 && r.id <= 0xA7FF) out.push_back(r.id);
        return out;
    }
    void Settle() {
        for (int i = 0; i < 6; ++i) world.Step();
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Opens the screen with the peer answering the arena data with `rivals` and a cool-down end.
    AsyncPvpUIPanel* Open(RecordList<ArenaRe> rivals, int64_t resetTime = 0, int32_t place = 13) {
        // A test may open the screen several times, each time with other data; it closes the open
        // panels in between. The default reset time of 0 lies far in the past, so there is no
        // cool-down.
        auto query = std::make_shared<QueryArenaResp>();
        query->setResult(1);
        query->setPlace(place);
        query->setMaxPlace(place);
        query->setResetTime(resetTime);
        query->setCount(static_cast<int32_t>(rivals.size()));
        query->setList(rivals);
        peer.OnMessage(0xA701, 0xA702, query);
        if (!world.mgr().OpenUI("AsyncPvpUIPanel")) return nullptr;
        AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
        if (!screen || !RunUntil([&] { return screen->GetQueryResp() && screen->GetShopResp(); })) return nullptr;
        // Both replies are in at this point, but the screen still gets a few frames to fill its
        // labels and rows.
        Settle();
        return screen;
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> names;
        engine::GameObject* grid = world.FindAny(std::string(kMatch) + "Matchs/Grid");
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i) {
            engine::GameObject* item = grid->transform()->GetChild(i)->gameObject();
            // Hidden items are skipped, because a shorter list leaves the spare ones in the grid,
            // inactive, for later use.
            if (item->activeSelf()) names.push_back(item->name());
        }
        return names;
    }
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->spriteName() : std::string();
    }
    int64_t SecondsLeft(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* t = go ? go->GetComponent<TimeRecount>() : nullptr;
        return t ? t->timeInSecondsLeft() : -1;
    }

    peers::GamePeer peer;
    testing::ShippedWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
};

TEST_F(ArenaScreen, TheStartingTabAndTheFirstRequests) {
    struct Case {
        int32_t shopIndex;
        const char* pane;  // the pane shown
        int toggle;        // the tab that cannot be pressed again
    } cases[] = {{0, "0Match", 0}, {2, "2Shop", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(c.shopIndex);
        // The peer keeps what it received through both cases, so the requests of this opening are
        // those after this mark.
        const size_t before = Ids().size();
        ASSERT_NE(Open({}), nullptr);
        for (const char* pane : {"0Match", "1Rank", "2Shop"})
            EXPECT_EQ(Shown(std::string(kPanel) + "Info/PVPFunction/" + pane), std::string(pane) == c.pane) << pane;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* toggle = world.FindAny(std::string(kPanel) + "Info/Toggles/Toggle" + std::to_string(i));
            // The current tab's collider is off, so it cannot be tapped again, while the other two
            // stay tappable.
            EXPECT_EQ(toggle->GetComponent<widgets::BoxCollider>()->enabled(), i != c.toggle) << i;
            EXPECT_EQ(Shown(std::string(kPanel) + "Info/Toggles/Toggle" + std::to_string(i) + "/CheckMark"), i == c.toggle);
        }
        // The index is used up by the opening: it is back at 0, so the next opening starts on the
        // match tab unless it is set again.
        EXPECT_EQ(ShopPaymentData::Instance().get_OpenAsyncPvpShopTabIndex(), 0);
        const std::vector<int32_t> ids = Ids();
        // The store is asked before the arena, and nothing else in that range is sent, even when
        // the shop tab comes first.
        EXPECT_EQ(std::vector<int32_t>(ids.begin() + static_cast<long>(before), ids.end()), (std::vector<int32_t>{0xA101, 0xA701}));
        EXPECT_EQ(Bodies(0xA101).back(), (Bytes{1}));
        // The amount that SetUp gave the store reply.
        EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelCourage"), "300");
        world.mgr().CloseAllUI();
        Settle();
    }
    // The rank tab asks for page 1 and shows the my-rank button in place of the currency.
    ASSERT_NE(Open({}), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/Toggles/Toggle1"));
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xA703).empty(); }));
    EXPECT_EQ(Bodies(0xA703), std::vector<Bytes>{(Bytes{0, 1})});
    EXPECT_TRUE(Shown(std::string(kPanel) + "Info/Card/ButtonMyRank"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "Info/Card/LabelCourage"));
}

TEST_F(ArenaScreen, TheCardCountsDownToTodaysOrTomorrowsSettlement) {
    struct Case {
        int hour, minute, second;
        int64_t left;  // seconds
    } cases[] = {{20, 59, 30, 30}, {21, 0, 30, 23 * 3600 + 59 * 60 + 30}, {21, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Set before the screen opens, since the time left is worked out when the reply arrives.
        gClock = At(c.hour, c.minute, c.second);
        ASSERT_NE(Open({}, 0, 21), nullptr);
        // Counted from the reply; the frames since may have taken one second off.
        const int64_t shown = SecondsLeft(std::string(kPanel) + "Info/Card/LabelTimer");
        EXPECT_TRUE(shown == c.left || shown == c.left - 1) << shown;
        EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelRank"), "21");
        EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelTime"), XmlFile::Instance().GetText("async_1", {"21:00"}));
        world.mgr().CloseAllUI();
        Settle();
    }
}

TEST_F(ArenaScreen, OpponentsAreReusedByPositionWithDigitsAndPrizes) {
    ASSERT_NE(Open({Rival(1, 1, 12345), Rival(2, 2, 800), Rival(3, 3, 7000)}), nullptr);
    EXPECT_EQ(Items(), (std::vector<std::string>{"101_1", "102_2", "103_3"}));
    const std::string first = std::string(kMatch) + "Matchs/Grid/101_1/";
    for (int k = 0; k < 5; ++k) {
        // The digit sprites run from the left: child 0 shows zhandouli_1 for the leading 1 of
        // 12345, child 4 shows zhandouli_5.
        EXPECT_EQ(Sprite(first + "FightValue/" + std::to_string(k)), "zhandouli_" + std::to_string(k + 1));
    }
    EXPECT_FALSE(Shown(first + "FightValue/5")) << "12345 has five digits";
    EXPECT_TRUE(Shown(first + "ButtonFight/1")) << "the fight button named by arena id";
    EXPECT_EQ(world.LabelText(first + "LabelName"), "R1");
    EXPECT_EQ(world.LabelText(first + "Head/LabelRank"), "1");
    EXPECT_EQ(world.LabelText(first + "LabelLv"), XmlFile::Instance().GetText("level", {"40"}));
    EXPECT_EQ(world.LabelText(first + "Grid/LabelGetGold"), "100");
    EXPECT_EQ(world.LabelText(first + "Grid/LabelGetPvpMoney"), "50");
    EXPECT_EQ(world.LabelText(first + "Grid/LabelGetMoney"), "20000");
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Matchs/Grid/102_2/Grid/LabelGetMoney"), "5000");
    // 800 fills children 0 to 2, so the fourth digit must be hidden.
    EXPECT_FALSE(Shown(std::string(kMatch) + "Matchs/Grid/102_2/FightValue/3")) << "800";

    // Two: the third hidden; three again: shown.
    AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
    // Given directly to the match tab, without a request. The third item is hidden, not destroyed,
    // and the three opponents after it bring it back under a new name.
    screen->match.SetAsyncMatchData({Rival(4, 4, 100), Rival(5, 5, 100)});
    EXPECT_EQ(Items(), (std::vector<std::string>{"104_4", "105_5"}));
    screen->match.SetAsyncMatchData({Rival(6, 6, 100), Rival(7, 7, 100), Rival(8, 8, 100)});
    EXPECT_EQ(Items(), (std::vector<std::string>{"106_6", "107_7", "108_8"}));
    // An empty list changes no item: the opponents shown stay named and shown.
    screen->match.SetAsyncMatchData({});
    EXPECT_EQ(Items(), (std::vector<std::string>{"106_6", "107_7", "108_8"}));
    EXPECT_EQ(screen->match.matchList.size(), 3u);

    // The head asks for its player with the arena id.
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Matchs/Grid/107_7/Head/Icon"));
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xAB07).empty(); }));
    // Role id 107 and arena id 7, four bytes each.
    EXPECT_EQ(Bodies(0xAB07), std::vector<Bytes>{(Bytes{0, 0, 0, 107, 0, 0, 0, 7})});
}

TEST_F(ArenaScreen, TheEnergyLineOrTheCoolDownWithItsReset) {
    // One second past: ready.
    AsyncPvpUIPanel* screen = Open({Rival(1, 1, 100)}, At(19, 59, 59) + 0);
    ASSERT_NE(screen, nullptr);
    // A challenge costs 2 and the player has 37, the energy set in SetUp. The square brackets are
    // colour marks inside the label's text.
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "LabelMgr/LabelNeedSp/LabelValue"), "[b03500]2[-][51320f]/37");
    EXPECT_TRUE(Shown(std::string(kMatch) + "ButtonRefresh"));
    EXPECT_FALSE(Shown(std::string(kMatch) + "ButtonCD"));
    EXPECT_FALSE(Shown(std::string(kMatch) + "LabelMgr/LabelTime"));
    world.mgr().CloseAllUI();
    Settle();

    // 90 s ahead: the count-down and the reset; at its end ready again without a query.
    screen = Open({Rival(1, 1, 100)}, At(20, 1, 30));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(std::string(kMatch) + "ButtonCD"));
    EXPECT_FALSE(Shown(std::string(kMatch) + "ButtonRefresh"));
    EXPECT_FALSE(Shown(std::string(kMatch) + "LabelMgr/LabelNeedSp"));
    const int64_t left = SecondsLeft(std::string(kMatch) + "LabelMgr/LabelTime/LabelValue");
    EXPECT_TRUE(left == 90 || left == 89) << left;
    const size_t queries = Bodies(0xA701).size();
    // Two times have to move: the test clock, which says whether the cool-down is over, and the
    // world's own time, which runs the count-down. Both end one second past the 90.
    gClock = At(20, 1, 31);
    world.Advance(91);
    EXPECT_TRUE(Shown(std::string(kMatch) + "ButtonRefresh"));
    EXPECT_FALSE(Shown(std::string(kMatch) + "ButtonCD"));
    EXPECT_EQ(Bodies(0xA701).size(), queries);

    // The reset dialog: OK with too little gold shows the shortage and sends nothing; with
    // enough it sends 0xA707.
    screen->GetQueryResp()->setResetTime(At(20, 10, 0));
    screen->match.SetLabelData();
    // The reset costs 20. The peer's count adds up over the loop, so the poor case has to come
    // first: 10 gold leaves it at 0, then 100 gold brings it to 1.
    for (int64_t coin : {10, 100}) {
        SCOPED_TRACE(coin);
        info->setCoin(coin);
        ASSERT_TRUE(world.Tap(std::string(kMatch) + "ButtonCD"));
        Settle();
        EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
                  XmlFile::Instance().GetText("async_buyCD", {"20"}));
        ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
        Settle();
        // Real time, not frames: the peer receives on its own thread, and a request that should
        // not have been sent needs a chance to show up too.
        std::this_thread::sleep_for(50ms);
        Settle();
        EXPECT_EQ(Bodies(0xA707).size(), coin < 20 ? 0u : 1u);
        world.mgr().CloseUI("SystemInfoPanel");
        Settle();
    }
}

TEST_F(ArenaScreen, AChallengeNeedsTheEnergyThenSendsTheArenaFight) {
    ASSERT_NE(Open({Rival(61, 10, 100)}), nullptr);
    // One less than the cost of 2. The item's path is made of role id 161 and arena id 61, and the
    // fight button under it is named by the arena id alone.
    detail->setEnergy(1);
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Matchs/Grid/161_61/ButtonFight/61"));
    Settle();
    std::this_thread::sleep_for(50ms);
    Settle();
    EXPECT_TRUE(Bodies(0xAA01).empty()) << "too little energy: the offer, nothing sent";
    world.mgr().CloseAllUI();
    Settle();
    // The same opponent again, after every panel has been closed, so the offer from the first try
    // is gone before the energy is raised.
    ASSERT_NE(Open({Rival(61, 10, 100)}), nullptr);
    detail->setEnergy(37);
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Matchs/Grid/161_61/ButtonFight/61"));
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xAA01).empty(); }));
    // fightType 2, isFight 0, defendStr "61", no positions.
    EXPECT_EQ(Bodies(0xAA01), std::vector<Bytes>{(Bytes{2, 0, 0, 2, '6', '1', 0, 0, 0, 0})});
}

}  // namespace
}  // namespace game::arena_screen_test
