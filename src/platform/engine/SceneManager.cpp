/*
 * Turns a scene description into live objects in a new Runtime scene, either at once or spread
 * over frames. LoadScene validates the whole description before it touches any loaded scene, then
 * switches scenes, builds the roots and wakes them. LoadSceneAsync puts an operation in the
 * driver's queue, and a Runtime coroutine steps the front one each frame until it ends in that
 * same LoadScene. The file is therefore read and built in a single frame even for an asynchronous
 * load.
 */
#include "platform/engine/SceneManager.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace engine {

// Steps the queued asynchronous loads, one at a time, once per frame, from a coroutine owned by
// the Runtime (so that it survives the scenes it unloads).
struct SceneLoadDriver {
    std::deque<std::shared_ptr<AsyncOperation>> queue;
    RunningCoroutine routine;

    static SceneLoadDriver& Get() {
        static SceneLoadDriver d;
        return d;
    }

    // Works on the front operation alone. With kAsyncLoadFrames at 3, three steps set progress to
    // 0.3, 0.6 and 0.9, and the fourth activates the scene.
    void Step() {
        if (queue.empty()) return;
        std::shared_ptr<AsyncOperation> op = queue.front();
        if (op->framesLoaded_ < SceneManager::kAsyncLoadFrames) {
            ++op->framesLoaded_;
            op->progress_ = 0.9f * static_cast<float>(op->framesLoaded_) / SceneManager::kAsyncLoadFrames;
            return;
        }
        // An operation held here also holds back the loads queued behind it.
        if (!op->allowSceneActivation) return;
        // The local shared_ptr keeps the operation alive after it leaves the queue, even if the
        // caller dropped theirs.
        queue.pop_front();
        op->succeeded_ = SceneManager::LoadScene(op->sceneName_, op->mode_);
        op->progress_ = 1.0f;
        // Set after the result is stored, since keepWaiting reads this flag and a resumed waiter
        // may ask for succeeded() straight away.
        op->done_ = true;
    }

    static Coroutine Drive() {
        SceneLoadDriver& d = Get();
        while (!d.queue.empty()) {
            // Waiting before the step means a load makes no progress in the call that requested
            // it. The coroutine ends once the queue is empty, and the next request starts another.
            co_await NextFrame();
            d.Step();
        }
    }
};

namespace {

// "object \"Root/Child\" names the unknown component type \"Type\"" for the first such
// component, depth first in file order; nothing when every type is registered.
std::optional<std::string> FirstUnknownComponent(const std::vector<NodeDescription>& nodes) {
    for (const NodeDescription& node : nodes) {
        for (const ComponentDescription& component : node.components)
            if (!ComponentRegistry::Find(component.type))
                return "object \"" + node.path + "\" names the unknown component type \"" + component.type + "\"";
        if (std::optional<std::string> below = FirstUnknownComponent(node.children)) return below;
    }
    return std::nullopt;
}

}  // namespace

Scene SceneManager::GetActiveScene() {
    Runtime& rt = Runtime::Instance();
    if (!rt.booted()) return {};
    int handle = rt.activeScene();
    return Scene{rt.SceneName(handle), handle, handle != 0};
}

int SceneManager::sceneCount() {
    Runtime& rt = Runtime::Instance();
    if (!rt.booted()) return 0;
    int n = 0;
    for (int h : rt.Scenes())
        if (h > 0) ++n;
    return n;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Runtime& rt = Runtime::Instance();
    if (!rt.booted()) {
        Debug::LogError("SceneManager: cannot load scene \"" + std::string(name) + "\": the runtime is not running");
        return false;
    }
    // Reading, parsing and the component check come before CreateScene, so a failure up to there
    // leaves the current scenes untouched.
    std::optional<SceneDescription> scene = PrefabParser::LoadScene(name);
    if (!scene) {
        Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" not loaded");
        return false;
    }
    // A scene must be whole: one object without its behaviour would fail later, far from here.
    if (std::optional<std::string> unknown = FirstUnknownComponent(scene->roots)) {
        Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" not loaded: " + *unknown);
        return false;
    }
    // A differing name inside the file gives just a warning; the scene is registered under the
    // requested name.
    if (!scene->name.empty() && scene->name != name) {
        Debug::LogWarning("SceneManager: " + scene->file + " calls itself \"" + scene->name + "\"");
    }
    // The list is taken before the new scene exists. Activating that scene before unloading the
    // others means objects created by OnDestroy hooks land in it, and the Runtime never runs out
    // of scenes and has to add an empty "Main".
    std::vector<int> previous = rt.Scenes();
    int handle = rt.CreateScene(std::string(name));
    rt.SetActiveScene(handle);
    if (mode == LoadSceneMode::Single) {
        for (int h : previous)
            if (h > 0 && h != handle) rt.UnloadScene(h);
    }
    // Every root exists (dormant) before the first Awake runs.
    std::vector<GameObject*> roots;
    for (const NodeDescription& node : scene->roots) roots.push_back(Prefab::BuildDormant(node, scene->file));
    GameObject::AwakenAll(roots);
    Debug::Log("SceneManager: loaded scene \"" + std::string(name) + "\" (" + std::to_string(roots.size()) +
               " root objects)");
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    op->mode_ = mode;
    Runtime& rt = Runtime::Instance();
    // This checks just that the file exists. A malformed one is found at activation, and the
    // operation then finishes with succeeded() false.
    if (!rt.booted() || !Resources::FindWithExtension("Scenes/" + std::string(name), ".scene.json")) {
        Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" not found (Scenes/" + std::string(name) +
                        ".scene.json)");
        op->progress_ = 1.0f;
        // Finished at once, so a coroutine awaiting a missing scene continues instead of waiting
        // forever.
        op->done_ = true;
        return op;
    }
    SceneLoadDriver& driver = SceneLoadDriver::Get();
    if (!driver.routine.IsRunning()) {
        driver.queue.clear();  // loads left over from a runtime that has been shut down
        // Queued before the coroutine starts, because Drive ends immediately on an empty queue.
        driver.queue.push_back(op);
        driver.routine = rt.StartCoroutine(SceneLoadDriver::Drive());
        return op;
    }
    driver.queue.push_back(op);
    return op;
}

}  // namespace engine
