#pragma once
// FriendMsgReceiver: the friend replies and pushes (0xBB00 to 0xBB20). A receiver of the start
// scene's "MessageReceiver": it registers its ten handlers when it wakes and removes none. The
// handlers fill FriendData and refresh the friends window while it is open (pushes that come
// while it is closed change nothing; the window asks for the lists again when it opens). No
// friend request opens the wait indicator, so no handler closes it. A result other than 1 goes
// to ClientErrors::ResultError and changes nothing. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class FriendMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnRespRefresh(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespApplyList(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnBeFriendList(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespReceiveList(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespAddOrDelFriend(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGiveEg(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespReceiveEg(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespDispose(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnFriendChanged(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnSearchResult(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    static void InitNetMessage();
};

}  // namespace game
