/*
 * Gives the in-fight records their field layout, with each setSequnce naming the fields in order
 * to the ProtocolSequence it receives. Flat records list single values. Batch records list a count
 * and then an object array, which refers to its element record and its count field by name. Lists
 * can nest: a summon message holds armies, and each army holds its own skills. The field, class
 * and count names are strings, so the compiler doesn't check them against the header, and a rename
 * has to reach each string that uses the name.
 */
#include "net/records/FightActionRecords.h"

namespace game {

void ReleaseSkillReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("targetId", 0);
    ps.add("skillNo", 0);
    ps.add("tx", 0);
    ps.add("tz", 0);
}

void Vector2Vo::setSequnce(ProtocolSequence& ps) const {
    ps.add("x", 0);
    ps.add("z", 0);
}

// The third argument of addObjectArray names the count field, which must come earlier in the
// sequence and equal the list's length. With two points the values run objId, skillNo, 2, x, z, x,
// z; with no points the count is 0 and nothing follows it. The list name is spelled
// spwanPointList, as in the header, while its count is spawnPointCount.
void ReleaseSpecialSkillReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("skillNo", 0);
    ps.add("spawnPointCount", 0);
    ps.addObjectArray("spwanPointList", "Vector2Vo", "spawnPointCount");
}

void CommonAttackedReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("attackTarget", 0);
}

void HeroSprintReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("targetX", 0);
    ps.add("targetZ", 0);
}

// Carries all three coordinates, while the sprint records carry only x and z.
void AttackBackPosSyncReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("attachAct", 0);
    ps.add("px", 0);
    ps.add("py", 0);
    ps.add("pz", 0);
}

void NetworkTransformChangeInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("x", 0);
    ps.add("y", 0);
    ps.add("z", 0);
    ps.add("ry", 0);
}

// Each element adds five values, so a report on two armies is infoCount 2 followed by ten values,
// objId to ry for the first army and then the same for the second.
void NetworkObjectTransformUpdateReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("infoCount", 0);
    ps.addObjectArray("transformList", "NetworkTransformChangeInfo", "infoCount");
}

void ShowActResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("actType", 0);
    ps.add("objId", 0);
    ps.add("targetObjId", 0);
    ps.add("actNo", 0);
    ps.add("powerMark", 0);
    ps.add("needAnimMove", 0);
    ps.add("moveToX", 0);
    ps.add("moveToZ", 0);
}

// The twelve fields are listed without a condition. A miss (damageWay 1) keeps both damage values
// and the movement fields in its layout, so the elements of a batch all have the same shape.
void AttackDamageVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("source", 0);
    ps.add("attach", 0);
    ps.add("attackerId", 0);
    ps.add("targetObjId", 0);
    ps.add("damageWay", 0);
    ps.add("hitPos", 0);
    ps.add("heroDamage", 0);
    ps.add("soldierDamage", 0);
    ps.add("attachAct", 0);
    ps.add("distance", 0);
    ps.add("rX", 0);
    ps.add("rZ", 0);
}

void AttackDamageResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("damageVoList", "AttackDamageVo", "count");
}

void BuffVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("casterId", 0);
    ps.add("targetId", 0);
    ps.add("operation", 0);
    ps.add("buffNo", 0);
    ps.add("buffLevel", 0);
}

void BuffResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("buffList", "BuffVo", "count");
}

// Holds a single change with no count, unlike BuffResp, so several heals or hurts take several
// messages.
void BuffHurtResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("attackerId", 0);
    ps.add("targetId", 0);
    ps.add("hurtType", 0);
    ps.add("hurtValue", 0);
}

void HPBackResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("targetId", 0);
    ps.add("hp", 0);
}

void PlayerHPHighChangeVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("heroHpHight", 0);
    ps.add("soldierHight", 0);
}

// side and morale stand once before the count and apply to the whole batch; the elements hold only
// an army id and its two maxima. An army of the other side needs a message of its own.
void PlayerHPHighChangeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("side", 0);
    ps.add("morale", 0);
    ps.add("count", 0);
    ps.addObjectArray("voList", "PlayerHPHighChangeVo", "count");
}

// The skill list makes the length of this record vary, and equipNoStr comes after it, so where the
// string starts depends on skillCount. SkillInfoVo is not declared in this file's own header; it
// is one of the records this layout takes from elsewhere, so a change to its fields also changes
// this message.
void SummonWarroirVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("summonType", 0);
    ps.add("isMain", 0);
    ps.add("no", 0);
    ps.add("moveSpeed", 0);
    ps.add("heroHp", 0);
    ps.add("soldierHp", 0);
    ps.add("attackRange", 0);
    ps.add("attack", 0);
    ps.add("ad", 0);
    ps.add("lookRange", 0);
    ps.add("attackSpeed", 0);
    ps.add("bulletSpeed", 0);
    ps.add("sX", 0);
    ps.add("sZ", 0);
    ps.add("emilitLevel", 0);
    ps.add("skillCount", 0);
    ps.addObjectArray("skillList", "SkillInfoVo", "skillCount");
    ps.addString("equipNoStr", "flashCode", 0);
}

// Lists nest here: warroirCount counts armies, and each army has its own skillCount. Two armies
// with 3 and 0 skills give warroirCount 2, the first army with three skill entries, then the
// second with none. A wrong inner count would shift the armies after it.
void SummonCopyWarriorResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("owerObjId", 0);
    ps.add("warroirCount", 0);
    ps.addObjectArray("copyWarroirList", "SummonWarroirVo", "warroirCount");
}

void WarriorDeathResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
}

void SkillBreakResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("skillNo", 0);
}

void HeroSprintResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("targetX", 0);
    ps.add("targetZ", 0);
}

void SwitchSkillGroupResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("nextUsedGroup", 0);
}

// Differs from NetworkTransformChangeInfo by the 64-bit timeStamp after objId. The client's report
// has no time, so the two element records can't replace each other.
void NetworkTransformChangeVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("timeStamp", 0);
    ps.add("x", 0);
    ps.add("y", 0);
    ps.add("z", 0);
    ps.add("ry", 0);
}

void NetworkObjectTransformChangeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("transformList", "NetworkTransformChangeVo", "count");
}

void ResurrectionCountDownResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("cdTime", 0);
}

// Gives px and pz but no height, unlike AttackBackPosSyncReq.
void ResurrectPlayerResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("px", 0);
    ps.add("pz", 0);
    ps.add("ry", 0);
}

// The fight, attacker and defender ids are 64-bit here, while the army object ids in the other
// records are 32-bit. They should not be copied across without checking the range.
void AttackReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightId", 0);
    ps.add("attackType", 0);
    ps.add("attackId", 0);
    ps.add("attackSide", 0);
    ps.add("defendId", 0);
    ps.add("defendSide", 0);
    ps.add("hurt", 0);
    ps.add("unitCurrHpAfterAttack", 0);
    ps.add("skillNo", 0);
    ps.add("time", 0);
    ps.addString("jianSheUnitIdStr", "flashCode", 0);
}

// Close to SummonWarroirVo, but with one hp instead of separate hero and soldier values, and with
// no summonType, skill list or equipment string.
void CopyWarriorDataVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("isMain", 0);
    ps.add("heroNo", 0);
    ps.add("moveSpeed", 0);
    ps.add("hp", 0);
    ps.add("attackRange", 0);
    ps.add("attack", 0);
    ps.add("ad", 0);
    ps.add("lookRange", 0);
    ps.add("attackSpeed", 0);
    ps.add("bulletSpeed", 0);
    ps.add("sX", 0);
    ps.add("sZ", 0);
    ps.add("emilitLevel", 0);
}

void IntegerVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("mValue", 0);
}

// The buff list is an object array, so each number is wrapped in an IntegerVo. With skillBuffCount
// 2, two mValue entries follow the count.
void SkillHurtVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("targetId", 0);
    ps.add("skillHurtType", 0);
    ps.add("hurtType", 0);
    ps.add("warroirHV", 0);
    ps.add("soldierHV", 0);
    ps.add("reverseHurtValue", 0);
    ps.add("strikeDownFlag", 0);
    ps.add("skillBuffCount", 0);
    ps.addObjectArray("skillBuffList", "IntegerVo", "skillBuffCount");
}

// Element records such as Vector2Vo and IntegerVo are registered along with the messages that hold
// them, as the lists above refer to them only by class name. The name in a list and the class
// registered here must stay the same.
GAME_REGISTER_RECORD(ReleaseSkillReq)
GAME_REGISTER_RECORD(Vector2Vo)
GAME_REGISTER_RECORD(ReleaseSpecialSkillReq)
GAME_REGISTER_RECORD(CommonAttackedReq)
GAME_REGISTER_RECORD(HeroSprintReq)
GAME_REGISTER_RECORD(AttackBackPosSyncReq)
GAME_REGISTER_RECORD(NetworkTransformChangeInfo)
GAME_REGISTER_RECORD(NetworkObjectTransformUpdateReq)
GAME_REGISTER_RECORD(ShowActResp)
GAME_REGISTER_RECORD(AttackDamageVo)
GAME_REGISTER_RECORD(AttackDamageResp)
GAME_REGISTER_RECORD(BuffVo)
GAME_REGISTER_RECORD(BuffResp)
GAME_REGISTER_RECORD(BuffHurtResp)
GAME_REGISTER_RECORD(HPBackResp)
GAME_REGISTER_RECORD(PlayerHPHighChangeVo)
GAME_REGISTER_RECORD(PlayerHPHighChangeResp)
GAME_REGISTER_RECORD(SummonWarroirVo)
GAME_REGISTER_RECORD(SummonCopyWarriorResp)
GAME_REGISTER_RECORD(WarriorDeathResp)
GAME_REGISTER_RECORD(SkillBreakResp)
GAME_REGISTER_RECORD(HeroSprintResp)
GAME_REGISTER_RECORD(SwitchSkillGroupResp)
GAME_REGISTER_RECORD(NetworkTransformChangeVo)
GAME_REGISTER_RECORD(NetworkObjectTransformChangeResp)
GAME_REGISTER_RECORD(ResurrectionCountDownResp)
GAME_REGISTER_RECORD(ResurrectPlayerResp)
GAME_REGISTER_RECORD(AttackReq)
GAME_REGISTER_RECORD(CopyWarriorDataVo)
GAME_REGISTER_RECORD(IntegerVo)
GAME_REGISTER_RECORD(SkillHurtVo)

}  // namespace game
