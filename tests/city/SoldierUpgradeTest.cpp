// The soldier upgrade screen in the client as shipped, over the city scene and its model cameras,
// against a game server on 127.0.0.1 that answers the upgrade from the shared soldier scripts:
// the extra gold and its chance by taps and holds on the test clock, the cards and models of a
// level, the highest level, the overview's pages, and the upgrade's bytes and both replies.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "core/TimerManager.h"
#include "features/magic/SoldierUpgradePanel.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "net/records/SoldierRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "peers/SoldierScripts.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/widgets/UITexture.h"
#include "protocol/soldier/SoldierMsgSender.h"
#include "support/GameLayerNames.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::soldier_upgrade_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

// Held in a base class because a fixture's members are constructed after all its bases, and the
// world's constructor already needs the copy's options.
struct CopiedResources {
    testing::ResourceCopy copy{"soldierroad_"};
};

// Scene paths from the UI root down. Both end in a slash, so a test appends the child's path
// directly.
constexpr const char* kPanel = "UI Root/Camera/SoldierUpgradePanel/RealPanel/";
constexpr const char* kDf = "UI Root/Camera/SoldierUpgradePanel/RealPanel/DefaultPanel/";
// The item an upgrade uses up. The peer's state and the bag must name the same number, or the
// counts of the two sides would not meet; the icon's object in the Condition group carries these
// digits as its name too.
constexpr int32_t kItemNo = 38100040;

// Turns a path inside the default panel into a full scene path, so "UpBtn" gives
// ".../RealPanel/DefaultPanel/UpBtn".
std::string Df(const std::string& path) { return kDf + path; }

// Each test starts in the city with a connected peer. Levels, silver and gold are kept twice, in
// the client's singletons that the screen draws from and in `state` that the peer answers from, so
// a test that changes one side alone does so on purpose.
class SoldierUpgradeTest : public CopiedResources, public ShippedCityWorld {
protected:
    SoldierUpgradeTest() : CityWorld(copy.Options()) {}

    // The order matters: message configuration, role id and both sides' data are ready, and the
    // reply handler is registered, before the socket connects. Otherwise a request could meet a
    // peer without an answer, or the city could be entered with stale data.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return kOwnId; });
        // The store is a singleton and outlives a test, so the levels of the test before are
        // dropped first; TearDown clears it again for whichever test comes next.
        SoldierData::Instance().Clear();
        // Infantry at 3 (85 %, next 4 the highest), archers at their only row, spearmen at 19
        // (97.5 %, the next level a new model step), cavalry and advisers at 1.
        const std::pair<int, int> levels[] = {{1, 3}, {2, 1}, {3, 19}, {4, 1}, {5, 1}};
        // Writes every level to the client's store and to the peer's state, so that a success
        // counts up from the level the screen shows.
        for (auto [kind, level] : levels) {
            SoldierData::Instance().SetSoldierLevel(static_cast<uint8_t>(kind), level);
            state.levels[static_cast<uint8_t>(kind)] = level;
        }
        // 5000 silver pays for several upgrades at 800: the first leaves 4200, the second 3400.
        // The 500 gold covers the largest offer for the infantry, 150, more than once.
        Purse(5000, 500);
        state.upgradeSilver = 800;
        state.itemNo = kItemNo;
        state.items = 2;
        // Six of the item against two per upgrade, so one attempt leaves four and another is still
        // possible.
        bag = {peers::hero::Item(614, 5, kItemNo, 6)};
        BagItemData::Instance().Clear();
        BagItemData::Instance().InitBagItemList(bag);
        // The first function makes an empty request for the peer to read the bytes into, the
        // second builds the answer from it. The second locks because it uses `state` and `bag`,
        // which the test changes from its own thread.
        peer.OnRequestReplies(
            0xA413, [] { return std::make_shared<UpgradeSoldierReq>(); },
            [this](const MessageBody* r) {
                std::lock_guard lock(mutex);
                return peers::soldier::Upgrade(state, bag, static_cast<const UpgradeSoldierReq&>(*r));
            });
        // The connection needs the client's frames to run, so the world is stepped while waiting.
        // The city is entered only once the peer has seen its client.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
        ASSERT_NE(EnterCity({}), nullptr);
    }
    // Runs even when SetUp stopped at a failed assertion, hence the check that a UI manager
    // exists. The panel is closed and a frame stepped while the data it draws from is still there;
    // the connection and the stores go afterwards.
    void TearDown() override {
        if (UIMgr::Instance() && world.mgr().GetOpenUI(SoldierUpgradePanel::kPanelName))
            world.mgr().CloseUI(SoldierUpgradePanel::kPanelName);
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
        SoldierData::Instance().Clear();
        BagItemData::Instance().Clear();
    }
    // Sets the purse on both sides: money is the silver and coin the gold. It replaces the
    // client's whole role record, leaving other fields at their defaults. It takes the mutex
    // itself, so a caller must not hold it already.
    void Purse(int32_t money, int32_t coin) {
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setMoney(money);
        info->setCoin(coin);
        RoleData::Instance().set_RoleInfoResp(info);
        std::lock_guard lock(mutex);
        state.silver = money;
        state.gold = coin;
    }
    // Both read the client's record, so after a reply they show what the client made of it, not
    // what the peer holds.
    int32_t Coin() const { return RoleData::Instance().get_RoleInfoResp()->getCoin(); }
    int32_t Money() const { return RoleData::Instance().get_RoleInfoResp()->getMoney(); }

    // Opens the screen, gives it two frames to draw and takes down the loading cover before any
    // tap. Returns null when the panel did not come up, which is why the tests assert on the
    // result.
    SoldierUpgradePanel* Open() {
        EXPECT_TRUE(world.mgr().OpenUI(SoldierUpgradePanel::kPanelName));
        world.Step(2);
        NetDelayMgr::Instance().CloseLoadingUI();
        return SoldierUpgradePanel::Instance();
    }
    // Steps frames until the predicate holds or the limit is reached, and returns whether it held.
    // Replies come over a real socket, so the number of frames they take is not fixed.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    std::string Gold() const { return world.LabelText(Df("UpCost/Cost")); }
    std::string Ratio() const { return world.LabelText(Df("UpCost/AddRatio")); }
    // True only if the object and all its parents are active. A path that finds nothing counts as
    // not shown, so a negative check needs a correctly spelt path.
    bool Shown(const std::string& path) const {
        GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // The bodies of the upgrade requests the peer received (the 24-byte head cut off).
    std::vector<std::vector<uint8_t>> Upgrades() const {
        // Keeps the order of arrival and skips other messages the client sent. Every upgrade
        // payload must hold at least the 24 bytes of its head.
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == 0xA413) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // The node that carries a card's soldiers, below the camera that films them: the left camera
    // for the present level, the contrast camera for the next. Null when the camera or its node is
    // missing.
    static Transform* Mount(bool left) {
        GameObject* camera = left ? SceneMain::Instance()->newModelCamera.get() : SceneMain::Instance()->newModelContrastCamera.get();
        return camera ? camera->transform()->Find("Card") : nullptr;
    }
    // A frame for the destroyed models to go.
    size_t Models(bool left) {
        world.Step();
        Transform* m = Mount(left);
        return m ? static_cast<size_t>(m->childCount()) : 0;
    }

    testsupport::GameLayerNames layers;  // the "Model" layer, as the client names it at start
    peers::GamePeer peer;
    // Guards `state` and `bag` against the peer's reply handler. Not recursive: Purse and the
    // handler each lock it for themselves.
    std::mutex mutex;
    // The server's view of the role: levels, silver, gold, price, items needed and whether the
    // next upgrade succeeds.
    peers::soldier::State state;
    std::vector<std::shared_ptr<BagItemRe>> bag;
};

// ---- the extra gold and its chance -----------------------------------------------------------

TEST_F(SoldierUpgradeTest, EachAddRaisesTheChanceByFivePercentWithinWhatTheBaseLeaves) {
    ASSERT_NE(Open(), nullptr);
    // Ten gold buy one percent, so a step of five percent costs 50, and the infantry's base of 85
    // % leaves 15 %, which is 150 gold at most.
    ASSERT_EQ(SoldierUpgradePanel::Instance()->get_onePerCost(), 10);
    // One tap and the labels expected after it.
    struct Step {
        const char* button;  // "" for a kind change to `kind`
        int kind;
        const char* gold;
        const char* ratio;
        const char* base;
    };
    // The rows build on each other and cannot be reordered. The fourth add stays at 150 because
    // the limit is reached; the change to spearmen arrives with 50 on offer and cuts it to 20; the
    // last adds stop at 25, whose 2.5 % is shown as a whole "+2%".
    const Step steps[] = {
        {"BtnAdd", 1, "50", "+5%", "85%"},    {"BtnAdd", 1, "100", "+10%", "85%"},
        {"BtnAdd", 1, "150", "+15%", "85%"},  {"BtnAdd", 1, "150", "+15%", "85%"},
        {"BtnReduce", 1, "100", "+10%", "85%"}, {"BtnReduce", 1, "50", "+5%", "85%"},
        {"", 3, "20", "+2%", "97.5%"},        // a kind change truncates 2.5 % first: 2 × 10
        {"BtnReduce", 3, "0", "+0%", "97.5%"}, {"BtnReduce", 3, "0", "+0%", "97.5%"},  // not below 0
        {"BtnAdd", 3, "25", "+2%", "97.5%"},  // one add multiplies first: 2.5 × 10
        {"BtnAdd", 3, "25", "+2%", "97.5%"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " -> " + s.gold);
        if (*s.button)
            ASSERT_TRUE(world.Tap(Df(std::string("UpCost/") + s.button)));
        else
            ASSERT_TRUE(world.Tap(Df("TypeBtns/" + std::to_string(s.kind))));
        EXPECT_EQ(SoldierUpgradePanel::Instance()->GetCurType(), s.kind);
        EXPECT_EQ(Gold(), s.gold);
        EXPECT_EQ(Ratio(), s.ratio);
        EXPECT_EQ(world.LabelText(Df("UpCost/BaseRatio")), s.base);
    }
}

TEST_F(SoldierUpgradeTest, ATapChangesTheGoldOnceAtTheReleaseAndAHoldEveryTenthOfASecondAfterFourTenths) {
    ASSERT_NE(Open(), nullptr);
    // A short tap: nothing at the press, one add at the release.
    ASSERT_TRUE(world.Press(Df("UpCost/BtnAdd")));
    // Half of the 0.4 s that turn a press into a hold, so nothing may have changed yet.
    world.Advance(0.2f);
    EXPECT_EQ(Gold(), "0");
    ASSERT_TRUE(world.Release(Df("UpCost/BtnAdd")));
    EXPECT_EQ(Gold(), "50");
    // Long past the 0.4 s: a timer left from the tap would have started to repeat and raised the
    // gold above 50.
    world.Advance(1.0f);
    EXPECT_EQ(Gold(), "50") << "the short tap's timer is gone";
    // Brings the offer to 100, so that the hold below has two steps of 50 to go and one repeat can
    // be told from two.
    ASSERT_TRUE(world.Tap(Df("UpCost/BtnAdd")));
    ASSERT_EQ(Gold(), "100");

    // A hold of the reduce button: nothing before 0.4 s, then one step each 0.1 s, none at the release.
    ASSERT_TRUE(world.Press(Df("UpCost/BtnReduce")));
    world.Advance(0.35f);
    EXPECT_EQ(Gold(), "100");
    world.Advance(0.22f);  // about 0.58 s held: the first repeat (due from 0.5 s) only
    EXPECT_EQ(Gold(), "50");
    ASSERT_TRUE(world.Release(Df("UpCost/BtnReduce")));
    EXPECT_EQ(Gold(), "50") << "a release after a hold changes nothing";
    // Time for about ten more repeats; a timer still running would take the 50 down to 0.
    world.Advance(1.0f);
    EXPECT_EQ(Gold(), "50") << "the repeating timer stopped with the release";

    // Held for a second the add reaches the base's limit.
    ASSERT_TRUE(world.Press(Df("UpCost/BtnAdd")));
    // From 50, the repeats near 0.5 s and 0.6 s already reach 150; the later ones must not go past
    // it.
    world.Advance(1.0f);
    ASSERT_TRUE(world.Release(Df("UpCost/BtnAdd")));
    EXPECT_EQ(Gold(), "150");
    EXPECT_EQ(Ratio(), "+15%");
}

TEST_F(SoldierUpgradeTest, APanelClosedWhileAButtonIsHeldLeavesNoTimerBehind) {
    testsupport::LogCapture log;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Press(Df("UpCost/BtnAdd")));
    // Past the 0.4 s, so the repeating timer has taken over from the long-press timer when the
    // panel goes.
    world.Advance(0.6f);
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    ASSERT_TRUE(timers);
    ASSERT_TRUE(timers->IsRunning("ClickAddUpCost"));
    // The button is never released here, so the release handler cannot stop the timer; closing the
    // panel has to do it.
    world.mgr().CloseAllUI();  // as a reconnection does
    world.Step(2);
    ASSERT_EQ(SoldierUpgradePanel::Instance(), nullptr);
    // Longer than both the hold delay and the repeat interval, so a leftover timer would have
    // fired on the closed panel and shown up in the log.
    world.Advance(0.5f);
    EXPECT_FALSE(timers->IsRunning("ClickAddUpCost"));
    EXPECT_FALSE(timers->IsRunning("LongPressAddUpCost"));
    EXPECT_FALSE(log.Contains("NullReference"));
}

// ---- levels, cards and models ----------------------------------------------------------------

TEST_F(SoldierUpgradeTest, TheInfantrysCardsCostsAndModelsShowLevelThreeAndFour) {
    // Large enough to be shortened: 123456 is shown as 12万, whole ten-thousands with the rest cut
    // off. It is set before the screen opens, as the costs are drawn then.
    Purse(123456, 500);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(world.LabelText(Df("CardLeft/Level/Value")), "步兵 Lv.3");
    EXPECT_EQ(world.LabelText(Df("CardRight/Level/Value")), "步兵 Lv.4");
    EXPECT_EQ(world.LabelText(Df("Condition/Cost")), "[ffffff]12万[-][f5d5a4] / 800");
    EXPECT_EQ(world.LabelText(Df("Condition/NeedNum")), "[ffffff]6[-][f5d5a4] / 2");
    EXPECT_EQ(world.SpriteName(Df("Condition/38100040")), "38300040") << "the icon named by its item";
    EXPECT_EQ(world.LabelText(Df("UpCost/BaseRatio")), "85%");
    EXPECT_TRUE(Shown(Df("UpBtn/Label")));
    EXPECT_FALSE(Shown(Df("UpBtn/Label_Gray")));
    // A chosen kind shows its BtnDown object and the other kinds their BtnUp, so exactly one of
    // the pair is active.
    EXPECT_TRUE(Shown(Df("TypeBtns/1/BtnDown")));
    EXPECT_FALSE(Shown(Df("TypeBtns/1/BtnUp")));
    EXPECT_TRUE(Shown(Df("TypeBtns/2/BtnUp")));

    // Six infantry on the left mount, on the model layer with their blue texture; levels 3 and 4
    // share a model step: one picture, the right camera off.
    ASSERT_EQ(Models(true), 6u);
    Transform* soldier = Mount(true)->GetChild(0);
    EXPECT_EQ(soldier->gameObject()->name(), "soldier_1");
    EXPECT_EQ(soldier->gameObject()->layer(), engine::LayerMask::NameToLayer("Model"));
    auto* renderer = soldier->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(renderer, nullptr);
    // The path holds the kind twice and then the model step: soldier_1_1 for infantry at the first
    // step, soldier_3_2 below for spearmen at the second.
    EXPECT_EQ(renderer->material()->mainTexture(), engine::Texture2D::Load("Model/Soldiers/soldier_1/soldier_1_1_blue"));
    EXPECT_FALSE(SceneMain::Instance()->newModelContrastCamera->activeSelf());
    auto texture = [&](const char* card) {
        GameObject* go = world.FindAny(Df(std::string(card) + "/Info/Texture"));
        return go->GetComponent<widgets::UITexture>()->mainTextureObject();
    };
    // What the left camera renders into. Both cards show this same texture while the two levels
    // look alike, so the second camera need not run.
    const std::shared_ptr<engine::Texture> leftPicture =
        SceneMain::Instance()->newModelCamera->GetComponent<engine::Camera>()->targetTexture();
    EXPECT_EQ(texture("CardLeft"), leftPicture);
    EXPECT_EQ(texture("CardRight"), leftPicture);

    // Spearmen 19 to 20: a new step on the right, its own camera and models.
    ASSERT_TRUE(world.Tap(Df("TypeBtns/3")));
    EXPECT_TRUE(SceneMain::Instance()->newModelContrastCamera->activeSelf());
    ASSERT_EQ(Models(false), 6u);
    EXPECT_EQ(Mount(false)->GetChild(0)->gameObject()->name(), "soldier_3");
    auto* right = Mount(false)->GetChild(0)->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    EXPECT_EQ(right->material()->mainTexture(), engine::Texture2D::Load("Model/Soldiers/soldier_3/soldier_3_2_blue"));
    EXPECT_NE(texture("CardRight"), leftPicture);
    EXPECT_EQ(world.LabelText(Df("Condition/Cost")), "[ffffff]12万[-][f5d5a4] / 3000");
    EXPECT_EQ(world.LabelText(Df("Condition/NeedNum")), "[ffffff]6[-][f5d5a4] / 4");
}

TEST_F(SoldierUpgradeTest, AtTheHighestLevelTheLeftCardIsCentredAndTheButtonDisabled) {
    // Below the price of 800, and set before opening so that the first drawing already has the
    // short sum.
    Purse(100, 500);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(world.LabelText(Df("Condition/Cost")), "[ef2200]100[-][f5d5a4] / 800") << "short money in red";
    // Both places are read while two cards are shown, before the archers' single card moves the
    // left one.
    const engine::Vector3 left = world.FindAny(Df("CardLeft"))->transform()->localPosition();
    const engine::Vector3 right = world.FindAny(Df("CardRight"))->transform()->localPosition();
    ASSERT_TRUE(world.Tap(Df("TypeBtns/2")));
    EXPECT_EQ(world.LabelText(Df("CardLeft/Level/Value")), "弓兵 Lv.1");
    EXPECT_FALSE(Shown(Df("CardRight")));
    // Halfway between the two remembered places, the middle of the space the pair takes up.
    EXPECT_EQ(world.FindAny(Df("CardLeft"))->transform()->localPosition(), (left + right) * 0.5f);
    // A disabled collider receives no taps, so the grey button cannot send an upgrade.
    EXPECT_FALSE(world.FindAny(Df("UpBtn"))->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(world.SpriteName(Df("UpBtn")), "btn_grey");
    EXPECT_FALSE(Shown(Df("UpBtn/Label")));
    EXPECT_TRUE(Shown(Df("UpBtn/Label_Gray")));
    EXPECT_EQ(world.LabelText(Df("UpCost/BaseRatio")), "100%");
    // Back to the infantry: both cards at their places again.
    ASSERT_TRUE(world.Tap(Df("TypeBtns/1")));
    EXPECT_TRUE(Shown(Df("CardRight")));
    EXPECT_EQ(world.FindAny(Df("CardLeft"))->transform()->localPosition(), left);
    EXPECT_EQ(world.SpriteName(Df("UpBtn")), "btn_yellow");
}

TEST_F(SoldierUpgradeTest, AKindWhoseLevelHasNoRowShowsItsLevelAloneAndIsLoggedOnce) {
    // Advisers have no row for level 7. It is set before the screen opens, and in the client's
    // store alone, since no upgrade is sent here.
    SoldierData::Instance().SetSoldierLevel(5, 7);
    testsupport::LogCapture log;
    ASSERT_NE(Open(), nullptr);
    // Four taps on the same kind, each a chance to log the missing row again; the count below must
    // still be one.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(world.Tap(Df("TypeBtns/5")));
        ASSERT_TRUE(world.Tap(Df("TypeBtns/5")));
    }
    EXPECT_EQ(world.LabelText(Df("CardLeft/Level/Value")), "谋士 Lv.7");
    EXPECT_FALSE(Shown(Df("CardRight")));
    EXPECT_EQ(world.LabelText(Df("Condition/Cost")), "");
    EXPECT_EQ(world.LabelText(Df("Condition/NeedNum")), "");
    EXPECT_FALSE(world.FindAny(Df("UpBtn"))->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(Models(true), 0u);
    size_t lines = 0;
    // Adds 1 for each line containing the text, so the sum is the number of times it was logged.
    for (const std::string& line : log.Lines()) lines += line.find("soldier kind 5 level 7 has no upgrade row") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

// ---- the overview of hidden bonuses ----------------------------------------------------------

TEST_F(SoldierUpgradeTest, TheOverviewShowsThreeBonusesOnTwoPagesAndWrapsAtBothEnds) {
    ASSERT_NE(Open(), nullptr);
    const std::string ov = std::string(kPanel) + "OverviewPanel/Content/";
    ASSERT_TRUE(world.Tap(Df("BtnOverview")));
    ASSERT_TRUE(Shown(std::string(kPanel) + "OverviewPanel"));
    // Checks one page by its level captions; a null right caption means the page has a single
    // card.
    auto page = [&](const char* left, const char* right) {
        EXPECT_EQ(world.LabelText(ov + "CardLeft/Lv"), left);
        if (right) {
            EXPECT_TRUE(Shown(ov + "CardRight"));
            EXPECT_EQ(world.LabelText(ov + "CardRight/Lv"), right);
        } else {
            EXPECT_FALSE(Shown(ov + "CardRight"));
        }
    };
    // The infantry's bonuses come at levels 2, 5 and 8, two to a page, so the second page holds
    // level 8 alone.
    page("步兵Lv.2", "步兵Lv.5");
    EXPECT_TRUE(world.FindAny(ov + "1")) << "the page number is the marker's name";
    EXPECT_EQ(world.LabelText(ov + "CardLeft/Attri"), "智力 + 50");
    EXPECT_TRUE(Shown(ov + "CardLeft/Attri")) << "reached at level 3";
    EXPECT_FALSE(Shown(ov + "CardLeft/Attri_Gray"));
    EXPECT_TRUE(Shown(ov + "CardRight/Attri_Gray")) << "level 5 not reached";
    EXPECT_FALSE(Shown(ov + "CardRight/Attri"));
    ASSERT_TRUE(world.Tap(ov + "BtnNext"));
    page("步兵Lv.8", nullptr);
    // Next on the last page goes round to the first; BtnLast then steps back from the first page
    // to the last.
    ASSERT_TRUE(world.Tap(ov + "BtnNext"));
    page("步兵Lv.2", "步兵Lv.5");
    ASSERT_TRUE(world.Tap(ov + "BtnLast"));
    page("步兵Lv.8", nullptr);
    ASSERT_TRUE(world.Tap(ov + "BtnClose"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "OverviewPanel"));
    EXPECT_EQ(world.LabelText(Df("CardRight/Level/Value")), "步兵 Lv.4") << "the default cards drawn again";
    EXPECT_EQ(Models(true), 6u);

    // A kind without bonuses: an empty overview.
    const_cast<SoldierInfo*>(XmlFile::Instance().GetSoldierInfo(4))->hideList.clear();
    ASSERT_TRUE(world.Tap(Df("TypeBtns/4")));
    ASSERT_TRUE(world.Tap(Df("BtnOverview")));
    EXPECT_FALSE(Shown(ov + "CardLeft"));
    EXPECT_FALSE(Shown(ov + "CardRight"));
}

// ---- the attributes --------------------------------------------------------------------------

TEST_F(SoldierUpgradeTest, TheAttributePopUpShowsBothLevelsAndOnlyTheAttributesTheyHave) {
    ASSERT_NE(Open(), nullptr);
    const std::string at = std::string(kPanel) + "AttriPanel/Content/";
    ASSERT_TRUE(world.Tap(Df("BtnAttri")));
    ASSERT_TRUE(Shown(std::string(kPanel) + "AttriPanel"));
    EXPECT_EQ(world.LabelText(at + "Title"), "步兵属性");
    EXPECT_EQ(world.LabelText(at + "CardLeft/Lv"), "步兵Lv.3");
    EXPECT_EQ(world.LabelText(at + "CardRight/Lv"), "步兵Lv.4");
    EXPECT_EQ(world.LabelText(at + "CardLeft/SkillLv"), "横扫 Lv.2");
    // Only the end of the text is checked: the cooldown has to be its last line, whatever the
    // skill's description says before it.
    const std::string explain = world.LabelText(at + "CardLeft/SkillLv/Explain");
    EXPECT_TRUE(explain.ends_with("\n冷却时间：8秒")) << explain;
    EXPECT_EQ(world.LabelText(at + "CardLeft/Attrib/Grid/0Hp"), "生命:") << "the caption gains its colon once";
    EXPECT_EQ(world.LabelText(at + "CardLeft/Attrib/Grid/0Hp/Value"), "+200");
    EXPECT_EQ(world.LabelText(at + "CardRight/Attrib/Grid/5Ad/Value"), "+25");
    EXPECT_FALSE(Shown(at + "CardLeft/Attrib/Grid/2MagicAttack")) << "0 hides the row";
    ASSERT_TRUE(world.Tap(at + "BtnClose"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "AttriPanel"));

    // The archers at their highest level: one card, centred.
    const engine::Vector3 left = world.FindAny(at + "CardLeft")->transform()->localPosition();
    const engine::Vector3 right = world.FindAny(at + "CardRight")->transform()->localPosition();
    ASSERT_TRUE(world.Tap(Df("TypeBtns/2")));
    ASSERT_TRUE(world.Tap(Df("BtnAttri")));
    EXPECT_EQ(world.LabelText(at + "Title"), "弓兵属性");
    EXPECT_FALSE(Shown(at + "CardRight"));
    EXPECT_EQ(world.FindAny(at + "CardLeft")->transform()->localPosition(), (left + right) * 0.5f);
    // The pop-up has now been filled a second time; a colon added at each filling would give two
    // here.
    EXPECT_EQ(world.LabelText(at + "CardLeft/Attrib/Grid/0Hp"), "生命:");
}

// ---- upgrading -------------------------------------------------------------------------------

TEST_F(SoldierUpgradeTest, ShortMoneyOrGoldSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    // One silver below the price of 800, the closest sum that must be refused.
    Purse(799, 500);
    ASSERT_TRUE(world.Tap(Df("UpBtn")));
    EXPECT_TRUE(world.mgr().GetOpenUI("SystemInfoPanel")) << "the offer to buy silver";
    world.mgr().CloseUI("SystemInfoPanel");
    // The offer may take some frames to close, and the screen below has to be free again before
    // the next taps.
    ASSERT_TRUE(RunUntil([&] { return !world.mgr().GetOpenUI("SystemInfoPanel"); }));
    world.Step(10);
    // Silver is plentiful again, so the gold alone can stop the request: 49 against the 50 on
    // offer.
    Purse(5000, 49);
    ASSERT_TRUE(world.Tap(Df("UpCost/BtnAdd")));
    ASSERT_EQ(Gold(), "50");
    ASSERT_TRUE(world.Tap(Df("UpBtn")));
    EXPECT_TRUE(world.FindAny("UI Root/Camera/SystemInfoWordTipsPanel")) << "gold_not_enough";
    // A request sent outside the screen marks the end of what reached the peer.
    SoldierMsgSender::UpgradeSoldier(9, 0);
    ASSERT_TRUE(RunUntil([&] { return !Upgrades().empty(); }));
    EXPECT_EQ(Upgrades(), (std::vector<std::vector<uint8_t>>{{/*soldierType*/ 9, /*coin*/ 0, 0, 0, 0}}));
}

TEST_F(SoldierUpgradeTest, ASuccessRaisesTheLevelAndAFailureKeepsItWhileTheCostsAreTakenEitherWay) {
    ASSERT_NE(Open(), nullptr);
    // Held for a second: the gold the base leaves, then the request carries it.
    ASSERT_TRUE(world.Press(Df("UpCost/BtnAdd")));
    world.Advance(1.0f);
    ASSERT_TRUE(world.Release(Df("UpCost/BtnAdd")));
    ASSERT_EQ(Gold(), "150");
    {
        // The peer's handler reads this flag under the same lock, so the change is in place before
        // the tap below sends the request.
        std::lock_guard lock(mutex);
        state.succeeds = false;
    }
    ASSERT_TRUE(world.Tap(Df("UpBtn")));
    // The failed upgrade still costs 800: 5000 becomes 4200, which also tells that the reply has
    // been handled.
    ASSERT_TRUE(RunUntil([&] { return Money() == 4200; }));
    // One byte for the kind, then the gold in four bytes with the highest first, so 150 fits in
    // the last byte.
    EXPECT_EQ(Upgrades(), (std::vector<std::vector<uint8_t>>{{/*soldierType*/ 1, /*coin 150*/ 0, 0, 0, 150}}));
    EXPECT_EQ(SoldierData::Instance().GetSoldierLevel(1), 3);
    // The 150 gold offered are gone as well, 500 to 350, and the items fall from 6 to 4.
    EXPECT_EQ(Coin(), 350);
    EXPECT_EQ(BagItemData::Instance().GetBagItemNum(kItemNo), 4);
    EXPECT_EQ(world.LabelText(Df("Condition/NeedNum")), "[ffffff]4[-][f5d5a4] / 2");
    EXPECT_TRUE(Shown(Df("TipsPanel/Failure")));
    EXPECT_FALSE(Shown(Df("TipsPanel/Success")));
    EXPECT_EQ(Gold(), "150") << "a failure keeps the offer";
    EXPECT_EQ(world.LabelText(Df("CardLeft/Level/Value")), "步兵 Lv.3");

    {
        std::lock_guard lock(mutex);
        state.succeeds = true;
    }
    world.Advance(1.0f);  // the success effect's curves run out meanwhile
    ASSERT_TRUE(world.Tap(Df("UpBtn")));
    // The offer of 150 was kept, so the second attempt pays the same again: gold 350 to 200,
    // silver 4200 to 3400.
    ASSERT_TRUE(RunUntil([] { return SoldierData::Instance().GetSoldierLevel(1) == 4; }));
    EXPECT_EQ(Coin(), 200);
    EXPECT_EQ(Money(), 3400);
    EXPECT_EQ(world.LabelText(Df("CardLeft/Level/Value")), "步兵 Lv.4");
    EXPECT_FALSE(Shown(Df("CardRight")));
    EXPECT_TRUE(Shown(Df("TipsPanel/Success")));
    EXPECT_FALSE(Shown(Df("TipsPanel/Failure")));
    // After the full second above, a curve not started anew would be well past 0.2 s; a small
    // value shows that the reply started it again.
    auto* curve = world.FindAny(Df("TipsPanel/Success/Effect/1"))->GetComponent<kits::NcCurveAnimation>();
    EXPECT_LT(curve->elapsedTime(), 0.2f) << "the success effect restarted";
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(Ratio(), "+0%");
}

TEST_F(SoldierUpgradeTest, AReplyWithTheScreenClosedStillStoresTheLevelAndTheCosts) {
    // Sent without opening the panel, so the reply handler has to store the result with no screen
    // to redraw. The cavalry go from 1 to 2, the gold from 500 to 470.
    SoldierMsgSender::UpgradeSoldier(4, 30);
    ASSERT_TRUE(RunUntil([] { return SoldierData::Instance().GetSoldierLevel(4) == 2; }));
    EXPECT_EQ(Coin(), 470);
    EXPECT_EQ(Money(), 4200);
    EXPECT_EQ(SoldierUpgradePanel::Instance(), nullptr);
    // A refusal (not enough gold) changes nothing.
    SoldierMsgSender::UpgradeSoldier(4, 10000);
    // A refusal leaves no change to wait for, so the test waits until the peer has the second
    // request and then gives its answer half a second to take effect.
    ASSERT_TRUE(RunUntil([&] { return Upgrades().size() == 2; }));
    world.Advance(0.5f);
    EXPECT_EQ(SoldierData::Instance().GetSoldierLevel(4), 2);
    EXPECT_EQ(Coin(), 470);
}

}  // namespace
}  // namespace game::citytest::soldier_upgrade_test
