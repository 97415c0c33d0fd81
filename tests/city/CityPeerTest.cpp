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
#include "battle/render/GraphicsQualityManager.h"
#include "net/records/TaskRecords.h"
#include "city/CameraFollow.h"
#include "city/MainUIPanel.h"
#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/SceneTransmitFm.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "ui/AutoPathPanel.h"
#include "ui/QLXJoystick.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "net/records/RoleRecords.h"
#include "net/records/FightDeployRecords.h"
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
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/UIMgr.h"
#include "city/NpcClick.h"
#include "features/shop/GoldBuyReceiver.h"
#include "features/shop/GoldBuySender.h"
#include "ui/CommonUtilsPrompts.h"
#include "model/RedDotData.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "platform/widgets/UIButton.h"
#include "net/records/BagRecords.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RedPointRecords.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "net/records/ChatRecords.h"
#include "tables/XmlFile.h"
#include "city/SceneRolePatrol.h"
#include "features/stages/NPCStoryPanel.h"
#include "login/OtherRoleCheckPanel.h"
#include "login/OtherRoleClickPanel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tables/XmlFile.h"
#include "net/records/RoleRecords.h"
#include "model/CommonData.h"
#include "platform/widgets/UIEventListener.h"

namespace game::citytest::city_peer_test {

// Notes whether the loading panel was seen (the shipped receivers pump the replies).
class CityPump : public engine::Behaviour {
public:
    bool sawLoadingPanel = false;
    void Update() override {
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

// The private copy of the bundled resources, made before the world that loads from it.
struct CopiedResources {
    testing::ResourceCopy copy{"citypeer_"};
};

// The client as shipped: the first scene's kept receivers, timers and supervisor.
class CityPeerTest : public CopiedResources, public ShippedCityWorld {
protected:
    CityPeerTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        engine::GameObject* probe = engine::GameObject::Create("LoadingProbe");
        engine::DontDestroyOnLoad(probe);
        pump = probe->AddComponent<CityPump>();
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
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Connect() {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
               peer.WaitForClient(5s);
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
// the recharge list and the snatching state; last the HUD's own first-charge query.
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
    SM::SERVER_SNATCH_INFO_REQ,
    SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ,
    SM::SERVER_QUERY_QUEST_REQ};  // the HUD's task box, whose list is not there yet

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
    ASSERT_TRUE(peer.WaitFor(3, 5s, SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ));
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::SERVER_QUERY_QUEST_REQ));
    EXPECT_EQ(Received(kCityQueries), kCityQueries);
    EXPECT_EQ(Payload(SM::SERVER_MAIL_LIST_REQ), Cat({ClientHead(kOwnId, SM::SERVER_MAIL_LIST_REQ), Wire().i32(0).i32(0).b}));
    EXPECT_EQ(Payload(SM::SERVER_QUERY_QUEST_REQ), Cat({ClientHead(kOwnId, SM::SERVER_QUERY_QUEST_REQ), Wire().str("").b}));
    EXPECT_EQ(Payload(SM::SERVER_QUERY_CHEST_REQ), ClientHead(kOwnId, SM::SERVER_QUERY_CHEST_REQ));
}

TEST_F(CityPeerTest, ModelsThatHoldDataAreNotAskedAgain) {
    BagItemData::Instance().InitMagicDetailList({});
    MailData::Instance().SaveMailList({});
    TaskData::Instance().GetTaskList().push_back(std::make_shared<QuestInfoRe>());
    GiftPackagesData& gifts = GiftPackagesData::Instance();
    gifts.SignInPackage_IsDataValid = gifts.LevelPackage_IsDataValid = true;  // log-in and online gifts still unknown
    ShopPaymentData::Instance().PaymentPackage_IsDataValid = true;
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001)}), nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SNATCH_INFO_REQ));
    ASSERT_TRUE(peer.WaitFor(3, 5s, SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ));
    std::vector<int32_t> expected = kCityQueries;
    for (int32_t asked : {SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_MAGIC_QUERY_REQ, SM::SERVER_MAIL_LIST_REQ,
                          SM::SERVER_QUERY_QUEST_REQ, SM::SERVER_QUERY_CHECKIN_REQ, SM::SERVER_QUERY_LEVELGIFT_REQ,
                          SM::SERVER_PAYMENTLIST_REQ})
        expected.erase(std::find(expected.begin(), expected.end(), asked));
    // The HUD's task box takes the model's list too.
    expected.erase(std::find(expected.begin(), expected.end(), SM::SERVER_QUERY_QUEST_REQ));
    EXPECT_EQ(Received(kCityQueries), expected);
    BagItemData::Instance().Clear();
    MailData::Instance().Clear();
    gifts.Clear();
    TaskData::Instance().Clear();
    ShopPaymentData::Instance().PaymentPackage_IsDataValid = false;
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
    auto* gate = world.FindAny("npc_10006")->GetComponent<SceneTransmitFm>();
    EXPECT_EQ(gate->self.get(), world.FindAny("self_31")->transform());  // the gate follows the new own role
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

// ---- moving in the city ------------------------------------------------------------------------

// The city HUD's joystick.
constexpr const char* kStick = "UI Root/Camera/MainUIPanel/Joystick/stick";

class CityMoveTest : public CityPeerTest {
protected:
    void SetUp() override {
        CityPeerTest::SetUp();
        graphics->set_cityCameraMode(GraphicsQualityManager::CityCameraMode::LookFront);  // camera yaw 0
    }
    // Enters the city with the own role at `at` and a joystick ready for a finger.
    SceneMain* EnterAt(engine::Vector3 at) {
        SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, at)});
        world.Step();
        EXPECT_TRUE(world.CenterOf(std::string(kStick) + "/Base", centre));
        return city;
    }
    engine::Vector3 Self() const { return world.FindAny("self_31")->transform()->position(); }
    std::vector<Bytes> Reports() const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == SM::SERVER_ROLE_MOVE_REQ) out.push_back(r.payload);
        return out;
    }
    static Bytes Report(engine::Vector3 p) {
        return Cat({ClientHead(kOwnId, SM::SERVER_ROLE_MOVE_REQ), Wire().f32(p.x).f32(p.y).f32(p.z).b});
    }
    engine::Vector2 centre;
};

TEST_F(CityMoveTest, TheJoystickStepsTheRoleSlidesAlongTheWallAndReportsItsPosition) {
    SceneMain* city = EnterAt({6.0f, 0, 0});  // the wall of the square begins at x = 8
    ASSERT_NE(city, nullptr);
    const float speed = city->roleController->roleSpeed;
    ASSERT_GT(speed, 0.0f);

    // One frame to the right: a step of speed x frame time along +x (the camera looks north).
    // The joystick reports its first frame as the start, moves from the next.
    world.PointerDown(centre);
    world.PointerMove(centre + engine::Vector2(40, 0));
    world.Step();
    EXPECT_EQ(Self(), engine::Vector3(6.0f, 0, 0));
    world.Step();
    const engine::Vector3 first = Self();
    EXPECT_NEAR(first.x - 6.0f, speed * world.frameTime(), 1e-4f);
    EXPECT_NEAR(first.z, 0.0f, 1e-5f);

    // Straight into the wall: the role stops at it.
    world.Advance(1.0f);
    const engine::Vector3 atWall = Self();
    EXPECT_LT(atWall.x, 8.0f);
    EXPECT_GT(atWall.x, 7.5f);
    EXPECT_NEAR(atWall.z, 0.0f, 1e-4f);
    world.Step(3);
    EXPECT_EQ(Self(), atWall);

    // Slanting into it: the role slides north along it.
    world.PointerMove(centre + engine::Vector2(40, 40));
    world.Advance(1.0f);
    EXPECT_LT(Self().x, 8.0f);
    EXPECT_GT(Self().z, atWall.z + speed * 0.3f);

    // Held past 5 s: one report; released: exactly one more, where the role stands.
    EXPECT_TRUE(Reports().empty());
    world.Advance(3.2f);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_ROLE_MOVE_REQ));
    world.PointerUp(centre + engine::Vector2(40, 40));
    world.Step();
    const engine::Vector3 released = Self();
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::SERVER_ROLE_MOVE_REQ));
    world.Advance(6.0f);
    std::this_thread::sleep_for(50ms);
    const std::vector<Bytes> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], Report(released));
}

TEST_F(CityMoveTest, TheJoystickCancelsAnAutoWalk) {
    SceneMain* city = EnterAt({0, 0, 0});
    ASSERT_NE(city, nullptr);
    city->roleController->AutoPathToOtherCityNpc(1002, SceneNpcInfo::Function::Store, 42);
    world.Step();
    EXPECT_TRUE(city->roleController->isAutoPath);
    SceneData::Instance().worldMapTaskNpcCityNo = 5;
    world.PointerDown(centre);
    world.PointerMove(centre + engine::Vector2(0, 40));
    world.Step(2);
    EXPECT_FALSE(city->roleController->isAutoPath);
    EXPECT_FALSE(world.FindAny("self_31")->GetComponent<OtherRoleController>()->enabled());
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
    EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 0);
    world.PointerUp(centre + engine::Vector2(0, 40));
    world.Step();
}

TEST_F(CityMoveTest, AWalkToAnotherCitysShopEndsAtTheGateWithTheJourneyKept) {
    SceneMain* city = EnterAt({2, 0, 3});
    ASSERT_NE(city, nullptr);
    testsupport::LogCapture log;
    city->roleController->AutoPathToOtherCityNpc(1002, SceneNpcInfo::Function::Store, 42);
    ASSERT_TRUE(world.RunUntil([&] { return log.Contains("function of NPC 10006"); }, 10.0f));
    // Two units in front of the gate at (0, 0, -12), which faces north.
    EXPECT_LT(engine::Vector3::Distance(Self(), {0, 0, -10}), 1e-3f);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 1002);
    EXPECT_EQ(SceneData::Instance().scTargetNpcFunc, SceneNpcInfo::Function::Store);
    EXPECT_EQ(std::any_cast<int>(SceneData::Instance().scAttachParam), 42);
    EXPECT_EQ(log.Count("function of NPC"), 1u);  // the gate's own area lies beyond the walk's end
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_ROLE_MOVE_REQ));  // the final report on arrival
    world.Advance(6.0f);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports().back(), Report(Self()));

    // The same walk in the own city goes straight to the shop keeper, with the parameter.
    log.Clear();
    city->roleController->AutoPathToOtherCityNpc(1001, SceneNpcInfo::Function::Store, 7);
    ASSERT_TRUE(world.RunUntil([&] { return log.Contains("function of NPC 10002"); }, 10.0f));
    EXPECT_EQ(city->roleController->targetNpcNo, 10002);
}

// The portal opens the stage selection the HUD's battle button leads to (the stage NPC's).
TEST_F(CityMoveTest, TheStagePortalOpensTheStageScreenOncePerEntry) {
    testsupport::LogCapture log;
    SceneMain* city = EnterAt({0, 0, 8});  // inside the stage portal at (0, 0, 9) from the start
    ASSERT_NE(city, nullptr);
    world.Step(3);
    auto open = [] { return UIMgr::Instance()->GetOpenUI("PassSelectPanel") != nullptr; };
    ASSERT_TRUE(open());
    EXPECT_FALSE(log.Contains("SelectPassPanel"));
    UIMgr::Instance()->CloseUI("PassSelectPanel");
    world.Step(3);
    EXPECT_FALSE(open());  // still inside: it fired for this entry
    engine::Transform* self = world.FindAny("self_31")->transform();
    self->set_position({0, 0, 0});
    world.Step(2);
    EXPECT_FALSE(open());
    self->set_position({0, 0, 8});  // in again
    world.Step(2);
    EXPECT_TRUE(open());
    EXPECT_FALSE(log.Contains("no such prefab"));
}

TEST_F(CityMoveTest, TheCameraFollowsTheRoleWithItsOffset) {
    SceneMain* city = EnterAt({1, 0, 1});
    ASSERT_NE(city, nullptr);
    CameraFollow* follow = city->GetComponent<CameraFollow>();
    engine::Transform* lookAt = world.FindAny("self_31")->transform()->Find("LookatTarget");
    world.Step();
    auto expected = [&] { return lookAt->position() - city->transform()->forward() * follow->distance + follow->offset; };
    EXPECT_EQ(city->transform()->position(), expected());
    follow->offset = {0, 1, 0};
    world.Step();
    EXPECT_EQ(city->transform()->position(), expected());
}

// ---- taps in the city: NPCs, other players, inspecting them ----

class CityTapTest : public CityMoveTest {
protected:
    static void TapObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        widgets::UIEventListener::Get(go)->OnClick();
    }
    bool IsOpen(std::string_view panel) const { return UIMgr::Instance() && UIMgr::Instance()->GetOpenUI(panel); }
    static constexpr const char* kCheck = "UI Root/Camera/OtherRoleCheckPanel/";
};

// The inspected player: a main hero at level 20 wearing a type-1 and a type-3 piece, a line-up
// with the main hero (status 1) and heroes of deploy status 2 and 4.
std::shared_ptr<QueryOtherAIResp> InspectReply() {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(900);
    info->setHeroNo(30000002);
    info->setHeroLevel(20);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(900);
    hero->setHeroInfo(info);
    auto sword = Piece(36000001, 1);
    sword->getEquipInfo()->setEquipId(501);
    auto helmet = Piece(36000003, 3);
    helmet->getEquipInfo()->setEquipId(503);
    hero->setEquipList({sword, helmet});
    hero->setEquipCount(2);
    auto lined = [](int32_t no, uint8_t status) {
        auto h = std::make_shared<OtherHeroInfo>();
        h->setHeroNo(no);
        h->setStar(3);
        h->setQuality(2);
        h->setDeployStatus(status);
        return h;
    };
    auto r = std::make_shared<QueryOtherAIResp>();
    r->setResult(1);
    r->setOtherRoleId(40);
    r->setOtherRoleName("Ann");
    r->setHeroInfo(hero);
    r->setFightValue(12345);
    r->setHeroList({lined(30000002, 1), lined(35000001, 2), lined(35000002, 4)});
    r->setHeroCount(3);
    return r;
}

TEST_F(CityTapTest, TheRecruitNpcWalksThenOpensRecruitingAndInspectingAPlayerShowsHisHero) {
    XmlFile::Instance().AddFunctionOpenInfo({19, "好友", "rolelv-15", ""});
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(30);
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, -2}), Role(40, "Ann", 30000002, {5, 0, 1})});
    ASSERT_NE(city, nullptr);
    world.Step();

    // The recruit NPC, tapped from afar: the role walks there, then recruiting opens with its query.
    TapObject(world.FindAny("npc_10001"));
    EXPECT_TRUE(city->roleController->isAutoPath);
    ASSERT_TRUE(world.RunUntil([&] { return IsOpen("HeroRecruitUI"); }, 10.0f));
    EXPECT_LT(engine::Vector3::Distance(Self(), {3, 0, 4}), 3.0f);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_RECRUIT_HERO_REQ));
    EXPECT_EQ(Payload(SM::SERVER_RECRUIT_HERO_REQ), ClientHead(kOwnId, SM::SERVER_RECRUIT_HERO_REQ));
    world.mgr().CloseUI("HeroRecruitUI");
    world.Step();

    // Another player nearby: the menu, then inspect against the peer's reply.
    peer.OnMessage(SM::SERVER_CHECK_OTHER_ROLE_REQ, SM::SERVER_CHECK_OTHER_ROEL_RESP, InspectReply());
    TapObject(world.FindAny("other_40"));
    world.Step();
    ASSERT_TRUE(IsOpen("OtherRoleClickPanel"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/OtherRoleClickPanel/ButtonCheck"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen("OtherRoleCheckPanel"); }));
    EXPECT_FALSE(IsOpen("OtherRoleClickPanel"));
    EXPECT_EQ(Payload(SM::SERVER_CHECK_OTHER_ROLE_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_CHECK_OTHER_ROLE_REQ), Wire().i32(40).i32(0).b}));
    world.Step();
    const std::string check = kCheck;
    EXPECT_EQ(world.LabelText(check + "Card/LabelMgr/0LabelName"), "Ann 等级：20");
    EXPECT_EQ(world.LabelText(check + "DetailPanel/FightNum/FightNum"), "12345");
    EXPECT_NE(world.FindAny(check + "Card/Equips/1/1-501-36000001"), nullptr);
    EXPECT_NE(world.FindAny(check + "Card/Equips/2/2"), nullptr);
    EXPECT_NE(world.FindAny(check + "Card/Equips/3/3-503-36000003"), nullptr);
    EXPECT_NE(world.FindAny(check + "CampHero/1/35000001"), nullptr);
    EXPECT_NE(world.FindAny(check + "CampHero/2/2"), nullptr);
    EXPECT_NE(world.FindAny(check + "CampHero/3/35000002"), nullptr);
    // Both players past the friends' level: the friend button is live; a tap asks the peer.
    EXPECT_TRUE(world.IsVisible(check + "Card/ButtonFriend/Label"));
    ASSERT_TRUE(world.Tap(check + "Card/ButtonFriend"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_FRIENDS_ADD_REMOVE_REQ));
    EXPECT_EQ(Payload(SM::SERVER_FRIENDS_ADD_REMOVE_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_FRIENDS_ADD_REMOVE_REQ), Wire().i32(40).i32(0).b}));
    EXPECT_NE(CommonData::Instance().get_OtherHeroInfoRe(), nullptr);
    world.mgr().CloseUI("SystemInfoPanel");
    world.Step();
    ASSERT_TRUE(world.Tap(check + "BtnClose"));
    world.Step();
    EXPECT_FALSE(IsOpen("OtherRoleCheckPanel"));
    EXPECT_EQ(CommonData::Instance().get_OtherHeroInfoRe(), nullptr);
}

TEST_F(CityTapTest, TheEscortTileWalksToTheGateWhichAsksToEnterTheWorldMap) {
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(30);
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setBiaoCheTimes(2);
    RoleData::Instance().set_RoleInfoResp(info);
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0})}), nullptr);
    world.Step();
    ASSERT_NE(world.mgr().OpenUI("ActivityEntryUIPanel"), nullptr);
    world.Step();
    const std::string grid = "UI Root/Camera/ActivityEntryUIPanel/RealPanel/Info/LiLian/Info/ScrollView/Grid/";
    EXPECT_EQ(world.LabelText(grid + "4-5-YaBiao/Label"), "剩余次数：2");
    EXPECT_EQ(world.LabelText(grid + "6-7-Mine/Label"), "消耗体力：3");
    TapObject(world.FindAny(grid + "4-5-YaBiao"));
    world.Step();
    EXPECT_FALSE(IsOpen("ActivityEntryUIPanel"));
    EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 7);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
    ASSERT_TRUE(RunUntil([&] { return !Received({SM::SERVER_WORLDMAP_JOIN_REQ}).empty(); }));
    EXPECT_LT(engine::Vector3::Distance(Self(), {0, 0, -10}), 1e-3f);  // in front of the gate
    EXPECT_EQ(Payload(SM::SERVER_WORLDMAP_JOIN_REQ), ClientHead(kOwnId, SM::SERVER_WORLDMAP_JOIN_REQ));
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// Each NPC function at the level it needs and below it: the panel asked of the panel manager,
// the dialog shown, or the request at the game server.
TEST_F(CityTapTest, NpcFunctionsOpenTheirScreenDialogOrRequest) {
    testsupport::LogCapture log;
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0})}), nullptr);
    world.Step();
    XmlFile& xml = XmlFile::Instance();
    struct Case {
        int32_t npc;
        int16_t level;
        const char* panel;  // opened (or asked for: "can't find ui")
        const char* tip;    // word tip text
        int32_t request;    // at the peer, 0 none
    };
    const Case cases[] = {
        {10001, 1, "HeroRecruitUI", nullptr, SM::SERVER_RECRUIT_HERO_REQ},
        {10003, 22, "AsyncPvpUIPanel", nullptr, 0},
        {10003, 21, nullptr, "主角22级开放", 0},
        {10004, 1, "SyncPvpPanel", nullptr, 0},
        {10007, 1, "RankUIPanel", nullptr, 0},
        {10002, 1, "ShopPanel", nullptr, 0},
        {10008, 1, nullptr, nullptr, 0},  // no current task: nothing
        {10005, 1, "PassSelectPanel", nullptr, 0},
        {10006, 1, nullptr, nullptr, SM::SERVER_WORLDMAP_JOIN_REQ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npc);
        HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(c.level);
        log.Clear();
        NpcClick::OpenNpcFunction(c.npc, {});
        world.Step();
        if (c.panel) {
            EXPECT_TRUE(IsOpen(c.panel) || log.Contains(std::string("can't find ui : ") + c.panel)) << c.panel;
        }
        if (c.tip) {
            EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), c.tip);
        }
        if (c.request) {
            EXPECT_TRUE(peer.WaitFor(1, 5s, c.request));
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    // The stage NPC's parameter: two parts are type 1, three name the type; other counts nothing.
    log.Clear();
    NpcClick::OpenNpcFunction(10005, std::string("2_3"));
    EXPECT_TRUE(log.Contains("stage selection at type 1, chapter 2, stage 3 with details"));
    NpcClick::OpenNpcFunction(10005, std::string("1_2_3"));
    EXPECT_TRUE(log.Contains("stage selection at type 1, chapter 2, stage 3 with details"));
    log.Clear();
    NpcClick::OpenNpcFunction(10005, std::string("4"));
    NpcClick::OpenNpcFunction(10005, std::string("1_2_3_4"));
    EXPECT_FALSE(log.Contains("stage selection"));
    world.mgr().CloseAllUI();
    world.Step();

    // The gate while helping an escort: a dialog, no request.
    SceneData::Instance().isHelpEscorting = true;
    NpcClick::OpenNpcFunction(10006, {});
    world.Step();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"),
              xml.GetText("worldmap_escort_tip_3"));
    EXPECT_EQ(Received({SM::SERVER_WORLDMAP_JOIN_REQ}).size(), 1u);
    SceneData::Instance().isHelpEscorting = false;
    // An NPC without a row opens nothing.
    world.mgr().CloseAllUI();
    world.Step();
    NpcClick::OpenNpcFunction(99999, {});
    world.Step();
    EXPECT_TRUE(log.Contains("NPC 99999 has no row"));
}

// A plain NPC opens within 3 units and not at 3.01; NPCs with a function start a walk; the gate
// and the stage NPC ignore taps; the mission NPC tapped talks.
TEST_F(CityTapTest, TapsOnNpcsByDistanceAndFunction) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0})});
    ASSERT_NE(city, nullptr);
    world.Step();
    engine::GameObject* shop = world.FindAny("npc_10002");
    NpcClick* click = shop->GetComponent<NpcClick>();
    ASSERT_NE(click, nullptr);
    // Made plain for the distance rule.
    click->npcInfo.function = SceneNpcInfo::Function::None;
    engine::GameObject* self = world.FindAny("self_31");
    const engine::Vector3 at = shop->transform()->position();
    testsupport::LogCapture log;
    self->transform()->set_position(at + engine::Vector3(3.01f, 0, 0));
    TapObject(shop);
    EXPECT_FALSE(log.Contains("function of NPC 10002"));
    self->transform()->set_position(at + engine::Vector3(3.0f, 0, 0));
    TapObject(shop);
    EXPECT_TRUE(log.Contains("function of NPC 10002"));
    world.Step();
    world.mgr().CloseAllUI();
    world.Step();

    for (const char* portal : {"npc_10006", "npc_10005"}) {
        log.Clear();
        EXPECT_FALSE(world.FindAny(portal)->GetComponent<NpcClick>()->tappable) << portal;
        TapObject(world.FindAny(portal));
        EXPECT_FALSE(city->roleController->isAutoPath) << portal;
    }
    // The mission NPC tapped from next to it: its talk panel.
    self->transform()->set_position(world.FindAny("npc_10008")->transform()->position() + engine::Vector3(0, 0, 2));
    NpcClick::OpenNpcFunction(10008, true);
    world.Step();
    EXPECT_TRUE(IsOpen("NpcTalkPanel"));
    // From afar a tap on an NPC with a function starts the walk.
    TapObject(world.FindAny("npc_10003"));
    EXPECT_TRUE(city->roleController->isAutoPath);
    EXPECT_EQ(city->roleController->targetNpcNo, 10003);
}

// The player menu next to the figure, kept 100 units from the sides and 20 from the top and
// bottom; it closes once the own role is more than 13 units away.
TEST_F(CityTapTest, ThePlayerMenuStaysOnScreenAndClosesFarAway) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0}), Role(40, "Ann", 30000002, {4, 0, 0})});
    ASSERT_NE(city, nullptr);
    world.Step();
    engine::GameObject* ann = world.FindAny("other_40");
    engine::GameObject* self = world.FindAny("self_31");
    const int halfH = widgets::UIRoot::list().front()->manualHeight / 2;
    const int halfW = static_cast<int>(static_cast<long long>(halfH * 2) * engine::Screen::width() / engine::Screen::height()) / 2;
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (float dx : {-40.0f, 40.0f, 0.0f})
        for (float dy : {-40.0f, 40.0f, 0.0f}) {
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            city->GetComponent<CameraFollow>()->set_enabled(false);
            camera->transform()->set_position(ann->transform()->position() + engine::Vector3(dx, dy, -10));
            camera->transform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));
            TapObject(ann);
            engine::Transform* menu = world.mgr().GetOpenUI("OtherRoleClickPanel");
            ASSERT_NE(menu, nullptr);
            const engine::Vector3 p = menu->localPosition();
            EXPECT_GE(p.x, 100 - halfW);
            EXPECT_LE(p.x, halfW - 100);
            EXPECT_GE(p.y, 20 - halfH);
            EXPECT_LE(p.y, halfH - 20);
            EXPECT_EQ(menu->GetComponent<OtherRoleClickPanel>()->targetId, 40);
            EXPECT_EQ(menu->GetComponent<OtherRoleClickPanel>()->targetName, "Ann");
        }
    // 13 units away the menu stays; past them it closes (the player wanders: measured from him).
    if (auto* patrol = ann->GetComponent<SceneRolePatrol>()) patrol->set_enabled(false);
    if (auto* follower = ann->GetComponent<OtherRoleController>()) follower->set_enabled(false);
    city->roleController->modelAgentTra = self->transform();
    self->transform()->set_position(ann->transform()->position() + engine::Vector3(0, 0, 12.9f));
    world.Step(2);
    EXPECT_TRUE(IsOpen("OtherRoleClickPanel"));
    self->transform()->set_position(ann->transform()->position() + engine::Vector3(0, 0, 13.1f));
    world.Step(2);
    EXPECT_FALSE(IsOpen("OtherRoleClickPanel"));
    // Beyond 10 units a tap opens nothing; a name without a 32-bit id neither.
    TapObject(ann);
    world.Step();
    EXPECT_FALSE(IsOpen("OtherRoleClickPanel"));
    self->transform()->set_position(ann->transform()->position() + engine::Vector3(0, 0, 1));
    ann->set_name("other_99999999999");
    testsupport::LogCapture log;
    TapObject(ann);
    world.Step();
    EXPECT_FALSE(IsOpen("OtherRoleClickPanel"));
    EXPECT_TRUE(log.Contains("names no 32-bit role id"));
}

// Arriving at the mission NPC from a task walk opens the task's story; closing it reports the
// next talk step once.
TEST_F(CityTapTest, ATaskConversationReportsTheNextTalkStepOnce) {
    TaskInfo task;
    task.No = 7001;
    task.Name = "talk";
    task.NPCStoryNo = 801;
    task.m_NPCTalkSequence = 0;
    StoryInfo story;
    story.id = 801;
    story.storyPointList.push_back(StoryPointInfo{});
    story.storyPointList.back().No = 5;
    XmlFile::Instance().AddStoryInfo(story);
    TaskData::Instance().StoreCurrentTask(task);
    auto quest = std::make_shared<QuestInfoRe>();
    quest->setQuestProtoNo(7001);
    TaskData::Instance().GetTaskList().push_back(quest);
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0})}), nullptr);
    world.Step();
    NpcClick::OpenNpcFunction(10008, {});
    world.Step();
    NPCStoryPanel* conversation = NPCStoryPanel::Instance();
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->pointInfo.No, 5);
    conversation->Close();
    conversation->Close();
    world.Step();
    EXPECT_FALSE(IsOpen("NPCStoryPanel"));
    EXPECT_EQ(TaskData::Instance().get_m_CurrentTaskInfo()->m_NPCTalkSequence, 1);
    EXPECT_EQ(quest->getNpcTalkOrder(), 1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SET_NPCTALK_REQ));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Received({SM::SERVER_SET_NPCTALK_REQ}).size(), 1u);
    EXPECT_EQ(Payload(SM::SERVER_SET_NPCTALK_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_SET_NPCTALK_REQ), Wire().i32(7001).u8(1).b}));
    // A story without points opens nothing.
    StoryInfo empty;
    empty.id = 802;
    XmlFile::Instance().AddStoryInfo(empty);
    task.NPCStoryNo = 802;
    TaskData::Instance().StoreCurrentTask(task);
    NpcClick::OpenNpcFunction(10008, {});
    world.Step();
    EXPECT_FALSE(IsOpen("NPCStoryPanel"));
    TaskData::Instance().set_m_CurrentTaskInfo(nullptr);
}

}  // namespace
}  // namespace game::citytest::city_peer_test

namespace game::citytest::city_peer_test {
namespace {

// The HUD as a player meets it after the join: the values read off its widgets, the
// first-charge query at the peer, the head's details sliding in, the function panel after its
// change, the locks of the smelting, friend and guild entries and their requests at the peer.
TEST_F(CityPeerTest, TheHudOfTheJoinedCityShowsTheRoleAndLeadsToItsFeatures) {
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setRoleName("Aria");
    info->setCoin(5200);
    info->setMoney(250000);
    RoleData::Instance().set_RoleInfoResp(info);
    auto detail = std::make_shared<RoleDetailResp>();
    detail->setSp(42);
    detail->setEnergy(3);
    RoleData::Instance().set_RoleDetail(detail);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(3);
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(8);
    HeroData::Instance().GetMainHeroInfoRe()->setFightValue(4321);
    HeroData::Instance().set_PreMainHeroLv(8);
    HeroData::Instance().set_FightHeros(HeroData::FightDeployList{std::make_shared<FightDeployRe>(1, uint8_t(1))});
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, JoinReply(1001));
    SceneMsgSender::JoinScene(false, 0);
    ASSERT_TRUE(RunUntil([] {
        return MainUIPanel::get_Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
    }));
    const std::string hud = "UI Root/Camera/MainUIPanel/";
    EXPECT_EQ(world.LabelText(hud + "TopLeft/Head/LabelName"), "Aria");
    EXPECT_EQ(world.LabelText(hud + "TopLeft/Head/LabelRoleLevel"), "[fff3db]8");
    EXPECT_EQ(world.SpriteName(hud + "TopLeft/Head/VIPInfo/vipLv"), "vip_3");
    EXPECT_EQ(world.SpriteName(hud + "TopLeft/Head/VIPInfo/vipSp"), "vip1");
    EXPECT_EQ(world.LabelText(hud + "Top/MoneyBar/Gold/LabelGold"), "5200");
    EXPECT_EQ(world.LabelText(hud + "Top/MoneyBar/Money/LabelMoney"), "25万");
    // VIP 3 of the bundled table: stamina cap 130, energy cap 65.
    EXPECT_EQ(world.LabelText(hud + "TopLeft/Head/LabelSp"), "[ffe14f]42[ffffff]/130");
    EXPECT_EQ(world.LabelText(hud + "TopLeft/Head/LabelEnergy"), "[ffe14f]3[ffffff]/65");
    std::string digits;
    for (int k = 1; k <= 7; ++k)
        if (world.IsVisible(hud + "TopLeft/Head/FightValue/4321/" + std::to_string(k)))
            digits += world.SpriteName(hud + "TopLeft/Head/FightValue/4321/" + std::to_string(k));
    EXPECT_EQ(digits, "4321");
    // The HUD's own first-charge query: actType 2.
    ASSERT_TRUE(peer.WaitFor(3, 5s, SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ));
    Bytes last;
    for (const auto& r : peer.received())
        if (r.id == SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ) last = r.payload;
    EXPECT_EQ(last, Cat({ClientHead(kOwnId, SM::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ), Bytes{0x02}}));

    // The head: the role's details slide in from the left.
    ASSERT_TRUE(world.Tap(hud + "TopLeft/Head"));
    engine::Transform* details = world.mgr().GetOpenUI("ClickHeadInfo");
    ASSERT_NE(details, nullptr);
    EXPECT_LT(details->localPosition().x, 0.0f);
    world.Advance(1.0f);
    EXPECT_EQ(details->localPosition().x, 0.0f);
    world.mgr().CloseUI("ClickHeadInfo");
    world.Step(2);

    // The function button: the panel opens once its 0.12 s change is over.
    ASSERT_TRUE(world.Tap(hud + "Right/Function"));
    world.Advance(0.08f);
    EXPECT_FALSE(world.IsVisible(hud + "Right/FunctionPanel/2"));
    world.Advance(0.08f);
    EXPECT_TRUE(world.FindAny(hud + "Right/FunctionPanel")->activeInHierarchy());

    // Smelting opens at level 20: its lock shows and a tap tells the level.
    EXPECT_TRUE(world.FindAny(hud + "BottomRight/BottomFunc/3/Lock")->activeSelf());
    ASSERT_TRUE(world.Tap(hud + "BottomRight/BottomFunc/3"));
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "主角20级开放");

    // Friends open at 8 (the main hero's level): the list query goes out. The guild opens at
    // 22: nothing goes out.
    world.Advance(0.5f);
    ASSERT_TRUE(world.Tap(hud + "Right/FunctionPanel/4"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_FRIENDS_REFRESH_REQ));
    EXPECT_EQ(Payload(SM::SERVER_FRIENDS_REFRESH_REQ), ClientHead(kOwnId, SM::SERVER_FRIENDS_REFRESH_REQ));
    ASSERT_TRUE(world.Tap(hud + "Right/FunctionPanel/7"));
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(22);
    ASSERT_TRUE(world.Tap(hud + "Right/FunctionPanel/7"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::GET_CLUB_INFO_REQ));
    EXPECT_EQ(Received({SM::GET_CLUB_INFO_REQ}).size(), 1u);  // the locked tap sent nothing
    EXPECT_EQ(Payload(SM::GET_CLUB_INFO_REQ), ClientHead(kOwnId, SM::GET_CLUB_INFO_REQ));

    RoleData::Instance().set_RoleInfoResp(nullptr);
    RoleData::Instance().set_RoleDetail(nullptr);
    HeroData::Instance().set_FightHeros(std::nullopt);
    HeroData::Instance().set_PreMainHeroLv(1);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
}


// The HUD against the game server: pushed red dots on the buttons and roots, a channel line in
// the preview with the blinking button, a team line's tap asking to join, and a stamina
// purchase through the plus button, the offer and OK.
class HudPeerTest : public CityPeerTest {
protected:
    void SetUp() override {
        CityPeerTest::SetUp();
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Me");
        info->setCoin(5000);
        info->setBuySpTime(1);
        RoleData::Instance().set_RoleInfoResp(info);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setSp(100);
        RoleData::Instance().set_RoleDetail(detail);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(3);  // three stamina purchases a day, the highest level
        GoldBuyInfo::set_CanBuy(true);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, JoinReply(1001));
        SceneMsgSender::JoinScene(false, 0);
        ASSERT_TRUE(RunUntil([] { return MainUIPanel::get_Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }));
    }
    void TearDown() override {
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        ChatMsgReceiver::mMainCityMsg.clear();
        ChatMsgReceiver::mList.clear();
        ChatMsgReceiver::mPList.clear();
        for (uint8_t kind = 0; kind < 40; ++kind) RedDotData::Instance().UpdateRedDotData(kind, 0);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        GoldBuyInfo::set_CanBuy(true);
        CityPeerTest::TearDown();
    }
    static std::string Hud(const std::string& path) { return "UI Root/Camera/MainUIPanel/" + path; }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(Hud(path));
        return go && go->activeSelf();
    }
    std::string ChatSprite() const {
        return world.FindAny(Hud("Left/Message"))->GetComponent<widgets::UIButton>()->normalSprite();
    }
    size_t Count(int32_t id) const { return Received({id}).size(); }
};

TEST_F(HudPeerTest, PushedRedDotsLightButtonsAndRootsAsThePlayerSeesThem) {
    auto push = std::make_shared<PopRedPointResp>();
    push->setResult(1);
    // Hero icon (2), a friend request (17) and a guild application (19).
    push->setRedPoint((1 << 2) | (1 << 17) | (1 << 19));
    Push(SM::SERVER_POPREDPOINT_RESP, push);
    ASSERT_TRUE(RunUntil([&] { return Shown("BottomRight/BottomFunc/1/Prompt"); }));
    EXPECT_TRUE(Shown("Right/FunctionPanel/4/Prompt"));
    EXPECT_TRUE(Shown("Right/FunctionPanel/7/Prompt"));
    EXPECT_TRUE(Shown("Right/Function/Prompt"));       // the function panel is folded away
    EXPECT_FALSE(Shown("BottomRight/ShrinkBtn/Prompt"));  // the bottom bar is shown
    EXPECT_FALSE(Shown("BottomRight/BottomFunc/0/Prompt"));

    push = std::make_shared<PopRedPointResp>();
    push->setResult(1);
    push->setRedPoint(1 << 2);  // the friend and guild dots gone
    Push(SM::SERVER_POPREDPOINT_RESP, push);
    ASSERT_TRUE(RunUntil([&] { return !Shown("Right/FunctionPanel/4/Prompt"); }));
    EXPECT_FALSE(Shown("Right/Function/Prompt"));
    EXPECT_TRUE(Shown("BottomRight/BottomFunc/1/Prompt"));
}

TEST_F(HudPeerTest, AChannelLineShowsInThePreviewAndATeamLineTapAsksToJoin) {
    auto line = std::make_shared<ChatResp>();
    line->setResult(1);
    line->setMsgType(6);
    line->setSendRoleId(1234);
    line->setSendRoleName("Ann");
    line->setMsgContent("go");
    line->setVipLevel(2);
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(80);  // the team channel is open
    Push(SM::SERVER_CHAT_RESP, line);
    ASSERT_TRUE(RunUntil([&] { return Shown("Left/Message/Window_6_1234"); }));
    EXPECT_TRUE(ChatMsgReceiver::hasNew);
    ASSERT_EQ(ChatMsgReceiver::mList.size(), 1u);
    const std::string preview = world.LabelText(Hud("Left/Message/Window_6_1234/Label"));
    EXPECT_EQ(preview, ChatMsgReceiver::GetMainCityMsg(6, "Ann", "go", 2));
    EXPECT_NE(preview.find("[ffa600][VIP2][-]"), std::string::npos) << preview;
    EXPECT_NE(preview.find("[fde67b]Ann[-]"), std::string::npos) << preview;
    const std::string sprite = ChatSprite();
    world.Advance(0.75f);
    EXPECT_NE(ChatSprite(), sprite) << "the chat button blinks";

    ASSERT_TRUE(world.Tap(Hud("Left/Message/Window_6_1234")));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_MUTUAL_JOIN_TEAM_REQ));
    EXPECT_EQ(Payload(SM::SERVER_MUTUAL_JOIN_TEAM_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_MUTUAL_JOIN_TEAM_REQ), Wire().i32(1234).b}));

    // A private line: the button's point, the preview of channel 5.
    auto personal = std::make_shared<PersonalChatResp>();
    personal->setResult(1);
    personal->setRoleId(77);
    personal->setRoleName("Bo");
    personal->setMsgContent("hi");
    Push(SM::SERVER_PERSONALCHAT_RESP, personal);
    ASSERT_TRUE(RunUntil([&] { return Shown("Left/Message/Window_5_0"); }));
    EXPECT_TRUE(Shown("Left/Message/Point"));
    EXPECT_TRUE(ChatMsgReceiver::hasNewP);
}

// Stamina and energy bought as the player buys them: the plus button, the offer, OK twice before
// the answer and one request; then what the answer credits, on the HUD's label, the day's count
// up by one and the next purchase offered at its price. Each answer's resource pair is applied
// whatever was bought: the stamina purchase's names the stamina gained, the energy purchase's the
// gold paid, its energy coming in the server's own push after the answer.
TEST_F(HudPeerTest, StaminaAndEnergyAreBoughtThroughThePlusButtonsTheOfferAndOkOnce) {
    const std::string tip = "UI Root/Camera/GoldBuyTip/RealPanel/";
    struct Case {
        const char* what;
        uint8_t buyType;
        const char* plus;
        void (*ok)(std::any);       // the offer's OK
        const char* gainKey;
        int32_t gain, price, nextPrice;
        int made;                   // today's purchases before this one (allowance 3 and 4 at VIP 3)
        int offeredAs;              // the offer's count: the stamina's the purchases made, the energy's this one's ordinal
        uint8_t sourceType;         // the answer's resource pair
        int32_t sourceChange;
        int32_t pushedEnergy;       // 0: no push
        const char* label;          // the HUD label that shows the credit
        std::string shown;          // what it then shows, or a part of it
    };
    const Case cases[] = {
        {"stamina", 2, "ButtonAddSp", &MainUIPanel::DoBuyThew, "buy_thew_tip2", 120, 100, 200, 1, 1, 3, 120, 0, "TopLeft/Head/LabelSp", "[ffe14f]220["},
        {"energy", 4, "ButtonAddEnergy", &CommonUtilsPrompts::DoBuyEnergy, "buy_energy_tip2", 60, 50, 100, 0, 1, 2, -50, 60, "Top/MoneyBar/Gold/LabelGold", "4950"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.mgr().CloseUI("GoldBuyTip");
        world.Step();
        const size_t sent = Count(SM::SERVER_BUY_GoldHand_REQ);
        auto bought = std::make_shared<GoldBuyResp>();
        bought->setResult(1);
        bought->setBuyType(c.buyType);
        bought->setSourceType(c.sourceType);
        bought->setSourceChange(c.sourceChange);
        peer.OnMessage(SM::SERVER_BUY_GoldHand_REQ, SM::SERVER_BUY_GoldHand_RESP, bought);
        const int allowance = c.buyType == 2 ? 3 : 4;
        auto made = [&] {
            const QueryRoleInfoResp& info = *RoleData::Instance().get_RoleInfoResp();
            return int{c.buyType == 2 ? info.getBuySpTime() : info.getBuyEnergyTime()};
        };
        ASSERT_EQ(made(), c.made);

        ASSERT_TRUE(world.Tap(Hud("TopLeft/Head/") + c.plus));
        ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GoldBuyTip") != nullptr; }));
        const XmlFile& texts = XmlFile::Instance();
        EXPECT_EQ(world.LabelText(tip + "GoldSp/Label1"), texts.GetText("buy_SpAndEnergy", {std::to_string(c.price)}));
        EXPECT_EQ(world.LabelText(tip + "Label3"), texts.GetText(c.gainKey, {std::to_string(c.gain)}));
        EXPECT_EQ(world.LabelText(tip + "Label4"),
                  texts.GetText("buy_times_tip", {std::to_string(c.offeredAs), std::to_string(allowance)}));
        // OK twice before the answer: one request.
        c.ok({});
        c.ok({});
        ASSERT_TRUE(RunUntil([&] { return made() == c.made + 1; }));
        if (c.pushedEnergy) {
            auto push = std::make_shared<NotifyRefEgResp>();
            push->setEnergy(c.pushedEnergy);
            push->setRefFlag(1);
            Push(SM::SERVER_UPDATE_EG_RESP, push);
            ASSERT_TRUE(RunUntil([&] { return RoleData::Instance().get_RoleDetail()->getEnergy() == c.pushedEnergy; }));
            EXPECT_NE(world.LabelText(Hud("TopLeft/Head/LabelEnergy")).find("[ffe14f]" + std::to_string(c.pushedEnergy) + "["),
                      std::string::npos);
        }
        EXPECT_EQ(Count(SM::SERVER_BUY_GoldHand_REQ), sent + 1);
        Bytes request;
        for (const auto& r : peer.received())
            if (r.id == SM::SERVER_BUY_GoldHand_REQ) request = r.payload;
        EXPECT_EQ(request,
                  Cat({ClientHead(kOwnId, SM::SERVER_BUY_GoldHand_REQ), Wire().u8(c.buyType).u8(0).b}));
        const std::string label = world.LabelText(Hud(c.label));
        EXPECT_NE(label.find(c.shown), std::string::npos) << label;
        EXPECT_TRUE(GoldBuyInfo::CanBuy());
        EXPECT_EQ(world.LabelText(tip + "GoldSp/Label1"), texts.GetText("buy_SpAndEnergy", {std::to_string(c.nextPrice)}));
        EXPECT_EQ(world.LabelText(tip + "Label4"),
                  texts.GetText("buy_times_tip", {std::to_string(c.made + 1), std::to_string(allowance)}));
    }
}

// The plus buttons' checks in their order, each from a fresh state.
TEST_F(HudPeerTest, ThePlusButtonsOfferWhatTheAllowanceTheBagAndTheVipLevelLeave) {
    const std::string dialog = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
    struct Case {
        const char* what;
        uint8_t vip;
        uint8_t boughtSp;
        int32_t sp;
        bool potion;
        const char* opens;        // the panel that opens ("" none)
        const char* times;        // GoldBuyTip's times text, or the dialog's text key
    };
    const Case cases[] = {
        {"allowance 3, 2 made", 3, 2, 100, false, "GoldBuyTip", "2/3"},
        {"3 made with a potion", 3, 3, 100, true, "GoldBuyTip", "3/3"},
        {"used up below the highest VIP", 2, 2, 100, false, "VIPPrivilegeTip", ""},
        {"used up at the highest VIP", 4, 4, 100, false, "", "buy_thew_unable"},
        {"stamina at 999", 3, 1, 999, false, "", "buy_SpAndEnergy_Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.mgr().CloseUI("GoldBuyTip");
        world.mgr().CloseUI("VIPPrivilegeTip");
        world.Step();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vip);
        RoleData::Instance().get_RoleInfoResp()->setBuySpTime(c.boughtSp);
        RoleData::Instance().get_RoleDetail()->setSp(c.sp);
        BagItemData::Instance().Clear();
        if (c.potion) {
            auto item = std::make_shared<BagItemRe>();
            item->setItemId(1);
            item->setItemNo(38300021);
            item->setItemNum(1);
            item->setItemType(5);
            BagItemData::Instance().InitBagItemList({item});
        }
        MainUIPanel::OnAddSpHandler(nullptr);
        world.Step();
        if (*c.opens) {
            ASSERT_NE(UIMgr::Instance()->GetOpenUI(c.opens), nullptr);
            if (std::string(c.opens) == "GoldBuyTip") {
                const std::string made = std::string(c.times).substr(0, 1), allowed = std::string(c.times).substr(2);
                EXPECT_EQ(world.LabelText("UI Root/Camera/GoldBuyTip/RealPanel/Label4"),
                          XmlFile::Instance().GetText("buy_times_tip", {made, allowed}));
            }
        } else {
            EXPECT_EQ(UIMgr::Instance()->GetOpenUI("GoldBuyTip"), nullptr);
            EXPECT_EQ(world.LabelText(dialog), XmlFile::Instance().GetText(c.times));
        }
    }
    BagItemData::Instance().Clear();

    // Gold, and the VIP badge's effect.
    MainUIPanel::OnAddGoldHandler(nullptr);
    world.Step();
    EXPECT_NE(UIMgr::Instance()->GetOpenUI("ShopUIPanel"), nullptr);
}

}  // namespace
}  // namespace game::citytest::city_peer_test
