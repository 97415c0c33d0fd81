// The role receiver against a game server when the role is resumed or left: the reconnection
// reply (outside the city, in the world map, in the city with and without the tutorial), the
// server's kick-out and the "log in again" button, the log-out reply (in "Login", a role change,
// a channel log-out, a failure, 110006), renaming, red dots, another role's card and the
// console reply. Frame by frame, bytes laid out by hand. The game server answers the
// reconnection notice itself, as the local game server does; the road of a role resumed after a
// lost connection runs on the shipped first scene, whose connection supervisor brings it back.
#include "RoleReceiverFixture.h"
#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "login/ClickHeadInfo.h"
#include "net/GlobalConfig.h"
#include "protocol/connection/SocketCheck.h"
#include "net/SystemMsgReceiver.h"
#include "platform/engine/Runtime.h"
#include "net/records/RedPointRecords.h"
#include "startup/LoadingMgr.h"
#include "support/ShippedWorld.h"

namespace game::role_leave_test {
namespace {

using namespace roletest;

constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

class RoleLeaveTest : public RoleReceiverTest {
protected:
    std::string DialogText() const { return world.LabelText(std::string(kInfo) + "LabelContent"); }
    std::string DialogCaption() const { return world.LabelText(std::string(kInfo) + "ButtonEnter/Label"); }
    bool DialogOpen() const { return IsOpen("SystemInfoPanel"); }
    // Ids the client sent from index `from` on, heartbeats left out.
    std::vector<int32_t> SentSince(size_t from) const {
        std::vector<int32_t> ids;
        const auto all = peer.received();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].id != 0xFFFF) ids.push_back(all[i].id);
        return ids;
    }
    // Everything the client sent before this call has reached the server.
    bool Flush() {
        const size_t before = Payloads(0xA019).size();
        Client::SendMessageOnlyHead(0xA019);
        return Sent(0xA019, before + 1);
    }
    void EnterLoginScene() {
        engine::Runtime& rt = engine::Runtime::Instance();
        rt.SetActiveScene(rt.CreateScene("Login"));
    }
    void LogIn() {
        RoleData::Instance().set_UserData(script::Login(1, 31, 0));
        RoleData::Instance().set_RoleDetail(script::Detail({}));
        HeroData::Instance().GetHeroDic().Add(11, script::Detail({})->getHeroList()[0]);
    }
};

TEST_F(RoleLeaveTest, TheReconnectionReplyRestoresTheConnectionAndResumesWhereTheRoleWas) {
    enum Place { Outside, WorldMap, City, CityInTutorial, CityWithoutTutorial };
    struct Case {
        const char* name;
        Place place;
        std::vector<int32_t> sent;  // after the kept request
    };
    const Case cases[] = {
        {"outside the city", Outside, {}},
        {"in the world map", WorldMap, {0xC017}},
        {"in the city", City, {0xAB04}},
        {"in the city during the tutorial", CityInTutorial, {0xAB04}},
        {"in the city without a tutorial object", CityWithoutTutorial, {0xAB04}},
    };
    LogIn();
    auto* main = engine::GameObject::Create("UG_Main")->AddComponent<UG_Main>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneMain* city = nullptr;
        if (c.place == WorldMap) WorldMapMain::Open();
        if (c.place >= City) {
            city = engine::GameObject::Create("SceneMain")->AddComponent<SceneMain>();
            ASSERT_NE(world.mgr().OpenUI("NewHeroDetailUIlPanel"), nullptr);
        }
        if (c.place == CityInTutorial) {
            guide->SetProgress(10, {});
            main->CheckAfterMainHeroLevelUp();
            ASSERT_NE(world.mgr().OpenUI("TestPanelBare"), nullptr);
        }
        if (c.place == CityWithoutTutorial) engine::DestroyImmediate(guide->gameObject());
        world.Step();
        // A figure in the city that the reconnection must rebuild.
        if (c.place >= City) SceneData::Instance().AddRoleObj(99, engine::GameObject::Create("other_99"));

        // The state a reconnection leaves: budget spent, notice unanswered, wait panel up.
        UnitySocket& socket = Client::GameSocket();
        socket._tryConnectMaxNum = 0;
        socket._isTryConnecting = true;
        socket.isSendReconnect = true;
        socket._lastReceiveTime = 0;
        NetDelayMgr::Instance().OpenLoadingUI();
        // The kept request, sent once before the connection dropped.
        Client::SendMessage(0xA015, nullptr, true);
        ASSERT_TRUE(Flush());
        const size_t from = peer.received().size();

        Client::SendMessageOnlyHead(0xFFFA);  // the notice of role 31; the server answers it
        ASSERT_TRUE(RunUntil([&] { return !socket.isSendReconnect; }));
        ASSERT_TRUE(Sync());
        ASSERT_TRUE(Flush());
        std::vector<int32_t> expected{0xFFFA, 0xA015};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        expected.push_back(0xA019);
        EXPECT_EQ(SentSince(from), expected);
        EXPECT_EQ(socket._tryConnectMaxNum.load(), GlobalConfig::NETWORK_RECONNECT_MAX_NUM);
        EXPECT_FALSE(socket._isTryConnecting);
        EXPECT_GT(socket._lastReceiveTime.load(), 0);
        if (c.place >= City) {
            EXPECT_EQ(Payloads(0xAB04).back(), Cat({ClientHead(31, 0xAB04), Wire().i32(0).u8(1).b}));
            EXPECT_EQ(SceneData::Instance().GetRoleObj(99), nullptr) << "the city's figures are cleared";
            EXPECT_FALSE(IsOpen("NewHeroDetailUIlPanel"));
            EXPECT_TRUE(IsOpen("ReconnectingPanel")) << "the join waits for its reply";
        } else {
            EXPECT_FALSE(IsOpen("ReconnectingPanel"));
        }
        if (c.place == CityInTutorial) {
            EXPECT_TRUE(main->checkedTriggers().empty()) << "the on-screen guide was reset";
            EXPECT_FALSE(IsOpen("TestPanelBare"));
        }
        // Back to a plain state for the next place.
        WorldMapMain::Close();
        if (city) engine::DestroyImmediate(city->gameObject());
        Client::CancelReSendMessage();
        NetDelayMgr::Instance().CloseLoadingUI();
        world.Step();
    }
}

TEST_F(RoleLeaveTest, AKickOutShowsTheLogInAgainDialogAndItsButtonLeavesForLoginOutsideLoginOnly) {
    LogIn();
    NetDelayMgr::Instance().OpenLoadingUI();
    testsupport::LogCapture log;
    auto kick = std::make_shared<DisconnectReq>();
    kick->setResult(424242);  // not in the game-error table
    Push(0xA010, kick);
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(DialogText(), "424242");
    EXPECT_EQ(DialogCaption(), "重新登入");
    EXPECT_FALSE(world.IsVisible(std::string(kInfo) + "ButtonCancel"));
    EXPECT_FALSE(IsOpen("ReconnectingPanel"));
    EXPECT_TRUE(log.Contains("XXX424242"));
    UnitySocket& socket = Client::GameSocket();
    EXPECT_TRUE(socket._isKickedOut);
    EXPECT_FALSE(socket.isSendReconnect);
    EXPECT_TRUE(RunUntil([&] { return !peer.HasClient(); })) << "the client closed the connection";

    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
    EXPECT_EQ(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_EQ(HeroData::Instance().GetHeroDic().Count(), 0);
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
    EXPECT_FALSE(socket._isKickedOut);

    // In "Login" the button does nothing.
    EnterLoginScene();
    LogIn();
    RoleMsgReceiver::OnClickOkBtn({});
    EXPECT_NE(RoleData::Instance().get_UserData(), nullptr);
}

// The log-out reply listing the account's roles (three in the list, two by its size).
std::shared_ptr<UserLogoutResp> LogoutReply() {
    auto reply = std::make_shared<UserLogoutResp>();
    reply->setResult(1);
    reply->setRoleId(31);
    reply->setUserRoleRes({script::Role(31, "Ann"), script::Role(32, "Bo"), script::Role(33, "Cy")});
    reply->setUserRoleResSize(2);  // the list is read up to the size
    return reply;
}

TEST_F(RoleLeaveTest, ALogOutReplyForARoleChangeLoadsLoginOfferingTheReplysRoles) {
    LogIn();
    GlobalConfig::isChangeRole = false;
    Client::GameSocket()._lastReceiveTime = 5;
    Push(0xA016, LogoutReply());
    ASSERT_TRUE(RunUntil([&] { return GlobalConfig::isChangeRole; }));
    ASSERT_EQ(GlobalConfig::roleList.size(), 2u);
    EXPECT_EQ(GlobalConfig::roleList[1]->getRoleName(), "Bo");
    EXPECT_EQ(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_EQ(Client::GameSocket()._lastReceiveTime.load(), 0);
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
    GlobalConfig::isChangeRole = false;
    GlobalConfig::roleList.clear();
}

TEST_F(RoleLeaveTest, ALogOutReplyAskedForByTheChannelLoadsLoginWithoutARoleList) {
    LogIn();
    GlobalConfig::isChangeRole = false;
    GlobalConfig::roleList.clear();
    GlobalConfig::isChannelChangeRole = true;
    Push(0xA016, LogoutReply());
    ASSERT_TRUE(RunUntil([&] { return !GlobalConfig::isChannelChangeRole; }));
    EXPECT_FALSE(GlobalConfig::isChangeRole);
    EXPECT_TRUE(GlobalConfig::roleList.empty());
    EXPECT_EQ(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
}

TEST_F(RoleLeaveTest, ALogOutReplyInLoginChangesNothing) {
    EnterLoginScene();
    LogIn();
    GlobalConfig::isChannelChangeRole = true;
    Push(0xA016, LogoutReply());
    ASSERT_TRUE(Sync());
    EXPECT_NE(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_FALSE(GlobalConfig::isChangeRole);
    EXPECT_TRUE(GlobalConfig::isChannelChangeRole);
    GlobalConfig::isChannelChangeRole = false;
}

TEST_F(RoleLeaveTest,
       AFailedLogOutShowsTheLogInAgainDialogAnd110006FirstLogsTheChannelOutAndDropsTheConnection) {
    struct Case {
        int32_t code;
        const char* text;
        bool drops;
    };
    for (const Case& c :
         {Case{20030, "您已被服务器请出游戏", false}, Case{110006, "渠道登录已失效，请重新登录", true}}) {
        SCOPED_TRACE(c.code);
        if (!peer.HasClient()) {
            ASSERT_TRUE(Connect());
        }
        VeskoPluginsUtils::Reset();
        auto reply = std::make_shared<UserLogoutResp>();
        reply->setResult(c.code);
        Push(0xA016, reply);
        ASSERT_TRUE(RunUntil([&] { return DialogOpen() && DialogText() == c.text; }));
        EXPECT_EQ(DialogCaption(), "重新登入");
        EXPECT_TRUE(Client::GameSocket()._isKickedOut);
        auto* sdk = VeskoPluginsUtils::get_getInstance().mAnySDKUtil.get();
        EXPECT_EQ(sdk && sdk->logoutHandler, c.drops) << "the channel SDK was asked to log out";
        EXPECT_EQ(Client::GameSocket().get_IsConnected(), !c.drops);
        world.mgr().CloseUI("SystemInfoPanel");
        Client::GameSocket()._isKickedOut = false;
        world.Step();
    }
}

TEST_F(RoleLeaveTest, ARenameCostsNothingTheFirstTimeThenAHundredCoinsAndHidesTheRenamePanelEitherWay) {
    LogIn();
    auto info = script::Detail({})->getRoleInfo();  // coin 500, never renamed
    RoleData::Instance().set_RoleInfoResp(info);
    engine::Transform* opened = world.mgr().OpenUI("ClickHeadInfo");
    ASSERT_NE(opened, nullptr);
    auto* panel = opened->gameObject()->GetComponent<ClickHeadInfo>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->changeNamePanel);

    auto check = std::make_shared<CheckNameResp>();
    check->setResult(1);
    NetDelayMgr::Instance().OpenLoadingUI();
    Push(0xA004, check);
    // The name is free: the check's success asks for the rename at once.
    ASSERT_TRUE(RunUntil([&] { return Sent(0xA02A); }));
    EXPECT_FALSE(IsOpen("ReconnectingPanel"));

    struct Case {
        int32_t result;
        const char* newName;
        std::string name;
        int32_t coin;
        int times;
    };
    const std::string refusal = XmlFile::Instance().GetServerErrorText(20001);
    for (const Case& c : {Case{1, "Bea", "Bea", 500, 1}, Case{1, "Cleo", "Cleo", 400, 2},
                          Case{20001, "Dora", "Cleo", 400, 2}}) {
        SCOPED_TRACE(c.newName);
        panel->SetChangeNamePanelVosible(true);
        auto reply = std::make_shared<ChangeNameResp>();
        reply->setResult(c.result);
        reply->setNewRoleName(c.newName);
        Push(0xA02B, reply);
        ASSERT_TRUE(RunUntil([&] { return !panel->changeNamePanel->activeSelf(); }));
        EXPECT_EQ(info->getRoleName(), c.name);
        EXPECT_EQ(info->getCoin(), c.coin);
        EXPECT_EQ(info->getChangeRoleNameTimes(), c.times);
        EXPECT_EQ(world.LabelText(kTip), c.result == 1 ? "改名成功" : refusal);
    }
}

TEST_F(RoleLeaveTest, RedDotsAnotherRolesCardTheIgnoredRepliesAndTheConsoleReply) {
    auto dots = std::make_shared<PopRedPointResp>();
    dots->setResult(1);
    dots->setRedPoint(0b101);
    Push(0xA032, dots);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(RedDotData::Instance().GetRedDotDict().at(0), 1);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDict().at(1), 0);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDict().at(2), 1);

    auto card = std::make_shared<WatchRoleResp>();
    card->setResult(20001);
    Push(0xA022, card);
    const std::string refusal = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == refusal; }));
    auto step = std::make_shared<UpdateStepResp>();
    step->setResult(20001);
    Push(0xA028, step);  // ignored whatever its result
    ASSERT_TRUE(Sync());

    keep->AddComponent<SystemMsgReceiver>();
    testsupport::LogCapture log;
    auto gm = std::make_shared<GmResp>();
    gm->setResult(0);
    Push(0xFF01, gm);
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(log.Contains("GM Command Success!"));
    gm = std::make_shared<GmResp>();
    gm->setResult(1);
    Push(0xFF01, gm);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("GM Command Success!"); }));
}

// The client as shipped: the first scene's kept receivers, timers, tutorial and connection
// supervisor, against a game server on 127.0.0.1.
class ShippedRoleLeaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadRoleTables();
        if (HasFatalFailure()) return;
        VeskoPluginsUtils::Reset();
        DataCollectionManager::Instance().Reset();
        GlobalData::Reset();
        gNow = kNow;
        GlobalData::SetLocalClock(&TestClock);
        RoleMsgReceiver::ClearCacheData();
        RoleData::Instance().set_accoutName(script::kAccount);
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RoleMsgReceiver::ClearCacheData();
        GlobalData::Reset();
        DataCollectionManager::Instance().Reset();
        VeskoPluginsUtils::Reset();
        NetMessageConfig::getInstance().Reset();
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Connect() {
        const size_t before = peer.connectionsAccepted();
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
               peer.WaitForClient(5s, before);
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    std::vector<Bytes> Payloads(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    std::string DialogText() const { return world.LabelText(std::string(kInfo) + "LabelContent"); }
    bool DialogOpen() const { return world.mgr().GetOpenUI("SystemInfoPanel") != nullptr; }

    testing::ShippedWorld world;
    peers::GamePeer peer;
};

// A role logged in, the connection lost and resumed by the shipped supervisor with the kept join
// sent again, then the server's kick-out (no automatic reconnection after it) and "重新登入" back
// to "Login" with the role forgotten.
TEST_F(ShippedRoleLeaveTest, ARoleResumedAfterALostConnectionIsThenKickedOutAndLogsInAgain) {
    script::ScriptRoad(peer, 31, 0, kNow, {});
    if (!CreateSelectRoleMgr::Instance())
        engine::GameObject::Create("CreateSelectRoleMgr")->AddComponent<CreateSelectRoleMgr>();
    ASSERT_NE(world.mgr().OpenUI("LoginUIPanel"), nullptr);
    world.Step();
    // The log-in screen's start resets the game connection: connected again after it.
    if (!Client::GameSocket().get_IsConnected()) {
        ASSERT_TRUE(Connect());
    }
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(script::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return GlobalData::m_LoginType.load() == LoginType::LoginTwo; }));
    ASSERT_TRUE(RoleMsgSender::ReqRoleLogin(script::kAccount, "pw", 31, "v"));
    ASSERT_TRUE(RunUntil([&] { return Count(0xAB04) == 1; }));
    ASSERT_EQ(HeroData::Instance().GetHeroDic().Count(), 2);

    // The server drops the connection; the supervisor reconnects to the saved server and the
    // server answers the new connection's notice of role 31 by itself.
    engine::PlayerPrefs::SetString(SocketCheck::kLastIP, "127.0.0.1");
    engine::PlayerPrefs::SetString(SocketCheck::kLastPort, std::to_string(peer.port()));
    world.Step();
    const size_t accepted = peer.connectionsAccepted();
    testsupport::LogCapture reconnectLog;
    peer.Drop();
    ASSERT_TRUE(RunUntil([&] { return peer.connectionsAccepted() == accepted + 1 && Count(0xFFFA) == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Count(0xAB04) == 2; })) << "the kept join request went out again";
    EXPECT_EQ(Payloads(0xAB04).back(), Cat({ClientHead(31, 0xAB04), Wire().i32(0).u8(0).b}));
    ASSERT_TRUE(RunUntil([&] { return !Client::GameSocket().isSendReconnect; }));
    EXPECT_EQ(Payloads(0xFFFA).back(), ClientHead(31, 0xFFFA)) << "the notice names the role";
    EXPECT_FALSE(reconnectLog.Contains("ReconnectServerResp: body of")) << "the answer carries its whole record";

    auto kick = std::make_shared<DisconnectReq>();
    kick->setResult(20030);
    peer.SendRaw(peer.Frame(0xA010, kick));
    ASSERT_TRUE(RunUntil([&] { return DialogOpen() && DialogText() == "您已被服务器请出游戏"; }));
    EXPECT_TRUE(RunUntil([&] { return !peer.HasClient(); })) << "the client closed the connection";
    // No automatic reconnection while kicked out.
    world.Advance(2.0f);
    EXPECT_EQ(peer.connectionsAccepted(), accepted + 1);
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
    EXPECT_EQ(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_EQ(RoleData::Instance().get_RoleDetail(), nullptr);
    EXPECT_EQ(HeroData::Instance().GetHeroDic().Count(), 0);
    EXPECT_TRUE(NewPveData::Instance().GetBattleDetailList().empty());
}

}  // namespace
}  // namespace game::role_leave_test
