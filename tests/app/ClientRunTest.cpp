// The built client run as a player would start it: on the bundled resources with a fresh data
// folder, for a fixed number of frames; and with the data folders and command lines a new user
// gets wrong.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRunFixture.h"
#include "LocalServersProcess.h"
#include "net/records/StateServerRecords.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/RoleScripts.h"
#include "peers/StageScripts.h"
#include "platform/engine/AssetBundleArchive.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "support/UIWorld.h"

namespace client_run_test {

namespace {

namespace fs = std::filesystem;
using namespace apptest;

TEST_F(ClientRun, LoadsTheFirstSceneAndStopsCleanlyAfterTheGivenFrames) {
    ClientResult r = RunClient("--frames 10 " + DataArg());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("SceneManager: loaded scene \"Initialization\""), std::string::npos) << r.output;
    // Every line carries its level and frame.
    EXPECT_NE(r.output.find("[info] [frame 10] client: stopped after 10 frames"), std::string::npos) << r.output;
    // The launch line of the standard output comes in its place among the log's lines, though
    // the output is a pipe.
    const size_t launched = r.output.find("-> applicationDidFinishLaunching()");
    ASSERT_NE(launched, std::string::npos) << r.output;
    EXPECT_LT(launched, r.output.find("loaded scene \"Initialization\"")) << r.output;
    EXPECT_NE(r.output.find("client: network settings from bundled\n"), std::string::npos) << r.output;
    // The statistics kit's start finds its "config" property list and its language file.
    for (const char* file : {"no asset \"config.plist\"", "no asset \"cn.ini\"", "no asset \"default.ini\""})
        EXPECT_EQ(r.output.find(file), std::string::npos) << file << "\n" << r.output;
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(Entries(".write-check").empty());
}

TEST_F(ClientRun, MakesItsScreenshotFolder) {
    ClientResult r = RunClient("--frames 3 --data '" + (data / "d").string() + "' --screenshot-dir '" +
                               (data / "shots").string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data / "shots"));
}

TEST_F(ClientRun, BadCommandLinesAndMissingResourcesFailWithAReason) {
    struct Case { std::string args; int status; const char* says; };
    const Case cases[] = {
        {"--help", 0, "usage: client"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames -3", 2, "whole number"},
        {"--frames=x", 2, "whole number"},
        {"--log-level loud", 2, "unknown log level"},
        {"--what", 2, "unknown option"},
        {"--net-setting", 2, "--net-setting needs a value"},
        {"--config-server ftp://127.0.0.1:1", 2, "--config-server needs an http(s) address"},
        {"--config-server http://a:1 --config-server http://b:1 --config-server http://c:1", 2, "at most twice"},
        {"--config-server http://127.0.0.1:1/ --frames 1 " + DataArg(), 0, "configuration from http://127.0.0.1:1\n"},
        {"--resources /nonexistent/res --frames 1 " + DataArg(), 1, "no resources folder"},
        {"--screenshot-dir", 2, "--screenshot-dir needs a value"},
        {"--frames 1 --screenshot-dir /proc/version/shots " + DataArg(), 1,
         "cannot make the screenshot folder"},
        {"--frames 1 --screen-exceptions /nonexistent/exceptions.txt " + DataArg(), 2,
         "--screen-exceptions: cannot read /nonexistent/exceptions.txt"},
        {"--frames 1 --screen-exceptions /proc/version " + DataArg(), 2, "--screen-exceptions: /proc/version: line 1:"},
    };
    for (const Case& c : cases) {
        ClientResult r = RunClient(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // A resources root without the first scene cannot start.
    fs::create_directories(root / "res/Config");
    fs::copy_file(fs::path(CLIENT_RUN_RESOURCES) / "Config/NetSettings.json", root / "res/Config/NetSettings.json");
    ClientResult r = RunClient("--resources '" + (root / "res").string() + "' --frames 1 " + DataArg());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("cannot start without the scene \"Initialization\""), std::string::npos) << r.output;
}

TEST_F(ClientRun, OptionsTakeTheEqualsFormAndSighupQuitsCleanly) {
    ClientResult r = RunClient("--frames=3 --data=" + data.string() + " --log-level=info");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("client: stopped after 3 frames"), std::string::npos) << r.output;

    r = RunClient(DataArg(), {.signalAfter = "running until quit"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("client: interrupted, quitting"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("client: stopped after"), std::string::npos) << r.output;

    // A broken pipe does not end the client: it still quits cleanly on the hang-up after it.
    r = RunClient(DataArg(), {.signalAfter = "running until quit", .brokenPipeFirst = true});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("client: interrupted, quitting"), std::string::npos) << r.output;
}

TEST_F(ClientRun, AFolderInPlaceOfThePreferencesIsSetAsideAndTheClientRuns) {
    fs::create_directories(data / "PlayerPrefs.json");
    ClientResult r = RunClient("--frames 2 " + DataArg());
    EXPECT_EQ(r.status, 0) << r.output;
    size_t named = r.output.find("data " + data.string());
    size_t warned = r.output.find("[warning] [frame 0] PlayerPrefs: ");
    ASSERT_NE(warned, std::string::npos) << r.output;
    EXPECT_LT(named, warned) << "the data folder is named before what is wrong in it\n" << r.output;
    EXPECT_NE(r.output.find("Is a directory"), std::string::npos) << r.output;
    EXPECT_EQ(Entries("PlayerPrefs.json.corrupt-").size(), 1u);
}

TEST_F(ClientRun, OutOfRangePreferencesAreRefusedNotWrapped) {
    const char* files[] = {
        R"({"version":1,"entries":{"Music":{"type":"int","value":18446744073709551615}}})",
        R"({"version":1,"entries":{"Music":{"type":"int","value":4294967295}}})",
        R"({"version":1,"entries":{"Volume":{"type":"float","value":1e300}}})",
    };
    for (const char* content : files) {
        SCOPED_TRACE(content);
        fs::remove_all(data);
        WriteFile(data / "PlayerPrefs.json", content);
        ClientResult r = RunClient("--frames 1 " + DataArg());
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("out of range"), std::string::npos) << r.output;
        auto aside = Entries("PlayerPrefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << r.output;
        EXPECT_EQ(ReadFile(aside[0]), content);  // kept as it was, for recovery by hand
        // Nothing wrapped was saved: the start-up saves preferences of its own (the graphics
        // preset of the first run), but the refused entry, if written again, has its default.
        if (fs::exists(data / "PlayerPrefs.json")) {
            const std::string saved = ReadFile(data / "PlayerPrefs.json");
            for (const char* key : {"\"Music\"", "\"Volume\""}) {
                size_t at = saved.find(key);
                if (at == std::string::npos) continue;
                const std::string entry = saved.substr(at, saved.find('}', at) - at);
                for (const char* wrapped : {"-1", "4294967295", "18446744073709551615", "e+300", "e300", "inf"})
                    EXPECT_EQ(entry.find(wrapped), std::string::npos) << entry;
            }
        }
    }
}

TEST_F(ClientRun, AReadOnlyDataFolderStopsTheClientAndTheLogTellsWhatHappened) {
    WriteFile(data / "PlayerPrefs.json", "damaged");
    WriteFile(data / "PlayerPrefs.json.tmp", "unfinished");
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ClientResult r = RunClient("--frames 1 " + DataArg(), {.unprivileged = true});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("client: cannot write to the data folder " + data.string() + ": Permission denied"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("cannot discard unfinished save PlayerPrefs.json.tmp"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("could not be moved aside"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("discarded unfinished"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("moved to"), std::string::npos) << r.output;
    EXPECT_EQ(ReadFile(data / "PlayerPrefs.json"), "damaged");
    EXPECT_EQ(ReadFile(data / "PlayerPrefs.json.tmp"), "unfinished");
}

TEST_F(ClientRun, ADataFolderThatCannotBeCreatedStopsTheClient) {
    WriteFile(root / "file", "a file where a folder is wanted");
    const fs::path inside = root / "file" / "data";
    ClientResult r = RunClient("--frames 1 --data '" + inside.string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("client: cannot create the data folder " + inside.string() + ": "), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("stopped after"), std::string::npos) << r.output;
}

TEST_F(ClientRun, NetworkSettingsComeFromTheDataFolderAndTheCommandLine) {
    WriteFile(data / "NetSettings.json", R"({"crypto":{"DES_IV_LEN8":"folderIv"}})");
    ClientResult r = RunClient("--frames 1 " + DataArg() +
                               " --net-setting DES_KEY_LEN8=argKey01 --net-setting=AES_IV_LEN16=argIv-sixteen-01");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("client: network settings from bundled, data folder, command line"), std::string::npos)
        << r.output;
    for (const char* secret : {"folderIv", "argKey01", "argIv-sixteen-01"})
        EXPECT_EQ(r.output.find(secret), std::string::npos) << secret << " was logged\n" << r.output;

    // A rejected value stops the client before it could talk to a server with the wrong keys.
    const char* bad[] = {"--net-setting DES_KEY_LEN8=short77", "--net-setting=NO_SUCH_KEY=12345678",
                         "--net-setting DES_KEY_LEN8"};
    for (const char* args : bad) {
        r = RunClient(std::string("--frames 1 ") + DataArg() + " " + args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("network settings rejected"), std::string::npos) << args << "\n" << r.output;
        EXPECT_EQ(r.output.find("short77"), std::string::npos) << r.output;
    }
    WriteFile(data / "NetSettings.json", R"({"crypto":{"DES_IV_LEN8":"x"}})");
    r = RunClient("--frames 1 " + DataArg());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("DES_IV_LEN8 must be 8 characters"), std::string::npos) << r.output;
}

TEST_F(ClientRun, SdkAndOrderSettingsComeFromTheDataFolderAndTheCommandLine) {
    WriteFile(data / "StoreSdk.json", R"({"storeServiceAddress":"http://folder-store.test"})");
    ClientResult r = RunClient("--frames 1 " + DataArg() + " --sdk-setting ipEchoHost=http://echo-secret.test" +
                               " --order-setting production.seed=seed-secret-1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("client: SDK settings from bundled, data folder, command line"), std::string::npos)
        << r.output;
    for (const char* value : {"folder-store.test", "echo-secret.test", "seed-secret-1"})
        EXPECT_EQ(r.output.find(value), std::string::npos) << value << " was logged\n" << r.output;
    struct Bad { const char* args; const char* says; };
    for (const Bad& b : {Bad{"--sdk-setting noSuchSetting=v4lue", "unknown setting \"noSuchSetting\""},
                         Bad{"--sdk-setting=ipEchoHost", "needs NAME=VALUE"},
                         Bad{"--order-setting staging.seed=v4lue", "names no setting \"staging.seed\""},
                         Bad{"--order-setting production.colour=v4lue", "names no setting \"production.colour\""}}) {
        r = RunClient(std::string("--frames 1 ") + DataArg() + " " + b.args);
        EXPECT_EQ(r.status, 2) << b.args << "\n" << r.output;
        EXPECT_NE(r.output.find(b.says), std::string::npos) << b.args << "\n" << r.output;
        EXPECT_EQ(r.output.find("v4lue"), std::string::npos) << r.output;
    }
}

// The run command's road: the client on a fresh data folder against the peer program starts in
// "Initialization", downloads the configuration, asks the state server for the list and ends in
// "Login"; a second run on the same folder downloads no package.
TEST_F(ClientRun, AgainstThePeerProgramTheClientReachesTheLogInScene) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    const std::string args = DataArg() + " --config-server " + peers.url();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const size_t seen = peers.Output().size();
        ClientResult r = RunClient(args, {.signalAfter = "loaded scene \"Login\""});
        EXPECT_EQ(r.status, 0) << r.output;
        size_t at = 0;
        for (const char* step : {"loaded scene \"Initialization\"", "ParserResourceInfoConfig", "ParserProductInfoConfig",
                                 "loaded scene \"Loading\"", "loaded scene \"Login\""}) {
            at = r.output.find(step, at);
            ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
        }
        const std::string served = peers.Output().substr(seen);
        EXPECT_NE(served.find("GET /zor/Vesko/ResourceInfo.xml"), std::string::npos) << served;
        EXPECT_NE(served.find("GET /Res/Iphone/ResVersion.xml"), std::string::npos) << served;
        EXPECT_NE(served.find("state server got message 1"), std::string::npos) << served;
        EXPECT_EQ(served.find(".unity3d"), std::string::npos) << "no package downloaded\n" << served;
    }
}

// The whole road on the run command's default: the client against the peer program with the
// bundled road script starts in "Initialization", downloads the configuration, takes the state
// server's list, signs in through the phone's channel SDK, is verified, confirms the first role,
// logs in and joins the city; the game server gets the road's requests in order.
TEST_F(ClientRun, WithTheRoadScriptTheClientWalksFromStartUpIntoTheCity) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    const std::string road = (fs::path(CLIENT_RUN_RESOURCES) / "LocalWorld/road.play").string();
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" + road + "' --dump-widgets",
                               {});
    EXPECT_EQ(r.status, 0) << r.output;
    size_t at = 0;
    for (const char* step : {"loaded scene \"Initialization\"", "loaded scene \"Login\"",
                             "client: panel \"LoginUIPanel\" opened", "tap LoginUIPanel/ShowAccountInfo/EnterGameButton", "OnonLoginFinishedCallback",
                             "client: sent 0xA001 SERVER_LOGIN_VERIFY_REQ", "client: handled 0xA002 SERVER_LOGIN_VERIFY_RESP",
                             "client: panel \"CreateSelectRolePanel\" opened", "tap CreateSelectRolePanel/CreateSelectRole/AnchorBottom/ButtonOk", "roleNameAnn",
                             "client: handled 0xAB05 SERVER_JOIN_SCENE_RESP",
                             "loaded scene \"city_001\"", "client: panel \"MainUIPanel\" opened", "MainUIPanel is there",
                             "road.play done"}) {
        at = r.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
    EXPECT_EQ(r.output.find("play: " + road + ":"), std::string::npos) << "no step failed\n" << r.output;
    // Each panel that opened lists what a step can name, by the full path a step uses: the
    // HUD's entries (named by number) with the placeholder sprite that says what they open.
    for (const char* named : {"client:   LoginUIPanel/ShowAccountInfo/EnterGameButton tap",
                              "client:   MainUIPanel/BottomRight/BottomFunc/1 tap UISprite \"Heroes\""})
        EXPECT_NE(r.output.find(named), std::string::npos) << named << "\n" << r.output;
    // The bundled screens and materials of the road name only sprites and shaders the bundled
    // atlases and shader list hold: a missing one shows as a blank widget to the player.
    EXPECT_EQ(r.output.find("unknown sprite"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Shader.Find: no shader"), std::string::npos) << r.output;
    // The peers' record: the configuration chain, the kit's version check (answered with the
    // bundle's own version, so start-up goes on), the state server's list, then on the game
    // server verification, log-in, clock, role detail, the join and the city's first query
    // (the chest), each game request once and in this order.
    const std::string served = peers.Output();
    at = 0;
    for (const char* request : {"GET /zor/Vesko/ResourceInfo.xml", "GET /zor/Vesko/ServerList.xml",
                                "GET /zor/Vesko/ProductInfo.xml",
                                "GET /VeskoStatisticTool/user/QueryAppVersionServlet (the kit's version check)",
                                "GET /Res/Iphone/ResVersion.xml", "state server got message 1"}) {
        at = served.find(request, at);
        ASSERT_NE(at, std::string::npos) << request << "\n" << served;
    }
    for (const char* id : {"0xA001", "0xA007", "0xFF02", "0xA017", "0xAB04", "0xD112"}) {
        const std::string line = std::string("game server got message ") + id + ", answered 0x";
        at = served.find(line, at);
        ASSERT_NE(at, std::string::npos) << id << "\n" << served;
        EXPECT_EQ(served.find(line, at + 1), std::string::npos) << id << " twice\n" << served;
    }
}

// The run command's way: the client reads the addresses file local-servers wrote, so the
// statistics kit reports to them too: the launch at the start and the log-in once the role is in.
TEST_F(ClientRun, OnTheLocalServersAddressesTheLaunchAndLogInEventsReachThem) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    const fs::path addresses = root / "addresses.json";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start({"--addresses", addresses.string()})) << peers.Output();
    const std::string road = (fs::path(CLIENT_RUN_RESOURCES) / "LocalWorld/road.play").string();
    ClientResult r = RunClient(DataArg() + " --addresses '" + addresses.string() + "' --play '" + road + "'",
                               {});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("road.play done"), std::string::npos) << r.output;
    const std::string served = peers.Stop();
    // The address lookup first; the launch and the first run's activation, posted in one frame,
    // arrive in either order; the log-in comes once the role is in.
    const size_t lookup = served.find("POST /VeskoStatisticTool/user/IpServlet\n");
    ASSERT_NE(lookup, std::string::npos) << served;
    size_t last = lookup;
    for (const char* event : {"POST /actionimp.json (statistics event 32 launch)\n",
                              "POST /actionimp.json (statistics event 30 activation)\n"}) {
        const size_t at = served.find(event, lookup);
        ASSERT_NE(at, std::string::npos) << event << "\n" << served;
        last = std::max(last, at);
    }
    EXPECT_NE(served.find("POST /actionimp.json (statistics event 2 log-in)\n", last), std::string::npos) << served;
    // The kit's ad beacons on the same host, each of its eleven fields.
    EXPECT_NE(served.find("POST /adcollect/_event.gif (ad beacon, 11 fields)\n"), std::string::npos) << served;
}


TEST_F(ClientRun, TheStageScriptWinsTheFirstStageAndComesBackToTheCity) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"stage.play", nullptr,
                               {"loaded scene \"city_001\"", "client: panel \"MainUIPanel\" opened",
                                "client: panel \"PassSelectPanel\" opened", "client: panel \"PassDetailPanel\" opened",
                                "client: sent 0xAA01", "loaded scene \"fb_001\"", "client: panel \"FightPanel\" opened",
                                "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto", "client: panel \"FightCheckDelayPanel\" opened",
                                "client: sent 0xAA09", "client: panel \"BRSuccessPanel\" opened",
                                "client: panel \"BRBattleReportPanel\" opened", "loaded scene \"city_001\"",
                                "client: panel \"PassSelectPanel\" opened", "PassSelectPanel is gone", "MainUIPanel is there"}});
}

TEST_F(ClientRun, TheDefenceStageScriptHoldsTheHomeBaseToTheResult) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"defence-stage.play", "defence-stage.json",
                               {"loaded scene \"city_001\"", "client: panel \"PassSelectPanel\" opened",
                                "client: panel \"PassDetailPanel\" opened", "client: sent 0xAA01",
                                "loaded scene \"zc_fangshouGK\"", "client: panel \"FightPanel\" opened",
                                "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto",
                                "client: panel \"FightCheckDelayPanel\" opened", "client: sent 0xAA09",
                                "client: panel \"BRSuccessPanel\" opened"},
                               {"game server got message 0xAA01, answered 0xAA02, 0xAA07\n",
                                "local-servers: 0xAA01 fight type 10, mode \"1,1,10109\"\n",
                                "game server got message 0xAA09, answered 0xAA06\n"}});
}

TEST_F(ClientRun, TheFirstFightScriptTakesANewAccountThroughTheFirstFightIntoTheCity) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"first-fight.play", "first-fight.json",
                               {"client: panel \"CreateSelectRolePanel\" opened", "client: sent 0xA005",
                                "client: sent 0xAA01", "loaded scene \"fb_000\"", "UserGuideCamera/Panel/Anchor/PanelTips is there",
                                "client: panel \"BRSuccessPanel\" opened", "client: panel \"BRBattleReportPanel\" opened",
                                "loaded scene \"city_001\"", "MainUIPanel is there"}});
}

TEST_F(ClientRun, TheStoreLoginScriptSignsInOnTheStoreSdkScreenAndWalksIntoTheCity) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"store-login.play", "store-login.json",
                               {"store SDK: the publisher's store SDK", "view:start is there",
                                "client: device screen \"MLoginViewController\" appeared", "OnonLoginFinishedCallback",
                                "client: sent 0xA001", "client: panel \"MainUIPanel\" opened"},
                               {"POST /store/platform/sdk/appkey/exist", "POST /passport/generalLogin.do",
                                "POST /store/platform/sdk/login"},
                               true});
}

// A store-coin purchase on the store SDK: signed in on its screen, a product of the recharge tab
// bought in the SDK's alert (the balance and the deduction at the store service), then the
// passport and the customer-service screens from the floating button's menu.
TEST_F(ClientRun, TheStorePayScriptBuysAProductInStoreCoinsAndOpensThePassportScreen) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"store-pay.play", "store-pay.json",
                               {"store SDK: the publisher's store SDK", "OnonLoginFinishedCallback",
                                "client: panel \"ShopUIPanel\" opened", "client: sent 0xA041",
                                "store SDK: the purchase asks for the coin balance", "view:购买 is there",
                                "store SDK: the purchase asks for the deduction", "view:支付成功 is there",
                                // (a shot step starts, then waits for the screen sliding in)
                                "shot StorePassport", "client: device screen \"PassPortViewController\" appeared",
                                "shot StoreService", "client: device screen \"CustomServerViewController\" appeared",
                                "view:客服热线 is gone"},
                               {"POST /store/platform/sdk/login", "GET /store/platform/sdk/user/balance",
                                "POST /store/platform/sdk/user/deduct", "GET /store/platform/sdk/user/balance"},
                               true,
                               {"-StoreCoinAlert.png", "-PassPortViewController.png", "-StorePassport.png",
                                "-StoreService.png"}});
}

// A top-up from the coin purchase's "充值": the pay-way list, the app-payment row, the world's
// cards and captcha, the order at the top-up service, the order view and the payment app's
// success closing screen and list; then the floating menu's top-up, the bank-card row and its
// plug-in, and both top-ups in the balance.
TEST_F(ClientRun, TheStoreTopUpScriptTopsUpInThePaymentAppFromTheCoinPurchase) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"store-topup.play", "store-topup.json",
                               {"view:start is there", "OnonLoginFinishedCallback", "client: panel \"ShopUIPanel\" opened",
                                "client: device screen \"MPayWayViewController\" appeared",
                                "client: device screen \"RedovNavViewController\" appeared", "view:orderPay is there",
                                "view:支付成功 is there", "view:银联卡支付 is there", "view:orderPay is there",
                                "client: device screen \"LTPluginViewController\" appeared", "view:银联 is gone",
                                "view:50 米诺币 is there"},
                               {"GET /m/ajax/cards/query/36/200", "GET /Captcha.jpg", "POST /app/300/9/order/create",
                                "GET /m/ajax/cards/query/36/198", "POST /app/300/9/order/create",
                                "GET /store/platform/sdk/user/balance"},
                               true,
                               {"-TopUp.png", "-TopUpOrder.png", "-BankTopUp.png", "-BankOrder.png", "-BankBalance.png"}});
}

// Store coins topped up with a prepaid card: the pay-way list's branded prepaid-card row opens the
// card screen, whose captcha and "kmcard" order go to the local prepaid-card service.
TEST_F(ClientRun, TheStoreCardScriptTopsUpWithAPrepaidCardFromThePayWayList) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"store-card.play", "store-card.json",
                               {"view:start is there", "OnonLoginFinishedCallback", "client: panel \"ShopUIPanel\" opened",
                                "client: device screen \"MPayWayViewController\" appeared",
                                // (the screen's "appeared" line comes when its animation ends,
                                // before or after its fields are found)
                                "view:请输入米诺币充值卡卡号 is there", "view:充值成功，获得50米诺币 is there",
                                "view:cardId is gone"},
                               {"GET /Captcha.jpg", "POST /app/300/9/kmcard", "GET /Captcha.jpg"},
                               true,
                               {"-PrepaidCard.png", "-PrepaidCardPaid.png"}});
}

// A top-up by text message from the coin purchase's "充值" on the local phone's China Telecom SIM:
// the pay-way list's SMS button, the three list requests, the Telecom amounts and captcha, the
// SMS order and its form, the composer's "sent".
TEST_F(ClientRun, TheStoreSmsScriptPaysByTextMessageFromThePayWayList) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"store-sms.play", "store-sms.json",
                               {"client: device screen \"MPayWayViewController\" appeared", "view:300米诺币 is there",
                                "view:smsSend is there", "client: device screen \"MFMessageComposeViewController\" appeared",
                                "view:信息发送成功 is there"},
                               {"GET /m/ajax/cards/query/36/202", "GET /m/ajax/cards/query/36/203",
                                "GET /app/point/query/9_10_21_22", "POST /app/300/9/shenfsms/order/create"},
                               true,
                               {"-SmsAmounts.png", "-SmsOrderForm.png", "-SmsSent.png"}});
}

TEST_F(ClientRun, TheGoldBuyScriptBuysStaminaFromTheCity) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"goldbuy.play", "goldbuy.json",
                               {"client: sent 0xA101", "client: panel \"MainUIPanel\" opened",
                                "MainUIPanel/TopLeft/Head/LabelSp is there, showing \"[ffe14f]60[ffffff]/", "client: panel \"GoldBuyTip\" opened",
                                "client: sent 0xD108", "client: handled 0xD109",
                                "MainUIPanel/TopLeft/Head/LabelSp is there, showing \"[ffe14f]180[ffffff]/"}});
}

TEST_F(ClientRun, TheWorldMapScriptLeavesTheCityThroughTheGateOntoTheMap) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"worldmap.play", "worldmap.json",
                               {"loaded scene \"city_001\"", "client: panel \"MainUIPanel\" opened",
                                "client: panel \"ActivityEntryUIPanel\" opened", "client: sent 0xAC04",
                                "client: handled 0xAC05", "loaded scene \"WorldMap\"", "WorldMap is the scene",
                                "client: sent 0xAC15", "client: handled 0xAC16", "tap WorldMapMain/Marks/WalkHere",
                                "a tap walks the own role", "client: sent 0xAC06", "arrived at",
                                "WorldMapMain: the own protection ended", "tap WorldMapPanel/TopLeft/Refresh",
                                "client: panel \"WorldMapNpcInfoPanel\" opened",
                                "client: panel \"WorldMapTimeDownPanel\" opened", "client: sent 0xAC13",
                                "tap WorldMapPanel/TopRight/Back", "client: sent 0xAB04", "loaded scene \"city_001\"",
                                "MainUIPanel is there"},
                               {"game server got message 0xB201, answered 0xB202",
                                "game server got message 0xAC06, answered 0xAC07",
                                "game server got message 0xAC13", "game server got message 0xAC13",
                                "game server got message 0xAB04"}});
}

TEST_F(ClientRun, TheEscortScriptRerollsStartsAndLooksAtTheOtherPlayers) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"escort.play", "escort.json",
                               {"loaded scene \"WorldMap\"", "client: panel \"EscortPanel\" opened",
                                "client: sent 0xAC25", "client: handled 0xAC26", "client: sent 0xAC1A",
                                "client: handled 0xAC1B", "is there, showing \"30\"", "client: sent 0xAC23",
                                "client: panel \"EscortPanel\" closed", "client: handled 0xAC21",
                                "client: panel \"WorldMapRoleListPanel\" opened", "client: panel \"WorldMapOtherInfoPanel\" opened",
                                "client: sent 0xAC28", "client: panel \"WorldMapEscortInfoPanel\" opened",
                                "client: sent 0xAC0D", "client: handled 0xAC0E"},
                               {"game server got message 0xAC25, answered 0xAC26",
                                "game server got message 0xAC1A, answered 0xAC1B",
                                "game server got message 0xAC23, answered 0xAC24",
                                "game server got message 0xAC28, answered 0xAC29",
                                "game server got message 0xAC0D, answered 0xAC0E"}});
}

// The mines of the world map: mine 205's pop-up, the occupation through the start view and the
// mine line-up fought on automatic, the mining view on the way back; mine 206's occupiers, the
// robbery view and its fight; the held mine dropped.
TEST_F(ClientRun, TheMineScriptOccupiesRobsAndDropsAMine) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"mine.play", "mine.json",
                               {"loaded scene \"WorldMap\"", "client: panel \"MinePanel\" opened",
                                "client: panel \"MineDetailPanel\" opened", "client: panel \"NewHerosUIPanel\" opened",
                                "client: sent 0xAA01", "client: panel \"FightPanel\" opened", "client: sent 0xAA09",
                                "client: panel \"BRSuccessPanel\" opened", "loaded scene \"WorldMap\"",
                                "MineDetailPanel/RealPanel/Info/IsMining is there", "client: panel \"MineRobPanel\" opened",
                                "client: sent 0xB205", "client: panel \"MineDetailPanel\" opened", "client: sent 0xAA01",
                                "client: sent 0xAA09", "client: sent 0xB215", "MineDetailPanel is gone"},
                               {"local-servers: 0xAA01 fight type 18, mode \"5,0\"\n",
                                "game server got message 0xAA09, answered 0xAA06", "game server got message 0xB205, answered 0xB206",
                                "local-servers: 0xAA01 fight type 19, mode \"7,1001\"\n",
                                "game server got message 0xAA09, answered 0xAA06",
                                "game server got message 0xB215, answered 0xB216, 0xB218"}});
}

// The mine overview from the city's activity entry: each tab, the own point collected once it
// ends, and a free mine's go button through the city exit onto the map and to the mine.
TEST_F(ClientRun, TheMineOverviewScriptShowsEachTabCollectsAPointAndGoesToAFreeMine) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"mine-overview.play", "mine-overview.json",
                               {"client: panel \"MineCheckPanel\" opened", "client: sent 0xB201",
                                "Grid/5-1/Time is there", "client: sent 0xB207", "Grid/206/Reward is there",
                                "client: sent 0xB209", "Grid/206/FightValue is there", "client: sent 0xB229",
                                "Grid/5-1/BtnGetPrize is there", "client: sent 0xB211",
                                "client: panel \"PackageGainPanel\" opened", "client: panel \"MineCheckPanel\" closed",
                                "client: sent 0xAC04", "loaded scene \"WorldMap\"", "client: panel \"MinePanel\" opened"},
                               {"game server got message 0xB201, answered 0xB202, 0xA032",
                                "game server got message 0xB207, answered 0xB208",
                                "game server got message 0xB209, answered 0xB210",
                                "game server got message 0xB229, answered 0xA032",
                                "game server got message 0xB211, answered 0xB212, 0xA032",
                                "game server got message 0xAC04, answered 0xAC05"}});
}

TEST_F(ClientRun, TheWorldBossScriptShowsTheRanksTheSweepsAndTheBossFight) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"world-boss.play", "world-boss.json",
                               {"loaded scene \"city_001\"", "client: panel \"RankUIPanel\" opened",
                                "client: sent 0xD130", "client: sent 0xC031", "client: sent 0xA511",
                                "client: panel \"SweepResultPanel\" opened", "loaded scene \"WorldMap\"",
                                "client: sent 0xAC06", "arrived at", "opens \"WorldBossUIPanel\"",
                                "WorldBossUIPanel is there", "client: sent 0xD124",
                                "client: sent 0xAA01", "loaded scene \"Battle_WorldBoss\"",
                                "client: sent 0xAA09", "client: panel \"BRFailurePanel\" opened"}});
}

// The campaign of gates from the city's activity entry: the map, a gate fight on automatic and
// the map again on the next gate with the cleared gate's chest; then a training level's start.
TEST_F(ClientRun, TheCampaignScriptFightsAGateTakesItsChestAndStartsATrainingLevel) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"campaign.play", nullptr,
                               {"loaded scene \"city_001\"", "client: sent 0xA851", "client: panel \"CampaignUIPanel\" opened",
                                "client: panel \"ActivityPrizeUIPanel\" opened", "client: panel \"CampaignShopUIPanel\" opened",
                                "client: sent 0xA105", "client: panel \"CampaignShowPanel\" opened",
                                "client: panel \"NewHerosUIPanel\" opened", "client: sent 0xAA01", "loaded scene \"Battle_SiShui\"",
                                // The victory opens on the fight's end (0xAA06); the heroes' state (0xA860),
                                // sent with it, may be handled a frame before or after.
                                "client: sent 0xAA09", "client: handled 0xAA06", "client: panel \"BRSuccessPanel\" opened",
                                "loaded scene \"city_001\"", "client: panel \"CampaignUIPanel\" opened", "client: sent 0xA857",
                                "client: panel \"TrainingPanel\" opened", "client: sent 0xAA01", "loaded scene \"Battle_Exp_1\""},
                               {"game server got message 0xA851, answered 0xA852\n", "0xAA01 fight type 6, mode \"1\"\n",
                                "game server got message 0xAA09, answered 0xAA06, 0xA860\n",
                                "game server got message 0xA857, answered 0xA858\n", "0xAA01 fight type 4, mode \"10010\"\n"}});
}

TEST_F(ClientRun, TheMagicScriptEquipsASpareFromItsPageLevelsItUpAndUpgradesTheCore) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"magic.play", nullptr,
                               {"client: sent 0xE303", "client: handled 0xE304", "client: panel \"MainUIPanel\" opened",
                                "client: panel \"MagicPanel\" opened", "tap MagicPanel/RealPanel/Panel/BtnNext",
                                "tap MagicPanel/RealPanel/Panel/Right/BtnEquip", "client: sent 0xE305",
                                "client: handled 0xE306", "tap MagicPanel/RealPanel/CheckPanel/1/ScrollView/Grid/910",
                                "tap MagicPanel/RealPanel/EqPanel/BtnEquip", "client: sent 0xE305",
                                "client: handled 0xE306",
                                "MagicPanel/RealPanel/EqPanel/CurItem/Equiped is there, showing \"已装备\"",
                                "MagicPanel/RealPanel/EqPanel/Lv is there, showing \"[42240b]1[-][147607]+2\"",
                                "tap MagicPanel/RealPanel/UpPanel/BtnUp", "client: sent 0xE307",
                                "client: handled 0xE308", "MagicPanel/RealPanel/EqPanel/Lv is there, showing \"[42240b]2\"",
                                "tap MagicPanel/RealPanel/Panel/Left/2/5",
                                "MagicPanel/RealPanel/UgPanel/NumLabel is there, showing \"[42240b]传国玉玺[-] [a23c00]3[472717]/1\"",
                                "tap MagicPanel/RealPanel/UgPanel/BtnUpgrade", "client: sent 0xE307", "client: handled 0xE308",
                                "MagicPanel/RealPanel/EqPanel/Core/CurColor is there, showing \"3\""},
                               {"game server got message 0xE303, answered 0xE304",
                                "game server got message 0xE305, answered 0xE306",
                                "game server got message 0xE307, answered 0xE308",
                                "game server got message 0xE307, answered 0xE308"}});
}

// The soldier upgrade screen from the HUD: the infantry's cards and chance, one tap of extra gold,
// the upgrade answered by the local server, and the next level on the left card.
TEST_F(ClientRun, TheSoldierScriptOpensTheUpgradeScreenAndRaisesTheInfantry) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"soldier.play", nullptr,
                               {"client: panel \"SoldierUpgradePanel\" opened",
                                "SoldierUpgradePanel/RealPanel/DefaultPanel/CardLeft/Level/Value is there, showing \"步兵 Lv.3\"",
                                "SoldierUpgradePanel/RealPanel/DefaultPanel/UpCost/BaseRatio is there, showing \"85%\"",
                                "SoldierUpgradePanel/RealPanel/DefaultPanel/UpCost/Cost is there, showing \"50\"",
                                "client: sent 0xA413", "client: handled 0xA414",
                                "SoldierUpgradePanel/RealPanel/DefaultPanel/CardLeft/Level/Value is there, showing \"步兵 Lv.4\""},
                               {"game server got message 0xA413, answered 0xD101, 0xA414"}});
}

// The chest screen from the city's chest entry: the chest query answered, the screen opened on
// page 1, the gold chest's page and its free single draw answered by the local server.
TEST_F(ClientRun, TheChestScriptOpensTheGoldChestAndDrawsItsFreeSingleDraw) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"chest.play", nullptr,
                               {"client: sent 0xD112", "client: handled 0xD113", "client: panel \"MainUIPanel\" opened",
                                "tap MainUIPanel/Right/Chest", "client: panel \"NewChestUIPanel\" opened",
                                "RealPanel/ChestPreview is there", "RealPanel/ChestPreview is gone",
                                "tap NewChestUIPanel/RealPanel/Page1/EmptyRight",
                                "tap NewChestUIPanel/RealPanel/Gold/Down/EmptyLeft2", "client: sent 0xD114",
                                "client: handled 0xD115", "tap NewChestUIPanel/RealPanel/Result/ButtonAgain",
                                "client: sent 0xD114", "client: handled 0xD115"},
                               {"game server got message 0xD112, answered 0xD113",
                                "game server got message 0xD114, answered 0xD115",
                                "game server got message 0xD114, answered 0xD115"}});
}

// Treasure snatching from the activity entry: the screen on category 1, the second item's missing
// fragment's rivals and back, the safe mode bought, an NPC snatched once (the duel, the result
// and a card), then the full set of item 1 mixed into the item-got panel; the servers list each
// snatch request and its answers.
TEST_F(ClientRun, TheSnatchScriptListsRivalsSnatchesOnceAndMixesAFullSet) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"snatch.play", nullptr,
                               {"client: sent 0xCC17", "client: handled 0xCC18",
                                "client: panel \"SnatchTreasureUI\" opened", "PatchList/Item_1_1 is there",
                                "PatchList/SnatchPatch_38610202_0 is there", "client: sent 0xCC13",
                                "ItemGrid/Player_2_38610202 is there", "client: sent 0xCC11", "Page1/SafeTime is there",
                                "client: panel \"SnatchVSPanel\" opened", "client: sent 0xCC15",
                                "client: panel \"SnatchResultPanel\" opened", "SnatchResultPanel is gone",
                                // A player rival while the safe mode runs: the question, its OK
                                // ends the safe mode and snatches.
                                "Player_1_38610203/ButtonOne", "client: panel \"SystemInfoPanel\" opened",
                                "client: sent 0xCC11", "client: sent 0xCC15", "SnatchResultPanel is gone",
                                "client: sent 0xCC19", "client: panel \"CommonItemGetPanel\" opened",
                                "client: panel \"MagicDetailShow\" opened", "MagicDetailShow is gone",
                                "CommonItemGetPanel is gone"},
                               {"game server got message 0xCC17, answered 0xCC18",
                                "game server got message 0xCC13, answered 0xCC14",
                                "game server got message 0xCC11, answered 0xCC12",
                                "game server got message 0xCC15, answered 0xD101, 0xCC16",
                                "game server got message 0xCC11, answered 0xCC12",
                                "game server got message 0xCC15, answered 0xD101, 0xCC16",
                                "game server got message 0xCC19, answered 0xCC1A, 0xD101"}});
}

// A won stage whose end carries card prizes: leaving the report opens the card panel, a card is
// picked and confirmed, and the client leaves the battle for the city with one join request.
TEST_F(ClientRun, TheStageCardsScriptPicksACardAfterTheReportAndJoinsTheCityOnce) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"stage-cards.play", "stage-cards.json",
                               {"client: sent 0xAA09", "client: handled 0xAA06",
                                "client: panel \"BRBattleReportPanel\" opened",
                                "client: panel \"SnatchResultPanel\" opened", "SnatchResultPanel/RealPanel/Card is there",
                                "tap SnatchResultPanel/RealPanel/Card/Card2", "SnatchResultPanel/RealPanel/ButtonSure is there",
                                "client: sent 0xAB04", "loaded scene \"city_001\""},
                               {"game server got message 0xAA09, answered 0xAA06, 0xA517",
                                "game server got message 0xAB04, answered 0xAB05"}});
}

// The hero chest's ten draw: the reply's two heroes each revealed and continued, the result page
// finished and closed; the drawn items are in the bag tab and the server, which kept them, buys
// the drawn silver bag.
TEST_F(ClientRun, TheChestDrawScriptRevealsBothHeroesOfTheHeroTenDraw) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"chestdraw.play", nullptr,
                               {"client: panel \"NewChestUIPanel\" opened", "tap NewChestUIPanel/RealPanel/Hero/Down/EmptyRight2",
                                "client: sent 0xD114", "client: handled 0xD115", "client: panel \"GetHeroUIPanel\" opened",
                                "tap GetHeroUIPanel/ContinueBtn", "client: panel \"GetHeroUIPanel\" opened",
                                "tap GetHeroUIPanel/ContinueBtn", "tap NewChestUIPanel/RealPanel/Result/CloseBtn",
                                "client: panel \"HeroDetailPanel\" opened", "client: sent 0xD104", "client: handled 0xD105",
                                // The sale drawn (the bag redrawn a moment after the reply, its tip shown and
                                // gone) before the picture of it.
                                "client: panel \"SystemInfoWordTipsPanel\" opened", "client: panel \"SystemInfoWordTipsPanel\" closed",
                                "pictured \"chest-bag-sold-drawn-bag\""},
                               {"game server got message 0xD114, answered 0xD115",
                                "game server got message 0xD104, answered 0xD101, 0xD105"}});
}

// The hero list from the city's heroes button: the list opens with the world's heroes (the first
// cell the placed 35000001, its head named by its number) and a tap on that head asks for its
// detail screen.
TEST_F(ClientRun, TheHeroesScriptOpensTheHeroListFromTheCityAndAHeroFromTheList) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"heroes.play", nullptr,
                               {"loaded scene \"city_001\"", "client: panel \"MainUIPanel\" opened",
                                "tap MainUIPanel/BottomRight/BottomFunc/1", "client: panel \"NewHerosUIPanel\" opened",
                                "Grid/Item0/HeroHead/35000001 is there", "client: panel \"NewHeroDetailUIlPanel\" opened"},
                               {"0xA017"}});
}

// The awakening road: from the hero list a tap on hero 35000001 (level 40, quality 3, six pieces)
// opens its detail screen with the card and the attribute overlay; the awaken button sends 0xA407,
// the game server answers 0xA408 and the result panel opens; closing it shows the new quality.
TEST_F(ClientRun, TheAwakenScriptAwakensAHeroFromItsDetailScreen) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"awaken.play", nullptr,
                               {"client: panel \"NewHerosUIPanel\" opened", "client: panel \"NewHeroDetailUIlPanel\" opened",
                                "CardPanel/AwakenManage/LabelLv is there, showing \"Lv:40\"",
                                "LabelFightValue/LabelValue is there, showing \"1300\"",
                                "GridDetail/Force is there", "client: sent 0xA407", "client: handled 0xA408",
                                "client: panel \"AwakeningResultUIPanel\" opened",
                                "FightMgr/LabelAddValue is there, showing \"350\"", "AwakeningResultUIPanel is gone",
                                "CardPanel/EquipUpTips/1 is there"},
                               {"game server got message 0xA407, answered 0xA408"}});
}

// The compose road: hero 35000002's empty slot opens the compose panel; down the recipe tree to a
// material's sources, the stage source walks to the stage NPC and the stage screen's close brings
// the hero screens and the panel back; one-key compose (0xD122, the bag change before 0xD123)
// makes the piece and wear (0xA453) puts it on, closing the panel.
TEST_F(ClientRun, TheComposeScriptComposesAnAwakeningPieceAndWearsIt) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"compose.play", "compose.json",
                               {"client: panel \"NewHeroDetailUIlPanel\" opened", "AwakenComposeUIPanel opened",
                                "Left/ButtonCompose/Label is there, showing \"合成\"",
                                "Right/ButtonCompose/Label is there, showing \"一键合成\"",
                                "Grid/1_1_1_10101/Info/LabelChapter is there", "client: panel \"PassDetailPanel\" opened",
                                "AwakenComposeUIPanel opened", "client: sent 0xD122", "client: handled 0xD101",
                                "client: handled 0xD123", "Left/ButtonCompose/Label is there, showing \"装备\"",
                                "client: sent 0xA453", "client: handled 0xA454", "AwakenComposeUIPanel is gone"},
                               {"game server got message 0xD122, answered 0xD101, 0xD123",
                                "game server got message 0xA453, answered 0xD101, 0xA454"}});
}

// The recruit road: the recruit NPC tapped in the city opens "HeroRecruitUI", whose query 0xA421
// the world's list answers (stones held counted in the bag); a filter, a recruit confirmed in its
// dialog (0xA403), then a soul pop-up whose open stage row walks to the stage NPC and closes both
// recruit screens before the stage opens; back in the city the recruited hero's stone sources.
TEST_F(ClientRun, TheRecruitScriptRecruitsAHeroAndFollowsASoulStoneToItsStage) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"recruit.play", "recruit.json",
                               {"npc_10001 clicked in the world", "client: sent 0xA421",
                                "client: panel \"HeroRecruitUI\" opened", "client: handled 0xA422",
                                "Item01_35000021_qi/Soul is there, showing \"[C96438]30/[-][FEEDD3]30\"",
                                "Item01_35000021_qi is gone", "Item02_35000002_dao is there", "client: sent 0xA403",
                                "client: handled 0xA404", "client: panel \"HeroRecruitSoulUI\" opened",
                                "Wei-1-1-10102/Info/LabelProgress is there", "HeroRecruitSoulUI: walks to the stage NPC",
                                "HeroRecruitSoulUI is gone", "HeroRecruitUI is gone",
                                "client: panel \"PassDetailPanel\" opened", "client: panel \"NewHeroDetailUIlPanel\" opened",
                                "Grid/1_2_1_20101/Info/LabelChapter is there", "Grid/2_0_0_0/Info/LabelContent is there",
                                "HeroSoulPanel is gone"},
                               {"game server got message 0xA421, answered 0xA422",
                                "game server got message 0xA403, answered 0xD101, 0xA404"}});
}

// The level-up road: hero 35000022 (level 22 below the main hero's 25, one star, 25 stones) rises
// a level for silver (0xA405, the tip), then a star (the dialog's OK sends 0xA409; the bag change
// comes before the reply) and the result panel shows before and after; then its closeness rises
// by a tapped item and a held one (0xA417 repeated while held) to level 1; its relations tab
// lists its two relations.
TEST_F(ClientRun, TheLevelUpScriptRaisesAHerosLevelStarAndCloseness) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"levelup.play", nullptr,
                               {"client: panel \"NewHeroDetailUIlPanel\" opened",
                                "CardPanel/AwakenManage/LabelLv is there, showing \"Lv:22\"",
                                "UpLevelOrBreak/LabelProgress is there, showing \"2300\"", "client: sent 0xA405",
                                "client: handled 0xA406", "TipsPanel/LabelTips is there",
                                "CardPanel/AwakenManage/LabelLv is there, showing \"Lv:23\"",
                                "SliderStarStone/Label is there, showing \"25/20\"", "client: sent 0xA409",
                                "client: handled 0xD101", "client: handled 0xA410",
                                "client: panel \"HeroUpStarSuccessUIPanel\" opened", "HeroUpStarSuccessUIPanel is gone",
                                "SliderClosely/Label is there, showing \"0/100\"", "client: sent 0xA417",
                                "client: handled 0xA418", "SliderClosely/Label is there, showing \"50/100\"",
                                "released NewHeroDetailUIlPanel", "TipsPanel/LabelTips is there",
                                "CloselyPanel/LabelCloseValue is there, showing \"1\"",
                                "GridFetterDetail/2/LabelTitle is there, showing \"[474747]弓马娴熟[-]\""},
                               {"game server got message 0xA405, answered 0xA406",
                                "game server got message 0xA409, answered 0xD101, 0xA410",
                                "game server got message 0xA417, answered 0xD101, 0xA418"}});
}

// The skill tab and the stones: hero 35000001's skill tab with its one point raises the first
// skill (0xA411 answered by 0xA412), the awakening tab's timer brings the point back and lights
// the skill tab's dot, and the stone tab merges hero 30000003 (0xA403 answered by 0xD101, 0xA404).
TEST_F(ClientRun, TheSkillsScriptRaisesASkillWaitsForThePointAndMergesAHero) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"skills.play", nullptr,
                               {"client: panel \"NewHeroDetailUIlPanel\" opened", "1-31000101-1/LabelNeedSilver is there",
                                "LabelBackPointReaminTime is there, showing \"(", "client: sent 0xA411",
                                "client: handled 0xA412", "1-31000101-1/LabelSkillLv is there, showing \"Lv:1\"",
                                "SkillButton/Prompt is there", "NewHeroDetailUIlPanel is gone",
                                "Grid/1-30000003/ButtonMerge is there", "client: sent 0xA403", "client: handled 0xA404",
                                "MergeHeroPanel/LabelDesc is there", "Grid/Item2/HeroHead/30000003 is there"},
                               {"game server got message 0xA411, answered 0xA412",
                                "game server got message 0xA403, answered 0xD101, 0xA404"}});
}

// The main hero's screen from the HUD's role button: the card with the two worn pieces, one-key
// equip wearing the bag's better sword (0xA453 answered by 0xA454), the skill tab's study (0xA411
// answered by 0xA412) and the attribute pop-up.
TEST_F(ClientRun, TheHeroDetailScriptOpensTheMainHerosScreenWearsTheBetterSwordAndStudiesASkill) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"herodetail.play", "herodetail.json",
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/BottomRight/BottomFunc/0",
                                "client: panel \"HeroDetailPanel\" opened", "Equips/1/1-701-36000001 is there",
                                "client: sent 0xA453", "client: handled 0xA454", "Equips/1/1-501-36000101 is there",
                                "client: sent 0xA411", "client: handled 0xA412", "Grid/1-0 is there",
                                "client: panel \"MainHeroDetailShow\" opened", "HeroDetailPanel is gone"},
                               {"game server got message 0xA453, answered 0xA454",
                                "game server got message 0xA411, answered 0xA412"}});
}

// The bag tab of the main hero's screen: a prop held once sold at once, 2 of 5 sold through the
// amount pop-up's plus, and the tidy.
TEST_F(ClientRun, TheBagScriptSellsFromTheMainHerosBagTabAndTidiesIt) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"bag.play", "bag.json",
                               {"client: panel \"HeroDetailPanel\" opened", "client: sent 0xD104", "client: handled 0xD101",
                                "client: handled 0xD105", "client: panel \"OperateBagItemPanel\" opened",
                                "client: sent 0xD104", "client: handled 0xD105",
                                "tap HeroDetailPanel/RealPanel/Info/HeroFunction/PropPanel/Sprite/BtnReset"},
                               {"game server got message 0xD104, answered 0xD101, 0xD105",
                                "game server got message 0xD104, answered 0xD101, 0xD105"}});
}

// The chip tab of the main hero's screen: the composable chip's item pop-up composes it (0xD122
// answered 0xD101, 0xD107, 0xD123: the gain panel lists the piece), then in the bag tab the
// awakening material's detail and three pills used through the amount pop-up (0xD102).
TEST_F(ClientRun, TheChipsScriptComposesFromTheChipTabAndUsesFromTheBagTab) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"chips.play", "chips.json",
                               {"client: panel \"HeroDetailPanel\" opened", "client: panel \"CommonPropDetailPanel\" opened",
                                "client: sent 0xD122", "client: handled 0xD107", "client: handled 0xD123",
                                "client: panel \"PackageGainPanel\" opened", "client: panel \"AwakenMaterialDetailUIPanel\" opened",
                                "client: panel \"OperateBagItemPanel\" opened", "client: sent 0xD102", "client: handled 0xD103"},
                               {"game server got message 0xD122, answered 0xD101, 0xD107, 0xD123",
                                "game server got message 0xD102, answered 0xD101, 0xD103"}});
}

// The equipment detail pop-up from the main hero's screen: the bag's sword shown and worn
// (0xA453 answered by 0xA454), the worn slot's pop-up with its full list, and the take-off.
TEST_F(ClientRun, TheEquipScriptWearsTheBagsSwordFromItsPopUpAndTakesItOffFromTheSlot) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"equip.play", "equip.json",
                               {"client: panel \"HeroDetailPanel\" opened", "client: panel \"EquipDetailShow\" opened",
                                "client: sent 0xA453", "client: handled 0xA454", "Equips/1/1-501-36000101 is there",
                                "client: panel \"EquipDetailShow\" opened", "EquipPropertyPanel2/UIGrid/0 is there",
                                "client: sent 0xA453", "client: handled 0xA454", "Equips/1/1 is there"},
                               {"game server got message 0xA453, answered 0xA454",
                                "game server got message 0xA453, answered 0xA454"}});
}

// The gem screen on the main hero's sword: the life gems composed all (0xAC02, answered 0xAC03
// and the bag notice) and a gem set into the sword's second seat (0xAC00, answered 0xAC01).
TEST_F(ClientRun, TheGemsScriptComposesAllAndInlaysAGemIntoTheMainHerosSword) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"gems.play", "gems.json",
                               {"client: panel \"EquipDetailShow\" opened", "client: panel \"GemPanel\" opened",
                                "CurGemGrid/1_38200002 is there", "client: sent 0xAC02", "client: handled 0xAC03",
                                // The bag change (0xD101) comes with 0xAC03 but may be handled a frame
                                // after the success shows, so it is checked among what was served.
                                "Compose/Success is there", "client: sent 0xAC00",
                                "client: handled 0xAC01", "CurGemGrid/2_38200003 is there"},
                               {"game server got message 0xAC02, answered 0xAC03, 0xD101",
                                "game server got message 0xAC00, answered 0xAC01, 0xD101"}});
}

// The colour the renderer paints a texture that has no image (a box in its name's colour), read
// from a picture of one such texture.
uint32_t FlatTextureColour(const std::string& name) {
    widgets::testing::UIWorld world;
    engine::GameObject* camera = world.CreateUIRoot()->transform()->Find("Camera")->gameObject();
    engine::GameObject* panel = widgets::NGUITools::AddChild(camera);
    panel->AddComponent<widgets::UIPanel>();
    auto* texture = widgets::NGUITools::AddChild(panel)->AddComponent<widgets::UITexture>();
    texture->SetDimensions(200, 200);
    texture->set_mainTexture(name);
    world.Step(1);
    std::optional<engine::PixelImage> picture = world.Render();
    return picture ? picture->At(picture->width() / 2, picture->height() / 2) : 0;
}

// The line-up from the city's heroes button: a listed head dragged onto the second camp slot
// sends one 0xA605, the server answers 0xA606 and the slot shows the hero: its head picture
// active and drawn, not covered by the relation mark or the slot's relation effect, which both
// show in the last picture (taken within the mark's 2.5 s).
TEST_F(ClientRun, TheLineUpScriptDragsAListedHeroOntoTheSecondCampSlot) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"lineup.play", nullptr,
                               {"client: panel \"NewHerosUIPanel\" opened", "Grid/Item2/HeroHead/35000022 is there",
                                "dropped on NewHerosUIPanel/RealPanel/Info/FetterPanel/Camp/2",
                                "client: sent 0xA605", "client: handled 0xA606",
                                "Camp/2/Content/Head/35000022 is there",
                                "Camp/2/Content/Head/35000022/TextureIcon is there",
                                "Camp/2/Content/Head/35000022/SpriteFetter is there",
                                "FetterPanel/Effect/2 is there"},
                               {"game server got message 0xA605, answered 0xA606"},
                               false, {"-lineup.png"}});
    // The hero's picture has no image here: a box of its own colour, 78 x 78 in the slot. The
    // hero list fills the left of the screen; on the right only the camp slot shows this hero.
    const uint32_t hero = FlatTextureColour("35000022_s");
    std::optional<engine::PixelImage> shot;
    for (const auto& e : fs::directory_iterator(data / "play-shots"))
        if (e.path().filename().string().ends_with("-lineup.png")) shot = engine::PixelImage::LoadPng(e.path());
    ASSERT_TRUE(shot);
    int seen = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = shot->width() / 2; x < shot->width(); ++x) seen += shot->At(x, y) == hero ? 1 : 0;
    EXPECT_GT(seen, 78 * 78 / 2) << "pixels of the hero's picture in the camp slot";
}

// The five-slot formation panel opened by name: the server's formation fills its slots, a tap
// places a listed hero and a drag moves the vanguard to slot 3 (two 0xA605, both answered; the
// heads move before the replies come); then the bag's awakening material opens its detail from
// the item pop-up.
TEST_F(ClientRun, TheFormationScriptPlacesAndMovesHeroesAndOpensAMaterialsDetail) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"formation.play", "formation.json",
                               {"FormationUIPanel opened", "client: sent 0xA601", "client: handled 0xA602",
                                "Slot_1/IconAnchor/13 is there", "client: sent 0xA605", "Slot_2/IconAnchor/12 is there",
                                "dropped on FormationUIPanel/RealPanel/Formation/Slots/Slot_3/IconAnchor",
                                "client: sent 0xA605", "Slot_3/IconAnchor/13 is there",
                                "client: panel \"CommonPropDetailPanel\" opened",
                                "client: panel \"AwakenMaterialDetailUIPanel\" opened"},
                               {"game server got message 0xA601, answered 0xA602",
                                "game server got message 0xA605, answered 0xA606",
                                "game server got message 0xA605, answered 0xA606"}});
}

TEST_F(ClientRun, TheLegionScriptFoundsAGuildFromTheOpenedGuildListAndVisitsAMember) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"legion.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "GuildPanel opened", "client: sent 0xA761",
                                "client: panel \"GuildPanel\" opened", "9001/NameLabel is there, showing \"Iron Oath\"",
                                "client: panel \"GuildIconPanel\" opened",
                                "client: sent 0xA765", "client: handled 0xA766", "client: panel \"GuildMainPanel\" opened",
                                "client: panel \"VisitTypePanel\" opened",
                                "client: sent 0xA779", "client: handled 0xA780", "client: sent 0xA759",
                                "client: panel \"GuildLogPanel\" opened", "client: panel \"GuildMgrPanel\" opened",
                                "client: sent 0xA769", "client: panel \"GuildApplyPanel\" opened", "client: sent 0xA771",
                                "Members/Grid/46/NameLabel is there", "client: panel \"GuildMemberPanel\" opened",
                                "client: sent 0xA773", "client: panel \"GuildInfoPanel\" opened", "client: sent 0xA775",
                                // The notice's reply handled before its picture.
                                "client: handled 0xA776", "pictured \"legion-notice\"",
                                "client: panel \"GuildSettingPanel\" opened", "client: sent 0xA777", "client: sent 0xA767",
                                "GuildMainPanel is gone", "GuildPanel is gone"},
                               {"game server got message 0xA761, answered", "game server got message 0xA765, answered",
                                "game server got message 0xA779, answered", "game server got message 0xA771, answered 0xA772, 0xA758",
                                "game server got message 0xA773, answered", "game server got message 0xA775, answered",
                                "game server got message 0xA777, answered", "game server got message 0xA767, answered 0xA768"}});
}

TEST_F(ClientRun, TheMutualStageScriptPlaysTheLaneBattleStageOnAutomaticToItsResult) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    // The first red hero falls (its kill tip), then the red towers and the red camp: the won
    // count-down, the report and the victory, before the 150 s row runs out: three stars, the
    // stage's conditions, the fight time and the stage's prizes; the server records the stage
    // (its list follows the end reply) and the stage selection the way back reopens shows the
    // next stage open.
    PlayAgainstThePeers(data, {"mutual-stage.play", "mutual-stage.json",
                               {"loaded scene \"city_001\"", "client: panel \"PassSelectPanel\" opened",
                                "client: panel \"PassDetailPanel\" opened", "client: sent 0xAA01",
                                "arena set-up: SIDE_Blue helper group", "arena set-up: SIDE_Red helper group",
                                "mutual-attack stage: 2 NPC heroes of \"50000031\" built",
                                "arena set-up: fight type 13, 2 blue and 4 red armies",
                                "lane battle: Duigong row 10108, 4 towers, 2 camps, 6 heroes",
                                "loaded scene \"zc_duigongGK\"", "client: panel \"FightPanel\" opened",
                                "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto", "fell, heroes killed 1 : 0",
                                "client: panel \"AttackMutualKillTipsPanel\" opened",
                                "lane battle: the red side's towers fell, its camp can be attacked",
                                "client: panel \"FightCheckDelayPanel\" opened", "AttackMutualManager.RequestFightEnd",
                                "client: sent 0xAA09",
                                "client: panel \"BRSuccessPanel\" opened",
                                "effect_ui_jiesuanshengli/Stars/3 is there",
                                "Conditions/ConProto(Clone)/Desc is there, showing \"通关即可\"",
                                "BRSuccessPanel/RealPanel/Time is there, showing \"",
                                "Grid/Item(Clone)/Name is there, showing \"小经验丹\"",
                                "client: panel \"BRBattleReportPanel\" opened", "loaded scene \"city_001\"",
                                "client: panel \"PassSelectPanel\" opened", "PassParent/pass_9/Stars is there",
                                "PassSelectPanel is gone", "MainUIPanel is there"},
                               {"game server got message 0xAA01, answered 0xAA02, 0xAA07\n",
                                "local-servers: 0xAA01 fight type 13, mode \"1,1,10108\"\n",
                                "game server got message 0xAA09, answered 0xAA06, 0xA517\n"}});
}

// The mutual attack against stored teams from the activity entry's "XiaLuXiangFeng" tile: the
// entry screen, entry 1's opponent from the world's "mutualAttack" section on the opponent screen,
// the start of the lane fight (type 11) from the world's arena-type fights, played on automatic:
// the first red hero falls (its kill tip), then the red towers and camp, so the result is the
// victory, reported well inside the 150 s lane row; it shows the prizes of entry 1's bag (its
// hero first), then the report and the way back to the city.
TEST_F(ClientRun, TheMutualAttackScriptGoesFromTheEntryAndOpponentScreensIntoTheLaneFight) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"mutual-attack.play", "mutual-attack.json",
                               {"client: panel \"ActivityEntryUIPanel\" opened",
                                "client: panel \"AttackMutualChoosePanel\" opened", "client: sent 0xE001",
                                "client: panel \"AttackMutualPanel\" opened", "client: sent 0xAA01",
                                "lane battle: Duigong row 1, 4 towers, 2 camps, 4 heroes",
                                "loaded scene \"zc_duigongGK\"", "client: panel \"FightPanel\" opened",
                                "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto", "fell, heroes killed 1 : 0",
                                "client: panel \"AttackMutualKillTipsPanel\" opened",
                                "lane battle: the red side's towers fell, its camp can be attacked",
                                "AttackMutualManager.RequestFightEnd", "client: sent 0xAA09",
                                "client: panel \"BRSuccessPanel\" opened",
                                "Grid/Item(Clone)/Name is there, showing \"红脸将军\"",
                                "client: panel \"BRBattleReportPanel\" opened", "loaded scene \"city_001\"",
                                "MainUIPanel is there"},
                               {"game server got message 0xE001, answered 0xE002",
                                "game server got message 0xAA01, answered 0xAA02, 0xAA07\n",
                                "local-servers: 0xAA01 fight type 11, mode \"720\"\n",
                                "game server got message 0xAA09, answered 0xAA06"}});
}

// The arena screen from the activity entry's arena tile: the arena NPC's function opens it, the
// rank tab pages through the world's ranking with its own buttons, my rank finds the role's row
// on page 2, the shop tab shows the arena store and buys its last badge (sold out after); a
// challenge is fought on automatic to its result
// and cards, and the city it leads back to opens the screen again.
TEST_F(ClientRun, TheArenaScriptPagesTheRankTabAndComesBackFromAChallenge) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"arena.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "client: panel \"ActivityEntryUIPanel\" opened",
                                "client: sent 0xA701", "client: panel \"AsyncPvpUIPanel\" opened",
                                "Grid/10 is there", "Grid/14 is there", "Grid/1 is there",
                                "Grid/13/Sprite_Me is there", "2Shop is there",
                                "Grid/102-40-38100041-1-0 is there", "client: panel \"SystemInfoPanel\" opened",
                                "client: sent 0xA105", "client: panel \"CommonItemGetPanel\" opened",
                                "Grid/102-40-38100041-1-1/Empty is there", "client: sent 0xAA01",
                                "loaded scene \"zc_jingjichang\"", "client: panel \"FightPanel\" opened",
                                "client: sent 0xAA09", "client: panel \"PvpResultPanel\" opened",
                                "client: panel \"SnatchResultPanel\" opened", "loaded scene \"city_001\"",
                                "client: panel \"AsyncPvpUIPanel\" opened", "AsyncPvpUIPanel is gone"},
                               {"game server got message 0xA701, answered 0xA702",
                                "game server got message 0xA703, answered 0xA704",
                                "game server got message 0xA703, answered 0xA704",
                                "game server got message 0xA703, answered 0xA704",
                                "game server got message 0xA703, answered 0xA704",
                                "game server got message 0xA105, answered 0xA106",
                                "game server got message 0xAA01, answered 0xAA02, 0xAA07",
                                "game server got message 0xAA09, answered 0xAA06",
                                "game server got message 0xA701, answered 0xA702"}});
}

// The real-time arena screen from the activity entry's tile: the envoy's function opens it with
// the world's standing, each tab is visited, the award of rank 3 is taken, and matching waits on
// "MatchingPanel" until its cancel.
TEST_F(ClientRun, TheRealTimeArenaScriptVisitsTheTabsTakesAnAwardAndCancelsAMatching) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"realtime-arena.play", nullptr,
                               {"client: panel \"ActivityEntryUIPanel\" opened", "client: panel \"SyncPvpPanel\" opened",
                                "client: sent 0xC009", "AwardCue is there", "Grid/1 is there", "client: sent 0xC019",
                                "Mall is there", "client: panel \"MilitaryAwardPanel\" opened", "client: sent 0xC015",
                                "AwardCue is gone", "client: sent 0xC001", "client: panel \"MatchingPanel\" opened",
                                "Reckon/time is there, showing \"02:00\"", "Actual/time is there, showing \"00:02\"",
                                "Actual/time is there, showing \"00:03\"",
                                "client: sent 0xC003", "MatchingPanel is gone", "SyncPvpPanel is gone"},
                               {"game server got message 0xC009, answered 0xC010",
                                "game server got message 0xC011, answered 0xC012",
                                "game server got message 0xC015, answered 0xC016",
                                "game server got message 0xC001, answered 0xC002",
                                "game server got message 0xC003, answered 0xC004"}});
}

// The real-time mutual attack from the activity entry's "ChangBanPo" tile: matching alone and
// its cancel, then a team opened by the role and filled by the world's two joiners, whose team
// matching is handed over to the local fight server: the set-up of battle type 3 loads the
// team-battle scene with its items, the field's pushes come in, a teammate's walk onto an item
// asks for its pick-up and the server's destroy follows; the end, the prizes, the victory panel,
// a card of the card prizes and back in the city.
TEST_F(ClientRun, TheTeamBattleScriptMatchesAloneThenFormsATeamOfThreeAndPlaysItsBattle) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"team-battle.play", nullptr,
                               {"client: panel \"AttackMutualPvpPanel\" opened", "client: sent 0xC041",
                                "client: panel \"MatchingPanel\" opened", "client: sent 0xC043",
                                "MatchingPanel is gone", "client: sent 0xC033",
                                "client: panel \"AttackMutualTeamPanel\" opened", "client: handled 0xC046",
                                "client: handled 0xC046", "Member2/Top/NameTitle is there", "client: sent 0xC041",
                                "client: panel \"MatchingPanel\" opened", "client: handled 0xC006",
                                "client: sent 0xFC01", "client: handled 0xFC02", "client: handled 0xFC12",
                                "loaded scene \"zc_duigongGK\"", "client: panel \"FightPanel\" opened",
                                "client: sent 0xFC33", "client: handled 0xFC34", "client: handled 0xFC51",
                                "client: handled 0xFC63", "client: handled 0xFC16", "client: sent 0xFC52",
                                "client: handled 0xFC53", "client: handled 0xFC65", "client: handled 0xC056",
                                "client: panel \"BRSuccessPanel\" opened", "client: panel \"SnatchResultPanel\" opened",
                                "loaded scene \"city_001\"", "MainUIPanel is there"},
                               {"game server got message 0xC041, answered 0xC042",
                                "game server got message 0xC043, answered 0xC044",
                                "game server got message 0xC033, answered 0xC034, 0xC046, 0xC046",
                                "game server got message 0xC041, answered 0xC042", "game server pushed 0xC006",
                                "fight server got message 0xFC01, answered 0xFC02, 0xFC12",
                                "fight server got message 0xFC33, answered 0xFC34", "fight server pushed 0xFC51",
                                "fight server pushed 0xFC63", "fight server pushed 0xFC16",
                                "fight server got message 0xFC52, answered 0xFC53", "fight server pushed 0xFC65",
                                "game server pushed 0xC056"}});
}

// A real-time arena fight from the activity entry's tile: the matching's fight-ready reply
// connects the client to the local fight server, the set-up shows the VS page and loads the
// fight scene, the rival's acts come in, the own hero's walk on the joystick goes up, and the won
// game over leads through the result panel and the card prizes back to the city.
TEST_F(ClientRun, TheRealTimeFightScriptPlaysAMatchFromTheVsPageToTheCards) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"realtime-fight.play", "realtime-fight.json",
                               {"client: panel \"SyncPvpPanel\" opened", "client: sent 0xC001",
                                "client: panel \"MatchingPanel\" opened", "client: handled 0xC006",
                                "client: sent 0xFC01", "client: handled 0xFC02", "client: handled 0xFC12",
                                "MatchingPanel is gone", "VSPanel is there", "loaded scene \"zc_jingjichang\"",
                                "client: panel \"FightPanel\" opened", "client: sent 0xFC33", "client: handled 0xFC34",
                                "client: handled 0xFC16", "client: handled 0xFC48",
                                "drag FightPanel/AnchorBottomLeft/Joystick/stick", "client: sent 0xFC15",
                                "client: handled 0xFC30",
                                "client: handled 0xC008", "client: panel \"PvpResultPanel\" opened",
                                "client: panel \"SnatchResultPanel\" opened", "client: sent 0xAB04",
                                "loaded scene \"city_001\"", "MainUIPanel is there"},
                               {"game server got message 0xC001, answered 0xC002", "game server pushed 0xC006",
                                "fight server got message 0xFC01, answered 0xFC02, 0xFC12",
                                "fight server got message 0xFC33, answered 0xFC34", "fight server pushed 0xFC16",
                                "fight server pushed 0xFC48", "fight server got message 0xFC15, a notice (no reply)",
                                "fight server pushed 0xFC30", "game server pushed 0xC008",
                                "game server got message 0xAB04"}});
}

// The melting screen from the HUD's smelting button: the crystal store asked for and listed, a
// recast, the one-key melt of the three bag pieces after its confirmation, and an exchange.
TEST_F(ClientRun, TheMeltingScriptRecastsMeltsThreePiecesAndExchangesCrystals) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"melting.play", "melting.json",
                               {"tap MainUIPanel/BottomRight/BottomFunc/3", "client: sent 0xA101",
                                "client: panel \"EquipMeltingUIPanel\" opened", "ShopUIGrid/10/ExchangeButton is there",
                                "TimeLabel is there, showing \"00:01:",
                                "client: sent 0xA459", "client: handled 0xA460",
                                "client: panel \"MeltAndRecastSucUIPanel\" opened", "client: sent 0xA459",
                                "client: handled 0xA460", "client: sent 0xA105", "client: handled 0xA106",
                                "client: panel \"CommonItemGetPanel\" opened",
                                "tap EquipMeltingUIPanel/RealPanel/MeltingRight/RefreshButton", "client: sent 0xA103",
                                "client: handled 0xA102"},
                               {"game server got message 0xA101, answered 0xA102",
                                "game server got message 0xA459, answered 0xD107, 0xA460",
                                "game server got message 0xA459, answered 0xD107, 0xA460",
                                "game server got message 0xA105, answered 0xD101, 0xA106",
                                "game server got message 0xA103, answered 0xA104, 0xA102"}});
}

// The melting screen's picker: an empty slot opens it, its rows appear, two marked pieces fill the
// slots and are melted, and the result panel lists what they gave; the forge's empty feed slot
// opens its picker, whose chosen piece shows in the info panel and is fed on confirming.
TEST_F(ClientRun, ThePickersScriptFillsTheMeltingSlotsFromThePickerAndShowsTheResult) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"pickers.play", "pickers.json",
                               {"tap MainUIPanel/BottomRight/BottomFunc/3", "client: panel \"EquipMeltingUIPanel\" opened",
                                "tap EquipMeltingUIPanel/RealPanel/MeltingLeft/AddEquip/0",
                                "client: panel \"EquipBackpackUIPanel\" opened", "Grid/0,9003,36000501 is there",
                                "Grid/2,9001,36000401/TheSelected is there", "EquipBackpackUIPanel is gone",
                                "client: sent 0xA459", "client: handled 0xA460",
                                "client: panel \"MeltAndRecastSucUIPanel\" opened", "TitleLabel is there, showing \"",
                                "MeltAndRecastSucUIPanel is gone", "client: panel \"NewEquipBuildUIPanel\" opened",
                                "tap NewEquipBuildUIPanel/RealPanel/EquipStrengUI/OnCenter/UIGrid/0",
                                "client: panel \"NewEquipBackpackUIPanel\" opened", "client: panel \"EquipBuildInfoUIPanel\" opened",
                                "NewEquipBackpackUIPanel is gone"},
                               {"game server got message 0xA459, answered 0xD107, 0xA460"}});
}

// The forge from the HUD's forge button: the list of the world's pieces, the auto-add preview and
// the strengthen, the one-key strengthen, another piece chosen, the special attribute panel, a
// refine, and the forge opened again from the equipment detail pop-up's strengthen button.
TEST_F(ClientRun, TheForgeScriptStrengthensAndRefinesTheWorldsPiecesAndOpensTheActivationPanel) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"forge.play", "forge.json",
                               {"tap MainUIPanel/BottomRight/BottomFunc/2", "client: panel \"NewEquipBuildUIPanel\" opened",
                                "LeftUiGrid/701/SelectedSprite is there", "LeftUiGrid/9106 is there",
                                "tap NewEquipBuildUIPanel/RealPanel/EquipStrengUI/OnCenter/AudoAddButton",
                                "client: sent 0xA455", "client: handled 0xA456", "client: sent 0xA463", "client: handled 0xA464",
                                "LeftUiGrid/703/SelectedSprite is there", "client: panel \"ActivateThePropUIPanel\" opened",
                                "ActivateList is there", "client: sent 0xA461", "client: handled 0xA462",
                                "client: panel \"EquipDetailShow\" opened", "client: panel \"NewEquipBuildUIPanel\" opened"},
                               {"game server got message 0xA455, answered 0xA456", "game server got message 0xA463, answered 0xA464",
                                "game server got message 0xA461, answered 0xA462"}});
}

// The road with a screenshot folder: each screen is shot once it has settled (the role screen
// after its fade-in; never the wait indicator), the road's own shots too, numbered in order, and index.html
// shows them with the play-script line that was running.
TEST_F(ClientRun, WithAScreenshotFolderTheRoadLeavesNumberedPicturesAndAnIndex) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    const fs::path shots = data / "shots";
    const std::string road = (fs::path(CLIENT_RUN_RESOURCES) / "LocalWorld/road.play").string();
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" + road + "'" +
                                   ScreenCheckOptions(shots),
                               {});
    EXPECT_EQ(r.status, 0) << r.output;
    ExpectNoScreenFindings(r.output);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(shots))
        if (e.path().extension() == ".png") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << r.output;
    std::ifstream indexFile(shots / "index.html");
    std::stringstream index;
    index << indexFile.rdbuf();
    size_t at = 0;
    // "NNN-frameF-Name.png", or "NNN-frameF-A+B.png" for panels that share a picture.
    auto names = [](const std::string& file, const std::string& name) {
        const std::string part =
            "+" + file.substr(file.find('-', 4) + 1, file.size() - file.find('-', 4) - 5) + "+";
        return part.find("+" + name + "+") != std::string::npos;
    };
    for (const char* name : {"LoginUIPanel", "LogIn", "CreateSelectRolePanel", "MainUIPanel", "City"}) {
        auto it =
            std::find_if(files.begin(), files.end(), [&](const std::string& f) { return names(f, name); });
        ASSERT_NE(it, files.end()) << name;
        // In the index in the order taken, which the numbers give.
        const size_t where = index.str().find("src=\"" + *it + "\"");
        ASSERT_NE(where, std::string::npos) << *it << "\n" << index.str();
        EXPECT_GT(where, at) << *it;
        at = where;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%03zu-", i + 1);
        EXPECT_EQ(files[i].rfind(number, 0), 0u) << files[i];
        EXPECT_NE(index.str().find(files[i]), std::string::npos) << files[i];
    }
    // The network wait indicator is never pictured: the screen under it is, once it has gone.
    for (const std::string& f : files) EXPECT_FALSE(names(f, "ReconnectingPanel")) << f;
    // The notice the script taps away in the frames it opens is pictured before the tap.
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [&](const std::string& f) { return names(f, "SystemNoticePanel"); }));
    EXPECT_NE(index.str().find("shot City"), std::string::npos) << index.str();
    EXPECT_NE(index.str().find("<code>line "), std::string::npos) << index.str();
    // Art the bundle lacks is summed up once, not warned piece by piece in every picture.
    EXPECT_EQ(r.output.find("(drawn flat)"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("UISprite: unknown sprite"), std::string::npos) << r.output;
    const size_t summary = r.output.find("client: art the bundle lacks, drawn as placeholders: ");
    ASSERT_NE(summary, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("art the bundle lacks", r.output.find('\n', summary)), std::string::npos) << r.output;
}

// The tests' peers in this process for the road into a new role's first fight: the configuration
// (the peers' files, the resource information naming the state server below), the resource
// packages, the state server's list of one server and a game server playing the road of a role
// without tutorial progress and the first fight's start and into-fight replies.
class FirstFightPeers {
public:
    FirstFightPeers() : state_(StateOptions()) {
        namespace role = peers::role;
        auto ann = role::Role(31, "Ann");
        ann->setHeroNo(30000001);  // the role scene shows the role's hero
        game_.OnMessage(0xA001, 0xA002, role::Verify(1, {ann}));
        game_.OnMessage(0xA007, 0xA006, role::Login(1, 31, 0));
        game_.OnMessage(0xFF02, 0xFF03, role::Time(1, 1'700'000'000'000));
        game_.OnMessage(0xA017, 0xA018, role::NewRoleDetail(31));
        game_.OnMessage(0xA573, 0xA574, role::Guide(1, role::kNoProgress));
        game_.OnMessage(0xAA01, 0xAA02, peers::stage::FirstFightStartReply());
        game_.OnMessage(0xAA01, 0xAA07,
                        peers::stage::FirstFightIntoFightReply(peers::role::kNewRoleMainHeroId, peers::role::kNewRoleMainHeroNo));
        auto list = std::make_shared<game::QueryServerListResp>();
        auto server = std::make_shared<game::QueryServerResp>();
        server->setServer("1/Local/127.0.0.1/" + std::to_string(game_.port()) + "/1/1/0/0");
        list->setCount(1);
        list->setServerList({server});
        state_.OnMessage(1, 2, list);
        std::string info = ReadFile(fs::path(CLIENT_PEER_HTTP_FILES) / "zor" / "Vesko" / "ResourceInfo.xml");
        const std::string key = "ID=\"StateServerPort\"";
        const size_t at = info.find(key);
        const size_t value = at == std::string::npos ? at : info.find("Value=\"", at);
        if (value != std::string::npos) {
            const size_t begin = value + 7;
            info.replace(begin, info.find('"', begin) - begin, std::to_string(state_.port()));
        }
        http_.OnRequest("/zor/Vesko/ResourceInfo.xml", [info](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, info, "text/xml"};
        });
        const fs::path packages = fs::path(CLIENT_RUN_RESOURCES) / "Raw";
        http_.ServeFolder("/Res/Iphone/", packages);
        http_.ServeFolder("/Res/", packages);
        http_.ServeFolder("/", CLIENT_PEER_HTTP_FILES);
    }
    std::string url() const { return http_.Url(""); }
    std::vector<int32_t> GameRequests() const {
        std::vector<int32_t> ids;
        for (const auto& r : game_.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }

private:
    static peers::GamePeer::Options StateOptions() {
        peers::GamePeer::Options o;
        o.serverName = "StateServer";
        o.lengthEndian = "1";
        return o;
    }
    peers::GamePeer game_;
    peers::GamePeer state_;
    peers::HttpPeer http_;
};

// The shipped client, as built, takes a role without tutorial progress from start-up through the
// log-in into its first fight: the into-fight reply loads the stage's battle scene and its battle
// root wakes (the first scene's receivers are what handle the replies on the way).
TEST_F(ClientRun, ANewRoleIsTakenFromStartUpIntoItsFirstStageBattle) {
    FirstFightPeers peers;
    WriteFile(root / "fight.play",
              "wait LoginUIPanel 60\n"
              "tap SystemNoticePanel/Public/AnchorCenter/Root/ConfirmButton\n"
              "tap LoginUIPanel/ShowAccountInfo/EnterGameButton\n"
              "wait CreateSelectRolePanel 30\n"
              "seconds 1\n"
              "tap CreateSelectRolePanel/CreateSelectRole/AnchorBottom/ButtonOk\n"
              "wait BattleRoot 40\n");
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" + (root / "fight.play").string() + "'",
                               {});
    EXPECT_EQ(r.status, 0) << r.output;
    size_t at = 0;
    for (const char* step : {"loaded scene \"Initialization\"", "loaded scene \"Login\"", "client: handled 0xA006",
                             "client: sent 0xA573", "client: sent 0xAA01 SERVER_START_FIGHT_REQ",
                             "client: handled 0xAA07 SERVER_INTOFIGHT_RESP", "loaded scene \"fb_000\"",
                             "client: panel \"FightPanel\" opened", "BattleRoot is there", "fight.play done"}) {
        at = r.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
    EXPECT_EQ(r.output.find("has no id matched"), std::string::npos) << "every reply on the road has its receiver\n"
                                                                       << r.output;
    const std::vector<int32_t> ids = peers.GameRequests();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 0xAA01), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 0xAB04), ids.end()) << "no join of the city";
}

TEST_F(ClientRun, APlayScriptStepThatNeverMatchesOrCannotBeReadStopsTheClient) {
    // A step that does not match in time fails the run (1); a script refused before the start is
    // a command line refused (2).
    struct Case { std::string script; const char* says; };
    const Case cases[] = {
        {"# waits for a panel that never opens\n\nwait NoSuchPanel 0.5\n", "road.play:3: \"wait NoSuchPanel 0.5\" did not match within 0.5 s"},
        {"seconds 0\ntap Nowhere/Button 0.2\n", "road.play:2: \"tap Nowhere/Button 0.2\" did not match"},
        {"wait LoginUIPanel\njump there\n", "road.play:2: unknown step \"jump\""},
        {"seconds soon\n", "road.play:1: seconds needs one number of seconds"},
        {"wait\n", "road.play:1: wait needs a target"},
        {"type LoginUIPanel\n", "road.play:1: type needs a target, one text"},
        {"shot\n", "road.play:1: shot needs one name"},
        {"open\n", "road.play:1: open needs a panel name"},
        {"shot a b\n", "road.play:1: shot needs one name"},
        {"type Nowhere/Input \"two words\" 0.2\n", "road.play:1: \"type Nowhere/Input \"two words\" 0.2\" did not match"},
        {"scene NoSuchScene 0.3\n", "road.play:1: \"scene NoSuchScene 0.3\" did not match within 0.3 s"},
        {"scene\n", "road.play:1: scene needs a scene name"},
        {"closed \"UI Root\" 0.3\n", "road.play:1: \"closed \"UI Root\" 0.3\" did not match"},
        {"closed a b c\n", "road.play:1: closed needs a target"},
        // Quotes: a target holding a space is quoted; an open quote is named; a "#" inside quotes
        // is text, not a comment.
        {"tap \"Panel/Scroll View/Item\n", "road.play:1: a quote (\") is not closed"},
        {"tap Panel/Scroll View/Item\n",
         "road.play:1: the time-out is not a number of seconds (a target that holds a space is quoted"},
        {"wait Panel/Scroll View/Item 3\n",
         "road.play:1: wait needs a target and at most a time-out (a target that holds a space is quoted"},
        {"text Nowhere/Label \"a #b\" 0.2\n", "road.play:1: \"text Nowhere/Label \"a #b\" 0.2\" did not match"},
        // Drags: both objects must be there; device views are not dragged.
        {"drag Nowhere/A\n", "road.play:1: drag needs the object dragged, the object dropped on"},
        {"drag a b 1 2\n", "road.play:1: drag needs the object dragged, the object dropped on"},
        {"drag a b soon\n", "road.play:1: the time-out is not a number of seconds"},
        {"drag view:name Nowhere\n", "road.play:1: drag moves objects of the game, not device views"},
        {"drag Nowhere/A \"UI Root\" 0.2\n", "road.play:1: \"drag Nowhere/A \"UI Root\" 0.2\" did not match within 0.2 s"},
        {"drag \"UI Root\" Nowhere/B 0.2\n", "road.play:1: \"drag \"UI Root\" Nowhere/B 0.2\" did not match within 0.2 s"},
        // Holds: a target and the time held; device views are not held.
        {"hold Nowhere/A\n", "road.play:1: hold needs a target and one number of seconds to hold it"},
        {"hold Nowhere/A soon\n", "road.play:1: hold needs a target and one number of seconds to hold it"},
        {"hold view:name 1\n", "road.play:1: hold presses objects of the game, not device views"},
        // Keys: a target and a key it knows; device views take no key.
        {"key Nowhere/Input\n", "road.play:1: key needs a target, a key and at most a time-out"},
        {"key Nowhere/Input tilde\n", "road.play:1: unknown key \"tilde\" (return, enter"},
        {"key view:#1325 return\n", "road.play:1: key presses keys on objects of the game, not device views"},
        {"key Nowhere/Input return 0.2\n", "road.play:1: \"key Nowhere/Input return 0.2\" did not match within 0.2 s"},
        // Device views: a target naming no view fails the step with its text.
        {"seconds 0\ntap view:NoSuchView 0.3\n", "road.play:2: \"tap view:NoSuchView 0.3\" did not match within 0.3 s"},
        {"wait view:#9999 0.2\n", "road.play:1: \"wait view:#9999 0.2\" did not match within 0.2 s"},
        {"type view:name Ada 0.2\n", "road.play:1: \"type view:name Ada 0.2\" did not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        WriteFile(root / "road.play", c.script);
        ClientResult r = RunClient(DataArg() + " --config-server http://127.0.0.1:1 --play '" + (root / "road.play").string() + "'");
        const bool played = std::string(c.says).find("did not match") != std::string::npos;
        EXPECT_EQ(r.status, played ? 1 : 2) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    ClientResult r = RunClient(DataArg() + " --play '" + (root / "none.play").string() + "'");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("cannot read the play script"), std::string::npos) << r.output;
}

// A run with --play ends with its script, and its status says how it went; --keep-running goes
// on after a script that passed until it is told to quit.
TEST_F(ClientRun, APlayRunEndsWithItsScriptAndItsStatusSaysHow) {
    struct Case {
        const char* script;
        const char* more;         // more options
        const char* signalAfter;  // a hang-up once this shows (null: the client ends by itself)
        int status;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {"seconds 0.2\n", "", nullptr, 0, {"end.play done", "client: stopped after"}},
        {"wait NoSuchPanel 0.5\n", "", nullptr, 1, {"did not match within 0.5 s: not there"}},
        {"wait NoSuchPanel 60\n", "", "play: line 1", 3,
         {"client: interrupted, quitting", "stopped at line 1: wait NoSuchPanel 60 before its end"}},
        {"seconds 0.2\n", "--keep-running", "the script passed; running until quit", 0,
         {"end.play done", "client: interrupted, quitting"}},
        // Frames that run out before the last step end a run that did not pass.
        {"wait NoSuchPanel 60\n", "--frames 5", nullptr, 3,
         {"stopped at line 1: wait NoSuchPanel 60 before its end (--frames 5 ran out)", "client: stopped after 5 frames"}},
        {"seconds 0\nwait NoSuchPanel 60\n", "--frames=0", nullptr, 3,
         {"stopped at line 1: seconds 0 before its end (--frames 0 ran out)"}},
        {"seconds 0\n", "--frames 50", nullptr, 0, {"end.play done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + c.more);
        WriteFile(root / "end.play", c.script);
        ClientResult r = RunClient(DataArg() + " --play '" + (root / "end.play").string() + "' " + c.more,
                                   {.signalAfter = c.signalAfter, .seconds = 60});
        EXPECT_EQ(r.status, c.status) << r.output;
        for (const char* line : c.says) EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
}

// A step that fails says why, names the open panels and how much of its path was found with what
// lies under it, and leaves a picture; the index of the pictures names the script at its top and
// ends with the outcome.
TEST_F(ClientRun, AFailedStepSaysWhatWasThereAndTheIndexEndsWithIt) {
    struct Case {
        const char* script;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {"wait NoSuchPanel 0.3\n", {"open panels: ", "no open panel or scene root is named \"NoSuchPanel\""}},
        // "MessageReceiver" is a kept root object of the first scene.
        {"wait MessageReceiver/NoSuchChild/Deeper 0.3\n",
         {"found \"MessageReceiver\", which holds no \"NoSuchChild\"; under it: "}},
        {"tap MessageReceiver/NoSuchChild 0.3\n", {"did not match within 0.3 s: not there"}},
        {"closed MessageReceiver 0.3\n", {"did not match within 0.3 s: still there"}},
        {"scene NoSuchScene 0.3\n", {"did not match within 0.3 s: the active scene is "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path shots = root / "shots";
        fs::remove_all(shots);
        WriteFile(root / "fails.play", std::string("shot start\n") + c.script);
        ClientResult r = RunClient(DataArg() + " --play '" + (root / "fails.play").string() + "' --screenshot-dir '" +
                                   shots.string() + "'");
        EXPECT_EQ(r.status, 1) << r.output;
        for (const char* line : c.says) EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
        bool pictured = false;
        for (const auto& e : fs::directory_iterator(shots)) pictured = pictured || e.path().filename().string().ends_with("-failed.png");
        EXPECT_TRUE(pictured) << r.output;
        const std::string index = ReadFile(shots / "index.html");
        const size_t title = index.find("<h2 id=\"run\">play script " + (root / "fails.play").string() + "</h2>");
        const size_t outcome = index.find("<p id=\"outcome\"><b>failed: ");
        ASSERT_NE(title, std::string::npos) << index;
        ASSERT_NE(outcome, std::string::npos) << index;
        EXPECT_LT(title, index.find("<figure")) << index;
        EXPECT_GT(outcome, index.rfind("</figure>")) << index;
        EXPECT_NE(index.find("fails.play:2: &quot;", outcome), std::string::npos) << index;
    }
    // A script that passes ends its index with "done".
    const fs::path shots = root / "passes";
    WriteFile(root / "passes.play", "shot start\n");
    ClientResult r = RunClient(DataArg() + " --play '" + (root / "passes.play").string() + "' --screenshot-dir '" +
                               shots.string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(ReadFile(shots / "index.html").find("<p id=\"outcome\"><b>done</b></p>\n</body>"), std::string::npos);
}

// Against the local servers: a tap waits until nothing covers its target and, when something does
// until the time-out, fails naming it (the log-in screen's notices lie over its enter button).
TEST_F(ClientRun, ATapOnACoveredTargetWaitsAndNamesWhatCoversIt) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    WriteFile(root / "covered.play", "wait LoginUIPanel 60\ntap LoginUIPanel/ShowAccountInfo/EnterGameButton 2\n");
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" +
                               (root / "covered.play").string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("covered.play:2: \"tap LoginUIPanel/ShowAccountInfo/EnterGameButton 2\" did not match "
                            "within 2 s: covered by SystemNoticePanel/"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("OnonLoginFinishedCallback"), std::string::npos) << "nothing was pressed\n" << r.output;
    // The list step names what there is to press, by full path.
    WriteFile(root / "list.play", "wait LoginUIPanel 60\nlist SystemNoticePanel\nlist\n");
    r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" + (root / "list.play").string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("play:   SystemNoticePanel/Public/AnchorCenter/Root/ConfirmButton tap"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("play:   LoginUIPanel/ShowAccountInfo/EnterGameButton tap"), std::string::npos) << r.output;
}

// Without a configuration server that answers, the client says so in one line with the addresses
// it tried, and the dialog it then shows is logged with its text and buttons.
TEST_F(ClientRun, AnUnreachableConfigurationServerIsNamedAndItsDialogLogged) {
    ClientResult r = RunClient(DataArg() + " --config-server http://127.0.0.1:1",
                               {.signalAfter = "client: dialog \"SystemInfoPanel\"", .seconds = 90});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("GameConfigUpdater: no usable answer from the configuration servers in 8 attempts (tried "
                            "http://127.0.0.1:1; last: "),
              std::string::npos)
        << r.output;
    const size_t dialog = r.output.find("client: dialog \"SystemInfoPanel\": \"");
    ASSERT_NE(dialog, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[", dialog), r.output.find('\n', dialog)) << "its button\n" << r.output;
    // With none given it says that at once.
    r = RunClient(DataArg(), {.signalAfter = "client: dialog \"SystemInfoPanel\"", .seconds = 90});
    EXPECT_NE(r.output.find("client: no configuration server given (--config-server URL or --addresses FILE"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("GameConfigUpdater: no configuration server is set"), std::string::npos) << r.output;
}

// The help of the client lists every play step; every program of the project calls an option it
// does not know unknown; the run command has help of its own.
TEST_F(ClientRun, TheHelpListsEveryPlayStepAndAnUnknownOptionIsCalledUnknown) {
    ClientResult r = RunClient("--help");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* step : {"  wait TARGET", "  text TARGET TEXT", "  tap TARGET", "  type TARGET TEXT", "  drag FROM TO", "  hold TARGET HELD",
                             "  seconds N", "  shot NAME", "  scene NAME", "  closed TARGET", "  open PANEL",
                             "  console TEXT", "  list [TARGET]", "--keep-running"})
        EXPECT_NE(r.output.find(step), std::string::npos) << step << "\n" << r.output;
    // Each step the parser knows is in the help: the parser's own list of them, from its message.
    WriteFile(root / "x.play", "jump\n");
    const std::string refused = RunClient("--play '" + (root / "x.play").string() + "'").output;
    const size_t open = refused.find("unknown step \"jump\" (");
    ASSERT_NE(open, std::string::npos) << refused;
    std::istringstream known(refused.substr(open + 21, refused.find(')', open) - open - 21));
    for (std::string step; std::getline(known, step, ',');) {
        step.erase(0, step.find_first_not_of(' '));
        EXPECT_NE(r.output.find("  " + step + " "), std::string::npos) << step << "\n" << r.output;
    }
    r = RunClient("--bogus");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("client: unknown option \"--bogus\""), std::string::npos) << r.output;
    r = RunClient("--keep-running");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--keep-running goes with --play"), std::string::npos) << r.output;

    const std::string command = "bash '" + (fs::path(CLIENT_SOURCE_DIR) / "scripts/run-client.sh").string() + "' --help 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string help;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) help.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0) << help;
    for (const char* rule : {"usage: scripts/run-client.sh", "--world FILE", "client running in the city until Ctrl-C",
                             "folder you run the command in"})
        EXPECT_NE(help.find(rule), std::string::npos) << rule << "\n" << help;
}

// An HTTP peer on 127.0.0.1 that answers every request with a body that never ends (no length,
// or a declared length far past any limit), until the client hangs up or a bound is reached.
class EndlessHttpPeer {
public:
    explicit EndlessHttpPeer(std::string headers) : headers_(std::move(headers)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndlessHttpPeer() {
        stop_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    // The most body bytes one request was sent before the client hung up.
    size_t mostSent() const { return mostSent_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            int c = ::accept(listen_, nullptr, nullptr);
            if (c < 0) continue;
            char request[4096];
            (void)::recv(c, request, sizeof request, 0);
            const std::string head = "HTTP/1.1 200 OK\r\n" + headers_ + "\r\n";
            ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string chunk(64 * 1024, '<');
            size_t sent = 0;
            // Bounded: 256 MiB at most, far past the limit, well short of hurting the machine.
            while (!stop_ && sent < (size_t{256} << 20)) {
                ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            mostSent_ = std::max(mostSent_.load(), sent);
            ::close(c);
        }
    }
    std::string headers_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> mostSent_{0};
    std::thread thread_;
};

// The bundled resources copied for one test, to be damaged there.
fs::path CopyResources(const fs::path& to) {
    fs::copy(fs::path(CLIENT_RUN_RESOURCES), to, fs::copy_options::recursive);
    return to;
}

// The built-in version list's entry of a package: its folder below Raw (Path).
std::string PackageFolder(const std::string& list, const std::string& id) {
    const size_t at = list.find("ID=\"" + id + "\"");
    if (at == std::string::npos) return {};
    const size_t path = list.find("Path=\"", at);
    if (path == std::string::npos) return {};
    const size_t end = list.find('"', path + 6);
    return list.substr(path + 6, end - path - 6);
}

void Truncate(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    WriteFile(file, bytes.substr(0, bytes.size() / 2));
}

// Hostile local inputs, each with its clear outcome: the client either sets the damage aside and
// reaches the log-in, or stops at the update failure dialog (whose retry runs the update again),
// or refuses with status 1; it never hangs, never buffers without bound, and the log names what
// was wrong.
TEST_F(ClientRun, HostileLocalInputsAreSetAsideRefusedOrReportedNeverLeftSilent) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    const fs::path raw = fs::path(CLIENT_RUN_RESOURCES) / "Raw";
    const std::string builtInList = ReadFile(raw / "ResVersion.xml");
    const std::string basicFolder = PackageFolder(builtInList, "Basic");
    ASSERT_FALSE(basicFolder.empty()) << builtInList;
    struct Case {
        const char* name;
        std::function<std::string()> prepare;  // damages a copy; gives extra arguments
        const char* until;                     // the line after which the client is told to quit
        std::vector<std::string> says;         // in the log
        std::vector<std::string> never;        // not in the log
        const char* asidePrefix;               // an entry of the data folder set aside, or null
    };
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    const std::string login = "loaded scene \"Login\"";
    const std::string stops = "LoadingMgr: the start-up stops before the log-in";
    const Case cases[] = {
        {"a folder as the local version list",
         [&] {
             fs::create_directories(data / "ResVersion.xml" / "inside");
             return std::string();
         },
         login.c_str(),
         {"the local list " + (data / "ResVersion.xml").string() + " is unreadable", login},
         {"本地资源列表解析失败"},
         "ResVersion.xml.corrupt-"},
        {"a truncated downloaded Basic package",
         [&] {
             std::string list = builtInList;
             const size_t v = list.find("Version=\"");
             list.replace(v, list.find('"', v + 9) + 1 - v, "Version=\"9.0\"");  // newer than the bundled
             WriteFile(data / "ResVersion.xml", list);
             fs::create_directories(data / basicFolder);
             fs::copy_file(raw / basicFolder / "Basic.unity3d", data / basicFolder / "Basic.unity3d");
             Truncate(data / basicFolder / "Basic.unity3d");
             return std::string();
         },
         login.c_str(),
         {"Basic.unity3d set aside as Basic.unity3d.corrupt-", login},
         {stops},
         "ResVersion.xml.corrupt-"},
        {"a truncated bundled Basic package",
         [&] {
             const fs::path res = CopyResources(root / "res");
             Truncate(res / "Raw" / basicFolder / "Basic.unity3d");
             return " --resources '" + res.string() + "'";
         },
         stops.c_str(),
         {"Basic.unity3d failed", stops, "the module Basic is incomplete"},
         {login},
         nullptr},
        {"a truncated module list",
         [&] {
             const fs::path res = CopyResources(root / "res");
             Truncate(res / "LoadAsset.xml");
             return " --resources '" + res.string() + "'";
         },
         stops.c_str(),
         {"LoadAsset: the module list is not well-formed", stops},
         {login},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::remove_all(root / "res");
        fs::create_directories(data);
        const std::string extra = c.prepare();
        ClientResult r =
            RunClient(DataArg() + " --config-server " + peers.url() + extra, {.signalAfter = c.until});
        EXPECT_EQ(r.status, 0) << r.output;
        for (const std::string& s : c.says)
            EXPECT_NE(r.output.find(s), std::string::npos) << s << "\n" << r.output;
        for (const std::string& s : c.never)
            EXPECT_EQ(r.output.find(s), std::string::npos) << s << "\n" << r.output;
        if (c.asidePrefix) {
            EXPECT_EQ(Entries(c.asidePrefix).size(), 1u) << r.output;
        }
    }
}

// A bundled Basic package whose message configuration is damaged (the archive itself is sound):
// the tables load, the start-up stops at the update failure dialog, and each retry runs the load
// again into an emptied table store, never meeting a key of the load before it.
TEST_F(ClientRun, EachRetryOfAStartUpThatStoppedOnTheMessageConfigurationLoadsTheTablesOnce) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    const fs::path res = CopyResources(root / "res");
    const std::string basicFolder = PackageFolder(ReadFile(res / "Raw" / "ResVersion.xml"), "Basic");
    ASSERT_FALSE(basicFolder.empty());
    const fs::path package = res / "Raw" / basicFolder / "Basic.unity3d";
    const std::string bytes = ReadFile(package);
    std::string error;
    auto contents = engine::bundle::ReadBundle(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &error);
    ASSERT_TRUE(contents) << error;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    const std::string manifest = engine::bundle::WriteManifest(contents->manifest);
    entries.emplace_back(std::string(engine::bundle::kManifestEntry), std::vector<uint8_t>(manifest.begin(), manifest.end()));
    bool damaged = false;
    for (auto& [name, entry] : contents->entries) {
        if (name.find("function-config") != std::string::npos) {
            entry.assign(entry.size() / 2, uint8_t{0x5a});
            damaged = true;
        }
        entries.emplace_back(name, std::move(entry));
    }
    ASSERT_TRUE(damaged);
    const std::vector<uint8_t> zip = engine::bundle::WriteArchive(entries);
    WriteFile(package, std::string(zip.begin(), zip.end()));
    const std::string retry = "tap SystemInfoPanel/RealPanel/Info/ButtonEnter\nclosed SystemInfoPanel 20\n";
    WriteFile(root / "retry.play", "wait SystemInfoPanel 90\n" + retry + "wait SystemInfoPanel 90\n" + retry +
                                       "wait SystemInfoPanel 90\n");
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --resources '" + res.string() +
                                   "' --play '" + (root / "retry.play").string() + "'",
                               {.seconds = 240});
    EXPECT_EQ(r.status, 0) << r.output;
    size_t stops = 0;
    for (size_t at = r.output.find("did not load whole"); at != std::string::npos;
         at = r.output.find("did not load whole", at + 1))
        ++stops;
    EXPECT_EQ(stops, 3u) << r.output;  // the first start and two retries
    EXPECT_EQ(r.output.find("duplicate key"), std::string::npos) << r.output;
}

// A configuration server whose answer never ends, or declares a length past any limit: the
// request fails at the limit with the reason in the log, and the start-up shows its dialog.
TEST_F(ClientRun, AnEndlessAnswerFailsAtItsLimitInsteadOfFillingMemory) {
    for (const char* headers : {"Content-Type: text/xml\r\nConnection: close\r\n",
                                "Content-Type: text/xml\r\nContent-Length: 900000000000\r\n"}) {
        SCOPED_TRACE(headers);
        EndlessHttpPeer peer(headers);
        ASSERT_GT(peer.port(), 0);
        ClientResult r =
            RunClient(DataArg() + " --config-server http://127.0.0.1:" + std::to_string(peer.port()),
                      {.signalAfter = "Body larger than 4194304 bytes"});
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("Body larger than 4194304 bytes"), std::string::npos) << r.output;
        EXPECT_LT(peer.mostSent(), size_t{64} << 20) << "the client read on past its limit";
    }
}

TEST_F(ClientRun, AFolderAsPlayScriptIsRefusedAndAQuotedLineShowsItsControlBytesEscaped) {
    fs::create_directories(root / "folder.play");
    ClientResult r = RunClient(DataArg() + " --play '" + (root / "folder.play").string() + "'");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("cannot read the play script " + (root / "folder.play").string()),
              std::string::npos)
        << r.output;

    WriteFile(root / "escape.play", "jump \x1b[2J\x07there\n");
    r = RunClient(DataArg() + " --play '" + (root / "escape.play").string() + "'");
    EXPECT_EQ(r.status, 2) << r.output;
    for (const char* part : {"escape.play:1: unknown step \"jump\" (", "): jump \\x1b[2J\\x07there\n"}) {
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    }
    EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << "no raw escape byte reaches the terminal";
}

// The registration script against the local servers: the log-in screen's form registers a new
// account at the statistics kit's registration service, whose reply comes back to the game.
TEST_F(ClientRun, TheRegisterScriptRegistersAnAccountAtTheLocalRegistrationService) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PeerProcess peers;
    ASSERT_TRUE(peers.Start()) << peers.Output();
    const std::string script = (fs::path(CLIENT_SOURCE_DIR) / "resources/LocalWorld/register.play").string();
    ClientResult r = RunClient(DataArg() + " --config-server " + peers.url() + " --play '" + script + "'" +
                                   ScreenCheckOptions(root / "shots"),
                               {});
    EXPECT_EQ(r.status, 0) << r.output;
    ExpectNoScreenFindings(r.output);
    size_t at = 0;
    for (const char* step : {"tap LoginUIPanel/Registration/RegisAndLoginButton",
                             "statistics plug-in: commonRegisterFinished (msgcode 1)",
                             "InputAccAndPsw/AccountInput/Label is there, showing \"localhero1\"", "register.play done"}) {
        at = r.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
    const std::string served = peers.Stop();
    EXPECT_NE(served.find("local-servers: POST /register/user/RegisterServlet\n"), std::string::npos) << served;
}

// The gift packages window from the HUD's gift entry: today signed from the calendar (0xCC03), a
// log-in gift taken (0xCC07) with its gain panel, the level tab, and the online tab counting down
// to a gift that is then taken (0xB107).
TEST_F(ClientRun, TheGiftsScriptSignsInTodayAndTakesALogInGiftAndAnOnlineGiftOnceItsTimeIsUp) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"gifts.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopRight/ActivityRoot/Cimelia",
                                "client: panel \"GiftPackagesUIPanel\" opened", "ItemGrid/04/effect_ui_libao is there",
                                "client: panel \"PackageDetailPanel\" opened", "client: sent 0xCC03",
                                "client: panel \"PackageGainPanel\" opened", "ItemGrid/04/Flag is there",
                                "ItemGrid/003 is there", "client: sent 0xCC07", "client: panel \"PackageGainPanel\" opened",
                                "tap GiftPackagesUIPanel/RealPanel/TypeBtns/2_DengJi", "ItemGrid/004 is there",
                                "TypeBtns/3_ZaiXian/Prompt is there", "client: sent 0xB107",
                                "GiftPackagesUIPanel is gone"},
                               {"game server got message 0xCC03, answered 0xCC04",
                                "game server got message 0xCC07, answered 0xCC08",
                                "game server got message 0xB107, answered 0xB108"}});
}

// The activities script: the HUD's entry opens the time-limited window, the gamble draws once
// and again (the second pausing for the hero's reveal) and a tier of the recharge activity is
// taken with its gain panel.
TEST_F(ClientRun, TheActivitiesScriptDrawsOnTheGambleAndTakesATier) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"activities.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopRight/ActivityRoot/Grid/Icon_5004",
                                "client: panel \"ActivityUIPanel\" opened", "ItemGrid/1_登录一天 is there",
                                "client: sent 0xB129", "ResultItem/00Activity is there",
                                "client: panel \"GetHeroUIPanel\" opened", "ResultItemGrid/06Activity is there",
                                "client: panel \"PackageGainPanel\" opened", "ActivityUIPanel is gone"},
                               {"game server got message 0xB125, answered 0xB126",
                                "game server got message 0xB129, answered 0xB130"}});
}

// The first-charge script (its world firstcharge.json): the HUD's entry opens the reward panel with
// its icons and the dressed model, its button claims the reward (0xB103) with the gain panel; in the
// standing window the plan is bought (0xB131) and a recharge reward claimed (0xB123).
TEST_F(ClientRun, TheFirstChargeScriptClaimsTheRewardBuysThePlanAndTakesARechargeReward) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"firstcharge.play", "firstcharge.json",
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopRight/ActivityRoot/Grid/Icon_5002",
                                "client: panel \"FirstChargeUIPanel\" opened", "RewardIcon_03_38100001 is there",
                                "AvatarRoot/3011 is there", "client: sent 0xB103", "client: panel \"PackageGainPanel\" opened",
                                "tap MainUIPanel/TopRight/ActivityRoot/Activity_2",
                                "client: panel \"PersistentActivityUIPanel\" opened", "client: sent 0xB131",
                                "client: sent 0xB123", "client: panel \"PackageGainPanel\" opened",
                                "PersistentActivityUIPanel is gone"},
                               {"game server got message 0xB103, answered 0xB104",
                                "game server got message 0xB131, answered 0xB132",
                                "game server got message 0xB123, answered 0xB124"}});
}

// The tasks from the city: the HUD's task box fills from the task query and walks the role to
// the main task's NPC; the task window takes the tasks in, and a daily task's reward is claimed
// (0xA553), its row gone, the reward window open and the task the hand-in opened listed.
TEST_F(ClientRun, TheTasksScriptWalksToTheMainTasksNpcAndClaimsADailyTask) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"tasks.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "TaskWidget/Root is there",
                                "tap MainUIPanel/Left/TaskWidget/Root/bg", "client: panel \"TaskPanel\" opened",
                                "Grid/5_3001 is there", "ItemGrid/task002002_2002/ButtonReward is there",
                                "client: sent 0xA553", "client: panel \"PackageGainPanel\" opened",
                                "ItemGrid/task017002_7002 is there", "TaskPanel is gone"},
                               {"game server got message 0xA551, answered 0xA552",
                                "game server got message 0xA553, answered 0xA554, 0xA552"}});
}

// The shop window's recharge tab from the HUD's store entry with the world's products; a tapped
// gold pack is checked (0xA585), its order taken from the local order service and registered
// (0xA041), and the store SDK refuses the payment.
TEST_F(ClientRun, TheRechargeScriptOpensTheShopAndBuysAProductThroughTheChannel) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"recharge.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/Right/Store",
                                "client: panel \"ShopUIPanel\" opened", "ItemGrid/08 is there", "client: sent 0xA585",
                                "client: sent 0xA041", "store SDK: purchases are not available", "ShopUIPanel is gone"},
                               // The servers print each 50 ms what came, HTTP first: the order
                               // request is listed before the registration that follows it, and
                               // the check that came before it is read from the closing summary.
                               {"POST /order/passport/login/createImprestOrder.do",
                                "game server got message 0xA041, answered 0xA042", "0xA585 x1 -> 0xA586"}});
}

// The calendar's sign-in and the shop window's item and welfare tabs: today signed from the
// gift window (0xCC03) and its gain panel, then a sale box bought at once (0xA589) and a welfare
// item through the quantity window (0xA593).
TEST_F(ClientRun, TheSignInScriptSignsInTodayAndBuysASaleBoxAndAWelfareItem) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"signin.play", nullptr,
                               {"client: panel \"GiftPackagesUIPanel\" opened", "client: sent 0xCC03",
                                "client: panel \"PackageGainPanel\" opened", "client: panel \"ShopUIPanel\" opened",
                                "ItemGrid/1 is there", "client: sent 0xA589", "ItemGrid/38300021_1 is there",
                                "client: panel \"BuyItemPanel\" opened", "client: sent 0xA593", "BuyItemPanel is gone",
                                "ShopUIPanel is gone"},
                               {"game server got message 0xCC03, answered 0xCC04",
                                "game server got message 0xA589, answered 0xA590",
                                "game server got message 0xA593, answered 0xA594"}});
}

// The VIP window from the HUD's VIP badge, over the recharge window: paged, and the player's
// level's gift bag claimed (0xA583) and shown.
TEST_F(ClientRun, TheVipScriptPagesTheVipWindowAndClaimsTheLevelsGiftBag) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"vip.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopLeft/Head/VIPInfo/Effect",
                                "client: panel \"ShopUIPanel\" opened", "client: panel \"VIPUIPanel\" opened",
                                "client: sent 0xA583", "client: panel \"PackageGainPanel\" opened"},
                               {"game server got message 0xA583, answered 0xA584"}});
}

// The social and sharing scripts: each reaches its window from the city against the local
// servers (the friend list's reply opening the friends window, the club's the club window: the
// clubs to join, a join answered at once, the own club's lobby and its event list; the
// settings screen's share entry the sharing screen and its reward, its notification entry the
// notification settings, its change of role the log-out).
TEST_F(ClientRun, TheSocialAndShareScriptsReachTheirWindows) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    const PlayRun runs[] = {
        // A gift given and one received, an application agreed and the new friend's row; the
        // first mail read, its attachments taken and the next mail shown.
        {"friends.play", "friends.json",
         {"client: panel \"MainUIPanel\" opened", "client: panel \"FriendsPanel\" opened", "client: sent 0xBB17",
          "0-40-18/Info/ButtonGift is gone", "client: sent 0xBB19", "NoDataTips/Tips is there, showing", "client: sent 0xBB07",
          "Grid/0-43-9 is there", "FriendsPanel is gone", "client: panel \"MailPanel\" opened", "client: sent 0xD008",
          "client: sent 0xD020", "Grid/1 is gone", "MailContent/Title is there", "MailPanel is gone"},
         {"game server got message 0xBB17, answered 0xBB18", "game server got message 0xBB19, answered 0xBB20",
          "game server got message 0xBB07, answered 0xBB08", "game server got message 0xD008, answered 0xD009",
          "game server got message 0xD020, answered 0xD021"}},
        {"club.play", nullptr,
         {"client: panel \"MainUIPanel\" opened", "client: panel \"GuildUIPanel\" opened", "client: sent 0xBB29",
          "Member_0000_", "Event_0004/Content is there", "client: panel \"CommonItemGetPanel\" opened", "Dev_2/BtnDev is there",
          "GuildUIPanel is gone"},
         {"game server got message 0xBB27, answered 0xBB28\n", "game server got message 0xBB33, answered 0xBB34\n",
          "game server got message 0xBB29, answered 0xBB30\n", "game server got message 0xBB37, answered 0xBB38\n",
          "game server got message 0xA101, answered 0xA102\n", "game server got message 0xA105, answered 0xA106\n"}},
        {"chat.play", nullptr,
         {"client: panel \"ChatPanel\" opened", "showing \"Hello everyone \"", "client: sent 0xD001",
          "Table/Pop04_Fay_43_1_ is there", "return pressed on", "client: sent 0xD001", "client: sent 0xFF1E",
          "GMSelection_0/Selection_0_0 is there", "ChatPanel is gone"},
         {"game server got message 0xD001, answered 0xD002, 0xD002, 0xD002\n",
          "game server got message 0xD001, answered 0xD002, 0xD002, 0xD002\n",
          "game server got message 0xFF1E, answered 0xFF1F\n"}},
        {"share.play", nullptr,
         {"client: panel \"SettingsPanel\" opened", "client: panel \"WeChatShareUIPanel\" opened",
          "client: panel \"PackageGainPanel\" opened"}},
        // The graphics settings; a gift code refused empty (nothing sent) and then by the server;
        // the notification settings asked for and shown; the log-out back to the role selection.
        {"settings.play", nullptr,
         {"client: panel \"SettingsPanel\" opened", "GraphicsInfo is gone",
          "client: dialog \"SystemInfoWordTipsPanel\": \"请输入兑换码\"", "ChatInput/Label is there, showing \"GIFT2026\"",
          "client: sent 0xA02E", "client: dialog \"SystemInfoWordTipsPanel\": \"操作失败\"", "Encash is gone",
          "client: panel \"PushSettingsUIPanel\" opened", "PushSettingsUIPanel is gone",
          "SceneManager: loaded scene \"Login\"", "client: panel \"CreateSelectRolePanel\" opened"},
         {"game server got message 0xA02E, answered 0xA02F\n", "game server got message 0xB301, answered 0xB302\n",
          "game server got message 0xA015, answered 0xA016\n"}},
    };
    for (const PlayRun& run : runs) {
        SCOPED_TRACE(run.script);
        PlayAgainstThePeers(data, run);
    }
}

// A club created through the create dialog and the icon picker by a role without one, the own
// club's exchange and development tabs: a purchase and a donation, the club asked for again.
TEST_F(ClientRun, TheClubCreateScriptCreatesAClubBuysInItsExchangeAndDonates) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"club-create.play", nullptr,
                               {"client: panel \"MainUIPanel\" opened", "client: panel \"GuildUIPanel\" opened",
                                "client: panel \"GuildCreatePanel\" opened", "client: panel \"GuildIconChoosePanel\" opened",
                                "Club_7/Choose is there", "GuildIconChoosePanel is gone", "client: sent 0xBB25",
                                "GuildCreatePanel is gone", "Member_0000_31/Name is there", "client: sent 0xA105",
                                "client: panel \"CommonItemGetPanel\" opened", "client: sent 0xBB45", "client: sent 0xBB27",
                                "GuildUIPanel is gone"},
                               {"game server got message 0xBB25, answered 0xBB26\n", "game server got message 0xA105, answered 0xA106\n",
                                "game server got message 0xBB45, answered 0xBB46\n"}});
}

// The carnival script (its world carnival.json): the HUD's entry opens the carnival on day 1's
// rewards, the login reward is claimed (0xB119) with its gain panel, and the HUD's gift entry then
// opens the gift packages window on its log-in page (the main hero below the sign-in's level).
TEST_F(ClientRun, TheCarnivalScriptClaimsDayOnesRewardThenOpensTheGiftPackages) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"carnival.play", "carnival.json",
                               {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopRight/ActivityRoot/Grid/Icon_5003",
                                "client: panel \"SevenDaysUIPanel\" opened", "Type_1/IconGrid/03 is there",
                                "client: sent 0xB119", "client: panel \"PackageGainPanel\" opened",
                                "SevenDaysUIPanel is gone", "client: panel \"GiftPackagesUIPanel\" opened",
                                "ItemGrid/002 is there", "GiftPackagesUIPanel is gone"},
                               {"game server got message 0xB117, answered 0xB118",
                                "game server got message 0xB119, answered 0xB120"}});
}

// Silver and the store from the city: the HUD's silver button, a continuous purchase of three
// lines, then the trader entry's store window and a row bought out.
TEST_F(ClientRun, TheShopScriptBuysSilverContinuouslyAndARowOfTheStore) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(data, {"shop.play", "shop.json",
                               {"client: panel \"AddSilverUIPanel\" opened", "LabelNum is there, showing \"[452916]0/5\"",
                                "client: sent 0xD108", "LabelNum is there, showing \"[452916]3/5\"",
                                "client: panel \"ShopPanel\" opened", "client: sent 0xA105",
                                "Grid/402-40-38100041-1-1-2/Empty is there"},
                               {"game server got message 0xD110, answered 0xD111\n",
                                "game server got message 0xD108, answered 0xD109\n",
                                "game server got message 0xD110, answered 0xD111\n",
                                "game server got message 0xA101, answered 0xA102\n",
                                "game server got message 0xA107, answered 0xA108\n",
                                "game server got message 0xA105, answered 0xA106\n"}});
}

}  // namespace
}  // namespace client_run_test
