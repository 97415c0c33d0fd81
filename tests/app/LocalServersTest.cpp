// local-servers as a process: its world file checked before anything listens, its addresses
// file, and a game connection dropped in the middle of a frame.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LocalServersProcess.h"
#include "net/BaseMessageHandle.h"
#include "protocol/PveWire.h"

namespace {

namespace fs = std::filesystem;

fs::path World() {
    return fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld" / "world.json";
}

// The servers of one test, living 60 s at most.
struct Servers : apptest::LocalServersProcess {
    explicit Servers(std::vector<std::string> args) : LocalServersProcess("60", std::move(args)) {}
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalServers : public ::testing::Test {
protected:
    LocalServers() {
        root = fs::temp_directory_path() /
               ("local-servers-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
    }
    ~LocalServers() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(LocalServers, AWorldFileWithABadFieldStopsThemBeforeAnythingListens) {
    const nlohmann::json good = nlohmann::json::parse(ReadFile(World()));
    struct Case {
        std::function<void(nlohmann::json&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {[](nlohmann::json& w) { w["roles"][1].erase("heroNo"); }, "field \"roles[1].heroNo\" is missing"},
        {[](nlohmann::json& w) { w["detail"]["sp"] = "sixty"; }, "field \"detail.sp\" must be a whole number"},
        {[](nlohmann::json& w) { w["roles"][1]["roleId"] = 31; }, "field \"roles[1].roleId\" repeats roles[0]"},
        {[](nlohmann::json& w) { w["city"].erase("at"); }, "field \"city.at\" is missing"},
        {[](nlohmann::json& w) { w["city"]["roles"][2]["x"] = nullptr; }, "field \"city.roles[2].x\" must be a number"},
        {[](nlohmann::json& w) { w.erase("guide"); }, "field \"guide\" is missing"},
        {[](nlohmann::json& w) { w["heroes"][0]["level"] = "ten"; }, "field \"heroes[0].level\" must be a whole number"},
        {[](nlohmann::json& w) { w["stages"]["reached"][0].erase("storySeen"); },
         "field \"stages.reached[0].storySeen\" is missing"},
        {[](nlohmann::json& w) { w["fights"]["stage"]["armies"] = nlohmann::json::array(); },
         "field \"fights.stage.armies\" must list at least one army"},
        {[](nlohmann::json& w) { w["heroes"][1]["position"] = 1, w["heroes"][0]["position"] = 0; }, ""},
        // Numbers the bundled tables lack.
        {[](nlohmann::json& w) { w["roles"][0]["heroNo"] = 39999999; },
         "field \"roles[0].heroNo\" names hero 39999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["heroes"][1]["heroNo"] = 35999999; },
         "field \"heroes[1].heroNo\" names hero 35999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["bag"][0]["itemNo"] = 38199999; },
         "field \"bag[0].itemNo\" names item 38199999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["stages"]["reached"][0]["no"] = 10199; },
         "field \"stages.reached[0].no\" names stage 10199, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["stages"]["open"] = "10102"; },
         "field \"stages.open\" names stage \"10102\", which stages.reached lacks"},
        {[](nlohmann::json& w) { w["fights"]["stage"]["armies"][1]["heroNo"] = 1; },
         "field \"fights.stage.armies[1].heroNo\" names hero 1, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["fights"]["firstFight"]["prizes"] = {{{"itemNo", 5}, {"count", 1}}}; },
         "field \"fights.firstFight.prizes[0].itemNo\" names item 5, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["tasks"][0]["no"] = 999; }, "field \"tasks[0].no\" names task 999, which the bundled tables lack"},
        // The tasks, activities and gifts.
        {[](nlohmann::json& w) { w["tasks"][1].erase("isEffect"); }, "field \"tasks[1].isEffect\" is missing"},
        {[](nlohmann::json& w) { w["tasks"][0]["status"] = 4; }, "field \"tasks[0].status\" must be 1, 2 or 3"},
        {[](nlohmann::json& w) { w["activities"]["sevenDays"]["rewards"][2]["state"] = 3; },
         "field \"activities.sevenDays.rewards[2].state\" must be 0, 1 or 2"},
        {[](nlohmann::json& w) { w["activities"]["timeLimited"][0]["rewards"][0].erase("target"); },
         "field \"activities.timeLimited[0].rewards[0].target\" is missing"},
        {[](nlohmann::json& w) { w["activities"].erase("standing"); }, "field \"activities.standing\" is missing"},
        {[](nlohmann::json& w) { w["gifts"]["signIn"]["days"][1]["signed"] = 0; },
         "field \"gifts.signIn.days[1].signed\" must be true or false"},
        {[](nlohmann::json& w) { w["gifts"]["online"].erase("seconds"); }, "field \"gifts.online.seconds\" is missing"},
        {[](nlohmann::json& w) { w.erase("gifts"); }, "field \"gifts\" is missing"},
        // Recharge and sharing.
        {[](nlohmann::json& w) { w["recharge"]["products"][1] = "two"; }, "field \"recharge.products[1]\" must be a whole number"},
        {[](nlohmann::json& w) { w["recharge"]["order"].erase("sign"); }, "field \"recharge.order.sign\" is missing"},
        {[](nlohmann::json& w) { w["recharge"]["saleBoxes"][0].erase("left"); }, "field \"recharge.saleBoxes[0].left\" is missing"},
        {[](nlohmann::json& w) { w["sharing"]["daily"] = 5; }, "field \"sharing.daily\" must be 0, 1 or 2"},
        {[](nlohmann::json& w) { w["mails"][0]["attachment"] = "38100001"; },
         "field \"mails[0].attachment\" names item \"38100001\", which the bundled tables lack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        nlohmann::json world = good;
        c.spoil(world);
        const fs::path file = root / "world.json";
        std::ofstream(file) << world.dump();
        fs::remove(root / "addresses.json");
        Servers servers({"--world", file.string(), "--addresses", (root / "addresses.json").string()});
        if (!*c.says) {  // a good world: it starts
            EXPECT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
                << servers.output();
            continue;
        }
        EXPECT_EQ(servers.Wait(), 2) << servers.output();
        EXPECT_NE(servers.output().find(file.string() + ": " + c.says), std::string::npos) << servers.output();
        EXPECT_FALSE(fs::exists(root / "addresses.json")) << "nothing listened";
    }
    std::ofstream(root / "world.json") << "{ not json";
    Servers servers({"--world", (root / "world.json").string()});
    EXPECT_EQ(servers.Wait(), 2);
    EXPECT_NE(servers.output().find("not a JSON object"), std::string::npos) << servers.output();
}

// The game server's port from the addresses file of servers that have started.
int GamePort(Servers& servers, const fs::path& addressesFile) {
    if (!servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
        return -1;
    const auto addresses = nlohmann::json::parse(ReadFile(addressesFile), nullptr, false);
    const std::string game = addresses.is_object() ? addresses.value("game", "") : "";
    return game.rfind("127.0.0.1:", 0) == 0 ? std::stoi(game.substr(10)) : -1;
}

int ConnectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A frame as the client sends it without encryption: length, head, body.
pvetest::Bytes ClientFrame(int32_t id, const pvetest::Bytes& body = {}) {
    const pvetest::Bytes payload = pvetest::Cat({pvetest::ClientHead(0, id), body});
    return pvetest::Cat({game::BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), "0"), payload});
}

// The payload of the next reply (head and body), empty when none comes within 5 s.
pvetest::Bytes ReadReply(int fd) {
    auto readAll = [fd](uint8_t* to, size_t n) {
        for (size_t got = 0; got < n;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1) return false;
            const ssize_t r = ::read(fd, to + got, n - got);
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    };
    uint8_t length[4];
    if (!readAll(length, 4)) return {};
    const uint32_t n = uint32_t(length[0]) << 24 | uint32_t(length[1]) << 16 | uint32_t(length[2]) << 8 | length[3];
    pvetest::Bytes payload(n);
    if (n > (1u << 20) || !readAll(payload.data(), n)) return {};
    return payload;
}

// Big-endian readers over a reply's body (after the 24-byte head).
struct Body {
    const pvetest::Bytes& b;
    size_t at = 24;
    int32_t i32() {
        int32_t v = 0;
        for (int k = 0; k < 4 && at < b.size(); ++k) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | b[at++]);
        return v;
    }
    std::string str() {
        if (at + 2 > b.size()) return {};
        const size_t n = size_t(b[at]) << 8 | b[at + 1];
        at += 2;
        std::string s(b.begin() + static_cast<long>(std::min(at, b.size())), b.begin() + static_cast<long>(std::min(at + n, b.size())));
        at += n;
        return s;
    }
};

// A role created is logged in under a new id with the name and main hero asked for, and the
// next verification lists it beside the world's roles; a log-in of a role the account does not
// have fails.
TEST_F(LocalServers, ARoleCreatedIsLoggedInAndListedAfterwards) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);

    // 0xA005: IP, account, name, sex, race, main hero, client type, push token, package.
    const pvetest::Bytes create = ClientFrame(
        0xA005, pvetest::Wire().i32(0).str("acc").str("Zed").i32(1).i32(0).i32(30000003).i32(2).str("").str("").b);
    ASSERT_EQ(::write(fd, create.data(), create.size()), static_cast<ssize_t>(create.size()));
    const pvetest::Bytes created = ReadReply(fd);
    ASSERT_GE(created.size(), 24u);
    Body login{created};
    EXPECT_EQ(login.i32(), 1);   // result
    EXPECT_EQ(login.i32(), 33);  // the next id after 31 and 32
    EXPECT_EQ(login.str(), "acc");
    EXPECT_EQ(login.str(), "Zed");

    const pvetest::Bytes verify = ClientFrame(0xA001, pvetest::Wire().str("acc").b);
    ASSERT_EQ(::write(fd, verify.data(), verify.size()), static_cast<ssize_t>(verify.size()));
    const pvetest::Bytes listed = ReadReply(fd);
    Body roles{listed};
    EXPECT_EQ(roles.i32(), 1);
    EXPECT_EQ(roles.str(), "acc");
    EXPECT_EQ(roles.i32(), 3);

    // 0xA007 of role 99: IP, account, password digest, validation, client type, token, package, role.
    const pvetest::Bytes other =
        ClientFrame(0xA007, pvetest::Wire().i32(0).str("acc").str("").str("").i32(2).str("").str("").i32(99).b);
    ASSERT_EQ(::write(fd, other.data(), other.size()), static_cast<ssize_t>(other.size()));
    const pvetest::Bytes refused = ReadReply(fd);
    Body no{refused};
    EXPECT_NE(no.i32(), 1);
    ::close(fd);
}

// A client that drops its connection in the middle of a frame leaves the game server ready for
// the next one, which is answered.
TEST_F(LocalServers, AConnectionDroppedMidFrameLeavesTheGameServerForTheNext) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--addresses", addressesFile.string()});
    ASSERT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
        << servers.output();
    const auto addresses = nlohmann::json::parse(ReadFile(addressesFile), nullptr, false);
    ASSERT_TRUE(addresses.is_object()) << ReadFile(addressesFile);
    EXPECT_EQ(addresses.value("config", "").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(addresses.value("state", "").rfind("127.0.0.1:", 0), 0u);
    const std::string game = addresses.value("game", "");
    ASSERT_EQ(game.rfind("127.0.0.1:", 0), 0u);
    const int port = std::stoi(game.substr(10));

    const pvetest::Bytes head = pvetest::ClientHead(0, 0xFF02);  // the server-time query, head only
    pvetest::Bytes frame = game::BaseMessageHandle::getSendInt(static_cast<int32_t>(head.size()), "0");
    frame.insert(frame.end(), head.begin(), head.end());

    int first = ConnectTo(port);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::write(first, frame.data(), 10), 10);  // the length and part of the head
    ::close(first);

    int second = ConnectTo(port);
    ASSERT_GE(second, 0);
    ASSERT_EQ(::write(second, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    EXPECT_TRUE(servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xFF02") != std::string::npos;
    })) << servers.output();
    // And it answers: a reply frame comes back on the new connection.
    pollfd p{second, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 5000), 1);
    uint8_t length[4];
    EXPECT_EQ(::read(second, length, 4), 4);
    ::close(second);
}

// The reply's message id (the head's sixth field).
int32_t IdOf(const pvetest::Bytes& reply) {
    return reply.size() < 24 ? -1 : Body{reply, 20}.i32();
}

std::vector<std::string> Args(const fs::path& addresses, const fs::path& world) {
    std::vector<std::string> args{"--addresses", addresses.string()};
    if (!world.empty()) args.insert(args.end(), {"--world", world.string()});
    return args;
}

// Connected to the game server of fresh servers on the bundled world (or `world`).
struct GameLink {
    explicit GameLink(const fs::path& root, const fs::path& world = {})
        : addresses(root / "addresses.json"), servers(Args(addresses, world)) {
        const int port = GamePort(servers, addresses);
        fd = port > 0 ? ConnectTo(port) : -1;
    }
    ~GameLink() {
        if (fd >= 0) ::close(fd);
    }
    bool Send(int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    }
    fs::path addresses;
    Servers servers;
    int fd = -1;
};

// Each query the main city sends on entering is answered with its reply, result 1.
TEST_F(LocalServers, EveryFirstQueryOfTheCityIsAnswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
    };
    const Case cases[] = {
        {0xD112, {}, 0xD113}, {0xE303, {}, 0xE304}, {0xD012, pvetest::Wire().i32(0).i32(0).b, 0xD013},
        {0xA551, pvetest::Wire().str("").b, 0xA552}, {0xCC01, {}, 0xCC02}, {0xCC05, {}, 0xCC06},
        {0xCC31, {}, 0xCC32}, {0xB105, {}, 0xB106}, {0xB101, pvetest::Wire().u8(2).b, 0xB102},
        {0xB117, {}, 0xB118}, {0xB121, {}, 0xB122}, {0xB125, {}, 0xB126},
        {0xA581, {}, 0xA582}, {0xCC17, {}, 0xCC18}, {0xA401, {}, 0xA402},
        {0xB127, pvetest::Wire().i32(1).b, 0xB128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), 1) << "result";
        if (c.request == 0xB101) {
            EXPECT_EQ(reply.at(28), 2) << "the type asked";
        }
        if (c.request == 0xA551) {  // noStr "", three tasks, the first 1001
            EXPECT_EQ(body.str(), "");
            EXPECT_EQ(body.i32(), 3);
            EXPECT_EQ(body.i32(), 1001);
        }
        if (c.request == 0xD012) {  // receiveCount, count, then the mail: id 1, type, sender 0, "Cai"
            EXPECT_EQ(body.i32(), 1);
            EXPECT_EQ(body.i32(), 1);
            body.at += 8 + 1 + 4;
            EXPECT_EQ(body.str(), "Cai");
            EXPECT_EQ(body.str(), "Welcome");
        }
    }
}

// The stage road at the game server: a reached stage starts (the start reply, then the fight set
// up); a stage the role has not reached, or a fight type the world does not play, is refused with
// a result code; the won report gives the stars and prizes, the stage list with the next stage
// follows, and the role detail afterwards has them.
TEST_F(LocalServers, AStageStartsIsReportedWonAndOpensTheNextStage) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto start = [&](uint8_t type, const std::string& mode) {
        return link.Send(0xAA01, pvetest::Wire().u8(type).u8(1).str(mode).i32(1).i32(31).i32(11).u8(1).b);
    };
    for (auto [type, mode] : {std::pair<uint8_t, const char*>{1, "1,1,10102"}, {1, "1,1,10199"}, {1, "stage"}, {9, "1"}}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(start(type, mode));
        const pvetest::Bytes refused = ReadReply(link.fd);
        ASSERT_EQ(IdOf(refused), 0xAA02);
        EXPECT_EQ(Body{refused}.i32(), 0) << "the game-error table's \"operation failed\"";
    }
    ASSERT_TRUE(start(1, "1,1,10101"));
    const pvetest::Bytes started = ReadReply(link.fd);
    ASSERT_EQ(IdOf(started), 0xAA02);
    EXPECT_EQ(Body{started}.i32(), 1);
    const pvetest::Bytes into = ReadReply(link.fd);
    ASSERT_EQ(IdOf(into), 0xAA07);
    Body fight{into};
    EXPECT_EQ(fight.i32(), 1);
    fight.at += 8;  // the fight id
    EXPECT_EQ(fight.str(), "");  // map type
    EXPECT_EQ(fight.i32(), 1);  // fight type
    EXPECT_EQ(fight.str(), "1,1,10101");
    EXPECT_EQ(fight.i32(), 1);  // one side

    // The report: no army lines, fight 7001, server 1, rt 1, the blue side won.
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(40).i32(0).b));
    const pvetest::Bytes end = ReadReply(link.fd);
    ASSERT_EQ(IdOf(end), 0xAA06);
    Body won{end};
    EXPECT_EQ(won.i32(), 1);
    EXPECT_EQ(won.i32(), 1);  // fight type
    EXPECT_EQ(won.str(), "");  // param
    EXPECT_EQ(won.str(), "1,2,3");  // stars met
    EXPECT_EQ(won.str(), "1,2,3");
    EXPECT_EQ(won.i32(), 3);  // the item, money, experience
    EXPECT_EQ(won.str(), "38100001");
    EXPECT_EQ(won.i32(), 2);
    const pvetest::Bytes list = ReadReply(link.fd);
    ASSERT_EQ(IdOf(list), 0xA517);
    Body stages{list};
    EXPECT_EQ(stages.i32(), 1);
    EXPECT_EQ(stages.i32(), 2);  // 10101 and 10102
    const std::string tail(list.end() - 7, list.end());
    EXPECT_EQ(tail.substr(2), "10102") << "the next stage is the new one";

    // The next stage can now be started; a second report without a fight is refused.
    ASSERT_TRUE(start(1, "1,1,10102"));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
    ASSERT_TRUE(link.Send(0xD118));
    EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xD119);
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7002).i32(1).u8(1).u8(1).str("").i16(-1).i32(0).i32(0).i16(40).i32(0).b));
    const pvetest::Bytes none = ReadReply(link.fd);
    ASSERT_EQ(IdOf(none), 0xAA06);
    EXPECT_EQ(Body{none}.i32(), 0);
    ::close(link.fd);
    link.fd = -1;
    // The request list names every request with its answers, and none unanswered.
    link.servers.ReadUntil([](const std::string& out) { return out.find("game server got message 0xAA09, answered 0xAA06\n") != std::string::npos; });
    EXPECT_NE(link.servers.output().find("game server got message 0xAA01, answered 0xAA02, 0xAA07\n"), std::string::npos)
        << link.servers.output();
    EXPECT_NE(link.servers.output().find("answered 0xAA06, 0xA517\n"), std::string::npos) << link.servers.output();
}

// A request no route answers is logged as such.
TEST_F(LocalServers, ARequestWithoutARouteIsLoggedAsUnanswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xFC01));
    ASSERT_TRUE(link.servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xFC01, unanswered\n") != std::string::npos;
    })) << link.servers.output();
}

// A hand-in and a seven-day log-in claim, laid out by hand, answered from a world file: each
// succeeds once, its entry taken for the run (the second claim is refused, the next list names
// the task finished), and a task still running is refused.
TEST_F(LocalServers, ClaimsAreAnsweredFromTheWorldAndKeptForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["tasks"] = {{{"no", 2002}, {"status", 2}, {"value", 1}, {"isEffect", 0}},
                      {{"no", 1001}, {"status", 1}, {"value", 0}, {"isEffect", 0}}};
    world["gifts"]["sevenDayLogin"] = {{"today", 3}, {"maxDay", 3}, {"gifts", {{{"no", 5}, {"day", 3}, {"taken", false}, {"itemNo", "38100001"}, {"count", 2}}}}};
    const fs::path file = root / "claims.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, file);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
    };
    const Case cases[] = {
        {0xA553, {0, 0, 0x07, 0xD2}, 0xA554, 1},  // task 2002, status 2
        {0xA553, {0, 0, 0x07, 0xD2}, 0xA554, 0},  // handed in already
        {0xA553, {0, 0, 0x03, 0xE9}, 0xA554, 0},  // task 1001 is running
        {0xCC07, {0, 0, 0, 5}, 0xCC08, 1},
        {0xCC07, {0, 0, 0, 5}, 0xCC08, 0},
        {0xCC07, {0, 0, 0, 6}, 0xCC08, 0},  // no such gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        EXPECT_EQ(body.i32(), Body{pvetest::Cat({pvetest::Bytes(24), c.body})}.i32()) << "the number repeated";
    }
    ASSERT_TRUE(link.Send(0xA551, {0, 0}));
    const pvetest::Bytes list = ReadReply(link.fd);
    Body tasks{list};
    EXPECT_EQ(tasks.i32(), 1);
    EXPECT_EQ(tasks.str(), "2002") << "named finished";
    EXPECT_EQ(tasks.i32(), 1);
    EXPECT_EQ(tasks.i32(), 1001);
    ASSERT_TRUE(link.Send(0xCC05));
    const pvetest::Bytes gifts = ReadReply(link.fd);
    Body login{gifts};
    EXPECT_EQ(login.i32(), 1);
    EXPECT_EQ(login.i32(), 3);  // today
    EXPECT_EQ(login.i32(), 3);  // maxDay
    EXPECT_EQ(login.i32(), 1);  // one gift: no 5, day 3, taken
    EXPECT_EQ(login.i32(), 5);
    EXPECT_EQ(login.i32(), 3);
    EXPECT_EQ(gifts.at(login.at), 1);
}

// The pre-charge check and a share reward claim, laid out by hand, answered from a world file:
// a product the world sells passes and another is refused; the claimable first-share reward is
// taken once, the daily one not earned is refused, and the next state query shows them.
TEST_F(LocalServers, TheCheckAndTheShareRewardAreAnsweredFromTheWorld) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["recharge"]["products"] = {8};
    world["sharing"] = {{"first", 1}, {"daily", 0}};
    const fs::path file = root / "shop.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, file);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
        pvetest::Bytes rest;  // the reply's fields after its result
    };
    const Case cases[] = {
        {0xA585, {0, 0, 0, 8}, 0xA586, 1, {0, 0, 0, 8}},
        {0xA585, {0, 0, 0, 2}, 0xA586, 0, {0, 0, 0, 2}},
        {0xB115, {1}, 0xB116, 1, {1}},
        {0xB115, {1}, 0xB116, 0, {1}},  // taken already
        {0xB115, {2}, 0xB116, 0, {2}},  // not earned
        {0xB111, {}, 0xB112, 1, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        EXPECT_EQ(pvetest::Bytes(reply.begin() + static_cast<long>(body.at), reply.end()), c.rest);
    }
}

}  // namespace
