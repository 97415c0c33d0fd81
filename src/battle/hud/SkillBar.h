#pragma once
// SkillBar: the battle screen's skill bar. So far: the material of a skill icon whose alpha is a
// separate texture, and the state the battle panel feeds it (cool-downs started and refreshed,
// skills disabled and enabled, the automatic-fight setting); the buttons that show that state
// join with the bar's own widgets.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "battle/units/BattleEnums.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

class Warrior;

class SkillBar : public engine::Behaviour {
public:
    // A new material with the alpha-channel shader (its black-and-white form when isGray) and
    // the alpha texture "Skill/SmallAlphaChannel" (isSkill) or "Skill/BigAlphaChannel".
    static std::shared_ptr<engine::Material> CreateSkillIconMaterialWithAlphaChannel(bool isSkill,
                                                                                     bool isGray);

    // One running cool-down: its length and how much of it had passed when it was (re)started.
    struct Cooling {
        float cd = 0;
        float passed = 0;
    };
    using Key = std::pair<std::string, std::string>;  // army id, skill number as text

    void startCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed);
    void updateCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed);
    void setSkillReleaseTime(int32_t skillNo) { lastReleasedSkill = skillNo; }
    void disableSkill(const std::string& armyId, int32_t skillNo, bool isSkill);
    void usingSkill(const std::string& armyId, int32_t skillNo, bool isSkill);
    void ResetHelperSkillIcon() { ++helperIconResets; }
    bool isDisabled(const std::string& armyId, int32_t skillNo) const {
        return disabled.count({armyId, std::to_string(skillNo)}) != 0;
    }

    TrusteeshipType trusteeshipType = TrusteeshipType::None;
    std::map<Key, Cooling> coolings;
    std::set<Key> disabled;
    int32_t lastReleasedSkill = -1;
    int helperIconResets = 0;
};

}  // namespace game
