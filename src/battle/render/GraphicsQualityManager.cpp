/*
 * Holds the graphics settings in force and pushes them into whatever carries them out: main camera
 * effects, render settings, shaders, the shadow light and the camera cull settings. A preset comes
 * in through ApplySetting, which sets them one after another. A setting is stored before its
 * target is looked up, so it outlives a missing target; motion blur is the exception and lives on
 * the camera alone. GraphicsQualityScene pushes stored values again after a scene starts.
 * Resolution is handled apart, by a coroutine that blacks out the UI camera during the change.
 */
#include "battle/render/GraphicsQualityManager.h"

#include <string>

#include "battle/render/CameraLayerCullDistances.h"
#include "battle/render/ShadowLight.h"
#include "city/SceneMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/ImageEffects.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/widgets/UICamera.h"
#include "startup/GlobalData.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GraphicsQualityManager);
ENGINE_REGISTER_COMPONENT(GraphicsQualityScene);

namespace {
GraphicsQualityManager* gInstance = nullptr;

// The main camera's effect of that registered type name, or null.
engine::Behaviour* MainCameraEffect(std::string_view typeName) {
    // Looked up at each call, since the main camera can change with the scene. The cast below
    // gives null both for a missing component and for one that is not a Behaviour and so cannot be
    // enabled.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    return dynamic_cast<engine::Behaviour*>(camera->gameObject()->GetComponent(typeName));
}

void SwitchMainCameraEffect(std::string_view typeName, bool on) {
    if (engine::Behaviour* effect = MainCameraEffect(typeName)) effect->set_enabled(on);
}

engine::MotionBlur* MainCameraMotionBlur() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject()->GetComponent<engine::MotionBlur>() : nullptr;
}
}  // namespace

GraphicsQualityManager* GraphicsQualityManager::instance() {
    return gInstance;
}

void GraphicsQualityManager::Awake() {
    originalResolution = engine::Screen::currentResolution();
    // Set before the preset is applied, so code reached from ApplySetting already finds the
    // manager through instance(). Without a saved preset the members keep their initial values.
    gInstance = this;
    engine::DontDestroyOnLoad(gameObject());
    if (const GraphicsInfo* saved = CommonData::Instance().get_m_nGraphicsInfo()) ApplySetting(*saved);
}

void GraphicsQualityManager::OnDestroy() {
    // A manager that woke later has taken over the pointer, and the end of an older one must not
    // clear it.
    if (gInstance == this) gInstance = nullptr;
}

void GraphicsQualityManager::set_cityCameraMode(CityCameraMode value) {
    m_cityCameraMode = value;
    if (SceneMain* city = SceneMain::Instance()) city->ApplyCityCameraMode();
}

void GraphicsQualityManager::set_roleAmountLimit(RoleAmountLimit value) {
    m_roleAmountLimit = value;
    MessageDispatcher::Instance().FireMainCityRoleAmountChanged();
}

void GraphicsQualityManager::set_fog(bool value) {
    m_fog = value;
    engine::RenderSettings::fog = value;
}

void GraphicsQualityManager::set_effectLevel(EffectLevel value) {
    m_effectLevel = value;
    // Bloom and overlay follow the level, on at High and off otherwise; a separate set_bloom or
    // set_overlay call holds until the level is next set.
    set_bloom(value == EffectLevel::High);
    set_overlay(value == EffectLevel::High);
}

void GraphicsQualityManager::set_bloom(bool value) {
    m_bloom = value;
    SwitchMainCameraEffect("FastBloom", value);
}

void GraphicsQualityManager::set_overlay(bool value) {
    m_overlay = value;
    SwitchMainCameraEffect("ScreenOverlay", value);
}

bool GraphicsQualityManager::motionBlur() const {
    engine::MotionBlur* blur = MainCameraMotionBlur();
    return blur && blur->enabled();
}

void GraphicsQualityManager::set_motionBlur(bool value) {
    engine::MotionBlur* blur = MainCameraMotionBlur();
    // Written only on a change, as GhostShadow can ask for the same state frame after frame.
    if (blur && blur->enabled() != value) blur->set_enabled(value);
}

void GraphicsQualityManager::set_shadow(bool value) {
    m_shadow = value;
    if (ShadowLight* light = ShadowLight::instance()) light->set_isWorking(value);
    // The limit sits on the shader, so one write reaches every material using it. Going through
    // sharedMaterial finds that shader without making a material instance for each renderer.
    const int lod = static_cast<int>(value ? ShaderQuality::Highest : ShaderQuality::Low);
    for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>()) {
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        engine::Shader* shader = material ? material->shader() : nullptr;
        if (!shader) continue;
        const std::string_view name = shader->name();
        if (name.starts_with(kReceiveShadowPrefix) || name.starts_with(kTerrainShaderPrefix)) shader->maximumLOD = lod;
    }
}

void GraphicsQualityManager::set_cameraCullLevel(CameraCullLevel value) {
    m_cameraCullLevel = value;
    using engine::LayerMask;
    const int gasWall = LayerMask::NameToLayer("GasWall");
    const int lod0 = LayerMask::NameToLayer("CameraCull_LOD0");
    const int lod1 = LayerMask::NameToLayer("CameraCull_LOD1");
    const int lod2 = LayerMask::NameToLayer("CameraCull_LOD2");
    const int building = LayerMask::NameToLayer("Building");
    if (!CameraLayerCullDistances::allCameraLayerCull) return;
    for (const auto& setting : *CameraLayerCullDistances::allCameraLayerCull) {
        if (!setting) continue;
        int mask = setting->layer;
        // Each level names the layer groups whose bits are cleared: Effect_Lod0, for example,
        // clears GasWall, CameraCull_LOD1, CameraCull_LOD2 and Building and leaves the
        // CameraCull_LOD0 bit as it was. None clears the whole mask.
        switch (value) {
            case CameraCullLevel::None: mask = 0; break;
            case CameraCullLevel::Effect: mask = ExcludeLayerMask(mask, {gasWall, lod0, lod1, lod2, building}); break;
            case CameraCullLevel::Effect_Lod0: mask = ExcludeLayerMask(mask, {gasWall, lod1, lod2, building}); break;
            case CameraCullLevel::Effect_Lod0_Lod1: mask = ExcludeLayerMask(mask, {gasWall, lod2, building}); break;
            case CameraCullLevel::Effect_Lod0_Lod1_Lod2: mask = ExcludeLayerMask(mask, {gasWall, building}); break;
            default: break;  // the highest level and anything else keeps every layer group
        }
        setting->layer = mask;
        setting->refresh = true;
    }
}

// Clears one bit per layer: mask 13 (bits 0, 2 and 3) without layers 0 and 2 gives 8. The work is
// done unsigned so that layer 31, the sign bit of an int, is cleared like the others.
int GraphicsQualityManager::ExcludeLayerMask(int srcLayerMask, std::initializer_list<int> excludeLayers) {
    uint32_t mask = static_cast<uint32_t>(srcLayerMask);
    for (int layer : excludeLayers) {
        // A layer name that is not defined resolves to -1; it names no bit to clear.
        if (layer < 0) continue;
        mask &= ~(1u << (layer % 32));
    }
    return static_cast<int>(mask);
}

// Applies a whole preset but does not save it; GraphicsInfoApply does that. viewNear decides three
// things together: true gives the Global battle camera, the LookDown city camera and no fog, false
// gives Feature, LookFront and fog.
void GraphicsQualityManager::ApplySetting(const GraphicsInfo& info) {
    set_effectLevel(info.effectLevel);
    m_frameMeshAnimationBlend = info.meshBlend;
    m_battleCameraMode = info.viewNear ? BattleCameraMode::Global : BattleCameraMode::Feature;
    set_cityCameraMode(info.viewNear ? CityCameraMode::LookDown : CityCameraMode::LookFront);
    m_fog = !info.viewNear;
    engine::RenderSettings::fog = m_fog;
    set_shadow(info.shadow);
    set_cameraCullLevel(info.cullLevel);
    set_roleAmountLimit(info.roleLevel);
    m_transparentBuilding = info.tranBuilding;
    engine::Application::set_targetFrameRate(static_cast<int>(info.frameRate));
    m_hpTipsLevel = info.hpTipsLevel;
    m_textureQuality = info.textureQuality;
    m_cutScene = info.cutScene;
}

// ---- resolution ----

void GraphicsQualityManager::SetResolutionByXmlConfig() {
    const std::string& device = GlobalData::get_Instance().DeviceType;
    const DeviceResolutionXmlInfo* row = XmlFile::Instance().GetDeviceResolutionXmlInfo(device);
    if (!row) return;
    if (row->width < 1 || row->height < 1) {
        engine::Debug::LogWarning("DeviceResolution: the row of " + device + " has no usable size (" +
                                  std::to_string(row->width) + " x " + std::to_string(row->height) +
                                  "); the resolution is left alone");
        return;
    }
    const engine::Resolution current = engine::Screen::currentResolution();
    // At the wanted size already, the routine would only black out the screen for nothing.
    if (current.width == row->width && current.height == row->height) return;
    StartCoroutine(SetResolutionRoutine(row->width, row->height));
}

engine::Coroutine GraphicsQualityManager::SetResolutionRoutine(int width, int height) {
    widgets::UICamera* uiCamera = widgets::UICamera::mainCamera();
    engine::Ref<engine::Camera> camera(uiCamera ? uiCamera->gameObject()->GetComponent<engine::Camera>() : nullptr);
    if (!camera) {
        engine::Screen::SetResolution(width, height, true);
        co_return;
    }
    // The screen shows plain black while the size changes, so no stretched frame is seen.
    const engine::CameraClearFlags clearFlags = camera->clearFlags;
    const engine::Color background = camera->backgroundColor;
    const bool enabled = camera->enabled();
    const int cullingMask = camera->cullingMask;
    // The old values are saved above, before these writes. A culling mask of 0 draws no layer,
    // which leaves only the black clear, and the frame awaited next lets it show before the size
    // changes.
    camera->backgroundColor = engine::Color::black;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->cullingMask = 0;
    co_await engine::NextFrame();
    engine::Screen::SetResolution(width, height, true);
    co_await engine::WaitForSeconds(kResolutionSettleSeconds);
    // The camera may have been destroyed during the wait, so the reference is tested again before
    // the old state is put back.
    if (!camera) co_return;
    camera->set_enabled(enabled);
    camera->clearFlags = clearFlags;
    camera->backgroundColor = background;
    camera->cullingMask = cullingMask;
}

// ---- GraphicsQualityScene ----

void GraphicsQualityScene::Start() { StartCoroutine(ApplyRoutine()); }

engine::Coroutine GraphicsQualityScene::ApplyRoutine() {
    for (int i = 0; i < kFramesBeforeApply; ++i) co_await engine::NextFrame();
    if (GraphicsQualityManager* quality = GraphicsQualityManager::instance()) {
        // Setting a value to itself is not idle: the setter pushes the stored value into the
        // camera, light and renderers present now, which may not have existed when it was first
        // set. Bloom and overlay are set directly because set_effectLevel would overwrite separate
        // choices.
        quality->set_bloom(quality->bloom());
        quality->set_overlay(quality->overlay());
        quality->set_shadow(quality->shadow());
        engine::RenderSettings::fog = quality->fog();
        quality->set_cameraCullLevel(quality->cameraCullLevel());
    }
    // Reached with or without a manager; the whole object goes, along with anything else attached
    // to it.
    engine::Destroy(gameObject());
}

}  // namespace game
