// The bundle tool as the build runs it: deterministic bytes, atomic output, file:line errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/TempFolder.h"
#include "platform/engine/AssetBundleArchive.h"

namespace bundle_tool_test {

namespace {

// A status of -1 stands for a tool that could not be started or did not exit by itself, so it
// matches none of the expected codes.
struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun Bundle(const std::string& args) {
    ToolRun run;
    // The tool's error stream is joined to its output, since the messages are searched for there.
    // The line goes through a shell, so paths in args must be passed through Quote.
    std::string command = std::string(CLIENT_BUNDLE_TOOL) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep spaces in a path from splitting the argument; the path itself must not
// contain one.
std::string Quote(const std::filesystem::path& p) { return std::string("'").append(p.string()).append("'"); }

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BundleTool, SameInputGivesTheSameBytes) {
    servicestest::TempFolder out;
    std::filesystem::path source = std::filesystem::path(CLIENT_TESTS_DIR) / "platform/bundles/Tables.bundle.d";
    ASSERT_EQ(Bundle(Quote(source) + " " + Quote(out.path() / "a.unity3d")).status, 0);
    ASSERT_EQ(Bundle(Quote(source) + " " + Quote(out.path() / "b.unity3d")).status, 0);
    auto a = ReadAll(out.path() / "a.unity3d");
    // ReadAll gives an empty vector for a file it cannot open, so without this check two missing
    // outputs would compare as equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, ReadAll(out.path() / "b.unity3d"));
    EXPECT_EQ(a, ReadAll(std::filesystem::path(CLIENT_TEST_BUNDLES) / "Tables.unity3d")) << "as the build made it";
    std::string error;
    auto contents = engine::bundle::ReadBundle(a, &error);
    ASSERT_TRUE(contents) << error;
    ASSERT_EQ(contents->manifest.assets.size(), 2u);
    EXPECT_EQ(contents->manifest.assets[0].name, "Hero");
    EXPECT_EQ(contents->manifest.assets[0].type, "TextAsset");
}

TEST(BundleTool, BadInputIsReportedAtItsLineAndLeavesTheOutputAlone) {
    servicestest::TempFolder dir;
    dir.Write("files/a.txt", "a");
    // The stray word stands on the third line of the prefab, which is the line the message must
    // name, not the manifest's.
    dir.Write("files/Bad.prefab.json", "{\n  \"name\": \"Bad\",\n  oops\n}\n");
    // Every failing run is aimed at this existing file. Its old content must survive, which a tool
    // that opened its output too early would break.
    auto output = dir.Write("out.unity3d", "previous");
    struct Case {
        const char* name;
        std::string manifest;
        std::string expected;  // in the tool's output
    };
    std::vector<Case> cases = {
        {"no equals sign", "# assets\nTextAsset A files/a.txt\n", "m.bundle:2: expected"},
        {"missing file", "TextAsset A = files/none.txt\n", "m.bundle:1: cannot read"},
        {"climbing path", "TextAsset A = ../a.txt\n", "m.bundle:1: the file"},
        {"twice", "TextAsset A = files/a.txt\nTextAsset A = files/a.txt\n", "m.bundle:2: a TextAsset named \"A\""},
        {"main absent", "TextAsset A = files/a.txt\nmain = B\n", "m.bundle:2: the main asset \"B\""},
        {"broken prefab", "GameObject Bad = files/Bad.prefab.json\n", "Bad.prefab.json:3: not valid JSON"},
        {"empty", "# nothing\n", "no assets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto manifest = dir.Write("m.bundle", c.manifest);
        ToolRun run = Bundle(Quote(manifest) + " " + Quote(output));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        auto kept = ReadAll(output);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "previous");
    }
    EXPECT_EQ(Bundle(Quote(dir.path() / "absent") + " " + Quote(output)).status, 1);
    // Bad input ends with 1, while a call with one argument in place of two ends with 2.
    EXPECT_EQ(Bundle(Quote(output)).status, 2);
}

}  // namespace

}  // namespace bundle_tool_test
