/*
 * Replays a reusable UI effect by resetting the animations and particle systems found below its
 * root. DoStart activates the object and on its first call stops there; later calls fill any list
 * that is still none and then restart its entries. The collecting functions share one recursive
 * walk, and DoEnd only deactivates the object, so the lists and the first-time flag survive
 * between showings.
 */
#include "ui/CommonUIEffectShow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/NcUvAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonUIEffectShow);

namespace {

template <class T>
void Collect(engine::Transform* trans, std::vector<engine::Ref<T>>& out) {
    // Entries are appended without a check for duplicates, so collecting twice into one list would
    // list each component twice. Ref is stored instead of a raw pointer so that DoStart can notice
    // a destroyed part.
    for (T* c : trans->gameObject()->GetComponents<T>()) out.emplace_back(c);
    for (engine::Transform* child : trans->children()) Collect(child, out);
}

template <class T>
void CollectInto(engine::Transform* trans, CommonUIEffectShow::List<T>& list) {
    // The list is created before the null test because DoStart dereferences all four lists without
    // checking them again.
    if (!list) list.emplace();
    if (!trans) return;
    Collect(trans, *list);
}

}  // namespace

void CommonUIEffectShow::GetAllComponentsInTransform_NcSpriteAnimation(engine::Transform* trans,
                                                                       List<kits::NcSpriteAnimation>& list) {
    CollectInto(trans, list);
}
void CommonUIEffectShow::GetAllComponentsInTransform_NcCurveAnimation(engine::Transform* trans,
                                                                      List<kits::NcCurveAnimation>& list) {
    CollectInto(trans, list);
}
void CommonUIEffectShow::GetAllComponentsInTransform_NcUvAnimation(engine::Transform* trans,
                                                                   List<kits::NcUvAnimation>& list) {
    CollectInto(trans, list);
}
void CommonUIEffectShow::GetAllComponentsInTransform_ParticleSystem(engine::Transform* trans,
                                                                    List<engine::ParticleSystem>& list) {
    CollectInto(trans, list);
}

void CommonUIEffectShow::DoStart() {
    gameObject()->SetActive(true);
    if (m_IsFirstTime) {  // a fresh effect already starts from its beginning
        m_IsFirstTime = false;
        return;
    }
    // Each list is tested on its own. An empty but existing list counts as collected, so an effect
    // without sprite animations is not searched again for them.
    if (!spriteAnimations) GetAllComponentsInTransform_NcSpriteAnimation(transform(), spriteAnimations);
    if (!curveAnimations) GetAllComponentsInTransform_NcCurveAnimation(transform(), curveAnimations);
    if (!uvAnimations) GetAllComponentsInTransform_NcUvAnimation(transform(), uvAnimations);
    if (!particleSystems) GetAllComponentsInTransform_ParticleSystem(transform(), particleSystems);
    // A part destroyed since it was collected is skipped.
    for (auto& a : *spriteAnimations)
        if (a) a->ResetAnimation();
    for (auto& a : *curveAnimations)
        if (a) a->ResetAnimation();
    for (auto& a : *uvAnimations)
        if (a) a->ResetAnimation();
    for (auto& p : *particleSystems) {
        if (!p) continue;
        // Stopping alone would leave particles already emitted on screen. Clearing them and
        // setting the time back to 0 makes Play begin from an empty system.
        p->Stop();
        p->Clear();
        p->set_time(0);
        p->Play();
    }
}

void CommonUIEffectShow::DoEnd() {
    gameObject()->SetActive(false);
}

}  // namespace game
