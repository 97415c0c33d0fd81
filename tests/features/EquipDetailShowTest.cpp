// The equipment detail pop-up "EquipDetailShow" opened through the panel manager from the bundled
// prefab on the bundled tables, over the main hero's screen: the set-up by flag, the header, the
// two lists over the sample sword (with rows a case needs added to the loaded tables), the
// buttons by taps (wear and take off against a game peer), and a pop-up closed and opened again
// within one frame.
#include "features/equip/EquipDetailShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/hud/BRSuccessPanel.h"
#include "core/CommonUtils.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/equip/EquipProperyCal.h"
#include "features/equip/EquipPropertyList.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/NetDelayMgr.h"

namespace game::equip_detail_show_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using peers::hero::Piece;
using peers::hero::RosterHero;
using Lines = std::vector<std::string>;

// At, Active, X, Text and Sprite put this prefix in front of their argument, so tests hand them
// paths from the panel's root, such as "PanelOne/UIRight/BtnEquip". world.Tap takes the whole
// path, which is why the taps spell out kPop or kOne.
constexpr const char* kPop = "UI Root/Camera/EquipDetailShow/RealPanel/";
constexpr const char* kOne = "UI Root/Camera/EquipDetailShow/RealPanel/PanelOne/";
constexpr int32_t kMain = 11;
constexpr int32_t kSword = 36000101;   // the sample sword: Level 10, quality 3, suit 11
constexpr int32_t kBronze = 36000001;  // Level 1, quality 1, suit 1
constexpr int32_t kHigh = 36990001;    // a copy of the sword needing level 30
constexpr int32_t kSkip = 36990002;    // a copy whose refine rows are 3, 99, 7
constexpr int32_t kOdd = 36990003;     // quality 7, slot type 9
// These two levels exist only through the rows the fixture adds: kVipRoomy gives the bag room for
// 60 pieces and kVipFull room for 1, so a bag holding a single piece is already full at the
// second.
constexpr uint8_t kVipRoomy = 60, kVipFull = 61;

// Fixture that loads the bundled tables, adds its own rows and opens the pop-up through the panel
// manager. The models and tables it fills are singletons that outlive a test, so the destructor
// has to empty each of them again, or the next test would start with this one's heroes, bag and
// added rows.
class EquipPopUp : public ::testing::Test {
protected:
    EquipPopUp() {
        // The tables must be in before anything else here: the lines below dereference the
        // looked-up rows without a check.
        testsupport::LoadBundledScreenTables();
        XmlFile& t = XmlFile::Instance();
        // Each added kind is a copy by value under a new number, so the bundled row stays as
        // loaded. This one differs from the sword only in its level of 30, which the level 25 hero
        // misses while he passes the sword's 10.
        EquipInfo high = *t.GetEquipInfo(kSword);
        high.No = kHigh;
        high.Level = 30;
        t.AddEquipInfo(high);
        EquipInfo skip = *t.GetEquipInfo(kSword);
        skip.No = kSkip;
        // The first refine row keeps its type 3, so the three rows read 3, 99, 7: a 99 row now
        // stands between two ordinary ones, a case the bundled sword doesn't have.
        skip.EquipRefineList[1].RefineType = 99;
        skip.EquipRefineList[2].RefineType = 7;
        t.AddEquipInfo(skip);
        // Built on the bronze piece, with a quality and a slot type that have no colour and no
        // slot name, and with suit 0. It serves the header test for values beyond the known ones.
        EquipInfo odd = *t.GetEquipInfo(kBronze);
        odd.No = kOdd;
        odd.Quality = 7;
        odd.Type = 9;
        odd.Suit = 0;
        t.AddEquipInfo(odd);
        for (auto [vip, room] : {std::pair{kVipRoomy, 60}, std::pair{kVipFull, 1}}) {
            VIPInfo row;
            row.m_VipLevel = vip;
            row.m_VipFuncNum.Add(7, room);
            t.AddVIPInfo(vip, std::move(row));
        }
        // The roomy level is the default, so a full bag is met only where a test switches the
        // level itself.
        ShopPaymentData::set_CURRENT_VIP_LEVEL(kVipRoomy);
        camera = GameObject::Create("ModelCamera");
        GameObject::Create("Card")->transform()->SetParent(camera->transform(), false);
    }
    // Closing a panel only marks it; it goes at the end of the frame. The step therefore comes
    // before the models are emptied, so that the panels are gone while their data still stands.
    // The world is a member and outlives this body.
    ~EquipPopUp() override {
        world.mgr().CloseAllUI();
        world.Step();
        if (camera) engine::DestroyImmediate(camera);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }

    // The main hero (level 25) wearing `worn`, the bag holding `bag`; the hero screen open.
    HeroDetailPanel* Own(std::vector<Piece> worn, std::vector<Piece> bag) {
        // Fills the hero, bag and role models from one roster record and only then opens the hero
        // screen over them. Heroes are only added to the dictionary, so a test that calls this
        // once per case clears HeroData between the calls.
        RosterHero main{kMain, 30000001, 25, 1, 1, 0, std::move(worn)};
        auto detail = peers::hero::RosterDetail(31, {main}, bag, {});
        for (const auto& h : detail->getHeroList()) HeroData::Instance().GetHeroDic().Add(h->getHeroId(), h);
        BagItemData::Instance().InitEquipDetailList(detail->getBagEquipList());
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
        Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true);
        world.Advance(1.0f);
        // Null when the screen didn't open, which lets callers check the whole set-up with one
        // ASSERT_TRUE.
        return t ? t->gameObject()->GetComponent<HeroDetailPanel>() : nullptr;
    }
    // Opens the pop-up, sets the piece in the same frame and then runs one frame. A pop-up that
    // closes itself during the set-up is still returned, although the step may have destroyed it,
    // so a test expecting that must ask the panel manager and leave the pointer alone.
    EquipDetailShow* Pop(int32_t id, int32_t no, uint8_t flag) {
        Transform* t = world.mgr().OpenUI(EquipDetailShow::kPanelName, true, "", false, 0);
        auto* show = t ? t->gameObject()->GetComponent<EquipDetailShow>() : nullptr;
        if (show) show->SetEquipDetailInfo(id, no, flag);
        world.Step();
        return show;
    }
    GameObject* At(const std::string& path) { return world.FindAny(std::string(kPop) + path); }
    bool Active(const std::string& path) {
        GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    // A missing object gives -1, which is none of the expected places (-255, 0 and 255), so it
    // fails the comparison and doesn't pass for a panel at the centre.
    float X(const std::string& path) {
        GameObject* go = At(path);
        return go ? go->transform()->localPosition().x : -1.0f;
    }
    std::string Text(const std::string& path) { return world.LabelText(std::string(kPop) + path); }
    std::string Sprite(const std::string& path) { return world.SpriteName(std::string(kPop) + path); }
    // The shown lines of a list: the header or attribute label of each line, in order.
    Lines Shown(const std::string& container) {
        // Walks the grid's children in order, counting every child still attached, so lines left
        // over from an earlier build would show up here. A missing grid gives an empty list.
        Lines out;
        GameObject* grid = At(container);
        if (!grid) return out;
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            Transform* line = grid->transform()->GetChild(i);
            Transform* header = line->Find("Enhancedlevel");
            // Every line carries both labels and the header's own active state tells which one is
            // in use. activeSelf ignores the parents, so a header is still recognised while the
            // panel around it is hidden.
            const bool isHeader = header && header->gameObject()->activeSelf();
            Transform* t = isHeader ? header : line->Find("PropertyOLabel");
            auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
            // A line without a label still takes its place as "?", so the later lines keep their
            // index and the comparison fails at the right spot.
            out.push_back(label ? label->text() : "?");
        }
        return out;
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }

    // Declared first, so it is built before the other members and the constructor body that
    // creates objects in it, and is destroyed after them.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* camera = nullptr;
};

const char* kMainList = "PanelOne/UIRight/EquipPropertyPanel/UIGrid";
const char* kFullList = "PanelTwo/UIRight/EquipPropertyPanel2/UIGrid";

// The flag says where the piece comes from: 1 looks it up by id in the bag, 2 on the shown hero,
// and 3 is a preview made from the kind number alone, which is why that case passes id 0. The
// place and the set of buttons follow from the flag.
TEST_F(EquipPopUp, EachFlagShowsItsPieceAtItsPlaceWithItsButtons) {
    struct Case {
        uint8_t flag;
        int32_t id, no;
        float x;
        bool wear, strengthen, takeOff;
    };
    // The roster is the same in all three cases, sword 501 in the bag and bronze 701 on the hero,
    // so only the flag and the piece asked for can cause a difference.
    for (const Case c : {Case{1, 501, kSword, -255, true, true, false}, Case{2, 701, kBronze, 255, false, true, true},
                         Case{3, 0, kSword, 0, false, false, false}}) {
        SCOPED_TRACE("flag " + std::to_string(c.flag));
        ASSERT_TRUE(Own({{701, kBronze, 1}}, {{501, kSword, 1}}));
        EquipDetailShow* show = Pop(c.id, c.no, c.flag);
        ASSERT_TRUE(show);
        ASSERT_TRUE(show->m_equipInfoRe);
        EXPECT_EQ(show->m_equipInfoRe->getEquipNo(), c.no);
        EXPECT_EQ(X("PanelOne"), c.x);
        EXPECT_EQ(Active("PanelOne/UIRight/BtnEquip"), c.wear);
        EXPECT_EQ(Active("PanelOne/UIRight/BtnStrengthen"), c.strengthen);
        EXPECT_EQ(Active("PanelOne/UIRight/BtnOffload"), c.takeOff);
        EXPECT_FALSE(Active("PanelTwo"));
        EXPECT_EQ(Text("PanelOne/UIRight/EquipInfo/EquipName"), CommonUtilsDisplay::GetEquipName(c.no, -1));
        EXPECT_EQ(EquipDetailShow::get_Instance(), show);
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
    // A preview is a fresh record: id from the caller, level and refine 0, the kind's fight value.
    ASSERT_TRUE(Own({}, {}));
    // The hero wears nothing and the bag is empty here, so the record can't have been taken from
    // an owned piece.
    EquipDetailShow* preview = Pop(0, kSword, 3);
    ASSERT_TRUE(preview && preview->m_equipInfoRe);
    EXPECT_EQ(preview->m_equipInfoRe->getFightValue(), CommonUtilsEquipRules::CalcEquipFightValue(kSword));
    EXPECT_EQ(preview->m_equipInfoRe->getLevel(), 0);
    // Another player's piece: no buttons, the flag stays 0, the full list moves the main panel.
    auto other = std::make_shared<EquipInfoRe>();
    // Id 9001 belongs to no piece in the bag or on the hero. The record is handed over ready made,
    // so no look-up is needed, and the null second argument comes without a hero.
    other->setEquipId(9001);
    other->setEquipNo(kSword);
    other->setFightValue(777);
    preview->SetOtherEquipDetailInfo(other, nullptr);
    EXPECT_EQ(preview->m_flag, 3) << "the entry call keeps the last flag";
    EXPECT_FALSE(Active("PanelOne/UIRight/BtnEquip"));
    EXPECT_FALSE(Active("PanelOne/UIRight/BtnStrengthen"));
    EXPECT_FALSE(Active("PanelOne/UIRight/BtnOffload"));
}

// The inactive pass runs first and shows the untouched template: a mask scale of 1 and the item
// pop-up left open. The active pass then proves that it is the result panel being active, not
// merely existing, that brings the wide mask and the large collider.
TEST_F(EquipPopUp, APreviewOverAnActiveBattleResultWidensItsMaskAndCollider) {
    ASSERT_TRUE(Own({}, {}));
    GameObject* result = GameObject::Create("BRSuccessPanel");
    result->AddComponent<BRSuccessPanel>();
    for (bool active : {false, true}) {
        SCOPED_TRACE(active ? "active result" : "inactive result");
        result->SetActive(active);
        ASSERT_TRUE(world.mgr().OpenUI(CommonPropDetailPanel::kPanelName, true, "", false, 0));
        Transform* t = world.mgr().OpenUI(EquipDetailShow::kPanelName, true, "", false, 0);
        ASSERT_TRUE(t);
        // The checks follow with no frame in between, so the mask, the collider and the closing of
        // the item pop-up must all be done inside this call.
        t->gameObject()->GetComponent<EquipDetailShow>()->SetEquipDetailInfo(0, kSword, 3);
        Transform* mask = At("PanelOne/EarlyZ_Mask")->transform();
        auto* box = At("PanelOne")->GetComponent<widgets::BoxCollider>();
        if (active) {
            EXPECT_EQ(mask->localPosition().x, 0.0f);
            EXPECT_EQ(mask->localScale().x, 508.0f);
            EXPECT_EQ(box->size, (engine::Vector3{3000.0f, 2000.0f, 1.0f}));
            EXPECT_FALSE(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName)) << "the item pop-up closes";
        } else {
            EXPECT_EQ(mask->localScale().x, 1.0f);
            EXPECT_NE(box->size.x, 3000.0f);
            EXPECT_TRUE(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName));
        }
        world.mgr().CloseUI(EquipDetailShow::kPanelName);
        world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
        // Lets the closed panels really go before the next pass opens new ones under the same
        // names.
        world.Step();
    }
    // The result object was created by hand and not through the panel manager, so the test removes
    // it itself.
    engine::DestroyImmediate(result);
}

// Two ways to fail: id 555 is not in the empty bag, and id 0 matches nothing worn although the
// hero does wear a piece. Id 0 is fine with flag 3, so it is the look-up by flag 2 that refuses
// it. Both leave a log line besides closing the pop-up.
TEST_F(EquipPopUp, APieceThatCannotBeFoundClosesThePopUp) {
    ASSERT_TRUE(Own({{701, kBronze, 1}}, {}));
    Pop(555, kSword, 1);
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_TRUE(log.Contains("no piece 555 in the bag"));
    Pop(0, kSword, 2);
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_TRUE(log.Contains("on the shown hero"));
}

TEST_F(EquipPopUp, TheHeaderShowsBadgeFrameColourDigitsAndSlot) {
    const std::string info = "PanelOne/UIRight/EquipInfo/";
    struct Case {
        int32_t no, refine, fight;
        std::string badge, frame, slot, digits;  // digits: the shown digit sprites' last characters
    };
    // The refine badge begins between 3, which shows none, and 4, which shows "jinglian-4". There
    // are seven digit sprites, so the nine digits of 123456789 are cut to the leading "1234567",
    // while a shorter value such as 1234 leaves the remaining sprites hidden.
    for (const Case& c : {Case{kSword, 3, 1234, "", "gridBg_3", "武器", "1234"},
                          Case{kSword, 4, 123456789, "jinglian-4", "gridBg_3", "武器", "1234567"},
                          Case{kOdd, 0, 0, "", "gridBg_7", "", std::to_string(CommonUtilsEquipRules::CalcEquipFightValue(kOdd))}}) {
        SCOPED_TRACE(std::to_string(c.no) + " refine " + std::to_string(c.refine));
        ASSERT_TRUE(Own({}, {{501, kSword, 1}}));
        EquipDetailShow* show = nullptr;
        if (c.no == kSword) {
            const auto entry = BagItemData::Instance().GetEquipDetailById(501);
            ASSERT_TRUE(entry);
            // The stored record is changed before the pop-up opens, because the header is filled
            // while the piece is being set.
            entry->getEquipInfo()->setRefineLv(c.refine);
            entry->getEquipInfo()->setFightValue(c.fight);
            show = Pop(501, c.no, 1);
        } else {
            show = Pop(0, c.no, 3);  // the bag keeps no piece of quality 7: a preview of the kind
        }
        ASSERT_TRUE(show);
        EXPECT_EQ(Sprite(info + "Quality"), c.badge);
        EXPECT_EQ(Sprite(info + "EquipColor"), c.frame);
        EXPECT_EQ(Text(info + "EquipPosition"), c.slot);
        EXPECT_EQ(Text(info + "EquipProperty"),
                  XmlFile::Instance().GetText("Character") + std::to_string(XmlFile::Instance().GetEquipInfo(c.no)->Character));
        // Rebuilds the number from what is shown: for each active digit object, the last character
        // of its sprite name is the digit. Inactive ones are skipped, so 1234 comes out as four
        // characters.
        std::string digits;
        for (int i = 1; i <= 7; ++i)
            if (Active(info + "FightValue/" + std::to_string(i))) digits += Sprite(info + "FightValue/" + std::to_string(i)).back();
        EXPECT_EQ(digits, c.digits);
        auto* name = At(info + "EquipName")->GetComponent<widgets::UILabel>();
        if (c.no == kSword) {
            EXPECT_EQ(name->color(), (engine::Color{0.0f, 0.57f, 0.9f, 1.0f}));
        } else {
            EXPECT_EQ(name->color(), engine::Color::white) << "quality 7 leaves the template's colour";
        }
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
    // No colour is returned just below and just above the known qualities, which is what leaves
    // the label's own colour alone in the quality 7 case. The slot names end likewise: 8 still has
    // one, 0 and 9 give an empty text.
    EXPECT_FALSE(EquipQualityColor(0));
    EXPECT_FALSE(EquipQualityColor(7));
    EXPECT_EQ(EquipDetailShow::SetEquipType(0), "");
    EXPECT_EQ(EquipDetailShow::SetEquipType(9), "");
    EXPECT_EQ(EquipDetailShow::SetEquipType(8), XmlFile::Instance().GetText("EquipWings"));
}

// Flag 3 is used because it needs no owned piece, so a kind number without a table row reaches the
// header and the list. Neither may depend on the row being there.
TEST_F(EquipPopUp, AMissingRowEmptiesTheHeaderAndStillBuildsTheList) {
    ASSERT_TRUE(Own({}, {}));
    EquipDetailShow* show = Pop(0, 36999999, 3);
    ASSERT_TRUE(show);
    const std::string info = "PanelOne/UIRight/EquipInfo/";
    EXPECT_EQ(Text(info + "EquipName"), "");
    EXPECT_EQ(Sprite(info + "EquipColor"), "");
    EXPECT_FALSE(Active(info + "FightValue/1"));
    XmlFile& t = XmlFile::Instance();
    EXPECT_EQ(Shown(kMainList), (Lines{t.GetText("EquipType_34"), t.GetText("StrengLevel") + "0",
                                       t.GetText("RefininfLevel") + "0"}));
    // With only the title, the strengthen header and the refine header, the lines are 0, 1 and 2.
    // A suit index of 3 therefore matches no line, and nothing is placed or styled as a suit
    // header.
    EXPECT_EQ(show->mHeaders.suit, 3) << "no suit: the suit index is the line count";
}

// The main and the full list of the sample sword, built with the calculator as the pop-up must.
TEST_F(EquipPopUp, TheListsHoldTheReachedSpecialsPlusTheFirstLockedOne) {
    XmlFile& t = XmlFile::Instance();
    EquipProperyCal cal;
    struct Case {
        int32_t no;
        int16_t level;
        int32_t refine;
    };
    // The cases walk the thresholds: 0/0 reaches nothing, 5/1 sits exactly on the first strengthen
    // row, 20/2 has reached both strengthen rows and has none left to offer, and the copied kind
    // tests how a 99 row in the middle is passed over.
    for (const Case c : {Case{kSword, 0, 0}, Case{kSword, 5, 1}, Case{kSword, 20, 2}, Case{kSkip, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.no) + " at " + std::to_string(c.level) + "/" + std::to_string(c.refine));
        ASSERT_TRUE(Own({}, {{501, c.no, 1}}));
        const auto entry = BagItemData::Instance().GetEquipDetailById(501);
        entry->getEquipInfo()->setLevel(c.level);
        entry->getEquipInfo()->setRefineLv(c.refine);
        EquipDetailShow* show = Pop(501, c.no, 1);
        ASSERT_TRUE(show);
        const EquipInfo& row = *t.GetEquipInfo(c.no);
        const auto& s = row.EquipStrengthenList;  // Lv 5 type 4, Lv 20 type 104
        const auto& r = row.EquipRefineList;      // Lv 1, 2, 3
        Lines main{t.GetText("EquipType_34")};
        for (const auto& l : cal.ShowRefFoundationPro(c.level, c.refine, row, true)) main.push_back(l);
        // p, and likewise rr and su below, is the list's size just before its header is pushed,
        // which is that header's index. For the sword at 0/0 the title and seven base lines fill 0
        // to 7, so p is 8.
        const int32_t p = static_cast<int32_t>(main.size());
        main.push_back(t.GetText("StrengLevel") + std::to_string(c.level));
        // Builds one special line the way the pop-up has to. "at" is the piece's level or refine
        // level, and a row counts as locked only while it is below the row's Lv: at level 5 the Lv
        // 5 row gives 5 < 5, false, and is reached. The type argument is 1 for strengthen rows and
        // 2 for refine rows.
        auto special = [&](const auto& e, int32_t at, int32_t type, bool build, bool inactive) {
            return cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, at < e.Lv, type, build, false, inactive, false);
        };
        // Strengthen: the reached ones, then the next one in its locked form.
        size_t reached = c.level >= 20 ? 2 : c.level >= 5 ? 1 : 0;
        for (size_t i = 0; i < reached; ++i) main.push_back(special(s[i], c.level, 1, true, false));
        // The bound matters at level 20: both rows are reached, so there is no next one to read
        // and no locked line is added.
        if (reached < s.size()) main.push_back(special(s[reached], c.level, 1, true, true));
        const int32_t rr = static_cast<int32_t>(main.size());
        main.push_back(t.GetText("RefininfLevel") + std::to_string(c.refine));
        // Expected by hand for refine 1: row 0 (type 3) is reached, row 1 (type 99) adds no line,
        // and row 2 (type 7) is offered in its place, still locked because 1 is below its Lv of 3.
        if (c.no == kSkip) {
            // Refine 1 reached; the 99 row after it passes the offer on to the row after it.
            main.push_back(special(r[0], c.refine, 2, true, false));
            main.push_back(special(r[2], c.refine, 2, false, true));
        } else {
            // Refine 0 adds no reached row, refine 1 adds the first and refine 2 the first two.
            // Only refine 0 gets an offered line after them, so at refine 2 the suit header
            // follows directly on the second row.
            for (int i = 0; i < c.refine; ++i) main.push_back(special(r[static_cast<size_t>(i)], c.refine, 2, true, false));
            // The last row is of type 99: it moves the offer one row on whether or not a row
            // before it was reached, so refine 0 offers the second row, and 1 offers the 99 row,
            // whose text is always empty.
            if (c.refine == 0) main.push_back(special(r[1], c.refine, 2, false, true));
        }
        const int32_t su = static_cast<int32_t>(main.size());
        main.push_back(t.GetText("EquipSuitEffect"));
        for (const auto& l : cal.SetEffectInfo(show->m_equipInfoRe.get(), *t.GetEquipSuitInfo(row.Suit), true, nullptr))
            main.push_back(l);
        // The calculator may return an empty text, and such a line must not appear in the list.
        // The search starts at the second element, so the title is kept whatever it holds.
        main.erase(std::remove(main.begin() + 1, main.end(), std::string()), main.end());
        EXPECT_EQ(Shown(kMainList), main);
        EXPECT_EQ(show->mHeaders.strengthen, p);
        EXPECT_EQ(show->mHeaders.refine, rr);
        EXPECT_EQ(show->mHeaders.suit, su);
        // Each line's place by its section (4 for the title, then -30 i less 2, 8, 14, 20, 26, 32
        // or 38 from the base lines on through each header and its lines), and special lines
        // without the active colour lose the template's outline.
        auto placed = [&](int i) {
            const float down = -30.0f * static_cast<float>(i);
            if (i == 0) return 4.0f;
            if (i < p) return down - 2;
            if (i == p) return down - 8;
            if (i < rr) return down - 14;
            if (i == rr) return down - 20;
            if (i < su) return down - 26;
            if (i == su) return down - 32;
            return down - 38;
        };
        GameObject* grid = At(kMainList);
        ASSERT_TRUE(grid);
        std::vector<float> ys;
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            Transform* line = grid->transform()->GetChild(i);
            // The name is the line's index as text, in step with its place among the children.
            EXPECT_EQ(line->gameObject()->name(), std::to_string(i));
            EXPECT_EQ(line->localPosition().y, placed(i)) << "line " << i;
            ys.push_back(line->localPosition().y);
            auto* label = line->Find("PropertyOLabel")->gameObject()->GetComponent<widgets::UILabel>();
            // Everything after the strengthen header that isn't itself a header, so the suit's
            // lines are included and the base lines are not.
            const bool special = i > p && !EquipPropertyIsHeader(i, show->mHeaders);
            if (i > 0 && i < p) {
                EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Outline) << "line " << i;
            } else if (special) {
                // Whether a line is active can be read from its text, which then starts with the
                // active colour code. The expected list is indexed with the child's number, which
                // works because empty lines were already taken out of it.
                EXPECT_EQ(label->effectStyle, main[static_cast<size_t>(i)].starts_with(kEquipActiveColor)
                                                  ? widgets::UILabel::Effect::Outline
                                                  : widgets::UILabel::Effect::None)
                    << "line " << i;
            }
        }
        if (c.no == kSword && c.level == 0 && c.refine == 0) {
            // Worked out by hand: headers at 8, 10 and 12 of nineteen lines.
            ASSERT_EQ(std::tie(p, rr, su), std::make_tuple(8, 10, 12));
            // These places are written out as numbers so that they don't depend on the formula
            // above. With the suit header at 12 (-392), its lines run from 13 (-428) to 18 (-578).
            EXPECT_EQ(ys, (std::vector<float>{4, -32, -62, -92, -122, -152, -182, -212, -248, -284, -320, -356, -392, -428,
                                              -458, -488, -518, -548, -578}));
        }
        // The full list: every special once, in its inactive form, and the suit without a hero.
        ASSERT_TRUE(world.Tap(std::string(kOne) + "TheQueryButton"));
        Lines full{t.GetText("EquipType_34")};
        for (const auto& l : cal.ShowRefFoundationPro(c.level, c.refine, row, true)) full.push_back(l);
        full.push_back(t.GetText("StrengLevel") + std::to_string(c.level));
        // Unlike in the main list, each row is added whatever the level is, and even a reached one
        // is asked for in the inactive form. The number of special lines here thus doesn't change
        // with the piece's progress.
        for (const auto& e : s) full.push_back(special(e, c.level, 1, true, true));
        full.push_back(t.GetText("RefininfLevel") + std::to_string(c.refine));
        for (const auto& e : r) full.push_back(special(e, c.refine, 2, true, true));
        full.push_back(t.GetText("EquipSuitEffect"));
        for (const auto& l : cal.SetEffectInfo(show->m_equipInfoRe.get(), *t.GetEquipSuitInfo(row.Suit), true, nullptr))
            full.push_back(l);
        // This also removes the refine row of type 99, whose text is empty, so the full list shows
        // one refine line fewer than the table has rows.
        full.erase(std::remove(full.begin() + 1, full.end(), std::string()), full.end());
        EXPECT_EQ(Shown(kFullList), full);
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

// The same pop-up is given a second piece without being closed. The bronze piece has fewer lines
// than the sword, so leftovers would be seen in the count.
TEST_F(EquipPopUp, ARebuildDestroysTheOldLinesFirst) {
    ASSERT_TRUE(Own({}, {{501, kSword, 1}, {502, kBronze, 1}}));
    EquipDetailShow* show = Pop(501, kSword, 1);
    ASSERT_TRUE(show);
    const size_t before = Shown(kMainList).size();
    show->SetEquipDetailInfo(502, kBronze, 1);
    // Counted before any frame has run. Lines that were only marked for destruction and stayed in
    // the grid until the end of the frame would still be counted here, and the new lines would be
    // laid out among them.
    const size_t after = Shown(kMainList).size();
    EXPECT_LT(after, before);
    EXPECT_EQ(after, show->GetEquipPropertyList(nullptr).size()) << "only the new piece's lines";
    world.Step();
    // A frame later the count is unchanged, so the delayed destruction took none of the new lines
    // with it.
    EXPECT_EQ(Shown(kMainList).size(), after);
}

// With flags 1 and 2 the main panel stays where it is and the full list takes the opposite side.
// With flag 3 it stands at the centre, so it must move from 0 to -255 to make room, and goes back
// to 0 when the list closes.
TEST_F(EquipPopUp, TheQueryButtonPlacesTheFullListByFlagAndSoundsOnce) {
    struct Case {
        uint8_t flag;
        float one, two, oneAfter;
    };
    for (const Case c : {Case{1, -255, 255, -255}, Case{2, 255, -255, 255}, Case{3, -255, 255, 0}}) {
        SCOPED_TRACE("flag " + std::to_string(c.flag));
        ASSERT_TRUE(Own({{701, kBronze, 1}}, {{501, kSword, 1}}));
        EquipDetailShow* show = c.flag == 1 ? Pop(501, kSword, 1) : c.flag == 2 ? Pop(701, kBronze, 2) : Pop(0, kSword, 3);
        ASSERT_TRUE(show);
        EXPECT_TRUE(show->m_click);
        ASSERT_TRUE(world.Tap(std::string(kOne) + "TheQueryButton"));
        EXPECT_TRUE(Active("PanelTwo"));
        EXPECT_EQ(X("PanelOne"), c.one);
        EXPECT_EQ(X("PanelTwo"), c.two);
        EXPECT_FALSE(show->m_click) << "the opening sound played once";
        // A second tap while the full list is open must leave m_click false. Only closing the list
        // sets it again.
        ASSERT_TRUE(world.Tap(std::string(kOne) + "TheQueryButton"));
        EXPECT_FALSE(show->m_click);
        ASSERT_TRUE(world.Tap(std::string(kPop) + "PanelTwo/CloseButton2"));
        EXPECT_FALSE(Active("PanelTwo"));
        EXPECT_TRUE(show->m_click) << "the sound may play again";
        EXPECT_EQ(X("PanelOne"), c.oneAfter);
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

TEST_F(EquipPopUp, StrengthenOpensTheForgeOnThePieceAndClosesTheHeroScreen) {
    for (uint8_t flag : {1, 2}) {
        SCOPED_TRACE("flag " + std::to_string(flag));
        ASSERT_TRUE(Own({{701, kBronze, 1}}, {{501, kSword, 1}}));
        EquipDetailShow* show = flag == 1 ? Pop(501, kSword, 1) : Pop(701, kBronze, 2);
        ASSERT_TRUE(show);
        // Keeps the record itself, since the pop-up is destroyed in the step after the tap and
        // must not be read from then on. The forge is then compared by pointer: it has to work on
        // this very record, not on an equal copy.
        const auto piece = show->m_equipInfoRe;
        ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnStrengthen"));
        world.Step();
        Transform* forge = world.mgr().GetOpenUI(NewEquipBuildUIPanel::kPanelName);
        ASSERT_TRUE(forge);
        EXPECT_EQ(forge->gameObject()->GetComponent<NewEquipBuildUIPanel>()->mCurEquipInfoRe, piece);
        EXPECT_FALSE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
        EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
    // A bag entry without its record: the dialog, no forge, the hero screen still closes.
    ASSERT_TRUE(Own({}, {{501, kSword, 1}}));
    EquipDetailShow* show = Pop(501, kSword, 1);
    ASSERT_TRUE(show);
    // Taken away only after the pop-up has opened, which itself needs the record. The pop-up still
    // holds its own reference, so the dialog shows that the button goes by the bag entry.
    BagItemData::Instance().GetEquipDetailById(501)->setEquipInfo(nullptr);
    ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnStrengthen"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("NoEquipStreng"));
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(NewEquipBuildUIPanel::kPanelName));
    EXPECT_FALSE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
}

TEST_F(EquipPopUp, APopUpClosedAndOpenedAgainInOneFrameBindsTheNewObject) {
    ASSERT_TRUE(Own({}, {{501, kSword, 1}, {502, kBronze, 1}}));
    EquipDetailShow* first = Pop(501, kSword, 1);
    ASSERT_TRUE(first);
    // From here until the next step two objects of the same name exist, the closed one and the new
    // one. A look-up by name or a kept reference could still land on the old one.
    world.mgr().CloseUI(EquipDetailShow::kPanelName);  // destroyed at the end of the frame
    Transform* t = world.mgr().OpenUI(EquipDetailShow::kPanelName, true, "", false, 0);
    ASSERT_TRUE(t);
    auto* second = t->gameObject()->GetComponent<EquipDetailShow>();
    ASSERT_NE(second, first);
    second->SetEquipDetailInfo(502, kBronze, 1);
    EXPECT_EQ(EquipDetailShow::get_Instance(), second);
    world.Step();
    EXPECT_EQ(Text("PanelOne/UIRight/EquipInfo/EquipName"), CommonUtilsDisplay::GetEquipName(kBronze, -1));
    EXPECT_FALSE(Shown(kMainList).empty());
    // Asked again after the frame in which the first pop-up was destroyed: its going must not
    // clear the instance that already belongs to the second.
    EXPECT_EQ(EquipDetailShow::get_Instance(), second);
}

TEST_F(EquipPopUp, AButtonNotInTheTableOnlyPlaysItsSound) {
    ASSERT_TRUE(Own({}, {{501, kSword, 1}}));
    EquipDetailShow* show = Pop(501, kSword, 1);
    ASSERT_TRUE(show);
    GameObject* stray = GameObject::Create("Stray");
    // An unknown object and a null one must both be accepted, and neither may close the pop-up or
    // the hero screen behind it.
    show->OnBuildClick(stray);
    show->OnBuildClick(nullptr);
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
    engine::DestroyImmediate(stray);
}

// ---- wear and take off against a game peer ----

class EquipPopUpRequests : public EquipPopUp {
protected:
    // GoogleTest runs this after the base constructor, so the tables and the world are ready. The
    // message configuration is loaded before the connection is made, and frames are stepped while
    // the client connects.
    void SetUp() override {
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Runs before any destructor, so the client lets go of its connection while the peer, a member
    // of this class, still exists.
    void TearDown() override { testing::ResetGameConnection(); }
    // The body of the last 0xA453 at the peer (after the head).
    std::vector<uint8_t> Sent() {
        // Each match overwrites the one before, so the last request remains. The result is empty
        // if none has arrived.
        std::vector<uint8_t> payload;
        for (const auto& r : peer.received())
            if (r.id == 0xA453) payload = r.payload;
        return payload;
    }
    size_t SentCount() {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == 0xA453;
        return n;
    }
    // OperateEquipReq: heroId 11, equipId text (length, bytes), equipType 0, action.
    static std::vector<uint8_t> Body(const std::string& id, uint8_t action) {
        // The hero id is four bytes with the highest first, and the text length two bytes, of
        // which only the low one is filled, enough for the short ids used here. Body("501", 1) is
        // 0 0 0 11, 0 3, the three characters, 0, 1: eleven bytes.
        std::vector<uint8_t> body{0, 0, 0, 11, 0, static_cast<uint8_t>(id.size())};
        std::copy(id.begin(), id.end(), std::back_inserter(body));
        body.push_back(0);
        body.push_back(action);
        return body;
    }
    static bool EndsWith(const std::vector<uint8_t>& payload, const std::vector<uint8_t>& body) {
        // Only the tail is compared because the payload begins with a head. The size is tested
        // first, as stepping back further than the payload's start would be invalid.
        return payload.size() >= body.size() &&
               std::equal(body.begin(), body.end(), payload.end() - static_cast<long>(body.size()));
    }
    peers::GamePeer peer;
};

// The level needed comes from the piece's row and is held against the main hero's 25: the copy
// asks for 30 and is refused with a tip, the sword asks for 10 and is sent.
TEST_F(EquipPopUpRequests, WearSendsAtTheRowsLevelAndRefusesBelowIt) {
    ASSERT_TRUE(Own({}, {{501, kSword, 1}, {502, kHigh, 1}}));
    ASSERT_TRUE(Pop(502, kHigh, 1));
    ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnEquip"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("rolelv_not_enough"));
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName)) << "the pop-up stays";
    world.mgr().CloseUI(EquipDetailShow::kPanelName);
    world.Step();
    ASSERT_TRUE(Pop(501, kSword, 1));
    ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnEquip"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA453));
    EXPECT_TRUE(EndsWith(Sent(), Body("501", 1)));
    // Counted after the accepted request has arrived. A request sent by the refused tap would have
    // come earlier on the same connection, so it would make this 2.
    EXPECT_EQ(SentCount(), 1u) << "nothing was sent below the level";
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    // The peer has no answer prepared for this request, so the test ends the client's waiting
    // screen itself.
    NetDelayMgr::Instance().CloseLoadingUI();
}

// The bag holds one piece, so the level alone decides whether there is room. It is switched while
// the pop-up is open, and the second tap on the same button goes through: the room is worked out
// at each tap, not when the pop-up opens.
TEST_F(EquipPopUpRequests, TakeOffChecksTheBagsRoomFirst) {
    ASSERT_TRUE(Own({{701, kBronze, 1}}, {{501, kSword, 1}}));
    ShopPaymentData::set_CURRENT_VIP_LEVEL(kVipFull);  // room for 1: the bag is full
    ASSERT_TRUE(Pop(701, kBronze, 2));
    ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnOffload"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("HeroDetailPanel_BagIsFull"));
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    ShopPaymentData::set_CURRENT_VIP_LEVEL(kVipRoomy);
    ASSERT_TRUE(world.Tap(std::string(kOne) + "UIRight/BtnOffload"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA453));
    EXPECT_TRUE(EndsWith(Sent(), Body("701", 2)));
    EXPECT_EQ(SentCount(), 1u);
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace
}  // namespace game::equip_detail_show_test
