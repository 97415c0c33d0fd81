#pragma once
// Later: work an SDK does in a later frame, as its network answers arrive after the call that
// asked for them (so the caller has registered for the answer by then). Runs on the engine's
// frame hook, in the order queued. Main thread.
#include <functional>
#include <memory>

namespace sdk {

class Later {
public:
    Later();
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
    void operator()(std::function<void()> work);

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
    int hook_ = 0;
};

}  // namespace sdk
