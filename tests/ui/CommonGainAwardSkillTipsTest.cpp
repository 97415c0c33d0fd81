// The item gain, award tips and skill tips pop-ups on their bundled prefabs and the sample
// tables: the gain text and its tappable cell, closing with and without the snatch screen, the
// tutorial point; the award tips replacing their cell, a missing row, the instance after
// destruction; the skill tips' cool-down line, level label place and closing sound.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/CommonAwardItemTipsPanel.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonSkillTips.h"

namespace game::common_gain_award_skill_tips_test {
namespace {

// Drives three pop-ups in a PanelWorld and compares what their labels, cells and sounds show with
// rows of the loaded tables. The tables, the audio clip cache and the mixer log outlive a single
// test, so the constructor puts them in a known state before a panel opens. A test opens a panel
// by Create or through the UI manager, fills it where it has an init call, steps the world, then
// reads widgets or taps a button by its full path. Closing takes effect in two stages: the manager
// forgets the panel at once, while the static instance is checked only after another step.
class CommonGainAwardSkillTipsTest : public ::testing::Test {
protected:
    // The member world is built before this body runs, so the AudioManager object has a world to
    // live in. The table rows must be loaded before a test opens a panel that reads them.
    CommonGainAwardSkillTipsTest() {
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
        LoadDataFormXML& load = LoadDataFormXML::Instance();
        // GoogleTest's fatal assertions return from the function and can't be used in a
        // constructor, so a failed load is recorded and the setup goes on.
        EXPECT_TRUE(load.LoadTextConfig());
        EXPECT_TRUE(load.LoadPropInfoConfig());
        EXPECT_TRUE(load.LoadEquipInfoConfig());
        EXPECT_TRUE(load.LoadCSVSkillInfo());
        EXPECT_TRUE(load.LoadSoundConfig());
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        world.Step();
        // Drops the sounds started during setup, so that StartCount in a test counts only what the
        // test itself caused.
        engine::AudioMixer::ClearLog();
    }
    // The body runs before the member world is destroyed, so the tables are already reset when the
    // remaining panels go.
    ~CommonGainAwardSkillTipsTest() override {
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
    }
    // Takes expected wording from the loaded text table, so rewording a row doesn't break the
    // tests that use it.
    static std::string T(const char* key, std::initializer_list<std::string> args) {
        return XmlFile::Instance().GetText(key, args);
    }

    testing::PanelWorld world;
};

// Ends with a slash, so that a child's path can be appended directly. One operand has to be a
// std::string, since two character pointers can't be added.
constexpr const char* kGain = "UI Root/Camera/CommonItemGetPanel/RealPanel/Info/";

TEST_F(CommonGainAwardSkillTipsTest, TheGainPanelNamesTheItemAndCountAndItsCellOpensTheDetail) {
    CommonItemGetPanel* panel = CommonItemGetPanel::Create(38300030, 5);
    ASSERT_NE(panel, nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kGain) + "LabelContent"), T("common_item_get", {"铜钥匙", "5"}));
    ASSERT_EQ(panel->itemParent->childCount(), 1);
    auto* cell = panel->itemParent->GetChild(0)->gameObject()->GetComponent<CommonItemShow>();
    EXPECT_EQ(cell->get_ItemNo(), 38300030);
    // The count of 5 appears in the sentence above only. The cell keeps its own count label
    // hidden.
    EXPECT_FALSE(cell->countLabel->gameObject()->activeSelf());

    // Tap finds the cell by path, so the "(Clone)" in its object name is part of what this test
    // relies on.
    ASSERT_TRUE(world.Tap(std::string(kGain) + "ItemParent/CommonItemShow(Clone)"));
    engine::Transform* detail = world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->gameObject()->GetComponent<CommonPropDetailPanel>()->itemNo, 38300030);
}

TEST_F(CommonGainAwardSkillTipsTest, ClosingTheGainPanelRefreshesAnOpenSnatchScreen) {
    ASSERT_NE(CommonItemGetPanel::Create(36000001, 1), nullptr);
    world.Step();
    // No snatch screen exists yet, so closing has to work without one to refresh.
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonItemGetPanel/RealPanel/ButtonClose"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonItemGetPanel::kPanelName), nullptr);

    // The screen is built directly as an object and not opened through the UI manager, so the
    // panel has to find it without the manager's list of open panels.
    auto* snatch = engine::GameObject::Create("SnatchTreasureUI")->AddComponent<SnatchTreasureUI>();
    ASSERT_NE(CommonItemGetPanel::Create(38300030, 2), nullptr);
    world.Step();
    // This round closes with the other button, so both ButtonClose and ButtonOk are shown to close
    // the panel.
    ASSERT_TRUE(world.Tap(std::string(kGain) + "ButtonOk"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonItemGetPanel::kPanelName), nullptr);
    // Exactly one refresh: a tap that ran the closing work twice would give 2.
    EXPECT_EQ(snatch->refreshCount(), 1);
}

TEST_F(CommonGainAwardSkillTipsTest, TheGainPanelGivesTheTutorialItsPointOnlyWhileAGuideIsPending) {
    auto* tutorial = engine::GameObject::Create("UserGuide");
    UG_Main* main = tutorial->AddComponent<UG_Main>();
    UserGuide* guide = tutorial->AddComponent<UserGuide>();
    guide->SetProgress(44, {44});  // finished
    CommonItemGetPanel::Create(38300030, 1);
    world.Step();
    EXPECT_TRUE(main->checkedTriggers().empty());
    // The first panel must be closed and stepped away, so that the second Create goes through its
    // opening again under the new progress.
    world.mgr().CloseUI(CommonItemGetPanel::kPanelName);
    world.Step();

    guide->SetProgress(44, {});  // the end is still to come
    CommonItemGetPanel::Create(38300030, 1);
    world.Step();
    // Compares the whole list, so a second check of 28 or a check of another trigger would fail
    // too.
    EXPECT_EQ(main->checkedTriggers(), (std::vector<int32_t>{28}));
}

TEST_F(CommonGainAwardSkillTipsTest, TheAwardTipsReplaceTheirCellAndTheInstanceEndsWithThePanel) {
    ASSERT_NE(world.mgr().OpenUI(CommonAwardItemTipsPanel::kPanelName, false, "", false, 0), nullptr);
    CommonAwardItemTipsPanel* tips = CommonAwardItemTipsPanel::Instance();
    ASSERT_NE(tips, nullptr);
    const XmlFile& tables = XmlFile::Instance();
    tips->init(tables.GetPropInfo(38300030));
    // Called again with no step in between: the cell of 38300030 has to go even though no frame
    // has passed since it was made.
    tips->init(tables.GetPropInfo(38200001));
    world.Step();
    // Counted after the step, so a cell whose removal waits for the end of the frame is no longer
    // included.
    ASSERT_EQ(tips->m_itemParent->transform()->childCount(), 1);
    EXPECT_EQ(tips->m_itemParent->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<CommonItemShow>()
                  ->get_ItemNo(),
              38200001);
    EXPECT_EQ(tips->m_propNameLabel->text(), "生命宝石");
    EXPECT_EQ(tips->m_funLabel->text(), tables.GetPropInfo(38200001)->getPropTypeName());
    EXPECT_EQ(tips->m_desLabel->text(), "镶嵌后增加生命");

    // No row: the old cell goes, the labels stay.
    tips->init(nullptr);
    world.Step();
    EXPECT_EQ(tips->m_itemParent->transform()->childCount(), 0);
    EXPECT_EQ(tips->m_propNameLabel->text(), "生命宝石");

    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonAwardItemTipsPanel/RealPanel/Button"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonAwardItemTipsPanel::kPanelName), nullptr);
    // The manager has already dropped the panel; the step lets its destruction finish before the
    // instance is checked.
    world.Step();
    EXPECT_EQ(CommonAwardItemTipsPanel::Instance(), nullptr);
}

// At level 3 the first skill's text is its explanation alone, with 60 filled in. The second
// skill's text is its level 1 explanation, a line break and the cool-down line with 12.
TEST_F(CommonGainAwardSkillTipsTest, TheSkillTipsAddTheCoolDownLineOnlyForASkillWithOne) {
    struct Case {
        int32_t skill;
        int32_t level;
        std::string content;
    };
    const XmlFile& tables = XmlFile::Instance();
    for (const Case& c :
         {Case{31000901, 3, "受到的伤害减少60点"},
          Case{31000103, 1,
               tables.GetCSVSkillInfo(31000103)->getExplain(1) + "\n" + T("hero_skill_2", {"12"})}}) {
        SCOPED_TRACE(c.skill);
        ASSERT_NE(world.mgr().OpenUI(CommonSkillTips::kPanelName, true, "", false, 0), nullptr);
        CommonSkillTips* tips = CommonSkillTips::get_Instance();
        ASSERT_NE(tips, nullptr);
        tips->Init(c.skill, c.level);
        EXPECT_EQ(tips->m_labelContent->text(), c.content);
        EXPECT_EQ(tips->m_labelLv->text(), T("level", {std::to_string(c.level)}));
        // Closing and stepping here makes the next round start from a newly opened panel and not
        // from one filled by the round before.
        world.mgr().CloseUI(CommonSkillTips::kPanelName);
        world.Step();
    }
}

TEST_F(CommonGainAwardSkillTipsTest, TheSkillLevelSitsRightOfTheNameAndClosingPlaysTheButtonSoundOnce) {
    ASSERT_NE(world.mgr().OpenUI(CommonSkillTips::kPanelName, true, "", false, 0), nullptr);
    CommonSkillTips* tips = CommonSkillTips::get_Instance();
    ASSERT_NE(tips, nullptr);
    tips->Init(31000101, 2);
    const engine::Vector3 name = tips->m_labelName->transform()->localPosition();
    EXPECT_EQ(tips->m_labelLv->transform()->localPosition(), engine::Vector3(name.x + 210, name.y, name.z));
    // Moving the name by hand shows that Init works out the level's place from where the name is
    // now: -40 + 210 = 170, with y and z taken over unchanged.
    tips->m_labelName->transform()->set_localPosition(engine::Vector3(-40, 90, 0));
    tips->Init(31000901, 1);  // a longer name, another place: still 210 right of it
    EXPECT_EQ(tips->m_labelLv->transform()->localPosition(), engine::Vector3(170, 90, 0));
    EXPECT_EQ(tips->m_skillSp->mainTexture(), "skill_icon_1");
    ASSERT_NE(tips->m_skillSp->materialObject(), nullptr);
    ASSERT_NE(tips->m_skillSp->materialObject()->shader(), nullptr);
    EXPECT_EQ(tips->m_skillSp->materialObject()->shader()->name(), "Unlit/Transparent Colored AlphaChannel");

    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonSkillTips/RealPanel/ButtonClose"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonSkillTips::kPanelName), nullptr);
    // Read before the next step, so the sound has to start during the tap itself.
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_confirm"), 1);
    world.Step();

    // A destroyed panel is no longer the instance: a new one binds its own children.
    ASSERT_NE(world.mgr().OpenUI(CommonSkillTips::kPanelName, true, "", false, 0), nullptr);
    // The pointer is fetched again because the earlier one belongs to the closed panel and must
    // not be used after the step.
    CommonSkillTips* again = CommonSkillTips::get_Instance();
    ASSERT_NE(again, nullptr);
    again->Init(31000901, 1);
    EXPECT_EQ(again->m_labelName->text(), "守护");
}

}  // namespace
}  // namespace game::common_gain_award_skill_tips_test
