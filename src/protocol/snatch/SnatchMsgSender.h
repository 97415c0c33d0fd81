#pragma once
// SnatchMsgSender: the treasure-snatching requests to the game server. Static, main thread. So
// far the query of the remaining safe-mode time that the city sends on entering.
namespace game {

class SnatchMsgSender {
public:
    // 0xCC17, head only, with the wait indicator.
    static void GetSnatchInfo();
};

}  // namespace game
