/*
 * Translates an event value plus its argument bundle into one virtual call, so that a sender can
 * deliver every event through a single entry point.
 */
#include "platform/widgets/UIEvents.h"

namespace widgets {

// Reads only the argument member that belongs to the event; the others may keep their defaults. A
// new UIEvent value needs a case here, because a value without one calls no handler.
void UIEventHandler::Dispatch(UIEvent event, const UIEventArgs& a) {
    switch (event) {
        case UIEvent::Hover: OnHover(a.state); break;
        case UIEvent::Press: OnPress(a.state); break;
        case UIEvent::Click: OnClick(); break;
        case UIEvent::DoubleClick: OnDoubleClick(); break;
        case UIEvent::LongPress: OnLongPress(); break;
        case UIEvent::Select: OnSelect(a.state); break;
        case UIEvent::DragStart: OnDragStart(); break;
        case UIEvent::Drag: OnDrag(a.delta); break;
        case UIEvent::DragOver: OnDragOver(a.object); break;
        case UIEvent::DragOut: OnDragOut(a.object); break;
        case UIEvent::DragEnd: OnDragEnd(); break;
        case UIEvent::Drop: OnDrop(a.object); break;
        case UIEvent::Scroll: OnScroll(a.scroll); break;
        case UIEvent::Key: OnKey(a.key); break;
        case UIEvent::Submit: OnSubmit(); break;
        case UIEvent::Tooltip: OnTooltip(a.state); break;
    }
}

}  // namespace widgets
