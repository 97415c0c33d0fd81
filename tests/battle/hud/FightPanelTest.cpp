// The battle panel on "TestBattle": its set-up by fight type and battle kind, its buttons, the
// battle events it follows, the army head bars and the floating tips, read from the widgets.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "HudScene.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/hud/FightPanel.h"
#include "battle/render/FrameMeshAnimationCulling.h"
#include "battle/units/Soldier.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/LoadDataFormXML.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "uibase/UIMgr.h"
#include "support/PeerLink.h"
#include "tables/BattleRows.h"

namespace fight_panel_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::ESide;
using game::FightPanel;
using game::MessageDispatcher;

// Opens the battle panel in a running scene, fires battle events or taps buttons, and reads the
// outcome from labels, sprites, positions and pools. Events reach the panel through the shared
// MessageDispatcher, which it follows while open. Armies added with ArmyAt give it head bars,
// helper heads and a selected army, so most tests add the main army before the event they check.
// Bars, tips and banners change with frames and game time, hence the steps between event and
// check. Later fixtures add a fight server peer, helper heads and revive count-downs.
constexpr const char* kPanel = "UI Root/Camera/FightPanel/";

// Gives the full path from the UI root that the world_ helpers take; F below takes the path
// relative to the panel.
std::string P(const std::string& path) { return kPanel + path; }

// An object below the open panel, inactive ones included.
engine::GameObject* F(const std::string& path) {
    // Returns null when no panel is open or the path is missing. Callers mostly use the result
    // directly, so a wrong path ends the test there.
    engine::Transform* t = FightPanel::Instance() ? FightPanel::Instance()->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

class FightPanelTest : public HudScene {
protected:
    FightPanelTest() : HudScene(50) {}
    void TearDown() override {
        // The pause test leaves the time scale at 0. Time is shared by the tests of this process,
        // so without this line game time would stand still in the next one.
        engine::Time::set_timeScale(1);
        BattleScene::TearDown();
    }
    static std::string Fixed(const char* key) { return game::XmlFile::Instance().GetFixedText(key); }
    static FightPanel* Panel() { return FightPanel::Instance(); }
    // The battle camera is the main camera (tagged by its prefab), which the damage numbers need.
    static void ExpectTheBattleCameraIsMain() {
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_EQ(engine::Camera::main()->gameObject(), FightMain::s_instance()->getBattleCameraManager()->getBattleCameraGO());
    }
    std::string BarPool(const Warrior* w) {
        const FightPanel::WarriorHPBar* bar = Panel()->GetHpBar(w);
        // No bar and a bar without a pool both give the empty string, which the table of army
        // kinds uses for "no bar".
        return bar && bar->spawnPool ? bar->spawnPool->poolName() : std::string();
    }
};

TEST_F(FightPanelTest, EachFightTypeAndKindShowsItsDisplaysAndButtonBar) {
    // One row per fight type, with the displays it must show. Types 10 and 12 share the defence
    // display and differ in the star panel; the real-time row is the one with the ping panel.
    struct Case {
        BattleState kind;
        int type;
        bool star, defence, mutual, pveBar, pvpBar, ping;
    } cases[] = {
        {BattleState::PVE, 1, true, false, false, true, false, false},
        {BattleState::PVE, 10, true, true, false, true, false, false},
        {BattleState::PVE, 12, false, true, false, true, false, false},
        {BattleState::PVE, 13, true, false, true, true, false, false},
        {BattleState::PVP, 14, false, false, true, false, true, true},
        {BattleState::PVE, 3, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Emptied for each row, so the count of the star message belongs to this entry alone.
        log_.Clear();
        ASSERT_NE(Enter(c.kind, c.type), nullptr);
        world_.Step();
        EXPECT_EQ(F("AnchorBottomRight/InstanceStar")->activeSelf(), c.star);
        // No stage information is set in these tests, so a type that shows the stars logs this
        // once, and the others must not try to set the panel up.
        EXPECT_EQ(log_.Count("Init InstanceStarPanel Faild, PassDetailPanel.passInfo Is Null"), c.star ? 1u : 0u);
        EXPECT_EQ(F("AnchorTopLeft/Defence")->activeSelf(), c.defence);
        EXPECT_EQ(F("AnchorTopRight/FuncBtn_Defence")->activeSelf(), c.defence);
        EXPECT_EQ(F("AnchorTopLeft/AttackMutual")->activeSelf(), c.mutual);
        EXPECT_EQ(F("AnchorTopRight/FuncBtn")->activeSelf(), c.pveBar);
        EXPECT_EQ(F("AnchorTopRight/FuncBtn_Pvp")->activeSelf(), c.pvpBar);
        EXPECT_EQ(F("AnchorBottomLeft/PingPanel")->activeSelf(), c.ping);
        if (c.mutual) {
            EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/AttackMutual/DesLabel1")), Fixed("Fight_10"));
            EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/AttackMutual/DesLabel2")), Fixed("Fight_11"));
        }
        EXPECT_EQ(world_.LabelText(P("AnchorCenter/RevivePanel/Name")), Fixed("Fight_9"));
        EXPECT_EQ(world_.SpriteName(P("AnchorTopLeft/ViceHeads/bk_1")), "318 (5)");
        EXPECT_EQ(world_.SpriteName(P("AnchorTopLeft/ViceHeads/bk_2")), "318 (6)");
        // The camera starts in the feature view.
        EXPECT_EQ(world_.LabelText(P("AnchorTopRight/FuncBtn/BtnSwitchView/Label")), Fixed("Fight_1"));
        // The panel is closed and one frame runs before the next row, so that Enter opens a new
        // panel instead of meeting the old one's state.
        world_.mgr().CloseUI("FightPanel");
        world_.Step();
    }
}

TEST_F(FightPanelTest, AllEventsAreFollowedWhileOpenAndNoneAfterClosing) {
    ASSERT_NE(Enter(BattleState::PVE, 12), nullptr);
    world_.Step();
    MessageDispatcher& d = MessageDispatcher::Instance();
    EXPECT_EQ(Panel()->listenerCount(), FightPanel::kEventCount);
    // Exactly one listener on each event: a second registration would handle one event twice.
    EXPECT_EQ(d.m_kHpTips.Count(), 1u);
    EXPECT_EQ(d.m_kBattleCameraMove.Count(), 1u);
    EXPECT_EQ(d.m_kWarriorMove.Count(), 1u);
    EXPECT_EQ(d.m_shieldChange.Count(), 1u);
    // The fraction is cut off: 75.9 becomes 75 seconds, which is 01:15 and not 01:16.
    d.FireUpdateFightTotalTime(75.9f);
    EXPECT_EQ(world_.LabelText(P("AnchorTop/FightTime/label")), "01:15");
    d.FireMonsterWaveChange(2, 5);
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/Defence/Boci/Num")), "2/5");
    // The share is cut to whole percent: 0.456 gives 45%, where rounding would give 46%.
    d.FireBarracksHpChange(0.456f, ESide::SIDE_Blue);
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/Defence/Junying/Num")), "45%");
    d.FireMoraleChange(3.5f, 40, ESide::SIDE_Red);  // the enemy's morale is not shown here
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/Defence/Morale/moraleLabel")), "");
    // The second value, 40, is the morale shown out of 100; the 3.5 does not appear in the text.
    d.FireMoraleChange(3.5f, 40, ESide::SIDE_Blue);
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/Defence/Morale/moraleLabel")), "40/100");
    d.FireNextWaveTimeChange(65);
    EXPECT_EQ(world_.LabelText(P("AnchorTopRight/FuncBtn_Defence/CountDownTime")), "01:05");

    world_.mgr().CloseUI("FightPanel");
    // Closing takes effect over the frame: the panel is gone after this step.
    world_.Step();
    EXPECT_EQ(FightPanel::Instance(), nullptr);
    EXPECT_TRUE(d.m_kHpTips.Empty());
    EXPECT_TRUE(d.m_kKillTips.Empty());
    EXPECT_TRUE(d.m_kUpdateFightTotalTime.Empty());
    EXPECT_TRUE(d.m_kCreateWarriorUI.Empty());
    // Events after the panel closed reach nothing.
    d.FireUpdateFightTotalTime(3);
    d.FireKillTips(3);
    // Both armies are null here, so a listener left behind would be handed nothing to work with.
    d.FireHPTips(nullptr, nullptr, -5, 1, false, false, false, false, false);
}

TEST_F(FightPanelTest, MoraleInTheRealTimeMutualAttackShowsForEitherSide) {
    ASSERT_NE(Enter(BattleState::PVP, 14), nullptr);
    world_.Step();
    // The red side's morale is shown here, unlike in the defence battle above, where it leaves the
    // label empty.
    MessageDispatcher::Instance().FireMoraleChange(1, 70, ESide::SIDE_Red);
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/AttackMutual/Morale/moraleLabel")), "70/100");
    MessageDispatcher::Instance().FireBarracksHpChange(0.5f, ESide::SIDE_Blue);  // the player's side
    EXPECT_EQ(world_.LabelText(P("AnchorTopLeft/AttackMutual/hpLabel")), "50%");
}

TEST_F(FightPanelTest, AutoCyclesThroughItsThreeLabelsAndNeedsASelectedArmy) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    const std::string label = P("AnchorTopRight/FuncBtn/BtnAuto/Label");
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnAuto")));
    // The tap reaches the button, but with no army to command neither the mode nor the label
    // changes.
    EXPECT_EQ(Panel()->trusteeshipType, game::TrusteeshipType::None);  // no selected army
    EXPECT_EQ(world_.LabelText(label), Fixed("Fight_6"));

    // The main army is the selected one, which is what the button needs. Its id 7 is the key used
    // for the skill bar below.
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    // Three taps go once round and the fourth starts again: two labels with automatic fighting on,
    // then the first label with it off.
    const struct {
        const char* text;
        bool autoOn;
    } steps[] = {{"Fight_7", true}, {"Fight_14", true}, {"Fight_6", false}, {"Fight_7", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text);
        ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnAuto")));
        EXPECT_EQ(world_.LabelText(label), Fixed(s.text));
        EXPECT_EQ(main->getTroops()->Auto, s.autoOn);
        // Under automatic fighting the attack button is locked.
        EXPECT_EQ(Panel()->getSkillBar()->isDisabled("7", 0), s.autoOn);
    }
}

TEST_F(FightPanelTest, PauseStopsTimeAndTheBattleAndOpensTheMenu) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    world_.Step();
    ASSERT_FALSE(root->get_m_bFightingIsPausing());
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnStop")));
    // Pausing has three parts that are checked apart: the time scale, the battle's own flag and
    // the camera's. The menu opens on top of them.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(root->get_m_bFightingIsPausing());
    EXPECT_TRUE(root->getBattleCameraManager()->isPaused());
    EXPECT_TRUE(PanelOpen("GameControlPanel"));
    float t = engine::Time::time();
    // Frames still run while paused, so ten steps test that game time stands, not that nothing is
    // updated.
    world_.Step(10);
    EXPECT_EQ(engine::Time::time(), t);  // time stands
}

TEST_F(FightPanelTest, PauseIsRefusedWhileTheMainTutorialRuns) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    auto* guide = engine::GameObject::Create("MessageReceiver")->AddComponent<game::UserGuide>();
    guide->SetProgress(5, {0, 1, 2, 3, 4, 5});  // step 44 still to come
    world_.Step();
    // The tap itself succeeds, because the button is there; the refusal happens in its handler,
    // which leaves time, flag and menu untouched.
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnStop")));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(root->get_m_bFightingIsPausing());
    EXPECT_FALSE(PanelOpen("GameControlPanel"));
    // Removed at once, so that the unfinished tutorial cannot refuse a pause in a later test.
    engine::DestroyImmediate(guide->gameObject());
}

TEST_F(FightPanelTest, TheButtonBarSlidesOnlyFromAnEndOfItsPair) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    engine::Transform* bar = F("AnchorTopRight/FuncBtn")->transform();
    engine::Transform* btn = F("AnchorTopRight/FuncBtn/BtnHide")->transform();
    // The bar has two resting places, x = -95 and x = 96, and a slide starts only from one of
    // them.
    ASSERT_EQ(bar->localPosition(), Vector3(-95, -56, 0));
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnHide")));
    world_.Step();
    Vector3 midway = bar->localPosition();
    // After one frame the bar has left its end but is still on its way, which is the state the
    // second tap has to meet.
    EXPECT_NE(midway, Vector3(-95, -56, 0));
    // A second tap while it slides does nothing: the bar goes on to the far end.
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnHide")));
    // Long enough for the slide to finish. Had the second tap turned it round, the bar would be
    // back at -95 instead of at 96.
    world_.Advance(0.4f);
    EXPECT_EQ(bar->localPosition(), Vector3(96, -56, 0));
    EXPECT_EQ(btn->localScale(), Vector3(1, 1, 1));
    // Then back, with the arrow flipped.
    game::FightPanel::Instance()->OnBtnHide(btn->gameObject());
    world_.Advance(0.4f);
    EXPECT_EQ(bar->localPosition(), Vector3(-95, -56, 0));
    // The negative x scale mirrors the arrow; it is 1 while the bar stands at the far end.
    EXPECT_EQ(btn->localScale(), Vector3(-1, 1, 1));
}

TEST_F(FightPanelTest, TheCameraButtonSwitchesTheViewAndItsLabel) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    world_.Step();
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnSwitchView")));
    // The label follows the mode: Fight_15 in the global view, Fight_1 in the feature view in
    // which the battle starts.
    EXPECT_EQ(root->getBattleCameraManager()->getMode(), game::BattleCameraMode::Global);
    EXPECT_EQ(world_.LabelText(P("AnchorTopRight/FuncBtn/BtnSwitchView/Label")), Fixed("Fight_15"));
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn/BtnSwitchView")));
    EXPECT_EQ(world_.LabelText(P("AnchorTopRight/FuncBtn/BtnSwitchView/Label")), Fixed("Fight_1"));
}

TEST_F(FightPanelTest, NextWaveAsksTheDefenceController) {
    ASSERT_NE(Enter(BattleState::PVE, 10), nullptr);
    world_.Step();
    // Emptied so that the one message counted below comes from this call and not from the entry.
    log_.Clear();
    Panel()->OnNextWave(nullptr);  // the button shows once the controller allows a call
    EXPECT_EQ(log_.Count("DefendManager.nextWaveLogic"), 1u);
}

TEST_F(FightPanelTest, AnEnemyReleaseStartsNoCoolDownInARealTimeBattle) {
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    world_.Step();
    Warrior* mine = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    Warrior* enemy = ArmyAt("red 8 2 1 20001 -", Vector3(16, 0, 16));
    // Only number and cool-down are set, the two values the checks below compare.
    game::WarriorSkill skill;
    skill.skillNo = 3;
    skill.cd = 5;
    // The release flag is 1, so the army's side is the one reason left for starting no cool-down.
    MessageDispatcher::Instance().FireReleaseSkill(1, enemy, &skill);
    EXPECT_TRUE(Panel()->getSkillBar()->coolings.empty());
    MessageDispatcher::Instance().FireReleaseSkill(0, mine, &skill);  // not released
    EXPECT_TRUE(Panel()->getSkillBar()->coolings.empty());
    MessageDispatcher::Instance().FireReleaseSkill(1, mine, &skill);
    // Cool-downs are keyed by army id and skill number, both as text: army 7 with skill 3.
    ASSERT_EQ(Panel()->getSkillBar()->coolings.count({"7", "3"}), 1u);
    EXPECT_EQ(Panel()->getSkillBar()->coolings.at({"7", "3"}).cd, 5.0f);
    EXPECT_EQ(Panel()->getSkillBar()->lastReleasedSkill, 3);
}

TEST_F(FightPanelTest, EachArmyKindGetsItsBar) {
    // Each row names the army line, the flags set on its data and the pool its bar must come from.
    // The name text is compared only where the bar has a name label.
    struct Case {
        const char* name;
        int type;
        const char* line;
        std::function<void(WarriorData&)> edit;
        const char* pool;  // "" for no bar
        std::string shownName;
    } cases[] = {
        {"own main", 3, "blue 7 2 1 20001 -", [](WarriorData& d) { d.isMain = true; }, "", ""},
        {"own, no soldiers", 3, "blue 9 2 0 20001 -", {}, "BlueHpBar", ""},
        {"own with soldiers", 3, "blue 9 2 5 20001 -", {}, "BlueFightWarriorHpBar", ""},
        {"own controlled", 3, "blue 9 2 0 20001 -", [](WarriorData& d) { d.isUnderControl = true; }, "BlueHpBar", ""},
        {"own special NPC", 3, "blue 9 2 1 20001 -", [](WarriorData& d) { d.isSpecialNpc = true; }, "RedHpBar", ""},
        {"own single soldier", 3, "blue 9 2 1 20001 -", [](WarriorData& d) { d.isSingleSoldier = true; }, "", ""},
        {"enemy boss", 11, "red 8 2 3 20001 -", [](WarriorData& d) { d.isBoss = true; }, "RedHpBar", ""},
        {"enemy named in 11", 11, "red 8 2 3 20001 -", [](WarriorData& d) { d.armyName = "Zhao"; }, "RedFightWarriorHpBar", "Zhao"},
        {"enemy not named in 1", 1, "red 8 2 3 20001 -", [](WarriorData& d) { d.armyName = "Zhao"; }, "RedHpBar", ""},
        {"enemy controlled in 14", 14, "red 8 2 3 20001 -", [](WarriorData& d) { d.isUnderControl = true; d.armyName = "P2"; }, "RedMainWarriorHpBar", "P2"},
        {"enemy building", 11, "red 8 8 0 20001 -", {}, "RedBuildingHpBar", ""},
        {"chest", 3, "red 8 16 0 20001 -", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows enter as PVE whatever the type, since the bar is chosen by fight type and army
        // data.
        ASSERT_NE(Enter(BattleState::PVE, c.type), nullptr);
        world_.Step();
        Warrior* w = ArmyAt(c.line, Vector3(6, 0, 6), c.edit);
        // The first matching rule shows in the table: a special NPC of the own side gets a red
        // bar, and a named enemy gets the named bar in type 11 but the plain one in type 1.
        EXPECT_EQ(BarPool(w), c.pool);
        // Some bars have no name label, and the main army and the chest have no bar at all, so
        // both pointers are tested first.
        if (const FightPanel::WarriorHPBar* bar = Panel()->GetHpBar(w); bar && bar->name) {
            EXPECT_EQ(bar->name->text(), c.shownName);
        }
        world_.mgr().CloseUI("FightPanel");
        world_.Step();
        // Pools are found by name and outlive the panel, so they are destroyed to let the next row
        // build its own.
        kits::PoolTable::DestroyAll();
    }
}

TEST_F(FightPanelTest, ABarMadeForAnArmyOutOfTheCamerasViewStartsHidden) {
    ASSERT_NE(Enter(BattleState::PVE, 11), nullptr);
    world_.Step();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    engine::Transform* view = cam->transform();
    // One army on the ground ahead of the camera, one behind it, one far to its side: the last
    // two map to points off the screen (behind the camera, mirrored ones), far from where they stand.
    Vector3 ahead = view->position() + view->forward() * 15.0f;
    // Put on the ground, where armies stand; the camera's forward line would leave the point above
    // or below it.
    ahead.y = 0;
    Vector3 behind = view->position() - view->forward() * 15.0f;
    behind.y = 0;
    // Far to the side but at the same depth as the visible army, so this one fails on the screen
    // edge and the other on lying behind the camera.
    const Vector3 aside = ahead + view->right() * 500.0f;
    // The selected army stands at the visible point, so distance from it is no reason to hide the
    // first bar.
    ArmyAt("blue 6 2 1 20001 -", ahead, [](WarriorData& d) { d.isMain = true; });
    Warrior* seen = ArmyAt("red 7 2 1 20001 -", ahead);
    Warrior* back = ArmyAt("red 8 2 1 20001 -", behind);
    Warrior* side = ArmyAt("red 9 2 1 20001 -", aside);
    // If the point ahead were out of view, all bars would be hidden and the checks below would say
    // nothing.
    ASSERT_TRUE(Panel()->BarInView(ahead));
    auto shown = [](const Warrior* w) {
        const FightPanel::WarriorHPBar* bar = Panel()->GetHpBar(w);
        // An army without a bar, a bar whose object is gone and an inactive bar all count as not
        // shown.
        return bar && bar->m_kObj && bar->m_kObj->activeSelf();
    };
    EXPECT_TRUE(shown(seen));
    EXPECT_FALSE(shown(back));
    EXPECT_FALSE(shown(side));
    // Following: the army that walks behind the camera loses its bar, and gets it back when it
    // comes into view again within reach of the selected army.
    seen->getTroops()->GetTransform()->set_position(behind);
    // Bars are placed by the event, so moving the transform alone would leave the bar as it was.
    MessageDispatcher::Instance().FireWarriorMove();
    EXPECT_FALSE(shown(seen));
    // Bars are placed at most once in a frame; without this step the next event would be passed
    // over and the bar would stay hidden.
    world_.Step();
    seen->getTroops()->GetTransform()->set_position(ahead);
    MessageDispatcher::Instance().FireWarriorMove();
    EXPECT_TRUE(shown(seen));
}

TEST_F(FightPanelTest, BarsFollowTheirArmiesWithinThirtyUnitsOncePerFrame) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    // The camera looks down on the whole field, so no army here stands behind it.
    ASSERT_NE(engine::Camera::main(), nullptr);
    // High above the field and turned 90 degrees down, so that only the distance to the selected
    // army decides here.
    engine::Camera::main()->transform()->set_position(Vector3(15, 120, 15));
    engine::Camera::main()->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
    ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    Warrior* near = ArmyAt("red 8 2 1 20001 -", Vector3(30, 0, 0));
    Warrior* far = ArmyAt("red 9 2 1 20001 -", Vector3(30.01f, 0, 0));
    // Set straight on the transforms to have exact distances from the origin: 30 is still within
    // reach, 30.01 is not.
    near->getTroops()->GetTransform()->set_position(Vector3(30, 0, 0));
    far->getTroops()->GetTransform()->set_position(Vector3(0, 0, 30.01f));
    MessageDispatcher::Instance().FireWarriorMove();
    EXPECT_TRUE(Panel()->GetHpBar(near)->m_kObj->activeSelf());
    EXPECT_FALSE(Panel()->GetHpBar(far)->m_kObj->activeSelf());
    // A second move in the same frame places nothing; the next frame does.
    far->getTroops()->GetTransform()->set_position(Vector3(0, 0, 10));
    MessageDispatcher::Instance().FireBattleCameraMove();
    // The army stands 10 units away now, yet the bar stays hidden, because the bars were already
    // placed in this frame.
    EXPECT_FALSE(Panel()->GetHpBar(far)->m_kObj->activeSelf());
    // A new frame allows the next placing.
    world_.Step();
    MessageDispatcher::Instance().FireBattleCameraMove();
    EXPECT_TRUE(Panel()->GetHpBar(far)->m_kObj->activeSelf());
    // A hiding buff (function 19) hides the bar until it is removed.
    game::BuffXMLInfo row;
    row.type = 4;
    row.fun = 19;
    // The buff only points to the row above, so the row has to live as long as the events that use
    // it.
    game::BuffInfo buff;
    buff.buffXMLInfo = &row;
    MessageDispatcher::Instance().FireAddBuff(far, &buff);
    // Adding and removing the buff act at once, without a move event or a new frame, although the
    // army stays within reach.
    EXPECT_FALSE(Panel()->GetHpBar(far)->m_kObj->activeSelf());
    MessageDispatcher::Instance().FireRemoveBuff(far, &buff);
    EXPECT_TRUE(Panel()->GetHpBar(far)->m_kObj->activeSelf());
    // An army whose hero model is not drawn shows no bar, however near it stands.
    Warrior* drawn = ArmyAt("red 11 2 1 20001 30000009", Vector3(5, 0, 0));
    // The line names a hero number where other lines have a dash, so this army has a hero model
    // and culling parts to work with.
    ASSERT_NE(drawn->getHero(), nullptr);
    auto cullings = drawn->getHero()->GetGameObject()->GetComponentsInChildren<game::FrameMeshAnimationCulling>(true);
    ASSERT_FALSE(cullings.empty());
    // Calls the visibility callbacks by hand on each culling part of the hero, starts a new frame
    // so that placing is allowed, and returns whether the bar is shown.
    auto place = [&](bool seen) {
        for (auto* c : cullings) seen ? c->OnBecameVisible() : c->OnBecameInvisible();
        world_.Step();
        MessageDispatcher::Instance().FireBattleCameraMove();
        return Panel()->GetHpBar(drawn)->m_kObj->activeSelf();
    };
    EXPECT_TRUE(place(true));
    EXPECT_FALSE(place(false));
    // Back to drawn: the bar was hidden and not given up, so it must return.
    EXPECT_TRUE(place(true));
}

TEST_F(FightPanelTest, DeathDespawnsABarThatCannotReviveAndHidesOneThatCan) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    // The selected army stands at the origin, with the two enemies 5 and 6 units away, well inside
    // the reach of 30.
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    Warrior* gone = ArmyAt("red 8 2 1 20001 -", Vector3(5, 0, 0));
    Warrior* back = ArmyAt("red 9 2 1 20001 -", Vector3(6, 0, 0), [](WarriorData& d) { d.isRevive = true; });
    // Object and pool are taken before the death, so the pool can still be asked about the object
    // after the bar has let it go.
    engine::Transform* goneObj = Panel()->GetHpBar(gone)->m_kObj->transform();
    kits::SpawnPool* pool = Panel()->GetHpBar(gone)->spawnPool;
    // The HP is set first: the event carries only the change, and the panel has to find the army
    // at zero when it arrives.
    gone->set_CurrHp(0);
    MessageDispatcher::Instance().FireHPTips(nullptr, gone, -100, 1, false, false, false, false, false);
    EXPECT_TRUE(pool->IsDespawned(goneObj));
    EXPECT_TRUE(Panel()->GetHpBar(gone)->isDeath);

    back->set_CurrHp(0);
    MessageDispatcher::Instance().FireHPTips(nullptr, back, -100, 1, false, false, false, false, false);
    const FightPanel::WarriorHPBar* bar = Panel()->GetHpBar(back);
    // The army can come back, so its object is kept and merely switched off; the bar pointer stays
    // good for the revival.
    ASSERT_TRUE(bar->m_kObj);
    EXPECT_FALSE(bar->m_kObj->activeSelf());
    back->set_CurrHp(40);
    MessageDispatcher::Instance().FireWarriorRevive(back);
    EXPECT_TRUE(bar->m_kObj->activeSelf());
    // The bar is refreshed on revival: 40 of 100 HP gives 0.4.
    EXPECT_FLOAT_EQ(bar->hpSlider->value(), 0.4f);

    // The player's main army revives into the main-hero bar; an enemy main army never touches it.
    auto mainHp = [] { return F("AnchorTopLeft/Head/HpBar")->GetComponent<widgets::UISlider>()->value(); };
    // The main-hero bar must start full, or the 0.6 below would not show that the revival changed
    // it.
    ASSERT_FLOAT_EQ(mainHp(), 1.0f);
    main->set_CurrHp(60);
    MessageDispatcher::Instance().FireWarriorRevive(main);
    EXPECT_FLOAT_EQ(mainHp(), 0.6f);
    Warrior* enemyMain = ArmyAt("red 10 2 1 20001 -", Vector3(7, 0, 0), [](WarriorData& d) { d.isMain = true; });
    enemyMain->set_CurrHp(20);
    MessageDispatcher::Instance().FireWarriorRevive(enemyMain);
    // It would read 0.2 if the enemy's main army had been taken for the player's.
    EXPECT_FLOAT_EQ(mainHp(), 0.6f);
}

TEST_F(FightPanelTest, HitNumbersPickTheirLabelIconAndTextAndReturnToThePool) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ExpectTheBattleCameraIsMain();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    Warrior* enemy = ArmyAt("red 8 2 1 20001 -", Vector3(5, 0, 0));
    Warrior* none = ArmyAt("none 9 2 1 20001 -", Vector3(5, 0, 0));
    // Each row holds the arguments of one HP event and the tip it must give: the label's pool, the
    // number and the state icon, empty where there is none.
    struct Case {
        const char* name;
        Warrior* attack;
        Warrior* hit;
        float change;
        uint8_t flag;
        bool miss, crit, parry, back;
        const char* label;  // "" for no tip
        std::string text, sprite;
    } cases[] = {
        {"heal", nullptr, main, 12.9f, 1, false, false, false, false, "HpTipLabel_2", "12", ""},
        {"main hits hero", main, enemy, -37.6f, 1, false, false, false, false, "HpTipLabel_1", "37", ""},
        {"miss", main, enemy, 0, 1, true, false, false, false, "HpTipLabel_1", "", "shanbi_1"},
        {"below one", main, enemy, -0.4f, 1, false, false, false, false, "", "", ""},
        {"critical back attack", main, enemy, -50, 2, false, true, false, true, "HpTipLabel_3", "50", "beixi_3"},
        {"parried critical", nullptr, enemy, -20, 1, false, true, true, false, "HpTipLabel_4", "20", "gedang_2"},
        {"own side hit", enemy, main, -8, 1, false, true, false, false, "HpTipLabel_5", "8", "baoji_5"},
        {"side none", main, none, -8, 1, false, false, false, false, "", "", ""},
    };
    // Numbers lose sign and fraction: 12.9 shows 12 and -37.6 shows 37. A change of -0.4 comes to
    // 0 and gives no tip, while a miss gives its icon without a number. When several states hold,
    // back attack shows before critical, and parry before critical too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No time passes between the rows, so earlier tips are still out; only the difference to
        // these counts belongs to the row.
        std::map<std::string, int> before;
        for (int i = 1; i <= 5; ++i) {
            std::string n = "HpTipLabel_" + std::to_string(i);
            before[n] = kits::PoolTable::Find(n)->GetPrefabPool(n)->spawnedCount();
        }
        MessageDispatcher::Instance().FireHPTips(c.attack, c.hit, c.change, c.flag, c.miss, c.crit, c.parry, c.back,
                                                 false);
        for (int i = 1; i <= 5; ++i) {
            std::string n = "HpTipLabel_" + std::to_string(i);
            kits::PrefabPool* pp = kits::PoolTable::Find(n)->GetPrefabPool(n);
            // Exactly one tip from the named pool and none from the other four, so a tip under a
            // second label fails as well.
            EXPECT_EQ(pp->spawnedCount() - before[n], n == c.label ? 1 : 0) << n;
        }
        // A row that gives no tip has no instance to look at.
        if (*c.label == 0) continue;
        // The newest instance of that label's pool (the last child spawned under its holder).
        engine::Transform* holder = F(std::string("HpTips/HpTip/") + c.label + "Pool")->transform();
        engine::Transform* inst = nullptr;
        // Takes the last active child: earlier tips of the same label are active too, and idle
        // instances of the pool are inactive.
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->GetChild(i)->gameObject()->activeSelf()) inst = holder->GetChild(i);
        ASSERT_NE(inst, nullptr);
        EXPECT_EQ(inst->Find("Label")->gameObject()->GetComponent<widgets::UILabel>()->text(), c.text);
        auto* sprite = inst->Find("StateSprite")->gameObject()->GetComponent<widgets::UISprite>();
        // The icon is switched off when there is no state, so a reused instance must not show the
        // one it had before.
        EXPECT_EQ(sprite->enabled(), !c.sprite.empty());
        if (!c.sprite.empty()) {
            EXPECT_EQ(sprite->spriteName(), c.sprite);
        }
    }
    // Every number goes back to its pool 0.7 s later.
    world_.Advance(0.75f);
    for (int i = 1; i <= 5; ++i) {
        std::string n = "HpTipLabel_" + std::to_string(i);
        EXPECT_EQ(kits::PoolTable::Find(n)->GetPrefabPool(n)->spawnedCount(), 0) << n;
    }
}

TEST_F(FightPanelTest, KillCountsInOneFrameShowInOrderAndTheBannerHidesThreeSecondsAfterTheLast) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    // A count other than zero, so that the reset at the end of the banner can be seen.
    main->set_HitNum(7);
    const std::string banner = "AnchorTopLeft/KillTips/KillTip";
    const std::string count = P(banner + "/KillTip/Count");
    MessageDispatcher& d = MessageDispatcher::Instance();
    // Three counts in one frame: none may replace another, so they have to be queued and shown in
    // turn.
    d.FireKillTips(5);
    d.FireKillTips(6);
    d.FireKillTips(7);
    std::vector<std::string> shown;
    float first = -1, start = engine::Time::time();
    std::string last;
    // Looks at the label once a frame and notes a text only when it changes, since each number
    // stays up for several frames. The time of the first one is kept for the delay check.
    ASSERT_TRUE(Until(
        [&] {
            std::string t = world_.LabelText(count);
            if (t != last && !t.empty()) {
                if (first < 0) first = engine::Time::time() - start;
                shown.push_back(t);
                last = t;
            }
            return shown.size() == 3;
        },
        2.0f));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "6", "7"}));
    // The first number comes no earlier than 0.2 s after the event; the small allowance covers
    // float rounding.
    EXPECT_GE(first, 0.2f - 1e-4f);
    EXPECT_TRUE(F(banner)->activeSelf());
    // 2.9 s after the last number the banner still stands, and 0.2 s more goes past its three
    // seconds.
    world_.Advance(2.9f);
    EXPECT_TRUE(F(banner)->activeSelf());
    world_.Advance(0.2f);
    EXPECT_FALSE(F(banner)->activeSelf());
    // The hit count of the main army starts again once the banner has gone.
    EXPECT_EQ(main->get_HitNum(), 0);
}

TEST_F(FightPanelTest, TheBannerSpriteMovesRightWithEachExtraDigit) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    // Each digit beyond the first moves the sprite by 20: 9 gives 30, 10 and 99 give 50, 100 gives
    // 70.
    const struct {
        int num;
        float x;
    } cases[] = {{9, 30}, {10, 50}, {99, 50}, {100, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        MessageDispatcher::Instance().FireKillTips(c.num);
        // Longer than the 0.2 s before a count appears, so the position is read with the new
        // number in place.
        world_.Advance(0.3f);
        EXPECT_EQ(F("AnchorTopLeft/KillTips/KillTip/Sprite")->transform()->localPosition(),
                  Vector3(c.x, 135, 0));
    }
}

// The hit-count banner's sprite lies clear of the lane battle's kill banner (at rest and along its
// slide in) and of the fight-check button in the middle of the screen, at each place the count's
// digits give it.
TEST_F(FightPanelTest, TheHitCountBannerMeetsNeitherTheLaneKillBannerNorTheFightCheckButton) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ASSERT_NE(game::UIMgr::Instance()->OpenUI("FightCheckDelayPanel"), nullptr);
    engine::Transform* lane = game::UIMgr::Instance()->OpenUI("AttackMutualKillTipsPanel");
    ASSERT_NE(lane, nullptr);
    auto* tips = lane->gameObject()->GetComponent<game::AttackMutualKillTipsPanel>();
    ASSERT_NE(tips, nullptr);
    // Two rectangles are apart when one ends before the other begins on either axis; a shared edge
    // still counts as apart.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    };
    const std::string sprite = P("AnchorTopLeft/KillTips/KillTip/Sprite");
    // One number for each digit count, as the digits move the sprite.
    for (int num : {9, 10, 100}) {
        SCOPED_TRACE(num);
        MessageDispatcher::Instance().FireKillTips(num);
        tips->AddTips({1, "h", "", "h", "", ""});
        // Checked on each frame and not only at the end, because the kill banner could cross the
        // sprite while it slides in.
        for (int frame = 0; frame < 40; ++frame) {
            world_.Step();
            const engine::Rect tip = world_.ScreenRect(sprite);
            // A sprite without width would not be on the screen, and being apart from it would
            // mean nothing.
            ASSERT_GT(tip.width, 0.0f);
            EXPECT_TRUE(apart(tip, world_.ScreenRect("UI Root/Camera/AttackMutualKillTipsPanel/Bg"))) << frame;
            EXPECT_TRUE(apart(tip, world_.ScreenRect("UI Root/Camera/FightCheckDelayPanel/RealPanel/AnchorTop/FightCheck/Button")))
                << frame;
        }
    }
}

TEST_F(FightPanelTest, BossTargetBarKeepsItsBossWhileTheNameStaysAndRebuildsForAnother) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    // Two different boss armies share the name Lu, and the third has another. The bar goes by the
    // name, not by the army.
    Warrior* boss = ArmyAt("red 8 2 1 20001 -", Vector3(5, 0, 0), [](WarriorData& d) { d.isBoss = true; d.armyName = "Lu"; });
    Warrior* part = ArmyAt("red 9 2 1 20001 -", Vector3(5, 0, 0), [](WarriorData& d) { d.isBoss = true; d.armyName = "Lu"; });
    Warrior* other = ArmyAt("red 10 2 1 20001 -", Vector3(5, 0, 0), [](WarriorData& d) { d.isBoss = true; d.armyName = "Dong"; });
    Warrior* plain = ArmyAt("red 11 2 1 20001 -", Vector3(5, 0, 0));
    MessageDispatcher& d = MessageDispatcher::Instance();
    d.FireUpdateAttackTarget(boss);
    EXPECT_TRUE(F("AnchorTop/Head")->activeSelf());
    // The clock moves down from -22 to -73 to make room for the boss bar, and back when the bar
    // goes.
    EXPECT_EQ(F("AnchorTop/FightTime")->transform()->localPosition(), Vector3(0, -73, 0));
    EXPECT_EQ(Panel()->targetBarRebuilds(), 1);
    d.FireUpdateAttackTarget(part);
    // Still one: the new target has the same name, so the bar is kept.
    EXPECT_EQ(Panel()->targetBarRebuilds(), 1);
    d.FireUpdateAttackTarget(other);
    EXPECT_EQ(Panel()->targetBarRebuilds(), 2);
    d.FireUpdateAttackTarget(plain);
    // An ordinary army takes the boss bar away instead of leaving the last boss on it.
    EXPECT_FALSE(F("AnchorTop/Head")->activeSelf());
    EXPECT_EQ(F("AnchorTop/FightTime")->transform()->localPosition(), Vector3(0, -22, 0));
}

// Adds a real connection to a local fight server peer, so that tests can compare the bytes a
// button sends. It needs the message table, a role id and the created-battle data, and puts them
// back when done.
class RealTimePanel : public FightPanelTest {
protected:
    void SetUp() override {
        FightPanelTest::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        // Reset first, so the table is loaded anew and not mixed with what an earlier test left.
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        // The role id 7 comes back as the last four bytes of the heads checked below. The plus
        // sign turns the lambda into a plain function pointer.
        game::Client::SetRoleIdSource(+[] { return 7; });
        game::RoleData::Instance().set_RolePvpCreateBattleData(std::make_shared<game::CreateBattleDataResp>());
    }
    void TearDown() override {
        // The socket is closed and its pending work waited for before the role id, dispatcher and
        // message table are taken away, since that work may still use them.
        game::Client::PVPFightSocket().DisconnectNow();
        game::Client::PVPFightSocket().WaitForCompletions();
        game::Client::SetRoleIdSource(nullptr);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        FightPanelTest::TearDown();
    }
    // The fight connection to `peer`; no frames run while it connects.
    bool Connect(peers::GamePeer& peer) {
        // The peer is asked only after the client side has connected; it then has up to five
        // seconds to see the client.
        return game::testing::ConnectToPeer(game::Client::PVPFightSocket(), peer.port(), [] {}) &&
               peer.WaitForClient(std::chrono::seconds(5));
    }
};

TEST_F(RealTimePanel, QuitSendsTheHeadOnlyRequestToTheFightServer) {
    peers::GamePeer::Options o;
    o.serverName = "PVPServer";
    peers::GamePeer fight(o);
    // Connected before the battle is entered, because the panel sends its first request soon after
    // entering and the peer must be there to get it.
    ASSERT_TRUE(Connect(fight));
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    world_.Step();
    // The request of the start is waited for first, so that the quit request is the last message
    // received when it is looked up below.
    ASSERT_TRUE(fight.WaitFor(1, std::chrono::seconds(5), game::PVPMsgSender::FIGHT_BEGIN_COUNT_DOWN_REQ));
    ASSERT_TRUE(world_.Tap(P("AnchorTopRight/FuncBtn_Pvp/BtnQuit")));
    ASSERT_TRUE(fight.WaitFor(1, std::chrono::seconds(5), game::PVPMsgSender::SERVER_QUIT_PVP_FIGHT_REQ));
    auto all = fight.received();
    const auto& got = all.back();
    EXPECT_EQ(got.id, 0xFC39);
    // Eight bytes, high byte first: 0xFC39 as four bytes, then role id 7 as four.
    EXPECT_EQ(got.payload, (std::vector<uint8_t>{0, 0, 0xFC, 0x39, 0, 0, 0, 7}));  // id, role id; no body
}

TEST_F(RealTimePanel, ATapOnAHeadOfTheOtherGroupOnlyAsksTheFightServer) {
    peers::GamePeer::Options o;
    o.serverName = "PVPServer";
    peers::GamePeer fight(o);
    ASSERT_TRUE(Connect(fight));
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    world_.Step();
    // The group-2 army comes first and puts group 2 in use, so the tap on the group-3 head is a
    // request to change.
    ArmyAt("blue 11 2 1 20001 -", Vector3(1, 0, 0), [](WarriorData& d) { d.group = 2; });
    Warrior* c3 = ArmyAt("blue 13 2 1 20001 -", Vector3(3, 0, 0), [](WarriorData& d) { d.group = 3; });
    Panel()->OnSwitchHeroHandler(Panel()->GetViceHead(c3)->Head());
    ASSERT_TRUE(fight.WaitFor(1, std::chrono::seconds(5), game::PVPMsgSender::SERVER_SWITCH_SKILL_GROUP_REQ));
    auto all = fight.received();
    // The head alone again, now with id 0xFC45 and role id 7. The chosen head is not named in it.
    EXPECT_EQ(all.back().payload, (std::vector<uint8_t>{0, 0, 0xFC, 0x45, 0, 0, 0, 7}));
    EXPECT_EQ(Panel()->currentGroup, 2);  // nothing changes until the server's switch
    // No count-down starts either, in contrast to the local switch in the PVE test further down.
    EXPECT_TRUE(Panel()->isCountDownOver);
}

}  // namespace

namespace {

using namespace battletest;
using engine::Vector3;
using game::FightPanel;
using game::MessageDispatcher;

// Checks the small heads of helper armies: where they stand, which group is in use and how
// switching covers the other one. Helpers must run after the battle is entered, as the heads are
// made by the open panel when the armies appear.
class ViceHeads : public FightPanelTest {
protected:
    // Two group-2 helpers and one of group 3 beside the main army.
    void Helpers() {
        ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
        // The order matters: heads take their column in the order of the armies within a group, so
        // a2 stands left of b2.
        a2 = ArmyAt("blue 11 2 1 20001 -", Vector3(1, 0, 0), [](WarriorData& d) { d.group = 2; });
        b2 = ArmyAt("blue 12 2 1 20001 -", Vector3(2, 0, 0), [](WarriorData& d) { d.group = 2; });
        c3 = ArmyAt("blue 13 2 1 20001 -", Vector3(3, 0, 0), [](WarriorData& d) { d.group = 3; });
    }
    // Works only for an army that has a head; the main army is not one of the helpers.
    engine::GameObject* HeadOf(Warrior* w) { return Panel()->GetViceHead(w)->Head(); }
    Warrior *a2 = nullptr, *b2 = nullptr, *c3 = nullptr;
};

TEST_F(ViceHeads, HeadsStandInTwoRowsAndTheFirstGroupTwoHeroPutsThatGroupInUse) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Helpers();
    // The panel starts with group 3, as the deployed-heroes test shows, so 2 here is a change made
    // by the first group-2 helper.
    EXPECT_EQ(Panel()->currentGroup, 2);
    EXPECT_EQ(HeadOf(a2)->transform()->localPosition(), Vector3(0, 0, 0));
    // Heads of a group stand 100 apart, and group 3 has its own row 130 lower, starting at x = 0
    // again.
    EXPECT_EQ(HeadOf(b2)->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(HeadOf(c3)->transform()->localPosition(), Vector3(0, -130, 0));
    auto* bk1 = F("AnchorTopLeft/ViceHeads/bk_1")->GetComponent<widgets::UISprite>();
    auto* bk2 = F("AnchorTopLeft/ViceHeads/bk_2")->GetComponent<widgets::UISprite>();
    // Two heads widen the first background from the 120 of the prefab to 236; the second has one
    // head and keeps its width.
    EXPECT_EQ(bk1->width(), 236);
    EXPECT_EQ(bk2->width(), 120);  // the prefab's
    // The sprites have changed places since the opening, when bk_1 had "318 (5)": the row of the
    // group in use carries "318 (6)".
    EXPECT_EQ(bk1->spriteName(), "318 (6)");
    EXPECT_EQ(bk1->depth(), -1);
    EXPECT_EQ(bk2->spriteName(), "318 (5)");
}

TEST_F(ViceHeads, ALocalSwitchCoversTheOtherGroupAndBlocksTapsForThirtySeconds) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Helpers();
    // Choosing the group already in use must not start a count-down, or the real switch below
    // would be blocked.
    Panel()->OnSwitchHeroHandler(HeadOf(a2));  // the group in use: nothing
    EXPECT_TRUE(Panel()->isCountDownOver);
    Panel()->OnSwitchHeroHandler(HeadOf(c3));
    EXPECT_EQ(Panel()->currentGroup, 3);
    EXPECT_FALSE(Panel()->isCountDownOver);
    // A cover of 1 hides the head completely. It goes over the whole group that was left, and the
    // new group stays clear.
    EXPECT_FLOAT_EQ(Panel()->GetViceHead(a2)->cover(), 1.0f);
    EXPECT_FLOAT_EQ(Panel()->GetViceHead(b2)->cover(), 1.0f);
    EXPECT_FLOAT_EQ(Panel()->GetViceHead(c3)->cover(), 0.0f);
    const std::string cd = P("AnchorTopLeft/CD");
    EXPECT_EQ(world_.LabelText(cd), "30");
    EXPECT_EQ(F("AnchorTopLeft/CD")->transform()->localPosition(), Vector3(120, -170, 0));  // group 2's row, where the heads stand
    // A little over one second, so that the label has surely moved on by one.
    world_.Advance(1.05f);
    EXPECT_EQ(world_.LabelText(cd), "29");
    Panel()->OnSwitchHeroHandler(HeadOf(a2));  // ignored while counting down
    EXPECT_EQ(Panel()->currentGroup, 3);
    // 1.05 + 29.5 = 30.55 s since the switch, just past the thirty.
    world_.Advance(29.5f);
    EXPECT_TRUE(Panel()->isCountDownOver);
    EXPECT_FALSE(F("AnchorTopLeft/CD")->activeSelf());
    // A dead head cannot be chosen.
    MessageDispatcher::Instance().FireWarriorDeath(a2);
    Panel()->OnSwitchHeroHandler(HeadOf(a2));
    EXPECT_EQ(Panel()->currentGroup, 3);
}

TEST_F(ViceHeads, TheSwitchEventTogglesTheGroup) {
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    world_.Step();
    Helpers();
    ASSERT_EQ(Panel()->currentGroup, 2);
    // The event names no group, so the panel turns 2 into 3 by itself, and the group it leaves
    // gets its cover as with a local switch.
    MessageDispatcher::Instance().FireSwitchSkillGroup();
    EXPECT_EQ(Panel()->currentGroup, 3);
    EXPECT_FLOAT_EQ(Panel()->GetViceHead(a2)->cover(), 1.0f);
}

TEST_F(ViceHeads, AFiredSkillFlashesItsFrameWithTheIconOnTheArmysHead) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Helpers();
    MessageDispatcher::Instance().FireSkillFireEffect(b2, "53100020");
    // The frame is an instance of a prefab, hence the "(Clone)" in its name, and hangs under the
    // head of the army that fired.
    engine::Transform* frame = HeadOf(b2)->transform()->Find("effect_ui_jinengkuang-1(Clone)");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->localPosition(), Vector3(0, 0, 0));
    auto* icon = frame->Find("icon")->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_NE(icon->material()->mainTexture(), nullptr);
    EXPECT_EQ(icon->material()->mainTexture()->name(), "53100020");
    // The other helper of the same group shows no frame, so the effect goes by army and not by
    // group.
    EXPECT_EQ(HeadOf(a2)->transform()->Find("effect_ui_jinengkuang-1(Clone)"), nullptr);
    // A missing icon, or one that names something outside the skill pictures, shows nothing.
    for (const char* bad : {"no_such_icon", "../53100020"}) {
        MessageDispatcher::Instance().FireSkillFireEffect(a2, bad);
        EXPECT_EQ(HeadOf(a2)->transform()->Find("effect_ui_jinengkuang-1(Clone)"), nullptr) << bad;
    }
}

// The real-time mutual attack makes its heads from the deployed heroes before any army exists:
// deploy positions 2 and 3 are group 2, 4 and 5 group 3, others none.
TEST_F(ViceHeads, TheRealTimeMutualAttackHeadsComeFromTheDeployedHeroes) {
    // The heads take their pictures from the hero table, so it has to be loaded before the panel
    // opens.
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroInfo());
    game::HeroData& heroes = game::HeroData::Instance();
    heroes.Clear();
    game::HeroData::FightDeployList deploy;
    struct Row {
        int32_t id, heroNo;
        int16_t status;
    };
    // Each row is a hero id, a hero number and a deploy status. Number 99999999 stands for a hero
    // the table does not know, and statuses 1 and 0 belong to neither group.
    for (Row r : {Row{1, 35000001, 1}, Row{2, 35000001, 2}, Row{3, 99999999, 3}, Row{4, 35000002, 5},
                  Row{5, 35000002, 0}}) {
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(r.id);
        info->setHeroNo(r.heroNo);
        info->setDeployStatus(r.status);
        auto detail = std::make_shared<game::HeroDetailRe>();
        detail->setHeroId(r.id);
        detail->setHeroInfo(info);
        heroes.GetHeroDic().Add(r.id, detail);
        // The second value is the hero id, not the status. Going by it, heroes 2 to 5 would give
        // four heads; the three expected below show that the status in the hero's record decides.
        deploy.push_back(std::make_shared<game::FightDeployRe>(r.id, static_cast<uint8_t>(r.id)));
    }
    heroes.set_FightHeros(deploy);
    // A destructor does the clean-up, so the shared hero data is restored even when an assertion
    // leaves the test early.
    struct Restore {
        ~Restore() {
            game::HeroData::Instance().Clear();
            game::HeroData::Instance().set_FightHeros(std::nullopt);
        }
    } restore;

    ASSERT_NE(Enter(BattleState::PVE, 14), nullptr);
    const auto& heads = Panel()->fightHeroHeads();
    // An unknown hero still keeps its place in the row; only its picture is missing.
    ASSERT_EQ(heads.size(), 3u);  // statuses 2, 3 (a head without its picture) and 5
    EXPECT_EQ(heads[0]->Group(), 2);
    EXPECT_EQ(heads[1]->Group(), 2);
    EXPECT_EQ(heads[2]->Group(), 3);
    // Columns are counted within a group: the second group-2 head is at 100, and the group-3 head
    // starts its own row.
    EXPECT_EQ(heads[1]->Head()->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(heads[2]->Head()->transform()->localPosition(), Vector3(0, -130, 0));
    EXPECT_EQ(F("AnchorTopLeft/ViceHeads/bk_1")->GetComponent<widgets::UISprite>()->width(), 236);
    // Heads made from deployed heroes do not put their group in use, unlike the first group-2 army
    // in the tests above.
    EXPECT_EQ(Panel()->currentGroup, 3);  // unchanged by these heads
    // A tap on a group-2 head switches locally and covers group 3.
    world_.Step();
    Panel()->OnSwitchHeroHandler(heads[0]->Head());
    EXPECT_EQ(Panel()->currentGroup, 2);
    // The covers work on these heads as they do on heads made from armies, though no army stands
    // behind them here.
    EXPECT_FLOAT_EQ(heads[2]->cover(), 1.0f);
    EXPECT_FLOAT_EQ(heads[0]->cover(), 0.0f);
}

}  // namespace

namespace {

using namespace battletest;
using engine::Vector3;
using game::FightPanel;
using game::MessageDispatcher;

// Adds nothing to the panel fixture; it gives the revive tests a suite name of their own.
class ReviveCountDown : public FightPanelTest {};

TEST_F(ReviveCountDown, AHelpersCoverEmptiesOverTheCountAndTheSelectedArmyShowsThePanel) {
    ASSERT_NE(Enter(BattleState::PVE, 11), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    Warrior* helper = ArmyAt("blue 11 2 1 20001 -", Vector3(1, 0, 0), [](WarriorData& d) { d.group = 3; });
    // A helper's count shows on its own head, while the panel in the middle is kept for the
    // selected army.
    MessageDispatcher::Instance().FireBeginCountDownReviveTime(helper, 10);
    EXPECT_FALSE(F("AnchorCenter/RevivePanel")->activeSelf());  // not the selected army
    for (int left = 9; left >= 0; --left) {
        world_.Advance(1.0f);
        // The cover is the share of time left: 0.9 after one second of ten, 0 after ten.
        EXPECT_NEAR(FightPanel::Instance()->GetViceHead(helper)->cover(), left / 10.0f, 1e-5f) << left;
    }
    MessageDispatcher::Instance().FireBeginCountDownReviveTime(main, 2);
    EXPECT_TRUE(F("AnchorCenter/RevivePanel")->activeSelf());
    // The full time is shown at once, before the first second has passed.
    EXPECT_EQ(world_.LabelText(P("AnchorCenter/RevivePanel/Value")), "00:02");
    world_.Advance(1.0f);
    EXPECT_EQ(world_.LabelText(P("AnchorCenter/RevivePanel/Value")), "00:01");
    world_.Advance(1.0f);
    // The panel goes when the count reaches zero, without waiting for a revive event.
    EXPECT_FALSE(F("AnchorCenter/RevivePanel")->activeSelf());
    // Less than a second needs no count-down; outside the mutual-attack types there is none.
    MessageDispatcher::Instance().FireBeginCountDownReviveTime(main, 0);
    EXPECT_FALSE(F("AnchorCenter/RevivePanel")->activeSelf());
}

TEST_F(ReviveCountDown, NoneOutsideTheMutualAttackBattles) {
    // Type 1 is not a mutual-attack battle. Army and event are the same as above with five seconds
    // to count, so the type alone keeps the panel closed.
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    MessageDispatcher::Instance().FireBeginCountDownReviveTime(main, 5);
    EXPECT_FALSE(F("AnchorCenter/RevivePanel")->activeSelf());
}

}  // namespace

}  // namespace fight_panel_test
