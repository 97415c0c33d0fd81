/*
 * Forwards clean-up requests to the engine: asset unloading, heap collection, or both in sequence.
 */
#include "core/QlxGC.h"

#include "platform/engine/GC.h"
#include "platform/engine/Resources.h"

namespace game {

void QlxGC::GcHeap() {
    engine::GC::Collect();
}

void QlxGC::GcAssets() {
    engine::Resources::UnloadUnusedAssets();
}

void QlxGC::GcAll() {
    GcAssets();
    GcHeap();
}

}  // namespace game
