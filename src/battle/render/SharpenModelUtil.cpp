/*
 * Collects the renderers on and below an object and writes one bias to their main textures; the
 * component sets it on enable and resets it on disable. Users of a texture are not counted, and a
 * reset writes 0 rather than an earlier value.
 */
#include "battle/render/SharpenModelUtil.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SharpenModelMono);

void SharpenModelUtil::SharpenSet(engine::GameObject* go) { SetMipMapBias(go, kSharpBias); }

void SharpenModelUtil::SharpenReset(engine::GameObject* go) { SetMipMapBias(go, 0.0f); }

void SharpenModelUtil::SetMipMapBias(engine::GameObject* go, float value) {
    if (!go) return;
    for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->enabled()) continue;
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        if (!material) continue;
        // The value is assigned, not added, so a texture reached through several renderers ends up
        // with the same bias.
        if (std::shared_ptr<engine::Texture> texture = material->GetTexture("_MainTex")) texture->mipMapBias = value;
    }
}

void SharpenModelMono::OnEnable() { SharpenModelUtil::SharpenSet(gameObject()); }

void SharpenModelMono::OnDisable() { SharpenModelUtil::SharpenReset(gameObject()); }

}  // namespace game
