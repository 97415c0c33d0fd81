#pragma once
// CommonAwardItemTipsPanel: the pop-up (panel "CommonAwardItemTipsPanel") describing a reward
// prop of the rank rewards: name, type name, description and an item cell. Openers open it by
// name and call Instance()->init(row); each init replaces the cell (the old one goes at the end
// of the frame). Instance() is the panel that woke last while it lives, nullptr once destroyed.
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

namespace game {

struct PropInfo;

class CommonAwardItemTipsPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonAwardItemTipsPanel";

    static CommonAwardItemTipsPanel* Instance();

    // Shows the prop; a null row only removes the previous cell.
    void init(const PropInfo* info);
    void OnClose(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<widgets::UILabel> m_propNameLabel;
    engine::Ref<widgets::UILabel> m_funLabel;
    engine::Ref<engine::GameObject> m_itemParent;
    engine::Ref<widgets::UILabel> m_desLabel;
    engine::Ref<widgets::UIButton> m_closeButton;
};

}  // namespace game
