// The PVE replies handed to the receiver as the network delivers them: the into-fight reply
// loading the stage's battle scene (or, naming none, loading nothing), the fight-end reply
// dropping the held report, pausing the battle and opening the victory or defeat panel.
#include <memory>

#include "BattleSceneFixture.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "platform/engine/Time.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "protocol/pve/PVEMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pve/WorldBossManager.h"
#include "features/pvp/PvpResultPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/AsyncPvpData.h"
#include "model/CampaignData.h"
#include "net/records/CampaignRecords.h"
#include "battle/hud/BRSuccessPanel.h"
#include "features/stages/SweepResultPanel.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/MessageHead.h"
#include "net/records/RoleRecords.h"
#include "startup/LoadingMgr.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"
#include "features/pvp/AttackMutualManager.h"

namespace pve_receiver_test {

namespace {

using namespace battletest;
using game::PVEMsgReceiver;

// Builds the reply by hand with the fixed id 7001, which later checks look for as the kept fight's
// id and as `WorldMapFightId`. The meaning of `text` depends on `type`: for type 1 it is
// "challenge,chapter,stage", for type 4 a training level, for type 15 three numbers starting with
// the boss.
std::shared_ptr<game::IntoFightResp> IntoFight(int32_t result, int32_t type, std::string text) {
    auto r = std::make_shared<game::IntoFightResp>();
    r->setResult(result);
    r->setId(7001);
    r->setFightType(type);
    r->setDefendStr(std::move(text));
    return r;
}

// Adds one stage row to the base battle scene and, on the way out, empties the process-wide
// holders that most of these tests fill. Tests that touch other singletons reset those themselves.
class PveReceiver : public BattleScene {
protected:
    // The three `No` values are what the text "1,1,10101" resolves against: challenge 1, chapter
    // 1, stage 10101, giving "TestBattle". A text such as "1,1,999" gets as far as the chapter and
    // finds no stage. Each row is filled before it is pushed, because `push_back` copies it and
    // later changes would not reach the table.
    void SetUp() override {
        BattleScene::SetUp();
        game::ChallengeInfo challenge;
        challenge.No = 1;
        game::NewChapterInfo chapter;
        chapter.No = 1;
        game::PassInfo stage;
        stage.No = 10101;
        stage.sceneName = "TestBattle";
        stage.endTime = 180;
        stage.endGuide = stage.failGuide = -1;
        chapter.passInfoList.push_back(stage);
        challenge.newChapterInfoList.push_back(chapter);
        game::XmlFile::Instance().AddChallengeInfo(challenge);
    }
    // These holders outlive the test, so a record or held request left here would be seen by the
    // next one. They are emptied before the base class takes the scene down.
    void TearDown() override {
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::NewPveData::Instance().SetFightEndData(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
};

TEST_F(PveReceiver, AnAcceptedIntoFightLoadsTheStageSceneAndKeepsTheFight) {
    PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, IntoFight(1, 1, "1,1,10101"));
    // The fight type, the battle state and the kept record are set by the time the call returns,
    // so they are checked without stepping the world.
    EXPECT_EQ(FightData::Instance().typeNumber(), 1);
    EXPECT_EQ(game::RoleData::Instance().get_CurrentBattleState(), BattleState::PVE);
    ASSERT_NE(game::NewPveData::Instance().GetFightDetailData(), nullptr);
    EXPECT_EQ(game::NewPveData::Instance().GetFightDetailData()->getId(), 7001);
    // The scene arrives later than the reply, so the test waits for `FightMain` to exist, with a
    // limit of 5. The scene name and the chosen stage are read after that.
    ASSERT_TRUE(Until([] { return FightMain::s_instance() != nullptr; }, 5));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestBattle");
    ASSERT_NE(game::PassManager::Instance().passInfo, nullptr);
    EXPECT_EQ(game::PassManager::Instance().passInfo->No, 10101);
}

TEST_F(PveReceiver, AReplyNamingNoSceneLoadsNothingAndTheRefusedOneGoesToTheErrorTip) {
    // Stage 999 is not in the table, type 3 carries no text, and "1,1" lacks its third part. The
    // last row has a text that would load, so its result 20015 alone is what stops it.
    struct Case {
        int32_t result, type;
        const char* text;
        const char* log;
    } cases[] = {{1, 1, "1,1,999", "fight type 1 (\"1,1,999\") names no scene"},
                 {1, 3, "", "fight type 3 (\"\") names no scene"},
                 {1, 1, "1,1", "fight type 1 (\"1,1\") names no scene"},
                 {20015, 1, "1,1,10101", "20015"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The type goes back to 0 and "FightPanel" is opened before each reply, so a type written
        // or a panel closed by a reply that loads nothing would show in the checks below.
        FightData::Instance().set_type(static_cast<FightData::FightType>(0));
        world_.mgr().OpenUI("FightPanel");
        log_.Clear();
        PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, IntoFight(c.result, c.type, c.text));
        // Stepping gives a scene load that had wrongly begun the chance to show itself before
        // `FightMain` is checked to be absent.
        world_.Step(3);
        EXPECT_GE(log_.Count(c.log), 1u);
        EXPECT_EQ(FightData::Instance().typeNumber(), 0);
        EXPECT_EQ(game::NewPveData::Instance().GetFightDetailData(), nullptr);
        EXPECT_TRUE(PanelOpen("FightPanel"));  // nothing closed
        EXPECT_EQ(FightMain::s_instance(), nullptr);
    }
}

TEST_F(PveReceiver, TheFightEndPausesTheBattleDropsTheHeldReportAndOpensTheResult) {
    // Both rounds send the same reply, with result 1. That value means the report was accepted,
    // not that the battle was won; the panel follows the state of the armies on the field.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        ASSERT_NE(Enter(BattleState::PVE, 0), nullptr);
        Army("blue 7 2 1 20001 -", true);
        Warrior* red = Army("red 8 2 1 20001 -");
        FightData::Instance().set_Time(60);
        // Killing the single red troop makes the round a victory. In the other round it is left
        // alive, and the same reply opens the defeat panel.
        if (won) red->getTroops()->SetDeath();
        game::PVEMsgSender::ReqFightEnd(0, {}, 0, {}, 7001, 1, 1, 0, "", -1, 10);
        // Proves that a report is held before the reply comes; otherwise the null check after it
        // would pass without the receiver having dropped anything.
        ASSERT_NE(game::Client::get_reSendMessage(), nullptr);
        world_.mgr().OpenUI("GameControlPanel");
        // Stands for a battle stopped by the pause menu. The reply has to close that menu and
        // bring the scale back to 1, while the battle itself is held by its own pausing flag.
        engine::Time::set_timeScale(0);
        auto end = std::make_shared<game::FightEndResp>();
        end->setResult(1);
        end->setFightType(0);
        PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end);
        EXPECT_EQ(game::Client::get_reSendMessage(), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(PanelOpen("GameControlPanel"));
        EXPECT_TRUE(FightMain::s_instance()->get_m_bFightingIsPausing());
        EXPECT_FALSE(PanelOpen("FightPanel"));
        EXPECT_EQ(PanelOpen("BRSuccessPanel"), won);
        EXPECT_EQ(PanelOpen("BRFailurePanel"), !won);
        // Compares pointers: the very reply that was delivered is kept, not a copy of its fields.
        EXPECT_EQ(game::NewPveData::Instance().GetFightEndData(), end);
        // Both names are closed whichever panel opened, so the second round cannot find the first
        // round's result still on screen.
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.mgr().CloseUI("BRFailurePanel");
        Leave();
    }
}

// A refused fight end still dismisses the pause menu as its continue button does, before the
// error text: the time scale is back to 1 and no result panel opens.
TEST_F(PveReceiver, ARefusedFightEndStillDismissesThePauseMenu) {
    ASSERT_NE(Enter(BattleState::PVE, 0), nullptr);
    Army("blue 7 2 1 20001 -", true);
    game::PVEMsgSender::ReqFightEnd(0, {}, 0, {}, 7001, 1, 1, 0, "", -1, 10);
    world_.mgr().OpenUI("GameControlPanel");
    engine::Time::set_timeScale(0);
    // The result code is what makes this a refusal.
    auto end = std::make_shared<game::FightEndResp>();
    end->setResult(20015);
    end->setFightType(1);
    log_.Clear();
    PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end);
    // A refusal still counts as the answer to the report, so nothing stays held for sending again.
    EXPECT_EQ(game::Client::get_reSendMessage(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(PanelOpen("GameControlPanel"));
    EXPECT_GE(log_.Count("20015"), 1u);
    EXPECT_FALSE(PanelOpen("BRSuccessPanel"));
    EXPECT_FALSE(PanelOpen("BRFailurePanel"));
    // Checks that this reply was not stored, rather than that the holder is null, so the test does
    // not depend on what the holder had before.
    EXPECT_NE(game::NewPveData::Instance().GetFightEndData(), end);
    Leave();
}

// Buying stage attempts refused for the VIP level offers the VIP screen: the dialog of
// "FbUI_17" with a recharge and a cancel button, whose confirmation opens "VIPUIPanel".
TEST_F(PveReceiver, ABuyRefusedForTheVipLevelOffersTheVipScreen) {
    // The dialog takes its wording from these keys, so they must be in the table before the reply
    // arrives. The label checks below show which key ends up on which label.
    game::XmlFile& xml = game::XmlFile::Instance();
    xml.AddFixedText("FbUI_17", "VIP等级不足，无法重置");
    xml.AddFixedText("FbUI_14", "充值");
    xml.AddFixedText("FbUI_11", "取消");
    const std::string info = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
    auto reply = std::make_shared<game::FightNumResp>();
    // This result code selects the VIP dialog.
    reply->setResult(120211);
    PVEMsgReceiver::OnBuyFightNum(0xD121, nullptr, reply);
    world_.Step();
    ASSERT_TRUE(PanelOpen("SystemInfoPanel"));
    EXPECT_EQ(world_.LabelText(info + "LabelContent"), "VIP等级不足，无法重置");
    EXPECT_EQ(world_.LabelText(info + "ButtonEnter/Label"), "充值");
    EXPECT_EQ(world_.LabelText(info + "ButtonCancel/Label"), "取消");
    ASSERT_NE(world_.FindAny(info + "ButtonCancel"), nullptr);
    EXPECT_TRUE(world_.FindAny(info + "ButtonCancel")->activeInHierarchy());
    // The VIP screen must wait for the confirming tap; the dialog alone does not open it.
    EXPECT_FALSE(PanelOpen("VIPUIPanel"));
    ASSERT_TRUE(world_.Tap(info + "ButtonEnter"));
    world_.Step();
    EXPECT_TRUE(PanelOpen("VIPUIPanel"));
    world_.mgr().CloseAllUI();
    world_.Step();
}

TEST_F(PveReceiver, AnUnaskedCountDownHeldMessageIsKeptAndABodyOfAnotherClassIsIgnored) {
    // The fight-end handler drops a held message only when it is the fight-end report. A
    // count-down request in the same slot is still waiting for its own answer and must survive.
    game::PVEMsgSender::ReqCountDownTime();  // held, not the report
    auto held = game::Client::get_reSendMessage();
    auto end = std::make_shared<game::FightEndResp>();
    end->setResult(1);
    PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end);
    EXPECT_EQ(game::Client::get_reSendMessage(), held);
    log_.Clear();
    // A fight-end record is passed to the into-fight handler on purpose. The handlers accept the
    // common message type and check the real class at run time. The log prints the protocol in
    // decimal: 0xAA07 is 43527.
    PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, end);
    EXPECT_EQ(log_.Count("PVE reply 43527: body of another record, ignored"), 1u);
}

// The scene each fight type loads, with the mode's own record kept; the texts that name no
// scene, or a scene the client does not carry, load nothing and send the player back to the city.
TEST_F(PveReceiver, EachFightTypeLoadsItsSceneAndKeepsItsModeRecord) {
    game::XmlFile& store = game::XmlFile::Instance();
    // The reply's text is matched against `Level`, not `No`: "77001" finds this row although its
    // number is 9, and "77002" finds none.
    game::ExpActivityXMLInfo training;
    training.No = 9;
    training.ActivityType = 1;
    training.Level = 77001;
    training.SceneName = "Battle_Exp_1";
    store.AddExpActivityInfo(training);
    game::CampaignXMLInfo campaign;
    campaign.No = 1;
    game::CampaignXMLInfo::CampaignGateXMLInfo gate;
    gate.Gate = 3;
    gate.SceneName = "Battle_SiShui";
    campaign.gateList.push_back(gate);
    // The same variable can be refilled because the list took a copy. Gates 3 and 5 exist and 4
    // does not, which separates a gate without a row from a gate whose scene cannot be loaded.
    gate.Gate = 5;
    gate.SceneName = "Battle_Nowhere";  // a row naming a scene the client does not carry
    campaign.gateList.push_back(gate);
    store.AddCampaignXMLInfo(campaign);
    game::WorldBossInfo boss;
    boss.m_BossId = 5;
    boss.m_SceneName = "Battle_WorldBoss";
    store.AddWorldBossInfo(5, boss);

    // How the text is read depends on the type. For type 8, "1,2" and "1,8" lead to different
    // scenes and "1,3" to none. For type 15, "5,0" is too short, while "0,0,0" and "6,0,0" have
    // three parts but no matching boss. The scene names are compared exactly, including the space
    // before "_X2".
    struct Case {
        int32_t type;
        const char* text;
        const char* scene;  // "" for none
    } cases[] = {
        {1, "1,1,10101", "TestBattle"}, {2, "", "zc_jingjichang"}, {4, "77001", "Battle_Exp_1"},
        {6, "3", "Battle_SiShui"}, {7, "gw9", "zc_HuLaoGuan01 _X2"}, {8, "1,2", "zc_Tongyong_yw _X2"},
        {8, "1,8", "zc_heliuxianjing _X2"}, {10, "", "zc_fangshouGK"}, {12, "", "zc_fangshouGK"},
        {11, "", "zc_duigongGK"}, {13, "", "zc_duigongGK"}, {15, "5,0,0", "Battle_WorldBoss"},
        {18, "", "zc_Tongyong_yw _X2"}, {19, "", "zc_Tongyong_yw _X2"},
        // none
        {3, "", ""}, {4, "x", ""}, {4, "77002", ""}, {6, "4", ""}, {8, "1,3", ""}, {15, "5,0", ""},
        {15, "0,0,0", ""}, {15, "6,0,0", ""}, {6, "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
        game::LoadingMgr::enterGame = false;
        // Every holder checked below is emptied first, so a pointer match after the call can come
        // only from this row's reply.
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::AsyncPvpData::Clear();
        game::ExpActivityData::set_fightResp(nullptr);
        game::WorldBossManager::get_Instance().set_m_Resp(nullptr);
        game::MineRobData::Instance().set_MineRobFightData(nullptr);
        world_.mgr().OpenUI("FightPanel");
        log_.Clear();
        auto reply = IntoFight(1, c.type, c.text);
        PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, reply);
        const std::string scene = c.scene;
        // The general record is kept exactly when a scene was found, and "FightPanel" stays open
        // exactly when none was.
        EXPECT_EQ(game::NewPveData::Instance().GetFightDetailData() != nullptr, !scene.empty());
        EXPECT_EQ(PanelOpen("FightPanel"), scene.empty());
        if (!scene.empty()) {
            EXPECT_EQ(FightData::Instance().typeNumber(), c.type);
            // The target name is set during the call, so the choice of scene can be checked
            // without waiting for the load.
            EXPECT_EQ(game::LoadingMgr::GetTargetSceneName(), scene);
        } else {
            // Type 6 with "5" is the one failing row that does yield a scene name, so it expects
            // the other log text. The remaining failures never get as far as a name.
            const bool uncarried = c.type == 6 && std::string(c.text) == "5";
            EXPECT_GE(log_.Count(uncarried ? "names the scene \"Battle_Nowhere\", which this client does not carry: back to the city"
                                           : "names no scene: back to the city"),
                      1u);
        }
        // The mode's own record is expected even where no scene was found: type 8 with "1,3", type
        // 4 with "x" and type 15 with "5,0" still keep the reply here, though the general record
        // above stays null. Types 10 and 12 are not arena modes, even though they load scenes
        // without any text, as 11 and 13 do.
        const bool arena = c.type == 2 || c.type == 8 || c.type == 11 || c.type == 13;
        EXPECT_EQ(game::AsyncPvpData::get_AsyncPvpFightData() == reply, arena);
        EXPECT_EQ(game::ExpActivityData::get_fightResp() == reply, c.type == 4);
        EXPECT_EQ(game::WorldBossManager::get_Instance().get_m_Resp() == reply, c.type == 15);
        EXPECT_EQ(game::MineRobData::Instance().get_MineRobFightData() == reply, c.type == 18 || c.type == 19);
        if (c.type == 7) {
            EXPECT_EQ(game::WorldMapMain::WorldMapFightId, 7001);
            EXPECT_EQ(game::WorldMapMain::WorldMapFightGw, "gw9");
        }
        // "x" fails as a number, while "77002" is a number without a row; each has its own log
        // line.
        if (c.type == 4 && std::string(c.text) == "x") {
            EXPECT_EQ(log_.Count("exp activity level from server is not valid"), 1u);
        }
        if (c.type == 4 && std::string(c.text) == "77002") {
            EXPECT_EQ(log_.Count("exp activity level from server is not found in local dict"), 1u);
        }
        world_.Step();
        world_.mgr().CloseAllUI();
        world_.Step();
    }
    // `TearDown` does not cover these holders, so the last row's records are cleared here.
    game::ExpActivityData::set_fightResp(nullptr);
    game::WorldBossManager::Reset();
    game::MineRobData::Clear();
    game::AsyncPvpData::Clear();
    FightData::Instance().set_type(static_cast<FightData::FightType>(0));
}

// The outcome by fight type: the arena on its own page, a training fight spending its type's
// counter (never below 0) and handing the hero back, a mutual attack spending an attack time
// only on a victory, the campaign marked ended.
TEST_F(PveReceiver, TheFightEndReadsEachModesOutcome) {
    // `RoleData` shares this object, so the test can read the remaining attack times through
    // `info` after the receiver has changed them.
    auto info = std::make_shared<game::QueryRoleInfoResp>();
    info->setAttackFightTimes(3);
    game::RoleData::Instance().set_RoleInfoResp(info);
    auto end = [](int32_t type) {
        auto r = std::make_shared<game::FightEndResp>();
        r->setResult(1);
        r->setFightType(type);
        return r;
    };
    // Clears the screen between replies, so each panel check sees only what the latest reply
    // opened.
    auto reopen = [&] {
        world_.mgr().CloseAllUI();
        world_.Step();
    };
    // One battle serves all the modes below. The test kills neither army, so the victories and
    // defeats come from each mode's own outcome field.
    ASSERT_NE(Enter(BattleState::PVE, 0), nullptr);
    Warrior* hero = Army("blue 7 2 1 20001 -", true);
    Army("red 8 2 1 20001 -");

    // The arena: "PvpResultPanel" by the army record's outcome, never the victory or defeat panel.
    for (const bool won : {true, false}) {
        auto army = std::make_shared<game::AsyncArmyInfo>();
        army->win = won;
        game::AsyncPvpData::set_armyInfo(army);
        // Set to a record first, so that finding null after the reply shows the receiver dropped
        // it.
        game::AsyncPvpData::set_AsyncPvpFightData(std::make_shared<game::IntoFightResp>());
        PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end(2));
        auto* page = world_.mgr().GetOpenUI("PvpResultPanel");
        ASSERT_NE(page, nullptr);
        auto* result = page->gameObject()->GetComponent<game::PvpResultPanel>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->pvpType, game::PvpResultPanel::PvpType::AsyncPVP);
        EXPECT_EQ(result->isWin, won ? 1 : 0);
        EXPECT_FALSE(PanelOpen("BRSuccessPanel") || PanelOpen("BRFailurePanel"));
        EXPECT_TRUE(game::AsyncPvpData::IsFightEnd);
        EXPECT_EQ(game::AsyncPvpData::get_AsyncPvpFightData(), nullptr);
        // Lowered by hand, or the second round would pass on the flag left by the first.
        game::AsyncPvpData::IsFightEnd = false;
        reopen();
    }
    game::AsyncPvpData::set_armyInfo(nullptr);

    // Training type 3: its counter 1 -> 0, then not below; the hero off automatic.
    game::ExpActivityData::m_CurTrainingType = 3;
    // A training fight takes its outcome from here. The type 2 counter, set to 4 below, is a
    // control: a reply for type 3 must leave it alone.
    game::ExpActivityData::mFightResult = game::EBattleResult::BR_BlueSideWin;
    game::RoleData::Instance().set_ExpLeftTimes3(1);
    game::RoleData::Instance().set_ExpLeftTimes2(4);
    // Both passes expect 0: the first spends the one attempt left, the second finds nothing to
    // spend. In an unsigned byte, like `left`, one more decrement would wrap to 255.
    for (uint8_t left : {uint8_t{0}, uint8_t{0}}) {
        // Switched on again for each pass, because the previous reply has already turned it off.
        hero->getTroops()->set_Auto(true);
        PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end(4));
        EXPECT_EQ(game::RoleData::Instance().get_ExpLeftTimes3(), left);
        EXPECT_EQ(game::RoleData::Instance().get_ExpLeftTimes2(), 4);
        EXPECT_FALSE(hero->getTroops()->get_Auto());
        EXPECT_TRUE(PanelOpen("BRSuccessPanel"));
        reopen();
    }
    game::ExpActivityData::m_CurTrainingType = 0;
    game::ExpActivityData::mFightResult = game::EBattleResult::BR_None;

    // Mutual attack: a defeat spends nothing, a victory one attack time.
    auto& mutual = game::AttackMutualManager::get_Instance();
    // The defeat comes first so that the count still reads 3 after it; the victory then brings it
    // to 2. In the other order the defeat would also read 2.
    for (const bool won : {false, true}) {
        mutual.battleResult = won ? game::EBattleResult::BR_BlueSideWin : game::EBattleResult::BR_RedSideWin;
        PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end(11));
        EXPECT_EQ(info->getAttackFightTimes(), won ? 2 : 3);
        EXPECT_EQ(PanelOpen("BRSuccessPanel"), won);
        EXPECT_EQ(PanelOpen("BRFailurePanel"), !won);
        reopen();
    }
    mutual.battleResult = game::EBattleResult::BR_None;

    // The campaign: the fought gate from `param` becomes the current one; a text that is no
    // number leaves it; marked ended either way.
    auto query = std::make_shared<game::QueryCampaignResp>();
    // Starts at 2 so that the change to 3 is visible. The rows depend on their order: "x" expects
    // 3 because it keeps what "3" has just written.
    query->setLastFightBattleNo(2);
    game::CampaignData::Instance().set_camQueryResp(query);
    for (const auto& [param, gate] : {std::pair<const char*, int32_t>{"3", 3}, {"x", 3}}) {
        game::CampaignData::Instance().isFightEnd = false;
        auto r = end(6);
        r->setParam(param);
        PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, r);
        EXPECT_EQ(query->getLastFightBattleNo(), gate) << param;
        EXPECT_TRUE(game::CampaignData::Instance().isFightEnd);
        reopen();
    }
    game::CampaignData::Instance().Clear();
    reopen();
    game::RoleData::Instance().set_RoleInfoResp(nullptr);
    Leave();
}

// The count-down reply drops only the held count-down request and starts the count-down while
// a battle runs; the break reply leaves the fight for the city.
TEST_F(PveReceiver, TheCountDownReplyDropsOnlyItsOwnRequestAndTheBreakReplyLeavesTheFight) {
    // Adds up the values passed to the handler, so 1 at the end means a single start with the
    // value 1; a second such start would make it 2.
    int starts = 0;
    // Its address identifies the subscription. The removal below passes a different lambda and
    // relies on this key to find the right entry.
    const int token = 0;
    game::MessageDispatcher::Instance().m_kCountDownTimeStart +=
        game::MessageDispatcher::CountDownTimeStart(&token, [&](int32_t t) { starts += t; });
    auto timeReply = std::make_shared<game::FightTimeResp>();
    timeReply->setResult(1);
    game::PVEMsgSender::ReqFightEnd(0, {}, 0, {}, 7001, 1, 1, 0, "", -1, 10);
    auto report = game::Client::get_reSendMessage();
    PVEMsgReceiver::OnCountDownBegin(0xD117, nullptr, timeReply);
    EXPECT_EQ(game::Client::get_reSendMessage(), report) << "the held report waits for its own reply";
    EXPECT_EQ(starts, 0) << "no battle running";
    // Takes the place of the held report, so the next count-down reply finds its own request and
    // drops it. The battle entered next is what allows the count-down to start.
    game::PVEMsgSender::ReqCountDownTime();
    ASSERT_NE(Enter(BattleState::PVE, 0), nullptr);
    PVEMsgReceiver::OnCountDownBegin(0xD117, nullptr, timeReply);
    EXPECT_EQ(game::Client::get_reSendMessage(), nullptr);
    EXPECT_EQ(starts, 1);
    // The handler captures the local `starts` by reference, so it has to be removed before this
    // function ends.
    game::MessageDispatcher::Instance().m_kCountDownTimeStart -=
        game::MessageDispatcher::CountDownTimeStart(&token, [](int32_t) {});

    auto out = std::make_shared<game::FightOutResp>();
    out->setResult(1);
    world_.mgr().OpenUI("FightPanel");
    // Leaving must undo a pause as well: the scale has to be 1 again in the city.
    engine::Time::set_timeScale(0);
    log_.Clear();
    PVEMsgReceiver::OnBreakFight(0xD119, nullptr, out);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(PanelOpen("FightPanel"));
    auto join = game::Client::get_reSendMessage();  // the join request, kept for a reconnection
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->getHead()->getProtocolId(), 0xAB04);
    game::Client::CancelReSendMessage();
    // A refused break stays in the fight.
    world_.mgr().OpenUI("FightPanel");
    // The same record is sent again with a refusal code. The panel had to be reopened first, since
    // the accepted break closed it.
    out->setResult(20015);
    PVEMsgReceiver::OnBreakFight(0xD119, nullptr, out);
    EXPECT_TRUE(PanelOpen("FightPanel"));
    Leave();
}

}  // namespace

namespace {

// A sweep of one opens the victory panel's sweep view; any other count a fresh
// "SweepResultPanel" with every run's prizes, even over an open one; the stage's counter follows
// the reply.
TEST_F(PveReceiver, ASweepOfOneUsesTheVictoryPanelAndFiveAFreshSweepWindow) {
    // The list shares this record, so the receiver's update of the remaining attempts can be read
    // through `stage`. The chapter type, chapter number and stage number match those in the
    // replies built below.
    auto stage = std::make_shared<game::BattleDetailRe>();
    stage->setChapterType(1);
    stage->setChapterNo(1);
    stage->setBattleNo(10101);
    stage->setCanFightNum(5);
    game::NewPveData::Instance().GetBattleDetailList().clear();
    game::NewPveData::Instance().AddBattleDetailList(stage);
    // Builds one prize per run, worth 100 times the run number: a sweep of five carries 100, 200,
    // 300, 400 and 500, each marked with its run.
    auto sweep = [](int32_t times, int32_t left) {
        auto r = std::make_shared<game::SweepResp>();
        r->setResult(1);
        r->setChapterType(1);
        r->setChapterNo(1);
        r->setBattleNo(10101);
        r->setCanFightNum(left);
        r->setSweep(times);
        game::RecordList<game::BattlePrize> prizes;
        for (int32_t run = 1; run <= times; ++run) {
            auto prize = std::make_shared<game::BattlePrize>();
            prize->setNo("money");
            prize->setItemType(1);
            prize->setNum(100 * run);
            prize->setSweep(run);
            prizes.push_back(prize);
        }
        r->setPrize(prizes);
        return r;
    };
    PVEMsgReceiver::OnSweepPass(0xA512, nullptr, sweep(1, 4));
    auto* win = world_.mgr().GetOpenUI("BRSuccessPanel");
    ASSERT_NE(win, nullptr);
    auto* success = win->gameObject()->GetComponent<game::BRSuccessPanel>();
    ASSERT_NE(success, nullptr);
    // Asserted before the value is read, since reading an empty optional is undefined.
    ASSERT_TRUE(success->sweepPrizes.has_value());
    EXPECT_EQ(success->sweepPrizes->size(), 1u);
    EXPECT_FALSE(PanelOpen("SweepResultPanel"));
    EXPECT_EQ(stage->getCanFightNum(), 4);
    world_.mgr().CloseAllUI();
    world_.Step();

    // Used for its address alone. It is null in the first round, so the comparison starts to
    // matter in the second, when the earlier window has been left open.
    game::SweepResultPanel* first = nullptr;
    for (int32_t left : {3, 2}) {
        PVEMsgReceiver::OnSweepPass(0xA512, nullptr, sweep(5, left));
        auto* open = world_.mgr().GetOpenUI("SweepResultPanel");
        ASSERT_NE(open, nullptr);
        auto* panel = open->gameObject()->GetComponent<game::SweepResultPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel, first);  // a new window, not the earlier one refilled
        first = panel;
        EXPECT_EQ(panel->sweepTimes, 5);
        ASSERT_TRUE(panel->prizelist.has_value());
        // Run 3 has a single prize of 100 * 3 = 300 and item type 1, so asking for type 2 gives
        // null. Run 6 lies past the five runs and gives an empty list.
        const auto third = panel->getBattlePrizeBySweepTimes(3);
        ASSERT_EQ(third.size(), 1u);
        EXPECT_EQ(game::SweepResultPanel::getPrizeByType(third, 1)->getNum(), 300);
        EXPECT_EQ(game::SweepResultPanel::getPrizeByType(third, 2), nullptr);
        EXPECT_TRUE(panel->getBattlePrizeBySweepTimes(6).empty());
        EXPECT_FALSE(PanelOpen("BRSuccessPanel"));
        EXPECT_EQ(stage->getCanFightNum(), left);
        world_.Step();
    }
    world_.mgr().CloseAllUI();
    world_.Step();
    // The list belongs to a singleton that `TearDown` does not empty, so the stage is taken out
    // here.
    game::NewPveData::Instance().GetBattleDetailList().clear();
}

}  // namespace

}  // namespace pve_receiver_test
