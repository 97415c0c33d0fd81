#pragma once
// UG_Main: the tutorial engine, a behaviour on the tutorial's object. So far only what the
// panels read: its camera object and camera. The tutorial counts as showing while the camera
// object is active in the hierarchy; a dialog brought to the front also needs the camera enabled.
// Instance() is the last one that woke, nullptr when no tutorial object exists.
#include "platform/engine/Behaviour.h"

namespace game {

class UG_Main : public engine::Behaviour {
public:
    static UG_Main* Instance();

    engine::Ref<engine::GameObject> m_CameraObject;  // the tutorial camera's object
    engine::Ref<engine::Behaviour> m_Camera;         // the tutorial camera (its enabled flag)

    // Whether the camera object is active in the hierarchy.
    bool IsCameraObjectShowing() const;
    // ... and the camera is enabled: dialogs asked to come to the front join the tutorial.
    bool IsCameraShowing() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
