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
#include "protocol/pve/PveFightRecords.h"
#include "tables/StageRows.h"

namespace {

using namespace battletest;
using game::PVEMsgReceiver;

std::shared_ptr<game::IntoFightResp> IntoFight(int32_t result, int32_t type, std::string text) {
    auto r = std::make_shared<game::IntoFightResp>();
    r->setResult(result);
    r->setId(7001);
    r->setFightType(type);
    r->setDefendStr(std::move(text));
    return r;
}

class PveReceiver : public BattleScene {
protected:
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
    void TearDown() override {
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::NewPveData::Instance().SetFightEndData(nullptr);
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
};

TEST_F(PveReceiver, AnAcceptedIntoFightLoadsTheStageSceneAndKeepsTheFight) {
    PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, IntoFight(1, 1, "1,1,10101"));
    EXPECT_EQ(FightData::Instance().typeNumber(), 1);
    EXPECT_EQ(game::RoleData::Instance().get_CurrentBattleState(), BattleState::PVE);
    ASSERT_NE(game::NewPveData::Instance().GetFightDetailData(), nullptr);
    EXPECT_EQ(game::NewPveData::Instance().GetFightDetailData()->getId(), 7001);
    ASSERT_TRUE(Until([] { return FightMain::s_instance() != nullptr; }, 5));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestBattle");
    ASSERT_NE(game::PassManager::Instance().passInfo, nullptr);
    EXPECT_EQ(game::PassManager::Instance().passInfo->No, 10101);
}

TEST_F(PveReceiver, AReplyNamingNoSceneLoadsNothingAndTheRefusedOneGoesToTheErrorTip) {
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
        FightData::Instance().set_type(static_cast<FightData::FightType>(0));
        world_.mgr().OpenUI("FightPanel");
        log_.Clear();
        PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, IntoFight(c.result, c.type, c.text));
        world_.Step(3);
        EXPECT_GE(log_.Count(c.log), 1u);
        EXPECT_EQ(FightData::Instance().typeNumber(), 0);
        EXPECT_EQ(game::NewPveData::Instance().GetFightDetailData(), nullptr);
        EXPECT_TRUE(PanelOpen("FightPanel"));  // nothing closed
        EXPECT_EQ(FightMain::s_instance(), nullptr);
    }
}

TEST_F(PveReceiver, TheFightEndPausesTheBattleDropsTheHeldReportAndOpensTheResult) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        ASSERT_NE(Enter(BattleState::PVE, 0), nullptr);
        Army("blue 7 2 1 20001 -", true);
        Warrior* red = Army("red 8 2 1 20001 -");
        FightData::Instance().set_Time(60);
        if (won) red->getTroops()->SetDeath();
        game::PVEMsgSender::ReqFightEnd(0, {}, 0, {}, 7001, 1, 1, 0, "", -1, 10);
        ASSERT_NE(game::Client::get_reSendMessage(), nullptr);
        world_.mgr().OpenUI("GameControlPanel");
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
        EXPECT_EQ(game::NewPveData::Instance().GetFightEndData(), end);
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.mgr().CloseUI("BRFailurePanel");
        Leave();
    }
}

TEST_F(PveReceiver, AnUnaskedCountDownHeldMessageIsKeptAndABodyOfAnotherClassIsIgnored) {
    game::PVEMsgSender::ReqCountDownTime();  // held, not the report
    auto held = game::Client::get_reSendMessage();
    auto end = std::make_shared<game::FightEndResp>();
    end->setResult(1);
    PVEMsgReceiver::OnFightEnd(0xAA06, nullptr, end);
    EXPECT_EQ(game::Client::get_reSendMessage(), held);
    log_.Clear();
    PVEMsgReceiver::OnIntoFight(0xAA07, nullptr, end);
    EXPECT_EQ(log_.Count("PVE reply 43527: body of another record, ignored"), 1u);
}

}  // namespace
