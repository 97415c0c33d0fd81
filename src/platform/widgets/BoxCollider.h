#pragma once
// The touch area of a widget is the engine's BoxCollider (one component named "BoxCollider"
// serves rays and taps): the event camera only hits objects that carry an enabled collider and
// are active in the hierarchy; the box is centre and size in the object's local space (z is
// ignored by the flat UI hit test). Prefab properties: "center", "size", "enabled".
#include "platform/engine/Collider.h"

namespace widgets {

using BoxCollider = engine::BoxCollider;

}  // namespace widgets
