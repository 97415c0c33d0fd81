// What loaders see of a row: the typed getters and the path queries, on files converted from XML.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tables/TbXml.h"
#include "tables/TbXmlSerializer.h"

namespace game::tb_xml_node_test {
namespace {

std::unique_ptr<TbXml> FromXml(std::string_view xml) {
    auto bytes = TbXmlSerializer().SerializeXmlString(xml);
    return bytes ? TbXml::Load(*bytes) : nullptr;
}

// One attribute value (nullptr: the attribute is missing) and every getter's answer.
struct GetterCase {
    const char* source;
    const char* text;
    double number;
    int32_t i32;
    uint32_t u32;
    int16_t i16;
    uint16_t u16;
    uint8_t u8;
    bool boolean;
};

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr uint32_t kUIntMax = std::numeric_limits<uint32_t>::max();

const GetterCase kGetterCases[] = {
    // source, GetStringValue, GetDoubleValue (and float), int, uint, short, ushort, byte, bool
    {nullptr, "", 0, 0, 0, 0, 0, 0, false},  // missing attribute
    {"007", "7", 7, 7, 7, 7, 7, 7, true},    // number kind, general format
    {"7.0", "7", 7, 7, 7, 7, 7, 7, true},
    {"12.50", "12.5", 12.5, 12, 12, 12, 12, 12, true},
    {"2.9", "2.9", 2.9, 2, 2, 2, 2, 2, true},             // truncation toward zero
    {"-2.9", "-2.9", -2.9, -2, 0, -2, 65534, 254, true},  // negative: uint 0, low bits
    {"-1", "-1", -1, -1, 0, -1, 65535, 255, true},
    {"300", "300", 300, 300, 300, 300, 300, 44, true},                       // low 8 bits
    {"70000", "70000", 70000, 70000, 70000, 4464, 4464, 112, true},          // low 16 bits
    {"3e10", "30000000000", 3e10, kIntMax, kUIntMax, -1, 65535, 255, true},  // clamped
    {"-3e10", "-30000000000", -3e10, kIntMin, 0, 0, 0, 0, true},
    {"4294967296", "4294967296", 4294967296.0, kIntMax, kUIntMax, -1, 65535, 255, true},
    {"1e15", "1E+15", 1e15, kIntMax, kUIntMax, -1, 65535, 255, true},
    {"123456789012345", "123456789012345", 123456789012345.0, kIntMax, kUIntMax, -1, 65535, 255, true},
    {"0.1", "0.1", 0.1, 0, 0, 0, 0, 0, true},
    {"0", "0", 0, 0, 0, 0, 0, 0, false},  // booleans of numbers
    {"-0", "0", 0, 0, 0, 0, 0, 0, false},
    {"1e-38", "1E-38", 1e-38, 0, 0, 0, 0, 0, false},  // below 8 x smallest normal float
    {"1e-37", "1E-37", 1e-37, 0, 0, 0, 0, 0, true},
    {"1e-60", "1E-60", 1e-60, 0, 0, 0, 0, 0, false},  // zero in single precision
    {"1,5", "1,5", 0, 0, 0, 0, 0, 0, false},          // text kind
    {"true", "true", 0, 0, 0, 0, 0, 0, true},
    {"True", "True", 0, 0, 0, 0, 0, 0, false},
    {" true", " true", 0, 0, 0, 0, 0, 0, false},
    {"hello", "hello", 0, 0, 0, 0, 0, 0, false},
    {"", "", 0, 0, 0, 0, 0, 0, false},
};

TEST(TbXmlNode, GettersTable) {
    std::string xml = "<T><R";
    for (size_t i = 0; i < std::size(kGetterCases); ++i) {
        if (kGetterCases[i].source) xml += " v" + std::to_string(i) + "=\"" + kGetterCases[i].source + "\"";
    }
    xml += "/></T>";
    auto doc = FromXml(xml);
    ASSERT_NE(doc, nullptr);
    auto rows = doc->docNode.GetNodes("T/R");
    ASSERT_EQ(rows.size(), 1u);
    const TbXmlNode& row = *rows[0];
    for (size_t i = 0; i < std::size(kGetterCases); ++i) {
        const GetterCase& c = kGetterCases[i];
        std::string name = std::string("v").append(std::to_string(i));
        SCOPED_TRACE(c.source ? c.source : "(missing)");
        EXPECT_EQ(row.GetStringValue(name), c.text);
        EXPECT_EQ(row.GetDoubleValue(name), c.number);
        EXPECT_EQ(row.GetFloatValue(name), static_cast<float>(c.number));
        EXPECT_EQ(row.GetIntValue(name), c.i32);
        EXPECT_EQ(row.GetUIntValue(name), c.u32);
        EXPECT_EQ(row.GetShortValue(name), c.i16);
        EXPECT_EQ(row.GetUShortValue(name), c.u16);
        EXPECT_EQ(row.GetByteValue(name), c.u8);
        EXPECT_EQ(row.GetBooleanValue(name), c.boolean);
    }
    // Names compare exactly.
    EXPECT_EQ(row.GetIntValue("V1"), 0);
    EXPECT_EQ(row.GetIntValue("v1 "), 0);
}

TEST(TbXmlNode, NodesWithoutAttributesAnswerDefaults) {
    auto doc = FromXml("<T a=\"9\"><R/></T>");
    ASSERT_NE(doc, nullptr);
    const TbXmlNode& row = doc->nodes[1];
    EXPECT_EQ(row.GetStringValue("a"), "");
    EXPECT_EQ(row.GetIntValue("a"), 0);
    EXPECT_FALSE(row.GetBooleanValue("a"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row.GetValue("a")));
    // The synthetic root shares template 0 with the document element but holds no values.
    EXPECT_EQ(doc->docNode.GetIntValue("a"), 0);
    EXPECT_EQ(doc->nodes[0].GetIntValue("a"), 9);
}

TEST(TbXmlNode, DuplicateNamesInATemplateUseTheLast) {
    // XML forbids repeated attributes, but a file may still carry two equal names.
    TbXmlSerializer writer;
    writer.SerializeXmlString("<R a=\"1\" b=\"2\"/>");
    writer.nodeTemplates[0].attributeNames[1] = "a";
    std::vector<uint8_t> bytes;
    writer.Serialize(bytes);
    auto doc = TbXml::Load(bytes);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->nodes[0].GetIntValue("a"), 2);
    EXPECT_EQ(doc->nodes[0].GetIntValue("a"), 2);  // also when asked again in a row
    EXPECT_EQ(doc->nodeTemplates[0].FindAttribute("a"), 1);
}

TEST(TbXmlNode, LookupsInAnyOrderFindTheRightAttribute) {
    // Loaders usually read a row's attributes in one order; any other order must give the same
    // answers, on rows of several shapes, with names sharing lengths and first or last letters.
    auto doc = FromXml(
        "<T><R Icon2=\"2\" Icon3=\"3\" Name2=\"n\" Hp=\"4\" Ad=\"5\" "
        "AVeryLongAttributeNameOfManyBytes=\"6\"/>"
        "<R Hp=\"7\"/><R Icon2=\"8\" Icon3=\"9\" Name2=\"m\" Hp=\"10\" Ad=\"11\" "
        "AVeryLongAttributeNameOfManyBytes=\"12\"/></T>");
    ASSERT_NE(doc, nullptr);
    auto rows = doc->docNode.GetNodes("T/R");
    ASSERT_EQ(rows.size(), 3u);
    const char* orders[][6] = {
        {"Icon2", "Icon3", "Name2", "Hp", "Ad", "AVeryLongAttributeNameOfManyBytes"},
        {"AVeryLongAttributeNameOfManyBytes", "Ad", "Hp", "Name2", "Icon3", "Icon2"},
        {"Hp", "Hp", "Icon3", "Icon4", "Icon3", "AVeryLongAttributeNameOfManyBytez"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& order : orders) {
            for (const TbXmlNode* row : rows) {
                const TbXmlNodeTemplate& t = doc->nodeTemplates[row->templateId];
                for (const char* name : order) {
                    SCOPED_TRACE(name);
                    auto it = t.attributeNameIndexMapping.find(std::string_view(name));
                    int32_t expected = it == t.attributeNameIndexMapping.end() ? -1 : it->second;
                    EXPECT_EQ(t.FindAttribute(name), expected);
                    EXPECT_EQ(row->GetStringValue(name),
                              expected < 0
                                  ? ""
                                  : row->GetStringValue(t.attributeNames[static_cast<size_t>(expected)]));
                }
            }
        }
    }
    EXPECT_EQ(rows[2]->GetIntValue("AVeryLongAttributeNameOfManyBytes"), 12);
    EXPECT_EQ(rows[1]->GetIntValue("Icon2"), 0);
    EXPECT_EQ(rows[0]->GetStringValue("Name2"), "n");
}

std::vector<std::string> Ids(const std::vector<const TbXmlNode*>& nodes) {
    std::vector<std::string> ids;
    for (const TbXmlNode* n : nodes) ids.push_back(n->GetStringValue("id"));
    return ids;
}

TEST(TbXmlNode, PathQueries) {
    auto doc = FromXml(
        "<Hero id=\"root\">"
        "<Property id=\"1\"/><Group id=\"g\"><Property id=\"deep\"/></Group><Property id=\"2\" x=\"kind\"/>"
        "<Other id=\"o\"><Property id=\"deeper\"/></Other>"
        "</Hero>");
    ASSERT_NE(doc, nullptr);
    const TbXmlNode& root = doc->docNode;
    using V = std::vector<std::string>;
    // Every element at the path in document order, whatever its template; deeper ones are not returned.
    EXPECT_EQ(Ids(root.GetNodes("Hero/Property")), (V{"1", "2"}));
    EXPECT_EQ(Ids(root.GetNodes("Hero")), (V{"root"}));
    EXPECT_EQ(Ids(root.GetNodes("Hero/Group/Property")), (V{"deep"}));
    EXPECT_EQ(Ids(doc->nodes[0].GetNodes("Other/Property")), (V{"deeper"}));
    // Nothing matches: an empty result, never an error.
    const char* none[] = {"",
                          "Property",
                          "Villain/Property",
                          "hero/Property",
                          "Hero//Property",
                          "/Hero",
                          "Hero/",
                          "Hero/Property/X",
                          "Hero/Group/Property/Property"};
    for (const char* path : none) EXPECT_TRUE(root.GetNodes(path).empty()) << path;
    EXPECT_TRUE(doc->nodes[1].GetNodes("Property").empty());  // a node without children
}

TEST(TbXmlNode, QueriesOnADocumentWithoutNodes) {
    // Counts of zero everywhere: a document with no elements at all.
    const std::vector<uint8_t> bytes(12, 0x00);
    auto doc = TbXml::Load(bytes);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->docNode.childrenIds.empty());
    EXPECT_TRUE(doc->docNode.GetNodes("a").empty());
    EXPECT_EQ(doc->docNode.GetIntValue("a"), 0);
    EXPECT_EQ(doc->docNode.GetName(), "");
}

}  // namespace
}  // namespace game::tb_xml_node_test
