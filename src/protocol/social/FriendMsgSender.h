#pragma once
// FriendMsgSender: the friend requests to the game server. Static, main thread. So far the
// friend list query that the HUD's friend entry sends (the friend receiver answers it by opening
// the friend screen) and the request to become friends with a role or to drop one.
#include <cstdint>

namespace game {

class FriendMsgSender {
public:
    // The friend list: head-only 0xBB01 on the game connection, no wait indicator. False when
    // nothing went out.
    static bool QueryRefreshList();
    // 0xBB03 AddOrDelFriendReq {roleId, flag}: flag 0 asks to become friends, 1 drops the friend.
    static void AddOrDelFriend(int32_t flag, int32_t roleId);
};

}  // namespace game
