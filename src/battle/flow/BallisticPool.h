#pragma once
// BallisticPool: the battle root's launcher of arrow effects (ranged attacks). So far the
// component itself, which the battle root adds in its Init; the shots join it with the ranged
// attacks.
#include "platform/engine/Behaviour.h"

namespace game {

class BallisticPool : public engine::Behaviour {};

}  // namespace game
