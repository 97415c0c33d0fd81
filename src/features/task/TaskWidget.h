#pragma once
// TaskWidget: the task box of the main HUD ("MainUIPanel/Left/TaskWidget"). It shows the player's
// current main task, the first task of type 3 in the task model's list, with its name, its
// description or the NPC to visit, a status text and its progress, and a highlight effect while
// the HUD is the front-most panel; touching the box performs the task's go-to
// (TaskItemController::Go2FinishTask). It follows the model's list-changed event and shows the
// model's shared run-time record of the task. Its elements are found under its own transform;
// with any missing it does nothing.
#include <memory>
#include <optional>

#include "model/TaskData.h"
#include "platform/engine/Behaviour.h"
#include "tables/ItemRows.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class TaskWidget : public engine::Behaviour {
public:
    void UpdateTaskDataList(TaskData::TaskList& list);
    // Shows a task, or hides the box without a task or a condition.
    void RefreshUIWithData(std::shared_ptr<TaskInfo> info, const std::optional<TaskCondition>& condition);
    void OnClickEvent(engine::GameObject* go);
    void OnUIDepthChangedEvent();

    bool IsReady() const { return m_IsUIElemetsReady; }
    const TaskInfo* ShownTask() const { return m_TaskInfo.get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    bool Highlighted() const;

    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<engine::GameObject> m_UIRoot;
    engine::Ref<widgets::UISprite> m_BgSprite;
    engine::Ref<widgets::UILabel> m_TitleLable, m_ContentLabel, m_StatusLabel, m_ProgressLabel;
    engine::Ref<engine::GameObject> m_EffectObject;
    bool m_IsUIElemetsReady = false;
    bool listening_ = false;  // on the task list event
    bool isEventOn = false;   // on the panel manager's depth event
    std::shared_ptr<TaskInfo> m_TaskInfo;
    std::optional<TaskCondition> m_TaskCondition;
};

}  // namespace game
