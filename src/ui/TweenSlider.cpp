/*
 * Drives a slider's value through the general tweener, which calls OnUpdate with a factor that is
 * mapped onto the span between two values.
 */
#include "ui/TweenSlider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/UIProgressBar.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TweenSlider);

void TweenSlider::Awake() { mSlider = engine::Ref<widgets::UISlider>(gameObject()->GetComponent<widgets::UISlider>()); }

float TweenSlider::Value() const { return mSlider ? mSlider->sliderValue() : 0.0f; }

void TweenSlider::set_Value(float value) {
    // Values above 1 are dropped, not clamped; values below 0 are passed on.
    if (!mSlider || value > 1.0f) return;
    mSlider->set_sliderValue(value);
}

void TweenSlider::OnUpdate(float factor, bool) { set_Value(engine::Mathf::Lerp(from, to, factor)); }

TweenSlider* TweenSlider::Begin(engine::GameObject* go, float duration, float value) {
    TweenSlider* comp = UITweener::Begin<TweenSlider>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->Value();
    comp->to = value;
    if (duration <= 0.0f) {
        // Sampling at factor 1 applies the end value before the tween is disabled.
        comp->Sample(1.0f, true);
        comp->set_enabled(false);
    }
    return comp;
}

}  // namespace game
