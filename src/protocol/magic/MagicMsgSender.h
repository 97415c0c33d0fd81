#pragma once
// MagicMsgSender: the magic item requests to the game server. Static, main thread. So far the
// query of the role's magic items that the city sends on entering.
namespace game {

class MagicMsgSender {
public:
    // 0xE303, head only, with the wait indicator.
    static void QueryMagicInfo();
};

}  // namespace game
