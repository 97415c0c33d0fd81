/*
 * Leaves fading after-images of a model while a battle event asks for them. The event starts
 * either this component's own image making or, at higher effect levels, the main camera's motion
 * blur. Once enabled, Start gathers the sources, Update makes a set of images at each interval,
 * and CreateGhost gives each image a fade component that runs on its own. The maker lists what it
 * made, so its end also removes images still fading.
 */
#include "battle/render/GhostShadow.h"

#include "battle/render/GraphicsQualityManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GhostShadow);
ENGINE_REGISTER_COMPONENT(GhostShadowFadeOut);

namespace {
// Without a manager this is false, so ShowHandler falls back to after-images.
bool AboveLowEffects(GraphicsQualityManager* quality) {
    return quality && quality->effectLevel() > GraphicsQualityManager::EffectLevel::Low;
}
}  // namespace

// ---- GhostShadow ----

void GhostShadow::Awake() {
    auto& event = MessageDispatcher::Instance().m_kGhostShadow;
    // Removing before adding keeps a single subscription, so one event does not run the handler
    // twice.
    event -= MessageDispatcher::GhostShadowHandler(this, &GhostShadow::ShowHandler);
    event += MessageDispatcher::GhostShadowHandler(this, &GhostShadow::ShowHandler);
}

void GhostShadow::ShowHandler(bool show) {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (show) {
        if (enabled()) return;
        if (AboveLowEffects(quality)) {
            quality->set_motionBlur(true);
            return;
        }
        set_enabled(true);
        return;
    }
    if (AboveLowEffects(quality)) quality->set_motionBlur(false);
    engine::Destroy(this);
}

// lifeCycle is read here, at the first enabling rather than at creation, so values set in between
// count. Renderers added to the model later are not picked up.
void GhostShadow::Start() {
    skinnedMeshRenderers.clear();
    meshFilters.clear();
    for (auto* skinned : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        skinnedMeshRenderers.emplace_back(skinned);
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>()) meshFilters.emplace_back(filter);
    lifeCycleRemain = lifeCycle;
}

void GhostShadow::Update() {
    const float step = engine::Time::unscaledDeltaTime();
    time += step;
    lifeCycleRemain -= step;
    if (lifeCycleRemain < 0.0f) {
        engine::Destroy(this);
        return;
    }
    if (time <= interval) return;
    // Reset to zero rather than reduced by interval, so the overshoot is dropped: at interval 0.2
    // and steps of 0.15 s, time reaches 0.30 on the second frame, one set is made and counting
    // restarts. A long frame makes one set, not several.
    time = 0.0f;
    for (const auto& skinned : skinnedMeshRenderers) {
        if (!skinned) continue;
        auto mesh = std::make_shared<engine::Mesh>();
        skinned->BakeMesh(*mesh);
        engine::GameObject* ghost = engine::GameObject::Create("GhostShadow");
        ghost->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        ghost->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(skinned->sharedMaterial());
        engine::Transform* source = skinned->transform();
        CreateGhost(ghost, mesh, source->position(), source->rotation());
    }
    for (const auto& filter : meshFilters) {
        if (!filter) continue;
        engine::GameObject* source = filter->gameObject();
        engine::GameObject* copy = engine::Instantiate(source);
        if (!copy) continue;
        // A copy that carried after-image makers of its own would leave images of images.
        for (auto* maker : copy->GetComponentsInChildren<GhostShadow>(true)) engine::DestroyImmediate(maker);
        // OnDestroy clears the meshes it finds in the list, so none is handed over for a copy,
        // whose mesh was not made here.
        CreateGhost(copy, nullptr, source->transform()->position(), source->transform()->rotation());
    }
}

void GhostShadow::CreateGhost(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                              const engine::Vector3& position, const engine::Quaternion& rotation) {
    go->transform()->set_position(position);
    go->transform()->set_rotation(rotation);
    auto* fade = go->AddComponent<GhostShadowFadeOut>();
    fade->lifeCycle = shadowLifeCycle;
    fade->alphaFactor = fadeOutFactor;
    shadows.push_back(Shadow{engine::Ref<engine::GameObject>(go), std::move(mesh)});
}

void GhostShadow::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    MessageDispatcher::Instance().m_kGhostShadow -= MessageDispatcher::GhostShadowHandler(this, &GhostShadow::ShowHandler);
    for (Shadow& shadow : shadows) {
        // An image may have ended itself already, while its entry and baked mesh stay listed until
        // here.
        if (shadow.go) engine::Destroy(shadow.go.get());
        if (shadow.mesh) shadow.mesh->Clear();
        shadow.mesh.reset();
    }
    shadows.clear();
    shadows.shrink_to_fit();
}

// ---- GhostShadowFadeOut ----

void GhostShadowFadeOut::Start() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) {
        material = renderer->material();
        if (material) {
            if (engine::Shader* shader = engine::Shader::Find(GhostShadow::kShader)) material->set_shader(shader);
        }
    }
    lifeCycleRemain = lifeCycle;
}

void GhostShadowFadeOut::Update() {
    lifeCycleRemain -= engine::Time::unscaledDeltaTime();
    if (lifeCycleRemain < 0.0f) {
        engine::Destroy(gameObject());
        return;
    }
    // With lifeCycle 2 and alphaFactor 0.7, one second left gives 0.7 x 1 / 2 = 0.35. The test on
    // lifeCycle avoids a division by zero when a step of 0 leaves a zero-length image alive for a
    // frame.
    if (material && lifeCycle > 0.0f) material->SetFloat("_Alpha", alphaFactor * lifeCycleRemain / lifeCycle);
}

void GhostShadowFadeOut::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    material.reset();
}

}  // namespace game
