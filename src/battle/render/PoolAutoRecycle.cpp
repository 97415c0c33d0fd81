/*
 * Counts a time down in Update and ends it with one hand-over, looking the pool up by name only at
 * that moment.
 */
#include "battle/render/PoolAutoRecycle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PoolAutoRecycle);

void PoolAutoRecycle::Update() {
    // Negated so that a NaN time also counts as inactive.
    if (!(recycleTime > 0)) return;
    recycleTime -= engine::Time::deltaTime();
    if (recycleTime > 0) return;
    recycleTime = 0;
    if (kits::SpawnPool* pool = kits::PoolTable::Find(poolName)) {
        transform()->SetParent(pool->transform(), false);
        pool->Despawn(transform());
    } else {
        engine::Destroy(gameObject());
    }
}

}  // namespace game
