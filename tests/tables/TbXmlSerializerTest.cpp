// The writer: byte layouts written by hand, round trips through the reader, the number test,
// malformed XML and the format's limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/TbXml.h"
#include "tables/TbXmlDump.h"
#include "tables/TbXmlGolden.h"
#include "tables/TbXmlSerializer.h"

namespace game::tb_xml_serializer_test {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure it
// hands back empty bytes, which Load turns into null, so a caller's null check stops the test.
Bytes Convert(std::string_view xml) {
    auto bytes = TbXmlSerializer().SerializeXmlString(xml);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// The XML declaration, the comment and the whitespace between elements leave no trace in the
// bytes: the second input gives exactly the 64 bytes of kTableRow. The third fixes the order of
// the string pool, where an element's text is entered when it is met, after the child's "Deep".
TEST(TbXmlSerializer, WritesTheHandWrittenLayouts) {
    EXPECT_EQ(Convert("<a/>"), kSmallest);
    EXPECT_EQ(Convert("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- rows -->\n<T>\n  <R a=\"5\" b=\"x\" "
                      "/>\n</T>\n"),
              kTableRow);
    EXPECT_EQ(Convert("<Box label=\"second\"><Item name=\"Deep\"/>Late text</Box>"), kLateText);
}

// Empty input gives no value and no exception. Input of blanks alone is different: it counts as
// malformed and throws.
TEST(TbXmlSerializer, EmptyInputGivesNothing) {
    EXPECT_FALSE(TbXmlSerializer().SerializeXmlString("").has_value());
}

// The reader's tree equals the writer's lists, entry by entry.
void ExpectSameTree(const TbXmlSerializer& w, const TbXml& r) {
    // The sizes are asserted before the loops index both lists. A failed ASSERT leaves just this
    // helper, so the caller carries on with its next statement.
    ASSERT_EQ(r.nodeTemplates.size(), w.nodeTemplates.size());
    for (size_t i = 0; i < w.nodeTemplates.size(); ++i) {
        EXPECT_EQ(r.nodeTemplates[i].id, w.nodeTemplates[i].id);
        EXPECT_EQ(r.nodeTemplates[i].name, w.nodeTemplates[i].name);
        EXPECT_EQ(r.nodeTemplates[i].attributeNames, w.nodeTemplates[i].attributeNames);
        EXPECT_EQ(r.nodeTemplates[i].attributeTypes, w.nodeTemplates[i].attributeTypes);
    }
    ASSERT_EQ(r.nodes.size(), w.nodes.size());
    for (size_t i = 0; i < w.nodes.size(); ++i) {
        const TbXmlNode& n = r.nodes[i];
        EXPECT_EQ(n.id, w.nodes[i].id);
        EXPECT_EQ(n.templateId, w.nodes[i].templateId);
        // The reader's lists are copied into vectors so that they can be compared with the
        // writer's.
        EXPECT_EQ(std::vector<uint16_t>(n.childrenIds.begin(), n.childrenIds.end()), w.nodes[i].childrenIds);
        EXPECT_EQ(std::vector<int32_t>(n.attributeValues.begin(), n.attributeValues.end()),
                  w.nodes[i].attributeValues);
        EXPECT_EQ(n.text, w.nodes[i].text);
    }
    EXPECT_EQ(r.stringPool, w.stringPool);
    EXPECT_EQ(r.valuePool, w.valuePool);
}

// The writer is a named object here because its lists are compared after the conversion. The
// documents cover escapes, non-ASCII text, CDATA made of blanks, text before and after children,
// and numbers that need all their digits.
TEST(TbXmlSerializer, RoundTrips) {
    const char* documents[] = {
        "<a/>",
        "<Hero><Property No=\"1\" Name=\"Ann\" Hp=\"12.5\"/><Property No=\"2\" Name=\"Bo\" Hp=\"7\"/></Hero>",
        "<r><x k=\"1\"><y>deep <z/> text</y></x><x k=\"v\"/><!-- c --><x/></r>",
        ("<t a=\"&lt;&amp;&quot;\" b=\"名字\" c=\"\" d=\"1e300\" e=\"-0.000001\" "
         "f=\"two&#10;lines&#9;tab&#13;\">  spaced  </t>"),
        "<t d=\"0.1\" e=\"0.30000000000000004\" f=\"123456789.123456789\">a&#13;b<![CDATA[ ]]></t>",
        "<t><![CDATA[  ]]></t>",
        "<t><![CDATA[ <raw> ]]>later<u>first child</u></t>",
    };
    for (const char* xml : documents) {
        TbXmlSerializer writer;
        auto bytes = writer.SerializeXmlString(xml);
        ASSERT_TRUE(bytes.has_value()) << xml;
        auto doc = TbXml::Load(*bytes);
        ASSERT_NE(doc, nullptr) << xml;
        ExpectSameTree(writer, *doc);
        // The printed form converts back to the same file.
        EXPECT_EQ(Convert(TbXmlDump(*doc)), *bytes) << TbXmlDump(*doc);
    }
}

// The kind of each attribute is part of a template's identity. T is template 0, the row with a="5"
// is number and text (1), and the row with a="five" is text and text (2).
TEST(TbXmlSerializer, RowsWithADifferentKindGetTheirOwnTemplate) {
    TbXmlSerializer writer;
    auto doc =
        TbXml::Load(*writer.SerializeXmlString("<T><R a=\"5\" b=\"same\"/><R a=\"five\" b=\"same\"/></T>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->nodeTemplates.size(), 3u);
    EXPECT_EQ(doc->nodes.size(), 3u);
    auto rows = doc->docNode.GetNodes("T/R");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[1]->id, 2);
    EXPECT_EQ(rows[0]->GetIntValue("a"), 5);
    // The second row stores a as text, and the integer getter answers 0 for "five".
    EXPECT_EQ(rows[1]->GetIntValue("a"), 0);
    // Shared texts and numbers are one pool entry.
    EXPECT_EQ(rows[0]->attributeValues[1], rows[1]->attributeValues[1]);
    // "same" comes first because a="5" went to the value pool, so b was the first string met.
    EXPECT_EQ(doc->stringPool, (std::vector<std::string>{"same", "five"}));
}

// Nodes are numbered in document order: T 0, R 1, S 2, R 3, R 4. Nodes 1 and 3 share template 1,
// since "1" and "1.0" are both numbers and even the same pool entry. Node 4 lists b before a and
// gets template 3.
TEST(TbXmlSerializer, SharedValuesAndTemplateOrder) {
    TbXmlSerializer writer;
    writer.SerializeXmlString("<T><R a=\"1\" b=\"x\"/><S/><R a=\"1.0\" b=\"x\"/><R b=\"x\" a=\"1\"/></T>");
    // Same name and attributes in another order is another shape.
    ASSERT_EQ(writer.nodeTemplates.size(), 4u);
    EXPECT_EQ(writer.nodes[1].templateId, 1);
    EXPECT_EQ(writer.nodes[3].templateId, 1);
    EXPECT_EQ(writer.nodes[4].templateId, 3);
    EXPECT_EQ(writer.valuePool, (std::vector<double>{1.0}));
    EXPECT_EQ(writer.stringPool, (std::vector<std::string>{"x"}));
    EXPECT_EQ(writer.nodes[0].childrenIds, (std::vector<uint16_t>{1, 2, 3, 4}));
    ASSERT_NE(writer.GetNodeTemplate(2), nullptr);
    EXPECT_EQ(writer.GetNodeTemplate(2)->name, "S");
    // An id with no template gives null.
    EXPECT_EQ(writer.GetNodeTemplate(9), nullptr);
}

// An element keeps its first run of text. The comment splits the text of a in two, and "second" is
// dropped without entering the string pool.
TEST(TbXmlSerializer, ElementTexts) {
    TbXmlSerializer writer;
    // The converted bytes are a temporary that is gone after this statement, so the loaded
    // document must not depend on them.
    auto doc = TbXml::Load(*writer.SerializeXmlString("<a>first<!-- x -->second<b>inner</b><c><d/></c></a>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->nodes[0].GetText(), "first");
    EXPECT_EQ(doc->nodes[1].GetText(), "inner");
    EXPECT_EQ(doc->nodes[2].text, -1);  // only child elements
    EXPECT_EQ(doc->nodes[2].GetText(), "");
    EXPECT_EQ(doc->stringPool, (std::vector<std::string>{"first", "inner"}));
}

// For text that is not a number, value is 0, the result the parser must leave behind.
struct NumberCase {
    const char* text;
    bool number;
    double value;
};

// Blanks around a number are accepted, but group separators, hex, infinities and NaN are not.
// 1e999 looks like a number but overflows a double, so it stays text.
TEST(TbXmlSerializer, NumberTest) {
    const NumberCase cases[] = {
        {"12", true, 12},    {"007", true, 7},      {"0.5", true, 0.5},
        {".5", true, 0.5},   {"5.", true, 5},       {"-2.9", true, -2.9},
        {"+3", true, 3},     {" 1e3 ", true, 1000}, {"\t-1E-2\n", true, -0.01},
        {"1,000", false, 0}, {"$5", false, 0},      {"", false, 0},
        {" ", false, 0},     {".", false, 0},       {"abc", false, 0},
        {"12a", false, 0},   {"1 2", false, 0},     {"1e", false, 0},
        {"--1", false, 0},   {"+-1", false, 0},     {"Infinity", false, 0},
        {"-inf", false, 0},  {"NaN", false, 0},     {"0x10", false, 0},
        {"1e999", false, 0},
    };
    for (const NumberCase& c : cases) {
        // Starts at -1 so that an expected 0 proves the parser wrote it on failure too.
        double value = -1;
        EXPECT_EQ(TbXmlSerializer::DoubleTryParse(c.text, value), c.number) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// Every failure must carry a position, even for input with no element in it, where both line and
// column still start at 1.
TEST(TbXmlSerializer, MalformedXmlNamesLineAndColumn) {
    const char* bad[] = {"<a>\n  <b></a>", "<a x=\"1></a>", "<a>", "not xml", "<a/><", "  \n "};
    for (const char* xml : bad) {
        try {
            TbXmlSerializer().SerializeXmlString(xml);
            ADD_FAILURE() << xml;
        } catch (const TbXmlError& e) {
            EXPECT_GT(e.line, 0) << xml;
            EXPECT_GT(e.column, 0) << xml;
            EXPECT_STRNE(e.what(), "") << xml;
        }
    }
    // The loop above already fails if this input is accepted, so this part checks the position
    // alone. In the second line, two blanks, <b> and </ fill columns 1 to 7.
    try {
        TbXmlSerializer().SerializeXmlString("<a>\n  <b></a>");
    } catch (const TbXmlError& e) {
        EXPECT_EQ(e.line, 2);
        EXPECT_EQ(e.column, 8);  // at the mismatched end tag's name
    }
}

// What the parser accepts but the format cannot hold: a second top-level element (the reader
// reaches only node 0's tree) and an attribute given twice (the reader keeps one value).
TEST(TbXmlSerializer, RefusesWhatWouldBeLost) {
    struct Case {
        const char* xml;
        int line;
        int column;
        const char* message;
    };
    // Positions count from 1 and name the start of the offending item. In the first case </Prop>
    // fills columns 1 to 7, so the second element starts at 8. In the second case the comment
    // after the document element is accepted and <b/> is what gets reported. For duplicates the
    // position is that of the repeated name, not of its first use.
    const Case cases[] = {
        {"<Prop>\n  <Property No=\"1\"/>\n</Prop><Property No=\"2\"/>", 3, 8, "content after the document element"},
        {"<a/>\n<!-- c -->\n <b/>", 3, 2, "content after the document element"},
        {"<a/>\n junk", 2, 2, "content after the document element"},
        {"junk <a/>", 1, 1, "text before the document element"},
        {"<T>\n  <R No=\"1\" No=\"2\"/>\n</T>", 2, 13, "duplicate attribute \"No\" in <R>"},
        {"<T a='x' b = \"y\"  a=\"z\"/>", 1, 19, "duplicate attribute \"a\" in <T>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            TbXmlSerializer().SerializeXmlString(c.xml);
            ADD_FAILURE() << "accepted";
        } catch (const TbXmlError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_EQ(e.column, c.column);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Many attributes: the set that replaces the scan still finds the repeat.
    std::string wide = "<T";
    // The tag is left open so that each check can finish it in its own way. The repeated a3 is the
    // 41st attribute, far from its first use.
    for (int i = 0; i < 40; ++i) wide += " a" + std::to_string(i) + "=\"1\"";
    EXPECT_NO_THROW(TbXmlSerializer().SerializeXmlString(wide + "/>"));
    EXPECT_THROW(TbXmlSerializer().SerializeXmlString(wide + " a3=\"2\"/>"), TbXmlError);
    // Another name stands between the two, so comparing with the previous attribute alone would
    // miss the repeat.
    EXPECT_THROW(TbXmlSerializer().SerializeXmlString("<T a0=\"1\" a1=\"1\" a0=\"2\"/>"), TbXmlError);
}

// Gives count + 1 elements, because <T> is a node as well.
std::string Rows(size_t count) {
    std::string xml = "<T>";
    for (size_t i = 0; i < count; ++i) xml += "<R/>";
    return xml + "</T>";
}

TEST(TbXmlSerializer, LimitsOfTheIdWidths) {
    // 65,535 nodes fit; one more element does not (ids and counts are 16-bit).
    auto doc = TbXml::Load(Convert(Rows(65534)));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->docNode.GetNodes("T/R").size(), 65534u);
    // This makes 65,536 nodes, a count that would wrap to 0 in 16 bits, so the writer has to throw
    // instead.
    EXPECT_THROW(TbXmlSerializer().SerializeXmlString(Rows(65535)), TbXmlError);

    // Each name is a new shape. With <T> that makes 65,536 templates and as many nodes, past what
    // either 16-bit count can hold.
    std::string shapes = "<T>";
    for (int i = 0; i < 65535; ++i) shapes += "<R" + std::to_string(i) + "/>";
    EXPECT_THROW(TbXmlSerializer().SerializeXmlString(shapes + "</T>"), TbXmlError);
}

// Converting, loading and printing must all cope with 20,000 levels, so a change that recurses
// once per level in any of them puts this test at risk of a stack overflow.
TEST(TbXmlSerializer, DeepNestingNeedsNoDeepStack) {
    std::string xml;
    for (int i = 0; i < 20000; ++i) xml += "<n>";
    for (int i = 0; i < 20000; ++i) xml += "</n>";
    auto bytes = Convert(xml);
    auto doc = TbXml::Load(bytes);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->nodes.size(), 20000u);
    // Ids grow with depth from 0 to 19999, so the last node but one holds the deepest as its
    // child.
    EXPECT_EQ(doc->nodes[19998].childrenIds[0], 19999);
    EXPECT_EQ(Convert(TbXmlDump(*doc)), bytes);
}

}  // namespace
}  // namespace game::tb_xml_serializer_test
