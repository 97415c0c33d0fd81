#pragma once
// TaskMsgReceiver: the task replies' receiver, a behaviour of the start scene. So far the
// task-complete celebration it owns: the full-screen effect "effect_renwuwancheng1", played now
// or held back (`ifNeedPlayEffect`) until the city HUD or the world map shows it. Main thread only.
#include "platform/engine/Behaviour.h"

namespace game {

class TaskMsgReceiver : public engine::Behaviour {
public:
    // A task-complete effect waits for the main screen or the world-map screen.
    static inline bool ifNeedPlayEffect = false;

    // The receiver, or nullptr before it wakes.
    static TaskMsgReceiver* Instance();

    // Clears the pending flag and plays the effect over every panel (render queue 9000) under
    // the UI camera, named "Effect", with sound 200007; it is removed 3 s later.
    void PlayEffect();
    void CloseEffect();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
