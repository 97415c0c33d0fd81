/*
 * Owns the game objects, scenes, assets, coroutines and pending calls through one shared State,
 * and advances them a frame at a time. Frame() fixes the order in which that state is worked
 * through; the passes over behaviours are done by Lifecycle on the same State. Work that arrives
 * during a pass is mostly parked in a list and picked up by a later step or the next frame, so
 * loops here walk copies, swapped-out batches or a bound taken at the start. Destroyed assets go
 * to the graveyard, which is emptied as the frame's last step.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FixedUpdate.h"
#include "platform/engine/Input.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {

using detail::Lifecycle;

// The pointer leads into the scenes vector, so creating or unloading a scene may invalidate it;
// look the handle up again after running hooks.
detail::SceneInfo* Runtime::State::FindScene(int handle) {
    if (handle == kDontDestroyOnLoadScene) return &keep;
    for (auto& scene : scenes)
        if (scene.handle == handle) return &scene;
    return nullptr;
}

Runtime& Runtime::Instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() : state_(std::make_unique<State>()) {
    // Usable without Boot (objects made before any boot go to a first scene).
    state_->scenes.push_back({state_->nextScene++, "Main", {}});
    state_->activeScene = state_->scenes.front().handle;
}

Runtime::~Runtime() {
    // Process exit: free memory without hooks (the executable shuts down explicitly).
    state_->scheduler.Clear();
}

// On a runtime that is not booted nothing is torn down, so objects and scenes made beforehand stay
// in place.
void Runtime::Boot(const RuntimeOptions& options) {
    if (state_->booted) Shutdown();
    if (options.testFrameTime > 0.0f) {
        Time::SetTestClock(options.testFrameTime);
    } else {
        Time::SetRealClock();
    }
    Input::Reset();
    RenderTexture::ResetTemporaryPool();
    state_->booted = true;
    state_->quit = false;
}

bool Runtime::booted() const { return state_->booted; }

void Runtime::Shutdown() {
    State& s = *state_;
    detail::ResetFixedSteps();
    // Everything goes, keep-on-load objects and dormant templates included, with their hooks.
    for (int guard = 0; guard < 8 && !s.objects.empty(); ++guard) {
        // Refs rather than raw pointers, because the hooks of one root may destroy another root in
        // this list. The outer loop collects again since OnDestroy can create new objects, and its
        // limit of 8 rounds stops hooks that keep creating them.
        std::vector<Ref<GameObject>> roots;
        for (auto& go : s.objects)
            if (!go->transform()->parent()) roots.emplace_back(go.get());
        for (auto& root : roots) DestroyImmediate(root.get());
    }
    s.scheduler.Clear();
    s.pendingDestroy.clear();
    s.delayed.clear();
    s.invokes.clear();
    s.startQueue.clear();
    s.updaters.clear();
    s.lateUpdaters.clear();
    s.updateHoles = s.lateHoles = 0;
    {
        std::lock_guard<std::mutex> guard(s.messageLock);
        s.messages.clear();
    }
    // All assets are marked before the first one is freed, so a Ref between two assets reads null
    // whatever the order of destruction.
    for (auto& asset : s.assets) asset->MarkDestroyed();
    s.assets.clear();
    s.graveyard.clear();
    s.objects.clear();
    s.keep.roots.clear();
    s.scenes.clear();
    // nextScene is not reset, so a handle kept from before the shutdown does not match the new
    // "Main".
    s.scenes.push_back({s.nextScene++, "Main", {}});
    s.activeScene = s.scenes.front().handle;
    s.booted = false;
    s.quit = false;
    Time::Reset();
}

// ---- the frame ----

void Runtime::DeliverMessages() {
    State& s = *state_;
    std::vector<detail::QueuedMessage> batch;
    {
        // The lock covers just the swap. A receiver may call SendMessage itself, which would
        // deadlock if the mutex were still held; its message lands in the emptied queue and is
        // delivered next frame.
        std::lock_guard<std::mutex> guard(s.messageLock);
        batch.swap(s.messages);
    }
    for (auto& m : batch) {
        GameObject* target = GameObject::Find(m.objectName);
        if (!target) {
            Debug::LogWarning("SendMessage: no active object named '" + m.objectName + "' for " + m.method);
            continue;
        }
        if (!target->SendMessage(m.method, m.text))
            Debug::LogWarning("SendMessage: nothing on '" + m.objectName + "' receives " + m.method);
    }
}

void Runtime::RunFrameHooks() {
    // Over a copy: a hook may add or remove hooks.
    auto hooks = state_->frameHooks;
    // Because of the copy, a hook removed during this pass still gets its turn in it, and one
    // added waits for the next frame.
    for (auto& [id, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A frame hook failed: ") + e.what());
        } catch (...) {
            Debug::LogError("A frame hook failed with an unknown exception");
        }
    }
}

int Runtime::AddFrameHook(std::function<void()> hook) {
    int id = state_->nextFrameHook++;
    state_->frameHooks.emplace_back(id, std::move(hook));
    return id;
}

void Runtime::RemoveFrameHook(int id) {
    auto& hooks = state_->frameHooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const auto& h) { return h.first == id; }),
                hooks.end());
}

void Runtime::AdoptAsset(std::unique_ptr<Object> asset) {
    if (asset) state_->assets.push_back(std::move(asset));
}

// The memory moves to the graveyard instead of being freed, so a caller still holding the raw
// pointer can finish the frame. The gap is filled with the last asset: destroying A in [A, B, C]
// leaves [C, B], so the list keeps no order.
void Runtime::DestroyAsset(Object* asset) {
    auto& assets = state_->assets;
    for (auto& owned : assets) {
        if (owned.get() != asset) continue;
        asset->MarkDestroyed();
        state_->graveyard.push_back(std::move(owned));
        owned = std::move(assets.back());
        assets.pop_back();
        return;
    }
}

size_t Runtime::AssetCount() const { return state_->assets.size(); }

void Runtime::RunInvokes() {
    State& s = *state_;
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    // The bound n is taken once, so calls scheduled by an invoked method are not looked at until
    // the next frame.
    for (size_t i = 0, n = s.invokes.size(); i < n; ++i) {
        // A repeating invoke whose rate is shorter than the frame fires several times, so that
        // counts kept by it follow game time; bounded so that nothing can spin.
        for (int fired = 0; fired < 100; ++fired) {
            detail::InvokeEntry& inv = s.invokes[i];  // re-read: a call may grow the vector
            // Checked before each firing, so a method that cancels its own repeat stops at once.
            // After 100 firings the entry is left overdue and goes on next frame.
            if (inv.cancelled || inv.frame >= frame || inv.due > now) break;
            // Owner and call are copied out because inv may dangle once the call has grown the
            // vector; nothing below the call may use it.
            Behaviour* owner = inv.owner;
            auto call = inv.call;
            bool repeating = inv.rate > 0.0f;
            if (repeating) {
                // Stepping from the old due time, not from now, avoids drift. With due 1.0, rate
                // 0.25 and now 1.6 it fires for 1.0, 1.25 and 1.5, and leaves due at 1.75.
                inv.due += inv.rate;
            } else {
                // A one-shot is retired before its call, so a method that schedules itself again
                // gets a fresh entry and invokeCount_ is already right. Erasing here would shift
                // the entries the index still has to visit.
                inv.cancelled = true;
                --owner->invokeCount_;
                s.invokesDirty = true;
            }
            try {
                call(*owner);
            } catch (...) {
                Lifecycle::LogHookException(owner, "an invoked method", std::current_exception());
            }
            if (!repeating) break;
        }
    }
    if (s.invokesDirty) {
        s.invokes.erase(std::remove_if(s.invokes.begin(), s.invokes.end(),
                                       [](const detail::InvokeEntry& e) { return e.cancelled; }),
                        s.invokes.end());
        s.invokesDirty = false;
    }
}

void Runtime::RunDelayedDestroys() {
    State& s = *state_;
    if (s.delayed.empty()) return;
    const double now = Time::timeAsDouble();
    // Entries not yet due are put back into s.delayed while this local list is walked; entries
    // whose object has already gone are dropped.
    auto due = std::move(s.delayed);
    s.delayed.clear();
    for (auto& d : due) {
        if (!d.object) continue;
        if (d.due <= now) {
            Destroy(d.object.get());
        } else {
            s.delayed.push_back(std::move(d));
        }
    }
}

// Time comes first because invokes and delayed destructions compare their due times with it. Fixed
// steps run between Start and Update, and the camera and visibility passes follow LateUpdate so
// that they see its results. Delayed destructions precede DestroyPending, so an object that falls
// due is removed in this same frame.
void Runtime::Frame() {
    State& s = *state_;
    Time::BeginFrame();
    Input::BeginFrame();
    DeliverMessages();
    RunFrameHooks();
    Lifecycle::StartPass();
    detail::RunFixedSteps();
    Lifecycle::UpdatePass();
    s.scheduler.RunWaits();
    RunInvokes();
    RunDelayedDestroys();
    Lifecycle::LateUpdatePass();
    Camera::RenderPass();
    Renderer::VisibilityPass();
    s.scheduler.RunEndOfFrame();
    Lifecycle::DestroyPending();
    s.graveyard.clear();
}

void Runtime::ApplicationPause(bool paused) { Lifecycle::BroadcastPause(paused); }
void Runtime::ApplicationQuit() { Lifecycle::BroadcastQuit(); }
void Runtime::RequestQuit() { state_->quit = true; }
bool Runtime::quitRequested() const { return state_->quit; }

// ---- scenes ----

int Runtime::CreateScene(std::string name) {
    int handle = state_->nextScene++;
    state_->scenes.push_back({handle, std::move(name), {}});
    return handle;
}

int Runtime::activeScene() const { return state_->activeScene; }

void Runtime::SetActiveScene(int handle) {
    // The keep-on-load scene needs its own test, since FindScene does find it.
    if (handle == kDontDestroyOnLoadScene || !state_->FindScene(handle)) {
        Debug::LogError("SetActiveScene: no loaded scene with handle " + std::to_string(handle));
        return;
    }
    state_->activeScene = handle;
}

std::string Runtime::SceneName(int handle) const {
    const detail::SceneInfo* info = state_->FindScene(handle);
    return info ? info->name : std::string();
}

std::vector<int> Runtime::Scenes() const {
    std::vector<int> out;
    for (const auto& scene : state_->scenes) out.push_back(scene.handle);
    return out;
}

// Returns a copy, so the caller may destroy or move roots while walking the result.
std::vector<GameObject*> Runtime::GetRootObjects(int handle) const {
    const detail::SceneInfo* info = state_->FindScene(handle);
    return info ? info->roots : std::vector<GameObject*>{};
}

void Runtime::UnloadScene(int handle) {
    State& s = *state_;
    if (handle == kDontDestroyOnLoadScene) {
        Debug::LogError("UnloadScene: the keep-on-load scene cannot be unloaded");
        return;
    }
    detail::SceneInfo* info = s.FindScene(handle);
    if (!info) {
        Debug::LogError("UnloadScene: no loaded scene with handle " + std::to_string(handle));
        return;
    }
    // Roots may be created in this scene by OnDestroy hooks; keep going until it is empty.
    for (int guard = 0; guard < 8; ++guard) {
        // Looked up afresh each round, because hooks run by the previous round may have created or
        // unloaded scenes.
        info = s.FindScene(handle);
        if (!info || info->roots.empty()) break;
        std::vector<Ref<GameObject>> roots(info->roots.begin(), info->roots.end());
        for (auto& root : roots) {
            GameObject* go = root.get();
            // The Ref is null when an earlier root's hooks already destroyed this one. A DontSave
            // root moves to the keep-on-load scene and so outlives the unload.
            if (go && (go->hideFlags() & HideFlags::DontSave)) {
                detail::Lifecycle::RemoveRoot(go);  // not part of the scene's content
                detail::Lifecycle::AddRoot(go, kDontDestroyOnLoadScene);
                continue;
            }
            DestroyImmediate(go);
        }
    }
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [handle](const auto& sc) { return sc.handle == handle; });
    if (it != s.scenes.end()) s.scenes.erase(it);
    if (s.activeScene == handle) {
        // There is always a scene to be active: unloading the last one makes an empty "Main" under
        // a new handle.
        if (s.scenes.empty()) s.scenes.push_back({s.nextScene++, "Main", {}});
        s.activeScene = s.scenes.front().handle;
    }
}

// ---- coroutines without a behaviour ----

RunningCoroutine Runtime::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    return state_->scheduler.Start(nullptr, std::move(routine), {});
}

void Runtime::StopCoroutine(RunningCoroutine routine) { state_->scheduler.Stop(routine, nullptr); }

// ---- messages ----

void Runtime::SendMessage(std::string objectName, std::string method, std::string text) {
    State& s = Instance().state();
    std::lock_guard<std::mutex> guard(s.messageLock);
    s.messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

// ---- inspection ----

size_t Runtime::ObjectCount() const { return state_->objects.size(); }
size_t Runtime::CoroutineCount() const { return state_->scheduler.Count(); }
// Cancelled entries stay in the list until RunInvokes sweeps them, so they are skipped here.
size_t Runtime::InvokeCount() const {
    size_t n = 0;
    for (const auto& inv : state_->invokes)
        if (!inv.cancelled) ++n;
    return n;
}

}  // namespace engine
