// Other roles on the world map against a game server on 127.0.0.1 in the client as shipped, taps
// through the UI: the attack rules, the other-role and escort pop-ups, the nearby roles list in
// step with the role cache, and the escort window's prices, kinds, rewards, roll and refusals.
#include "city/SceneData.h"
#include "core/DateTime.h"
#include "features/social/chat/ChatPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/EscortPanels.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapInfoPanels.h"
#include "features/worldmap/WorldMapOthers.h"
#include "features/worldmap/WorldMapPanel.h"
#include "features/worldmap/WorldMapRoleListPanel.h"
#include "model/FriendData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/EscortRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/EscortScripts.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::world_map_roles_test {
namespace {

// The private addressee typed into an open chat window's name input ("" without one).
std::string AddresseeIn(engine::Transform* chat) {
    // A closed chat, a path without the field and a field without an input all come out as "", so
    // the callers compare with a real name.
    engine::Transform* field = chat ? chat->Find("RealPanel/Panel/Info/NameInput") : nullptr;
    auto* input = field ? field->gameObject()->GetComponent<widgets::UIInput>() : nullptr;
    return input ? input->value() : std::string();
}

namespace es = peers::escort;
using engine::Vector3;

// The ids appear in the expected payloads as four bytes with the high byte first: 50 is 00 00 00
// 32, 51 ends in 33 and 52 in 34.
constexpr int32_t kFen = 50, kGus = 51, kHal = 52, kIvo = 53, kJun = 54;
// The paths below are built from this one while the statics are initialised, which happens in
// order of definition, so it has to stay first. Each prefix ends in a slash so that a child's name
// can be appended directly.
const std::string kUi = "UI Root/Camera/";
const std::string kList = kUi + "WorldMapRoleListPanel/RealPanel/Content/";
const std::string kOther = kUi + "WorldMapOtherInfoPanel/";
const std::string kCart = kUi + "WorldMapEscortInfoPanel/RealPanel/";
const std::string kEscort = kUi + "EscortPanel/RealPanel/Content/";

// The time that TestClock hands out, in milliseconds. SetUp sets it and nothing moves it on, so
// the time of day stays the same however long a test steps the world.
int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }

// Runs each test on the same starting state: level 30, 500 gold, race 1, VIP level 0, no escort
// and a fixed clock. Much of this lives in singletons, so whatever a test changes there must be
// set again here or taken back in TearDown.
class WorldMapRolesTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        // Above the level 20 that robbing asks for, so the level refuses nothing unless a test
        // lowers it.
        SetLevel(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setCoin(500);
        info->setRoleRace(1);
        RoleData::Instance().set_RoleInfoResp(info);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        SceneData::Instance().scTargetCityNo = SceneData::Instance().worldMapTaskNpcCityNo = 0;
        WorldMapSelfMoveController::SetEscorting(false);
        // 10:00 on the server clock, inside the double-reward period.
        const DateTime epoch = GlobalData::GetDateTime(0);
        // Ticks counted from the client's own zero time and divided down to milliseconds, the unit
        // of TestClock.
        gClockMs = (DateTime::FromParts(2026, 12, 28, 10, 0, 0).Ticks() - epoch.Ticks()) / DateTime::TicksPerMillisecond;
        GlobalData::SetLocalClock(&TestClock);
        // With no difference between server and client, the server's time is exactly the test
        // clock's.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
    }
    void TearDown() override {
        // The windows go first, with one more step while the clock and the role info are still in
        // place; the shared state is taken back after that.
        for (const char* name : {"EscortPanel", "WorldMapEscortInfoPanel", "WorldMapOtherInfoPanel", "WorldMapRoleListPanel",
                                 "ChatPanel"})
            UIMgr::Instance()->CloseUI(name);
        world.Step();
        // Withdraws the pointer to TestClock, so that tests outside this fixture don't read
        // gClockMs.
        GlobalData::SetLocalClock(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        WorldMapSelfMoveController::SetEscorting(false);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        WorldMapPeerTest::TearDown();
    }
    // Writes into the shared main hero record, so the new level counts at once wherever that
    // record is read. Without a main hero it does nothing.
    static void SetLevel(int16_t level) {
        if (auto info = HeroData::Instance().GetMainHeroInfoRe()) info->setHeroLevel(level);
    }
    static std::shared_ptr<MapRolePointRe> Role(int32_t id, const char* name, int32_t level, float x, float z,
                                                uint8_t status, uint8_t cart = 0) {
        // The other players share one hero number, different from the own role's. The cart is set
        // separately, and 0 stands for none.
        auto r = wm::Role(id, name, 30000002, x, z, status, 0, level);
        r->setBiaocheType(cart);
        return r;
    }
    // The five players around the own role (at 120.5, 80): Fen free, Gus escorting cart 2, Hal
    // protected, Ivo in a fight, Jun escorting cart 2 and in a fight.
    static wm::Roles Five() {
        // The levels 12, 9, 15, 18 and 21 all differ and are deliberately out of order here, so
        // the list's sorting by level can be seen.
        return {Role(kFen, "Fen", 12, 128, 86, 0), Role(kGus, "Gus", 9, 110, 92, 4, 2), Role(kHal, "Hal", 15, 140, 70, 2),
                Role(kIvo, "Ivo", 18, 100, 60, 1), Role(kJun, "Jun", 21, 150, 95, 5, 2)};
    }
    // The map entered with the own role and the players of the reply to its first look around.
    WorldMapMain* Enter(const wm::Roles& around = Five(), uint8_t ownStatus = 0) {
        // The reply is set before the map is entered, because entering is what sends the request
        // it answers.
        peer.OnMessage(0xAC15, 0xAC16, wm::Around(1, "", around));
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 120.5f, 80, ownStatus));
        WorldMapMain* map = EnterMap();
        // The players of the reply and the own role, cached just above: six with Five(). This is a
        // non-fatal check because a fatal one can't stand in a function that returns a value; the
        // callers test the returned map themselves.
        EXPECT_TRUE(RunUntil([&] { return WorldMapData::Instance().GetRoleCacheList().size() == around.size() + 1; }));
        world.Step();
        return map;
    }
    // Null when the role has no object on the map, even if it is cached. Cached below looks at the
    // record instead, and the two can differ: role 60 in the attack rules has a record alone.
    static engine::GameObject* Obj(int32_t id) { return WorldMapData::Instance().GetRoleObj(id); }
    static std::shared_ptr<MapRolePointRe> Cached(int32_t id) { return WorldMapData::Instance().GetRoleCache(id); }
    // Looks the walker up anew on each call, so no pointer outlives the own role's object.
    WorldMapSelfMoveController* Walker() const {
        engine::GameObject* self = Obj(kOwnId);
        return self ? self->GetComponent<WorldMapSelfMoveController>() : nullptr;
    }
    std::string Tip() const { return world.LabelText(kWordTip); }
    // Takes the last tip away, so that a tip found afterwards must come from the next action.
    void ClearTip() {
        UIMgr::Instance()->CloseUI("SystemInfoWordTipsPanel");
        world.Step();
    }
    static bool Open(const char* name) { return UIMgr::Instance()->GetOpenUI(name) != nullptr; }
    static std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }
    // Tells whether a button accepts taps, judged by its collider. A path without an object or a
    // collider counts as not enabled too.
    bool Enabled(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->spriteName() : std::string();
    }
    // The other-role pop-up opened by a tap on that role.
    bool TapRole(int32_t id) {
        // Calls the click handler on the role's object directly instead of tapping the screen, so
        // the role's place in the picture doesn't matter. A role without an object gives false.
        engine::GameObject* obj = Obj(id);
        auto* click = obj ? obj->GetComponent<WorldMapOtherRoleClick>() : nullptr;
        if (!click) return false;
        click->ClickOtherRole(obj);
        world.Step();
        return Open(WorldMapOtherInfoPanel::kPanelName);
    }
    // The role ids of a list grid's rows, top to bottom, each at its slot.
    std::vector<int32_t> Rows(const char* grid) const {
        // The list must be open, since the grid is used without a null check.
        engine::GameObject* g = world.FindAny(kList + "ScrollView/" + grid);
        std::vector<std::pair<float, int32_t>> rows;
        // Rows run downwards from y = 0, so the negated y sorts them top to bottom. Each row is
        // named by its role id, and std::stoi would throw on any other name.
        for (engine::Transform* t : g->transform()->children())
            rows.push_back({-t->localPosition().y, std::stoi(t->gameObject()->name())});
        std::sort(rows.begin(), rows.end());
        std::vector<int32_t> ids;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The slots are 92 apart: three rows must lie at 0, 92 and 184. A gap left by a
            // removed row, or two rows in one place, is reported here although the order of the
            // ids may look right.
            EXPECT_FLOAT_EQ(rows[i].first, 92.0f * static_cast<float>(i)) << "row " << rows[i].second << " at its slot";
            ids.push_back(rows[i].second);
        }
        return ids;
    }
    std::string Row(const char* grid, int32_t id) const { return kList + "ScrollView/" + grid + "/" + std::to_string(id) + "/"; }
    // Tells whether the list can be scrolled, which the tests expect from four rows on and not
    // with two or three. The list must be open.
    bool Scrolls() const {
        return world.FindAny(kList + "ScrollView")->GetComponent<widgets::UIScrollView>()->enabled();
    }
    bool OpenList() {
        // The panel exists before its rows do, so the wait is for HasInit as well as for the
        // instance.
        return world.Tap(kUi + "WorldMapPanel/TopLeft/RoleList") &&
               RunUntil([] { return WorldMapRoleListPanel::Instance() && WorldMapRoleListPanel::Instance()->HasInit(); });
    }
    // The escort window opened on the map with the peer's state.
    bool OpenEscort(std::shared_ptr<BiaocheQueryResp> state) {
        // A null state leaves the peer's reply as it is, so a window opened a second time gets the
        // earlier state again.
        if (state) peer.OnMessage(0xAC25, 0xAC26, std::move(state));
        if (!UIMgr::Instance()->OpenUI(EscortPanel::kPanelName)) return false;
        // HasInit turns true once the state's reply has arrived; the prices and counts can be read
        // from then on.
        return RunUntil([] { return EscortPanel::Instance() && EscortPanel::Instance()->HasInit(); });
    }
};

// ---- the attack rules ----------------------------------------------------------------------------

TEST_F(WorldMapRolesTest, TheAttackRulesRefuseInTheirOrderWithTheirTips) {
    ASSERT_NE(Enter(), nullptr);
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), Role(60, "Kai", 10, 0, 0, 0));  // cached, no object
    // Kept as the fixed point from which each case measures its distance to Fen.
    const Vector3 own = Obj(kOwnId)->transform()->position();
    // One set of conditions and the expected answer. Most rows differ from an allowed attack
    // (level 30, both roles free, 10 apart) in a single point, so a refusal can be put down to
    // that point.
    struct Case {
        const char* name;
        int32_t target;
        int32_t fightType;
        int16_t level;
        uint8_t ownStatus, targetStatus;
        float apart;
        bool allowed;
        std::string tip;  // "" none
    };
    // Fight type 1 is robbing and 2 attacking. The first two rows share level 19: the level stops
    // the robbery and lets the attack through. The last two enclose the distance limit, which
    // still allows 300 itself.
    const Case cases[] = {
        {"robbing below Condition264", kFen, 1, 19, 0, 0, 10, false, XmlFile::Instance().GetText("escort_open", {"20"})},
        {"attacking below it", kFen, 2, 19, 0, 0, 10, true, ""},
        {"own status 2", kFen, 2, 30, 2, 0, 10, false, Text("worldmap_attack_tip_7")},
        {"own escorting", kFen, 2, 30, 4, 0, 10, false, Text("worldmap_attack_tip_1")},
        {"own escorting in a fight", kFen, 2, 30, 6, 0, 10, false, Text("worldmap_attack_tip_1")},
        {"no target", 999, 2, 30, 0, 0, 10, false, ""},
        {"target status 2", kFen, 2, 30, 0, 2, 10, false, Text("worldmap_attack_tip_8")},
        {"target status 3", kFen, 2, 30, 0, 3, 10, false, Text("worldmap_attack_tip_1")},
        {"target status 1", kFen, 2, 30, 0, 1, 10, false, Text("worldmap_attack_tip_9")},
        {"target status 5", kFen, 2, 30, 0, 5, 10, false, Text("worldmap_attack_tip_9")},
        {"target escorting is robbed", kFen, 1, 30, 0, 4, 10, true, ""},
        {"no target object", 60, 2, 30, 0, 0, 10, false, ""},
        {"300 apart", kFen, 2, 30, 0, 0, 300.0f, true, ""},
        {"300.01 apart", kFen, 2, 30, 0, 0, 300.01f, false, Text("worldmap_attack_tip_11")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every condition is written anew for each case, so no row depends on the one before it.
        // Fen's state is set even where the target is 999 or 60, and has no effect there.
        SetLevel(c.level);
        Cached(kOwnId)->setStatus(c.ownStatus);
        Cached(kFen)->setStatus(c.targetStatus);
        // Moves the object and leaves the cached coordinates alone: the distance rule goes by
        // where the objects stand.
        Obj(kFen)->transform()->set_position(own + Vector3(c.apart, 0, 0));
        ClearTip();
        EXPECT_EQ(WorldMapOtherInfoPanel::CanAttackOther(c.target, c.fightType), c.allowed);
        if (c.tip.empty()) {
            // A refusal without a tip and an allowed attack look alike on the screen, so the
            // returned value above tells them apart.
            EXPECT_FALSE(Open("SystemInfoWordTipsPanel"));
        } else {
            EXPECT_EQ(Tip(), c.tip);
        }
    }
    // No own record: refused silently.
    Cached(kOwnId)->setStatus(0);
    // Puts Fen on the very spot, with both roles free, so that nothing but the removed own role
    // can cause the refusal.
    Obj(kFen)->transform()->set_position(own);
    WorldMapDataScreens::RemoveRoleObj(WorldMapData::Instance(), kOwnId);
    ClearTip();
    EXPECT_FALSE(WorldMapOtherInfoPanel::CanAttackOther(kFen, 2));
    EXPECT_FALSE(Open("SystemInfoWordTipsPanel"));
    // Takes the sending path this time. The count of messages is read after Sync, so that one
    // still under way would not be overlooked.
    WorldMapOtherInfoPanel::AttackOther(kFen, 2);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAC0D), 0u) << "nothing sent on a refusal";
}

TEST_F(WorldMapRolesTest, AnAllowedAttackWhileWalkingSendsTheFightStopsTheWalkAndForgetsBothTargets) {
    ASSERT_NE(Enter(), nullptr);
    Walker()->AutoPath(WorldMapMain::Instance()->GetPointPos(102), 4);
    // The walk must really be under way, or the check at the end that it has stopped would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return Walker()->IsWalking(); }));
    // Both targets get values other than 0, because 0 is what the attack must leave behind.
    SceneData::Instance().scTargetCityNo = 7;
    SceneData::Instance().worldMapTaskNpcCityNo = 8;
    ASSERT_TRUE(TapRole(kFen));
    EXPECT_TRUE(world.IsVisible(kOther + "Btns/Attack"));
    ASSERT_TRUE(world.Tap(kOther + "Btns/Attack"));
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName)) << "closed first";
    ASSERT_TRUE(Sent(0xAC0D));
    // After the client's head come the target's id, 0x32 = 50 for Fen, and one byte with the fight
    // type, 2 for an attack.
    EXPECT_EQ(Payloads(0xAC0D)[0], Cat({ClientHead(kOwnId, 0xAC0D), {0x00, 0x00, 0x00, 0x32, 0x02}}));
    EXPECT_FALSE(Walker()->IsWalking());
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
    EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 0);
}

// ---- the other-role and escort pop-ups -------------------------------------------------------------

TEST_F(WorldMapRolesTest, TheOtherRolePopUpShowsTheRoleAndEachButtonClosesItFirst) {
    ASSERT_NE(Enter(), nullptr);
    // An escorting role offers the escort check in place of the attack.
    ASSERT_TRUE(TapRole(kGus));
    EXPECT_EQ(world.LabelText(kOther + "Info/RightGrid/Name"), "Gus");
    EXPECT_EQ(world.LabelText(kOther + "Info/RightGrid/Race"), Text("race_1"));
    EXPECT_EQ(world.LabelText(kOther + "Info/RightGrid/FightValue"), "9000");
    // Attack and escort check exclude each other. Gus has status 4 and gets the check; Fen, with
    // status 0, gets the attack further down.
    EXPECT_FALSE(world.IsVisible(kOther + "Btns/Attack"));
    EXPECT_TRUE(world.IsVisible(kOther + "Btns/EscortCheck"));
    ASSERT_TRUE(world.Tap(kOther + "Btns/EscortCheck"));
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName));
    ASSERT_TRUE(Sent(0xAC28));
    // The body is the id alone, 0x33 = 51 for Gus.
    EXPECT_EQ(Payloads(0xAC28)[0], Cat({ClientHead(kOwnId, 0xAC28), {0x00, 0x00, 0x00, 0x33}}));

    ASSERT_TRUE(TapRole(kFen));
    EXPECT_TRUE(world.IsVisible(kOther + "Btns/Attack"));
    EXPECT_FALSE(world.IsVisible(kOther + "Btns/EscortCheck"));
    ASSERT_TRUE(world.Tap(kOther + "Btns/Check"));
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName));
    ASSERT_TRUE(Sent(0xAB07));
    // Fen's id is followed by a second 32-bit field, which is 0 for this check.
    EXPECT_EQ(Payloads(0xAB07)[0], Cat({ClientHead(kOwnId, 0xAB07), {0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00}}));
    // No reply is scripted here that would end the loading display, so it is closed by hand before
    // the next tap.
    NetDelayMgr::Instance().CloseLoadingUI();

    // Talk: the private chat with the shown name.
    ASSERT_TRUE(TapRole(kFen));
    ASSERT_TRUE(world.Tap(kOther + "Btns/Talk"));
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName));
    engine::Transform* chat = UIMgr::Instance()->GetOpenUI("ChatPanel");
    ASSERT_NE(chat, nullptr);
    // The id and the visible name are held separately: the first is in the panel, the second in
    // its input field. Both must belong to Fen.
    EXPECT_EQ(chat->gameObject()->GetComponent<ChatPanel>()->m_privateRoleId, kFen);
    EXPECT_EQ(AddresseeIn(chat), "Fen");
    UIMgr::Instance()->CloseUI("ChatPanel");

    // The backdrop only closes.
    ASSERT_TRUE(TapRole(kFen));
    ASSERT_TRUE(world.Tap(kOther + "Collider"));
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName));
    ASSERT_TRUE(Sync());
    // One check and one escort check from above make two. Talking and closing by the backdrop add
    // nothing, and no attack was sent.
    EXPECT_EQ(Count(0xAB07) + Count(0xAC28) + Count(0xAC0D), 2u);

    // A role that left the map before its pop-up was filled closes it, logged.
    testsupport::LogCapture log;
    // Opened by hand, since a tap needs the role's object and role 999 has none.
    engine::Transform* popUp = UIMgr::Instance()->OpenUI(WorldMapOtherInfoPanel::kPanelName);
    ASSERT_NE(popUp, nullptr);
    popUp->gameObject()->GetComponent<WorldMapOtherInfoPanel>()->Init(999);
    EXPECT_FALSE(Open(WorldMapOtherInfoPanel::kPanelName));
    EXPECT_TRUE(log.Contains("role 999 left the map"));
}

// Builds the reply that describes another role's cart, here one of kind 2 worth 30000 silver. A
// helper id of 0 stands for no helper and empties the name, fight value and level with it; any
// other id gives Bob with 7000 at level 20.
std::shared_ptr<BiaocheQueryOtherResp> CartOf(int32_t id, uint8_t robberiesLeft, int32_t helper) {
    auto cart = std::make_shared<BiaocheQueryOtherResp>();
    cart->setResult(1);
    cart->setOtherRoleId(id);
    cart->setOtherRoleName("Gus");
    cart->setOtherRoleFightValue(9000);
    cart->setOtherRoleBiaocheType(2);
    cart->setOtherRoleLeftJiebiaoNum(robberiesLeft);
    cart->setOtherHeroLv(9);
    cart->setOtherRoleHeroNo(30000002);
    cart->setGetSilver(30000);
    cart->setHelpRoleId(helper);
    cart->setHelpRoleName(helper ? "Bob" : "");
    cart->setHelpRoleFightValue(helper ? 7000 : 0);
    cart->setHelpRoleLv(helper ? 20 : 0);
    return cart;
}

TEST_F(WorldMapRolesTest, TheEscortPopUpGreysTheRobButtonWithoutRobberiesAndRobsThroughTheRules) {
    ASSERT_NE(Enter(), nullptr);
    XmlFile& xml = XmlFile::Instance();
    // The message is pushed without a request before it: its arrival alone opens the pop-up.
    ASSERT_TRUE(PushAndWait(0xAC29, CartOf(kGus, 0, 0), [] { return Open(WorldMapEscortInfoPanel::kPanelName); }));
    EXPECT_EQ(world.LabelText(kCart + "Top/Name"), "Gus " + xml.GetText("level", {"9"}));
    // The fight value is drawn one sprite per digit, counted from 1: 9000 gives a 9 and three
    // zeros, and the fifth place stays hidden.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Sprite(kCart + "Top/FightValue/" + std::to_string(i)), i == 1 ? "zhandouli_9" : "zhandouli_0");
    EXPECT_FALSE(world.IsVisible(kCart + "Top/FightValue/5")) << "no fifth digit";
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(world.IsVisible(kCart + "Bottom/CurType/" + std::to_string(k)), k == 2);
    EXPECT_EQ(world.LabelText(kCart + "Bottom/Reward/Value"), "30000");
    EXPECT_EQ(world.LabelText(kCart + "Bottom/RobTimes/Value"), "0");
    EXPECT_EQ(world.LabelText(kCart + "Bottom/Friend/Value"), Text("none"));
    EXPECT_EQ(world.LabelText(kCart + "Bottom/FightValue/Value"), Text("none"));
    // With no robberies left the button changes in three ways: another label, a grey sprite and a
    // collider that takes no taps.
    EXPECT_TRUE(world.IsVisible(kCart + "ButtonOk/GrayLabel"));
    EXPECT_FALSE(world.IsVisible(kCart + "ButtonOk/Label"));
    EXPECT_FALSE(Enabled(kCart + "ButtonOk"));
    EXPECT_EQ(Sprite(kCart + "ButtonOk"), "btn_grey");
    // Closed before the next push, because the wait there is for an open pop-up and would
    // otherwise be met by this one.
    ASSERT_TRUE(world.Tap(kCart + "BtnClose"));
    EXPECT_FALSE(Open(WorldMapEscortInfoPanel::kPanelName));

    // Robberies left and a helper: the rob closes the pop-up and sends the robbery.
    ASSERT_TRUE(PushAndWait(0xAC29, CartOf(kGus, 2, 9), [] { return Open(WorldMapEscortInfoPanel::kPanelName); }));
    EXPECT_EQ(world.LabelText(kCart + "Bottom/Friend/Value"), xml.GetText("level", {"20"}) + "  Bob");
    EXPECT_EQ(world.LabelText(kCart + "Bottom/FightValue/Value"), "7000");
    EXPECT_TRUE(Enabled(kCart + "ButtonOk"));
    ASSERT_TRUE(world.Tap(kCart + "ButtonOk"));
    EXPECT_FALSE(Open(WorldMapEscortInfoPanel::kPanelName));
    ASSERT_TRUE(Sent(0xAC0D));
    // The last byte is 1, a robbery, where the attack button of the other pop-up sends 2. The own
    // level of 30 meets the 20 that robbing needs.
    EXPECT_EQ(Payloads(0xAC0D)[0], Cat({ClientHead(kOwnId, 0xAC0D), {0x00, 0x00, 0x00, 0x33, 0x01}}));
}

// ---- the nearby roles list -----------------------------------------------------------------------

TEST_F(WorldMapRolesTest, TheListSplitsTheRolesByStatusInTheirOrdersAndNeverListsTheOwnRole) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenList());
    // Highest level first: Ivo 18, Hal 15, Fen 12. Gus and Jun, with status 4 and 5, belong to the
    // other grid.
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{kIvo, kHal, kFen}));
    EXPECT_EQ(Rows("EscortGrid"), (std::vector<int32_t>{kJun, kGus})) << "equal carts by level";
    EXPECT_TRUE(world.IsVisible(kList + "ScrollView/RoleGrid"));
    EXPECT_FALSE(world.IsVisible(kList + "ScrollView/EscortGrid"));
    EXPECT_FALSE(Scrolls()) << "three rows";

    // The rows' looks.
    EXPECT_EQ(world.LabelText(Row("RoleGrid", kFen) + "Name"), "Fen Lv.12");
    // Level 12 comes with a fight value of 12000, hence these five digits. The places count from 0
    // here, while the escort pop-up counts from 1.
    const char* digits[] = {"zhandouli_1", "zhandouli_2", "zhandouli_0", "zhandouli_0", "zhandouli_0"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sprite(Row("RoleGrid", kFen) + "FightValue/" + std::to_string(i)), digits[i]);
    EXPECT_FALSE(world.IsVisible(Row("RoleGrid", kFen) + "FightValue/5"));
    EXPECT_TRUE(world.IsVisible(Row("RoleGrid", kIvo) + "InFight"));
    EXPECT_FALSE(world.IsVisible(Row("RoleGrid", kFen) + "InFight"));
    EXPECT_TRUE(world.IsVisible(Row("RoleGrid", kFen) + "Btns/BtnAttack"));
    EXPECT_FALSE(world.IsVisible(Row("RoleGrid", kFen) + "EscortType"));

    // The own role added again stays out; a fourth role takes its place by level and scrolls.
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 120.5f, 80, 0));
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), Role(55, "Lia", 13, 125, 85, 0));
    // Lia's level 13 puts her between Hal with 15 and Fen with 12. Rows would also show the own
    // role if adding it again had made a row.
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{kIvo, kHal, 55, kFen}));
    EXPECT_TRUE(Scrolls()) << "four rows";
    // Added once more: one row, at its new place.
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), Role(55, "Lia", 20, 125, 85, 0));
    // Level 20 now beats Ivo's 18. The list has four entries and not five, so the old row was
    // replaced.
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{55, kIvo, kHal, kFen}));

    // The escorts tab.
    ASSERT_TRUE(world.Tap(kList + "TypeBtns/2"));
    EXPECT_FALSE(world.IsVisible(kList + "ScrollView/RoleGrid"));
    EXPECT_TRUE(world.IsVisible(kList + "ScrollView/EscortGrid"));
    // The chosen tab shows its pressed look and takes no further taps, while the other one becomes
    // tappable.
    EXPECT_TRUE(world.IsVisible(kList + "TypeBtns/2/BtnDown"));
    EXPECT_FALSE(world.IsVisible(kList + "TypeBtns/2/BtnUp"));
    EXPECT_FALSE(Enabled(kList + "TypeBtns/2"));
    EXPECT_TRUE(Enabled(kList + "TypeBtns/1"));
    // Scrolling follows the tab in view: the hidden role grid still holds four rows, but the
    // escorts have two.
    EXPECT_FALSE(Scrolls()) << "two rows";
    EXPECT_EQ(Sprite(Row("EscortGrid", kGus) + "EscortType"), "biaoche_2");
    EXPECT_TRUE(world.IsVisible(Row("EscortGrid", kJun) + "InEscortFight"));
    EXPECT_FALSE(world.IsVisible(Row("EscortGrid", kGus) + "InEscortFight"));
    EXPECT_FALSE(world.IsVisible(Row("EscortGrid", kGus) + "Btns/BtnAttack"));
    EXPECT_TRUE(world.IsVisible(Row("EscortGrid", kGus) + "Btns/BtnEscort"));
}

TEST_F(WorldMapRolesTest, RolesChangingTabsOrLeavingCloseUpTheirRowsAndSortIntoTheOtherTab) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenList());
    // Hal starts escorting cart 3: out of the roles without a gap, at the top of the escorts.
    WorldMapDataScreens::UpdateRoleCache(WorldMapData::Instance(), kHal, 140, 70, 4, 3);
    // Rows checks the slots as well, so Fen must have moved up from 184 to 92.
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{kIvo, kFen}));
    // The cart's kind counts before the level: Hal with cart 3 at level 15 stands above Jun with
    // cart 2 at level 21.
    EXPECT_EQ(Rows("EscortGrid"), (std::vector<int32_t>{kHal, kJun, kGus}));
    EXPECT_EQ(Sprite(Row("EscortGrid", kHal) + "EscortType"), "biaoche_3");
    // The escorts tab is not the one in view, and nothing inside a hidden grid is visible. The
    // object's own active flag is read instead.
    EXPECT_FALSE(world.FindAny(Row("EscortGrid", kHal) + "Btns/BtnAttack")->activeSelf());
    EXPECT_TRUE(world.FindAny(Row("EscortGrid", kHal) + "Btns/BtnEscort")->activeSelf());
    // In a fight on the way, then free again.
    WorldMapDataScreens::UpdateRoleCache(WorldMapData::Instance(), kHal, 140, 70, 5, 3);
    EXPECT_TRUE(world.FindAny(Row("EscortGrid", kHal) + "InEscortFight")->activeSelf());
    WorldMapDataScreens::UpdateRoleCache(WorldMapData::Instance(), kHal, 140, 70, 0, 0);
    // Back at the place his level gives him, between 18 and 12, and not at the end of the grid.
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{kIvo, kHal, kFen}));
    EXPECT_EQ(Rows("EscortGrid"), (std::vector<int32_t>{kJun, kGus}));
    // The marks of the escort must be switched off again once Hal returns to the roles.
    EXPECT_FALSE(world.FindAny(Row("RoleGrid", kHal) + "EscortType")->activeSelf());
    EXPECT_FALSE(world.FindAny(Row("RoleGrid", kHal) + "InEscortFight")->activeSelf());
    // Ivo leaves the map.
    WorldMapDataScreens::RemoveRoleObj(WorldMapData::Instance(), kIvo);
    EXPECT_EQ(Rows("RoleGrid"), (std::vector<int32_t>{kHal, kFen}));
    // A role nowhere in the list changes nothing.
    WorldMapRoleListPanel::Instance()->UpdateItem(Role(77, "Nob", 5, 0, 0, 4, 1));
    // The update described a role with status 4 and cart 1, which would belong in this grid, yet
    // an update alone makes no new row.
    EXPECT_EQ(Rows("EscortGrid"), (std::vector<int32_t>{kJun, kGus}));
}

TEST_F(WorldMapRolesTest, TheRowButtonsAskCheckChatAndAttackClosingTheListWhateverTheRules) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(world.Tap(Row("RoleGrid", kHal) + "Btns/BtnCheck"));
    ASSERT_TRUE(Sent(0xAB07));
    // 0x34 is 52, Hal. His protection stands in the way of an attack and not of a look at him.
    EXPECT_EQ(Payloads(0xAB07)[0], Cat({ClientHead(kOwnId, 0xAB07), {0x00, 0x00, 0x00, 0x34, 0x00, 0x00, 0x00, 0x00}}));
    NetDelayMgr::Instance().CloseLoadingUI();
    EXPECT_TRUE(Open(WorldMapRoleListPanel::kPanelName)) << "the list stays";
    ASSERT_TRUE(world.Tap(kList + "TypeBtns/2"));
    ASSERT_TRUE(world.Tap(Row("EscortGrid", kGus) + "Btns/BtnEscort"));
    ASSERT_TRUE(Sent(0xAC28));
    EXPECT_EQ(Payloads(0xAC28)[0], Cat({ClientHead(kOwnId, 0xAC28), {0x00, 0x00, 0x00, 0x33}}));
    EXPECT_TRUE(Open(WorldMapRoleListPanel::kPanelName));

    // Ivo is in a fight: refused, the list closes all the same, nothing sent.
    ASSERT_TRUE(world.Tap(kList + "TypeBtns/1"));
    ASSERT_TRUE(world.Tap(Row("RoleGrid", kIvo) + "Btns/BtnAttack"));
    // The tip is the one for a target with status 1, so the row's button goes through the same
    // rules as the pop-up's.
    EXPECT_EQ(Tip(), Text("worldmap_attack_tip_9"));
    EXPECT_FALSE(Open(WorldMapRoleListPanel::kPanelName));
    // Waits for the peer before counting, as a count of 0 read too early would say nothing.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAC0D), 0u);

    // Talk: the private chat with the cached name; the list closes.
    ASSERT_TRUE(OpenList());
    // Works on a list opened afresh, since the refused attack has closed the former one.
    ASSERT_TRUE(world.Tap(Row("RoleGrid", kFen) + "Btns/BtnTalk"));
    EXPECT_FALSE(Open(WorldMapRoleListPanel::kPanelName));
    engine::Transform* chat = UIMgr::Instance()->GetOpenUI("ChatPanel");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(AddresseeIn(chat), "Fen");
}

// ---- the escort window ---------------------------------------------------------------------------

TEST_F(WorldMapRolesTest, RefreshPricesAFreeOneWithoutGoldThenOneStepMorePerPaidOne) {
    ASSERT_NE(Enter(), nullptr);
    // Replaces the fixture's 500 gold, so the refresh below can go out for no reason but its being
    // free.
    RoleData::Instance().get_RoleInfoResp()->setCoin(0);
    // The last three values are the cart's kind 2, three escorts left and two robberies left, as
    // the labels below show.
    ASSERT_TRUE(OpenEscort(es::State(1, 0, 1, 2, 3, 2)));
    XmlFile& xml = XmlFile::Instance();
    EXPECT_EQ(world.LabelText(kEscort + "Left/HelpExplain"), xml.GetText("escort_help_explain", {"20"}));
    EXPECT_EQ(world.LabelText(kEscort + "Right/Explain"), xml.GetText("escort_reward_explain", {"00:00-23:59:59"}));
    EXPECT_EQ(world.LabelText(kEscort + "Bottom/RobNum/Value"), "2");
    EXPECT_EQ(world.LabelText(kEscort + "Bottom/EscortNum/Value"), "3");
    EXPECT_EQ(world.LabelText(kEscort + "Center/Cost/Num"), "0");
    ASSERT_TRUE(world.Tap(kEscort + "Center/ButtonRefresh"));
    ASSERT_TRUE(Sent(0xAC1A)) << "free: no gold needed";
    // The request has no body: the payload ends with the client's head.
    EXPECT_EQ(Payloads(0xAC1A)[0], ClientHead(kOwnId, 0xAC1A));
    // Three paid refreshes made: the next costs 4 steps, more than the role's gold.
    ASSERT_TRUE(PushAndWait(0xAC1B, es::Rerolled(1, 3, 2, 0, 3, 0),
                            [&] { return world.LabelText(kEscort + "Center/Cost/Num") == "40"; }));
    // The kind changes along with the price, from 2 to 3, and the old kind's mark goes out.
    EXPECT_TRUE(world.IsVisible(kEscort + "Top/CurType/3"));
    EXPECT_FALSE(world.IsVisible(kEscort + "Top/CurType/2"));
    ASSERT_TRUE(world.Tap(kEscort + "Center/ButtonRefresh"));
    ASSERT_TRUE(Sync());
    // The one request counted is the free refresh from before. A price of 40 = 4 x 10 against 0
    // gold stops the second tap in the client.
    EXPECT_EQ(Count(0xAC1A), 1u) << "short of gold: nothing sent";
}

TEST_F(WorldMapRolesTest, TheOrangeKindIsForSaleAtVipFunctionOneAndEndsRefreshingAndBuying) {
    struct Case {
        uint8_t vip;
        bool forSale;
    };
    // VIP levels 0 and 1 stay below the offer and 2 reaches it. The allowed case comes last
    // because the purchase after the loop uses its window.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(int(c.vip));
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vip);
        // The map is entered in the first round and kept for the others; each round opens just the
        // window again, with the new VIP level already set.
        if (!WorldMapMain::Instance()) {
            ASSERT_NE(Enter(), nullptr);
        }
        ASSERT_TRUE(OpenEscort(es::State(1, 0, 1, 2, 3, 2)));
        EXPECT_EQ(world.IsVisible(kEscort + "Top/ButtonBuy"), c.forSale);
        // The price is filled in even while the button is hidden.
        EXPECT_EQ(world.LabelText(kEscort + "Top/ButtonBuy/Label"), "100");
        if (!c.forSale) UIMgr::Instance()->CloseUI(EscortPanel::kPanelName);
        world.Step();
    }
    ASSERT_TRUE(world.Tap(kEscort + "Top/ButtonBuy"));
    ASSERT_TRUE(Sent(0xAC2D));
    // The reply takes 100, the price on the label, and the cart becomes kind 5. Waiting for that
    // mark makes sure the reply has been handled before the buttons are read.
    ASSERT_TRUE(PushAndWait(0xAC2E, es::Bought(1, 2, -100), [&] { return world.IsVisible(kEscort + "Top/CurType/5"); }));
    EXPECT_FALSE(world.IsVisible(kEscort + "Top/ButtonBuy"));
    // Kind 5 ends the refreshing, so the button stays in place but is grey and takes no taps.
    EXPECT_FALSE(Enabled(kEscort + "Center/ButtonRefresh"));
    EXPECT_EQ(Sprite(kEscort + "Center/ButtonRefresh"), "btn_grey");
    EXPECT_EQ(Sprite(kEscort + "Top/Grid/5/Icon"), "biaoche_5");
    ASSERT_TRUE(world.Tap(kEscort + "Bottom/BtnStart"));
    ASSERT_TRUE(Sent(0xAC23)) << "the start is still allowed";
}

TEST_F(WorldMapRolesTest, RewardsAreShownInTenThousandsDoubledInThePeriod) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenEscort(es::State(1, 0, 1, 2, 3, 2)));
    // The loaded table row is changed in place, which makes the sum for kind 1 stay at 9999 + 0 x
    // 29 = 9999 and so just under the first full ten thousand.
    auto* kind1 = const_cast<EscortInfo*>(XmlFile::Instance().GetEscortInfo(1));
    ASSERT_NE(kind1, nullptr);
    kind1->baseMoney = 9999;
    kind1->addMoney = 0;
    struct Case {
        int32_t kind;
        int16_t level;
        bool period;
        const char* shown;
    };
    // The sum is base + step x (level - 1), cut down to whole ten thousands: 40,000 + 400 x 29 =
    // 51,600 shows as 5. The doubling is written behind it as X2 and not multiplied in.
    const Case cases[] = {
        {4, 1, true, "4万 X2"},   // level 1: the base alone (40,000)
        {4, 30, true, "5万 X2"},  // 40,000 + 400 x 29
        {1, 30, true, "0万 X2"},  // below 10,000
        {4, 30, false, "5万"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Ends the double period for the rest of the test; nothing starts it again, so the case
        // without it has to be the last.
        if (!c.period) WorldMapPanel::get_Instance()->HideTimeRecount();
        SetLevel(c.level);
        // Hands the kind straight to the window, with false for no roll, so the new reward is
        // there at once.
        EscortPanel::Instance()->RefreshEscortSuccess(c.kind, 1, 0, false);
        EXPECT_EQ(world.LabelText(kEscort + "Right/Reward/Num"), c.shown);
    }
    // Kind 4 was the last one shown in the loop, so the time text is that of its row.
    EXPECT_EQ(world.LabelText(kEscort + "Right/Time/Num"), XmlFile::Instance().GetEscortInfo(4)->explain);
}

TEST_F(WorldMapRolesTest, MissingRowsAndBaseValuesThatAreNoNumberShowZeroLogged) {
    ASSERT_NE(Enter(), nullptr);
    XmlFile& xml = XmlFile::Instance();
    // The rows are spoilt before the window opens, because it reads them while it fills itself.
    for (const char* key : {"Condition265", "Condition270"}) const_cast<BaseInfo*>(xml.GetBaseInfo(key))->Amount = "x";
    // Rows are found by their type, so with 44 in it the lookup of kind 4 comes back empty.
    const_cast<EscortInfo*>(xml.GetEscortInfo(4))->type = 44;
    ShopPaymentData::set_CURRENT_VIP_LEVEL(9);
    // Starts before the opening, during which the lines checked at the end are written.
    testsupport::LogCapture log;
    ASSERT_TRUE(OpenEscort(es::State(1, 2, 0, 4, 3, 2)));
    EXPECT_EQ(world.LabelText(kEscort + "Top/ButtonBuy/Label"), "0");
    EXPECT_FALSE(world.IsVisible(kEscort + "Top/ButtonBuy"));
    EXPECT_EQ(world.LabelText(kEscort + "Center/Cost/Num"), "0");
    // Without a row the reward counts as 0, while the X2 remains because the double period is
    // still running.
    EXPECT_EQ(world.LabelText(kEscort + "Right/Reward/Num"), "0万 X2");
    EXPECT_EQ(world.LabelText(kEscort + "Right/Time/Num"), "");
    EXPECT_TRUE(world.IsVisible(kEscort + "Top/CurType/4")) << "the kind is still shown";
    for (const char* logged : {"Base \"Condition265\" holds no number", "Base \"Condition270\" holds no number",
                               "no VIP row 9", "no escort row 4"})
        EXPECT_TRUE(log.Contains(logged)) << logged;
}

TEST_F(WorldMapRolesTest, TheRollWalksTheIconsToTheKindWithItsButtonsGreyed) {
    // At VIP level 2 the buy button is offered too, so all three buttons can be seen going grey
    // and coming back.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenEscort(es::State(1, 0, 0, 3, 3, 2)));
    // The icon the roll stands on is white and the others are not, so the colour tells where the
    // roll is.
    auto white = [&](int n) {
        engine::GameObject* go = world.FindAny(kEscort + "Top/Grid/" + std::to_string(n) + "/Icon");
        return go->GetComponent<widgets::UISprite>()->color() == engine::Color::white;
    };
    ASSERT_TRUE(white(3));
    testsupport::LogCapture log;
    EscortPanel::Instance()->RefreshEscortSuccess(2, 0, 1, true);
    world.Step();
    // The roll goes forward through the five icons, from 5 back to 1. From kind 3 to kind 2 that
    // is 4 steps (4, 5, 1, 2), and with nine full rounds of 5 before them 45 + 4 = 49.
    EXPECT_TRUE(log.Contains("the roll takes 49 steps to kind 2"));
    for (const char* b : {"Center/ButtonRefresh", "Bottom/BtnStart", "Top/ButtonBuy"}) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(Enabled(kEscort + b));
    }
    EXPECT_TRUE(world.IsVisible(kEscort + "Top/CurType/3")) << "the kind is shown at the end";
    // 25 steps from 0.0985 s down, 16 at 0.0625 s, 8 growing by 0.0075 s: about 3.8 s.
    world.Advance(3.0f);
    // 3 seconds lie before the end at about 3.8 and the 5 seconds reached next lie after it, so
    // both sides of the end are seen.
    EXPECT_FALSE(Enabled(kEscort + "Bottom/BtnStart")) << "still rolling";
    world.Advance(2.0f);
    // The roll must stop exactly on kind 2 and leave no other icon lit.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(white(n), n == 2) << n;
    EXPECT_TRUE(world.IsVisible(kEscort + "Top/CurType/2"));
    EXPECT_FALSE(world.IsVisible(kEscort + "Top/CurType/3"));
    for (const char* b : {"Center/ButtonRefresh", "Bottom/BtnStart", "Top/ButtonBuy"}) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(Enabled(kEscort + b));
    }
    // One paid refresh has been made, so the next costs two steps: 2 x 10.
    EXPECT_EQ(world.LabelText(kEscort + "Center/Cost/Num"), "20");
}

TEST_F(WorldMapRolesTest, NothingIsSentBeforeTheStateOrWithNoEscortLeft) {
    // Needed for the second half, where the buy button has to be there to be tapped.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    ASSERT_NE(Enter(), nullptr);
    // Before the state's reply: refresh, help and start do nothing.
    ASSERT_NE(UIMgr::Instance()->OpenUI(EscortPanel::kPanelName), nullptr);
    // The window has asked for its state, but no reply is set, so it stays without one.
    ASSERT_TRUE(Sent(0xAC25));
    for (const char* b : {"Center/ButtonRefresh", "Left/ButtonHelp", "Bottom/BtnStart"}) ASSERT_TRUE(world.Tap(kEscort + b));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAC1A) + Count(0xBB01) + Count(0xAC23), 0u);
    // Before the state the buttons are silent; the tip about used-up escorts would be wrong while
    // their number is unknown.
    EXPECT_FALSE(Open("SystemInfoWordTipsPanel"));

    // No escort left: each button tells so.
    ASSERT_TRUE(PushAndWait(0xAC26, es::State(1, 0, 1, 2, 0, 2), [] { return EscortPanel::Instance()->HasInit(); }));
    for (const char* b : {"Center/ButtonRefresh", "Top/ButtonBuy", "Left/ButtonHelp", "Bottom/BtnStart"}) {
        SCOPED_TRACE(b);
        // All four buttons give the same tip, so the old one has to go first or it would answer
        // for the next button.
        ClearTip();
        ASSERT_TRUE(world.Tap(kEscort + b));
        EXPECT_EQ(Tip(), Text("escort_times_over"));
    }
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAC1A) + Count(0xAC2D) + Count(0xBB01) + Count(0xAC23), 0u);
}

TEST_F(WorldMapRolesTest, TheTutorialHookRunsOnTheFirstStateOfAnOpeningOnly) {
    ASSERT_NE(Enter(), nullptr);
    UG_Main* guide = UG_Main::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(UserGuide::get_Instance(), nullptr);
    // Switches the guide's check on for this test; the flag is shared and is put back to false at
    // the end.
    UserGuide::get_Instance()->needCheckFunctionGuide = true;
    // Counts how often trigger 44 has been checked so far. The comparison adds 1 for a match and 0
    // otherwise.
    auto hooks = [guide] {
        size_t n = 0;
        for (int32_t no : guide->checkedTriggers()) n += no == 44;
        return n;
    };
    // Taken as the starting point, so checks made before the window opened don't matter.
    const size_t before = hooks();
    ASSERT_TRUE(OpenEscort(es::State(1, 0, 1, 2, 3, 2)));
    EXPECT_EQ(hooks(), before + 1);
    // The second state differs in its kind, 3 instead of 2, which gives the wait something to see;
    // without that the count could be read before the message was handled.
    ASSERT_TRUE(PushAndWait(0xAC26, es::State(1, 0, 1, 3, 3, 2), [&] { return world.IsVisible(kEscort + "Top/CurType/3"); }));
    EXPECT_EQ(hooks(), before + 1) << "once per opening";
    UIMgr::Instance()->CloseUI(EscortPanel::kPanelName);
    world.Step();
    // Null keeps the reply set at the first opening, so the window gets a state again and the hook
    // can run.
    ASSERT_TRUE(OpenEscort(nullptr));
    EXPECT_EQ(hooks(), before + 2) << "a new opening hooks again";
    UserGuide::get_Instance()->needCheckFunctionGuide = false;
}

TEST_F(WorldMapRolesTest, TheHelpAsksTheFriendsListAndTheStartReplyClosesWithoutASound) {
    ASSERT_NE(Enter(), nullptr);
    ASSERT_TRUE(OpenEscort(es::State(1, 0, 1, 2, 3, 2)));
    ASSERT_TRUE(world.Tap(kEscort + "Left/ButtonHelp"));
    ASSERT_TRUE(Sent(0xBB01));
    // The tag 1 goes with a friends list asked for from this window. It is shared data, so it is
    // set back to 0 right after.
    EXPECT_EQ(FriendData::Instance().get_OpenFriendPanelTag(), 1);
    FriendData::Instance().set_OpenFriendPanelTag(0);
    UIMgr::Instance()->CloseUI("FriendsPanel");

    // Emptied after the window is open, so that the starts read below come from the closing alone.
    engine::AudioMixer::ClearLog();
    ASSERT_TRUE(PushAndWait(0xAC24, es::Started(1, 2), [] { return EscortPanel::Instance() == nullptr; }));
    // Other sounds may start; the one that must not is the closing sound.
    for (const auto& s : engine::AudioMixer::Starts()) EXPECT_NE(s.clip, "ui_close");
    // The close button does sound.
    ASSERT_TRUE(OpenEscort(nullptr));
    engine::AudioMixer::ClearLog();
    ASSERT_TRUE(world.Tap(kUi + "EscortPanel/RealPanel/Window/BtnClose"));
    EXPECT_EQ(EscortPanel::Instance(), nullptr);
    // Counts the starts rather than looking for one, so a sound played twice would fail as well.
    size_t closes = 0;
    for (const auto& s : engine::AudioMixer::Starts()) closes += s.clip == "ui_close";
    EXPECT_EQ(closes, 1u);
}

}  // namespace
}  // namespace game::worldmaptest::world_map_roles_test
