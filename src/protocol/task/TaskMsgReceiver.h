#pragma once
// TaskMsgReceiver: the task replies' receiver, a behaviour of the start scene's kept
// "MessageReceiver". It registers the task list (0xA552) and hand-in (0xA554) replies when it
// wakes, after it has stored itself, and never removes them: the handlers reach the receiver
// through Instance() and do the model's part without it. It owns the task-complete celebration:
// the reward window of a task handed in, and the full-screen effect "effect_renwuwancheng1",
// played now or held back (`ifNeedPlayEffect`) until the city HUD or the world map shows it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;
class QuestInfoRe;

class TaskMsgReceiver : public engine::Behaviour {
public:
    using TaskList = std::vector<std::shared_ptr<QuestInfoRe>>;

    // A task-complete effect waits for the main screen or the world-map screen.
    static inline bool ifNeedPlayEffect = false;

    // The receiver, or nullptr before it wakes and after it is gone.
    static TaskMsgReceiver* Instance();

    // 0xA552, result 1: the task model takes the list (TaskDataScreens::UpdateTaskList), the world map
    // marks its NPCs when it is up, and the reward flag is refreshed from the list, skipping the
    // finished numbers the reply names.
    static void OnRespQueryTask(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA554, result 1: a task the table lacks changes nothing (logged). Type 7 stays with status
    // 3 (TaskDataScreens::ChangeTask), any other type leaves the model (TaskData::FinishTask) and the
    // daily window (TaskEveryDay::RemoveTask); the reward window opens, the open task window
    // takes the reward (TaskPanel::GetRewardByNo), and the task-complete effect plays when the
    // task's entry asked for it (IfPlayEffect with that entry).
    static void OnRespFinishTask(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Opens "PackageGainPanel" with the task's reward bag, titled "Task_Complete_Title" with the
    // button "Task_Complete_Button". A task without a row, a bag the PropBag table lacks or a
    // panel that does not open shows nothing (logged).
    void ShowGetRewardPanel(int32_t no);
    // The first entry with isEffect 1 plays the effect now when the city HUD or the world-map HUD
    // is up, else marks it pending. Null or empty lists and null entries change nothing.
    void IfPlayEffect(const TaskList* list);
    // Clears the pending flag and plays the effect over every panel (render queue 9000) under
    // the UI camera, named "Effect", with sound 200007; it is removed 3 s later.
    void PlayEffect();
    void CloseEffect();
    // Raises the reward flag when an entry of the list has status 2; entries whose number is a
    // substring of a non-empty `ignoreNoString` are skipped. Never lowers the flag.
    void RefreshCanGetReward(const TaskList* list, const std::string& ignoreNoString);
    bool GetCanGetReward() const { return bHasCanRewardItem; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool bHasCanRewardItem = false;
};

}  // namespace game
