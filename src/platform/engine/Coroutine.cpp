// The coroutine scheduler. Waiting coroutines cost nothing per frame until their wait can end:
// timed waits sit in two min-heaps (game time, real time) keyed by the time they end; frame and
// end-of-frame waits sit in plain lists; only polled waits are asked every frame.
#include <algorithm>
#include <exception>

#include "platform/engine/CoroutineWaits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {

namespace {
using namespace detail;  // the wait kinds

detail::Scheduler& TheScheduler() { return Runtime::Instance().state().scheduler; }
}  // namespace

// Index 0 names no coroutine and is answered without touching the scheduler.
bool RunningCoroutine::IsRunning() const { return index_ != 0 && TheScheduler().IsRunning(*this); }

bool InShortTimedWait(const Behaviour& behaviour, double seconds) {
    return TheScheduler().InTimedWait(behaviour, seconds);
}

// ---- the awaiters ----

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished child hands control straight to the coroutine awaiting it. The outermost one has
    // no continuation, so the no-op handle returns control to Scheduler::Resume, which then sees
    // top.done().
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Coroutine::promise_type::WaitAwaiter::await_suspend(Handle h) {
    TheScheduler().Suspend(promise->record, h, kind, seconds, poll, other);
}

std::coroutine_handle<> Coroutine::Awaiter::await_suspend(Handle parent) {
    // The child shares its parent's record, so a wait inside it suspends the whole started
    // coroutine. If A awaits B and B waits a second, leaf is B: the scheduler resumes B directly,
    // and A continues when B ends.
    promise_type& child_promise = child.promise();
    child_promise.record = parent.promise().record;
    child_promise.continuation = parent;
    if (child_promise.record) child_promise.record->leaf = child;
    return child;
}

void Coroutine::Awaiter::await_resume() {
    // Rethrows the child's exception in the parent, which may catch it; otherwise it climbs level
    // by level to the top frame, where Resume logs it.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace detail {

// Slot 0 is an empty placeholder, so index 0 can mean "none" in handles, owner links and the free
// list.
Scheduler::Scheduler() { records_.emplace_back(); }
Scheduler::~Scheduler() { Clear(); }

RunningCoroutine Scheduler::Start(Behaviour* owner, Coroutine routine, std::string name) {
    CoroutineRecord* r;
    if (freeList_) {
        r = records_[freeList_].get();
        freeList_ = r->nextFree;
    } else {
        // Records are allocated one by one because promises keep raw pointers to them, which must
        // survive growth of records_.
        records_.push_back(std::make_unique<CoroutineRecord>());
        r = records_.back().get();
        r->index = static_cast<uint32_t>(records_.size() - 1);
    }
    r->live = true;
    r->running = false;
    r->stopRequested = false;
    r->top = routine.Release();
    r->top.promise().record = r;
    r->leaf = r->top;
    r->owner = owner;
    r->name = std::move(name);
    r->waitKind = -1;
    r->prevInOwner = 0;
    r->nextInOwner = 0;
    // Puts the record at the head of its owner's doubly linked list, whose links are slot indices.
    if (owner) {
        r->nextInOwner = owner->firstCoroutine_;
        if (owner->firstCoroutine_) records_[owner->firstCoroutine_]->prevInOwner = r->index;
        owner->firstCoroutine_ = r->index;
    }
    ++live_;
    // Taken before the first run: a coroutine that ends at once is freed inside Resume, which
    // raises the generation, and the caller must get a handle that reads as ended, not one to the
    // slot's next user.
    RunningCoroutine id(r->index, r->generation);
    Resume(r);
    return id;
}

bool Scheduler::IsRunning(RunningCoroutine c) const {
    if (c.index_ == 0 || c.index_ >= records_.size()) return false;
    const CoroutineRecord* r = records_[c.index_].get();
    // The generation tells users of a reused slot apart: once a coroutine started at generation 5
    // is freed the slot is at 6, and its old handle no longer matches.
    return r->live && r->generation == c.generation_ && !r->stopRequested;
}

bool Scheduler::InTimedWait(const Behaviour& owner, double seconds) const {
    for (uint32_t i = owner.firstCoroutine_; i != 0; i = records_[i]->nextInOwner) {
        const CoroutineRecord* r = records_[i].get();
        // Compares the full length the wait was started with, not the time left. A running
        // coroutine has waitKind -1 and does not count.
        if (r->live && !r->stopRequested && (r->waitKind == kGameTime || r->waitKind == kRealTime) &&
            r->waitSeconds <= seconds)
            return true;
    }
    return false;
}

void Scheduler::Stop(RunningCoroutine c, const Behaviour* owner) {
    if (!IsRunning(c)) return;
    CoroutineRecord* r = records_[c.index_].get();
    if (owner && r->owner != owner) return;
    // A frame that is executing must not be destroyed, so it is only marked here; Resume frees it
    // once control comes back.
    if (r->running) {
        r->stopRequested = true;  // it is on the stack: finish when it suspends
    } else {
        Free(r);
    }
}

void Scheduler::StopAll(Behaviour* owner) {
    uint32_t i = owner->firstCoroutine_;
    while (i) {
        CoroutineRecord* r = records_[i].get();
        // Read before Free, which unlinks the record and zeroes its links.
        uint32_t next = r->nextInOwner;
        if (r->running) {
            r->stopRequested = true;
        } else {
            Free(r);
        }
        i = next;
    }
}

void Scheduler::StopNamed(Behaviour* owner, std::string_view name) {
    uint32_t i = owner->firstCoroutine_;
    while (i) {
        CoroutineRecord* r = records_[i].get();
        uint32_t next = r->nextInOwner;
        if (r->name == name) {
            if (r->running) {
                r->stopRequested = true;
            } else {
                Free(r);
            }
        }
        i = next;
    }
}

void Scheduler::Free(CoroutineRecord* r) {
    if (!r->live) return;
    r->live = false;
    // Turns every handle to this run stale before any destructor can look at it.
    ++r->generation;
    if (r->owner) {
        if (r->prevInOwner) {
            records_[r->prevInOwner]->nextInOwner = r->nextInOwner;
        } else {
            r->owner->firstCoroutine_ = r->nextInOwner;
        }
        if (r->nextInOwner) records_[r->nextInOwner]->prevInOwner = r->prevInOwner;
    }
    r->owner = nullptr;
    r->prevInOwner = r->nextInOwner = 0;
    r->poll = nullptr;
    r->name.clear();
    // Detached from the record first, so the slot is fully released when the frame goes.
    // Destroying the top frame also destroys the child frames held by its awaiters.
    Coroutine::Handle top = std::exchange(r->top, {});
    r->leaf = {};
    r->nextFree = freeList_;
    freeList_ = r->index;
    --live_;
    // Last: destroying the frame runs the coroutine's destructors, which may start or stop others.
    if (top) top.destroy();
}

void Scheduler::Suspend(CoroutineRecord* r, std::coroutine_handle<> leaf, int kind, double seconds,
                        const CustomYieldInstruction* poll, RunningCoroutine other) {
    if (!r) return;  // a coroutine resumed outside the scheduler never wakes again
    r->leaf = leaf;
    r->waitKind = kind;
    r->waitSeconds = seconds;
    // A fresh number for each wait ties the queue entry to this wait alone; see Valid.
    r->waitSeq = ++seq_;
    r->waitFrame = Time::frameCount();
    r->poll = poll;
    r->other = other;
    Entry e{r->index, r->waitSeq};
    switch (kind) {
        // Timers store the moment they end: a 0.5 s wait begun at game time 10 is due at 10.5.
        case kGameTime: PushTimed(gameTimers_, {Time::timeAsDouble() + seconds, e}); break;
        case kRealTime: PushTimed(realTimers_, {Time::realtimeSinceStartupAsDouble() + seconds, e}); break;
        case kNextFrame: nextFrame_.push_back(e); break;
        case kEndOfFrame: endOfFrame_.push_back(e); break;
        default: polled_.push_back(e); break;
    }
}

// Stopping a coroutine leaves its queue entry behind. Such an entry is recognised here when its
// turn comes, because the record is dead or has since filed a wait with another number, and
// callers drop it.
CoroutineRecord* Scheduler::Valid(const Entry& e) const {
    if (e.index >= records_.size()) return nullptr;
    CoroutineRecord* r = records_[e.index].get();
    return r->live && !r->stopRequested && r->waitSeq == e.seq ? r : nullptr;
}

void Scheduler::Resume(CoroutineRecord* r) {
    r->waitKind = -1;
    r->running = true;
    // Returns when the coroutine suspends again, having filed its next wait through Suspend, or
    // when its top frame has finished.
    r->leaf.resume();
    r->running = false;
    // Checked before stopRequested, so an exception is logged even if a stop was requested during
    // the same run.
    if (r->top.done()) {
        if (std::exception_ptr error = r->top.promise().exception) {
            Component* owner = r->owner;
            std::string where = r->name.empty() ? "coroutine" : "coroutine " + r->name;
            Lifecycle::LogHookException(owner, where.c_str(), error);
        }
        Free(r);
    } else if (r->stopRequested) {
        Free(r);
    }
}

void Scheduler::PushTimed(std::vector<Timed>& heap, Timed t) {
    heap.push_back(t);
    // The standard heap functions keep the largest element in front; the reversed comparison
    // brings the earliest due time there instead.
    std::push_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return a.due > b.due; });
}

void Scheduler::RunTimers(std::vector<Timed>& heap, double now) {
    auto later = [](const Timed& a, const Timed& b) { return a.due > b.due; };
    const int frame = Time::frameCount();
    // Entries already due but begun this frame are set aside until the loop ends. Pushed back at
    // once, they would return to the front and be popped forever. A zero wait begun in frame 7
    // therefore resumes in frame 8 at the earliest.
    std::vector<Timed> sameFrame;
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Timed t = heap.back();
        heap.pop_back();
        CoroutineRecord* r = Valid(t.entry);
        if (!r) continue;
        if (r->waitFrame >= frame) {
            sameFrame.push_back(t);  // a wait never ends in the phase that began it
            continue;
        }
        Resume(r);
    }
    for (const Timed& t : sameFrame) PushTimed(heap, t);
}

void Scheduler::RunWaits() {
    const int frame = Time::frameCount();
    // Frame waits begun before this frame.
    scratch_.swap(nextFrame_);
    // Walks the swapped-out list, so coroutines resumed here can append new waits to nextFrame_
    // without disturbing the loop.
    for (const Entry& e : scratch_) {
        CoroutineRecord* r = Valid(e);
        if (!r) continue;
        if (r->waitFrame >= frame) {
            nextFrame_.push_back(e);
        } else {
            Resume(r);
        }
    }
    // Must be empty before the next swap, or these entries would end up in polled_.
    scratch_.clear();
    RunTimers(gameTimers_, Time::timeAsDouble());
    RunTimers(realTimers_, Time::unscaledTimeAsDouble());
    // Polled waits.
    scratch_.swap(polled_);
    for (const Entry& e : scratch_) {
        CoroutineRecord* r = Valid(e);
        if (!r) continue;
        bool waiting = true;
        // A wait begun in this frame is kept without being asked.
        if (r->waitFrame < frame) {
            if (r->waitKind == kPoll) {
                try {
                    waiting = r->poll && r->poll->keepWaiting();
                } catch (...) {
                    Lifecycle::LogHookException(r->owner, "a coroutine's wait", std::current_exception());
                    // A condition that throws counts as ended; the coroutine goes on instead of
                    // failing again every frame.
                    waiting = false;
                }
            } else {
                // A handle that names nothing is not running, so waiting on it ends at the next
                // frame's check.
                waiting = IsRunning(r->other);
            }
        }
        if (waiting) {
            polled_.push_back(e);
        } else {
            Resume(r);
        }
    }
    scratch_.clear();
}

void Scheduler::RunEndOfFrame() {
    // Needs no frame test: a wait filed earlier in the frame ends now, while one filed by a
    // coroutine resumed here lands in the new list and is left for the next call.
    scratch_.swap(endOfFrame_);
    for (const Entry& e : scratch_)
        if (CoroutineRecord* r = Valid(e)) Resume(r);
    scratch_.clear();
}

void Scheduler::Clear() {
    // Starts at 1 to skip the null placeholder. Records are kept with their generations, so old
    // handles stay stale, and a coroutine that is executing is left alone because its frame is in
    // use.
    for (size_t i = 1; i < records_.size(); ++i) {
        CoroutineRecord* r = records_[i].get();
        if (r->live && !r->running) Free(r);
    }
    nextFrame_.clear();
    endOfFrame_.clear();
    polled_.clear();
    gameTimers_.clear();
    realTimers_.clear();
}

}  // namespace detail
}  // namespace engine
