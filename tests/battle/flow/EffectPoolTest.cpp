// The battle's effect pools in "TestBattle": preload amounts that only rise, the low-quality
// rule, giving back, duplicator effects, the restart of a reused effect, the facing, and the
// binding to the battle's exit.
#include <gtest/gtest.h>

#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/render/GraphicsQualityManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/SpawnPool.h"

namespace effect_pool_test {

namespace {

using battletest::BattleScene;
using battletest::FightData;
using battletest::FightMain;
using battletest::Warrior;
using battletest::WarriorData;
using engine::Vector3;
using game::BattleEffectManager;
using game::BattleEffectType;

constexpr const char* kEffect = "35000101";     // five particle systems, two animations
constexpr const char* kDuplicator = "35000102";  // holds a duplicator

// Each test starts in a PVE battle of fight type 3. The effect manager is reached through
// Instance() and outlives a single test, so it is cleared on both sides of the test. Otherwise
// prefabs held by one test would change what the next one counts.
class EffectPoolTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        fx().Clear();
        root_ = Enter(game::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        world_.Step();
    }
    void TearDown() override {
        // Cleared while the scene still stands, before the base class takes it down: the reverse
        // of the order in SetUp.
        fx().Clear();
        BattleScene::TearDown();
    }
    static BattleEffectManager& fx() { return BattleEffectManager::Instance(); }
    // Asks the table anew on every call, because a pointer kept from before a DestroyAll would be
    // stale. The tests check the result against null where the pool itself is in question.
    static kits::SpawnPool* Pool(BattleEffectType t) { return kits::PoolTable::Find(BattleEffectManager::PoolName(t)); }
    // Makes a Skill effect at (1, 0, 1), the position the facing test reads back. Tests that give
    // the effect back by hand pass a time of 0, and tests that wait for it to go by itself pass a
    // positive time.
    engine::GameObject* Create(const char* name, float time, Vector3 dir = Vector3::forward, Warrior* army = nullptr) {
        return fx().CreateEffect(BattleEffectType::Skill, name, time, nullptr, Vector3(1, 0, 1), dir, army);
    }
    FightMain* root_ = nullptr;
};

// Both orders must end at the larger amount: 10 then 6 stays at 10, and 6 then 10 rises to 10.
TEST_F(EffectPoolTest, PreloadAmountsOnlyRise) {
    struct Case {
        int first, second, expected;
    } cases[] = {{10, 6, 10}, {6, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The second case must start without a pool, or the 10 left by the first would already
        // satisfy it. The step lets the destruction finish before anything is preloaded.
        kits::PoolTable::DestroyAll();
        fx().Clear();
        world_.Step();
        fx().preLoadEffect(BattleEffectType::Skill, kEffect, c.first);
        fx().preLoadEffect(BattleEffectType::Skill, kEffect, c.second);
        kits::SpawnPool* pool = Pool(BattleEffectType::Skill);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->gameObject()->name(), "SkillEffectPool");
        kits::PrefabPool* prefab = pool->GetPrefabPool("effect_35000101");
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->preloadAmount, c.expected);
        // Waiting instances are children of the pool's own transform, so their number shows what
        // was really built: a request for 6 after 10 adds none, and 10 after 6 brings the total to
        // 10, not 16.
        EXPECT_EQ(pool->transform()->childCount(), c.expected);  // that many wait
    }
    // Pools destroyed while the battle still holds the prefab: the new prefab pool serves, and
    // the repeated key is told.
    kits::PoolTable::DestroyAll();
    world_.Step();
    // The 2 is lower than the 10 reached before, so reading back 2 shows that the new prefab pool
    // starts its amount afresh instead of inheriting the old maximum.
    fx().preLoadEffect(BattleEffectType::Skill, kEffect, 2);
    ASSERT_NE(Pool(BattleEffectType::Skill), nullptr);
    EXPECT_EQ(Pool(BattleEffectType::Skill)->GetPrefabPool("effect_35000101")->preloadAmount, 2);
    // The count also covers the loop above: preloading the same effect twice with its pool in
    // place does not log the repeated key.
    EXPECT_EQ(log_.Count("already contains same key,name: 35000101"), 1u);
    // Missing prefabs and empty names preload nothing.
    fx().preLoadEffect(BattleEffectType::Skill, "no_such_effect", 3);
    fx().preLoadEffect(BattleEffectType::Skill, "", 3);
    fx().preLoadEffect(BattleEffectType::Skill, "../secret", 3);
    // The single entry is the one for kEffect, so none of the three refused names left a record
    // behind.
    EXPECT_EQ(fx().get_prefabs().size(), 1u);
}

// The rule needs several things together: the Low level, fight type 12 and an army that is not the
// main one. Two blue armies with the same data apart from id and isMain show that the main army
// keeps its full effect.
TEST_F(EffectPoolTest, LowQualitySkillEffectsOfAlliedArmiesAreEmptyObjectsThatGoAway) {
    auto* quality = engine::GameObject::Create("Quality")->AddComponent<game::GraphicsQualityManager>();
    // The level set below only matters if the component added here is the one found through
    // instance(), so this is checked first.
    ASSERT_EQ(game::GraphicsQualityManager::instance(), quality);
    quality->set_hpTipsLevel(game::GraphicsQualityManager::HpTipsLevel::Low);
    // Set by hand after SetUp entered with type 3, so only the type number changes and no set-up
    // for type 12 runs.
    FightData::Instance().set_type(static_cast<FightData::FightType>(12));
    WarriorData m = WarriorData::Parse("blue 1 2 0 20001 -");
    // Must be set before Load, which receives the record.
    m.isMain = true;
    Warrior* mainArmy = root_->getBattleWarriors().Load(m);
    Warrior* ally = root_->getBattleWarriors().Load(WarriorData::Parse("blue 2 2 0 20001 -"));
    // Held by a Ref because the object is destroyed later in the test: the Ref then reads as
    // false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> empty(Create(kEffect, 0.5f, Vector3::forward, ally));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->transform()->childCount(), 0);
    engine::GameObject* shown = Create(kEffect, 0.5f, Vector3::forward, mainArmy);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->childCount(), 7);
    // 0.7 is past the 0.5 both effects were given. They end differently: the empty object is
    // destroyed, while the full effect goes back to its pool and can still be asked about.
    world_.Advance(0.7f);
    EXPECT_FALSE(empty);  // destroyed after its time
    EXPECT_TRUE(Pool(BattleEffectType::Skill)->IsDespawned(shown->transform()));
    quality->set_hpTipsLevel(game::GraphicsQualityManager::HpTipsLevel::High);
}

TEST_F(EffectPoolTest, GivingBackNowLaterTwiceOrWithoutPrefabPool) {
    // With a time of 0 the effect stays out, so each return below comes from removeEffect.
    engine::GameObject* e = Create(kEffect, 0);
    ASSERT_NE(e, nullptr);
    kits::SpawnPool* pool = Pool(BattleEffectType::Skill);
    fx().removeEffect(BattleEffectType::Skill, e, 0);
    EXPECT_TRUE(pool->IsDespawned(e->transform()));
    // Giving back also moves the instance under the pool's transform.
    EXPECT_EQ(e->transform()->parent(), pool->transform());
    fx().removeEffect(BattleEffectType::Skill, e, 0);  // already back: nothing
    EXPECT_TRUE(pool->IsDespawned(e->transform()));
    // Later: its own recycle takes it back after the delay.
    engine::GameObject* again = Create(kEffect, 0);
    // The pool hands out the waiting instance again instead of building another, which is why the
    // pointers are equal.
    EXPECT_EQ(again, e);
    fx().removeEffect(BattleEffectType::Skill, again, 0.3f);
    // The two advances lie on either side of the 0.3 delay: at 0.2 the effect is still out, at 0.4
    // it is back.
    world_.Advance(0.2f);
    EXPECT_FALSE(pool->IsDespawned(again->transform()));
    world_.Advance(0.2f);
    EXPECT_TRUE(pool->IsDespawned(again->transform()));
    // An instance destroyed behind the pool's back is never handed out again.
    fx().removeEffect(BattleEffectType::Skill, again, 0);
    engine::Ref<engine::GameObject> gone(again);
    // The instance is destroyed while it waits in the pool, so the next request meets a dead entry
    // and must still return a living object.
    engine::Destroy(again);
    world_.Step();
    ASSERT_FALSE(gone);
    engine::GameObject* fresh = Create(kEffect, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(pool->IsSpawned(fresh->transform()));
    // An object whose name names no prefab pool is destroyed.
    engine::Ref<engine::GameObject> stranger(engine::GameObject::Create("effect_unknown(Clone)"));
    fx().removeEffect(BattleEffectType::Skill, stranger.get(), 0);
    world_.Step();
    EXPECT_FALSE(stranger);
}

TEST_F(EffectPoolTest, DuplicatorEffectsAreDestroyedAfterTheirTimeNeverPooled) {
    engine::Ref<engine::GameObject> e(Create(kDuplicator, 0.4f));
    ASSERT_TRUE(e);
    // Without the recycle component nothing can return this effect to a pool, so its end must be
    // destruction: 0.6 is past its 0.4, and the Ref turns false.
    EXPECT_EQ(e->GetComponent<game::BattleEffectAutoRecycle>(), nullptr);
    world_.Advance(0.6f);
    EXPECT_FALSE(e);
}

TEST_F(EffectPoolTest, AReusedEffectRestartsItsParticlesAndAnimations) {
    engine::GameObject* e = Create(kEffect, 0.5f);
    ASSERT_NE(e, nullptr);
    auto* recycle = e->GetComponent<game::BattleEffectAutoRecycle>();
    ASSERT_NE(recycle, nullptr);
    EXPECT_EQ(recycle->particleSystems.size(), 5u);
    EXPECT_EQ(recycle->animations.size(), 2u);
    world_.Advance(0.3f);
    // The clocks must have moved by now, or the zeros expected after the reuse would also be met
    // by systems that never ran.
    for (auto& p : recycle->particleSystems) EXPECT_GT(p->time(), 0.1f);
    world_.Advance(0.3f);
    ASSERT_TRUE(Pool(BattleEffectType::Skill)->IsDespawned(e->transform()));
    // Because it is the same instance, the recycle pointer taken above and its lists stay valid
    // for the checks that follow.
    ASSERT_EQ(Create(kEffect, 0.5f), e);  // the same instance, handed out again
    for (auto& p : recycle->particleSystems) {
        EXPECT_EQ(p->time(), 0.0f);
        EXPECT_TRUE(p->isPlaying());
    }
    // Every system of the effect, nested and inactive ones too, starts over with no particles.
    for (engine::ParticleSystem* p : e->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        EXPECT_EQ(p->time(), 0.0f);
        EXPECT_TRUE(p->isPlaying());
        EXPECT_TRUE(p->isEmitting());
        EXPECT_EQ(p->particleCount(), 0);
    }
    for (auto& a : recycle->animations)
        for (engine::AnimationState* s : a->states()) EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(EffectPoolTest, TheFacingFollowsTheDirectionsSign) {
    // Negative x gives 270, positive x gives 90 and zero x gives 0. The left turn reads as 270 and
    // not -90, so a comparison with a negative angle would fail.
    struct Case {
        Vector3 dir;
        float yaw;
    } cases[] = {{{-1, 0, 0}, 270}, {{1, 0, 0}, 90}, {{0, 0, 1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        engine::GameObject* e = Create(kEffect, 0, c.dir);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->transform()->localEulerAngles().y, c.yaw, 1e-3f);
        EXPECT_EQ(e->transform()->localPosition(), Vector3(1, 0, 1));
    }
}

TEST_F(EffectPoolTest, TheExitEventUnbindsAndTheNextCreateBindsOnce) {
    ASSERT_NE(Create(kEffect, 0), nullptr);
    EXPECT_TRUE(fx().get_inBattle());
    EXPECT_FALSE(fx().get_prefabs().empty());
    // The event alone must drop the prefabs and the battle flag; the scene is still standing at
    // this point.
    game::MessageDispatcher::Instance().FireExitBattle();
    EXPECT_FALSE(fx().get_inBattle());
    EXPECT_TRUE(fx().get_prefabs().empty());
    // Taken after the manager has unbound, so it counts only the other handlers. Two creates of
    // different types follow, and a manager that bound on each of them would reach before + 2.
    size_t before = game::MessageDispatcher::Instance().m_kExitBattle.Count();
    ASSERT_NE(fx().CreateEffect(BattleEffectType::Common, "falldown_A", 0, nullptr, Vector3::zero, Vector3::forward,
                                nullptr),
              nullptr);
    ASSERT_NE(Create(kEffect, 0), nullptr);
    EXPECT_EQ(game::MessageDispatcher::Instance().m_kExitBattle.Count(), before + 1);
    // Leaving the battle leaves no pool, no prefab and no handler of the manager.
    Leave();
    EXPECT_EQ(kits::PoolTable::Count(), 0);
    EXPECT_TRUE(fx().get_prefabs().empty());
    EXPECT_FALSE(fx().get_inBattle());
}

}  // namespace

}  // namespace effect_pool_test
