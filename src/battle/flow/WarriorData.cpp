/*
 * Implements the records' less simple operations: buff serials and firing limits, reading an army
 * id as a number, adding skills from the tables, and parsing a record from text. The serial
 * counter and the set of logged ids are shared by all records and outlast a single battle;
 * ResetLoggedIds empties only the latter.
 */
#include "battle/flow/WarriorData.h"

#include <charconv>
#include <set>
#include <sstream>

#include "battle/flow/PreLoadManager.h"
#include "core/Logger.h"
#include "tables/XmlFile.h"

namespace game {

namespace {
std::set<std::string>& LoggedIds() {
    static std::set<std::string> ids;
    return ids;
}
}  // namespace

uint32_t BuffInfo::NextSerial() {
    static uint32_t next = 0;
    // Counting up before returning makes the first serial 1.
    return ++next;
}

// Asking uses up a firing, so call it once per firing: with maxTriggerCount 2 the first two calls
// answer true, the third false.
bool BuffInfo::canTrigger() {
    int32_t max = buffXMLInfo ? buffXMLInfo->maxTriggerCount : 0;
    if (max != 0 && triggerCount >= max) return false;
    ++triggerCount;
    return true;
}

int32_t WarriorData::GetObjId() const {
    int32_t value = 0;
    const char* begin = armyId.data();
    const char* end = begin + armyId.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12" gives 12, while "12a", an empty id or a number beyond
    // 32 bits falls through to 0.
    if (!armyId.empty() && ec == std::errc() && ptr == end) return value;
    if (LoggedIds().insert(armyId).second) Logger::LogError("army id is not a server object id: \"" + armyId + "\"");
    return 0;
}

void WarriorData::ResetLoggedIds() {
    LoggedIds().clear();
}

void WarriorData::addWarriorSkill(const std::string& ownerId, int32_t skillNo, int32_t skillLevel, uint8_t index,
                                  uint8_t order, int32_t aiNo) {
    const XmlFile& tables = XmlFile::Instance();
    const CSVSkillInfo* row = tables.GetCSVSkillInfo(skillNo);
    if (!row) return;
    auto skill = std::make_shared<WarriorSkill>();
    skill->armyId = ownerId;
    skill->skillNo = skillNo;
    skill->skillLevel = skillLevel;
    skill->csvSkillInfo = row;
    // cutCD is read now, so it must be set before skills are added; a row cd of 10 with cutCD 0.2
    // gives 8.
    skill->cd = static_cast<float>(row->cd) * (1.0f - cutCD);
    skill->order = order;
    skill->index = index;
    if (aiNo > 0) {
        const auto* ai = tables.get_AIXMLInfoDataMap();
        // A number without an AI row leaves aiInfo empty, the same as a skill with no AI rule.
        if (const AIXMLInfo* aiRow = ai ? ai->Find(aiNo) : nullptr) {
            skill->aiInfo = std::make_shared<AIInfo>();
            skill->aiInfo->no = aiNo;
            skill->aiInfo->aiXMLInfo = aiRow;
        }
    }
    warriorSkillList->push_back(std::move(skill));
    PreLoadManager::preLoadSkillEffect(row, skillLevel);
}

WarriorData WarriorData::Parse(const std::string& line) {
    WarriorData d;
    d.scale = 1.0f;
    d.miliType = EMiliType::MT_QiangBing;
    std::istringstream in(line);
    std::string side, art;
    int kind = static_cast<int>(d.miliType);
    in >> side >> d.armyId >> kind >> d.num >> d.soldierNo >> art;
    // Any side word other than "red" or "none" means blue.
    d.side = side == "red" ? ESide::SIDE_Red : side == "none" ? ESide::SIDE_None : ESide::SIDE_Blue;
    d.miliType = static_cast<EMiliType>(kind);
    d.currNum = d.num;
    if (!art.empty() && art != "-") {
        d.heroArt = art;
        d.heroNo = art;
    }
    return d;
}

}  // namespace game
