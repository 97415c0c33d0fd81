// Arrows in "TestBattle": arrival by distance, the arc's tilt at launch and half way, the
// crossed bounds of a flat shot, the return to the Attack pool, delayed launches on scaled time
// and the soldier look of a reused arrow.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleSceneFixture.h"
#include "battle/flow/BallisticArrow.h"
#include "battle/flow/BallisticPool.h"
#include "battle/flow/BattleEffectManager.h"
#include "platform/kits/SpawnPool.h"

namespace ballistic_test {

namespace {

using battletest::BattleScene;
using battletest::FightMain;
using engine::Vector3;
using game::BallisticArrow;
using game::BattleEffectManager;
using game::BattleEffectType;

constexpr const char* kArrow = "arrow";

class BallisticTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        root_ = Enter(game::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        world_.Step();
        ASSERT_NE(root_->getBallisticPool(), nullptr);
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        BattleScene::TearDown();
    }
    static kits::PrefabPool* Arrows() {
        kits::SpawnPool* pool = kits::PoolTable::Find("AttackEffect");
        return pool ? pool->GetPrefabPool("effect_arrow") : nullptr;
    }
    // The arrow handed out last (the one spawned most recently is the only one flying here).
    static BallisticArrow* Flying() {
        kits::SpawnPool* pool = kits::PoolTable::Find("AttackEffect");
        if (!pool) return nullptr;
        for (int32_t i = pool->transform()->childCount() - 1; i >= 0; --i) {
            engine::Transform* t = pool->transform()->GetChild(i);
            if (pool->IsSpawned(t)) return t->gameObject()->GetComponent<BallisticArrow>();
        }
        return nullptr;
    }
    // Degrees the nose points above the horizontal.
    static float Elevation(const BallisticArrow* a) {
        return std::asin(a->transform()->forward().y) * 180.0f / 3.14159265f;
    }
    void Fire(Vector3 from, Vector3 to, float speed, float angle, bool disableSoldier = false) {
        root_->getBallisticPool()->SetBallistic(kArrow, from, to, speed, angle, disableSoldier);
    }
    FightMain* root_ = nullptr;
};

TEST_F(BallisticTest, AHitPointNearerThanTheReachDistanceIsReachedAfterTheFirstStep) {
    Fire(Vector3(0, 0, 0), Vector3(0, 0, 1.4f), 8, 40);
    BallisticArrow* arrow = Flying();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->m_reachPoint);
    EXPECT_FLOAT_EQ(arrow->m_distanceToTarget, 1.4f);
    world_.Step();
    EXPECT_TRUE(arrow->m_reachPoint);
}

TEST_F(BallisticTest, TheTiltShrinksWithTheRemainingDistanceAndFlatShotsDip) {
    struct Case {
        float angle, atLaunch, halfWay;
    } cases[] = {{40, 38, 20}, {0, -2, -2}, {1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Fire(Vector3(0, 0, 0), Vector3(0, 0, 20), 8, c.angle);
        BallisticArrow* arrow = Flying();
        ASSERT_NE(arrow, nullptr);
        // Held in place (no speed), each frame aims it for where it is: at the launch point...
        arrow->m_speed = 0;
        world_.Step();
        EXPECT_NEAR(Elevation(arrow), c.atLaunch, 0.05f);
        // ...and half way along.
        arrow->transform()->set_position(Vector3(0, 0, 10));
        world_.Step();
        EXPECT_NEAR(Elevation(arrow), c.halfWay, 0.05f);
        arrow->transform()->set_position(Vector3(0, 0, 19.5f));
        world_.Step(10);  // arrives and goes back
        ASSERT_EQ(Arrows()->spawnedCount(), 0);
    }
}

TEST_F(BallisticTest, AnArcClimbsComesDownOnItsPointAndGoesBackAfterTheStayTime) {
    Fire(Vector3(0, 0, 0), Vector3(0, 0, 20), 8, 40);
    BallisticArrow* arrow = Flying();
    ASSERT_NE(arrow, nullptr);
    float highest = 0;
    int frames = 0;
    while (!arrow->m_reachPoint && frames++ < 300) {
        world_.Step();
        highest = std::max(highest, arrow->transform()->position().y);
    }
    ASSERT_TRUE(arrow->m_reachPoint);
    EXPECT_GT(highest, 2.0f);
    EXPECT_LT(Vector3::Distance(arrow->transform()->position(), Vector3(0, 0, 20)), 1.5f);
    // Shown at the point for more than 0.15 s in fixed steps (0.02 each frame): 8 frames.
    Vector3 landed = arrow->transform()->position();
    world_.Step(7);
    EXPECT_EQ(Arrows()->spawnedCount(), 1);
    EXPECT_EQ(arrow->transform()->position(), landed);
    world_.Step();
    EXPECT_EQ(Arrows()->spawnedCount(), 0);
    EXPECT_TRUE(kits::PoolTable::Find("AttackEffect")->IsDespawned(arrow->transform()));
}

TEST_F(BallisticTest, ADelayedLaunchWaitsScaledTime) {
    engine::Time::set_timeScale(0.5f);
    root_->getBallisticPool()->SetDelayBallistic(kArrow, Vector3::zero, Vector3(0, 0, 20), 8, 40, 0.5f, false);
    world_.Advance(0.9f);  // 0.45 s of game time
    EXPECT_TRUE(!Arrows() || Arrows()->spawnedCount() == 0);
    world_.Advance(0.2f);
    ASSERT_NE(Arrows(), nullptr);
    EXPECT_EQ(Arrows()->spawnedCount(), 1);
}

TEST_F(BallisticTest, TheSoldierLookOfAReusedArrowFollowsEachLaunch) {
    Fire(Vector3::zero, Vector3(0, 0, 1), 8, 40, false);
    BallisticArrow* first = Flying();
    ASSERT_NE(first, nullptr);
    engine::Transform* soldier = first->transform()->Find("effect_arrow_soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->gameObject()->activeSelf());
    world_.Step(12);
    ASSERT_EQ(Arrows()->spawnedCount(), 0);
    Fire(Vector3::zero, Vector3(0, 0, 1), 8, 40, true);
    EXPECT_EQ(Flying(), first);  // the same instance again
    EXPECT_FALSE(soldier->gameObject()->activeSelf());
    EXPECT_FALSE(first->m_reachPoint);
    EXPECT_EQ(first->m_lifeTime, 0.0f);
}

TEST_F(BallisticTest, ALaunchWithoutAnEffectAttachesNothing) {
    root_->getBallisticPool()->SetBallistic("no_such_arrow", Vector3::zero, Vector3(0, 0, 5), 8, 40, false);
    kits::SpawnPool* pool = kits::PoolTable::Find("AttackEffect");
    ASSERT_NE(pool, nullptr);  // the kind's pool exists, with nothing in it
    EXPECT_EQ(pool->transform()->childCount(), 0);
}

}  // namespace

}  // namespace ballistic_test
