// The mine windows on the world map against a game server on 127.0.0.1 in the client as shipped,
// on the test clock, taps through the UI: the mine pop-up (its yield, the occupation refused at
// capacity), the robbery pop-up (protection decided when drawn, an empty reply, a row whose
// occupier is gone), the detail window's start, mining and robbery views with their cards,
// costs, yields and count-downs, and every action with what it sends or refuses.
#include "core/DateTime.h"
#include "core/TimeRecount.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "model/FriendData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/records/MineRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/MineScripts.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::mine_windows_test {
namespace {

namespace mn = peers::mine;

constexpr int64_t kMinute = 60'000;
constexpr int32_t kOpenMine = 5, kRobbedMine = 7;  // rows 1 (one guard place, "money") and 3 (two, a prop)
// Role ids: Bob and Cid as occupiers, Eve as a helper. The ids also name rows and cards in the
// windows, so the paths below are built from them.
constexpr int32_t kBob = 1001, kCid = 1002, kEve = 40;
// Defined before the paths that start with it: within one file such constants are initialised in
// the order they are written, and the others would otherwise be built from an empty string.
const std::string kUi = "UI Root/Camera/";
const std::string kPop = kUi + "MinePanel/RealPanel/";
const std::string kRob = kUi + "MineRobPanel/RealPanel/";
const std::string kDetail = kUi + "MineDetailPanel/RealPanel/";
const std::string kDialog = kUi + "SystemInfoPanel/RealPanel/Info/";

// The time TestClock reports, in milliseconds. SetUp sets it and it then stands still for the
// whole test, which allows exact texts such as "119:30:00". The count-downs run on frame time
// instead, moved by Pass.
int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }

std::string T(const char* key) { return XmlFile::Instance().GetText(key); }

// Fixture for tests that tap through the mine windows on a fixed clock. The usual course is to
// enter the map with two cached mines, open a window on one of them or on a hand-made occupation,
// tap, and compare labels, open windows and the requests received. Ages of mines and occupations
// are given in minutes before Now.
class MineWindowsTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        MineRobData::Clear();
        // The role records are kept here and put back in TearDown, since the tests replace them in
        // a singleton shared by the whole program.
        savedDetail = RoleData::Instance().get_RoleDetail();
        savedInfo = RoleData::Instance().get_RoleInfoResp();
        const DateTime epoch = GlobalData::GetDateTime(0);
        // The wanted date is turned into milliseconds by its distance from the date the game gives
        // for 0, so it is measured on the game's own scale.
        gClockMs = (DateTime::FromParts(2026, 12, 28, 10, 0, 0).Ticks() - epoch.Ticks()) / DateTime::TicksPerMillisecond;
        GlobalData::SetLocalClock(&TestClock);
        // With no difference between server and client, the game's time is exactly the test clock,
        // and ages computed from Now come out to the millisecond.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        SetEnergy(30);
        // One robbery made out of five leaves four, the number the robbery view shows where a test
        // does not set its own.
        SetCounts(1, 5, 0);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setCoin(500);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    void TearDown() override {
        // All windows these tests may leave open are closed, and the step runs before their data
        // goes away.
        for (const char* name : {"MinePanel", "MineRobPanel", "MineDetailPanel", "NewHerosUIPanel", "SystemInfoPanel",
                                 "VIPUIPanel", "GoldBuyTip"})
            UIMgr::Instance()->CloseUI(name);
        world.Step();
        MineRobData::Clear();
        // The friends' invitation sets this tag to 3, and it would outlive the test.
        FriendData::Instance().set_OpenFriendPanelTag(0);
        RoleData::Instance().set_RoleInfoResp(savedInfo);
        RoleData::Instance().set_RoleDetail(savedDetail);
        // The clock of the test is removed before the base tear-down runs.
        GlobalData::SetLocalClock(nullptr);
        WorldMapPeerTest::TearDown();
    }
    static int64_t Now() { return gClockMs; }
    // Replaces the whole role detail by a new record with the energy filled in, so anything else a
    // test needs in it has to be set afterwards.
    static void SetEnergy(int32_t energy) {
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(energy);
        RoleData::Instance().set_RoleDetail(detail);
    }
    std::shared_ptr<RoleDetailResp> savedDetail;
    std::shared_ptr<QueryRoleInfoResp> savedInfo;
    // Sets robberies made, their limit and the purchases used. What is left is limit minus made.
    // An open window is not told; call UpdateCanRobNum to redraw it.
    static void SetCounts(int32_t made, int32_t limit, int32_t bought) {
        MineRobData& data = MineRobData::Instance();
        data.SetRobNum(made);
        data.SetMaxRobNum(limit);
        data.SetBuyRobNum(bought);
    }
    // The map with the own role (guild name `club`) and its two mines: 5 created 30 minutes ago
    // with `occupiers` of its 5 places taken, 7 created 10 minutes ago.
    WorldMapMain* Enter(int32_t occupiers = 0, const std::string& club = "") {
        auto own = wm::Role(kOwnId, "Ann", 30000001, 4, 6);
        own->setClubName(club);
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), own);
        // The mines must be cached before the map is entered. Mine 7 always has one occupier;
        // `occupiers` concerns mine 5.
        WorldMapData::Instance().SaveMineCacheList({mn::MapMine(kOpenMine, 205, 1, Now() - 30 * kMinute, occupiers),
                                                    mn::MapMine(kRobbedMine, 206, 3, Now() - 10 * kMinute, 1)});
        WorldMapMain* map = EnterMap();
        world.Step();
        return map;
    }
    // An occupation of mine `mine` by `occupier` since `minutesAgo`, ending in an hour, with helpers.
    static std::shared_ptr<MineInfoRe> Occupation(int32_t mine, int32_t mineNo, int32_t occupier, int64_t minutesAgo,
                                                  std::vector<std::pair<int32_t, int64_t>> helpers = {}) {
        // Anyone but the own role is called "Bob" here; a test that needs another name sets it on
        // the record.
        auto m = mn::Held(mine, 1, mineNo, occupier, occupier == kOwnId ? "Ann" : "Bob", Now() - minutesAgo * kMinute,
                          Now() + 60 * kMinute);
        RecordList<MineHelpRoleRe> list;
        for (auto [id, ago] : helpers) {
            auto h = std::make_shared<MineHelpRoleRe>();
            h->setRoleId(id);
            h->setRoleName(id == kOwnId ? "Ann" : "Eve");
            h->setHeroNo(30000002);
            // `ago` is when the helper joined, in minutes before now, and it decides which yield
            // periods the helper counts for.
            h->setCreateTime(Now() - ago * kMinute);
            list.push_back(h);
        }
        // The count is taken before the list is moved away, since the size of a moved-from list
        // can't be relied on.
        m->getZlDetail()->setCount(static_cast<int32_t>(list.size()));
        m->getZlDetail()->setHelpRoles(std::move(list));
        return m;
    }
    // The mine pop-up as the arrival opens it.
    MinePanel* OpenPopUp(int32_t mineId) {
        engine::Transform* opened = UIMgr::Instance()->OpenUI("MinePanel");
        MinePanel* popup = opened ? opened->gameObject()->GetComponent<MinePanel>() : nullptr;
        // The mine id is set before the first step, so the window's start already knows which mine
        // to draw.
        if (popup) popup->SetMineId(mineId);
        world.Step();
        return popup;
    }
    MineDetailPanel* Detail() {
        // The step comes first, so that a window opened by the tap just made has started before it
        // is looked at.
        world.Step();
        return MineDetailPanel::Instance();
    }
    bool Shown(const std::string& path) const { return world.IsVisible(path); }
    bool Open(const char* name) const { return UIMgr::Instance()->GetOpenUI(name) != nullptr; }
    std::string Tip() const { return world.LabelText(kWordTip); }
    std::string Text(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    // False also when the object or its collider is missing. A test for a disabled button is
    // therefore worth more beside one that shows the same path exists.
    bool ColliderOn(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* box = go ? go->GetComponent<engine::Collider>() : nullptr;
        return box && box->enabled();
    }
    void Close(const char* name) {
        UIMgr::Instance()->CloseUI(name);
        world.Step();
    }
    // Runs frames for `seconds` of game time, ten times as fast (the connection's clock stays calm).
    void Pass(float seconds) {
        // 3.2 seconds of game time take 0.32 seconds of frames here. The scale goes back to 1
        // afterwards, or the later steps of the test would run fast as well.
        engine::Time::set_timeScale(10.0f);
        world.Advance(seconds / 10.0f);
        engine::Time::set_timeScale(1.0f);
    }
    // The whole payload as the server sees it: the head with the own role and the message id, then
    // the body.
    Bytes Request(int32_t id, const Bytes& body) const { return Cat({ClientHead(kOwnId, id), body}); }
};

TEST_F(MineWindowsTest, TheMinePopUpShowsTheYieldAndOccupiesUpToTheMinesCapacity) {
    struct Case {
        const char* name;
        int32_t occupiers;
        bool opensDetail;
    };
    ASSERT_NE(Enter(), nullptr);
    // Mine 5 has five places, so 4 occupiers is the last number that still lets one in and 5 the
    // first that does not.
    for (const Case& c : {Case{"one place left: the start view", 4, true}, Case{"full: mine_max, the pop-up stays", 5, false}}) {
        SCOPED_TRACE(c.name);
        // Changed in the cached record before the pop-up opens, because the button decides by that
        // record.
        WorldMapData::Instance().GetMineCache(kOpenMine)->setZlNum(c.occupiers);
        ASSERT_NE(OpenPopUp(kOpenMine), nullptr);
        EXPECT_EQ(world.SpriteName(kPop + "Info/OutIcon/Sprite"), "SpecialItem_money") << "a special yield";
        EXPECT_EQ(world.SpriteName(kPop + "Info/OutIcon/Sprite2"), "SpecialItem_money");
        EXPECT_EQ(world.LabelText(kPop + "Info/OutName"), T("money")) << "named by the text of its key";
        // Row 1 yields 10 a minute; the two values fill the text's placeholders.
        EXPECT_EQ(world.LabelText(kPop + "Info/OutSpeed"), XmlFile::Instance().GetText("mine_out_speed", {"10", "1"}));
        EXPECT_EQ(world.LabelText(kPop + "Info/Time"), "119:30:00") << "7200 minutes from 30 minutes ago";
        ASSERT_TRUE(world.Tap(kPop + "BtnMine"));
        // The tap acts when a frame runs, so the windows are compared after this step.
        world.Step();
        EXPECT_EQ(Open("MinePanel"), !c.opensDetail);
        ASSERT_EQ(Open("MineDetailPanel"), c.opensDetail);
        if (!c.opensDetail) {
            EXPECT_EQ(Tip(), T("mine_max"));
            // The refused case ends with the pop-up still open; it is closed here to leave nothing
            // for what follows.
            Close("MinePanel");
            continue;
        }
        MineDetailPanel* detail = Detail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->GetView(), MineDetailPanel::View::START);
        EXPECT_EQ(world.LabelText(kDetail + "Info/MineName"), "铜矿");
        EXPECT_EQ(world.LabelText(kDetail + "Info/StartMine/Time"), "119" + T("time_hour") + "30" + T("time_minute"));
        // 7200 minutes less the 30 already gone leave 7170, at 10 for each.
        EXPECT_EQ(world.LabelText(kDetail + "Info/StartMine/Reward"), std::to_string(7170 * 10)) << "7170 periods of 60 s";
        EXPECT_TRUE(Shown(kDetail + "Grid/0/StartMine"));
        // One card for the occupier and one for each guard place, so "Grid/2" does not exist for
        // this mine.
        EXPECT_TRUE(Shown(kDetail + "Grid/1")) << "guardNo 1: two cards";
        EXPECT_FALSE(Shown(kDetail + "Grid/2"));
        Close("MineDetailPanel");
    }

    // A prop's yield: its icon and name.
    ASSERT_NE(OpenPopUp(kRobbedMine), nullptr);
    // Row 3 yields a prop, so icon and name come from the prop table and not from a text key.
    const PropInfo* prop = XmlFile::Instance().GetPropInfo(38100001);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(world.SpriteName(kPop + "Info/OutIcon/Sprite"), prop->icon);
    EXPECT_EQ(world.LabelText(kPop + "Info/OutName"), prop->name);
}

TEST_F(MineWindowsTest, TheStartViewCostsEnergyAndStartsTheOccupationLineUp) {
    ASSERT_NE(Enter(), nullptr);
    // An occupation costs 5 energy. With 3 the amount is drawn in red and a tap on a card must
    // lead nowhere.
    SetEnergy(3);
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    // The view is opened straight from the cached mine, without the pop-up, so the energy check
    // seen here is the detail window's own.
    detail->InitStartMine(WorldMapData::Instance().GetMineCache(kRobbedMine));
    world.Step();
    EXPECT_EQ(world.LabelText(kDetail + "Info/StartMine/Cost"), "[ff0000]3[8b3609]/5" + T("bag_use_subType_EnergyBag"));
    EXPECT_TRUE(Shown(kDetail + "Grid/2")) << "guardNo 2: three cards";
    // Row 3 lasts 120 minutes and 10 are gone. The 110 left hold 11 periods of 600 seconds at 5,
    // which gives 55.
    EXPECT_EQ(world.LabelText(kDetail + "Info/StartMine/Reward"), "55") << "110 minutes left: 11 periods of 5";
    ASSERT_TRUE(world.Tap(kDetail + "Grid/1"));
    world.Step();
    EXPECT_TRUE(Open("MineDetailPanel")) << "too little energy: no start";
    EXPECT_FALSE(Open("NewHerosUIPanel"));

    // Exactly the cost is enough; the limit itself belongs to the allowed side.
    SetEnergy(5);
    // Drawn again because the cost label is filled by this call and does not follow the role's
    // energy by itself here.
    detail->InitStartMine(WorldMapData::Instance().GetMineCache(kRobbedMine));
    EXPECT_EQ(world.LabelText(kDetail + "Info/StartMine/Cost"), "[8b3609]5[8b3609]/5" + T("bag_use_subType_EnergyBag"));
    ASSERT_TRUE(world.Tap(kDetail + "Grid/2"));
    // The line-up may need several frames to open, so this waits for it and not for a fixed number
    // of steps.
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::get_Instance() != nullptr; }));
    world.Step();
    EXPECT_FALSE(Open("MineDetailPanel"));
    EXPECT_EQ(NewHerosUIPanel::get_Instance()->GetOpType(), NewHerosUIPanel::OperateType::MINE);
    const MineRobData& data = MineRobData::Instance();
    EXPECT_EQ(data.GetTempOpType(), MineRobData::OperateType::MINE);
    EXPECT_EQ(data.tempDeployMineId, kRobbedMine);
    // Nobody is helped or robbed in an own occupation, so the stored role is 0.
    EXPECT_EQ(data.tempDeployRoleId, 0);
}

// The own occupation with one helper: its cards, yield and count-downs; a look at the helper,
// the own card's change of line-up, the invitations and the drop with its push.
TEST_F(MineWindowsTest, TheMiningViewOfTheOccupierInvitesChangesLooksAndDrops) {
    ASSERT_NE(Enter(0, "Oak Hall"), nullptr);
    // Mine 7 (row 3: 10 minutes protected, 600 s periods of 5) held for 25 minutes, Eve for 15.
    const auto held = Occupation(kRobbedMine, 3, kOwnId, 25, {{kEve, 15}});
    // Put in the own-mine cache as well, so that the push after the drop has an entry to remove.
    MineRobData::Instance().SaveSelfMineCacheList({held});
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitIsMinging(held);
    world.Step();
    EXPECT_EQ(detail->GetView(), MineDetailPanel::View::MINING);
    // An occupied card is named by the occupier's id and the helper's, with 0 for the occupier
    // himself. A free place keeps its plain index, as in "Grid/2".
    const std::string own = kDetail + "Grid/" + std::to_string(kOwnId) + "-0";
    const std::string eve = kDetail + "Grid/" + std::to_string(kOwnId) + "-" + std::to_string(kEve);
    EXPECT_EQ(world.LabelText(own + "/IsMining/Name"), "Ann");
    EXPECT_EQ(world.LabelText(eve + "/IsMining/Name"), "Eve");
    EXPECT_TRUE(Shown(kDetail + "Grid/2/StartMine")) << "the free place invites";
    // 25 minutes hold two full periods of 10. Eve joined at minute 10, so the first counts 5 and
    // the second 5 for each of the two: 5 + 10 = 15.
    EXPECT_EQ(world.LabelText(kDetail + "Info/IsMining/Reward"), "15") << "the second period counts twice";
    EXPECT_FALSE(Shown(kDetail + "Info/IsMining/ProtectTime")) << "protection over when drawn";
    EXPECT_EQ(world.LabelText(kDetail + "Info/IsMining/Time"), "01:00:00");
    EXPECT_TRUE(Shown(kDetail + "Info/IsMining/BtnDrop"));

    ASSERT_TRUE(world.Tap(eve));
    ASSERT_TRUE(Sent(0xB213));
    // Mine, occupier, helper: the same triple that names the card.
    EXPECT_EQ(Payloads(0xB213)[0], Request(0xB213, Wire().i32(kRobbedMine).i32(kOwnId).i32(kEve).b));

    // The free place: the guild (with a guild) and the friends.
    ASSERT_TRUE(world.Tap(kDetail + "Grid/2"));
    world.Step();
    EXPECT_EQ(world.LabelText(kDialog + "LabelContent"), T("mine_invite"));
    EXPECT_TRUE(Shown(kDialog + "BtnClose"));
    EXPECT_EQ(world.LabelText(kDialog + "ButtonEnter/Label"), T("mine_guild"));
    ASSERT_TRUE(world.Tap(kDialog + "ButtonEnter"));
    ASSERT_TRUE(Sent(0xB225));
    // Role 0 stands for the guild, as no single friend is chosen.
    EXPECT_EQ(Payloads(0xB225)[0], Request(0xB225, Wire().i32(kRobbedMine).i32(0).b));
    world.Step();
    // The dialog closed with the first choice, so the free place is tapped again to reach the
    // other one.
    ASSERT_TRUE(world.Tap(kDetail + "Grid/2"));
    world.Step();
    EXPECT_EQ(world.LabelText(kDialog + "ButtonCancel/Label"), T("mine_friend"));
    ASSERT_TRUE(world.Tap(kDialog + "ButtonCancel"));
    ASSERT_TRUE(Sent(0xBB01));
    // The tag tells the friends' window what it was opened for; here it is the mine invitation.
    EXPECT_EQ(FriendData::Instance().get_OpenFriendPanelTag(), 3);

    // The drop: the dialog, the request once, the push without "mine_robbed".
    ASSERT_TRUE(world.Tap(kDetail + "Info/IsMining/BtnDrop"));
    world.Step();
    EXPECT_EQ(world.LabelText(kDialog + "LabelContent"), T("mine_drop_tip"));
    ASSERT_TRUE(world.Tap(kDialog + "ButtonEnter"));
    ASSERT_TRUE(Sent(0xB215));
    EXPECT_EQ(Payloads(0xB215)[0], Request(0xB215, Wire().i32(kRobbedMine).i32(kOwnId).b));
    // The button is switched off once the drop is confirmed, before the server has answered, so a
    // second tap can't send the request again.
    EXPECT_FALSE(ColliderOn(kDetail + "Info/IsMining/BtnDrop")) << "not pressed twice";
    // The same kind of push that reports a lost mine: the id list names mine 7 and no other mine
    // comes with it.
    Push(0xB218, mn::Own(1, 5, 0, std::to_string(kRobbedMine), {}, {}));
    ASSERT_TRUE(Sync());
    world.Step();
    EXPECT_FALSE(Open("MineDetailPanel"));
    // Because the drop was asked for here, the window closes without telling the player that the
    // mine was robbed. The next test has the same push without a drop.
    EXPECT_NE(Tip(), T("mine_robbed"));
    EXPECT_EQ(Count(0xB215), 1u);

    // The own card changes the line-up.
    detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitIsMinging(held);
    world.Step();
    ASSERT_TRUE(world.Tap(own));
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::get_Instance() != nullptr; }));
    EXPECT_EQ(MineRobData::Instance().GetTempOpType(), MineRobData::OperateType::CHANGE);
    // The stored role is the occupier of the mine, which is the own role in this case.
    EXPECT_EQ(MineRobData::Instance().tempDeployRoleId, kOwnId);
}

TEST_F(MineWindowsTest, AGuildInvitationWithoutAGuildAndAMineLostWhileShown) {
    ASSERT_NE(Enter(0, ""), nullptr);
    // Row 1 has one guard place, so the single free card is "Grid/1".
    const auto held = Occupation(kOpenMine, 1, kOwnId, 5);
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitIsMinging(held);
    world.Step();
    EXPECT_TRUE(Shown(kDetail + "Info/IsMining/ProtectTime")) << "row 1 protects for 600 minutes";
    // 600 minutes of protection less the 5 gone leave 595, that is 9 hours 55.
    EXPECT_EQ(world.LabelText(kDetail + "Info/IsMining/ProtectTime"), "09:55:00");
    EXPECT_FALSE(Shown(kDetail + "Grid/2")) << "guardNo 1";
    ASSERT_TRUE(world.Tap(kDetail + "Grid/1"));
    world.Step();
    // The guild name is empty, so the choice is refused in the client with a tip; the count at the
    // end of the test shows that no request was sent.
    ASSERT_TRUE(world.Tap(kDialog + "ButtonEnter"));
    world.Step();
    EXPECT_EQ(Tip(), T("mine_no_guild"));

    // No drop was asked for before this push, so the loss is reported as a robbery.
    Push(0xB218, mn::Own(1, 5, 0, std::to_string(kOpenMine), {}, {}));
    ASSERT_TRUE(Sync());
    world.Step();
    EXPECT_FALSE(Open("MineDetailPanel"));
    EXPECT_EQ(Tip(), T("mine_robbed"));
    EXPECT_EQ(Count(0xB225), 0u);
}

TEST_F(MineWindowsTest, AHelperSeesNoDropChangesItsOwnLineUpAndCannotInvite) {
    ASSERT_NE(Enter(), nullptr);
    // Bob has held the mine for 40 minutes, and the own role has helped for the last 20.
    const auto helped = Occupation(kRobbedMine, 3, kBob, 40, {{kOwnId, 20}});
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitIsMinging(helped);
    world.Step();
    EXPECT_FALSE(Shown(kDetail + "Info/IsMining/BtnDrop"));
    // The periods before the own role joined don't count for a helper. The last 20 minutes hold
    // two, each worth 5 for both roles: 2 * 2 * 5 = 20.
    EXPECT_EQ(world.LabelText(kDetail + "Info/IsMining/Reward"), "20") << "two periods, each for the helper and the occupier";
    ASSERT_TRUE(world.Tap(kDetail + "Grid/2"));
    world.Step();
    // A free place is shown to a helper too, but inviting is left to the occupier.
    EXPECT_EQ(Tip(), T("mine_cannot_invite"));
    ASSERT_TRUE(world.Tap(kDetail + "Grid/" + std::to_string(kBob) + "-0"));
    ASSERT_TRUE(Sent(0xB213));
    // The occupier's own card ends in "-0", and that 0 goes out as the helper's id.
    EXPECT_EQ(Payloads(0xB213)[0], Request(0xB213, Wire().i32(kRobbedMine).i32(kBob).i32(0).b));
    ASSERT_TRUE(world.Tap(kDetail + "Grid/" + std::to_string(kBob) + "-" + std::to_string(kOwnId)));
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::get_Instance() != nullptr; }));
    EXPECT_EQ(MineRobData::Instance().GetTempOpType(), MineRobData::OperateType::CHANGE);
    EXPECT_EQ(MineRobData::Instance().tempDeployMineId, kRobbedMine);
    // For a helper the stored role stays the occupier, Bob, since it tells whose occupation the
    // line-up belongs to, not who changes it.
    EXPECT_EQ(MineRobData::Instance().tempDeployRoleId, kBob);
}

// The robbery pop-up's rows: protection ending exactly now is robbable, a millisecond later not.
TEST_F(MineWindowsTest, TheRobberyPopUpGreysTheProtectedAndRobsTheOpenOne) {
    ASSERT_NE(Enter(), nullptr);
    // Row 3 protects for 10 minutes: Bob's ends now, Cid's in a millisecond.
    auto bob = Occupation(kRobbedMine, 3, kBob, 10, {{kEve, 5}})->getZlDetail();
    auto cid = Occupation(kRobbedMine, 3, kCid, 10)->getZlDetail();
    cid->setRoleName("Cid");
    // One millisecond later, which puts the end of protection just ahead of the fixed clock.
    cid->setCreateTime(cid->getCreateTime() + 1);
    auto reply = std::make_shared<QueryMineDetailResp>();
    reply->setResult(1);
    reply->setCount(2);
    reply->setList({bob, cid});
    // Scripted before the tap, since the button sends the request that this answers.
    peer.OnMessage(0xB205, 0xB206, reply);
    ASSERT_NE(OpenPopUp(kRobbedMine), nullptr);
    ASSERT_TRUE(world.Tap(kPop + "BtnRob"));
    ASSERT_TRUE(Sent(0xB205));
    EXPECT_EQ(Payloads(0xB205)[0], Request(0xB205, Wire().i32(kRobbedMine).b));
    const std::string bobRow = kRob + "ScrollView/Grid/" + std::to_string(kBob) + "/";
    const std::string cidRow = kRob + "ScrollView/Grid/" + std::to_string(kCid) + "/";
    // Waits for the second row in the list, so both rows can be compared afterwards.
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(cidRow + "BtnRob") != nullptr; }));
    EXPECT_FALSE(Open("MinePanel"));
    EXPECT_EQ(world.LabelText(bobRow + "Name"), "Bob");
    EXPECT_EQ(world.LabelText(bobRow + "Lv"), XmlFile::Instance().GetText("level", {"10"}));
    EXPECT_EQ(world.LabelText(bobRow + "FightValue"), "10000");
    EXPECT_TRUE(ColliderOn(bobRow + "BtnRob"));
    EXPECT_TRUE(Shown(bobRow + "BtnRob/Label"));
    EXPECT_FALSE(ColliderOn(cidRow + "BtnRob")) << "still protected";
    EXPECT_TRUE(Shown(cidRow + "BtnRob/GrayLabel"));
    EXPECT_FALSE(Shown(cidRow + "BtnRob/Label"));
    EXPECT_EQ(world.SpriteName(cidRow + "BtnRob"), "btn_grey");
    // The tip is for an empty list and stays blank when there are rows.
    EXPECT_EQ(world.LabelText(kRob + "Tip"), "");

    // Bob's occupation in the robbery view: cards by helpers, the yield to the mine's end.
    ASSERT_TRUE(world.Tap(bobRow + "BtnRob"));
    MineDetailPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Open("MineRobPanel"));
    EXPECT_EQ(detail->GetView(), MineDetailPanel::View::ROB);
    EXPECT_TRUE(Shown(kDetail + "Grid/" + std::to_string(kBob) + "-" + std::to_string(kEve)));
    // Unlike the mining view, the robbery view shows no free places: cards are drawn for the
    // occupier and for helpers who are there.
    EXPECT_FALSE(Shown(kDetail + "Grid/2")) << "one helper: two cards";
    // What the mine still yields, not what Bob has gathered: 110 minutes left, 11 periods of 5.
    // Eve's help does not raise it.
    EXPECT_EQ(world.LabelText(kDetail + "Info/RobMine/Reward"), "55");
    EXPECT_EQ(world.LabelText(kDetail + "Info/RobMine/RobNum"), "4");
    EXPECT_FALSE(Shown(kDetail + "Info/RobMine/BtnBuy"));
    EXPECT_FALSE(Shown(kDetail + "Info/RobMine/ProtectTime")) << "protection over exactly now";
    ASSERT_TRUE(world.Tap(kDetail + "Info/RobMine/BtnRob"));
    ASSERT_TRUE(RunUntil([] { return NewHerosUIPanel::get_Instance() != nullptr; }));
    // The start of an occupation closes this window, a robbery does not. Keep the two paths apart
    // when changing either.
    EXPECT_TRUE(Open("MineDetailPanel")) << "the window stays behind the line-up";
    EXPECT_EQ(MineRobData::Instance().GetTempOpType(), MineRobData::OperateType::ROB);
    EXPECT_EQ(MineRobData::Instance().tempDeployMineId, kRobbedMine);
    EXPECT_EQ(MineRobData::Instance().tempDeployRoleId, kBob);
}

TEST_F(MineWindowsTest, RobberiesUsedUpOfferThePurchaseUntilTheLastPurchaseRow) {
    ASSERT_NE(Enter(), nullptr);
    auto bob = Occupation(kRobbedMine, 3, kBob, 30)->getZlDetail();
    // As many made as allowed, so none is left, and the button for buying takes the place of the
    // number.
    SetCounts(5, 5, 0);
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitRobMine(kRobbedMine, bob);
    world.Step();
    EXPECT_TRUE(Shown(kDetail + "Info/RobMine/BtnBuy"));
    EXPECT_FALSE(Shown(kDetail + "Info/RobMine/RobNum"));
    // With no robbery left the same button opens the purchase dialog and not the line-up.
    ASSERT_TRUE(world.Tap(kDetail + "Info/RobMine/BtnRob"));
    world.Step();
    EXPECT_FALSE(Open("NewHerosUIPanel"));
    // The first purchase row: 20 for one more robbery.
    EXPECT_EQ(world.LabelText(kDialog + "LabelContent"), XmlFile::Instance().GetText("mine_buy_rob_num", {"20", "1"}));
    ASSERT_TRUE(world.Tap(kDialog + "ButtonEnter"));
    ASSERT_TRUE(Sent(0xB227));
    EXPECT_EQ(Payloads(0xB227)[0], ClientHead(kOwnId, 0xB227));
    // Switched off while the purchase is under way, so the dialog can't be opened for a second one
    // before the reply.
    EXPECT_FALSE(ColliderOn(kDetail + "Info/RobMine/BtnBuy"));
    // Five made against the new limit of 6 leave one, so the number returns and the purchase
    // button goes.
    Push(0xB228, mn::RobberiesBought(5, 6, 1, 2, -20));
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(Shown(kDetail + "Info/RobMine/BtnBuy")) << "a robbery left";
    EXPECT_EQ(world.LabelText(kDetail + "Info/RobMine/RobNum"), "1");

    // Both purchase rows used: the VIP dialog.
    SetCounts(6, 6, 2);
    // The counts were set behind the window's back and are drawn again by this call.
    detail->UpdateCanRobNum();
    ASSERT_TRUE(world.Tap(kDetail + "Info/RobMine/BtnRob"));
    world.Step();
    EXPECT_EQ(world.LabelText(kDialog + "LabelContent"), T("mine_buy_rob_num_max"));
    EXPECT_EQ(world.LabelText(kDialog + "ButtonEnter/Label"), T("mine_check_vip"));
    ASSERT_TRUE(world.Tap(kDialog + "ButtonEnter"));
    world.Step();
    EXPECT_TRUE(Open("VIPUIPanel"));
    // Still the one request from before: past the last row nothing is sent, and the dialog leads
    // to the VIP window.
    EXPECT_EQ(Count(0xB227), 1u);
}

TEST_F(MineWindowsTest, AnEmptyReplyAndARowWhoseOccupierIsGone) {
    ASSERT_NE(Enter(), nullptr);
    // A successful result with no occupations in it, which is a normal answer and must give a tip,
    // not an empty window.
    auto empty = std::make_shared<QueryMineDetailResp>();
    empty->setResult(1);
    peer.OnMessage(0xB205, 0xB206, empty);
    engine::Transform* opened = UIMgr::Instance()->OpenUI("MineRobPanel");
    ASSERT_NE(opened, nullptr);
    MineRobPanel* rob = opened->gameObject()->GetComponent<MineRobPanel>();
    rob->SetCurMineId(kRobbedMine);
    // The tip is blank until the reply has been handled, so its text marks the moment to compare.
    ASSERT_TRUE(RunUntil([&] { return !world.LabelText(kRob + "Tip").empty(); }));
    EXPECT_EQ(world.LabelText(kRob + "Tip"), T("mine_canrob_null_2"));

    // A row listed before, its occupier gone from the list: the window with nobody to rob.
    rob->Init({Occupation(kRobbedMine, 3, kBob, 30)->getZlDetail()});
    const std::string row = kRob + "ScrollView/Grid/" + std::to_string(kBob);
    ASSERT_NE(world.FindAny(row + "/BtnRob"), nullptr);
    // The row object stays on screen while the list behind it is emptied, so the tap looks for Bob
    // and finds nobody.
    rob->roleReList.clear();
    // Set up before the taps, to hold the line written when the robbery is refused.
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(row + "/BtnRob"));
    MineDetailPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetView(), MineDetailPanel::View::ROB);
    EXPECT_FALSE(Shown(kDetail + "Grid/0"));
    // With no occupier there are no cards and no yield, and the labels must be cleared of older
    // content.
    EXPECT_EQ(world.LabelText(kDetail + "Info/RobMine/Reward"), "");
    ASSERT_TRUE(world.Tap(kDetail + "Info/RobMine/BtnRob"));
    world.Step();
    EXPECT_FALSE(Open("NewHerosUIPanel"));
    EXPECT_TRUE(log.Contains("no occupier to rob"));
}

// The count-downs: the mine's end closes both windows with "mine_time_over"; a mine gone from
// the map's cache closes the pop-up the same way.
TEST_F(MineWindowsTest, TheEndCountDownAtZeroClosesBothWindowsAndAMineGoneClosesItsPopUp) {
    ASSERT_NE(Enter(), nullptr);
    // Mine 5 ends in 2 s: its row's 7200 minutes are over then.
    WorldMapData::Instance().GetMineCache(kOpenMine)->setCreateTime(Now() - 7200 * kMinute + 2000);
    ASSERT_NE(OpenPopUp(kOpenMine), nullptr);
    const auto held = Occupation(kRobbedMine, 3, kOwnId, 30);
    // Both windows now have two seconds to run, one by the age of its mine and one by the end of
    // the occupation.
    held->getZlDetail()->setEndTime(Now() + 2000);
    MineDetailPanel* detail = MineDetailPanel::Open();
    ASSERT_NE(detail, nullptr);
    detail->InitIsMinging(held);
    world.Step();
    EXPECT_EQ(world.LabelText(kPop + "Info/Time"), "00:00:02");
    // More game time than the two seconds, so both count-downs pass zero. The test clock does not
    // move: the closing comes from the count-down itself.
    Pass(3.2f);
    world.Step();
    EXPECT_FALSE(Open("MinePanel"));
    EXPECT_FALSE(Open("MineDetailPanel"));
    EXPECT_EQ(Tip(), T("mine_time_over"));

    // The tip from the first part is removed, otherwise the same text could be left over from it
    // when it is compared again below.
    UIMgr::Instance()->CloseUI("SystemInfoWordTipsPanel");
    ASSERT_NE(OpenPopUp(kRobbedMine), nullptr);
    // The cache is emptied while the pop-up is open, and the pop-up is not told.
    WorldMapData::Instance().SaveMineCacheList({});
    // Long enough for the running count-down to look for its mine again and find it gone, though
    // the mine had well over an hour left.
    Pass(1.5f);
    world.Step();
    EXPECT_FALSE(Open("MinePanel"));
    EXPECT_EQ(Tip(), T("mine_time_over"));
}

}  // namespace
}  // namespace game::worldmaptest::mine_windows_test
