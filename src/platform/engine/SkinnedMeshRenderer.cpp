/*
 * Poses a mesh on the CPU from the current bone transforms. Deserialize and the setters supply the
 * shared mesh and the bone list, whose order must match the mesh's bind poses and bone indices.
 * BakeMesh only reads these and writes its result to the caller's mesh, so the shared mesh can
 * serve several renderers.
 */
#include "platform/engine/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);

// Builds one matrix per bone, then blends each vertex through its bones. Vertex count and order
// are kept, which is why the uvs, colours and triangles can be copied unchanged. Without a shared
// mesh, out is left cleared.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    out.Clear();
    if (!sharedMesh_) return;
    const Mesh& m = *sharedMesh_;
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    // The skinning matrix of each bone: into this renderer's space, from the bind pose.
    std::vector<Matrix4x4> skin(bones_.size());
    // Bones that are null or have no bind pose stay false, so their default matrix is not used
    // below.
    std::vector<bool> usable(bones_.size(), false);
    for (size_t b = 0; b < bones_.size(); ++b) {
        const Transform* bone = bones_[b].get();
        if (!bone || b >= m.bindposes.size()) continue;
        // Read from right to left: mesh space to bone space at bind time, to world by the bone's
        // present pose, to this renderer's space.
        skin[b] = toLocal * bone->localToWorldMatrix() * m.bindposes[b];
        usable[b] = true;
    }
    // The enum values double as influence counts. The first slots are used as stored, without
    // sorting by weight.
    const int limit = quality == SkinQuality::Auto ? 4 : static_cast<int>(quality);
    // Weights count only when there is one entry per vertex; otherwise the mesh is copied unposed.
    const bool weighted = m.boneWeights.size() == m.vertices.size();
    const bool withNormals = m.normals.size() == m.vertices.size();
    out.vertices.reserve(m.vertices.size());
    for (size_t v = 0; v < m.vertices.size(); ++v) {
        Vector3 pos = Vector3::zero, nrm = Vector3::zero;
        float total = 0.0f;
        if (weighted) {
            const BoneWeight& w = m.boneWeights[v];
            for (int k = 0; k < limit; ++k) {
                const int b = w.boneIndex[static_cast<size_t>(k)];
                const float weight = w.weight[static_cast<size_t>(k)];
                if (weight <= 0.0f || b < 0 || static_cast<size_t>(b) >= skin.size() || !usable[static_cast<size_t>(b)])
                    continue;
                pos += skin[static_cast<size_t>(b)].MultiplyPoint3x4(m.vertices[v]) * weight;
                if (withNormals) nrm += skin[static_cast<size_t>(b)].MultiplyVector(m.normals[v]) * weight;
                total += weight;
            }
        }
        if (total > 0.0f) {
            // Dividing by the sum makes up for skipped influences: weights 0.5, 0.3 and 0.2 under
            // Bone2 add up to 0.8, so the two kept act as 0.625 and 0.375.
            out.vertices.push_back(pos / total);
            if (withNormals) out.normals.push_back(nrm.normalized());
        } else {
            out.vertices.push_back(m.vertices[v]);
            if (withNormals) out.normals.push_back(m.normals[v]);
        }
    }
    out.uv = m.uv;
    out.uv2 = m.uv2;
    out.colors = m.colors;
    for (int s = 0; s < m.subMeshCount(); ++s) out.SetTriangles(m.GetTriangles(s), s);
    out.RecalculateBounds();
}

bool SkinnedMeshRenderer::LocalBounds(Bounds& out) const {
    if (!sharedMesh_) return false;
    // These are the bounds of the mesh as authored; the pose does not change them.
    out = sharedMesh_->bounds();
    return true;
}

void SkinnedMeshRenderer::Deserialize(const Properties& p) {
    Renderer::Deserialize(p);
    if (p.Has("mesh") || p.Has("meshData")) sharedMesh_ = Mesh::FromPrefab(p);
    if (p.Has("bones")) {
        bones_.clear();
        // A null entry is kept, as leaving it out would shift later bones away from their bind
        // poses.
        for (GameObject* go : p.GetGameObjectArray("bones")) bones_.push_back(go ? go->transform() : nullptr);
    }
    if (p.Has("quality")) {
        const std::string q = p.GetString("quality", "Auto");
        if (q == "Auto") quality = SkinQuality::Auto;
        else if (q == "Bone1") quality = SkinQuality::Bone1;
        else if (q == "Bone2") quality = SkinQuality::Bone2;
        else if (q == "Bone4") quality = SkinQuality::Bone4;
        else p.LogError("quality", "unknown skin quality \"" + q + "\"");
    }
}

void SkinnedMeshRenderer::OnCloned(const CloneContext& context) {
    Renderer::OnCloned(context);
    // Passes each bone reference through the clone's mapping. The mesh pointer is not touched
    // here.
    for (auto& b : bones_) b = context.Map(b);
}

}  // namespace engine
