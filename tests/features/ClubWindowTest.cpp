// The club window ("GuildUIPanel") and its rows against the game peer on the test clock, opened
// by the club receiver from the replies, driven by taps and typing and read as a player reads it
// (rows, labels, sprites, what is shown, the word tips), with the requests' bytes as the peer
// received them: the two faces, the own club's tabs and rights by post, the settings' level
// check, the rows' states and orders, and the delayed club query after an appointment.
#include "ClubWindowRig.h"

namespace game::club_window_test {
namespace {

using namespace clubrig;

class ClubWindowTest : public ClubWindowRig {};

// ---- the two faces ----

TEST_F(ClubWindowTest, TheListFaceShowsEmptyOrdersByAgeReplacesSearchesAndAsksForAnotherList) {
    Send({{0xBB28, club::NoClub()}});
    // The ASSERT stops the test when the request has not come within five seconds, because Body on
    // the next line reads a frame that must already have been received.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xBB33));
    EXPECT_EQ(Body(0xBB33), Wire().i32(0).str("").b) << "no club: the clubs to join";
    List({});
    // The list reply itself opens the window. An empty one still opens it, on the list face with
    // its "Empty" sign, not on the own club's face.
    ASSERT_NE(GuildUIPanel::Instance(), nullptr);
    EXPECT_TRUE(Shown(kW + "GuildListPanel"));
    EXPECT_FALSE(Shown(kW + "GuildSelfPanel"));
    EXPECT_TRUE(Shown(kW + "GuildListPanel/Empty"));
    EXPECT_TRUE(Rows(kList).empty());

    // Equal but for the creation time: the older first.
    auto young = club::Listed(7, "Young", 3), old = club::Listed(8, "Old", 3);
    // Young is sent first but is the younger (2000 against 1000), so a window that merely kept the
    // received order would fail the check below.
    young->setCreateTime(2000);
    old->setCreateTime(1000);
    List({young, old});
    // A row's name holds its prefix, its place in the shown order as four digits, the club's name
    // and the club's id, so comparing names checks the order as well as the content.
    EXPECT_EQ(Rows(kList), (Names{"Guild_0000_Old_8", "Guild_0001_Young_7"}));
    EXPECT_FALSE(Shown(kW + "GuildListPanel/Empty"));

    // A search hides the listed clubs; a second search replaces the first's rows.
    List({club::Listed(9, "Pine", 1)}, 2);
    // The 2 given to List makes the reply a search result, whose rows carry their own prefix. Rows
    // gives only the rows on show, so Young and Old are absent here and are counted by Hidden
    // instead.
    EXPECT_EQ(Rows(kList), (Names{"GuildSearch_0000_Pine_9"}));
    List({club::Listed(10, "Fir", 1), club::Listed(11, "Ash", 1)}, 2);
    ASSERT_EQ(Rows(kList).size(), 2u);
    for (const std::string& row : Rows(kList)) EXPECT_TRUE(row.starts_with("GuildSearch_")) << row;
    // Exactly two: Young and Old. Had the first search's Pine been hidden instead of removed, this
    // would be 3.
    EXPECT_EQ(Hidden(kList), 2u) << "the listed clubs stay, hidden";

    // The change button asks for another list, whose reply rebuilds the face.
    const size_t before = Count(0xBB33);
    // The count taken before the tap matters, since opening the window has already sent one
    // 0xBB33. Waiting for a fixed number could be satisfied by that earlier request.
    ASSERT_TRUE(Tap(kW + "GuildListPanel/ChangeBtn"));
    ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xBB33));
    EXPECT_EQ(Body(0xBB33), Wire().i32(0).str("").b);
    List({club::Listed(12, "Elm", 1)});
    EXPECT_EQ(Rows(kList), (Names{"Guild_0000_Elm_12"}));
    // Zero hidden rows shows that the new list removed both the old clubs and the search rows
    // rather than covering them.
    EXPECT_EQ(Hidden(kList), 0u);
}

// ---- the own club ----

TEST_F(ClubWindowTest, TheOwnClubShowsItsInformationNoticeMarkerAndDonationLog) {
    auto c = Club(1);
    c->setDescription("");
    c->setBuild(55);
    c->setEveListCount(4);
    // The event codes straddle the donation range: 7 and 12 lie just outside it, 8 and 11 are its
    // two ends. A bound that is off by one on either side would change the donation log.
    c->setEveList({Event("Ann", 7), Event("Bo", 8), Event("Cai", 11), Event("Dov", 12)});
    GuildUIPanel* window = Own(c);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(kSelf + "Lobby"));
    EXPECT_FALSE(Shown(kW + "GuildListPanel"));
    const std::string info = kSelf + "Lobby/GuildInfo/Info/";
    EXPECT_EQ(Label(info + "GuildName"), "Oak");
    EXPECT_EQ(Label(info + "GuildID"), "ID:  7");
    EXPECT_EQ(Label(info + "GuildLv"), "Lv:1");
    EXPECT_EQ(Label(info + "GuildMember"), "2/ 20");
    EXPECT_EQ(Label(info + "GuildDevelopment"), "55");
    EXPECT_EQ(Label(info + "GuildUpgrade"), "100") << "the points level 1 needs";
    EXPECT_EQ(Sprite(info + "GuildIcon"), "club_3");
    // The development tab has its own copy of the club information. It is read here because the
    // two copies are refreshed at different moments, as the icon check after the settings reply
    // shows.
    EXPECT_EQ(Label(kSelf + "Development/GuildInfo/Info/GuildID"), "ID:  7");
    EXPECT_EQ(Label(kSelf + "Lobby/GongGao/Content"), Text("guildGongGao")) << "an empty notice";
    EXPECT_FALSE(Shown(kSelf + "Toggle/Toggle1/Prompt")) << "no application waits";
    // The event list takes all four events, while the donation log on the development tab filters
    // the same record by event code.
    EXPECT_EQ(Rows(kEvents), (Names{"Event_0000", "Event_0001", "Event_0002", "Event_0003"}));
    EXPECT_EQ(Label(kSelf + "Development/JianShe/Scroll View/Grid/Content"), "Bo" + Text("guildEvent8") + "Cai" + Text("guildEvent11"))
        << "donations 8 to 11 alone";

    // An application comes and goes: the marker follows; a settings reply keeps the empty-notice text.
    Send({{0xBB40, club::Requests({club::Application(42, "Eri")})}});
    EXPECT_EQ(Rows(kApplications), (Names{"Player_0000_42"}));
    EXPECT_TRUE(Shown(kSelf + "Toggle/Toggle1/Prompt"));
    // The same application sent with 2 is a removal: the row added for role 42 goes, and since it
    // was the only one, the marker on the tab goes with it.
    Send({{0xBB40, club::Requests({club::Application(42, "Eri")}, 2)}});
    EXPECT_TRUE(Rows(kApplications).empty());
    EXPECT_FALSE(Shown(kSelf + "Toggle/Toggle1/Prompt")) << "the last application went";
    UpdateClubInfoReq saved;
    saved.setClubId(7);
    saved.setImageId(5);
    EXPECT_EQ(TipOf([&] { Send({{0xBB36, club::Saved(saved)}}); }), Text("guildSettingSuc"));
    EXPECT_EQ(Label(kSelf + "Lobby/GongGao/Content"), Text("guildGongGao"));
    EXPECT_EQ(Sprite(info + "GuildIcon"), "club_5");
    EXPECT_EQ(Sprite(kSelf + "Development/GuildInfo/Info/GuildIcon"), "club_3") << "until the next club reply";
    saved.setDescription("Meet at noon.");
    Send({{0xBB36, club::Saved(saved)}});
    EXPECT_EQ(Label(kSelf + "Lobby/GongGao/Content"), "Meet at noon.");
    // The window's own club record has to follow the reply too, not just the sprite, because later
    // redraws read from the record.
    EXPECT_EQ(window->clubInfo->getImageId(), 5);
}

TEST_F(ClubWindowTest, RightsByPostOpenTheManagementSettingsDismissAndUpgrade) {
    struct Case {
        int32_t post;
        bool manage, settings, dismiss, upgrade;
    };
    // The posts are 1 president, 2 vice-president, 3 official and 0 ordinary member. Rights shrink
    // in that order, not in the order of the numbers, so a plain comparison of post values would
    // not give this table.
    const Case cases[] = {
        {1, true, true, true, true},
        {2, true, true, false, false},
        {3, true, false, false, false},
        {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.post);
        Own(Club(c.post));
        // The upgrade button sits on the development tab, which is closed while the lobby is open.
        // Its own active flag is read because a check through its parents would report it hidden
        // for the president as well.
        EXPECT_EQ(world.FindAny(kUI + kSelf + "Development/UpgradeButton")->activeSelf(), c.upgrade);
        // A refused tap leaves the management page closed and raises the tip. A granted one raises
        // none, which TipOf reports as an empty string.
        const std::string tip = TipOf([&] { Tap(kSelf + "Toggle/Toggle1"); });
        EXPECT_EQ(Shown(kSelf + "Manage"), c.manage);
        EXPECT_EQ(tip, c.manage ? "" : Text("guildNoPower"));
        if (c.manage) {
            const std::string sub = TipOf([&] { Tap(kSelf + "Manage/Toggle/Toggle_1"); });
            EXPECT_EQ(Shown(kSelf + "Manage/GuildSettings"), c.settings);
            // When the settings are refused, the application page has to stay open, so exactly one
            // of the two pages shows in either case.
            EXPECT_EQ(Shown(kSelf + "Manage/GuildApplication"), !c.settings);
            EXPECT_EQ(sub, c.settings ? "" : Text("guildNoPower"));
            // For post 2 the settings page is open and the button alone is hidden. For post 3 the
            // page itself is closed, which hides the button too.
            EXPECT_EQ(Shown(kSettings + "DismissBtn"), c.dismiss);
            // Goes back to the application page, and below to the lobby, so that the next post
            // starts from the same tabs and its taps are real changes.
            Tap(kSelf + "Manage/Toggle/Toggle_0");
        }
        Tap(kSelf + "Toggle/Toggle0");
    }
    // At the top level the upgrade labels and button are hidden for every post.
    for (int32_t post : {1, 2, 3, 0}) {
        SCOPED_TRACE(post);
        // Level 3 is the last one the shipped table holds, so there is no further level to show
        // points for.
        Own(Club(post, 3));
        for (const char* path : {"Lobby/GuildInfo/LabelUp", "Lobby/GuildInfo/Info/GuildUpgrade", "Development/GuildInfo/LabelUp",
                                 "Development/GuildInfo/Info/GuildUpgrade", "Development/UpgradeButton"})
            EXPECT_FALSE(world.FindAny(kUI + kSelf + path)->activeSelf()) << path;
    }
    // A level the upgrade table lacks hides the upgrade too, logged.
    testsupport::LogCapture log;
    // The log capture is already in place when this reply is handled, as it has to be to catch the
    // line written while the window fills. Level 9 is one the table does not have at this point.
    Own(Club(1, 9));
    EXPECT_FALSE(world.FindAny(kUI + kSelf + "Development/UpgradeButton")->activeSelf());
    EXPECT_TRUE(log.Contains("no GuildUpgrade row for club level 9"));
}

TEST_F(ClubWindowTest, TheLobbySoundsFromItsFifthSelectionAndTheSwitchAsksForEventsAndMembers) {
    Own(Club(0));
    // One entry per return to the lobby. The selection made when the window opens is not in the
    // list, so the first true, at index 4, belongs to the fifth tap on the toggle.
    std::vector<bool> sounded;
    for (int i = 0; i < 6; ++i) {
        Tap(kSelf + "Toggle/Toggle3");
        EXPECT_TRUE(Shown(kSelf + "Development"));
        // Only the tap back to the lobby runs inside Sounded. The tap on the development tab is
        // kept out so that its sound cannot be taken for the lobby's.
        sounded.push_back(Sounded([&] { Tap(kSelf + "Toggle/Toggle0"); }));
        EXPECT_TRUE(Shown(kSelf + "Lobby"));
    }
    EXPECT_EQ(sounded, (std::vector<bool>{false, false, false, false, true, true}));

    const std::string sw = kSelf + "Lobby/SwitchButton";
    // The button names the face it leads to, not the one on show: it reads "guildEvent" while the
    // members are shown and "guildMember" after the switch.
    EXPECT_EQ(Label(sw + "/Label"), Text("guildEvent"));
    Tap(sw);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xBB37));
    // The first number picks what is asked for, 1 for the event log and 3 for the members, and the
    // second is the club's id.
    EXPECT_EQ(Body(0xBB37), Wire().i32(1).i32(7).b) << "the event log of club 7";
    EXPECT_EQ(Label(sw + "/Label"), Text("guildMember"));
    EXPECT_TRUE(Shown(kSelf + "Lobby/GuildEvent"));
    EXPECT_FALSE(Shown(kSelf + "Lobby/GuildMember"));
    Send({{0xBB38, club::Events({Event("Eri", 2), Event("Fay", 9)})}});
    EXPECT_EQ(Rows(kEvents), (Names{"Event_0000", "Event_0001"}));
    // One event reply feeds both lists. Eri's event 2 is no donation, so only Fay's 9 reaches the
    // donation log, although both have rows in the event list.
    EXPECT_EQ(Label(kSelf + "Development/JianShe/Scroll View/Grid/Content"), "Fay" + Text("guildEvent9"));
    Tap(sw);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xBB37));
    EXPECT_EQ(Body(0xBB37), Wire().i32(3).i32(7).b) << "the members";
    EXPECT_TRUE(Shown(kSelf + "Lobby/GuildMember"));
    // The member reply keeps the received order and counts the posts again.
    Send({{0xBB42, club::Members({Member(50, 0, true), Member(51, 2, true), Member(52, 3, false), Member(53, 2, false)})}});
    EXPECT_EQ(Rows(kMembers), (Names{"Member_0000_50", "Member_0001_51", "Member_0002_52", "Member_0003_53"}));
    // Roles 51 and 53 hold post 2 and role 52 holds post 3, hence 2 and 1. The counts are made
    // afresh from the reply, not added to those of the club reply before it.
    EXPECT_EQ(GuildUIPanel::Instance()->viceNum, 2);
    EXPECT_EQ(GuildUIPanel::Instance()->officalNum, 1);
}

TEST_F(ClubWindowTest, OpeningOnTheExchangeTabShowsTheContributionAndAsksForTheClubStore) {
    // The index has to be set before the club reply arrives, because the window reads it while
    // opening.
    ShopPaymentData::Instance().set_OpenGuildUIPanelTabIndex(2);
    Own(Club(0));
    EXPECT_TRUE(Shown(kSelf + "Exchange"));
    EXPECT_FALSE(Shown(kSelf + "Lobby"));
    // No store reply has been sent yet, so this value cannot have come from one.
    EXPECT_EQ(Label(kSelf + "Exchange/GongXian/Value"), "345");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA101));
    EXPECT_EQ(Body(0xA101), Wire().u8(3).b);
    // The index serves one opening and is set back to 0, or the next opening would land on the
    // exchange again.
    EXPECT_EQ(ShopPaymentData::Instance().get_OpenGuildUIPanelTabIndex(), 0);
    // Another tab and back: the exchange asks again (its grid is still empty).
    Tap(kSelf + "Toggle/Toggle0");
    EXPECT_TRUE(Shown(kSelf + "Lobby"));
    Tap(kSelf + "Toggle/Toggle2");
    EXPECT_TRUE(Shown(kSelf + "Exchange"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA101));
}

// ---- settings ----

TEST_F(ClubWindowTest, TheJoinLevelLimitIsAWholeAsciiNumberWithinTheOpeningLevelAndTheBaseLimit) {
    GuildUIPanel* window = Own(Club(1));
    ASSERT_NE(window, nullptr);
    // Both bounds are inclusive, as the cases for 22 and 80 show.
    EXPECT_EQ(window->mDownLv, 22);
    EXPECT_EQ(window->mUpLv, 80);
    Tap(kSelf + "Toggle/Toggle1");
    Tap(kSelf + "Manage/Toggle/Toggle_1");
    EXPECT_EQ(Label(kSettings + "LvTishi"), "(22-80)");
    auto* input = world.FindAny(kUI + kSettings + "LvInput")->GetComponent<widgets::UIInput>();
    EXPECT_EQ(input->value(), "30") << "loaded from the club";
    EXPECT_EQ(world.FindAny(kUI + kSettings + "XYInput")->GetComponent<widgets::UIInput>()->value(), "decl");
    struct Case {
        std::string text;
        bool ok;
    };
    // Besides the two limits and their outer neighbours, the cases hold texts that a lenient
    // number parser would accept or cut short: a leading sign, trailing letters, a trailing line
    // break, characters outside ASCII, and a number too long for 32 bits.
    const Case cases[] = {
        {"22", true}, {"80", true}, {"21", false}, {"81", false}, {"", false}, {" ", false}, {"+5", false},
        {"12a", false}, {"12\n", false}, {"\xD9\xA2\xD9\xA5", false}, {"12345678901234567890", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        input->set_value(c.text);
        // Requests still under way have to arrive before the count is taken, or one from the
        // previous case would be credited to this one.
        Settle();
        const size_t before = Count(0xBB35);
        const std::string tip = TipOf([&] { Tap(kSettings + "SureBtn"); });
        // This wait gives a wrongly sent request time to reach the peer. Without it, a refused
        // case could pass simply because the count was read too early.
        Settle();
        EXPECT_EQ(tip, c.ok ? "" : Text("guildLimitLv"));
        EXPECT_EQ(Count(0xBB35), before + (c.ok ? 1 : 0));
        if (c.ok) {
            // The request carries the club's id, the declaration, the notice, the icon, the
            // approval flag and the level limit, in that order. The fields other than the limit
            // still hold what the window loaded from the club.
            EXPECT_EQ(Body(0xBB35), Wire().i32(7).str("decl").str("notice").i32(3).i32(1).i32(std::stoi(c.text)).b);
        }
    }
    // The declaration and notice go as typed; the approval box off sends 0; leaving the level
    // input with a bad limit tells at once.
    world.FindAny(kUI + kSettings + "XYInput")->GetComponent<widgets::UIInput>()->set_value("");
    // The underscore and the trailing space are there to show that the text is sent without
    // trimming or replacing.
    world.Type(kUI + kSettings + "XYInput", "Hi_all ");
    Tap(kSettings + "LimitCheckbox");
    input->set_value("40");
    Tap(kSettings + "SureBtn");
    Settle();
    // Two fields differ from the earlier requests apart from the limit: the declaration as typed,
    // and the approval flag, now 0.
    EXPECT_EQ(Body(0xBB35), Wire().i32(7).str("Hi_all ").str("notice").i32(3).i32(0).i32(40).b);
    input->set_value("");
    world.Type(kUI + kSettings + "LvInput", "9");
    // The sure button is not touched here. Tapping the other input takes the focus from the level
    // input, and that alone checks its 9, which lies below 22.
    EXPECT_EQ(TipOf([&] { Tap(kSettings + "XYInput"); }), Text("guildLimitLv")) << "the level input lost focus";
}

// ---- rows ----

TEST_F(ClubWindowTest, ClubRowsShowTheirIconCountsAndJoinStatesAndTheLevelGate) {
    auto noIcon = club::Listed(7, "Oak", 3);
    noIcon->setImageId(0);
    noIcon->setLevel(5);
    noIcon->setLevelLimit(30);
    noIcon->setDeclaration("Hello");
    auto full = club::Listed(8, "Reed", 20);
    // Reed has an application and 20 of 20 members, so two states compete. The button shows the
    // club as full, while the sort order still honours the application and puts the row first.
    full->setIsReq(1);
    full->setIsApprove(1);
    auto gated = club::Listed(9, "a_b", 1);
    gated->setLevelLimit(31);
    List({noIcon, full, gated});
    // The paths hold the sorted places, not the places in the reply: Reed moves to 0 because of
    // its application, then Oak with level 5 goes ahead of a_b.
    const std::string oak = kList + "/Guild_0001_Oak_7/", reed = kList + "/Guild_0000_Reed_8/", ab = kList + "/Guild_0002_a_b_9/";
    ASSERT_EQ(Rows(kList), (Names{"Guild_0000_Reed_8", "Guild_0001_Oak_7", "Guild_0002_a_b_9"})) << "asked-to-join first, then level";
    EXPECT_EQ(Sprite(oak + "Scale/Icon"), "club_1") << "icon 0 shows as 1";
    EXPECT_EQ(Label(oak + "Count"), "[452916]([a83502]3[-]/20)[-]");
    EXPECT_EQ(Label(oak + "Lv"), "Lv:5");
    EXPECT_EQ(Label(oak + "Content"), "Hello");
    EXPECT_EQ(Label(oak + "LvLimit"), XmlFile::Instance().GetText("guildLvLimit", {"30"}));
    EXPECT_EQ(Label(oak + "Approve"), Text("guildNeed1"));
    EXPECT_EQ(Label(oak + "ButtonJoin/Label"), Text("guildApply"));
    EXPECT_TRUE(ButtonEnabled(oak + "ButtonJoin"));
    EXPECT_EQ(Label(reed + "ButtonJoin/Label"), Text("guildFull")) << "full even when asked";
    EXPECT_FALSE(ButtonEnabled(reed + "ButtonJoin"));
    EXPECT_EQ(Label(reed + "Approve"), Text("guildNeed0"));

    // The level limit: equal joins (0xBB29 join), one below is refused here.
    SetLevel(30);
    // The player's level is set after the rows were built, so the gate has to be judged at the
    // tap. At level 30 Oak's limit of 30 passes and a_b's 31 does not.
    Tap(oak + "ButtonJoin");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xBB29));
    EXPECT_EQ(Body(0xBB29), Wire().i32(7).i32(0).b);
    EXPECT_EQ(TipOf([&] { Tap(ab + "ButtonJoin"); }), Text("guildJoinLvLimit"));
    Settle();
    // Still only Oak's request. The preceding Settle gives a wrongly sent second one time to
    // arrive.
    EXPECT_EQ(Count(0xBB29), 1u);
    // A recorded application marks the row of that club, "_" in its name or not.
    Send({{0xBB30, club::Joined(0, 1, 9)}});
    EXPECT_EQ(Label(ab + "ButtonJoin/Label"), Text("guildAlready"));
    EXPECT_FALSE(ButtonEnabled(ab + "ButtonJoin"));
    // Oak was tapped too, but no reply has recorded an application for it. The row changes on the
    // reply, not on the tap.
    EXPECT_EQ(Label(oak + "ButtonJoin/Label"), Text("guildApply"));
}

TEST_F(ClubWindowTest, MemberRowsFollowTheOrderAndTheClickFollowsTheRights) {
    // Own (official, offline), president (offline), online official, online member, offline
    // vice-president, offline member.
    auto c = club::Info(7, "Oak",
                        {Member(60, 0, false), Member(61, 2, false), Member(62, 0, true), Member(63, 3, true), Member(64, 1, false),
                         Member(kOwnId, 3, false)});
    // The player's own post is set in the club record as well as in the own member entry, here 3
    // in both.
    c->setFlag(3);
    Own(c);
    // The own row goes first and the president second, though both are offline. The others follow
    // by being online and then by post: 63 (online official), 62 (online member), 61 (offline
    // vice-president), 60 (offline member). So an online ordinary member precedes an offline
    // vice-president.
    EXPECT_EQ(Rows(kMembers), (Names{"Member_0000_31", "Member_0001_64", "Member_0002_63", "Member_0003_62", "Member_0004_61",
                                     "Member_0005_60"}));
    const std::string row = kMembers + "/Member_000";
    EXPECT_EQ(world.FindAny(kUI + row + "1_64")->transform()->localPosition().y, -118.0f);
    EXPECT_EQ(Sprite(row + "1_64/QiZi"), "qiepian_25");
    EXPECT_EQ(Sprite(row + "1_64/Position"), "huizhang");
    EXPECT_EQ(Sprite(row + "4_61/Position"), "fuhuizhang");
    EXPECT_EQ(Sprite(row + "2_63/Position"), "guanyuan");
    EXPECT_EQ(Sprite(row + "3_62/Position"), "huiyuan");
    EXPECT_EQ(Sprite(row + "2_63/Status"), "online");
    EXPECT_EQ(Label(row + "2_63/Time"), "");
    EXPECT_EQ(Sprite(row + "5_60/Status"), "offline");
    EXPECT_NE(Label(row + "5_60/Time"), "");
    EXPECT_TRUE(Shown(row + "0_31/Kuang")) << "the own row starts selected";
    EXPECT_FALSE(Shown(row + "1_64/Kuang"));
    // Role 61 is the one vice-president. The officials are 63 and the player, so the own entry is
    // counted, while the president falls under neither number.
    EXPECT_EQ(GuildUIPanel::Instance()->viceNum, 1);
    EXPECT_EQ(GuildUIPanel::Instance()->officalNum, 2);

    // An official manages an ordinary member, and views an official or a vice-president.
    Tap(row + "3_62");
    ASSERT_NE(GuildFunctionPanel::Instance(), nullptr);
    EXPECT_EQ(GuildFunctionPanel::Instance()->roleId, 62);
    EXPECT_EQ(GuildFunctionPanel::Instance()->clubId, 7);
    EXPECT_EQ(GuildFunctionPanel::Instance()->clubPosition, 0);
    EXPECT_TRUE(Shown(row + "3_62/Kuang"));
    EXPECT_FALSE(Shown(row + "0_31/Kuang")) << "one frame per list";
    // The dialog is closed before the next taps. Otherwise the check in the loop that no dialog is
    // open would find this one and say nothing about the viewed rows.
    world.mgr().CloseUI(GuildFunctionPanel::kPanelName);
    Frame();
    for (const char* viewed : {"2_63", "4_61"}) {
        SCOPED_TRACE(viewed);
        // Both rounds send the same request, so each waits for one more than were there before it.
        const size_t before = Count(SM::SERVER_CHECK_OTHER_ROLE_REQ);
        if (std::string(viewed) == "4_61") {  // below the list's view: scrolled up to it
            ASSERT_TRUE(world.Drag(kUI + row + "3_62", engine::Vector2(0, 240)));
            world.Advance(1.0f);
        }
        Tap(row + viewed);
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, SM::SERVER_CHECK_OTHER_ROLE_REQ));
        EXPECT_EQ(world.mgr().GetOpenUI(GuildFunctionPanel::kPanelName), nullptr);
    }
    // Body gives the last of the two requests, the one for the vice-president 61.
    EXPECT_EQ(Body(SM::SERVER_CHECK_OTHER_ROLE_REQ), Wire().i32(61).i32(0).b);
}

TEST_F(ClubWindowTest, TheOwnRowOffersLeavingToAllButThePresident) {
    for (int32_t post : {1, 2}) {
        SCOPED_TRACE(post);
        Own(Club(post));
        // The own row starts out selected. Tapping the other member first moves the frame away, so
        // that the frame check below proves the tap on the own row worked.
        Tap(kMembers + "/Member_0001_40");
        world.mgr().CloseUI(GuildFunctionPanel::kPanelName);  // the president manages the member: closed again
        Frame();
        Tap(kMembers + "/Member_0000_31");
        EXPECT_TRUE(Shown(kMembers + "/Member_0000_31/Kuang"));
        // Both sides are truth values: for post 1 the quit dialog must be absent, and for post 2
        // it must be open.
        EXPECT_EQ(world.mgr().GetOpenUI(GuildQuitPanel::kPanelName) != nullptr, post != 1);
        world.mgr().CloseUI(GuildQuitPanel::kPanelName);
        world.mgr().CloseUI(GuildFunctionPanel::kPanelName);
        Frame();
    }
}

TEST_F(ClubWindowTest, EventAndApplicationRowsAndTheDonationRowsVipGate) {
    auto c = Club(1);
    auto left = Event("Eri", -1);
    // The level is set to see that the row shows it even for an event whose code has to be
    // converted.
    left->setLevel(12);
    c->setEveListCount(1);
    c->setEveList({left});
    auto a = club::Application(42, "Gus");
    a->setFightValue(12345);
    c->setRequestCount(1);
    c->setRequestList({a});
    GuildUIPanel* window = Own(c);
    const std::string event = kEvents + "/Event_0000/";
    EXPECT_EQ(Label(event + "Content"), Text("guildEvent3")) << "-1 reads as 3";
    EXPECT_EQ(Label(event + "Lv"), "Lv:12");
    EXPECT_EQ(window->clubInfo->getEveList()[0]->getEve(), 3) << "in the record too";
    const std::string app = kApplications + "/Player_0000_42/";
    EXPECT_EQ(Label(app + "Fight"), "12345");
    EXPECT_EQ(Label(app + "Name"), "Gus");
    Tap(kSelf + "Toggle/Toggle1");
    Tap(app + "PassBtn");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xBB31));
    // The last number is the decision: 0 accepts and 1 refuses.
    EXPECT_EQ(Body(0xBB31), Wire().i32(7).i32(42).i32(0).b);
    // No reply has been sent for the acceptance, so the row is still there and can be tapped
    // again. Rows leave on the reply, not on the tap.
    Tap(app + "RefuseBtn");
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xBB31));
    EXPECT_EQ(Body(0xBB31), Wire().i32(7).i32(42).i32(1).b);
    // A refusal's reply takes the row off and the marker with it.
    Send({{0xBB32, club::Operated(7, 42, 1)}});
    // Role 42 was the only application, so its removal empties the list and takes the marker
    // along.
    EXPECT_TRUE(Rows(kApplications).empty());
    EXPECT_FALSE(Shown(kSelf + "Toggle/Toggle1/Prompt"));

    // A donation row (the second of the table: VIP 2, gold): at the VIP level 0xBB45 with No - 1.
    const GuildConstructionInfo* rowInfo = &XmlFile::Instance().get_GcInfoList()[1];
    Tap(kSelf + "Toggle/Toggle3");
    const std::string d = kSelf + "Development/GuildDev/Scroll View/ItemGrid/Dev_1/";
    EXPECT_EQ(Label(d + "Label1"), XmlFile::Instance().GetText("guildDev1", {std::to_string(rowInfo->CostNo)}));
    EXPECT_EQ(Sprite(d + "Item/Icon"), "gold");
    EXPECT_EQ(Label(d + "Title"), rowInfo->Name);
    auto* title = world.FindAny(kUI + d + "Title")->GetComponent<widgets::UILabel>();
    EXPECT_TRUE(title->applyGradient);
    // Colours are held as fractions of 1. Scaling by 255 compares them with byte values, and the
    // tolerance absorbs the rounding of the float division.
    EXPECT_NEAR(title->gradientTop.r * 255.0f, 74.0f, 0.01f);
    EXPECT_NEAR(title->gradientTop.g * 255.0f, 132.0f, 0.01f);
    EXPECT_NEAR(title->gradientBottom.b * 255.0f, 247.0f, 0.01f);
    // One below the needed level 2: the donation is refused in the client, and the tip names the
    // level needed.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(1);
    EXPECT_EQ(TipOf([&] { Tap(d + "BtnDev"); }), XmlFile::Instance().GetText("guildDevTishi1", {"2"}));
    Settle();
    EXPECT_EQ(Count(0xBB45), 0u);
    // Exactly the needed level is enough. The level is read at the tap, as the row is not rebuilt
    // in between.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    Tap(d + "BtnDev");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xBB45));
    EXPECT_EQ(Body(0xBB45), Wire().i32(1).b);
}

// ---- replies that outrun their lists, and the delayed query ----

// On the wire a list's count is its length (the decoder refuses a shorter list), so such a
// record comes from within the client: handed to the window directly.
TEST_F(ClubWindowTest, ACountBeyondItsListStopsAtTheListsEnd) {
    GuildUIPanel* window = Own(Club(1));
    ASSERT_NE(window, nullptr);
    testsupport::LogCapture log;
    // Each count exceeds its list by a different amount: 5 against 2 members, 2 against 1 events
    // and 4 against no applications. A loop running to the count would read past the end of the
    // list.
    auto c = Club(1);
    c->setCount(5);
    c->setEveListCount(2);
    c->setEveList({Event("Ann", 8)});
    c->setRequestCount(4);
    window->ShowGuildInfo(c);
    // A frame has to pass before the rows are read, here and after the list call below.
    Frame();
    EXPECT_EQ(Rows(kMembers).size(), 2u);
    EXPECT_EQ(Rows(kEvents), (Names{"Event_0000"}));
    EXPECT_TRUE(Rows(kApplications).empty());
    EXPECT_TRUE(log.Contains("the member list counts 5 but lists 2"));
    EXPECT_TRUE(log.Contains("the event list counts 2 but lists 1"));
    EXPECT_TRUE(log.Contains("the application list counts 4 but lists 0"));
    auto clubs = club::Clubs({club::Listed(7, "Oak", 1)});
    clubs->setCount(3);
    window->ShowGuildList(*clubs);
    Frame();
    EXPECT_EQ(Rows(kList).size(), 1u);
    // The one club that is really listed is enough to keep the "Empty" sign hidden.
    EXPECT_FALSE(Shown(kW + "GuildListPanel/Empty"));
    EXPECT_TRUE(log.Contains("the club list counts 3 but lists 1"));
}

// A count shorter than its list: the rows are the first clubs of the sorted list, not the
// first ones received.
TEST_F(ClubWindowTest, ACountShorterThanItsListTakesTheFirstClubsOfTheSortedList) {
    GuildUIPanel* window = Own(Club(1));
    ASSERT_NE(window, nullptr);
    // The plain list and the search fill their rows through different methods, so both go through
    // the same check.
    for (const std::string prefix : {"Guild_", "GuildSearch_"}) {
        SCOPED_TRACE(prefix);
        auto ash = club::Listed(7, "Ash", 1), birch = club::Listed(8, "Birch", 1), cedar = club::Listed(9, "Cedar", 1);
        ash->setCreateTime(2000);
        birch->setCreateTime(3000);
        cedar->setCreateTime(1000);  // the oldest goes first, though received last
        auto clubs = club::Clubs({ash, birch, cedar});
        // Sorted by creation time the clubs are Cedar (1000), Ash (2000) and Birch (3000), and a
        // count of 2 keeps Cedar and Ash. Cutting the list before sorting would keep Ash and Birch
        // instead.
        clubs->setCount(2);
        if (prefix == "Guild_") window->ShowGuildList(*clubs);
        else window->SearchGuildShow(*clubs);
        Frame();
        EXPECT_EQ(Rows(kList), (Names{prefix + "0000_Cedar_9", prefix + "0001_Ash_7"}));
    }
}

TEST_F(ClubWindowTest, AnAppointmentAsksForTheClubAgainAThirdOfASecondLaterUnlessTheWindowClosed) {
    GuildUIPanel* window = Own(Club(1));
    // The dialog is opened only so that the test can see the appointment reply close it.
    world.mgr().OpenUI(GuildFunctionPanel::kPanelName);
    Frame();
    Settle();
    // The count follows a Settle, so club requests sent earlier are already in it.
    const size_t before = Count(0xBB27);
    // The reply's frame: its handler runs in the network pump, before the frame's step.
    auto handled = [&] {
        // The old tip is wiped because its text marks the moment the reply is handled. On the
        // second use the first appointment's identical text would otherwise count at once.
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        peer.SendRaw(peer.Frame(0xBB44, club::Appointed(40, 2)));
        // Minus one stands for "not handled yet", since the clock does not go below zero.
        float at = -1;
        EXPECT_TRUE(testing::RunFramesUntil([&] { return at >= 0; }, [&] {
            // The network is pumped before the frame step, and the clock is read without stepping
            // once the tip appears. So the time returned is that of the frame whose handler
            // started the delay, and the bounds below can be as tight as one frame.
            Client::NetMessageDispather().OnUpdate();
            if (world.LabelText(kTip) == Text("guildAppoint2")) at = engine::Time::time();
            else world.Step();
        }));
        return at;
    };
    const float at = handled();
    EXPECT_EQ(world.mgr().GetOpenUI(GuildFunctionPanel::kPanelName), nullptr) << "the dialogs closed";
    ASSERT_TRUE(window->IsInvoking(&GuildUIPanel::Refresh));
    while (window->IsInvoking(&GuildUIPanel::Refresh) && engine::Time::time() < at + 1.0f) world.Step();
    // The query may not come before 0.3 seconds have passed. The small allowance covers float
    // rounding.
    EXPECT_GE(engine::Time::time() - at, 0.3f - 1e-4f);
    // A delayed call runs on the first frame at or after its time, so it may be late by up to one
    // frame.
    EXPECT_LE(engine::Time::time() - at, 0.3f + world.frameTime() + 1e-4f);
    ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xBB27));

    // Closed in between: no call reaches the window and nothing is sent.
    handled();
    // The window closes right after the second reply is handled, while its 0.3 second delay is
    // still running.
    ASSERT_TRUE(Tap(kW + "Window/BtnClose"));
    EXPECT_EQ(GuildUIPanel::Instance(), nullptr);
    // Half a second is longer than the delay, so a call that had survived the closing would have
    // run by now.
    world.Advance(0.5f);
    Settle();
    EXPECT_EQ(Count(0xBB27), before + 1);
    // Replies for a closed window change nothing and do not fail.
    Send({{0xBB40, club::Requests({club::Application(42, "Eri")})}, {0xBB38, club::Events({Event("Eri", 8)})}});
    EXPECT_EQ(GuildUIPanel::Instance(), nullptr);
}

TEST(ClubOrders, TheComparersAreStrictWeakOrders) {
    ClubInfoRe a, b;
    a.setLevel(2);
    b.setLevel(2);
    // Two clubs equal in what the order looks at must compare as 0. Returning a nonzero value both
    // ways round would break the sort.
    EXPECT_EQ(GuildCompare::Compare(a, b), 0);
    a.setBuild(5);
    // A negative result puts the first argument first: a has 5 points and b none. Swapping the
    // arguments has to swap the sign.
    EXPECT_LT(GuildCompare::Compare(a, b), 0);
    EXPECT_GT(GuildCompare::Compare(b, a), 0);
    b.setIsReq(1);
    // a still has its 5 points, yet the sign turns: b's application outweighs them.
    EXPECT_GT(GuildCompare::Compare(a, b), 0) << "asked-to-join before points";
    ClubRoleInfoRe m, n;
    m.setFlag(3);
    n.setFlag(2);
    EXPECT_GT(GuildMemberCompare::Compare(m, n), 0) << "vice-president before official";
    EXPECT_EQ(GuildMemberCompare::Compare(m, m), 0) << "irreflexive";
    n.setFlag(0);
    n.setLoginStatus(1);
    // m is an offline official with post 3, n an online member with no post. Being online decides
    // first, so n goes ahead.
    EXPECT_GT(GuildMemberCompare::Compare(m, n), 0) << "online before a post";
}

TEST(ClubSettings, OnlyWholeAsciiNumbersWithin32BitsAreLevels) {
    struct Case {
        std::string text;
        bool ok;
        int32_t value;
    };
    // The largest signed 32-bit number passes and the next one up fails. Leading zeros are
    // allowed, so "007" gives 7, while a sign, a blank or a line break makes the whole text
    // invalid.
    const Case cases[] = {{"0", true, 0}, {"007", true, 7}, {"2147483647", true, 2147483647}, {"2147483648", false, -1},
                          {"-1", false, -1}, {"1 ", false, -1}, {"12\n", false, -1}, {"\xEF\xBC\x91", false, -1}, {"", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 99 shows that a failure writes -1 into the result instead of leaving it as
        // it was.
        int32_t value = 99;
        EXPECT_EQ(GuildUIPanel::isNumberic(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

// ---- development and upgrade ----

TEST_F(ClubWindowTest, TheDonationRowsAndTheUpgradeConfirmationByThePointsAndTheNextLevelsPlaces) {
    // Levels of this test beside the shipped 1 to 3: 5 -> 6 adds no place, 6 -> 7 officials only.
    XmlFile::Instance().AddGuildUpgradeInfo({5, "five", 200, 30, 2, 4});
    // The last three numbers of a row are its places for members, vice-presidents and officials.
    // Level 6 repeats level 5's 30, 2 and 4, and level 7 raises only the last, to 6.
    XmlFile::Instance().AddGuildUpgradeInfo({6, "six", 300, 30, 2, 4});
    XmlFile::Instance().AddGuildUpgradeInfo({7, "seven", 0, 30, 2, 6});
    // Each call sends a new club reply to the window, so a case can change post, level and points
    // together.
    auto own = [&](int32_t post, int32_t level, int32_t build) {
        auto c = Club(post, level);
        c->setBuild(build);
        Own(c);
    };
    own(1, 1, 100);
    const std::string grid = kSelf + "Development/GuildDev/Scroll View/ItemGrid";
    EXPECT_EQ(Rows(grid), (Names{"Dev_0", "Dev_1", "Dev_2"})) << "one per GuildConstruction row";
    EXPECT_EQ(world.FindAny(kUI + grid + "/Dev_2")->transform()->localPosition().y, -340.0f);
    EXPECT_EQ(Label(grid + "/Dev_0/Label1"), XmlFile::Instance().GetText("guildDev0", {"10000"}));
    EXPECT_EQ(Label(grid + "/Dev_0/Label2"), XmlFile::Instance().GetText("guildDev2", {"10"}));
    EXPECT_EQ(Label(grid + "/Dev_0/Label3"), XmlFile::Instance().GetText("guildDev3", {"10"}));
    EXPECT_EQ(Label(grid + "/Dev_0/Item/Num"), "10000");
    EXPECT_EQ(Sprite(grid + "/Dev_0/Item/Icon"), "money");
    Tap(kSelf + "Toggle/Toggle3");
    ASSERT_TRUE(Shown(kSelf + "Development/UpgradeButton"));

    auto text = [](const char* key, int32_t n) { return XmlFile::Instance().GetText(key, {std::to_string(n)}); };
    struct Case {
        int32_t level, build;
        std::string confirmation;
    };
    // The confirmation starts with the points and adds a part for each kind of place that grows.
    // From 1 to 2 all three grow, by 5, 1 and 1. From 5 to 6 nothing does, so the points stand
    // alone. From 6 to 7 the officials go from 4 to 6, which adds just the last part with 2.
    const Case cases[] = {
        {1, 100, text("guildUpgrade0", 100) + text("guildUpgrade1", 5) + text("guildUpgrade2", 1) + text("guildUpgrade3", 1)},
        {5, 200, text("guildUpgrade0", 200)},
        {6, 300, text("guildUpgrade0", 300) + text("guildUpgrade3", 2)},
    };
    const std::string dialog = "SystemInfoPanel/RealPanel/Info/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        own(1, c.level, c.build);
        // Each reply fills the window again, so rows made anew every time would add up to 6 and
        // then 9.
        EXPECT_EQ(Rows(grid).size(), 3u) << "the rows are made once per window";
        Tap(kSelf + "Development/UpgradeButton");
        EXPECT_EQ(Label(dialog + "LabelContent"), c.confirmation) << "the points equal to the need pass";
        Tap(dialog + "ButtonCancel");
        Settle();
        // The request belongs to the dialog's enter button. Opening the dialog and cancelling it
        // must send nothing.
        EXPECT_EQ(Count(SM::CLUB_UPGRADE_REQ), 0u) << "cancelled";
    }
    // Confirmed: 0xBB47 with no body.
    own(1, 1, 100);
    Tap(kSelf + "Development/UpgradeButton");
    Tap(dialog + "ButtonEnter");
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::CLUB_UPGRADE_REQ));
    EXPECT_TRUE(Body(SM::CLUB_UPGRADE_REQ).empty());
    // Points short of the need: the tip alone.
    own(1, 1, 99);
    // One point short of the 100 that level 1 needs. The confirmation case with exactly 100 covers
    // the other side of the limit.
    EXPECT_EQ(TipOf([&] { Tap(kSelf + "Development/UpgradeButton"); }), Text("guildUpgrade4"));
    Settle();
    // The one request is that of the confirmed upgrade above.
    EXPECT_EQ(Count(SM::CLUB_UPGRADE_REQ), 1u);
    // A vice-president sees no upgrade button, enough points or not.
    own(2, 1, 5000);
    EXPECT_FALSE(Shown(kSelf + "Development/UpgradeButton"));
    // A next level the table lacks: the points alone, logged.
    XmlFile::Instance().AddGuildUpgradeInfo({8, "eight", 50, 30, 2, 4});
    testsupport::LogCapture log;
    // Level 8 was just added without a level 9, so the points it needs are known but the gain in
    // places is not.
    own(1, 8, 50);
    Tap(kSelf + "Development/UpgradeButton");
    EXPECT_EQ(Label(dialog + "LabelContent"), text("guildUpgrade0", 50));
    EXPECT_TRUE(log.Contains("no GuildUpgrade row for club level 9"));
}

TEST_F(ClubWindowTest, ADonationAndAnUpgradeAskForTheClubAgainAfterTheirDelaysAndTheUpgradeForTheShopAtOnce) {
    GuildUIPanel* window = Own(Club(1));
    ASSERT_NE(window, nullptr);
    struct Case {
        int32_t reply;
        std::shared_ptr<MessageBody> record;
        std::string tip;
        float delay;
        bool asksShop;
    };
    // The two replies differ in their delay, 0.4 seconds for a donation and 0.3 for an upgrade,
    // and only the upgrade also asks for the store.
    const Case cases[] = {
        {0xBB46, club::Donated(10, 1, -10000, 10), XmlFile::Instance().GetText("guildDevTishi0", {"10"}), 0.4f, false},
        {0xBB48, club::Upgraded(), Text("guildUpgrade5"), 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Settle();
        // Counts are taken anew in each round, since the first round leaves its own club request
        // behind.
        const size_t clubs = Count(0xBB27), shops = Count(0xA101);
        if (engine::GameObject* label = world.FindAny(kTip)) label->GetComponent<widgets::UILabel>()->set_text("");
        peer.SendRaw(peer.Frame(c.reply, c.record));
        float at = -1;
        ASSERT_TRUE(testing::RunFramesUntil([&] { return at >= 0; }, [&] {
            Client::NetMessageDispather().OnUpdate();
            // The clock is read on the frame in which the handler set the tip, before any further
            // step, so the delay is measured from the moment it began.
            if (world.LabelText(kTip) == c.tip) at = engine::Time::time();
            else world.Step();
        }));
        ASSERT_TRUE(window->IsInvoking(&GuildUIPanel::Refresh));
        if (c.asksShop) {
            ASSERT_TRUE(peer.WaitFor(shops + 1, 5s, 0xA101)) << "the shop at once";
            EXPECT_EQ(Body(0xA101), Wire().u8(3).b);
        }
        while (window->IsInvoking(&GuildUIPanel::Refresh) && engine::Time::time() < at + 1.0f) world.Step();
        EXPECT_GE(engine::Time::time() - at, c.delay - 1e-4f);
        EXPECT_LE(engine::Time::time() - at, c.delay + world.frameTime() + 1e-4f);
        ASSERT_TRUE(peer.WaitFor(clubs + 1, 5s, 0xBB27));
        Settle();
        // The exact count is read after a Settle, so it catches both a store request after a
        // donation and a second one after an upgrade.
        EXPECT_EQ(Count(0xA101), shops + (c.asksShop ? 1 : 0));
    }
}

// ---- the exchange ----

// A club store reply (0xA102, type 3): items at the "GuildShop" rows `positions`.
std::shared_ptr<QueryStoreResp> ClubStore(int64_t contribution, const std::vector<peers::shop::Slot>& slots,
                                          const std::vector<int32_t>& positions) {
    auto r = peers::shop::Store(3, 65, contribution, 0, slots);
    // Positions go to the items in the order of the slots, so `positions` must not be longer than
    // `slots`, or the index would run past the list.
    for (size_t i = 0; i < positions.size(); ++i) r->getList()[i]->setPosition(positions[i]);
    return r;
}

TEST_F(ClubWindowTest, TheExchangeListsByRequiredLevelOneRowATenthApartAndBuysWithinTheClubLevel) {
    auto c = Club(1, 2);
    Own(c);
    Tap(kSelf + "Toggle/Toggle2");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA101));
    const std::string grid = kSelf + "Exchange/Scroll View/ItemGrid";
    // Rows 4, 3 and 5 need the club levels 3, 0 and 5; a six-character prop name, a sold-out item.
    Send({{0xA102, ClubStore(500, {{301, 38700001, 2, 65, 40}, {302, 38100001, 3, 65, 10, 3}, {303, 38200001, 1, 65, 90}}, {4, 3, 5})}});
    EXPECT_EQ(Label(kSelf + "Exchange/GongXian/Value"), "500");
    Names shown = Rows(grid);
    // The first row appears with the reply. Each further one takes another tenth of a second,
    // which the loop below steps through.
    EXPECT_EQ(shown, (Names{"Item_0000_302_38100001"})) << "the first row at once";
    for (size_t n = 2; n <= 3; ++n) {
        world.Advance(0.1f);
        EXPECT_EQ(Rows(grid).size(), n);
    }
    // The reply lists 301, 302 and 303, which need levels 3, 0 and 5. Sorted by that level they
    // become 302, 301 and 303, and the row names carry the sorted places.
    EXPECT_EQ(Rows(grid), (Names{"Item_0000_302_38100001", "Item_0001_301_38700001", "Item_0002_303_38200001"})) << "levels 0, 3, 5";
    const std::string sold = grid + "/Item_0000_302_38100001/", soul = grid + "/Item_0001_301_38700001/",
                      gem = grid + "/Item_0002_303_38200001/";
    EXPECT_EQ(world.FindAny(kUI + soul)->transform()->localPosition().y, -138.0f);
    // Sold out: 0 left, a disabled grey button; level 0: no limit.
    EXPECT_EQ(Label(sold + "Count"), XmlFile::Instance().GetText("guildShop", {"0"}));
    // Item 302 allows 3 units and all 3 are already bought, which leaves 0.
    EXPECT_FALSE(ButtonEnabled(sold + "BuyBtn"));
    EXPECT_EQ(world.FindAny(kUI + sold + "BuyBtn/Label")->GetComponent<widgets::UILabel>()->color().r * 255.0f, 78.0f);
    EXPECT_EQ(Label(sold + "Limit"), "");
    EXPECT_EQ(Label(sold + "Name"), "小经验丹");
    // The background of a short name serves as the measure for the longer one, so the test does
    // not depend on the width itself.
    const int bg = world.FindAny(kUI + sold + "NameBg")->GetComponent<widgets::UISprite>()->width();
    // Six characters: the first five, the background 15 wider.
    EXPECT_EQ(Label(soul + "Name"), "红脸将军将");
    EXPECT_EQ(world.FindAny(kUI + soul + "NameBg")->GetComponent<widgets::UISprite>()->width(), bg + 15);
    EXPECT_EQ(Label(soul + "Cost"), "40");
    EXPECT_EQ(Label(soul + "Count"), XmlFile::Instance().GetText("guildShop", {"2"}));
    EXPECT_TRUE(ButtonEnabled(soul + "BuyBtn"));
    EXPECT_EQ(Label(gem + "Name"), "生命宝石");
    EXPECT_EQ(world.FindAny(kUI + gem + "NameBg")->GetComponent<widgets::UISprite>()->width(), bg) << "four characters";
    // The item cell is found by its component among the row's children, because its object name is
    // not part of what is tested.
    CommonItemShow* cell = nullptr;
    for (engine::Transform* child : world.FindAny(kUI + soul)->transform()->children())
        if (auto* found = child->gameObject()->GetComponent<CommonItemShow>()) cell = found;
    ASSERT_NE(cell, nullptr) << "the item cell";
    EXPECT_EQ(cell->transform()->localPosition().x, -260.0f);

    // The club at level 2 against an item of level 3: the limit shows and the purchase is refused.
    EXPECT_TRUE(Shown(soul + "Limit"));
    EXPECT_EQ(Label(soul + "Limit"), XmlFile::Instance().GetText("guildShop1", {"3"}));
    EXPECT_EQ(TipOf([&] { Tap(soul + "BuyBtn"); }), XmlFile::Instance().GetText("guildShopTishi0", {"3"}));
    Settle();
    // The refusal happens in the client, so no purchase request may reach the peer.
    EXPECT_EQ(Count(0xA105), 0u);

    // At level 3 (the next club reply) it is bought, its last two units at once.
    Own(Club(1, 3));
    // The row was built while the club was at level 2, yet the purchase now passes, so the level
    // is compared at the tap with the current club record.
    Tap(soul + "BuyBtn");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA105));
    // The body holds the store type 3 and the item's id, with no amount.
    EXPECT_EQ(Body(0xA105), Wire().u8(3).i32(301).b);
    // The starting contribution is set so that the reply's change can be followed: two units at 40
    // make -80, and 500 becomes 420.
    info->setClubContribution(500);
    Send({{0xA106, peers::shop::Bought(1, 3, 301, 2, 65, -80)}});
    EXPECT_EQ(Label(kSelf + "Exchange/GongXian/Value"), "420");
    EXPECT_EQ(Label(soul + "Count"), XmlFile::Instance().GetText("guildShop", {"0"}));
    EXPECT_FALSE(ButtonEnabled(soul + "BuyBtn"));
    EXPECT_NE(world.mgr().GetOpenUI("CommonItemGetPanel"), nullptr) << "the gained item";
    world.mgr().CloseUI("CommonItemGetPanel");
    // Item 301 came first in the reply but is at index 1 here, so the record's list has itself
    // been put in the sorted order of the rows.
    EXPECT_EQ(GuildUIPanel::Instance()->shopInfo->getList()[1]->getBuyNum(), 2) << "the reply's own record";
    // Another store's purchase, and one of an item no longer listed: only the contribution.
    Send({{0xA106, peers::shop::Bought(1, 1, 301, 1, 65, -5)}});
    // The other store's purchase does change the player's contribution, to 415, but the label is
    // not redrawn for it.
    EXPECT_EQ(Label(kSelf + "Exchange/GongXian/Value"), "420") << "the club shop untouched";
    EXPECT_EQ(Label(soul + "Count"), XmlFile::Instance().GetText("guildShop", {"0"}));
    Send({{0xA106, peers::shop::Bought(1, 3, 999, 1, 65, -5)}});
    // Redrawn now, the label shows both changes: 420 less 5 from the other store and 5 from this
    // reply gives 410.
    EXPECT_EQ(Label(kSelf + "Exchange/GongXian/Value"), "410");
    // Item 999 is not in the list, so there is nothing to show as gained.
    EXPECT_EQ(world.mgr().GetOpenUI("CommonItemGetPanel"), nullptr);
}

TEST_F(ClubWindowTest, ASecondShopReplyDuringTheRowsStopsTheFirstSoNoRowRepeats) {
    Own(Club(1, 5));
    Send({{0xA102, ClubStore(10, {{301, 38100001, 1, 65, 1}, {302, 38100001, 1, 65, 1}, {303, 38100001, 1, 65, 1}}, {3, 3, 3})}});
    world.Advance(0.1f);
    const std::string grid = kSelf + "Exchange/Scroll View/ItemGrid";
    // Two of the three rows are up, so the first reply is still adding rows when the second
    // arrives.
    EXPECT_EQ(Rows(grid).size(), 2u);
    Send({{0xA102, ClubStore(10, {{401, 38100001, 1, 65, 1}, {402, 38100001, 1, 65, 1}}, {3, 3})}});
    // One second is ample for the second reply's two rows and also for the first reply's leftover
    // third row, had its timer not been stopped.
    world.Advance(1.0f);
    Names rows = Rows(grid);
    // Only the set of names matters here, so they are sorted before comparing.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (Names{"Item_0000_401_38100001", "Item_0001_402_38100001"})) << "nothing of the first reply";
    // A store item whose GuildShop row is missing needs no level, logged.
    testsupport::LogCapture log;
    Send({{0xA102, ClubStore(10, {{501, 38100001, 1, 65, 1}}, {77})}});
    EXPECT_TRUE(log.Contains("no GuildShop row 77"));
    // With no row to read a level from, the item counts as needing none, and its limit label stays
    // hidden.
    EXPECT_FALSE(Shown(grid + "/Item_0000_501_38100001/Limit"));
}

}  // namespace
}  // namespace game::club_window_test
