// Every program of the project (the C++ tools and the Python checks) names an option it does not
// know as unknown (never as an option that needs a value, nor as a missing input file) and exits 2.
#include <string>
#include <utility>
#include <vector>

#include "tools/ToolRun.h"

namespace unknown_option_test {

namespace {

using tooltest::ReadAll;
namespace fs = std::filesystem;

TEST(UnknownOption, EachToolCallsItUnknown) {
    struct Case {
        const char* path;
        const char* says;
    };
    const Case cases[] = {
        {LOCAL_SERVERS_PATH, "local-servers: unknown option \"--bogus\""},
        {TBXML_PATH, "tbxml: unknown option \"--bogus\""},
        {BUNDLE_TOOL_PATH, "bundle: unknown option \"--bogus\""},
        {FUNCTION_CONFIG_CHECK_PATH, "function-config-check: unknown option \"--bogus\""},
    };
    const std::string tools = std::string(CLIENT_SOURCE_DIR) + "/tools/";
    const Case scripts[] = {
        {"doc-check/check-docs.py", "check-docs.py: error: unknown option \"--bogus\""},
        {"layer-check/check-layers.py", "check-layers.py: error: unknown option \"--bogus\""},
        {"layer-check/check-link-order.py", "check-link-order.py: unknown option \"--bogus\""},
        {"route-check/check-routes.py", "check-routes.py: error: unknown option \"--bogus\""},
    };
    const fs::path out = fs::temp_directory_path() / ("unknown-option-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::pair<std::string, std::string>> all;  // the command, quoted, and what it says
    for (const Case& c : cases) all.emplace_back("'" + std::string(c.path) + "'", c.says);
    for (const Case& c : scripts)
        all.emplace_back("'" + std::string(PYTHON3_PATH) + "' '" + tools + c.path + "'", c.says);
    for (const auto& [program, says] : all) {
        SCOPED_TRACE(program);
        // Alone (where a value would be wanted), and before an input.
        for (const char* args : {" --bogus", " --bogus x"}) {
            const std::string command = program + args + " >'" + out.string() + "' 2>&1";
            const int status = std::system(command.c_str());
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << args;
            EXPECT_NE(ReadAll(out).find(says), std::string::npos) << args << "\n" << ReadAll(out);
        }
    }
    fs::remove(out);
}

}  // namespace

}  // namespace unknown_option_test
