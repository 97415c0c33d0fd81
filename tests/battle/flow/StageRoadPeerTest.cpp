// The sample road stage (10103) against a game server on 127.0.0.1: the start request answered
// with the into-fight reply, the battle scene loaded from it and run by its own fighting state on
// the test clock, the hero fighting on its own (killing the waves, collecting the bags, walking
// to the check point); then the closing story tapped through and
// the fight-end report as the server receives it. And the report's bytes for picked bags and a
// kill target above 255.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/render/BossWarningEffect.h"
#include "battle/hud/NavgationArrow.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "model/NewPveData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "net/records/PveFightRecords.h"
#include "support/DropRecords.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "tables/StageRows.h"

namespace stage_road_peer_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using engine::Vector3;
using game::PassManager;
using pvetest::Bytes;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr int32_t kIntoFight = 0xAA07;
constexpr int32_t kStart = 0xAA01;
constexpr int32_t kFightEnd = 0xAA09;

using game::testing::DropBag;
using game::testing::DropItem;

// The server's reply to the road's start: the main army 11 (hero 35000001) and two bags for
// the first wave's monsters 1 and 2.
std::shared_ptr<game::IntoFightResp> RoadReply() {
    auto army = std::make_shared<game::FightArmyDataInfo>();
    army->setId(11);
    army->setHeroNo(35000001);
    army->setDeployStatus(1);
    army->setEMiliType(1);
    army->setHp(50000);
    army->setCurrHp(50000);
    army->setAttack(3000);
    army->setMoveSpeed(5);
    army->setAd(400);
    army->setAttackRange(2);
    army->setLookRange(10);
    army->setAttackSpeed(1);
    auto side = std::make_shared<game::FightSideData>();
    side->setArmyInfos({army});
    side->setFightArmyNum(1);
    auto reply = std::make_shared<game::IntoFightResp>();
    reply->setResult(1);
    reply->setId(9000000003LL);
    reply->setFightType(1);
    reply->setDefendStr("1,1,10103");
    reply->setSizeNum(1);
    reply->setSizeList({side});
    reply->setDropCount(2);
    reply->setDropList({DropBag(1, {DropItem("exp", 60, 1), DropItem("money", 50, 1), DropItem("36000003", 1, 2)}),
                        DropBag(2, {DropItem("38100001", 2, 1)})});
    return reply;
}

// The FightEndReq the peer received last, decoded with the client's codec.
std::shared_ptr<game::FightEndReq> LastReport(const peers::GamePeer& peer, Bytes* body = nullptr) {
    Bytes payload;
    for (const auto& r : peer.received())
        if (r.id == kFightEnd) payload = r.payload;
    if (payload.size() < 24) return nullptr;
    Bytes rest(payload.begin() + 24, payload.end());  // past the 24-byte head
    if (body) *body = rest;
    auto req = std::make_shared<game::FightEndReq>();
    game::MessageCode code("GameServer");
    game::ByteReader in(rest);
    code.getMessageBody(in, std::to_string(kFightEnd), *req);
    return req;
}

// The client as shipped: the first scene's kept receivers (pumping the replies each frame) and timers.
class StageRoadPeer : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(testsupport::LoadTables({
                 &game::LoadDataFormXML::LoadHeroInfo, &game::LoadDataFormXML::LoadNewNpcInfo,
                 &game::LoadDataFormXML::LoadNpcPower, &game::LoadDataFormXML::LoadArmsDifference,
                 &game::LoadDataFormXML::LoadMonsterInfo, &game::LoadDataFormXML::LoadPassChallenge,
                 &game::LoadDataFormXML::LoadStoryConfig, &game::LoadDataFormXML::LoadFixedTextConfig,
                 &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadPropInfoConfig,
                 &game::LoadDataFormXML::LoadEquipInfoConfig, &game::LoadDataFormXML::LoadMagicConfig}));
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        ASSERT_TRUE(world_.booted());
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::DropBagManager::Reset();
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }
    bool Connect(peers::GamePeer& peer) {
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    // Game-time frames until `done`; replies from the socket are pumped every frame.
    bool Run(const std::function<bool()>& done, float seconds) { return Until(done, seconds); }
    game::BattleWarriors& Registry() { return FightMain::s_instance()->getBattleWarriors(); }
    game::Troops* Hero() { return Registry().get_SelectedWarrior()->getTroops(); }
    std::vector<Warrior*> Standing() {
        std::vector<Warrior*> out;
        for (Warrior* w : Registry().getRedWarriorList())
            if (!w->getTroops()->GetDeath()) out.push_back(w);
        return out;
    }
    // The hero on automatic fights the standing wave until it has fallen.
    bool FightWave(float seconds = 60) {
        return Run([this] { return Standing().empty(); }, seconds);
    }
};

TEST_F(StageRoadPeer, TheRoadFromTheIntoFightReplyToTheReport) {
    peers::GamePeer peer;
    peer.OnMessage(kStart, kIntoFight, RoadReply());
    ASSERT_TRUE(Connect(peer));
    ASSERT_TRUE(game::PassNetworkMessage::ReqStartFight(1, 10103, 1, 1, 1));
    ASSERT_TRUE(peer.WaitFor(1, 5s, kStart));
    ASSERT_TRUE(game::testing::RunFramesUntil(
        [] { return FightMain::s_instance() && PassManager::Instance().passInfo; }, [this] { world_.Step(); }));
    game::NetDelayMgr::Instance().CloseLoadingUI();
    PassManager& stage = PassManager::Instance();
    EXPECT_EQ(stage.passInfo->No, 10103);
    ASSERT_TRUE(Run([] { return State() == StateID::BT_SID_FIGHTING; }, 10));
    Hero()->set_Auto(true);  // the hero fights on its own
    engine::GameObject* obstacles = engine::GameObject::Find("Map/Obstacle");
    ASSERT_NE(obstacles, nullptr);
    engine::GameObject* gateA = obstacles->transform()->GetChild(1)->gameObject();  // the animated gate_2
    EXPECT_FALSE(obstacles->transform()->GetChild(0)->gameObject()->activeSelf());  // gate_1 opened at the start

    // Wave 1 falls; its bags are collected before the gates open and wave 2 comes.
    ASSERT_TRUE(FightWave());
    // The bags fell where the monsters died; the hero gathers them as it passes and before the
    // next wave.
    ASSERT_TRUE(Run([&] { return stage.CurrentLoadMonsterWaveNum == 2; }, 20));
    EXPECT_TRUE(engine::FindObjectsOfType<game::PickDropBag>().empty());  // all picked and gone
    ASSERT_EQ(stage.dropBagManager->pickBagInfoDic.Count(), 2);
    ASSERT_TRUE(Run([&] { return !gateA->activeSelf(); }, 2));

    // Wave 2 falls; the hero walks to the check point, which calls wave 3.
    ASSERT_TRUE(Run([&] { return stage.isMonsterLoaded && !Standing().empty(); }, 3));
    ASSERT_TRUE(FightWave());
    ASSERT_TRUE(Run([] { return game::FightPanel::Instance()->navArrow()->ShowArrow(); }, 2));
    ASSERT_TRUE(Run([&] { return stage.CurrentLoadMonsterWaveNum == 3; }, 20));
    EXPECT_FALSE(game::FightPanel::Instance()->navArrow()->ShowArrow());
    ASSERT_TRUE(Run([&] { return stage.isMonsterLoaded; }, 3));
    EXPECT_TRUE(gateA->activeSelf());  // closed again as wave 3 loaded

    // Ten seconds on, the boss warning shows; the boss wave loads when it is over.
    game::BossWarningEffect* warning = game::FightPanel::Instance()->mBossWarningEffect.get();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(Run([&] { return warning->IsOn(); }, 12));
    EXPECT_EQ(stage.CurrentLoadMonsterWaveNum, 3);
    ASSERT_TRUE(Run([&] { return stage.CurrentLoadMonsterWaveNum == 4 && stage.isMonsterLoaded; }, 3));
    EXPECT_FALSE(warning->IsOn());

    // Everything falls: the window closes, the result's count-down ends, the story plays.
    ASSERT_TRUE(FightWave());
    ASSERT_TRUE(Run([this] { return PanelOpen("StoryPanel"); }, 15));
    const float fought = 120.0f - FightData::Instance().get_Time();
    world_.Advance(0.3f);  // the bottom bar is in
    const std::string panel = "UI Root/Camera/StoryPanel/";
    EXPECT_EQ(world_.LabelText(panel + "ShowInOut/Bottom/Sprite/ConvRight"), "山寨已破。");
    ASSERT_TRUE(world_.Tap(panel + "Collider"));
    EXPECT_EQ(world_.LabelText(panel + "ShowInOut/Bottom/Sprite/ConvLeft"), "清点战利品。");
    ASSERT_TRUE(world_.Tap(panel + "Collider"));
    world_.Step();
    EXPECT_FALSE(PanelOpen("StoryPanel"));

    // The report: every army, the bags picked under their numbers, the seconds the test saw.
    ASSERT_TRUE(peer.WaitFor(1, 5s, kFightEnd));
    auto report = LastReport(peer);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getFightId(), 9000000003LL);
    EXPECT_EQ(report->getFightArmyNum(), 7);  // the hero and the six monsters of four waves
    ASSERT_EQ(report->getArmyFightingInfos().size(), 7u);
    EXPECT_EQ(report->getArmyFightingInfos()[0]->getId(), 11);
    EXPECT_EQ(report->getArmyFightingInfos()[6]->getId(), 5);  // "NPC_5", the boss
    EXPECT_EQ(report->getKillNPCId(), -1);
    EXPECT_EQ(report->getFightTime(), static_cast<int16_t>(fought));
    ASSERT_EQ(report->getDropCount(), 2);
    ASSERT_EQ(report->getDropList().size(), 2u);
    std::map<int32_t, std::set<std::string>> bags;
    for (const auto& bag : report->getDropList()) {
        EXPECT_EQ(bag->getDropNum(), static_cast<int32_t>(bag->getDrop().size()));
        for (const auto& item : bag->getDrop()) bags[bag->getNo()].insert(item->getItemNo());
    }
    EXPECT_EQ(bags, (std::map<int32_t, std::set<std::string>>{{1, {"money", "36000003"}}, {2, {"38100001"}}}));
}

// The report's bytes for two items of monster NPC_0's bag 1 and one of NPC_1's bag 2, picked
// in the order bag 1, bag 2, bag 1, with NPC_1 renamed "NPC_300" and made the kill target.
TEST_F(StageRoadPeer, TheReportCarriesPickedBagsByNumberAndAKillTargetAbove255) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    game::NewPveData::Instance().SetFightDetailData(RoadReply());
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    world_.Step();
    auto red = Registry().getRedWarriorList();
    ASSERT_EQ(red.size(), 2u);
    red[1]->getWarriorData().armyId = "NPC_300";
    red[1]->getWarriorData().isKillNpc = true;
    game::DropBagManager& drops = *PassManager::Instance().dropBagManager;
    drops.PickDropBag(red[0], DropItem("money", 50, 1));
    drops.PickDropBag(red[1], DropItem("38100001", 2, 1));
    drops.PickDropBag(red[0], DropItem("36000003", 1, 2));
    FightData::Instance().set_Time(75);
    PassManager::Instance().BattleEnd();  // a win is not decided: the failure point -1 reports at once
    ASSERT_TRUE(peer.WaitFor(1, 5s, kFightEnd));
    Bytes body;
    ASSERT_NE(LastReport(peer, &body), nullptr);
    const Bytes tail = {
        /*fightId 9000000003*/ 0, 0, 0, 0x02, 0x18, 0x71, 0x1A, 0x03,
        /*fightServerId*/ 0, 0, 0, 1, /*rt*/ 1, /*winSide*/ 0, /*reserve*/ 0, 0,
        /*killNPCId 300*/ 0x01, 0x2C, /*threeKill*/ 0, 0, 0, 0, /*killNum*/ 0, 0, 0, 0, /*fightTime 45*/ 0, 45,
        /*dropCount*/ 0, 0, 0, 2,
        /*no*/ 0, 0, 0, 1, /*dropNum*/ 0, 0, 0, 2,
        /*itemNo*/ 0, 5, 'm', 'o', 'n', 'e', 'y', /*itemNum*/ 0, 0, 0, 50, /*itemType*/ 1,
        /*itemNo*/ 0, 8, '3', '6', '0', '0', '0', '0', '0', '3', /*itemNum*/ 0, 0, 0, 1, /*itemType*/ 2,
        /*no*/ 0, 0, 0, 2, /*dropNum*/ 0, 0, 0, 1,
        /*itemNo*/ 0, 8, '3', '8', '1', '0', '0', '0', '0', '1', /*itemNum*/ 0, 0, 0, 2, /*itemType*/ 1,
    };
    ASSERT_GE(body.size(), tail.size());
    EXPECT_EQ(Bytes(body.end() - static_cast<std::ptrdiff_t>(tail.size()), body.end()), tail);
    // The army lines before it: three of them, the last one the kill target as 300.
    const Bytes lines = {/*fightArmyNum*/ 0, 0, 0, 3};
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), lines);
}

}  // namespace

}  // namespace stage_road_peer_test
