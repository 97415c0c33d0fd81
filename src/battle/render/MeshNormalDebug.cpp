/*
 * Copies the mesh's normals and vertices once in Start and redraws them from those copies in every
 * Update. Moving, turning or scaling the object moves the lines, but a later change to the mesh
 * data does not show.
 */
#include "battle/render/MeshNormalDebug.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MeshNormalDebug);

void MeshNormalDebug::Start() {
    thisTransform = transform();
    engine::MeshFilter* filter = gameObject()->GetComponent<engine::MeshFilter>();
    mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    normals = mesh->normals;
    vertices = mesh->vertices;
}

void MeshNormalDebug::Update() {
    if (!mesh || normals.empty() || vertices.empty() || !thisTransform) return;
    const size_t count = std::min(normals.size(), vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const engine::Vector3 from = thisTransform->TransformPoint(vertices[i]);
        // The length is added in the mesh's own space, before the transform, so it scales with the
        // object: with normalLength 1 and a scale of 2 the line is 2 units long.
        const engine::Vector3 to = thisTransform->TransformPoint(vertices[i] + normals[i].normalized() * normalLength);
        engine::Debug::DrawLine(from, to, color);
    }
}

void MeshNormalDebug::Deserialize(const engine::Properties& p) {
    color = p.GetColor("color", color);
    normalLength = p.GetFloat("normalLength", normalLength);
}

}  // namespace game
