#pragma once
// The battle's event hub: the parts of a battle tell each other what happened through the named
// events below, and never refer to each other. One event (m_mainCityRoleAmountChanged) serves the
// main city. Network messages do not pass through here.
//
// Subscribing:   MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this,
// &Unit::OnExitBattleHandler); Unsubscribing: ... -= the same listener (the last equal one goes; an unknown
// one changes nothing). Raising:       MessageDispatcher::Instance().FireExitBattle();
//
// Rules every event keeps:
// - listeners are called in subscription order; the same listener may be subscribed twice and is
//   then called twice;
// - a raise walks the list as it was when the raise began: a listener added meanwhile is first
//   called by the next raise, one removed meanwhile is still called by this one;
// - a raise without listeners does nothing (one check, no allocation);
// - an exception from a listener ends the raise and reaches the raiser; the lists stay as they were;
// - the hub never empties a list by itself: every subscriber removes its own listeners;
// - a listener whose engine object has already been destroyed is skipped (calling it would reach
//   freed memory): a subscriber that forgot to unsubscribe is never called after its end.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/ArrowsShow.h"
#include "core/BattleEnums.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace game {

class Warrior;
struct WarriorSkill;
struct BuffInfo;
struct PassMonsterInfo;  // a table row (tables/StageRows.h)

namespace detail {
template <class Listener>
struct HubEvent;
template <class... A>
struct HubEvent<engine::Delegate<void(A...)>> {
    using type = engine::Event<void(A...)>;
};
}  // namespace detail

class MessageDispatcher {
public:
    // The event whose listeners are of type L.
    template <class L>
    using EventOf = typename detail::HubEvent<L>::type;

    // The hub, created on the first call; the same one for the whole run.
    static MessageDispatcher& Instance();

    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // ---- Listener types ------------------------------------------------------------------
    using CreateWarriorUI = engine::Delegate<void(Warrior* kWarrior)>;
    using HPTips =
        engine::Delegate<void(Warrior* attack, Warrior* defend, float change, uint8_t flag, bool isMiss,
                              bool isCrit, bool isParry, bool isBackAttack, bool isFlankAttack)>;
    using ShieldChange = engine::Delegate<void(float currShield, float totalShield)>;
    using BattleCameraMove = engine::Delegate<void()>;
    using BattleCameraOpenShowEnd = engine::Delegate<void()>;
    using CountDownTimeStart = engine::Delegate<void(int32_t time)>;
    using ReConnectGameComplete = engine::Delegate<void()>;
    using WarriorMove = engine::Delegate<void()>;
    using PauseOrResumeFight = engine::Delegate<void(uint8_t flag)>;
    using ReleaseSkill = engine::Delegate<void(int32_t result, Warrior* warrior, WarriorSkill* warriorSkill)>;
    using UpdateSkill = engine::Delegate<void(Warrior* warrior, WarriorSkill* warriorSkill)>;
    using ReleaseAttack = engine::Delegate<void(Warrior* warrior, float cd)>;
    using addBuff = engine::Delegate<void(Warrior* target, BuffInfo* buff)>;
    using PickSilver = engine::Delegate<void(engine::Vector3 position, int32_t num)>;
    using removeBuff = engine::Delegate<void(Warrior* target, BuffInfo* buff)>;
    using UpdateFightTotalTime = engine::Delegate<void(float time)>;
    using UpdateAttackTarget = engine::Delegate<void(Warrior* warrior)>;
    using KillTips = engine::Delegate<void(int32_t num)>;
    using ExitBattle = engine::Delegate<void()>;
    using OpenObstacle = engine::Delegate<void(const std::vector<std::string>& obstacles)>;
    using CloseObstacle = engine::Delegate<void(const std::vector<std::string>& obstacles)>;
    // Not an event: the completion callback that m_kLoadMonsters carries (may be empty).
    using LoadMonstersCompleteHandle = engine::Delegate<void()>;
    using LoadMonsters = engine::Delegate<void(const PassMonsterInfo* info, bool async,
                                               const LoadMonstersCompleteHandle& loadMonstersCompleteHandle)>;
    using HideNavArrow = engine::Delegate<void()>;
    using ShowNavArrow = engine::Delegate<void(Warrior* nearestMonster)>;
    using ShowGuideArrow = engine::Delegate<void(ArrowsShow::DirectPoint directPoint)>;
    using HideGuideArrow = engine::Delegate<void(ArrowsShow::DirectionType directType)>;
    using ShowNavArrowInCheckPoint = engine::Delegate<void(engine::Vector3 targetPos)>;
    using SelectedWarriorAuto = engine::Delegate<void(bool auto_, TrusteeshipType type)>;
    using DisableSkill = engine::Delegate<void(Warrior* warrior, int32_t skillNo)>;
    using EnableSkill = engine::Delegate<void(Warrior* warrior, int32_t skillNo)>;
    using GhostShadowHandler = engine::Delegate<void(bool show)>;
    using WarriorDeath = engine::Delegate<void(Warrior* warrior)>;
    using WarriorRevive = engine::Delegate<void(Warrior* warrior)>;
    using SwitchSkillGroup = engine::Delegate<void()>;
    using SkillFireEffect = engine::Delegate<void(Warrior* warrior, const std::string& skillIcon)>;
    using ChangeSkillIcon = engine::Delegate<void(WarriorSkill* skill)>;
    using MonsterWaveChange = engine::Delegate<void(int32_t leftWave, int32_t totalWave)>;
    using BarracksHpChange = engine::Delegate<void(float percent, ESide side)>;
    using MoraleChange = engine::Delegate<void(float moraleNum, int32_t percent, ESide side)>;
    using BeginCountDownReviveTime = engine::Delegate<void(Warrior* warrior, int32_t reviveNeedTime)>;
    using CountDownReviveTimeEnd = engine::Delegate<void(Warrior* warrior)>;
    using CalculateKillHeroNum = engine::Delegate<void(int32_t killNum, int32_t deathNum, ESide side)>;
    using NextWaveTimeChange = engine::Delegate<void(int32_t second)>;
    using MainCityRoleAmountChanged = engine::Delegate<void()>;
    using BossWarningStart = engine::Delegate<void(const PassMonsterInfo* info)>;
    using BossWarningEnd = engine::Delegate<void(const PassMonsterInfo* info)>;
    using warriorsMapInfo = engine::Delegate<void()>;
    using refreshWarriorMapInfo = engine::Delegate<void(Warrior* warrior)>;

    // ---- Raise operations: each calls the event's listeners when it has any --------------
    void FireCreateWarriorUI(Warrior* kWarrior);
    void FireHPTips(Warrior* attack, Warrior* defend, float change, uint8_t flag, bool isMiss, bool isCrit,
                    bool isParry, bool isBackAttack, bool isFlankAttack);
    void FireShieldChange(float currShield, float totalShield);
    void FireBattleCameraMove();
    void FireBattleCameraOpenShowEnd();
    void FireCountDownTimeStart(int32_t time);
    void FireReConnectGameComplete();
    void FireWarriorMove();
    void FirePauseOrResumeFight(uint8_t flag);
    void FireReleaseSkill(int32_t result, Warrior* warrior, WarriorSkill* warriorSkill);
    void FireUpdateSkill(Warrior* warrior, WarriorSkill* warriorSkill);
    void FireReleaseAttack(Warrior* warrior, float cd);
    void FireAddBuff(Warrior* target, BuffInfo* buff);
    void FirePickSilver(engine::Vector3 position, int32_t num);
    void FireRemoveBuff(Warrior* target, BuffInfo* buff);
    void FireUpdateFightTotalTime(float time);
    void FireUpdateAttackTarget(Warrior* warrior);
    void FireKillTips(int32_t num);
    void FireExitBattle();
    void FireOpenObstacle(const std::vector<std::string>& obstacles);
    void FireCloseObstacle(const std::vector<std::string>& obstacles);
    void FireLoadMonsters(const PassMonsterInfo* info, bool async,
                          const LoadMonstersCompleteHandle& loadMonstersCompleteHandle);
    void FireHideNavArrow();
    void FireShowNavArrow(Warrior* nearestMonster);
    void FireShowGuideArrow(ArrowsShow::DirectPoint directPoint);
    void FireHideGuideArrow(ArrowsShow::DirectionType directType);
    void FireShowNavArrow(engine::Vector3 targetPos);
    void FireSelectedWarriorAuto(bool auto_, TrusteeshipType type);
    void FireDisableSkill(Warrior* warrior, int32_t skillNo);
    void FireEnableSkill(Warrior* warrior, int32_t skillNo);
    void FireGhostShadow(bool show);
    void FireWarriorDeath(Warrior* warrior);
    void FireWarriorRevive(Warrior* warrior);
    void FireSwitchSkillGroup();
    void FireSkillFireEffect(Warrior* warrior, const std::string& skillIcon);
    void FireChangeSkillIcon(WarriorSkill* skill);
    void FireMonsterWaveChange(int32_t leftWave, int32_t totalWave);
    void FireBarracksHpChange(float percent, ESide side);
    void FireMoraleChange(float moraleNum, int32_t percent, ESide side);
    void FireBeginCountDownReviveTime(Warrior* warrior, int32_t reviveNeedTime);
    void FireCountDownReviveTimeEnd(Warrior* warrior);
    void FireCalculateKillHeroNum(int32_t killNum, int32_t deathNum, ESide side);
    void FireNextWaveTimeChange(int32_t second);
    void FireMainCityRoleAmountChanged();
    void FireBossWarningStart(const PassMonsterInfo* info);
    void FireBossWarningEnd(const PassMonsterInfo* info);
    void BeginWarriorsMapInfo();
    void RefreshWarriorMapInfos(Warrior* warrior);

    // ---- Events, in this order; subscribe with += and remove with -= -------------------
    EventOf<CreateWarriorUI> m_kCreateWarriorUI;
    EventOf<HPTips> m_kHpTips;
    EventOf<ShieldChange> m_shieldChange;
    EventOf<BattleCameraMove> m_kBattleCameraMove;
    EventOf<BattleCameraOpenShowEnd> m_kBattleCameraOpenShowEnd;
    EventOf<CountDownTimeStart> m_kCountDownTimeStart;
    EventOf<ReConnectGameComplete> m_kReconnectGameComplete;
    EventOf<WarriorMove> m_kWarriorMove;
    EventOf<PauseOrResumeFight> m_kPauseOrResumeFight;
    EventOf<ReleaseSkill> m_kReleaseSkill;
    EventOf<UpdateSkill> m_kUpdateSkill;
    EventOf<ReleaseAttack> m_kReleaseAttack;
    EventOf<addBuff> m_kAddBuff;
    EventOf<PickSilver> m_pickSilver;
    EventOf<removeBuff> m_kRemoveBuff;
    EventOf<UpdateFightTotalTime> m_kUpdateFightTotalTime;
    EventOf<UpdateAttackTarget> m_kUpdateAttackTarget;
    EventOf<KillTips> m_kKillTips;
    EventOf<ExitBattle> m_kExitBattle;
    EventOf<OpenObstacle> m_kOpenObstacle;
    EventOf<CloseObstacle> m_kCloseObstacle;
    EventOf<LoadMonsters> m_kLoadMonsters;
    EventOf<HideNavArrow> m_hideNavArrow;
    EventOf<ShowNavArrow> m_kShowNavArrow;
    EventOf<ShowGuideArrow> m_kShowGuideArrow;
    EventOf<HideGuideArrow> m_kHideGuideArrow;
    EventOf<ShowNavArrowInCheckPoint> m_kShowNavArrowInCheckPoint;
    EventOf<SelectedWarriorAuto> m_kSelectedWarriorAuto;
    EventOf<DisableSkill> m_kDisableSkill;
    EventOf<EnableSkill> m_kEnableSkill;
    EventOf<GhostShadowHandler> m_kGhostShadow;
    EventOf<WarriorDeath> m_kWarriorDeath;
    EventOf<WarriorRevive> m_kWarriorRevive;
    EventOf<SwitchSkillGroup> m_switchSkillGroup;
    EventOf<SkillFireEffect> m_skillFireEffect;
    EventOf<ChangeSkillIcon> m_changeSkillIcon;
    EventOf<MonsterWaveChange> m_monsterWaveChange;
    EventOf<BarracksHpChange> m_barracksHpChange;
    EventOf<MoraleChange> m_moraleChange;
    EventOf<BeginCountDownReviveTime> m_beginCountDownReviveTime;
    EventOf<CountDownReviveTimeEnd> m_countDownReviveTimeEnd;
    EventOf<CalculateKillHeroNum> m_calculateKillHeroNum;
    EventOf<NextWaveTimeChange> m_nextWaveTimeChange;
    EventOf<MainCityRoleAmountChanged> m_mainCityRoleAmountChanged;
    EventOf<BossWarningStart> m_kBossWarningStart;
    EventOf<BossWarningEnd> m_kBossWarningEnd;
    EventOf<warriorsMapInfo> m_kWarriorsMapInfo;
    EventOf<refreshWarriorMapInfo> m_kRefreshWarriorMapInfo;

private:
    MessageDispatcher() = default;
};

}  // namespace game
