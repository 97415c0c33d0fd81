#pragma once
// The city scene's records: entering a city with everybody present, other players arriving,
// leaving, renaming themselves or changing equipment, the own position report and the
// inspection of another player's heroes.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/HeroRecords.h"

namespace game {

// A player in the city: the main hero whose model stands for the player, the position in the
// city's world units, the avatar text (equipment numbers that change the look) and the guild
// name ("" when none).
class SceneRolePointInfo final : public MessageBody {
    GAME_RECORD(SceneRolePointInfo)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(float, pointX, PointX)
    GAME_FIELD(float, pointY, PointY)
    GAME_FIELD(float, pointZ, PointZ)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
    GAME_FIELD(std::string, clubName, ClubName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB04: enter a city (0: the server's choice); disConnectIntoScene 1 after a reconnection.
class RoleJoinSceneReq final : public MessageBody {
    GAME_RECORD(RoleJoinSceneReq)
    GAME_FIELD(int32_t, sceneNo, SceneNo)
    GAME_FIELD(uint8_t, disConnectIntoScene, DisConnectIntoScene)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB05: the city entered and every player in it, the own role included.
class RoleJoinSceneResp final : public MessageBody {
    GAME_RECORD(RoleJoinSceneResp)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int32_t, sceneNo, SceneNo)
    GAME_FIELD(int32_t, sceneId, SceneId)
    GAME_FIELD(int32_t, roleNum, RoleNum)
    GAME_FIELD(RecordList<SceneRolePointInfo>, rolePointList, RolePointList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB00: the own role's position in the city (no reply).
class UpdatePointReq final : public MessageBody {
    GAME_RECORD(UpdatePointReq)
    GAME_FIELD(float, curPointX, CurPointX)
    GAME_FIELD(float, curPointY, CurPointY)
    GAME_FIELD(float, curPointZ, CurPointZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB07: inspect another player; arenaId is the arena entry id from the arena lists, else 0.
class QueryOtherAIReq final : public MessageBody {
    GAME_RECORD(QueryOtherAIReq)
    GAME_FIELD(int32_t, otherRoleId, OtherRoleId)
    GAME_FIELD(int32_t, arenaId, ArenaId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB02: a player entered the own city.
class OtherAddPointResp final : public MessageBody {
    GAME_RECORD(OtherAddPointResp)
    GAME_FIELD(std::shared_ptr<SceneRolePointInfo>, addRolePoint, AddRolePoint)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB03: AIType 1 a player (changeAIId) left the city, 2 an NPC left.
class DelPointResp final : public MessageBody {
    GAME_RECORD(DelPointResp)
    GAME_FIELD(int32_t, AIType, AIType)
    GAME_FIELD(int64_t, changeAIId, ChangeAIId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Another player's move in the city; read by no code (the move notice is ignored).
class OtherUpdatePointResp final : public MessageBody {
    GAME_RECORD(OtherUpdatePointResp)
    GAME_FIELD(int32_t, AIType, AIType)
    GAME_FIELD(int64_t, changeAIId, ChangeAIId)
    GAME_FIELD(float, curPointX, CurPointX)
    GAME_FIELD(float, curPointY, CurPointY)
    GAME_FIELD(float, curPointZ, CurPointZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One hero of an inspected player; deployStatus 0 not deployed, 1 the main hero, i + 2 slot i.
class OtherHeroInfo final : public MessageBody {
    GAME_RECORD(OtherHeroInfo)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(uint8_t, star, Star)
    GAME_FIELD(uint8_t, quality, Quality)
    GAME_FIELD(uint8_t, deployStatus, DeployStatus)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAB08 (and 0xB214): the inspected player, the main hero in full and the hero list.
class QueryOtherAIResp final : public MessageBody {
    GAME_RECORD(QueryOtherAIResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, otherRoleId, OtherRoleId)
    GAME_FIELD(std::string, otherRoleName, OtherRoleName)
    GAME_FIELD(std::shared_ptr<HeroDetailRe>, heroInfo, HeroInfo)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, heroCount, HeroCount)
    GAME_FIELD(RecordList<OtherHeroInfo>, heroList, HeroList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC18: a player in view changed name or guild.
class NotifyUpdateNameResp final : public MessageBody {
    GAME_RECORD(NotifyUpdateNameResp)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(std::string, clubName, ClubName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC2C: a player's avatar equipment changed (the client also fills one for the own role).
class NotifyUpdateEquipResp final : public MessageBody {
    GAME_RECORD(NotifyUpdateEquipResp)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
