#pragma once
// CookShaders: warms shaders up at start so the first battle does not stall compiling them.
// Clears the device's shader cache, then draws `renderer` once with each shader (one frame
// each, absent entries only wait their frame), then destroys its material and its object.
// Without shaders or renderer it only removes itself. Kept across scene loads while it works.
// Runs only while the application plays.
//
// Prefab properties: "shaders" (shader names), "renderer" (an object with a renderer).
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Renderer.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace game {

class CookShaders : public engine::Behaviour {
public:
    std::vector<engine::Shader*> shaders;
    engine::Ref<engine::Renderer> renderer;

    void Start() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Coroutine CookRoutine();
};

}  // namespace game
