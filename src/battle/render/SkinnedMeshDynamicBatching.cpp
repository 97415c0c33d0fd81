/*
 * Merges skinned meshes that share one material into a single skinned renderer, which stays driven
 * by the bones of the source objects. The central Do checks the input, joins weights, bones and
 * bind poses, destroys the source renderers and builds the merged object. A component calls it
 * with its own fields, and the soldier code calls it with the units of one warrior. For soldiers
 * the merged object also gets a helper that switches all the animations together and, as a rule,
 * one that follows the first unit.
 */
#include "battle/render/SkinnedMeshDynamicBatching.h"

#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Soldier.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinnedMeshDynamicBatching);
ENGINE_REGISTER_COMPONENT(SoldierDynamicBatchingSkinnedMeshRendererBounds);
ENGINE_REGISTER_COMPONENT(AnimationsVisibilityDetector);

namespace {
constexpr const char* kPrefix = "SkinnedMeshDynamicBatching Error: ";

// Returns false so that a check can log and refuse in a single return statement.
bool Refuse(const char* what) {
    Logger::LogError(std::string(kPrefix) + what);
    return false;
}

// Every pair is checked before any source is touched, so a refusal leaves them all as they were.
bool CheckPairs(const std::vector<engine::SkinnedMeshRenderer*>& renderers, const std::vector<engine::Animation*>& animations) {
    if (renderers.size() != animations.size()) return Refuse("The number of renderers and animations are not matching.");
    std::shared_ptr<engine::Material> first;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) return Refuse("A null renderer.");
        if (!animations[i]) return Refuse("A null animation.");
        const auto material = renderers[i]->sharedMaterial();
        if (!material) return Refuse("A null material.");
        if (i == 0) first = material;
        // Materials are compared by pointer, so two separate copies with equal settings are
        // refused: the merged renderer has just one material for all.
        if (material != first) return Refuse("All materials are not the same instance.");
    }
    return true;
}
}  // namespace

// Gives back the old material itself when no shader is passed or it already uses that shader.
// Otherwise the result is a new material that takes over only the main texture; other properties
// are not copied.
std::shared_ptr<engine::Material> SkinnedMeshDynamicBatching::GetNewMaterial(const std::shared_ptr<engine::Material>& oldMaterial,
                                                                             engine::Shader* newShader) {
    if (!oldMaterial) return nullptr;
    if (!newShader || oldMaterial->shader() == newShader) return oldMaterial;
    auto material = std::make_shared<engine::Material>(newShader);
    material->set_mainTexture(oldMaterial->mainTexture());
    return material;
}

engine::GameObject* SkinnedMeshDynamicBatching::Do(const std::vector<engine::SkinnedMeshRenderer*>& renderers,
                                                   const std::vector<engine::Animation*>& animations,
                                                   const std::string& gameObjectName, engine::Transform* parent,
                                                   engine::Shader* shader, engine::SkinQuality skinQuality) {
    // Empty input gives null without a log entry, while a failed check gives null with one.
    if (renderers.empty() || animations.empty()) return nullptr;
    if (!CheckPairs(renderers, animations)) return nullptr;
    // Taken before the loop, which clears the material from every source renderer; the shared
    // pointer keeps it alive for the merged one.
    const std::shared_ptr<engine::Material> common = renderers.front()->sharedMaterial();
    std::vector<engine::BoneWeight> weights;
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<engine::Matrix4x4> bindposes;
    std::vector<engine::CombineInstance> combine;
    int offset = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::SkinnedMeshRenderer* renderer = renderers[i];
        // The source renderers are about to go, and an animation culled by their visibility could
        // stop moving bones that the merged mesh still needs.
        animations[i]->cullingType = engine::AnimationCullingType::AlwaysAnimate;
        const std::shared_ptr<engine::Mesh>& mesh = renderer->sharedMesh();
        if (mesh) {
            for (engine::BoneWeight w : mesh->boneWeights) {
                // Indices count within one renderer, so they are shifted to fit the joined bone
                // list: if the first renderer has 20 bones, index 3 of the second becomes 23. The
                // loop works on a copy of each weight, which leaves the source mesh unchanged.
                for (int& b : w.boneIndex) b += offset;
                weights.push_back(w);
            }
            // Meshes are listed in the same order as their weights, so each weight meets its own
            // vertex after the merge. The matrix is identity because bones and bind poses place
            // the vertices.
            combine.push_back({mesh, 0, engine::Matrix4x4::identity});
        }
        const auto& own = renderer->bones();
        for (size_t b = 0; b < own.size(); ++b) {
            bones.push_back(own[b]);
            // One pose is pushed per bone, identity where the mesh has none, so that both lists
            // stay equally long. A renderer without a mesh still adds its bones, which keeps the
            // offset right for the next one.
            bindposes.push_back(mesh && b < mesh->bindposes.size() ? mesh->bindposes[b] : engine::Matrix4x4::identity);
        }
        renderer->set_sharedMaterial(nullptr);
        engine::Destroy(renderer);
        offset += static_cast<int>(own.size());
    }
    engine::GameObject* merged = engine::GameObject::Create(gameObjectName);
    if (parent) merged->transform()->SetParent(parent, false);
    merged->transform()->set_localScale(engine::Vector3::one);
    merged->transform()->set_localPosition(engine::Vector3::zero);
    auto* skin = merged->AddComponent<engine::SkinnedMeshRenderer>();
    skin->quality = skinQuality;
    auto mesh = std::make_shared<engine::Mesh>();
    // Everything goes into one submesh, to match the single material.
    mesh->CombineMeshes(combine, true, true);
    skin->set_sharedMaterial(GetNewMaterial(common, shader));
    skin->set_bones(std::move(bones));
    // Set after the combine, so that the weights with shifted indices are the ones in force.
    mesh->boneWeights = std::move(weights);
    mesh->bindposes = std::move(bindposes);
    mesh->RecalculateBounds();
    skin->set_sharedMesh(std::move(mesh));
    return merged;
}

// A reference that yields null is passed on as null, and Do then refuses the whole batch.
void SkinnedMeshDynamicBatching::Start() {
    std::vector<engine::SkinnedMeshRenderer*> r;
    std::vector<engine::Animation*> a;
    for (const auto& x : renderers) r.push_back(x.get());
    for (const auto& x : animations) a.push_back(x.get());
    Do(r, a, gameObjectName, parent.get(), shader, skinQuality);
}

// ---- soldiers ----

void SoldierDynamicBatching::Do(const std::vector<Warrior*>& warriorList) {
    for (Warrior* warrior : warriorList) Do(warrior);
}

void SoldierDynamicBatching::Do(Warrior* warrior) {
    if (!warrior) return;
    FightMain* root = FightMain::s_instance();
    if (!root || !root->get_m_kSoldrieRoot()) return;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    std::vector<engine::Animation*> animations;
    const bool building = warrior->getWarriorData().miliType == EMiliType::MT_Building;
    Soldier* hero = warrior->getHero();
    for (const auto& unit : warrior->getSoldierList()) {
        // The building test holds for the whole warrior: a building collects nothing, and the
        // merge below returns null for the empty lists.
        if (!unit || unit.get() == hero || building || !unit->GetGameObject()) continue;
        // Renderer and animation are pushed in step, nulls included. A unit lacking either one
        // makes the merge refuse, and then all units keep their own renderers.
        renderers.push_back(unit->GetGameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
        animations.push_back(unit->GetGameObject()->GetComponent<engine::Animation>());
    }
    // The null shader keeps the units' shared material, and Bone1 lets a single bone move each
    // vertex, which is the cheapest skinning.
    engine::GameObject* merged = SkinnedMeshDynamicBatching::Do(renderers, animations, "SoldiersDynamicBatching",
                                                               root->get_m_kSoldrieRoot()->transform(), nullptr,
                                                               engine::SkinQuality::Bone1);
    if (!merged) return;
    auto* detector = merged->AddComponent<AnimationsVisibilityDetector>();
    for (engine::Animation* a : animations) detector->animations.emplace_back(a);
    // Going through the detector turns every collected animation off and keeps its visible flag in
    // step.
    detector->SetAnimationsEnabled(false);
    const int shadow = engine::LayerMask::NameToLayer("Shadow");
    // An unknown layer name gives a negative number; the object then keeps the layer it has.
    if (shadow >= 0) merged->set_layer(shadow);
    if (!warrior->getSoldierList().empty())
        merged->AddComponent<SoldierDynamicBatchingSkinnedMeshRendererBounds>()->target =
            warrior->getSoldierList().front()->GetTransform();
}

// ---- helpers ----

void SoldierDynamicBatchingSkinnedMeshRendererBounds::Start() {
    smr = GetComponent<engine::SkinnedMeshRenderer>();
    if (smr && smr->sharedMesh()) {
        engine::Bounds b = smr->sharedMesh()->bounds();
        // The object is moved to its target, so bounds centred on its own origin lie around the
        // target. Only the centre changes; the size computed for the merged mesh is kept.
        b.center = engine::Vector3::zero;
        smr->sharedMesh()->set_bounds(b);
    }
    thisTransform = transform();
}

void SoldierDynamicBatchingSkinnedMeshRendererBounds::LateUpdate() {
    // The position is copied only once per kFollowSeconds. Time is added after this test, so the
    // move comes in the frame after the limit is passed.
    if (time > kFollowSeconds) {
        time = 0.0f;
        if (target && thisTransform) thisTransform->set_position(target->position());
    }
    time += engine::Time::deltaTime();
}

AnimationsVisibilityDetector::AnimationsVisibilityDetector() {}

// Records the state first, then writes only to animations whose state differs; empty references
// are skipped.
void AnimationsVisibilityDetector::SetAnimationsEnabled(bool enabled) {
    isVisible_ = enabled;
    for (const auto& a : animations)
        if (a && a->enabled() != enabled) a->set_enabled(enabled);
}

}  // namespace game
