/*
 * Sets out the field order of the mine messages, from small records up to the replies that nest
 * them. A MineInfoRe holds a list of MineHeroRe and one MineRoleRe, which in turn holds a list of
 * MineHelpRoleRe; several replies carry MineInfoRe, alone or in lists. A field added to one of
 * these inner records therefore changes the layout of every message that contains it. Each list is
 * preceded by the field that gives its length, and nested records are named by string.
 */
#include "net/records/MineRecords.h"

namespace game {

void MineHelpRoleRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("helpPos", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("heroLevel", 0);
    ps.add("heroNo", 0);
    ps.add("fightValue", 0);
    ps.add("createTime", 0);
}

void MineHeroRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("position", 0);
    ps.add("heroId", 0);
}

// Used in two places: as the single zlDetail of a MineInfoRe and as the list element of
// QueryMineDetailResp. A change here alters both.
void MineRoleRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("minePointId", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("heroLevel", 0);
    ps.add("heroNo", 0);
    ps.add("fightValue", 0);
    ps.add("createTime", 0);
    ps.add("endTime", 0);
    // Counts the helpers of this one record. When the record sits inside a MineInfoRe, that
    // record's own count is a separate number, for its heros.
    ps.add("count", 0);
    ps.addObjectArray("helpRoles", "MineHelpRoleRe", "count");
}

void MineInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("position", 0);
    ps.add("mineNo", 0);
    ps.add("createTime", 0);
    ps.add("count", 0);
    ps.addObjectArray("heros", "MineHeroRe", "count");
    // A single nested record, so no length field goes with it. It stands after the whole heros
    // list: with count 3, it follows the third MineHeroRe.
    ps.addObject("zlDetail", "MineRoleRe");
}

void MineDefendLogRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("position", 0);
    ps.add("mineNo", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    // Hero number before level, here and for the attacker below; MineRoleRe and MineHelpRoleRe
    // have the level first. Copying lines between these records would swap the two values.
    ps.add("roleHeroNo", 0);
    ps.add("roleLevel", 0);
    ps.add("helpRoleId", 0);
    ps.add("attackRoleId", 0);
    ps.addString("attackRoleName", "flashCode", 0);
    ps.add("attackRoleHeroNo", 0);
    ps.add("attackRoleLevel", 0);
    ps.add("getNum", 0);
    ps.add("fightResult", 0);
    ps.add("time", 0);
}

// Three lists in one reply, each with a length field of its own: count for list, size for endlist,
// defendCount for defendList. With 2, 0 and 1, two MineInfoRe are followed by no endlist elements
// and then one MineDefendLogRe. The first two lists share an element type, so exchanging count and
// size would still look plausible but split the mines wrongly.
void QueryMineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("mineNum", 0);
    ps.add("mineLimit", 0);
    ps.add("buyMine", 0);
    ps.addString("idStr", "flashCode", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "MineInfoRe", "count");
    ps.add("size", 0);
    ps.addObjectArray("endlist", "MineInfoRe", "size");
    ps.add("defendCount", 0);
    ps.addObjectArray("defendList", "MineDefendLogRe", "defendCount");
}

void QuerySceneMineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("idStr", "flashCode", 0);
    ps.add("count", 0);
    // The same element type as in CollectMineResp, but here idStr stands between result and count,
    // so the two layouts are not interchangeable.
    ps.addObjectArray("list", "SceneMineRe", "count");
}

void CollectMineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "SceneMineRe", "count");
}

void LootMineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    // Elements are MineInfoRe, unlike the SceneMineRe of CollectMineResp, although the three field
    // names are the same.
    ps.addObjectArray("list", "MineInfoRe", "count");
}

void QueryMineDetailReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
}

void QueryMineDetailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "MineRoleRe", "count");
}

void MineGetPrizeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("minePointId", 0);
}

void MineGetPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("mineId", 0);
    ps.add("minePointId", 0);
    ps.add("count", 0);
    // BattlePrize is not registered in the block below, and neither are SceneMineRe and
    // StartFightPosInfo; these element types are only used here, by name.
    ps.addObjectArray("list", "BattlePrize", "count");
}

void QueryMineHeroReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("roleId", 0);
    ps.add("helpRoleId", 0);
}

void DropMineReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("roleId", 0);
}

void DropMineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void InviteMineHelpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("helpId", 0);
}

void InviteMineHelpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("mineId", 0);
    ps.add("helpId", 0);
}

void MineHelpReq::setSequnce(ProtocolSequence& ps) const {
    // This leading field is the only difference from the list of MineDeployReq, which starts at
    // mineId.
    ps.add("action", 0);
    ps.add("mineId", 0);
    ps.add("roleId", 0);
    ps.add("size", 0);
    ps.addObjectArray("chgPosInfos", "StartFightPosInfo", "size");
}

void MineHelpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("action", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "MineInfoRe", "count");
    // Comes in addition to the list and is not counted by it: with count 2 the reply lays out
    // three MineInfoRe, two in list and this one.
    ps.addObject("mineInfo", "MineInfoRe");
}

void MineDeployReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("roleId", 0);
    ps.add("size", 0);
    ps.addObjectArray("chgPosInfos", "StartFightPosInfo", "size");
}

void MineDeployResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addObject("mineInfo", "MineInfoRe");
}

void BuyMineNumResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // This field and the next two repeat the run in QueryMineResp, in the same order and again
    // straight after result.
    ps.add("mineNum", 0);
    ps.add("mineLimit", 0);
    ps.add("buyMine", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// Keep a line here for each record defined above, including the inner ones such as MineHeroRe that
// are reached only through the type names given as strings.
GAME_REGISTER_RECORD(MineHelpRoleRe)
GAME_REGISTER_RECORD(MineHeroRe)
GAME_REGISTER_RECORD(MineRoleRe)
GAME_REGISTER_RECORD(MineInfoRe)
GAME_REGISTER_RECORD(MineDefendLogRe)
GAME_REGISTER_RECORD(QueryMineResp)
GAME_REGISTER_RECORD(QuerySceneMineResp)
GAME_REGISTER_RECORD(CollectMineResp)
GAME_REGISTER_RECORD(LootMineResp)
GAME_REGISTER_RECORD(QueryMineDetailReq)
GAME_REGISTER_RECORD(QueryMineDetailResp)
GAME_REGISTER_RECORD(MineGetPrizeReq)
GAME_REGISTER_RECORD(MineGetPrizeResp)
GAME_REGISTER_RECORD(QueryMineHeroReq)
GAME_REGISTER_RECORD(DropMineReq)
GAME_REGISTER_RECORD(DropMineResp)
GAME_REGISTER_RECORD(InviteMineHelpReq)
GAME_REGISTER_RECORD(InviteMineHelpResp)
GAME_REGISTER_RECORD(MineHelpReq)
GAME_REGISTER_RECORD(MineHelpResp)
GAME_REGISTER_RECORD(MineDeployReq)
GAME_REGISTER_RECORD(MineDeployResp)
GAME_REGISTER_RECORD(BuyMineNumResp)

}  // namespace game
