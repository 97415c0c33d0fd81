#pragma once
// BumpedSpecularPointLight: one point light for the bumped specular shaders. With
// `adjustDirection` it is re-aimed every frame so that it lights the followed hero (the shadow
// light's target) from the camera's side: the direction mixes the horizontal axis towards the
// camera (weight z), the sideways axis (x) and up (y); the light sits at the length of
// `worldSpaceLightPosition` from the world origin in that direction.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace game {

class BumpedSpecularPointLight : public engine::Behaviour {
public:
    engine::Vector3 worldSpaceLightPosition;
    engine::Color lightColor = engine::Color::white;
    float lightRange = 100.0f;
    float lightIntensity = 1.0f;
    bool adjustDirection = false;
    engine::Vector3 adjustDirectionFactor{1, 1, 1};
    engine::Ref<engine::Transform> mainCameraTransform;  // found when first needed

    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
