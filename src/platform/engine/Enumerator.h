#pragma once
// IEnumerator: a step-by-step routine driven from outside: each MoveNext runs one step and says
// whether the routine goes on. AdvanceEachFrame drives one as an engine coroutine: the first
// step at once when started, then one step per frame until MoveNext gives false.
#include <memory>

#include "platform/engine/Coroutine.h"

namespace engine {

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // Runs the next step; false once there is none (then runs nothing any more).
    virtual bool MoveNext() = 0;
    // The value of the last step (null: "resume next frame").
    virtual const void* Current() const = 0;
    // Starts over; routines that cannot throw std::logic_error.
    virtual void Reset() = 0;
    // Ends the routine: no further step runs.
    virtual void Dispose() = 0;
};

// The routine stopped early (its coroutine stopped) is disposed.
Coroutine AdvanceEachFrame(std::shared_ptr<IEnumerator> routine);

}  // namespace engine
