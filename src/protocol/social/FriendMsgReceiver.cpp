/*
 * Turns friend replies and pushes into changes of FriendData and, while a FriendsPanel exists, of
 * the window. Every handler starts with the same two gates before it touches any state: As checks
 * the class of the body and Succeeded checks its result. The handlers do not call one another;
 * they meet only in the shared model, the role record and the panel. Requests and pushes can
 * change the same lists, so each handler looks entries up by role id instead of relying on an
 * earlier reply.
 */
#include "protocol/social/FriendMsgReceiver.h"

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "features/social/friends/FriendsPanel.h"
#include "features/social/chat/ChatFunctionPanel.h"
#include "model/FriendData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/FriendRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FriendMsgReceiver);

namespace {

using SM = ServerMessage;
constexpr int32_t kSuccess = 1;

// Without a UIMgr the text is dropped and the caller carries on, so a tip can never hold back a
// model change.
void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// The body as the reply class, or null (logged) when it came as another.
template <class T>
T* As(const std::shared_ptr<MessageBody>& body, const char* handler) {
    // A dynamic_cast of a null pointer gives null, so an empty body and a body of another class
    // end the same way. The raw pointer is only borrowed: the handler's own `body` parameter keeps
    // the record alive until it returns.
    T* reply = dynamic_cast<T*>(body.get());
    if (!reply) Logger::LogError(std::string("FriendMsgReceiver::") + handler + ": no reply body");
    return reply;
}

// True on result 1; otherwise the error is shown.
bool Succeeded(int32_t result) {
    if (result == kSuccess) return true;
    ClientErrors::ResultError(result);
    return false;
}

// The energy a taken gift gives: the Base row "Condition247" (0 without the row).
int32_t GiftEnergy() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition247");
    if (!row) return 0;
    try {
        // std::stoi throws when there is no leading number or it is out of range, and both are
        // caught here. The caller has already removed the gift by then, so an escaping exception
        // would skip the energy, the tip and the window update.
        return std::stoi(row->Amount);
    } catch (const std::exception&) {
        Logger::LogError("FriendMsgReceiver: Base Condition247 is not a number: " + row->Amount);
        return 0;
    }
}

}  // namespace

void FriendMsgReceiver::Awake() { InitNetMessage(); }

void FriendMsgReceiver::InitNetMessage() {
    // All ten handlers share one signature, so one registered under the wrong id still compiles.
    // The pairing must match the class each handler names in As.
    Client::NetMessageRegist(SM::SERVER_FRIENDS_REFRESH_RESP, &FriendMsgReceiver::OnRespRefresh);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_APPLYLIST_RESP, &FriendMsgReceiver::OnRespApplyList);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_BEFRIEND_RESP, &FriendMsgReceiver::OnBeFriendList);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_RECEIVELIST_RESP, &FriendMsgReceiver::OnRespReceiveList);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_ADD_REMOVE_RESP, &FriendMsgReceiver::OnRespAddOrDelFriend);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_GIVEEG_RESP, &FriendMsgReceiver::OnRespGiveEg);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_RECEIVESP_RESP, &FriendMsgReceiver::OnRespReceiveEg);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_DISPOSE_RESP, &FriendMsgReceiver::OnRespDispose);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_CHANGE_RESP, &FriendMsgReceiver::OnFriendChanged);
    Client::NetMessageRegist(SM::SERVER_FRIENDS_SEARCHROLEINFO_RESP, &FriendMsgReceiver::OnSearchResult);
}

void FriendMsgReceiver::OnRespRefresh(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<GetFriendListResp>(body, "OnRespRefresh");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendData& data = FriendData::Instance();
    for (const auto& e : resp->getList()) data.AddFriendsList(e);
    for (const auto& e : resp->getBlackList()) data.AddBlackList(e);
    // The window opens last, when both lists are already in FriendData. A failed result returned
    // earlier, so it opens nothing.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(FriendsPanel::kPanelName, true, "LeftToCenter", false, 0);
}

void FriendMsgReceiver::OnRespApplyList(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<GetAddRequestResp>(body, "OnRespApplyList");
    if (!resp || !Succeeded(resp->getResult())) return;
    for (const auto& e : resp->getList()) FriendData::Instance().AddApplyFriends(e);
}

void FriendMsgReceiver::OnBeFriendList(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<BeFriendResp>(body, "OnBeFriendList");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendData& data = FriendData::Instance();
    // Action 1 fills the model and the window, action 0 the model alone; another value changes
    // nothing.
    if (resp->getAction() == 1) {
        // Cleared before the count is tested, so an answer without candidates leaves an empty
        // list, not the previous one.
        data.GetBeFriendList().Clear();
        FriendsPanel* panel = FriendsPanel::get_Instance();
        if (panel) panel->ClearBeFriends();
        // The count, not the size of the list, chooses the path: 0 shows tip 1 and stops, while 3
        // goes on to tip 99 and adds the entries.
        if (resp->getCount() < 1) {
            if (panel) panel->SetTipPanelVisible(1);
            return;
        }
        if (panel) panel->SetTipPanelVisible(99);
        for (const auto& e : resp->getList()) {
            // The panel is tested inside the loop so that the model is filled with or without a
            // window.
            if (panel) panel->OnSearchHandlerSuccess(e);
            data.AddBeFriendList(e);
        }
    } else if (resp->getAction() == 0) {
        data.GetBeFriendList().Clear();
        for (const auto& e : resp->getList()) data.AddBeFriendList(e);
    }
}

void FriendMsgReceiver::OnSearchResult(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<SearchRoleInfoResp>(body, "OnSearchResult");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendsPanel* panel = FriendsPanel::get_Instance();
    if (!panel) return;  // the results live only in the window
    // Search results use the same panel calls as the candidates of OnBeFriendList, so they replace
    // what that handler displayed, while the candidate list in FriendData stays as it was.
    panel->ClearBeFriends();
    if (resp->getCount() < 1) {
        panel->SetTipPanelVisible(1);
        return;
    }
    panel->SetTipPanelVisible(99);
    for (const auto& e : resp->getList()) panel->OnSearchHandlerSuccess(e);
}

void FriendMsgReceiver::OnRespReceiveList(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<GetPresentEnergyListResp>(body, "OnRespReceiveList");
    if (!resp || !Succeeded(resp->getResult())) return;
    for (const auto& e : resp->getList()) FriendData::Instance().AddReceiveList(e);
    // Set on every successful reply, so the dot also goes out: a count of 3 gives 1, a count of 0
    // gives 0.
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::FRIEND_PRESENT_ENERGY),
                                                               resp->getCount() >= 1 ? 1 : 0);
    // The reply's number overwrites the window's own; between such replies OnRespReceiveEg adds
    // one for each gift taken.
    if (FriendsPanel* panel = FriendsPanel::get_Instance()) panel->GotTimes = resp->getTimes();
}

void FriendMsgReceiver::OnRespGiveEg(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<PresentEnergyResp>(body, "OnRespGiveEg");
    if (!resp || !Succeeded(resp->getResult())) return;
    // The entry is looked up by role id because the friend may have been dropped since the
    // request; then there is nothing to update and the reply ends here.
    auto friendEntry = FriendData::Instance().GetFriendByRoleId(resp->getRoleId());
    if (!friendEntry) return;
    friendEntry->setCanGive(1);
    if (FriendsPanel* panel = FriendsPanel::get_Instance()) panel->RefreshFriendsList(friendEntry, 0);
}

void FriendMsgReceiver::OnRespAddOrDelFriend(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<AddOrDelFriendResp>(body, "OnRespAddOrDelFriend");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendsPanel* panel = FriendsPanel::get_Instance();
    // Any flag but 0 means the friend was dropped, and model, tip and window follow. Flag 0 only
    // reports a request to become friends, so nobody is added to the model here; the friend list
    // grows through an accepted application or a push of type 1 or 5.
    if (resp->getFlag() != 0) {
        FriendData::Instance().RemoveFriend(resp->getRoleId());
        WordTip(XmlFile::Instance().GetText("FriendsPanel_Delete_Friend"));
        if (panel) panel->DeleteFriendSuccess(resp->getRoleId());
        return;
    }
    if (panel) panel->ResetBeFriendList(resp->getRoleId());
}

void FriendMsgReceiver::OnRespReceiveEg(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ReceiveEgResp>(body, "OnRespReceiveEg");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendData::Instance().RemoveReceiveList(resp->getEgId());
    // Read once and used for both the tip and the role's energy, so the two agree. With an Amount
    // of 5 the tip says 5 and an energy of 40 becomes 45; without the row the tip says 0 and the
    // energy stays at 40.
    const int32_t amount = GiftEnergy();
    WordTip(XmlFile::Instance().GetText("FriendsPanel_Receive_Eg", {std::to_string(amount)}));
    // Without a role record there is nothing to add to, but the gift is still removed and the
    // window still updated.
    if (RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get()) detail->setEnergy(detail->getEnergy() + amount);
    // Comes after setEnergy, so a HUD that reads the role record finds the new amount.
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->UpdateSpAndEnergy();
    if (FriendsPanel* panel = FriendsPanel::get_Instance()) {
        panel->GotTimes += 1;
        panel->ReceiveEgSuccess(resp->getEgId());
    }
}

void FriendMsgReceiver::OnRespDispose(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<DisposeResp>(body, "OnRespDispose");
    if (!resp || !Succeeded(resp->getResult())) return;
#ifndef NDEBUG
    Logger::LogError("resp.getAction()------------>" + std::to_string(resp->getAction()));
#endif
    FriendData& data = FriendData::Instance();
    FriendsPanel* panel = FriendsPanel::get_Instance();
    const int32_t roleId = resp->getRoleId();
    switch (resp->getAction()) {
        case 0: {  // accepted
            // Fetched before any removal, because its name goes into the tip and the same record
            // becomes the friend. When the application is no longer known, the reply ends here and
            // changes neither model nor window.
            auto apply = data.GetApplyFriendByRoleId(roleId);
            if (!apply) return;
            WordTip(XmlFile::Instance().GetText("FriendsPanel_Agree_Friend", {apply->getRoleName()}));
            data.AddFriendsList(apply);
            // The window may have closed before the reply came: the model changes all the same.
            if (panel) {
                panel->RefreshFriendsList(apply, 0);
                panel->ResetFriendGrid();
            }
            // Removed only after the record has joined the friends, and the window's own
            // application row goes after the model's.
            data.RemoveApplyFriend(roleId);
            if (panel) panel->DisposeSuccess(roleId);
            return;
        }
        case 1: {  // refused
            // Needed for the name in the tip; a refusal touches the applications alone and leaves
            // the friend list as it is.
            auto apply = data.GetApplyFriendByRoleId(roleId);
            if (!apply) return;
            WordTip(XmlFile::Instance().GetText("FriendsPanel_Refuse_Friend", {apply->getRoleName()}));
            data.RemoveApplyFriend(roleId);
            if (panel) panel->DisposeSuccess(roleId);
            return;
        }
        case 2: {  // black-listed
            // The black list takes its record from wherever the role is known: the friends first,
            // then the applications. The record is in hand before the role is removed from its old
            // list, since a lookup by id after that would find nothing.
            if (auto friendEntry = data.GetFriendByRoleId(roleId)) {
                data.AddBlackList(friendEntry);
                if (panel) {
                    panel->RefreshBlackFriend(friendEntry);
                    panel->ResetBlackGrid();
                }
                data.RemoveFriend(roleId);
                if (panel) panel->DeleteFriendSuccess(roleId);
            } else if (auto apply = data.GetApplyFriendByRoleId(roleId)) {
                data.AddBlackList(apply);
                if (panel) {
                    panel->RefreshBlackFriend(apply);
                    panel->ResetBlackGrid();
                }
                data.RemoveApplyFriend(roleId);
                if (panel) panel->SetApplyDetail();
            }
            // This tip depends on the chat panel, not on the friends window, so blocking someone
            // while there is no chat panel shows no text.
            if (ChatFunctionPanel::Instance()) WordTip(XmlFile::Instance().GetText("chat_shield"));
            return;
        }
        case 3:  // taken off the black list
            // Only the black-list entry goes; the role does not come back as a friend or as an
            // application.
            data.RemoveBlack(roleId);
            if (panel) panel->DisposeBlackSuccess(roleId);
            return;
        default:
            return;
    }
}

void FriendMsgReceiver::OnFriendChanged(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<FriendDetailResp>(body, "OnFriendChanged");
    if (!resp || !Succeeded(resp->getResult())) return;
    FriendData& data = FriendData::Instance();
    // The type says which list the entries belong to and what happened to them. Type 0 handles its
    // entries as one batch with a single refresh at the end; the other types go entry by entry.
    const int32_t type = resp->getPushType();
    if (type == 0) {
        FriendsPanel* panel = FriendsPanel::get_Instance();
        if (!panel) return;
        for (const auto& e : resp->getList()) data.AddApplyFriends(e);
        panel->SetApplyDetail();
        return;
    }
    for (const auto& e : resp->getList()) {
        FriendsPanel* panel = FriendsPanel::get_Instance();
        // Tested before the switch, so a null entry or a missing window skips both the model
        // change and the refresh, and the two stay in step.
        if (!panel || !e) continue;
        if (type >= 10 && type <= 12) {
#ifndef NDEBUG
            Logger::LogError("他人上、下线后， " + std::to_string(type));
            Logger::LogError("他人上、下线后， " + std::to_string(e->getRoleId()));
#endif
        }
        // Some types differ only in the redraw: 1 and 5 both add a friend, but 1 also resets the
        // grid; 2, 4 and 7 all add a gift, but 7 leaves the grid alone.
        switch (type) {
            case 1:
                data.AddFriendsList(e);
                panel->RefreshFriendsList(e, 0);
                panel->ResetFriendGrid();
                break;
            case 2:
            case 4:
                data.AddReceiveList(e);
                panel->RefreshReceiveList(e);
                panel->ResetReceiveGrid();
                break;
            case 3:
                data.RemoveFriend(e->getRoleId());
                // The pushed entry is passed on because the model has just dropped its own. The
                // second argument is 3 here, where an added friend passes 0.
                panel->RefreshFriendsList(e, 3);
                break;
            case 5:
                data.AddFriendsList(e);
                panel->RefreshFriendsList(e, 0);
                break;
            case 6:
                data.AddBeFriendList(e);
                panel->RefreshBeFriend(e);
                break;
            case 7:
                data.AddReceiveList(e);
                panel->RefreshReceiveList(e);
                break;
            case 8:
                data.AddApplyFriends(e);
                panel->RefreshApplyFriend(e, 0);
                break;
            case 9:
                data.AddBlackList(e);
                panel->RefreshBlackFriend(e);
                break;
            case 10:
                // The push updates the model's record first, and that record, not the pushed one,
                // is then looked up and drawn. A role that is not among the friends draws nothing.
                // Types 11 and 12 work the same way on the black list and the applications.
                data.UpdateFriendStatus(e);
                if (auto known = data.GetFriendByRoleId(e->getRoleId())) panel->RefreshFriendsList(known, 10);
                break;
            case 11:
                data.UpdateBlackFriendStatus(e);
                if (auto known = data.GetBalckFriendByRoleId(e->getRoleId())) panel->RefreshBlackFriend(known);
                break;
            case 12:
                data.UpdateApplyFriendStatus(e);
                if (auto known = data.GetApplyFriendByRoleId(e->getRoleId())) panel->RefreshApplyFriend(known, 0);
                break;
            default:
                break;
        }
    }
}

}  // namespace game
