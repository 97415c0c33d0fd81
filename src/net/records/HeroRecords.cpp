/*
 * Describes how hero records are laid out on the wire, from a hero's state, skills and equipment
 * to the requests and replies that change them. Each setSequnce appends field names to the
 * sequence it is given, and the call order is the wire order. Larger records are built from
 * smaller ones: HeroDetailRe nests HeroInfoRe and lists of skills and equipment, and the hero
 * query and recruit replies nest HeroDetailRe in turn. Nested types and count fields are referred
 * to by string, so the compiler does not notice a misspelt or outdated name.
 */
#include "net/records/HeroRecords.h"

namespace game {

void HeroInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("heroNo", 0);
    // The widths are mixed: deployStatus, heroLevel and intimacyLevel are 16-bit, quality and
    // heroStar 8-bit, the rest 32-bit. The declared fields add up to 28 bytes, and widening one in
    // the header shifts everything after it.
    ps.add("deployStatus", 0);
    ps.add("heroLevel", 0);
    ps.add("heroExp", 0);
    ps.add("intimacyLevel", 0);
    ps.add("intimacyValue", 0);
    ps.add("quality", 0);
    ps.add("heroStar", 0);
    ps.add("fightValue", 0);
}

void HeroSkillRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("skillNo", 0);
    ps.add("skillLevel", 0);
}

void HeroDetailRe::setSequnce(ProtocolSequence& ps) const {
    // The hero id occurs twice, here and as the first field of heroInfo, and both must hold the
    // same value.
    ps.add("heroId", 0);
    ps.addObject("heroInfo", "HeroInfoRe");
    // Each count stands directly before its own list. With skillCount 2, two HeroSkillRe entries
    // come before equipCount, so the position of equipCount depends on the number of skills.
    ps.add("skillCount", 0);
    ps.addObjectArray("skillList", "HeroSkillRe", "skillCount");
    ps.add("equipCount", 0);
    ps.addObjectArray("equipList", "EquipDetailRe", "equipCount");
}

void HeroPropertyRe::setSequnce(ProtocolSequence& ps) const {
    // All 26 fields are four bytes wide, 15 integers and 11 floats. Swapping two of them therefore
    // keeps the record's size and shows up only as wrong attribute values.
    ps.add("force", 0);
    ps.add("wit", 0);
    ps.add("troops", 0);
    ps.add("hp", 0);
    ps.add("ad", 0);
    ps.add("attack", 0);
    ps.add("magicAttack", 0);
    ps.add("crit", 0);
    ps.add("critAvo", 0);
    ps.add("skillCrit", 0);
    ps.add("skillCritAvo", 0);
    ps.add("ignorAttackAvo", 0);
    ps.add("ignorMagicAvo", 0);
    ps.add("miss", 0);
    ps.add("hit", 0);
    ps.add("moveSpeed", 0);
    ps.add("cutCD", 0);
    ps.add("hpBack", 0);
    ps.add("cureUp", 0);
    ps.add("attackSpeed", 0);
    ps.add("attackDef", 0);
    ps.add("magicDef", 0);
    ps.add("attackRange", 0);
    ps.add("radius", 0);
    ps.add("lookRange", 0);
    ps.add("bulletSpeed", 0);
}

void HeroEquipDetailInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("pos", 0);
    ps.add("equipNo", 0);
    ps.add("addStar", 0);
    // equipId is the one 64-bit field here; its neighbours are 32-bit.
    ps.add("equipId", 0);
    ps.add("equipLevel", 0);
    ps.add("equipExp", 0);
}

void HeroEquipsInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipNum", 0);
    ps.addObjectArray("equips", "HeroEquipDetailInfo", "equipNum");
}

void QueryHeroReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("idStr", 0);
}

void QueryHeroEquipReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("idStr", 0);
}

void QueryHeroResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // idStr decides how the list is to be read, so count 0 has two meanings. With "12,15" it
    // removes those two heroes; with an empty idStr it is a whole list that contains no heroes.
    ps.add("idStr", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "HeroDetailRe", "count");
}

void HeroUpgradeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("num", 0);
}

void HeroUpgradeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // The whole hero state comes back, not just the changed level. HeroStarUpResp and
    // HeroColorUpResp use this same order of result, hero, resource type and change.
    ps.addObject("heroInfo", "HeroInfoRe");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void HeroStarUpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
}

void HeroStarUpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addObject("heroInfo", "HeroInfoRe");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void HeroColorUpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
}

void HeroColorUpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addObject("heroInfo", "HeroInfoRe");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void HeroPropUseReq::setSequnce(ProtocolSequence& ps) const {
    // All four fields are listed for both actions. A one-key request for hero 12 is action 1,
    // heroId 12, then itemNo 0 and itemNum 0.
    ps.add("action", 0);
    ps.add("heroId", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
}

void HeroPropUseResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // Unlike the upgrade, star-up and awakening replies, this one ends after the hero and carries
    // no resource change.
    ps.addObject("heroInfo", "HeroInfoRe");
}

void MergeHeroReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroNo", 0);
}

void MergeHeroResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addObject("heroDetail", "HeroDetailRe");
}

void UpdateHeroReq::setSequnce(ProtocolSequence& ps) const {
    // The names match HeroUpgradeReq, but heroId is 64-bit here and 32-bit there, so the fields
    // take 12 bytes against 8 and the two records cannot stand in for each other.
    ps.add("heroId", 0);
    ps.add("num", 0);
}

void UpdateHeroResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("num", 0);
}

void AdvanceReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
}

void AdvanceResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // The reply declares heroId as 32-bit, although AdvanceReq declares it as 64-bit.
    ps.add("heroId", 0);
}

void ColorUpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
}

void ColorUpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
}

void HeroListDetail::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("heroNo", 0);
    ps.add("lv", 0);
    ps.add("star", 0);
    ps.add("quality", 0);
    ps.add("fightValue", 0);
    // totalHp, hp and mp are floats, whereas hp in HeroPropertyRe is an integer.
    ps.add("totalHp", 0);
    ps.add("hp", 0);
    ps.add("mp", 0);
    ps.add("fighted", 0);
}

void HeroListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "HeroListDetail", "count");
}

void OperateEquipReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipId", 0);
    ps.add("equipType", 0);
    ps.add("action", 0);
}

void OperateEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
    ps.add("upEquipId", 0);
    ps.add("downEquipId", 0);
    // The action precedes the type here, the reverse of OperateEquipReq. Both are single bytes, so
    // mixing up the two orders would not change the length, only exchange the values.
    ps.add("action", 0);
    ps.add("equipType", 0);
}

void QueryHeroEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("heroNum", 0);
    ps.addObjectArray("heroLIst", "HeroEquipsInfo", "heroNum");
}

void RefreshHeroEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // heroId is a 64-bit number here but a string in QueryHeroEquipResp.
    ps.add("heroId", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "HeroEquipDetailInfo", "count");
}

void HeroSkillUpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("skillNo", 0);
    ps.add("upType", 0);
}

void HeroSkillUpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
    ps.add("skillNo", 0);
    ps.add("skillLevel", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    // tech is the number of points left after the upgrade, not the number spent; the cost is in
    // sourceType and sourceChange.
    ps.add("tech", 0);
    ps.add("lastRecoverTechTime", 0);
}

void NotifyRefTechResp::setSequnce(ProtocolSequence& ps) const {
    // This notice starts directly with the points, so a reader expecting a leading result would
    // take tech for it.
    ps.add("tech", 0);
    ps.add("lastRefTechTime", 0);
    ps.add("buyTimeNum", 0);
}

void QueryTechResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("tech", 0);
    // The purchase count comes before the time and is 32-bit, while NotifyRefTechResp puts it last
    // as 16-bit.
    ps.add("buyTechNum", 0);
    ps.add("techTime", 0);
}

void BuTechResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

// Every record laid out above has its line here, including those that only occur nested.
// EquipDetailRe, used by HeroDetailRe, is not among them, so a new record defined here needs both
// a layout and a line.
GAME_REGISTER_RECORD(HeroInfoRe)
GAME_REGISTER_RECORD(HeroSkillRe)
GAME_REGISTER_RECORD(HeroDetailRe)
GAME_REGISTER_RECORD(HeroPropertyRe)
GAME_REGISTER_RECORD(HeroEquipDetailInfo)
GAME_REGISTER_RECORD(HeroEquipsInfo)
GAME_REGISTER_RECORD(QueryHeroReq)
GAME_REGISTER_RECORD(QueryHeroEquipReq)
GAME_REGISTER_RECORD(QueryHeroResp)
GAME_REGISTER_RECORD(HeroUpgradeReq)
GAME_REGISTER_RECORD(HeroUpgradeResp)
GAME_REGISTER_RECORD(HeroStarUpReq)
GAME_REGISTER_RECORD(HeroStarUpResp)
GAME_REGISTER_RECORD(HeroColorUpReq)
GAME_REGISTER_RECORD(HeroColorUpResp)
GAME_REGISTER_RECORD(HeroPropUseReq)
GAME_REGISTER_RECORD(HeroPropUseResp)
GAME_REGISTER_RECORD(MergeHeroReq)
GAME_REGISTER_RECORD(MergeHeroResp)
GAME_REGISTER_RECORD(UpdateHeroReq)
GAME_REGISTER_RECORD(UpdateHeroResp)
GAME_REGISTER_RECORD(AdvanceReq)
GAME_REGISTER_RECORD(AdvanceResp)
GAME_REGISTER_RECORD(ColorUpReq)
GAME_REGISTER_RECORD(ColorUpResp)
GAME_REGISTER_RECORD(HeroListDetail)
GAME_REGISTER_RECORD(HeroListResp)
GAME_REGISTER_RECORD(OperateEquipReq)
GAME_REGISTER_RECORD(OperateEquipResp)
GAME_REGISTER_RECORD(QueryHeroEquipResp)
GAME_REGISTER_RECORD(RefreshHeroEquipResp)
GAME_REGISTER_RECORD(HeroSkillUpReq)
GAME_REGISTER_RECORD(HeroSkillUpResp)
GAME_REGISTER_RECORD(NotifyRefTechResp)
GAME_REGISTER_RECORD(QueryTechResp)
GAME_REGISTER_RECORD(BuTechResp)

}  // namespace game
