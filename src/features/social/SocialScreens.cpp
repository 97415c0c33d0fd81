#include "features/social/SocialScreens.h"

#include "model/FriendData.h"
#include "model/GuildData.h"
#include "net/records/GuildRecords.h"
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
ENGINE_REGISTER_COMPONENT(GuildMainPanel);
ENGINE_REGISTER_COMPONENT(GuildPanel);
ENGINE_REGISTER_COMPONENT(GuildMemberPanel);
ENGINE_REGISTER_COMPONENT(GuildLogPanel);
ENGINE_REGISTER_COMPONENT(GuildApplyPanel);
ENGINE_REGISTER_COMPONENT(ChatFunctionPanel);

namespace {

// The open instance of each window: set on Awake, cleared on OnDestroy.
template <class T>
T*& Slot() {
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
    if (Slot<T>() == self) Slot<T>() = nullptr;
}

std::string Id(const std::shared_ptr<FriendDetailRe>& e) { return e ? std::to_string(e->getRoleId()) : "null"; }

std::string Members(PlayerGuildData& data) {
    const auto* list = data.get_guildMemeberList();
    const auto& guild = data.get_guildRe();
    return std::to_string(list ? list->size() : 0) + " members, count " + std::to_string(guild ? guild->getMemberNum() : 0);
}

std::string Ids(const std::vector<std::shared_ptr<GuildRe>>& list) {
    std::string out;
    for (const auto& g : list) out += " " + std::to_string(g->getGuildId());
    return out;
}

}  // namespace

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
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("mail_receive"));
}

// ---- the guild windows ----
GuildMainPanel* GuildMainPanel::Instance() { return Open<GuildMainPanel>(); }
void GuildMainPanel::Awake() { Slot<GuildMainPanel>() = this; }
void GuildMainPanel::OnDestroy() { Leave(this); }
void GuildMainPanel::UpdatePlayerGuildInfo(PlayerGuildData& data, int32_t messageId) {
    Record("UpdatePlayerGuildInfo " + std::string(data.get_hasJoinGuild() ? "joined " : "none ") +
           std::to_string(messageId));
}
void GuildMainPanel::UpdateGuildInfo(const GuildRe& guild) { Record("UpdateGuildInfo " + std::to_string(guild.getGuildId())); }
void GuildMainPanel::RefreshGuildMemberInfo(PlayerGuildData& data) { Record("RefreshGuildMemberInfo " + Members(data)); }
void GuildMainPanel::ChangeNotice() { Record("ChangeNotice"); }

GuildPanel* GuildPanel::Instance() { return Open<GuildPanel>(); }
void GuildPanel::Awake() { Slot<GuildPanel>() = this; }
void GuildPanel::OnDestroy() { Leave(this); }
void GuildPanel::UpdatePlayerGuildInfo() { Record("UpdatePlayerGuildInfo"); }
void GuildPanel::ShowJoinGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list) {
    Record("ShowJoinGuildListBox" + Ids(list));
}
void GuildPanel::ShowSearchGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list) {
    Record("ShowSearchGuildListBox" + Ids(list));
}

GuildMemberPanel* GuildMemberPanel::Instance() { return Open<GuildMemberPanel>(); }
void GuildMemberPanel::Awake() { Slot<GuildMemberPanel>() = this; }
void GuildMemberPanel::OnDestroy() { Leave(this); }
void GuildMemberPanel::RefreshGuildMemberInfo(PlayerGuildData& data) { Record("RefreshGuildMemberInfo " + Members(data)); }

GuildLogPanel* GuildLogPanel::Instance() { return Open<GuildLogPanel>(); }
void GuildLogPanel::Awake() { Slot<GuildLogPanel>() = this; }
void GuildLogPanel::OnDestroy() { Leave(this); }
void GuildLogPanel::ShowLog(const GuildLogRe& entry) { Record("ShowLog " + std::to_string(entry.getAction())); }

GuildApplyPanel* GuildApplyPanel::Instance() { return Open<GuildApplyPanel>(); }
void GuildApplyPanel::Awake() { Slot<GuildApplyPanel>() = this; }
void GuildApplyPanel::OnDestroy() { Leave(this); }
void GuildApplyPanel::ShowList(const GuildApplyRe& entry) { Record("ShowList " + std::to_string(entry.getRoleId())); }
void GuildApplyPanel::ApplyCount(const std::string& count) { Record("ApplyCount " + count); }

ChatFunctionPanel* ChatFunctionPanel::Instance() { return Open<ChatFunctionPanel>(); }
void ChatFunctionPanel::Awake() { Slot<ChatFunctionPanel>() = this; }
void ChatFunctionPanel::OnDestroy() { Leave(this); }

}  // namespace game
