// Baking a soldier model's clips into vertex arrays: whole up to 300 vertices and cut above,
// the cut in both modes, the keyframe count from the single-precision sum of the steps, and each
// keyframe against the pose its clip gives at k x timeStep.
#include <gtest/gtest.h>

#include "BakedSoldierModel.h"
#include "battle/render/FrameMeshAnimationSampler.h"
#include "support/World.h"

namespace rendertest::frame_mesh_animation_sampler_test {
namespace {

using game::FrameMeshAnimationSampler;

// Each test bakes models that it builds in the fixture's own world. The shader registry is static,
// so the destructor resets it; that body runs before the world member is destroyed.
class FrameMeshAnimationSamplerTest : public ::testing::Test {
protected:
    ~FrameMeshAnimationSamplerTest() override { engine::Shader::Reset(); }
    engine::testing::World world;
};

// The model is one triangle strip, so n vertices make n - 2 triangles. A piece of at most 300
// vertices holds at most 298 triangles: 301 vertices need two pieces, and 900 need four, because
// three pieces cover 894 of the 898 triangles.
TEST_F(FrameMeshAnimationSamplerTest, UpTo300VerticesWholeAboveCutAt300) {
    struct Case {
        int vertices;
        int subMeshes;
    } cases[] = {{250, 1}, {300, 1}, {301, 2}, {900, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices);
        engine::GameObject* model = BakedSoldierModel("Soldier", c.vertices);
        FrameMeshAnimationSampler sampler;
        sampler.SampleAndUnityDynamicBatching(model->GetComponent<engine::Animation>(), 15, nullptr);
        ASSERT_NE(sampler.animation(), nullptr);
        EXPECT_TRUE(sampler.useNormal());
        EXPECT_EQ(sampler.numSubMeshes(), c.subMeshes);
        int total = 0;
        // Each sub-mesh stays within the limit, while the total may pass the source count.
        for (const auto& uv : sampler.animation()->allUV) {
            EXPECT_LE(uv.size(), 300u);
            total += static_cast<int>(uv.size());
        }
        EXPECT_GE(total, c.vertices);  // shared vertices are duplicated across the cut
        const auto& key = sampler.animation()->clips.at("idle").keyframes.at(0);
        // The sizes are asserted because the loop below indexes by sub-mesh. Positions and
        // coordinates are parallel arrays, so their lengths must agree in each piece.
        ASSERT_EQ(key.allVertices.size(), static_cast<size_t>(c.subMeshes));
        ASSERT_EQ(key.allNormals.size(), static_cast<size_t>(c.subMeshes));
        for (int s = 0; s < c.subMeshes; ++s) EXPECT_EQ(key.allVertices[s].size(), sampler.animation()->allUV[s].size());
        engine::DestroyImmediate(model);
    }
}

// A keyframe is taken while the running time is below the clip's length, so a clip of length zero
// gets none. Only "run" has an entry in the custom table; the others fall back to 15 frames per
// second.
TEST_F(FrameMeshAnimationSamplerTest, KeyframesFollowTheSumOfStepsAndMatchThePose) {
    engine::GameObject* model = BakedSoldierModel("Soldier", 250);
    FrameMeshAnimationSampler sampler;
    const FrameMeshAnimationSampler::CustomFps fast = {{"run", 20}};
    sampler.Sample(model->GetComponent<engine::Animation>(), 15, &fast, true);
    const auto& clips = sampler.animation()->clips;
    struct Case {
        const char* clip;
        int fps;
        size_t keyframes;
        engine::WrapMode mode;
    } cases[] = {{"idle", 15, 15, engine::WrapMode::Loop},
                 {"run", 20, 41, engine::WrapMode::Loop},
                 {"attack", 15, 8, engine::WrapMode::Once},
                 {"stand", 15, 0, engine::WrapMode::Once}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const auto& clip = clips.at(c.clip);
        EXPECT_EQ(clip.fps, c.fps);
        EXPECT_FLOAT_EQ(clip.timeStep, 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(clip.wrapMode, c.mode);
        ASSERT_EQ(clip.keyframes.size(), c.keyframes);
        for (size_t k = 0; k < clip.keyframes.size(); ++k) {
            const auto& vertices = clip.keyframes[k].allVertices.at(0);
            // The expected time is a product while the count comes from a running sum; the
            // tolerance leaves room for small rounding differences. Vertex 249 is the last of the
            // 250.
            const float t = static_cast<float>(k) * clip.timeStep;
            for (int i : {0, 1, 2, 3, 249}) EXPECT_NEAR((vertices[i] - KnownVertex(i, c.clip, t)).magnitude(), 0.0f, 1e-4f);
        }
    }
    // The whole mesh: its own triangles and coordinates.
    EXPECT_EQ(sampler.animation()->allTriangles.at(0).size(), 248u * 3);
    EXPECT_EQ(sampler.animation()->allUV.at(0).size(), 250u);
}

TEST_F(FrameMeshAnimationSamplerTest, EveryStateIsBakedOnItsOwnAndARefusedBakeKeepsNothing) {
    engine::GameObject* model = BakedSoldierModel("Soldier", 10);
    auto* animation = model->GetComponent<engine::Animation>();
    // Baked clips are looked up by state name, so "run2" must keep its own length and wrap mode
    // although its clip is also called "run".
    animation->AddClip(MovingClip("run", 0.5f, engine::WrapMode::Once), "run2");  // the same clip under another state
    FrameMeshAnimationSampler sampler;
    // The step 0.125 is exact in binary, so the sum carries no rounding: 0.5 s gives keyframes at
    // 0, 0.125, 0.25 and 0.375, and the end itself is not sampled. The last argument leaves the
    // normals out.
    sampler.Sample(animation, 8, nullptr, false);  // exact steps of 0.125 s
    EXPECT_EQ(sampler.animation()->clips.at("run").keyframes.size(), 16u);
    EXPECT_EQ(sampler.animation()->clips.at("run2").keyframes.size(), 4u);
    EXPECT_EQ(sampler.animation()->clips.at("run2").wrapMode, engine::WrapMode::Once);
    EXPECT_TRUE(sampler.animation()->clips.at("run").keyframes[0].allNormals.empty());

    engine::GameObject* bare = engine::GameObject::Create("NoSkin");
    FrameMeshAnimationSampler refused;
    // An Animation without a skinned mesh is refused, as is a null one; both leave the sampler
    // with no result.
    refused.SampleAndUnityDynamicBatching(bare->AddComponent<engine::Animation>(), 15, nullptr);
    EXPECT_EQ(refused.animation(), nullptr);
    EXPECT_EQ(refused.numSubMeshes(), 0);
    refused.SampleAndUnityDynamicBatching(nullptr, 15, nullptr);
    EXPECT_EQ(refused.animation(), nullptr);
}

TEST_F(FrameMeshAnimationSamplerTest, CuttingByTrianglesAndByVertices) {
    engine::GameObject* model = BakedSoldierModel("Soldier", 252);  // 250 triangles
    const engine::Mesh* mesh = model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->sharedMesh().get();

    // The second argument limits triangles and the third limits vertices, with -1 for the limit
    // not in use. A strip piece of n triangles needs n + 2 vertices, hence 102, 102 and 52.
    auto byTriangles = FrameMeshAnimationSampler::SplitAttributes(mesh, 100, -1);
    ASSERT_NE(byTriangles, nullptr);
    std::vector<size_t> counts;
    for (const auto& t : byTriangles->animation->allTriangles) counts.push_back(t.size() / 3);
    EXPECT_EQ(counts, (std::vector<size_t>{100, 100, 50}));
    // The strip shares two vertices across each cut: present in both, same coordinate.
    EXPECT_EQ(byTriangles->verticesCount, (std::vector<int>{102, 102, 52}));
    const auto& uv = byTriangles->animation->allUV;
    // The first piece covers source vertices 0 to 101 and the second starts again at 100, so local
    // index 100 of one and local index 0 of the other are the same vertex.
    EXPECT_EQ(uv[0][100], mesh->uv[100]);
    EXPECT_EQ(uv[1][0], mesh->uv[100]);

    auto byVertices = FrameMeshAnimationSampler::SplitAttributes(mesh, -1, 100);
    ASSERT_NE(byVertices, nullptr);
    for (int count : byVertices->verticesCount) EXPECT_LE(count, 100);
    // Room is kept for three new vertices: 97 + 3 still fits into 100, 98 + 3 does not, even
    // though the strip's next triangle would add only one.
    EXPECT_EQ(byVertices->verticesCount.front(), 98);  // closes once the next triangle could overflow

    // The positions follow the mapping: the shared vertex equal in both sub-meshes.
    std::vector<std::vector<engine::Vector3>> vertices;
    ASSERT_TRUE(FrameMeshAnimationSampler::SplitVerticesNormalsTangents(mesh, byTriangles.get(), &vertices, nullptr));
    EXPECT_EQ(vertices[0][100], mesh->vertices[100]);
    EXPECT_EQ(vertices[1][0], mesh->vertices[100]);
    // Either output may be null, but a call that asks for neither positions nor normals returns
    // false.
    EXPECT_FALSE(FrameMeshAnimationSampler::SplitVerticesNormalsTangents(mesh, byTriangles.get(), nullptr, nullptr));

    // With no usable limit the result is null, whereas a mesh without triangles gives a valid,
    // empty result. Callers can tell the two apart.
    EXPECT_EQ(FrameMeshAnimationSampler::SplitAttributes(mesh, 0, 0), nullptr);
    engine::Mesh tiny;
    tiny.vertices = {{0, 0, 0}};
    auto none = FrameMeshAnimationSampler::SplitAttributes(&tiny, 100, -1);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->animation->allTriangles.empty());
    EXPECT_EQ(FrameMeshAnimationSampler::AllocateIntArray(3, -1), (std::vector<int>{-1, -1, -1}));
}

}  // namespace
}  // namespace rendertest::frame_mesh_animation_sampler_test
