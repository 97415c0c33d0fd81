#pragma once
// TaskItemController: one row of the task window's main tab, a task of type 1 (record), 3 (main)
// or 5 (sub-main): its title, description, progress, reward cells, the line naming the NPC to
// visit and one button. The row's widgets are set in the row template of "TaskPanel". The fixed
// parts (title, description, condition, reward cells) are filled on the first UpdateWithData;
// every later one changes the type display, the progress and the object name, which orders the
// grid: the order digit, "_", the task number (claimable first, main before sub-main before
// record).
//
// Go2FinishTask is the go-to of a task, shared with the HUD's task box and the end of an NPC
// talk: claim the reward (0xA553), walk the role to the task's NPC, or walk it to the stage NPC
// of the stage the condition names (attach text "No_Chapter_Battle"); with isAutoPathOnly it
// never claims.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "tables/ItemRows.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class TaskItemController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_FlagMain, m_FlagRecord, m_FlagSubMain;
    engine::Ref<widgets::UILabel> m_TitleLabel, m_DescLabel, m_NPCLabel, m_BtnLabel, m_ProgressLabel;
    engine::Ref<engine::GameObject> m_NPCRoot, m_RewardRoot;
    engine::Ref<engine::GameObject> m_GetBtn;  // carries the button and its click listener
    engine::Ref<engine::GameObject> m_RewardItemPrefab;
    engine::Ref<widgets::UIGrid> m_RewardItemGrid;

    std::shared_ptr<TaskInfo> m_TaskInfo;  // the task's shared run-time record
    std::optional<TaskCondition> m_TaskCondition;
    bool m_HasInit = false;

    // Shows or refreshes the row for the task.
    void UpdateWithData(std::shared_ptr<TaskInfo> ti);
    // The go-to of a task; nothing without a task or a condition.
    static void Go2FinishTask(const TaskInfo* taskInfo, const std::optional<TaskCondition>& taskCondition,
                              bool isAutoPathOnly);
    void OnGetBtnClick(engine::GameObject* go);

    static void SetLabelWithText(widgets::UILabel* target, const std::string& strText);
    static void SetGameObjectVisible(engine::GameObject* go, bool visible);

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowRecord();
    void ShowSubMain();
    void ShowMain();
    void ShowNpcLine();
    void ShowRewardGroup();
    void ShowProgress();
    void SetButton(bool enabled, const char* colour, const char* key);
};

}  // namespace game
