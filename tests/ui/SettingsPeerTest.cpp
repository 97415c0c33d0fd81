// The settings screens against a game server: what reaches the server (bytes laid out by hand)
// when the player changes role, switches server notifications or redeems a code, and what the
// server's replies do to the screens, including one that comes after the screen closed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bridge/NotifyManager.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "model/CommonData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/EncashPanel.h"
#include "ui/PushSettingsUIPanel.h"
#include "ui/SettingsPanel.h"

namespace game::settings_peer_test {
namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

// Expected in the head of each client message; SetUp makes the client report the same id.
constexpr int32_t kRoleId = 31;
constexpr const char* kBtns = "UI Root/Camera/SettingsPanel/RealPanel/RoleDetail/Buttons/";
constexpr const char* kEnc = "UI Root/Camera/SettingsPanel/RealPanel/Encash/";
// The rows are named by their notification number, so row 3 is found at this path followed by "3".
constexpr const char* kGrid = "UI Root/Camera/PushSettingsUIPanel/RealPanel/Info/Scroll View/Grid/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

// Runs the real client against a peer over a connection. A test tells the peer what to answer,
// works the screens, then compares the bytes the peer received and the state the reply left on the
// screen.
class SettingsPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both roots are set before anything is loaded, as the tables and the prefabs are read
        // from there.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // Just two of the first tables are run: the texts and the server's error messages, which
        // the refusal tests look up.
        for (const auto& table : LoadDataFormXML::FirstTables()) {
            if (table.table == "Text" || table.table == "game-error") {
                ASSERT_TRUE(LoadDataFormXML::Instance().Run(table));
            }
        }
        for (int i = 5; i <= 42; ++i) {
            const std::string key = "SettingsPanel_" + std::to_string(i);
            XmlFile::Instance().AddFixedText(key, "text " + key);
        }
        // Loaded afresh, and before the connection at the end of SetUp, so the message settings
        // are in place when traffic starts.
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        CommonData::Instance().Reset();
        GlobalData::exchangeOpen = true;
        RoleData::Instance();  // installs its own role-id source on first use
        // Has to follow the RoleData line: its first use installs another source, which would
        // replace this one if it came later. The plus sign turns the lambda into a plain function
        // pointer.
        Client::SetRoleIdSource(+[] { return kRoleId; });
        // Set before connecting, since the tests compare whole payloads with bytes written out by
        // hand.
        Client::GameSocket().setCryptoType(0);
        engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
        notify = engine::GameObject::Create("Notify")->AddComponent<NotifyManager>();
        // Rows 1 local (type 1), 3 and 5 server (type 3).
        for (auto [no, type] : {std::pair{1, 1}, {3, 3}, {5, 3}}) {
            NotifyInfo info;
            info.notifyId = no;
            info.notifyType = type;
            info.notifyName = "row " + std::to_string(no);
            notify->mNotifyInfoDic.emplace_back(no, info);
            // Each row starts as switched on. 1 is on and 2 is off, in the preference as well as
            // in the message to the server.
            PlayerPrefs::SetInt("Notify" + std::to_string(no), 1);
        }
        // Comes last, when tables, role id and timers are ready. If it fails, the test body does
        // not run.
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        // The connection goes first, so no reply is handled while the data below is being reset.
        testing::ResetGameConnection();
        CommonData::Instance().Reset();
        GlobalData::exchangeOpen = false;
        XmlFile::Reset();
    }

    // One frame: the network queue pumped, then the world stepped.
    void Frame() {
        // Pumped before the step, so a reply that has arrived is already applied when the panels
        // run in the same frame.
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Replies take real time to arrive, so a test runs frames until a condition holds, with a
    // limit in seconds, instead of counting a fixed number of frames.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    // Both ends have to agree: the client's socket is connected, and the peer has seen the client
    // as well.
    bool Connect() {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    // The comparison adds 1 for a match and 0 otherwise.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // In the order of arrival and with the client's head still in front, which is why expected
    // values begin with ClientHead.
    std::vector<Bytes> Payloads(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    // The push reply the peer gives to the next 0xB301.
    void ReplyToPushQuery(int32_t result, const std::string& str) {
        // Has to be called before the panel is opened, because opening it sends the query this
        // answers.
        auto r = std::make_shared<QueryPushInfoResp>();
        r->setResult(result);
        r->setRolePushStr(str);
        peer.OnMessage(PushSettingsUIPanel::SERVER_PUSH_INFO_REQ, PushSettingsUIPanel::SERVER_PUSH_INFO_RESP, r);
    }
    // Null until the panel has made its rows, so a caller that waits for them tests the pointer
    // first.
    widgets::UIToggle* Toggle(int row) {
        engine::GameObject* go = world.FindAny(std::string(kGrid) + std::to_string(row));
        return go ? go->GetComponent<widgets::UIToggle>() : nullptr;
    }
    bool Open(const char* panel) {
        if (!world.mgr().OpenUI(panel)) return false;
        world.Step();
        return true;
    }

    // Declared before the world and so destroyed after it: the screens are gone before the peer
    // is.
    peers::GamePeer peer;
    testing::PanelWorld world;
    NotifyManager* notify = nullptr;
};

TEST_F(SettingsPeerTest, ChangeRoleSendsTheLogOutWithTheRoleId) {
    ASSERT_TRUE(Open("SettingsPanel"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SettingsPanel/RealPanel/RoleDetail/BtnChangeRole"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA015));
    // The role id appears twice: in the head from the client's source, and in the body from
    // RoleData.
    EXPECT_EQ(Payloads(0xA015).at(0), Cat({ClientHead(kRoleId, 0xA015), Wire().i32(RoleData::Instance().GetRoleId()).b}));
}

TEST_F(SettingsPeerTest, PushRowsFollowTheServerListAndTellItOfEachServerRowSwitched) {
    // The list names the rows to switch off. The empty entry between the two commas must be
    // skipped and not read as a row.
    ReplyToPushQuery(1, "3,,5");
    ASSERT_TRUE(Open("PushSettingsUIPanel"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, PushSettingsUIPanel::SERVER_PUSH_INFO_REQ));
    EXPECT_EQ(Payloads(0xB301).at(0), ClientHead(kRoleId, 0xB301));  // head only
    ASSERT_TRUE(RunUntil([&] { return Toggle(3) && !Toggle(3)->value() && !Toggle(5)->value(); }));
    EXPECT_TRUE(Toggle(1)->value());  // a local row stays
    // Each row the reply switched off is told back to the server: number, then 2 (off).
    ASSERT_TRUE(peer.WaitFor(2, 5s, PushSettingsUIPanel::SERVER_PUSH_SET_REQ));
    const std::vector<Bytes> sets = Payloads(0xB303);
    // Exactly two: neither the empty entry nor the local row 1 led to a message.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], Cat({ClientHead(kRoleId, 0xB303), Wire().i32(3).u8(2).b}));
    EXPECT_EQ(sets[1], Cat({ClientHead(kRoleId, 0xB303), Wire().i32(5).u8(2).b}));

    // The player switching row 3 back on: stored and sent as 1; a local row is stored, not sent.
    Toggle(3)->set_value(true);
    ASSERT_TRUE(peer.WaitFor(3, 5s, PushSettingsUIPanel::SERVER_PUSH_SET_REQ));
    EXPECT_EQ(Payloads(0xB303).back(), Cat({ClientHead(kRoleId, 0xB303), Wire().i32(3).u8(1).b}));
    EXPECT_EQ(PlayerPrefs::GetInt("Notify3"), 1);
    Toggle(1)->set_value(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Notify1"), 2);
    // A later server message shows the local toggle sent nothing.
    Client::SendMessageOnlyHead(0xFF02);
    // Messages on one connection arrive in the order they were sent. Once this one is here, a
    // message caused by the local toggle would be here too, so the count stays at two from the
    // reply and one from the player.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xFF02));
    EXPECT_EQ(Count(0xB303), 3u);
}

TEST_F(SettingsPeerTest, AFailedPushReplyShowsItsErrorAndALateOneIsIgnored) {
    ReplyToPushQuery(20001, "");
    ASSERT_TRUE(Open("PushSettingsUIPanel"));
    // Taken from the same table the screen uses, so the test does not depend on the wording.
    const std::string expected = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_FALSE(expected.empty());  // the bundled error table has it
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == expected; }));

    // Closed before its reply: the reply changes nothing and sends nothing.
    ReplyToPushQuery(1, "3");
    world.mgr().CloseUI("PushSettingsUIPanel");
    world.Step();
    ASSERT_TRUE(Open("PushSettingsUIPanel"));
    world.mgr().CloseUI("PushSettingsUIPanel");
    world.Step();
    // The second query comes from the opening just closed. This wait runs no frames, so the reply
    // is handled only in the loop below, when the panel is already gone.
    ASSERT_TRUE(peer.WaitFor(2, 5s, PushSettingsUIPanel::SERVER_PUSH_INFO_REQ));
    // The condition is never true, so this simply runs frames for about 0.2 s, time enough for the
    // late reply to come in.
    for (int i = 0; i < 20; ++i) RunUntil([] { return false; }, 0.01f);
    // Had the reply been applied, row 3 would now be stored as 2 and reported to the server in a
    // 0xB303.
    EXPECT_EQ(PlayerPrefs::GetInt("Notify3"), 1);
    EXPECT_EQ(Count(0xB303), 0u);
}

TEST_F(SettingsPeerTest, ARedeemedCodeReachesTheServerAsTypedAndItsReplyShowsTheSuccessDialog) {
    // Registers the receivers for role messages, so the reply gets from the connection to the
    // redeem screen.
    RoleMsgReceiver::Regist();
    auto reply = std::make_shared<ActiveCodeResp>();
    reply->setResult(1);
    peer.OnMessage(0xA02E, RoleMsgReceiver::SERVER_EXCHANGE_CODE_RESP, reply);
    ASSERT_TRUE(Open("SettingsPanel"));
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_8"));
    world.Advance(0.3f);
    auto* encash = world.FindAny("UI Root/Camera/SettingsPanel/RealPanel/Encash")->GetComponent<EncashPanel>();
    ASSERT_NE(encash, nullptr);

    // An empty code shows its text and sends nothing.
    ASSERT_TRUE(world.Tap(std::string(kEnc) + "RealPanel/BtnOk"));
    EXPECT_EQ(world.LabelText(kTip), "text SettingsPanel_42");
    // The leading space is deliberate: it must reach the server untrimmed, as the byte comparison
    // below shows.
    encash->m_Input->set_value(" Gift 2026");
    ASSERT_TRUE(world.Tap(std::string(kEnc) + "RealPanel/BtnOk"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA02E));
    // One message after two taps on the button, so the empty code was stopped before sending.
    ASSERT_EQ(Count(0xA02E), 1u);
    EXPECT_EQ(Payloads(0xA02E).at(0), Cat({ClientHead(kRoleId, 0xA02E), Wire().str(" Gift 2026").b}));

    ASSERT_TRUE(RunUntil([&] {
        return world.LabelText(std::string(kInfo) + "LabelContent") == "兑换成功，物品请查收邮件！";
    }));
    // Checked after the dialog is up: the same reply has also ended the waiting state and emptied
    // the entry.
    EXPECT_EQ(encash->m_fadeTexture->depth(), EncashPanel::kFadeLowered);
    EXPECT_EQ(encash->m_Input->value(), "");
}

TEST_F(SettingsPeerTest, ARefusedCodeShowsTheServersErrorTextAndStillEmptiesTheEntry) {
    RoleMsgReceiver::Regist();
    auto reply = std::make_shared<ActiveCodeResp>();
    // A result other than 1: its text comes from the error table and is shown as a tip, not in the
    // success dialog.
    reply->setResult(20001);
    peer.OnMessage(0xA02E, RoleMsgReceiver::SERVER_EXCHANGE_CODE_RESP, reply);
    const std::string expected = XmlFile::Instance().GetServerErrorText(20001);
    ASSERT_FALSE(expected.empty());  // the bundled error table has it
    ASSERT_TRUE(Open("SettingsPanel"));
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_8"));
    world.Advance(0.3f);
    auto* encash = world.FindAny("UI Root/Camera/SettingsPanel/RealPanel/Encash")->GetComponent<EncashPanel>();
    ASSERT_NE(encash, nullptr);
    encash->m_Input->set_value("USED-CODE");
    ASSERT_TRUE(world.Tap(std::string(kEnc) + "RealPanel/BtnOk"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA02E));

    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == expected; }));
    engine::GameObject* dialog = world.FindAny("UI Root/Camera/SystemInfoPanel");
    EXPECT_TRUE(dialog == nullptr || !dialog->activeInHierarchy());  // the waiting dialog closed
    // A refusal resets the screen just as a success does, so the player can type another code at
    // once.
    EXPECT_EQ(encash->m_fadeTexture->depth(), EncashPanel::kFadeLowered);
    EXPECT_EQ(encash->m_Input->value(), "");
}

}  // namespace
}  // namespace game::settings_peer_test
