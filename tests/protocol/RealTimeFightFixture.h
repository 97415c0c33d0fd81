#pragma once
// A real-time fight on the test clock: the battle scene fixture (UI root, tables, battle state
// reset), the kept object "MessageReceiver" with the network clock and the real-time fight
// receiver, the connection supervisor, and the local game and fight peers. Frames deliver the
// received messages as the role receiver's pump does.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "model/SyncPvpData.h"
#include "net/records/AccountRecords.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/NetworkTimeManager.h"
#include "net/records/RoleRecords.h"
#include "protocol/connection/SocketCheck.h"
#include "peers/GamePeer.h"
#include "peers/RealTimeFightScripts.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgReceiver.h"
#include "protocol/fight/PVPMsgSender.h"
#include "support/PeerLink.h"
#include "uibase/ReconnectingPanel.h"

namespace rtfight {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
using battletest::BattleState;
using battletest::FightMain;
using battletest::Warrior;

constexpr int32_t kRoleId = 7;    // the player's role on the game server
constexpr int32_t kLocal = 501;   // the player's id on the fight server
constexpr int32_t kRival = 502;
constexpr int32_t kWarlord = 35000001;

inline Bytes FightHead(int32_t id, int32_t roleId = kRoleId) {
    return Wire().i32(id).i32(roleId).b;
}

// One army of a set-up in wire order, without skills.
inline void SetUpArmy(Wire& w, int32_t objId, bool main, float sx, float sz, int32_t currentHp = 4000) {
    w.i32(objId).u8(main ? 1 : 0).u8(0).i32(kWarlord).u8(0).u8(1);
    w.i32(30).i32(2).i32(1).i32(25).i32(800).i32(700).i32(90);
    w.f32(120).f32(60).f32(3.5f).i32(5000).i32(currentHp);
    w.f32(sx).f32(sz).f32(90).f32(3).f32(9).f32(1.2f).f32(20).f32(180);
    w.i32(0).str("");
}

// The set-up of a real-time fight: the player (blue, army 1001) against the rival (red, 2001).
inline Bytes SetUpBytes(uint8_t battleType = 1, int32_t gameTime = 300, int32_t ownHp = 4000) {
    Wire w;
    w.u8(battleType).i32(gameTime).i32(40).str("").i32(2);
    w.i32(kLocal).str("Hero").u8(1).i32(0).u8(0).u8(0).i32(1);
    SetUpArmy(w, 1001, true, 4, 4, ownHp);
    w.i32(kRival).str("Rival").u8(1).i32(0).u8(1).u8(0).i32(1);
    SetUpArmy(w, 2001, true, 16, 16);
    w.i32(0).i32(0).i32(0);
    return w.b;
}

inline std::shared_ptr<game::CreateBattleDataResp> SetUpRecord(uint8_t battleType = 1, int32_t gameTime = 300,
                                                          int32_t ownHp = 4000) {
    auto r = std::make_shared<game::CreateBattleDataResp>();
    game::MessageCode code("PVPServer");
    const Bytes bytes = SetUpBytes(battleType, gameTime, ownHp);
    game::ByteReader in(bytes);
    code.getMessageBody(in, std::to_string(0xFC12), *r);
    return r;
}

template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
    auto r = std::make_shared<T>();
    fill(*r);
    return r;
}

inline std::vector<int32_t> Ids(const std::vector<peers::GamePeer::Received>& got) {
    std::vector<int32_t> ids;
    for (const auto& r : got) ids.push_back(r.id);
    return ids;
}

// The client as shipped: the fight receiver, the fight clock and the connection supervisor are
// those of the first scene's kept "MessageReceiver".
class RealTimeFight : public battletest::ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(world_.booted());
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadHeroInfo());
        ASSERT_TRUE(tables.LoadHeroSkillInfo());
        ASSERT_TRUE(tables.LoadArmsDifference());
        game::SyncPvpData::Reset();
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        auto user = std::make_shared<game::UserLoginResp>();
        user->setRoleId(kRoleId);
        game::RoleData::Instance().set_UserData(user);
        game::RoleData::Instance().set_RoleInfoResp(std::make_shared<game::QueryRoleInfoResp>());
        game::RoleData::Instance().isConnectFight = false;
        game::RoleData::Instance().PvpRoleId = 0;
        receiverObject = world_.receivers();
        clock = receiverObject->GetComponent<game::NetworkTimeManager>();
        receiver = receiverObject->GetComponent<game::PVPMsgReceiver>();
        check = receiverObject->GetComponent<game::SocketCheck>();
        ASSERT_TRUE(clock && receiver && check);
    }
    void TearDown() override {
        for (game::UnitySocket* s : {&game::Client::GameSocket(), &game::Client::PVPFightSocket()}) {
            s->DisconnectNow();
            s->WaitForCompletions();
            s->_hasError = false;
            s->_isClose = false;
        }
        game::testing::ResetGameConnection();
        game::SyncPvpData::Reset();
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        game::RoleData::Instance().set_UserData(nullptr);
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::RoleData::Instance().PvpRoleId = 0;
        game::RoleData::Instance().isConnectFight = false;
        game::ReconnectingPanel::reportGameSocketError = nullptr;
        game::ReconnectingPanel::reportFightSocketError = nullptr;
        game::ReconnectingPanel::isPvpBattleRunning = nullptr;
        BattleScene::TearDown();
    }

    // One frame, then the messages received meanwhile.
    void Frame() {
        world_.Step();
        game::Client::NetMessageDispather().OnUpdate();
    }
    // Frames until the predicate holds; bounded by wall time.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        return game::testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    // Frames covering `seconds` of game time.
    void Play(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) Frame();
    }
    bool ConnectGame(peers::GamePeer& peer) {
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
               peer.WaitForClient(5s);
    }
    static peers::GamePeer::Options Server(bool accept) {
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        o.accept = accept;
        return o;
    }
    static peers::GamePeer::Options FightServer() { return Server(true); }
    static std::shared_ptr<game::FightReadyResp> Ready(int32_t result, const std::string& server,
                                                       const std::string& uuid) {
        return peers::realtime::Ready(result, server, uuid);
    }
    static std::shared_ptr<game::LoginFightServerResp> LoggedIn(int32_t result = 1) {
        return peers::realtime::LoggedIn(result, kLocal);
    }
    // Pushes a record from a peer as that server frames it.
    static void Push(peers::GamePeer& peer, int32_t id, std::shared_ptr<game::MessageBody> record) {
        peer.SendRaw(peer.Frame(id, std::move(record)));
    }
    bool PanelOpen(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    template <class T>
    T* Panel(const char* name) const {
        engine::Transform* t = world_.mgr().GetOpenUI(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    engine::GameObject* receiverObject = nullptr;
    game::NetworkTimeManager* clock = nullptr;
    game::PVPMsgReceiver* receiver = nullptr;
    game::SocketCheck* check = nullptr;
};

}  // namespace rtfight
