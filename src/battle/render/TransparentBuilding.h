#pragma once
// TransparentBuilding: on a building (or its collider object), fades it to half transparency
// while it stands between the camera and the hero, and back. The fade material is made once, on
// the first request: a copy of the renderer's material with the fade shader chosen by the name
// of its own shader (an alpha-channel variant or not), drawn 1000 after the fade shader's queue.
// A component whose `go` names another object with this component hands its requests down that
// chain; the last one fades. The quality switch `transparentBuilding` can forbid fading out.
#include <memory>

#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine

namespace game {

class TransparentBuilding : public engine::Behaviour {
public:
    enum class State : int { TweenToTransparent = 0, TweenToOpaque = 1, Idle = 2 };

    static engine::Shader* noAlphaChannelShader;
    static engine::Shader* alphaChannelShader;
    static int shaderRenderQueue;

    float alphaSpeed = 3.0f;  // alpha per second
    float alpha = 0.5f;       // the alpha when transparent
    engine::Ref<engine::GameObject> go;
    std::shared_ptr<engine::Material> effectMaterial;
    std::shared_ptr<engine::Material> originalMaterial;
    bool hasAlphaChannel = false;
    bool isTransparent = false;
    engine::Ref<TransparentBuilding> replacement;
    int renderQueueOffset = 1000;
    engine::Ref<engine::Renderer> renderer;
    State state = State::Idle;
    engine::Ref<engine::GameObject> thisGo;

    void ToBeTransparent();
    void ToBeOpaque();
    void InitMaterial();
    engine::Shader* GetReplacementShader() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // "alphaSpeed", "alpha" and "go" (the path of the object that fades, from the scene root).
    void Deserialize(const engine::Properties& properties) override;

private:
    TransparentBuilding* Last();
};

}  // namespace game
