#pragma once
// MeshFilter: the mesh a mesh renderer draws. `sharedMesh` is the shared asset; `mesh` gives
// this filter its own copy on first access (named "<name> Instance") so that changes touch no
// other object, and returns that copy from then on.
//
// Prefab properties: "mesh" (a "<path>.mesh.json" resource path) or "meshData" (the same
// descriptor inline).
#include <memory>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy (made on first access; an empty mesh when there is none).
    const std::shared_ptr<Mesh>& mesh();
    void set_mesh(std::shared_ptr<Mesh> mesh);

    void Deserialize(const Properties& properties) override;
    // A clone shares the mesh of the object it was cloned from until its own mesh() copies it.
    void OnCloned(const CloneContext& context) override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool instanced_ = false;
};

// TextMesh: text shown in the world (names over heads). Headless it keeps what it shows.
// Prefab properties: "text", "color", "fontSize", "characterSize".
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white;
    int fontSize = 0;
    float characterSize = 1.0f;

    void Deserialize(const Properties& properties) override;
};

}  // namespace engine
