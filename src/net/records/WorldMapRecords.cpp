/*
 * Describes the wire layout of the world map records: moving, roles appearing and vanishing, NPC
 * points and fights between roles. MapRolePointRe is the shared building block, which the list
 * replies and the own-point reply name by string. Each method appends names to the sequence passed
 * in, and their order is the layout.
 */
#include "net/records/WorldMapRecords.h"

namespace game {

// Nested in OutCityResp, MapMoveResp, ScreenMoveResp and QueryMePointResp, so adding, removing or
// moving a field here changes the layout of all four. Three strings lie among the numbers, so the
// fields after roleName have no fixed offset.
void MapRolePointRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("mainHeroNo", 0);
    ps.add("race", 0);
    ps.add("pointX", 0);
    ps.add("pointZ", 0);
    ps.add("status", 0);
    ps.add("fightValue", 0);
    ps.add("protectPVPTime", 0);
    ps.add("biaocheType", 0);
    ps.addString("clubName", "flashCode", 0);
    ps.add("roleLv", 0);
    ps.addString("equipNoStr", "flashCode", 0);
}

void SceneMineRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("position", 0);
    ps.add("mineNo", 0);
    ps.add("createTime", 0);
    ps.add("zlNum", 0);
}

// With mapRoleCount 2, two complete MapRolePointRe follow; with 0 the list is empty.
void OutCityResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("mapRoleCount", 0);
    ps.addObjectArray("roleList", "MapRolePointRe", "mapRoleCount");
}

void MapMoveReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("pointx", 0);
    ps.add("pointz", 0);
}

// The string of removed roles comes first, then the count and the list of other roles. The count
// is spelled "otherRolecount" in both calls, and the two have to stay alike.
void MapMoveResp::setSequnce(ProtocolSequence& ps) const {
    ps.addString("delRoleId", "flashCode", 0);
    ps.add("otherRolecount", 0);
    ps.addObjectArray("otherRoleList", "MapRolePointRe", "otherRolecount");
}

// A short form of MapRolePointRe for one role: its id, point, status and biaocheType, without
// names, level or equipment.
void MapMoveUpdateResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("pointx", 0);
    ps.add("pointz", 0);
    ps.add("status", 0);
    ps.add("biaocheType", 0);
}

void AreaDelResp::setSequnce(ProtocolSequence& ps) const { ps.addString("delRoleId", "flashCode", 0); }

void MapNPCPointResp::setSequnce(ProtocolSequence& ps) const { ps.addString("npcArtStr", "flashCode", 0); }

void DelMapNPCResp::setSequnce(ProtocolSequence& ps) const { ps.addString("npcArtStr", "flashCode", 0); }

void MapPvpFightReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("beRoleId", 0);
    ps.add("fightType", 0);
}

void MapPvpFightResp::setSequnce(ProtocolSequence& ps) const { ps.add("result", 0); }

void MapPvpFightNofityResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("type1", 0);
    ps.addString("roleName", "flashCode", 0);
}

void MapPvpIntoFightReq::setSequnce(ProtocolSequence& ps) const { ps.addString("beRoleName", "flashCode", 0); }

void MapReachNPCReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mapCityNPCNo", 0);
    ps.add("reachType", 0);
}

void StayMapNpcReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("type1", 0);
    ps.add("no", 0);
}

void StayMapNpcResp::setSequnce(ProtocolSequence& ps) const { ps.add("no", 0); }

// Starts with the same two coordinates as MapMoveReq and adds disConnectIntoMap after them.
void ScreenMoveReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("pointx", 0);
    ps.add("pointz", 0);
    ps.add("disConnectIntoMap", 0);
}

// Same pattern as MapMoveResp, but a result stands in front, so the two bodies cannot be read with
// each other's layout.
void ScreenMoveResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("delRoleId", "flashCode", 0);
    ps.add("addRoleCount", 0);
    ps.addObjectArray("addRoleList", "MapRolePointRe", "addRoleCount");
}

// addObject nests exactly one MapRolePointRe, so no count field precedes it.
void QueryMePointResp::setSequnce(ProtocolSequence& ps) const { ps.addObject("pointRe", "MapRolePointRe"); }

GAME_REGISTER_RECORD(MapRolePointRe)
GAME_REGISTER_RECORD(SceneMineRe)
GAME_REGISTER_RECORD(OutCityResp)
GAME_REGISTER_RECORD(MapMoveReq)
GAME_REGISTER_RECORD(MapMoveResp)
GAME_REGISTER_RECORD(MapMoveUpdateResp)
GAME_REGISTER_RECORD(AreaDelResp)
GAME_REGISTER_RECORD(MapNPCPointResp)
GAME_REGISTER_RECORD(DelMapNPCResp)
GAME_REGISTER_RECORD(MapPvpFightReq)
GAME_REGISTER_RECORD(MapPvpFightResp)
GAME_REGISTER_RECORD(MapPvpFightNofityResp)
GAME_REGISTER_RECORD(MapPvpIntoFightReq)
GAME_REGISTER_RECORD(MapReachNPCReq)
GAME_REGISTER_RECORD(StayMapNpcReq)
GAME_REGISTER_RECORD(StayMapNpcResp)
GAME_REGISTER_RECORD(ScreenMoveReq)
GAME_REGISTER_RECORD(ScreenMoveResp)
GAME_REGISTER_RECORD(QueryMePointResp)

}  // namespace game
