#pragma once
// HeroMsgSender: the hero requests to the game server. Static, main thread. The chest query the
// city sends on entering and the chest draw, the recruit query of the recruit NPC, the hero
// query the result screens send when the player leaves a fight, the requests that change one
// hero (recruit from soul stones, level-up, awakening, star-up, closeness items, skills,
// equipment on and off), the camp position purchase and the gem requests. Those that wait open
// the wait indicator; with the game connection down it closes again and the id is logged (no
// retry, no argument check).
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
    // 0xA411: skill `skillNo` up by one level (upType 0) or as far as possible (1).
    static void UpgradeSkill(int32_t heroId, int32_t skillNo, uint8_t upType);
    // 0xA453 OperateEquipReq {heroId, equipId, equipType, action}: action 1 on, 2 off, 3 a
    // one-key set (ids joined by ","); equipType 0, or an awakening slot's material type.
    static void OperateEquipReq(const std::string& equipId, int32_t heroId, uint8_t action, uint8_t equipType);
    // 0xA607: buy camp position `index`, without the wait indicator.
    static void BuyCamp(uint8_t index);
    // 0xAC00: flag 0 seats gem `stoneNo` in `seat` of the piece, 1 takes it out.
    static void GemMosaic(int32_t heroId, int32_t equipId, uint8_t flag, int32_t stoneNo, uint8_t seat);
    // 0xAC02: make `composeNum` gems `targetNo` of gems `materialNo`.
    static void GemCompose(int32_t materialNo, int32_t targetNo, int16_t composeNum);
    // 0xD114: draw chest kind `recruitKindId`.
    static void GetChestItem(uint8_t recruitKindId);

    // Fill a QueryHeroReq / QueryHeroEquipReq with `idStr` and send nothing (the hero query goes
    // head only, through ReqQueryHero).
    static void QueryHeroProperty(const std::string& idStr);
    static void QueryHeroEquip(const std::string& idStr);
};

}  // namespace game
