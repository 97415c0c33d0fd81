#pragma once
// Both sides of a game-server fight as the server sends them inside the into-fight reply: a
// side, its armies (one hero with its troop and its battle statistics) and each army's skills.
// The army builders turn them into WarriorData. Beside them, the side query and a group of
// older fight records (rounds and waves, adding armies, deployment changes) that nothing sends
// or receives but that are kept so the registry knows every record of this protocol.
// Big-endian; fields listed in wire order unless a comment says otherwise.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One skill of an army.
class HeroSkillDataInfo final : public MessageBody {
    GAME_RECORD(HeroSkillDataInfo)
    GAME_FIELD(int32_t, index, Index)      // the skill's slot (passed on as a byte)
    GAME_FIELD(int64_t, heroId, HeroId)    // the owning army's id; the skill is filed under its decimal text
    GAME_FIELD(int32_t, skillNo, SkillNo)  // skill table number
    GAME_FIELD(int16_t, skillLv, SkillLv)
    GAME_FIELD(int32_t, AI, AI)            // the AI rule that releases the skill
    GAME_FIELD(uint8_t, AIOrder, AIOrder)  // priority among the army's skills
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army. The members are declared in the class's historical order (soldierLevel, skillNum
// and heroSkills before ad); setSequnce gives the wire order, where those three follow
// immunityDamage. Fields marked "unread" are decoded and not used by the client.
class FightArmyDataInfo final : public MessageBody {
    GAME_RECORD(FightArmyDataInfo)
    GAME_FIELD(int64_t, id, Id)  // sent back in the fight-end report (ArmyFightingInfo.id)
    GAME_FIELD(uint8_t, side, Side)  // 0 blue, 1 red
    GAME_FIELD(uint8_t, race, Race)  // unread
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(uint8_t, deployStatus, DeployStatus)  // 1 = the player's main hero
    GAME_FIELD(uint8_t, group, Group)
    GAME_FIELD(int16_t, heroLv, HeroLv)
    GAME_FIELD(uint8_t, starNum, StarNum)
    GAME_FIELD(uint8_t, eMiliType, EMiliType)  // arm type (EMiliType)
    GAME_FIELD(int32_t, nAdvLevel, NAdvLevel)  // awakening level; its low byte names the upgrade row
    GAME_FIELD(int32_t, force, Force)          // unread
    GAME_FIELD(int32_t, wit, Wit)              // unread
    GAME_FIELD(int32_t, troops, Troops)        // unread
    GAME_FIELD(int32_t, hp, Hp)                // full HP
    GAME_FIELD(int32_t, currHp, CurrHp)        // HP at the start (may be below hp)
    GAME_FIELD(int32_t, attack, Attack)
    GAME_FIELD(float, attackAvo, AttackAvo)  // unread
    GAME_FIELD(int32_t, magicAttack, MagicAttack)
    GAME_FIELD(float, magicAvo, MagicAvo)  // unread
    GAME_FIELD(float, crit, Crit)
    GAME_FIELD(float, critAvo, CritAvo)
    GAME_FIELD(float, skillCrit, SkillCrit)
    GAME_FIELD(float, skillCritAvo, SkillCritAvo)
    GAME_FIELD(int32_t, ignorAttackAvo, IgnorAttackAvo)
    GAME_FIELD(int32_t, ignorMagicAvo, IgnorMagicAvo)
    GAME_FIELD(float, miss, Miss)
    GAME_FIELD(float, hit, Hit)
    GAME_FIELD(float, moveSpeed, MoveSpeed)
    GAME_FIELD(float, cutCD, CutCD)  // unread
    GAME_FIELD(float, hpBack, HpBack)
    GAME_FIELD(float, cureUp, CureUp)  // unread
    GAME_FIELD(float, attackSpeed, AttackSpeed)
    GAME_FIELD(int32_t, attackDef, AttackDef)
    GAME_FIELD(int32_t, magicDef, MagicDef)
    GAME_FIELD(int32_t, attackRange, AttackRange)
    GAME_FIELD(int32_t, minRadius, MinRadius)  // unread
    GAME_FIELD(int32_t, maxRadius, MaxRadius)  // unread
    GAME_FIELD(float, lookRange, LookRange)
    GAME_FIELD(int32_t, bulletSpeed, BulletSpeed)
    GAME_FIELD(int16_t, soldierLevel, SoldierLevel)  // wire field 47
    GAME_FIELD(int32_t, skillNum, SkillNum)          // wire field 48
    GAME_FIELD(RecordList<HeroSkillDataInfo>, heroSkills, HeroSkills)  // wire field 49
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(int32_t, critMore, CritMore)
    GAME_FIELD(int32_t, critLess, CritLess)
    GAME_FIELD(int32_t, soldierHp, SoldierHp)  // full and current soldier HP
    GAME_FIELD(float, breakSoldierDef, BreakSoldierDef)
    GAME_FIELD(int32_t, reduceDamage, ReduceDamage)
    GAME_FIELD(float, immunityDamage, ImmunityDamage)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One side of a fight.
class FightSideData final : public MessageBody {
    GAME_RECORD(FightSideData)
    GAME_FIELD(int32_t, sideId, SideId)          // 0 the player's (blue) side, else the red side
    GAME_FIELD(int64_t, sideRoleId, SideRoleId)  // unread
    GAME_FIELD(std::string, sideName, SideName)  // the opponent's shown name in arena and mine fights
    GAME_FIELD(float, daoKeGong, DaoKeGong)      // arm-counter ratios, unread
    GAME_FIELD(float, gongKeqiang, GongKeqiang)
    GAME_FIELD(float, qiangKeQi, QiangKeQi)
    GAME_FIELD(float, qiKeDao, QiKeDao)
    GAME_FIELD(int32_t, fightArmyNum, FightArmyNum)
    GAME_FIELD(RecordList<FightArmyDataInfo>, armyInfos, ArmyInfos)
    GAME_FIELD(int32_t, fightAddArmyNum, FightAddArmyNum)
    // Property additions per army (matched by id), applied on morale changes in the defence and
    // mutual-attack fights; empty elsewhere.
    GAME_FIELD(RecordList<FightArmyDataInfo>, addArmyInfos, AddArmyInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA03, client -> game server.
class QueryFightSideReq final : public MessageBody {
    GAME_RECORD(QueryFightSideReq)
    GAME_FIELD(int32_t, deployType, DeployType)  // a DeployType value
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class QueryFightArmyDataInfo final : public MessageBody {
    GAME_RECORD(QueryFightArmyDataInfo)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int64_t, id, Id)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, pos, Pos)
    GAME_FIELD(int32_t, deployPos, DeployPos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class QueryFightSideInfo final : public MessageBody {
    GAME_RECORD(QueryFightSideInfo)
    GAME_FIELD(int32_t, sideId, SideId)
    GAME_FIELD(int32_t, isRole, IsRole)
    GAME_FIELD(int32_t, formationNo, FormationNo)
    GAME_FIELD(int32_t, fightArmyNum, FightArmyNum)
    GAME_FIELD(RecordList<QueryFightArmyDataInfo>, armyInfos, ArmyInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAA04, game server -> client.
class QueryFightSideResp final : public MessageBody {
    GAME_RECORD(QueryFightSideResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, gwNo, GwNo)              // unread
    GAME_FIELD(int32_t, roleSideNums, RoleSideNums)  // unread
    GAME_FIELD(int32_t, sizeNum, SizeNum)
    GAME_FIELD(RecordList<QueryFightSideInfo>, sizeList, SizeList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The records below have no message id, sender or receiver in this client.

class FightResp final : public MessageBody {
    GAME_RECORD(FightResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, id, Id)
    GAME_FIELD(std::string, mapType, MapType)
    GAME_FIELD(int32_t, fightType, FightType)
    GAME_FIELD(int32_t, battleId, BattleId)
    GAME_FIELD(int32_t, battleStatus, BattleStatus)
    GAME_FIELD(std::string, checkActionStr, CheckActionStr)
    GAME_FIELD(int32_t, maxRound, MaxRound)
    GAME_FIELD(int32_t, cunRoundWave, CunRoundWave)
    GAME_FIELD(int32_t, nextArmyShowCondition, NextArmyShowCondition)
    GAME_FIELD(float, nextArmyShowNum, NextArmyShowNum)
    GAME_FIELD(int32_t, roundFightType, RoundFightType)
    GAME_FIELD(int32_t, endTime, EndTime)
    GAME_FIELD(int32_t, endTimeType, EndTimeType)
    GAME_FIELD(int32_t, sizeNum, SizeNum)
    GAME_FIELD(RecordList<FightSideData>, sizeList, SizeList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class FightAddArmyReq final : public MessageBody {
    GAME_RECORD(FightAddArmyReq)
    GAME_FIELD(int64_t, fightId, FightId)
    GAME_FIELD(int32_t, round, Round)
    GAME_FIELD(int32_t, roundType, RoundType)
    GAME_FIELD(int32_t, wave, Wave)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class FightAddArmyResp final : public MessageBody {
    GAME_RECORD(FightAddArmyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, fightId, FightId)
    GAME_FIELD(int32_t, round, Round)
    GAME_FIELD(int32_t, curRoundWave, CurRoundWave)
    GAME_FIELD(int32_t, curRoundMaxWave, CurRoundMaxWave)
    GAME_FIELD(int32_t, nextArmyShowCondition, NextArmyShowCondition)
    GAME_FIELD(float, nextArmyShowNum, NextArmyShowNum)
    GAME_FIELD(int32_t, roundFightType, RoundFightType)
    GAME_FIELD(std::string, mapType, MapType)
    GAME_FIELD(int32_t, endTime, EndTime)
    GAME_FIELD(int32_t, endTimeType, EndTimeType)
    GAME_FIELD(int32_t, sizeNum, SizeNum)
    GAME_FIELD(RecordList<FightSideData>, sizeList, SizeList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class FightArmyProperty final : public MessageBody {
    GAME_RECORD(FightArmyProperty)
    GAME_FIELD(int32_t, type, Type)
    GAME_FIELD(int32_t, force, Force)
    GAME_FIELD(int32_t, wit, Wit)
    GAME_FIELD(int32_t, troops, Troops)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ChgDeployPosInfo final : public MessageBody {
    GAME_RECORD(ChgDeployPosInfo)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, deployPos, DeployPos)
    GAME_FIELD(int32_t, posInFormation, PosInFormation)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ChgDeployPosReq final : public MessageBody {
    GAME_RECORD(ChgDeployPosReq)
    GAME_FIELD(int32_t, deployType, DeployType)
    GAME_FIELD(int32_t, formationNo, FormationNo)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<ChgDeployPosInfo>, chgPosInfos, ChgPosInfos)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ChgDeployPosResp final : public MessageBody {
    GAME_RECORD(ChgDeployPosResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, playAction, PlayAction)
    GAME_FIELD(std::string, heroIds, HeroIds)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
