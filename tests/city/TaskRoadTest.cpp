// A city start against the game peer playing the shared activity scripts, on the shipped first
// scene's receivers: the task list comes through the task receiver, the activity entries of the
// open activities show on the HUD, a task handed in opens its reward window while the
// task-complete effect plays over the panels and goes 3 s later, and a log-out with a new city
// start answers each reply once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "core/REZIRurizoDivev.h"
#include "model/ActivityData.h"
#include "model/GiftPackagesData.h"
#include "model/ShopPaymentData.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/TaskRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/task/TaskMsgReceiver.h"
#include "protocol/task/TaskMsgSender.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace game::citytest::task_road_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

std::shared_ptr<peers::activity::State> RoadState() {
    auto s = std::make_shared<peers::activity::State>();
    s->tasks = {{1001, 1, 0, 0, false}, {2002, 2, 1, 1, false}, {7001, 2, 1, 0, true}};
    s->sevenDaysDay = 2;
    s->sevenDaysSecondsLeft = 3600;
    s->sevenDays = {{1, 101, 2}, {2, 201, 1}};
    s->firstCharge = 2;
    s->timeLimited = {{1, "登录有礼", "每日登录", true, {{1, "登录一天", "1000:money", 1, 1, 1}}}};
    return s;
}

class TaskRoadTest : public ShippedCityWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        TaskMsgReceiver::ifNeedPlayEffect = false;
        ActivityData::get_Instance().Clear();
        GiftPackagesData::Instance().Clear();
        ShopPaymentData::Instance().Clear();
        peers::activity::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        ActivityData::get_Instance().Clear();
        GiftPackagesData::Instance().Clear();
        ShopPaymentData::Instance().Clear();
        TaskMsgReceiver::ifNeedPlayEffect = false;
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    size_t Effects() const {
        size_t n = 0;
        for (engine::Transform* t : world.camera()->children()) n += t->gameObject()->name() == "Effect" ? 1 : 0;
        return n;
    }
    bool Active(const char* path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }

    std::shared_ptr<peers::activity::State> state = RoadState();
    peers::GamePeer peer;
};

TEST_F(TaskRoadTest, ACityStartListsTasksAndAHandInCelebratesOverTheRewardWindow) {
    int lists = 0;
    TaskData::UpdateTaskDataList::Handler onList{this, [&](TaskData::TaskList&) { ++lists; }};
    TaskData::Instance().UpdateTaskDataListEvent += onList;

    ASSERT_NE(EnterCity({}), nullptr);
    ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetTaskList().size() == 3; }));
    // The city start and the HUD's task box each ask while the list is not there yet.
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA551));
    EXPECT_EQ(Bodies(0xA551), (std::vector<Bytes>{{0, 0}, {0, 0}})) << "the empty text";
    ASSERT_NE(MainUIPanel::get_Instance(), nullptr);
    // The open activities' entries: seven days (time left) and the time-limited one.
    ASSERT_TRUE(RunUntil([&] { return ActivityData::get_Instance().m_HasOneTimeLimitActivity; }));
    world.Step(2);
    const std::string icons = "UI Root/Camera/MainUIPanel/TopRight/ActivityRoot/Grid/";
    EXPECT_TRUE(Active((icons + "Icon_5003").c_str())) << "seven days";
    EXPECT_TRUE(Active((icons + "Icon_5004").c_str())) << "time-limited";
    EXPECT_FALSE(Active((icons + "Icon_5002").c_str())) << "the first charge is taken";
    EXPECT_EQ(ActivityData::get_Instance().get_LeftSeconds_SevenDays(), 3600);
    ASSERT_TRUE(RunUntil([&] { return lists >= 2; }));
    world.Step(5);
    EXPECT_EQ(lists, 2) << "each reply handled once";

    // Task 2002 (type 2, listed with isEffect 1) handed in.
    TaskMsgSender::FinishTask(2002);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA553));
    EXPECT_EQ(Bodies(0xA553), (std::vector<Bytes>{{0, 0, 0x07, 0xD2}}));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr) << "the reply closed the wait panel";
    EXPECT_EQ(TaskData::Instance().GetTaskList().size(), 2u);
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "任务完成");
    ASSERT_EQ(Effects(), 1u);
    engine::GameObject* effect = world.FindAny("UI Root/Camera/Effect");
    ASSERT_NE(effect, nullptr);
    for (engine::Transform* child : effect->transform()->children())
        EXPECT_EQ(child->gameObject()->GetComponent<REZIRurizoDivev>()->renderQueue, 9000) << "over every panel";
    world.Advance(3.1f);
    EXPECT_EQ(Effects(), 0u);
    EXPECT_NE(world.mgr().GetOpenUI("PackageGainPanel"), nullptr) << "the window stays until closed";

    // A hand-in the server refuses (taken already): the model stays.
    TaskMsgSender::FinishTask(2002);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA553));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("ReconnectingPanel") == nullptr; }));
    EXPECT_EQ(TaskData::Instance().GetTaskList().size(), 2u);

    // A log-out, then a new city start: the list once more, handled once; 7001 is still listed
    // and 2002 is named finished.
    RoleMsgReceiver::ClearCacheData();
    EXPECT_TRUE(TaskData::Instance().GetTaskList().empty());
    world.mgr().CloseAllUI();
    lists = 0;
    ASSERT_NE(EnterCity({}), nullptr);
    ASSERT_TRUE(RunUntil([] { return TaskData::Instance().GetTaskList().size() == 2; }));
    ASSERT_TRUE(peer.WaitFor(4, 5s, 0xA551));
    ASSERT_TRUE(RunUntil([&] { return lists == 2; }));
    world.Step(5);
    EXPECT_EQ(Bodies(0xA551).size(), 4u);
    EXPECT_EQ(lists, 2) << "each reply handled once";
    EXPECT_TRUE(Client::NetMessageDispather().HasHandler(0xA552));
    EXPECT_TRUE(Client::NetMessageDispather().HasHandler(0xA554));
    TaskData::Instance().UpdateTaskDataListEvent -= onList;
}

}  // namespace
}  // namespace game::citytest::task_road_test
