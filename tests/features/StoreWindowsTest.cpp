// The store window, the buy-silver window and the stamina and energy tip on the shipped first
// scene against the game peer, on the test clock: what the server's replies show, what taps send
// (or refuse to send), the extra shops' tabs, count-downs and openings, purchase replies reaching
// the right row, the silver results with their icons, and the tip's potions, buttons and
// success text.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "features/shop/AddSilverUIPanel.h"
#include "features/shop/GoldBuyTip.h"
#include "features/shop/ShopPanel.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/StoreRecords.h"
#include "peers/GamePeer.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::store_windows_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// Each prefix ends in a slash so that a child's name can be appended directly. kTip is the
// exception: it is the whole path of one label and is read as it stands.
constexpr const char* kInfo = "UI Root/Camera/ShopPanel/RealPanel/Info/";
constexpr const char* kGrid = "UI Root/Camera/ShopPanel/RealPanel/Info/ScrollView/Grid/";
constexpr const char* kTabs = "UI Root/Camera/ShopPanel/RealPanel/Info/TypeBtns/";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kSilver = "UI Root/Camera/AddSilverUIPanel/RealPanel/";
constexpr const char* kGoldTip = "UI Root/Camera/GoldBuyTip/RealPanel/";
// Cost types as they travel in the records and as the last number of a row's key: "...-1" is paid
// in money, "...-2" in gold.
constexpr uint8_t kMoney = 1, kGold = 2;
constexpr int32_t kBadge = 38100041;  // a prop of seven characters
constexpr int32_t kPill = 38100001;   // a prop of four
constexpr int64_t kStart = 900'000'000'000;

// The clock is a global because TestClock is a plain function and cannot reach the fixture. It
// stands still until a test assigns it, so stepping or advancing the world does not change what
// TestClock returns. SetUp puts it back to kStart for each test.
std::atomic<int64_t> gClock{kStart};
int64_t TestClock() { return gClock.load(); }

// Holds a peer, a booted world and the role record, and resets the singletons the windows read. A
// test usually scripts the peer's answers, opens a window, taps by path, then compares labels, row
// names and the bodies the peer received. The expected numbers build on the 500 coin and 500 money
// given in SetUp.
class StoreWindows : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, while TearDown still runs. The tables
    // and the message configuration must be in place before a window opens or a message is sent,
    // and the connection comes last, when the role data is ready.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        gClock = kStart;
        GlobalData::SetLocalClock(&TestClock);
        // With no difference between server and client time, a leave time from the peer can be
        // compared directly with gClock.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        info = std::make_shared<QueryRoleInfoResp>();
        // Coin is the gold purse and money the silver one: a gold purchase of 100 takes getCoin()
        // from 500 to 400. Both start equal, so a label or check reading the wrong purse is only
        // told apart by tests that change one of them.
        info->setCoin(500);
        info->setMoney(500);
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        // The connection needs frames to make progress, so the helper is handed world.Step. The
        // wait for the peer's side runs only when the client's side has connected.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The singletons outlive the fixture, so whatever a test put into them is taken out here.
    // Pending resends are cancelled before the connection is reset. XmlFile is reset too, because
    // one test installs a text table of its own that would otherwise reach the next test.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        GlobalData::SetLocalClock(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPanel::SetShopType(0);
        BagItemData::Instance().InitBagItemList({});
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        XmlFile::Reset();
    }
    // Steps frames until the predicate holds and reports whether it did. Callers must check the
    // result: a false means the awaited state never came, and the lines after it would compare
    // stale widgets.
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Runs six frames without waiting in real time. That serves for work done inside the world,
    // such as opening a panel or showing a tip, but gives the peer no time to receive anything.
    void Settle() {
        for (int i = 0; i < 6; ++i) world.Step();
    }
    // The first frames let a tap's message leave, the real pause lets it cross the socket, and the
    // last frames handle an answer. Checks that nothing was sent need this wait, as a count of
    // zero taken at once could merely be early.
    void SettleOverTheSocket() {
        Settle();
        std::this_thread::sleep_for(50ms);
        Settle();
    }
    // Counts since the start of the test, not since the last tap. Tests that loop over cases
    // therefore keep a running total, or note the count before the tap.
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Walks backwards to find the newest message with this id and drops the first 24 bytes of its
    // payload, leaving the body. The payload must be at least that long. An empty result can also
    // mean that no such message arrived, so it does not prove an empty body.
    Bytes LastBody(int32_t id) const {
        const auto got = peer.received();
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return Bytes(it->payload.begin() + 24, it->payload.end());
        return {};
    }
    // Pushes a record to the client without a request. OnMessage differs in that it stores the
    // answer the peer gives when the client asks.
    void Send(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }
    // True only if the object and all its parents are active, so a visible label inside a hidden
    // panel counts as not shown. A path that finds nothing gives false as well.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Returns the row names in child order, which the tests compare as display order. The substr
    // cuts the slash off kGrid, since the grid itself is wanted and not a child. A missing grid
    // gives an empty list.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        engine::GameObject* grid = world.FindAny(std::string(kGrid).substr(0, std::string(kGrid).size() - 1));
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i)
            names.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
    // Reads the button's collider, which is what makes it tappable, and not its look. A missing
    // row or collider gives false, so a false on its own does not show that the row exists.
    bool BuyEnabled(const std::string& row) const {
        engine::GameObject* go = world.FindAny(std::string(kGrid) + row + "/ButtonBuy");
        auto* box = go ? go->GetComponent<widgets::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
    std::string Count(const std::string& row) const { return world.LabelText(std::string(kGrid) + row + "/LabelCount"); }
    // Takes expected wording from the same loaded tables the windows use, so the tests check which
    // key and arguments were chosen and survive a change of wording.
    static std::string Text(const char* key, std::initializer_list<std::string> args = {}) {
        return XmlFile::Instance().GetText(key, args);
    }
    // The store window of `type` with the peer answering its store query with `store` and the
    // extra shops' query with `shops`; after the first rows show (or the query went out).
    ShopPanel* OpenStore(int32_t type, std::shared_ptr<QueryStoreResp> store,
                         std::shared_ptr<QueryShopResp> shops = peers::shop::ShopsOpen(0, 0, 0, 0)) {
        // Both answers must be scripted before OpenUI, because opening the window sends the
        // queries. A later OnMessage for the same id replaces the answer, which is how tests
        // change what the next query brings.
        peer.OnMessage(0xA101, 0xA102, std::move(store));
        peer.OnMessage(0xA107, 0xA108, std::move(shops));
        // The type is static state set before the window exists, and it decides which store the
        // opening window asks for.
        ShopPanel::SetShopType(type);
        if (!world.mgr().OpenUI("ShopPanel")) return nullptr;
        ShopPanel* window = ShopPanel::Instance();
        // Waits for the reply to reach the window's cache under this type, as the instance exists
        // before any goods do. The settling afterwards lets rows and the extra shops' reply take
        // effect.
        if (!window || !RunUntil([&] { return window->GetCachedResp(type) != nullptr; })) return nullptr;
        SettleOverTheSocket();
        return window;
    }

    // Declared before the world, so the peer is built first and destroyed last: the client side
    // never outlives the other end of its socket.
    peers::GamePeer peer;
    testing::ShippedWorld world;
    // The same record RoleData holds, so a test changes the player's purse or purchase count in
    // place through this pointer, without a message.
    std::shared_ptr<QueryRoleInfoResp> info;
};

// ---- the store window ----

TEST_F(StoreWindows, TheGeneralStoreAsksForItsGoodsAndShopsAndShowsEachRowByItsKey) {
    // A slot reads: goods id, prop, limit, cost type, price, bought. The row key orders them as
    // id, price, prop, limit, sold-out flag, cost type. The fifth number is a flag and not the
    // bought count: slot 1 with 3 of 3 bought gives "-3-1-2", while slot 3 with 1 of 5 bought
    // gives "-5-0-1".
    std::vector<peers::shop::Slot> slots{{1, kPill, 3, kGold, 10, 3}, {2, kBadge, 2, kGold, 20, 0}, {3, kPill, 5, kMoney, 30, 1},
                                         {4, kPill, 1, kGold, 40, 0}};
    ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, slots)), nullptr);
    EXPECT_EQ(LastBody(0xA101), Bytes{4});
    EXPECT_EQ(Sent(0xA107), 1u) << "the general store asks for its extra shops";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1-10-38100001-3-1-2", "2-20-38100041-2-0-2", "3-30-38100001-5-0-1",
                                                "4-40-38100001-1-0-2"}));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "Own/LabelCoin"), "500");
    // The width in the row template is the base for comparison. The four-character name keeps it.
    // The seven-character name is cut to its first five characters and its background grows by 15.
    const int bgWidth = world.FindAny(std::string(kInfo) + "ItemObj/LabelName/Sprite")->GetComponent<widgets::UISprite>()->width();
    struct Case {
        const char* row;
        const char* name;
        int widened;
        const char* left;
        bool soldOut;
        const char* costIcon;
    } cases[] = {
        {"1-10-38100001-3-1-2", "小经验丹", 0, "0", true, "gold"},
        {"2-20-38100041-2-0-2", "竞技场荣誉", 15, "2", false, "gold"},
        {"3-30-38100001-5-0-1", "小经验丹", 0, "4", false, "money"},
    };
    // The count shown is limit minus bought: 3-3 is 0, 2-0 is 2 and 5-1 is 4. At zero the empty
    // mark and grey label replace the normal label and the collider is switched off, so look and
    // tappability are checked together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string row = std::string(kGrid) + c.row + "/";
        EXPECT_EQ(world.LabelText(row + "LabelName"), c.name);
        EXPECT_EQ(world.FindAny(row + "LabelName/Sprite")->GetComponent<widgets::UISprite>()->width(), bgWidth + c.widened);
        EXPECT_EQ(Count(c.row), Text("async_2", {c.left}));
        EXPECT_EQ(Shown(row + "Empty"), c.soldOut);
        EXPECT_EQ(Shown(row + "ButtonBuy/GrayLabel"), c.soldOut);
        EXPECT_EQ(Shown(row + "ButtonBuy/Label"), !c.soldOut);
        EXPECT_EQ(BuyEnabled(c.row), !c.soldOut);
        EXPECT_EQ(world.SpriteName(row + "LabelCost/Sprite"), c.costIcon);
    }
    // The sold-out row's button does nothing, even when reached.
    ShopPanel::Instance()->OnBuyHandler(world.FindAny(std::string(kGrid) + "1-10-38100001-3-1-2/ButtonBuy"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA105), 0u);
    // Four rows stay put; a fifth lets the list scroll.
    auto* view = world.FindAny(std::string(kInfo) + "ScrollView")->GetComponent<widgets::UIScrollView>();
    // The same scroll view component is looked at again after the fifth slot arrives, so the
    // pushed reply must switch it on in the open window, not merely in a newly opened one.
    EXPECT_FALSE(view->enabled());
    slots.push_back({5, kPill, 1, kGold, 50, 0});
    Send(0xA102, peers::shop::Store(4, kGold, 500, 0, slots));
    ASSERT_TRUE(RunUntil([&] { return Rows().size() == 5; }));
    EXPECT_TRUE(view->enabled());
}

// The handler gets the button and reads the key from its row's name. Renaming one intact row gives
// a key with five numbers, one with a non-number and one with seven, while the button stays
// enabled. Only the parsing can then stop the purchase.
TEST_F(StoreWindows, ARowKeyThatIsNoSixNumbersLeavesItsButtonInert) {
    ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, {{7, kPill, 3, kGold, 10, 0}})), nullptr);
    engine::GameObject* row = world.FindAny(std::string(kGrid) + "7-10-38100001-3-0-2");
    ASSERT_NE(row, nullptr);
    for (const char* bad : {"7-10-38100001-3-0", "7-x-38100001-3-0-2", "7-10-38100001-3-0-2-9"}) {
        row->set_name(bad);
        ShopPanel::Instance()->OnBuyHandler(row->transform()->Find("ButtonBuy")->gameObject());
    }
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA105), 0u);
    // The counterpart to the refusals: the well-formed key does parse, and its last number comes
    // out as the cost type.
    EXPECT_EQ(ShopPanel::ParseRowKey("7-10-38100001-3-0-2")->costType, 2);
}

TEST_F(StoreWindows, APurchaseReplyFindsItsRowByTheWholeIdAndAnotherTypeOnlyChangesTheCache) {
    // Row 12 first: a match on the key's start would take it for goods 1.
    ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, {{12, kPill, 3, kGold, 10, 0}, {1, kBadge, 1, kGold, 40, 0}})),
              nullptr);
    // The arguments include the store type 4, goods id 1, and a change of -40 gold. The prices
    // differ between the two rows, so the purse also tells which purchase was applied: 500-40 is
    // 460, then 460-10 is 450.
    peer.OnMessage(0xA105, 0xA106, peers::shop::Bought(1, 4, 1, 1, kGold, -40));
    ASSERT_TRUE(world.Tap(std::string(kGrid) + "1-40-38100041-1-0-2/ButtonBuy"));
    // Selling the last piece renames the row, as its sold-out flag turns from 0 to 1. Waiting for
    // the new name is therefore waiting for the reply to be applied, and later lookups must use
    // the new key.
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(std::string(kGrid) + "1-40-38100041-1-1-2") != nullptr; }));
    // The body is the store type in one byte followed by the goods id as four bytes, highest
    // first.
    EXPECT_EQ(LastBody(0xA105), (Bytes{4, 0, 0, 0, 1}));
    EXPECT_TRUE(Shown(std::string(kGrid) + "1-40-38100041-1-1-2/Empty"));
    EXPECT_FALSE(BuyEnabled("1-40-38100041-1-1-2"));
    EXPECT_EQ(Count("1-40-38100041-1-1-2"), Text("async_2", {"0"}));
    EXPECT_EQ(Count("12-10-38100001-3-0-2"), Text("async_2", {"3"})) << "goods 12 untouched";
    EXPECT_TRUE(BuyEnabled("12-10-38100001-3-0-2"));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "Own/LabelCoin"), "460");
    EXPECT_EQ(world.LabelText(kTip), Text("bag_use_2") + "竞技场荣誉徽章 * 1");

    Send(0xA106, peers::shop::Bought(1, 4, 12, 1, kGold, -10));
    // One of three bought leaves two, and the row keeps its name because it is not sold out. The
    // wait has to watch the count here instead of the key.
    ASSERT_TRUE(RunUntil([&] { return Count("12-10-38100001-3-0-2") == Text("async_2", {"2"}); }));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "Own/LabelCoin"), "450");

    // Another store's purchase: the cached figures change, the rows shown do not.
    Send(0xA106, peers::shop::Bought(1, 7, 12, 1, kGold, -10));
    ASSERT_TRUE(RunUntil([&] { return ShopPanel::Instance()->GetCachedResp(4)->getCurrencyNum() == 440; }));
    // The cache has already reached 440 at this point. The extra frames give a mistaken redraw
    // time to appear before the label is required to stay at 450.
    Settle();
    EXPECT_EQ(Count("12-10-38100001-3-0-2"), Text("async_2", {"2"}));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "Own/LabelCoin"), "450");
}

// The price of 900 is above both purses of 500, so the cost type alone decides the outcome. Too
// little money opens an offer in a dialog, too little gold shows a word tip, and in neither case
// does a purchase go out.
TEST_F(StoreWindows, AShortPurseIsRefusedBeforeAnythingIsSent) {
    struct Case {
        uint8_t costType;
        const char* row;
        const char* panel;  // what the player is shown
    } cases[] = {
        {kMoney, "1-900-38100001-3-0-1", "SystemInfoPanel"},  // the offer of the silver purchase
        {kGold, "1-900-38100001-3-0-2", "SystemInfoWordTipsPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, {{1, kPill, 3, c.costType, 900, 0}})), nullptr);
        ASSERT_TRUE(world.Tap(std::string(kGrid) + c.row + "/ButtonBuy"));
        SettleOverTheSocket();
        EXPECT_EQ(Sent(0xA105), 0u);
        EXPECT_NE(world.mgr().GetOpenUI(c.panel), nullptr);
        if (c.costType == kGold) {
            EXPECT_EQ(world.LabelText(kTip), Text("gold_not_enough"));
        }
        // Closes this case's panels so that the next round opens a new store window and its
        // GetOpenUI check cannot be met by a leftover.
        world.mgr().CloseAllUI();
        Settle();
    }
}

TEST_F(StoreWindows, TheRefreshDialogAsksThePriceOfTheNextRefresh) {
    // The price follows the number of refreshes already made: none gives 10, two give 50, and six
    // still give 50, so a count further along keeps that price.
    struct Case {
        int32_t made;
        const char* price;
    } cases[] = {{0, "10"}, {2, "50"}, {6, "50"}};
    size_t refreshes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        auto store = peers::shop::Store(4, kGold, 500, 0, {{1, kPill, 3, kGold, 10, 0}});
        store->setBuyNum(c.made);
        ASSERT_NE(OpenStore(4, store), nullptr);
        ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonRefresh"));
        Settle();
        EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), Text("pvpshop_1", {c.price}));
        ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
        SettleOverTheSocket();
        // The total grows by exactly one per round, which catches a confirmation that sends
        // nothing as well as one that sends twice.
        EXPECT_EQ(Sent(0xA103), ++refreshes);
        // The refresh carries the store type as four bytes, highest first, whereas the store query
        // sends it as a single byte.
        EXPECT_EQ(LastBody(0xA103), (Bytes{0, 0, 0, 4}));
        world.mgr().CloseAllUI();
        Settle();
    }
    // A store without refresh prices offers no dialog.
    ASSERT_NE(OpenStore(3, peers::shop::Store(3, 65, 100, 0, {{1, kPill, 3, 65, 10, 0}})), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonRefresh"));
    Settle();
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr);
    EXPECT_TRUE(Shown(std::string(kTabs) + "3")) << "the store's own title";
    EXPECT_FALSE(Shown(std::string(kTabs) + "4"));
}

// The VIP level makes the tabs visible although the shops' reply says none is bought, hence no
// HasBuy mark. A tap on such a tab must lead to the offer first, so the number of store queries
// stays at 1 until the purchase succeeds.
TEST_F(StoreWindows, TheBlackMarketOfferedByTheVipLevelIsBoughtOpenAndAsked) {
    ShopPaymentData::set_CURRENT_VIP_LEVEL(4);  // functions 30 and 31 at 1
    ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, {{1, kPill, 3, kGold, 10, 0}})), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(kTabs) + "7"); }));
    EXPECT_TRUE(Shown(std::string(kTabs) + "9"));
    EXPECT_FALSE(Shown(std::string(kTabs) + "7/HasBuy"));
    ASSERT_TRUE(world.Tap(std::string(kTabs) + "7"));
    Settle();
    EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), Text("shop_buy_7", {"100"})) << "Base Condition309";
    EXPECT_EQ(Sent(0xA101), 1u);
    peer.OnMessage(0xA109, 0xA110, peers::shop::ShopBought(1, 1, kGold, -100));
    ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(kTabs) + "7/HasBuy"); }));
    EXPECT_EQ(LastBody(0xA109), Bytes{1}) << "shop 1, the tab's index";
    EXPECT_EQ(world.LabelText(kTip), Text("GoldBuyTip_Success"));
    // The purchase itself triggers the query for the new shop's goods, without another tap. The
    // peer still answers with the general store's record, so only the request is checked here.
    ASSERT_TRUE(RunUntil([&] { return Sent(0xA101) == 2; }));
    EXPECT_EQ(LastBody(0xA101), Bytes{7}) << "the black market's goods";
    EXPECT_TRUE(Shown(std::string(kTabs) + "7/BtnDown"));
    // The change of -100 has to reach both the role record and the cached general store, or the
    // purse shown would differ between tabs: 500-100 is 400 in each.
    EXPECT_EQ(info->getCoin(), 400);
    EXPECT_EQ(ShopPanel::Instance()->GetCachedResp(4)->getCurrencyNum(), 400);

    // Short of the Turkish merchant's 200 gold: refused with the shortage tip.
    ASSERT_TRUE(world.Tap(std::string(kTabs) + "9"));
    Settle();
    EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"), Text("shop_buy_9", {"200"}));
    // One gold short of the price, set while the dialog is already open. The purse must thus be
    // checked on confirming, and the count of purchases stays at the one made before.
    info->setCoin(199);
    ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA109), 1u);
}

TEST_F(StoreWindows, ATemporaryShopLeavesOnItsCountDownAndOnAClickAfterItsTime) {
    ASSERT_NE(OpenStore(4, peers::shop::Store(4, kGold, 500, 0, {{1, kPill, 3, kGold, 10, 0}}), peers::shop::ShopsOpen(1, 0, 0, 0)),
              nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(kTabs) + "7/HasBuy"); }));
    auto market = peers::shop::Store(7, kGold, 500, 0, {{70, kBadge, 1, kGold, 60, 0}});
    // The leave time lies 2000 after the clock's standing value. gClock is not moved for the first
    // half of this test, so the shop has to leave through the window's own count-down as the world
    // advances.
    market->setLeaveTime(kStart + 2000);
    peer.OnMessage(0xA101, 0xA102, market);
    ASSERT_TRUE(world.Tap(std::string(kTabs) + "7"));
    ASSERT_TRUE(RunUntil([&] { return Rows() == std::vector<std::string>{"70-60-38100041-1-0-2"}; }));
    EXPECT_TRUE(Shown(std::string(kInfo) + "LabelTime/Leave"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "LabelTime/Refresh"));
    world.Advance(3.0f);
    Settle();
    EXPECT_FALSE(Shown(std::string(kTabs) + "7"));
    EXPECT_EQ(world.LabelText(kTip), Text("shop_close_1"));
    EXPECT_TRUE(Shown(std::string(kTabs) + "4/BtnDown")) << "back to the general store";
    // From the tap on, the peer would answer any store query with the market's goods. These rows
    // must therefore come from the general store's reply cached at opening.
    EXPECT_EQ(Rows(), std::vector<std::string>{"1-10-38100001-3-0-2"});

    // Shown again while its cached leave time has passed: a click only says it left.
    Send(0xA108, peers::shop::ShopsOpen(1, 0, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(kTabs) + "7"); }));
    // Now the clock passes the cached leave time, kStart + 2000, without any frames being advanced
    // for it. The click has to compare the times itself.
    gClock = kStart + 5000;
    // The earlier tip has the same text, so it is closed first. Otherwise the last check could be
    // met by the old one.
    world.mgr().CloseUI("SystemInfoWordTipsPanel");
    Settle();
    const size_t queries = Sent(0xA101);
    ASSERT_TRUE(world.Tap(std::string(kTabs) + "7"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xA101), queries);
    EXPECT_FALSE(Shown(std::string(kTabs) + "7"));
    EXPECT_EQ(world.LabelText(kTip), Text("shop_close_1"));
}

// ---- the buy-silver window ----

class SilverWindow : public StoreWindows {
protected:
    // Fixes the gain of one purchase at 10000. The other arguments are purchases made, the most
    // allowed, the gold price, and how many a continuous purchase makes.
    static std::shared_ptr<QueryGoldBuyResp> Figures(uint8_t made, uint8_t most, int32_t price, int32_t repeat) {
        return peers::shop::MoneyFigures(made, most, price, 10000, repeat);
    }
    // Builds a successful silver reply with its results in the order given, oldest first. Each
    // result costs 20 gold whatever price the figures state, so expected lines always read 20.
    static std::shared_ptr<GoldBuyResp> Results(std::vector<std::pair<int32_t, float>> gainsAndMuls) {
        auto r = std::make_shared<GoldBuyResp>();
        r->setResult(1);
        r->setBuyType(1);
        RecordList<GoldBuyRe> list;
        for (auto [gain, mul] : gainsAndMuls) {
            auto e = std::make_shared<GoldBuyRe>();
            e->setCostGold(20);
            e->setGain(gain);
            e->setMul(mul);
            list.push_back(e);
        }
        // The size has to be taken before the list is moved into the record, as the moved-from
        // list no longer has a dependable size.
        r->setCount(static_cast<int32_t>(list.size()));
        r->setList(std::move(list));
        return r;
    }
    // Waits for the first figures, since the buttons do nothing until the window has them.
    AddSilverUIPanel* Open(std::shared_ptr<QueryGoldBuyResp> figures) {
        peer.OnMessage(0xD110, 0xD111, std::move(figures));
        if (!world.mgr().OpenUI("AddSilverUIPanel", true)) return nullptr;
        AddSilverUIPanel* window = AddSilverUIPanel::Instance();
        if (!window || !RunUntil([&] { return window->get_resp() != nullptr; })) return nullptr;
        Settle();
        return window;
    }
    // The local x position, comparable between a line and the template because both icons are
    // measured from their own parent. The path must exist, as the result of the lookup is not
    // checked.
    float X(const std::string& path) const { return world.FindAny(path)->transform()->localPosition().x; }
};

// Exactly 100 gold is enough for a price of 100, while 99 is refused. With 10 of 10 used, gold is
// plentiful, so the count is what stops the purchase: below the top level the VIP offer opens, at
// level 15 only a word tip is left.
TEST_F(SilverWindow, TheCountsAndASinglePurchaseFollowTheFiguresAndTheGold) {
    struct Case {
        const char* name;
        uint8_t made, most;
        int64_t gold;
        uint8_t vip;
        const char* count;
        size_t sent;             // 53512 after the tap
        const char* shows;       // the panel that opens, or null
        const char* tip;         // the word tip's key, or null
    } cases[] = {
        {"left", 3, 10, 100, 0, "[452916]3/10", 1, nullptr, nullptr},
        {"99 gold against 100", 3, 10, 99, 0, "[452916]3/10", 0, "SystemInfoWordTipsPanel", "gold_not_enough"},
        {"used up below the top VIP level", 10, 10, 500, 0, "[ca1616]10[-][452916]/10", 0, "VIPPrivilegeTip", nullptr},
        {"used up at the top VIP level", 10, 10, 500, 15, "[ca1616]10[-][452916]/10", 0, "SystemInfoWordTipsPanel",
         "buy_Silver_string1"},
    };
    size_t purchases = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->setCoin(c.gold);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vip);
        ASSERT_NE(Open(Figures(c.made, c.most, 100, 3)), nullptr);
        EXPECT_EQ(world.LabelText(std::string(kSilver) + "Info/LabelNum"), c.count);
        EXPECT_EQ(world.LabelText(std::string(kSilver) + "Info/GoldNum"), "100");
        EXPECT_EQ(world.LabelText(std::string(kSilver) + "Info/MoneyNum"), "10000");
        ASSERT_TRUE(world.Tap(std::string(kSilver) + "BtnUse"));
        SettleOverTheSocket();
        purchases += c.sent;
        EXPECT_EQ(Sent(0xD108), purchases);
        if (c.sent) {
            EXPECT_EQ(LastBody(0xD108), (Bytes{1, 0})) << "silver, once";
        }
        if (c.shows) {
            EXPECT_NE(world.mgr().GetOpenUI(c.shows), nullptr);
        }
        if (c.tip) {
            EXPECT_EQ(world.LabelText(kTip), Text(c.tip));
        }
        if (c.shows && std::string(c.shows) == "VIPPrivilegeTip") {
            // The tip's way up: the recharge and VIP windows, this window closed.
            ASSERT_TRUE(world.Tap("UI Root/Camera/VIPPrivilegeTip/RealPanel/Info/BtnOk"));
            Settle();
            EXPECT_NE(world.mgr().GetOpenUI("ShopUIPanel"), nullptr);
            EXPECT_NE(world.mgr().GetOpenUI("VIPUIPanel"), nullptr);
            EXPECT_EQ(world.mgr().GetOpenUI("AddSilverUIPanel"), nullptr);
        }
        world.mgr().CloseAllUI();
        Settle();
    }
}

// Missing figures could easily be taken for zeros, which would read as a used-up count and bring
// the VIP offer. Hence the checks cover the offer and the dialog as well as the message.
TEST_F(SilverWindow, ButtonsBeforeTheFirstFiguresDoNothing) {
    ASSERT_NE(world.mgr().OpenUI("AddSilverUIPanel", true), nullptr);  // the peer never answers 53520
    Settle();
    for (const char* button : {"BtnUse", "BtnContinueUse"}) ASSERT_TRUE(world.Tap(std::string(kSilver) + button));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xD108), 0u);
    EXPECT_FALSE(Shown(std::string(kSilver) + "ContinueUseDialog"));
    EXPECT_EQ(world.mgr().GetOpenUI("VIPPrivilegeTip"), nullptr);
}

// The dialog multiplies the figures by the repeat count: 3 x 20 is 60 gold and 3 x 10000 is 30000
// silver. With 59 gold the confirmation is refused and the dialog remains, so the same dialog can
// be confirmed after the purse is filled.
TEST_F(SilverWindow, AContinuousPurchaseListsItsResultsNewestFirstWithTheIconsInPlace) {
    ASSERT_NE(Open(Figures(0, 10, 20, 3)), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kSilver) + "BtnContinueUse"));
    Settle();
    EXPECT_EQ(world.LabelText(std::string(kSilver) + "ContinueUseDialog/Num"), Text("buy_Silver_string2", {"3"}));
    EXPECT_EQ(world.LabelText(std::string(kSilver) + "ContinueUseDialog/GoldNum"), "60");
    EXPECT_EQ(world.LabelText(std::string(kSilver) + "ContinueUseDialog/MoneyNum"), "30000");
    info->setCoin(59);
    ASSERT_TRUE(world.Tap(std::string(kSilver) + "ContinueUseDialog/BtnOk"));
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xD108), 0u);
    EXPECT_TRUE(Shown(std::string(kSilver) + "ContinueUseDialog")) << "the dialog stays";
    EXPECT_EQ(world.LabelText(kTip), Text("gold_not_enough"));

    info->setCoin(500);
    // The first result has gain 5000 and multiplier 2, and its line reads 10000 with a 2. The two
    // plain results have 10000 as their gain, so all three lines show the same amount.
    peer.OnMessage(0xD108, 0xD109, Results({{5000, 2.0f}, {10000, 1.0f}, {10000, 1.0f}}));
    // Scripted before the tap, because the window asks for new figures by itself once the purchase
    // reply has arrived.
    peer.OnMessage(0xD110, 0xD111, Figures(3, 10, 40, 3));
    ASSERT_TRUE(world.Tap(std::string(kSilver) + "ContinueUseDialog/BtnOk"));
    const std::string grid = std::string(kSilver) + "UseInfo/UseInfoArea/Grid";
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(grid)->transform()->childCount() == 3; }));
    EXPECT_EQ(LastBody(0xD108), (Bytes{1, 1})) << "silver, continuous";
    EXPECT_FALSE(Shown(std::string(kSilver) + "ContinueUseDialog"));
    EXPECT_TRUE(Shown(std::string(kSilver) + "UseInfo/Bk"));
    const std::string spaces(8, ' ');
    // Repeats what the window does to a line: the first "gold" and the first "money" become eight
    // spaces each, leaving room for the icons. A word that is absent leaves the text as it is.
    auto spaced = [&spaces](std::string text) {
        for (const char* word : {"gold", "money"})
            if (const size_t at = text.find(word); at != std::string::npos) text.replace(at, std::string(word).size(), spaces);
        return text;
    };
    EXPECT_EQ(AddSilverUIPanel::Instance()->resultLines(),
              (std::vector<std::string>{spaced(Text("buy_Silver", {"20", "10000"})), spaced(Text("buy_Silver", {"20", "10000"})),
                                        spaced(Text("buy_Silver_mul", {"20", "10000", "2"}))}));
    engine::Transform* lines = world.FindAny(grid)->transform();
    const float cell = 30.0f;
    // Children stay in order of arrival while their positions run the other way. The oldest line,
    // child 0, sits at -30 x 2 = -60, the next at -30, and the newest, child 2, at 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines->GetChild(i)->localPosition().y, -cell * (2 - i)) << "line " << i;
    // The icons sit right of the text before their words.
    const std::string first = grid + "/" + lines->GetChild(0)->gameObject()->name();
    const float itemX = X(std::string(kSilver) + "UseInfo/Item/Gold");
    EXPECT_GT(X(first + "/Gold"), itemX);
    EXPECT_GT(X(first + "/Money"), X(first + "/Gold"));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(std::string(kSilver) + "Info/LabelNum") == "[452916]3/10"; }))
        << "the next figures shown";
    // One query on opening and one after the purchase. The refused confirmation in between added
    // none.
    EXPECT_EQ(Sent(0xD110), 2u);
    EXPECT_EQ(world.LabelText(std::string(kSilver) + "Info/GoldNum"), "40");

    // A second purchase moves every earlier line down by its own count.
    peer.OnMessage(0xD108, 0xD109, Results({{10000, 1.0f}}));
    ASSERT_TRUE(world.Tap(std::string(kSilver) + "BtnUse"));
    ASSERT_TRUE(RunUntil([&] { return lines->childCount() == 4; }));
    // One new line shifts the others by one cell, so the oldest goes from -60 to -90 and the
    // newcomer takes 0.
    EXPECT_EQ(lines->GetChild(0)->localPosition().y, -cell * 3);
    EXPECT_EQ(lines->GetChild(3)->localPosition().y, 0.0f);
}

// The table is replaced before the window opens, and its only text has the word for gold but none
// for money. The search for the second word then finds nothing, which must neither drop the line
// nor move that icon.
TEST_F(SilverWindow, AResultTextWithoutMoneyStillShowsItsLineAndTheGoldIcon) {
    TableMap<std::string, std::string> texts;
    texts.Set("buy_Silver", "{@0} gold for {@1}");
    XmlFile::Instance().set_Language(std::move(texts));
    ASSERT_NE(Open(Figures(0, 10, 20, 3)), nullptr);
    peer.OnMessage(0xD108, 0xD109, Results({{10000, 1.0f}}));
    ASSERT_TRUE(world.Tap(std::string(kSilver) + "BtnUse"));
    ASSERT_TRUE(RunUntil([&] { return AddSilverUIPanel::Instance()->resultLines().size() == 1; }));
    EXPECT_EQ(AddSilverUIPanel::Instance()->resultLines()[0], "20 " + std::string(8, ' ') + " for 10000");
    const std::string line = std::string(kSilver) + "UseInfo/UseInfoArea/Grid/" +
                             world.FindAny(std::string(kSilver) + "UseInfo/UseInfoArea/Grid")->transform()->GetChild(0)->gameObject()->name();
    const float itemX = X(std::string(kSilver) + "UseInfo/Item/Money");
    EXPECT_GT(X(line + "/Gold"), itemX);
    EXPECT_EQ(X(line + "/Money"), itemX) << "no word, no move";
}

// ---- the stamina and energy tip ----

class PotionTip : public StoreWindows {
protected:
    void SetUp() override {
        StoreWindows::SetUp();
        // One stack for each tip and one that belongs to neither: the tip of type 2 shows
        // 38300022, the tip of type 4 shows 38300025, and 38100001 must stay out of both.
        BagItemData::Instance().InitBagItemList({Item(1, 38300022, 3), Item(2, 38100001, 5), Item(3, 38300025, 1)});
    }
    static std::shared_ptr<BagItemRe> Item(int32_t id, int32_t no, int32_t count) {
        auto item = std::make_shared<BagItemRe>();
        item->setItemId(id);
        item->setItemNo(no);
        item->setItemNum(count);
        item->setItemType(5);
        return item;
    }
    // Init follows the opening, since it needs the instance. The three fixed words match no table
    // text, so a later check can tell a line that was rewritten from one that was left alone.
    GoldBuyTip* Open(int32_t buyType, GoldBuyTip::PromptHandler ok = {}, GoldBuyTip::PromptHandler cancel = {}) {
        if (!world.mgr().OpenUI("GoldBuyTip", true)) return nullptr;
        GoldBuyTip* tip = GoldBuyTip::Instance();
        if (tip) tip->Init(buyType, "price", "amount", "times", std::move(ok), std::move(cancel));
        Settle();
        return tip;
    }
    // The number before the dash is not the bag's item id: the energy potion has id 3 in the bag,
    // yet its cell is named "1-38300025".
    std::vector<std::string> Cells() const {
        std::vector<std::string> names;
        engine::GameObject* grid = world.FindAny(std::string(kGoldTip) + "ScrollView/Grid");
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i)
            names.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
};

TEST_F(PotionTip, EachTipShowsItsOwnPotionsAndTheLastOneUsedLeavesTheNoPotionText) {
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(Cells(), std::vector<std::string>{"1-38300022"});
    EXPECT_FALSE(Shown(std::string(kGoldTip) + "LabelCurDan"));
    EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "GoldSp/Label1"), "price");
    EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "Label3"), "amount");
    EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "Label4"), "times");
    // The stamina potion used up: the grid empties and says so.
    BagItemData::Instance().InitBagItemList({Item(2, 38100001, 5), Item(3, 38300025, 1)});
    // The bag is replaced while the tip is open, and the grid is then rebuilt from it. Only then
    // does the text for an empty grid appear.
    GoldBuyTip::Instance()->RefreshGrid();
    Settle();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Shown(std::string(kGoldTip) + "LabelCurDan"));
    EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "LabelCurDan"), Text("GoldBuyTip_NoSp_InBag"));
    world.mgr().CloseAllUI();
    Settle();

    ASSERT_NE(Open(4), nullptr);
    EXPECT_EQ(Cells(), std::vector<std::string>{"1-38300025"});
    // A potion opens its details.
    ASSERT_TRUE(world.Tap(std::string(kGoldTip) + "ScrollView/Grid/1-38300025"));
    Settle();
    EXPECT_NE(world.mgr().GetOpenUI("CommonPropDetailPanel"), nullptr);
}

TEST_F(PotionTip, AfterAPurchaseTheLinesShowTheCountAndTheNextEntry) {
    ShopPaymentData::set_CURRENT_VIP_LEVEL(3);  // three stamina purchases a day; the table has three
    struct Case {
        // The count after the purchase selects the entry for the next one. With 2 made, the third
        // entry gives price 200 and amount 120. With 3 made there is none, so price and amount
        // keep the words from Init while the times line still changes.
        uint8_t made;  // after the purchase
        std::string times, price, amount;
    } cases[] = {
        {2, Text("buy_times_tip", {"2", "3"}), Text("buy_SpAndEnergy", {"200"}), Text("buy_thew_tip2", {"120"})},
        {3, Text("buy_times_tip", {"3", "3"}), "price", "amount"},  // no fourth entry: the lines stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        ASSERT_NE(Open(2), nullptr);
        info->setBuySpTime(c.made);
        GoldBuyTip::Instance()->RefreshBuyTimes();
        EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "Label4"), c.times);
        EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "GoldSp/Label1"), c.price);
        EXPECT_EQ(world.LabelText(std::string(kGoldTip) + "Label3"), c.amount);
        world.mgr().CloseAllUI();
        Settle();
    }
}

TEST_F(PotionTip, OkKeepsTheTipAndCancelClosesItBeforeItsCallback) {
    std::vector<std::string> calls;
    // Starts as true so that a cancel callback that never runs also fails the check. okParam
    // likewise starts at 0 and stays there if the parameter is not an int32_t.
    bool openAtCancel = true;
    int32_t okParam = 0;
    UIMgr& mgr = world.mgr();
    GoldBuyTip::PromptHandler ok(&calls, [&](std::any p) {
        calls.push_back("ok");
        if (const auto* type = std::any_cast<int32_t>(&p)) okParam = *type;
    });
    GoldBuyTip::PromptHandler cancel(&openAtCancel, [&](std::any) {
        calls.push_back("cancel");
        // Asked inside the callback, because only there can the order be seen: the tip must
        // already be gone from the open windows when the caller is told.
        openAtCancel = mgr.GetOpenUI("GoldBuyTip") != nullptr;
    });
    ASSERT_NE(Open(4, ok, cancel), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kGoldTip) + "ButtonEnter"));
    Settle();
    EXPECT_NE(mgr.GetOpenUI("GoldBuyTip"), nullptr);
    EXPECT_EQ(okParam, 4) << "the caller's purchase reads its buy type";
    ASSERT_TRUE(world.Tap(std::string(kGoldTip) + "ButtonCancel"));
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_FALSE(openAtCancel);
    EXPECT_EQ(mgr.GetOpenUI("GoldBuyTip"), nullptr);
}

// After a show the text is still at full alpha at 0.9, is fading at 1.25 and is hidden by 1.65.
// The second show comes 0.5 after the first, so the check at 0.9 is 1.4 after the first one. A
// stay still timed from the first would already be fading there.
TEST_F(PotionTip, ASecondSuccessRestartsTheRisingTextAndItsStay) {
    ASSERT_NE(Open(2), nullptr);
    const std::string label = std::string(kGoldTip) + "TipsPanel/LabelTips";
    auto* text = world.FindAny(label)->GetComponent<widgets::UILabel>();
    GoldBuyTip::Instance()->ShowGoldBuySuccessTips();
    EXPECT_EQ(text->text(), Text("GoldBuyTip_Success"));
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(world.FindAny(label)->transform()->localPosition().y, 145.0f);
    world.Advance(0.2f);
    GoldBuyTip::Instance()->ShowUseSuccessTips();
    EXPECT_EQ(text->text(), Text("GoldBuyTip_UseSp_Success"));
    EXPECT_FLOAT_EQ(world.FindAny(label)->transform()->localPosition().y, 65.0f) << "from its start again";
    world.Advance(0.9f);
    EXPECT_TRUE(Shown(label));
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f) << "the full stay after the second";
    world.Advance(0.35f);
    EXPECT_LT(text->alpha(), 1.0f) << "fading";
    world.Advance(0.4f);
    EXPECT_FALSE(Shown(label));
}

}  // namespace
}  // namespace game::store_windows_test
