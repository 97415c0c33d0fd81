/*
 * Runs a defence fight from set-up to the end report, for a stage and for the activity. Init turns
 * the reply's mode text into table rows, places the heroes and the first wave, and arms the check.
 * FightStateCheckInUpdate then drives the fight: each call first decides whether it is over, and
 * otherwise advances countdown, spawning, movement and buffs. Monsters are sorted into lists as
 * they are built, and the later steps work on those lists through raw pointers. RequestFightEnd
 * reads the same state, so it has to run before Clear.
 */
#include "features/pve/DefendManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pve/DefendTipsManager.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "model/AsyncPvpData.h"
#include "model/NewPveData.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Init sets up these two fight types and takes the failed path for another one. The wave helpers
// test for kDefendActivity alone and read the stage fields otherwise.
constexpr int32_t kStageDefence = 10;
constexpr int32_t kDefendActivity = 12;
// The nextGW value of a wave that nothing follows; NextWaveNumber also returns it when no wave is
// selected.
constexpr int32_t kLastWave = -1;
constexpr float kCountDownTick = 1.0f;
constexpr float kShortOfTarget = 5.0f;  // a common monster stops this far before its target
constexpr const char* kMoraleFactorKey = "Condition225";

int32_t FightTypeNumber() { return FightData::Instance().typeNumber(); }

// Null while no FightMain exists, so callers test the result before they touch a list.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// An army whose hero unit is gone or dead counts as fallen.
bool HeroDead(const Warrior* w) { return !w || !w->getTroops() || w->getTroops()->GetDeath(); }

// A missing part and a part that does not parse both come back empty, so the set-up code needs one
// test per field.
std::optional<int32_t> Field(const std::vector<std::string_view>& parts, size_t i) {
    return i < parts.size() ? ParseInt32(parts[i]) : std::nullopt;
}

// Looked up anew on each call rather than cached; null when the panel is not open, and the button
// helpers then do nothing.
FightPanel* OpenFightPanel() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->GetOpenUI("FightPanel") : nullptr;
    return t ? t->gameObject()->GetComponent<FightPanel>() : nullptr;
}

engine::Vector3 PointOf(const DefencePositionInfo::DefencePointInfo& p) { return engine::Vector3(p.x, p.y, p.z); }

// Saturating conversion: a value outside T's range becomes the nearest limit, since a plain cast
// of such a value is undefined behaviour. For int16_t, 40000 gives 32767.
template <class T>
T Narrow(double value) {
    // Written as a negated >= so that NaN, which fails every ordered comparison, ends here as well
    // and gives the minimum.
    if (!(value >= static_cast<double>(std::numeric_limits<T>::min()))) return std::numeric_limits<T>::min();
    if (value > static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// The Base row's factor of the morale bonus without an added-army record (0, logged, when the
// row is missing or no number).
float MoraleFactor() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kMoraleFactorKey);
    float value = 0;
    if (row) {
        const char* begin = row->Amount.data();
        const char* end = begin + row->Amount.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The whole text has to be the number: "0.5" is accepted, while "0.5x" stops before its
        // end and falls through to the error.
        if (!row->Amount.empty() && ec == std::errc() && ptr == end) return value;
    }
    Logger::LogError(std::string("defence fight: the Base row ") + kMoraleFactorKey +
                     " is missing or no number; the morale bonus without an added army is 0");
    return 0;
}

}  // namespace

// These are defined here, where the included headers make the tips and buff manager types
// complete; destroying a unique_ptr needs the complete type.
DefendManager::DefendManager() = default;
DefendManager::~DefendManager() = default;
DefendManager::DefendManager(DefendManager&&) noexcept = default;
DefendManager& DefendManager::operator=(DefendManager&&) noexcept = default;

DefendManager& DefendManager::Instance() {
    static DefendManager instance;
    return instance;
}

// Unsubscribe comes first because the assignment replaces the subscribed flag, after which the
// handler could no longer be found registered and removed. winSide is set separately: it is
// static, so assigning a fresh object leaves it as it was.
void DefendManager::Reset() {
    Instance().Unsubscribe();
    Instance() = DefendManager();
    winSide = 0;
}

// ---- set-up ----

bool DefendManager::SetUpStage(const std::string& text) {
    const auto parts = SplitText(text, ',');
    const auto type = Field(parts, 0), chapter = Field(parts, 1), pass = Field(parts, 2);
    // The type is narrowed to uint8_t for the lookup, so it is limited to 0-255 first; 256 would
    // otherwise turn into 0 and select another stage type.
    if (!type || !chapter || !pass || *type < 0 || *type > 255) {
        Logger::LogError("defence fight: the mode text \"" + text + "\" is no \"type,chapter,stage\"");
        return false;
    }
    const PassInfo* stage = XmlFile::Instance().GetPassInfo(static_cast<uint8_t>(*type), *chapter, *pass);
    if (!stage) {
        Logger::LogError("defence fight: no stage row for \"" + text + "\"");
        return false;
    }
    const PassMonsterInfo* first = nullptr;
    for (const PassMonsterInfo& wave : stage->passMonsterInfo)
        if (wave.No == 1) {
            first = &wave;
            break;
        }
    if (!first) {
        Logger::LogError("defence fight: stage " + std::to_string(stage->No) + " of \"" + text + "\" has no wave 1");
        return false;
    }
    // The Defence row is found by the stage row's own No, not by the numbers in the mode text.
    const DefencePositionInfo* position = XmlFile::Instance().GetDefencePositionInfo(stage->No);
    if (!position) {
        Logger::LogError("defence fight: no Defence row " + std::to_string(stage->No) + " for \"" + text + "\"");
        return false;
    }
    const DefencePositionInfo::DefenceInfo* sneak = XmlFile::Instance().GetDefenceInfo(5, *position);
    if (!sneak || sneak->defencePointInfoList.empty()) {
        Logger::LogError("defence fight: Defence row " + std::to_string(position->no) + " has no sneak path (\"" +
                         text + "\")");
        return false;
    }
    if (!XmlFile::Instance().GetMonsterInfo(first->NPC)) {
        Logger::LogError("defence fight: no monster group \"" + first->NPC + "\" for the first wave of \"" + text + "\"");
        return false;
    }
    // Every lookup has succeeded by now. Members are written from here on, so a refused text
    // leaves none of them half set.
    passInfo = stage;
    FightData::Instance().set_Time(static_cast<float>(stage->endTime));
    totalTime = stage->endTime;
    // A copy, and passMonsterInfo will point into it. The list must not be reassigned or resized
    // while a wave is selected.
    monsterInfoList = stage->passMonsterInfo;
    // The number of waves is later compared with the current wave's No, so the waves have to be
    // numbered 1 to n: with three waves, the fight can be won once wave 3 is selected.
    maxMonsterCount = static_cast<int32_t>(monsterInfoList.size());
    SelectWave(1);
    positionInfo = position;
    sneakPointList = sneak->defencePointInfoList;
    std::vector<std::string> groups;
    // The groups of all waves are handed over for preloading at the start, not just the first
    // wave's.
    for (const PassMonsterInfo& wave : monsterInfoList) groups.push_back(wave.NPC);
    PreLoadManager::preLoadGW(groups);
    // Sent after SelectWave, which is what sets currentMonsterNum.
    MessageDispatcher::Instance().FireMonsterWaveChange(currentMonsterNum, maxMonsterCount);
    return true;
}

// The activity counterpart of SetUpStage, with the same rule of checking everything before writing
// a member. The text "2,7" means difficulty 2, level 7; the level also picks the Defence row, here
// row 7.
bool DefendManager::SetUpActivity(const std::string& text) {
    const auto parts = SplitText(text, ',');
    const auto difficulty = Field(parts, 0), level = Field(parts, 1);
    if (!difficulty || !level) {
        Logger::LogError("defence fight: the mode text \"" + text + "\" is no \"difficulty,level\"");
        return false;
    }
    const XmlFile& tables = XmlFile::Instance();
    const DefendActivityInfo* row = tables.GetDefendActivityInfo(*difficulty);
    const DefendActivityInfo::DefendNpcInfo* npc = row ? tables.GetDefendActivityNpcInfo(*difficulty, *level) : nullptr;
    if (!row || !npc) {
        Logger::LogError("defence fight: no Defend difficulty and level for \"" + text + "\"");
        return false;
    }
    const DefendActivityInfo::DefendPointInfo* first = nullptr;
    for (const auto& wave : npc->defendPointInfoList)
        if (wave.no == 1) {
            first = &wave;
            break;
        }
    if (!first) {
        Logger::LogError("defence fight: level " + std::to_string(*level) + " of \"" + text + "\" has no wave 1");
        return false;
    }
    const DefencePositionInfo* position = tables.GetDefencePositionInfo(*level);
    if (!position) {
        Logger::LogError("defence fight: no Defence row " + std::to_string(*level) + " for \"" + text + "\"");
        return false;
    }
    const DefencePositionInfo::DefenceInfo* sneak = tables.GetDefenceInfo(5, *position);
    if (!sneak || sneak->defencePointInfoList.empty()) {
        Logger::LogError("defence fight: Defence row " + std::to_string(position->no) + " has no sneak path (\"" +
                         text + "\")");
        return false;
    }
    if (!tables.GetMonsterInfo(first->npc)) {
        Logger::LogError("defence fight: no monster group \"" + first->npc + "\" for the first wave of \"" + text + "\"");
        return false;
    }
    defendActivityInfo = row;
    defendActivityNpcInfo = npc;
    // Copied for the same reason as the stage's list: defendActivityPointInfo points into this
    // member.
    defendActivityPointInfoList = npc->defendPointInfoList;
    std::vector<std::string> groups;
    for (const auto& wave : defendActivityPointInfoList) groups.push_back(wave.npc);
    PreLoadManager::preLoadGW(groups);
    maxMonsterCount = static_cast<int32_t>(defendActivityPointInfoList.size());
    FightData::Instance().set_Time(static_cast<float>(row->endTime));
    SelectWave(1);
    MessageDispatcher::Instance().FireMonsterWaveChange(currentMonsterNum, maxMonsterCount);
    positionInfo = position;
    sneakPointList = sneak->defencePointInfoList;
    return true;
}

// Expects the state left by Clear or Reset. The tower, monster and sneak lists are appended to
// during set-up and not emptied here, so a second Init without either would keep the previous
// fight's pointers.
void DefendManager::Init() {
    const int32_t type = FightTypeNumber();
    const auto& reply = NewPveData::Instance().GetFightDetailData();
    // A missing reply gives an empty text, which both set-ups refuse, so it ends in the failed
    // path below.
    const std::string text = reply ? reply->getDefendStr() : std::string();
    Logger::Log("DefendManager.Init " + std::to_string(type) + " \"" + text + "\"");
    dropBagManager = std::make_shared<DropBagManager>();
    const bool ready = type == kStageDefence    ? SetUpStage(text)
                       : type == kDefendActivity ? SetUpActivity(text)
                                                 : false;
    if (!ready) {
        // Nothing is built: the first check ends the fight as a fallen home base does.
        Logger::LogError("defence fight: nothing set up for fight type " + std::to_string(type) + " and \"" + text +
                         "\"; the fight ends");
        setUpFailed = true;
        // The check returns at once while isBegin is false, so it has to be true for setUpFailed
        // to be noticed.
        isBegin = true;
        return;
    }
    const engine::Vector3 spawn = type == kStageDefence ? passInfo->spawnPoint : defendActivityInfo->spawnPoint;
    const float heading = type == kStageDefence ? passInfo->spawnRotationY : defendActivityInfo->spawnRotationY;
    // Created before the first LoadMonsters, which shows the wave's tips only if this object
    // exists.
    tipsManager = std::make_unique<DefendTipsManager>(*positionInfo);
    PassInitData::InitHeroData(spawn, heading);
    // Reads the positions from the registry's blue list, so it follows InitHeroData and runs
    // before any move order of this class.
    GetHeroSpawnPoint();
    // The first wave is placed whole within this call; later waves are loaded with async true and
    // spawn one record at a time.
    LoadMonsters(type == kStageDefence ? passMonsterInfo->NPC : defendActivityPointInfo->npc, false);
    isBegin = true;
    buffManager = std::make_unique<AttackMutualBuffManager>(positionInfo->buffRefreshPointList,
                                                            positionInfo->buffEffectDic, positionInfo->buffNoList);
    m_fInitBuffSpaceTime = static_cast<float>(positionInfo->buffRefreshTime);
    // The refresh interval counts from now, so the first timed refresh comes one full interval
    // after set-up.
    m_fPerInitBuffTime = engine::Time::time();
    // Reached only after a successful set-up, so a failed fight does not listen for morale
    // changes.
    Subscribe();
}

// Remembers where each blue army stands at the start, for ResetHeroPosition. The two skipped kinds
// are those that initSingleMonster files as home base and arrow tower.
void DefendManager::GetHeroSpawnPoint() {
    BattleWarriors* registry = Registry();
    if (!registry) return;
    for (const Warrior* army : registry->getBlueWarriorList()) {
        if (!army || !army->getTroops()) continue;
        const EMiliType kind = army->getWarriorData().miliType;
        if (kind == EMiliType::MT_BingYing || kind == EMiliType::MT_JianTa) continue;
        heroSpawnPointDic[army] = army->getTroops()->GetPos();
    }
}

// ---- waves ----

int32_t DefendManager::CurrentWaveTime() const {
    if (FightTypeNumber() == kDefendActivity) return defendActivityPointInfo ? defendActivityPointInfo->time : 0;
    return passMonsterInfo ? passMonsterInfo->time : 0;
}

int32_t DefendManager::NextWaveNumber() const {
    if (FightTypeNumber() == kDefendActivity) return defendActivityPointInfo ? defendActivityPointInfo->nextGW : kLastWave;
    return passMonsterInfo ? passMonsterInfo->nextGW : kLastWave;
}

// Makes the wave with this number current. When there is none it returns false and leaves the
// previous selection in place, so callers can still name the old wave in their error.
bool DefendManager::SelectWave(int32_t no) {
    if (FightTypeNumber() == kDefendActivity) {
        for (const auto& wave : defendActivityPointInfoList)
            if (wave.no == no) {
                defendActivityPointInfo = &wave;
                currentMonsterNum = wave.no;
                return true;
            }
        return false;
    }
    for (const PassMonsterInfo& wave : monsterInfoList)
        if (wave.No == no) {
            passMonsterInfo = &wave;
            currentMonsterNum = wave.No;
            return true;
        }
    return false;
}

bool DefendManager::LoadMonsters(const std::string& npc, bool async) {
    // The countdown restarts for the newly selected wave, so SelectWave has to come before this
    // call. It restarts even when the group is missing, and the following wave can still arrive.
    nextWaveSeconds = CurrentWaveTime();
    MessageDispatcher::Instance().FireNextWaveTimeChange(nextWaveSeconds);
    countDownTime = engine::Time::time();
    const MonsterInfo* group = XmlFile::Instance().GetMonsterInfo(npc);
    if (!group) Logger::LogError("defence fight: no monster group \"" + npc + "\"; the wave brings nobody");
    monsterDetailInfoList = group ? group->detailInfoList : std::vector<MonsterDetailInfo>{};
    if (tipsManager) tipsManager->ShowTips(monsterDetailInfoList);
    isAsync = async;
    if (async) {
        // A wave called while another still spawns starts from its own first record; an empty
        // group has nothing to spawn and must not hold the win.
        index = 0;
        // While isLoad is true the fight cannot be won by clearing the field, because records are
        // still waiting to spawn.
        isLoad = !monsterDetailInfoList.empty();
    } else {
        for (const MonsterDetailInfo& record : monsterDetailInfoList) initSingleMonster(record);
    }
    return group != nullptr;
}

// Builds one monster and files it for the later steps: home base, towers, current wave, sneak path
// or common movement. The last two decide how it is moved, the current-wave list when the
// next-wave button appears.
void DefendManager::initSingleMonster(const MonsterDetailInfo& record) {
    // Accepts types from Defence_Common up to, but not including, Defence_Army.
    if (record.type < static_cast<uint8_t>(DefenceType::Defence_Common) ||
        record.type >= static_cast<uint8_t>(DefenceType::Defence_Army)) {
        Logger::LogError("defence fight: monster " + std::to_string(record.No) + " has record type " +
                         std::to_string(record.type) + ", which a defence fight does not place; skipped");
        return;
    }
    const auto kind = static_cast<DefenceType>(record.type);
    engine::Vector3 position(record.x, record.y, record.z);
    // These kinds ignore the record's own coordinates and stand on a point of the Defence row; a
    // sneak monster starts on the first point of its path.
    if (kind == DefenceType::Defence_Boss || kind == DefenceType::Defence_Sneak || kind == DefenceType::Defence_Strike) {
        const DefencePositionInfo::DefenceInfo* points =
            positionInfo ? XmlFile::Instance().GetDefenceInfo(record.type, *positionInfo) : nullptr;
        const int count = points ? static_cast<int>(points->defencePointInfoList.size()) : 0;
        if (count == 0) {
            Logger::LogError("defence fight: no points of type " + std::to_string(record.type) + " for monster " +
                             std::to_string(record.No) + "; skipped");
            return;
        }
        // Boss and strike points: 0 to count - 2, the last point never drawn.
        const int at = kind == DefenceType::Defence_Sneak ? 0 : engine::Random::Range(0, count - 1);
        position = PointOf(points->defencePointInfoList[static_cast<size_t>(at)]);
    }
    // An activity fight has no stage row, yet the monster data is built from one. The placeholder
    // supplies it and stays in passInfo until Clear, so a non-null passInfo does not prove a stage
    // fight.
    if (!passInfo) {
        placeholderPassInfo = PassInfo();
        placeholderPassInfo.spawnRotationY = 90.0f;
        placeholderPassInfo.killNpc = 0;
        placeholderPassInfo.guildPower = 1;
        passInfo = &placeholderPassInfo;
    }
    WarriorData data = PassInitData::InitSingleMonsterData(
        record.No, static_cast<ESide>(record.side), PassInitData::BATTLE_TYPE::BT_DEFENCE, passInfo, position.x,
        position.y, position.z, record.angle, record.index, std::string(), 1, false);
    // Recorded before the army is loaded, so the data is entered even if no army comes back.
    FightData::Instance().addRedWarriorData(data);
    BattleWarriors* registry = Registry();
    Warrior* army = registry ? registry->Load(data) : nullptr;
    if (!army) return;
    const WarriorData& built = army->getWarriorData();
    if (built.miliType == EMiliType::MT_BingYing) homeWarrior = army;
    else if (built.miliType == EMiliType::MT_JianTa) arrowTowerList.push_back(army);
    else if (built.side == ESide::SIDE_Red) currentWaveMonsterWarriorList.push_back(army);
    // Sneak monsters stay out of commonMonsterList, otherwise CommonMonsterLogic would overwrite
    // their path orders. The 0 is the index of the path point they head for first.
    if (kind == DefenceType::Defence_Sneak) {
        army->getWarriorData().isSneak = true;
        warriorStepIndexDic.emplace_back(army, 0);
    } else if (built.side == ESide::SIDE_Red) {
        commonMonsterList.push_back(army);
    }
    // Kept for the end report, where RequestFightEnd sends it as the army's type.
    monsterDefenceTypeDic[army] = record.type;
}

// Spawns at most one record per call, more than SPACE_LOAD_TIME after the last one. The wave is
// marked complete on the pass after its last record: with three records, the fourth pass clears
// isLoad.
void DefendManager::SpaceLoadMonster() {
    if (!isLoad) return;
    const float now = engine::Time::time();
    if (isAsync && now - loadMonsterTime <= SPACE_LOAD_TIME) return;
    if (monsterDetailInfoList.empty() || index >= monsterDetailInfoList.size()) {
        index = 0;
        isLoad = false;  // the wave is complete
        return;
    }
    initSingleMonster(monsterDetailInfoList[index]);
    loadMonsterTime = now;
    ++index;
}

// Counts at most one second per call and restarts from the current time, so a long frame is not
// made up for.
void DefendManager::CountDownTick() {
    const float now = engine::Time::time();
    if (now - countDownTime < kCountDownTick) return;
    countDownTime = now;
    // Tested before the decrement: a wave time of 2 shows 1, then 0, and the tick after that
    // brings the wave. The new wave's time is then lowered by one at once. If no wave follows, the
    // count goes to -1 and below, so this does not fire again.
    if (nextWaveSeconds == 0) FreshMonster();
    --nextWaveSeconds;
    MessageDispatcher::Instance().FireNextWaveTimeChange(nextWaveSeconds);
}

// The timer's way to the next wave; nextWaveLogic is the way on request.
void DefendManager::FreshMonster() {
    currentWaveMonsterWarriorList.clear();
    ShowNextWaveBtn(false);
    // Stays 0 when no wave follows, which makes the last test true and hides the buttons. With
    // three waves, loading wave 2 compares 2 with 3 and keeps them; loading wave 3 hides them.
    int32_t limit = 0;
    const int32_t next = NextWaveNumber();
    if (next != kLastWave) {
        if (SelectWave(next)) {
            LoadMonsters(FightTypeNumber() == kDefendActivity ? defendActivityPointInfo->npc : passMonsterInfo->NPC, true);
            MessageDispatcher::Instance().FireMonsterWaveChange(currentMonsterNum, maxMonsterCount);
            limit = maxMonsterCount;
        } else {
            Logger::LogError("defence fight: wave " + std::to_string(currentMonsterNum) + " names the next wave " +
                             std::to_string(next) + ", which the fight lacks; no wave follows");
        }
    }
    if (currentMonsterNum >= limit) HideBtnFunDefence();
}

// Calls the next wave before its countdown has run out; LoadMonsters then restarts the count.
// Before the fight has begun, or after a failed set-up, it just removes the bulletin and hides the
// button.
void DefendManager::nextWaveLogic() {
    Logger::Log(std::string("DefendManager.nextWaveLogic"));
    SystemBulletinPanel::Destroy();
    ShowNextWaveBtn(false);
    if (!isBegin || setUpFailed) return;
    if (currentMonsterNum < maxMonsterCount) {
        const int32_t next = NextWaveNumber();
        // There is no separate test for kLastWave here: a wave that names no successor fails the
        // lookup unless a wave carries that number.
        if (!SelectWave(next)) {
            Logger::LogError("defence fight: wave " + std::to_string(currentMonsterNum) + " names the next wave " +
                             std::to_string(next) + ", which the fight lacks; no wave follows");
            HideBtnFunDefence();
            return;
        }
        LoadMonsters(FightTypeNumber() == kDefendActivity ? defendActivityPointInfo->npc : passMonsterInfo->NPC, true);
        MessageDispatcher::Instance().FireMonsterWaveChange(currentMonsterNum, maxMonsterCount);
        if (currentMonsterNum >= maxMonsterCount) HideBtnFunDefence();
    } else {
        HideBtnFunDefence();
    }
}

// True for an empty list too, as all_of is on an empty range.
bool DefendManager::chargeCurrentWaveMonsterAllDead() const {
    return std::all_of(currentWaveMonsterWarriorList.begin(), currentWaveMonsterWarriorList.end(), HeroDead);
}

// Only ever shows the button; FreshMonster and nextWaveLogic hide it when a wave is called.
void DefendManager::NextWaveBtnLogic() {
    if (chargeCurrentWaveMonsterAllDead()) ShowNextWaveBtn(true);
}

void DefendManager::ShowNextWaveBtn(bool show) {
    if (FightPanel* hud = OpenFightPanel())
        if (engine::GameObject* button = hud->NextWaveBtn()) button->SetActive(show);
}

void DefendManager::HideBtnFunDefence() {
    if (FightPanel* hud = OpenFightPanel()) hud->HideBtnFunDefence();
}

// ---- the check ----

int32_t DefendManager::chargeWinSide(int32_t side) { return FightTypeNumber() == kDefendActivity ? 0 : side; }

// True when the last wave is current and no red army lives. It ignores records still waiting to
// spawn, so the caller has to test isLoad as well.
bool DefendManager::getFightResult() const {
    if (currentMonsterNum != maxMonsterCount) return false;
    BattleWarriors* registry = Registry();
    if (!registry) return true;
    const auto& red = registry->getRedWarriorList();
    return std::all_of(red.begin(), red.end(), HeroDead);
}

// Returns true when the fight has ended, with winSide and battleResult set. Losses are tested
// before wins: if the home base falls in the same frame as the time runs out, the fight is lost.
bool DefendManager::FightStateCheckInUpdate() {
    if (!isBegin) return false;
    if (setUpFailed) {
        winSide = chargeWinSide(1);
        battleResult = EBattleResult::BR_RedSideWin;
        return true;
    }
    if (homeWarrior && HeroDead(homeWarrior)) {
        winSide = chargeWinSide(1);
        battleResult = EBattleResult::BR_RedSideWin;
        // The bar is set to 0 explicitly, since the check returns here and does no further step.
        MessageDispatcher::Instance().FireBarracksHpChange(0.0f, homeWarrior->getWarriorData().side);
        return true;
    }
    BattleWarriors* registry = Registry();
    Warrior* selected = registry ? registry->get_SelectedWarrior() : nullptr;
    // Losing the selected army loses the fight, even if other blue armies still stand.
    if (selected && HeroDead(selected)) {
        winSide = chargeWinSide(1);
        battleResult = EBattleResult::BR_RedSideWin;
        return true;
    }
    // Holding out until the time is up counts as a win, just like clearing the last wave.
    if ((getFightResult() && !isLoad) || FightData::Instance().get_Time() <= 0) {
        winSide = chargeWinSide(0);
        battleResult = EBattleResult::BR_BlueSideWin;
        return true;
    }
    // The countdown runs before the spawner, so a wave called by it can place its first monster in
    // the same call; the button test then sees that monster.
    CountDownTick();
    SpaceLoadMonster();
    NextWaveBtnLogic();
    SneakStep();
    CommonMonsterLogic();
    InitBuffByTime(m_fInitBuffSpaceTime);
    if (buffManager) buffManager->checkBuff();
    if (tipsManager) tipsManager->Update();
    return false;
}

void DefendManager::SneakStep() {
    // Works on a copy of the army pointers, because updateTargetAsPath erases finished entries
    // from warriorStepIndexDic during the walk.
    std::vector<Warrior*> sneaks;
    for (const auto& [army, step] : warriorStepIndexDic) sneaks.push_back(army);
    for (Warrior* army : sneaks) {
        if (HeroDead(army)) {
            std::erase_if(warriorStepIndexDic, [army](const auto& e) { return e.first == army; });
            continue;
        }
        updateTargetAsPath(army, true);
    }
}

// Sends a sneak army to its current path point and moves the index on at arrival. With three
// points the index goes 0, 1, 2; arrival at the third erases the entry and ends the army with
// SetDeath.
void DefendManager::updateTargetAsPath(Warrior* warrior, bool isNavMesh) {
    auto entry = std::find_if(warriorStepIndexDic.begin(), warriorStepIndexDic.end(),
                              [warrior](const auto& e) { return e.first == warrior; });
    if (entry == warriorStepIndexDic.end() || !warrior || !warrior->getTroops()) return;
    Troops* hero = warrior->getTroops();
    const size_t i = static_cast<size_t>(std::max(0, entry->second));
    if (i >= sneakPointList.size()) {  // past the path: it has left the field
        warriorStepIndexDic.erase(entry);
        hero->SetDeath();
        return;
    }
    hero->updateTargetPos(PointOf(sneakPointList[i]), isNavMesh, true);
    if (!hero->ArriveTarget()) return;
    entry->second = static_cast<int32_t>(i + 1);
    if (i + 1 == sneakPointList.size()) {
        warriorStepIndexDic.erase(entry);
        hero->SetDeath();
    }
}

// Picks the nearest living tower or the home base. The comparison is strict and towers come first,
// so at equal distance the tower wins.
Warrior* DefendManager::GetNearestTarget(const Warrior* monster) const {
    if (!monster || !monster->getTroops()) return nullptr;
    const engine::Vector3 from = monster->getTroops()->GetPos();
    Warrior* best = nullptr;
    float bestDistance = 0;
    for (Warrior* tower : arrowTowerList) {
        if (HeroDead(tower)) continue;
        const float d = engine::Vector3::Distance(from, tower->getTroops()->GetPos());
        if (!best || d < bestDistance) {
            best = tower;
            bestDistance = d;
        }
    }
    // No death test is needed during the check: a dead home base ends it before CommonMonsterLogic
    // runs.
    if (homeWarrior && homeWarrior->getTroops()) {
        const float d = engine::Vector3::Distance(from, homeWarrior->getTroops()->GetPos());
        if (!best || d < bestDistance) best = homeWarrior;
    }
    return best;
}

void DefendManager::CommonMonsterLogic() {
    for (Warrior* army : commonMonsterList) {
        // An army that already has an attack target keeps it and gets no new move order.
        if (HeroDead(army) || army->getTargetAttackWarrior()) continue;
        Warrior* target = GetNearestTarget(army);
        if (!target || !target->getTroops()) continue;  // nothing left to go for: the last order stands
        const engine::Vector3 to = target->getTroops()->GetPos();
        // Points from the target back to the monster. With the target at x = 0 and the monster at
        // x = 20 the order goes to x = 5, on the monster's own side.
        const engine::Vector3 direction = (army->getTroops()->GetPos() - to).normalized();
        army->getTroops()->updateTargetPos(to + direction * kShortOfTarget, true, true);
    }
}

// A negative interval turns the timed refresh off. The start time is moved to now, not by one
// interval, so missed refreshes are not caught up.
void DefendManager::InitBuffByTime(float spaceTime) {
    if (spaceTime < 0) return;
    const float now = engine::Time::time();
    if (now - m_fPerInitBuffTime <= spaceTime) return;
    m_fPerInitBuffTime = now;
    ++buffRefreshCount;
    if (buffManager) buffManager->LoadBuff();
    Logger::Log("DefendManager: buff points refreshed (" + std::to_string(buffRefreshCount) + ")");
}

// Orders an army back to the place noted by GetHeroSpawnPoint. An army that was not in the blue
// list at set-up has no entry; that is logged and it gets no order.
void DefendManager::ResetHeroPosition(Warrior* warrior) {
    if (!warrior || !warrior->getTroops()) return;
    auto it = heroSpawnPointDic.find(warrior);
    if (it == heroSpawnPointDic.end()) {
        engine::Transform* t = warrior->getTroops()->GetTransform();
        Logger::LogError("heroSpawnPointDic is not include warrior! warrior name: " +
                         (t ? t->gameObject()->name() : std::string()));
        return;
    }
    warrior->getTroops()->updateTargetPos(it->second, true, true);
}

// ---- morale ----

void DefendManager::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    MessageDispatcher::Instance().m_moraleChange +=
        MessageDispatcher::MoraleChange(this, &DefendManager::OnMoraleChange);
}

void DefendManager::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    // Built from the same object and method as in Subscribe, so that the dispatcher can match the
    // entry to remove.
    MessageDispatcher::Instance().m_moraleChange -=
        MessageDispatcher::MoraleChange(this, &DefendManager::OnMoraleChange);
}

// Reacts to the blue side alone and passes the percentage on to each added-army record of the
// reply; the first argument is not used.
void DefendManager::OnMoraleChange(float, int32_t percent, ESide side) {
    if (side != ESide::SIDE_Blue) return;
    const auto& reply = NewPveData::Instance().GetFightDetailData();
    if (!reply) return;
    for (const auto& sideData : reply->getSizeList()) {
        if (!sideData) continue;
        for (const auto& added : sideData->getAddArmyInfos())
            if (added) addArmyProperty(*added, percent, ESide::SIDE_Blue);
    }
}

// Applies one added-army record to the armies that carry its id. The fight type decides where
// those armies come from; for a type not listed the list stays empty and nothing changes.
void DefendManager::addArmyProperty(const FightArmyDataInfo& addArmyDataInfo, int32_t percent, ESide side) {
    const int32_t type = FightTypeNumber();
    std::vector<Warrior*> armies;
    if (type == kStageDefence || type == kDefendActivity) {
        if (BattleWarriors* registry = Registry()) armies = registry->getBlueWarriorList();
    } else if (type == 11 || type == 13) {
        const auto& list = side != ESide::SIDE_Blue ? AsyncPvpData::redArmyWarriorList : AsyncPvpData::blueArmyWarriorList;
        if (list) armies = *list;
    }
    // Here the record is not used: every army in the list gets the bonus from the Base row's
    // factor instead.
    if (type == 13 && side == ESide::SIDE_Red) {
        for (Warrior* army : armies)
            if (army) PropertyChange(&army->getWarriorData(), &army->baseWarriorData, static_cast<float>(percent), nullptr);
        return;
    }
    const std::string id = std::to_string(addArmyDataInfo.getId());
    for (Warrior* army : armies)
        if (army && army->getWarriorData().armyId == id)
            PropertyChange(&army->getWarriorData(), &army->baseWarriorData, static_cast<float>(percent), &addArmyDataInfo);
}

// Computes each value from baseInfo, not from the current one, so repeated morale changes replace
// each other instead of adding up, and 0 percent restores the base values.
void DefendManager::PropertyChange(WarriorData* info, const WarriorData* baseInfo, float percent,
                                   const FightArmyDataInfo* added) {
    if (!info || !baseInfo) return;
    const float p = percent / 100.0f;
    if (!added) {
        // Without a record the bonus is a share of the base value: base 100, 20 percent and a
        // factor of 0.5 give 100 + 0.5 * 20 = 110.
        const float k = MoraleFactor();
        for (auto field : {&WarriorData::attack, &WarriorData::ad, &WarriorData::defend, &WarriorData::hp,
                           &WarriorData::soldierHp, &WarriorData::magicAttack, &WarriorData::magicDef})
            info->*field = baseInfo->*field + k * (baseInfo->*field * p);
        return;
    }
    const FightArmyDataInfo& a = *added;
    // With a record the bonus is a share of the record's value: base 100, a record value of 50 and
    // 20 percent give 110.
    auto set = [&](float WarriorData::*field, double value) {
        info->*field = baseInfo->*field + p * static_cast<float>(value);
    };
    set(&WarriorData::attack, a.getAttack());
    set(&WarriorData::ad, a.getAd());
    set(&WarriorData::attackRange, a.getAttackRange());
    set(&WarriorData::lookRange, a.getLookRange());
    set(&WarriorData::attackSpeed, a.getAttackSpeed());
    set(&WarriorData::defend, a.getAttackDef());
    set(&WarriorData::hp, a.getHp());
    set(&WarriorData::soldierHp, a.getSoldierHp());
    set(&WarriorData::bulletSpeed, a.getBulletSpeed());
    set(&WarriorData::magicAttack, a.getMagicAttack());
    set(&WarriorData::magicDef, a.getMagicDef());
    set(&WarriorData::crit, a.getCrit());
    set(&WarriorData::critAvo, a.getCritAvo());
    set(&WarriorData::skillCrit, a.getSkillCrit());
    set(&WarriorData::skillCritAvo, a.getSkillCritAvo());
    set(&WarriorData::ignorAttackAvo, a.getIgnorAttackAvo());
    set(&WarriorData::ignorMagicAvo, a.getIgnorMagicAvo());
    set(&WarriorData::miss, a.getMiss());
    set(&WarriorData::hit, a.getHit());
    set(&WarriorData::hpBack, a.getHpBack());
    // An integer field, so set cannot write it and the bonus loses its fraction: a share of 2.5
    // adds 2.
    info->reduceDamage = baseInfo->reduceDamage + Narrow<int32_t>(std::trunc(p * static_cast<float>(a.getReduceDamage())));
    set(&WarriorData::immunityDamage, a.getImmunityDamage());
}

// ---- the report ----

void DefendManager::RequestFightEnd(int64_t fightId) {
    const int32_t type = FightTypeNumber();
    Logger::Log("DefendManager.RequestFightEnd " + std::to_string(fightId));
    // Derived again from winSide, so the value left by the check is replaced.
    battleResult = winSide != 0 ? EBattleResult::BR_RedSideWin : EBattleResult::BR_BlueSideWin;
    RecordList<ArmyFightingInfo> lines;
    // Stays -1 when no army is marked; if several are, the last one in the list counts.
    int16_t killNpcId = -1;
    if (BattleWarriors* registry = Registry()) {
        for (const Warrior* army : registry->GetWarriorList()) {
            if (!army || army->isScryed) continue;
            const WarriorData& record = army->getWarriorData();
            const auto number = PassNetworkMessage::ArmyNumber(record.armyId);
            // An army whose id yields no number cannot be reported and is left out.
            if (!number) continue;
            auto line = std::make_shared<ArmyFightingInfo>();
            line->setId(*number);
            line->setNPCno(record.npcNo);
            const auto kind = monsterDefenceTypeDic.find(army);
            // Armies that initSingleMonster did not build, such as the heroes, have no entry and
            // report 0.
            line->setNPCType(kind != monsterDefenceTypeDic.end() ? kind->second : 0);
            line->setSideId(static_cast<uint8_t>(record.side));
            // An army without full HP reports no share rather than NaN.
            line->setCurrentHp(record.hp > 0 ? army->get_CurrHp() / record.hp : 0.0f);
            line->setCurrentMp(0);
            line->setHurtOutPut(0);
            lines.push_back(line);
            if (record.isKillNpc) killNpcId = Narrow<int16_t>(static_cast<double>(*number));
        }
    }
    // The activity also reports the wave it reached; a stage sends an empty text.
    const std::string reserve = type == kDefendActivity ? std::to_string(currentMonsterNum) : std::string();
    const int32_t limit = type == kDefendActivity ? (defendActivityInfo ? defendActivityInfo->endTime : 0)
                                                  : (passInfo ? passInfo->endTime : 0);
    // The time left never counts below 0 or above the limit.
    const double left = std::clamp(static_cast<double>(FightData::Instance().get_Time()), 0.0,
                                   static_cast<double>(std::max(limit, 0)));
    const int16_t fightTime = Narrow<int16_t>(std::trunc(static_cast<double>(limit) - left));
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, fightId, 1, 1, winSide, reserve, killNpcId,
                              fightTime, 0, 0);
}

// ---- end of the fight ----

void DefendManager::Clear() {
    Logger::Log(std::string("DefendManager.Clear"));
    currentMonsterNum = 0;
    defendActivityNpcInfo = nullptr;
    monsterInfoList.clear();
    passInfo = nullptr;
    placeholderPassInfo = PassInfo();
    defendActivityInfo = nullptr;
    dropBagManager.reset();
    defendActivityPointInfo = nullptr;
    sneakPointList.clear();
    // Has to be nulled along with the list it points into; the wave helpers take a non-null
    // pointer as a selected wave.
    passMonsterInfo = nullptr;
    defendActivityPointInfoList.clear();
    positionInfo = nullptr;
    monsterDefenceTypeDic.clear();
    warriorStepIndexDic.clear();
    heroSpawnPointDic.clear();
    commonMonsterList.clear();
    arrowTowerList.clear();
    currentWaveMonsterWarriorList.clear();
    homeWarrior = nullptr;
    // With this false the check does nothing. Both wave counters are now 0 and therefore equal,
    // which getFightResult would read as the last wave.
    isBegin = false;
    setUpFailed = false;
    nextWaveSeconds = 0;
    countDownTime = 0;
    maxMonsterCount = 0;
    totalTime = 0;
    m_fInitBuffSpaceTime = 0;
    m_fPerInitBuffTime = 0;
    buffRefreshCount = 0;
    tipsManager.reset();
    buffManager.reset();
    monsterDetailInfoList.clear();
    isLoad = false;
    isAsync = false;
    index = 0;
    loadMonsterTime = 0;
    Unsubscribe();
}

}  // namespace game
