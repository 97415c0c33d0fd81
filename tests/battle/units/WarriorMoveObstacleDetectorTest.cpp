// The move-obstacle test on a field whose walkable grid has a wall at x 5..6 with a one-cell
// gap at z 3..4, a gas wall across x 2.75..3.25 on the layer "GasWall", and a crate on the
// default layer that gas-wall rays must not see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/units/WarriorMoveObstacleDetector.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

namespace warrior_move_obstacle_detector_test {

namespace {

using engine::LayerMask;
using engine::Vector3;
using game::WarriorMoveObstacleDetector;

// Runs the detector's static functions against a scene loaded from the test fixtures and compares
// both the verdict and the point written to the out parameter. Navigation cases ask Detect and
// DetectNavMesh the same question and expect the same answer, while gas-wall cases cast through
// colliders. The gas-wall mask is a static field filled by the first DetectGasWall call, so it has
// to be put back to -1 around a test or the next one inherits it. The last test builds its own
// objects without the scene, to see what happens when the layer name does not exist.
constexpr int kGasWallLayer = 8;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

engine::testing::World::Options FieldOptions() {
    engine::testing::World::Options o;
    o.resourcesRoot = std::filesystem::path(CLIENT_TESTS_DIR) / "battle/units/fixtures/obstacles";
    return o;
}

// The field loaded in a fresh world; layer names and the cached mask are process-wide, so each
// test starts and ends without them.
class ObstacleField : public ::testing::Test {
protected:
    // The world member is constructed before SetUp runs, so its resources root is already in place
    // when the scene is loaded.
    void SetUp() override {
        WarriorMoveObstacleDetector::gasWallLayer = -1;
        LayerMask::SetLayerName(kGasWallLayer, "GasWall");
        ASSERT_TRUE(engine::SceneManager::LoadScene("ObstacleField"));
        world_.Step();
        // This has to be a fatal assertion, because the next line dereferences the same lookup.
        ASSERT_NE(world_.Find("GasWall"), nullptr);
        ASSERT_EQ(world_.Find("GasWall")->layer(), kGasWallLayer);
    }
    void TearDown() override {
        // The name is searched for rather than cleared at its usual index, since a test may have
        // moved it to layer 9.
        for (int layer = 6; layer < 32; ++layer)
            if (LayerMask::LayerToName(layer) == "GasWall") LayerMask::SetLayerName(layer, "");
        WarriorMoveObstacleDetector::gasWallLayer = -1;
    }
    engine::testing::World world_{FieldOptions()};
};

TEST_F(ObstacleField, TheNavigationRayStopsAtTheWallAndPassesThroughTheGap) {
    struct Case {
        const char* what;
        Vector3 start, target;
        bool blocked;
        Vector3 hitPoint;
    };
    // The expected point is the face the ray meets first: at z 1.5, going from x 1.5 to 8.5 it is
    // x 5, and coming back it is x 6. A ray at z 3.5 lies inside the gap, and the last ray ends at
    // the grid's edge, z 7.
    const Case cases[] = {
        {"behind the wall", {1.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, true, {5, 0, 1.5f}},
        {"behind the wall, coming back", {8.5f, 0, 5.5f}, {1.5f, 0, 5.5f}, true, {6, 0, 5.5f}},
        {"through the gap", {1.5f, 0, 3.5f}, {8.5f, 0, 3.5f}, false, {}},
        {"on this side", {0.5f, 0, 0.5f}, {4.5f, 0, 6.5f}, false, {}},
        {"off the far edge", {8.5f, 0, 3.5f}, {8.5f, 0, 9}, true, {8.5f, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The starting value matches no expected point, so a call that leaves its out parameter
        // unwritten fails the comparison.
        Vector3 hit(9, 9, 9), viaNavMesh(9, 9, 9);
        EXPECT_EQ(WarriorMoveObstacleDetector::Detect(c.start, c.target, hit), c.blocked);
        ExpectNear(hit, c.hitPoint);  // the zero vector when free
        EXPECT_EQ(WarriorMoveObstacleDetector::DetectNavMesh(c.start, c.target, viaNavMesh), c.blocked);
        ExpectNear(viaNavMesh, hit);
    }
}

TEST_F(ObstacleField, ARayStartingOffTheGridGetsTheNavigationsOwnAnswer) {
    const Vector3 start(-3, 0, 3.5f), target(2.5f, 0, 3.5f);
    engine::NavMeshHit seam;
    // No fixed answer is expected here; whatever the navigation mesh returns for the same two
    // points becomes the expectation.
    const bool seamBlocked = engine::NavMesh::Raycast(start, target, seam);
    Vector3 hit(9, 9, 9);
    EXPECT_EQ(WarriorMoveObstacleDetector::Detect(start, target, hit), seamBlocked);
    ExpectNear(hit, seamBlocked ? seam.position : Vector3::zero);
}

TEST_F(ObstacleField, AGasWallBetweenTwoPointsIsReportedWithItsHitPoint) {
    struct Case {
        const char* what;
        Vector3 start, target;
        bool blocked;
        Vector3 hitPoint;
    };
    // The wall's near face depends on the direction: x 2.75 when coming from x 1, x 3.25 when
    // coming from x 4. The third ray ends at 2.5, a quarter unit before the wall, and the last has
    // no length.
    const Case cases[] = {
        {"across the gas wall", {1, 1, 3.5f}, {6, 1, 3.5f}, true, {2.75f, 1, 3.5f}},
        {"across it the other way", {4, 1, 0.5f}, {0, 1, 0.5f}, true, {3.25f, 1, 0.5f}},
        {"stopping short of it", {1, 1, 3.5f}, {2.5f, 1, 3.5f}, false, {}},
        {"through the crate on another layer", {6.5f, 1, 1.5f}, {9, 1, 1.5f}, false, {}},
        {"not moving", {1, 1, 3.5f}, {1, 1, 3.5f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 hit(9, 9, 9);
        EXPECT_EQ(WarriorMoveObstacleDetector::DetectGasWall(c.start, c.target, hit), c.blocked);
        ExpectNear(hit, c.hitPoint);
    }
    // Despite its name the field holds a bit mask, not a layer index: layer 8 gives 256.
    EXPECT_EQ(WarriorMoveObstacleDetector::gasWallLayer, 1 << kGasWallLayer);
}

TEST_F(ObstacleField, TheGasWallLayerIsLookedUpOnce) {
    Vector3 hit;
    ASSERT_TRUE(WarriorMoveObstacleDetector::DetectGasWall({1, 1, 3.5f}, {6, 1, 3.5f}, hit));
    // The name moves to another layer: the mask computed first still applies.
    LayerMask::SetLayerName(kGasWallLayer, "");
    // A second lookup would give layer 9 and the mask 512, which misses the wall still standing on
    // layer 8.
    LayerMask::SetLayerName(kGasWallLayer + 1, "GasWall");
    EXPECT_TRUE(WarriorMoveObstacleDetector::DetectGasWall({1, 1, 3.5f}, {6, 1, 3.5f}, hit));
    ExpectNear(hit, {2.75f, 1, 3.5f});
    EXPECT_EQ(WarriorMoveObstacleDetector::gasWallLayer, 1 << kGasWallLayer);
}

// This test has no fixture, so it resets the mask itself at both ends. The missing name gives -1,
// whose low five bits are 31, hence the bit of layer 31.
TEST(GasWallWithoutItsLayer, TheMaskIsTheBitOfLayer31) {
    engine::testing::World world;
    WarriorMoveObstacleDetector::gasWallLayer = -1;
    ASSERT_EQ(LayerMask::NameToLayer("GasWall"), -1);
    auto* wall = engine::GameObject::Create("Wall31");
    wall->set_layer(31);
    wall->transform()->set_position({3, 1, 0});
    // Centred on x 3 with a width of 0.5, the box has its near face at 2.75, the hit expected
    // below.
    wall->AddComponent<engine::BoxCollider>()->size = {0.5f, 2, 2};
    auto* other = engine::GameObject::Create("Wall0");
    other->transform()->set_position({6, 1, 0});
    other->AddComponent<engine::BoxCollider>()->size = {0.5f, 2, 2};

    Vector3 hit(9, 9, 9);
    EXPECT_TRUE(WarriorMoveObstacleDetector::DetectGasWall({1, 1, 0}, {8, 1, 0}, hit));
    ExpectNear(hit, {2.75f, 1, 0});
    EXPECT_EQ(static_cast<uint32_t>(WarriorMoveObstacleDetector::gasWallLayer), 0x80000000u);
    // Starting at x 4 the ray is already past Wall31, and Wall0 ahead of it is not in the mask.
    // The hit point goes back from 2.75 to zero.
    EXPECT_FALSE(WarriorMoveObstacleDetector::DetectGasWall({4, 1, 0}, {8, 1, 0}, hit));
    ExpectNear(hit, Vector3::zero);
    WarriorMoveObstacleDetector::gasWallLayer = -1;
}

}  // namespace

}  // namespace warrior_move_obstacle_detector_test
