#pragma once
// Camera-facing quads.
//
//   VeskoBillBoard  turned in its vertex shader, not on the processor: Start builds its special
//                   mesh once (quad A at the pivot carrying its size in the colour and its texture
//                   rectangle in the second coordinates, and two crossed quads B and C of its size
//                   marked black), sets "_AllowedRotDir" = (0, 1, 0, 0) and from then on only tells
//                   the shared material where the camera is ("_CameraPosition": the position with
//                   w 1 in sphere mode, else minus the camera's forward with w 0), on every frame
//                   once the camera's transform has changed. Without a material it logs
//                   "Billboard  sharedMaterial is null" and never updates; another shader than the
//                   two billboard shaders is logged and it goes on.
//   Billboard       turns its own transform towards a target every frame (all axes, about y only,
//                   or about x only); without a target set, the root of its own hierarchy. With
//                   `isCreatePlane` it builds its own quad of `width` x `height` around `center`.
//
// Prefab properties: VeskoBillBoard "isSphereBillboard", "size", "offset", "sizeInUV";
// Billboard "billboardType" (0, 1, 2), "isCreatePlane", "width", "height", "center",
// "CamTransform" (object reference).
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class VeskoBillBoard : public engine::Behaviour {
public:
    static constexpr std::string_view kShader = "Zarireveru/Billboard";
    static constexpr std::string_view kShaderAlpha = "Zarireveru/Billboard AlphaChannel";

    bool isSphereBillboard = true;
    engine::Vector2 size = {1, 1};
    engine::Vector2 offset = {0, 0};
    engine::Vector2 sizeInUV = {1, 1};
    engine::Ref<engine::MeshFilter> m_mf;
    engine::Ref<engine::MeshRenderer> m_mr;
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> mainCameraTransform;

    // Fills mesh with the billboard mesh (12 vertices, 18 indices), creating it when null.
    void UpdateBillboardMesh(std::shared_ptr<engine::Mesh>& mesh) const;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    bool ready_ = false;  // a material was found: the camera is followed
};

enum class BILLBOARD_TYPE : int32_t { ORIENTED_VIEWPOINT = 0, SURROUND_Y_AXIS_ONLY = 1, SURROUND_X_AXIS_ONLY = 2 };

class Billboard : public engine::Behaviour {
public:
    BILLBOARD_TYPE billboardType = BILLBOARD_TYPE::ORIENTED_VIEWPOINT;
    bool isCreatePlane = false;
    float width = 1.0f;
    float height = 1.0f;
    engine::Vector3 moveDir = engine::Vector3::zero;  // kept for the data; the component does not use it
    engine::Vector3 center = engine::Vector3::zero;
    engine::Ref<engine::Transform> CamTransform;

    const engine::Vector3& MoveDir() const { return moveDir; }
    void set_MoveDir(const engine::Vector3& value) { moveDir = value; }

    void CreateBillboard();
    engine::Transform* GetTransform();
    void _Update_Billboard_Rotation();

    void Start() override;
    void Update() override { _Update_Billboard_Rotation(); }
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
