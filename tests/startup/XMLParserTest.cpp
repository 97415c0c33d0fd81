// The path-query XML parser: its subset of XML and its fixed quirks, as one table of
// (text, path, expected value), then the structural cases that a value cannot show.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "startup/XMLParser.h"

namespace game::testing::xml_parser_test {
namespace {

// An expected value of "" and one of nullopt are different results: an empty optional never equals
// one that holds an empty string, so a row also pins whether the value exists at all.
struct ValueCase {
    const char* what;
    std::string text;
    const char* path;
    std::optional<std::string> expected;  // nullopt: GetValue gives none
};

TEST(XMLParserTest, ValuesAlongPaths) {
    // A path alternates an element name with a position counted from 0 and ends in a key.
    // "S>0>s>1>@n" takes the first S, then the second s inside it, then its attribute n, which
    // gives "2". Names are matched as the parser read them, so a tag written without a blank
    // before its slash is looked up as "a/".
    const ValueCase cases[] = {
        {"quoted attribute", "<a x='1'/>", "a>0>@x", "1"},
        {"double quotes", "<a x=\"1\"/>", "a>0>@x", "1"},
        {"empty quoted value", "<a x=''/>", "a>0>@x", ""},
        {"bare name before >", "<a x>", "a>0>@x", ""},
        {"bare name closing the element is true", "<a x/>", "a>0>@x", std::nullopt},
        {"blanks around = give an empty value", "<a x = '1'>", "a>0>@x", ""},
        {"double quote ends at an apostrophe", "<a x=\"it's\"/>", "a>0>@x", "it"},
        {"<a/> is named a/", "<a/>", "a/>0>_name", "a/"},
        {"<a/> never closes", "<a/><b/>", "a/>0>b/>0>_name", "b/"},
        {"<a /> closes at once", "<a /><b />", "b>0>_name", "b"},
        {"line break joins the name", "<a\n>t</a>", "a\n>0>_text", "t"},
        {"text around a child", "<a>x<b />y</a>", "a>0>_text", "xy"},
        {"entities stay as written", "<a>&amp;&lt;</a>", "a>0>_text", "&amp;&lt;"},
        {"values stay as written", "<a v='&quot;'/>", "a>0>@v", "&quot;"},
        {"CDATA joins the text", "<a>p<![CDATA[<b>]]>q</a>", "a>0>_text", "p<b>q"},
        {"CDATA opener at the very end", "<r><![CDATA[", "r>0>_text", ""},
        {"CDATA unterminated", "<r>t<![CDATA[<x/>", "r>0>x/", std::nullopt},
        {"empty text", "<a></a>", "a>0>_text", ""},
        {"declaration skipped", "<?xml version='1.0'?><a k='v'/>", "a>0>@k", "v"},
        {"comment skipped", "<!-- <b/> --><a k='v'/>", "a>0>@k", "v"},
        {"doctype runs to -->", "<!DOCTYPE a><a k='v'/>--><c k='w'/>", "c>0>@k", "w"},
        {"doctype hides what follows", "<!DOCTYPE a><a k='v'/>", "a>0>@k", std::nullopt},
        {"second of two", "<S><s n='1'/><s n='2'/></S>", "S>0>s>1>@n", "2"},
        {"attribute of a list's element", "<Servers Version='3'><Server/></Servers>", "Servers>0>@Version", "3"},
        {"absent element", "<a/>", "ProductInfo>0>Property", std::nullopt},
        {"position out of range", "<a k='v'/>", "a>1>@k", std::nullopt},
        {"position not a number", "<a k='v'/>", "a>x>@k", std::nullopt},
        {"negative position", "<a k='v'/>", "a>-1>@k", std::nullopt},
        {"huge position", "<a k='v'/>", "a>99999999999999999999999>@k", std::nullopt},
        {"empty path", "<a/>", "", std::nullopt},
        {"a list is no value", "<a/>", "a", std::nullopt},
        {"text after the last tag is dropped", "<a></a>tail", "_text", ""},
        {"text before the first tag", "lead<a/>", "_text", "lead"},
        {"unterminated tag", "<a k='v", "a>0>@k", std::nullopt},
        {"unterminated quote", "<a k='v>x</a>", "a>0>@k", std::nullopt},
        {"unterminated comment", "<a k='1'/><!-- <b k='2'/>", "b>0>@k", std::nullopt},
        {"stray closing tag", "</x><a k='v'/>", "a>0>@k", "v"},
        {"element named _text", "<a><_text>z</_text>w</a>", "a>0>_text", "w"},
        {"element named like an attribute", "<a k='v'><@k></@k></a>", "a>0>@k", "v"},
    };
    // One parser serves every row, so a text that ends inside a tag, comment or CDATA section also
    // checks that nothing of it leaks into the next Parse.
    XMLParser parser;
    for (const ValueCase& c : cases) {
        // All rows fail on the same source line; the trace is what names the row in the report.
        SCOPED_TRACE(c.what);
        auto root = parser.Parse(c.text);
        // Even broken or unterminated text must give a root. A null one ends the whole test here,
        // because the next line dereferences it, while a wrong value lets the remaining rows run.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetValue(c.path), c.expected);
    }
}

TEST(XMLParserTest, ObjectKindsAlongPaths) {
    XMLParser parser;
    // The blank before the slash keeps the name "Server" and closes the element, so the two become
    // siblings in one list.
    auto root = parser.Parse("<Servers><Server /><Server /></Servers><a x/>");
    const XMLNodeList* servers = root->GetNodeList("Servers>0>Server");
    ASSERT_NE(servers, nullptr);
    EXPECT_EQ(servers->Count(), 2u);
    // The bare x is present as an object of kind True, although GetValue gives nullopt for the
    // same text shape in the table above.
    EXPECT_EQ(root->GetObject("a>0>@x").kind, XMLObject::Kind::True);
    EXPECT_EQ(root->GetObject("a>0>_text").kind, XMLObject::Kind::TextBuilder);
    const XMLNode* first = root->GetNode("Servers>0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetValue("_name"), "Servers");
    // Without a position the path stops at the list, and GetNode does not pick an element from it
    // even when it holds just one.
    EXPECT_EQ(root->GetNode("Servers"), nullptr);
    // A key that gives a value ends the walk: the remaining parts are not read.
    EXPECT_EQ(root->GetValue("a>0>_name>7>x"), "a");
}

TEST(XMLParserTest, ListPushAndPop) {
    XMLNodeList list;
    EXPECT_EQ(list.Pop(), nullptr);
    auto a = std::make_shared<XMLNode>();
    // Push returns the count after adding: 1, then 2.
    EXPECT_EQ(list.Push(a), 1);
    EXPECT_EQ(list.Push(std::make_shared<XMLNode>()), 2);
    list.Pop();
    // The first Pop took the second node, so this one must return the very pointer pushed first:
    // last in, first out.
    EXPECT_EQ(list.Pop(), a);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(XMLParserTest, DeepNestingParsesAndReleases) {
    std::string text;
    // Deep enough that one stack frame per level, in parsing or in release, would be likely to
    // exhaust the stack. The text comes to 1,400,004 characters.
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) text += "<d>";
    text += "core";
    for (int i = 0; i < depth; ++i) text += "</d>";
    XMLParser parser;
    auto root = parser.Parse(text);
    const XMLNode* node = root.get();
    // Goes down one level per call rather than through one huge path, and stops at the first
    // missing level so that the assertion below reports it.
    for (int i = 0; i < depth && node; ++i) node = node->GetNode("d>0");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetValue("_text"), "core");
    // node points into the tree that root holds, so it must not be read after this.
    root.reset();  // must not overflow the stack
}

}  // namespace
}  // namespace game::testing::xml_parser_test
