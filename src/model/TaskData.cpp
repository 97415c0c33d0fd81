/*
 * Answers questions about the quests the server reported by pairing each quest in taskList with
 * its row in the task tables. The quests hold number, status and progress; the rows hold type and
 * finish condition, so a quest without a row is passed over in the NPC and city queries. Run-time
 * records live apart in runTasks, keyed by task number, and TakeIn is where a server entry's state
 * reaches them. The current task is a bare pointer, which ownTask keeps alive when no table row
 * stands behind it.
 */
#include "model/TaskData.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "net/records/TaskRecords.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr uint8_t kRunning = 1;

constexpr int32_t kWorldMapNpcType = 4;

constexpr int32_t kCityType = 6;

// Adds `piece` as an NPC number; a piece that is not a decimal number is logged and skipped.
void AddNpc(std::vector<int32_t>& out, std::string_view piece, const TaskInfo& row) {
    // One bad piece costs only itself: in "11,x,13" the numbers 11 and 13 still get through.
    if (auto no = ParseInt32(piece)) {
        out.push_back(*no);
        return;
    }
    Logger::LogWarning("task " + std::to_string(row.No) + ": NPC number is not a number: " + std::string(piece));
}

}  // namespace

TaskData& TaskData::Instance() {
    static TaskData instance;
    return instance;
}

void TaskData::FinishTask(int32_t taskNo) {
    // The event is given the list after the erase, so handlers no longer find the quest in it.
    auto it = std::find_if(taskList.begin(), taskList.end(), [&](const auto& q) { return q->getQuestProtoNo() == taskNo; });
    if (it != taskList.end()) taskList.erase(it);
    UpdateTaskDataListEvent(taskList);
}

std::shared_ptr<QuestInfoRe> TaskData::GetTask(int32_t taskNo) const {
    for (const auto& quest : taskList)
        if (quest->getQuestProtoNo() == taskNo) return quest;
    Logger::LogWarning("Can't find task :" + std::to_string(taskNo));
    return nullptr;
}

std::vector<int32_t> TaskData::GetUnWorldMapTaskNpcNoList() const {
    std::vector<int32_t> out;
    for (const auto& quest : taskList) {
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(quest->getQuestProtoNo());
        // The null test must stay first, because the tests after it read the row.
        if (!row || row->Type != kWorldMapNpcType || quest->getStatus() != kRunning) continue;
        const std::string& condition = row->FinishCondition;
        const bool single = condition.find("attackNPC") != std::string::npos ||
                            condition.find("reachMapNpc") != std::string::npos;
        const bool stay = condition.find("stayMapNpc") != std::string::npos;
        if (!single && !stay) continue;
        auto pieces = SplitText(condition, '-');
        if (pieces.size() < 2) {
            Logger::LogWarning("task " + std::to_string(row->No) + ": condition without an NPC piece: " + condition);
            continue;
        }
        // "attackNPC" is looked at before "stayMapNpc", "stayMapNpc" before "reachMapNpc".
        const bool isStay = condition.find("attackNPC") == std::string::npos && stay;
        // For "stayMapNpc-11,12" the second piece is split again at the commas and gives 11 and
        // 12; the other kinds take that piece as one number.
        if (isStay) {
            for (std::string_view npc : SplitText(pieces[1], ',')) AddNpc(out, npc, *row);
        } else {
            AddNpc(out, pieces[1], *row);
        }
    }
    return out;
}

const TaskInfo* TaskData::GetCurRunTask() const {
    for (const auto& quest : taskList) {
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(quest->getQuestProtoNo());
        if (row && row->Type == kCityType && quest->getStatus() == kRunning) return row;
    }
    return nullptr;
}

std::shared_ptr<TaskInfo> TaskData::RunTask(int32_t no) {
    auto it = runTasks.find(no);
    if (it != runTasks.end()) return it->second;
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(no);
    if (!row) return nullptr;
    // Later calls return this same object, so a change made through one holder shows for the
    // others.
    auto record = std::make_shared<TaskInfo>(*row);
    runTasks.emplace(no, record);
    return record;
}

std::shared_ptr<TaskInfo> TaskData::FindRunTask(int32_t no) const {
    auto it = runTasks.find(no);
    return it == runTasks.end() ? nullptr : it->second;
}

std::shared_ptr<TaskInfo> TaskData::TakeIn(const QuestInfoRe& re) {
    std::shared_ptr<TaskInfo> record = RunTask(re.getQuestProtoNo());
    if (!record) return nullptr;
    // These fields are overwritten at each call; the rest of the record keeps what it had.
    record->m_Status = re.getStatus();
    record->m_Progress = re.getValue();
    record->m_NPCTalkSequence = re.getNpcTalkOrder();
    return record;
}

// Must look for the current task before emptying runTasks: curTaskInfo owns nothing and would
// point at freed memory once the map drops the last reference.
void TaskData::Clear() {
    taskList.clear();
    // The current task may be one of the records: it outlives them.
    for (const auto& [no, record] : runTasks)
        if (record.get() == curTaskInfo) ownTask = record;
    runTasks.clear();
}

void TaskData::StoreCurrentTask(const TaskInfo& task) {
    // The copy is complete before the old ownTask is released, so `task` may itself be the present
    // current task.
    ownTask = std::make_shared<TaskInfo>(task);
    curTaskInfo = ownTask.get();
}

}  // namespace game
