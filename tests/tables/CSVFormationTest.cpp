// The formation slot tables: text resources beside the converted tables, read whole or not
// at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/LogCapture.h"
#include "tables/CSVFormation.h"
#include "tables/TableResources.h"

namespace game::csv_formation_test {
namespace {

// Checks how slot rows are parsed, what a failed read leaves behind and which table an arm type
// gets. The fixture points the resource root at a fresh temporary folder, Write puts a table's
// text there, and a test loads it by name with LoadCSV or through a shared Instance. Shared tables
// are read once and then kept, so their text has to be in place before the first Instance or
// GetFormation call. This header takes three lines, which puts the first slot row on line four.
constexpr const char* kHeader = "id,x,y,z\nint,float,float,float\n编号,横向,高度,纵向\n";

class FormationTables : public ::testing::Test {
protected:
    FormationTables() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("formations_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "ConfigureXMLBytes");
        TableResources::SetRoot(root_);
        engine::Debug::SetEcho(false);
        // Shared tables outlive a test; without this reset, a test could be answered from rows an
        // earlier one wrote.
        ResetAll();
    }
    ~FormationTables() override {
        ResetAll();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root_, ec);
    }
    static void ResetAll() { CSVFormation::ResetTables(); }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps line endings as given, so a test decides itself between \r\n and \n.
        std::ofstream out(root_ / "ConfigureXMLBytes" / (name + ".txt"), std::ios::binary);
        out << text;
    }
    std::filesystem::path root_;
    testsupport::LogCapture log_;
};

TEST_F(FormationTables, HeaderLinesOnlyOrFewerGiveNoSlots) {
    // Three header lines, one line and an empty text all count as a valid table without slots, so
    // the load succeeds and logs no error.
    for (const std::string& text : {std::string(kHeader), std::string("id,x,y,z\n"), std::string()}) {
        Write("T", text);
        CSVFormation table;
        EXPECT_TRUE(table.LoadCSV("T")) << text;
        EXPECT_TRUE(table.m_kItems.empty());
    }
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(FormationTables, SlotsWithPaddingLineEndsAndExtraFields) {
    // The byte order mark precedes the header, the first row has padding and \r\n, and the second
    // has two fields too many. Signs and exponents are accepted: 1e1 is read as 10.
    Write("T",
          std::string("\xEF\xBB\xBF") + kHeader + "  3, 0.5, 0, -1.25  \r\n1,2,3,4,ignored,9\n7,-0,1e1,+2\n");
    CSVFormation table;
    ASSERT_TRUE(table.LoadCSV("T"));
    ASSERT_EQ(table.m_kItems.size(), 3u);
    const CSVFormation::Item* slot = table.m_kItems.Find(3);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->id, 3);
    EXPECT_FLOAT_EQ(slot->fX, 0.5f);
    EXPECT_FLOAT_EQ(slot->fY, 0);
    EXPECT_FLOAT_EQ(slot->fZ, -1.25f);
    EXPECT_FLOAT_EQ(table.m_kItems.Find(1)->fZ, 4);
    EXPECT_FLOAT_EQ(table.m_kItems.Find(7)->fY, 10);
    // Iteration follows the rows of the text, 3, 1, 7, not ascending ids, which would put 1 first.
    EXPECT_EQ(table.m_kItems.begin()->first, 3) << "table order";
}

TEST_F(FormationTables, AFaultyTableStaysEmptyWithOneReport) {
    struct Case {
        const char* what;
        // Where a good row comes before the faulty one, it must be dropped too: with ids 1, 2, 1
        // the third row empties the whole table.
        std::string data;
    } cases[] = {
        {"repeated id", "1,0,0,0\n2,1,0,0\n1,2,0,0\n"},
        {"blank line", "1,0,0,0\n\n2,1,0,0\n"},
        {"three fields", "1,0,0,0\n2,1,0\n"},
        {"not a number", "1,0,0,0\n2,x,0,0\n"},
        {"fractional id", "1.5,0,0,0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing per case makes the count below cover this load alone.
        log_.Clear();
        Write("T", kHeader + c.data);
        CSVFormation table;
        EXPECT_FALSE(table.LoadCSV("T"));
        EXPECT_TRUE(table.m_kItems.empty()) << "no partial formation";
        // The report carries this class name even though the table loaded here is a plain
        // CSVFormation.
        ASSERT_EQ(log_.Count("CSVFormationCavalry load failed"), 1u);
        EXPECT_TRUE(log_.Contains("load failed: T: line ")) << "names the resource and the line";
    }
}

TEST_F(FormationTables, MissingResourceGivesAnEmptyTableOnce) {
    // The first Instance call does the reading, and its failure is kept like a success: the file
    // written later changes nothing until ResetTables.
    CSVFormationCavalry& first = CSVFormationCavalry::Instance();
    EXPECT_TRUE(first.m_kItems.empty());
    EXPECT_EQ(log_.Count("CSVFormationCavalry load failed: CSVFormationCavalry: no such resource"), 1u);
    // The same object afterwards, not read again.
    Write("CSVFormationCavalry", kHeader + std::string("1,0,0,0\n"));
    EXPECT_EQ(&CSVFormationCavalry::Instance(), &first);
    EXPECT_TRUE(CSVFormationCavalry::Instance().m_kItems.empty());
    EXPECT_EQ(log_.Count("load failed"), 1u);
}

TEST_F(FormationTables, EachArmTypeHasItsTable) {
    const char* names[] = {"CSVFormationCavalry",     "CSVFormationCavalryMove", "CSVFormationSpear",
                           "CSVFormationSpearMove",   "CSVFormationShield",      "CSVFormationShieldMove",
                           "CSVFormationArcher",      "CSVFormationArcherMove",  "CSVFormationAdviser",
                           "CSVFormationAdviserMove", "CSVFormationTower"};
    int id = 1;
    // Each table gets one slot whose id is its place in the list, so the id tells which table was
    // returned: 1 for CSVFormationCavalry, 6 for CSVFormationShieldMove, 11 for CSVFormationTower.
    for (const char* name : names) Write(name, kHeader + std::to_string(id++) + ",0,0,0\n");
    struct Case {
        int32_t armType;
        bool moving;
        int32_t slotId;  // 0: no table
    } cases[] = {{1, false, 1},   {1, true, 2},   {2, false, 3}, {2, true, 4},  {3, false, 5},
                 {3, true, 6},    {4, false, 7},  {4, true, 8},  {5, false, 9}, {5, true, 10},
                 {14, false, 11}, {14, true, 11}, {0, false, 0}, {6, true, 0},  {13, false, 0}};
    for (const Case& c : cases) {
        const CSVFormation* table = CSVFormation::GetFormation(c.armType, c.moving);
        if (c.slotId == 0) {
            EXPECT_EQ(table, nullptr) << c.armType;
            continue;
        }
        ASSERT_NE(table, nullptr) << c.armType;
        // Stops the test before begin() is dereferenced on an empty table.
        ASSERT_EQ(table->m_kItems.size(), 1u);
        EXPECT_EQ(table->m_kItems.begin()->first, c.slotId) << c.armType << (c.moving ? " moving" : "");
    }
    EXPECT_EQ(CSVFormation::GetFormation(14, true), &CSVFormationTower::Instance());
    EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace game::csv_formation_test
