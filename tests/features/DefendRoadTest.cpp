// The tower defence road as the shipped client plays it against a game server on 127.0.0.1: the
// task shortcut's defend query opens the defend activity screen, a tap on activity 1 starts the
// fight, the reply "1,1" loads the defence scene behind the loading screen, the waves come on the
// test clock while the armies on automatic hold the home base and clear them, and the server receives the
// report and answers it with the success panel naming the wave reached. And a stage defence lost
// by its home base, reported at once and ended on the failure panel.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "city/TaskInfoNavigation.h"
#include "features/pve/DefendManager.h"
#include "features/pve/RobFirePanel.h"
#include "features/stages/PassNetworkMessage.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/TrainingRecords.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "peers/StageScripts.h"
#include "platform/engine/Application.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "tables/ItemRows.h"
#include "uibase/NetDelayMgr.h"

namespace defend_road_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using game::DefendManager;

constexpr int32_t kRoleId = 7;
constexpr int64_t kFightId = 9000000012LL;

// The into-fight reply of a defence fight: the main army 501 (hero 35000001) and a second one.
std::shared_ptr<game::IntoFightResp> IntoFight(int32_t type, const std::string& mode) {
    auto army = [](int64_t id, uint8_t deploy) {
        auto a = std::make_shared<game::FightArmyDataInfo>();
        a->setId(id);
        a->setHeroNo(35000001);
        a->setDeployStatus(deploy);
        a->setEMiliType(1);
        a->setHp(60000);
        a->setCurrHp(60000);
        a->setAttack(3000);
        a->setAd(400);
        a->setMoveSpeed(5);
        a->setAttackRange(2);
        a->setLookRange(10);
        a->setAttackSpeed(1);
        return a;
    };
    auto side = std::make_shared<game::FightSideData>();
    side->setArmyInfos({army(501, 1), army(502, 2)});
    side->setFightArmyNum(2);
    auto reply = std::make_shared<game::IntoFightResp>();
    reply->setResult(1);
    reply->setId(kFightId);
    reply->setFightType(type);
    reply->setDefendStr(mode);
    reply->setSizeNum(1);
    reply->setSizeList({side});
    return reply;
}

// The FightEndReq the peer received last, decoded with the client's codec.
std::shared_ptr<game::FightEndReq> LastReport(const peers::GamePeer& peer) {
    Bytes payload;
    for (const auto& r : peer.received())
        if (r.id == 0xAA09) payload = r.payload;
    if (payload.size() < 24) return nullptr;
    Bytes rest(payload.begin() + 24, payload.end());
    auto req = std::make_shared<game::FightEndReq>();
    game::MessageCode code("GameServer");
    game::ByteReader in(rest);
    code.getMessageBody(in, "43529", *req);  // 0xAA09
    return req;
}

class DefendRoad : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(testsupport::LoadTables(
            {&game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
             &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadArmsDifference,
             &game::LoadDataFormXML::LoadMonsterInfo, &game::LoadDataFormXML::LoadPassChallenge,
             &game::LoadDataFormXML::LoadDefenceConfig, &game::LoadDataFormXML::LoadDefendConfig,
             &game::LoadDataFormXML::LoadMoneyActivityInfo, &game::LoadDataFormXML::LoadTextConfig,
             &game::LoadDataFormXML::LoadFixedTextConfig}));
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        auto user = std::make_shared<game::UserLoginResp>();
        user->setRoleId(kRoleId);
        game::RoleData::Instance().set_UserData(user);
        game::HeroData::Instance().Clear();
        auto main = peers::role::Hero(501, 35000001, 1);
        main->getHeroInfo()->setHeroLevel(25);
        game::HeroData::Instance().GetHeroDic().Add(501, main);
        ASSERT_TRUE(world_.booted());
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::RoleData::Instance().set_UserData(nullptr);
        game::HeroData::Instance().Clear();
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }
    bool Connect(peers::GamePeer& peer) {
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    // Wall-time frames until `done` (replies cross a real socket).
    bool Wall(const std::function<bool()>& done) {
        return game::testing::RunFramesUntil(done, [this] { world_.Step(); }, 10.0f);
    }
    // The start answered with the start reply and the into-fight reply of that type and text.
    static void AnswerStart(peers::GamePeer& peer, int32_t type, const std::string& mode) {
        peer.OnRequestReplies(0xAA01, nullptr, [type, mode](const game::MessageBody*) {
            return std::vector<peers::GamePeer::Outgoing>{{0xAA02, peers::stage::StartReply()},
                                                          {0xAA07, IntoFight(type, mode)}};
        });
    }
    // Enters the fighting state with every blue army on automatic.
    bool Fighting() {
        if (!Wall([] { return FightMain::s_instance() && DefendManager::Instance().isBegin; })) return false;
        game::NetDelayMgr::Instance().CloseLoadingUI();
        if (!Until([] { return State() == StateID::BT_SID_FIGHTING; }, 10)) return false;
        for (Warrior* w : FightMain::s_instance()->getBattleWarriors().getBlueWarriorList())
            if (w->getWarriorData().heroNo == "35000001") w->getTroops()->set_Auto(true);
        return true;
    }
};

TEST_F(DefendRoad, TheShortcutOpensTheScreenAndActivityOneHoldsTheHomeBaseToTheWin) {
    peers::GamePeer peer;
    auto remain = std::make_shared<game::QueryDefendResp>();
    remain->setResult(1);
    remain->setRemainTime(3);
    peer.OnMessage(0xE005, 0xE006, remain);
    AnswerStart(peer, 12, "1,1");
    auto won = peers::stage::FightEndReply("", "", 0);
    won->setFightType(12);
    peer.OnMessage(0xAA09, 0xAA06, won);
    ASSERT_TRUE(Connect(peer));

    // The task shortcut sends the defend query; its reply opens the screen.
    game::TaskInfoNavigation::GoToComplete("bljd");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xE005));
    ASSERT_TRUE(Wall([] { return game::RobFirePanel::Instance() != nullptr; }));
    world_.Advance(1.0f);  // the screen slides in from the left
    const std::string screen = "UI Root/Camera/RobFirePanel/RealPanel/";
    EXPECT_EQ(world_.LabelText(screen + "Count"), "3");
    EXPECT_EQ(world_.LabelText(screen + "Items/Item1/Level"), "20级开启");
    ASSERT_TRUE(world_.Tap(screen + "Items/Item1/Btn1"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));

    // "1,1": difficulty 1, level 1 on the defence scene, loaded behind the loading screen.
    ASSERT_TRUE(Wall([this] { return PanelOpen("LoadingPanel") || FightMain::s_instance(); }));
    ASSERT_TRUE(Fighting());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_fangshouGK");
    DefendManager& d = DefendManager::Instance();
    ASSERT_NE(d.defendActivityInfo, nullptr);
    EXPECT_EQ(d.defendActivityInfo->no, 1);
    EXPECT_EQ(d.positionInfo->no, 1);
    EXPECT_EQ(d.GetCurMonsterNum(), 1);
    ASSERT_NE(d.homeWarrior, nullptr);

    // Wave 2 comes on the count-down (20 ticks, each at the first check a second after the last,
    // then the tick after 0); the limit is shortened here to 50 s.
    FightData::Instance().set_Time(50);
    ASSERT_TRUE(Until([&] { return d.GetCurMonsterNum() == 2; }, 40))
        << "count-down " << d.nextWaveSeconds << ", state " << static_cast<int>(State()) << ", time "
        << FightData::Instance().get_Time() << ", paused " << FightMain::s_instance()->get_m_bFightingIsPausing();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 40));
    // The armies on automatic clear the last wave before the limit (or would hold to it).
    const float left = FightData::Instance().get_Time();
    EXPECT_GE(left, 0.0f);
    EXPECT_FALSE(d.homeWarrior->getTroops()->GetDeath());
    EXPECT_EQ(d.battleResult, game::EBattleResult::BR_BlueSideWin);
    // 1.5 s into the result the report goes out.
    world_.Advance(2.0f);
    ASSERT_TRUE(Wall([&] { return LastReport(peer) != nullptr; }));
    auto report = LastReport(peer);
    EXPECT_EQ(report->getFightId(), kFightId);
    EXPECT_EQ(report->getFightServerId(), 1);
    EXPECT_EQ(report->getRt(), 1);
    EXPECT_EQ(report->getWinSide(), 0);
    EXPECT_EQ(report->getReserve(), "2");
    EXPECT_EQ(report->getKillNPCId(), -1);
    EXPECT_EQ(report->getFightTime(), static_cast<int16_t>(300 - static_cast<int>(left)));  // the limit less the time left
    EXPECT_EQ(report->getThreeKill(), 0);
    EXPECT_EQ(report->getKillNum(), 0);
    const auto& lines = report->getArmyFightingInfos();
    EXPECT_EQ(report->getFightArmyNum(), static_cast<int32_t>(lines.size()));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0]->getId(), 501);
    EXPECT_EQ(lines[0]->getSideId(), 0);
    EXPECT_EQ(lines[2]->getNPCtype(), 3);  // the home base
    EXPECT_GT(lines[2]->getCurrentHp(), 0.0f);
    EXPECT_LE(lines[2]->getCurrentHp(), 1.0f);
    // The end reply opens the success panel with the wave reached.
    ASSERT_TRUE(Wall([this] { return PanelOpen("BRSuccessPanel"); }));
    world_.Step();
    EXPECT_EQ(world_.LabelText("UI Root/Camera/BRSuccessPanel/RealPanel/RobFire"), "坚守到第2波");
}

TEST_F(DefendRoad, AStageDefenceLostByItsHomeBaseReportsAtOnceAndEndsOnTheFailurePanel) {
    peers::GamePeer peer;
    AnswerStart(peer, 10, "1,1,10109");
    auto lost = peers::stage::LostReply();
    lost->setFightType(10);
    peer.OnMessage(0xAA09, 0xAA06, lost);
    ASSERT_TRUE(Connect(peer));
    game::NewPveData::Instance().SetFightDetailData(nullptr);
    ASSERT_TRUE(game::PassNetworkMessage::ReqStartFight(1, 10109, 1, 10, 1));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    ASSERT_TRUE(Fighting());
    DefendManager& d = DefendManager::Instance();
    EXPECT_EQ(d.totalTime, 300);
    ASSERT_NE(d.homeWarrior, nullptr);
    d.homeWarrior->getTroops()->SetDeath();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 2));
    EXPECT_FALSE(PanelOpen("FightCheckDelayPanel")) << "a loss reports at once";
    ASSERT_TRUE(Wall([&] { return LastReport(peer) != nullptr; }));
    auto report = LastReport(peer);
    EXPECT_EQ(report->getWinSide(), 1);
    EXPECT_EQ(report->getReserve(), "");
    EXPECT_EQ(d.battleResult, game::EBattleResult::BR_RedSideWin);
    ASSERT_TRUE(Wall([this] { return PanelOpen("BRFailurePanel"); }));
}

}  // namespace

}  // namespace defend_road_test
