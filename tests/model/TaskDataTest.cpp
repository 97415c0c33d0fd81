// The task model as the city, the world map and the task screens see it: replies merged in
// arrival order, finished quests dropped (or kept with status 3 for type 7), the daily panel
// and the task panel kept in step, the world-map NPC list and the running city quest, and bad
// numbers in a reply or a condition skipped with a log line.
#include <gtest/gtest.h>

#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "model/TaskData.h"
#include "net/records/TaskRecords.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

namespace game {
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

TEST_F(TaskDataTest, RepliesMergeInPlaceAndRemoveOnlyWhatTheirOwnListDoesNotHold) {
    engine::testing::World world;
    auto* daily = engine::GameObject::Create("TaskEveryDay")->AddComponent<TaskEveryDay>();
    auto* panel = engine::GameObject::Create("TaskPanel")->AddComponent<TaskPanel>();
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto& list) {
                                                ++raised;
                                                EXPECT_EQ(&list, &model.GetTaskList());
                                            }};
    model.UpdateTaskDataListEvent += h;

    model.UpdateTaskList(Reply("", {Quest(102, 1), Quest(101, 1), Quest(601, 1)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 101, 601}));  // never sorted
    daily->Rows() = model.GetTaskList();

    // Empty noStr, two known quests: both replaced in place, the third kept.
    auto newer = Quest(601, 1, 9);
    model.UpdateTaskList(Reply("", {newer, Quest(102, 1, 4)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 101, 601}));
    EXPECT_EQ(model.GetTask(601), newer);
    EXPECT_EQ(model.GetTask(102)->getValue(), 4);

    // 102 named and also in the reply's list: merged, not removed. 101 (type 1) leaves the cache
    // but stays on the daily panel; 601 leaves both; 999 is not cached: a warning only.
    testsupport::LogCapture log;
    model.UpdateTaskList(Reply("102,101,,601,999", {Quest(102, 2), Quest(103, 1)}));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(model.GetTask(102)->getStatus(), 2);
    EXPECT_EQ(Numbers(daily->Rows()), (std::vector<int32_t>{102, 101}));
    EXPECT_TRUE(log.Contains("Can't find task :999"));
    EXPECT_EQ(Numbers(panel->Rows()), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(raised, 3);

    // A non-decimal part is skipped and logged; the rest of the reply applies.
    model.UpdateTaskList(Reply("1O2,103", {Quest(601, 1)}));
    EXPECT_TRUE(log.Contains("1O2"));
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{102, 601}));
    model.UpdateTaskDataListEvent -= h;
}

TEST_F(TaskDataTest, TypeSevenStaysFinishedWithoutAnEventOthersLeaveWithOne) {
    engine::testing::World world;
    auto* daily = engine::GameObject::Create("TaskEveryDay")->AddComponent<TaskEveryDay>();
    model.UpdateTaskList(Reply("", {Quest(103, 1), Quest(102, 1)}));
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto&) { ++raised; }};
    model.UpdateTaskDataListEvent += h;

    model.ChangeTask(103);
    EXPECT_EQ(model.GetTask(103)->getStatus(), 3);
    ASSERT_EQ(daily->Rows().size(), 1u);
    EXPECT_EQ(daily->Rows()[0], model.GetTask(103));
    model.ChangeTask(555);  // not in the list: nothing
    EXPECT_EQ(raised, 0);

    model.FinishTask(102);
    EXPECT_EQ(Numbers(model.GetTaskList()), (std::vector<int32_t>{103}));
    model.FinishTask(555);  // not cached: the event still comes
    EXPECT_EQ(raised, 2);
    model.UpdateTaskDataListEvent -= h;
}

TEST_F(TaskDataTest, WorldMapNpcsAndTheRunningCityQuestComeFromRunningQuestsInOrder) {
    testsupport::LogCapture log;
    model.UpdateTaskList(Reply("", {Quest(402, 1), Quest(401, 1), Quest(403, 2), Quest(404, 1), Quest(405, 1),
                                    Quest(406, 1), Quest(403, 1), Quest(777, 1)}));
    // 403 is replaced in place by the later running entry.
    EXPECT_EQ(model.GetUnWorldMapTaskNpcNoList(), (std::vector<int32_t>{3002, 3003, 3004, 3001, 3005, 3006, 3008}));
    EXPECT_TRUE(log.Contains("x7"));
    EXPECT_TRUE(log.Contains("attackNPC"));  // no "-" piece

    EXPECT_EQ(model.GetCurRunTask(), nullptr);
    model.UpdateTaskList(Reply("", {Quest(601, 2), Quest(602, 1)}));
    ASSERT_NE(model.GetCurRunTask(), nullptr);
    EXPECT_EQ(model.GetCurRunTask()->No, 602);
}

TEST_F(TaskDataTest, AnEmptyReplyLeavesNoDataAndClearKeepsTheCurrentTask) {
    model.UpdateTaskList(Reply("", {}));
    EXPECT_FALSE(model.HasTaskData());
    model.UpdateTaskList(Reply("", {Quest(101, 1)}));
    EXPECT_TRUE(model.HasTaskData());
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(101);
    model.set_m_CurrentTaskInfo(row);
    int raised = 0;
    TaskData::UpdateTaskDataList::Handler h{this, [&](auto&) { ++raised; }};
    model.UpdateTaskDataListEvent += h;
    model.RequestTaskDataList();  // from the cache
    EXPECT_EQ(raised, 1);
    model.Clear();
    EXPECT_FALSE(model.HasTaskData());
    EXPECT_EQ(model.get_m_CurrentTaskInfo(), row);
    EXPECT_EQ(model.UpdateTaskDataListEvent.Count(), 1u);
    model.UpdateTaskDataListEvent -= h;
}

}  // namespace
}  // namespace game
