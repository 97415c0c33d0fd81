// The task window on the shipped first scene against the game peer: the cached tasks taken in one
// per frame with the tutorial's hook once after, the queue's cases (a kept type-7 reward, a
// removal on the queue's turn, unknown removals, a type-4 task in no tab, a full update), the
// main tab's rows by their display tables, and the daily tab's rows (names, buttons by status,
// run counts, a claim at the peer with its row gone and the reward window open).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/task/TaskDataScreens.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskItemController.h"
#include "features/task/TaskPanel.h"
#include "model/RedDotData.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/TaskRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"

namespace game::task_window_test {
namespace {

using namespace std::chrono_literals;

// Ends in a slash, as do the two grid paths below, so that child names can be appended directly.
constexpr const char* kWindow = "UI Root/Camera/TaskPanel/RealPanel/";
const std::string kMainGrid = std::string(kWindow) + "TaskInfo/Scroll View/Grid/";
const std::string kDailyGrid = std::string(kWindow) + "EveryDayTask/Panel/Scroll View/ItemGrid/";

// Builds a server task record. The defaults describe a task with no progress, no talk step and no
// run counts, so a test names just the values it depends on.
std::shared_ptr<QuestInfoRe> Q(int32_t no, uint8_t status, int32_t value = 0, uint8_t talk = 0, int32_t run = 0,
                               int32_t runs = 0) {
    auto q = std::make_shared<QuestInfoRe>();
    q->setQuestProtoNo(no);
    q->setStatus(status);
    q->setValue(value);
    q->setNpcTalkOrder(talk);
    q->setCurRunQuestSeq(run);
    q->setDailyMaxRunNum(runs);
    return q;
}

// Adds a task row to the loaded tables. It has to come before the window takes the task in, since
// a task number without a row is dropped. Name and description are derived from the number, so
// 9501 is called 任务9501, and TearDown's table reset removes the row again.
void AddTask(int32_t no, int32_t type, const char* condition, std::vector<int32_t> npc = {0, 0},
             const char* bag = "任务奖励") {
    TaskInfo row;
    row.No = no;
    row.Name = "任务" + std::to_string(no);
    row.Type = type;
    row.FinishCondition = condition;
    row.Spec = "说明" + std::to_string(no);
    row.PrizeNo = bag;
    row.NPCNo = std::move(npc);
    XmlFile::Instance().AddTaskInfo(row);
}

// Drives the task window through its model and its public calls, with a scripted peer for claims.
// The usual path is Open, which fills the model and opens the window, then Settle, which steps
// frames until the queued changes are applied, then checks on scene objects by path. Model,
// tables, guide and socket are shared singletons, so SetUp and TearDown both clear state that
// would reach the next test.
class TaskWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        TaskData::Instance().Clear();
        // The task the peer holds, numbered like the one the claim test claims. It is set before
        // the script is installed and the connection made, so the peer's data is in place for the
        // first message.
        state->tasks = {{2002, 2, 1, 0, false}};
        peers::activity::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Closes the windows first and steps a frame, so that they are gone before the connection, the
    // model and the tables they use are reset. The guide is tested for null because TearDown also
    // runs when SetUp stopped early.
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        testing::ResetGameConnection();
        if (UserGuide* guide = UserGuide::get_Instance()) guide->ResetUserGuide();
        TaskData::Instance().Clear();
        XmlFile::Reset();
    }
    // Opens the window on the model's list as it stands.
    TaskPanel* Open(TaskData::TaskList list) {
        TaskData::Instance().GetTaskList() = std::move(list);
        EXPECT_NE(world.mgr().OpenUI("TaskPanel"), nullptr);
        return TaskPanel::get_Instance();
    }
    // Steps until the window's queue is empty.
    void Settle(TaskPanel* panel) {
        world.Step();  // the window's start queues the list
        // One queued change is applied a frame, so five tasks take about five steps. The cap of
        // 100 ends the loop if the queue does not drain, and the checks that follow then fail
        // instead of the test hanging.
        for (int i = 0; i < 100 && panel->PendingChanges() > 0; ++i) world.Step();
        world.Step();
    }
    engine::GameObject* Obj(const std::string& path) const { return world.FindAny(path); }
    std::string Text(const std::string& path) const {
        engine::GameObject* go = Obj(path);
        widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Reads the object's own flag and not its parents', so rows of a tab that is not showing can
    // be checked too.
    bool Active(const std::string& path) const {
        engine::GameObject* go = Obj(path);
        return go && go->activeSelf();
    }
    // False also when the button does not exist. A test expecting false therefore reads the label
    // or the active flag as well.
    bool Enabled(const std::string& path) const {
        engine::GameObject* go = Obj(path);
        widgets::UIButton* b = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return b && b->isEnabled();
    }
    // Counts how often the guide was asked about this trigger. The list keeps growing, so compare
    // with a count taken beforehand.
    int Hooks(int32_t trigger) const {
        int n = 0;
        for (int32_t t : UG_Main::get_Instance()->checkedTriggers()) n += t == trigger ? 1 : 0;
        return n;
    }
    std::string FixedText(const char* key) const { return XmlFile::Instance().GetFixedText(key); }

    // Destroyed in reverse order: the world goes first, then the peer, then this reference to the
    // state the peer's script was given.
    std::shared_ptr<peers::activity::State> state = std::make_shared<peers::activity::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(TaskWindow, CachedTasksComeInOnePerFrameAndTheTutorialHookRunsOnceAfter) {
    ASSERT_NE(UG_Main::get_Instance(), nullptr);
    std::set<int32_t> done;
    for (int32_t s = 0; s <= 10; ++s) done.insert(s);
    UserGuide::get_Instance()->SetProgress(10, done);  // the tutorial under way
    TaskData::TaskList list;
    for (int32_t i = 0; i < 20; ++i) {
        AddTask(8001 + i, 1, "rolelv-20");
        list.push_back(Q(8001 + i, 1, 3));
    }
    // Taken before the window opens, so that checks made earlier do not count.
    const int before = Hooks(10);
    TaskPanel* panel = Open(list);
    ASSERT_NE(panel, nullptr);
    // The first step both starts the window and takes in one task, so the number of rows equals
    // the frame number from 1 to 20. Taking in two tasks in one frame, or losing a frame, fails at
    // once.
    for (size_t frame = 1; frame <= 20; ++frame) {
        world.Step();
        ASSERT_EQ(panel->MainRows().size(), frame) << "one task a frame";
        EXPECT_EQ(Hooks(10), before) << "frame " << frame;
    }
    // The hook waits for a frame that finds the queue empty. With 20 tasks that is frame 21, not
    // the frame that takes in the last task.
    world.Step();
    EXPECT_EQ(Hooks(10), before + 1) << "the 21st frame";
    world.Step(5);
    EXPECT_EQ(Hooks(10), before + 1) << "once";
    EXPECT_EQ(panel->Tasks().size(), 20u);
    EXPECT_TRUE(Active(kMainGrid + "9_8001"));
    // The value 3 comes from the record and the goal 20 from the end of the condition "rolelv-20".
    EXPECT_EQ(Text(kMainGrid + "9_8020/Progress"), "[ca3601]3[-][63300d]/20");
}

TEST_F(TaskWindow, TheQueueKeepsATypeSevenRewardRemovesOthersOnItsTurnAndIgnoresWhatItNeverHeld) {
    AddTask(9401, 4, "attackNPC-3001");
    // Five tasks of different fates: 1001 goes to the main tab, 2002 and 7001 to the daily tab,
    // 9401 to no tab, and 424242 is dropped for want of a table row. That leaves the four counted
    // below.
    TaskPanel* panel = Open({Q(1001, 2), Q(2002, 2, 1), Q(7001, 2, 1), Q(9401, 1), Q(424242, 1)});
    Settle(panel);
    EXPECT_EQ(panel->Tasks().size(), 4u) << "a number without a Task row is dropped";
    ASSERT_TRUE(Active(kMainGrid + "4_1001"));
    ASSERT_TRUE(Obj(kDailyGrid + "task002002_2002"));
    ASSERT_TRUE(Obj(kDailyGrid + "task007001_7001"));
    // Type 4: in the map, in neither tab.
    EXPECT_EQ(panel->Tasks().count(9401), 1u);
    EXPECT_EQ(panel->MainRows().size(), 1u);
    EXPECT_EQ(TaskEveryDay::get_Instance()->RowOf(9401), nullptr);

    // A type-7 reward queues nothing; another queues its removal, applied on the queue's turn.
    panel->GetRewardByNo(7001);
    EXPECT_EQ(panel->PendingChanges(), 0u);
    panel->GetRewardByNo(1001);
    panel->GetRewardByNo(2002);
    // The type-7 reward added nothing, so the two entries are 1001 and 2002 in the order of the
    // calls. The next step removes the first alone, which is why the row of 2002 is still expected
    // after it.
    EXPECT_EQ(panel->PendingChanges(), 2u);
    EXPECT_TRUE(Obj(kMainGrid + "4_1001")) << "not before its turn";
    world.Step();
    EXPECT_EQ(Obj(kMainGrid + "4_1001"), nullptr);
    EXPECT_TRUE(Obj(kDailyGrid + "task002002_2002"));
    world.Step(2);
    EXPECT_EQ(Obj(kDailyGrid + "task002002_2002"), nullptr);
    EXPECT_TRUE(Obj(kDailyGrid + "task007001_7001"));

    // The removal of a task the window never took in, and a number without a row: nothing.
    panel->GetRewardByNo(3002);
    panel->GetRewardByNo(424242);
    EXPECT_EQ(panel->PendingChanges(), 1u);
    world.Step(2);
    EXPECT_EQ(panel->Tasks().size(), 2u);

    // Red dots: 13 the main tab, 15 the daily tab, 14 neither.
    const std::string main = std::string(kWindow) + "TypeBtns/Main/Prompt";
    const std::string daily = std::string(kWindow) + "TypeBtns/EveryDay/Prompt";
    // Both marks must stay dark here, which also fixes their starting state for the two calls that
    // follow.
    panel->UpdateRedDotsStatus(14, 1);
    EXPECT_FALSE(Active(main));
    EXPECT_FALSE(Active(daily));
    panel->UpdateRedDotsStatus(13, 1);
    panel->UpdateRedDotsStatus(15, 1);
    EXPECT_TRUE(Active(main));
    EXPECT_TRUE(Active(daily));
    panel->UpdateRedDotsStatus(15, 2);
    EXPECT_FALSE(Active(daily)) << "lit only by 1";

    // A full update with an empty list: every task goes, one a frame.
    panel->UpdateData(TaskData::TaskList{}, true);
    EXPECT_EQ(panel->PendingChanges(), 2u);
    world.Step();
    EXPECT_EQ(panel->Tasks().size(), 1u);
    world.Step();
    EXPECT_TRUE(panel->Tasks().empty());
    EXPECT_EQ(TaskEveryDay::get_Instance()->RowOf(7001), nullptr);
}

// The main tab's rows: the record, sub-main and main displays as cases, each task in a fresh row.
TEST_F(TaskWindow, MainRowsFollowTheirDisplayTables) {
    const std::vector<int32_t> npc = {10008, 1001};
    // One row of the table: the task's inputs first, then what its window row must show. The
    // expected digit is the first part of the row's object name and so decides its place in the
    // grid.
    struct Case {
        int32_t type;
        const char* condition;
        bool hasNpc;
        uint8_t status, talk;
        int32_t value;
        bool tutorial;  // step 44 still to show
        const char* buttonKey;
        const char* colour;
        int npcGroup, rewardGroup;  // 1 shown, 0 hidden, -1 as the template has it
        bool enabled;
        const char* digit;
        const char* progress;
    };
    // The cases go in groups that change one input at a time. Talk step 0 against 1 swaps the NPC
    // group for the reward group, and the tutorial flag alone turns the fifth case's button from
    // TaskPanel_3 to TaskPanel_11. A visit task's progress follows its status and not its value:
    // with value 0 it reads 0/1 at status 1 and 1/1 at status 2. The other kinds show value
    // against the condition's last number, so "fbNum-1-1-1-2-5" with 3 reads 3/5.
    const Case cases[] = {
        {3, "visit-4-10008-1001-0", true, 1, 0, 0, false, "TaskPanel_3", "[6E3E20]", 1, 0, true, "5", "[ca3601]0[-][63300d]/1[-]"},
        {3, "visit-4-10008-1001-0", true, 1, 1, 0, false, "TaskPanel_1", "[6E3E20]", 0, 1, true, "5", "[ca3601]0[-][63300d]/1[-]"},
        {3, "visit-4-10008-1001-0", true, 2, 2, 0, false, "TaskPanel_11", "[6E3E20]", 0, 1, true, "0", "[63300d]1/1[-]"},
        {3, "fbNum-1-1-1-2-5", true, 2, 0, 5, false, "TaskPanel_3", "[6E3E20]", 1, 0, true, "0", "[63300d]5/5"},
        {3, "fbNum-1-1-1-2-5", true, 2, 0, 5, true, "TaskPanel_11", "[6E3E20]", 0, 1, true, "0", "[63300d]5/5"},
        {3, "fbNum-1-1-1-2-5", false, 1, 0, 3, false, "TaskPanel_3", "[6E3E20]", -1, -1, true, "5", "[ca3601]3[-][63300d]/5"},
        {3, "fbNum-1-1-1-2-5", false, 1, 1, 3, false, "TaskPanel_1", "[6E3E20]", 0, 1, true, "5", "[ca3601]3[-][63300d]/5"},
        {3, "fbNum-1-5", false, 1, 1, 3, false, "TaskPanel_1", "[6E3E20]", 0, 1, true, "5", ""},  // too few parts
        {5, "herolv-10", false, 2, 0, 10, false, "TaskPanel_11", "[6E3E20]", 0, 1, true, "3", "[63300d]10/10"},
        {5, "herolv-10", false, 1, 0, 4, false, "TaskPanel_1", "[6E3E20]", 0, 1, true, "8", "[ca3601]4[-][63300d]/10"},
        {1, "rolelv-20", false, 2, 0, 20, false, "TaskPanel_11", "[6E3E20]", 0, 1, true, "4", "[63300d]20/20"},
        {1, "rolelv-20", false, 1, 0, 3, false, "TaskPanel_15", "[484848]", 0, 1, false, "9", "[ca3601]3[-][63300d]/20"},
    };
    UserGuide* guide = UserGuide::get_Instance();
    ASSERT_NE(guide, nullptr);
    std::set<int32_t> allDone;
    for (int32_t s = 0; s <= 44; ++s) allDone.insert(s);
    // Opened empty, so the rows come solely from the updates in the loop.
    TaskPanel* panel = Open({});
    world.Step();
    int32_t no = 9500;
    for (const Case& c : cases) {
        // A new number for each case, 9501 to 9512, so no row carries over the look of an earlier
        // one.
        ++no;
        SCOPED_TRACE(std::to_string(c.type) + " " + c.condition + " status " + std::to_string(c.status) + " talk " +
                     std::to_string(c.talk) + (c.tutorial ? " (tutorial)" : ""));
        // The guide's progress must be set before the update, as the finished task's button
        // depends on it. Progress up to step 10 leaves 44 open, while the full set marks it done.
        if (c.tutorial)
            guide->SetProgress(10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        else
            guide->SetProgress(44, allDone);
        AddTask(no, c.type, c.condition, c.hasNpc ? npc : std::vector<int32_t>{0, 0});
        // The false flag makes this a partial update: the task is added and those of earlier cases
        // stay.
        panel->UpdateData({Q(no, c.status, c.value, c.talk)}, false);
        world.Step(2);
        const std::string row = kMainGrid + c.digit + "_" + std::to_string(no) + "/";
        // The path is cut before its closing slash to name the row itself. A wrong digit fails
        // here, before the less telling label checks.
        ASSERT_NE(Obj(row.substr(0, row.size() - 1)), nullptr) << "the row's name";
        EXPECT_EQ(Text(row + "GetBtn/Label"), c.colour + FixedText(c.buttonKey));
        EXPECT_EQ(Enabled(row + "GetBtn"), c.enabled);
        if (c.npcGroup >= 0) {
            EXPECT_EQ(Active(row + "NPCRoot"), c.npcGroup == 1);
        }
        if (c.rewardGroup >= 0) {
            EXPECT_EQ(Active(row + "RewardRoot"), c.rewardGroup == 1);
        }
        // A fresh row has the NPC group hidden and the rewards shown. If the template changes,
        // this block is what notices, as the two checks above skip -1.
        if (c.npcGroup < 0) {  // unchanged: as the template
            EXPECT_FALSE(Active(row + "NPCRoot"));
            EXPECT_TRUE(Active(row + "RewardRoot"));
        }
        if (c.npcGroup == 1) {
            EXPECT_EQ(Text(row + "NPCRoot/NPCLabel"), XmlFile::Instance().GetFixedText("TaskPanel_8", {"任务使者"}));
        }
        EXPECT_EQ(Text(row + "Progress"), c.progress);
        // Type 3 is main, 5 sub-main and the rest of the cases record. The loop also checks that
        // the two other markers are off.
        const char* marker = c.type == 3 ? "FlagMain" : c.type == 5 ? "FlagSubMain" : "FlagRecord";
        for (const char* flag : {"FlagMain", "FlagSubMain", "FlagRecord"})
            EXPECT_EQ(Active(row + flag), std::string(flag) == marker) << flag;
        EXPECT_EQ(Text(row + "Title"), "任务" + std::to_string(no));
    }
}

TEST_F(TaskWindow, RowsShowTheirRewardCellsAndTheGridOrdersThemByTheirDigits) {
    testsupport::LogCapture log;
    AddTask(9601, 5, "herolv-10", {0, 0}, "任务英雄奖励");
    // This bag name has no entry in the tables. The row must still be built, with an empty reward
    // grid and a log line.
    AddTask(9602, 1, "rolelv-20", {0, 0}, "没有的奖励");
    // Handed over with the row expected last in first place, so the final order can't simply be
    // the order of arrival.
    TaskPanel* panel = Open({Q(9602, 1), Q(9601, 2, 10), Q(1001, 2)});
    Settle(panel);
    // A cell's name is a letter for its place in the bag followed by the item number, as in
    // A_35000021 and B_36000001.
    const std::string cells = kMainGrid + "3_9601/RewardRoot/RewardGrid/";
    ASSERT_NE(Obj(cells + "A_35000021"), nullptr) << "the hero";
    ASSERT_NE(Obj(cells + "B_36000001"), nullptr) << "the equipment";
    EXPECT_EQ(Obj(cells + "A_35000021")->transform()->localScale().x, 0.6f);
    EXPECT_EQ(Text(cells + "A_35000021/Count"), XmlFile::Instance().GetFixedText("TaskPanel_9", {"1"}));
    engine::Transform* head = Obj(cells + "A_35000021")->transform()->Find("CommonHeadShow");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->localScale().x, 0.5f);
    EXPECT_EQ(head->localPosition().y, 10.0f);
    // The hero's level prints as large as the count beside it, though the head is half the cell.
    auto* level = Obj(cells + "A_35000021/CommonHeadShow/LabelLv")->GetComponent<widgets::UILabel>();
    auto* count = Obj(cells + "A_35000021/Count")->GetComponent<widgets::UILabel>();
    EXPECT_EQ(level->text(), "1");
    // The head is scaled by 0.5 inside the cell, so its font size has to be twice the count's: 40
    // against 20 would print alike. The cell's own scale of 0.6 applies to both labels and cancels
    // out. The height check after it makes sure the larger text is given the room.
    EXPECT_EQ(static_cast<float>(level->fontSize()) * head->localScale().x, static_cast<float>(count->fontSize()));
    EXPECT_GE(static_cast<float>(level->height()) * head->localScale().x, static_cast<float>(count->fontSize()));
    EXPECT_EQ(Obj(cells + "A_35000021")->transform()->parent()->childCount(), 3) << "one cell an item of the bag";
    EXPECT_TRUE(log.Contains("PropBag 没有的奖励 is not exsit"));
    EXPECT_EQ(Obj(kMainGrid + "9_9602/RewardRoot/RewardGrid")->transform()->childCount(), 0) << "a missing bag: no cells";
    // Claimable first, sub-main before record: 3_9601, 4_1001, 9_9602 from the top.
    const float a = Obj(kMainGrid + "3_9601")->transform()->localPosition().y;
    const float b = Obj(kMainGrid + "4_1001")->transform()->localPosition().y;
    const float c = Obj(kMainGrid + "9_9602")->transform()->localPosition().y;
    EXPECT_GT(a, b);
    EXPECT_GT(b, c);
}

TEST_F(TaskWindow, DailyRowsAreNamedOnceAndShowTheirButtonsByStatus) {
    // The name is "task0", then 0 for status 2 or 1 otherwise, then the number padded to four
    // digits, then "_" and the plain number. So 37 at status 2 gives task000037_37, and a
    // five-digit number is not cut. Claimable rows therefore sort ahead of the others by name.
    const std::pair<std::pair<int32_t, uint8_t>, const char*> names[] = {
        {{37, 2}, "task000037_37"}, {{37, 1}, "task010037_37"}, {{12345, 1}, "task0112345_12345"}, {{7, 3}, "task010007_7"}};
    for (const auto& [key, name] : names) EXPECT_EQ(TaskEveryDay::RowName(key.first, key.second), name);

    // Covers a plain unfinished task, one with runs (2 of 5), a met and an unmet day task, and one
    // with counted progress (2 of 5).
    TaskPanel* panel = Open({Q(2003, 1), Q(6001, 1, 0, 0, 2, 5), Q(7001, 2, 4), Q(2004, 1, 2), Q(7002, 1)});
    Settle(panel);
    const std::string time = kDailyGrid + "task012003_2003/";
    // Run once after creation and once after an update with the same record, as these are separate
    // paths that must leave the buttons alike.
    auto timeButtonsBeforeAndAfter = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(Active(time + "ButtonGoTo"));
        EXPECT_TRUE(Active(time + "ButtonReward"));
        EXPECT_FALSE(Enabled(time + "ButtonReward"));
        EXPECT_EQ(Text(time + "ButtonReward/Label"), "[484848]" + FixedText("TaskPanel_15"));
        EXPECT_EQ(Text(time + "Progress"), "");
    };
    timeButtonsBeforeAndAfter("created");
    const std::string run = kDailyGrid + "task016001_6001/";
    // The record says run 2 and the row shows 3/5 when it is created. The same record sent as an
    // update shows 2/5, which the later check relies on.
    EXPECT_EQ(Text(run + "RunProgress"), "[ca3601]3[-][63300d]/5") << "one more at creation";
    EXPECT_TRUE(Active(run + "ButtonGoTo"));
    EXPECT_EQ(Text(run + "ButtonGoTo/Label"), "[6E3E20]" + FixedText("TaskPanel_1"));
    const std::string day = kDailyGrid + "task007001_7001/";
    EXPECT_EQ(Text(day + "ButtonReward/Label"), "[6E3E20]" + FixedText("TaskPanel_3"));
    EXPECT_EQ(Text(day + "Progress"), XmlFile::Instance().GetText("task_day", {"4"}));
    EXPECT_EQ(Text(kDailyGrid + "task017002_7002/Progress"), "") << "a day task not met";
    EXPECT_EQ(Text(kDailyGrid + "task012004_2004/Progress"), "[ca3601]2[-][63300d]/5");
    EXPECT_EQ(Obj(kDailyGrid + "task016001_6001/Flag")->GetComponent<widgets::UISprite>()->spriteName(), "qiepian_35");

    // A partial update: 7001 and 7002 are left out and keep their rows.
    panel->UpdateData({Q(2003, 1), Q(6001, 1, 0, 0, 2, 5), Q(2004, 2, 5)}, false);
    Settle(panel);
    timeButtonsBeforeAndAfter("updated");
    EXPECT_EQ(Text(run + "RunProgress"), "[ca3601]2[-][63300d]/5") << "as the server counts after an update";
    // The name still holds the 1 of the status at creation, although the task is now at 2. Code
    // that looks for the row must not rebuild its name from the current status.
    EXPECT_NE(Obj(kDailyGrid + "task012004_2004"), nullptr) << "the name stays after a status change";
    EXPECT_TRUE(Active(kDailyGrid + "task012004_2004/ButtonReward"));
    EXPECT_EQ(Text(kDailyGrid + "task012004_2004/ButtonReward/Label"), "[6E3E20]" + FixedText("TaskPanel_11"));

    panel->UpdateData({Q(2003, 2)}, false);
    Settle(panel);
    EXPECT_TRUE(Enabled(time + "ButtonReward"));
    EXPECT_EQ(Text(time + "ButtonReward/Label"), "[6E3E20]" + FixedText("TaskPanel_11"));

    // A rewarded type-7 task keeps its row, disabled once the model marks it.
    TaskData::Instance().GetTaskList() = {Q(7001, 2, 4)};
    TaskDataScreens::ChangeTask(TaskData::Instance(), 7001);
    EXPECT_FALSE(Enabled(day + "ButtonReward"));
    EXPECT_EQ(Text(day + "ButtonReward/Label"), "[484848]" + FixedText("TaskPanel_12"));
    EXPECT_EQ(TaskData::Instance().RunTask(7001)->m_Status, 3) << "the shared record moved on too";

    // Rows added directly: at -150 a row already there, before the grid lays them out.
    TaskEveryDay* daily = TaskEveryDay::get_Instance();
    // Five daily rows stand in the grid by now, so the next one is expected at -150 * 5 = -750.
    // The position is read without stepping a frame, because the grid's layout would move the row.
    const int already = daily->Grid()->transform()->childCount();
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(2002);
    daily->AddTask(2002, row, Q(2002, 1));
    daily->AddTask(1001, XmlFile::Instance().GetTaskInfo(1001), Q(1001, 1));  // not a daily type
    EXPECT_EQ(daily->RowOf(1001), nullptr);
    EXPECT_EQ(daily->RowOf(2002)->transform()->localPosition(),
              engine::Vector3(0, -150.0f * static_cast<float>(already), 0));
}

TEST_F(TaskWindow, TheThirdRowAddedStandsAtMinusThreeHundred) {
    Open({});
    world.Step();
    TaskEveryDay* daily = TaskEveryDay::get_Instance();
    ASSERT_NE(daily, nullptr);
    const int32_t numbers[] = {2002, 2003, 2004};
    // The offset uses the number of rows present before the add: 0, 1 and 2 give 0, -150 and -300.
    // No frame may run between these calls and the check.
    for (int32_t no : numbers) daily->AddTask(no, XmlFile::Instance().GetTaskInfo(no), Q(no, 1));
    EXPECT_EQ(daily->RowOf(2004)->transform()->localPosition(), engine::Vector3(0, -300, 0));
    // A daily call on a task without a row: nothing.
    daily->UpdateTask(4242, Q(4242, 2));
    daily->DeleteTask(4242);
    daily->RemoveTask(4242);
    EXPECT_EQ(daily->Grid()->transform()->childCount(), 3);
    // Maps a prize key to another name used by the row; a key outside the mapping gives an empty
    // string.
    EXPECT_EQ(TaskEveryDayItem::Change("money"), "silver");
    EXPECT_EQ(TaskEveryDayItem::Change("sp"), "baozi");
    EXPECT_EQ(TaskEveryDayItem::Change("food"), "soul");
    EXPECT_EQ(TaskEveryDayItem::Change("tech"), "");
}

// The claim of a daily task at the peer: 0xA553 with the row's number; on 0xA554 the row goes and
// the reward window opens. A row whose name names no task claims nothing.
TEST_F(TaskWindow, ADailyClaimGoesToThePeerAndItsRowLeavesOnTheReply) {
    // 2002 is claimable and matches the peer's scripted task. 2004 is unfinished and must outlive
    // the claim.
    TaskPanel* panel = Open({Q(2002, 2, 1), Q(2004, 1, 2)});
    Settle(panel);
    // The daily tab has to be showing, since a tap goes to what is visible on screen.
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/EveryDay"));
    world.Step(2);
    const std::string reward = kDailyGrid + "task002002_2002/ButtonReward";
    ASSERT_TRUE(world.IsVisible(reward)) << world.Dump(std::string(kWindow) + "EveryDayTask");
    ASSERT_TRUE(world.Tap(reward));
    // First waits for the claim to reach the peer, then steps frames, which the client needs in
    // order to take in the reply and open the reward window.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA553));
    ASSERT_TRUE(testing::RunFramesUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; },
                                        [this] { world.Step(); }));
    // The removal goes through the window's queue, so the row needs a few more frames to leave
    // after the reward window has opened.
    world.Step(3);
    EXPECT_EQ(Obj(kDailyGrid + "task002002_2002"), nullptr);
    EXPECT_EQ(panel->Tasks().count(2002), 0u);
    EXPECT_NE(Obj(kDailyGrid + "task012004_2004"), nullptr);

    testsupport::LogCapture log;
    engine::GameObject* other = Obj(kDailyGrid + "task012004_2004");
    // The claim takes its number from the row's object name, so spoiling the name is enough to
    // leave it without a task.
    other->set_name("taskbroken");
    // Called directly because the row's task is unfinished and the reward button is not the one to
    // tap.
    other->GetComponent<TaskEveryDayItem>()->Reward(nullptr);
    EXPECT_TRUE(log.Contains("names no task"));
    world.Step(2);
    // The peer's list covers the whole test, so a count of 1 is the tap's claim and shows that the
    // spoiled row sent nothing.
    size_t claims = 0;
    for (const auto& r : peer.received()) claims += r.id == 0xA553 ? 1 : 0;
    EXPECT_EQ(claims, 1u);
}

}  // namespace
}  // namespace game::task_window_test
