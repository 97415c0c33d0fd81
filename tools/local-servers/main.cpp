// local-servers: the local servers the run command points the client at, on 127.0.0.1 at ports
// the kernel chooses (so a port in use is never taken: the kernel gives a free one).
//
//   local-servers --res DIR [--files DIR] [--world FILE] [--addresses FILE] [--tables DIR]
//                 [--lifetime SECONDS] [--list-routes]
//   local-servers [--world FILE] [--tables DIR] --print-world   (checked as a start checks it)
//
// - an HTTP server for the configuration (the files of --files, by default the source tree's
//   tests/peers/http/) and the resource packages (--res, served under "/Res/"); the resource
//   information is served with the state server's port in place of its "StateServerPort" and
//   this server's "/register/" as its "Register_Server_Url" (the App Store channel's folder
//   "zor/appstore" gets the same files as "zor/Vesko"); the statistics kit's registration
//   and collection services (tests/peers/KitServices.h) answer there;
// - a state server that answers the server-list query with one server, the game server below;
// - a game server that accepts the connection (a newer one replaces a dropped one), answers
//   heartbeats and the reconnection notice of the role logged in (which goes on with its state),
//   obeys the console commands "/gm drop" and "/gm silence SECONDS", and plays the world of --world (resources/LocalWorld/world.json): the request
//   table of GameWorld.cpp, one route per request, laid out by feature in docs/local-world.md.
//   The world's numbers are checked against the bundled tables before anything listens;
// - the real-time arena's fight server (RealTimeFightServer.h), which the game server's
//   fight-ready reply names, playing the world's "realTimeArena.fights".
//
// Once everything listens it prints "local-servers: config <url>" (the client's
// --config-server) and, with --addresses, writes {"config": url, "state": "127.0.0.1:port",
// "game": "127.0.0.1:port", "fight": "127.0.0.1:port", "order": url + "/order"} to that file
// (with "store": url when the world has a "store" section, whose store SDK services then answer
// at this server)
// (the client's --addresses); then one line per request it gets (the game and fight servers' by
// id, in arrival order, with the ids that answered it) and per push of a real-time fight. It runs
// until SIGINT / SIGTERM / SIGHUP or the lifetime ends, then lists each game request once with
// its answers and the number left unanswered. Exit status 0 after a clean stop, 2 for a command
// line or a world file it does not accept (the field's path named: missing, malformed, or a
// number the bundled tables lack), 1 when a file or the tables are missing.
// With --list-routes it sets the servers up, prints the request ids each answers ("game 0xA001",
// "fight 0xFC01", "state 0x0001", one a line) and stops (tools/route-check reads them).

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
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

#include <pugixml.hpp>

#include "platform/engine/Debug.h"
#include "GameWorld.h"
#include "RealTimeFightServer.h"
#include "World.h"
#include "net/records/StateServerRecords.h"
#include "platform/engine/AtomicFile.h"
#include "startup/ResourcesManager.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/KitReportServices.h"
#include "peers/PassportScripts.h"
#include "peers/KitServices.h"
#include "peers/StoreScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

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
    fs::path tables;  // the resources root of the bundled tables (default: the parent of --res)
    long long lifetime = 24 * 3600;
    bool listRoutes = false;
    bool printWorld = false;  // print the resolved world and stop
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: local-servers --res DIR [--files DIR] [--world FILE] [--addresses FILE]\n"
                 "                     [--tables DIR] [--lifetime SECONDS] [--list-routes]\n"
                 "       local-servers [--world FILE] [--tables DIR] --print-world\n"
                 "  --res DIR           resource packages and their ResVersion.xml, served under /Res/\n"
                 "  --files DIR         configuration files, served under / (default: %s)\n"
                 "  --world FILE        the world the game server plays (default: %s)\n"
                 "  --addresses FILE    where to write the addresses chosen (JSON)\n"
                 "  --tables DIR        the client's resources root whose tables the world's numbers\n"
                 "                      must be rows of (default: the parent of --res, else the\n"
                 "                      build's own, %s)\n"
                 "  --lifetime SECONDS  stop after this long (default: one day)\n"
                 "  --list-routes       print the request ids each server answers and stop\n"
                 "  --print-world       check the world as a start does, then print it with the worlds\n"
                 "                      it builds on merged in\n",
                 CLIENT_PEER_FILES_DEFAULT, CLIENT_WORLD_DEFAULT, CLIENT_TABLES_DEFAULT);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            std::exit(0);
        }
        if (arg == "--print-world") {
            o.printWorld = true;
            continue;
        }
        if (arg == "--list-routes") {
            o.listRoutes = true;
            continue;
        }
        static constexpr std::string_view kValued[] = {"--files", "--res", "--world", "--addresses", "--tables",
                                                       "--lifetime"};
        if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued)) {
            std::fprintf(stderr, arg.starts_with("-") ? "local-servers: unknown option \"%s\"\n"
                                                      : "local-servers: unexpected argument \"%s\"\n",
                         argv[i]);
            return std::nullopt;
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
        } else if (arg == "--tables") {
            o.tables = value;
        } else if (arg == "--lifetime") {
            try {
                size_t used = 0;
                o.lifetime = std::stoll(value, &used);
                if (used != value.size() || o.lifetime <= 0) throw std::invalid_argument(value);
            } catch (const std::exception&) {
                std::fprintf(stderr, "local-servers: --lifetime needs a whole number of seconds > 0\n");
                return std::nullopt;
            }
        }
    }
    if (o.res.empty() && !o.printWorld) {
        std::fprintf(stderr, "local-servers: --res is required\n");
        return std::nullopt;
    }
    return o;
}

// The bundled tables the world's numbers are checked against (and the stages ordered by, and the
// hero level-up, star-up, closeness, awakening and compose routes priced by, the skill points
// counted by), read from the client's resources root.
std::optional<localservers::Tables> LoadTables(const fs::path& root) {
    // The asset loader serves the tables' bytes (it installs itself into TableResources when
    // its library loads: naming it keeps the library linked).
    game::ResourcesManager::get_Instance();
    game::TableResources::SetRoot(root);
    game::LoadDataFormXML& load = game::LoadDataFormXML::Instance();
    if (!load.LoadHeroInfo() || !load.LoadPropInfoConfig() || !load.LoadPassChallenge() || !load.LoadTaskConfig() ||
        !load.LoadMapCityNpcInfoConfig() || !load.LoadMineConfig() || !load.LoadEquipInfoConfig() ||
        !load.LoadEquipStrengthen() || !load.LoadHeroUpCostInfo() || !load.LoadMagicConfig() || !load.LoadHeroUpInfoConfig() ||
        !load.LoadHeroStarInfo() ||
        !load.LoadBaseInfoConfig() || !load.LoadVIPInfoConfig() || !load.LoadChipCompose() ||
        !load.LoadHeroCloseCostInfo() || !load.LoadSnatchConfig() || !load.LoadWonderConfig() ||
        !load.LoadPropBagConfig() || !load.LoadDuigongConfig())
        return std::nullopt;
    const game::XmlFile& xml = game::XmlFile::Instance();
    localservers::Tables tables;
    tables.hero = [&xml](int32_t no) { return xml.GetHeroInfo(no) != nullptr; };
    tables.item = [&xml](int32_t no) { return xml.GetPropInfo(no) != nullptr; };
    tables.stage = [&xml](uint8_t type, int32_t chapter, int32_t no) { return xml.GetPassInfo(type, chapter, no) != nullptr; };
    tables.task = [&xml](int32_t no) { return xml.GetTaskInfo(no) != nullptr; };
    tables.mapNpc = [&xml](int32_t no) { return xml.GetMapCityNpcInfo(no) != nullptr; };
    tables.mine = [&xml](int32_t no) { return xml.GetMineInfo(no) != nullptr; };
    tables.equip = [&xml](int32_t no) { return xml.GetEquipInfo(no) != nullptr; };
    tables.quality = [&xml](int32_t level) {
        return level >= 0 && level <= 255 && xml.GetHeroUpCostInfo(static_cast<uint8_t>(level)) != nullptr;
    };
    tables.taskType = [&xml](int32_t no) {
        const game::TaskInfo* row = xml.GetTaskInfo(no);
        return row ? row->Type : 0;
    };
    tables.magicType = [&xml](int32_t no) {
        const game::MagicInfo* row = xml.GetMagicInfo(no);
        return row ? row->type : 0;
    };
    tables.wonder = [&xml](int32_t no) {
        const game::PersistentActivityConfigData* row = xml.GetPersistentActivityConfigDataByNo(no);
        return row ? std::pair<int32_t, int32_t>{row->Type, row->Goal} : std::pair<int32_t, int32_t>{0, 0};
    };
    if (const game::BaseInfo* row = xml.GetBaseInfo("Condition300")) {
        unsigned level = 0;
        const auto [end, ec] = std::from_chars(row->Amount.data(), row->Amount.data() + row->Amount.size(), level);
        if (ec == std::errc() && end == row->Amount.data() + row->Amount.size() && level <= 255)
            tables.planVipLevel = static_cast<uint8_t>(level);
    }
    return tables;
}

std::string Hex(int32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(id));
    return text;
}

// "game server got message 0xAA01, answered 0xAA02, 0xAA07" (or ", unanswered").
std::string Answered(const peers::GamePeer::Received& r) {
    std::string line = "game server got message 0x" + Hex(r.id);
    if (r.silenced) return line + ", not answered: the server is silent";
    if (!r.handled) return line + ", unanswered";
    if (r.replies.empty()) return line + ", a notice (no reply)";
    for (size_t k = 0; k < r.replies.size(); ++k) line += (k == 0 ? ", answered 0x" : ", 0x") + Hex(r.replies[k]);
    return line;
}

// A fight start's type and mode text, read from the request's body (fight type, isFight, the
// text's length and bytes after the 24-byte head): "0xAA01 fight type 13, mode \"1,1,10108\"";
// nullopt for another request or a body too short to hold them.
std::optional<std::string> FightStart(const peers::GamePeer::Received& r) {
    constexpr size_t kHead = 24;
    if (r.id != 0xAA01 || r.payload.size() < kHead + 4) return std::nullopt;
    const uint8_t* body = r.payload.data() + kHead;
    const size_t length = (static_cast<size_t>(body[2]) << 8) | body[3];
    if (r.payload.size() < kHead + 4 + length) return std::nullopt;
    const std::string mode(reinterpret_cast<const char*>(body + 4), length);
    return "0xAA01 fight type " + std::to_string(body[0]) + ", mode \"" + mode + "\"";
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game server's recharge catalogue: the served product list (ProductInfo.xml: "ID", "No",
// "Amount" gold, "Cash" price, its whole units charged) and the charge each VIP level needs.
void FillRechargeCatalogue(const fs::path& productInfo, peers::recharge::State& recharge) {
    pugi::xml_document doc;
    if (doc.load_file(productInfo.c_str()))
        for (const pugi::xml_node& p : doc.child("ProductInfo").children("Property")) {
            peers::recharge::StoreProduct product;
            product.productId = p.attribute("ID").as_string();
            product.productNo = p.attribute("No").as_int();
            product.gold = p.attribute("Amount").as_int();
            product.price = p.attribute("Cash").as_double();
            product.type = static_cast<uint8_t>(p.attribute("Type").as_uint());
            product.tag2 = static_cast<uint8_t>(p.attribute("Tag2").as_uint());
            product.num1 = p.attribute("Num1").as_int();
            if (!product.productId.empty()) recharge.storeProducts.push_back(std::move(product));
        }
    const game::XmlFile& xml = game::XmlFile::Instance();
    for (int32_t level = 0; level <= xml.GetMaxVipLevel(); ++level) {
        const game::VIPInfo* row = xml.GetVIPInfo(level);
        recharge.vipCharges.push_back(row ? row->m_VipNeedGold : INT32_MAX);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return 2;
    }
    // The world is checked as a whole (its fields, then its numbers against the tables) before
    // it is printed or played.
    const fs::path tablesRoot = !options->tables.empty() ? options->tables
                                : !options->res.empty()  ? options->res.parent_path()
                                                         : fs::path(CLIENT_TABLES_DEFAULT);
    std::string worldError;
    std::optional<localservers::World> world = localservers::World::Load(options->world, &worldError);
    if (!world) {
        std::fprintf(stderr, "local-servers: %s\n", worldError.c_str());
        return 2;
    }
    // A printed world is the whole of the output: the tables load and the world is checked
    // quietly for it (a failure is said below), their errors on the standard error.
    std::fflush(stdout);
    const engine::LogType level = engine::Debug::MinimumLevel();
    const int savedOut = options->printWorld ? ::dup(1) : -1;
    if (savedOut >= 0) {
        ::dup2(2, 1);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
    }
    std::optional<localservers::Tables> tables = LoadTables(tablesRoot);
    // The lookups of the check log the rows they miss.
    const std::optional<std::string> unknown = tables ? localservers::Check(*world, *tables) : std::nullopt;
    std::fflush(stdout);
    if (savedOut >= 0) {
        ::dup2(savedOut, 1);
        ::close(savedOut);
        engine::Debug::SetMinimumLevel(level);
    }
    if (!tables) {
        std::fprintf(stderr, "local-servers: the bundled tables (Hero, Prop, Challenge, Task) cannot be read under %s\n",
                     tablesRoot.c_str());
        return 1;
    }
    if (unknown) {
        std::fprintf(stderr, "local-servers: %s: %s\n", world->FileOf(*unknown).c_str(), unknown->c_str());
        return 2;
    }
    if (options->printWorld) {
        std::string error;
        const std::optional<std::string> resolved = localservers::World::Resolved(options->world, &error);
        if (!resolved) {
            std::fprintf(stderr, "local-servers: %s\n", error.c_str());
            return 2;
        }
        std::fputs(resolved->c_str(), stdout);
        return 0;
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
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);

    const auto lifetime = std::chrono::seconds(options->lifetime);
    peers::GamePeer::Options gameOptions;
    gameOptions.lifetime = lifetime;
    peers::GamePeer game(gameOptions);
    const int64_t startedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    // Kept by the game server's routes too; stopped before the game server goes.
    auto fightServer = std::make_shared<localservers::RealTimeFightServer>(*world, lifetime);
    localservers::RealTimeFightServer& fights = *fightServer;
    fights.SetGameServer(&game);
    FillRechargeCatalogue(options->files / "zor" / "Vesko" / "ProductInfo.xml", world->recharge);
    localservers::GameWorld played(*world, *tables, startedAt);
    played.SetFightServer(fightServer);
    std::vector<localservers::Route> routes = played.Routes();
    if (const std::string repeated = localservers::GameWorld::RepeatedRoutes(routes); !repeated.empty()) {
        std::fprintf(stderr, "local-servers: %s", repeated.c_str());
        return 2;
    }
    localservers::GameWorld::Serve(game, std::move(routes));
    played.AcceptReconnections(game);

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
    if (options->listRoutes) {
        for (const auto& [server, peer] : {std::pair<const char*, peers::GamePeer*>{"game", &game},
                                           {"fight", &fights.peer()}, {"state", &state}})
            for (int32_t id : peer->Answers()) std::printf("%s 0x%04X\n", server, static_cast<unsigned>(id));
        std::fflush(stdout);
        fights.Stop();
        return 0;
    }

    peers::HttpPeer::Options httpOptions;
    httpOptions.lifetime = lifetime;
    peers::KitServices kitServices;  // outlives the peer that routes to it
    peers::KitReportServices kitReports;  // as well
    peers::KitUpdateServices kitUpdates;  // as well
    peers::HttpPeer http(httpOptions);
    std::string served = *info;
    std::smatch port;
    if (!std::regex_search(served, port, std::regex(R"re(ID="StateServerPort"[^>]*Value="([0-9]*)")re"))) {
        std::fprintf(stderr, "local-servers: %s has no StateServerPort\n", infoFile.c_str());
        return 1;
    }
    served.replace(static_cast<size_t>(port.position(1)), static_cast<size_t>(port.length(1)),
                   std::to_string(state.port()));
    // The statistics kit's registration and collection services, at this peer.
    kitServices.Serve(http, "/register/");
    served = std::regex_replace(served, std::regex(R"re((ID="Register_Server_Url"[^>]*Value=")[^"]*")re"),
                                "$1" + http.Url("/register/") + "\"");
    served = localservers::KitReportRoutes(http, kitReports, served);
    served = localservers::KitUpdateRoutes(http, kitUpdates, served);
    http.OnRequest("/zor/Vesko/ResourceInfo.xml", [served](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, served, "text/xml"};
    });
    // A client on the App Store channel (its bundle identifier) asks under its own channel's
    // folder: it gets the same configuration.
    http.OnRequest("/zor/appstore/ResourceInfo.xml", [served](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, served, "text/xml"};
    });
    for (const char* name : {"SystemNotice.xml", "ServerList.xml", "ProductInfo.xml"}) {
        std::optional<std::string> text = ReadFile(options->files / "zor" / "Vesko" / name);
        if (!text) continue;
        http.OnRequest(std::string("/zor/appstore/") + name, [text = *text](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, text, "text/xml"};
        });
    }
    localservers::OrderServiceRoutes(http, "/order");
    // The pop-up SDK's passport service (the phone binding), with the bundled SDK settings' seed.
    auto passport = std::make_shared<peers::passport::State>();
    passport->code = world->passport.code;
    passport->session = world->passport.session;
    passport->mobile = world->passport.mobile;
    peers::passport::Serve(http, passport, "/popup");
    // The store SDK's store and passport services, when the world has a "store" section.
    peers::StoreScripts storeServices(world->store.options);
    if (world->store.present) {
        storeServices.Serve(http);
        for (const auto& [identity, aid] : world->store.sessions) storeServices.AddSession(identity, aid);
        for (const auto& [aid, coins] : world->store.coins) storeServices.SetCoins(aid, coins);
    }
    // The store SDK's top-up service, when the "store" section has a "topUp": a created order is
    // paid (the client's payment stand-ins always pay), so its coins go to the account's balance.
    peers::TopUpScripts::Options topUp = world->store.topUp;
    topUp.onPaid = [&storeServices, accounts = world->store.options.accounts](const std::string& passport, long long coins) {
        for (const auto& a : accounts)
            if (a.name == passport) storeServices.SetCoins(a.aid, storeServices.Coins(a.aid) + coins);
    };
    peers::TopUpScripts topUpServices(std::move(topUp));
    if (world->store.topUpPresent) topUpServices.Serve(http);
    // The resource root is the configured one plus the platform folder.
    http.ServeFolder("/Res/Iphone/", options->res);
    http.ServeFolder("/Res/", options->res);
    http.ServeFolder("/", options->files);

    if (!options->addresses.empty()) {
        std::string own = http.Url("");
        while (!own.empty() && own.back() == '/') own.pop_back();
        std::string order = http.Url("/order");
        while (!order.empty() && order.back() == '/') order.pop_back();
        const std::string text = "{\"config\": \"" + http.Url("") + "\", \"state\": \"127.0.0.1:" +
                                 std::to_string(state.port()) + "\", \"game\": \"127.0.0.1:" +
                                 std::to_string(game.port()) + "\", \"fight\": \"" + fights.Address() +
                                 "\", \"order\": \"" + order + "\", \"passport\": \"" + http.Url("/popup") + "\"" +
                                 (world->store.present ? ", \"store\": \"" + own + "\"" : std::string()) + "}\n";
        std::string error;
        if (!engine::AtomicFile::Write(options->addresses, text, &error)) {
            std::fprintf(stderr, "local-servers: cannot write %s: %s\n", options->addresses.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("local-servers: config %s\n", http.Url("").c_str());
    std::printf("local-servers: state server 127.0.0.1:%d, game server 127.0.0.1:%d, fight server %s\n", state.port(),
                game.port(), fights.Address().c_str());
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + lifetime;
    size_t shownHttp = 0;
    size_t shownState = 0;
    size_t shownGame = 0;
    size_t shownFight = 0;
    while (!gStop.load() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto requests = http.received();
        for (; shownHttp < requests.size(); ++shownHttp)
            std::printf("local-servers: %s %s%s\n", requests[shownHttp].method.c_str(), requests[shownHttp].path.c_str(),
                        (localservers::DescribeKitRequest(requests[shownHttp]) +
                         localservers::DescribeKitUpdateRequest(requests[shownHttp]))
                            .c_str());
        const auto messages = state.received();
        for (; shownState < messages.size(); ++shownState)
            std::printf("local-servers: state server got message %d\n", static_cast<int>(messages[shownState].id));
        // The two servers' requests and the pushes, in the order they happened: a push and the
        // request the client sends on it can fall in one poll.
        std::vector<localservers::RealTimeFightServer::LogLine> lines;
        const auto got = game.received();
        for (; shownGame < got.size(); ++shownGame)
            if (got[shownGame].id != 0xFFFF) {
                lines.push_back({got[shownGame].at, Answered(got[shownGame])});
                if (const auto start = FightStart(got[shownGame])) lines.push_back({got[shownGame].at, *start});
            }
        const auto fought = fights.peer().received();
        for (; shownFight < fought.size(); ++shownFight)
            if (fought[shownFight].id != 0xFFFF) {
                std::string line = Answered(fought[shownFight]);
                line.replace(0, 4, "fight");
                lines.push_back({fought[shownFight].at, std::move(line)});
            }
        for (auto& pushed : fights.TakeLog()) lines.push_back(std::move(pushed));
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        for (const auto& line : lines) std::printf("local-servers: %s\n", line.text.c_str());
        std::fflush(stdout);
    }
    fights.Stop();
    // The request list: every request of the game server once, with how often it came and what
    // answered it.
    // What came while the server was silent (a console "silence") is counted apart: nothing was
    // meant to answer it. A kind's answers are those of its first message outside a silence.
    struct Kind {
        int32_t id;
        bool seen = false;  // a message of it came outside a silence
        bool handled = false;
        std::vector<int32_t> replies;
        size_t silenced = 0;
    };
    std::vector<Kind> kinds;
    std::vector<size_t> counts;
    size_t unanswered = 0;
    for (const auto& r : game.received()) {
        if (r.id == 0xFFFF) continue;
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.id == r.id; });
        if (it == kinds.end()) {
            Kind kind;
            kind.id = r.id;
            kinds.push_back(std::move(kind));
            counts.push_back(0);
            it = kinds.end() - 1;
        }
        ++counts[static_cast<size_t>(it - kinds.begin())];
        if (r.silenced) {
            ++it->silenced;
            continue;
        }
        if (!it->seen) {
            it->seen = true;
            it->handled = r.handled;
            it->replies = r.replies;
        }
        unanswered += !r.handled;
    }
    std::printf("local-servers: requests of the game server:\n");
    for (size_t k = 0; k < kinds.size(); ++k) {
        std::string replies;
        for (int32_t id : kinds[k].replies) replies += (replies.empty() ? " 0x" : ", 0x") + Hex(id);
        if (kinds[k].seen && !kinds[k].handled) replies = " UNANSWERED";
        else if (kinds[k].seen && replies.empty()) replies = " (a notice: no reply)";
        if (kinds[k].silenced > 0) replies += " (" + std::to_string(kinds[k].silenced) + " while silent)";
        std::printf("local-servers:   0x%s x%zu ->%s\n", Hex(kinds[k].id).c_str(), counts[k], replies.c_str());
    }
    std::printf("local-servers: %zu unanswered\n", unanswered);
    std::printf("local-servers: stopped\n");
    return 0;
}
