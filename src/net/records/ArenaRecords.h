#pragma once
// Arena records: the player's arena state (0xA702), a new set of rivals (0xA706), a ranking
// page (0xA703 / 0xA704), the bought-off cool-down (0xA708), one arena entry and another
// player's deployed hero (shared with the mutual-attack match and the team battle's views).
// Fields in wire order; 0xA701, 0xA705 and 0xA707 are heads without a body. Lists are created
// empty. The records after "Kept for the wire contract" have no message id and no user.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// Another player's deployed hero.
class FightDeployDetailRe final : public MessageBody {
    GAME_RECORD(FightDeployDetailRe)
    GAME_FIELD(int32_t, heroNo, HeroNo)          // hero table row (its portrait is shown)
    GAME_FIELD(uint8_t, deployPos, DeployPos)    // slot 1 to 5; slot 1 represents the player
    GAME_FIELD(int32_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, intimacyLevel, IntimacyLevel)
    GAME_FIELD(int32_t, star, Star)
    GAME_FIELD(int32_t, quality, Quality)
    GAME_FIELD(int32_t, fightValue, FightValue)  // a rival's fight value is the sum over slots 1 to 5
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One arena entry: a rival or a ranking row. `arenaId` is the arena fight's parameter.
class ArenaRe final : public MessageBody {
    GAME_RECORD(ArenaRe)
    GAME_FIELD(int32_t, arenaId, ArenaId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, maxPlace, MaxPlace)
    GAME_FIELD(int32_t, place, Place)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<FightDeployDetailRe>, heros, Heros)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA702: the player's places, the cool-down end (server milliseconds) and the rivals.
class QueryArenaResp final : public MessageBody {
    GAME_RECORD(QueryArenaResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)      // not read
    GAME_FIELD(int32_t, maxPlace, MaxPlace)  // RoleData.maxRank
    GAME_FIELD(int32_t, place, Place)        // RoleData.rank
    GAME_FIELD(int64_t, resetTime, ResetTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ArenaRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA706: a new set of rivals.
class MatchArenaResp final : public MessageBody {
    GAME_RECORD(MatchArenaResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ArenaRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA703, client -> game server: a ranking page, counted from 1.
class RankArenaReq final : public MessageBody {
    GAME_RECORD(RankArenaReq)
    GAME_FIELD(int16_t, arenaPage, ArenaPage)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA704: the entries of the requested page.
class RankArenaResp final : public MessageBody {
    GAME_RECORD(RankArenaResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ArenaRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA708: the cool-down was bought off; `sourceChange` (negative for a payment) is applied to
// the resource `sourceType`.
class ResetArenaResp final : public MessageBody {
    GAME_RECORD(ResetArenaResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, resetTime, ResetTime)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- Kept for the wire contract: no message id, nothing sends or reads them ----

class ArenaFightReq final : public MessageBody {
    GAME_RECORD(ArenaFightReq)
    GAME_FIELD(int64_t, fightRoleId, FightRoleId)
    GAME_FIELD(int64_t, arenaId, ArenaId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ArenaFightResp final : public MessageBody {
    GAME_RECORD(ArenaFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class AttArenaReq final : public MessageBody {
    GAME_RECORD(AttArenaReq)
    GAME_FIELD(int64_t, fightRoleId, FightRoleId)
    GAME_FIELD(int64_t, arenaId, ArenaId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class AttArenaResp final : public MessageBody {
    GAME_RECORD(AttArenaResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int64_t, fightRoleId, FightRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuyArenaTimesReq final : public MessageBody {
    GAME_RECORD(BuyArenaTimesReq)
    GAME_FIELD(int32_t, buyType, BuyType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuyArenaTimesResp final : public MessageBody {
    GAME_RECORD(BuyArenaTimesResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, buyType, BuyType)
    GAME_FIELD(int32_t, fightNum, FightNum)
    GAME_FIELD(int32_t, fightLimit, FightLimit)
    GAME_FIELD(int32_t, buyNum, BuyNum)
    GAME_FIELD(int64_t, lastFightTime, LastFightTime)
    GAME_FIELD(int32_t, isResetTime, IsResetTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class MatchArenaRivalResp final : public MessageBody {
    GAME_RECORD(MatchArenaRivalResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ArenaRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A hero of the older arena lists (`deploPos` as the wire spells it).
class DeployHero final : public MessageBody {
    GAME_RECORD(DeployHero)
    GAME_FIELD(int64_t, id, Id)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, heroLv, HeroLv)
    GAME_FIELD(int32_t, star, Star)
    GAME_FIELD(int32_t, quality, Quality)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, deploPos, DeploPos)
    GAME_FIELD(int32_t, inFormationPos, InFormationPos)
    GAME_FIELD(float, totalHp, TotalHp)
    GAME_FIELD(float, hp, Hp)
    GAME_FIELD(float, mp, Mp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class RivalInfo final : public MessageBody {
    GAME_RECORD(RivalInfo)
    GAME_FIELD(int64_t, arenaId, ArenaId)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int32_t, maxPlace, MaxPlace)
    GAME_FIELD(int32_t, place, Place)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<DeployHero>, heros, Heros)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ArenaRankInfoResp final : public MessageBody {
    GAME_RECORD(ArenaRankInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<RivalInfo>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One fight of an arena log: first the role, then the role it fought.
class ArenaAttLog final : public MessageBody {
    GAME_RECORD(ArenaAttLog)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int32_t, roleBeforePlace, RoleBeforePlace)
    GAME_FIELD(int32_t, roleAfterPlace, RoleAfterPlace)
    GAME_FIELD(int32_t, roleFightResult, RoleFightResult)
    GAME_FIELD(int64_t, fightRoleId, FightRoleId)
    GAME_FIELD(std::string, fightRoleName, FightRoleName)
    GAME_FIELD(int32_t, fightRoleSex, FightRoleSex)
    GAME_FIELD(int32_t, fightRoleLevel, FightRoleLevel)
    GAME_FIELD(int32_t, fightBeforePlace, FightBeforePlace)
    GAME_FIELD(int32_t, fightAfterPlace, FightAfterPlace)
    GAME_FIELD(int32_t, fightResult, FightResult)
    GAME_FIELD(int64_t, beginTime, BeginTime)
    GAME_FIELD(int64_t, endTime, EndTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class QueryArenaDataResp final : public MessageBody {
    GAME_RECORD(QueryArenaDataResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int32_t, maxPlace, MaxPlace)
    GAME_FIELD(int32_t, place, Place)
    GAME_FIELD(int32_t, fightNum, FightNum)
    GAME_FIELD(int32_t, fightLimit, FightLimit)
    GAME_FIELD(int32_t, buyNum, BuyNum)
    GAME_FIELD(int64_t, lastFightTime, LastFightTime)
    GAME_FIELD(int32_t, isResetTime, IsResetTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ArenaRe>, list, List)
    GAME_FIELD(int32_t, logCount, LogCount)
    GAME_FIELD(RecordList<ArenaAttLog>, logList, LogList)
    GAME_FIELD(int32_t, armyLimit, ArmyLimit)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<DeployHero>, heros, Heros)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ArenaLog final : public MessageBody {
    GAME_RECORD(ArenaLog)
    GAME_FIELD(int32_t, fightRoleId, FightRoleId)
    GAME_FIELD(std::string, fightRoleName, FightRoleName)
    GAME_FIELD(int32_t, beforePlace, BeforePlace)
    GAME_FIELD(int32_t, afterPlace, AfterPlace)
    GAME_FIELD(int32_t, fightResult, FightResult)
    GAME_FIELD(int64_t, beginTime, BeginTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FightDeployDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
