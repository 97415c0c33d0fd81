// The fight-value change overlay on its bundled prefab, over a city HUD stand-in, on the test
// world's clock: when it opens, how the number rolls (steps, colours, digits), the hide steps
// with their sound and the HUD refresh, a second change during the show, the tutorial's check,
// and the ways it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/MainUIPanel.h"
#include "audio/AudioManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/HeroRecords.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/FightValueChangePanel.h"

namespace game::fight_value_change_panel_test {
namespace {

constexpr const char* kPanel = "UI Root/Camera/FightValueChangePanel/";

// A frame a little longer than one roll step, exact in binary: one step per frame.
testing::PanelWorld::Options OneStepFrames() {
    testing::PanelWorld::Options o;
    o.frameTime = 1.0f / 64.0f;
    return o;
}

class FightValueChangePanelTest : public ::testing::Test {
protected:
    FightValueChangePanelTest() : world(OneStepFrames()) {
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
        EXPECT_TRUE(LoadDataFormXML::Instance().LoadSoundConfig());
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        HeroData::Instance().Clear();
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(1);
        info->setDeployStatus(1);
        auto detail = std::make_shared<HeroDetailRe>();
        detail->setHeroId(1);
        detail->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(1, detail);
        HeroData::Instance().set_FightHeros(
            HeroData::FightDeployList{std::make_shared<FightDeployRe>(1, uint8_t(1))});
        hero = info.get();
        world.Step();
        engine::AudioMixer::ClearLog();
    }
    ~FightValueChangePanelTest() override {
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
    }
    // The city HUD with its fight-value row of `cells` digit cells, showing `shown`.
    void MakeHud(int32_t shown, int cells = 8) {
        engine::GameObject* root = engine::GameObject::Create("MainUIPanel");
        engine::Transform* parent = root->transform();
        for (const char* name : {"TopLeft", "Head", "FightValue", "Num"}) {
            engine::GameObject* child = engine::GameObject::Create(name);
            child->transform()->SetParent(parent, false);
            parent = child->transform();
        }
        for (int k = 1; k <= cells; ++k) {
            engine::GameObject* cell = engine::GameObject::Create(std::to_string(k));
            cell->AddComponent<widgets::UISprite>();
            cell->transform()->SetParent(parent, false);
        }
        hud = root->AddComponent<MainUIPanel>();
        SetTotal(shown);
        hud->ShowFightValue();
    }
    void SetTotal(int32_t value) { hero->setFightValue(value); }
    bool Open() const { return world.mgr().GetOpenUI("FightValueChangePanel") != nullptr; }
    FightValueChangePanel* Panel() const { return FightValueChangePanel::Instance(); }
    // The active digit cells' sprites, joined by spaces: "r_9 r_9 r_9".
    std::string Digits() const {
        std::string out;
        for (int k = 1; k <= 8; ++k) {
            engine::GameObject* cell = world.FindAny(std::string(kPanel) + "Bottom/Show/Num/" + std::to_string(k));
            if (!cell || !cell->activeSelf()) continue;
            if (!out.empty()) out += ' ';
            out += world.SpriteName(std::string(kPanel) + "Bottom/Show/Num/" + std::to_string(k));
        }
        return out;
    }
    bool Active(const std::string& path) const {
        engine::GameObject* go = world.FindAny(std::string(kPanel) + path);
        return go && go->activeInHierarchy();
    }

    testing::PanelWorld world;
    HeroInfoRe* hero = nullptr;
    MainUIPanel* hud = nullptr;
};

TEST_F(FightValueChangePanelTest, TheRollStepIsAHundredthRoundedHalfAwayFromZeroAndAtLeastOne) {
    struct Case {
        int32_t from, to, step;
    };
    for (Case c : {Case{0, 30, 1}, {0, 150, 2}, {150, 0, -2}, {0, 250, 3}, {0, 49, 1}, {100, 99, -1}, {0, 1000, 10}})
        EXPECT_EQ(FightValueChangePanel::RollStep(c.from, c.to), c.step) << c.from << " -> " << c.to;
}

TEST_F(FightValueChangePanelTest, ARiseRollsInRedThenTheHudShowsTheNewTotalAndThePanelCloses) {
    MakeHud(999);
    SetTotal(1000);
    FightValueChangePanel::ShowIfChange();
    ASSERT_TRUE(Open());
    // The roll shows the old three-digit value once in red.
    EXPECT_EQ(Digits(), "r_9 r_9 r_9");
    EXPECT_TRUE(Active("Bottom/Show/Add"));
    EXPECT_FALSE(Active("Bottom/Show/Reduce"));
    EXPECT_EQ(world.SpriteName(std::string(kPanel) + "Bottom/Show/Bg"), "bg_up");
    EXPECT_TRUE(Active("Bottom/UpEffect"));
    // The first hide step: all four digits of the new total in red, with the rise sound.
    world.Step();
    EXPECT_EQ(Digits(), "r_1 r_0 r_0 r_0");
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_fight_up"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_fight_down"), 0);
    EXPECT_EQ(hud->GetLastFightValue(), 999);  // the HUD keeps the old number meanwhile

    // 1.8 s after the roll the panel has refreshed the HUD and closed itself.
    world.Advance(1.7f);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Active("Bottom/Show"));  // the number block gave way to the flying effect
    world.Advance(0.2f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(hud->GetLastFightValue(), 1000);
    EXPECT_EQ(world.SpriteName("MainUIPanel/TopLeft/Head/FightValue/1000/1"), "1");  // the row is named by its value
    // Nothing changed since: nothing opens.
    FightValueChangePanel::ShowIfChange();
    EXPECT_FALSE(Open());
}

TEST_F(FightValueChangePanelTest, AFallRollsInGreenAndHidesTheCellsBeyondTheNewValue) {
    MakeHud(1000);
    SetTotal(999);
    FightValueChangePanel::ShowIfChange();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Digits(), "g_1 g_0 g_0 g_0");
    EXPECT_EQ(world.SpriteName(std::string(kPanel) + "Bottom/Show/Bg"), "bg_down");
    EXPECT_FALSE(Active("Bottom/UpEffect"));
    EXPECT_TRUE(Active("Bottom/Show/Reduce"));
    world.Step();
    EXPECT_EQ(Digits(), "g_9 g_9 g_9");
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_fight_down"), 1);
}

TEST_F(FightValueChangePanelTest, ARollOfAHundredStepsAndMoreDigitsThanCells) {
    MakeHud(100);
    SetTotal(250);  // step 2 (1.5 rounds away from zero)
    FightValueChangePanel::ShowIfChange();
    std::vector<std::string> shown{Digits()};
    for (int i = 0; i < 80 && Digits() != "r_2 r_5 r_0"; ++i) {
        world.Step();
        shown.push_back(Digits());
    }
    EXPECT_EQ(shown[0], "r_1 r_0 r_0");
    EXPECT_EQ(shown[1], "r_1 r_0 r_2");
    EXPECT_EQ(shown[74], "r_2 r_4 r_8");
    EXPECT_EQ(shown[75], "r_2 r_5 r_0");  // the target, shown by the hide steps
    world.Advance(2.0f);

    // Nine digits on eight cells: the leading eight.
    SetTotal(123456789);
    FightValueChangePanel::ShowIfChange();
    ASSERT_TRUE(Open());
    const std::string leading = "r_1 r_2 r_3 r_4 r_5 r_6 r_7 r_8";
    int frames = 0;
    while (Digits() != leading && frames < 200) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(Digits(), leading);
    EXPECT_GT(frames, 90);  // after a roll of about a hundred steps
}

TEST_F(FightValueChangePanelTest, ASecondChangeDuringTheShowRestartsFromTheFirstTarget) {
    MakeHud(100);
    SetTotal(200);
    FightValueChangePanel::ShowIfChange();
    world.Step(10);
    SetTotal(150);
    FightValueChangePanel::ShowIfChange();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->lastFightValue, 200);
    EXPECT_FALSE(Panel()->isAdd);
    EXPECT_EQ(Digits(), "g_2 g_0 g_0");
    // An unchanged total against the value being rolled to changes nothing.
    FightValueChangePanel::ShowIfChange();
    EXPECT_EQ(Panel()->lastFightValue, 200);
    world.Advance(3.0f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(hud->GetLastFightValue(), 150);
}

TEST_F(FightValueChangePanelTest, EveryRestartCentresTheEffectAndItsEndMarkerFromTheirPrefabPlaces) {
    MakeHud(1000);
    auto local = [this](const char* path) { return world.FindAny(std::string(kPanel) + path)->transform()->localPosition(); };
    // The prefab's places, before any show.
    engine::Transform* t = world.mgr().OpenUI("FightValueChangePanel");
    ASSERT_NE(t, nullptr);
    const engine::Vector3 effectHome = local("Bottom/Effect"), endHome = local("TopLeft/FightValuePos");
    world.mgr().CloseUI("FightValueChangePanel");
    world.Step();
    // Eight cells, four digits: two cells of 40 to the left.
    SetTotal(2000);
    FightValueChangePanel::ShowIfChange();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FLOAT_EQ(local("Bottom/Effect").x, effectHome.x - 80);
    EXPECT_FLOAT_EQ(local("TopLeft/FightValuePos").x, endHome.x - 80);
    // Restarts during the show, with four digits again and then five: centred anew each time,
    // not moved on from the last place (which walked the effect off the screen).
    for (int32_t total : {3000, 4000, 5000}) {
        world.Step(3);
        SetTotal(total);
        FightValueChangePanel::ShowIfChange();
        EXPECT_FLOAT_EQ(local("Bottom/Effect").x, effectHome.x - 80) << total;
        EXPECT_FLOAT_EQ(local("TopLeft/FightValuePos").x, endHome.x - 80) << total;
    }
    world.Step(3);
    SetTotal(10000);
    FightValueChangePanel::ShowIfChange();
    EXPECT_FLOAT_EQ(local("Bottom/Effect").x, effectHome.x - 40);
    EXPECT_FLOAT_EQ(local("TopLeft/FightValuePos").x, endHome.x - 40);
    EXPECT_FLOAT_EQ(local("Bottom/Effect").y, effectHome.y);
    // The flying part lands on the end marker: after the roll of 100 steps and the 0.5 s flight,
    // before the panel closes.
    world.Advance(2.9f);
    ASSERT_TRUE(Open());
    const engine::Vector3 mover = world.FindAny(std::string(kPanel) + "Bottom/Effect/Fly/2")->transform()->position();
    const engine::Vector3 marker = world.FindAny(std::string(kPanel) + "TopLeft/FightValuePos")->transform()->position();
    EXPECT_NEAR(mover.x, marker.x, 1e-3f);
    EXPECT_NEAR(mover.y, marker.y, 1e-3f);
}

TEST_F(FightValueChangePanelTest, OutsideTheCityOrWithoutAChangeNothingOpens) {
    SetTotal(500);
    FightValueChangePanel::ShowIfChange();  // no HUD
    EXPECT_FALSE(Open());
    MakeHud(500);
    FightValueChangePanel::ShowIfChange();
    EXPECT_FALSE(Open());
}

TEST_F(FightValueChangePanelTest, WhileTheTutorialRunsItsCheckComesAfterTheRoll) {
    auto* tutorial = engine::GameObject::Create("UserGuide");
    UG_Main* guide = tutorial->AddComponent<UG_Main>();
    tutorial->AddComponent<UserGuide>()->SetProgress(44, {});  // the tutorial's end still ahead
    MakeHud(10);
    SetTotal(12);
    FightValueChangePanel::ShowIfChange();
    world.Step(2);
    // The HUD's start checked trigger 6, then the roll trigger 38; it entered no tutorial
    // state, so the hide steps follow at once.
    ASSERT_EQ(guide->checkedTriggers(), (std::vector<int32_t>{6, 38}));
    EXPECT_EQ(Digits(), "r_1 r_2");
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_fight_up"), 1);
    world.Advance(2.0f);
    EXPECT_FALSE(Open());
}

TEST_F(FightValueChangePanelTest, AnotherPanelHidesTheRiseEffectAndEveryWayOfHidingClosesItOnce) {
    MakeHud(10);
    SetTotal(20);
    FightValueChangePanel::ShowIfChange();
    ASSERT_TRUE(Active("Bottom/UpEffect"));
    world.mgr().OpenUI("TestPanelA");
    EXPECT_FALSE(Active("Bottom/UpEffect"));

    struct Way {
        const char* name;
        void (*hide)(UIMgr&);
    };
    for (Way way : {Way{"hide", [](UIMgr& m) { m.HideUI("FightValueChangePanel"); }},
                    {"hide all", [](UIMgr& m) { m.HideAllUIExcept("TestPanelA"); }},
                    {"close all", [](UIMgr& m) { m.CloseAllUI(); }}}) {
        SetTotal(hero->getFightValue() + 5);
        FightValueChangePanel::ShowIfChange();
        ASSERT_TRUE(Open()) << way.name;
        way.hide(world.mgr());
        world.Step();
        EXPECT_FALSE(Open()) << way.name;
        EXPECT_EQ(Panel(), nullptr) << way.name;
    }
}

}  // namespace
}  // namespace game::fight_value_change_panel_test
