/*
 * Writes a configured render queue into a shared material, so other renderers using that material
 * are affected too.
 */
#include "core/REZIRurizoDivev.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(REZIRurizoDivev);

void REZIRurizoDivev::Deserialize(const engine::Properties& properties) {
    // The current value is the default, so a missing property changes nothing.
    renderQueue = properties.GetInt("renderQueue", renderQueue);
    runOnlyOnce = properties.GetBool("runOnlyOnce", runOnlyOnce);
}

void REZIRurizoDivev::Apply() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        if (auto material = renderer->sharedMaterial()) material->set_renderQueue(renderQueue);
    }
    // Reached even when no renderer or material was found, so a run-once component does not try
    // again.
    if (runOnlyOnce && engine::Application::isPlaying()) set_enabled(false);
}

}  // namespace game
