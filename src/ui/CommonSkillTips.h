#pragma once
// CommonSkillTips: the pop-up (panel "CommonSkillTips") explaining one hero skill at one level:
// icon, name, level (210 units right of the name, whatever its length), the description with
// the level's numbers and, for a skill with a cool-down, the cool-down line.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UITexture;
}  // namespace widgets

namespace game {

class CommonSkillTips : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonSkillTips";
    static constexpr float kLevelOffset = 210.0f;  // from the name label to the level label

    // The panel found last; looked up in the scene while unset (a destroyed one counts as unset).
    static CommonSkillTips* get_Instance();

    // Fills the panel; a skill number without a row leaves it as it is (logged).
    void Init(int32_t skillNo, int32_t skillLv);
    // Plays the secondary-button sound and closes the panel.
    void Close(engine::GameObject* go);
    // Binds the children and the close button; nothing once bound.
    void FindChildObjs();

    engine::Ref<engine::GameObject> m_btnClose;
    engine::Ref<widgets::UILabel> m_labelContent;
    engine::Ref<widgets::UILabel> m_labelName;
    engine::Ref<widgets::UILabel> m_labelLv;
    engine::Ref<widgets::UITexture> m_skillSp;
    engine::Ref<engine::GameObject> m_spDisable;

private:
    bool bound_ = false;
};

}  // namespace game
