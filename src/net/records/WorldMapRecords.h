#pragma once
// The world map's shared records: a player on the map and a mine.
#include <cstdint>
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

}  // namespace game
