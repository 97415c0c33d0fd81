// The PVP result screen and the arena rank change as a player goes through them: the result
// page of the arena and the real-time fights, the rank page, and the way out by fight type and
// outcome at a game server on 127.0.0.1; the server data the screen must not trust.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "battle/hud/AsyncPvpRankChgPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "uibase/NetDelayMgr.h"
#include "features/pvp/PvpResultPanel.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AsyncPvpData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/FightServerRecords.h"
#include "net/records/PveFightRecords.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "uibase/SystemInfoPanel.h"

namespace pvp_result_panel_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::PvpResultPanel;
using SM = game::ServerMessage;
using Type = PvpResultPanel::PvpType;

// The client reports role id 7 as its own, while players, game-over records and armies of the
// real-time fights carry the fight ids 501 and 502. Keeping the numbers apart means a lookup by
// the wrong id finds no record instead of passing by chance.
constexpr int32_t kRoleId = 7;
constexpr int32_t kOwnFightId = 501;
constexpr int32_t kEnemyFightId = 502;
// Ends in a slash because the helpers append a relative path directly. The picture that takes the
// taps, PvpResultPanel/Texture, lies outside RealPanel, so Next spells out its full path.
const std::string kRoot = "UI Root/Camera/PvpResultPanel/RealPanel/";

// Hands the client's waiting network messages to their handlers once a frame. Connect puts it on
// an object marked DontDestroyOnLoad, so it goes on pumping when the scene under it is replaced.
class PvpNetPump : public engine::Behaviour {
public:
    void Update() override { game::Client::NetMessageDispather().OnUpdate(); }
};
ENGINE_REGISTER_COMPONENT(PvpNetPump);

// Builds one player of the fight with a single army record, marked as main. The stage picks the
// rank row on the result page: 2 reads 白银, 1 draws kf_level_1, and 9 has no row, which one test
// uses on purpose.
std::shared_ptr<game::RoleInfoVo> Player(int32_t id, std::string name, uint8_t stage, int32_t heroNo, int32_t level) {
    auto vo = std::make_shared<game::WarriorDataVo>();
    vo->setIsMain(1);
    vo->setHeroNo(heroNo);
    vo->setHeroLevel(level);
    auto info = std::make_shared<game::RoleInfoVo>();
    info->setFightRoleId(id);
    info->setNickName(std::move(name));
    info->setStage(stage);
    info->setWarriorDataList({vo});
    return info;
}

// The point is given without a sign; the winner flag decides it. Point 12 reads "+12" with winner
// 1 and "-12" with winner 0.
std::shared_ptr<game::GameOverInfo> Over(int32_t id, uint8_t winner, int32_t point) {
    auto o = std::make_shared<game::GameOverInfo>();
    o->setTemRoleId(id);
    o->setWinner(winner);
    o->setPoint(point);
    return o;
}

std::shared_ptr<game::BattlePrize> Card(std::string no) {
    auto p = std::make_shared<game::BattlePrize>();
    p->setNo(std::move(no));
    p->setNum(1);
    return p;
}

// Fixture for both kinds of fight. A test first builds the fight with RealTime or Arena, adds
// further armies or spoils records, and then calls Open, because the page is filled from those
// records when it is initialised. Next walks through the pages, and Connect is needed just where
// the requests sent on leaving are checked.
class PvpResult : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        engine::AudioClip::ClearCache();
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against tables that did not load; TearDown still runs.
        ASSERT_TRUE(testsupport::LoadTables({
                 &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadSoundConfig,
                 &game::LoadDataFormXML::LoadKuafuLevelConfig, &game::LoadDataFormXML::LoadHeroInfo,
                 &game::LoadDataFormXML::LoadPropInfoConfig}));
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(audio);
        audio->AddComponent<game::AudioManager>();
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        // This name differs from the 我 that RealTime gives the same player. The tests can
        // therefore tell the sources apart: the result page shows the role's own name, the rank
        // page the name in the fight's player record.
        role->setRoleName("赵子龙");
        game::RoleData::Instance().set_RoleInfoResp(role);
        // Must equal the id in the own player, game-over and army records, or the page cannot tell
        // which side is the player's.
        game::RoleData::Instance().PvpRoleId = kOwnFightId;
        // The audio object gets its first frame before the log is cleared, so nothing it does
        // while starting counts towards the sounds a test expects.
        world_.Step();
        engine::AudioMixer::ClearLog();
    }
    // The records live in singletons that outlast the fixture, so whatever the tests put there is
    // taken back by hand. A left-over escort flag or tip, for example, would change the way out of
    // a later type 17 fight.
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::NewPveData::Instance().SetFightEndData(nullptr);
        game::AsyncPvpData::set_armyInfo(nullptr);
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        game::RoleData::Instance().PvpRoleId = 0;
        game::SyncPvpData::Instance().cardPrize.clear();
        game::SceneData::Instance().escortFightEndTips.clear();
        game::SceneData::Instance().isHelpEscortFight = false;
        game::WorldMapSelfMoveController::SetEscorting(false);
        engine::Application::set_isPlaying(false);
        HudScene::TearDown();
    }
    // An army of that side, user and hero; edit changes its record.
    Warrior* Add(int side, int32_t user, const std::string& id, int32_t heroNo,
                 const std::function<void(WarriorData&)>& edit = {}) {
        // Side 0, id "1" and hero 30000001 give "blue 1 2 1 20001 30000001" at x = 4; side 1 gives
        // a red army at x = 7. The name becomes "army1", which is what Heads reports.
        return ArmyAt((side == 0 ? "blue " : "red ") + id + " 2 1 20001 " + std::to_string(heroNo),
                      engine::Vector3(4.0f + 3.0f * side, 0, 4), [&](WarriorData& d) {
                          d.userId = user;
                          d.armyName = "army" + id;
                          // Runs last, so a test's edit can override the user and the name set
                          // above.
                          if (edit) edit(d);
                      });
    }
    // The real-time fight of kind `type`: both players, their main armies and the game over.
    void RealTime(int type) {
        // ASSERT macros return from the function they stand in and need it to return void, which
        // is why this helper and Arena hand nothing back.
        ASSERT_NE(Enter(BattleState::PVP, type), nullptr);
        auto data = std::make_shared<game::CreateBattleDataResp>();
        // The two players differ in stage, hero and level, so a page that swapped the sides would
        // fail the checks.
        data->setRoleInfoList({Player(kOwnFightId, "我", 2, 30000001, 33), Player(kEnemyFightId, "对手", 1, 30000002, 31)});
        game::RoleData::Instance().set_RolePvpCreateBattleData(data);
        auto over = std::make_shared<game::GameOverResp>();
        over->setGameOverInfos({Over(kOwnFightId, 1, 12), Over(kEnemyFightId, 0, 12)});
        FightData::Instance().pvpGameOverData = over;
        // The own main army is marked by isMain, the enemy's by isUnderControl. Both carry their
        // player's fight id as user, which ties them to the records above.
        Add(0, kOwnFightId, "1", 30000001, [](WarriorData& d) { d.isMain = true; });
        Add(1, kEnemyFightId, "2", 30000002, [](WarriorData& d) { d.isUnderControl = true; });
    }
    // The arena fight: own and enemy armies by side, the record and the end record.
    void Arena(bool win, const std::string& param) {
        // The arena fight runs as type 2 of the PVE state, unlike the real-time fights, which
        // enter the PVP state.
        ASSERT_NE(Enter(BattleState::PVE, 2), nullptr);
        auto info = std::make_shared<game::AsyncArmyInfo>();
        info->enemyHeroName = "守擂者";
        info->herolv = 40;
        info->win = win;
        game::AsyncPvpData::set_armyInfo(info);
        auto end = std::make_shared<game::FightEndResp>();
        // Stays 1 for a lost fight too. The outcome reaches the panel through the win flag of the
        // army record and the value given to Open, so a test has to set both.
        end->setResult(1);
        end->setFightType(2);
        // Comma-separated numbers. In "5,3,5,3,120,95,200" the last three are the old rank, the
        // new rank and the gold of the rank change panel; the fields before them feed the rank
        // page, where the first is drawn as "+5" and the second as "-3".
        end->setParam(param);
        end->setFpPrize({Card("38100001"), Card("38100001"), Card("38100001")});
        game::NewPveData::Instance().SetFightEndData(end);
        // Both armies have user 0, so here the sides can be told apart by the army's side alone,
        // not by a player id as in RealTime.
        Add(0, 0, "11", 30000001);
        Add(1, 0, "12", 30000002);
    }
    // Init comes straight after opening, before a frame has run, and the step then lets the page
    // settle before a test reads it. The result is null when the panel did not open, so callers
    // that use the pointer assert it first.
    PvpResultPanel* Open(Type type, int32_t win) {
        engine::Transform* t = world_.mgr().OpenUI(PvpResultPanel::kPanelName);
        auto* panel = t ? t->gameObject()->GetComponent<PvpResultPanel>() : nullptr;
        if (panel) panel->Init(type, win);
        world_.Step();
        return panel;
    }
    std::string Text(const std::string& path) const { return world_.LabelText(kRoot + path); }
    bool Shown(const std::string& path) const { return world_.IsVisible(kRoot + path); }
    bool PanelOpen(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    // Taps the full picture behind the page. The first tap normally turns to the rank page and the
    // second leaves; fight types 16 and 17 leave at the first.
    bool Next() { return world_.Tap("UI Root/Camera/PvpResultPanel/Texture"); }
    // The names on the five heads of a side, "" for an empty one, "+Die" for a fallen one.
    std::vector<std::string> Heads(const char* side) const {
        std::vector<std::string> out;
        engine::Transform* grid = world_.FindAny(kRoot + "FightResult/" + side + "/Grid")->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Transform* e = grid->GetChild(i);
            auto* name = e->Find("LabelName");
            // The text counts only when the label itself is switched on, so text left in a hidden
            // label is reported as an empty head.
            std::string s = name->gameObject()->activeSelf() ? name->gameObject()->GetComponent<widgets::UILabel>()->text() : "";
            if (e->Find("Die")->gameObject()->activeSelf()) s += "+Die";
            out.push_back(s);
        }
        return out;
    }
    // The message table, the crypto type and the role id source are set before the connection is
    // made, and the pump is in place so replies are handled while waiting. World frames run until
    // the client is connected; the server side then has five seconds to see it.
    bool Connect() {
        game::NetMessageConfig::getInstance().Reset();
        if (!game::NetMessageConfig::getInstance().loadConfig()) return false;
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        engine::GameObject* net = engine::GameObject::Create("Pump");
        engine::DontDestroyOnLoad(net);
        net->AddComponent<PvpNetPump>();
        engine::Application::set_isPlaying(true);
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    // Gives the ids in the order the server received them, leaving out 0xFFFF. The list grows over
    // the whole test, so later parts remember its size and compare just the tail.
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    // Belongs to the fixture, which is built anew for each test, so a test starts with an empty
    // list of received requests.
    peers::GamePeer peer;
};

TEST_F(PvpResult, TheFightTimeIsHoursMinutesAndSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. The next cases hold the edges: 360000 seconds give 100 hours,
    // neither wrapped at a day nor cut to two digits; a negative time counts as zero; and 59.6
    // rounds to 60, which carries into the minutes.
    EXPECT_EQ(PvpResultPanel::GameTimeRecount(3725), "01:02:05");
    EXPECT_EQ(PvpResultPanel::GameTimeRecount(360000), "100:00:00");
    EXPECT_EQ(PvpResultPanel::GameTimeRecount(-1), "00:00:00");
    EXPECT_EQ(PvpResultPanel::GameTimeRecount(59.6f), "00:01:00");
}

// The arena: its art and sound by outcome, no offices, the arena label; the main army is the
// last one of a main-hero number (30000003 is none).
TEST_F(PvpResult, TheArenaPageShowsTheOutcomeBothNamesAndTheMainArmyFirst) {
    // The 2 stands for neither a win nor a loss: the page then has no background picture and no
    // banner, but plays the same sound as a loss.
    for (const int32_t win : {1, 0, 2}) {
        SCOPED_TRACE(win);
        Arena(win == 1, "5,3,5,3,120,95,200");
        Add(0, 0, "13", 30000003);
        Add(0, 0, "14", 30000004);  // a later main replaces 30000001
        FightData::Instance().set_FightUsedTime(3725);
        // Cleared in each round, since the loss sound is played in two of the three and the count
        // below must be 1 for this page alone.
        engine::AudioMixer::ClearLog();
        PvpResultPanel* panel = Open(Type::AsyncPVP, win);
        ASSERT_NE(panel, nullptr);
        auto* bg = world_.FindAny(kRoot + "FightResult/Bg/WinBg")->GetComponent<widgets::UITexture>();
        // The outcome's bundled picture of "UI/Texture/Pass" (a name alone draws as a stand-in box).
        EXPECT_EQ(bg->mainTexture(), win == 1 ? "modi_success" : win == 0 ? "modi_failure" : "");
        EXPECT_EQ(bg->mainTextureObject() != nullptr, win != 2);
        // The outcome's banner: the bundled material of that name, drawing its picture.
        auto* banner = world_.FindAny(kRoot + "FightResult/Bg/WinTex")->GetComponent<widgets::UITexture>();
        EXPECT_EQ(banner->shownTexture(), win == 1 ? "tex_success" : win == 0 ? "tex_failure" : "");
        EXPECT_EQ(banner->shownTextureObject() != nullptr, win != 2);
        EXPECT_EQ(engine::AudioMixer::StartCount(win == 1 ? "fb_win" : "fb_loss"), 1);
        EXPECT_EQ(Text("FightResult/Self/LabelName"), "赵子龙");
        EXPECT_EQ(Text("FightResult/Enemy/LabelName"), "守擂者");
        EXPECT_EQ(Text("FightResult/LabelType"), "竞技场");
        EXPECT_EQ(Text("FightResult/Label/LabelTime"), "01:02:05");
        for (const char* w : {"SpriteOffice", "SpriteBg", "LabelOffice"}) EXPECT_FALSE(Shown(std::string("FightResult/Self/") + w));
        // The armies stand in the order they were added, with the last two places empty. Army 14
        // keeps its third place here although the rank page below takes it as the main one.
        EXPECT_EQ(Heads("Self"), (std::vector<std::string>{"army11", "army13", "army14", "", ""}));
        ASSERT_TRUE(Next());
        EXPECT_TRUE(Shown("RankShow"));
        // The main army's head on the rank page: 30000004, the later main.
        auto* head = world_.FindAny(kRoot + "RankShow/Left/SelfHead")->transform();
        ASSERT_EQ(head->childCount(), 1);
        auto* shown = head->GetChild(0)->gameObject()->GetComponent<game::NewHeroCommonHeadShow>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->iconTexture->mainTexture(), "hero_icon_1_s");  // 30000004's Icon
        // The panel is closed and given a frame before the fight is left, so the next round opens
        // a fresh page over its own fight.
        world_.mgr().CloseUI(PvpResultPanel::kPanelName);
        world_.Step();
        Leave();
    }
}

// The real-time fights: offices from the rank rows (type 9); types 16 and 17 show the "_t"
// portraits, hide the type label and leave on the first Next.
TEST_F(PvpResult, TheRealTimePageShowsOfficesOrPortraitsByFightType) {
    for (const int type : {9, 16, 17}) {
        SCOPED_TRACE(type);
        RealTime(type);
        PvpResultPanel* panel = Open(Type::SyncPVP, 1);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text("FightResult/Enemy/LabelName"), "对手");
        EXPECT_EQ(Text("FightResult/Self/LabelName"), "赵子龙");
        if (type == 9) {
            // The own stage 2 gives 白银 and the enemy's stage 1 gives kf_level_1, so both offices
            // are seen to come from their own player's record.
            EXPECT_EQ(Text("FightResult/Self/LabelOffice"), "白银");
            EXPECT_EQ(world_.SpriteName(kRoot + "FightResult/Enemy/SpriteOffice"), "kf_level_1");
            EXPECT_FALSE(Shown("FightResult/Self/Head"));
            EXPECT_EQ(Text("FightResult/LabelType"), "跨服竞技");
            // With index 1 the next tap turns to the rank page; with 4, as types 16 and 17 have it
            // below, the next tap leaves.
            EXPECT_EQ(panel->index, 1);
        } else {
            EXPECT_FALSE(Shown("FightResult/Self/SpriteOffice"));
            EXPECT_EQ(world_.FindAny(kRoot + "FightResult/Enemy/Head")->GetComponent<widgets::UITexture>()->mainTexture(),
                      "UI/Texture/Hero/30000002_t");
            EXPECT_FALSE(Shown("FightResult/LabelType"));
            EXPECT_EQ(panel->index, 4);
        }
        world_.mgr().CloseUI(PvpResultPanel::kPanelName);
        world_.Step();
        Leave();
    }
}

// Skipped armies (scryed, "NPC…"); seven armies show five with the main first; a fallen hero
// is marked; a side of two gets three empty heads.
TEST_F(PvpResult, FiveHeadsASideTheMainFirstTheFallenMarked) {
    RealTime(9);
    // Six more armies join the one RealTime made, seven in all, two more than there are heads.
    for (int i = 3; i <= 8; ++i) Add(0, kOwnFightId, std::to_string(i), 35000001);
    Add(0, kOwnFightId, "9", 35000001, [](WarriorData&) {})->isScryed = true;
    Add(1, kEnemyFightId, "NPC_1", 35000002);
    Warrior* fallen = Add(1, kEnemyFightId, "10", 35000002);
    // The hero falls before the page opens, as the marks are read from the troops at that time. Of
    // the three enemy armies the one named "NPC_1" drops out, leaving army2 and the fallen army10.
    fallen->getTroops()->SetDeath();
    Open(Type::SyncPVP, 0);
    const std::vector<std::string> own = Heads("Self");
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(own[0], "army1");
    EXPECT_EQ(Heads("Enemy"), (std::vector<std::string>{"army2", "army10+Die", "", "", ""}));
}

// The rank page of the real-time fights by winner and point.
TEST_F(PvpResult, TheRealTimeRankPageShowsEachSidesPointChange) {
    struct Case {
        uint8_t winner;
        int32_t point;
        const char* sprite;
        const char* number;
        const char* text;
    } cases[] = {{1, 12, "up", "+12", "积分提升12"},
                 {0, 12, "down", "-12", "积分下降12"},
                 {1, 0, "bg_3", "", "积分不变"},
                 {0, 0, "bg_3", "", "积分不变"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        RealTime(9);
        // Replaces both records by the own one, so the same round also covers an enemy without a
        // game-over record.
        FightData::Instance().pvpGameOverData->setGameOverInfos({Over(kOwnFightId, c.winner, c.point)});
        Open(Type::SyncPVP, 1);
        log_.Clear();
        ASSERT_TRUE(Next());
        EXPECT_EQ(world_.SpriteName(kRoot + "RankShow/Left/SpriteUp"), c.sprite);
        EXPECT_EQ(Text("RankShow/Left/LabelUp"), c.number);
        EXPECT_EQ(Text("RankShow/Left/LabelSelfRankChange"), c.text);
        EXPECT_EQ(Text("RankShow/Left/LabelSelfName"), "我");
        EXPECT_EQ(Text("RankShow/Left/LabelSelfLv"), "33");
        // The enemy has no game-over record here: no change, logged.
        EXPECT_EQ(Text("RankShow/Right/LabelEnemyName"), "对手");
        EXPECT_FALSE(Shown("RankShow/Right/SpriteDown"));
        EXPECT_EQ(Text("RankShow/Right/LabelEnemyRankChange"), "");
        world_.mgr().CloseUI(PvpResultPanel::kPanelName);
        world_.Step();
        Leave();
    }
}

// The arena's rank page from the end record's seven fields; the enemy's "0" reads "-0".
TEST_F(PvpResult, TheArenaRankPageReadsTheSevenFields) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        // The second field is 0 here, which shows that the number under the enemy's name and the
        // "下降3名" text come from different fields.
        Arena(win, "5,0,5,3,120,95,200");
        Open(Type::AsyncPVP, win ? 1 : 0);
        ASSERT_TRUE(Next());
        // The record is the same in both rounds, yet after a loss no change is shown: the fields
        // count only for a won fight.
        EXPECT_EQ(Text("RankShow/Left/LabelSelfRankChange"), win ? "排名上升5名" : "排名不变");
        EXPECT_EQ(Shown("RankShow/Left/SpriteUp"), win);
        EXPECT_EQ(Text("RankShow/Right/LabelEnemyName"), "守擂者");
        EXPECT_EQ(Text("RankShow/Right/LabelEnemyLv"), "40");
        EXPECT_EQ(Text("RankShow/Right/LabelEnemyRankChange"), win ? "排名下降3名" : "排名不变");
        if (win) {
            EXPECT_EQ(Text("RankShow/Left/LabelUp"), "+5");
            EXPECT_EQ(Text("RankShow/Right/LabelDown"), "-0");
        }
        EXPECT_EQ(game::AsyncPvpData::get_armyInfo(), nullptr);  // cleared with the rank page
        world_.mgr().CloseUI(PvpResultPanel::kPanelName);
        world_.Step();
        Leave();
    }
}

// Server data the panel does not trust, each absence logged.
TEST_F(PvpResult, MissingOrBadServerDataHidesWhatItWouldShow) {
    // An arena param of too few fields: no change shown; leaving skips the rank-up and, lost,
    // joins the city.
    ASSERT_TRUE(Connect());
    Arena(true, "5,3,5");
    // The army record says won but the panel is told 0. The way out follows the value given to
    // Init, hence the join request below.
    Open(Type::AsyncPVP, 0);
    log_.Clear();
    ASSERT_TRUE(Next());
    EXPECT_EQ(log_.Count("has fewer than seven fields"), 1u);
    EXPECT_FALSE(Shown("RankShow/Left/SpriteUp"));
    EXPECT_EQ(Text("RankShow/Left/LabelSelfRankChange"), "排名不变");
    ASSERT_TRUE(Next());
    EXPECT_FALSE(PanelOpen("AsyncPvpRankChgPanel"));
    // The request travels over a real socket, so frames are run until the server has it instead of
    // checking right after the tap.
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return !Requests().empty(); }, [this] { world_.Step(); }));
    EXPECT_EQ(Requests(), std::vector<int32_t>{SM::SERVER_JOIN_SCENE_REQ});
    // Closed by hand so that a loading cover does not lie over the next part of the test.
    game::NetDelayMgr::Instance().CloseLoadingUI();
    world_.Step();
    Leave();

    // No arena record on the rank page: the enemy's name and level empty, not won.
    Arena(true, "5,3,5,x,120,95,200");
    Open(Type::AsyncPVP, 1);
    // Taken away after the result page was filled, so it is the rank page alone that meets the
    // gap.
    game::AsyncPvpData::set_armyInfo(nullptr);
    log_.Clear();
    ASSERT_TRUE(Next());
    EXPECT_EQ(log_.Count("no arena record on the rank page"), 1u);
    EXPECT_EQ(Text("RankShow/Right/LabelEnemyName"), "");
    EXPECT_EQ(Text("RankShow/Right/LabelEnemyLv"), "");
    EXPECT_EQ(Text("RankShow/Right/LabelEnemyRankChange"), "排名不变");
    world_.mgr().CloseUI(PvpResultPanel::kPanelName);
    world_.Step();
    Leave();

    // A real-time main army without its player's records, and a rank without its row.
    RealTime(9);
    // Stage 9 has no rank row, and the enemy keeps its army on the field but loses its player
    // record. This must happen before Open, which reads the list.
    game::RoleData::Instance().get_RolePvpCreateBattleData()->setRoleInfoList({Player(kOwnFightId, "我", 9, 30000001, 33)});
    log_.Clear();
    Open(Type::SyncPVP, 1);
    EXPECT_GE(log_.Count("no role or main army record"), 1u);
    EXPECT_GE(log_.Count("no rank level row"), 1u);
    EXPECT_EQ(Text("FightResult/Enemy/LabelName"), "");
    EXPECT_EQ(Text("FightResult/Self/LabelOffice"), "");
    EXPECT_FALSE(Shown("FightResult/Self/SpriteOffice"));
    world_.mgr().CloseUI(PvpResultPanel::kPanelName);
    world_.Step();
    Leave();

    // Leaving an arena fight without its end record: the city.
    Arena(true, "5,3,5,3,120,95,200");
    game::NewPveData::Instance().SetFightEndData(nullptr);
    Open(Type::AsyncPVP, 1);
    log_.Clear();
    // The first part of this test has already sent a join request, so a new one shows only as
    // growth of the list.
    const size_t before = Requests().size();
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_EQ(log_.Count("an arena fight left without its end record"), 1u);
    EXPECT_FALSE(PanelOpen("SnatchResultPanel"));
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return Requests().size() > before; }, [this] { world_.Step(); }));
    EXPECT_EQ(Requests().back(), SM::SERVER_JOIN_SCENE_REQ);
}

// The way out by fight type and outcome, as the server sees it.
TEST_F(PvpResult, LeavingTakesTheWayOfTheFightTypeAndOutcome) {
    ASSERT_TRUE(Connect());
    // One way out. The param is used by the arena rows alone; before runs once the fight is set up
    // and ahead of opening the page. The requests must match exactly, so an empty list means that
    // leaving sends nothing.
    struct Case {
        const char* name;
        int type;
        int32_t win;
        std::string param;
        std::function<void()> before;
        const char* panel;  // opened, or null
        std::vector<int32_t> requests;
    } cases[] = {
        {"arena, better rank", 2, 1, "5,3,5,3,120,95,200", {}, "AsyncPvpRankChgPanel", {}},
        {"arena won, same rank", 2, 1, "0,0,0,0,95,95,200", {}, "SnatchResultPanel", {}},
        {"arena lost, same rank", 2, 0, "0,0,0,0,95,95,0", {}, nullptr, {SM::SERVER_JOIN_SCENE_REQ}},
        {"9 won with cards", 9, 1, "", [] { game::SyncPvpData::Instance().cardPrize = {Card("38100001")}; },
         "SnatchResultPanel", {}},
        {"9 won without cards", 9, 1, "", {}, "SnatchResultPanel", {}},
        {"9 lost", 9, 0, "", {}, nullptr, {SM::SERVER_JOIN_SCENE_REQ}},
        {"16 won", 16, 1, "", {}, nullptr, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}},
        {"16 lost", 16, 0, "", {}, nullptr, {SM::SERVER_JOIN_SCENE_REQ}},
        {"17 won, no tips", 17, 1, "", {}, nullptr, {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}},
        {"17 lost, helping an escort", 17, 0, "", [] { game::SceneData::Instance().isHelpEscortFight = true; }, nullptr,
         {SM::SERVER_JOIN_SCENE_REQ}},
        {"17 lost, escorting", 17, 0, "", [] { game::WorldMapSelfMoveController::SetEscorting(true); }, nullptr,
         {SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ}},
        {"17 lost, not escorting", 17, 0, "", {}, nullptr, {SM::SERVER_JOIN_SCENE_REQ}},
    };
    // In the arena rows the ranks 120 and 95 lead to the rank change panel, while 95 and 95 skip
    // it and go to the cards or the city.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type == 2)
            Arena(c.win == 1, c.param);
        else
            RealTime(c.type);
        if (c.before) c.before();
        PvpResultPanel* panel = Open(c.type == 2 ? Type::AsyncPVP : Type::SyncPVP, c.win);
        ASSERT_NE(panel, nullptr);
        const size_t before = Requests().size();
        // Taps until the page is gone, as the number of taps depends on the type: two for 2 and 9,
        // one for 16 and 17.
        while (PanelOpen(PvpResultPanel::kPanelName) && world_.FindAny("UI Root/Camera/PvpResultPanel/Texture")) {
            ASSERT_TRUE(Next());
            world_.Step();
        }
        if (c.panel) {
            EXPECT_TRUE(PanelOpen(c.panel));
        }
        if (std::string(c.name) == "arena, better rank") {
            // Places count from 0, so place 1 of the new rank 95 holds the 5.
            EXPECT_EQ(world_.SpriteName("UI Root/Camera/AsyncPvpRankChgPanel/Info/Top/CurRank/1"), "g_5");
        }
        if (!c.requests.empty()) {
            ASSERT_TRUE(game::testing::RunFramesUntil([&] { return Requests().size() >= before + c.requests.size(); },
                                                      [&] { world_.Step(); }));
        }
        // Gives a surplus request time to arrive. Without the pause, a row that expects none would
        // pass before the server had seen a wrong one.
        std::this_thread::sleep_for(30ms);
        world_.Step();
        const std::vector<int32_t> all = Requests();
        EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<long>(before), all.end()), c.requests);
        for (const char* p : {"SnatchResultPanel", "AsyncPvpRankChgPanel"}) world_.mgr().CloseUI(p);
        game::NetDelayMgr::Instance().CloseLoadingUI();
        // Undoes what a row's before may have set, so the rows do not depend on their order.
        game::SyncPvpData::Instance().cardPrize.clear();
        game::SceneData::Instance().isHelpEscortFight = false;
        game::WorldMapSelfMoveController::SetEscorting(false);
        world_.Step();
        Leave();
    }
}

// Type 17 with tips: a dialog with only OK, white text, the page hidden; OK leaves.
TEST_F(PvpResult, EscortTipsWaitForTheirOkBeforeLeaving) {
    ASSERT_TRUE(Connect());
    RealTime(17);
    game::SceneData::Instance().escortFightEndTips = "劫镖结束";
    Open(Type::SyncPVP, 1);
    ASSERT_TRUE(Next());
    world_.Step();
    ASSERT_NE(game::SystemInfoPanel::get_Instance(), nullptr);
    EXPECT_EQ(world_.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), "劫镖结束");
    EXPECT_EQ(world_.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter/Label"), "确定");
    // The tip is used up once shown, so the next fight does not bring it up again. Nothing has
    // been sent yet either: the request waits for the OK.
    EXPECT_TRUE(game::SceneData::Instance().escortFightEndTips.empty());
    EXPECT_TRUE(Requests().empty());
    ASSERT_TRUE(world_.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return !Requests().empty(); }, [&] { world_.Step(); }));
    EXPECT_EQ(Requests(), std::vector<int32_t>{SM::SERVER_WORLDMAP_FIGHT_RETURN_REQ});
}

// An arena fight's end as the receiver hands it over: the result page, the rank page, the rank
// change with the record's numbers, and its OK to the card prizes of the end record.
TEST_F(PvpResult, AnArenaWinWithABetterRankLeadsThroughTheRankChangeToTheCards) {
    Arena(true, "5,3,5,3,120,95,200");
    Open(Type::AsyncPVP, 1);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Text("RankShow/Left/LabelUp"), "+5");
    ASSERT_TRUE(Next());
    EXPECT_FALSE(PanelOpen(PvpResultPanel::kPanelName));
    ASSERT_TRUE(PanelOpen("AsyncPvpRankChgPanel"));
    world_.Step();
    EXPECT_EQ(world_.LabelText("UI Root/Camera/AsyncPvpRankChgPanel/Info/Top/UpRank"), "(     25)");
    EXPECT_EQ(world_.LabelText("UI Root/Camera/AsyncPvpRankChgPanel/Info/Gold"), "200");
    ASSERT_TRUE(world_.Tap("UI Root/Camera/AsyncPvpRankChgPanel/Info/ButtonOk"));
    ASSERT_TRUE(PanelOpen("SnatchResultPanel"));
    ASSERT_NE(game::SnatchResultPanel::Instance(), nullptr);
    // The three cards are those Arena put in the end record, which has to survive both panels in
    // between.
    EXPECT_EQ(game::SnatchResultPanel::Instance()->singleCardPrizeList.size(), 3u);
}

// ---- rank change -------------------------------------------------------------------------------

TEST_F(PvpResult, TheRankChangeShowsBothRanksTheGainAndLeadsToTheCardsOnce) {
    auto end = std::make_shared<game::FightEndResp>();
    end->setFpPrize({Card("38100001"), Card("38100001"), Card("38100001")});
    game::NewPveData::Instance().SetFightEndData(end);
    // No fight is entered here, so the arena's type is set directly for the panel to find when it
    // leads on.
    FightData::Instance().set_type(static_cast<FightData::FightType>(2));
    engine::Transform* t = world_.mgr().OpenUI(game::AsyncPvpRankChgPanel::kPanelName);
    auto* panel = t->gameObject()->GetComponent<game::AsyncPvpRankChgPanel>();
    // The second half of this test runs a frame before Init instead, so the panel has to work in
    // both orders.
    panel->Init(120, 95, 200);  // before its Start
    const std::string top = "UI Root/Camera/AsyncPvpRankChgPanel/Info/Top/";
    // Digits are laid out from the left, one sprite g_ plus digit to a place: 120 fills three
    // places, 95 fills two and hides the third.
    EXPECT_EQ(world_.SpriteName(top + "LastRank/0"), "g_1");
    EXPECT_EQ(world_.SpriteName(top + "LastRank/1"), "g_2");
    EXPECT_EQ(world_.SpriteName(top + "LastRank/2"), "g_0");
    EXPECT_EQ(world_.SpriteName(top + "CurRank/0"), "g_9");
    EXPECT_EQ(world_.SpriteName(top + "CurRank/1"), "g_5");
    EXPECT_FALSE(world_.IsVisible(top + "CurRank/2"));
    // The gain is the old rank minus the new one, 120 - 95 = 25, as a smaller number is the better
    // rank.
    EXPECT_EQ(world_.LabelText(top + "UpRank"), "(     25)");
    EXPECT_FLOAT_EQ(world_.FindAny(top + "UpRank")->transform()->localPosition().x, 40 + 32 * 2);
    EXPECT_EQ(world_.LabelText("UI Root/Camera/AsyncPvpRankChgPanel/Info/Gold"), "200");
    world_.Step();
    ASSERT_TRUE(world_.Tap("UI Root/Camera/AsyncPvpRankChgPanel/Info/ButtonOk"));
    EXPECT_FALSE(world_.mgr().GetOpenUI("AsyncPvpRankChgPanel"));
    EXPECT_TRUE(world_.mgr().GetOpenUI("SnatchResultPanel"));
    // Counts the objects themselves, since a card panel opened twice would still satisfy the check
    // above.
    EXPECT_EQ(engine::FindObjectsOfType<game::SnatchResultPanel>().size(), 1u);

    // 5 -> 1: one digit each; the other places as in the prefab.
    world_.mgr().CloseUI("SnatchResultPanel");
    t = world_.mgr().OpenUI(game::AsyncPvpRankChgPanel::kPanelName);
    world_.Step();
    t->gameObject()->GetComponent<game::AsyncPvpRankChgPanel>()->Init(5, 1, 0);
    EXPECT_EQ(world_.SpriteName(top + "LastRank/0"), "g_5");
    EXPECT_EQ(world_.SpriteName(top + "CurRank/0"), "g_1");
    EXPECT_FALSE(world_.IsVisible(top + "LastRank/1"));
    EXPECT_EQ(world_.LabelText(top + "UpRank"), "(     4)");
    // Leaves by the close button this time, which must lead to the cards just as OK does.
    ASSERT_TRUE(world_.Tap("UI Root/Camera/AsyncPvpRankChgPanel/ButtonClose"));
    EXPECT_TRUE(world_.mgr().GetOpenUI("SnatchResultPanel"));
}

}  // namespace

}  // namespace pvp_result_panel_test
