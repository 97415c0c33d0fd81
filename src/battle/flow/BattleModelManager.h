#pragma once
// BattleModelManager: the battle's models (heroes, soldiers, triggers, units, arms, wings),
// handed out from one spawn pool per kind (pool kind + "Model", owned by an object kind +
// "ModelPool") and taken back for reuse.
//
// Naming: the prefab key is the model's name, the resource "Model/<kind>/<path>/<name>" (or
// "Model/<kind>/<name>" without a path), kept in the resource cache. The first preload or create
// of a battle binds the manager to the battle's exit event, which unbinds it and forgets the
// prefabs (the pools go with the battle scene). preLoadModel only ever raises a prefab pool's
// preload amount. CreateModel places the instance (local pose under the parent, a yaw of the
// angle between forward and `dir`, negative when dir.x < 0), gives it a BattleEffectAutoRecycle
// (without component lists) that returns it after `time` (0: the caller gives it back) and
// enables its navigation obstacles.
// removeModel gives it back now or later; an object of no prefab pool is destroyed.
//
// Names and paths come from table and server text: absolute ones and ones holding ".." are
// refused (logged) before any lookup, so they reach files only through the resource lookup.
// A missing prefab gives no model. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace kits {
class SpawnPool;
}  // namespace kits

namespace game {

enum class BattleModelType : int32_t { Heros = 0, Soldiers = 1, Triggers = 2, Units = 3, Arms = 4, Wings = 5 };

class BattleModelManager {
public:
    using ModelType = BattleModelType;

    static BattleModelManager& Instance();

    void preLoadModel(ModelType eType, const std::string& path, const std::string& name, int preloadAmount);
    // The model, or null when the name is empty or refused or the prefab is missing.
    engine::GameObject* CreateModel(ModelType eType, const std::string& path, const std::string& name, float time,
                                    engine::Transform* parent, engine::Vector3 position, engine::Vector3 dir);
    // Back now (delay 0 or less) or after the delay.
    void removeModel(ModelType eType, engine::GameObject* model, float delayTime);
    void exitBattle();

    // Whether the model is an instance of one of the kind pools (given back rather than destroyed).
    bool IsPooled(const engine::GameObject* model) const;
    // Instances of that kind and name waiting in their pool.
    size_t PooledCount(ModelType eType, const std::string& name) const;

    static bool IsSafeName(const std::string& text);
    static const char* KindName(ModelType eType);
    static std::string PoolName(ModelType eType) { return std::string(KindName(eType)) + "Model"; }

    bool get_inBattle() const { return inBattle; }
    const std::map<std::string, engine::Ref<engine::GameObject>>& get_prefabs() const { return prefabs; }
    // Unbinds and forgets the prefabs (tests; a battle's exit does the same).
    void Clear();

private:
    void Bind();
    kits::SpawnPool* GetPool(ModelType eType);
    engine::GameObject* LoadPrefab(ModelType eType, const std::string& path, const std::string& name);

    std::map<std::string, engine::Ref<engine::GameObject>> prefabs;
    bool inBattle = false;
};

}  // namespace game
