/*
 * Shows one speaker's line and closes on a tap or when the timer set in Start runs out. Init and
 * Start both bind the widgets before using them, so either may run first. Both ways of closing end
 * in Close, which runs the finish callback before it closes the panel and shows the others again.
 */
#include "ui/NpcTalkPanel.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NpcTalkPanel);

namespace {

template <class T>
T* ChildComponent(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void NpcTalkPanel::FindChildObjs() {
    // The tap area doubles as the mark that binding was done, so without a Collider child each
    // call looks everything up again.
    if (closeBtn) return;
    if (engine::Transform* t = transform()->Find("Collider"))
        closeBtn = widgets::UIEventListener::Get(t->gameObject());
    nameLabel = ChildComponent<widgets::UILabel>(transform(), "AnchorBottomLeft/Hero/Name");
    contentLabel = ChildComponent<widgets::UILabel>(transform(), "AnchorBottom/Sprite/ConvLeft");
}

void NpcTalkPanel::Init(const std::string& name, const std::string& content) {
    FindChildObjs();
    if (nameLabel) nameLabel->set_text(name);
    if (contentLabel) contentLabel->set_text(content);
}

void NpcTalkPanel::Start() {
    FindChildObjs();
    if (closeBtn)
        closeBtn->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &NpcTalkPanel::Close);
    Invoke(&NpcTalkPanel::AutoClose, kAutoCloseSeconds);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->HideAllUIExcept("NpcTalkPanel");
}

void NpcTalkPanel::Close(engine::GameObject*) {
    // A tap and the timer may meet in one frame: the panel closes, and shows the others, once.
    if (closed_) return;
    closed_ = true;
    CancelInvoke(&NpcTalkPanel::AutoClose);
    if (m_OnFinished) {
        // The member is emptied before the call, so a callback that sets m_OnFinished anew does
        // not have its value wiped afterwards.
        engine::Delegate<void()> finished = std::exchange(m_OnFinished, nullptr);
        finished();
    }
    if (UIMgr* mgr = UIMgr::Instance()) {
        mgr->CloseUI("NpcTalkPanel");
        mgr->ShowAllUI();
    }
}

void NpcTalkPanel::AutoClose() {
    Close(nullptr);
}

}  // namespace game
