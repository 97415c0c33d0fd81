// The state server's server list: the eight-field server texts, the skips, the reply ignored
// once the log-in screen is open, the connection closed in every case, and no query without a
// configured state server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "login/StateServerManager.h"
#include "net/Client.h"
#include "net/records/StateServerRecords.h"
#include "peers/GamePeer.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace game::state_server_manager_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits until the predicate holds or five seconds of wall time ran (a real connection).
bool RealTimeUntil(const std::function<bool()>& predicate) {
    // The peer connects in real time, which stepping the engine world does not drive. The steady
    // clock keeps the limit right even if the system time is changed meanwhile.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!predicate()) {
        // On a timeout the caller gets false and its assertion fails, so a lost connection cannot
        // hang the run.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A negative count means the true number of records. An explicit count can differ from it, as in
// the test that sends eight records and declares seven.
std::shared_ptr<QueryServerListResp> Reply(const std::vector<std::string>& texts, int32_t count = -1) {
    auto resp = std::make_shared<QueryServerListResp>();
    RecordList<QueryServerResp> list;
    for (const std::string& t : texts) {
        auto r = std::make_shared<QueryServerResp>();
        r->setServer(t);
        list.push_back(r);
    }
    resp->setCount(count < 0 ? static_cast<int32_t>(list.size()) : count);
    resp->setServerList(list);
    return resp;
}

void SetMap(std::vector<std::string> ids) {
    TableMap<std::string, ServerIp> m;
    for (std::string& id : ids) {
        ServerIp s;
        // The id is copied into the record first, because the next line moves the string away as
        // the map key.
        s.id = id;
        m.TryAdd(std::move(id), s);
    }
    XmlFile::Instance().set_ServerIpMap(std::move(m));
}

std::vector<std::string> MapIds() {
    std::vector<std::string> out;
    // A map that was never set gives an empty list as well, so an empty result does not tell the
    // two apart. The ids come in the map's own order, which the comparisons rely on.
    if (const auto* m = XmlFile::Instance().get_ServerIpMap())
        for (const auto& [id, s] : *m) out.push_back(id);
    return out;
}

// The fields are id, name, address, port, flag, status, load and order. Flag 1 means recommended
// and flag 2 new. With status 1, loads 0 to 2 become states 1 to 3 and other loads state 0, while
// a closed server gets state 4. In "1/a/h/1/2/1/0/5" flag 2 sets isNew, and load 0 gives state 1.
TEST(StateServerManager, ServerTextsConvertByTheirEightFields) {
    struct Case {
        const char* text;
        bool kept;
        // For rows that are not kept these numbers are fillers: the loop moves on before comparing
        // them.
        int32_t port, state, recommended, isNew, order;
    };
    const Case cases[] = {
        {"7/Seven/10.0.0.7/9001/1/1/2/3", true, 9001, 3, 1, 0, 3},   // recommended, heavy load
        {"1/a/h/1/2/1/0/5", true, 1, 1, 0, 1, 5},                     // new, light load
        {"1/a/h/1/0/1/1/5", true, 1, 2, 0, 0, 5},                     // flag 0, medium load
        {"1/a/h/1/1/1/7/5", true, 1, 0, 1, 0, 5},                     // load 7: no load reported
        {"1/a/h/1/0/0/1/5", true, 1, 4, 0, 0, 5},                     // status 0: closed
        {"1/a/h/1/0/2/0/5", true, 1, 4, 0, 0, 5},                     // status 2 with load 0: closed
        {"1/a/h/1/0/2/x/5", true, 1, 4, 0, 0, 5},                     // a closed server's load is not read
        {"1/a/h/1/0/1/0/5/extra/more", true, 1, 1, 0, 0, 5},          // further fields ignored
        {"1/a/h/1/0/1/0", false, 0, 0, 0, 0, 0},                      // seven fields
        {"", false, 0, 0, 0, 0, 0},
        {"1/a/h/90x/0/1/0/5", false, 0, 0, 0, 0, 0},                  // port not a number
        {"1/a/h//0/1/0/5", false, 0, 0, 0, 0, 0},
        {"1/a/h/1/0/1/z/5", false, 0, 0, 0, 0, 0},                    // load of an open server
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ServerIp> s = StateServerManager::ParseServer(c.text);
        // Asserting here stops the test before a missing result could be dereferenced below.
        ASSERT_EQ(s.has_value(), c.kept);
        if (!s) continue;
        EXPECT_EQ(s->port, c.port);
        EXPECT_EQ(s->state, c.state);
        EXPECT_EQ(s->recommended, c.recommended);
        EXPECT_EQ(s->isNew, c.isNew);
        EXPECT_EQ(s->onlineOrder, c.order);
    }
    // The table compares only numbers, so id, name and address are checked once here.
    std::optional<ServerIp> s = StateServerManager::ParseServer("7/Seven/10.0.0.7/9001/1/1/2/3");
    EXPECT_EQ(s->id, "7");
    EXPECT_EQ(s->name, "Seven");
    EXPECT_EQ(s->ip, "10.0.0.7");
}

// A resources folder of one content-only panel "LoginUIPanel".
class LoginPanelFolder {
public:
    LoginPanelFolder() {
        std::random_device rd;
        // Two random numbers in the name keep test runs that go on at the same time out of each
        // other's folder.
        root_ = fs::temp_directory_path() / ("stateserver_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_ / "UI/Panel");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any world reads the folder.
        std::ofstream(root_ / "UI/Panel/LoginUIPanel.prefab.json")
            << R"({"name": "LoginUIPanel", "components": [{"type": "UIPanel", "depth": 0}]})";
    }
    ~LoginPanelFolder() {
        // With an error code remove_all reports a failed removal instead of throwing, which would
        // end the program inside a destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    engine::testing::World::Options Options() const {
        engine::testing::World::Options o;
        o.resourcesRoot = root_;
        return o;
    }

private:
    fs::path root_;
};

// Gives each test a live connection to a local peer, so that a socket found disconnected
// afterwards was closed by the reply handler.
class StateServerReply : public ::testing::Test {
protected:
    void SetUp() override {
        peers::GamePeer::Options o;
        o.serverName = "StateServer";
        o.lengthEndian = "1";
        peer_ = std::make_unique<peers::GamePeer>(o);
        ASSERT_TRUE(Client::StateServerSocket().SocketInit("127.0.0.1", peer_->port(), nullptr));
        // Connecting goes on in the background. Without this wait the later checks for a closed
        // connection could pass on one that had never opened.
        ASSERT_TRUE(RealTimeUntil([] { return Client::StateServerSocket().get_IsConnected(); }));
    }
    // The socket is reached through a static accessor and outlives the fixture, so it is
    // disconnected here, while the peer still exists.
    void TearDown() override { Client::StateServerSocket().DisconnectNow(); }

    // The folder must be declared before the world, which takes its options from it. Members are
    // destroyed in reverse, so the folder is deleted only after the world is gone.
    LoginPanelFolder folder_;
    testing::PanelWorld world_{folder_.Options()};
    std::unique_ptr<peers::GamePeer> peer_;
};

TEST_F(StateServerReply, ReplacesTheMapWithTheFirstTextOfEachIdAndCloses) {
    SetMap({"old"});
    testsupport::LogCapture log;
    // Of the seven records counted, 3, 1 and 5 are kept. The empty text, the second 3, the
    // six-field 9 and the 4 with an unreadable port are skipped one by one without ending the
    // reading.
    StateServerManager::OnQueryServerListResp(
        2, nullptr,
        Reply({"3/c/h/1/0/1/0/1", "", "1/a/h/1/0/1/0/1", "3/again/h/1/0/1/0/1", "9/a/h/1/0/1", "4/d/h/port/0/1/0/1",
               "5/e/h/1/0/1/0/1", "6/beyond/h/1/0/1/0/1"},
              7));  // the count leaves out the last record
    // The ids stay in the order of the reply and are not sorted, and "old" is gone because the map
    // is replaced, not extended.
    EXPECT_EQ(MapIds(), (std::vector<std::string>{"3", "1", "5"}));
    EXPECT_EQ(XmlFile::Instance().get_ServerIpMap()->begin()->second.name, "c");
    // The log line carries the whole rejected text, so a bad entry can be traced to its source.
    EXPECT_TRUE(log.Contains("4/d/h/port/0/1/0/1"));
    EXPECT_FALSE(Client::StateServerSocket().get_IsConnected());
}

TEST_F(StateServerReply, AnEmptyReplyEmptiesTheMap) {
    SetMap({"old"});
    // A body with no records is a valid answer and clears the map, unlike a missing body, which
    // leaves it as it was.
    StateServerManager::OnQueryServerListResp(2, nullptr, Reply({}));
    EXPECT_TRUE(MapIds().empty());
    EXPECT_FALSE(Client::StateServerSocket().get_IsConnected());
}

TEST_F(StateServerReply, AReplyAfterTheLoginScreenOpenedLeavesTheMapAndStillCloses) {
    SetMap({"old"});
    // The open panel is what makes the handler drop the list. The reply itself is well formed and
    // would otherwise replace "old" with "1".
    ASSERT_NE(world_.mgr().OpenUI("LoginUIPanel"), nullptr);
    StateServerManager::OnQueryServerListResp(2, nullptr, Reply({"1/a/h/1/0/1/0/1"}));
    EXPECT_EQ(MapIds(), std::vector<std::string>{"old"});
    EXPECT_FALSE(Client::StateServerSocket().get_IsConnected());
}

TEST_F(StateServerReply, NoBodyLeavesTheMapAndStillCloses) {
    SetMap({"old"});
    StateServerManager::OnQueryServerListResp(2, nullptr, nullptr);
    EXPECT_EQ(MapIds(), std::vector<std::string>{"old"});
    EXPECT_FALSE(Client::StateServerSocket().get_IsConnected());
}

TEST(StateServerManager, NoStateServerConfiguredSendsNothing) {
    engine::testing::World world;
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    peers::GamePeer peer(o);
    GlobalData::stateServerIp.clear();
    // The port belongs to a peer that really listens, so the empty address alone must hold the
    // query back.
    GlobalData::stateServerPort = peer.port();
    StateServerManager::queryServerList();
    EXPECT_FALSE(Client::StateServerSocket()._isTryConnecting.load());
    // A connection made in the background would arrive late, so the peer is given 200 ms before
    // the count of accepted connections is read.
    EXPECT_FALSE(peer.WaitForClient(200ms));
    EXPECT_EQ(peer.connectionsAccepted(), 0u);
}

}  // namespace
}  // namespace game::state_server_manager_test
