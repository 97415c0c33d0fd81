#pragma once
// What the battle's effect and model managers do alike with their spawn pools: one prefab pool
// per prefab key in a kind's pool, the prefabs they loaded remembered by key until the battle's
// exit, and an instance placed under its parent facing its direction. The keys and resource
// names stay each manager's own. Main thread only.
#include <map>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace kits {
class SpawnPool;
}  // namespace kits

namespace game::battlepool {

using PrefabMap = std::map<std::string, engine::Ref<engine::GameObject>>;

// A preload of a key whose prefab pool exists: the pool's preload amount is raised to
// `preloadAmount` (never lowered) and its instances made. False when the pool has no such key.
bool RaisePreload(kits::SpawnPool* pool, const std::string& key, int preloadAmount);
// Remembers a freshly pooled prefab by key; a key already remembered is kept and logged as
// "already contains same key,name: <name>".
void Remember(PrefabMap& prefabs, const std::string& key, const std::string& name,
              engine::GameObject* prefab);
// Whether the pool has a prefab pool for the key. One that outlived an exit of the battle keeps
// its prefab, which is remembered again.
bool KnowAgain(kits::SpawnPool* pool, PrefabMap& prefabs, const std::string& key);
// An instance of the remembered prefab of `key` from the pool (null when none is remembered or
// the pool gives none), at `position` under `parent` (kept where it is without one) and turned
// about up by the angle between forward and `dir`, negative when dir.x < 0.
engine::GameObject* SpawnPlaced(kits::SpawnPool* pool, const PrefabMap& prefabs, const std::string& key,
                                engine::Transform* parent, engine::Vector3 position, engine::Vector3 dir);

}  // namespace game::battlepool
