#pragma once
// TaskDataScreens: what the task replies and requests do to the task model and the task screens
// together (the task list update, a task change and the list request), beside the task panels;
// the task data itself is model/TaskData.h. Main thread only.
#include <cstdint>

namespace game {

class QueryQuestResp;
class TaskData;

class TaskDataScreens {
public:
    // The task query reply (result 1): removes the quests noStr names that the reply's list
    // does not hold, merges the list, rebuilds the task panel, raises the event. A part of
    // noStr that is not a decimal number is skipped and logged.
    static void UpdateTaskList(TaskData& tasks, const QueryQuestResp& resp);
    // A type-7 quest finished: it stays with status 3; no event.
    static void ChangeTask(TaskData& tasks, int32_t taskNo);
    // Raises the event from the cache, or sends the task query with an empty text.
    static void RequestTaskDataList(TaskData& tasks);
};

}  // namespace game
