/*
 * Runs a lane battle from set-up to final report: it picks the table row that describes the lanes,
 * builds the three lane helpers from it, and then decides on repeated checks whether the fight
 * goes on. CheckFightTime and CheckFightState return true while it continues; on false, isWin and
 * battleResult already hold the outcome. Wave, buff, spring and revive timers all compare
 * engine::Time with a stored start time, so they advance only when a check runs. Morale events
 * arrive between checks through the message dispatcher and change the revive times used for later
 * deaths. RequestFightEnd must run before Clear, which wipes the outcome and kill counts the
 * report reads.
 */
#include "features/pvp/AttackMutualManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/pvp/AttackMutualMoraleManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/Time.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The type decides how the lane row is found: 11 goes by the main hero's level, 13 by the stage
// named in the fight detail reply. It also decides how a morale change is applied.
constexpr int32_t kMatchFight = 11;
constexpr int32_t kStageFight = 13;

int32_t FightTypeNumber() { return FightData::Instance().typeNumber(); }

// Null when no battle root exists, so callers test the result before use.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// A null army or one without troops counts as dead too. A false result therefore also proves that
// getTroops() is non-null, which the loops below rely on before calling PosOf.
bool Dead(const Warrior* w) { return !w || !w->getTroops() || w->getTroops()->GetDeath(); }

// Precondition: the army and its troops exist. Call it after Dead has returned false or after an
// explicit null test.
engine::Vector3 PosOf(const Warrior* w) { return w->getTroops()->GetPos(); }

// Dereferences the army without a test, so callers rule out null first. Whatever is not blue has
// blue as its enemy.
ESide EnemyOf(const Warrior* w) {
    return w->getWarriorData().side == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue;
}

// Returns a reference to the live list, or to a shared empty one when the side has no list, so
// callers can loop without a null test. The reference must not be kept beyond the battle's lists.
const std::vector<Warrior*>& HeroList(ESide side) {
    static const std::vector<Warrior*> none;
    const auto& list = side == ESide::SIDE_Blue ? AsyncPvpData::blueArmyWarriorList : AsyncPvpData::redArmyWarriorList;
    return list ? *list : none;
}

// The nearest living army of the list within the army's look range (inclusive); the first of
// equal distances wins.
Warrior* NearestInRange(const Warrior* me, const std::vector<Warrior*>& list) {
    // Covers null as well as dead, so the position and look range below can be read.
    if (Dead(me)) return nullptr;
    const engine::Vector3 from = PosOf(me);
    const float range = me->getWarriorData().lookRange;
    Warrior* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Warrior* w : list) {
        if (Dead(w)) continue;
        const float d = engine::Vector3::Distance(from, PosOf(w));
        if (d <= range && d < bestDistance) {
            best = w;
            bestDistance = d;
        }
    }
    return best;
}

// The whole text must be a number: "1.5" gives 1.5, while "1.5x", " 1.5" and an empty text give
// the fallback. The check on ptr is what rejects trailing characters, since from_chars itself
// succeeds on a valid prefix.
float ParseFloat(const std::string& text, float fallback) {
    float value = fallback;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end ? value : fallback;
}

// Clamps before the cast, because converting an out-of-range double to int16_t is undefined. 40000
// becomes 32767.
int16_t ToInt16(double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends here as well
    // and never reaches the cast.
    if (!(value >= std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(value);
}

// Revive time of a side with this morale.
float ReviveTimeFor(float morale, float reviveProperty) {
    // Only whole tens of morale count. With morale 57 and a property of 2, tens is 5 and the
    // result is 10 seconds above HERO_REVIVE_TIME; morale 50 gives the same, and morale 9 adds
    // nothing.
    const int32_t tens = static_cast<int32_t>(morale) / 10;
    return static_cast<float>(tens) * reviveProperty + AttackMutualManager::HERO_REVIVE_TIME;
}

}  // namespace

// The special members are defined here because destroying or moving the unique_ptr helpers needs
// their complete types, which AttackMutualLane.h supplies to this source.
AttackMutualManager::AttackMutualManager() = default;
AttackMutualManager::~AttackMutualManager() = default;
AttackMutualManager::AttackMutualManager(AttackMutualManager&&) noexcept = default;
AttackMutualManager& AttackMutualManager::operator=(AttackMutualManager&&) noexcept = default;

AttackMutualManager& AttackMutualManager::get_Instance() {
    static AttackMutualManager instance;
    return instance;
}

// Puts the single instance back to its initial state by move-assigning a fresh one, then zeroes
// the morale and tips statics, which live outside the instance and would otherwise carry over.
void AttackMutualManager::Reset() {
    // Must come before the assignment: that overwrites the subscribed flag, after which
    // Unsubscribe would return early and leave the old handler registered.
    get_Instance().Unsubscribe();
    get_Instance() = AttackMutualManager();
    AttackMutualMoraleManager::myselfMorale = 0;
    AttackMutualMoraleManager::oppSelfMorale = 0;
    AttackMutualTipsManager::threeKillNum = 0;
    AttackMutualTipsManager::myKillHeroCount = 0;
    AttackMutualTipsManager::killHeroNumDic.clear();
}

// ---- set-up ----

const OppositeFightInfo* AttackMutualManager::ChooseLaneRow(int32_t type) const {
    const XmlFile& tables = XmlFile::Instance();
    if (type == kMatchFight) {
        const auto hero = HeroData::Instance().GetMainHeroInfoRe();
        // Without a main hero the lookup runs with level 0, and the outcome then depends on
        // whether a row covers that level.
        const int32_t level = hero ? hero->getHeroLevel() : 0;
        const OppositeFightInfo* row = tables.GetOppositeFightInfoByLevel(level);
        if (!row) Logger::LogError("lane battle: no Duigong row covers the main hero's level " + std::to_string(level));
        return row;
    }
    // The defend text is a comma list of kind, chapter and pass. "2,5,3" looks up stage kind 2,
    // chapter 5, pass 3, and that stage's No selects the lane row. Fewer than three parts or a
    // non-number leaves the stage null and ends in the logged failure; parts after the third are
    // ignored.
    if (type == kStageFight) {
        const auto& reply = NewPveData::Instance().GetFightDetailData();
        const std::string text = reply ? reply->getDefendStr() : std::string();
        const auto parts = SplitText(text, ',');
        const auto kind = parts.size() >= 3 ? ParseInt32(parts[0]) : std::nullopt;
        const auto chapter = parts.size() >= 3 ? ParseInt32(parts[1]) : std::nullopt;
        const auto pass = parts.size() >= 3 ? ParseInt32(parts[2]) : std::nullopt;
        // The range test guards the narrowing to uint8_t: a kind of 258 would otherwise wrap to 2
        // and silently select another stage.
        const PassInfo* stage = kind && chapter && pass && *kind >= 0 && *kind <= 255
                                    ? tables.GetPassInfo(static_cast<uint8_t>(*kind), *chapter, *pass)
                                    : nullptr;
        const OppositeFightInfo* row = stage ? tables.GetOppositeFightInfoByNo(stage->No) : nullptr;
        if (!row) Logger::LogError("lane battle: no stage with a Duigong row for the defend text \"" + text + "\"");
        return row;
    }
    // Other fight types keep the row already stored. After Clear that is null, so the set-up fails
    // for them.
    return m_oppositeFightInfo;
}

// Prepares one fight. Heroes are appended to a list that is not emptied here, so Clear or Reset
// has to run between two set-ups, or heroes would be listed twice. If no row is found, setUpFailed
// makes the next CheckFightState end the fight as lost.
void AttackMutualManager::InitSceneElement() {
    Logger::Log(std::string("AttackMutualManager.InitSceneElement"));
    SelfReviveTime = EnemyReviveTime = HERO_REVIVE_TIME;
    const int32_t type = FightTypeNumber();
    m_oppositeFightInfo = ChooseLaneRow(type);
    if (!m_oppositeFightInfo) {
        Logger::LogError("lane battle: nothing set up for fight type " + std::to_string(type) + "; the fight is lost");
        setUpFailed = true;
        return;
    }
    setUpFailed = false;
    const OppositeFightInfo& row = *m_oppositeFightInfo;
    // totalTime keeps the full length while FightData's time runs down; RequestFightEnd subtracts
    // one from the other to get the elapsed time.
    totalTime = row.time;
    FightData::Instance().set_Time(static_cast<float>(row.time));
    soldierManager = std::make_unique<AttackMutualSoldierManager>(row);
    m_fInitSoldierSpaceTime = soldierManager->InitSoldierSpaceTime();
    // Clear does not drop this helper, so one from an earlier fight may still exist. Resetting
    // first destroys it before the new constructor runs; a plain assignment would destroy it
    // afterwards.
    buildingManager.reset();
    buildingManager = std::make_unique<AttackMutualBuildingManager>(row);
    buffManager = std::make_unique<AttackMutualBuffManager>(row.buffRefreshPointList, row.buffEffectDic, row.buffNoList);
    m_fInitBuffSpaceTime = static_cast<float>(row.buffRefreshTime);
    // Both sides' heroes share one list, red first. Null entries are dropped here, which lets
    // HeroReviveLogic read each entry's side without testing for null.
    for (const auto* list : {&AsyncPvpData::redArmyWarriorList, &AsyncPvpData::blueArmyWarriorList}) {
        if (!*list) continue;
        for (Warrior* army : **list) {
            if (!army) continue;
            ResourcesManager::get_Instance().GetHeroTexture(army->getWarriorData().heroHead + "_s", true);
            m_listAttackHeroWarriors.push_back(army);
        }
    }
    // Both timers start now, so the first wave and the first buff refresh each wait out a full
    // interval instead of firing on the first check.
    m_fPerInitSoldierTime = m_fPerInitBuffTime = engine::Time::time();
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo(kReviveKey);
    // A missing row or unreadable amount gives 0, which leaves revive times at HERO_REVIVE_TIME
    // whatever the morale.
    reviveProperty = base ? ParseFloat(base->Amount, 0) : 0;
    if (!base) Logger::LogError(std::string("lane battle: no Base row ") + kReviveKey + "; morale never lengthens a revive");
    // Follows the reading of reviveProperty because the morale handler uses that value.
    Subscribe();
    Logger::Log("lane battle: Duigong row " + std::to_string(row.no) + ", " +
                std::to_string(m_listAttackTowerWarriors.size()) + " towers, " +
                std::to_string(m_listAttackCampWarriors.size()) + " camps, " +
                std::to_string(m_listAttackHeroWarriors.size()) + " heroes");
}

// ---- the checks ----

bool AttackMutualManager::CheckFightTime() {
    // The time left has to stay above zero. Running out is a defeat for the player, however the
    // camps stand.
    if (FightData::Instance().get_Time() > 0) return true;
    isWin = false;
    battleResult = EBattleResult::BR_RedSideWin;
    return false;
}

// One round of the battle logic; false ends the fight. A failed set-up or an absent helper counts
// as a red win, which also protects the unchecked helper calls below.
bool AttackMutualManager::CheckFightState() {
    if (setUpFailed || !soldierManager || !buildingManager || !buffManager) {
        isWin = false;
        battleResult = EBattleResult::BR_RedSideWin;
        return false;
    }
    // isGameStart turns true with the first wave, which switches the wait from the fixed 10
    // seconds to the row's interval. Set up at time 100 with an interval of 30, the first wave
    // starts at the first check after 110 and the second at the first check more than 30 seconds
    // after that.
    const float interval = isGameStart ? m_fInitSoldierSpaceTime : AttackMutualSoldierManager::FIRST_FRESH_TIME;
    InitSoldierByTime(interval);
    InitBuffByTime(m_fInitBuffSpaceTime);
    buffManager->checkBuff();
    HeroReviveLogic();
    SpringLogic();
    buildingManager->CheckImmuneHurtBuff();
    // Comes last, so a camp that has fallen by now ends the fight in this same check.
    return CheckIsWin();
}

// Starts a wave when the interval has passed. A negative interval switches soldiers off
// completely, including the Update below.
void AttackMutualManager::InitSoldierByTime(float spaceTime) {
    if (spaceTime < 0 || !soldierManager) return;
    const float now = engine::Time::time();
    if (now - m_fPerInitSoldierTime > spaceTime) {
        // Counted from the check that fired, not from the planned moment, so lateness shifts later
        // waves and a long pause never releases several at once.
        m_fPerInitSoldierTime = now;
        isGameStart = true;
        soldierManager->LoadSoldiers();
    }
    // Runs on every check, not just when a wave starts, because the helper sends a wave's armies
    // one by one over several checks.
    soldierManager->Update();
}

void AttackMutualManager::InitBuffByTime(float spaceTime) {
    // A negative refresh time means no buffs are placed. Zero is allowed and places them whenever
    // time has advanced since the last refresh.
    if (spaceTime < 0 || !buffManager) return;
    const float now = engine::Time::time();
    if (now - m_fPerInitBuffTime <= spaceTime) return;
    m_fPerInitBuffTime = now;
    buffManager->LoadBuff();
}

// The first fallen camp in the list decides, so if both sides' camps fall between two checks, list
// order settles it. With no camps listed the fight simply continues.
bool AttackMutualManager::CheckIsWin() {
    BattleWarriors* registry = Registry();
    const Warrior* selected = registry ? registry->get_SelectedWarrior() : nullptr;
    // The player's side is that of the selected army, or blue when nothing is selected.
    const ESide mine = selected ? selected->getWarriorData().side : ESide::SIDE_Blue;
    for (const Warrior* camp : m_listAttackCampWarriors) {
        if (!Dead(camp)) continue;
        isWin = camp->getWarriorData().side != mine;
        battleResult = isWin ? EBattleResult::BR_BlueSideWin : EBattleResult::BR_RedSideWin;
        return false;
    }
    return true;
}

// Works in two passes: newly dead heroes join the waiting list, then each waiting hero is tested
// for its revive. A hero has at most one waiting entry, so its countdown is not restarted by later
// checks.
void AttackMutualManager::HeroReviveLogic() {
    if (m_listAttackHeroWarriors.empty()) return;
    const float now = engine::Time::time();
    for (Warrior* hero : m_listAttackHeroWarriors) {
        if (!Dead(hero)) continue;
        const bool waiting = std::any_of(heroWarriorReviveDic.begin(), heroWarriorReviveDic.end(),
                                         [hero](const auto& e) { return e.first == hero; });
        if (waiting) continue;
        const bool red = hero->getWarriorData().side != ESide::SIDE_Blue;
        // The waiting time is fixed at death. A later morale change affects the next death, not a
        // countdown already running.
        const HeroReviveTime wait{now, red ? EnemyReviveTime : SelfReviveTime};
        heroWarriorReviveDic.emplace_back(hero, wait);
        // Blue heroes alone get a countdown message. It carries whole seconds, so 12.5 is
        // announced as 12 while the revive itself still waits 12.5.
        if (!red) MessageDispatcher::Instance().FireBeginCountDownReviveTime(hero, static_cast<int32_t>(wait.reviveNeedTime));
    }
    if (heroWarriorReviveDic.empty()) return;
    // SetReviveLogic erases from heroWarriorReviveDic, which would invalidate an iterator over it,
    // so the loop walks a copy of the heroes.
    std::vector<Warrior*> keys;
    for (const auto& [hero, wait] : heroWarriorReviveDic) keys.push_back(hero);
    for (Warrior* hero : keys) SetReviveLogic(hero);
}

void AttackMutualManager::SetReviveLogic(Warrior* heroWarrior) {
    auto it = std::find_if(heroWarriorReviveDic.begin(), heroWarriorReviveDic.end(),
                           [heroWarrior](const auto& e) { return e.first == heroWarrior; });
    if (it == heroWarriorReviveDic.end() || !heroWarrior) return;
    // Strictly longer than the wait: a hero that died at 50 with a wait of 20 is still down at 70
    // and returns at the first check after it.
    if (!(engine::Time::time() - it->second.deathTime > it->second.reviveNeedTime)) return;
    // The entry goes first, so that a hero who dies again can be queued with a new death time.
    heroWarriorReviveDic.erase(it);
    Troops* unit = heroWarrior->getTroops();
    if (!unit) return;
    WarriorData& data = heroWarrior->getWarriorData();
    heroWarrior->set_CurrNum(0);
    // Clears states left from the previous life before the unit is revived.
    unit->isEscape = false;
    unit->isRetreat = false;
    unit->SetRevive();
    heroWarrior->enableSkillWithControlled(2);
    // Hero and soldier health both return to their full record values before the soldier number is
    // calculated.
    heroWarrior->set_CurrHp(data.hp);
    heroWarrior->set_CurrSoldierHp(data.soldierHp);
    heroWarrior->setHeroRevive();
    heroWarrior->calSoldierNum();
    // Back to the spawn point in x and z, while y stays at the unit's present height.
    unit->moveTo(engine::Vector3(data.spawnPosition.x, unit->GetPos().y, data.spawnPosition.z), false);
    // Sent last, so listeners see the hero with its health restored and the move already
    // requested.
    MessageDispatcher::Instance().FireWarriorRevive(heroWarrior);
}

// Heals heroes near their own side's spring once per SPRING_REVERT_TIME. Soldiers and buildings
// get nothing, since the hero lists alone are walked.
void AttackMutualManager::SpringLogic() {
    if (!m_oppositeFightInfo) return;
    const float now = engine::Time::time();
    if (!(now - m_springInitTime > SPRING_REVERT_TIME)) return;
    m_springInitTime = now;
    const float radius = m_oppositeFightInfo->springRadius;
    // A hero exactly on the radius is not healed, unlike the look-range queries, which include
    // their limit. Distance is three-dimensional, so a height difference counts too.
    auto heal = [radius](const std::vector<Warrior*>& list, engine::Vector3 spring) {
        for (Warrior* army : list)
            if (!Dead(army) && engine::Vector3::Distance(PosOf(army), spring) < radius) revertHp(army);
    };
    heal(HeroList(ESide::SIDE_Blue), m_oppositeFightInfo->springPos);
    heal(HeroList(ESide::SIDE_Red), m_oppositeFightInfo->oSpringPos);
}

// A heal is queued as damage with a negative amount, one tenth of full health for hero and
// soldiers separately. With a full hp of 5000 the entry has lossHp -500. The tenth comes from the
// full value, not from what is left.
void AttackMutualManager::revertHp(Warrior* warrior) {
    if (!warrior) return;
    DefendInfo heal;
    heal.lossHp = -(warrior->getWarriorData().hp / 10);
    heal.lossSoldierHp = -(warrior->getWarriorData().soldierHp / 10);
    heal.time = engine::Time::time();
    warrior->defendList.push_back(heal);
}

// ---- deaths and morale ----

void AttackMutualManager::CalculateKillHeroNum(const Warrior* deathWarrior) {
    // Deaths of soldiers, towers and camps reach this point as well and are ignored; listed heroes
    // alone count.
    if (!deathWarrior ||
        std::find(m_listAttackHeroWarriors.begin(), m_listAttackHeroWarriors.end(), deathWarrior) ==
            m_listAttackHeroWarriors.end())
        return;
    // The counts are seen from blue: a fallen hero of the other side is a kill for the player, a
    // fallen blue hero one for the enemy.
    if (deathWarrior->getWarriorData().side != ESide::SIDE_Blue) ++mySelfKillHeroNum;
    else ++enemyKillHeroNum;
    Logger::Log("lane battle: hero " + deathWarrior->getWarriorData().armyId + " fell, heroes killed " +
                std::to_string(mySelfKillHeroNum) + " : " + std::to_string(enemyKillHeroNum));
    MessageDispatcher::Instance().FireCalculateKillHeroNum(mySelfKillHeroNum, enemyKillHeroNum, ESide::SIDE_Blue);
}

// The flag keeps a repeated set-up from registering the handler twice, which would apply each
// morale change twice.
void AttackMutualManager::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    MessageDispatcher::Instance().m_moraleChange +=
        MessageDispatcher::MoraleChange(this, &AttackMutualManager::OnMoraleChange);
}

void AttackMutualManager::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    // Removal works by building a delegate equal to the registered one, with the same object and
    // method. It therefore has to run on the instance that subscribed.
    MessageDispatcher::Instance().m_moraleChange -=
        MessageDispatcher::MoraleChange(this, &AttackMutualManager::OnMoraleChange);
}

// Turns a side's morale into a new revive time and passes the percentage on to its armies. Three
// cases: red in a stage fight uses the red army list, both sides of a match and blue in a stage
// fight use the fight reply, and other fight types are ignored.
void AttackMutualManager::OnMoraleChange(float morale, int32_t percent, ESide side) {
    const int32_t type = FightTypeNumber();
    const float revive = ReviveTimeFor(morale, reviveProperty);
    if (type == kStageFight && side == ESide::SIDE_Red) {
        const auto& red = AsyncPvpData::redArmyWarriorList;
        if (!red || red->empty()) {
            Logger::LogError("redWarriorList is null");
            return;
        }
        // Every call recomputes all red armies from their base records: nothing stacks.
        for (const Warrior* army : *red) {
            // Dead armies are skipped, so if no red army is alive EnemyReviveTime stays as it was.
            if (Dead(army)) continue;
            EnemyReviveTime = revive;
            // Passes an empty army record because red has no reply entry in this branch.
            DefendManager::addArmyProperty(FightArmyDataInfo(), percent, ESide::SIDE_Red);
        }
        return;
    }
    if (type != kMatchFight && type != kStageFight) return;
    const auto& reply = AsyncPvpData::get_AsyncPvpFightData();
    if (!reply) return;
    for (const auto& sideData : reply->getSizeList()) {
        if (!sideData) continue;
        for (const auto& info : sideData->getAddArmyInfos()) {
            if (!info) continue;
            // In the reply, side 0 is blue and any other number red. An entry is used only when it
            // belongs to the side whose morale changed.
            if (info->getSide() != 0 && side == ESide::SIDE_Red) {
                EnemyReviveTime = revive;
                DefendManager::addArmyProperty(*info, percent, ESide::SIDE_Red);
            } else if (info->getSide() == 0 && side == ESide::SIDE_Blue) {
                SelfReviveTime = revive;
                DefendManager::addArmyProperty(*info, percent, ESide::SIDE_Blue);
            }
        }
    }
}

// ---- target queries ----

Warrior* AttackMutualManager::GetNearestBuilding(const Warrior* myWarrior) const {
    BattleWarriors* registry = Registry();
    if (!registry || Dead(myWarrior)) return nullptr;
    const auto& list = EnemyOf(myWarrior) == ESide::SIDE_Red ? registry->getRedWarriorList() : registry->getBlueWarriorList();
    const engine::Vector3 from = PosOf(myWarrior);
    Warrior* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Warrior* w : list) {
        if (Dead(w)) continue;
        const EMiliType kind = w->getWarriorData().miliType;
        // Narrows the registry's list, which mixes kinds of army, to the two building types.
        if (kind != EMiliType::MT_JianTa && kind != EMiliType::MT_BingYing) continue;
        const float d = engine::Vector3::Distance(from, PosOf(w));
        if (d < bestDistance) {
            best = w;
            bestDistance = d;
        }
    }
    return best;
}

// Blue armies use pathFindingList and red ones oPathFindingList. A default vector comes back when
// there is no row, no troops or an empty path, and callers cannot tell it from a real point with
// those coordinates.
engine::Vector3 AttackMutualManager::GetNearestPoint(const Warrior* nearestWarrior) const {
    if (!m_oppositeFightInfo || !nearestWarrior || !nearestWarrior->getTroops()) return engine::Vector3();
    const auto& points = nearestWarrior->getWarriorData().side == ESide::SIDE_Blue ? m_oppositeFightInfo->pathFindingList
                                                                                   : m_oppositeFightInfo->oPathFindingList;
    const engine::Vector3 from = PosOf(nearestWarrior);
    engine::Vector3 best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Vector3& p : points) {
        const float d = engine::Vector3::Distance(from, p);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// Finds an enemy hero within look range that is currently targeting one of this side's heroes. It
// returns the first match in list order, not the nearest.
Warrior* AttackMutualManager::GetAttackSelfArmyWarrior(const Warrior* myWarrior) const {
    if (Dead(myWarrior)) return nullptr;
    const std::vector<Warrior*>& own = HeroList(myWarrior->getWarriorData().side);
    const engine::Vector3 from = PosOf(myWarrior);
    const float range = myWarrior->getWarriorData().lookRange;
    for (Warrior* w : HeroList(EnemyOf(myWarrior))) {
        if (Dead(w) || engine::Vector3::Distance(from, PosOf(w)) > range) continue;
        const Warrior* target = w->getTargetAttackWarrior();
        // The target has to be in the hero list, so an enemy attacking a soldier or tower does not
        // qualify.
        if (target && std::find(own.begin(), own.end(), target) != own.end()) return w;
    }
    return nullptr;
}

Warrior* AttackMutualManager::GetNearestHeroWarriorInRange(const Warrior* myWarrior) const {
    // NearestInRange tests for death itself, but EnemyOf is evaluated before that call and would
    // dereference a null army.
    return Dead(myWarrior) ? nullptr : NearestInRange(myWarrior, HeroList(EnemyOf(myWarrior)));
}

Warrior* AttackMutualManager::GetNearestSoldierWarriorInRange(const Warrior* myWarrior) const {
    return Dead(myWarrior) ? nullptr : NearestInRange(myWarrior, GetSoldierWarriorListBySide(EnemyOf(myWarrior)));
}

// Dead soldiers stay in the result; null entries are left out. NearestInRange filters the dead.
std::vector<Warrior*> AttackMutualManager::GetSoldierWarriorListBySide(ESide side) const {
    std::vector<Warrior*> out;
    for (Warrior* w : m_listAttackSoldierWarriors)
        if (w && w->getWarriorData().side == side) out.push_back(w);
    return out;
}

// Gives a retreat point on the line from the attacker towards the army's spawn, 5 units beyond the
// attacker's range. With the attacker at (0,0,0), home at (30,0,40) and range 7, the direction is
// (0.6,0,0.8) and the point (7.2,0,9.6). The distance is not capped at home, so a spawn closer
// than that is overshot.
engine::Vector3 AttackMutualManager::GetEvacuatePos(const Warrior* myWarrior, const Warrior* attack) const {
    if (!myWarrior || !myWarrior->getTroops() || !attack || !attack->getTroops()) return engine::Vector3();
    const engine::Vector3 spawn = myWarrior->getWarriorData().spawnPosition;
    // Uses the army's own height, so the spawn record's y does not tilt the direction.
    const engine::Vector3 home(spawn.x, PosOf(myWarrior).y, spawn.z);
    const engine::Vector3 from = PosOf(attack);
    const engine::Vector3 direction = (home - from).normalized();
    return from + direction * (attack->getWarriorData().attackRange + 5.0f);
}

// ---- the opponent and the start ----

void AttackMutualManager::MatchPlayer(const MatchPlayerInfo& mpi, const std::vector<std::shared_ptr<MessageBody>>& heroesInfo) {
    // An empty list leaves the previously stored opponent untouched.
    if (heroesInfo.empty()) return;
    m_MatchPlayerInfo = mpi;
    m_HeroesInfos = {};
    // The slot follows the entry's position in the message. An entry of another type leaves its
    // slot blank instead of shifting later heroes, and entries beyond the fixed number of slots
    // are dropped.
    for (size_t i = 0; i < heroesInfo.size() && i < m_HeroesInfos.size(); ++i) {
        const auto entry = std::dynamic_pointer_cast<FightDeployDetailRe>(heroesInfo[i]);
        if (!entry) continue;
        HeroesInfos& slot = m_HeroesInfos[i];
        slot.heroId = entry->getHeroNo();
        slot.heroDeployPos = entry->getDeployPos();
        slot.heroLevel = entry->getHeroLevel();
        slot.heroFightValue = entry->getFightValue();
        slot.heroStars = entry->getStar();
        slot.heroQuality = entry->getQuality();
    }
}

// Sends the match request with a single line: the player's main hero at position 1, or hero id 0
// when there is none. The opponent's role id travels as text.
void AttackMutualManager::StartFight(int32_t sideRoleId) {
    auto line = std::make_shared<StartFightPosInfo>();
    line->setRoleId(RoleData::Instance().GetRoleId());
    const auto hero = HeroData::Instance().GetMainHeroInfo();
    line->setHeroId(hero ? hero->getHeroId() : 0);
    line->setDeployPos(1);
    PVEMsgSender::StartPassReq(kMatchFight, 1, std::to_string(sideRoleId), {line});
}

// ---- the report ----

void AttackMutualManager::RequestFightEnd(int64_t fightId, bool isMatch) {
    Logger::Log("AttackMutualManager.RequestFightEnd " + std::to_string(fightId) + (isMatch ? " true" : " false"));
    RecordList<ArmyFightingInfo> lines;
    int16_t killNpcId = -1;
    if (BattleWarriors* registry = Registry()) {
        for (const Warrior* army : registry->GetWarriorList()) {
            if (!army || army->isScryed) continue;
            const WarriorData& record = army->getWarriorData();
            const auto number = PassNetworkMessage::ArmyNumber(record.armyId);
            // An army whose id yields no number gets no line and cannot be the kill target.
            if (number) {
                auto line = std::make_shared<ArmyFightingInfo>();
                line->setId(*number);
                line->setNPCno(record.npcNo);
                uint8_t kind = static_cast<uint8_t>(record.miliType);
                if (!isMatch)
                    if (auto it = serverDataDic.find(army); it != serverDataDic.end()) kind = it->second;
                line->setNPCType(kind);
                line->setSideId(static_cast<uint8_t>(record.side));
                // Health is sent as a share of the full value, so 250 of 1000 goes out as 0.25.
                // The test avoids dividing by zero.
                line->setCurrentHp(record.hp > 0 ? army->get_CurrHp() / record.hp : 0.0f);
                line->setCurrentMp(0);
                line->setHurtOutPut(0);
                lines.push_back(line);
            }
            // The kill target goes out as its line's number, as the stage reports it.
            if (record.isKillNpc && number) killNpcId = PassNetworkMessage::KillTargetId(*number);
        }
    }
    // Derived again from isWin, so the stored result agrees with the flag sent below.
    battleResult = isWin ? EBattleResult::BR_BlueSideWin : EBattleResult::BR_RedSideWin;
    const uint8_t threeKill = isMatch ? 0 : AttackMutualTipsManager::threeKillNum;
    const uint8_t killNum = isMatch ? 0 : AttackMutualTipsManager::myKillHeroCount;
    // Elapsed whole seconds: a fight of 600 with 412.5 left reports 187.
    const int16_t fightTime = ToInt16(std::trunc(static_cast<double>(totalTime) - FightData::Instance().get_Time()));
    // The outcome is coded as 0 for a win and 1 for a loss.
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, fightId, 1, 1, isWin ? 0 : 1, std::string(),
                              killNpcId, fightTime, threeKill, killNum);
}

// ---- the building record ----

WarriorData AttackMutualManager::InitBuildingInfo(int32_t buildingId, ESide side, engine::Vector3 pos, engine::Vector3 rot) {
    // Builds a building's battle record from two tables: health, combat values and looks from the
    // NPC row, ranges and speeds from the arms row. Both are checked before any field is written,
    // so a failure returns an untouched default record and a log line, not a half-filled one.
    WarriorData w;
    const XmlFile& tables = XmlFile::Instance();
    const NewNpcInfo npc = tables.GetNpcRealProperty(buildingId);
    // The NPC row comes back by value, so a missing one shows as a number that differs from the
    // request. Zero is refused separately, as it could match an empty row.
    if (npc.No != buildingId || buildingId == 0) {
        Logger::LogError("Npc.xml don;t include no: " + std::to_string(buildingId));
        return w;
    }
    const ArmsDifferenceInfo* arms = tables.GetArmsDifferenceInfo(npc.ArmNo);
    if (!arms) {
        Logger::LogError("ArmsDifference.xml don't include type: " + std::to_string(npc.ArmNo));
        return w;
    }
    w.sound = npc.GetSoundConfig();
    w.side = side;
    // Has to precede the soldier number and count below, which are looked up by this type.
    w.miliType = FightDef::chargeTypeByNpcInfo(npc);
    // The id is the NPC number as text, so two buildings made from the same NPC row share it.
    w.armyId = w.heroNo = std::to_string(npc.No);
    w.armyName = npc.Name;
    w.heroHead = w.heroArt = npc.Art;
    w.isBoss = npc.IsBoss == 1;
    w.scale = npc.HeroScale;
    w.soldierNo = FightDef::GetSoldierNoByMiliType(w.miliType);
    w.currNum = w.num = FightDef::GetSoldierNumByMiliType(w.miliType);
    w.rotateSpeed = 180;
    // The building starts at full health.
    w.curHp = w.hp = npc.Hp;
    w.ad = npc.Ad;
    w.attack = npc.Attack;
    w.defend = npc.AttackDef;
    w.magicAttack = npc.MagicAttack;
    w.magicDef = npc.MagicDef;
    w.crit = npc.Crit;
    w.critAvo = npc.CritAvo;
    w.skillCrit = npc.SkillCrit;
    w.skillCritAvo = npc.SkillCritAvo;
    w.ignorAttackAvo = npc.IgnoreAttackAvo;
    w.ignorMagicAvo = npc.IgnoreMagicAvo;
    w.miss = npc.Miss;
    w.hit = npc.Hit;
    w.isLoopAttack = npc.IsLj;
    w.lj1 = npc.Lj1;
    w.lj2 = npc.Lj2;
    w.lj3 = npc.Lj3;
    w.lj4 = npc.Lj4;
    w.soldierLevel = npc.ArtLv;
    // Derived from soldierLevel, so it must follow that assignment.
    w.soldierStep = SoldierData::GetSoldierStep(w.soldierLevel);
    w.modelRadius = npc.ModelRadius;
    w.modelHeight = npc.ModelHeight;
    w.isLongrang = npc.IsLongrang;
    w.effectHeight = npc.EffectHeight;
    w.isDefaultControl = npc.IsDefaultControl;
    w.reduceDamage = npc.ReduceDamage;
    w.immunityDamage = npc.ImmunityDamage;
    w.attackEffect = arms->AttackEffect;
    w.attackRange = arms->AttackRange;
    w.minAttackRange = arms->MinAttackRange;
    w.lookRange = arms->LookRange;
    w.attackSpeed = arms->AttackSpeed;
    w.speed = arms->Speed;
    w.bulletSpeed = arms->BulletSpeed;
    w.bulletAngle = arms->BulletAngle;
    w.spawnPosition = pos;
    w.spawnRotation = engine::Quaternion::Euler(rot);
    return w;
}

// ---- end of the battle ----

void AttackMutualManager::Clear() {
    Logger::Log(std::string("AttackMutualManager.Clear"));
    isGameStart = false;
    m_listAttackSoldierWarriors.clear();
    m_listAttackHeroWarriors.clear();
    m_listAttackCampWarriors.clear();
    m_listAttackTowerWarriors.clear();
    heroWarriorReviveDic.clear();
    serverDataDic.clear();
    // Makes SpringLogic and GetNearestPoint return early, and stops an unlisted fight type from
    // reusing this row.
    m_oppositeFightInfo = nullptr;
    soldierManager.reset();
    buffManager.reset();
    isWin = false;
    setUpFailed = false;
    m_springInitTime = m_fInitSoldierSpaceTime = m_fPerInitSoldierTime = m_fInitBuffSpaceTime = m_fPerInitBuffTime = 0;
    AttackMutualTipsManager::threeKillNum = 0;
    AttackMutualTipsManager::myKillHeroCount = 0;
    AttackMutualTipsManager::killHeroNumDic.clear();
    AttackMutualMoraleManager::myselfMorale = 0;
    AttackMutualMoraleManager::oppSelfMorale = 0;
    // The revive times go to 0 here, not to HERO_REVIVE_TIME; the next InitSceneElement restores
    // them.
    SelfReviveTime = EnemyReviveTime = reviveProperty = 0;
    mySelfKillHeroNum = enemyKillHeroNum = 0;
    // Stops morale events from reaching the manager after the battle; the next set-up subscribes
    // again.
    Unsubscribe();
}

}  // namespace game
