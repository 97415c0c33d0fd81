// The battle panel's mini map, ground navigation arrow and edge arrows on the test battles:
// the picture chosen by scene name, the dots of each kind of army and where they stand, the
// map's turn, the arrows raised for enemies far out of view and the arrow on the ground.
#include <functional>
#include <string>
#include <vector>

#include "HudScene.h"
#include "battle/hud/ArrowsShow.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/MiniMapPanel.h"
#include "battle/hud/NavgationArrow.h"
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace map_and_arrows_test {

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Vector3;
using game::ArrowsShow;
using game::FightPanel;
using game::MessageDispatcher;
using game::MiniMapPanel;

// Drives the battle HUD from outside: a test enters a battle, runs a frame, places armies and then
// reads positions and active flags from the widgets. The map and the ground arrow are driven
// through MessageDispatcher, while the edge arrows are asked directly and answer through its show
// and hide events. Map dots come from BeginWarriorsMapInfo, so armies are placed before it, and
// RefreshWarriorMapInfos then updates them. The hero's position is the origin for the dots and the
// starting point of the ground arrow, which is why several tests move him midway.
class MapAndArrowsTest : public HudScene {
protected:
    // Looks the map up from the current panel on each call, so no pointer is kept across battles.
    // Null means the panel has no such child or the child has no MiniMapPanel.
    static MiniMapPanel* Map() {
        engine::Transform* t = FightPanel::Instance()->transform()->Find("AnchorTopRight/MiniMap");
        return t ? t->gameObject()->GetComponent<MiniMapPanel>() : nullptr;
    }
    // Dereferences the map and the dot without a check, so call it only for an army that already
    // has a dot.
    static Vector3 DotAt(const Warrior* w) { return Map()->dotOf(w)->transform()->localPosition(); }
};

// The table half needs no battle because MapNameFor works on the name alone. An empty result means
// no key matched, and the second half shows what such a scene does to the live map.
TEST_F(MapAndArrowsTest, ThePictureIsChosenByTheFirstKeyInTheSceneName) {
    struct Case {
        const char* scene;
        const char* texture;
    } cases[] = {
        {"HuoDong_Wzyhkm_01", "wuZhangYuan"},
        {"fangshou_HuLaoGuan", "huLaoGuang"},  // two keys: the first of the table wins
        {"battle_duigong", "duiGong"},
        {"TestBattle", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MiniMapPanel::MapNameFor(c.scene), c.texture) << c.scene;

    // A battle without a picture keeps the map as it is and ignores the battle's events.
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ASSERT_NE(Map(), nullptr);
    EXPECT_FALSE(Map()->ready());
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    MessageDispatcher::Instance().BeginWarriorsMapInfo();
    MessageDispatcher::Instance().RefreshWarriorMapInfos(main);
    // Both events were fired for a valid main hero, so the missing dot comes from the map not
    // being ready.
    EXPECT_EQ(Map()->dotOf(main), nullptr);
}

// A dot's place is the army's position minus the hero's, with world z becoming map y. The enemy at
// (10, 0, 8) seen from the hero at (4, 0, 4) gives (6, 4, 0).
TEST_F(MapAndArrowsTest, DotsFollowTheirArmiesAroundThePlayerByKind) {
    ASSERT_NE(Enter(BattleState::PVE, 3, "TestBattle_Tongyong"), nullptr);
    world_.Step();
    ASSERT_TRUE(Map()->ready());
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    Warrior* own = ArmyAt("blue 11 2 1 20001 -", Vector3(2, 0, 6));
    Warrior* enemy = ArmyAt("red 8 2 1 20001 -", Vector3(10, 0, 8));
    Warrior* boss = ArmyAt("red 9 2 1 20001 -", Vector3(12, 0, 2), [](WarriorData& d) { d.isBoss = true; });
    Warrior* player = ArmyAt("red 10 2 1 20001 -", Vector3(6, 0, 12), [](WarriorData& d) { d.isUnderControl = true; });
    // The third field of the line is the arm type. Types 16 and 11 get no dot here, although both
    // armies stand close to the hero.
    Warrior* chest = ArmyAt("red 12 16 1 20001 -", Vector3(5, 0, 5));
    Warrior* fence = ArmyAt("red 13 11 1 20001 -", Vector3(5, 0, 6));
    MessageDispatcher::Instance().BeginWarriorsMapInfo();

    struct Case {
        const char* name;
        Warrior* army;
        const char* dot;  // the template it was made from
        Vector3 at;
    } cases[] = {
        {"main hero", main, "me", Vector3(0, 0, 0)},
        {"own army", own, "green", Vector3(-2, 2, 0)},
        {"enemy", enemy, "smallRed", Vector3(6, 4, 0)},
        {"boss", boss, "boss", Vector3(8, -2, 0)},
        {"another player's army", player, "boss", Vector3(2, 8, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* dot = Map()->dotOf(c.army);
        ASSERT_NE(dot, nullptr);
        // The name is searched for the template's name rather than compared, so extra text around
        // it does not matter.
        EXPECT_NE(dot->name().find(c.dot), std::string::npos) << dot->name();
        EXPECT_TRUE(dot->activeSelf());
        EXPECT_EQ(dot->transform()->localPosition(), c.at);
    }
    EXPECT_EQ(Map()->dotOf(chest), nullptr);
    EXPECT_EQ(Map()->dotOf(fence), nullptr);

    // The player moves: the picture slides under the followed dot, which stays at the centre.
    main->getTroops()->GetGameObject()->transform()->set_position(Vector3(6, 0, 1));
    MessageDispatcher::Instance().RefreshWarriorMapInfos(main);
    EXPECT_EQ(DotAt(main), Vector3(0, 0, 0));
    // The enemy has not moved, but its offset has: (10, 8) minus the hero's new (6, 1) is (4, 7).
    // Its own refresh is fired before the dot is read.
    MessageDispatcher::Instance().RefreshWarriorMapInfos(enemy);
    EXPECT_EQ(DotAt(enemy), Vector3(4, 7, 0));

    // Cloaked: hidden until its first update after the cloak; dead: its dot goes back.
    enemy->getTroops()->IsCloaking = true;
    MessageDispatcher::Instance().RefreshWarriorMapInfos(enemy);
    EXPECT_FALSE(Map()->dotOf(enemy)->activeSelf());
    enemy->getTroops()->IsCloaking = false;
    MessageDispatcher::Instance().RefreshWarriorMapInfos(enemy);
    EXPECT_TRUE(Map()->dotOf(enemy)->activeSelf());
    // The pointer is taken before the death because dotOf no longer finds the dot afterwards. The
    // object itself still exists and is only inactive.
    GameObject* old = Map()->dotOf(own);
    own->getTroops()->SetDeath();
    MessageDispatcher::Instance().RefreshWarriorMapInfos(own);
    EXPECT_EQ(Map()->dotOf(own), nullptr);
    EXPECT_FALSE(old->activeSelf());
}

// Only the enemy's side counts, not its exact bearing. From the hero at the origin, an enemy at x
// 10, z 3 lies at about 73 degrees, yet the map turns by 90; at x -6 it turns by 270. Type 3 is
// the control case and stays at 0.
TEST_F(MapAndArrowsTest, SomeFightTypesTurnTheMapTowardsTheFirstEnemy) {
    struct Case {
        int type;
        float enemyX;
        float angle;
    } cases[] = {{9, 10, 90}, {9, -6, 270}, {2, -6, 270}, {16, 10, 90}, {17, 10, 90}, {3, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.enemyX);
        ASSERT_NE(Enter(BattleState::PVE, c.type, "TestBattle_Tongyong"), nullptr);
        world_.Step();
        ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
        ArmyAt("red 8 2 1 20001 -", Vector3(c.enemyX, 0, 3));
        MessageDispatcher::Instance().BeginWarriorsMapInfo();
        engine::Transform* dir = Map()->transform()->Find("Direction");
        EXPECT_NEAR(dir->localEulerAngles().z, c.angle, 1e-3);
        // The next case enters a battle again, so this panel is closed and a frame is run first.
        world_.mgr().CloseUI("FightPanel");
        world_.Step();
    }
}

TEST_F(MapAndArrowsTest, ADefenceSceneShiftsTheMapAndShowsItsOwnBuildings) {
    ASSERT_NE(Enter(BattleState::PVE, 10, "TestBattle_fangshou"), nullptr);
    world_.Step();
    ASSERT_TRUE(Map()->ready());
    // Read before BeginWarriorsMapInfo, which applies the shift of 140 that is measured below.
    const float x = Map()->transform()->localPosition().x;
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(0, 0, 0), [](WarriorData& d) { d.isMain = true; });
    Warrior* tower = ArmyAt("blue 11 7 1 20001 -", Vector3(3, 0, 3));  // arm type 7: only in defence
    Warrior* enemy = ArmyAt("red 8 2 1 20001 -", Vector3(6, 0, 0));
    MessageDispatcher::Instance().BeginWarriorsMapInfo();
    EXPECT_FLOAT_EQ(Map()->transform()->localPosition().x, x - 140);
    // Under automatic control the player's move places every dot again.
    main->getTroops()->Auto = true;
    // A position no refresh would produce, so the check below fails if the enemy's dot is left
    // alone. Only the hero's refresh is fired, and the enemy must still land at 6 - 1 = 5.
    Map()->dotOf(enemy)->transform()->set_localPosition(Vector3(99, 99, 0));
    main->getTroops()->GetGameObject()->transform()->set_position(Vector3(1, 0, 0));
    MessageDispatcher::Instance().RefreshWarriorMapInfos(main);
    EXPECT_EQ(DotAt(enemy), Vector3(5, 0, 0));
    ASSERT_NE(Map()->dotOf(tower), nullptr);
    EXPECT_EQ(DotAt(tower), Vector3(2, 3, 0));
}

TEST_F(MapAndArrowsTest, EdgeArrowsPointAtTheNearestEnemyFarBeyondEachEdge) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    std::vector<ArrowsShow::DirectPoint> shown;
    std::vector<ArrowsShow::DirectionType> hidden;
    MessageDispatcher& d = MessageDispatcher::Instance();
    // The lambdas write to this test's local vectors, so both handlers are taken off again at the
    // end.
    d.m_kShowGuideArrow += MessageDispatcher::ShowGuideArrow(this, [&](ArrowsShow::DirectPoint p) { shown.push_back(p); });
    d.m_kHideGuideArrow += MessageDispatcher::HideGuideArrow(this, [&](ArrowsShow::DirectionType t) { hidden.push_back(t); });

    ArrowsShow arrows(FightPanel::Instance());
    const Vector3 me(4, 0, 4);
    const Vector3 right = cam->transform()->right();
    Vector3 inView = me;  // the hero stands in view
    // Offsets run along the camera's right axis, so they move a point sideways on screen whatever
    // way the camera faces.
    Vector3 near = me + right * 3000, far = me + right * 6000, left = me - right * 6000;
    // The farther point comes before the nearer one, so simply taking the first on the right would
    // fail the check.
    arrows.ShowEnemyWhenNotInView({inView, far, near, left});
    // Every edge is answered, in the order left, right, up, down.
    ASSERT_EQ(shown.size() + hidden.size(), 4u);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].direction, ArrowsShow::DirectionType::Left);
    EXPECT_EQ(shown[1].direction, ArrowsShow::DirectionType::Right);
    EXPECT_EQ(shown[1].pos, FightPanel::Instance()->SwitchVector(near));  // the nearer of the two
    EXPECT_EQ(hidden, (std::vector<ArrowsShow::DirectionType>{ArrowsShow::DirectionType::Up,
                                                               ArrowsShow::DirectionType::Down}));
    EXPECT_EQ(arrows.points(ArrowsShow::DirectionType::Right).size(), 2u);  // the one in view is none
    // Past the screen's edge but within a whole screen width of its centre: no arrow.
    const float W = FightPanel::Instance()->RectWidth(), H = FightPanel::Instance()->RectHeight();
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    // There must be a gap between the panel's edge at W / 2 and the arrow threshold at screenW, or
    // no point could lie between them.
    ASSERT_LT(W / 2, screenW);
    auto xAt = [&](float t) { return FightPanel::Instance()->SwitchVector(me + right * t).x; };
    float lo = 0, hi = 3000;
    // Bisection for an offset that lands midway between edge and threshold: with W and screenW
    // both 1000, that would be x 750. It relies on x growing with t, and lo ends on the near side
    // of the target.
    for (int i = 0; i < 60; ++i) {
        const float mid = (lo + hi) / 2;
        (xAt(mid) < (W / 2 + screenW) / 2 ? lo : hi) = mid;
    }
    ASSERT_GT(xAt(lo), W / 2);
    ASSERT_LT(xAt(lo), screenW);
    shown.clear();
    hidden.clear();
    arrows.ShowEnemyWhenNotInView({me + right * lo});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(hidden.size(), 4u);
    // A point behind the camera is first pulled towards the hero, to the camera's horizontal
    // distance from him, then projected.
    shown.clear();
    hidden.clear();
    Vector3 behind = me - cam->transform()->forward() * 5000 + right * 5000;
    // Equal steps back and right give a dot product of about -0.71, so the point really is behind.
    ASSERT_LT(Vector3::Dot(cam->transform()->forward(), (behind - me).normalized()), 0);
    arrows.ShowEnemyWhenNotInView({behind});
    Vector3 camPos = cam->transform()->position();
    // Height is left out: only the x and z distance between camera and hero counts.
    const float pull = Vector3(camPos.x - me.x, 0, camPos.z - me.z).magnitude();
    Vector3 s = cam->WorldToScreenPoint(me + (behind - me).normalized() * pull);
    // Turns screen pixels into panel units with the origin at the centre: s.x of 0 becomes -W / 2
    // and s.x of screenW becomes W / 2.
    Vector3 expected(W * s.x / screenW - W / 2, H * s.y / screenH - H / 2, 0);
    EXPECT_EQ(arrows.SwitchVector(behind), expected);
    // Guards the next check, since a point nearer the centre would raise no arrow.
    ASSERT_TRUE(std::fabs(expected.x) > screenW || std::fabs(expected.y) > screenH);  // far out
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pos, expected);
    // No enemy: all four hidden.
    hidden.clear();
    arrows.ShowEnemyWhenNotInView({});
    EXPECT_EQ(hidden.size(), 4u);
    // With no points there is still a result to read, and its direction is Left, so that value
    // alone does not prove an enemy on the left.
    EXPECT_EQ(arrows.GetNearestPoint({}).direction, ArrowsShow::DirectionType::Left);
    // The removal passes the same owner with an empty lambda, so it counts on handlers being
    // matched by owner.
    d.m_kShowGuideArrow -= MessageDispatcher::ShowGuideArrow(this, [](ArrowsShow::DirectPoint) {});
    d.m_kHideGuideArrow -= MessageDispatcher::HideGuideArrow(this, [](ArrowsShow::DirectionType) {});
}

TEST_F(MapAndArrowsTest, TheNavigationArrowLiesFlatFiveUnitsOutTowardsItsTarget) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    Warrior* main = ArmyAt("blue 7 2 1 20001 -", Vector3(4, 0, 4), [](WarriorData& d) { d.isMain = true; });
    Warrior* monster = ArmyAt("red 8 2 1 20001 -", Vector3(4, 0, 14));
    MessageDispatcher::Instance().FireShowNavArrow(monster);
    world_.Step();
    game::NavgationArrow* nav = FightPanel::Instance()->navArrow();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->ShowArrow());
    engine::Transform* a = nav->arrow();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The monster is 10 units ahead along z, so five units out from z 4 is z 9, and the arrow lies
    // at height 1.
    EXPECT_LT(Vector3::Distance(a->position(), Vector3(4, 1, 9)), 1e-3f);
    EXPECT_NEAR(a->eulerAngles().x, 90, 1e-2);
    // It follows the hero; towards a check point too.
    main->getTroops()->GetGameObject()->transform()->set_position(Vector3(0, 0, 0));
    // The target may also be a bare position. From the hero at the origin towards x -10, five
    // units out is x -5.
    MessageDispatcher::Instance().FireShowNavArrow(Vector3(-10, 0, 0));
    world_.Step();
    EXPECT_LT(Vector3::Distance(a->position(), Vector3(-5, 1, 0)), 1e-3f);
    MessageDispatcher::Instance().FireHideNavArrow();
    // No frame is run after the hide event, so it must take effect at once.
    EXPECT_FALSE(nav->ShowArrow());
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

}  // namespace

}  // namespace map_and_arrows_test
