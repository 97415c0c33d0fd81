/*
 * Shows the daily task tab as a grid of rows cloned from one template, and handles the clicks on
 * each row's buttons. The panel class creates, finds and removes rows, while the item class on
 * each row fills its widgets from a quest and the task record. The two meet in the row's object
 * name, which ends in the task number: RowOf uses it to find a row and Reward to know what to
 * claim. A row must therefore be named by RowName and then given its quest through InitInfo.
 */
#include "features/task/TaskEveryDay.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/TaskInfoNavigation.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/task/TaskScreens.h"
#include "model/TaskData.h"
#include "net/records/TaskRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/task/TaskMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskEveryDay);
ENGINE_REGISTER_COMPONENT(TaskEveryDayItem);

namespace {

TaskEveryDay* gInstance = nullptr;

constexpr int32_t kDaily = 2, kRunTask = 6, kDayTask = 7;
constexpr uint8_t kRunning = 1, kConditionMet = 2;
constexpr float kRowHeight = 150.0f;

// These types get a row; ShowTask and AddTask pass over quests of other types.
bool OnDailyTab(int32_t type) {
    return type == kDaily || type == kRunTask || type == kDayTask;
}

// The number after the first "_" of a row's name.
std::optional<int32_t> NumberOfRow(std::string_view name) {
    // "task010012_12" splits into "task010012" and "12", which gives 12. A name without "_" gives
    // no number, so such an object never matches a task.
    const auto parts = SplitText(name, '_');
    return parts.size() < 2 ? std::nullopt : ParseInt32(parts[1]);
}

// The first object named `name` below `root` (depth first), inactive ones included.
engine::Transform* Below(engine::Transform* root, std::string_view name) {
    // The root itself is not tested, and a child's whole subtree is searched before the next
    // child, so a deep match in an earlier child wins over a direct child that comes later.
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = Below(child, name)) return deeper;
    }
    return nullptr;
}

// Gives null both when no object has the name and when the first one found lacks the component;
// later objects of the same name are not tried.
template <class T>
T* WidgetBelow(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Below(root, name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetButton(engine::GameObject* button, bool enabled, const char* colour, const char* key) {
    if (!button) return;
    if (engine::Transform* label = button->transform()->Find("Label"))
        tasks::SetText(label->gameObject()->GetComponent<widgets::UILabel>(), tasks::Caption(colour, key));
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
}

}  // namespace

// ---- TaskEveryDay ----

TaskEveryDay* TaskEveryDay::get_Instance() {
    // OnDestroy leaves the pointer set when the application quits, so it is not enough to test it
    // for null.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

// Task 12 becomes "task000012_12" with status 2 and "task010012_12" with any other, so by name the
// rows with status 2 come first. The padding keeps numbers up to 9999 in numeric order.
// NumberOfRow depends on the single "_" before the plain number.
std::string TaskEveryDay::RowName(int32_t taskNo, uint8_t status) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", taskNo);
    return std::string("task") + (status == kConditionMet ? "00" : "01") + digits + "_" + std::to_string(taskNo);
}

widgets::UIGrid* TaskEveryDay::Grid() const {
    return grid.get();
}

// A missing template or grid leaves its handle null; NewRow then returns null and the tab stays
// empty.
void TaskEveryDay::Awake() {
    gInstance = this;
    if (engine::Transform* t = transform()->Find("Panel/Scroll View/Task_0")) task0 = t->gameObject();
    if (engine::Transform* t = transform()->Find("Panel/Scroll View/ItemGrid"))
        grid = t->gameObject()->GetComponent<widgets::UIGrid>();
}

void TaskEveryDay::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    task0 = nullptr;
    grid = nullptr;
    if (gInstance == this) gInstance = nullptr;
}

// The clone is renamed at once because lookups and claims go by name, and switched on in case the
// template is inactive. The caller still has to attach or find the item component and hand it the
// quest.
engine::GameObject* TaskEveryDay::NewRow(int32_t taskNo, uint8_t status, const engine::Vector3& at) {
    if (!task0 || !grid) return nullptr;
    engine::GameObject* row = engine::Instantiate(task0.get(), grid->transform());
    row->transform()->set_localPosition(at);
    row->transform()->set_localScale(engine::Vector3::one);
    row->set_name(RowName(taskNo, status));
    row->SetActive(true);
    grid->set_repositionNow(true);
    return row;
}

void TaskEveryDay::AddTask(int32_t taskNo, const TaskInfo* ti, std::shared_ptr<QuestInfoRe> re) {
    if (!ti || !re || !OnDailyTab(ti->Type) || !grid) return;
    // The children are counted before the new row joins them: with three rows present, y is -450,
    // directly below the third.
    const float y = -kRowHeight * static_cast<float>(grid->transform()->childCount());
    engine::GameObject* row = NewRow(taskNo, re->getStatus(), engine::Vector3(0, y, 0));
    if (!row) return;
    TaskEveryDayItem* item = row->GetComponent<TaskEveryDayItem>();
    // The template may already carry the component; adding a second would give the row two click
    // handlers.
    if (!item) item = row->AddComponent<TaskEveryDayItem>();
    item->InitInfo(std::move(re));
}

engine::GameObject* TaskEveryDay::RowOf(int32_t taskNo) const {
    if (!grid) return nullptr;
    for (engine::Transform* child : grid->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        // RemoveTask leaves its row in the grid until the destruction takes effect. Skipping it
        // keeps a new row for the same task from being mistaken for the old one.
        if (go->IsPendingDestroy()) continue;
        if (NumberOfRow(go->name()) == taskNo) return go;
    }
    return nullptr;
}

// The row keeps the name it was created with, whatever the new status; the number after "_" stays
// right, so it can still be found.
void TaskEveryDay::UpdateTask(int32_t taskNo, std::shared_ptr<QuestInfoRe> re) {
    engine::GameObject* row = RowOf(taskNo);
    if (!row || !re) return;
    if (TaskEveryDayItem* item = row->GetComponent<TaskEveryDayItem>()) item->UpdateTask(std::move(re));
}

// The row is detached before Destroy, which takes effect later, so the immediate Reposition no
// longer counts it as a child. A row was found, so the grid is known to be set.
void TaskEveryDay::DeleteTask(int32_t taskNo) {
    engine::GameObject* row = RowOf(taskNo);
    if (!row) return;
    row->SetActive(false);
    row->transform()->SetParent(nullptr);
    engine::Destroy(row);
    grid->Reposition();
    grid->set_repositionNow(true);
}

// Unlike DeleteTask, the row stays a child of the grid until it is destroyed, and the layout is
// only requested, not done at once.
void TaskEveryDay::RemoveTask(int32_t taskNo) {
    engine::GameObject* row = RowOf(taskNo);
    if (!row) return;
    row->SetActive(false);
    grid->set_repositionNow(true);
    engine::Destroy(row);
}

// Keeps its own copy of the list, sharing the quests. ShowTask only adds rows, so those already in
// the grid stay.
void TaskEveryDay::InitTask(const std::vector<std::shared_ptr<QuestInfoRe>>& dataList) {
    mTaskList = dataList;
    ShowTask();
}

void TaskEveryDay::ShowTask() {
    for (const auto& re : mTaskList) {
        if (!re) continue;
        const int32_t no = re->getQuestProtoNo();
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(no);
        if (!row) {
            Logger::LogError("Task " + std::to_string(no) + " is not exsit!");
            continue;
        }
        if (!OnDailyTab(row->Type)) continue;
        // The rows all start at zero, as the layout requested after the loop places them; AddTask
        // works out its own position instead.
        engine::GameObject* go = NewRow(no, re->getStatus(), engine::Vector3::zero);
        if (!go) continue;
        TaskEveryDayItem* item = go->GetComponent<TaskEveryDayItem>();
        if (!item) item = go->AddComponent<TaskEveryDayItem>();
        item->InitInfo(re);
    }
    if (grid) grid->set_repositionNow(true);
}

// ---- TaskEveryDayItem ----

std::string TaskEveryDayItem::Change(std::string_view name) {
    // Maps a reward's key to its icon name. Some differ, such as "money" to "silver" and "food" to
    // "soul"; an unknown key gives an empty text.
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"exp", "exp"},   {"money", "silver"}, {"kuafumoney", "kuafumoney"}, {"sp", "baozi"},
        {"gold", "gold"}, {"food", "soul"},    {"courage", "courage"},       {"exploit", "exploit"}};
    for (const auto& [key, icon] : kIcons)
        if (key == name) return std::string(icon);
    return {};
}

// Widgets are looked up by object name anywhere below the row, so renaming one in the template
// leaves its handle null.
void TaskEveryDayItem::FindWidgets() {
    engine::Transform* root = transform();
    mName = WidgetBelow<widgets::UILabel>(root, "Name");
    mDec = WidgetBelow<widgets::UILabel>(root, "Dec");
    mProcess = WidgetBelow<widgets::UILabel>(root, "Progress");
    mRunProcess = WidgetBelow<widgets::UILabel>(root, "RunProgress");
    mRewardGrid = WidgetBelow<widgets::UIGrid>(root, "RewardGrid");
    engine::Transform* item = Below(root, "RewardItem");
    mRewardItem = item ? item->gameObject() : nullptr;
    engine::Transform* goTo = Below(root, "ButtonGoTo");
    mButtonGoTo = goTo ? goTo->gameObject() : nullptr;
    engine::Transform* reward = Below(root, "ButtonReward");
    mButtonReward = reward ? reward->gameObject() : nullptr;
    mFlag = WidgetBelow<widgets::UISprite>(root, "Flag");
    mCenter = WidgetBelow<widgets::UISprite>(root, "QiZi");
}

void TaskEveryDayItem::Start() {
    // InitInfo has normally found the widgets already, since the panel calls it right after
    // attaching the item; this covers a row that was given no quest.
    if (!mButtonGoTo && !mButtonReward) FindWidgets();
    using Listener = widgets::UIEventListener;
    if (mButtonGoTo) Listener::Get(mButtonGoTo.get())->onClick = Listener::VoidDelegate::Handler(this, &TaskEveryDayItem::GoTo);
    if (mButtonReward)
        Listener::Get(mButtonReward.get())->onClick = Listener::VoidDelegate::Handler(this, &TaskEveryDayItem::Reward);
}

void TaskEveryDayItem::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    mName = mDec = mProcess = mRunProcess = nullptr;
    mRewardGrid = nullptr;
    mRewardItem = mButtonGoTo = mButtonReward = nullptr;
    mFlag = mCenter = nullptr;
    mTaskInfo.reset();
}

void TaskEveryDayItem::InitInfo(std::shared_ptr<QuestInfoRe> info) {
    if (info) Show(*info, true);
}

void TaskEveryDayItem::UpdateTask(std::shared_ptr<QuestInfoRe> info) {
    if (info) Show(*info, false);
}

// Fills the row from the quest. The created flag is true from InitInfo and false from UpdateTask,
// which lets an update refresh texts and buttons without building the reward cells again.
void TaskEveryDayItem::Show(const QuestInfoRe& re, bool created) {
    FindWidgets();
    SetButton(mButtonGoTo.get(), true, tasks::kActive, "TaskPanel_1");
    mTaskInfo = TaskData::Instance().RunTask(re.getQuestProtoNo());
    // Without a task record the row keeps its template texts, and GoTo does nothing when clicked.
    if (!mTaskInfo) return;
    TaskInfo& task = *mTaskInfo;
    // The record takes over the reply's state, so the code below and a later click work from
    // current values.
    task.m_Status = re.getStatus();
    task.m_Progress = re.getValue();
    task.m_NPCTalkSequence = re.getNpcTalkOrder();
    tasks::SetText(mName.get(), task.Name);
    tasks::SetText(mDec.get(), task.Spec);
    const bool run = task.Type == kRunTask;
    if (mFlag) mFlag->set_spriteName(run ? "qiepian_35" : "qiepian_25");
    if (mCenter) mCenter->set_spriteName(run ? "renwu (6)" : "renwu (4)");

    const uint8_t status = re.getStatus();
    // One of the two buttons shows at a time: go to while the status is 1, reward for any other.
    tasks::SetActive(mButtonGoTo.get(), status == kRunning);
    tasks::SetActive(mButtonReward.get(), status != kRunning);
    if (status != kRunning) {
        // Type 7 can be claimed at status 2 only; at 3, which ChangeTask sets, the button is
        // greyed out. Types 2 and 6 get an enabled button at any status other than 1.
        if (task.Type == kDayTask && status == kConditionMet)
            SetButton(mButtonReward.get(), true, tasks::kActive, "TaskPanel_3");
        else if (task.Type == kDayTask)
            SetButton(mButtonReward.get(), false, tasks::kInactive, "TaskPanel_12");
        else
            SetButton(mButtonReward.get(), true, tasks::kActive, "TaskPanel_11");
    }

    std::string progress;
    if (OnDailyTab(task.Type)) {
        const auto parts = SplitText(task.FinishCondition, '-');
        const bool timeTask = !parts.empty() && parts[0] == "taskTime";
        // A condition that lacks a part its kind reads shows no progress.
        if (!timeTask && parts.size() >= 2 && tasks::ConditionOf(task))
            progress = "[ca3601]" + std::to_string(re.getValue()) + "[-][63300d]/" + std::string(parts.back());
        // Time tasks have nowhere to go, so the choice made above is overridden: the reward button
        // shows at each status, disabled while the status is 1.
        if (timeTask) {
            tasks::SetActive(mButtonGoTo.get(), false);
            tasks::SetActive(mButtonReward.get(), true);
            if (status == kRunning)
                SetButton(mButtonReward.get(), false, tasks::kInactive, "TaskPanel_15");
            else
                SetButton(mButtonReward.get(), true, tasks::kActive, "TaskPanel_11");
        }
        if (run) {
            const int32_t runs = re.getCurRunQuestSeq() + (created ? 1 : 0);
            tasks::SetText(mRunProcess.get(),
                           "[ca3601]" + std::to_string(runs) + "[-][63300d]/" + std::to_string(re.getDailyMaxRunNum()));
        }
        // Type 7 replaces the count from above: nothing while running, then a table text holding
        // the value.
        if (task.Type == kDayTask)
            progress = status == kRunning ? "" : XmlFile::Instance().GetText("task_day", {std::to_string(re.getValue())});
    }
    tasks::SetText(mProcess.get(), progress);

    // The rewards belong to the task, not to its progress, so an update leaves the cells as they
    // were built.
    if (!created) return;
    tasks::RewardCellLook look;
    look.headScale = 0.5f;
    look.itemScale = 0.36f;
    look.itemTips = true;
    tasks::AddRewardCells(task, mRewardGrid ? mRewardGrid->transform() : nullptr, mRewardItem.get(), look);
    if (mRewardGrid) mRewardGrid->set_repositionNow(true);
}

// Types other than 6 hand their condition to the shared navigation. A type 6 task stores its city
// for the world map, then walks the role to the current scene's exit.
void TaskEveryDayItem::GoTo(engine::GameObject*) {
    PlayClick();
    if (!mTaskInfo) return;
    const TaskInfo& task = *mTaskInfo;
    if (task.Type != kRunTask) {
        TaskInfoNavigation::GoToComplete(task.FinishCondition);
        return;
    }
    const auto parts = SplitText(task.FinishCondition, '-');
    // The city is the condition's second part, so one whose second part is "12" leads to city 12.
    // A missing or non-numeric part is logged and nothing moves.
    const std::optional<int32_t> city = parts.size() > 1 ? ParseInt32(parts[1]) : std::nullopt;
    if (!city) {
        Logger::LogError("TaskEveryDayItem: task " + std::to_string(task.No) + " names no world-map city: " +
                         task.FinishCondition);
        return;
    }
    SceneData& scene = SceneData::Instance();
    // The scene data is written before the role sets off, so it is in place when the exit is
    // reached.
    scene.scTargetCityNo = 0;
    scene.worldMapTaskNpcCityNo = *city;
    const SceneNpcInfo* gate = XmlFile::Instance().GetSceneNpcInfo(scene.GetCurSceneNo(), SceneNpcInfo::Function::Outside);
    // In a scene without an exit character the role stays put and the task panel remains open.
    if (!gate) return;
    if (RoleController* role = RoleController::Instance()) role->AutoPathToNpc(gate->no, {});
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("TaskPanel");
}

// The number comes from the row's name, not from the task record, so a claim works even if the
// record was missing. The click only sends the request and leaves the row unchanged.
void TaskEveryDayItem::Reward(engine::GameObject*) {
    PlayClick();
    const std::optional<int32_t> no = NumberOfRow(gameObject()->name());
    if (!no) {
        Logger::LogError("TaskEveryDayItem: row \"" + gameObject()->name() + "\" names no task; nothing claimed");
        return;
    }
    TaskMsgSender::FinishTask(*no);
}

}  // namespace game
