#pragma once
// GameRulesUI: the rules sheet that feature screens open from their rules button (panel
// "GameRulesUI"): a title, a scrolling text whose drag area follows the text's printed size,
// and a confirm button that closes it. ShowRules refills the sheet when it is open already.
//
// Children: "RealPanel/ButtonSure", "RealPanel/Title" (UILabel), "RealPanel/Scroll View/Grid/
// Content" (UILabel with the BoxCollider of the scroll view's drag area).
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine {
class BoxCollider;
}
namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class GameRulesUI : public engine::Behaviour {
public:
    engine::Ref<widgets::UIEventListener> m_ConfirmBtn;
    engine::Ref<widgets::UILabel> m_TitleLabel;
    engine::Ref<widgets::UILabel> m_RuleInfoLabel;
    engine::Ref<engine::BoxCollider> m_ContentCollider;

    // Opens the sheet (or takes the open one) and fills it.
    static void ShowRules(const std::string& strTitle, const std::string& strContent);
    // Fills the sheet and sizes the text's drag area to the printed text.
    void InitRules(const std::string& strTitle, const std::string& strContent);
    // The confirm button: restores the hero screens' relation effects, plays the click sound
    // and closes the sheet.
    void onClose(engine::GameObject* go);
};

}  // namespace game
