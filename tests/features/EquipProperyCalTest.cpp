// The equipment attribute calculator against hand-worked values. Texts are marked so a line
// shows which key made it: the text of key k is "<k>", and "<k:a>" with argument a.
#include "features/equip/EquipProperyCal.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::equip_propery_cal_test {
namespace {

using Lines = std::vector<std::string>;

// The suit string built in SetUp spells out kP, kShield and kHelm as digits, so a number changed
// here must be changed there and in the altered suit list further down. kQ belongs to no suit.
constexpr int32_t kP = 36100101, kQ = 36100102, kShield = 36100202, kHelm = 36100303;
// One id ties the hero record, its key in the hero dictionary and the owner stored in each worn
// piece; the suit count needs all three to agree.
constexpr int32_t kHeroId = 11;

// A heroId of 0 stands for a piece lying in the bag. The second and third arguments are the
// strengthen level and the refine level, which feed different parts of the sums.
std::shared_ptr<EquipInfoRe> Piece(int32_t no, int16_t strengthen, int32_t refine, int32_t heroId = 0) {
    auto piece = std::make_shared<EquipInfoRe>();
    piece->setEquipNo(no);
    piece->setLevel(strengthen);
    piece->setRefineLv(refine);
    piece->setHeroId(heroId);
    return piece;
}

// Strengthen and refine stay 0 because the suit expectations depend on which numbers are worn, not
// on their levels.
std::shared_ptr<EquipDetailRe> Worn(int32_t no) {
    auto detail = std::make_shared<EquipDetailRe>();
    detail->setEquipInfo(Piece(no, 0, 0, kHeroId));
    return detail;
}

class EquipProperyCalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are a process-wide singleton, so rows left by an earlier test must go before
        // new ones are added.
        XmlFile::Reset();
        XmlFile& t = XmlFile::Instance();
        TableMap<std::string, std::string> texts;
        for (const char* key : {"FoundationHp", "PhysicalAttack", "FoundationAttack", "FoundationMagAttack",
                                "FoundationAttDef", "FoundationMagDef", "FoundationAD", "EquipType_25", "StrengLvGoo3",
                                "RefHp", "EquipType_6", "EquipType_7"})
            texts.Add(key, "<" + std::string(key) + ">");
        // These texts carry the {@0} placeholder the calculator fills. Where it leaves the
        // placeholder alone, the marker stays visible in the expected line.
        for (const char* key : {"EquipType_16", "EquipType_104", "StrengLvGo1", "StrengLvGo2", "StrengLvGo4"})
            texts.Add(key, "<" + std::string(key) + ":{@0}>");
        t.set_Language(std::move(texts));

        // Type 1 and Character 7 select the growth entries below. Hp, Attack, MagicDef and Ad are
        // the only stats set, so these four alone produce lines.
        EquipInfo p;
        p.No = kP;
        p.Type = 1;
        p.Character = 7;
        p.Suit = 3;
        p.Hp = 100;
        p.Attack = 40;
        p.MagicDef = 30;
        p.Ad = 12;
        p.Name2 = "Sword";
        auto refine = [](int32_t lv, int32_t hp, int32_t attack, int32_t magicDef, int32_t ad, int32_t type,
                         int32_t effect) {
            EquipInfo::EquipRefine r;
            r.Lv = lv;
            r.Hp = hp;
            r.Attack = attack;
            r.MagicDef = magicDef;
            r.Ad = ad;
            r.RefineType = type;
            r.Effect = effect;
            return r;
        };
        // A row's stats are multiplied by the refine level, not summed over the rows: at level 3
        // Hp gains 3 x 15 = 45, where a sum would give 7 + 7 + 15 = 29. Types 3 and 7 have a text,
        // and 99 must never show.
        p.EquipRefineList = {refine(1, 7, 2, 1, 0, 3, 50), refine(2, 7, 5, 0, 1, 99, 0), refine(3, 15, 0, 4, 0, 7, 5)};
        // The first amount is a fraction that prints as a percentage (0.05 becomes 5), the second
        // prints as it is. Type 50 has no text, so the expected extras hold three lines for four
        // entries.
        p.EquipExtraTypeList = {{16, 0.05f}, {6, 1.5f}, {104, 12}, {50, 3}};
        // The tests pass this copy directly and may alter their own copies of it; the row added to
        // the table serves lookups by number, such as the names in a suit.
        p_ = p;
        t.AddEquipInfo(p);

        // Type 3 has no entry in the growth row, and Attack and MagicDef stay unset, so their
        // lines are expected to be absent, not zero.
        EquipInfo q;
        q.No = kQ;
        q.Type = 3;
        q.Character = 7;
        q.Hp = 50;
        q.Ad = 8;
        q_ = q;
        t.AddEquipInfo(q);
        for (auto [no, name] : {std::pair{kShield, "Shield"}, std::pair{kHelm, "Helm"}}) {
            EquipInfo row;
            row.No = no;
            row.Type = 2;
            row.Suit = 3;
            row.Name2 = name;
            t.AddEquipInfo(row);
        }

        EquipEffectInfo growth;
        growth.No = 7;
        // The two type 1 entries differ so that a test shows whether the first or the last was
        // used. The type 2 entry between them is all nines and would stand out if the type were
        // ignored.
        growth.effectList = {{1, 5, 3, 2, 0, 0, 2}, {2, 9, 9, 9, 9, 9, 9}, {1, 6, 4, 0, 0, 0, 3}};
        t.AddEquipEffectInfo(growth);

        suit_.No = 3;
        suit_.Name = "Iron";
        suit_.EquipID = "36100101,36100202,36100303";
        // In each entry the last three numbers are the pieces needed, the attribute type and the
        // amount: two pieces give type 3 with 200, three pieces give type 104 with 15.
        suit_.ItemList = {{1, "", 2, 3, 200}, {2, "", 3, 104, 15}};

        // The main hero, of hero type 2 (equipment names are its variant), wearing the piece.
        HeroInfo row;
        row.No = 30000002;
        row.Type = 2;
        t.AddHeroInfo(row);
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(kHeroId);
        info->setHeroNo(30000002);
        info->setDeployStatus(1);
        hero_ = std::make_shared<HeroDetailRe>();
        hero_->setHeroId(kHeroId);
        hero_->setHeroInfo(info);
        // The dictionary and the fixture share this one hero object, so equipment set later
        // through Wear is seen by the calculator without adding the hero again.
        HeroData::Instance().GetHeroDic().Add(kHeroId, hero_);
    }
    void TearDown() override {
        HeroData::Instance().Clear();
        XmlFile::Reset();
    }
    // Replaces the whole equipment list, so a second call states the full set again instead of
    // adding to the first.
    void Wear(std::initializer_list<int32_t> numbers) {
        RecordList<EquipDetailRe> list;
        for (int32_t no : numbers) list.push_back(Worn(no));
        hero_->setEquipList(std::move(list));
    }

    EquipProperyCal cal;
    EquipInfo p_, q_;
    EquipSuitInfo suit_;
    std::shared_ptr<HeroDetailRe> hero_;
};

TEST_F(EquipProperyCalTest, ForgeHeadValuesAndIncreases) {
    // Growth of type 1 is its last entry (Hp 6, Attack 4, Ad 0, MagicDef 3); refine row 2
    // adds Hp 7, Attack 5, Ad 1 per refine level.
    auto p = Piece(kP, 10, 2);
    // Each value is followed by its increase over 3 levels. Hp is 100 + 10 x 6 + 2 x 7 = 174 and
    // gains 3 x 6 = 18. Ad is 12 + 2 x 1 = 14 and gains 0, which is still listed because the stat
    // itself is not zero.
    EXPECT_EQ(cal.ShowFoundationPro(p.get(), p_, false, 3),
              (Lines{"<FoundationHp>174", "18", "<PhysicalAttack>90", "12", "<FoundationMagDef>60", "9",
                     "<FoundationAD>14", "0"}));
    EXPECT_EQ(cal.ShowFoundationPro(p.get(), p_, true, 3),
              (Lines{"<FoundationHp>174", "<PhysicalAttack>90", "<FoundationMagDef>60", "<FoundationAD>14"}));
    // Without a piece there is no level to count from, so the base values come back and the
    // increases are left out even though the flag asks for them.
    EXPECT_EQ(cal.ShowFoundationPro(nullptr, p_, false, 3),
              (Lines{"<FoundationHp>100", "<PhysicalAttack>40", "<FoundationMagDef>30", "<FoundationAD>12"}));
    // No growth entry of type 3: ad grows by 1 a level, the others not at all.
    auto q = Piece(kQ, 4, 0);
    // Ad is 8 + 4 x 1 = 12 and gains 3 x 1 = 3.
    EXPECT_EQ(cal.ShowFoundationPro(q.get(), q_, false, 3), (Lines{"<FoundationHp>50", "0", "<FoundationAD>12", "3"}));
}

TEST_F(EquipProperyCalTest, RefinePageAtAndBelowTheLastLevel) {
    const std::string special = "[474747]<EquipType_7>5[-][983d00]<StrengLvGo2:3>[-]";
    struct Case {
        int32_t refine;
        Lines below, last;
    };
    // The green figure is the next refine row's own stat, not the difference between two totals.
    // From level 2 to 3 Hp shows +15, while the total goes from 174 to 100 + 60 + 45 = 205. With
    // no row after level 3, the page below the last level is empty there.
    const Case cases[] = {
        {0,
         {"[692c00]<EquipType_25>12[-][008000] +0[-]", "[692c00]<FoundationHp>160[-][008000] +7[-]",
          "[692c00]<PhysicalAttack>80[-][008000] +2[-]", "[692c00]<FoundationMagDef>60[-][008000] +1[-]"},
         {"[692c00]<EquipType_25>12[-]", "[692c00]<FoundationHp>160[-]", "[692c00]<FoundationAttack>80[-]",
          "[692c00]<FoundationMagDef>60[-]", "[692c00]<StrengLvGoo3>[-]"}},
        {1,
         {"[692c00]<EquipType_25>12[-][008000] +1[-]", "[692c00]<FoundationHp>167[-][008000] +7[-]",
          "[692c00]<PhysicalAttack>82[-][008000] +5[-]", "[692c00]<FoundationMagDef>61[-][008000] +0[-]", special},
         {}},
        {2,
         {"[692c00]<EquipType_25>14[-][008000] +0[-]", "[692c00]<FoundationHp>174[-][008000] +15[-]",
          "[692c00]<PhysicalAttack>90[-][008000] +0[-]", "[692c00]<FoundationMagDef>60[-][008000] +4[-]", special},
         {}},
        {3,
         {},
         {"[692c00]<EquipType_25>12[-]", "[692c00]<FoundationHp>205[-]", "[692c00]<FoundationAttack>80[-]",
          "[692c00]<FoundationMagDef>72[-]", "[692c00]<StrengLvGoo3>[-]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("refine level " + std::to_string(c.refine));
        auto piece = Piece(kP, 10, c.refine);
        EXPECT_EQ(cal.ShowRefineFoundationPro(*piece, p_), c.below);
        // The final page is compared only for levels 0 and 3. The empty lists under levels 1 and 2
        // are fillers, not a claim that the page is empty there.
        if (c.refine == 0 || c.refine == 3) {
            EXPECT_EQ(cal.GetRefineFoundationPro(*piece, p_), c.last);
        }
    }
    // A negative refine level yields no lines at all, not even the base stats.
    EXPECT_EQ(cal.GetRefineFoundationPro(*Piece(kP, 10, -1), p_), Lines{});
}

TEST_F(EquipProperyCalTest, RefineScoreHalvesTheRatesTowardZero) {
    // The effect of type 3 joins Hp before the division by ten: 57 / 10 gives 5, then 2 and 1 make
    // 8. Divided separately, 7 / 10 would drop to 0.
    EXPECT_EQ(cal.ShowRefFoundationPro(1, p_), 8);  // 0 + (7 + 50) / 10 + 2 + 1
    EXPECT_EQ(cal.ShowRefFoundationPro(2, p_), 6);  // 1 + 0 + 5 + 0
    EXPECT_EQ(cal.ShowRefFoundationPro(3, p_), 7);  // 0 + 1 + 0 + 4 + 5 / 2
    EquipInfo rates = p_;
    EquipInfo::EquipRefine r;
    r.Lv = 9;
    r.RefineType = 6;
    r.Effect = -3;
    rates.EquipRefineList = {r};
    // -3 / 2 truncates to -1; rounding down would give -2.
    EXPECT_EQ(cal.ShowRefFoundationPro(9, rates), -1);
}

TEST_F(EquipProperyCalTest, DetailLinesAndExtras) {
    const Lines extrasBuild{"[0065C4]<EquipType_16:5>[-]", "[0065C4]<EquipType_6>1.5[-]", "[0065C4]<EquipType_104:12>[-]"};
    const Lines extrasPlain{"[0065C4]<EquipType_16:5>[-]", "[0065C4]<EquipType_6>1.5[-]", "<EquipType_104:12>"};
    auto with = [](Lines base, const Lines& extras) {
        base.insert(base.end(), extras.begin(), extras.end());
        return base;
    };
    // Unrefined: the first growth entry (Hp 5, Attack 3, Ad 2, MagicDef 2), coloured always.
    EXPECT_EQ(cal.ShowRefFoundationPro(10, 0, p_, false),
              with({"[0065C4]<FoundationAD>32[-]", "[0065C4]<FoundationHp>150[-]", "[0065C4]<FoundationAttack>70[-]",
                    "[0065C4]<FoundationMagDef>50[-]"},
                   extrasPlain));
    // At strengthen level 0 the growth adds nothing and the base values show through.
    EXPECT_EQ(cal.ShowRefFoundationPro(0, 0, p_, false),
              with({"[0065C4]<FoundationAD>12[-]", "[0065C4]<FoundationHp>100[-]", "[0065C4]<FoundationAttack>40[-]",
                    "[0065C4]<FoundationMagDef>30[-]"},
                   extrasPlain));
    // Refined: the last growth entry and the refine row, coloured only for the forge.
    EXPECT_EQ(cal.ShowRefFoundationPro(10, 2, p_, true),
              with({"[0065C4]<FoundationAD>14[-]", "[0065C4]<FoundationHp>174[-]", "[0065C4]<FoundationAttack>90[-]",
                    "[0065C4]<FoundationMagDef>60[-]"},
                   extrasBuild));
    EXPECT_EQ(cal.ShowRefFoundationPro(10, 2, p_, false),
              with({"<FoundationAD>14", "<FoundationHp>174", "<FoundationAttack>90", "<FoundationMagDef>60"}, extrasPlain));
}

TEST_F(EquipProperyCalTest, SpecialAttributeForms) {
    const std::string b = "<RefHp>120", c = "<StrengLvGo1:5>";
    struct Case {
        // This order differs from the parameter order of ShowRefineType, which takes refineType
        // second and type after show; the call in the loop rearranges them.
        int32_t level, type, refineType;
        // Despite its name, show set to true gives the locked form: grey, with the unlock
        // condition, and empty unless isShowInactive is also set. With show false the attribute
        // counts as unlocked.
        bool show, isBuild, isShow, isShowInactive, isForging;
        std::string expected;
    };
    const Case cases[] = {
        // The six forms of an attribute unlocking at strengthen level 5.
        {5, 1, 3, false, true, true, true, true, ""},
        {5, 1, 3, false, true, false, false, false, "[0065C4]" + b + "[-]"},
        {5, 1, 3, false, false, false, false, false, b},
        {5, 1, 3, false, true, false, false, true, "[474747][0065C4]" + b + "[-][-][983d00]" + c + "[-]"},
        {5, 1, 3, true, true, false, false, false, ""},
        {5, 1, 3, true, true, false, true, false, "[474747]" + b + c + "[-]"},
        {5, 1, 3, true, true, false, true, true, "[474747]" + b + "[-][983d00]" + c + "[-]"},
        // Level limits per kind; none for suit pieces.
        {60, 1, 3, false, false, false, true, false, b},
        {61, 1, 3, false, false, false, true, false, ""},
        {7, 2, 3, false, false, false, true, false, b},
        {8, 2, 3, false, false, false, true, false, ""},
        {200, 4, 3, false, false, false, true, false, b},
        // The reserved number never shows; numbers without a key keep their unlock condition.
        {5, 1, 99, true, true, false, true, true, ""},
        {5, 1, 0, true, true, false, true, false, "[474747]" + c + "[-]"},
        {5, 1, 50, true, true, false, true, false, "[474747]" + c + "[-]"},
        // 16 places the amount into its text when active only.
        {5, 1, 16, false, true, false, true, false, "[0065C4]<EquipType_16:120>[-]"},
        {5, 1, 16, true, true, false, true, false, "[474747]<EquipType_16:{@0}>120" + c + "[-]"},
    };
    for (const Case& k : cases) {
        // The trace prints the expected text, which several cases share, so a failure may need the
        // actual value to tell them apart.
        SCOPED_TRACE(k.expected);
        EXPECT_EQ(cal.ShowRefineType(k.level, k.refineType, 120, k.show, k.type, k.isBuild, k.isShow, k.isShowInactive,
                                     k.isForging),
                  k.expected);
    }
}

TEST_F(EquipProperyCalTest, SuitLinesCountTheWornPieces) {
    const std::string active = "[0065C4]<RefHp>200[-]";
    Wear({kP, kShield});
    auto worn = Piece(kP, 0, 0, kHeroId);
    // Two worn pieces reach the first bonus, which turns blue and drops its condition. The second
    // needs three, so it stays grey and names that number.
    EXPECT_EQ(cal.SetEffectInfo(worn.get(), suit_),
              (Lines{"[0065C4]Iron ([-][fff2c4][-][ca1b00]2[-][0065C4]/3)[-]", "[0065C4]Sword[-]", "[0065C4]Shield[-]",
                     "[474747]Helm[-]", active, "[474747]<EquipType_104:15><StrengLvGo4:3>[-]"}));
    // The third argument removes the blue around the title but keeps the colours of the count.
    EXPECT_EQ(cal.SetEffectInfo(worn.get(), suit_, false).front(), "Iron ([fff2c4][-][ca1b00]2[-]/3)");

    // In the bag: one piece counts, only it is blue.
    auto bag = Piece(kP, 0, 0, 0);
    // The hero still wears two pieces at this point. The owner id of 0 keeps them out of the
    // count, so even the two-piece bonus is locked.
    EXPECT_EQ(cal.SetEffectInfo(bag.get(), suit_),
              (Lines{"[0065C4]Iron ([-][fff2c4][-][ca1b00]1[-][0065C4]/3)[-]", "[0065C4]Sword[-]", "[474747]Shield[-]",
                     "[474747]Helm[-]", "[474747]<RefHp>200<StrengLvGo4:2>[-]",
                     "[474747]<EquipType_104:15><StrengLvGo4:3>[-]"}));

    Wear({kP, kShield, kHelm});
    const Lines full = cal.SetEffectInfo(worn.get(), suit_);
    // A complete suit uses another title form, with the count in a single colour.
    EXPECT_EQ(full.front(), "[0065C4]Iron[-][0065C4] (3/3)[-]");
    EXPECT_EQ(full.back(), "[0065C4]<EquipType_104:15>[-]");
    EXPECT_EQ(cal.SetEffectInfo(worn.get(), suit_, false).front(), "Iron[0065C4] (3/3)[-]");

    // Another player's hero, given by the caller.
    HeroData::Instance().Clear();
    HeroData::Instance().GetHeroDic().Add(kHeroId, hero_);  // the viewed hero's type names the pieces
    // The registered hero still wears all three pieces while this copy gets two, so a count of 2
    // in the title proves that the hero passed in was counted and not the one in the dictionary.
    auto other = std::make_shared<HeroDetailRe>(*hero_);
    RecordList<EquipDetailRe> otherList{Worn(kP), Worn(kShield)};
    other->setEquipList(std::move(otherList));
    auto foreign = Piece(kP, 0, 0, 999);
    EXPECT_EQ(cal.SetEffectInfo(foreign.get(), suit_, true, other.get()).front(),
              "[0065C4]Iron ([-][fff2c4][-][ca1b00]2[-][0065C4]/3)[-]");
}

TEST_F(EquipProperyCalTest, SuitListsAreReadSafely) {
    Wear({kP});
    auto worn = Piece(kP, 0, 0, kHeroId);
    // A number listed twice is blue twice and never grey; a piece text that is no number or
    // names no row is skipped.
    suit_.EquipID = "36100101,36100101,abc,99999999,36100303";
    const Lines lines = cal.SetEffectInfo(worn.get(), suit_);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4),
              (Lines{"[0065C4]Sword[-]", "[0065C4]Sword[-]", "[474747]Helm[-]"}));
    // One title, three readable pieces and two bonuses make six lines.
    EXPECT_EQ(lines.size(), 6u);

    suit_.EquipID.clear();
    // Without a piece list the bonuses are dropped too, although both entries are still there.
    EXPECT_EQ(cal.SetEffectInfo(worn.get(), suit_).size(), 1u);  // the title alone
    suit_.ItemList.clear();
    EXPECT_EQ(cal.SetEffectInfo(worn.get(), suit_), Lines{});
    EXPECT_EQ(cal.SetEffectInfo(nullptr, suit_), Lines{});
}

TEST_F(EquipProperyCalTest, MissingGrowthAndHugeValuesStayDefined) {
    EquipInfo lost = q_;
    lost.Character = 404;  // no growth row: growth 0 (ad's 1 in the forge head)
    auto piece = Piece(kQ, 4, 0);
    // Ad is 8 + 4 x 1 = 12 in the forge head, while the refine page below has no such fallback and
    // stays at 8.
    EXPECT_EQ(cal.ShowFoundationPro(piece.get(), lost, true, 1), (Lines{"<FoundationHp>50", "<FoundationAD>12"}));
    EXPECT_EQ(cal.GetRefineFoundationPro(*piece, lost),
              (Lines{"[692c00]<EquipType_25>8[-]", "[692c00]<FoundationHp>50[-]", "[692c00]<StrengLvGoo3>[-]"}));
    // Sums of table values wrap as 32-bit values.
    EquipInfo huge = p_;
    huge.Hp = INT32_MAX;
    auto strong = Piece(kP, 1, 0);
    // One strengthen level adds the growth of 6: the first step past INT32_MAX lands on INT32_MIN,
    // and the other five give INT32_MIN + 5.
    EXPECT_EQ(cal.ShowFoundationPro(strong.get(), huge, true, 1).front(), "<FoundationHp>" + std::to_string(INT32_MIN + 5));
}

// The bundled tables, read as the client reads them: the dark iron sword at strengthen 5 and
// refine 1, worn with the armour by the main hero.
TEST(EquipProperyCalBundled, TheSampleSwordsLinesFromTheShippedTables) {
    // This test stands outside the fixture, so it clears the shared tables itself before loading
    // and again at the end.
    XmlFile::Reset();
    TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    LoadDataFormXML& load = LoadDataFormXML::Instance();
    ASSERT_TRUE(load.LoadTextConfig());
    ASSERT_TRUE(load.LoadEquipInfoConfig());
    ASSERT_TRUE(load.LoadEquipEffectInfoConfig());
    ASSERT_TRUE(load.LoadEquipSuitInfoConfig());
    ASSERT_TRUE(load.LoadHeroInfo());
    const XmlFile& t = XmlFile::Instance();
    const EquipInfo* sword = t.GetEquipInfo(36000101);
    const EquipSuitInfo* suit = t.GetEquipSuitInfo(11);
    // Both pointers are dereferenced below, so a missing row has to stop the test here. They point
    // to table rows and are used only before the final Reset.
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(suit, nullptr);

    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(kHeroId);
    info->setHeroNo(30000002);
    info->setDeployStatus(1);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(kHeroId);
    hero->setHeroInfo(info);
    // Two of the suit's three pieces are worn, which gives the 2/3 in the title. Their levels stay
    // 0; the levels under test come from the separate piece below.
    RecordList<EquipDetailRe> list{Worn(36000101), Worn(36000102)};
    hero->setEquipList(std::move(list));
    HeroData::Instance().GetHeroDic().Add(kHeroId, hero);

    EquipProperyCal cal;
    auto piece = Piece(36000101, 5, 1, kHeroId);
    // The forge head: hit points 100 + 6 x 5 + 7 x 1, and 6 more a level.
    EXPECT_EQ(cal.ShowFoundationPro(piece.get(), *sword, false, 1).at(0), "生命 137");
    const Lines detail = cal.ShowRefFoundationPro(5, 1, *sword, true);
    ASSERT_GE(detail.size(), 2u);
    EXPECT_EQ(detail[0], "[0065C4]护甲 12[-]");
    EXPECT_EQ(detail[1], "[0065C4]生命 137[-]");
    EXPECT_EQ(detail.back(), "[0065C4]物攻 +12%[-]");
    EXPECT_EQ(cal.SetEffectInfo(piece.get(), *suit).front(), "[0065C4]玄铁套装 ([-][fff2c4][-][ca1b00]2[-][0065C4]/3)[-]");
    HeroData::Instance().Clear();
    XmlFile::Reset();
}

}  // namespace
}  // namespace game::equip_propery_cal_test
