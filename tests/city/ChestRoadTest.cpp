// The chest screen against a game server on 127.0.0.1, in the client as shipped: the city entered
// from the join reply sends the chest query, whose reply (the gold clock run out) lights the HUD's
// chest dot through the chest clock on "MessageReceiver"; the HUD's chest entry opens
// "NewChestUIPanel" with page 1's prices, dots and clock lines counting on the server clock; the
// gold chest opens its page with the free single draw, whose tap the peer receives as 0xD114 kind
// 3 and refuses: its text shows and page 2's buttons come back; back brings the chests home.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/bag/ChestManager.h"
#include "features/bag/NewChestUIPanel.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/ChestRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/ChestScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/Transform.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::chest_road_test {
namespace {

using namespace std::chrono_literals;

// A base of the fixture and not a member: members are built after all bases, too late for a copy
// whose options go into CityWorld's constructor.
struct CopiedResources {
    testing::ResourceCopy copy{"chestroad_"};
};

constexpr const char* kHud = "UI Root/Camera/MainUIPanel/";
constexpr const char* kPanel = "UI Root/Camera/NewChestUIPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Expected texts come from the same table the client reads, so a reworded entry doesn't break the
// test. Texts with a parameter call GetText directly.
std::string T(const char* key) { return XmlFile::Instance().GetText(key); }

// The server clock stands still for the test.
int64_t gClockMs = 0;
// SetLocalClock takes a plain function pointer, so the time lives in a global and not in the
// fixture. Stepping frames never changes it, which lets the countdown texts be compared exactly.
int64_t TestClock() { return gClockMs; }

using SM = ServerMessage;

// Runs client and peer in one process: the peer answers from the handlers set in SetUp, and the
// client takes replies in while the test steps frames.
class ChestRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    ChestRoadTest() : CityWorld(copy.Options()) {}

    // The connection comes last, after the clock, the state and the handlers, so no request can
    // arrive before its answer is ready.
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        BagItemData::Instance().Clear();
        gClockMs = GlobalData::LocalMilliseconds();
        GlobalData::SetLocalClock(&TestClock);
        // Read after the clock is stopped, so the start times below and the client's countdowns
        // share one instant.
        const int64_t now = GlobalData::get_Instance().GetSystemTime();
        // Silver: 2 of 5 used, 4 of its 10 minutes gone; gold run out an hour ago; hero 72 h from now.
        state.clocks = {5, 2, now - 240'000, now - 49 * 3'600'000LL, now, 10, 48, 72, 3, 7};
        state.draws = {{3, 100, {{901, 38100001, 1, 1}}}};
        // The handler reads the state under the mutex; SetUp fills it without the lock, before the
        // client connects.
        peer.OnRequest(0xD112, 0xD113, nullptr, [this](const MessageBody*) -> std::shared_ptr<MessageBody> {
            std::lock_guard lock(mutex);
            return peers::chest::Query(state);
        });
        // The server refuses the draw (its own reasons): the client shows the text.
        peer.OnRequest<ChestItemReq>(0xD114, 0xD115, [](const ChestItemReq& req) -> std::shared_ptr<MessageBody> {
            return peers::chest::Refusal(peers::chest::kGoldShort, req.getAction());
        });
        // Both ends must agree: the client's side connects while frames run, then the peer
        // confirms that it has the client.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    // Runs after a failed SetUp too, hence the check that UIMgr exists. Socket, dispatcher,
    // message table, bag data and clock are process-wide and would leak into the next test. The
    // socket is disconnected and its completions awaited before the dispatcher and the table are
    // cleared.
    void TearDown() override {
        if (UIMgr::Instance() && UIMgr::Instance()->GetOpenUI("NewChestUIPanel")) UIMgr::Instance()->CloseUI("NewChestUIPanel");
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
        BagItemData::Instance().Clear();
        GlobalData::SetLocalClock(nullptr);
    }
    // Waits by stepping frames, since a reply has no effect on the client until frames run.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    // Game time, not wall time. The cast truncates, so one frame is added to cover the whole span:
    // at 0.02 s a frame, 0.5 s gives 25 + 1 = 26 frames.
    void Seconds(float s) { world.Step(static_cast<int>(s / world.frameTime()) + 1); }
    // The join reply is registered before the request goes out. A failed ASSERT leaves only this
    // helper, not the calling test.
    void JoinCity() {
        auto join = std::make_shared<RoleJoinSceneResp>();
        join->setRoleId(kOwnId);
        join->setSceneNo(1001);
        join->setRolePointList({Role(kOwnId, "Me", 30000001, {2, 0, 3})});
        join->setRoleNum(1);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
        SceneMsgSender::JoinScene(false, 0);
        ASSERT_TRUE(RunUntil([] {
            return MainUIPanel::get_Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
        }));
    }
    // False for a missing object as well as for one switched off itself or through a parent, so a
    // mistyped path would satisfy EXPECT_FALSE.
    bool Active(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Relative to the parent; the path must exist, as the result of the search is not checked.
    engine::Vector3 At(const std::string& path) const { return world.FindAny(path)->transform()->localPosition(); }

    peers::GamePeer peer;
    std::mutex mutex;
    peers::chest::State state;
};

TEST_F(ChestRoadTest, TheCitysChestQueryLightsTheDotAndTheGoldChestsFreeDrawGoesToTheServer) {
    JoinCity();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD112));
    // The peer having the query doesn't mean the client has its reply; this second wait covers the
    // way back.
    ASSERT_TRUE(RunUntil([] { return ChestManager::Instance() && ChestManager::Instance()->initFreeTimesCalls == 1; }));
    world.Step();
    EXPECT_TRUE(Active(std::string(kHud) + "Right/Chest/Prompt")) << "the gold clock ran out";
    NetDelayMgr::Instance().CloseLoadingUI();  // the city's other queries go unanswered here

    ASSERT_TRUE(world.Tap(std::string(kHud) + "Right/Chest"));
    ASSERT_TRUE(RunUntil([] { return NewChestUIPanel::Instance() != nullptr; }));
    world.Step();
    const std::string p1 = std::string(kPanel) + "Page1/";
    EXPECT_EQ(world.LabelText(p1 + "CostLabelLeft"), "10000");
    EXPECT_EQ(world.LabelText(p1 + "CostLabelRight"), "100");
    EXPECT_FALSE(Active(p1 + "EmptyLeft/Prompt"));
    EXPECT_TRUE(Active(p1 + "EmptyRight/Prompt"));
    EXPECT_FALSE(Active(p1 + "EmptyCenter/Prompt"));
    const std::string down = std::string(kPanel) + "Page2/Down/";
    // Left: 10 minutes less the 4 gone leaves 00:06:00. Right: 48 hours counted from 49 hours ago
    // ended an hour ago, so a text without a time. Centre: 72 hours from now, still whole.
    EXPECT_EQ(world.LabelText(down + "TimeLabelLeft"), XmlFile::Instance().GetText("chest_2", {"00:06:00"}));
    EXPECT_EQ(world.LabelText(down + "TimeLabelRight"), T("chest_1"));
    EXPECT_EQ(world.LabelText(down + "TimeLabelCenter"), XmlFile::Instance().GetText("chest_2", {"72:00:00"}));

    ASSERT_TRUE(world.Tap(p1 + "EmptyRight"));
    Seconds(0.5f);
    const std::string gold = std::string(kPanel) + "Gold/";
    EXPECT_EQ(world.LabelText(gold + "Down/CostLabelLeft"), T("chest_4"));
    EXPECT_NE(world.Dump(std::string(kPanel) + "Gold").find(T("chest_4")), std::string::npos) << world.Dump(std::string(kPanel) + "Gold");
    const std::filesystem::path shot = copy.root / "chest-gold-page.png";
    // Checks only that the picture can be written, not what it shows.
    EXPECT_TRUE(world.Screenshot(shot));

    ASSERT_TRUE(world.Tap(gold + "Down/EmptyLeft2"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD114));
    // The action is the payload's last byte. Starting from 0 keeps the check from passing without
    // a request, and the loop keeps the latest one.
    uint8_t kind = 0;
    for (const auto& r : peer.received())
        if (r.id == 0xD114) kind = r.payload.back();
    EXPECT_EQ(kind, 3);
    NewChestUIPanel* screen = NewChestUIPanel::Instance();
    // The request's arrival says nothing about the refusal; canChest turning true again marks it
    // as handled, so the tip and buttons are read only after it.
    ASSERT_TRUE(RunUntil([screen] { return screen->canChest; }));
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetServerErrorText(peers::chest::kGoldShort));
    EXPECT_TRUE(Active(gold + "TopRight/CloseBtn"));
    EXPECT_TRUE(Active(std::string(kPanel) + "Page1"));
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(At(gold + "Down").y, 0.0f) << "the bar back up";

    ASSERT_TRUE(world.Tap(gold + "TopRight/CloseBtn"));
    // Long enough for the way back to end: the positions below are compared exactly, so a chest
    // still moving would fail.
    Seconds(0.6f);
    EXPECT_FALSE(Active(std::string(kPanel) + "Gold"));
    EXPECT_EQ(At(p1 + "EmptyLeft"), engine::Vector3(-314, -33, 0));
    EXPECT_EQ(At(p1 + "EmptyCenter"), engine::Vector3(-3, -33, 0));
    EXPECT_EQ(At(p1 + "EmptyRight"), engine::Vector3(308, -33, 0));

    // Page 1's own close button shuts the whole panel, while the gold page's led back to page 1.
    ASSERT_TRUE(world.Tap(p1 + "TopRight/CloseBtn"));
    world.Step(2);
    EXPECT_FALSE(world.mgr().GetOpenUI("NewChestUIPanel"));
    // The refused draw used nothing up: the gold clock is still past its end, so the HUD keeps its
    // dot.
    EXPECT_TRUE(Active(std::string(kHud) + "Right/Chest/Prompt")) << "a free draw is still ready";
}

}  // namespace
}  // namespace game::citytest::chest_road_test
