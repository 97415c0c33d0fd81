// Path finding on a navigation grid: paths round walls with their exact corners, refused
// diagonals and closed rooms, rays with their hit points and normals, sampling within a radius,
// obstacles switched on and off, bad grids, and an agent walking a grid from a scene file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../TempFolder.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace path_finding_test {

namespace {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

// Builds a grid component on a new object, so a World must exist before the call. Row 0 of the
// text lies at the lowest z and column 0 at the lowest x: with cell size 1, column 3 of row 2
// covers x 3 to 4 and z 2 to 3. '.' is walkable and '#' blocked. With no heights given, the whole
// grid lies at the one height. A refused grid fails the test but is still returned, since EXPECT
// does not stop the caller.
kits::NavigationGrid* Grid(const std::vector<std::string>& rows, float cellSize = 1.0f, float height = 0.0f,
                           const std::vector<std::vector<float>>& heights = {}) {
    auto* grid = GameObject::Create("Ground")->AddComponent<kits::NavigationGrid>();
    grid->cellSize = cellSize;
    std::string error;
    EXPECT_TRUE(grid->Configure(rows, height, heights, error)) << error;
    return grid;
}

// Points are compared as text so that a failure prints the whole path. %g keeps six significant
// digits, which hides rounding noise in the last bits of a float but would show a negative zero as
// "-0".
std::string Text(const std::vector<Vector3>& corners) {
    std::string out;
    for (const Vector3& c : corners) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%g %g %g)", c.x, c.y, c.z);
        out += buf;
    }
    return out;
}

// A failed query gives an empty list, which Text turns into an empty string. That is how the
// tables below write "no path".
std::vector<Vector3> Corners(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) return {};
    return path.corners();
}

// The legs of a path never cross a blocked cell.
void ExpectClearLegs(const std::vector<Vector3>& corners) {
    // Starts at the second corner, since a leg needs two ends. An empty path therefore passes
    // without a check, which lets the cases with no path use the same call.
    for (size_t i = 1; i < corners.size(); ++i) {
        NavMeshHit hit;
        EXPECT_FALSE(NavMesh::Raycast(corners[i - 1], corners[i], hit)) << "leg " << i << " of " << Text(corners);
    }
}

// One walk on its own grid. The points are in world units, so with cell size 1 the cell centres
// end in .5.
struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    Vector3 from, to;
    std::string corners;  // "" when there is no path
};

TEST(PathFindingPaths, ShortestPathsReducedToTheirCorners) {
    // The first two cases have a mirror route of the same length, and the expected corners pin
    // which one is taken: round the single wall by row 4 rather than row 0, and out of the U by
    // the east side. A diagonal step needs both cells beside it free. That is why the way through
    // the gap runs straight from (3.5, 1.5) to (3.5, 3.5), and why two cells that touch only at a
    // corner are not joined. The last case shows that the ends are the given points, not their
    // cell centres.
    const PathCase cases[] = {
        {"round one wall",
         {".......",
          "...#...",
          "...#...",
          "...#...",
          "......."},
         {1.5f, 0, 2.5f}, {5.5f, 0, 2.5f}, "(1.5 0 2.5)(2.5 0 4.5)(4.5 0 4.5)(5.5 0 2.5)"},
        {"out of a U",
         {".......",
          ".#####.",
          ".#...#.",
          ".#...#.",
          "......."},
         {3.5f, 0, 2.5f}, {3.5f, 0, 0.5f}, "(3.5 0 2.5)(4.5 0 4.5)(6.5 0 4.5)(6.5 0 0.5)(3.5 0 0.5)"},
        {"through a one-cell gap",
         {".......",
          ".......",
          "###.###",
          ".......",
          "......."},
         {0.5f, 0, 0.5f}, {6.5f, 0, 4.5f}, "(0.5 0 0.5)(3.5 0 1.5)(3.5 0 3.5)(6.5 0 4.5)"},
        {"into a closed room",
         {".......",
          ".###...",
          ".#.#...",
          ".###...",
          "......."},
         {5.5f, 0, 0.5f}, {2.5f, 0, 2.5f}, ""},
        {"between two blocked corners",
         {".#",
          "#."},
         {0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, ""},
        {"to a target off the grid",
         {"...",
          "..."},
         {0.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, ""},
        {"to a blocked cell",
         {"..#"},
         {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, ""},
        {"in the open",
         {"....",
          "...."},
         {0.2f, 0, 0.2f}, {3.7f, 0, 1.6f}, "(0.2 0 0.2)(3.7 0 1.6)"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that the grid of the case before cannot answer this query.
        engine::testing::World world;
        Grid(c.rows);
        const std::vector<Vector3> corners = Corners(c.from, c.to);
        EXPECT_EQ(Text(corners), c.corners);
        ExpectClearLegs(corners);
    }
}


TEST(PathFindingPaths, CornersTakeTheHeightOfTheirCells) {
    engine::testing::World world;
    // The blocked cells carry height 9, so a height taken from the wrong cell would show as 14.
    // The way up column 0 and along row 2 is equally long; the expected text pins the one along
    // row 0.
    auto* grid = Grid({".....", ".###.", "....."}, 2.0f, 0.0f, {{0, 0, 0, 0, 4}, {1, 9, 9, 9, 1}, {2, 2, 2, 2, 3}});
    // The grid is moved after it was configured, and the queries must follow. World x 11 is 1 unit
    // into the grid and falls in column 0; x 19 is 9 units in and, with cells 2 wide, falls in
    // column 4. The query points have y 0, yet the answer takes its y from the grid.
    grid->transform()->set_position({10, 5, 0});
    // Along row 0 and up past the wall's end: the corner cell (4, 0) lies at 5 + 4, the target's at 5 + 3.
    EXPECT_EQ(Text(Corners({11, 0, 1}, {19, 0, 5})), "(11 5 1)(19 9 1)(19 8 5)");
}

TEST(PathFindingPaths, AnObstacleBlocksItsCellsFromTheNextQueryOnAndNotAfterItIsOff) {
    engine::testing::World world;
    Grid({".....", ".....", "....."});
    auto* box = GameObject::Create("Cart")->AddComponent<engine::NavMeshObstacle>();
    // Size is the full extent round the object's position: 3 deep at z 1.5 reaches from z 0 to 3,
    // which is rows 0 to 2.
    box->size = {1, 1, 3};
    box->transform()->set_position({2.5f, 0, 1.5f});  // covers column 2 entirely
    EXPECT_EQ(Text(Corners({0.5f, 0, 1.5f}, {4.5f, 0, 1.5f})), "");
    box->size = {1, 1, 2};
    // Now the box ends at z 2 exactly. Row 2 only touches it and must stay open, as must columns 1
    // and 3 at its sides, or the way round through (1.5, 2.5) and (3.5, 2.5) would not exist. No
    // frame is run between the change and the query.
    box->transform()->set_position({2.5f, 0, 1.0f});  // rows 0 and 1 of column 2
    EXPECT_EQ(Text(Corners({0.5f, 0, 0.5f}, {4.5f, 0, 0.5f})), "(0.5 0 0.5)(1.5 0 2.5)(3.5 0 2.5)(4.5 0 0.5)");
    box->set_enabled(false);
    EXPECT_EQ(Text(Corners({0.5f, 0, 0.5f}, {4.5f, 0, 0.5f})), "(0.5 0 0.5)(4.5 0 0.5)");
}

// What a ray reports. A free ray gives its target as the position and a zero normal. A ray that
// starts on a blocked cell or off the grid is blocked where it starts, also with a zero normal, as
// it entered through no side.
struct RayCase {
    const char* name;
    Vector3 from, to;
    bool blocked;
    Vector3 position, normal;
};

TEST(PathFindingRays, TheFirstBlockedCellOrEdgeStopsARay) {
    engine::testing::World world;
    Grid({"......",
          "...#..",
          "......"});
    // The blocked cell covers x 3 to 4 and z 1 to 2, so a ray from the west stops at x 3 and one
    // from the north at z 2. The normal points back towards the side the ray came from. Leaving
    // the grid counts as a hit too: the six columns end at x 6, with the normal pointing back
    // inside.
    const RayCase cases[] = {
        {"into the wall from the west", {0.5f, 0, 1.5f}, {5.5f, 0, 1.5f}, true, {3, 0, 1.5f}, {-1, 0, 0}},
        {"into the wall from the north", {3.5f, 0, 2.75f}, {3.5f, 0, 0.25f}, true, {3.5f, 0, 2}, {0, 0, 1}},
        {"out over the east edge", {4.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, true, {6, 0, 0.5f}, {-1, 0, 0}},
        {"free along the south row", {0.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, false, {5.5f, 0, 0.5f}, {0, 0, 0}},
        {"from inside the wall", {3.5f, 0, 1.5f}, {0.5f, 0, 1.5f}, true, {3.5f, 0, 1.5f}, {0, 0, 0}},
        {"from off the grid", {-2, 0, 1.5f}, {0.5f, 0, 1.5f}, true, {-2, 0, 1.5f}, {0, 0, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Raycast(c.from, c.to, hit), c.blocked);
        // Position and normal are compared for free rays as well, so the hit must be filled in
        // even when nothing was struck.
        EXPECT_EQ(Text({hit.position, hit.normal}), Text({c.position, c.normal}));
        if (c.blocked) {
            // The distance is measured in the ground plane, hence both y values are set to 0. For
            // a ray that starts blocked it is 0.
            EXPECT_NEAR(hit.distance, (Vector3(c.position.x, 0, c.position.z) - Vector3(c.from.x, 0, c.from.z)).magnitude(),
                        1e-4f);
        }
    }
}

TEST(PathFindingRays, ALineThroughTwoBlockedCornersIsStopped) {
    engine::testing::World world;
    // The ray passes exactly through (1, 1), the point shared by all four cells. Path finding
    // refuses this diagonal, so the ray must refuse it as well, or a leg could be called clear
    // where no path may go.
    Grid({".#",
          "#."});
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, hit));
    EXPECT_EQ(Text({hit.position}), "(1 0 1)");
}

TEST(PathFindingSamples, TheNearestWalkablePointWithinTheRadiusInTheGroundPlane) {
    engine::testing::World world;
    // The one walkable cell is column 4 of row 2, covering x 4 to 5 and z 2 to 3, at height 2.
    auto* grid = Grid({"#####", "#####", "####."}, 1.0f, 2.0f);
    (void)grid;
    NavMeshHit hit;
    // On a walkable cell: the point itself at its cell's height.
    ASSERT_TRUE(NavMesh::SamplePosition({4.5f, 40, 2.5f}, hit, 0.1f));
    EXPECT_EQ(Text({hit.position}), "(4.5 2 2.5)");
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    // 20 m west of the only walkable cell: found within 20 m (height does not count), not within 19.
    ASSERT_TRUE(NavMesh::SamplePosition({-16, 0, 2.5f}, hit, 20.0f));
    EXPECT_EQ(Text({hit.position}), "(4 2 2.5)");
    // The bound is inclusive: a point at exactly the radius is found. Had the height difference of
    // 2 counted, the distance would be about 20.1 and the sample would have failed.
    EXPECT_FLOAT_EQ(hit.distance, 20.0f);
    EXPECT_FALSE(NavMesh::SamplePosition({-16, 0, 2.5f}, hit, 19.0f));
    // The same hit held a success just before, so a failed sample has to clear the flag rather
    // than leave the old answer standing.
    EXPECT_FALSE(hit.hit);
}

// The nearest walkable point, checked against a scan of every cell in row order (z, then x; the
// first of equal distances wins): sources inside cells, on their edges and corners, next to walls
// and off the grid. Each cell's height names it, so the winning cell shows in the answer.
TEST(PathFindingQueries, SamplePositionAgreesWithAScanOfEveryCell) {
    engine::testing::World world;
    const std::vector<std::string> rows = {"..#..", ".##..", "...#.", "#...."};
    // The height is ten times the row plus the column, so 12 means row 1, column 2. This stays
    // unique while a row has at most ten cells.
    std::vector<std::vector<float>> heights(rows.size(), std::vector<float>(rows[0].size()));
    for (size_t z = 0; z < rows.size(); ++z)
        for (size_t x = 0; x < rows[z].size(); ++x) heights[z][x] = static_cast<float>(z * 10 + x);
    auto* grid = Grid(rows, 2.0f, 0.0f, heights);
    // The grid covers x 0 to 10 and z 0 to 8. The values are used for both axes and include points
    // beyond both sides, the outer edges, cell borders such as 2, 4 and 6, and points inside
    // cells.
    const float probes[] = {-3.0f, 0.0f, 0.5f, 2.0f, 3.0f, 4.0f, 4.25f, 6.0f, 7.5f, 8.0f, 10.0f, 13.0f};
    for (float sx : probes)
        for (float sz : probes) {
            double best = std::numeric_limits<double>::infinity();
            double bx = 0, bz = 0;
            float by = 0;
            for (size_t z = 0; z < rows.size(); ++z)
                for (size_t x = 0; x < rows[z].size(); ++x) {
                    if (rows[z][x] != '.') continue;
                    // Clamping the probe to the cell's square gives the cell's nearest point. For
                    // the probe (4.25, 0.5), which lies in the blocked column 2 of row 0, column 1
                    // gives (4, 0.5): distance 0.25 and height 1.
                    const double qx = std::clamp<double>(sx, 2.0 * x, 2.0 * x + 2), qz = std::clamp<double>(sz, 2.0 * z, 2.0 * z + 2);
                    const double d = (qx - sx) * (qx - sx) + (qz - sz) * (qz - sz);
                    // Strictly less, so the first cell in row order keeps a tie. The probe (2, 2)
                    // is a corner shared by three walkable cells, and column 0 of row 0 must win
                    // with height 0.
                    if (d < best) {
                        best = d;
                        bx = qx;
                        bz = qz;
                        by = heights[z][x];
                    }
                }
            NavMeshHit hit;
            SCOPED_TRACE(std::to_string(sx) + ", " + std::to_string(sz));
            // The radius of 30 is larger than any distance here, so a sample must be found for
            // each probe. The call goes to the grid itself, which takes the radius before the hit,
            // unlike NavMesh.
            ASSERT_TRUE(grid->SamplePosition({sx, 5, sz}, 30.0f, hit));
            EXPECT_FLOAT_EQ(hit.position.x, static_cast<float>(bx));
            EXPECT_FLOAT_EQ(hit.position.z, static_cast<float>(bz));
            EXPECT_FLOAT_EQ(hit.position.y, by);
            EXPECT_NEAR(hit.distance, std::sqrt(best), 1e-4);
        }
}

TEST(PathFindingQueries, NotANumberAnswersNoPathNoHitPointAndNoSample) {
    engine::testing::World world;
    Grid({"...", "..."});
    // Comparisons with a NaN are false, so a plain range check may let one through. The queries
    // below put it in different coordinates and in the radius.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({nan, 0, 0.5f}, {2.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    // A NaN in y alone is enough to refuse the path, although height does not choose the cell.
    EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {2.5f, nan, 0.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {nan, 0, 0.5f}, hit));  // never a free way
    // The ray is reported as blocked, yet hit.hit is false because there is no point to give.
    // Callers that need a position must look at both.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, nan}, hit, 5.0f));
    EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, 0.5f}, hit, nan));
}

TEST(PathFindingQueries, RepeatedQueriesGiveTheSameAnswerAndSearchLittleInTheOpen) {
    engine::testing::World world;
    std::vector<std::string> rows(64, std::string(64, '.'));
    // Column 32 is blocked from row 8 to row 55, leaving eight free rows at either end. From row
    // 30 the way round by row 7 is shorter than by row 56, so the search has a clear best answer
    // but must go far to find it.
    for (int z = 8; z < 56; ++z) rows[static_cast<size_t>(z)][32] = '#';
    auto* grid = Grid(rows);
    std::vector<Vector3> first, again;
    ASSERT_TRUE(grid->FindPath({10.5f, 0, 30.5f}, {50.5f, 0, 30.5f}, first));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(grid->FindPath({10.5f, 0, 30.5f}, {50.5f, 0, 30.5f}, again));
        // The same vector is passed again each time, so corners left from the last answer would
        // show up as a longer text.
        EXPECT_EQ(Text(again), Text(first));
    }
    ASSERT_TRUE(grid->FindPath({0.5f, 0, 0.5f}, {20.5f, 0, 0.5f}, again));
    // Row 0 is free from column 0 to column 20, which is 21 cells. The count covers just the
    // latest search: one more would mean a cell beside the straight way was expanded, or that the
    // count was carried over from the longer searches above.
    EXPECT_EQ(grid->lastExpanded(), 21);  // the guide keeps the search on the straight way
}

// The json is a fragment pasted into the component's object after its type, so it must be a valid
// list of members. The reason is searched for as a part of the logged line.
struct BadGrid {
    const char* name;
    const char* json;
    const char* reason;
};

TEST(PathFindingGrid, ABadGridIsRefusedNamingSceneAndNodeAndTheSceneHasNoNavigation) {
    const BadGrid cases[] = {
        {"unequal rows", R"("rows": ["...", ".."])", "row 1 has 2 cells, row 0 has 3"},
        {"an unknown cell", R"("rows": ["..x"])", "unknown cell 'x' in row 0"},
        {"a cell size of 0", R"("cellSize": 0, "rows": ["..."])", "cellSize must be above 0"},
        {"a negative cell size", R"("cellSize": -1, "rows": ["..."])", "cellSize must be above 0"},
        {"heights of the wrong count", R"("rows": ["..."], "heights": [1, 2])", "one number per cell"},
    };
    for (const BadGrid& c : cases) {
        SCOPED_TRACE(c.name);
        servicestest::TempFolder res;
        res.Write("Scenes/Field.scene.json", std::string(R"({ "name": "Field", "roots": [
            { "name": "Ground", "components": [ { "type": "NavigationGrid", )") + c.json + R"( } ] } ] })");
        engine::testing::World::Options o;
        o.resourcesRoot = res.path();
        engine::testing::World world(o);
        testsupport::LogCapture log;
        // The scene itself still loads; the bad component costs its navigation and one logged
        // error, nothing more.
        ASSERT_TRUE(engine::SceneManager::LoadScene("Field"));
        // An assertion, because the next line reads the first entry. Exactly one also means that
        // the fault is not reported twice.
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string line = log.Errors()[0];
        EXPECT_NE(line.find("Field"), std::string::npos) << line;
        EXPECT_NE(line.find("Ground"), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        NavMeshPath path;
        NavMeshHit hit;
        // With the grid refused, there is no path, no sample even within 10 units, and a blocked
        // ray. The points would lie on free cells in most of the cases had the rows been accepted.
        EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, NavMesh::AllAreas, path));
        EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, 0.5f}, hit, 10.0f));
        EXPECT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, hit));
    }
}

TEST(PathFindingSeam, AnAgentWalksRoundTheWallOfASceneGridAndTheSeamIsGivenBackAfterwards) {
    servicestest::TempFolder res;
    res.Write("Scenes/Camp.scene.json", R"({ "name": "Camp", "roots": [
        { "name": "Ground", "position": [10, 0, 0], "components": [ { "type": "NavigationGrid", "cellSize": 2,
            "height": 1, "rows": [ ".......", "...#...", "...#...", "...#...", "......." ] } ] },
        { "name": "Hero", "position": [13, 1, 5], "components": [ { "type": "NavMeshAgent", "speed": 6 } ] } ] })");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    {
        // The inner scope ends this world, and the scene's grid with it, before the second world
        // is made.
        engine::testing::World world(o);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Camp"));
        world.Step();
        auto* agent = world.Find("Hero")->GetComponent<engine::NavMeshAgent>();
        NavMeshPath path;
        ASSERT_TRUE(agent->CalculatePath({21, 0, 5}, path));
        // The ground starts at x 10 with cells 2 wide, so the hero at x 13, z 5 stands in column 1
        // of row 2 and the target in column 5. The wall in column 3 is passed by row 4, at z 9.
        // Each y is the grid's height of 1, though the target was given with 0.
        EXPECT_EQ(Text(path.corners()), "(13 1 5)(15 1 9)(19 1 9)(21 1 5)");
        ASSERT_TRUE(agent->SetDestination({21, 0, 5}));
        // The path is about 12.9 units long, a little over 2 seconds at speed 6, so the limit of 5
        // seconds leaves room. hasPath turns false on arrival.
        ASSERT_TRUE(world.RunUntil([&] { return !agent->hasPath(); }, 5.0f));
        EXPECT_EQ(Text({agent->transform()->position()}), "(21 1 5)");
    }
    // Without a kit grid the engine's own provider answers again.
    engine::testing::World world;
    auto* own = GameObject::Create("Walkable")->AddComponent<engine::NavMeshGrid>();
    own->SetRows({"..."});
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, NavMesh::AllAreas, path));
}

}  // namespace

namespace {

// Seekers: results come in a later frame, in the order of the requests of all seekers; a newer
// request of one seeker supersedes its pending one; a seeker destroyed meanwhile gets nothing;
// the grid's answer starts at the start and ends at the end, and a way that does not exist is an
// error with no positions.
TEST(PathFindingSeekers, ResultsComeLaterInRequestOrderAndANewerRequestSupersedes) {
    engine::testing::World world;
    // Requests wait in a queue shared by all seekers, so what an earlier test left behind must go
    // first, or its callbacks would run here.
    kits::Seeker::ClearPending();
    // Row 3 is blocked from side to side and cuts off row 4, the target of the second request of
    // b.
    Grid({".....", ".###.", ".....", "#####", "....."});
    auto* a = GameObject::Create("a")->AddComponent<kits::Seeker>();
    auto* b = GameObject::Create("b")->AddComponent<kits::Seeker>();
    auto* c = GameObject::Create("c")->AddComponent<kits::Seeker>();
    std::vector<std::string> got;
    std::vector<Vector3> aPath;
    bool unreachable = false;
    // Made first and then replaced. The callback must not run, and the later request takes a new
    // place in the queue: had it kept the old one, "b" would come before "a" below.
    b->StartPath({0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, [&](const kits::Path&) { got.push_back("b old"); });
    a->StartPath({0.5f, 0, 0.5f}, {4.5f, 0, 2.5f}, [&](const kits::Path& p) {
        got.push_back("a");
        aPath = p.vectorPath;
    });
    c->StartPath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, [&](const kits::Path&) { got.push_back("c"); });
    b->StartPath({0.5f, 0, 0.5f}, {0.5f, 0, 4.5f}, [&](const kits::Path& p) {
        got.push_back("b");
        unreachable = p.error && p.vectorPath.empty();
    });
    // Destroyed while its request waits, so "c" must not appear among the results.
    engine::DestroyImmediate(c->gameObject());
    EXPECT_TRUE(got.empty()) << "nothing inside the request";
    EXPECT_TRUE(a->IsPending());
    world.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
    ASSERT_GE(aPath.size(), 2u);
    EXPECT_EQ(aPath.front(), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(aPath.back(), Vector3(4.5f, 0, 2.5f));
    EXPECT_TRUE(unreachable) << "the wall row closes the far side";
    EXPECT_FALSE(a->IsPending());

    // A request made inside a callback waits for the next frame.
    kits::ScriptedPathService scripted;
    // One list of positions per request, handed out in order: the first answer has one point, the
    // second two.
    scripted.results = {{{1, 0, 1}}, {{2, 0, 2}, {3, 0, 3}}};
    // The service is set for all seekers and held by pointer to a local here, which is why it is
    // set back to null at the end.
    kits::Seeker::SetService(&scripted);
    int calls = 0;
    a->StartPath({0, 0, 0}, {1, 0, 1}, [&](const kits::Path&) {
        ++calls;
        a->StartPath({1, 0, 1}, {3, 0, 3}, [&](const kits::Path& p) {
            ++calls;
            EXPECT_EQ(p.vectorPath.size(), 2u);
        });
    });
    world.Step();
    // The frame that answers the outer request must not go on to the one made inside its callback.
    // Otherwise a seeker that asks again on each answer could keep a single frame busy without
    // end.
    EXPECT_EQ(calls, 1);
    world.Step();
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(scripted.requests.size(), 2u);
    EXPECT_EQ(scripted.requests[1].end, Vector3(3, 0, 3));
    kits::Seeker::SetService(nullptr);
}

}  // namespace

}  // namespace path_finding_test
