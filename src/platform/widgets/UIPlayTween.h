#pragma once
// UIPlayTween: plays the tweens of a target (and optionally its children) of one tween group
// when its object is clicked, hovered, pressed or switched on, forward, in reverse or toggled.
//
// Prefab properties: "tweenTarget" (reference), "tweenGroup", "trigger" ("OnClick",
// "OnHover", "OnPress", "OnHoverTrue", "OnHoverFalse", "OnPressTrue", "OnPressFalse",
// "OnActivate", "OnActivateTrue", "OnActivateFalse", "OnDoubleClick", "OnSelect",
// "OnSelectTrue", "OnSelectFalse"), "playDirection" ("Reverse", "Toggle", "Forward"),
// "resetOnPlay", "resetIfDisabled", "includeChildren", "enableThenPlay",
// "disableWhenFinished" ("DoNotDisable", "DisableAfterForward", "DisableAfterReverse").
#include "platform/engine/Behaviour.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIPlayTween : public engine::Behaviour, public UIEventHandler {
public:
    enum class Trigger {
        OnClick, OnHover, OnPress, OnHoverTrue, OnHoverFalse, OnPressTrue, OnPressFalse, OnActivate,
        OnActivateTrue, OnActivateFalse, OnDoubleClick, OnSelect, OnSelectTrue, OnSelectFalse
    };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    static UIPlayTween* current;

    engine::Ref<engine::GameObject> tweenTarget;
    int tweenGroup = 0;
    Trigger trigger = Trigger::OnClick;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    bool enableThenPlay = false;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    EventDelegateList onFinished;

    // Plays the tweens (forward: the play direction as set; false: the opposite).
    void Play(bool forward);

    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnEnable() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    int mActive = 0;  // tweens still playing
    bool mStarted = false;
};

}  // namespace widgets
