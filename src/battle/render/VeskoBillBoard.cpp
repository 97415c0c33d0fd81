/*
 * Offers two ways to make a flat picture face a viewer. VeskoBillBoard builds its mesh in Start
 * and leaves the turning to the shader, to which Update passes the camera's position or direction
 * through the shared material. Billboard turns its own transform towards a reference transform
 * instead, and can create a plane for itself. Both read their sizes while building the mesh, so
 * these have to be set before Start.
 */
#include "battle/render/VeskoBillBoard.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VeskoBillBoard);
ENGINE_REGISTER_COMPONENT(Billboard);

// ---- VeskoBillBoard ----

void VeskoBillBoard::UpdateBillboardMesh(std::shared_ptr<engine::Mesh>& mesh) const {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    static constexpr engine::Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->vertices.clear();
    mesh->uv.clear();
    mesh->uv2.clear();
    mesh->colors.clear();
    // Quad A: the billboard itself, all at the pivot; the shader places its corners.
    for (const auto& c : kCorners) {
        // With all four vertices at one point, the size travels in the vertex colour in 255ths: 51
        // by 102 becomes red 0.2 and green 0.4. uv2 is the corner scaled by sizeInUV and moved by
        // offset: with (0.5, 0.25) and (0.25, 0.5), corner (1, 1) becomes (0.75, 0.75).
        mesh->vertices.push_back(engine::Vector3::zero);
        mesh->uv.push_back(c);
        mesh->uv2.push_back({c.x * sizeInUV.x + offset.x, c.y * sizeInUV.y + offset.y});
        mesh->colors.push_back(engine::Color(size.x / 255.0f, size.y / 255.0f, 1.0f, 0.0f));
    }
    // Quad B in the XY plane, quad C in the YZ plane, both marked black.
    for (const auto& c : kCorners) {
        // Centred on the pivot: a size of 4 by 2 spans x from -2 to 2 and y from -1 to 1. Quad A
        // has no extent, so the mesh bounds come from quads B and C.
        mesh->vertices.push_back({(c.x - 0.5f) * size.x, (c.y - 0.5f) * size.y, 0.0f});
        mesh->uv.push_back(c);
        mesh->uv2.push_back(engine::Vector2::zero);
        mesh->colors.push_back(engine::Color(0, 0, 0, 1));
    }
    for (const auto& c : kCorners) {
        mesh->vertices.push_back({0.0f, (c.y - 0.5f) * size.y, (c.x - 0.5f) * size.x});
        mesh->uv.push_back(c);
        mesh->uv2.push_back(engine::Vector2::zero);
        mesh->colors.push_back(engine::Color(0, 0, 0, 1));
    }
    mesh->set_triangles({0, 1, 3, 1, 2, 3, 4, 7, 5, 5, 7, 6, 8, 11, 9, 9, 11, 10});
    mesh->RecalculateBounds();
}

void VeskoBillBoard::Start() {
    thisTransform = transform();
    if (!m_mf) {
        m_mf = GetComponent<engine::MeshFilter>();
        if (m_mf) {
            std::shared_ptr<engine::Mesh> mesh;
            UpdateBillboardMesh(mesh);
            m_mf->set_sharedMesh(std::move(mesh));
        }
        transform()->set_hasChanged(false);
    }
    if (!m_mr) m_mr = GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> material = m_mr ? m_mr->sharedMaterial() : nullptr;
    // Without a material ready_ stays false and Update does nothing, whereas an unexpected shader
    // is only logged.
    if (!material) {
        engine::Debug::LogError("Billboard  sharedMaterial is null");
        return;
    }
    const engine::Shader* shader = material->shader();
    const std::string shaderName = shader ? shader->name() : std::string();
    if (shaderName != kShader && shaderName != kShaderAlpha)
        engine::Debug::LogError("Billboard should use shader: Zarireveru/Billboard[ AlphaChannel]");
    material->SetVector("_AllowedRotDir", {0, 1, 0, 0});
    mainCamera = engine::Camera::main();
    if (mainCamera) mainCameraTransform = mainCamera->transform();
    ready_ = true;
}

void VeskoBillBoard::Update() {
    // The camera's hasChanged flag is read but not cleared: several billboards may watch one
    // camera, and the first to clear it would hide the move from the rest.
    if (!ready_ || !mainCamera || !mainCameraTransform || !mainCameraTransform->hasChanged()) return;
    std::shared_ptr<engine::Material> material = m_mr ? m_mr->sharedMaterial() : nullptr;
    if (!material) return;
    if (isSphereBillboard) {
        const engine::Vector3 p = mainCameraTransform->position();
        material->SetVector("_CameraPosition", {p.x, p.y, p.z, 1.0f});
    } else {
        const engine::Vector3 f = mainCameraTransform->forward();
        // The fourth component tells the cases apart, 1 for a position and 0 for a direction. A
        // camera looking along (0, 0, 1) gives (0, 0, -1, 0), the direction back towards the
        // viewer.
        material->SetVector("_CameraPosition", {-f.x, -f.y, -f.z, 0.0f});
    }
}

void VeskoBillBoard::Deserialize(const engine::Properties& p) {
    isSphereBillboard = p.GetBool("isSphereBillboard", isSphereBillboard);
    size = p.GetVector2("size", size);
    offset = p.GetVector2("offset", offset);
    sizeInUV = p.GetVector2("sizeInUV", sizeInUV);
}

// ---- Billboard ----

void Billboard::Start() {
    if (isCreatePlane) CreateBillboard();
}

// Reuses a mesh filter that is already there and replaces its mesh. The corners run bottom left,
// bottom right, top left, top right, and both triangles wind the same way, so the plane has one
// front side.
void Billboard::CreateBillboard() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    auto mesh = std::make_shared<engine::Mesh>();
    const float hw = width * 0.5f, hh = height * 0.5f;
    mesh->vertices = {{center.x - hw, center.y - hh, 0},
                      {center.x + hw, center.y - hh, 0},
                      {center.x - hw, center.y + hh, 0},
                      {center.x + hw, center.y + hh, 0}};
    mesh->set_triangles({0, 1, 2, 2, 1, 3});
    mesh->normals.assign(4, {0, 0, 1});
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    mesh->RecalculateBounds();
    filter->set_sharedMesh(std::move(mesh));
}

engine::Transform* Billboard::GetTransform() {
    // Without a CamTransform the root of this object's own hierarchy takes its place and is kept
    // for later calls.
    if (!CamTransform) CamTransform = transform()->root();
    return CamTransform.get();
}

void Billboard::_Update_Billboard_Rotation() {
    engine::Transform* t = GetTransform();
    if (!t) return;
    const engine::Vector3 target = t->position();
    const engine::Vector3 own = transform()->position();
    switch (billboardType) {
        case BILLBOARD_TYPE::ORIENTED_VIEWPOINT:
            transform()->LookAt(target);
            break;
        case BILLBOARD_TYPE::SURROUND_Y_AXIS_ONLY:
            // Using its own height keeps the direction level, so only the turn about Y remains:
            // from (0, 2, 0) with the target at (3, 10, 4) it looks at (3, 2, 4). The X case keeps
            // its own x in the same way.
            transform()->LookAt(engine::Vector3(target.x, own.y, target.z));
            break;
        case BILLBOARD_TYPE::SURROUND_X_AXIS_ONLY:
            transform()->LookAt(engine::Vector3(own.x, target.y, target.z));
            break;
    }
}

void Billboard::Deserialize(const engine::Properties& p) {
    const int type = p.GetInt("billboardType", static_cast<int>(billboardType));
    // A number outside 0 to 2 keeps the present type.
    if (type >= 0 && type <= 2) billboardType = static_cast<BILLBOARD_TYPE>(type);
    isCreatePlane = p.GetBool("isCreatePlane", isCreatePlane);
    width = p.GetFloat("width", width);
    height = p.GetFloat("height", height);
    center = p.GetVector3("center", center);
    if (p.Has("CamTransform"))
        if (engine::GameObject* go = p.GetGameObject("CamTransform")) CamTransform = go->transform();
}

}  // namespace game
