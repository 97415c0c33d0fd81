// ModeTables: the lookups and registrations of the battle modes (arena, cross-server, defend,
// campaign, world boss) and the PVE activities.
#include "tables/ModeTables.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

// Activity types count from 1 and slots from 0, so type 1 reads slot 0 and type 6 slot 5. The
// range test has to come before the cast: type 0 would otherwise wrap to a huge index.
const std::vector<ExpActivityXMLInfo>* ModeTables::GetExpActivityList(int32_t activityType) const {
    if (activityType < 1 || activityType > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    const auto& slot = expActivityListArray[static_cast<size_t>(activityType - 1)];
    // An absent slot gives nullptr, so a caller can tell a type without rows from a list it can
    // walk.
    return slot ? &*slot : nullptr;
}

void ModeTables::AddExpActivityInfo(ExpActivityXMLInfo row) {
    // The type is copied out first because the row is moved into its slot further down.
    const int32_t t = row.ActivityType;
    if (t < 1 || t > static_cast<int32_t>(expActivityListArray.size())) return;
    auto& slot = expActivityListArray[static_cast<size_t>(t - 1)];
    if (!slot) slot.emplace();
    slot->push_back(std::move(row));
    // Sorting after each insertion keeps the list ordered however the table is written: levels 30,
    // 10, 20 end as 10, 20, 30. std::sort is not stable, so rows of equal Level have no guaranteed
    // order. Insertion and sorting both move rows, so a pointer to a single row must not be kept
    // across a registration.
    std::sort(slot->begin(), slot->end(),
              [](const ExpActivityXMLInfo& a, const ExpActivityXMLInfo& b) { return a.Level < b.Level; });
}

void ModeTables::AddPvpTimesBuyInfo(PvpTimesBuyInfo row) {
    pvpTimesBuyInfoList.push_back(std::move(row));
}

void ModeTables::AddPvpRankPrizeInfo(PvpRankPrizeInfo row) {
    pvpRankPrizeInfoList.push_back(std::move(row));
}

// No key is checked here: rows with a repeated type are all kept, and GetEscortInfo finds the one
// registered first.
void ModeTables::AddEscortInfo(EscortInfo row) {
    escortInfoList.push_back(std::move(row));
}

void ModeTables::AddMineInfo(MineInfo row) {
    mineInfoList.push_back(std::move(row));
}

void ModeTables::AddOppositeFightInfo(OppositeFightInfo row) {
    oppositeFightInfoList.push_back(std::move(row));
}

void ModeTables::AddDefendActivityInfo(DefendActivityInfo row) {
    defendActivityInfoList.push_back(std::move(row));
}

void ModeTables::AddAreanPrizeInfo(ArenaPrizeInfo row) {
    areanPrizeList.push_back(std::move(row));
}

void ModeTables::AddKuafuLevelInfo(KuafuLevelInfo row) {
    // Copied before the move, since the key is needed again for the message when the row is
    // refused.
    const auto key = row.no;
    if (!kuafuLevelInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuLevel.xml has repeat No, No: ") + std::to_string(key));
}

void ModeTables::AddKuafuPrizeInfo(KuafuPrizeInfo row) {
    const auto key = row.no;
    if (!kuafuPrizeInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuPrize.xml has repeat No, No: ") + std::to_string(key));
}

void ModeTables::AddKuafuMapInfo(KuafuMapInfo row) {
    const auto key = row.fightType;
    if (!kuafuMapInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuMap.xml has repeat fightType, fightType: ") + std::to_string(key));
}

void ModeTables::AddAttackMutualSceneInfo(AttackMutualSceneInfo row) {
    amSceneList.push_back(std::move(row));
}

// Add follows the error policy: a repeated lv raises out of the loader, and the rows registered
// before it stay.
void ModeTables::AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row) {
    moneyActivityDic.Add(lv, std::move(row));
}

void ModeTables::AddPlayXMLInfo(PlayXMLInfo row) {
    playDic.Add(row.No, std::move(row));
}

void ModeTables::AddCampaignXMLInfo(CampaignXMLInfo row) {
    campaignDic.Add(row.No, std::move(row));
}

void ModeTables::AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row) {
    // The result of TryAdd is dropped, so a repeated star number keeps the first row without a log
    // line.
    instanceStarDic.TryAdd(starNo, std::move(row));
}

void ModeTables::AddWorldBossInfo(int32_t id, WorldBossInfo row) {
    worldBossInfo.Add(id, std::move(row));
}

void ModeTables::AddWorldBossPrizeInfo(WorldBossPrize row) {
    worldBossPrize.push_back(std::move(row));
}

const EscortInfo* ModeTables::GetEscortInfo(int32_t type) const {
    return FindFirst(escortInfoList, [&](const EscortInfo& r) { return r.type == type; });
}

const MineInfo* ModeTables::GetMineInfo(int32_t no) const {
    return FindFirst(mineInfoList, [&](const MineInfo& r) { return r.no == no; });
}

const OppositeFightInfo* ModeTables::GetOppositeFightInfoByLevel(int32_t level) const {
    // Both bounds are inclusive, so where ranges touch, table order decides: with rows 1-30 and
    // 30-60, level 30 gets the first.
    return FindFirst(oppositeFightInfoList,
                     [&](const OppositeFightInfo& r) { return r.minLv <= level && level <= r.maxLv; });
}

const OppositeFightInfo* ModeTables::GetOppositeFightInfoByNo(int32_t no) const {
    return FindFirst(oppositeFightInfoList, [&](const OppositeFightInfo& r) { return r.no == no; });
}

const ArenaPrizeInfo* ModeTables::GetArenaPrizeInfo(int32_t palce) const {
    // An open band is only remembered, not returned, so a closed band later in the table still
    // wins. With bands 1-1, 2-10 and 11-0, place 5 returns the second, while place 50 matches no
    // closed band and falls back to the third.
    const ArenaPrizeInfo* openBand = nullptr;
    for (const ArenaPrizeInfo& band : areanPrizeList) {
        if (band.MinPlace > palce) continue;
        // The test for MaxPlace >= 1 keeps an open band from passing as a closed one when the
        // place is 0 or less.
        if (band.MaxPlace >= 1 && band.MaxPlace >= palce) return &band;
        if (band.MaxPlace == 0) openBand = &band;
    }
    return openBand;
}

const KuafuLevelInfo* ModeTables::GetKuafuLevelInfo(int32_t no) const {
    const KuafuLevelInfo* row = kuafuLevelInfoDic.Find(no);
    if (!row) Logger::LogError("KuafuLevel.xml has not this No, No:" + std::to_string(no));
    return row;
}

bool ModeTables::HasAward(int32_t no) const {
    // The lookup logs an unknown number, so asking about one gives false and also leaves an error
    // in the log.
    const KuafuLevelInfo* row = GetKuafuLevelInfo(no);
    return row &&
           (row->moneyAward != 0 || row->goldAward != 0 || row->propAwardNo1 != 0 || row->propAwardNo2 != 0);
}

const KuafuPrizeInfo* ModeTables::GetKuafuPrizeInfoByRank(int32_t rank) const {
    // Both ends are inclusive, and a maxPlace of 0 does not mean open-ended here as it does in
    // GetArenaPrizeInfo: a band 11-0 holds no rank.
    for (const auto& [no, band] : kuafuPrizeInfoDic)
        if (band.minPlace <= rank && rank <= band.maxPlace) return &band;
    Logger::LogError("rank is not in KuafuPrize.xml range, rank: " + std::to_string(rank));
    return nullptr;
}

const DefendActivityInfo* ModeTables::GetDefendActivityInfo(int32_t difficultNo) const {
    const DefendActivityInfo* row =
        FindFirst(defendActivityInfoList, [&](const DefendActivityInfo& r) { return r.no == difficultNo; });
    if (!row)
        Logger::LogError("no difficultNo in Defend.xml, difficultNo: " + std::to_string(difficultNo));
    return row;
}

const DefendActivityInfo::DefendNpcInfo* ModeTables::GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                           int32_t levelNo) const {
    for (const DefendActivityInfo& row : defendActivityInfoList) {
        if (row.no != difficultNo) continue;
        // A row of the right difficulty without the level does not end the search; a later row
        // with the same difficulty may still hold it.
        if (const auto* npc =
                FindFirst(row.defendNpcInfoList,
                          [&](const DefendActivityInfo::DefendNpcInfo& n) { return n.no == levelNo; }))
            return npc;
    }
    Logger::LogError("no difficultNo and levelNo in Defend.xml, difficultNo: " +
                            std::to_string(difficultNo) + ",levelNo: " + std::to_string(levelNo));
    return nullptr;
}

const CampaignXMLInfo::CampaignGateXMLInfo* ModeTables::GetCampaignGateXMLInfo(int32_t no, int32_t gate) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    if (!campaign) return nullptr;
    // An unknown gate and an unknown campaign both end in nullptr, and neither is logged here.
    return FindFirst(campaign->gateList,
                     [&](const CampaignXMLInfo::CampaignGateXMLInfo& g) { return g.Gate == gate; });
}

const CampaignXMLInfo::CampaignGateXMLInfo* ModeTables::GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                                   int32_t index) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    // These tests protect the next line: size() - 1 on an empty list would wrap around, and a
    // negative index would turn into a huge one and pick the last gate.
    if (!campaign || campaign->gateList.empty() || index < 0) return nullptr;
    // With 5 gates, index 2 stays 2 and index 9 becomes 4.
    const size_t at = std::min(static_cast<size_t>(index), campaign->gateList.size() - 1);
    return &campaign->gateList[at];
}

const WorldBossInfo* ModeTables::GetWorldBossInfoById(int32_t id) const {
    // Scans the values because m_BossId is a field of the row, while the map is keyed by the id
    // given at registration; GetWorldBossInfo searches by that key.
    for (const auto& [key, boss] : worldBossInfo)
        if (boss.m_BossId == id) return &boss;
    return nullptr;
}

int32_t ModeTables::CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2) {
    // Compared, not subtracted: a difference of far-apart levels would overflow.
    return info1.Level < info2.Level ? -1 : (info1.Level > info2.Level ? 1 : 0);
}

const ExpActivityXMLInfo* ModeTables::GetExpActivityInfo(int32_t lv) const {
    // Slots are walked from type 1 to type 6, so a level present in several types gives the row of
    // the lowest type: level 20 under types 2 and 4 returns the one of type 2.
    for (const auto& slot : expActivityListArray) {
        if (!slot) continue;
        if (const ExpActivityXMLInfo* row =
                FindFirst(*slot, [&](const ExpActivityXMLInfo& r) { return r.Level == lv; }))
            return row;
    }
    return nullptr;
}

const std::vector<ExpActivityXMLInfo>* ModeTables::GetExpActivityDataListByType(int32_t type) const {
    return GetExpActivityList(type);
}

std::vector<ExpActivityXMLInfo>* ModeTables::GetExpActivityDataListByType(int32_t type) {
    if (type < 1 || type > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    std::optional<std::vector<ExpActivityXMLInfo>>& slot = expActivityListArray[static_cast<size_t>(type - 1)];
    // The pointer leads into the slot itself. A caller that empties the list leaves the slot
    // present, so later lookups give an empty list instead of nullptr.
    return slot ? &*slot : nullptr;
}

}  // namespace game
