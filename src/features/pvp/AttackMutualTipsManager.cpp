/*
 * Turns hero deaths and streak lengths into queued tips and voices. ShowKillTips starts from the
 * dead army, reads the killer from it, queues the kill tip and then hands the killer to
 * ShowKillNumTips, so one death can queue two tips. ShowSequentialKillTips stands apart: its
 * caller supplies the streak length, and no timing is checked here. The kill counts are keyed by
 * army pointer and, like the two statistics, are static, so they outlive a single call and must be
 * reset between battles.
 */
#include "features/pvp/AttackMutualTipsManager.h"

#include <algorithm>

#include "battle/flow/FightData.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "features/pvp/AttackMutualManager.h"

namespace game {

namespace {

struct Announcement {
    const char* sprite;
    int32_t voice;
};

// Expects 2 or more. Lengths from 5 up share the last entry, so a streak of 7 gives ziti_17.
Announcement StreakOf(int32_t n) {
    if (n == 2) return {"ziti_11", 200042};  // AudioType_Kill_ShuangSha
    if (n == 3) return {"ziti_13", 200043};  // AudioType_Kill_SanSha
    if (n == 4) return {"ziti_15", 200044};  // AudioType_Kill_FengKuangShaLu
    return {"ziti_17", 200045};              // AudioType_Kill_BaoZou
}

// Kills without dying, from 3 (the voices of 3 and 4 kills are 200047 and 200046).
Announcement KillCountOf(int32_t n) {
    // The default stands for 10 kills and more, but it would also catch 0 to 2, so ShowKillNumTips
    // has to filter those out first.
    switch (n) {
        case 3: return {"ziti_24", 200047};  // AudioType_Kill_YongGuanSanJun
        case 4: return {"ziti_26", 200046};  // AudioType_Kill_DaShaSiFang
        case 5: return {"ziti_28", 200048};  // AudioType_Kill_ZhuZaiZhanChang
        case 6: return {"ziti_30", 200049};  // AudioType_Kill_WuYiChaoQun
        case 7: return {"ziti_32", 200050};  // AudioType_Kill_WuRenNengDang
        case 8: return {"ziti_34", 200051};  // AudioType_Kill_AoShiQunXiong
        case 9: return {"ziti_36", 200052};  // AudioType_Kill_WanFuMoDi
        default: return {"ziti_46", 200053};  // AudioType_Kill_GaiShiWuShuang
    }
}

// Membership goes by pointer identity, and a null army is never a lane hero, so callers may pass a
// missing killer.
bool IsLaneHero(const Warrior* w) {
    const auto& heroes = AttackMutualManager::get_Instance().m_listAttackHeroWarriors;
    return w && std::find(heroes.begin(), heroes.end(), w) != heroes.end();
}

void PlayVoice(int32_t voice) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudioOneByOne(voice);
}

}  // namespace

bool AttackMutualTipsManager::IsHeroKillHero(const Warrior* deathWarrior, const Warrior* killedWarrior) {
    return IsLaneHero(deathWarrior) && IsLaneHero(killedWarrior);
}

void AttackMutualTipsManager::ShowKillTips(const Warrior* deathWarrior) {
    if (!deathWarrior) return;
    const Warrior* killer = deathWarrior->killedWarrior;
    if (!IsHeroKillHero(deathWarrior, killer)) return;
    if (killer->getWarriorData().isMain) ++myKillHeroCount;
    AttackMutualKillTipsPanel::Tips tip;
    tip.flag = 1;
    tip.myHeadIcon = killer->getWarriorData().heroHead;
    tip.enemyHeadIcon = deathWarrior->getWarriorData().heroHead;
    AddKillTip(std::move(tip));
    // The first kill creates the entry at 0 and raises it to 1. This has to come before
    // ShowKillNumTips, which reads the new value: the third kill is announced as 3.
    ++killHeroNumDic[killer];
    ShowKillNumTips(killer);
}

void AttackMutualTipsManager::ShowKillNumTips(const Warrior* warrior) {
    const auto it = killHeroNumDic.find(warrior);
    // Null is merely looked up as a key here, never dereferenced.
    if (!warrior || it == killHeroNumDic.end() || it->second < 3) return;
    const Announcement a = KillCountOf(it->second);
    PlayVoice(a.voice);
    AttackMutualKillTipsPanel::Tips tip;
    tip.flag = 4;
    tip.myHeadIcon = warrior->getWarriorData().heroHead;
    tip.content = a.sprite;
    AddKillTip(std::move(tip));
}

void AttackMutualTipsManager::ShowSequentialKillTips(Warrior* killedWarrior, int32_t sequentialNum) {
    if (sequentialNum < 2 || !killedWarrior) return;
    const Announcement streak = StreakOf(sequentialNum);
    PlayVoice(streak.voice);
    const WarriorData& d = killedWarrior->getWarriorData();
    if (d.isMain && sequentialNum > 2) ++threeKillNum;
    AttackMutualKillTipsPanel::Tips tip;
    tip.flag = 3;
    tip.myHeadIcon = d.heroHead;
    tip.content = streak.sprite;
    if (FightData::Instance().typeNumber() == 14) tip.myName = d.armyName;
    AddKillTip(std::move(tip));
}

void AttackMutualTipsManager::ResetKillCount(const Warrior* deathWarrior) {
    // A lookup with find adds no entry for an army that has not killed yet. The entry stays at 0,
    // so the next kill counts as 1.
    if (auto it = killHeroNumDic.find(deathWarrior); it != killHeroNumDic.end()) it->second = 0;
}

}  // namespace game
