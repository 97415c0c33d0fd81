// The mine fights against a game server on 127.0.0.1, on the shipped client: the mine line-up's
// start (an occupation of mine 57, a robbery of role 1001's occupation), the replies loading
// "zc_Tongyong_yw _X2" behind the loading panel, the fight on automatic (the battle panel's
// button) on the test clock with a seeded generator, the report the server receives field by
// field, the end reply's victory panel, and the report screen's way back (0xAC0F) keeping the
// mine for the map's reopening of it. Its own executable: the shipped client booted in a fresh
// process, untouched by what other battle tests leave behind.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/worldmap/MineFight.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/UnitySocket.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ArenaScripts.h"
#include "peers/GamePeer.h"
#include "peers/StageScripts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace mine_road_peer_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::MineFight;
using game::MineRobData;
using pvetest::Bytes;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr int64_t kMainHeroId = 101;
constexpr int32_t kStart = 0xAA01, kFightEnd = 0xAA09, kWayBack = 0xAC0F;

// The into-fight reply of fight 7057: the own side of three (the main hero 101 first, strong)
// and, for a robbery, three weak defending sides (the first led by a red main hero).
std::shared_ptr<game::IntoFightResp> Reply(int32_t type) {
    using peers::arena::Side;
    std::vector<std::shared_ptr<game::FightSideData>> sides{
        Side(0, "", {{kMainHeroId, 30000001, 1, 0, 9000, 900, 300, {10001}},
                     {kMainHeroId + 1, 35000001, 2, 0, 7000, 600, 200, {}},
                     {kMainHeroId + 2, 35000002, 3, 0, 7000, 600, 200, {}}})};
    if (type == 19) {
        sides.push_back(Side(1, "Bob", {{9001, 30000002, 1, 0, 400, 20, 5, {}}, {9002, 35000002, 2, 0, 300, 20, 5, {}}}));
        sides.push_back(Side(1, "Cid", {{9101, 35000001, 1, 0, 300, 20, 5, {}}}));
        sides.push_back(Side(1, "Dee", {{9201, 35000002, 1, 0, 300, 20, 5, {}}, {9202, 35000001, 2, 0, 300, 20, 5, {}}}));
    }
    return peers::arena::IntoFightReply(type, type == 18 ? "50000057" : "57,1001", 7057, std::move(sides));
}

class MineRoad : public ShippedBattleScene {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void Play(int32_t type);

protected:
    void SetUp() override {
        BattleScene::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadFightTables();
        ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadHeroUpColorInfo,
                                             &game::LoadDataFormXML::LoadHeroUpCostInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
                                             &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadMonsterInfo}));
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        // A heartbeat answer of an earlier connection must not make the supervisor judge this one.
        game::Client::GameSocket().ResetReceiveTime();
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        game::HeroData::Instance().Clear();
        for (int64_t id : {kMainHeroId, kMainHeroId + 1, kMainHeroId + 2}) {
            auto info = std::make_shared<game::HeroInfoRe>();
            info->setHeroId(static_cast<int32_t>(id));
            info->setHeroNo(id == kMainHeroId ? 30000001 : id == kMainHeroId + 1 ? 35000001 : 35000002);
            info->setDeployStatus(id == kMainHeroId ? 1 : 0);
            auto hero = std::make_shared<game::HeroDetailRe>();
            hero->setHeroId(static_cast<int32_t>(id));
            hero->setHeroInfo(info);
            game::HeroData::Instance().GetHeroDic().Add(static_cast<int32_t>(id), hero);
        }
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("Ann");
        game::RoleData::Instance().set_RoleInfoResp(role);
        auto login = std::make_shared<game::UserLoginResp>();
        login->setRoleId(kRoleId);
        game::RoleData::Instance().set_UserData(login);
        MineRobData::Clear();
        ASSERT_TRUE(world_.booted());
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        MineRobData::Clear();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::HeroData::Instance().Clear();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::RoleData::Instance().set_UserData(nullptr);
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }
    static bool Sleep(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    static bool Connect(peers::GamePeer& peer) {
        auto connected = std::make_shared<std::atomic<int>>(-1);
        game::UnitySocket& socket = game::Client::GameSocket();
        socket.SocketInit("127.0.0.1", peer.port(), game::UnitySocket::OnSocketConnectHandler(&socket, [connected](bool ok) {
                              connected->store(ok ? 1 : 0);
                          }));
        return Sleep([&] { return connected->load() != -1; }) && connected->load() == 1 && peer.WaitForClient(5s);
    }
    bool WallUntil(const std::function<bool()>& done, float seconds = 5.0f) {
        return game::testing::RunFramesUntil(done, [this] { world_.Step(); }, seconds);
    }
    static Bytes Body(const peers::GamePeer& peer, int32_t id) {
        Bytes body;
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= 24) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    static size_t Count(const peers::GamePeer& peer, int32_t id) {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
};

void MineRoad::Play(int32_t type) {
    peers::GamePeer peer;
    peer.OnMessage(kStart, 0xAA02, peers::stage::StartReply());
    peer.OnMessage(kStart, 0xAA07, Reply(type));
    peer.OnMessage(kFightEnd, 0xAA06, peers::arena::EndReply(type));
    ASSERT_TRUE(Connect(peer));

    // The line-up in mine mode: two heroes placed, then the start.
    MineRobData& data = MineRobData::Instance();
    data.SetTempOpType(type == 18 ? MineRobData::OperateType::MINE : MineRobData::OperateType::ROB);
    data.ResetDeployList(57, type == 18 ? 0 : 1001);
    data.UpdateTempDeployPos(kMainHeroId + 1, 2);
    data.UpdateTempDeployPos(kMainHeroId + 2, 3);
    MineFight::DeployOver(data);
    ASSERT_TRUE(peer.WaitFor(1, 5s, kStart));
    const Bytes lines = Wire().i32(2).i32(kRoleId).i32(102).u8(2).i32(kRoleId).i32(103).u8(3).b;
    EXPECT_EQ(Body(peer, kStart), pvetest::Cat({Wire().u8(static_cast<uint8_t>(type)).u8(1).str(type == 18 ? "57,0" : "57,1001").b, lines}));

    bool sawLoading = false;
    ASSERT_TRUE(WallUntil(
        [&] {
            if (world_.mgr().GetOpenUI("LoadingPanel")) sawLoading = true;
            return FightMain::s_instance() && !Registry().getRedWarriorList().empty();
        },
        10));
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_Tongyong_yw _X2");
    engine::Random::InitState(57);
    game::NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 15));
    ASSERT_TRUE(Until([this] { return world_.mgr().GetOpenUI("FightPanel") != nullptr; }, 5));
    EXPECT_EQ(Registry().getRedWarriorList().size(), 2u) << (type == 18 ? "the two guards" : "the first side");
    ASSERT_TRUE(world_.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnAuto"));
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 600)) << "the fight is decided";
    EXPECT_EQ(Registry().getBattleResult(), game::EBattleResult::BR_BlueSideWin);
    if (type == 19) {
        EXPECT_EQ(Registry().getRedWarriorList().size(), 5u) << "every defending side entered";
        // Every side came (3); with no side left the count goes on rising at each check once the
        // last army has stood alone for 1.3 s, which a slow run reaches before the fight ends.
        EXPECT_GE(data.enemyIndex, 3);
    }
    // A send queued behind one still in flight goes out from a later frame: frames run meanwhile.
    ASSERT_TRUE(WallUntil([&] { return Count(peer, kFightEnd) >= 1; }));

    // The report: every army but the guards, side, HP now and as built, then the fixed fields.
    Wire expected;
    std::vector<Warrior*> reported;
    for (Warrior* w : Registry().GetWarriorList())
        if (w->getWarriorData().armyId.find("NPC_") == std::string::npos && !w->isScryed) reported.push_back(w);
    EXPECT_EQ(reported.size(), type == 18 ? 3u : 8u);
    expected.i32(static_cast<int32_t>(reported.size()));
    for (Warrior* w : reported) {
        float built = 0;
        for (const auto& d : FightData::Instance().getBlueWarriorDataList())
            if (d.armyId == w->getWarriorData().armyId) built = d.curHp;
        expected.i64(0).str("").u8(0).u8(static_cast<uint8_t>(w->getWarriorData().side)).f32(w->get_CurrHp()).f32(built).f32(0);
    }
    expected.i64(7057).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(0).i32(0);
    EXPECT_EQ(Body(peer, kFightEnd), expected.b);
    EXPECT_EQ(Count(peer, kFightEnd), 1u) << "one report";

    // The end reply's victory panel, the report screen and its way back.
    ASSERT_TRUE(WallUntil([this] { return world_.mgr().GetOpenUI("BRSuccessPanel") != nullptr; }));
    world_.Advance(2.0f);
    ASSERT_TRUE(world_.Tap("UI Root/Camera/BRSuccessPanel/Texture"));
    world_.Advance(0.4f);
    ASSERT_TRUE(world_.mgr().GetOpenUI("BRBattleReportPanel") != nullptr);
    world_.Advance(2.0f);
    ASSERT_TRUE(world_.Tap("UI Root/Camera/BRBattleReportPanel/Texture"));
    world_.Step();
    if (world_.mgr().GetOpenUI("BRBattleReportPanel")) {
        ASSERT_TRUE(world_.Tap("UI Root/Camera/BRBattleReportPanel/Texture"));
    }
    ASSERT_TRUE(WallUntil([&] { return Count(peer, kWayBack) >= 1; }));
    EXPECT_EQ(data.lastFightMineId, 57) << "the map reopens that mine";
    game::Client::GameSocket().Close();
    game::Client::GameSocket().WaitForCompletions();
}

TEST(MineRoadPeer, AnOccupationAndARobberyOfThreeSidesAreFoughtOnAutomaticReportedAndLedBack) {
    for (int32_t type : {18, 19}) {
        SCOPED_TRACE(type);
        MineRoad road;
        road.Start();
        if (!HasFailure()) road.Play(type);
        road.Stop();
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace

}  // namespace mine_road_peer_test
