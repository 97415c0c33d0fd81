/*
 * Runs the club window in a stepped test world for fixtures derived from ClubWindowRig, which push
 * replies through the peer, tap widgets by path and then read the widget tree or the requests the
 * peer recorded. A reply is dispatched to the receivers only while Frame runs. Send and Settle
 * fence the two directions: Send runs frames until a last, sentinel reply was counted, and Settle
 * waits until a marker request reached the peer, so requests are checked after Settle. Much of the
 * state sits in singletons, which SetUp fills and TearDown clears for the next test.
 */
#pragma once
// The rig of the club window and club dialog tests: the bundled tables, a game peer on 127.0.0.1
// with the club and shop receivers listening, the role (id 31, contribution 345, main hero at
// level 30), and the player's means (taps, typing) and eyes (labels, sprites, rows, word tips)
// on "UI Root/Camera", with the requests' bytes as the peer received them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "features/social/club/ClubDialogs.h"
#include "features/social/club/ClubRows.h"
#include "features/social/club/GuildUIPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/EventDispatcher.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/AccountRecords.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ClubScripts.h"
#include "peers/GamePeer.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/PveWire.h"
#include "protocol/shop/ShopMsgReceiver.h"
#include "protocol/social/ClubMsgReceiver.h"
#include "protocol/social/GuildSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/PeerReplies.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"

namespace game {
namespace clubrig {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;
using SM = ServerMessage;
namespace club = peers::club;
using Names = std::vector<std::string>;

constexpr int32_t kOwnId = 31;
constexpr const char* kUI = "UI Root/Camera/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr int32_t kSentinel = 0xD109;  // a reply no receiver of this test takes
// From here on paths are relative to kUI, which the helpers of the rig prepend; a direct call on
// world needs kUI in front. kW has to stay first, since the strings below are built from it in
// order of declaration.
const std::string kW = "GuildUIPanel/RealPanel/";
const std::string kList = kW + "GuildListPanel/Scroll View/ItemGrid";
const std::string kSelf = kW + "GuildSelfPanel/";
const std::string kMembers = kSelf + "Lobby/GuildMember/Scroll View/ItemGrid";
const std::string kEvents = kSelf + "Lobby/GuildEvent/Scroll View/ItemGrid";
const std::string kApplications = kSelf + "Manage/GuildApplication/Scroll View/ItemGrid";
const std::string kSettings = kSelf + "Manage/GuildSettings/";

// The name is "R" plus the id, so role 40 shows up as "R40".
inline std::shared_ptr<ClubRoleInfoRe> Member(int32_t roleId, int32_t flag, bool online) {
    auto m = club::Member(roleId, std::string("R").append(std::to_string(roleId)), flag);
    m->setLoginStatus(online ? 1 : 0);
    return m;
}

inline std::shared_ptr<ClubEveInfoRe> Event(const std::string& name, int32_t eve) { return club::Event(1, 40, name, eve, 0); }

class ClubWindowRig : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        // Both roots come before the table loading below, and the reset of XmlFile keeps rows of
        // an earlier test out of it.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus turns the lambda into a plain function pointer, so it can capture nothing and
        // has to use a constant.
        Client::SetRoleIdSource(+[] { return kOwnId; });
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kOwnId);
        RoleData::Instance().set_UserData(login);
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setClubContribution(345);
        RoleData::Instance().set_RoleInfoResp(info);
        SetLevel(30);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPaymentData::Instance().set_OpenGuildUIPanelTabIndex(0);
        engine::GameObject* receivers = engine::GameObject::Create("MessageReceiver");
        receivers->AddComponent<ClubMsgReceiver>();
        receivers->AddComponent<ShopMsgReceiver>();
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Counts the sentinels handled; Send hands this counter on to learn that its batch is
        // through. The handler holds the fixture's pointer, so it must not run after the fixture
        // is gone.
        Client::NetMessageRegist(kSentinel, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        // Connecting comes last, when the receivers and the sentinel handler are in place for the
        // first message. Frames are run while it connects.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    // The connection is reset before the role and hero data are cleared, and all of it before the
    // members world and peer are destroyed.
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().set_UserData(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        HeroData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPaymentData::Instance().set_OpenGuildUIPanelTabIndex(0);
        XmlFile::Reset();
    }
    void SetLevel(int16_t level) { testing::SetMainHeroLevel(30000001, level); }
    // Messages are dispatched before the world steps, so what a handler changes is stepped in the
    // same frame.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Sends the replies, then a sentinel, and runs frames until the sentinel was handled.
    void Send(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> replies) {
        // Replies arrive in sending order, so a counted sentinel means those before it were
        // dispatched. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(testing::SendThenSentinel(peer, replies, kSentinel, std::make_shared<GoldBuyResp>(), settled,
                                              [this] { Frame(); }));
        Frame();  // the rows' Start
    }
    // Every request sent so far has reached the peer (a marker request of another feature follows).
    void Settle() {
        // The count is taken first because earlier markers stay recorded: after two calls the
        // third waits for 3. No frame runs here, so replies are not handled meanwhile.
        const size_t before = Count(SM::QUERY_GUILD_REQ);
        ASSERT_TRUE(GuildSender::ReqQueryGuild());
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, SM::QUERY_GUILD_REQ));
    }
    // Counts since the connection began and is never reset, so a test compares with a count taken
    // before its action.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The last request of that id wins. The first 24 bytes are cut off, so a payload must have at
    // least that many; one of 32 bytes leaves 8, two i32 values. No such request gives an empty
    // body, as does one of exactly 24 bytes, so Count tells them apart.
    Bytes Body(int32_t id) const {
        Bytes body;
        for (const auto& r : peer.received())
            if (r.id == id) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    // A reply that may open the window; a window it opens has slid in afterwards.
    void Reply(int32_t id, std::shared_ptr<MessageBody> record) {
        // Read before Send, which may create the window; afterwards the two cases could not be
        // told apart.
        const bool opens = GuildUIPanel::Instance() == nullptr;
        Send({{id, std::move(record)}});
        if (opens && GuildUIPanel::Instance()) world.Advance(1.0f);  // the slide in from the left
    }
    // Null when the reply opened no window.
    GuildUIPanel* Own(std::shared_ptr<GetClubInfoResp> club) {
        Reply(0xBB28, std::move(club));
        return GuildUIPanel::Instance();
    }
    // The own club 7 with the role of post `flag` and one other member.
    std::shared_ptr<GetClubInfoResp> Club(int32_t flag, int32_t level = 1) {
        // The other member takes post 1 unless the role has it, so exactly one member holds it:
        // flag 2 gives 2 and 1, flag 1 gives 1 and 0.
        auto r = club::Info(7, "Oak", {Member(kOwnId, flag, true), Member(40, flag == 1 ? 0 : 1, false)});
        // The role's post stands both here and in its member entry above; the two have to agree.
        r->setFlag(flag);
        r->setLevel(level);
        r->setImageId(3);
        r->setDeclaration("decl");
        r->setDescription("notice");
        r->setLevelLimit(30);
        r->setApprove(1);
        return r;
    }
    void List(std::vector<std::shared_ptr<ClubInfoRe>> clubs, int32_t result = 1) { Reply(0xBB34, club::Clubs(std::move(clubs), result)); }
    // The frame runs even when the tap failed. A request caused by the tap may still be on its way
    // on return.
    bool Tap(const std::string& path) {
        const bool ok = world.Tap(kUI + path);
        Frame();
        return ok;
    }
    std::string Label(const std::string& path) const { return world.LabelText(kUI + path); }
    std::string Sprite(const std::string& path) const { return world.SpriteName(kUI + path); }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        return go && go->activeInHierarchy();
    }
    // The word tip of the action (empty when none showed).
    template <class F>
    std::string TipOf(F action) {
        // Emptied first, or a tip left from an earlier action would pass for one of this action.
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        action();
        Frame();
        return world.LabelText(kTip);
    }
    static std::string Text(const std::string& key) { return XmlFile::Instance().GetText(key); }
    // The shown rows below a grid, in child order (the templates and rows on their way out left out).
    Names Rows(const std::string& grid) const {
        Names out;
        engine::GameObject* go = world.FindAny(kUI + grid);
        // A missing grid gives the same empty list as a grid without rows.
        if (!go) return out;
        for (engine::Transform* c : go->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    }
    // Looks at each child's own flag, so a hidden parent does not count. It is no complement of
    // Rows: with one hidden template, two shown rows and an active one being destroyed, Rows gives
    // two names and this gives 1.
    size_t Hidden(const std::string& grid) const {
        size_t n = 0;
        if (engine::GameObject* go = world.FindAny(kUI + grid))
            for (engine::Transform* c : go->transform()->children()) n += !c->gameObject()->activeSelf();
        return n;
    }
    // Old sound objects are removed first so that only the action can produce the one looked for.
    // No frame is run here; an action that needs one runs it itself, as Tap does.
    bool Sounded(const std::function<void()>& action) {
        for (engine::Transform* c : world.FindAny("AudioManager")->transform()->children()) engine::DestroyImmediate(c->gameObject());
        action();
        return world.FindAny(std::string("AudioManager/UIAudio:") + AudioTypeName(200005)) != nullptr;
    }
    // False also when the object or its UIButton is missing.
    bool ButtonEnabled(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        auto* button = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return button && button->isEnabled();
    }

    // Declared before peer, so it is built first and destroyed after it; SetUp can already create
    // objects in it.
    testing::PanelWorld world;
    peers::GamePeer peer;
    std::shared_ptr<QueryRoleInfoResp> info;
    int settled = 0;
};

}  // namespace clubrig
}  // namespace game
