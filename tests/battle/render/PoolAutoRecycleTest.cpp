// The recycle component on the test clock: back into its pool once its time has run down, once
// per time set, destroyed when its pool is gone, idle at 0.
#include <gtest/gtest.h>

#include "battle/render/PoolAutoRecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "support/World.h"

namespace pool_auto_recycle_test {

namespace {

using game::PoolAutoRecycle;

class PoolAutoRecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner_ = engine::GameObject::Create("TipPool");
        pool_ = kits::PoolTable::Create("Tips", owner_);
        prefab_ = engine::GameObject::Create("tip");
        prefab_->SetActive(false);
        pool_->CreatePrefabPool(prefab_->transform(), 1);
    }
    void TearDown() override { kits::PoolTable::DestroyAll(); }
    PoolAutoRecycle* Spawn(const char* poolName, float seconds) {
        engine::Transform* t = pool_->Spawn(prefab_->transform());
        auto* r = t->gameObject()->GetComponent<PoolAutoRecycle>();
        if (!r) r = t->gameObject()->AddComponent<PoolAutoRecycle>();
        r->poolName = poolName;
        r->set_recycleTime(seconds);
        return r;
    }

    engine::testing::World world_;
    engine::GameObject* owner_ = nullptr;
    kits::SpawnPool* pool_ = nullptr;
    engine::GameObject* prefab_ = nullptr;
};

TEST_F(PoolAutoRecycleTest, BackIntoItsPoolOnceItsTimeRanDownOrDestroyedWithoutPool) {
    struct Case {
        const char* pool;
        float seconds;
        bool returned;   // despawned into the pool after the time
        bool destroyed;  // destroyed after the time
    } cases[] = {{"Tips", 0.5f, true, false}, {"Gone", 0.5f, false, true}, {"Tips", 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pool << " " << c.seconds);
        PoolAutoRecycle* r = Spawn(c.pool, c.seconds);
        engine::Ref<engine::GameObject> go(r->gameObject());
        world_.Advance(0.4f);
        EXPECT_TRUE(pool_->IsSpawned(go->transform()));
        world_.Advance(0.2f);
        EXPECT_EQ(go.get() == nullptr, c.destroyed);
        if (go) {
            EXPECT_EQ(pool_->IsDespawned(go->transform()), c.returned);
        }
        if (c.returned) {
            EXPECT_EQ(go->transform()->parent(), owner_->transform());
        }
        if (go && !c.returned) pool_->Despawn(go->transform());
    }
}

TEST_F(PoolAutoRecycleTest, ActsOncePerTimeAndAgainWhenSetOnReuse) {
    PoolAutoRecycle* r = Spawn("Tips", 0.3f);
    engine::Transform* t = r->transform();
    world_.Advance(0.5f);
    ASSERT_TRUE(pool_->IsDespawned(t));
    EXPECT_LE(r->recycleTime, 0.0f);
    // Handed out again without a new time: it stays.
    ASSERT_EQ(pool_->Spawn(prefab_->transform()), t);
    world_.Advance(1.0f);
    EXPECT_TRUE(pool_->IsSpawned(t));
    // A new time: back again after it.
    r->set_recycleTime(0.2f);
    world_.Advance(0.3f);
    EXPECT_TRUE(pool_->IsDespawned(t));
}

}  // namespace

}  // namespace pool_auto_recycle_test
