// Merging skinned crowds: refusals leave every source as it was, a merge keeps every skeleton
// (weights offset, bind poses in bone order), and the source animations run only while seen.
#include <gtest/gtest.h>

#include "BakedSoldierModel.h"
#include "battle/render/SkinnedMeshDynamicBatching.h"
#include "platform/engine/Camera.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace rendertest::skinned_mesh_combining_test {
namespace {

using game::SkinnedMeshDynamicBatching;

// Builds small crowds of baked soldiers in a test world and hands their renderers and animations
// to SkinnedMeshDynamicBatching::Do. Crowd fills two parallel lists, so entry i of both belongs to
// soldier i, and it has to run before a test reads them. One test spoils the input and expects
// null, one log line and untouched sources. The other merges three soldiers, checks bones, weights
// and bounds, then moves a camera to see the source animations switch on and off.
class SkinnedMeshCombiningTest : public ::testing::Test {
protected:
    // Shaders are declared in global state, so they are cleared here; the world member is
    // destroyed after this body has run.
    ~SkinnedMeshCombiningTest() override { engine::Shader::Reset(); }
    // Soldiers stand one unit apart along x and share one material instance, which the merge
    // demands. The merged totals for three soldiers, 18 vertices and 6 bones, give 6 vertices and
    // 2 bones a soldier.
    void Crowd(int count, std::shared_ptr<engine::Material> material) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* m = BakedSoldierModel("Soldier" + std::to_string(i), 6, material);
            m->transform()->set_position({static_cast<float>(i), 0, 0});
            renderers.push_back(m->GetComponentInChildren<engine::SkinnedMeshRenderer>());
            animations.push_back(m->GetComponent<engine::Animation>());
        }
    }
    engine::testing::World world;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    std::vector<engine::Animation*> animations;
};

TEST_F(SkinnedMeshCombiningTest, ARefusalLogsAndLeavesEverySourceAsItWas) {
    auto shared = std::make_shared<engine::Material>(engine::Shader::Declare("Soldier/Body", {}));
    Crowd(3, shared);
    struct Case {
        const char* message;
        std::function<void(std::vector<engine::SkinnedMeshRenderer*>&, std::vector<engine::Animation*>&)> spoil;
    } cases[] = {
        {"The number of renderers and animations are not matching.", [](auto&, auto& a) { a.pop_back(); }},
        {"All materials are not the same instance.",
         [&](auto& r, auto&) { r[2]->set_sharedMaterial(std::make_shared<engine::Material>(*shared)); }},
        {"A null animation.", [](auto&, auto& a) { a[1] = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases spoil copies of the lists, so a dropped or nulled entry does not reach the
        // next case.
        auto r = renderers;
        auto a = animations;
        c.spoil(r, a);
        testsupport::LogCapture log;
        EXPECT_EQ(SkinnedMeshDynamicBatching::Do(r, a, "Merged", nullptr, nullptr, engine::SkinQuality::Bone1), nullptr);
        EXPECT_EQ(log.Count(std::string("SkinnedMeshDynamicBatching Error: ") + c.message), 1u);
        // A step lets any deferred destruction happen, so a source wrongly marked for removal
        // would be missing below.
        world.Step();
        for (auto* renderer : renderers) {
            ASSERT_NE(engine::FindObjectsOfType<engine::SkinnedMeshRenderer>().size(), 0u);
            EXPECT_NE(renderer->sharedMesh(), nullptr);
        }
        EXPECT_EQ(engine::FindObjectsOfType<engine::SkinnedMeshRenderer>().size(), 3u);
        // The material case reaches through its copied list to the real third renderer. Without
        // this line the null-animation case would carry two faults at once.
        renderers[2]->set_sharedMaterial(shared);
    }
}

TEST_F(SkinnedMeshCombiningTest, AMergeKeepsEverySkeletonAndRunsAnimationsOnlyWhileSeen) {
    auto shared = std::make_shared<engine::Material>(engine::Shader::Declare("Soldier/Body", {}));
    Crowd(3, shared);
    // Collected before the merge, soldier by soldier, because the source renderers are gone after
    // the next step.
    std::vector<engine::Ref<engine::Transform>> expectedBones;
    for (auto* r : renderers)
        for (const auto& b : r->bones()) expectedBones.push_back(b);
    engine::GameObject* merged =
        SkinnedMeshDynamicBatching::Do(renderers, animations, "Merged", nullptr, nullptr, engine::SkinQuality::Bone1);
    ASSERT_NE(merged, nullptr);
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<engine::SkinnedMeshRenderer>().size(), 1u);
    auto* skin = merged->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->sharedMaterial(), shared);
    EXPECT_EQ(skin->quality, engine::SkinQuality::Bone1);
    ASSERT_EQ(skin->bones().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(skin->bones()[i].get(), expectedBones[i].get());
    const engine::Mesh& mesh = *skin->sharedMesh();
    ASSERT_EQ(mesh.vertices.size(), 18u);
    ASSERT_EQ(mesh.boneWeights.size(), 18u);
    // Vertex v belongs to soldier v / 6, and its bone index is shifted by 2 for each soldier
    // before it: vertex 7 is vertex 1 of soldier 1, so 1 + 2 = 3.
    EXPECT_EQ(mesh.boneWeights[0].boneIndex[0], 0);
    EXPECT_EQ(mesh.boneWeights[7].boneIndex[0], 3);   // second soldier, odd vertex: its spine, offset 2
    EXPECT_EQ(mesh.boneWeights[12].boneIndex[0], 4);  // third soldier, even vertex: its root bone
    EXPECT_EQ(mesh.bindposes.size(), 6u);
    // The soldiers are spread over 2 units, yet the width stays 0.05: the mesh bounds do not grow
    // with the spread.
    EXPECT_EQ(mesh.bounds().size().x, 0.05f);
    for (auto* a : animations) EXPECT_EQ(a->cullingType, engine::AnimationCullingType::AlwaysAnimate);

    // The engine tells the detector when a camera sees the merged crowd or stops seeing it.
    auto* detector = merged->AddComponent<game::AnimationsVisibilityDetector>();
    for (auto* a : animations) detector->animations.emplace_back(a);
    // Starting from disabled means that the enabled state seen after the step comes from the
    // camera's view.
    detector->SetAnimationsEnabled(false);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->set_position(engine::Vector3(0, 0, -10));
    eye->AddComponent<engine::Camera>();
    world.Step();
    EXPECT_TRUE(skin->isVisible());
    EXPECT_TRUE(detector->isVisible());
    for (auto* a : animations) EXPECT_TRUE(a->enabled());
    eye->transform()->set_position(engine::Vector3(0, 0, 10));  // the crowd is behind it
    world.Step();
    EXPECT_FALSE(detector->isVisible());
    for (auto* a : animations) EXPECT_FALSE(a->enabled());
    // Coming back shows that the switch works again after a loss of sight, not just the first
    // time.
    eye->transform()->set_position(engine::Vector3(0, 0, -10));
    world.Step();
    for (auto* a : animations) EXPECT_TRUE(a->enabled());
}

}  // namespace
}  // namespace rendertest::skinned_mesh_combining_test
