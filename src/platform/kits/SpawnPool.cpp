/*
 * Keeps clones of prefabs for reuse, sorted into one PrefabPool per prefab name inside each
 * SpawnPool. Spawn takes an idle instance or clones a new one, and Despawn deactivates the
 * instance and returns it to the idle list. Instances can be destroyed from elsewhere at any time,
 * so the lists are pruned before they are counted, searched or drawn from. A table shared by the
 * whole program maps names to pools; PoolTable creates and finds pools through it, and a destroyed
 * pool takes itself out.
 */
#include "platform/kits/SpawnPool.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(kits::SpawnPool);

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

struct TableEntry {
    std::string name;
    Ref<SpawnPool> pool;
};

// Built on first use, so it exists whatever order static objects are initialised in.
std::vector<TableEntry>& Table() {
    static std::vector<TableEntry> table;
    return table;
}

// An object waiting for destruction can still be reached through its reference but counts as dead
// here, so that it is not handed out again.
bool Alive(const Ref<Transform>& t) {
    Transform* p = t.get();
    return p != nullptr && !p->IsPendingDestroy();
}

void PruneTable() {
    auto& table = Table();
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const TableEntry& e) {
                                   SpawnPool* p = e.pool.get();
                                   return p == nullptr || p->IsPendingDestroy();
                               }),
                table.end());
}

}  // namespace

// ---- PrefabPool ----

PrefabPool::PrefabPool(SpawnPool* pool, Transform* prefab)
    : pool_(pool), prefab_(prefab), prefabName_(prefab->name()) {}

// Const because the count and lookup queries call it; it drops dead references and leaves the live
// ones in their order.
void PrefabPool::Prune() const {
    auto dead = [](const Ref<Transform>& t) { return !Alive(t); };
    spawned_.erase(std::remove_if(spawned_.begin(), spawned_.end(), dead), spawned_.end());
    despawned_.erase(std::remove_if(despawned_.begin(), despawned_.end(), dead), despawned_.end());
}

int PrefabPool::spawnedCount() const {
    Prune();
    return static_cast<int>(spawned_.size());
}

int PrefabPool::despawnedCount() const {
    Prune();
    return static_cast<int>(despawned_.size());
}

// The clone is put in neither list; the caller files it as spawned or despawned. The prefab may be
// destroyed while its pool lives on, which is why the warning uses the stored name.
Transform* PrefabPool::NewInstance() {
    Transform* prefab = prefab_.get();
    if (prefab == nullptr || prefab->IsPendingDestroy()) {
        engine::Debug::LogWarning("SpawnPool " + pool_->poolName() + ": the prefab " + prefabName_ +
                                  " is gone");
        return nullptr;
    }
    GameObject* clone = engine::Instantiate(prefab->gameObject(), pool_->transform(), true);
    if (clone == nullptr) return nullptr;
    // A prefab may itself be inactive, and its clone would otherwise start that way.
    clone->SetActive(true);
    return clone->transform();
}

void PrefabPool::PreloadInstances() {
    Prune();
    while (totalCount() < preloadAmount) {
        Transform* instance = NewInstance();
        // Without this exit a prefab that is gone would keep the loop running, as the total would
        // not grow.
        if (instance == nullptr) return;
        instance->gameObject()->SetActive(false);
        despawned_.push_back(instance);
    }
}

// ---- SpawnPool ----

SpawnPool::SpawnPool() = default;
SpawnPool::~SpawnPool() = default;

PrefabPool* SpawnPool::CreatePrefabPool(Transform* prefab, int preloadAmount) {
    if (prefab == nullptr || prefab->IsPendingDestroy()) {
        engine::Debug::LogWarning("SpawnPool " + poolName_ + ": no prefab for a prefab pool");
        return nullptr;
    }
    // Pools are keyed by name, so two different prefabs with the same name share the pool of the
    // first. The existing pool keeps its own preloadAmount and the one passed in is ignored.
    if (PrefabPool* existing = GetPrefabPool(prefab->name())) {
        engine::Debug::LogWarning("SpawnPool " + poolName_ + ": a prefab pool for " + prefab->name() +
                                  " exists already");
        return existing;
    }
    prefabPools_.push_back(std::unique_ptr<PrefabPool>(new PrefabPool(this, prefab)));
    // The pointer stays valid when prefabPools_ grows, since the vector moves the owning pointers
    // and not the pools.
    PrefabPool* pool = prefabPools_.back().get();
    pool->preloadAmount = std::max(0, preloadAmount);
    pool->PreloadInstances();
    return pool;
}

PrefabPool* SpawnPool::GetPrefabPool(std::string_view prefabName) const {
    for (const auto& p : prefabPools_) {
        if (p->prefabName_ == prefabName) return p.get();
    }
    return nullptr;
}

std::vector<std::string> SpawnPool::prefabNames() const {
    std::vector<std::string> names;
    for (const auto& p : prefabPools_) names.push_back(p->prefabName_);
    return names;
}

Transform* SpawnPool::Spawn(Transform* prefab, const engine::Vector3& position,
                            const engine::Quaternion& rotation) {
    if (prefab == nullptr) {
        engine::Debug::LogWarning("SpawnPool " + poolName_ + ": Spawn without a prefab");
        return nullptr;
    }
    PrefabPool* pool = GetPrefabPool(prefab->name());
    if (pool == nullptr) pool = CreatePrefabPool(prefab, 0);
    if (pool == nullptr) return nullptr;
    // After this the idle list holds live instances only, so its front can be used without a null
    // check.
    pool->Prune();
    Transform* instance = nullptr;
    if (!pool->despawned_.empty()) {
        // The instance that has been idle longest goes first, because Despawn appends at the back.
        instance = pool->despawned_.front().get();
        pool->despawned_.erase(pool->despawned_.begin());
        // Placed before it is activated, so code that runs on activation sees the new position.
        instance->SetPositionAndRotation(position, rotation);
        instance->gameObject()->SetActive(true);
    } else {
        instance = pool->NewInstance();
        if (instance == nullptr) return nullptr;
        instance->SetPositionAndRotation(position, rotation);
    }
    pool->spawned_.push_back(instance);
    return instance;
}

Transform* SpawnPool::Spawn(Transform* prefab) {
    // Passed on so that the null case is reported in one place; the other branch would read
    // through the pointer.
    if (prefab == nullptr) return Spawn(prefab, engine::Vector3(), engine::Quaternion::identity);
    return Spawn(prefab, prefab->position(), prefab->rotation());
}

bool SpawnPool::Despawn(Transform* instance) {
    if (instance == nullptr) {
        engine::Debug::LogWarning("SpawnPool " + poolName_ + ": Despawn of nothing");
        return false;
    }
    // An instance is not asked which pool it came from, so each prefab pool is searched for it.
    for (const auto& p : prefabPools_) {
        p->Prune();
        auto it = std::find_if(p->spawned_.begin(), p->spawned_.end(),
                               [&](const Ref<Transform>& t) { return t.get() == instance; });
        if (it == p->spawned_.end()) continue;
        // Removed before it is deactivated, so a nested Despawn of the same instance cannot file
        // it twice.
        p->spawned_.erase(it);
        instance->gameObject()->SetActive(false);
        // The instance may have been moved under another object while in use; back under the pool
        // it no longer shares that object's fate.
        instance->SetParent(transform(), true);
        p->despawned_.push_back(instance);
        return true;
    }
    engine::Debug::LogWarning(
        "SpawnPool " + poolName_ + ": " + instance->name() +
        (IsDespawned(instance) ? " is despawned already" : " is not an instance of this pool"));
    return false;
}

// Compares addresses without reading through instance. One that is waiting for destruction gives
// false here and in IsSpawned.
bool SpawnPool::IsDespawned(const Transform* instance) const {
    if (instance == nullptr) return false;
    for (const auto& p : prefabPools_) {
        p->Prune();
        for (const auto& t : p->despawned_) {
            if (t.get() == instance) return true;
        }
    }
    return false;
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (instance == nullptr) return false;
    for (const auto& p : prefabPools_) {
        p->Prune();
        for (const auto& t : p->spawned_) {
            if (t.get() == instance) return true;
        }
    }
    return false;
}

void SpawnPool::OnDestroy() {
    auto& table = Table();
    table.erase(std::remove_if(table.begin(), table.end(),
                               [this](const TableEntry& e) { return e.pool.get() == this; }),
                table.end());
}

// ---- PoolTable ----

SpawnPool* PoolTable::Find(std::string_view poolName) {
    // Pruning first frees the name of a pool that is waiting for destruction, so it can be created
    // again at once.
    PruneTable();
    for (const TableEntry& e : Table()) {
        if (e.name == poolName) return e.pool.get();
    }
    return nullptr;
}

SpawnPool* PoolTable::FindOrCreate(std::string_view poolName, const std::string& ownerName) {
    if (SpawnPool* pool = Find(poolName)) return pool;
    return Create(poolName, GameObject::Create(ownerName));
}

SpawnPool* PoolTable::Create(std::string_view poolName, GameObject* owner) {
    if (poolName.empty() || owner == nullptr || owner->IsPendingDestroy()) {
        engine::Debug::LogWarning("PoolTable.Create: a pool needs a name and an owner object");
        return nullptr;
    }
    // The owner gets no component in this case, and the pool returned may sit on a different
    // object.
    if (SpawnPool* existing = Find(poolName)) {
        engine::Debug::LogWarning("PoolTable.Create: a pool named " + std::string(poolName) +
                                  " exists already");
        return existing;
    }
    auto* pool = owner->AddComponent<SpawnPool>();
    if (pool == nullptr) return nullptr;
    pool->poolName_ = std::string(poolName);
    // Nothing else adds to the table, so a SpawnPool that reaches an object by another route
    // cannot be found by name.
    Table().push_back({pool->poolName_, pool});
    return pool;
}

void PoolTable::DestroyAll() {
    PruneTable();
    std::vector<TableEntry> pools;
    // Emptying the table first means Find misses these pools at once, and an OnDestroy that edits
    // the table cannot disturb the loop.
    pools.swap(Table());
    for (const TableEntry& e : pools) {
        // The whole owner object is destroyed, along with its other components and the instances
        // parented under it.
        if (SpawnPool* p = e.pool.get()) engine::Destroy(p->gameObject());
    }
}

int PoolTable::Count() {
    PruneTable();
    return static_cast<int>(Table().size());
}

}  // namespace kits
