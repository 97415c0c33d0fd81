#include "battle/hud/SkillBar.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkillBar);

std::shared_ptr<engine::Material> SkillBar::CreateSkillIconMaterialWithAlphaChannel(bool isSkill,
                                                                                    bool isGray) {
    auto m = std::make_shared<engine::Material>(
        engine::Shader::Find(isGray ? "Unlit/Transparent Colored Black&White AlphaChannel"
                                    : "Unlit/Transparent Colored AlphaChannel"));
    m->SetTexture("_MainTexAlphaChannel",
                  std::shared_ptr<engine::Texture>(ResourcesManager::get_Instance().LoadUITexture(
                      isSkill ? "Skill/SmallAlphaChannel" : "Skill/BigAlphaChannel")));
    return m;
}

}  // namespace game
