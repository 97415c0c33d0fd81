#pragma once
// TaskInfoNavigation: the task shortcut ("go" button) of a task row: opens the panel or walks to
// the character where the task's condition is met. The conditions themselves are read in
// tables/TaskInfo.cpp. Main thread only.
#include <string_view>

namespace game {

class TaskInfoNavigation {
public:
    // Takes the player to where the condition can be met (a screen, or a walk to the city's
    // character of that function), then closes "TaskPanel". An empty text does nothing.
    static void GoToComplete(std::string_view condition);
};

}  // namespace game
