// The arena fight against a game server on 127.0.0.1, on the shipped client: the challenge from
// the arena screen's match tab, the start and into-fight replies loading "zc_jingjichang" behind
// the loading panel with both sides where the arena places them, the fight played on automatic
// (the battle panel's button) on the test clock with a seeded generator to its outcome, the
// report the server receives 1.5 s into the result state, and its end reply opening the arena's
// result screen. The same seed sends the same bytes.
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/PassInitData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "features/pvp/PvpResultPanel.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ArenaScripts.h"
#include "peers/GamePeer.h"
#include "peers/StageScripts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "support/PeerLink.h"
#include "net/UnitySocket.h"
#include "uibase/NetDelayMgr.h"

namespace arena_road_peer_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using engine::Quaternion;
using engine::Vector3;
using game::AsyncPvpData;
using pvetest::Bytes;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr int64_t kMainHeroId = 101;
constexpr int32_t kArenaId = 1001;
constexpr int32_t kStart = 0xAA01, kFightEnd = 0xAA09;
constexpr const char* kRoleName = "赵子龙";

// The into-fight reply of the challenge (fight 7001): the player's side of three armies, the
// main hero 101 (30000001) first, against "敌将" with the main hero 30000001 under its control;
// the player's side is the stronger. AI 10001 on each side's first army.
std::shared_ptr<game::IntoFightResp> Reply() {
    using peers::arena::Side;
    return peers::arena::IntoFightReply(
        2, std::to_string(kArenaId), 7001,
        {Side(0, "", {{kMainHeroId, 30000001, 1, 0, 8000, 600, 300, {10001}},
                      {kMainHeroId + 1, 35000001, 2, 0, 6000, 400, 200, {}},
                      {kMainHeroId + 2, 35000002, 3, 0, 6000, 400, 200, {}}}),
         Side(2, "敌将", {{9001, 30000001, 1, 0, 3000, 100, 40, {10001}},
                          {9002, 30000003, 2, 0, 3000, 100, 40, {}},
                          {9003, 35000002, 3, 0, 3000, 100, 40, {}}})});
}

// What one fight sent and showed.
struct Fight {
    std::vector<peers::GamePeer::Received> requests;  // up to the report, in order
    bool reachedResultScreen = false;
};

// One boot of the shipped client with the player's main hero; Play runs the road once. The
// test boots it twice, so both fights start on a fresh clock.
class ArenaRoad : public ShippedBattleScene {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    // The whole road with the generator seeded with `seed`; the checks run on every fight.
    Fight Play(int seed);

protected:
    void SetUp() override {
        BattleScene::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadFightTables();
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        // The player's main hero (id 101, hero 30000001) and role name.
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(static_cast<int32_t>(kMainHeroId));
        info->setHeroNo(30000001);
        info->setDeployStatus(1);
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(static_cast<int32_t>(kMainHeroId));
        hero->setHeroInfo(info);
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().GetHeroDic().Add(static_cast<int32_t>(kMainHeroId), hero);
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName(kRoleName);
        game::RoleData::Instance().set_RoleInfoResp(role);
        ASSERT_TRUE(world_.booted());
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        AsyncPvpData::Clear();
        AsyncPvpData::IsFightEnd = false;
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::HeroData::Instance().Clear();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }
    // Connects without running a frame: the frames before the fight are the same in every run,
    // so the fight starts at the same time on the clock (the game's times are floats).
    static bool Connect(peers::GamePeer& peer) {
        auto connected = std::make_shared<std::atomic<int>>(-1);
        game::UnitySocket& socket = game::Client::GameSocket();
        socket.SocketInit("127.0.0.1", peer.port(), game::UnitySocket::OnSocketConnectHandler(&socket, [connected](bool ok) {
                              connected->store(ok ? 1 : 0);
                          }));
        return Sleep([&] { return connected->load() != -1; }) && connected->load() == 1 && peer.WaitForClient(5s);
    }
    // Waits in wall time without running frames.
    static bool Sleep(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Frames until `done`, at most `seconds` of wall time (a reply crossing the socket).
    bool WallUntil(const std::function<bool()>& done, float seconds = 5.0f) {
        return game::testing::RunFramesUntil(done, [this] { world_.Step(); }, seconds);
    }
    // Every request up to the report (heartbeats left out: they follow the wall clock).
    static std::vector<peers::GamePeer::Received> Requests(const peers::GamePeer& peer) {
        std::vector<peers::GamePeer::Received> out;
        for (const auto& r : peer.received()) {
            if (r.id == 0xFFFF) continue;
            out.push_back(r);
            if (r.id == kFightEnd) break;
        }
        return out;
    }
    static Bytes Body(const peers::GamePeer& peer, int32_t id) {
        Bytes body;
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= 24) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
};

Fight ArenaRoad::Play(int seed) {
    Fight out;
    peers::GamePeer peer;
    peer.OnMessage(kStart, 0xAA02, peers::stage::StartReply());
    peer.OnMessage(kStart, 0xAA07, Reply());
    peer.OnMessage(kFightEnd, 0xAA06, peers::arena::EndReply(2));
    EXPECT_TRUE(Connect(peer));
    if (::testing::Test::HasFailure()) return out;

    // The match tab's fight button on a rival card (the screen goes with the scene it opened in).
    game::AsyncPvpUIPanel* screen = engine::GameObject::Create("AsyncPvpUIPanel")->AddComponent<game::AsyncPvpUIPanel>();
    // A challenge costs energy (Base "Condition141"): the role has enough.
    game::RoleData& role = game::RoleData::Instance();
    if (!role.get_RoleDetail()) role.set_RoleDetail(std::make_shared<game::RoleDetailResp>());
    role.get_RoleDetail()->setEnergy(99);
    screen->match.OnFightHandler(kArenaId);
    EXPECT_TRUE(peer.WaitFor(1, 5s, kStart));
    // The replies queued before the next frame handles them.
    size_t replies = 0;
    for (const auto& r : peer.received())
        if (r.id == kStart) replies = r.replies.size();
    EXPECT_GE(replies, 1u);
    EXPECT_TRUE(Sleep([&] { return game::Client::NetMessageDispather().PendingCount() >= replies; }))
        << game::Client::NetMessageDispather().PendingCount() << " of " << replies;
    // Fight type 2, isFight 0, the arena id as text, no lines.
    EXPECT_EQ(Body(peer, kStart), (Bytes{2, 0, 0, 4, '1', '0', '0', '1', 0, 0, 0, 0}));
    for (const auto& r : peer.received())
        if (r.id == kStart) {
            EXPECT_EQ(Bytes(r.payload.begin(), r.payload.begin() + 24), pvetest::ClientHead(kRoleId, kStart));
        }

    // The replies load the arena behind the loading panel; the scene's root builds both sides.
    bool sawLoading = false;
    EXPECT_TRUE(Until(
        [&] {
            if (world_.mgr().GetOpenUI("LoadingPanel")) sawLoading = true;
            return FightMain::s_instance() && AsyncPvpData::redArmyWarriorList &&
                   !AsyncPvpData::redArmyWarriorList->empty();
        },
        10));
    if (::testing::Test::HasFailure()) return out;
    EXPECT_TRUE(sawLoading);
    engine::Random::InitState(seed);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_jingjichang");
    game::NetDelayMgr::Instance().CloseLoadingUI();
    EXPECT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 15));
    EXPECT_TRUE(Until([this] { return world_.mgr().GetOpenUI("FightPanel") != nullptr; }, 5));
    if (::testing::Test::HasFailure()) return out;
    const auto& blue = *AsyncPvpData::blueArmyWarriorList;
    const auto& red = *AsyncPvpData::redArmyWarriorList;
    EXPECT_EQ(blue.size(), 3u);
    EXPECT_EQ(red.size(), 3u);
    for (size_t i = 0; i < blue.size() && i < red.size(); ++i) {
        SCOPED_TRACE(i);
        const int k = static_cast<int>(i);
        const WarriorData& b = blue[i]->getWarriorData();
        const WarriorData& r = red[i]->getWarriorData();
        EXPECT_EQ(b.spawnPosition, game::RandomSpawnPoint::GetSpawnPoint(AsyncPvpData::bluePos, k));
        EXPECT_EQ(r.spawnPosition, game::RandomSpawnPoint::GetSpawnPoint(AsyncPvpData::redPos, k));
        EXPECT_EQ(b.spawnRotation, Quaternion::Euler(0, 90, 0));
        EXPECT_EQ(r.spawnRotation, Quaternion::Euler(0, -90, 0));
    }
    EXPECT_TRUE(blue[0]->getWarriorData().isMain);
    EXPECT_EQ(blue[0]->getWarriorData().armyName, kRoleName);
    EXPECT_TRUE(red[0]->getWarriorData().isUnderControl);
    EXPECT_EQ(red[0]->getWarriorData().armyName, "敌将");

    // Automatic control from the battle panel, and the fight runs to its outcome.
    EXPECT_TRUE(world_.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnAuto"));
    EXPECT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 300)) << "the fight is decided";
    if (::testing::Test::HasFailure()) return out;
    const game::EBattleResult result = Registry().getBattleResult();
    EXPECT_EQ(result, game::EBattleResult::BR_BlueSideWin) << "the stronger blue side wins";
    // Nothing before 1.5 s of the result state, the report after it.
    auto held = [] {
        auto kept = game::Client::get_reSendMessage();
        return kept && kept->getHead() && kept->getHead()->getProtocolId() == kFightEnd;
    };
    const float decidedAt = engine::Time::time();
    EXPECT_TRUE(Until([&] { return engine::Time::time() - decidedAt >= 1.4f; }, 2));
    EXPECT_FALSE(held());
    // The armies fight on in the result state, after the step that builds the report in the
    // same frame: the report holds their HP as the frame before left it.
    std::vector<float> hpAtReport;
    EXPECT_TRUE(Until(
        [&] {
            if (held()) return true;
            hpAtReport.clear();
            for (Warrior* w : Registry().GetWarriorList()) hpAtReport.push_back(w->get_CurrHp());
            return false;
        },
        0.5f));
    EXPECT_GE(engine::Time::time() - decidedAt, 1.5f);
    EXPECT_TRUE(peer.WaitFor(1, 5s, kFightEnd));
    if (::testing::Test::HasFailure()) return out;

    // The report, field by field: every army of the registry (none is an NPC or scryed here),
    // side and current HP twice, then the fight's fixed fields.
    const Bytes report = Body(peer, kFightEnd);
    const auto& armies = Registry().GetWarriorList();
    Wire expected;
    expected.i32(static_cast<int32_t>(armies.size()));
    EXPECT_EQ(hpAtReport.size(), armies.size());
    for (size_t i = 0; i < armies.size() && i < hpAtReport.size(); ++i) {
        Warrior* w = armies[i];
        const float hp = hpAtReport[i];
        expected.i64(0).str("").u8(0).u8(static_cast<uint8_t>(w->getWarriorData().side)).f32(hp).f32(hp).f32(0);
    }
    expected.i64(7001)  // the into-fight reply's id
        .i32(1)         // fightServerId
        .u8(1)          // rt
        .u8(0)          // winSide: blue
        .str("")        // reserve
        .i16(-1)        // killNpcId FF FF
        .i32(0)         // threeKill
        .i32(0)         // killNum
        .i16(0)         // fightTime
        .i32(0);        // dropCount
    EXPECT_EQ(armies.size(), 6u);
    EXPECT_EQ(report, expected.b);

    // The end reply: the fight ended, the arena's result screen as won.
    EXPECT_TRUE(WallUntil([this] { return world_.mgr().GetOpenUI("PvpResultPanel") != nullptr; }));
    EXPECT_TRUE(AsyncPvpData::IsFightEnd);
    EXPECT_EQ(AsyncPvpData::get_AsyncPvpFightData(), nullptr);
    if (engine::Transform* page = world_.mgr().GetOpenUI("PvpResultPanel")) {
        auto* panel = page->gameObject()->GetComponent<game::PvpResultPanel>();
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_EQ(panel->pvpType, game::PvpResultPanel::PvpType::AsyncPVP);
            EXPECT_EQ(panel->isWin, 1);
        }
        out.reachedResultScreen = true;
    }
    EXPECT_TRUE(AsyncPvpData::get_armyInfo() && AsyncPvpData::get_armyInfo()->win);
    out.requests = Requests(peer);
    // The client closes the connection before the server goes: no reconnection is left pending.
    game::Client::GameSocket().Close();
    game::Client::GameSocket().WaitForCompletions();
    return out;
}

TEST(ArenaRoadPeer, AChallengeFromTheMatchTabIsFoughtOnAutomaticReportedAndShownAndOneSeedRepeatsIt) {
    Fight runs[2];
    for (Fight& run : runs) {
        ArenaRoad road;
        road.Start();
        if (!HasFailure()) run = road.Play(17);
        road.Stop();
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(run.reachedResultScreen);
    }
    const Fight& first = runs[0];
    const Fight& again = runs[1];
    auto ids = [](const Fight& f) {
        std::string text;
        for (const auto& r : f.requests) text += std::to_string(r.id) + " ";
        return text;
    };
    ASSERT_EQ(again.requests.size(), first.requests.size()) << ids(first) << "/ " << ids(again);
    for (size_t i = 0; i < first.requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.requests[i].id, first.requests[i].id);
        EXPECT_EQ(again.requests[i].payload, first.requests[i].payload);
    }
}

}  // namespace

}  // namespace arena_road_peer_test
