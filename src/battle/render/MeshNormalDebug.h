#pragma once
// MeshNormalDebug: shows the normals of its object's mesh while authoring: each frame a debug
// line per vertex, from the vertex to vertex + normal (unit length) × normalLength, in world
// space and in `color`. Without a mesh, or with fewer normals than vertices, nothing is drawn
// beyond the vertices that have a normal.
//
// Prefab properties: "color", "normalLength".
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"

namespace game {

class MeshNormalDebug : public engine::Behaviour {
public:
    engine::Color color = engine::Color::yellow;
    float normalLength = 1.0f;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector3> vertices;
    engine::Ref<engine::Transform> thisTransform;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
