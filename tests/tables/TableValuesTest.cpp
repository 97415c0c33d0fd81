// The value kinds a loader reads from a row, and the list texts inside one attribute.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TableFixture.h"
#include "core/NumberFormat.h"
#include "tables/TableValues.h"
#include "tables/TbXml.h"

namespace game::testing::table_values_test {
namespace {

// One row holding every shape of attribute value the tables use.
constexpr std::string_view kRow = R"(<T><R
    int="12.9" neg="-2.9" text="abc" big="40000" b300="300" flt="1.5" spaced=" 12 "
    comma="1,2" yes="true" Yes="True" zero="0" seven="7.0" half="12.50" one="1" blank=""/></T>)";

struct KindCase {
    const char* kind;
    const char* attribute;
    std::string expected;
};

// Results are turned into text so one case table can cover the different kinds. An unknown kind
// gives "?", which no case expects, so a mistyped kind fails.
std::string Read(const TbXmlNode& r, std::string_view kind, std::string_view a) {
    if (kind == "int") return std::to_string(r.GetIntValue(a));
    if (kind == "float") return FormatFloat(r.GetFloatValue(a));
    if (kind == "byte") return std::to_string(r.GetByteValue(a));
    if (kind == "short") return std::to_string(r.GetShortValue(a));
    if (kind == "bool") return r.GetBooleanValue(a) ? "true" : "false";
    if (kind == "text") return r.GetStringValue(a);
    if (kind == "trimmed") return GetTrimmedText(r, a);
    if (kind == "intFromText") return std::to_string(GetIntFromText(r, a, true));
    return "?";
}

TEST(TableValueKinds, EachKindReadsAsTheLoadersExpect) {
    auto doc = TbXml::Load(TableFixture::Convert(kRow));
    ASSERT_NE(doc, nullptr);
    auto rows = doc->docNode.GetNodes("T/R");
    ASSERT_EQ(rows.size(), 1u);
    const TbXmlNode& r = *rows[0];

    // Integers are cut toward zero, 12.9 to 12 and -2.9 to -2. Narrow kinds wrap: 300 - 256 = 44
    // as a byte, and 40000 - 65536 = -25536 as a short. Booleans accept "true" and "1" but not
    // "True". Number-like text comes back in its shortest form, so "7.0" reads as "7" and "12.50"
    // as "12.5", while "1,2" stays text and is 0 as an int.
    const KindCase cases[] = {
        {"int", "int", "12"},          {"int", "neg", "-2"},
        {"int", "text", "0"},          {"int", "missing", "0"},
        {"int", "comma", "0"},         {"float", "flt", "1.5"},
        {"float", "text", "0"},        {"float", "missing", "0"},
        {"byte", "b300", "44"},        {"byte", "text", "0"},
        {"short", "big", "-25536"},    {"bool", "yes", "true"},
        {"bool", "Yes", "false"},      {"bool", "one", "true"},
        {"bool", "zero", "false"},     {"bool", "missing", "false"},
        {"text", "text", "abc"},       {"text", "seven", "7"},
        {"text", "half", "12.5"},      {"text", "comma", "1,2"},
        {"text", "missing", ""},       {"trimmed", "spaced", "12"},
        {"trimmed", "text", "abc"},    {"intFromText", "seven", "7"},
        {"intFromText", "blank", "0"}, {"intFromText", "missing", "0"},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(Read(r, c.kind, c.attribute), c.expected) << c.kind << " of " << c.attribute;
}

TEST(TableListTexts, SplittingKeepsEmptyPartsAndTrimsNothing) {
    // The gap between the two commas counts as a part: "1", "" and "2".
    EXPECT_EQ(SplitText("1,,2", ',').size(), 3u);
    // Empty text is one empty part, not zero parts.
    EXPECT_EQ(SplitText("", ',').size(), 1u);
    EXPECT_EQ(ParseTextList(" a, b ,", ','), (std::vector<std::string>{" a", " b ", ""}));
    EXPECT_EQ(ParseIntList("3,4"), (std::vector<int32_t>{3, 4}));
    // Number parts may have spaces around them and a leading plus, unlike the text list above,
    // which keeps its spaces.
    EXPECT_EQ(ParseIntList(" -5 ,+6"), (std::vector<int32_t>{-5, 6}));
    EXPECT_EQ(ParseFloatList("0.5,1e2"), (std::vector<float>{0.5f, 100.0f}));
}

TEST(TableListTexts, Vectors) {
    struct VectorCase {
        std::function<engine::Vector3(std::string_view)> parse;
        const char* text;
        engine::Vector3 expected;
    };
    // ParseVector takes the first three parts and ignores the rest, so the 9 is dropped.
    // ParseLenientVector wants exactly three: two, four or no numbers give the zero vector instead
    // of an exception.
    const VectorCase cases[] = {
        {ParseVector, "1.5,2,3,9", {1.5f, 2, 3}},   {ParseVector, " -1 , 0.25 ,4", {-1, 0.25f, 4}},
        {ParseIntVector, "4,5,6", {4, 5, 6}},       {ParseLenientVector, "1,2,3", {1, 2, 3}},
        {ParseLenientVector, "1,2,3,4", {0, 0, 0}}, {ParseLenientVector, "1,2", {0, 0, 0}},
        {ParseLenientVector, "", {0, 0, 0}},
    };
    for (const VectorCase& c : cases) {
        engine::Vector3 v = c.parse(c.text);
        // Exact comparison works because values such as 1.5 and 0.25 have exact binary forms.
        EXPECT_EQ(v.x, c.expected.x) << c.text;
        EXPECT_EQ(v.y, c.expected.y) << c.text;
        EXPECT_EQ(v.z, c.expected.z) << c.text;
    }
    // Semicolons separate the vectors and commas their components, so the last z is 6.
    auto list = ParseVectorList("1,2,3;4,5,6");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].z, 6);
}

TEST(TableListTexts, MalformedPartsMakeTheTableMalformed) {
    // 2147483648 is one more than the largest int32_t. An empty part, a fraction, a space between
    // digits and a hex prefix are rejected too, rather than read up to the first bad character.
    const char* badInts[] = {"", "x", "1,,2", "2147483648", "1.5", "3 4", "0x10"};
    for (const char* t : badInts) EXPECT_THROW(ParseIntList(t), TableFormatError) << t;
    // Too few parts is an error here, and so is "nan", although the standard C++ float parsers
    // accept that word.
    const char* badVectors[] = {"1,2", "", "1,a,3", "1,2,nan"};
    for (const char* t : badVectors) EXPECT_THROW(ParseVector(t), TableFormatError) << t;
    EXPECT_THROW(ParseIntVector("1,2.5,3"), TableFormatError);
    // The leniency covers only the number of parts: with three parts, one that is not a number
    // still throws.
    EXPECT_THROW(ParseLenientVector("1,x,3"), TableFormatError);
}

}  // namespace
}  // namespace game::testing::table_values_test
