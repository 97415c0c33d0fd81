/*
 * Replaces the far lightmap of the engine's global lightmap list in Awake and clears it again in
 * OnDestroy. Both steps act only when the list holds exactly one entry. If the device class or the
 * texture cannot be had, Awake leaves the entry as it found it.
 */
#include "battle/render/SceneLightMapLevel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "startup/GlobalData.h"
#include "startup/InitializedMgr.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneLightMapLevel);

namespace {
// The flag belongs to the caller: each place that warns has its own static flag, so one warning
// does not silence the other.
void LogOnce(bool& logged, std::string_view text) {
    if (logged) return;
    logged = true;
    engine::Debug::LogWarning(text);
}
}  // namespace

void SceneLightMapLevel::Awake() {
    auto& lightmaps = engine::LightmapSettings::lightmaps;
    if (lightmaps.size() != 1) return;
    if (!InitializedMgr::get_instance()) {
        static bool logged = false;
        LogOnce(logged, "SceneLightMapLevel: no start-up manager to ask the device class; the scene keeps its lightmap");
        return;
    }
    // Every level other than Low asks for the high variant.
    const bool high = InitializedMgr::GetIPhoneLevel() != GraphicsQualityManager::IPhoneLevel::Low;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    std::shared_ptr<engine::Texture2D> lightmap = ResourcesManager::get_Instance().LoadLightmap(scene, high);
    if (!lightmap) {
        static bool logged = false;
        LogOnce(logged, "SceneLightMapLevel: no lightmap texture for " + scene + "; the scene keeps its lightmap");
        return;
    }
    lightmaps.front().lightmapFar = std::move(lightmap);
}

void SceneLightMapLevel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    auto& lightmaps = engine::LightmapSettings::lightmaps;
    if (lightmaps.size() != 1) return;
    // The reference has to go before the unload, or the texture would still count as used and stay
    // in memory.
    lightmaps.front().lightmapFar.reset();
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
