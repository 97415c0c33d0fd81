#pragma once
// Spawn pools: objects handed out and taken back for reuse instead of being created and destroyed.
//
//   SpawnPool* pool = PoolTable::Find("SkillEffect");
//   if (!pool) pool = PoolTable::Create("SkillEffect", engine::GameObject::Create("SkillEffectPool"));
//   if (!pool->GetPrefabPool(prefab->name())) pool->CreatePrefabPool(prefab, 3);   // 3 wait now
//   engine::Transform* fx = pool->Spawn(prefab, position, rotation);
//   ...
//   pool->Despawn(fx);
//
// A SpawnPool is a component on its owner object and is listed in the PoolTable by name from
// Create until it is destroyed (with its owner, by DestroyAll, or by a scene change). It holds one
// PrefabPool per prefab name. Instances are clones of the prefab, named as the engine names clones
// ("effect_hit(Clone)"); despawned ones wait deactivated under the owner object. Instances
// destroyed behind the pool's back are forgotten, never handed out again.
//
// Sections: PrefabPool | SpawnPool | PoolTable
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace kits {

class SpawnPool;

// The instances of one prefab in one spawn pool.
class PrefabPool {
public:
    const std::string& prefabName() const { return prefabName_; }
    engine::Transform* prefab() const { return prefab_.get(); }  // nullptr once destroyed
    // How many instances the pool keeps ready, spawned and despawned together. Raising it and
    // preloading again fills up to it; lowering it removes nothing.
    int preloadAmount = 1;
    // Creates despawned instances until the pool holds preloadAmount (logged when the prefab is
    // gone).
    void PreloadInstances();
    int spawnedCount() const;
    int despawnedCount() const;
    int totalCount() const { return spawnedCount() + despawnedCount(); }

private:
    friend class SpawnPool;
    PrefabPool(SpawnPool* pool, engine::Transform* prefab);
    void Prune() const;                // forgets destroyed instances
    engine::Transform* NewInstance();  // a fresh clone under the pool, active

    SpawnPool* pool_;
    engine::Ref<engine::Transform> prefab_;
    std::string prefabName_;
    mutable std::vector<engine::Ref<engine::Transform>> spawned_, despawned_;
};

class SpawnPool : public engine::Behaviour {
public:
    SpawnPool();
    ~SpawnPool() override;

    const std::string& poolName() const { return poolName_; }

    // ---- prefab pools ----
    // Adds a prefab pool for the prefab (keyed by its name) and preloads `preloadAmount`
    // instances. When one already exists for that name it is returned unchanged (logged);
    // a null prefab gives nullptr (logged).
    PrefabPool* CreatePrefabPool(engine::Transform* prefab, int preloadAmount);
    PrefabPool* GetPrefabPool(std::string_view prefabName) const;  // nullptr when none
    std::vector<std::string> prefabNames() const;                  // in the order created

    // ---- spawning ----
    // A despawned instance of the prefab (the longest waiting) made active at the pose, else a
    // new clone; it stays under the pool's object until the caller moves it. A prefab without a
    // prefab pool gets one (preload 0). Null, or a destroyed prefab with nothing waiting, gives
    // nullptr (logged).
    engine::Transform* Spawn(engine::Transform* prefab, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    engine::Transform* Spawn(engine::Transform* prefab);  // at the prefab's own pose
    // Takes an instance back: deactivated and put under the pool's object. An object that is not
    // a spawned instance of this pool (never was, or already despawned) changes nothing: false,
    // logged.
    bool Despawn(engine::Transform* instance);
    bool IsDespawned(const engine::Transform* instance) const;
    bool IsSpawned(const engine::Transform* instance) const;

    void OnDestroy() override;

    // ---- cloning ----
    // A clone of the owner object gets an empty pool that is in no table.
    SpawnPool& operator=(const SpawnPool& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

private:
    friend class PoolTable;
    friend class PrefabPool;
    std::string poolName_;
    std::vector<std::unique_ptr<PrefabPool>> prefabPools_;
};

// The spawn pools by name.
class PoolTable {
public:
    // The live pool of that name, or nullptr.
    static SpawnPool* Find(std::string_view poolName);
    static bool ContainsKey(std::string_view poolName) { return Find(poolName) != nullptr; }
    // Adds a SpawnPool named poolName to the owner. A name in use gives the existing pool
    // (logged); a null owner or an empty name gives nullptr (logged).
    static SpawnPool* Create(std::string_view poolName, engine::GameObject* owner);
    // The live pool of that name, else a new one on a new object named ownerName.
    static SpawnPool* FindOrCreate(std::string_view poolName, const std::string& ownerName);
    // Destroys every pool's owner object (with what waits under it) and empties the table now.
    static void DestroyAll();
    static int Count();  // live pools
};

}  // namespace kits
