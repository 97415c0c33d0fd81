// StageTables: the lookups and registrations of stages, chapters, battle modes, city scenes and
// patrols, the world map, stories, defence positions and the PVE activities.
#include "tables/StageTables.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

const std::vector<ExpActivityXMLInfo>* StageTables::GetExpActivityList(int32_t activityType) const {
    if (activityType < 1 || activityType > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    const auto& slot = expActivityListArray[static_cast<size_t>(activityType - 1)];
    return slot ? &*slot : nullptr;
}

void StageTables::AddExpActivityInfo(ExpActivityXMLInfo row) {
    const int32_t t = row.ActivityType;
    if (t < 1 || t > static_cast<int32_t>(expActivityListArray.size())) return;
    auto& slot = expActivityListArray[static_cast<size_t>(t - 1)];
    if (!slot) slot.emplace();
    slot->push_back(std::move(row));
    std::sort(slot->begin(), slot->end(),
              [](const ExpActivityXMLInfo& a, const ExpActivityXMLInfo& b) { return a.Level < b.Level; });
}

void StageTables::AddSceneInfo(SceneInfo row) {
    sceneInfoList.push_back(std::move(row));
}

void StageTables::AddScenePatrolInfo(ScenePatrolInfo row) {
    scenePatrolInfoList.push_back(std::move(row));
}

void StageTables::AddMapCityInfo(MapCityInfo row) {
    mapCityInfoList.push_back(std::move(row));
}

void StageTables::AddPvpTimesBuyInfo(PvpTimesBuyInfo row) {
    pvpTimesBuyInfoList.push_back(std::move(row));
}

void StageTables::AddPvpRankPrizeInfo(PvpRankPrizeInfo row) {
    pvpRankPrizeInfoList.push_back(std::move(row));
}

void StageTables::AddStoryInfo(StoryInfo row) {
    const auto key = row.id;
    if (!storyInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("重复的Id在xml中：") + std::to_string(key));
}

void StageTables::AddDefencePositionInfo(DefencePositionInfo row) {
    const auto key = row.no;
    if (!defencePositionInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("重复的Type在xml中：") + std::to_string(key));
}

void StageTables::AddWorldMapRoadInfo(WorldMapRoadInfo row) {
    worldMapRoadList.push_back(std::move(row));
}

void StageTables::AddMapCityNpcInfo(MapCityNpcInfo row) {
    mapCityNpcList.push_back(std::move(row));
}

void StageTables::AddEscortInfo(EscortInfo row) {
    escortInfoList.push_back(std::move(row));
}

void StageTables::AddMineInfo(MineInfo row) {
    mineInfoList.push_back(std::move(row));
}

void StageTables::AddChallengeInfo(ChallengeInfo row) {
    challengeList.push_back(std::move(row));
}

void StageTables::AddChallengeResetInfo(ChallengeResetInfo row) {
    challengeResetInfoList.push_back(std::move(row));
}

void StageTables::AddOppositeFightInfo(OppositeFightInfo row) {
    oppositeFightInfoList.push_back(std::move(row));
}

void StageTables::AddDefendActivityInfo(DefendActivityInfo row) {
    defendActivityInfoList.push_back(std::move(row));
}

void StageTables::AddAreanPrizeInfo(ArenaPrizeInfo row) {
    areanPrizeList.push_back(std::move(row));
}

void StageTables::AddKuafuLevelInfo(KuafuLevelInfo row) {
    const auto key = row.no;
    if (!kuafuLevelInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuLevel.xml has repeat No, No: ") + std::to_string(key));
}

void StageTables::AddKuafuPrizeInfo(KuafuPrizeInfo row) {
    const auto key = row.no;
    if (!kuafuPrizeInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuPrize.xml has repeat No, No: ") + std::to_string(key));
}

void StageTables::AddKuafuMapInfo(KuafuMapInfo row) {
    const auto key = row.fightType;
    if (!kuafuMapInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuMap.xml has repeat fightType, fightType: ") + std::to_string(key));
}

void StageTables::AddAttackMutualSceneInfo(AttackMutualSceneInfo row) {
    amSceneList.push_back(std::move(row));
}

void StageTables::AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row) {
    moneyActivityDic.Add(lv, std::move(row));
}

void StageTables::AddPlayXMLInfo(PlayXMLInfo row) {
    playDic.Add(row.No, std::move(row));
}

void StageTables::AddCampaignXMLInfo(CampaignXMLInfo row) {
    campaignDic.Add(row.No, std::move(row));
}

void StageTables::AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row) {
    instanceStarDic.TryAdd(starNo, std::move(row));
}

void StageTables::AddWorldBossInfo(int32_t id, WorldBossInfo row) {
    worldBossInfo.Add(id, std::move(row));
}

void StageTables::AddWorldBossPrizeInfo(WorldBossPrize row) {
    worldBossPrize.push_back(std::move(row));
}

const SceneInfo* StageTables::GetSceneInfo(int32_t sceneNo) const {
    return FindFirst(sceneInfoList, [&](const SceneInfo& r) { return r.no == sceneNo; });
}

const SceneNpcInfo* StageTables::GetSceneNpcInfo(int32_t sceneNo, int32_t npcNo) const {
    const SceneInfo* scene = GetSceneInfo(sceneNo);
    return scene ? scene->npcList.Find(npcNo) : nullptr;
}

const SceneNpcInfo* StageTables::GetSceneNpcInfo(int32_t sceneNo, SceneNpcInfo::Function function) const {
    const SceneInfo* scene = GetSceneInfo(sceneNo);
    if (!scene) return nullptr;
    for (const auto& [no, npc] : scene->npcList)
        if (npc.function == function) return &npc;
    return nullptr;
}

const ScenePatrolInfo::PointInfo* StageTables::GetSceneSelfPatrolPointInfo(int32_t sceneNo) const {
    const ScenePatrolInfo* row =
        FindFirst(scenePatrolInfoList, [&](const ScenePatrolInfo& r) { return r.sceneNo == sceneNo; });
    return row ? &row->selfPointInfo : nullptr;
}

const ScenePatrolInfo::PointInfo* StageTables::GetSceneNpcPatrolPointInfo(int32_t sceneNo, int32_t npcNo) const {
    for (const ScenePatrolInfo& row : scenePatrolInfoList) {
        if (row.sceneNo != sceneNo) continue;
        for (const ScenePatrolInfo::PointInfo& point : row.npcPointInfoList)
            if (point.npcNo == npcNo) return &point;
    }
    return nullptr;
}

const NpcInfo* StageTables::GetNpcInfo(int32_t npcNo) const {
    const NpcInfo* row = FindFirst(npcInfoList, [&](const NpcInfo& r) { return r.id == npcNo; });
    if (!row) engine::Debug::Log("npc    " + std::to_string(npcNo));
    return row;
}

const MapCityInfo* StageTables::GetMapCityInfo(int32_t no) const {
    return FindFirst(mapCityInfoList, [&](const MapCityInfo& r) { return r.No == no; });
}

const EscortInfo* StageTables::GetEscortInfo(int32_t type) const {
    return FindFirst(escortInfoList, [&](const EscortInfo& r) { return r.type == type; });
}

const MineInfo* StageTables::GetMineInfo(int32_t no) const {
    return FindFirst(mineInfoList, [&](const MineInfo& r) { return r.no == no; });
}

const DefencePositionInfo::DefenceInfo* StageTables::GetDefenceInfo(
    uint8_t type, const DefencePositionInfo& positionInfo) const {
    return FindFirst(positionInfo.defenceInfoList,
                    [&](const DefencePositionInfo::DefenceInfo& d) { return d.type == type; });
}

const std::vector<NewChapterInfo>* StageTables::GetChallengeInfoByType(ChallengeInfo::ChallengeType type) const {
    const auto no = static_cast<uint8_t>(type);
    const ChallengeInfo* row = FindFirst(challengeList, [&](const ChallengeInfo& r) { return r.No == no; });
    return row ? &row->newChapterInfoList : nullptr;
}

std::vector<const NewChapterInfo*> StageTables::GetMainChapterInfo(ChallengeInfo::ChallengeType type) const {
    std::vector<const NewChapterInfo*> list;
    const std::vector<NewChapterInfo>* chapters = GetChallengeInfoByType(type);
    if (!chapters) return list;
    for (const NewChapterInfo& chapter : *chapters) {
        if (type == ChallengeInfo::ChallengeType::Common_Challenge && chapter.No == 0) continue;
        list.push_back(&chapter);
    }
    return list;
}

const NewChapterInfo* StageTables::GetChapterInfo(uint8_t type, int32_t chapterNo) const {
    const std::vector<NewChapterInfo>* chapters =
        GetChallengeInfoByType(static_cast<ChallengeInfo::ChallengeType>(type));
    if (!chapters) return nullptr;
    return FindFirst(*chapters, [&](const NewChapterInfo& c) { return c.No == chapterNo; });
}

const PassInfo* StageTables::GetPassInfo(uint8_t type, int32_t chapterNo, int32_t passNo) const {
    const NewChapterInfo* chapter = GetChapterInfo(type, chapterNo);
    if (!chapter) return nullptr;
    return FindFirst(chapter->passInfoList, [&](const PassInfo& p) { return p.No == passNo; });
}

const ChallengeInfo* StageTables::GetChallengeInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &challenge;
    return nullptr;
}

const NewChapterInfo* StageTables::GetChapterInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &chapter;
    return nullptr;
}

const PassInfo* StageTables::GetPassInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &pass;
    return nullptr;
}

const OppositeFightInfo* StageTables::GetOppositeFightInfoByLevel(int32_t level) const {
    return FindFirst(oppositeFightInfoList,
                     [&](const OppositeFightInfo& r) { return r.minLv <= level && level <= r.maxLv; });
}

const OppositeFightInfo* StageTables::GetOppositeFightInfoByNo(int32_t no) const {
    return FindFirst(oppositeFightInfoList, [&](const OppositeFightInfo& r) { return r.no == no; });
}

const ChallengeResetInfo* StageTables::GetChallengeResetInfo(uint8_t no) const {
    return FindFirst(challengeResetInfoList, [&](const ChallengeResetInfo& r) { return r.no == no; });
}

const ArenaPrizeInfo* StageTables::GetArenaPrizeInfo(int32_t palce) const {
    const ArenaPrizeInfo* openBand = nullptr;
    for (const ArenaPrizeInfo& band : areanPrizeList) {
        if (band.MinPlace > palce) continue;
        if (band.MaxPlace >= 1 && band.MaxPlace >= palce) return &band;
        if (band.MaxPlace == 0) openBand = &band;
    }
    return openBand;
}

const KuafuLevelInfo* StageTables::GetKuafuLevelInfo(int32_t no) const {
    const KuafuLevelInfo* row = kuafuLevelInfoDic.Find(no);
    if (!row) engine::Debug::LogError("KuafuLevel.xml has not this No, No:" + std::to_string(no));
    return row;
}

bool StageTables::HasAward(int32_t no) const {
    const KuafuLevelInfo* row = GetKuafuLevelInfo(no);
    return row &&
           (row->moneyAward != 0 || row->goldAward != 0 || row->propAwardNo1 != 0 || row->propAwardNo2 != 0);
}

const KuafuPrizeInfo* StageTables::GetKuafuPrizeInfoByRank(int32_t rank) const {
    for (const auto& [no, band] : kuafuPrizeInfoDic)
        if (band.minPlace <= rank && rank <= band.maxPlace) return &band;
    engine::Debug::LogError("rank is not in KuafuPrize.xml range, rank: " + std::to_string(rank));
    return nullptr;
}

const WorldMapRoadInfo* StageTables::GetWorldMapRoadInfo(int32_t no) const {
    return FindFirst(worldMapRoadList, [&](const WorldMapRoadInfo& r) { return r.no == no; });
}

const MapCityNpcInfo* StageTables::GetMapCityNpcInfo(int32_t no) const {
    return FindFirst(mapCityNpcList, [&](const MapCityNpcInfo& r) { return r.no == no; });
}

const DefendActivityInfo* StageTables::GetDefendActivityInfo(int32_t difficultNo) const {
    const DefendActivityInfo* row =
        FindFirst(defendActivityInfoList, [&](const DefendActivityInfo& r) { return r.no == difficultNo; });
    if (!row)
        engine::Debug::LogError("no difficultNo in Defend.xml, difficultNo: " + std::to_string(difficultNo));
    return row;
}

const DefendActivityInfo::DefendNpcInfo* StageTables::GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                           int32_t levelNo) const {
    for (const DefendActivityInfo& row : defendActivityInfoList) {
        if (row.no != difficultNo) continue;
        if (const auto* npc =
                FindFirst(row.defendNpcInfoList,
                          [&](const DefendActivityInfo::DefendNpcInfo& n) { return n.no == levelNo; }))
            return npc;
    }
    engine::Debug::LogError("no difficultNo and levelNo in Defend.xml, difficultNo: " +
                            std::to_string(difficultNo) + ",levelNo: " + std::to_string(levelNo));
    return nullptr;
}

const CampaignXMLInfo::CampaignGateXMLInfo* StageTables::GetCampaignGateXMLInfo(int32_t no, int32_t gate) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    if (!campaign) return nullptr;
    return FindFirst(campaign->gateList,
                     [&](const CampaignXMLInfo::CampaignGateXMLInfo& g) { return g.Gate == gate; });
}

const CampaignXMLInfo::CampaignGateXMLInfo* StageTables::GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                                   int32_t index) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    if (!campaign || campaign->gateList.empty() || index < 0) return nullptr;
    const size_t at = std::min(static_cast<size_t>(index), campaign->gateList.size() - 1);
    return &campaign->gateList[at];
}

const WorldBossInfo* StageTables::GetWorldBossInfoById(int32_t id) const {
    for (const auto& [key, boss] : worldBossInfo)
        if (boss.m_BossId == id) return &boss;
    return nullptr;
}

int32_t StageTables::CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2) {
    // Compared, not subtracted: a difference of far-apart levels would overflow.
    return info1.Level < info2.Level ? -1 : (info1.Level > info2.Level ? 1 : 0);
}

const ExpActivityXMLInfo* StageTables::GetExpActivityInfo(int32_t lv) const {
    for (const auto& slot : expActivityListArray) {
        if (!slot) continue;
        if (const ExpActivityXMLInfo* row =
                FindFirst(*slot, [&](const ExpActivityXMLInfo& r) { return r.Level == lv; }))
            return row;
    }
    return nullptr;
}

const std::vector<ExpActivityXMLInfo>* StageTables::GetExpActivityDataListByType(int32_t type) const {
    return GetExpActivityList(type);
}

std::vector<ExpActivityXMLInfo>* StageTables::GetExpActivityDataListByType(int32_t type) {
    if (type < 1 || type > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    std::optional<std::vector<ExpActivityXMLInfo>>& slot = expActivityListArray[static_cast<size_t>(type - 1)];
    return slot ? &*slot : nullptr;
}

}  // namespace game
