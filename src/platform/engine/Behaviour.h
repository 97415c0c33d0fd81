#pragma once
// Behaviour: a component with an enabled flag, lifecycle hooks, coroutines and invokes.
//
// Sections: enabled | lifecycle hooks | coroutines | invokes
//
// Hooks (order and rules in Lifecycle.cpp; every exception from a hook is caught and logged):
//   Awake        once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable     each time it becomes enabled and active in the hierarchy (right after Awake)
//   Start        once, at the start of the first frame in which it is enabled and active
//   Update       every frame while enabled and active, after Start
//   LateUpdate   every frame after all Updates, coroutines and invokes
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    at destruction, if it was awoken
//   OnApplicationPause(paused), OnApplicationQuit: broadcast by the Runtime
// An object pending destruction (Destroy called) gets no further Start, Update or LateUpdate.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // ---- enabled ----
    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and Start next frame the first time) when the object is active in
    // the hierarchy; disabling runs OnDisable. Coroutines and invokes keep running.
    void set_enabled(bool value);
    bool isActiveAndEnabled() const { return enabledState_; }

    // ---- lifecycle hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that does not override Update leaves the update list the first time the base
    // version runs (likewise LateUpdate), so never call Behaviour::Update from an override.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // Sent at the end of a frame to every behaviour of a renderer's object when that renderer
    // starts or stops being seen by a camera (Renderer::isVisible).
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // ---- coroutines ----
    // Runs the coroutine now up to its first suspension, then each frame as its waits end.
    // Refused (logged error, empty result) when the object is inactive in the hierarchy.
    RunningCoroutine StartCoroutine(Coroutine routine);
    // Starts the coroutine registered under that name (unknown names are logged).
    RunningCoroutine StartCoroutine(std::string_view name);
    template <class T>
    void RegisterCoroutine(std::string name, Coroutine (T::*method)()) {
        coroutineNames_.push_back({std::move(name), [method](Behaviour& self) {
                                       return (static_cast<T&>(self).*method)();
                                   }});
    }
    // Stops one coroutine of this behaviour (others are ignored). Safe from inside it.
    void StopCoroutine(RunningCoroutine routine);
    // Stops every coroutine started by name `name` on this behaviour.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // ---- invokes (game time; they keep running while disabled or inactive) ----
    // Calls method after `delay` seconds.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        AddInvoke(KeyOf(method), Caller(method), delay, -1.0f);
    }
    // Calls method after `delay` seconds, then every `rate` seconds (rate <= 0: once, logged).
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        AddInvoke(KeyOf(method), Caller(method), delay, rate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokes(KeyOf(method));
    }
    void CancelInvoke();  // every pending invoke of this behaviour
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasInvoke(KeyOf(method));
    }
    bool IsInvoking() const;  // any pending invoke

    // Identity of a member function, as compared by CancelInvoke and IsInvoking.
    struct MethodKey {
        unsigned char bytes[2 * sizeof(void*)] = {};
        friend bool operator==(const MethodKey& a, const MethodKey& b) {
            return std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) == 0;
        }
    };

protected:
    Behaviour() = default;
    Behaviour& operator=(const Behaviour& other) {
        Component::operator=(other);
        enabled_ = other.enabled_;
        coroutineNames_ = other.coroutineNames_;
        return *this;
    }

private:
    friend class detail::Lifecycle;
    friend class detail::Scheduler;
    friend class Runtime;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "member function pointer too large");
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }
    template <class T>
    std::function<void(Behaviour&)> Caller(void (T::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, T>, "invoke a member of a behaviour");
        if (!dynamic_cast<T*>(this)) return {};  // refused in AddInvoke
        return [method](Behaviour& self) { (static_cast<T&>(self).*method)(); };
    }
    void AddInvoke(MethodKey key, std::function<void(Behaviour&)> call, float delay, float rate);
    void CancelInvokes(const MethodKey& key);
    bool HasInvoke(const MethodKey& key) const;

    struct NamedCoroutine {
        std::string name;
        std::function<Coroutine(Behaviour&)> make;
    };
    std::vector<NamedCoroutine> coroutineNames_;

    // engine state, never copied
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has run without a matching OnDisable
    bool noUpdate_ = false;      // Update not overridden
    bool noLateUpdate_ = false;  // LateUpdate not overridden
    int startSlot_ = -1;         // index in the runtime's start queue
    int updateSlot_ = -1;        // index in the runtime's update list
    int lateSlot_ = -1;          // index in the runtime's late-update list
    uint32_t firstCoroutine_ = 0;  // the scheduler's list of this behaviour's coroutines
    int invokeCount_ = 0;          // pending invokes
};

// The name game code knows behaviours by.
using MonoBehaviour = Behaviour;

}  // namespace engine
