#pragma once
// When code last set an object's active state, for tools that tell an object kept hidden on
// purpose from one left hidden by mistake (the run's screen check).
#include <cstdint>

namespace engine {

class GameObject;

// A new moment, later than every one before (main thread).
uint64_t NextMoment();
// The moment of the last SetActive call on the object (whether or not it changed anything);
// 0 when there was none.
uint64_t LastSetActive(const GameObject& object);

}  // namespace engine
