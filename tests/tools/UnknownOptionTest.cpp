// Every program of the project names an option it does not know as unknown (never as an option
// that needs a value, nor as a missing input file) and exits 2.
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
    const fs::path out = fs::temp_directory_path() / ("unknown-option-" + std::to_string(::getpid()) + ".txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Alone (where a value would be wanted), and before an input.
        for (const char* args : {" --bogus", " --bogus x"}) {
            const std::string command = std::string("'") + c.path + "'" + args + " >'" + out.string() + "' 2>&1";
            const int status = std::system(command.c_str());
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << args;
            EXPECT_NE(ReadAll(out).find(c.says), std::string::npos) << args << "\n" << ReadAll(out);
        }
    }
    fs::remove(out);
}

}  // namespace

}  // namespace unknown_option_test
