#pragma once
// The camera's standard image effects that the graphics settings switch: FastBloom (glow),
// ScreenOverlay (a full-screen colour layer) and MotionBlur (frames blended into the next).
// Headless nothing is drawn; each effect is its behaviour's enabled flag, found on the main
// camera by type name ("FastBloom", "ScreenOverlay") or by type (MotionBlur).
//
// Prefab properties: "enabled".
#include "platform/engine/Behaviour.h"

namespace engine {

class FastBloom : public Behaviour {
public:
    void Deserialize(const Properties& properties) override;
};

class ScreenOverlay : public Behaviour {
public:
    void Deserialize(const Properties& properties) override;
};

class MotionBlur : public Behaviour {
public:
    void Deserialize(const Properties& properties) override;
};

}  // namespace engine
