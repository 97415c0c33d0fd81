// The bundled equipment and magic item tables as loaded, column by column against their XML
// files: each attribute of each row (and of each child row) is named with the field it fills,
// and the loaded row must hold the file's value there. A loader that reads one column into its
// neighbour's field, or drops one, shows as the column it got wrong.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "TableFixture.h"

namespace game::testing::bundled_rows_match_their_files_test {
namespace {

namespace fs = std::filesystem;

// A loaded field: an int, a float or a text column.
using Loaded = std::variant<int32_t, float, std::string>;
// The variant picks its alternative from the type of the field it is built from, and that choice
// decides how ExpectColumns compares the column: whole number, float or exact text. `attribute` is
// a bare pointer that owns nothing; the tables below pass string literals, which outlive each
// Column.
struct Column {
    const char* attribute;
    Loaded loaded;
};

// The file's number as the tables read it: the empty text and a word read 0, an int column
// drops the fraction.
double NumberOf(const char* text) {
    // strtod leaves `end` at the first character it did not consume, so text counts as a number
    // only if something was read and nothing is left over. "2.5" gives 2.5, while "", "abc",
    // "12abc" and "5,3" all give 0.
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end == text || *end != '\0' ? 0.0 : value;
}

// Every attribute `row` carries is among `columns`, and every column's loaded value is the
// file's (an attribute the row leaves out reads 0 or the empty text).
void ExpectColumns(const pugi::xml_node& row, const std::string& where, const std::vector<Column>& columns) {
    // This pass goes from the file to the table of columns: an attribute in the XML that no Column
    // names fails here, so a column added to the file has to be added to the test too. Names are
    // compared as text and are case-sensitive, so "LV" and "Lv" are different columns.
    for (const pugi::xml_attribute& a : row.attributes()) {
        bool named = false;
        for (const Column& c : columns) named = named || std::string(c.attribute) == a.name();
        EXPECT_TRUE(named) << where << ": the column " << a.name() << " is not checked";
    }
    // The second pass goes from the columns to the file. Together with the first it catches both a
    // file column without a field and a field that holds something other than the file's text.
    for (const Column& c : columns) {
        // pugixml returns a null attribute for a missing name, and its value is the empty string,
        // never a null pointer. That is what lets a left-out attribute go through the same
        // comparisons, as 0 or as empty text.
        const char* text = row.attribute(c.attribute).value();
        const std::string at = where + " " + c.attribute;
        // The int branch truncates toward zero, so "3.9" is expected to load as 3 and "-3.9" as
        // -3; the number has to fit in int32_t for the cast to be defined. Floats are compared
        // within a few units in the last place. Only the string alternative remains for the final
        // branch, so its std::get cannot throw.
        if (const auto* i = std::get_if<int32_t>(&c.loaded))
            EXPECT_EQ(*i, static_cast<int32_t>(NumberOf(text))) << at;
        else if (const auto* f = std::get_if<float>(&c.loaded))
            EXPECT_FLOAT_EQ(*f, static_cast<float>(NumberOf(text))) << at;
        else
            EXPECT_EQ(std::get<std::string>(c.loaded), text) << at;
    }
}

// The children of one name, in file order.
std::vector<pugi::xml_node> Children(const pugi::xml_node& row, const char* name) {
    // The callers pair entry i of this list with entry i of the loaded list, so a loader that
    // reorders child rows fails even when every value is present. The nodes are light handles into
    // the document, not copies of it.
    std::vector<pugi::xml_node> list;
    for (const pugi::xml_node& c : row.children(name)) list.push_back(c);
    return list;
}

// Rebuilds the text of a column that the loader splits into two numbers, so 12 and 3 become
// "12,3". The result is compared as exact text: a space after the comma or a leading zero in the
// file would not match.
std::string Pair(int32_t a, int32_t b) {
    return std::to_string(a) + "," + std::to_string(b);
}

// The fixture holds both sides of the comparison: the store filled by the loaders in SetUp, and
// the XML documents that Rows parses separately with pugixml. The expected values therefore never
// pass through the loaders under test.
class BundledRowsMatchTheirFiles : public ::testing::Test {
protected:
    // The resource root has to be set before any table is run. The store is a singleton shared by
    // the tests in the process, so it is reset here before loading and again in TearDown. The
    // results of the first tables are not asserted, whereas a hero stage table that fails to load
    // stops SetUp, and googletest then skips the test body.
    void SetUp() override {
        engine::Debug::SetEcho(false);
        UseResourceRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::HeroStageTables())
            ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
    }
    void TearDown() override { XmlFile::Reset(); }
    XmlFile& store() { return XmlFile::Instance(); }

    // The rows of the bundled source of `table`, the last one of each key (a later row with the
    // same key replaces the earlier).
    std::map<int32_t, pugi::xml_node> Rows(const char* table, const char* key) {
        // The expected rows come from the source tree, while the loaders read from the resource
        // root given in SetUp, so both places need the same content for the test to pass.
        const fs::path path = fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / (std::string(table) + ".xml");
        // The document is kept in the fixture because the returned nodes point into it and would
        // dangle if it were a local. `doc` is a reference into a vector that may reallocate, so it
        // is valid only until the next emplace_back.
        pugi::xml_document& doc = docs_.emplace_back();
        // This is EXPECT and not ASSERT because googletest's fatal assertions need a function
        // returning void. After a failed load the map stays empty, which is reported again below,
        // and the caller's loop runs zero times.
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        std::map<int32_t, pugi::xml_node> rows;
        // The root element carries the same name as the table and the file. A row without the key
        // attribute, or with a word in it, is filed under key 0.
        for (const pugi::xml_node& row : doc.child(table).children("Property"))
            rows[static_cast<int32_t>(NumberOf(row.attribute(key).value()))] = row;
        EXPECT_FALSE(rows.empty()) << table;
        return rows;
    }

    // Owns each document parsed during a test. Each test finishes walking one map before it calls
    // Rows again, so no nodes from an earlier map are in use when this vector grows.
    std::vector<pugi::xml_document> docs_;
};

// One column list serves both the base and the growth child of a magic item, since the two are
// loaded into the same struct type.
std::vector<Column> LevelColumns(const MagicInfo::MagicLvAttriInfo& a) {
    return {{"LV", a.lv},         {"Hp", a.hp},
            {"Attack", a.attack}, {"Ad", a.ad},
            {"MagicAttack", a.magicAttack}, {"AttackDef", a.attackDef},
            {"MagicDef", a.magicDef}};
}

// Each loop starts from the file's rows and looks the same key up in the store, so a row the
// loader skipped shows as a null lookup. ExpectColumns sees only a node's own attributes, which is
// why every kind of child row gets its own count check and its own calls.
TEST_F(BundledRowsMatchTheirFiles, MagicItemsTheirLevelsSpecialsAndColoursSuitsAndExperience) {
    for (const auto& [no, x] : Rows("Magic", "No")) {
        const std::string where = "Magic " + std::to_string(no);
        const MagicInfo* m = store().GetMagicInfo(no);
        ASSERT_NE(m, nullptr) << where;
        // Attribute and field names do not line up here: the file's "Quality" fills `color` and
        // its "Character" fills `quality`. Pairing them by name would swap the two.
        ExpectColumns(x, where,
                      {{"No", m->no}, {"Icon", m->icon}, {"Name", m->name}, {"Type", m->type},
                       {"Quality", m->color}, {"Character", m->quality}, {"Exp", m->exp},
                       {"Suit", m->suitNo}, {"Explain", m->explain}});
        // The first "LV" child is the base, the first "Update" child the growth per level.
        const std::pair<const char*, const std::optional<MagicInfo::MagicLvAttriInfo>*> levels[] = {
            {"LV", &m->mLvAttrInfo}, {"Update", &m->mUpAttrInfo}};
        for (const auto& [child, loaded] : levels) {
            const pugi::xml_node first = x.child(child);
            // The optional must be set exactly when the child exists. This has to be fatal,
            // because the next line dereferences the optional on the strength of the child being
            // there.
            ASSERT_EQ(loaded->has_value(), !first.empty()) << where << " " << child;
            if (first) ExpectColumns(first, where + " " + child, LevelColumns(**loaded));
        }
        const auto specials = Children(x, "Special");
        // The count is asserted before the loop because the loop runs over the file's children and
        // indexes the loaded list; with a shorter loaded list it would read past the end. The
        // other child lists below follow the same pattern.
        ASSERT_EQ(m->mSpAttrList.size(), specials.size()) << where;
        for (size_t i = 0; i < specials.size(); ++i) {
            const auto& s = m->mSpAttrList[i];
            ExpectColumns(specials[i], where + " Special " + std::to_string(i),
                          {{"No", s.no}, {"SpecialType", s.type}, {"SpecialNum", s.num},
                           {"EffectType", s.attriType}, {"EffectNum", s.attriNum}});
        }
        const auto colours = Children(x, "Refine");
        ASSERT_EQ(m->mColorList.size(), colours.size()) << where;
        for (size_t i = 0; i < colours.size(); ++i) {
            // The "LV" of a Refine child fills `color`, and "Skill" is one text column split over
            // two fields, so it is joined again with Pair before comparing.
            const auto& c = m->mColorList[i];
            ExpectColumns(colours[i], where + " Refine " + std::to_string(i),
                          {{"LV", c.color}, {"LimitLv", c.limitHeroLv}, {"Consume", c.consume},
                           {"Character", c.quality}, {"Skill", Pair(c.attachSkillNo, c.attachSkillLv)}});
        }
    }

    for (const auto& [no, x] : Rows("MagicSuit", "No")) {
        const std::string where = "MagicSuit " + std::to_string(no);
        const MagicSuitInfo* suit = store().GetMagicSuitInfo(no);
        ASSERT_NE(suit, nullptr) << where;
        ExpectColumns(x, where, {{"No", suit->no}, {"Name", suit->name}, {"Magic", suit->magicNoStr}});
        const auto items = Children(x, "Item");
        ASSERT_EQ(suit->suitItemInfoList.size(), items.size()) << where;
        for (size_t i = 0; i < items.size(); ++i) {
            // The single "Effect" column is loaded into different fields depending on the type.
            // Both branches are wrapped in Loaded because the conditional operator needs one
            // common type, and the alternative chosen here decides whether the column is compared
            // as text or as a number.
            const auto& b = suit->suitItemInfoList[i];
            // Type 101 attaches a skill ("skill,level"); the others add the attribute value.
            const Loaded effect = b.attriType == 101 ? Loaded(Pair(b.attachSkillNo, b.attachSkillLv)) : Loaded(b.attriNum);
            ExpectColumns(items[i], where + " Item " + std::to_string(i),
                          {{"No", b.no}, {"Num", b.num}, {"Type", b.attriType}, {"Effect", effect}});
        }
    }

    // This table is keyed by level, so the key column "Lv" is both the lookup value and one of the
    // compared columns.
    for (const auto& [lv, x] : Rows("MagicExp", "Lv")) {
        const MagicExpInfo* row = store().GetMagicExpInfo(lv);
        ASSERT_NE(row, nullptr) << lv;
        ExpectColumns(x, "MagicExp " + std::to_string(lv), {{"Lv", row->lv}, {"Exp", row->exp}});
    }
}

// The equipment tables follow the same walk as the magic ones: look the row up by key, compare its
// attributes, then compare each list of children in file order.
TEST_F(BundledRowsMatchTheirFiles, EquipmentItsRefiningStrengtheningExtrasDropsSuitsEffectsAndGrowth) {
    for (const auto& [no, x] : Rows("Equip", "No")) {
        const std::string where = "Equip " + std::to_string(no);
        const EquipInfo* e = store().GetEquipInfo(no);
        ASSERT_NE(e, nullptr) << where;
        ExpectColumns(
            x, where,
            {{"No", e->No},
             {"Icon2", e->Icon2},
             {"Icon3", e->Icon3},
             {"Icon4", e->Icon4},
             {"Icon5", e->Icon5},
             {"Name2", e->Name2},
             {"Name3", e->Name3},
             {"Name4", e->Name4},
             {"Name5", e->Name5},
             {"Level", e->Level},
             {"Type", e->Type},
             {"Money", e->Money},
             {"Sale", e->Sale},
             {"Quality", e->Quality},
             {"Character", e->Character},
             {"Force", e->Force},
             {"Intelligence", e->Intelligence},
             {"Troops", e->Troops},
             {"Hp", e->Hp},
             {"Attack", e->Attack},
             {"AttackAvo", e->AttackAvo},
             {"MagicAttack", e->MagicAttack},
             {"MagicAvo", e->MagicAvo},
             {"Crit", e->Crit},
             {"CritAvo", e->CritAvo},
             {"SkillCrit", e->SkillCrit},
             {"SkillCritAvo", e->SkillCritAvo},
             {"IgnorAttackAvo", e->IgnorAttackAvo},
             {"IgnorMagicAvo", e->IgnorMagicAvo},
             {"Miss", e->Miss},
             {"Hit", e->Hit},
             {"Speed", e->Speed},
             {"CutCD", e->CutCD},
             {"HpBack", e->HpBack},
             {"CureUp", e->CureUp},
             {"AttackSpeed", e->AttackSpeed},
             {"AttackDef", e->AttackDef},
             {"MagicDef", e->MagicDef},
             {"AttackRange", e->AttackRange},
             {"Radius", e->Radius},
             {"LookRange", e->LookRange},
             {"BulletSpeed", e->BulletSpeed},
             {"Ad", e->Ad},
             {"StrengthenExp", e->StrengthenExp},
             {"Resolve", e->Resolve},
             {"Resolmoney", e->Resolmoney},
             {"Resolveno", e->Resolveno},
             {"Suit", e->Suit},
             {"Explain", e->Explain},
             {"Gold", e->GoldCost},
             {"ComposeEquip", e->ComposeEquip}});
        const auto materials = Children(x, "Item");
        // The material list exists only for equipment whose ComposeEquip is above 0. With
        // ComposeEquip at 0 the optional must be empty, and any Item children in the file are then
        // not compared.
        ASSERT_EQ(e->NeedMaterialList.has_value(), e->ComposeEquip > 0) << where;
        if (e->NeedMaterialList) {
            ASSERT_EQ(e->NeedMaterialList->size(), materials.size()) << where;
            for (size_t i = 0; i < materials.size(); ++i)
                ExpectColumns(materials[i], where + " Item " + std::to_string(i),
                              {{"ItemNo", (*e->NeedMaterialList)[i].ItemNo}, {"Num", (*e->NeedMaterialList)[i].ItemNum}});
        }
        const auto refines = Children(x, "Refine");
        ASSERT_EQ(e->EquipRefineList.size(), refines.size()) << where;
        for (size_t i = 0; i < refines.size(); ++i) {
            const auto& f = e->EquipRefineList[i];
            ExpectColumns(refines[i], where + " Refine " + std::to_string(i),
                          {{"Lv", f.Lv}, {"Hp", f.Hp}, {"Attack", f.Attack}, {"Ad", f.Ad},
                           {"MagicAttack", f.MagicAttack}, {"AttackDef", f.AttackDef}, {"MagicDef", f.MagicDef},
                           {"RefineType", f.RefineType}, {"Effect", f.Effect}, {"Consume", f.Consume},
                           {"Prop", f.prop}, {"Num", f.Num}, {"Demoney", f.Demoney}, {"LimitLv", f.LimitLv}});
        }
        const auto strengthens = Children(x, "Strengthen");
        ASSERT_EQ(e->EquipStrengthenList.size(), strengthens.size()) << where;
        for (size_t i = 0; i < strengthens.size(); ++i) {
            const auto& s = e->EquipStrengthenList[i];
            ExpectColumns(strengthens[i], where + " Strengthen " + std::to_string(i),
                          {{"Lv", s.Lv}, {"RefineType", s.RefineType}, {"Effect", s.Effect}});
        }
        const auto extras = Children(x, "Extra");
        ASSERT_EQ(e->EquipExtraTypeList.size(), extras.size()) << where;
        for (size_t i = 0; i < extras.size(); ++i)
            ExpectColumns(extras[i], where + " Extra " + std::to_string(i),
                          {{"ExtraType", e->EquipExtraTypeList[i].ExtraType}, {"Effect", e->EquipExtraTypeList[i].Effect}});
        const auto ways = Children(x, "Way");
        ASSERT_EQ(e->fbItemList.size(), ways.size()) << where;
        for (size_t i = 0; i < ways.size(); ++i) {
            // ChallengeType is converted to int32_t explicitly so that it lands in the variant's
            // int alternative; the braces reject a narrowing conversion at compile time.
            const FbItemInfo& w = e->fbItemList[i];
            ExpectColumns(ways[i], where + " Way " + std::to_string(i),
                          {{"No", w.No}, {"ChallengeType", int32_t{w.ChallengeType}}, {"Chapter", w.Chapter},
                           {"Gate", w.Gate}, {"Drop", w.DropDesc}});
        }
    }

    for (const auto& [no, x] : Rows("EquipSuit", "No")) {
        const std::string where = "EquipSuit " + std::to_string(no);
        const EquipSuitInfo* suit = store().GetEquipSuitInfo(no);
        ASSERT_NE(suit, nullptr) << where;
        ExpectColumns(x, where, {{"No", suit->No}, {"Name", suit->Name}, {"Equip", suit->EquipID}});
        const auto items = Children(x, "Item");
        ASSERT_EQ(suit->ItemList.size(), items.size()) << where;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& b = suit->ItemList[i];
            ExpectColumns(items[i], where + " Item " + std::to_string(i),
                          {{"No", b.No}, {"Name", b.Name}, {"Num", b.Num}, {"Type", b.Type}, {"Effect", b.Effect}});
        }
    }

    for (const auto& [no, x] : Rows("EquipEffect", "No")) {
        const std::string where = "EquipEffect " + std::to_string(no);
        const EquipEffectInfo* effect = store().GetEquipEffectInfo(no);
        ASSERT_NE(effect, nullptr) << where;
        ExpectColumns(x, where, {{"No", effect->No}, {"Name", effect->Name}});
        const auto entries = Children(x, "Effect");
        ASSERT_EQ(effect->effectList.size(), entries.size()) << where;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& a = effect->effectList[i];
            ExpectColumns(entries[i], where + " Effect " + std::to_string(i),
                          {{"Type", a.Type}, {"Hp", a.Hp}, {"Attack", a.Attack}, {"Ad", a.Ad},
                           {"MagicAttack", a.MagicAttack}, {"AttackDef", a.AttackDef}, {"MagicDef", a.MagicDef}});
        }
    }

    // These rows are looked up by "Quality" and not by "No", so if two rows share a quality the
    // later one is expected, and "No" is just another compared column.
    for (const auto& [quality, x] : Rows("EquipStrengthen", "Quality")) {
        const std::string where = "EquipStrengthen of quality " + std::to_string(quality);
        const EquipStrengthenInfo* growth = store().GetEquipStrengthenInfo(quality);
        ASSERT_NE(growth, nullptr) << where;
        // "Name" is an int column: a word there reads 0.
        ExpectColumns(x, where, {{"No", growth->No}, {"Name", growth->Name}, {"Quality", growth->Quality}});
        // The steps are matched by position and not by their "Level" value, so the loaded list has
        // to keep the order of the EquipExp children.
        const auto steps = Children(x, "EquipExp");
        ASSERT_EQ(growth->EquipStrengthenChildList.size(), steps.size()) << where;
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto& s = growth->EquipStrengthenChildList[i];
            ExpectColumns(steps[i], where + " EquipExp " + std::to_string(i),
                          {{"Level", s.Level}, {"HeroLevel", s.HeroLevel}, {"Exp", s.Exp}});
        }
    }
}

}  // namespace
}  // namespace game::testing::bundled_rows_match_their_files_test
