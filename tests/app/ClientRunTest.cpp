// The built client run as a player would start it: on the bundled resources with a fresh data
// folder, for a fixed number of frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ClientResult {
    int status = -1;
    std::string output;
};

ClientResult RunClient(const std::string& arguments) {
    std::filesystem::path client = std::filesystem::path(CLIENT_RUN_RESOURCES).parent_path() / "client";
    ClientResult r;
    std::string command = "'" + client.string() + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
    int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(CLIENT_RUN_RESOURCES).parent_path() / "client"))
            GTEST_SKIP() << "client not built";
        data = std::filesystem::temp_directory_path() / ("client-run-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    std::filesystem::path data;
};

}  // namespace

TEST_F(ClientRun, LoadsTheFirstSceneAndStopsCleanlyAfterTheGivenFrames) {
    ClientResult r = RunClient("--frames 10 --data '" + data.string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("SceneManager: loaded scene \"Initialization\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("client: stopped after 10 frames"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(ClientRun, MakesItsScreenshotFolder) {
    ClientResult r = RunClient("--frames 3 --data '" + (data / "d").string() + "' --screenshot-dir '" +
                               (data / "shots").string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data / "shots"));
}

TEST_F(ClientRun, BadCommandLinesAndMissingResourcesFailWithAReason) {
    struct Case { std::string args; int status; const char* says; };
    const Case cases[] = {
        {"--help", 0, "usage: client"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames -3", 2, "whole number"},
        {"--log-level loud", 2, "unknown log level"},
        {"--what", 2, "unknown option"},
        {"--screenshot-dir", 2, "--screenshot-dir needs a value"},
        {"--frames 1 --screenshot-dir /proc/version/shots --data '" + data.string() + "'", 1,
         "cannot make the screenshot folder"},
        {"--resources /nonexistent/res --frames 1 --data '" + data.string() + "'", 1, "no resources folder"},
    };
    for (const Case& c : cases) {
        ClientResult r = RunClient(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // A resources root without the first scene cannot start.
    std::filesystem::create_directories(data / "res");
    ClientResult r = RunClient("--resources '" + (data / "res").string() + "' --frames 1 --data '" + (data / "d").string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("cannot start without the scene \"Initialization\""), std::string::npos) << r.output;
}
