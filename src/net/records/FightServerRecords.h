#pragma once
// Records of real-time fights around the fight itself: matching, fight-ready with the fight
// server's address and ticket, the fight-server log-in, the battle set-up, the count-down, the
// end and the real-time arena standing. Big-endian; fields in wire order; a count field stands
// before its list and equals its length.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"
#include "net/records/TeamBattleRecords.h"

namespace game {

// ---- fight-server address, log-in and set-up ------------------------------------------------

// 0xC006 (match made) and 0xC018 (an unfinished fight can be re-entered).
class FightReadyResp final : public MessageBody {
    GAME_RECORD(FightReadyResp)
    GAME_FIELD(int32_t, result, Result)  // 1 go ahead; on 0xC018, 2 is handled apart; else a game-error code
    GAME_FIELD(uint8_t, fightType, FightType)  // not read by the client
    GAME_FIELD(std::string, server, Server)    // the fight server as host ":" port
    GAME_FIELD(std::string, uuid, Uuid)        // the ticket presented in LoginFightServerReq.uuid
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC01, client -> fight server: the first message on a new fight-server connection.
class LoginFightServerReq final : public MessageBody {
    GAME_RECORD(LoginFightServerReq)
    GAME_FIELD(int32_t, roleId, RoleId)        // the player's role id
    GAME_FIELD(std::string, uuid, Uuid)        // the ticket of the last fight-ready reply
    GAME_FIELD(uint8_t, reconnect, Reconnect)  // 0 first log-in, 1 re-entering a running fight
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC02: result 1 = logged in; tempRoleId is the player's id in this fight.
class LoginFightServerResp final : public MessageBody {
    GAME_RECORD(LoginFightServerResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, tempRoleId, TempRoleId)  // kept as RoleData.PvpRoleId
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One skill of an army.
class SkillInfoVo final : public MessageBody {
    GAME_RECORD(SkillInfoVo)
    GAME_FIELD(int32_t, objId, ObjId)  // the owning army
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(uint8_t, position, Position)  // slot index
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army (a hero with its soldiers); the decimal text of objId is its army id in every
// in-fight message.
class WarriorDataVo final : public MessageBody {
    GAME_RECORD(WarriorDataVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, isMain, IsMain)              // 1 the participant's main army
    GAME_FIELD(uint8_t, skillControl, SkillControl)  // not read by the client
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(uint8_t, group, Group)
    GAME_FIELD(uint8_t, deployStatus, DeployStatus)
    GAME_FIELD(int32_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, heroStar, HeroStar)
    GAME_FIELD(int32_t, heroQuality, HeroQuality)  // the low byte selects the quality row
    GAME_FIELD(int32_t, emilitLevel, EmilitLevel)  // the soldiers' level
    GAME_FIELD(int32_t, soldierHP, SoldierHP)
    GAME_FIELD(int32_t, soldierCurHP, SoldierCurHP)
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(float, attack, Attack)
    GAME_FIELD(float, defend, Defend)
    GAME_FIELD(float, speed, Speed)
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(int32_t, currentHp, CurrentHp)
    GAME_FIELD(float, sx, Sx)
    GAME_FIELD(float, sz, Sz)
    GAME_FIELD(float, ry, Ry)
    GAME_FIELD(float, attackRange, AttackRange)
    GAME_FIELD(float, lookRange, LookRange)
    GAME_FIELD(float, attackSpeed, AttackSpeed)
    GAME_FIELD(float, bulletSpeed, BulletSpeed)
    GAME_FIELD(float, rotateSpeed, RotateSpeed)
    GAME_FIELD(int32_t, skillCount, SkillCount)
    GAME_FIELD(RecordList<SkillInfoVo>, warriorSkillList, WarriorSkillList)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One participant of a real-time fight.
class RoleInfoVo final : public MessageBody {
    GAME_RECORD(RoleInfoVo)
    GAME_FIELD(int32_t, fightRoleId, FightRoleId)        // LoginFightServerResp.tempRoleId for the player
    GAME_FIELD(std::string, nickName, NickName)          // also the name of its main army
    GAME_FIELD(uint8_t, stage, Stage)                    // military rank
    GAME_FIELD(int32_t, integral, Integral)              // not read by the client
    GAME_FIELD(uint8_t, side, Side)                      // 0 blue, any other value red
    GAME_FIELD(uint8_t, skillUsedGroup, SkillUsedGroup)  // the player's active skill group
    GAME_FIELD(int32_t, warriorDataCount, WarriorDataCount)
    GAME_FIELD(RecordList<WarriorDataVo>, warriorDataList, WarriorDataList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One building of a team battle.
class BattleBuildingVo final : public MessageBody {
    GAME_RECORD(BattleBuildingVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(int32_t, currentHp, CurrentHp)
    GAME_FIELD(std::string, npcNo, NpcNo)
    GAME_FIELD(uint8_t, side, Side)
    GAME_FIELD(int32_t, buildingIndex, BuildingIndex)  // place index on the map
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The whole battle as the fight server holds it: at the start (0xFC12), after a re-login
// (0xFC41) and completing a reconnect (0xFC43). A battleType outside 1, 2, 3, 5 decodes
// unchanged.
class CreateBattleDataResp final : public MessageBody {
    GAME_RECORD(CreateBattleDataResp)
    GAME_FIELD(uint8_t, battleType, BattleType)  // 1 fight type 9, 2 -> 16, 3 -> 14 (team battle), 5 -> 17
    GAME_FIELD(int32_t, gameTime, GameTime)
    GAME_FIELD(int32_t, morale, Morale)        // the player's side's morale in a team battle
    GAME_FIELD(std::string, npcGwNo, NpcGwNo)  // the team battle's NPC set
    GAME_FIELD(int32_t, roleInfoCount, RoleInfoCount)
    GAME_FIELD(RecordList<RoleInfoVo>, roleInfoList, RoleInfoList)
    GAME_FIELD(int32_t, battleBuildingCount, BattleBuildingCount)
    GAME_FIELD(RecordList<BattleBuildingVo>, buildingVoList, BuildingVoList)
    GAME_FIELD(int32_t, soldierCount, SoldierCount)
    GAME_FIELD(RecordList<SceneNpcVo>, npcList, NpcList)
    GAME_FIELD(int32_t, buffCount, BuffCount)
    GAME_FIELD(RecordList<SceneItemVo>, buffList, BuffList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC34: every participant is ready; the opening count-down starts.
class BeginCountDownResp final : public MessageBody {
    GAME_RECORD(BeginCountDownResp)
    GAME_FIELD(uint8_t, countDownTime, CountDownTime)  // seconds
    GAME_FIELD(int32_t, gameTiem, GameTiem)            // becomes the fight's time
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- end, result and return -----------------------------------------------------------------

// One participant's outcome.
class GameOverInfo final : public MessageBody {
    GAME_RECORD(GameOverInfo)
    GAME_FIELD(int32_t, temRoleId, TemRoleId)
    GAME_FIELD(uint8_t, winner, Winner)  // 1 won, 0 lost
    GAME_FIELD(int32_t, point, Point)
    GAME_FIELD(int32_t, money, Money)  // not read by the client
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC30: the fight is over; one entry per participant.
class GameOverResp final : public MessageBody {
    GAME_RECORD(GameOverResp)
    GAME_FIELD(
        int32_t, result,
        Result)  // 1 normal end; other values are shown as a game error, the end is handled all the same
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GameOverInfo>, gameOverInfos, GameOverInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC008: the player's arena standing after a real-time arena fight.
class EndFightResp final : public MessageBody {
    GAME_RECORD(EndFightResp)
    GAME_FIELD(int32_t, competitionValue, CompetitionValue)
    GAME_FIELD(uint8_t, competitionStage, CompetitionStage)
    GAME_FIELD(uint8_t, stageWinTimes, StageWinTimes)
    GAME_FIELD(uint8_t, stageLoseTimes, StageLoseTimes)
    GAME_FIELD(uint8_t, stageState, StageState)
    GAME_FIELD(uint8_t, isWin, IsWin)
    GAME_FIELD(uint8_t, targetRank, TargetRank)
    GAME_FIELD(int32_t, targetLevel, TargetLevel)
    GAME_FIELD(std::string, targetRoleName, TargetRoleName)
    GAME_FIELD(int32_t, fpPrizeNum, FpPrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, fpPrize, FpPrize)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC40: 1 = left the running fight.
class PlayerQuitGameResp final : public MessageBody {
    GAME_RECORD(PlayerQuitGameResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC022: 1 = go ahead to the city.
class ReCityFightResp final : public MessageBody {
    GAME_RECORD(ReCityFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- real-time arena standing (game server) -------------------------------------------------

// 0xC002: 1 = queued for a match.
class SubmitFightResp final : public MessageBody {
    GAME_RECORD(SubmitFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC004: 1 = the match request is cancelled.
class CancelFightResp final : public MessageBody {
    GAME_RECORD(CancelFightResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC010: the player's standing.
class QueryInfoResp final : public MessageBody {
    GAME_RECORD(QueryInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, winTimes, WinTimes)
    GAME_FIELD(int32_t, loseTimes, LoseTimes)
    GAME_FIELD(int32_t, competitionValue, CompetitionValue)
    GAME_FIELD(uint8_t, competitionStage, CompetitionStage)
    GAME_FIELD(uint8_t, stageWinTimes, StageWinTimes)
    GAME_FIELD(uint8_t, stageLoseTimes, StageLoseTimes)
    GAME_FIELD(uint8_t, stageState, StageState)
    GAME_FIELD(int32_t, rankNum, RankNum)
    GAME_FIELD(std::string, competitionAward,
               CompetitionAward)  // ranks with an award to collect, "3,5"; "" none
    GAME_FIELD(uint8_t, stageAward, StageAward)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC011, client -> game server: the rank-list page starting at this index.
class QueryRankReq final : public MessageBody {
    GAME_RECORD(QueryRankReq)
    GAME_FIELD(int32_t, startIndex, StartIndex)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One rank-list entry.
class QueryRankRes final : public MessageBody {
    GAME_RECORD(QueryRankRes)
    GAME_FIELD(int32_t, rankNum, RankNum)
    GAME_FIELD(uint8_t, militaryRank, MilitaryRank)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC012: one page of the rank list.
class QueryRankResp final : public MessageBody {
    GAME_RECORD(QueryRankResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QueryRankRes>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One fight: outcome and the opponent.
class FightHistoryRes final : public MessageBody {
    GAME_RECORD(FightHistoryRes)
    GAME_FIELD(uint8_t, isWin, IsWin)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(uint8_t, militaryRank, MilitaryRank)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC014: the player's recent real-time arena fights.
class FightHistoryResp final : public MessageBody {
    GAME_RECORD(FightHistoryResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FightHistoryRes>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC015, client -> game server: collect the award of this military rank.
class GetAwardReq final : public MessageBody {
    GAME_RECORD(GetAwardReq)
    GAME_FIELD(uint8_t, stage, Stage)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC016: on result 1, the rank whose award was collected.
class GetAwardResp final : public MessageBody {
    GAME_RECORD(GetAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, stage, Stage)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- the rest of the vocabulary: no sender or receiver in this client -----------------------

// The first two fields of LoginFightServerReq; 0xFC01 carries LoginFightServerReq instead.
class TestConnectReq final : public MessageBody {
    GAME_RECORD(TestConnectReq)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, uuid, Uuid)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC02 is decoded as LoginFightServerResp instead.
class TestConnectResp final : public MessageBody {
    GAME_RECORD(TestConnectResp)
    GAME_FIELD(int32_t, tempRoleId, TempRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC25, handled by nobody: joining a battle.
class JionBattleResp final : public MessageBody {
    GAME_RECORD(JionBattleResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, objId, ObjId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A battle state without participants; the client re-enters with CreateBattleDataResp.
class PlayerRecDataSycResp final : public MessageBody {
    GAME_RECORD(PlayerRecDataSycResp)
    GAME_FIELD(int32_t, gameTime, GameTime)
    GAME_FIELD(int32_t, morale, Morale)
    GAME_FIELD(int32_t, warriorDataCount, WarriorDataCount)
    GAME_FIELD(RecordList<WarriorDataVo>, warriorDataList, WarriorDataList)
    GAME_FIELD(int32_t, battleBuildingCount, BattleBuildingCount)
    GAME_FIELD(RecordList<BattleBuildingVo>, buildingVoList, BuildingVoList)
    GAME_FIELD(int32_t, soldierCount, SoldierCount)
    GAME_FIELD(RecordList<SceneNpcVo>, npcList, NpcList)
    GAME_FIELD(int32_t, buffCount, BuffCount)
    GAME_FIELD(RecordList<SceneItemVo>, buffList, BuffList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army's HP, position and facing.
class WarriorDataSycVo final : public MessageBody {
    GAME_RECORD(WarriorDataSycVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, heroHp, HeroHp)
    GAME_FIELD(int32_t, soldierHp, SoldierHp)
    GAME_FIELD(float, px, Px)
    GAME_FIELD(float, pz, Pz)
    GAME_FIELD(float, ry, Ry)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A single text.
class StringVo final : public MessageBody {
    GAME_RECORD(StringVo)
    GAME_FIELD(std::string, value, Value)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
