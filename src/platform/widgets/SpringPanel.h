#pragma once
// SpringPanel: moves a clipped panel toward a target local position with a spring, shifting
// its clip offset back by the same amount (as a scroll view does), then calls onFinished.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace widgets {

class SpringPanel : public engine::Behaviour {
public:
    static SpringPanel* current;

    engine::Vector3 target;
    float strength = 10.0f;
    engine::Event<void()> onFinished;

    // Starts (or restarts) a spring on the panel's object toward pos.
    static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);

    void Update() override;
    void OnCloned(const engine::CloneContext& context) override;
    // One step of the spring with a given frame time (Update uses the real frame time).
    void AdvanceTowardsPosition(float deltaTime);
};

}  // namespace widgets
