// The gift packages window on the shipped first scene against the game peer: the opening tab by
// the sign-in level, the log-in gifts with a take and its gain panel, the level tab's states and
// its stale button, the online count-down up to a claimable gift and its red dot, the reward
// rows' states as a table (gift and activity rows), and the composite texts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "features/shop/packages/GiftPackagesUIPanel.h"
#include "features/shop/packages/PackageItem.h"
#include "features/shop/packages/SignInPackage.h"
#include "model/GiftPackagesData.h"
#include "model/HeroData.h"
#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "startup/GlobalData.h"
#include "core/REZIRurizoDivev.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/ActivityRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"

namespace game::gift_packages_test {
namespace {

using namespace std::chrono_literals;

// Each window case drives the real client against a scripted peer. The fixture fills one shared
// state object, hands it to the peer's script, connects the game socket, and then steps frames
// until the scene shows what a reply produced. Results are read from two sides: object names,
// label texts and visibility in the scene, and the raw bytes of the requests the peer received.
// Replies take frames to arrive, so a case waits for rows or panels before it compares them. The
// data singletons outlive a case, so the tear-down empties them; the calendar fixture builds on
// the same steps.
constexpr const char* kWindow = "UI Root/Camera/GiftPackagesUIPanel/RealPanel/";

// Gives the parent of a tab's rows, so Grid("2_DengJi") ends in "Common/2_DengJi/Scroll
// View/ItemGrid". The sign-in tab keeps its grid below an extra "Bottom" object, which is why Cell
// builds that path itself.
std::string Grid(const char* tab) { return std::string(kWindow) + "Common/" + tab + "/Scroll View/ItemGrid"; }

class GiftWindow : public ::testing::Test {
protected:
    // An ASSERT that fails here makes gtest skip the case body but still run TearDown, so the
    // tear-down has to cope with a half-finished set-up.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        GiftPackagesData::Instance().Clear();
        state->loginToday = state->loginMaxDay = 2;
        // Three gifts for three outcomes against the two days set above: day 1 is already taken
        // and gets no row, day 2 can be taken, day 3 is still locked.
        state->login = {{1, 1, true, "七日登录礼包", 2}, {2, 2, false, "七日登录礼包", 3}, {3, 3, false, "任务奖励", 1}};
        // Gift 3 opens at hero level 30 and gift 4 at 31, so a hero at exactly 30 separates an
        // open row from a closed one.
        state->level = {{1, false}, {3, false}, {4, false}};
        // Gift 3 falls due at 600 seconds online. Gift 1 stays untaken, so one row is left after
        // gift 3 is claimed.
        state->online = {{1, false}, {3, false}};
        peers::activity::Script(peer, state);
        // The connection is made while frames run, hence the stepping callback. The peer is asked
        // for its client second, because it can see one only once the socket has connected.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
        // Level 25 is enough for the sign-in tab: the calendar cases open on it without changing
        // the hero. Cases about the level rules set their own level before opening the window.
        MainHeroAt(25);
    }
    // The panels close, and one frame runs, while the data they show is still in place. The
    // connection goes next, and the singletons and tables are emptied last.
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        testing::ResetGameConnection();
        GiftPackagesData::Instance().Clear();
        HeroData::Instance().GetHeroDic().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // Replaces the whole roster with one hero of the given level and renews the role records. It
    // does not refresh an open window itself, which lets a case lower the level behind buttons
    // that are already built.
    void MainHeroAt(int16_t level) {
        auto& heroes = HeroData::Instance().GetHeroDic();
        heroes.Clear();
        heroes.Add(11, peers::hero::RosterHeroRecord({11, 30000001, level, 1, 1, 0, {}}));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        // Both role records come from one detail, so the info response is the detail's own role
        // info. A value set earlier on the old info response, such as gold, is gone after this
        // call.
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // Runs a single frame after opening, so the rows that depend on the peer's reply may not exist
    // yet when it returns. A panel that did not open gives null.
    GiftPackagesUIPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI("GiftPackagesUIPanel", true);
        world.Step();
        return t ? t->gameObject()->GetComponent<GiftPackagesUIPanel>() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Asks for the state in the hierarchy, so an object under a switched-off parent counts as
    // hidden. A path that finds nothing also gives false; where that matters, check that the
    // object exists as well.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Judges by the object named after the sound below the audio manager, not by whether anything
    // is playing at this moment.
    bool TabSounded() const { return world.FindAny("AudioManager/UIAudio:" + AudioTypeName(200005)) != nullptr; }
    // Lists the child names in grid order, inactive children included. A grid that is not there
    // gives an empty list, so a wait on the row count simply goes on.
    std::vector<std::string> Rows(const char* tab) const {
        std::vector<std::string> out;
        engine::GameObject* grid = world.FindAny(Grid(tab));
        if (!grid) return out;
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            out.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    // The take button of a row: its name and whether it is enabled.
    std::pair<std::string, bool> Button(const char* tab, const char* row) const {
        // Every lookup may fail and ends in the pair "?" and false. A check of the flag alone
        // therefore also passes for a missing row, while a check of the whole pair does not.
        engine::GameObject* grid = world.FindAny(Grid(tab));
        engine::Transform* r = grid ? grid->transform()->Find(row) : nullptr;
        auto* b = r ? r->GetComponentInChildren<widgets::UIButton>(true) : nullptr;
        return b ? std::pair{b->gameObject()->name(), b->isEnabled()} : std::pair{std::string("?"), false};
    }
    // Cuts the first 24 bytes off each payload with this id and keeps the rest, in order of
    // arrival. Comparing the full list also proves how many such requests were sent.
    std::vector<std::vector<uint8_t>> Bodies(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }

    // The script holds this same object, so the state must be filled through the pointer, not
    // replaced after SetUp. Members are destroyed in reverse order: the world goes before the
    // peer.
    std::shared_ptr<peers::activity::State> state = std::make_shared<peers::activity::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(GiftWindow, BelowTheSignInLevelItOpensOnTheLogInGiftsAndATakeShowsTheGainAndDropsTheRow) {
    MainHeroAt(15);
    ASSERT_NE(Open(), nullptr);
    // Three gifts were scripted, but the taken one gets no row, so two is the finished count.
    ASSERT_TRUE(RunUntil([&] { return Rows("1_KaiFu").size() == 2; }));
    EXPECT_TRUE(Shown(std::string(kWindow) + "Common/1_KaiFu"));
    EXPECT_FALSE(Shown(std::string(kWindow) + "Common/0_QianDao"));
    EXPECT_TRUE(Shown(std::string(kWindow) + "TypeBtns/1_KaiFu/BtnDown"));
    EXPECT_FALSE(TabSounded()) << "the first page is entered without the tab sound";
    EXPECT_EQ(Rows("1_KaiFu"), (std::vector<std::string>{"002", "003"})) << "the taken gift of day 1 is left out";
    // The button's name joins two numbers padded to three digits: gift 2, then day 2. The level
    // tab does the same with gift 3 and level 30, giving "003_030".
    EXPECT_EQ(Button("1_KaiFu", "002"), (std::pair<std::string, bool>{"002_002", true}));
    EXPECT_FALSE(Button("1_KaiFu", "003").second) << "day 3 beyond the two days logged in";
    EXPECT_EQ(world.LabelText(Grid("1_KaiFu") + "/002/Sprite/TitleLabel"), "登录第2天");
    // The caption carries its own colour code: 484848 on a button that is off, 6E3E20 on one that
    // can be pressed.
    EXPECT_EQ(world.LabelText(Grid("1_KaiFu") + "/003/GetBtn/Label"), "[484848]领取");
    engine::GameObject* icons = world.FindAny(Grid("1_KaiFu") + "/002/IconGrid");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->transform()->childCount(), 2) << "gold and a prop";
    EXPECT_EQ(icons->transform()->GetChild(1)->gameObject()->name(), "RewardIcon_01_38100001");
    // Names lie on the light row: the white name of the prop is outlined, the gold's blue is not.
    const auto nameStyle = [&](int child) {
        // A label that is not found yields Shadow, which neither check below expects, so a broken
        // path fails both instead of passing as "no outline".
        engine::Transform* name = icons->transform()->GetChild(child)->Find("NameSprite/Label");
        return name ? name->gameObject()->GetComponent<widgets::UILabel>()->effectStyle : widgets::UILabel::Effect::Shadow;
    };
    EXPECT_EQ(nameStyle(0), widgets::UILabel::Effect::None);
    EXPECT_EQ(nameStyle(1), widgets::UILabel::Effect::Outline);

    ASSERT_TRUE(world.Tap(Grid("1_KaiFu") + "/002/002_002"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC07));
    // The body is the gift number as a four-byte integer, highest byte first.
    EXPECT_EQ(Bodies(0xCC07), (std::vector<std::vector<uint8_t>>{{0, 0, 0, 2}}));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    // The row must be gone while the gain panel is up, without the window being opened again.
    EXPECT_EQ(Rows("1_KaiFu"), (std::vector<std::string>{"003"}));
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "恭喜获得");
}

TEST_F(GiftWindow, AtTheSignInLevelItOpensOnTheSignInTabAndTheLevelTabChecksTheLevelAgain) {
    MainHeroAt(30);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(std::string(kWindow) + "Common/0_QianDao"));
    EXPECT_FALSE(Shown(std::string(kWindow) + "Common/1_KaiFu"));
    EXPECT_FALSE(TabSounded());

    // The silence was checked just before this tap, so the sound found after it must come from the
    // tab change.
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/2_DengJi"));
    EXPECT_TRUE(TabSounded()) << "a tab change sounds";
    ASSERT_TRUE(RunUntil([&] { return Rows("2_DengJi").size() == 3; }));
    EXPECT_FALSE(Shown(std::string(kWindow) + "Common/0_QianDao"));
    EXPECT_EQ(Button("2_DengJi", "003"), (std::pair<std::string, bool>{"003_030", true})) << "level 30 reached";
    EXPECT_FALSE(Button("2_DengJi", "004").second) << "level 31 not yet";

    // A button left from a higher level: the click checks again and sends nothing.
    MainHeroAt(29);
    // The row was built at level 30 and still carries that button, while the hero is now one level
    // short. The extra frames give a wrongly sent request time to reach the peer before the list
    // is read.
    ASSERT_TRUE(world.Tap(Grid("2_DengJi") + "/003/003_030"));
    world.Step(5);
    EXPECT_TRUE(Bodies(0xCC33).empty());
}

TEST_F(GiftWindow, BelowItsLevelTheSignInTabRefusesAndTheLogInTabStays) {
    MainHeroAt(15);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/0_QianDao"));
    world.Step(2);
    // Both sides are checked: the refused tab must stay hidden and the tab that was open must not
    // be closed by the attempt.
    EXPECT_TRUE(Shown(std::string(kWindow) + "Common/1_KaiFu"));
    EXPECT_FALSE(Shown(std::string(kWindow) + "Common/0_QianDao"));
}

TEST_F(GiftWindow, AnOnlineGiftCountsDownThenBecomesClaimableWithItsRedDot) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/3_ZaiXian"));
    // Waits for the data flag as well as the rows, because the timer is overwritten next and a
    // reply arriving later could change what the case sets up.
    ASSERT_TRUE(RunUntil([&] { return GiftPackagesData::Instance().OnlinePackage_IsDataValid && Rows("3_ZaiXian").size() == 2; }));
    OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance();
    ASSERT_NE(timer, nullptr);
    // 9 min 58 s online: leave and enter again to rebuild the rows from the cache.
    timer->ResetTotalSeconds(598);
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/2_DengJi"));
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/3_ZaiXian"));
    world.Step();
    const std::string label = Grid("3_ZaiXian") + "/003/Sprite/CountDownLabel";
    const std::string next = world.LabelText(label);
    // 600 seconds due minus 598 online leaves 2. The frames stepped in between may use up a
    // second, so 1 is accepted too.
    EXPECT_TRUE(next == "0分2秒后可领" || next == "0分1秒后可领") << next;
    EXPECT_FALSE(Button("3_ZaiXian", "003").second);
    // The label disappears one tick before the button opens. The wait ends at the first frame
    // without the label, and the next line relies on that to catch the moment between the two.
    ASSERT_TRUE(RunUntil([&] { return !Shown(label); }));
    EXPECT_FALSE(Button("3_ZaiXian", "003").second) << "hidden at 0, claimable a tick later";
    ASSERT_TRUE(RunUntil([&] { return Button("3_ZaiXian", "003").second; }));
    // Gift 3, then 10: the 600 seconds counted in minutes.
    EXPECT_EQ(Button("3_ZaiXian", "003").first, "003_010");
    // The red dot is checked twice, as a count in the model and as the mark on the tab button,
    // since either could change without the other.
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::GIFTPACKAGE_ONLINE), 1);
    EXPECT_TRUE(Shown(std::string(kWindow) + "TypeBtns/3_ZaiXian/Prompt"));

    ASSERT_TRUE(world.Tap(Grid("3_ZaiXian") + "/003/003_010"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xB107));
    ASSERT_TRUE(RunUntil([&] { return Rows("3_ZaiXian") == std::vector<std::string>{"001"}; }));
}

TEST_F(GiftWindow, RewardRowsShowEachStateByTheirKind) {
    ASSERT_NE(Open(), nullptr);
    // The template is the "Item" object beside the level tab's grid. Rows are cloned from it and
    // filled directly, so these states need no reply from the peer.
    engine::GameObject* tmpl = world.FindAny(std::string(kWindow) + "Common/2_DengJi/Scroll View/Item");
    ASSERT_NE(tmpl, nullptr);
    struct Case {
        int32_t state;
        bool activity;
        bool enabled;
        std::string caption;
        std::string button;
        std::string progress;
    };
    // The same number means different things by kind. For a gift, 1 can be taken, 2 is not open
    // yet and 0 is taken; for an activity, 1 can be taken, 0 is not open yet and 2 is taken. State
    // 5 belongs to neither and leaves the button on, with its name unchanged and no caption. In
    // this table a button is renamed only in state 1.
    const Case cases[] = {
        {1, false, true, "[6E3E20]领取", "007_025", ""},
        {2, false, false, "[484848]领取", "GetBtn", ""},
        {0, false, false, "[484848]已领取", "GetBtn", ""},
        {5, false, true, "", "GetBtn", ""},
        {1, true, true, "[6E3E20]领取", "007_025", "[0078c4]3/10"},
        {0, true, false, "[484848]领取", "GetBtn", "[a83502]3/10"},
        {2, true, false, "[484848]已领取", "GetBtn", "[0078c4]3/10"},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.state) + (c.activity ? " activity" : " gift");
        // A fresh clone for each case, because filling a row can rename and disable its button and
        // that must not carry over.
        engine::GameObject* row = engine::Instantiate(tmpl);
        row->SetActive(true);
        auto* item = row->GetComponent<PackageItem>();
        ASSERT_NE(item, nullptr);
        // The progress label is added by hand and hung under the button before the row is filled,
        // so that filling it has a label to write to.
        engine::GameObject* progress = engine::GameObject::Create("ProgressLabel");
        progress->AddComponent<widgets::UILabel>();
        progress->transform()->SetParent(row->transform()->Find("GetBtn"), false);
        if (c.activity) {
            TimeActionRewardRe reward;
            reward.setRewardNo(25);
            reward.setRewardName("r");
            // Entries are "count:item", parted by semicolons. Of the four here, the empty one and
            // "x:gold" drop out, which leaves money and 36000001 as two icons.
            reward.setRewardItems("5:money;;x:gold;2:36000001");
            reward.setCurVal(3);
            reward.setActTargetVal(10);
            reward.setIsGet(static_cast<uint8_t>(c.state));
            item->InitPackage(7, reward, {});
            EXPECT_EQ(row->transform()->Find("IconGrid")->childCount(), 2) << "the empty entry and the bad count skipped";
            // Set after the first fill, so the "3/10" read next still comes from that fill. The
            // refresh that follows sees the flag and clears the text.
            reward.setIsShowPro(1);
            EXPECT_EQ(progress->GetComponent<widgets::UILabel>()->text(), c.progress) << where;
            item->RefreshInfo_LimitActivity(7, reward);
            EXPECT_EQ(progress->GetComponent<widgets::UILabel>()->text(), "") << "shown as a bar elsewhere";
        } else {
            item->InitPackage(7, 25, "银币袋", "t", c.state, {}, {});
        }
        // Found by component and not by name, since filling the row may have changed the name.
        auto* button = row->GetComponentInChildren<widgets::UIButton>(true);
        EXPECT_EQ(button->isEnabled(), c.enabled) << where;
        EXPECT_EQ(button->gameObject()->name(), c.button) << where;
        EXPECT_EQ(button->transform()->Find("Label")->gameObject()->GetComponent<widgets::UILabel>()->text(), c.caption) << where;
        engine::Destroy(row);
    }
    // A missing reward list leaves an empty icon grid with its title.
    engine::GameObject* row = engine::Instantiate(tmpl);
    row->GetComponent<PackageItem>()->InitPackage(8, 1, "no such bag", "t", 1, {}, {});
    EXPECT_EQ(row->transform()->Find("IconGrid")->childCount(), 0);
    EXPECT_EQ(row->transform()->Find("Sprite/TitleLabel")->gameObject()->GetComponent<widgets::UILabel>()->text(), "t");
    engine::Destroy(row);
}

// ---- the monthly sign-in calendar --------------------------------------------------------------

class SignInCalendar : public GiftWindow {
protected:
    // The calendar goes into the state before the base set-up connects. VIP level and gold are set
    // after it, because the base builds a new role record that would drop the gold.
    void SetUp() override {
        // A month of 30 days and the month reward (day 31): days 1, 2 and 4 signed, day 3 missed,
        // today 5; day 4 has a VIP prize for VIP 3.
        state->signInToday = 5;
        state->remedyCost = 20;
        // Writes 31 entries for a month of 30 days; the last one carries the month reward and gets
        // no cell of its own.
        for (int32_t d = 1; d <= 31; ++d) {
            peers::activity::SignInDay day;
            day.day = d;
            day.signed_ = d == 1 || d == 2 || d == 4;
            day.prizeNo = d == 31 ? "七日登录礼包" : "银币袋";
            // The comma joins both assignments under the one condition, so the VIP prize and its
            // level go to day 4 alone.
            if (d == 4) day.vipPrizeNo = "任务奖励", day.needVipLv = 3;
            state->signIn.push_back(day);
        }
        GiftWindow::SetUp();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
        // Ten gold is half the price of 20 for making up a day, so the first attempt has to be
        // refused.
        RoleData::Instance().get_RoleInfoResp()->setCoin(10);
    }
    // VIP level and clock offset are global and the base tear-down does not touch them, so they
    // are put back to zero here.
    void TearDown() override {
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        GiftWindow::TearDown();
    }
    // Cells are counted from zero with two digits: day 3 is cell "02" and day 30 is cell "29".
    static std::string Cell(const char* index) {
        return std::string(kWindow) + "Common/0_QianDao/Bottom/Scroll View/ItemGrid/" + index;
    }
    // A hidden flag reads as empty text even if its sprite still has a name, so "no mark" can be
    // compared like any other mark.
    std::string Flag(const char* index) const {
        return Shown(Cell(index) + "/Flag") ? world.SpriteName(Cell(index) + "/Flag") : "";
    }
    SignInPackage* Calendar() const {
        engine::GameObject* go = world.FindAny(std::string(kWindow) + "Common/0_QianDao");
        return go ? go->GetComponent<SignInPackage>() : nullptr;
    }
    static constexpr const char* kDetail = "UI Root/Camera/PackageDetailPanel/RealPanel/RoleDetail/";
    static constexpr const char* kDialogOk = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter";
    static constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
};

TEST_F(SignInCalendar, TheDaysShowTheirMarksAndTodaysSignInShowsTheGainAndMarksTheDay) {
    ASSERT_NE(Open(), nullptr);
    engine::GameObject* grid = world.FindAny(std::string(kWindow) + "Common/0_QianDao/Bottom/Scroll View/ItemGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(RunUntil([&] { return grid->transform()->childCount() == 30; })) << "no cell for the month reward";
    EXPECT_EQ(grid->transform()->GetChild(29)->gameObject()->name(), "29");
    struct Mark {
        const char* cell;
        std::string flag;
        bool glow;
    };
    // With day 5 as today and VIP 2: day 1 is signed, day 3 can be made up, day 4 looks plainly
    // signed because its VIP prize is still closed, day 5 glows, and day 6 shows nothing.
    for (const Mark& m : {Mark{"00", "SignInUI_23", false}, Mark{"02", "buqian_61", false}, Mark{"03", "SignInUI_23", false},
                          Mark{"04", "", true}, Mark{"05", "", false}}) {
        EXPECT_EQ(Flag(m.cell), m.flag) << m.cell;
        EXPECT_EQ(Shown(Cell(m.cell) + "/effect_ui_libao"), m.glow) << m.cell;
    }
    EXPECT_EQ(world.SpriteName(Cell("03") + "/Flag2"), "vip_3");
    EXPECT_TRUE(Shown(std::string(kWindow) + "Common/0_QianDao/Top/GetButtonDisable")) << "not every day signed";
    // At VIP 3 the signed day's VIP prize is open: it glows above the interface.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(3);
    // The calendar is redrawn by hand after the VIP level was changed behind it. Day 4 now loses
    // its signed mark, because a prize is waiting there.
    Calendar()->Refresh();
    EXPECT_EQ(Flag("03"), "");
    ASSERT_TRUE(Shown(Cell("03") + "/effect_ui_libao/Glow"));
    EXPECT_EQ(world.FindAny(Cell("03") + "/effect_ui_libao/Glow")->GetComponent<REZIRurizoDivev>()->renderQueue, 9000);

    ASSERT_TRUE(world.Tap(Cell("04")));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageDetailPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "BtnConfirm/Label"), "[6E3E20]签到[-]");
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "BtnConfirm"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC03));
    // Three four-byte integers: the day, then 0 for an ordinary sign-in where a made-up day sends
    // 1, then 0.
    EXPECT_EQ(Bodies(0xCC03), (std::vector<std::vector<uint8_t>>{{0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}}));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(Flag("04"), "SignInUI_23");
}

TEST_F(SignInCalendar, AMissedDayIsMadeUpForTheMonthsPriceOnlyWithTheGold) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(Cell("02")); }));
    ASSERT_TRUE(world.Tap(Cell("02")));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageDetailPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "BtnConfirm/Label"), "[6E3E20]补签[-]");
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "BtnConfirm"));
    world.Step(2);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), "补签需要20元宝，是否补签？");
    ASSERT_TRUE(world.Tap(kDialogOk));
    world.Step(2);
    EXPECT_EQ(world.LabelText(kTip), "元宝不足");
    // A few more frames pass before the empty list is taken as proof that nothing was sent.
    world.Step(5);
    EXPECT_TRUE(Bodies(0xCC03).empty());

    // Exactly the price: 20 gold must be enough for 20.
    RoleData::Instance().get_RoleInfoResp()->setCoin(20);
    // Calls the confirm handler directly, with the day number 3 and not the cell index "02".
    Calendar()->PackageDetailConfirmBtn(3);
    world.Step(2);
    ASSERT_TRUE(world.Tap(kDialogOk));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC03));
    EXPECT_EQ(Bodies(0xCC03), (std::vector<std::vector<uint8_t>>{{0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0}}));
    ASSERT_TRUE(RunUntil([&] { return Flag("02") == "SignInUI_23"; }));
}

TEST_F(SignInCalendar, AMissedDaysVipPrizeAsksForTheSignInAndAMonthChangeRefusesEveryTake) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(Cell("02")); }));
    Calendar()->PackageDetailPlusConfirmBtn(3);
    world.Step(2);
    EXPECT_EQ(world.LabelText(kTip), "请先签到");
    // Forty days later the month has changed since the tab was set up.
    GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(40LL * 24 * 3600 * 1000);
    // Forty days is longer than any month, so the month differs whatever day the test runs on. In
    // milliseconds that is 3,456,000,000, too much for 32 bits, hence the LL in the product.
    Calendar()->PackageDetailConfirmBtn(5);
    world.Step(2);
    EXPECT_EQ(world.LabelText(kTip), "签到时间已过，请重新打开");
    world.Step(5);
    EXPECT_TRUE(Bodies(0xCC03).empty());
}

TEST_F(SignInCalendar, TheScrollAreaOpensOnTodaysPage) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(Cell("02")); }));
    engine::GameObject* view = world.FindAny(std::string(kWindow) + "Common/0_QianDao/Bottom/Scroll View");
    ASSERT_NE(view, nullptr);
    struct Page {
        int32_t today;
        float y;
    };
    // The order matters: 36 lies past the calendar and must leave the view alone, so its 526 is
    // what the step for 31 left behind.
    for (const Page& p : {Page{5, -26}, Page{15, 153}, Page{31, 526}, Page{36, 526}}) {
        Calendar()->Init(p.today, 20, GiftPackagesData::Instance().SignInPackage_DataList);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().y, p.y) << p.today << " (36 leaves it where it was)";
    }
}

// An index without an argument, such as {2} with one item, stays in the text and raises the
// missing flag. Stray braces and {x} stay too but raise nothing. Width and format parts are
// dropped, so "{0:D2}|{0,3}" gives "a|a".
TEST(CompositeText, FillsIndexedItemsAndKeepsWhatItCannotFill) {
    const std::vector<std::string> one{"a"}, two{"a", "b"};
    struct Case {
        const char* format;
        const std::vector<std::string>* args;
        std::string out;
        bool missing;
    } cases[] = {
        {"{0}", &one, "a", false},          {"{1}{0}", &two, "ba", false}, {"{{0}}", &one, "{0}", false},
        {"x{2}y", &one, "x{2}y", true},     {"{0:D2}|{0,3}", &one, "a|a", false},
        {"{", &one, "{", false},            {"}", &one, "}", false},       {"{x}", &one, "{x}", false},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a flag raised by an earlier format cannot show up in a later
        // one.
        bool missing = false;
        EXPECT_EQ(FormatComposite(c.format, *c.args, &missing), c.out) << c.format;
        EXPECT_EQ(missing, c.missing) << c.format;
    }
}

}  // namespace
}  // namespace game::gift_packages_test
