// The build step: every XML table source has its binary file in the run folder, and that file is
// what the converter makes of the current source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tables/TbXml.h"
#include "tables/TbXmlSerializer.h"

namespace game::table_build_test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    // Binary mode stops newline translation, so the text compared later is exactly what is on
    // disk. A file that cannot be opened yields an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TableBuild, EveryTableIsConvertedAndCurrent) {
    const fs::path sources = fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML";
    const fs::path built = fs::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes";
    int tables = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".xml") continue;
        ++tables;
        SCOPED_TRACE(entry.path().filename().string());
        // The output name comes from the source name without its extension: TableSample.xml is
        // looked up as TableSample.bytes.
        fs::path output = built / (entry.path().stem().string() + ".bytes");
        // The ASSERT lines end the whole test at the first missing or unconvertible table, while
        // the EXPECT lines record a failure and let the loop go on to the next table.
        ASSERT_TRUE(fs::exists(output));
        std::string bytes = ReadAll(output);
        auto expected = TbXmlSerializer().SerializeXmlString(ReadAll(entry.path()));
        ASSERT_TRUE(expected.has_value());
        // A fresh conversion of the current source is compared byte for byte and by length, so an
        // output left over from an older source fails here even if it still loads.
        EXPECT_EQ(std::string(expected->begin(), expected->end()), bytes);
        std::string error;
        EXPECT_NE(TbXml::TryLoad({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error),
                  nullptr)
            << error;
    }
    // With no XML file in the source folder the loop would check nothing and pass, so at least one
    // table is required.
    EXPECT_GT(tables, 0);
}

TEST(TableBuild, SampleTableReadsAsWritten) {
    std::string bytes = ReadAll(fs::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes" / "TableSample.bytes");
    auto doc = TbXml::Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_NE(doc, nullptr);
    auto rows = doc->docNode.GetNodes("TableSample/Row");
    // Three rows must exist before rows[0] to rows[2] are indexed below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->GetStringValue("Name"), "Knight");
    EXPECT_EQ(rows[1]->GetStringValue("Rate"), "12.5");
    EXPECT_EQ(rows[0]->GetIntValue("Level"), 7);
    EXPECT_EQ(rows[2]->GetIntValue("Level"), -3);
    EXPECT_EQ(rows[0]->GetIntValue("Cost"), 0);  // "1,500" stays text
    EXPECT_TRUE(rows[0]->GetBooleanValue("Open"));
    EXPECT_FALSE(rows[1]->GetBooleanValue("Open"));
    auto items = doc->docNode.GetNodes("TableSample/Group/Item");
    ASSERT_EQ(items.size(), 2u);
    // The angle brackets come back as plain characters, so the item's text was not read as a
    // nested element.
    EXPECT_EQ(items[1]->GetText(), "A <rare> chest");
    EXPECT_EQ(doc->docNode.GetNodes("TableSample/Text")[0]->GetText(), "欢迎");
}

}  // namespace
}  // namespace game::table_build_test
