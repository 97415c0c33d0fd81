// What the native side sends back to "MessageName", as a player and the game server see it:
// share results, the channel log-out before and after verification, the pre-login log upload,
// App Store products and verified purchases (bytes at the game peer, no receipt in the log), and
// the battery gauge with its one warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/BatteryPower.h"
#include "bridge/BridgeComponents.h"
#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/AppController.h"
#include "bridge/native/NativeSide.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/WXApi.h"
#include "support/FakeVeskoKit.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/NetMessageConfig.h"
#include "net/GlobalConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::receivers_test {
namespace {

using namespace std::chrono_literals;
using native::NativeSide;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

constexpr int32_t kRoleId = 7;
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

class ReceiversTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        XmlFile::Reset();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        RoleData::Instance();  // installs its own role-id source on first use
        Client::SetRoleIdSource(+[] { return kRoleId; });
        facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
        facade().AnySDKIOSInit("app", "key", "101", "7", false);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
        NativeSide::Instance().ClearCalls();
    }
    void TearDown() override {
        testing::ResetGameConnection();
        GlobalData::m_LoginType = LoginType::None;
        GlobalConfig::isChannelChangeRole = false;
        VeskoPluginsUtils::Reset();
        NativeSide::Instance().Reset();
        XmlFile::Reset();
    }
    static VeskoPluginsUtils& facade() { return VeskoPluginsUtils::get_getInstance(); }
    // Sends a native message to "MessageName"; it arrives in the next frame.
    void Native(const char* method, const std::string& text) {
        UnitySendMessage("MessageName", method, text.c_str());
        world.Step(2);  // delivered, then what it opened has started
    }
    std::vector<Bytes> Received(int32_t id) {
        peer.WaitFor(0, 0ms);
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    // Sends a marker message and waits for it, so everything sent before it has arrived.
    void Flush() {
        Client::SendMessageOnlyHead(0xFF02);
        ASSERT_TRUE(peer.WaitFor(++flushes_, 5s, 0xFF02));
    }
    // A dialog of a text alone shows as the short tip.
    std::string TipText() const { return world.LabelText(kTip); }

    peers::GamePeer peer;
    testing::PanelWorld world;
    size_t flushes_ = 0;
};

TEST_F(ReceiversTest, AShareResultShowsItsDialogAndOnlySuccessIsReported) {
    struct Case {
        const char* text;
        const char* dialog;  // nullptr: none
        size_t reports;
    };
    size_t reports = 0;
    for (Case c : {Case{"0", "分享成功", 1}, {"-2", "分享失败", 0}, {"1", "分享失败", 0}, {"", nullptr, 0}, {"x", nullptr, 0}}) {
        SCOPED_TRACE(c.text);
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
        Native("OnShareCallback", c.text);
        if (c.dialog) EXPECT_EQ(TipText(), c.dialog);
        else EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
        reports += c.reports;
        Flush();
        EXPECT_EQ(Received(0xB113).size(), reports);
    }
    EXPECT_EQ(Received(0xB113).at(0), ClientHead(kRoleId, 0xB113));  // head only
}

// The native side end to end: the bridge started through AwakeInit, the kit's registration reply
// reaches its callback, its version answer the update check, and a share answered by the chat
// application reaches "MessageName" and shows its dialog.
TEST_F(ReceiversTest, TheKitsAnswersAndAShareReachTheGameThroughTheNativeSide) {
    auto kit = testsupport::FakeVeskoKit::Link();
    struct Unlink {
        ~Unlink() {
            testsupport::FakeVeskoKit::Unlink();
            device::WXApi::Reset();
            device::DeviceFacts::Reset();
        }
    } unlink;
    facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));

    std::optional<RegisterResult> registered;
    facade().U3DCommondRegisterNew("u", "p", "ai", "ap", "at", "s", "101", "ch", "7", "",
                                   VeskoPluginsUtils::CompleteHandler(this, [&](const std::optional<RegisterResult>& r) {
                                       registered = r;
                                   }));
    ASSERT_EQ(kit->calls.back().name, "commondRegisternew");
    device::NotificationCenter::defaultCenter().post(
        native::kKvCommonRegister,
        std::vector<std::pair<std::string, std::string>>{{"msgcode", "1"}, {"message", "ok"}, {"aid", "A9"}});
    world.Step(2);
    ASSERT_TRUE(registered.has_value());
    EXPECT_TRUE(registered->IsSuccessful());
    EXPECT_EQ(registered->aid, "A9");

    std::vector<bool> updates;
    facade().SetCheckUpdate(VeskoPluginsUtils::CheckUpdateHandler(this, [&](bool have) { updates.push_back(have); }));
    facade().U3DCheckUpdate("http://version", "");
    ASSERT_EQ(kit->calls.back().name, "checkUpdateForUrl");
    device::NotificationCenter::defaultCenter().post(native::kShowAlertMessageForUpdate, "");
    world.Step(2);
    EXPECT_EQ(updates, std::vector<bool>{false});

    device::DeviceFacts::set_weChatInstalled(true);
    facade().U3DRegisterWeChat("wx42");
    facade().U3DWeChatShare("T", "C", "", "http://share");
    ASSERT_EQ(device::WXApi::sentRequests().size(), 1u);
    device::WXApi::InjectResponse({device::BaseResp::Kind::SendMessageToWX, 0});
    EXPECT_TRUE(native::UnityAppController::Instance().handleOpenURL("wx42://platformId=wechat"));
    world.Step(2);
    EXPECT_EQ(TipText(), "分享成功");
}

TEST_F(ReceiversTest, AChannelLogOutBeforeVerificationLogsTheRoleOutAndEveryMessageRunsItOnce) {
    GlobalData::m_LoginType = LoginType::LoginOne;
    int facadeCalls = 0;
    facade().AnySdkLogout(VeskoPluginsUtils::AnyCtrlSdkHandler(
        this, [&](const std::optional<std::string>&, const std::optional<std::string>&) { ++facadeCalls; }));
    Native("OnonLogoutFinishedCallback", "ret=0&msg=ok");
    EXPECT_TRUE(GlobalConfig::isChannelChangeRole);
    EXPECT_EQ(facadeCalls, 1);
    // A user-centre switch runs the steps once and stores nothing: the next log-out still
    // reaches the facade's handler, once.
    Native("OnonUserCenterSwitchAccountFinishedCallback", "");
    Native("OnonLogoutFinishedCallback", "ret=0&msg=ok");
    EXPECT_EQ(facadeCalls, 2);
    Flush();
    const std::vector<Bytes> logouts = Received(0xA015);
    ASSERT_EQ(logouts.size(), 3u);
    EXPECT_EQ(logouts[0], Cat({ClientHead(kRoleId, 0xA015), Wire().i32(RoleData::Instance().GetRoleId()).b}));
    // A switch message without a handler runs the steps and says so.
    testsupport::LogCapture log;
    Native("OnonSwitchAccountFinishedCallback", "");
    EXPECT_EQ(log.Count("switchAccountHandler = null"), 1u);
}

TEST_F(ReceiversTest, AChannelLogOutAfterVerificationForgetsTheRoleAndClosesEveryPanel) {
    GlobalData::m_LoginType = LoginType::LoginTwo;
    RoleData::Instance().set_UserData(std::make_shared<UserLoginResp>());
    ASSERT_NE(world.mgr().OpenUI("TestPanelA"), nullptr);
    Native("OnonLogoutFinishedCallback", "ret=0&msg=ok");
    EXPECT_EQ(RoleData::Instance().get_UserData(), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("TestPanelA"), nullptr);
    EXPECT_FALSE(GlobalConfig::isChannelChangeRole);
    Flush();
    EXPECT_TRUE(Received(0xA015).empty());
}

TEST_F(ReceiversTest, OnlyThePostedPreLoginLogIsUploadedAndAFailedUploadKeepsIt) {
    GlobalData::loginErrorLogUrl = "http://127.0.0.1:1/log";
    facade().postedLoginLogFile = "UnityLog/LogBefore.txt";
    testsupport::LogCapture log;
    Native("UpdateNetworkSend", native::BuildKeyValuePayload({{"fileName", "UnityLog/LogBefore.txt"}, {"fileID", "77"}}));
    auto uploads = NativeSide::Instance().CallsOf("U3DSendFileToServer");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].args[0].text, "UnityLog/LogBefore.txt");
    EXPECT_EQ(uploads[0].args[1].text, "77");
    EXPECT_EQ(uploads[0].args[2].text, "http://127.0.0.1:1/log");
    EXPECT_EQ(uploads[0].args[3].integer, 50);
    // Any other file is refused; a text without the pairs is dropped.
    Native("UpdateNetworkSend", native::BuildKeyValuePayload({{"fileID", "78"}, {"fileName", "../secrets.db"}}));
    Native("UpdateNetworkSend", "no pairs here");
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DSendFileToServer"), 1u);
    EXPECT_EQ(log.Count("refused to upload"), 1u);

    // The upload's end: "fail" keeps the file (also with more pairs behind it), another result
    // deletes it, no "=" keeps it.
    Native("UpdateNetworkSendEnd", "serialNumber=fail");
    Native("UpdateNetworkSendEnd", "serialNumber=fail&code=3");
    Native("UpdateNetworkSendEnd", "serialNumber");
    EXPECT_EQ(log.Count("==========DeleteLog==========="), 0u);
    Native("UpdateNetworkSendEnd", "serialNumber=A1");
    EXPECT_EQ(log.Count("==========DeleteLog==========="), 1u);
}

TEST_F(ReceiversTest, AppStoreProductsSetThePricesAndAVerifiedPurchaseReachesTheServerWithoutItsLineFeed) {
    for (auto [index, pid] : {std::pair{1, "gems60"}, {2, "gems300"}}) {
        PaymentConfigData row;
        row.pay_ProductId = pid;
        XmlFile::Instance().AddPaymentConfigData(index, row);
    }
    std::vector<PaymentConfigData> rows{*XmlFile::Instance().GetPaymentConfigData(1)};
    facade().InitAppStorePay(&rows);
    world.Step();
    // Two products and a final "#", then a piece of only four fields.
    Native("Message_ProductsInfo", "gems60&6&Gems&Sixty&$0.99#gems300&30&Gems&Three hundred&$4.99#");
    EXPECT_EQ(XmlFile::Instance().GetPaymentConfigData(1)->pay_Cash, 6.0f);
    EXPECT_EQ(XmlFile::Instance().GetPaymentConfigData(2)->pay_Cash, 30.0f);
    Native("Message_ProductsInfo", "gems60&9&Gems&Sixty");
    EXPECT_EQ(XmlFile::Instance().GetPaymentConfigData(1)->pay_Cash, 6.0f);
    Native("Message_ProductsInfo", "");

    testsupport::LogCapture log;
    struct Case {
        const char* receipt;
        const char* sent;
    };
    size_t sent = 0;
    for (Case c : {Case{"RECEIPT-ONE\n", "RECEIPT-ONE"}, {"RECEIPT-TWO\n\n", "RECEIPT-TWO\n"}}) {
        NetDelayMgr::Instance().OpenLoadingUI();
        Native("Message_VerifyTransaction", std::string("60[divi]1234[divi]gems60[divi]") + c.receipt + "[divi]TX-SECRET-9");
        EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
        Flush();
        const std::vector<Bytes> requests = Received(0xA043);
        ASSERT_EQ(requests.size(), ++sent);
        EXPECT_EQ(requests.back(), Cat({ClientHead(kRoleId, 0xA043),
                                        Wire().str("gems60").i32(60).str(c.sent).str("TX-SECRET-9").b}));
    }
    // An empty receipt leaves four pieces: nothing is sent and the wait indicator closes.
    NetDelayMgr::Instance().OpenLoadingUI();
    world.Step();
    Native("Message_VerifyTransaction", "60[divi]1234[divi]gems60[divi][divi]TX-SECRET-9");
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    Flush();
    EXPECT_EQ(Received(0xA043).size(), sent);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("RECEIPT"), std::string::npos) << line;
        EXPECT_EQ(line.find("TX-SECRET"), std::string::npos) << line;
    }
}

class BatteryTest : public ::testing::Test {
protected:
    BatteryTest() {
        NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        XmlFile::Reset();
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        for (const auto& table : LoadDataFormXML::FirstTables()) {
            if (table.table == "Text") {
                EXPECT_TRUE(LoadDataFormXML::Instance().Run(table));
            }
        }
        engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    }
    ~BatteryTest() override {
        VeskoPluginsUtils::Reset();
        NativeSide::Instance().Reset();
        XmlFile::Reset();
    }
    void Base(const char* no, const char* amount) {
        BaseInfo row;
        row.id = no;
        row.Amount = amount;
        XmlFile::Instance().AddBaseInfo(row);
    }
    BatteryPower* Gauge() {
        engine::Transform* t = world.mgr().OpenUI("Battery");
        return t ? t->gameObject()->GetComponent<BatteryPower>() : nullptr;
    }
    void Level(double level) { NativeSide::Instance().SetReturn("U3DgetBatteryLevel", native::NativeValue::Double(level)); }
    int Width(const char* part) const {
        auto* sprite = world.FindAny(std::string("UI Root/Camera/Battery/Battery/") + part)->GetComponent<widgets::UISprite>();
        return sprite->width();
    }
    bool Shown(const char* part) const {
        engine::GameObject* go = world.FindAny(std::string("UI Root/Camera/Battery/Battery/") + part);
        return go && go->activeSelf();
    }

    testing::PanelWorld world;
};

TEST_F(BatteryTest, TheGaugeDrawsTheLevelAndWarnsOnceBelowTheThreshold) {
    Base("Condition415", "20");
    Base("Condition414", "1");
    Base("Condition416", "1");
    BatteryPower* gauge = Gauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->gameObject()->activeSelf());  // hidden until a level is drawn

    Level(100);
    gauge->Initialize();
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    EXPECT_EQ(Width("green"), 25);
    EXPECT_TRUE(Shown("greenp"));
    EXPECT_FALSE(Shown("red"));

    struct Case {
        double level;
        int width;
        bool red;
    };
    for (Case c : {Case{57.5, 14, false}, {57, 14, false}, {40, 9, false}, {80, 19, false}}) {
        gauge->GetBatteryLevelHandler(std::to_string(c.level));
        EXPECT_EQ(Width("green"), c.width) << c.level;
        EXPECT_EQ(Shown("red"), c.red) << c.level;
        EXPECT_FALSE(Shown("greenp")) << c.level;
    }
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    // At the threshold: red at 4 wide, the warning once; 15 later redraws without a second one.
    gauge->GetBatteryLevelHandler("20");
    EXPECT_TRUE(Shown("red"));
    EXPECT_FALSE(Shown("green"));
    EXPECT_EQ(Width("red"), 4);
    world.Step();
    EXPECT_EQ(world.LabelText(kInfo), "电量仅剩20%，请及时充电");
    world.mgr().CloseUI("SystemInfoPanel");
    gauge->GetBatteryLevelHandler("15");
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    // A level the device cannot tell is drawn red at the narrowest the bar can be.
    gauge->GetBatteryLevelHandler("-1");
    EXPECT_TRUE(Shown("red"));
    EXPECT_LE(Width("red"), 2);
    // Not a number: nothing changes.
    gauge->GetBatteryLevelHandler("full");
    EXPECT_TRUE(Shown("red"));
}

// A device that cannot tell its charge (a desktop, the local kit) reports -100: the gauge shows
// it as empty but no dialog claims the battery is low, so nothing covers the log-in screen.
TEST_F(BatteryTest, AnUnknownLevelIsNeverWarnedAbout) {
    Base("Condition415", "20");
    Base("Condition414", "1");
    Base("Condition416", "1");
    BatteryPower* gauge = Gauge();
    ASSERT_NE(gauge, nullptr);
    for (double level : {-100.0, -1.0}) {
        Level(level);
        gauge->initialized = false;
        gauge->Initialize();
        world.Step();
        EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr) << level;
        EXPECT_FALSE(gauge->lowAlreadyWarning) << level;
        EXPECT_TRUE(Shown("red")) << level;
    }
    gauge->GetBatteryLevelHandler("12");  // a real low charge still warns
    world.Step();
    EXPECT_EQ(world.LabelText(kInfo), "电量仅剩12%，请及时充电");
}

TEST_F(BatteryTest, TheGaugePollsEveryThirtySecondsAndMissingRowsSwitchItOff) {
    Base("Condition416", "1");
    Base("Condition414", "1");  // without a threshold the warning stays off
    BatteryPower* gauge = Gauge();
    ASSERT_NE(gauge, nullptr);
    Level(50);
    gauge->Initialize();
    gauge->Initialize();  // once per component
    EXPECT_FALSE(gauge->lowWarningOn);
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DgetBatteryLevel"), 1u);
    world.Advance(29.9f);
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DgetBatteryLevel"), 1u);
    world.Advance(0.3f);
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DgetBatteryLevel"), 2u);

    XmlFile::Reset();
    BatteryPower* off = Gauge();
    ASSERT_NE(off, nullptr);
    off->initialized = false;
    off->Initialize();
    EXPECT_FALSE(off->batteryInfoVisible);
    EXPECT_FALSE(off->lowWarningOn);
}

}  // namespace
}  // namespace game::receivers_test
