#pragma once
// Scenes by name: Scenes/<Name>.scene.json under the resources root, built with the prefab
// builder (Prefab.h) into a new scene of the Runtime.
//
// Loading a scene (single mode): a new scene is created and made active, every other loaded
// scene is unloaded (its roots destroyed: OnDisable, OnDestroy), except the keep-on-load scene
// of DontDestroyOnLoad objects; then the new roots are built and awoken (Awake, OnEnable) in
// file order. Additive mode keeps the loaded scenes. A scene that is missing or malformed, or
// names a component type nobody registered, is not loaded: logged (for an unknown type with the
// scene, the object's path and the type), and the current scenes stay as they were.
//
// LoadScene is immediate: done when it returns (objects it destroyed stay in memory until the
// end of the frame, so a caller inside a destroyed scene may safely return). LoadSceneAsync
// spreads the load over frames: progress climbs to 0.9 over kAsyncLoadFrames frames, then the
// scene is activated in the next frame (unless allowSceneActivation is false) and the
// operation is done with progress 1. Asynchronous loads run one after another, stepped by a
// coroutine the Runtime owns. Each load is logged ("SceneManager: loaded scene ...").
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Coroutine.h"

namespace engine {

// The loaded scene as game code sees it.
struct Scene {
    std::string name;  // "" before the runtime is booted
    int handle = 0;    // the Runtime's scene handle
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// An asynchronous scene load; co_await it from a coroutine, or poll isDone/progress.
class AsyncOperation : public CustomYieldInstruction {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }  // 0..0.9 while loading, 1 when done
    // While false the load waits at 0.9 without activating the scene.
    bool allowSceneActivation = true;
    // Whether the load succeeded (meaningful once done; a missing scene finishes as failed).
    bool succeeded() const { return succeeded_; }
    bool keepWaiting() const override { return !done_; }

private:
    friend class SceneManager;
    friend struct SceneLoadDriver;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = false;
};

class SceneManager {
public:
    static constexpr int kAsyncLoadFrames = 3;

    // The active scene (the one loaded last).
    static Scene GetActiveScene();
    // Loads Scenes/<name>.scene.json now; false (logged) when it is missing or malformed.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts an asynchronous load (driven by the frame loop); never null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Number of loaded scenes, the keep-on-load scene not counted.
    static int sceneCount();
};

}  // namespace engine
