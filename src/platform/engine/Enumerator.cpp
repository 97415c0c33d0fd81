#include "platform/engine/Enumerator.h"

namespace engine {

namespace {
// Disposes the routine when the coroutine frame goes, ended or stopped.
struct DisposeOnExit {
    IEnumerator* routine;
    ~DisposeOnExit() { routine->Dispose(); }
};
}  // namespace

Coroutine AdvanceEachFrame(std::shared_ptr<IEnumerator> routine) {
    if (!routine) co_return;
    DisposeOnExit guard{routine.get()};
    while (routine->MoveNext()) co_await NextFrame();
}

}  // namespace engine
