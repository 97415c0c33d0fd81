#pragma once
// FriendMsgSender: the friend requests to the game server. Static, main thread. None opens the
// wait indicator; the friend receiver applies the replies. Each returns false when nothing went
// out (the game connection is not open); nothing is retried.
#include <cstdint>
#include <string>

namespace game {

class FriendMsgSender {
public:
    // The friend list and black list: head-only 0xBB01 (the HUD's friend button).
    static bool QueryRefreshList();
    // 0xBB03 AddOrDelFriendReq {roleId, flag}: flag 0 asks to become friends, 1 drops the friend.
    static bool AddOrDelFriend(int32_t flag, int32_t roleId);
    // The applications made to the player: head-only 0xBB05.
    static bool QueryApplyList();
    // 0xBB07 DisposeReq {action = type, roleId}: 0 accept, 1 refuse, 2 black-list, 3 take off.
    static bool Dispose(int32_t type, int32_t roleId);
    // 0xBB09 SearchRoleInfoReq {roleName}.
    static bool SearchRoleInfo(const std::string& roleName);
    // 0xBB11 BeFriendReq {action = flag}: the candidates, 0 into the model, 1 shown too.
    static bool QueryBeFriendList(int32_t flag);
    // The energy gifts not taken: head-only 0xBB15.
    static bool QueryReceiveList();
    // 0xBB17 PresentEnergyReq {roleId}: send today's gift to that friend.
    static bool GiveEg(int32_t roleId);
    // 0xBB19 ReceiveEgReq {id = egId}: take that gift.
    static bool ReceiveEg(int32_t egId);
};

}  // namespace game
