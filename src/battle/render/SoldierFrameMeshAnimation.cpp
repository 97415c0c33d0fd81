/*
 * Replaces skinned models with players of a shared, pre-sampled animation, so the skeleton and
 * legacy animation of each converted model can be dropped. Both entry points filter out unsuitable
 * models, look up a sampler in a static map or bake one from a live model, build a player on a new
 * child object, and destroy the old model last. That order matters: layer, material and samples
 * are read from the very objects that are destroyed. Soldiers keep their player in the unit, while
 * an NPC's player is held by a component on the baked object.
 */
#include "battle/render/SoldierFrameMeshAnimation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "battle/flow/WarriorData.h"
#include "battle/render/FrameMeshAnimation.h"
#include "battle/render/FrameMeshAnimationSampler.h"
#include "battle/units/Soldier.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

using SamplerMap = std::map<std::string, std::shared_ptr<const FrameMeshAnimationSampler>>;

// Built on first use and kept until cleared. Soldiers and NPCs have separate maps, so an NPC
// number equal to a soldier key cannot pick up the wrong bake.
SamplerMap& SoldierSamplers() {
    static SamplerMap samplers;
    return samplers;
}

SamplerMap& NpcSamplers() {
    static SamplerMap samplers;
    return samplers;
}

// Static, so the address handed to the sampler stays valid after the bake returns.
const FrameMeshAnimationSampler::CustomFps& SoldierCustomFps() {
    static const FrameMeshAnimationSampler::CustomFps fps = {{"run", SoldierFrameMeshAnimation::kFastFps},
                                                             {"diefly", SoldierFrameMeshAnimation::kFastFps}};
    return fps;
}

bool IsSkeleton(const std::string& name) {
    std::string lower = name;
    // Lowercasing lets "Bip01" match as well as "bip". The unsigned char parameter matters because
    // tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("bip") != std::string::npos;
}

// Removes the skeleton: direct children whose name holds "bip", the scan restarting each time.
void RemoveSkeleton(engine::Transform* t) {
    for (int i = 0; i < t->childCount();) {
        engine::Transform* child = t->GetChild(i);
        if (IsSkeleton(child->gameObject()->name())) {
            // Detaching takes the child out of the parent's list at once. If destruction were
            // deferred and the child still attached, the restart at 0 would find the same one
            // again and never finish.
            child->SetParent(nullptr);
            engine::Destroy(child->gameObject());
            i = 0;
        } else {
            ++i;
        }
    }
}

std::unique_ptr<IFrameMeshAnimationPlayer> MakePlayer(const std::shared_ptr<const FrameMeshAnimationSampler>& sampler,
                                                      const std::shared_ptr<engine::Material>& material,
                                                      engine::GameObject* go) {
    // A single sub-mesh needs just one player, for index 0; otherwise a group handles the
    // sub-meshes together.
    if (sampler->numSubMeshes() == 1) return std::make_unique<FrameMeshAnimationPlayer>(sampler, material, go, 0);
    return std::make_unique<FrameMeshAnimationPlayersGroup>(sampler, material, go);
}

// Position, rotation and layer are set here but not scale, which the NPC path sets for itself.
engine::GameObject* BakedObject(engine::Transform* parent, int layer) {
    engine::GameObject* go = engine::GameObject::Create("FrameMeshAnimation");
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(engine::Vector3::zero);
    go->transform()->set_localRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    go->set_layer(layer);
    return go;
}

}  // namespace

// ---- soldiers ----

void SoldierFrameMeshAnimation::Do(Warrior* warrior) {
    if (!warrior) return;
    const WarriorData& data = warrior->getWarriorData();
    if (data.miliType == EMiliType::MT_Building) return;
    Soldier* hero = warrior->getHero();
    std::vector<Unit*> soldiers;
    for (const auto& unit : warrior->getSoldierList()) {
        if (!unit || unit.get() == hero) continue;
        engine::GameObject* go = unit->GetGameObject();
        // A soldier already converted has lost its animation component, so once that removal has
        // taken effect a second call passes over it.
        if (!go || !go->GetComponent<engine::Animation>()) continue;
        soldiers.push_back(unit.get());
    }
    if (soldiers.empty()) return;

    // For example, soldierNo "12" at step 3 gives the key "12_3", so the same model at another
    // step gets a bake of its own.
    const std::string key = data.soldierNo + "_" + std::to_string(static_cast<int>(data.soldierStep));
    SamplerMap& samplers = SoldierSamplers();
    auto found = samplers.find(key);
    if (found == samplers.end()) {
        auto sampler = std::make_shared<FrameMeshAnimationSampler>();
        // The first soldier serves as the model for the whole group. This has to run before the
        // loop below, which removes its skeleton and animation.
        sampler->SampleAndUnityDynamicBatching(soldiers.front()->GetGameObject()->GetComponent<engine::Animation>(), kFps,
                                          &SoldierCustomFps());
        if (!sampler->animation())
            Logger::LogError("SoldierFrameMeshAnimation: the soldier model " + key +
                             " has no skinned renderer with a mesh; its soldiers keep their own models");
        found = samplers.emplace(key, std::move(sampler)).first;
    }
    const std::shared_ptr<const FrameMeshAnimationSampler> sampler = found->second;
    // A refused bake would leave players with nothing to show while the soldiers' own bodies are
    // destroyed, so the whole crowd would vanish: those soldiers stay as they are instead.
    if (!sampler->animation()) return;

    // Read once before the loop, since the loop destroys the renderers it comes from. It stays
    // null when the first soldier has no renderer.
    engine::Renderer* firstRenderer = soldiers.front()->GetGameObject()->GetComponentInChildren<engine::Renderer>(true);
    const std::shared_ptr<engine::Material> material = firstRenderer ? firstRenderer->sharedMaterial() : nullptr;

    for (Unit* unit : soldiers) {
        engine::GameObject* go = unit->GetGameObject();
        // Looked up before the baked child exists, so the search cannot return something belonging
        // to the new player.
        engine::Renderer* skin = go->GetComponentInChildren<engine::Renderer>(true);
        engine::GameObject* skinGo = skin ? skin->gameObject() : nullptr;
        RemoveSkeleton(go->transform());
        engine::GameObject* baked = BakedObject(go->transform(), skinGo ? skinGo->layer() : go->layer());
        // The sampler is shared by the group, but each soldier gets its own player and so its own
        // place in the animation.
        unit->SetFrameMeshAnimation(std::make_shared<FrameMeshAnimation>(sampler, MakePlayer(sampler, material, baked)));
        // The clip is chosen first so that the manual update below has something to advance; the
        // soldier then has a pose without waiting for its next regular update.
        unit->PlayAnim("idle", false, true, false);
        if (auto animation = unit->GetFrameMeshAnimation())
            if (IFrameMeshAnimationPlayer* player = animation->get_player()) player->Update(engine::Time::fixedDeltaTime());
        // A skinned renderer on the soldier's own object: destroying that object would destroy
        // the soldier (and its new player) with it.
        if (skinGo && skinGo != go) engine::Destroy(skinGo);
        if (auto* legacy = go->GetComponent<engine::Animation>()) engine::Destroy(legacy);
    }
}

// Refused bakes count too, since they are stored under their key like the others.
size_t SoldierFrameMeshAnimation::BakeCount() { return SoldierSamplers().size(); }
// Drops the map's references only; a sampler still held through another shared_ptr lives on.
void SoldierFrameMeshAnimation::ResetForTests() { SoldierSamplers().clear(); }

// ---- NPCs ----

void NpcFrameMeshAnimation::Do(engine::GameObject* npcGo, const std::string& npcNo) {
    if (!npcGo) return;
    engine::Transform* scale = npcGo->transform()->Find("Scale");
    if (!scale || scale->childCount() == 0) return;
    engine::Transform* modelT = scale->GetChild(0);
    if (!modelT) return;
    engine::GameObject* model = modelT->gameObject();
    const auto renderers = model->GetComponentsInChildren<engine::Renderer>(true);
    // One player is built with one material, so a model with several renderers or materials keeps
    // its skinned form.
    if (renderers.size() != 1 || renderers.front()->sharedMaterials().size() != 1) return;
    SamplerMap& samplers = NpcSamplers();
    auto found = samplers.find(npcNo);
    if (found == samplers.end()) {
        auto* animation = model->GetComponent<engine::Animation>();
        // Checked only when there is no bake yet; with a stored one the model's own animation is
        // not needed.
        if (!animation) return;
        auto sampler = std::make_shared<FrameMeshAnimationSampler>();
        sampler->Sample(animation, SoldierFrameMeshAnimation::kFps, nullptr, true, 100, -1);
        found = samplers.emplace(npcNo, std::move(sampler)).first;
    }
    const std::shared_ptr<const FrameMeshAnimationSampler> sampler = found->second;
    engine::GameObject* baked = BakedObject(scale, model->layer());
    // The baked child and, further down, "Scale" itself are both set to one, so neither enlarges
    // or shrinks the baked mesh.
    baked->transform()->set_localScale(engine::Vector3::one);
    auto animation = std::make_shared<FrameMeshAnimation>(sampler, MakePlayer(sampler, renderers.front()->sharedMaterial(), baked));
    animation->get_player()->Play("idle");
    scale->set_localScale(engine::Vector3::one);
    // Comes after the layer and material have been taken from the model, as both are read through
    // it.
    engine::Destroy(model);
    // The component takes over the last local reference, which is why "idle" is started before the
    // move.
    baked->AddComponent<FrameMeshAnimationMono>()->frameMeshAnimation = std::move(animation);
}

size_t NpcFrameMeshAnimation::BakeCount() { return NpcSamplers().size(); }
void NpcFrameMeshAnimation::ResetForTests() { NpcSamplers().clear(); }

}  // namespace game
