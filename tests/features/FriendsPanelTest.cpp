// The friends window against the game peer: opened by the friend-list reply as the HUD's query
// would open it, driven by taps on its tabs, rows and the friend pop-up and by typing, and read as
// the player sees it (rows in their order, labels, sprites, the shared tip, word tips, dialogs),
// with the requests' bytes as the peer received them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/social/friends/FriendsDisposeShow.h"
#include "features/social/friends/FriendsPanel.h"
#include "features/worldmap/MinePanels.h"
#include "model/WorldMapData.h"
#include "net/records/MineRecords.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "SocialWindowRig.h"

namespace game::socialtest::friends_panel_test {
namespace {

// Object paths under the UI root. Both prefixes end in a slash, so a child's name is appended
// directly.
constexpr const char* kFP = "FriendsPanel/RealPanel/";
constexpr const char* kPop = "FriendsDisposeShow/RealPanel/";
// The index is the tab number used throughout: 0 friends, 1 candidates with the search, 2 gifts, 3
// applications, 4 black list. The strings are object names inside the window, so their order has
// to match the Toggle0 to Toggle4 buttons.
constexpr const char* kPages[] = {"MyFriend", "BeFriend", "Receive", "Request", "Black"};
// Ids of the requests the window sends. The scripted replies count up as if the hex digits were
// decimal: 0xBB09 is answered by 0xBB10 and 0xBB19 by 0xBB20. Adding one to a constant would
// therefore give the wrong reply id for those two.
constexpr int32_t kQueryCandidates = 0xBB11, kQueryGifts = 0xBB15, kQueryApplications = 0xBB05;
constexpr int32_t kAddOrDel = 0xBB03, kDispose = 0xBB07, kSearch = 0xBB09, kGive = 0xBB17, kReceive = 0xBB19;
constexpr int32_t kTeamInvite = 0xC051, kCheckRole = 0xAB07, kEscortHelp = 0xAC1C, kMineHelp = 0xB225;

// No trailing slash here, because the path is handed to Rows() as the parent object and Row() puts
// its own separator after it.
std::string Grid(int tab) { return std::string(kFP) + "Info/" + kPages[tab] + "/ScrollView/Grid"; }
// Ends in a slash so that a button or sprite name can follow. Row(0, "0-40-10") + "ButtonTalk" is
// the talk button of online friend 40 at level 10. The name's parts differ by tab: state-id-level
// for friends, 0-name-id for candidates, 0-sender-gift for gifts, index-id for applications and
// state-id for the black list, with state 0 online and 1 offline.
std::string Row(int tab, const std::string& name) { return Grid(tab) + "/" + name + "/Info/"; }
std::string TabButton(int tab) { return std::string(kFP) + "Info/ToggleGrid/Toggle" + std::to_string(tab); }
std::string CountLabel(int tab) { return std::string(kFP) + "Info/" + kPages[tab] + "/Sprite/NumShow"; }
const std::string kNoData = std::string(kFP) + "Bk/NoDataTips";

// The default level of 10 is why most friend rows in these tests have names ending in "-10".
// Changing it would break those literal names.
std::shared_ptr<FriendDetailRe> Role(int32_t id, const std::string& name, bool online = true, int32_t level = 10) {
    return social::Friend(id, name, online, level);
}

// Adds to the rig what the friends window needs: a way in through the server's reply, a way out
// that also empties the model, and readers for the shared tip, scroll views and colliders. Answers
// to the queries sent on opening have to be scripted on the peer before Open() is called, since
// Open() already lets them arrive.
class FriendsPanelTest : public SocialWindowRig {
protected:
    // The friend-list reply, as the HUD's query brings it: it opens the window.
    void Open(social::Friends friends, social::Friends black = {}) {
        // One reply carries both the friends and the black list, so the black-list tab needs no
        // query of its own in these tests.
        Send({{0xBB02, social::FriendList(std::move(friends), std::move(black))}});
        ASSERT_NE(FriendsPanel::get_Instance(), nullptr);
        world.Advance(1.0f);  // the window slides in from the left
        Settle();  // the window's own queries, and the answers the test scripted for them
    }
    // For tests that open the window several times in one body, where the fixture is not rebuilt
    // between cases. The pop-up is closed along with the window, and the friend model is emptied
    // last so that the next case starts without the previous friends.
    void Close() {
        world.mgr().CloseUI(FriendsPanel::kPanelName);
        world.mgr().CloseUI(FriendsDisposeShow::kPanelName);
        Frame();
        FriendData::Instance().Clear();
    }
    bool TabTap(int tab) { return Tap(TabButton(tab)); }
    // A hidden tip reads as an empty string, so comparing with a text checks visibility and
    // wording together.
    std::string TipText() const { return Shown(kNoData) ? Label(kNoData + "/Tips") : std::string(); }
    bool ScrollEnabled(int tab) const {
        engine::GameObject* go = Find(std::string(kFP) + "Info/" + kPages[tab] + "/ScrollView");
        return go && go->GetComponent<widgets::UIScrollView>()->enabled();
    }
    // A tap needs an enabled collider to hit a button, so this tells whether the button can be
    // used. False covers three cases: no such object, no box collider on it, or a collider that is
    // switched off.
    bool ColliderOn(const std::string& path) const {
        engine::GameObject* go = Find(path);
        auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
};

// ---- the window ----

TEST_F(FriendsPanelTest, WithNoFriendsTheTipAndZeroShowAndTheOtherListsAreStillAsked) {
    Open({});
    // The exact list also fixes the order of the three queries and shows that opening the window
    // sends nothing else.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{kQueryCandidates, kQueryGifts, kQueryApplications}));
    EXPECT_EQ(Bodies(kQueryCandidates)[0], Wire().i32(0).b) << "candidates into the model";
    EXPECT_TRUE(Bodies(kQueryGifts)[0].empty());
    EXPECT_TRUE(Bodies(kQueryApplications)[0].empty());
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoFriend"));
    EXPECT_EQ(Label(CountLabel(0)), Text("FriendsPanel_FriendsNum", {"0"}));
    EXPECT_TRUE(Rows(Grid(0)).empty());
}

// The tag is a one-time instruction left in the model by whoever opens the window. It picks the
// tabs and row buttons, and is back at 0 once the window is open. Tags 2 and 3 look alike here;
// they differ in the request the invite button sends.
TEST_F(FriendsPanelTest, AnEntryTagLeavesOnlyTheFriendsTabWithItsRowButtonsAndIsThenZeroAgain) {
    struct Case {
        int32_t tag;
        bool otherTabs, gift, talk, escort, invite;
    };
    const Case cases[] = {
        {0, true, true, true, false, false},
        {1, false, false, false, true, false},
        {2, false, false, false, false, true},
        {3, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Has to precede Open(), which uses the tag up.
        FriendData::Instance().set_OpenFriendPanelTag(c.tag);
        Open({Role(40, "Cai", true, 20)});
        EXPECT_EQ(FriendData::Instance().get_OpenFriendPanelTag(), 0);
        EXPECT_TRUE(Shown(TabButton(0)));
        for (int tab = 1; tab < 5; ++tab) EXPECT_EQ(Shown(TabButton(tab)), c.otherTabs) << tab;
        const std::string row = Row(0, "0-40-20");
        EXPECT_EQ(Shown(row + "ButtonGift"), c.gift);
        EXPECT_EQ(Shown(row + "ButtonTalk"), c.talk);
        EXPECT_EQ(Shown(row + "ButtonYaBiao"), c.escort);
        EXPECT_EQ(Shown(row + "ButtonInvite"), c.invite);
        // A later status change sets the row again and reads the tag, now 0.
        Send({{0xBB00, social::Push(10, {Role(40, "Cai", true, 20)})}});
        EXPECT_TRUE(Shown(row + "ButtonTalk"));
        EXPECT_FALSE(Shown(row + "ButtonInvite"));
        Close();
    }
}

// Tests both sides of each limit: three friends stay fixed and four scroll, while on the black
// list four stay fixed and five scroll.
TEST_F(FriendsPanelTest, AShortListIsResetAndCannotBeDraggedThreeRowsOnTheFriendsTabFourElsewhere) {
    struct Case {
        int tab;
        int rows;
        bool scrolls;
    };
    const Case cases[] = {{0, 3, false}, {0, 4, true}, {4, 4, false}, {4, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + ": " + std::to_string(c.rows));
        social::Friends list;
        for (int i = 0; i < c.rows; ++i)
            list.push_back(Role(40 + i, std::string("R").append(std::to_string(i))));
        // The friends tab is in front after opening, so that case needs no tap; the black list has
        // to be brought up first.
        if (c.tab == 0) {
            Open(list);
        } else {
            Open({}, list);
            ASSERT_TRUE(TabTap(c.tab));
            EXPECT_EQ(Label(CountLabel(4)), Text("FriendsPanel_BlackNum", {std::to_string(c.rows)}));
        }
        EXPECT_EQ(Rows(Grid(c.tab)).size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(ScrollEnabled(c.tab), c.scrolls);
        Close();
    }
}

// A row's name is built when the row is made and also decides its place. Friend 40 going offline
// would give "1-40-10" in a fresh list, but the existing row stays "0-40-10" and just its sprite
// changes.
TEST_F(FriendsPanelTest, AStatusPushRedrawsTheRowButKeepsItsNameAndAPushForANewRoleMakesARow) {
    Open({Role(40, "Cai"), Role(41, "Dov", false)});
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-40-10", "1-41-10"})) << "online first";
    EXPECT_EQ(Sprite(Row(0, "0-40-10") + "SpriteState"), "online");
    // The first argument of Push is the kind of change: 10 here for a friend whose state changed,
    // 1 below for a role not yet listed, and 3 in the shared-tip test for a friend who is gone.
    Send({{0xBB00, social::Push(10, {Role(40, "Cai", false)})}});
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-40-10", "1-41-10"})) << "the name, and so the place, stays";
    EXPECT_EQ(Sprite(Row(0, "0-40-10") + "SpriteState"), "offline");
    Send({{0xBB00, social::Push(1, {Role(45, "Hal", false, 12)})}});
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-40-10", "1-41-10", "1-45-12"}));
    EXPECT_EQ(Label(CountLabel(0)), Text("FriendsPanel_FriendsNum", {"3"}));
}

TEST_F(FriendsPanelTest, AnEmptySearchSendsNothingAndASearchWithoutMatchesClearsTheTab) {
    // Scripted before Open() because the candidates are asked for as the window opens, not when
    // their tab is tapped.
    peer.OnMessage(kQueryCandidates, 0xBB12, social::Candidates({Role(42, "Eri")}, 0));
    Open({});
    ASSERT_TRUE(TabTap(1));
    EXPECT_EQ(Rows(Grid(1)), (Names{"0-Eri-42"}));
    EXPECT_FALSE(Shown(kNoData));
    const std::string input = std::string(kFP) + "Info/BeFriend/SearchInput";
    ASSERT_TRUE(Type(input, ""));
    ASSERT_TRUE(Tap(std::string(kFP) + "Info/BeFriend/BtnSearch"));
    // Gives a request time to reach the peer; without this wait the zero count below would prove
    // nothing.
    Settle();
    EXPECT_EQ(Count(kSearch), 0u);

    peer.OnMessage(kSearch, 0xBB10, social::Found({}));
    // The trailing space is deliberate: the body check below shows that the text is sent
    // untrimmed.
    ASSERT_TRUE(Type(input, "zz "));
    ASSERT_TRUE(Tap(std::string(kFP) + "Info/BeFriend/BtnSearch"));
    Settle();
    ASSERT_EQ(Count(kSearch), 1u);
    EXPECT_EQ(Bodies(kSearch)[0], Wire().str("zz ").b) << "as typed";
    // Eri came from the opening query, so an empty grid shows that the search answer replaced the
    // candidates rather than adding to them.
    EXPECT_TRUE(Rows(Grid(1)).empty());
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoBefriend"));
}

// The label shows the daily limit minus the gifts already taken: 5 - 1 = 4 before the tap and 5 -
// 2 = 3 after it.
TEST_F(FriendsPanelTest, ReceivingTheLastGiftShowsTheEmptyTipAndTheRemainingCount) {
    peer.OnMessage(kQueryGifts, 0xBB16, social::Gifts({social::Gift(501, 40, "Cai")}, 1));
    peer.OnMessage(kReceive, 0xBB20, social::Taken(501, 40));
    Open({Role(40, "Cai")});
    ASSERT_TRUE(TabTap(2));
    // The row is named by sender 40 and then gift 501, while the request below carries just the
    // gift id.
    EXPECT_EQ(Rows(Grid(2)), (Names{"0-40-501"}));
    EXPECT_EQ(Label(CountLabel(2)), Text("FriendsPanel_ReceiveNum", {"4"})) << "Base Condition246 is 5";
    ASSERT_TRUE(Tap(Row(2, "0-40-501") + "ButtonReceive"));
    Settle();
    EXPECT_EQ(Bodies(kReceive), (std::vector<Bytes>{Wire().i32(501).b}));
    EXPECT_TRUE(Rows(Grid(2)).empty());
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoReceive"));
    EXPECT_EQ(Label(CountLabel(2)), Text("FriendsPanel_ReceiveNum", {"3"}));
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getEnergy(), 32) << "Base Condition247";
}

// Five of five gifts are used up, so the count is 0. The row and its button are still there, and
// the refusal comes from the client without asking the server.
TEST_F(FriendsPanelTest, ReceivingWithNoGiftLeftForTodayTellsSoAndSendsNothing) {
    peer.OnMessage(kQueryGifts, 0xBB16, social::Gifts({social::Gift(501, 40, "Cai")}, 5));
    Open({});
    ASSERT_TRUE(TabTap(2));
    EXPECT_EQ(Label(CountLabel(2)), Text("FriendsPanel_ReceiveNum", {"0"}));
    EXPECT_EQ(TipOf([&] { Tap(Row(2, "0-40-501") + "ButtonReceive"); }), Text("FriendsPanel_NoGetEgTimes"));
    Settle();
    EXPECT_EQ(Count(kReceive), 0u);
}

TEST_F(FriendsPanelTest, DeletingTheLastFriendAsksFirstThenShowsTheEmptyTabAndClosesThePopUp) {
    peer.OnMessage(kAddOrDel, 0xBB04, social::AddedOrDeleted(1, 40));
    Open({Role(40, "Cai")});
    ASSERT_TRUE(Tap(Row(0, "0-40-10") + "ButtonTalk"));
    ASSERT_TRUE(IsOpen(FriendsDisposeShow::kPanelName));
    ASSERT_TRUE(Tap(std::string(kPop) + "DelBtn"));
    EXPECT_EQ(Dialog(), Text("FriendsDisposeShow_Del", {"Cai"}));
    // Lets a request sent too early arrive, so that the zero count really shows the dialog is
    // holding it back.
    Settle();
    EXPECT_EQ(Count(kAddOrDel), 0u) << "not before the confirmation";
    ASSERT_TRUE(Tap(kDialogOk));
    Settle();
    // The body is the role first and then the action, 1 for deleting and 0 for adding. The dispose
    // request has the opposite order, action before role.
    EXPECT_EQ(Bodies(kAddOrDel), (std::vector<Bytes>{Wire().i32(40).i32(1).b}));
    EXPECT_TRUE(Rows(Grid(0)).empty());
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoFriend"));
    EXPECT_EQ(Label(CountLabel(0)), Text("FriendsPanel_FriendsNum", {"0"}));
    EXPECT_FALSE(IsOpen(FriendsDisposeShow::kPanelName));
}

// All tabs share one tip object, so an answer meant for the candidates tab can write its text over
// the friends tab. The test fixes which later events clear it: a deletion reply removes its row
// but leaves the tip, while a removal push hides it.
TEST_F(FriendsPanelTest, OverTheFriendsTabOnlyAFriendGoneByThePushHidesTheSharedTip) {
    Open({Role(40, "Cai"), Role(41, "Dov"), Role(42, "Eri")});
    ASSERT_FALSE(Shown(kNoData));
    // A search answer without matches that comes in after the player went back to the friends tab.
    Send({{0xBB10, social::Found({})}});
    ASSERT_EQ(TipText(), Text("FriendsPanel_NoBefriend"));
    Send({{0xBB04, social::AddedOrDeleted(1, 41)}});
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-40-10", "0-42-10"}));
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoBefriend")) << "a deletion leaves the tip";
    Send({{0xBB00, social::Push(3, {Role(42, "Eri")})}});
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-40-10"}));
    EXPECT_FALSE(Shown(kNoData)) << "the push's removal hides it";
}

// Row names sort as text, and "-" sorts before the digits. Twelve rows therefore begin 0-, 1-,
// 10-, 11-, 2-, which puts index 10 in third place and index 2 in fifth.
TEST_F(FriendsPanelTest, TwelveApplicationsAreOrderedByTheirIndexAsTextSoTenComesBeforeTwo) {
    social::Friends applications;
    for (int i = 0; i < 12; ++i)
        applications.push_back(Role(100 + i, std::string("A").append(std::to_string(i))));
    peer.OnMessage(kQueryApplications, 0xBB06, social::Applications(applications));
    Open({});
    ASSERT_TRUE(TabTap(3));
    Names expected;
    const auto& list = FriendData::Instance().GetApplyFriends();
    // Expected names are built from the model's own order, so the test does not depend on the
    // applications being stored in the order they were sent.
    for (size_t i = 0; i < list.size(); ++i) expected.push_back(std::to_string(i) + "-" + std::to_string(list[i]->getRoleId()));
    std::sort(expected.begin(), expected.end());
    const Names rows = Rows(Grid(3));
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(rows.size(), 12u);
    // Spelled out separately because the comparison above sorts its expectation with the same text
    // order and does not show the surprising positions by itself.
    EXPECT_EQ(rows[1].substr(0, 2), "1-");
    EXPECT_EQ(rows[2].substr(0, 3), "10-");
    EXPECT_EQ(rows[4].substr(0, 2), "2-");
    EXPECT_EQ(Label(CountLabel(3)), Text("FriendsPanel_ApplyNum", {"12"}));
}

TEST_F(FriendsPanelTest, TheGiftTabRewritesItsCountOnASecondVisit) {
    peer.OnMessage(kQueryGifts, 0xBB16, social::Gifts({}, 2));
    Open({});
    ASSERT_TRUE(TabTap(2));
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoReceive"));
    // Blanked by hand so that the text found after the second visit can come from nothing but a
    // fresh write: 5 - 2 = 3.
    Find(CountLabel(2))->GetComponent<widgets::UILabel>()->set_text("");
    ASSERT_TRUE(TabTap(0));
    EXPECT_EQ(TipText(), Text("FriendsPanel_NoFriend"));
    ASSERT_TRUE(TabTap(2));
    EXPECT_EQ(Label(CountLabel(2)), Text("FriendsPanel_ReceiveNum", {"3"}));
}

// ---- the rows ----

TEST_F(FriendsPanelTest, AFriendWhoMayStillGetAGiftHasTheGiftButtonUntilTheGiftWentOut) {
    auto given = Role(41, "Dov");
    // Despite the name, 1 means the gift has already gone out: Dov's row has no gift button, while
    // Cai's, left at the helper's default, has one.
    given->setCanGive(1);
    peer.OnMessage(kGive, 0xBB18, social::Given(40));
    Open({Role(40, "Cai"), given});
    EXPECT_FALSE(Shown(Row(0, "0-41-10") + "ButtonGift"));
    ASSERT_TRUE(Shown(Row(0, "0-40-10") + "ButtonGift"));
    ASSERT_TRUE(Tap(Row(0, "0-40-10") + "ButtonGift"));
    Settle();
    EXPECT_EQ(Bodies(kGive), (std::vector<Bytes>{Wire().i32(40).b}));
    EXPECT_FALSE(Shown(Row(0, "0-40-10") + "ButtonGift"));
}

TEST_F(FriendsPanelTest, AnOfflineFriendLooksGreyAndItsHelpButtonsIgnoreTaps) {
    // Tag 1 brings up the escort button and tag 2 the invite button, so two openings are needed to
    // check both.
    for (int32_t tag : {1, 2}) {
        SCOPED_TRACE(tag);
        FriendData::Instance().set_OpenFriendPanelTag(tag);
        Open({Role(40, "Cai"), Role(41, "Dov", false)});
        const std::string on = Row(0, "0-40-10"), off = Row(0, "1-41-10");
        EXPECT_EQ(Sprite(off + "SpriteState"), "offline");
        const auto* onHead = Find(on + "Head/Icon")->GetComponent<widgets::UITexture>();
        const auto* offHead = Find(off + "Head/Icon")->GetComponent<widgets::UITexture>();
        // The grey look comes from the material alone: the two heads differ in material but share
        // the same texture.
        EXPECT_NE(onHead->material(), offHead->material()) << "the grey variant";
        EXPECT_EQ(onHead->mainTexture(), offHead->mainTexture());
        if (tag == 1) {
            EXPECT_TRUE(ColliderOn(on + "ButtonYaBiao"));
            EXPECT_FALSE(ColliderOn(off + "ButtonYaBiao"));
            auto* button = Find(off + "ButtonYaBiao")->GetComponent<widgets::UIButton>();
            EXPECT_EQ(Find(off + "ButtonYaBiao/Bg")->GetComponent<widgets::UISprite>()->color(), button->disabledColor);
            EXPECT_EQ(Find(off + "ButtonYaBiao/Label")->GetComponent<widgets::UILabel>()->color(), engine::Color(0.4f, 0.4f, 0.4f, 1));
        } else {
            EXPECT_TRUE(ColliderOn(on + "ButtonInvite"));
            EXPECT_FALSE(ColliderOn(off + "ButtonInvite"));
        }
        Close();
    }
    // In the pop-up: no private chat with an offline friend.
    Open({Role(41, "Dov", false)});
    ASSERT_TRUE(Tap(Row(0, "1-41-10") + "ButtonTalk"));
    EXPECT_FALSE(Find(std::string(kPop) + "PrivateChatBtn")->GetComponent<widgets::UIButton>()->isEnabled());
    // The button has two label objects that swap visibility, so both are checked.
    EXPECT_TRUE(Shown(std::string(kPop) + "PrivateChatBtn/Sprite/GrayLabel"));
    EXPECT_FALSE(Shown(std::string(kPop) + "PrivateChatBtn/Sprite/Label"));
}

TEST_F(FriendsPanelTest, ATeamInviteBelowTheTeamLevelTellsItAndAtItGoesOutOnce) {
    const int32_t open = XmlFile::Instance().GetFunctionOpenLv(20);
    // Pins the configured opening level of function 20, because the row names below contain levels
    // 14 and 15 literally.
    ASSERT_EQ(open, 15);
    FriendData::Instance().set_OpenFriendPanelTag(2);
    Open({Role(40, "Cai", true, open - 1), Role(41, "Dov", true, open)});
    // The level that counts is the friend's, not the player's: 15 - 1 = 14 is refused with a tip
    // and exactly 15 passes.
    const std::string low = Row(0, "0-40-14"), high = Row(0, "0-41-15");
    EXPECT_EQ(TipOf([&] { Tap(low + "ButtonInvite"); }), Text("FriendsPanel_Invite", {"15"}));
    EXPECT_TRUE(ColliderOn(low + "ButtonInvite")) << "still usable";
    ASSERT_TRUE(Tap(high + "ButtonInvite"));
    // Taps the spot directly instead of through the rig's Tap(), whose result the test asserts
    // elsewhere. The single body below proves that neither this tap nor the refused one on the low
    // row sent anything.
    world.Tap(kUI + high + "ButtonInvite");  // the collider is off: nothing is hit
    Frame();
    Settle();
    EXPECT_EQ(Bodies(kTeamInvite), (std::vector<Bytes>{Wire().i32(41).b}));
    EXPECT_EQ(Sprite(high + "ButtonInvite/Sprite"), "btn_grey");
}

// Tag 3 reuses the invite button of tag 2 but sends the mine request, and without the team level
// check: a level 3 friend is accepted although teams open at 15.
TEST_F(FriendsPanelTest, EscortAndMineHelpGoOutOnceForTheRowsFriendAndTheShownMine) {
    struct Case {
        int32_t tag;
        const char* button;
        int32_t request;
        Bytes body;
    };
    const Case cases[] = {
        {1, "ButtonYaBiao", kEscortHelp, Wire().i32(40).b},
        {3, "ButtonInvite", kMineHelp, Wire().i32(7).i32(40).b},  // the mine the mine window shows
    };
    auto mine = std::make_shared<SceneMineRe>();
    mine->setMineId(7);
    WorldMapData::Instance().SaveMineCacheList({mine});  // a mine on the map: the window stays open
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    // Makes mine 7 the one on display. The friends window takes the first number of the mine-help
    // body from there, followed by friend 40.
    detail->InitStartMine(mine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        FriendData::Instance().set_OpenFriendPanelTag(c.tag);
        Open({Role(40, "Cai", true, 3)});
        const std::string button = Row(0, "0-40-3") + c.button;
        ASSERT_TRUE(Tap(button));
        world.Tap(kUI + button);  // switched off: nothing is hit
        Frame();
        Settle();
        EXPECT_EQ(Bodies(c.request), (std::vector<Bytes>{c.body})) << "no level check for help";
        EXPECT_FALSE(ColliderOn(button));
        Close();
    }
    world.mgr().CloseUI(MineDetailPanel::kPanelName);
    // The map data is a singleton, so the mine is taken out again rather than left behind for
    // later tests.
    WorldMapData::Instance().SaveMineCacheList({});
}

// Fay is both a candidate and an applicant, so tapping add gives a tip and no dialog. The name
// "Ca-i" contains the separator on purpose: "0-Ca-i-42" has to be cut at its first and last dash,
// as splitting at every dash would yield "Ca".
TEST_F(FriendsPanelTest, AddingACandidateAsksFirstUnlessTheRoleAlreadyApplied) {
    peer.OnMessage(kQueryCandidates, 0xBB12, social::Candidates({Role(42, "Ca-i"), Role(43, "Fay")}, 0));
    peer.OnMessage(kQueryApplications, 0xBB06, social::Applications({Role(43, "Fay")}));
    peer.OnMessage(kAddOrDel, 0xBB04, social::AddedOrDeleted(0, 42));
    Open({});
    ASSERT_TRUE(TabTap(1));
    ASSERT_EQ(Rows(Grid(1)), (Names{"0-Ca-i-42", "0-Fay-43"}));
    EXPECT_EQ(TipOf([&] { Tap(Row(1, "0-Fay-43") + "ButtonAdd"); }), Text("FriendsPanel_ApplyExist", {"Fay"}));
    EXPECT_EQ(Dialog(), "");

    ASSERT_TRUE(Tap(Row(1, "0-Ca-i-42") + "ButtonAdd"));
    EXPECT_EQ(Dialog(), Text("FriendsPanel_AddTip", {"Ca-i"})) << "the name between the first and the last \"-\"";
    ASSERT_TRUE(Tap(kDialogCancel));
    Settle();
    EXPECT_EQ(Count(kAddOrDel), 0u) << "cancelled";

    // Cancelling left the row in place, so the same candidate can be asked for again.
    ASSERT_TRUE(Tap(Row(1, "0-Ca-i-42") + "ButtonAdd"));
    ASSERT_TRUE(Tap(kDialogOk));
    Settle();
    EXPECT_EQ(Bodies(kAddOrDel), (std::vector<Bytes>{Wire().i32(42).i32(0).b}));
    EXPECT_EQ(Rows(Grid(1)), (Names{"0-Fay-43"})) << "asked, the candidate leaves";
    // The candidate has to leave the model as well as the grid, otherwise a redraw from the model
    // could bring the row back.
    EXPECT_FALSE(FriendData::Instance().GetBeFriendList().ContainsKey(42));
}

// Four actions share one request: 0 agrees to an application, 1 refuses it, 2 puts a friend on the
// black list and 3 takes a role off it. None of them opens a dialog, unlike adding or deleting.
TEST_F(FriendsPanelTest, BlackListingAndTakingOffGoAtOnceWhileAgreeingAndRefusingAnswerApplications) {
    peer.OnMessage(kQueryApplications, 0xBB06, social::Applications({Role(43, "Fay"), Role(45, "Hal")}));
    // The reply is built from each request's own action and role, so one script serves all four
    // actions.
    peer.OnRequest<DisposeReq>(kDispose, 0xBB08, [](const DisposeReq& r) { return social::Disposed(r.getAction(), r.getRoleId()); });
    Open({Role(40, "Cai")}, {Role(44, "Gus", false)});

    ASSERT_TRUE(TabTap(4));
    ASSERT_TRUE(Tap(Row(4, "1-44") + "ButtonDel"));
    EXPECT_EQ(Dialog(), "");
    ASSERT_TRUE(TabTap(0));
    ASSERT_TRUE(Tap(Row(0, "0-40-10") + "ButtonTalk"));
    ASSERT_TRUE(Tap(std::string(kPop) + "BlackBtn"));
    EXPECT_EQ(Dialog(), "");
    // Waits for the answers to the first two requests, since the pop-up closes when the reply
    // removes its friend from the list.
    Settle();
    EXPECT_FALSE(IsOpen(FriendsDisposeShow::kPanelName)) << "the friend is gone";
    ASSERT_TRUE(TabTap(3));
    const Names applications = Rows(Grid(3));
    ASSERT_EQ(applications.size(), 2u);
    // Which applicant has which index is not assumed: the id after the dash decides, so "1-45"
    // gives "45" and is Hal's row.
    const std::string hal = applications[0].substr(applications[0].find('-') + 1) == "45" ? applications[0] : applications[1];
    const std::string fay = hal == applications[0] ? applications[1] : applications[0];
    ASSERT_TRUE(Tap(Row(3, fay) + "ButtonAgree"));
    ASSERT_TRUE(Tap(Row(3, hal) + "ButtonRefuse"));
    Settle();
    // Listed in the order of the taps: Gus off the black list, Cai onto it, Fay agreed to, Hal
    // refused.
    EXPECT_EQ(Bodies(kDispose), (std::vector<Bytes>{Wire().i32(3).i32(44).b, Wire().i32(2).i32(40).b, Wire().i32(0).i32(43).b,
                                                    Wire().i32(1).i32(45).b}));
    EXPECT_TRUE(Rows(Grid(3)).empty());
    EXPECT_EQ(Rows(Grid(4)), (Names{"0-40"})) << "Gus off, Cai on";
    EXPECT_EQ(Rows(Grid(0)), (Names{"0-43-10"})) << "the agreed applicant is a friend";
}

// Tapping a second row while the pop-up is open changes the friend it acts on but does not set the
// chat button again. Dov is offline, and a pop-up opened first for an offline friend has that
// button disabled; here it keeps the enabled state from Cai.
TEST_F(FriendsPanelTest, ASecondFriendsPopUpActsOnTheSecondFriendWithTheFirstOnesChatButton) {
    Open({Role(40, "Cai"), Role(41, "Dov", false)});
    ASSERT_TRUE(Tap(Row(0, "0-40-10") + "ButtonTalk"));
    ASSERT_TRUE(Tap(Row(0, "1-41-10") + "ButtonTalk"));
    EXPECT_TRUE(Find(std::string(kPop) + "PrivateChatBtn")->GetComponent<widgets::UIButton>()->isEnabled()) << "the first's state";
    ASSERT_TRUE(Tap(std::string(kPop) + "LookInfoBtn"));
    Settle();
    // Role 41 in the body shows that the pop-up's actions follow the latest row tapped, even
    // though the chat button does not.
    EXPECT_EQ(Bodies(kCheckRole), (std::vector<Bytes>{Wire().i32(41).i32(0).b}));
}

}  // namespace
}  // namespace game::socialtest::friends_panel_test
