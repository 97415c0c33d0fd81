// The fight and stage requests as the game server receives them: every operation of the PVE
// sender against bytes laid out by hand (head and body), the wait panel for exactly the
// operations that wait for a reply, the held fight-end report sent again after a reconnection,
// and a stage fight of stage 10101 from the start request to the result.
#include <gtest/gtest.h>

#include <memory>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgSender.h"
#include "support/DropRecords.h"
#include "support/PeerLink.h"
#include "support/PanelWorld.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// OpenSSL's per-thread error queue of a network pool thread is not given back at thread end.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ERR_clear_error\nleak:ERR_get_error\nleak:ERR_new\nleak:ERR_set_mark\n";
}
#endif
#endif

namespace game::pve_msg_sender_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;

constexpr int32_t kRoleId = 7;

class NetPump : public engine::Behaviour {
public:
    void Update() override { Client::NetMessageDispather().OnUpdate(); }
};

std::shared_ptr<ArmyFightingInfo> Line(int64_t id, uint8_t side, float hp) {
    auto line = std::make_shared<ArmyFightingInfo>();
    line->setId(id);
    line->setSideId(side);
    line->setCurrentHp(hp);
    return line;
}

using testing::DropItem;

// Bag 3 picked up with both its items: 500 silver and two of prop 3800101.
std::shared_ptr<DropBagInfo> PickedBag() {
    auto bag = std::make_shared<DropBagInfo>();
    bag->setNo(3);
    bag->setDropNum(2);
    bag->setDrop({DropItem("money", 500, 1), DropItem("3800101", 2, 1)});
    return bag;
}

// The report body of a won stage: the hero (army 101, half its HP) and monster "NPC_5" (dead),
// bag 3 picked, kill target 5, 42 seconds.
const Bytes kStageEndBody = {
    /*fightArmyNum*/ 0, 0, 0, 2,
    /*id*/ 0, 0, 0, 0, 0, 0, 0, 101, /*NPCno*/ 0, 0, /*NPCtype*/ 0, /*sideId*/ 0,
    /*currentHp 0.5*/ 0x3F, 0, 0, 0, /*currentMp*/ 0, 0, 0, 0, /*hurtOutPut*/ 0, 0, 0, 0,
    /*id*/ 0, 0, 0, 0, 0, 0, 0, 5, /*NPCno*/ 0, 0, /*NPCtype*/ 0, /*sideId*/ 1,
    /*currentHp*/ 0, 0, 0, 0, /*currentMp*/ 0, 0, 0, 0, /*hurtOutPut*/ 0, 0, 0, 0,
    /*fightId 9000000001*/ 0, 0, 0, 0x02, 0x18, 0x71, 0x1A, 0x01,
    /*fightServerId*/ 0, 0, 0, 1, /*rt*/ 1, /*winSide*/ 0, /*reserve*/ 0, 0,
    /*killNPCId*/ 0, 5, /*threeKill*/ 0, 0, 0, 0, /*killNum*/ 0, 0, 0, 0, /*fightTime*/ 0, 42,
    /*dropCount*/ 0, 0, 0, 1,
    /*no*/ 0, 0, 0, 3, /*dropNum*/ 0, 0, 0, 2,
    /*itemNo*/ 0, 5, 'm', 'o', 'n', 'e', 'y', /*itemNum*/ 0, 0, 0x01, 0xF4, /*itemType*/ 1,
    /*itemNo*/ 0, 7, '3', '8', '0', '0', '1', '0', '1', /*itemNum*/ 0, 0, 0, 2, /*itemType*/ 1,
};

// The payload of the last message `id` the peer received.
Bytes Last(const peers::GamePeer& peer, int32_t id) {
    Bytes payload;
    for (const auto& r : peer.received()) {
        if (r.id == id) payload = r.payload;
    }
    return payload;
}

bool SendStageEnd() {
    return PVEMsgSender::ReqFightEnd(2, {Line(101, 0, 0.5f), Line(5, 1, 0.0f)}, 1, {PickedBag()}, 9000000001LL, 1,
                                     1, 0, "", 5, 42);
}

class PVEMsgSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return kRoleId; });
        auto* receivers = engine::GameObject::Create("PVEMsgReceiver");
        receivers->AddComponent<NetPump>();
    }
    void TearDown() override {
        testing::ResetGameConnection();
    }

    // Frames until the predicate holds or `seconds` of wall time pass: replies come from a
    // real socket.
    void Frame() {
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    bool Connect(peers::GamePeer& peer) {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
};

TEST_F(PVEMsgSenderTest, EveryRequestReachesTheServerAsLaidDownAndOnlyThoseAwaitingAReplyOpenTheWaitPanel) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    auto deployment = std::make_shared<StartFightPosInfo>();
    deployment->setRoleId(9);
    deployment->setHeroId(7);
    deployment->setDeployPos(1);
    struct Case {
        const char* name;
        std::function<bool()> send;
        int32_t id;
        Bytes body;
        bool waits;
    };
    Case cases[] = {
        {"start with one line", [&] { return PVEMsgSender::StartPassReq(1, 1, "1,1,10101", {deployment}); }, 0xAA01,
         {/*fightType*/ 1, /*isFight*/ 1, /*defendStr*/ 0, 9, '1', ',', '1', ',', '1', '0', '1', '0', '1',
          /*size*/ 0, 0, 0, 1, /*roleId*/ 0, 0, 0, 9, /*heroId*/ 0, 0, 0, 7, /*deployPos*/ 1},
         true},
        {"start without lines", [] { return PVEMsgSender::StartPassReq(2, 0, "42", {}); }, 0xAA01,
         {/*fightType*/ 2, /*isFight*/ 0, /*defendStr*/ 0, 2, '4', '2', /*size*/ 0, 0, 0, 0}, true},
        {"end with drops", SendStageEnd, 0xAA09, kStageEndBody, true},
        {"end without drops",
         [] { return PVEMsgSender::ReqFightEnd(1, {Line(101, 0, 1200.0f)}, 77, 1, 1, 1, "", -1, 0, 3, 4); }, 0xAA09,
         {/*fightArmyNum*/ 0, 0, 0, 1,
          /*id*/ 0, 0, 0, 0, 0, 0, 0, 101, /*NPCno*/ 0, 0, /*NPCtype*/ 0, /*sideId*/ 0,
          /*currentHp 1200*/ 0x44, 0x96, 0, 0, /*currentMp*/ 0, 0, 0, 0, /*hurtOutPut*/ 0, 0, 0, 0,
          /*fightId*/ 0, 0, 0, 0, 0, 0, 0, 77, /*fightServerId*/ 0, 0, 0, 1, /*rt*/ 1, /*winSide*/ 1,
          /*reserve*/ 0, 0, /*killNPCId -1*/ 0xFF, 0xFF, /*threeKill*/ 0, 0, 0, 3, /*killNum*/ 0, 0, 0, 4,
          /*fightTime*/ 0, 0, /*dropCount*/ 0, 0, 0, 0},
         true},
        {"end with drops but none picked",
         [] { return PVEMsgSender::ReqFightEnd(0, {}, 0, {}, 77, 1, 1, 256, "1,2", -1, 9); }, 0xAA09,
         {/*fightArmyNum*/ 0, 0, 0, 0, /*fightId*/ 0, 0, 0, 0, 0, 0, 0, 77, /*fightServerId*/ 0, 0, 0, 1,
          /*rt*/ 1, /*winSide: 256 as a byte*/ 0, /*reserve*/ 0, 3, '1', ',', '2', /*killNPCId*/ 0xFF, 0xFF,
          /*threeKill*/ 0, 0, 0, 0, /*killNum*/ 0, 0, 0, 0, /*fightTime*/ 0, 9, /*dropCount*/ 0, 0, 0, 0},
         true},
        {"count-down", [] { return PVEMsgSender::ReqCountDownTime(); }, 0xD116, {}, false},
        {"break", [] { return PVEMsgSender::ReqBreakFight(); }, 0xD118, {}, true},
        {"sweep", [] { return PVEMsgSender::ReqSweep(1, 1, 10101, 5); }, 0xA511,
         {/*chapterType*/ 1, /*chapterNo*/ 0, 0, 0, 1, /*battleId*/ 0, 0, 0x27, 0x75, /*times*/ 5}, true},
        {"chapter box", [] { return PVEMsgSender::ReqGetPrize(1, 2, 3); }, 0xA505,
         {/*chapterType*/ 1, /*chapterNo*/ 0, 0, 0, 2, /*prizeNo*/ 3}, false},
        {"attempt reset", [] { return PVEMsgSender::ReqResetCanFightNum(1, 1, 10101); }, 0xD120,
         {/*chapterType*/ 1, /*chapterNo*/ 0, 0, 0, 1, /*battleNo*/ 0, 0, 0x27, 0x75}, false},
    };
    std::map<int32_t, size_t> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(WaitPanelOpen());
        ASSERT_TRUE(c.send());
        EXPECT_EQ(WaitPanelOpen(), c.waits);
        ASSERT_TRUE(peer.WaitFor(++sent[c.id], 5s, c.id));
        EXPECT_EQ(Last(peer, c.id), Cat({ClientHead(kRoleId, c.id), c.body}));
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    size_t requests = 0;
    for (const auto& r : peer.received()) requests += r.id != 0xFFFF;  // heartbeats aside
    EXPECT_EQ(requests, std::size(cases));
}

TEST_F(PVEMsgSenderTest, TheHeldFightEndReportGoesOutAgainByteForByteAfterAReconnection) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    auto lines = RecordList<ArmyFightingInfo>{Line(101, 0, 0.5f), Line(5, 1, 0.0f)};
    ASSERT_TRUE(PVEMsgSender::ReqFightEnd(2, lines, 1, {PickedBag()}, 9000000001LL, 1, 1, 0, "", 5, 42));
    NetDelayMgr::Instance().CloseLoadingUI();
    lines.clear();  // the report holds its own copy of the list
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA09));
    ASSERT_TRUE(Client::get_reSendMessage());

    // A start request is sent once and does not replace the held report.
    ASSERT_TRUE(PVEMsgSender::StartPassReq(1, 1, "1,1,10101", {}));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));

    peer.Drop();
    ASSERT_TRUE(RunUntil([] { return Client::GameSocket()._hasError.load(); }, 5.0f));
    Client::GameSocket()._isTryConnecting = true;
    Client::ReConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xFFFA));
    Client::ReSend();
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xAA09));
    std::vector<Bytes> reports;
    for (const auto& r : peer.received()) {
        if (r.id == 0xAA09) reports.push_back(r.payload);
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], Cat({ClientHead(kRoleId, 0xAA09), kStageEndBody}));
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_FALSE(Client::get_reSendMessage());  // sent once more, then forgotten
}

TEST_F(PVEMsgSenderTest, AStageFightOfStage10101FromTheStartRequestToTheResult) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    std::shared_ptr<IntoFightResp> intoFight;
    std::shared_ptr<FightEndResp> result;
    int32_t startResult = 0;
    Client::NetMessageRegist(0xAA02, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> args) {
                                             if (auto r = RecordCast<StartFightResp>(args)) startResult = r->getResult();
                                         }));
    Client::NetMessageRegist(0xAA07, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> args) {
                                             intoFight = RecordCast<IntoFightResp>(args);
                                         }));
    Client::NetMessageRegist(0xAA06, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> args) {
                                             result = RecordCast<FightEndResp>(args);
                                         }));

    // The stage detail panel's start: fight type 1, chapter kind 1, chapter 1, stage 10101, the
    // main hero (id 101) alone at position 1.
    auto mainHero = std::make_shared<StartFightPosInfo>();
    mainHero->setRoleId(kRoleId);
    mainHero->setHeroId(101);
    mainHero->setDeployPos(1);
    ASSERT_TRUE(PVEMsgSender::StartPassReq(1, 1, "1,1,10101", {mainHero}));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    EXPECT_EQ(Last(peer, 0xAA01),
              Cat({ClientHead(kRoleId, 0xAA01),
                   {/*fightType*/ 1, /*isFight*/ 1, /*defendStr*/ 0, 9, '1', ',', '1', ',', '1', '0', '1', '0', '1',
                    /*size*/ 0, 0, 0, 1, /*roleId*/ 0, 0, 0, kRoleId, /*heroId*/ 0, 0, 0, 101, /*deployPos*/ 1}}));

    peer.SendRaw(pvetest::ServerFrame(0xAA02, {0, 0, 0, 1}));
    peer.SendRaw(pvetest::ServerFrame(0xAA07, pvetest::IntoFightBody()));
    ASSERT_TRUE(RunUntil([&] { return intoFight != nullptr; }, 5.0f));
    EXPECT_EQ(startResult, 1);
    // What the stage's army builder reads: the fight, the first side's blue armies, the bags.
    EXPECT_EQ(intoFight->getFightType(), 1);
    EXPECT_EQ(intoFight->getDefendStr(), "1,1,10101");
    ASSERT_FALSE(intoFight->getSizeList().empty());
    ASSERT_EQ(intoFight->getSizeList()[0]->getArmyInfos().size(), 1u);
    const FightArmyDataInfo& hero = *intoFight->getSizeList()[0]->getArmyInfos()[0];
    EXPECT_EQ(hero.getSide(), 0);
    EXPECT_EQ(hero.getDeployStatus(), 1);
    EXPECT_EQ(hero.getHeroNo(), 1001);
    EXPECT_EQ(hero.getHp(), 5000);
    EXPECT_EQ(hero.getCurrHp(), 4200);
    EXPECT_EQ(hero.getSoldierLevel(), 147);
    EXPECT_EQ(hero.getHeroSkills().size(), 2u);
    ASSERT_EQ(intoFight->getDropList().size(), 2u);
    EXPECT_EQ(intoFight->getDropList()[0]->getNo(), 3);

    // The stage controller's report after the closing story, with the fight id of the reply.
    ASSERT_TRUE(PVEMsgSender::ReqFightEnd(2, {Line(hero.getId(), 0, 0.5f), Line(5, 1, 0.0f)}, 1, {PickedBag()},
                                          intoFight->getId(), 1, 1, 0, "", 5, 42));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA09));
    EXPECT_EQ(Last(peer, 0xAA09), Cat({ClientHead(kRoleId, 0xAA09), kStageEndBody}));

    peer.SendRaw(pvetest::ServerFrame(0xAA06, pvetest::FightEndBody()));
    ASSERT_TRUE(RunUntil([&] { return result != nullptr; }, 5.0f));
    // What the victory panel reads: three stars, their conditions, the prizes.
    EXPECT_EQ(result->getResult(), 1);
    EXPECT_EQ(result->getFightType(), 1);
    EXPECT_EQ(result->getStarStr(), "1,1,1");
    EXPECT_EQ(result->getStarNo(), "101,102,103");
    ASSERT_EQ(result->getPrize().size(), 2u);
    EXPECT_EQ(result->getPrize()[0]->getNo(), "money");
    EXPECT_EQ(result->getPrize()[0]->getNum(), 800);
    ASSERT_EQ(result->getFpPrize().size(), 1u);
    EXPECT_EQ(result->getRefreshShop(), 1);
}

}  // namespace
}  // namespace game::pve_msg_sender_test
