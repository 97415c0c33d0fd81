#pragma once
// HeroMsgSender: the hero requests to the game server. Static, main thread. So far the chest
// query the city sends on entering.
namespace game {

class HeroMsgSender {
public:
    // 0xD112, head only, with the wait indicator.
    static void QueryChest();
};

}  // namespace game
