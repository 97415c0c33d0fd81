// Shortage checks and purchase prompts as the player meets them: the energy purchase offer and
// its confirmation, the silver and gold dialogs, the bag's energy items, and the purchase flag
// that lets one request out at a time.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/GoldBuyTip.h"
#include "features/shop/VIPPrivilegeTip.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "support/PanelWorld.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsPrompts.h"

namespace game::common_utils_prompts_test {
namespace {

// Drives the shortage checks and purchase prompts against a simulated UI: a test puts balances and
// purchase counts into the shared role records, calls a prompt, taps buttons by path and reads
// which panel or label results. The fixture fills the price, VIP and text tables first, because
// the amounts and texts compared here come from them. Role data, bag, VIP level, tables and the
// purchase flag are global state, so the fixture puts them back after a test. No server is
// connected, so a confirmed purchase ends at the failed send.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent";

// One step of a price ladder. Prompts pick the step from the number of purchases already made:
// with one made, the second entry is on offer.
GoldBuyInfo::BuyTimesInfo Price(uint8_t no, int16_t gold, int32_t gain) {
    GoldBuyInfo::BuyTimesInfo e;
    e.no = no;
    e.gold = gold;
    e.gain = gain;
    return e;
}

// Fills the tables a purchase reads: texts, energy prices (row 4), VIP levels 0 to 2 with
// `allowance` energy purchases each.
void LoadPurchaseTables(int32_t allowance, std::vector<GoldBuyInfo::BuyTimesInfo> prices) {
    XmlFile::Reset();
    TableMap<std::string, std::string> texts;
    const std::pair<const char*, const char*> keys[] = {
        {"buy_SpAndEnergy", "Spend {@0} gold"},
        {"buy_energy_tip2", "for {@0} energy"},
        {"buy_times_tip", "purchase {@0} of {@1}"},
        {"buy_energy_tip1", "Energy would pass 999, buy anyway?"},
        {"buy_times_not", "No purchases left today"},
        {"buy_SpAndEnergy_Overflow", "Energy is full"},
        {"eg_not_enough", "Not enough energy"},
        {"sp_not_enough", "Not enough stamina"},
        {"buy_Silver_string1", "No silver purchases left"},
        {"NewHero_Money_Not_Enough_Go_Buy", "Not enough silver. Buy some?"},
        {"NewHero_Gold_Not_Enough_Go_Buy", "Not enough gold. Go to the shop?"},
        {"GoldBuyTip_Success", "Bought"},
        {"buy_thew_tip2", "for {@0} stamina"},
        {"buy_thew_tip1", "Stamina would pass 999, buy anyway?"},
    };
    for (auto [key, text] : keys) texts.Set(key, text);
    XmlFile::Instance().set_Language(std::move(texts));
    GoldBuyInfo energy;
    energy.no = 4;
    energy.type = 4;
    energy.propertyList = std::move(prices);
    XmlFile::Instance().AddGoldBuyInfo(energy);
    GoldBuyInfo stamina;
    stamina.no = 2;
    stamina.type = 2;
    stamina.propertyList = {Price(1, 40, 120), Price(2, 80, 120)};
    XmlFile::Instance().AddGoldBuyInfo(stamina);
    // The levels grant equal numbers, so what differs between them is whether a higher one exists.
    // Level 2 is the last row, and tests use it to get the refusal instead of the VIP invitation.
    for (int level = 0; level <= 2; ++level) {
        VIPInfo row;
        row.m_VipLevel = level;
        row.m_VipFuncNum.Add(1, 2);  // silver purchases
        row.m_VipFuncNum.Add(2, 2);  // stamina purchases
        // Function numbers are not purchase types: the energy allowance sits under 3, while energy
        // purchases are type 4.
        row.m_VipFuncNum.Add(3, allowance);
        XmlFile::Instance().AddVIPInfo(level, std::move(row));
    }
}

// gtest constructs the members before SetUp and destroys them after TearDown, so the singletons
// are cleared while the panel world still exists.
class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadPurchaseTables(3, {Price(1, 50, 1), Price(2, 100, 2), Price(3, 200, 120)});
        // RoleData and the test share these objects, so a setter called later in a test changes
        // what the prompts read without handing them over again.
        info = std::make_shared<QueryRoleInfoResp>();
        detail = std::make_shared<RoleDetailResp>();
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(detail);
        GoldBuyInfo::set_CanBuy(true);
    }
    void TearDown() override {
        RoleData::Instance().Clear();
        BagItemData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        GoldBuyInfo::set_CanBuy(true);
        XmlFile::Reset();
    }
    bool Open(const char* panel) const { return world.mgr().GetOpenUI(panel) != nullptr; }
    // Tests that replay several situations call this in between, since a panel left open would
    // satisfy the next `Open` check by itself.
    void CloseAll() {
        world.mgr().CloseAllUI();
        world.Step();
    }
    // Installs a bag with a single item and replaces the list of an earlier call: after 38300026
    // and then 38300027 the energy lookup finds nothing.
    static void BagWith(int32_t itemNo) {
        auto item = std::make_shared<BagItemRe>();
        item->setItemId(1);
        item->setItemNo(itemNo);
        item->setItemNum(1);
        item->setItemType(5);
        BagItemData::Instance().InitBagItemList({item});
    }

    testing::PanelWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
};

TEST_F(PromptsTest, TheEnergyOfferShowsPriceGainAndCount) {
    info->setBuyEnergyTime(1);
    detail->setEnergy(10);
    CommonUtilsPrompts::OnAddEnergyHandler(0);
    ASSERT_NE(GoldBuyTip::Instance(), nullptr);
    EXPECT_EQ(GoldBuyTip::Instance()->buyType(), 4);
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 100 gold");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(2), "for 2 energy");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(3), "purchase 2 of 3");
}

TEST_F(PromptsTest, EnergyPurchasesNearTheLimit) {
    struct Case {
        const char* name;
        uint8_t bought;
        int32_t energy;
        bool confirmation;  // "buy_energy_tip1" asked first
    };
    // The question is asked when energy plus gain exceeds 999: 998 + 1 = 999 goes straight to the
    // request, 998 + 2 = 1000 asks first. `bought` selects the gain, 0 giving the step with gain 1
    // and 1 the step with gain 2.
    const Case cases[] = {
        {"998 and a gain of 1", 0, 998, false},
        {"998 and a gain of 2", 1, 998, true},
        {"far below", 1, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        GoldBuyInfo::set_CanBuy(true);
        info->setBuyEnergyTime(c.bought);
        detail->setEnergy(c.energy);
        CommonUtilsPrompts::OnAddEnergyHandler(0);
        ASSERT_TRUE(Open("GoldBuyTip"));
        world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
        // No game connection here: a request that could not go out sets the flag again.
        EXPECT_TRUE(GoldBuyInfo::CanBuy());
        EXPECT_EQ(Open("SystemInfoPanel"), c.confirmation);
        if (c.confirmation) {
            EXPECT_EQ(world.LabelText(kDialog), "Energy would pass 999, buy anyway?");
        }
    }

    CloseAll();
    info->setBuyEnergyTime(0);
    // At exactly 999 the offer itself is withheld, although no purchase has been made yet; a tip
    // takes its place.
    detail->setEnergy(999);
    CommonUtilsPrompts::OnAddEnergyHandler(0);
    EXPECT_FALSE(Open("GoldBuyTip"));
    EXPECT_EQ(world.LabelText(kTip), "Energy is full");
}

// Purchases made equal the allowance of 3 throughout. The add-energy handler then refuses
// outright, while the shortage path depends on the bag: without an energy item it shows a tip
// alone, with one it opens the purchase dialog as well.
TEST_F(PromptsTest, AUsedUpAllowanceOffersTheBagItemPurchaseOrSaysNo) {
    info->setBuyEnergyTime(3);
    detail->setEnergy(5);
    CommonUtilsPrompts::OnAddEnergyHandler(0);
    EXPECT_FALSE(Open("GoldBuyTip"));
    EXPECT_EQ(world.LabelText(kTip), "No purchases left today");

    CloseAll();
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);  // no energy item
    EXPECT_FALSE(Open("GoldBuyTip"));
    EXPECT_EQ(world.LabelText(kTip), "Not enough energy");

    CloseAll();
    // 38300025 counts as an energy item. Three purchases made would call for a fourth price step,
    // which the table lacks, so the last one's 200 gold is shown.
    BagWith(38300025);
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
    ASSERT_TRUE(Open("GoldBuyTip"));
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 200 gold");  // the third entry
    EXPECT_EQ(world.LabelText(kTip), "Not enough energy");

    // Confirming with the allowance used up invites to a higher VIP level, or says no at the top.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(1);
    // The same GoldBuyTip stays open for both taps. At level 1 a level 2 row exists, so the
    // invitation appears with the purchase type 4 as its flag; at level 2 there is nothing higher
    // to offer.
    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    ASSERT_NE(VIPPrivilegeTip::Instance(), nullptr);
    EXPECT_EQ(VIPPrivilegeTip::Instance()->buyTimes(), 3);
    EXPECT_EQ(VIPPrivilegeTip::Instance()->flag(), 4);
    world.mgr().CloseUI("VIPPrivilegeTip");  // a modal dialog: nothing beneath it takes a tap
    world.Step();
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    EXPECT_EQ(world.LabelText(kTip), "No purchases left today");
}

TEST_F(PromptsTest, WithAllowanceLeftTheShortageOpensThePurchaseAtOnce) {
    info->setBuyEnergyTime(0);
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
    ASSERT_TRUE(Open("GoldBuyTip"));
    EXPECT_EQ(GoldBuyTip::Instance()->Text(3), "purchase 1 of 3");
    EXPECT_FALSE(Open("SystemInfoWordTipsPanel"));
}

// Stamina numbers its purchases differently from energy: with one made, the price is the second
// step's 80 gold, yet the count reads 1 of 2, where energy with one made reads 2 of 3.
TEST_F(PromptsTest, StaminaPurchasesGoThroughTheMainScreensOffer) {
    info->setBuySpTime(1);
    detail->setSp(900);
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(2);
    ASSERT_NE(GoldBuyTip::Instance(), nullptr);
    EXPECT_EQ(GoldBuyTip::Instance()->buyType(), 2);
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 80 gold");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(2), "for 120 stamina");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(3), "purchase 1 of 2");  // stamina counts the purchases made
    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");  // 900 + 120 passes 999: asked first
    EXPECT_EQ(world.LabelText(kDialog), "Stamina would pass 999, buy anyway?");

    // The allowance used up: with a stamina item its purchase is offered, and the tip shows.
    CloseAll();
    info->setBuySpTime(2);
    BagWith(38300022);
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(2);
    ASSERT_TRUE(Open("GoldBuyTip"));
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 80 gold");
    EXPECT_EQ(world.LabelText(kTip), "Not enough stamina");
}

// Type 2 matches stamina items (38300021, and 38300022 above), type 4 energy items (38300026, and
// 38300025 above). 38300027 lies just past the energy pair and must not match. A bag not yet
// filled counts as having none.
TEST_F(PromptsTest, BagItemsAreFoundByKind) {
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(4));  // no bag yet
    BagWith(38300021);
    EXPECT_TRUE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(2));
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(4));
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(3));
    BagWith(38300026);
    EXPECT_TRUE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(4));
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(3));
    BagWith(38300027);
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpDanOrEgDanInBag(4));
}

// A check passes when the amount held equals the amount asked: 5 stamina covers 5 but not 6. The
// record's names differ from the prompts': `setCoin` feeds the gold check, `setMoney` the silver
// one.
TEST_F(PromptsTest, SilverAndGoldShortagesLeadToTheirPurchases) {
    detail->setSp(5);
    detail->setEnergy(7);
    EXPECT_TRUE(CommonUtilsPrompts::CheckSpWhetherEnough(5));
    EXPECT_FALSE(CommonUtilsPrompts::CheckSpWhetherEnough(6));
    EXPECT_TRUE(CommonUtilsPrompts::CheckEgWhetherEnough(7));
    EXPECT_FALSE(CommonUtilsPrompts::CheckEgWhetherEnough(8));

    EXPECT_TRUE(CommonUtilsPrompts::CheckMoneyWhetherEnough(0));
    EXPECT_FALSE(Open("SystemInfoPanel"));
    info->setCoin(9);
    EXPECT_FALSE(CommonUtilsPrompts::CheckGoldWhetherEnough(10));
    ASSERT_TRUE(Open("SystemInfoPanel"));
    EXPECT_EQ(world.LabelText(kDialog), "Not enough gold. Go to the shop?");
    world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter");
    EXPECT_FALSE(Open("SystemInfoPanel"));
    EXPECT_TRUE(Open("ShopUIPanel"));

    CloseAll();
    info->setMoney(10);
    info->setBuyMoneyTime(2);  // the allowance of 2 used up
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    EXPECT_FALSE(CommonUtilsPrompts::CheckMoneyWhetherEnough(11));
    EXPECT_EQ(world.LabelText(kDialog), "Not enough silver. Buy some?");
    // Silver has three outcomes here: with none of 2 left below the top VIP level comes the
    // invitation, flag 1 standing for silver; with one left, the purchase screen; with none left
    // at the top level, a tip.
    world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter");
    ASSERT_NE(VIPPrivilegeTip::Instance(), nullptr);
    EXPECT_EQ(VIPPrivilegeTip::Instance()->flag(), 1);
    EXPECT_EQ(VIPPrivilegeTip::Instance()->buyTimes(), 2);

    CloseAll();
    info->setBuyMoneyTime(1);  // one purchase left: the silver purchase screen
    CommonUtilsPrompts::AutoOpenAddSilverUIPanel({});
    EXPECT_TRUE(Open("AddSilverUIPanel"));

    CloseAll();
    info->setBuyMoneyTime(2);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);  // the highest level
    CommonUtilsPrompts::AutoOpenAddSilverUIPanel({});
    EXPECT_EQ(world.LabelText(kTip), "No silver purchases left");
}

// Starts with the flag down, as it is while a request is out. The failed send has to raise it
// again, since no reply will come to do so and purchases would stay blocked.
TEST_F(PromptsTest, AConnectionErrorLetsPurchasesBeOfferedAgain) {
    GoldBuyInfo::set_CanBuy(false);
    EXPECT_FALSE(GoldBuySender::GoldBuy(4, 0));  // not connected: nothing sent
    EXPECT_TRUE(GoldBuyInfo::CanBuy());
}

}  // namespace
}  // namespace game::common_utils_prompts_test
