/*
 * Bakes a skinned model's animation clips into plain keyframe arrays. The mesh's triangles and UVs
 * are taken once, then SampleClips poses the model step by step and a callback stores each baked
 * pose, whole or cut into sub-meshes. For a cut, SplitAttributes first renumbers the vertices of
 * each piece, and SplitVerticesNormalsTangents uses its tables to cut each pose the same way.
 * Entry i of the triangle, UV and vertex lists thus belongs to sub-mesh i.
 */
#include "battle/render/FrameMeshAnimationSampler.h"

#include <algorithm>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace game {

namespace {

engine::SkinnedMeshRenderer* SkinOf(engine::Animation* animation) {
    if (!animation || !animation->gameObject()) return nullptr;
    return animation->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

}  // namespace

void FrameMeshAnimationSampler::SampleAndUnityDynamicBatching(engine::Animation* unityAnimation, int fps,
                                                         const CustomFps* customFps) {
    engine::SkinnedMeshRenderer* skin = SkinOf(unityAnimation);
    if (!skin || !skin->sharedMesh()) return;
    // A mesh of exactly kBatchVertices vertices stays whole; only a larger one is cut, with -1
    // turning the triangle limit off.
    if (skin->sharedMesh()->vertexCount() > kBatchVertices)
        Sample(unityAnimation, fps, customFps, true, -1, kBatchVertices);
    else
        Sample(unityAnimation, fps, customFps, true);
}

// Needs animation_ to be set by the caller. For each sampled time it adds a keyframe, poses the
// model and lets fill append that pose's arrays to it.
template <class Fill>
void FrameMeshAnimationSampler::SampleClips(engine::Animation* unityAnimation, int fps, const CustomFps* customFps,
                                            Fill fill) {
    // Names are copied out first, so that clips are not played and stopped while the state list is
    // being walked.
    std::vector<std::string> names;
    for (engine::AnimationState* state : unityAnimation->states()) names.push_back(state->name());
    for (const std::string& name : names) {
        if (animation_->clips.count(name)) continue;  // the first state of a name wins
        engine::AnimationState* state = unityAnimation->GetState(name);
        if (!state) continue;
        unityAnimation->Play(name);
        Clip& clip = animation_->clips[name];
        if (state->clip()) clip.wrapMode = state->clip()->wrapMode;
        clip.fps = fps;
        if (customFps) {
            auto it = customFps->find(name);
            if (it != customFps->end()) clip.fps = it->second;
        }
        // A rate of 0 or less gives step 0, and such a clip stays in the table without keyframes.
        clip.timeStep = clip.fps > 0 ? 1.0f / static_cast<float>(clip.fps) : 0.0f;
        const float length = state->length();
        if (length > 0.0f && clip.timeStep > 0.0f) {
            float t = 0.0f;
            // The start is sampled even for a very short clip, the end time is not: length 1.0 at
            // 4 fps gives t = 0, 0.25, 0.5 and 0.75, so 4 keyframes.
            do {
                clip.keyframes.emplace_back();
                clip.clipName = name;
                state->set_time(t);
                unityAnimation->Sample();
                fill(clip.keyframes.back());
                t += clip.timeStep;  // single precision, as the keyframe count depends on it
            } while (t < length);
        }
        unityAnimation->Stop(name);
    }
}

void FrameMeshAnimationSampler::Sample(engine::Animation* unityAnimation, int fps, const CustomFps* customFps,
                                       bool useNormal) {
    engine::SkinnedMeshRenderer* skin = SkinOf(unityAnimation);
    if (!skin || !skin->sharedMesh()) return;
    useNormal_ = useNormal;
    const engine::Mesh& shared = *skin->sharedMesh();
    // A new object replaces the former bake instead of changing it. It must be in place before
    // SampleClips, which fills animation_.
    animation_ = std::make_shared<Animation>();
    animation_->allTriangles.push_back(shared.triangles());
    animation_->allUV.push_back(shared.uv);
    engine::Mesh scratch;
    SampleClips(unityAnimation, fps, customFps, [&](Keyframe& key) {
        scratch.Clear(false);
        skin->BakeMesh(scratch);
        key.allVertices.push_back(scratch.vertices);
        if (useNormal_) key.allNormals.push_back(scratch.normals);
    });
}

void FrameMeshAnimationSampler::Sample(engine::Animation* unityAnimation, int fps, const CustomFps* customFps,
                                       bool useNormal, int numTrianglesPerSubMesh, int numVerticesPerSubMesh) {
    if (numTrianglesPerSubMesh < 1 && numVerticesPerSubMesh < 1) return;
    engine::SkinnedMeshRenderer* skin = SkinOf(unityAnimation);
    if (!skin || !skin->sharedMesh()) return;
    useNormal_ = useNormal;
    std::unique_ptr<SplitAttributeResult> split =
        SplitAttributes(skin->sharedMesh().get(), numTrianglesPerSubMesh, numVerticesPerSubMesh);
    if (!split) return;
    // The split's own Animation object is taken over, so the keyframes join the triangles and UVs
    // they are cut to match.
    animation_ = split->animation;
    engine::Mesh scratch;
    SampleClips(unityAnimation, fps, customFps, [&](Keyframe& key) {
        scratch.Clear(false);
        skin->BakeMesh(scratch);
        SplitVerticesNormalsTangents(&scratch, split.get(), &key.allVertices, useNormal_ ? &key.allNormals : nullptr);
    });
    scratch.Clear(false);
}

// Cuts the triangles, in order, into sub-meshes with vertex numbers of their own. A triangle limit
// of 1 or more wins over the vertex limit. Triangles (4,5,6) and (6,5,7) in one sub-mesh become
// 0,1,2,2,1,3, with corners 4,5,6,6,5,7 and a count of 4.
std::unique_ptr<FrameMeshAnimationSampler::SplitAttributeResult> FrameMeshAnimationSampler::SplitAttributes(
    const engine::Mesh* attributes, int numTrianglesPerSubMesh, int numVerticesPerSubMesh) {
    if ((numTrianglesPerSubMesh < 1 && numVerticesPerSubMesh < 1) || !attributes) return nullptr;
    auto result = std::make_unique<SplitAttributeResult>();
    result->animation = std::make_shared<Animation>();
    const std::vector<int> triangles = attributes->triangles();
    const std::vector<engine::Vector2>& uv = attributes->uv;
    if (triangles.size() < 3) return result;
    const int n = static_cast<int>(triangles.size() / 3);
    const bool triangleMode = numTrianglesPerSubMesh >= 1;
    const size_t sourceVertices = attributes->vertices.size();

    bool open = false;
    std::vector<int> local;
    std::vector<engine::Vector2> localUV;
    std::vector<int> table;
    int counter = 0;
    for (int i = 0; i < n; ++i) {
        if (triangleMode ? i % numTrianglesPerSubMesh == 0 : !open) {
            open = true;
            local.clear();
            counter = 0;
            const int room = triangleMode ? 3 * std::min(numTrianglesPerSubMesh, n - i) : numVerticesPerSubMesh;
            localUV.assign(static_cast<size_t>(std::max(room, 0)), engine::Vector2::zero);
            result->newToOldIndicesMapping.push_back(AllocateIntArray(static_cast<int>(triangles.size()), -1));
            // Numbering starts anew for each sub-mesh, so a vertex used by two of them is stored
            // in both.
            table.assign(sourceVertices, -1);
        }
        std::vector<int>& corners = result->newToOldIndicesMapping.back();
        for (int c = 0; c < 3; ++c) {
            const int v = triangles[static_cast<size_t>(3 * i + c)];
            if (v < 0 || static_cast<size_t>(v) >= sourceVertices) continue;  // the mesh check refuses these
            int& index = table[static_cast<size_t>(v)];
            if (index == -1) index = counter++;
            // corners runs by corner position, in step with local, so this has to come before the
            // push_back that moves local.size() on.
            corners[local.size()] = v;
            if (static_cast<size_t>(index) >= localUV.size()) localUV.resize(static_cast<size_t>(index) + 1);
            localUV[static_cast<size_t>(index)] = static_cast<size_t>(v) < uv.size() ? uv[static_cast<size_t>(v)] : engine::Vector2::zero;
            local.push_back(index);
        }
        const int done = i + 1;
        // A further triangle may bring up to 3 new vertices, so a sub-mesh closes as soon as 3 no
        // longer fit: with limit 6, a count of 3 goes on and 4 closes. By triangles, 5 at 2 per
        // sub-mesh give 2, 2 and 1.
        const bool close = triangleMode ? (done == n || done % numTrianglesPerSubMesh == 0)
                                        : (done == n || numVerticesPerSubMesh < counter + 3);
        if (close) {
            open = false;
            result->animation->allTriangles.push_back(local);
            result->animation->allUV.emplace_back(localUV.begin(), localUV.begin() + counter);
            result->verticesCount.push_back(counter);
        }
    }
    return result;
}

// The mesh must number its vertices like the one that was split. Results are appended, so entry s
// matches sub-mesh s only if the lists come in empty.
bool FrameMeshAnimationSampler::SplitVerticesNormalsTangents(const engine::Mesh* mesh, const SplitAttributeResult* split,
                                                             std::vector<std::vector<engine::Vector3>>* vertices,
                                                             std::vector<std::vector<engine::Vector3>>* normals) {
    if (!mesh || !split || !split->animation || (!vertices && !normals)) return false;
    const auto& all = split->animation->allTriangles;
    for (size_t s = 0; s < all.size(); ++s) {
        const size_t count = static_cast<size_t>(split->verticesCount[s]);
        const std::vector<int>& corners = split->newToOldIndicesMapping[s];
        auto copy = [&](const std::vector<engine::Vector3>& source, std::vector<std::vector<engine::Vector3>>* out) {
            if (!out) return;
            std::vector<engine::Vector3> local(count);
            // Walks corners rather than vertices; a vertex shared by several triangles is written
            // again with the same value.
            for (size_t k = 0; k < all[s].size(); ++k) {
                const int from = corners[k];
                if (from >= 0 && static_cast<size_t>(from) < source.size())
                    local[static_cast<size_t>(all[s][k])] = source[static_cast<size_t>(from)];
            }
            out->push_back(std::move(local));
        };
        copy(mesh->vertices, vertices);
        copy(mesh->normals, normals);
    }
    return true;
}

std::vector<int> FrameMeshAnimationSampler::AllocateIntArray(int size, int initValue) {
    return std::vector<int>(static_cast<size_t>(std::max(size, 0)), initValue);
}

}  // namespace game
