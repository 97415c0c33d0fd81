#pragma once
// Records that describe a hero everywhere in the protocol: its state (HeroInfoRe), one
// learned skill (HeroSkillRe) and an owned hero as the hero map keeps it (HeroDetailRe).
// Fields in wire order, big-endian.
#include <cstdint>
#include <memory>

#include "net/MessageBody.h"
#include "net/records/EquipRecords.h"

namespace game {

// A hero's state.
class HeroInfoRe final : public MessageBody {
    GAME_RECORD(HeroInfoRe)
    GAME_FIELD(int32_t, heroId, HeroId)              // unique per role; the hero map's key
    GAME_FIELD(int32_t, heroNo, HeroNo)              // the Hero table row
    GAME_FIELD(int16_t, deployStatus, DeployStatus)  // formation position; 0 not deployed, 1 the main hero
    GAME_FIELD(int16_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, heroExp, HeroExp)
    GAME_FIELD(int16_t, intimacyLevel, IntimacyLevel)  // closeness level
    GAME_FIELD(int32_t, intimacyValue, IntimacyValue)  // closeness points towards the next level
    GAME_FIELD(uint8_t, quality, Quality)              // awakening level
    GAME_FIELD(uint8_t, heroStar, HeroStar)
    GAME_FIELD(int32_t, fightValue, FightValue)  // as the server computed it
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One learned skill of a hero.
class HeroSkillRe final : public MessageBody {
    GAME_RECORD(HeroSkillRe)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int32_t, skillLevel, SkillLevel)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One owned hero. Both lists start empty. For the main hero equipList holds what it wears;
// for the others the awakening materials in its slots (EquipInfoRe.equipType names the slot).
class HeroDetailRe final : public MessageBody {
    GAME_RECORD(HeroDetailRe)
    GAME_FIELD(int32_t, heroId, HeroId)  // equals heroInfo's heroId
    GAME_FIELD(std::shared_ptr<HeroInfoRe>, heroInfo, HeroInfo)
    GAME_FIELD(int32_t, skillCount, SkillCount)
    GAME_FIELD(RecordList<HeroSkillRe>, skillList, SkillList)
    GAME_FIELD(int32_t, equipCount, EquipCount)
    GAME_FIELD(RecordList<EquipDetailRe>, equipList, EquipList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A hero's attribute set as the hero model computes it from the tables (wit is the
// intelligence, moveSpeed the speed). Every field starts at 0.
class HeroPropertyRe final : public MessageBody {
    GAME_RECORD(HeroPropertyRe)
    GAME_FIELD(int32_t, force, Force)
    GAME_FIELD(int32_t, wit, Wit)
    GAME_FIELD(int32_t, troops, Troops)
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(int32_t, attack, Attack)
    GAME_FIELD(int32_t, magicAttack, MagicAttack)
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
    GAME_FIELD(int32_t, radius, Radius)
    GAME_FIELD(int32_t, lookRange, LookRange)
    GAME_FIELD(int32_t, bulletSpeed, BulletSpeed)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
