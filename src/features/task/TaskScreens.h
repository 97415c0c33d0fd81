#pragma once
// Helpers the task screens share (the task window, its rows, the daily tab and the HUD's task
// box): the caption colours, the tutorial questions they ask and the condition they act on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "tables/ItemRows.h"

namespace engine {
class GameObject;
class Transform;
}
namespace widgets {
class UILabel;
}

namespace game::tasks {

inline constexpr const char* kActive = "[6E3E20]";
inline constexpr const char* kInactive = "[484848]";
inline constexpr int32_t kTalkCondition = 4;  // TaskCondition::No of a talk with NPCs
inline constexpr int32_t kTutorialEndStep = 44;

// The task's finish condition, or none when its text lacks a part its kind reads ("fbNum-1-5"):
// such a task shows no progress and its go-to does nothing.
std::optional<TaskCondition> ConditionOf(const TaskInfo& task);

// Whether the tutorial's last step is still to come (UserGuide::NeedShowOut(44)); false
// without a tutorial object.
bool TutorialStillRunning();
// Whether the task screens' tutorial hooks apply: the tutorial objects exist and the tutorial
// is not over or function guides are pending.
bool TutorialHooksApply();

// The fixed text of the key, with the caption colour in front.
std::string Caption(const char* colour, std::string_view key);
// The NPC of the task's own NPC entry, by name ("" when the city lacks it).
std::string NpcName(const TaskInfo& task);

// How a screen lays out its reward cells.
struct RewardCellLook {
    float cellScale = 1.0f;
    engine::Vector3 headAt, itemAt;
    float headScale = 0.5f, itemScale = 1.0f;
    bool itemTips = false;        // an item cell opens its tips when touched
    bool countAsFixedText = false;  // the count reads "TaskPanel_9" with the count, else "x" + count
    // A hero head's level printed as large as the cell's count: a head shrunk inside a shrunk cell
    // would print it too small to read.
    bool headLevelAsCount = false;
};
// One cell per item of the task's reward bag under `grid`, copies of `cellTemplate` named "A_" +
// the hero number (a hero head) or "B_" + the item number (an item cell), in bag order, each
// with its child "Count" label; a missing bag is logged as "PropBag " + PrizeNo + " is not
// exsit" and shows no cells.
void AddRewardCells(const TaskInfo& task, engine::Transform* grid, const engine::GameObject* cellTemplate,
                    const RewardCellLook& look);

void SetText(widgets::UILabel* label, const std::string& text);
void SetActive(engine::GameObject* go, bool active);

}  // namespace game::tasks
