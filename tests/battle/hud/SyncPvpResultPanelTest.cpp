// The real-time arena result screen as a player meets it after a fight: the outcome picture and
// both sides from the battle's players (or the short form's own role and opponent), then the way
// out 5.0 s later at a game server on 127.0.0.1; the fight's time sync stops when it starts.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "audio/AudioManager.h"
#include "features/pvp/SyncPvpResultPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/NetworkTimeManager.h"
#include "net/ServerMessage.h"
#include "net/records/FightServerRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UITexture.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace sync_pvp_result_panel_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::SyncPvpResultPanel;
using SM = game::ServerMessage;

constexpr int32_t kRoleId = 7;
const std::string kRoot = "UI Root/Camera/SyncPvpResultPanel/RealPanel/";

class ResultNetPump : public engine::Behaviour {
public:
    void Update() override { game::Client::NetMessageDispather().OnUpdate(); }
};
ENGINE_REGISTER_COMPONENT(ResultNetPump);

// A player of the set-up: its side, rank and warriors (hero number, main or not).
std::shared_ptr<game::RoleInfoVo> Player(std::string name, uint8_t side, uint8_t stage,
                                         std::vector<std::pair<int32_t, bool>> warriors) {
    game::RecordList<game::WarriorDataVo> list;
    for (auto [heroNo, main] : warriors) {
        auto vo = std::make_shared<game::WarriorDataVo>();
        vo->setHeroNo(heroNo);
        vo->setIsMain(main ? 1 : 0);
        list.push_back(vo);
    }
    auto info = std::make_shared<game::RoleInfoVo>();
    info->setNickName(std::move(name));
    info->setSide(side);
    info->setStage(stage);
    info->setWarriorDataList(std::move(list));
    return info;
}

class SyncPvpResult : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        engine::AudioClip::ClearCache();
        ASSERT_TRUE(testsupport::LoadTables({&game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadSoundConfig,
                                             &game::LoadDataFormXML::LoadKuafuLevelConfig,
                                             &game::LoadDataFormXML::LoadHeroInfo}));
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(audio);
        audio->AddComponent<game::AudioManager>();
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("赵子龙");
        game::RoleData::Instance().set_RoleInfoResp(role);
        world_.Step();
        engine::AudioMixer::ClearLog();
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::RoleData::Instance().RoleInfoList = nullptr;
        game::HeroData::Instance().Clear();
        engine::Application::set_isPlaying(false);
        HudScene::TearDown();
    }
    bool Connect() {
        game::NetMessageConfig::getInstance().Reset();
        if (!game::NetMessageConfig::getInstance().loadConfig()) return false;
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        engine::GameObject* net = engine::GameObject::Create("Pump");
        engine::DontDestroyOnLoad(net);
        net->AddComponent<ResultNetPump>();
        engine::Application::set_isPlaying(true);
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    void Players(std::vector<std::shared_ptr<game::RoleInfoVo>> roles) {
        game::RoleData::Instance().RoleInfoList =
            std::make_shared<game::RoleData::RoleInfoVoList>(roles.begin(), roles.end());
    }
    SyncPvpResultPanel* Open() {
        world_.mgr().OpenUI(SyncPvpResultPanel::kPanelName);
        world_.Step();
        return SyncPvpResultPanel::Instance();
    }
    // Frames covering `seconds` of game time.
    void Play(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) world_.Step();
    }
    std::string Texture(const char* side) const {
        engine::GameObject* go = world_.FindAny(kRoot + side + "/role");
        auto* t = go ? go->GetComponent<widgets::UITexture>() : nullptr;
        return t ? t->mainTexture() : "?";
    }
    bool Shown(const std::string& path) const { return world_.IsVisible(kRoot + path); }
    bool PanelOpen(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    peers::GamePeer peer;
};

// The outcome picture and the way out by state and fight type: a won or drawn fight of type 16
// returns to the world map, every other case to the city; a state outside 0 to 2 leaves the
// picture as it was. Nothing is asked before the 5.0 s are up.
TEST_F(SyncPvpResult, TheOutcomePictureAndTheWayOutFollowTheStateAndFightType) {
    ASSERT_TRUE(Connect());
    struct Case {
        int type;
        uint8_t state;
        const char* picture;
        int32_t request;
    };
    const Case cases[] = {
        {16, 2, "pvp_Ping", SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}, {16, 1, "pvp_win", SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ},
        {16, 0, "pvp_Lose", SM::SERVER_JOIN_SCENE_REQ},            {9, 1, "pvp_win", SM::SERVER_JOIN_SCENE_REQ},
        {16, 3, "pvp_win", SM::SERVER_JOIN_SCENE_REQ},  // the prefab's picture stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.state));
        ASSERT_NE(Enter(BattleState::PVP, c.type), nullptr);
        world_.mgr().OpenUI("FightPanel");
        Players({Player("我", 0, 2, {{30000001, true}}), Player("对手", 1, 1, {{30000002, true}})});
        SyncPvpResultPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        const size_t before = Requests().size();
        panel->init(c.state);
        world_.Step();
        EXPECT_EQ(world_.SpriteName(kRoot + "WinOrLose"), c.picture);
        Play(4.8f);
        EXPECT_TRUE(PanelOpen(SyncPvpResultPanel::kPanelName));
        EXPECT_EQ(Requests().size(), before);
        Play(0.3f);
        EXPECT_FALSE(PanelOpen(SyncPvpResultPanel::kPanelName));
        EXPECT_FALSE(PanelOpen("FightPanel"));
        ASSERT_TRUE(game::testing::RunFramesUntil([&] { return Requests().size() > before; }, [this] { world_.Step(); }));
        EXPECT_EQ(Requests().size(), before + 1);
        EXPECT_EQ(Requests().back(), c.request);
        game::NetDelayMgr::Instance().CloseLoadingUI();
        world_.Step();
    }
}

// Each player on its side (0 left, any other right) with its name, the "_b" picture of its last
// main hero and its rank badge; two players of side 0 both write the left half, the second
// last; a rank without its row hides that badge, a role without a main army has no picture.
TEST_F(SyncPvpResult, EachPlayerFillsItsSideTheLaterOneOfASideLast) {
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    // Only a side-1 player: the left half keeps the prefab's empty texts.
    Players({Player("对手", 1, 3, {{30000001, true}, {35000002, true}, {30000001, false}})});
    SyncPvpResultPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->init(uint8_t{1});
    world_.Step();
    EXPECT_EQ(world_.LabelText(kRoot + "Right/Name"), "对手");
    EXPECT_EQ(Texture("Right"), "hero_icon_2_b");  // the last main army's hero, 35000002
    EXPECT_EQ(world_.SpriteName(kRoot + "Right/levelIcon"), "kf_level_3");
    EXPECT_TRUE(Shown("Right/levelIcon"));
    EXPECT_TRUE(Shown("Right/levelIconBg"));
    EXPECT_EQ(world_.LabelText(kRoot + "Left/Name"), "");
    EXPECT_EQ(Texture("Left"), "");
    world_.mgr().CloseUI(SyncPvpResultPanel::kPanelName);
    world_.Step();

    Players({Player("甲", 0, 1, {{35000002, true}}), Player("乙", 0, 99, {{30000001, false}})});
    panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->init(uint8_t{0});
    world_.Step();
    EXPECT_EQ(world_.LabelText(kRoot + "Left/Name"), "乙");
    EXPECT_EQ(Texture("Left"), "hero_icon_2_b") << "the second has no main army: the first one's picture stays";
    EXPECT_FALSE(Shown("Left/levelIcon")) << "rank 99 has no row";
    EXPECT_FALSE(Shown("Left/levelIconBg"));
    EXPECT_EQ(world_.LabelText(kRoot + "Right/Name"), "");
}

// The short form: the own role and main hero on the left, the opponent on the right, no badges,
// the music and battle sounds stopped and the loss sound; back to the city 5.0 s later.
TEST_F(SyncPvpResult, TheShortFormOfALossShowsTheOwnRoleAndTheOpponentWithoutBadges) {
    ASSERT_TRUE(Connect());
    ASSERT_NE(Enter(BattleState::PVP, 16), nullptr);
    auto info = std::make_shared<game::HeroInfoRe>();
    info->setHeroId(1);
    info->setHeroNo(35000002);
    info->setDeployStatus(1);
    auto main = std::make_shared<game::HeroDetailRe>();
    main->setHeroId(1);
    main->setHeroInfo(info);
    game::HeroData::Instance().GetHeroDic().Add(1, main);
    SyncPvpResultPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::AudioMixer::ClearLog();
    panel->init(false, 30000001, "对手");
    world_.Step();
    EXPECT_EQ(world_.SpriteName(kRoot + "WinOrLose"), "pvp_Lose");
    EXPECT_EQ(world_.LabelText(kRoot + "Left/Name"), "赵子龙");
    EXPECT_EQ(world_.LabelText(kRoot + "Right/Name"), "对手");
    EXPECT_EQ(Texture("Left"), "hero_icon_2_b");
    EXPECT_EQ(Texture("Right"), "hero_icon_1_b");
    for (const char* badge : {"Left/levelIcon", "Left/levelIconBg", "Right/levelIcon", "Right/levelIconBg"})
        EXPECT_FALSE(Shown(badge)) << badge;
    EXPECT_EQ(engine::AudioMixer::StartCount("fb_loss"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("fb_win"), 0);
    // The short form leaves the state at 0: the city even after a fight of type 16.
    const size_t before = Requests().size();
    Play(5.1f);
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return Requests().size() > before; }, [this] { world_.Step(); }));
    EXPECT_EQ(Requests().back(), SM::SERVER_JOIN_SCENE_REQ);
    game::NetDelayMgr::Instance().CloseLoadingUI();
    world_.Step();
}

// Opening the screen ends the fight's time sync: no request reaches the fight server afterwards.
TEST_F(SyncPvpResult, OpeningItStopsTheTimeSyncAtTheFightServer) {
    peers::GamePeer::Options options;
    options.serverName = "PVPServer";
    peers::GamePeer fight(options);
    game::NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
    ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::PVPFightSocket(), fight.port(), [this] { world_.Step(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    engine::GameObject* receiver = engine::GameObject::Create("MessageReceiver");
    auto* clock = receiver->AddComponent<game::NetworkTimeManager>();
    clock->period = 0.5f;
    clock->Init();
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return fight.WaitFor(1, 0ms, 0xFC13); }, [this] { world_.Step(); }));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(clock->IsRunning());
    const size_t asked = fight.received().size();
    Play(2.0f);
    // Wall time for anything still on its way.
    EXPECT_FALSE(fight.WaitFor(asked + 1, 300ms));
    game::Client::PVPFightSocket().DisconnectNow();
    game::Client::PVPFightSocket().WaitForCompletions();
    game::Client::PVPFightSocket()._hasError = false;
    game::Client::PVPFightSocket()._isClose = false;
}

}  // namespace

}  // namespace sync_pvp_result_panel_test
