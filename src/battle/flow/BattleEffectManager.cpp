/*
 * Hands out battle effects from one spawn pool per kind and takes them back. CreateEffect makes
 * sure the prefab is known to the pool, spawns an instance and decides how it will end: by a
 * recycle component that returns it to the pool, or by destruction. The recycle component gathers
 * the instance's animations and particle systems once, so that a later reuse can restart them
 * without searching the tree. Prefab name, map key and prefab pool name have to agree, because
 * removeEffect finds the pool again from the instance's name. The first use in a battle binds to
 * the exit event, and that event clears the prefab map.
 */
#include "battle/flow/BattleEffectManager.h"

#include <algorithm>

#include "battle/flow/BattleModelManager.h"
#include "battle/flow/BattlePrefabPools.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/SceneBehaviours.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/kits/EffectDuplicator.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/NcUvAnimation.h"
#include "platform/kits/SpawnPool.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BattleEffectAutoRecycle);

namespace {

// Collects the components as Refs, which Restart tests one by one before use.
template <class T>
std::vector<engine::Ref<T>> Gather(engine::GameObject* go) {
    std::vector<engine::Ref<T>> out;
    for (T* c : go->GetComponentsInChildren<T>(false)) out.emplace_back(c);
    return out;
}

// Inactive children count here, unlike in Gather, so a duplicator that is switched off still keeps
// the effect out of the pool.
bool HasDuplicator(engine::GameObject* go) {
    return !go->GetComponentsInChildren<kits::EffectDuplicator>(true).empty();
}

// For objects that do not go back to a pool; callers pass a time above 0.
void SelfDestruct(engine::GameObject* go, float time) {
    AutoDistory* d = go->AddComponent<AutoDistory>();
    d->distoryTime = time;
}

// A skill effect shown for nobody at the lowest HP-tips level: an allied army, not the main one,
// in the fight types of many armies.
bool Suppressed(BattleEffectType kind, Warrior* warrior) {
    // Each test that fails means the effect is shown, including an unknown warrior, quality
    // manager or selected army. For example, in type 12 at level 0 an ally with isMain false is
    // hidden, while one with isMain true is shown.
    if (kind != BattleEffectType::Skill || !warrior) return false;
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (!quality || static_cast<int>(quality->hpTipsLevel()) != 0) return false;
    int type = FightData::Instance().typeNumber();
    if (type < 10 || type > 14) return false;
    FightMain* root = FightMain::s_instance();
    Warrior* selected = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    // Allied means on the side of the selected army; without a selection there is no side to
    // compare with, so nothing is hidden.
    if (!selected || selected->getWarriorData().side != warrior->getWarriorData().side) return false;
    return !warrior->getWarriorData().isMain;
}

}  // namespace

// ---- BattleEffectAutoRecycle ----

void BattleEffectAutoRecycle::Collect() {
    engine::GameObject* go = gameObject();
    spriteAnimations = Gather<kits::NcSpriteAnimation>(go);
    curveAnimations = Gather<kits::NcCurveAnimation>(go);
    uvAnimations = Gather<kits::NcUvAnimation>(go);
    particleSystems = Gather<engine::ParticleSystem>(go);
    animations = Gather<engine::Animation>(go);
    // Each system with the systems below it (inactive ones too) is reset by a restart. Nested
    // systems are gathered with their parents, so each one is listed once, from one walk of the
    // topmost system's subtree: a system met again would end in the same state, and a subtree
    // already walked holds every system below it.
    resetOrder.clear();
    std::vector<engine::ParticleSystem*> listed;
    auto done = [&listed](const engine::ParticleSystem* s) {
        return std::find(listed.begin(), listed.end(), s) != listed.end();
    };
    // With A above B above C, A's walk lists all three, and B and C are then skipped when their
    // turn comes. An inactive system below A is missing from particleSystems and gets into
    // resetOrder through this walk.
    for (auto& ref : particleSystems) {
        engine::ParticleSystem* p = ref.get();
        if (!p || done(p)) continue;
        // Starts with the system itself, so one without an owner object is still reset.
        std::vector<engine::ParticleSystem*> subtree{p};
        if (engine::GameObject* owner = p->gameObject())
            subtree = owner->GetComponentsInChildren<engine::ParticleSystem>(true);
        for (engine::ParticleSystem* s : subtree) {
            if (done(s)) continue;
            listed.push_back(s);
            resetOrder.emplace_back(s);
        }
    }
    hasDuplicator = HasDuplicator(go);
    // Until this is set, hasDuplicator is just its default false; removeEffect checks it before
    // using the stored answer.
    collected = true;
}

// Works from the lists Collect made, so it does nothing on a component that was never collected.
// Children added or activated after Collect are not in the animation lists.
void BattleEffectAutoRecycle::Restart() {
    for (auto& a : spriteAnimations)
        if (a) a->ResetAnimation();
    for (auto& a : curveAnimations)
        if (a) a->ResetAnimation();
    for (auto& a : uvAnimations)
        if (a) a->ResetAnimation();
    // The systems in the order Collect listed them: stopped, cleared, set to their start, played.
    for (auto& ref : resetOrder) {
        engine::ParticleSystem* s = ref.get();
        if (!s) continue;
        // Old particles are removed and the time set back before Play; otherwise a reused instance
        // would show remains of its last use.
        s->Stop(false);
        s->Clear(false);
        s->set_time(0);
        s->Play(false);
    }
    for (auto& a : animations) {
        if (!a) continue;
        // An instance can go back to the pool with its animation half played, so it is rewound
        // before it plays again.
        a->Rewind();
        a->Play();
    }
}

// ---- BattleEffectManager ----

const char* BattleEffectManager::KindName(EffectType eType) {
    // These words become part of pool names and resource paths, so changing one also changes where
    // its effects are looked up.
    switch (eType) {
        case EffectType::Common: return "Common";
        case EffectType::Attack: return "Attack";
        case EffectType::Skill: return "Skill";
        case EffectType::Buff: return "Buff";
        case EffectType::Dropbag: return "Dropbag";
    }
    // Reached for a value outside the enum, which is then handled as Common.
    return "Common";
}

void BattleEffectManager::Bind() {
    // Both preloading and creating call this; the flag keeps the manager from subscribing twice in
    // one battle.
    if (inBattle) return;
    inBattle = true;
    MessageDispatcher::Instance().m_kExitBattle +=
        MessageDispatcher::ExitBattle(this, &BattleEffectManager::exitBattle);
}

void BattleEffectManager::exitBattle() {
    // Lets the first effect of the next battle bind again.
    inBattle = false;
    MessageDispatcher::Instance().m_kExitBattle -=
        MessageDispatcher::ExitBattle(this, &BattleEffectManager::exitBattle);
    prefabs.clear();
}

void BattleEffectManager::Clear() {
    // Unsubscribing is needed only while bound; exitBattle also empties the map.
    if (inBattle) exitBattle();
    prefabs.clear();
}

kits::SpawnPool* BattleEffectManager::GetPool(EffectType eType) {
    // A Skill effect gets the pool "SkillEffect" on an object "SkillEffectPool", made on first
    // request.
    return kits::PoolTable::FindOrCreate(PoolName(eType), std::string(KindName(eType)) + "EffectPool");
}

engine::GameObject* BattleEffectManager::LoadPrefab(EffectType eType, const std::string& name) {
    // Checked before the name goes into a path, so a refused name never reaches the resource
    // loader.
    if (!BattleModelManager::IsSafeName(name)) {
        Logger::LogError("BattleEffectManager refuses the effect name \"" + name + "\"");
        return nullptr;
    }
    std::string path = std::string(KindName(eType)) + "/" + Key(name);
    engine::GameObject* prefab = ResourcesManager::get_Instance().LoadEffect(path).gameObject();
    // The prefab is renamed to its key because instance names derive from it: "effect_fire(Clone)"
    // must lead back to "effect_fire" in removeEffect.
    if (!prefab) Logger::LogError("BattleEffectManager: no effect " + path);
    else prefab->set_name(Key(name));
    return prefab;
}

void BattleEffectManager::preLoadEffect(EffectType eType, const std::string& name, int preloadAmount) {
    Bind();
    if (name.empty()) return;
    kits::SpawnPool* pool = GetPool(eType);
    std::string key = Key(name);
    // When this succeeds the prefab is already pooled and nothing is loaded; otherwise it is
    // loaded and gets a prefab pool of this size.
    if (battlepool::RaisePreload(pool, key, preloadAmount)) return;
    engine::GameObject* prefab = LoadPrefab(eType, name);
    if (!prefab) return;
    pool->CreatePrefabPool(prefab->transform(), preloadAmount);
    battlepool::Remember(prefabs, key, name, prefab);
}

engine::GameObject* BattleEffectManager::CreateEffect(EffectType eType, const std::string& name, float time,
                                                      engine::Transform* parent, engine::Vector3 position,
                                                      engine::Vector3 dir, Warrior* warrior) {
    // Comes before any binding, name check or pool access. The caller still gets an object it can
    // hold and pass to removeEffect, which destroys it because no prefab pool bears its name.
    if (Suppressed(eType, warrior)) {
        engine::GameObject* empty = engine::GameObject::Create("GameObject");
        if (time > 0) SelfDestruct(empty, time);  // nothing else would ever take it away
        return empty;
    }
    Bind();
    if (name.empty()) return nullptr;
    kits::SpawnPool* pool = GetPool(eType);
    std::string key = Key(name);
    // A prefab the pool does not know yet is loaded here, so preloading is optional; its pool then
    // starts with a preload amount of 1.
    if (!battlepool::KnowAgain(pool, prefabs, key)) {
        engine::GameObject* prefab = LoadPrefab(eType, name);
        if (!prefab) return nullptr;
        pool->CreatePrefabPool(prefab->transform(), 1);
        prefabs[key] = prefab;
    }
    engine::GameObject* go = battlepool::SpawnPlaced(pool, prefabs, key, parent, position, dir);
    if (!go) return nullptr;
    // The component marks an instance prepared earlier. Its time is set anew, since the last use
    // may have had another one, and its animations start over.
    if (auto* recycle = go->GetComponent<BattleEffectAutoRecycle>()) {
        recycle->recycleTime = time;
        recycle->Restart();
    } else if (HasDuplicator(go)) {
        // With time 0 no timer is set, and the effect stays until the caller removes it.
        if (time > 0) SelfDestruct(go, time);
    } else {
        // First use of this instance: it learns its pool and gathers its lists for later restarts.
        // No Restart is needed yet.
        recycle = go->AddComponent<BattleEffectAutoRecycle>();
        recycle->poolName = PoolName(eType);
        recycle->Collect();
        recycle->recycleTime = time;
    }
    return go;
}

void BattleEffectManager::removeEffect(EffectType eType, engine::GameObject* effect, float delayTime) {
    if (!effect) return;
    if (delayTime > 0) {
        // The delay replaces the time given at creation, so the recycle component still does the
        // returning; an effect without one destroys itself instead.
        if (auto* recycle = effect->GetComponent<BattleEffectAutoRecycle>()) recycle->recycleTime = delayTime;
        else SelfDestruct(effect, delayTime);
        return;
    }
    // Looks the pool up without creating it: giving an effect back should not make a new pool.
    kits::SpawnPool* pool = kits::PoolTable::Find(PoolName(eType));
    // An instance the manager collected knows whether it holds a duplicator (no walk of its tree).
    const auto* recycle = effect->GetComponent<BattleEffectAutoRecycle>();
    const bool duplicator = recycle && recycle->collected ? recycle->hasDuplicator : HasDuplicator(effect);
    // Effects with a duplicator are not reused, and without a pool there is nowhere to put the
    // instance, so both are destroyed.
    if (!pool || duplicator) {
        engine::Destroy(effect);
        return;
    }
    const std::string& full = effect->name();
    // Cuts the name at "(Clone)" to get the prefab key; a name without that mark is used whole.
    // The view points into the object's name, so no string is copied.
    const std::string_view name = std::string_view(full).substr(0, full.find("(Clone)"));
    if (!pool->GetPrefabPool(name)) {
        engine::Destroy(effect);
        return;
    }
    // A second removal of the same instance ends here; otherwise it could enter the pool twice and
    // be handed to two users.
    if (pool->IsDespawned(effect->transform())) return;
    // Taken off its parent first, so that a waiting instance does not move with, or get destroyed
    // with, the unit it was attached to.
    effect->transform()->SetParent(pool->transform(), false);
    pool->Despawn(effect->transform());
}

}  // namespace game
