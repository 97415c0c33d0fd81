/*
 * Applies what the fight server relays to the one army this component is bound to. PVPMsgReceiver
 * finds the component by object id and calls a handler, which tests the id again through Mine and
 * then either changes the hero and army directly or appends a DefendInfo to the army's defendList.
 * setWarrior has to come before the first record, because Mine refuses all ids while no army is
 * bound. Awake looks up the interpolator, and whether there is one decides how ReceiveTransform
 * moves the hero.
 */
#include "protocol/fight/NetworkTransformReceiver.h"

#include <cmath>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/RoleData.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "net/records/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformReceiver);

namespace {

// How far a knocked-down hero is thrown along the push direction. The distance of a repel comes
// with the record instead.
constexpr float kKnockDownDistance = 4.0f;

// Null while no FightMain exists; both lookups below then find no army instead of failing.
BattleWarriors* Registry() {
    FightMain* fight = FightMain::s_instance();
    return fight ? &fight->getBattleWarriors() : nullptr;
}

// Any army of the battle by object id, dead ones included.
Warrior* ArmyById(int32_t objId) {
    // The registry is asked with the id as decimal text: object 1042 is looked up as "1042", the
    // form OnSummonResp also gives to armyId.
    BattleWarriors* r = Registry();
    return r ? r->GetWarriorById(std::to_string(objId)) : nullptr;
}

// A living army by object id.
Warrior* LivingArmy(int32_t objId) {
    BattleWarriors* r = Registry();
    return r ? r->getWarrior(std::to_string(objId), false) : nullptr;
}

// Starts a queue entry stamped with the current game time. The attacker may be null (heals, or a
// caster who is gone), and fields a caller does not set keep DefendInfo's defaults.
DefendInfo HitNow(Warrior* attacker) {
    DefendInfo d;
    d.attackWarrior = attacker;
    d.time = engine::Time::time();
    return d;
}

}  // namespace

// No interpolator is a normal case, not an error. The lookup is made once, so the interpolator has
// to be on the object before this component wakes.
void NetworkTransformReceiver::Awake() {
    interpolator = gameObject()->GetComponent<NetworkTransformInterpolation>();
    if (interpolator) interpolator->StartReceiving();
}

// True also guarantees that warrior and its hero exist, which is why the handlers dereference both
// without a test of their own. Keep this check first in any new handler.
bool NetworkTransformReceiver::Mine(int32_t objId) const {
    return warrior && warrior->getTroops() && objId == warrior->getWarriorData().GetObjId();
}

// ---- positions -------------------------------------------------------------------------------

void NetworkTransformReceiver::OnTransformPosSync(const NetworkTransformChangeVo& vo) {
    if (!Mine(vo.getObjId())) return;
    // These four are the values used below. One NaN or infinity written to the transform would
    // spread into everything computed from the hero's position.
    if (!std::isfinite(vo.getX()) || !std::isfinite(vo.getY()) || !std::isfinite(vo.getZ()) ||
        !std::isfinite(vo.getRy())) {
        if (!badStateLogged_) {
            badStateLogged_ = true;
            Logger::LogError("army " + warrior->getWarriorData().armyId + ": relayed state not finite, dropped");
        }
        return;
    }
    // Heading is the one angle taken over; the other two are zero, so the hero stays upright.
    ReceiveTransform(NetworkTransform::Create(engine::Vector3(vo.getX(), vo.getY(), vo.getZ()),
                                              engine::Vector3(0, vo.getRy(), 0),
                                              static_cast<double>(vo.getTimeStamp())));
}

void NetworkTransformReceiver::ReceiveTransform(const NetworkTransform& state) {
    if (interpolator) {
        interpolator->ReceivedTransform(state);
        return;
    }
    // Without an interpolator the state's time stamp plays no part: the newest call wins. Position
    // is set in world space, the heading as a local angle.
    transform()->set_position(state.position);
    transform()->set_localEulerAngles(engine::Vector3(0, state.angleRotation.y, 0));
}

// ---- actions ---------------------------------------------------------------------------------

void NetworkTransformReceiver::OnCommonAttackSync(const ShowActResp& resp) {
    if (!Mine(resp.getObjId())) return;
    Troops& hero = *warrior->getTroops();
    // Narrowed to eight bits: an act number of 257 would arrive as 1.
    hero.set_AttackCount(static_cast<uint8_t>(resp.getActNo()));
    // Id 0 and an id that finds no army both clear the target. This must precede
    // attackCurrentTarget, which takes no argument and works on the target set here.
    warrior->setTargetAttackWarrior(resp.getTargetObjId() != 0 ? ArmyById(resp.getTargetObjId()) : nullptr);
    warrior->attackCurrentTarget();
    if (resp.getNeedAnimMove() == 1) {
        hero.commonAttackInfo.animTarget =
            hero.ConvertToUnBlockPosotion(engine::Vector3(resp.getMoveToX(), 0, resp.getMoveToZ()));
        hero.commonAttackInfo.isAnimMove = true;
    } else {
        // Reset explicitly, or the lunge of an earlier attack would be repeated by one that has
        // none.
        hero.commonAttackInfo.isAnimMove = false;
    }
}

void NetworkTransformReceiver::OnSkillSync(const ShowActResp& resp) {
    if (!Mine(resp.getObjId())) return;
    // Unlike the common attack, a zero or unknown target id leaves the previous target in place.
    if (resp.getTargetObjId() != 0) {
        if (Warrior* target = ArmyById(resp.getTargetObjId())) {
            warrior->setTargetAttackWarrior(target);
            warrior->getTroops()->blockTargetAttack = true;
        }
    }
    const WarriorData& data = warrior->getWarriorData();
    // PvpRoleId is the temporary id from the fight login, so the request goes out for the player's
    // own army and not for the other armies whose skills are relayed here.
    if (data.userId == RoleData::Instance().PvpRoleId && data.warriorSkillList) {
        const auto* summons = XmlFile::Instance().get_SummonXMLInfoMap();
        for (const auto& skill : *data.warriorSkillList) {
            if (!skill || skill->skillNo != resp.getActNo()) continue;
            const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skill->skillNo);
            if (row && summons && summons->Find(row->summonNo))
                PVPMsgSender::ReleaseSummonSkillReq(warrior, skill->skillNo, row->summonNo);
        }
    }
    // With another mark no skill starts, but the target and any summon request above have already
    // taken effect.
    switch (resp.getPowerMark()) {
        case 0: warrior->setCurrentSkill(resp.getActNo(), false); break;
        case 1: warrior->setCurrentSkill(resp.getActNo(), true); break;
        default: break;
    }
}

void NetworkTransformReceiver::OnMonsterMove(const MonsterMoveResp& resp) {
    if (!Mine(resp.getObjId())) return;
    warrior->getTroops()->updateTargetPos(engine::Vector3(resp.getDestX(), 0, resp.getDestZ()), false, true);
}

void NetworkTransformReceiver::OnHeroSprint(const HeroSprintResp& resp) {
    if (!Mine(resp.getObjId())) return;
    Troops& hero = *warrior->getTroops();
    // The record carries a ground point without height, so y is 0 and SamplePosition supplies the
    // point that becomes the target.
    hero.SetTargetPos(Unit::SamplePosition(engine::Vector3(resp.getTargetX(), 0, resp.getTargetZ()), true));
    hero.isQuickMove = true;
}

void NetworkTransformReceiver::OnSkillBreakSync(const SkillBreakResp& resp) {
    if (!Mine(resp.getObjId())) return;
    warrior->breakReleaseSkill();
}

// ---- hits, heals, buffs ----------------------------------------------------------------------

void NetworkTransformReceiver::OnHurtSync(const AttackDamageVo& vo) {
    if (!Mine(vo.getTargetObjId())) return;
    Warrior* attacker = LivingArmy(vo.getAttackerId());
    // The second test of the hero is separate from the lookup: an army may still be found while
    // its hero is already dead.
    if (!attacker || !attacker->getTroops() || attacker->getTroops()->GetDeath()) return;
    Troops& hero = *warrior->getTroops();
    const engine::Vector3 own = hero.GetPos();
    DefendInfo d = HitNow(attacker);
    d.lossHp = static_cast<float>(vo.getHeroDamage());
    d.lossSoldierHp = static_cast<float>(vo.getSoldierDamage());
    // Values not tested here leave all flags false. For example damageWay 2 with attachAct 1 gives
    // a critical hit that knocks the hero down.
    d.isCrit = vo.getDamageWay() == 2;
    d.isMiss = vo.getDamageWay() == 1;
    d.isDown = vo.getAttachAct() == 1;
    d.isFly = vo.getAttachAct() == 3;
    if (vo.getAttachAct() == 2) {
        d.isRepel = true;
        d.repelDis = vo.getDistance();
    }
    d.isBackAttack = vo.getHitPos() == 2;
    d.isFlankAttack = vo.getHitPos() == 3;
    // Points from the attacker to this hero; a repel replaces it below with the server's push.
    d.defendDir = own - attacker->getTroops()->GetPos();
    d.defendPos = own;
    const engine::Vector3 push(vo.getRX(), 0, vo.getRZ());
    // Only the direction of the push counts. From (10, 0, 10) a push of (3, 0, 4) has the unit
    // vector (0.6, 0, 0.8), times 4 gives (12.4, 0, 13.2), which is then converted to a point that
    // is not blocked.
    if (d.isDown) hero.attackDownTargetPos = hero.ConvertToUnBlockPosotion(own + push.normalized() * kKnockDownDistance);
    if (d.isRepel) {
        hero.attackBackTargetPos = hero.ConvertToUnBlockPosotion(own + push.normalized() * d.repelDis);
        d.defendDir = push;
    }
    // The meaning of attach depends on the source. For 1 it is a suffix: attackEffect "fx" with
    // attach 2 gives "fx_2_shouji". For 2 it is the skill number looked up in the skill table.
    // Other sources add neither effect nor sound.
    if (vo.getSource() == 1) {
        d.defendEffect = attacker->getWarriorData().attackEffect + "_" + std::to_string(vo.getAttach()) + "_shouji";
        d.defendEffectType = BattleEffectType::Attack;
    } else if (vo.getSource() == 2) {
        if (const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(vo.getAttach())) {
            // An empty bullet column or the text "0" means the skill has no bullet, so the
            // caster's art names the effect.
            const std::string& art = row->bullet.empty() || row->bullet == "0" ? row->userArt : row->bullet;
            d.defendEffect = art + "_shouji";
            d.defendEffectType = BattleEffectType::Skill;
            engine::Transform* t = hero.GetTransform();
            // A lasting skill sound (effect style 2) already playing on this hero is not doubled.
            const std::string playing = "SkillAudio:" + t->gameObject()->name() + "-" + std::to_string(vo.getAttach());
            const bool already = row->effectStyle == 2 && t->Find(playing) != nullptr;
            AudioManager* audio = AudioManager::get_Instance();
            if (!already && audio) audio->PlaySkillAudio(vo.getAttach(), t, 1, attacker);
        }
    }
    warrior->defendList.push_back(std::move(d));
}

void NetworkTransformReceiver::OnBuffSync(const BuffVo& vo) {
    if (!Mine(vo.getTargetId())) return;
    const std::string no = std::to_string(vo.getBuffNo());
    // Operation 1 adds a buff through the queue; anything else removes it at once, without waiting
    // for the queue.
    if (vo.getOperation() != 1) {
        BuffService::removeBuff(warrior, no);
        return;
    }
    BuffInfo buff;
    buff.buffNo = no;
    buff.createTime = engine::Time::time();
    buff.level = static_cast<float>(vo.getBuffLevel());
    buff.buffXMLInfo = XmlFile::Instance().GetBuffXMLInfo(no);
    // A dead or absent caster does not cancel the buff, unlike a hit, which OnHurtSync drops.
    DefendInfo d = HitNow(ArmyById(vo.getCasterId()));
    d.buffInfoList.push_back(std::move(buff));
    warrior->defendList.push_back(std::move(d));
}

void NetworkTransformReceiver::OnBuffHurtSync(const BuffHurtResp& resp) {
    if (!Mine(resp.getTargetId())) return;
    DefendInfo d = HitNow(LivingArmy(resp.getAttackerId()));
    const float value = static_cast<float>(resp.getHurtValue());
    // Healing is a negative loss: type 1 with value 50 queues -50, type 2 queues 50. Another type
    // is queued with the default loss.
    if (resp.getHurtType() == 1) d.lossHp = -value;
    else if (resp.getHurtType() == 2) d.lossHp = value;
    warrior->defendList.push_back(std::move(d));
}

void NetworkTransformReceiver::OnHpBackSync(const HPBackResp& resp) {
    if (!Mine(resp.getTargetId())) return;
    DefendInfo d = HitNow(nullptr);
    d.lossHp = -static_cast<float>(resp.getHp());
    warrior->defendList.push_back(std::move(d));
}

// ---- life ------------------------------------------------------------------------------------

void NetworkTransformReceiver::OnWarriorDeathSync(const WarriorDeathResp& resp) {
    if (!Mine(resp.getObjId())) return;
    if (BattleWarriors* r = Registry()) r->disableSkillWithwarriorDeath(warrior);
    // The hero is marked dead before the announcements, so listeners already find him dead.
    warrior->getTroops()->SetDeath();
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.FireWarriorDeath(warrior);
    hub.RefreshWarriorMapInfos(warrior);
    const auto& soldiers = warrior->getSoldierList();
    // The test comes before the decrement, so three soldiers give 2, 1, 0 and an empty list gives
    // no pass. Going down, the indexes still to come would stay valid if the current entry left
    // the list.
    for (size_t i = soldiers.size(); i-- > 0;)
        if (soldiers[i] && !soldiers[i]->GetDeath()) soldiers[i]->SetDeath();
}

void NetworkTransformReceiver::OnReviveTimeCountDown(const ResurrectionCountDownResp& resp) {
    if (!Mine(resp.getObjId())) return;
    // This handler and OnRevivePlayer announce and change nothing on the hero themselves.
    MessageDispatcher::Instance().FireBeginCountDownReviveTime(warrior, resp.getCdTime());
}

void NetworkTransformReceiver::OnRevivePlayer(const ResurrectPlayerResp& resp) {
    if (!Mine(resp.getObjId())) return;
    MessageDispatcher::Instance().FireCountDownReviveTimeEnd(warrior);
}

void NetworkTransformReceiver::OnHpHighChange(const PlayerHPHighChangeVo& vo) {
    if (!Mine(vo.getObjId())) return;
    WarriorData& data = warrior->getWarriorData();
    // Current health stays as it is. The maxima are written before the tip is fired, so a redraw
    // uses the new values.
    data.hp = static_cast<float>(vo.getHeroHpHight());
    data.soldierHp = static_cast<float>(vo.getSoldierHight());
    MessageDispatcher::Instance().FireHPTips(nullptr, warrior, 0, 1, false, false, false, false, false);
}

}  // namespace game
