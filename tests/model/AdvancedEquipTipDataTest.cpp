// The better-equipment offer's shared state and the awakening return: the hero screens open
// again in order, the errand ends, and nothing of it reaches the next role.
#include <gtest/gtest.h>

#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "net/records/HeroRecords.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"

namespace game::advanced_equip_tip_data_test {
namespace {

using Tip = AdvancedEquipTipData;

// The offer's state and the compose panel's instance are static, so they are reset both before and
// after each test. The hero has id 77 and number 1002: an errand names it by number, while the
// screens are checked for the id.
class AwakenReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tip::ResetForRoleChange();
        AwakenComposeUIPanel::Close();
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(77);
        info->setHeroNo(1002);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(77);
        hero->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(77, hero);
    }
    void TearDown() override {
        Tip::ResetForRoleChange();
        AwakenComposeUIPanel::Close();
        HeroData::Instance().Clear();
    }
    // Returns null both when no panel of that name is open and when the open one lacks the
    // component, so callers assert on the result before using it.
    template <class T>
    T* Panel(std::string_view name) {
        engine::Transform* t = world.mgr().GetOpenUI(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Sets every field that ExpectErrandEnded checks, so that a reset which misses one is noticed.
    // With fromType 0 that one field already equals its ended value.
    static void Errand(uint8_t fromType, std::string sequence, int32_t heroNo = 1002) {
        Tip::set_OtherHeroNo(heroNo);
        Tip::set_IsGetRouseItem(true);
        Tip::set_IsChangeCity(true);
        Tip::set_FromType(fromType);
        Tip::set_EquipType(4);
        Tip::set_MaterialSequence(std::move(sequence));
    }
    static void ExpectErrandEnded() {
        EXPECT_FALSE(Tip::get_IsGetRouseItem());
        EXPECT_FALSE(Tip::get_IsChangeCity());
        // An ended errand has no sequence at all, which is different from an empty string.
        EXPECT_FALSE(Tip::get_MaterialSequence().has_value());
        EXPECT_EQ(Tip::get_OtherHeroNo(), 0);
        EXPECT_EQ(Tip::get_FromType(), 0);
        EXPECT_EQ(Tip::get_EquipType(), 0);
    }
    // The names keep the order of the manager's open list, so comparing them checks the opening
    // order as well as the set of screens.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (const auto& t : world.mgr().allOpendUIList) names.push_back(t->gameObject()->name());
        return names;
    }

    // As a member the world is built before SetUp and destroyed after TearDown, so it still exists
    // when TearDown closes the compose panel.
    testing::PanelWorld world;
    testsupport::LogCapture log;
};

TEST_F(AwakenReturnTest, ComposeReturnRebuildsTheRightPanelFromTheSecondElement) {
    // The first element, 5, is left out of the right panel and the empty element between the
    // commas is skipped, which leaves 12 and 30.
    Errand(2, "5,12,,30");
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"NewHerosUIPanel", "NewHeroDetailUIlPanel", "AwakenComposeUIPanel"}));
    ASSERT_NE(Panel<NewHerosUIPanel>("NewHerosUIPanel"), nullptr);
    EXPECT_EQ(Panel<NewHerosUIPanel>("NewHerosUIPanel")->initCount(), 1);
    EXPECT_FALSE(Panel<NewHerosUIPanel>("NewHerosUIPanel")->fetterEffectShown());  // false hides them
    auto* detail = Panel<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->heroNo(), 1002);
    EXPECT_EQ(detail->panelName(), "");
    AwakenComposeUIPanel* compose = AwakenComposeUIPanel::Instance();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->GetHeroInfoRe()->getHeroId(), 77);
    EXPECT_EQ(compose->GetEquipType(), 4);
    EXPECT_EQ(compose->GetNextFlag(), 0);
    EXPECT_EQ(compose->GetRightPanelMaterials(), (std::vector<int32_t>{12, 30}));
    ExpectErrandEnded();
}

TEST_F(AwakenReturnTest, SoulReturnOpensTheSoulScreenForTheItem) {
    // From type 1 leads to the soul screen instead of the compose panel, and the sequence is read
    // as a single item number.
    Errand(1, "35000012");
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"NewHerosUIPanel", "NewHeroDetailUIlPanel", "HeroSoulPanel"}));
    auto* soul = Panel<HeroSoulPanel>("HeroSoulPanel");
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(soul->itemNo(), 35000012);
    EXPECT_EQ(soul->heroId(), 77);
    EXPECT_EQ(soul->type(), HeroSoulPanel::GetType::SOUL);
    EXPECT_EQ(soul->initCount(), 1);
    ExpectErrandEnded();
}

TEST_F(AwakenReturnTest, OtherFromTypesOpenOnlyTheHeroScreensAndUnownedHeroesNothing) {
    Errand(0, "5");
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"NewHerosUIPanel", "NewHeroDetailUIlPanel"}));
    ExpectErrandEnded();

    world.mgr().CloseAllUI();
    // A frame runs after closing, so the list is empty before the next errand and anything found
    // in it would come from that errand.
    world.Step();
    // From type 2 would open the compose panel for an owned hero. With an unknown hero number not
    // even the hero screens open, but the errand is still ended, so it cannot run again later.
    Errand(2, "5,12", 9999);  // not the role's hero
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_EQ(AwakenComposeUIPanel::Instance(), nullptr);
    ExpectErrandEnded();
}

TEST_F(AwakenReturnTest, ResetsEndTheErrandAndTheRoleChangeAlsoTheOffer) {
    Errand(2, "5,12");
    // This reset is checked for the errand fields only; the offer's list and flags are covered by
    // the role change below.
    Tip::ResetGetAwakenMaterial();
    ExpectErrandEnded();

    Errand(1, "5");
    Tip::get_TypeList().push_back("3");
    Tip::set_BRSuccessEquipFlag(true);
    Tip::set_GetEquipFormChest(true);
    Tip::set_GetEquipFromMail(true);
    Tip::set_GetEquipFromTask(true);
    Tip::set_GetEquipFromGiftPackage(true);
    Tip::set_GetEquipFromActivity(true);
    Tip::set_GetEquipFromShop(true);
    Tip::set_GetEquipFromChipCompose(true);
    Tip::set_GetEquipFromActivityPrize(true);
    // The list is handed out by reference, so the role change must empty it in place. The address
    // is taken beforehand to prove that the same object remains.
    const auto* list = &Tip::get_TypeList();
    Tip::ResetForRoleChange();
    ExpectErrandEnded();
    EXPECT_EQ(&Tip::get_TypeList(), list) << "never replaced";
    EXPECT_TRUE(Tip::get_TypeList().empty());
    // Each flag set to true above is read back here, so a new flag needs both a setter call there
    // and an entry in this list.
    for (bool flag : {Tip::get_BRSuccessEquipFlag(), Tip::get_GetEquipFormChest(), Tip::get_GetEquipFromMail(),
                      Tip::get_GetEquipFromTask(), Tip::get_GetEquipFromGiftPackage(),
                      Tip::get_GetEquipFromActivity(), Tip::get_GetEquipFromShop(),
                      Tip::get_GetEquipFromChipCompose(), Tip::get_GetEquipFromActivityPrize()})
        EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace game::advanced_equip_tip_data_test
