/*
 * Plays a group of tweens on a target in answer to UI events and reports when they have finished.
 * The event handlers compare the event with the trigger and call Play, which starts the matching
 * tweens and sets mStarted. Update then polls the same selection until none is enabled, optionally
 * deactivates the target and runs onFinished. The tweens are collected afresh each time, so
 * changing the target, group or includeChildren during play changes what Update waits for.
 */
#include "platform/widgets/UIPlayTween.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/UITweener.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIPlayTween);

UIPlayTween* UIPlayTween::current = nullptr;

void UIPlayTween::Play(bool forward) {
    mActive = 0;
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    if (go == nullptr) return;
    // An inactive target is left alone unless enableThenPlay is set, in which case it is activated
    // before its tweens are collected.
    if (!go->activeInHierarchy()) {
        if (!enableThenPlay) return;
        go->SetActive(true);
    }
    std::vector<UITweener*> tweens =
        includeChildren ? go->GetComponentsInChildren<UITweener>(true) : go->GetComponents<UITweener>();
    // Only Reverse flips the request: Play(true) then runs backwards and Play(false) forwards.
    // Toggle ignores this value.
    bool playForward = playDirection == Direction::Reverse ? !forward : forward;
    for (UITweener* tw : tweens) {
        if (tw->tweenGroup != tweenGroup) continue;
        ++mActive;
        if (playDirection == Direction::Toggle) {
            tw->Toggle();
        } else {
            // The first Play sets the direction before the reset, and the second starts the tween
            // from the reset state.
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) {
                tw->Play(playForward);
                tw->ResetToBeginning();
            }
            tw->Play(playForward);
        }
    }
    // With no matching tween nothing counts as started, so Update will not run onFinished.
    // Otherwise the component must be enabled for Update to be called.
    mStarted = mActive > 0;
    if (mStarted) set_enabled(true);
}

void UIPlayTween::Update() {
    if (!mStarted) return;
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    if (go == nullptr) return;
    std::vector<UITweener*> tweens =
        includeChildren ? go->GetComponentsInChildren<UITweener>(true) : go->GetComponents<UITweener>();
    bool direction = true;
    for (UITweener* tw : tweens) {
        if (tw->tweenGroup != tweenGroup) continue;
        if (tw->enabled()) return;  // still playing
        // The last matching tween decides the direction used for disableWhenFinished below.
        direction = tw->direction() == UITweener::Direction::Forward;
    }
    // Cleared before the callbacks, so a Play called from onFinished can set it again and be
    // tracked to its own end.
    mStarted = false;
    if ((disableWhenFinished == DisableCondition::DisableAfterForward && direction) ||
        (disableWhenFinished == DisableCondition::DisableAfterReverse && !direction))
        go->SetActive(false);
    // `current` is shared by all instances, so callbacks run only when no other instance is in the
    // middle of its own. The scope names this one as the source while they run.
    if (current == nullptr) {
        CurrentScope scope(current, this);
        EventDelegate::Execute(onFinished);
    }
}

void UIPlayTween::OnClick() {
    if (enabled() && trigger == Trigger::OnClick) Play(true);
}
void UIPlayTween::OnDoubleClick() {
    if (enabled() && trigger == Trigger::OnDoubleClick) Play(true);
}
// OnHover reacts to both edges, playing forward on entering and the opposite on leaving.
// OnHoverFalse passes false as well, so with a Forward play direction it runs the tweens in
// reverse.
void UIPlayTween::OnHover(bool isOver) {
    if (!enabled()) return;
    if (trigger == Trigger::OnHover || (trigger == Trigger::OnHoverTrue && isOver) ||
        (trigger == Trigger::OnHoverFalse && !isOver))
        Play(isOver);
}
void UIPlayTween::OnPress(bool isPressed) {
    if (!enabled()) return;
    if (trigger == Trigger::OnPress || (trigger == Trigger::OnPressTrue && isPressed) ||
        (trigger == Trigger::OnPressFalse && !isPressed))
        Play(isPressed);
}
// Unlike hover and press, selection passes true whichever way it changed, so deselecting plays in
// the set direction too.
void UIPlayTween::OnSelect(bool selected) {
    if (!enabled()) return;
    if (trigger == Trigger::OnSelect || (trigger == Trigger::OnSelectTrue && selected) ||
        (trigger == Trigger::OnSelectFalse && !selected))
        Play(true);
}
void UIPlayTween::OnEnable() {
    if (trigger == Trigger::OnActivate || trigger == Trigger::OnActivateTrue) Play(true);
}

// The target and the callback targets are mapped through the clone context, so that a copied
// hierarchy refers to its own objects.
void UIPlayTween::OnCloned(const engine::CloneContext& context) {
    tweenTarget = context.Map(tweenTarget);
    for (EventDelegate& d : onFinished) d.target = context.Map(d.target);
}

void UIPlayTween::Deserialize(const engine::Properties& p) {
    if (p.Has("tweenTarget")) tweenTarget = p.GetGameObject("tweenTarget");
    tweenGroup = p.GetInt("tweenGroup", tweenGroup);
    if (p.Has("trigger")) {
        // The position in this table is cast to Trigger, so the names must stay in the order of
        // the enum. A name not found leaves the trigger unchanged.
        static constexpr std::string_view names[] = {
            "OnClick",        "OnHover",         "OnPress",       "OnHoverTrue", "OnHoverFalse",
            "OnPressTrue",    "OnPressFalse",    "OnActivate",    "OnActivateTrue", "OnActivateFalse",
            "OnDoubleClick",  "OnSelect",        "OnSelectTrue",  "OnSelectFalse"};
        std::string s = p.GetString("trigger");
        for (int i = 0; i < 14; ++i)
            if (names[i] == s) trigger = static_cast<Trigger>(i);
    }
    if (p.Has("playDirection")) {
        std::string s = p.GetString("playDirection");
        if (s == "Reverse") playDirection = Direction::Reverse;
        else if (s == "Toggle") playDirection = Direction::Toggle;
        else if (s == "Forward") playDirection = Direction::Forward;
    }
    resetOnPlay = p.GetBool("resetOnPlay", resetOnPlay);
    resetIfDisabled = p.GetBool("resetIfDisabled", resetIfDisabled);
    enableThenPlay = p.GetBool("enableThenPlay", enableThenPlay);
    includeChildren = p.GetBool("includeChildren", includeChildren);
    if (p.Has("disableWhenFinished")) {
        std::string s = p.GetString("disableWhenFinished");
        if (s == "DisableAfterForward") disableWhenFinished = DisableCondition::DisableAfterForward;
        else if (s == "DisableAfterReverse") disableWhenFinished = DisableCondition::DisableAfterReverse;
        else disableWhenFinished = DisableCondition::DoNotDisable;
    }
}

}  // namespace widgets
