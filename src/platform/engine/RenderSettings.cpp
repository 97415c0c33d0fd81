/*
 * Holds the fog switch in one process-wide flag, false at start and after Reset().
 */
#include "platform/engine/RenderSettings.h"

namespace engine {

namespace {
bool gFog = false;
}

bool RenderSettings::fog() {
    return gFog;
}

void RenderSettings::set_fog(bool value) {
    gFog = value;
}

void RenderSettings::Reset() {
    gFog = false;
}

}  // namespace engine
