// The melting result panel opened through the panel manager from the bundled prefab on the
// bundled tables (the crystals 38402002, the currency props 38900001 to 38900005 and the
// equipment 36000001): its rows as a player reads them, the titles and the keys it cannot name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "features/equip/MeltAndRecastSucUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::melt_and_recast_suc_test {
namespace {

constexpr const char* kPanel = "UI Root/Camera/MeltAndRecastSucUIPanel/";

// Show opens the panel and hands it a list such as "38402002:12;money:500". The panel makes rows
// named after the entry's index, and RowAt and Order read them back from the grid, while log keeps
// what the panel reported about keys it could not resolve.
class MeltResult : public ::testing::Test {
protected:
    MeltResult() { testsupport::LoadBundledScreenTables(); }
    // The panels are closed and a frame is run before the tables are dropped, so the panel is
    // taken down while its tables are still loaded.
    ~MeltResult() override {
        world.mgr().CloseAllUI();
        world.Step();
        XmlFile::Reset();
    }
    // The list is built before the first frame runs, so that frame already has the rows. A panel
    // that did not open gives null, which the tests' ASSERT_TRUE catches.
    MeltAndRecastSucUIPanel* Show(const std::string& items, EquipMeltingType type) {
        engine::Transform* t = world.mgr().OpenUI(MeltAndRecastSucUIPanel::kPanelName);
        auto* panel = t ? t->gameObject()->GetComponent<MeltAndRecastSucUIPanel>() : nullptr;
        if (panel) panel->GreateItemList(items, type);
        world.Step();
        return panel;
    }
    // The list's grid: the "UIGrid" copy under the "Panel" copy.
    widgets::UIGrid* Grid() const {
        engine::GameObject* root = world.FindAny("UI Root/Camera/MeltAndRecastSucUIPanel");
        if (!root) return nullptr;
        // The copy is found by the start of its name and must be active, so a hidden "Panel" child
        // is passed over. The grid itself is known by its component.
        for (engine::Transform* child : root->transform()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name().starts_with("Panel"))
                for (engine::Transform* grid : child->children())
                    if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) return g;
        return nullptr;
    }
    struct Row {
        std::string atlas, sprite, name, amount;
        bool operator==(const Row&) const = default;
    };
    // The name is the entry's index in the list, as text. A row that is not there gives "missing"
    // as its atlas, so a comparison fails with a readable value and no null pointer is followed.
    Row RowAt(const std::string& name) const {
        widgets::UIGrid* grid = Grid();
        engine::Transform* row = grid ? grid->transform()->Find(name) : nullptr;
        if (!row) return {"missing", "", "", ""};
        auto* icon = row->Find("Icon")->gameObject()->GetComponent<widgets::UISprite>();
        auto label = [&](const char* child) {
            auto* l = row->Find(child)->gameObject()->GetComponent<widgets::UILabel>();
            return l ? l->text() : std::string();
        };
        return {icon->atlas() ? icon->atlas()->name() : "", icon->spriteName(), label("ItemName"), label("ItemNumLabel")};
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        if (widgets::UIGrid* grid = Grid())
            for (engine::Transform* row : grid->GetChildList()) names.push_back(row->gameObject()->name());
        return names;
    }
    // The number must have a Prop row, because the row is read without a check.
    static std::string PropName(int32_t no) { return XmlFile::Instance().GetPropInfo(no)->name; }

    testing::PanelWorld world;
    // Declared after world, so capturing starts once the world stands and ends before it is taken
    // down.
    testsupport::LogCapture log;
};

TEST_F(MeltResult, PropsEquipmentAndCurrencyWordsShowTheirIconNameAndAmount) {
    // One entry of each kind: a prop number, a currency word, an equipment number and another
    // currency word. The words take their picture from the word itself but their name from the
    // matching prop row, such as 38900002 for "money".
    ASSERT_TRUE(Show("38402002:12;money:500;36000001:1;gold:30", EquipMeltingType::Melting));
    EXPECT_EQ(RowAt("0"), (Row{"MaterialAtlas", "38402002", PropName(38402002), "12"}));
    EXPECT_EQ(RowAt("1"), (Row{"SpecialItemAtlas", "SpecialItem_money", PropName(38900002), "500"}));
    EXPECT_EQ(RowAt("2"), (Row{"EquipAtlas", CommonUtilsDisplay::GetEquipIconSpriteName(36000001),
                               CommonUtilsDisplay::GetEquipName(36000001, -1), "1"}));
    EXPECT_EQ(RowAt("3"), (Row{"SpecialItemAtlas", "SpecialItem_gold", PropName(38900003), "30"}));
    EXPECT_TRUE(log.Contains("itemNo38900002"));
    EXPECT_TRUE(log.Contains("itemNo38900003"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "TitleLabel"), XmlFile::Instance().GetText("MeltSuccess"));
}

TEST_F(MeltResult, CurrencyWordsMapByPrefixAndOtherKeysByNumber) {
    struct Case {
        const char* key;
        int32_t no;
    };
    // A word with something after it still counts, so "equipX" gives the number of "equip". A
    // number must fill the whole key: "12abc" gives -1 and not 12.
    for (const Case& c : {Case{"sp", 38900001}, Case{"money", 38900002}, Case{"gold", 38900003}, Case{"equip", 38900004},
                          Case{"equipX", 38900004}, Case{"exp", 38900005}, Case{"expBonus", 38900005},
                          Case{"38402002", 38402002}, Case{"", -1}, Case{"crystal", -1}, Case{"12abc", -1}})
        EXPECT_EQ(MeltAndRecastSucUIPanel::GetPropNo(c.key), c.no) << c.key;
}

TEST_F(MeltResult, TheTitleFollowsTheKindAndRowsSortAsText) {
    // Entry k has the amount k + 1, so a row can be told from its neighbours. Row "10" must show
    // "11", and sorting as text puts "10" and "11" before "2".
    std::string items;
    for (int k = 0; k < 12; ++k) {
        if (k > 0) items += ";";
        items.append("38402002:").append(std::to_string(k + 1));
    }
    ASSERT_TRUE(Show(items, EquipMeltingType::Recasting));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "TitleLabel"), XmlFile::Instance().GetText("RecastSuccess"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(RowAt("10").amount, "11");
}

TEST_F(MeltResult, EmptyEntriesMakeNoRowAndUnknownKeysAnAmountWithoutIcon) {
    // An empty entry still uses up its index: the gap after the first entry is number 1, so the
    // next row is "2". The closing semicolon leaves one more empty entry, which makes no row
    // either.
    ASSERT_TRUE(Show("38402002:3;;38999999:4;36999999:5;crystal:6;nocolon;", EquipMeltingType::Melting));
    EXPECT_EQ(Order(), (std::vector<std::string>{"0", "2", "3", "4", "5"}));
    EXPECT_EQ(RowAt("2").sprite, "");
    EXPECT_EQ(RowAt("2").amount, "4");
    EXPECT_EQ(RowAt("3").sprite, "");
    EXPECT_EQ(RowAt("3").amount, "5");
    EXPECT_EQ(RowAt("4").sprite, "");
    EXPECT_EQ(RowAt("4").amount, "6");
    // Without a colon there is no amount to show, but the entry still has its row.
    EXPECT_EQ(RowAt("5").amount, "");
    EXPECT_TRUE(log.Contains("itemNo-1"));
    EXPECT_TRUE(log.Contains("\"38999999\" has no Prop row"));
    EXPECT_TRUE(log.Contains("\"crystal\" names no item"));
    EXPECT_TRUE(log.Contains("\"nocolon\" has no amount"));
    // Either button closes it.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "SureButton"));
    EXPECT_FALSE(world.mgr().GetOpenUI(MeltAndRecastSucUIPanel::kPanelName));
    // The first button has closed the panel, so it is opened again to try the other one.
    ASSERT_TRUE(Show("exp:1", EquipMeltingType::Melting));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "CloseButton"));
    EXPECT_FALSE(world.mgr().GetOpenUI(MeltAndRecastSucUIPanel::kPanelName));
}

}  // namespace
}  // namespace game::melt_and_recast_suc_test
