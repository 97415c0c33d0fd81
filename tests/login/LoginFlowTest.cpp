// From start-up to the role scene: the first scene change from "Initialization" loads the
// tables and asks the state-server peer for its servers, the "Login" scene opens the log-in
// screen with them, the player picks page "11-20" and a server, signs in through the native
// side, and the game peer on that server's port receives one verification whose reply's two
// roles reach the role scene behind the fade.
#include <filesystem>
#include <fstream>
#include <random>

#include "LoginFixture.h"
#include "audio/AudioManager.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/StateServerManager.h"
#include "peers/GamePeer.h"
#include "platform/engine/SceneManager.h"
#include "startup/LoadingMgr.h"
#include "support/ShippedWorld.h"

namespace logintest::login_flow_test {
namespace {

namespace fs = std::filesystem;

// A private copy of the bundled resources whose "Loading" and "Login" scenes carry no UI root
// of their own (the test's root is kept across the loads); "Login" keeps its scene objects.
class ResourceCopy {
public:
    ResourceCopy() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("loginflow_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
            fs::copy(entry.path(), root_ / entry.path().filename(), fs::copy_options::recursive);
        std::ofstream(root_ / "Scenes" / "Loading.scene.json", std::ios::trunc) << R"({ "name": "Loading", "roots": [] })";
        std::ofstream(root_ / "Scenes" / "Login.scene.json", std::ios::trunc) << R"({ "name": "Login", "roots": [
            { "name": "LoginMain", "components": [ { "type": "LoginMain" } ] },
            { "name": "CreateSelectRoleMgr", "components": [ { "type": "CreateSelectRoleMgr" } ] } ] })";
    }
    ~ResourceCopy() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    engine::testing::World::Options Options() const {
        engine::testing::World::Options o;
        o.resourcesRoot = root_;
        return o;
    }

private:
    fs::path root_;
};

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name;
}

class LoginFlow : public ::testing::Test {
protected:
    // The world boots in the shipped first scene: its kept receivers (the role receiver pumps
    // the replies), sound manager and UI root serve the whole road; the test plays the
    // start-up's last step itself (Load("Login") behind the loading panel).
    void SetUp() override {
        ResetShared();
        // The test's phone is charged: the log-in screen's battery gauge warns of nothing.
        game::native::NativeSide::Instance().SetReturn("U3DgetBatteryLevel", game::native::NativeValue::Double(80));
        game::XmlFile::Reset();
        ASSERT_TRUE(world.booted());
        StartBridge();
        game::Client::GameSocket().setCryptoType(0);
        game::LoadingMgr::enterGame = false;
    }
    void TearDown() override {
        game::Client::StateServerSocket().DisconnectNow();
        game::Client::StateServerSocket().WaitForCompletions();
        ResetNetwork();
        ResetShared();
        game::GlobalData::stateServerIp.clear();
        game::XmlFile::Reset();
    }
    // Steps frames (bounded by wall time) while the real connections and the table load run.
    bool Until(const std::function<bool()>& predicate, float seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(200us);
        }
        return true;
    }
    std::string Path(const std::string& rest) const { return kPanel + rest; }

    ResourceCopy copy_;
    game::testing::ShippedWorld world{copy_.Options()};
};

TEST_F(LoginFlow, FromStartUpThroughTheServerListToTheRoleScene) {
    peers::GamePeer game;
    peers::AnswerVerification(game, peers::VerifyWithTwoRoles("acc-77"));
    peers::GamePeer::Options so;
    so.serverName = "StateServer";
    so.lengthEndian = "1";
    peers::GamePeer state(so);
    // Every server but 17 points at a port where nothing listens.
    std::vector<std::string> texts = peers::StateServerTexts25(1);
    for (std::string& t : texts) {
        if (t.starts_with("17/")) t = "17/S17/127.0.0.1/" + std::to_string(game.port()) + "/1/1/7/17";
    }
    state.OnMessage(game::StateServerManager::STATE_SERVER_LIST_REQ, game::StateServerManager::STATE_SERVER_LIST_RESP,
                  peers::StateServerList(texts));
    game::GlobalData::stateServerIp = "127.0.0.1";
    game::GlobalData::stateServerPort = state.port();
    game::GlobalData::gameId = "77";
    game::GlobalData::stateServerIssuerId = 5;
    game::GlobalData::get_Instance().ChannelName = "Vesko";

    // Game time is held while the tables load and the real state-server connection runs, so
    // the 0.5 s wait after the query cannot end before the reply came (frames still advance
    // the load).
    engine::Time::set_timeScale(0.0f);
    game::LoadingMgr::Instance()->Load("Login", true);
    ASSERT_TRUE(Until([] { return game::XmlFile::Instance().get_ServerIpMap() != nullptr; }, 60.0f));
    EXPECT_EQ(state.connectionsAccepted(), 1u);
    EXPECT_EQ(game::XmlFile::Instance().get_ServerIpMap()->size(), 23u);
    engine::Time::set_timeScale(1.0f);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Login" && world.mgr().GetOpenUI("LoginUIPanel"); }, 10.0f));

    ASSERT_TRUE(world.Tap(Path("ShowAccountInfo/ClickToChangeLabel")));
    EXPECT_EQ(world.LabelText(Path("ServerOption/ServerCountPanel/ServerCount/2/Label")), "11-20");
    ASSERT_TRUE(world.Tap(Path("ServerOption/ServerCountPanel/ServerCount/2")));
    ASSERT_TRUE(world.Tap(Path("ServerOption/ServerList/17")));
    EXPECT_EQ(world.LabelText(Path("ShowAccountInfo/ServerNameLabel")), "S17");

    ScriptSdkAnswer(peers::LoginAnswer("2", "u77", "sess-77", ""));
    ASSERT_TRUE(world.Tap(Path("ShowAccountInfo/EnterGameButton")));
    ASSERT_TRUE(Until([&] { return world.mgr().GetOpenUI("FadeUIPanel") != nullptr; }, 10.0f));
    world.Step(30);
    size_t verifications = 0;
    for (const auto& r : game.received()) verifications += r.id == 0xA001;
    EXPECT_EQ(verifications, 1u);
    EXPECT_EQ(game.connectionsAccepted(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastServerId"), "17");

    game::CreateSelectRoleMgr* roles = game::CreateSelectRoleMgr::Instance();
    ASSERT_NE(roles, nullptr);
    ASSERT_EQ(roles->roleList.size(), 2u);
    EXPECT_EQ(roles->roleList[0]->getRoleId(), 501);
    EXPECT_EQ(roles->roleList[1]->getRoleId(), 502);
    EXPECT_EQ(game::GlobalData::m_LoginType, game::LoginType::LoginTwo);
    EXPECT_EQ(game::GlobalData::m_UID, "acc-77");
    world.Advance(1.0f);  // the fade's cover rose: the role scene took over
    EXPECT_EQ(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
    EXPECT_EQ(roles->defaultHeroNo, 30000002);
}

}  // namespace
}  // namespace logintest::login_flow_test
