// The mutual attack's entry and opponent screens against the game peer, on the shipped first
// scene and the test clock: the attempts left and each entry's prizes, an entry asking for its
// difficulty, the rules and the exchange store; the opponent reply opening the opponent screen
// with both sides' heroes, names and fight value digits, the slide-in, start, change and close.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "features/pvp/AttackMutualChoosePanel.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualPanel.h"
#include "features/shop/ShopPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/TrainingRecords.h"
#include "peers/GamePeer.h"
#include "peers/MutualScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"
#include "ui/QLXJoystick.h"
#include "uibase/NetDelayMgr.h"

namespace game::mutual_attack_screens_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

constexpr const char* kEntry = "UI Root/Camera/AttackMutualChoosePanel/RealPanel/";
constexpr const char* kMatch = "UI Root/Camera/AttackMutualPanel/RealPanel/MatchUI/";
// The role id source and the login record both use this number, and they must agree.
constexpr int32_t kRoleId = 7;

// The position is stored as the deploy status, where 0 means not deployed. The hero id goes into
// both the detail and its inner info record.
std::shared_ptr<HeroDetailRe> OwnHero(int32_t heroId, int32_t heroNo, int16_t pos, int16_t level, int32_t fightValue) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(heroNo);
    info->setDeployStatus(pos);
    info->setHeroLevel(level);
    info->setFightValue(fightValue);
    auto h = std::make_shared<HeroDetailRe>();
    h->setHeroId(heroId);
    h->setHeroInfo(info);
    return h;
}

// Each opponent hero has the same fight value of 1000. The tests read the side's value from the
// reply's own field and not from a sum of these.
std::shared_ptr<FightDeployDetailRe> Foe(int32_t heroNo, uint8_t pos, int32_t level) {
    auto h = std::make_shared<FightDeployDetailRe>();
    h->setHeroNo(heroNo);
    h->setDeployPos(pos);
    h->setHeroLevel(level);
    h->setFightValue(1000);
    return h;
}

// An opponent reply: role 88 "Rival" at level 40 with fight value `value` and these heroes.
std::shared_ptr<AttackAnotherMatchResp> Opponent(std::vector<std::shared_ptr<FightDeployDetailRe>> heroes,
                                                 int32_t roleId = 88, int32_t value = 9876) {
    auto r = std::make_shared<AttackAnotherMatchResp>();
    r->setResult(1);
    r->setRemainTime(3);
    r->setSideRoleId(roleId);
    r->setSideRoleName("Rival");
    r->setSildeRoleLevel(40);
    r->setSideRoleFightValue(value);
    // The size is taken from the same list that is sent, so the two fields cannot disagree.
    r->setMatchHeroListSize(static_cast<int32_t>(heroes.size()));
    r->setMatchHeroList(RecordList<FightDeployDetailRe>(heroes.begin(), heroes.end()));
    return r;
}

// SetUp fills the role and hero data that the screens read and connects the client to the peer.
// Tests open the entry, tap one of its entries and let the scripted 0xE002 reply open the opponent
// screen. Network steps need RunUntil, which runs frames until a condition holds, while Settle
// runs a fixed number of frames and waits for nothing.
class MutualAttackScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs, so TearDown must
        // cope with data that is half set up.
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus sign turns the lambda into a plain function pointer. That works because it
        // captures nothing, kRoleId being a constant at namespace scope.
        Client::SetRoleIdSource(+[] { return kRoleId; });
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kRoleId);
        RoleData::Instance().set_UserData(login);
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Me");
        // This is the "4" that the tests expect in the entry's Count label.
        info->setAttackFightTimes(4);
        RoleData::Instance().set_RoleInfoResp(info);
        // Deployed: the main hero (level 25: the lane row of levels 20 to 39) and two more; one
        // hero not deployed.
        Deploy({OwnHero(501, 30000001, 1, 25, 12000), OwnHero(502, 35000001, 2, 20, 300),
                OwnHero(503, 35000002, 3, 21, 45), OwnHero(504, 35000021, 0, 9, 999)});
        // The lane battle's manager outlives a test, so an opponent left by an earlier one is
        // dropped before the screens use it.
        AttackMutualManager::Reset();
        // Frames are run while connecting, because the client side moves forward in them. The wait
        // for the peer, up to five seconds, starts once the connection has been made.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The data here is held in singletons that stay for the next test, so each one filled by SetUp
    // is emptied again. Resending is cancelled before the connection is reset.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        AttackMutualManager::Reset();
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        XmlFile::Reset();
    }
    // Fills two stores: the dictionary gets each hero, the fight list those with a status above 0.
    // Of the four heroes in SetUp, 501, 502 and 503 go into the fight list and 504, with status 0,
    // does not. A second call replaces the first, as the old data is cleared at the start.
    static void Deploy(const std::vector<std::shared_ptr<HeroDetailRe>>& heroes) {
        HeroData& data = HeroData::Instance();
        data.Clear();
        HeroData::FightDeployList deployed;
        for (const auto& h : heroes) {
            data.GetHeroDic().Add(h->getHeroId(), h);
            if (h->getHeroInfo()->getDeployStatus() > 0)
                deployed.push_back(std::make_shared<FightDeployRe>(h->getHeroId(),
                                                                    static_cast<uint8_t>(h->getHeroInfo()->getDeployStatus())));
        }
        data.set_FightHeros(deployed);
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Six frames let the interface catch up after a tap or a close. Whatever depends on a message
    // from the peer is waited for with RunUntil first.
    void Settle() {
        for (int i = 0; i < 6; ++i) world.Step();
    }
    // The first 24 bytes of each payload are left out, so tests compare just what follows, such as
    // {0, 0, 0, 2}. A payload must have at least 24 bytes for this to work.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // A path that does not exist counts as not shown, and so does an object whose parent is
    // inactive even if it is active itself.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // A picture of the screen kept with the test's output, in its own temporary folder.
    void Shot(const char* name) {
        const auto shots = world.dataPath() / "mutual_attack_shots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(world.Screenshot(shots / name));
    }
    // The second of test time lets the slide end before a test taps or measures anything. Null
    // means the screen did not open.
    AttackMutualChoosePanel* OpenEntry() {
        if (!world.mgr().OpenUI("AttackMutualChoosePanel", true, "LeftToCenter")) return nullptr;
        world.Advance(1);  // slid in
        return AttackMutualChoosePanel::Instance();
    }
    // Opens the entry, taps entry `entry` with the peer answering `reply`, waits for the screen.
    AttackMutualPanel* OpenOpponent(std::shared_ptr<AttackAnotherMatchResp> reply, int entry = 1) {
        // The reply is scripted before the tap, so it is ready when the request arrives. The entry
        // is opened just when it is not there yet, which lets a test call this with the entry
        // already on screen.
        peer.OnMessage(0xE001, 0xE002, std::move(reply));
        if (!AttackMutualChoosePanel::Instance() && !OpenEntry()) return nullptr;
        if (!world.Tap(std::string(kEntry) + "Items/ItemGrid/" + std::to_string(entry) + "/Open")) return nullptr;
        // The reply comes back over the connection, so the screen appears some frames after the
        // tap and has to be waited for.
        if (!RunUntil([] { return AttackMutualPanel::Instance() != nullptr; })) return nullptr;
        Settle();
        return AttackMutualPanel::Instance();
    }
    // The active cells of a side's grid: name and local position.
    std::vector<std::pair<std::string, engine::Vector3>> Cells(const char* grid) const {
        std::vector<std::pair<std::string, engine::Vector3>> out;
        engine::GameObject* g = world.FindAny(std::string(kMatch) + grid);
        // With no grid at this path the loop ends at once and the result is empty. Inactive
        // children are left out, so the size is the number of cells a player could see.
        for (int i = 0; g && i < g->transform()->childCount(); ++i) {
            engine::Transform* c = g->transform()->GetChild(i);
            if (c->gameObject()->activeSelf()) out.emplace_back(c->gameObject()->name(), c->localPosition());
        }
        return out;
    }
    // The alpha is read from the cell's "Frame" child. A missing cell or sprite gives -1, which
    // cannot be mistaken for the 1.0 or 0.5 the tests expect.
    float SpriteAlpha(const std::string& cell) const {
        engine::GameObject* go = world.FindAny(cell + "/Frame");
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->color().a : -1;
    }
    // The digits shown in a fight-value holder, slot by slot ("" for a hidden slot).
    std::vector<std::string> Digits(const std::string& holder) const {
        std::vector<std::string> out;
        // There is an entry for each of the six slots, from the first digit on. 9876 on the red
        // side reads "r_9", "r_8", "r_7", "r_6", "", "", so digits left over from a longer value
        // would show up.
        for (int k = 1; k <= 6; ++k) {
            const std::string slot = std::string(kMatch) + holder + "/" + std::to_string(k);
            out.push_back(Shown(slot) ? world.SpriteName(slot) : "");
        }
        return out;
    }

    // Declared before the world, so the peer outlives it: members are destroyed in reverse order.
    peers::GamePeer peer;
    testing::ShippedWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
};

// ---- the entry screen ----

TEST_F(MutualAttackScreens, TheEntryShowsTheAttemptsLeftAndEachEntrysPrizes) {
    ASSERT_NE(OpenEntry(), nullptr);
    Shot("entry.png");
    EXPECT_EQ(world.LabelText(std::string(kEntry) + "Count"), "4");
    // The lane row of level 25 names the bags "对攻简单奖励", "对攻普通奖励" and "对攻困难奖励": a
    // hero head or an item cell for each of the first two items, then item 38900011 with 0.
    struct Cell {
        bool hero;
        int32_t no;     // the item number of an item cell
        float x;
    };
    // One inner list for each entry, in the order its cells stand. The third entry differs from
    // the others in its first cell, which is money and not a hero head.
    const std::vector<std::vector<Cell>> expected = {
        {{true, 0, -90}, {false, 38100001, 0}, {false, 38900011, 90}},
        {{true, 0, -90}, {false, 38100001, 0}, {false, 38900011, 90}},
        {{false, 38900002, -90}, {false, 38100001, 0}, {false, 38900011, 90}},  // money is item 38900002
    };
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(e + 1);
        engine::GameObject* prize = world.FindAny(std::string(kEntry) + "Items/ItemGrid/" + std::to_string(e + 1) + "/Open/Prize");
        ASSERT_NE(prize, nullptr);
        // An ASSERT, because the loop below reads children 0 to 2 without checking that they
        // exist.
        ASSERT_EQ(prize->transform()->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            engine::Transform* c = prize->transform()->GetChild(i);
            const Cell& want = expected[static_cast<size_t>(e)][static_cast<size_t>(i)];
            EXPECT_EQ(c->localPosition(), engine::Vector3(want.x, 0, 0)) << i;
            EXPECT_EQ(c->localScale(), engine::Vector3(0.75f, 0.75f, 0.75f)) << i;
            // A hero head and an item cell are told apart by their component. The item number is
            // compared for item cells alone, which is why the hero entries above have 0 there.
            EXPECT_EQ(c->gameObject()->GetComponent<CommonHeadShow>() != nullptr, want.hero) << i;
            if (!want.hero) {
                auto* item = c->gameObject()->GetComponent<CommonItemShow>();
                ASSERT_NE(item, nullptr) << i;
                EXPECT_EQ(item->get_ItemNo(), want.no) << i;
            }
        }
    }
    // Counts: the item's least amount (the first item cell of entry 2 is its second item).
    engine::GameObject* second = world.FindAny(std::string(kEntry) + "Items/ItemGrid/2/Open/Prize");
    ASSERT_NE(second, nullptr);
    // Child 0 is the hero head, so child 1 is the first cell with an amount: item 38100001.
    engine::Transform* num = second->transform()->GetChild(1)->Find("Num");
    ASSERT_NE(num, nullptr);
    auto* count = num->gameObject()->GetComponent<widgets::UILabel>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "4");
}

TEST_F(MutualAttackScreens, NoLaneRowForTheLevelShowsNoPrizesAndSaysWhy) {
    // The main hero's level chooses the lane row, and level 5 has none. It is changed in the
    // stored record before the screen opens, because the prizes are made from it.
    HeroData::Instance().GetHeroDic().GetByKey(501)->getHeroInfo()->setHeroLevel(5);
    ASSERT_NE(OpenEntry(), nullptr);
    for (int e = 1; e <= 3; ++e) {
        engine::GameObject* prize = world.FindAny(std::string(kEntry) + "Items/ItemGrid/" + std::to_string(e) + "/Open/Prize");
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->transform()->childCount(), 0) << e;
    }
    // The attempts left do not depend on the lane row, so the count still shows.
    EXPECT_EQ(world.LabelText(std::string(kEntry) + "Count"), "4");
}

TEST_F(MutualAttackScreens, AnEntryAsksForItsDifficultyTheRulesAndTheStoreOpenAndCloseCloses) {
    ASSERT_NE(OpenEntry(), nullptr);
    // The opponent is sent only once the wait panel has been seen: a reply answered at once may
    // come within the tap's own frames and close the panel before it could be looked at.
    ASSERT_TRUE(world.Tap(std::string(kEntry) + "Items/ItemGrid/2/Open"));
    EXPECT_NE(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr) << "the wait panel while the opponent is asked for";
    // The request must have reached the peer before the reply is sent by hand, as nothing is
    // scripted for 0xE001 in this test.
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xE001).empty(); }));
    peer.SendRaw(peer.Frame(0xE002, Opponent({Foe(30000002, 1, 40)})));
    // The difficulty goes out as four bytes with the highest first, so entry 2 gives 0, 0, 0, 2.
    EXPECT_EQ(Bodies(0xE001), std::vector<Bytes>{(Bytes{0, 0, 0, 2})});
    EXPECT_EQ(AttackMutualChoosePanel::Instance()->currentType(), 2);
    ASSERT_TRUE(RunUntil([] { return AttackMutualPanel::Instance() != nullptr; }));
    world.mgr().CloseUI("AttackMutualPanel");
    Settle();
    // The opponent screen was closed through the manager and not with its close button, so the
    // entry, hidden behind it, is made active again here for the next taps.
    AttackMutualChoosePanel::Instance()->gameObject()->SetActive(true);
    Settle();

    ASSERT_TRUE(world.Tap(std::string(kEntry) + "Window/RulesBtn"));
    Settle();
    EXPECT_EQ(world.LabelText("UI Root/Camera/GameRulesUI/RealPanel/Title"), XmlFile::Instance().GetFixedText("SnatchPanel_13"));
    EXPECT_EQ(world.LabelText("UI Root/Camera/GameRulesUI/RealPanel/Scroll View/Grid/Content"),
              XmlFile::Instance().GetFixedText("AttackMutual_5"));
    // Without this check an empty table text would match an empty label, and the comparison above
    // would prove nothing.
    EXPECT_FALSE(XmlFile::Instance().GetFixedText("AttackMutual_5").empty());
    world.mgr().CloseUI("GameRulesUI");
    Settle();

    // The type starts at 0, so the 6 found later must have been set by the tap on the exchange
    // button.
    ShopPanel::SetShopType(0);
    ASSERT_TRUE(world.Tap(std::string(kEntry) + "ExchangeButton"));
    world.Advance(1);  // slid in from the right
    EXPECT_NE(world.mgr().GetOpenUI("ShopPanel"), nullptr);
    EXPECT_EQ(ShopPanel::GetShopType(), 6);
    ASSERT_TRUE(world.Tap("UI Root/Camera/ShopPanel/RealPanel/Window/BtnClose"));
    world.Advance(1);
    EXPECT_EQ(world.mgr().GetOpenUI("ShopPanel"), nullptr);

    ASSERT_TRUE(world.Tap(std::string(kEntry) + "Window/BtnClose"));
    Settle();
    EXPECT_EQ(world.mgr().GetOpenUI("AttackMutualChoosePanel"), nullptr);
    EXPECT_EQ(AttackMutualChoosePanel::Instance(), nullptr);
}

// ---- the opponent screen ----

TEST_F(MutualAttackScreens, FiveOpposingHeroesWithAMainOneFaceTheDeployedHeroes) {
    // The main interface is opened first because the test needs its joystick to exist. Turning the
    // joystick on makes the later check mean something: the opponent screen must be what turned it
    // off.
    ASSERT_TRUE(world.mgr().OpenUI("MainUIPanel"));
    Settle();
    QLXJoystick* stick = QLXJoystick::instance();
    ASSERT_NE(stick, nullptr);
    stick->SetEnabled(true);
    AttackMutualPanel* screen = OpenOpponent(peers::mutual::FiveHeroes());
    ASSERT_NE(screen, nullptr);
    world.Advance(1);
    Shot("opponent.png");
    EXPECT_FALSE(stick->m_IsEnable);
    EXPECT_FALSE(AttackMutualChoosePanel::Instance()->gameObject()->activeSelf()) << "the entry hidden";
    // Red: the "30" hero is the main one; the five others take cells 0 to 4.
    EXPECT_EQ(world.SpriteName(std::string(kMatch) + "Right/RedMainHero"), "30000002");
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Right/Name"), "Rival");
    const auto red = Cells("Right/RedHeroesInfos");
    // The size is checked with an ASSERT because the loop uses it to index the table of positions.
    ASSERT_EQ(red.size(), 5u);
    for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_EQ(red[i].first, "HeroInfo" + std::to_string(i));
        EXPECT_EQ(red[i].second, AttackMutualPanel::m_RedHerosPos[i]);
    }
    // Cell 0 belongs to hero 35000001 and not to 30000002, so the main hero takes no cell of its
    // own.
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Right/RedHeroesInfos/HeroInfo0/Name"),
              XmlFile::Instance().GetHeroInfo(35000001)->Name);
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Right/RedHeroesInfos/HeroInfo0/LV"), "31");
    EXPECT_TRUE(Shown(std::string(kMatch) + "Right/RedHeroesInfos/HeroInfo0/NameBg"));
    EXPECT_EQ(Digits("Right/RedPlayerInfos/RedPlayerFightValue"), (std::vector<std::string>{"r_9", "r_8", "r_7", "r_6", "", ""}));
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Down/Labels/RemainTimeLabel"), "3");
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Down/Labels/Label"), XmlFile::Instance().GetFixedText("AttackMutual_4"));
    // Blue: the main hero with the role's name, two cells and two half-transparent empty ones;
    // 12000 + 300 + 45 in green digits.
    EXPECT_EQ(world.SpriteName(std::string(kMatch) + "Left/BlueMainHero"), "30000001");
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Left/Name"), "Me");
    const auto blue = Cells("Left/BlueHeroesInfos");
    // Heroes 502 and 503 fill cells 0 and 1, and the row is filled up to four with empty cells at
    // half alpha.
    ASSERT_EQ(blue.size(), 4u);
    for (size_t i = 0; i < blue.size(); ++i) {
        EXPECT_EQ(blue[i].first, "HeroInfo" + std::to_string(i));
        EXPECT_EQ(blue[i].second, AttackMutualPanel::m_BlueHerosPos[i]);
    }
    const std::string blueGrid = std::string(kMatch) + "Left/BlueHeroesInfos/";
    EXPECT_FLOAT_EQ(SpriteAlpha(blueGrid + "HeroInfo1"), 1.0f);
    EXPECT_FLOAT_EQ(SpriteAlpha(blueGrid + "HeroInfo2"), 0.5f);
    EXPECT_FLOAT_EQ(SpriteAlpha(blueGrid + "HeroInfo3"), 0.5f);
    // Cell 1 is hero 503 at level 21. The main hero 501 stands outside the cells, so they start
    // with 502.
    EXPECT_EQ(world.LabelText(blueGrid + "HeroInfo1/LV"), "21");
    // The sum is 12345. Hero 504, with 999, is not deployed and must stay out, or the digits would
    // read 13344.
    EXPECT_EQ(Digits("Left/BluePlayerInfos/BluePlayerFightValue"), (std::vector<std::string>{"g_1", "g_2", "g_3", "g_4", "g_5", ""}));
    // The opponent went to the lane battle without its main hero.
    const auto& lane = AttackMutualManager::get_Instance();
    EXPECT_EQ(lane.GetMatchPlayerInfo().roleId, 88);
    EXPECT_EQ(lane.GetMatchPlayerInfo().roleLevel, 40);
    // Index 0 is the hero in the first red cell, which shows that the main hero was left out and
    // the others moved up.
    EXPECT_EQ(lane.GetHeroesInfos()[0].heroId, 35000001);
    EXPECT_EQ(lane.GetHeroesInfos()[1].heroId, 35000002);

    // Close: the entry shown again with its count, the joystick back on.
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Up/CloseButton"));
    Settle();
    EXPECT_EQ(AttackMutualPanel::Instance(), nullptr);
    EXPECT_TRUE(AttackMutualChoosePanel::Instance()->gameObject()->activeSelf());
    EXPECT_EQ(world.LabelText(std::string(kEntry) + "Count"), "4");
    EXPECT_TRUE(stick->m_IsEnable);
}

TEST_F(MutualAttackScreens, TwoHeroesLeaveHalfTransparentCellsAndNoneShowsTheDialogWithStartDisabled) {
    // Neither number starts with "30", so there is no main hero. The two heroes take cells 0 and
    // 1, and empty cells make up the four.
    AttackMutualPanel* screen = OpenOpponent(Opponent({Foe(35000001, 1, 31), Foe(35000002, 2, 32)}));
    ASSERT_NE(screen, nullptr);
    const auto red = Cells("Right/RedHeroesInfos");
    ASSERT_EQ(red.size(), 4u);
    const std::string grid = std::string(kMatch) + "Right/RedHeroesInfos/";
    EXPECT_FLOAT_EQ(SpriteAlpha(grid + "HeroInfo1"), 1.0f);
    EXPECT_FLOAT_EQ(SpriteAlpha(grid + "HeroInfo2"), 0.5f);
    EXPECT_FLOAT_EQ(SpriteAlpha(grid + "HeroInfo3"), 0.5f);
    EXPECT_EQ(red[3].second, AttackMutualPanel::m_RedHerosPos[3]);

    // None: the dialog, start disabled; the name, value and attempts still shown; refreshed in place.
    peer.OnMessage(0xE001, 0xE002, peers::mutual::NoHeroes());
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Down/ChangeFighterButton"));
    // The screen stays open across a change, so waiting for its instance would end at once. The
    // role id from the new reply, 90, shows that the reply has been taken in.
    ASSERT_TRUE(RunUntil([&] { return screen->redRoleId() == 90; }));
    Settle();
    EXPECT_EQ(AttackMutualPanel::Instance(), screen);
    // The first request came from the tap on entry 1 and the second from the change button, which
    // must repeat the same difficulty.
    EXPECT_EQ(Bodies(0xE001), (std::vector<Bytes>{Bytes{0, 0, 0, 1}, Bytes{0, 0, 0, 1}})) << "the stored difficulty again";
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
              XmlFile::Instance().GetFixedText("AttackMutual_3"));
    EXPECT_FALSE(world.FindAny(std::string(kMatch) + "Down/StartFightButton")->GetComponent<widgets::UIButton>()->isEnabled());
    EXPECT_TRUE(Cells("Right/RedHeroesInfos").empty());
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Right/Name"), "Empty");
    // The new value has three digits, and the other slots must be hidden.
    EXPECT_EQ(Digits("Right/RedPlayerInfos/RedPlayerFightValue"), (std::vector<std::string>{"r_1", "r_2", "r_3", "", "", ""}));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    Settle();
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);

    // Three without a main one: cells 0 to 2 and one empty cell; start enabled again.
    peer.OnMessage(0xE001, 0xE002, peers::mutual::ThreeHeroes());
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Down/ChangeFighterButton"));
    // Role 89 marks the third reply. The same screen must now undo what the empty one did: cells
    // are back and the start button works again.
    ASSERT_TRUE(RunUntil([&] { return screen->redRoleId() == 89; }));
    Settle();
    ASSERT_EQ(Cells("Right/RedHeroesInfos").size(), 4u);
    EXPECT_FLOAT_EQ(SpriteAlpha(grid + "HeroInfo2"), 1.0f);
    EXPECT_FLOAT_EQ(SpriteAlpha(grid + "HeroInfo3"), 0.5f);
    EXPECT_TRUE(world.FindAny(std::string(kMatch) + "Down/StartFightButton")->GetComponent<widgets::UIButton>()->isEnabled());
}

TEST_F(MutualAttackScreens, FightValuesAndTheBlueSideWithoutAMainHero) {
    // No "30" hero among the deployed: the main picture and name stay, the first four are cells.
    Deploy({OwnHero(502, 35000001, 1, 20, 1), OwnHero(503, 35000002, 2, 21, 2), OwnHero(505, 35000021, 3, 22, 3),
            OwnHero(506, 35000022, 4, 23, 4), OwnHero(507, 35000023, 5, 24, 5)});
    AttackMutualPanel* screen = OpenOpponent(Opponent({Foe(30000002, 1, 40)}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(world.SpriteName(std::string(kMatch) + "Left/BlueMainHero"), "30000001") << "the prefab's picture";
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Left/Name"), "");
    const auto blue = Cells("Left/BlueHeroesInfos");
    // Five heroes are deployed but there are four cells, so hero 507 at level 24 is not shown.
    // Cell 3 is hero 506 at level 23, a real hero at full alpha.
    ASSERT_EQ(blue.size(), 4u);
    EXPECT_EQ(world.LabelText(std::string(kMatch) + "Left/BlueHeroesInfos/HeroInfo3/LV"), "23");
    EXPECT_FLOAT_EQ(SpriteAlpha(std::string(kMatch) + "Left/BlueHeroesInfos/HeroInfo3"), 1.0f);

    // A value longer than the holder changes nothing; an empty one neither.
    const std::string holder = "Right/RedPlayerInfos/RedPlayerFightValue";
    // The method is called directly so that lengths can be tried that the scripted replies do not
    // give.
    screen->ShowFightValue("12345", ESide::SIDE_Red);
    EXPECT_EQ(Digits(holder), (std::vector<std::string>{"r_1", "r_2", "r_3", "r_4", "r_5", ""}));
    // Seven digits do not fit six slots, so the call must leave "12345" standing, and so must the
    // empty text after it.
    screen->ShowFightValue("1234567", ESide::SIDE_Red);
    screen->ShowFightValue("", ESide::SIDE_Red);
    EXPECT_EQ(Digits(holder), (std::vector<std::string>{"r_1", "r_2", "r_3", "r_4", "r_5", ""}));
    // The blue side showed 15 before, the sum of 1 to 5. One digit must therefore also hide the
    // second slot, not just change the first.
    screen->ShowFightValue("7", ESide::SIDE_Blue);
    EXPECT_EQ(Digits("Left/BluePlayerInfos/BluePlayerFightValue"), (std::vector<std::string>{"g_7", "", "", "", "", ""}));
}

TEST_F(MutualAttackScreens, TheSlideInPutsTheSidesHomeFirstThenTopAndBottomThenTheVs) {
    AttackMutualPanel* screen = OpenOpponent(Opponent({Foe(30000002, 1, 40)}));
    ASSERT_NE(screen, nullptr);
    // The screen is a few frames old; from now on the test clock runs in steps.
    auto local = [&](const char* part) { return world.FindAny(std::string(kMatch) + part)->transform()->localPosition(); };
    // The screen is closed and opened again because OpenOpponent has already let frames pass, and
    // the slide has to be followed from its first frame.
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Up/CloseButton"));
    world.Advance(1);
    peer.OnMessage(0xE001, 0xE002, Opponent({Foe(30000002, 1, 40)}));
    ASSERT_TRUE(world.Tap(std::string(kEntry) + "Items/ItemGrid/1/Open"));
    // There is no Settle after this wait, as its frames would use up time of the slide that is
    // measured next.
    ASSERT_TRUE(RunUntil([] { return AttackMutualPanel::Instance() != nullptr; }));
    world.Step();  // Start: the slide begins
    EXPECT_NE(local("Left"), engine::Vector3(0, 0, 0));
    // The checks fall at 0.21, 0.42 and 0.72 seconds after the start. At the first the sides are
    // home while the top is still on its way, at the second top and bottom are home and the VS
    // appears, and at the third the VS has reached its scale of 1.5.
    world.Advance(0.21f);
    EXPECT_EQ(local("Left"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(local("Right"), engine::Vector3(0, 0, 0));
    EXPECT_NE(local("Up"), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Shown(std::string(kMatch) + "Backgrounds/VS"));
    world.Advance(0.21f);
    EXPECT_EQ(local("Up"), engine::Vector3(0, 0, 0));
    EXPECT_EQ(local("Down"), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(Shown(std::string(kMatch) + "Backgrounds/VS"));
    world.Advance(0.3f);
    EXPECT_EQ(world.FindAny(std::string(kMatch) + "Backgrounds/VS")->transform()->localScale(),
              engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(MutualAttackScreens, StartSendsTheLaneFightOnlyAgainstAnOpponent) {
    // The last argument makes the opponent's role id 0, though the reply does carry heroes. The id
    // decides whether a fight may start, not the hero list.
    AttackMutualPanel* screen = OpenOpponent(Opponent({Foe(30000002, 1, 40), Foe(35000001, 2, 30)}, 0));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Down/StartFightButton"));
    Settle();
    EXPECT_TRUE(Bodies(0xAA01).empty()) << "role id 0: the click sound only";
    // The sound object shows that the tap reached the button, so the missing request is a refusal
    // and not a missed tap.
    EXPECT_NE(world.FindAny("AudioManager/UIAudio:AudioType_SecondClassUIButtonClick"), nullptr);

    peer.OnMessage(0xE001, 0xE002, Opponent({Foe(30000002, 1, 40), Foe(35000001, 2, 30)}, 88));
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Down/ChangeFighterButton"));
    // The change brings role 88 into the open screen, and the second tap on start must wait until
    // it is there.
    ASSERT_TRUE(RunUntil([&] { return screen->redRoleId() == 88; }));
    Settle();
    ASSERT_TRUE(world.Tap(std::string(kMatch) + "Down/StartFightButton"));
    ASSERT_TRUE(RunUntil([&] { return !Bodies(0xAA01).empty(); }));
    // fightType 11, isFight 1, defendStr "88", one line: role 7, the main hero 501 at position 1.
    const Bytes start = Bodies(0xAA01)[0];
    // Two single bytes, then the text "88" with its length 2 in two bytes, then the number of
    // lines, 1, in four bytes. The comparison ends there, and what follows in the body is not
    // compared.
    const Bytes head{11, 1, 0, 2, '8', '8', 0, 0, 0, 1};
    // The body must be at least as long as the expected start, because the next check reads that
    // many bytes from it.
    ASSERT_GE(start.size(), head.size());
    EXPECT_EQ(Bytes(start.begin(), start.begin() + static_cast<long>(head.size())), head);
}

TEST_F(MutualAttackScreens, ChangeWithoutAnEntryScreenSendsNothing) {
    AttackMutualPanel* screen = OpenOpponent(Opponent({Foe(30000002, 1, 40)}));
    ASSERT_NE(screen, nullptr);
    world.mgr().CloseUI("AttackMutualChoosePanel");
    Settle();
    ASSERT_EQ(AttackMutualChoosePanel::Instance(), nullptr);
    // Opening the opponent screen has already sent one request, so the count is compared with its
    // value before the click and not with zero.
    const size_t before = Bodies(0xE001).size();
    // The handler is called directly and without a sender. The difficulty is kept by the entry
    // screen, and with that closed there is nothing to ask for, so no request may go out.
    screen->OnChangeFighter(nullptr);
    Settle();
    EXPECT_EQ(Bodies(0xE001).size(), before);
}

}  // namespace
}  // namespace game::mutual_attack_screens_test
