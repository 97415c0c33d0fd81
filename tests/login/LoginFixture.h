#pragma once
// The log-in screen's test world: panels on a UI root, the Text, game-error and Song tables,
// the message configuration, a fresh native side whose channel SDK answers by script, the role
// receiver's handlers and a per-frame pump of the replies. Servers are set straight into
// XmlFile's map; the screen opens through the panel manager.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "uibase/NetDelayMgr.h"
#include "login/LoginUIPanel.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "model/RoleData.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "peers/LoginScripts.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace logintest {

using namespace std::chrono_literals;

constexpr const char* kPanel = "UI Root/Camera/LoginUIPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Hands the queued replies to their handlers each frame (the role receiver's pump).
class ReplyPump : public engine::Behaviour {
public:
    void Update() override { game::Client::NetMessageDispather().OnUpdate(); }
};

// The role receiver on its kept object "MessageReceiver", as start-up makes it: it registers
// the account and role replies and outlives scene loads.
inline void KeepRoleReceiver() {
    engine::GameObject* receiver = engine::GameObject::Create("MessageReceiver");
    engine::DontDestroyOnLoad(receiver);
    receiver->AddComponent<game::RoleMsgReceiver>();
}

inline game::ServerIp Server(std::string id, int recommended = 0, int isNew = 0, int order = 0, int state = 1,
                             int port = 9000) {
    game::ServerIp s;
    s.id = id;
    s.name = "S" + id;
    s.ip = "127.0.0.1";
    s.port = port;
    s.state = state;
    s.recommended = recommended;
    s.isNew = isNew;
    s.onlineOrder = order;
    return s;
}

inline void SetServers(const std::vector<game::ServerIp>& servers) {
    game::TableMap<std::string, game::ServerIp> map;
    for (const game::ServerIp& s : servers) map.TryAdd(s.id, s);
    game::XmlFile::Instance().set_ServerIpMap(std::move(map));
}

// Servers "1" .. "n", open, in that order.
inline std::vector<game::ServerIp> Servers(int n, int port = 9000) {
    std::vector<game::ServerIp> out;
    for (int i = 1; i <= n; ++i) out.push_back(Server(std::to_string(i), 0, 0, i, 1, port));
    return out;
}

inline std::string Text(const char* key) {
    return game::XmlFile::Instance().GetText(key);
}

// Loads the tables the screen reads; resets what the screen and the handlers leave behind.
inline void LoadScreenTables() {
    using namespace game;
    XmlFile::Reset();
    for (const auto& table : LoadDataFormXML::FirstTables()) {
        if (table.table == "Text" || table.table == "game-error") {
            ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
        }
    }
    for (const auto& table : LoadDataFormXML::GiftTables()) {
        if (table.table == "Song") {
            ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
        }
    }
    NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
}

inline void ResetNetwork() {
    using namespace game;
    NetDelayMgr::Instance().CloseLoadingUI();
    Client::GameSocket().DisconnectNow();
    Client::GameSocket().WaitForCompletions();
    Client::GameSocket().setCryptoType(99);
    Client::NetMessageDispather().Clear();
}

inline void ResetShared() {
    using namespace game;
    GlobalData::get_Instance().ChannelName = "Vesko";
    GlobalData::get_Instance().NeedShowSystemNotice = true;
    GlobalData::m_LoginType = LoginType::None;
    GlobalConfig::isChangeRole = false;
    GlobalConfig::roleList.clear();
    GlobalConfig::GAME_SERVER_NAME_EX.clear();
    VeskoPluginsUtils::Reset();
    native::NativeSide::Instance().Reset();
    engine::Time::set_timeScale(1.0f);
    // No role signed in: an earlier test's role would have the next connection's heartbeat send
    // as soon as it connects, ahead of what the test sends.
    RoleData::Instance().Clear();
}

// Starts the bridge as the start-up does, so the channel SDK's messages find their receiver.
inline void StartBridge() {
    using namespace game;
    VeskoPluginsUtils& facade = VeskoPluginsUtils::get_getInstance();
    facade.AwakeInit(VeskoPluginsUtils::InitFinishedHandler(&facade, [](const std::string&) {}));
    facade.AnySDKIOSInit("app", "key", "101", "7", false);
    engine::DontDestroyOnLoad(facade.get_goMessage());
}

// The native side answers the next channel log-ins with this payload (a frame later, as an
// engine message to the channel plug-in's object).
inline void ScriptSdkAnswer(const std::string& payload) {
    game::native::NativeSide::Instance().SetHandler("U3DCallLoginFunction", [payload](const game::native::NativeCall&) {
        game::native::NativeSide::Instance().Send(game::native::Plugin::AnySDKPlugin, "OnonLoginFinishedCallback", payload);
        return std::optional<game::native::NativeValue>();
    });
}

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadScreenTables();
        ResetShared();
        game::Client::GameSocket().setCryptoType(0);
        KeepRoleReceiver();
        StartBridge();
        engine::GameObject::Create("Pump")->AddComponent<ReplyPump>();
    }
    void TearDown() override {
        ResetNetwork();
        ResetShared();
        game::XmlFile::Reset();
        game::NetMessageConfig::getInstance().Reset();
    }

    game::LoginUIPanel* Open() {
        world.mgr().OpenUI("LoginUIPanel");
        world.Step();
        engine::Ref<game::LoginUIPanel> panel = game::LoginUIPanel::get_Instance();
        EXPECT_TRUE(panel);
        return panel.get();
    }
    std::string Path(const std::string& rest) const { return kPanel + rest; }
    bool TapPanel(const std::string& rest) { return world.Tap(Path(rest)); }
    std::string Label(const std::string& rest) const { return world.LabelText(Path(rest)); }
    std::string Tip() const { return world.LabelText(kTip); }
    // Taps the enter button; the native side answers with the payload a frame later.
    void SignIn(const std::string& payload) {
        ScriptSdkAnswer(payload);
        ASSERT_TRUE(TapPanel("ShowAccountInfo/EnterGameButton"));
        world.Step(2);
    }
    // Steps frames until the predicate holds or `seconds` of wall time ran (a real connection).
    bool RealTimeUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    game::testing::PanelWorld world;
};

}  // namespace logintest
