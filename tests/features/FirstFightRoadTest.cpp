// A role just created logs in against the game server and is taken straight into the tutorial's
// first fight: after the role detail the server is asked for the tutorial progress and answers
// that nothing is marked; the client then asks for stage 63010001 with the main hero alone, the
// server's into-fight reply loads the stage's scene, the battle waits for the set-up state of
// trigger 14, the HUD's state pauses the fight under the joystick tip, a tap resumes it, and the
// first move of a finger on the HUD's joystick marks step 2 at the server.
#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/MoveControler.h"
#include "battle/flow/MessageDispatcher.h"
#include "uibase/NetDelayMgr.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "peers/StageScripts.h"
#include "platform/engine/Resources.h"
#include "support/GameLayerNames.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace first_fight_road_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::UG_Main;

constexpr int32_t kRoleId = 31;

// The client as shipped: the first scene's kept receivers, timers, tutorial and HUD.
class FirstFightRoad : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        game::LoadDataFormXML& t = game::LoadDataFormXML::Instance();
        for (auto [tables, name] : {std::pair{game::LoadDataFormXML::FirstTables(), "Text"},
                                    {game::LoadDataFormXML::FirstTables(), "game-error"},
                                    {game::LoadDataFormXML::FirstTables(), "Base"},
                                    {game::LoadDataFormXML::FirstTables(), "Prop"},
                                    {game::LoadDataFormXML::GiftTables(), "VIP"},
                                    {game::LoadDataFormXML::HeroStageTables(), "Equip"}})
            for (const auto& table : tables)
                if (table.table == name) {
                    ASSERT_TRUE(t.Run(table)) << name;
                }
        for (bool loaded : {t.LoadFixedTextConfig(), t.LoadSkillUpConfig(), t.LoadHeroInfo(), t.LoadPassChallenge(),
                            t.LoadArmsDifference(), t.LoadNewNpcInfo(), t.LoadMonsterInfo(), t.LoadUserGuideTipsInfo(),
                            t.LoadUserGuideConfig(), t.LoadUserGuideTrigger()})
            ASSERT_TRUE(loaded);
        game::GameLayers::Define();
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::RoleMsgReceiver::ClearCacheData();
        game::RoleData::Instance().set_accoutName(peers::role::kAccount);
        // The tutorial's progress on the kept receiver object, its engine on the kept UI root.
        ASSERT_TRUE(world_.booted());
        guide = world_.receivers()->GetComponent<game::UserGuide>();
        ASSERT_NE(guide, nullptr);
        tutorial = world_.root()->GetComponent<UG_Main>();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }));
        ASSERT_TRUE(peer.WaitForClient(5s));
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kPauseOrResumeFight -=
            game::MessageDispatcher::PauseOrResumeFight(this, [](uint8_t) {});
        // The connection reset, the heads left reading the role data (the log-in reply's source,
        // as the role data sets it up): later suites rely on it.
        game::NetDelayMgr::Instance().CloseLoadingUI();
        game::Client::CancelReSendMessage();
        game::Client::GameSocket().DisconnectNow();
        game::Client::GameSocket().WaitForCompletions();
        game::Client::GameSocket().setCryptoType(99);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleMsgReceiver::ClearCacheData();
        testsupport::ClearGameLayerNames();
        BattleScene::TearDown();
    }
    std::vector<int32_t> Received() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    std::vector<uint8_t> Last(int32_t id) const {
        std::vector<uint8_t> b;
        for (const auto& r : peer.received())
            if (r.id == id) b = r.payload;
        return b;
    }
    // Frames until the predicate holds, waiting on the server's replies for at most 10 s.
    bool RealUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            world_.Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    static std::vector<uint8_t> Tail(const std::vector<uint8_t>& b, size_t n) {
        return b.size() < n ? b : std::vector<uint8_t>(b.end() - static_cast<long>(n), b.end());
    }
    peers::GamePeer peer;
    std::vector<uint8_t> pauses;
    game::UserGuide* guide = nullptr;
    UG_Main* tutorial = nullptr;
};

TEST_F(FirstFightRoad, ANewRoleLogsInIntoTheFirstFightAndItsFirstMoveMarksStepTwo) {
    namespace role = peers::role;
    namespace stage = peers::stage;
    peer.OnMessage(0xA007, 0xA006, role::Login(1, kRoleId, 0));
    peer.OnMessage(0xFF02, 0xFF03, role::Time(1, 1'700'000'000'000));
    peer.OnMessage(0xA017, 0xA018, role::NewRoleDetail(kRoleId));
    peer.OnMessage(0xA573, 0xA574, role::Guide(1, role::kNoProgress));
    peer.OnMessage(0xAA01, 0xAA02, stage::FirstFightStartReply());
    peer.OnMessage(0xAA01, 0xAA07, stage::FirstFightIntoFightReply(role::kNewRoleMainHeroId, role::kNewRoleMainHeroNo));
    game::MessageDispatcher::Instance().m_kPauseOrResumeFight +=
        game::MessageDispatcher::PauseOrResumeFight(this, [this](uint8_t f) { pauses.push_back(f); });

    ASSERT_TRUE(game::RoleMsgSender::ReqRoleLogin(role::kAccount, "pw", kRoleId, "v"));
    // The fight's scene loads; its set-up runs only through trigger 14's state.
    ASSERT_TRUE(RealUntil([&] { return FightMain::s_instance() && FightMain::s_instance()->getMoveControler(); }));
    // The progress is asked for after the role detail; the empty reply sends the role into the
    // first fight, not into the city.
    std::vector<int32_t> ids = Received();
    auto at = [&ids](int32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    ASSERT_LT(at(0xA017), at(0xA573));
    ASSERT_LT(at(0xA573), at(0xAA01));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xAB04), 0) << "no join of the city";
    // Fight type 1, isFight 1, "1,0,63010001", one line {role 31, main hero 11, position 1}.
    const std::vector<uint8_t> start{/*fightType*/ 1, /*isFight*/ 1, /*defendStr*/ 0, 12, '1', ',', '0', ',', '6', '3',
                                     '0', '1', '0', '0', '0', '1', /*size*/ 0, 0, 0, 1, /*roleId*/ 0, 0, 0, 31,
                                     /*heroId*/ 0, 0, 0, 11, /*deployPos*/ 1};
    EXPECT_EQ(Tail(Last(0xAA01), start.size()), start);
    EXPECT_EQ(tutorial->battleHooks(), (std::vector<std::string>{"CheckBeforeFightMainInit"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_000");

    // Paused by the HUD's state under the set-up state's joystick tip.
    EXPECT_EQ(tutorial->curState, 130);
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1}));
    const char* kTips = "UI Root/UserGuideCamera/Panel/Anchor/PanelTips";
    ASSERT_NE(world_.FindAny(kTips), nullptr);
    ASSERT_TRUE(world_.FindAny(kTips)->activeInHierarchy());
    world_.AdvanceRealTime(0.3f);
    ASSERT_TRUE(world_.Tap(kTips));
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(tutorial->curState, 132);
    world_.Step();
    // The first move, by a finger on the battle HUD's joystick, which comes on with the fight.
    const std::string stick = "UI Root/Camera/FightPanel/AnchorBottomLeft/Joystick/stick/Base";
    ASSERT_TRUE(RealUntil([&] { return world_.IsVisible(stick); })) << "the joystick comes on for the first move";
    engine::Vector2 centre;
    ASSERT_TRUE(world_.CenterOf(stick, centre));
    world_.PointerDown(centre);
    world_.PointerMove(centre + engine::Vector2(30, 40));
    world_.Step(3);  // held: the stick's start, then its moves
    world_.PointerUp(centre + engine::Vector2(30, 40));
    ASSERT_TRUE(peer.WaitFor(1, 5s, game::UserGuide::SERVER_SETUSERGUIDE_REQ));
    // Steps 0 and 1 were never marked: the marks grow with 0s up to step 2.
    const std::vector<uint8_t> marks{0, 5, '0', ',', '0', ',', '1'};
    EXPECT_EQ(Tail(Last(game::UserGuide::SERVER_SETUSERGUIDE_REQ), marks.size()), marks);
}

// The first fight's stage sits in chapter 0 of the normal stages: the fight finds it by its mode
// text, and the stage selection, which numbers its chapter cards from 1, never lists it.
TEST(FirstFightStage, Stage63010001IsFoundByItsChapterButChapterZeroStaysOutOfTheSelection) {
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadPassChallenge());
    const game::XmlFile& tables = game::XmlFile::Instance();
    const game::PassInfo* stage = tables.GetPassInfo(1, 0, 63010001);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->sceneName, "fb_000");
    EXPECT_EQ(stage->startGuide, -1) << "no story before the first fight";
    EXPECT_EQ(stage->cutScene, "");
    ASSERT_EQ(stage->passMonsterInfo.size(), 2u);
    const game::NewChapterInfo* chapter = tables.GetChapterInfo(63010001);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->No, 0);
    const auto listed = tables.GetMainChapterInfo(game::ChallengeInfo::ChallengeType::Common_Challenge);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front()->No, 1);
    for (const game::NewChapterInfo* c : listed) EXPECT_NE(c->No, 0);
    game::XmlFile::Reset();
}

}  // namespace

}  // namespace first_fight_road_test
