#pragma once
// CommonUIEffectShow: put on the root of an effect that is shown again and again (the battle's
// boss warning). Each showing after the first restarts what runs inside it: the kit's sprite,
// curve and UV animations and the particle systems, so every showing looks like the first.
//
// The four lists are collected once, at the second DoStart, depth-first (a transform's own
// components before its children's, inactive children included) and kept: parts added to the
// effect later are not restarted.
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace kits {
class NcCurveAnimation;
class NcSpriteAnimation;
class NcUvAnimation;
}  // namespace kits

namespace game {

class CommonUIEffectShow : public engine::Behaviour {
public:
    // None (nullopt) until collected.
    template <class T>
    using List = std::optional<std::vector<engine::Ref<T>>>;

    bool m_IsFirstTime = true;
    List<kits::NcSpriteAnimation> spriteAnimations;
    List<kits::NcCurveAnimation> curveAnimations;
    List<kits::NcUvAnimation> uvAnimations;
    List<engine::ParticleSystem> particleSystems;

    // Shows the object; from the second call on restarts every animation below it.
    void DoStart();
    // Hides the object.
    void DoEnd();

    // Appends the components of the type on trans and below it, depth-first; the list is made
    // when it is none, and left empty for a null transform.
    static void GetAllComponentsInTransform_NcSpriteAnimation(engine::Transform* trans,
                                                              List<kits::NcSpriteAnimation>& list);
    static void GetAllComponentsInTransform_NcCurveAnimation(engine::Transform* trans,
                                                             List<kits::NcCurveAnimation>& list);
    static void GetAllComponentsInTransform_NcUvAnimation(engine::Transform* trans,
                                                          List<kits::NcUvAnimation>& list);
    static void GetAllComponentsInTransform_ParticleSystem(engine::Transform* trans,
                                                           List<engine::ParticleSystem>& list);
};

}  // namespace game
