#include "features/pvp/AttackMutualTipsManager.h"

#include "battle/flow/FightData.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"

namespace game {

namespace {

struct Streak {
    const char* sprite;
    int32_t voice;
};

Streak StreakOf(int32_t n) {
    if (n == 2) return {"ziti_11", 200042};  // AudioType_Kill_ShuangSha
    if (n == 3) return {"ziti_13", 200043};  // AudioType_Kill_SanSha
    if (n == 4) return {"ziti_15", 200044};  // AudioType_Kill_FengKuangShaLu
    return {"ziti_17", 200045};              // AudioType_Kill_BaoZou
}

}  // namespace

void AttackMutualTipsManager::ShowSequentialKillTips(Warrior* killedWarrior, int32_t sequentialNum) {
    if (sequentialNum < 2 || !killedWarrior) return;
    const Streak streak = StreakOf(sequentialNum);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudioOneByOne(streak.voice);
    const WarriorData& d = killedWarrior->getWarriorData();
    if (d.isMain && sequentialNum > 2) ++threeKillNum;
    AttackMutualKillTipsPanel::Tips tip;
    tip.flag = 3;
    tip.myHeadIcon = d.heroHead;
    tip.content = streak.sprite;
    if (FightData::Instance().typeNumber() == 14) tip.myName = d.armyName;
    AddKillTip(std::move(tip));
}

}  // namespace game
