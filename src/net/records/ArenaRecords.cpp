/*
 * Lays out the arena messages field by field, in wire order, for a ProtocolSequence. Lists nest up
 * to two levels deep: a response holds arena entries, and each entry holds its heroes, with every
 * level naming its own count field. Two families exist side by side, ArenaRe with
 * FightDeployDetailRe and RivalInfo with DeployHero, and their field sets and number widths
 * differ. The strings have to agree with the header's GAME_FIELD names and with the records
 * registered at the end.
 */
#include "net/records/ArenaRecords.h"

namespace game {

void FightDeployDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroNo", 0);
    ps.add("deployPos", 0);
    ps.add("heroLevel", 0);
    ps.add("intimacyLevel", 0);
    ps.add("star", 0);
    ps.add("quality", 0);
    ps.add("fightValue", 0);
}

void ArenaRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("arenaId", 0);
    ps.add("roleId", 0);
    ps.add("roleName", 0);
    ps.add("maxPlace", 0);
    ps.add("place", 0);
    ps.add("size", 0);
    // `size` belongs to this entry alone, so entries of one list may hold different numbers of
    // heroes.
    ps.addObjectArray("heros", "FightDeployDetailRe", "size");
}

void QueryArenaResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("maxPlace", 0);
    ps.add("place", 0);
    ps.add("resetTime", 0);
    ps.add("count", 0);
    // With count 3 and a size of 5 in each entry, the list holds 3 ArenaRe records and 15 hero
    // records, each entry's heroes coming before the next entry.
    ps.addObjectArray("list", "ArenaRe", "count");
}

void MatchArenaResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ArenaRe", "count");
}

void RankArenaReq::setSequnce(ProtocolSequence& ps) const {
    // A signed 16-bit field, so the highest page it can ask for is 32767.
    ps.add("arenaPage", 0);
}

// The page number is not sent back, so whoever handles the reply has to know which page was
// requested.
void RankArenaResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ArenaRe", "count");
}

void ResetArenaResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // Declared as int64_t, since a time in milliseconds does not fit in 32 bits.
    ps.add("resetTime", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// Both ids are 64-bit here, while ArenaRe declares its arenaId and roleId as 32-bit.
void ArenaFightReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightRoleId", 0);
    ps.add("arenaId", 0);
}

void ArenaFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void AttArenaReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightRoleId", 0);
    ps.add("arenaId", 0);
}

void AttArenaResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("fightRoleId", 0);
}

void BuyArenaTimesReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("buyType", 0);
}

void BuyArenaTimesResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("buyType", 0);
    ps.add("fightNum", 0);
    ps.add("fightLimit", 0);
    ps.add("buyNum", 0);
    ps.add("lastFightTime", 0);
    ps.add("isResetTime", 0);
}

void MatchArenaRivalResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ArenaRe", "count");
}

void DeployHero::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    ps.add("heroId", 0);
    ps.add("heroNo", 0);
    ps.add("heroLv", 0);
    ps.add("star", 0);
    ps.add("quality", 0);
    ps.add("fightValue", 0);
    // The spelling matches the field name in the class; FightDeployDetailRe uses `deployPos`, so
    // the two names cannot be swapped.
    ps.add("deploPos", 0);
    ps.add("inFormationPos", 0);
    ps.add("totalHp", 0);
    ps.add("hp", 0);
    ps.add("mp", 0);
}

// Resembles ArenaRe but adds sex and level, uses 64-bit ids and holds DeployHero elements, so
// neither record can be read with the other's layout.
void RivalInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("arenaId", 0);
    ps.add("roleId", 0);
    ps.add("roleName", 0);
    ps.add("roleSex", 0);
    ps.add("roleLevel", 0);
    ps.add("maxPlace", 0);
    ps.add("place", 0);
    ps.add("size", 0);
    ps.addObjectArray("heros", "DeployHero", "size");
}

void ArenaRankInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "RivalInfo", "count");
}

// Seven fields for the role, the matching seven for the role it fought, then the two times: 16 in
// all. Keep both halves in the same order when changing one.
void ArenaAttLog::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("roleName", 0);
    ps.add("roleSex", 0);
    ps.add("roleLevel", 0);
    ps.add("roleBeforePlace", 0);
    ps.add("roleAfterPlace", 0);
    ps.add("roleFightResult", 0);
    ps.add("fightRoleId", 0);
    ps.add("fightRoleName", 0);
    ps.add("fightRoleSex", 0);
    ps.add("fightRoleLevel", 0);
    ps.add("fightBeforePlace", 0);
    ps.add("fightAfterPlace", 0);
    ps.add("fightResult", 0);
    ps.add("beginTime", 0);
    ps.add("endTime", 0);
}

// Three lists share this body, each with its own count: `count` for the entries, `logCount` for
// the fights and `size` for the heroes. `armyLimit` stands between the second and third list, so
// moving it shifts what follows.
void QueryArenaDataResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("maxPlace", 0);
    ps.add("place", 0);
    ps.add("fightNum", 0);
    ps.add("fightLimit", 0);
    ps.add("buyNum", 0);
    ps.add("lastFightTime", 0);
    ps.add("isResetTime", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ArenaRe", "count");
    ps.add("logCount", 0);
    ps.addObjectArray("logList", "ArenaAttLog", "logCount");
    ps.add("armyLimit", 0);
    ps.add("size", 0);
    ps.addObjectArray("heros", "DeployHero", "size");
}

void ArenaLog::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightRoleId", 0);
    ps.add("fightRoleName", 0);
    ps.add("beforePlace", 0);
    ps.add("afterPlace", 0);
    ps.add("fightResult", 0);
    ps.add("beginTime", 0);
    ps.add("count", 0);
    // The heroes are counted by `count` here, not by `size` as in ArenaRe.
    ps.addObjectArray("list", "FightDeployDetailRe", "count");
}

// A new record needs its class, its layout above and a line here; one used as a list element is
// also named by string in addObjectArray.
GAME_REGISTER_RECORD(FightDeployDetailRe)
GAME_REGISTER_RECORD(ArenaRe)
GAME_REGISTER_RECORD(QueryArenaResp)
GAME_REGISTER_RECORD(MatchArenaResp)
GAME_REGISTER_RECORD(RankArenaReq)
GAME_REGISTER_RECORD(RankArenaResp)
GAME_REGISTER_RECORD(ResetArenaResp)
GAME_REGISTER_RECORD(ArenaFightReq)
GAME_REGISTER_RECORD(ArenaFightResp)
GAME_REGISTER_RECORD(AttArenaReq)
GAME_REGISTER_RECORD(AttArenaResp)
GAME_REGISTER_RECORD(BuyArenaTimesReq)
GAME_REGISTER_RECORD(BuyArenaTimesResp)
GAME_REGISTER_RECORD(MatchArenaRivalResp)
GAME_REGISTER_RECORD(DeployHero)
GAME_REGISTER_RECORD(RivalInfo)
GAME_REGISTER_RECORD(ArenaRankInfoResp)
GAME_REGISTER_RECORD(ArenaAttLog)
GAME_REGISTER_RECORD(QueryArenaDataResp)
GAME_REGISTER_RECORD(ArenaLog)

}  // namespace game
