// The display and scene helpers: names and icons by the viewed hero, colours and label styles,
// durations and numbers, child lookups, layers and lightmaps, UI effects, and the hero and NPC
// models placed before the model cameras from the bundled resources.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/REZIRurizoDivev.h"
#include "core/CommonUtils.h"
#include "model/CommonData.h"
#include "model/HeroData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Application.h"
#include "ui/StringUtils.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::common_utils_display_test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Type = CommonUtilsDisplay::UIPanelType;

// The display helpers look layers up by name, so the fixture ties these numbers to names before
// each test and blanks them afterwards.
constexpr int kNgui = 8, kModel = 9, kNpcModel = 10;

// The id and the number are set to the same value, so the hero can be found by either. A
// deployStatus of 1 is what the tests use for the main hero; the inspected hero gets 0.
std::shared_ptr<HeroDetailRe> Hero(int32_t heroNo, int16_t deployStatus) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroNo);
    info->setHeroNo(heroNo);
    info->setDeployStatus(deployStatus);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(heroNo);
    hero->setHeroInfo(info);
    return hero;
}

// An empty art is enough for tests that only read names or types. The model tests pass the name of
// a model to load.
HeroInfo HeroRow(int32_t no, int32_t type, std::string name, std::string art = "") {
    HeroInfo row;
    row.No = no;
    row.Type = type;
    row.Name = std::move(name);
    row.Art = std::move(art);
    return row;
}

// Compares each axis within 0.001, since positions and angles pass through float arithmetic on
// their way into a transform.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Gives each test clean tables, resources and atlases plus named layers. The helpers under test
// read all of these from process-wide singletons, so whatever one test leaves there would be seen
// by the next.
class DisplayTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the base tear-down last, so the resets here and in
        // TearDown take place between the two.
        EngineTest::SetUp();
        XmlFile::Reset();
        ResourcesManager::Reset();
        widgets::UIAtlas::ClearCache();
        engine::LayerMask::SetLayerName(kNgui, "NGUI");
        engine::LayerMask::SetLayerName(kModel, "Model");
        engine::LayerMask::SetLayerName(kNpcModel, "NpcModel");
    }
    void TearDown() override {
        for (int layer : {kNgui, kModel, kNpcModel}) engine::LayerMask::SetLayerName(layer, "");
        // An inspected hero left in place would win over the main hero in a later test and change
        // its equipment names and icons.
        CommonData::Instance().set_OtherHeroInfoRe(nullptr);
        HeroData::Instance().Clear();
        XmlFile::Reset();
        ResourcesManager::Reset();
        EngineTest::TearDown();
    }
    // Children are appended in call order, which tests that check sibling order rely on. Passing
    // false keeps the child's local placement instead of its world placement.
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Being a fixture member, the capture exists before SetUp and lasts past TearDown, so messages
    // logged during the whole test body are there to check.
    testsupport::LogCapture log;
};

// ---- names and icons -------------------------------------------------------------------------

class NamesTest : public DisplayTest {
protected:
    // Adds one equipment, one treasure and one prop, and heroes of types 2, 3 and 4. Rows for
    // 30000001, 30000003 and 30000005 are left out, which MainHeroNames depends on.
    void SetUp() override {
        DisplayTest::SetUp();
        XmlFile& tables = XmlFile::Instance();
        EquipInfo equip;
        equip.No = 36000001;
        // The digit in each column name is the hero type it serves: Name2 and Icon2 for type 2, up
        // to Name5 and Icon5 for type 5. All the values differ, so a wrong column shows at once.
        equip.Name2 = "战士之剑", equip.Name3 = "法师之杖", equip.Name4 = "射手之弓", equip.Name5 = "骑士之枪";
        equip.Icon2 = "36000001_w", equip.Icon3 = "36000001_m", equip.Icon4 = "36000001_a", equip.Icon5 = "36000001_k";
        tables.AddEquipInfo(equip);
        MagicInfo magic;
        magic.no = 71000001;
        magic.name = "火焰法宝";
        tables.AddMagicInfo(magic);
        PropInfo prop;
        prop.no = 38300021;
        prop.name = "体力药水";
        tables.AddPropInfo(prop);
        tables.AddHeroInfo(HeroRow(35000009, 2, "红脸将军"));
        tables.AddHeroInfo(HeroRow(30000002, 3, "莫雯"));
        tables.AddHeroInfo(HeroRow(30000004, 4, "凯莎莉"));
    }
};

// The leading digits of the number choose the table: 36 equipment, 71 treasure, 38 prop and 35
// hero. The main hero has to be in place first, because an equipment's name depends on the hero's
// type.
TEST_F(NamesTest, ItemNamesByKind) {
    HeroData::Instance().GetHeroDic().Add(30000002, Hero(30000002, 1));  // main hero of type 3
    EXPECT_EQ(CommonUtilsDisplay::GetItemNameByNo(36000001), "法师之杖");
    EXPECT_EQ(CommonUtilsDisplay::GetItemNameByNo(71000001), "火焰法宝");
    EXPECT_EQ(CommonUtilsDisplay::GetItemNameByNo(38300021), "体力药水");
    EXPECT_EQ(CommonUtilsDisplay::GetItemNameByNo(35000009), "红脸将军");
    // The first four have a known prefix but no row; 12345 has no known prefix. Both cases give an
    // empty name.
    for (int32_t unknown : {36009999, 71009999, 38399999, 35009999, 12345})
        EXPECT_EQ(CommonUtilsDisplay::GetItemNameByNo(unknown), "") << unknown;
}

// Follows the order in which the hero type is chosen: an explicit type, then the inspected hero,
// then the main hero. The steps build on each other, so the two heroes must be added in this
// order.
TEST_F(NamesTest, EquipNameAndIconFollowTheViewedHero) {
    const std::pair<int32_t, const char*> byType[] = {{2, "战士之剑"}, {3, "法师之杖"}, {4, "射手之弓"}, {5, "骑士之枪"},
                                                      {1, ""},         {6, ""}};
    // Types 1 and 6 have no column in the equipment row and give an empty name.
    for (auto [type, name] : byType) EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36000001, type), name) << type;
    EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36009999, 2), "");

    // No hero known: no type, no name.
    EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36000001, -1), "");
    EXPECT_EQ(CommonUtilsDisplay::GetEquipIconSpriteName(36000001), "");
    // The main hero (type 3).
    HeroData::Instance().GetHeroDic().Add(30000002, Hero(30000002, 1));
    // A type of -1 leaves the choice to the viewed hero. Hero 30000002 has a row of type 3, so
    // Name3 and Icon3 come back.
    EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36000001, -1), "法师之杖");
    EXPECT_EQ(CommonUtilsDisplay::GetEquipIconSpriteName(36000001), "36000001_m");
    // Another player's hero under inspection (type 4) comes first.
    CommonData::Instance().set_OtherHeroInfoRe(Hero(30000004, 0));
    // The main hero is still in the dictionary here. The inspected one, 30000004 of type 4, takes
    // precedence, so Name4 and Icon4 are used.
    EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36000001, -1), "射手之弓");
    EXPECT_EQ(CommonUtilsDisplay::GetEquipIconSpriteName(36000001), "36000001_a");
    EXPECT_EQ(CommonUtilsDisplay::GetEquipName(36000001, 2), "战士之剑");  // an explicit type still wins
}

TEST_F(NamesTest, MainHeroNames) {
    // This number and 30000005 have no Hero row in the fixture, so their names cannot come from
    // the rows added there. 30000003 has no row either and gives an empty name.
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(30000001), "塔维克");
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(30000002), "莫雯");
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(30000003), "");
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(30000004), "凯莎莉");
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(30000005), "多弗兰");
    EXPECT_EQ(CommonUtilsDisplay::GetMainHeroName(0), "");
}

// The first two digits do not settle the atlas: 383, 384 and 385 lead to three different ones, and
// 71000001 finds an atlas where 71200001 finds none. Names that are too short or unknown give
// null.
TEST_F(DisplayTest, IconAtlasByPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"36000001", "EquipAtlas"},  {"38500001", "EquipAtlas"},       {"38300021", "ExpendAtlas"},
        {"38400001", "MaterialAtlas"}, {"71000001", "MagicAtlas"},      {"SpecialItem_gold", "SpecialItemAtlas"},
        {"71200001", nullptr},       {"36", nullptr},                  {"", nullptr},
        {"Special", nullptr},
    };
    for (auto [icon, atlas] : cases) {
        auto found = CommonUtilsDisplay::GetItemIconAtlasByNo(icon);
        if (!atlas) {
            EXPECT_EQ(found, nullptr) << icon;
            continue;
        }
        ASSERT_NE(found, nullptr) << icon;
        EXPECT_EQ(found->name(), atlas) << icon;
    }
    // The atlas must hold real sprites, not just carry the right name.
    EXPECT_NE(CommonUtilsDisplay::GetItemIconAtlasByNo("36000001")->GetSprite("36000001"), nullptr);
    // Two numbers with the same prefix give the very same atlas object.
    EXPECT_EQ(CommonUtilsDisplay::GetItemIconAtlasByNo("36000001"), CommonUtilsDisplay::GetItemIconAtlasByNo("36000002"));
}

// The props of type 2 are the club badges, which the club screens draw by their numbered icons
// from their own atlas.
bool IsClubBadge(const PropInfo& prop) {
    return prop.type == PropInfo::PropType::Cmelia;
}

// Every item of the bundled Prop table but the club badges shows a picture in an item cell: its
// icon's name leads to an atlas that holds it.
TEST_F(DisplayTest, EveryBundledItemIconIsInTheAtlasItsNameLeadsTo) {
    TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    ASSERT_TRUE(testsupport::LoadTables({&LoadDataFormXML::LoadPropInfoConfig}));
    // Without this check an empty table would let the loop below pass with nothing looked at.
    ASSERT_FALSE(XmlFile::Instance().GetAllPropInfo().empty()) << "the bundled Prop table";
    // Misses are collected instead of failing at the first, so one run lists every icon that needs
    // attention.
    std::vector<std::string> missing;
    for (const PropInfo& prop : XmlFile::Instance().GetAllPropInfo()) {
        if (IsClubBadge(prop)) continue;
        auto atlas = CommonUtilsDisplay::GetItemIconAtlasByNo(prop.icon);
        if (atlas == nullptr || atlas->GetSprite(prop.icon) == nullptr)
            missing.push_back(std::to_string(prop.no) + " " + prop.icon);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Every bundled table row an item cell shows by an icon sprite has that sprite in the atlas the
// cell draws it from (CommonItemShow: the atlas the icon's name leads to, or for equipment the one
// its number leads to): the equipment's icon for each hero type, every treasure's, and the props
// of every type that show an icon (the awakening materials included; hero stones show the hero's
// picture, club badges are drawn from the club's atlas).
TEST_F(DisplayTest, EveryBundledEquipTreasureAndPropIconIsInTheAtlasItsCellDrawsFrom) {
    TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    ASSERT_TRUE(testsupport::LoadTables({&LoadDataFormXML::LoadPropInfoConfig, &LoadDataFormXML::LoadEquipInfoConfig,
                                         &LoadDataFormXML::LoadMagicConfig}));
    const XmlFile& tables = XmlFile::Instance();
    // As both loops below only report misses, an empty table has to fail here or it would go
    // unnoticed.
    ASSERT_FALSE(tables.get_EquipInfoMap().size() == 0) << "the bundled Equip table";
    ASSERT_FALSE(tables.get_MagicInfoList().empty()) << "the bundled Magic table";
    std::vector<std::string> missing;
    // Records a miss when the atlas is null or lacks the sprite, and names the atlas so that a
    // wrong choice of atlas can be told from a missing picture.
    auto check = [&](const std::string& table, int32_t no, const std::shared_ptr<widgets::UIAtlas>& atlas,
                     const std::string& sprite) {
        // A column left empty has no picture to look for, for example an equipment row without an
        // icon for one hero type.
        if (sprite.empty()) return;
        if (atlas == nullptr || atlas->GetSprite(sprite) == nullptr)
            missing.push_back(table + " " + std::to_string(no) + " " + sprite + " in " + (atlas ? atlas->name() : "no atlas"));
    };
    for (const auto& [no, row] : tables.get_EquipInfoMap()) {
        // Equipment looks its atlas up by the row's number, not by the icon's name, so one lookup
        // serves all four icons of the row.
        const auto atlas = CommonUtilsDisplay::GetItemIconAtlasByNo(std::to_string(row.No));
        for (const std::string* icon : {&row.Icon2, &row.Icon3, &row.Icon4, &row.Icon5}) check("Equip", row.No, atlas, *icon);
    }
    // Treasures, like the props below, are looked up by the icon's own name.
    for (const MagicInfo& row : tables.get_MagicInfoList())
        check("Magic", row.no, CommonUtilsDisplay::GetItemIconAtlasByNo(row.icon), row.icon);
    // Hero stones draw the hero's portrait.
    for (const PropInfo& prop : tables.GetAllPropInfo())
        if (prop.type != PropInfo::PropType::HeroStone && !IsClubBadge(prop))
            check("Prop", prop.no, CommonUtilsDisplay::GetItemIconAtlasByNo(prop.icon), prop.icon);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:\n" << ::testing::PrintToString(missing);
}

// The hero pictures the screens load by names built from bundled table rows are in the resources:
// a hero stone's cell shows the head named by its icon (CommonItemShow, the club exchange and the
// military awards), a mine card the picture material named by the occupier's main hero.
TEST_F(DisplayTest, EveryBundledHeroStoneHeadAndMainHeroPictureMaterialIsInTheResources) {
    TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    ASSERT_TRUE(testsupport::LoadTables({&LoadDataFormXML::LoadPropInfoConfig, &LoadDataFormXML::LoadHeroInfo}));
    ResourcesManager& res = ResourcesManager::get_Instance();
    std::vector<std::string> missing;
    // These counts prove that the loops met rows of the kind they check. In the condition below,
    // ++stones comes after the type test and before the lookup: its value is never zero, so it
    // counts each hero stone and lets the lookup run.
    size_t stones = 0, mainHeroes = 0;
    for (const PropInfo& prop : XmlFile::Instance().GetAllPropInfo())
        if (prop.type == PropInfo::PropType::HeroStone && ++stones && !res.GetHeroHeadTexture(prop.icon))
            missing.push_back("Prop " + std::to_string(prop.no) + ": head " + prop.icon + "_s");
    for (const HeroInfo& hero : XmlFile::Instance().GetHeroInfoList()) {
        // Main heroes are told by their number: 30000002 is taken, 35000009 is skipped.
        if (!std::to_string(hero.No).starts_with("30")) continue;
        ++mainHeroes;
        const std::string name = std::to_string(hero.No) + "_mtrl";
        const auto material = res.GetHeroImageMaterial(name);
        // A material that loads but has no main texture counts as missing too.
        if (!material || !material->mainTexture()) missing.push_back("Hero " + std::to_string(hero.No) + ": material " + name);
    }
    EXPECT_GT(stones, 0u) << "the bundled Prop table's hero stones";
    EXPECT_GT(mainHeroes, 0u) << "the bundled Hero table's main heroes";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// ---- colours, durations, numbers ------------------------------------------------------------

TEST(DisplayTexts, GradeColourTable) {
    // Both tables are indexed by grade. Grades 2 to 6 have a colour of their own in each, darker
    // in the second. Grade 0 is yellow in the first and white in the second, and grades 1 and 7
    // are white in both.
    const char* codes[] = {"[ffdf71]", "[ffffff]", "[00e32b]", "[0091e6]", "[c800fa]", "[f99200]", "[ea0000]", "[ffffff]"};
    const char* onParchment[] = {"[ffffff]", "[ffffff]", "[199017]", "[0066a0]", "[931477]", "[c85a00]", "[d40f00]",
                                 "[ffffff]"};
    for (int grade = 0; grade <= 7; ++grade) {
        EXPECT_EQ(CommonUtilsDisplay::GetItemColorStr(grade), codes[grade]) << grade;
        EXPECT_EQ(CommonUtilsDisplay::TransformColorToText(grade), onParchment[grade]) << grade;
    }
    // A grade below the table falls back to white, just as 7 does above it.
    EXPECT_EQ(CommonUtilsDisplay::GetItemColorStr(-1), "[ffffff]");
    // Each channel is divided by 255, so 51 becomes 0.2 and 102 becomes 0.4; alpha comes last.
    const engine::Color c = CommonUtilsDisplay::GenerateColor(255, 51, 0, 102);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
}

// One label is restyled again and again, so each call must also undo what the previous one set.
// The flag chooses between the two colour tables of GradeColourTable.
TEST_F(DisplayTest, LabelStyleByGrade) {
    auto* label = GameObject::Create("Name")->AddComponent<widgets::UILabel>();
    CommonUtilsDisplay::ApplyFontStyleByItemColor(4, label, false);
    EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Shadow);
    EXPECT_FLOAT_EQ(label->effectColor.r, 14.0f / 255);
    EXPECT_FLOAT_EQ(label->effectColor.g, 0.0f);
    EXPECT_FLOAT_EQ(label->effectDistance.x, 1.0f);
    // This is the first table's entry for grade 4, c800fa: 200, 0 and 250.
    EXPECT_FLOAT_EQ(label->color().r, 200.0f / 255);
    EXPECT_FLOAT_EQ(label->color().g, 0.0f);
    EXPECT_FLOAT_EQ(label->color().b, 250.0f / 255);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);

    CommonUtilsDisplay::ApplyFontStyleByItemColor(4, label, true);
    // The shadow set by the first call has to go. The colour is now the second table's 931477,
    // which is 147, 20 and 119.
    EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::None);
    EXPECT_FLOAT_EQ(label->color().r, 147.0f / 255);
    EXPECT_FLOAT_EQ(label->color().g, 20.0f / 255);
    EXPECT_FLOAT_EQ(label->color().b, 119.0f / 255);

    // Grade 9 is in neither table and becomes white. Green is enough to show it, since the last
    // call left it at 20/255.
    CommonUtilsDisplay::ApplyFontStyleByItemColor(9, label, false);
    EXPECT_FLOAT_EQ(label->color().g, 1.0f);
    CommonUtilsDisplay::ApplyFontStyleByItemColor(2, nullptr, false);  // nothing to style
}

TEST_F(DisplayTest, ItemNamesOnALightPlateOutlineTheGradesThePaletteLeavesWhite) {
    auto* label = GameObject::Create("Name")->AddComponent<widgets::UILabel>();
    // These are the grades that come out white, including the out-of-range 9 and -1. White would
    // be hard to read on a light plate, so each gets the brown outline.
    for (int32_t grade : {0, 1, 9, -1}) {
        CommonUtilsDisplay::ApplyItemNameStyleOnPlate(grade, label);
        EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Outline) << grade;
        EXPECT_FLOAT_EQ(label->effectColor.r, 74.0f / 255) << grade;
        EXPECT_FLOAT_EQ(label->effectColor.g, 44.0f / 255) << grade;
        EXPECT_FLOAT_EQ(label->effectColor.b, 0.0f) << grade;
        EXPECT_FLOAT_EQ(label->color().g, 1.0f) << grade;
    }
    for (int32_t grade : {2, 3, 4, 5, 6}) {  // a white label restyled by a darker grade loses its outline
        CommonUtilsDisplay::ApplyItemNameStyleOnPlate(1, label);
        CommonUtilsDisplay::ApplyItemNameStyleOnPlate(grade, label);
        EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::None) << grade;
        // Grade 2 comes closest to the limit: its darker green, 0x90, is about 0.56. The bright
        // table's 0xe3 is about 0.89 and would fail, so this also shows which shade is in use.
        EXPECT_LT(label->color().g, 0.6f) << grade;
    }
    CommonUtilsDisplay::ApplyItemNameStyleOnPlate(1, nullptr);  // nothing to style
}

TEST(DisplayTexts, DurationsAndTwoDigitNumbers) {
    // Hours appear from 3600 seconds and days from 86400, and once days are shown the hours stay
    // even at zero. 90061 is one day, one hour, one minute and one second. Zero and negative
    // values give an empty text. The last value is past the signed 32-bit range: 46296 days leave
    // 25600 seconds, which is 7 hours, 6 minutes and 40 seconds.
    const std::pair<int64_t, const char*> cases[] = {
        {59, "00:59"}, {3600, "1小时 00:00"}, {90061, "1天 1小时 01:01"}, {0, ""}, {-5, ""}, {3599, "59:59"},
        {86400, "1天 0小时 00:00"}, {4000000000LL, "46296天 7小时 06:40"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(CommonUtilsDisplay::GetDateFormatBySec(seconds), text) << seconds;
    // Single digits are padded with a leading zero, zero itself included.
    EXPECT_EQ(CommonUtilsDisplay::GetTimeNum(7), "07");
    EXPECT_EQ(CommonUtilsDisplay::GetTimeNum(10), "10");
    EXPECT_EQ(CommonUtilsDisplay::GetTimeNum(0), "00");
}

TEST(DisplayTexts, RoundHalvesAwayFromZeroOnTheDecimalText) {
    // v is rounded to x decimals by way of its product with a power of ten. For 1.25 and one
    // decimal the product is 12.5, which goes up to 13 and gives 1.3; the negative value mirrors
    // it to -1.3.
    const struct {
        double v;
        int x;
        double expected;
    } cases[] = {
        {1.25, 1, 1.3},     {-1.25, 1, -1.3},  {1.2, 0, 1},           {2.675, 2, 2.68},  // the product reads "267.5"
        {0.5, 0, 1},        {-0.4, 0, 0},      {3, 2, 3},             {1.005, 2, 1.0},  // the product reads "100.49999999999999"
        {5e9 + 0.5, 0, 5e9 + 1},  // integer part past 32 bits
        {1e300, 3, 1e300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CommonUtilsDisplay::Round(c.v, c.x), c.expected) << c.v << " " << c.x;
    // NaN is unequal to everything, itself included, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(CommonUtilsDisplay::Round(NAN, 2)));
    // A digit count out of range, whether too large or negative, is refused with an exception
    // instead of being clamped.
    EXPECT_THROW(CommonUtilsDisplay::Round(1.5, 10), std::out_of_range);
    EXPECT_THROW(CommonUtilsDisplay::Round(1.5, -1), std::out_of_range);
}

// The fraction is simply dropped: -1.7 gives -1, where a mathematical floor would give -2. For
// positive values the two agree.
TEST(DisplayTexts, FloorToIntTruncatesTowardZero) {
    EXPECT_EQ(CommonUtils::FloorToInt(-1.7f), -1);
    EXPECT_EQ(CommonUtils::FloorToInt(12.9f), 12);
    // Both large values can be held exactly by a float, so the integer must match to the last
    // digit.
    EXPECT_EQ(CommonUtils::FloorToInt(1e7f), 10000000);
    EXPECT_EQ(CommonUtils::FloorToInt(-2.5e8f), -250000000);
}

TEST(DisplayTexts, GuidForm) {
    // regex_match has to cover the whole string, so braces, capitals or extra characters would
    // fail. The groups have 8, 4, 4, 4 and 12 lower-case hex digits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = CommonUtilsDisplay::GetGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so 100 entries mean that no value came twice.
    EXPECT_EQ(seen.size(), 100u);
}

// GetLayer returns a mask with one bit set, not the layer's number: layer 5 gives 32 and layer 10
// gives 1024.
TEST_F(DisplayTest, LayerMasksAndInitialLetters) {
    EXPECT_EQ(CommonUtilsDisplay::GetLayer("Default"), 1);
    EXPECT_EQ(CommonUtilsDisplay::GetLayer("UI"), 1 << 5);
    EXPECT_EQ(CommonUtilsDisplay::GetLayer("NpcModel"), 1 << kNpcModel);
    // An unknown name gives the top bit alone, not zero, so a caller cannot detect it by testing
    // for zero. The cast avoids comparing a negative int with the unsigned constant.
    EXPECT_EQ(static_cast<uint32_t>(CommonUtilsDisplay::GetLayer("NoSuchLayer")), 0x80000000u);
    EXPECT_EQ(CommonUtilsDisplay::GetChineseSpell("abc"), StringUtils::GetChineseSpell("abc"));
}

// ---- scene helpers ---------------------------------------------------------------------------

TEST_F(DisplayTest, ChildLookupsByPath) {
    // The tree is Root/A/B with a label on B only, so A serves as the node that exists but lacks
    // the component.
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    GameObject* b = Child(a, "B");
    b->AddComponent<widgets::UILabel>();

    Transform* t = nullptr;
    // The path starts below the given transform and does not include its own name.
    EXPECT_TRUE(CommonUtilsDisplay::TryFindTransformInPath(root->transform(), "A/B", t));
    EXPECT_EQ(t, b->transform());
    GameObject* go = nullptr;
    EXPECT_TRUE(CommonUtilsDisplay::TryFindGameObjectInPath(root->transform(), "A", go));
    EXPECT_EQ(go, a);
    engine::Component* c = nullptr;
    // The component is asked for by its class name as text and handed back as the base type.
    EXPECT_TRUE(CommonUtilsDisplay::TryFindComponentInPath(root->transform(), "A/B", "UILabel", c));
    EXPECT_EQ(c, b->GetComponent<widgets::UILabel>());

    // c still holds B's label from the successful lookup, so the null below shows that a failure
    // clears the out parameter.
    EXPECT_FALSE(CommonUtilsDisplay::TryFindComponentInPath(root->transform(), "A", "UILabel", c));
    EXPECT_EQ(c, nullptr);
    EXPECT_FALSE(CommonUtilsDisplay::TryFindComponentInPath(root->transform(), "A/B", "", c));
    // t is pointed at a real object first for the same reason: a failed search must overwrite it
    // and not leave a stale pointer.
    t = b->transform();
    EXPECT_FALSE(CommonUtilsDisplay::TryFindTransformInPath(root->transform(), "A/X", t));
    EXPECT_EQ(t, nullptr);
    go = a;
    // A null root is an ordinary failure, and so is the empty path below; both return false.
    EXPECT_FALSE(CommonUtilsDisplay::TryFindGameObjectInPath(nullptr, "A", go));
    EXPECT_EQ(go, nullptr);
    EXPECT_FALSE(CommonUtilsDisplay::TryFindGameObjectInPath(root->transform(), "", go));
}

TEST_F(DisplayTest, LayersOnDescendants) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    GameObject* b = Child(a, "B");
    // SetLayer takes a layer number and changes the object itself along with everything below it.
    CommonUtils::SetLayer(root, kModel);
    EXPECT_EQ(root->layer(), kModel);
    EXPECT_EQ(b->layer(), kModel);

    // SetLayerToUI takes a layer name and starts below the given transform, reaching grandchildren
    // as well.
    CommonUtilsDisplay::SetLayerToUI(root->transform(), "NGUI");
    EXPECT_EQ(root->layer(), kModel);  // the parent is spared
    EXPECT_EQ(a->layer(), kNgui);
    EXPECT_EQ(b->layer(), kNgui);
    // With an unknown name the layers stay as they were, so B is still on kNgui. The null call
    // that follows only has to return.
    CommonUtilsDisplay::SetLayerToUI(root->transform(), "NoSuchLayer");
    EXPECT_EQ(b->layer(), kNgui);
    CommonUtilsDisplay::SetLayerToUI(nullptr, "NGUI");
}

// A renderer kind that cannot take a lightmap.
class UnlightableRenderer : public engine::Renderer {
public:
    void SetLightmapIndex(int) override { throw std::logic_error("no lightmap here"); }
};

TEST_F(DisplayTest, ALightmapFailureIsLoggedAndTheWalkGoesOn) {
    // Door hangs below Roof, whose renderer throws. Its index can only be set if the walk goes on
    // into the children of the node that failed. Empty has no renderer at all and must be passed
    // over.
    GameObject* root = GameObject::Create("Building");
    auto* first = root->AddComponent<engine::MeshRenderer>();
    GameObject* roof = Child(root, "Roof");
    roof->AddComponent<UnlightableRenderer>();
    GameObject* door = Child(roof, "Door");
    auto* last = door->AddComponent<engine::MeshRenderer>();
    Child(root, "Empty");

    CommonUtilsDisplay::LoopHandleLightMapIndex(root->transform(), 3);
    EXPECT_EQ(first->lightmapIndex, 3);
    EXPECT_EQ(last->lightmapIndex, 3);
    // The message names the object that failed and is logged once.
    EXPECT_EQ(log.Count("Try switch Roof's lightmap index but failed."), 1u);
}

TEST_F(DisplayTest, ClearAllChildButKeepsMatchingNames) {
    GameObject* parent = GameObject::Create("List");
    Child(parent, "Other");
    GameObject* keep = Child(parent, "KeepMe");
    Child(parent, "Another");
    std::vector<std::string> destroyed;
    // The exception matches part of a name, so "Keep" spares KeepMe. The helper only detaches a
    // child; what becomes of it is left to the callback, which destroys it here.
    CommonUtilsDisplay::ClearAllChildBut(parent->transform(), "Keep", [&](GameObject* go) {
        EXPECT_EQ(go->transform()->parent(), nullptr);  // detached first
        destroyed.push_back(go->name());
        engine::Destroy(go);
    });
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Another", "Other"}));  // last to first
    // The count is right at once because the children were detached, whether or not their
    // destruction has taken effect yet.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), keep->transform());

    Child(parent, "Extra");
    CommonUtilsDisplay::ClearAllChildBut(parent->transform(), "", [&](GameObject* go) { destroyed.push_back(go->name()); });
    // An empty text is part of every name, so KeepMe and Extra both stay.
    EXPECT_EQ(parent->transform()->childCount(), 2);  // an empty exception keeps every child
    CommonUtilsDisplay::ClearAllChildBut(nullptr, "Keep", nullptr);
}

TEST_F(DisplayTest, SetEffectReplacesTheChildrenWithOneEffect) {
    GameObject* parent = GameObject::Create("EffectRoot");
    // Three children make sure that clearing does not stop after the first or skip one as the list
    // shrinks.
    for (const char* name : {"Old1", "Old2", "Old3"}) Child(parent, name);

    CommonUtilsDisplay::SetEffect(parent->transform(), "effect_UI_glow");
    ASSERT_EQ(parent->transform()->childCount(), 1);
    GameObject* effect = parent->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(effect->name(), "effect_UI_glow");
    EXPECT_TRUE(effect->activeSelf());
    // The effect is put at the parent's origin with unit scale.
    ExpectNear(effect->transform()->localPosition(), Vector3::zero);
    ExpectNear(effect->transform()->localScale(), Vector3::one);
    ASSERT_EQ(effect->transform()->childCount(), 3);
    // The queue component sits on each child of the effect, where the renderers are.
    for (Transform* child : effect->transform()->children()) {
        auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
        ASSERT_NE(queue, nullptr) << child->gameObject()->name();
        EXPECT_EQ(queue->renderQueue, 9000);
    }
    // The component writes its queue into the material during a frame, so the material can only be
    // checked after a step.
    Step();
    auto material = effect->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->renderQueue(), 9000);

    // A second effect replaces the first; a missing one leaves the parent empty, logged.
    CommonUtilsDisplay::SetEffect(parent->transform(), "effect_UI_dianji2");
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "effect_UI_dianji2");
    // The old effect goes even though the new one cannot be loaded; the failure is logged under
    // the missing name.
    CommonUtilsDisplay::SetEffect(parent->transform(), "no_such_effect");
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("no_such_effect"));
    CommonUtilsDisplay::SetEffect(nullptr, "effect_UI_glow");
}

// Takes the component through its life: it applies the default of 3000 on the first frame, then a
// changed value on the next, and finally switches itself off when told to run once.
TEST_F(DisplayTest, RenderQueueComponentHoldsItsQueueAndCanRunOnce) {
    GameObject* go = GameObject::Create("Fx");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    // The test keeps its own pointer to the material, so it sees the queue change on the object
    // the renderer shares.
    renderer->set_sharedMaterial(material);
    auto* queue = go->AddComponent<REZIRurizoDivev>();
    EXPECT_EQ(queue->renderQueue, 3000);
    Step();
    EXPECT_EQ(material->renderQueue(), 3000);
    queue->renderQueue = 3100;
    Step();
    EXPECT_EQ(material->renderQueue(), 3100);  // every frame

    queue->runOnlyOnce = true;
    Step();
    // Running once disables the component only while the application is playing; otherwise it
    // stays enabled.
    EXPECT_EQ(queue->enabled(), !engine::Application::isPlaying());
    GameObject::Create("Bare")->AddComponent<REZIRurizoDivev>();  // no renderer: nothing to do
    Step();
}

// ---- hero and NPC models ---------------------------------------------------------------------

class ModelTest : public DisplayTest {
protected:
    // The three heroes cover the cases of the model tests: 35000001 has a model and a layout row,
    // 35000003 uses the same model without a layout, and 35000004 names a model that does not
    // exist.
    void SetUp() override {
        DisplayTest::SetUp();
        XmlFile& tables = XmlFile::Instance();
        tables.AddHeroInfo(HeroRow(35000001, 2, "红脸将军", "35000001"));
        tables.AddHeroInfo(HeroRow(35000003, 2, "无布局", "35000001"));
        tables.AddHeroInfo(HeroRow(35000004, 2, "无模型", "NoSuchModel"));
        // The layout row supplies the position, scale, angles, animation and the child to hide.
        // HERODETAIL uses all of it, while other screens replace the position and scale with their
        // own.
        UIHeroScaleXMLInfo row;
        row.No = 35000001;
        row.HeroPosition = Vector3(0, -1.2f, 3);
        row.scale = 1.5f;
        row.heroAngles = Vector3(0, 30, 0);
        row.PlayAnimation = "idle";
        row.HideHorse = "Horse";
        tables.AddUIHeroScale(row);
        parent = GameObject::Create("Card")->transform();
    }
    static engine::Animation* Anim(GameObject* go) { return go->GetComponent<engine::Animation>(); }
    Transform* parent = nullptr;
};

TEST_F(ModelTest, NewModelPlacedForEachScreen) {
    // HERODETAIL and CHEST take the position and scale from the layout row. ASYNC and SYNC share a
    // fixed place at scale 2, and CHEST3D has its own at scale 1 on layer 0.
    const struct {
        Type type;
        int layer;
        Vector3 position;
        float scale;
    } cases[] = {
        {Type::HERODETAIL, kNgui, Vector3(0, -1.2f, 3), 1.5f},  {Type::ASYNC, kNgui, Vector3(0, -1.79f, 2.3f), 2},
        {Type::SYNC, kNgui, Vector3(0, -1.79f, 2.3f), 2},       {Type::CHEST, kModel, Vector3(0, -1.2f, 3), 1.5f},
        {Type::CHEST3D, 0, Vector3(-1.29f, 15, -172.23f), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A null model asks for a new one to be built, and the caller gets it back.
        GameObject* model = CommonUtilsDisplay::CreateHeroModel(35000001, parent, false, c.type, nullptr, false);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), "35000001");
        EXPECT_EQ(model->transform()->parent(), parent);
        ExpectNear(model->transform()->localPosition(), c.position);
        ExpectNear(model->transform()->localScale(), Vector3::one * c.scale);
        // The turn comes from the layout row on every screen, even where the position and scale do
        // not.
        EXPECT_NEAR(model->transform()->localEulerAngles().y, 30, 1e-3f);
        EXPECT_EQ(model->layer(), c.layer);
        // The layer must reach the parts as well as the root, since a camera picks what it draws
        // by each object's own layer.
        EXPECT_EQ(model->transform()->Find("Body")->gameObject()->layer(), c.layer);
        // Hidden because the layout row names this child in HideHorse.
        EXPECT_FALSE(model->transform()->Find("Horse")->gameObject()->activeSelf());
        EXPECT_TRUE(Anim(model)->IsPlaying("idle"));
        // Removed at once, since no frame runs inside the loop and models would otherwise pile up
        // under the parent.
        engine::DestroyImmediate(model);
    }
}

TEST_F(ModelTest, ReusedModelIsMovedAndPlayedAndNothingReturned) {
    // Only the CHEST row differs from the table for new models: a reused model keeps the position
    // and scale it already had, here (7, 8, 9) and 0.5.
    const struct {
        Type type;
        int layer;
        Vector3 position;
        float scale;
    } cases[] = {
        {Type::HERODETAIL, kNgui, Vector3(0, -1.2f, 3), 1.5f},  {Type::ASYNC, kNgui, Vector3(0, -1.79f, 2.3f), 2},
        {Type::SYNC, kNgui, Vector3(0, -1.79f, 2.3f), 2},       {Type::CHEST, kModel, Vector3(7, 8, 9), 0.5f},
        {Type::CHEST3D, 0, Vector3(-1.29f, 15, -172.23f), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* go = ResourcesManager::get_Instance().GetHeroPrefab("35000001/35000001");
        ASSERT_NE(go, nullptr);
        // The start values match none of the placed ones, so an axis that was not written shows
        // up.
        go->transform()->set_localPosition(Vector3(7, 8, 9));
        go->transform()->set_localScale(Vector3::one * 0.5f);
        // The same model goes through twice, so the placement must not add up from call to call,
        // and the avatar flag must make no difference to a reused model.
        for (bool avatar : {false, true}) {
            // The caller already holds the model, so null here does not mean failure.
            EXPECT_EQ(CommonUtilsDisplay::CreateHeroModel(35000001, parent, false, c.type, go, avatar), nullptr);
        }
        EXPECT_EQ(go->transform()->parent(), parent);
        ExpectNear(go->transform()->localPosition(), c.position);  // CHEST stays where it was
        ExpectNear(go->transform()->localScale(), Vector3::one * c.scale);
        EXPECT_NEAR(go->transform()->localEulerAngles().y, 30, 1e-3f);
        EXPECT_EQ(go->layer(), c.layer);
        EXPECT_EQ(go->transform()->Find("Horse")->gameObject()->layer(), c.layer);
        EXPECT_TRUE(Anim(go)->IsPlaying("idle"));
        engine::DestroyImmediate(go);
    }
}

TEST_F(ModelTest, MissingRowsAndModels) {
    // Avatar without a model: nothing made.
    EXPECT_EQ(CommonUtilsDisplay::CreateHeroModel(35000001, parent, false, Type::HERODETAIL, nullptr, true), nullptr);
    // The early return leaves no half-made child behind.
    EXPECT_EQ(parent->childCount(), 0);
    // No Hero row, no model file: null (the second logged).
    EXPECT_EQ(CommonUtilsDisplay::CreateHeroModel(35009999, parent, false, Type::HERODETAIL, nullptr, false), nullptr);
    // The Hero row exists here, but its Art leads to no model file. The log names the model, not
    // the hero.
    EXPECT_EQ(CommonUtilsDisplay::CreateHeroModel(35000004, parent, false, Type::HERODETAIL, nullptr, false), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchModel"));

    // No layout row, new model: at the parent's origin, unit scale, unturned, horse kept.
    GameObject* model = CommonUtilsDisplay::CreateHeroModel(35000003, parent, false, Type::ASYNC, nullptr, false);
    ASSERT_NE(model, nullptr);
    ExpectNear(model->transform()->localPosition(), Vector3::zero);
    ExpectNear(model->transform()->localScale(), Vector3::one);
    ExpectNear(model->transform()->localEulerAngles(), Vector3::zero);
    EXPECT_EQ(model->layer(), kNgui);
    // Which child to hide is part of the layout row, so without one the horse stays visible.
    EXPECT_TRUE(model->transform()->Find("Horse")->gameObject()->activeSelf());

    // No layout row, reused model: parented and layered only, logged.
    GameObject* go = ResourcesManager::get_Instance().GetHeroPrefab("35000001/35000001");
    go->transform()->set_localPosition(Vector3(1, 2, 3));
    EXPECT_EQ(CommonUtilsDisplay::CreateHeroModel(35000003, parent, false, Type::CHEST, go, false), nullptr);
    EXPECT_EQ(go->transform()->parent(), parent);
    EXPECT_EQ(go->layer(), kModel);
    EXPECT_EQ(go->transform()->Find("Body")->gameObject()->layer(), kModel);
    // The animation's name also comes from the layout row, so nothing is started.
    EXPECT_FALSE(Anim(go)->IsPlaying("idle"));
    EXPECT_TRUE(log.Contains("35000003"));
}

TEST_F(ModelTest, NpcModelWithAndWithoutLayout) {
    NewNpcInfo npc;
    npc.No = 40000001;
    npc.Art = "40000001";
    XmlFile::Instance().AddNpcInfo(npc);
    // The struct is reused with its Art unchanged, so both NPCs have the same model and differ
    // only in having a layout row.
    npc.No = 40000002;
    XmlFile::Instance().AddNpcInfo(npc);
    UINpcScaleXMLInfo row;
    row.No = 40000001;
    row.npcPosition = Vector3(0, -1.5f, 4);
    row.scale = 1.2f;
    row.npcAngles = Vector3(0, 180, 0);
    XmlFile::Instance().AddUINpcScale(row);

    // Nothing is returned, so the test finds each model as the newest child of the parent.
    CommonUtilsDisplay::CreateNpcModel(40000001, parent);
    ASSERT_EQ(parent->childCount(), 1);
    GameObject* placed = parent->GetChild(0)->gameObject();
    EXPECT_EQ(placed->name(), "40000001");
    EXPECT_EQ(placed->layer(), kNpcModel);
    EXPECT_EQ(placed->transform()->Find("Body")->gameObject()->layer(), kNpcModel);
    ExpectNear(placed->transform()->localPosition(), Vector3(0, -1.5f, 4));
    ExpectNear(placed->transform()->localScale(), Vector3::one * 1.2f);
    // A half turn may read back as 180 or -180, which are the same rotation; the absolute value
    // accepts both.
    EXPECT_NEAR(std::fabs(placed->transform()->localEulerAngles().y), 180, 1e-3f);

    CommonUtilsDisplay::CreateNpcModel(40000002, parent);  // no layout row
    ASSERT_EQ(parent->childCount(), 2);
    GameObject* plain = parent->GetChild(1)->gameObject();
    // Without a layout row the NPC is still shown, at the parent's origin and unit scale.
    ExpectNear(plain->transform()->localPosition(), Vector3::zero);
    ExpectNear(plain->transform()->localScale(), Vector3::one);

    CommonUtilsDisplay::CreateNpcModel(40009999, parent);  // unknown NPC: nothing, logged
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_TRUE(log.Contains("40009999"));
}

// ---- model cameras ---------------------------------------------------------------------------

GameObject* SceneCamera(const char* name) {
    // The copy is given the plain camera name because the helpers are passed no camera and have to
    // find it in the scene themselves.
    GameObject* go = engine::Instantiate(engine::Resources::Load(std::string("Model/Camera/") + name));
    go->set_name(name);
    return go;
}

TEST_F(DisplayTest, TexturesOfTheModelCameras) {
    auto* shown = GameObject::Create("Shown")->AddComponent<widgets::UITexture>();
    // Has to run before any camera exists, to show that the texture is then left unset.
    CommonUtilsDisplay::SetTexture(shown);  // no camera yet: nothing
    EXPECT_EQ(shown->mainTextureObject(), nullptr);

    // Both cameras are in the scene at once, so each helper must pick its own. The texture put on
    // the widget is the very one that camera renders into.
    GameObject* heroCamera = SceneCamera("ModelCamera");
    GameObject* npcCamera = SceneCamera("NpcModelCamera");
    CommonUtilsDisplay::SetTexture(shown);
    ASSERT_NE(shown->mainTextureObject(), nullptr);
    EXPECT_EQ(shown->mainTextureObject(), heroCamera->GetComponent<engine::Camera>()->targetTexture());
    CommonUtilsDisplay::SetNpcTexture(shown);
    EXPECT_EQ(shown->mainTextureObject(), npcCamera->GetComponent<engine::Camera>()->targetTexture());
    // A null widget is accepted by both helpers, even with the cameras present.
    CommonUtilsDisplay::SetTexture(nullptr);
    CommonUtilsDisplay::SetNpcTexture(nullptr);
}

TEST_F(DisplayTest, ReleaseRenderTextureRemovesTheShownModel) {
    CommonUtilsDisplay::ReleaseRenderTexture(true);  // no camera: nothing
    GameObject* camera = SceneCamera("ModelCamera");
    // Models hang under the camera's Card child. Two are added so that removing the first can be
    // told from emptying the card.
    Transform* card = camera->transform()->Find("Card");
    Child(card->gameObject(), "Shown");
    Child(card->gameObject(), "Second");

    // With false the first model goes and the camera stays active for the next one.
    CommonUtilsDisplay::ReleaseRenderTexture(false);
    EXPECT_TRUE(camera->activeSelf());
    ASSERT_EQ(card->childCount(), 1);
    EXPECT_EQ(card->GetChild(0)->gameObject()->name(), "Second");

    // With true the remaining model goes and the camera object is switched off as well.
    CommonUtilsDisplay::ReleaseRenderTexture(true);
    EXPECT_EQ(card->childCount(), 0);
    EXPECT_FALSE(camera->activeSelf());
}

TEST_F(DisplayTest, WorldPosOfTheScreenCentreOnTheGround) {
    EXPECT_EQ(CommonUtilsDisplay::GetWorldPos(engine::Vector2(10, 10)), Vector3::zero);  // no main camera
    GameObject* go = GameObject::Create("Main Camera");
    // The tag marks this as the main camera, which the helper looks for by itself.
    go->set_tag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    go->transform()->set_position(Vector3(5, 10, -10));
    go->transform()->set_eulerAngles(Vector3(45, 0, 0));
    // The ray through the screen's centre runs along the camera's forward axis, so the result does
    // not depend on the window's size or the field of view.
    const engine::Vector2 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    // From a height of 10, looking 45 degrees down, the ray goes 10 forward before it meets the
    // ground. That takes z from -10 to 0 and leaves x at 5.
    ExpectNear(CommonUtilsDisplay::GetWorldPos(centre), Vector3(5, 0, 0));
    go->transform()->set_eulerAngles(Vector3(0, 0, 0));  // looking along the ground: no point
    (void)camera;
    // A ray level with the ground never meets it. The result is the same zero vector as without a
    // camera, so a caller cannot tell either case from a real hit at the origin.
    EXPECT_EQ(CommonUtilsDisplay::GetWorldPos(centre), Vector3::zero);
}

}  // namespace
}  // namespace game::common_utils_display_test
