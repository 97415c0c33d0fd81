/*
 * Runs the fight by polling: the into-fight reply must be stored with set_fightResp before
 * InitFightData, which copies the row's waves and points passMonsterInfo into that copy. Each
 * FightStateCheckInUpdate then judges both sides and reports, waits, or moves the pointer on and
 * starts a load whose completion sets isMonsterLoaded again. Obstacle and wave changes go out
 * through MessageDispatcher and come back to this object's handlers, so the events have to be
 * registered first. Each outcome passes through SendFightResult2Server, where mIsFightEnd lets the
 * first one stand.
 */
#include "features/stages/MoneyActivityData.h"

#include <charconv>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "core/SceneBehaviours.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/WaveEvents.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/pve/PVEMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A warrior without troops does not count as dead, so such an entry cannot lose the fight.
bool HeroDead(const Warrior* w) { return w && w->getTroops() && w->getTroops()->GetDeath(); }

// Null while there is no fight root: the poll then waits, while the report hands the null on to
// AbsoluteHpLines.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

}  // namespace

MoneyActivityData& MoneyActivityData::Instance() {
    static MoneyActivityData instance;
    return instance;
}

void MoneyActivityData::Reset() {
    // Unhook first: the assignment below clears the registered flag, after which RemoveEvent would
    // return early and leave the subscription in place.
    Instance().RemoveEvent();
    Instance() = MoneyActivityData();
    // Static members are not part of the assigned object, so they are cleared by hand.
    passInfo = nullptr;
    mIsFightEnd = false;
    fightResp = nullptr;
}

// Searches the table row itself, not this fight's copy in monsterInfoList, so the result never
// points at the same object as passMonsterInfo.
const PassMonsterInfo* MoneyActivityData::GetPassMonsterInfoByNo(int32_t no) {
    if (!passInfo) return nullptr;
    for (const PassMonsterInfo& wave : passInfo->passMonsterInfo)
        if (wave.No == no) return &wave;
    return nullptr;
}

const PassMonsterInfo* MoneyActivityData::GetPassMonsterInfo(int32_t nextGW) const {
    for (const PassMonsterInfo& wave : monsterInfoList)
        if (wave.No == nextGW) return &wave;
    return nullptr;
}

// If wave 2 names wave 5 and the list holds no 5, wave 2 is the last and clearing it wins. Without
// this, passMonsterInfo would become null and the poll would wait for ever.
bool MoneyActivityData::IsLastWave(const PassMonsterInfo& wave) {
    if (wave.nextGW == PASS_END) return true;
    if (GetPassMonsterInfo(wave.nextGW)) return false;
    if (loggedMissingNext != wave.No) {
        loggedMissingNext = wave.No;
        Logger::LogError("money fight: wave " + std::to_string(wave.No) + " names the next wave " +
                         std::to_string(wave.nextGW) + ", which the row lacks; it is the last");
    }
    return true;
}

void MoneyActivityData::InitFightData() {
    Logger::Log(std::string("MoneyActivityData.InitFightData"));
    mIsFightEnd = false;
    mFightResult = EBattleResult::BR_None;
    isMonsterLoaded = true;
    loggedMissingNext = 0;
    const std::string text = fightResp ? fightResp->getDefendStr() : std::string();
    int32_t level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be one number that fits: "12" gives 12, while "12a" stops early, " 12"
    // fails on the blank, and an overflowing number sets ec.
    const bool readable = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    passInfo = readable ? XmlFile::Instance().GetMoneypActivityInfo(level) : nullptr;
    if (!CollectObstacleGroups(obstacleDic)) {
        Logger::LogError("money fight: the scene has no \"Map/Obstacle\"; the fight runs without obstacles");
    }
    // Hooked before the obstacle and load messages below are fired, and also when the set-up
    // fails; Release unhooks in both cases.
    RegisterEvent();
    FightData::Instance().set_type(static_cast<FightData::FightType>(5));
    setUpFailed = passInfo == nullptr;
    if (!passInfo) {
        Logger::LogError("money fight: no money-activity row for the level text \"" + text + "\"; the fight ends");
        return;
    }
    FightData::Instance().set_Time(static_cast<float>(passInfo->endTime));
    PassInitData::InitHeroData(passInfo->spawnPoint, passInfo->spawnRotationY);
    // passMonsterInfo points into this vector, so the list must not be resized or reassigned while
    // a wave is current.
    monsterInfoList = passInfo->passMonsterInfo;
    const PassMonsterInfo* first = GetPassMonsterInfo(1);
    if (!first) {
        Logger::LogError("money fight: the row has no wave 1");
        setUpFailed = true;
        return;
    }
    PassInitData::InitMonsterData(first->NPC, 0, PassInitData::BATTLE_TYPE::BT_PROTECT, false, passInfo, first, {});
    // A first wave without successor stays the current one: clearing it wins.
    const PassMonsterInfo* second = GetPassMonsterInfo(first->nextGW);
    // If wave 1 names wave 2, both stand on the field and wave 2 is current: the poll needs the
    // enemies of both dead, then goes on from wave 2's nextGW.
    passMonsterInfo = second ? second : first;
    if (!passInfo->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(passInfo->openObs);
    if (!passInfo->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(passInfo->closeObs);
    if (second) MessageDispatcher::Instance().FireLoadMonsters(passMonsterInfo, false, {});
}

void MoneyActivityData::RegisterEvent() {
    if (registered) return;
    registered = true;
    SubscribeWaveEvents(this);
}

void MoneyActivityData::RemoveEvent() {
    if (!registered) return;
    registered = false;
    UnsubscribeWaveEvents(this);
}

void MoneyActivityData::OpenObstacle(const std::vector<std::string>& names) { OpenObstacleGroups(obstacleDic, names); }

void MoneyActivityData::CloseObstacle(const std::vector<std::string>& names) { CloseObstacleGroups(obstacleDic, names); }

void MoneyActivityData::LoadMonsters(const PassMonsterInfo* info, bool async,
                                     const MessageDispatcher::LoadMonstersCompleteHandle& handle) {
    // With nothing to load the handle still runs, or a caller waiting for isMonsterLoaded would
    // wait for ever.
    if (!info || !passInfo) {
        if (handle) handle();
        return;
    }
    if (!info->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(info->openObs);
    if (!info->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(info->closeObs);
    PassInitData::InitMonsterData(info->NPC, 0, static_cast<PassInitData::BATTLE_TYPE>(passInfo->battleType), async,
                                  passInfo, info, handle);
}

bool MoneyActivityData::FightStateCheckInUpdate() {
    if (setUpFailed) {
        SendFightResult2Server(false);
        return true;
    }
    // A red list without living enemies reads as cleared, so judging during a load would skip the
    // wave still being built.
    if (!isMonsterLoaded || !passMonsterInfo) return false;
    BattleWarriors* registry = Registry();
    if (!registry) return false;
    // The blue side is judged first: if a main hero and the last enemy both die before the same
    // poll, the fight is lost.
    for (const Warrior* w : registry->getBlueWarriorList()) {
        if (!w) continue;
        const WarriorData& d = w->getWarriorData();
        if ((d.isMain || d.isProtected) && HeroDead(w)) {
            SendFightResult2Server(false);
            return true;
        }
    }
    for (const Warrior* w : registry->getRedWarriorList()) {
        if (!w || !w->getTroops()) continue;
        const EMiliType kind = w->getWarriorData().miliType;
        if (!HeroDead(w) && kind != EMiliType::MT_ZhaLan && kind != EMiliType::MT_JiSuiWu) return false;
    }
    const PassMonsterInfo& wave = *passMonsterInfo;
    if (IsLastWave(wave)) {
        SendFightResult2Server(true);
        return true;
    }
    MessageDispatcher& hub = MessageDispatcher::Instance();
    if (!wave.dieOpenObs.empty()) hub.FireOpenObstacle(wave.dieOpenObs);
    if (!wave.dieCloseObs.empty()) hub.FireCloseObstacle(wave.dieCloseObs);
    passMonsterInfo = GetPassMonsterInfo(wave.nextGW);
    // Cleared before the message goes out, because LoadMonsters can call the handle straight away;
    // clearing it afterwards would overwrite that completion and stall the poll.
    isMonsterLoaded = false;
    hub.FireLoadMonsters(passMonsterInfo, true,
                         MessageDispatcher::LoadMonstersCompleteHandle(this, [] { Instance().OnLoadMonsterHandle(); }));
    return false;
}

bool MoneyActivityData::IsFightTimeOut() {
    if (FightData::Instance().get_Time() > 0) return false;
    SendFightResult2Server(false);
    return true;
}

void MoneyActivityData::RequestFightEnd() {
    Logger::Log(std::string("MoneyActivityData.RequestFightEnd"));
    SendFightResult2Server(false);
}

void MoneyActivityData::SendFightResult2Server(bool isWinner) {
    // A win already sent is not turned into a loss by a later time-out or RequestFightEnd, since
    // the second call leaves before it touches mFightResult.
    if (mIsFightEnd) return;
    mIsFightEnd = true;
    mFightResult = isWinner ? EBattleResult::BR_BlueSideWin : EBattleResult::BR_RedSideWin;
    const RecordList<ArmyFightingInfo> lines = PassNetworkMessage::AbsoluteHpLines(Registry());
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, fightResp ? fightResp->getId() : 0, 1, 1,
                              isWinner ? 0 : 1, "", -1, 0, 0, 0);
}

void MoneyActivityData::Release() {
    Logger::Log(std::string("MoneyActivityData.Release"));
    mIsFightEnd = false;
    mFightResult = EBattleResult::BR_None;
    passInfo = nullptr;
    monsterInfoList.clear();
    passMonsterInfo = nullptr;
    obstacleDic.clear();
    setUpFailed = false;
    loggedMissingNext = 0;
    isMonsterLoaded = true;
    // Only this fight's own type goes back to 0: when one battle leads straight into another,
    // the next fight's into-fight reply has already set its type before this scene is destroyed.
    if (FightData::Instance().typeNumber() == 5) FightData::Instance().set_type(static_cast<FightData::FightType>(0));
    RemoveEvent();
}

}  // namespace game
