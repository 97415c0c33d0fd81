// What the task replies and requests do to the task model and the task screens together.
#include "features/task/TaskDataScreens.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "model/TaskData.h"
#include "net/records/TaskRecords.h"
#include "protocol/task/TaskMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A type 7 row in the daily panel shows this status as a disabled reward button.
constexpr uint8_t kFinishedKept = 3;

// The quests of types 1, 3 and 5 never leave the daily panel through this model.
bool StaysOnDailyPanel(int32_t type) {
    return type == 1 || type == 3 || type == 5;
}

}  // namespace

// Removal comes before merging, and the panel and the event come last so that both see the
// finished list.
void TaskDataScreens::UpdateTaskList(TaskData& tasks, const QueryQuestResp& resp) {
    TaskData::TaskList& taskList = tasks.GetTaskList();
    const auto& list = resp.getList();
    // The reply's count is held between 0 and the list's size: 5 with three quests searches three,
    // and -1 searches none. It limits this search only; the merge below walks the whole list.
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
        // A quest named as finished but also present in the reply is kept, and the merge below
        // gives it the new data.
        if (inReply) continue;
        if (auto cached = tasks.GetTask(*no)) {
            taskList.erase(std::find(taskList.begin(), taskList.end(), cached));
        }
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(*no);
        // A number without a table row has no known type, so its daily row is left alone.
        if (row && !StaysOnDailyPanel(row->Type)) {
            if (TaskEveryDay* daily = TaskEveryDay::get_Instance()) daily->DeleteTask(*no);
        }
    }
    for (const auto& quest : list) {
        if (!quest) continue;
        auto it = std::find_if(taskList.begin(), taskList.end(),
                               [&](const auto& q) { return q->getQuestProtoNo() == quest->getQuestProtoNo(); });
        // Replacing the entry in place keeps its position in the list; only unknown quests go to
        // the end.
        if (it != taskList.end())
            *it = quest;
        else
            taskList.push_back(quest);
    }
    if (TaskPanel* panel = TaskPanel::get_Instance()) panel->UpdateData(taskList, false);
    tasks.UpdateTaskDataListEvent(taskList);
}

// The cached quest gets its status before the row is updated, because the row reads the status
// from that same object. A number that is not in the list changes nothing.
void TaskDataScreens::ChangeTask(TaskData& tasks, int32_t taskNo) {
    for (auto& quest : tasks.GetTaskList()) {
        if (quest->getQuestProtoNo() != taskNo) continue;
        quest->setStatus(kFinishedKept);
        if (std::shared_ptr<TaskInfo> record = tasks.FindRunTask(taskNo)) record->m_Status = kFinishedKept;
        if (TaskEveryDay* daily = TaskEveryDay::get_Instance()) daily->UpdateTask(taskNo, quest);
        return;
    }
}

void TaskDataScreens::RequestTaskDataList(TaskData& tasks) {
    if (tasks.HasTaskData())
        tasks.UpdateTaskDataListEvent(tasks.GetTaskList());
    else
        TaskMsgSender::QueryTask("");
}

}  // namespace game
