// The hero detail screen's skill tab on the bundled prefab and tables: skill points counted back
// on a server clock the test sets, the countdown and the zero-point timer, the items, the raise
// buttons and the purchase against a game peer; and the hero list's stone tab with its merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_skill_tab_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using peers::hero::RosterHero;

// An arbitrary fixed start in milliseconds. The fixture puts gNow back to it before each test, so
// a time moved forward in one test does not leak into the next.
constexpr int64_t kStart = 1700000000000LL;
constexpr int64_t kInterval = 30000;  // Base "Condition154": 30 s
constexpr int32_t kMax = 10;          // VIP function 29 at VIP level 0
constexpr int32_t kHero = 13;         // 35000001 at camp position 2, level 40
// Moved by hand and independent of the frame time that world.Advance passes. A test that needs
// both a running countdown and a growing server clock has to move both.
int64_t gNow = kStart;
int64_t Now() { return gNow; }
// The server clock: the test's local clock plus whatever offset a server-time reply left.
int64_t ServerNow() { return GlobalData::get_Instance().GetSystemTime(); }

// Both paths end in a slash so that object names can be appended directly.
constexpr const char* kTab = "UI Root/Camera/NewHeroDetailUIlPanel/RealPanel/Info/SkillPanel/";
constexpr const char* kList = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/";

// The models are singletons and outlive a test. The fixture clears them on entry and exit, and
// looped cases clear them between rounds, so points or heroes of an earlier case are not counted
// again.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// Shared setup for the screen tests. Own fills the models, Open or OpenList shows a panel over
// them, and the path helpers read back what is on screen. Own has to come before a panel is
// opened, because the panel builds itself from the role detail and the hero dictionary.
class SkillTab : public ::testing::Test {
protected:
    // By the time this body runs the world member is already built. The clock is installed before
    // the timer manager exists, and the closing step gives the new component a frame to come up
    // before a test asks for TimerManager::Instance().
    SkillTab() {
        testsupport::LoadBundledScreenTables();
        ResetModels();
        gNow = kStart;
        GlobalData::SetLocalClock(&Now);
        timerObject = GameObject::Create("TimerManager");
        timerObject->AddComponent<TimerManager>();
        world.Step();
    }
    // The order matters: closing the detail screen starts the zero-point timer, so the timer is
    // destroyed after the panels are closed and before its manager goes. The tables are reset at
    // the end because some tests edit their rows in place.
    ~SkillTab() override {
        world.mgr().CloseAllUI();
        world.Step();
        // Destroyed by name, whether or not the test itself started it. The manager may be gone
        // already, hence the check.
        if (auto timers = TimerManager::Instance()) timers->Destroy(NewHerosUIPanel::kSkillPointTimer, true);
        world.Step();
        if (timerObject) engine::DestroyImmediate(timerObject);
        GlobalData::SetLocalClock(nullptr);
        ResetModels();
        XmlFile::Reset();
    }

    // The main hero and hero 13 (quality given), `tech` points last counted `ago` ms before now,
    // `silver`, the learned skills of hero 13, and the bag.
    void Own(int32_t tech, int64_t ago, int32_t silver = 5000, uint8_t quality = 3,
             std::vector<std::pair<int32_t, int32_t>> skills = {},
             const std::vector<std::shared_ptr<BagItemRe>>& bag = {}) {
        // Role 31 with main hero 11 and hero 13. Hero 13 is at level 40, which is the ceiling for
        // its skill levels in the tests below.
        auto detail = peers::hero::RosterDetail(31, {{11, 30000001, 25, 1, 1, 0, {}}, {kHero, 35000001, 40, 2, quality, 2, {}}},
                                                {}, bag);
        // The role info changed here is the same object handed to set_RoleInfoResp below, so
        // silver reads the same through the detail and through the role info.
        detail->getRoleInfo()->setMoney(silver);
        detail->setTech(tech);
        // Taken from ServerNow and not from gNow: a server-time reply may have left an offset, and
        // `ago` has to be the distance on the clock the points are counted with.
        detail->setLastRecoverTechTime(ServerNow() - ago);
        detail->setDeployPosOpenStr("0,0");
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const auto& h : detail->getHeroList()) dic.Add(h->getHeroId(), h);
        RecordList<HeroSkillRe> learned;
        for (auto [no, lv] : skills) {
            auto s = std::make_shared<HeroSkillRe>();
            s->setSkillNo(no);
            s->setSkillLevel(lv);
            learned.push_back(s);
        }
        // The hero must already be in the dictionary for this lookup. The whole list is replaced,
        // so an empty `skills` leaves hero 13 with nothing learned, which the tab shows as level
        // 0.
        dic.GetByKey(kHero)->setSkillList(std::move(learned));
        BagItemData::Instance().InitBagItemList(detail->getRoleBagList());
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // Returns null when the panel does not open or lacks its component, so callers assert the
    // result first. The step after Init lets the new objects run a frame before they are
    // inspected.
    NewHerosUIPanel* OpenList() {
        Transform* t = world.mgr().OpenUI("NewHerosUIPanel", true);
        auto* list = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
        if (list) list->Init();
        world.Step();
        return list;
    }
    // By default opens the owned hero 35000001 straight on the skill tab. Tests that need the
    // skill tab hidden at first pass "AwakeningPanel" instead.
    NewHeroDetailUIlPanel* Open(int32_t heroNo = 35000001, const std::string& tab = "SkillPanel") {
        Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel", true);
        auto* screen = t ? t->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr;
        if (screen) screen->Init(heroNo, tab);
        world.Step();
        return screen;
    }
    // Dereferences the role detail without a check, so it may be used only after Own and before
    // the next ResetModels.
    const RoleDetailResp& Role() { return *RoleData::Instance().get_RoleDetail(); }
    GameObject* At(const std::string& path) { return world.FindAny(path); }
    // Asks for activeInHierarchy, so an object that is itself active under a hidden parent counts
    // as not shown.
    bool Shown(const std::string& path) {
        GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    // Reads the label whether or not it is visible. "?" marks a missing object or label and so
    // stays distinct from a label whose text is empty.
    std::string Text(const std::string& path) {
        GameObject* go = At(path);
        auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : "?";
    }
    // True needs the object, its box collider and the enabled flag. The raise buttons are switched
    // on and off through this collider, while the button itself stays in place.
    bool Collider(const std::string& path) {
        GameObject* go = At(path);
        auto* c = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    // Runs one frame before asking, so the answer describes the state after the handler called
    // just before has had a frame to take effect. Each call therefore also moves the world on by a
    // step.
    bool TimerRuns() {
        world.Step();
        auto timers = TimerManager::Instance();
        return timers && timers->IsRunning(NewHerosUIPanel::kSkillPointTimer);
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }
    // Looks the text up in the same table as the screens, so expectations follow the table's
    // wording and need no copied literals.
    static std::string T(const char* key, std::initializer_list<std::string> args = {}) {
        return XmlFile::Instance().GetText(key, args);
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // objects made by the fixture and the panels live inside it.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    engine::Ref<GameObject> timerObject;
};

// ---- skill points ---------------------------------------------------------------------------

TEST_F(SkillTab, RegenerationOnTheServerClockAndThePointLabels) {
    // One row describes the outcome twice: points and lastMoved for the bare count, and the label
    // texts for the screen opened over the same starting state.
    struct Case {
        const char* name;
        int32_t tech;
        int64_t ago;  // ms since the last recovery
        int32_t points;
        int64_t lastMoved;  // how far lastRecoverTechTime moves
        std::string full, point, back, remain;  // "" hidden
        bool buy;
    };
    // With 95000 ms gone, 95000 / 30000 gives 3 whole intervals. The recovery time moves 90000 and
    // the 5000 left over count toward the next point, so the label shows 30 - 5 = 25 s. From 8
    // points the sum 11 is cut to 10, yet the time still moves by 90000. At the maximum it does
    // not move at all. With 29400 ms gone, the remaining 600 ms are shown rounded up to one
    // second.
    const std::vector<Case> cases = {
        {"at the maximum", kMax, 100000, kMax, 0, T("NewHero_Skill_Point_Full", {"10"}), "", "", "", false},
        {"several intervals, capped", 8, 95000, kMax, 90000, T("NewHero_Skill_Point_Full", {"10"}), "", "", "", false},
        {"several intervals, the rest kept", 2, 95000, 5, 90000, "", T("NewHero_Hero_SkillPoint", {"5"}), "(00:25)", "", false},
        {"just below one interval", 1, 29400, 1, 0, "", T("NewHero_Hero_SkillPoint", {"1"}), "(00:01)", "", false},
        {"no point", 0, 10000, 0, 0, "", "", "", "00:20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.tech, c.ago);
        // Read before the count, because CallSkillPoint itself moves the recovery time forward.
        const int64_t last = Role().getLastRecoverTechTime();
        EXPECT_EQ(NewHerosUIPanel::CallSkillPoint(), c.points);
        EXPECT_EQ(Role().getTech(), c.points);
        EXPECT_EQ(Role().getLastRecoverTechTime() - last, c.lastMoved);
        // The first half has already turned the elapsed time into points. The state is built
        // afresh so that the screen has to do its own counting from the same start.
        ResetModels();
        Own(c.tech, c.ago);
        NewHeroDetailUIlPanel* s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Shown(std::string(kTab) + "LabelFullPoint") ? Text(std::string(kTab) + "LabelFullPoint") : "", c.full);
        EXPECT_EQ(Shown(std::string(kTab) + "LabelLessPoint") ? Text(std::string(kTab) + "LabelLessPoint") : "", c.point);
        // This label is a child of LabelLessPoint and vanishes with it, which is why the full and
        // the zero-point cases expect an empty string here.
        const std::string back = std::string(kTab) + "LabelLessPoint/LabelBackPointReaminTime";
        EXPECT_EQ(Shown(back) ? Text(back) : "", c.back);
        EXPECT_EQ(Shown(std::string(kTab) + "LabelReaminTime") ? Text(std::string(kTab) + "LabelReaminTime") : "", c.remain);
        EXPECT_EQ(Shown(std::string(kTab) + "ButtonBuySkillPoint"), c.buy);
        // The screen is closed and given a frame before the models are cleared, so it does not run
        // on without a role detail.
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
    }
    // The last round of the loop ended with ResetModels, so no role detail is set at this point.
    EXPECT_EQ(NewHerosUIPanel::CallSkillPoint(), 0) << "no role detail counts as 0";
}

TEST_F(SkillTab, TheCountdownReachingZeroOnTheOpenTabBringsThePoint) {
    // 28000 of 30000 ms have passed, which leaves the two seconds checked below.
    Own(1, kInterval - 2000);
    NewHeroDetailUIlPanel* s = Open();
    ASSERT_NE(s, nullptr);
    const std::string back = std::string(kTab) + "LabelLessPoint/LabelBackPointReaminTime";
    EXPECT_EQ(Text(back), "(00:02)");
    // Server time grants the point and frame time drives the countdown, so both advance together.
    // The extra 0.05 s makes sure a one-second tick falls inside each round. After two rounds
    // 28000 + 2000 reaches the interval, and the third runs into the next one.
    for (int k = 0; k < 3; ++k) {
        gNow += 1000;
        world.Advance(1.05f);
    }
    EXPECT_EQ(Role().getTech(), 2);
    EXPECT_EQ(Text(std::string(kTab) + "LabelLessPoint"), T("NewHero_Hero_SkillPoint", {"2"}));
    // Only the start is compared: the countdown runs again below one minute, and the exact second
    // is left open.
    EXPECT_EQ(Text(back).substr(0, 3), "(00");
}

TEST_F(SkillTab, AnIntervalOfZeroOrNotANumberGrantsNothingAndCountsNothing) {
    // The loaded row is edited in place, so the bare count and the screen both see the changed
    // interval. The fixture's table reset discards the edit afterwards.
    auto* row = const_cast<BaseInfo*>(XmlFile::Instance().GetBaseInfo("Condition154"));
    ASSERT_NE(row, nullptr);
    for (const char* amount : {"0", "x"}) {
        SCOPED_TRACE(amount);
        row->Amount = amount;
        // Ten normal intervals, enough to fill all 10 points at 30 s each. A result of 0 therefore
        // comes from the unusable interval and not from too little time.
        Own(0, 10 * kInterval);
        EXPECT_EQ(NewHerosUIPanel::CallSkillPoint(), 0);
        NewHeroDetailUIlPanel* s = Open();
        ASSERT_NE(s, nullptr);
        // The countdown is a component on the label's own object. It exists in the prefab either
        // way, so the test looks at its enabled flag.
        auto* count = s->labelRemainTime->gameObject()->GetComponent<TimeRecount>();
        ASSERT_NE(count, nullptr);
        EXPECT_FALSE(count->enabled()) << "no countdown";
        // Long enough for two one-second ticks, had the countdown been running.
        world.Advance(2.5f);
        EXPECT_EQ(Role().getTech(), 0);
        world.mgr().CloseAllUI();
        world.Step();
    }
    EXPECT_TRUE(log.Contains("Condition154"));
}

TEST_F(SkillTab, TheZeroPointTimerStartsAndStopsWithTheTabs) {
    // The last recovery is now and the server clock stands still in this test, so no point arrives
    // by itself and the timer changes come from the handlers and setTech alone.
    Own(0, 0);
    NewHeroDetailUIlPanel* s = Open(35000001, "AwakeningPanel");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(TimerRuns()) << "another tab at 0 points";
    // The tab handlers are called directly with no sender object. Once the skill tab is in front
    // its own countdown watches the time, so the background timer has to end.
    s->OnSkillPanelHandle(nullptr);
    EXPECT_FALSE(TimerRuns()) << "the open tab counts itself";
    RoleData::Instance().get_RoleDetail()->setTech(1);
    s->OnAwkaeningPanelHandle(nullptr);
    EXPECT_FALSE(TimerRuns()) << "points left: no timer";
    // Leaving a tab checks the points first, but closing the screen does not. The timer starts
    // with 1 point in hand and is then ended by its own first tick.
    s->OnCloseHandle(nullptr);
    EXPECT_TRUE(TimerRuns()) << "closing starts it whatever the points";
    // Calls the tick's work directly and so spares the test the wait for the timer's period.
    NewHerosUIPanel::UpdateRoleSkillTech();
    EXPECT_FALSE(TimerRuns()) << "a tick with points ends it";
}

TEST_F(SkillTab, TheTimerBringsThePointAndLightsTheDotsWithTheTabHidden) {
    // 27000 ms have passed. The 4000 added below make 31000, which is one whole interval and hence
    // one point.
    Own(0, kInterval - 3000);
    NewHerosUIPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    NewHeroDetailUIlPanel* s = Open(35000001, "AwakeningPanel");
    ASSERT_NE(s, nullptr);
    // Fetched through the tab button's transform and kept as a pointer, since the dot is inactive
    // at first and is checked again after the tick.
    GameObject* prompt = s->skillPanelBtn->gameObject()->transform()->Find("Prompt")->gameObject();
    EXPECT_FALSE(prompt->activeSelf());
    gNow += 4000;
    // Just over five seconds of frame time, enough for one tick of the timer. The server clock was
    // moved separately on the line above.
    world.Advance(5.1f);
    EXPECT_EQ(Role().getTech(), 1);
    EXPECT_TRUE(prompt->activeSelf()) << "the skill tab's dot";
    // The server clock has not moved since, so this tick finds the point already there and gains
    // nothing new.
    world.Advance(5.1f);
    EXPECT_FALSE(TimerRuns()) << "the next tick ends the timer";
}

// ---- the tab --------------------------------------------------------------------------------

TEST_F(SkillTab, ItemsByOwnerQualityAndSilver) {
    // Item names read slot, skill number and level, with level 0 written as 1: a skill at level 0
    // and one at level 1 both give "1-31000101-1", and the label Lv tells them apart. The colour
    // code in front of a price shows whether the silver is enough.
    struct Case {
        const char* name;
        int32_t heroNo;  // 35000001 owned; 35000002 a preview
        uint8_t quality;
        int32_t silver;
        std::vector<std::pair<int32_t, int32_t>> skills;
        std::vector<std::string> items;  // child names in order
        std::string lv1, price1, price2;
        bool lock2, buttons1, buttons2;
    };
    // The price follows the current level: slot 1 costs 50 at level 0 and 150 at level 1. With 100
    // silver the 50 keeps its normal colour and the 250 turns red, while both slots' buttons stay
    // usable. The preview has a single item, so its empty price2 is never compared.
    const std::vector<Case> cases = {
        {"owned", 35000001, 3, 5000, {{31000101, 1}}, {"1-31000101-1", "2-31000103-1"}, "Lv:1", "[4B3219]150",
         "[4B3219]250", false, true, true},
        {"slot closed by quality", 35000001, 2, 5000, {}, {"1-31000101-1", "2-31000103-1"}, "Lv:0", "[4B3219]50",
         "[4B3219]250", true, true, false},
        {"short silver only colours", 35000001, 3, 100, {}, {"1-31000101-1", "2-31000103-1"}, "Lv:0", "[4B3219]50",
         "[DA0202]250", false, true, true},
        {"preview", 35000002, 3, 5000, {}, {"1-31000201-1"}, "Lv:0", "[4B3219]50", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(3, 0, c.silver, c.quality, c.skills);
        NewHeroDetailUIlPanel* s = Open(c.heroNo);
        ASSERT_NE(s, nullptr);
        Transform* grid = s->skillObjGrid->transform();
        std::vector<std::string> names;
        // Inactive children are passed over: an object may stay in the grid without being one of
        // the items on show.
        for (int k = 0; k < grid->childCount(); ++k)
            if (grid->GetChild(k)->gameObject()->activeSelf()) names.push_back(grid->GetChild(k)->gameObject()->name());
        EXPECT_EQ(names, c.items);
        const std::string g = std::string(kTab) + "ScrollViewSkill/GridSkill/";
        EXPECT_EQ(Text(g + c.items[0] + "/LabelSkillLv"), c.lv1);
        EXPECT_EQ(Text(g + c.items[0] + "/LabelNeedSilver"), c.price1);
        EXPECT_EQ(Collider(g + c.items[0] + "/Btn/ButtonUpgradeLv"), c.buttons1);
        EXPECT_EQ(Collider(g + c.items[0] + "/Btn/ButtonUpgradeMax"), c.buttons1);
        EXPECT_TRUE(Shown(g + c.items[0] + "/SpriteSelected")) << "the first slot selected";
        EXPECT_TRUE(Shown(g + c.items[0] + "/SpriteTalenSkill"));
        // Slot 2 exists for the owned hero only. At quality 2 it is locked but still lists its
        // price; at quality 3 it is open.
        if (c.items.size() > 1) {
            EXPECT_EQ(Text(g + c.items[1] + "/LabelNeedSilver"), c.price2);
            EXPECT_EQ(Shown(g + c.items[1] + "/SpriteLock"), c.lock2);
            EXPECT_EQ(Shown(g + c.items[1] + "/LabelOpen"), c.lock2);
            if (c.lock2) {
                EXPECT_EQ(Text(g + c.items[1] + "/LabelOpen"), T("NewHero_Awaken") + "\n" + T("NewHero_Skill_Open_3"));
            }
            EXPECT_EQ(Collider(g + c.items[1] + "/Btn/ButtonUpgradeLv"), c.buttons2);
        }
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
    }
}

TEST_F(SkillTab, TheSelectionStaysAcrossRebuildsAndThePopUpDescribesLevelZeroAtOne) {
    Own(3, 0);
    NewHeroDetailUIlPanel* s = Open();
    ASSERT_NE(s, nullptr);
    const std::string g = std::string(kTab) + "ScrollViewSkill/GridSkill/";
    // The handler receives the item object itself as its sender. InitSkillData then rebuilds the
    // items, and the choice of slot 2 has to survive that instead of falling back to the first
    // slot.
    s->OnClickSkillHandle(At(g + "2-31000103-1"));
    s->InitSkillData();
    EXPECT_FALSE(Shown(g + "1-31000101-1/SpriteSelected"));
    EXPECT_TRUE(Shown(g + "2-31000103-1/SpriteSelected"));
    // Own gave no learned skills, so slot 1 stands at level 0. The pop-up has to open for it all
    // the same.
    s->OnClickSkillDetailHandler(At(g + "1-31000101-1/TextureSkillIcon"));
    world.Step();
    EXPECT_TRUE(world.mgr().GetOpenUI("CommonSkillTips"));
}

// The tab opened by a tap lays its items out in that same frame: the grid it shows starts only
// next frame, and the picture drawn in between must not stack the items on one another.
TEST_F(SkillTab, TheItemsStandInTheirRowsInTheFrameThatBuildsThem) {
    Own(3, 0);
    // Opened on another tab so that the skill grid has not been shown yet when the tap arrives.
    NewHeroDetailUIlPanel* s = Open(35000001, "AwakeningPanel");
    ASSERT_NE(s, nullptr);
    // No frame may run between this call and the first position checks. A step here would let the
    // grid arrange its children by itself and hide whether the tab had placed them.
    s->OnSkillPanelHandle(nullptr);
    const std::string g = std::string(kTab) + "ScrollViewSkill/GridSkill/";
    GameObject* first = At(g + "1-31000101-1");
    GameObject* second = At(g + "2-31000103-1");
    ASSERT_TRUE(first && second);
    // Rows grow downwards, so the second item belongs at minus one cell height.
    const float cell = s->skillObjGrid->cellHeight;
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, -cell) << "one row below the first, before any frame";
    world.Step();
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, -cell) << "and where the grid keeps it";
}

// ---- against the game peer ------------------------------------------------------------------

class SkillRequests : public SkillTab {
protected:
    // Everything the connection relies on is set before connecting: crypto type, role id and
    // message configuration.
    void SetUp() override {
        game::Client::GameSocket().setCryptoType(0);
        // The same role number that Own puts into the role detail. The unary plus turns the lambda
        // into a plain function pointer.
        game::Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The world is stepped while waiting, so that the client side keeps running. The second
        // wait confirms that the peer has seen the client too, before a test sends anything.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Runs before the members are destroyed, so the connection is dropped while the peer and the
    // world still exist.
    void TearDown() override { testing::ResetGameConnection(); }
    // Returns the last `size` bytes of each payload with this id, in order of arrival, leaving out
    // whatever stands in front of the fields. Payloads shorter than `size` are skipped.
    std::vector<std::vector<uint8_t>> Bodies(int32_t id, size_t size) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= size)
                out.emplace_back(r.payload.end() - static_cast<long>(size), r.payload.end());
        return out;
    }
    peers::GamePeer peer;
};

TEST_F(SkillRequests, TheButtonsSendTheSkillUpAfterTheirChecks) {
    const std::string g = std::string(kTab) + "ScrollViewSkill/GridSkill/";
    // The level at the hero's: the tip, nothing sent.
    Own(3, 0, 5000, 3, {{31000101, 40}});
    // Hero 13 and its skill are both at level 40. Points and silver are sufficient, so the level
    // is the one thing that can refuse.
    NewHeroDetailUIlPanel* s = Open();
    ASSERT_NE(s, nullptr);
    s->OnUpgradeSkillLvHandle(At(g + "1-31000101-40/Btn/ButtonUpgradeLv"));
    EXPECT_EQ(WordTip(), T("NewHero_Skill_Level_Error_01"));
    // No points: the tip.
    RoleData::Instance().get_RoleDetail()->setTech(0);
    // Slot 2 from here on: slot 1 would already stop at the level check and never reach the points
    // or the silver.
    s->OnUpgradeSkillLvHandle(At(g + "2-31000103-1/Btn/ButtonUpgradeLv"));
    EXPECT_EQ(WordTip(), T("NewHero_SkillPoint_Not_Enough"));
    // Short silver: the purchase dialog of the silver check.
    RoleData::Instance().get_RoleDetail()->setTech(2);
    // Below the 250 that slot 2 costs, with 2 points in hand so that the point check passes.
    RoleData::Instance().get_RoleInfoResp()->setMoney(10);
    s->OnUpgradeSkillLvHandle(At(g + "2-31000103-1/Btn/ButtonUpgradeLv"));
    world.Step();
    EXPECT_TRUE(world.mgr().GetOpenUI("SystemInfoPanel"));
    world.mgr().CloseUI("SystemInfoPanel");
    RoleData::Instance().get_RoleInfoResp()->setMoney(5000);
    // The two buttons: heroId 13, skill 31000103 (0x01D90627), upType 0 and 1.
    world.Step();
    s->OnUpgradeSkillLvHandle(At(g + "2-31000103-1/Btn/ButtonUpgradeLv"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA411));
    // The test peer sends no reply here, so the loading screen put up by the request is closed by
    // hand before the next button is pressed.
    NetDelayMgr::Instance().CloseLoadingUI();
    s->OnUpgradeSkillMaxLvHandle(At(g + "2-31000103-1/Btn/ButtonUpgradeMax"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA411));
    NetDelayMgr::Instance().CloseLoadingUI();
    // Nine bytes, high byte first: four for the hero id, four for the skill number and one for
    // upType. The two messages differ in the last byte only.
    const std::vector<std::vector<uint8_t>> expected{{0, 0, 0, 13, 0x01, 0xD9, 0x06, 0x27, 0},
                                                     {0, 0, 0, 13, 0x01, 0xD9, 0x06, 0x27, 1}};
    EXPECT_EQ(Bodies(0xA411, 9), expected) << "the refusals sent nothing";
}

TEST_F(SkillRequests, TheReplyRebuildsTheTabWithItsTipAndARestartedTipOutlivesTheFade) {
    Own(1, 0);
    NewHeroDetailUIlPanel* s = Open();
    ASSERT_NE(s, nullptr);
    const std::string g = std::string(kTab) + "ScrollViewSkill/GridSkill/";
    // The reply is passed straight to the receiver, without the network. It raises skill 31000101
    // to level 2 and leaves 0 points, so the item is found under a name ending in 2 from here on.
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, peers::hero::SkillUp(kHero, 1400, 31000101, 2, 0, ServerNow()));
    world.Step();
    EXPECT_TRUE(Shown(g + "1-31000101-2"));
    EXPECT_EQ(Text(g + "1-31000101-2/LabelSkillLv"), "Lv:2");
    GameObject* tip = At(g + "1-31000101-2/LabelTips");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(Shown(std::string(kTab) + "ButtonBuySkillPoint")) << "no point left";
    // The raise buttons go dead when the last point is spent, even though the skill is far below
    // the hero's level 40.
    EXPECT_FALSE(Collider(g + "1-31000101-2/Btn/ButtonUpgradeLv"));
    // Restarted just after the fade began: still shown 0.8 s later.
    world.Advance(1.05f);
    // The first showing has begun to fade by now. The restart has to cancel it, or its end would
    // hide the tip within the next 0.8 s.
    s->ShowSkillUpTips();
    world.Advance(0.8f);
    EXPECT_TRUE(tip->activeSelf());
    // 1.4 s after the restart in all, by which time the second showing has run out as well.
    world.Advance(0.6f);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(SkillRequests, BuyingBeyondTheRowsOffersTheLastRowAndTheNoticeRebuildsTheTab) {
    Own(0, 0);
    // More purchases than the price table has rows, so the dialog has to fall back to the last
    // row's offer.
    RoleData::Instance().get_RoleDetail()->getRoleInfo()->setBuySkillPointTime(5);
    NewHeroDetailUIlPanel* s = Open();
    ASSERT_NE(s, nullptr);
    s->OnBuySkillPointHandle(nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
              T("NewHero_Hero_Buy_Skill", {"100", "10"}));
    // A real tap on the dialog's button, so the way from the confirmation to the request is
    // covered too.
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD108));
    NetDelayMgr::Instance().CloseLoadingUI();
    EXPECT_EQ(Bodies(0xD108, 2), (std::vector<std::vector<uint8_t>>{{3, 0}}));
    // The notice is handed over directly and brings the points to 10. The open tab has to follow
    // without being reopened: the full label appears and the buy button goes.
    HeroMsgReceiver::OnRefreshSkillPoint(0xA039, nullptr, peers::hero::TechNotice(10, ServerNow(), 6));
    world.Step();
    EXPECT_EQ(Role().getTech(), 10);
    EXPECT_TRUE(Shown(std::string(kTab) + "LabelFullPoint")) << "10 is the maximum";
    EXPECT_FALSE(Shown(std::string(kTab) + "ButtonBuySkillPoint"));
}

// ---- hero stones ----------------------------------------------------------------------------

std::shared_ptr<BagItemRe> Stones(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 3, no, count); }

// Items are named by a flag and the hero number, "1-" when the hero can be merged and "0-" when
// not. The list is built from the bag and the hero table, so both are prepared before it opens.
TEST_F(SkillTab, TheStoneTabListsLackedHeroesSummedStonesAndTheMerge) {
    // Hero 30000003 wants 30 stones of 38500001: 20 + 10 held (the first entry alone is short);
    // 35000022 holds its 30 in one entry; 35000021 has none but its row is set to need 0.
    auto* zero = const_cast<HeroInfo*>(XmlFile::Instance().GetHeroInfo(35000021));
    ASSERT_NE(zero, nullptr);
    // Edits the loaded table row in place. It is put back at the end of the test.
    zero->ChipCount = 0;
    Own(3, 0, 5000, 3, {}, {Stones(621, 38500022, 30), Stones(622, 38500001, 20), Stones(623, 38500001, 10)});
    NewHerosUIPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Shown(std::string(kList) + "ToggleV/HeroStarButton/Prompt")) << "the tab's dot at opening";
    list->OnHeroStarButtonHandler(nullptr);
    world.Step();
    Transform* grid = list->heroStarObjGrid->transform();
    std::vector<std::string> names;
    for (int k = 0; k < grid->childCount(); ++k)
        if (grid->GetChild(k)->gameObject()->activeSelf()) names.push_back(grid->GetChild(k)->gameObject()->name());
    // The sort sees the first entry only: 35000022 first, then the others by number.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "1-35000022");
    EXPECT_EQ(names[1], "1-30000003");
    EXPECT_NE(std::find(names.begin(), names.end(), "1-35000021"), names.end()) << "ChipCount 0: mergeable with none";
    for (const std::string& n : names) {
        // Position 2 is where the number starts, after the flag and its dash, so this comparison
        // holds for either flag.
        EXPECT_NE(n, "0-35000001") << "owned";
        EXPECT_NE(n.substr(2), "30000001") << "Initial 1 never listed";
    }
    const std::string item = std::string(kList) + "HeroStarPanel/ScrollView/Grid/";
    // Neither entry of hero 30000003 reaches 30 alone. The button shows because 20 + 10 are added
    // up.
    EXPECT_TRUE(Shown(item + "1-30000003/ButtonMerge"));
    EXPECT_EQ(Text(item + "0-35000023/StarStone/LabelProgress"), "[462413]([-][A84826]0[-] [462413]/ 30)[-]");

    // A head tap: the detail screen as a preview of that hero.
    list->OnClickStarStoneHeadHandle(At(item + "1-30000003/HeroHead"));
    world.Step();
    NewHeroDetailUIlPanel* preview = NewHeroDetailUIlPanel::get_Instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->heroNo(), 30000003);
    // The number names the hero on show while the record's id is 0, which is how the screen stands
    // for a hero the role does not own.
    EXPECT_EQ(preview->GetHeroInfoRe()->getHeroId(), 0);
    world.mgr().CloseUI(NewHeroDetailUIlPanel::kPanelName);
    world.Step();

    // The merge reply: the hero owned, off the stone tab, the result panel with its name.
    auto merged = peers::hero::RosterHeroRecord({40, 30000003, 1, 0, 3, 1, {}});
    // The receiver stores the new hero and refreshes the open list. The item must go because the
    // stone tab lists lacked heroes only.
    HeroMsgReceiver::OnRespMergeHero(0xA404, nullptr, peers::hero::Recruited(merged));
    world.Step();
    EXPECT_TRUE(HeroData::Instance().GetHeroByHeroNo(30000003));
    EXPECT_FALSE(Shown(item + "1-30000003"));
    EXPECT_TRUE(Shown(std::string(kList) + "MergeHeroPanel"));
    EXPECT_EQ(Text(std::string(kList) + "MergeHeroPanel/LabelDesc"),
              T("NewHero_Merge_Hero", {XmlFile::Instance().GetHeroInfo(30000003)->Name}));
    list->OnCloseMergeHeroTipsPanelHandle(nullptr);
    EXPECT_FALSE(Shown(std::string(kList) + "MergeHeroPanel"));

    // A refused merge changes nothing.
    const size_t calls = list->calls.size();
    auto refused = std::make_shared<MergeHeroResp>();
    // Result 0 is the refusal. The list's call record keeps its size, which shows that the reply
    // did not get as far as the list.
    refused->setResult(0);
    HeroMsgReceiver::OnRespMergeHero(0xA404, nullptr, refused);
    EXPECT_EQ(list->calls.size(), calls);
    zero->ChipCount = 30;
}

TEST_F(SkillRequests, TheMergeButtonSendsTheHeroNumber) {
    // The full 30 in one entry, so hero 30000003 can be merged and its button is there to tap.
    Own(3, 0, 5000, 3, {}, {Stones(622, 38500001, 30)});
    NewHerosUIPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->OnHeroStarButtonHandler(nullptr);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kList) + "HeroStarPanel/ScrollView/Grid/1-30000003/ButtonMerge"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA403));
    NetDelayMgr::Instance().CloseLoadingUI();
    // 30000003 = 0x01C9C383.
    EXPECT_EQ(Bodies(0xA403, 4), (std::vector<std::vector<uint8_t>>{{0x01, 0xC9, 0xC3, 0x83}}));
}

}  // namespace
}  // namespace game::hero_skill_tab_test
