/*
 * Forwards the toolkit's events of one object to handlers wired from outside. An event that
 * Dispatch routes to one of the overrides here is passed on through the matching delegate list,
 * with the listener's own object placed before the event's argument. The overrides keep no state
 * and make no decisions, so the effect of an event depends on what was wired into the public
 * fields.
 */
#include "platform/widgets/UIEventListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIEventListener);

// Repeated calls for one object share a listener, since a new one is added only when the lookup
// finds none. Chaining on the result needs a non-null object.
UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    UIEventListener* l = go->GetComponent<UIEventListener>();
    if (l == nullptr) l = go->AddComponent<UIEventListener>();
    return l;
}

// Takes over the base state and parameter only. The delegate lists stay untouched, so a target
// that already has handlers keeps its own.
UIEventListener& UIEventListener::operator=(const UIEventListener& other) {
    engine::Behaviour::operator=(other);
    parameter = other.parameter;
    return *this;
}

void UIEventListener::OnSubmit() { onSubmit.Invoke(gameObject()); }
void UIEventListener::OnClick() { onClick.Invoke(gameObject()); }
void UIEventListener::OnDoubleClick() { onDoubleClick.Invoke(gameObject()); }
void UIEventListener::OnLongPress() { onLongPress.Invoke(gameObject()); }
void UIEventListener::OnHover(bool v) { onHover.Invoke(gameObject(), v); }
void UIEventListener::OnPress(bool v) { onPress.Invoke(gameObject(), v); }
void UIEventListener::OnSelect(bool v) { onSelect.Invoke(gameObject(), v); }
void UIEventListener::OnScroll(float d) { onScroll.Invoke(gameObject(), d); }
void UIEventListener::OnDragStart() { onDragStart.Invoke(gameObject()); }
void UIEventListener::OnDrag(engine::Vector2 d) { onDrag.Invoke(gameObject(), d); }
void UIEventListener::OnDragOver(engine::GameObject* g) { onDragOver.Invoke(gameObject(), g); }
void UIEventListener::OnDragOut(engine::GameObject* g) { onDragOut.Invoke(gameObject(), g); }
void UIEventListener::OnDragEnd() { onDragEnd.Invoke(gameObject()); }
void UIEventListener::OnDrop(engine::GameObject* g) { onDrop.Invoke(gameObject(), g); }
void UIEventListener::OnKey(KeyCode k) { onKey.Invoke(gameObject(), k); }
void UIEventListener::OnTooltip(bool v) { onTooltip.Invoke(gameObject(), v); }

}  // namespace widgets
