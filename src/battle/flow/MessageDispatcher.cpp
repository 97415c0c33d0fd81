/*
 * Forwards battle happenings to the listeners of the matching event. Each raise method tests its
 * event for listeners and then calls it with the arguments it was given, unchanged and in the same
 * order. The calls are direct: the listeners run inside the raise, so their work is finished when
 * it returns. The hub keeps no record of what was raised, so a late subscriber hears nothing of
 * earlier raises, and pairs such as start and end are kept in order by the raisers alone.
 */
#include "battle/flow/MessageDispatcher.h"

namespace game {

MessageDispatcher& MessageDispatcher::Instance() {
    static MessageDispatcher ms_kInstance;
    return ms_kInstance;
}

void MessageDispatcher::FireCreateWarriorUI(Warrior* kWarrior) {
    if (!m_kCreateWarriorUI.Empty()) m_kCreateWarriorUI(kWarrior);
}

// Five bools stand side by side, so a swapped pair still compiles: keep the order isMiss, isCrit,
// isParry, isBackAttack, isFlankAttack here, in the HPTips type and in every handler.
void MessageDispatcher::FireHPTips(Warrior* attack, Warrior* defend, float change, uint8_t flag, bool isMiss,
                                   bool isCrit, bool isParry, bool isBackAttack, bool isFlankAttack) {
    if (!m_kHpTips.Empty())
        m_kHpTips(attack, defend, change, flag, isMiss, isCrit, isParry, isBackAttack, isFlankAttack);
}

void MessageDispatcher::FireShieldChange(float currShield, float totalShield) {
    if (!m_shieldChange.Empty()) m_shieldChange(currShield, totalShield);
}

void MessageDispatcher::FireBattleCameraMove() {
    if (!m_kBattleCameraMove.Empty()) m_kBattleCameraMove();
}

void MessageDispatcher::FireBattleCameraOpenShowEnd() {
    if (!m_kBattleCameraOpenShowEnd.Empty()) m_kBattleCameraOpenShowEnd();
}

void MessageDispatcher::FireCountDownTimeStart(int32_t time) {
    if (!m_kCountDownTimeStart.Empty()) m_kCountDownTimeStart(time);
}

void MessageDispatcher::FireReConnectGameComplete() {
    if (!m_kReconnectGameComplete.Empty()) m_kReconnectGameComplete();
}

void MessageDispatcher::FireWarriorMove() {
    if (!m_kWarriorMove.Empty()) m_kWarriorMove();
}

// PassInitData::ShowWaveStory raises this with 1 after setting the pause flag on FightMain; the
// hub itself pauses nothing, it only tells the listeners.
void MessageDispatcher::FirePauseOrResumeFight(uint8_t flag) {
    if (!m_kPauseOrResumeFight.Empty()) m_kPauseOrResumeFight(flag);
}

void MessageDispatcher::FireReleaseSkill(int32_t result, Warrior* warrior, WarriorSkill* warriorSkill) {
    if (!m_kReleaseSkill.Empty()) m_kReleaseSkill(result, warrior, warriorSkill);
}

void MessageDispatcher::FireUpdateSkill(Warrior* warrior, WarriorSkill* warriorSkill) {
    if (!m_kUpdateSkill.Empty()) m_kUpdateSkill(warrior, warriorSkill);
}

void MessageDispatcher::FireReleaseAttack(Warrior* warrior, float cd) {
    if (!m_kReleaseAttack.Empty()) m_kReleaseAttack(warrior, cd);
}

// The hub stores neither pointer; both need to be valid only while the raise runs, unless a
// listener keeps them.
void MessageDispatcher::FireAddBuff(Warrior* target, BuffInfo* buff) {
    if (!m_kAddBuff.Empty()) m_kAddBuff(target, buff);
}

void MessageDispatcher::FirePickSilver(engine::Vector3 position, int32_t num) {
    if (!m_pickSilver.Empty()) m_pickSilver(position, num);
}

void MessageDispatcher::FireRemoveBuff(Warrior* target, BuffInfo* buff) {
    if (!m_kRemoveBuff.Empty()) m_kRemoveBuff(target, buff);
}

void MessageDispatcher::FireUpdateFightTotalTime(float time) {
    if (!m_kUpdateFightTotalTime.Empty()) m_kUpdateFightTotalTime(time);
}

void MessageDispatcher::FireUpdateAttackTarget(Warrior* warrior) {
    if (!m_kUpdateAttackTarget.Empty()) m_kUpdateAttackTarget(warrior);
}

void MessageDispatcher::FireKillTips(int32_t num) {
    if (!m_kKillTips.Empty()) m_kKillTips(num);
}

void MessageDispatcher::FireExitBattle() {
    if (!m_kExitBattle.Empty()) m_kExitBattle();
}

// The list goes by reference to the raiser's own vector: a listener that needs the names after the
// raise must copy them.
void MessageDispatcher::FireOpenObstacle(const std::vector<std::string>& obstacles) {
    if (!m_kOpenObstacle.Empty()) m_kOpenObstacle(obstacles);
}

void MessageDispatcher::FireCloseObstacle(const std::vector<std::string>& obstacles) {
    if (!m_kCloseObstacle.Empty()) m_kCloseObstacle(obstacles);
}

// loadMonstersCompleteHandle is only handed on. Calling it when the monsters are in is the
// listener's part, as PassInitData::InitMonsterData does with the handle it is given; with no
// listener it is not called from here.
void MessageDispatcher::FireLoadMonsters(const PassMonsterInfo* info, bool async,
                                         const LoadMonstersCompleteHandle& loadMonstersCompleteHandle) {
    if (!m_kLoadMonsters.Empty()) m_kLoadMonsters(info, async, loadMonstersCompleteHandle);
}

void MessageDispatcher::FireHideNavArrow() {
    if (!m_hideNavArrow.Empty()) m_hideNavArrow();
}

void MessageDispatcher::FireShowNavArrow(Warrior* nearestMonster) {
    if (!m_kShowNavArrow.Empty()) m_kShowNavArrow(nearestMonster);
}

void MessageDispatcher::FireShowGuideArrow(ArrowsShow::DirectPoint directPoint) {
    if (!m_kShowGuideArrow.Empty()) m_kShowGuideArrow(directPoint);
}

void MessageDispatcher::FireHideGuideArrow(ArrowsShow::DirectionType directType) {
    if (!m_kHideGuideArrow.Empty()) m_kHideGuideArrow(directType);
}

// The argument type picks the overload and with it the event: a Warrior pointer raises
// m_kShowNavArrow, a position raises m_kShowNavArrowInCheckPoint. A listener of one does not hear
// the other.
void MessageDispatcher::FireShowNavArrow(engine::Vector3 targetPos) {
    if (!m_kShowNavArrowInCheckPoint.Empty()) m_kShowNavArrowInCheckPoint(targetPos);
}

// The trailing underscore is needed because auto is a C++ keyword.
void MessageDispatcher::FireSelectedWarriorAuto(bool auto_, TrusteeshipType type) {
    if (!m_kSelectedWarriorAuto.Empty()) m_kSelectedWarriorAuto(auto_, type);
}

void MessageDispatcher::FireDisableSkill(Warrior* warrior, int32_t skillNo) {
    if (!m_kDisableSkill.Empty()) m_kDisableSkill(warrior, skillNo);
}

void MessageDispatcher::FireEnableSkill(Warrior* warrior, int32_t skillNo) {
    if (!m_kEnableSkill.Empty()) m_kEnableSkill(warrior, skillNo);
}

void MessageDispatcher::FireGhostShadow(bool show) {
    if (!m_kGhostShadow.Empty()) m_kGhostShadow(show);
}

void MessageDispatcher::FireWarriorDeath(Warrior* warrior) {
    if (!m_kWarriorDeath.Empty()) m_kWarriorDeath(warrior);
}

void MessageDispatcher::FireWarriorRevive(Warrior* warrior) {
    if (!m_kWarriorRevive.Empty()) m_kWarriorRevive(warrior);
}

void MessageDispatcher::FireSwitchSkillGroup() {
    if (!m_switchSkillGroup.Empty()) m_switchSkillGroup();
}

void MessageDispatcher::FireSkillFireEffect(Warrior* warrior, const std::string& skillIcon) {
    if (!m_skillFireEffect.Empty()) m_skillFireEffect(warrior, skillIcon);
}

void MessageDispatcher::FireChangeSkillIcon(WarriorSkill* skill) {
    if (!m_changeSkillIcon.Empty()) m_changeSkillIcon(skill);
}

void MessageDispatcher::FireMonsterWaveChange(int32_t leftWave, int32_t totalWave) {
    if (!m_monsterWaveChange.Empty()) m_monsterWaveChange(leftWave, totalWave);
}

void MessageDispatcher::FireBarracksHpChange(float percent, ESide side) {
    if (!m_barracksHpChange.Empty()) m_barracksHpChange(percent, side);
}

// percent is an int32_t here but a float in FireBarracksHpChange; a fractional value given here
// loses its fraction, 37.5 arriving as 37.
void MessageDispatcher::FireMoraleChange(float moraleNum, int32_t percent, ESide side) {
    if (!m_moraleChange.Empty()) m_moraleChange(moraleNum, percent, side);
}

// No timer runs here: reviveNeedTime goes out once, and the end is a separate raise by
// FireCountDownReviveTimeEnd.
void MessageDispatcher::FireBeginCountDownReviveTime(Warrior* warrior, int32_t reviveNeedTime) {
    if (!m_beginCountDownReviveTime.Empty()) m_beginCountDownReviveTime(warrior, reviveNeedTime);
}

void MessageDispatcher::FireCountDownReviveTimeEnd(Warrior* warrior) {
    if (!m_countDownReviveTimeEnd.Empty()) m_countDownReviveTimeEnd(warrior);
}

// Both counts are int32_t, so the compiler does not notice a swap: kills first, deaths second.
void MessageDispatcher::FireCalculateKillHeroNum(int32_t killNum, int32_t deathNum, ESide side) {
    if (!m_calculateKillHeroNum.Empty()) m_calculateKillHeroNum(killNum, deathNum, side);
}

void MessageDispatcher::FireNextWaveTimeChange(int32_t second) {
    if (!m_nextWaveTimeChange.Empty()) m_nextWaveTimeChange(second);
}

void MessageDispatcher::FireMainCityRoleAmountChanged() {
    if (!m_mainCityRoleAmountChanged.Empty()) m_mainCityRoleAmountChanged();
}

void MessageDispatcher::FireBossWarningStart(const PassMonsterInfo* info) {
    if (!m_kBossWarningStart.Empty()) m_kBossWarningStart(info);
}

void MessageDispatcher::FireBossWarningEnd(const PassMonsterInfo* info) {
    if (!m_kBossWarningEnd.Empty()) m_kBossWarningEnd(info);
}

// Raises its event just as the Fire methods do, despite the different name; it carries no warrior,
// whereas RefreshWarriorMapInfos passes one.
void MessageDispatcher::BeginWarriorsMapInfo() {
    if (!m_kWarriorsMapInfo.Empty()) m_kWarriorsMapInfo();
}

void MessageDispatcher::RefreshWarriorMapInfos(Warrior* warrior) {
    if (!m_kRefreshWarriorMapInfo.Empty()) m_kRefreshWarriorMapInfo(warrior);
}

}  // namespace game
