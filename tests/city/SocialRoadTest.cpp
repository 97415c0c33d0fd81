// The friends window, the mailbox and the legion guild against a game server on 127.0.0.1, in
// the shipped client: the HUD's friend button asks for the friend list, whose reply opens
// "FriendsPanel", which asks for its other lists; a gift is taken (the energy and the day's
// count as a player sees them); an application pushed while the window is open is accepted; a
// new-mail notice brings a list query and the mail red dot; a guild joined from the list shows
// its member count, which a member change then moves.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/social/SocialScreens.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/SocialScripts.h"
#include "protocol/PveWire.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "protocol/social/GuildSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest {
namespace {

using namespace std::chrono_literals;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;
namespace social = peers::social;

struct CopiedResources {
    testing::ResourceCopy copy{"socialroad_"};
};

class SocialRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    SocialRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().get_playerGuildData().Clear();
        // A role of level 20 (the friends open at 8) with 30 energy.
        HeroData::Instance().GetHeroDic().GetByKey(1)->getHeroInfo()->setHeroLevel(20);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setResult(1);
        detail->setEnergy(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setRoleName("Me");
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        LoadingMgr::enterGame = false;
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().get_playerGuildData().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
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
    // The HUD's function button: its panel shows once its change is over.
    void OpenFunctions() {
        ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Right/Function"));
        world.Advance(0.5f);
    }
    // The body of the last request of that id (empty when none came).
    std::vector<uint8_t> Body(int32_t id) const {
        std::vector<uint8_t> body;
        for (const auto& r : peer.received())
            if (r.id == id) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Sends a push (or a reply the client did not ask for) on its own.
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }
    uint8_t Dot(RedDotType t) const { return RedDotData::Instance().GetRedDotDataByType(t); }
    std::string Tip() const { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }

    peers::GamePeer peer;
};

TEST_F(SocialRoadTest, TheFriendsWindowOpensByItsReplyTakesAGiftAndAcceptsAPushedApplication) {
    auto cai = social::Friend(40, "Cai");
    peer.OnMessage(SM::SERVER_FRIENDS_REFRESH_REQ, SM::SERVER_FRIENDS_REFRESH_RESP,
                   social::FriendList({cai}, {social::Friend(44, "Gus", false)}));
    peer.OnMessage(SM::SERVER_FRIENDS_APPLYLIST_REQ, SM::SERVER_FRIENDS_APPLYLIST_RESP, social::Applications({}));
    peer.OnMessage(SM::SERVER_FRIENDS_BEFRIEND_REQ, SM::SERVER_FRIENDS_BEFRIEND_RESP,
                   social::Candidates({social::Friend(42, "Eri")}, 0));
    peer.OnMessage(SM::SERVER_FRIENDS_RECEIVELIST_REQ, SM::SERVER_FRIENDS_RECEIVELIST_RESP,
                   social::Gifts({social::Gift(501, 40, "Cai")}, 1));
    peer.OnMessage(SM::SERVER_FRIENDS_RECEIVESP_REQ, SM::SERVER_FRIENDS_RECEIVESP_RESP, social::Taken(501, 40));
    peer.OnMessage(SM::SERVER_FRIENDS_DISPOSE_REQ, SM::SERVER_FRIENDS_DISPOSE_RESP, social::Disposed(0, 43));
    JoinCity();

    OpenFunctions();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Right/FunctionPanel/4"));
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_FRIENDS_REFRESH_REQ) == 1; })) << Tip();
    EXPECT_TRUE(Body(SM::SERVER_FRIENDS_REFRESH_REQ).empty()) << "head only";
    ASSERT_TRUE(RunUntil([] { return FriendsPanel::get_Instance() != nullptr; })) << "the reply opens the window";
    EXPECT_NE(world.mgr().GetOpenUI("FriendsPanel"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_FRIENDS_RECEIVELIST_REQ) == 1; }));
    EXPECT_EQ(Count(SM::SERVER_FRIENDS_APPLYLIST_REQ), 1u);
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_BEFRIEND_REQ), Wire().i32(0).b);
    FriendsPanel* panel = FriendsPanel::get_Instance();
    ASSERT_TRUE(RunUntil([&] { return panel->GotTimes == 1; }));
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 1);
    EXPECT_NE(FriendData::Instance().GetFriendByRoleId(40), nullptr);
    EXPECT_NE(FriendData::Instance().GetBalckFriendByRoleId(44), nullptr);
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetBeFriendList().ContainsKey(42); }));

    // The gift row's take button.
    const std::string energy = "UI Root/Camera/MainUIPanel/TopLeft/Head/LabelEnergy";
    EXPECT_EQ(world.LabelText(energy).rfind("[ffe14f]30[ffffff]/", 0), 0u) << world.LabelText(energy);
    ASSERT_TRUE(FriendMsgSender::ReceiveEg(501));
    ASSERT_TRUE(RunUntil([&] { return panel->GotTimes == 2; }));
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_RECEIVESP_REQ), Wire().i32(501).b);
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getEnergy(), 32) << "Base Condition247";
    EXPECT_EQ(world.LabelText(energy).rfind("[ffe14f]32[ffffff]/", 0), 0u) << world.LabelText(energy);
    EXPECT_EQ(Tip(), "领取精力2点");
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 0) << "no gift left";
    EXPECT_EQ(panel->calls.back(), "ReceiveEgSuccess 501");

    // An application pushed while the window is open, accepted.
    Push(SM::SERVER_FRIENDS_CHANGE_RESP, social::Push(0, {social::Friend(43, "Fay")}));
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetApplyFriendByRoleId(43) != nullptr; }));
    EXPECT_EQ(panel->calls.back(), "SetApplyDetail");
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    ASSERT_TRUE(FriendMsgSender::Dispose(0, 43));
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetFriendByRoleId(43) != nullptr; }));
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_DISPOSE_REQ), Wire().i32(0).i32(43).b);
    EXPECT_EQ(FriendData::Instance().GetApplyFriendByRoleId(43), nullptr);
    EXPECT_EQ(Tip(), "Fay已经是你的好友");
    const std::vector<std::string> tail(panel->calls.end() - 3, panel->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"RefreshFriendsList 43 0", "ResetFriendGrid", "DisposeSuccess 43"}));
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 0);
}

TEST_F(SocialRoadTest, ANewMailNoticeBringsAListQueryAndTheMailRedDot) {
    peer.OnMessage(SM::SERVER_MAIL_LIST_REQ, SM::SERVER_MAIL_LIST_RESP, social::MailList({}));
    JoinCity();
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().HasReqMailData(); })) << "the city's first query";
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 0);
    const size_t before = Count(SM::SERVER_MAIL_LIST_REQ);
    peer.OnMessage(SM::SERVER_MAIL_LIST_REQ, SM::SERVER_MAIL_LIST_RESP,
                   social::MailList({social::Mail(7, "Cai", "Hello", "Two stones.", "38100001,2", false, 0)}));
    Push(SM::SERVER_MAIL_REMIND_RESP, social::NewMail());
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_MAIL_LIST_REQ) == before + 1; }));
    EXPECT_EQ(Body(SM::SERVER_MAIL_LIST_REQ), Wire().i32(0).i32(0).b);
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().GetMail(7) != nullptr; }));
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 1);
    // A list with no mail turns it off again.
    peer.OnMessage(SM::SERVER_MAIL_LIST_REQ, SM::SERVER_MAIL_LIST_RESP, social::MailList({}));
    Push(SM::SERVER_MAIL_REMIND_RESP, social::NewMail());
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().GetMailList()->empty(); }));
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 0);
    MailData::Instance().SaveMailList({social::Mail(7, "Cai", "Hello", "", "", false, 0)});
    OpenFunctions();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Right/FunctionPanel/2"));
    EXPECT_NE(world.mgr().GetOpenUI("MailPanel"), nullptr);
}

TEST_F(SocialRoadTest, AGuildJoinedFromTheListShowsItsMemberCountWhichAMemberChangeMoves) {
    JoinCity();
    // The guild windows stand open (their screens are not built yet).
    engine::GameObject* screens = engine::GameObject::Create("GuildScreens");
    GuildPanel* list = screens->AddComponent<GuildPanel>();
    GuildMainPanel* main = screens->AddComponent<GuildMainPanel>();
    peer.OnMessage(SM::SEARCH_GUILD_REQ, SM::SEARCH_GUILD_RESP,
                   social::SearchResult("", {social::Guild(9001, "Iron Oath", 0, 2), social::Guild(9002, "Far Banner", 2, 1)}));
    ASSERT_TRUE(GuildSender::ReqSearchGuild(""));
    ASSERT_TRUE(RunUntil([&] { return !list->calls.empty(); }));
    EXPECT_EQ(list->calls.back(), "ShowJoinGuildListBox 9001") << "the other kingdom's guild is dropped";
    ASSERT_EQ(GuildData::get_Instance().get_campGuildData().get_GuildList().size(), 1u);

    auto joined = social::Guild(9001, "Iron Oath", 0, 3);
    peer.OnMessage(SM::OPERATE_GUILD_REQ, SM::OPERATE_GUILD_RESP,
                   social::GuildState(joined, {social::Member(40, "Cai", 0), social::Member(41, "Dov"), social::Member(kOwnId, "Me")}));
    ASSERT_TRUE(GuildSender::OnOperatorReq(9001, 1));
    ASSERT_TRUE(RunUntil([] { return GuildData::get_Instance().get_playerGuildData().get_hasJoinGuild(); }));
    EXPECT_EQ(Body(SM::OPERATE_GUILD_REQ), Wire().i64(9001).i32(1).b);
    EXPECT_EQ(main->calls.back(), "UpdatePlayerGuildInfo joined " + std::to_string(SM::OPERATE_GUILD_RESP));
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildRe()->getMemberNum(), 3);

    Push(SM::QUERY_GUILD_MEMBER_RESP, social::MemberChange("45", {social::Member(45, "Hal")}));
    ASSERT_TRUE(RunUntil([&] { return main->calls.back().rfind("RefreshGuildMemberInfo", 0) == 0; }));
    EXPECT_EQ(main->calls.back(), "RefreshGuildMemberInfo 4 members, count 4");
    engine::Destroy(screens);
    world.Step();
}

}  // namespace
}  // namespace game::citytest
