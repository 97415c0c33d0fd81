#pragma once
// HeroMsgSender: the hero requests to the game server. Static, main thread. The chest query the
// city sends on entering, the recruit query of the recruit NPC, the hero query the result
// screens send when the player leaves a fight, and the requests that change one hero (recruit
// from soul stones, level-up, awakening, star-up, closeness items). Those that wait open the wait
// indicator; with the game connection down it closes again and the id is logged (no retry, no
// argument check).
#include <cstdint>
#include <string>

namespace game {

class HeroMsgSender {
public:
    // 0xD112, head only, with the wait indicator.
    static void QueryChest();
    // 0xA421, head only: the recruit screen's state (its reply fills the screen).
    static void HeroRecruit();
    // 0xA401, head only, no wait indicator: the heroes again after a fight.
    static void ReqQueryHero();

    // 0xA403: recruit hero `heroNo` from its soul stones.
    static void MergeHero(int32_t heroNo);
    // 0xA405: `upgradeNum` levels up.
    static void UpgradeHero(int32_t heroId, int32_t upgradeNum);
    // 0xA407: awaken hero `id`.
    static void HeroRouse(int32_t id);
    // 0xA409.
    static void HeroStarUp(int32_t heroId);
    // 0xA417: the action byte goes first on the wire.
    static void HeroPropUseReq(int32_t heroId, int32_t itemNo, int32_t itemNum, uint8_t action);
    // Fill a QueryHeroReq / QueryHeroEquipReq with `idStr` and send nothing (the hero query goes
    // head only, through ReqQueryHero).
    static void QueryHeroProperty(const std::string& idStr);
    static void QueryHeroEquip(const std::string& idStr);
};

}  // namespace game
