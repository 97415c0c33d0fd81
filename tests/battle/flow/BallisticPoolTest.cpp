// Arrows of ranged attacks in "TestBattle": the arc (nose raised m_angle − 2 at launch, in
// proportion to the distance left in flight, a dip for tiny angles), arrival and hand-back,
// short shots, the soldier child, missing effects, delayed launches and the ranged army's shot.
#include <algorithm>
#include <cmath>

#include "battle/flow/BallisticArrow.h"
#include "battle/flow/BallisticPool.h"
#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"

namespace ballistic_pool_test {

namespace {

using namespace battletest;
using engine::Vector3;
using game::BallisticArrow;
using game::BallisticPool;

// Degrees the arrow's nose points above the ground.
float Elevation(const engine::Transform* t) {
    // Rounding can leave the y of a unit vector just above 1, where asin gives NaN, so it is
    // clamped first. A y of 0.5 gives 30 degrees; a nose below the horizon comes out negative.
    return std::asin(std::clamp(t->forward().y, -1.0f, 1.0f)) * 57.29578f;
}

class Ballistic : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the pool
        // without checking it again.
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        pool = FightMain::s_instance()->getBallisticPool();
        ASSERT_NE(pool, nullptr);
    }
    // Looked up by name on each call, so the result is null until a launch has made an instance.
    static engine::GameObject* Arrow() { return engine::GameObject::Find("effect_arrow_1(Clone)"); }  // a pooled instance
    BallisticPool* pool = nullptr;
    testsupport::LogCapture log_;
};

TEST_F(Ballistic, TheNoseStartsRaisedAndComesDownWithTheDistanceLeft) {
    struct Case {
        float angle, left;  // left: share of the distance still to fly
        // The expected values are the smaller of angle × left and angle − 2: 40 × 0.5 gives 20, 40
        // × 1.0 is held at 38, and 1 × 0.5 = 0.5 is pulled down to -1.
        float elevation;
    } cases[] = {{40, 1.0f, 38}, {40, 0.5f, 20}, {40, 0.2f, 8}, {0, 1.0f, -2}, {1, 0.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.left);
        engine::GameObject* go = engine::GameObject::Create("shot");
        auto* arrow = go->AddComponent<BallisticArrow>();
        arrow->m_angle = c.angle;
        arrow->m_speed = 0;  // steer without moving
        // The order matters: the hit point is set while the arrow stands at its launch place,
        // which makes 10 the full distance. Moving it afterwards changes just the distance left,
        // so left = 0.2 puts it at z = 10 with 2 to go.
        go->transform()->set_position(Vector3(2, 1, 2));
        arrow->SetHitPoint(Vector3(2, 1, 12));
        go->transform()->set_position(Vector3(2, 1, 12 - 10 * c.left));
        // Called by hand rather than through a world step, so exactly one steering pass is
        // measured.
        arrow->Update();
        EXPECT_NEAR(Elevation(go->transform()), c.elevation, 0.01f);
        EXPECT_FALSE(arrow->m_reachPoint);
        engine::Destroy(go);
    }
}

TEST_F(Ballistic, AnArrowFliesToItsHitPointAndIsHandedBackAfterArriving) {
    pool->SetBallistic("arrow_1", Vector3(2, 1, 2), Vector3(2, 0, 12), 8, 40, false);
    // The pool may destroy the object when it takes the arrow back, so it is held by a Ref, which
    // is tested before each later use.
    engine::Ref<engine::GameObject> go(Arrow());
    ASSERT_TRUE(go);
    auto* arrow = go->GetComponent<BallisticArrow>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->m_speed, 8.0f);
    EXPECT_EQ(arrow->m_angle, 40.0f);
    float highest = 0;
    // The condition also samples the height each time it is checked. The straight way is about 10
    // units, or 1.3 s at speed 8, so 5 s leaves room for the longer arc.
    ASSERT_TRUE(Until([&] {
        highest = std::max(highest, go->transform()->position().y);
        return arrow->m_reachPoint;
    }, 5.0f));
    EXPECT_GT(highest, 2.0f);  // it flew an arc
    // An arrow counts as arrived within a reach distance, so it stops near its point and not
    // exactly on it.
    EXPECT_LT(Vector3::Distance(go->transform()->position(), Vector3(2, 0, 12)), 1.5f);
    Vector3 landed = go->transform()->position();
    world_.Step();
    if (go) {
        EXPECT_TRUE(go->transform()->position() == landed);  // no more moving
    }
    EXPECT_TRUE(Until([&] { return !go || !go->activeSelf(); }, 2.0f)) << "handed back to its pool";
}

TEST_F(Ballistic, AShortShotArrivesAtItsFirstStep) {
    pool->SetBallistic("arrow_1", Vector3(2, 1, 2), Vector3(2, 1, 3), 8, 40, false);
    auto* arrow = Arrow()->GetComponent<BallisticArrow>();
    // The launch itself doesn't mark arrival, even with the target 1 unit away; the flag is set by
    // the arrow's first step.
    EXPECT_FALSE(arrow->m_reachPoint);
    world_.Step();
    EXPECT_TRUE(arrow->m_reachPoint);
}

TEST_F(Ballistic, TheSoldierChildShowsUnlessTheShotIsOfALastSoldier) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        pool->SetBallistic("arrow_1", Vector3(2, 1, 2), Vector3(2, 0, 12), 8, 40, disable);
        engine::GameObject* go = Arrow();
        ASSERT_NE(go, nullptr);
        engine::Transform* soldier = go->transform()->Find("effect_arrow_1_soldier");
        ASSERT_NE(soldier, nullptr);
        EXPECT_EQ(soldier->gameObject()->activeSelf(), !disable);
        // Removed at once, so that the lookup by name in the second pass can't find this pass's
        // arrow.
        engine::DestroyImmediate(go);
    }
}

TEST_F(Ballistic, AShotWithoutItsEffectLaunchesNothing) {
    pool->SetBallistic("no_such_arrow", Vector3(2, 1, 2), Vector3(2, 0, 12), 8, 40, false);
    EXPECT_EQ(engine::GameObject::Find("no_such_arrow"), nullptr);
    // The log names the effect with its "effect_" prefix, not the bare name passed in.
    EXPECT_TRUE(log_.Contains("effect_no_such_arrow"));
}

TEST_F(Ballistic, ADelayedShotWaitsItsGameTime) {
    float start = engine::Time::time();
    pool->SetDelayBallistic("arrow_1", Vector3(2, 1, 2), Vector3(2, 0, 12), 8, 40, 0.5f, false);
    EXPECT_EQ(Arrow(), nullptr);
    ASSERT_TRUE(Until([] { return Arrow() != nullptr; }, 2.0f));
    // The launch shows up on a whole frame, so the measured wait can overshoot 0.5 s a little.
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.05f);
}

TEST_F(Ballistic, ARangedArmysStrikeShootsTowardsItsTarget) {
    for (const auto& table : game::LoadDataFormXML::BattleTables()) game::LoadDataFormXML::Instance().Run(table);
    WarriorData d = WarriorData::Parse("blue 7 4 0 20001 -");
    // The armies stand 6 apart, inside the attack range of 8, so blue can shoot without walking
    // first.
    d.spawnPosition = Vector3(4, 0, 4);
    d.speed = 3;
    d.rotateSpeed = 360;
    d.hp = d.curHp = 1000;
    d.ad = 10;
    d.attackRange = 8;
    d.lookRange = 40;
    d.attackSpeed = 3;
    d.isLoopAttack = true;
    d.isLongrang = true;
    d.bulletSpeed = 10;
    d.bulletAngle = 30;
    d.attackEffect = "arrow";
    Warrior* blue = FightMain::s_instance()->getBattleWarriors().Load(d);
    // Puts the last attack far in the past, so that no wait between attacks holds back the first
    // shot.
    blue->getTroops()->lastAttackTime = -100;
    WarriorData r = WarriorData::Parse("red 8 2 0 20001 -");
    r.spawnPosition = Vector3(4, 0, 10);
    r.hp = r.curHp = 1000;
    FightMain::s_instance()->getBattleWarriors().Load(r);
    game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd();
    // The army's effect is called "arrow", but the instance awaited is that of "arrow_1": the
    // strike is expected to supply the suffix.
    ASSERT_TRUE(Until([] { return Arrow() != nullptr; }, 6.0f));
    auto* arrow = Arrow()->GetComponent<BallisticArrow>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->m_speed, 10.0f);
    EXPECT_EQ(arrow->m_angle, 30.0f);
    // The aim is compared with red's place at z = 10, with half a unit of slack.
    EXPECT_NEAR(arrow->m_targetPos.z, 10.0f, 0.5f);
}

}  // namespace

}  // namespace ballistic_pool_test
