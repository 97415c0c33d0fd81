// The VIP privilege tip, the VIP window and the recharge window's VIP strip against the game
// peer playing the shared recharge scripts, on the shipped first scene. The VIP table here has
// levels 0 to 12 (level 3 needing 500, level 12 20000); level 8 names no gift bag and level 9
// has no privilege row.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "features/shop/GoldPurchase.h"
#include "features/shop/ShopUIPanel.h"
#include "features/shop/VIPPrivilegeTip.h"
#include "features/shop/VIPUIPanel.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "peers/RechargeScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/PveWire.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"

namespace game::vip_windows_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

constexpr const char* kRoot = "UI Root/Camera/";
const std::string kVip = "UI Root/Camera/VIPUIPanel/RealPanel/Info/";
const std::string kTip = "UI Root/Camera/VIPPrivilegeTip/RealPanel/Info/";
const std::string kShop = "UI Root/Camera/ShopUIPanel/RealPanel/";
// Built from kShop, so it must stay below it: globals of one source file are initialised in the
// order they are defined.
const std::string kStrip = kShop + "Common/VIP/";

// The strip's expected texts and bars are worked out from these values: 500 for level 3, 4 * 1000
// = 4000 for level 4 and 20000 for level 12. Changing one means recalculating those cases.
int32_t Need(int lv) { return lv == 3 ? 500 : lv == 12 ? 20000 : lv == 2 ? 300 : 1000 * lv; }

// Every test starts as a level 3 player who has charged 700 and claimed the bags of levels 0 to 2,
// so exactly one reached level, 3, is still open to claim.
class VipWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // All first and gift tables are loaded except the two VIP ones, which the loop below fills
        // by hand. The gift tables are needed because the bags named there are looked up by name.
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables()})
            for (const auto& table : list)
                if (table.table != "VIP" && table.table != "VIPPower") LoadDataFormXML::Instance().Run(table);
        for (int lv = 0; lv <= 12; ++lv) {
            VIPInfo row;
            row.m_VipLevel = lv;
            row.m_VipNeedGold = Need(lv);
            // Levels 0 to 4 get a bag of their own, such as "VIP3礼包" for level 3. The higher ones
            // share the silver bag, apart from level 8, whose name is empty.
            row.m_VipPrizeNo = lv == 8 ? "" : lv <= 4 ? "VIP" + std::to_string(lv) + "礼包" : "银币袋";
            row.m_VipFuncNum.Add(1, lv + 1);
            XmlFile::Instance().AddVIPInfo(lv, row);
            // The skip comes after AddVIPInfo, so level 9 can still be paged to and only its
            // privilege text is absent.
            if (lv == 9) continue;
            VIPPower power;
            power.m_VipLevel = lv;
            power.m_VipInfo = "特权" + std::to_string(lv);
            XmlFile::Instance().AddVIPPower(lv, power);
        }
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        SetVip(3, 700, "0,1,2");
        // SetVip does not touch the server's list of taken gifts, so it is set here to agree with
        // the client's "0,1,2".
        state->vipGiftsTaken = {0, 1, 2};
        // The script is installed before the client connects, so the peer can answer from the
        // first message on.
        peers::recharge::Script(peer, state);
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The VIP values, the payment flag, the tab index and the red dot are kept outside the
    // fixture. Left as they are, they would decide what the next test's windows show.
    void TearDown() override {
        testing::ResetGameConnection();
        SetVip(0, 0, "");
        ShopPaymentData::set_NEXT_VIP_LEVEL(0);
        ShopPaymentData::Instance().set_PaymentPackage_IsInProgress(false);
        ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(0);
        RedDotData::Instance().UpdateRedDotData(kDot, 0);
        XmlFile::Reset();
    }
    // Writes level and charge to both sides, the client's data and the scripted server's state, so
    // that a reply does not contradict the client. The taken list goes to the client alone; a test
    // that needs the server to agree sets vipGiftsTaken itself.
    void SetVip(uint8_t level, int32_t charged, std::string taken) {
        ShopPaymentData::set_CURRENT_VIP_LEVEL(level);
        ShopPaymentData::set_CHARGE_NUM(charged);
        ShopPaymentData::set_VIP_PACKAGE_ISGET(std::move(taken));
        state->vipLevel = level;
        state->totalCharge = charged;
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    bool Open(const char* name) { return world.mgr().GetOpenUI(name) != nullptr; }
    // An absent object and a hidden one both give false. A check that something is not shown
    // therefore also passes on a mistyped path, so keep a positive check on the same path
    // somewhere.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Also false when the object or its UIButton is absent, so tests pair it with a check of the
    // label or of Shown.
    bool Enabled(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* button = go ? go->GetComponent<widgets::UIButton>() : nullptr;
        return button && button->isEnabled();
    }
    bool Sounded(int32_t sound) const { return world.FindAny("AudioManager/UIAudio:" + AudioTypeName(sound)) != nullptr; }
    // Drops the first 24 bytes of each payload and keeps the rest, so a claim of level 3 reads {0,
    // 0, 0, 3}. The id must be one whose payloads have at least 24 bytes, since the range starts
    // at begin() + 24 without a check.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // Returns null on failure instead of asserting, because the ASSERT macros work only in
    // functions returning void; callers assert on the result. The window is looked up again after
    // two frames, once it has had time to set itself up.
    VIPUIPanel* OpenVip() {
        if (!world.mgr().OpenUI("VIPUIPanel")) return nullptr;
        world.Step(2);
        engine::Transform* t = world.mgr().GetOpenUI("VIPUIPanel");
        return t ? t->gameObject()->GetComponent<VIPUIPanel>() : nullptr;
    }
    // Counts the grid's children, and gives 0 when the grid itself is not there.
    size_t GiftCells() const {
        engine::GameObject* grid = world.FindAny(kVip + "VIPPrize/Scroll View/Grid");
        return grid ? static_cast<size_t>(grid->transform()->childCount()) : 0;
    }
    static uint8_t Dot() { return RedDotData::Instance().GetRedDotDataByType(RedDotType::SHOP_VIP_PACKAGE); }

    static constexpr uint8_t kDot = static_cast<uint8_t>(RedDotType::SHOP_VIP_PACKAGE);
    // Held through a shared pointer that is also given to the script, so a test can change the
    // server's answers after SetUp by writing to it.
    std::shared_ptr<peers::recharge::State> state = std::make_shared<peers::recharge::State>();
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

// The road of the buy-silver window's spent allowance: the tip's OK, the recharge window with
// the VIP window on top at the next level, back to the current level, its gift bag claimed.
TEST_F(VipWindows, TheTipsOkOpensTheVipWindowAtTheNextLevelWhereTheCurrentLevelsBagIsClaimed) {
    ASSERT_NE(world.mgr().OpenUI("AddSilverUIPanel"), nullptr);
    world.Step();
    // The first argument is the level put into the text, the second picks which text: 1 is the
    // buy-silver one.
    OpenVipPrivilegeTip(3, 1);
    world.Step(2);
    EXPECT_TRUE(Sounded(200067));
    EXPECT_EQ(world.LabelText(kTip + "LabelContent"), XmlFile::Instance().GetText("VIPPrivilegeTip_AddSilver", {"3"}));
    ASSERT_TRUE(world.Tap(kTip + "BtnOk"));
    // The three changes need not fall in the same frame, so they are awaited together.
    ASSERT_TRUE(RunUntil([&] { return Open("ShopUIPanel") && Open("VIPUIPanel") && !Open("VIPPrivilegeTip"); }));
    EXPECT_FALSE(Open("AddSilverUIPanel")) << "the buy-silver window is closed";
    EXPECT_TRUE(world.mgr().IsUIInFront("VIPUIPanel"));
    world.Step(2);
    // The player is at level 3, so the next level's page is 4.
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP4");
    EXPECT_EQ(ShopPaymentData::get_NEXT_VIP_LEVEL(), 0) << "the page asked for is used once";
    EXPECT_EQ(world.LabelText(kVip + "VIPInfo/Grid/Info"), "特权4");
    EXPECT_FALSE(Shown(kVip + "GetButton")) << "VIP 4 is not reached";
    // The charge of 700 is set against level 4's threshold of 4000, not against level 3's 500,
    // which is already passed.
    EXPECT_EQ(world.LabelText(kStrip + "VIP_Progress/LabelExp"), "700/4000");

    ASSERT_TRUE(world.Tap(kVip + "LeftButton"));
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP3");
    EXPECT_TRUE(Enabled(kVip + "GetButton"));
    EXPECT_EQ(world.LabelText(kVip + "GetButton/Label"), "领取");
    EXPECT_EQ(world.LabelText(kStrip + "VIP_Package/VIPGetBtn/Label"), "领取");

    ASSERT_TRUE(world.Tap(kVip + "GetButton"));
    ASSERT_TRUE(RunUntil([&] { return Open("PackageGainPanel"); }));
    // Exactly one claim was sent, and its body is the level 3 as a big-endian 32-bit number.
    EXPECT_EQ(Bodies(0xA583), (std::vector<Bytes>{{0, 0, 0, 3}}));
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr) << "no wait panel";
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "PackageGainPanel/RealPanel/RoleDetail/Title"), "VIP礼包奖励");
    ASSERT_NE(PackageGainPanel::get_Instance(), nullptr);
    EXPECT_EQ(PackageGainPanel::get_Instance()->m_ItemDataList.at(0).ItemName, "gold");
    // One reply has to update both windows: the VIP window's page and the strip of the recharge
    // window beneath it.
    for (const std::string& button : {kVip + "GetButton", kStrip + "VIP_Package/VIPGetBtn"}) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(Shown(button));
        EXPECT_FALSE(Enabled(button));
        EXPECT_EQ(world.LabelText(button + "/Label"), "已领取");
    }
    EXPECT_EQ(Dot(), 0) << "levels 0 to 3 all claimed";

    // A plain opening afterwards shows the player's level again.
    world.mgr().CloseUI("PackageGainPanel");
    world.mgr().CloseUI("VIPUIPanel");
    world.Step(2);
    ASSERT_NE(OpenVip(), nullptr);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP3");
    EXPECT_EQ(world.LabelText(kVip + "GetButton/Label"), "已领取");
}

TEST_F(VipWindows, TheTipsTextFollowsItsKindAndItsOkAtTheTopStaysAtTheTop) {
    struct Case {
        int32_t flag;
        const char* key;  // null: the text is left alone
    };
    // The unknown kind 3 comes last, so the text it must leave alone is the one kind 4 has just
    // set.
    const Case cases[] = {{1, "VIPPrivilegeTip_AddSilver"}, {2, "VIPPrivilegeTip_SpExplain"},
                          {4, "VIPPrivilegeTip_EgExplain"}, {3, nullptr}};
    ASSERT_NE(world.mgr().OpenUI("VIPPrivilegeTip"), nullptr);
    world.Step();
    VIPPrivilegeTip* tip = VIPPrivilegeTip::Instance();
    ASSERT_NE(tip, nullptr);
    // Gives the label a defined text before the loop reads it for the first time.
    tip->Init(5, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        const std::string before = world.LabelText(kTip + "LabelContent");
        tip->Init(5, c.flag);
        EXPECT_EQ(world.LabelText(kTip + "LabelContent"), c.key ? XmlFile::Instance().GetText(c.key, {"5"}) : before);
    }
    // Cancel closes the tip alone.
    ASSERT_TRUE(world.Tap(kTip + "BtnCancel"));
    ASSERT_TRUE(RunUntil([&] { return !Open("VIPPrivilegeTip"); }));
    EXPECT_FALSE(Open("ShopUIPanel"));

    // At the highest level the OK opens the VIP window at that level.
    SetVip(12, 20000, "");
    // The tip is opened for level 2 while the player is at 12. The window must go by the player's
    // level; following the tip's argument would lead to page 3.
    OpenVipPrivilegeTip(2, 2);
    world.Step(2);
    ASSERT_TRUE(world.Tap(kTip + "BtnOk"));
    ASSERT_TRUE(RunUntil([&] { return Open("VIPUIPanel"); }));
    world.Step(2);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP12");
}

TEST_F(VipWindows, PagesWrapAndALevelWithoutItsPartsKeepsThePreviousPage) {
    ASSERT_NE(OpenVip(), nullptr);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP3");
    // An ASSERT inside a lambda leaves only the lambda. After a failed tap the test goes on, and
    // the page checks that follow fail as well.
    auto page = [&](const char* arrow, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(world.Tap(kVip + arrow));
        world.Step();
    };
    // Three steps down from the player's level 3 reach 0, the lowest page.
    page("LeftButton", 3);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP0");
    EXPECT_EQ(world.LabelText(kVip + "GetButton/Label"), "已领取");
    page("LeftButton", 1);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP12") << "below 0 wraps to the highest";
    // The player is at level 3, so the wrapped page 12 is not reached and offers no claim.
    EXPECT_FALSE(Shown(kVip + "GetButton"));
    page("RightButton", 1);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP0") << "above the highest wraps to 0";

    // A level above the player's: its gift items, no claim button.
    page("RightButton", 7);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP7");
    EXPECT_EQ(world.LabelText(kVip + "VIPInfo/Grid/Info"), "特权7");
    EXPECT_EQ(GiftCells(), 1u) << "the silver bag's one item";
    EXPECT_FALSE(Shown(kVip + "GetButton"));
    // Level 8 names no gift bag: its text, the gift area as level 7 left it. Level 9 has no
    // privilege row: its number only.
    page("LeftButton", 4);  // 3, with its two items and its button
    // Five steps from 3 pass through 4, 5, 6 and 7 to 8. The one gift cell found there is thus
    // level 7's; level 3's page would have left two.
    page("RightButton", 5);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP8");
    EXPECT_EQ(world.LabelText(kVip + "VIPInfo/Grid/Info"), "特权8");
    EXPECT_EQ(GiftCells(), 1u);
    page("RightButton", 1);
    EXPECT_EQ(world.LabelText(kVip + "Tips/VIPNumber"), "VIP9");
    // Number and text come from different tables: the number moves on to 9 while the text stays
    // that of level 8.
    EXPECT_EQ(world.LabelText(kVip + "VIPInfo/Grid/Info"), "特权8");

    // The text's box covers the printed text.
    engine::GameObject* info = world.FindAny(kVip + "VIPInfo/Grid/Info");
    ASSERT_NE(info, nullptr);
    auto* box = info->GetComponent<engine::BoxCollider>();
    auto* label = info->GetComponent<widgets::UILabel>();
    ASSERT_TRUE(box && label);
    // The two sizes must be equal exactly, with no margin, on both axes.
    EXPECT_EQ(box->size.x, label->printedSize().x);
    EXPECT_EQ(box->size.y, label->printedSize().y);
}

// The client counts levels 0 to 10 as taken, while the server's list lacks 8. That difference
// makes the server grant level 8 although the client's list already holds it.
TEST_F(VipWindows, AClaimOfTheLastOpenLevelTurnsTheDotOffAndABaglessLevelsClaimChangesNothing) {
    SetVip(12, 20000, "0,1,2,3,4,5,6,7,8,9,10");
    state->vipGiftsTaken = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    RedDotData::Instance().UpdateRedDotData(kDot, 1);
    // Level 8's reply (the server grants it) has no gift bag: nothing changes.
    ShopPaymentData::set_NEXT_VIP_LEVEL(8);
    VIPUIPanel* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    // Called directly instead of through the button, so the claim goes out although the client
    // already lists level 8 as taken.
    vip->GetPrize();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA583));
    // Nothing is expected to change, so there is no condition to wait for; ten frames give the
    // reply time to arrive and be handled.
    world.Step(10);
    EXPECT_FALSE(Open("PackageGainPanel"));
    // Still the 11 entries 0 to 10, so the reply has not added a second 8.
    EXPECT_EQ(vip->get_GetAwardList().size(), 11u);
    EXPECT_EQ(Dot(), 1);

    // Level 11: still 12 open, the dot stays; then 12, the last.
    world.mgr().CloseUI("VIPUIPanel");
    world.Step(2);
    ShopPaymentData::set_NEXT_VIP_LEVEL(11);
    vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    ASSERT_TRUE(world.Tap(kVip + "GetButton"));
    ASSERT_TRUE(RunUntil([&] { return Open("PackageGainPanel"); }));
    EXPECT_EQ(Dot(), 1);
    world.mgr().CloseUI("PackageGainPanel");
    world.Step(2);
    ASSERT_TRUE(world.Tap(kVip + "RightButton"));
    ASSERT_TRUE(world.Tap(kVip + "GetButton"));
    // The 11 entries plus levels 11 and 12 make 13. Waiting on the list shows that the second
    // reply has been handled before the dot is read.
    ASSERT_TRUE(RunUntil([&] { return vip->get_GetAwardList().size() == 13; }));
    EXPECT_EQ(Dot(), 0) << "every level from 0 to 12 claimed";
    EXPECT_EQ(world.LabelText(kVip + "GetButton/Label"), "已领取");
    EXPECT_EQ(ShopPaymentData::get_VIP_PACKAGE_ISGET(), "0,1,2,3,4,5,6,7,8,9,10,11,12");
}

// The strip claims the player's level while the VIP window shows the next one: the reply
// reaches both windows, and the page shown keeps its own (absent) claim button.
TEST_F(VipWindows, AClaimFromTheRechargeStripLeavesTheVipWindowsOtherPageAlone) {
    ASSERT_NE(world.mgr().OpenUI("ShopUIPanel"), nullptr);
    world.Step(2);
    ShopUIPanel* shop = world.mgr().GetOpenUI("ShopUIPanel")->gameObject()->GetComponent<ShopUIPanel>();
    ASSERT_NE(shop, nullptr);
    // Puts the VIP window on page 4 while the player stays at 3, so the strip's level and the page
    // shown differ.
    ShopPaymentData::set_NEXT_VIP_LEVEL(4);
    VIPUIPanel* vip = OpenVip();
    ASSERT_NE(vip, nullptr);
    ASSERT_FALSE(Shown(kVip + "GetButton"));

    shop->GetVIPPrize();
    ASSERT_TRUE(RunUntil([&] { return Open("PackageGainPanel"); }));
    // The strip sends the player's level 3, not the 4 of the page in front.
    EXPECT_EQ(Bodies(0xA583), (std::vector<Bytes>{{0, 0, 0, 3}}));
    EXPECT_EQ(world.LabelText(kStrip + "VIP_Package/VIPGetBtn/Label"), "已领取");
    // The VIP window's own list takes in level 3 although its page does not change, which is why
    // paging back to 3 below shows the bag as claimed.
    EXPECT_EQ(vip->get_GetAwardList(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_FALSE(Shown(kVip + "GetButton")) << "VIP 4's page gets no claim button";
    world.mgr().CloseUI("PackageGainPanel");
    world.Step(2);
    ASSERT_TRUE(world.Tap(kVip + "LeftButton"));
    EXPECT_FALSE(Enabled(kVip + "GetButton"));
    EXPECT_EQ(world.LabelText(kVip + "GetButton/Label"), "已领取");
}

TEST_F(VipWindows, TheRechargeStripShowsTheRechargeAgainstTheNextThreshold) {
    struct Case {
        uint8_t level;
        int32_t charged;
        const char* taken;
        const char* exp;
        float bar;
        const char* need;  // null: hidden
        const char* claim;
    };
    // Level 2 with 300 charged is measured against level 3's 500: 300 / 500 = 0.6, with 200 to go.
    // Level 3 with 300 is measured against 4000, giving 0.075 and 3700 to go, even though 300 is
    // below level 3's own threshold: the level is read as given, not worked out from the charge.
    // Level 12 has no next row, so its own 20000 fills the bar and the "to go" line is hidden.
    const Case cases[] = {
        {2, 300, "0,1,2", "300/500", 0.6f, "充值200块钱您就成为VIP3", "已领取"},
        {3, 300, "0,1,2", "300/4000", 0.075f, "充值3700块钱您就成为VIP4", "领取"},
        {12, 20000, "", "20000/20000", 1.0f, nullptr, "领取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        SetVip(c.level, c.charged, c.taken);
        // The index falls back to 0 once a window has used it, so each round sets it again.
        ShopPaymentData::Instance().set_OpenShopUIPanelTabIndex(1);
        ASSERT_NE(world.mgr().OpenUI("ShopUIPanel"), nullptr);
        world.Step(2);
        EXPECT_EQ(world.LabelText(kStrip + "VIP_Level"), "VIP" + std::to_string(c.level));
        EXPECT_EQ(world.LabelText(kStrip + "VIP_Progress/LabelExp"), c.exp);
        engine::GameObject* bar = world.FindAny(kStrip + "VIP_Progress/Sprite/Progress");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetComponent<widgets::UIProgressBar>()->value(), c.bar);
        EXPECT_EQ(Shown(kStrip + "VIP_Progress/LabelDesc"), c.need != nullptr);
        if (c.need) {
            EXPECT_EQ(world.LabelText(kStrip + "VIP_Progress/LabelDesc"), c.need);
        }
        EXPECT_EQ(world.LabelText(kStrip + "VIP_Package/VIPGetBtn/Label"), c.claim);
        // The button can be pressed only while its label offers the claim; with "已领取" it is
        // disabled.
        EXPECT_EQ(Enabled(kStrip + "VIP_Package/VIPGetBtn"), std::string(c.claim) == "领取");
        // The window is closed and two frames pass so that the next case opens it anew and reads
        // the new values.
        world.mgr().CloseUI("ShopUIPanel");
        world.Step(2);
    }
}

TEST_F(VipWindows, ThePageIndexIsEnteredSilentlyOnceAndAPaymentFreezesTheWindow) {
    ShopPaymentData& shop = ShopPaymentData::Instance();
    shop.set_OpenShopUIPanelTabIndex(1);
    ASSERT_NE(world.mgr().OpenUI("ShopUIPanel"), nullptr);
    world.Step(2);
    ShopUIPanel* panel = world.mgr().GetOpenUI("ShopUIPanel")->gameObject()->GetComponent<ShopUIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentPackage(), panel->Tab(1));
    // The index is cleared on opening, so a later plain opening is not sent to page 1.
    EXPECT_EQ(shop.get_OpenShopUIPanelTabIndex(), 0);
    EXPECT_FALSE(Sounded(200005)) << "entered without the page-switch sound";

    // During a payment: no switch, no claim, no VIP window; close only sounds.
    shop.set_PaymentPackage_IsInProgress(true);
    ASSERT_TRUE(world.Tap(kShop + "TypeBtns/2_Fuli"));
    ASSERT_TRUE(world.Tap(kStrip + "VIP_Package/VIPGetBtn"));
    ASSERT_TRUE(world.Tap(kStrip + "VIP_Button"));
    ASSERT_TRUE(world.Tap(kShop + "Window/BtnClose"));
    // Five frames leave time for a window to open or close, or for a claim to reach the peer,
    // before the checks that none of this happened.
    world.Step(5);
    EXPECT_TRUE(Sounded(200004));
    EXPECT_TRUE(Open("ShopUIPanel"));
    EXPECT_FALSE(Open("VIPUIPanel"));
    EXPECT_EQ(panel->currentPackage(), panel->Tab(1));
    // Level 3's bag is open to claim in this setup, so it is the payment that holds the claim
    // back, not an already taken gift.
    EXPECT_TRUE(Bodies(0xA583).empty());

    // With the flag off, the VIP button and the close button react to the same taps, which shows
    // that the flag was what stopped them.
    shop.set_PaymentPackage_IsInProgress(false);
    ASSERT_TRUE(world.Tap(kStrip + "VIP_Button"));
    ASSERT_TRUE(RunUntil([&] { return Open("VIPUIPanel"); }));
    // The VIP window lies on top, so it is closed first and the recharge window's close button is
    // in front again.
    world.mgr().CloseUI("VIPUIPanel");
    world.Step(2);
    ASSERT_TRUE(world.Tap(kShop + "Window/BtnClose"));
    ASSERT_TRUE(RunUntil([&] { return !Open("ShopUIPanel"); }));
}

}  // namespace
}  // namespace game::vip_windows_test
