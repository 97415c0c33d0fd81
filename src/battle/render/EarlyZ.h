#pragma once
// The early-depth family of scene components:
//
//   EarlyZ_Camera, EarlyZ_Renderer  markers without behaviour.
//   EarlyZ_Debug                    the scene's debug switch, reachable through `instance` once
//                                   it woke.
//   EarlyZ_DontCullWithFrustum      gives its mesh bounds of 100000 on each axis around the
//                                   origin so it is never culled by the view frustum, and shows
//                                   `realtimeOnMtrl` (Refresh / SetMaterialKeyword(true)) or
//                                   `realtimeOffMtrl`.
//   EarlyZ_Mask                     hides its direct children when it wakes (while playing) and
//                                   shows them again one frame later, unless it was destroyed
//                                   in between.
//   EarlyZ_SetUICamVP2Shader        publishes the global matrix "UI_CAM_MATRIX_VP" (its camera's
//                                   projection x world-to-camera) once, at Start.
//
// Prefab properties: EarlyZ_Debug "debug"; EarlyZ_DontCullWithFrustum "realtimeOnMtrl",
// "realtimeOffMtrl" (material paths).
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class EarlyZ_Camera : public engine::Behaviour {};
class EarlyZ_Renderer : public engine::Behaviour {};

class EarlyZ_Debug : public engine::Behaviour {
public:
    static EarlyZ_Debug* instance();
    bool debug = false;

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
};

class EarlyZ_DontCullWithFrustum : public engine::Behaviour {
public:
    static constexpr float kBoundsSize = 100000.0f;

    std::shared_ptr<engine::Material> realtimeOnMtrl;
    std::shared_ptr<engine::Material> realtimeOffMtrl;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Refresh() { SetMaterialKeyword(true); }
    void SetMaterialKeyword(bool realtimeOn);

    void Start() override;
    void Deserialize(const engine::Properties& properties) override;
};

class EarlyZ_Mask : public engine::Behaviour {
public:
    bool isDestroied = false;

    void SetChildrenActive(bool active);
    void SetActiveHandler();

    void Awake() override;
    void OnDestroy() override { isDestroied = true; }

private:
    engine::Coroutine ShowMaskDelayCoroutine();
};

class EarlyZ_SetUICamVP2Shader : public engine::Behaviour {
public:
    static constexpr std::string_view kMatrix = "UI_CAM_MATRIX_VP";
    void Start() override;
};

}  // namespace game
