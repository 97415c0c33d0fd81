#pragma once
// Runs a built tool as a process in a fresh temporary folder of the test's own, and collects its
// exit status and both output streams.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace tooltest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ToolRun : public ::testing::Test {
protected:
    explicit ToolRun(std::string tool) : tool_(std::move(tool)) {}

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tool-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path Write(const std::string& name, const std::string& content) const {
        fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    struct Run {
        int exit = -1;
        std::string out;
        std::string err;
    };
    // Runs the tool with the arguments (each quoted) and collects both streams.
    Run Tool(std::initializer_list<std::string> args) const {
        std::string command = "'" + tool_ + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        command += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
        int status = std::system(command.c_str());
        Run run;
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(dir / "out.txt");
        run.err = ReadAll(dir / "err.txt");
        return run;
    }

    fs::path dir;

private:
    std::string tool_;
};

}  // namespace tooltest
