// The build-time check of the message configuration source, run as the build runs it.
#include "tools/ToolRun.h"

namespace function_config_check_test {

namespace {

using namespace tooltest;

class FunctionConfigCheck : public ToolRun {
protected:
    FunctionConfigCheck() : ToolRun(FUNCTION_CONFIG_CHECK_PATH) {}
};

std::string Config(const std::string& heads, const std::string& mappings) {
    return "<config>\n<protocols>\n" + heads + "<protocol-processors>\n" + mappings +
           "</protocol-processors>\n</protocols>\n</config>\n";
}

std::string Head(const std::string& name) {
    return "<head class=\"GameMessageHead\" name=\"" + name + "\" length-endian=\"0\"/>\n";
}

// The opening processor-mapping tag is 19 characters long, so protocolId starts at column 20, the
// column expected for faults in the id itself. A mapping without an id is reported at column 1,
// where the row starts.
std::string Mapping(const std::string& id) {
    return "<processor-mapping><protocolId>" + id + "</protocolId><message-body>R</message-body></processor-mapping>\n";
}

// Success must be silent as well as exit with 0.
TEST_F(FunctionConfigCheck, TheBundledConfigurationPasses) {
    Run run = Tool({std::string(CLIENT_SOURCE_DIR) + "/resources/ConfigureXML/function-config.xml"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// Each fault is named with the line and column of its row (heads on lines 3 and 4, mappings
// from line 6 on); the first occurrence is named too.
TEST_F(FunctionConfigCheck, RefusesRowsTheClientWouldNotLoad) {
    struct Case {
        std::string xml;
        std::string message;
    };
    const std::string twoHeads = Head("GameServer") + Head("PVPServer");
    // Ids are compared by value, not by spelling: 0xA002 is 10 * 4096 + 2 = 40962, so the
    // hexadecimal and decimal rows collide, and the message then names both spellings. The
    // unrelated 7 between them shows that repeats need not be adjacent.
    const Case cases[] = {
        {Config(Head("GameServer") + Head("GameServer"), Mapping("1")),
         ":4:1: server GameServer is configured twice (first at "},
        {Config(twoHeads, Mapping("0xA002") + Mapping("7") + Mapping("0xA002")),
         ":8:20: protocolId 0xA002 is mapped twice (first at "},
        {Config(twoHeads, Mapping("0xA002") + Mapping("7") + Mapping("40962")),
         ":8:20: protocolId 40962 is message 40962, already mapped as 0xA002 at "},
        {Config(twoHeads, Mapping("0xZZ")), ":6:20: protocolId 0xZZ is not a hexadecimal number"},
        {Config(twoHeads, Mapping("")), ":6:20: empty protocolId"},
        {Config(twoHeads, "<processor-mapping><message-body>R</message-body></processor-mapping>\n"),
         ":6:1: processor-mapping without protocolId"},
        {"<config><protocols><protocol-processors/></protocols></config>",
         ":1:20: protocol-processors without processor-mapping"},
        {"<settings/>", ":1:1: the document element is not config"},
        {"<config/>", ":1:1: no protocols element"},
    };
    for (const Case& c : cases) {
        fs::path file = Write("function-config.xml", c.xml);
        Run run = Tool({file.string()});
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(run.exit, 1);
        // The expected text starts right after the file's path, so this also checks that the path
        // is printed directly before line and column.
        EXPECT_NE(run.err.find(file.string() + c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("the client would not load it whole"), std::string::npos) << run.err;
    }
    // The same id in two protocols elements is two maps (the later replaces the earlier).
    fs::path file = Write("two.xml", "<config><protocols><protocol-processors>" + Mapping("5") +
                                         "</protocol-processors></protocols><protocols><protocol-processors>" +
                                         Mapping("5") + "</protocol-processors></protocols></config>");
    EXPECT_EQ(Tool({file.string()}).exit, 0);

    // A file that cannot be read exits with 1, like a faulty configuration, and gives the system's
    // reason. Exit code 2 is kept apart for a call without a file argument.
    Run missing = Tool({(dir / "none.xml").string()});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("cannot read: No such file or directory"), std::string::npos);
    EXPECT_EQ(Tool({}).exit, 2);
}

}  // namespace

}  // namespace function_config_check_test
