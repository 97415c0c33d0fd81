#pragma once
// The mine records: occupations with their deployments, helpers and defence log, the own
// and the map's mines with their pushes, the lists to occupy and to rob, rewards, help,
// deployments and robbery purchases. Times are milliseconds of the server clock.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"
#include "net/records/WorldMapRecords.h"

namespace game {

// A player helping to defend an occupation: the place, the player and when it joined.
class MineHelpRoleRe final : public MessageBody {
    GAME_RECORD(MineHelpRoleRe)
    GAME_FIELD(uint8_t, helpPos, HelpPos)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int64_t, createTime, CreateTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One hero deployed at a mine and its slot.
class MineHeroRe final : public MessageBody {
    GAME_RECORD(MineHeroRe)
    GAME_FIELD(uint8_t, position, Position)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// An occupation of a mine: its point, the occupier, its start and end and the helpers.
class MineRoleRe final : public MessageBody {
    GAME_RECORD(MineRoleRe)
    GAME_FIELD(int32_t, minePointId, MinePointId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int64_t, createTime, CreateTime)
    GAME_FIELD(int64_t, endTime, EndTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineHelpRoleRe>, helpRoles, HelpRoles)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A mine with a deployment and an occupation (the own one, the one to rob, the helped one).
class MineInfoRe final : public MessageBody {
    GAME_RECORD(MineInfoRe)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, position, Position)
    GAME_FIELD(int32_t, mineNo, MineNo)
    GAME_FIELD(int64_t, createTime, CreateTime)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineHeroRe>, heros, Heros)
    GAME_FIELD(std::shared_ptr<MineRoleRe>, zlDetail, ZlDetail)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One entry of the defence log; fightResult 1 repelled, 2 robbed, 3 without attacker.
class MineDefendLogRe final : public MessageBody {
    GAME_RECORD(MineDefendLogRe)
    GAME_FIELD(int32_t, position, Position)
    GAME_FIELD(int32_t, mineNo, MineNo)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleHeroNo, RoleHeroNo)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int32_t, helpRoleId, HelpRoleId)
    GAME_FIELD(int32_t, attackRoleId, AttackRoleId)
    GAME_FIELD(std::string, attackRoleName, AttackRoleName)
    GAME_FIELD(int32_t, attackRoleHeroNo, AttackRoleHeroNo)
    GAME_FIELD(int32_t, attackRoleLevel, AttackRoleLevel)
    GAME_FIELD(int32_t, getNum, GetNum)
    GAME_FIELD(uint8_t, fightResult, FightResult)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB202 (the whole state) and the push 0xB218 (a change: idStr the mines of own occupations
// gone). mineNum is the robberies made, mineLimit the limit, buyMine the robberies bought.
class QueryMineResp final : public MessageBody {
    GAME_RECORD(QueryMineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, mineNum, MineNum)
    GAME_FIELD(int32_t, mineLimit, MineLimit)
    GAME_FIELD(int32_t, buyMine, BuyMine)
    GAME_FIELD(std::string, idStr, IdStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineInfoRe>, list, List)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<MineInfoRe>, endlist, Endlist)
    GAME_FIELD(int32_t, defendCount, DefendCount)
    GAME_FIELD(RecordList<MineDefendLogRe>, defendList, DefendList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB204 (every mine on the map) and the push 0xB220 (mines changed or new); idStr is not read.
class QuerySceneMineResp final : public MessageBody {
    GAME_RECORD(QuerySceneMineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, idStr, IdStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<SceneMineRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB208: the mines the player can occupy.
class CollectMineResp final : public MessageBody {
    GAME_RECORD(CollectMineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<SceneMineRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB210: the occupied mines the player can rob.
class LootMineResp final : public MessageBody {
    GAME_RECORD(LootMineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB205.
class QueryMineDetailReq final : public MessageBody {
    GAME_RECORD(QueryMineDetailReq)
    GAME_FIELD(int32_t, mineId, MineId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB206: the occupations at the mine.
class QueryMineDetailResp final : public MessageBody {
    GAME_RECORD(QueryMineDetailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineRoleRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB211: collect the reward of an ended occupation.
class MineGetPrizeReq final : public MessageBody {
    GAME_RECORD(MineGetPrizeReq)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, minePointId, MinePointId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB212: the reward collected.
class MineGetPrizeResp final : public MessageBody {
    GAME_RECORD(MineGetPrizeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, minePointId, MinePointId)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BattlePrize>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB213: the heroes a player keeps at a mine (answered by 0xB214, an inspection).
class QueryMineHeroReq final : public MessageBody {
    GAME_RECORD(QueryMineHeroReq)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, helpRoleId, HelpRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB215: give up the own occupation of the mine.
class DropMineReq final : public MessageBody {
    GAME_RECORD(DropMineReq)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB216.
class DropMineResp final : public MessageBody {
    GAME_RECORD(DropMineResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB225: invite a friend (helpId) or the own guild (0) to help.
class InviteMineHelpReq final : public MessageBody {
    GAME_RECORD(InviteMineHelpReq)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, helpId, HelpId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB226.
class InviteMineHelpResp final : public MessageBody {
    GAME_RECORD(InviteMineHelpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, helpId, HelpId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB221: action 0 answers an invitation (no deployment), 1 confirms the help with its deployment.
class MineHelpReq final : public MessageBody {
    GAME_RECORD(MineHelpReq)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<StartFightPosInfo>, chgPosInfos, ChgPosInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB222: action 0: the own occupations and the occupation to help; else the occupation now
// helped.
class MineHelpResp final : public MessageBody {
    GAME_RECORD(MineHelpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MineInfoRe>, list, List)
    GAME_FIELD(std::shared_ptr<MineInfoRe>, mineInfo, MineInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB223: the changed deployment of the own heroes at the mine.
class MineDeployReq final : public MessageBody {
    GAME_RECORD(MineDeployReq)
    GAME_FIELD(int32_t, mineId, MineId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<StartFightPosInfo>, chgPosInfos, ChgPosInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB224: the occupation with its new deployment.
class MineDeployResp final : public MessageBody {
    GAME_RECORD(MineDeployResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<MineInfoRe>, mineInfo, MineInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB228: the robbery counters and the price paid (sourceChange added to resource sourceType).
class BuyMineNumResp final : public MessageBody {
    GAME_RECORD(BuyMineNumResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, mineNum, MineNum)
    GAME_FIELD(int32_t, mineLimit, MineLimit)
    GAME_FIELD(int32_t, buyMine, BuyMine)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
