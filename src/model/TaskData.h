#pragma once
// TaskData: the task model. So far whether the task list has come from the server (the city
// asks for it on entering until it has).
namespace game {

class TaskData {
public:
    static TaskData& Instance() {
        static TaskData instance;
        return instance;
    }
    bool HasTaskData() const { return hasTaskData; }
    bool hasTaskData = false;  // set when the task list reply is stored
};

}  // namespace game
