// The club window's dialogs against the game peer on the test clock, reached as a player reaches
// them (the window's create and search buttons, a member row, the own row) and driven by taps and
// typing: the create dialog's name rules and request, the icon picker's marker and its pick on both
// icons, the search, the member dialog's layout by the two posts with view and kick, the
// appointment's layouts and free places, leaving, and a dialog without a club window.
#include <cstdio>
#include <functional>
#include <utility>

#include "ClubWindowRig.h"

namespace game::club_dialogs_test {
namespace {

using namespace clubrig;

const std::string kCreate = "GuildCreatePanel/RealPanel/";
const std::string kPicker = "GuildIconChoosePanel/RealPanel/";
const std::string kSearch = "GuildSearchPanel/RealPanel/";
const std::string kFunction = "GuildFunctionPanel/RealPanel/";
const std::string kAppoint = "GuildAppointPanel/RealPanel/";
const std::string kQuit = "GuildQuitPanel/RealPanel/";
const std::string kConfirm = "SystemInfoPanel/RealPanel/Info/";

class ClubDialogsTest : public ClubWindowRig {
protected:
    // The window on the clubs to join (the role has none).
    void ListFace() {
        Send({{0xBB28, club::NoClub()}});
        List({});
        ASSERT_NE(GuildUIPanel::Instance(), nullptr);
    }
    // The own club 7 at `level`, the role of post `own`, and the others (role id, post).
    GuildUIPanel* ClubOf(int32_t own, int32_t level, std::vector<std::pair<int32_t, int32_t>> others) {
        std::vector<std::shared_ptr<ClubRoleInfoRe>> members{Member(kOwnId, own, true)};
        for (const auto& [id, post] : others) members.push_back(Member(id, post, true));
        auto r = club::Info(7, "Oak", std::move(members));
        r->setFlag(own);
        r->setLevel(level);
        r->setImageId(3);
        return Own(r);
    }
    // The row of that member in the member list.
    std::string Row(int32_t roleId) const {
        engine::GameObject* grid = world.FindAny(kUI + kMembers);
        for (engine::Transform* c : grid->transform()->children())
            if (c->gameObject()->name().ends_with(std::string("_").append(std::to_string(roleId))))
                return kMembers + "/" + c->gameObject()->name();
        ADD_FAILURE() << "no row of " << roleId;
        return {};
    }
    std::string Position(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kUI + path);
        if (!go) return "missing";
        const engine::Vector3& p = go->transform()->localPosition();
        char text[64];
        std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
        return text;
    }
    bool Open(const char* panel) const { return world.mgr().GetOpenUI(panel) != nullptr; }
    void CloseAll() {
        for (const char* panel : {"GuildAppointPanel", "GuildFunctionPanel", "GuildQuitPanel", "SystemInfoPanel"})
            world.mgr().CloseUI(panel);
        Frame();
    }
    // Leaves the focused input by a tap on the dialog's background; the word tip it brought.
    std::string TipOnLeaving(const std::string& dialog) {
        return TipOf([&] { Tap(dialog + "Bg"); });
    }
};

// ---- creating ----

TEST_F(ClubDialogsTest, TheCreateDialogShowsThePriceRefusesEmptyAndDigitsOnlyNamesAndSendsOthersAsTyped) {
    ListFace();
    Tap(kW + "GuildListPanel/CreateBtn");
    ASSERT_TRUE(Open("GuildCreatePanel"));
    EXPECT_EQ(Label(kCreate + "Cost"), XmlFile::Instance().GetBaseInfo("Condition277")->Amount);
    EXPECT_EQ(Label(kCreate + "Cost"), "100");
    auto* input = world.FindAny(kUI + kCreate + "Input")->GetComponent<widgets::UIInput>();

    struct Case {
        std::string name;
        std::string leaving;  // the tip key on leaving the input ("" none)
        bool sent;
    };
    const Case cases[] = {
        {"", "guildCreateName1", false},
        {"12345", "guildCreateName2", false},
        {"00000000000000000000000", "guildCreateName2", false},
        {"Oak7", "", true},
        {" 12 ", "", true},                      // sent as typed: no trimming
        {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", "guildCreateName2", false},  // full-width 123
        {"\xD9\xA1\xD9\xA2\xD9\xA3", "guildCreateName2", false},              // Arabic-Indic 123
        {"\xF0\x9D\x9F\x8F", "guildCreateName2", false},                      // mathematical bold 1
        {"12ab", "", true},
        {"\xEF\xBD\x81\xEF\xBC\x91", "", true},                              // full-width a1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->set_value("");
        world.Type(kUI + kCreate + "Input", c.name);
        EXPECT_EQ(TipOnLeaving(kCreate), c.leaving.empty() ? "" : Text(c.leaving));
        Settle();
        const size_t before = Count(0xBB25);
        const std::string tip = TipOf([&] { Tap(kCreate + "CreateBtn"); });
        Settle();
        // Only an empty name tells again on create; a digits-only one told on leaving.
        EXPECT_EQ(tip, c.name.empty() ? Text("guildCreateName1") : "");
        ASSERT_EQ(Count(0xBB25), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(Body(0xBB25), Wire().str(c.name).i32(1).b) << "the template's icon club_1";
        }
        EXPECT_TRUE(Open("GuildCreatePanel")) << "the dialog stays open";
    }

    // The icon number follows the first "_" of the icon's sprite; the creation reply closes the
    // dialog and asks for the own club.
    world.FindAny(kUI + kCreate + "Icon")->GetComponent<widgets::UISprite>()->set_spriteName("club_7");
    input->set_value("Pine 2");
    Tap(kCreate + "CreateBtn");
    Settle();
    EXPECT_EQ(Body(0xBB25), Wire().str("Pine 2").i32(7).b);
    const size_t asked = Count(0xBB27);
    Send({{0xBB26, club::Created(9, 2, -100)}});
    EXPECT_FALSE(Open("GuildCreatePanel"));
    ASSERT_TRUE(peer.WaitFor(asked + 1, 5s, 0xBB27));
}

TEST_F(ClubDialogsTest, ThePickerMarksTheCurrentIconAndItsPickChangesTheCreateDialogAndTheSettingsIcon) {
    ListFace();
    Tap(kW + "GuildListPanel/CreateBtn");
    ASSERT_NE(GuildCreatePanel::Instance(), nullptr);
    GuildCreatePanel::Instance()->SetIcon("4");
    Tap(kCreate + "Icon");
    ASSERT_TRUE(Open("GuildIconChoosePanel"));
    GuildIconChoosePanel* picker = GuildIconChoosePanel::Instance();
    ASSERT_NE(picker, nullptr);
    const std::string grid = kPicker + "Grid/";
    EXPECT_EQ(picker->iconId, "4");
    ASSERT_NE(world.FindAny(kUI + grid + "Club_4/Choose"), nullptr) << "the marker on the current icon";
    EXPECT_EQ(world.FindAny(kUI + grid + "Club_1/Choose"), nullptr);
    EXPECT_EQ(Position(grid + "Club_4/Choose"), "(0, 0, 0)");
    EXPECT_TRUE(world.FindAny(kUI + grid + "Club_4/Choose")->transform()->localScale() == engine::Vector3(1.1f, 1.1f, 1.1f));

    // An icon number no icon has leaves the marker where it is.
    picker->SetCurrentIcon("12");
    EXPECT_NE(world.FindAny(kUI + grid + "Club_4/Choose"), nullptr);

    Tap(grid + "Club_6");
    EXPECT_EQ(picker->iconId, "6");
    ASSERT_NE(world.FindAny(kUI + grid + "Club_6/Choose"), nullptr);
    EXPECT_TRUE(world.FindAny(kUI + grid + "Club_6/Choose")->transform()->localScale() == engine::Vector3(1.1f, 1.1f, 1.1f));
    Tap(kPicker + "SureBtn");
    Settle();
    EXPECT_FALSE(Open("GuildIconChoosePanel"));
    EXPECT_EQ(Sprite(kCreate + "Icon"), "club_6");
    EXPECT_EQ(Sprite(kSettings + "Icon"), "club_6") << "the club window's settings icon";
    EXPECT_EQ(Count(0xBB35), 0u) << "nothing sent by the pick";
    world.Type(kUI + kCreate + "Input", "Oak");
    Tap(kCreate + "CreateBtn");
    Settle();
    EXPECT_EQ(Body(0xBB25), Wire().str("Oak").i32(6).b);

    // Closed without a pick, the icons stay.
    Tap(kCreate + "Icon");
    Tap(grid + "Club_2");
    Tap(kPicker + "CloseBtn");
    EXPECT_FALSE(Open("GuildIconChoosePanel"));
    EXPECT_EQ(Sprite(kCreate + "Icon"), "club_6");
}

// ---- searching ----

TEST_F(ClubDialogsTest, TheSearchSendsFlagOneWithTheTextAsTypedEmptyIncludedAndCloses) {
    ListFace();
    for (const std::string text : {"", "Oak H"}) {
        SCOPED_TRACE(text);
        Tap(kW + "GuildListPanel/SearchBtn");
        ASSERT_TRUE(Open("GuildSearchPanel"));
        if (!text.empty()) world.Type(kUI + kSearch + "Input", text);
        const size_t before = Count(0xBB33);
        Tap(kSearch + "SearchBtn");
        Settle();
        ASSERT_EQ(Count(0xBB33), before + 1);
        EXPECT_EQ(Body(0xBB33), Wire().i32(1).str(text).b);
        EXPECT_FALSE(Open("GuildSearchPanel"));
    }
}

// ---- members ----

TEST_F(ClubDialogsTest, TheMemberDialogIsLaidOutByBothPostsAndViewsAndKicksAfterConfirmation) {
    struct Case {
        int32_t own, member;
        bool appoints;
    };
    const Case cases[] = {
        {3, 0, false},  // an official on an ordinary member: view and kick
        {2, 3, true},   // a vice-president on an official: view, appoint and kick
        {2, 0, true},
        {1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << " on " << c.member);
        ClubOf(c.own, 1, {{40, c.own == 1 ? 0 : 1}, {62, c.member}});
        Tap(Row(62));
        ASSERT_TRUE(Open("GuildFunctionPanel"));
        EXPECT_EQ(GuildFunctionPanel::Instance()->selfPosition, c.own);
        EXPECT_EQ(Shown(kFunction + "AppointBtn"), c.appoints);
        EXPECT_TRUE(Shown(kFunction + "KickBtn"));
        EXPECT_EQ(Position(kFunction + "CheckBtn"), c.appoints ? "(0, 104, 0)" : "(0, 68, 0)");
        EXPECT_EQ(Position(kFunction + "KickBtn"), c.appoints ? "(0, -76, 0)" : "(0, -38, 0)");
        CloseAll();
    }

    // View: the other role's details asked for, the dialog closed.
    Tap(Row(62));
    Tap(kFunction + "CheckBtn");
    Settle();
    EXPECT_EQ(Body(SM::SERVER_CHECK_OTHER_ROLE_REQ), Wire().i32(62).i32(0).b);
    EXPECT_FALSE(Open("GuildFunctionPanel"));

    // Kick: confirmed first; cancelled it sends nothing, confirmed it expels and closes.
    Tap(Row(62));
    Tap(kFunction + "KickBtn");
    EXPECT_EQ(Label(kConfirm + "LabelContent"), Text("guildKickTiShi"));
    Tap(kConfirm + "ButtonCancel");
    Settle();
    EXPECT_EQ(Count(0xBB31), 0u);
    EXPECT_TRUE(Open("GuildFunctionPanel"));
    Tap(kFunction + "KickBtn");
    Tap(kConfirm + "ButtonEnter");
    Settle();
    EXPECT_EQ(Body(0xBB31), Wire().i32(7).i32(62).i32(2).b);
    EXPECT_FALSE(Open("GuildFunctionPanel"));
}

TEST_F(ClubDialogsTest, AppointmentsShowTheFreePlacesOfTheLevelByTheOwnPostAndAreSentEvenWithoutOne) {
    // A president of a level-2 club (2 vice-president and 3 official places) with 2 vice-presidents
    // already and no official.
    ClubOf(1, 2, {{40, 2}, {41, 2}, {62, 0}});
    Tap(Row(62));
    Tap(kFunction + "AppointBtn");
    ASSERT_TRUE(Open("GuildAppointPanel"));
    EXPECT_TRUE(Open("GuildFunctionPanel")) << "the member dialog stays";
    for (const char* button : {"ZhangBtn", "FuBtn", "GuanBtn", "YuanBtn"}) EXPECT_TRUE(Shown(kAppoint + button)) << button;
    EXPECT_EQ(Position(kAppoint + "ZhangBtn"), "(0, 128, 0)");
    EXPECT_EQ(Position(kAppoint + "FuBtn"), "(0, 38, 0)");
    EXPECT_EQ(Position(kAppoint + "GuanBtn"), "(0, -52, 0)");
    EXPECT_EQ(Position(kAppoint + "YuanBtn"), "(0, -142, 0)");
    auto* bg = world.FindAny(kUI + kAppoint + "Bg")->GetComponent<widgets::UISprite>();
    EXPECT_EQ(bg->width(), 569);
    EXPECT_EQ(bg->height(), 500);
    EXPECT_EQ(Label(kAppoint + "FuBtn/Label"), XmlFile::Instance().GetText("guildAppoint0", {"0"}));
    EXPECT_EQ(Label(kAppoint + "GuanBtn/Label"), XmlFile::Instance().GetText("guildAppoint1", {"3"}));
    const std::pair<const char*, int32_t> flags[] = {{"FuBtn", 2}, {"ZhangBtn", 1}, {"GuanBtn", 3}, {"YuanBtn", 0}};
    for (const auto& [button, flag] : flags) {
        SCOPED_TRACE(button);
        const size_t before = Count(0xBB43);
        Tap(kAppoint + button);
        Settle();
        ASSERT_EQ(Count(0xBB43), before + 1);
        EXPECT_EQ(Body(0xBB43), Wire().i32(62).i32(flag).b);
    }
    CloseAll();

    // A vice-president of a level-1 club (2 official places, one taken): official and member only.
    ClubOf(2, 1, {{40, 1}, {42, 3}, {62, 0}});
    Tap(Row(62));
    Tap(kFunction + "AppointBtn");
    ASSERT_TRUE(Open("GuildAppointPanel"));
    EXPECT_FALSE(Shown(kAppoint + "ZhangBtn"));
    EXPECT_FALSE(Shown(kAppoint + "FuBtn"));
    EXPECT_EQ(Position(kAppoint + "GuanBtn"), "(0, 88, 0)");
    EXPECT_EQ(Position(kAppoint + "YuanBtn"), "(0, -18, 0)");
    bg = world.FindAny(kUI + kAppoint + "Bg")->GetComponent<widgets::UISprite>();
    EXPECT_EQ(bg->width(), 569);
    EXPECT_EQ(bg->height(), 400);
    EXPECT_EQ(Label(kAppoint + "GuanBtn/Label"), XmlFile::Instance().GetText("guildAppoint1", {"1"}));
    Tap(kAppoint + "GuanBtn");
    Settle();
    EXPECT_EQ(Body(0xBB43), Wire().i32(62).i32(3).b);
}

TEST_F(ClubDialogsTest, LeavingIsConfirmedAndSentForTheWindowsClub) {
    ClubOf(2, 1, {{40, 1}});
    Tap(Row(kOwnId));
    ASSERT_TRUE(Open("GuildQuitPanel"));
    Tap(kQuit + "QuitBtn");
    EXPECT_EQ(Label(kConfirm + "LabelContent"), Text("guildQuitTiShi"));
    Tap(kConfirm + "ButtonEnter");
    Settle();
    EXPECT_EQ(Body(0xBB29), Wire().i32(7).i32(1).b);
    EXPECT_FALSE(Open("GuildQuitPanel"));
}

// ---- the prefabs and a missing window ----

TEST_F(ClubDialogsTest, EveryDialogFindsItsChildrenAndWithoutAClubWindowSendsNothing) {
    testsupport::LogCapture log;
    // No club window: each dialog opens whole, and each action is logged and sends nothing.
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"GuildCreatePanel", [&] {
             world.Type(kUI + kCreate + "Input", "Oak");
             Tap(kCreate + "CreateBtn");
         }},
        {"GuildIconChoosePanel", [&] { Tap(kPicker + "SureBtn"); }},
        {"GuildSearchPanel", [&] { Tap(kSearch + "SearchBtn"); }},
        {"GuildFunctionPanel", [&] {
             GuildFunctionPanel::Instance()->InitInfo(7, 62, 0);
             Tap(kFunction + "CheckBtn");
             Tap(kFunction + "KickBtn");
             Tap(kConfirm + "ButtonEnter");
         }},
        {"GuildAppointPanel", [&] {
             GuildAppointPanel::Instance()->InitInfo(62);
             Tap(kAppoint + "YuanBtn");
         }},
        {"GuildQuitPanel", [&] {
             Tap(kQuit + "QuitBtn");
             Tap(kConfirm + "ButtonEnter");
         }},
    };
    for (const auto& [panel, act] : acts) {
        SCOPED_TRACE(panel);
        world.mgr().OpenUI(panel);
        Frame();
        ASSERT_TRUE(Open(panel));
        act();
        world.mgr().CloseUI(panel);
        Frame();
    }
    EXPECT_FALSE(log.Contains("no child")) << ::testing::PrintToString(log.Errors());
    Settle();
    for (int32_t id : {0xBB25, 0xBB33, 0xBB31, 0xBB43, 0xBB29, int32_t{SM::SERVER_CHECK_OTHER_ROLE_REQ}})
        EXPECT_EQ(Count(id), 0u) << std::hex << id;
    EXPECT_EQ(log.Count("without an open club window; nothing sent"), 6u);
}

}  // namespace
}  // namespace game::club_dialogs_test
