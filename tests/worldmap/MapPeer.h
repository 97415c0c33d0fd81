/*
 * Drives the client one frame at a time against a peer that the fixture owns, so a test can push
 * server messages and see which requests come back. Push frames a record and sends it through the
 * peer; the client handles it while world.Step runs inside RunUntil, on which the waiting helpers
 * are built. Requests pile up in peer.received(), which Count, Payloads and Received read without
 * clearing. Sync watches the log trace instead, and Dispatch skips the socket. A derived fixture
 * calls the base SetUp first and the base TearDown last.
 */
#pragma once
// The world map's peer fixture: the client as shipped (the first scene's kept receivers pump the
// replies) connected to a game peer on 127.0.0.1, with helpers to push, wait and load the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "city/CityWorld.h"
#include "city/MainUIPanel.h"
#include "city/NpcClick.h"
#include "core/TimerManager.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/WorldMapData.h"
#include "startup/GlobalData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/WorldMapRecords.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "peers/WorldMapScripts.h"
#include "login/CreateSelectRoleMgr.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/PveWire.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/scene/SceneMsgReceiver.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::worldmaptest {

using namespace std::chrono_literals;
using citytest::kOwnId;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;
namespace wm = peers::worldmap;

constexpr const char* kTipLabel = "UI Root/Camera/SystemInfoTipsPanel/Info/LabelContent";
constexpr const char* kWordTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

struct CopiedResources {
    testing::ResourceCopy copy{"worldmap_"};
};

class WorldMapPeerTest : public CopiedResources, public citytest::ShippedCityWorld {
protected:
    WorldMapPeerTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // Set before Connect, so the connection opens under this type; TearDown sets 99 again
        // because the socket outlives the fixture.
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        WorldMapData::Instance().ClearAll();
        WorldMapSelfMoveController::ClearPausePoint();
        ASSERT_TRUE(Connect());
    }
    // Runs even when an assertion in SetUp failed. The socket is disconnected and its completions
    // awaited before the dispatcher is cleared, so what they still add does not reach the next
    // test.
    void TearDown() override {
        WorldMapData::Instance().ClearAll();
        WorldMapMain::Close();
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
    }

    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Connect() {
        // Both ends must agree: the peer is asked for its client only once the client's side has
        // connected.
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
               peer.WaitForClient(5s);
    }
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }
    // Pushes a marker that changes nothing (an accepted attack) and runs frames until it has
    // been handled: every message pushed before it has been handled too.
    bool Sync() {
        // Earlier calls leave their lines in the trace, so the count is taken before the push:
        // with two lines there already, the wait ends at the third.
        const size_t before = trace.Count("handled 0xAC0E");
        Push(0xAC0E, wm::FightReply(1));
        return RunUntil([&] { return trace.Count("handled 0xAC0E") > before; });
    }
    // Runs frames until `count` requests of `id` have reached the peer.
    bool Sent(int32_t id, size_t count = 1) {
        // The count runs from the start of the test, not from this call; to wait for a new
        // request, pass the earlier count plus one.
        return RunUntil([&] { return Count(id) >= count; });
    }
    // Runs frames until the pushed message has been applied.
    bool PushAndWait(int32_t id, std::shared_ptr<MessageBody> record, const std::function<bool()>& applied) {
        // The predicate should be false before the push; if it holds already, a true result says
        // nothing about the message.
        Push(id, std::move(record));
        return RunUntil(applied);
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // In order of arrival, so back() is the latest. Each payload still begins with the client
    // head, which expected bytes must include.
    std::vector<Bytes> Payloads(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    // Keeps order and repeats: A, B, A, C filtered by {A, B} gives A, B, A.
    std::vector<int32_t> Received(const std::vector<int32_t>& among) const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (std::find(among.begin(), among.end(), r.id) != among.end()) ids.push_back(r.id);
        return ids;
    }
    // The scene "WorldMap" loaded straight from its file, its start run.
    WorldMapMain* EnterMap() {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; callers check the pointer for null.
        EXPECT_TRUE(engine::SceneManager::LoadScene("WorldMap"));
        world.Step();
        return WorldMapMain::Instance();
    }
    static std::vector<int32_t> CachedIds() {
        std::vector<int32_t> ids;
        for (const auto& r : WorldMapData::Instance().GetRoleCacheList()) ids.push_back(r->getRoleId());
        return ids;
    }
    void Dispatch(int32_t id, std::shared_ptr<MessageBody> record) {
        Client::NetMessageDispather().DispatchNow(id, nullptr, std::move(record));
    }

    // GoogleTest builds a new fixture for each test, so the received requests start from none.
    peers::GamePeer peer;
    testsupport::LogCapture trace;
};

}  // namespace game::worldmaptest
