/*
 * Publishes one light as global shader values on every update, so a changed field shows from the
 * next update on. The published position is either the configured one or, when aiming is on and
 * both a followed target and a camera exist, one recomputed from them; Update leaves the
 * configured vector itself as it was.
 */
#include "battle/render/BumpedSpecularPointLight.h"

#include "battle/render/ShadowLight.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BumpedSpecularPointLight);

void BumpedSpecularPointLight::Update() {
    using engine::Vector3;
    if (!mainCameraTransform)
        if (engine::Camera* main = engine::Camera::main()) mainCameraTransform = main->transform();
    Vector3 p = worldSpaceLightPosition;
    ShadowLight* shadow = ShadowLight::instance();
    engine::Transform* target = shadow ? shadow->followTarget.get() : nullptr;
    engine::Transform* camera = mainCameraTransform.get();
    if (adjustDirection && target && camera) {
        const float len = worldSpaceLightPosition.magnitude();
        Vector3 d = camera->position() - target->position();
        // Dropping the height keeps the camera's elevation from changing the aim.
        d.y = 0;
        d = d.normalized();  // a zero vector stays zero
        // With the camera straight along +z from the target, d is (0, 0, 1) and side is (1, 0, 0);
        // factors (1, 1, 1) and length 10 then give p about (5.77, 5.77, 5.77).
        const Vector3 side = Vector3::Cross(Vector3::up, d);
        const Vector3 f = adjustDirectionFactor;
        p = (d * f.z + side * f.x + Vector3::up * f.y).normalized() * len;
    }
    engine::Shader::SetGlobalVector("_worldSpaceLightPosition", engine::Vector4(p.x, p.y, p.z, 0));
    engine::Shader::SetGlobalColor("_lightColor", lightColor);
    engine::Shader::SetGlobalFloat("_lightRange", lightRange);
    engine::Shader::SetGlobalFloat("_lightIntensity", lightIntensity);
}

void BumpedSpecularPointLight::Deserialize(const engine::Properties& p) {
    worldSpaceLightPosition = p.GetVector3("worldSpaceLightPosition", worldSpaceLightPosition);
    lightColor = p.GetColor("lightColor", lightColor);
    lightRange = p.GetFloat("lightRange", lightRange);
    lightIntensity = p.GetFloat("lightIntensity", lightIntensity);
    adjustDirection = p.GetBool("adjustDirection", adjustDirection);
    adjustDirectionFactor = p.GetVector3("adjustDirectionFactor", adjustDirectionFactor);
}

}  // namespace game
