#pragma once
// Coroutines: C++20 coroutines run by the frame loop on behalf of a behaviour.
//
//   engine::Coroutine Panel::FadeOut(float seconds) {   // parameters by value: a reference
//       co_await engine::WaitForSeconds(seconds);      // parameter dangles after suspension
//       co_await engine::NextFrame();
//       co_await LoadIcons();                           // another coroutine, run to its end
//       co_await *download;                             // anything deriving CustomYieldInstruction
//   }
//   StartCoroutine(FadeOut(0.5f));
//
// A Coroutine does nothing until started. StartCoroutine runs it at once up to its first
// suspension, then the frame loop resumes it:
//   WaitForSeconds(t)      game time (scaled; never ends while timeScale is 0)
//   WaitForRealSeconds(t)  real time (runs under timeScale 0)
//   NextFrame()            the next frame, after Update
//   WaitForEndOfFrame()    this frame, after LateUpdate
//   CustomYieldInstruction polled once per frame after Update until keepWaiting() is false
//   RunningCoroutine       until that coroutine has ended
// A wait never resumes in the same frame phase that began it (a zero wait lasts one frame).
// A coroutine stops when its behaviour's object is deactivated or destroyed, or through
// StopCoroutine/StopAllCoroutines; disabling only the behaviour does not stop it. Stopping
// destroys the coroutine frame (locals are destroyed, nothing after the suspension runs).
// An exception escaping a coroutine is logged and ends that coroutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct CoroutineRecord;
class Scheduler;

// What a suspended coroutine waits for, as the scheduler files it (one per wait type below).
enum WaitKind : int {
    kGameTime = 0,    // WaitForSeconds
    kRealTime = 1,    // WaitForRealSeconds
    kNextFrame = 2,   // NextFrame
    kEndOfFrame = 3,  // WaitForEndOfFrame
    kPoll = 4,        // a CustomYieldInstruction
    kOther = 5,       // another running coroutine
};
}  // namespace detail

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float s) : seconds(s) {}
    float seconds;
};
using WaitForSecondsRealtime = WaitForRealSeconds;
struct NextFrame {};
struct WaitForEndOfFrame {};

// Something a coroutine can wait on that says itself when it is done (downloads, conditions).
// It must outlive the wait; a local of the coroutine or a temporary in the co_await does.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;  // polled once per frame
};

// Waits until the predicate is true (checked once per frame, first on the next frame).
class WaitUntil : public CustomYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool keepWaiting() const override { return !predicate_(); }

private:
    std::function<bool()> predicate_;
};
// Waits while the predicate is true.
class WaitWhile : public CustomYieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool keepWaiting() const override { return predicate_(); }

private:
    std::function<bool()> predicate_;
};

// A started coroutine, as returned by StartCoroutine: stops it, tells whether it still runs,
// and can be awaited. Default-constructed (or returned by a refused start) it names nothing.
class RunningCoroutine {
public:
    RunningCoroutine() = default;
    bool IsRunning() const;
    explicit operator bool() const { return index_ != 0; }  // whether a coroutine was started
    friend bool operator==(const RunningCoroutine&, const RunningCoroutine&) = default;

private:
    friend class detail::Scheduler;
    RunningCoroutine(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// The return type of every coroutine function. Move-only; owns the coroutine until started.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // ---- machinery (used by the scheduler and by co_await) ----
    struct Awaiter;
    struct promise_type {
        detail::CoroutineRecord* record = nullptr;  // the started coroutine this frame runs in
        std::coroutine_handle<> continuation;       // the coroutine awaiting this one, if any
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* promise;
            detail::WaitKind kind;
            double seconds;
            const CustomYieldInstruction* poll;
            RunningCoroutine other;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds w) { return {this, detail::kGameTime, w.seconds, nullptr, {}}; }
        WaitAwaiter await_transform(WaitForRealSeconds w) {
            return {this, detail::kRealTime, w.seconds, nullptr, {}};
        }
        WaitAwaiter await_transform(NextFrame) { return {this, detail::kNextFrame, 0.0, nullptr, {}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, detail::kEndOfFrame, 0.0, nullptr, {}}; }
        WaitAwaiter await_transform(const CustomYieldInstruction& y) { return {this, detail::kPoll, 0.0, &y, {}}; }
        WaitAwaiter await_transform(RunningCoroutine c) { return {this, detail::kOther, 0.0, nullptr, c}; }
        Awaiter await_transform(Coroutine&& child);
    };

    // Awaiting another coroutine: it runs at once inside the same started coroutine.
    // Owns the awaited coroutine's frame for as long as the awaiting frame exists.
    struct Awaiter {
        explicit Awaiter(Handle h) : child(h) {}
        Awaiter(Awaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter() {
            if (child) child.destroy();
        }
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline Coroutine::Awaiter Coroutine::promise_type::await_transform(Coroutine&& child) {
    return Awaiter(child.Release());
}

}  // namespace engine
