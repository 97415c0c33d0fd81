#pragma once
// The rig of the friends and mail window tests: the bundled tables, a game peer on 127.0.0.1
// with the friend and mail receivers listening, a timer manager for the word tips, and the
// player's means (taps, typing) and eyes (labels, sprites, rows, tips, dialogs) on "UI Root/Camera".
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "model/FriendData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/EventDispatcher.h"
#include "net/NetMessageConfig.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/SocialScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "protocol/PveWire.h"
#include "protocol/social/FriendMsgReceiver.h"
#include "protocol/social/GuildSender.h"
#include "protocol/social/MailMsgReceiver.h"
#include "support/LoadTables.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/PeerReplies.h"
#include "tables/XmlFile.h"

namespace game::socialtest {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
using Names = std::vector<std::string>;
namespace social = peers::social;

constexpr const char* kUI = "UI Root/Camera/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kDialogText = "SystemInfoPanel/RealPanel/Info/LabelContent";
constexpr const char* kDialogOk = "SystemInfoPanel/RealPanel/Info/ButtonEnter";
constexpr const char* kDialogCancel = "SystemInfoPanel/RealPanel/Info/ButtonCancel";
constexpr int32_t kSentinel = 0xD109;  // a reply neither receiver takes
constexpr int32_t kMarker = 0xA753;    // the guild query: marks where a step's requests end

class SocialWindowRig : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        ResetDots();
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(31);
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        engine::GameObject* receivers = engine::GameObject::Create("MessageReceiver");
        receivers->AddComponent<FriendMsgReceiver>();
        receivers->AddComponent<MailMsgReceiver>();
        engine::GameObject::Create("TimerManager")->AddComponent<TimerManager>();
        Client::NetMessageRegist(kSentinel, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        ResetDots();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }

    static void ResetDots() {
        for (RedDotType t : {RedDotType::FRIEND_REQ, RedDotType::FRIEND_PRESENT_ENERGY, RedDotType::MAIL_UNREAD})
            RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(t), 0);
    }
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Sends the replies in one write, then a sentinel, and runs frames until it was handled.
    void Send(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> replies) {
        ASSERT_TRUE(testing::SendThenSentinel(peer, replies, kSentinel, std::make_shared<GoldBuyResp>(), settled,
                                              [this] { Frame(); }));
    }
    // Every request sent so far has reached the peer, and every reply the peer's scripts gave
    // to them has been handled.
    void Settle() {
        const size_t before = Count(kMarker);
        ASSERT_TRUE(GuildSender::ReqQueryGuild());
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, kMarker));
        Send({});
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The bodies of the requests of that id, in order.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // The request ids the peer received, in order, the marker and the connection's heartbeats left out.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out;
        for (const auto& r : peer.received())
            if (r.id != kMarker && r.id != 0xFFFF) out.push_back(r.id);
        return out;
    }

    bool Tap(const std::string& path) {
        const bool ok = world.Tap(kUI + path);
        Frame();
        return ok;
    }
    // Types into an emptied field, as a player clearing it first.
    bool Type(const std::string& path, const std::string& text) {
        if (engine::GameObject* go = world.FindAny(kUI + path))
            if (auto* input = go->GetComponent<widgets::UIInput>()) input->set_value("");
        return text.empty() || world.Type(kUI + path, text);
    }
    std::string Label(const std::string& path) const { return world.LabelText(kUI + path); }
    std::string Sprite(const std::string& path) const { return world.SpriteName(kUI + path); }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        return go && go->activeInHierarchy();
    }
    engine::GameObject* Find(const std::string& path) const { return world.FindAny(kUI + path); }
    bool IsOpen(const char* panel) const { return world.mgr().GetOpenUI(panel) != nullptr; }
    // The word tip the action shows (empty when none).
    template <class F>
    std::string TipOf(F action) {
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        action();
        Frame();
        return world.LabelText(kTip);
    }
    std::string Dialog() const { return Shown(kDialogText) ? Label(kDialogText) : std::string(); }
    // The rows below a grid in the order the grid lays them out, rows on their way out left out.
    Names Rows(const std::string& gridPath) const {
        Names out;
        engine::GameObject* go = world.FindAny(kUI + gridPath);
        auto* grid = go ? go->GetComponent<widgets::UIGrid>() : nullptr;
        if (!grid) return out;
        for (engine::Transform* c : grid->GetChildList())
            if (!c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    }
    static std::string Text(const char* key, std::initializer_list<std::string> args = {}) {
        return XmlFile::Instance().GetText(key, args);
    }

    testing::PanelWorld world;
    peers::GamePeer peer;
    int settled = 0;
};

}  // namespace game::socialtest
