// The lifecycle of game objects and behaviours: every hook call of the engine is made here.
//
// Order and rules
// ---------------
// Active in the hierarchy: activeSelf of the object and of every parent, and the root is not
// dormant (dormant trees are under construction or prefab templates).
//
// Becoming active in the hierarchy (creation of an active object, SetActive(true), reparenting
// under an active parent, Awaken, Instantiate): objects are visited parents first, in child
// order; on each object, component by component in the order added:
//     Awake (the first time only, even if the behaviour is disabled)
//     OnEnable (if enabled)
// A component added to an object active in the hierarchy gets the same at once.
//
// Start: at the start of the next frame (frame phase 3) for every behaviour that has had
// OnEnable and has not started, in the order they were enabled; a behaviour enabled during the
// Start phase starts in the same phase. Update and LateUpdate follow from the same frame on.
//
// Becoming inactive (SetActive(false), reparenting under an inactive parent): parents first;
//     OnDisable of each behaviour that had OnEnable, then all coroutines of the object's
//     behaviours stop. activeInHierarchy is already false inside OnDisable.
// Disabling a behaviour: OnDisable only (its coroutines and invokes go on).
//
// Destruction (end of frame after Destroy, or at once with DestroyImmediate): the object and
// its subtree, parents first; on each object, for each behaviour
//     OnDisable (if it had OnEnable), then OnDestroy (if it had Awake)
// then its coroutines stop and its invokes are cancelled. After the hooks the tree is detached,
// every Ref to it reads null, and its memory is released at the end of the frame.
// From the moment Destroy is called an object gets no further Start, Update or LateUpdate.
//
// Every hook runs inside a catch that logs the exception through Debug and continues with the
// next hook. Walks over children and components use snapshots, and re-check after each hook
// that the visited object is still where it was, so hooks may add, move and destroy objects.
#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine::detail {
namespace {

Runtime::State& S() { return Runtime::Instance().state(); }

std::string Describe(const Component* c) {
    std::string type(c->typeName());
    if (type.empty()) type = typeid(*c).name();
    return type + " on '" + c->name() + "'";
}

template <class F>
void Guarded(Behaviour* b, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        Lifecycle::LogHookException(b, hook, std::current_exception());
    }
}

// The live behaviours of the object, in component order (one list, made in one pass).
std::vector<Behaviour*> BehavioursOf(GameObject* go) { return go->GetComponents<Behaviour>(); }

// The same list held inline for the usual few behaviours, for the walks that activate and
// deactivate whole trees (a pooled list cell is some 140 objects): those allocate nothing per
// object. Made from the object's components by the lifecycle, which may read them.
class BehaviourSnapshot {
public:
    explicit BehaviourSnapshot(const std::vector<std::unique_ptr<Component>>& components) {
        for (const auto& c : components) {
            if (c->IsDestroyed()) continue;
            if (Behaviour* b = FastCast<Behaviour>(c.get())) Add(b);
        }
    }
    BehaviourSnapshot(const BehaviourSnapshot&) = delete;
    BehaviourSnapshot& operator=(const BehaviourSnapshot&) = delete;
    Behaviour* const* begin() const { return spilled_.empty() ? inline_ : spilled_.data(); }
    Behaviour* const* end() const { return begin() + size_; }

private:
    void Add(Behaviour* b) {
        if (spilled_.empty() && size_ < kInline) {
            inline_[size_++] = b;
            return;
        }
        if (spilled_.empty()) spilled_.assign(inline_, inline_ + size_);
        spilled_.push_back(b);
        ++size_;
    }
    static constexpr size_t kInline = 8;
    Behaviour* inline_[kInline] = {};
    std::vector<Behaviour*> spilled_;
    size_t size_ = 0;
};

void RemoveSlot(std::vector<Behaviour*>& list, int& slot, size_t& holes) {
    if (slot < 0) return;
    list[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}

}  // namespace

void Lifecycle::LogHookException(const Component* c, const char* hook, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const NullReference& e) {
        what = std::string("NullReference: ") + e.what();
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError(std::string("exception in ") + hook + " of " + (c ? Describe(c) : std::string("?")) + ": " +
                    what);
}

// ---- objects ----

GameObject* Lifecycle::NewObject(std::string name, bool dormant) {
    auto& s = S();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), dormant));
    GameObject* raw = go.get();
    raw->slot_ = s.objects.size();
    s.objects.push_back(std::move(go));
    if (!dormant) AddRoot(raw, Runtime::Instance().activeScene());
    return raw;
}

Component* Lifecycle::AttachQuietly(GameObject* go, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = go;
    raw->name_ = go->name();
    go->components_.push_back(std::move(c));
    ++gStructureVersion;
    return raw;
}

void Lifecycle::AttachComponent(GameObject* go, Component* c) {
    auto* b = FastCast<Behaviour>(c);
    if (!b || !go->activeInHierarchy_) return;
    Awake(b);
    if (go->activeInHierarchy_ && !b->IsDestroyed()) Enable(b);
}

void Lifecycle::Awake(Behaviour* b) {
    if (b->awoken_ || b->IsDestroyed()) return;
    b->awoken_ = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
}

void Lifecycle::Enable(Behaviour* b) {
    if (b->enabledState_ || !b->enabled_ || b->IsDestroyed()) return;
    GameObject* go = b->gameObject();
    if (!go || !go->activeInHierarchy_) return;
    b->enabledState_ = true;
    auto& s = S();
    if (!b->IsPendingDestroy()) {
        if (!b->started_) {
            if (b->startSlot_ < 0) {
                b->startSlot_ = static_cast<int>(s.startQueue.size());
                s.startQueue.push_back(b);
            }
        } else {
            ScheduleUpdates(b);
        }
    }
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Lifecycle::Disable(Behaviour* b) {
    if (!b->enabledState_) return;
    b->enabledState_ = false;
    Unschedule(b);
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Lifecycle::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    if (b->IsDestroyed()) return;
    if (value) {
        Enable(b);
    } else {
        Disable(b);
    }
}

void Lifecycle::RefreshActive(GameObject* go) {
    if (go->IsDestroyed()) return;
    Transform* parent = go->transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : !go->dormant_;
    Activate(go, parentActive);
}

void Lifecycle::ActivateTogether(const std::vector<GameObject*>& roots) {
    // Mark first, so that searches made from any Awake see the whole set.
    std::vector<Ref<GameObject>> woken;
    std::vector<GameObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (*it && !(*it)->IsDestroyed() && !(*it)->dormant_) stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeSelf_ || go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = true;
        woken.emplace_back(go);
        const auto& children = go->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->IsDestroyed()) stack.push_back((*it)->gameObject());
    }
    for (const Ref<GameObject>& ref : woken) {
        GameObject* go = ref.get();
        if (go) WakeBehaviours(go);
    }
}

void Lifecycle::WakeBehaviours(GameObject* go) {
    const BehaviourSnapshot behaviours(go->components_);
    for (Behaviour* b : behaviours) {
        if (!go->activeInHierarchy_ || go->IsDestroyed()) break;  // a hook deactivated it
        if (b->IsDestroyed() || b->gameObject() != go) continue;
        Awake(b);
        if (go->activeInHierarchy_) Enable(b);
    }
}

void Lifecycle::Activate(GameObject* go, bool parentActive) {
    bool active = parentActive && go->activeSelf_;
    if (active == go->activeInHierarchy_) return;  // the subtree below is already consistent
    go->activeInHierarchy_ = active;
    if (active) {
        WakeBehaviours(go);
    } else {
        const BehaviourSnapshot behaviours(go->components_);
        for (Behaviour* b : behaviours) {
            if (go->activeInHierarchy_) break;  // a hook re-activated it; that activation ran OnEnable
            if (!b->IsDestroyed()) Disable(b);
        }
        if (!go->activeInHierarchy_)
            for (Behaviour* b : behaviours) S().scheduler.StopAll(b);
    }
    for (Transform* child : go->transform_->children()) {
        if (child->parent() != go->transform_ || child->IsDestroyed()) continue;
        Activate(child->gameObject(), go->activeInHierarchy_);
    }
}

// ---- destruction ----

void Lifecycle::DestroyLater(Object* object, float delay) {
    if (!object || object->IsPendingDestroy()) return;
    if (FastCast<Transform>(object)) {
        Debug::LogError("Destroy: a Transform cannot be removed from '" + object->name() +
                        "'; destroy the game object instead");
        return;
    }
    auto& s = S();
    if (delay > 0.0f) {
        s.delayed.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    // Pending objects leave the frame's lists now, so they get no further Start or Update.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->pendingDestroy_ = true;
            for (auto& c : g->components_) c->pendingDestroy_ = true;
            for (Behaviour* b : BehavioursOf(g)) Unschedule(b);
            for (Transform* child : g->transform_->children_) stack.push_back(child->gameObject());
        }
    } else {
        object->pendingDestroy_ = true;
        if (auto* b = FastCast<Behaviour>(object)) Unschedule(b);
    }
    s.pendingDestroy.push_back(object);
}

void Lifecycle::DestroyPending() {
    auto& s = S();
    // OnDestroy may destroy more; those go in the same phase.
    while (!s.pendingDestroy.empty()) {
        auto batch = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (Object* o : batch) DestroyNow(o);
    }
}

void Lifecycle::StopBehaviour(Behaviour* b) {
    auto& s = S();
    s.scheduler.StopAll(b);
    if (b->invokeCount_ > 0) {
        for (auto& inv : s.invokes) {
            if (inv.owner == b && !inv.cancelled) {
                inv.cancelled = true;
                s.invokesDirty = true;
            }
        }
        b->invokeCount_ = 0;
    }
    Unschedule(b);
}

void Lifecycle::ScheduleUpdates(Behaviour* b) {
    auto& s = S();
    if (!b->noUpdate_ && b->updateSlot_ < 0) {
        b->updateSlot_ = static_cast<int>(s.updaters.size());
        s.updaters.push_back(b);
    }
    if (!b->noLateUpdate_ && b->lateSlot_ < 0) {
        b->lateSlot_ = static_cast<int>(s.lateUpdaters.size());
        s.lateUpdaters.push_back(b);
    }
}

void Lifecycle::Unschedule(Behaviour* b) {
    auto& s = S();
    if (b->startSlot_ >= 0) {
        s.startQueue[static_cast<size_t>(b->startSlot_)] = nullptr;
        b->startSlot_ = -1;
    }
    RemoveSlot(s.updaters, b->updateSlot_, s.updateHoles);
    RemoveSlot(s.lateUpdaters, b->lateSlot_, s.lateHoles);
}

void Lifecycle::DestroyHooks(GameObject* go) {
    for (Behaviour* b : BehavioursOf(go)) {
        if (b->IsDestroyed()) continue;
        Disable(b);
        if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        StopBehaviour(b);
    }
    for (Transform* child : go->transform_->children()) {
        if (child->parent() != go->transform_ || child->IsDestroyed()) continue;
        DestroyHooks(child->gameObject());
    }
}

void Lifecycle::BuryComponent(Component* c) {
    c->MarkDestroyed();
    if (auto* b = FastCast<Behaviour>(c)) StopBehaviour(b);
}

void Lifecycle::Bury(GameObject* go) {
    auto& s = S();
    for (Transform* child : go->transform_->children_) Bury(child->gameObject());
    for (auto& c : go->components_) BuryComponent(c.get());
    go->MarkDestroyed();
    go->activeInHierarchy_ = false;
    // Out of the object table into the graveyard (swap with the last slot).
    size_t slot = go->slot_;
    if (slot < s.objects.size() && s.objects[slot].get() == go) {
        std::unique_ptr<GameObject> owned = std::move(s.objects[slot]);
        if (slot + 1 != s.objects.size()) {
            s.objects[slot] = std::move(s.objects.back());
            s.objects[slot]->slot_ = slot;
        }
        s.objects.pop_back();
        s.graveyard.push_back(std::move(owned));
    }
}

void Lifecycle::DestroyNow(Object* object) {
    if (!object || object->IsDestroyed()) return;
    auto& s = S();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Mark the whole tree first so that hooks cannot attach to it or destroy it twice.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->pendingDestroy_ = true;
            for (auto& c : g->components_) c->pendingDestroy_ = true;
            for (Transform* child : g->transform_->children_) stack.push_back(child->gameObject());
        }
        DestroyHooks(go);
        if (go->IsDestroyed()) return;
        Transform* t = go->transform_;
        if (t->parent()) {
            t->parent()->DetachChild(t);
        } else {
            RemoveRoot(go);
        }
        Bury(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) {
        Runtime::Instance().DestroyAsset(object);  // an asset (text asset, bundle, media)
        return;
    }
    if (FastCast<Transform>(c)) {
        Debug::LogError("DestroyImmediate: a Transform cannot be removed from '" + c->name() + "'");
        return;
    }
    c->pendingDestroy_ = true;
    if (auto* b = FastCast<Behaviour>(c)) {
        Disable(b);
        if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (c->IsDestroyed()) return;
    BuryComponent(c);
    if (GameObject* go = c->gameObject()) {
        auto& list = go->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                s.graveyard.push_back(std::move(*it));
                list.erase(it);
                break;
            }
        }
    }
}

// ---- frame passes ----

void Lifecycle::Compact(std::vector<Behaviour*>& list, size_t& holes, int Behaviour::*slot) {
    if (holes == 0) return;
    size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        b->*slot = static_cast<int>(out);
        list[out++] = b;
    }
    list.resize(out);
    holes = 0;
}

void Lifecycle::StartPass() {
    auto& s = S();
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        Behaviour* b = s.startQueue[i];
        if (!b) continue;
        s.startQueue[i] = nullptr;
        b->startSlot_ = -1;
        if (!b->enabledState_ || b->started_ || b->IsPendingDestroy()) continue;
        b->started_ = true;
        Guarded(b, "Start", [b] { b->Start(); });
        if (b->enabledState_ && !b->IsPendingDestroy()) ScheduleUpdates(b);
    }
    s.startQueue.clear();
}

void Lifecycle::UpdatePass() {
    auto& s = S();
    Compact(s.updaters, s.updateHoles, &Behaviour::updateSlot_);
    // Behaviours enabled during the pass wait for the next frame; removed ones leave a hole.
    Behaviour** list = s.updaters.data();
    for (size_t i = 0, n = s.updaters.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        try {
            b->Update();
        } catch (...) {
            LogHookException(b, "Update", std::current_exception());
        }
        list = s.updaters.data();  // an Update may have enabled others and grown the list
    }
}

void Lifecycle::LateUpdatePass() {
    auto& s = S();
    Compact(s.lateUpdaters, s.lateHoles, &Behaviour::lateSlot_);
    Behaviour** list = s.lateUpdaters.data();
    for (size_t i = 0, n = s.lateUpdaters.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        try {
            b->LateUpdate();
        } catch (...) {
            LogHookException(b, "LateUpdate", std::current_exception());
        }
        list = s.lateUpdaters.data();
    }
}

void Lifecycle::RemoveFromUpdate(Behaviour* b) {
    b->noUpdate_ = true;
    RemoveSlot(S().updaters, b->updateSlot_, S().updateHoles);
}

void Lifecycle::RemoveFromLateUpdate(Behaviour* b) {
    b->noLateUpdate_ = true;
    RemoveSlot(S().lateUpdaters, b->lateSlot_, S().lateHoles);
}

void Lifecycle::BroadcastPause(bool paused) {
    for (GameObject* go : AllSceneObjects()) {
        if (!go->activeInHierarchy_ || go->IsDestroyed()) continue;
        for (Behaviour* b : BehavioursOf(go))
            if (!b->IsDestroyed() && b->enabledState_)
                Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void Lifecycle::BroadcastQuit() {
    for (GameObject* go : AllSceneObjects()) {
        if (!go->activeInHierarchy_ || go->IsDestroyed()) continue;
        for (Behaviour* b : BehavioursOf(go))
            if (!b->IsDestroyed() && b->enabledState_)
                Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

// ---- scenes ----

void Lifecycle::AddRoot(GameObject* go, int scene) {
    auto& s = S();
    SceneInfo* info = s.FindScene(scene);
    if (!info) info = s.FindScene(s.activeScene);
    if (!info) return;
    go->scene_ = info->handle;
    info->roots.push_back(go);
}

void Lifecycle::RemoveRoot(GameObject* go) {
    auto& s = S();
    SceneInfo* info = s.FindScene(go->scene_);
    if (!info) return;
    auto it = std::find(info->roots.begin(), info->roots.end(), go);
    if (it != info->roots.end()) info->roots.erase(it);
}

}  // namespace engine::detail
