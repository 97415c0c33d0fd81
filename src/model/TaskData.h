#pragma once
// TaskData: the task model. So far whether the task list has come from the server (the city
// asks for it on entering until it has) and the task being walked to.
#include <optional>

#include "tables/ItemRows.h"

namespace game {

class TaskData {
public:
    static TaskData& Instance() {
        static TaskData instance;
        return instance;
    }
    bool HasTaskData() const { return hasTaskData; }
    bool hasTaskData = false;  // set when the task list reply is stored
    std::optional<TaskInfo> m_CurrentTaskInfo;  // the task being walked to or talked about
};

}  // namespace game
