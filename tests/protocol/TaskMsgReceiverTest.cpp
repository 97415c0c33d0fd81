// The task protocol against the game peer, on the shipped first scene's receivers: the requests'
// bytes and wait panel, the task list filling the model (and the world map's NPC marks), the
// hand-in of a type-7 task and of another type with the reward window, a failure and a task
// the table lacks, the task-complete effect played, held back and closed on the test clock, and
// the reward flag's substring rule.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/REZIRurizoDivev.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapPanel.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "uibase/NetDelayMgr.h"
#include "net/NetMessageConfig.h"
#include "net/records/TaskRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/PveWire.h"
#include "protocol/task/TaskMsgReceiver.h"
#include "protocol/task/TaskMsgSender.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"

namespace game::task_msg_receiver_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

constexpr const char* kEffect = "UI Root/Camera/Effect";
constexpr const char* kGain = "UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

std::shared_ptr<QuestInfoRe> Quest(int32_t no, uint8_t status, uint8_t isEffect = 0) {
    auto q = std::make_shared<QuestInfoRe>();
    q->setQuestProtoNo(no);
    q->setStatus(status);
    q->setIsEffect(isEffect);
    return q;
}

// A task list reply: result 1, noStr, the entries (no, status, value, talk, isEffect, run, runs).
Wire ListBody(const std::string& noStr, const std::vector<std::pair<int32_t, uint8_t>>& tasks, uint8_t effectOf = 0) {
    Wire w;
    w.i32(1).str(noStr).i32(static_cast<int32_t>(tasks.size()));
    for (const auto& [no, status] : tasks) w.i32(no).u8(status).i32(1).u8(0).u8(no == effectOf ? 1 : 0).i32(0).i32(0);
    return w;
}

class TaskMsgReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        TaskData::Instance().Clear();
        TaskMsgReceiver::ifNeedPlayEffect = false;
        receiver = TaskMsgReceiver::Instance();
        ASSERT_NE(receiver, nullptr) << "the shipped MessageReceiver carries the task receiver";
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        TaskData::Instance().Clear();
        TaskMsgReceiver::ifNeedPlayEffect = false;
        WorldMapMain::Close();
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    bool Reply(int32_t id, const Wire& body, const std::function<bool()>& arrived) {
        peer.SendRaw(ServerFrame(id, body.b));
        return RunUntil(arrived);
    }
    // The bodies the peer got of that id, after the 24-byte head.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    size_t Effects() const {
        size_t n = 0;
        for (engine::Transform* t : world.camera()->children()) n += t->gameObject()->name() == "Effect" ? 1 : 0;
        return n;
    }
    // A task list in the model: 1001 (type 1), 2002 (type 2) and 7001 (type 7), each claimable.
    void ListThree(uint8_t effectOf = 0) {
        ASSERT_TRUE(Reply(0xA552, ListBody("", {{1001, 2}, {2002, 2}, {7001, 2}}, effectOf),
                          [&] { return TaskData::Instance().GetTaskList().size() == 3; }));
    }

    peers::GamePeer peer;
    testing::ShippedWorld world;
    TaskMsgReceiver* receiver = nullptr;
};

TEST_F(TaskMsgReceiverTest, RequestsCarryTheirBodiesAndOnlyTheHandInWaits) {
    TaskMsgSender::FinishTask(7001);
    EXPECT_TRUE(WaitPanelOpen());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA553));
    EXPECT_EQ(Bodies(0xA553), (std::vector<Bytes>{{0x00, 0x00, 0x1B, 0x59}}));
    NetDelayMgr::Instance().CloseLoadingUI();

    TaskMsgSender::QuerySevenDayLogin();
    TaskMsgSender::RewardSevenDayLogin(3);
    EXPECT_FALSE(WaitPanelOpen());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC07));
    EXPECT_EQ(Bodies(0xCC05), (std::vector<Bytes>{{}})) << "head only";
    EXPECT_EQ(Bodies(0xCC07), (std::vector<Bytes>{{0, 0, 0, 3}}));
}

TEST_F(TaskMsgReceiverTest, AHandInThatCannotBeSentClosesTheWaitPanelAgain) {
    testing::ResetGameConnection();
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    testsupport::LogCapture log;
    TaskMsgSender::FinishTask(2002);
    EXPECT_FALSE(WaitPanelOpen());
    EXPECT_TRUE(log.Contains("request " + std::to_string(0xA553) + " not sent"));
}

TEST_F(TaskMsgReceiverTest, AListFillsTheModelAndMarksTheWorldMapsNpcs) {
    WorldMapMain::Open();
    ListThree();
    std::vector<int32_t> numbers;
    for (const auto& q : TaskData::Instance().GetTaskList()) numbers.push_back(q->getQuestProtoNo());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1001, 2002, 7001}));
    ASSERT_NE(WorldMapMain::Instance(), nullptr);
    EXPECT_EQ(WorldMapMain::Instance()->GetGuideCalls(), (std::vector<std::string>{"ShowNpcEffect"}));
}

TEST_F(TaskMsgReceiverTest, HandInsKeepTypeSevenRemoveOthersAndOpenTheRewardWindow) {
    ASSERT_NE(world.mgr().OpenUI("TaskPanel"), nullptr);
    TaskPanel* panel = TaskPanel::get_Instance();
    ASSERT_NE(panel, nullptr);
    ListThree();
    ASSERT_TRUE(RunUntil([&] { return panel->Tasks().size() == 3 && panel->PendingChanges() == 0; }));
    TaskEveryDay* daily = TaskEveryDay::get_Instance();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->RowOf(2002), nullptr);
    ASSERT_NE(daily->RowOf(7001), nullptr);

    // Type 7: kept with status 3, its daily row updated; the window shows bag "日常任务奖励".
    ASSERT_TRUE(Reply(0xA554, Wire().i32(1).i32(7001), [&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    auto kept = TaskData::Instance().GetTask(7001);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getStatus(), 3);
    ASSERT_NE(daily->RowOf(7001), nullptr);
    EXPECT_EQ(daily->RowOf(7001)->GetComponent<TaskEveryDayItem>()->TaskRow()->m_Status, 3);
    world.Step(2);
    EXPECT_EQ(panel->Tasks().count(7001), 1u) << "a type-7 task keeps its row";
    EXPECT_EQ(world.LabelText(std::string(kGain) + "Title"), "任务完成");
    EXPECT_EQ(world.LabelText(std::string(kGain) + "BtnConfirm/Label"), "确定");
    PackageGainPanel* gain = PackageGainPanel::get_Instance();
    ASSERT_NE(gain, nullptr);
    ASSERT_EQ(gain->m_ItemDataList.size(), 2u);
    EXPECT_EQ(gain->m_ItemDataList[0].ItemName, "money");
    EXPECT_EQ(gain->m_ItemDataList[1].ItemName, "38100001");
    world.mgr().CloseUI("PackageGainPanel");
    world.Step();

    // Type 2: out of the model, the daily tab and the task window; bag "任务奖励".
    ASSERT_TRUE(Reply(0xA554, Wire().i32(1).i32(2002), [&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    testsupport::LogCapture quiet;
    EXPECT_EQ(TaskData::Instance().GetTask(2002), nullptr);
    EXPECT_EQ(daily->RowOf(2002), nullptr);
    EXPECT_NE(daily->RowOf(7001), nullptr);
    world.Step(3);
    EXPECT_EQ(panel->Tasks().count(2002), 0u);
    ASSERT_NE(PackageGainPanel::get_Instance(), nullptr);
    EXPECT_EQ(PackageGainPanel::get_Instance()->m_ItemDataList.size(), 2u);
    EXPECT_EQ(PackageGainPanel::get_Instance()->m_ItemDataList[0].ItemName, "exp");
    world.mgr().CloseAllUI();
    world.Step();
}

TEST_F(TaskMsgReceiverTest, AFailureAMissingRowAndAMissingBagChangeWhatTheySay) {
    ListThree();
    // A failure: the game-error text, the model as it was.
    ASSERT_TRUE(Reply(0xA554, Wire().i32(0).i32(2002), [&] { return !world.LabelText(kTip).empty(); }));
    EXPECT_NE(TaskData::Instance().GetTask(2002), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);

    // A task the table lacks: nothing changes, logged.
    {
        testsupport::LogCapture log;
        ASSERT_TRUE(Reply(0xA554, Wire().i32(1).i32(999), [&] { return log.Contains("999"); }));
        EXPECT_EQ(TaskData::Instance().GetTaskList().size(), 3u);
        EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    }
    // Task 1001's PrizeNo names no PropBag row: the model follows, no window, logged.
    testsupport::LogCapture log;
    ASSERT_TRUE(Reply(0xA554, Wire().i32(1).i32(1001), [&] { return TaskData::Instance().GetTaskList().size() == 2; }));
    EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    EXPECT_TRUE(log.Contains("reward bag 30000003 of task 1001"));
}

TEST_F(TaskMsgReceiverTest, TheEffectPlaysWithAHudAndWaitsWithoutOne) {
    const TaskMsgReceiver::TaskList list{Quest(1001, 1), nullptr, Quest(2002, 2), Quest(7001, 2, 1), Quest(1002, 1, 1)};
    // No HUD: held back, nothing shown; an empty or absent list changes nothing.
    receiver->IfPlayEffect(nullptr);
    const TaskMsgReceiver::TaskList none;
    receiver->IfPlayEffect(&none);
    EXPECT_FALSE(TaskMsgReceiver::ifNeedPlayEffect);
    receiver->IfPlayEffect(&list);
    EXPECT_TRUE(TaskMsgReceiver::ifNeedPlayEffect);
    EXPECT_EQ(Effects(), 0u);

    // The world-map HUD comes up: its check plays it once.
    engine::GameObject* hudObject = engine::GameObject::Create("WorldMapPanel");
    WorldMapPanel* hud = hudObject->AddComponent<WorldMapPanel>();
    hud->ShowTaskComplete();
    EXPECT_FALSE(TaskMsgReceiver::ifNeedPlayEffect);
    ASSERT_EQ(Effects(), 1u);
    hud->ShowTaskComplete();
    EXPECT_EQ(Effects(), 1u);
    engine::GameObject* effect = world.FindAny(kEffect);
    ASSERT_NE(effect, nullptr);
    ASSERT_GT(effect->transform()->childCount(), 0);
    for (engine::Transform* child : effect->transform()->children()) {
        auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->renderQueue, 9000);
    }
    world.Advance(2.9f);
    EXPECT_EQ(Effects(), 1u);
    world.Advance(0.2f);
    EXPECT_EQ(Effects(), 0u) << "gone 3 s later";

    // With the HUD up a list plays at once; two within 3 s close one each.
    receiver->IfPlayEffect(&list);
    EXPECT_FALSE(TaskMsgReceiver::ifNeedPlayEffect);
    world.Advance(1.0f);
    receiver->IfPlayEffect(&list);
    EXPECT_EQ(Effects(), 2u);
    world.Advance(2.1f);
    EXPECT_EQ(Effects(), 1u);
    world.Advance(1.0f);
    EXPECT_EQ(Effects(), 0u);
    engine::Destroy(hudObject);
}

TEST_F(TaskMsgReceiverTest, TheRewardFlagFollowsTheSubstringRuleAndStaysRaised) {
    struct Case {
        uint8_t status;
        const char* ignore;
        bool raised;
    };
    const Case cases[] = {
        {2, "112", false},  // "112" contains "12": skipped
        {2, "", true},
        {1, "", false},
        {2, "13,14", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ignore) + " status " + std::to_string(c.status));
        engine::GameObject* object = engine::GameObject::Create("FlagProbe");
        TaskMsgReceiver* probe = object->AddComponent<TaskMsgReceiver>();
        const TaskMsgReceiver::TaskList list{nullptr, Quest(12, c.status)};
        probe->RefreshCanGetReward(&list, c.ignore);
        EXPECT_EQ(probe->GetCanGetReward(), c.raised);
        // Kept once raised: a later list without a reward, an empty or an absent list.
        const TaskMsgReceiver::TaskList later{Quest(12, 1)};
        probe->RefreshCanGetReward(&later, "");
        probe->RefreshCanGetReward(nullptr, "");
        EXPECT_EQ(probe->GetCanGetReward(), c.raised);
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace game::task_msg_receiver_test
