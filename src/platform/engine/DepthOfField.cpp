/*
 * Registers the component and loads its prefab values; a property that is absent leaves its field,
 * or the enabled flag, as it was.
 */
#include "platform/engine/DepthOfField.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DepthOfField);

void DepthOfField::Deserialize(const Properties& p) {
    smoothness = p.GetFloat("smoothness", smoothness);
    focalZDistance = p.GetFloat("focalZDistance", focalZDistance);
    focalSize = p.GetFloat("focalSize", focalSize);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace engine
