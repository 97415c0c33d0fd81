#pragma once
// TaskPanel: the task window (panel "TaskPanel"). The main tab lists the tasks of types 1, 3 and
// 5 as rows (TaskItemController); the daily tab (TaskEveryDay, a child of the window) lists those
// of types 2, 6 and 7; other types are only kept in the window's map. The window mirrors the task
// model: at its start it takes in the cached list, and while it is open the model, the hand-in
// reply and the HUD push changes into it. Every change is queued and applied one task per frame;
// the first frame the queue is empty raises the tutorial's task-window hook, once.
//
// The tasks it holds are the model's shared run-time records (TaskData::RunTask), into which it
// writes each change's status, progress and talk order before its rows show them.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UIEventListener;
}  // namespace widgets

namespace game {

class QuestInfoRe;
class TaskItemController;
struct TaskInfo;

class TaskPanel : public engine::Behaviour {
public:
    // One pending change: a copy of the task's entry, and for a removal the text that names it.
    struct TaskOption {
        std::shared_ptr<QuestInfoRe> data;
        std::optional<std::string> delString;  // none: add or update
    };

    // The open window, or nullptr.
    static TaskPanel* get_Instance();

    // Queues the tasks of the list (each entry copied); with isFullUpdate, every task the window
    // holds that the list lacks is queued for removal first. Nothing while the window is not
    // ready or for a null list.
    void UpdateData(const std::vector<std::shared_ptr<QuestInfoRe>>* list, bool isFullUpdate);
    void UpdateData(const std::vector<std::shared_ptr<QuestInfoRe>>& list, bool isFullUpdate) {
        UpdateData(&list, isFullUpdate);
    }

    // The server granted task `no`'s reward: the better-equipment offer, then (unless the task is
    // of type 7, whose row stays) a queued removal. A number without a Task row queues nothing.
    void GetRewardByNo(int32_t no);
    // A task red dot changed while the window is open: remind type 13 drives the main tab's dot,
    // 15 the daily tab's, shown exactly when `light` is 1. Other types, or a dot not found,
    // change nothing.
    void UpdateRedDotsStatus(uint8_t remindType, uint8_t light);
    // Selects the main tab without a click sound.
    void SwitchToMainTaskTab();
    // After a task reward: opens "AdvancedEquipPanel" when a reward piece beats the main hero's.
    void CheckIfNeedShowAdvancedEquip(int32_t no);
    // Shows the new-hero reveal ("GetHeroUIPanel") for the first hero of the task's reward.
    void CheckIfNeedShowGetHero(int32_t no);
    void Close(engine::GameObject* go);

    bool UIElementsReady() const { return m_UIElementsReady; }
    const std::map<int32_t, std::shared_ptr<TaskInfo>>& Tasks() const { return m_MyTaskDict; }
    const std::vector<engine::Ref<TaskItemController>>& MainRows() const { return m_MyTaskList; }
    size_t PendingChanges() const { return m_OptionList.size(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Queue(const QuestInfoRe& re, std::optional<std::string> delString);
    void QueueRemoval(int32_t no);
    void UpdateOneItemByFrame(const QuestInfoRe& re, const std::optional<std::string>& delMatchString);
    TaskItemController* MainRowOf(int32_t no) const;
    void OnToggleChange();

    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> m_TaskItemPrefab;
    engine::Ref<widgets::UIGrid> m_TaskItemGrid;
    engine::Ref<engine::GameObject> m_MainTaskDot, m_EveryDayTaskDot;
    std::map<int32_t, std::shared_ptr<TaskInfo>> m_MyTaskDict;
    std::vector<engine::Ref<TaskItemController>> m_MyTaskList;
    bool m_FirstInit = true;
    bool m_UIElementsReady = false;
    bool isAutoSwitchToggle = false;
    std::deque<TaskOption> m_OptionList;
};

}  // namespace game
