// The shop window's item shop and VIP welfare tabs on the shipped first scene against the game
// peer playing the shared recharge scripts, by taps: the welfare rows by VIP level and counts
// bought (the fourth price after three, the last purchase greying the button, an empty reply,
// the quantity window also for a rule the server never reported, a purchase and its row), the
// sale boxes (sold out, the contents text and detail window, the empty notice staying, a
// purchase without the wait panel) and replies after the window closed reaching nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/ShopUIPanel.h"
#include "features/shop/recharge/BuyItemPanel.h"
#include "features/shop/recharge/FuliPackage.h"
#include "features/shop/recharge/ShopProductPackage.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RechargeRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SaleShareRecords.h"
#include "peers/GamePeer.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"

namespace game::shop_tabs_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;

constexpr const char* kWindow = "UI Root/Camera/ShopUIPanel/RealPanel/";
const std::string kItems = std::string(kWindow) + "Common/1_DaoJu/";
const std::string kWelfare = std::string(kWindow) + "Common/2_Fuli/";
const std::string kBuy = "UI Root/Camera/BuyItemPanel/RealPanel/Info/";

class ShopTabs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        vip = ShopPaymentData::get_CURRENT_VIP_LEVEL();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
        auto role = std::make_shared<QueryRoleInfoResp>();
        role->setCoin(1000);
        RoleData::Instance().set_RoleInfoResp(role);
        ShopPaymentData::Instance().Clear();
        state->saleBoxes = {{7, "Stone box", 98, 2, "2:38100001;1:38100040"}, {9, "Empty box", 50, 0, ""}};
        // Rule 3 allows 1, 2, 5 by VIP level; rule 2 is not reported.
        state->vipPurchases = {{1, 0, 5}, {3, 3, 5}};
        peers::recharge::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        testing::ResetGameConnection();
        ShopPaymentData::Instance().Clear();
        ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(0);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(vip);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    void Open(int tab) {
        ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(tab);
        ASSERT_NE(world.mgr().OpenUI("ShopUIPanel", true), nullptr);
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    std::vector<std::string> Rows(const std::string& tab) const {
        std::vector<std::string> out;
        engine::GameObject* grid = world.FindAny(tab + "Scroll View/ItemGrid");
        if (!grid) return out;
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            out.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    std::string Text(const std::string& tab, const std::string& row, const char* child) const {
        return world.LabelText(tab + "Scroll View/ItemGrid/" + row + "/" + child);
    }
    // The buy button's state and whether its caption has the sold-out colour (72 per channel).
    std::pair<bool, bool> Button(const std::string& tab, const std::string& row) const {
        engine::GameObject* go = world.FindAny(tab + "Scroll View/ItemGrid/" + row + "/GetBtn");
        auto* b = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        engine::GameObject* caption = world.FindAny(tab + "Scroll View/ItemGrid/" + row + "/GetBtn/Label");
        auto* label = caption ? caption->GetComponent<widgets::UILabel>() : nullptr;
        const bool soldOut = label && label->color().r == 72.0f && label->color().g == 72.0f && label->color().b == 72.0f &&
                             label->color().a == 1.0f;
        return {b && b->isEnabled(), soldOut};
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool WaitPanelOpen() const { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    std::shared_ptr<peers::recharge::State> state = std::make_shared<peers::recharge::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
    uint8_t vip = 0;
};

TEST_F(ShopTabs, WelfareRowsShowWhatTheVipLevelStillAllowsAndTheNextPrice) {
    Open(2);
    ASSERT_TRUE(RunUntil([&] { return Rows(kWelfare).size() == 3; }));
    EXPECT_EQ(Bodies(0xA591), (std::vector<Bytes>{{}}));
    EXPECT_FALSE(WaitPanelOpen()) << "the welfare query has no wait panel";
    EXPECT_EQ(Rows(kWelfare), (std::vector<std::string>{"38300021_1", "38300024_2", "38402001_3"}));
    struct Case {
        const char* row;
        const char* name;
        const char* limit;
        const char* price;
        bool enabled;
    };
    const Case cases[] = {
        {"38300021_1", "小体力丹", "总共可购买5个", "10", true},
        // Rule 2 was not reported: the template's limit, no price, the button live.
        {"38300024_2", "小能量丹", "", "", true},
        // VIP 2 allows 5 of rule 3; 3 bought leave 2 at the fourth price.
        {"38402001_3", "强化碎片", "总共可购买2个", "40", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Text(kWelfare, c.row, "Icon/Name"), c.name);
        EXPECT_EQ(Text(kWelfare, c.row, "Content/LimitLabel"), c.limit);
        EXPECT_EQ(Text(kWelfare, c.row, "Content/CostLabel"), c.price);
        EXPECT_EQ(Button(kWelfare, c.row).first, c.enabled);
    }
    EXPECT_EQ(Text(kWelfare, "38300021_1", "Content/GetLabel"), "使用后恢复20点体力");
    EXPECT_EQ(world.SpriteName(kWelfare + "Scroll View/ItemGrid/38402001_3/Icon/Type"), "38402001");
}

TEST_F(ShopTabs, AWelfarePurchaseGoesThroughTheQuantityWindowAndTheLastGreysTheButton) {
    Open(2);
    ASSERT_TRUE(RunUntil([&] { return Rows(kWelfare).size() == 3; }));
    ASSERT_TRUE(world.Tap(kWelfare + "Scroll View/ItemGrid/38402001_3/GetBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") != nullptr; }));
    world.Step();
    EXPECT_EQ(world.LabelText(kBuy + "Buy/DesLabel"), "购买强化碎片");
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), "1");
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CostLabel"), "40");
    // Two more allowed: add once (40 + 50), then the add button is off.
    ASSERT_TRUE(world.Tap(kBuy + "Buy/AddButton"));
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), "2");
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CostLabel"), "90");
    ASSERT_TRUE(world.Tap(kBuy + "Buy/AddButton"));  // disabled at the allowance: no count
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), "2");
    ASSERT_TRUE(world.Tap(kBuy + "Buttons/ConfirmButton"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") == nullptr; }));
    EXPECT_EQ(Bodies(0xA593), (std::vector<Bytes>{{0, 0, 0, 3, 0, 0, 0, 2}}));
    // The last allowed purchase: none left, the button off, its caption the sold-out colour.
    EXPECT_EQ(Text(kWelfare, "38402001_3", "Content/LimitLabel"), "总共可购买0个");
    EXPECT_EQ(Text(kWelfare, "38402001_3", "Content/CostLabel"), "60");
    EXPECT_EQ(Button(kWelfare, "38402001_3"), (std::pair<bool, bool>{false, true}));

    // A rule the server never reported opens with 0 bought, logged; VIP 3 is beyond rule 2's
    // three levels, so nothing is allowed: only the add button goes off, the labels keep their
    // texts.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(3);
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(kWelfare + "Scroll View/ItemGrid/38300024_2/GetBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") != nullptr; }));
    world.Step();
    EXPECT_TRUE(log.Contains("rule 2 was not reported"));
    EXPECT_TRUE(log.Contains("rule 2 has no VIP entry 3"));
    EXPECT_EQ(world.LabelText(kBuy + "Buy/DesLabel"), "购买小能量丹");
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CostLabel"), "0");
    engine::GameObject* add = world.FindAny(kBuy + "Buy/AddButton");
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->GetComponent<widgets::UIButton>()->isEnabled());
    // Not enough gold for rule 1's 10 (the gold of the pop-up's start): the tip, nothing sent.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    world.mgr().CloseUI("BuyItemPanel");
    world.Step(2);
    RoleData::Instance().get_RoleInfoResp()->setCoin(5);
    ASSERT_TRUE(world.Tap(kWelfare + "Scroll View/ItemGrid/38300021_1/GetBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") != nullptr; }));
    world.Step();
    RoleData::Instance().get_RoleInfoResp()->setCoin(500);
    ASSERT_TRUE(world.Tap(kBuy + "Buttons/ConfirmButton"));
    world.Step(5);
    EXPECT_EQ(Bodies(0xA593).size(), 1u);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "元宝不足");
}

TEST_F(ShopTabs, AWelfareReplyOfNoCountsLeavesTheTabEmpty) {
    state->vipPurchases.clear();
    Open(2);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA591));
    world.Step(10);
    EXPECT_TRUE(Rows(kWelfare).empty()) << "the table lists items, the reply none";
}

TEST_F(ShopTabs, SaleBoxesShowTheirContentsSellOutAndKeepTheEmptyNotice) {
    // The first query unanswered: the wait panel stays up.
    peer.OnRequestReplies(0xA587, nullptr, [](const MessageBody*) { return std::vector<peers::GamePeer::Outgoing>{}; });
    Open(1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA587));
    world.Step(3);
    EXPECT_TRUE(WaitPanelOpen());
    // The answer, late: the rows, the wait panel closed.
    peers::recharge::Script(peer, state);
    auto list = std::make_shared<QuerySaleBoxResp>();
    list->setResult(1);
    RecordList<QuerySaleBoxRe> boxes;
    for (const peers::recharge::SaleBox& b : state->saleBoxes) {
        auto x = std::make_shared<QuerySaleBoxRe>();
        x->setBoxId(b.boxId);
        x->setBoxName(b.name);
        x->setCostPrice(b.price);
        x->setItemSaleNum(b.left);
        x->setItemStr(b.items);
        boxes.push_back(x);
    }
    list->setCount(static_cast<int32_t>(boxes.size()));
    list->setQueryList(std::move(boxes));
    peer.SendRaw(peer.Frame(0xA588, list));
    ASSERT_TRUE(RunUntil([&] { return Rows(kItems).size() == 2; }));
    EXPECT_FALSE(WaitPanelOpen());
    EXPECT_EQ(Bodies(0xA587), (std::vector<Bytes>{{}}));
    EXPECT_EQ(Rows(kItems), (std::vector<std::string>{"7", "9"}));
    EXPECT_EQ(Text(kItems, "7", "Icon/Name"), "Stone box");
    EXPECT_EQ(Text(kItems, "7", "Content/CostLabel"), "98");
    EXPECT_EQ(Text(kItems, "7", "Content/LimitLabel"), "总共可购买2个");
    EXPECT_EQ(Text(kItems, "7", "Content/NumLabel"), "小经验丹X2 兵符X1 ");
    EXPECT_EQ(Button(kItems, "7"), (std::pair<bool, bool>{true, false}));
    // None left: 0 shown, the button off with the sold-out caption; no contents.
    EXPECT_EQ(Text(kItems, "9", "Content/LimitLabel"), "总共可购买0个");
    EXPECT_EQ(Text(kItems, "9", "Content/NumLabel"), "");
    EXPECT_EQ(Button(kItems, "9"), (std::pair<bool, bool>{false, true}));

    // The icon shows the two items with their counts.
    ASSERT_TRUE(world.Tap(kItems + "Scroll View/ItemGrid/7/Icon"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageDetailPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageDetailPanel/RealPanel/RoleDetail/Title"), "Stone box");
    engine::GameObject* grid = world.FindAny("UI Root/Camera/PackageDetailPanel/RealPanel/RoleDetail/Scroll View/ItemGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->transform()->childCount(), 2);
    world.mgr().CloseUI("PackageDetailPanel");
    world.Step(2);

    // A purchase at once, without the wait panel; the row updates from the reply.
    ASSERT_TRUE(world.Tap(kItems + "Scroll View/ItemGrid/7/GetBtn"));
    EXPECT_FALSE(WaitPanelOpen());
    ASSERT_TRUE(RunUntil([&] { return Text(kItems, "7", "Content/LimitLabel") == "总共可购买1个"; }));
    EXPECT_EQ(Bodies(0xA589), (std::vector<Bytes>{{0, 0, 0, 7}}));
    EXPECT_TRUE(Button(kItems, "7").first);

    // An empty list: the notice shows; a later list builds rows and leaves it shown.
    const std::vector<peers::recharge::SaleBox> offered = state->saleBoxes;
    state->saleBoxes.clear();
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/2_Fuli"));
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/1_DaoJu"));
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(kItems + "Label")->activeInHierarchy(); }));
    EXPECT_EQ(world.LabelText(kItems + "Label"), "暂无可购买的礼包");
    EXPECT_EQ(Rows(kItems).size(), 2u) << "the earlier rows stay";
    state->saleBoxes = {offered[1]};
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/2_Fuli"));
    ASSERT_TRUE(world.Tap(std::string(kWindow) + "TypeBtns/1_DaoJu"));
    ASSERT_TRUE(RunUntil([&] { return Rows(kItems) == std::vector<std::string>{"9"}; }));
    EXPECT_TRUE(world.FindAny(kItems + "Label")->activeInHierarchy());
}

TEST_F(ShopTabs, RepliesAfterTheWindowClosedReachNothing) {
    Open(1);
    ASSERT_TRUE(RunUntil([&] { return Rows(kItems).size() == 2; }));
    world.mgr().CloseUI("ShopUIPanel");
    world.Step(2);
    for (int32_t id : {0xA588, 0xA590, 0xA592, 0xA594})
        EXPECT_FALSE(Client::NetMessageDispather().HasHandler(id)) << std::hex << id;
    // Late replies of both tabs: dropped without a crash.
    testsupport::LogCapture log;
    peer.SendRaw(peer.Frame(0xA590, [] {
        auto r = std::make_shared<BuySaleBoxResp>();
        r->setResult(1);
        r->setBoxId(7);
        return r;
    }()));
    peer.SendRaw(peer.Frame(0xA594, [] {
        auto r = std::make_shared<BuyVipLvAwardResp>();
        r->setResult(1);
        r->setNo(1);
        r->setBuyNum(1);
        return r;
    }()));
    world.Step(10);
    EXPECT_EQ(world.mgr().GetOpenUI("ShopUIPanel"), nullptr);
}

}  // namespace
}  // namespace game::shop_tabs_test
