#pragma once
// HeroMsgSender: the hero requests to the game server. Static, main thread. So far the chest
// query the city sends on entering, the recruit query of the recruit NPC and the hero query
// the result screens send when the player leaves a fight.
namespace game {

class HeroMsgSender {
public:
    // 0xD112, head only, with the wait indicator.
    static void QueryChest();
    // 0xA421, head only: the recruit screen's state (its reply fills the screen).
    static void HeroRecruit();
    // 0xA401, head only, no wait indicator: the heroes again after a fight.
    static void ReqQueryHero();
};

}  // namespace game
