#pragma once
// TweenSlider: animates the value of the slider (or progress bar) on its object from `from` to
// `to`. A value above 1 is not applied (the slider keeps its value); without a slider the tween
// runs and changes nothing.
#include "platform/engine/GameObject.h"
#include "platform/widgets/UITweener.h"

namespace widgets {
class UISlider;
}

namespace game {

class TweenSlider : public widgets::UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    // The slider's value; 0 without a slider.
    float Value() const;
    void set_Value(float value);

    // Starts the tween on go from the slider's current value to `value`; with a duration of 0
    // or less the end is applied at once and the tween is switched off.
    static TweenSlider* Begin(engine::GameObject* go, float duration, float value);

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Ref<widgets::UISlider> mSlider;
};

}  // namespace game
