// The built client against the local servers when the server knows table rows the client lacks
// (a server a version ahead): the battle-data script's world gives the role a main hero whose
// Hero row only the servers' tables hold (--tables), and the stage fought with it reaches its
// result and the city instead of stalling.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LocalServersProcess.h"
#include "tables/TbXmlSerializer.h"

namespace client_run_battle_data_test {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// Runs the client with these arguments until it exits (SIGHUP once `quitAfter` was printed);
// its status and everything it printed. Killed after `seconds`.
std::pair<int, std::string> RunClient(std::vector<std::string> args, const std::string& quitAfter, int seconds) {
    std::string output;
    args.insert(args.begin(), (fs::path(CLIENT_RUN_RESOURCES).parent_path() / "client").string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return {-1, output};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    bool signalled = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(pid, SIGKILL);  // a stalled client fails here, with its log
            break;
        }
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        output.append(buf, static_cast<size_t>(n));
        if (!signalled && output.find(quitAfter) != std::string::npos) {
            ::kill(pid, SIGHUP);
            signalled = true;
        }
    }
    ::close(fds[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// A resources root for the servers' --tables: the client's bundled tables, with the Hero table
// holding the rows of `rows` (an XML fragment of Property elements) as well.
bool ServerTables(const fs::path& root, const fs::path& rows) {
    const fs::path bundled = fs::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes";
    fs::create_directories(root / "ConfigureXMLBytes");
    for (const auto& entry : fs::directory_iterator(bundled))
        if (entry.path().filename() != "Hero.bytes")
            fs::create_symlink(entry.path(), root / "ConfigureXMLBytes" / entry.path().filename());
    std::string hero = ReadText(fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / "Hero.xml");
    const size_t end = hero.rfind("</Hero>");
    const std::string extra = ReadText(rows);
    if (end == std::string::npos || extra.empty()) return false;
    hero.insert(end, extra + "\n");
    const auto bytes = game::TbXmlSerializer().SerializeXmlString(hero);
    if (!bytes) return false;
    std::ofstream(root / "ConfigureXMLBytes" / "Hero.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return true;
}

class ClientRunBattleData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(CLIENT_RUN_RESOURCES).parent_path() / "client")) GTEST_SKIP() << "client not built";
        if (!fs::exists(apptest::LocalServersProcess::Path())) GTEST_SKIP() << "local servers not built";
        root = fs::temp_directory_path() / ("client-run-battle-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(ClientRunBattleData, AStageWithAMainHeroTheTablesLackReachesItsVictoryAndTheCity) {
    const fs::path world = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    ASSERT_TRUE(ServerTables(root / "tables", world / "battle-data.Hero.xml"));
    apptest::LocalServersProcess servers("300", {"--world", (world / "battle-data.json").string(), "--tables",
                                                 (root / "tables").string()});
    ASSERT_TRUE(servers.started());
    const std::string announce = "local-servers: config ";
    ASSERT_TRUE(servers.ReadUntil([&](const std::string& out) {
        const size_t at = out.find(announce);
        return at != std::string::npos && out.find('\n', at) != std::string::npos;
    })) << servers.output();
    const size_t at = servers.output().find(announce) + announce.size();
    const std::string url = servers.output().substr(at, servers.output().find('\n', at) - at);

    const std::string script = (world / "battle-data.play").string();
    const auto [status, log] = RunClient({"--data", (root / "data").string(), "--config-server", url, "--play", script},
                                         "battle-data.play done", 240);
    EXPECT_EQ(status, 0) << log;
    size_t from = 0;
    for (const char* step : {"role 31 has hero number 30000099, which has no Hero row",  // the card without a model
                             "client: panel \"MainUIPanel\" opened", "client: panel \"PassSelectPanel\" opened",
                             "client: sent 0xAA01", "battle: no Hero row 30000099; its army fights on the defaults",
                             "loaded scene \"fb_001\"", "client: panel \"FightPanel\" opened",
                             "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto", "client: sent 0xAA09",
                             "client: panel \"BRSuccessPanel\" opened", "client: panel \"BRBattleReportPanel\" opened",
                             "loaded scene \"city_001\"", "MainUIPanel is there"}) {
        from = log.find(step, from);
        ASSERT_NE(from, std::string::npos) << step << "\n" << log;
    }
    EXPECT_EQ(Count(log, "battle: no Hero row 30000099"), 1u) << log;
    EXPECT_NE(log.find("play: " + script + " done"), std::string::npos) << log;
    servers.Stop();
    EXPECT_NE(servers.output().find("local-servers: 0 unanswered\n"), std::string::npos) << servers.output();
}

}  // namespace

}  // namespace client_run_battle_data_test
