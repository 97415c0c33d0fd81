// The rank screen against the game peer, on the shipped first scene: the opening tab and its one
// request, a tab's request once per opening, rows reused and destroyed, scrolling above three
// rows, the own rows by each tab's rule, the fight value's digits and a row's tap asking for
// its player.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "features/rank/RankUIPanel.h"
#include "model/RankData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/BossScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::rank_screen_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// Ends in a slash, so a tab's name or a path such as Toggles/Toggle1 is appended directly.
constexpr const char* kPanel = "UI Root/Camera/RankUIPanel/RealPanel/Info/";

// Runs the shipped scene as a client connected to a scripted peer in the same process. Frames
// advance only when world.Step runs, so waits on the client's own state go through RunUntil or
// Settle, while waits on what the peer has received use the peer's own timed calls.
class RankScreen : public ::testing::Test {
protected:
    // The tables, message config and scripted answers are in place before the connection is made.
    // A fatal failure here skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        Lists(25);
        // Connecting needs frames to run, hence the step callback. The wait for the peer to see
        // the client is tried only if connecting succeeded.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The connection, RankData and XmlFile are shared beyond one test, so they are reset here. The
    // open tag index goes back to 0 so that the next test starts from a plain opening.
    void TearDown() override {
        testing::ResetGameConnection();
        RankData::Instance().set_OpenTagIndex(0);
        XmlFile::Reset();
    }
    // Every type answers with `count` entries (own rank 5, own value 0, best 0; mutual rank myRank).
    void Lists(int32_t count, int32_t mutualRank = 0, int64_t myParam = 0) {
        // This answer is built per request, since it repeats the rank type asked for. The mutual
        // list below takes nothing from its request and is built once.
        peer.OnRequest<RankReq>(0xD130, 0xD131, [count, myParam](const RankReq& req) -> std::shared_ptr<MessageBody> {
            return peers::boss::RankList(req.getRankType(), count, 5, myParam, 0);
        });
        peer.OnMessage(0xC031, 0xC032, peers::boss::MutualList(count, mutualRank, 77));
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Returns the bodies of the received messages with this id, in order of receipt, without the
    // first 24 payload bytes. Each matching payload must be at least that long for the range to be
    // valid.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // A non-null panel does not mean its list has arrived: tests that read rows first wait for the
    // tab's lists counter to reach 1.
    RankUIPanel* Open() {
        if (!world.mgr().OpenUI("RankUIPanel")) return nullptr;
        return RankUIPanel::get_Instance();
    }
    engine::Transform* Grid(const char* tab) const {
        engine::GameObject* go = world.FindAny(std::string(kPanel) + tab + "/Info/ScrollView/GridParent/Grid");
        return go ? go->transform() : nullptr;
    }
    // A missing object or component also gives false, so only a true result proves that the view
    // was found.
    bool Scrolls(const char* tab) const {
        engine::GameObject* go = world.FindAny(std::string(kPanel) + tab + "/Info/ScrollView");
        auto* view = go ? go->GetComponent<widgets::UIScrollView>() : nullptr;
        return view && view->enabled();
    }
    std::string OwnRank(const char* tab) const {
        return world.LabelText(std::string(kPanel) + tab + "/Info/MyRank/Head/LabelRank");
    }
    // Used where there is no event to wait for, for example to give an unwanted second request a
    // chance to show up.
    void Settle() {
        for (int i = 0; i < 3; ++i) world.Step();
    }

    // Declared before world, so the peer is constructed first and destroyed last, outliving the
    // client that talks to it.
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(RankScreen, APlainOpeningAsksForTheLevelListOnceAndARevisitedTabAsksNoMore) {
    RankUIPanel* ranks = Open();
    ASSERT_NE(ranks, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ranks->levelRank->lists == 1; }));
    EXPECT_EQ(Bodies(0xD130), (std::vector<Bytes>{{1, 0, 1}})) << "type 1, page 1";
    EXPECT_TRUE(world.FindAny(std::string(kPanel) + "Level")->activeSelf());
    for (const char* other : {"FightValue", "Boss", "HerosNum", "DuiGong"})
        EXPECT_FALSE(world.FindAny(std::string(kPanel) + other)->activeSelf()) << other;

    // The first visit to Toggle1 waits for its list. Leaving and returning must then add nothing
    // to the recorded requests.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Toggles/Toggle1"));
    ASSERT_TRUE(RunUntil([&] { return ranks->fightValueRank->lists == 1; }));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Toggles/Toggle0"));
    Settle();
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Toggles/Toggle1"));
    Settle();
    EXPECT_TRUE(world.FindAny(std::string(kPanel) + "FightValue")->activeSelf());
    EXPECT_EQ(Bodies(0xD130), (std::vector<Bytes>{{1, 0, 1}, {2, 0, 1}})) << "no second request of a tab";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Toggles/Toggle4"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xC031));
    // The expected value is one message with an empty body, not an absence of messages.
    EXPECT_EQ(Bodies(0xC031), (std::vector<Bytes>{{}})) << "the mutual list is asked by its head";
}

TEST_F(RankScreen, TenEntriesAfterTwentyFiveKeepTenRowsAndOnlyMoreThanThreeRowsScroll) {
    RankUIPanel* ranks = Open();
    ASSERT_NE(ranks, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ranks->levelRank->lists == 1; }));
    engine::Transform* grid = Grid("Level");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 25);
    // Kept to compare by address later, which tells a reused row from a new one with the same
    // name.
    engine::GameObject* first = grid->GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), "1-100001");
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Level/Info/ScrollView/GridParent/Grid/1-100001/LabelName"), "Role1");
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Level/Info/ScrollView/GridParent/Grid/1-100001/LabelLv"), "Lv:39");
    EXPECT_TRUE(Scrolls("Level"));

    // The order matters: 25 rows shrink to 10, then to 3, where scrolling stops, then grow to 4,
    // where it must come back. The empty list below relies on 4 being last.
    struct Case {
        int32_t count;
        bool scrolls;
    } cases[] = {{10, true}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Hands the list straight to the tab without a request, so only row handling is exercised.
        ranks->levelRank->SetLevelRankData(peers::boss::RankList(1, c.count, 5, 0, 0)->getList());
        Settle();
        ASSERT_EQ(grid->childCount(), c.count);
        EXPECT_EQ(grid->GetChild(0)->gameObject(), first) << "rows are reused in place";
        // Names join the place and the role id: with 10 entries the last row is 10-100010.
        EXPECT_EQ(grid->GetChild(c.count - 1)->gameObject()->name(),
                  std::to_string(c.count) + "-" + std::to_string(100000 + c.count));
        EXPECT_EQ(Scrolls("Level"), c.scrolls);
    }
    // An empty list keeps the rows.
    ranks->levelRank->SetLevelRankData({});
    Settle();
    EXPECT_EQ(grid->childCount(), 4);
}

TEST_F(RankScreen, OwnRowsFollowEachTabsRule) {
    RankUIPanel* ranks = Open();
    ASSERT_NE(ranks, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ranks->levelRank->lists == 1; }));
    // Read from the text table, so the expectation follows the shipped wording.
    const std::string unranked = XmlFile::Instance().GetText("RankUIPanel_UnRanking");
    EXPECT_EQ(OwnRank("Level"), "5");
    // The boss tab: no damage (myParam 0) is unranked whatever the place (5).
    auto boss = peers::boss::RankList(3, 2, 5, 0, 0);
    ranks->bossHurtRank->SetBossHurtData(boss->getList());
    ranks->bossHurtRank->SetMyBossHurtRankInfo(boss);
    EXPECT_EQ(OwnRank("Boss"), unranked);
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Boss/Info/MyRank/SumHurt"),
              XmlFile::Instance().GetText("RankUIPanel_SumHurt") + "0");
    // Only the damage changes, from 0 to 900. The place was 5 all along and now becomes visible.
    boss->setMyParam(900);
    ranks->bossHurtRank->SetMyBossHurtRankInfo(boss);
    EXPECT_EQ(OwnRank("Boss"), "5");
    // An empty boss list shows the tip over the rows it had.
    ranks->bossHurtRank->SetBossHurtData({});
    EXPECT_TRUE(world.FindAny(std::string(kPanel) + "Boss/Info/BossTip")->activeSelf());
    EXPECT_EQ(Grid("Boss")->childCount(), 2);
    // Mutual attack counts from 0; below 0 is unranked.
    struct Case {
        int32_t myRank;
        std::string shown;
    } cases[] = {{0, "1"}, {-1, unranked}, {4, "5"}};
    for (const Case& c : cases) {
        auto mutual = peers::boss::MutualList(3, c.myRank, 77);
        ranks->duigongRank->SetDuiGongRankData(mutual->getList());
        ranks->duigongRank->SetMyDuiGongRankData(mutual);
        EXPECT_EQ(OwnRank("DuiGong"), c.shown) << c.myRank;
    }
    Settle();
    // The row's name keeps the place as received, 0, while its label shows 1.
    EXPECT_EQ(Grid("DuiGong")->GetChild(0)->gameObject()->name(), "0-200001") << "the zero-based place";
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "DuiGong/Info/ScrollView/GridParent/Grid/0-200001/Head/LabelRank"), "1");
}

// ShowDigits is static and works on any parent with numbered children, so no panel is opened. Five
// digits on six children leave the last one hidden.
TEST_F(RankScreen, AFightValueShowsItsDigitsOnTheChildrenThereAre) {
    engine::GameObject* num = engine::GameObject::Create("Num");
    std::vector<engine::GameObject*> digits;
    for (int k = 1; k <= 6; ++k) {
        engine::GameObject* d = engine::GameObject::Create(std::to_string(k));
        d->transform()->SetParent(num->transform(), false);
        d->AddComponent<widgets::UISprite>();
        digits.push_back(d);
    }
    FightValueRank::ShowDigits(num->transform(), 12345);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(digits[static_cast<size_t>(k)]->activeSelf());
        // Children are named from 1 but indexed from 0 here: index 0 is child 1 and shows sprite
        // 1, the leading digit of 12345.
        EXPECT_EQ(digits[static_cast<size_t>(k)]->GetComponent<widgets::UISprite>()->spriteName(), std::to_string(k + 1));
    }
    EXPECT_FALSE(digits[5]->activeSelf());
    engine::Destroy(num);
}

TEST_F(RankScreen, ARowsCheckButtonAsksForTheRoleAfterItsDash) {
    RankUIPanel* ranks = Open();
    ASSERT_NE(ranks, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ranks->levelRank->lists == 1; }));
    engine::Transform* row = Grid("Level")->GetChild(2);
    // Renaming the third row changes its role id but not its place, so the request shows that the
    // id comes from the name at the time of the tap.
    row->gameObject()->set_name("3-100245");
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Level/Info/ScrollView/GridParent/Grid/3-100245/ButtonCheck"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAB07));
    // 100245 is 0x00018795, sent high byte first as 0, 1, 0x87, 0x95, with four zero bytes after
    // it.
    EXPECT_EQ(Bodies(0xAB07), (std::vector<Bytes>{{0, 1, 0x87, 0x95, 0, 0, 0, 0}}));
}

}  // namespace
}  // namespace game::rank_screen_test
