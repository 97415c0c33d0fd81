#pragma once
// TaskData: the player's current quests as the server reports them, in arrival order. Replies
// are merged into the list (a known quest is replaced in place, never sorted), finished quests
// dropped; the list being non-empty is the family's validity. Answers the city's and the world
// map's questions: the NPCs running world-map quests point at, the running city quest. The
// reply updates and requests that refresh the task screens are TaskDataScreens
// (features/task/). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace game {

class QuestInfoRe;
struct TaskInfo;

class TaskData {
public:
    using TaskList = std::vector<std::shared_ptr<QuestInfoRe>>;
    using UpdateTaskDataList = engine::Event<void(TaskList& list)>;

    static TaskData& Instance();

    bool HasTaskData() const { return !taskList.empty(); }
    // Removes the quest and raises the event (also when it was not cached).
    void FinishTask(int32_t taskNo);
    // The quest, or nullptr with the warning "Can't find task :<no>".
    std::shared_ptr<QuestInfoRe> GetTask(int32_t taskNo) const;
    TaskList& GetTaskList() { return taskList; }
    // The NPC numbers of running type-4 quests' conditions, in order; pieces that are not
    // decimal numbers and conditions without a "-" piece are skipped and logged.
    std::vector<int32_t> GetUnWorldMapTaskNpcNoList() const;
    // The table row of the first running type-6 quest, or nullptr.
    const TaskInfo* GetCurRunTask() const;

    const TaskInfo* get_m_CurrentTaskInfo() const { return curTaskInfo; }
    void set_m_CurrentTaskInfo(const TaskInfo* value) { curTaskInfo = value; }
    // Keeps a changed copy of a task (its run-time state moved on) as the current task.
    void StoreCurrentTask(const TaskInfo& task);

    // The one run-time record of task `no` that the task window, its rows and the HUD's task box
    // read and write (m_Status, m_Progress, m_NPCTalkSequence): a copy of the task's Task row made
    // on first use, so the table stays read-only and every screen shows the same state. nullptr
    // when the table has no such row.
    std::shared_ptr<TaskInfo> RunTask(int32_t no);
    // RunTask(re's number) with the entry's status, progress and talk order written into it.
    std::shared_ptr<TaskInfo> TakeIn(const QuestInfoRe& re);
    // The run-time record of task `no` when one was made; nullptr otherwise (none is made).
    std::shared_ptr<TaskInfo> FindRunTask(int32_t no) const;

    // Empties the list and forgets the run-time records; the current task and the handlers stay.
    void Clear();

    UpdateTaskDataList UpdateTaskDataListEvent;

private:
    TaskData() = default;
    TaskList taskList;
    const TaskInfo* curTaskInfo = nullptr;  // a task-table row, or ownTask
    std::shared_ptr<TaskInfo> ownTask;
    std::map<int32_t, std::shared_ptr<TaskInfo>> runTasks;
};

}  // namespace game
