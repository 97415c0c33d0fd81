#include "battle/render/PoolAutoRecycle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/kits/SpawnPool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PoolAutoRecycle);

void PoolAutoRecycle::set_recycleTime(float seconds) {
    recycleTime_ = seconds;
    elapsed_ = 0;
}

void PoolAutoRecycle::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < recycleTime_) return;
    elapsed_ = 0;
    if (kits::SpawnPool* pool = kits::PoolTable::Find(poolName)) {
        pool->Despawn(transform());
    } else {
        gameObject()->SetActive(false);  // no pool any more: at least stop showing
    }
}

}  // namespace game
