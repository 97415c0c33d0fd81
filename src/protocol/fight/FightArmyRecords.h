#pragma once
// The armies of both sides of a fight as the game server sets them up (inside IntoFightResp):
// a side, its armies (a hero with its troop and battle statistics) and each army's skills.
// Fields in wire order, big-endian.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One skill of an army.
class HeroSkillDataInfo final : public MessageBody {
    GAME_RECORD(HeroSkillDataInfo)
    GAME_FIELD(int32_t, index, Index)    // the skill's slot
    GAME_FIELD(int64_t, heroId, HeroId)  // the owning army's id
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int16_t, skillLv, SkillLv)
    GAME_FIELD(int32_t, AI, AI)            // the AI rule that releases the skill
    GAME_FIELD(uint8_t, AIOrder, AIOrder)  // priority among the army's skills
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army: a hero with its troop.
class FightArmyDataInfo final : public MessageBody {
    GAME_RECORD(FightArmyDataInfo)
    GAME_FIELD(int64_t, id, Id)
    GAME_FIELD(uint8_t, side, Side)  // 0 blue, 1 red
    GAME_FIELD(uint8_t, race, Race)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(uint8_t, deployStatus, DeployStatus)  // 1 the player's main hero
    GAME_FIELD(uint8_t, group, Group)
    GAME_FIELD(int16_t, heroLv, HeroLv)
    GAME_FIELD(uint8_t, starNum, StarNum)
    GAME_FIELD(uint8_t, eMiliType, EMiliType)
    GAME_FIELD(int32_t, nAdvLevel, NAdvLevel)  // awakening level
    GAME_FIELD(int32_t, force, Force)
    GAME_FIELD(int32_t, wit, Wit)
    GAME_FIELD(int32_t, troops, Troops)
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(int32_t, currHp, CurrHp)
    GAME_FIELD(int32_t, attack, Attack)
    GAME_FIELD(float, attackAvo, AttackAvo)
    GAME_FIELD(int32_t, magicAttack, MagicAttack)
    GAME_FIELD(float, magicAvo, MagicAvo)
    GAME_FIELD(float, crit, Crit)
    GAME_FIELD(float, critAvo, CritAvo)
    GAME_FIELD(float, skillCrit, SkillCrit)
    GAME_FIELD(float, skillCritAvo, SkillCritAvo)
    GAME_FIELD(int32_t, ignorAttackAvo, IgnorAttackAvo)
    GAME_FIELD(int32_t, ignorMagicAvo, IgnorMagicAvo)
    GAME_FIELD(float, miss, Miss)
    GAME_FIELD(float, hit, Hit)
    GAME_FIELD(float, moveSpeed, MoveSpeed)
    GAME_FIELD(float, cutCD, CutCD)
    GAME_FIELD(float, hpBack, HpBack)
    GAME_FIELD(float, cureUp, CureUp)
    GAME_FIELD(float, attackSpeed, AttackSpeed)
    GAME_FIELD(int32_t, attackDef, AttackDef)
    GAME_FIELD(int32_t, magicDef, MagicDef)
    GAME_FIELD(int32_t, attackRange, AttackRange)
    GAME_FIELD(int32_t, minRadius, MinRadius)
    GAME_FIELD(int32_t, maxRadius, MaxRadius)
    GAME_FIELD(float, lookRange, LookRange)
    GAME_FIELD(int32_t, bulletSpeed, BulletSpeed)
    GAME_FIELD(int16_t, soldierLevel, SoldierLevel)
    GAME_FIELD(int32_t, skillNum, SkillNum)
    GAME_FIELD(RecordList<HeroSkillDataInfo>, heroSkills, HeroSkills)
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(int32_t, critMore, CritMore)
    GAME_FIELD(int32_t, critLess, CritLess)
    GAME_FIELD(int32_t, soldierHp, SoldierHp)
    GAME_FIELD(float, breakSoldierDef, BreakSoldierDef)
    GAME_FIELD(int32_t, reduceDamage, ReduceDamage)
    GAME_FIELD(float, immunityDamage, ImmunityDamage)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    // Wire order differs from the declaration order above (soldierLevel and the skills come
    // after immunityDamage on the wire).
    void setSequnce(ProtocolSequence& ps) const override;
};

// One side of a fight.
class FightSideData final : public MessageBody {
    GAME_RECORD(FightSideData)
    GAME_FIELD(int32_t, sideId, SideId)  // 0 the player's (blue) side
    GAME_FIELD(int64_t, sideRoleId, SideRoleId)
    GAME_FIELD(std::string, sideName, SideName)
    GAME_FIELD(float, daoKeGong, DaoKeGong)
    GAME_FIELD(float, gongKeqiang, GongKeqiang)
    GAME_FIELD(float, qiangKeQi, QiangKeQi)
    GAME_FIELD(float, qiKeDao, QiKeDao)
    GAME_FIELD(int32_t, fightArmyNum, FightArmyNum)
    GAME_FIELD(RecordList<FightArmyDataInfo>, armyInfos, ArmyInfos)
    GAME_FIELD(int32_t, fightAddArmyNum, FightAddArmyNum)
    GAME_FIELD(RecordList<FightArmyDataInfo>, addArmyInfos, AddArmyInfos)  // bonus lines by army id
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
