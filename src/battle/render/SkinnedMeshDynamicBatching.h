#pragma once
// Skinned mesh combining for crowds: many skinned renderers sharing one material instance become
// one skinned renderer that keeps every source skeleton, so a crowd draws in one call while each
// source's animation still moves its own bones.
//
//   SkinnedMeshDynamicBatching  Do(renderers, animations, ...) merges them: bone weights offset
//                               by the bones before them, bones and bind poses in order, the
//                               meshes combined into one sub-mesh, the sources' animations set
//                               to always animate. Every pair is checked before anything is
//                               changed: a refusal logs its message and leaves every source as it
//                               was (none of them loses its renderer). As a component it merges
//                               its own fields on Start.
//   SoldierDynamicBatching      an army's soldiers (not its hero, not buildings) merged under the
//                               battle's soldier root as "SoldiersDynamicBatching", one bone per
//                               vertex, on the layer "Shadow", with the two helpers below.
//   SoldierDynamicBatchingSkinnedMeshRendererBounds  keeps the merged object at its crowd's first
//                               unit, at most twice a second.
//   AnimationsVisibilityDetector  the source animations run only while the merged renderer is
//                               seen (OnBecameVisible / OnBecameInvisible).
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace engine {
class Animation;
class Material;
class Shader;
}  // namespace engine

namespace game {

class Warrior;

class SkinnedMeshDynamicBatching : public engine::Behaviour {
public:
    static constexpr const char* kDefaultName = "SkinnedMeshDynamicBatching";

    std::string gameObjectName = kDefaultName;
    engine::Ref<engine::Transform> parent;
    engine::Shader* shader = nullptr;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
    std::vector<engine::Ref<engine::Animation>> animations;
    engine::SkinQuality skinQuality = engine::SkinQuality::Auto;

    static engine::GameObject* Do(const std::vector<engine::SkinnedMeshRenderer*>& renderers,
                                  const std::vector<engine::Animation*>& animations, const std::string& gameObjectName,
                                  engine::Transform* parent, engine::Shader* shader, engine::SkinQuality skinQuality);
    static std::shared_ptr<engine::Material> GetNewMaterial(const std::shared_ptr<engine::Material>& oldMaterial,
                                                            engine::Shader* newShader);
    void Start() override;
};

class SoldierDynamicBatching {
public:
    static void Do(const std::vector<Warrior*>& warriorList);
    static void Do(Warrior* warrior);
};

class SoldierDynamicBatchingSkinnedMeshRendererBounds : public engine::Behaviour {
public:
    static constexpr float kFollowSeconds = 0.5f;
    engine::Ref<engine::Transform> target;
    float time = 0.0f;
    engine::Ref<engine::SkinnedMeshRenderer> smr;
    engine::Ref<engine::Transform> thisTransform;

    void Start() override;
    void LateUpdate() override;
};

class AnimationsVisibilityDetector : public engine::Behaviour {
public:
    AnimationsVisibilityDetector();
    std::vector<engine::Ref<engine::Animation>> animations;
    bool isVisible() const { return isVisible_; }
    void SetAnimationsEnabled(bool enabled);
    void OnBecameVisible() override { SetAnimationsEnabled(true); }
    void OnBecameInvisible() override { SetAnimationsEnabled(false); }

private:
    bool isVisible_ = false;
};

}  // namespace game
