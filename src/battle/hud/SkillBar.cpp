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

namespace game {

void SkillBar::startCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed) {
    coolings[{armyId, skillNo}] = {cd, passed};
}

void SkillBar::updateCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed) {
    auto it = coolings.find({armyId, skillNo});
    if (it != coolings.end()) it->second = {cd, passed};  // only a running cool-down is refreshed
}

void SkillBar::disableSkill(const std::string& armyId, int32_t skillNo, bool) {
    disabled.insert({armyId, std::to_string(skillNo)});
}

void SkillBar::usingSkill(const std::string& armyId, int32_t skillNo, bool) {
    disabled.erase({armyId, std::to_string(skillNo)});
}

}  // namespace game
