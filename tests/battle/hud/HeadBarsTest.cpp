// The battle panel's head bars on "TestBattle": the main-hero bar's numbers and the target bar's
// layered boss HP (layer sizes, counters, stacked layers, losses animated layer by layer on the
// clock, heals, the world-boss start), read from the widgets.
#include <functional>
#include <string>
#include <vector>

#include "HudScene.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/WarriorInfoBar.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"

namespace head_bars_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::FightPanel;
using game::MessageDispatcher;
using game::WarriorInfoBar;

constexpr const char* kTarget = "UI Root/Camera/FightPanel/AnchorTop/Head/";
constexpr const char* kMain = "UI Root/Camera/FightPanel/AnchorTopLeft/Head/";

class HeadBarsTest : public HudScene {
protected:
    HeadBarsTest() : HudScene(50) {}
    // The target bar made ready for a boss of full HP `total`, as the panel does on a new boss.
    WarriorInfoBar* Boss(float total) {
        WarriorInfoBar* bar = FightPanel::Instance()->targetBar();
        bar->Show();  // as the panel shows it for a boss
        bar->InitComponents();
        bar->InitThisHp(total, total);
        bar->ManagerBloodsTip(total, total);
        return bar;
    }
    std::string Counter() { return world_.LabelText(std::string(kTarget) + "HpBar_Count"); }
    // Frames until the bar shows `hp` in total, at most `seconds`.
    bool Shows(WarriorInfoBar* bar, float hp, float seconds) {
        return Until([&] { return bar->shownHp() == hp; }, seconds);
    }
};

TEST_F(HeadBarsTest, LayerSizesCountersAndStackedLayersFollowTheFullHp) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    struct Case {
        float total;
        int layerSize;
        const char* counter;
        std::vector<int> queued;
    } cases[] = {
        {800000, 800000, "x1", {}},
        {3000000, 1000000, "x3", {0, 1}},
        {3400000, 1000000 + 400000 / 3, "x3", {0, 1}},
        {3600000, 900000, "x4", {0, 1, 2}},
        {0.5f, 1, "", {}},  // below one point: one layer of one, nothing divided by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        WarriorInfoBar* bar = Boss(c.total);
        EXPECT_EQ(bar->layerSize(), c.layerSize);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(bar->queuedLayers(), c.queued);
        EXPECT_EQ(bar->waitingLosses(), 0u);  // the first full report is ignored
        for (size_t i = 0; i + 1 < c.queued.size(); ++i)  // the top layer is drawn above the next
            EXPECT_GT(world_.FindAny(std::string(kTarget) + "Colors/HpBar_" + std::to_string(c.queued[i]) +
                                     "/Foreground")
                          ->GetComponent<widgets::UIWidget>()
                          ->depth(),
                      world_.FindAny(std::string(kTarget) + "Colors/HpBar_" + std::to_string(c.queued[i + 1]) +
                                     "/Foreground")
                          ->GetComponent<widgets::UIWidget>()
                          ->depth());
    }
    // One layer emptied: no counter.
    WarriorInfoBar* bar = Boss(800000);
    bar->ManagerBloodsTip(0, 800000);
    ASSERT_TRUE(Shows(bar, 0, 1));
    EXPECT_EQ(Counter(), "");
}

TEST_F(HeadBarsTest, LossesAreAnimatedLayerByLayerAndInOrder) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    WarriorInfoBar* bar = Boss(3000000);
    bar->ManagerBloodsTip(3000000, 3000000);  // a later full report is a loss of nothing
    EXPECT_EQ(bar->waitingLosses(), 1u);
    ASSERT_TRUE(Shows(bar, 3000000, 0.5f));
    // A loss over one and a half layers: the top layer empties in 0.1 s, then the next.
    bar->ManagerBloodsTip(1500000, 3000000);
    world_.Step();
    EXPECT_EQ(Counter(), "x3");
    ASSERT_TRUE(Shows(bar, 2000000, 0.2f));
    EXPECT_EQ(Counter(), "x2");
    EXPECT_EQ(bar->queuedLayers(), std::vector<int>{1});
    ASSERT_TRUE(Shows(bar, 1500000, 0.2f));
    EXPECT_EQ(Counter(), "x2");
    EXPECT_FLOAT_EQ(bar->colour(1)->value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->bottom()->value(), 1.0f);
    // Two losses in one frame wait and are shown one after the other.
    bar->ManagerBloodsTip(1300000, 3000000);
    bar->ManagerBloodsTip(1000000, 3000000);
    EXPECT_EQ(bar->waitingLosses(), 2u);
    std::vector<float> seen;
    Until(
        [&] {
            if (seen.empty() || seen.back() != bar->shownHp()) seen.push_back(bar->shownHp());
            return bar->shownHp() == 1000000;
        },
        1);
    EXPECT_EQ(seen, (std::vector<float>{1500000, 1300000, 1000000}));
}

TEST_F(HeadBarsTest, HealsFillTheTopLayerOrStackANewOne) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    WarriorInfoBar* bar = Boss(3000000);
    bar->ManagerBloodsTip(2700000, 3000000);
    ASSERT_TRUE(Shows(bar, 2700000, 0.5f));
    bar->ManagerBloodsTip(2900000, 3000000);  // fits in the top layer: at once
    EXPECT_FLOAT_EQ(bar->topLayerHp(), 900000);
    EXPECT_FLOAT_EQ(bar->colour(0)->value(), 0.9f);
    EXPECT_EQ(Counter(), "x3");

    bar = Boss(3000000);
    bar->ManagerBloodsTip(1500000, 3000000);
    ASSERT_TRUE(Shows(bar, 1500000, 0.5f));
    ASSERT_EQ(bar->queuedLayers(), std::vector<int>{1});
    bar->ManagerBloodsTip(2800000, 3000000);  // overflows: the colour before 1 becomes the top
    EXPECT_EQ(bar->queuedLayers(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(bar->colour(0)->value(), 0.8f);
    EXPECT_FLOAT_EQ(bar->topLayerHp(), 800000);
    EXPECT_EQ(Counter(), "x3");
}

TEST_F(HeadBarsTest, AWorldBossStartsWhereItsHpStands) {
    ASSERT_NE(Enter(BattleState::PVE, 15), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    Warrior* boss = ArmyAt("red 8 2 1 20001 -", Vector3(8, 0, 4), [](WarriorData& d) {
        d.isBoss = true;
        d.hp = 3000000;
        d.curHp = 1500000;
    });
    main->setTargetAttackWarrior(boss);
    main->getTroops()->blockTargetAttack = true;  // the player's chosen target: the army's own search keeps it
    MessageDispatcher::Instance().FireUpdateAttackTarget(boss);
    WarriorInfoBar* bar = FightPanel::Instance()->targetBar();
    EXPECT_EQ(bar->layerSize(), 1000000);
    EXPECT_EQ(Counter(), "x2");
    EXPECT_EQ(bar->queuedLayers(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(bar->colour(1)->value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->bottom()->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->topLayerHp(), 500000);
}

TEST_F(HeadBarsTest, HitsReachTheMainBarAndTheBossBarThroughTheBattleEvents) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) {
        d.isMain = true;
        d.hp = d.curHp = 2000;
        d.soldierHp = d.curSoldierHp = 0;  // no soldiers: an empty slider, no division by zero
    });
    Warrior* boss = ArmyAt("red 8 2 1 20001 -", Vector3(8, 0, 4), [](WarriorData& d) {
        d.isBoss = true;
        d.hp = d.curHp = 3000000;
    });
    EXPECT_EQ(world_.LabelText(std::string(kMain) + "HpBar/Label"), "2000/2000");
    main->set_CurrHp(1500.7f);
    MessageDispatcher::Instance().FireHPTips(boss, main, -499, 1, false, false, false, false, false);
    EXPECT_EQ(world_.LabelText(std::string(kMain) + "HpBar/Label"), "1500/2000");
    EXPECT_FLOAT_EQ(world_.FindAny(std::string(kMain) + "SoldierHpBar")->GetComponent<widgets::UISlider>()->value(), 0);

    main->setTargetAttackWarrior(boss);
    main->getTroops()->blockTargetAttack = true;  // the player's chosen target: the army's own search keeps it
    MessageDispatcher::Instance().FireUpdateAttackTarget(boss);
    EXPECT_TRUE(world_.FindAny(std::string(kTarget))->activeSelf());
    EXPECT_EQ(Counter(), "x3");
    boss->set_CurrHp(2500000);
    MessageDispatcher::Instance().FireHPTips(main, boss, -500000, 1, false, false, false, false, false);
    ASSERT_TRUE(Shows(FightPanel::Instance()->targetBar(), 2500000, 0.5f));
    EXPECT_FLOAT_EQ(FightPanel::Instance()->targetBar()->colour(0)->value(), 0.5f);
}

// The boss's shield on the target bar, through the battle's shield event: full when the boss
// comes with its shield, shown with the boss's name, worn by normal attacks (skills leave it),
// empty and never below once broken. A head without a shield sprite shows nothing of it.
TEST_F(HeadBarsTest, TheBossShieldFillsTheTargetBarsShieldSprite) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    Warrior* boss = ArmyAt("red 8 2 1 20001 -", Vector3(8, 0, 4), [](WarriorData& d) {
        d.isBoss = true;
        d.hp = d.curHp = 1000;
        d.bossShield = 100;
        d.shieldBackTime = 60;
    });
    auto* shield = world_.FindAny(std::string(kTarget) + "Shield")->GetComponent<widgets::UISprite>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->type(), widgets::UISprite::Type::Filled);
    EXPECT_FLOAT_EQ(shield->fillAmount(), 1.0f);  // the boss came with its whole shield
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    MessageDispatcher::Instance().FireUpdateAttackTarget(boss);
    EXPECT_TRUE(shield->gameObject()->activeInHierarchy());  // shown with the boss's name

    auto hit = [&](bool normal) {
        game::DefendInfo d;
        d.attackWarrior = main;
        d.lossHp = 60;
        d.isCommonAttack = normal;
        d.time = engine::Time::time();
        boss->defendList.push_back(d);
        boss->calDefend();
    };
    hit(false);  // a skill: the shield stays
    EXPECT_FLOAT_EQ(shield->fillAmount(), 1.0f);
    hit(true);
    EXPECT_FLOAT_EQ(shield->fillAmount(), 0.4f);
    hit(true);  // broken at -20 of 100: empty
    EXPECT_FLOAT_EQ(shield->fillAmount(), 0.0f);
    // The main-hero bar's own shield sprite is not the boss's.
    EXPECT_FLOAT_EQ(world_.FindAny(std::string(kMain) + "Shield")->GetComponent<widgets::UISprite>()->fillAmount(), 0.0f);

    engine::GameObject* bare = engine::GameObject::Create("BareHead");
    WarriorInfoBar plain(bare, true);
    plain.UpdateShieldBar(40, 100);  // no shield sprite: nothing
    plain.UpdateShieldBar(1, 0);     // and no division by a shield of 0
    EXPECT_EQ(bare->transform()->childCount(), 0);
}

}  // namespace

}  // namespace head_bars_test
