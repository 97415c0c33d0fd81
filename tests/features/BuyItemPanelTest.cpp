// The item purchase pop-up and the phone binding window against the game peer, on the shipped
// first scene: the units allowed by the VIP list at the level taken when filled, the summed
// prices of the units after those bought before, the count buttons' looks, a level or unit
// beyond the rule's lists counted as none, the gold of the pop-up's start, the bytes of 42387;
// the binding reward's cells, the bridge call, and 45321 once when the binding succeeds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/NativeSide.h"
#include "features/shop/recharge/BuyItemPanel.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PassportScripts.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"

namespace game::buy_item_panel_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// The suffixes appended to kBuy below start with Buy/ for the count area or Buttons/ for confirm
// and cancel, so the trailing slash has to stay.
const std::string kBuy = "UI Root/Camera/BuyItemPanel/RealPanel/Info/";
const std::string kBind = "UI Root/Camera/BindPhoneUIPanel/RealPanel/Info/";
// Rule() stores its rule under this number and Open() hands it to Init; it comes back as the byte
// 77 in the body of 42387.
constexpr int32_t kRule = 77;

// Runs the windows in the booted scene while a scripted peer on a real socket records what the
// client sends. A test stores a rule, opens the panel at a VIP level, taps, then reads labels or
// the recorded bodies. Role data, VIP level, tables and connection are shared by the whole
// process, so TearDown puts them back.
class PurchasePopUp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda, which captures nothing, into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setCoin(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        // Open() overwrites this static level, so the value found here is kept for TearDown to
        // restore.
        level_ = ShopPaymentData::get_CURRENT_VIP_LEVEL();
        // The script goes in before the client connects, so the replies are in place before the
        // first message arrives.
        peers::recharge::Script(peer, state);
        // The world is stepped while the client connects; after that the peer gets up to five
        // seconds to see its client.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(level_);
        XmlFile::Reset();
    }
    // The price list is indexed by unit and the VIP list by level: with {10, 20, 30} the second
    // unit costs 20, and with {0, 2, 5} level 2 may buy 5 in total. The rule's own name differs
    // from the item table's name for 38100001, so the description label shows which of the two the
    // panel uses.
    static void Rule(std::vector<int32_t> prices, std::vector<int32_t> vips) {
        VIPItemBuyRule rule;
        rule.mName = "体力药水";
        rule.mItemId = 38100001;
        rule.mPriceList = std::move(prices);
        rule.mVipList = std::move(vips);
        XmlFile::Instance().AddVipBuyRule(kRule, rule);
    }
    // The level is set before Init, because the panel takes its allowance when it is filled.
    // Returns null when the window does not open or lacks the component, so callers check the
    // result first.
    BuyItemPanel* Open(uint8_t vip, int32_t bought) {
        ShopPaymentData::set_CURRENT_VIP_LEVEL(vip);
        engine::Transform* t = world.mgr().OpenUI("BuyItemPanel");
        BuyItemPanel* panel = t ? t->gameObject()->GetComponent<BuyItemPanel>() : nullptr;
        if (panel) panel->Init(38100001, kRule, bought);
        world.Step(2);
        return panel;
    }
    // The two frames let the closing finish before a test opens the panel again.
    void Close() {
        world.mgr().CloseUI("BuyItemPanel");
        world.Step(2);
    }
    // A missing node or component also reads as disabled, so a wrong path fails just where the
    // button is expected to be on.
    bool Enabled(const std::string& button) const {
        engine::GameObject* go = world.FindAny(kBuy + "Buy/" + button);
        auto* b = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return b && b->isEnabled();
    }
    // A missing node gives the clear colour, which equals neither the white nor the grey the tests
    // compare with.
    engine::Color Look(const std::string& button) const {
        engine::GameObject* go = world.FindAny(kBuy + "Buy/" + button + "/Background");
        return go ? go->GetComponent<widgets::UISprite>()->color() : engine::Color::clear;
    }
    // The assertion leaves this helper but not the calling test, which carries on with the failure
    // recorded. Zero taps do nothing.
    void Tap(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(world.Tap(kBuy + "Buy/" + button));
    }
    // Drops the 24 bytes in front of the message body and keeps the order of arrival. A recorded
    // payload must hold at least those 24 bytes.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }

    uint8_t level_ = 0;
    // Shared with the peer's script; the binding test reads its phoneBindings to see that a
    // cancelled binding sent nothing.
    std::shared_ptr<peers::recharge::State> state = std::make_shared<peers::recharge::State>();
    // Declared before the world, so the world is destroyed first, while the peer still exists.
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(PurchasePopUp, TheCountStaysWithinTheVipAllowanceAndTheCostSumsTheUnitsPrices) {
    Rule({10, 20, 30, 40, 50, 60}, {0, 2, 5});
    // The adds are tapped before the decs. The count and cost are label texts, and the last two
    // flags say which buttons stay enabled.
    struct Case {
        const char* what;
        uint8_t vip;
        int32_t bought;
        int adds, decs;
        const char* count;
        const char* cost;
        bool add, dec;
    };
    // Init starts the count at 1. In the first case three adds make it 4, which with the 1 bought
    // reaches 5 and turns the add button off; the cost is 20 + 30 + 40 + 50 = 140. At VIP 1 one
    // add gives 2 units for 10 + 20 = 30.
    const Case cases[] = {
        // VIP 2 allows 5, 1 bought: 4 more, the 2nd to 5th prices.
        {"up to the allowance", 2, 1, 3, 0, "4", "140", false, true},
        {"below it", 2, 1, 1, 0, "2", "50", true, true},
        // Nothing allowed: only the add button goes off; the labels keep the prefab's texts
        // but the count Init wrote.
        {"5 bought at VIP 2", 2, 5, 0, 0, "1", "0", false, true},
        {"down to none", 2, 0, 0, 1, "0", "0", true, false},
        {"VIP 1 allows 2", 1, 0, 1, 0, "2", "30", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(c.vip, c.bought), nullptr);
        EXPECT_EQ(world.LabelText(kBuy + "Buy/DesLabel"), "购买小经验丹");  // the item table's name
        Tap("AddButton", c.adds);
        Tap("DecButton", c.decs);
        EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), c.count);
        EXPECT_EQ(world.LabelText(kBuy + "Buy/CostLabel"), c.cost);
        EXPECT_EQ(Enabled("AddButton"), c.add);
        EXPECT_EQ(Enabled("DecButton"), c.dec);
        EXPECT_EQ(Look("AddButton"), c.add ? engine::Color::white : engine::Color::grey);
        Close();
    }
}

TEST_F(PurchasePopUp, ALevelOrAUnitBeyondTheRulesListsCountsAsNoneLoggedOnce) {
    Rule({10, 20}, {0, 2, 5});
    {
        // The block ends this capture before the second one starts, so the two counts of log lines
        // stay apart.
        testsupport::LogCapture log;
        BuyItemPanel* panel = Open(3, 0);  // the VIP list stops at level 2
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(Enabled("AddButton"));
        // The button is already off, yet the taps must still find it; they may neither move the
        // count from 1 nor log the missing entry again.
        Tap("AddButton", 2);
        EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), "1");
        EXPECT_EQ(log.Count("has no VIP entry 3"), 1u);
        Close();
    }
    testsupport::LogCapture log;
    BuyItemPanel* panel = Open(2, 0);  // 5 allowed, two priced
    ASSERT_NE(panel, nullptr);
    // Three adds take the count from 1 to 4. Units one and two cost 10 + 20, units three and four
    // have no price and add nothing, and the log gets one line for both.
    Tap("AddButton", 3);
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CountLabel"), "4");
    EXPECT_EQ(world.LabelText(kBuy + "Buy/CostLabel"), "30") << "the sum ends with the list";
    EXPECT_EQ(panel->totalPrice(), 30);
    EXPECT_EQ(log.Count("has no price entry"), 1u);
}

TEST_F(PurchasePopUp, ThePurchaseGoesOutWhenTheStartingGoldCoversIt) {
    Rule({10, 20, 30, 40, 50, 60}, {0, 2, 5});
    // 40 gold at the start; raised later, it still counts as 40: 20 + 30 is too much.
    RoleData::Instance().get_RoleInfoResp()->setCoin(40);
    ASSERT_NE(Open(2, 1), nullptr);
    RoleData::Instance().get_RoleInfoResp()->setCoin(1000);
    Tap("AddButton");
    ASSERT_TRUE(world.Tap(kBuy + "Buttons/ConfirmButton"));
    // Gives the tip time to appear and a wrongly sent purchase time to reach the peer before both
    // are checked.
    world.Step(5);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "元宝不足");
    EXPECT_TRUE(Bodies(0xA593).empty());
    Close();

    // Opened again after the raise, the panel starts with 1000 gold, so the same 50 is now
    // covered.
    ASSERT_NE(Open(2, 1), nullptr);
    Tap("AddButton");
    ASSERT_TRUE(world.Tap(kBuy + "Buttons/ConfirmButton"));
    // 0xA593 is 42387 in hexadecimal, the same message that Bodies() reads in the next check.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA593));
    // Two 32-bit numbers, high byte first: the rule number and the count of units, without the
    // price.
    EXPECT_EQ(Bodies(42387), (std::vector<Bytes>{{/*no*/ 0, 0, 0, 77, /*num*/ 0, 0, 0, 2}}));
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr) << "no wait panel";
    world.Step(3);
    EXPECT_NE(world.mgr().GetOpenUI("BuyItemPanel"), nullptr) << "the welfare page's reply closes it";

    ASSERT_TRUE(world.Tap(kBuy + "Buttons/CancelButton"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BuyItemPanel") == nullptr; }));
}

TEST_F(PurchasePopUp, TheBindingWindowShowsItsRewardAndClosesOnASuccessfulBinding) {
    // The bridge's state outlives a test, so it is reset here and again at the end.
    native::NativeSide::Instance().Reset();
    VeskoPluginsUtils::Reset();
    VeskoPluginsUtils::get_getInstance().VeskoSDKInit(0, false, 0);
    // Drops whatever the initialisation recorded, so the calls read later come from the window.
    native::NativeSide::Instance().ClearCalls();
    auto detail = std::make_shared<RoleDetailResp>();
    // The bridge call must pass this string and the account number, the latter as text.
    detail->setHmacStr("HMAC-7");
    detail->setAccountId(4201);
    RoleData::Instance().set_RoleDetail(detail);

    ASSERT_NE(world.mgr().OpenUI("BindPhoneUIPanel"), nullptr);
    world.Step(2);
    engine::GameObject* grid = world.FindAny(kBind + "Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 3) << "the three items of Condition274's bag";
    EXPECT_FALSE(world.FindAny(kBind + "SuccessLabel")->activeInHierarchy());

    ASSERT_TRUE(world.Tap(kBind + "BindButton"));
    const auto calls = native::NativeSide::Instance().CallsOf("U3DBindMobile");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).text, "HMAC-7");
    EXPECT_EQ(calls[0].args.at(1).text, "4201");

    // Cancelled: nothing comes back, the window stays.
    world.Step(10);
    EXPECT_NE(world.mgr().GetOpenUI("BindPhoneUIPanel"), nullptr);
    EXPECT_EQ(state->phoneBindings, 0);
    // Bound: one 45321, the window closed.
    UnitySendMessage("MessageName", "OnBindMobileSuccess", "");
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BindPhoneUIPanel") == nullptr; }));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 45321));
    // The extra frames would let a second notice arrive; the check then wants exactly one message
    // with an empty body.
    world.Step(5);
    EXPECT_EQ(Bodies(45321), (std::vector<Bytes>{{}}));

    VeskoPluginsUtils::Reset();
    native::NativeSide::Instance().Reset();
}

// The whole binding road with the pop-up SDK linked: the window's button opens the SDK's screen
// over the game, a number and its code are typed at the passport peer, and the game is told.
TEST_F(PurchasePopUp, TheBindingWindowBindsANumberOnThePopupSdksScreenAndSendsItsNotice) {
    native::NativeSide::Instance().Reset();
    VeskoPluginsUtils::Reset();
    VeskoPluginsUtils::get_getInstance().VeskoSDKInit(0, false, 0);
    peers::HttpPeer http;
    auto passport = std::make_shared<peers::passport::State>();
    peers::passport::Serve(http, passport);
    sdk::DataCenter::Recreate();
    // Taken after Recreate, so the settings below go into the new instance.
    sdk::DataCenter& dc = sdk::DataCenter::getInstance();
    dc.vesko_rozidiv_web_url = http.Url("");
    // The SDK signs with this seed and the peer checks against its own, so the two must match.
    dc.access_seed = passport->seed;
    dc.logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};  // as the SDK's own login would leave it
    // With a platform linked, the bind button opens the SDK's real screen; in the test above the
    // call was merely recorded.
    native::KvComPlatform::Link(std::make_shared<sdk::KvComPlatform>());
    // Starts before the binding, so the search for secrets at the end covers the whole exchange.
    testsupport::LogCapture log;
    auto detail = std::make_shared<RoleDetailResp>();
    detail->setHmacStr("HMAC-7");
    detail->setAccountId(4201);
    RoleData::Instance().set_RoleDetail(detail);

    ASSERT_NE(world.mgr().OpenUI("BindPhoneUIPanel"), nullptr);
    world.Step(2);
    ASSERT_TRUE(world.Tap(kBind + "BindButton"));
    ASSERT_TRUE(RunUntil([] { return device::ViewDriver::Find("bindview") != nullptr; }));
    ASSERT_TRUE(device::ViewDriver::Type("mobileField", "13812345678"));
    ASSERT_TRUE(device::ViewDriver::Tap("getcode"));
    // The confirm button shows that the form for the code is up.
    ASSERT_TRUE(RunUntil([] { return device::ViewDriver::Find("confirm") != nullptr; }));
    world.Advance(2.5f);  // the code's toast has gone from over the form
    ASSERT_TRUE(device::ViewDriver::Type("codeField", "246810"));
    ASSERT_TRUE(device::ViewDriver::Tap("confirm"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("BindPhoneUIPanel") == nullptr; }));
    EXPECT_EQ(device::ViewDriver::Find("bindview"), nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 45321));
    world.Step(5);
    EXPECT_EQ(Bodies(45321), (std::vector<Bytes>{{}}));
    // Login, binding information, code and bind, each signed as the peer checks it.
    std::vector<std::string> paths;
    for (const auto& r : http.received()) paths.push_back(r.path);
    // The last path is there twice because asking for the code and binding with it go to the same
    // address.
    EXPECT_EQ(paths, (std::vector<std::string>{"/passport/generalLogin.do", "/passport/login/getValidateInfo.do",
                                               "/passport/login/mobileAuth.do", "/passport/login/mobileAuth.do"}));
    EXPECT_EQ(passport->mobile, "13812345678");
    // The password, the seed and the typed code must not turn up in the log.
    for (const std::string& secret : {std::string("secret"), passport->seed, std::string("246810")})
        EXPECT_FALSE(log.Contains(secret)) << secret;

    // Unlinks the platform and renews the shared SDK state, so later tests start without them.
    native::KvComPlatform::Link(nullptr);
    sdk::DataCenter::Recreate();
    VeskoPluginsUtils::Reset();
    native::NativeSide::Instance().Reset();
}

}  // namespace
}  // namespace game::buy_item_panel_test
