/*
 * Brings the client from one scene to the next while a panel shows how far the load has come. Load
 * opens the panel and picks one of two routes: the step from "Initialization" to "Login" runs the
 * table load first (LoadConfig, in asset-bundle mode only after LoadedBasicRes has accepted the
 * module), and any other change goes straight to LoadLevelAsync, where LoadConfig also ends. The
 * coroutine and Update meet in the member async: LoadLevelAsync stores the running load there, and
 * Update draws its progress, closes the panel when it is done and lets go of both.
 */
#include "startup/LoadingMgr.h"

#include <algorithm>
#include <filesystem>

#include "core/QlxGC.h"
#include "bridge/DataCollectionManager.h"
#include "bridge/NotifyManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/SceneBehaviours.h"
#include "login/StateServerManager.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Enumerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/UIPanel.h"
#include "startup/COMMDEF.h"
#include "startup/DownloadManager.h"
#include "startup/GlobalData.h"
#include "startup/ConfigMgr.h"
#include "startup/InitializedMgr.h"
#include "startup/SetAside.h"
#include "tables/XmlFile.h"
#include "ui/LoadingPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoadingMgr);

namespace {
// Set by Awake and cleared by OnDestroy. Since the object can already count as destroyed while the
// pointer is still set, readers ask IsDestroyed as well.
LoadingMgr* gInstance = nullptr;

constexpr const char* kStartScene = "Initialization";
constexpr const char* kLoginScene = "Login";
constexpr const char* kLoadingScene = "Loading";
constexpr const char* kPanel = "LoadingPanel";
}  // namespace

LoadingMgr* LoadingMgr::Instance() {
    if (gInstance && !gInstance->IsDestroyed()) return gInstance;
    gInstance = nullptr;
    engine::GameObject* go = engine::GameObject::Create("LoadingMgr");
    go->AddComponent<DontDestroyOnLoad>();
    go->AddComponent<LoadingMgr>();  // Awake sets the instance
    return gInstance;
}

std::string LoadingMgr::GetTargetSceneName() {
    if (!gInstance || gInstance->IsDestroyed()) return {};
    return gInstance->targetSceneName;
}

void LoadingMgr::Awake() {
    gInstance = this;
}

void LoadingMgr::OnDestroy() {
    // The comparison matters when a replacement manager has already run its Awake: the old
    // object's late OnDestroy must not clear the new instance.
    if (gInstance == this) gInstance = nullptr;
}

LoadingPanel* LoadingMgr::HeldPanel() {
    LoadingPanel* panel = loadingPanel.get();
    if (!panel) loadingPanel.reset();
    return panel;
}

void LoadingMgr::Load(const std::string& sceneName, bool showLoading) {
    targetSceneName = sceneName;
    if (showLoading) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* t = ui ? ui->OpenUI(kPanel) : nullptr;
        loadingPanel = t ? t->gameObject()->GetComponent<LoadingPanel>() : nullptr;
        if (LoadingPanel* panel = HeldPanel()) {
            // The flag is static, so a manager created anew does not bring the login background
            // back for a later scene.
            if (!enterGame) {
                panel->UseLoginBg();
                enterGame = true;
            }
            const auto& fightScenes = XmlFile::Instance().GetFightSceneName();
            // An empty list cannot tell a fight scene from any other, so the panel is then asked
            // for no tip at all.
            if (!fightScenes.empty()) {
                const bool fight = std::find(fightScenes.begin(), fightScenes.end(), sceneName) != fightScenes.end();
                panel->ShowLoadingTips(fight ? LoadingTipsType_Pic : LoadingTipsType_Text);
            }
        } else {
            Logger::LogWarning("LoadingMgr: no loading panel could be opened for " + sceneName);
        }
    }
    // Both names have to match. Going to "Login" from any other scene takes the short route below
    // and does not load the tables again.
    if (engine::SceneManager::GetActiveScene().name == kStartScene && sceneName == kLoginScene) {
        if (COMMDEF::IS_ASSETBUNDLE_LOAD) {
            // The module "Basic" holds the tables, in the packages the resource update chose;
            // the module loader reports through LoadedBasicRes, which starts the table step.
            DownloadManager* loader = DownloadManager::get_Instance();
            if (!loader) {
                // The first scene carries the loader; without one it rides on this object,
                // which outlives the scene change.
                Logger::LogWarning("LoadingMgr: no DownloadManager in the scene; adding one");
                loader = gameObject()->AddComponent<DownloadManager>();
            }
            loader->add_UpdateProgressEvent(DelegateProgress(this, &LoadingMgr::UpdateLoadingInfosProgress));
            loader->LoadAssetByModules(std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Basic"}),
                                       LoadCallBack(this, &LoadingMgr::LoadedBasicRes),
                                       std::make_shared<const std::vector<std::any>>());
        } else {
            StartCoroutine(LoadConfig());
        }
    } else {
        StartCoroutine(LoadLevelAsync(sceneName));
    }
    // The bridge is told once the work has been started, not when the scene has arrived; the steps
    // above finish in later frames.
    VeskoPluginsUtils::get_getInstance().ChangeScene(sceneName);
}

namespace {

// The start-up cannot go on with what it loaded: the update failure dialog, whose retry runs the
// resource update again (which, with the damaged files set aside, fetches or falls back anew).
void StartUpFailed(const std::string& reason) {
    engine::Debug::LogError("LoadingMgr: the start-up stops before the log-in: " + reason);
    InitializedMgr* init = InitializedMgr::get_instance();
    if (!init) {
        engine::Debug::LogError("LoadingMgr: no start-up object to offer a retry");
        return;
    }
    init->BaseResUpdateError(XmlFile::Instance().GetAwakeText("DownloadAssetBundle"));
}

}  // namespace

// The callback says that the loader has finished, not that it succeeded, so the loader is asked
// for a failure before the tables are read from the module.
void LoadingMgr::LoadedBasicRes(const std::vector<std::any>&) {
    if (DownloadManager* loader = DownloadManager::get_Instance(); loader && loader->LoadFailed()) {
        StartUpFailed("the module Basic is incomplete (" + loader->LoadFailure() + ")");
        return;
    }
    StartCoroutine(LoadConfig());
}

engine::Coroutine LoadingMgr::LoadConfig() {
    UpdateLoadingInfosProgress(0.0f);
    InitLoadingDesc(GlobalData::LOADING_ANALYSERESOURCES);
    std::shared_ptr<engine::IEnumerator> tables = ConfigMgr::Instance().LoadAll();
    // Resumes only when the enumerator has run to its end, so the check below judges the finished
    // table load.
    co_await engine::AdvanceEachFrame(tables);
    if (COMMDEF::IS_ASSETBUNDLE_LOAD && !NetMessageConfig::getInstance().get_LastLoadComplete()) {
        // Without the whole message configuration the log-in would talk to the servers with the
        // wrong heads. A downloaded package is the likely cause: the local list goes aside, so
        // the retry falls back to the bundled packages and the next update fetches them again.
        const std::filesystem::path list = engine::Application::persistentDataPath() + "/ResVersion.xml";
        std::error_code ec;
        std::filesystem::path aside;
        std::string error;
        // The list goes aside only when resources come from somewhere other than the bundled
        // "/Raw" folder, as otherwise no downloaded package was in use. The conditions run left to
        // right, so SetAside is reached only for a list that exists, and the error_code form of
        // exists reports trouble as false instead of throwing.
        if (GlobalData::get_Instance().get_CanUpdateResourcePath() !=
                "File://" + engine::Application::dataPath() + "/Raw" &&
            std::filesystem::exists(list, ec) && SetAside(list, &aside, &error))
            engine::Debug::LogWarning("LoadingMgr: the local list set aside as " + aside.filename().string());
        if (DownloadManager* loader = DownloadManager::get_Instance()) loader->UnloadAsset("Basic");
        StartUpFailed("the message configuration (function-config) did not load whole");
        // Ends with the panel still open and no scene change begun. The active scene is therefore
        // still "Initialization", and a retry that reaches Load("Login") takes the table route
        // again.
        co_return;
    }
    StateServerManager::queryServerList();
    // A fixed wait that is not tied to the reply: a list that takes longer than 0.5 s arrives
    // while the scene change is already under way.
    co_await engine::WaitForSeconds(kServerListWait);
    DataCollectionManager::Instance().ResourceLoadComp(true);
    // The switches come from the tables just loaded; nothing stays scheduled while the game runs.
    if (NotifyManager* notify = NotifyManager::Instance.get()) {
        notify->InitNotify();
        notify->ClearAllNotify();
    } else {
        Logger::LogWarning("LoadingMgr: no NotifyManager; local notifications are not set up");
    }
    if (LoadingPanel* panel = HeldPanel()) {
        panel->SetPtgBg();
        panel->updateProgress(0.0f);
    }
    InitLoadingDesc(GlobalData::LOADING_ENTERSCENE);
    co_await LoadLevelAsync(targetSceneName);
}

// The name is taken by value because the coroutine goes on after its caller has returned; a
// reference could be dangling after the first co_await.
engine::Coroutine LoadingMgr::LoadLevelAsync(std::string sceneName) {
    VeskoPluginsUtils::get_getInstance().U3DgetSceneID(sceneName);
    // This first load is not put into async, so the bar follows only the target scene's load and
    // Update cannot close the panel while the small scene is coming in.
    std::shared_ptr<engine::AsyncOperation> loading = engine::SceneManager::LoadSceneAsync(kLoadingScene);
    co_await *loading;
    // Held here as well: Update lets go of async once it sees the load done.
    std::shared_ptr<engine::AsyncOperation> target = engine::SceneManager::LoadSceneAsync(sceneName);
    async = target;
    co_await *target;
    // When "Login" is entered with a role list already present, the scene music is not started
    // here; every other arrival starts it.
    const bool rolesFollow = sceneName == kLoginScene && !GlobalConfig::roleList.empty();
    if (!rolesFollow) {
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayBgMusic(sceneName, true);
    }
}

void LoadingMgr::Update() {
    LoadingPanel* panel = HeldPanel();
    if (!panel) return;
    // The bar gains 0.1 a frame, reaches 0.9 on the ninth and stays there. The last tenth is
    // filled by SimulateLoadingProgress(false), which sets the bar to 1.
    if (loadSimulate) {
        loadSimulatProgress += kSimulateStep;
        // Compared with a little slack: nine float steps of 0.1 land just below 0.9.
        if (loadSimulatProgress >= kSimulateEnd - 1e-4f) {
            loadSimulatProgress = kSimulateEnd;
            loadSimulate = false;
        }
        panel->UpdateOnlySlider(loadSimulatProgress);
    }
    if (async) {
        if (async->isDone()) {
            panel->updateProgress(1.0f);
            panel->Close();
            async.reset();
            loadingPanel.reset();
            // Comes after the panel is closed and both references are dropped, so neither is still
            // held from here when the collection runs.
            QlxGC::GcAll();
        } else {
            panel->updateProgress(async->progress());
        }
    }
}

// Leaves enterGame alone, so the first panel opened by Load still gets the login background even
// if this one was shown before it.
void LoadingMgr::InitOpenLoading(bool useLoginBg) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI(kPanel) : nullptr;
    loadingPanel = t ? t->gameObject()->GetComponent<LoadingPanel>() : nullptr;
    LoadingPanel* panel = HeldPanel();
    if (!panel) {
        Logger::LogWarning("LoadingMgr: no loading panel could be opened");
        return;
    }
    panel->OpenOnlyPanel();
    if (useLoginBg) panel->UseLoginBg();
}

void LoadingMgr::UpdateLoadingInfosProgress(float progress) {
    if (LoadingPanel* panel = HeldPanel()) panel->UpdateOnlySlider(progress);
}

void LoadingMgr::InitLoadingDesc(const std::string& text) {
    if (LoadingPanel* panel = HeldPanel()) panel->UpdateLoadingDesc(text);
}

// The counter goes back to 0 in both cases, so a later run starts from the beginning even if the
// last one was stopped halfway.
void LoadingMgr::SimulateLoadingProgress(bool on) {
    loadSimulatProgress = 0.0f;
    loadSimulate = on;
    if (LoadingPanel* panel = HeldPanel()) panel->UpdateOnlySlider(on ? 0.0f : 1.0f);
}

void LoadingMgr::LowLoadingDepth() {
    LoadingPanel* panel = HeldPanel();
    if (!panel) return;
    if (auto* uiPanel = panel->gameObject()->GetComponent<widgets::UIPanel>()) uiPanel->set_depth(100);
}

}  // namespace game
