// The real-time arena screen against the game peer, on the shipped first scene: the opening
// (shop tab on request, the rank-up congratulation), the tabs, the base page's rank, points and
// promotion rule (points bar or series marks), the award cue, the fight records, matching and
// the VS page that enters the fight 3.0 s later.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "features/pvp/SyncPvpPanel.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::real_time_arena_screen_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// kReal ends in a slash for a child's path, while kMarks ends in the middle of a name: a slot
// number from 0 to 4 completes it.
constexpr const char* kReal = "UI Root/Camera/SyncPvpPanel/RealPanel/";
constexpr const char* kMarks = "UI Root/Camera/SyncPvpPanel/RealPanel/Content/Rule/Jifen/Fenshu/Jinji/Sprite_";

class RealTimeArenaScreen : public ::testing::Test {
protected:
    // The role record is kept in the fixture as well as given to RoleData. Both refer to the same
    // object, so a test changes the player's energy through detail without setting the record
    // again. It is in place before the connection and before a window opens.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(10);
        RoleData::Instance().set_RoleDetail(detail);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // These singletons outlive the fixture. A lastMilitaryRank left at 3 would suppress the
    // congratulation the opening test expects, and the VS page test leaves the battle state at
    // PVP.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        ShopPaymentData::Instance().set_OpenSyncPvpShopTabIndex(0);
        SyncPvpData& pvp = SyncPvpData::Instance();
        pvp.baseData.reset();
        pvp.lastMilitaryRank = 0;
        pvp.rankPageNum = 0;
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_CurrentBattleState(BattleState::PVE);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Used before asserting that a message was not sent: frames to send it, wall time for it to
    // cross the socket, then frames again.
    void SettleOverTheSocket() {
        world.Step(6);
        std::this_thread::sleep_for(50ms);
        world.Step(6);
    }
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Looks at the whole parent chain, so an active object under an inactive parent is hidden. A
    // missing object also reads as hidden.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Reads the sprite's name whether or not it is visible, and gives an empty string when the
    // object or its sprite is missing; visibility is checked apart, with Shown.
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->spriteName() : std::string();
    }
    // Two frames run before the panel is handed out, so tests see it after its opening work. Null
    // means that the window did not open.
    SyncPvpPanel* Open() {
        if (!world.mgr().OpenUI("SyncPvpPanel")) return nullptr;
        world.Step(2);
        return SyncPvpPanel::Instance();
    }
    // Wins, losses and ranking are the same in each record; the base page test expects the 4 and
    // the 33 set here. A new object is made each time, so a test can change its own freely.
    static std::shared_ptr<SyncPvpBaseData> Base(uint8_t rank, int32_t point) {
        auto b = std::make_shared<SyncPvpBaseData>();
        b->militaryRank = rank;
        b->point = point;
        b->win = 4;
        b->lose = 2;
        b->rankNum = 33;
        return b;
    }

    peers::GamePeer peer;
    testing::ShippedWorld world;
    std::shared_ptr<RoleDetailResp> detail;
};

TEST_F(RealTimeArenaScreen, OpeningAsksForTheStandingAndTheStore) {
    // On the shop tab when asked: no congratulation, the index back to 0.
    SyncPvpData::Instance().baseData = Base(3, 0);
    // The cached rank 3 is above the last shown rank 0, which would bring the congratulation; the
    // request for tab 2 takes precedence. The index is used up by this opening, so the next one
    // starts normally and does congratulate.
    ShopPaymentData::Instance().set_OpenSyncPvpShopTabIndex(2);
    SyncPvpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentToggleNum, 2);
    EXPECT_TRUE(Shown(std::string(kReal) + "Content/Mall"));
    EXPECT_FALSE(Shown(std::string(kReal) + "CongratulatePanel"));
    EXPECT_EQ(ShopPaymentData::Instance().get_OpenSyncPvpShopTabIndex(), 0);
    ASSERT_TRUE(RunUntil([&] { return Sent(0xC009) == 1 && Sent(0xA101) == 1; }));
    // back() is the last message received, so this relies on the store request going out after the
    // standing request.
    EXPECT_EQ(peer.received().back().payload.back(), 5) << "store 5";
    world.mgr().CloseAllUI();
    world.Step(3);

    // A cached rank above the last shown: the congratulation; the base tab again asks anew;
    // the current tab does nothing.
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(std::string(kReal) + "CongratulatePanel"));
    EXPECT_EQ(world.LabelText(std::string(kReal) + "CongratulatePanel/militaryLabel"), "黄金");
    // Opening records the congratulated rank, so the same rank is not above the last shown one any
    // more.
    EXPECT_EQ(SyncPvpData::Instance().lastMilitaryRank, 3);
    ASSERT_TRUE(world.Tap(std::string(kReal) + "CongratulatePanel/Texture"));
    EXPECT_FALSE(Shown(std::string(kReal) + "CongratulatePanel"));
    ASSERT_TRUE(RunUntil([&] { return Sent(0xC009) == 2; }));
    // The result of the tap is not asserted, as nothing has to react. The settling wait gives a
    // wrongly sent request time to reach the peer before the count is checked.
    world.Tap(std::string(kReal) + "Tag/tag1");
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xC009), 2u) << "the current tab";
    ASSERT_TRUE(world.Tap(std::string(kReal) + "Tag/tag2"));
    ASSERT_TRUE(RunUntil([&] { return Sent(0xC011) == 1; }));
    EXPECT_TRUE(Shown(std::string(kReal) + "Role/RoleInfo/MyRankButton"));
    EXPECT_FALSE(Shown(std::string(kReal) + "Role/RoleInfo/Money"));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(world.Tap(std::string(kReal) + "Tag/tag1"));
    // Both totals are 3: one from each of the two openings and one from coming back to the base
    // tab, which asks for the standing and the store again.
    ASSERT_TRUE(RunUntil([&] { return Sent(0xC009) == 3 && Sent(0xA101) == 3; }));

    // Closing resets the rank page.
    SyncPvpData::Instance().rankPageNum = 4;
    // The page number was set to 4 just before, so the 0 below can only come from the closing.
    world.mgr().CloseUI("SyncPvpPanel");
    world.Step(3);
    EXPECT_EQ(SyncPvpData::Instance().rankPageNum, 0);
}

TEST_F(RealTimeArenaScreen, TheBasePageShowsTheRankAndItsRule) {
    SyncPvpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // 300 of 1200 points towards rank 3's promotion: a quarter of the bar.
    auto base = Base(3, 300);
    SyncPvpData::Instance().baseData = base;
    // The page is filled directly, not through a server reply, so the values shown are exactly
    // those of this record. The same record is also put in the cache.
    panel->InitBasePanel(base);
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Role/MilitaryRank/name"), "黄金");
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Role/RoleInfo/Point/point"), "300");
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Role/RoleInfo/Win/win"), XmlFile::Instance().GetText("my_sync_pvp_win_count", {"4"}));
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Role/RoleInfo/Rank/rank"), "33");
    // The text must not show a backslash followed by the letter n: this line looks for those two
    // characters, and the next one for the real line break in their place.
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Content/Rule/Explain/Panel/explain").find("\\n"), std::string::npos);
    EXPECT_NE(world.LabelText(std::string(kReal) + "Content/Rule/Explain/Panel/explain").find('\n'), std::string::npos);
    auto* bar = world.FindAny(std::string(kReal) + "Content/Rule/Jifen/Fenshu/Putong/jindutiao")->GetComponent<widgets::UISprite>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    // Base leaves the award dictionary empty. The second half of the test marks rank 8 as ready,
    // and the cue appears even though there is no next rank.
    EXPECT_FALSE(Shown(std::string(kReal) + "Role/AwardCue")) << "no award ready";
    EXPECT_TRUE(Shown(std::string(kReal) + "Content/Rule/Jifen/To"));

    // The highest rank: no next one.
    base = Base(8, 100);
    base->militartAwardDic = {{8, true}};
    SyncPvpData::Instance().baseData = base;
    panel->InitBasePanel(base);
    EXPECT_FALSE(Shown(std::string(kReal) + "Content/Rule/Jifen/To"));
    EXPECT_FALSE(Shown(std::string(kReal) + "Content/Rule/Jifen/Fenshu"));
    // With To hidden, From has a position of its own, so its place is part of what changes at the
    // highest rank.
    EXPECT_EQ(world.FindAny(std::string(kReal) + "Content/Rule/Jifen/From")->transform()->localPosition(),
              engine::Vector3(176.3f, 114.4f, 0));
    EXPECT_TRUE(Shown(std::string(kReal) + "Role/AwardCue"));
}

TEST_F(RealTimeArenaScreen, SeriesMarksFollowTheRecordsBits) {
    // Slot k shows bit k, lowest bit first, 1 being a win. 6 is 110 in binary: slot 0 is a loss,
    // slots 1 and 2 are wins. Wins plus losses give the number of marks, 3 and 2 in the first two
    // cases; the third has 7 fights but stops at the five slots. The number ending a sprite's name
    // is not the slot: it runs 2, 1, 0 in the first case but 0, 1 for record 0.
    struct Case {
        uint8_t record, wins, losses;
        std::vector<std::string> slots;  // "" hidden
    } cases[] = {
        {6, 2, 1, {"pvp_jifen_lose_2", "pvp_jifen_win_1", "pvp_jifen_win_0", "", ""}},
        {0, 0, 2, {"pvp_jifen_lose_0", "pvp_jifen_lose_1", "", "", ""}},
        {0b10111, 4, 3, {"pvp_jifen_win_4", "pvp_jifen_win_3", "pvp_jifen_win_2", "pvp_jifen_lose_1", "pvp_jifen_win_0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.record));
        SyncPvpPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        auto base = Base(2, 500);
        // This flag switches the page from the points bar to the series marks, so the bar stays
        // hidden although the record has 500 points.
        base->isMilitaryFight = true;
        base->militaryFightRecord = c.record;
        base->militaryWinCount = c.wins;
        base->militaryLoseCount = c.losses;
        SyncPvpData::Instance().baseData = base;
        panel->InitBasePanel(base);
        EXPECT_FALSE(Shown(std::string(kReal) + "Content/Rule/Jifen/Fenshu/Putong"));
        for (size_t k = 0; k < 5; ++k) {
            const std::string mark = kMarks + std::to_string(k);
            EXPECT_EQ(Shown(mark), !c.slots[k].empty()) << k;
            if (!c.slots[k].empty()) {
                EXPECT_EQ(Sprite(mark), c.slots[k]) << k;
            }
        }
        // Closes the window and lets frames pass, so the next case goes through a full opening.
        world.mgr().CloseAllUI();
        world.Step(3);
    }
}

TEST_F(RealTimeArenaScreen, RecordsAndMatching) {
    SyncPvpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->InitRecordPanel({});
    EXPECT_TRUE(Shown(std::string(kReal) + "Content/NoRecord"));
    auto record = [](const char* name, bool win) {
        auto r = std::make_shared<SyncPvpFightRecordData>();
        r->targetName = name;
        r->isWin = win;
        r->militaryRank = 2;
        r->targetLevel = 12;
        return r;
    };
    // Two fills follow each other with no frame between them. The second must replace the first: 3
    // rows and then 2 must leave 2, not 5.
    panel->InitRecordPanel({record("A", true), record("B", false), record("C", true)});
    panel->InitRecordPanel({record("D", false), record("E", true)});
    // Destroyed rows leave their parent only at the end of a frame, so the children are counted
    // after frames have run.
    world.Step(2);
    engine::Transform* grid = world.FindAny(std::string(kReal) + "Content/Record/Record/Grid")->transform();
    ASSERT_EQ(grid->childCount(), 2) << "the second fill's rows only";
    // Both rows have the same name and the path finds the first, so "D" shows that the newest fill
    // starts the list.
    EXPECT_EQ(world.LabelText(std::string(kReal) + "Content/Record/Record/Grid/Item(Clone)/name"), "D");
    EXPECT_EQ(grid->GetChild(1)->localPosition(), engine::Vector3(0, -100, 0));
    EXPECT_FALSE(Shown(std::string(kReal) + "Content/NoRecord"));

    // Matching: too little energy sends nothing; enough sends 0xC001.
    detail->setEnergy(1);
    // The tap itself succeeds; only the request is held back. The energy was lowered to 1 in the
    // shared role record, which the panel reads at the tap.
    ASSERT_TRUE(world.Tap(std::string(kReal) + "Content/Rule/Pipei/Button"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xC001), 0u);
    world.mgr().CloseUI("GoldBuyTip");
    detail->setEnergy(10);
    ASSERT_TRUE(world.Tap(std::string(kReal) + "Content/Rule/Pipei/Button"));
    ASSERT_TRUE(RunUntil([&] { return Sent(0xC001) == 1; }));
}

TEST_F(RealTimeArenaScreen, TheVsPageNamesBothSidesThenEntersTheFight) {
    SyncPvpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Builds one side's record. Each hero is a pair of hero number and deploy status, and status 1
    // marks the main hero.
    auto role = [](const char* name, uint8_t side, std::vector<std::pair<int32_t, uint8_t>> heroes) {
        auto r = std::make_shared<RoleInfoVo>();
        r->setNickName(name);
        r->setSide(side);
        r->setStage(2);
        RecordList<WarriorDataVo> list;
        for (auto [no, deploy] : heroes) {
            auto w = std::make_shared<WarriorDataVo>();
            w->setHeroNo(no);
            w->setDeployStatus(deploy);
            list.push_back(w);
        }
        r->setWarriorDataList(list);
        return r;
    };
    // Both lists are given out of order on purpose. Red comes first but has side 1 and must stand
    // on the right; Blue's main hero, 30000001 with status 1, comes second but must fill the first
    // cell.
    panel->ShowVSPanel({role("Red", 1, {{30000002, 1}}), role("Blue", 0, {{35000001, 2}, {30000001, 1}})});
    const std::string vs = std::string(kReal) + "VSPanel/";
    EXPECT_TRUE(Shown(vs));
    EXPECT_EQ(world.LabelText(vs + "Left/Name"), "Blue");
    EXPECT_EQ(world.LabelText(vs + "Right/Name"), "Red");
    EXPECT_EQ(world.LabelText(vs + "Left/LabelName"), "白银");
    engine::Transform* left = world.FindAny(vs + "Left/HeadGrid")->transform();
    ASSERT_EQ(left->childCount(), 2);
    // A missing label gives "?", which matches none of the expected names, so the check fails with
    // a readable value instead of reading through a null pointer.
    auto nameOf = [](engine::Transform* cell) {
        engine::Transform* label = cell->Find("NameLabel(Clone)");
        auto* text = label ? label->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        return text ? text->text() : std::string("?");
    };
    EXPECT_EQ(nameOf(left->GetChild(0)), "Blue") << "the main hero carries the player's name";
    EXPECT_EQ(nameOf(left->GetChild(1)), XmlFile::Instance().GetHeroInfo(35000001)->Name);
    EXPECT_FLOAT_EQ(left->GetChild(0)->localScale().x, 0.7f);
    // 2.8 s and then 0.4 s more fall on either side of the 3.0 s delay. The first check catches an
    // early entry, the second a missing one, and the margin of 0.2 s leaves room for the length of
    // a frame.
    world.Advance(2.8f);
    EXPECT_NE(RoleData::Instance().get_CurrentBattleState(), BattleState::PVP);
    world.Advance(0.4f);
    EXPECT_EQ(RoleData::Instance().get_CurrentBattleState(), BattleState::PVP);
}

}  // namespace
}  // namespace game::real_time_arena_screen_test
