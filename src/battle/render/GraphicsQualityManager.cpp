#include "battle/render/GraphicsQualityManager.h"

#include "city/SceneMain.h"
#include "core/MessageDispatcher.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GraphicsQualityManager);

namespace {
GraphicsQualityManager* gInstance = nullptr;
}

GraphicsQualityManager* GraphicsQualityManager::instance() {
    return gInstance;
}

void GraphicsQualityManager::Awake() {
    gInstance = this;
    engine::DontDestroyOnLoad(gameObject());
    if (const GraphicsInfo* saved = CommonData::Instance().get_m_nGraphicsInfo()) ApplySetting(*saved);
}

void GraphicsQualityManager::OnDestroy() {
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
    set_bloom(value == EffectLevel::High);
    set_overlay(value == EffectLevel::High);
}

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

}  // namespace game
