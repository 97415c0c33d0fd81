// local-servers: the local servers the run command points the client at, on 127.0.0.1 at ports
// the kernel chooses (so a port in use is never taken: the kernel gives a free one).
//
//   local-servers --res DIR [--files DIR] [--world FILE] [--addresses FILE] [--lifetime SECONDS]
//
// - an HTTP server for the configuration (the files of --files, by default the source tree's
//   tests/peers/http/) and the resource packages (--res, served under "/Res/"); the resource
//   information is served with the state server's port in place of its "StateServerPort";
// - a state server that answers the server-list query with one server, the game server below;
// - a game server that accepts the connection (a newer one replaces a dropped one), answers
//   heartbeats and plays the world of --world (resources/LocalWorld/world.json, World.h): the
//   verification with the account's roles, role creation (name and main hero as asked), the
//   log-in of the role asked for, server time, role detail and tutorial progress (the replies of
//   the client's sample tables), and the join into the city with the roles standing there.
//
// Once everything listens it prints "local-servers: config <url>" (the client's
// --config-server) and, with --addresses, writes {"config": url, "state": "127.0.0.1:port",
// "game": "127.0.0.1:port"} to that file (the client's --addresses); then one line per request
// it gets (the game server's by id, in arrival order). It runs until SIGINT / SIGTERM / SIGHUP or
// the lifetime ends. Exit status 0 after a clean stop, 2 for a command line it does not accept,
// 1 when a file is missing or the world file has a missing or malformed field (named).

#include <algorithm>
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

#include "World.h"
#include "net/records/AccountRecords.h"
#include "net/records/StateServerRecords.h"
#include "platform/engine/AtomicFile.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/RoleScripts.h"
#include "net/records/SceneRecords.h"

namespace {

namespace fs = std::filesystem;

std::atomic<bool> gStop{false};

extern "C" void OnStopSignal(int) {
    gStop.store(true);
}

struct Options {
    fs::path files = CLIENT_PEER_FILES_DEFAULT;
    fs::path res;
    fs::path world = CLIENT_WORLD_DEFAULT;
    fs::path addresses;
    long long lifetime = 24 * 3600;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: local-servers --res DIR [--files DIR] [--world FILE] [--addresses FILE]\n"
                 "                     [--lifetime SECONDS]\n"
                 "  --res DIR           resource packages and their ResVersion.xml, served under /Res/\n"
                 "  --files DIR         configuration files, served under / (default: %s)\n"
                 "  --world FILE        the world the game server plays (default: %s)\n"
                 "  --addresses FILE    where to write the addresses chosen (JSON)\n"
                 "  --lifetime SECONDS  stop after this long (default: one day)\n",
                 CLIENT_PEER_FILES_DEFAULT, CLIENT_WORLD_DEFAULT);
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
            std::fprintf(stderr, "local-servers: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        std::string value = argv[++i];
        if (arg == "--files") {
            o.files = value;
        } else if (arg == "--res") {
            o.res = value;
        } else if (arg == "--world") {
            o.world = value;
        } else if (arg == "--addresses") {
            o.addresses = value;
        } else if (arg == "--lifetime") {
            try {
                size_t used = 0;
                o.lifetime = std::stoll(value, &used);
                if (used != value.size() || o.lifetime <= 0) throw std::invalid_argument(value);
            } catch (const std::exception&) {
                std::fprintf(stderr, "local-servers: --lifetime needs a whole number of seconds > 0\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "local-servers: unknown option \"%s\"\n", argv[i - 1]);
            return std::nullopt;
        }
    }
    if (o.res.empty()) {
        std::fprintf(stderr, "local-servers: --res is required\n");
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

// The game server's road through the world: verification with the account's roles, creation
// of a new role (its name and main hero as asked), the log-in of the role asked for, then the
// server time, role detail and progress of the shared role scripts for the role logged in, and
// the join into the city. The answers run on the game server's thread, one message at a time,
// so `state` needs no lock.
struct WorldState {
    localservers::World world;
    std::vector<localservers::WorldRole> roles;
    int32_t current = 0;  // the role logged in (0: none yet)
    int64_t startedAt = 0;                             // server milliseconds at the start

    const localservers::WorldRole* Find(int32_t roleId) const {
        for (const auto& role : roles)
            if (role.roleId == roleId) return &role;
        return nullptr;
    }
    // The role logged in, else the first.
    const localservers::WorldRole& Current() const {
        const localservers::WorldRole* role = Find(current);
        return role ? *role : roles.front();
    }
};

void ScriptGameServer(peers::GamePeer& game, const localservers::World& world) {
    auto state = std::make_shared<WorldState>();
    state->world = world;
    state->roles = world.roles;
    state->startedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // Time, role detail and progress are scripted for the first role; the log-in below answers
    // the detail again for the role it logs in.
    peers::role::DetailOptions first;
    first.sp = world.sp;
    first.lastRecoverSpTime = state->startedAt;
    first.energy = world.energy;
    first.lastRecoverEnergyTime = state->startedAt;
    peers::role::ScriptRoad(game, world.roles.front().roleId, world.vipLevel, state->startedAt, first, world.guide);

    game.OnRequest(0xA001, 0xA002, nullptr, [state](const game::MessageBody*) {
        std::vector<std::shared_ptr<game::UserRoleRe>> roles;
        for (const auto& role : state->roles) {
            auto r = peers::role::Role(role.roleId, role.name);
            r->setHeroNo(role.heroNo);
            roles.push_back(r);
        }
        return peers::role::Verify(1, roles, state->world.account);
    });
    auto loggedIn = [state](const localservers::WorldRole& role) {
        state->current = role.roleId;
        return peers::role::Login(1, role.roleId, state->world.vipLevel, role.name, state->world.account);
    };
    game.OnRequest<game::CreateRoleReq>(0xA005, 0xA006, [state, loggedIn](const game::CreateRoleReq& req) {
        int32_t id = 0;
        for (const auto& role : state->roles) id = std::max(id, role.roleId);
        localservers::WorldRole role;
        role.roleId = id + 1;
        role.name = req.getRoleName().empty() ? "Role" + std::to_string(role.roleId) : req.getRoleName();
        role.heroNo = req.getHeroNo();
        state->roles.push_back(role);
        return loggedIn(state->roles.back());
    });
    game.OnRequest<game::UserLoginReq>(0xA007, 0xA006, [state, loggedIn](const game::UserLoginReq& req) {
        const localservers::WorldRole* role = state->Find(req.getRoleId());
        // No such role: a failed log-in (the client shows the result's error).
        if (!role) return peers::role::Login(0, req.getRoleId(), 0, "", state->world.account);
        return loggedIn(*role);
    });
    game.OnRequest(0xA017, 0xA018, nullptr, [state](const game::MessageBody*) -> std::shared_ptr<game::MessageBody> {
        peers::role::DetailOptions detail;
        const localservers::WorldRole& role = state->Current();
        detail.roleId = role.roleId;
        detail.roleName = role.name;
        detail.sp = state->world.sp;
        detail.lastRecoverSpTime = state->startedAt;
        detail.energy = state->world.energy;
        detail.lastRecoverEnergyTime = state->startedAt;
        return peers::role::Detail(detail);
    });
    game.OnRequest(0xAB04, 0xAB05, nullptr, [state](const game::MessageBody*) -> std::shared_ptr<game::MessageBody> {
        const localservers::WorldRole& own = state->Current();
        auto join = std::make_shared<game::RoleJoinSceneResp>();
        join->setRoleId(own.roleId);
        join->setSceneNo(state->world.sceneNo);
        game::RecordList<game::SceneRolePointInfo> standing;
        standing.push_back(CityRole(own.roleId, own.name, own.heroNo, state->world.cityX, state->world.cityZ));
        for (const auto& c : state->world.cityRoles)
            standing.push_back(CityRole(c.role.roleId, c.role.name, c.role.heroNo, c.x, c.z));
        join->setRolePointList(standing);
        join->setRoleNum(static_cast<int32_t>(standing.size()));
        return join;
    });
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
        std::fprintf(stderr, "local-servers: no resource information at %s\n", infoFile.c_str());
        return 1;
    }
    if (!fs::is_regular_file(options->res / "ResVersion.xml")) {
        std::fprintf(stderr, "local-servers: no ResVersion.xml in %s\n", options->res.c_str());
        return 1;
    }
    std::string worldError;
    std::optional<localservers::World> world = localservers::World::Load(options->world, &worldError);
    if (!world) {
        std::fprintf(stderr, "local-servers: %s\n", worldError.c_str());
        return 1;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);

    const auto lifetime = std::chrono::seconds(options->lifetime);
    peers::GamePeer::Options gameOptions;
    gameOptions.lifetime = lifetime;
    peers::GamePeer game(gameOptions);
    ScriptGameServer(game, *world);

    peers::GamePeer::Options stateOptions;
    stateOptions.serverName = "StateServer";
    stateOptions.lengthEndian = "1";
    stateOptions.lifetime = lifetime;
    peers::GamePeer state(stateOptions);
    auto list = std::make_shared<game::QueryServerListResp>();
    game::RecordList<game::QueryServerResp> servers;
    auto server = std::make_shared<game::QueryServerResp>();
    // id / name / address / port / recommended / open / load / order
    server->setServer(std::to_string(world->serverId) + "/" + world->serverName + "/127.0.0.1/" +
                      std::to_string(game.port()) + "/1/1/0/0");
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
        std::fprintf(stderr, "local-servers: %s has no StateServerPort\n", infoFile.c_str());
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

    if (!options->addresses.empty()) {
        const std::string text = "{\"config\": \"" + http.Url("") + "\", \"state\": \"127.0.0.1:" +
                                 std::to_string(state.port()) + "\", \"game\": \"127.0.0.1:" +
                                 std::to_string(game.port()) + "\"}\n";
        std::string error;
        if (!engine::AtomicFile::Write(options->addresses, text, &error)) {
            std::fprintf(stderr, "local-servers: cannot write %s: %s\n", options->addresses.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("local-servers: config %s\n", http.Url("").c_str());
    std::printf("local-servers: state server 127.0.0.1:%d, game server 127.0.0.1:%d\n", state.port(), game.port());
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + lifetime;
    size_t shownHttp = 0;
    size_t shownState = 0;
    size_t shownGame = 0;
    while (!gStop.load() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto requests = http.received();
        for (; shownHttp < requests.size(); ++shownHttp)
            std::printf("local-servers: %s %s\n", requests[shownHttp].method.c_str(), requests[shownHttp].path.c_str());
        const auto messages = state.received();
        for (; shownState < messages.size(); ++shownState)
            std::printf("local-servers: state server got message %d\n", static_cast<int>(messages[shownState].id));
        const auto played = game.received();
        for (; shownGame < played.size(); ++shownGame)
            if (played[shownGame].id != 0xFFFF)  // heartbeats are not listed
                std::printf("local-servers: game server got message 0x%X\n", static_cast<unsigned>(played[shownGame].id));
        std::fflush(stdout);
    }
    std::printf("local-servers: stopped\n");
    return 0;
}
