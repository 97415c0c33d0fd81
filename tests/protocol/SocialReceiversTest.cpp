// The friend, legion guild and mail replies as the game server sends them, decoded by the
// client's codec and handed to the three receivers: what the model keeps, what the open windows
// show (their rows and tips), the tips, and what changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "features/social/friends/FriendsPanel.h"
#include "features/social/mail/MailPanel.h"
#include "features/social/chat/ChatFunctionPanel.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/SocialScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITextList.h"
#include "protocol/social/FriendMsgReceiver.h"
#include "protocol/social/GuildMsgReceiver.h"
#include "protocol/social/MailMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::social_receivers_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;
namespace social = peers::social;
using Calls = std::vector<std::string>;

// Text from an earlier reply can still stand in this label, so a test that expects no new tip
// compares the label before and after the reply instead of expecting it to be empty.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr int32_t kSentinel = 0xD109;  // a reply none of the three receivers takes
// Relative to the camera node: ListTip() puts "UI Root/Camera/" in front of it, as Rows() does for
// the paths from Grid(). A path that already has that prefix must not be given to Rows().
constexpr const char* kFriends = "FriendsPanel/RealPanel/";

// Drives the three receivers through a real connection to a scripted peer. The models are
// process-wide singletons, so they are cleared both before and after each test; the windows, the
// peer and the sentinel count belong to one test alone. A test normally opens a window, calls
// Send(), then compares the rows, the tip and the model.
class SocialReceiversTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // Rows left by an earlier test are dropped before the first tables load, and the texts and
        // amounts that the tests compare with are read from these same tables.
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 31; });
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().get_playerGuildData().Clear();
        GuildData::get_Instance().get_campGuildData().Clear();
        auto detail = std::make_shared<RoleDetailResp>();
        // The starting energy for the gift test, which expects 30 plus one base amount for each
        // gift taken.
        detail->setEnergy(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        // The guild search test depends on this value: of its three guilds it expects only those
        // built with 1 in the same place to be kept. The one info record goes into both the role
        // detail and the role info, so the two agree.
        info->setRoleRace(1);
        detail->setRoleInfo(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(info);
        // The receivers are created before the connection is made, so no reply can arrive ahead of
        // them.
        engine::GameObject* receivers = engine::GameObject::Create("MessageReceiver");
        receivers->AddComponent<FriendMsgReceiver>();
        receivers->AddComponent<GuildMsgReceiver>();
        receivers->AddComponent<MailMsgReceiver>();
        // Counts handled sentinels and does nothing else; Send() waits for this count to move by
        // one.
        Client::NetMessageRegist(kSentinel, EventDispatcher::EventHandler(this, [this](int32_t, const void*, std::shared_ptr<MessageBody>) {
            ++settled;
        }));
        // Connecting needs frames to run, so Frame() is passed in as the pump. A fatal failure
        // here makes gtest skip the test body, so no test runs against a missing peer.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    void TearDown() override {
        // The connection goes first, so that a late reply cannot fill the models again after they
        // are cleared below.
        testing::ResetGameConnection();
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().get_playerGuildData().Clear();
        GuildData::get_Instance().get_campGuildData().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    void Frame() {
        // Replies are dispatched before the world steps, so that what a handler changes in a
        // window is taken up by the step of the same frame.
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Sends the replies, then a sentinel, and runs frames until the sentinel was handled (so was
    // every reply before it).
    void Send(std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> replies) {
        for (const auto& [id, record] : replies) peer.SendRaw(peer.Frame(id, record));
        // Relative to the current count, because a test calls Send() many times. With settled at
        // 4, this call waits for 5.
        const int expected = settled + 1;
        peer.SendRaw(peer.Frame(kSentinel, std::make_shared<GoldBuyResp>()));
        // A fatal failure here returns from Send() only. The calling test goes on and will usually
        // fail again at its next check, so read the first failure.
        ASSERT_TRUE(testing::RunFramesUntil([&] { return settled == expected; }, [this] { Frame(); }));
    }
    template <class Panel>
    Panel* OpenLeast() {
        // Puts the panel on a bare object, without its prefab and without the window manager.
        // CloseUI() is not the way to remove it: the caller destroys the object.
        return engine::GameObject::Create("Least")->AddComponent<Panel>();
    }
    // The friends window from its prefab, on the given tabs (each filled at its first visit).
    FriendsPanel* OpenFriends(std::initializer_list<int> tabs = {}) {
        // The frame after opening lets the window build its toggles before they are tapped, and
        // the tabs are tapped in the given order, so the last one stays selected. With no tabs
        // given, the pages behind the other toggles stay unfilled, which the push test relies on.
        world.mgr().OpenUI(FriendsPanel::kPanelName);
        Frame();
        for (int tab : tabs) world.Tap(std::string(kFriends) + "Info/ToggleGrid/Toggle" + std::to_string(tab));
        Frame();
        return FriendsPanel::get_Instance();
    }
    void CloseFriends() {
        world.mgr().CloseUI(FriendsPanel::kPanelName);
        Frame();
    }
    static std::string Grid(int tab) {
        // Indexed by the number of the window's toggle, so Grid(3) is the "Request" page. The
        // index is not checked and must be 0 to 4.
        static const char* pages[] = {"MyFriend", "BeFriend", "Receive", "Request", "Black"};
        return std::string("FriendsPanel/RealPanel/Info/") + pages[tab] + "/ScrollView/Grid";
    }
    // The friends window's shared empty-list tip (empty when hidden).
    std::string ListTip() const {
        // A hidden tip may still hold text, so its visibility is tested before the label is read.
        // One tip object serves the window's lists.
        engine::GameObject* tip = world.FindAny(std::string("UI Root/Camera/") + kFriends + "Bk/NoDataTips");
        return tip && tip->activeInHierarchy() ? world.LabelText(std::string("UI Root/Camera/") + kFriends + "Bk/NoDataTips/Tips") : "";
    }
    std::string Tip() const { return world.LabelText(kTip); }
    // The names of the active rows below a grid, in order.
    Calls Rows(const std::string& grid) const {
        // activeSelf() is used rather than activeInHierarchy(), so the rows of a page whose tab is
        // not selected are still listed. Rows waiting to be destroyed are left out, since they
        // remain children for a while after their removal. A missing grid gives an empty list, the
        // same as a grid without rows, so a mistyped path can pass a check for no rows.
        Calls out;
        if (engine::GameObject* g = world.FindAny("UI Root/Camera/" + grid))
            for (engine::Transform* c : g->transform()->children())
                if (c->gameObject()->activeSelf() && !c->gameObject()->IsPendingDestroy()) out.push_back(c->gameObject()->name());
        return out;
    }
    uint8_t Dot(RedDotType t) const { return RedDotData::Instance().GetRedDotDataByType(t); }
    size_t Count(int32_t id) const {
        // Counts the requests that have reached the peer so far. The peer reads on its own thread,
        // so a request just sent may not be counted yet; wait with RunFramesUntil() before
        // comparing.
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }

    testing::PanelWorld world;
    peers::GamePeer peer;
    int settled = 0;
    FriendData& friends = FriendData::Instance();
};

// ---- friends ----

TEST_F(SocialReceiversTest, CandidateAndSearchRepliesClearTheTabAndShowOrHideItsEmptyTip) {
    // A candidate is on show from the start, so the first case proves that an empty reply clears
    // the tab and the model and not merely that both were empty.
    friends.AddBeFriendList(social::Friend(99, "Old"));
    OpenFriends({1});
    ASSERT_EQ(Rows(Grid(1)), (Calls{"0-Old-99"}));
    struct Case {
        const char* what;
        int32_t id;
        std::shared_ptr<MessageBody> reply;
        Calls rows;
        std::string tip;             // the empty-list tip's text, "" when hidden
        std::vector<int32_t> model;  // candidates afterwards
    };
    const std::string none = XmlFile::Instance().GetText("FriendsPanel_NoBefriend");
    // The cases run in order on one window, each starting from what the last one left. The second
    // argument of Candidates() decides the effect: 1 replaces the model and redraws, 0 replaces
    // the model only, 2 does neither. So after the third case the model holds 43 while the tab
    // still shows 42. A search then redraws the tab with 45 and leaves 43 in the model, and the
    // last case, a failed reply, leaves both as they are.
    const Case cases[] = {
        {"candidates shown, none", 0xBB12, social::Candidates({}, 1), {}, none, {}},
        {"candidates shown", 0xBB12, social::Candidates({social::Friend(42, "Eri")}, 1), {"0-Eri-42"}, "", {42}},
        {"candidates into the model only", 0xBB12, social::Candidates({social::Friend(43, "Fay")}, 0), {"0-Eri-42"}, "", {43}},
        {"another action", 0xBB12, social::Candidates({social::Friend(44, "Gus")}, 2), {"0-Eri-42"}, "", {43}},
        {"search, none", 0xBB10, social::Found({}), {}, none, {43}},
        {"search: the window only", 0xBB10, social::Found({social::Friend(45, "Hal")}), {"0-Hal-45"}, "", {43}},
        {"failed", 0xBB12, social::Candidates({social::Friend(46, "Ivo")}, 1, 0), {"0-Hal-45"}, "", {43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send({{c.id, c.reply}});
        EXPECT_EQ(Rows(Grid(1)), c.rows);
        EXPECT_EQ(ListTip(), c.tip);
        std::vector<int32_t> model;
        for (int32_t i = 0; i < friends.GetBeFriendList().Count(); ++i) model.push_back(friends.GetBeFriendList().GetByIndex(i)->getRoleId());
        EXPECT_EQ(model, c.model);
    }
}

TEST_F(SocialReceiversTest, GiftsSetTheirRedDotByTheReplysCountAndATakenGiftGivesTheBaseAmount) {
    // The first argument is the list of gifts and the second the number already taken. Two gifts
    // are listed here, so the dot is lit.
    Send({{0xBB16, social::Gifts({social::Gift(501, 40, "Cai"), social::Gift(502, 41, "Dov")}, 1)}});
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 1);
    // An empty list puts the dot out but removes nothing from the model, so gifts 501 and 502 are
    // still there for the window to draw below.
    Send({{0xBB16, social::Gifts({}, 1)}});
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 0) << "count 0, though the model holds two gifts";
    EXPECT_EQ(friends.GetReceiveList().Count(), 2);

    FriendsPanel* panel = OpenFriends({2});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Rows(Grid(2)), (Calls{"0-40-501", "0-41-502"}));
    // Here only the taken number matters: 3 becomes the panel's GotTimes, and the successful take
    // that follows raises it to 4.
    Send({{0xBB16, social::Gifts({}, 3)}});
    EXPECT_EQ(panel->GotTimes, 3);
    // Read from the table instead of being written into the test, so the expected energy follows
    // the data. The text must be a number, or std::stoi throws.
    const int32_t amount = std::stoi(XmlFile::Instance().GetBaseInfo("Condition247")->Amount);
    Send({{0xBB20, social::Taken(501, 40)}});
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getEnergy(), 30 + amount);
    EXPECT_EQ(panel->GotTimes, 4);
    EXPECT_EQ(Rows(Grid(2)), (Calls{"0-41-502"}));
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("FriendsPanel_Receive_Eg", {std::to_string(amount)}));
    // After a take the dot follows the gifts left in the model, unlike after a list reply, where
    // it follows the reply. One left keeps it lit; taking 502 puts it out.
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 1) << "gift 502 is left";
    // Gift 503 is answered with result 0, so two successful takes in all have added energy: 30,
    // then 30 + amount, then 30 + 2 * amount.
    Send({{0xBB20, social::Taken(502, 41)}, {0xBB20, social::Taken(503, 41, 0)}});
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getEnergy(), 30 + 2 * amount) << "the failed one gives nothing";
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 0);
    EXPECT_TRUE(Rows(Grid(2)).empty());
}

TEST_F(SocialReceiversTest, AListReplyAddsWithoutRemovingAndOpensTheWindow) {
    // Role 40 is not in the reply below. Finding it afterwards, in the model and as a row, shows
    // that a friend list reply merges and does not replace.
    friends.AddFriendsList(social::Friend(40, "Cai"));
    Send({{0xBB02, social::FriendList({social::Friend(41, "Dov")}, {social::Friend(44, "Gus")})}});
    EXPECT_NE(friends.GetFriendByRoleId(40), nullptr);
    EXPECT_NE(friends.GetFriendByRoleId(41), nullptr);
    EXPECT_NE(friends.GetBalckFriendByRoleId(44), nullptr);
    EXPECT_NE(world.mgr().GetOpenUI("FriendsPanel"), nullptr);
    EXPECT_EQ(Rows(Grid(0)), (Calls{"0-40-10", "0-41-10"}));
    // The window asks for candidates, gifts and applications in that order; the peer reads them one
    // at a time.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return Count(0xBB05) == 1; }, [this] { Frame(); }));
    // The applications request is the last of the three, so once it has been counted the other two
    // have arrived and need no wait of their own.
    EXPECT_EQ(Count(0xBB11), 1u);
    EXPECT_EQ(Count(0xBB15), 1u);
}

TEST_F(SocialReceiversTest, DisposeRepliesMoveRolesBetweenTheListsWithTheWindowOpenOrClosed) {
    // The accept that comes after the window closed: the model changes, no window is called.
    friends.AddApplyFriends(social::Friend(43, "Fay"));
    // The first argument is the action: 0 accepts, 1 refuses, 2 puts on the black list and 3 takes
    // off it. The reply carries only the role's id, so the name in the tip checked below has to
    // come from the application held in the model.
    Send({{0xBB08, social::Disposed(0, 43)}});
    EXPECT_NE(friends.GetFriendByRoleId(43), nullptr);
    EXPECT_EQ(friends.GetApplyFriendByRoleId(43), nullptr);
    EXPECT_EQ(Tip(), "Fay已经是你的好友");
    // Takes the accepted role out again, because the rows expected below start with friend 40
    // alone.
    friends.RemoveFriend(43);

    friends.AddApplyFriends(social::Friend(45, "Hal"));
    friends.AddApplyFriends(social::Friend(46, "Ivo"));
    friends.AddFriendsList(social::Friend(40, "Cai"));
    // Both pages must have been visited, or they would not be filled and their rows could not be
    // compared.
    OpenFriends({3, 4});
    ASSERT_EQ(Rows(Grid(3)), (Calls{"0-45", "1-46"}));
    struct Case {
        const char* what;
        std::shared_ptr<MessageBody> reply;
        Calls friendRows, applyRows, blackRows;
        std::function<bool()> model;
    };
    // The cases run in order, and each row list is the state after the case. A role moves only if
    // the model holds a record of it: 45 has an application and becomes a friend, 47 has none and
    // nothing is added; friend 40 moves to the black list, stranger 48 does not. Taking 40 off the
    // black list does not make it a friend again.
    const Case cases[] = {
        {"accepted", social::Disposed(0, 45), {"0-40-10", "0-45-10"}, {"1-46"}, {},
         [&] { return friends.GetFriendByRoleId(45) && !friends.GetApplyFriendByRoleId(45); }},
        {"refused", social::Disposed(1, 46), {"0-40-10", "0-45-10"}, {}, {},
         [&] { return !friends.GetFriendByRoleId(46) && !friends.GetApplyFriendByRoleId(46); }},
        {"accept of no application", social::Disposed(0, 47), {"0-40-10", "0-45-10"}, {}, {},
         [&] { return !friends.GetFriendByRoleId(47); }},
        {"a friend black-listed", social::Disposed(2, 40), {"0-45-10"}, {}, {"0-40"},
         [&] { return friends.GetBalckFriendByRoleId(40) && !friends.GetFriendByRoleId(40); }},
        {"a stranger black-listed from chat", social::Disposed(2, 48), {"0-45-10"}, {}, {"0-40"},
         [&] { return !friends.GetBalckFriendByRoleId(48) && friends.GetBlackList().Count() == 1; }},
        {"off the black list", social::Disposed(3, 40), {"0-45-10"}, {}, {}, [&] { return !friends.GetBalckFriendByRoleId(40); }},
    };
    ChatFunctionPanel* chat = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The word "chat" in a case's text is what opens the chat panel, so rewording that text
        // changes what is tested. While the panel exists, the reply must show the shield tip.
        if (std::string(c.what).find("chat") != std::string::npos) chat = OpenLeast<ChatFunctionPanel>();
        Send({{0xBB08, c.reply}});
        EXPECT_EQ(Rows(Grid(0)), c.friendRows);
        EXPECT_EQ(Rows(Grid(3)), c.applyRows);
        EXPECT_EQ(Rows(Grid(4)), c.blackRows);
        EXPECT_TRUE(c.model());
        if (chat) {
            EXPECT_EQ(Tip(), XmlFile::Instance().GetText("chat_shield"));
            // Destroyed at once, so the next case runs without a chat panel.
            engine::DestroyImmediate(chat->gameObject());
            chat = nullptr;
        }
    }
}

TEST_F(SocialReceiversTest, EachPushTypeReachesTheOpenWindowAndNothingWhileItIsClosed) {
    struct Case {
        int32_t type;
        int tab;          // the page the push draws on
        std::string row;  // a row that page holds afterwards ("!" first: one it no longer holds)
        std::function<bool()> model;
    };
    auto friendOnline = [&](int32_t id) { auto f = friends.GetFriendByRoleId(id); return f && f->getStatus() == 1; };
    // The row is checked by its exact name, and the model check runs only with the window open.
    // Types 11 and 12 read their role without a null test, because roles 52 and 53 are added
    // before each case. Type 13 is sent for role 50, which no list holds then, so friend 51's row
    // must simply stay.
    const Case cases[] = {
        {0, 3, "1-50", [&] { return friends.GetApplyFriendByRoleId(50) != nullptr; }},
        {1, 0, "0-50-10", [&] { return friends.GetFriendByRoleId(50) != nullptr; }},
        {2, 2, "0-50-60", [&] { return friends.GetReceiveList().ContainsKey(60); }},
        {3, 0, "!0-50-10", [&] { return friends.GetFriendByRoleId(50) == nullptr; }},
        {4, 2, "0-50-60", [&] { return friends.GetReceiveList().ContainsKey(60); }},
        {5, 0, "0-50-10", [&] { return friends.GetFriendByRoleId(50) != nullptr; }},
        {6, 1, "0-X-50", [&] { return friends.GetBeFriendList().ContainsKey(50); }},
        {7, 2, "0-50-60", [&] { return friends.GetReceiveList().ContainsKey(60); }},
        {8, 3, "0-50", [&] { return friends.GetApplyFriendByRoleId(50) != nullptr; }},
        {9, 4, "0-50", [&] { return friends.GetBalckFriendByRoleId(50) != nullptr; }},
        {10, 0, "1-51-10", [&] { return friendOnline(51); }},
        {11, 4, "0-52", [&] { return friends.GetBalckFriendByRoleId(52)->getStatus() == 1; }},
        {12, 3, "0-53", [&] { return friends.GetApplyFriendByRoleId(53)->getStatus() == 1; }},
        {13, 0, "1-51-10", [] { return true; }},
    };
    // All the types run with the window closed first, then with it open. The lists are cleared and
    // filled again for each case, so no case depends on another.
    for (bool open : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (open ? " open" : " closed"));
            friends.Clear();
            // Known roles offline, for the status pushes.
            friends.AddFriendsList(social::Friend(51, "F", false));
            friends.AddBlackList(social::Friend(52, "B", false));
            friends.AddApplyFriends(social::Friend(53, "A", false));
            // Type 3 removes a friend, so role 50 has to be one beforehand. This is also why the
            // closed run expects two friends for this type and one for the others.
            if (c.type == 3) friends.AddFriendsList(social::Friend(50, "X"));
            if (open) OpenFriends();
            // The status pushes are aimed at the known offline roles: type 10 gives 50 + 10 - 9 =
            // 51, type 11 gives 52 and type 12 gives 53. Every other type uses role 50.
            const int32_t role = c.type >= 10 && c.type <= 12 ? 50 + c.type - 9 : 50;
            // One entry serves every type: the gift pushes are looked up by its id 60, the others
            // by its role.
            auto entry = social::Gift(60, role, "X");
            const Calls before = Rows(Grid(c.tab));
            Send({{0xBB00, social::Push(c.type, {entry, social::Friend(70, "Unknown")})}});
            if (open) {
                const Calls rows = Rows(Grid(c.tab));
                const bool gone = c.row[0] == '!';
                const std::string name = gone ? c.row.substr(1) : c.row;
                EXPECT_EQ(std::count(rows.begin(), rows.end(), name), gone ? 0 : 1) << ::testing::PrintToString(rows);
                // Types 10 and 13 draw on the friends page, which is already filled, so its row
                // count stays the same. Types 11 and 12 draw on pages not visited yet: their grids
                // start empty and gain exactly one row, the known role's.
                if (c.type >= 10) {
                    EXPECT_EQ(rows.size(), before.size() + (c.type == 10 || c.type == 13 ? 0 : 1))
                        << "the unknown role draws nothing";
                }
                if (c.type == 10) {
                    EXPECT_EQ(world.SpriteName("UI Root/Camera/" + Grid(0) + "/1-51-10/Info/SpriteState"), "online")
                        << "redrawn, the name kept";
                }
                EXPECT_TRUE(c.model());
                // Closed so that the next case opens a window with unfilled pages again.
                CloseFriends();
            } else {
                // The lists must be just as they were filled above: friend 51, plus 50 for type 3,
                // one application, no gift, and 51 still offline.
                EXPECT_EQ(friends.GetFriendsList().Count(), c.type == 3 ? 2 : 1) << "nothing changes";
                EXPECT_EQ(friends.GetApplyFriends().size(), 1u);
                EXPECT_EQ(friends.GetReceiveList().Count(), 0);
                EXPECT_EQ(friends.GetFriendByRoleId(51)->getStatus(), 0);
            }
        }
    }
}

// ---- legion guild ----

TEST_F(SocialReceiversTest, AStateReplyReplacesTheGuildAndAnotherResultMeansNone) {
    world.mgr().OpenUI("GuildMainPanel");
    Frame();
    Send({{0xA754, social::GuildState(social::Guild(9001, "Iron", 1, 2), {social::Member(40, "Cai", 0), social::Member(41, "Dov")})}});
    PlayerGuildData* data = &GuildData::get_Instance().get_playerGuildData();
    EXPECT_TRUE(data->get_hasJoinGuild());
    EXPECT_EQ(data->get_guildMemeberList()->size(), 2u);
    EXPECT_EQ(Rows("GuildMainPanel/Members/Grid"), (Calls{"40", "41"})) << "the hall shows them";
    const std::string tipBefore = Tip();
    Send({{0xA768, social::NoGuild()}});
    // Taken again after the reply instead of reusing the old pointer, so the checks read the
    // object that the model holds now.
    data = &GuildData::get_Instance().get_playerGuildData();
    EXPECT_FALSE(data->get_hasJoinGuild());
    // Even without a guild the record is not null, so it cannot serve as the test for membership;
    // get_hasJoinGuild() is that test.
    EXPECT_NE(data->get_guildRe(), nullptr);
    EXPECT_EQ(Tip(), tipBefore) << "no error shown";
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
              XmlFile::Instance().GetText("destroy_guild"))
        << "the hall says why it goes";
}

TEST_F(SocialReceiversTest, MemberChangesFollowTheIdsInOrderAndMoveTheCountOnlyByEntriesAddedOrRemoved) {
    struct Case {
        const char* what;
        std::string idStr;
        social::Members list;
        std::vector<int64_t> members;  // afterwards, in order
        int32_t memberNum;
    };
    auto changed = social::Member(41, "Dov", 1);
    // For each id the member list and the reply's entries decide together: known without an entry
    // leaves, known with one is replaced, unknown with one joins, unknown without one is ignored.
    // For "41,45" with an entry for 45, role 41 leaves and the count goes from 2 to 1, then 45
    // joins and it is 2 again, giving 40, 45.
    const Case cases[] = {
        {"a known role with an empty list leaves", "41", {}, {40}, 1},
        // The count follows the members listed: a known role without an entry of its own leaves
        // and lowers it, also when the list holds other roles' entries (which it does not add).
        {"a known role missing from a list of others leaves", "41", {social::Member(45, "Hal")}, {40}, 1},
        {"a known role's new state replaces it", "41", {changed}, {40, 41}, 2},
        {"a new member", "45", {social::Member(45, "Hal")}, {40, 41, 45}, 3},
        {"an unknown role not in the list changes nothing", "46", {}, {40, 41}, 2},
        {"several ids in order: one leaves, one joins", "41,45", {social::Member(45, "Hal")}, {40, 45}, 2},
        {"an id that is not a number is skipped", "x4,45", {social::Member(45, "Hal")}, {40, 41, 45}, 3},
        {"an empty idStr after a success changes nothing but shows result 1's error text", "", {social::Member(45, "Hal")}, {40, 41}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sent again for each case, which puts the guild back to members 40 and 41 with a count of
        // 2. The cases are therefore independent and can be reordered.
        Send({{0xA754, social::GuildState(social::Guild(9001, "Iron", 1, 2), {social::Member(40, "Cai", 0), social::Member(41, "Dov")})}});
        world.mgr().OpenUI("GuildMemberPanel");
        Frame();
        // Capturing starts after the guild and the screen are set up, so the lines searched below
        // come from the change reply.
        testsupport::LogCapture log;
        const std::string tipBefore = Tip();
        Send({{0xA774, social::MemberChange(c.idStr, c.list)}});
        Frame();
        PlayerGuildData& data = GuildData::get_Instance().get_playerGuildData();
        Calls members;
        for (const auto& m : *data.get_guildMemeberList()) members.push_back(std::to_string(m->getRoleId()));
        Calls expected;
        for (int64_t id : c.members) expected.push_back(std::to_string(id));
        EXPECT_EQ(members, expected);
        EXPECT_EQ(Rows("GuildMemberPanel/Grid"), expected) << "the open member screen follows";
        EXPECT_EQ(data.get_guildRe()->getMemberNum(), c.memberNum);
        if (c.idStr.empty()) {
            std::string error = XmlFile::Instance().GetServerErrorText(1);
            // When the table has no text for the result, the number itself is expected as the tip.
            if (error.empty()) error = "1";
            EXPECT_EQ(Tip(), error) << "the game-error text of the result";
        } else {
            EXPECT_EQ(Tip(), tipBefore) << "no error text";
        }
        if (c.idStr == "x4,45") {
            EXPECT_TRUE(log.Contains("\"x4\"")) << ::testing::PrintToString(log.Lines());
        }
        world.mgr().CloseUI("GuildMemberPanel");
        Frame();
    }
    // The visit reply: the tip alone.
    Send({{0xA780, social::MemberChange("40", {})}});
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("visit_success"));
    // The same body sent as a member change would have removed role 40, known and without an
    // entry. Both members remaining shows that the visit reply leaves the list alone.
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildMemeberList()->size(), 2u);
}

TEST_F(SocialReceiversTest, TheSearchKeepsThePlayersKingdomStoringOnlyTheJoinListAndTheLogIsReplaced) {
    world.mgr().OpenUI("GuildPanel");
    Frame();
    // The third argument is compared with the player's own value of 1, so 9001 and 9003 are kept
    // and 9002 is dropped, in the join list and in the search alike.
    auto own = social::Guild(9001, "Iron", 1, 2), other = social::Guild(9002, "Far", 2, 1), mine = social::Guild(9003, "Oak", 1, 5);
    Send({{0xA762, social::SearchResult("", {own, other, mine})}});
    EXPECT_EQ(GuildData::get_Instance().get_campGuildData().get_GuildList().size(), 2u);
    // This reply would leave one guild after filtering. The stored list still holding two shows
    // that a reply with a search text goes to the search page only.
    Send({{0xA762, social::SearchResult("Iron", {own, other})}});
    EXPECT_EQ(GuildData::get_Instance().get_campGuildData().get_GuildList().size(), 2u) << "a search text is not stored";
    EXPECT_EQ(Rows("GuildPanel/Show/Join/List"), (Calls{"9001", "9003"}));
    EXPECT_EQ(Rows("GuildPanel/Show/Search/List"), (Calls{"9001"}));

    world.mgr().OpenUI("GuildLogPanel");
    Frame();
    Send({{0xA760, social::Log({social::LogLine(9001, 261, 40, "Cai", 1), social::LogLine(9001, 262, 41, "Dov", 2)})}});
    Send({{0xA760, social::Log({social::LogLine(9001, 264, 41, "Dov", 3)})}});
    auto* logs = GuildData::get_Instance().get_playerGuildData().get_guildLogList();
    ASSERT_NE(logs, nullptr);
    ASSERT_EQ(logs->size(), 1u);
    EXPECT_EQ((*logs)[0]->getAction(), 264);
    const auto* lines = world.FindAny("UI Root/Camera/GuildLogPanel/LogList")->GetComponent<widgets::UITextList>();
    // The model keeps only the last reply, one entry, while the open window appends: 2 lines from
    // the first reply and 1 from the second make 3.
    EXPECT_EQ(lines->paragraphs().size(), 3u) << "a line per entry of each reply while the log is open";
}

// ---- mail ----

TEST_F(SocialReceiversTest, MailRepliesMarkReadRemoveTakenMailsAndTheNoticeAsksAgain) {
    Send({{0xD013, social::MailList({social::Mail(7, "Cai", "A", "", "38100001,2", false, 0), social::Mail(8, "Dov", "B", "", "", false, 0),
                                     social::Mail(9, "Eri", "C", "", "", false, 0)})}});
    MailData& mail = MailData::Instance();
    ASSERT_EQ(mail.GetMailList()->size(), 3u);
    world.mgr().OpenUI(MailPanel::kPanelName);
    Frame();
    const std::string rows = "MailPanel/RealPanel/MailList/ScrollView/Grid";
    ASSERT_EQ(Rows(rows), (Calls{"7", "8", "9"}));
    EXPECT_EQ(world.SpriteName("UI Root/Camera/" + rows + "/8/Bg"), "youjian (5)");
    // Each kind of reply is sent once for a known mail and once for an unknown id, all in one
    // batch, so the checks below cover the four together.
    Send({{0xD009, social::Read(8)}, {0xD021, social::AttachmentTaken(7)}, {0xD009, social::Read(99)},
          {0xD021, social::AttachmentTaken(98)}});
    ASSERT_EQ(mail.GetMailList()->size(), 2u) << "the taken mail goes; unknown ids change nothing";
    EXPECT_EQ(mail.GetMail(8)->getReadState(), 1);
    EXPECT_EQ(mail.GetMail(9)->getReadState(), 0);
    EXPECT_EQ(world.SpriteName("UI Root/Camera/" + rows + "/8/Bg"), "youjian (1)");
    EXPECT_EQ(Rows(rows), (Calls{"8", "9"}));

    // The notice with the window open: the list is asked (0, 0) and replaced, the window not redrawn.
    peer.OnMessage(0xD012, 0xD013, social::MailList({social::Mail(10, "Fay", "D", "", "", true, 0)}));
    Send({{0xD016, social::NewMail()}});
    // Send() returns once the sentinel is handled, but the notice starts a further request whose
    // answer comes later, so mail 10 needs its own wait.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return mail.GetMail(10) != nullptr; }, [this] { Frame(); }));
    EXPECT_EQ(mail.GetMailList()->size(), 1u);
    EXPECT_EQ(Rows(rows), (Calls{"8", "9"}));

    // readState 0 is unread, any other value read.
    for (auto [state, unread] : {std::pair<uint8_t, bool>{0, true}, {1, false}, {2, false}}) {
        // Each pass replaces the whole list with this one mail, so its state alone decides
        // HasUnReadMail().
        auto m = social::Mail(11, "G", "E", "", "", false, 0);
        m->setReadState(state);
        Send({{0xD013, social::MailList({m})}});
        EXPECT_EQ(mail.HasUnReadMail(), unread) << int(state);
    }
    Send({{0xD013, social::MailList({})}});
    EXPECT_TRUE(mail.GetMailList()->empty());
}

// A new-mail notice replaced the model's list while the window was open: its rows outlive their
// mails. A take and a read answered for such a row change no mail, and the window still does what
// the answer says: the content closes, the row goes, "mail_receive" shows; the row looks read.
TEST_F(SocialReceiversTest, RepliesForARowWhoseMailTheModelNoLongerHoldsStillReachTheWindow) {
    // Mail 8 is the only one that arrives unread, so its read look at the end can come only from
    // the read reply. Mail 7 comes first and has the attachment, so it is the one on show when the
    // take button is tapped.
    Send({{0xD013, social::MailList({social::Mail(7, "Cai", "A", "", "38100001,2", true, 0),
                                     social::Mail(8, "Dov", "B", "", "", false, 0), social::Mail(9, "Eri", "C", "", "", true, 0)})}});
    world.mgr().OpenUI(MailPanel::kPanelName);
    Frame();
    const std::string rows = "MailPanel/RealPanel/MailList/ScrollView/Grid";
    const std::string content = "UI Root/Camera/MailPanel/RealPanel/MailContent";
    ASSERT_EQ(Rows(rows), (Calls{"7", "8", "9"}));
    ASSERT_TRUE(world.FindAny(content)->activeSelf()) << "the first mail is shown";
    // From here the model holds mail 10 alone while the window still shows rows 7, 8 and 9, which
    // is the mismatch under test.
    peer.OnMessage(0xD012, 0xD013, social::MailList({social::Mail(10, "Fay", "D", "", "", false, 0)}));
    Send({{0xD016, social::NewMail()}});
    MailData& mail = MailData::Instance();
    ASSERT_TRUE(testing::RunFramesUntil([&] { return mail.GetMail(10) != nullptr; }, [this] { Frame(); }));
    ASSERT_EQ(Rows(rows), (Calls{"7", "8", "9"}));

    world.Tap(content + "/BtnGet");
    // The peer reads on its own thread: the request is seen some frames after it is sent.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return Count(0xD020) == 1; }, [this] { Frame(); }));
    // The peer has no script for the take request here, so its answer is sent by hand once the
    // request has been seen.
    Send({{0xD021, social::AttachmentTaken(7)}, {0xD009, social::Read(8)}});
    EXPECT_EQ(Rows(rows), (Calls{"8", "9"}));
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("mail_receive"));
    EXPECT_FALSE(world.FindAny(content)->activeSelf()) << "the next row's mail is not held: nothing is shown";
    EXPECT_EQ(world.SpriteName("UI Root/Camera/" + rows + "/8/Bg"), "youjian (1)");
    ASSERT_EQ(mail.GetMailList()->size(), 1u) << "no mail changed";
    // Mail 10 is still unread: the read reply for 8 marked the row and did not fall on the one
    // mail that the model holds.
    EXPECT_EQ(mail.GetMail(10)->getReadState(), 0);
}

}  // namespace
}  // namespace game::social_receivers_test
