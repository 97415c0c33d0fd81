/*
 * Publishes the lightmap factor as a global shader value on every Update, so a changed
 * correctValue takes effect without further calls. A correctValue of 0.5 is published as 4.
 */
#include "battle/render/LightmapCorrection.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Shader.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LightmapCorrection);

namespace {
LightmapCorrection* s_instance = nullptr;
}

LightmapCorrection* LightmapCorrection::instance() { return s_instance; }

void LightmapCorrection::SetLightmapCorrectionToMaterial(engine::Material* material) const {
    // Written once into the material, so a later change of correctValue needs another call.
    if (material) material->SetFloat("_lightmapCorrection", correctValueInShader());
}

void LightmapCorrection::Awake() { s_instance = this; }

void LightmapCorrection::Update() { engine::Shader::SetGlobalFloat("_lightmapCorrection", correctValueInShader()); }

// Cleared also while quitting: the instance is a plain pointer and never outlives its object.
void LightmapCorrection::OnDestroy() {
    // The test keeps an older object's destruction from clearing a newer instance that has taken
    // over.
    if (s_instance == this) s_instance = nullptr;
}

void LightmapCorrection::Deserialize(const engine::Properties& p) {
    correctValue = p.GetFloat("correctValue", correctValue);
}

}  // namespace game
