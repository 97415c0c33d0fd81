/*
 * Opens or reuses the rules sheet, fills in its title and text, and fits the text's collider to
 * what was printed. The static ShowRules gets the panel from UIMgr and hands both strings to
 * InitRules, which looks up the children before it writes to them. The confirm button leads to
 * onClose, which turns hero screen effects back on and then closes the panel by name.
 */
#include "ui/GameRulesUI.h"

#include "audio/AudioManager.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameRulesUI);

void GameRulesUI::ShowRules(const std::string& strTitle, const std::string& strContent) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    engine::Transform* sheet = mgr->GetOpenUI("GameRulesUI");
    if (!sheet) sheet = mgr->OpenUI("GameRulesUI");
    if (!sheet) return;  // locked or missing: UIMgr has said why
    if (GameRulesUI* rules = sheet->gameObject()->GetComponent<GameRulesUI>())
        rules->InitRules(strTitle, strContent);
}

void GameRulesUI::InitRules(const std::string& strTitle, const std::string& strContent) {
    // The button reference doubles as the "already bound" mark: once it is set, a refill skips the
    // lookups and the click handler stays as it is.
    if (!m_ConfirmBtn) {
        if (engine::Transform* t = transform()->Find("RealPanel/ButtonSure")) {
            m_ConfirmBtn = widgets::UIEventListener::Get(t->gameObject());
            m_ConfirmBtn->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &GameRulesUI::onClose);
        }
        if (engine::Transform* t = transform()->Find("RealPanel/Title"))
            m_TitleLabel = t->gameObject()->GetComponent<widgets::UILabel>();
        if (engine::Transform* t = transform()->Find("RealPanel/Scroll View/Grid/Content")) {
            m_RuleInfoLabel = t->gameObject()->GetComponent<widgets::UILabel>();
            m_ContentCollider = t->gameObject()->GetComponent<engine::BoxCollider>();
        }
    }
    if (m_TitleLabel) m_TitleLabel->set_text(strTitle);
    if (!m_RuleInfoLabel) return;
    m_RuleInfoLabel->set_text(strContent);
    // The size is read after set_text, so it belongs to the new text. The box hangs down from the
    // label's origin: a text 400 high gets center y -200 and covers 0 to -400.
    if (m_ContentCollider) {
        const engine::Vector2 printed = m_RuleInfoLabel->printedSize();
        m_ContentCollider->size = engine::Vector3(printed.x, printed.y, 0);
        m_ContentCollider->center = engine::Vector3(0, -printed.y / 2, 0);
    }
}

void GameRulesUI::onClose(engine::GameObject*) {
    NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
    NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance();
    // The line-up gets its effect back only while no detail panel exists; otherwise the detail
    // panel decides, and only with its closelyPanel showing.
    if (lineUp && !detail) lineUp->HideOrShowFetterEffect(true);
    if (detail && detail->closelyPanel && detail->closelyPanel->gameObject()->activeSelf())
        detail->ResetEffectHiddeOrShow(true);
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("GameRulesUI");
}

}  // namespace game
