/*
 * Loads model prefabs on demand, registers each with the spawn pool of its kind and hands out and
 * takes back instances. Preloading and creating share one path: bind to the battle, find the
 * kind's pool, and load the prefab only if the pool has none under that name. The model's name
 * links the steps, because the prefab map, the prefab pool and the later return all look it up.
 * Leaving the battle empties the prefab map but does not touch the pools here.
 */
#include "battle/flow/BattleModelManager.h"

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattlePrefabPools.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/SceneBehaviours.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "startup/ResourcesManager.h"

namespace game {

namespace {

constexpr BattleModelType kKinds[] = {BattleModelType::Heros, BattleModelType::Soldiers, BattleModelType::Triggers,
                                      BattleModelType::Units, BattleModelType::Arms,     BattleModelType::Wings};

}  // namespace

BattleModelManager& BattleModelManager::Instance() {
    static BattleModelManager instance;
    return instance;
}

// Refuses a leading slash or backslash, a colon as second character, and ".." anywhere, so even
// "a..b" fails. An empty text passes, because an empty path just means that there is no subfolder.
bool BattleModelManager::IsSafeName(const std::string& text) {
    if (!text.empty() && (text.front() == '/' || text.front() == '\\')) return false;
    if (text.size() > 1 && text[1] == ':') return false;
    return text.find("..") == std::string::npos;
}

const char* BattleModelManager::KindName(ModelType eType) {
    switch (eType) {
        case ModelType::Heros: return "Heros";
        case ModelType::Soldiers: return "Soldiers";
        case ModelType::Triggers: return "Triggers";
        case ModelType::Units: return "Units";
        case ModelType::Arms: return "Arms";
        case ModelType::Wings: return "Wings";
    }
    // Reached only by a value outside the enum, which is then treated as a unit.
    return "Units";
}

// Called at the start of each preload and create. The flag keeps the exit handler subscribed once
// per battle, however many models are made.
void BattleModelManager::Bind() {
    if (inBattle) return;
    inBattle = true;
    MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this, &BattleModelManager::exitBattle);
}

void BattleModelManager::exitBattle() {
    inBattle = false;
    // The handler must name the same object and method as in Bind, or the subscription would stay.
    MessageDispatcher::Instance().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &BattleModelManager::exitBattle);
    prefabs.clear();
}

void BattleModelManager::Clear() {
    if (inBattle) exitBattle();
    prefabs.clear();
}

// Creates the pool when it is not there. Callers that only look up or give back use
// PoolTable::Find instead.
kits::SpawnPool* BattleModelManager::GetPool(ModelType eType) {
    return kits::PoolTable::FindOrCreate(PoolName(eType), std::string(KindName(eType)) + "ModelPool");
}

engine::GameObject* BattleModelManager::LoadPrefab(ModelType eType, const std::string& path, const std::string& name) {
    // Both parts are checked before they are joined, so a refused text never reaches the resource
    // lookup.
    if (!IsSafeName(name) || !IsSafeName(path)) {
        Logger::LogError("BattleModelManager refuses the model name \"" + path + "/" + name + "\"");
        return nullptr;
    }
    // Path "x" and name "y" of kind Arms give "Arms/x/y"; without a path it is "Arms/y".
    std::string resource = std::string(KindName(eType)) + "/" + (path.empty() ? name : path + "/" + name);
    engine::GameObject* prefab = ResourcesManager::get_Instance().LoadModelPrefab(resource, true).gameObject();
    if (!prefab) Logger::LogError("BattleModelManager: no model " + resource);
    return prefab;
}

void BattleModelManager::preLoadModel(ModelType eType, const std::string& path, const std::string& name,
                                      int preloadAmount) {
    Bind();
    if (name.empty()) return;
    kits::SpawnPool* pool = GetPool(eType);
    // A known key needs no loading; only its preload amount may grow.
    if (battlepool::RaisePreload(pool, name, preloadAmount)) return;
    engine::GameObject* prefab = LoadPrefab(eType, path, name);
    if (!prefab) return;
    if (prefab->name() != name) prefab->set_name(name);  // the pool keys its prefab pool by this name
    pool->CreatePrefabPool(prefab->transform(), preloadAmount);
    battlepool::Remember(prefabs, name, name, prefab);
}

engine::GameObject* BattleModelManager::CreateModel(ModelType eType, const std::string& path, const std::string& name,
                                                    float time, engine::Transform* parent, engine::Vector3 position,
                                                    engine::Vector3 dir) {
    Bind();
    if (name.empty()) return nullptr;
    kits::SpawnPool* pool = GetPool(eType);
    // Covers prefab pools that exist already, and puts their prefab back into the map if an exit
    // had emptied it. Loading is left for names new to this pool.
    if (!battlepool::KnowAgain(pool, prefabs, name)) {
        engine::GameObject* prefab = LoadPrefab(eType, path, name);
        if (!prefab) return nullptr;
        if (prefab->name() != name) prefab->set_name(name);
        pool->CreatePrefabPool(prefab->transform(), 1);
        // Must be stored before SpawnPlaced, which finds the prefab through this map.
        prefabs[name] = prefab;
    }
    engine::GameObject* go = battlepool::SpawnPlaced(pool, prefabs, name, parent, position, dir);
    if (!go) return nullptr;
    // The component stays on an instance through its reuse, so the pool's name is set only when it
    // is first added.
    auto* recycle = go->GetComponent<BattleEffectAutoRecycle>();
    if (!recycle) {  // models restart nothing: no component lists
        recycle = go->AddComponent<BattleEffectAutoRecycle>();
        recycle->poolName = PoolName(eType);
    }
    // Set on every create, since a reused instance may still carry the time of its last use.
    recycle->recycleTime = time;
    for (engine::NavMeshObstacle* obstacle : go->GetComponentsInChildren<engine::NavMeshObstacle>(false))
        obstacle->set_enabled(true);
    return go;
}

void BattleModelManager::removeModel(ModelType eType, engine::GameObject* model, float delayTime) {
    if (!model) return;
    if (delayTime > 0) {
        // A delayed return only sets a timer. Models with the recycle component go back through
        // it, others get a component that carries the delay.
        if (auto* recycle = model->GetComponent<BattleEffectAutoRecycle>()) {
            recycle->recycleTime = delayTime;
        } else {
            AutoDistory* d = model->AddComponent<AutoDistory>();
            d->distoryTime = delayTime;
        }
        return;
    }
    // Find rather than GetPool: giving a model back must not create a pool.
    kits::SpawnPool* pool = kits::PoolTable::Find(PoolName(eType));
    if (!pool) {
        engine::Destroy(model);
        return;
    }
    std::string name = model->name();
    // Turns an instance's name back into the prefab key: "abc(Clone)001" becomes "abc".
    if (size_t clone = name.find("(Clone)"); clone != std::string::npos) name.resize(clone);
    // Without a prefab pool of that name there is nowhere to return the object, so it is
    // destroyed.
    if (!pool->GetPrefabPool(name)) {
        engine::Destroy(model);
        return;
    }
    // Giving the same model back twice changes nothing the second time.
    if (pool->IsDespawned(model->transform())) return;
    // Moved under the pool first, so that the end of its former parent does not take the waiting
    // instance with it.
    model->transform()->SetParent(pool->transform(), false);
    pool->Despawn(model->transform());
}

// Searches the pools of all kinds, since the caller gives none, and counts instances in use as
// well as waiting ones.
bool BattleModelManager::IsPooled(const engine::GameObject* model) const {
    if (!model) return false;
    for (ModelType kind : kKinds)
        if (kits::SpawnPool* pool = kits::PoolTable::Find(PoolName(kind)))
            if (pool->IsSpawned(model->transform()) || pool->IsDespawned(model->transform())) return true;
    return false;
}

size_t BattleModelManager::PooledCount(ModelType eType, const std::string& name) const {
    kits::SpawnPool* pool = kits::PoolTable::Find(PoolName(eType));
    kits::PrefabPool* prefab = pool ? pool->GetPrefabPool(name) : nullptr;
    // Counts waiting instances only; a missing pool or name gives 0 and creates nothing.
    return prefab ? static_cast<size_t>(prefab->despawnedCount()) : 0;
}

}  // namespace game
