/*
 * Sends the light's fields to the shaders as global values on each Update, so a changed field
 * takes effect from the next one. Awake has to store the transform first: without it no direction
 * goes out, while colour, intensities and shadow values still do.
 */
#include "battle/render/VirtualLight.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VirtualLight);

void VirtualLight::Awake() { myTransform = transform(); }

void VirtualLight::Update() {
    using engine::Shader;
    Shader::SetGlobalVector("_LightColor", engine::Vector4(color.r, color.g, color.b, color.a));
    if (engine::Transform* t = myTransform.get()) {
        // The whole matrix is applied, so scale stays in: unrotated at scale 2, d is (0, 0, 2) and
        // (0, 0, -2, 0) is published.
        const engine::Vector3 d = t->localToWorldMatrix().MultiplyVector(engine::Vector3(0, 0, 1));
        Shader::SetGlobalVector("_LightDir", engine::Vector4(-d.x, -d.y, -d.z, 0));
    }
    Shader::SetGlobalFloat("_SpecularIntent", specularIntent);
    Shader::SetGlobalFloat("_DiffuseIntent", diffuseIntent);
    Shader::SetGlobalFloat("_x_simulateLight", simulateLight);
    Shader::SetGlobalFloat("_x_shadowParam", shadowParam * 0.041625f);
    Shader::SetGlobalFloat("_x_shadowPivot", shadowPivot * 2.0f);
    Shader::SetGlobalFloat("_x_shadowShiness", shadowShiness);
}

void VirtualLight::Deserialize(const engine::Properties& p) {
    // Each field passes its present value as the fallback.
    color = p.GetColor("color", color);
    specularIntent = p.GetFloat("specularIntent", specularIntent);
    diffuseIntent = p.GetFloat("diffuseIntent", diffuseIntent);
    shadowParam = p.GetFloat("shadowParam", shadowParam);
    shadowPivot = p.GetFloat("shadowPivot", shadowPivot);
    simulateLight = p.GetFloat("simulateLight", simulateLight);
    shadowShiness = p.GetFloat("shadowShiness", shadowShiness);
}

}  // namespace game
