// The training field screen on the bundled prefab and tables against the game peer: the type it
// opens on by the server's weekday, the three-level window with its arrows and slides, the level
// slots' names, icons and titles, the level choice's refusals and the line-up screen, and the
// start of the training fight.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/TrainingPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "startup/GlobalData.h"
#include "support/LoadTables.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

namespace game::training_panel_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
// Both are full paths from the UI root. kPanel ends in a slash so that element names can be
// appended, and kTip is the label in which the refused choices' notices are read.
constexpr const char* kPanel = "UI Root/Camera/TrainingPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Noon of a day counted from 1970-01-01, as the local clock's reading (from 1970-01-01 08:00).
int64_t gClock = 0;
// The clock is installed as a plain function pointer and reads gClock at each call, so assigning
// gClock moves the day without installing the clock again.
int64_t Clock() { return gClock; }
// Gives milliseconds. The clock's origin already reads 08:00, so four more hours make noon: day 0
// gives 14400000, read as 12:00.
int64_t NoonOf(int64_t day) { return (day * 86400 + 4 * 3600) * 1000; }
// Day 0 was a Thursday, so the remainder by 7 gives the weekday: 20814 leaves 3 (Sunday), 20815
// leaves 4 (Monday) and 20820 leaves 2 (Saturday).
constexpr int64_t kSunday = 20814, kMonday = 20815, kSaturday = 20820;  // 2026-12-27, -28, 2027-01-02

// Each test starts from the same state: Monday noon, a level 35 main hero, two attempts for each
// type and a live connection to the peer. The screen reads singletons (role, heroes, tables,
// ExpActivityData), so tests steer it by changing those and then calling Open, and TearDown must
// clear them again or they would leak into the next test.
class TrainingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        // Must come before the day overrides below, which write into the rows loaded here.
        testsupport::LoadBundledScreenTables();
        // Types 1, 3, 4 and 5 on Monday, Wednesday and Friday, type 2 on Sunday, type 6 on Saturday.
        for (const auto& [key, days] : std::vector<std::pair<const char*, const char*>>{
                 {"Condition397", "135"}, {"Condition398", "7"}, {"Condition399", "135"},
                 {"Condition400", "135"}, {"Condition401", "135"}, {"Condition424", "6"}})
            const_cast<BaseInfo*>(XmlFile::Instance().GetBaseInfo(key))->Amount = days;
        // The message configuration is reloaded for each test and encryption is set to 0 before
        // connecting, since the start test compares the sent bytes literally.
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        auto user = std::make_shared<UserLoginResp>();
        // This role id comes back in the start request's expected bytes, once for each hero.
        user->setRoleId(7);
        RoleData::Instance().set_UserData(user);
        for (int t = 1; t <= 6; ++t) SetTimes(t, 2);
        ExpActivityData::Reset();
        SetMainLevel(35);
        gClock = NoonOf(kMonday);
        GlobalData::SetLocalClock(&Clock);
        // Frames are stepped while the connection is made, and the test goes on only once the peer
        // has seen the client too; a failure of either ends the test here.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) && peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        GlobalData::SetLocalClock(nullptr);
        HeroData::Instance().GetHeroDic().Clear();
        RoleData::Instance().set_UserData(nullptr);
        ExpActivityData::Reset();
        // Drops the tables, and with them the open days written over in SetUp.
        XmlFile::Reset();
    }
    // The attempts are separate fields of RoleData, one for each type. Any number outside 1 to 5
    // lands on type 6.
    static void SetTimes(int type, uint8_t n) {
        RoleData& r = RoleData::Instance();
        switch (type) {
            case 1: r.set_ExpLeftTimes1(n); break;
            case 2: r.set_ExpLeftTimes2(n); break;
            case 3: r.set_ExpLeftTimes3(n); break;
            case 4: r.set_ExpLeftTimes4(n); break;
            case 5: r.set_ExpLeftTimes5(n); break;
            default: r.set_ExpLeftTimes6(n); break;
        }
    }
    // Replaces the whole hero list, so repeated calls leave one hero, id 11, at the new level. The
    // level is narrowed to 16 bits.
    static void SetMainLevel(int32_t level) {
        HeroData::Instance().GetHeroDic().Clear();
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(11);
        info->setHeroNo(30000001);
        info->setHeroLevel(static_cast<int16_t>(level));
        info->setDeployStatus(1);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(11);
        hero->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(11, hero);
    }
    // Returns null when the screen did not open, so callers assert on it first. The 60 frames let
    // the slide finish before anything is tapped or read.
    TrainingPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI("TrainingPanel", true, "LeftToCenter");
        for (int i = 0; i < 60; ++i) world.Step();  // the opening slide
        return t ? t->gameObject()->GetComponent<TrainingPanel>() : nullptr;
    }
    // The names of the three level slots, in order.
    std::vector<std::string> Slots() const {
        // A slot object is named after the level it shows, so these names change with the type and
        // the window, and they also serve to build tap paths. Hidden slots are listed too.
        std::vector<std::string> names;
        engine::Transform* grid = world.FindAny(std::string(kPanel) + "Items/2/ItemGrid")->transform();
        for (int i = 0; i < grid->childCount(); ++i) names.push_back(grid->GetChild(i)->gameObject()->name());
        return names;
    }
    // Tells whether the arrow can be pressed, not whether it is visible.
    bool Arrow(const char* name) const {
        return world.FindAny(std::string(kPanel) + "Items/2/" + name)->GetComponent<widgets::UIButton>()->isEnabled();
    }
    // The payloads of the peer's messages with this id, in order of arrival, without their first
    // 24 bytes. A matching payload must be at least that long.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> bodies;
        for (const auto& r : peer.received())
            if (r.id == id) bodies.emplace_back(r.payload.begin() + 24, r.payload.end());
        return bodies;
    }

    // Declared before the world, so it is destroyed after it.
    peers::GamePeer peer;
    testing::PanelWorld world;
};

TEST_F(TrainingScreen, ItOpensOnTheFirstTypeOpenOnTheServersWeekday) {
    for (const auto& [day, type] : std::vector<std::pair<int64_t, int32_t>>{{kSunday, 2}, {kMonday, 1}, {kSaturday, 6}}) {
        SCOPED_TRACE(type);
        // The day has to be set before opening, when the type is picked. On Monday types 1, 3, 4
        // and 5 are all open and the lowest is expected.
        gClock = NoonOf(day);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(ExpActivityData::m_CurTrainingType, type);
        auto* toggle = world.FindAny(std::string(kPanel) + "TypeBtns/" + std::to_string(type))->GetComponent<widgets::UIToggle>();
        EXPECT_TRUE(toggle->startsActive);
        // Closed and stepped so that the next day's Open starts from a fresh screen instead of the
        // one already showing.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(TrainingScreen, TheWindowShowsTheHighestLevelsTheHeroMayEnterAndSlides) {
    struct Case {
        int32_t level;
        std::vector<std::string> slots;
        bool left, right;
    };
    // Type 1 has five levels, for heroes of 10 to 50. At 35 the highest allowed is 10030, which
    // ends the window. At 15 only 10010 is allowed, but the window cannot begin before the list
    // does, so the slots are the same. At 60 all are allowed and the window stops at the last
    // three.
    for (const Case& c : {Case{35, {"10010", "10020", "10030"}, false, true}, Case{15, {"10010", "10020", "10030"}, false, true},
                          Case{60, {"10030", "10040", "10050"}, true, false}}) {
        SCOPED_TRACE(c.level);
        SetMainLevel(c.level);
        TrainingPanel* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(Arrow("LeftButton"), c.left);
        EXPECT_EQ(Arrow("RightButton"), c.right);
        if (c.level == 35) {
            // Each tap moves the window by one level. Three slots over five levels leave three
            // positions, so the second tap reaches the end and disables the arrow.
            ASSERT_TRUE(world.Tap(std::string(kPanel) + "Items/2/RightButton"));
            EXPECT_EQ(Slots(), (std::vector<std::string>{"10020", "10030", "10040"}));
            // The hero is level 35: 10040 shows the level it needs, while 10030 shows the ordinary
            // title.
            EXPECT_EQ(world.LabelText(std::string(kPanel) + "Items/2/ItemGrid/10040/Open/Title"), "40级开启");
            EXPECT_EQ(world.LabelText(std::string(kPanel) + "Items/2/ItemGrid/10030/Open/Title"),
                      XmlFile::Instance().GetFixedText("TrainUI_43"));
            // The icons follow the list index: the 2nd to 4th levels.
            const std::string icon = std::string(kPanel) + "Items/2/ItemGrid/";
            // The first slot now shows "02"; numbering by slot position would have given "01".
            EXPECT_EQ(world.FindAny(icon + "10020/Open/Icon")->GetComponent<widgets::UISprite>()->spriteName(), "02");
            EXPECT_EQ(world.FindAny(icon + "10040/Open/Icon")->GetComponent<widgets::UISprite>()->spriteName(), "04");
            ASSERT_TRUE(world.Tap(std::string(kPanel) + "Items/2/RightButton"));
            EXPECT_EQ(Slots(), (std::vector<std::string>{"10030", "10040", "10050"}));
            EXPECT_FALSE(Arrow("RightButton"));
            EXPECT_EQ(world.FindAny(icon + "10050/Open/Icon")->GetComponent<widgets::UISprite>()->spriteName(), "05");
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(TrainingScreen, ATypeOfTwoLevelsHidesTheThirdSlotAndBothArrows) {
    gClock = NoonOf(kSunday);
    ASSERT_NE(Open(), nullptr);
    // With only two levels to show, the spare slot is renamed "0" and deactivated but stays in the
    // grid.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"20015", "20035", "0"}));
    EXPECT_FALSE(world.FindAny(std::string(kPanel) + "Items/2/ItemGrid/0")->activeSelf());
    EXPECT_FALSE(Arrow("LeftButton"));
    EXPECT_FALSE(Arrow("RightButton"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Items/2/Count"), "2");
}

TEST_F(TrainingScreen, ChoosingALevelRefusesClosedTypesNoAttemptsAndLowHeroesThenOpensTheLineUp) {
    TrainingPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::string slot = std::string(kPanel) + "Items/2/ItemGrid/";
    // Closed today (Monday): types 2 and 6.
    for (int type : {2, 6}) {
        // A closed type's tab can still be selected; the refusal comes only when a level is
        // chosen.
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/" + std::to_string(type)));
        if (type == 2) {
            ASSERT_TRUE(world.Tap(slot + Slots()[0] + "/Open"));
        } else {  // type 6 has no levels: its (hidden) first slot chosen directly
            screen->OnClickContentItem(world.FindAny(slot + Slots()[0] + "/Open"));
        }
        EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetFixedText(type == 2 ? "TrainUI_28" : "TrainUI_37")) << type;
    }
    // No attempts left.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "TypeBtns/1"));
    // Type 1 is open on Monday and level 10 is within the hero's reach, so the missing attempts
    // are the only ground for refusal. They are changed with the screen already open, so the
    // choice must read the current count.
    SetTimes(1, 0);
    ASSERT_TRUE(world.Tap(slot + "10010/Open"));
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetFixedText("TrainUI_51"));
    // Attempts are given back so that the next refusal can come only from the hero's level.
    SetTimes(1, 2);
    // Above the hero's level.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Items/2/RightButton"));
    ASSERT_TRUE(world.Tap(slot + "10040/Open"));
    EXPECT_EQ(world.LabelText(kTip), "40级开启");
    // Checked after the last refusal, so it covers all the refused choices above.
    EXPECT_EQ(world.mgr().GetOpenUI("NewHerosUIPanel"), nullptr);
    // A level the hero may enter: the line-up screen in training mode.
    ASSERT_TRUE(world.Tap(slot + "10020/Open"));
    EXPECT_EQ(ExpActivityData::Instance().get_m_CurTrainingLevel(), 10020);
    ASSERT_NE(NewHerosUIPanel::Instance(), nullptr);
    EXPECT_EQ(NewHerosUIPanel::Instance()->GetOpType(), NewHerosUIPanel::OperateType::TRAINING);
    // The closed-tab element's notice, called directly (no prefab element carries it).
    engine::GameObject* tab = world.FindAny(std::string(kPanel) + "TypeBtns/3/Label");
    // Type 3 is open on Monday, so the expected notice does not depend on the day.
    screen->OnClick_DisabledTab(tab);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetFixedText("TrainUI_29"));
}

TEST_F(TrainingScreen, TheStartSendsTheSavedLineUpOnceAndNothingWithoutOne) {
    TrainingPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    ExpActivityData::Instance().m_HeroListInFormation.clear();
    EXPECT_FALSE(screen->Go2ActivityFight(10010));
    EXPECT_FALSE(screen->Go2ActivityFight(10010));  // inert until opened again
    // Gives a wrongly sent request time to reach the peer before its absence is checked.
    for (int i = 0; i < 20; ++i) world.Step();
    EXPECT_TRUE(Bodies(0xAA01).empty());
    world.mgr().CloseAllUI();
    world.Step();
    // Opening again re-arms the start, which the failed attempt had used up.
    screen = Open();
    ASSERT_NE(screen, nullptr);
    // The null stands for an empty place in the line-up. It must be skipped, not sent: the request
    // counts two heroes, and the second keeps position 3.
    ExpActivityData::Instance().m_HeroListInFormation = {std::make_shared<CampaignHeroRe>(11, 1, 1, 0), nullptr,
                                                         std::make_shared<CampaignHeroRe>(12, 3, 1, 0)};
    EXPECT_TRUE(screen->Go2ActivityFight(10010));
    EXPECT_FALSE(screen->Go2ActivityFight(10010));
    // The request reaches the peer some frames after the call, so frames run until it is there.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return !Bodies(0xAA01).empty(); }, [this] { world.Step(); }));
    const Bytes text = {'1', '0', '0', '1', '0'};
    // The level travels as text behind a two-byte length: 10010 becomes 0, 5 and its five digits.
    // The count and the ids that follow take four bytes each, highest byte first.
    Bytes expected = {/*fightType*/ 4, /*isFight*/ 1, /*defendStr*/ 0, 5};
    expected.insert(expected.end(), text.begin(), text.end());
    for (uint8_t b : {/*count*/ 0, 0, 0, 2, /*roleId*/ 0, 0, 0, 7, /*heroId*/ 0, 0, 0, 11, /*deployPos*/ 1,
                      /*roleId*/ 0, 0, 0, 7, /*heroId*/ 0, 0, 0, 12, /*deployPos*/ 3})
        expected.push_back(b);
    // Comparing the whole list also checks that exactly one request has arrived, although the
    // start was called twice.
    EXPECT_EQ(Bodies(0xAA01), std::vector<Bytes>{expected});
}

}  // namespace
}  // namespace game::training_panel_test
