#pragma once
// SkillFireControler: an empty behaviour the battle root adds at its Init; it carries no state
// and no behaviour.
#include "platform/engine/Behaviour.h"

namespace game {

class SkillFireControler : public engine::Behaviour {};

}  // namespace game
