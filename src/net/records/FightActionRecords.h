#pragma once
// In-fight records of the fight server: the client's action requests and position reports,
// and the server's actions, hits, buffs, HP changes, summons, deaths and revivals. Armies are
// named by object id (WarriorDataVo.objId). Big-endian; fields in wire order; a count field
// stands before its list and equals its length.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/FightServerRecords.h"

namespace game {

// ---- requests from the client ---------------------------------------------------------------

// 0xFC21: release skill skillNo of army objId at army targetId (0 none); (tx, tz) is the blink
// point of skill 53100052, else 0.
class ReleaseSkillReq final : public MessageBody {
    GAME_RECORD(ReleaseSkillReq)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, targetId, TargetId)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(float, tx, Tx)
    GAME_FIELD(float, tz, Tz)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A point on the ground plane.
class Vector2Vo final : public MessageBody {
    GAME_RECORD(Vector2Vo)
    GAME_FIELD(float, x, X)
    GAME_FIELD(float, z, Z)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC38: release a summoning skill with the points where the summons appear.
class ReleaseSpecialSkillReq final : public MessageBody {
    GAME_RECORD(ReleaseSpecialSkillReq)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int32_t, spawnPointCount, SpawnPointCount)
    GAME_FIELD(RecordList<Vector2Vo>, spwanPointList, SpwanPointList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC31: a normal attack of army objId on army attackTarget (0 none).
class CommonAttackedReq final : public MessageBody {
    GAME_RECORD(CommonAttackedReq)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, attackTarget, AttackTarget)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC66: a sprint of army objId's hero to (targetX, targetZ).
class HeroSprintReq final : public MessageBody {
    GAME_RECORD(HeroSprintReq)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(float, targetX, TargetX)
    GAME_FIELD(float, targetZ, TargetZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC44: where the hero came to rest after a knock-down (1) or knock-back (2).
class AttackBackPosSyncReq final : public MessageBody {
    GAME_RECORD(AttackBackPosSyncReq)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, attachAct, AttachAct)
    GAME_FIELD(float, px, Px)
    GAME_FIELD(float, py, Py)
    GAME_FIELD(float, pz, Pz)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One army's position and facing.
class NetworkTransformChangeInfo final : public MessageBody {
    GAME_RECORD(NetworkTransformChangeInfo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(float, x, X)
    GAME_FIELD(float, y, Y)
    GAME_FIELD(float, z, Z)
    GAME_FIELD(float, ry, Ry)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC15: the positions of the player's armies.
class NetworkObjectTransformUpdateReq final : public MessageBody {
    GAME_RECORD(NetworkObjectTransformUpdateReq)
    GAME_FIELD(int32_t, infoCount, InfoCount)
    GAME_FIELD(RecordList<NetworkTransformChangeInfo>, transformList, TransformList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- pushes from the fight server ------------------------------------------------------------

// 0xFC48: army objId acts. An actType other than 1 (normal attack) or 2 (skill) decodes
// unchanged for the handler to ignore.
class ShowActResp final : public MessageBody {
    GAME_RECORD(ShowActResp)
    GAME_FIELD(uint8_t, actType, ActType)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, targetObjId, TargetObjId)  // 0 none
    GAME_FIELD(int32_t, actNo, ActNo)              // the attack count (1) or the skill number (2)
    GAME_FIELD(uint8_t, powerMark, PowerMark)      // 0 power phase running, 1 ended, else nothing starts
    GAME_FIELD(uint8_t, needAnimMove, NeedAnimMove)
    GAME_FIELD(float, moveToX, MoveToX)
    GAME_FIELD(float, moveToZ, MoveToZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One hit of army attackerId on army targetObjId.
class AttackDamageVo final : public MessageBody {
    GAME_RECORD(AttackDamageVo)
    GAME_FIELD(uint8_t, source, Source)  // 1 normal attack, 2 skill
    GAME_FIELD(int32_t, attach, Attach)  // hit effect (source 1) or skill number (source 2)
    GAME_FIELD(int32_t, attackerId, AttackerId)
    GAME_FIELD(int32_t, targetObjId, TargetObjId)
    GAME_FIELD(uint8_t, damageWay, DamageWay)  // 1 miss, 2 critical
    GAME_FIELD(uint8_t, hitPos, HitPos)        // 2 from behind, 3 from the flank
    GAME_FIELD(int32_t, heroDamage, HeroDamage)
    GAME_FIELD(int32_t, soldierDamage, SoldierDamage)
    GAME_FIELD(uint8_t, attachAct, AttachAct)  // 1 knocked down, 2 knocked back, 3 thrown up
    GAME_FIELD(float, distance, Distance)
    GAME_FIELD(float, rX, RX)
    GAME_FIELD(float, rZ, RZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC49: a batch of hits.
class AttackDamageResp final : public MessageBody {
    GAME_RECORD(AttackDamageResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<AttackDamageVo>, damageVoList, DamageVoList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// operation 1 adds buff buffNo to army targetId; any other value removes it.
class BuffVo final : public MessageBody {
    GAME_RECORD(BuffVo)
    GAME_FIELD(int32_t, casterId, CasterId)
    GAME_FIELD(int32_t, targetId, TargetId)
    GAME_FIELD(uint8_t, operation, Operation)
    GAME_FIELD(int32_t, buffNo, BuffNo)
    GAME_FIELD(int32_t, buffLevel, BuffLevel)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC50: a batch of buff changes.
class BuffResp final : public MessageBody {
    GAME_RECORD(BuffResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BuffVo>, buffList, BuffList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC35: a buff heals (hurtType 1) or damages (2) army targetId's hero; other values change
// nothing.
class BuffHurtResp final : public MessageBody {
    GAME_RECORD(BuffHurtResp)
    GAME_FIELD(int32_t, attackerId, AttackerId)
    GAME_FIELD(int32_t, targetId, TargetId)
    GAME_FIELD(uint8_t, hurtType, HurtType)
    GAME_FIELD(int32_t, hurtValue, HurtValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC36: army targetId's hero regains hp.
class HPBackResp final : public MessageBody {
    GAME_RECORD(HPBackResp)
    GAME_FIELD(int32_t, targetId, TargetId)
    GAME_FIELD(int32_t, hp, Hp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// An army's new maximum hero and soldier HP.
class PlayerHPHighChangeVo final : public MessageBody {
    GAME_RECORD(PlayerHPHighChangeVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, heroHpHight, HeroHpHight)
    GAME_FIELD(int32_t, soldierHight, SoldierHight)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC61: new maximum HP for armies of one side, with its morale.
class PlayerHPHighChangeResp final : public MessageBody {
    GAME_RECORD(PlayerHPHighChangeResp)
    GAME_FIELD(uint8_t, side, Side)
    GAME_FIELD(int32_t, morale, Morale)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<PlayerHPHighChangeVo>, voList, VoList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One summoned army at (sX, 0, sZ); summonType 1 a copy of hero no, 2 monster no, other values
// ignored.
class SummonWarroirVo final : public MessageBody {
    GAME_RECORD(SummonWarroirVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, summonType, SummonType)
    GAME_FIELD(uint8_t, isMain, IsMain)  // not read by the client
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(float, moveSpeed, MoveSpeed)
    GAME_FIELD(int32_t, heroHp, HeroHp)
    GAME_FIELD(int32_t, soldierHp, SoldierHp)
    GAME_FIELD(float, attackRange, AttackRange)
    GAME_FIELD(int32_t, attack, Attack)
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(float, lookRange, LookRange)
    GAME_FIELD(float, attackSpeed, AttackSpeed)  // not read by the client
    GAME_FIELD(float, bulletSpeed, BulletSpeed)  // not read by the client
    GAME_FIELD(float, sX, SX)
    GAME_FIELD(float, sZ, SZ)
    GAME_FIELD(int32_t, emilitLevel, EmilitLevel)
    GAME_FIELD(int32_t, skillCount, SkillCount)
    GAME_FIELD(RecordList<SkillInfoVo>, skillList, SkillList)
    GAME_FIELD(std::string, equipNoStr, EquipNoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC37: armies summoned by army owerObjId, of its owner and side.
class SummonCopyWarriorResp final : public MessageBody {
    GAME_RECORD(SummonCopyWarriorResp)
    GAME_FIELD(int32_t, owerObjId, OwerObjId)
    GAME_FIELD(int32_t, warroirCount, WarroirCount)
    GAME_FIELD(RecordList<SummonWarroirVo>, copyWarroirList, CopyWarroirList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC28: army objId dies.
class WarriorDeathResp final : public MessageBody {
    GAME_RECORD(WarriorDeathResp)
    GAME_FIELD(int32_t, objId, ObjId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC26: army objId's skill release is interrupted.
class SkillBreakResp final : public MessageBody {
    GAME_RECORD(SkillBreakResp)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, skillNo, SkillNo)  // not read by the client
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC67: army objId's hero sprints to (targetX, targetZ).
class HeroSprintResp final : public MessageBody {
    GAME_RECORD(HeroSprintResp)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(float, targetX, TargetX)
    GAME_FIELD(float, targetZ, TargetZ)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC46: on result 1 the battle switches skill groups.
class SwitchSkillGroupResp final : public MessageBody {
    GAME_RECORD(SwitchSkillGroupResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, nextUsedGroup, NextUsedGroup)  // not read by the client
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Army objId was at (x, y, z) facing ry at network time timeStamp.
class NetworkTransformChangeVo final : public MessageBody {
    GAME_RECORD(NetworkTransformChangeVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int64_t, timeStamp, TimeStamp)
    GAME_FIELD(float, x, X)
    GAME_FIELD(float, y, Y)
    GAME_FIELD(float, z, Z)
    GAME_FIELD(float, ry, Ry)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC16: positions of armies.
class NetworkObjectTransformChangeResp final : public MessageBody {
    GAME_RECORD(NetworkObjectTransformChangeResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<NetworkTransformChangeVo>, transformList, TransformList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC55: army objId revives after cdTime.
class ResurrectionCountDownResp final : public MessageBody {
    GAME_RECORD(ResurrectionCountDownResp)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(int32_t, cdTime, CdTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC59: army objId is revived; the position and facing are not read.
class ResurrectPlayerResp final : public MessageBody {
    GAME_RECORD(ResurrectPlayerResp)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(float, px, Px)
    GAME_FIELD(float, pz, Pz)
    GAME_FIELD(float, ry, Ry)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- the rest of the vocabulary: no sender or receiver in this client -----------------------

// A client-computed attack report.
class AttackReq final : public MessageBody {
    GAME_RECORD(AttackReq)
    GAME_FIELD(int64_t, fightId, FightId)
    GAME_FIELD(int32_t, attackType, AttackType)
    GAME_FIELD(int64_t, attackId, AttackId)
    GAME_FIELD(int32_t, attackSide, AttackSide)
    GAME_FIELD(int64_t, defendId, DefendId)
    GAME_FIELD(int32_t, defendSide, DefendSide)
    GAME_FIELD(float, hurt, Hurt)
    GAME_FIELD(float, unitCurrHpAfterAttack, UnitCurrHpAfterAttack)
    GAME_FIELD(int32_t, skillNo, SkillNo)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(std::string, jianSheUnitIdStr, JianSheUnitIdStr)  // ids of further units hit
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A copied army.
class CopyWarriorDataVo final : public MessageBody {
    GAME_RECORD(CopyWarriorDataVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, isMain, IsMain)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(float, moveSpeed, MoveSpeed)
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(float, attackRange, AttackRange)
    GAME_FIELD(int32_t, attack, Attack)
    GAME_FIELD(int32_t, ad, Ad)
    GAME_FIELD(float, lookRange, LookRange)
    GAME_FIELD(float, attackSpeed, AttackSpeed)
    GAME_FIELD(float, bulletSpeed, BulletSpeed)
    GAME_FIELD(float, sX, SX)
    GAME_FIELD(float, sZ, SZ)
    GAME_FIELD(int32_t, emilitLevel, EmilitLevel)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A single number.
class IntegerVo final : public MessageBody {
    GAME_RECORD(IntegerVo)
    GAME_FIELD(int32_t, mValue, MValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A skill's effect on one army.
class SkillHurtVo final : public MessageBody {
    GAME_RECORD(SkillHurtVo)
    GAME_FIELD(int32_t, targetId, TargetId)
    GAME_FIELD(uint8_t, skillHurtType, SkillHurtType)
    GAME_FIELD(uint8_t, hurtType, HurtType)
    GAME_FIELD(int32_t, warroirHV, WarroirHV)
    GAME_FIELD(int32_t, soldierHV, SoldierHV)
    GAME_FIELD(int32_t, reverseHurtValue, ReverseHurtValue)
    GAME_FIELD(uint8_t, strikeDownFlag, StrikeDownFlag)
    GAME_FIELD(int32_t, skillBuffCount, SkillBuffCount)
    GAME_FIELD(RecordList<IntegerVo>, skillBuffList, SkillBuffList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
