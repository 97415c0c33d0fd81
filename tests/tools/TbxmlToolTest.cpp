// The table converter run as a process, as the build and a maintainer run it: exit codes, what
// it writes, and its messages for bad input.
#include "tools/ToolRun.h"

#include "tables/TbXml.h"

namespace tbxml_tool_test {

namespace {

using namespace tooltest;

// Runs the converter as a child process through ToolRun::Tool and judges it by exit status, both
// streams and the files it leaves. Status 0 means success or help, 1 a failed conversion or dump,
// and 2 wrong usage. ToolRun gives each test a fresh folder, where Write puts the inputs and the
// tool puts its output, so the tests share no files. Tool overwrites out.txt and err.txt in that
// folder on each call, and the returned Run holds their text as copies.
class TbxmlTool : public ToolRun {
protected:
    TbxmlTool() : ToolRun(TBXML_PATH) {}
};

TEST_F(TbxmlTool, ConvertsAndDumpsAGoodFile) {
    fs::path source = Write("Hero.xml", "<Hero>\n  <Property No=\"1\" Name=\"Ann\"/>\n</Hero>\n");
    // The test doesn't create the "out" folder, so the tool has to make the missing parent itself.
    fs::path output = dir / "out" / "Hero.bytes";
    Run run = Tool({source.string(), output.string()});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string bytes = ReadAll(output);
    std::string error;
    auto doc = game::TbXml::TryLoad({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
    ASSERT_NE(doc, nullptr) << error;
    EXPECT_EQ(doc->docNode.GetNodes("Hero/Property")[0]->GetStringValue("Name"), "Ann");
    EXPECT_FALSE(fs::exists(dir / "out" / "Hero.bytes.tmp"));

    Run dump = Tool({"--dump", output.string()});
    EXPECT_EQ(dump.exit, 0) << dump.err;
    // The text sought stops before the element's end, so the dump may close the tag in any form.
    EXPECT_NE(dump.out.find("<Property No=\"1\" Name=\"Ann\""), std::string::npos) << dump.out;

    Run help = Tool({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("usage: tbxml"), std::string::npos);
    EXPECT_EQ(help.err, "");
    Run wrong = Tool({"--bogus"});
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_NE(wrong.err.find("usage: tbxml"), std::string::npos);
}

// Every failure exits 1 with "tbxml: FILE[:LINE:COLUMN]: reason" and writes no table.
TEST_F(TbxmlTool, ReportsBadInput) {
    fs::path malformed = Write("bad.xml", "<Hero>\n  <Property No=\"1\">\n</Hero>\n");
    fs::path trailing = Write("trailing.xml", "<Prop>\n  <Property No=\"1\"/>\n</Prop><Property No=\"2\"/>\n");
    // Two spaces, "<Property" and " No=\"1\" " take 19 columns, so the repeated name starts at
    // column 20.
    fs::path duplicate = Write("dup.xml", "<Prop>\n  <Property No=\"1\" No=\"2\"/>\n</Prop>\n");
    fs::path text = Write("text.bytes", "<?xml version=\"1.0\"?>\n<Prop/>\n");
    fs::create_directory(dir / "empty");
    struct Case {
        std::initializer_list<std::string> args;
        std::string message;
    };
    // Nothing removes this path between cases, so a table left by one case also fails the later
    // ones.
    const std::string out = (dir / "x.bytes").string();
    const Case cases[] = {
        {{malformed.string(), out}, malformed.string() + ":3:3: "},
        {{trailing.string(), out}, trailing.string() + ":3:8: content after the document element: <Property>"},
        {{duplicate.string(), out}, duplicate.string() + ":2:20: duplicate attribute \"No\" in <Property>"},
        {{(dir / "missing.xml").string(), out},
         (dir / "missing.xml").string() + ": cannot read: No such file or directory"},
        {{"--dump", dir.string()}, dir.string() + ": cannot read: Is a directory"},
        {{"--dump", (dir / "missing.bytes").string()}, ": cannot read: No such file or directory"},
        {{"--dump", text.string()}, text.string() + ": not a table file; it looks like XML text"},
        {{(dir / "empty").string(), (dir / "built").string()}, ": no .xml files to convert"},
    };
    for (const Case& c : cases) {
        Run run = Tool(c.args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.exit, 1);
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a prefix test.
        EXPECT_EQ(run.err.rfind("tbxml: ", 0), 0u);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(TbxmlTool, FolderConversionGoesOnPastABadFile) {
    fs::create_directory(dir / "src");
    Write("src/A.xml", "<A/>");
    // "<B><b/></B>" is 11 characters long, so the second element is reported at column 12.
    Write("src/B.xml", "<B><b/></B><B/>");
    // A file without the .xml extension is not counted, hence "1 of 2" below and not "1 of 3".
    Write("src/notes.txt", "not a table");
    Run run = Tool({(dir / "src").string(), (dir / "built").string()});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("B.xml:1:12: content after the document element"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 of 2 tables failed"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(dir / "built" / "A.bytes"));
    EXPECT_FALSE(fs::exists(dir / "built" / "B.bytes"));
}

}  // namespace

}  // namespace tbxml_tool_test
