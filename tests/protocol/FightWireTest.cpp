// The real-time fight and team battle requests as the servers receive them (head and body laid
// out by hand), and the battle set-up pushed by a fight server over a real connection and read
// back the way the battle builder reads it.
#include <gtest/gtest.h>

#include <memory>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/FightWire.h"
#include "net/records/FightActionRecords.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "support/PeerLink.h"
#include "support/World.h"

// The sanitizer options for the network pool threads are set once for this executable, in
// PVEMsgSenderTest.cpp.

namespace game::fight_wire_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::Wire;

// The tests hand this id to the client through SetRoleIdSource, and every expected head is built
// from it, so a head carrying another id fails the byte comparison.
constexpr int32_t kRoleId = 7;

// The fight server's 8-byte head: MsgType, then the role id.
Bytes FightHead(int32_t id, int32_t roleId) {
    // Both values go out as four bytes, high byte first: FightHead(0xFC01, 7) is 00 00 FC 01 00 00
    // 00 07. The message id comes first here, while ClientHead takes the role id first, so the two
    // argument orders must not be mixed up.
    return Wire().i32(id).i32(roleId).b;
}

// Builds a record inside an expression, so that a whole case table can be written as one
// initializer. T has to be named at the call, because it cannot be deduced from a lambda passed as
// a std::function.
template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
    auto r = std::make_shared<T>();
    fill(*r);
    return r;
}

std::shared_ptr<Vector2Vo> Point(float x, float z) {
    return Make<Vector2Vo>([&](Vector2Vo& p) {
        p.setX(x);
        p.setZ(z);
    });
}

// The arguments stand in the order in which the record is written: objId, x, y, z, ry.
std::shared_ptr<NetworkTransformChangeInfo> Place(int32_t objId, float x, float y, float z, float ry) {
    return Make<NetworkTransformChangeInfo>([&](NetworkTransformChangeInfo& t) {
        t.setObjId(objId);
        t.setX(x);
        t.setY(y);
        t.setZ(z);
        t.setRy(ry);
    });
}

// The sockets, the dispatcher and the message configuration are process-wide, so whatever SetUp or
// a test changes in them has to be undone in TearDown, or it leaks into the next test of the
// executable.
class FightWireTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The tests compare the received payload with plain hand-laid bytes, so the game socket
        // runs with type 0 during a test. TearDown sets it to 99.
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer; TearDown
        // passes nullptr to take it out again.
        Client::SetRoleIdSource(+[] { return kRoleId; });
    }
    void TearDown() override {
        // Both sockets are taken down, also in a test that connected just one of them, and their
        // completions are awaited before the dispatcher and the configuration are reset below.
        for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket()}) {
            s->DisconnectNow();
            s->WaitForCompletions();
        }
        Client::GameSocket().setCryptoType(99);
        Client::SetRoleIdSource(nullptr);
        // The push test registers a handler that captures a local of its body by reference. That
        // local is gone by now, so the handler must be dropped before a later OnUpdate could call
        // it.
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
    }
    // One turn of the client: the world steps first, then the dispatcher gets its update. Waiting
    // loops have to go through here, since a test that merely sleeps would never give the
    // dispatcher its turn.
    void Frame() {
        world.Step();
        Client::NetMessageDispather().OnUpdate();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    // True once both ends agree: the client side has connected while frames were run, and the peer
    // has seen its client. The second wait is skipped when the first step fails.
    bool Connect(UnitySocket& socket, peers::GamePeer& peer) {
        return testing::ConnectToPeer(socket, peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    static peers::GamePeer::Options FightServer() {
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        return o;
    }

    engine::testing::World world;
};

// Both servers are connected at the same time, so a request that goes to the wrong one is noticed.
// Each payload is compared whole, head and body.
TEST_F(FightWireTest, EveryRequestReachesItsServerAsLaidDown) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    // One request and the bytes expected after the head; the head is added at the comparison
    // because its layout differs between the two servers.
    struct Case {
        const char* name;
        int32_t id;
        std::shared_ptr<MessageBody> record;
        Bytes body;
    };
    // Integers and floats are four bytes, high byte first, and a string is a two-byte length
    // followed by its characters. The log-in body is thus 4 + (2 + 2) + 1 = 9 bytes for role 9,
    // "ab" and the reconnect byte.
    const Case fightCases[] = {
        {"log-in",
         0xFC01,
         Make<LoginFightServerReq>([](LoginFightServerReq& r) {
             r.setRoleId(9);
             r.setUuid("ab");
             r.setReconnect(1);
         }),
         {/*roleId*/ 0, 0, 0, 9, /*uuid*/ 0, 2, 'a', 'b', /*reconnect*/ 1}},
        {"blink skill",
         0xFC21,
         Make<ReleaseSkillReq>([](ReleaseSkillReq& r) {
             r.setObjId(1001);
             r.setTargetId(0);
             // 53100052 is 0x032A3E14, which gives the four bytes 03 2A 3E 14 in the expected
             // body.
             r.setSkillNo(53100052);
             // As an IEEE float 3.5 is 0x40600000, and -1.25 is 0xBFA00000 with the sign in the
             // top bit.
             r.setTx(3.5f);
             r.setTz(-1.25f);
         }),
         {/*objId*/ 0,      0,    0x03, 0xE9, /*targetId*/ 0,    0,    0, 0,
          /*skillNo*/ 0x03, 0x2A, 0x3E, 0x14,
          /*tx 3.5*/ 0x40,  0x60, 0,    0,    /*tz -1.25*/ 0xBF, 0xA0, 0, 0}},
        {"summon with two points",
         0xFC38,
         Make<ReleaseSpecialSkillReq>([](ReleaseSpecialSkillReq& r) {
             r.setObjId(1001);
             r.setSkillNo(50013);
             // The count is a field of its own and is set by hand beside the list, so the two must
             // agree. Here the body is 12 bytes of numbers plus two points of 8 bytes, 28 in all.
             r.setSpawnPointCount(2);
             r.setSpwanPointList({Point(1.0f, 2.0f), Point(-0.5f, 0.25f)});
         }),
         {/*objId*/ 0,           0,    0x03, 0xE9, /*skillNo*/ 0,   0,    0xC3, 0x5D,
          /*spawnPointCount*/ 0, 0,    0,    2,
          /*x 1*/ 0x3F,          0x80, 0,    0,    /*z 2*/ 0x40,    0,    0,    0,
          /*x -0.5*/ 0xBF,       0,    0,    0,    /*z 0.25*/ 0x3E, 0x80, 0,    0}},
        {"no positions",
         0xFC15,
         Make<NetworkObjectTransformUpdateReq>([](NetworkObjectTransformUpdateReq& r) { r.setInfoCount(0); }),
         {/*infoCount*/ 0, 0, 0, 0}},
        {"two positions",
         0xFC15,
         Make<NetworkObjectTransformUpdateReq>([](NetworkObjectTransformUpdateReq& r) {
             // Each entry takes 20 bytes, so this body is 4 + 2 * 20 = 44 bytes. With a count of
             // 0, as in the case before, nothing follows the count.
             r.setInfoCount(2);
             r.setTransformList(
                 {Place(1001, 1.0f, 0.0f, 2.0f, 90.0f), Place(1002, -1.0f, 0.5f, 0.0f, 180.0f)});
         }),
         {/*infoCount*/ 0, 0,    0,    2,
          /*objId*/ 0,     0,    0x03, 0xE9, /*x 1*/ 0x3F,  0x80, 0, 0,
          /*y 0*/ 0,       0,    0,    0,    /*z 2*/ 0x40,  0,    0, 0,
          /*ry 90*/ 0x42,  0xB4, 0,    0,
          /*objId*/ 0,     0,    0x03, 0xEA, /*x -1*/ 0xBF, 0x80, 0, 0,
          /*y 0.5*/ 0x3F,  0,    0,    0,    /*z 0*/ 0,     0,    0, 0,
          /*ry 180*/ 0x43, 0x34, 0,    0}},
        {"pick-up",
         0xFC52,
         Make<PickupSceneItemReq>([](PickupSceneItemReq& r) {
             r.setLauncherObjId(1001);
             r.setItemObjId(8001);
         }),
         {/*launcherObjId*/ 0, 0, 0x03, 0xE9, /*itemObjId*/ 0, 0, 0x1F, 0x41}},
    };
    // Counts the messages the fight server should have received so far. Raising it before each
    // wait makes the wait end on this case's message and not on an earlier one.
    size_t n = 0;
    for (const Case& c : fightCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Client::SendMessage(c.id, c.record, Client::ServerName::GameServer));  // routed by id
        ASSERT_TRUE(fight.WaitFor(++n, 5s));
        EXPECT_EQ(fight.received().back().id, c.id);
        EXPECT_EQ(fight.received().back().payload, Cat({FightHead(c.id, kRoleId), c.body}));
    }
    const Case gameCases[] = {
        {"rank page",
         0xC011,
         Make<QueryRankReq>([](QueryRankReq& r) { r.setStartIndex(20); }),
         {/*startIndex*/ 0, 0, 0, 20}},
        {"team matching",
         0xC041,
         Make<MutualMatchReq>([](MutualMatchReq& r) { r.setMatchType(2); }),
         {/*matchType*/ 0, 0, 0, 2}},
    };
    for (const Case& c : gameCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Client::SendMessage(c.id, c.record, Client::ServerName::GameServer));
        // The wait names the message id, so a count of 1 is right for every case and no running
        // total is needed.
        ASSERT_TRUE(game.WaitFor(1, 5s, c.id));
        EXPECT_EQ(game.received().back().payload, Cat({pvetest::ClientHead(kRoleId, c.id), c.body}));
    }
    EXPECT_EQ(fight.received().size(), std::size(fightCases));  // nothing for the game server went there
}

TEST_F(FightWireTest, TheFightServerPushesTheSetUpAndEveryPieceOfTheBattleIsReadBack) {
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    std::shared_ptr<CreateBattleDataResp> got;
    Client::NetMessageRegist(0xFC12, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> body) {
                                             got = RecordCast<CreateBattleDataResp>(body);
                                         }));
    // The frame as the fight server writes it: payload length, the 8-byte head, the body.
    Bytes payload = Cat({FightHead(0xFC12, 0), fighttest::CreateBattleBody()});
    // The leading length covers the head and the body but not its own four bytes.
    fight.SendRaw(Cat({Wire().i32(static_cast<int32_t>(payload.size())).b, payload}), 7);
    // Fatal on a timeout, because the next line dereferences the record.
    ASSERT_TRUE(RunUntil([&] { return got != nullptr; }, 5.0f));
    fighttest::ExpectTheSetUp(*got);

    // As the battle builder walks it: each participant's armies by army id, their skills,
    // then the buildings, the NPC armies and the field items.
    std::map<std::string, int32_t> owners;
    // Keyed by the objId inside each skill and not by the army being walked, so a skill naming the
    // wrong army would show up under another key.
    std::map<std::string, std::vector<int32_t>> skills;
    for (const auto& role : got->getRoleInfoList()) {
        for (const auto& army : role->getWarriorDataList()) {
            owners[std::to_string(army->getObjId())] = role->getFightRoleId();
            for (const auto& s : army->getWarriorSkillList())
                skills[std::to_string(s->getObjId())].push_back(s->getSkillNo());
        }
    }
    EXPECT_EQ(owners, (std::map<std::string, int32_t>{{"1001", 501}, {"2001", 502}}));
    // Army 2001 has no key at all: its skill list is empty, so operator[] is never reached for it.
    EXPECT_EQ(skills, (std::map<std::string, std::vector<int32_t>>{{"1001", {50011, 50012}}}));
    ASSERT_EQ(got->getBuildingVoList().size(), 1u);
    EXPECT_EQ(got->getBuildingVoList()[0]->getNpcNo(), "40001");
    ASSERT_EQ(got->getNpcList().size(), 1u);
    EXPECT_EQ(got->getNpcList()[0]->getNpcNo(), 30001);
    ASSERT_EQ(got->getBuffList().size(), 1u);
    EXPECT_EQ(got->getBuffList()[0]->getEffectNo(), "buff_atk");
}

}  // namespace
}  // namespace game::fight_wire_test
