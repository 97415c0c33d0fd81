// The run command (scripts/run-client.sh) on the built client and local servers (--build): its
// exit status tells a failed step, a refused world, script or option and a run stopped early
// apart, and no ending leaves its temporary folder behind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientRunFixture.h"

namespace client_run_script_test {

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class ClientRunScript : public RunFolderTest {
protected:
    ClientRunScript() : RunFolderTest("client-run-script") {}

    struct Outcome {
        int status = -1;
        std::string output;
    };
    // The run command with `arguments` (shell words), its temporary folders made in tmp().
    Outcome Run(const std::string& arguments) {
        fs::create_directories(tmp());
        const fs::path build = fs::path(CLIENT_RUN_RESOURCES).parent_path().parent_path();
        const std::string command = "cd '" + root.string() + "' && TMPDIR='" + tmp().string() + "' timeout 200 bash '" +
                                    (fs::path(CLIENT_SOURCE_DIR) / "scripts/run-client.sh").string() + "' --build '" +
                                    build.string() + "' " + arguments + " 2>&1";
        Outcome o;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return o;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.output.append(buf, n);
        const int raw = ::pclose(pipe);
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return o;
    }
    fs::path tmp() const { return root / "tmp"; }
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(tmp()))
            if (e.path().filename().string().rfind("local-servers.", 0) == 0) left.push_back(e.path().string());
        return left;
    }
};

TEST_F(ClientRunScript, ItsStatusTellsHowTheRunEndedAndNoEndingLeavesItsFolder) {
    WriteFile(root / "pass.play", "seconds 0\n");
    WriteFile(root / "fails.play", "wait NoSuchPanel 0.5\n");
    WriteFile(root / "long.play", "wait NoSuchPanel 120\n");
    WriteFile(root / "bad.play", "jump\n");
    WriteFile(root / "unknown.json", "{\"base\": \"" + (fs::path(CLIENT_SOURCE_DIR) / "resources/LocalWorld/world.json").string() +
                                         "\", \"detail\": {\"gold\": -1}}");
    struct Case {
        std::string arguments;
        int status;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"--play pass.play", 0, {"pass.play done"}},
        {"--play fails.play", 1, {"did not match within 0.5 s"}},
        {"--play long.play --frames 40", 3, {"before its end (--frames 40 ran out)"}},
        {"--play bad.play", 2, {"unknown step \"jump\""}},
        {"--play missing.play", 2, {"run-client: no play script " + (root / "missing.play").string()}},
        {"--play pass.play --world unknown.json", 2,
         {"field \"detail.gold\" must not be negative", "run-client: the local servers refused the world"}},
        {"--play pass.play --world missing.json", 2, {"run-client: no world file"}},
        {"--play pass.play --no-such-option", 2, {"unknown option \"--no-such-option\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = Run(c.arguments);
        EXPECT_EQ(o.status, c.status) << o.output;
        for (const std::string& line : c.says) EXPECT_NE(o.output.find(line), std::string::npos) << line << "\n" << o.output;
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    }
}

// gold.play, as a new script is written from the documents: its world sets the role's gold, a
// `text` step reads it on the HUD, and the hero list, a full screen, covers the HUD: a tap on the
// HUD's store button under it fails (what a finger there would press is the list's background);
// the run that passes logs no error line.
TEST_F(ClientRunScript, TheGoldScriptReadsTheWorldsGoldAndTheHeroListCoversTheHud) {
    const fs::path folder = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    const std::string script = ReadFile(folder / "gold.play");
    ASSERT_FALSE(script.empty());
    std::string under = script;
    // Once the list has settled (the shot waits for it): a screen still sliding in covers less.
    under.insert(under.find("shot heroes\n") + 12, "tap MainUIPanel/Right/Store 3\n");
    WriteFile(root / "under.play", under);
    std::string misread = script;
    misread.replace(misread.find("LabelGold \"1234\""), 16, "LabelGold \"500\" 2");
    WriteFile(root / "misread.play", misread);
    const std::string world = " --world '" + (folder / "gold.json").string() + "'";
    struct Case {
        std::string arguments;
        int status;
        std::vector<std::string> says;
        std::vector<std::string> never;
    };
    const Case cases[] = {
        {"--play '" + (folder / "gold.play").string() + "'" + ScreenCheckOptions(root / "shots"), 0,
         {"MainUIPanel/Top/MoneyBar/Gold/LabelGold shows \"1234\"", "client: panel \"NewHerosUIPanel\" opened",
          "client: panel \"NewHeroDetailUIlPanel\" opened", "gold.play done"},
         {"[error]"}},  // a passing run logs no error (the detail screen's art among it)
        {"--play under.play" + world, 1,
         {"\"tap MainUIPanel/Right/Store 3\" did not match within 3 s: covered by NewHerosUIPanel/RealPanel/Bk/SpriteBg"},
         {"client: panel \"ShopUIPanel\" opened"}},
        {"--play misread.play" + world, 1, {"did not match within 2 s: it shows \"1234\""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = Run(c.arguments);
        EXPECT_EQ(o.status, c.status) << o.output;
        for (const std::string& line : c.says) EXPECT_NE(o.output.find(line), std::string::npos) << line << "\n" << o.output;
        for (const std::string& line : c.never) EXPECT_EQ(o.output.find(line), std::string::npos) << line << "\n" << o.output;
        if (c.status == 0) {
            ExpectNoScreenFindings(o.output);  // the passing run is pictured and checked
            // The screen the script ends on, the detail screen, is pictured too.
            bool detail = false;
            for (const auto& e : fs::directory_iterator(root / "shots"))
                detail = detail || e.path().filename().string().ends_with("-NewHeroDetailUIlPanel.png") ||
                         e.path().filename().string().ends_with("-end.png");
            EXPECT_TRUE(detail) << o.output;
        }
        EXPECT_TRUE(Leftovers().empty());
    }
}

// The chat's typing field takes its text from the phone's input bar, a device view over the
// keyboard: a `type` on the field types into that view, which `list` and --dump-widgets name
// with its tag, kind and text; a `type` on the bar itself, no text field, names the fields shown.
TEST_F(ClientRunScript, ATypeOnAFieldFedByADeviceViewTypesIntoItAndTheViewsAreListed) {
    const fs::path folder = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    const std::string script = ReadFile(folder / "chat.play");
    const std::string chat = "wait ChatPanel 20\n";
    ASSERT_NE(script.find(chat), std::string::npos);
    const std::string field = "ChatPanel/RealPanel/Panel/Info/ChatInput";
    WriteFile(root / "type.play", script.substr(0, script.find(chat) + chat.size()) +
                                      "type " + field + " \"Hello there\" 10\n"
                                      "text " + field + "/Label \"Hello there\" 5\n"
                                      "tap " + field + "\n"
                                      "seconds 1\n"
                                      "list\n"
                                      "type view:#1324 more 5\n");
    const Outcome o = Run("--play type.play --dump-widgets");
    EXPECT_EQ(o.status, 1) << o.output;
    for (const std::string& line :
         {"typed into view:#1325, the UITextField that " + field + " takes its text from",
          field + "/Label shows \"Hello there\"", std::string("client: device view shown: view:#1325 UITextField"),
          std::string("play:   view:#1325 UITextField \"Hello there\""), std::string("play:   view:#1324 UIView"),
          std::string("\"#1324\" is no text field (a UIView); text fields shown: view:#1325 UITextField \"Hello there\"")})
        EXPECT_NE(o.output.find(line), std::string::npos) << line << "\n" << o.output;
}

// The mail window slides in from the side: right after it is there, a tap on a HUD button it
// will cover waits until it has come in and is refused, covered by the window, whether the run
// is pictured or not (a run's outcome never hangs on its pictures).
TEST_F(ClientRunScript, ATapUnderAWindowThatIsComingInIsRefusedWithAndWithoutPictures) {
    const fs::path folder = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld";
    const std::string script = ReadFile(folder / "friends.play");
    const std::string mail = "wait MailPanel 20\n";
    ASSERT_NE(script.find(mail), std::string::npos);
    WriteFile(root / "under-mail.play", script.substr(0, script.find(mail) + mail.size()) +
                                            "tap MainUIPanel/BottomRight/BottomFunc/1 3\n");
    const std::string run = "--play under-mail.play --world '" + (folder / "friends.json").string() + "'";
    for (const std::string& pictures : {std::string(), " --screenshot-dir '" + (root / "shots").string() + "'"}) {
        SCOPED_TRACE(pictures.empty() ? "without pictures" : "with pictures");
        const Outcome o = Run(run + pictures);
        EXPECT_EQ(o.status, 1) << o.output;
        EXPECT_NE(o.output.find("\"tap MainUIPanel/BottomRight/BottomFunc/1 3\" did not match within 3 s: covered by "
                                "MailPanel/"),
                  std::string::npos)
            << o.output;
        EXPECT_EQ(o.output.find("client: panel \"NewHerosUIPanel\" opened"), std::string::npos) << o.output;
    }
}

}  // namespace
}  // namespace client_run_script_test
