// The go-to of a task in the city on the shipped first scene against the game peer: the decision
// table (claims at the peer, walks of the own role's controller), the HUD's task box (the first
// main task, its texts, its highlight over depth changes and the loading panel, a touch that walks
// to the NPC), the daily run task's walk to the gate, and the whole road: the task query fills
// the box, a touch walks to the NPC, the window takes the tasks in and a daily claim comes back
// with its row gone and the reward window open.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "features/stages/UserGuide.h"
#include "features/task/TaskDataScreens.h"
#include "features/task/TaskItemController.h"
#include "features/task/TaskPanel.h"
#include "features/task/TaskScreens.h"
#include "features/task/TaskWidget.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/TaskRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "protocol/task/TaskMsgSender.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "uibase/UIMgr.h"

namespace game::citytest::task_go_to_road_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBox = "UI Root/Camera/MainUIPanel/Left/TaskWidget/Root/";

std::shared_ptr<QuestInfoRe> Q(int32_t no, uint8_t status, int32_t value = 0, uint8_t talk = 0) {
    auto q = std::make_shared<QuestInfoRe>();
    q->setQuestProtoNo(no);
    q->setStatus(status);
    q->setValue(value);
    q->setNpcTalkOrder(talk);
    return q;
}

QueryQuestResp Reply(RecordList<QuestInfoRe> list) {
    QueryQuestResp r;
    r.setResult(1);
    r.setCount(static_cast<int32_t>(list.size()));
    r.setList(std::move(list));
    return r;
}

void AddTask(int32_t no, int32_t type, const char* condition, std::vector<int32_t> npc) {
    TaskInfo row;
    row.No = no;
    row.Name = "任务" + std::to_string(no);
    row.Type = type;
    row.FinishCondition = condition;
    row.Spec = "说明" + std::to_string(no);
    row.PrizeNo = "任务奖励";
    row.NPCNo = std::move(npc);
    XmlFile::Instance().AddTaskInfo(row);
}

class TaskGoToRoadTest : public ShippedCityWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        peers::activity::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        testing::ResetGameConnection();
        if (UserGuide* guide = UserGuide::get_Instance()) guide->ResetUserGuide();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    std::vector<int32_t> Claims() const {
        std::vector<int32_t> out;
        for (const auto& r : peer.received()) {
            if (r.id != 0xA553) continue;
            const auto& p = r.payload;
            out.push_back((p[24] << 24) | (p[25] << 16) | (p[26] << 8) | p[27]);
        }
        return out;
    }
    std::string Text(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    bool Active(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    void TutorialRunning(bool running) {
        std::set<int32_t> done;
        for (int32_t s = 0; s <= (running ? 10 : 44); ++s) done.insert(s);
        UserGuide::get_Instance()->SetProgress(running ? 10 : 44, done);
    }

    std::shared_ptr<peers::activity::State> state = std::make_shared<peers::activity::State>();
    peers::GamePeer peer;
};

TEST_F(TaskGoToRoadTest, TheGoToClaimsOrWalksByItsTable) {
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {2, 0, 3})}), nullptr);
    RoleController* role = RoleController::Instance();
    ASSERT_NE(role, nullptr);
    struct Case {
        const char* what;
        int32_t type;
        const char* condition;
        bool npc;
        uint8_t status, talk;
        bool tutorial, autoOnly;
        bool claim;
        int32_t walkTo;       // the NPC walked to, 0 none
        const char* attach;   // the walk's attach text, "" none
        int32_t otherCity;    // the pending other city, 0 none
    };
    const Case cases[] = {
        {"talk 2 by the button", 3, "visit-4-10001-1001-0", true, 1, 2, false, false, true, 0, "", 0},
        {"talk 2 at the talk's end", 3, "visit-4-10001-1001-0", true, 1, 2, false, true, false, 0, "", 0},
        {"talk 1 after a talk", 3, "visit-4-10001-1001-0", true, 1, 1, false, true, false, 10001, "", 0},
        {"talk 0", 3, "visit-4-10001-1001-0", true, 1, 0, false, false, false, 10008, "", 0},
        {"talk 3", 3, "visit-4-10001-1001-0", true, 2, 3, false, false, false, 0, "", 0},
        {"met, talked", 3, "fbNum-1-1-1-2-5", true, 2, 1, false, false, true, 0, "", 0},
        {"met, talked, talk's end", 3, "fbNum-1-1-1-2-5", true, 2, 1, false, true, false, 0, "", 0},
        {"met, no NPC", 5, "herolv-10", false, 2, 0, false, false, true, 0, "", 0},
        {"met, step 44 pending", 3, "fbNum-1-1-1-2-5", true, 2, 0, true, false, true, 0, "", 0},
        {"met, tutorial over", 3, "fbNum-1-1-1-2-5", true, 2, 0, false, false, false, 10008, "", 0},
        {"running, NPC", 1, "rolelv-20", true, 1, 0, false, false, false, 10008, "", 0},
        {"running, talked: the stage NPC", 3, "fbNum-1-1-1-2-5", true, 1, 1, false, false, false, 10005, "1_1_2", 0},
        {"running, no NPC, another city", 5, "fbNum-1-1-2-1-1", false, 1, 0, false, false, false, 10006, "", 2},
        {"running, a record without NPC", 1, "rolelv-20", false, 1, 0, false, false, false, 0, "", 0},
        {"no chapter", 3, "fbNum-1-1-9-1-1", false, 1, 0, false, false, false, 0, "", 0},
        {"too few parts", 3, "fbNum-1-1", false, 1, 0, false, false, false, 0, "", 0},
    };
    std::vector<int32_t> claimed;
    int32_t no = 9800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++no;
        TutorialRunning(c.tutorial);
        AddTask(no, c.type, c.condition, c.npc ? std::vector<int32_t>{10008, 1001} : std::vector<int32_t>{0, 0});
        std::shared_ptr<TaskInfo> task = TaskData::Instance().TakeIn(*Q(no, c.status, 0, c.talk));
        ASSERT_NE(task, nullptr);
        role->targetNpcNo = 0;
        role->attachParam.reset();
        SceneData::Instance().scTargetCityNo = 0;
        SceneData::Instance().scAttachParam.reset();
        TaskItemController::Go2FinishTask(task.get(), tasks::ConditionOf(*task), c.autoOnly);
        if (c.claim) claimed.push_back(no);
        EXPECT_EQ(role->targetNpcNo, c.walkTo);
        const std::string* attach = std::any_cast<std::string>(&role->attachParam);
        EXPECT_EQ(attach ? *attach : std::string(), c.attach);
        EXPECT_EQ(SceneData::Instance().scTargetCityNo, c.otherCity);
        if (c.otherCity != 0) {
            const std::string* pending = std::any_cast<std::string>(&SceneData::Instance().scAttachParam);
            EXPECT_EQ(pending ? *pending : std::string(), "1_2_1");
        }
    }
    ASSERT_TRUE(peer.WaitFor(claimed.size(), 5s, 0xA553));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Claims(), claimed);
    SceneData::Instance().scTargetCityNo = 0;
    TaskItemController::Go2FinishTask(nullptr, TaskCondition{}, false);  // nothing without a task
}

TEST_F(TaskGoToRoadTest, TheHudBoxShowsTheFirstMainTaskAndHighlightsWhileTheHudIsInFront) {
    state->firstCharge = 2;  // taken: its panel does not open over the HUD
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {2, 0, 3})}), nullptr);
    ASSERT_TRUE(RunUntil([] { return MainUIPanel::get_Instance() != nullptr; }));
    world.Advance(1.5f);  // the city's title closes
    TaskData& model = TaskData::Instance();
    // The peer's list holds no task: no main task, no box.
    EXPECT_FALSE(Active(std::string(kBox).substr(0, std::string(kBox).size() - 1)));

    TaskDataScreens::UpdateTaskList(model, Reply({Q(1001, 1), Q(3002, 1, 3), Q(3001, 1)}));
    const std::string root = std::string(kBox).substr(0, std::string(kBox).size() - 1);
    ASSERT_TRUE(Active(root)) << world.Dump("UI Root/Camera/MainUIPanel/Left");
    EXPECT_EQ(Text(std::string(kBox) + "Title"), "初战告捷") << "the first of the main tasks";
    EXPECT_EQ(Text(std::string(kBox) + "Progress"), "3/5") << "plain";
    EXPECT_EQ(Text(std::string(kBox) + "Status"), XmlFile::Instance().GetFixedText("TaskPanel_3"))
        << "running, not talked: find the NPC; without one the description stays";
    EXPECT_EQ(Text(std::string(kBox) + "Content"), "通关第一章第二关五次");

    // A talk task: 0/1 with the NPC line until its talk order reaches 2.
    model.GetTaskList() = {Q(3001, 1, 0, 0)};
    TaskDataScreens::RequestTaskDataList(model);
    EXPECT_EQ(Text(std::string(kBox) + "Title"), "拜见使者");
    EXPECT_EQ(Text(std::string(kBox) + "Progress"), "0/1");
    EXPECT_EQ(Text(std::string(kBox) + "Content"), XmlFile::Instance().GetFixedText("TaskPanel_13", {"任务使者"}));
    EXPECT_EQ(Text(std::string(kBox) + "Status"), XmlFile::Instance().GetFixedText("TaskPanel_3"));
    model.GetTaskList() = {Q(3001, 1, 0, 2)};
    TaskDataScreens::RequestTaskDataList(model);
    EXPECT_EQ(Text(std::string(kBox) + "Progress"), "1/1");
    EXPECT_EQ(Text(std::string(kBox) + "Status"), XmlFile::Instance().GetFixedText("TaskPanel_14"));

    // The highlight: on while the HUD is in front, off under another panel and under the loading
    // panel.
    const std::string effect = std::string(kBox) + "effect_UI_renwutixingkuang";
    world.mgr().OpenUI("TaskPanel");
    world.Step();
    EXPECT_FALSE(Active(effect));
    world.mgr().CloseUI("TaskPanel");
    world.Step(2);
    EXPECT_TRUE(Active(effect));
    world.mgr().OpenUI("LoadingPanel");
    world.Step();
    EXPECT_FALSE(Active(effect));
    world.mgr().CloseUI("LoadingPanel");
    world.Step(2);
    EXPECT_TRUE(Active(effect));

    // No main task any more: the box hides.
    model.GetTaskList() = {Q(1001, 1)};
    TaskDataScreens::RequestTaskDataList(model);
    EXPECT_FALSE(Active(root));
}

TEST_F(TaskGoToRoadTest, ADailyRunTaskWalksToTheGateForItsWorldMapCity) {
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {2, 0, 3})}), nullptr);
    world.Step(2);
    TaskData::Instance().GetTaskList() = {Q(6001, 1)};
    ASSERT_NE(world.mgr().OpenUI("TaskPanel"), nullptr);
    ASSERT_TRUE(RunUntil([] { return TaskPanel::get_Instance() && TaskPanel::get_Instance()->Tasks().size() == 1; }));
    world.Step(2);
    ASSERT_TRUE(world.Tap("UI Root/Camera/TaskPanel/RealPanel/TypeBtns/EveryDay"));
    world.Step(2);
    SceneData::Instance().scTargetCityNo = 3;
    ASSERT_TRUE(world.Tap("UI Root/Camera/TaskPanel/RealPanel/EveryDayTask/Panel/Scroll View/ItemGrid/task016001_6001/ButtonGoTo"));
    EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 7);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
    EXPECT_EQ(RoleController::Instance()->targetNpcNo, 10006) << "the gate";
    world.Step(2);
    EXPECT_EQ(world.mgr().GetOpenUI("TaskPanel"), nullptr);
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
}

// The road as a player meets it: the task query fills the HUD's box with the main task, a touch
// walks the role to its NPC; the HUD's task button opens the window, which takes the tasks in one
// per frame; a claimable daily task's reward goes to the peer and its reply removes the row and
// opens the reward window.
TEST_F(TaskGoToRoadTest, TheQueryFillsTheBoxATouchWalksToTheNpcAndADailyClaimComesBack) {
    state->tasks = {{1001, 1, 0, 0, false}, {3001, 1, 0, 0, false}, {2002, 2, 1, 0, false}, {2004, 1, 2, 0, false}};
    state->firstCharge = 2;  // taken: its panel does not open over the HUD
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {2, 0, 3})}), nullptr);
    ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetTaskList().size() == 4; }));
    world.Step(2);
    ASSERT_TRUE(Active(std::string(kBox) + "bg"));
    EXPECT_EQ(Text(std::string(kBox) + "Title"), "拜见使者");
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(std::string(kBox) + "bg"));
    EXPECT_EQ(RoleController::Instance()->targetNpcNo, 10008);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("function of NPC 10008"); }, 20.0f)) << "the role arrives";

    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Left/Task"));
    ASSERT_TRUE(RunUntil([] { return TaskPanel::get_Instance() != nullptr; }));
    TaskPanel* panel = TaskPanel::get_Instance();
    world.Step();  // the window's start queues the list
    size_t seen = panel->Tasks().size();
    for (int frame = 0; frame < 6 && panel->PendingChanges() > 0; ++frame) {
        world.Step();
        EXPECT_LE(panel->Tasks().size(), seen + 1) << "one a frame";
        seen = panel->Tasks().size();
    }
    EXPECT_EQ(panel->Tasks().size(), 4u);
    world.Advance(1.0f);  // the window's slide in
    ASSERT_TRUE(world.Tap("UI Root/Camera/TaskPanel/RealPanel/TypeBtns/EveryDay"));
    world.Step(2);
    const std::string row = "UI Root/Camera/TaskPanel/RealPanel/EveryDayTask/Panel/Scroll View/ItemGrid/task002002_2002";
    ASSERT_TRUE(world.Tap(row + "/ButtonReward"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA553));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    world.Step(3);
    EXPECT_EQ(world.FindAny(row), nullptr);
    EXPECT_EQ(Claims(), std::vector<int32_t>{2002});
}

}  // namespace
}  // namespace game::citytest::task_go_to_road_test

namespace game::citytest::task_go_to_road_test {
namespace {

// The server's side of a talk task: each talk step (0xA555) sets the task's talk order, which the
// next task query reports; the second talk makes the running task claimable.
TEST_F(TaskGoToRoadTest, TalkStepsMoveTheServersTalkOrderAndTheSecondMeetsTheTask) {
    state->tasks = {{3001, 1, 0, 0, false}};
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {2, 0, 3})}), nullptr);
    ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetTask(3001) != nullptr; }));
    struct Step {
        uint8_t talk;
        uint8_t status;  // reported by the next query
    };
    size_t queries = 0;
    for (const auto& r : peer.received()) queries += r.id == 0xA551 ? 1 : 0;
    size_t steps = 0;
    for (const Step s : {Step{1, 1}, Step{2, 2}}) {
        SCOPED_TRACE(static_cast<int>(s.talk));
        TaskMsgSender::UpdateTaskProgress(3001, s.talk);
        ASSERT_TRUE(peer.WaitFor(++steps, 5s, 0xA555));
        TaskMsgSender::QueryTask("");
        ASSERT_TRUE(peer.WaitFor(++queries, 5s, 0xA551));
        ASSERT_TRUE(RunUntil([&] {
            auto quest = TaskData::Instance().GetTask(3001);
            return quest && quest->getNpcTalkOrder() == s.talk;
        }));
        EXPECT_EQ(TaskData::Instance().GetTask(3001)->getStatus(), s.status);
    }
}

}  // namespace
}  // namespace game::citytest::task_go_to_road_test
