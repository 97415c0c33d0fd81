#pragma once
// DropBagTips: the name tags of the drop bags lying on the ground, pooled copies of the battle
// panel's template "DropBagTipsAndPickTips/DropBagTips/Desc" (pool "DropBagTips", holder
// "DropBagTipsPool", 5 preloaded). A tag lives until the drop-bag code gives it back with
// CloseTips. The static plane size is the panel's, so WorldToScreenPoint works from anywhere.
// Main thread only.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}
namespace kits {
class SpawnPool;
}

namespace game {

class DropInfo;

class DropBagTips {
public:
    static constexpr int kPreload = 5;

    // `tran` is "DropBagTipsAndPickTips/DropBagTips" (null: no tags); width and height the
    // HUD plane's size.
    DropBagTips(engine::Transform* tran, float width, float height);

    // A tag for the item over the bag at its HUD position (bag position + 2 up), its child
    // "Label" naming the item in its grade colour; null without template, or (logged) when the
    // item's row is missing.
    engine::Transform* ShowTips(const DropInfo& di, engine::Transform* dropBag);
    // Gives a tag back to the pool (destroyed when no pool holds it).
    void CloseTips(engine::Transform* desc);
    // A world point on the HUD plane (centre (0, 0)); unchanged without a main camera.
    static engine::Vector3 WorldToScreenPoint(const engine::Vector3& vec);
    // The grade colour 1 to 5; any other value is transparent black.
    static engine::Color GetPropColor(int32_t color);
    // The colour of a silver tag.
    static engine::Color SilverColor();

    static float rectWidth, rectHeight;

private:
    engine::Ref<engine::Transform> mDropBagTran;
    engine::Ref<engine::Transform> mDescTran;
    engine::Ref<kits::SpawnPool> pool;
};

}  // namespace game
