// client-peers: the local servers the run command points the client at, on 127.0.0.1 at ports
// the kernel chooses.
//
//   client-peers --res DIR [--files DIR] [--lifetime SECONDS]
//
// - an HTTP server for the configuration (the files of --files, by default the source tree's
//   tests/peers/http/) and the resource packages (--res, served under "/Res/"); the resource
//   information is served with the state server's port in place of its "StateServerPort";
// - a state server that answers the server-list query with one server, the game server below;
// - a game server that accepts the connection, answers heartbeats and plays the road into the
//   city: verification (an account with the roles 31 "Ann" and 32 "Bo", main heroes 30000001
//   and 30000002), log-in, server time,
//   role detail and tutorial progress (the replies of the client's sample tables), and the join
//   into city 1001 with the own role and three others.
//
// It prints "peers: config <url>" once everything listens (the client's --config-server), then
// one line per request it gets (the game server's by id, in arrival order), and runs until SIGINT / SIGTERM / SIGHUP or the lifetime ends.
// Exit status 0 after a clean stop, 2 for a command line it does not accept, 1 when a file is
// missing.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "net/StateServerRecords.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/RoleScripts.h"
#include "protocol/scene/SceneRecords.h"

namespace {

namespace fs = std::filesystem;

std::atomic<bool> gStop{false};

extern "C" void OnStopSignal(int) {
    gStop.store(true);
}

struct Options {
    fs::path files = CLIENT_PEER_FILES_DEFAULT;
    fs::path res;
    long long lifetime = 24 * 3600;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: client-peers --res DIR [--files DIR] [--lifetime SECONDS]\n"
                 "  --res DIR           resource packages and their ResVersion.xml, served under /Res/\n"
                 "  --files DIR         configuration files, served under / (default: %s)\n"
                 "  --lifetime SECONDS  stop after this long (default: one day)\n",
                 CLIENT_PEER_FILES_DEFAULT);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "client-peers: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        std::string value = argv[++i];
        if (arg == "--files") {
            o.files = value;
        } else if (arg == "--res") {
            o.res = value;
        } else if (arg == "--lifetime") {
            try {
                size_t used = 0;
                o.lifetime = std::stoll(value, &used);
                if (used != value.size() || o.lifetime <= 0) throw std::invalid_argument(value);
            } catch (const std::exception&) {
                std::fprintf(stderr, "client-peers: --lifetime needs a whole number of seconds > 0\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "client-peers: unknown option \"%s\"\n", argv[i - 1]);
            return std::nullopt;
        }
    }
    if (o.res.empty()) {
        std::fprintf(stderr, "client-peers: --res is required\n");
        return std::nullopt;
    }
    return o;
}

std::shared_ptr<game::SceneRolePointInfo> CityRole(int64_t id, const std::string& name, int32_t heroNo, float x,
                                                   float z) {
    auto r = std::make_shared<game::SceneRolePointInfo>();
    r->setRoleId(id);
    r->setRoleName(name);
    r->setHeroNo(heroNo);
    r->setPointX(x);
    r->setPointZ(z);
    return r;
}

// The game server's road: the log-in replies of the shared role scripts, then the city.
void ScriptGameServer(peers::GamePeer& game) {
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    peers::role::DetailOptions detail;
    detail.sp = 60;
    detail.lastRecoverSpTime = now;
    detail.energy = 30;
    detail.lastRecoverEnergyTime = now;
    peers::role::ScriptRoad(game, 31, 0, now, detail);
    // The account's roles stand on the role scene's stands: their main heroes are two of the
    // four the scene shows.
    auto ann = peers::role::Role(31, "Ann");
    ann->setHeroNo(30000001);
    auto bo = peers::role::Role(32, "Bo");
    bo->setHeroNo(30000002);
    game.OnMessage(0xA001, 0xA002, peers::role::Verify(1, {ann, bo}));
    auto join = std::make_shared<game::RoleJoinSceneResp>();
    join->setRoleId(31);
    join->setSceneNo(1001);
    join->setRolePointList({CityRole(31, "Ann", 30000001, 2, 3), CityRole(40, "Cai", 30000002, -1, 1),
                            CityRole(41, "Dov", 30000005, 0, 5), CityRole(42, "Eri", 30000004, 3, -2)});
    join->setRoleNum(4);
    game.OnMessage(0xAB04, 0xAB05, join);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return 2;
    }
    const fs::path infoFile = options->files / "zor" / "Vesko" / "ResourceInfo.xml";
    std::optional<std::string> info = ReadFile(infoFile);
    if (!info) {
        std::fprintf(stderr, "client-peers: no resource information at %s\n", infoFile.c_str());
        return 1;
    }
    if (!fs::is_regular_file(options->res / "ResVersion.xml")) {
        std::fprintf(stderr, "client-peers: no ResVersion.xml in %s\n", options->res.c_str());
        return 1;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);

    const auto lifetime = std::chrono::seconds(options->lifetime);
    peers::GamePeer::Options gameOptions;
    gameOptions.lifetime = lifetime;
    peers::GamePeer game(gameOptions);
    ScriptGameServer(game);

    peers::GamePeer::Options stateOptions;
    stateOptions.serverName = "StateServer";
    stateOptions.lengthEndian = "1";
    stateOptions.lifetime = lifetime;
    peers::GamePeer state(stateOptions);
    auto list = std::make_shared<game::QueryServerListResp>();
    game::RecordList<game::QueryServerResp> servers;
    auto server = std::make_shared<game::QueryServerResp>();
    // id / name / address / port / recommended / open / load / order
    server->setServer("1/Local/127.0.0.1/" + std::to_string(game.port()) + "/1/1/0/0");
    servers.push_back(server);
    list->setCount(1);
    list->setServerList(servers);
    state.OnMessage(1, 2, list);

    peers::HttpPeer::Options httpOptions;
    httpOptions.lifetime = lifetime;
    peers::HttpPeer http(httpOptions);
    std::string served = *info;
    std::smatch port;
    if (!std::regex_search(served, port, std::regex(R"re(ID="StateServerPort"[^>]*Value="([0-9]*)")re"))) {
        std::fprintf(stderr, "client-peers: %s has no StateServerPort\n", infoFile.c_str());
        return 1;
    }
    served.replace(static_cast<size_t>(port.position(1)), static_cast<size_t>(port.length(1)),
                   std::to_string(state.port()));
    http.OnRequest("/zor/Vesko/ResourceInfo.xml", [served](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, served, "text/xml"};
    });
    // The resource root is the configured one plus the platform folder.
    http.ServeFolder("/Res/Iphone/", options->res);
    http.ServeFolder("/Res/", options->res);
    http.ServeFolder("/", options->files);

    std::printf("peers: config %s\n", http.Url("").c_str());
    std::printf("peers: state server 127.0.0.1:%d, game server 127.0.0.1:%d\n", state.port(), game.port());
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + lifetime;
    size_t shownHttp = 0;
    size_t shownState = 0;
    size_t shownGame = 0;
    while (!gStop.load() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto requests = http.received();
        for (; shownHttp < requests.size(); ++shownHttp)
            std::printf("peers: %s %s\n", requests[shownHttp].method.c_str(), requests[shownHttp].path.c_str());
        const auto messages = state.received();
        for (; shownState < messages.size(); ++shownState)
            std::printf("peers: state server got message %d\n", static_cast<int>(messages[shownState].id));
        const auto played = game.received();
        for (; shownGame < played.size(); ++shownGame)
            if (played[shownGame].id != 0xFFFF)  // heartbeats are not listed
                std::printf("peers: game server got message 0x%X\n", static_cast<unsigned>(played[shownGame].id));
        std::fflush(stdout);
    }
    std::printf("peers: stopped\n");
    return 0;
}
