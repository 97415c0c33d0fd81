// Lookups of the store for texts, city scenes and patrols, the world map, heroes and their
// growth, equipment, props, skill upgrades, battle rules, stories and defence positions.
#include <string>

#include "platform/engine/Debug.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// Scans in list order and returns the address of the matching element. The loop variable has to
// stay a reference: bound by value, the returned address would point at a local copy that is gone
// on return. The cost grows with the table's length.
template <class List, class Pred>
auto FirstRow(const List& list, Pred pred) -> const typename List::value_type* {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

}  // namespace

// ---- texts --------------------------------------------------------------------------------

std::string XmlFile::GetFixedText(std::string_view key) const {
    // Copies the text out, so the caller's string does not depend on the store. A key that is
    // present with an empty text returns here too, without the log line.
    if (const std::string* text = fixedTextDic.Find(key)) return *text;
    // Each miss logs again; nothing here remembers the key, so a caller asking every frame for a
    // missing key writes a line every frame.
    engine::Debug::Log("无法找到FixedText,key: " + std::string(key));
    return {};
}

std::string XmlFile::GetRandomNameInfo(std::string_view flag) const {
    // Nothing is drawn at random here: the same flag gives the same row while the table is
    // unchanged, and later rows with an equal Type are not reached.
    const RandomNameInfo* row =
        FirstRow(randomNameInfoList, [&](const RandomNameInfo& r) { return r.Type == flag; });
    return row ? row->Text : std::string();
}

const SongInfo* XmlFile::GetSongInfo(int32_t songIndex) const {
    // With three songs, 0 to 2 pass while -1 and 3 give nullptr. An empty list refuses every
    // index.
    if (songIndex < 0 || static_cast<size_t>(songIndex) >= songList.size()) return nullptr;
    return &songList[static_cast<size_t>(songIndex)];
}

// ---- city scenes, NPCs and patrols ---------------------------------------------------------

const SceneInfo* XmlFile::GetSceneInfo(int32_t sceneNo) const {
    return FirstRow(sceneInfoList, [&](const SceneInfo& r) { return r.no == sceneNo; });
}

// Finds the scene by scan, then the NPC by key in that scene's own npcList, so a number is only
// looked for within the given scene. A missing scene and a missing NPC both give nullptr.
const SceneNpcInfo* XmlFile::GetSceneNpcInfo(int32_t sceneNo, int32_t npcNo) const {
    const SceneInfo* scene = GetSceneInfo(sceneNo);
    return scene ? scene->npcList.Find(npcNo) : nullptr;
}

const SceneNpcInfo* XmlFile::GetSceneNpcInfo(int32_t sceneNo, SceneNpcInfo::Function function) const {
    const SceneInfo* scene = GetSceneInfo(sceneNo);
    if (!scene) return nullptr;
    // The function is not the map's key, so the NPCs are walked. When several share a function,
    // the first in the map's order wins.
    for (const auto& [no, npc] : scene->npcList)
        if (npc.function == function) return &npc;
    return nullptr;
}

const ScenePatrolInfo::PointInfo* XmlFile::GetSceneSelfPatrolPointInfo(int32_t sceneNo) const {
    const ScenePatrolInfo* row =
        FirstRow(scenePatrolInfoList, [&](const ScenePatrolInfo& r) { return r.sceneNo == sceneNo; });
    // The address of a member inside the row: non-null as soon as the scene has a row, whatever
    // that member holds.
    return row ? &row->selfPointInfo : nullptr;
}

const ScenePatrolInfo::PointInfo* XmlFile::GetSceneNpcPatrolPointInfo(int32_t sceneNo, int32_t npcNo) const {
    // Unlike GetSceneSelfPatrolPointInfo, the search does not stop at the scene's first row. If
    // two rows have sceneNo 5 and only the second lists NPC 12, that second row's point is
    // returned.
    for (const ScenePatrolInfo& row : scenePatrolInfoList) {
        if (row.sceneNo != sceneNo) continue;
        for (const ScenePatrolInfo::PointInfo& point : row.npcPointInfoList)
            if (point.npcNo == npcNo) return &point;
    }
    return nullptr;
}

const NpcInfo* XmlFile::GetNpcInfo(int32_t npcNo) const {
    const NpcInfo* row = FirstRow(npcInfoList, [&](const NpcInfo& r) { return r.id == npcNo; });
    // A miss is logged with its number and still returned as nullptr, so callers must test the
    // result.
    if (!row) engine::Debug::Log("npc    " + std::to_string(npcNo));
    return row;
}

// ---- world map ----------------------------------------------------------------------------

const MapCityInfo* XmlFile::GetMapCityInfo(int32_t no) const {
    return FirstRow(mapCityInfoList, [&](const MapCityInfo& r) { return r.No == no; });
}

const EscortInfo* XmlFile::GetEscortInfo(int32_t type) const {
    return FirstRow(escortInfoList, [&](const EscortInfo& r) { return r.type == type; });
}

const MineInfo* XmlFile::GetMineInfo(int32_t no) const {
    return FirstRow(mineInfoList, [&](const MineInfo& r) { return r.no == no; });
}

// ---- props, equipment, hero growth, skill upgrades ------------------------------------------

std::vector<const PropInfo*> XmlFile::GetPropList(PropInfo::PropType type,
                                                  PropInfo::PropSubType subType) const {
    // Collects pointers to the store's rows in table order, not copies. No match gives an empty
    // vector, and the pointers must not be kept across XmlFile::Reset.
    std::vector<const PropInfo*> list;
    for (const PropInfo& row : propInfoList)
        if (row.type == type && row.subType == subType) list.push_back(&row);
    return list;
}

const EquipSuitInfo* XmlFile::GetEquipSuitInfo(int32_t no) const {
    return equipSuitInfoMap.Find(no);
}

const EquipEffectInfo* XmlFile::GetEquipEffectInfo(int32_t no) const {
    return equipEffectInfoMap.Find(no);
}

const HeroUpColorInfor* XmlFile::GetHeroUpColorEvo(int32_t no) const {
    return FirstRow(heroUpColorList, [&](const HeroUpColorInfor& r) { return r.No == no; });
}

const HeroUpColorInfor::Upgrade* XmlFile::GetHeroUpColorEvo(int32_t no, int32_t level) const {
    // Levels are bytes: a level outside their range is in no row.
    if (level < 0 || level > 255) return nullptr;
    // Goes on to later rows with the same No when one lacks the level, whereas the overload
    // without a level stops at the first such row.
    for (const HeroUpColorInfor& row : heroUpColorList) {
        if (row.No != no) continue;
        for (const HeroUpColorInfor::Upgrade& up : row.upgradesList)
            if (up.Level == level) return &up;
    }
    return nullptr;
}

int32_t XmlFile::GetHeroUpStarItem(int32_t no) const {
    const HeroUpStarInfo* row = heroUpStarInfosMap.Find(no);
    // 0 stands for a missing hero row, and a caller cannot tell it from a row whose ItemNo is 0.
    return row ? row->ItemNo : 0;
}

const HeroUpStarInfo::Upgrade* XmlFile::GetHeroUpStarUpgradeInfo(int32_t no, int32_t star) const {
    const HeroUpStarInfo* row = heroUpStarInfosMap.Find(no);
    if (!row) return nullptr;
    // The star is matched against the entry's Level field, not used as a position in the list, so
    // gaps or another order in upgradesList do no harm.
    return FirstRow(row->upgradesList, [&](const HeroUpStarInfo::Upgrade& u) { return u.Level == star; });
}

const HeroUpStarInfo* XmlFile::GetHeroUpStarInfo(int32_t no) const {
    return heroUpStarInfosMap.Find(no);
}

const HeroUpInfo* XmlFile::GetHeroUpInfo(int32_t type) const {
    return heroUpInfoDic.Find(type);
}

const HeroUpInfo::UpgradeInfo* XmlFile::GetHeroUpgradeInfo(int32_t type, int32_t level) const {
    const HeroUpInfo* row = heroUpInfoDic.Find(type);
    if (!row) return nullptr;
    // A known type without this level gives nullptr, the same answer as an unknown type.
    return FirstRow(row->UpgradeList, [&](const HeroUpInfo::UpgradeInfo& u) { return u.Level == level; });
}

const SkillUpInfo* XmlFile::GetSkillUpInfo(int32_t indexNo) const {
    return FirstRow(skillUpInfoList, [&](const SkillUpInfo& r) { return r.no == indexNo; });
}

const SkillUpInfo::Upgrade* XmlFile::GetSkillUpInfo(int32_t indexNo, int32_t level) const {
    // Takes the first row with this number from the overload above; a level found only in a later
    // row of the same number is not seen.
    const SkillUpInfo* row = GetSkillUpInfo(indexNo);
    if (!row) return nullptr;
    auto it = row->upgradeDic.find(level);
    return it == row->upgradeDic.end() ? nullptr : &it->second;
}

// ---- battle rules and defence -----------------------------------------------------------------

const CSVSkillInfo* XmlFile::GetCSVSkillInfo(int32_t skillNo) const {
    // The skills come whole from their component; before that there is nothing to find.
    return csvSkillDataMap ? csvSkillDataMap->Find(skillNo) : nullptr;
}

// Writes into the stored row in place, so pointers handed out earlier by GetCSVSkillInfo show the
// new value as well. It returns false, and adds no row, when the skills are not yet set or the
// number is unknown. The value is stored without a range check.
bool XmlFile::SetSkillConstant(int32_t skillNo, float value) {
    CSVSkillInfo* row = csvSkillDataMap ? csvSkillDataMap->Find(skillNo) : nullptr;
    if (!row) return false;
    row->skillConstant = value;
    return true;
}

// Searches only the positionInfo passed in, not the store's tables. The result points into that
// argument and must not outlive it, so do not pass a temporary and keep the pointer.
const DefencePositionInfo::DefenceInfo* XmlFile::GetDefenceInfo(
    uint8_t type, const DefencePositionInfo& positionInfo) const {
    return FirstRow(positionInfo.defenceInfoList,
                    [&](const DefencePositionInfo::DefenceInfo& d) { return d.type == type; });
}

}  // namespace game
