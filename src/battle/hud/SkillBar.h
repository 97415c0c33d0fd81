#pragma once
// SkillBar: the battle screen's skill bar. So far what other screens use of it: the material of a
// skill icon whose alpha is a separate texture.
#include <memory>

#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

class SkillBar : public engine::Behaviour {
public:
    // A new material with the alpha-channel shader (its black-and-white form when isGray) and
    // the alpha texture "Skill/SmallAlphaChannel" (isSkill) or "Skill/BigAlphaChannel".
    static std::shared_ptr<engine::Material> CreateSkillIconMaterialWithAlphaChannel(bool isSkill,
                                                                                     bool isGray);
};

}  // namespace game
