// The arena screen's store tab against the game peer, on the shipped first scene and the test
// clock: the items of a store reply (what is left, sold out, names cut with their background
// widened), purchases by taps and their replies, the currency, the paid refresh's dialog, the
// tab's own refresh at the end of its count-down, and the heroes' row the real-time arena uses.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/DateTime.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::arena_shop_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

constexpr const char* kPanel = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/";
// The trailing slash lets a child's path be appended directly. Items() needs the grid object
// itself, so it cuts the slash off kGrid again.
constexpr const char* kShop = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/Info/PVPFunction/2Shop/";
constexpr const char* kGrid = "UI Root/Camera/AsyncPvpUIPanel/RealPanel/Info/PVPFunction/2Shop/ShopItems/ScrollView/Grid/";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// These numbers fill the currency arguments of the scripted stores, slots and purchase replies, so
// a slot's currency can be made to differ from its store's.
constexpr uint8_t kGold = 2, kCourage = 8, kKuafu = 28;
constexpr int32_t kBadge = 38100041;  // a prop of seven characters
constexpr int32_t kPill = 38100001;   // a prop of four

// The clock's value lives at namespace scope because GlobalData takes a plain function pointer,
// which cannot capture a fixture member.
std::atomic<int64_t> gClock{0};
int64_t TestClock() { return gClock.load(); }
// Turns a wall-clock time on one fixed day into the milliseconds the clock hands out. The epoch is
// taken at 08:00, so the hours read as UTC+8. At(20, 0, 3) is 3000 more than At(20, 0, 0).
int64_t At(int hour, int minute, int second) {
    return (DateTime::FromParts(2026, 12, 28, hour, minute, second).Ticks() - DateTime::FromParts(1970, 1, 1, 8).Ticks()) /
           DateTime::TicksPerMillisecond;
}

// Each test scripts the peer's replies, opens the screen through Open(), acts on it by taps or
// direct handler calls, and then checks both the widgets and the requests the peer recorded. World
// frames have to be stepped for replies to arrive, which RunUntil and the Settle helpers do.
class ArenaShop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus sign turns the captureless lambda into a plain function pointer. The id 7
        // matches the login record set below.
        Client::SetRoleIdSource(+[] { return 7; });
        // Set before the clock is installed, so nobody reads the time a previous test left behind.
        gClock = At(20, 0, 0);
        GlobalData::SetLocalClock(&TestClock);
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(7);
        RoleData::Instance().set_UserData(login);
        info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Me");
        info->setCoin(100);
        // The fixture keeps its own pointer to this record, so a test can change the role's coins
        // later through `info` and the game sees the new amount.
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());
        auto query = std::make_shared<QueryArenaResp>();
        query->setResult(1);
        query->setPlace(13);
        // Scripted here because Open() waits for the arena reply as well as the store reply, and
        // would give up without it.
        peer.OnMessage(0xA701, 0xA702, query);
        ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(2);
        // Connecting needs frames to run, hence the callback that steps the world. The check goes
        // on to wait until the peer has seen the client, so that a test's first request has
        // someone to answer it.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The singletons outlive the fixture, so whatever SetUp or a test put into them is taken out
    // again. The clock goes back to nullptr, since TestClock would otherwise keep serving the
    // frozen time to later tests.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        GlobalData::SetLocalClock(nullptr);
        ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(0);
        HeroData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    void Settle() {
        for (int i = 0; i < 6; ++i) world.Step();
    }
    // Frames after a tap long enough for a request to reach the peer, were one sent.
    void SettleOverTheSocket() {
        Settle();
        // A real pause, because the peer receives in real time and not on the test clock. The
        // frames before it let a tap produce its request; the frames after it let a reply take
        // effect.
        std::this_thread::sleep_for(50ms);
        Settle();
    }
    // Counts from the start of the test, as the peer's record is not cleared. Tests with several
    // steps therefore compare against a count taken earlier.
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    Bytes LastBody(int32_t id) const {
        // A local copy, so both iterators below belong to one list even if another message comes
        // in.
        const auto got = peer.received();
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return Bytes(it->payload.begin() + 24, it->payload.end());
        // No such message gives an empty body. Otherwise the newest one wins, without the 24 bytes
        // that precede the body.
        return {};
    }
    // A missing object counts as not shown, just like an inactive one.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // The object names in child order, which is the order of the shop's items. A grid that is not
    // there gives an empty list.
    std::vector<std::string> Items() const {
        std::vector<std::string> names;
        engine::GameObject* grid = world.FindAny(std::string(kGrid).substr(0, std::string(kGrid).size() - 1));
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i)
            names.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
    // False also when the item or its collider is missing, so a wrong item name cannot pass for an
    // enabled button.
    bool BuyEnabled(const std::string& item) const {
        engine::GameObject* go = world.FindAny(std::string(kGrid) + item + "/ButtonBuy");
        auto* box = go ? go->GetComponent<widgets::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
    std::string Count(const std::string& item) const { return world.LabelText(std::string(kGrid) + item + "/LabelCount"); }
    static std::string Left(int n) { return XmlFile::Instance().GetText("async_2", {std::to_string(n)}); }
    // Opens the screen on the shop tab with the peer answering store 1 with `store`.
    AsyncPvpUIPanel* Open(std::shared_ptr<QueryStoreResp> store) {
        // The reply has to be scripted before the screen opens, because the screen's opening is
        // what asks for the store.
        peer.OnMessage(0xA101, 0xA102, std::move(store));
        if (!world.mgr().OpenUI("AsyncPvpUIPanel")) return nullptr;
        AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance();
        // Both replies are awaited, since the widgets the tests read are filled from them. A null
        // result means the screen or one of the replies did not come.
        if (!screen || !RunUntil([&] { return screen->GetQueryResp() && screen->GetShopResp(); })) return nullptr;
        Settle();
        return screen;
    }

    // Declared before the world and so destroyed after it: the peer is still there while the world
    // is taken down.
    peers::GamePeer peer;
    testing::ShippedWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
};

TEST_F(ArenaShop, ItemsShowWhatIsLeftAndTheirNamesCut) {
    struct Case {
        // An item's object name is built from id, price, item number, amount on sale and a
        // sold-out flag. Row 2 has 1 of 3 bought, which leaves 2 and the flag 0; row 1 has 3 of 3
        // bought, which leaves 0 and the flag 1.
        int32_t id, itemNo, itemNum, buyNum;
        const char* name;     // the item's object name
        const char* left;     // what the count shows
        bool soldOut;
        const char* shown;    // the name label
        int widened;          // the name background's widening
    } cases[] = {
        {1, kPill, 3, 3, "1-50-38100001-3-1", "0", true, "小经验丹", 0},
        {2, kPill, 3, 1, "2-50-38100001-3-0", "2", false, "小经验丹", 0},
        {3, kBadge, 2, 0, "3-50-38100041-2-0", "2", false, "竞技场荣誉", 15},
    };
    std::vector<peers::shop::Slot> slots;
    for (const Case& c : cases) slots.push_back({c.id, c.itemNo, c.itemNum, kCourage, 50, c.buyNum});
    ASSERT_NE(Open(peers::shop::Store(1, kCourage, 300, 0, slots)), nullptr);
    EXPECT_EQ(Items(), (std::vector<std::string>{"1-50-38100001-3-1", "2-50-38100001-3-0", "3-50-38100041-2-0"}));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelCourage"), "300");
    // The width is taken from the item template outside the grid, which no name has widened. It is
    // the base for the widening column: the badge's name of seven characters is shown as five and
    // its background grows by 15, while the pill's four fit as they are.
    const int bgWidth = [&] {
        engine::GameObject* go = world.FindAny(std::string(kShop) + "ShopItems/Item/LabelName/Sprite");
        return go ? go->GetComponent<widgets::UISprite>()->width() : -1;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string item = std::string(kGrid) + c.name + "/";
        EXPECT_EQ(Count(c.name), Left(std::stoi(c.left)));
        EXPECT_EQ(Shown(item + "Empty"), c.soldOut);
        EXPECT_EQ(BuyEnabled(c.name), !c.soldOut);
        EXPECT_EQ(world.LabelText(item + "LabelName"), c.shown);
        EXPECT_EQ(world.FindAny(item + "LabelName/Sprite")->GetComponent<widgets::UISprite>()->width(), bgWidth + c.widened);
        EXPECT_EQ(world.LabelText(item + "LabelCost"), "50");
        EXPECT_EQ(world.FindAny(item + "LabelCost/Sprite")->GetComponent<widgets::UISprite>()->spriteName(), "courage");
        EXPECT_NE(world.FindAny(item + "ItemParent/" + c.name), nullptr) << "the icon cell bears the item's name";
    }
    // A press on the sold-out item's button sends nothing.
    world.Tap(std::string(kGrid) + "1-50-38100001-3-1/ButtonBuy");
    // The tap's own result is not asserted, as the button's collider is off. What counts is that
    // no purchase request has reached the peer.
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA105), 0u);
    // The icon opens the item's details.
    ASSERT_TRUE(world.Tap(std::string(kGrid) + "3-50-38100041-2-0/ItemParent/3-50-38100041-2-0"));
    Settle();
    EXPECT_NE(world.mgr().GetOpenUI("CommonPropDetailPanel"), nullptr);
}

TEST_F(ArenaShop, PurchasesCountDownToSoldOutAndMoveTheCurrency) {
    AsyncPvpUIPanel* screen = Open(peers::shop::Store(1, kCourage, 300, 0, {{9, kBadge, 2, kCourage, 40, 0}}));
    ASSERT_NE(screen, nullptr);
    // One script answers both purchases below, so each takes 40 from the currency: 300 becomes
    // 260, then 220.
    peer.OnMessage(0xA105, 0xA106, peers::shop::Bought(1, 1, 9, 1, kCourage, -40));
    ASSERT_TRUE(world.Tap(std::string(kGrid) + "9-40-38100041-2-0/ButtonBuy"));
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(std::string(kGrid) + "9-40-38100041-2-0/LabelCount") &&
                                      Count("9-40-38100041-2-0") == Left(1); }));
    // One byte for the store, then the item's id 9 as four bytes, high byte first.
    EXPECT_EQ(LastBody(0xA105), (Bytes{1, 0, 0, 0, 9}));
    EXPECT_TRUE(BuyEnabled("9-40-38100041-2-0"));
    EXPECT_FALSE(Shown(std::string(kGrid) + "9-40-38100041-2-0/Empty"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelCourage"), "260");
    EXPECT_NE(world.mgr().GetOpenUI("CommonItemGetPanel"), nullptr) << "what was gained";
    world.mgr().CloseUI("CommonItemGetPanel");
    Settle();

    // The last one: sold out, renamed with flag 1; a further press sends nothing.
    ASSERT_TRUE(world.Tap(std::string(kGrid) + "9-40-38100041-2-0/ButtonBuy"));
    // The new name is what to wait for: with 2 of 2 bought the flag at its end turns from 0 to 1,
    // and the old path finds nothing any more.
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(std::string(kGrid) + "9-40-38100041-2-1") != nullptr; }));
    EXPECT_EQ(Count("9-40-38100041-2-1"), Left(0));
    EXPECT_TRUE(Shown(std::string(kGrid) + "9-40-38100041-2-1/Empty"));
    EXPECT_FALSE(BuyEnabled("9-40-38100041-2-1"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelCourage"), "220");
    EXPECT_EQ(screen->shop.queryResp->getList()[0]->getBuyNum(), 2);
    world.mgr().CloseUI("CommonItemGetPanel");
    Settle();
    const size_t buys = Sent(0xA105);
    // Called directly because the disabled button would swallow a tap. This way the handler's own
    // sold-out check is what holds the request back.
    screen->shop.DoBuyHandler(world.FindAny(std::string(kGrid) + "9-40-38100041-2-1"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA105), buys);

    // A purchase reply of store 5 and one of an item the reply never held change nothing here.
    for (auto reply : {peers::shop::Bought(1, 5, 9, 1, kKuafu, -60), peers::shop::Bought(1, 1, 77, 1, kCourage, -5)}) {
        // Neither reply changes the item, so the growing list of handled replies is the one sign
        // that the frame has arrived and been worked through.
        const size_t seen = screen->shop.bought.size();
        // Sent without a request, as the client asked for neither purchase.
        peer.SendRaw(peer.Frame(0xA106, reply));
        ASSERT_TRUE(RunUntil([&] { return screen->shop.bought.size() == seen + 1; }));
        EXPECT_EQ(screen->shop.queryResp->getList()[0]->getBuyNum(), 2);
        EXPECT_EQ(Items(), std::vector<std::string>{"9-40-38100041-2-1"});
        world.mgr().CloseUI("CommonItemGetPanel");
        Settle();
    }
    // 220 - 5 = 215. The -60 of store 5 is not taken off, because that reply belongs to another
    // store.
    EXPECT_EQ(screen->shop.queryResp->getCurrencyNum(), 215) << "the type-1 reply's change counts, matched or not";
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Info/Card/LabelCourage"), "220") << "no item, no redraw";
}

TEST_F(ArenaShop, TheBuyCheckUsesTheStoresCurrency) {
    // Priced by the item in courage, checked in the store's gold: 100 gold, 500 asked.
    ASSERT_NE(Open(peers::shop::Store(1, kGold, 100, 0, {{4, kPill, 3, kCourage, 500, 0}})), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kGrid) + "4-500-38100001-3-0/ButtonBuy"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA105), 0u);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("gold_not_enough"));
}

TEST_F(ArenaShop, TheRefreshDialogPricesTheNextRefresh) {
    struct Case {
        int32_t bought;   // refreshes bought so far
        int64_t coin;
        const char* cost;  // of the next one
        size_t sent;       // 0xA103 after OK
    } cases[] = {{0, 100, "10", 1}, {2, 100, "20", 1}, {2, 5, "20", 0}};
    // A running total, because the peer's record spans the three rounds: 1 after the first, 2
    // after the second, and still 2 after the third, where 5 coins do not cover a price of 20.
    size_t refreshes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        auto store = peers::shop::Store(1, kCourage, 300, 0, {{1, kPill, 3, kCourage, 50, 0}});
        store->setBuyNum(c.bought);
        ASSERT_NE(Open(store), nullptr);
        // Changed after opening, through the record shared with RoleData, so the amount is read
        // when the refresh is confirmed.
        info->setCoin(c.coin);
        ASSERT_TRUE(world.Tap(std::string(kShop) + "ButtonRefresh"));
        Settle();
        EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), XmlFile::Instance().GetText("pvpshop_1", {c.cost}));
        ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
        SettleOverTheSocket();
        refreshes += c.sent;
        EXPECT_EQ(Sent(0xA103), refreshes);
        if (c.sent) {
            // The number 1 takes four bytes here, whereas the purchase request sends its store in
            // a single byte.
            EXPECT_EQ(LastBody(0xA103), (Bytes{0, 0, 0, 1}));
        }
        world.mgr().CloseAllUI();
        Settle();
        // Set again for the next round's opening, so that it also starts on the shop tab.
        ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(2);
    }
    // The real-time arena's store prices its third refresh from its own row.
    AsyncPvpShop realTime(5);
    // The store is handed over directly, with no screen and no request. Two refreshes bought give
    // a price of 30 here, against 20 for store 1 above.
    realTime.queryResp = peers::shop::Store(5, kKuafu, 10, 0);
    realTime.queryResp->setBuyNum(2);
    realTime.OnRefreshHandler(nullptr);
    Settle();
    EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), XmlFile::Instance().GetText("pvpshop_1", {"30"}));
}

TEST_F(ArenaShop, TheTabAsksForItsOwnStoreWhenItsCountDownEnds) {
    ASSERT_NE(Open(peers::shop::Store(1, kCourage, 300, At(20, 0, 3), {{1, kPill, 3, kCourage, 50, 0}})), nullptr);
    const size_t queries = Sent(0xA101);
    // Replaces the first script before the count ends. The new end is an hour away, so the answer
    // starts a count that cannot run out within the test and cause a second query.
    peer.OnMessage(0xA101, 0xA102, peers::shop::Store(1, kCourage, 300, At(21, 0, 0), {{1, kPill, 3, kCourage, 50, 0}}));
    // Two clocks have to move: this one passes the store's end time of 20:00:03, and Advance below
    // runs the frame time that drives the count-down.
    gClock = At(20, 0, 5);
    world.Advance(4.0f);
    ASSERT_TRUE(RunUntil([&] { return Sent(0xA101) > queries; }));
    EXPECT_EQ(LastBody(0xA101), (Bytes{1})) << "the tab's store, not the store window's";
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA101), queries + 1) << "once per count";

    // A store without an automatic refresh counts nothing and asks for nothing.
    world.mgr().CloseAllUI();
    Settle();
    ShopPaymentData::Instance().set_OpenAsyncPvpShopTabIndex(2);
    ASSERT_NE(Open(peers::shop::Store(1, kCourage, 300, 0, {{1, kPill, 3, kCourage, 50, 0}})), nullptr);
    // Taken after the reopening, whose own query is thereby not mistaken for a refresh.
    const size_t after = Sent(0xA101);
    world.Advance(3.0f);
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA101), after);
    EXPECT_EQ(world.LabelText(std::string(kShop) + "LabelRemainTime"), "");
}

TEST_F(ArenaShop, TheHeroRowShowsPositionsTwoToFive) {
    HeroData::HeroDic& heroes = HeroData::Instance().GetHeroDic();
    // Hero 11 stands in position 1, which the row leaves out. It is there to show that it gets no
    // head.
    heroes.Add(11, peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 10)));
    heroes.Add(12, peers::hero::Detail(peers::hero::Info(12, 30000002, 2, 10)));
    heroes.Add(14, peers::hero::Detail(peers::hero::Info(14, 30000004, 4, 10)));
    engine::GameObject* grid = engine::GameObject::Create("FightHeros");
    grid->AddComponent<widgets::UIGrid>();
    RecordList<FightDeployRe> list{std::make_shared<FightDeployRe>(11, 1), std::make_shared<FightDeployRe>(12, 2),
                                   std::make_shared<FightDeployRe>(14, 4)};
    int taps = 0;
    const auto handler = AsyncPvpUIPanel::HeadHandler(&taps, [&taps](engine::GameObject*) { ++taps; });
    // Made, then refilled in place (one head per slot).
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AsyncPvpUIPanel::InitFightHeros(list, grid->transform(), handler);
        // Still four after the second round, which shows that the heads are reused and not added
        // again.
        ASSERT_EQ(grid->transform()->childCount(), 4);
        const struct {
            const char* slot;
            int32_t heroId;
        } slots[] = {{"2", 12}, {"3", 0}, {"4", 14}, {"5", 0}};
        for (const auto& s : slots) {
            engine::Transform* t = grid->transform()->Find(s.slot);
            ASSERT_NE(t, nullptr) << s.slot;
            // Positions 3 and 5 have no hero in the list; their heads exist all the same and hold
            // hero 0.
            EXPECT_EQ(t->gameObject()->GetComponent<NewHeroCommonHeadShow>()->heroId, s.heroId) << s.slot;
        }
        EXPECT_FLOAT_EQ(grid->transform()->localScale().x, 0.65f);
    }
    list.pop_back();  // position 4 leaves: its head is cleared
    AsyncPvpUIPanel::InitFightHeros(list, grid->transform(), handler);
    EXPECT_EQ(grid->transform()->Find("4")->gameObject()->GetComponent<NewHeroCommonHeadShow>()->heroId, 0);
}

}  // namespace
}  // namespace game::arena_shop_test
