/*
 * Keeps triangle meshes as plain arrays, combines them and reads them from JSON descriptors. The
 * setters and the descriptor reader pass index lists through one shared check before storing them,
 * but the vertex array is public and can change without it. Loading turns a path into an asset
 * key, looks in a process-wide cache and parses the file only on a miss. Cached meshes are handed
 * out by shared pointer, so a change made through one holder shows up for the others.
 */
#include "platform/engine/Mesh.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "platform/engine/AssetFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Mesh>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Mesh>> loaded;
    return loaded;
}

// Stops at the first fault and describes it in why, which may be null. An empty list passes. With
// 4 vertices, indices 0 to 3 are accepted and 4 is refused.
bool IndicesFit(const std::vector<int>& indices, size_t vertexCount, std::string* why) {
    if (indices.size() % 3 != 0) {
        if (why) *why = "the triangle list has " + std::to_string(indices.size()) + " indices, not a multiple of 3";
        return false;
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertexCount) {
            if (why)
                *why = "triangle index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", outside the " +
                       std::to_string(vertexCount) + " vertices";
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

bool Mesh::set_triangles(std::vector<int> indices) {
    std::string why;
    if (!IndicesFit(indices, vertices.size(), &why)) {
        Debug::LogError("Mesh \"" + name + "\": " + why);
        return false;
    }
    // Assigning a single element drops any other sub-meshes. It runs only after the check, which
    // is what leaves the old triangles in place on a refusal.
    subMeshes_.assign(1, std::move(indices));
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A bad index still needs something to refer to that outlives the call. References to real
    // lists point into subMeshes_, so they do not survive a call that resizes or replaces it.
    static const std::vector<int> none;
    if (subMesh < 0 || static_cast<size_t>(subMesh) >= subMeshes_.size()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    std::string why;
    if (subMesh < 0 || subMesh > 255) {
        Debug::LogError("Mesh \"" + name + "\": sub-mesh " + std::to_string(subMesh) + " out of range");
        return false;
    }
    if (!IndicesFit(indices, vertices.size(), &why)) {
        Debug::LogError("Mesh \"" + name + "\": " + why);
        return false;
    }
    // Writing past the end fills the gap with empty sub-meshes: with one present, setting index 3
    // grows the list to four and leaves 1 and 2 empty.
    if (static_cast<size_t>(subMesh) >= subMeshes_.size()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    return true;
}

// Worth calling after editing vertices directly, since the stored indices may no longer fit. A
// mesh without sub-meshes is valid.
bool Mesh::IsValid(std::string* why) const {
    for (const auto& s : subMeshes_)
        if (!IndicesFit(s, vertices.size(), why)) return false;
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Both corners start at a real vertex and not at zero; otherwise a mesh spanning x 5 to 7
    // would get a box reaching back to 0.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    for (const auto& s : subMeshes_) {
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            const Vector3& a = vertices[static_cast<size_t>(s[i])];
            // The cross product stays unnormalised: its length is twice the triangle's area, so
            // larger triangles weigh more in a shared vertex normal. Indices are used unchecked,
            // so the lists must fit the vertices beforehand.
            const Vector3 n = Vector3::Cross(vertices[static_cast<size_t>(s[i + 1])] - a,
                                             vertices[static_cast<size_t>(s[i + 2])] - a);
            for (int k = 0; k < 3; ++k) normals[static_cast<size_t>(s[i + static_cast<size_t>(k)])] += n;
        }
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Clear(bool keepVertexLayout) {
    (void)keepVertexLayout;
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    boneWeights.clear();
    bindposes.clear();
    subMeshes_.clear();
    // Bounds are stored, not derived on demand, so they are reset with the arrays. The name and
    // the readable flag survive.
    bounds_ = Bounds();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    // Building into a separate mesh lets this mesh be one of the instances and still be read
    // unchanged. Bone weights and bind poses are not gathered, so the result has none.
    Mesh out;
    out.name = name;
    // An optional array is kept only if each instance that has a mesh brings a full one. If a
    // 4-vertex mesh had uv and a 3-vertex one had none, copying would leave 4 entries for 7
    // vertices.
    bool withNormals = true, withUv = true, withUv2 = true, withColors = true;
    for (const auto& c : combine) {
        if (!c.mesh) continue;
        withNormals &= c.mesh->normals.size() == c.mesh->vertices.size();
        withUv &= c.mesh->uv.size() == c.mesh->vertices.size();
        withUv2 &= c.mesh->uv2.size() == c.mesh->vertices.size();
        withColors &= c.mesh->colors.size() == c.mesh->vertices.size();
    }
    if (mergeSubMeshes) out.subMeshes_.resize(1);
    for (size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& c = combine[i];
        if (!c.mesh) {
            Debug::LogError("Mesh \"" + name + "\": CombineMeshes instance " + std::to_string(i) + " has no mesh; skipped");
            continue;
        }
        const Mesh& m = *c.mesh;
        // Taken before this instance's vertices are appended. After a 4-vertex mesh base is 4, so
        // index 2 of the next mesh becomes 6.
        const int base = static_cast<int>(out.vertices.size());
        for (const Vector3& v : m.vertices) out.vertices.push_back(useMatrices ? c.transform.MultiplyPoint3x4(v) : v);
        if (withNormals)
            for (const Vector3& n : m.normals)
                out.normals.push_back(useMatrices ? c.transform.MultiplyVector(n).normalized() : n);
        if (withUv) out.uv.insert(out.uv.end(), m.uv.begin(), m.uv.end());
        if (withUv2) out.uv2.insert(out.uv2.end(), m.uv2.begin(), m.uv2.end());
        if (withColors) out.colors.insert(out.colors.end(), m.colors.begin(), m.colors.end());
        std::vector<int> tris;
        // GetTriangles gives an empty list for a bad sub-mesh index, so such an instance adds
        // vertices but no triangles.
        for (int t : m.GetTriangles(c.subMeshIndex)) tris.push_back(base + t);
        if (mergeSubMeshes) {
            out.subMeshes_[0].insert(out.subMeshes_[0].end(), tris.begin(), tris.end());
        } else {
            // Skipped instances add no sub-mesh, so later numbers move down: if instance 0 has no
            // mesh, instance 1 becomes sub-mesh 0.
            out.subMeshes_.push_back(std::move(tris));
        }
    }
    out.RecalculateBounds();
    // The assignment below replaces every field, so the flag must be carried over, as the name
    // was.
    out.readable_ = readable_;
    *this = std::move(out);
}

namespace {

// Reads an array of fixed-size number lists ([[x, y, z], ...]); false with the reason when an
// entry is not a list of exactly `width` numbers (a [x, y] may stand for [x, y, 0] when
// allowShort).
bool ReadRows(const nlohmann::json& doc, const char* key, size_t width, bool allowShort,
              std::vector<std::array<float, 16>>& out, std::string& why) {
    out.clear();
    // A missing key succeeds with no rows, which is how optional arrays stay empty. The test must
    // come first, because a const JSON object may not be indexed with a key it lacks.
    if (!doc.contains(key)) return true;
    const auto& arr = doc[key];
    if (!arr.is_array()) {
        why = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (size_t i = 0; i < arr.size(); ++i) {
        const auto& row = arr[i];
        // This also bounds the writes into the 16-element row below, so width must not exceed 16.
        const bool sized = row.is_array() && (row.size() == width || (allowShort && row.size() == width - 1));
        if (!sized) {
            why = std::string("\"") + key + "\" entry " + std::to_string(i) + " is not a list of " + std::to_string(width) +
                  " numbers";
            return false;
        }
        std::array<float, 16> v{};
        for (size_t k = 0; k < row.size(); ++k) {
            if (!row[k].is_number()) {
                why = std::string("\"") + key + "\" entry " + std::to_string(i) + " holds a value that is not a number";
                return false;
            }
            v[k] = row[k].get<float>();
        }
        out.push_back(v);
    }
    return true;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromDescriptor(std::string_view json, std::string_view where, std::string_view placeText) {
    const std::string place = placeText.empty() ? "Mesh \"" + std::string(where) + "\": " : std::string(placeText);
    auto refuse = [&](const std::string& why) {
        Debug::LogError(place + why + "; the mesh is refused");
        return std::shared_ptr<Mesh>();
    };
    // With exceptions turned off a syntax error yields a discarded value, so bad text ends in a
    // logged refusal and not in a throw.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return refuse("not a JSON object");
    auto mesh = std::make_shared<Mesh>();
    // The fallback name is the last path part without its 10-character suffix:
    // "props/crate.mesh.json" gives "crate".
    std::string name(where);
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (name.ends_with(".mesh.json")) name.resize(name.size() - 10);
    mesh->name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : name;

    std::string why;
    std::vector<std::array<float, 16>> rows;
    if (!ReadRows(doc, "vertices", 3, false, rows, why)) return refuse(why);
    for (const auto& r : rows) mesh->vertices.emplace_back(r[0], r[1], r[2]);
    const size_t n = mesh->vertices.size();
    // An absent array is fine, but a present one must match: with 4 vertices, an empty "uv" list
    // is refused.
    auto count = [&](const char* key, size_t got) {
        if (got == n || !doc.contains(key)) return true;
        why = std::string("\"") + key + "\" has " + std::to_string(got) + " entries for " + std::to_string(n) + " vertices";
        return false;
    };
    if (!ReadRows(doc, "normals", 3, false, rows, why)) return refuse(why);
    for (const auto& r : rows) mesh->normals.emplace_back(r[0], r[1], r[2]);
    if (!count("normals", rows.size())) return refuse(why);
    if (!ReadRows(doc, "uv", 2, false, rows, why)) return refuse(why);
    for (const auto& r : rows) mesh->uv.emplace_back(r[0], r[1]);
    if (!count("uv", rows.size())) return refuse(why);
    if (!ReadRows(doc, "uv2", 2, false, rows, why)) return refuse(why);
    for (const auto& r : rows) mesh->uv2.emplace_back(r[0], r[1]);
    if (!count("uv2", rows.size())) return refuse(why);
    if (!ReadRows(doc, "colors", 4, true, rows, why)) return refuse(why);
    // colors.size() is the index of the row being converted, since its entry is not added yet. The
    // source row's length is needed because padding looks like a real 0: [1, 0, 0] gets alpha 1,
    // while [1, 0, 0, 0] keeps alpha 0.
    for (const auto& r : rows) mesh->colors.emplace_back(r[0], r[1], r[2], doc["colors"][mesh->colors.size()].size() == 4 ? r[3] : 1.0f);
    if (!count("colors", rows.size())) return refuse(why);
    if (!ReadRows(doc, "bindposes", 16, false, rows, why)) return refuse(why);
    for (const auto& r : rows) {
        Matrix4x4 m;
        for (int k = 0; k < 16; ++k) m[k] = r[static_cast<size_t>(k)];
        mesh->bindposes.push_back(m);
    }
    if (doc.contains("boneWeights")) {
        const auto& arr = doc["boneWeights"];
        if (!arr.is_array()) return refuse("\"boneWeights\" is not a list");
        for (size_t i = 0; i < arr.size(); ++i) {
            const auto& e = arr[i];
            BoneWeight w;
            bool ok = e.is_object() && e.contains("boneIndex") && e.contains("weight") && e["boneIndex"].is_array() &&
                      e["weight"].is_array() && e["boneIndex"].size() <= 4 && e["weight"].size() <= 4;
            // Having ok in the condition ends the scan at the first bad value. Slots the entry
            // does not list keep the 0 from BoneWeight.
            for (size_t k = 0; ok && k < e["boneIndex"].size(); ++k) {
                ok = e["boneIndex"][k].is_number_integer() && e["boneIndex"][k].get<int64_t>() >= 0 &&
                     e["boneIndex"][k].get<int64_t>() < 65536;
                if (ok) w.boneIndex[k] = e["boneIndex"][k].get<int>();
            }
            for (size_t k = 0; ok && k < e["weight"].size(); ++k) {
                ok = e["weight"][k].is_number();
                if (ok) w.weight[k] = e["weight"][k].get<float>();
            }
            if (!ok)
                return refuse("\"boneWeights\" entry " + std::to_string(i) +
                              " needs \"boneIndex\" (up to 4 indices) and \"weight\" (up to 4 numbers)");
            mesh->boneWeights.push_back(w);
        }
        if (!count("boneWeights", mesh->boneWeights.size())) return refuse(why);
    }
    std::vector<int> tris;
    if (doc.contains("triangles")) {
        const auto& arr = doc["triangles"];
        if (!arr.is_array()) return refuse("\"triangles\" is not a list");
        for (size_t i = 0; i < arr.size(); ++i) {
            // Compared as 64-bit before narrowing; 4294967296 could otherwise become 0 and pass as
            // a valid index.
            if (!arr[i].is_number_integer() || arr[i].get<int64_t>() < 0 || arr[i].get<int64_t>() > INT32_MAX)
                return refuse("triangle index " + std::to_string(i) + " is not an index");
            tris.push_back(arr[i].get<int>());
        }
    }
    if (!IndicesFit(tris, n, &why)) return refuse(why);
    mesh->subMeshes_.assign(1, std::move(tris));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    const auto file = FindAssetFile("Mesh", path, ".mesh.json");
    if (!file) return nullptr;
    const std::string& key = file->key;
    if (auto it = Loaded().find(key); it != Loaded().end()) return it->second;
    auto text = Resources::LoadText(file->where);
    auto mesh = FromDescriptor(text ? *text : std::string(), file->where);
    // Refused meshes are not cached, so a later Load of the same path reads the file again.
    if (mesh) Loaded()[key] = mesh;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromPrefab(const Properties& p) {
    // Inline data wins when both properties are given. It goes back to text so that the same
    // reader handles it, and it bypasses the cache, so each call builds its own mesh.
    if (p.Has("meshData"))
        return FromDescriptor(p.GetObject("meshData").Dump(), "meshData", p.Context() + ": property \"meshData\": ");
    if (p.Has("mesh")) return Load(p.GetString("mesh", ""));
    return nullptr;
}

// Drops only the cache's references. Meshes held elsewhere live on, and the next Load of their
// path builds a separate one.
void Mesh::ClearCache() { Loaded().clear(); }

}  // namespace engine
