/*
 * Keeps two records in step: the spawn pool's prefab pools and the caller's map of prefabs, both
 * under the same key. Spawning goes through the map, so a key must be remembered there first, by
 * Remember or KnowAgain.
 */
#include "battle/flow/BattlePrefabPools.h"

#include "core/Logger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"

namespace game::battlepool {

bool RaisePreload(kits::SpawnPool* pool, const std::string& key, int preloadAmount) {
    kits::PrefabPool* existing = pool->GetPrefabPool(key);
    if (!existing) return false;
    // With 3 preloaded, a request for 5 raises the amount to 5 and a request for 2 leaves it at 3.
    if (existing->preloadAmount < preloadAmount) {
        existing->preloadAmount = preloadAmount;
        existing->PreloadInstances();
    }
    return true;
}

void Remember(PrefabMap& prefabs, const std::string& key, const std::string& name,
              engine::GameObject* prefab) {
    if (prefabs.count(key))
        Logger::LogError("already contains same key,name: " + name);
    else
        prefabs.emplace(key, prefab);
}

bool KnowAgain(kits::SpawnPool* pool, PrefabMap& prefabs, const std::string& key) {
    kits::PrefabPool* existing = pool->GetPrefabPool(key);
    if (!existing) return false;
    // Refills the map from the pool, because SpawnPlaced would otherwise find no prefab for a key
    // the pool still knows.
    if (!prefabs.count(key) && existing->prefab()) prefabs[key] = existing->prefab()->gameObject();
    return true;
}

engine::GameObject* SpawnPlaced(kits::SpawnPool* pool, const PrefabMap& prefabs, const std::string& key,
                                engine::Transform* parent, engine::Vector3 position, engine::Vector3 dir) {
    auto stored = prefabs.find(key);
    if (stored == prefabs.end() || !stored->second) return nullptr;
    engine::Transform* instance = pool->Spawn(stored->second->transform());
    if (!instance) return nullptr;
    // The local pose is set after the parent, so position and rotation are relative to it.
    if (parent) instance->SetParent(parent, false);
    instance->set_localPosition(position);
    float angle = engine::Vector3::Angle(engine::Vector3::forward, dir);
    // Angle is unsigned, from 0 to 180, so the side comes from x: a direction of (1, 0, 0) turns
    // by 90, (-1, 0, 0) by -90.
    if (dir.x < 0) angle = -angle;
    instance->set_localRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up));
    return instance->gameObject();
}

}  // namespace game::battlepool
