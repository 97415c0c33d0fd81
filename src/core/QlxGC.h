#pragma once
// QlxGC: the memory clean-up calls. GcAll runs when a panel or every panel is closed, after a
// scene change and at the end of the table load; the table load also forces GcHeap half-way.
namespace game {

class QlxGC {
public:
    static void GcHeap();    // a full collection
    static void GcAssets();  // unloads the assets nothing uses any more
    static void GcAll();     // GcAssets, then GcHeap
};

}  // namespace game
