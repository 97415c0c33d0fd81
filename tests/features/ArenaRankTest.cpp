// Both arenas' rank pages against the game peer, on the shipped first scene: the arena screen's
// rank tab (pages from 1) and the real-time arena panel's rank list (pages from 0), paged with
// their own buttons, rows reused by position and named by place, the prizes, the own row found
// on request, and a row's tap asking for its player; the bytes the peer received.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "features/pvp/AsyncPvpUIPanel.h"
#include "features/pvp/SyncPvpPanel.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightServerRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "protocol/fight/PVPMsgSender.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::arena_rank_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// The player's own role id: handed to the client in SetUp and given to one real-time row in the
// last test. Rows from Places start at id 101, so none of them is the player by accident.
constexpr int32_t kSelf = 7;
// The paths end in a slash, so a child's path is appended as it stands. Both Ranks panes hold a
// ScrollView with GridParent/Grid inside it, which is what lets Grid, RowNames, Text and CutAtTop
// take either one.
constexpr const char* kArena = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/";
constexpr const char* kArenaRanks = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/Info/PVPFunction/1Rank/Ranks/";
constexpr const char* kSyncRank = "UI Root/Camera/SyncPvpPanel/RealPanel/Content/Rank/";
constexpr const char* kSyncRanks = "UI Root/Camera/SyncPvpPanel/RealPanel/Content/Rank/Ranks/";

// One ranking row: place, role id, name, hero (0: no leader) and level.
struct Row {
    int32_t place;
    int32_t roleId;
    std::string name;
    // The defaults let a braced row give just place, role id and name. A zero here makes ArenaPage
    // send the row without any hero, while RealTimePage sends the number as it is.
    int32_t heroNo = 30000002;
    int32_t level = 20;
};

// Ids and names follow from the place, so a test can work out what a row must show or send:
// Places(11, 4) gives places 11 to 14, role ids 111 to 114 and names R11 to R14.
std::vector<Row> Places(int32_t first, int32_t count) {
    std::vector<Row> rows;
    for (int32_t p = first; p < first + count; ++p)
        rows.push_back({p, 100 + p, std::string("R").append(std::to_string(p))});
    return rows;
}

std::shared_ptr<RankArenaResp> ArenaPage(const std::vector<Row>& rows) {
    auto reply = std::make_shared<RankArenaResp>();
    reply->setResult(1);
    RecordList<ArenaRe> list;
    for (const Row& r : rows) {
        auto e = std::make_shared<ArenaRe>();
        // Kept different from both the place and the role id, so a request carrying the wrong one
        // shows in its bytes: place 3 has arena id 503 and role id 103.
        e->setArenaId(500 + r.place);
        e->setRoleId(r.roleId);
        e->setRoleName(r.name);
        e->setPlace(r.place);
        e->setMaxPlace(r.place);
        RecordList<FightDeployDetailRe> heroes;
        // A row without a leader is sent with an empty hero list and size 0, not with a hero
        // numbered 0. The rank tab then shows level 0 for it and logs the place.
        if (r.heroNo) {
            auto h = std::make_shared<FightDeployDetailRe>();
            h->setHeroNo(r.heroNo);
            h->setDeployPos(1);
            h->setHeroLevel(r.level);
            heroes.push_back(h);
        }
        e->setSize(static_cast<int32_t>(heroes.size()));
        e->setHeros(heroes);
        list.push_back(e);
    }
    // Count and list are separate fields of the reply, so the count is taken from the finished
    // list to keep the two in step.
    reply->setCount(static_cast<int32_t>(list.size()));
    reply->setList(list);
    return reply;
}

std::shared_ptr<QueryRankResp> RealTimePage(const std::vector<Row>& rows) {
    auto reply = std::make_shared<QueryRankResp>();
    RecordList<QueryRankRes> list;
    for (const Row& r : rows) {
        auto e = std::make_shared<QueryRankRes>();
        e->setRankNum(r.place);
        e->setMilitaryRank(2);
        e->setName(r.name);
        e->setLevel(r.level);
        e->setRoleId(r.roleId);
        e->setHeroId(r.heroNo);
        list.push_back(e);
    }
    reply->setCount(static_cast<int32_t>(list.size()));
    reply->setList(list);
    return reply;
}

class ArenaRank : public ::testing::Test {
protected:
    // The peer's answers are registered before the connection is made, so no request can arrive
    // ahead of its answer. A failed ASSERT ends SetUp at once; gtest then skips the test body but
    // still runs TearDown.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus sign turns the lambda into a plain function pointer, which works because it
        // captures nothing: kSelf is a constant.
        Client::SetRoleIdSource(+[] { return kSelf; });
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kSelf);
        RoleData::Instance().set_UserData(login);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Me");
        RoleData::Instance().set_RoleInfoResp(info);
        // The answer to the store request. OpenArena waits for the shop reply as well as the arena
        // reply, so without this it would give up and return null.
        peer.OnMessage(0xA101, 0xA102, peers::shop::Store(1, 8, 300, 0));
        // The page is looked up at each request, under the lock, because this runs on the peer's
        // thread while a test may be replacing pages. operator[] adds an empty page for a number
        // no test has set, so asking for page 4 is answered with count 0, not left unanswered.
        peer.OnRequest<RankArenaReq>(0xA703, 0xA704, [this](const RankArenaReq& req) {
            std::lock_guard<std::mutex> lock(pagesMutex);
            return ArenaPage(arenaPages[req.getArenaPage()]);
        });
        // The start index serves as the key of a page, not of a row: the list sends 0 for its
        // first ten rows and 1 for the next.
        peer.OnRequest<QueryRankReq>(0xC011, 0xC012, [this](const QueryRankReq& req) {
            std::lock_guard<std::mutex> lock(pagesMutex);
            return RealTimePage(realPages[req.getStartIndex()]);
        });
        // The world is stepped while the socket connects. The peer is asked only after the client
        // side has succeeded, and is given up to five seconds to see the connection.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // What is cleared here lives in singletons that outlast the fixture, so a role, a connection
    // or a table left behind would still be there for the next test in the process.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // The bodies of the received messages with this id, in the order the peer holds them. The
    // first 24 bytes of each payload are skipped, so a payload must have at least that many; one
    // with nothing after them gives an empty entry, not a missing one.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // The pages the peer answers (its thread reads them).
    void ArenaPageIs(int page, std::vector<Row> rows) {
        std::lock_guard<std::mutex> lock(pagesMutex);
        arenaPages[page] = std::move(rows);
    }
    void RealPageIs(int page, std::vector<Row> rows) {
        std::lock_guard<std::mutex> lock(pagesMutex);
        realPages[page] = std::move(rows);
    }
    // Scrolls the pane's list as a finger would until `path` sits in the middle of its clip.
    void ScrollTo(const std::string& path) {
        // A path outside any list, such as a tab's toggle, is left where it is. For the others the
        // cut at + 10 keeps the ten letters of "ScrollView" and drops the slash, which gives the
        // path of the list itself.
        const size_t at = path.find("ScrollView/");
        if (at == std::string::npos) return;
        engine::GameObject* viewObject = world.FindAny(path.substr(0, at + 10));
        engine::GameObject* target = world.FindAny(path);
        auto* view = viewObject ? viewObject->GetComponent<widgets::UIScrollView>() : nullptr;
        widgets::UIPanel* panel = view ? view->panel() : nullptr;
        if (!panel || !target) return;
        const engine::Vector3 local = view->transform()->InverseTransformPoint(target->transform()->position());
        // The clip offset that would put the target in the middle. With the base clip centred on
        // 0, no offset yet and the target at y -300, want is -300 and the move below is 0 + 300:
        // the content goes up by 300. Only the vertical axis is touched.
        const float want = local.y - panel->baseClipRegion().y;
        view->MoveRelative(engine::Vector3(0, panel->clipOffset().y - want, 0));
        world.Step();
    }
    // Taps `path` (scrolled into view) and waits for the request it sends and the frames after
    // its reply.
    // A player taps a screen that has settled: frames until the target stands still (a scroll
    // view springing back or a row still being placed would move it between press and release).
    void SettleAt(const std::string& path) {
        engine::GameObject* go = world.FindAny(path);
        if (go == nullptr) return;
        engine::Vector3 last = go->transform()->position();
        // Still means two frames in a row with exactly the same position. The limit of 30 frames
        // keeps a target that never rests from hanging the test; the tap then goes ahead anyway.
        for (int i = 0; i < 30; ++i) {
            world.Step();
            const engine::Vector3 now = go->transform()->position();
            if (now == last) return;
            last = now;
        }
    }
    bool TapAndWait(const std::string& path, int32_t id) {
        // Counted before the tap, so an earlier request with the same id cannot pass for the one
        // this tap sends.
        const size_t before = Bodies(id).size();
        ScrollTo(path);
        SettleAt(path);
        if (!world.Tap(path)) return false;
        if (!RunUntil([&] { return Bodies(id).size() > before; })) return false;
        // The wait above ends when the request has reached the peer, not when its reply has been
        // handled. These frames give the reply time to come in, and callers that need the new rows
        // still wait for their number with RunUntil.
        for (int i = 0; i < 6; ++i) world.Step();
        return true;
    }
    engine::Transform* Grid(const char* pane) const {
        engine::GameObject* go = world.FindAny(std::string(pane) + "ScrollView/GridParent/Grid");
        return go ? go->transform() : nullptr;
    }
    std::vector<std::string> RowNames(const char* pane) const {
        // Names come in child order, which is how the tests see the sorting, and inactive children
        // count too. A missing grid gives an empty list, so a wait on the number of rows simply
        // goes on until the pane exists.
        std::vector<std::string> names;
        if (engine::Transform* grid = Grid(pane))
            for (int i = 0; i < grid->childCount(); ++i) names.push_back(grid->GetChild(i)->gameObject()->name());
        return names;
    }
    std::string Text(const char* pane, const std::string& path) const { return world.LabelText(pane + std::string("ScrollView/GridParent/Grid/") + path); }
    // How far the widget's top stands past the part of its list's clip drawn in full (the clip's
    // top edge less its softness), in the list's units; 0 or less when it shows whole at the top.
    float CutAtTop(const char* pane, const std::string& path) const {
        engine::GameObject* view = world.FindAny(std::string(pane) + "ScrollView");
        engine::GameObject* go = world.FindAny(std::string(pane) + "ScrollView/" + path);
        auto* panel = view ? view->GetComponent<widgets::UIPanel>() : nullptr;
        auto* widget = go ? go->GetComponent<widgets::UIWidget>() : nullptr;
        // A missing list or widget gives a huge distance, so a check for 0 or less fails instead
        // of passing on nothing.
        if (!panel || !widget) return 1e6f;
        const engine::Vector4 clip = panel->finalClipRegion();
        float top = -1e6f;
        for (const engine::Vector3& corner : widget->worldCorners())
            top = std::max(top, view->transform()->InverseTransformPoint(corner).y);
        // The clip holds its centre in y and its height in w. With centre 0, height 400 and
        // softness 10 the fully drawn part ends at 190, so a widget whose top is at 195 gives 5:
        // cut by five units.
        return top - (clip.y + clip.w * 0.5f - panel->clipSoftness.y);
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        // Active in the hierarchy, so a hidden parent hides the child too. An object that does not
        // exist counts as not shown, which is what the check for row 15 on a page of four rows
        // relies on.
        return go && go->activeInHierarchy();
    }
    void Shot(const char* name) {
        const auto shots = world.dataPath() / "arena_rank_shots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(world.Screenshot(shots / name));
    }
    AsyncPvpUIPanel* OpenArena(int32_t place) {
        auto query = std::make_shared<QueryArenaResp>();
        query->setResult(1);
        query->setPlace(place);
        query->setMaxPlace(place);
        // The reply is set up before the screen opens, because opening sends the request. The
        // place given here is the player's own.
        peer.OnMessage(0xA701, 0xA702, query);
        if (!world.mgr().OpenUI("AsyncPvpUIPanel")) return nullptr;
        AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
        // Both replies must be in before a test goes on; the store's comes from the answer set in
        // SetUp.
        if (!screen || !RunUntil([&] { return screen->GetQueryResp() && screen->GetShopResp(); })) return nullptr;
        return screen;
    }

    // Members are destroyed in reverse order, so the world goes before the peer it talks to.
    peers::GamePeer peer;
    testing::ShippedWorld world;
    // Guards both maps below: the tests write them on their own thread and the peer's handlers
    // read them on another.
    std::mutex pagesMutex;
    // Keyed by the page number as the request carries it: the arena's first page is 1, the
    // real-time list's is 0.
    std::map<int, std::vector<Row>> arenaPages, realPages;
};

TEST_F(ArenaRank, TheRankTabPagesWithItsButtonsReusingRowsByPosition) {
    std::vector<Row> first = Places(1, 10);
    // Place 2 is sent ahead of place 1, yet the rows must come out as 1 to 10, so the list has to
    // be put in order of place on arrival.
    std::swap(first[0], first[1]);  // out of order
    // Two rows bear the player's name, and both must show the own mark: the match is by name and
    // does not stop at the first hit.
    first[4].name = "Me";
    first[7].name = "Me";
    first[9].heroNo = 0;  // no leader
    ArenaPageIs(1, first);
    ArenaPageIs(2, Places(11, 4));
    testsupport::LogCapture log;
    // The player's own place is 13, which falls on the second page, where row 13 is called R13 and
    // must stay unmarked.
    ASSERT_NE(OpenArena(13), nullptr);
    EXPECT_TRUE(Bodies(0xA703).empty()) << "the match tab first";

    ASSERT_TRUE(TapAndWait(std::string(kArena) + "Info/Toggles/Toggle1", 0xA703));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kArenaRanks).size() == 10; }));
    EXPECT_TRUE(Shown(std::string(kArenaRanks) + "ScrollView")) << "the rank pane";
    EXPECT_FALSE(Shown(std::string(kArena) + "Info/PVPFunction/0Match"));
    EXPECT_EQ(RowNames(kArenaRanks), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    struct Line {
        const char* row;
        const char* name;
        const char* level;
        const char* gold;
        const char* courage;
        const char* money;
        bool me;
    } lines[] = {
        {"1", "R1", "Lv:20", "100", "50", "20000", false},
        {"2", "R2", "Lv:20", "20", "10", "5000", false},
        {"5", "Me", "Lv:20", "20", "10", "5000", true},
        {"8", "Me", "Lv:20", "20", "10", "5000", true},
        {"10", "R10", "Lv:0", "20", "10", "5000", false},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.row);
        const std::string row = l.row;
        EXPECT_EQ(Text(kArenaRanks, row + "/LabelName"), l.name);
        EXPECT_EQ(Text(kArenaRanks, row + "/LabelLv"), l.level);
        EXPECT_EQ(Text(kArenaRanks, row + "/Head/LabelRank"), row);
        EXPECT_EQ(Text(kArenaRanks, row + "/Grid/LabelGetGold"), l.gold);
        EXPECT_EQ(Text(kArenaRanks, row + "/Grid/LabelGetPvpMoney"), l.courage);
        EXPECT_EQ(Text(kArenaRanks, row + "/Grid/LabelGetMoney"), l.money);
        EXPECT_EQ(Shown(std::string(kArenaRanks) + "ScrollView/GridParent/Grid/" + row + "/Sprite_Me"), l.me);
    }
    EXPECT_TRUE(log.Contains("place 10 has no leader"));
    // Page 1: no previous button, the grid at zero, the next button half a cell below the last row.
    engine::Transform* grid = Grid(kArenaRanks);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(Shown(std::string(kArenaRanks) + "ScrollView/PageLast"));
    EXPECT_EQ(grid->localPosition(), engine::Vector3(0, 0, 0));
    ASSERT_TRUE(Shown(std::string(kArenaRanks) + "ScrollView/PageNext"));
    const float cell = grid->gameObject()->GetComponent<widgets::UIGrid>()->cellHeight;
    const engine::Vector3 last = grid->GetChild(9)->localPosition();
    // Adding the positions of GridParent and the grid brings the row's position into the scroll
    // view's space, where the button is placed. With cells 100 high and the last row at y -900,
    // the button stands at -950 plus those two offsets.
    EXPECT_EQ(world.FindAny(std::string(kArenaRanks) + "ScrollView/PageNext")->transform()->localPosition(),
              last + grid->parent()->localPosition() + grid->localPosition() - engine::Vector3(0, cell * 0.5f, 0));
    Shot("arena_rank_page1.png");

    // Four rows after ten: six destroyed, the rest refilled in place; no next page.
    engine::GameObject* firstRow = grid->GetChild(0)->gameObject();
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/PageNext", 0xA703));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kArenaRanks).size() == 4; }));
    EXPECT_EQ(grid->GetChild(0)->gameObject(), firstRow) << "reused by position";
    EXPECT_EQ(RowNames(kArenaRanks), (std::vector<std::string>{"11", "12", "13", "14"}));
    EXPECT_FALSE(Shown(std::string(kArenaRanks) + "ScrollView/GridParent/Grid/15"));
    EXPECT_FALSE(Shown(std::string(kArenaRanks) + "ScrollView/PageNext"));
    EXPECT_TRUE(Shown(std::string(kArenaRanks) + "ScrollView/PageLast"));
    // From the second page on the grid sits 56 lower, leaving room at the top for the
    // previous-page button.
    EXPECT_EQ(grid->localPosition(), engine::Vector3(0, -56, 0));
    EXPECT_FALSE(Shown(std::string(kArenaRanks) + "ScrollView/GridParent/Grid/13/Sprite_Me")) << "by name, not by place";
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/PageLast", 0xA703));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kArenaRanks).size() == 10; }));

    // A page whose first place is 21 is page 3: the buttons ask for 2 and 4 (pages are not
    // clamped: page 4 is empty and keeps page 3 on screen).
    AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
    // Handed straight to the list, so no request is recorded for it. Ten rows make a full page,
    // which keeps the next button available for the tap that follows.
    screen->rank->SetRanksData(ArenaPage(Places(21, 10))->getList());
    EXPECT_EQ(screen->rank->GetCurPage(), 3);
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/PageNext", 0xA703));
    EXPECT_EQ(RowNames(kArenaRanks).front(), "21") << "an empty page keeps the page";
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/PageLast", 0xA703));
    // Five requests, from the tab, next, previous, next and previous. The page travels as two
    // bytes, high byte first.
    EXPECT_EQ(Bodies(0xA703), (std::vector<Bytes>{{0, 1}, {0, 2}, {0, 1}, {0, 4}, {0, 2}}));
}

TEST_F(ArenaRank, MyRankAsksForThePlayersPageAndScrollsToTheOwnRow) {
    ASSERT_NE(OpenArena(1), nullptr);
    // c = 100, h = the clip height of the list's panel, ten rows a page.
    auto* view = world.FindAny(std::string(kArenaRanks) + "ScrollView");
    ASSERT_NE(view, nullptr);
    const float h = view->GetComponent<widgets::UIPanel>()->baseClipRegion().w;
    struct Case {
        int32_t place;  // the player's place
        int32_t page;   // asked for
        // For place 9 the plain formula would give 8 x 100 - 180 = 620, but the expected move is
        // the one to the end of the list. The extra 56 on page 2 equals the grid's shift there.
        float offset;   // the move to the own row
    } cases[] = {
        {1, 1, 0},                     // index 0: 0 x c - 180 < 0, no move
        {4, 1, 3 * 100 - 180},         // index 3: i x c - 180
        {9, 1, 1000 - h + 56},         // index 8 of 10 on page 1: c x 10 - h, + 56 for a full page
        {19, 2, 1000 - h + 56 + 56},   // the same on page 2: 56 more
    };
    AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
    ASSERT_TRUE(TapAndWait(std::string(kArena) + "Info/Toggles/Toggle1", 0xA703));
    EXPECT_TRUE(Shown(std::string(kArena) + "Info/Card/ButtonMyRank"));
    engine::Transform* grid = Grid(kArenaRanks);
    // A round cell height keeps the expected offsets easy to work out. It must be set before the
    // rows are laid out by SetRanksData below.
    grid->gameObject()->GetComponent<widgets::UIGrid>()->cellHeight = 100;
    auto* scroll = view->GetComponent<widgets::UIScrollView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        std::vector<Row> rows = Places((c.page - 1) * 10 + 1, 10);
        // The own row is told by its name, so just the row at the player's place gets it. Place 19
        // is index 8 of the rows 11 to 20.
        for (Row& r : rows)
            if (r.place == c.place) r.name = "Me";
        ArenaPageIs(c.page, rows);
        // The page to ask for follows from this place: 4 and 9 lead to page 1, 19 to page 2.
        screen->GetQueryResp()->setPlace(c.place);
        // The page is on screen already: the scroll view's reset is where the move starts.
        screen->rank->SetRanksData(ArenaPage(rows)->getList());
        for (int i = 0; i < 3; ++i) world.Step();
        scroll->ResetPosition();
        // Measured after the reset, so that the check compares the move alone and not where the
        // view happened to stand.
        const float start = view->transform()->localPosition().y;
        const size_t before = Bodies(0xA703).size();
        ASSERT_TRUE(world.Tap(std::string(kArena) + "Info/Card/ButtonMyRank"));
        // Waits for the request and for showSelf to drop, so that the position is read after the
        // move to the own row.
        ASSERT_TRUE(RunUntil([&] { return Bodies(0xA703).size() > before && !screen->rank->showSelf; }));
        EXPECT_EQ(Bodies(0xA703).back(), (Bytes{0, static_cast<uint8_t>(c.page)}));
        EXPECT_FLOAT_EQ(view->transform()->localPosition().y - start, c.offset);
    }
}

TEST_F(ArenaRank, ARowsHeadOrCheckButtonAsksForItsPlayerWithTheArenaId) {
    ArenaPageIs(1, Places(1, 5));
    ASSERT_NE(OpenArena(3), nullptr);
    ASSERT_TRUE(TapAndWait(std::string(kArena) + "Info/Toggles/Toggle1", 0xA703));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kArenaRanks).size() == 5; }));
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/GridParent/Grid/3/Head/Icon", 0xAB07));
    // The peer has no answer registered for 0xAB07, so the loading screen is closed by hand before
    // the next tap.
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(TapAndWait(std::string(kArenaRanks) + "ScrollView/GridParent/Grid/4/ButtonCheck", 0xAB07));
    NetDelayMgr::Instance().CloseLoadingUI();
    // otherRoleId, arenaId.
    EXPECT_EQ(Bodies(0xAB07), (std::vector<Bytes>{{0, 0, 0, 103, 0, 0, 0x01, 0xF7}, {0, 0, 0, 104, 0, 0, 0x01, 0xF8}}));
    AsyncPvpUIPanel::get_Instance()->rank->QueryOtherInfo(99);
    // A few frames in which a request would have gone out, before the count is checked to be still
    // two.
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(Bodies(0xAB07).size(), 2u) << "a place not shown sends nothing";
}

TEST_F(ArenaRank, TheRealTimeListPagesFromZeroWithSpritesForTheTopThree) {
    std::vector<Row> first = Places(1, 10);
    // The row keeps role id 110 and still sorts last, but is named 150, gets a prize of 0 and has
    // its place logged.
    first[9].place = 150;  // outside every prize band
    RealPageIs(0, first);
    // The first three rows arrive out of order, and places 16 and 17 share role id 116: the repeat
    // is logged, but both rows stay in the list. Seven rows are fewer than numInPage, so there is
    // no next page.
    RealPageIs(1, {{13, 113, "R13"}, {11, 111, "R11"}, {12, 112, "R12"}, {14, 114, "R14"},
                   {15, 115, "R15"}, {16, 116, "R16"}, {17, 116, "Twice"}});
    testsupport::LogCapture log;
    ASSERT_TRUE(world.mgr().OpenUI("SyncPvpPanel"));
    SyncPvpPanel* panel = SyncPvpPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rank->numInPage, 10);
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/SyncPvpPanel/RealPanel/Tag/tag2"));  // the rank tab asks for page 0
    ASSERT_TRUE(RunUntil([&] { return RowNames(kSyncRanks).size() == 10; }));
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FALSE(Shown(std::string(kSyncRank) + "NoRankLabel"));
    EXPECT_FALSE(Shown(std::string(kSyncRanks) + "ScrollView/PageLast"));
    EXPECT_TRUE(Shown(std::string(kSyncRanks) + "ScrollView/PageNext"));
    EXPECT_EQ(Grid(kSyncRanks)->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_LE(CutAtTop(kSyncRanks, "GridParent/Grid/1"), 0.0f) << "the first row whole inside the list";
    struct Line {
        const char* row;
        bool sprite;
        const char* money;
    } lines[] = {{"1", true, "800"}, {"3", true, "500"}, {"4", false, "450"}, {"7", false, "400"}, {"150", false, "0"}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.row);
        const std::string row = std::string(kSyncRanks) + "ScrollView/GridParent/Grid/" + l.row + "/";
        // Sprite and label exclude each other: places 1 to 3 show a sprite named after the place,
        // and the rest show the place as text.
        EXPECT_EQ(Shown(row + "Head/SpriteRank"), l.sprite);
        EXPECT_EQ(Shown(row + "Head/LabelRank"), !l.sprite);
        if (l.sprite) {
            EXPECT_EQ(world.FindAny(row + "Head/SpriteRank")->GetComponent<widgets::UISprite>()->spriteName(), l.row);
        } else {
            EXPECT_EQ(world.LabelText(row + "Head/LabelRank"), l.row);
        }
        EXPECT_EQ(world.LabelText(row + "Award/MoneyNum"), l.money) << "the arena money of the place's band";
        ASSERT_TRUE(Shown(row + "Award/icon")) << "the award reads as arena money, not as points";
        EXPECT_EQ(world.FindAny(row + "Award/icon")->GetComponent<widgets::UISprite>()->spriteName(), "kuafumoney");
        EXPECT_EQ(world.LabelText(row + "LabelLv"), "等级：20");
        EXPECT_EQ(world.LabelText(row + "Military/Label"), "白银");
    }
    EXPECT_TRUE(log.Contains("rank is not in KuafuPrize.xml range, rank: 150"));
    Shot("realtime_rank_page0.png");

    // Seven after ten: three destroyed, sorted 11, 12, 13, ...; the role id twice logged.
    ASSERT_TRUE(TapAndWait(std::string(kSyncRanks) + "ScrollView/PageNext", 0xC011));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kSyncRanks).size() == 7; }));
    EXPECT_EQ(RowNames(kSyncRanks), (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17"}));
    EXPECT_TRUE(log.Contains("Twicehas repeat id, id: 116"));
    EXPECT_EQ(panel->rank->GetCurPage(), 1);
    EXPECT_TRUE(Shown(std::string(kSyncRanks) + "ScrollView/PageLast"));
    EXPECT_FALSE(Shown(std::string(kSyncRanks) + "ScrollView/PageNext"));
    EXPECT_EQ(Grid(kSyncRanks)->localPosition(), engine::Vector3(0, -56, 0));
    EXPECT_LE(CutAtTop(kSyncRanks, "PageLast"), 0.0f) << "the previous-page button whole above the rows";
    ASSERT_TRUE(TapAndWait(std::string(kSyncRanks) + "ScrollView/GridParent/Grid/15/Head/Icon", 0xAB07));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(TapAndWait(std::string(kSyncRanks) + "ScrollView/PageLast", 0xC011));
    // The tab, next and previous each asked once, with the page as four bytes.
    EXPECT_EQ(Bodies(0xC011), (std::vector<Bytes>{{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}}));
    // Page 0 again: the list is placed while the button still stands over the rows.
    ASSERT_TRUE(RunUntil([&] { return RowNames(kSyncRanks).size() == 10; }));
    EXPECT_LE(CutAtTop(kSyncRanks, "GridParent/Grid/1"), 0.0f) << "the first row whole inside the list";
    // Role id 115 is followed by an arena id of 0, unlike the arena's rank tab, which sends the
    // row's own arena id.
    EXPECT_EQ(Bodies(0xAB07), (std::vector<Bytes>{{0, 0, 0, 115, 0, 0, 0, 0}}));
}

TEST_F(ArenaRank, TheRealTimeOwnRankButtonCentresTheOwnRowAndAnEmptyPageWaits) {
    RealPageIs(0, Places(1, 10));
    ASSERT_TRUE(world.mgr().OpenUI("SyncPvpPanel"));
    SyncPvpPanel* panel = SyncPvpPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // The rank tab: its page 0 and the own-rank button.
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/SyncPvpPanel/RealPanel/Tag/tag2"));
    ASSERT_TRUE(RunUntil([&] { return RowNames(kSyncRanks).size() == 10; }));
    const std::string label = std::string(kSyncRank) + "NoRankLabel";
    // An empty page while locating: the label stays hidden and the flag waits for a page.
    std::vector<Row> own = Places(11, 10);
    // Index 4 of the places 11 to 20 is place 15. The row carries the player's role id as well as
    // the name.
    own[4] = {15, kSelf, "Me"};
    // The own-rank request 0xC019 is answered with the same message id as a page request, so the
    // reply does not tell the two apart; isMyRankShow is what marks that a page is awaited for
    // locating.
    peer.OnMessage(0xC019, 0xC012, RealTimePage({}));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SyncPvpPanel/RealPanel/Role/RoleInfo/MyRankButton"));
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xC019).empty(); }));
    for (int i = 0; i < 6; ++i) world.Step();
    EXPECT_FALSE(Shown(label));
    EXPECT_TRUE(panel->rank->isMyRankShow);
    EXPECT_EQ(Bodies(0xC019), std::vector<Bytes>{Bytes{}}) << "head only";

    peer.OnMessage(0xC019, 0xC012, RealTimePage(own));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SyncPvpPanel/RealPanel/Role/RoleInfo/MyRankButton"));
    // Page 0 holds places 1 to 10, so a row named 15 can only come from the new reply.
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(std::string(kSyncRanks) + "ScrollView/GridParent/Grid/15") != nullptr; }));
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FALSE(panel->rank->isMyRankShow);
    const std::string rows = std::string(kSyncRanks) + "ScrollView/GridParent/Grid/";
    EXPECT_TRUE(Shown(rows + "15/Sprite_Selected"));
    EXPECT_FALSE(Shown(rows + "14/Sprite_Selected"));
    auto* center = Grid(kSyncRanks)->gameObject()->GetComponent<widgets::UICenterOnChild>();
    ASSERT_NE(center, nullptr);
    ASSERT_NE(center->centeredObject(), nullptr);
    EXPECT_EQ(center->centeredObject()->name(), "15");
    EXPECT_FALSE(center->enabled());

    // Without locating, an empty page shows the label and keeps the rows.
    panel->rank->SetRanksData({});
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(world.LabelText(label), XmlFile::Instance().GetFixedText("SyncPvp_1"));
    EXPECT_EQ(RowNames(kSyncRanks).size(), 10u);
    // A re-found row loses its mark on the next page.
    RealPageIs(1, Places(11, 10));
    PVPMsgSender::queryRankInfoReq(1);
    // The row names are 11 to 20 before and after this reply, so they cannot tell when it has
    // arrived; the label going away can.
    ASSERT_TRUE(RunUntil([&] { return !Shown(label); }));
    EXPECT_FALSE(Shown(rows + "15/Sprite_Selected"));
}

}  // namespace
}  // namespace game::arena_rank_test
