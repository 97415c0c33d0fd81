#pragma once
// BattleEffectManager: the battle's effects, handed out from one spawn pool per kind (pool
// kind + "Effect", owned by an object kind + "EffectPool") and taken back for reuse.
//
// Naming: the prefab key is "effect_" + name, the resource "Effect/<kind>/effect_<name>". The
// first preload or create of a battle binds the manager to the battle's exit event, which
// unbinds it and forgets the prefabs (the pools themselves go with the battle scene).
// preLoadEffect only ever raises a prefab pool's preload amount. CreateEffect places the
// instance (local pose under the parent, a yaw of the angle between forward and `dir`,
// negative when dir.x < 0); on first use an effect with a duplicator is never pooled (it
// destroys itself after `time`), any other gets a BattleEffectAutoRecycle returning it after
// `time` (0: the caller gives it back); a reused instance restarts its sprite, curve and UV
// animations, particle systems and animation states. A skill effect of an allied army that is
// not the main army, in fight types 10 to 14 at HP-tips level 0, is an empty object instead
// (destroying itself after `time` when that is above 0).
//
// Names come from tables: absolute names and names with ".." are refused before any lookup.
// A missing prefab gives no effect. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "battle/render/PoolAutoRecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace kits {
class NcCurveAnimation;
class NcSpriteAnimation;
class NcUvAnimation;
class SpawnPool;
}  // namespace kits

namespace game {

class Warrior;

// A pooled battle instance's return by time, and (effects) the restart of its animations when
// it is handed out again. The component lists are taken once, from the instance and its active
// children, when the component is added.
class BattleEffectAutoRecycle : public PoolAutoRecycle {
public:
    std::vector<engine::Ref<kits::NcSpriteAnimation>> spriteAnimations;
    std::vector<engine::Ref<kits::NcCurveAnimation>> curveAnimations;
    std::vector<engine::Ref<kits::NcUvAnimation>> uvAnimations;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::Animation>> animations;
    // Taken by Collect with the lists: every particle system a restart resets, in its order
    // (each system with the systems below it, inactive ones too, once), and whether the
    // instance holds a duplicator.
    std::vector<engine::Ref<engine::ParticleSystem>> resetOrder;
    bool collected = false;
    bool hasDuplicator = false;

    void Collect();
    // Every animation from its start, particles cleared and played from time 0.
    void Restart();
};

class BattleEffectManager {
public:
    using EffectType = BattleEffectType;

    static BattleEffectManager& Instance() {
        static BattleEffectManager instance;
        return instance;
    }

    void preLoadEffect(EffectType eType, const std::string& name, int preloadAmount);
    // The effect, or null when the name is empty or refused or the prefab is missing.
    engine::GameObject* CreateEffect(EffectType eType, const std::string& name, float time, engine::Transform* parent,
                                     engine::Vector3 position, engine::Vector3 dir, Warrior* warrior);
    // Back now (delay 0 or less) or after the delay.
    void removeEffect(EffectType eType, engine::GameObject* effect, float delayTime);
    void exitBattle();

    static const char* KindName(EffectType eType);
    static std::string PoolName(EffectType eType) { return std::string(KindName(eType)) + "Effect"; }
    static std::string Key(const std::string& name) { return "effect_" + name; }

    bool get_inBattle() const { return inBattle; }
    const std::map<std::string, engine::Ref<engine::GameObject>>& get_prefabs() const { return prefabs; }
    // Unbinds and forgets the prefabs (tests; a battle's exit does the same).
    void Clear();

private:
    void Bind();
    kits::SpawnPool* GetPool(EffectType eType);
    engine::GameObject* LoadPrefab(EffectType eType, const std::string& name);

    std::map<std::string, engine::Ref<engine::GameObject>> prefabs;
    bool inBattle = false;
};

}  // namespace game
