#pragma once
// UIEventListener: delegate fields for the toolkit's events of one object, so that screens can
// wire handlers without a component of their own: `UIEventListener::Get(go)->onClick += ...`.
// Each field is an assignable list (DelegateList): `=` replaces, `+=` adds, `-=` removes by
// identity. Every handler receives the object first.
#include "platform/engine/Behaviour.h"
#include "platform/widgets/DelegateList.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIEventListener : public engine::Behaviour, public UIEventHandler {
public:
    using VoidDelegate = DelegateList<void(engine::GameObject*)>;
    using BoolDelegate = DelegateList<void(engine::GameObject*, bool)>;
    using FloatDelegate = DelegateList<void(engine::GameObject*, float)>;
    using VectorDelegate = DelegateList<void(engine::GameObject*, engine::Vector2)>;
    using ObjectDelegate = DelegateList<void(engine::GameObject*, engine::GameObject*)>;
    using KeyCodeDelegate = DelegateList<void(engine::GameObject*, KeyCode)>;

    // Free data for the screen that wired the listener.
    std::string parameter;

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    VoidDelegate onLongPress;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    ObjectDelegate onDragOver;
    ObjectDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;
    BoolDelegate onTooltip;

    // The listener of the object, added when it has none; nullptr for a null object.
    static UIEventListener* Get(engine::GameObject* go);

    void OnSubmit() override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnLongPress() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnScroll(float delta) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragOver(engine::GameObject* go) override;
    void OnDragOut(engine::GameObject* go) override;
    void OnDragEnd() override;
    void OnDrop(engine::GameObject* go) override;
    void OnKey(KeyCode key) override;
    void OnTooltip(bool show) override;

    // Clones get no handlers: they belong to whoever wired the original.
    UIEventListener& operator=(const UIEventListener& other);
};

}  // namespace widgets
