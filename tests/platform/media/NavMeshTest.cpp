// Navigation over a walkable grid: paths round a wall with their corners, partial paths,
// sampling, straight-line walks that stop at an edge, carving obstacles and an agent walking.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace nav_mesh_test {

namespace {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// 10 x 5 cells of 1 unit at height 0; a wall at x 4..5 for z 1..4.
engine::NavMeshGrid* Field() {
    auto* grid = GameObject::Create("Walkable")->AddComponent<engine::NavMeshGrid>();
    grid->SetRows({
        "..........",
        "....#.....",
        "....#.....",
        "....#.....",
        "..........",
    });
    return grid;
}

float Length(const std::vector<Vector3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += (corners[i] - corners[i - 1]).magnitude();
    return total;
}

void ExpectClearLegs(const NavMeshPath& path) {
    for (size_t i = 1; i < path.corners().size(); ++i) {
        NavMeshHit hit;
        EXPECT_FALSE(NavMesh::Raycast(path.corners()[i - 1], path.corners()[i], hit)) << "leg " << i;
    }
}

TEST(NavMeshPaths, APathGoesRoundTheWallWithItsCorners) {
    engine::testing::World world;
    Field();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1.5f, 0, 2.5f}, {8.5f, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& c = path.corners();
    ASSERT_GE(c.size(), 3u);
    ExpectNear(c.front(), {1.5f, 0, 2.5f});
    ExpectNear(c.back(), {8.5f, 0, 2.5f});
    ExpectClearLegs(path);
    // Round one end of the wall: through the row below it or the row above it.
    bool round = false;
    for (const Vector3& p : c) round |= (p.x > 3.9f && p.x < 5.1f && (p.z < 1.0f || p.z > 4.0f));
    EXPECT_TRUE(round);
    EXPECT_GT(Length(c), 7.0f);
    EXPECT_LT(Length(c), 9.5f);  // straightened, not cell by cell

    // In the open the path is one straight leg.
    ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {9.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
}

TEST(NavMeshPaths, ADestinationOffTheGridGivesAPartialPathToTheNearestWalkablePoint) {
    engine::testing::World world;
    Field();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1.5f, 0, 2.5f}, {20, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners().back(), {10, 0, 2.5f});
    ExpectClearLegs(path);

    // A carving obstacle cuts the field in two: the far side cannot be reached.
    GameObject* gate = GameObject::Create("Gate");
    gate->transform()->set_position({7.5f, 0, 2.5f});
    auto* obstacle = gate->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {1, 2, 5};
    obstacle->carving = true;
    ASSERT_TRUE(NavMesh::CalculatePath({1.5f, 0, 2.5f}, {8.5f, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners().back(), {7, 0, 2.5f});
    obstacle->set_enabled(false);
    ASSERT_TRUE(NavMesh::CalculatePath({1.5f, 0, 2.5f}, {8.5f, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    obstacle->carving = false;  // a non-carving obstacle blocks nothing
    obstacle->set_enabled(true);
    ASSERT_TRUE(NavMesh::CalculatePath({1.5f, 0, 2.5f}, {8.5f, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    // Far from any walkable cell there is no path at all.
    EXPECT_FALSE(NavMesh::CalculatePath({-20, 0, -20}, {8.5f, 0, 2.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshQueries, SamplePositionFindsTheNearestWalkablePointWithinItsDistance) {
    engine::testing::World world;
    Field();
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 position;
        float distance;
    };
    const Case cases[] = {
        {{2.2f, 0, 3.3f}, 0.1f, true, {2.2f, 0, 3.3f}, 0.0f},  // on a walkable cell
        {{2.2f, 1, 3.3f}, 2.0f, true, {2.2f, 0, 3.3f}, 1.0f},  // above it
        {{2.2f, 3, 3.3f}, 2.0f, false, {}, 0},                 // above it, out of reach
        {{4.3f, 0, 2.5f}, 1.0f, true, {4.0f, 0, 2.5f}, 0.3f},  // in the wall: its nearest side
        {{4.3f, 2, 2.5f}, 1.0f, false, {}, 0},                 // too far up
        {{-3, 0, 2}, 2.0f, false, {}, 0},                      // off the grid, out of reach
        {{-3, 0, 2}, 5.0f, true, {0, 0, 2}, 3.0f},             // off the grid, within reach
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        ExpectNear(hit.position, c.position);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST(NavMeshQueries, RaycastStopsAtTheEdgeOfTheWalkableArea) {
    engine::testing::World world;
    Field();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({1.5f, 0, 2.5f}, {8.5f, 0, 2.5f}, hit));
    ExpectNear(hit.position, {4, 0, 2.5f});
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0});
    EXPECT_TRUE(NavMesh::Raycast({1.5f, 0, 1.5f}, {1.5f, 0, 9}, hit));  // leaves the grid at z = 5
    ExpectNear(hit.position, {1.5f, 0, 5});
    EXPECT_FALSE(NavMesh::Raycast({1.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, hit));
    ExpectNear(hit.position, {8.5f, 0, 0.5f});
    // A diagonal squeezing between two blocked cells that touch at a corner is blocked.
    auto* grid = GameObject::Create("Diagonal")->AddComponent<engine::NavMeshGrid>();
    grid->SetRows({".#", "#."});  // the last enabled grid is the one used
    EXPECT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, hit));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);  // no corner cutting either
}

TEST(NavMeshAgents, AnAgentWalksToItsDestinationOnTheStepClock) {
    engine::testing::World world;
    Field();
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->set_position({1.5f, 0, 2.5f});
    auto* agent = hero->AddComponent<engine::NavMeshAgent>();
    agent->speed = 3.0f;
    ASSERT_TRUE(agent->SetDestination({8.5f, 0, 2.5f}));
    EXPECT_TRUE(agent->hasPath());
    const float length = Length(agent->path().corners());
    EXPECT_NEAR(agent->remainingDistance(), length, 1e-4f);
    world.Step(3);
    EXPECT_NEAR(agent->remainingDistance(), length - 3.0f * 0.1f, 1e-3f);
    EXPECT_NEAR(agent->velocity().magnitude(), 3.0f, 1e-3f);
    ASSERT_TRUE(world.RunUntil([&] { return !agent->hasPath(); }, 10.0f));
    ExpectNear(hero->transform()->position(), {8.5f, 0, 2.5f});
    EXPECT_NEAR(engine::Time::time(), length / 3.0f, 1.0f / 30.0f + 1e-3f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // It turned toward where it walked (east, at the end).
    EXPECT_GT(Vector3::Dot(hero->transform()->forward(), Vector3::right), 0.5f);

    testsupport::LogCapture logs;
    agent->set_enabled(false);
    EXPECT_FALSE(agent->SetDestination({1.5f, 0, 2.5f}));
    EXPECT_TRUE(logs.Contains("can only be called on an active agent"));
}

// Two agents in each other's way: the walker steps round the one standing on its line and still
// arrives; with avoidance off, or past an agent that matters less, it walks straight through.
TEST(NavMeshAgents, AWalkingAgentKeepsClearOfTheAgentsInItsWay) {
    struct Case {
        const char* what;
        engine::ObstacleAvoidanceType walkerAvoids;
        int standerPriority;
        bool keepsClear;
    } cases[] = {
        {"avoiding one that matters as much", engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance, 50, true},
        {"avoidance off", engine::ObstacleAvoidanceType::NoObstacleAvoidance, 50, false},
        {"one that matters less", engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::World world;
        Field();
        GameObject* walker = GameObject::Create("Walker");
        walker->transform()->set_position({0.5f, 0, 4.5f});
        auto* agent = walker->AddComponent<engine::NavMeshAgent>();
        agent->speed = 3.0f;
        agent->obstacleAvoidanceType = c.walkerAvoids;
        GameObject* stander = GameObject::Create("Stander");
        stander->transform()->set_position({6.0f, 0, 4.5f});  // on the walker's straight line
        auto* still = stander->AddComponent<engine::NavMeshAgent>();
        still->avoidancePriority = c.standerPriority;
        ASSERT_TRUE(agent->SetDestination({9.5f, 0, 4.5f}));
        float closest = 100.0f;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                const Vector3 d = walker->transform()->position() - stander->transform()->position();
                closest = std::min(closest, Vector3(d.x, 0, d.z).magnitude());
                return !agent->hasPath();
            },
            10.0f));
        EXPECT_EQ(closest >= 1.0f - 1e-3f, c.keepsClear) << closest;
        ExpectNear(stander->transform()->position(), {6.0f, 0, 4.5f});  // standing agents are not moved
        EXPECT_NEAR(walker->transform()->position().x, 9.5f, 0.6f);        // and the walker arrives
    }
}

}  // namespace

}  // namespace nav_mesh_test
