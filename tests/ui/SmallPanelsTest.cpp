// The small notices of the city and the role creation, run as a player meets them: the
// level-up notice, an NPC's words over the other panels, the auto-walk hint with its dots, the
// role-creation text and a day cell of the seven-day window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "city/MainUIPanel.h"
#include "features/shop/SevenDayLoginUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapPanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/ResourcesManager.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/AutoPathPanel.h"
#include "ui/DayPanel.h"
#include "ui/LvlupUIPanel.h"
#include "ui/NpcTalkPanel.h"

namespace small_panels_test {

namespace {

using engine::GameObject;
using game::AutoPathPanel;
using game::UIMgr;

// Ends in a slash because the tests append the relative paths of the digit cells and the info
// labels straight to it.
constexpr const char* kLvl = "UI Root/Camera/LvlupUIPanel/RealPanel/Info/";

class SmallPanelsTest : public ::testing::Test {
protected:
    // The two caches and the two hint pointers are static and outlive a test, so they are cleared
    // before each one. A hint pointer left from an earlier test would make Show look as if it had
    // already built its hint. The member world is constructed before this body runs, so the resets
    // happen with the world already in place.
    SmallPanelsTest() {
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
        game::ResourcesManager::Reset();
        AutoPathPanel::scenePanel = nullptr;
        AutoPathPanel::worldmapPanel = nullptr;
    }
    // Runs before the member world is destroyed, so the tables and resources are reset while the
    // world still exists.
    ~SmallPanelsTest() override {
        game::XmlFile::Reset();
        game::ResourcesManager::Reset();
    }

    UIMgr& mgr() { return world.mgr(); }
    // Lists the names in the order of the manager's list and skips empty entries. The tests
    // compare the whole vector, so the order of opening matters to them.
    std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (auto& t : mgr().allOpendUIList)
            if (t) names.push_back(t->gameObject()->name());
        return names;
    }
    // False both for a panel that is not open and for one that is open but switched off. A test
    // that must tell the two apart checks Open() as well.
    bool Active(const std::string& name) {
        engine::Transform* t = mgr().GetOpenUI(name);
        return t && t->gameObject()->activeSelf();
    }
    // A HUD panel of that kind under the UI camera, at panel depth 7.
    template <class Host>
    GameObject* MakeHost(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The depth is a recognisable value: the auto-walk test expects to find the same 7 on the
        // hint's own panel.
        go->AddComponent<widgets::UIPanel>()->set_depth(7);
        go->transform()->SetParent(world.camera(), false);
        // The host component goes on last, when the object already has its panel and its place
        // under the camera.
        go->AddComponent<Host>();
        return go;
    }

    game::testing::PanelWorld world;
};

// ---- level-up notice ----

struct LevelCase {
    // The vectors below hold three entries each, read by index 0 to 2 in the loop of the test.
    int level;
    std::vector<std::string> sprites;  // the three cells' sprite names
    std::vector<bool> shown;           // the three cells' active flags
    std::vector<std::string> lines;    // info labels "0" to "2"
};

TEST_F(SmallPanelsTest, LevelUpShowsTheDigitsAndTheRowsStaminaOnlyWhereTheyFit) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroUpInfoConfig());
    // The texts a label shows when Init has put no value into it. The numbers are appended to the
    // first and the third; the second stays the same in each case.
    const std::vector<std::string> prefab = {"体力恢复 +", "新功能即将开启", "技能点 +"};
    // Digits and texts are decided separately. Level 12 sets cells 0 and 1 to "1" and "2", hides
    // cell 2, whose sprite stays "1", and fills labels 0 and 2. Level 13 still splits into "1" and
    // "3" although its labels stay bare.
    const std::vector<LevelCase> cases = {
        {1, {"1", "1", "1"}, {true, true, true}, prefab},  // too low
        {12,
         {"1", "2", "1"},
         {true, true, false},
         {"体力恢复 +6", "新功能即将开启", "技能点 +1"}},    // row Tili 6
        {13, {"1", "3", "1"}, {true, true, false}, prefab},  // no row
        {100, {"1", "1", "1"}, {true, true, true}, prefab},  // three digits
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // The panel is opened and closed once per case. Level 13 comes right after level 12 has
        // written its numbers, so the case also fails if texts leak from one opening into the
        // next.
        engine::Transform* t = mgr().OpenUI("LvlupUIPanel");
        ASSERT_NE(t, nullptr);
        game::LvlupUIPanel* panel = t->gameObject()->GetComponent<game::LvlupUIPanel>();
        ASSERT_EQ(panel->mLvlSprites.size(), 3u);
        ASSERT_EQ(panel->mLabels.size(), 3u);
        panel->Init(c.level);
        world.Step();
        for (int i = 0; i < 3; ++i) {
            const std::string cell = std::string(kLvl) + "Title/Grid/Num" + std::to_string(i);
            // FindAny has to reach inactive objects too, since cell 2 is switched off at levels 12
            // and 13 and its sprite name is still compared.
            EXPECT_EQ(world.FindAny(cell)->activeSelf(), c.shown[i]) << i;
            EXPECT_EQ(world.FindAny(cell)->GetComponent<widgets::UISprite>()->spriteName(), c.sprites[i])
                << i;
            EXPECT_EQ(world.LabelText(std::string(kLvl) + "LvlupInfo/Grid/" + std::to_string(i)), c.lines[i])
                << i;
        }
        mgr().CloseUI("LvlupUIPanel");
        world.Step();
    }
}

TEST_F(SmallPanelsTest, LevelUpRepeatedInitStartsFromThePrefabTexts) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroUpInfoConfig());
    auto* panel = mgr().OpenUI("LvlupUIPanel")->gameObject()->GetComponent<game::LvlupUIPanel>();
    panel->Init(12);
    // The second call must build on the bare prefab text and not on what the label shows now;
    // appending to the shown text would give "+66" and "+11".
    panel->Init(12);
    EXPECT_EQ(world.LabelText(std::string(kLvl) + "LvlupInfo/Grid/0"), "体力恢复 +6");
    EXPECT_EQ(world.LabelText(std::string(kLvl) + "LvlupInfo/Grid/2"), "技能点 +1");
}

TEST_F(SmallPanelsTest, ClosingTheLevelUpTellsTheTutorialOnlyAfterTheGuideEnded) {
    GameObject* tutorial = GameObject::Create("UG_Main");
    // One tutorial object serves both cases, so the case with the guide still running goes first:
    // its empty list is read before a trigger can have been recorded.
    auto* ug = tutorial->AddComponent<game::UG_Main>();
    auto* guide = tutorial->AddComponent<game::UserGuide>();
    struct Case {
        const char* what;
        int lastStep;
        // The trigger ids that the tutorial object has recorded once the panel is closed.
        std::vector<int> expected;
    };
    // Steps 1 to 44, handed over together with last step 44; the running case passes 1 to 4 with
    // last step 4, so the step and the set agree in both.
    std::set<int32_t> all;
    for (int i = 1; i <= 44; ++i) all.insert(i);
    for (const Case& c : {Case{"guide running", 4, {}}, Case{"guide ended", 44, {20}}}) {
        SCOPED_TRACE(c.what);
        guide->SetProgress(c.lastStep, c.lastStep == 44 ? all : std::set<int32_t>{1, 2, 3, 4});
        ASSERT_NE(mgr().OpenUI("LvlupUIPanel"), nullptr);
        world.Step();
        // The panel is closed by a tap on its background, the way a player does it, and the list
        // of open panels is read one step later.
        ASSERT_TRUE(world.Tap("UI Root/Camera/LvlupUIPanel/RealPanel/Background"));
        world.Step();
        EXPECT_TRUE(Open().empty());
        EXPECT_EQ(ug->checkedTriggers(), c.expected);
    }
}

// ---- NPC talk ----

TEST_F(SmallPanelsTest, NpcTalkHidesTheOtherPanelsForTwoSecondsThenShowsThemAgain) {
    // Both are opened before the talk panel, so the list must come back as A, B once the talk
    // panel has gone.
    ASSERT_NE(mgr().OpenUI("TestPanelA"), nullptr);
    ASSERT_NE(mgr().OpenUI("TestPanelB"), nullptr);
    auto* talk = mgr().OpenUI("NpcTalkPanel")->gameObject()->GetComponent<game::NpcTalkPanel>();
    int finished = 0;
    talk->m_OnFinished = engine::Delegate<void()>(this, [&finished] { ++finished; });
    talk->Init("老者", "城外有黄巾贼出没。");
    world.Step();
    EXPECT_EQ(world.LabelText("UI Root/Camera/NpcTalkPanel/AnchorBottomLeft/Hero/Name"), "老者");
    EXPECT_EQ(world.LabelText("UI Root/Camera/NpcTalkPanel/AnchorBottom/Sprite/ConvLeft"),
              "城外有黄巾贼出没。");
    EXPECT_FALSE(Active("TestPanelA"));
    EXPECT_FALSE(Active("TestPanelB"));
    EXPECT_TRUE(Active("NpcTalkPanel"));

    // 1.8 s stays below the two seconds and 1.8 + 0.3 = 2.1 s is past them, so the two reads
    // bracket the limit without depending on the exact frame.
    world.Advance(1.8f);
    // Still three entries, although A and B are inactive: they are hidden, not closed.
    EXPECT_EQ(Open().size(), 3u);
    EXPECT_EQ(finished, 0);
    world.Advance(0.3f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"TestPanelA", "TestPanelB"}));
    EXPECT_TRUE(Active("TestPanelA"));
    EXPECT_TRUE(Active("TestPanelB"));
    EXPECT_EQ(finished, 1);
}

TEST_F(SmallPanelsTest, TappingTheNpcWordsClosesThemOnceBeforeTheTimer) {
    ASSERT_NE(mgr().OpenUI("TestPanelA"), nullptr);
    auto* talk = mgr().OpenUI("NpcTalkPanel")->gameObject()->GetComponent<game::NpcTalkPanel>();
    int finished = 0;
    talk->m_OnFinished = engine::Delegate<void()>(this, [&finished] { ++finished; });
    talk->Init("铁匠", "好铁要千锤百炼。");
    world.Advance(1.0f);
    EXPECT_FALSE(Active("TestPanelA"));
    // The timer and a second call in the same frame as the tap close nothing more.
    talk->Close(nullptr);
    talk->AutoClose();
    // Read before the next step: the finish callback has already run inside Close, while the list
    // of open panels is checked only after the step.
    EXPECT_EQ(finished, 1);
    world.Step();
    EXPECT_EQ(Open(), std::vector<std::string>{"TestPanelA"});
    EXPECT_TRUE(Active("TestPanelA"));
    // 1.0 + 2.0 = 3 s since Init, past the two-second limit, so a timer that had survived the
    // close would show up here as a second callback.
    world.Advance(2.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Open(), std::vector<std::string>{"TestPanelA"});
}

TEST_F(SmallPanelsTest, ATapOnTheNpcWordsClosesThem) {
    ASSERT_NE(mgr().OpenUI("TestPanelA"), nullptr);
    ASSERT_NE(mgr().OpenUI("NpcTalkPanel"), nullptr);
    // Half a second is well short of the two-second timer, so the panel can only have gone because
    // of the tap.
    world.Advance(0.5f);
    ASSERT_TRUE(world.Tap("UI Root/Camera/NpcTalkPanel/Collider"));
    world.Step();
    EXPECT_EQ(Open(), std::vector<std::string>{"TestPanelA"});
    EXPECT_TRUE(Active("TestPanelA"));
}

// ---- auto-walk hint ----

TEST_F(SmallPanelsTest, AutoWalkDotsGrowToThreeDropToNoneAndStartAgain) {
    GameObject* hud = MakeHost<game::MainUIPanel>("MainUIPanel");
    // Show(true) puts the hint under the MainUIPanel host and keeps it in scenePanel; Show(false)
    // does the same with WorldMapPanel and worldmapPanel.
    AutoPathPanel::Show(true);
    ASSERT_TRUE(AutoPathPanel::scenePanel);
    EXPECT_EQ(AutoPathPanel::scenePanel->transform()->parent(), hud->transform());
    EXPECT_EQ(AutoPathPanel::scenePanel->GetComponent<widgets::UIPanel>()->depth(), 7);
    EXPECT_NE(AutoPathPanel::scenePanel->GetComponent<AutoPathPanel>(), nullptr);
    const std::string label = "UI Root/Camera/MainUIPanel/AutoPathPanel(Clone)/Anchor/Label";
    world.Step();
    EXPECT_EQ(world.LabelText(label), "自动寻路中.");
    // Read half-way between the 0.5 s steps.
    world.Advance(0.25f);
    EXPECT_EQ(world.LabelText(label), "自动寻路中.");
    // The reads fall at 0.75, 1.25, 1.75, 2.25 and 2.75 s and give 2, 3, 0, 1 and 2 dots, so a
    // cycle has four states and lasts two seconds.
    for (const char* expected :
         {"自动寻路中..", "自动寻路中...", "自动寻路中", "自动寻路中.", "自动寻路中.."}) {
        world.Advance(0.5f);
        EXPECT_EQ(world.LabelText(label), expected);
    }
}

TEST_F(SmallPanelsTest, AutoWalkHintsAreMadeOncePerHostAndUnShowHidesBoth) {
    GameObject* hud = MakeHost<game::MainUIPanel>("MainUIPanel");
    GameObject* map = MakeHost<game::WorldMapPanel>("WorldMapPanel");
    AutoPathPanel::Show(true);
    GameObject* cityHint = AutoPathPanel::scenePanel.get();
    // A second call must reuse the first hint. The hosts start without children, so a child count
    // of 1 below proves that no second copy was made.
    AutoPathPanel::Show(true);
    AutoPathPanel::Show(false);
    world.Step();
    EXPECT_EQ(AutoPathPanel::scenePanel.get(), cityHint);
    EXPECT_EQ(hud->transform()->childCount(), 1);
    EXPECT_EQ(map->transform()->childCount(), 1);
    ASSERT_TRUE(AutoPathPanel::worldmapPanel);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/WorldMapPanel/AutoPathPanel(Clone)/Anchor/Label"));

    // Only switches the hints off; both pointers stay valid, and the next Show brings the same
    // object back.
    AutoPathPanel::UnShow();
    EXPECT_FALSE(AutoPathPanel::scenePanel->activeSelf());
    EXPECT_FALSE(AutoPathPanel::worldmapPanel->activeSelf());
    AutoPathPanel::Show(true);
    EXPECT_TRUE(AutoPathPanel::scenePanel->activeSelf());
    EXPECT_EQ(AutoPathPanel::scenePanel.get(), cityHint);
    // Show(true) wakes the city hint alone; the map hint stays hidden until its own call.
    EXPECT_FALSE(AutoPathPanel::worldmapPanel->activeSelf());
}

TEST_F(SmallPanelsTest, AutoWalkWithoutItsHostLogsItsLineAndADestroyedHostGetsANewHint) {
    testsupport::LogCapture log;
    AutoPathPanel::Show(true);
    AutoPathPanel::Show(false);
    // Without a host each call gives up with a log line and leaves its pointer empty; the two
    // lines differ in their last digit and each must come exactly once.
    EXPECT_EQ(log.Count("当前无法显示自动寻路提示UI 1"), 1u);
    EXPECT_EQ(log.Count("当前无法显示自动寻路提示UI 2"), 1u);
    EXPECT_FALSE(AutoPathPanel::scenePanel);
    EXPECT_FALSE(AutoPathPanel::worldmapPanel);

    GameObject* hud = MakeHost<game::MainUIPanel>("MainUIPanel");
    AutoPathPanel::Show(true);
    ASSERT_TRUE(AutoPathPanel::scenePanel);
    engine::Destroy(hud);
    // The step lets the destruction take effect. The static pointer then tests false, and that is
    // how the next Show knows it has to build a new hint.
    world.Step();
    EXPECT_FALSE(AutoPathPanel::scenePanel);  // gone with its host
    AutoPathPanel::UnShow();                  // nothing left to hide: no harm
    GameObject* again = MakeHost<game::MainUIPanel>("MainUIPanel");
    AutoPathPanel::Show(true);
    ASSERT_TRUE(AutoPathPanel::scenePanel);
    EXPECT_EQ(AutoPathPanel::scenePanel->transform()->parent(), again->transform());
    EXPECT_TRUE(AutoPathPanel::scenePanel->activeSelf());
}

// ---- role creation text and the day cell ----

TEST_F(SmallPanelsTest, RoleCreationTextClosesAfterElevenSeconds) {
    ASSERT_NE(mgr().OpenUI("CreateRoleWordShowPanel"), nullptr);
    // 10.8 s and then 11.1 s in total, on either side of the eleven seconds.
    world.Advance(10.8f);
    EXPECT_EQ(Open(), std::vector<std::string>{"CreateRoleWordShowPanel"});
    world.Advance(0.3f);
    EXPECT_TRUE(Open().empty());
}

TEST_F(SmallPanelsTest, ADayCellForwardsItsClickUntilItsHandlerGoes) {
    GameObject* window = GameObject::Create("SevenDayLoginUIPanel");
    // The window is a bare object that has been given no list, so a click arriving there produces
    // the log line which the test uses as its evidence.
    window->AddComponent<game::SevenDayLoginUIPanel>();
    GameObject* prefab = game::ResourcesManager::get_Instance().GetUIPrefab("SevenDayCell");
    ASSERT_NE(prefab, nullptr);
    GameObject* cell = engine::Instantiate(prefab, world.camera());
    world.Step();
    // The path is built from the cell's actual name, because an instantiated copy need not carry
    // the name of its prefab.
    const std::string bg = "UI Root/Camera/" + cell->name() + "/Bg";
    {
        // The capture lives only in this block, so the line logged by the first tap cannot be seen
        // by the second capture below.
        testsupport::LogCapture log;
        ASSERT_TRUE(world.Tap(bg));
        EXPECT_TRUE(log.Contains("clicked before any list was shown")) << "the window got the click";
    }

    // Destroys the component, not the cell: the background stays and still takes the tap, but its
    // listener must have let go of the handler.
    engine::Destroy(cell->GetComponent<game::DayPanel>());
    world.Step();
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(bg));
    EXPECT_FALSE(log.Contains("clicked before any list was shown"));
    EXPECT_FALSE(world.FindAny(bg)->GetComponent<widgets::UIEventListener>()->onClick);
}

TEST_F(SmallPanelsTest, ADayCellWithoutTheWindowDropsTheClick) {
    testsupport::LogCapture log;
    // No window object is created in this test, so the cell has nothing to forward to and must log
    // that instead of failing.
    GameObject* cell = engine::Instantiate(game::ResourcesManager::get_Instance().GetUIPrefab("SevenDayCell"),
                                           world.camera());
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/" + cell->name() + "/Bg"));
    EXPECT_TRUE(log.Contains("no seven-day login window is open"));
}

}  // namespace

}  // namespace small_panels_test
