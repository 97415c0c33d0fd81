#pragma once
// Mesh: vertex and triangle data that filters, renderers and colliders share. Headless a mesh is
// its arrays and bounds; combining, baking and raycasting read them.
//
// File "<path>.mesh.json": { "vertices": [[x, y, z], ...], "triangles": [i, ...],
//   "normals": [...], "uv": [[u, v], ...], "uv2": [...], "colors": [[r, g, b, a], ...],
//   "boneWeights": [ { "boneIndex": [0, 1, 0, 0], "weight": [0.5, 0.5, 0, 0] }, ... ],
//   "bindposes": [ [16 numbers, column by column], ... ] }
// A descriptor whose triangle count is not a multiple of 3, whose indices leave the vertex
// list, or whose per-vertex arrays do not have one entry per vertex is refused (null, logged with
// the file and the array at fault).
//
// Sections: data | building | files
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Properties;

struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
};

class Mesh;

// One mesh (and sub-mesh) to combine, placed by its matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity;
};

class Mesh {
public:
    Mesh() = default;
    std::string name;

    // ---- data (setting vertices resets nothing else: keep the other arrays matching) ----
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Triangles of every sub-mesh together; setting them makes one sub-mesh. Indices out of
    // range are refused (logged) and leave the triangles as they were.
    std::vector<int> triangles() const;
    bool set_triangles(std::vector<int> indices);
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const std::vector<int>& GetTriangles(int subMesh) const;  // empty for a bad index
    bool SetTriangles(std::vector<int> indices, int subMesh);
    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; }
    bool isReadable() const { return readable_; }
    // Whether the triangle index list of every sub-mesh is a multiple of 3 within the vertices.
    bool IsValid(std::string* why = nullptr) const;

    // ---- building ----
    void RecalculateBounds();  // the box of the vertices (empty box at 0 without vertices)
    void RecalculateNormals(); // per vertex: the normalised sum of its triangles' face normals
    // Empties every array (keepVertexLayout is accepted for compatibility).
    void Clear(bool keepVertexLayout = true);
    // Makes this mesh the union of the instances: with mergeSubMeshes one sub-mesh, else one per
    // instance; with useMatrices each instance's vertices (and normals) go through its matrix.
    // Null meshes are skipped (logged). Bounds are recalculated.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);
    // Stops further reads of the data (headless: only the flag).
    void UploadMeshData(bool markNoLongerReadable) { readable_ = !markNoLongerReadable; }

    // ---- files ----
    // The mesh of "<path>.mesh.json", read once per file and shared; null when missing, unsafe or
    // malformed (logged).
    static std::shared_ptr<Mesh> Load(std::string_view path);
    // `where` names the mesh in logged errors ("Mesh \"<where>\": ..."); a non-empty `place`
    // replaces that whole prefix (inline prefab data).
    static std::shared_ptr<Mesh> FromDescriptor(std::string_view json, std::string_view where, std::string_view place = {});
    // The mesh a component's prefab properties name: "mesh" (a resource path) or "meshData" (the
    // descriptor inline); null when neither is given or the mesh is refused.
    static std::shared_ptr<Mesh> FromPrefab(const Properties& properties);
    static void ClearCache();

private:
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    bool readable_ = true;
};

}  // namespace engine
