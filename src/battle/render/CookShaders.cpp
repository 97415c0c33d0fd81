/*
 * Steps one material through the loaded shader list in a coroutine begun by Start, yielding a
 * frame after every entry so that the renderer can be drawn with it.
 */
#include "battle/render/CookShaders.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Shader.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CookShaders);

void CookShaders::Start() { StartCoroutine(CookRoutine()); }

engine::Coroutine CookShaders::CookRoutine() {
    if (!engine::Application::isPlaying()) co_return;
    engine::Shader::ClearShaderCache();
    if (shaders.empty() || !renderer) {
        engine::Destroy(gameObject());
        co_return;
    }
    engine::DontDestroyOnLoad(gameObject());
    auto material = std::make_shared<engine::Material>(shaders.front());
    for (engine::Shader* shader : shaders) {
        // Tested again on every pass: the coroutine sleeps between frames, and the renderer may be
        // destroyed meanwhile.
        if (shader && renderer) {
            material->set_shader(shader);
            renderer->set_sharedMaterial(material);
        }
        co_await engine::NextFrame();
    }
    // Clears the slot only while it still holds this material, so one that other code assigned
    // during the run stays in place.
    if (renderer && renderer->sharedMaterial() == material) renderer->set_sharedMaterial(nullptr);
    material.reset();
    engine::Destroy(gameObject());
}

void CookShaders::Deserialize(const engine::Properties& p) {
    shaders.clear();
    for (const std::string& name : p.GetStringArray("shaders")) shaders.push_back(engine::Shader::Find(name));
    if (p.Has("renderer")) renderer = p.GetComponent<engine::Renderer>("renderer");
}

}  // namespace game
