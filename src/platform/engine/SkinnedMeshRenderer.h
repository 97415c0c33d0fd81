#pragma once
// SkinnedMeshRenderer: a mesh deformed by bones. Headless it skins on demand: BakeMesh writes
// the mesh as the bones pose it now (each vertex through its weighted bones' matrices times
// their bind poses, in this renderer's local space), which is what crowd baking samples.
//
// Quality limits the bones per vertex (Bone1, Bone2, Bone4; Auto uses all four); the weights
// kept are scaled to sum to 1. A vertex whose weights are all 0, a bone index outside `bones`
// or a missing bind pose leaves that bone out; with no bone at all the vertex stays as authored.
//
// Prefab properties: "mesh" (a "<path>.mesh.json" path) or "meshData" (inline), "bones" [ "@Path/To/Bone", ... ],
// "quality" ("Auto", "Bone1", "Bone2", "Bone4"), plus Renderer's.
#include <memory>
#include <vector>

#include "platform/engine/Renderer.h"

namespace engine {

class Mesh;
class Transform;

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void set_bones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    SkinQuality quality = SkinQuality::Auto;
    bool updateWhenOffscreen = false;

    // Fills `mesh` with the posed vertices and normals and the shared mesh's other arrays.
    void BakeMesh(Mesh& mesh) const;

    void Deserialize(const Properties& properties) override;
    void OnCloned(const CloneContext& context) override;

protected:
    bool LocalBounds(Bounds& out) const override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::vector<Ref<Transform>> bones_;
};

}  // namespace engine
