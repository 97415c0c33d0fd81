// The log-in screen's sign-in against the native side and a game peer: the SDK's answers, the
// missing data of each channel, a closed or unusable server, the one verification per
// connection with its bytes, the 8-second connection watch on the test clock, the song text
// scroller, the scene's start, and late or orphaned answers.
#include "LoginFixture.h"

#include "battle/render/GraphicsQualityManager.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/LoginMain.h"
#include "login/StateServerManager.h"
#include "protocol/connection/SocketCheck.h"
#include "peers/GamePeer.h"
#include "platform/device/Keychain.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"

namespace logintest::login_screen_test {
namespace {

using game::GlobalData;
using game::LoginUIPanel;
using Bytes = std::vector<uint8_t>;

// A big-endian 16-bit byte count and the bytes.
void Str(Bytes& b, const std::string& s) {
    b.push_back(static_cast<uint8_t>(s.size() >> 8));
    b.push_back(static_cast<uint8_t>(s.size() & 0xFF));
    b.insert(b.end(), s.begin(), s.end());
}

// The body of 0xA001: IP 0, account, md5Pass, validate, client type 0, flag 0.
Bytes VerifyBody(const std::string& account, const std::string& md5, const std::string& validate) {
    Bytes b = {0, 0, 0, 0};
    Str(b, account);
    Str(b, md5);
    Str(b, validate);
    b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

bool EndsWith(const Bytes& payload, const Bytes& tail) {
    return payload.size() >= tail.size() && std::equal(tail.begin(), tail.end(), payload.end() - static_cast<long>(tail.size()));
}

size_t CountOf(const peers::GamePeer& peer, int32_t id) {
    size_t n = 0;
    for (const auto& r : peer.received()) n += r.id == id;
    return n;
}

class Screen : public LoginTest {
protected:
    void OpenOn(int port, int state = 1, const std::string& ip = "127.0.0.1") {
        game::ServerIp s = Server("7", 1, 0, 1, state, port);
        s.ip = ip;
        SetServers({s});
        panel_ = Open();
        ASSERT_TRUE(panel_);
    }
    LoginUIPanel* panel_ = nullptr;
};

// The screen's start applies the device's table resolution once the graphics manager exists
// (the first scene carries it); without one the screen starts all the same.
TEST_F(Screen, ItsStartAppliesTheDeviceResolutionOfTheGraphicsManager) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadDeviceResolutionConfig());
    game::GlobalData::get_Instance().DeviceType = "iPad4,1";
    peers::GamePeer peer;
    OpenOn(peer.port());
    world.Advance(1.0f);
    EXPECT_EQ(engine::Screen::currentResolution().width, 1136) << "no graphics manager, nothing changes";
    world.mgr().CloseUI("LoginUIPanel");
    world.Step();

    engine::GameObject::Create("GraphicsQualityManager")->AddComponent<game::GraphicsQualityManager>();
    OpenOn(peer.port());
    world.Advance(1.0f);
    EXPECT_EQ(engine::Screen::currentResolution().width, 2048);
    EXPECT_EQ(engine::Screen::currentResolution().height, 1536);
    game::GlobalData::get_Instance().DeviceType.clear();
}

TEST_F(Screen, TheAnswerIsStoredWithCommasAndACancelGoesNowhere) {
    peers::GamePeer peer;
    OpenOn(peer.port());
    EXPECT_EQ(GlobalData::m_LoginType, game::LoginType::LoginOne);
    SignIn(peers::LoginAnswer("0", "u1", "s1", "a$$$b$$$c"));
    EXPECT_EQ(GlobalData::m_Validate, "a,b,c");
    EXPECT_EQ(GlobalData::m_UID, "u1");
    EXPECT_EQ(GlobalData::m_SessionId, "s1");
    EXPECT_EQ(Tip(), "");
    EXPECT_FALSE(panel_->checkSocketConnTimeout);
    EXPECT_FALSE(peer.WaitForClient(100ms));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastIP"));
}

TEST_F(Screen, MissingDataFailuresAndClosedServersConnectNowhere) {
    struct Case {
        const char* channel;
        const char* ret;
        const char* uin;
        const char* session;
        const char* loginStr;
        int state;
        const char* tip;
    };
    const Case cases[] = {
        {"Vesko", "2", "", "s", "v", 1, "login_17"},        {"appstore", "2", "u", "", "v", 1, "login_17"},
        {"xiaomi", "2", "u", "s", "", 1, "login_16"},       {"xiaomi", "2", "", "s", "v", 1, "login_16"},
        {"Vesko", "1", "", "", "", 1, "login_17"},          {"xiaomi", "1", "", "", "", 1, "login_16"},
        {"Vesko", "2", "u", "s", "", 4, "login_19"},
    };
    peers::GamePeer peer;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " ret " + c.ret + " -> " + c.tip);
        GlobalData::get_Instance().ChannelName = c.channel;
        OpenOn(peer.port(), c.state);
        SignIn(peers::LoginAnswer(c.ret, c.uin, c.session, c.loginStr));
        EXPECT_EQ(Tip(), Text(c.tip));
        EXPECT_EQ(GlobalData::m_UID, c.uin);  // stored whatever the outcome
        EXPECT_FALSE(panel_->checkSocketConnTimeout);
        world.mgr().CloseUI("LoginUIPanel");
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
    }
    EXPECT_EQ(peer.connectionsAccepted(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastIP"));
}

// Only a cancel stops by itself: a failure answer that carries the account data connects and
// verifies like a success.
TEST_F(Screen, AFailureAnswerWithItsDataSignsInLikeASuccess) {
    for (const char* channel : {"Vesko", "xiaomi"}) {
        SCOPED_TRACE(channel);
        peers::GamePeer peer;
        GlobalData::get_Instance().ChannelName = channel;
        OpenOn(peer.port());
        SignIn(peers::LoginAnswer("1", "u42", "sess-9", "x=1"));
        EXPECT_EQ(Tip(), "");
        ASSERT_TRUE(RealTimeUntil([&] { return peer.WaitFor(1, 0ms, 0xA001); }));
        EXPECT_EQ(CountOf(peer, 0xA001), 1u);
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastServerId"), "7");
        world.mgr().CloseUI("LoginUIPanel");
        world.Step();
        ResetNetwork();
        game::Client::GameSocket().setCryptoType(0);
        KeepRoleReceiver();
        device::Keychain::Delete("sessionid");
        device::Keychain::Delete("validate");
    }
}

TEST_F(Screen, AServerWithoutAUsableAddressIsRefused) {
    const std::pair<std::string, int> bad[] = {{"127.0.0.1", 0}, {"127.0.0.1", 65536}, {"-bad-.host", 9000},
                                               {"a b", 9000},     {"999.1.1.1", 9000},  {"", 9000}};
    for (const auto& [ip, port] : bad) {
        SCOPED_TRACE(ip + ":" + std::to_string(port));
        EXPECT_FALSE(LoginUIPanel::IsConnectableAddress(ip, port));
    }
    for (const char* ok : {"127.0.0.1", "::1", "localhost", "game-1.example.org"})
        EXPECT_TRUE(LoginUIPanel::IsConnectableAddress(ok, 65535)) << ok;

    OpenOn(0);
    SignIn(peers::LoginAnswer("2", "u", "s", ""));
    EXPECT_EQ(Tip(), Text("login_1"));
    EXPECT_FALSE(panel_->checkSocketConnTimeout);
    EXPECT_FALSE(game::Client::GameSocket().HasSocket());
}

TEST_F(Screen, AnEmptyServerListConnectsNowhere) {
    SetServers({});
    panel_ = Open();
    ASSERT_TRUE(panel_);
    testsupport::LogCapture log;
    SignIn(peers::LoginAnswer("2", "u", "s", ""));
    EXPECT_EQ(Tip(), Text("login_1"));
    EXPECT_TRUE(log.Contains("server list is empty"));
    EXPECT_FALSE(game::Client::GameSocket().HasSocket());
}

TEST_F(Screen, OneVerificationPerConnectionCarriesTheChannelsField) {
    struct Case {
        const char* channel;
        Bytes body;
        const char* item;  // credential store item written
        const char* secret;
    };
    const Case cases[] = {
        {"Vesko", VerifyBody("u42", "sess-9", ""), "sessionid", "sess-9"},
        {"appstore", VerifyBody("u42", "sess-9", ""), "sessionid", "sess-9"},
        {"xiaomi", VerifyBody("u42", "", "x=1,y=2"), "validate", "x=1,y=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        peers::GamePeer peer;
        GlobalData::get_Instance().ChannelName = c.channel;
        OpenOn(peer.port());
        SignIn(peers::LoginAnswer("2", "u42", "sess-9", "x=1$$$y=2"));
        ASSERT_TRUE(RealTimeUntil([&] { return peer.WaitFor(1, 0ms, 0xA001); }));
        world.Step(60);  // the connection stays up for many frames
        EXPECT_EQ(CountOf(peer, 0xA001), 1u);
        Bytes payload;
        for (const auto& r : peer.received())
            if (r.id == 0xA001) payload = r.payload;
        EXPECT_TRUE(EndsWith(payload, c.body));
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastIP"), "127.0.0.1");
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastPort"), std::to_string(peer.port()));
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastServerId"), "7");
        EXPECT_EQ(engine::PlayerPrefs::GetString("uin"), "u42");
        EXPECT_EQ(device::Keychain::Get(c.item), std::optional<std::string>(c.secret));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("sessionid"));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("validate"));
        EXPECT_FALSE(panel_->checkSocketConnTimeout);  // the attempt came back
        EXPECT_FALSE(panel_->mbLogin->load());
        world.mgr().CloseUI("LoginUIPanel");
        world.Step();
        ResetNetwork();
        game::Client::GameSocket().setCryptoType(0);
        KeepRoleReceiver();
        device::Keychain::Delete(c.item);
    }
}

TEST_F(Screen, TheSecretsNeverReachTheLog) {
    peers::GamePeer peer;
    testsupport::LogCapture log;
    OpenOn(peer.port());
    SignIn(peers::LoginAnswer("2", "u42", "SESSIONSECRET", "LOGINSECRET"));
    ASSERT_TRUE(RealTimeUntil([&] { return peer.WaitFor(1, 0ms, 0xA001); }));
    world.Step(5);
    EXPECT_FALSE(log.Contains("SESSIONSECRET"));
    EXPECT_FALSE(log.Contains("LOGINSECRET"));
}

// A peer that never accepts: its one-place backlog is filled first, so the screen's attempt
// stays pending. The filler's connection is awaited to its last step, the success line it logs
// on the pool, so that no later capture of the test's own log can see that line.
class PendingPeer {
public:
    PendingPeer() : peer(peers::GamePeer::Options{.accept = false}), filler("GameServer", 0) {
        testsupport::LogCapture connecting;
        filler.setConnectTimeOut(0ms);
        filler.SocketInit("127.0.0.1", peer.port(), nullptr);
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!connecting.Contains("socket connecton succ") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(filler.BeginConnectIsBack);
        EXPECT_TRUE(connecting.Contains("socket connecton succ"));
    }
    ~PendingPeer() {
        filler.DisconnectNow();
        filler.WaitForCompletions();
    }
    peers::GamePeer peer;
    game::UnitySocket filler;
};

TEST_F(Screen, TheConnectionWatchRunsOnEngineTime) {
    engine::GameObject::Create("SocketCheck")->AddComponent<game::SocketCheck>();
    {  // the attempt returns at 7.9 s: only the wait indicator closes
        auto pending = std::make_unique<PendingPeer>();
        const int port = pending->peer.port();
        OpenOn(port);
        testsupport::LogCapture log;
        SignIn(peers::LoginAnswer("2", "u", "s", ""));
        EXPECT_TRUE(panel_->checkSocketConnTimeout);
        EXPECT_TRUE(world.mgr().GetOpenUI("ReconnectingPanel"));
        world.Advance(7.9f - 2 * world.frameTime());
        EXPECT_TRUE(panel_->checkSocketConnTimeout);
        // The peer goes away: the pending attempt comes back refused.
        engine::Time::set_timeScale(0.0f);
        pending.reset();
        ASSERT_TRUE(RealTimeUntil([] { return game::Client::GameSocket().BeginConnectIsBack.load(); }, 10.0f));
        world.Step();
        engine::Time::set_timeScale(1.0f);
        EXPECT_FALSE(panel_->checkSocketConnTimeout);
        EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel"));
        world.Advance(1.0f);
        EXPECT_FALSE(log.Contains("Connect server timeout!"));
        world.mgr().CloseUI("LoginUIPanel");
        world.Step();
        ResetNetwork();
        game::Client::GameSocket().setCryptoType(0);
    }
    {  // no answer by 8.1 s: the time-out error, then the supervisor's tip
        auto pending = std::make_unique<PendingPeer>();
        peers::GamePeer& peer = pending->peer;
        OpenOn(peer.port());
        testsupport::LogCapture log;
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        SignIn(peers::LoginAnswer("2", "u", "s", ""));
        world.Advance(7.9f);
        EXPECT_FALSE(log.Contains("Connect server timeout!"));
        world.Advance(0.2f);
        EXPECT_TRUE(log.Contains("Connect server timeout! 127.0.0.1: " + std::to_string(peer.port())));
        EXPECT_FALSE(panel_->checkSocketConnTimeout);
        EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel"));
        world.Step(2);
        EXPECT_EQ(Tip(), Text("login_15"));
        EXPECT_FALSE(game::Client::GameSocket().HasSocket());
        EXPECT_EQ(peer.connectionsAccepted(), 0u);
        // The given-up attempt comes back afterwards (the peer goes): the give-up stays its one
        // report, and nothing takes it for a connection.
        engine::Time::set_timeScale(0.0f);
        // A given-up attempt no longer reports back (only the current attempt does), so the test
        // waits for the connection's completions instead.
        pending.reset();
        game::Client::GameSocket().WaitForCompletions();
        world.Step(3);
        engine::Time::set_timeScale(1.0f);
        EXPECT_EQ(log.Count("Connect server timeout!"), 1u);
        EXPECT_FALSE(log.Contains("Network connected error."));
        EXPECT_FALSE(log.Contains("socket connecton succ"));
        EXPECT_FALSE(game::Client::GameSocket().get_IsConnected());
        EXPECT_FALSE(panel_->mbLogin->load());
        EXPECT_FALSE(panel_->checkSocketConnTimeout);
    }
}

// A verification that the connection cannot take (here its frame cannot be enciphered) is a
// failed send: the screen shows "login_2" and drops the connection, the log says once that it
// was not sent and never that it was, and nothing of the sign-in is stored.
TEST_F(Screen, AVerificationThatCannotBeSentIsAFailureNeverASuccess) {
    peers::GamePeer peer;
    OpenOn(peer.port());
    testsupport::LogCapture log;
    game::Client::GameSocket().setCryptoType(77);  // no such cipher
    SignIn(peers::LoginAnswer("2", "u42", "sess-9", ""));
    ASSERT_TRUE(RealTimeUntil([&] { return Tip() == Text("login_2"); }));
    world.Step(5);
    EXPECT_EQ(log.Count("client: not sent"), 1u);
    EXPECT_FALSE(log.Contains("client: sent"));
    EXPECT_FALSE(game::Client::GameSocket().get_IsConnected());
    EXPECT_FALSE(panel_->mbLogin->load());
    EXPECT_EQ(CountOf(peer, 0xA001), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("uin"));
    EXPECT_EQ(device::Keychain::Get("sessionid"), std::nullopt);
    game::Client::GameSocket().setCryptoType(0);
}

TEST_F(Screen, TheVerificationRepliesAsThePlayerSeesThem) {
    struct Case {
        std::shared_ptr<game::UserVerifyResp> reply;
        size_t roles;
        bool toRoleScene;
    };
    engine::GameObject::Create("Roles")->AddComponent<game::CreateSelectRoleMgr>();
    const Case cases[] = {
        {peers::VerifyWithTwoRoles("acc-1"), 2, true},
        {peers::VerifyWithNoRole("acc-1"), 0, true},
        {peers::VerifyNotActivated(), 0, false},
        {peers::VerifyRefused(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply->getResult());
        peers::GamePeer peer;
        peers::AnswerVerification(peer, c.reply);
        OpenOn(peer.port());
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        SignIn(peers::LoginAnswer("2", "u", "s", ""));
        ASSERT_TRUE(RealTimeUntil([&] { return GlobalData::m_LoginType == game::LoginType::LoginTwo || Tip() != ""; }));
        EXPECT_EQ(CountOf(peer, 0xA001), 1u);
        EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
        if (c.toRoleScene) {
            EXPECT_EQ(GlobalData::m_LoginType, game::LoginType::LoginTwo);
            EXPECT_EQ(GlobalData::m_UID, "acc-1");
            EXPECT_EQ(game::CreateSelectRoleMgr::Instance()->roleList.size(), c.roles);
            world.Advance(0.6f);  // the fade's cover is up: the role scene starts
            EXPECT_EQ(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
        } else {
            const std::string text = game::XmlFile::Instance().GetServerErrorText(c.reply->getResult());
            EXPECT_EQ(Tip(), text.empty() ? std::to_string(c.reply->getResult()) : text);
            EXPECT_EQ(GlobalData::m_LoginType, game::LoginType::LoginOne);
            EXPECT_NE(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
        }
        world.mgr().CloseAllUI();
        world.Step(30);
        ResetNetwork();
        game::Client::GameSocket().setCryptoType(0);
        KeepRoleReceiver();
    }
}

TEST_F(Screen, TheSongTextScrollsOnTheTestClock) {
    OpenOn(9000);
    ASSERT_EQ(game::XmlFile::Instance().GetSongList().size(), 2u);  // starts 1.25 s and 0 s
    EXPECT_EQ(Label("Song/AnchorLeft/SongPanel/SongMgr/1"), game::XmlFile::Instance().GetSongList()[0].Name);
    EXPECT_EQ(Label("Song/AnchorLeft/SongPanel/SongMgr/2"), game::XmlFile::Instance().GetSongList()[1].Name);
    EXPECT_TRUE(world.IsVisible(Path("Song/AnchorLeft/SongPanel/SongMgr/2")));
    engine::GameObject* mgr = world.FindAny(Path("Song/AnchorLeft/SongPanel/SongMgr"));
    world.Advance(1.1f);
    EXPECT_EQ(panel_->songIndex, 0);
    EXPECT_EQ(mgr->GetComponent<widgets::TweenPosition>(), nullptr);
    world.Advance(0.3f);
    // Both rows' steps ran (the second starts at once), and the cycle's pause began.
    EXPECT_EQ(panel_->songIndex, 0);
    EXPECT_LT(panel_->songPlayTime, -41.0f);
    auto* tween = mgr->GetComponent<widgets::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->to, engine::Vector3(1, 0, 0));
    world.Advance(2.5f);
    auto* first = world.FindAny(Path("Song/AnchorLeft/SongPanel/SongMgr/1"))->GetComponent<widgets::UILabel>();
    auto* second = world.FindAny(Path("Song/AnchorLeft/SongPanel/SongMgr/2"))->GetComponent<widgets::UILabel>();
    EXPECT_NEAR(first->color().r, 0.333f, 1e-3);
    EXPECT_NEAR(second->color().r, 1.0f, 1e-3);
    // The next cycle waits 42 s plus the first row's start time.
    const float sinceCycle = panel_->songPlayTime + 42.0f;
    world.Advance(43.25f - sinceCycle - 0.2f);
    EXPECT_LT(panel_->songPlayTime, 1.25f);
    EXPECT_EQ(panel_->songIndex, 0);
    world.Advance(0.4f);
    EXPECT_LT(panel_->songPlayTime, -41.0f);  // a second cycle ran
}

TEST_F(Screen, TheSceneOpensTheScreenOrTheRoleSceneAndTheNoticesOnce) {
    SetServers(Servers(3));
    engine::GameObject::Create("Roles")->AddComponent<game::CreateSelectRoleMgr>();
    game::XmlFile::Instance().set_SystemNoticeMap(peers::NoticesFromFile(peers::NoticeListPath()));
    {  // a role change with roles: straight to the role scene
        game::GlobalConfig::isChangeRole = true;
        auto role = std::make_shared<game::UserRoleRe>();
        role->setRoleId(3);
        role->setHeroNo(30000004);
        game::GlobalConfig::roleList = {role};
        engine::GameObject* scene = engine::GameObject::Create("LoginMain");
        scene->AddComponent<game::LoginMain>();
        world.Step();
        EXPECT_EQ(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
        EXPECT_FALSE(game::GlobalConfig::isChangeRole);
        EXPECT_EQ(game::CreateSelectRoleMgr::Instance()->roleList.size(), 1u);
        EXPECT_EQ(game::CreateSelectRoleMgr::Instance()->defaultHeroNo, 30000004);
        EXPECT_NE(scene->GetComponent<engine::AudioListener>(), nullptr);
        EXPECT_FALSE(GlobalData::get_Instance().NeedShowSystemNotice);
        EXPECT_NE(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
        world.mgr().CloseUI("SystemNoticePanel");
        engine::DestroyImmediate(scene);
    }
    {  // a role change without roles: the log-in screen; the flag stays; no notices again
        game::GlobalConfig::isChangeRole = true;
        game::GlobalConfig::roleList.clear();
        engine::GameObject::Create("LoginMain")->AddComponent<game::LoginMain>();
        world.Step();
        EXPECT_NE(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
        EXPECT_TRUE(game::GlobalConfig::isChangeRole);
        EXPECT_EQ(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
    }
}

TEST_F(Screen, LateAndOrphanedAnswersReachNothing) {
    peers::GamePeer peer;
    OpenOn(peer.port());
    // A state-server reply after the screen opened changes neither the map nor the screen.
    game::StateServerManager::OnQueryServerListResp(2, nullptr, peers::StateServerList({"9/Late/127.0.0.1/1/0/1/0/0"}));
    EXPECT_TRUE(game::XmlFile::Instance().get_ServerIpMap()->ContainsKey("7"));
    EXPECT_FALSE(game::XmlFile::Instance().get_ServerIpMap()->ContainsKey("9"));
    EXPECT_EQ(panel_->mServiceMap.size(), 1u);

    // The screen goes while its connection is still being made: nothing reaches it, and a new
    // screen sends nothing for the old attempt.
    panel_->GetAccAndPassword("2", "u", "s", "");  // the SDK's answer, then at once the screen goes
    std::shared_ptr<std::atomic<bool>> oldFlag = panel_->mbLogin;
    engine::DestroyImmediate(panel_->gameObject());
    EXPECT_FALSE(LoginUIPanel::get_Instance());
    ASSERT_TRUE(RealTimeUntil([] { return game::Client::GameSocket().get_IsConnected(); }));
    world.Step(10);
    EXPECT_EQ(CountOf(peer, 0xA001), 0u);
    LoginUIPanel* fresh = Open();
    ASSERT_TRUE(fresh);
    world.Step(10);
    EXPECT_FALSE(fresh->mbLogin->load());
    EXPECT_EQ(CountOf(peer, 0xA001), 0u);
}

}  // namespace
}  // namespace logintest::login_screen_test
