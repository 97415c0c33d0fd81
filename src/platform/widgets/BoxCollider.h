#pragma once
// BoxCollider: the touch area of a widget. The event camera only hits objects that carry an
// enabled collider and are active in the hierarchy; the box is centre and size in the
// object's local space (z is ignored by the flat UI hit test).
//
// Prefab properties: "center" [x, y, z], "size" [x, y, z], "enabled".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/engine/Math.h"

namespace widgets {

class UIWidget;

class BoxCollider : public engine::Behaviour {
public:
    engine::Vector3 center;
    engine::Vector3 size;

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The colliders that are enabled on active objects, in no particular order.
    static const std::vector<BoxCollider*>& active();

    // The world-space box corners (bottom-left, top-left, top-right, bottom-right at z of the
    // centre).
    void GetWorldCorners(engine::Vector3 out[4]) const;
    // Whether a world point (x, y) lies in the box, the box projected along z.
    bool ContainsWorldPoint(float x, float y) const;

    // The object and transform, kept so that the hit test does not look them up per collider.
    engine::GameObject* cachedObject() const { return go_; }

private:
    ListSlot index_;  // place in the active list
    engine::GameObject* go_ = nullptr;
    engine::Transform* trans_ = nullptr;
};

}  // namespace widgets
