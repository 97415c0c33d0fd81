/*
 * Connects a behaviour to the runtime's shared state: enabling goes to the lifecycle code,
 * coroutines go to the scheduler with this behaviour as owner, and invokes are entries in one list
 * for all behaviours. Each behaviour also counts its own pending invokes, so that questions about
 * them can often be answered without walking that list.
 */
#include "platform/engine/Behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) { detail::Lifecycle::SetEnabled(this, value); }

// Not overridden: the behaviour leaves the list, so the loop only visits real work.
void Behaviour::Update() { detail::Lifecycle::RemoveFromUpdate(this); }
void Behaviour::LateUpdate() { detail::Lifecycle::RemoveFromLateUpdate(this); }

// ---- coroutines ----

RunningCoroutine Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    if (IsDestroyed() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return Runtime::Instance().state().scheduler.Start(this, std::move(routine), {});
}

RunningCoroutine Behaviour::StartCoroutine(std::string_view name) {
    for (const auto& named : coroutineNames_) {
        // Names are not checked for duplicates on registration; the one registered first wins.
        if (named.name != name) continue;
        if (IsDestroyed() || !gameObject() || !gameObject()->activeInHierarchy()) {
            Debug::LogError("Coroutine '" + std::string(name) + "' couldn't be started because the game object '" +
                            this->name() + "' is inactive");
            return {};
        }
        // The name goes along with the coroutine so that StopCoroutine(name) can find it later.
        return Runtime::Instance().state().scheduler.Start(this, named.make(*this), std::string(name));
    }
    Debug::LogError("StartCoroutine: no coroutine named '" + std::string(name) + "' on '" + this->name() + "'");
    return {};
}

void Behaviour::StopCoroutine(RunningCoroutine routine) { Runtime::Instance().state().scheduler.Stop(routine, this); }

void Behaviour::StopCoroutine(std::string_view name) { Runtime::Instance().state().scheduler.StopNamed(this, name); }

void Behaviour::StopAllCoroutines() { Runtime::Instance().state().scheduler.StopAll(this); }

// ---- invokes ----

void Behaviour::AddInvoke(MethodKey key, std::function<void(Behaviour&)> call, float delay, float rate) {
    // Caller returns an empty function when this object is not of the method's class, and that
    // case is refused here.
    if (!call) {
        Debug::LogError("Invoke: the method is not a member of " + name() + "'s behaviour type");
        return;
    }
    if (IsPendingDestroy()) return;
    if (!std::isfinite(delay)) delay = 0.0f;
    // A negative rate means "once", which is what Invoke passes. Zero and infinity are turned into
    // that value with a warning.
    if (rate >= 0.0f && !(rate > 0.0f && std::isfinite(rate))) {
        Debug::LogWarning("InvokeRepeating: the repeat rate must be positive; invoking once on '" + name() + "'");
        rate = -1.0f;
    }
    auto& s = Runtime::Instance().state();
    // The due time is absolute game time: a delay of 2 at time 10 gives 12. A negative delay
    // counts as 0.
    s.invokes.push_back({this, key, std::move(call), Time::timeAsDouble() + std::max(0.0f, delay), rate,
                         Time::frameCount(), false});
    ++invokeCount_;
}

void Behaviour::CancelInvokes(const MethodKey& key) {
    auto& s = Runtime::Instance().state();
    for (auto& inv : s.invokes) {
        if (inv.owner == this && !inv.cancelled && inv.key == key) {
            // Only marked, not erased, so other entries do not move and a loop over the list stays
            // valid. The counter must drop with each mark, or the shortcuts in CancelInvoke and
            // HasInvoke would give wrong answers.
            inv.cancelled = true;
            --invokeCount_;
            s.invokesDirty = true;
        }
    }
}

void Behaviour::CancelInvoke() {
    if (invokeCount_ == 0) return;
    auto& s = Runtime::Instance().state();
    for (auto& inv : s.invokes) {
        if (inv.owner == this && !inv.cancelled) {
            inv.cancelled = true;
            s.invokesDirty = true;
        }
    }
    // Every entry of this owner is now marked, so the count can be set directly.
    invokeCount_ = 0;
}

bool Behaviour::HasInvoke(const MethodKey& key) const {
    if (invokeCount_ == 0) return false;
    for (const auto& inv : Runtime::Instance().state().invokes)
        if (inv.owner == this && !inv.cancelled && inv.key == key) return true;
    return false;
}

bool Behaviour::IsInvoking() const { return invokeCount_ > 0; }

}  // namespace engine
