#pragma once
// VirtualLight: the scene's one directional light for shaders that read their light from global
// values: colour, direction (from the scene towards the light, scaled with the transform),
// diffuse and specular intensity, and the characters' simulated shading and shadow parameters.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace game {

class VirtualLight : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white;
    float specularIntent = 1.0f;
    float diffuseIntent = 1.0f;
    float shadowParam = 2.0f;    // published x 0.041625
    float shadowPivot = 0.75f;   // published x 2
    float simulateLight = 1.0f;
    float shadowShiness = 1.8f;
    engine::Ref<engine::Transform> myTransform;

    void Awake() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
