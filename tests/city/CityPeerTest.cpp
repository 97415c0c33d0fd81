// The city against a game server on 127.0.0.1: the join request answered, the city loaded
// behind the loading panel with its roles, NPCs, HUD and first queries; the first queries of
// models that already hold data left out; a rejoin after reconnecting that rebuilds the roles
// without a load; the other players' notices inside and outside the city; a reply naming a
// city without Scene row.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "core/NetDelayMgr.h"
#include "model/BagItemData.h"
#include "model/GiftPackagesData.h"
#include "model/MailData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/scene/SceneMsgReceiver.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "ui/UIMgr.h"

namespace game::citytest {

// Pumps the replies to the main thread each frame and notes whether the loading panel was seen.
class CityPump : public engine::Behaviour {
public:
    bool sawLoadingPanel = false;
    void Update() override {
        Client::NetMessageDispather().OnUpdate();
        if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("LoadingPanel")) sawLoadingPanel = true;
    }
};
ENGINE_REGISTER_COMPONENT(CityPump);

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;

// A private copy of the bundled resources whose "Loading" scene has no UI root of its own, so
// the panels stay on the test's kept root (the client keeps one root across loads).
struct ResourceCopy {
    ResourceCopy() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("citypeer_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
            fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        std::ofstream(root / "Scenes" / "Loading.scene.json", std::ios::trunc) << R"({ "name": "Loading", "roots": [] })";
    }
    ~ResourceCopy() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    engine::testing::World::Options Options() const {
        engine::testing::World::Options o;
        o.resourcesRoot = root;
        return o;
    }
    fs::path root;
};

struct CopiedResources {
    ResourceCopy copy;
};

class CityPeerTest : public CopiedResources, public CityWorld {
protected:
    CityPeerTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        engine::GameObject* net = engine::GameObject::Create("SceneMsgReceiver");
        engine::DontDestroyOnLoad(net);
        net->AddComponent<SceneMsgReceiver>();
        pump = net->AddComponent<CityPump>();
        LoadingMgr::enterGame = true;  // past the first change: the plain loading background
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
    }

    // Frames until `predicate` holds; bounded in wall time (a real connection runs meanwhile).
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    bool Connect() {
        auto connected = std::make_shared<std::atomic<int>>(-1);
        Client::GameSocket().SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        return RunUntil([&] { return connected->load() != -1; }) && connected->load() == 1 && peer.WaitForClient(5s);
    }
    // The join reply: city `sceneNo` with the own role at (2, 0, 3) and three others.
    static std::shared_ptr<RoleJoinSceneResp> JoinReply(int32_t sceneNo) {
        auto r = std::make_shared<RoleJoinSceneResp>();
        r->setRoleId(kOwnId);
        r->setSceneNo(sceneNo);
        r->setRolePointList({Role(kOwnId, "Me", 30000001, {2, 0, 3}), Role(40, "Ann", 30000002, {-1, 0, 1}, "", "Reds"),
                             Role(41, "Bob", 35000001, {0, 0, 5}), Role(42, "Cid", 30000004, {3, 0, -2})});
        r->setRoleNum(4);
        return r;
    }
    // The ids of the requests that reached the peer, among those given, in arrival order.
    std::vector<int32_t> Received(const std::vector<int32_t>& among) const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (std::find(among.begin(), among.end(), r.id) != among.end()) ids.push_back(r.id);
        return ids;
    }
    Bytes Payload(int32_t id) const {
        for (const auto& r : peer.received())
            if (r.id == id) return r.payload;
        return {};
    }
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }

    peers::GamePeer peer;
    CityPump* pump = nullptr;
};

// The join, then the city's first queries: chest, magic items, mails, tasks, the four gift
// families, the activities (the first-charge and the phone-binding offers share a request),
// the recharge list and the snatching state.
const std::vector<int32_t> kCityQueries = {
    SM::SERVER_JOIN_SCENE_REQ,
    SM::SERVER_QUERY_CHEST_REQ,
    SM::SERVER_MAGIC_QUERY_REQ,
    SM::SERVER_MAIL_LIST_REQ,
    SM::SERVER_QUERY_QUEST_REQ,
    SM::SERVER_QUERY_CHECKIN_REQ,
    SM::SERVER_QUERY_SEVENDAYLOGIN_REQ,
    SM::SERVER_QUERY_LEVELGIFT_REQ,
    SM::SERVER_ACTIVITY_ONLINETIME_PACKAGE_QUERY_REQ,
    SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ,
    SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ,
    SM::SERVER_ACTIVITY_SEVENDAYS_PACKAGE_QUERY_REQ,
    SM::SERVER_ACTIVITY_PERSISTENT_PACKAGE_QUERY_REQ,
    SM::SERVER_ACTIVITY_TIMELIMIT_ONOFF_QUERY_REQ,
    SM::SERVER_PAYMENTLIST_REQ,
    SM::SERVER_SNATCH_INFO_REQ};

TEST_F(CityPeerTest, TheJoinReplyLoadsTheCityWithItsRolesNpcsHudAndFirstQueries) {
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, JoinReply(1001));
    SceneMsgSender::JoinScene(false, 0);
    ASSERT_TRUE(RunUntil([] {
        return SceneMain::Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
    }));
    EXPECT_TRUE(pump->sawLoadingPanel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "city_001");
    EXPECT_EQ(Payload(SM::SERVER_JOIN_SCENE_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_JOIN_SCENE_REQ), Wire().i32(0).u8(0).b}));

    engine::GameObject* self = world.FindAny("self_31");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->transform()->position(), engine::Vector3(2, 0, 3));
    EXPECT_EQ(ModelName(self), "3001");
    for (const char* other : {"other_40", "other_41", "other_42"}) {
        ASSERT_NE(world.FindAny(other), nullptr) << other;
        EXPECT_NE(ModelName(world.FindAny(other)), "") << other;
    }
    EXPECT_EQ(Text(world.FindAny("other_40"), "HeadTopClubName"), "Reds");
    struct Npc {
        const char* object;
        const char* name;
    };
    for (const Npc& n : {Npc{"npc_10006", "城门守卫"}, Npc{"npc_10005", "副本守卫"}, Npc{"npc_10002", "商人"},
                         Npc{"npc_10003", "竞技场官"}, Npc{"npc_10007", "排行官"}, Npc{"npc_10008", "任务使者"}})
        EXPECT_EQ(Text(world.FindAny(n.object), "HeadTopName"), n.name) << n.object;
    EXPECT_NE(MainUIPanel::get_Instance(), nullptr);

    // Every model was empty: every first query went out, in order, after the join.
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SNATCH_INFO_REQ));
    EXPECT_EQ(Received(kCityQueries), kCityQueries);
    EXPECT_EQ(Payload(SM::SERVER_MAIL_LIST_REQ), Cat({ClientHead(kOwnId, SM::SERVER_MAIL_LIST_REQ), Wire().i32(0).i32(0).b}));
    EXPECT_EQ(Payload(SM::SERVER_QUERY_QUEST_REQ), Cat({ClientHead(kOwnId, SM::SERVER_QUERY_QUEST_REQ), Wire().str("").b}));
    EXPECT_EQ(Payload(SM::SERVER_QUERY_CHEST_REQ), ClientHead(kOwnId, SM::SERVER_QUERY_CHEST_REQ));
}

TEST_F(CityPeerTest, ModelsThatHoldDataAreNotAskedAgain) {
    BagItemData::Instance().InitMagicDetailList({});
    MailData::Instance().SaveMailList({});
    TaskData::Instance().hasTaskData = true;
    GiftPackagesData& gifts = GiftPackagesData::Instance();
    gifts.m_IsValidData_SignIn = gifts.m_IsValidData_Level = true;  // log-in and online gifts still unknown
    ShopPaymentData::Instance().PaymentPackage_IsValidData = true;
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001)}), nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SNATCH_INFO_REQ));
    std::vector<int32_t> expected = kCityQueries;
    for (int32_t asked : {SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_MAGIC_QUERY_REQ, SM::SERVER_MAIL_LIST_REQ,
                          SM::SERVER_QUERY_QUEST_REQ, SM::SERVER_QUERY_CHECKIN_REQ, SM::SERVER_QUERY_LEVELGIFT_REQ,
                          SM::SERVER_PAYMENTLIST_REQ})
        expected.erase(std::find(expected.begin(), expected.end(), asked));
    EXPECT_EQ(Received(kCityQueries), expected);
    BagItemData::Instance().Clear();
    MailData::Instance().Clear();
    gifts.Clear();
    ShopPaymentData::Instance().PaymentPackage_IsValidData = false;
}

TEST_F(CityPeerTest, ARejoinAfterReconnectingRebuildsTheRolesWithoutALoad) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001), Role(40, "Ann", 30000002)});
    ASSERT_NE(city, nullptr);
    world.mgr().CloseUI("MainUIPanel");  // the reconnection closed every panel
    // The reconnection: every role object destroyed, control off.
    SceneData::Instance().ClearRoles();
    city->DisableControl();
    world.Step();
    ASSERT_EQ(world.FindAny("self_31"), nullptr);
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, JoinReply(1001));
    SceneMsgSender::JoinScene(true, 0);
    ASSERT_TRUE(RunUntil([&] { return world.FindAny("self_31") != nullptr; }));
    EXPECT_EQ(SceneMain::Instance(), city);  // the same scene, not loaded again
    EXPECT_FALSE(pump->sawLoadingPanel);
    EXPECT_EQ(Payload(SM::SERVER_JOIN_SCENE_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_JOIN_SCENE_REQ), Wire().i32(0).u8(1).b}));
    for (const char* other : {"other_40", "other_41", "other_42"}) EXPECT_NE(world.FindAny(other), nullptr) << other;
    EXPECT_TRUE(city->roleController->enabled());
    EXPECT_NE(MainUIPanel::get_Instance(), nullptr);
    EXPECT_EQ(Client::get_reSendMessage(), nullptr);  // the reply released the kept request
}

TEST_F(CityPeerTest, OtherPlayersNoticesApplyInTheCityOnly) {
    auto ann = Role(40, "Ann", 30000002);
    auto rename = std::make_shared<NotifyUpdateNameResp>();
    rename->setRoleId(40);
    rename->setRoleName("Anna");
    rename->setClubName("Blues");
    auto dress = std::make_shared<NotifyUpdateEquipResp>();
    dress->setRoleId(40);
    dress->setHeroNo(30000001);
    dress->setEquipNoStr("36000101");

    // Outside the city: the arrival is cached only; rename and equipment are dropped.
    auto arrival = std::make_shared<OtherAddPointResp>();
    arrival->setAddRolePoint(ann);
    Push(SM::SERVER_OTHER_JOIN_SCENE_RESP, arrival);
    Push(SM::SERVER_UPDATE_NAME_RESP, rename);
    Push(SM::SERVER_ROLE_EQUIPCHANGED_NOTIFY, dress);
    ASSERT_TRUE(RunUntil([] { return SceneData::Instance().GetRoleCacheByRoleId(40) != nullptr; }));
    world.Step(5);
    EXPECT_EQ(SceneData::Instance().GetRoleCacheByRoleId(40)->getRoleName(), "Ann");
    EXPECT_EQ(SceneData::Instance().GetRoleCacheByRoleId(40)->getEquipNoStr(), "");
    EXPECT_EQ(world.FindAny("other_40"), nullptr);

    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001)});
    ASSERT_NE(city, nullptr);
    auto bob = std::make_shared<OtherAddPointResp>();
    bob->setAddRolePoint(Role(41, "Bob", 30000002, {4, 0, 4}));
    Push(SM::SERVER_OTHER_JOIN_SCENE_RESP, bob);
    ASSERT_TRUE(RunUntil([&] { return world.FindAny("other_41") != nullptr; }));
    EXPECT_EQ(world.FindAny("other_41")->transform()->position(), engine::Vector3(4, 0, 4));
    rename->setRoleId(41);
    dress->setRoleId(41);
    Push(SM::SERVER_UPDATE_NAME_RESP, rename);
    Push(SM::SERVER_ROLE_EQUIPCHANGED_NOTIFY, dress);
    ASSERT_TRUE(RunUntil([&] { return ModelName(world.FindAny("other_41")) == "3011"; }));
    EXPECT_EQ(Text(world.FindAny("other_41"), "HeadTopName"), "Anna");
    EXPECT_TRUE(city->HasClubName(41));
    EXPECT_EQ(SceneData::Instance().GetRoleCacheByRoleId(41)->getEquipNoStr(), "36000101");

    testsupport::LogCapture log;
    auto npcLeft = std::make_shared<DelPointResp>();
    npcLeft->setAIType(2);
    npcLeft->setChangeAIId(41);
    Push(SM::SERVER_OTHER_EXIT_SCENE_RESP, npcLeft);
    Push(SM::SERVER_OTHER_ROLE_MOVE_RESP, nullptr);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Npc Exit !!"); }));
    EXPECT_NE(world.FindAny("other_41"), nullptr);
    auto left = std::make_shared<DelPointResp>();
    left->setAIType(1);
    left->setChangeAIId(41);
    Push(SM::SERVER_OTHER_EXIT_SCENE_RESP, left);
    ASSERT_TRUE(RunUntil([&] { return world.FindAny("other_41") == nullptr; }));
    EXPECT_EQ(SceneData::Instance().GetRoleCacheByRoleId(41), nullptr);
}

TEST_F(CityPeerTest, AReplyNamingACityWithoutSceneRowLoadsNothing) {
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, JoinReply(999));
    testsupport::LogCapture log;
    const std::string before = engine::SceneManager::GetActiveScene().name;
    SceneMsgSender::JoinScene(false, 0);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("no Scene row for city 999"); }));
    world.Step(10);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, before);
    EXPECT_FALSE(pump->sawLoadingPanel);
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);  // the wait indicator closed
    EXPECT_EQ(SceneData::Instance().GetCurSceneNo(), 999);
}

}  // namespace
}  // namespace game::citytest
