#pragma once
// The built client run as a player would start it, for the run tests of this folder: the client
// program with a fresh data folder (`ClientRun`), the local servers beside it (`PeerProcess`),
// and a bundled play script played against them on its world (`PlayAgainstThePeers`).
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LocalServersProcess.h"

namespace apptest {

namespace fs = std::filesystem;

struct ClientResult {
    int status = -1;
    std::string output;
};

inline fs::path ClientPath() { return fs::path(CLIENT_RUN_RESOURCES).parent_path() / "client"; }

// Splits a test's argument text at spaces; single quotes group (no other shell syntax).
inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '\'') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

struct RunOptions {
    bool unprivileged = false;  // run as "nobody" when the tests run as root (permissions bite)
    const char* signalAfter = nullptr;  // send SIGHUP once this text appeared in the output
    bool brokenPipeFirst = false;       // send SIGPIPE just before that SIGHUP
    int seconds = 60;                   // killed (and failed) after this long
};

// Runs the client with these arguments (each one word) until `run.signalAfter` shows (then a
// hang-up asks it to quit) or `run.seconds` pass (then it is killed, status -1).
inline ClientResult RunClient(std::vector<std::string> words, RunOptions run = {}) {
    ClientResult r;
    std::string program = ClientPath().string();
    std::vector<char*> argv{program.data()};
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return r;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        if (run.unprivileged && ::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(120);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return r;
    }
    bool signalled = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.seconds);
    char buf[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0 || ::poll(&p, 1, left) <= 0) {
            ::kill(pid, SIGKILL);  // a client that hangs fails the test instead of the run
            break;
        }
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        r.output.append(buf, static_cast<size_t>(n));
        if (run.signalAfter && !signalled && r.output.find(run.signalAfter) != std::string::npos) {
            if (run.brokenPipeFirst) {
                ::kill(pid, SIGPIPE);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            ::kill(pid, SIGHUP);
            signalled = true;
        }
    }
    ::close(fds[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// The same with the arguments as one text, split by Words.
inline ClientResult RunClient(const std::string& arguments, RunOptions run = {}) {
    return RunClient(Words(arguments), run);
}

inline void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The screen check of a run: pictures into `shots` (the test's own folder), checked against the
// repository's reviewed findings.
inline fs::path ScreenExceptionsFile() { return fs::path(CLIENT_SOURCE_DIR) / "tools" / "screen-check" / "exceptions.txt"; }
inline std::vector<std::string> ScreenCheckArgs(const fs::path& shots) {
    return {"--screenshot-dir", shots.string(), "--screen-exceptions", ScreenExceptionsFile().string()};
}
inline std::string ScreenCheckOptions(const fs::path& shots) {
    return " --screenshot-dir '" + shots.string() + "' --screen-exceptions '" + ScreenExceptionsFile().string() + "'";
}

// The screen check's findings in a run's log that the reviewed list does not hold
// ("screen check: FILE: KIND PATH: DETAIL"), and the rules of the list that failed to load.
inline std::vector<std::string> ScreenFindings(const std::string& output) {
    static const char* const kKinds[] = {"hidden ",   "invisible ", "cut ",    "overlap ", "contrast ", "offscreen ",
                                         "covered ",  "on-icon ",   "border ", "bare ",    "empty "};
    std::vector<std::string> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("--screen-exceptions") != std::string::npos) found.push_back(line);
        const size_t at = line.find("screen check: ");
        if (at == std::string::npos) continue;
        const size_t file = at + 14, colon = line.find(".png: ", file);
        if (colon == std::string::npos) continue;
        const std::string rest = line.substr(colon + 6);
        for (const char* kind : kKinds)
            if (rest.rfind(kind, 0) == 0) found.push_back(line.substr(at));
    }
    return found;
}

// The screens whose findings are known faults still to mend (tools/screen-check/open-screens.txt,
// one screen name a line, '#' a comment): their findings are logged and pictured but fail no run
// test yet. A screen leaves the list once it is mended, and from then on a finding on it fails.
inline const std::vector<std::string>& OpenScreens() {
    static const std::vector<std::string> screens = [] {
        std::vector<std::string> names;
        std::istringstream lines(ReadFile(fs::path(CLIENT_SOURCE_DIR) / "tools" / "screen-check" / "open-screens.txt"));
        for (std::string line; std::getline(lines, line);) {
            line = line.substr(0, line.find('#'));
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
            if (!line.empty()) names.push_back(line);
        }
        return names;
    }();
    return screens;
}
// Whether a finding line ("screen check: FILE: KIND PATH: DETAIL") lies on an open screen.
inline bool OnOpenScreen(const std::string& finding) {
    const size_t colon = finding.find(".png: ");
    if (colon == std::string::npos) return false;
    const size_t path = finding.find(' ', colon + 6);
    if (path == std::string::npos) return false;
    const std::string screen = finding.substr(path + 1, finding.find_first_of("/:", path + 1) - path - 1);
    for (const std::string& open : OpenScreens())
        if (open == screen) return true;
    return false;
}

// Records which rules of the reviewed list the run used ("screen check: exception lines matched:
// N ...") and the script it played ("play: PATH done"), for the test that names, once after all run
// tests, the rules no run used (screen_rules_unused; CTest sets CLIENT_SCREEN_RULE_USES).
inline void RecordScreenRuleUses(const std::string& output) {
    const char* folder = std::getenv("CLIENT_SCREEN_RULE_USES");
    if (folder == nullptr || *folder == '\0') return;
    std::string script, lines;
    std::istringstream log(output);
    for (std::string line; std::getline(log, line);) {
        const std::string used = "screen check: exception lines matched:";
        if (const size_t at = line.find(used); at != std::string::npos) lines += line.substr(at + used.size());
        const size_t play = line.find("play: "), done = line.rfind(" done");
        if (play != std::string::npos && done != std::string::npos && done > play + 6 && done + 5 == line.size())
            script = fs::path(line.substr(play + 6, done - play - 6)).filename().string();
    }
    if (script.empty()) return;
    static int runs = 0;
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::ofstream out(fs::path(folder) / (script + "-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".uses"));
    out << "script " << script << "\nlines" << lines << "\n";
}

// Fails naming every finding of the run that is not on the reviewed list nor on an open screen.
inline void ExpectNoScreenFindings(const std::string& output) {
    RecordScreenRuleUses(output);
    std::vector<std::string> found = ScreenFindings(output);
    std::erase_if(found, OnOpenScreen);
    std::string all;
    for (const std::string& line : found) all += "  " + line + "\n";
    EXPECT_TRUE(found.empty()) << "screen-check findings outside " << ScreenExceptionsFile().string() << ":\n" << all;
}

// Fails naming every battle model or effect the run asked for and the bundled resources lack
// ("BattleModelManager: no model PATH", "BattleEffectManager: no effect PATH"). Not judged: the
// names of the combo-less attack variants ("#1", "#2"; the build's resource copy cannot carry a
// "#" in a file name) and names made from an empty base (an army without its soldier number or
// attack effect asks for "Soldiers/_1" or "effect_#1", which no art has).
inline void ExpectNoMissingBattleArt(const std::string& output) {
    std::vector<std::string> missing;
    for (const char* prefix : {"BattleModelManager: no model ", "BattleEffectManager: no effect "}) {
        for (size_t at = output.find(prefix); at != std::string::npos; at = output.find(prefix, at + 1)) {
            const size_t from = at + std::string_view(prefix).size();
            const std::string name = output.substr(from, output.find('\n', from) - from);
            if (name.find('#') != std::string::npos || name.find("/_") != std::string::npos) continue;
            if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
        }
    }
    std::string all;
    for (const std::string& name : missing) all += "  " + name + "\n";
    EXPECT_TRUE(missing.empty()) << "battle art the bundled resources lack:\n" << all;
}

// A fresh folder for one run test (`root`), removed after it; the test is skipped when the client
// or the local servers are not built.
class RunFolderTest : public ::testing::Test {
protected:
    explicit RunFolderTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override {
        if (!fs::exists(ClientPath())) GTEST_SKIP() << "client not built";
        if (!fs::exists(LocalServersProcess::Path())) GTEST_SKIP() << "local servers not built";
        root = fs::temp_directory_path() / (name_ + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;

private:
    std::string name_;
};

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ClientPath())) GTEST_SKIP() << "client not built";
        root = fs::temp_directory_path() / ("client-run-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        data = root / "data";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    std::vector<fs::path> Entries(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    std::string DataArg() const { return "--data '" + data.string() + "'"; }
    fs::path root;
    fs::path data;
};

// The peer program of the run command, started for one test and stopped with it.
class PeerProcess {
public:
    static fs::path Path() { return apptest::LocalServersProcess::Path(); }

    // Starts it on the client's built-in packages (with `args`, e.g. a world); false when it
    // does not come up.
    bool Start(std::vector<std::string> args = {}) {
        process_ = std::make_unique<apptest::LocalServersProcess>("300", std::move(args));
        if (!process_->started()) return false;
        const std::string announce = "local-servers: config ";
        if (!process_->ReadUntil([&](const std::string& out) {
                const size_t at = out.find(announce);
                return at != std::string::npos && out.find('\n', at) != std::string::npos;
            }))
            return false;
        const std::string& out = process_->output();
        const size_t at = out.find(announce);
        const size_t end = out.find('\n', at);
        url_ = out.substr(at + announce.size(), end - at - announce.size());
        return true;
    }
    const std::string& url() const { return url_; }
    // Everything it printed so far (waits up to `ms` for more).
    const std::string& Output(int ms = 200) {
        static const std::string kNone;
        if (!process_) return kNone;
        process_->ReadAvailable(ms);
        return process_->output();
    }
    // Stops it; everything it printed, the request list of the stop included.
    const std::string& Stop() {
        process_->Stop();
        return process_->output();
    }

private:
    std::unique_ptr<apptest::LocalServersProcess> process_;
    std::string url_;
};

// The bundled play scripts played against the peer program, each on its world, paced as a player
// runs it and bounded in wall time: the log shows the scenes and panels the script passes in order, the screen
// check finds nothing outside the reviewed list in its pictures, and at the stop the peers list no request left
// unanswered.
struct PlayRun {
    const char* script;
    const char* world;  // beside the script, or null for the default
    std::vector<const char*> passes;
    std::vector<const char*> served = {};  // lines of the servers' listing, in order
    bool storeSdk = false;  // the store SDK's services at the peers, as an addresses file's "store" sets them
    std::vector<const char*> shots = {};  // endings of pictures the run leaves in its screenshot folder
    const char* options = "";  // more options of the client's command line ("--bundle-id ID")
};

inline void PlayAgainstThePeers(const fs::path& data, const PlayRun& play) {
    PeerProcess peers;
    std::vector<std::string> args;
    const fs::path folder = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    if (play.world) args = {"--world", (folder / play.world).string()};
    ASSERT_TRUE(peers.Start(args)) << peers.Output();
    const std::string script = (folder / play.script).string();
    // The local order service, as an addresses file's "order" would set it.
    std::string orders;
    for (const char* env : {"production", "debug"})
        for (const char* name : {"paymentHost", "passportHost"})
            orders += std::string(" --order-setting ") + env + "." + name + "=" + peers.url() + "/order";
    // The pop-up SDK's passport service, as its "passport" would.
    for (const char* profile : {"popupProduction", "popupSandbox"})
        orders += std::string(" --sdk-setting ") + profile + ".passportHost=" + peers.url() + "/popup";
    if (play.storeSdk)
        for (const char* name : {"storeServiceAddress", "passportServiceAddress", "webHost", "topUpServiceAddress",
                                 "topUpServiceAddressGame36", "prepaidCardServiceAddress"})
            orders += std::string(" --sdk-setting ") + name + "=" + peers.url();
    const fs::path shots = data / "play-shots";
    orders += ScreenCheckOptions(shots);
    ClientResult r = RunClient("--data '" + data.string() + "' --config-server " + peers.url() + orders +
                                   " --play '" + script + "' " + play.options,
                               // Well inside the test runner's limit, so a run that stalls fails
                               // here with the client's log instead of being killed without it.
                               {.seconds = 240});
    EXPECT_EQ(r.status, 0) << r.output;
    size_t at = 0;
    for (const char* step : play.passes) {
        at = r.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
    EXPECT_NE(r.output.find("play: " + script + " done"), std::string::npos) << r.output;
    ExpectNoScreenFindings(r.output);
    ExpectNoMissingBattleArt(r.output);
    for (const char* ending : play.shots) {
        bool found = false;
        for (const auto& e : fs::directory_iterator(shots)) found = found || e.path().filename().string().ends_with(ending);
        EXPECT_TRUE(found) << ending;
    }
    const std::string served = peers.Stop();
    at = 0;
    for (const char* line : play.served) {
        at = served.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << served;
    }
    EXPECT_NE(served.find("local-servers: 0 unanswered\n"), std::string::npos) << served;
    EXPECT_EQ(served.find("UNANSWERED"), std::string::npos) << served;
}

}  // namespace apptest
