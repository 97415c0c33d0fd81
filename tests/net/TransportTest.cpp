// The connections on real sockets against the local game server: request frames byte for
// byte, replies handled on the main thread, split and broken frames, heartbeats, time-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Gcc12Restrict.h"
#include "net/BaseMessageHandle.h"
#include "net/ClassMapping.h"
#include "net/Client.h"
#include "net/Crypto.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "net/StateServerMessageHead.h"
#include "net/TestRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/TbXmlSerializer.h"

namespace transport_test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// OpenSSL keeps an error queue per thread; the one of a network pool thread that met a cipher
// error is not given back when the thread ends, even after OPENSSL_thread_stop. That is
// OpenSSL's bookkeeping, not the client's: skip allocations made by its error-queue calls only.
// Full unwinding is needed to see those frames inside the library.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ERR_clear_error\nleak:ERR_get_error\nleak:ERR_new\nleak:ERR_set_mark\n";
}
#endif
#endif

namespace {

using namespace game;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

std::atomic<int32_t> roleId{0};
int32_t RoleIdForTests() {
    return roleId;
}

// The per-frame pump the role receiver provides in the game.
class NetPump : public engine::Behaviour {
public:
    void Update() override { Client::NetMessageDispather().OnUpdate(); }
};

void LoadConfig(const char* stateEndian) {
    std::string xml = std::string(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <head class="PVPMessageHead" name="PVPServer" length-endian="0"/>
  <head class="StateServerMessageHead" name="StateServer")") +
                      stateEndian + R"(/>
  <protocol-processors>
    <processor-mapping><protocolId>0x1235</protocolId><message-body>MixedEndianPair</message-body></processor-mapping>
    <processor-mapping><protocolId>0xA002</protocolId><message-body>MixedEndianPair</message-body></processor-mapping>
    <processor-mapping><protocolId>0xFC11</protocolId><message-body>MixedEndianPair</message-body></processor-mapping>
    <processor-mapping><protocolId>0x0102</protocolId><message-body>MixedEndianPair</message-body></processor-mapping>
    <processor-mapping><protocolId>0x1236</protocolId><message-body>TestRoleListResp</message-body></processor-mapping>
  </protocol-processors>
</protocols></config>)";
    TbXmlSerializer writer;
    ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(writer.SerializeXmlString(xml).value()));
}

std::shared_ptr<codectest::MixedEndianPair> Pair(int32_t a, int32_t b) {
    auto r = std::make_shared<codectest::MixedEndianPair>();
    r->setA(a);
    r->setB(b);
    return r;
}

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
        LoadConfig("");
        Client::SetRoleIdSource(&RoleIdForTests);
        roleId = 7;
        Client::GameSocket().setCryptoType(0);
        engine::GameObject::Create("RoleMsgReceiver")->AddComponent<NetPump>();
    }
    void TearDown() override {
        for (UnitySocket* s :
             {&Client::GameSocket(), &Client::PVPFightSocket(), &Client::StateServerSocket()}) {
            s->DisconnectNow();
            s->WaitForCompletions();  // nothing logs into this test's capture after it ends
            s->setHeartbeatInterval(10000ms);
            s->setConnectTimeOut(8000ms);
        }
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
        roleId = 0;
    }

    // Steps frames until the predicate holds or `seconds` of wall time have gone: replies come
    // from real sockets, so the world's driven clock alone cannot wait for them.
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Connects `socket` to `peer` and waits, through frames, for the connect handler.
    bool ConnectTo(UnitySocket& socket, peers::GamePeer& peer) {
        connected = -1;
        socket.SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
        return RunUntil([&] { return connected != -1; }, 5.0f) && connected == 1 && peer.WaitForClient(5s);
    }

    engine::testing::World world;
    testsupport::LogCapture log;
    std::atomic<int> connected{-1};
};

// Counts a connection's error events for the life of a test's scope.
struct ErrorCounter {
    explicit ErrorCounter(UnitySocket& s) : socket(s) { socket.add_OnErrorEvent(handler); }
    ~ErrorCounter() {
        socket.DisconnectNow();
        socket.WaitForCompletions();  // no listener call is still running
        socket.remove_OnErrorEvent(handler);
    }
    UnitySocket& socket;
    std::atomic<int> errors{0};
    UnitySocket::OnErrorHandler handler{this, [this] { errors++; }};
};

// Big-endian and little-endian int32 as written on the wire.
Bytes Be(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The last message of that id the peer received.
peers::GamePeer::Received Last(const peers::GamePeer& peer, int32_t id) {
    auto all = peer.received();
    for (size_t i = all.size(); i-- > 0;)
        if (all[i].id == id) return all[i];
    return {};
}

TEST_F(TransportTest, RequestFramesOfEachServerAreWrittenByte_for_byte) {
    struct Case {
        const char* name;
        UnitySocket& socket;
        int32_t id;
        Client::ServerName named;
        Bytes wire;
    };
    // id 0x1234 on the game server, 0xFC10 on the fight server (even when the state server is
    // named), 0x0101 on the state server; the record is {a = 1 big-endian, b = 2 little-endian}.
    const Bytes body = {0, 0, 0, 1, 2, 0, 0, 0};
    Case cases[] = {
        {"game", Client::GameSocket(), 0x1234, Client::ServerName::GameServer,
         Cat({/*length*/ {0, 0, 0, 32},
              /*Version*/ {0, 0, 2, 0},
              /*UserID0 (role)*/ {0, 0, 0, 7},
              /*UserID1*/ {0, 0, 0, 1},
              /*UserID2 (sequence)*/ {0, 0, 0, 0},
              /*UserID3*/ {0, 0, 0, 1},
              /*MsgType*/ {0, 0, 0x12, 0x34},
              body})},
        {"fight", Client::PVPFightSocket(), 0xFC10, Client::ServerName::StateServer,
         Cat({/*length*/ {0, 0, 0, 16}, /*MsgType*/ {0, 0, 0xFC, 0x10}, /*UserID0 (role)*/ {0, 0, 0, 7}, body})},
        {"state", Client::StateServerSocket(), 0x0101, Client::ServerName::StateServer,
         Cat({/*length, little-endian*/ {24, 0, 0, 0}, /*Version*/ {0, 0, 0, 0}, /*HeadReserved*/ {0, 0, 0, 0},
              /*MsgType*/ {1, 1, 0, 0}, /*HeadReserved2*/ {0, 0, 0, 0}, body})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        peers::GamePeer::Options o;
        o.serverName = c.socket.getServerName();
        // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
        GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
        o.lengthEndian = o.serverName == "StateServer" ? "1" : "0";
        GCC12_RESTRICT_FALSE_POSITIVE_END
        peers::GamePeer peer(o);
        ASSERT_TRUE(ConnectTo(c.socket, peer));
        ASSERT_TRUE(Client::SendMessage(c.id, Pair(1, 2), c.named));
        ASSERT_TRUE(peer.WaitFor(1, 5s, c.id));
        EXPECT_EQ(Last(peer, c.id).wire, c.wire);
        c.socket.DisconnectNow();
    }
}

TEST_F(TransportTest, EncipheredFramesCarryABigEndianLengthWhateverTheConfiguration) {
    NetMessageConfig::getInstance().Reset();
    LoadConfig("");
    // The game server's length order is "0"; use the state server's little-endian order on the
    // game connection to show that type 99 still writes big-endian.
    TbXmlSerializer writer;
    ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(writer
                                                                .SerializeXmlString(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="1"/></protocols></config>)")
                                                                .value()));
    peers::GamePeer::Options o;
    o.cryptoType = 99;
    peers::GamePeer peer(o);
    Client::GameSocket().setCryptoType(99);
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    ASSERT_TRUE(Client::SendMessage(0x1234, Pair(1, 2), Client::ServerName::GameServer));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0x1234));
    const Bytes wire = Last(peer, 0x1234).wire;
    ASSERT_GE(wire.size(), 5u + 8u);
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), Be(int32_t(wire.size() - 4)));
    uint8_t algorithm = wire[4];
    ASSERT_TRUE(algorithm == 1 || algorithm == 3 || algorithm == 4) << int(algorithm);
    size_t keyLength = algorithm == 1 ? 8 : algorithm == 3 ? 24 : 16;
    for (size_t i = 0; i < keyLength; ++i) EXPECT_TRUE(std::isalnum(wire[5 + i])) << i;
    // Deciphered, the payload is the plain head and record.
    EXPECT_EQ(Last(peer, 0x1234).payload, Cat({/*Version*/ {0, 0, 2, 0},
                                               /*UserID0 (role)*/ {0, 0, 0, 7},
                                               /*UserID1*/ {0, 0, 0, 1},
                                               /*UserID2 (sequence)*/ {0, 0, 0, 0},
                                               /*UserID3*/ {0, 0, 0, 1},
                                               /*MsgType*/ {0, 0, 0x12, 0x34},
                                               /*a, b*/ {0, 0, 0, 1, 2, 0, 0, 0}}));
}

TEST_F(TransportTest, AReplyIsDecodedOnTheSocketAndHandledOnTheMainThread) {
    for (int32_t type : {0, 99}) {
        SCOPED_TRACE(type);
        peers::GamePeer::Options o;
        o.cryptoType = type;
        peers::GamePeer peer(o);
        peer.OnMessage(0x1234, 0x1235, Pair(41, -3));
        Client::GameSocket().setCryptoType(type);
        std::vector<std::pair<int32_t, int32_t>> got;
        std::thread::id handlerThread;
        Client::NetMessageRegist(
            0x1235, EventDispatcher::EventHandler(
                        this, [&](int32_t id, const void* sender, std::shared_ptr<MessageBody> args) {
                            auto r = RecordCast<codectest::MixedEndianPair>(args);
                            ASSERT_TRUE(r);
                            EXPECT_EQ(id, 0x1235);
                            EXPECT_EQ(sender, &SocketReceiveHandle::Instance());
                            got.emplace_back(r->getA(), r->getB());
                            handlerThread = std::this_thread::get_id();
                        }));
        ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
        ASSERT_TRUE(Client::SendMessage(0x1234, Pair(1, 2), Client::ServerName::GameServer));
        ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 5.0f));
        EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{41, -3}}));
        EXPECT_EQ(handlerThread, std::this_thread::get_id());
        Client::GameSocket().DisconnectNow();
    }
}

TEST_F(TransportTest, StateServerRepliesWithCompressionFlagZeroAreDecoded) {
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    NetMessageConfig::getInstance().Reset();
    LoadConfig(R"( length-endian="1")");
    peers::GamePeer peer(o);
    peer.OnMessage(0x0101, 0x0102, Pair(5, 6));
    std::vector<int32_t> got;
    Client::NetMessageRegist(0x0102, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                             got.push_back(RecordCast<codectest::MixedEndianPair>(a)->getB());
                                         }));
    ASSERT_TRUE(ConnectTo(Client::StateServerSocket(), peer));
    ASSERT_TRUE(Client::SendMessage(0x0101, Pair(1, 2), Client::ServerName::StateServer));
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 5.0f));
    EXPECT_EQ(got, std::vector<int32_t>{6});
}

TEST_F(TransportTest, StateServerBlocksAreDecompressedAndAnEmptyBlockIsDropped) {
    NetMessageConfig::getInstance().Reset();
    LoadConfig(R"( length-endian="1")");
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    peers::GamePeer peer(o);
    std::vector<std::pair<int32_t, int32_t>> got;
    Client::NetMessageRegist(0x0102, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                             auto r = RecordCast<codectest::MixedEndianPair>(a);
                                             got.emplace_back(r->getA(), r->getB());
                                         }));
    roleId = 0;  // no heartbeat: nothing is sent, so received lengths stay big-endian
    UnitySocket state("StateServer", 0);  // a connection object that never sent
    ErrorCounter counter(state);
    ASSERT_TRUE(ConnectTo(state, peer));
    // The little-endian state head of id 0x0102 and the record {a = 5 big-endian, b = 6 little}.
    const Bytes headAndBody =
        Cat({/*Version*/ {0, 0, 0, 0}, /*HeadReserved*/ {0, 0, 0, 0}, /*MsgType*/ {2, 1, 0, 0},
             /*HeadReserved2*/ {0, 0, 0, 0}, /*a*/ {0, 0, 0, 5}, /*b*/ {6, 0, 0, 0}});
    // A stored QuickLZ block: /*flags: stored, level 1*/ 0x44, /*block size*/ 27, /*output*/ 24.
    const Bytes stored = Cat({{0x44, 27, 24}, headAndBody});
    // A block that declares no output: nothing to handle, the connection stays.
    const Bytes empty = {0x44, 3, 0};
    // Nothing was sent yet, so lengths are still read big-endian; the flag is little-endian.
    auto frame = [](const Bytes& payload) { return Cat({Be(int32_t(payload.size())), payload}); };
    peer.SendRaw(frame(Cat({/*compressed*/ {1, 0, 0, 0}, empty})));
    peer.SendRaw(frame(Cat({/*compressed*/ {1, 0, 0, 0}, stored})));
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 5.0f));
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
    EXPECT_TRUE(state.get_IsConnected());
    EXPECT_EQ(counter.errors, 0);
}

TEST_F(TransportTest, AHeartbeatReplyOnTheStateConnectionMovesTheGameConnectionsReceiveTime) {
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    NetMessageConfig::getInstance().Reset();
    LoadConfig(R"( length-endian="1")");
    peers::GamePeer peer(o);
    roleId = 0;  // no heartbeat of our own, whose reply would move the time too
    UnitySocket state("StateServer", 0);  // a connection object that never sent
    ASSERT_TRUE(ConnectTo(state, peer));
    Client::GameSocket()._lastReceiveTime = 0;
    int64_t before = UnitySocket::NowMs();
    // Nothing was sent yet, so the length goes big-endian.
    Bytes reply = peer.Frame(0xFFFF, nullptr);
    Bytes length = Be(int32_t(reply.size() - 4));
    std::copy(length.begin(), length.end(), reply.begin());
    peer.SendRaw(reply);
    ASSERT_TRUE(RunUntil([&] { return Client::GameSocket()._lastReceiveTime != 0; }, 5.0f));
    EXPECT_GE(Client::GameSocket()._lastReceiveTime.load(), before);
    EXPECT_FALSE(Client::GameSocket().HasSocket());  // the game connection was never opened
    EXPECT_EQ(Client::NetMessageDispather().PendingCount(), 0u);
}

TEST_F(TransportTest, FramesSplitOverManyWritesAndTwoInOneWriteAreAssembled) {
    peers::GamePeer peer;
    std::vector<int32_t> got;
    Client::NetMessageRegist(0x1235, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                             got.push_back(RecordCast<codectest::MixedEndianPair>(a)->getA());
                                         }));
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    Bytes one = peer.Frame(0x1235, Pair(1, 0));
    peer.SendRaw(one, 1);  // a byte per write
    Bytes two = Cat({peer.Frame(0x1235, Pair(2, 0)), peer.Frame(0x1235, Pair(3, 0))});
    peer.SendRaw(two);  // two frames in one write
    peer.SendRaw(Cat({peer.Frame(0x1235, Pair(4, 0)), peer.Frame(0x1235, Pair(5, 0))}), 5);
    ASSERT_TRUE(RunUntil([&] { return got.size() == 5; }, 5.0f));
    EXPECT_EQ(got, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
}

// Replies far smaller and far larger than what one read takes, written back to back and cut at
// points that fall anywhere in them: each arrives whole, in order, plain and enciphered.
TEST_F(TransportTest, RepliesOfEverySizeArriveWholeAndInOrder) {
    auto list = [](int32_t result, int32_t roles) {
        auto r = std::make_shared<codectest::TestRoleListResp>();
        r->setResult(result);
        r->setCOUNT(roles);
        RecordList<codectest::TestRoleRe> all;
        for (int32_t i = 0; i < roles; ++i) {
            auto role = std::make_shared<codectest::TestRoleRe>();
            role->setRoleId(result * 100000 + i);
            role->setRoleName("role-" + std::to_string(i) + std::string(size_t(i % 40), 'n'));
            all.push_back(role);
        }
        r->setList(std::move(all));
        r->setTail("end of " + std::to_string(result));
        return r;
    };
    // Roles per reply: some 35 bytes each, so 8000 pass what one read takes (256 KiB) and 40000 a
    // megabyte.
    std::vector<std::shared_ptr<codectest::TestRoleListResp>> replies;
    for (int32_t roles : {1, 8000, 0, 2, 40000, 3, 8000, 8000, 1})
        replies.push_back(list(int32_t(replies.size() + 1), roles));
    // Plain in one write; enciphered in writes of 7777 bytes.
    for (const auto& [type, chunk] : {std::pair<int32_t, size_t>{0, 0}, {99, 7777}}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << ", writes of " << chunk);
        peers::GamePeer::Options o;
        o.cryptoType = type;
        peers::GamePeer peer(o);
        Client::GameSocket().setCryptoType(type);
        std::vector<std::shared_ptr<codectest::TestRoleListResp>> got;
        Client::NetMessageRegist(0x1236, EventDispatcher::EventHandler(
                                             this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                                 got.push_back(RecordCast<codectest::TestRoleListResp>(a));
                                             }));
        ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
        Bytes all;
        for (const auto& reply : replies) {
            const Bytes frame = peer.Frame(0x1236, reply);
            all.insert(all.end(), frame.begin(), frame.end());
        }
        peer.SendRaw(all, chunk);
        ASSERT_TRUE(RunUntil([&] { return got.size() == replies.size(); }, 20.0f));
        for (size_t i = 0; i < replies.size(); ++i) {
            ASSERT_TRUE(got[i]);
            const auto& want = replies[i];
            EXPECT_EQ(got[i]->getResult(), want->getResult());
            EXPECT_EQ(got[i]->getTail(), want->getTail());
            ASSERT_EQ(got[i]->getList().size(), want->getList().size()) << i;
            for (size_t r = 0; r < want->getList().size(); ++r) {
                ASSERT_EQ(got[i]->getList()[r]->getRoleId(), want->getList()[r]->getRoleId()) << i << " " << r;
                ASSERT_EQ(got[i]->getList()[r]->getRoleName(), want->getList()[r]->getRoleName()) << i << " " << r;
            }
        }
        EXPECT_TRUE(Client::GameSocket().get_IsConnected());
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
    }
}

TEST_F(TransportTest, BrokenInputEndsTheConnectionThroughTheErrorEvent) {
    struct Case {
        const char* name;
        std::function<void(peers::GamePeer&)> fault;
        const char* logged;
    };
    Case cases[] = {
        {"close mid-frame", [](peers::GamePeer& p) { p.CloseMidFrame(p.Frame(0x1235, Pair(1, 0)), 10); },
         "ClientRpc.OnRead, call EndReceive() error!, close!"},
        {"negative length",
         [](peers::GamePeer& p) {
             p.SendRaw({0xFF, 0xFF, 0xFF, 0xF0, 1, 2});
         },
         "negative frame length"},
        {"zero length",
         [](peers::GamePeer& p) {
             p.SendRaw({0, 0, 0, 0});
         },
         "call EndReceive() error!"},
        {"oversized length",
         [](peers::GamePeer& p) {
             p.SendRaw({0x7F, 0, 0, 0});
         },
         "frame length too large"},
        {"head cut short",
         [](peers::GamePeer& p) {
             p.SendRaw({0, 0, 0, 3, 0xAB, 0xCD, 0xEF});
         },
         "payload shorter than its head"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        peers::GamePeer peer;
        ErrorCounter counter(Client::GameSocket());
        auto& errors = counter.errors;
        ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
        log.Clear();
        c.fault(peer);
        ASSERT_TRUE(RunUntil([&] { return errors > 0; }, 5.0f));
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(Client::GameSocket()._hasError);
        EXPECT_FALSE(Client::GameSocket().HasSocket());
        EXPECT_FALSE(Client::GameSocket()._isConn);
        EXPECT_FALSE(Client::SendMessage(0x1234, Pair(1, 2), Client::ServerName::GameServer));
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
    }
}

TEST_F(TransportTest, GarbageThatNoCipherAcceptsIsDroppedAndTheConnectionStays) {
    peers::GamePeer::Options o;
    o.cryptoType = 99;
    peers::GamePeer peer(o);
    Client::GameSocket().setCryptoType(99);
    std::vector<int32_t> got;
    Client::NetMessageRegist(0x1235, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                             got.push_back(RecordCast<codectest::MixedEndianPair>(a)->getA());
                                         }));
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    // Algorithm 1 with an 8-byte key and 5 bytes that are no whole DES block.
    peer.SendRaw(Cat({Be(14), {1}, Bytes(8, 'k'), {1, 2, 3, 4, 5}}));
    peer.SendRaw(peer.Frame(0x1235, Pair(9, 0)));
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 5.0f));
    EXPECT_EQ(got, std::vector<int32_t>{9});
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
}

TEST_F(TransportTest, HeartbeatsAreSentOnceARoleIsInAndTheirRepliesMoveTheReceiveTime) {
    peers::GamePeer peer;
    Client::GameSocket().setHeartbeatInterval(20ms);
    roleId = 0;
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    EXPECT_FALSE(peer.WaitFor(1, 100ms, 0xFFFF));  // no role yet: nothing sent
    roleId = 7;
    Client::GameSocket()._lastReceiveTime = 0;
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xFFFF));
    auto first = Last(peer, 0xFFFF);
    EXPECT_EQ(
        first.payload,
        Cat({/*Version*/ {0, 0, 2, 0}, /*UserID0 (role)*/ {0, 0, 0, 7}, /*UserID1*/ {0, 0, 0, 1},
             /*UserID2 (sequence)*/ {0, 0, 0, 0}, /*UserID3*/ {0, 0, 0, 1}, /*MsgType*/ {0, 0, 0xFF, 0xFF}}));
    ASSERT_TRUE(RunUntil([&] { return Client::GameSocket()._lastReceiveTime != 0; }, 5.0f));
    EXPECT_EQ(Client::NetMessageDispather().PendingCount(), 0u);  // heartbeat replies are not queued
    // A peer that stops answering leaves the time where it was; the supervisor decides.
    peer.SetAnswerHeartbeats(false);
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
}

TEST_F(TransportTest, TheFightConnectionSendsNoHeartbeat) {
    peers::GamePeer::Options o;
    o.serverName = "PVPServer";
    peers::GamePeer peer(o);
    Client::PVPFightSocket().setHeartbeatInterval(10ms);
    ASSERT_TRUE(ConnectTo(Client::PVPFightSocket(), peer));
    EXPECT_FALSE(peer.WaitFor(1, 150ms));
}

TEST_F(TransportTest, AConnectThatDoesNotCompleteTimesOutAndItsLateCompletionIsIgnored) {
    peers::GamePeer::Options o;
    o.accept = false;
    peers::GamePeer peer(o);
    // The first connection fills the backlog; the second one stays pending.
    UnitySocket filler("GameServer", 0);
    filler.setConnectTimeOut(0ms);
    filler.SocketInit("127.0.0.1", peer.port(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return filler.BeginConnectIsBack.load(); }, 5.0f));
    ErrorCounter counter(Client::GameSocket());
    auto& errors = counter.errors;
    Client::GameSocket().setConnectTimeOut(100ms);
    connected = -1;
    Client::GameSocket().SocketInit(
        "127.0.0.1", peer.port(),
        UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
    ASSERT_TRUE(RunUntil([&] { return errors > 0; }, 5.0f));
    EXPECT_TRUE(log.Contains("connect time out"));
    EXPECT_FALSE(Client::GameSocket().HasSocket());
    world.Step(3);
    EXPECT_EQ(connected, -1);  // the abandoned attempt never reports
    EXPECT_EQ(errors, 1);
}

TEST_F(TransportTest, RoutingAndTheKeptRequest) {
    peers::GamePeer game;
    peers::GamePeer::Options fo;
    fo.serverName = "PVPServer";
    peers::GamePeer fight(fo);
    peers::GamePeer::Options so;
    so.serverName = "StateServer";
    so.lengthEndian = "1";
    peers::GamePeer state(so);
    roleId = 0;  // no heartbeats among the routed messages
    // Nothing connected: nothing is sent, but a kept request stays kept.
    EXPECT_FALSE(Client::SendMessage(0x1234, Pair(1, 2), true));
    ASSERT_TRUE(Client::get_reSendMessage());
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), game));
    ASSERT_TRUE(ConnectTo(Client::PVPFightSocket(), fight));
    ASSERT_TRUE(ConnectTo(Client::StateServerSocket(), state));
    struct Route {
        int32_t id;
        Client::ServerName named;
        peers::GamePeer* to;
    };
    Route routes[] = {{0xFC01, Client::ServerName::StateServer, &fight},
                      {0xFC99, Client::ServerName::GameServer, &fight},
                      {0xFC00, Client::ServerName::GameServer, &game},
                      {0xFC9A, Client::ServerName::StateServer, &state},
                      {0xFC9A, Client::ServerName::PVPServer, &game}};
    std::map<peers::GamePeer*, size_t> expected;
    for (auto& r : routes) {
        ASSERT_TRUE(Client::SendMessage(r.id, Pair(1, 2), r.named));
        size_t n = ++expected[r.to];
        ASSERT_TRUE(r.to->WaitFor(n, 5s));
        EXPECT_EQ(r.to->received().back().id, r.id);
    }
    // A second kept request replaces the first; ReSend sends it once with a fresh head.
    ASSERT_TRUE(Client::SendMessage(0x2000, Pair(3, 4), true));
    ASSERT_TRUE(game.WaitFor(1, 5s, 0x2000));
    roleId = 8;
    Client::ReSend();
    EXPECT_FALSE(Client::get_reSendMessage());
    ASSERT_TRUE(game.WaitFor(2, 5s, 0x2000));
    EXPECT_EQ(game.received().back().payload[7], 8);  // UserID0 of the new head
    Client::ReSend();                                 // nothing kept: nothing sent
    EXPECT_TRUE(Client::SendMessageOnlyHead(0x3000));
    ASSERT_TRUE(game.WaitFor(1, 5s, 0x3000));
    EXPECT_EQ(game.received().back().payload.size(), 24u);
    EXPECT_EQ(game.received().size(), 5u);
}

TEST_F(TransportTest, TheVerificationReplyCarriesTheSequenceIdAndAReconnectionSendsTheNotice) {
    peers::GamePeer peer;
    Client::NetMessageRegist(0xA002, EventDispatcher::EventHandler(
                                         this, [](int32_t, const void*, std::shared_ptr<MessageBody>) {}));
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    peer.SendRaw(peer.Frame(0xA002, Pair(0, 0), 4242));
    ASSERT_TRUE(RunUntil([&] { return GlobalConfig::GAME_SERVER_SEQUENCEID == 4242; }, 5.0f));
    // The connection is lost; the reconnection announces itself with the sequence id.
    int32_t heartbeatsBefore = Client::GameSocket().HeartbeatThreadsStarted();
    peer.Drop();
    ASSERT_TRUE(RunUntil([&] { return Client::GameSocket()._hasError.load(); }, 5.0f));
    Client::GameSocket()._isTryConnecting = true;
    Client::ReConnect("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xFFFA));
    EXPECT_EQ(Last(peer, 0xFFFA).payload,
              Cat({/*Version*/ {0, 0, 2, 0}, /*UserID0 (role)*/ {0, 0, 0, 7}, /*UserID1*/ {0, 0, 0, 1},
                   /*UserID2 (sequence)*/ Be(4242), /*UserID3*/ {0, 0, 0, 1}, /*MsgType*/ {0, 0, 0xFF, 0xFA}}));
    EXPECT_TRUE(Client::GameSocket().isSendReconnect);
    EXPECT_FALSE(Client::GameSocket()._isTryConnecting);
    EXPECT_FALSE(Client::GameSocket()._hasError);
    // The lost connection's heartbeat ended with it; the new connection has its own.
    EXPECT_EQ(Client::GameSocket().HeartbeatThreadsStarted(), heartbeatsBefore + 1);
    GlobalConfig::GAME_SERVER_SEQUENCEID = 0;
}

TEST_F(TransportTest, AKickOutCloseKeepsTheSocketObjectAndRaisesNoError) {
    peers::GamePeer peer;
    roleId = 0;  // no heartbeat racing the close
    ErrorCounter counter(Client::GameSocket());
    auto& errors = counter.errors;
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
    Client::GameSocket()._isTryConnecting = true;
    Client::GameSocket().Close();
    EXPECT_FALSE(Client::GameSocket().get_IsConnected());
    EXPECT_TRUE(Client::GameSocket().HasSocket());
    EXPECT_FALSE(Client::GameSocket()._isClose);
    EXPECT_FALSE(Client::GameSocket()._isConn);
    EXPECT_FALSE(Client::GameSocket()._isTryConnecting);
    ASSERT_TRUE(RunUntil([&] { return !peer.HasClient(); }, 5.0f));
    world.Step(3);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(Client::SendMessage(0x1234, Pair(1, 2), Client::ServerName::GameServer));
}

TEST_F(TransportTest, LengthsAreReadBigEndianUntilTheFirstSendReadsTheConfiguredOrder) {
    NetMessageConfig::getInstance().Reset();
    LoadConfig(R"( length-endian="1")");
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    peers::GamePeer peer(o);
    std::vector<int32_t> got;
    Client::NetMessageRegist(0x0102, EventDispatcher::EventHandler(
                                         this, [&](int32_t, const void*, std::shared_ptr<MessageBody> a) {
                                             got.push_back(RecordCast<codectest::MixedEndianPair>(a)->getA());
                                         }));
    roleId = 0;                           // no heartbeat: nothing is sent until the test sends
    UnitySocket fresh("StateServer", 0);  // the order is the connection object's, kept for good
    ASSERT_TRUE(ConnectTo(fresh, peer));
    // Compression flag 0 and the state head little-endian, as configured; record {a = 5, b = 6}.
    const Bytes payload = Cat(
        {/*compression flag*/ {0, 0, 0, 0}, /*Version*/ {0, 0, 0, 0}, /*HeadReserved*/ {0, 0, 0, 0},
         /*MsgType*/ {2, 1, 0, 0}, /*HeadReserved2*/ {0, 0, 0, 0}, /*a*/ {0, 0, 0, 5}, /*b*/ {6, 0, 0, 0}});
    peer.SendRaw(Cat({/*length*/ {0, 0, 0, 28}, payload}));
    ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }, 5.0f));
    EXPECT_EQ(fresh.getLengthEndian(), "0");
    ASSERT_TRUE(fresh.sendData(Message(BaseMessageHandle::getStateServerMessageHead(0x0101),
                                       std::shared_ptr<MessageBody>(Pair(1, 2)))));
    EXPECT_EQ(fresh.getLengthEndian(), "1");
    peer.SendRaw(Cat({{28, 0, 0, 0}, payload}));
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }, 5.0f));
    EXPECT_EQ(got, (std::vector<int32_t>{5, 5}));
}

TEST_F(TransportTest, AServerGivenByHostNameIsReached) {
    peers::GamePeer peer;
    connected = -1;
    Client::GameSocket().SocketInit(
        "localhost", peer.port(),
        UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
    ASSERT_TRUE(RunUntil([&] { return connected != -1; }, 5.0f)) << "no connect result";
    ASSERT_EQ(connected, 1);
    ASSERT_TRUE(peer.WaitForClient(5s));
    ASSERT_TRUE(Client::SendMessage(0x1234, Pair(1, 2), Client::ServerName::GameServer));
    EXPECT_TRUE(peer.WaitFor(1, 5s, 0x1234));
}

TEST_F(TransportTest, APortOutOfRangeIsAnErrorNotAnotherPort) {
    ErrorCounter counter(Client::GameSocket());
    connected = -1;
    Client::GameSocket().SocketInit(
        "127.0.0.1", 65536 + 80,
        UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(counter.errors, 1);
    EXPECT_TRUE(log.Contains("port out of range: 65616"));
}

// Returning from a close means the heartbeat thread is over, not only told to stop: at exit
// nothing may still encipher after the cipher library's own clean-up.
TEST_F(TransportTest, ClosingWaitsForTheHeartbeatThread) {
    struct Closing {
        const char* name;
        std::function<void()> close;
    };
    const Closing closings[] = {
        {"DisconnectNow", [] { Client::GameSocket().DisconnectNow(); }},
        {"Close", [] { Client::GameSocket().Close(); }},
        {"Shutdown", [] { Client::Shutdown(); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.name);
        peers::GamePeer peer;
        Client::GameSocket().setHeartbeatInterval(1ms);  // the thread is busy sending
        ASSERT_TRUE(ConnectTo(Client::GameSocket(), peer));
        ASSERT_TRUE(peer.WaitFor(3, 5s, 0xFFFF));
        EXPECT_EQ(Client::GameSocket().HeartbeatThreadsRunning(), 1);
        c.close();
        EXPECT_EQ(Client::GameSocket().HeartbeatThreadsRunning(), 0);
        EXPECT_FALSE(Client::GameSocket().get_IsConnected());
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
    }
}

TEST_F(TransportTest, ShutdownClosesEveryOpenConnection) {
    peers::GamePeer game;
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    peers::GamePeer state(o);
    ASSERT_TRUE(ConnectTo(Client::GameSocket(), game));
    ASSERT_TRUE(ConnectTo(Client::StateServerSocket(), state));
    Client::Shutdown();
    for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket(), &Client::StateServerSocket()}) {
        EXPECT_FALSE(s->get_IsConnected()) << s->getServerName();
        EXPECT_EQ(s->HeartbeatThreadsRunning(), 0) << s->getServerName();
    }
    EXPECT_TRUE(RunUntil([&] { return !game.HasClient() && !state.HasClient(); }, 5.0f));
}

// The process exits (static destruction, the cipher library's clean-up) while a connection is
// open and its heartbeat enciphers every millisecond; a sanitizer report fails the exit code.
TEST_F(TransportTest, ExitingWithAnOpenConnectionAndABusyHeartbeatIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with its own network pool
    EXPECT_EXIT(
        {
            // A listener whose backlog completes the connect; nothing reads what is sent.
            int listener = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                ::listen(listener, 8) != 0 ||
                ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                std::exit(3);
            Client::GameSocket().setCryptoType(99);
            Client::GameSocket().setHeartbeatInterval(1ms);
            Client::GameSocket().SocketInit(
                "127.0.0.1", ntohs(address.sin_port),
                UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
            if (!RunUntil([&] { return connected != -1; }, 5.0f) || connected != 1) std::exit(4);
            world.Step(20);
            ::alarm(60);  // an exit that hangs (a lock freed under the heartbeat) fails too
            std::exit(Client::GameSocket().HeartbeatThreadsRunning() == 1 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace transport_test
