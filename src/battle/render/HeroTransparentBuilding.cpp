/*
 * Fades the building that hides the hero from the camera. Update casts the sight line at intervals
 * and compares the hit with the remembered collider; OutCollider and InCollider pass changes on to
 * the building's TransparentBuilding, if it has one.
 */
#include "battle/render/HeroTransparentBuilding.h"

#include "battle/render/TransparentBuilding.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroTransparentBuilding);

void HeroTransparentBuilding::Start() {
    if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
    thisTransform = transform();
    layer = engine::LayerMask::NameToLayer("Building");
}

void HeroTransparentBuilding::Update() {
    engine::Transform* camera = cameraTransform.get();
    engine::Transform* hero = thisTransform.get();
    if (!camera || !hero) return;
    // Five calls return early and the sixth goes on, which spares a raycast per frame.
    if (++count <= 5) return;
    count = 0;
    if (layer < 0) return;  // no building layer: nothing can stand in the way
    const engine::Vector3 from = camera->position();
    const engine::Vector3 to = hero->position();
    engine::RaycastHit hit;
    // The ray ends at the hero, so buildings behind it don't count.
    if (!engine::Physics::Raycast(from, to - from, hit, engine::Vector3::Distance(from, to), 1 << layer)) {
        OutCollider();
        return;
    }
    if (hit.collider != currentCollider.get()) {
        // Must run before currentCollider is replaced, since it restores the building remembered
        // there. An unchanged collider skips both calls, so a fade is requested once.
        OutCollider();
        currentCollider = hit.collider;
        InCollider();
    }
}

void HeroTransparentBuilding::OutCollider() {
    if (engine::Collider* c = currentCollider.get())
        if (auto* building = c->gameObject()->GetComponent<TransparentBuilding>()) building->ToBeOpaque();
    currentCollider = nullptr;
}

void HeroTransparentBuilding::InCollider() {
    if (engine::Collider* c = currentCollider.get())
        if (auto* building = c->gameObject()->GetComponent<TransparentBuilding>()) building->ToBeTransparent();
}

}  // namespace game
