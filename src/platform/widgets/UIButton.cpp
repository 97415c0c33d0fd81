/*
 * Shows a button's state on its target widget and runs its click list. Pointer events and the
 * enable hooks choose a State, SetState stores it, and ApplyLook turns it into a colour and a
 * sprite name. Init must run before the first look is applied, because it saves the widget's own
 * colour and sprite, which the looks then overwrite. The handlers that change the look or run
 * clicks first ask isEnabled.
 */
#include "platform/widgets/UIButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIButton);

UIButton* UIButton::current = nullptr;

UIWidget* UIButton::targetWidget() const {
    engine::GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    return go != nullptr ? go->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Init() {
    if (mInitDone) return;
    // Runs once, so a target assigned later does not refresh the saved colour. A normal sprite
    // already set, for example by Deserialize, wins over the one the widget shows.
    mInitDone = true;
    if (!tweenTarget) tweenTarget = gameObject();
    if (UIWidget* w = targetWidget()) {
        mDefaultColor = w->color();
        if (auto* s = dynamic_cast<UISprite*>(w); s != nullptr && mNormalSprite.empty()) mNormalSprite = s->spriteName();
    }
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    BoxCollider* c = gameObject()->GetComponent<BoxCollider>();
    return c == nullptr || c->enabled();
}

void UIButton::set_isEnabled(bool value) {
    if (isEnabled() == value) return;
    if (BoxCollider* c = gameObject()->GetComponent<BoxCollider>()) {
        c->set_enabled(value);
        // Only the collider was switched, so the new look has to be set here.
        SetState(value ? State::Normal : State::Disabled, false);
    } else {
        set_enabled(value);
    }
}

engine::Color UIButton::defaultColor() {
    Init();
    return mDefaultColor;
}

void UIButton::set_defaultColor(const engine::Color& c) {
    // Init comes first; run later, it would replace the new colour with the widget's own.
    Init();
    mDefaultColor = c;
    ApplyLook();
}

void UIButton::set_normalSprite(const std::string& s) {
    Init();
    mNormalSprite = s;
    if (mState == State::Normal) ApplyLook();
}

void UIButton::SetState(State state, bool) {
    Init();
    mState = state;
    ApplyLook();
}

void UIButton::ApplyLook() {
    UIWidget* w = targetWidget();
    if (w == nullptr) return;
    // Headless there is nothing to animate: the state's look is applied at once.
    engine::Color c = mDefaultColor;
    // A state without a sprite name of its own keeps the normal one: pressed with an empty
    // pressedSprite and normalSprite "btn_yellow" shows btn_yellow in the pressed colour.
    const std::string* sprite = &mNormalSprite;
    switch (mState) {
        case State::Normal: break;
        case State::Hover:
            c = hover;
            if (!hoverSprite.empty()) sprite = &hoverSprite;
            break;
        case State::Pressed:
            c = pressed;
            if (!pressedSprite.empty()) sprite = &pressedSprite;
            break;
        case State::Disabled:
            c = disabledColor;
            if (!disabledSprite.empty()) sprite = &disabledSprite;
            break;
    }
    w->set_color(c);
    if (auto* s = dynamic_cast<UISprite*>(w); s != nullptr && !sprite->empty()) s->set_spriteName(*sprite);
}

void UIButton::Awake() { Init(); }

void UIButton::OnEnable() {
    Init();
    SetState(isEnabled() ? (mHovered ? State::Hover : State::Normal) : State::Disabled, true);
}

void UIButton::OnDisable() {
    // Before Init there is no saved look to go back to.
    if (mInitDone) SetState(State::Normal, true);
}

void UIButton::OnHover(bool isOver) {
    // Recorded even while the button is disabled, so that OnEnable and the release in OnPress can
    // choose between Hover and Normal.
    mHovered = isOver;
    if (isEnabled()) SetState(isOver ? State::Hover : State::Normal);
}

void UIButton::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    SetState(isPressed ? State::Pressed : (mHovered ? State::Hover : State::Normal));
}

void UIButton::OnDragOver(engine::GameObject*) {
    // OnDragOut leaves the state Normal, so a finger that slides off and comes back gets the
    // pressed look again.
    if (isEnabled() && (dragHighlight || mState == State::Normal || mState == State::Hover)) SetState(State::Pressed);
}

void UIButton::OnDragOut(engine::GameObject*) {
    if (isEnabled()) SetState(State::Normal);
}

void UIButton::OnSelect(bool) {}

void UIButton::OnClick() {
    // current is shared by all buttons, so a click raised from inside a running onClick list is
    // dropped, whichever button it is for.
    if (current != nullptr || !isEnabled()) return;
    CurrentScope scope(current, this);
    EventDelegate::Execute(onClick);
}

void UIButton::OnCloned(const engine::CloneContext& context) {
    // The tween target and each click target go through the context's map; another object
    // reference added to this class would need the same step.
    tweenTarget = context.Map(tweenTarget);
    for (EventDelegate& d : onClick) d.target = context.Map(d.target);
}

void UIButton::Deserialize(const engine::Properties& p) {
    if (p.Has("tweenTarget")) tweenTarget = p.GetGameObject("tweenTarget");
    hover = p.GetColor("hover", hover);
    pressed = p.GetColor("pressed", pressed);
    disabledColor = p.GetColor("disabledColor", disabledColor);
    duration = p.GetFloat("duration", duration);
    mNormalSprite = p.GetString("normalSprite", mNormalSprite);
    hoverSprite = p.GetString("hoverSprite", hoverSprite);
    pressedSprite = p.GetString("pressedSprite", pressedSprite);
    disabledSprite = p.GetString("disabledSprite", disabledSprite);
    dragHighlight = p.GetBool("dragHighlight", dragHighlight);
    // "onClick": [ { "target": "@Path", "method": "OnOK" } ]
    for (const engine::Properties& e : p.GetObjectArray("onClick")) {
        engine::GameObject* target = e.GetGameObject("target");
        std::string method = e.GetString("method");
        // Entries are appended to onClick, and one without a target or a method name is skipped.
        if (target != nullptr && !method.empty()) onClick.emplace_back(target, method);
    }
}

}  // namespace widgets
