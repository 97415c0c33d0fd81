// Asset-bundle modules over fixture packages built by the bundle step: the switch, modules
// already loaded, replacing a module, the main asset of a one-asset package, dependence chains,
// shared and font dependences, "Need", equal requests, a missing package and a cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "peers/HttpPeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextAsset.h"
#include "startup/COMMDEF.h"
#include "startup/DownloadManager.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "support/World.h"

namespace game::download_manager_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each module sets up one situation. A package key is Path, a slash and Bundle, so module Chain
// needs "Fix/Top", which leads to Mid and then Low. The Need values differ in spelling on purpose
// of the "A" tests: "TRUE" counts as true and "yes" does not. Cy1 and Cy2 depend on each other,
// and Evil has a path that climbs out of its folder.
constexpr const char* kModuleList = R"(<?xml version="1.0" encoding="utf-8"?>
<LoadAsset>
  <Assets>
    <Asset Name="Alpha" AType="TextAsset" Bundle="A" Path="Fix" Module="A" Need="TRUE"/>
    <Asset Name="Hidden" AType="TextAsset" Bundle="Plain" Path="Fix" Module="A" Need="False"/>
    <Asset Name="Odd" AType="TextAsset" Bundle="Plain" Path="Fix" Module="A" Need="yes"/>
    <Asset Name="plain" AType="TextAsset" Bundle="Plain" Path="Fix" Module="B" Need="true"/>
    <Asset Name="t1" AType="TextAsset" Bundle="Top" Path="Fix" Module="Chain" Need="true"/>
    <Asset Name="t2" AType="TextAsset" Bundle="Top" Path="Fix" Module="Chain" Need="true"/>
    <Asset Name="s1" AType="TextAsset" Bundle="S1" Path="Fix" Module="Shared" Need="true"/>
    <Asset Name="s2" AType="TextAsset" Bundle="S2" Path="Fix" Module="Shared" Need="true"/>
    <Asset Name="plain" AType="TextAsset" Bundle="Plain" Path="Fix" Module="Shared" Need="true"/>
    <Asset Name="plain" AType="TextAsset" Bundle="Plain" Path="Fix" Module="SharedLast" Need="true"/>
    <Asset Name="s1" AType="TextAsset" Bundle="S1" Path="Fix" Module="SharedLast" Need="true"/>
    <Asset Name="s2" AType="TextAsset" Bundle="S2" Path="Fix" Module="SharedLast" Need="true"/>
    <Asset Name="label" AType="TextAsset" Bundle="Label" Path="Fix" Module="Font" Need="true"/>
    <Asset Name="label2" AType="TextAsset" Bundle="Label" Path="Fix" Module="Font2" Need="true"/>
    <Asset Name="gone" AType="TextAsset" Bundle="Gone" Path="Fix" Module="Broken" Need="true"/>
    <Asset Name="plain" AType="TextAsset" Bundle="Plain" Path="Fix" Module="Broken" Need="true"/>
    <Asset Name="evil" AType="TextAsset" Bundle="Plain" Path="Fix/.." Module="Evil" Need="true"/>
    <Asset Name="plain" AType="TextAsset" Bundle="Plain" Path="Fix" Module="Evil" Need="true"/>
    <Asset Name="c1" AType="TextAsset" Bundle="Cy1" Path="Fix" Module="Cycle" Need="true"/>
  </Assets>
  <Dependencies>
    <Dependence BundleID="Fix/Top" DependenceID="Fix/Mid"/>
    <Dependence BundleID="Fix/Mid" DependenceID="Fix/Low"/>
    <Dependence BundleID="Fix/Mid" DependenceID="Fix/Plain"/>
    <Dependence BundleID="Fix/S1" DependenceID="Fix/Shared"/>
    <Dependence BundleID="Fix/S2" DependenceID="Fix/Shared"/>
    <Dependence BundleID="Fix/Label" DependenceID="Fix/UIFont"/>
    <Dependence BundleID="Fix/Cy1" DependenceID="Fix/Cy2"/>
    <Dependence BundleID="Fix/Cy2" DependenceID="Fix/Cy1"/>
  </Dependencies>
</LoadAsset>
)";

// Owns a temporary resources root that holds just the module list, and deletes it when the fixture
// ends.
class Folder {
public:
    Folder() {
        std::random_device rd;
        // Two random draws make a clash with another test process very unlikely.
        root_ = fs::temp_directory_path() / ("downloadmgr_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        // The stream is a temporary that closes at the end of this statement, so the list is
        // completely written before a World reads it.
        std::ofstream(root_ / "LoadAsset.xml") << kModuleList;
    }
    ~Folder() {
        // The overload with an error code does not throw, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    engine::testing::World::Options Options() const {
        engine::testing::World::Options o;
        o.resourcesRoot = root_;
        return o;
    }

private:
    fs::path root_;
};

using Args = std::vector<std::any>;

// Runs a DownloadManager in its own World over the fixture packages. The tests ask for modules
// through Load and then look at the order of packages, the stored assets and the dependences still
// open.
class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch, the resource store and the package root are process-wide, so they are set
        // before the manager exists and put back in TearDown.
        COMMDEF::IS_ASSETBUNDLE_LOAD = true;
        ResourcesManager::Reset();
        GlobalData::get_Instance().set_CanUpdateResourcePath("file://" + std::string(CLIENT_TEST_BUNDLES));
        engine::GameObject* go = engine::GameObject::Create("DownloadManager");
        dm_ = go->AddComponent<DownloadManager>();
        // One frame passes before the first request, so the new component can start.
        world_.Step();
    }
    void TearDown() override {
        COMMDEF::IS_ASSETBUNDLE_LOAD = false;
        ResourcesManager::Reset();
        GlobalData::get_Instance().set_CanUpdateResourcePath("");
    }

    // The callback is made from a plain function without a fixture object, which is why the
    // results go into static members.
    static void OnLoaded(const Args& args) {
        ++calls;
        lastArgs = args.size();
    }
    // Requests the modules and steps (bounded, real time for the file transfers) until the
    // handler ran; each frame calls onFrame when given.
    bool Load(std::vector<std::string> modules, const std::function<void()>& onFrame = {}) {
        // The counter is never set back between tests, so a finished request is recognised by a
        // change from this value.
        const int before = calls;
        dm_->LoadAssetByModules(std::make_shared<const std::vector<std::string>>(std::move(modules)),
                                LoadCallBack(&Modules::OnLoaded), std::make_shared<const Args>(Args{1, 2}));
        // The limit is real time, because transfers do not follow the World's clock. A handler
        // that never runs gives false after ten seconds instead of hanging the test.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (calls == before) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world_.Step();
            // Called after each step, including the one in which the handler ran, so a test can
            // look at states that are gone by the time Load returns.
            if (onFrame) onFrame();
            // The short sleep leaves the transfer time to move on between frames.
            std::this_thread::sleep_for(200us);
        }
        return true;
    }
    std::string Take(const std::string& name) {
        engine::TextAsset* t = ResourcesManager::get_Instance().LoadXMLAsset(name, "Fix");
        return t ? t->text() : std::string("<none>");
    }
    bool Has(const std::string& name) { return ResourcesManager::get_Instance().IsExsitRes("Fix/" + name); }

    static inline int calls = 0;
    static inline size_t lastArgs = 0;
    // Must stay above world_, whose options are built from this folder. It is also destroyed after
    // the world, so files are not removed under a running one.
    Folder folder_;
    engine::testing::World world_{folder_.Options()};
    // Borrowed: the component belongs to the game object created in SetUp, not to the fixture.
    DownloadManager* dm_ = nullptr;
};

// With bundles switched off there is nothing to fetch, but callers still wait for their handler,
// so it has to run.
TEST_F(Modules, SwitchOffCallsTheHandlerAtOnceWithNothingQueued) {
    COMMDEF::IS_ASSETBUNDLE_LOAD = false;
    const int before = calls;
    dm_->LoadAssetByModules(std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"A"}),
                            LoadCallBack(&Modules::OnLoaded), std::make_shared<const Args>(Args{7}));
    // No frame has been stepped since the request, so the handler ran inside the call itself.
    EXPECT_EQ(calls, before + 1);
    EXPECT_EQ(lastArgs, 1u);
    EXPECT_EQ(dm_->QueueLength(), 0u);
}

TEST_F(Modules, OneAssetPackageStoresItsMainAssetAndNeedFalseIsLeftOut) {
    ASSERT_TRUE(Load({"A"}));
    EXPECT_EQ(lastArgs, 2u);
    EXPECT_EQ(dm_->LoadedModules(), std::vector<std::string>{"A"});
    // Hidden and Odd both lie in "Fix/Plain". Had either been collected, that package would show
    // up here next to "Fix/A".
    EXPECT_EQ(dm_->LoadOrder(), std::vector<std::string>{"Fix/A"});  // Hidden and Odd not collected
    EXPECT_FALSE(Has("Hidden"));
    EXPECT_EQ(Take("Alpha"), "alpha\n");  // stored under its listed name, not "inner"
}

TEST_F(Modules, AModuleAlreadyLoadedCollectsNothingAndStillCallsBack) {
    ASSERT_TRUE(Load({"A"}));
    ASSERT_TRUE(Load({"A"}));
    // The order list covers the manager's whole life, not one request. A second transfer of
    // "Fix/A" would make it 2.
    EXPECT_EQ(dm_->LoadOrder().size(), 1u);
    EXPECT_TRUE(Has("Alpha"));
}

TEST_F(Modules, ANewModuleReplacesTheLoadedOneBeforeItsPackagesLoad) {
    ASSERT_TRUE(Load({"A"}));
    bool checked = false;
    ASSERT_TRUE(Load({"B"}, [&] {
        // The second entry appears when the first package of module B is begun. By then the old
        // module's assets must be gone and B must not yet count as loaded.
        if (!checked && dm_->LoadOrder().size() == 2) {
            checked = true;
            EXPECT_FALSE(Has("Alpha"));
            EXPECT_EQ(dm_->LoadedModules(), std::vector<std::string>{});
        }
    }));
    // Without this the test would pass even if no frame ever reached that state and the checks
    // inside were skipped.
    EXPECT_TRUE(checked);
    EXPECT_EQ(dm_->LoadedModules(), std::vector<std::string>{"B"});
    EXPECT_EQ(Take("plain"), "plain\n");
}

TEST_F(Modules, AChainLoadsDeepestFirstAndTheClearStepClosesIt) {
    bool topSeen = false;
    ASSERT_TRUE(Load({"Chain"}, [&] {
        // Looks at the frame in which Top is the package in hand. Both packages below it have to
        // be open still, because Top's assets may refer to them.
        if (!dm_->LoadOrder().empty() && dm_->LoadOrder().back() == "Fix/Top" && !topSeen) {
            topSeen = true;
            EXPECT_TRUE(dm_->IsDependenceOpen("Fix/Mid"));
            EXPECT_TRUE(dm_->IsDependenceOpen("Fix/Low"));
        }
    }));
    EXPECT_TRUE(topSeen);
    // The first Dependence of "Fix/Mid" counts: Low, not Plain.
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/Low", "Fix/Mid", "Fix/Top"}));
    // Low and Mid stay open while they are needed. After the last package the closing step
    // releases them, so nothing is left open when the handler runs.
    EXPECT_EQ(dm_->OpenDependences(), 0u);
    EXPECT_EQ(Take("t1"), "t1\n");
    EXPECT_EQ(Take("t2"), "t2\n");
}

// S1 and S2 both name "Fix/Shared". It is loaded once before S1, kept for S2, and closed before
// Plain, the first package that has no use for it.
TEST_F(Modules, ASharedDependenceClosesAfterItsSecondUser) {
    bool plainSeen = false;
    ASSERT_TRUE(Load({"Shared"}, [&] {
        if (!plainSeen && !dm_->LoadOrder().empty() && dm_->LoadOrder().back() == "Fix/Plain") {
            plainSeen = true;
            EXPECT_FALSE(dm_->IsDependenceOpen("Fix/Shared"));
        }
    }));
    EXPECT_TRUE(plainSeen);
    // Shared appears once, so S2 used the copy that was already open. A second entry would mean
    // that it had been closed too early.
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/Shared", "Fix/S1", "Fix/S2", "Fix/Plain"}));
    EXPECT_EQ(dm_->OpenDependences(), 0u);
}

// The same packages with Plain moved to the front. The last user is now the last package as well,
// so no later package can trigger the closing and the final step has to do it.
TEST_F(Modules, ASharedDependenceOfTheLastPackageIsClosedByTheClearStep) {
    ASSERT_TRUE(Load({"SharedLast"}));
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/Plain", "Fix/Shared", "Fix/S1", "Fix/S2"}));
    EXPECT_EQ(dm_->OpenDependences(), 0u);
    EXPECT_TRUE(Has("s1") && Has("s2") && Has("plain"));
}

// Fonts are counted apart from other dependences and are not closed at the end of a request, since
// text in later modules goes on using them.
TEST_F(Modules, AFontPackageStaysOpenAndIsNotRequestedAgain) {
    ASSERT_TRUE(Load({"Font"}));
    EXPECT_EQ(dm_->OpenFonts(), 1u);
    ASSERT_TRUE(Load({"Font2"}));
    // The first request gives UIFont and Label, the second only Label. The package is fetched
    // again for the new module, the font is not.
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/UIFont", "Fix/Label", "Fix/Label"}));
    EXPECT_EQ(dm_->OpenFonts(), 1u);
}

TEST_F(Modules, PackagesComeOverHttpFromTheChosenRoot) {
    peers::HttpPeer http;
    http.ServeFolder("/res/", CLIENT_TEST_BUNDLES);
    // Replaces the file address from SetUp. The manager already exists by now, so the root has to
    // be read when a package is requested, not kept from the start.
    GlobalData::get_Instance().set_CanUpdateResourcePath(http.Url("/res"));
    ASSERT_TRUE(Load({"Chain"}));
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/Low", "Fix/Mid", "Fix/Top"}));
    EXPECT_EQ(Take("t2"), "t2\n");
}

// Module list, handler, flag and arguments together make up a request. No frame is stepped in
// between, so the queue length shows directly what was accepted.
TEST_F(Modules, AnEqualRequestIsQueuedOnce) {
    auto modules = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"A"});
    auto args = std::make_shared<const Args>();
    dm_->AddDownloadQueue(modules, LoadCallBack(&Modules::OnLoaded), false, args);
    dm_->AddDownloadQueue(modules, LoadCallBack(&Modules::OnLoaded), false, args);
    EXPECT_EQ(dm_->QueueLength(), 1u);
    // A differing flag alone makes it another request, although the other three parts are the
    // same.
    dm_->AddDownloadQueue(modules, LoadCallBack(&Modules::OnLoaded), true, args);
    EXPECT_EQ(dm_->QueueLength(), 2u);
}

TEST_F(Modules, BadPackagesAreSkippedAndTheRequestGoesOnReportingThatItIsIncomplete) {
    // A missing package, an unsafe key and an unknown module: the next package loads and the
    // handler is called; the request says it is incomplete and counts no module as loaded.
    ASSERT_TRUE(Load({"Broken", "Nowhere"}));
    // "Fix/Plain" comes after the missing "Fix/Gone" in the list, so finding its asset shows that
    // the failure did not end the request.
    EXPECT_TRUE(Has("plain"));
    EXPECT_FALSE(Has("gone"));
    EXPECT_TRUE(dm_->LoadFailed());
    EXPECT_NE(dm_->LoadFailure().find("Fix/Gone.unity3d failed"), std::string::npos) << dm_->LoadFailure();
    // Even Broken, which did load one of its two packages, is not recorded. A later request for it
    // therefore collects its packages again instead of taking it as complete.
    EXPECT_TRUE(dm_->LoadedModules().empty());
    // Empties the store, so that "plain" found after the next request can only have come from that
    // request.
    ResourcesManager::Reset();
    ASSERT_TRUE(Load({"Evil"}));
    EXPECT_FALSE(ResourcesManager::get_Instance().IsExsitRes("Fix/../evil"));
    EXPECT_TRUE(Has("plain"));
    // The key is refused as a whole because of its "..", even though it would lead to a folder
    // inside the root. The message quotes the key, so the bad row can be found in the list.
    EXPECT_NE(dm_->LoadFailure().find("refused package key \"Fix/../Plain\""), std::string::npos)
        << dm_->LoadFailure();
    ResourcesManager::Reset();
    ASSERT_TRUE(Load({"B"}));
    // The failure belongs to one request. A later one that succeeds must not report what went
    // wrong before.
    EXPECT_FALSE(dm_->LoadFailed());
    EXPECT_EQ(dm_->LoadedModules(), std::vector<std::string>{"B"});
}

// A downloaded package (in the data folder) that does not open is set aside with the local
// version list and its bundled copy (resources root + "/Raw") is opened instead; a bundled copy
// that does not open either leaves the request incomplete.
TEST_F(Modules, ADamagedDownloadedPackageIsSetAsideAndTheBundledCopyOpened) {
    const fs::path data = engine::Application::persistentDataPath();
    const fs::path raw = fs::path(engine::Application::dataPath()) / "Raw";
    fs::create_directories(data / "Fix");
    fs::create_directories(raw / "Fix");
    fs::copy_file(fs::path(CLIENT_TEST_BUNDLES) / "Fix/Plain.unity3d", raw / "Fix/Plain.unity3d");
    std::ofstream(data / "Fix/Plain.unity3d") << "not a bundle";
    // While this list stays, the damaged package counts as up to date. It has to go aside together
    // with the package.
    std::ofstream(data / "ResVersion.xml") << "<VersionAssets Version=\"9.0\"/>";
    // The capital F checks that the scheme is recognised in either letter case.
    GlobalData::get_Instance().set_CanUpdateResourcePath("File://" + data.string());
    ASSERT_TRUE(Load({"B"}));
    EXPECT_FALSE(dm_->LoadFailed()) << dm_->LoadFailure();
    EXPECT_EQ(Take("plain"), "plain\n");
    // The names set aside end in a part the test cannot foresee, so both folders are listed and
    // searched by prefix.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(data / "Fix")) names.push_back(e.path().filename().string());
    EXPECT_FALSE(fs::exists(data / "ResVersion.xml")) << "the next update fetches the package again";
    EXPECT_FALSE(fs::exists(data / "Fix/Plain.unity3d"));
    // Exactly one: the file is renamed, not just deleted, and not set aside twice.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.starts_with("ResVersion.xml.corrupt-"); }),
              1);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.starts_with("Plain.unity3d.corrupt-"); }),
              1);

    ResourcesManager::Reset();
    // Module B counts as loaded after the first half. Left so, the next request would collect
    // nothing and never touch the damaged files.
    dm_->UnloadAsset("B");
    std::ofstream(data / "Fix/Plain.unity3d") << "not a bundle";
    // Now neither copy opens. The bundled one is the last to be tried, so the failure text names
    // the Raw path.
    std::ofstream(raw / "Fix/Plain.unity3d", std::ios::trunc) << "not a bundle either";
    ASSERT_TRUE(Load({"B"}));
    EXPECT_TRUE(dm_->LoadFailed());
    EXPECT_NE(dm_->LoadFailure().find("Raw/Fix/Plain.unity3d failed: "), std::string::npos)
        << dm_->LoadFailure();
    EXPECT_FALSE(Has("plain"));
}

// Cy1 needs Cy2, which needs Cy1 again. The walk has to stop at the package it came from, which
// leaves Cy2 first and Cy1 after it, each loaded once.
TEST_F(Modules, ADependenceCycleIsBrokenAndLoads) {
    ASSERT_TRUE(Load({"Cycle"}));
    EXPECT_EQ(dm_->LoadOrder(), (std::vector<std::string>{"Fix/Cy2", "Fix/Cy1"}));
    EXPECT_TRUE(Has("c1"));
    // Neither of the two may keep the other open once the request is finished.
    EXPECT_EQ(dm_->OpenDependences(), 0u);
}

}  // namespace
}  // namespace game::download_manager_test
