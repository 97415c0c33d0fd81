#pragma once
// LightmapCorrection: one brightness factor for every lightmap read in the shaders, published
// as "_lightmapCorrection" = correctValue x 8. A scene singleton: the last one awake is the
// instance.
#include "platform/engine/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

class LightmapCorrection : public engine::Behaviour {
public:
    static LightmapCorrection* instance();

    float correctValue = 1.0f;
    float correctValueInShader() const { return correctValue * 8.0f; }
    // Gives that material the factor (a null material is left alone).
    void SetLightmapCorrectionToMaterial(engine::Material* material) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
