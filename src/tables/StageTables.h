#pragma once
// StageTables: the part of the table store (XmlFile) that holds the stage, battle-mode, scene,
// world-map, story, defence and PVE activity tables: their lookups, their registrations and
// their rows. XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules
// (rows handed out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups
// give the first row in table order that matches; keyed lookups the map's row; both nullptr when
// absent (no lookup raises).
//
// Sections: lookups; registration; containers.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/TableList.h"

namespace game {

class StageTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    // The Exp rows of an activity type (1 to 6), lowest Level first; nullptr when none.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityList(int32_t activityType) const;
    // The first scene row of that number, or nullptr.
    const SceneInfo* GetSceneInfo(int32_t sceneNo) const;
    // The NPC npcNo of the first scene row sceneNo; nullptr when the scene or the NPC is missing.
    const SceneNpcInfo* GetSceneNpcInfo(int32_t sceneNo, int32_t npcNo) const;
    // The first NPC of the scene, in the order they were entered, with that function; nullptr
    // when the scene is missing or none of its NPCs has it.
    const SceneNpcInfo* GetSceneNpcInfo(int32_t sceneNo, SceneNpcInfo::Function function) const;
    // The player's own patrol route of the first patrol row of the scene, or nullptr.
    const ScenePatrolInfo::PointInfo* GetSceneSelfPatrolPointInfo(int32_t sceneNo) const;
    // The first route of the NPC in the patrol rows of the scene, searching every row of the
    // scene in order (a row without the NPC does not end the search); nullptr when none.
    const ScenePatrolInfo::PointInfo* GetSceneNpcPatrolPointInfo(int32_t sceneNo, int32_t npcNo) const;
    // The first NPC row of that id; nullptr, logged as "npc    " + npcNo, when none. No table
    // fills these rows, so it always logs.
    const NpcInfo* GetNpcInfo(int32_t npcNo) const;
    const TableList<MapCityInfo>& GetMapCityInfoList() const { return mapCityInfoList; }
    const MapCityInfo* GetMapCityInfo(int32_t no) const;
    // The first escort cart of that type, or nullptr.
    const EscortInfo* GetEscortInfo(int32_t type) const;
    const MineInfo* GetMineInfo(int32_t no) const;
    const StoryInfo* GetStoryInfo(int32_t storyId) const { return storyInfoDic.Find(storyId); }
    const DefencePositionInfo* GetDefencePositionInfo(int32_t no) const {
        return defencePositionInfoDic.Find(no);
    }
    // The first entry of the position row with that type, or nullptr.
    const DefencePositionInfo::DefenceInfo* GetDefenceInfo(uint8_t type,
                                                           const DefencePositionInfo& positionInfo) const;
    const std::vector<NewChapterInfo>* GetChallengeInfoByType(ChallengeInfo::ChallengeType type) const;
    // The chapters of a challenge type (a new list); the common challenge leaves out chapter 0.
    std::vector<const NewChapterInfo*> GetMainChapterInfo(ChallengeInfo::ChallengeType type) const;
    const NewChapterInfo* GetChapterInfo(uint8_t type, int32_t chapterNo) const;
    const ChallengeInfo* GetChallengeInfo(int32_t passNo) const;
    const NewChapterInfo* GetChapterInfo(int32_t passNo) const;
    const PassInfo* GetPassInfo(int32_t passNo) const;
    const PassInfo* GetPassInfo(uint8_t type, int32_t chapterNo, int32_t passNo) const;
    // The first row with minLv <= level <= maxLv.
    const OppositeFightInfo* GetOppositeFightInfoByLevel(int32_t level) const;
    const OppositeFightInfo* GetOppositeFightInfoByNo(int32_t no) const;
    const ChallengeResetInfo* GetChallengeResetInfo(uint8_t no) const;
    // The first closed band holding the place, else the last open band (MaxPlace 0) starting
    // at or below it.
    const ArenaPrizeInfo* GetArenaPrizeInfo(int32_t palce) const;
    // Log "KuafuLevel.xml has not this No, No:N" when absent.
    const KuafuLevelInfo* GetKuafuLevelInfo(int32_t no) const;
    bool HasAward(int32_t no) const;
    const TableMap<int32_t, KuafuLevelInfo>& get_KuafuLevelInfoDic() const { return kuafuLevelInfoDic; }
    // Logs "rank is not in KuafuPrize.xml range, rank: N" when no band holds the rank.
    const KuafuPrizeInfo* GetKuafuPrizeInfoByRank(int32_t rank) const;
    const WorldMapRoadInfo* GetWorldMapRoadInfo(int32_t no) const;
    const MapCityNpcInfo* GetMapCityNpcInfo(int32_t no) const;
    const TableList<MapCityNpcInfo>& GetMapCityNpcList() const { return mapCityNpcList; }
    const PlayXMLInfo* GetPlayXMLInfo(int32_t no) const { return playDic.Find(no); }
    // Logs "no difficultNo in Defend.xml, difficultNo: N" when absent.
    const DefendActivityInfo* GetDefendActivityInfo(int32_t difficultNo) const;
    // The level entry of the first row of that difficulty holding it; logged when none.
    const DefendActivityInfo::DefendNpcInfo* GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                      int32_t levelNo) const;
    const CampaignXMLInfo* GetCampaign(int32_t no) const { return campaignDic.Find(no); }
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfo(int32_t no, int32_t gate) const;
    // The gate at index; an index at or beyond the end gives the last gate; nullptr for a
    // negative index or a campaign without gates.
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                              int32_t index) const;
    // The first boss row, in table order, whose m_BossId equals id.
    const WorldBossInfo* GetWorldBossInfoById(int32_t id) const;
    static int32_t CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2);
    const ExpActivityXMLInfo* GetExpActivityInfo(int32_t lv) const;
    // The store's own list of an activity type's rows (slot type - 1, lowest Level first), not a
    // copy: every caller sees the same list, and a caller holding the store mutably that reorders
    // or edits it changes it for the next. nullptr for a type outside 1 to 6 or one without rows.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type) const;
    std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type);
    const MoneyActivityXMLInfo* GetMoneypActivityInfo(int32_t lv) const { return moneyActivityDic.Find(lv); }
    const TableMap<int32_t, MoneyActivityXMLInfo>& GetMoneyActivityInfoDict() const {
        return moneyActivityDic;
    }
    const InstanceStarInfo* GetInstanceStarInfo(int32_t No) const { return instanceStarDic.Find(No); }
    const WorldBossInfo* GetWorldBossInfo(int32_t id) const { return worldBossInfo.Find(id); }
    const TableList<WorldBossPrize>& GetWorldBossPrizeInfo() const { return worldBossPrize; }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddSceneInfo(SceneInfo row);
    void AddScenePatrolInfo(ScenePatrolInfo row);
    void AddMapCityInfo(MapCityInfo row);
    void AddPvpTimesBuyInfo(PvpTimesBuyInfo row);
    void AddPvpRankPrizeInfo(PvpRankPrizeInfo row);
    void AddStoryInfo(StoryInfo row);
    void AddDefencePositionInfo(DefencePositionInfo row);
    void AddWorldMapRoadInfo(WorldMapRoadInfo row);
    void AddMapCityNpcInfo(MapCityNpcInfo row);
    void AddEscortInfo(EscortInfo row);
    void AddMineInfo(MineInfo row);
    void AddChallengeInfo(ChallengeInfo row);
    void AddChallengeResetInfo(ChallengeResetInfo row);
    void AddOppositeFightInfo(OppositeFightInfo row);
    void AddDefendActivityInfo(DefendActivityInfo row);
    void AddAreanPrizeInfo(ArenaPrizeInfo row);
    void AddKuafuLevelInfo(KuafuLevelInfo row);
    void AddKuafuPrizeInfo(KuafuPrizeInfo row);
    void AddKuafuMapInfo(KuafuMapInfo row);
    void AddAttackMutualSceneInfo(AttackMutualSceneInfo row);
    void AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row);
    void AddPlayXMLInfo(PlayXMLInfo row);
    void AddCampaignXMLInfo(CampaignXMLInfo row);
    void AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row);
    void AddWorldBossInfo(int32_t id, WorldBossInfo row);
    void AddWorldBossPrizeInfo(WorldBossPrize row);
    // Files an Exp row into the slot of its ActivityType (1 to 6; others are dropped) and
    // keeps that slot sorted by Level.
    void AddExpActivityInfo(ExpActivityXMLInfo row);

    // ---- containers (created empty; written only through the registrations above) -------
    // Public because tests read them directly, or write them to set up a case.
    TableList<SceneInfo> sceneInfoList;                             // "SceneCityNPC"
    TableList<ScenePatrolInfo> scenePatrolInfoList;                 // "ScenePatrol"
    TableList<MapCityInfo> mapCityInfoList;                         // "MapCity"
    TableList<PvpTimesBuyInfo> pvpTimesBuyInfoList;                 // "SportsFieldBuy"
    TableList<PvpRankPrizeInfo> pvpRankPrizeInfoList;               // "SportsFieldPrize"
    TableMap<int32_t, StoryInfo> storyInfoDic;                      // "Story"; first, logged
    TableMap<int32_t, DefencePositionInfo> defencePositionInfoDic;  // "Defence"; first, logged
    TableList<WorldMapRoadInfo> worldMapRoadList;                   // "Road"
    TableList<MapCityNpcInfo> mapCityNpcList;                       // "MapCityNPC"
    TableList<EscortInfo> escortInfoList;                           // "YaBiaoPrize"
    TableList<MineInfo> mineInfoList;                               // "Mine"
    TableList<ChallengeInfo> challengeList;                         // "Challenge"
    TableList<ChallengeResetInfo> challengeResetInfoList;           // "ChallengeReset"
    TableList<OppositeFightInfo> oppositeFightInfoList;             // "Duigong"
    TableList<DefendActivityInfo> defendActivityInfoList;           // "Defend"
    TableList<ArenaPrizeInfo> areanPrizeList;                       // "ArenaPrize"
    TableMap<int32_t, KuafuLevelInfo> kuafuLevelInfoDic;            // "KuafuLevel"; first, logged
    TableMap<int32_t, KuafuPrizeInfo> kuafuPrizeInfoDic;            // "KuafuPrize"; first, logged
    TableMap<uint8_t, KuafuMapInfo> kuafuMapInfoDic;                // "KuaFuMap"; first, logged
    TableList<AttackMutualSceneInfo> amSceneList;                   // "AttackMutualScene"
    TableMap<int32_t, MoneyActivityXMLInfo> moneyActivityDic;       // "Money"; error
    TableMap<int32_t, PlayXMLInfo> playDic;                         // "Play"; error
    TableMap<int32_t, CampaignXMLInfo> campaignDic;                 // "Campaign"; error
    TableMap<int32_t, InstanceStarInfo> instanceStarDic;            // "InstanceStar"; first
    TableMap<int32_t, WorldBossInfo> worldBossInfo;                 // "WorldBoss"; error
    TableList<WorldBossPrize> worldBossPrize;                       // "WorldBossPrize"
    // Six slots by activity type, each absent until its first row.
    std::array<std::optional<std::vector<ExpActivityXMLInfo>>, 6> expActivityListArray;

private:
    // Written only through the registrations above; read through the lookups.
    TableList<NpcInfo> npcInfoList;                                 // no table registers into it
};

}  // namespace game
