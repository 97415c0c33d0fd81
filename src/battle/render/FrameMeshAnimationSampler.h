#pragma once
// FrameMeshAnimationSampler: bakes a soldier model's clips once into vertex arrays per keyframe,
// so every soldier of that model plays by swapping whole arrays into a plain mesh
// (FrameMeshAnimationPlayer) instead of being skinned each frame.
//
// A bake steps each state of the model's legacy animation at `fps` (or its `customFps` entry),
// poses it with Animation::Sample and bakes the first skinned renderer below it. Keyframe k is at
// k x timeStep while the single-precision sum of the steps stays below the clip's length (1.0 s
// at 15 fps: 15 keyframes; 2.0 s at 20: 41); a clip of length 0 has none; the first state of a
// name wins. Models above 300 vertices are cut into sub-meshes of at most 300 vertices (each a
// dynamic batch); a source vertex used by two sub-meshes is duplicated in each.
// A missing animation, skinned renderer or mesh refuses the bake: no `animation`, and every
// player built on it shows nothing. Filled once, then shared read-only by all players.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Math.h"

namespace engine {
class Animation;
class Mesh;
}  // namespace engine

namespace game {

class FrameMeshAnimationSampler {
public:
    static constexpr int kBatchVertices = 300;

    struct Keyframe {
        std::vector<std::vector<engine::Vector3>> allVertices;  // per sub-mesh
        std::vector<std::vector<engine::Vector3>> allNormals;   // per sub-mesh; empty without normals
    };
    struct Clip {
        int fps = 0;
        float timeStep = 0.0f;
        std::string clipName;
        engine::WrapMode wrapMode = engine::WrapMode::Loop;
        std::vector<Keyframe> keyframes;
    };
    struct Animation {
        std::vector<std::vector<int>> allTriangles;  // per sub-mesh, in its own numbering
        std::vector<std::vector<engine::Vector2>> allUV;
        std::map<std::string, Clip> clips;
    };
    struct SplitAttributeResult {
        std::shared_ptr<Animation> animation;
        std::vector<std::vector<int>> newToOldIndicesMapping;  // per sub-mesh, parallel to its triangles
        std::vector<int> verticesCount;
    };
    using CustomFps = std::unordered_map<std::string, int>;

    bool useNormal() const { return useNormal_; }
    const std::shared_ptr<Animation>& animation() const { return animation_; }
    int numSubMeshes() const { return animation_ ? static_cast<int>(animation_->allTriangles.size()) : 0; }

    // The entry for crowds: above 300 vertices cut at 300 (no triangle limit), else whole; normals always.
    void SampleAndUnityDynamicBatching(engine::Animation* unityAnimation, int fps, const CustomFps* customFps);
    // The whole mesh as one sub-mesh.
    void Sample(engine::Animation* unityAnimation, int fps, const CustomFps* customFps, bool useNormal);
    // Cut by triangles (numTrianglesPerSubMesh >= 1) or else by vertices.
    void Sample(engine::Animation* unityAnimation, int fps, const CustomFps* customFps, bool useNormal,
                int numTrianglesPerSubMesh, int numVerticesPerSubMesh);

    static std::unique_ptr<SplitAttributeResult> SplitAttributes(const engine::Mesh* attributes, int numTrianglesPerSubMesh,
                                                                 int numVerticesPerSubMesh);
    static bool SplitVerticesNormalsTangents(const engine::Mesh* mesh, const SplitAttributeResult* split,
                                             std::vector<std::vector<engine::Vector3>>* vertices,
                                             std::vector<std::vector<engine::Vector3>>* normals);
    static std::vector<int> AllocateIntArray(int size, int initValue);

private:
    template <class Fill>
    void SampleClips(engine::Animation* unityAnimation, int fps, const CustomFps* customFps, Fill fill);

    bool useNormal_ = false;
    std::shared_ptr<Animation> animation_;
};

}  // namespace game
