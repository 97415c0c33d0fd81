#pragma once
// Engine internals shared by the engine's own .cpp files; not for use outside the engine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"

namespace engine::detail {

// One started coroutine (with any coroutines it awaits, which run inside it).
struct CoroutineRecord {
    uint32_t index = 0;
    uint32_t generation = 1;
    bool live = false;
    bool running = false;        // being resumed right now
    bool stopRequested = false;  // stop once it suspends
    Coroutine::Handle top;
    std::coroutine_handle<> leaf;  // the innermost frame, resumed when the wait ends
    Behaviour* owner = nullptr;
    uint32_t prevInOwner = 0;
    uint32_t nextInOwner = 0;
    std::string name;  // when started by name
    // current wait
    int waitKind = -1;
    double waitSeconds = 0;  // as asked, for a timed wait
    const CustomYieldInstruction* poll = nullptr;
    RunningCoroutine other;
    uint64_t waitSeq = 0;
    int waitFrame = 0;
    uint32_t nextFree = 0;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    RunningCoroutine Start(Behaviour* owner, Coroutine routine, std::string name);
    void Stop(RunningCoroutine routine, const Behaviour* owner);  // owner nullptr: any
    void StopAll(Behaviour* owner);
    void StopNamed(Behaviour* owner, std::string_view name);
    bool IsRunning(RunningCoroutine routine) const;
    // Whether one of owner's coroutines is suspended in a timed wait of at most `seconds`.
    bool InTimedWait(const Behaviour& owner, double seconds) const;
    // Called by the awaiters: the coroutine `record` suspends in `leaf`.
    void Suspend(CoroutineRecord* record, std::coroutine_handle<> leaf, int kind, double seconds,
                 const CustomYieldInstruction* poll, RunningCoroutine other);
    void RunWaits();       // frame phase 5
    void RunEndOfFrame();  // frame phase 7
    void Clear();          // destroys every coroutine
    size_t Count() const { return live_; }

private:
    struct Entry {
        uint32_t index;
        uint64_t seq;
    };
    struct Timed {
        double due;
        Entry entry;
    };
    CoroutineRecord* Valid(const Entry& e) const;
    void Resume(CoroutineRecord* record);
    void Free(CoroutineRecord* record);
    static void PushTimed(std::vector<Timed>& heap, Timed t);
    void RunTimers(std::vector<Timed>& heap, double now);

    std::vector<std::unique_ptr<CoroutineRecord>> records_;  // [0] unused
    uint32_t freeList_ = 0;
    size_t live_ = 0;
    uint64_t seq_ = 0;
    std::vector<Entry> nextFrame_, endOfFrame_, polled_, scratch_;
    std::vector<Timed> gameTimers_, realTimers_;
    std::vector<Entry> deferred_;
};

// The lifecycle: every hook call of the engine goes through here (Lifecycle.cpp).
class Lifecycle {
public:
    // Objects
    static void Register(GameObject* go);  // into the runtime's object table
    static void AttachComponent(GameObject* go, Component* c);
    static void RefreshActive(GameObject* go);  // after activeSelf, parent or dormancy changed
    // Roots that come to life together (a loaded scene): every object is active in hierarchy
    // before the first Awake, then hooks run root by root, parents first.
    static void ActivateTogether(const std::vector<GameObject*>& roots);
    static void SetEnabled(Behaviour* b, bool value);
    static void DestroyLater(Object* object, float delay);
    static void DestroyNow(Object* object);
    static void DestroyPending();  // frame phase 8
    // Frame passes
    static void StartPass();
    static void UpdatePass();
    static void LateUpdatePass();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    static void RemoveFromUpdate(Behaviour* b);
    static void RemoveFromLateUpdate(Behaviour* b);
    // Logs an exception escaping a hook.
    static void LogHookException(const Component* c, const char* hook, const std::exception_ptr& error);
    // Scenes
    static void AddRoot(GameObject* go, int scene);
    static void RemoveRoot(GameObject* go);
    // Clone support
    static GameObject* NewObject(std::string name, bool dormant);
    static void SetDormant(GameObject* go, bool dormant) { go->dormant_ = dormant; }
    // Adds a component without any lifecycle call (clones and dormant trees).
    static Component* AttachQuietly(GameObject* go, std::unique_ptr<Component> c);

private:
    static void Awake(Behaviour* b);
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    static void Activate(GameObject* go, bool parentActive);
    // Awake, then OnEnable, for each behaviour of an object now active in the hierarchy, in
    // component order; stops when a hook deactivates or destroys the object.
    static void WakeBehaviours(GameObject* go);
    static void DestroyHooks(GameObject* go);
    static void Bury(GameObject* go);
    static void BuryComponent(Component* c);
    static void StopBehaviour(Behaviour* b);
    // Into the Update and LateUpdate lists (those it takes part in, once); out of every list of
    // the frame: Start, Update and LateUpdate.
    static void ScheduleUpdates(Behaviour* b);
    static void Unschedule(Behaviour* b);
    static void Compact(std::vector<Behaviour*>& list, size_t& holes, int Behaviour::*slot);
};

struct InvokeEntry {
    Behaviour* owner;
    Behaviour::MethodKey key;
    std::function<void(Behaviour&)> call;
    double due;
    float rate;  // < 0: once
    int frame;   // frame in which it was scheduled
    bool cancelled;
};

struct SceneInfo {
    int handle;
    std::string name;
    std::vector<GameObject*> roots;
};

struct QueuedMessage {
    std::string objectName, method, text;
};

}  // namespace engine::detail

namespace engine {

struct Runtime::State {
    bool booted = false;
    bool quit = false;
    // objects
    std::vector<std::unique_ptr<GameObject>> objects;  // every live game object; GameObject::slot_
    std::vector<std::unique_ptr<Object>> graveyard;    // destroyed this frame, freed at its end
    std::vector<std::unique_ptr<Object>> assets;       // AddAsset; order not kept
    // frame hooks (services; survive Shutdown)
    std::vector<std::pair<int, std::function<void()>>> frameHooks;
    int nextFrameHook = 1;
    // scenes
    std::vector<detail::SceneInfo> scenes;  // loaded scenes, oldest first
    detail::SceneInfo keep{kDontDestroyOnLoadScene, "DontDestroyOnLoad", {}};
    int activeScene = 0;
    int nextScene = 1;
    // lifecycle lists
    std::vector<Behaviour*> startQueue;
    std::vector<Behaviour*> updaters;
    std::vector<Behaviour*> lateUpdaters;
    size_t updateHoles = 0;
    size_t lateHoles = 0;
    std::vector<Object*> pendingDestroy;  // Destroy() this frame
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayed;
    // invokes
    std::vector<detail::InvokeEntry> invokes;
    bool invokesDirty = false;
    // coroutines
    detail::Scheduler scheduler;
    // native messages (any thread)
    std::mutex messageLock;
    std::vector<detail::QueuedMessage> messages;

    detail::SceneInfo* FindScene(int handle);
};

}  // namespace engine
