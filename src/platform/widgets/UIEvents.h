#pragma once
// The toolkit's input events, as a component receives them.
//
// A component that wants the events of its object derives from UIEventHandler (besides its
// engine base) and overrides the handlers it needs. The event camera delivers each event to
// every handler on the object the event is for, in component order, when that object is
// active in the hierarchy (enabled or not, like messages sent by name).
#include <cstdint>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace widgets {

// Keys the toolkit reacts to (input fields, key navigation): the engine's key codes, so that a
// key given to the event camera is also seen by Input.GetKey.
using KeyCode = engine::KeyCode;

// Every event the event camera sends.
enum class UIEvent {
    Hover, Press, Click, DoubleClick, LongPress, Select, DragStart, Drag, DragOver, DragOut,
    DragEnd, Drop, Scroll, Key, Submit, Tooltip
};

// The argument of an event; which member is meaningful depends on the event.
struct UIEventArgs {
    bool state = false;                  // Hover, Press, Select, Tooltip
    engine::Vector2 delta;               // Drag
    float scroll = 0.0f;                 // Scroll
    engine::GameObject* object = nullptr;  // Drop, DragOver, DragOut: the dragged object
    KeyCode key = KeyCode::None;         // Key

    static UIEventArgs State(bool on) {
        UIEventArgs a;
        a.state = on;
        return a;
    }
};

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnHover(bool isOver) { (void)isOver; }
    virtual void OnPress(bool isPressed) { (void)isPressed; }
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnLongPress() {}
    virtual void OnSelect(bool selected) { (void)selected; }
    virtual void OnDragStart() {}
    virtual void OnDrag(engine::Vector2 delta) { (void)delta; }
    virtual void OnDragOver(engine::GameObject* dragged) { (void)dragged; }
    virtual void OnDragOut(engine::GameObject* dragged) { (void)dragged; }
    virtual void OnDragEnd() {}
    virtual void OnDrop(engine::GameObject* dragged) { (void)dragged; }
    virtual void OnScroll(float delta) { (void)delta; }
    virtual void OnKey(KeyCode key) { (void)key; }
    virtual void OnSubmit() {}
    virtual void OnTooltip(bool show) { (void)show; }

    // Calls the handler that matches the event.
    void Dispatch(UIEvent event, const UIEventArgs& args);
};

}  // namespace widgets
