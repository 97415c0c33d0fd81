// The bundled play scripts that reach a screen by taps from the city, played by the built client
// against the local servers on the script's world: the log shows the steps the script passes in
// order, the servers list what answered them, and at the stop no request is left unanswered.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "LocalServersProcess.h"

namespace client_run_roads_test {
namespace {

namespace fs = std::filesystem;

struct Road {
    const char* script;
    const char* world;  // beside the script, or null for the default
    std::vector<const char*> passes;        // lines of the client's log, in order
    std::vector<const char*> served = {};   // lines of the servers' listing, in order
    std::vector<std::string> options = {};  // more options of the client's command line
};

class ClientRunRoads : public apptest::RunFolderTest {
protected:
    ClientRunRoads() : RunFolderTest("client-run-roads") {}

    void Play(const Road& road) {
        SCOPED_TRACE(road.script);
        const fs::path folder = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
        std::vector<std::string> serverArgs;
        if (road.world) serverArgs = {"--world", (folder / road.world).string()};
        apptest::PeerProcess servers;
        ASSERT_TRUE(servers.Start(serverArgs)) << servers.Output();
        const std::string url = servers.url();
        const fs::path data = root / road.script;
        const std::string script = (folder / road.script).string();
        std::vector<std::string> args{"--data", data.string(), "--config-server", url, "--play", script};
        // The pop-up SDK's passport service and the order service of the local servers, as an
        // addresses file sets them.
        for (const char* profile : {"popupProduction", "popupSandbox"})
            args.insert(args.end(), {"--sdk-setting", std::string(profile) + ".passportHost=" + url + "/popup"});
        for (const char* env : {"production", "debug"})
            for (const char* name : {"paymentHost", "passportHost"})
                args.insert(args.end(), {"--order-setting", std::string(env) + "." + name + "=" + url + "/order"});
        args.insert(args.end(), road.options.begin(), road.options.end());
        const std::vector<std::string> check = apptest::ScreenCheckArgs(root / (road.script + std::string("-shots")));
        args.insert(args.end(), check.begin(), check.end());
        const std::string done = "play: " + script + " done";
        const apptest::ClientResult run = apptest::RunClient(args, {.seconds = 240});
        const int status = run.status;
        const std::string& output = run.output;
        EXPECT_EQ(status, 0) << output;
        apptest::ExpectNoScreenFindings(output);
        apptest::ExpectNoMissingBattleArt(output);
        size_t from = 0;
        for (const char* step : road.passes) {
            from = output.find(step, from);
            ASSERT_NE(from, std::string::npos) << step << "\n" << output;
        }
        const std::string& served = servers.Stop();
        from = 0;
        for (const char* line : road.served) {
            from = served.find(line, from);
            ASSERT_NE(from, std::string::npos) << line << "\n" << served;
        }
        EXPECT_NE(served.find("local-servers: 0 unanswered\n"), std::string::npos) << served;
        EXPECT_EQ(served.find("UNANSWERED"), std::string::npos) << served;
    }
};

// On the App Store channel (named by the bundle identifier) the channel's advertisement over the
// log-in is closed and the HUD shows the phone-binding entry, which opens the binding window; its button hands over to the pop-up SDK's screen: a
// code asked for and a number bound at the local passport service, the game's notice sent.
TEST_F(ClientRunRoads, TheBindPhoneScriptOpensTheWindowFromTheHudOnTheAppStoreChannel) {
    Play({"bind-phone.play", nullptr,
          {"client: bundle identifier com.example.zor.appstore", "view:kitAd is gone", "tap MainUIPanel/TopRight/ActivityRoot/Grid/Icon_5001",
           "client: panel \"BindPhoneUIPanel\" opened", "pop-up SDK: the phone binding screen opens",
           "view:bindview is gone", "client: sent 0xB109", "client: panel \"BindPhoneUIPanel\" closed"},
          {"POST /popup/passport/login/mobileAuth.do (type 1)", "POST /popup/passport/login/mobileAuth.do (type 2)",
           "game server got message 0xB109"},
          {"--bundle-id", "com.example.zor.appstore"}});
}


// A hero at level 23 (world herobreak.json): its level-up button opens the break-through panel
// for the break level 24 with the break item 2/2 and the level's gains; the break button levels
// it (0xA405, answered with the bag notice and 0xA406), the panel shows 0/2 and, closed, the
// detail screen level 24.
TEST_F(ClientRunRoads, TheHeroBreakScriptBreaksThroughLevel24FromTheDetailScreen) {
    Play({"herobreak.play", "herobreak.json",
          {"client: panel \"NewHeroDetailUIlPanel\" opened", "AwakenManage/LabelLv is there, showing \"Lv:23\"",
           "tap NewHeroDetailUIlPanel/RealPanel/Info/AwakeningPanel/ButtonManage/UpLevelBtn",
           "client: panel \"HeroBreakUIPanel\" opened", "PropHead/LabelProgress is there, showing \"2/2\"",
           "ScrollView/Grid/1 is there, showing \"生命+150\"", "tap HeroBreakUIPanel/RealPanel/Info/ButtonBreak",
           "client: sent 0xA405", "client: handled 0xA406",
           "PropHead/LabelProgress is there, showing \"0/2\"", "client: panel \"HeroBreakUIPanel\" closed",
           "AwakenManage/LabelLv is there, showing \"Lv:24\""},
          {"game server got message 0xA405, answered 0xD101, 0xA406"}});
}

// The daily task whose condition is "bljd" (world defend.json): its go button closes the task
// window and asks for the defend activities (0xE005); the reply opens the defend activity screen,
// whose first activity starts the tower-defence fight (fight type 12): the HUD's defence display
// shows the first of the two waves; played on automatic to its end report and the success panel
// with the wave reached.
TEST_F(ClientRunRoads, TheDefendScriptGoesFromTheDailyTaskToATowerDefenceFightsResult) {
    Play({"defend.play", "defend.json",
          {"client: panel \"TaskPanel\" opened", "task012005_2005/ButtonGoTo is there",
           "tap \"TaskPanel/RealPanel/EveryDayTask/Panel/Scroll View/ItemGrid/task012005_2005/ButtonGoTo\"",
           "client: sent 0xE005", "client: panel \"TaskPanel\" closed", "client: panel \"RobFirePanel\" opened",
           "RealPanel/Count is there, showing \"3\"", "tap RobFirePanel/RealPanel/Items/Item1/Btn1",
           "client: sent 0xAA01", "loaded scene \"zc_fangshouGK\"", "client: panel \"FightPanel\" opened",
           "Boci/Num is there, showing \"1/2\"", "client: sent 0xAA09", "client: panel \"BRSuccessPanel\" opened", "BRSuccessPanel/RealPanel/RobFire is there"},
          {"game server got message 0xE005, answered 0xE006\n", "game server got message 0xAA01, answered 0xAA02, 0xAA07\n",
           "local-servers: 0xAA01 fight type 12, mode \"1\"\n", "game server got message 0xAA09, answered 0xAA06\n"}});
}

}  // namespace
}  // namespace client_run_roads_test
