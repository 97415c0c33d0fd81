// The task model as the city, the world map and the task screens see it: replies merged in
// arrival order, finished quests dropped (or kept with status 3 for type 7), the daily panel
// and the task panel kept in step, the world-map NPC list and the running city quest, and bad
// numbers in a reply or a condition skipped with a log line.
#include <gtest/gtest.h>

#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "core/TextParse.h"
#include "features/task/TaskDataScreens.h"
#include "model/TaskData.h"
#include "net/records/TaskRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

namespace game::task_data_test {
namespace {

std::shared_ptr<QuestInfoRe> Quest(int32_t no, uint8_t status, int32_t value = 0) {
    auto q = std::make_shared<QuestInfoRe>();
    q->setQuestProtoNo(no);
    q->setStatus(status);
    q->setValue(value);
    return q;
}

QueryQuestResp Reply(const char* noStr, RecordList<QuestInfoRe> list) {
    QueryQuestResp r;
    r.setResult(1);
    r.setNoStr(noStr);
    r.setCount(static_cast<int32_t>(list.size()));
    r.setList(std::move(list));
    return r;
}

std::vector<int32_t> Numbers(const TaskData::TaskList& list) {
    std::vector<int32_t> out;
    for (const auto& q : list) out.push_back(q->getQuestProtoNo());
    return out;
}

class TaskDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        auto add = [](int32_t no, int32_t type, const char* condition = "") {
            TaskInfo row;
            row.No = no;
            row.Type = type;
            row.FinishCondition = condition;
            XmlFile::Instance().AddTaskInfo(row);
        };
        add(101, 1);
        add(102, 2);
        add(103, 7);
        add(401, 4, "attackNPC-3001");
        add(402, 4, "stayMapNpc-3002,3003,3004");
        add(403, 4, "reachMapNpc-3005");
        add(404, 4, "stayMapNpc-3006,x7,3008");
        add(405, 4, "attackNPC");
        add(406, 4, "talk-3009");
        add(601, 6);
        add(602, 6);
        model.Clear();
    }
    void TearDown() override {
        model.Clear();
        model.set_m_CurrentTaskInfo(nullptr);
        XmlFile::Reset();
    }
    TaskData& model = TaskData::Instance();
};

// The object at `path` below `root`, made with its parents when missing.
engine::GameObject* MakePath(engine::GameObject* root, std::string_view path) {
    engine::Transform* at = root->transform();
    for (std::string_view part : SplitText(path, '/')) {
        engine::Transform* next = at->Find(part);
        if (!next) {
            engine::GameObject* go = engine::GameObject::Create(std::string(part));
            go->transform()->SetParent(at);
            next = go->transform();
        }
        at = next;
    }
    return at->gameObject();
}

// The daily tab with its row template and grid, and the task window with the elements it finds.
TaskEveryDay* MakeDailyTab() {
    engine::GameObject* tab = engine::GameObject::Create("TaskEveryDay");
    MakePath(tab, "Panel/Scroll View/Task_0")->SetActive(false);
    MakePath(tab, "Panel/Scroll View/ItemGrid")->AddComponent<widgets::UIGrid>();
    return tab->AddComponent<TaskEveryDay>();
}
TaskPanel* MakeTaskWindow() {
    engine::GameObject* window = engine::GameObject::Create("TaskPanel");
    for (const char* path : {"RealPanel/Window/BtnClose", "RealPanel/TaskInfo/Scroll View/Item",
                             "RealPanel/TypeBtns/Main/Prompt", "RealPanel/TypeBtns/EveryDay/Prompt"})
        MakePath(window, path);
    MakePath(window, "RealPanel/TaskInfo/Scroll View/Grid")->AddComponent<widgets::UIGrid>();
    return window->AddComponent<TaskPanel>();
}

std::vector<int32_t> DailyRows(const TaskEveryDay& daily, std::initializer_list<int32_t> numbers) {
    std::vector<int32_t> out;
    for (int32_t no : numbers)
        if (daily.RowOf(no)) out.push_back(no);
    return out;
}

TEST_F(TaskDataTest, RepliesMergeInPlaceAndRemoveOnlyWhatTheirOwnListDoesNotHold) {
    engine::testing::World world;
    TaskEveryDay* daily = MakeDailyTab();
    TaskPanel* panel = MakeTaskWindow();
    world.Step();
    ASSERT_TRUE(panel->UIElementsReady());
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto& list) {
                                                ++raised;
                                                EXPECT_EQ(&list, &model.GetTaskList());
                                            }};
    model.UpdateTaskDataListEvent += h;

    TaskDataScreens::UpdateTaskList(model, Reply("", {Quest(102, 1), Quest(101, 1), Quest(601, 1)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 101, 601}));  // never sorted
    EXPECT_EQ(panel->PendingChanges(), 3u) << "the open window queues the list";
    for (const auto& quest : model.GetTaskList())
        daily->AddTask(quest->getQuestProtoNo(), XmlFile::Instance().GetTaskInfo(quest->getQuestProtoNo()), quest);
    EXPECT_EQ(DailyRows(*daily, {101, 102, 601}), (std::vector<int32_t>{102, 601})) << "the daily types only";

    // Empty noStr, two known quests: both replaced in place, the third kept.
    auto newer = Quest(601, 1, 9);
    TaskDataScreens::UpdateTaskList(model, Reply("", {newer, Quest(102, 1, 4)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 101, 601}));
    EXPECT_EQ(model.GetTask(601), newer);
    EXPECT_EQ(model.GetTask(102)->getValue(), 4);

    // 102 named and also in the reply's list: merged, not removed. 101 (type 1) leaves the cache
    // but stays on the daily panel; 601 leaves both; 999 is not cached: a warning only.
    testsupport::LogCapture log;
    TaskDataScreens::UpdateTaskList(model, Reply("102,101,,601,999", {Quest(102, 2), Quest(103, 1)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(model.GetTask(102)->getStatus(), 2);
    EXPECT_EQ(DailyRows(*daily, {101, 102, 601}), (std::vector<int32_t>{102}));
    EXPECT_TRUE(log.Contains("Can't find task :999"));
    EXPECT_EQ(panel->PendingChanges(), 3u + 3u + 2u) << "each reply queues the whole list";
    EXPECT_EQ(raised, 3);

    // A non-decimal part is skipped and logged; the rest of the reply applies.
    TaskDataScreens::UpdateTaskList(model, Reply("1O2,103", {Quest(601, 1)}));
    EXPECT_TRUE(log.Contains("1O2"));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 601}));
    model.UpdateTaskDataListEvent -= h;
}

TEST_F(TaskDataTest, TypeSevenStaysFinishedWithoutAnEventOthersLeaveWithOne) {
    engine::testing::World world;
    TaskEveryDay* daily = MakeDailyTab();
    TaskDataScreens::UpdateTaskList(model, Reply("", {Quest(103, 1), Quest(102, 1)}));
    daily->AddTask(103, XmlFile::Instance().GetTaskInfo(103), Quest(103, 1));
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto&) { ++raised; }};
    model.UpdateTaskDataListEvent += h;

    TaskDataScreens::ChangeTask(model, 103);
    EXPECT_EQ(model.GetTask(103)->getStatus(), 3);
    ASSERT_NE(daily->RowOf(103), nullptr);
    EXPECT_EQ(daily->RowOf(103)->GetComponent<TaskEveryDayItem>()->TaskRow()->m_Status, 3) << "the row took the change";
    EXPECT_EQ(model.RunTask(103)->m_Status, 3);
    TaskDataScreens::ChangeTask(model, 555);  // not in the list: nothing
    EXPECT_EQ(raised, 0);

    model.FinishTask(102);
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{103}));
    model.FinishTask(555);  // not cached: the event still comes
    EXPECT_EQ(raised, 2);
    model.UpdateTaskDataListEvent -= h;
}

TEST_F(TaskDataTest, WorldMapNpcsAndTheRunningCityQuestComeFromRunningQuestsInOrder) {
    testsupport::LogCapture log;
    TaskDataScreens::UpdateTaskList(model, Reply("", {Quest(402, 1), Quest(401, 1), Quest(403, 2), Quest(404, 1), Quest(405, 1),
                                    Quest(406, 1), Quest(403, 1), Quest(777, 1)}));
    // 403 is replaced in place by the later running entry.
    EXPECT_EQ(model.GetUnWorldMapTaskNpcNoList(), (std::vector<int32_t>{3002, 3003, 3004, 3001, 3005, 3006, 3008}));
    EXPECT_TRUE(log.Contains("x7"));
    EXPECT_TRUE(log.Contains("attackNPC"));  // no "-" piece

    EXPECT_EQ(model.GetCurRunTask(), nullptr);
    TaskDataScreens::UpdateTaskList(model, Reply("", {Quest(601, 2), Quest(602, 1)}));
    ASSERT_NE(model.GetCurRunTask(), nullptr);
    EXPECT_EQ(model.GetCurRunTask()->No, 602);
}

TEST_F(TaskDataTest, AnEmptyReplyLeavesNoDataAndClearKeepsTheCurrentTask) {
    TaskDataScreens::UpdateTaskList(model, Reply("", {}));
    EXPECT_FALSE(model.HasTaskData());
    TaskDataScreens::UpdateTaskList(model, Reply("", {Quest(101, 1)}));
    EXPECT_TRUE(model.HasTaskData());
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(101);
    model.set_m_CurrentTaskInfo(row);
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto&) { ++raised; }};
    model.UpdateTaskDataListEvent += h;
    TaskDataScreens::RequestTaskDataList(model);  // from the cache
    EXPECT_EQ(raised, 1);
    model.Clear();
    EXPECT_FALSE(model.HasTaskData());
    EXPECT_EQ(model.get_m_CurrentTaskInfo(), row);
    EXPECT_EQ(model.UpdateTaskDataListEvent.Count(), 1u);
    model.UpdateTaskDataListEvent -= h;
}

}  // namespace
}  // namespace game::task_data_test

namespace game::task_data_test {
namespace {

// The screens' one run-time record per task: a copy of the row, the same object for every caller,
// the table's row untouched; Clear forgets the records but keeps a current task that is one.
TEST_F(TaskDataTest, RunTasksAreSharedCopiesOfTheRowsThatClearForgets) {
    EXPECT_EQ(model.RunTask(4242), nullptr) << "no row";
    std::shared_ptr<TaskInfo> first = model.RunTask(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(model.RunTask(101), first);
    std::shared_ptr<TaskInfo> taken = model.TakeIn(*Quest(101, 2, 7));
    EXPECT_EQ(taken, first);
    EXPECT_EQ(first->m_Status, 2);
    EXPECT_EQ(first->m_Progress, 7);
    EXPECT_EQ(XmlFile::Instance().GetTaskInfo(101)->m_Status, 0) << "the table stays read-only";
    EXPECT_EQ(model.TakeIn(*Quest(4242, 2)), nullptr);

    model.set_m_CurrentTaskInfo(first.get());
    const TaskInfo* current = first.get();
    first.reset();
    taken.reset();
    model.Clear();
    ASSERT_EQ(model.get_m_CurrentTaskInfo(), current);
    EXPECT_EQ(model.get_m_CurrentTaskInfo()->m_Progress, 7) << "still alive";
    EXPECT_NE(model.RunTask(101).get(), current) << "a fresh record after Clear";
    EXPECT_EQ(model.RunTask(101)->m_Progress, 0);
}

}  // namespace
}  // namespace game::task_data_test
