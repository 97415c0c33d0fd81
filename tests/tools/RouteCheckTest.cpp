// The check that every request the client's senders send has a route in local-servers, run on a
// small planted source tree against a stand-in local-servers that lists its routes.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/ToolRun.h"

namespace route_check_test {

namespace {

using namespace tooltest;

// Ids, a header constant, and senders sending them in each way the client does: straight to
// Client, through a file's own helper (and a helper of that helper), through a shared helper
// taking the id second, a member called on an object, a local copy of an id, and a choice of two.
const std::vector<std::pair<std::string, std::string>> kTree = {
    {"src/net/ServerMessageIds.inc",
     "SERVER_MESSAGE(STATE_LIST_REQ, 0x0001)\n"
     "SERVER_MESSAGE(ROLE_REQ, 0xA017)\n"
     "SERVER_MESSAGE(SHOP_REQ, 0xA101)\n"
     "SERVER_MESSAGE(SHOP_BUY_REQ, 0xA105)\n"
     "SERVER_MESSAGE(TASK_REQ, 0xA553)\n"
     "SERVER_MESSAGE(MAP_A_REQ, 0xAC04)\n"
     "SERVER_MESSAGE(MAP_B_REQ, 0xAC06)\n"
     "SERVER_MESSAGE(TIME_REQ, 0xFC13)\n"
     "SERVER_MESSAGE(PVE_REQ, 0xAA01)\n"
     "SERVER_MESSAGE(NEVER_SENT_REQ, 0xB001)\n"},
    {"src/protocol/fight/FightSender.h",
     "struct FightSender {\n"
     "    static constexpr int32_t COUNT_DOWN_REQ = 0xFC33;\n"
     "    static void CountDown();\n"
     "};\n"},
    {"src/protocol/SendBehind.h", "bool SendBehind(const char* sender, int32_t id, std::shared_ptr<MessageBody> body);\n"},
    {"src/protocol/SendBehind.cpp",
     "bool SendBehind(const char* sender, int32_t id, std::shared_ptr<MessageBody> body) {\n"
     "    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);\n"
     "}\n"},
    {"src/protocol/role/RoleSender.cpp",
     "namespace {\n"
     "bool Send(int32_t id, std::shared_ptr<MessageBody> body) {\n"
     "    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);\n"
     "}\n"
     "void SendLogged(int32_t id) {\n"
     "    if (!Send(id, nullptr)) Logger::LogError(\"not sent\");  // Send(0xBAD0) in a comment\n"
     "}\n"
     "}  // namespace\n"
     "void RoleSender::Detail() { SendLogged(ServerMessage::ROLE_REQ); }\n"
     "void RoleSender::List() {\n"
     "    Client::SendMessage(STATE_LIST_REQ, req, Client::ServerName::StateServer);\n"
     "}\n"
     "void RoleSender::Task() {\n"
     "    const int32_t id = ServerMessage::TASK_REQ;\n"
     "    Client::SendMessage(id, req, Client::ServerName::GameServer);\n"
     "}\n"},
    {"src/protocol/fight/FightSender.cpp",
     "namespace {\n"
     "void Send(int32_t id, std::shared_ptr<MessageBody> body = nullptr) {\n"
     "    Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);\n"
     "}\n"
     "}  // namespace\n"
     "void FightSender::CountDown() { Send(COUNT_DOWN_REQ); }\n"
     "void FightSender::Time() { Client::SendMessage(SM::TIME_REQ, nullptr, Client::ServerName::PVPServer); }\n"},
    {"src/protocol/pve/PveSender.cpp",
     "bool PveSender::Post(int32_t id) { return Client::SendMessage(id, nullptr, Client::ServerName::GameServer); }\n"},
    {"src/features/pve/PvePanel.cpp", "void PvePanel::Go() { sender_->Post(SM::PVE_REQ); }\n"},
    {"src/features/shop/ShopPanel.cpp",
     "void ShopPanel::Open() { Client::SendMessageOnlyHead(M::SHOP_REQ); }\n"
     "void ShopPanel::Buy() { SendBehind(\"ShopPanel\", ServerMessage::SHOP_BUY_REQ, req); }\n"
     "void ShopPanel::Map(bool a) { Client::SendMessage(a ? SM::MAP_A_REQ : SM::MAP_B_REQ, nullptr, true); }\n"},
};

class RouteCheck : public ToolRun {
protected:
    RouteCheck() : ToolRun(PYTHON3_PATH) {}

    fs::path Tree(const std::vector<std::pair<std::string, std::string>>& files, const std::string& unanswered) {
        const fs::path root = dir / "tree";
        auto put = [&root](const std::string& name, const std::string& text) {
            fs::create_directories((root / name).parent_path());
            std::ofstream(root / name, std::ios::binary) << text;
        };
        for (const auto& [name, text] : files) put(name, text);
        put("tools/route-check/unanswered.txt", unanswered);
        return root;
    }
    // A stand-in local-servers that lists `routes` ("game 0xA017" lines) for --list-routes.
    fs::path Servers(const std::string& routes) {
        const fs::path script = Write("local-servers", "#!/bin/sh\n[ \"$1\" = --res ] && [ \"$3\" = --list-routes ] || exit 9\n"
                                                       "cat <<'END'\n" + routes + "END\n");
        ::chmod(script.c_str(), 0755);
        return script;
    }
    Run Check(const fs::path& root, const fs::path& servers) {
        return Tool({ROUTE_CHECK_PATH, "--root", root.string(), "--local-servers", servers.string(), "--", "--res", "R"});
    }
};

// Every id is found with the server it goes to and the place that sends it, through every
// helper; ids only named, or written in comments, are not.
TEST_F(RouteCheck, ListsEveryIdSentWithItsServerAndPlace) {
    const fs::path root = Tree(kTree, "");
    Run run = Tool({ROUTE_CHECK_PATH, "--root", root.string(), "--list"});
    EXPECT_EQ(run.exit, 0) << run.err;
    const std::string expected =
        "state 0x0001 STATE_LIST_REQ  src/protocol/role/RoleSender.cpp:11\n"
        "game 0xA017 ROLE_REQ  src/protocol/role/RoleSender.cpp:9\n"
        "game 0xA101 SHOP_REQ  src/features/shop/ShopPanel.cpp:1\n"
        "game 0xA105 SHOP_BUY_REQ  src/features/shop/ShopPanel.cpp:2\n"
        "game 0xA553 TASK_REQ  src/protocol/role/RoleSender.cpp:15\n"
        "game 0xAA01 PVE_REQ  src/features/pve/PvePanel.cpp:1\n"
        "game 0xAC04 MAP_A_REQ  src/features/shop/ShopPanel.cpp:3\n"
        "game 0xAC06 MAP_B_REQ  src/features/shop/ShopPanel.cpp:3\n"
        "fight 0xFC13 TIME_REQ  src/protocol/fight/FightSender.cpp:7\n"
        "fight 0xFC33 ?  src/protocol/fight/FightSender.cpp:6\n";
    EXPECT_EQ(run.out, expected);
}

// Missing routes fail, each named with its server and sender; a listed exception passes; a
// listed id that has a route, or that nothing sends, fails too.
TEST_F(RouteCheck, FailsOnAnUnansweredIdAndOnAListThatIsNoLongerTrue) {
    const std::string all = "state 0x0001\ngame 0xA017\ngame 0xA101\ngame 0xA105\ngame 0xA553\ngame 0xAA01\ngame 0xAC04\ngame 0xAC06\n"
                            "fight 0xFC13\nfight 0xFC33\n";
    EXPECT_EQ(Check(Tree(kTree, ""), Servers(all)).exit, 0);
    // An id answered on another server than the one it goes to is not answered.
    Run run = Check(Tree(kTree, "# comment\n0xAC06 the map's second point has no reply\n"),
                    Servers("game 0x0001\ngame 0xA017\ngame 0xA105\ngame 0xA553\ngame 0xAA01\ngame 0xAC04\nfight 0xFC13\nfight 0xFC33\n"));
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("0x0001 STATE_LIST_REQ (sent to the state server from src/protocol/role/RoleSender.cpp:11) has no route"),
              std::string::npos) << run.err;
    EXPECT_NE(run.err.find("0xA101 SHOP_REQ (sent to the game server from src/features/shop/ShopPanel.cpp:1) has no route"),
              std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("0xAC06"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("route-check: 2 faults"), std::string::npos) << run.err;

    run = Check(Tree(kTree, "0xA017 answered after all\n0xB001 never sent\nA017\n"), Servers(all));
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("unanswered.txt:1: 0xA017 ROLE_REQ has a route now"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unanswered.txt:2: 0xB001 is sent by no sender"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unanswered.txt:3: not \"0xABCD reason\""), std::string::npos) << run.err;
}

// A sending call whose id cannot be told fails rather than being skipped, as does a
// local-servers that cannot list its routes.
TEST_F(RouteCheck, AnIdItCannotTellAndABrokenServerListFail) {
    auto tree = kTree;
    tree.push_back({"src/features/Odd.cpp", "void Odd::Go() { Client::SendMessageOnlyHead(NextId()); }\n"});
    Run run = Tool({ROUTE_CHECK_PATH, "--root", Tree(tree, "").string(), "--list"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("src/features/Odd.cpp:1: cannot tell the id sent (NextId())"), std::string::npos) << run.err;

    const fs::path broken = Write("broken", "#!/bin/sh\necho 'no world' >&2\nexit 2\n");
    ::chmod(broken.c_str(), 0755);
    run = Check(Tree(kTree, ""), broken);
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("--list-routes failed (2): no world"), std::string::npos) << run.err;
}

// The project's own senders: each id found (the build's test then asks the built local-servers).
TEST_F(RouteCheck, EveryIdTheProjectsSendersSendIsFound) {
    Run run = Tool({ROUTE_CHECK_PATH, "--root", CLIENT_SOURCE_DIR, "--list"});
    EXPECT_EQ(run.exit, 0) << run.err;
    for (const char* line : {"game 0xA001 SERVER_LOGIN_VERIFY_REQ", "state 0x0001 STATE_SERVER_LIST_REQ",
                             "fight 0xFC33 SERVER_BEGIN_COUNT_DOWN_REQ", "game 0xAB00 SERVER_ROLE_MOVE_REQ"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace

}  // namespace route_check_test
