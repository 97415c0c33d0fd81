/*
 * Counts collection requests in one atomic; relaxed order is enough because no other data is
 * published through it.
 */
#include "platform/engine/GC.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gCollections{0};
}

void GC::Collect() {
    gCollections.fetch_add(1, std::memory_order_relaxed);
}

uint64_t GC::CollectionCount() {
    return gCollections.load(std::memory_order_relaxed);
}

void GC::ResetCount() {
    gCollections.store(0, std::memory_order_relaxed);
}

}  // namespace engine
