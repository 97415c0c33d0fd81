#pragma once
// ShadowLight: the projected shadow map of a scene, on its light camera (an orthographic camera
// looking along the light). Every frame it follows `followTarget`, renders the casters once with
// a replacement shader into a temporary square texture (1024 at high texture quality, else 512;
// RGB565 where the device draws into it) and publishes "_x_shadowMap" (or the white texture),
// "_x_lightVP" (the projection captured with the map x world-to-camera) and "_shadowColor".
// A border of `marginInPixelSize` texels stays white: a clear camera renders white once and the
// light camera's viewport and size shrink by the same factor, so the captured projection still
// maps the whole texture. One per scene, reached through `instance()`.
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class RenderTexture;
class Shader;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class ShadowLight : public engine::Behaviour {
public:
    // The live shadow light, null when the scene has none.
    static ShadowLight* instance();

    engine::Ref<engine::Transform> followTarget;  // written by the camera controllers
    engine::Vector3 offset;                       // light camera position relative to the target
    engine::Shader* cullBack = nullptr;
    engine::Shader* doubleSide = nullptr;
    std::shared_ptr<engine::Texture> whiteTexture;
    engine::Color shadowColor = engine::Color::black;
    bool useDoubleSide = true;
    engine::Ref<engine::Camera> shadowLightCam;
    engine::Ref<engine::Transform> shadowLightTransform;
    std::shared_ptr<engine::RenderTexture> shadowMap;
    int marginInPixelSize = 2;
    int oldMarginInPixelSize = 0;  // 0: the border is applied again
    engine::Matrix4x4 originProjectMatrix;
    float originSize = 0.0f;
    engine::Ref<engine::GameObject> clearCameraGO;
    engine::Ref<engine::Camera> clearCam;

    bool isWorking() const { return m_isWorking; }
    // Off releases the map and publishes the white texture at once; on waits for the next frame.
    void set_isWorking(bool value);

    bool CreateNewShadowMap();
    void ReleaseShadowMap();
    void Margin4RTInit();
    void Margin4RT();
    void Margin4RTDestroy();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // "offset", "shadowColor", "useDoubleSide", "marginInPixelSize", the shader names
    // "cullBack" and "doubleSide", and "whiteTexture" (a texture path).
    void Deserialize(const engine::Properties& properties) override;

private:
    bool m_isWorking = false;
};

}  // namespace game
