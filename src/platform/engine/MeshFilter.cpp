/*
 * Lets a filter share a mesh until someone asks for a private one, and reads filter and text
 * settings from prefab properties. The instanced_ flag records whether the held mesh already
 * counts as the filter's own.
 */
#include "platform/engine/MeshFilter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Properties.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter);
ENGINE_REGISTER_COMPONENT(TextMesh);

void MeshFilter::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    instanced_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    // The copy replaces the shared pointer, so sharedMesh() returns the private mesh from here on
    // too.
    if (!instanced_) {
        auto copy = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
        copy->name = (sharedMesh_ ? sharedMesh_->name : std::string()) + " Instance";
        sharedMesh_ = std::move(copy);
        instanced_ = true;
    }
    return sharedMesh_;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    instanced_ = true;
}

void MeshFilter::OnCloned(const CloneContext& context) {
    Component::OnCloned(context);
    // The clone holds the same pointer as its source, so it must copy before changing anything.
    instanced_ = false;
}

void MeshFilter::Deserialize(const Properties& p) {
    if (p.Has("mesh") || p.Has("meshData")) set_sharedMesh(Mesh::FromPrefab(p));
}

void TextMesh::Deserialize(const Properties& p) {
    text = p.GetString("text", text);
    color = p.GetColor("color", color);
    fontSize = p.GetInt("fontSize", fontSize);
    characterSize = p.GetFloat("characterSize", characterSize);
}

}  // namespace engine
