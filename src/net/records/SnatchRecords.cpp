/*
 * Lays out the snatch and safe-mode messages as ordered lists of member names, then registers
 * their classes. Replies start with a result, and lists are sent as a count followed by that many
 * nested records. BattlePrize, used for both kinds of prizes, comes from PveFightRecords.
 */
#include "net/records/SnatchRecords.h"

namespace game {

void SafeModeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("operatingMode", 0);
}

void SafeModeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("safeModeLeftTimeMillie", 0);
    ps.add("remainGold", 0);
}

void QuerySnatchInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("safeModeLeftTimeMillis", 0);
}

void GetRivalListReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("stoneNo", 0);
}

void RivalListRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleName", 0);
    ps.add("roleLevel", 0);
    ps.add("probability", 0);
    ps.add("heroNo", 0);
    ps.add("isNPC", 0);
}

void GetRivalListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // The count for the array below; it has to stay ahead of it, since the array refers to it by
    // name.
    ps.add("rivalListSize", 0);
    ps.addObjectArray("rivalList", "RivalListRe", "rivalListSize");
}

void LootReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("lootRoleName", 0);
    ps.add("isNPC", 0);
    ps.add("stoneNo", 0);
    ps.add("lootTimes", 0);
}

void LootPrizeRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightSuccess", 0);
    ps.add("prizeSize", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeSize");
    // The second count comes after the first array, so its position depends on prizeSize. With
    // prizeSize 2 and cardPrizeSize 0, two BattlePrize records come first, then a zero with
    // nothing behind it.
    ps.add("cardPrizeSize", 0);
    ps.addObjectArray("cardPrize", "BattlePrize", "cardPrizeSize");
}

void LootResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("lootSuccess", 0);
    ps.add("lootTimes", 0);
    ps.add("prizeListSize", 0);
    // The length comes from prizeListSize, not from lootTimes. Each entry carries its own two
    // prize lists, so the entries can differ in length.
    ps.addObjectArray("prizeList", "LootPrizeRe", "prizeListSize");
}

void SnatchMixReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("stoneNo", 0);
    ps.add("mixType", 0);
}

void SnatchMixResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("num", 0);
}

GAME_REGISTER_RECORD(SafeModeReq)
GAME_REGISTER_RECORD(SafeModeResp)
GAME_REGISTER_RECORD(QuerySnatchInfoResp)
GAME_REGISTER_RECORD(GetRivalListReq)
GAME_REGISTER_RECORD(RivalListRe)
GAME_REGISTER_RECORD(GetRivalListResp)
GAME_REGISTER_RECORD(LootReq)
GAME_REGISTER_RECORD(LootPrizeRe)
GAME_REGISTER_RECORD(LootResp)
GAME_REGISTER_RECORD(SnatchMixReq)
GAME_REGISTER_RECORD(SnatchMixResp)

}  // namespace game
