#pragma once
// Runtime: owns every engine object, the scenes they belong to, and runs the frame loop.
//
// One frame (Frame()), in this order:
//   1. Time advances (Time.h) and frameCount counts the frame
//   2. native messages queued by SendMessage since the last frame are delivered, then the
//      frame hooks run (downloads hand their finished results to the main thread there)
//   3. Start of every behaviour enabled since the last frame
//   4. Update of every enabled behaviour of active objects
//   5. coroutines whose waits are over (NextFrame, game- and real-time waits, polled waits),
//      then due invokes and delayed destructions
//   6. LateUpdate
//   7. coroutines waiting for the end of the frame
//   8. objects destroyed with Destroy: OnDisable, OnDestroy, removal; then the memory of every
//      object destroyed during the frame is released
// An exception from any hook is logged through Debug and the loop goes on with the next one.
//
// Scenes: every root game object belongs to a scene (by handle). New objects go to the active
// scene; DontDestroyOnLoad moves a root to the keep-on-load scene. A scene manager loads a
// scene by creating a new scene, building its objects while it is active, and unloading the
// previous one (UnloadScene destroys every root of that scene).
//
// Threads: everything here is main-thread only, except SendMessage.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Coroutine.h"

namespace engine {

class GameObject;
class Behaviour;
class Object;

struct RuntimeOptions {
    // > 0: the test clock, each frame lasting exactly this long; 0: the machine's clock.
    float testFrameTime = 0.0f;
};

class Runtime {
public:
    static Runtime& Instance();

    // ---- boot and teardown ----
    // Resets time (with the clock chosen in options) and creates the first scene, "Main", as
    // the active one. Booting a booted runtime shuts it down first.
    void Boot(const RuntimeOptions& options = {});
    // Destroys every object (with OnDisable/OnDestroy), dormant templates included, stops every
    // coroutine and invoke, drops queued messages and scenes, and frees all memory.
    void Shutdown();
    bool booted() const;

    // ---- the frame ----
    void Frame();
    // Broadcast to every behaviour of active objects.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    // Set by RequestQuit (the application's Quit); the executable's loop stops on it.
    void RequestQuit();
    bool quitRequested() const;

    // ---- scenes ----
    static constexpr int kDontDestroyOnLoadScene = -1;  // handle of the keep-on-load scene
    int CreateScene(std::string name);                  // a new empty scene; returns its handle (> 0)
    int activeScene() const;
    void SetActiveScene(int handle);                    // unknown handles are refused (logged)
    std::string SceneName(int handle) const;            // "" when unknown
    std::vector<int> Scenes() const;                    // loaded scene handles, oldest first
    // The roots of a scene in order (the keep-on-load scene too).
    std::vector<GameObject*> GetRootObjects(int handle) const;
    // Destroys every root of the scene now (OnDisable/OnDestroy) and forgets the scene. If it
    // was active, the oldest remaining scene becomes active.
    void UnloadScene(int handle);

    // ---- coroutines without a behaviour ----
    // Runs a coroutine owned by nobody (engine services): only StopCoroutine, an exception or
    // Shutdown ends it early.
    RunningCoroutine StartCoroutine(Coroutine routine);
    void StopCoroutine(RunningCoroutine routine);

    // ---- native messages ----
    // Thread-safe. Queued and delivered at the start of the next frame, on the main thread, to
    // every component of the active object with that name (GameObject::Find) that registered
    // `method`. Nobody to receive it: a logged warning.
    static void SendMessage(std::string objectName, std::string method, std::string text);

    // ---- services outside the object model ----
    // A hook runs at phase 2 of every frame, after the native messages, in the order added.
    // Hooks belong to process-wide services and are kept across Boot and Shutdown.
    int AddFrameHook(std::function<void()> hook);  // returns the id for RemoveFrameHook
    void RemoveFrameHook(int id);

    // ---- assets: engine objects outside any scene (text assets, bundles, media) ----
    // The Runtime owns every asset it is given; Destroy/DestroyImmediate and Shutdown end it
    // (its Refs read null at once, the memory goes at the end of the frame).
    template <class T>
    T* AddAsset(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AdoptAsset(std::unique_ptr<Object>(std::move(asset)));
        return raw;
    }
    void DestroyAsset(Object* asset);  // not an asset of this Runtime: ignored
    size_t AssetCount() const;

    // ---- inspection (tests, leak checks) ----
    size_t ObjectCount() const;          // live game objects, dormant ones included
    size_t CoroutineCount() const;       // running coroutines
    size_t InvokeCount() const;          // pending invokes

    struct State;  // the engine's internals (Lifecycle.cpp, Runtime.cpp, Coroutine.cpp)
    State& state() { return *state_; }

private:
    Runtime();
    ~Runtime();
    void DeliverMessages();
    void RunFrameHooks();
    void AdoptAsset(std::unique_ptr<Object> asset);
    void RunInvokes();
    void RunDelayedDestroys();
    std::unique_ptr<State> state_;
};

// The same as Runtime::SendMessage.
inline void SendMessage(std::string objectName, std::string method, std::string text) {
    Runtime::SendMessage(std::move(objectName), std::move(method), std::move(text));
}

}  // namespace engine
