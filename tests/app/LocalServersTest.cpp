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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        nlohmann::json world = good;
        c.spoil(world);
        const fs::path file = root / "world.json";
        std::ofstream(file) << world.dump();
        Servers servers({"--world", file.string(), "--addresses", (root / "addresses.json").string()});
        EXPECT_EQ(servers.Wait(), 1) << servers.output();
        EXPECT_NE(servers.output().find(file.string() + ": " + c.says), std::string::npos) << servers.output();
        EXPECT_FALSE(fs::exists(root / "addresses.json")) << "nothing listened";
    }
    std::ofstream(root / "world.json") << "{ not json";
    Servers servers({"--world", (root / "world.json").string()});
    EXPECT_EQ(servers.Wait(), 1);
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

}  // namespace
