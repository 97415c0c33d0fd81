#pragma once
// The least forms of the social windows the friend and mail replies call: each a behaviour whose
// open instance (set while it lives) takes the replies' calls and records them in `calls`
// ("RefreshFriendsList 40 0"), in order, for the window that will draw them. FriendsPanel and
// MailPanel sit on content-only prefabs ("UI/Panel/FriendsPanel", "UI/Panel/MailPanel"). The
// legion guild's screens are in social/legion/, the chat window and its pop-up in social/chat/.
// FriendsPanel asks for its other lists when it starts, as the full window does; the two windows
// close by their "ButtonClose". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class FriendDetailRe;

// What a least window was asked to do, in order.
class RecordedScreen : public engine::Behaviour {
public:
    std::vector<std::string> calls;

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    // A tap on the child "ButtonClose" closes the panel `panelName`.
    void BindClose(const char* panelName);
};

class FriendsPanel : public RecordedScreen {
public:
    static constexpr const char* kPanelName = "FriendsPanel";
    static FriendsPanel* get_Instance();

    // Gifts taken today, as the window shows them against its daily maximum.
    int32_t GotTimes = 0;

    void SetApplyDetail();
    // flag 0 adds or updates the row, 3 removes it, 10 redraws it.
    void RefreshFriendsList(const std::shared_ptr<FriendDetailRe>& entry, int32_t flag);
    void ResetFriendGrid();
    void RefreshReceiveList(const std::shared_ptr<FriendDetailRe>& entry);
    void ResetReceiveGrid();
    void RefreshBeFriend(const std::shared_ptr<FriendDetailRe>& entry);
    void RefreshApplyFriend(const std::shared_ptr<FriendDetailRe>& entry, int32_t flag);
    void RefreshBlackFriend(const std::shared_ptr<FriendDetailRe>& entry);
    void ResetBlackGrid();
    void ClearBeFriends();
    // 1: the add-friend tab's empty-list tip; any value above 4 hides it.
    void SetTipPanelVisible(int32_t which);
    void OnSearchHandlerSuccess(const std::shared_ptr<FriendDetailRe>& entry);
    void DeleteFriendSuccess(int32_t roleId);
    void ResetBeFriendList(int32_t roleId);
    void ReceiveEgSuccess(int32_t egId);
    void DisposeSuccess(int32_t roleId);
    void DisposeBlackSuccess(int32_t roleId);

    void Awake() override;
    // Asks for the applications, the candidates (into the model) and the gifts.
    void Start() override;
    void OnDestroy() override;
};

class MailPanel : public RecordedScreen {
public:
    static constexpr const char* kPanelName = "MailPanel";
    static MailPanel* Instance();

    void ReadSuccess(int64_t mailId);
    // The content closes, the row goes and the word tip "mail_receive" shows.
    void GetAttachmentSuccess(int64_t mailId);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
