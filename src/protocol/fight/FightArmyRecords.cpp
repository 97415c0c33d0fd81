/*
 * Lists the fields of three nested records in the order they travel: a side contains armies, and
 * an army contains skills. Each object array names its element type by a string equal to a class
 * name registered at the end, and names the field that holds its length. That count is added
 * before its array, so it is already known when the elements are reached.
 */
#include "protocol/fight/FightArmyRecords.h"

namespace game {

void HeroSkillDataInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("index", 0);
    ps.add("heroId", 0);
    ps.add("skillNo", 0);
    ps.add("skillLv", 0);
    ps.add("AI", 0);
    ps.add("AIOrder", 0);
}

void FightArmyDataInfo::setSequnce(ProtocolSequence& ps) const {
    // The position in this list is the position on the wire, so moving, dropping or inserting a
    // name shifts every field after it. The spelling follows the declared fields, including
    // "ignorAttackAvo".
    for (const char* name :
         {"id",          "side",        "race",         "heroNo",         "deployStatus",  "group",
          "heroLv",      "starNum",     "eMiliType",    "nAdvLevel",      "force",         "wit",
          "troops",      "hp",          "currHp",       "attack",         "attackAvo",     "magicAttack",
          "magicAvo",    "crit",        "critAvo",      "skillCrit",      "skillCritAvo",  "ignorAttackAvo",
          "ignorMagicAvo", "miss",      "hit",          "moveSpeed",      "cutCD",         "hpBack",
          "cureUp",      "attackSpeed", "attackDef",    "magicDef",       "attackRange",   "minRadius",
          "maxRadius",   "lookRange",   "bulletSpeed",  "ad",             "critMore",      "critLess",
          "soldierHp",   "breakSoldierDef", "reduceDamage", "immunityDamage", "soldierLevel", "skillNum"})
        ps.add(name, 0);
    // With skillNum 2, two skill records lie between the count and equipNoStr.
    ps.addObjectArray("heroSkills", "HeroSkillDataInfo", "skillNum");
    ps.addString("equipNoStr", "flashCode", 0);
}

void FightSideData::setSequnce(ProtocolSequence& ps) const {
    ps.add("sideId", 0);
    ps.add("sideRoleId", 0);
    ps.addString("sideName", "flashCode", 0);
    ps.add("daoKeGong", 0);
    ps.add("gongKeqiang", 0);
    ps.add("qiangKeQi", 0);
    ps.add("qiKeDao", 0);
    // The two army lists share a record type but have separate counts, each directly ahead of its
    // own list.
    ps.add("fightArmyNum", 0);
    ps.addObjectArray("armyInfos", "FightArmyDataInfo", "fightArmyNum");
    ps.add("fightAddArmyNum", 0);
    ps.addObjectArray("addArmyInfos", "FightArmyDataInfo", "fightAddArmyNum");
}

GAME_REGISTER_RECORD(HeroSkillDataInfo)
GAME_REGISTER_RECORD(FightArmyDataInfo)
GAME_REGISTER_RECORD(FightSideData)

}  // namespace game
