/*
 * Runs a pop-up whose buttons act on one friend record, m_info. The caller stores the record and
 * then calls FindChildObjs, which registers the pop-up in gOpen and binds the click handlers. The
 * action handlers read m_info when clicked, so replacing the record redirects later clicks.
 * Deletion goes through a dialog whose static OkHandler receives the role id as its parameter,
 * while blacklisting sends its request straight away.
 */
#include "features/social/friends/FriendsDisposeShow.h"

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/social/chat/ChatPanel.h"
#include "model/FriendData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FriendsDisposeShow);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

constexpr int32_t kShowSound = 200067, kButtonSound = 200068;
constexpr int32_t kDeleteFlag = 1, kBlackAction = 2;

engine::Ref<FriendsDisposeShow> gOpen;

void Sound(int32_t type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(type);
}

}  // namespace

// A pop-up already marked for destruction counts as closed, so a new one can register itself
// before the old one is gone.
FriendsDisposeShow* FriendsDisposeShow::get_Instance() {
    FriendsDisposeShow* p = gOpen.get();
    return p && !p->IsPendingDestroy() ? p : nullptr;
}

void FriendsDisposeShow::Start() { Sound(kShowSound); }

void FriendsDisposeShow::FindChildObjs() {
    if (get_Instance()) return;
    gOpen = this;
    auto find = [this](const char* path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(path);
        if (!t) Logger::LogError(std::string("FriendsDisposeShow: no ") + path);
        return t ? t->gameObject() : nullptr;
    };
    m_closebtn = find("RealPanel/CloseBtn");
    m_lookInfoBtn = find("RealPanel/LookInfoBtn");
    m_privateChatBtn = find("RealPanel/PrivateChatBtn");
    m_delBtn = find("RealPanel/DelBtn");
    m_blackBtn = find("RealPanel/BlackBtn");
    auto bind = [this](engine::GameObject* go, void (FriendsDisposeShow::*handler)(engine::GameObject*)) {
        if (go) widgets::UIEventListener::Get(go)->onClick = Click(this, handler);
    };
    bind(m_closebtn, &FriendsDisposeShow::OnCloseHandler);
    bind(m_lookInfoBtn, &FriendsDisposeShow::OnLookInfoHandler);
    if (engine::GameObject* chat = m_privateChatBtn.get()) {
        // Read once, at binding time: without a record, or with status 0, the button is disabled,
        // the grey label shows and no click handler is bound.
        const bool online = m_info && m_info->getStatus() != 0;
        if (auto* button = chat->GetComponent<widgets::UIButton>()) button->set_isEnabled(online);
        if (engine::Transform* t = chat->transform()->Find("Sprite/Label")) t->gameObject()->SetActive(online);
        if (engine::Transform* t = chat->transform()->Find("Sprite/GrayLabel")) t->gameObject()->SetActive(!online);
        if (online) bind(chat, &FriendsDisposeShow::OnPrivateChatHandler);
    }
    bind(m_delBtn, &FriendsDisposeShow::OnDelHandler);
    bind(m_blackBtn, &FriendsDisposeShow::OnBlackHandler);
}

void FriendsDisposeShow::OnCloseHandler(engine::GameObject*) {
    Sound(kButtonSound);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void FriendsDisposeShow::OnLookInfoHandler(engine::GameObject*) {
    Sound(kButtonSound);
    if (m_info) SceneMsgSender::CheckOtherRole(m_info->getRoleId(), 0);
}

void FriendsDisposeShow::OnPrivateChatHandler(engine::GameObject*) {
    Sound(kButtonSound);
    if (!m_info || m_info->getStatus() == 0) return;
    // The chat window is opened first because AutoOpenPrivateChat needs a live ChatPanel instance;
    // if there is none after the call, nothing more happens.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(ChatPanel::kPanelName, false, "");
    if (ChatPanel* chat = ChatPanel::get_Instance()) chat->AutoOpenPrivateChat(m_info->getRoleId(), m_info->getRoleName());
}

void FriendsDisposeShow::OnDelHandler(engine::GameObject*) {
    Sound(kButtonSound);
    if (!m_info) return;
    // The dialog shows the name from FriendData's own record, and a role no longer in that list
    // gets no dialog.
    auto cached = FriendData::Instance().GetFriendByRoleId(m_info->getRoleId());
    if (!cached) return;
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(XmlFile::Instance().GetText("FriendsDisposeShow_Del", {cached->getRoleName()}),
                        UIMgr::PromptHandler(&FriendsDisposeShow::OkHandler), std::any(m_info->getRoleId()), true,
                        UIMgr::PromptHandler(&FriendsDisposeShow::CancelHandler));
}

void FriendsDisposeShow::OkHandler(std::any param) {
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type, so only an exact int32_t sends the deletion.
    if (const int32_t* roleId = std::any_cast<int32_t>(&param)) FriendMsgSender::AddOrDelFriend(kDeleteFlag, *roleId);
}

void FriendsDisposeShow::CancelHandler(std::any) {}

void FriendsDisposeShow::OnBlackHandler(engine::GameObject*) {
    Sound(kButtonSound);
    if (m_info) FriendMsgSender::Dispose(kBlackAction, m_info->getRoleId());
}

void FriendsDisposeShow::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Cleared only if this pop-up is the registered one; a newer pop-up may have taken the slot
    // while this one awaited destruction.
    if (gOpen.get() == this) gOpen = nullptr;
    // The listeners hold handlers bound to this object, so they are emptied before it goes.
    for (engine::GameObject* go : {m_closebtn.get(), m_lookInfoBtn.get(), m_privateChatBtn.get(), m_delBtn.get(), m_blackBtn.get()})
        if (go)
            if (auto* l = go->GetComponent<widgets::UIEventListener>()) l->onClick = {};
}

}  // namespace game
