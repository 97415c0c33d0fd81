/*
 * Collects callbacks in a queue that an engine frame hook empties. The constructor adds the hook
 * and the destructor removes it.
 */
#include "sdk/Later.h"

#include <deque>
#include <utility>

#include "platform/engine/Runtime.h"

namespace sdk {

struct Later::Queue {
    std::deque<std::function<void()>> work;
};

Later::Later() : queue_(std::make_shared<Queue>()) {
    // The hook holds only a weak reference, so it does not keep the queue alive; work still queued
    // when the Later is destroyed is dropped.
    std::weak_ptr<Queue> weak = queue_;
    hook_ = engine::Runtime::Instance().AddFrameHook([weak] {
        auto q = weak.lock();
        if (!q) return;
        std::deque<std::function<void()>> now;
        // Swapping first means that work queued by a running callback lands in the emptied queue
        // and waits for the next run, instead of growing the deque being looped over.
        now.swap(q->work);
        for (auto& work : now) work();
    });
}

Later::~Later() {
    engine::Runtime::Instance().RemoveFrameHook(hook_);
}

void Later::operator()(std::function<void()> work) {
    queue_->work.push_back(std::move(work));
}

}  // namespace sdk
