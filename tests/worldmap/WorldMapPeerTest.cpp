// The world map against a game server on 127.0.0.1, in the client as shipped (the first scene's
// kept receivers pump the replies): the map requests as laid on the wire; id lists, moves, map
// NPCs, fight notices, the stay text and the players around the camera on and off the map; the
// own protection on the test clock; the receiver's registration table; and the road from the
// role's log-in into the city, out onto the map and back.
#include "worldmap/MapPeer.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapSelfMoveController.h"

namespace game::worldmaptest::world_map_peer_test {
namespace {

TEST_F(WorldMapPeerTest, TheReceiverRegistersItsTableInOrder) {
    const std::vector<int32_t> expected = {
        0xAB05, 0xAB02, 0xAB03, 0xAB01, 0xAB08, 0xAC18,                                          // city
        0xAC05, 0xAC07, 0xAC08, 0xAC09, 0xAC0A, 0xAC0C, 0xAC11, 0xAC0E, 0xAC10, 0xAC14, 0xAC16, 0xAC17,  // map
        0xAC26, 0xAC1B, 0xAC24, 0xAC1D, 0xAC2A, 0xAC1F, 0xAC21, 0xAC27, 0xAC2B, 0xAC29, 0xAC2E,          // escort
        0xB202, 0xB218, 0xB204, 0xB220, 0xB206, 0xB208, 0xB210, 0xB212, 0xB214, 0xB216, 0xB226, 0xB222,  // mines
        0xB224, 0xB228,
        0xAC2C};
    ASSERT_EQ(expected.size(), 44u);
    std::vector<int32_t> ids;
    for (const auto& e : SceneMsgReceiver::Table()) ids.push_back(e.id);
    EXPECT_EQ(ids, expected);
    for (int32_t id : expected) EXPECT_TRUE(Client::NetMessageDispather().HasHandler(id)) << std::hex << id;
}

TEST_F(WorldMapPeerTest, TheMapRequestsGoOutAsLaidOnTheWire) {
    SceneMsgSender::WorldMapReachNpc(99999);
    SceneMsgSender::WorldMapReachNpc(100000);
    SceneMsgSender::WorldMapFight(5, 257);
    SceneMsgSender::WorldMapStayNpc(0x103, 2);
    SceneMsgSender::WorldMapSelfMove({1.5f, 9.0f, -2.25f});
    SceneMsgSender::WorldMapIntoFight("Bob");
    SceneMsgSender::WorldMapShowOther({-3.7f, 0.0f, 12.9f}, false);  // off the map: nothing
    WorldMapSelfMoveController::SetPausePoint();
    SceneMsgSender::WorldMapGo();
    EXPECT_FALSE(WorldMapSelfMoveController::HasPausePoint());
    WorldMapMain::Open();
    SceneMsgSender::WorldMapShowOther({-3.7f, 0.0f, 12.9f}, false);
    SceneMsgSender::WorldMapShowOther({-0.5f, 0.0f, 40.0f}, true);
    WorldMapMain::Close();
    ASSERT_TRUE(peer.WaitFor(2, 5s, SM::SERVER_WORLDMAP_SHOW_OTHER_REQ));

    const std::vector<int32_t> order = {0xAC12, 0xAC12, 0xAC0D, 0xAC13, 0xAC06, 0xAC19, 0xAC04, 0xAC15, 0xAC15};
    EXPECT_EQ(Received({0xAC12, 0xAC0D, 0xAC13, 0xAC06, 0xAC19, 0xAC04, 0xAC15}), order);
    const auto reach = Payloads(0xAC12);
    EXPECT_EQ(reach[0], Cat({ClientHead(kOwnId, 0xAC12), {0x00, 0x01, 0x86, 0x9F, 0x01}}));
    EXPECT_EQ(reach[1], Cat({ClientHead(kOwnId, 0xAC12), {0x00, 0x01, 0x86, 0xA0, 0x02}}));
    EXPECT_EQ(Payloads(0xAC0D)[0], Cat({ClientHead(kOwnId, 0xAC0D), {0x00, 0x00, 0x00, 0x05, 0x01}}));
    EXPECT_EQ(Payloads(0xAC13)[0], Cat({ClientHead(kOwnId, 0xAC13), {0x03, 0x00, 0x00, 0x00, 0x02}}));
    EXPECT_EQ(Payloads(0xAC06)[0],
              Cat({ClientHead(kOwnId, 0xAC06), {0x3F, 0xC0, 0x00, 0x00, 0xC0, 0x10, 0x00, 0x00}}));
    EXPECT_EQ(Payloads(0xAC19)[0], Cat({ClientHead(kOwnId, 0xAC19), {0x00, 0x03, 'B', 'o', 'b'}}));
    EXPECT_EQ(Payloads(0xAC04)[0], ClientHead(kOwnId, 0xAC04));
    const auto around = Payloads(0xAC15);
    EXPECT_EQ(around[0],
              Cat({ClientHead(kOwnId, 0xAC15), {0xFF, 0xFF, 0xFF, 0xFD, 0x00, 0x00, 0x00, 0x0C, 0x00}}));
    EXPECT_EQ(around[1],
              Cat({ClientHead(kOwnId, 0xAC15), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x01}}));
}

TEST_F(WorldMapPeerTest, IdListsMovesAndNpcsApplyToTheCacheAndTheLoadedMap) {
    // Off the map: arrivals and NPCs are cached, nothing is built; the own move reply is dropped.
    for (int32_t id : {12, 34, 56})
        Push(0xAC08, wm::Role(id, std::string("R").append(std::to_string(id)), 30000002,
                              static_cast<float>(id), 1.0f));
    Push(0xAC0C, wm::NpcsIn("1,,2,"));
    Push(0xAC07, wm::Moved("12", {}));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{12, 34, 56}));
    EXPECT_EQ(WorldMapData::Instance().GetNpcCacheList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(world.FindAny("other_12"), nullptr);

    // The map's start builds them.
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 0, 0));
    WorldMapMain* map = EnterMap();
    ASSERT_NE(map, nullptr);
    for (const char* name : {"other_12", "other_34", "other_56", "self_31", "mapnpc_1", "mapnpc_2"})
        EXPECT_NE(world.FindAny(name), nullptr) << name;

    struct Case {
        const char* list;
        std::vector<int32_t> left;
    };
    testsupport::LogCapture log;
    for (const Case& c : {Case{",", {12, 34, 56, kOwnId}}, Case{"", {12, 34, 56, kOwnId}},
                          Case{"12,,34,", {56, kOwnId}}, Case{"x,77", {56, kOwnId}}}) {
        SCOPED_TRACE(c.list);
        Push(0xAC09, [&] {
            auto r = std::make_shared<AreaDelResp>();
            r->setDelRoleId(c.list);
            return r;
        }());
        ASSERT_TRUE(Sync());
        EXPECT_EQ(CachedIds(), c.left);
    }
    EXPECT_TRUE(log.Contains("\"x\"")) << "a part that is not a number is logged";
    world.Step();
    EXPECT_EQ(world.FindAny("other_12"), nullptr);
    EXPECT_EQ(world.FindAny("other_34"), nullptr);

    // A move of an uncached role changes nothing; a cached one moves.
    Push(0xAC0A, wm::OtherMoved(99, 5, 5, 1, 0));
    Push(0xAC0A, wm::OtherMoved(56, 7.5f, -4.0f, 4, 2));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{56, kOwnId}));
    EXPECT_EQ(world.FindAny("other_99"), nullptr);
    EXPECT_TRUE(RunUntil([&] {
        return world.FindAny("other_56")->transform()->position() == engine::Vector3(7.5f, 0.0f, -4.0f);
    })) << "it walks to its new point";
    EXPECT_EQ(WorldMapData::Instance().GetRoleCache(56)->getStatus(), 4);

    // The own move answered on the map: one leaves, one comes.
    Push(0xAC07, wm::Moved("56", {wm::Role(70, "New", 30000004, 3, 3)}));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{kOwnId, 70}));
    EXPECT_NE(world.FindAny("other_70"), nullptr);

    // NPCs leave; an empty list leaves them.
    Push(0xAC11, wm::NpcsOut(""));
    Push(0xAC11, wm::NpcsOut("1"));
    ASSERT_TRUE(Sync());
    world.Step();
    EXPECT_EQ(WorldMapData::Instance().GetNpcCacheList(), (std::vector<int32_t>{2}));
    EXPECT_EQ(world.FindAny("mapnpc_1"), nullptr);
    EXPECT_NE(world.FindAny("mapnpc_2"), nullptr);
}

TEST_F(WorldMapPeerTest, FightNoticesShowTheirTipStopTheWalkAndResetTheTargets) {
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 0, 0));
    ASSERT_NE(EnterMap(), nullptr);
    auto* walker = world.FindAny("self_31")->GetComponent<WorldMapSelfMoveController>();
    ASSERT_NE(walker, nullptr);
    SceneData& scene = SceneData::Instance();

    // Type 2: the tip closes by itself after 3 s.
    walker->AutoPath({300, 0, 80}, 0);
    world.Step(2);
    ASSERT_TRUE(walker->IsWalking());
    scene.scTargetCityNo = 7;
    scene.worldMapTaskNpcCityNo = 9;
    ASSERT_TRUE(PushAndWait(0xAC10, wm::FightNotice(2, "Bob"),
                            [&] { return UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(kTipLabel), XmlFile::Instance().GetText("worldmap_fight_2", {"Bob"}));
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_EQ(walker->GetStopCount(), 1);
    EXPECT_EQ(scene.scTargetCityNo, 0);
    EXPECT_EQ(scene.worldMapTaskNpcCityNo, 0);
    world.Advance(2.8f);
    EXPECT_NE(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr);
    world.Advance(0.4f);
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr);

    // Type 1: the fight against the role is asked for; the tip stays.
    Push(0xAC10, wm::FightNotice(1, "Cid"));
    ASSERT_TRUE(Sent(0xAC19, 1));
    EXPECT_EQ(Payloads(0xAC19)[0], Cat({ClientHead(kOwnId, 0xAC19), {0x00, 0x03, 'C', 'i', 'd'}}));
    world.Advance(4.0f);
    EXPECT_EQ(world.LabelText(kTipLabel), XmlFile::Instance().GetText("worldmap_fight_1", {"Cid"}));
    EXPECT_EQ(walker->GetStopCount(), 2);

    // A refused attack closes the tip and shows the code's text.
    Push(0xAC0E, wm::FightReply(20001));
    ASSERT_TRUE(RunUntil([&] { return UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel") == nullptr; }));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetServerErrorText(20001));

    // Without the own object: logged, no walk to stop, the targets still reset.
    WorldMapDataScreens::RemoveRoleObj(WorldMapData::Instance(), kOwnId);
    scene.scTargetCityNo = 3;
    testsupport::LogCapture log;
    Push(0xAC10, wm::FightNotice(2, "Dan"));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("no walk to stop"); }));
    EXPECT_EQ(scene.scTargetCityNo, 0);
    EXPECT_EQ(world.LabelText(kTipLabel), XmlFile::Instance().GetText("worldmap_fight_2", {"Dan"}));
}

TEST_F(WorldMapPeerTest, TheStayReplyFloatsTheNpcsText) {
    ASSERT_TRUE(PushAndWait(0xAC14, wm::StayReply(1), [&] { return !world.LabelText(kWordTip).empty(); }));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_destroy_foods", {"山贼"}));
}

TEST_F(WorldMapPeerTest, PlayersAroundTheCameraAreDroppedWhileTheCityLoadsAndCachedOnce) {
    auto reply = [](std::vector<int32_t> ids) {
        wm::Roles roles;
        for (int32_t id : ids)
            roles.push_back(wm::Role(id, std::string("P").append(std::to_string(id)), 30000002, 1, 2));
        return wm::Around(1, "", roles);
    };
    // While the loading panel takes the player to the city: dropped.
    LoadingMgr::Instance()->Load("city_001", true);
    ASSERT_NE(UIMgr::Instance()->GetOpenUI("LoadingPanel"), nullptr);
    Dispatch(0xAC16, reply({50}));
    EXPECT_TRUE(CachedIds().empty());
    ASSERT_TRUE(RunUntil([] { return SceneMain::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }));

    // While the map itself loads: applied, and built by the map's start.
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 0, 0));
    LoadingMgr::Instance()->Load("WorldMap", true);
    Dispatch(0xAC16, reply({50, 51}));
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{kOwnId, 50, 51}));
    ASSERT_TRUE(RunUntil([] { return WorldMapMain::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }));
    ASSERT_TRUE(Sent(0xAC15, 1)) << "the map asks for the players around the own role";

    // The same role in a second reply: one record (the new one) and one object.
    engine::GameObject* first51 = world.FindAny("other_51");
    ASSERT_NE(first51, nullptr);
    auto again = reply({51, 52});
    again->getAddRoleList()[0]->setRoleName("Q51");
    testsupport::LogCapture log;
    Push(0xAC16, again);
    ASSERT_TRUE(RunUntil([] { return WorldMapData::Instance().GetRoleCache(52) != nullptr; }));
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{kOwnId, 50, 51, 52}));
    EXPECT_EQ(WorldMapData::Instance().GetRoleCache(51)->getRoleName(), "Q51") << "the later record";
    EXPECT_EQ(WorldMapData::Instance().GetRoleObj(51), first51);
    EXPECT_FALSE(log.Contains("already registered")) << "no second object for a role";

    // Another code shows its text.
    Push(0xAC16, wm::Around(20001, "", {}));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kWordTip) == XmlFile::Instance().GetServerErrorText(20001); }));
    EXPECT_NE(WorldMapMain::Instance(), nullptr);

    // 128009: back to the city.
    Push(0xAC16, wm::Around(SceneMsgReceiver::kBackToCity, "", {}));
    ASSERT_TRUE(Sent(0xAB04, 1));
    EXPECT_EQ(Payloads(0xAB04)[0], Cat({ClientHead(kOwnId, 0xAB04), {0x00, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(WorldMapPeerTest, TheOwnProtectionEndsOnTheTestClockAndReportsThePosition) {
    // No protection: no timer.
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 4, 6, 0, 0));
    ASSERT_NE(EnterMap(), nullptr);
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapMain::kProtectTimer));
    world.Step();
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapMain::kProtectTimer));

    // 30 s: status and protection 0 and the position reported, at 30 s and not before.
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    EXPECT_EQ(WorldMapMain::Instance(), nullptr);
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 4, 6, 2, 30));
    ASSERT_NE(EnterMap(), nullptr);
    // Game time runs five times as fast as real time, so the connection's own clock stays calm.
    engine::Time::set_timeScale(5.0f);
    world.Advance(29.8f / 5.0f);
    auto own = WorldMapData::Instance().GetRoleCache(kOwnId);
    EXPECT_EQ(own->getStatus(), 2);
    EXPECT_EQ(Count(0xAC06), 0u);
    world.Advance(0.4f / 5.0f);
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(own->getStatus(), 0);
    EXPECT_EQ(own->getProtectPVPTime(), 0);
    ASSERT_TRUE(Sent(0xAC06, 1));
    EXPECT_EQ(Payloads(0xAC06)[0], Cat({ClientHead(kOwnId, 0xAC06), Wire().f32(4).f32(6).b}));
}

// From the log-in into the city, out through the gate as its NPC does, around on the map and back.
TEST_F(WorldMapPeerTest, TheRoadGoesFromTheLogInThroughTheCityOntoTheMapAndBack) {
    peers::role::ScriptRoad(peer, kOwnId, 0, 1'700'000'000'000, {});
    auto join = std::make_shared<RoleJoinSceneResp>();
    join->setRoleId(kOwnId);
    join->setSceneNo(1001);
    join->setRolePointList({citytest::Role(kOwnId, "Ann", 30000001, {2, 0, 3})});
    join->setRoleNum(1);
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
    peer.OnMessage(0xAC04, 0xAC05, wm::Enter({wm::Role(kOwnId, "Ann", 30000001, 120, 80)}));
    peer.OnMessage(0xAC15, 0xAC16,
                   wm::Around(1, "", {wm::Role(50, "Fen", 30000002, 128, 86), wm::Role(51, "Gus", 30000004, 110, 92, 4)}));

    // The log-in screen over its role stage, as the Login scene shows them; its start resets the
    // game connection, which is made again.
    engine::GameObject::Create("CreateSelectRoleMgr")->AddComponent<CreateSelectRoleMgr>();
    ASSERT_NE(UIMgr::Instance()->OpenUI("LoginUIPanel"), nullptr);
    world.Step();
    if (!Client::GameSocket().get_IsConnected()) {
        ASSERT_TRUE(Connect());
    }
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(peers::role::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return GlobalData::m_LoginType.load() == LoginType::LoginTwo; }));
    ASSERT_TRUE(RoleMsgSender::ReqRoleLogin(peers::role::kAccount, "pw", kOwnId, "v"));
    ASSERT_TRUE(RunUntil([] { return MainUIPanel::get_Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }, 30.0f));

    // The gate NPC's function, as its click runs it; an escort route left from an earlier visit
    // of the map does not survive the walk out.
    const SceneNpcInfo* gate =
        XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), SceneNpcInfo::Function::Outside);
    ASSERT_NE(gate, nullptr);
    WorldMapSelfMoveController::SetEscorting(true);
    NpcClick::OpenNpcFunction(gate->no, {});
    EXPECT_FALSE(WorldMapSelfMoveController::IsEscorting());
    ASSERT_TRUE(Sent(0xAC04, 1));
    EXPECT_EQ(Payloads(0xAC04)[0], ClientHead(kOwnId, 0xAC04));
    ASSERT_TRUE(RunUntil([] { return WorldMapMain::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }, 20.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "WorldMap");
    ASSERT_TRUE(RunUntil([&] { return world.FindAny("other_50") && world.FindAny("other_51"); }));
    EXPECT_EQ(Payloads(0xAC15)[0], Cat({ClientHead(kOwnId, 0xAC15), Wire().i32(120).i32(80).u8(0).b}));
    EXPECT_EQ(world.FindAny("other_50")->transform()->position(), engine::Vector3(128, 0, 86));
    EXPECT_NE(world.FindAny("self_31"), nullptr);

    Push(0xAC10, wm::FightNotice(2, "Fen"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(kTipLabel), XmlFile::Instance().GetText("worldmap_fight_2", {"Fen"}));
    world.Advance(3.2f);
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoTipsPanel"), nullptr);

    const size_t joins = Count(0xAB04);
    Push(0xAC16, wm::Around(SceneMsgReceiver::kBackToCity, "", {}));
    ASSERT_TRUE(Sent(0xAB04, joins + 1));
    EXPECT_EQ(Payloads(0xAB04).back(), Cat({ClientHead(kOwnId, 0xAB04), Wire().i32(0).u8(0).b}));
    ASSERT_TRUE(RunUntil([] {
        return SceneMain::Instance() && MainUIPanel::get_Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
    }, 20.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "city_001");
    EXPECT_EQ(WorldMapMain::Instance(), nullptr);
    EXPECT_TRUE(WorldMapData::Instance().GetRoleCacheList().empty());
}

}  // namespace
}  // namespace game::worldmaptest::world_map_peer_test
