#pragma once
// UIProgressBar: a value from 0 to 1 shown by a foreground widget that fills part of the bar
// (a filled sprite's fill amount, else the widget's drawn region), with an optional thumb.
// UISlider adds dragging the value; UIScrollBar adds a bar size for scroll views.
//
// Prefab properties: "value", "alpha", "numberOfSteps", "fillDirection" ("LeftToRight",
// "RightToLeft", "BottomToTop", "TopToBottom"), "foregroundWidget", "backgroundWidget" and
// "thumb" (references).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIWidget;

class UIProgressBar : public engine::Behaviour, public UIEventHandler {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static UIProgressBar* current;  // the bar whose onChange is running

    engine::Ref<UIWidget> foregroundWidget;
    engine::Ref<UIWidget> backgroundWidget;
    engine::Ref<engine::Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;  // 0: continuous
    EventDelegateList onChange;

    // The value, snapped to the steps when there are any.
    float value() const;
    // Sets the value (clamped to 0..1), redraws and calls onChange when it changed.
    virtual void set_value(float v);
    float alpha() const;
    void set_alpha(float a);
    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // Redraws the foreground and the thumb for the value.
    virtual void ForceUpdate();

    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
    void OnCloned(const engine::CloneContext& context) override;

protected:
    float mValue = 1.0f;
};

// UISlider: a progress bar whose value the player drags (press or drag on its collider).
class UISlider : public UIProgressBar {
public:
    // The legacy name of the value.
    float sliderValue() const { return value(); }
    void set_sliderValue(float v) { set_value(v); }

    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

private:
    void SetFromScreen(const engine::Vector2& screen);
};

// UIScrollBar: a progress bar whose foreground is sized by `barSize` (the visible fraction).
class UIScrollBar : public UIProgressBar {
public:
    float barSize() const { return mSize; }
    void set_barSize(float s);
    void ForceUpdate() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    float mSize = 1.0f;
};

}  // namespace widgets
