#pragma once
// FriendMsgSender: the friend requests to the game server. Static, main thread. So far the
// request to become friends with a role or to drop one.
#include <cstdint>

namespace game {

class FriendMsgSender {
public:
    // 0xBB03 AddOrDelFriendReq {roleId, flag}: flag 0 asks to become friends, 1 drops the friend.
    static void AddOrDelFriend(int32_t flag, int32_t roleId);
};

}  // namespace game
