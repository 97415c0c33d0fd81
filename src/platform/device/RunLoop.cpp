#include "platform/device/RunLoop.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/device/DeviceViews.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace device {

namespace {

struct Delayed {
    double at;
    std::function<void()> call;
    const void* owner;
    long long order;
};

struct AnimatedView {
    std::weak_ptr<UIView> view;
    const UIView* raw;
    CGRect fromFrame, toFrame;
    double fromAlpha, toAlpha;
};

struct Animation {
    double start, end;
    std::vector<AnimatedView> views;
    std::function<void(bool)> completion;
};

struct LoopState {
    std::vector<std::shared_ptr<NSTimer>> timers;
    std::vector<Delayed> delayed;
    std::vector<Animation> animations;
    long long order = 0;
    std::mutex handOffLock;  // guards handOff only
    std::vector<std::function<void()>> handOff;
    // Waits: how far the loop's clock runs ahead of the frame clock now, and where the last
    // outermost wait left it (held until the frame clock passes it; a frame clock that went
    // back, a reset, drops it).
    double ahead = 0;
    double heldAt = 0;
    double heldFrame = -1;
};

// Never destroyed: the windows' statics go after this file's at exit, and a controller still
// shown then cancels its calls here as it is released.
LoopState& Loop() {
    static LoopState* state = new LoopState;
    return *state;
}

double Now() {
    return RunLoop::Now();
}

// The loop turns once a frame, from the first frame on.
[[maybe_unused]] const int kTurnHook = engine::Runtime::Instance().AddFrameHook([] { RunLoop::Turn(); });

void Collect(const std::shared_ptr<UIView>& view, std::vector<AnimatedView>& out) {
    if (!view) return;
    out.push_back({view, view.get(), view->frame, view->frame, view->alpha, view->alpha});
    for (const auto& child : view->subviews()) Collect(child, out);
}

}  // namespace

// ---- the loop's clock and waits ----

double RunLoop::Now() {
    LoopState& loop = Loop();
    const double frame = engine::Time::unscaledTimeAsDouble();
    if (loop.ahead > 0) return frame + loop.ahead;
    if (loop.heldFrame >= 0 && frame >= loop.heldFrame && frame < loop.heldAt) return loop.heldAt;
    return frame;
}

RunLoop::Waiting::Waiting() : base_(Loop().ahead) {}

RunLoop::Waiting::~Waiting() {
    LoopState& loop = Loop();
    if (base_ <= 0 && loop.ahead > 0) {
        loop.heldAt = engine::Time::unscaledTimeAsDouble() + loop.ahead;
        loop.heldFrame = engine::Time::unscaledTimeAsDouble();
    }
    loop.ahead = base_;
}

void RunLoop::Waiting::Turn(double waitedSeconds) {
    Loop().ahead = base_ + std::max(waitedSeconds, 0.0);
    RunLoop::Turn();
}

// ---- timers ----

std::shared_ptr<NSTimer> NSTimer::scheduledTimer(double interval, bool repeats, Fire fire, std::shared_ptr<void> target) {
    auto timer = std::make_shared<NSTimer>();
    timer->interval_ = std::max(interval, 0.001);
    timer->next_ = Now() + timer->interval_;
    timer->repeats_ = repeats;
    timer->fire_ = std::move(fire);
    timer->strong_ = std::move(target);
    Loop().timers.push_back(timer);
    return timer;
}

std::shared_ptr<NSTimer> NSTimer::scheduledTimerWeak(double interval, bool repeats, Fire fire, std::weak_ptr<void> target) {
    auto timer = scheduledTimer(interval, repeats, std::move(fire));
    timer->weak_ = true;
    timer->weakTarget_ = std::move(target);
    return timer;
}

void NSTimer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    fire_ = nullptr;
    strong_.reset();  // the target goes with the timer's last use
    auto& timers = Loop().timers;
    std::shared_ptr<NSTimer> keep = weak_from_this().lock();
    std::erase_if(timers, [&](const auto& t) { return t.get() == this; });
}

void NSTimer::fire() {
    if (!valid_) return;
    if (weak_ && weakTarget_.expired()) {
        invalidate();
        return;
    }
    std::shared_ptr<NSTimer> keep = shared_from_this();
    Fire call = fire_;  // the handler may invalidate the timer
    if (call) call(*this);
    if (!repeats_) invalidate();
}

// ---- calls ----

void RunLoop::PerformAfterDelay(double seconds, std::function<void()> call, const void* owner) {
    if (!call) return;
    LoopState& loop = Loop();
    loop.delayed.push_back({Now() + std::max(seconds, 0.0), std::move(call), owner, loop.order++});
}

void RunLoop::CancelPerforms(const void* owner) {
    if (owner == nullptr) return;
    std::erase_if(Loop().delayed, [&](const Delayed& d) { return d.owner == owner; });
}

void RunLoop::RunOnMainThread(std::function<void()> call) {
    if (!call) return;
    LoopState& loop = Loop();
    std::lock_guard<std::mutex> lock(loop.handOffLock);
    loop.handOff.push_back(std::move(call));
}

// ---- animations ----

void RunLoop::Animate(double duration, double delay, const std::function<void()>& changes,
                      std::function<void(bool)> completion) {
    std::vector<AnimatedView> before;
    for (UIWindow* w : UIApplication::windows()) {
        if (std::shared_ptr<UIView> shared = w->weak_from_this().lock()) {
            Collect(shared, before);
        } else {
            // A window not held by a shared pointer: walk its subviews.
            for (const auto& child : w->subviews()) Collect(child, before);
        }
    }
    if (changes) changes();
    Animation a;
    a.start = Now() + std::max(delay, 0.0);
    a.end = a.start + std::max(duration, 0.0);
    a.completion = std::move(completion);
    for (AnimatedView& v : before) {
        auto view = v.view.lock();
        if (!view) continue;
        v.toFrame = view->frame;
        v.toAlpha = view->alpha;
        if (v.toFrame != v.fromFrame || v.toAlpha != v.fromAlpha) a.views.push_back(v);
    }
    if (duration <= 0 && delay <= 0) {
        if (a.completion) RunLoop::PerformAfterDelay(0, [c = a.completion] { c(true); });
        return;
    }
    Loop().animations.push_back(std::move(a));
}

void RunLoop::FinishAnimations() {
    std::vector<Animation> done = std::move(Loop().animations);
    Loop().animations.clear();
    for (Animation& a : done)
        if (a.completion) a.completion(true);
}

int RunLoop::RunningAnimations() {
    return static_cast<int>(Loop().animations.size());
}

bool RunLoop::PresentationOf(const UIView& view, CGRect* frame, double* alpha) {
    const double now = Now();
    // The latest animation of the view decides.
    for (auto it = Loop().animations.rbegin(); it != Loop().animations.rend(); ++it) {
        for (const AnimatedView& v : it->views) {
            if (v.raw != &view || v.view.expired()) continue;
            const double span = it->end - it->start;
            const double t = span <= 0 ? 1.0 : std::clamp((now - it->start) / span, 0.0, 1.0);
            auto mix = [t](double a, double b) { return a + (b - a) * t; };
            if (frame)
                *frame = {mix(v.fromFrame.x, v.toFrame.x), mix(v.fromFrame.y, v.toFrame.y),
                          mix(v.fromFrame.width, v.toFrame.width), mix(v.fromFrame.height, v.toFrame.height)};
            if (alpha) *alpha = mix(v.fromAlpha, v.toAlpha);
            return true;
        }
    }
    return false;
}

CGRect UIView::presentationFrame() const {
    CGRect f = frame;
    double a = alpha;
    return RunLoop::PresentationOf(*this, &f, &a) ? f : frame;
}

double UIView::presentationAlpha() const {
    CGRect f = frame;
    double a = alpha;
    return RunLoop::PresentationOf(*this, &f, &a) ? a : alpha;
}

void UIView::animate(double duration, const std::function<void()>& changes, std::function<void(bool)> completion) {
    RunLoop::Animate(duration, 0, changes, std::move(completion));
}

void UIView::animate(double duration, double delay, const std::function<void()>& changes,
                     std::function<void(bool)> completion) {
    RunLoop::Animate(duration, delay, changes, std::move(completion));
}

// ---- the turn ----

void RunLoop::Turn() {
    LoopState& loop = Loop();
    const double now = Now();
    // Timers due now, in the order they were made; each fires once a turn at most, and a
    // repeating one keeps its phase (a late turn does not shift the later firings).
    std::vector<std::shared_ptr<NSTimer>> due;
    for (const auto& t : loop.timers)
        if (t->next_ <= now + 1e-9) due.push_back(t);
    for (const auto& t : due) {
        if (!t->valid_) continue;
        if (t->repeats_) {
            while (t->next_ <= now + 1e-9) t->next_ += t->interval_;
        }
        t->fire();
    }
    // Calls due now, in the order asked.
    std::vector<Delayed> calls;
    for (auto it = loop.delayed.begin(); it != loop.delayed.end();) {
        if (it->at <= now + 1e-9) {
            calls.push_back(std::move(*it));
            it = loop.delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (Delayed& d : calls) d.call();
    std::vector<std::function<void()>> handed;
    {
        std::lock_guard<std::mutex> lock(loop.handOffLock);
        handed.swap(loop.handOff);
    }
    for (auto& call : handed) call();
    // Ended animations complete.
    std::vector<Animation> ended;
    for (auto it = loop.animations.begin(); it != loop.animations.end();) {
        if (it->end <= now + 1e-9) {
            ended.push_back(std::move(*it));
            it = loop.animations.erase(it);
        } else {
            ++it;
        }
    }
    for (Animation& a : ended)
        if (a.completion) a.completion(true);
}

void RunLoop::Reset() {
    LoopState& loop = Loop();
    std::vector<std::shared_ptr<NSTimer>> timers = std::move(loop.timers);
    loop.timers.clear();
    for (auto& t : timers) {
        t->valid_ = false;
        t->fire_ = nullptr;
        t->strong_.reset();
    }
    loop.delayed.clear();
    loop.animations.clear();
    loop.ahead = 0;
    loop.heldFrame = -1;
    std::lock_guard<std::mutex> lock(loop.handOffLock);
    loop.handOff.clear();
}

}  // namespace device
