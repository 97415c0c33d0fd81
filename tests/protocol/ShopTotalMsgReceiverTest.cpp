// The recharge protocol against the game peer playing the shared shop scripts, on the shipped
// first scene's receivers, the native side recording: the requests' bytes and wait panel, a
// purchase on the order channel (check, saved order with the price's whole part, the channel
// payment), the signature channel, channel names compared exactly, the App Store verification
// releasing its receipt (also after the receiver is gone), the check's -1, an order text of too
// few parts, and the payment result's dialog; the shop window's item and welfare tabs with their
// replies removed once it closes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "protocol/PveWire.h"
#include "protocol/shop/ShopTotalMsgReceiver.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "features/shop/ShopUIPanel.h"
#include "features/shop/VIPUIPanel.h"
#include "features/shop/recharge/FuliPackage.h"
#include "platform/widgets/UIButton.h"
#include "model/RedDotData.h"
#include "ui/PackagePanels.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::shop_total_msg_receiver_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

std::shared_ptr<peers::recharge::State> ShopState() {
    auto s = std::make_shared<peers::recharge::State>();
    s->products = {1, 8};
    s->order = {"LO-000123", "CH-000456", "channel-signature", "server-signature"};
    s->saleBoxes = {{7, "Stone box", 98, 1, "2:38100001"}, {9, "Empty box", 50, 0, "1:38100001"}};
    s->vipPurchases = {{1, 0, 5}, {2, 3, 3}};
    return s;
}

class ShopTotalMsgReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        native::NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        PaymentConfigData product;
        product.No = 8;
        product.Type = 8;
        product.pay_ProductId = "local.gold.69";
        product.pay_Amount = 69;
        product.pay_Cash = 6.9f;
        product.pay_ProductName = "69 gold";
        product.pay_ProductDesc = "A first-charge offer";
        XmlFile::Instance().AddPaymentConfigData(8, product);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setServerId(3);
        detail->setAccountId(77);
        detail->setIssuerID(5);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_accoutName("acc");
        GlobalData::Instance().set_CallBackAddress("http://pay.local/notify");
        ShopPaymentData::Instance().Clear();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        peers::recharge::Script(peer, state);
        ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent += onCheck;
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent -= onCheck;
        testing::ResetGameConnection();
        ShopPaymentData::Instance().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_accoutName("");
        GlobalData::Instance().ChannelName = "Vesko";
        GlobalData::Instance().set_CallBackAddress("");
        XmlFile::Reset();
        VeskoPluginsUtils::Reset();
        native::NativeSide::Instance().Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    static size_t Payments() { return native::NativeSide::Instance().CountOf("U3DCallPayFunction"); }
    static std::vector<std::string> PayTexts() {
        std::vector<std::string> texts;
        auto calls = native::NativeSide::Instance().CallsOf("U3DCallPayFunction");
        if (calls.empty()) return texts;
        for (const auto& v : calls.back().args) texts.push_back(v.type == native::NativeValue::Type::Int ? std::to_string(v.integer) : v.text);
        return texts;
    }
    // Sends a reply, then a check reply as a sentinel: once the sentinel is handled, so is the
    // reply (the dispatcher keeps their order).
    void Reply(int32_t id, const Wire& body) {
        static int32_t mark = 1000;
        const int32_t sentinel = ++mark;
        peer.SendRaw(ServerFrame(id, body.b));
        peer.SendRaw(ServerFrame(0xA586, Wire().i32(1).i32(sentinel).b));
        ASSERT_TRUE(RunUntil([&] { return !checks.empty() && checks.back() == sentinel; }));
        checks.pop_back();
    }

    std::shared_ptr<peers::recharge::State> state = ShopState();
    peers::GamePeer peer;
    testing::ShippedWorld world;
    std::vector<int32_t> checks;
    ShopPaymentData::PaymentPackage_BuyCheck::Handler onCheck{this, [this](int32_t id) { checks.push_back(id); }};
};

TEST_F(ShopTotalMsgReceiverTest, APurchaseOnTheOrderChannelIsCheckedSavedAndPaid) {
    GlobalData::Instance().ChannelName = "vivo";
    ShopTotalMsgSender::PaymentPackage_QueryBuyCheck(8);
    EXPECT_TRUE(WaitPanelOpen());
    ASSERT_TRUE(RunUntil([&] { return !checks.empty(); }));
    EXPECT_EQ(Bodies(0xA585), (std::vector<Bytes>{{0, 0, 0, 8}}));
    EXPECT_EQ(checks, (std::vector<int32_t>{8}));
    EXPECT_FALSE(WaitPanelOpen());

    ASSERT_TRUE(ShopTotalMsgSender::SendChannelOrder(*XmlFile::Instance().GetPaymentConfigData(8), "CH-ORDER"));
    EXPECT_FALSE(WaitPanelOpen());
    ASSERT_TRUE(RunUntil([&] { return Payments() == 1; }));
    // itemId "8", orderStr, notifyUrl, chargePrice 6 (the whole part of 6.9).
    EXPECT_EQ(Bodies(0xA041), (std::vector<Bytes>{Wire().str("8").str("CH-ORDER").str("http://pay.local/notify").i32(6).b}));
    // The channel call: serial (the server's order), product id, amount, price, name, desc
    // (server id), back URL (the notification address), front URL (server id).
    const std::vector<std::string> pay = PayTexts();
    ASSERT_EQ(pay.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(pay.begin() + 2, pay.end() - 1),
              (std::vector<std::string>{"LO-000123", "local.gold.69", "69", "6", "69 gold", "3", "http://pay.local/notify", "3"}));
}

TEST_F(ShopTotalMsgReceiverTest, OnlyTheChannelOfEachReplyPaysComparedExactly) {
    struct Case {
        const char* channel;
        int32_t reply;
        Wire body;
        size_t payments;
    };
    const Case cases[] = {
        {"Vivo", 0xA042, Wire().i32(1).str("8").str("LO").str("CH").str("sig"), 0},   // the case differs
        {"vivo", 0xA046, Wire().i32(1).str("b").str("8").str("S"), 0},                 // a signature on the order channel
        {"meizu", 0xA042, Wire().i32(1).str("8").str("LO").str("CH").str("sig"), 0},  // an order on the signature channel
        {"vivo", 0xA042, Wire().i32(1).str("8x").str("LO").str("CH").str("sig"), 0},  // not a decimal number
        {"vivo", 0xA042, Wire().i32(1).str("9").str("LO").str("CH").str("sig"), 0},   // no such product
        {"vivo", 0xA042, Wire().i32(0).str("8").str("LO").str("CH").str("sig"), 0},   // a failure
        {"meizu", 0xA046, Wire().i32(1).str("b").str("8").str("S"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.reply));
        native::NativeSide::Instance().ClearCalls();
        GlobalData::Instance().ChannelName = c.channel;
        Reply(c.reply, c.body);
        EXPECT_EQ(Payments(), c.payments);
    }
    const std::vector<std::string> pay = PayTexts();
    ASSERT_EQ(pay.size(), 11u);
    EXPECT_EQ(pay[2], "b") << "the signed order is the serial";
}

TEST_F(ShopTotalMsgReceiverTest, TheSignatureChannelSendsTheNineFieldsOfItsOrderText) {
    GlobalData::Instance().ChannelName = "meizu";
    ASSERT_TRUE(ShopTotalMsgSender::SendChannelOrder(*XmlFile::Instance().GetPaymentConfigData(8), "a|b|c|d|e"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA045));
    EXPECT_FALSE(WaitPanelOpen());
    EXPECT_EQ(Bodies(0xA045), (std::vector<Bytes>{Wire()
                                                      .str("a")
                                                      .str("8")
                                                      .str("b")
                                                      .str("69 gold")
                                                      .str("A first-charge offer")
                                                      .i32(69)
                                                      .str("6.9")
                                                      .str("c")
                                                      .str("e")
                                                      .b}));
    ASSERT_TRUE(RunUntil([&] { return Payments() == 1; }));
    EXPECT_EQ(PayTexts()[2], "b");

    // Fewer than five parts: nothing sent, logged without the text, the error shown, the
    // purchase ended with -1.
    testsupport::LogCapture log;
    EXPECT_FALSE(ShopTotalMsgSender::SendChannelOrder(*XmlFile::Instance().GetPaymentConfigData(8), "secret|x|y|z"));
    EXPECT_EQ(checks, (std::vector<int32_t>{-1}));
    EXPECT_TRUE(log.Contains("4 parts of 5"));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(world.LabelText(kTip).empty());
    world.Step(20);
    EXPECT_EQ(Bodies(0xA045).size(), 1u);
    // Another channel sends nothing and shows nothing.
    GlobalData::Instance().ChannelName = "qihoo360";
    EXPECT_FALSE(ShopTotalMsgSender::SendChannelOrder(*XmlFile::Instance().GetPaymentConfigData(8), "a|b|c|d|e"));
}

// The game server reads an App Store receipt (the Base64 of the stand-in's JSON) before it
// credits: only a receipt of the request's product and transaction, for a product it sells and at
// least one unit, credits the product's gold and price; a transaction already credited is
// answered success again without a second credit. The cases run in order on one state.
TEST_F(ShopTotalMsgReceiverTest, TheServerCreditsAnAppStoreReceiptOnlyWhenItNamesTheRequestAndIsNew) {
    state->storeProducts = {{"local.gold.69", 8, 69, 6}, {"local.gold.60", 2, 60, 6}, {"local.box.pine", 1, 1, 6}};
    state->chargeBoxes = {{1, "2:38100001"}};
    state->vipCharges = {0, 10, 100};
    // {"product_id":"local.gold.69","quantity":2,"transaction_id":"TX-1"}
    const std::string twoUnits = "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC42OSIsInF1YW50aXR5IjoyLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTEifQ==";
    // {"product_id":"local.gold.69","quantity":1,"transaction_id":"TX-2"}
    const std::string oneUnit = "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC42OSIsInF1YW50aXR5IjoxLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTIifQ==";
    // {"product_id":"local.gold.60","quantity":1,"transaction_id":"TX-3"}: product 2 is not sold
    const std::string notSold = "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC42MCIsInF1YW50aXR5IjoxLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTMifQ==";
    // {"product_id":"local.gold.69","quantity":0,"transaction_id":"TX-4"}
    const std::string noUnits = "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC42OSIsInF1YW50aXR5IjowLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTQifQ==";
    // {"product_id":"local.box.pine","quantity":1,"transaction_id":"TX-5"}: product 1, a box
    const std::string box = "eyJwcm9kdWN0X2lkIjoibG9jYWwuYm94LnBpbmUiLCJxdWFudGl0eSI6MSwidHJhbnNhY3Rpb25faWQiOiJUWC01In0=";
    struct Case {
        const char* what;
        std::string pid, receipt, transaction;
        bool released;  // answered success: the receipt is released
        int64_t gold;   // credited so far
        int32_t charge;
        uint8_t vip;
    };
    const Case cases[] = {
        {"two units", "local.gold.69", twoUnits, "TX-1", true, 138, 12, 1},
        {"the same transaction again", "local.gold.69", twoUnits, "TX-1", true, 138, 12, 1},
        {"another transaction id", "local.gold.69", oneUnit, "TX-9", false, 138, 12, 1},
        {"another product", "local.gold.60", oneUnit, "TX-2", false, 138, 12, 1},
        {"a product not sold", "local.gold.60", notSold, "TX-3", false, 138, 12, 1},
        {"no units", "local.gold.69", noUnits, "TX-4", false, 138, 12, 1},
        {"no Base64", "local.gold.69", "receipt-7788", "TX-2", false, 138, 12, 1},
        {"Base64 of no JSON", "local.gold.69", "cmVjZWlwdA==", "TX-2", false, 138, 12, 1},
        {"one unit", "local.gold.69", oneUnit, "TX-2", true, 207, 18, 1},
        {"a box: its price, no gold", "local.box.pine", box, "TX-5", true, 207, 24, 1},
    };
    size_t released = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopTotalMsgSender::SendAppStoreReq(c.pid, 1, c.receipt, c.transaction);
        // The check after it is answered after it.
        checks.clear();
        ShopTotalMsgSender::PaymentPackage_QueryBuyCheck(1);
        ASSERT_TRUE(RunUntil([&] { return !checks.empty(); }));
        if (c.released) ++released;
        const auto calls = native::NativeSide::Instance().CallsOf("U3D_RemoveVerifyReceipt");
        ASSERT_EQ(calls.size(), released);
        if (c.released) {
            EXPECT_EQ(calls.back().args.at(0).text, c.transaction);
        }
        EXPECT_EQ(state->goldCredited, c.gold);
        EXPECT_EQ(state->totalCharge, c.charge);
        EXPECT_EQ(state->vipLevel, c.vip);
    }
}

TEST_F(ShopTotalMsgReceiverTest, AVerificationReleasesItsReceiptAlsoAfterTheReceiverIsGone) {
    auto released = [] { return native::NativeSide::Instance().CallsOf("U3D_RemoveVerifyReceipt"); };
    // No appOrderId: the tip, the log line, nothing released.
    {
        testsupport::LogCapture log;
        Reply(0xA044, Wire().i32(1).str(""));
        EXPECT_TRUE(log.Contains("appOrderId is null"));
        EXPECT_EQ(world.LabelText(kTip), "购买成功");
        EXPECT_TRUE(released().empty());
    }
    // A failure keeps the receipt.
    Reply(0xA044, Wire().i32(0).str("TX-0001"));
    EXPECT_TRUE(released().empty());
    // Result 1: released; the id reaches no log but its last four characters.
    {
        testsupport::LogCapture log;
        Reply(0xA044, Wire().i32(1).str("TX-SECRET-0001"));
        ASSERT_EQ(released().size(), 1u);
        EXPECT_EQ(released()[0].args.at(0).text, "TX-SECRET-0001");
        EXPECT_FALSE(log.Contains("TX-SECRET"));
    }
    // The receiver destroyed: its order and list replies leave with it, the verification stays.
    engine::DestroyImmediate(world.receivers()->GetComponent<ShopTotalMsgReceiver>());
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA042));
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA586));
    EXPECT_TRUE(Client::NetMessageDispather().HasHandler(0xA046));
    peer.SendRaw(ServerFrame(0xA044, Wire().i32(1).str("TX-0002").b));
    ASSERT_TRUE(RunUntil([&] { return released().size() == 2; }));
    EXPECT_EQ(released()[1].args.at(0).text, "TX-0002");
}

TEST_F(ShopTotalMsgReceiverTest, AFailedCheckReportsMinusOneAndThePaymentResultShowsItsDialog) {
    ShopTotalMsgSender::PaymentPackage_QueryBuyCheck(5);  // not sold: refused
    ASSERT_TRUE(RunUntil([&] { return !checks.empty(); }));
    EXPECT_EQ(checks, (std::vector<int32_t>{-1}));
    EXPECT_FALSE(WaitPanelOpen());

    ShopTotalMsgReceiver::getPayCallBack(std::string("1"), std::string());
    world.Step();
    EXPECT_NE(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr) << "a dialog, also with an empty message";
}

TEST_F(ShopTotalMsgReceiverTest, AVipGiftGoesToTheShopWindowBeforeTheVipWindowAndIsDroppedWithNeither) {
    VIPInfo row;
    row.m_VipLevel = 2;
    row.m_VipPrizeNo = "银币袋";
    XmlFile::Instance().AddVIPInfo(2, row);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    ShopPaymentData::set_VIP_PACKAGE_ISGET("0");
    state->vipLevel = 2;
    state->vipGiftsTaken = {0};
    auto component = [&](const char* name) { return world.mgr().OpenUI(name)->gameObject(); };
    ShopUIPanel* shop = component("ShopUIPanel")->GetComponent<ShopUIPanel>();
    VIPUIPanel* vip = component("VIPUIPanel")->GetComponent<VIPUIPanel>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(vip, nullptr);
    world.Step(2);
    // The windows' own queries keep the wait panel open until the peer has answered them.
    ASSERT_TRUE(RunUntil([&] { return !WaitPanelOpen(); }));

    // Both open: the shop window takes the reply first and hands it to the VIP window.
    shop->GetVIPPrize();
    EXPECT_FALSE(WaitPanelOpen());
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(Bodies(0xA583), (std::vector<Bytes>{{0, 0, 0, 2}}));
    EXPECT_EQ(vip->get_GetAwardList(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(ShopPaymentData::get_VIP_PACKAGE_ISGET(), "0,2");
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::SHOP_VIP_PACKAGE), 1) << "level 1 still to take";
    ASSERT_NE(PackageGainPanel::get_Instance(), nullptr);
    EXPECT_EQ(PackageGainPanel::get_Instance()->m_ItemDataList.at(0).ItemName, "money");
    world.mgr().CloseUI("PackageGainPanel");

    // The shop window closed: the VIP window takes it (taken already: the error text, no gain).
    world.mgr().CloseUI("ShopUIPanel");
    world.Step(2);
    vip->GetPrize();
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA583));
    world.Step(10);
    EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);

    // Neither open: dropped, logged.
    world.mgr().CloseUI("VIPUIPanel");
    world.Step(2);
    testsupport::LogCapture log;
    peer.SendRaw(ServerFrame(0xA584, Wire().i32(1).i32(1).b));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("dropped"); }));
    EXPECT_EQ(ShopPaymentData::get_VIP_PACKAGE_ISGET(), "0,2");
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    ShopPaymentData::set_VIP_PACKAGE_ISGET("");
}

TEST_F(ShopTotalMsgReceiverTest, SaleBoxesShowWhatIsLeftGreyAtZeroAndAreDroppedOnceTheWindowCloses) {
    const std::string page = "UI Root/Camera/ShopUIPanel/RealPanel/Common/1_DaoJu/";
    auto enabled = [&](const std::string& row) {
        engine::GameObject* go = world.FindAny(page + "Scroll View/ItemGrid/" + row + "/GetBtn");
        auto* b = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return b && b->isEnabled();
    };
    ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(1);
    ASSERT_NE(world.mgr().OpenUI("ShopUIPanel"), nullptr);
    world.Step();
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(page + "Scroll View/ItemGrid/9") != nullptr; }));
    EXPECT_FALSE(WaitPanelOpen()) << "the list's reply closes the wait panel";
    EXPECT_EQ(ShopPaymentData::Instance().get_OpenShopUIPanelTabIndex(), 0) << "the index is used once";
    EXPECT_EQ(world.LabelText(page + "Scroll View/ItemGrid/7/Icon/Name"), "Stone box");
    EXPECT_EQ(world.LabelText(page + "Scroll View/ItemGrid/7/Content/LimitLabel"), "总共可购买1个");
    EXPECT_TRUE(enabled("7"));
    EXPECT_FALSE(enabled("9")) << "none left";

    // Bought down to 0: the button greys.
    ASSERT_TRUE(world.Tap(page + "Scroll View/ItemGrid/7/GetBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(page + "Scroll View/ItemGrid/7/Content/LimitLabel") == "总共可购买0个"; }));
    EXPECT_EQ(Bodies(0xA589), (std::vector<Bytes>{{0, 0, 0, 7}}));
    EXPECT_FALSE(enabled("7"));

    // An empty list shows its notice.
    peer.SendRaw(ServerFrame(0xA588, Wire().i32(1).i32(0).b));
    ASSERT_TRUE(RunUntil([&] { return world.FindAny(page + "Label")->activeInHierarchy(); }));
    EXPECT_EQ(world.LabelText(page + "Label"), "暂无可购买的礼包");

    // The window gone: both replies are removed, a late one reaches nothing.
    world.mgr().CloseUI("ShopUIPanel");
    world.Step(2);
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA588));
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA590));
    peer.SendRaw(ServerFrame(0xA590, Wire().i32(1).i32(7).i32(0).b));
    world.Step(5);
}

TEST_F(ShopTotalMsgReceiverTest, VipPurchasesReachTheOpenWelfareTabOnly) {
    const std::string page = "UI Root/Camera/ShopUIPanel/RealPanel/Common/2_Fuli/";
    for (const auto& table : LoadDataFormXML::GiftTables()) LoadDataFormXML::Instance().Run(table);
    const uint8_t vip = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    auto role = std::make_shared<QueryRoleInfoResp>();
    role->setCoin(100);
    RoleData::Instance().set_RoleInfoResp(role);
    ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(2);
    ASSERT_NE(world.mgr().OpenUI("ShopUIPanel"), nullptr);
    world.Step();
    EXPECT_FALSE(WaitPanelOpen());
    FuliPackage* fuli = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        engine::GameObject* tab = world.FindAny(page.substr(0, page.size() - 1));
        fuli = tab ? tab->GetComponent<FuliPackage>() : nullptr;
        return fuli && fuli->buyCounts().size() == 2;
    }));
    EXPECT_EQ(Bodies(0xA591), (std::vector<Bytes>{{}}));
    EXPECT_EQ(world.LabelText(page + "Scroll View/ItemGrid/38300024_2/Content/LimitLabel"), "总共可购买2个")
        << "VIP 2 is beyond rule 2's levels: its highest allowance, 5, less the 3 bought";

    // Two of rule 1 through the quantity window.
    ASSERT_TRUE(world.Tap(page + "Scroll View/ItemGrid/38300021_1/GetBtn"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") != nullptr; }));
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/BuyItemPanel/RealPanel/Info/Buy/AddButton"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/BuyItemPanel/RealPanel/Info/Buttons/ConfirmButton"));
    ASSERT_TRUE(RunUntil([&] { return fuli->buyCounts().at(1) == 2; }));
    EXPECT_EQ(Bodies(0xA593), (std::vector<Bytes>{{0, 0, 0, 1, 0, 0, 0, 2}}));
    EXPECT_EQ(world.LabelText(page + "Scroll View/ItemGrid/38300021_1/Content/LimitLabel"), "总共可购买3个");
    EXPECT_EQ(world.mgr().GetOpenUI("BuyItemPanel"), nullptr) << "closed by the reply";

    // Closed: both replies removed, a late one dropped.
    world.mgr().CloseUI("ShopUIPanel");
    world.Step(2);
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA592));
    EXPECT_FALSE(Client::NetMessageDispather().HasHandler(0xA594));
    RoleData::Instance().set_RoleInfoResp(nullptr);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(vip);
}

}  // namespace
}  // namespace game::shop_total_msg_receiver_test
