// The multi-sweep window on the shipped first scene and the test clock: the reply 0xA512 from the
// game peer opens it, and its blocks are revealed one at a time: silver and experience, at most
// eight item cells, the template's texts where a run lacks them, the quick display, a block per
// run, and a prize that is no item number skipped without stopping the reveal.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "features/stages/SweepResultPanel.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/BossScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Transform.h"
#include "protocol/pve/PVEMsgSender.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::sweep_result_test {
namespace {

using namespace std::chrono_literals;
using peers::boss::Prize;

// Parent path of the revealed blocks. Block, Cells and Text append "/prizeItem_<n>" to it with n
// counted from 1, so renaming the scene's grid or the blocks breaks these lookups together.
constexpr const char* kGrid = "UI Root/Camera/SweepResultPanel/Scroll View/Grid";
// A prize key that is an item number and so becomes a cell. The keys "money" and "exp" fill labels
// instead, and "justice" is the key that is neither.
constexpr const char* kItem = "38100001";

// Runs the real request and reply over a socket: Sweep scripts the peer, sends the request and
// steps frames until the window holds its prizes, after which the tests watch the scene as the
// blocks appear. The peer is declared before the world, so the world is destroyed first, while the
// peer still exists.
class SweepResults : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body but TearDown still runs, so TearDown must cope with
    // a setup that stopped half way.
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
        // Connecting needs frames to run, hence the Step callback. The peer's own side is then
        // awaited for up to 5 s, and because of the && only once the client side has connected.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        XmlFile::Reset();
    }
    // Sweeps five times (or `runs`) with the peer answering these prizes; the window open.
    SweepResultPanel* Sweep(int32_t runs, const std::vector<Prize>& prizes) {
        // The answer is registered before the request leaves, so the peer has it ready when 0xA511
        // arrives.
        peer.OnMessage(0xA511, 0xA512, peers::boss::Sweep(1, 1, 10101, runs, prizes));
        // The request carries the run count in one byte, so runs must stay within 0 to 255 to
        // match what the peer was scripted with.
        PVEMsgSender::ReqSweep(1, 1, 10101, static_cast<uint8_t>(runs));
        SweepResultPanel* panel = nullptr;
        // An open window is not enough: the prizes must have been handed to it as well. The
        // pointer is looked up afresh at each check, and callers test it for null before use.
        testing::RunFramesUntil(
            [&] {
                engine::Transform* t = world.mgr().GetOpenUI("SweepResultPanel");
                panel = t ? t->gameObject()->GetComponent<SweepResultPanel>() : nullptr;
                return panel && panel->prizelist.has_value();
            },
            [this] { world.Step(); });
        return panel;
    }
    // Null means the block has not been revealed yet, which the tests use as their signal for
    // waiting.
    engine::Transform* Block(int n) const {
        engine::GameObject* go = world.FindAny(std::string(kGrid) + "/prizeItem_" + std::to_string(n));
        return go ? go->transform() : nullptr;
    }
    // Gives -1 for a missing block or grid, so an expected 0 also proves that the block is there
    // and merely empty.
    int Cells(int n) const {
        engine::Transform* b = Block(n);
        engine::Transform* g = b ? b->Find("Grid") : nullptr;
        return g ? g->childCount() : -1;
    }
    std::string Text(int n, const char* path) const {
        return world.LabelText(std::string(kGrid) + "/prizeItem_" + std::to_string(n) + "/" + path);
    }
    bool Until(const std::function<bool()>& done, float seconds) { return world.RunUntil(done, seconds); }

    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(SweepResults, FiveRunsAreRevealedInOrderOneBlockAtATime) {
    std::vector<Prize> prizes;
    // A prize's last value is the run it belongs to. Run 3, for example, gets 300 silver, 30
    // experience and one item entry with a count of 3, so a value shown in the wrong block is
    // noticed.
    for (uint8_t run = 1; run <= 5; ++run) {
        prizes.push_back({"money", 100 * run, 1, run});
        prizes.push_back({"exp", 10 * run, 2, run});
        prizes.push_back({kItem, run, 0, run});
    }
    SweepResultPanel* panel = Sweep(5, prizes);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sweepTimes, 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Until([&] { return Block(n) != nullptr; }, 3.0f));
        // Checked at the moment block n is first seen. For n = 5 it also shows that no sixth block
        // follows.
        EXPECT_EQ(Block(n + 1), nullptr) << "the next block waits for this one's items";
        EXPECT_EQ(Text(n, "Title/Label"), "第" + std::to_string(n) + "次扫荡");
        EXPECT_EQ(Text(n, "Silver/Label"), std::to_string(100 * n));
        EXPECT_EQ(Text(n, "Exp/Label"), std::to_string(10 * n));
        // Three prizes a run give one cell, as silver and experience go to labels. Waiting for it
        // here lets the loop look for the next block in the right state.
        ASSERT_TRUE(Until([&] { return Cells(n) == 1; }, 3.0f));
    }
    ASSERT_TRUE(Until([&] { return panel->sweepCount == 5; }, 3.0f));
    EXPECT_EQ(world.FindAny(kGrid)->transform()->childCount(), 5);
}

TEST_F(SweepResults, SilverAndExperienceOnlyShowNoCellsAndTheNextBlockFollowsTheWait) {
    SweepResultPanel* panel = Sweep(2, {{"money", 50, 1, 1}, {"exp", 5, 2, 1}, {"money", 60, 1, 2}});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return Block(1) != nullptr; }, 2.0f));
    // Stops short of the 0.3 s wait on purpose. With the 0.3 s allowed below, the second block has
    // to come between about 0.25 s and 0.55 s after the first.
    world.Advance(0.25f);
    EXPECT_EQ(Block(2), nullptr) << "within the 0.3 s wait";
    ASSERT_TRUE(Until([&] { return Block(2) != nullptr; }, 0.3f)) << "a few frames after the wait";
    EXPECT_EQ(Cells(1), 0);
    // The second run has no experience: the template's text stays.
    EXPECT_EQ(Text(2, "Exp/Label"), "0");
    EXPECT_EQ(Text(2, "Silver/Label"), "60");
}

TEST_F(SweepResults, TenItemPrizesShowTheFirstEightAndMoneyCountsTowardThem) {
    std::vector<Prize> prizes;
    for (int k = 0; k < 10; ++k) prizes.push_back({kItem, k + 1, 0, 1});
    // The second run has ten entries, one money and nine items. The limit of eight counts entries,
    // so money and seven items get through and seven cells appear.
    std::vector<Prize> second = {{"money", 10, 1, 2}};
    for (int k = 0; k < 9; ++k) second.push_back({kItem, k + 1, 0, 2});
    prizes.insert(prizes.end(), second.begin(), second.end());
    SweepResultPanel* panel = Sweep(2, prizes);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return panel->sweepCount == 2; }, 6.0f));
    EXPECT_EQ(Cells(1), 8);
    EXPECT_EQ(Cells(2), 7) << "the money entry is one of the eight";
    // No silver in the first run: the template's text.
    EXPECT_EQ(Text(1, "Silver/Label"), "0");
}

TEST_F(SweepResults, ABackdropTapInTheWaitShowsTheRestWithoutWaits) {
    std::vector<Prize> prizes;
    // Five items make the quick display measurable: one by one they would arrive over several
    // waits, together they go from 0 to 5.
    for (int k = 0; k < 5; ++k) prizes.push_back({kItem, 1, 0, 1});
    prizes.push_back({kItem, 1, 0, 2});
    SweepResultPanel* panel = Sweep(2, prizes);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return Block(1) != nullptr; }, 2.0f));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SweepResultPanel/BK"));
    EXPECT_TRUE(panel->isQuickShow);
    EXPECT_EQ(Cells(1), 0) << "the wait that began still runs";
    // Lets the wait already running expire, then gives the reveal two frames to fill the block.
    world.Advance(0.3f);
    world.Step(2);
    EXPECT_EQ(Cells(1), 5) << "then every cell at once";
    ASSERT_TRUE(Until([&] { return panel->sweepCount == 2; }, 0.5f));
    // Read as soon as the count reaches 2, with no time left for a scale animation to finish.
    EXPECT_EQ(Block(2)->localScale(), engine::Vector3(1, 1, 1)) << "no pop";
}

TEST_F(SweepResults, MoreRunsThanPrizesAndAKeywordPrizeStillRevealEveryBlock) {
    testsupport::LogCapture log;
    // Four runs but prizes for the first two, so blocks 3 and 4 must come from the run count and
    // not from the prize list.
    SweepResultPanel* panel =
        Sweep(4, {{"justice", 30, 0, 1}, {kItem, 2, 0, 1}, {kItem, 3, 0, 2}});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return panel->sweepCount == 4; }, 6.0f));
    EXPECT_EQ(Cells(1), 1) << "the keyword skipped, the item after it shown";
    EXPECT_EQ(Cells(2), 1);
    EXPECT_EQ(Cells(3), 0);
    EXPECT_EQ(Cells(4), 0);
    EXPECT_EQ(Text(4, "Title/Label"), "第4次扫荡");
    EXPECT_EQ(log.Count("\"justice\""), 1u);
}

// A run's item cells are drawn over its block: the picture of a cell's rim (its quality frame's
// band) changes when the cell is taken away. Cells under the block's background leave only their
// count to be seen.
TEST_F(SweepResults, ARunsItemCellsAreDrawnOverItsBlock) {
    SweepResultPanel* panel = Sweep(2, {{"money", 50, 1, 1}, {kItem, 2, 0, 1}, {kItem, 3, 0, 2}});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return panel->sweepCount == 2; }, 6.0f));
    world.Step(3);
    const std::string cell = std::string(kGrid) + "/prizeItem_1/Grid/OnlyDisplayItem";
    ASSERT_TRUE(world.IsVisible(cell + "/Bg"));
    const auto shown = world.Render();
    ASSERT_TRUE(shown);
    const engine::Rect r = world.ScreenRect(cell + "/Bg");
    const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.width);
    // The screen rectangle measures y from the bottom and the image from the top, so the edges
    // swap. With a height of 720, y 100 and cell height 80, the rows run from 540 to 620.
    const int y0 = shown->height() - static_cast<int>(r.y + r.height), y1 = shown->height() - static_cast<int>(r.y);
    world.FindAny(cell)->SetActive(false);
    world.Step(2);
    const auto without = world.Render();
    ASSERT_TRUE(without);
    // The ring from 1 to 4 pixels inside the cell's edge.
    int differing = 0, ring = 0;
    for (int y = y0 + 1; y < y1 - 1; ++y)
        for (int x = x0 + 1; x < x1 - 1; ++x) {
            // Skips the middle and leaves a band four pixels wide. An 80 by 80 cell gives 78 * 78
            // - 70 * 70 = 1184 pixels.
            if (x >= x0 + 5 && x < x1 - 5 && y >= y0 + 5 && y < y1 - 5) continue;
            ++ring;
            differing += shown->At(x, y) != without->At(x, y) ? 1 : 0;
        }
    // Demands a sample large enough to judge by: a square cell has to be at least 19 pixels wide
    // to pass.
    ASSERT_GT(ring, 200);
    // More than three quarters must differ, written without division. Of 1184 pixels that is at
    // least 889.
    EXPECT_GT(differing * 4, ring * 3) << differing << " of " << ring << " pixels of the cell's rim";
}

}  // namespace
}  // namespace game::sweep_result_test
