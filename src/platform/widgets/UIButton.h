#pragma once
// UIButton: a clickable widget with a look per state (normal, hover, pressed, disabled): a
// colour for the target widget and optionally a sprite name for the target sprite. Whether the
// button is enabled comes from its collider: a button whose collider is disabled draws its
// disabled look (redrawn whenever the component is enabled) and ignores clicks.
// Clicks run the onClick list with `UIButton::current` set. Headless, a state's look is
// applied at once (`duration` is kept for prefabs but nothing is animated).
//
// Prefab properties: "tweenTarget" (reference, default the button's object), "hover",
// "pressed", "disabledColor" (colours), "duration", "normalSprite", "hoverSprite",
// "pressedSprite", "disabledSprite", "dragHighlight".
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIWidget;

class UIButton : public engine::Behaviour, public UIEventHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    static UIButton* current;  // the button whose onClick is running

    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
    engine::Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
    engine::Color disabledColor = engine::Color::grey;
    float duration = 0.2f;
    bool dragHighlight = false;
    EventDelegateList onClick;

    // ---- enabled state ----
    // Enabled when the component is and its collider (if it has one) is enabled.
    bool isEnabled() const;
    // Enables or disables the collider (or the component, without a collider) and redraws.
    void set_isEnabled(bool value);

    // ---- look ----
    State state() const { return mState; }
    void SetState(State state, bool immediate = false);
    // The target widget's colour in the normal state (taken from the widget when first needed).
    engine::Color defaultColor();
    void set_defaultColor(const engine::Color& c);
    const std::string& normalSprite() const { return mNormalSprite; }
    void set_normalSprite(const std::string& s);
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;

    // ---- events ----
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;
    void OnClick() override;
    void OnSelect(bool selected) override;

    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void Init();
    UIWidget* targetWidget() const;
    void ApplyLook();
    State mState = State::Normal;
    bool mInitDone = false;
    bool mHovered = false;
    engine::Color mDefaultColor = engine::Color::white;
    std::string mNormalSprite;
};

}  // namespace widgets
