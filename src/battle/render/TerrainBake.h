#pragma once
// BakeT4M: on an auxiliary camera looking at the four-texture terrain. Below high texture
// quality the terrain is baked into render textures and drawn with one texture afterwards:
// by default the two-layer scheme takes over on the main camera (BakeT4M_TwoLayers); with
// `usePlaneB` off the whole terrain is baked once into one large texture. The single bake needs
// high texture quality for its 3 s; the raise is made in memory only (the held graphics preset
// applied without saving), so a kill during the bake never loses the player's setting.
#include <memory>

#include "battle/render/GraphicsQualityManager.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class BakeT4M : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> t4mTerrain;
    float twoLayerFarDistance = 35.0f;
    bool usePlaneB = true;
    std::shared_ptr<engine::Material> newT4mMaterial;
    std::shared_ptr<engine::RenderTexture> bakedRT;
    GraphicsQualityManager::TextureQuality textureQuality = GraphicsQualityManager::TextureQuality::High;
    bool isRestored = true;

    engine::Coroutine DaemonCoroutine();
    void RestoreTextureQualitySetting();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    // "t4mTerrain" (the terrain's path from the scene root), "twoLayerFarDistance", "usePlaneB".
    void Deserialize(const engine::Properties& properties) override;

private:
    void Fail(const std::string& message);
    // Applies the held preset with that texture quality, leaving the stored preference alone.
    static bool ApplyTextureQuality(GraphicsQualityManager::TextureQuality quality);
};

}  // namespace game
