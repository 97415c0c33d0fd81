#pragma once
// The role receiver's test fixture: the tables the road reads, the kept object "MessageReceiver"
// (receiver, timers, formation receiver), a tutorial object, a game server on 127.0.0.1 the
// client is connected to, and a local clock the test moves by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "city/MainUIPanel.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ClientMessage.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/CreateSelectRolePanel.h"
#include "login/LoginQueuePanel.h"
#include "login/LoginUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "protocol/PveWire.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "net/records/HeroRecords.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game {
namespace roletest {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using native::NativeValue;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
namespace script = peers::role;

constexpr int64_t kNow = 1'700'000'000'000;  // the local clock's reading, ms since 1970-01-01 08:00
constexpr int64_t kSpMs = 300 * 1000;        // Base "Condition105": 300 s per stamina point
constexpr int64_t kEgMs = 360 * 1000;        // Base "Condition169": 360 s per energy point
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// The bundled tables the role receiver reads (texts, errors, base values, props, VIP, equipment)
// in a fresh store, and the message configuration.
inline void LoadRoleTables() {
    XmlFile::Reset();
    auto load = [](auto tables, std::initializer_list<const char*> names) {
        for (const auto& table : tables)
            for (const char* name : names)
                if (table.table == name) {
                    ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)) << name;
                }
    };
    load(LoadDataFormXML::FirstTables(), {"Text", "game-error", "Base", "Prop"});
    load(LoadDataFormXML::GiftTables(), {"VIP"});
    load(LoadDataFormXML::HeroStageTables(), {"Equip"});
    NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
}

inline std::atomic<int64_t> gNow{kNow};
inline int64_t TestClock() {
    return gNow.load();
}

class RoleReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadRoleTables();
        if (HasFatalFailure()) return;
        native::NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        DataCollectionManager::Instance().Reset();
        GlobalData::Reset();
        gNow = kNow;
        GlobalData::SetLocalClock(&TestClock);
        RoleMsgReceiver::ClearCacheData();
        RoleData::Instance().set_accoutName(script::kAccount);
        Client::GameSocket().setCryptoType(0);

        // The kept object, as the start-up builds it: receiver, timers, formation receiver.
        keep = engine::GameObject::Create("MessageReceiver");
        keep->AddComponent<TimerManager>();
        keep->AddComponent<FormationMsgReceiver>();
        receiver = keep->AddComponent<RoleMsgReceiver>();
        guide = engine::GameObject::Create("UserGuide")->AddComponent<UserGuide>();
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::SetRoleIdSource(nullptr);
        Client::NetMessageDispather().Clear();
        RoleMsgReceiver::ClearCacheData();
        RedDotData::Instance().UpdateRedDotData(27, 0);
        GlobalData::Reset();
        DataCollectionManager::Instance().Reset();
        VeskoPluginsUtils::Reset();
        native::NativeSide::Instance().Reset();
        NetMessageConfig::getInstance().Reset();
        XmlFile::Reset();
    }

    // Frames (the receiver pumps the network queue in each) until the predicate holds;
    // bounded in wall time. The local clock stands still.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    // Connected once the peer has accepted this connection (not an earlier one it still holds).
    bool Connect() {
        const size_t before = peer.connectionsAccepted();
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
               peer.WaitForClient(5s, before);
    }
    // The server pushes a record.
    void Push(int32_t id, std::shared_ptr<MessageBody> record) {
        peer.SendRaw(peer.Frame(id, std::move(record)));
    }
    // Waits until the client sent `id` `n` times (frames run meanwhile).
    bool Sent(int32_t id, size_t n = 1) {
        return RunUntil([&] { return Payloads(id).size() >= n; });
    }
    std::vector<Bytes> Payloads(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    // The ids the client sent, heartbeats left out.
    std::vector<int32_t> SentIds() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    // A role information reply as a marker: every earlier push has been handled once it is in.
    bool Sync() {
        auto marker = std::make_shared<QueryRoleInfoResp>();
        marker->setResult(1);
        marker->setRoleName("marker " + std::to_string(++syncs));
        Push(0xA020, marker);
        return RunUntil([&] {
            const auto& info = RoleData::Instance().get_RoleInfoResp();
            return info && info->getRoleName() == marker->getRoleName();
        });
    }
    bool IsOpen(const char* panel) const { return world.mgr().GetOpenUI(panel) != nullptr; }
    // The role stage the verification hands the roles to (an empty one: no scene objects).
    CreateSelectRoleMgr* Stage() {
        if (!CreateSelectRoleMgr::Instance())
            engine::GameObject::Create("CreateSelectRoleMgr")->AddComponent<CreateSelectRoleMgr>();
        return CreateSelectRoleMgr::Instance();
    }
    // The log-in screen open; its start resets the game connection, so the test's connection
    // to the peer is made again after it.
    LoginUIPanel* OpenLogin() {
        Stage();
        engine::Transform* panel = world.mgr().OpenUI("LoginUIPanel");
        if (!panel) return nullptr;
        world.Step();
        if (!Client::GameSocket().get_IsConnected() && !Connect()) return nullptr;
        return panel->gameObject()->GetComponent<LoginUIPanel>();
    }
    std::vector<NativeValue> FirstSignInEvent(size_t& count) const {
        std::vector<NativeValue> args;
        count = 0;
        for (const auto& call : native::NativeSide::Instance().CallsOf("U3DCustomEvent")) {
            if (!call.args.empty() && call.args[0] == NativeValue::Text("2")) {
                ++count;
                args = call.args;
            }
        }
        return args;
    }
    bool TimerRunning(const char* key) const { return TimerManager::Instance()->IsRunning(key); }

    testing::PanelWorld world;
    peers::GamePeer peer;
    engine::GameObject* keep = nullptr;
    RoleMsgReceiver* receiver = nullptr;
    UserGuide* guide = nullptr;
    int syncs = 0;
};

}  // namespace roletest
}  // namespace game
