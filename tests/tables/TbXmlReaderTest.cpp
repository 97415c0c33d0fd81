// The reader against byte layouts written out by hand, and against damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/TbXml.h"
#include "tables/TbXmlGolden.h"

namespace game::tb_xml_reader_test {
namespace {

// The vector comes in by value, so the shared layouts stay as written. The new bytes may differ in
// number from the removed ones: swapping 1 byte at 45 for 5 turns the 64-byte table into 68 and
// moves both pools by 4. In nested calls, an inner patch that changes the length shifts all
// offsets behind it. The removed range must lie inside the vector, because erase does not check
// it.
Bytes Patch(Bytes bytes, size_t at, const Bytes& with, size_t replaced) {
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + replaced));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
    return bytes;
}

// No bytes at all is not treated as damage: Load returns null without throwing, and TryLoad clears
// the old error text. A caller can thus tell an empty file (null, empty error) from a broken one
// (null, with a message).
TEST(TbXmlReader, EmptyBytesLoadAsNothing) {
    EXPECT_EQ(TbXml::Load({}), nullptr);
    std::string error = "stale";
    EXPECT_EQ(TbXml::TryLoad({}, error), nullptr);
    EXPECT_EQ(error, "");
}

TEST(TbXmlReader, SmallestDocument) {
    auto doc = TbXml::Load(kSmallest);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->nodeTemplates.size(), 1u);
    EXPECT_EQ(doc->nodeTemplates[0].name, "a");
    EXPECT_TRUE(doc->nodeTemplates[0].attributeNames.empty());
    ASSERT_EQ(doc->nodes.size(), 1u);
    EXPECT_TRUE(doc->nodes[0].childrenIds.empty());
    EXPECT_EQ(doc->nodes[0].text, -1);
    EXPECT_TRUE(doc->stringPool.empty());
    EXPECT_TRUE(doc->valuePool.empty());
    // The synthetic root is not an entry of nodes. It holds node 0 as its one child, which is why
    // a path starts with the document element's own name.
    ASSERT_EQ(doc->docNode.childrenIds.size(), 1u);
    EXPECT_EQ(doc->docNode.childrenIds[0], 0);
    EXPECT_EQ(doc->docNode.text, -1);
    auto found = doc->docNode.GetNodes("a");
    ASSERT_EQ(found.size(), 1u);
    // Queries hand out pointers into the document's own node list, so a result may be used only
    // while the document lives.
    EXPECT_EQ(found[0], &doc->nodes[0]);
    EXPECT_EQ(found[0]->GetText(), "");
    EXPECT_EQ(found[0]->GetIntValue("x"), 0);
}

TEST(TbXmlReader, TableWithOneRow) {
    auto doc = TbXml::Load(kTableRow);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->nodeTemplates.size(), 2u);
    const TbXmlNodeTemplate& row = doc->nodeTemplates[1];
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.name, "R");
    EXPECT_EQ(row.attributeNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(row.attributeNameIndexMapping.at("b"), 1);
    // The kind bytes at 18 and 19 are 0 and 1, which load as DOUBLE and STRING, in the order of
    // the attribute names.
    EXPECT_EQ(row.attributeTypes, (std::vector<TB_XML_ATTRIBUTE_TYPE>{TB_XML_ATTRIBUTE_TYPE::DOUBLE,
                                                                      TB_XML_ATTRIBUTE_TYPE::STRING}));
    EXPECT_EQ(doc->stringPool, (std::vector<std::string>{"x"}));
    EXPECT_EQ(doc->valuePool, (std::vector<double>{5.0}));
    ASSERT_EQ(doc->nodes.size(), 2u);
    // Each row finds its pools through this back pointer, so it has to name the very object that
    // Load returned.
    EXPECT_EQ(doc->nodes[1].tbXml, doc.get());

    auto rows = doc->docNode.GetNodes("T/R");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[0]->GetName(), "R");
    EXPECT_EQ(rows[0]->GetIntValue("a"), 5);
    // The file keeps 5.0 and not the source spelling, so the text is formatted from the number.
    EXPECT_EQ(rows[0]->GetStringValue("a"), "5");
    EXPECT_EQ(rows[0]->GetStringValue("b"), "x");
    EXPECT_EQ(std::get<double>(rows[0]->GetValue("a")), 5.0);
    EXPECT_EQ(std::get<std::string_view>(rows[0]->GetValue("b")), "x");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[0]->GetValue("B")));
    // The synthetic root shares template 0 but has no attributes of its own.
    EXPECT_EQ(doc->docNode.GetStringValue("a"), "");
}

TEST(TbXmlReader, TrailingBytesAreNotRead) {
    Bytes bytes = kTableRow;
    bytes.push_back(0xEE);
    EXPECT_NE(TbXml::Load(bytes), nullptr);
}

// Cuts the 64-byte table at each length from 1 to 63. Length 0 is left out because it gives null
// with an empty error. The value pool ends the file, so even a cut of one byte has to be noticed.
TEST(TbXmlReader, EveryTruncationFails) {
    for (size_t n = 1; n < kTableRow.size(); ++n) {
        Bytes cut(kTableRow.begin(), kTableRow.begin() + static_cast<std::ptrdiff_t>(n));
        std::string error;
        EXPECT_EQ(TbXml::TryLoad(cut, error), nullptr) << n;
        EXPECT_NE(error.find("table bytes"), std::string::npos) << n;
    }
}

// Both patches swap one byte for one, so offset 19 and offset 45 mean the same places as in the
// unpatched table.
TEST(TbXmlReader, LenientFlagAndKindBytes) {
    // A text flag other than 1 means no text; a kind other than 0 means text.
    auto doc = TbXml::Load(Patch(Patch(kTableRow, 45, {0x02}, 1), 19, {0x07}, 1));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->nodes[1].text, -1);
    EXPECT_EQ(doc->nodes[1].GetStringValue("b"), "x");

    // Flag 1 is followed by a 4-byte string index, so one byte becomes five. Index 0 is the entry
    // that attribute b already uses: text and attribute values share one pool.
    auto withText = TbXml::Load(Patch(kTableRow, 45, {0x01, 0x00, 0x00, 0x00, 0x00}, 1));
    ASSERT_NE(withText, nullptr);
    EXPECT_EQ(withText->nodes[1].GetText(), "x");
}

// One broken file and the words its error must contain. Where the message holds a number, it is
// the decoded field, which shows that the intended check fired and not a later one.
struct Damage {
    const char* what;
    Bytes bytes;
    const char* message;  // part of the error text
};

TEST(TbXmlReader, DamagedFilesFailAtLoad) {
    // Three nodes where node 2 is claimed by node 0 and by node 1.
    const Bytes twoParents = {0x01, 0x00, 0x00, 0x00, 0x01, 0x61, 0x00, 0x00,  // template "a"
                              0x03, 0x00,                                      // 3 nodes
                              0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x01,
                              0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Apart from twoParents, each case changes one field of kTableRow, at the offsets noted beside
    // that layout. Counts are tested for sign and for size: FF FF FF 7F is 2147483647, which is
    // positive and so must fail against the bytes left, while 00 00 00 80 is negative. A value
    // count of 2 needs 16 bytes where 8 remain. The six-byte length fails because a 32-bit number
    // takes at most five groups of 7 bits.
    const Damage cases[] = {
        {"template id out of range", Patch(kTableRow, 33, {0x02, 0x00}, 2), "template id 2"},
        {"child id out of range", Patch(kTableRow, 28, {0x02, 0x00}, 2), "child id 2 out of range"},
        {"child is its own parent", Patch(kTableRow, 28, {0x00, 0x00}, 2), "child id 0"},
        {"child with two parents", twoParents, "child id 2"},
        {"value index out of range", Patch(kTableRow, 37, {0x01, 0x00, 0x00, 0x00}, 4), "value index 1"},
        {"negative value index", Patch(kTableRow, 37, {0xFF, 0xFF, 0xFF, 0xFF}, 4), "value index -1"},
        {"string index out of range", Patch(kTableRow, 41, {0x01, 0x00, 0x00, 0x00}, 4), "string index 1"},
        {"text index out of range", Patch(kTableRow, 45, {0x01, 0x05, 0x00, 0x00, 0x00}, 1), "text index 5"},
        {"negative string count", Patch(kTableRow, 46, {0xFF, 0xFF, 0xFF, 0xFF}, 4), "negative string count"},
        {"string count beyond the bytes", Patch(kTableRow, 46, {0xFF, 0xFF, 0xFF, 0x7F}, 4), "exceeds"},
        {"negative value count", Patch(kTableRow, 52, {0x00, 0x00, 0x00, 0x80}, 4), "negative value count"},
        {"value count beyond the bytes", Patch(kTableRow, 52, {0x02, 0x00, 0x00, 0x00}, 4),
         "value count 2 exceeds"},
        {"node count beyond the bytes", Patch(kTableRow, 20, {0xFF, 0xFF}, 2), "node count 65535 exceeds"},
        {"template count beyond the bytes", Patch(kTableRow, 0, {0xFF, 0xFF}, 2),
         "template count 65535 exceeds"},
        {"attribute count beyond the bytes", Patch(kTableRow, 12, {0xFF, 0xFF}, 2),
         "attribute count 65535 exceeds"},
        {"child count beyond the bytes", Patch(kTableRow, 26, {0xFF, 0x7F}, 2), "child count 32767 exceeds"},
        {"text longer than the bytes", Patch(kTableRow, 50, {0x7F}, 1),
         "of 127 bytes exceeds the bytes left"},
        {"text length of six bytes", Patch(kTableRow, 50, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 1),
         "not a valid 7-bit number"},
    };
    // Both entry points must agree on every case: Load throws, while TryLoad returns null and
    // passes the message out.
    for (const Damage& c : cases) {
        EXPECT_THROW(TbXml::Load(c.bytes), TbXmlError) << c.what;
        std::string error;
        EXPECT_EQ(TbXml::TryLoad(c.bytes, error), nullptr) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(TbXmlReader, ErrorCarriesTheOffset) {
    try {
        // The bad template id sits at 33, but the reported offset is how far the reader had got:
        // 31 plus three 2-byte fields gives 37.
        TbXml::Load(Patch(kTableRow, 33, {0x02, 0x00}, 2));
        FAIL();
    } catch (const TbXmlError& e) {
        EXPECT_EQ(e.offset, 37);  // after the node's id, template id and child count
    }
}

}  // namespace
}  // namespace game::tb_xml_reader_test
