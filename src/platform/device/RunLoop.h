#pragma once
// RunLoop: the phone's main loop, turned once per engine frame (a frame hook) on real time
// (engine::Time's unscaled clock, which runs at time scale 0 too):
//   - timers (NSTimer): one-shot or repeating, fired on the main loop at their interval;
//     invalidated by hand, or by themselves once a weak target has gone. A timer keeps a
//     strong target alive until it is invalidated (a one-shot timer: until it fired);
//   - calls after a delay, or on the next turn of the loop;
//   - hand-off to the main thread from any thread (run on the next turn);
//   - view animations (UIView::animate): their final values apply at once, the pictures draw
//     the frames and alphas in between, the completion runs once the duration has passed.
//
// A synchronous wait on the main thread (a blocking request, the ping) holds up the frames, so
// the frame clock stands still while it lasts: the wait turns the loop through a
// RunLoop::Waiting, telling it how long it has waited, and the loop's clock runs that far ahead
// of the frame clock, so timers and delayed calls fall due during the wait as they would on the
// phone. After the wait the loop's clock does not run back: it holds where the wait left it
// until the frame clock passes it.
//
// Main thread, except RunOnMainThread.
#include <functional>
#include <memory>

namespace device {

class UIView;
struct CGRect;

class NSTimer : public std::enable_shared_from_this<NSTimer> {
public:
    using Fire = std::function<void(NSTimer&)>;
    // A timer firing every `interval` seconds (at least 1 ms) from now, kept by the main loop
    // until invalidated. A strong target stays alive while the timer is valid; a weak one lets
    // the timer invalidate itself once it has gone.
    static std::shared_ptr<NSTimer> scheduledTimer(double interval, bool repeats, Fire fire,
                                                   std::shared_ptr<void> target = nullptr);
    static std::shared_ptr<NSTimer> scheduledTimerWeak(double interval, bool repeats, Fire fire,
                                                       std::weak_ptr<void> target);
    void invalidate();
    bool isValid() const { return valid_; }
    double timeInterval() const { return interval_; }
    // Fires now (a repeating timer keeps its schedule).
    void fire();

private:
    friend class RunLoop;
    double interval_ = 0;
    double next_ = 0;
    bool repeats_ = false;
    bool valid_ = true;
    bool weak_ = false;
    Fire fire_;
    std::shared_ptr<void> strong_;
    std::weak_ptr<void> weakTarget_;
};

class RunLoop {
public:
    // Runs `call` after `seconds` of real time (0: on the next turn). `owner` (optional) lets
    // CancelPerforms drop what it asked for.
    static void PerformAfterDelay(double seconds, std::function<void()> call, const void* owner = nullptr);
    static void CancelPerforms(const void* owner);
    // From any thread: runs on the main thread on the next turn.
    static void RunOnMainThread(std::function<void()> call);

    // Animations (see UIView::animate).
    static void Animate(double duration, double delay, const std::function<void()>& changes,
                        std::function<void(bool)> completion);
    // Completes every running animation now (their completions run).
    static void FinishAnimations();
    static int RunningAnimations();
    // Where an animation shows the view now: nullopt-like false when none animates it.
    static bool PresentationOf(const UIView& view, CGRect* frame, double* alpha);

    // One turn: due timers, due calls, handed-off calls, ended animations (the frame hook).
    static void Turn();
    // No timers, calls or animations (tests, a new run).
    static void Reset();
    // The loop's clock in seconds (the frame clock's real time, or ahead of it during a wait).
    static double Now();

    // A synchronous wait (main thread; waits may nest).
    class Waiting {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        // One turn, `waitedSeconds` after the wait began.
        void Turn(double waitedSeconds);

    private:
        double base_;
    };
};

}  // namespace device
