// Hits on an army: the queue of landing hits and heals, the split between soldiers and hero,
// the tips, the combo and kill counters, the fall of the hero, the boss shield, the soldiers
// that fall and rise by thirds with the banner, knock-down and knock-back.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/SkillService.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualMoraleManager.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/SceneBehaviours.h"
#include "core/TimerManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Time.h"
#include "tables/XmlFile.h"

namespace game {

using engine::Vector3;

namespace {

// False when no fight exists, so code behind this test is skipped rather than reaching through a
// null FightMain.
bool IsPve() {
    FightMain* fight = FightMain::s_instance();
    return fight && fight->getBattleWarriors().GetBattleState() == BattleState::PVE;
}

int FightTypeNumber() {
    return static_cast<int>(FightData::Instance().get_type());
}

// Works on the numeric value of miliType, so it depends on the order of EMiliType: kinds 1 to 5
// pass, 0 and 6 do not. It decides who can be knocked about, both in calDefend and in canRepel.
bool IsTroopKind(const WarriorData& d) {
    int k = static_cast<int>(d.miliType);
    return k >= 1 && k <= 5;
}

}  // namespace

// ---- the queue ----

void Warrior::calDefend() {
    // Applies the entries of defendList whose time has come and leaves later ones queued. Each due
    // entry takes either the heal path or the damage path, then both paths meet again for the
    // soldier count, the hit effect, the knocks and the carried buffs. Inside the loop, only a
    // hero who falls in PVE and is not saved ends the walk early.
    if (!troops) return;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    // By index, the count read again at every step: event handlers, triggers and a death may add
    // to the queue or empty it, so no reference into it is held across those calls.
    for (size_t i = 0; i < defendList.size();) {
        float now = engine::Time::time();
        if (defendList[i].time > now) {
            ++i;
            continue;
        }
        // Taken out of the queue before it is applied: whatever the handlers below add or empty,
        // this hit is applied once and nothing else is removed in its place. The walk goes on
        // at the same index.
        DefendInfo d = std::move(defendList[i]);
        defendList.erase(defendList.begin() + static_cast<std::ptrdiff_t>(i));
        Warrior* attacker = d.attackWarrior;
        bool damaging = d.lossHp > 0 || d.lossSoldierHp > 0;

        // combo counter of the player's army
        if (attacker && attacker->warriorData.isMain && !d.isRebound && damaging) {
            // The combo count stops at 999. Rebound damage and entries without a positive loss do
            // not raise it, so heals never build a combo.
            attacker->hitNum = std::min(attacker->hitNum + 1, 999);
            hub.FireKillTips(attacker->hitNum);
        }

        // Immunity does not cover what the army does to itself: a hit whose attacker is this same
        // warrior still lands.
        bool immune = troops->isImmuneHurt && attacker != this;
        // A miss with both losses at zero also takes the damage path, even under immunity, because
        // the miss tip and the reactions are produced there. Line order matters: the test for a
        // fallen hero comes after and overrides both cases.
        bool damagePath = (damaging && !immune) || (d.lossHp == 0 && d.lossSoldierHp == 0 && d.isMiss);
        if (warriorData.curHp <= 0) damagePath = false;

        if (!damagePath) {
            // Only the heal parts: a blow refused by immunity or landing on a fallen hero never
            // turns into a heal.
            if (d.lossHp < 0 || d.lossSoldierHp < 0) AddHp(std::min(d.lossHp, 0.0f), std::min(d.lossSoldierHp, 0.0f));
        } else {
            // the defender's buffs change the hit before it lands (PVE only)
            BuffService::defendTrigger(attacker, this, d);
            // soldiers first; their overshoot is lost
            float shownSoldier = 0, shownHero = 0;
            // lossSoldierHp is aimed at the soldiers while they have health and at the hero once
            // they have none. lossHp is taken from the hero in either case, so one hit can hurt
            // both.
            if (warriorData.curSoldierHp > 0) {
                warriorData.curSoldierHp -= d.lossSoldierHp;
                shownSoldier = d.lossSoldierHp;
                if (warriorData.curSoldierHp < 0) {
                    // The tip shows what was really taken. With 30 soldier health left and a loss
                    // of 50, the pool goes to -20, the tip gets 50 - 20 = 30 and the pool is set
                    // to 0.
                    shownSoldier = d.lossSoldierHp + warriorData.curSoldierHp;
                    warriorData.curSoldierHp = 0;
                }
            } else {
                warriorData.curHp -= d.lossSoldierHp;
                shownHero = d.lossSoldierHp;
                if (warriorData.curHp < 0) {
                    shownHero += warriorData.curHp;
                    warriorData.curHp = 0;
                    killedWarrior = attacker;
                }
            }
            // If the soldier part has already brought the hero to 0, this goes below zero by
            // exactly lossHp, and the sum below then adds nothing to the tip.
            warriorData.curHp -= d.lossHp;
            if (warriorData.curHp < 0) {
                shownHero += d.lossHp + warriorData.curHp;
                warriorData.curHp = 0;
                killedWarrior = attacker;
            } else {
                shownHero += d.lossHp;
            }
            // Adds the full losses of the hit, not the clipped amounts of the tips: a hero with 10
            // health left who takes 25 shows 10, but the attacker is credited with 25.
            if (attacker) attacker->totalHurtValue += d.lossHp + d.lossSoldierHp;

            // tips: a miss once, else hero loss then soldier loss (the seventh flag is the parry)
            if (d.isMiss) {
                hub.FireHPTips(attacker, this, 0, 1, d.isMiss, d.isCrit, d.isParry, d.isBackAttack, d.isFlankAttack);
            } else {
                // The number after the amount tells the two tips apart: 1 for hero loss, 2 for
                // soldier loss. Losses are passed as negative amounts, while AddHp passes gains as
                // positive ones.
                if (shownHero > 0)
                    hub.FireHPTips(attacker, this, -shownHero, 1, d.isMiss, d.isCrit, d.isParry, d.isBackAttack,
                                   d.isFlankAttack);
                if (shownSoldier > 0)
                    hub.FireHPTips(attacker, this, -shownSoldier, 2, d.isMiss, d.isCrit, d.isParry, d.isBackAttack,
                                   d.isFlankAttack);
            }
            caculateBossShield(d);
            PlayHurtAudio(this, d);

            if (IsPve()) {
                SkillService::injuredTriggerSkill(this, false);
                if (attacker && attacker->warriorData.isMain) SkillService::injuredTriggerSkill(this, true);
            }
            // The exact comparison with 0 works because the subtractions above clamp any negative
            // health to 0. Outside PVE this block does not run, so the fall is not carried out
            // here.
            if (IsPve() && warriorData.curHp == 0) {
                int type = FightTypeNumber();
                // Fight types 11 and 13 count kills by their own rule: killNum grows only if the
                // fallen army is in m_listAttackHeroWarriors. In other types each fall counts,
                // except for the two excluded kinds.
                const bool lane = type == 11 || type == 13;
                if (attacker && !lane && warriorData.miliType != EMiliType::MT_ZhaLan &&
                    warriorData.miliType != EMiliType::MT_JiSuiWu)
                    attacker->killNum += 1;
                if (attacker && lane) {
                    AttackMutualTipsManager::ShowKillTips(this);
                    if (AttackMutualTipsManager::IsHeroKillHero(this, attacker)) {
                        const float now = engine::Time::time();
                        // A hero kill within sequential_time of the attacker's previous one
                        // extends the run and shows a tip. A later one restarts the run at 1
                        // without a tip. Both branches renew lastKillTime, so the window is
                        // measured from the latest kill, not from the first.
                        if (now - attacker->lastKillTime <= AttackMutualTipsManager::sequential_time) {
                            attacker->sequentialKillNum += 1;
                            attacker->lastKillTime = now;
                            AttackMutualTipsManager::ShowSequentialKillTips(attacker, attacker->sequentialKillNum);
                        } else {
                            attacker->sequentialKillNum = 1;
                            attacker->lastKillTime = now;
                        }
                    }
                    const auto& heroes = AttackMutualManager::get_Instance().m_listAttackHeroWarriors;
                    if (std::find(heroes.begin(), heroes.end(), this) != heroes.end()) attacker->killNum += 1;
                    AttackMutualTipsManager::ResetKillCount(this);
                }
                FightMain* fight = FightMain::s_instance();
                if (fight) fight->getBattleWarriors().disableSkillWithwarriorDeath(this);
                // The warrior's own hook is asked first, and the skill service only if the hook is
                // unset or returns false. If either returns true, the death steps are skipped and
                // the hit carries on below like one that was survived.
                const bool saved = (deathTriggerSkill && deathTriggerSkill(this)) || SkillService::deathTriggerSkill(this, false);
                if (!saved) {
                    troops->SetDeath();
                    if (lane) {
                        AttackMutualManager& mutual = AttackMutualManager::get_Instance();
                        // The army leaves the soldier list before CalculateKillHeroNum runs, so
                        // that call no longer finds it there. Type 14 keeps the same order with
                        // the battle's warrior list.
                        std::erase(mutual.m_listAttackSoldierWarriors, this);
                        mutual.CalculateKillHeroNum(this);
                    } else if (type == 14) {
                        if (fight) fight->getBattleWarriors().RemoveFromWarriorList(this);
                        AttackMutualPvpManager::Instance().CalculateKillHeroNum(this);
                    }
                    removeEffectInTarget(this);
                    PlayDeathAudio(this);
                    if (type == 10 || type == 12) AttackMutualMoraleManager::AddMorale(this, MoraleInfo::FightType::Defence);
                    else if (lane) AttackMutualMoraleManager::AddMorale(this, MoraleInfo::FightType::AttackMutual);
                    // The dead army drops its remaining hits and heals, so nothing queued can
                    // touch it later. The current hit stops here too: its buffs and knocks are not
                    // applied.
                    defendList.clear();
                    return;
                }
            }
            if (attacker) {
                // Reached only if the army was not put to death above, so a fallen army does not
                // strike back.
                troops->counterAttack(attacker);
                const int fightType = FightTypeNumber();
                if (fightType == 11 || fightType == 13) troops->AttackMutualUnderAttackLogic(attacker);
            }
            playAttackedAnim();
        }

        // after either path
        calculateBuildingHp();
        // Must follow the health changes, because the number of standing soldiers is derived from
        // curSoldierHp. Heals need it as much as losses, since they can raise soldiers again.
        calSoldierNum();
        if (GraphicsQualityManager* q = GraphicsQualityManager::instance();
            q && q->hpTipsLevel() == GraphicsQualityManager::HpTipsLevel::High && !d.defendEffect.empty())
            BattleEffectManager::Instance().CreateEffect(d.defendEffectType, d.defendEffect, 1.5f, nullptr, d.defendPos,
                                                         d.defendDir, nullptr);
        if (!troops->isImmuneBuff && !troops->isPrepareBreak && !existBuff(Warrior::kImmuneControlFun) && IsTroopKind(warriorData)) {
            // One knock at most per hit, with flying first. A knock-down needs the soldiers to be
            // gone; while they still have health, a hit flagged both isDown and isRepel pushes the
            // army back instead.
            if (d.isFly) {
                troops->isAttackFly = true;
            } else {
                troops->attackDownOrBackSource = attacker;
                if (d.isDown && !(warriorData.curSoldierHp > 0)) attackDown(attacker);
                else if (d.isRepel) attackBack(attacker, d.repelDis);
            }
        }
        // Both paths come here, so a heal or a hit without any loss delivers its buffs as well.
        addBuff(d);
    }
}

void Warrior::AddHp(float hp, float soldierHp) {
    // The sign of the arguments does not matter: calDefend passes heals as negative losses, and
    // fabs turns them into gains. With hp 100, curHp 90 and an argument of -25, the room is 10, so
    // the tip counts 10 and curHp stops at 100.
    float heroGain = std::fabs(hp);
    float room = warriorData.hp - warriorData.curHp;
    // The room is negative if current health is above its maximum; the clamp to zero then keeps
    // the gain shown in the tip from going negative.
    if (heroGain > room) heroGain = std::max(0.0f, room);
    warriorData.curHp = std::min(warriorData.hp, warriorData.curHp + std::fabs(hp));
    float soldierGain = std::fabs(soldierHp);
    float soldierRoom = warriorData.soldierHp - warriorData.curSoldierHp;
    if (soldierGain > soldierRoom) soldierGain = std::max(0.0f, soldierRoom);
    warriorData.curSoldierHp = std::min(warriorData.soldierHp, warriorData.curSoldierHp + std::fabs(soldierHp));
    // Hero and soldier gains share one tip, and a heal that finds both pools full shows none.
    if (heroGain + soldierGain > 0)
        MessageDispatcher::Instance().FireHPTips(this, this, heroGain + soldierGain, 1, false, false, false, false,
                                                 false);
}

void Warrior::calculateBuildingHp() {
    // Only MT_BingYing reports its health here. The test on hp also protects the division that
    // makes the fraction.
    if (warriorData.miliType != EMiliType::MT_BingYing || !(warriorData.hp > 0)) return;
    MessageDispatcher::Instance().FireBarracksHpChange(warriorData.curHp / warriorData.hp, warriorData.side);
}

// ---- soldiers and banner ----

namespace {

// Returns null for a missing banner too, so callers need to test only the animation before they
// touch warriorQizi.
engine::Animation* BannerAnimation(const engine::Ref<engine::GameObject>& banner) {
    return banner ? banner->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void Warrior::calSoldierNum() {
    // Turns the soldiers' health into a number of standing soldiers, then kills or revives units
    // until currNum matches. Example: num 9, soldierHp 1000 and curSoldierHp 250 give a share of
    // 0.25 and 3 standing; if 9 stood before, 6 fall.
    if (soldierList.empty()) return;
    int n = warriorData.num;
    if (n < 1) return;
    // If both values are 0 the share is NaN. The test !(x > 0) catches that as well, so such an
    // army has no standing soldiers.
    float x = warriorData.curSoldierHp / warriorData.soldierHp;
    int live;
    engine::Animation* anim = BannerAnimation(warriorQizi);
    // Brings a fallen banner back under the army. A banner that is still active is left alone, so
    // repeated calls at the same strength do not reset it.
    auto rise = [&](bool scaleMarker) {
        if (!anim || warriorQizi->activeSelf()) return;
        if (troops && troops->GetSubRoot()) warriorQizi->transform()->SetParent(troops->GetSubRoot()->transform(), false);
        warriorQizi->transform()->set_localPosition(Vector3(0, 1, -1.5f));
        warriorQizi->transform()->set_localEulerAngles(Vector3(0, 180, 0));
        // The fall below enables AutoDisable with a time of 1.2; it is switched off before the
        // banner is shown again, so that it does not stay armed on a standing banner.
        if (auto* off = warriorQizi->GetComponent<AutoDisable>()) off->set_enabled(false);
        warriorQizi->SetActive(true);
        if (scaleMarker && troops) troops->setSelectEffectScale(6);
    };
    if (!(x > 0)) {
        live = 0;
        // The parent doubles as the mark that the banner has not fallen yet. Detaching it lets the
        // fall play once, although this branch is taken again on later calls with no soldier
        // health, and keeps the banner from moving along with the army.
        if (anim && warriorQizi->transform()->parent()) {
            warriorQizi->transform()->SetParent(nullptr, true);
            anim->CrossFade("dead", 0.2f);
            auto* off = warriorQizi->GetComponent<AutoDisable>();
            if (!off) off = warriorQizi->AddComponent<AutoDisable>();
            off->set_enabled(true);
            off->m_time(1.2f);
            if (troops) troops->setSelectEffectScale(3);
        }
    } else if (static_cast<double>(x) < 0.3) {
        // The share is compared as a double, which settles the borders: 0.3f is slightly above 0.3
        // and falls in the next band, while 0.7f is slightly below 0.7 and stays in that band.
        live = n / 3;
        rise(true);
    } else if (static_cast<double>(x) < 0.7) {
        // Multiplied before dividing, to lose less to integer division: 10 soldiers give 20 / 3 =
        // 6, whereas 2 * (10 / 3) would also give 6 but 11 give 7 instead of 6.
        live = 2 * n / 3;
        rise(true);
    } else {
        live = n;
        rise(false);
        if (troops && troops->GetTransform()) troops->GetTransform()->set_localScale(Vector3::one);
    }
    int cur = warriorData.currNum;
    if (live < cur) {
        int toDie = cur - live;
        // Soldiers fall from the back of the list and rise from the front, which keeps the
        // standing ones at the low indices. Slot 0 is left out of both loops; setHeroRevive
        // handles it. Stopping at 1 also keeps the unsigned index from wrapping below zero.
        for (size_t i = soldierList.size() - 1; i >= 1 && toDie > 0; --i)
            if (!soldierList[i]->GetDeath()) {
                soldierList[i]->SetDeath();
                --toDie;
            }
    } else if (live > cur) {
        int toRise = live - cur;
        for (size_t i = 1; i < soldierList.size() && toRise > 0; ++i)
            if (soldierList[i]->GetDeath()) {
                soldierList[i]->SetRevive();
                --toRise;
            }
    }
    warriorData.currNum = live;
}

void Warrior::setHeroRevive() {
    // Slot 0 is the unit that calSoldierNum never touches, so it has to be revived separately. The
    // banner goes back to "idle" to leave the "dead" pose.
    if (!soldierList.empty()) soldierList[0]->SetRevive();
    if (engine::Animation* anim = BannerAnimation(warriorQizi)) anim->CrossFade("idle", 0.2f);
}

// ---- boss shield ----

void Warrior::caculateBossShield(const DefendInfo& d) {
    // Only common attacks on a boss wear the shield down, and only by lossHp; the soldier part
    // does not count. Once the shield is at or below zero this test also stops further hits, so
    // one break cannot start a second timer before the shield returns.
    if (!(currBossShield > 0) || !d.isCommonAttack || !warriorData.isBoss) return;
    currBossShield -= d.lossHp;
    if (!(currBossShield > 0)) {
        if (troops) {
            troops->isBreakDefend = true;
            BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common, "85000017", 2.0f,
                                                         nullptr, troops->GetPos(), troops->GetDir(), nullptr);
        }
        SetBossHasShield(false);
        if (hero && hero->GetGameObject()) hero->addBreakDefendEffect();
        // The break lasts shieldBackTime; then OnBackShield undoes what was set here: the flag,
        // the buff and the hero's effect.
        if (auto timers = TimerManager::Instance())
            timers->AddTimer("BossShieldBack", warriorData.shieldBackTime,
                             TimerManager::TimerManagerHandler(this, &Warrior::OnBackShield));
        if (FightMain::s_instance()) BattleCameraManager::Instance().breakDefendCloseUp(this);
    }
    MessageDispatcher::Instance().FireShieldChange(currBossShield, warriorData.bossShield);
}

void Warrior::OnBackShield() {
    // The timer can fire after the boss has died; the shield then stays down.
    if (!troops || troops->GetDeath()) return;
    troops->isBreakDefend = false;
    currBossShield = warriorData.bossShield;
    MessageDispatcher::Instance().FireShieldChange(currBossShield, warriorData.bossShield);
    SetBossHasShield(true);
    if (hero && hero->GetGameObject()) hero->removeBreakDefendEffect();
}

void Warrior::SetBossHasShield(bool flag) {
    if (flag) {
        // The buff is the visible state of the shield, while the amount is kept in currBossShield.
        // Callers set the two separately.
        addBuff(kShieldBuff);
        return;
    }
    // Through the buff service: its values are undone, its effect goes and the HUD hears of it.
    BuffService::removeBuff(this, std::string(kShieldBuff));
}

// ---- knocks ----

void Warrior::attackDown(Warrior* attack) {
    if (!troops) return;
    // The flag is set in every battle state, but the landing point is worked out only in PVE.
    troops->isAttackDown = true;
    if (!IsPve()) return;
    Vector3 p = troops->GetPos();
    Vector3 a = attack && attack->troops ? attack->troops->GetPos() : p;
    // The army lands 4 units further along the line from the attacker. An army at z 10 hit from z
    // 4 aims for z 14, and the point is then passed through ConvertToUnBlockPosotion. Without an
    // attacker position, the army's own position stands in and the difference is zero.
    troops->attackDownTargetPos = troops->ConvertToUnBlockPosotion(p + (p - a).normalized() * 4.0f);
}

void Warrior::attackBack(Warrior* attack, float repelDis) {
    if (!troops) return;
    troops->SetKick(true);
    if (!IsPve()) return;
    Vector3 p = troops->GetPos();
    Vector3 a = attack && attack->troops ? attack->troops->GetPos() : p;
    // Same line away from the attacker as in attackDown, but the distance comes from the hit.
    troops->attackBackTargetPos = troops->ConvertToUnBlockPosotion(p + (p - a).normalized() * repelDis);
}

bool Warrior::canRepel(Vector3 dir, float dis) const {
    // Answers beforehand whether a push would move the army, using the same exemptions that
    // calDefend applies to knocks. An army already in the knock-down state is refused as well.
    if (!troops || troops->isImmuneBuff || troops->isPrepareBreak || existBuff(Warrior::kImmuneControlFun)) return false;
    if (!IsTroopKind(warriorData)) return false;
    if (troops->GetCurrentStateID() == StateID::UNIT_SID_ATTACK_DOWN) return false;
    Vector3 p = troops->GetPos();
    Vector3 target = p + dir.normalized() * dis;
    Vector3 hit;
    if (!WarriorMoveObstacleDetector::Detect(p, target, hit)) return true;
    // With an obstacle in the way, the army could go up to 0.1 short of it, and the push counts
    // only if that is more than 0.1 from where it stands. If sampling leaves the point in place, a
    // wall 2 away leaves 1.9 and passes, while one 0.15 away leaves 0.05 and fails.
    Vector3 before = Unit::SamplePosition(hit - (target - p).normalized() * 0.1f, true);
    return Vector3::Distance(before, p) > 0.1f;
}

// ---- buffs, reactions, sound ----

void Warrior::addBuff(DefendInfo& d) {
    // The buffs a hit carries, from its attacker onto this army, in order, through the buff
    // service (admission, merging, effects).
    while (!d.buffInfoList.empty()) {
        BuffInfo buff = std::move(d.buffInfoList.front());
        // The entry is moved out and erased before the service runs, so each buff is handed over
        // once and the hit ends with an empty list.
        d.buffInfoList.erase(d.buffInfoList.begin());
        BuffService::addBuff(d.attackWarrior, this, std::move(buff));
    }
}

bool Warrior::existBuffByType(int32_t type) const {
    // Buffs without table data are skipped, since both type and fun are read from there.
    for (const BuffInfo& b : currBuffList)
        if (b.buffXMLInfo && b.buffXMLInfo->type == type) return true;
    return false;
}

bool Warrior::existBuff(int32_t fun) const {
    for (const BuffInfo& b : currBuffList)
        if (b.buffXMLInfo && b.buffXMLInfo->fun == fun) return true;
    return false;
}

void Warrior::playAttackedAnim() {
    // The flinch is played only while the army stands idle, so it does not break into a move or an
    // attack. The defend effect below is given to living soldiers in any state.
    bool heroIdle = troops && troops->GetCurrentStateID() == StateID::UNIT_SID_IDLE;
    for (size_t i = 0; i < soldierList.size(); ++i) {
        Unit* unit = soldierList[i].get();
        if (unit->GetDeath()) continue;
        if (heroIdle) {
            unit->PlayAnim("attacked", false, true, false);
            // The flinch is followed by the clip that fits the unit's own state, which may be
            // moving even though the army is idle.
            unit->PlayAnim(unit->GetCurrentStateID() == StateID::UNIT_SID_MOVE ? "run" : "idle", true, true, false);
        }
        if (auto* soldier = dynamic_cast<Soldier*>(unit)) soldier->defendEffect(0.1f);
    }
}

void Warrior::PlayHurtAudio(Warrior* warrior, const DefendInfo& di) {
    // Only hits whose effect type is Attack are heard. The troops are needed because the sound is
    // placed at their transform.
    if (di.defendEffectType != BattleEffectType::Attack || !warrior || !warrior->troops) return;
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlayWarriorEffectAudio(di.attackWarrior, WarriorEffectAudioType_BeHurt, warrior->troops->GetTransform(),
                                      1, 1);
}

}  // namespace game
