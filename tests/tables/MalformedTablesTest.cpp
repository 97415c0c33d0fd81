// Damaged and malformed tables: each is handled as its loader specifies, logged with the
// table's name, and never stops the loading of the tables after it.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::malformed_tables_test {
namespace {

using MalformedTables = TableFixture;
using L = LoadDataFormXML;

// True if one error line both starts with the table name, a colon and a space, and holds `reason`
// somewhere after it. Searching backwards from position 0 can match only at the start, so a table
// name in the middle of a line does not count.
bool LogNames(const testsupport::LogCapture& log, const std::string& table, const std::string& reason) {
    for (const std::string& line : log.Errors())
        if (line.rfind(table + ": ", 0) == 0 && line.find(reason) != std::string::npos) return true;
    return false;
}

TEST_F(MalformedTables, MissingResourceFailsQuietlyForTheOthers) {
    EXPECT_FALSE(Run("Base", &L::LoadBaseInfoConfig));
    // The logged text has no space between the table name and "is", and the expected string has to
    // match it exactly.
    EXPECT_TRUE(log_.Contains("Load TextAsset: Baseis not find"));
    EXPECT_TRUE(log_.Contains("load failed"));
    EXPECT_TRUE(store().get_BaseInfoList().empty());
    // A file that exists but has no bytes fails as a missing one does.
    WriteTableBytes("Base", {});
    EXPECT_FALSE(Run("Base", &L::LoadBaseInfoConfig));
}

TEST_F(MalformedTables, WrongRowPathRegistersNothing) {
    // The root is Bases, while the rows are looked for under Base. The row itself is fine, so only
    // the path is at fault.
    WriteTable("Base", R"(<Bases><Property No="Condition105" Amount="300"/></Bases>)");
    EXPECT_FALSE(Run("Base", &L::LoadBaseInfoConfig));
    EXPECT_TRUE(LogNames(log_, "Base", "no rows at \"Base/Property\""));
    EXPECT_TRUE(store().get_BaseInfoList().empty());
    // Rows one level too deep are not rows either.
    WriteTable("Base", R"(<Base><Group><Property No="Condition105"/></Group></Base>)");
    EXPECT_FALSE(Run("Base", &L::LoadBaseInfoConfig));
}

TEST_F(MalformedTables, MissingAttributesReadAsDefaults) {
    // The row has nothing but its key. Text reads as empty, numbers and the enum as 0 and lists as
    // empty, and none of this is logged.
    WriteTable("Prop", R"(<Prop><Property No="38100001"/></Prop>)");
    ASSERT_TRUE(Run("Prop", &L::LoadPropInfoConfig));
    const PropInfo* p = store().GetPropInfo(38100001);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "");
    EXPECT_EQ(p->sellPrice, 0);
    EXPECT_EQ(static_cast<int>(p->type), 0);
    EXPECT_TRUE(p->fbItemList.empty());
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(MalformedTables, NumbersWhereTextsAreExpectedAndTheReverse) {
    WriteTable("Base", R"(<Base><Property No="Condition105" Name="7.0" Amount="300"/></Base>)");
    ASSERT_TRUE(Run("Base", &L::LoadBaseInfoConfig));
    EXPECT_EQ(store().GetBaseInfo("Condition105")->Amount, "300");
    // A text that looks like a number comes back in its shortest form, so "7.0" reads as "7",
    // while "300" is unchanged.
    EXPECT_EQ(store().GetBaseInfo("Condition105")->name, "7");

    WriteTable("GoldBuy",
               R"(<GoldBuy><Property No="one" Name="x"><Property No="1" Gold="lots" Gain="1,000"/></Property>
                                     <Property No="300" Name="y"><Property No="2" Gold="40000"/></Property></GoldBuy>)");
    ASSERT_TRUE(Run("GoldBuy", &L::LoadGoldBuy));
    ASSERT_EQ(store().get_GoldBuyInfoList().size(), 2u);
    // "one", "lots" and "1,000" are not read as numbers and give 0 without failing the table. The
    // comma is not taken as a thousands separator, and the digit before it is not used either.
    EXPECT_EQ(store().get_GoldBuyInfoList()[0].no, 0);
    EXPECT_EQ(store().get_GoldBuyInfoList()[0].propertyList[0].gold, 0);
    EXPECT_EQ(store().get_GoldBuyInfoList()[0].propertyList[0].gain, 0);
    EXPECT_EQ(store().get_GoldBuyInfoList()[1].no, 44);                        // low 8 bits of 300
    EXPECT_EQ(store().get_GoldBuyInfoList()[1].propertyList[0].gold, -25536);  // low 16 bits of 40000

    // A list of numbers with a part that is not a number: the table stops at that row.
    WriteTable("Task",
               R"(<Task><Property No="1" Npc="5"/><Property No="2" Npc="3,x"/><Property No="3"/></Task>)");
    // Lists are stricter than the single numbers above: the "x" in the second row ends the load
    // there. Row 1 is kept, and row 3 is not read although it is valid.
    EXPECT_FALSE(Run("Task", &L::LoadTaskConfig));
    EXPECT_TRUE(LogNames(log_, "Task", "row 2: not an integer: \"x\""));
    ASSERT_EQ(store().get_TaskInfoList().size(), 1u);
    EXPECT_EQ(store().get_TaskInfoList()[0].NPCNo, std::vector<int32_t>{5});
}

TEST_F(MalformedTables, ConditionTextThatIsNotACondition) {
    WriteTable("ChestKind", R"(<ChestKind><Property No="1" Condition="gold-x"/></ChestKind>)");
    // The part after the dash has to be a whole number. "gold-x" breaks the table on its first
    // row, so nothing is stored.
    EXPECT_FALSE(Run("ChestKind", &L::LoadChestKindInfoConfig));
    EXPECT_TRUE(LogNames(log_, "ChestKind", "row 1: not an integer"));
    EXPECT_TRUE(store().GetChestKindInfoList().empty());
}

TEST_F(MalformedTables, RequiredChildListMissing) {
    // Row 1 has its Item child, row 2 has none and row 3 has one again, which shows both what is
    // kept and where reading stops.
    WriteTable("PropBag", R"(<PropBag><Property No="1"><Item Item="gold" minNum="1" maxNum="1"/></Property>
                                     <Property No="2"/><Property No="3"><Item Item="sp"/></Property></PropBag>)");
    EXPECT_FALSE(Run("PropBag", &L::LoadPropBagConfig));
    // Rows are counted from 1 in the log, so "row 2" is the second Property element. Here it
    // happens to have the number 2 as well.
    EXPECT_TRUE(LogNames(log_, "PropBag", "row 2: no \"Item\" elements"));
    ASSERT_EQ(store().get_PropBagInfoList().size(), 1u);
    EXPECT_EQ(store().get_PropBagInfoList()[0].No, 1);
}

TEST_F(MalformedTables, RepeatedKeyInAMapTheLoaderBuilds) {
    TableMap<std::string, std::string> earlier;
    // A map from an earlier load is planted in the store, to see whether the failed load below
    // disturbs it.
    earlier.Add("login_1", "old");
    store().set_Language(std::move(earlier));
    WriteTable(
        "Text",
        R"(<Text><String Name="a" Content="1"/><String Name="b" Content="2"/><String Name="a" Content="3"/></Text>)");
    EXPECT_FALSE(Run("Text", &L::LoadTextConfig));
    EXPECT_TRUE(LogNames(log_, "Text", "row 3: duplicate key a"));
    EXPECT_EQ(store().GetText("login_1"), "old");  // the new map is not put in place
    // "a" was read twice from the new table but never reached the store, so the lookup gives the
    // fixed text for an unknown key.
    EXPECT_EQ(store().GetText("a"), "Language Not Find");

    // "2" and "2.0" are different texts but the same number, and they meet as key 2, as the logged
    // reason shows.
    WriteTable("game-error", R"(<error><item code="2" value="x"/><item code="2.0" value="y"/></error>)");
    EXPECT_FALSE(Run("game-error", &L::LoadErrorConfig));
    EXPECT_TRUE(LogNames(log_, "game-error", "duplicate key 2"));
    EXPECT_EQ(store().get_ErrorMap(), nullptr);
}

TEST_F(MalformedTables, RepeatedKeyUnderTheErrorPolicyKeepsEarlierRows) {
    WriteTable("FixedText", R"(<Text><String Name="a" Content="1"/><String Name="a" Content="2"/>
                                    <String Name="b" Content="3"/></Text>)");
    EXPECT_FALSE(Run("FixedText", &L::LoadFixedTextConfig));
    EXPECT_TRUE(LogNames(log_, "FixedText", "row 2: duplicate key a"));
    // Rows go straight into the store here, unlike in Text. The first "a" is kept with its content
    // "1", and "b" after the repeat is not reached.
    ASSERT_EQ(store().get_FixedTextDic().size(), 1u);
    EXPECT_EQ(*store().get_FixedTextDic().Find("a"), "1");
}

TEST_F(MalformedTables, TruncatedAndGarbageFiles) {
    std::vector<uint8_t> bytes =
        Convert(R"(<Prop><Property No="1" Name="a"/><Property No="2" Name="b"/></Prop>)");
    // Three cuts: one byte short, half of the file, and a single byte. The smallest loss has to be
    // noticed as surely as the largest.
    for (size_t keep : {bytes.size() - 1, bytes.size() / 2, size_t{1}}) {
        // Clearing the log makes the first error below belong to this cut and not to an earlier
        // one.
        log_.Clear();
        WriteTableBytes(
            "Prop", std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep)));
        EXPECT_FALSE(Run("Prop", &L::LoadPropInfoConfig)) << keep;
        EXPECT_FALSE(log_.Errors().empty());
        EXPECT_EQ(log_.Errors().front().rfind("Prop: ", 0), 0u) << log_.Errors().front();
    }
    WriteTableBytes("Prop", std::vector<uint8_t>(64, 0xFF));
    EXPECT_FALSE(Run("Prop", &L::LoadPropInfoConfig));
    // Not one of the four attempts left a row behind, not even the first row, which comes before
    // the place where the longest cut was made.
    EXPECT_TRUE(store().GetAllPropInfo().empty());
}

TEST_F(MalformedTables, ABadTableDoesNotStopTheOthers) {
    WriteTable("Text", R"(<Text><String Name="a"/><String Name="a"/></Text>)");
    WriteTableBytes("Prop", {0x05, 0x00, 0x01});
    WriteTable("Base", R"(<Base><Property No="Condition169" Amount="360"/></Base>)");
    // The first three tables fail in different ways: Text has a repeated key, Prop holds bytes
    // that are no table, and Task has no file at all. Base is good and comes last, so it has to
    // load after all three failures.
    const L::TableLoader order[] = {
        {"Text", &L::LoadTextConfig, "加载Text.xml 出错"},
        {"Prop", &L::LoadPropInfoConfig, "加载Prop.xml 出错"},
        {"Task", &L::LoadTaskConfig, "加载Task.xml 出错"},
        {"Base", &L::LoadBaseInfoConfig, "加载Base.xml 出错"},
    };
    std::vector<bool> results;
    for (const auto& t : order) results.push_back(L::Instance().Run(t));
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, true}));
    // The third member of an entry is the text logged when that table fails, so each of the three
    // failed tables is named.
    EXPECT_TRUE(log_.Contains("加载Text.xml 出错"));
    EXPECT_TRUE(log_.Contains("加载Prop.xml 出错"));
    EXPECT_TRUE(log_.Contains("加载Task.xml 出错"));
    EXPECT_EQ(store().GetBaseInfo("Condition169")->Amount, "360");
}

}  // namespace
}  // namespace game::testing::malformed_tables_test
