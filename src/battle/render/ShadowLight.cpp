/*
 * Renders the scene's shadow casters from a light camera and publishes the result through global
 * shader values. Start fetches the camera and turns the work on; each Update makes or replaces the
 * map when the quality settings ask for it, brings the white border up to date, publishes the
 * values and renders. LateUpdate then moves the camera to its target. The map is a temporary
 * texture that the camera also points to, so both are let go together when the work is turned off
 * or the object is destroyed.
 */
#include "battle/render/ShadowLight.h"

#include <algorithm>

#include "battle/render/GraphicsQualityManager.h"
#include "core/Logger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShadowLight);

namespace {
ShadowLight* gShadowLight = nullptr;
}

ShadowLight* ShadowLight::instance() { return gShadowLight; }

// The instance is known from Awake on, so that the quality settings applied in the same frame
// as the scene loads already reach it.
void ShadowLight::Awake() { gShadowLight = this; }

void ShadowLight::Start() {
    // Start turns the work on whatever set_isWorking was given before it ran.
    m_isWorking = true;
    gShadowLight = this;
    shadowLightCam = GetComponent<engine::Camera>();
    shadowLightTransform = transform();
}

void ShadowLight::set_isWorking(bool value) {
    // Repeating the current value does nothing, so the release below runs only on a change from on
    // to off.
    if (value == m_isWorking) return;
    m_isWorking = value;
    if (value) return;
    ReleaseShadowMap();
    // Without this the global would still refer to the texture that has just been released.
    if (whiteTexture) engine::Shader::SetGlobalTexture("_x_shadowMap", whiteTexture);
}

void ShadowLight::Update() {
    // Both shaders are required, although each render uses only one of them.
    if (!m_isWorking || !cullBack || !doubleSide) return;
    if (CreateNewShadowMap()) {
        Margin4RTInit();
        oldMarginInPixelSize = 0;
    }
    Margin4RT();
    engine::Shader::SetGlobalColor("_shadowColor", shadowColor);
    engine::Shader::SetGlobalTexture("_x_shadowMap",
                                     shadowMap ? std::shared_ptr<engine::Texture>(shadowMap) : whiteTexture);
    engine::Camera* cam = shadowLightCam.get();
    if (!cam) return;
    engine::Shader::SetGlobalMatrix("_x_lightVP", originProjectMatrix * cam->worldToCameraMatrix());
    cam->RenderWithShader(useDoubleSide ? doubleSide : cullBack, "");
}

// Returns true only when a new map was made, which tells Update to set up the clear camera and the
// border for it. False covers a missing camera or quality manager, shadows turned off, and a map
// that already has the right size. When the size changes, for example from 512 to 1024, the old
// map is released first.
bool ShadowLight::CreateNewShadowMap() {
    engine::Camera* cam = shadowLightCam.get();
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (!cam || !quality || !quality->shadow()) return false;
    const int size = quality->textureQuality() == GraphicsQualityManager::TextureQuality::High ? 1024 : 512;
    if (shadowMap) {
        if (shadowMap->width() == size) return false;
        ReleaseShadowMap();
    }
    const auto format = engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::RGB565)
                            ? engine::RenderTextureFormat::RGB565
                            : engine::RenderTextureFormat::Default;
    shadowMap = engine::RenderTexture::GetTemporary(size, size, 0, format);
    cam->set_targetTexture(shadowMap);
    return true;
}

void ShadowLight::ReleaseShadowMap() {
    // The camera lets go of the texture before it is returned, because a released temporary
    // texture may be handed out again to another user.
    if (engine::Camera* cam = shadowLightCam.get()) cam->set_targetTexture(nullptr);
    if (shadowMap) engine::RenderTexture::ReleaseTemporary(shadowMap);
    shadowMap.reset();
}

void ShadowLight::Margin4RTInit() {
    engine::Camera* cam = shadowLightCam.get();
    if (!cam) return;
    originProjectMatrix = cam->projectionMatrix();
    originSize = cam->orthographicSize();
    // The clear camera is made once and reused; for a later map only its settings and target are
    // renewed.
    if (!clearCameraGO) {
        engine::GameObject* go = engine::GameObject::Create("ShadowLight Clear Camera");
        clearCameraGO = go;
        clearCam = go->AddComponent<engine::Camera>();
    }
    engine::Camera* clear = clearCam.get();
    if (!clear) {
        Logger::LogError("ClearCam is NOT found.");
        return;
    }
    // A mask of 0 draws no objects, so a render by this camera only fills its target with white.
    // It is disabled below, so it runs just when Margin4RT calls Render.
    clear->cullingMask = 0;
    clear->depth = cam->depth - 1;
    clear->backgroundColor = engine::Color::white;
    clear->clearFlags = engine::CameraClearFlags::SolidColor;
    clear->set_targetTexture(shadowMap);
    clear->set_enabled(false);
}

void ShadowLight::Margin4RT() {
    engine::Camera* cam = shadowLightCam.get();
    engine::Camera* clear = clearCam.get();
    // The border stays in the map between frames because the light camera's viewport leaves it
    // out, so the work is needed only after the margin changes.
    if (!clear || !cam || !cam->orthographic() || marginInPixelSize == oldMarginInPixelSize) return;
    const int m = std::max(0, marginInPixelSize);
    // A negative margin is written back as 0, so the two fields match and the next frame returns
    // early.
    marginInPixelSize = oldMarginInPixelSize = m;
    engine::Vector2 texel = cam->targetTexture()
                                ? cam->targetTexture()->texelSize()
                                : engine::Vector2(1.0f / static_cast<float>(engine::Screen::width()),
                                                  1.0f / static_cast<float>(engine::Screen::height()));
    // For a margin of 2 on a 1024 map, b is 2/1024 (about 0.002) and inner is 1020/1024 (about
    // 0.996): the viewport starts 2 texels in and is 1020 texels wide.
    const engine::Vector2 b(texel.x * static_cast<float>(m), texel.y * static_cast<float>(m));
    const engine::Vector2 inner(1 - 2 * b.x, 1 - 2 * b.y);
    cam->set_orthographicSize(inner.y * originSize);
    cam->set_rect(engine::Rect{b.x, b.y, inner.x, inner.y});
    clear->Render();
}

void ShadowLight::Margin4RTDestroy() {
    if (clearCameraGO) engine::Destroy(clearCameraGO.get());
    clearCameraGO = nullptr;
    clearCam = nullptr;
}

void ShadowLight::LateUpdate() {
    engine::Transform* target = followTarget.get();
    engine::Transform* own = shadowLightTransform.get();
    if (target && own) own->set_position(target->position() + offset);
}

void ShadowLight::OnDestroy() {
    // The instance is a plain pointer: it never outlives its object, also while quitting.
    if (gShadowLight == this) gShadowLight = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The map and the clear camera are created by this component at run time, so it has to give
    // them back itself.
    ReleaseShadowMap();
    Margin4RTDestroy();
}

void ShadowLight::Deserialize(const engine::Properties& p) {
    offset = p.GetVector3("offset", offset);
    shadowColor = p.GetColor("shadowColor", shadowColor);
    useDoubleSide = p.GetBool("useDoubleSide", useDoubleSide);
    marginInPixelSize = p.GetInt("marginInPixelSize", marginInPixelSize);
    // An empty name leaves the field as it was; while either shader is null, Update does nothing.
    if (std::string name = p.GetString("cullBack"); !name.empty()) cullBack = engine::Shader::Find(name);
    if (std::string name = p.GetString("doubleSide"); !name.empty()) doubleSide = engine::Shader::Find(name);
    if (std::string path = p.GetString("whiteTexture"); !path.empty()) whiteTexture = engine::Texture2D::Load(path);
}

}  // namespace game
