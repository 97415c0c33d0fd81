#pragma once
// HeroMsgSender: the hero requests to the game server. Static, main thread. So far the chest
// query the city sends on entering and the recruit query of the recruit NPC.
namespace game {

class HeroMsgSender {
public:
    // 0xD112, head only, with the wait indicator.
    static void QueryChest();
    // 0xA421, head only: the recruit screen's state (its reply fills the screen).
    static void HeroRecruit();
};

}  // namespace game
