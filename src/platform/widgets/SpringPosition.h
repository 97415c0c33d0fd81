#pragma once
// SpringPosition: moves its object toward a target position with a spring, then switches
// itself off and calls its finish callbacks. Grids use it to animate repositioning.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace widgets {

class SpringPosition : public engine::Behaviour {
public:
    static SpringPosition* current;  // the spring calling its finish callbacks

    engine::Vector3 target;
    float strength = 10.0f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    bool updateScrollView = false;  // keep the scroll view's bars in step
    engine::Event<void()> onFinished;

    // Starts (or restarts) a spring on the object toward pos (local unless worldSpace).
    static SpringPosition* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);
    // Moves a laid-out object by (-dx, -dy) in its parent's plane (a grid's pivot shift): a
    // running spring's target moves, so the object ends there; otherwise its local position.
    // A finished spring no longer moves its object, so it takes no shift.
    static void ShiftBack(engine::Transform* t, float dx, float dy);

    void Update() override;
    void OnCloned(const engine::CloneContext& context) override;
};

}  // namespace widgets
