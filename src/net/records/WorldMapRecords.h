#pragma once
// The world map's records: a player on the map and a mine, shared with the escort and mine
// messages; entering the map, the own moves, the players and map NPCs coming into and leaving the
// view, fights between players, the stay at a map NPC and the own position. Id lists (`delRoleId`,
// `npcArtStr`) are decimal ids joined by ",".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/MessageBody.h"
#include "tables/StageRows.h"

namespace game {

// A player on the world map (also the whole body of the notice that a player came into view).
class MapRolePointRe final : public MessageBody {
    GAME_RECORD(MapRolePointRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, mainHeroNo, MainHeroNo)
    GAME_FIELD(uint8_t, race, Race)
    GAME_FIELD(float, pointX, PointX)  // position on the map's ground plane
    GAME_FIELD(float, pointZ, PointZ)
    GAME_FIELD(uint8_t, status, Status)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int16_t, protectPVPTime, ProtectPVPTime)
    GAME_FIELD(uint8_t, biaocheType, BiaocheType)  // the kind of escort cart the role drives
    GAME_FIELD(std::string, clubName, ClubName)
    GAME_FIELD(int32_t, roleLv, RoleLv)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A mine on the world map; gone at createTime + existTime (minutes of its Mine row) x 60000.
class SceneMineRe final : public MessageBody {
    GAME_RECORD(SceneMineRe)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, position, Position)  // the map spot "Mine/" + position
    GAME_FIELD(int32_t, mineNo, MineNo)      // the Mine table row
    GAME_FIELD(int64_t, createTime, CreateTime)
    GAME_FIELD(int32_t, zlNum, ZlNum)  // players occupying it
public:
    void setSequnce(ProtocolSequence& ps) const override;

    // The Mine row of mineNo, filled on the client when the world map caches the record; not on
    // the wire. A copy, so the record stays valid when the tables are reloaded; absent when the
    // table has no such row.
    std::optional<MineInfo> mineInfo;
};

// 0xAC05: the players in view on entering the world map, the own role among them.
class OutCityResp final : public MessageBody {
    GAME_RECORD(OutCityResp)
    GAME_FIELD(int32_t, mapRoleCount, MapRoleCount)
    GAME_FIELD(RecordList<MapRolePointRe>, roleList, RoleList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC06: the own role's ground position.
class MapMoveReq final : public MessageBody {
    GAME_RECORD(MapMoveReq)
    GAME_FIELD(float, pointx, Pointx)
    GAME_FIELD(float, pointz, Pointz)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC07: the roles that left the view and those that came into it.
class MapMoveResp final : public MessageBody {
    GAME_RECORD(MapMoveResp)
    GAME_FIELD(std::string, delRoleId, DelRoleId)
    GAME_FIELD(int32_t, otherRolecount, OtherRolecount)
    GAME_FIELD(RecordList<MapRolePointRe>, otherRoleList, OtherRoleList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC0A: another player moved or changed state.
class MapMoveUpdateResp final : public MessageBody {
    GAME_RECORD(MapMoveUpdateResp)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(float, pointx, Pointx)
    GAME_FIELD(float, pointz, Pointz)
    GAME_FIELD(uint8_t, status, Status)
    GAME_FIELD(uint8_t, biaocheType, BiaocheType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC09: the roles that left the view.
class AreaDelResp final : public MessageBody {
    GAME_RECORD(AreaDelResp)
    GAME_FIELD(std::string, delRoleId, DelRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC0C: map NPCs (MapCityNPC rows) that came into view.
class MapNPCPointResp final : public MessageBody {
    GAME_RECORD(MapNPCPointResp)
    GAME_FIELD(std::string, npcArtStr, NpcArtStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC11: map NPCs that left the view.
class DelMapNPCResp final : public MessageBody {
    GAME_RECORD(DelMapNPCResp)
    GAME_FIELD(std::string, npcArtStr, NpcArtStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC0D: attack a player; fightType 1 robs the escort cart, 2 attacks the player.
class MapPvpFightReq final : public MessageBody {
    GAME_RECORD(MapPvpFightReq)
    GAME_FIELD(int32_t, beRoleId, BeRoleId)
    GAME_FIELD(uint8_t, fightType, FightType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC0E.
class MapPvpFightResp final : public MessageBody {
    GAME_RECORD(MapPvpFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC10: a fight on the map concerns the own role (text "worldmap_fight_" + type1).
class MapPvpFightNofityResp final : public MessageBody {
    GAME_RECORD(MapPvpFightNofityResp)
    GAME_FIELD(uint8_t, type1, Type1)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC19: enter the fight against that role.
class MapPvpIntoFightReq final : public MessageBody {
    GAME_RECORD(MapPvpIntoFightReq)
    GAME_FIELD(std::string, beRoleName, BeRoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC12: the own role reached a map NPC (reachType 1) or city point (2: six digits or more).
class MapReachNPCReq final : public MessageBody {
    GAME_RECORD(MapReachNPCReq)
    GAME_FIELD(int32_t, mapCityNPCNo, MapCityNPCNo)
    GAME_FIELD(uint8_t, reachType, ReachType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC13: type1 1 the stay at map NPC `no` begins, 2 it was cancelled, 3 its count-down ran out.
class StayMapNpcReq final : public MessageBody {
    GAME_RECORD(StayMapNpcReq)
    GAME_FIELD(uint8_t, type1, Type1)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC14: a map NPC of the stay (text "worldmap_destroy_foods" with its name).
class StayMapNpcResp final : public MessageBody {
    GAME_RECORD(StayMapNpcResp)
    GAME_FIELD(int32_t, no, No)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC15: the ground point under the screen's centre, cut toward zero; disConnectIntoMap 1 when
// asking again after a reconnection.
class ScreenMoveReq final : public MessageBody {
    GAME_RECORD(ScreenMoveReq)
    GAME_FIELD(int32_t, pointx, Pointx)
    GAME_FIELD(int32_t, pointz, Pointz)
    GAME_FIELD(uint8_t, disConnectIntoMap, DisConnectIntoMap)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC16: the roles that left the viewed area and those in it; 128009 sends the role back to
// the city.
class ScreenMoveResp final : public MessageBody {
    GAME_RECORD(ScreenMoveResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, delRoleId, DelRoleId)
    GAME_FIELD(int32_t, addRoleCount, AddRoleCount)
    GAME_FIELD(RecordList<MapRolePointRe>, addRoleList, AddRoleList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC17: the own role on the world map.
class QueryMePointResp final : public MessageBody {
    GAME_RECORD(QueryMePointResp)
    GAME_FIELD(std::shared_ptr<MapRolePointRe>, pointRe, PointRe)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
