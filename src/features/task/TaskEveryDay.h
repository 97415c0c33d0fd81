#pragma once
// TaskEveryDay: the daily tab of the task window (its object "RealPanel/EveryDayTask"): a grid of
// TaskEveryDayItem rows, one per task of type 2, 6 or 7. A row is named when it is created and
// keeps the name: "task", "00" for a task whose condition is met (status 2) or "01" otherwise, the
// task number with at least four digits, "_", the task number; the grid orders rows by name and
// rows are found again by the part after the first "_". The window fills and changes the tab;
// the task model and the hand-in reply also update and remove rows.
//
// TaskEveryDayItem: one row (its widgets found by child name): name, description, progress, the
// run count of a type-6 task, reward cells, and a go-to or a reward button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class QuestInfoRe;
struct TaskInfo;

class TaskEveryDay : public engine::Behaviour {
public:
    // The live tab, or nullptr.
    static TaskEveryDay* get_Instance();
    static TaskEveryDay* Instance() { return get_Instance(); }

    // The name of a task's row.
    static std::string RowName(int32_t taskNo, uint8_t status);

    // Adds a row for a task of type 2, 6 or 7 (others are ignored) at (0, -150 x the rows in the
    // grid, 0).
    void AddTask(int32_t taskNo, const TaskInfo* ti, std::shared_ptr<QuestInfoRe> re);
    // Refreshes the row of `taskNo` from `re`; its name stays.
    void UpdateTask(int32_t taskNo, std::shared_ptr<QuestInfoRe> re);
    // Removes the row of `taskNo` and lays the grid out at once.
    void DeleteTask(int32_t taskNo);
    // A task handed in: its row leaves; the grid is laid out on its next update.
    void RemoveTask(int32_t taskNo);
    // Builds every row of the list afresh (a number without a Task row is logged).
    void InitTask(const std::vector<std::shared_ptr<QuestInfoRe>>& dataList);

    // The row of `taskNo`, or nullptr.
    engine::GameObject* RowOf(int32_t taskNo) const;
    widgets::UIGrid* Grid() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* NewRow(int32_t taskNo, uint8_t status, const engine::Vector3& at);
    void ShowTask();

    engine::Ref<engine::GameObject> task0;
    engine::Ref<widgets::UIGrid> grid;
    std::vector<std::shared_ptr<QuestInfoRe>> mTaskList;
};

class TaskEveryDayItem : public engine::Behaviour {
public:
    // Fills a new row, with its reward cells; run counts show one more than the entry's.
    void InitInfo(std::shared_ptr<QuestInfoRe> info);
    // Refreshes the row; its reward cells stay.
    void UpdateTask(std::shared_ptr<QuestInfoRe> info);
    void GoTo(engine::GameObject* go);
    void Reward(engine::GameObject* go);
    // The icon of a reward keyword ("" when it has none).
    static std::string Change(std::string_view name);

    const TaskInfo* TaskRow() const { return mTaskInfo.get(); }

    void Start() override;
    void OnDestroy() override;

private:
    void FindWidgets();
    void Show(const QuestInfoRe& re, bool created);

    engine::Ref<widgets::UILabel> mName, mDec, mProcess, mRunProcess;
    engine::Ref<widgets::UIGrid> mRewardGrid;
    engine::Ref<engine::GameObject> mRewardItem, mButtonGoTo, mButtonReward;
    engine::Ref<widgets::UISprite> mFlag, mCenter;
    std::shared_ptr<TaskInfo> mTaskInfo;
    bool wired_ = false;
};

}  // namespace game
