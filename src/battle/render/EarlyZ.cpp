/*
 * Holds the working parts of several small, independent scene components: a debug switch found
 * through a shared reference, a mesh that gets oversized bounds, a mask that turns its children
 * off for a frame, and a camera matrix published to shaders. The engine's callbacks drive them,
 * and they share no state with one another. The mask alone spans frames, going from Awake through
 * a coroutine to SetActiveHandler.
 */
#include "battle/render/EarlyZ.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EarlyZ_Camera);
ENGINE_REGISTER_COMPONENT(EarlyZ_Renderer);
ENGINE_REGISTER_COMPONENT(EarlyZ_Debug);
ENGINE_REGISTER_COMPONENT(EarlyZ_DontCullWithFrustum);
ENGINE_REGISTER_COMPONENT(EarlyZ_Mask);
ENGINE_REGISTER_COMPONENT(EarlyZ_SetUICamVP2Shader);

// ---- EarlyZ_Debug ----

namespace {
engine::Ref<EarlyZ_Debug>& DebugInstance() {
    static engine::Ref<EarlyZ_Debug> s_instance;
    return s_instance;
}
}  // namespace

EarlyZ_Debug* EarlyZ_Debug::instance() { return DebugInstance().get(); }

// The last component to wake takes the slot from an earlier one.
void EarlyZ_Debug::Awake() { DebugInstance() = this; }

void EarlyZ_Debug::OnDestroy() {
    // Clears the slot just for its current holder, so destroying a replaced component leaves its
    // successor reachable.
    if (DebugInstance().get() == this) DebugInstance() = nullptr;
}

void EarlyZ_Debug::Deserialize(const engine::Properties& p) { debug = p.GetBool("debug", debug); }

// ---- EarlyZ_DontCullWithFrustum ----

void EarlyZ_DontCullWithFrustum::Start() {
    if (auto* filter = GetComponent<engine::MeshFilter>()) {
        if (const auto& mesh = filter->mesh())
            mesh->set_bounds(engine::Bounds(engine::Vector3::zero, engine::Vector3(kBoundsSize, kBoundsSize, kBoundsSize)));
    }
    meshRenderer = GetComponent<engine::MeshRenderer>();
    SetMaterialKeyword(true);
}

void EarlyZ_DontCullWithFrustum::SetMaterialKeyword(bool realtimeOn) {
    if (meshRenderer) meshRenderer->set_material(realtimeOn ? realtimeOnMtrl : realtimeOffMtrl);
}

void EarlyZ_DontCullWithFrustum::Deserialize(const engine::Properties& p) {
    if (p.Has("realtimeOnMtrl")) realtimeOnMtrl = engine::Material::Load(p.GetString("realtimeOnMtrl"));
    if (p.Has("realtimeOffMtrl")) realtimeOffMtrl = engine::Material::Load(p.GetString("realtimeOffMtrl"));
}

// ---- EarlyZ_Mask ----

void EarlyZ_Mask::Awake() {
    if (!engine::Application::isPlaying()) return;
    SetChildrenActive(false);
    StartCoroutine(ShowMaskDelayCoroutine());
}

engine::Coroutine EarlyZ_Mask::ShowMaskDelayCoroutine() {
    co_await engine::NextFrame();
    SetActiveHandler();
}

void EarlyZ_Mask::SetActiveHandler() {
    // The resumed coroutine ends up here, so a mask destroyed during the wait leaves its former
    // children alone.
    if (isDestroied || !gameObject()) return;
    SetChildrenActive(true);
}

void EarlyZ_Mask::SetChildrenActive(bool active) {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(active);
}

// ---- EarlyZ_SetUICamVP2Shader ----

void EarlyZ_SetUICamVP2Shader::Start() {
    // The projection stands on the left, so a column vector is taken into camera space first and
    // projected second. Later camera moves do not reach the global from here.
    if (auto* camera = GetComponent<engine::Camera>())
        engine::Shader::SetGlobalMatrix(kMatrix, camera->projectionMatrix() * camera->worldToCameraMatrix());
}

}  // namespace game
