// The log-in screen's server list as the player sees and taps it: pages of ten, the order
// inside each group of ten, the start server and its preference, the state texts, the cell
// grid, and the choices of a page, a server and the last server.
#include "LoginFixture.h"

#include "platform/engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(logintest::ReplyPump)

namespace logintest::server_list_test {
namespace {

using game::LoginUIPanel;

// The order of the list is kept, so comparing the result checks the sorting as well as the
// content.
std::vector<std::string> Ids(const std::vector<game::ServerIp>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.id);
    return out;
}

using ServerList = LoginTest;

// Each case opens a fresh panel over its own server list, reads the page buttons, goes to the last
// page and counts its cells. The case without servers has no button to tap and must show no cells.
TEST_F(ServerList, PagesOfTenWithTheirLabelsAndCells) {
    struct Case {
        int servers;
        std::vector<std::string> pages;  // page-button labels from the last page down
        int lastPageCells;
    };
    const Case cases[] = {
        {25, {"21-30", "11-20", "01-10"}, 5},
        {10, {"01-10"}, 10},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        SetServers(Servers(c.servers));
        LoginUIPanel* panel = Open();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(TapPanel("ShowAccountInfo/ClickToChangeLabel"));
        EXPECT_FALSE(world.IsVisible(Path("ShowAccountInfo")));
        EXPECT_TRUE(world.IsVisible(Path("ServerOption")));
        engine::Transform* count = world.FindAny(Path("ServerOption/ServerCountPanel/ServerCount"))->transform();
        std::vector<std::string> labels;
        for (int i = 0; i < count->childCount(); ++i) {
            // Buttons are named by page number and the last page is the first child. With 25
            // servers the children are named 3, 2 and 1, so child 0 must be 3 - 0 = 3.
            engine::GameObject* page = count->GetChild(i)->gameObject();
            EXPECT_EQ(page->name(), std::to_string(c.pages.size() - static_cast<size_t>(i)));
            labels.push_back(world.LabelText(Path("ServerOption/ServerCountPanel/ServerCount/" + page->name() + "/Label")));
        }
        EXPECT_EQ(labels, c.pages);
        if (!c.pages.empty()) {
            // The list opens on page 1, whichever page the default server is on.
            EXPECT_EQ(Label("ServerOption/ServerInfoLabel"), Text("login_11") + "01-10");
            const std::string last = std::to_string(c.pages.size());
            ASSERT_TRUE(TapPanel("ServerOption/ServerCountPanel/ServerCount/" + last));
            // The labels run from the last page down, so the front one belongs to the page just
            // tapped: "21-30" for 25 servers.
            EXPECT_EQ(Label("ServerOption/ServerInfoLabel"), Text("login_11") + c.pages.front());
        }
        // Only the chosen page has cells: 25 servers leave 5 on page 3, while 10 servers fill page
        // 1 with 10.
        EXPECT_EQ(world.FindAny(Path("ServerOption/ServerList"))->transform()->childCount(), c.lastPageCells);
        EXPECT_EQ(Label("ServerOption/AllServerLabel"), Text("login_8"));
        world.mgr().CloseUI("LoginUIPanel");
        world.Step();
        // Opening the panel stores a default server. Clearing the preferences keeps that choice
        // from leaking into the next case.
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(ServerList, EachGroupOfTenIsSortedAndTheDefaultComesFromTheLastGroupWithARecommendedServer) {
    std::vector<game::ServerIp> servers;
    // The order key falls as the id rises, from 19 for server 1 to 8 for server 12, so sorting by
    // key turns the ids around. Servers 3 and 11 are recommended, one in each group.
    for (int i = 1; i <= 12; ++i) servers.push_back(Server(std::to_string(i), i == 3 || i == 11, 0, 20 - i));
    SetServers(servers);
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    // Recommended first in each group, then by ascending order key; group 2 stays behind group 1.
    EXPECT_EQ(Ids(panel->mServiceMap),
              (std::vector<std::string>{"3", "10", "9", "8", "7", "6", "5", "4", "2", "1", "11", "12"}));
    // Both groups have a recommended server, and the one in the later group wins: 11 and not 3.
    // Server 11 also stands ahead of 12, although its key 9 is higher than 8.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSetverID"), "11");
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "S11");
    // The chosen server must agree in four places: the stored preference, the label, the global
    // server name and GetCurServer.
    EXPECT_EQ(game::GlobalConfig::GAME_SERVER_NAME_EX, "S11");
    ASSERT_TRUE(panel->GetCurServer());
    EXPECT_EQ(panel->GetCurServer()->id, "11");
}

TEST_F(ServerList, WithoutARecommendedServerTheDefaultIsTheFirstOfTheLastGroup) {
    // Group 2 holds a new server (13), which sorts before the others of its group.
    std::vector<game::ServerIp> servers = Servers(14);
    // Index 12 is server 13, the third of the four servers in group 2.
    servers[12].isNew = 1;
    SetServers(servers);
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Ids(panel->mServiceMap).back(), "14");
    // Group 1 takes indexes 0 to 9, so index 10 is the first place of group 2. No server there is
    // recommended, so the default falls on whichever server the sorting puts first.
    EXPECT_EQ(Ids(panel->mServiceMap)[10], "13");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSetverID"), "13");
}

TEST_F(ServerList, TheStoredServerIsKeptOnceWrittenAndReplacedWhenUnknown) {
    // Server 1 is recommended and would be the default, so keeping 2 shows that the stored id goes
    // before the default.
    SetServers({Server("1", 1), Server("2"), Server("3")});
    // The preference has to be written before Open, because the panel settles its server while
    // opening.
    engine::PlayerPrefs::SetString("LastSetverID", "2");
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSetverID"), "2");  // not the default 1
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "S2");
    world.mgr().CloseUI("LoginUIPanel");
    world.Step();

    engine::PlayerPrefs::SetString("LastSetverID", "99");  // no longer in the list
    // The recommended server 5 is listed second but sorted first, so the fallback is seen to use
    // the ordered list and not the order given here.
    SetServers({Server("4"), Server("5", 1)});
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSetverID"), "5");  // the first of the ordered list
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "S5");
}

TEST_F(ServerList, StateTexts) {
    struct Row {
        int state, isNew, recommended;
        const char* key;  // nullptr: empty
    };
    // The rows fix which condition wins. State 4 beats everything, recommended beats new, and new
    // beats the plain state. States 1 to 3 have texts of their own, while 0 and the unknown 7 give
    // an empty text.
    const Row rows[] = {
        {4, 1, 1, "login_6"}, {1, 1, 1, "login_18"}, {0, 1, 0, "login_7"}, {1, 0, 0, "login_3"},
        {2, 0, 0, "login_4"}, {3, 0, 0, "login_5"},  {0, 0, 0, nullptr},   {7, 0, 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.state) + "/" + std::to_string(r.isNew) + "/" + std::to_string(r.recommended));
        EXPECT_EQ(LoginUIPanel::GetState(r.state, r.isNew, r.recommended), r.key ? Text(r.key) : std::string());
    }
    // If a text were missing from the table, two empty strings could compare equal above. This
    // check makes sure that the comparisons meant something.
    for (const char* key : {"login_3", "login_4", "login_5", "login_6", "login_7", "login_18"})
        EXPECT_FALSE(Text(key).empty()) << key;
}

TEST_F(ServerList, CellsLieInTwoColumnsOfFiveRows) {
    SetServers(Servers(20));
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(TapPanel("ShowAccountInfo/ClickToChangeLabel"));
    // Cells exist only for the page on show, so page 2 must be chosen before servers 11 to 20 can
    // be found.
    ASSERT_TRUE(TapPanel("ServerOption/ServerCountPanel/ServerCount/2"));
    // Index 13 is server "14" of page 2: right column, second row.
    engine::GameObject* cell = world.FindAny(Path("ServerOption/ServerList/14"));
    ASSERT_NE(cell, nullptr);
    // Cells fill row by row, 242 units apart across and 68 down, from (-22, 85). Server 14 is the
    // fourth of its page, index 3: column 3 % 2 = 1 gives x = 220, and row 3 / 2 = 1 gives y = 85
    // - 68 = 17. Server 20 in row 4 lands at 85 - 272 = -187.
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3(220, 17, 0));
    EXPECT_EQ(world.FindAny(Path("ServerOption/ServerList/11"))->transform()->localPosition(), engine::Vector3(-22, 85, 0));
    EXPECT_EQ(world.FindAny(Path("ServerOption/ServerList/20"))->transform()->localPosition(),
              engine::Vector3(220, -187, 0));
    EXPECT_EQ(world.LabelText(Path("ServerOption/ServerList/14/ServerIntervalLabel")), "[502908]S14[-] " + Text("login_3"));
}

TEST_F(ServerList, ChoosingAServerOrTheLastServerReturnsToTheAccountInfo) {
    // State 4 marks this server as closed. It is the twelfth server, so it shares page 2 with 11.
    game::ServerIp closed = Server("12", 0, 0, 12, 4);
    std::vector<game::ServerIp> servers = Servers(11);
    servers.push_back(closed);
    SetServers(servers);
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(TapPanel("ShowAccountInfo/ClickToChangeLabel"));
    EXPECT_EQ(Label("ServerOption/LastLoginInfoLabel"), "[e5d414]S11 " + Text("login_3") + "[-]");  // the default
    EXPECT_EQ(Label("ServerOption/LastLoginLabel"), Text("login_10"));
    ASSERT_TRUE(TapPanel("ServerOption/ServerCountPanel/ServerCount/2"));
    EXPECT_EQ(Label("ServerOption/ServerList/12/ServerIntervalLabel"), "[502908]S12[-] " + Text("login_6"));
    // A closed server can still be chosen: the tap stores it and returns to the account info like
    // any other.
    ASSERT_TRUE(TapPanel("ServerOption/ServerList/12"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSetverID"), "12");
    EXPECT_TRUE(world.IsVisible(Path("ShowAccountInfo")));
    EXPECT_FALSE(world.IsVisible(Path("ServerOption")));
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "S12");
    EXPECT_EQ(game::GlobalConfig::GAME_SERVER_NAME_EX, "S12");
    ASSERT_TRUE(panel->GetCurServer());
    EXPECT_EQ(panel->GetCurServer()->id, "12");

    // The last server: the list opens again and its top line takes the stored server.
    ASSERT_TRUE(TapPanel("ShowAccountInfo/ClickToChangeLabel"));
    EXPECT_EQ(Label("ServerOption/LastLoginInfoLabel"), "[e5d414]S12 " + Text("login_6") + "[-]");
    // Page 1 does not hold server 12, so the tap on the top line has to work without that server's
    // cell on show.
    ASSERT_TRUE(TapPanel("ServerOption/ServerCountPanel/ServerCount/1"));
    ASSERT_TRUE(TapPanel("ServerOption/LastLoginInfoLabel"));
    EXPECT_TRUE(world.IsVisible(Path("ShowAccountInfo")));
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "S12");
}

TEST_F(ServerList, AnEmptyListLeavesNoChosenServer) {
    SetServers({});
    LoginUIPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->GetCurServer());
    EXPECT_EQ(Label("ShowAccountInfo/ServerNameLabel"), "");
    // With nothing to choose from, no default is written, so a later list meets no stale id.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastSetverID"));
    ASSERT_TRUE(TapPanel("ShowAccountInfo/ClickToChangeLabel"));
    // The colour tags stay while name and state are empty, and the space that parts them in a
    // filled line is gone too.
    EXPECT_EQ(Label("ServerOption/LastLoginInfoLabel"), "[e5d414][-]");
}

}  // namespace
}  // namespace logintest::server_list_test
