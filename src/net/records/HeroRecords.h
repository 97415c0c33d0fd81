#pragma once
// Records that describe a hero everywhere in the protocol: its state (HeroInfoRe), one
// learned skill (HeroSkillRe) and an owned hero as the hero map keeps it (HeroDetailRe).
// Fields in wire order, big-endian.
#include <cstdint>
#include <string>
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

// One piece of a hero equipment list (inside HeroEquipsInfo); read by no receiver.
class HeroEquipDetailInfo final : public MessageBody {
    GAME_RECORD(HeroEquipDetailInfo)
    GAME_FIELD(int32_t, pos, Pos)
    GAME_FIELD(int32_t, equipNo, EquipNo)
    GAME_FIELD(int32_t, addStar, AddStar)
    GAME_FIELD(int64_t, equipId, EquipId)
    GAME_FIELD(int32_t, equipLevel, EquipLevel)
    GAME_FIELD(int32_t, equipExp, EquipExp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A hero's pieces; read by no receiver.
class HeroEquipsInfo final : public MessageBody {
    GAME_RECORD(HeroEquipsInfo)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipNum, EquipNum)
    GAME_FIELD(RecordList<HeroEquipDetailInfo>, equips, Equips)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Filled by HeroMsgSender::QueryHeroProperty and QueryHeroEquip, never sent: the hero query
// (0xA401) is a head alone.
class QueryHeroReq final : public MessageBody {
    GAME_RECORD(QueryHeroReq)
    GAME_FIELD(std::string, idStr, IdStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Filled by HeroMsgSender::QueryHeroEquip, never sent.
class QueryHeroEquipReq final : public MessageBody {
    GAME_RECORD(QueryHeroEquipReq)
    GAME_FIELD(std::string, idStr, IdStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA402: the heroes. `idStr` empty: the whole list; else hero ids joined by ",": the
// entries of `list` added or replaced, or, with `list` empty, those heroes removed.
class QueryHeroResp final : public MessageBody {
    GAME_RECORD(QueryHeroResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, idStr, IdStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<HeroDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA405: `num` levels up (1 or 10).
class HeroUpgradeReq final : public MessageBody {
    GAME_RECORD(HeroUpgradeReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, num, Num)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA406: the hero after the change and one resource change (as RoleData::UpdateSourceNum
// takes it); the star-up and awakening replies carry the same.
class HeroUpgradeResp final : public MessageBody {
    GAME_RECORD(HeroUpgradeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<HeroInfoRe>, heroInfo, HeroInfo)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA409.
class HeroStarUpReq final : public MessageBody {
    GAME_RECORD(HeroStarUpReq)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA410.
class HeroStarUpResp final : public MessageBody {
    GAME_RECORD(HeroStarUpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<HeroInfoRe>, heroInfo, HeroInfo)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA407: awaken with the materials in the hero's slots.
class HeroColorUpReq final : public MessageBody {
    GAME_RECORD(HeroColorUpReq)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA408.
class HeroColorUpResp final : public MessageBody {
    GAME_RECORD(HeroColorUpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<HeroInfoRe>, heroInfo, HeroInfo)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA417: closeness items; the action byte goes first (0 `itemNum` of `itemNo`, 1 one-key
// with both 0).
class HeroPropUseReq final : public MessageBody {
    GAME_RECORD(HeroPropUseReq)
    GAME_FIELD(uint8_t, action, Action)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(int32_t, itemNum, ItemNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA418.
class HeroPropUseResp final : public MessageBody {
    GAME_RECORD(HeroPropUseResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<HeroInfoRe>, heroInfo, HeroInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA403: recruit hero `heroNo` from its soul stones.
class MergeHeroReq final : public MessageBody {
    GAME_RECORD(MergeHeroReq)
    GAME_FIELD(int32_t, heroNo, HeroNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA404: the new hero.
class MergeHeroResp final : public MessageBody {
    GAME_RECORD(MergeHeroResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<HeroDetailRe>, heroDetail, HeroDetail)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Records with no message id, exchanged by no screen.
class UpdateHeroReq final : public MessageBody {
    GAME_RECORD(UpdateHeroReq)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, num, Num)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class UpdateHeroResp final : public MessageBody {
    GAME_RECORD(UpdateHeroResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, num, Num)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class AdvanceReq final : public MessageBody {
    GAME_RECORD(AdvanceReq)
    GAME_FIELD(int64_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class AdvanceResp final : public MessageBody {
    GAME_RECORD(AdvanceResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ColorUpReq final : public MessageBody {
    GAME_RECORD(ColorUpReq)
    GAME_FIELD(int64_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ColorUpResp final : public MessageBody {
    GAME_RECORD(ColorUpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class HeroListDetail final : public MessageBody {
    GAME_RECORD(HeroListDetail)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, lv, Lv)
    GAME_FIELD(int32_t, star, Star)
    GAME_FIELD(int32_t, quality, Quality)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(float, totalHp, TotalHp)
    GAME_FIELD(float, hp, Hp)
    GAME_FIELD(float, mp, Mp)
    GAME_FIELD(int32_t, fighted, Fighted)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class HeroListResp final : public MessageBody {
    GAME_RECORD(HeroListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<HeroListDetail>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- hero equipment (0xA453 / 0xA454) and the equipment query records no screen exchanges ----

// 0xA453: action 1 puts piece `equipId` on the hero, 2 takes it off, 3 puts on a one-key set
// (`equipId` then decimal ids joined by ","); equipType 0 for equipment, else the awakening
// slot's material type. The type goes before the action, unlike the sender's arguments.
class OperateEquipReq final : public MessageBody {
    GAME_RECORD(OperateEquipReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(std::string, equipId, EquipId)
    GAME_FIELD(uint8_t, equipType, EquipType)
    GAME_FIELD(uint8_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA454: the hero's new fight value, what was put on and taken off (each "" when nothing; for
// action 3 decimal ids joined by ",", else one id), and the request's action and type.
class OperateEquipResp final : public MessageBody {
    GAME_RECORD(OperateEquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(std::string, upEquipId, UpEquipId)
    GAME_FIELD(std::string, downEquipId, DownEquipId)
    GAME_FIELD(uint8_t, action, Action)
    GAME_FIELD(uint8_t, equipType, EquipType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Records with no id that no receiver registers.
class QueryHeroEquipResp final : public MessageBody {
    GAME_RECORD(QueryHeroEquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, heroId, HeroId)
    GAME_FIELD(int32_t, heroNum, HeroNum)
    GAME_FIELD(RecordList<HeroEquipsInfo>, heroLIst, HeroLIst)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class RefreshHeroEquipResp final : public MessageBody {
    GAME_RECORD(RefreshHeroEquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<HeroEquipDetailInfo>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- skills (0xA411 / 0xA412) and skill points (notice 0xA039) ------------------------------

// 0xA411: upType 0 one level, 1 as far as the player can go at once.
class HeroSkillUpReq final : public MessageBody {
    GAME_RECORD(HeroSkillUpReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(uint8_t, upType, UpType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA412: the hero's new fight value, the skill's new level, the cost, the role's skill points
// left and the server time (ms) from which the next point regenerates.
class HeroSkillUpResp final : public MessageBody {
    GAME_RECORD(HeroSkillUpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int32_t, skillLevel, SkillLevel)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(int32_t, tech, Tech)
    GAME_FIELD(int64_t, lastRecoverTechTime, LastRecoverTechTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA039, a notice without result: the role's skill points, their regeneration time and the
// purchases made today.
class NotifyRefTechResp final : public MessageBody {
    GAME_RECORD(NotifyRefTechResp)
    GAME_FIELD(int32_t, tech, Tech)
    GAME_FIELD(int64_t, lastRefTechTime, LastRefTechTime)
    GAME_FIELD(int16_t, buyTimeNum, BuyTimeNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Skill point records with no id.
class QueryTechResp final : public MessageBody {
    GAME_RECORD(QueryTechResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, tech, Tech)
    GAME_FIELD(int32_t, buyTechNum, BuyTechNum)
    GAME_FIELD(int64_t, techTime, TechTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BuTechResp final : public MessageBody {
    GAME_RECORD(BuTechResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
