// StageTables: the lookups and registrations of stages, chapters, city scenes and patrols,
// the world map, stories and defence positions.
#include "tables/StageTables.h"

#include <string>

#include "core/Logger.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

// Stores stage, scene, patrol, story, defence and world-map rows and answers lookups on them by
// number. Loaders pass rows in by value through the Add methods, which move them into lists that
// accept repeats or, for stories and defence positions, into maps that keep one row per key. List
// lookups scan from the front, so registration order decides which of two equal rows is found.
// Challenges nest chapters, which nest passes: the lookups taking a type descend level by level,
// while those taking just a pass number scan the whole tree. Results are pointers into the stored
// rows, not copies.
void StageTables::AddSceneInfo(SceneInfo row) {
    sceneInfoList.push_back(std::move(row));
}

void StageTables::AddScenePatrolInfo(ScenePatrolInfo row) {
    scenePatrolInfoList.push_back(std::move(row));
}

void StageTables::AddMapCityInfo(MapCityInfo row) {
    mapCityInfoList.push_back(std::move(row));
}

void StageTables::AddStoryInfo(StoryInfo row) {
    // The key is copied out before the row is moved from, so the insert and the log text can both
    // use it. With two rows of id 7, the second TryAdd returns false, the first row stays and the
    // repeat is logged.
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

void StageTables::AddChallengeInfo(ChallengeInfo row) {
    // Appending to the deque leaves pointers to earlier rows valid. set_ChallengeList replaces the
    // whole list, so challenge, chapter and pass pointers obtained before it must not be used
    // afterwards.
    challengeList.push_back(std::move(row));
}

void StageTables::AddChallengeResetInfo(ChallengeResetInfo row) {
    challengeResetInfoList.push_back(std::move(row));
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
    // The NPCs are keyed by number, not by function, so this has to walk them.
    for (const auto& [no, npc] : scene->npcList)
        if (npc.function == function) return &npc;
    return nullptr;
}

const ScenePatrolInfo::PointInfo* StageTables::GetSceneSelfPatrolPointInfo(int32_t sceneNo) const {
    const ScenePatrolInfo* row =
        FindFirst(scenePatrolInfoList, [&](const ScenePatrolInfo& r) { return r.sceneNo == sceneNo; });
    // Just the first patrol row of the scene counts here; later rows for the same scene are not
    // consulted.
    return row ? &row->selfPointInfo : nullptr;
}

const ScenePatrolInfo::PointInfo* StageTables::GetSceneNpcPatrolPointInfo(int32_t sceneNo, int32_t npcNo) const {
    for (const ScenePatrolInfo& row : scenePatrolInfoList) {
        // If scene 5 has two rows, one listing NPC 1 and the next NPC 2, asking for (5, 2) passes
        // through the first and returns the route from the second.
        if (row.sceneNo != sceneNo) continue;
        for (const ScenePatrolInfo::PointInfo& point : row.npcPointInfoList)
            if (point.npcNo == npcNo) return &point;
    }
    return nullptr;
}

const NpcInfo* StageTables::GetNpcInfo(int32_t npcNo) const {
    const NpcInfo* row = FindFirst(npcInfoList, [&](const NpcInfo& r) { return r.id == npcNo; });
    if (!row) Logger::Log("npc    " + std::to_string(npcNo));
    return row;
}

const MapCityInfo* StageTables::GetMapCityInfo(int32_t no) const {
    return FindFirst(mapCityInfoList, [&](const MapCityInfo& r) { return r.No == no; });
}

const DefencePositionInfo::DefenceInfo* StageTables::GetDefenceInfo(
    uint8_t type, const DefencePositionInfo& positionInfo) const {
    // The result points into the caller's positionInfo, so it is valid only as long as that object
    // lives.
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
    // A type without a row gives an empty list, the same answer as a type whose chapters are all
    // left out.
    if (!chapters) return list;
    for (const NewChapterInfo& chapter : *chapters) {
        // For chapters 0, 1 and 2 the common challenge yields 1 and 2, other types all three.
        // GetChapterInfo(type, 0) still finds the chapter left out here.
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
    // GetChapterInfo(passNo) and GetPassInfo(passNo) walk in this same order, so for one pass
    // number the three results belong together, even when the number occurs in several chapters.
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &challenge;
    return nullptr;
}

// The single argument is a pass number, not a chapter number; the overload with a type takes the
// chapter number.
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

const ChallengeResetInfo* StageTables::GetChallengeResetInfo(uint8_t no) const {
    return FindFirst(challengeResetInfoList, [&](const ChallengeResetInfo& r) { return r.no == no; });
}

const WorldMapRoadInfo* StageTables::GetWorldMapRoadInfo(int32_t no) const {
    return FindFirst(worldMapRoadList, [&](const WorldMapRoadInfo& r) { return r.no == no; });
}

const MapCityNpcInfo* StageTables::GetMapCityNpcInfo(int32_t no) const {
    // Repeated numbers are not refused on registration: the earliest row is returned, and later
    // ones are reachable only through GetMapCityNpcList.
    return FindFirst(mapCityNpcList, [&](const MapCityNpcInfo& r) { return r.no == no; });
}

}  // namespace game
