#pragma once
// CameraRTUtil: a camera that renders into a temporary render texture of its own while
// enabled (e.g. a hero model shown in a panel). Each enabling takes a fresh texture from the
// engine's temporary pool; disabling gives it back and switches the camera off. A texture that
// lost its contents on the device is created again in Update.
//
// Prefab properties: "rt_width", "rt_height" (512 each).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"

namespace game {

class CameraRTUtil : public engine::Behaviour {
public:
    static constexpr int kDepthBits = 16;

    int rt_width = 512;
    int rt_height = 512;
    engine::Ref<engine::Camera> cam;
    bool working = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

    // Takes the camera on this object when none is set; true when there is one.
    bool GetCamera();
};

}  // namespace game
