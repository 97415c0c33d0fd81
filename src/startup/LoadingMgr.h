#pragma once
// LoadingMgr: every scene change of the client, behind the loading panel, on the object
// "LoadingMgr", which survives scene changes. Each change goes through the small scene "Loading"
// before the target scene loads. The first change of the run, from "Initialization" to "Login",
// first loads every table (the bar moving with them), asks the state server for the server list
// and waits 0.5 s for it. The manager also owns the panel's bar and step text, which the
// configuration download, the resource update and the table load drive through it.
//
// Every operation on the panel does nothing when no panel is held (none opened, or the held one
// destroyed by a scene change or by someone else): it is forgotten, and the table load or the
// scene load behind it always reaches its end. Main thread only.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace engine {
class AsyncOperation;
}

namespace game {

class LoadingPanel;

class LoadingMgr : public engine::Behaviour {
public:
    static constexpr float kSimulateStep = 0.1f;  // per frame, whatever the frame time
    static constexpr float kSimulateEnd = 0.9f;
    static constexpr float kServerListWait = 0.5f;  // seconds after the server-list query

    // The manager; on first use (or after its object was destroyed) creates the object
    // "LoadingMgr" with DontDestroyOnLoad and this component.
    static LoadingMgr* Instance();
    // The scene being changed to; empty without a manager or before the first Load.
    static std::string GetTargetSceneName();

    static inline bool enterGame = false;  // a panel has been opened by Load in this run

    std::string targetSceneName;
    std::shared_ptr<engine::AsyncOperation> async;  // the target scene's load, watched by Update
    engine::Ref<LoadingPanel> loadingPanel;         // the open loading panel, or none
    bool loadSimulate = false;
    float loadSimulatProgress = 0.0f;

    // Changes to the scene; with showLoading behind the loading panel (login background the
    // first time, a tip of kind 2 for a fight scene, otherwise 1).
    void Load(const std::string& sceneName, bool showLoading);
    // Opens the panel in bar-only mode and holds it; with useLoginBg the login background.
    void InitOpenLoading(bool useLoginBg);
    // Moves the held panel's bar to progress (0 to 1; LoadingPanel::UpdateOnlySlider).
    void UpdateLoadingInfosProgress(float progress);
    // Shows text as the current step.
    void InitLoadingDesc(const std::string& text);
    // Restarts the simulated progress (0.1 per frame up to 0.9) when on; the bar 0 when on,
    // full when off.
    void SimulateLoadingProgress(bool on);
    // Puts the held panel at depth 100 (below a confirmation dialog).
    void LowLoadingDepth();
    // Load callback of the asset-bundle module "Basic": starts the table step.
    void LoadedBasicRes(const std::vector<std::any>& args);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The held panel, or nullptr (a destroyed one is forgotten).
    LoadingPanel* HeldPanel();
    engine::Coroutine LoadConfig();
    engine::Coroutine LoadLevelAsync(std::string sceneName);
};

}  // namespace game
