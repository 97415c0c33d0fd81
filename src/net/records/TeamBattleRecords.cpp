/*
 * Spells out the wire layout of the team, matchmaking and battlefield records. A record that
 * carries a list adds its count first and then names both the element record and that count by
 * string. Those strings tie the records together: the element name has to equal a registered class
 * name, and the count name a field added earlier in the same method. The methods are const and
 * keep no state, so only the order of the calls inside each one matters.
 */
#include "net/records/TeamBattleRecords.h"

namespace game {

void OpenMatchResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.addString("name", "flashCode", 0);
    ps.add("heroId", 0);
    ps.add("level", 0);
    ps.addString("tempHeroId", "flashCode", 0);
    ps.add("fightValue", 0);
}

void CloseMatchResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void MutualJoinTeamReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("leaderRoleId", 0);
}

// These six fields repeat OpenMatchResp after its result, in the same order. They are also the
// layout of each member in MutualJoinTeamResp, so a change here alters both the single message and
// the list.
void MutualRefershResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("name", "flashCode", 0);
    ps.add("heroId", 0);
    ps.add("level", 0);
    ps.addString("tempHeroId", "flashCode", 0);
    ps.add("fightValue", 0);
}

// The element name keeps the class's own spelling, "Refersh"; correcting it in one place only
// would break the link by name. With count 3 the list holds three members, the joining player
// being the third.
void MutualJoinTeamResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "MutualRefershResp", "count");
}

void MakeLeaveReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("memberRoleId", 0);
}

void MakeLeaveResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
}

void MutualInviteReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("memberRoleId", 0);
}

void MutualInviteResultResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void MutualInviteResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("leaderRoleId", 0);
    ps.addString("leaderRoleName", "flashCode", 0);
}

void MutualLeftRefreshResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("changeType", 0);
    ps.add("leaderRoleId", 0);
    ps.add("roleId", 0);
}

void MutualMatchReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("matchType", 0);
}

void MutualMatchResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void MutualCancelResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

// Each list has its own count directly before it. With fpPrizeNum 1 and count 2, the order is
// fightResult, 1, one BattlePrize, 2, two BattlePrize. Both lists share the element type, so
// exchanged count names would still compile.
void MutualPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightResult", 0);
    ps.add("fpPrizeNum", 0);
    ps.addObjectArray("fpPrize", "BattlePrize", "fpPrizeNum");
    ps.add("count", 0);
    ps.addObjectArray("list", "BattlePrize", "count");
}

void MutualFightCountResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightCount", 0);
}

// The string effectNo stands before the coordinates, so px, py and pz have no fixed offset in the
// record.
void SceneItemVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("itemType", 0);
    ps.add("itemNo", 0);
    ps.addString("effectNo", "flashCode", 0);
    ps.add("px", 0);
    ps.add("py", 0);
    ps.add("pz", 0);
}

void RefreshSceneItemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemCount", 0);
    ps.addObjectArray("voList", "SceneItemVo", "itemCount");
}

void PickupSceneItemReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("launcherObjId", 0);
    ps.add("itemObjId", 0);
}

void DestroySceneItemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
}

// The position is only sx and sz, without a height; MonsterMoveResp likewise gives its target as x
// and z.
void SceneNpcVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("side", 0);
    ps.add("npcNo", 0);
    ps.add("sx", 0);
    ps.add("sz", 0);
    ps.add("ry", 0);
    ps.add("hp", 0);
    ps.add("currentHp", 0);
}

void RefreshSceneNpcResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("npcCount", 0);
    ps.addObjectArray("npcList", "SceneNpcVo", "npcCount");
}

void MonsterMoveResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("destX", 0);
    ps.add("destZ", 0);
    ps.add("moveSpeed", 0);
    ps.add("time", 0);
}

// The killer comes before the victim. Both are int32_t, so swapping the two lines would keep the
// record's size and silently reverse who killed whom.
void PlayerKillResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("aObjId", 0);
    ps.add("vObjId", 0);
    ps.add("lastKillCount", 0);
    ps.add("totalKillCount", 0);
}

void GameFinishResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("side", 0);
}

GAME_REGISTER_RECORD(OpenMatchResp)
GAME_REGISTER_RECORD(CloseMatchResp)
GAME_REGISTER_RECORD(MutualJoinTeamReq)
GAME_REGISTER_RECORD(MutualRefershResp)
GAME_REGISTER_RECORD(MutualJoinTeamResp)
GAME_REGISTER_RECORD(MakeLeaveReq)
GAME_REGISTER_RECORD(MakeLeaveResp)
GAME_REGISTER_RECORD(MutualInviteReq)
GAME_REGISTER_RECORD(MutualInviteResultResp)
GAME_REGISTER_RECORD(MutualInviteResp)
GAME_REGISTER_RECORD(MutualLeftRefreshResp)
GAME_REGISTER_RECORD(MutualMatchReq)
GAME_REGISTER_RECORD(MutualMatchResp)
GAME_REGISTER_RECORD(MutualCancelResp)
GAME_REGISTER_RECORD(MutualPrizeResp)
GAME_REGISTER_RECORD(MutualFightCountResp)
GAME_REGISTER_RECORD(SceneItemVo)
GAME_REGISTER_RECORD(RefreshSceneItemResp)
GAME_REGISTER_RECORD(PickupSceneItemReq)
GAME_REGISTER_RECORD(DestroySceneItemResp)
GAME_REGISTER_RECORD(SceneNpcVo)
GAME_REGISTER_RECORD(RefreshSceneNpcResp)
GAME_REGISTER_RECORD(MonsterMoveResp)
GAME_REGISTER_RECORD(PlayerKillResp)
GAME_REGISTER_RECORD(GameFinishResp)

}  // namespace game
