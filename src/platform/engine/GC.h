#pragma once
// GC: the engine's collection request. Objects here are freed by their owners (no managed heap),
// so a forced collection has nothing to sweep; the request is still counted, so callers that
// must collect at a given moment (after a scene change, after the tables load) can be checked.
#include <cstdint>

namespace engine {

class GC {
public:
    // A full collection: frees nothing more than ownership already freed; counted.
    static void Collect();
    // Collections requested since start (or since ResetCount).
    static uint64_t CollectionCount();
    static void ResetCount();  // tests
};

}  // namespace engine
