// The compose checks of the store against the player's bag: recipes registered through the
// store, bag records as the server's replies give them.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "model/BagItemData.h"
#include "model/ItemTablesCompose.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::compose_checks_test {
namespace {

// Item numbers: props 381..., equipment chips 385..., awakening chips 387..., made items.
constexpr int32_t kA = 38100001;       // a base material
constexpr int32_t kB = 38100002;       // a base material
constexpr int32_t kChip = 38500001;    // an equipment chip
constexpr int32_t kAwaken = 38700001;  // an awakening chip (a base material)
constexpr int32_t kMid = 38200001;     // an intermediate: 3 x A
constexpr int32_t kTop = 38200002;     // made of 2 x Mid + 1 x B
constexpr int32_t kSword = 36000001;   // equipment made of 10 equipment chips

class ComposeChecks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        XmlFile::Reset();
        BagItemData::Instance().Clear();
        AwakenComposeUIPanel::Close();
    }
    void TearDown() override {
        XmlFile::Reset();
        BagItemData::Instance().Clear();
        AwakenComposeUIPanel::Close();
    }
    XmlFile& store() { return XmlFile::Instance(); }

    void Recipe(int32_t no, std::vector<std::pair<int32_t, int32_t>> items) {
        ChipComposeInfo recipe;
        recipe.No = no;
        recipe.ComposeItemList.emplace();
        for (auto [chipNo, count] : items) recipe.ComposeItemList->push_back({chipNo, count});
        store().AddChipComposeMapInfo(recipe);
    }
    // The bag as the role reply fills it; chips (387, 385) go to the chip list.
    void Bag(std::vector<std::pair<int32_t, int32_t>> items) {
        std::vector<BagItemData::Record> records;
        int32_t id = 1;
        for (auto [no, num] : items) {
            auto r = std::make_shared<BagItemRe>();
            r->setItemId(id++);
            r->setItemNo(no);
            r->setItemNum(num);
            r->setItemType(CommonUtils::IsAwakeningChip(no) || CommonUtils::IsEquipChip(no) ? 8 : 1);
            records.push_back(r);
        }
        BagItemData::Instance().InitBagItemList(records);
    }
    static std::vector<std::pair<int32_t, int32_t>> Entries(const TableMap<int32_t, int32_t>& map) {
        return {map.begin(), map.end()};
    }
    testsupport::LogCapture log_;
};

using Counts = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(ComposeChecks, BaseMaterialHeldOrShort) {
    Recipe(kMid, {{kA, 3}});
    struct Case {
        int32_t held;
        int32_t result;
    } cases[] = {{5, 0}, {6, 1}, {9, 1}, {0, 0}};
    for (const Case& c : cases) {
        Bag({{kA, c.held}});
        // The need holds the full 6 of A, held and lacking alike.
        EXPECT_EQ(Entries(ItemTablesCompose::GetComposeNeedItemNum(store(), kMid, 0, 2)), (Counts{{kA, 6}})) << c.held;
        EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 2, 0), c.result) << "holding " << c.held;
    }
}

TEST_F(ComposeChecks, IntermediateMadeFirst) {
    Recipe(kMid, {{kA, 3}});
    Recipe(kTop, {{kMid, 2}, {kB, 1}});
    // None of the intermediate held, its materials all held: composable after making it.
    Bag({{kA, 6}, {kB, 1}});
    EXPECT_EQ(Entries(ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 0, 1)), (Counts{{kA, 6}, {kB, 1}}));
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kTop, 1, 0), 2);
    // Too few materials for the intermediate.
    Bag({{kA, 5}, {kB, 1}});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kTop, 1, 0), 0);
    // Both intermediates held: composed from the direct components.
    Bag({{kMid, 2}, {kB, 1}});
    EXPECT_EQ(Entries(ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 0, 1)), (Counts{{kMid, 2}, {kB, 1}}));
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kTop, 1, 0), 1);
    // One held, one to make: the held one is used and the other one's materials counted.
    Bag({{kMid, 1}, {kA, 3}, {kB, 1}});
    EXPECT_EQ(Entries(ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 0, 1)), (Counts{{kA, 3}, {kMid, 1}, {kB, 1}}));
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kTop, 1, 0), 1);
}

TEST_F(ComposeChecks, ChipListedTwiceIsSummed) {
    Recipe(kMid, {{kA, 2}, {kA, 3}});
    Bag({{kA, 5}});
    EXPECT_EQ(Entries(ItemTablesCompose::GetComposeNeedItemNum(store(), kMid, 0, 1)), (Counts{{kA, 5}}));
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 0), 1);
    Bag({{kA, 4}});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 0), 0);
}

TEST_F(ComposeChecks, AwakeningChipsComeFromTheChipList) {
    Recipe(kMid, {{kAwaken, 2}});
    Bag({{kAwaken, 2}});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 0), 1);
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 2, 0), 0);
    // A record of the same number among the props does not count for an awakening chip.
    auto prop = std::make_shared<BagItemRe>();
    prop->setItemId(50);
    prop->setItemNo(kAwaken);
    prop->setItemNum(10);
    prop->setItemType(1);
    BagItemData::Instance().InitBagItemList({prop});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 0), 0);
}

TEST_F(ComposeChecks, StepsReportedToTheOpenAwakeningScreen) {
    Recipe(kMid, {{kA, 3}});
    Recipe(kTop, {{kMid, 2}, {kB, 1}});
    Bag({{kA, 4}, {kB, 1}});
    // Without the screen nothing is reported (and nothing fails).
    ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 1, 1);
    AwakenComposeUIPanel& screen = AwakenComposeUIPanel::Open();
    ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 0, 1);
    EXPECT_TRUE(screen.GetComposeProcessList().empty()) << "type 0 reports nothing";
    ItemTablesCompose::GetComposeNeedItemNum(store(), kTop, 1, 1);
    std::vector<std::pair<int32_t, int32_t>> steps;
    for (const auto& s : screen.GetComposeProcessList()) steps.emplace_back(s.propNo, s.needNum);
    // The item, the intermediate to make (2), and the lacking material (6 needed, 4 held).
    EXPECT_EQ(steps, (Counts{{kTop, 1}, {kMid, 2}, {kA, 2}}));
}

TEST_F(ComposeChecks, RecipeCycleStopsAtTheDepthLimit) {
    Recipe(kMid, {{kTop, 1}});
    Recipe(kTop, {{kMid, 1}});
    Bag({{kA, 100}});
    AwakenComposeUIPanel& screen = AwakenComposeUIPanel::Open();
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 1), 0);
    EXPECT_EQ(log_.Count("recipes go round in a cycle"), 1u);
    EXPECT_LE(screen.GetComposeProcessList().size(), static_cast<size_t>(XmlFile::kMaxComposeDepth) + 1);
    // The need walk ends too, with the component where it stopped as unobtainable.
    log_.Clear();
    TableMap<int32_t, int32_t> need = ItemTablesCompose::GetComposeNeedItemNum(store(), kMid, 0, 1);
    EXPECT_EQ(need.size(), 1u);
    EXPECT_EQ(log_.Count("recipes go round in a cycle"), 1u);
    // A self-recipe, even when the bag holds some.
    XmlFile::Reset();
    Recipe(kMid, {{kMid, 2}});
    Bag({{kMid, 1}});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), kMid, 1, 0), 0);
}

TEST_F(ComposeChecks, SingleChipRecipes) {
    Recipe(kSword, {{kChip, 10}});
    Recipe(kTop, {{kChip, 1}, {kA, 1}});
    ASSERT_NE(store().GetChipComposeMapInfo(kChip), nullptr);
    EXPECT_EQ(store().GetChipComposeMapInfo(kChip)->No, kSword);
    EXPECT_EQ(store().GetChipComposeMapInfo(kA), nullptr);
    EXPECT_TRUE(log_.Contains("ChipCompose.xml has not this no, the no is:" + std::to_string(kA)));
    struct Case {
        int32_t held;
        int32_t result;
    } cases[] = {{10, 1}, {12, 1}, {9, 0}, {0, 0}};
    for (const Case& c : cases) {
        Bag({{kChip, c.held}});
        EXPECT_EQ(ItemTablesCompose::CheckIsCanComposeByChipNo(store(), kChip), c.result) << c.held;
    }
    BagItemData::Instance().Clear();
    EXPECT_EQ(ItemTablesCompose::CheckIsCanComposeByChipNo(store(), kChip), 0) << "no bag yet";
    // A recipe row without items has no list and is skipped.
    ChipComposeInfo bare;
    bare.No = 38200009;
    store().AddChipComposeMapInfo(bare);
    EXPECT_TRUE(ItemTablesCompose::GetComposeNeedItemNum(store(), 38200009, 0, 1).empty());
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), 38200009, 1, 0), 0);
}

TEST(ItemKinds, ByLeadingDigits) {
    struct Case {
        int32_t no;
        bool equip, magic, equipChip, magicChip, awakening, hero, prop;
    } cases[] = {
        {36000001, true, false, false, false, false, false, false},
        {36, true, false, false, false, false, false, false},
        {71000001, false, true, false, false, false, false, false},
        {38500001, false, false, true, false, false, false, true},
        {38600001, false, false, false, true, false, false, true},
        {38700001, false, false, false, false, true, false, true},
        {35000001, false, false, false, false, false, true, false},
        {34000001, false, false, false, false, false, true, false},
        {38100001, false, false, false, false, false, false, true},
        {-36, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(CommonUtils::IsEquip(c.no), c.equip);
        EXPECT_EQ(CommonUtils::IsMagic(c.no), c.magic);
        EXPECT_EQ(CommonUtils::IsEquipChip(c.no), c.equipChip);
        EXPECT_EQ(CommonUtils::IsMagicChip(c.no), c.magicChip);
        EXPECT_EQ(CommonUtils::IsAwakeningChip(c.no), c.awakening);
        EXPECT_EQ(CommonUtils::IsHero(c.no), c.hero);
        EXPECT_EQ(CommonUtils::IsProp(c.no), c.prop);
    }
}

TEST(BagRecords, ListsByTypeAndChanges) {
    BagItemData& bag = BagItemData::Instance();
    bag.Clear();
    EXPECT_EQ(bag.GetBagItemList(), nullptr);
    EXPECT_EQ(bag.GetChipByNo(1), nullptr);
    auto record = [](int32_t id, uint8_t type, int32_t no, int32_t num) {
        auto r = std::make_shared<BagItemRe>();
        r->setItemId(id);
        r->setItemType(type);
        r->setItemNo(no);
        r->setItemNum(num);
        return r;
    };
    bag.InitBagItemList({record(1, 1, 38100001, 5), record(2, 8, 38500001, 3), record(3, 3, 35000001, 7)});
    EXPECT_EQ(bag.GetBagItemNum(38100001), 5);
    EXPECT_EQ(bag.GetBagItemByNo(38500001), nullptr) << "chips are not props";
    EXPECT_EQ(bag.GetChipByNo(38500001)->getItemNum(), 3);
    EXPECT_EQ(bag.GetHeroSoulItemByNo(35000001)->getItemNum(), 7);
    bag.ChangeBagItem(record(2, 8, 38500001, 0));
    EXPECT_EQ(bag.GetChipByNo(38500001), nullptr);
    bag.ChangeBagItem(record(9, 1, 38100002, 0));  // a new id is added even with count 0
    ASSERT_NE(bag.GetBagItem(9), nullptr);
    bag.ChangeBagItem(record(1, 1, 38100001, -2));
    EXPECT_EQ(bag.GetBagItemNum(38100001), -2);
    EXPECT_EQ(bag.GetBagItemList()->size(), 2u);
    bag.Clear();
    EXPECT_EQ(bag.GetChipList(), nullptr);
}

}  // namespace
}  // namespace game::compose_checks_test
