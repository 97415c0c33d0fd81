// Scene changes behind the loading panel: the first change from "Initialization" to "Login" with
// the tables, the state server's list and the 0.5 s wait; later changes straight through
// "Loading"; changes without a panel; the music rule for "Login"; the simulated bar; a panel
// destroyed while the load goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bridge/DataCollectionManager.h"
#include "bridge/NotifyManager.h"
#include "bridge/native/NativeSide.h"
#include "audio/AudioManager.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/records/StateServerRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GC.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "startup/COMMDEF.h"
#include "startup/DownloadManager.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "startup/InitializedMgr.h"
#include "startup/LoadingMgr.h"
#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "support/GameLayerNames.h"
#include "support/PanelWorld.h"
#include "support/UIWorld.h"
#include "tables/XmlFile.h"
#include "ui/LoadingPanel.h"

namespace game::scene_change_test {

// Pumps the replies to the main thread each frame and records the active scene's changes.
class SceneChangeProbe : public engine::Behaviour {
public:
    std::vector<std::string> scenes;
    bool pump = true;
    void Update() override {
        if (pump) Client::NetMessageDispather().OnUpdate();
        const std::string name = engine::SceneManager::GetActiveScene().name;
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
    }
};
ENGINE_REGISTER_COMPONENT(SceneChangeProbe);

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A private folder for the downloaded packages of one test.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("scenechange_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

// The "UI Root" objects alive in every scene, the kept ones included.
size_t LiveUiRoots() {
    engine::Runtime& rt = engine::Runtime::Instance();
    std::vector<int> scenes = rt.Scenes();
    scenes.push_back(engine::Runtime::kDontDestroyOnLoadScene);
    size_t n = 0;
    for (int s : scenes)
        for (engine::GameObject* go : rt.GetRootObjects(s))
            if (go->name() == "UI Root" && !go->IsDestroyed()) ++n;
    return n;
}

class SceneChange : public ::testing::Test {
protected:
    // The world starts in the bundled first scene, whose UI root is the run's; the start-up
    // object is taken out, so only the scene changes run.
    void SetUp() override {
        engine::GameObject* kept = engine::GameObject::Create("Probe");
        engine::DontDestroyOnLoad(kept);
        probe_ = kept->AddComponent<SceneChangeProbe>();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Initialization"));
        // As the start-up does once the SDKs are ready: its object (with the module loader)
        // is kept for the run.
        engine::GameObject* startup = world_.FindAny("InitializedMgr");
        ASSERT_NE(startup, nullptr);
        engine::DestroyImmediate(startup->GetComponent<InitializedMgr>());
        engine::DontDestroyOnLoad(startup);
        ui_ = UIMgr::Instance();
        ASSERT_NE(ui_, nullptr);
        ASSERT_EQ(ui_->transform()->root()->gameObject()->name(), "UI Root");
        LoadingMgr::enterGame = false;
        GlobalConfig::roleList.clear();
        GlobalData::stateServerIp.clear();
        mgr_ = LoadingMgr::Instance();
    }
    void TearDown() override {
        DataCollectionManager::Instance().Reset();
        native::NativeSide::Instance().Reset();
        COMMDEF::IS_ASSETBUNDLE_LOAD = false;
        GlobalData::get_Instance().set_CanUpdateResourcePath("");
        ResourcesManager::Reset();
        engine::Time::set_timeScale(1.0f);
        Client::StateServerSocket().DisconnectNow();
        GlobalConfig::roleList.clear();
        GlobalData::stateServerIp.clear();
    }

    // A sound object under the audio manager: gone once the music is switched.
    engine::Ref<engine::GameObject> SoundProbe() {
        engine::GameObject* go = engine::GameObject::Create("probe sound");
        go->transform()->SetParent(AudioManager::get_Instance()->transform(), false);
        return go;
    }
    bool PanelOpen() const { return UIMgr::Instance()->GetOpenUI("LoadingPanel") != nullptr; }
    float Bar(LoadingPanel* panel) const { return panel->clipPanel->clipOffset().x / 600.0f; }

    widgets::testing::UIWorld world_;  // the bundled resources
    SceneChangeProbe* probe_ = nullptr;
    UIMgr* ui_ = nullptr;
    LoadingMgr* mgr_ = nullptr;
};

// Waits (wall time, bounded) for something a real connection does.
bool RealTimeUntil(const std::function<bool()>& predicate) {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST_F(SceneChange, FirstChangeLoadsTablesAsksTheStateServerAndEndsInLogin) {
    peers::GamePeer::Options o;
    o.serverName = "StateServer";
    o.lengthEndian = "1";
    peers::GamePeer peer(o);
    auto reply = std::make_shared<QueryServerListResp>();
    RecordList<QueryServerResp> list;
    for (const char* text : {"21/North/127.0.0.1/7001/1/1/0/2", "22/South/127.0.0.1/7002/2/0/0/1"}) {
        auto r = std::make_shared<QueryServerResp>();
        r->setServer(text);
        list.push_back(r);
    }
    reply->setCount(2);
    reply->setServerList(list);
    peer.OnMessage(1, 2, reply);
    GlobalData::stateServerIp = "127.0.0.1";
    GlobalData::stateServerPort = peer.port();
    GlobalData::gameId = "77";
    GlobalData::stateServerIssuerId = 5;
    XmlFile::Instance().set_ServerIpMap({});
    const uint64_t collections = engine::GC::CollectionCount();

    DataCollectionManager::Instance().init();
    native::NativeSide::Instance().ClearCalls();
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "");
    mgr_->Load("Login", true);
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "Login");
    LoadingPanel* panel = mgr_->loadingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(LoadingMgr::enterGame);
    EXPECT_EQ(panel->bgTex->mainTexture(), "LoginBg");
    EXPECT_EQ(panel->loadingdesc->text(), GlobalData::LOADING_ANALYSERESOURCES);

    world_.Step(40);
    const float early = Bar(panel);
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    EXPECT_EQ(ActiveScene(), "Initialization");

    // The tables end, then the query goes out and the 0.5 s wait begins. Game time is held so
    // the wait cannot end while the real connection runs (frames still advance the load); the
    // reply is held back until it has come.
    probe_->pump = false;
    engine::Time::set_timeScale(0.0f);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (peer.connectionsAccepted() == 0 && std::chrono::steady_clock::now() < deadline) {
        world_.Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(peer.connectionsAccepted(), 1u);
    EXPECT_FALSE(XmlFile::Instance().GetFightSceneName().empty());
    EXPECT_FALSE(XmlFile::Instance().GetText("login_6").empty());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 1));
    std::vector<uint8_t> payload = peer.received().front().payload;
    ASSERT_GE(payload.size(), 8u);
    // queryGameID 77 and issuerID 5, little-endian, end the request.
    EXPECT_EQ(std::vector<uint8_t>(payload.end() - 8, payload.end()), (std::vector<uint8_t>{77, 0, 0, 0, 5, 0, 0, 0}));
    ASSERT_TRUE(RealTimeUntil([] { return Client::NetMessageDispather().PendingCount() > 0; }));
    probe_->pump = true;
    world_.Step();
    const auto* servers = XmlFile::Instance().get_ServerIpMap();
    ASSERT_NE(servers, nullptr);
    ASSERT_EQ(servers->size(), 2u);
    EXPECT_EQ(servers->begin()->second.name, "North");
    world_.Step(30);
    EXPECT_EQ(ActiveScene(), "Initialization");  // still waiting the 0.5 s
    EXPECT_EQ(panel->loadingdesc->text(), GlobalData::LOADING_ANALYSERESOURCES);
    engine::Time::set_timeScale(1.0f);
    world_.Advance(0.4f);
    EXPECT_EQ(ActiveScene(), "Initialization");
    world_.Advance(0.2f);
    EXPECT_EQ(panel->loadingdesc->text(), GlobalData::LOADING_ENTERSCENE);

    // The load's statistics report and the notification reset come before the scene step.
    EXPECT_EQ(native::NativeSide::Instance().CountOf("U3DCollectLoadResource"), 1u);
    const auto cleared = native::NativeSide::Instance().CallsOf("U3DStartANotfi");
    EXPECT_FALSE(cleared.empty());
    for (const auto& call : cleared) EXPECT_EQ(call.args.at(1), native::NativeValue::Int(-1));
    EXPECT_FALSE(NotifyManager::Instance->mNotifyInfoDic.empty());

    ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == "Login"; }, 3.0f));
    world_.Step();
    EXPECT_EQ(probe_->scenes, (std::vector<std::string>{"Initialization", "Loading", "Login"}));
    // The panel rode on the first scene's UI root, which is still the run's only one.
    EXPECT_EQ(UIMgr::Instance(), ui_);
    EXPECT_EQ(LiveUiRoots(), 1u);
    EXPECT_EQ(mgr_->loadingPanel.get(), nullptr);
    EXPECT_GT(engine::GC::CollectionCount(), collections);
    EXPECT_TRUE(PanelOpen());  // closes 0.3 s after the end
    world_.Advance(0.2f);
    EXPECT_TRUE(PanelOpen());
    world_.Advance(0.2f);
    EXPECT_FALSE(PanelOpen());
}

// With asset bundles on, the tables come out of the module "Basic" in the packages installed
// under the chosen root (a fresh data folder here): the table step waits for the module, reads
// every table from the bundle store and leaves the store empty.
TEST_F(SceneChange, FirstChangeWithBundlesLoadsBasicBeforeTheTables) {
    TempFolder folder;
    const fs::path data = folder.root() / "data";
    fs::copy(fs::path(CLIENT_RUN_RESOURCES) / "Raw", data, fs::copy_options::recursive);
    COMMDEF::IS_ASSETBUNDLE_LOAD = true;
    ResourcesManager::Reset();
    GlobalData::get_Instance().set_CanUpdateResourcePath("file://" + data.string());
    XmlFile::Instance().set_ServerIpMap({});

    mgr_->Load("Login", true);
    LoadingPanel* panel = mgr_->loadingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->loadingdesc->text(), GlobalData::LOADING_ANALYSERESOURCES);  // not yet
    world_.Step(2);
    EXPECT_EQ(panel->loadingdesc->text(), GlobalData::LOADING_LAODINGRESOURCES);
    DownloadManager* loader = DownloadManager::get_Instance();
    ASSERT_NE(loader, nullptr);

    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (ActiveScene() != "Login" && std::chrono::steady_clock::now() < deadline) {
        world_.Step();
        std::this_thread::sleep_for(200us);
    }
    ASSERT_EQ(ActiveScene(), "Login");
    EXPECT_EQ(loader->LoadedModules(), std::vector<std::string>{"Basic"});
    EXPECT_EQ(loader->LoadOrder(), (std::vector<std::string>{"Font/UIFont", "ConfigureXMLBytes/Basic"}));
    EXPECT_EQ(loader->OpenFonts(), 1u);
    EXPECT_FALSE(XmlFile::Instance().GetFightSceneName().empty());
    EXPECT_FALSE(XmlFile::Instance().GetText("login_6").empty());
    // Every table of the table step taken out; only the formation tables wait for their
    // classes, which read them later.
    size_t formations = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CLIENT_RUN_RESOURCES) / "ConfigureXMLBytes")) {
        if (e.path().filename().string().starts_with("CSVFormation")) ++formations;
    }
    EXPECT_GT(formations, 0u);
    EXPECT_EQ(ResourcesManager::get_Instance().BundleStoreCount(), formations);
    EXPECT_TRUE(ResourcesManager::get_Instance().IsExsitRes("ConfigureXMLBytes/CSVFormationTower"));
    // A table is handed out once: a second read finds nothing.
    EXPECT_EQ(ResourcesManager::get_Instance().LoadXMLAsset("AI", "ConfigureXMLBytes"), nullptr);
}

TEST_F(SceneChange, ALaterChangeToLoginSkipsTheTablesAndTheLoginBackground) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    LoadingMgr::enterGame = true;
    GlobalData::stateServerIp = "127.0.0.1";  // would be asked if the tables ran
    GlobalData::stateServerPort = 1;
    mgr_->Load("Login", true);
    LoadingPanel* panel = mgr_->loadingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->bgTex->mainTexture(), "LoginBg");
    const uint64_t collections = engine::GC::CollectionCount();
    ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == "Login"; }, 3.0f));
    EXPECT_NE(panel->loadingdesc->text(), GlobalData::LOADING_ANALYSERESOURCES);
    EXPECT_FALSE(Client::StateServerSocket()._isTryConnecting.load());
    world_.Advance(0.5f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_GT(engine::GC::CollectionCount(), collections);
}

TEST_F(SceneChange, WithoutThePanelNothingIsOpenedOrCollected) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    const uint64_t collections = engine::GC::CollectionCount();
    mgr_->Load("Login", false);
    EXPECT_FALSE(PanelOpen());
    ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == "Login"; }, 3.0f));
    // Up to the new scene the change collected nothing (what the scene's screens do after is
    // theirs).
    EXPECT_EQ(engine::GC::CollectionCount(), collections);
    world_.Step(3);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(SceneChange, LoginWithRolesKeepsTheMusicAnyOtherSceneSwitchesIt) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    struct Case {
        const char* scene;
        bool roles;
        bool kept;
    };
    for (const Case c : {Case{"Login", true, true}, Case{"Login", false, false}, Case{"Loading", true, false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.roles ? " with roles" : " without roles"));
        GlobalConfig::roleList.clear();
        if (c.roles) GlobalConfig::roleList.push_back(std::make_shared<UserRoleRe>());
        engine::Ref<engine::GameObject> sound = SoundProbe();
        mgr_->Load(c.scene, false);
        ASSERT_TRUE(world_.RunUntil([&] { return mgr_->async && mgr_->async->isDone(); }, 3.0f));
        world_.Step(2);
        EXPECT_EQ(static_cast<bool>(sound), c.kept);
        if (sound) engine::Destroy(sound.get());
        mgr_->async.reset();
    }
}

TEST_F(SceneChange, SimulatedBarStopsAtNineTenths) {
    mgr_->SimulateLoadingProgress(true);  // no panel: nothing happens
    mgr_->InitLoadingDesc("x");
    mgr_->LowLoadingDepth();
    mgr_->InitOpenLoading(false);
    LoadingPanel* panel = mgr_->loadingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->bgTex->mainTexture(), "LoginBg");
    mgr_->SimulateLoadingProgress(true);
    EXPECT_FLOAT_EQ(Bar(panel), 0.0f);
    world_.Step();
    EXPECT_NEAR(mgr_->loadSimulatProgress, 0.1f, 1e-5f);
    world_.Step(20);
    EXPECT_FLOAT_EQ(mgr_->loadSimulatProgress, 0.9f);
    EXPECT_FALSE(mgr_->loadSimulate);
    EXPECT_NEAR(Bar(panel), 0.9f, 1e-4f);
    mgr_->SimulateLoadingProgress(false);
    EXPECT_FLOAT_EQ(Bar(panel), 1.0f);
    mgr_->LowLoadingDepth();
    EXPECT_EQ(panel->gameObject()->GetComponent<widgets::UIPanel>()->depth(), 100);
    mgr_->InitLoadingDesc("step");
    EXPECT_EQ(panel->loadingdesc->text(), "step");
}

TEST_F(SceneChange, ADestroyedPanelIsForgottenAndTheLoadGoesOn) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    mgr_->Load("Login", true);
    ASSERT_NE(mgr_->loadingPanel.get(), nullptr);
    world_.Step();
    ui_->CloseUI("LoadingPanel");
    world_.Step();
    EXPECT_EQ(mgr_->loadingPanel.get(), nullptr);
    mgr_->InitLoadingDesc("after");  // nothing held: nothing happens
    mgr_->SimulateLoadingProgress(true);
    mgr_->LowLoadingDepth();
    ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == "Login"; }, 3.0f));
}

// Each bundled scene brings a UI root with its manager and camera. The first one to wake is the
// run's: kept across loads, its panels with it; the roots of the scenes loaded after it stand
// down, whichever scene comes first.
TEST(SceneFiles, TheFirstUiRootIsKeptAndTheRootsOfLaterScenesStandDown) {
    const std::vector<std::string> names{"Initialization", "Loading", "Login"};
    for (const std::string& first : names) {
        SCOPED_TRACE(first);
        widgets::testing::UIWorld world;  // the bundled resources, no UI root yet
        ASSERT_TRUE(engine::SceneManager::LoadScene(first));
        world.Step();
        UIMgr* kept = UIMgr::Instance();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->gameObject()->name(), "UI Root");
        EXPECT_EQ(kept->gameObject()->scene(), engine::Runtime::kDontDestroyOnLoadScene);
        ASSERT_NE(kept->uiCamera, nullptr);
        EXPECT_EQ(kept->uiCamera->gameObject()->name(), "Camera");
        engine::Transform* panel = kept->OpenUI("LoadingPanel");
        ASSERT_NE(panel, nullptr);
        for (const std::string& next : names) {
            SCOPED_TRACE(next);
            ASSERT_TRUE(engine::SceneManager::LoadScene(next));
            world.Step();
            EXPECT_EQ(UIMgr::Instance(), kept);
            EXPECT_EQ(LiveUiRoots(), 1u);
            EXPECT_EQ(kept->GetOpenUI("LoadingPanel"), panel);
        }
    }
}

// The tutorial rig is part of the run's UI root: the engine on the root, the guide camera with
// its event camera, the tip widget, the mask and both pointer prefabs; the city and battle
// scenes loaded later keep it, and the Login scene's own root stands down with its copy.
TEST_F(SceneChange, TheTutorialRigLivesOnTheRunsUiRootThroughTheCityAndBattleScenes) {
    UG_Main* tutorial = UG_Main::get_Instance();
    ASSERT_NE(tutorial, nullptr);
    engine::GameObject* root = ui_->transform()->root()->gameObject();
    EXPECT_EQ(tutorial->gameObject(), root);
    ASSERT_TRUE(tutorial->m_CameraObject);
    EXPECT_EQ(tutorial->m_CameraObject->transform()->parent(), root->transform());
    EXPECT_FALSE(tutorial->m_CameraObject->activeSelf());
    EXPECT_TRUE(tutorial->m_Camera);
    EXPECT_TRUE(tutorial->m_UICamera);
    ASSERT_TRUE(tutorial->m_MaskSprite);
    EXPECT_EQ(tutorial->m_MaskSprite->transform()->parent()->gameObject()->name(), "Mask");
    ASSERT_TRUE(tutorial->HighlightArrow);
    ASSERT_TRUE(tutorial->HighlightArrowWithText);
    EXPECT_NE(tutorial->HighlightArrowWithText->GetComponent<UserGuideHandWithText>(), nullptr);
    engine::Transform* tips = root->transform()->Find("UserGuideCamera/Panel/Anchor/PanelTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(tips->gameObject()->GetComponent<UserGuideTips>(), nullptr);

    // The mask shows and hides with the guide camera.
    tutorial->JustActiveMarsk();
    EXPECT_TRUE(tutorial->m_CameraObject->activeInHierarchy());
    EXPECT_TRUE(tutorial->m_MaskSprite->gameObject()->activeInHierarchy());
    tutorial->JustHideMarsk();
    EXPECT_FALSE(tutorial->m_CameraObject->activeSelf());

    for (const char* scene : {"Login", "city_001", "fb_001"}) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
        world_.Step(2);
        EXPECT_EQ(UG_Main::get_Instance(), tutorial) << scene;
        EXPECT_EQ(LiveUiRoots(), 1u) << scene;
    }
}

// With the game's layer names, the rig's guide camera draws and answers the layer "UserGuide"
// alone, and everything it shows (backdrop, tip, mask, both pointer prefabs) is on that layer;
// the scene's event camera takes the lookup of "Nothing" while the guide shows, which names no
// layer, so it goes on answering every layer.
TEST_F(SceneChange, TheTutorialRigIsOnTheUserGuideLayer) {
    const testsupport::GameLayerNames layers;
    const int guide = engine::LayerMask::NameToLayer("UserGuide");
    ASSERT_EQ(guide, GameLayers::kUserGuide);
    UG_Main* tutorial = UG_Main::get_Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->m_CameraObject);
    auto* camera = tutorial->m_CameraObject->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask, 1 << guide);
    ASSERT_TRUE(tutorial->m_UICamera);
    EXPECT_EQ(tutorial->m_UICamera->eventReceiverMask, 1 << guide);
    std::function<void(engine::Transform*)> expectOnGuide = [&](engine::Transform* t) {
        EXPECT_EQ(t->gameObject()->layer(), guide) << t->gameObject()->name();
        for (engine::Transform* child : t->children()) expectOnGuide(child);
    };
    expectOnGuide(tutorial->m_CameraObject->transform());
    ASSERT_TRUE(tutorial->HighlightArrow);
    ASSERT_TRUE(tutorial->HighlightArrowWithText);
    expectOnGuide(tutorial->HighlightArrow->transform());
    expectOnGuide(tutorial->HighlightArrowWithText->transform());

    EXPECT_EQ(engine::LayerMask::NameToLayer("Nothing"), -1);
    tutorial->JustActiveMarsk();
    widgets::UICamera* scene = tutorial->SceneUICamera();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->eventReceiverMask, -1) << "every layer";
    tutorial->JustHideMarsk();
}

}  // namespace
}  // namespace game::scene_change_test
