// The members of TaskData that ask the server or refresh the task screens (the task list update,
// a task change and the list request), beside the task panels; the task data itself is
// model/TaskData.cpp.
#include "model/TaskData.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "net/records/TaskRecords.h"
#include "protocol/task/TaskMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr uint8_t kFinishedKept = 3;

// The quests of types 1, 3 and 5 never leave the daily panel through this model.
bool StaysOnDailyPanel(int32_t type) {
    return type == 1 || type == 3 || type == 5;
}

}  // namespace

void TaskData::UpdateTaskList(const QueryQuestResp& resp) {
    const auto& list = resp.getList();
    const size_t searched = std::min(list.size(), static_cast<size_t>(std::max(resp.getCount(), 0)));
    for (std::string_view part : SplitText(resp.getNoStr(), ',')) {
        if (part.empty()) continue;
        auto no = ParseInt32(part);
        if (!no) {
            Logger::LogWarning("finished task number is not a number, skipped: " + std::string(part));
            continue;
        }
        const bool inReply = std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(searched),
                                         [&](const auto& q) { return q && q->getQuestProtoNo() == *no; });
        if (inReply) continue;
        if (auto cached = GetTask(*no)) {
            taskList.erase(std::find(taskList.begin(), taskList.end(), cached));
        }
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(*no);
        if (row && !StaysOnDailyPanel(row->Type)) {
            if (TaskEveryDay* daily = TaskEveryDay::get_Instance()) daily->DeleteTask(*no);
        }
    }
    for (const auto& quest : list) {
        if (!quest) continue;
        auto it = std::find_if(taskList.begin(), taskList.end(),
                               [&](const auto& q) { return q->getQuestProtoNo() == quest->getQuestProtoNo(); });
        if (it != taskList.end())
            *it = quest;
        else
            taskList.push_back(quest);
    }
    if (TaskPanel* panel = TaskPanel::get_Instance()) panel->UpdateData(taskList, false);
    UpdateTaskDataListEvent(taskList);
}

void TaskData::ChangeTask(int32_t taskNo) {
    for (auto& quest : taskList) {
        if (quest->getQuestProtoNo() != taskNo) continue;
        quest->setStatus(kFinishedKept);
        if (auto record = runTasks.find(taskNo); record != runTasks.end()) record->second->m_Status = kFinishedKept;
        if (TaskEveryDay* daily = TaskEveryDay::get_Instance()) daily->UpdateTask(taskNo, quest);
        return;
    }
}

void TaskData::RequestTaskDataList() {
    if (!taskList.empty())
        UpdateTaskDataListEvent(taskList);
    else
        TaskMsgSender::QueryTask("");
}

}  // namespace game
