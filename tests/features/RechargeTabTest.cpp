// The shop window's recharge tab on the shipped first scene against the game peer playing the
// shared recharge scripts, the native side recording: the rows of every product type as a
// table (icons, arrows, lines, tags, prices, the box contents), the purchase check (one at a
// time, a refusal, the card rebuild, an unsendable check), the payment of every channel as one
// table, a card paid after its row was destroyed, and no secret in any log line; then the main
// road on the default channel with the order from the HTTP peer and the store SDK's answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/NativeSide.h"
#include "bridge/native/OrderServiceSettings.h"
#include "bridge/native/StoreSdk.h"
#include "features/shop/ShopUIPanel.h"
#include "features/shop/recharge/PaymentItemShow.h"
#include "features/shop/recharge/PaymentPackage.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RechargeRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "protocol/PveWire.h"
#include "sdk/LocalStoreSdk.h"
#include "startup/GlobalData.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"

namespace game::recharge_tab_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;

constexpr const char* kTab = "UI Root/Camera/ShopUIPanel/RealPanel/Common/0_ChongZhi";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kSecret = "app-secret-4711";

std::string Row(const std::string& name) { return std::string(kTab) + "/Scroll View/ItemGrid/" + name; }

struct Product {
    int32_t no, sequence, type, tag1, tag2, num1, num2, day;
    const char* keys;  // "Card", "Gold" or "Box": the FixedText keys Pay_<keys>_1 and _2
    float cash;
};

PaymentConfigData Config(const Product& p) {
    PaymentConfigData c;
    c.No = p.no;
    c.Sequence = p.sequence;
    c.Type = static_cast<uint8_t>(p.type);
    c.Tag1 = static_cast<uint8_t>(p.tag1);
    c.Tag2 = static_cast<uint8_t>(p.tag2);
    c.Num1 = p.num1;
    c.Num2 = p.num2;
    c.Day = p.day;
    c.Content1 = std::string("Pay_") + p.keys + "_1";
    c.Content2 = std::string("Pay_") + p.keys + "_2";
    c.pay_ProductId = "test.product." + std::to_string(p.no);
    c.pay_Amount = p.num1 + 1;
    c.pay_Cash = p.cash;
    c.pay_ProductName = "Product " + std::to_string(p.no);
    c.pay_ProductDesc = "About " + std::to_string(p.no);
    return c;
}

// The cards of card type 0 (1, 2, 3 and the extra 7) and a gold pack 8.
const Product kCardsAndGold[] = {
    {1, 1, 1, 0, 0, 60, 10, 30, "Card", 6},   {2, 2, 2, 0, 0, 300, 30, 30, "Card", 30},
    {3, 3, 3, 0, 0, 980, 98, 30, "Card", 98}, {7, 4, 7, 0, 0, 60, 5, 7, "Card", 6},
    {8, 5, 8, 0, 0, 69, 0, 0, "Gold", 6.9f},
};

class RechargeTab : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        native::NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        VeskoPluginsUtils::get_getInstance().AnySdkInit();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setServerId(3);
        detail->setAccountId(77);
        detail->setIssuerID(5);
        detail->setQihooUserId("qh-user");
        detail->setQihooToken("qh-token-secret");
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_accoutName("acc");
        GlobalData::Instance().set_CallBackAddress("http://pay.local/notify");
        GlobalData::channelAppSecret = kSecret;
        ShopPaymentData::Instance().Clear();
        state->products = {1, 2, 3, 7, 8};
        state->order = {"LO-000123", "CH-000456", "channel-signature", "server-signature"};
        peers::recharge::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        testing::ResetGameConnection();
        ShopPaymentData::Instance().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_accoutName("");
        GlobalData::Instance().ChannelName = "Vesko";
        GlobalData::Instance().Is_GetShopList = false;
        GlobalData::Instance().set_CallBackAddress("");
        GlobalData::channelAppSecret.clear();
        native::RedovComPlatform::Link(nullptr);
        native::OrderServiceSettings::Use(std::nullopt);
        XmlFile::Reset();
        VeskoPluginsUtils::Reset();
        native::NativeSide::Instance().Reset();
    }
    void Add(std::initializer_list<Product> products) {
        for (const Product& p : products) XmlFile::Instance().AddPaymentConfigData(p.no, Config(p));
    }
    template <size_t N>
    void Add(const Product (&products)[N]) {
        for (const Product& p : products) XmlFile::Instance().AddPaymentConfigData(p.no, Config(p));
    }
    // Opens the window through UIMgr and waits for `rows` rows.
    ShopUIPanel* Open(size_t rows) {
        engine::Transform* t = world.mgr().OpenUI("ShopUIPanel", true);
        world.Step();
        EXPECT_TRUE(RunUntil([&] { return Rows().size() == rows; })) << Rows().size();
        return t ? t->gameObject()->GetComponent<ShopUIPanel>() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // The live rows (a destroyed one leaves at the end of its frame).
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        engine::GameObject* grid = world.FindAny(std::string(kTab) + "/Scroll View/ItemGrid");
        if (!grid) return out;
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            out.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    // The product numbers of the rows, in row order.
    std::vector<int32_t> Products() const {
        std::vector<int32_t> out;
        engine::GameObject* grid = world.FindAny(std::string(kTab) + "/Scroll View/ItemGrid");
        if (!grid) return out;
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            auto* show = grid->transform()->GetChild(i)->gameObject()->GetComponent<PaymentItemShow>();
            out.push_back(show && show->data() ? show->data()->m_ConfigData.No : -1);
        }
        return out;
    }
    // The row showing product `no`, "" when none.
    std::string RowOf(int32_t no) const {
        const std::vector<int32_t> products = Products();
        const std::vector<std::string> rows = Rows();
        for (size_t i = 0; i < products.size(); ++i)
            if (products[i] == no) return rows[i];
        return {};
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    size_t Count(int32_t id) const { return Bodies(id).size(); }
    static size_t Native(const char* name) { return native::NativeSide::Instance().CountOf(name); }
    static std::vector<std::string> Texts(const native::NativeCall& call) {
        std::vector<std::string> texts;
        for (const auto& v : call.args)
            texts.push_back(v.type == native::NativeValue::Type::Int ? std::to_string(v.integer) : v.text);
        return texts;
    }
    static std::vector<std::string> LastPay() {
        auto calls = native::NativeSide::Instance().CallsOf("U3DCallPayFunction");
        return calls.empty() ? std::vector<std::string>{} : Texts(calls.back());
    }
    // The channel SDK answers every order request with `order`, as the native side does.
    static void OrdersAnswered(const std::string& order) {
        native::NativeSide::Instance().AddReply(
            "U3DCallCreateOrderNoFunction",
            {"OnonPaymentCreateNoOrderCallbackCallback", native::BuildKeyValuePayload({{"order", order}}), "MessageName"});
    }
    // Taps a row and waits for its check to be answered.
    void Buy(int32_t no) {
        const size_t checks = Count(0xA585);
        ASSERT_TRUE(world.Tap(Row(RowOf(no))));
        ASSERT_TRUE(peer.WaitFor(checks + 1, 5s, 0xA585));
        ASSERT_TRUE(RunUntil([] { return !ShopPaymentData::Instance().get_PaymentPackage_IsInProgress(); }));
        world.Step(2);
    }

    std::shared_ptr<peers::recharge::State> state = std::make_shared<peers::recharge::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(RechargeTab, RowsShowEachProductTypeWithItsIconArrowLinesTagsAndPrice) {
    // No cards (card type 3, the extra bought): the table's gold packs and the server's boxes.
    state->cardType = 3;
    state->extraBought = true;
    state->firstChargeSale = "109";
    Add({{101, 15, 1, 1, 1, 60, 10, 30, "Card", 6},   {102, 14, 2, 2, 2, 60, 10, 30, "Card", 6},
         {103, 13, 3, 3, 1, 60, 10, 30, "Card", 6},   {104, 12, 4, 0, 0, 60, 10, 30, "Card", 6},
         {105, 11, 5, 0, 0, 60, 10, 30, "Card", 6},   {106, 10, 6, 0, 0, 60, 10, 30, "Card", 6},
         {107, 9, 7, 0, 2, 60, 10, 30, "Card", 6},    {108, 8, 8, 3, 1, 10, 3, 0, "Gold", 0.99f},
         {109, 7, 8, 1, 1, 300, 30, 0, "Gold", 30},   {110, 6, 8, 2, 2, 300, 30, 0, "Gold", 30},
         {115, 5, 8, 1, 0, 60, 6, 0, "Gold", 6},      {111, 4, 9, 1, 1, 0, 0, 0, "Box", 6},
         {112, 3, 14, 0, 0, 5, 5, 0, "Gold", 328},    {113, 2, 15, 2, 2, 0, 0, 0, "Box", 1},
         {114, 1, 12, 0, 0, 0, 0, 0, "Box", 128}});
    for (int32_t no : {101, 102, 103, 104, 105, 106, 107, 111, 112, 113, 114})
        state->chargeBoxes.push_back({no, no == 111 ? "2:38100001;1:38100040" : ""});
    ASSERT_NE(Open(15), nullptr);
    // Named 01 to 15 in Sequence order, not by product number.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                                                "12", "13", "14", "15"}));
    EXPECT_EQ(Products(),
              (std::vector<int32_t>{114, 113, 112, 111, 115, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101}));

    struct Case {
        int32_t no;
        const char* icon;
        bool arrow;
        const char* first;
        const char* second;
        const char* corner;  // "" hidden
        const char* iconTag;
        const char* price;
    };
    const Case cases[] = {
        // Cards and boxes come without tags; the gold packs carry their rows' tags.
        {101, "shangdian (7)", false, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {102, "shangdian (10)", false, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {103, "shangdian (13)", false, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {104, "shangdian (10)", true, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {105, "shangdian (13)", true, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {106, "shangdian (13)", true, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        {107, "shangdian (20)", false, "立得60元宝", "30天内每天领10元宝", "", "", "￥6"},
        // Type 8: the second line shows Num1 with icon tag 1, Num2 otherwise.
        {108, "jinzi", false, "10元宝", "额外赠送10元宝", "shangdian (3)0", "shangdian (8)", "￥0.99"},
        {110, "jinzi", false, "300元宝", "额外赠送30元宝", "shangdian (4)", "shangdian (6)", "￥30"},
        {115, "jinzi", false, "60元宝", "额外赠送6元宝", "shangdian (3)", "", "￥6"},
        // A used first-charge offer loses both tags (and so shows Num2).
        {109, "jinzi", false, "300元宝", "额外赠送30元宝", "", "", "￥30"},
        {111, "songmu", false, "超值礼盒", "点击图标查看内容", "", "", "￥6"},
        // Types 9 to 14 show their keys' texts unformatted.
        {112, "baijin", false, "{0}元宝", "额外赠送{0}元宝", "", "", "￥328"},
        {114, "huangjin", false, "超值礼盒", "点击图标查看内容", "", "", "￥128"},
        // A type outside 1 to 14 keeps the template's icon, texts and tags.
        {113, "shangdian (7)", false, "", "", "shangdian (3)", "shangdian (8)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.no));
        const std::string row = Row(RowOf(c.no));
        EXPECT_EQ(world.SpriteName(row + "/Icon/Type"), c.icon);
        EXPECT_EQ(Shown(row + "/Icon/Arrow"), c.arrow);
        EXPECT_EQ(world.LabelText(row + "/Content/Content_0/Label_0"), c.first);
        EXPECT_EQ(world.LabelText(row + "/Content/Content_0/Label_1"), c.second);
        EXPECT_EQ(Shown(row + "/SpecialTag"), std::string(c.corner) != "");
        if (*c.corner) {
            EXPECT_EQ(world.SpriteName(row + "/SpecialTag"), c.corner);
        }
        EXPECT_EQ(Shown(row + "/Icon/Tag"), std::string(c.iconTag) != "");
        if (*c.iconTag) {
            EXPECT_EQ(world.SpriteName(row + "/Icon/Tag"), c.iconTag);
        }
        EXPECT_EQ(world.LabelText(row + "/Cost"), c.price);
    }

    // The box's icon opens its contents; a gold pack's icon opens nothing.
    ASSERT_TRUE(world.Tap(Row(RowOf(110)) + "/Icon"));
    world.Step(2);
    EXPECT_EQ(world.mgr().GetOpenUI("PackageDetailPanel"), nullptr);
    EXPECT_EQ(Count(0xA585), 0u) << "an icon click is no purchase";
    ASSERT_TRUE(world.Tap(Row(RowOf(111)) + "/Icon"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageDetailPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageDetailPanel/RealPanel/RoleDetail/Title"), "Product 111");
    engine::GameObject* icons = world.FindAny("UI Root/Camera/PackageDetailPanel/RealPanel/RoleDetail/Scroll View/ItemGrid");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->transform()->childCount(), 2);
}

TEST_F(RechargeTab, OneCheckAtATimeARefusalUnlocksAndNothingIsBought) {
    Add(kCardsAndGold);
    ASSERT_NE(Open(5), nullptr);
    OrdersAnswered("ORDER-1");
    // Two quick taps on two rows: one check, the second tap ignored until the reply.
    peer.OnRequestReplies(0xA585, nullptr, [](const MessageBody*) { return std::vector<peers::GamePeer::Outgoing>{}; });
    ASSERT_TRUE(world.Tap(Row(RowOf(8))));
    ASSERT_TRUE(world.Tap(Row(RowOf(2))));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA585));
    world.Step(5);
    EXPECT_EQ(Bodies(0xA585), (std::vector<Bytes>{{0, 0, 0, 8}}));
    // No tab change while the check is pending.
    ASSERT_TRUE(world.Tap("UI Root/Camera/ShopUIPanel/RealPanel/TypeBtns/1_DaoJu"));
    world.Step(2);
    EXPECT_TRUE(Shown(kTab));
    auto pass = std::make_shared<PayBeforeCheckResp>();
    pass->setResult(1);
    pass->setItemId(8);
    peer.SendRaw(peer.Frame(0xA586, pass));
    peers::recharge::Script(peer, state);
    ASSERT_TRUE(RunUntil([] { return !ShopPaymentData::Instance().get_PaymentPackage_IsInProgress(); }));
    ASSERT_TRUE(RunUntil([] { return Native("U3DCallCreateOrderNoFunction") == 1; }));

    // A refused check: the error tip, nothing bought, the rows unlocked for the next tap.
    state->products = {1};
    native::NativeSide::Instance().ClearCalls();
    Buy(8);
    EXPECT_EQ(Native("U3DCallCreateOrderNoFunction"), 0u);
    EXPECT_FALSE(world.LabelText(kTip).empty());
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    Buy(8);
    EXPECT_EQ(Count(0xA585), 3u);

    // A check answer for a product no row shows buys nothing.
    native::NativeSide::Instance().ClearCalls();
    auto stray = std::make_shared<PayBeforeCheckResp>();
    stray->setResult(1);
    stray->setItemId(99);
    std::vector<int32_t> answered;
    const ShopPaymentData::PaymentPackage_BuyCheck::Handler seen(&answered, [&answered](int32_t id) { answered.push_back(id); });
    ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent += seen;
    peer.SendRaw(peer.Frame(0xA586, stray));
    EXPECT_TRUE(RunUntil([&] { return answered == std::vector<int32_t>{99}; }));
    ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent -= seen;
    world.Step(5);
    EXPECT_EQ(Native("U3DCallCreateOrderNoFunction"), 0u);
    EXPECT_EQ(Products(), (std::vector<int32_t>{1, 2, 3, 7, 8}));
}

TEST_F(RechargeTab, ACardCheckRebuildsTheListWithoutCardsBeforePayingAndAGoldPackLeavesIt) {
    struct Case {
        int32_t product;
        std::vector<int32_t> after;
    };
    const Case cases[] = {{8, {1, 2, 3, 7, 8}}, {3, {8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        Add(kCardsAndGold);
        ShopPaymentData::Instance().Clear();
        native::NativeSide::Instance().Reset();
        OrdersAnswered("ORDER-" + std::to_string(c.product));
        ASSERT_NE(Open(5), nullptr);
        Buy(c.product);
        ASSERT_TRUE(RunUntil([&] { return Products() == c.after; })) << Products().size();
        // The card's row is gone, yet its order reaches its payment, once.
        ASSERT_TRUE(RunUntil([] { return Native("U3DCallPayFunction") == 1; }));
        world.Step(5);
        EXPECT_EQ(Native("U3DCallPayFunction"), 1u);
        EXPECT_EQ(LastPay().at(3), "test.product." + std::to_string(c.product));
        ASSERT_TRUE(peer.WaitFor(&c - cases + 1, 5s, 0xA041));
        EXPECT_EQ(Bodies(0xA041).back(), Wire().str(std::to_string(c.product)).str("ORDER-" + std::to_string(c.product))
                                             .str("").i32(c.product == 8 ? 6 : 98).b);
        world.mgr().CloseAllUI();
        world.Step(2);
    }
}

TEST_F(RechargeTab, ACheckThatCannotBeSentEndsAtOnce) {
    Add(kCardsAndGold);
    ASSERT_NE(Open(5), nullptr);
    testing::ResetGameConnection();
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(Row(RowOf(8))));
    world.Step(2);
    EXPECT_FALSE(ShopPaymentData::Instance().get_PaymentPackage_IsInProgress());
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    EXPECT_EQ(log.Count("request 42373 not sent"), 1u);
    EXPECT_EQ(Native("U3DCallCreateOrderNoFunction"), 0u);
    // The next tap is not refused as pending: it tries again (and ends again).
    ASSERT_TRUE(world.Tap(Row(RowOf(8))));
    world.Step(2);
    EXPECT_EQ(log.Count("request 42373 not sent"), 2u);
    EXPECT_FALSE(ShopPaymentData::Instance().get_PaymentPackage_IsInProgress());
}

TEST_F(RechargeTab, EachChannelPaysItsOwnWay) {
    Add(kCardsAndGold);
    ASSERT_NE(Open(5), nullptr);
    struct Case {
        const char* channel;
        const char* order;     // the channel SDK's order text
        size_t orders;         // 0xA041 sent
        std::string notify;    // its notification address
        size_t signs;          // 0xA045 sent
        Bytes sign;            // its body
        size_t payments;       // channel payments opened
        const char* serial;    // the payment's serial
    };
    const Bytes signFive = Wire().str("app").str("8").str("ord").str("Product 8").str("About 8").i32(70).str("6.9")
                               .str("t0").str("uid").b;
    const Case cases[] = {
        {"Vesko", "CH-1", 1, "", 0, {}, 1, "CH-1"},
        {"AppStore", "CH-2", 1, "", 0, {}, 1, "CH-2"},  // not the store channel: the default path
        {"qihoo360", "CH-3", 1, "", 0, {}, 1, "CH-3"},
        {"coolpad", "CH-4", 1, "", 0, {}, 1, "CH-4"},
        // The order channel: registered with the notification address, paid from the reply.
        {"vivo", "CH-5", 1, "http://pay.local/notify", 0, {}, 1, "LO-000123"},
        // The signature channel: fields 0, 1, 2 and 4, paid from the signed reply.
        {"meizu", "app|ord|t0|x|uid", 0, "", 1, signFive, 1, "ord"},
        {"meizu", "app|ord|t0|x|uid|more", 0, "", 1, signFive, 1, "ord"},
        {"meizu", "app|ord|t0|x", 0, "", 0, {}, 0, ""},
        // No order text: nothing sent.
        {"Vesko", "", 0, "", 0, {}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " \"" + c.order + "\"");
        GlobalData::Instance().ChannelName = c.channel;
        native::NativeSide::Instance().Reset();
        OrdersAnswered(c.order);
        testsupport::LogCapture log;
        const size_t orders = Count(0xA041);
        const size_t signs = Count(0xA045);
        Buy(8);
        ASSERT_TRUE(RunUntil([] { return Native("U3DCallCreateOrderNoFunction") == 1; }));
        if (c.payments) {
            ASSERT_TRUE(RunUntil([] { return Native("U3DCallPayFunction") == 1; }));
        }
        world.Step(10);
        // What crosses the socket is waited for on the wall clock.
        if (c.orders) {
            EXPECT_TRUE(peer.WaitFor(orders + c.orders, 5s, 0xA041));
        }
        if (c.signs) {
            EXPECT_TRUE(peer.WaitFor(signs + c.signs, 5s, 0xA045));
        }
        EXPECT_EQ(Count(0xA041) - orders, c.orders);
        if (c.orders) {
            EXPECT_EQ(Bodies(0xA041).back(), Wire().str("8").str(c.order).str(c.notify).i32(6).b)
                << "the price's whole part";
        }
        EXPECT_EQ(Count(0xA045) - signs, c.signs);
        if (c.signs) {
            EXPECT_EQ(Bodies(0xA045).back(), c.sign);
        }
        EXPECT_EQ(Native("U3DCallPayFunction"), c.payments);
        // The server's answer to a registered order is in before the next case, so it cannot pay
        // on the next case's channel.
        if (c.orders && std::string(c.channel) != "vivo") {
            EXPECT_TRUE(RunUntil([&] { return log.Contains("charge order reply on channel"); }));
        }
        if (c.payments) {
            const std::vector<std::string> pay = LastPay();
            ASSERT_EQ(pay.size(), 11u);
            // serial, product id, amount, price, name, desc (server id), back URL, front URL.
            EXPECT_EQ(std::vector<std::string>(pay.begin() + 2, pay.end() - 1),
                      (std::vector<std::string>{c.serial, "test.product.8", "70", "6", "Product 8", "3",
                                                "http://pay.local/notify", "3"}));
        }
    }
}

TEST_F(RechargeTab, TheStoreChannelFetchesThePricesFirstThenBuysAndTheServerVerifiesTheReceipt) {
    GlobalData::Instance().ChannelName = PaymentItemShow::kAppStoreChannel;
    Add(kCardsAndGold);
    ASSERT_NE(Open(5), nullptr);
    testsupport::LogCapture log;

    // Before the product information: the check, then only the request for it.
    Buy(8);
    auto asked = native::NativeSide::Instance().CallsOf("U3D_getProductsInfo");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args.at(0).text, "test.product.1;test.product.2;test.product.3;test.product.7;test.product.8");
    EXPECT_EQ(Native("U3D_PurchasedTransaction"), 0u);
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    // The native side posts the store's prices.
    engine::SendMessage("MessageName", "Message_ProductsInfo", "test.product.8&12.5&Gold&Some gold&12.5");
    ASSERT_TRUE(RunUntil([] { return GlobalData::Instance().Is_GetShopList; }));
    EXPECT_FLOAT_EQ(XmlFile::Instance().GetPaymentConfigData(8)->pay_Cash, 12.5f);

    // After it: the check, the purchase and the paying message.
    Buy(8);
    auto bought = native::NativeSide::Instance().CallsOf("U3D_PurchasedTransaction");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].args.at(0).text, "test.product.8");
    ASSERT_NE(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    EXPECT_EQ(world.LabelText("UI Root/Camera/ReconnectingPanel/Loading/bg_2"),
              XmlFile::Instance().GetText("Pay_text"));
    // The store reports the transaction: the receipt (less its line feed) goes to the server,
    // which reads it ({"product_id":"test.product.8","quantity":1,"transaction_id":"txn-991"})
    // and credits the product.
    state->storeProducts = {{"test.product.8", 8, 70, 12}};
    const std::string receipt = "eyJwcm9kdWN0X2lkIjoidGVzdC5wcm9kdWN0LjgiLCJxdWFudGl0eSI6MSwidHJhbnNhY3Rpb25faWQiOiJ0eG4tOTkxIn0=";
    engine::SendMessage("MessageName", "Message_VerifyTransaction",
                        "70[divi]13[divi]test.product.8[divi]" + receipt + "\n[divi]txn-991");
    ASSERT_TRUE(RunUntil([&] { return Count(0xA043) == 1; }));
    EXPECT_EQ(Bodies(0xA043).at(0), Wire().str("test.product.8").i32(70).str(receipt).str("txn-991").b);
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("ReconnectingPanel") == nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Native("U3D_RemoveVerifyReceipt") == 1; }));
    EXPECT_EQ(native::NativeSide::Instance().CallsOf("U3D_RemoveVerifyReceipt")[0].args.at(0).text, "txn-991");
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("Item_shop_sucess"));
    EXPECT_EQ(state->goldCredited, 70);

    // A failed purchase closes the paying message.
    Buy(8);
    ASSERT_NE(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    engine::SendMessage("MessageName", "Message_Req_Error", "cancelled");
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("ReconnectingPanel") == nullptr; }));
    EXPECT_EQ(Count(0xA043), 1u);

    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(receipt), std::string::npos) << line;
        EXPECT_EQ(line.find("txn-991"), std::string::npos) << line;
    }
}

// The main road on the default channel: the order from the order service on the HTTP peer, its
// registration with the game server, and the store SDK's answer (it refuses purchases).
TEST_F(RechargeTab, OnTheDefaultChannelTheOrderComesFromTheOrderServiceAndTheStoreSdkAnswers) {
    peers::HttpPeer http;
    http.SetReply("/passport/passport/login/createImprestOrder.do", {200, R"({"msgcode":1,"orderNo":"HTTP-ORDER-42"})"});
    http.SetReply("/pay/api/payment/orderno/create", {200, R"({"status":"success","data":{"orderno":"HTTP-ORDER-42"}})"});
    native::OrderServiceSettings settings;
    settings.production = {http.Url("/pay"), http.Url("/passport"), "seed", "password"};
    settings.debug = settings.production;
    native::OrderServiceSettings::Use(settings);
    native::RedovComPlatform::Link(std::make_shared<sdk::LocalStoreSdk>());
    U3DCallInitFunction("MessageName", "app-id", "app-key", "9", "", false);
    std::vector<std::string> results;
    Add(kCardsAndGold);
    ASSERT_NE(Open(5), nullptr);
    world.Screenshot(world.dataPath() / "recharge-tab.png");
    testsupport::LogCapture log;

    Buy(8);
    ASSERT_TRUE(RunUntil([&] { return Count(0xA041) == 1; }));
    EXPECT_EQ(http.received().size(), 1u);
    EXPECT_EQ(Bodies(0xA041).at(0), Wire().str("8").str("HTTP-ORDER-42").str("").i32(6).b);
    ASSERT_TRUE(RunUntil([] { return Native("U3DCallPayFunction") == 1; }));
    EXPECT_EQ(LastPay().at(2), "HTTP-ORDER-42");
    // The store SDK's refusal comes back through the channel plug-in and changes nothing.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("purchases are not available"); }));
    world.Step(10);
    EXPECT_FALSE(ShopPaymentData::Instance().get_PaymentPackage_IsInProgress());

    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("HTTP-ORDER-42"), std::string::npos) << line;
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        EXPECT_EQ(line.find("qh-token-secret"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace game::recharge_tab_test
