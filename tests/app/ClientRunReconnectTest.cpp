// The built client's game connection lost in the city and taken back, against local-servers:
// the bundled reconnect.play played as a player runs it (the server's drop and silence come from
// the script's console steps), the client's log and the servers' request list read in order.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "LocalServersProcess.h"

namespace client_run_reconnect_test {

namespace {

namespace fs = std::filesystem;

using apptest::ClientPath;

// Runs the client with `args` until it ends with its script or `seconds` pass (then it is
// killed); its exit status and output.
std::pair<int, std::string> RunClient(std::vector<std::string> args, int seconds) {
    apptest::ClientResult r = apptest::RunClient(std::move(args), {.seconds = seconds});
    return {r.status, r.output};
}

// Each of `lines` found in `text`, in this order.
void ExpectInOrder(const std::string& text, const std::vector<const char*>& lines) {
    size_t at = 0;
    for (const char* line : lines) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }
}

class ClientRunReconnect : public apptest::RunFolderTest {
protected:
    ClientRunReconnect() : RunFolderTest("client-run-reconnect") {}
};

// From the city, after an energy gift to a friend, the server drops the connection and is out of
// reach for two seconds: the wait indicator shows, the new connection's notice is answered, the
// city is joined again and the friend list asked on the new connection still shows the gift.
// Then the server falls silent: the
// heartbeat loss reconnects, the unanswered notice ends in the lost-connection dialog, and once
// the silence is over its button reconnects and the mailbox opens; nothing is left unanswered.
TEST_F(ClientRunReconnect, TheConnectionDroppedInTheCityIsTakenBackAndAfterASilenceTheRetryDialogBringsItBack) {
    const fs::path addresses = root / "addresses.json";
    apptest::LocalServersProcess servers("300", {"--addresses", addresses.string()});
    ASSERT_TRUE(servers.started());
    ASSERT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
        << servers.output();
    const std::string script = (fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld" / "reconnect.play").string();
    const fs::path shots = root / "shots";
    const auto [status, log] =
        RunClient({"--data", (root / "data").string(), "--addresses", addresses.string(), "--screenshot-dir",
                   shots.string(), "--screen-exceptions", apptest::ScreenExceptionsFile().string(), "--play", script},
                  240);
    EXPECT_EQ(status, 0) << log;
    apptest::ExpectNoScreenFindings(log);
    ExpectInOrder(log, {"loaded scene \"city_001\"", "client: panel \"MainUIPanel\" opened",
                        "client: panel \"FriendsPanel\" opened", "client: sent 0xBB17", "0-40-18/Info/ButtonGift is gone",
                        "FriendsPanel is gone", "console /gm drop 2", "DisconnectNow connection close",
                        "start to connect: 127.0.0.1:", "client: panel \"ReconnectingPanel\" opened",
                        "ReconnectingPanel is there", "shot reconnecting", "socket connecton succ..",
                        "client: handled 0xFFFA SERVER_RECONNECT_REQ_RESP", "client: sent 0xAB04",
                        "client: handled 0xAB05", "client: sent 0xBB01", "client: handled 0xBB02",
                        "client: panel \"FriendsPanel\" opened", "0-40-18/Info/ButtonTalk is there",
                        "0-40-18/Info/ButtonGift is gone", "1-41-12/Info/ButtonGift is there", "FriendsPanel is gone",
                        "console /gm silence 30",
                        // The heartbeat loss: dropped and reconnected, the notice unanswered.
                        "DisconnectNow connection close", "start to connect: 127.0.0.1:", "socket connecton succ..",
                        "DisconnectNow connection close", "client: panel \"SystemInfoPanel\" opened",
                        "LabelContent is there, showing \"网络连接已断开，是否重新连接？\"",
                        "ButtonEnter/Label is there, showing \"确定\"", "tap SystemInfoPanel/RealPanel/Info/ButtonEnter",
                        "start to connect: 127.0.0.1:", "client: handled 0xFFFA SERVER_RECONNECT_REQ_RESP",
                        "client: panel \"MailPanel\" opened", "client: sent 0xD008", "client: handled 0xD009",
                        "MailPanel is gone", "reconnect.play done"});
    // The command's "sent" line is written once its send returns, and the pool thread may already
    // have seen the drop it asked for by then: it follows the step, on either side of the drop.
    ExpectInOrder(log, {"console /gm drop 2", "client: sent 0xFF00 SERVER_GM_CMD_REQ", "ReconnectingPanel is there"});
    EXPECT_EQ(log.find("play: " + script + ":"), std::string::npos) << "no step failed\n" << log;
    for (const char* shot : {"-reconnecting.png", "-friends-after-reconnect.png", "-lost-connection.png",
                             "-mail-after-retry.png"}) {
        bool found = false;
        for (const auto& e : fs::directory_iterator(shots)) found = found || e.path().filename().string().ends_with(shot);
        EXPECT_TRUE(found) << shot;
    }

    // The world's chat lines (two lines, one private) came once, after the first join: not again
    // after a reconnection.
    auto count = [&text = log](const std::string& line) {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("client: handled 0xD002"), 2u) << log;
    EXPECT_EQ(count("client: handled 0xD004"), 1u) << log;

    servers.Stop();
    const std::string& served = servers.output();
    ExpectInOrder(served, {"game server got message 0xAB04, answered 0xAB05, 0xD002, 0xD002, 0xD004\n",
                           "game server got message 0xBB17, answered 0xBB18\n",
                           "game server got message 0xFF00, answered 0xFF01\n",
                           "game server got message 0xFFFA, answered 0xFFFA\n",
                           "game server got message 0xAB04, answered 0xAB05\n",
                           "game server got message 0xBB01, answered 0xBB02\n",
                           "game server got message 0xFF00, answered 0xFF01\n",
                           "game server got message 0xFFFA, not answered: the server is silent\n",
                           "game server got message 0xFFFA, answered 0xFFFA\n",
                           "game server got message 0xAB04, answered 0xAB05\n",
                           "game server got message 0xD008, answered 0xD009\n",
                           "local-servers:   0xFFFA x3 -> 0xFFFA (1 while silent)\n",
                           "local-servers: 0 unanswered\n"});
    EXPECT_EQ(served.find("UNANSWERED"), std::string::npos) << served;
}

// A console step without its command is refused with the script; one played while no game
// connection is up fails the script at its line, sending nothing.
TEST_F(ClientRunReconnect, AConsoleStepNeedsItsCommandAndAGameConnection) {
    struct Case {
        const char* script;
        const char* says;
        int status;  // 2: the script refused before the start; 1: its step failed
    };
    for (const Case& c : {Case{"wait LoginUIPanel 60\nconsole\n", ":2: console needs the command to send", 2},
                           Case{"console /gm drop\n", ":1: \"console /gm drop\": not sent (no game connection)", 1}}) {
        SCOPED_TRACE(c.script);
        const fs::path script = root / "console.play";
        std::ofstream(script, std::ios::binary) << c.script;
        const auto [status, log] = RunClient({"--data", (root / "data").string(), "--play", script.string()}, 60);
        EXPECT_EQ(status, c.status) << log;
        EXPECT_NE(log.find(c.says), std::string::npos) << log;
        EXPECT_EQ(log.find("client: sent 0xFF00"), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace client_run_reconnect_test
