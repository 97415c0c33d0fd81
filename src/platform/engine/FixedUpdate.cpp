#include "platform/engine/FixedUpdate.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {

namespace {

std::vector<FixedBehaviour*>& Live() {
    static std::vector<FixedBehaviour*> live;  // every fixed behaviour in existence
    return live;
}
double gAccumulator = 0.0;  // game time not yet covered by fixed steps

bool IsLive(const FixedBehaviour* b) {
    const auto& live = Live();
    return std::find(live.begin(), live.end(), b) != live.end();
}

}  // namespace

FixedBehaviour::FixedBehaviour() { Live().push_back(this); }

FixedBehaviour::~FixedBehaviour() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

namespace detail {

void RunFixedSteps() {
    const double step = Time::fixedDeltaTime();
    if (!(step > 0.0)) return;
    gAccumulator += Time::deltaTime();
    // A little slack, so that a frame of exactly k steps in float time gives k steps.
    constexpr double kSlack = 1e-6;
    while (gAccumulator + kSlack >= step) {
        gAccumulator -= step;
        const std::vector<FixedBehaviour*> snapshot = Live();  // a step may add or remove some
        for (FixedBehaviour* b : snapshot) {
            if (!IsLive(b) || !b->isActiveAndEnabled() || b->IsPendingDestroy()) continue;
            try {
                b->FixedUpdate();
            } catch (...) {
                Lifecycle::LogHookException(b, "FixedUpdate", std::current_exception());
            }
        }
    }
    if (gAccumulator < 0.0) gAccumulator = 0.0;
}

void ResetFixedSteps() { gAccumulator = 0.0; }

}  // namespace detail
}  // namespace engine
