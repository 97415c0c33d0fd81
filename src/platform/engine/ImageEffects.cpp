/*
 * Registers three effect components and loads them through one shared helper, which touches the
 * enabled flag only when the "enabled" key is present, so a prefab without it leaves the
 * behaviour's current flag as it was.
 */
#include "platform/engine/ImageEffects.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FastBloom);
ENGINE_REGISTER_COMPONENT(ScreenOverlay);
ENGINE_REGISTER_COMPONENT(MotionBlur);

namespace {
void ReadEnabled(Behaviour& effect, const Properties& p) {
    if (p.Has("enabled")) effect.set_enabled(p.GetBool("enabled", true));
}
}  // namespace

void FastBloom::Deserialize(const Properties& p) { ReadEnabled(*this, p); }
void ScreenOverlay::Deserialize(const Properties& p) { ReadEnabled(*this, p); }
void MotionBlur::Deserialize(const Properties& p) { ReadEnabled(*this, p); }

}  // namespace engine
