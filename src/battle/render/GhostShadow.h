#pragma once
// After-images of a boss model in kill close-ups.
//
//   GhostShadow         on a boss hero's model, added disabled (interval 0.6 s, image life 3 s,
//                       component life 10000 s). It hears the battle event m_kGhostShadow from
//                       its Awake on, disabled or not: show = true (every frame of a close-up)
//                       enables it, or, above effect level Low, switches the main camera's
//                       motion blur on instead; show = false switches the blur off and destroys
//                       the component, and with it every after-image it made.
//                       While enabled, once strictly more than `interval` has passed it leaves
//                       an after-image of each skinned renderer (its pose baked into a mesh) and
//                       of each mesh filter's object (a copy).
//   GhostShadowFadeOut  on each after-image: "_Alpha" from `alphaFactor` down to 0 over
//                       `lifeCycle` seconds, then the image destroys itself.
//
// Both count real frame time (Time::unscaledDeltaTime): a close-up's slow motion does not slow
// them, and a pause (time scale 0) neither ends them nor makes an image every frame; they go on
// fading in real time.
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace engine {
class Material;
}

namespace game {

class GhostShadow : public engine::Behaviour {
public:
    static constexpr std::string_view kShader = "Velmoran/Shadow/CastShadow/Texture_Alpha_Intensity_DoubleSide_Shadow";

    struct Shadow {
        engine::Ref<engine::GameObject> go;
        std::shared_ptr<engine::Mesh> mesh;  // the baked pose; none for copies of static meshes
    };

    float interval = 0.2f;         // seconds between two after-images
    float shadowLifeCycle = 2.0f;  // life of one after-image
    float lifeCycle = 10.0f;       // life of the component once enabled
    float fadeOutFactor = 0.7f;    // starting opacity of an after-image
    float lifeCycleRemain = 0.0f;
    float time = 0.0f;             // since the last after-image
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<Shadow> shadows;

    void ShowHandler(bool show);
    void CreateGhost(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& position,
                     const engine::Quaternion& rotation);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class GhostShadowFadeOut : public engine::Behaviour {
public:
    float lifeCycle = 2.0f;
    float alphaFactor = 0.7f;
    float lifeCycleRemain = 0.0f;
    std::shared_ptr<engine::Material> material;  // the after-image's own instance

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
