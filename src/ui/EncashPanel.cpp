/*
 * Looks up the pop-up's widgets once in Awake, then reacts to its two buttons, to being enabled
 * and to the "RevertFadeTexture" message. A confirmed code goes from the input field to
 * RoleMsgSender, and the sprite raised for the wait stays raised until that message runs
 * RevertFadeTexture. A missing button or sprite is held as null, and the steps that use it are
 * skipped.
 */
#include "ui/EncashPanel.h"

#include <exception>
#include <string>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "protocol/role/RoleMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/SettingsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EncashPanel);

namespace {
using Listener = widgets::UIEventListener;
}

void EncashPanel::Awake() {
    RegisterMessage("RevertFadeTexture", &EncashPanel::OnRevertMessage);
    InitAccountInfo();
}

// The click handlers are added with +=, so a second call on the same panel would register them
// again and one press of confirm would send the code twice.
void EncashPanel::InitAccountInfo() {
    try {
        engine::Transform* t = transform()->Find("RealPanel/ChatInput");
        m_Input = t ? t->gameObject()->GetComponent<widgets::UIInput>() : nullptr;
        t = transform()->Find("RealPanel/BtnOk");
        m_ConfirmBtn = t ? Listener::Get(t->gameObject()) : nullptr;
        t = transform()->Find("RealPanel/BtnCancel");
        m_CloseBtn = t ? Listener::Get(t->gameObject()) : nullptr;
        m_UITrans = transform()->Find("RealPanel");
        t = transform()->Find("Texture");
        m_fadeTexture = t ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
        if (m_CloseBtn) m_CloseBtn->onClick += Listener::VoidDelegate::Handler(this, &EncashPanel::OnCloseBtnClick);
        if (m_ConfirmBtn) m_ConfirmBtn->onClick += Listener::VoidDelegate::Handler(this, &EncashPanel::OnConfirmBtnClick);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("[EncashPanel]-") + e.what());
    }
}

void EncashPanel::OnEnable() { SettingsSubPanel::ScaleIn(m_UITrans.get()); }

void EncashPanel::OnCloseBtnClick(engine::GameObject*) {
    SettingsSubPanel::ScaleOut(m_UITrans.get(), gameObject(), "CloseEncashUI");
}

void EncashPanel::OnConfirmBtnClick(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    const std::string code = m_Input ? m_Input->value() : std::string();
    // A missing input field ends up here too, as an empty string. Nothing is trimmed, so a single
    // space counts as a code and is sent.
    if (code.empty()) {
        if (mgr) mgr->ShowDialog(XmlFile::Instance().GetFixedText("SettingsPanel_42"));
        return;
    }
    SetFadeTexture(kFadeRaised);
    // Without a UIMgr just the dialog is dropped; the code is still sent.
    if (mgr) mgr->ShowDialog("兑换码校验中，请稍等！", UIMgr::PromptHandler{}, std::string("关闭"), false, 0);
    RoleMsgSender::exchangeCode(code);
}

void EncashPanel::SetFadeTexture(int depth) {
    if (m_fadeTexture) m_fadeTexture->set_depth(depth);
}

void EncashPanel::RevertFadeTexture() {
    SetFadeTexture(kFadeLowered);
    if (m_Input) m_Input->set_value("");
}

}  // namespace game
