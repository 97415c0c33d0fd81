// The club and the chat against a game server on 127.0.0.1, in the shipped client: a role without
// a club creates one through the create dialog and the icon picker (0xBB25, then 0xBB27 from its
// reply, the club window open with its members), buys in the exchange (0xA105) and donates (two
// resources, the club asked for again 0.4 s later); with the chat window closed two channel lines and a private line (the
// HUD's chat button and preview as a player sees them), then the window opened from the HUD,
// the lines replayed, and the next lines from others shown one per 0.5 s.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/social/chat/ChatPanel.h"
#include "features/social/club/GuildUIPanel.h"
#include "platform/engine/Transform.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/AccountRecords.h"
#include "net/records/ClubRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ClubScripts.h"
#include "peers/GamePeer.h"
#include "peers/ShopScripts.h"
#include "protocol/PveWire.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/social/ClubMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/UIMgr.h"

namespace game::citytest::club_chat_road_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Wire;
using SM = ServerMessage;
namespace club = peers::club;

struct CopiedResources {
    testing::ResourceCopy copy{"clubroad_"};
};

class ClubChatRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    ClubChatRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        Reset();
        HeroData::Instance().GetHeroDic().GetByKey(1)->getHeroInfo()->setHeroLevel(25);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setResult(1);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setRoleName("Me");
        info->setMoney(5000);
        info->setCoin(300);
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        LoadingMgr::enterGame = false;
        Reset();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
    }
    static void Reset() {
        ChatMsgReceiver::Clear();
        ChatMsgReceiver::mList.clear();
        ChatMsgReceiver::mPList.clear();
        ChatMsgReceiver::mGMList.clear();
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        ChatPanel::Clear();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    void JoinCity() {
        auto join = std::make_shared<RoleJoinSceneResp>();
        join->setRoleId(kOwnId);
        join->setSceneNo(1001);
        join->setRolePointList({Role(kOwnId, "Me", 30000001, {2, 0, 3})});
        join->setRoleNum(1);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
        SceneMsgSender::JoinScene(false, 0);
        ASSERT_TRUE(RunUntil([] {
            return MainUIPanel::get_Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
        }));
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    std::vector<uint8_t> Body(int32_t id) const {
        std::vector<uint8_t> body;
        for (const auto& r : peer.received())
            if (r.id == id) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }

    peers::GamePeer peer;
};

TEST_F(ClubChatRoadTest, AClubIsCreatedThroughItsDialogsThenItsExchangeBuysAndADonationIsFollowedByTheClub) {
    // The role has no club until the creation: the club's reply follows it.
    auto created = std::make_shared<std::atomic<bool>>(false);
    peer.OnRequest(SM::GET_CLUB_INFO_REQ, SM::GET_CLUB_INFO_RESP, nullptr, [created](const MessageBody*) -> std::shared_ptr<MessageBody> {
        if (!*created) return club::NoClub();
        auto own = club::Info(7, "Oak", {club::Member(kOwnId, "Me", 1), club::Member(40, "Cai")});
        own->setFlag(1);
        own->setImageId(7);
        return own;
    });
    peer.OnMessage(SM::SEARCH_CLUB_REQ, SM::SEARCH_CLUB_RESP, club::Clubs({club::Listed(8, "Reed", 3)}));
    peer.OnRequest<CreateClubReq>(SM::CREATE_CLUB_REQ, SM::CREATE_CLUB_RESP, [created](const CreateClubReq&) {
        *created = true;
        return club::Created(7, 2, -100);
    });
    auto store = peers::shop::Store(3, 65, 45, 0, {{301, 38100001, 1, 65, 30}, {302, 38100001, 2, 65, 40}});
    store->getList()[0]->setPosition(3);  // no club level needed
    store->getList()[1]->setPosition(4);  // club level 3
    peer.OnMessage(SM::SERVER_QUERY_STORE_REQ, SM::SERVER_QUERY_STORE_RESP, store);
    peer.OnMessage(SM::SERVER_BUY_STORE_REQ, SM::SERVER_BUY_STORE_RESP, peers::shop::Bought(1, 3, 301, 1, 65, -30));
    peer.OnMessage(SM::CLUB_BUILD_REQ, SM::CLUB_BUILD_RESP, club::Donated(10, 1, -1000, 10));
    JoinCity();
    const std::string ui = "UI Root/Camera/";
    const std::string self = ui + "GuildUIPanel/RealPanel/GuildSelfPanel/";

    // The HUD's club button: no club, so the clubs to join; their create button.
    ASSERT_TRUE(world.Tap(ui + "MainUIPanel/Right/Function"));
    world.Advance(0.5f);
    ASSERT_TRUE(world.Tap(ui + "MainUIPanel/Right/FunctionPanel/7"));
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(ui + "GuildUIPanel/RealPanel/GuildListPanel/Scroll View/ItemGrid/Guild_0000_Reed_8"); }));
    world.Advance(1.0f);
    ASSERT_TRUE(world.Tap(ui + "GuildUIPanel/RealPanel/GuildListPanel/CreateBtn"));
    ASSERT_NE(world.mgr().GetOpenUI("GuildCreatePanel"), nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(ui + "GuildCreatePanel/RealPanel/Cost"), "100");
    ASSERT_TRUE(world.Type(ui + "GuildCreatePanel/RealPanel/Input", "Oak"));

    // The icon picker from the dialog's icon: the seventh, confirmed.
    ASSERT_TRUE(world.Tap(ui + "GuildCreatePanel/RealPanel/Icon"));
    ASSERT_NE(world.mgr().GetOpenUI("GuildIconChoosePanel"), nullptr);
    ASSERT_TRUE(world.Tap(ui + "GuildIconChoosePanel/RealPanel/Grid/Club_7"));
    ASSERT_TRUE(world.Tap(ui + "GuildIconChoosePanel/RealPanel/SureBtn"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("GuildIconChoosePanel"), nullptr);
    EXPECT_EQ(world.SpriteName(ui + "GuildCreatePanel/RealPanel/Icon"), "club_7");
    EXPECT_TRUE(world.Screenshot(copy.root / "club-create.png"));
    ASSERT_TRUE(world.Tap(ui + "GuildCreatePanel/RealPanel/CreateBtn"));
    ASSERT_TRUE(RunUntil([] { return GuildUIPanel::Instance() && GuildUIPanel::Instance()->clubInfo; })) << "asked by the create reply";
    EXPECT_EQ(Body(SM::CREATE_CLUB_REQ), Wire().str("Oak").i32(7).b);
    EXPECT_EQ(world.mgr().GetOpenUI("GuildCreatePanel"), nullptr);
    EXPECT_EQ(GuildUIPanel::Instance()->clubId, 7);
    world.Step();
    const std::string members = self + "Lobby/GuildMember/Scroll View/ItemGrid/";
    EXPECT_TRUE(world.IsVisible(members + "Member_0000_" + std::to_string(kOwnId))) << "the own row first";
    EXPECT_TRUE(world.IsVisible(members + "Member_0001_40"));
    EXPECT_EQ(RoleData::Instance().get_UserData()->getGuildId(), 7);
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 200) << "the creation's cost";
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr) << "the replies closed the wait";

    // The exchange fills a row a tenth of a second apart; a purchase lowers the contribution.
    RoleData::Instance().get_RoleInfoResp()->setClubContribution(45);
    ASSERT_TRUE(world.Tap(self + "Toggle/Toggle2"));
    const std::string items = self + "Exchange/Scroll View/ItemGrid/";
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(items + "Item_0001_302_38100001") != nullptr; }));
    world.Advance(0.2f);
    EXPECT_EQ(world.LabelText(self + "Exchange/GongXian/Value"), "45");
    EXPECT_TRUE(world.IsVisible(items + "Item_0001_302_38100001/Limit")) << "a level-3 item in a level-1 club";
    EXPECT_TRUE(world.Screenshot(copy.root / "club-exchange.png"));
    ASSERT_TRUE(world.Tap(items + "Item_0000_301_38100001/BuyBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("CommonItemGetPanel") != nullptr; })) << "the gained item";
    EXPECT_EQ(Body(SM::SERVER_BUY_STORE_REQ), Wire().u8(3).i32(301).b);
    EXPECT_EQ(world.LabelText(self + "Exchange/GongXian/Value"), "15");
    world.mgr().CloseUI("CommonItemGetPanel");
    world.Step();

    // A donation row: two resources change, and the club is asked for again 0.4 s later.
    ASSERT_TRUE(world.Tap(self + "Toggle/Toggle3"));
    const size_t asked = Count(SM::GET_CLUB_INFO_REQ);
    ASSERT_TRUE(world.Tap(self + "Development/GuildDev/Scroll View/ItemGrid/Dev_0/BtnDev"));
    ASSERT_TRUE(RunUntil([] { return RoleData::Instance().get_RoleInfoResp()->getClubContribution() == 25; }));
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoney(), 4000);
    EXPECT_EQ(Count(SM::GET_CLUB_INFO_REQ), asked);
    world.Advance(0.5f);
    ASSERT_TRUE(RunUntil([&] { return Count(SM::GET_CLUB_INFO_REQ) == asked + 1; }));
    EXPECT_TRUE(world.Screenshot(copy.root / "club-development.png"));
}

TEST_F(ClubChatRoadTest, LinesKeptWhileTheChatIsClosedAreReplayedAndOthersAreThenPaced) {
    JoinCity();
    const std::string hud = "UI Root/Camera/MainUIPanel/";
    Push(SM::SERVER_CHAT_RESP, club::Line(1, 40, "Cai", "Anyone for the arena?"));
    Push(SM::SERVER_CHAT_RESP, club::Line(1, 41, "Dov", "Me!"));
    Push(SM::SERVER_PERSONALCHAT_RESP, club::Private(42, "Eri", "See you at the gate.", kOwnId, "Me"));
    ASSERT_TRUE(RunUntil([] { return ChatMsgReceiver::mPList.size() == 1; }));
    EXPECT_EQ(ChatMsgReceiver::mList.size(), 2u);
    EXPECT_TRUE(world.FindAny(hud + "Left/Message/Point")->activeSelf()) << "the private line's mark";
    EXPECT_TRUE(world.IsVisible(hud + "Left/Message/Window_5_0/Label"));
    const std::string preview = world.LabelText(hud + "Left/Message/Window_5_0/Label");
    EXPECT_NE(preview.find("Eri"), std::string::npos) << preview;
    EXPECT_NE(preview.find("See you at the gate."), std::string::npos) << preview;

    ASSERT_TRUE(world.Tap(hud + "Left/Message"));
    ASSERT_TRUE(RunUntil([] { return ChatPanel::get_Instance() && ChatPanel::get_Instance()->shown.size() == 3; }));
    ChatPanel* panel = ChatPanel::get_Instance();
    EXPECT_EQ(panel->shown[0].content, "Anyone for the arena?");
    EXPECT_EQ(panel->shown[2].content, "See you at the gate.");
    EXPECT_TRUE(ChatMsgReceiver::mList.empty());

    // The three in one write, so that they wait in the queue together: a line that comes once the
    // queue has emptied is shown at once.
    std::vector<uint8_t> three;
    for (const char* text : {"one", "two", "three"}) {
        std::vector<uint8_t> frame = peer.Frame(SM::SERVER_CHAT_RESP, club::Line(1, 40, "Cai", text));
        three.insert(three.end(), frame.begin(), frame.end());
    }
    peer.SendRaw(std::move(three));
    // The reader hands the lines over one by one: no frame runs until all three are queued, or a
    // frame between them would show the first alone and find the queue empty.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Client::NetMessageDispather().PendingCount() < 3 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(Client::NetMessageDispather().PendingCount(), 3u);
    ASSERT_TRUE(RunUntil([&] { return panel->shown.size() == 6; }));
    EXPECT_NEAR(panel->shown[4].at - panel->shown[3].at, 0.5f, 0.05f);
    EXPECT_NEAR(panel->shown[5].at - panel->shown[4].at, 0.5f, 0.05f);
}

}  // namespace
}  // namespace game::citytest::club_chat_road_test
