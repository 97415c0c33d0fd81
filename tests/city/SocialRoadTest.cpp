// The friends window, the mailbox and the legion guild against a game server on 127.0.0.1, in
// the shipped client: the HUD's friend button asks for the friend list, whose reply opens
// "FriendsPanel", which asks for its other lists; a gift is taken on its row (the energy and the
// day's count as a player sees them); an application pushed while the window is open is agreed on
// its row and its friend row appears; a
// new-mail notice brings a list query and the mail red dot; a role without a legion guild opens
// the guild list, founds a guild whose reply opens the hall, visits a member for gold, reads the
// log and, from the management, makes a member an elder and changes the notice.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "features/social/friends/FriendsPanel.h"
#include "features/social/mail/MailPanel.h"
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
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/PveWire.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "protocol/social/GuildSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::citytest::social_road_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;
namespace social = peers::social;

// Runs the client and a scripted server peer in one process and follows each feature from the tap
// to the answer on screen. A test registers a reply for a request id, taps or pushes something
// that makes the client send that request, and runs frames until the model or a panel shows the
// reply. It then compares the request's body with the expected bytes and reads models, labels and
// red dots. Replies have to be registered before the action that needs them, and JoinCity must
// have run before the HUD is tapped. The friend, mail, guild and role models are singletons shared
// by the tests, so they are cleared before and after each one.
struct CopiedResources {
    testing::ResourceCopy copy{"socialroad_"};
};

class SocialRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    SocialRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        // The configuration is a singleton too: it is reset and loaded again so that nothing an
        // earlier test left in it is used.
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
        // The starting point for the gift in the first test, where 30 becomes 32.
        detail->setEnergy(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(kOwnId);
        info->setRoleName("Me");
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        // The client's side connects while frames run, for up to 10 seconds; then the peer has 5
        // seconds to see its client. Going on before both are done would let a request leave with
        // no one to answer it.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        // The connection goes first, so that no late message fills the models again after they are
        // cleared below.
        testing::ResetGameConnection();
        LoadingMgr::enterGame = false;
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().get_playerGuildData().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
    }
    // Replies are handled while frames run, so waiting means stepping the world until the
    // predicate holds. It returns false when the time is up, which is why callers assert the
    // result.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    // Enters the city by the real route: the join request goes out and the scripted reply, with
    // the own role as its one entry, loads the scene.
    void JoinCity() {
        auto join = std::make_shared<RoleJoinSceneResp>();
        join->setRoleId(kOwnId);
        join->setSceneNo(1001);
        join->setRolePointList({Role(kOwnId, "Me", 30000001, {2, 0, 3})});
        // Has to agree with the length of the list above.
        join->setRoleNum(1);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
        SceneMsgSender::JoinScene(false, 0);
        // Both conditions count: the HUD can exist while the loading panel still lies over it.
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
        // Later matches overwrite earlier ones, so the last request wins. The first 24 bytes of
        // each payload are the head and are skipped. A request with a head only also gives an
        // empty body, so Count has to tell it from no request.
        for (const auto& r : peer.received())
            if (r.id == id) body.assign(r.payload.begin() + 24, r.payload.end());
        return body;
    }
    // Counts since the connection was made, including what the client asked for by itself on
    // entering the city.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Sends a push (or a reply the client did not ask for) on its own.
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }
    uint8_t Dot(RedDotType t) const { return RedDotData::Instance().GetRedDotDataByType(t); }
    // The text of the short tip on screen, which is how the client reports success or failure to
    // the player.
    std::string Tip() const { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }

    peers::GamePeer peer;
};

TEST_F(SocialRoadTest, TheFriendsWindowOpensByItsReplyTakesAGiftAndAcceptsAPushedApplication) {
    auto cai = social::Friend(40, "Cai");
    // The reply carries two lists: Cai lands among the friends and Gus, 44, among the blocked
    // ones, as the two lookups below show.
    peer.OnMessage(SM::SERVER_FRIENDS_REFRESH_REQ, SM::SERVER_FRIENDS_REFRESH_RESP,
                   social::FriendList({cai}, {social::Friend(44, "Gus", false)}));
    peer.OnMessage(SM::SERVER_FRIENDS_APPLYLIST_REQ, SM::SERVER_FRIENDS_APPLYLIST_RESP, social::Applications({}));
    peer.OnMessage(SM::SERVER_FRIENDS_BEFRIEND_REQ, SM::SERVER_FRIENDS_BEFRIEND_RESP,
                   social::Candidates({social::Friend(42, "Eri")}, 0));
    peer.OnMessage(SM::SERVER_FRIENDS_RECEIVELIST_REQ, SM::SERVER_FRIENDS_RECEIVELIST_RESP,
                   social::Gifts({social::Gift(501, 40, "Cai")}, 1));
    // The ids have to match the gift listed above: gift 501 from role 40, which also form the
    // row's name "0-40-501".
    peer.OnMessage(SM::SERVER_FRIENDS_RECEIVESP_REQ, SM::SERVER_FRIENDS_RECEIVESP_RESP, social::Taken(501, 40));
    peer.OnMessage(SM::SERVER_FRIENDS_DISPOSE_REQ, SM::SERVER_FRIENDS_DISPOSE_RESP, social::Disposed(0, 43));
    JoinCity();

    OpenFunctions();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Right/FunctionPanel/4"));
    // Waiting for exactly one request comes first; only then does an empty body mean a request
    // without content.
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_FRIENDS_REFRESH_REQ) == 1; })) << Tip();
    EXPECT_TRUE(Body(SM::SERVER_FRIENDS_REFRESH_REQ).empty()) << "head only";
    ASSERT_TRUE(RunUntil([] { return FriendsPanel::get_Instance() != nullptr; })) << "the reply opens the window";
    EXPECT_NE(world.mgr().GetOpenUI("FriendsPanel"), nullptr);
    // The window asks for the gifts and the applications; the peer reads them one at a time.
    ASSERT_TRUE(RunUntil([&] {
        return Count(SM::SERVER_FRIENDS_RECEIVELIST_REQ) == 1 && Count(SM::SERVER_FRIENDS_APPLYLIST_REQ) == 1;
    })) << Count(SM::SERVER_FRIENDS_RECEIVELIST_REQ) << " gift and " << Count(SM::SERVER_FRIENDS_APPLYLIST_REQ)
        << " application requests";
    // The list of candidates is asked for with a single 32-bit 0.
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_BEFRIEND_REQ), Wire().i32(0).b);
    FriendsPanel* panel = FriendsPanel::get_Instance();
    // The day's count comes from the gift list's reply, which says 1. It is also the sign that
    // this reply has been handled, so the red dot can be read.
    ASSERT_TRUE(RunUntil([&] { return panel->GotTimes == 1; }));
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 1);
    EXPECT_NE(FriendData::Instance().GetFriendByRoleId(40), nullptr);
    EXPECT_NE(FriendData::Instance().GetBalckFriendByRoleId(44), nullptr);
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetBeFriendList().ContainsKey(42); }));

    // The gift row's take button.
    const std::string energy = "UI Root/Camera/MainUIPanel/TopLeft/Head/LabelEnergy";
    const std::string info = "UI Root/Camera/FriendsPanel/RealPanel/Info/";
    // Compares only the start of the label: rfind with position 0 finds the text at the very
    // beginning or not at all. The maximum after the slash is left open.
    EXPECT_EQ(world.LabelText(energy).rfind("[ffe14f]30[ffffff]/", 0), 0u) << world.LabelText(energy);
    world.Advance(1.0f);  // the window has slid in
    // The tab has to be chosen first, because the gift rows are on its page.
    ASSERT_TRUE(world.Tap(info + "ToggleGrid/Toggle2"));
    ASSERT_TRUE(world.Tap(info + "Receive/ScrollView/Grid/0-40-501/Info/ButtonReceive"));
    // The count going from 1 to 2 marks the reply as handled; the energy, tip, dot and row are
    // checked after that.
    ASSERT_TRUE(RunUntil([&] { return panel->GotTimes == 2; }));
    // Only the gift's id is sent, not the giver's.
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_RECEIVESP_REQ), Wire().i32(501).b);
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getEnergy(), 32) << "Base Condition247";
    EXPECT_EQ(world.LabelText(energy).rfind("[ffe14f]32[ffffff]/", 0), 0u) << world.LabelText(energy);
    EXPECT_EQ(Tip(), "领取精力2点");
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 0) << "no gift left";
    EXPECT_EQ(world.FindAny(info + "Receive/ScrollView/Grid/0-40-501"), nullptr);
    EXPECT_EQ(world.LabelText(info + "Receive/Sprite/NumShow"), XmlFile::Instance().GetText("FriendsPanel_ReceiveNum", {"3"}));

    // An application pushed while the window is open, agreed on its row.
    Push(SM::SERVER_FRIENDS_CHANGE_RESP, social::Push(0, {social::Friend(43, "Fay")}));
    // No request precedes this one: the client has to take in the application from the push alone.
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetApplyFriendByRoleId(43) != nullptr; }));
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/FriendsPanel/RealPanel/Info/ToggleGrid/Toggle3/Prompt")) << "the tab's red dot";
    ASSERT_TRUE(world.Tap(info + "ToggleGrid/Toggle3"));
    ASSERT_TRUE(world.Tap(info + "Request/ScrollView/Grid/0-43/Info/ButtonAgree"));
    ASSERT_TRUE(RunUntil([] { return FriendData::Instance().GetFriendByRoleId(43) != nullptr; }));
    // The decision comes first, 0 for agreeing, and then the applicant's id, the same pair the
    // scripted reply carries.
    EXPECT_EQ(Body(SM::SERVER_FRIENDS_DISPOSE_REQ), Wire().i32(0).i32(43).b);
    EXPECT_EQ(FriendData::Instance().GetApplyFriendByRoleId(43), nullptr);
    EXPECT_EQ(Tip(), "Fay已经是你的好友");
    EXPECT_NE(world.FindAny(info + "MyFriend/ScrollView/Grid/0-43-10"), nullptr) << "the friend row appears";
    // Agreeing moves the entry: the friend row is there and the application row gone, and with no
    // application left both red dots go out.
    EXPECT_EQ(world.FindAny(info + "Request/ScrollView/Grid/0-43"), nullptr);
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 0);
    EXPECT_FALSE(world.IsVisible("UI Root/Camera/FriendsPanel/RealPanel/Info/ToggleGrid/Toggle3/Prompt"));
}

TEST_F(SocialRoadTest, ANewMailNoticeBringsAListQueryAndTheMailRedDot) {
    // The city asks for the mail list by itself on entry, so an empty reply has to be ready before
    // joining.
    peer.OnMessage(SM::SERVER_MAIL_LIST_REQ, SM::SERVER_MAIL_LIST_RESP, social::MailList({}));
    JoinCity();
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().HasReqMailData(); })) << "the city's first query";
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 0);
    // Taken after that first query was answered, so that the one caused by the notice can be
    // counted exactly.
    const size_t before = Count(SM::SERVER_MAIL_LIST_REQ);
    // Registering a reply for the same id again replaces the earlier one. It must be in place
    // before the notice is pushed, since the notice makes the client ask at once.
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
    // Mail 7 is still in the list from the previous reply, so an empty list can only mean that the
    // new one has arrived.
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().GetMailList()->empty(); }));
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 0);
    // The mail window: the first mail is read, its attachments taken, the next shown; closing
    // refreshes the mail dot.
    peer.OnMessage(SM::SERVER_MAIL_READ_REQ, SM::SERVER_MAIL_READ_RESP, social::Read(7));
    peer.OnMessage(SM::SERVER_MAIL_GET_ATTACHMENT_REQ, SM::SERVER_MAIL_GET_ATTACHMENT_RESP, social::AttachmentTaken(7));
    // Put straight into the model, without a query. Mail 7 is unread and has an attachment; mail 8
    // is already read and has none, so taking the first must leave nothing unread.
    MailData::Instance().SaveMailList({social::Mail(7, "Cai", "Hello", "", "38100001,2", false, 0),
                                       social::Mail(8, "Dov", "Later", "Soon.", "", true, 0)});
    OpenFunctions();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Right/FunctionPanel/2"));
    EXPECT_NE(world.mgr().GetOpenUI("MailPanel"), nullptr);
    // Opening the window is enough to send the read request for the first mail; nothing in it has
    // been tapped yet.
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().GetMail(7)->getReadState() != 0; })) << "read on show";
    EXPECT_EQ(Body(SM::SERVER_MAIL_READ_REQ), Wire().i64(7).b);
    const std::string content = "UI Root/Camera/MailPanel/RealPanel/MailContent/";
    world.Advance(1.0f);  // the window has slid in
    ASSERT_TRUE(world.Tap(content + "BtnGet"));
    // Taking the attachments removes the mail from the model, and that is what brings mail 8 into
    // view.
    ASSERT_TRUE(RunUntil([] { return MailData::Instance().GetMail(7) == nullptr; }));
    EXPECT_EQ(Body(SM::SERVER_MAIL_GET_ATTACHMENT_REQ), Wire().i64(7).b);
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("mail_receive"));
    EXPECT_EQ(world.LabelText(content + "Text"), "Soon.") << "the next mail shows";
    EXPECT_FALSE(world.IsVisible(content + "BtnGet")) << "it has no attachment";
    // The dot was 0, so it is lit by hand: otherwise the last check would pass even if closing the
    // window refreshed nothing.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::MAIL_UNREAD), 1);
    ASSERT_TRUE(world.Tap("UI Root/Camera/MailPanel/RealPanel/Window/BtnClose"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("MailPanel") == nullptr; }));
    EXPECT_EQ(Dot(RedDotType::MAIL_UNREAD), 0) << "no unread mail is left";
}

TEST_F(SocialRoadTest, ARoleWithoutAGuildFoundsOneVisitsAMemberReadsTheLogAndManagesIt) {
    JoinCity();
    RoleData::Instance().get_RoleInfoResp()->setCoin(1000);
    const std::string ui = "UI Root/Camera/";
    // Names the rows a player would see, in their order. Rows waiting for destruction are still
    // children until the frame ends and are left out. A grid that does not exist yet gives an
    // empty list, so this can be polled while a panel loads.
    auto rows = [&](const std::string& grid) {
        std::vector<std::string> out;
        if (engine::GameObject* g = world.FindAny(ui + grid))
            for (engine::Transform* c : g->transform()->children())
                if (c->gameObject()->activeSelf() && !c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    };
    // No screen of the city opens the guild list: it is opened by name. Its search fills it.
    peer.OnMessage(SM::SEARCH_GUILD_REQ, SM::SEARCH_GUILD_RESP,
                   social::SearchResult("", {social::Guild(9001, "Iron Oath", 0, 2), social::Guild(9002, "Far Banner", 2, 1)}));
    // Opening the panel sends the search by itself. Of the two guilds in the reply only 9001
    // shares the role's kingdom, 0; 9002 belongs to 2.
    ASSERT_NE(UIMgr::Instance()->OpenUI("GuildPanel"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return rows("GuildPanel/Show/Join/List") == std::vector<std::string>{"9001"}; }))
        << "the other kingdom's guild is left out";
    EXPECT_EQ(world.LabelText(ui + "GuildPanel/Show/Join/List/9001/NameLabel"), "Iron Oath");

    // Founding "Oak Hall": its reply opens the hall with the members by name.
    auto member = [](int64_t id, const char* name, int32_t level, int32_t rank) {
        auto m = social::Member(id, name, rank);
        m->setRoleLevel(level);
        return m;
    };
    auto oak = social::Guild(9010, "Oak Hall", 0, 4);
    // The members arrive in neither id nor name order, so the sorted rows below must be the
    // client's work.
    peer.OnMessage(SM::CREATE_GUILD_REQ, SM::CREATE_GUILD_RESP,
                   social::GuildState(oak, {member(kOwnId, "Me", 20, 0), member(41, "Dov", 30, 2), member(40, "Cai", 10, 2),
                                            member(42, "Bea", 12, 2)}));
    ASSERT_TRUE(world.Tap(ui + "GuildPanel/ButtonManager/Create_Button"));
    ASSERT_TRUE(world.Type(ui + "GuildPanel/Show/Create/NameInput", "Oak Hall"));
    ASSERT_TRUE(world.Tap(ui + "GuildPanel/Show/Create/ConfirmButton"));
    // Waits for both halves of the change: the hall is open and the list it replaces is closed.
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GuildMainPanel") && !UIMgr::Instance()->GetOpenUI("GuildPanel"); }));
    EXPECT_EQ(Body(SM::CREATE_GUILD_REQ), Wire().str("Oak Hall").i32(1).b);
    // A panel is registered as open before its first frame is over. Here and after the later
    // openings one more frame runs before its rows are read or its buttons tapped.
    world.Step();
    // Sorted by name, Bea, Cai, Dov, Me, which as ids reads 42, 40, 41 and the own one.
    EXPECT_EQ(rows("GuildMainPanel/Members/Grid"), (std::vector<std::string>{"42", "40", "41", std::to_string(kOwnId)}));
    EXPECT_EQ(world.LabelText(ui + "GuildMainPanel/Info/IdLabel"), "[921312]军团ID:[d3c7b4]9010");

    // Dov is ten levels above: a visit for gold.
    peer.OnMessage(SM::VISIT_GUILD_MEMBER_REQ, SM::VISIT_GUILD_MEMBER_RESP, social::MemberChange("41", {}));
    ASSERT_TRUE(world.Tap(ui + "GuildMainPanel/Members/Grid/41/VisitButton"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("VisitTypePanel") != nullptr; }));
    world.Step();
    ASSERT_TRUE(world.Tap(ui + "VisitTypePanel/GoldButton"));
    ASSERT_TRUE(RunUntil([&] {
        return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent") == XmlFile::Instance().GetText("visit_success");
    }));
    // The member's 64-bit id, then the kind of visit: 3 is what the gold button sends.
    EXPECT_EQ(Body(SM::VISIT_GUILD_MEMBER_REQ), Wire().i64(41).i32(3).b);

    // The log: the reply's line and its date.
    peer.OnMessage(SM::QUERY_GUILD_LOG_REQ, SM::QUERY_GUILD_LOG_RESP,
                   social::Log({social::LogLine(9010, 261, kOwnId, "Me", 1'700'000'000'000)}));
    ASSERT_TRUE(world.Tap(ui + "GuildMainPanel/LogButton"));
    // The line's time is in milliseconds since the epoch and falls at 22:13:20 UTC on the day
    // before the expected date. The label therefore shows a zone ahead of UTC by at least 1 hour,
    // 46 minutes and 40 seconds; at UTC+8 it is 06:13:20 the next morning.
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(ui + "GuildLogPanel/DateLabel") == "2023-11-15"; }));
    // The line's number 261 selects the "create_guild" text, and the role's name is filled in.
    EXPECT_EQ(world.LabelText(ui + "GuildLogPanel/LogList"), XmlFile::Instance().GetText("create_guild", {"Me"}));
    ASSERT_TRUE(world.Tap(ui + "GuildLogPanel/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !UIMgr::Instance()->GetOpenUI("GuildLogPanel"); }));

    // Management: Dov made an elder.
    peer.OnMessage(SM::MANAGE_GUILD_MEMBER_REQ, SM::MANAGE_GUILD_MEMBER_RESP, social::MemberChange("41", {member(41, "Dov", 30, 1)}));
    ASSERT_TRUE(world.Tap(ui + "GuildMainPanel/MemberMgrButton"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GuildMgrPanel") != nullptr; }));
    world.Step();
    ASSERT_TRUE(world.Tap(ui + "GuildMgrPanel/MemberMgrButton"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GuildMemberPanel") != nullptr; }));
    world.Step();
    // The leader cannot be put out of the guild, so that button is hidden on the own row.
    EXPECT_FALSE(world.IsVisible(ui + "GuildMemberPanel/Grid/" + std::to_string(kOwnId) + "/SetOutBtb")) << "the leader's row";
    ASSERT_TRUE(world.Tap(ui + "GuildMemberPanel/Grid/41/SetZhanglaoBtb"));
    // The rank is read from the model, which changes when the reply is handled and not with the
    // tap.
    ASSERT_TRUE(RunUntil([] { return GuildData::get_Instance().get_playerGuildData().getGuildMemberRe(41)->getMemberLv() == 1; }));
    EXPECT_EQ(Body(SM::MANAGE_GUILD_MEMBER_REQ), Wire().i32(2).i64(41).b);
    ASSERT_TRUE(world.Tap(ui + "GuildMemberPanel/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !UIMgr::Instance()->GetOpenUI("GuildMemberPanel"); }));

    // And the notice changed.
    auto noticed = social::Guild(9010, "Oak Hall", 0, 4);
    noticed->setGuildNotice("Train on Fridays.");
    peer.OnMessage(SM::EDIT_GUILD_NOTICE_REQ, SM::EDIT_GUILD_NOTICE_RESP, social::GuildChanged(noticed));
    // The management panel is opened afresh from the hall for this second task.
    ASSERT_TRUE(world.Tap(ui + "GuildMainPanel/MemberMgrButton"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GuildMgrPanel") != nullptr; }));
    world.Step();
    ASSERT_TRUE(world.Tap(ui + "GuildMgrPanel/ChangeInfoButton"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("GuildInfoPanel") != nullptr; }));
    world.Step();
    ASSERT_TRUE(world.Type(ui + "GuildInfoPanel/Input", "Train on Fridays."));
    ASSERT_TRUE(world.Tap(ui + "GuildInfoPanel/ConfirmButton"));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(ui + "GuildMainPanel/Info/NoticeLabel") == "Train on Fridays."; }));
    // The label alone would not prove that the typed text was sent, as the scripted reply carries
    // the same words; the request's body does.
    EXPECT_EQ(Body(SM::EDIT_GUILD_NOTICE_REQ), Wire().str("Train on Fridays.").b);
}

}  // namespace
}  // namespace game::citytest::social_road_test
