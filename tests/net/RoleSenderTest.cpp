// The account and role requests as the game server receives them (bytes laid out by hand), the
// wait panel of the verification and the name check, a connection that is down, the console
// only in debug builds, failed results as the player sees them, and logging in again after
// 20029: caches forgotten, game connection closed, every panel closed, "Login" loading.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "uibase/NetDelayMgr.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::role_sender_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// MD5 of "secret" in upper-case hexadecimal, written out by hand.
constexpr const char* kSecretMd5 = "5EF50BDFAEBA5BE9DABDC9804099A663";

// Gives the payload of the latest message with this id, as later ones overwrite earlier ones. The
// result is empty if none has arrived, so callers wait for the message first.
Bytes Last(const peers::GamePeer& peer, int32_t id) {
    Bytes payload;
    for (const auto& r : peer.received()) {
        if (r.id == id) payload = r.payload;
    }
    return payload;
}

// Runs the real client socket against a peer in the same process. SetUp leaves the connection
// down; a test that needs it calls Connect itself. The static settings it changes are shared by
// the whole process, so TearDown puts back those that would disturb other tests.
class RoleSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // Only the two tables with the texts checked here are loaded, which keeps SetUp short. The
        // reset before it drops whatever an earlier test had loaded.
        for (const auto& table : LoadDataFormXML::FirstTables()) {
            if (table.table == "Text" || table.table == "game-error") {
                ASSERT_TRUE(LoadDataFormXML::Instance().Run(table));
            }
        }
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The tests compare payloads byte by byte with ones laid out by hand, so the socket's
        // crypto type is fixed before anything is sent.
        Client::GameSocket().setCryptoType(0);
        RoleData::Instance();  // installs its own role-id source on first use
        // Has to come after the first use of RoleData, which would otherwise put its own source
        // over this one. Every head then carries role 7.
        Client::SetRoleIdSource(+[] { return kRoleId; });
        savedIp = GlobalConfig::PLAYER_IP;
        // Both values appear in the bodies of the log-in and of the role creation.
        GlobalData::get_Instance().DeviceToken = "tok";
        GlobalData::get_Instance().IOSPushLCE = "lce";
    }
    void TearDown() override {
        // One test switches to a release build; the flag is set back here so that it happens even
        // when that test stops early.
        engine::Debug::set_isDebugBuild(true);
        GlobalConfig::PLAYER_IP = savedIp;
        testing::ResetGameConnection();
        XmlFile::Reset();
    }
    void Frame() {
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    bool Connect(peers::GamePeer& peer) {
        // Both ends have to agree: the client is connected and the peer has taken it on. The
        // second wait is skipped when the first fails.
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    int32_t savedIp = 0;
    // A member, so the panels exist before SetUp runs and are still there during TearDown.
    testing::PanelWorld world;
};

TEST_F(RoleSenderTest, EveryRequestReachesTheServerAsLaidDownAndOnlyTwoOpenTheWaitPanel) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    // Only the log-in sends this address; the verification and the role creation carry 0 in the
    // same place.
    GlobalConfig::PLAYER_IP = 0x0A000001;
    // The name check is given just the role name and takes the account from here.
    RoleData::Instance().set_accoutName("acc");
    struct Case {
        const char* name;
        std::function<void()> send;
        int32_t id;
        Bytes body;
        bool waits;
    };
    // Some bodies differ from the order of the arguments. The creation is called with 1, 5, 3 and
    // sends 1, 3, 5. The verification drops "IGNORED" because a password is given. The watched
    // role id is above the 32-bit range, so a shortened field would show.
    Case cases[] = {
        {"time", [] { RoleMsgSender::ReqGetSysTime(); }, 0xFF02, {}, false},
        {"verify", [] { EXPECT_TRUE(RoleMsgSender::ReqUserVerify("acc", "secret", "IGNORED", "v")); }, 0xA001,
         Wire().i32(0).str("acc").str(kSecretMd5).str("v").i32(0).i32(0).b, true},
        {"log-in", [] { EXPECT_TRUE(RoleMsgSender::ReqRoleLogin("acc", "secret", 42, "v")); }, 0xA007,
         Wire().i32(0x0A000001).str("acc").str(kSecretMd5).str("v").i32(2).str("tok").str("lce").i32(42).b, false},
        {"create", [] { EXPECT_TRUE(RoleMsgSender::ReqCreateRole("acc", "Ann", 1, 5, 3)); }, 0xA005,
         Wire().i32(0).str("acc").str("Ann").i32(1).i32(3).i32(5).i32(2).str("tok").str("lce").b, false},
        {"name check", [] { RoleMsgSender::ReqCheckRoleName("Ann"); }, 0xA003, Wire().str("acc").str("Ann").b, true},
        {"rename", [] { RoleMsgSender::ChanegRoleName("Bo"); }, 0xA02A, Wire().str("Bo").b, false},
        {"detail", [] { RoleMsgSender::ReqRoleDetailQuery(); }, 0xA017, {}, false},
        {"info", [] { RoleMsgSender::ReqRoleInfoQuery(); }, 0xA019, {}, false},
        {"watch", [] { RoleMsgSender::WatchRole(9000000001LL); }, 0xA021, Wire().i64(9000000001LL).b, false},
        {"code", [] { RoleMsgSender::exchangeCode("GIFT"); }, 0xA02E, Wire().str("GIFT").b, false},
        {"queue", [] { RoleMsgSender::QueryLoginQueue("acc"); }, 0xA011, Wire().str("acc").b, false},
        {"log-out", [] { EXPECT_TRUE(RoleMsgSender::ReqRoleLogout(42)); }, 0xA015, Wire().i32(42).b, false},
        {"console", [] { SystemMsgSender::GmCommand("addgold 1"); }, 0xFF00, Wire().str("addgold 1").b, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // Checked straight after the call, with no frame in between: the panel opens during the
        // request itself. It is closed again so that the next case starts without one.
        EXPECT_EQ(WaitPanelOpen(), c.waits);
        NetDelayMgr::Instance().CloseLoadingUI();
        ASSERT_TRUE(peer.WaitFor(1, 5s, c.id));
        // The head has role 7 even where the body names role 42; the two come from different
        // places.
        EXPECT_EQ(Last(peer, c.id), Cat({ClientHead(kRoleId, c.id), c.body}));
    }
    EXPECT_EQ(RoleData::Instance().get_validate(), "v");
}

// A typed password wins over the stored digest, which is sent as it is and not hashed again. With
// neither, the field is an empty string and not the digest of one.
TEST_F(RoleSenderTest, TheVerificationDigestIsThePasswordsOrTheStoredOneOrEmpty) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    struct Case {
        const char* password;
        const char* stored;
        std::string md5Pass;
    } cases[] = {
        {"secret", "STORED", kSecretMd5},
        {"", "STORED", "STORED"},
        {"", "", ""},
    };
    // The peer keeps the messages of earlier cases, so the second case has to wait for two
    // verifications and the third for three.
    size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password + std::string("/") + c.stored);
        testsupport::LogCapture log;
        ASSERT_TRUE(RoleMsgSender::ReqUserVerify("acc", c.password, c.stored, ""));
        ASSERT_TRUE(peer.WaitFor(++count, 5s, 0xA001));
        EXPECT_EQ(Last(peer, 0xA001), Cat({ClientHead(kRoleId, 0xA001),
                                           Wire().i32(0).str("acc").str(c.md5Pass).str("").i32(0).i32(0).b}));
        // Neither the password nor its digest may be written to the log while the request is built
        // and sent.
        EXPECT_FALSE(log.Contains(kSecretMd5));
        EXPECT_FALSE(log.Contains("secret"));
        NetDelayMgr::Instance().CloseLoadingUI();
    }
}

// The verification and the name check open the wait before sending and leave it open when the
// send fails: it closes by its give-up time or when the connection supervisor takes over.
TEST_F(RoleSenderTest, WithTheConnectionDownNothingIsSentFalseIsReturnedAndTheWaitStaysOpen) {
    // Nothing has called Connect in this test, so the request finds the connection down.
    EXPECT_FALSE(RoleMsgSender::ReqUserVerify("acc", "secret", "", "v"));
    EXPECT_TRUE(WaitPanelOpen());
    NetDelayMgr::Instance().CloseLoadingUI();
    // Without a closed panel here, the next check could pass on the one left by the verification.
    ASSERT_FALSE(WaitPanelOpen());
    RoleMsgSender::ReqCheckRoleName("Ann");
    EXPECT_TRUE(WaitPanelOpen());
    NetDelayMgr::Instance().CloseLoadingUI();
    EXPECT_FALSE(RoleMsgSender::ReqRoleLogin("acc", "secret", 1, "v"));
    EXPECT_FALSE(RoleMsgSender::ReqCreateRole("acc", "Ann", 1, 1, 1));
    EXPECT_FALSE(RoleMsgSender::ReqRoleLogout(1));
}

TEST_F(RoleSenderTest, AReleaseBuildSendsConsoleCommandsAsADebugBuildDoes) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    // Switched after connecting, so only the sending of the command runs as a release build.
    engine::Debug::set_isDebugBuild(false);
    SystemMsgSender::GmCommand("addgold 1");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xFF00));
    EXPECT_EQ(Last(peer, 0xFF00), Cat({ClientHead(kRoleId, 0xFF00), Wire().str("addgold 1").b}));
}

TEST_F(RoleSenderTest, AFailedResultShowsItsTextOrItsCodeAsAWordTip) {
    struct Case {
        int32_t code;
        std::string shown;
    } cases[] = {
        {10002, "密码错误"},
        {123456, "123456"},  // not in the table
        {10999, "10999"},    // an empty text
    };
    // All cases use the same tip panel, so each text also has to replace the one before it. An
    // unknown code and a known code with an empty text both fall back to the number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        testsupport::LogCapture log;
        ClientErrors::ResultError(c.code);
        EXPECT_EQ(world.LabelText(kTip), c.shown);
        EXPECT_TRUE(log.Contains(std::to_string(c.code)));
        // An ordinary failure must not open the dialog, which code 20029 uses below.
        EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    }
}

TEST_F(RoleSenderTest, AnInvalidLogInLeadsBackToLoginWithTheRoleForgotten) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify("acc", "secret", "", "v"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA001));
    NetDelayMgr::Instance().CloseLoadingUI();
    // An empty record is enough: it only has to be there, so that its absence after the tap means
    // something.
    RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());
    // Set to 0 so that the return to the configured maximum can be seen.
    Client::GameSocket()._tryConnectMaxNum = 0;
    // Neither the tutorial nor the main object exists here, so the way back to the log-in has to
    // work without them.
    ASSERT_EQ(UserGuide::Instance(), nullptr);
    ASSERT_EQ(UG_Main::Instance(), nullptr);

    ClientErrors::ResultError(20029);
    ASSERT_NE(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "LabelContent"), "您的账号已在别处登录");
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "ButtonEnter/Label"), "重新登陆");
    // The dialog offers no way to decline: the button to log in again is the only one visible.
    EXPECT_FALSE(world.IsVisible(std::string(kInfo) + "ButtonCancel"));

    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
    EXPECT_EQ(RoleData::Instance().get_RoleDetail(), nullptr);
    // The peer learns of the closed connection a little later than the client, so frames are run
    // until it does.
    EXPECT_TRUE(RunUntil([&] { return !peer.HasClient(); }, 5.0f));
    EXPECT_EQ(Client::GameSocket()._tryConnectMaxNum.load(), GlobalConfig::NETWORK_RECONNECT_MAX_NUM);
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
    // Shared state stays.
    EXPECT_EQ(GlobalData::get_Instance().DeviceToken, "tok");
    // The text tables must survive the clearing of the role, since the log-in screen needs them
    // for its own errors.
    EXPECT_EQ(XmlFile::Instance().GetServerErrorText(10002), "密码错误");
}

}  // namespace
}  // namespace game::role_sender_test
