/*
 * Converts a viewport position to pixels and registers the component.
 */
#include "platform/engine/ScreenText.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace engine {

// On 1136 x 640, (0.5, 0.5) with offset (10, -20) gives (578, 300).
Vector2 ScreenText::ScreenPosition() const {
    Vector3 p = transform()->position();
    return Vector2{p.x * static_cast<float>(Screen::width()) + pixelOffset_.x,
                   p.y * static_cast<float>(Screen::height()) + pixelOffset_.y};
}

ENGINE_REGISTER_COMPONENT(ScreenText);

}  // namespace engine
