// The resource update run as the start-up sequence runs it: an updater on "BaseResUpdater", the
// built-in list in a folder, the server's behind the HTTP peer, a fresh data folder per case, the
// download confirmed with a tap on the dialog's OK.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/StringUtils.h"
#include "peers/HttpPeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/GameObject.h"
#include "startup/GlobalData.h"
#include "startup/ResVersionList.h"
#include "startup/ResourcesUpdater.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "uibase/SystemInfoPanel.h"

namespace game::resources_updater_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Ends in a slash so that a test can append a control's name directly, as in kInfo plus
// "ButtonEnter/Label".
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

// A package of a list: its bytes are named by path, id and variant, so two variants differ.
struct Pkg {
    // The tests fill this by position, so the member order is part of their meaning: {"d", "1", 7,
    // "Q/R"} is id, variant, size, path, and {"a"} takes the defaults for the rest.
    std::string id;
    std::string variant = "1";
    // The size the list declares, in kilobytes, unrelated to the length of Content. The
    // confirmation test shows the unit: 512 + 1024 is shown as 1.50 MB.
    int32_t size = 1;
    std::string path = "P";
};
struct List {
    std::string version;
    std::vector<Pkg> pkgs;
};

// Both the files on disk and the digests in the lists come from here, so they agree unless a test
// spoils one of them. {"b", "2"} gives "package P/b variant 2"; the size is left out, so changing
// it alone does not change the digest.
std::string Content(const Pkg& p) { return "package " + p.path + "/" + p.id + " variant " + p.variant; }

// Values go in unescaped, so ids, paths and versions must hold no XML special characters. A list
// without packages still gives a well-formed root element with its version.
std::string Xml(const List& l) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VersionAssets Version=\"" + l.version + "\">\n";
    for (const Pkg& p : l.pkgs) {
        s += "  <VersionAsset ID=\"" + p.id + "\" Md5=\"" + StringUtils::MD5(Content(p)) + "\" Path=\"" + p.path +
             "\" Size=\"" + std::to_string(p.size) + "\"/>\n";
    }
    return s + "</VersionAssets>\n";
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The ASSERT needs a function returning void, and on failure it leaves only this function: the
// calling test is marked failed but goes on. Callers pass paths whose folders were not made
// beforehand and count on the write to create them.
void Put(const fs::path& file, const std::string& content) { ASSERT_TRUE(engine::AtomicFile::Write(file, content)); }

// Every file below a folder, relative, sorted.
std::vector<std::string> Files(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code overloads turn a missing root into an empty result, where the plain ones
    // would throw. An error on the way ends the walk with what was found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Directory order is unspecified, and the result is compared with == before and after a run.
    std::sort(out.begin(), out.end());
    return out;
}

class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        std::random_device rd;
        // Two random numbers keep folders with the same tag apart, so cases and parallel test
        // processes do not share one.
        path_ = fs::temp_directory_path() / ("resupdater_" + tag + "_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // A destructor must not throw, so a folder that cannot be removed is left behind without
        // an error.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// One run: the world with its data folder (the local root), a built-in folder, a server folder
// served at "/res/", and one updater with its events recorded.
class Env {
public:
    // Serving the folder here relies on the server member being declared before http: by the time
    // this body runs, both exist.
    Env() { http.ServeFolder("/res/", server.path()); }
    // GlobalData is shared by the process, so a base path set in one case would show in the next.
    // The body of the destructor runs before the members go, so the world is still there during
    // the reset.
    ~Env() { GlobalData::Reset(); }

    void BuiltIn(const List& l) { Write(builtIn.path(), l, true); }
    void Server(const List& l) { Write(server.path(), l, true); }
    // Puts a list and its packages straight into the data folder, the state an earlier completed
    // update would have left. Must come before Prepare, which reads it.
    void Local(const List& l) { Write(world.dataPath(), l, true); }

    // The arguments are optional so that a given root, even an empty one, differs from the
    // default. Handlers are attached before anything is started, so no event is missed. The
    // updater's object removes itself once its run has ended, so the returned pointer and the
    // updater member must not be used after that.
    ResourcesUpdater* Create(std::optional<std::string> serverRoot = std::nullopt,
                             std::optional<std::string> builtInRoot = std::nullopt) {
        prepared = false;
        checks.clear();
        errors.clear();
        auto* go = engine::GameObject::Create("BaseResUpdater");
        ResourcesUpdater* up = go->AddComponent<ResourcesUpdater>();
        up->m_StreamResRootPath = builtInRoot.value_or("File://" + builtIn.path().string());
        up->SetResServerUrl(serverRoot.value_or(http.Url("/res")));
        up->PrepareResourceEvent += UpdateStateDelegate(this, [this] { prepared = true; });
        // The values are kept in order because the order carries the meaning: true asks for a
        // download, and a later false marks the end of the update.
        up->CheckUpdateEvent += CheckUpdateDelegate(this, [this](bool need) { checks.push_back(need); });
        up->OnUpdatingEvent += UpdateStateDelegate(this, [this] { ++updating; });
        up->UpdateErrorEvent = UpdateErrorDelegate(this, [this](const std::string& e) { errors.push_back(e); });
        updater = up;
        return up;
    }

    // Steps frames (bounded in wall time: the transfers run on the download thread).
    bool Pump(const std::function<bool()>& done) {
        // A steady clock keeps the limit valid when the system time is changed, or when a test
        // replaces the clock of GlobalData.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The condition is tested before the deadline and before the first frame, so something
        // already done returns true without a step.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(200us);
        }
        return true;
    }
    bool Prepare() {
        updater->PrepareResource();
        // An error ends the wait as well, so true means only that the preparation came to some
        // end. Tests must look at errors or prepared to learn which.
        return Pump([&] { return prepared || !errors.empty(); });
    }
    bool Check() {
        updater->CheckUpdater();
        // Waits for the first entry in checks, so it is meant to run once per Create, which
        // empties the list.
        return Pump([&] { return !checks.empty() || !errors.empty(); });
    }
    bool DialogOpen() const { return SystemInfoPanel::get_Instance() != nullptr; }
    // The confirmation as a player answers it: the dialog, then a tap on OK.
    bool ConfirmDownload() {
        // StartUpdate asks for the confirmation, and one frame is enough for the dialog to be up.
        // False means that no dialog opened, that the tap found no button, or that the time ran
        // out.
        updater->StartUpdate();
        world.Step();
        if (!DialogOpen()) return false;
        if (!world.Tap(std::string(kInfo) + "ButtonEnter")) return false;
        // Check has already recorded the true that led here, so the end of the download is the
        // second entry. Waiting for a non-empty list would return at once.
        return Pump([&] { return checks.size() >= 2 || !errors.empty(); });
    }
    // The whole update: prepare, check, and when asked confirm.
    bool Run() {
        // A recorded error counts as a finished run and returns true, so the failure tests can
        // assert Run and then examine errors. False is left for timeouts and a dialog that did not
        // work.
        if (!Prepare() || !errors.empty()) return true;
        if (!Check() || !errors.empty()) return true;
        if (checks == std::vector<bool>{true}) return ConfirmDownload();
        return true;
    }

    // Ids in the order of the requests, taken from what the peer received and not from what was
    // installed: a package answered with 404 is listed too. "/res/P/a.unity3d" becomes "a", so the
    // folder is lost.
    std::vector<std::string> Downloads() const {
        std::vector<std::string> ids;
        for (const auto& r : http.received()) {
            // ".unity3d" is 8 characters long, so the path must hold more than the bare extension.
            if (r.path.size() > 8 && r.path.ends_with(".unity3d")) ids.push_back(fs::path(r.path).stem().string());
        }
        return ids;
    }
    // Names the base path by its folder, because the real paths are random per case and could not
    // stand in a table of expectations. An unknown path is returned as it is, so a failed
    // comparison shows it.
    std::string Base() const {
        const std::string& b = GlobalData::get_Instance().get_CanUpdateResourcePath();
        if (b == "File://" + world.dataPath().string()) return "local";
        if (b == "File://" + builtIn.path().string()) return "builtin";
        return b.empty() ? "none" : b;
    }
    // Uses only the path and id, so {"a"} names the file whichever variant is in it.
    fs::path LocalFile(const Pkg& p) const { return world.dataPath() / p.path / (p.id + ".unity3d"); }
    // The version and keys of the local list file, or "<none>".
    std::string LocalListVersion() const {
        const std::string text = Read(world.dataPath() / "ResVersion.xml");
        if (text == "<none>") return text;
        std::string version;
        // "<bad>" marks a list that is there but does not parse, so a damaged file is not taken
        // for an absent one.
        return ResVersionList::Parse(text, version) ? version : "<bad>";
    }
    std::optional<VersionAssetMap> LocalListEntries() const {
        std::string version;
        return ResVersionList::Parse(Read(world.dataPath() / "ResVersion.xml"), version);
    }
    // The expected error texts are looked up by key in the same table, so rewording a text does
    // not break the tests.
    static std::string Text(const char* key) { return XmlFile::Instance().GetAwakeText(key); }

    game::testing::PanelWorld world;
    // Members are destroyed in reverse order: the peer goes before the folders it serves, and the
    // world with its data folder goes last.
    TempDir builtIn{"builtin"};
    TempDir server{"server"};
    peers::HttpPeer http;
    ResourcesUpdater* updater = nullptr;
    bool prepared = false;
    std::vector<bool> checks;
    std::vector<std::string> errors;
    // Counted by OnUpdatingEvent and compared with the number of downloads. Create does not reset
    // it, unlike prepared, checks and errors.
    int updating = 0;

private:
    void Write(const fs::path& root, const List& l, bool withPackages) {
        Put(root / "ResVersion.xml", Xml(l));
        if (!withPackages) return;
        for (const Pkg& p : l.pkgs) Put(root / p.path / (p.id + ".unity3d"), Content(p));
    }
};

TEST(ResourcesUpdater, ChoosesTheBaseAndDownloadsWhatTheServerHasNewer) {
    struct Row {
        const char* name;
        std::optional<List> local;
        List builtIn, server;
        // The base is looked at twice, here and in finalBase, because a download moves it from
        // "builtin" to "local" only when the update has ended.
        const char* baseAfterPrepare;
        std::vector<std::string> downloads;
        std::vector<Pkg> deleted;  // local packages whose files are gone at the end
        // Also the expected first value of checks: the updater reports true exactly in the rows
        // where a confirmation is to follow.
        bool dialog;
        const char* finalBase;
        const char* finalLocalVersion;
    };
    // The higher of the local and built-in versions becomes the base, and a server newer than the
    // base causes a download. With local 1.2, built-in 1.0 and server 1.3, the base is local, so
    // the changed b and the new d are fetched and c is deleted. With local 1.0, built-in 1.1 and
    // server 1.2, the base is built-in: the server's whole set is fetched and the local x goes.
    const Row rows[] = {
        {"the server equals the built-in set",
         std::nullopt,
         {"1.0", {{"a"}, {"b"}, {"c"}}},
         {"1.0", {{"a"}, {"b"}, {"c"}}},
         "builtin", {}, {}, false, "builtin", "<none>"},
        {"a newer server with one changed package downloads the whole set",
         std::nullopt,
         {"1.0", {{"a"}, {"b"}, {"c"}}},
         {"1.1", {{"a"}, {"b", "2"}, {"c"}}},
         "builtin", {"a", "b", "c"}, {}, true, "local", "1.1"},
        {"a newer local folder is patched",
         List{"1.2", {{"a"}, {"b"}, {"c"}}},
         {"1.0", {{"a", "0"}}},
         {"1.3", {{"a"}, {"b", "2"}, {"d"}}},
         "local", {"b", "d"}, {{"c"}}, true, "local", "1.3"},
        {"a server older than the local folder is not compared",
         List{"1.2", {{"a"}}},
         {"1.0", {{"a", "0"}}},
         {"1.1", {{"a", "9"}}},
         "local", {}, {}, false, "local", "1.2"},
        {"a newer application over old data rebuilds the local folder",
         List{"1.0", {{"a"}, {"x"}}},
         {"1.1", {{"a", "2"}}},
         {"1.2", {{"a", "3"}}},
         "builtin", {"a"}, {{"x"}}, true, "local", "1.2"},
        {"a newer application whose set the server still serves keeps the built-in base",
         List{"1.0", {{"x"}}},
         {"1.1", {{"a", "2"}}},
         {"1.1", {{"a", "2"}}},
         "builtin", {}, {}, false, "builtin", "1.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Env env;
        if (row.local) env.Local(*row.local);
        env.BuiltIn(row.builtIn);
        env.Server(row.server);
        env.Create();
        ASSERT_TRUE(env.Prepare());
        EXPECT_EQ(env.Base(), row.baseAfterPrepare);
        ASSERT_TRUE(env.Check());
        ASSERT_TRUE(env.errors.empty()) << env.errors.front();
        // Checked before the confirmation, while the list still holds the answer of the check
        // alone.
        EXPECT_EQ(env.checks.front(), row.dialog);
        if (row.dialog) {
            ASSERT_TRUE(env.ConfirmDownload());
        }
        // Without a dialog this is the same single entry as front(); with one it is the false that
        // closes the download.
        EXPECT_EQ(env.checks.back(), false);
        EXPECT_TRUE(env.errors.empty());
        EXPECT_EQ(env.Downloads(), row.downloads);
        EXPECT_EQ(env.updating, static_cast<int>(row.downloads.size()));
        for (const Pkg& p : row.deleted) EXPECT_FALSE(fs::exists(env.LocalFile(p))) << p.id;
        for (const Pkg& p : row.server.pkgs) {
            // Packages that were not fetched are skipped, since with a built-in base they need not
            // exist in the data folder.
            if (std::find(row.downloads.begin(), row.downloads.end(), p.id) != row.downloads.end()) {
                EXPECT_EQ(Read(env.LocalFile(p)), Content(p));
            }
        }
        if (row.local && row.downloads.empty()) {  // nothing downloaded: the local folder is as it was
            for (const Pkg& p : row.local->pkgs) EXPECT_EQ(Read(env.LocalFile(p)), Content(p));
        }
        EXPECT_EQ(env.Base(), row.finalBase);
        EXPECT_EQ(env.LocalListVersion(), row.finalLocalVersion);
        // The object is looked up after one more frame, which gives its removal time to take
        // effect.
        env.world.Step();
        EXPECT_EQ(env.world.Find("BaseResUpdater"), nullptr);  // the updater removed itself
    }
}

TEST(ResourcesUpdater, APatchedLocalListHoldsTheKeptAndTheNewEntries) {
    Env env;
    // Each package meets a different fate: a is kept from the old list, b is replaced, c is
    // dropped, and d comes in with its own size and a nested folder. That leaves three entries,
    // with d under the key "Q/R/d".
    env.Local({"1.2", {{"a"}, {"b"}, {"c"}}});
    env.BuiltIn({"1.0", {}});
    env.Server({"1.3", {{"a"}, {"b", "2"}, {"d", "1", 7, "Q/R"}}});
    env.Create();
    ASSERT_TRUE(env.Run());
    auto list = env.LocalListEntries();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 3u);
    for (const Pkg& p : std::vector<Pkg>{{"a"}, {"b", "2"}, {"d", "1", 7, "Q/R"}}) {
        const VersionAssetData* e = list->Find(p.path + "/" + p.id);
        ASSERT_NE(e, nullptr) << p.id;
        EXPECT_EQ(e->Md5, StringUtils::MD5(Content(p)));
        EXPECT_EQ(e->Size, p.size);
    }
}

TEST(ResourcesUpdater, WritingAnAbsentOrEmptyLocalListLeavesTheFileAlone) {
    Env env;
    const std::string empty = "<?xml version=\"1.0\"?>\n<VersionAssets Version=\"1.4\"></VersionAssets>\n";
    Put(env.world.dataPath() / "ResVersion.xml", empty);
    env.BuiltIn({"1.0", {}});
    // The write is tried twice, before the preparation when no list is in memory, and after it
    // when the list is read but has no entries. Both report success, and the final byte comparison
    // shows that neither touched the file.
    ResourcesUpdater* up = env.Create();
    EXPECT_TRUE(up->WriteLocalRVL());  // nothing read yet: no map
    ASSERT_TRUE(env.Prepare());
    ASSERT_TRUE(up->LocalList());
    EXPECT_TRUE(up->LocalList()->empty());
    EXPECT_EQ(up->LocalVersion(), "1.4");
    EXPECT_TRUE(up->WriteLocalRVL());
    EXPECT_EQ(Read(env.world.dataPath() / "ResVersion.xml"), empty);
}

TEST(ResourcesUpdater, TheConfirmationShowsTheSizeInMegabytesAndCancelQuits) {
    Env env;
    env.BuiltIn({"1.0", {}});
    // 512 + 1024 = 1536 kilobytes, and 1536 / 1024 = 1.5, shown with two decimals as "1.50".
    env.Server({"1.1", {{"a", "1", 512}, {"b", "1", 1024}}});
    env.Create();
    ASSERT_TRUE(env.Prepare());
    ASSERT_TRUE(env.Check());
    ASSERT_EQ(env.checks, std::vector<bool>{true});
    env.updater->StartUpdate();
    env.world.Step();
    ASSERT_TRUE(env.DialogOpen());
    std::string expected = GlobalData::UPDATE_TIPS;
    // Takes the place of the first X of the tip, so the tip text must contain one: without it find
    // gives npos and replace throws.
    expected.replace(expected.find('X'), 1, "1.50");
    EXPECT_EQ(env.world.LabelText(std::string(kInfo) + "LabelContent"), expected);
    EXPECT_EQ(env.updater->bundleTotalSize, 1536.0f);
    EXPECT_EQ(env.world.LabelText(std::string(kInfo) + "ButtonEnter/Label"), GlobalData::COMMON_OK);
    EXPECT_EQ(env.world.LabelText(std::string(kInfo) + "ButtonCancel/Label"), GlobalData::COMMON_CANCEL);
    ASSERT_TRUE(env.world.Tap(std::string(kInfo) + "ButtonCancel"));
    EXPECT_TRUE(engine::Application::quitRequested());
    // The quit request is kept by the application and not by this Env, so it is cleared here or
    // later tests would see it.
    engine::Application::ClearQuitRequest();
    EXPECT_TRUE(env.Downloads().empty());
}

TEST(ResourcesUpdater, EveryXOfTheTipIsReplaced) {
    Env env;
    // The tip is a process-wide variable that other tests read, so its text is saved here and put
    // back at the end.
    const std::string tips = GlobalData::UPDATE_TIPS;
    GlobalData::UPDATE_TIPS = "X MB (X)";
    env.BuiltIn({"1.0", {}});
    // One kilobyte is 1 / 1024, about 0.001 MB, which rounds to "0.00". A small update is still
    // offered for download.
    env.Server({"1.1", {{"a", "1", 1}}});
    env.Create();
    ASSERT_TRUE(env.Prepare());
    ASSERT_TRUE(env.Check());
    env.updater->StartUpdate();
    env.world.Step();
    EXPECT_EQ(env.world.LabelText(std::string(kInfo) + "LabelContent"), "0.00 MB (0.00)");
    GlobalData::UPDATE_TIPS = tips;
}

TEST(ResourcesUpdater, AFailedPackageKeepsThoseBeforeItUnderTheOldVersion) {
    Env env;
    env.BuiltIn({"1.0", {}});
    env.Server({"1.1", {{"a"}, {"b"}, {"c"}}});
    // The middle package fails, which separates the three outcomes: a is installed, b was
    // requested but is missing, and c is not requested at all.
    env.http.FailWithStatus("/res/P/b.unity3d", 404);
    env.Create();
    ASSERT_TRUE(env.Run());
    EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text("DownloadAssetBundle")});
    EXPECT_EQ(env.checks, std::vector<bool>{true});  // no end of the update is announced
    EXPECT_EQ(env.Downloads(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Read(env.LocalFile({"a"})), Content({"a"}));
    EXPECT_FALSE(fs::exists(env.LocalFile({"b"})));
    EXPECT_EQ(env.LocalListVersion(), "");  // the old local version: there was none
    // The list records a although the update failed, so it matches what the folder really holds.
    // The base stays with the built-in set because the local one is incomplete.
    auto list = env.LocalListEntries();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Keys(), std::vector<std::string>{"P/a"});
    EXPECT_EQ(env.Base(), "builtin");
    env.world.Step();
    EXPECT_EQ(env.world.Find("BaseResUpdater"), nullptr);
}

TEST(ResourcesUpdater, APackageThatDoesNotMatchOrCannotBeWrittenIsNeitherInstalledNorRecorded) {
    struct Row {
        const char* name;
        // Runs after the good lists and packages are written and before the updater exists, so
        // each row damages a single thing in a set that would otherwise install.
        std::function<void(Env&)> spoil;
        // The four rows show the player the same text, so the log line is what proves that the
        // intended cause was met.
        const char* logged;
    } rows[] = {
        {"a wrong MD5", [](Env& e) { Put(e.server.path() / "P/a.unity3d", "something else entirely"); },
         "does not match its MD5"},
        {"a truncated body", [](Env& e) { e.http.TruncateBody("/res/P/a.unity3d", 5); }, "failed!"},
        {"an MD5 that is no MD5",
         [](Env& e) {
             // The list is rebuilt as text and the 32 hex digits of the digest are overwritten,
             // while the package on the server stays intact.
             std::string xml = Xml({"1.1", {{"a"}}});
             xml.replace(xml.find(StringUtils::MD5(Content({"a"}))), 32, "not-a-digest");
             Put(e.server.path() / "ResVersion.xml", xml);
         },
         "has no MD5"},
        {"a data folder that cannot take the package",
         [](Env& e) { Put(e.world.dataPath() / "P", "a file where the package folder would go"); },
         "WriteAssertOnLocal"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Env env;
        testsupport::LogCapture log;
        env.BuiltIn({"1.0", {}});
        env.Server({"1.1", {{"a"}}});
        row.spoil(env);
        env.Create();
        ASSERT_TRUE(env.Run());
        EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text("DownloadAssetBundle")});
        EXPECT_TRUE(log.Contains(row.logged));
        EXPECT_FALSE(fs::is_regular_file(env.LocalFile({"a"})));
        // The failing package is the only one, so nothing was installed and no list is written,
        // unlike the case where an earlier package had succeeded.
        EXPECT_EQ(env.LocalListVersion(), "<none>");
        EXPECT_EQ(env.Base(), "builtin");
    }
}

TEST(ResourcesUpdater, TheMd5ComparesInAnyLetterCase) {
    Env env;
    env.BuiltIn({"1.0", {}});
    std::string xml = Xml({"1.1", {{"a"}}});
    const std::string md5 = StringUtils::MD5(Content({"a"}));
    std::string lower = md5;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    xml.replace(xml.find(md5), 32, lower);
    Put(env.server.path() / "ResVersion.xml", xml);
    Put(env.server.path() / "P/a.unity3d", Content({"a"}));
    env.Create();
    ASSERT_TRUE(env.Run());
    EXPECT_TRUE(env.errors.empty());
    EXPECT_EQ(Read(env.LocalFile({"a"})), Content({"a"}));
}

TEST(ResourcesUpdater, ServerEntriesOutsideTheDataFolderTouchNothing) {
    struct Row {
        const char* path;
        const char* id;
    } rows[] = {{"..", "x"}, {"/etc", "x"}, {"a/../..", "b"}, {"C:\\x", "y"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Env env;
        env.Local({"1.2", {{"keep"}}});
        env.BuiltIn({"1.0", {}});
        // The harmless z comes first in the list, yet it is not requested either: one entry that
        // leaves the data folder makes the update refuse the list as a whole, before any download
        // or deletion.
        Put(env.server.path() / "ResVersion.xml", Xml({"1.3", {{"z"}, {row.id, "1", 1, row.path}}}));
        const std::vector<std::string> before = Files(env.world.dataPath());
        env.Create();
        ASSERT_TRUE(env.Run());
        EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text("OnUpdateVersionRes")});
        EXPECT_TRUE(env.Downloads().empty());
        EXPECT_EQ(Files(env.world.dataPath()), before);
        // Where a plain join would land: ".." with x, and "a/../.." with b, both give a file
        // beside the data folder, while "/etc" is absolute and replaces the root altogether.
        const fs::path beside = env.world.dataPath().parent_path();
        for (const fs::path& outside : {beside / "x.unity3d", beside / "b.unity3d", fs::path("/etc/x.unity3d")})
            EXPECT_FALSE(fs::exists(outside)) << outside;
        EXPECT_EQ(env.LocalListVersion(), "1.2");
    }
}

TEST(ResourcesUpdater, ListsThatCannotBeReadFailWithTheirText) {
    struct Row {
        const char* name;
        // Decides the stage that fails: the built-in list is read by the preparation and reports
        // "ParserLocalRVL", the server's by the check and reports "OnUpdateVersionRes".
        bool builtIn;  // else the server's
        std::string xml;
        const char* key;
        const char* logged;
    } rows[] = {
        {"a built-in list that is no XML", true, "<VersionAssets", "ParserLocalRVL", "not well-formed"},
        {"a built-in list with a malformed version", true, "<VersionAssets Version=\"1\"/>", "ParserLocalRVL",
         "malformed version"},
        {"a server list without VersionAssets", false, "<Nothing/>", "OnUpdateVersionRes", "no \"VersionAssets\""},
        {"a server list with a size beyond 32 bits", false,
         "<VersionAssets Version=\"1.1\"><VersionAsset ID=\"a\" Path=\"P\" Size=\"4294967296\"/></VersionAssets>",
         "OnUpdateVersionRes", "Size"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Env env;
        testsupport::LogCapture log;
        env.BuiltIn({"1.0", {}});
        env.Server({"1.1", {{"a"}}});
        // Overwrites one of two valid lists, so the other cannot be the reason for the failure.
        Put((row.builtIn ? env.builtIn.path() : env.server.path()) / "ResVersion.xml", row.xml);
        env.Create();
        ASSERT_TRUE(env.Run());
        EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text(row.key)});
        EXPECT_TRUE(log.Contains(row.logged));
        // A list that cannot be read announces neither an update nor its absence; the error is the
        // only event of the check.
        EXPECT_TRUE(env.checks.empty());
        EXPECT_TRUE(env.Downloads().empty());
    }
}

TEST(ResourcesUpdater, AMissingBuiltInListOrServerListFails) {
    {
        Env env;
        // Neither list exists here, but the built-in one is needed first, so its error is reported
        // and the prepared event does not come.
        env.Create();
        ASSERT_TRUE(env.Prepare());
        EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text("ParserLocalRVL")});
        EXPECT_FALSE(env.prepared);
    }
    {
        Env env;
        // With the built-in list in place the preparation passes, and the check fails on the
        // server's missing list.
        env.BuiltIn({"1.0", {}});
        env.Create();
        ASSERT_TRUE(env.Run());
        EXPECT_EQ(env.errors, std::vector<std::string>{Env::Text("OnUpdateVersionRes")});
    }
}

TEST(ResourcesUpdater, ADamagedOrUnreadableLocalListIsSetAsideAndTheFolderRebuilt) {
    // Covers a list cut off in the middle of an entry and a non-empty folder under the list's
    // name. The folder must be moved away too, or the new list could not be written in its place.
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in its place" : "truncated");
        Env env;
        testsupport::LogCapture log;
        if (folder)
            std::filesystem::create_directories(env.world.dataPath() / "ResVersion.xml" / "inside");
        else
            Put(env.world.dataPath() / "ResVersion.xml", "<VersionAssets Version=\"1.2\"><VersionAsset ID=");
        env.BuiltIn({"1.0", {{"a"}}});
        env.Server({"1.1", {{"a", "2"}}});
        env.Create();
        ASSERT_TRUE(env.Prepare());
        EXPECT_TRUE(env.errors.empty());
        EXPECT_EQ(env.Base(), "builtin");
        bool setAside = false;  // the file or the folder, under its new name
        // Matched by prefix, since the rest of the new name varies. Moving the old list aside
        // keeps its content and frees the name for the new one.
        for (const auto& e : fs::directory_iterator(env.world.dataPath()))
            setAside |= e.path().filename().string().starts_with("ResVersion.xml.corrupt-");
        EXPECT_TRUE(setAside);
        EXPECT_TRUE(log.Contains("unreadable"));
        ASSERT_TRUE(env.Check());
        ASSERT_TRUE(env.ConfirmDownload());
        EXPECT_EQ(env.LocalListVersion(), "1.1");
        EXPECT_EQ(env.Base(), "local");
    }
}

TEST(ResourcesUpdater, NoServerRootEndsTheUpdateWithoutARequest) {
    Env env;
    env.BuiltIn({"1.0", {{"a"}}});
    env.Create("");
    ASSERT_TRUE(env.Prepare());
    // Called directly and not through Check, which would step frames: the expectation below shows
    // that the answer comes within the call itself.
    env.updater->CheckUpdater();
    EXPECT_EQ(env.checks, std::vector<bool>{false});
    EXPECT_TRUE(env.errors.empty());
    EXPECT_TRUE(env.http.received().empty());
}

TEST(ResourcesUpdater, EachListIsRequestedOnceAndEveryRequestCarriesTheSlotSuffix) {
    // Static because the clock is a lambda without captures, which can reach only variables of
    // static storage.
    static int64_t now = 0;
    // Milliseconds built from whole days, hours and minutes: 20000 days, then 10 hours, then 37
    // minutes, times 60000. A fixed time makes the suffix of the requests predictable.
    now = ((int64_t{20000} * 24 + 10) * 60 + 37) * 60000;  // 10:37
    GlobalData::SetLocalClock([] { return now; });
    Env env;
    // The built-in folder goes through the peer as well, so reads of its list can be counted like
    // those of the server's.
    env.http.ServeFolder("/builtin/", env.builtIn.path());
    env.BuiltIn({"1.0", {}});
    env.Server({"1.1", {{"a"}, {"b"}, {"c"}}});
    env.Create(std::nullopt, env.http.Url("/builtin"));
    ASSERT_TRUE(env.Run());
    EXPECT_TRUE(env.errors.empty());
    int serverLists = 0, builtInLists = 0;
    for (const auto& r : env.http.received()) {
        if (r.path == "/res/ResVersion.xml") ++serverLists;
        if (r.path == "/builtin/ResVersion.xml") ++builtInLists;
        // Covers the server's list and its packages; requests for the built-in list are only
        // counted.
        if (r.path.starts_with("/res/")) {
            EXPECT_EQ(r.query, "p=7") << r.path;
        }
    }
    EXPECT_EQ(serverLists, 1);
    EXPECT_EQ(builtInLists, 1);  // read by the preparation, not again by the check
    EXPECT_EQ(env.Downloads(), (std::vector<std::string>{"a", "b", "c"}));
}

// The delivered sets: the built-in list and packages of the build, the peer's newer set.
TEST(ResourcesUpdater, AFreshDataFolderEndsAtTheServersSetAndASecondRunDownloadsNothing) {
    // Env is not used, because the built-in root must stay at the component's own default for the
    // delivered set to be read.
    game::testing::PanelWorld world;
    peers::HttpPeer http;
    http.ServeFolder("/Res/", CLIENT_PEER_HTTP_RES);
    std::vector<bool> checks;
    std::vector<std::string> errors;
    // Chains the steps through the events: the end of the preparation starts the check, and a
    // needed update asks for the confirmation. It is a lambda so that the second run goes through
    // the same wiring with a new updater.
    auto start = [&] {
        auto* up = engine::GameObject::Create("BaseResUpdater")->AddComponent<ResourcesUpdater>();
        up->SetResServerUrl(http.Url("/Res"));
        up->PrepareResourceEvent += UpdateStateDelegate(&world, [up] { up->CheckUpdater(); });
        up->CheckUpdateEvent += CheckUpdateDelegate(&world, [&checks, up](bool need) {
            checks.push_back(need);
            if (need) up->StartUpdate();
        });
        up->UpdateErrorEvent = UpdateErrorDelegate(&world, [&errors](const std::string& e) { errors.push_back(e); });
        // Comes last, because the handlers must be attached before the preparation can report its
        // end.
        up->PrepareResource();
    };
    auto pump = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(200us);
        }
        // Asks once more after the loop, so a condition met in the last frame before the deadline
        // still counts.
        return done();
    };
    start();
    ASSERT_TRUE(pump([&] { return SystemInfoPanel::get_Instance() != nullptr || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
    // The first entry is the true that opened the dialog, the second the false at the end of the
    // download.
    ASSERT_TRUE(pump([&] { return checks.size() == 2 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors.front();

    std::string serverVersion, localVersion;
    auto server = ResVersionList::Parse(Read(fs::path(CLIENT_PEER_HTTP_RES) / "ResVersion.xml"), serverVersion);
    auto local = ResVersionList::Parse(Read(world.dataPath() / "ResVersion.xml"), localVersion);
    ASSERT_TRUE(server && local);
    EXPECT_EQ(localVersion, serverVersion);
    EXPECT_EQ(local->Keys(), server->Keys());
    // Hashes the installed files themselves, so a package that the list records but that is
    // missing or differs on disk is caught.
    for (const auto& [key, entry] : *server) {
        EXPECT_EQ(StringUtils::MD5(Read(world.dataPath() / entry.Path / (entry.ID + ".unity3d"))), entry.Md5) << key;
    }
    EXPECT_EQ(GlobalData::get_Instance().get_CanUpdateResourcePath(), "File://" + world.dataPath().string());

    // The peer keeps the requests of the first run, so the second is measured by the difference.
    const size_t requestsBefore = http.received().size();
    // The handlers of the second updater write to the same vector, so the old entries must go or
    // the wait below would end at once.
    checks.clear();
    // One frame lets the first updater's object disappear before another of the same name is
    // created.
    world.Step();
    start();
    ASSERT_TRUE(pump([&] { return !checks.empty() || !errors.empty(); }));
    EXPECT_EQ(checks, std::vector<bool>{false});
    auto after = http.received();
    ASSERT_EQ(after.size(), requestsBefore + 1);  // the server list only
    EXPECT_EQ(after.back().path, "/Res/ResVersion.xml");
    // Done by hand here, as there is no Env whose destructor would reset the shared data.
    GlobalData::Reset();
}

}  // namespace
}  // namespace game::resources_updater_test
