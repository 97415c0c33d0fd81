/*
 * Ties the use of a pooled render texture to the enabled state of the component: OnEnable takes
 * one and points the camera at it, OnDisable returns it and detaches the camera, and Update
 * watches it in between.
 */
#include "battle/render/CameraRTUtil.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Texture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraRTUtil);

bool CameraRTUtil::GetCamera() {
    if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
    return static_cast<bool>(cam);
}

void CameraRTUtil::OnEnable() {
    if (!GetCamera()) return;
    std::shared_ptr<engine::RenderTexture> texture = engine::RenderTexture::GetTemporary(
        rt_width, rt_height, kDepthBits, engine::RenderTextureFormat::Default);
    texture->DiscardContents();
    cam->set_targetTexture(std::move(texture));
    working = true;
    cam->set_enabled(true);
}

void CameraRTUtil::OnDisable() {
    if (!GetCamera()) return;
    // The texture is released while the camera still holds it, since this component keeps no
    // handle of its own. One that is not from the temporary pool is merely detached.
    if (const std::shared_ptr<engine::RenderTexture>& texture = cam->targetTexture()) {
        if (texture->isTemporary()) engine::RenderTexture::ReleaseTemporary(texture);
    }
    cam->set_targetTexture(nullptr);
    working = false;
    cam->set_enabled(false);
}

void CameraRTUtil::Update() {
    if (!working || !cam) return;
    const std::shared_ptr<engine::RenderTexture>& texture = cam->targetTexture();
    if (texture && !texture->IsCreated()) texture->Create();
}

void CameraRTUtil::Deserialize(const engine::Properties& p) {
    rt_width = p.GetInt("rt_width", rt_width);
    rt_height = p.GetInt("rt_height", rt_height);
}

}  // namespace game
