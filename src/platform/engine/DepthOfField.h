#pragma once
// DepthOfField: the camera's depth-of-field image effect. Headless nothing is blurred; the
// component keeps the values a camera flight blends (smoothness, focal distance along the view,
// size of the sharp band) and whether the effect is on (the behaviour's enabled flag). Path
// points of a flight carry one as the target values of the camera's effect.
//
// Prefab properties: "smoothness", "focalZDistance", "focalSize", "enabled".
#include "platform/engine/Behaviour.h"

namespace engine {

class DepthOfField : public Behaviour {
public:
    float smoothness = 0.5f;
    float focalZDistance = 0.0f;
    float focalSize = 0.0f;

    void Deserialize(const Properties& properties) override;
};

}  // namespace engine
