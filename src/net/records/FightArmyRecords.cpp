/*
 * Lists the fields of the fight and deployment messages in the order they travel. Each setSequnce
 * only appends to the ProtocolSequence it is given and reads no member, so a record has one layout
 * whatever its values. Records nest by name: FightResp and FightAddArmyResp hold FightSideData,
 * which holds FightArmyDataInfo, which holds HeroSkillDataInfo. A list entry names its element
 * record and a count field added just before it, and the block at the end registers each record
 * defined here.
 */
#include "net/records/FightArmyRecords.h"

namespace game {

void HeroSkillDataInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("index", 0);
    ps.add("heroId", 0);
    ps.add("skillNo", 0);
    ps.add("skillLv", 0);
    ps.add("AI", 0);
    ps.add("AIOrder", 0);
}

// The order of these calls, not the member order of the class, is the layout: ad follows
// bulletSpeed as field 40, while soldierLevel, skillNum and heroSkills are fields 47 to 49.
// Sorting the calls to match the class would move every field from 40 to 49.
void FightArmyDataInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    ps.add("side", 0);
    ps.add("race", 0);
    ps.add("heroNo", 0);
    ps.add("deployStatus", 0);
    ps.add("group", 0);
    ps.add("heroLv", 0);
    ps.add("starNum", 0);
    ps.add("eMiliType", 0);
    ps.add("nAdvLevel", 0);
    ps.add("force", 0);
    ps.add("wit", 0);
    ps.add("troops", 0);
    ps.add("hp", 0);
    ps.add("currHp", 0);
    ps.add("attack", 0);
    ps.add("attackAvo", 0);
    ps.add("magicAttack", 0);
    ps.add("magicAvo", 0);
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
    ps.add("minRadius", 0);
    ps.add("maxRadius", 0);
    ps.add("lookRange", 0);
    ps.add("bulletSpeed", 0);
    ps.add("ad", 0);
    ps.add("critMore", 0);
    ps.add("critLess", 0);
    ps.add("soldierHp", 0);
    ps.add("breakSoldierDef", 0);
    ps.add("reduceDamage", 0);
    ps.add("immunityDamage", 0);
    ps.add("soldierLevel", 0);
    ps.add("skillNum", 0);
    // The count has to come before the list. With skillNum 2, two HeroSkillDataInfo records follow
    // and then equipNoStr; with 0, equipNoStr comes directly after skillNum.
    ps.addObjectArray("heroSkills", "HeroSkillDataInfo", "skillNum");
    ps.addString("equipNoStr", "flashCode", 0);
}

void FightSideData::setSequnce(ProtocolSequence& ps) const {
    ps.add("sideId", 0);
    ps.add("sideRoleId", 0);
    ps.addString("sideName", "flashCode");
    ps.add("daoKeGong", 0);
    ps.add("gongKeqiang", 0);
    ps.add("qiangKeQi", 0);
    ps.add("qiKeDao", 0);
    ps.add("fightArmyNum", 0);
    // Both lists hold FightArmyDataInfo but each has its own count, so three armies and one
    // addition travel as 3, three records, 1, one record.
    ps.addObjectArray("armyInfos", "FightArmyDataInfo", "fightArmyNum");
    ps.add("fightAddArmyNum", 0);
    ps.addObjectArray("addArmyInfos", "FightArmyDataInfo", "fightAddArmyNum");
}

void QueryFightSideReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("deployType", 0);
}

void QueryFightArmyDataInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("id", 0);
    ps.add("heroNo", 0);
    ps.add("pos", 0);
    ps.add("deployPos", 0);
}

void QueryFightSideInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("sideId", 0);
    ps.add("isRole", 0);
    ps.add("formationNo", 0);
    ps.add("fightArmyNum", 0);
    ps.addObjectArray("armyInfos", "QueryFightArmyDataInfo", "fightArmyNum");
}

void QueryFightSideResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("gwNo", "flashCode", 0);
    ps.add("roleSideNums", 0);
    ps.add("sizeNum", 0);
    // The length of this list is sizeNum; roleSideNums is a separate value and counts nothing
    // here.
    ps.addObjectArray("sizeList", "QueryFightSideInfo", "sizeNum");
}

void FightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("id", 0);
    ps.addString("mapType", "flashCode", 0);
    ps.add("fightType", 0);
    ps.add("battleId", 0);
    ps.add("battleStatus", 0);
    ps.addString("checkActionStr", "flashCode", 0);
    ps.add("maxRound", 0);
    ps.add("cunRoundWave", 0);
    ps.add("nextArmyShowCondition", 0);
    ps.add("nextArmyShowNum", 0);
    ps.add("roundFightType", 0);
    ps.add("endTime", 0);
    ps.add("endTimeType", 0);
    ps.add("sizeNum", 0);
    ps.addObjectArray("sizeList", "FightSideData", "sizeNum");
}

void FightAddArmyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightId", 0);
    ps.add("round", 0);
    ps.add("roundType", 0);
    ps.add("wave", 0);
    ps.add("time", 0);
}

// Close to FightResp but not interchangeable with it: mapType stands after roundFightType here and
// before fightType there, and fightId takes the place of id.
void FightAddArmyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightId", 0);
    ps.add("round", 0);
    ps.add("curRoundWave", 0);
    ps.add("curRoundMaxWave", 0);
    ps.add("nextArmyShowCondition", 0);
    ps.add("nextArmyShowNum", 0);
    ps.add("roundFightType", 0);
    ps.addString("mapType", "flashCode");
    ps.add("endTime", 0);
    ps.add("endTimeType", 0);
    ps.add("sizeNum", 0);
    ps.addObjectArray("sizeList", "FightSideData", "sizeNum");
}

void FightArmyProperty::setSequnce(ProtocolSequence& ps) const {
    ps.add("type", 0);
    ps.add("force", 0);
    ps.add("wit", 0);
    ps.add("troops", 0);
}

void ChgDeployPosInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("heroId", 0);
    ps.add("deployPos", 0);
    ps.add("posInFormation", 0);
}

void ChgDeployPosReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("deployType", 0);
    ps.add("formationNo", 0);
    ps.add("size", 0);
    ps.addObjectArray("chgPosInfos", "ChgDeployPosInfo", "size");
}

void ChgDeployPosResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("playAction", 0);
    // The hero ids travel as one text, so unlike chgPosInfos in the request they need no count
    // field before them.
    ps.addString("heroIds", "flashCode", 0);
}

// The addObjectArray calls name their element record as text, which the compiler does not check
// against the class. Renaming a record therefore means changing its line here and each such text
// as well.
GAME_REGISTER_RECORD(HeroSkillDataInfo)
GAME_REGISTER_RECORD(FightArmyDataInfo)
GAME_REGISTER_RECORD(FightSideData)
GAME_REGISTER_RECORD(QueryFightSideReq)
GAME_REGISTER_RECORD(QueryFightArmyDataInfo)
GAME_REGISTER_RECORD(QueryFightSideInfo)
GAME_REGISTER_RECORD(QueryFightSideResp)
GAME_REGISTER_RECORD(FightResp)
GAME_REGISTER_RECORD(FightAddArmyReq)
GAME_REGISTER_RECORD(FightAddArmyResp)
GAME_REGISTER_RECORD(FightArmyProperty)
GAME_REGISTER_RECORD(ChgDeployPosInfo)
GAME_REGISTER_RECORD(ChgDeployPosReq)
GAME_REGISTER_RECORD(ChgDeployPosResp)

}  // namespace game
