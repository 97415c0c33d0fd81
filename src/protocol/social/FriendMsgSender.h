#pragma once
// FriendMsgSender: the friend requests to the game server. So far the friend list query that the
// HUD's friend entry sends; the friend receiver answers it by opening the friend screen.

namespace game {

class FriendMsgSender {
public:
    // The friend list: head-only 0xBB01 on the game connection, no wait indicator. False when
    // nothing went out.
    static bool QueryRefreshList();
};

}  // namespace game
