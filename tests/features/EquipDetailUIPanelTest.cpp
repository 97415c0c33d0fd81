// The hero screen's equipment card pop-up "EquipDetailUIPanel" with its card "EquipAttrShow",
// opened through the panel manager from the bundled prefabs on the bundled tables over the main
// hero's screen: the card's labels and buttons for a bag and a worn piece, the sell keys, one
// card refilled, and the close on the test clock.
#include "features/equip/EquipDetailUIPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "core/TimerManager.h"
#include "features/equip/EquipAttrShow.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/magic/GemPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::equip_detail_ui_panel_test {
namespace {

using engine::GameObject;
using engine::Transform;
using peers::hero::Piece;
using peers::hero::RosterHero;

// The path ends with a slash so that a child's path can be appended directly; the closing test
// cuts the slash off to reach the RealPanel object itself.
constexpr const char* kReal = "UI Root/Camera/EquipDetailUIPanel/RealPanel/";
constexpr int32_t kMain = 11;
constexpr int32_t kSword = 36000101;  // Level 10, Sale 300
constexpr int32_t kFree = 36990011;   // a copy that does not sell
constexpr int32_t kHigh = 36990012;   // a copy needing level 30, selling for 30

// A test calls Own to fill the models and open the hero screen, then Pop to open the card, and
// reads labels and positions by path. A test that loops ends each round with Reset.
class EquipCard : public ::testing::Test {
protected:
    EquipCard() {
        testsupport::LoadBundledScreenTables();
        XmlFile& t = XmlFile::Instance();
        // The two copies differ from the sword in number, level and sale price alone, so a
        // difference on their cards comes from one of these three.
        for (auto [no, level, sale] : {std::tuple{kFree, 10, 0}, std::tuple{kHigh, 30, 30}}) {
            // The row is copied by value, which leaves the loaded sword row as it was; the bundled
            // tables must be loaded before this line.
            EquipInfo row = *t.GetEquipInfo(kSword);
            row.No = no;
            row.Level = level;
            row.Sale = sale;
            t.AddEquipInfo(row);
        }
        timers = GameObject::Create("Timers");
        timers->AddComponent<TimerManager>();
        camera = GameObject::Create("ModelCamera");
        GameObject::Create("Card")->transform()->SetParent(camera->transform(), false);
        cells = GameObject::Create("Cells");
    }
    // Panels are closed and a frame run while the timers and the camera still exist. The models
    // and tables are singletons that outlive the fixture, so they are emptied here, and the reset
    // also drops the two added rows.
    ~EquipCard() override {
        world.mgr().CloseAllUI();
        world.Step();
        engine::DestroyImmediate(cells);
        engine::DestroyImmediate(camera);
        engine::DestroyImmediate(timers);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // Fills the hero, bag and role models before the hero screen opens, so that the screen finds
    // its data. The worn pieces belong to hero 11, the bag pieces to no hero. The function returns
    // void because ASSERT_TRUE needs that; a failed assertion leaves Own, not the test that called
    // it.
    void Own(std::vector<Piece> worn, std::vector<Piece> bag, int16_t level = 25) {
        RosterHero main{kMain, 30000001, level, 1, 1, 0, std::move(worn)};
        auto detail = peers::hero::RosterDetail(31, {main}, bag, {});
        for (const auto& h : detail->getHeroList()) HeroData::Instance().GetHeroDic().Add(h->getHeroId(), h);
        BagItemData::Instance().InitEquipDetailList(detail->getBagEquipList());
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
        ASSERT_TRUE(world.mgr().OpenUI(HeroDetailPanel::kPanelName, true));
        world.Advance(1.0f);
    }
    // An item cell for piece `id`, as the hero screen's grid holds.
    GameObject* Cell(int32_t id, int32_t no) {
        // The cell hangs under "Cells", which the destructor destroys, so the tests need not free
        // it.
        CommonItemShow* cell = CommonItemShow::Create(cells->transform(), 0, no, 0, id, false, -1, false, false, nullptr);
        return cell ? cell->gameObject() : nullptr;
    }
    // Opens the pop-up, hands it the cell and runs one frame before anything is read. Gives null
    // when the panel or its component is not there, which the callers assert on.
    EquipDetailUIPanel* Pop(int32_t id, int32_t no, bool bag) {
        Transform* t = world.mgr().OpenUI(EquipDetailUIPanel::kPanelName, true);
        auto* pop = t ? t->gameObject()->GetComponent<EquipDetailUIPanel>() : nullptr;
        if (pop) pop->SetEquipInfo(Cell(id, no), bag);
        world.Step();
        return pop;
    }
    // A bag piece is shown under RightParent and a worn piece under LeftParent.
    std::string Card(bool bag) { return std::string(kReal) + (bag ? "RightParent" : "LeftParent") + "/EquipAttrShow/"; }
    // Gives false for an object that is not found as well as for one hidden by itself or by an
    // inactive parent.
    bool Active(const std::string& path) {
        GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // A missing object gives -999, a position no test expects, so the comparison fails instead of
    // a null pointer being followed.
    float X(const std::string& path) {
        GameObject* go = world.FindAny(path);
        return go ? go->transform()->localPosition().x : -999.0f;
    }
    // Own adds heroes to the dictionary one by one, so hero 11 must be taken out before the next
    // round adds it again.
    void Reset() {
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }

    // Being a member, the world is built before the constructor body and destroyed after the
    // destructor body, so both can use it.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
    GameObject* camera = nullptr;
    GameObject* cells = nullptr;
};

TEST_F(EquipCard, ABagPieceShowsWearAndSellByItsSalePriceAndItsLevelLabels) {
    XmlFile& t = XmlFile::Instance();
    struct Case {
        int32_t no;
        int16_t level;
        bool sells;
        float wearX;
        const char* needKey;
    };
    // The hero is level 25. The free copy needs 10, which he has, and its label uses bag_detail_5;
    // the other needs 30, which he lacks, and uses bag_detail_7. Without a sell button the wear
    // button stands at x 0; with one it moves to -78.
    for (const Case c : {Case{kFree, 0, false, 0.0f, "bag_detail_5"}, Case{kHigh, 3, true, -78.0f, "bag_detail_7"}}) {
        SCOPED_TRACE(std::to_string(c.no));
        Own({}, {{501, c.no, 1}});
        // The strengthening level is set on the bag's own record before the card opens, since the
        // card is filled from that record.
        BagItemData::Instance().GetEquipDetailById(501)->getEquipInfo()->setLevel(c.level);
        ASSERT_TRUE(Pop(501, c.no, true));
        const std::string card = Card(true);
        EXPECT_TRUE(Active(card + "ButtonEquipUp"));
        EXPECT_EQ(X(card + "ButtonEquipUp"), c.wearX);
        EXPECT_EQ(Active(card + "ButtonSale"), c.sells);
        EXPECT_EQ(Active(card + "LabelSaleSilver"), c.sells);
        EXPECT_FALSE(Active(card + "ButtonEquipDown"));
        EXPECT_FALSE(Active(card + "ButtonInlay"));
        EXPECT_FALSE(Active(card + "ButtonStrengthen"));
        EXPECT_EQ(Active(card + "LabelStrengthenLevel"), c.level > 0);
        if (c.level > 0) {
            EXPECT_EQ(world.LabelText(card + "LabelStrengthenLevel"), t.GetText("string_14", {std::to_string(c.level)}));
            auto* name = world.FindAny(card + "LabelName")->GetComponent<widgets::UILabel>();
            // The level label follows the end of the name: a name 100 wide at x 10 would put it at
            // 100 + 10 + 5 = 115.
            EXPECT_EQ(X(card + "LabelStrengthenLevel"), name->width() + name->transform()->localPosition().x + 5.0f);
        }
        // This is the hero level the piece asks for, read from its table row, not the
        // strengthening level set above.
        const int32_t level = t.GetEquipInfo(c.no)->Level;
        EXPECT_EQ(world.LabelText(card + "LabelNeedLevel"), t.GetText(c.needKey, {std::to_string(level)}));
        EXPECT_EQ(world.LabelText(card + "LabelName"), CommonUtilsDisplay::GetEquipName(c.no, -1));
        EXPECT_TRUE(Active(card + "EquipDetail/Info"));
        EXPECT_EQ(X(std::string(kReal) + "RightParent"), -250.0f);
        EXPECT_FALSE(Active(std::string(kReal) + "LeftParent"));
        Reset();
    }
}

TEST_F(EquipCard, AWornPieceShowsTakeOffStrengthenAndInlayFromTheGemLevel) {
    const int32_t open = XmlFile::Instance().GetFunctionOpenLv(12);
    // Tests both sides of the limit: at the opening level the inlay button shows, one level below
    // it is hidden.
    for (int16_t level : {static_cast<int16_t>(open), static_cast<int16_t>(open - 1)}) {
        // With an opening level of 1 the lower case would be a hero of level 0, so it is left out.
        if (level < 1) continue;
        SCOPED_TRACE("main hero level " + std::to_string(level));
        Own({{701, kSword, 1}}, {}, level);
        EquipDetailUIPanel* pop = Pop(701, kSword, false);
        ASSERT_TRUE(pop);
        ASSERT_TRUE(pop->downEquipDetail);
        EXPECT_EQ(pop->downEquipDetail->getEquipId(), 701);
        const std::string card = Card(false);
        EXPECT_FALSE(Active(card + "ButtonEquipUp"));
        EXPECT_FALSE(Active(card + "ButtonSale"));
        EXPECT_TRUE(Active(card + "ButtonEquipDown"));
        EXPECT_TRUE(Active(card + "ButtonStrengthen"));
        EXPECT_EQ(Active(card + "ButtonInlay"), level >= open);
        EXPECT_TRUE(world.FindAny(card + "ButtonEquipDown")->GetComponent<widgets::BoxCollider>()->enabled())
            << "the player owns the hero";
        EXPECT_EQ(X(std::string(kReal) + "LeftParent"), 250.0f);
        Reset();
    }
}

TEST_F(EquipCard, InlayAndStrengthenOpenTheirScreensOnTheWornPieceAndCloseTheHeroScreen) {
    // Takes the higher of 25 and the opening level, because the inlay button must be showing to be
    // tapped.
    const int16_t level = static_cast<int16_t>(std::max(25, XmlFile::Instance().GetFunctionOpenLv(12)));
    for (const char* button : {"ButtonInlay", "ButtonStrengthen"}) {
        SCOPED_TRACE(button);
        Own({{701, kSword, 1}}, {}, level);
        ASSERT_TRUE(Pop(701, kSword, false));
        ASSERT_TRUE(world.Tap(Card(false) + button));
        // Long enough for the pop-up's closing delay of 0.2 s to run out.
        world.Advance(0.3f);
        EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailUIPanel::kPanelName));
        EXPECT_FALSE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
        if (std::string(button) == "ButtonInlay") {
            Transform* gems = world.mgr().GetOpenUI(GemPanel::kPanelName);
            ASSERT_TRUE(gems);
            auto* panel = gems->gameObject()->GetComponent<GemPanel>();
            EXPECT_EQ(panel->defaultMosaicHeroId, kMain);
            // The gem screen is told which slot to show by the piece's Type from its table row,
            // not by its id or number.
            EXPECT_EQ(panel->defaultMosaicEquipIndex, XmlFile::Instance().GetEquipInfo(kSword)->Type);
        } else {
            Transform* forge = world.mgr().GetOpenUI(NewEquipBuildUIPanel::kPanelName);
            ASSERT_TRUE(forge);
            const auto& piece = forge->gameObject()->GetComponent<NewEquipBuildUIPanel>()->mCurEquipInfoRe;
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->getEquipId(), 701);
        }
        Reset();
    }
}

TEST_F(EquipCard, SellAsksWithTheWorkedOrThePlainKey) {
    // Level 0 expects the plain question, level 2 the one for a strengthened piece; both name the
    // piece without its level.
    for (int16_t level : {0, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Own({}, {{501, kSword, 1}});
        BagItemData::Instance().GetEquipDetailById(501)->getEquipInfo()->setLevel(level);
        ASSERT_TRUE(Pop(501, kSword, true));
        ASSERT_TRUE(world.Tap(Card(true) + "ButtonSale"));
        const std::string name = CommonUtilsDisplay::GetEquipName(kSword, -1);
        EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
                  XmlFile::Instance().GetText(level > 0 ? "bag_sell_4" : "bag_sell_0", {name}));
        Reset();
    }
}

TEST_F(EquipCard, ASecondSetEquipInfoRefillsTheOneCard) {
    Own({}, {{501, kSword, 1}, {502, kFree, 1}});
    EquipDetailUIPanel* pop = Pop(501, kSword, true);
    ASSERT_TRUE(pop && pop->show);
    // The address is kept to prove that the second call fills the same card object instead of
    // making another.
    EquipAttrShow* card = pop->show.get();
    pop->SetEquipInfo(Cell(502, kFree), true);
    world.Step();
    EXPECT_EQ(pop->show.get(), card);
    // A second card left beside the first would make this count 2.
    EXPECT_EQ(world.FindAny(std::string(kReal) + "RightParent")->transform()->childCount(), 1);
    EXPECT_FALSE(Active(Card(true) + "ButtonSale")) << "refilled for the piece that does not sell";
    // A bag piece gone: the pop-up closes.
    pop->SetEquipInfo(Cell(999, kSword), true);
    // Id 999 is not in the bag, though its number has a table row, so it is the lookup by id that
    // fails.
    world.Advance(0.3f);
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailUIPanel::kPanelName));
}

TEST_F(EquipCard, CloseShrinksAndClosesAfterATimerOfAFifthOfASecond) {
    Own({}, {{501, kSword, 1}});
    ASSERT_TRUE(Pop(501, kSword, true));
    ASSERT_TRUE(world.Tap(Card(true) + "ButtonClose"));
    // At 0.1 s the delay of 0.2 s is half over, so the panel is still open but already smaller;
    // after 0.3 s in all it is gone.
    world.Advance(0.1f);
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailUIPanel::kPanelName));
    EXPECT_LT(world.FindAny(std::string(kReal).substr(0, std::string(kReal).size() - 1))->transform()->localScale().x, 1.0f);
    world.Advance(0.2f);
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailUIPanel::kPanelName));
}

}  // namespace
}  // namespace game::equip_detail_ui_panel_test
