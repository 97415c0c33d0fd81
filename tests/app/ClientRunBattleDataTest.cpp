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

#include "ClientRunFixture.h"
#include "LocalServersProcess.h"
#include "tables/TbXmlSerializer.h"

namespace client_run_battle_data_test {

namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A resources root for the servers' --tables: the client's bundled tables, with the Hero table
// holding the rows of `rows` (an XML fragment of Property elements) as well.
bool ServerTables(const fs::path& root, const fs::path& rows) {
    const fs::path bundled = fs::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes";
    fs::create_directories(root / "ConfigureXMLBytes");
    for (const auto& entry : fs::directory_iterator(bundled))
        if (entry.path().filename() != "Hero.bytes")
            fs::create_symlink(entry.path(), root / "ConfigureXMLBytes" / entry.path().filename());
    std::string hero = apptest::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / "Hero.xml");
    const size_t end = hero.rfind("</Hero>");
    const std::string extra = apptest::ReadFile(rows);
    if (end == std::string::npos || extra.empty()) return false;
    hero.insert(end, extra + "\n");
    const auto bytes = game::TbXmlSerializer().SerializeXmlString(hero);
    if (!bytes) return false;
    std::ofstream(root / "ConfigureXMLBytes" / "Hero.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return true;
}

class ClientRunBattleData : public apptest::RunFolderTest {
protected:
    ClientRunBattleData() : RunFolderTest("client-run-battle-data") {}
};

TEST_F(ClientRunBattleData, AStageWithAMainHeroTheTablesLackReachesItsVictoryAndTheCity) {
    const fs::path world = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    ASSERT_TRUE(ServerTables(root / "tables", world / "battle-data.Hero.xml"));
    apptest::PeerProcess servers;
    ASSERT_TRUE(servers.Start({"--world", (world / "battle-data.json").string(), "--tables", (root / "tables").string()}))
        << servers.Output();
    const std::string url = servers.url();

    const std::string script = (world / "battle-data.play").string();
    std::vector<std::string> args{"--data", (root / "data").string(), "--config-server", url, "--play", script};
    for (std::string& a : apptest::ScreenCheckArgs(root / "shots")) args.push_back(std::move(a));
    const apptest::ClientResult run = apptest::RunClient(args, {.seconds = 240});
    const int status = run.status;
    const std::string& log = run.output;
    EXPECT_EQ(status, 0) << log;
    apptest::ExpectNoScreenFindings(log);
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
    const std::string& served = servers.Stop();
    EXPECT_NE(served.find("local-servers: 0 unanswered\n"), std::string::npos) << served;
}

}  // namespace

}  // namespace client_run_battle_data_test
