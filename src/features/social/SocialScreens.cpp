/*
 * Logs the calls that friend and mail replies make on their windows, and does the few real actions
 * that go with them. Slot holds one pointer per window type: Awake fills it, Open reads it and
 * Leave empties it. FriendsPanel asks for three lists on Start, and their answers can reach it
 * through get_Instance.
 */
#include "features/social/SocialScreens.h"

#include "model/FriendData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/social/FriendMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FriendsPanel);
ENGINE_REGISTER_COMPONENT(MailPanel);

namespace {

// The open instance of each window: set on Awake, cleared on OnDestroy.
template <class T>
T*& Slot() {
    // A static inside a template exists once per type, so FriendsPanel and MailPanel have separate
    // slots. The reference to the pointer is returned so that Awake and Leave can assign through
    // it.
    static T* instance = nullptr;
    return instance;
}
template <class T>
T* Open() {
    T* p = Slot<T>();
    return p && !p->IsDestroyed() ? p : nullptr;
}
template <class T>
void Leave(T* self) {
    // Clears the slot only if it still holds this window, since a second window of the same type
    // may have replaced it.
    if (Slot<T>() == self) Slot<T>() = nullptr;
}

// A missing entry is logged as "null", so the Record calls can pass on a null pointer without a
// check of their own.
std::string Id(const std::shared_ptr<FriendDetailRe>& e) { return e ? std::to_string(e->getRoleId()) : "null"; }

}  // namespace

// The handler keeps the pointer `panelName`, not a copy of the text, so the text must live as long
// as the button. Both callers pass their constant kPanelName, which does. A prefab without the
// button is left as it is, and the assignment replaces an earlier click handler.
void RecordedScreen::BindClose(const char* panelName) {
    engine::Transform* button = transform()->Find("ButtonClose");
    if (!button) return;
    widgets::UIEventListener::Get(button->gameObject())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, [panelName](engine::GameObject*) {
            if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(panelName);
        });
}

// ---- FriendsPanel ----
FriendsPanel* FriendsPanel::get_Instance() { return Open<FriendsPanel>(); }
void FriendsPanel::Awake() {
    Slot<FriendsPanel>() = this;
    BindClose(kPanelName);
}
void FriendsPanel::OnDestroy() { Leave(this); }
void FriendsPanel::Start() {
    FriendMsgSender::QueryApplyList();
    FriendMsgSender::QueryBeFriendList(0);
    FriendMsgSender::QueryReceiveList();
}
void FriendsPanel::SetApplyDetail() { Record("SetApplyDetail"); }
void FriendsPanel::RefreshFriendsList(const std::shared_ptr<FriendDetailRe>& e, int32_t flag) {
    Record("RefreshFriendsList " + Id(e) + " " + std::to_string(flag));
}
void FriendsPanel::ResetFriendGrid() { Record("ResetFriendGrid"); }
void FriendsPanel::RefreshReceiveList(const std::shared_ptr<FriendDetailRe>& e) { Record("RefreshReceiveList " + Id(e)); }
void FriendsPanel::ResetReceiveGrid() { Record("ResetReceiveGrid"); }
void FriendsPanel::RefreshBeFriend(const std::shared_ptr<FriendDetailRe>& e) { Record("RefreshBeFriend " + Id(e)); }
void FriendsPanel::RefreshApplyFriend(const std::shared_ptr<FriendDetailRe>& e, int32_t flag) {
    Record("RefreshApplyFriend " + Id(e) + " " + std::to_string(flag));
}
void FriendsPanel::RefreshBlackFriend(const std::shared_ptr<FriendDetailRe>& e) { Record("RefreshBlackFriend " + Id(e)); }
void FriendsPanel::ResetBlackGrid() { Record("ResetBlackGrid"); }
void FriendsPanel::ClearBeFriends() { Record("ClearBeFriends"); }
void FriendsPanel::SetTipPanelVisible(int32_t which) { Record("SetTipPanelVisible " + std::to_string(which)); }
void FriendsPanel::OnSearchHandlerSuccess(const std::shared_ptr<FriendDetailRe>& e) {
    Record("OnSearchHandlerSuccess " + Id(e));
}
void FriendsPanel::DeleteFriendSuccess(int32_t roleId) { Record("DeleteFriendSuccess " + std::to_string(roleId)); }
void FriendsPanel::ResetBeFriendList(int32_t roleId) {
    Record("ResetBeFriendList " + std::to_string(roleId));
    // Unlike the neighbouring calls, this one changes the shared friend model as well as the log.
    FriendData::Instance().RemoveBeFriendList(roleId);  // the role leaves the candidates
}
void FriendsPanel::ReceiveEgSuccess(int32_t egId) { Record("ReceiveEgSuccess " + std::to_string(egId)); }
void FriendsPanel::DisposeSuccess(int32_t roleId) { Record("DisposeSuccess " + std::to_string(roleId)); }
void FriendsPanel::DisposeBlackSuccess(int32_t roleId) { Record("DisposeBlackSuccess " + std::to_string(roleId)); }

// ---- MailPanel ----
MailPanel* MailPanel::Instance() { return Open<MailPanel>(); }
void MailPanel::Awake() {
    Slot<MailPanel>() = this;
    BindClose(kPanelName);
}
void MailPanel::OnDestroy() { Leave(this); }
void MailPanel::ReadSuccess(int64_t mailId) { Record("ReadSuccess " + std::to_string(mailId)); }
void MailPanel::GetAttachmentSuccess(int64_t mailId) {
    Record("GetAttachmentSuccess " + std::to_string(mailId));
    // The call is logged before the UI manager is looked up, so the log is complete even when no
    // manager exists to show the tip.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("mail_receive"));
}

}  // namespace game
