#pragma once
// StageTables: the part of the table store (XmlFile) that holds the stage, chapter, scene,
// patrol, world-map, story and defence tables: their lookups, their registrations and their rows.
// XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows handed
// out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the first
// row in table order that matches; keyed lookups the map's row; both nullptr when absent (no
// lookup raises). The battle modes and PVE activities are in ModeTables.h.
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
    const ChallengeResetInfo* GetChallengeResetInfo(uint8_t no) const;
    const WorldMapRoadInfo* GetWorldMapRoadInfo(int32_t no) const;
    const MapCityNpcInfo* GetMapCityNpcInfo(int32_t no) const;
    const TableList<MapCityNpcInfo>& GetMapCityNpcList() const { return mapCityNpcList; }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddSceneInfo(SceneInfo row);
    void AddScenePatrolInfo(ScenePatrolInfo row);
    void AddMapCityInfo(MapCityInfo row);
    void AddStoryInfo(StoryInfo row);
    void AddDefencePositionInfo(DefencePositionInfo row);
    void AddWorldMapRoadInfo(WorldMapRoadInfo row);
    void AddMapCityNpcInfo(MapCityNpcInfo row);
    void AddChallengeInfo(ChallengeInfo row);
    void AddChallengeResetInfo(ChallengeResetInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableList<SceneInfo>& get_SceneInfoList() const { return sceneInfoList; }
    const TableList<ScenePatrolInfo>& get_ScenePatrolInfoList() const { return scenePatrolInfoList; }
    const TableMap<int32_t, StoryInfo>& get_StoryInfoDic() const { return storyInfoDic; }
    const TableMap<int32_t, DefencePositionInfo>& get_DefencePositionInfoDic() const {
        return defencePositionInfoDic;
    }
    const TableList<WorldMapRoadInfo>& get_WorldMapRoadList() const { return worldMapRoadList; }
    const TableList<ChallengeInfo>& get_ChallengeList() const { return challengeList; }
    // Replaces the challenge rows whole: a test that extends the loaded chapters sets them here.
    void set_ChallengeList(TableList<ChallengeInfo> rows) { challengeList = std::move(rows); }
    const TableList<ChallengeResetInfo>& get_ChallengeResetInfoList() const { return challengeResetInfoList; }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<SceneInfo> sceneInfoList;                             // "SceneCityNPC"
    TableList<ScenePatrolInfo> scenePatrolInfoList;                 // "ScenePatrol"
    TableList<MapCityInfo> mapCityInfoList;                         // "MapCity"
    TableMap<int32_t, StoryInfo> storyInfoDic;                      // "Story"; first, logged
    TableMap<int32_t, DefencePositionInfo> defencePositionInfoDic;  // "Defence"; first, logged
    TableList<WorldMapRoadInfo> worldMapRoadList;                   // "Road"
    TableList<MapCityNpcInfo> mapCityNpcList;                       // "MapCityNPC"
    TableList<ChallengeInfo> challengeList;                         // "Challenge"
    TableList<ChallengeResetInfo> challengeResetInfoList;           // "ChallengeReset"
    TableList<NpcInfo> npcInfoList;                                 // no table registers into it
};

}  // namespace game
