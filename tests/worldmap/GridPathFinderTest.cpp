// The tile-grid path finder on small maps written here: costs and blocking, the search's refusals
// and neighbour order, cells under a point, line of sight, the straight front door and its depth
// bound, smoothing, the step records, the heuristics and the grid's world placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "features/worldmap/astar/Astar.h"
#include "features/worldmap/astar/GameMap.h"
#include "support/LogCapture.h"

namespace game::grid_path_finder_test {
namespace {

using Astar::Step;
using engine::Vector2;
using engine::Vector3;

// Rows from y = 0 up: '.' free, '#' terrain 1, '9' terrain 9, a letter a unit of that type.
GameMap Map(const std::vector<std::string>& rows, float tile = 1.0f) {
    // The first row sets the width, so there must be at least one row and the others must be no
    // shorter, or the lookups below run past their end.
    const int32_t h = static_cast<int32_t>(rows.size()), w = static_cast<int32_t>(rows[0].size());
    std::vector<uint8_t> terrain(static_cast<size_t>(w * h), 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // Cells are stored column by column, so the index is x * h + y: on a grid 3 high, cell
            // (1, 2) is entry 5. Letters leave the terrain at 0, and only the unit set below
            // occupies their cell.
            terrain[static_cast<size_t>(x * h + y)] = c == '#' ? 1 : c == '9' ? 9 : 0;
        }
    // The second argument, the heights, stays empty, and the world origin is (0, 0). The terrain
    // is moved away here, so the second pass reads the characters from rows again.
    GameMap map(std::move(terrain), {}, w, h, tile, tile, 0, 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c >= 'a' && c <= 'z') map.setUnit(x, y, std::string(1, c));
        }
    return map;
}

// Plain pairs can be compared with literal lists, and the test library can print them when they
// differ.
std::vector<std::pair<int32_t, int32_t>> Cells(const std::vector<Step>& steps) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Step& s : steps) out.emplace_back(s.x, s.y);
    return out;
}

// The casts drop the fraction, so this form suits cells held as whole numbers.
std::vector<std::pair<int32_t, int32_t>> Cells(const std::vector<Vector2>& cells) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Vector2& c : cells) out.emplace_back(static_cast<int32_t>(c.x), static_cast<int32_t>(c.y));
    return out;
}

// A path is valid when it runs from start to target through neighbouring cells free for the mover.
void ExpectValid(const GameMap& map, const Astar::Path& path, const UnitMover& mover, Step from, Step to) {
    const auto& s = path.getSteps();
    // Guards front() and back() below. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.front(), from);
    EXPECT_EQ(s.back(), to);
    // Starts at the second step, so the start cell itself is not tested for being blocked; the
    // search accepts a blocked start. The first two checks allow straight and diagonal neighbours,
    // the third rules out standing still.
    for (size_t i = 1; i < s.size(); ++i) {
        EXPECT_LE(std::abs(s[i].x - s[i - 1].x), 1) << i;
        EXPECT_LE(std::abs(s[i].y - s[i - 1].y), 1) << i;
        EXPECT_FALSE(s[i] == s[i - 1]) << i;
        EXPECT_FALSE(map.blocked(&mover, s[i].x, s[i].y)) << s[i].ToString();
    }
}

// The estimate is 10 for each column and row still to go, so a diagonal neighbour is estimated at
// 20 while the step costs 14. Because it can exceed the real cost, a way found need not be the
// cheapest, and callers should check that it is valid rather than shortest.
Astar::AStarPathFinder Finder(Astar::TileBasedMap& map, int32_t depth = 500, bool diagonal = true) {
    return Astar::AStarPathFinder(map, depth, diagonal, std::make_shared<Astar::ManhattanHeuristic>(10));
}

TEST(GridPathFinder, StepsCostTenStraightAndFourteenDiagonal) {
    GameMap map = Map({"....", "....", "....", "...."});
    const UnitMover m("a", 0, false);
    EXPECT_EQ(map.getCost(&m, 2, 3, 3, 3), 10.0f);
    EXPECT_EQ(map.getCost(&m, 2, 3, 2, 2), 10.0f);
    // The cost depends only on whether both coordinates change: (3, 4) lies outside this four-row
    // grid and is still priced. Blocking is a separate question, put to blocked().
    EXPECT_EQ(map.getCost(&m, 2, 3, 3, 4), 14.0f);
}

TEST(GridPathFinder, CellsAreBlockedByTerrainOneAndNineUnitsOfAnotherTypeAndTheEdges) {
    GameMap map = Map({"#9ba"});
    struct Case {
        const char* name;
        int32_t x;
        const char* type;
        bool moveFlag;
        bool blocked;
    };
    // The flag lets a mover through units of another type, but not through terrain 1 or 9 or over
    // the edge. Along the row, x = 0 to 3 hold terrain 1, terrain 9, a unit "b" and a unit "a".
    const Case cases[] = {
        {"terrain 1", 0, "a", false, true},      {"terrain 1, moveFlag", 0, "a", true, true},
        {"terrain 9, moveFlag", 1, "a", true, true}, {"another unit", 2, "a", false, true},
        {"another unit, moveFlag", 2, "a", true, false}, {"an own unit", 3, "a", false, false},
        {"left of the grid", -1, "a", true, true}, {"right of it", 4, "a", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitMover m(c.type, 0, c.moveFlag);
        EXPECT_EQ(map.blocked(&m, c.x, 0), c.blocked);
    }
    GameMap free = Map({".."});
    const UnitMover m("a", 0, false);
    EXPECT_FALSE(free.blocked(&m, 0, 0));
    EXPECT_TRUE(free.blocked(&m, 0, 1)) << "above the grid";
    EXPECT_TRUE(free.blocked(nullptr, 0, 0)) << "no mover";
}

TEST(GridPathFinder, TheSearchRefusesABlockedTargetAndAStartThatIsTheTargetButSearchesFromABlockedStart) {
    const UnitMover m("a", 0, false);
    GameMap map = Map({"...#", "....", "...."});
    auto blockedTarget = Finder(map).findPath(&m, 0, 0, 3, 0);
    EXPECT_FALSE(blockedTarget.has_value());
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y) EXPECT_FALSE(map.visited1(x, y)) << "refused before any search";
    // PathFinderUtil::findPath differs here: asked for a way from a cell to itself, it answers
    // with that cell twice.
    EXPECT_FALSE(Finder(map).findPath(&m, 1, 1, 1, 1).has_value()) << "the target has no parent";

    GameMap walled = Map({"#...", "....", "...."});
    // Only the target is tested before searching. The start at (0, 0) is a wall, yet it becomes
    // the first step of the way.
    auto fromWall = Finder(walled).findPath(&m, 0, 0, 3, 2);
    ASSERT_TRUE(fromWall.has_value());
    EXPECT_EQ(fromWall->getSteps().front(), Step(0, 0));
    EXPECT_EQ(fromWall->getSteps().back(), Step(3, 2));
}

// A map that records the cells the search looks at, in order.
class RecordingMap final : public Astar::TileBasedMap {
public:
    // Three by three with nothing blocked is the smallest map on which the centre has all eight
    // neighbours, so no edge or wall shortens the recorded order.
    int32_t getWidthInTiles() const override { return 3; }
    int32_t getHeightInTiles() const override { return 3; }
    void pathFinderVisited(int32_t x, int32_t y) override { visits.emplace_back(x, y); }
    bool blocked(const Astar::Mover*, int32_t, int32_t) const override { return false; }
    float getCost(const Astar::Mover*, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const override {
        // The same prices as the grid map: 10 straight, 14 diagonal.
        return sx == tx || sy == ty ? 10.0f : 14.0f;
    }
    std::vector<std::pair<int32_t, int32_t>> visits;
};

TEST(GridPathFinder, NeighboursAreTakenByXThenYWithOrWithoutDiagonals) {
    const UnitMover m("a", 0, false);
    using V = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        bool diagonal;
        V first;
    };
    // The order is x outermost, then y, leaving out the centre (1, 1) itself. Without diagonals
    // the same walk keeps just the cells that share a column or row with it.
    const Case cases[] = {
        {true, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {false, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagonal);
        RecordingMap map;
        Astar::AStarPathFinder finder(map, 500, c.diagonal, std::make_shared<Astar::ClosestHeuristic>());
        ASSERT_TRUE(finder.findPath(&m, 1, 1, 2, 2).has_value());
        // Must be fatal, since the line below builds an iterator that far into visits.
        ASSERT_GE(map.visits.size(), c.first.size());
        // Only the cells looked at from the start are compared. Later visits depend on which node
        // the search takes next, so they are left out.
        EXPECT_EQ(V(map.visits.begin(), map.visits.begin() + static_cast<std::ptrdiff_t>(c.first.size())), c.first);
    }
}

TEST(GridPathFinder, CellsUnderAPointAreThoseWhoseEdgesOrCornerItTouches) {
    GameMap map = Map({"......", "......", "......", "......", "......", "......", "......"});
    using V = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        double x, y;
        V cells;
    };
    // A whole coordinate lies on an edge between two cells and touches both. (3, 5) is a corner of
    // four cells, (3, 5.5) lies on the edge between columns 2 and 3, and (3.5, 5.5) is inside one
    // cell.
    const Case cases[] = {
        {3, 5, {{2, 4}, {3, 4}, {2, 5}, {3, 5}}},
        {3, 5.5, {{2, 5}, {3, 5}}},
        {3.5, 5, {{3, 4}, {3, 5}}},
        {3.5, 5.5, {{3, 5}}},
        {-0.5, 0.5, {{0, 0}}},  // truncated toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(Cells(map.getNodesUnderPoint(c.x, c.y, nullptr)), c.cells);
    }
    // Cells in the list are taken out of the answer and the others keep their order. Of the four
    // cells around (3, 5), this leaves (2, 4) and (3, 5).
    const std::vector<Vector2> except{{3, 4}, {2, 5}};
    EXPECT_EQ(Cells(map.getNodesUnderPoint(3, 5, &except)), (V{{2, 4}, {3, 5}}));
}

TEST(GridPathFinder, TheLineOfSightSamplesTheCentresLineAlongTheLongerAxis) {
    const std::vector<std::string> free(7, "........");
    // (2, 3) to (6, 3): y = 3.5 at x = 2.5, 3, 4, 5, 6: row 3 only.
    for (auto [x, y, blocks] : {std::tuple{4, 3, true}, std::tuple{4, 4, false}, std::tuple{4, 2, false},
                                std::tuple{7, 3, false}, std::tuple{6, 3, true}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        // A new map each time, so exactly one cell is blocked and the answer depends on that cell
        // alone.
        GameMap map = Map(free);
        map.setTerrain(x, y, 1);
        EXPECT_EQ(map.hasBarrier(2, 3, 6, 3), blocks);
    }
    // (2, 3) to (6, 5): y = 0.5 x + 2.25 through the centres (2.5, 3.5) and (6.5, 5.5).
    GameMap map = Map(free);
    EXPECT_DOUBLE_EQ(map.getLineFunc({2, 3}, {6, 5}, 0, 2.5), 3.5);
    EXPECT_DOUBLE_EQ(map.getLineFunc({2, 3}, {6, 5}, 0, 6.5), 5.5);
    // With 0 the function gives y for an x, with 1 it gives x for a y. Here (4.25 - 2.25) / 0.5 =
    // 4.0. Any failure to give one value is reported as -1, as is the unknown kind 2 below.
    EXPECT_DOUBLE_EQ(map.getLineFunc({2, 3}, {6, 5}, 1, 4.25), 4.0);
    EXPECT_EQ(map.getLineFunc({2, 3}, {2, 5}, 0, 1), -1.0) << "a vertical line has no single y";
    // The line runs through the cell centres, so column 2 gives 2.5 and not 2.
    EXPECT_EQ(map.getLineFunc({2, 3}, {2, 5}, 1, 1), 2.5);
    EXPECT_EQ(map.getLineFunc({2, 3}, {6, 3}, 1, 1), -1.0) << "a horizontal line has no single x";
    EXPECT_EQ(map.getLineFunc({2, 3}, {6, 5}, 2, 1), -1.0);
    // At x = 3, 4, 5, 6 the line has y = 3.75, 4.25, 4.75, 5.25. Each of these points lies on a
    // column edge and touches the cells on both sides: x = 4 touches (3, 4) and (4, 4), x = 6
    // touches (5, 5) and (6, 5). The cells (4, 3) and (6, 4) are never touched.
    for (auto [x, y, blocks] : {std::tuple{4, 4, true}, std::tuple{3, 4, true}, std::tuple{4, 3, false},
                                std::tuple{5, 5, true}, std::tuple{6, 4, false}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        GameMap m = Map(free);
        m.setTerrain(x, y, 9);
        EXPECT_EQ(m.hasBarrier(2, 3, 6, 5), blocks);
    }
    GameMap withUnit = Map(free);
    withUnit.setUnit(4, 3, "a");
    // hasBarrier is given no mover, so it cannot tell a unit of the mover's own type from another.
    // A line past an own unit counts as blocked even where the search could walk through.
    EXPECT_TRUE(withUnit.hasBarrier(2, 3, 6, 3)) << "any unit blocks the line";
    EXPECT_FALSE(withUnit.hasBarrier(4, 3, 4, 3)) << "one cell";
}

TEST(GridPathFinder, AFreeLineWalksStraightWithoutSearchingWhateverTheSmoothing) {
    GameMap map = Map({"........", "........", "........"});
    const UnitMover m("a", 0, false);
    for (bool floyd : {false, true}) {
        // The points are cut down to their cells, (1.7, 0.2) to (1, 0) and (6.9, 2.5) to (6, 2).
        // The answer holds just the two ends, so callers can't expect neighbouring steps from a
        // free line.
        auto path = PathFinderUtil::findPath(map, {1.7f, 0.2f}, {6.9f, 2.5f}, m, floyd);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(Cells(path->getSteps()), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {6, 2}}));
    }
    auto same = PathFinderUtil::findPath(map, {2, 2}, {2, 2}, m, false);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(Cells(same->getSteps()), (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {2, 2}}));
    // The search marks the cells it looks at, so a map without marks shows that none was run.
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 3; ++y) EXPECT_FALSE(map.visited1(x, y));
}

// A serpentine: walls on every odd row, open at the right end and the left end by turns.
std::vector<std::string> Serpentine(int32_t width, int32_t height) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < height; ++y) {
        std::string row(static_cast<size_t>(width), y % 2 ? '#' : '.');
        // Rows 1, 5, 9 open at the right end and rows 3, 7, 11 at the left, so each free row has
        // to be walked along to reach the next gap. An odd height ends on a free row.
        if (y % 2) row[static_cast<size_t>(y % 4 == 1 ? width - 1 : 0)] = '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(GridPathFinder, TheSearchFindsValidWaysAroundWallsAndGivesUpBeyondItsDepth) {
    const UnitMover m("a", 0, false);
    GameMap small = Map(Serpentine(8, 7));  // about 30 steps
    auto path = PathFinderUtil::findPath(small, {0, 0}, {0, 6}, m, false);
    ASSERT_TRUE(path.has_value());
    ExpectValid(small, *path, m, {0, 0}, {0, 6});
    // Taking every gap diagonally, the shortest way still has 29 cells: 7 + 6 + 6 + 7 in the free
    // rows and one in each of three gaps.
    EXPECT_GE(path->getSteps().size(), 25u);
    // Marks stay on the map after a search until they are cleared. (1, 0) lies on the only way out
    // of the start, so it was marked before.
    small.clearVisited();
    EXPECT_FALSE(small.visited1(1, 0));

    // Around a unit of another type, diagonals allowed.
    GameMap units = Map({".....", "..b..", ".bbb.", "..b..", "....."});
    // The middle row is closed by units and the mover has no flag to pass them. Diagonal steps
    // allow a way of five cells: (0, 2), (1, 1), (2, 0), (3, 1), (4, 2).
    auto around = PathFinderUtil::findPath(units, {0, 2}, {4, 2}, m, false);
    ASSERT_TRUE(around.has_value());
    ExpectValid(units, *around, m, {0, 2}, {4, 2});

    // A corridor of some 800 steps is beyond the depth of 500.
    GameMap big = Map(Serpentine(40, 41));
    testsupport::LogCapture log;
    // Smoothing is asked for here as well, so this also covers a failed search with nothing to
    // smooth.
    EXPECT_FALSE(PathFinderUtil::findPath(big, {0, 0}, {0, 40}, m, true).has_value());
    EXPECT_TRUE(log.Contains("-------寻不到路：a, (0.0, 0.0), (0.0, 40.0)"));
}

// Scattered walls on 24 x 24 grids: whenever a flood reaches the target, the search finds a valid
// way there (its open list taking nodes out from anywhere as their costs fall).
TEST(GridPathFinder, OnScatteredWallsEveryReachableTargetGetsAValidWay) {
    const UnitMover m("a", 0, false);
    // A fixed seed gives the same grids on every run, so a failing round can be repeated.
    uint32_t seed = 12345;
    // The comma operator stores the new seed first and then returns 15 of its upper bits; the low
    // bits of such a generator repeat after short periods. The unsigned arithmetic wraps by
    // definition.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    int reachable = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> rows(24, std::string(24, '.'));
        for (auto& row : rows)
            for (char& c : row)
                if (next() % 100 < 28) c = '#';
        // The corners are start and target. A wall on the target would be refused at once and the
        // round would test no search.
        rows[0][0] = rows[23][23] = '.';
        GameMap map = Map(rows);
        // The flood, eight ways.
        std::vector<int> seen(24 * 24, 0);
        // Used as a stack. The order in which cells are taken does not change which ones can be
        // reached.
        std::vector<std::pair<int, int>> todo{{0, 0}};
        seen[0] = 1;
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    // The bounds must come first, because they protect the index into seen. Using
                    // the map's own blocked() and allowing diagonals between two walls keeps the
                    // flood to the same rules as the search.
                    if (nx < 0 || ny < 0 || nx >= 24 || ny >= 24 || seen[nx * 24 + ny] || map.blocked(&m, nx, ny)) continue;
                    seen[nx * 24 + ny] = 1;
                    todo.push_back({nx, ny});
                }
        }
        auto path = Finder(map).findPath(&m, 0, 0, 23, 23);
        // Checked both ways: the search must not miss a reachable target, nor claim a way where
        // the flood found none.
        EXPECT_EQ(path.has_value(), seen[23 * 24 + 23] == 1);
        if (path) {
            ++reachable;
            ExpectValid(map, *path, m, {0, 0}, {23, 23});
        }
    }
    EXPECT_GT(reachable, 5) << "the rounds exercise the search";
}

// A map that forwards to a grid map and records the cells the search looks at, in order (so the
// finder asks it through the interfaces, not as the grid map).
class ForwardingMap final : public Astar::TileBasedMap {
public:
    // Keeps a reference, so later changes to the grid are seen through it, and the grid must
    // outlive this object.
    explicit ForwardingMap(GameMap& map) : map(map) {}
    int32_t getWidthInTiles() const override { return map.getWidthInTiles(); }
    int32_t getHeightInTiles() const override { return map.getHeightInTiles(); }
    // Recorded here and not passed on, so a search through this wrapper leaves the grid map's own
    // visited marks untouched.
    void pathFinderVisited(int32_t x, int32_t y) override { visits.emplace_back(x, y); }
    bool blocked(const Astar::Mover* mover, int32_t x, int32_t y) const override { return map.blocked(mover, x, y); }
    float getCost(const Astar::Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const override {
        return map.getCost(mover, sx, sy, tx, ty);
    }
    GameMap& map;
    std::vector<std::pair<int32_t, int32_t>> visits;
};

// The front door keeps one finder per map: each of its searches, and each further search of a
// finder, looks at the same cells in the same order and finds the same way as a new finder on
// the map as it is then, walls and units changed between searches.
TEST(GridPathFinder, AKeptFinderSearchesAsANewOneWouldWhileTheMapChanges) {
    const UnitMover m("a", 0, false);
    uint32_t seed = 777;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (auto& row : rows)
        for (char& c : row)
            if (next() % 100 < 20) c = '#';
    GameMap map = Map(rows);
    ForwardingMap kept(map);
    auto keptFinder = Finder(kept);  // asked through the interfaces
    int found = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Starts lie in columns 0 to 3 and targets in 16 to 19, so they never coincide and are at
        // least 13 columns apart. The random walls below fall in columns 5 to 14, between them.
        const int32_t sx = static_cast<int32_t>(next() % 4), sy = static_cast<int32_t>(next() % 20);
        const int32_t tx = 16 + static_cast<int32_t>(next() % 4), ty = static_cast<int32_t>(next() % 20);
        // Only the terrain is cleared. A unit "b" from an earlier round may still stand on the
        // target, in which case both searches have to refuse alike.
        map.setTerrain(sx, sy, 0);
        map.setTerrain(tx, ty, 0);
        ForwardingMap fresh(map);
        auto expected = Finder(fresh).findPath(&m, sx, sy, tx, ty);
        auto again = keptFinder.findPath(&m, sx, sy, tx, ty);
        // Compared as sequences, so a leftover from an earlier search that merely changed the
        // order would show. The kept list is emptied afterwards because it would otherwise grow
        // over the rounds, while fresh starts empty each time.
        EXPECT_EQ(kept.visits, fresh.visits);
        kept.visits.clear();
        ASSERT_EQ(again.has_value(), expected.has_value());
        auto viaFrontDoor = PathFinderUtil::findPath(map, Vector2(static_cast<float>(sx), static_cast<float>(sy)),
                                                     Vector2(static_cast<float>(tx), static_cast<float>(ty)), m, false);
        if (expected) {
            ++found;
            EXPECT_EQ(Cells(again->getSteps()), Cells(expected->getSteps()));
            ASSERT_TRUE(viaFrontDoor.has_value());
            // The front door answers a free line with its two ends alone. Over 13 columns or more
            // a searched way has more than two steps, so the size tells which of the two happened.
            if (viaFrontDoor->getSteps().size() > 2) {
                EXPECT_EQ(Cells(viaFrontDoor->getSteps()), Cells(expected->getSteps()));
            }
        }
        // The next round's map: a wall across a random column, a unit of another type, a gap.
        const int32_t wx = 5 + static_cast<int32_t>(next() % 10);
        // About two cells in three become wall and the rest are cleared. Changes add up from round
        // to round: units are never removed, and only the last line is certain to leave this
        // column a cell free of terrain.
        for (int32_t y = 0; y < 20; ++y) map.setTerrain(wx, y, next() % 3 ? 1 : 0);
        map.setUnit(static_cast<int32_t>(next() % 20), static_cast<int32_t>(next() % 20), "b");
        map.setTerrain(wx, static_cast<int32_t>(next() % 20), 0);
    }
    EXPECT_GT(found, 3) << "the rounds exercise the search";

    // A copy of a map searched before searches its own cells.
    GameMap open = Map({"....", ".#..", "...."});  // (1, 1) blocks the line, so the front door searches
    ASSERT_TRUE(PathFinderUtil::findPath(open, {0, 1}, {3, 1}, m, false).has_value());
    // Copied after a search on purpose: anything the original keeps for searching must not lead
    // the copy back to the original's cells. The wall over all of column 2 exists only in the
    // copy, so the two have to answer differently.
    GameMap copy = open;
    for (int32_t y = 0; y < 3; ++y) copy.setTerrain(2, y, 1);
    testsupport::LogCapture log;
    EXPECT_FALSE(PathFinderUtil::findPath(copy, {0, 1}, {3, 1}, m, false).has_value()) << "walled off in the copy";
    EXPECT_TRUE(PathFinderUtil::findPath(open, {0, 1}, {3, 1}, m, false).has_value());
}

// The grid map's own searches find the same ways and mark the same cells visited (the start too,
// looked at from the cells around it) as the same search asked through the interfaces, whatever
// the estimate's minimum cost and the depth bound (the last one so deep that the grid map's search
// keeps its costs as the general one does).
TEST(GridPathFinder, TheGridMapsSearchMatchesTheSearchThroughTheInterfaces) {
    const UnitMover m("a", 0, false);
    uint32_t seed = 4242;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    struct Case {
        int32_t minimumCost, depth;
    };
    // A minimum cost of 0 makes the estimate vanish, leaving the cost walked so far to decide,
    // while 1000 lets the estimate outweigh it. The small depths make some searches give up, which
    // both finders must do on the same requests.
    const Case cases[] = {{10, 500}, {0, 500}, {1, 60}, {14, 25}, {1000, 500}, {10, 100000}};
    int found = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "minimum cost " << c.minimumCost << ", depth " << c.depth);
        std::vector<std::string> rows(30, std::string(26, '.'));
        for (auto& row : rows)
            for (char& cell : row) {
                const uint32_t r = next() % 100;
                // Of a hundred draws, 22 give a wall, 3 a unit that blocks, 2 a unit of the
                // mover's own type that does not, and the rest a free cell.
                cell = r < 22 ? '#' : r < 25 ? 'b' : r < 27 ? 'a' : '.';
            }
        GameMap map = Map(rows);
        ForwardingMap through(map);
        const auto estimate = std::make_shared<Astar::ManhattanHeuristic>(c.minimumCost);
        // Both work on the same cells with the same estimate. The first is handed the grid map
        // itself, the second sees it only through the wrapper.
        Astar::AStarPathFinder direct(map, c.depth, true, estimate),
            general(through, c.depth, true, estimate);
        for (int request = 0; request < 8; ++request) {
            SCOPED_TRACE(request);
            // Start and target are left as drawn. They may be blocked or even equal, and then the
            // two searches must agree on refusing.
            const int32_t sx = static_cast<int32_t>(next() % 26), sy = static_cast<int32_t>(next() % 30);
            const int32_t tx = static_cast<int32_t>(next() % 26), ty = static_cast<int32_t>(next() % 30);
            // Both records have to be emptied before each request, or cells from earlier ones
            // would be counted. The general search does not mark the grid, so running it second
            // leaves the direct search's marks intact for the comparison.
            map.clearVisited();
            through.visits.clear();
            const auto a = direct.findPath(&m, sx, sy, tx, ty);
            const auto b = general.findPath(&m, sx, sy, tx, ty);
            ASSERT_EQ(a.has_value(), b.has_value());
            if (a) {
                ++found;
                EXPECT_EQ(Cells(a->getSteps()), Cells(b->getSteps()));
            }
            std::vector<std::pair<int32_t, int32_t>> marked;
            // Walking x outside and y inside produces the pairs already in sorted order, which the
            // comparison with the sorted visits needs.
            for (int32_t x = 0; x < 26; ++x)
                for (int32_t y = 0; y < 30; ++y)
                    if (map.visited1(x, y)) marked.emplace_back(x, y);
            // A cell can be looked at from several neighbours and so be listed more than once,
            // whereas a mark is just set. Sorting first is required, as std::unique drops only
            // adjacent repeats.
            std::sort(through.visits.begin(), through.visits.end());
            through.visits.erase(std::unique(through.visits.begin(), through.visits.end()),
                                 through.visits.end());
            EXPECT_EQ(marked, through.visits);
        }
    }
    EXPECT_GT(found, 12) << "the requests exercise the search";
}

TEST(GridPathFinder, SmoothingMergesStraightRunsThenCutsCornersWhereTheLineIsFree) {
    struct Case {
        const char* name;
        bool wall;  // (1, 1) blocks the line from (3, 1) to (0, 0)
        std::vector<std::pair<int32_t, int32_t>> smoothed;
    };
    // The steps (0, 0), (1, 0), (2, 0) go the same way, so (1, 0) is dropped in both cases. The
    // line between the centres of (0, 0) and (3, 1) then passes exactly through the grid corner
    // (2, 1), which also touches (1, 1): a wall there keeps (2, 0), otherwise it goes too.
    const Case cases[] = {
        {"blocked corner", true, {{0, 0}, {2, 0}, {3, 1}}},
        {"free corner", false, {{0, 0}, {3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMap map = Map({"....", "....", "...."});
        if (c.wall) map.setTerrain(1, 1, 1);
        Astar::Path path;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 1}}) path.appendStep(x, y);
        // Smoothing edits the path in place, so the steps are read from the same object
        // afterwards.
        PathFinderUtil::floyd(map, &path, nullptr);
        EXPECT_EQ(Cells(path.getSteps()), c.smoothed);
    }
    GameMap map = Map({"...."});
    PathFinderUtil::floyd(map, nullptr, nullptr);  // no path: nothing
    Vector2 d;
    // The result is the first step minus the second: 5 - 3 = 2 and 2 - 7 = -5.
    PathFinderUtil::floydVector(d, Step(5, 2), Step(3, 7));
    EXPECT_EQ(d, Vector2(2, -5));
}

TEST(GridPathFinder, StepsPrintCompareAndHashAsTheirRecordsSay) {
    const Step s(2, 3);
    EXPECT_EQ(s.ToString(), "2,3");
    EXPECT_EQ(s.GetHashCode(), 1);
    EXPECT_EQ(s.hashCode(), 6);
    EXPECT_TRUE(s == Step(2, 3));
    EXPECT_FALSE(s == Step(3, 2));
    EXPECT_TRUE(s.Equals(Step(2, 3)));
    // 65536 * 65536 is 2 to the 32nd, whose low 32 bits are all zero. Different steps can
    // therefore share a hash, and equality has to decide.
    EXPECT_EQ(Step(65536, 65536).hashCode(), 0) << "the product wraps";
    EXPECT_EQ(Step(-4, 6).ToString(), "-4,6");
    Astar::Path path;
    path.appendStep(1, 1);
    path.prependStep(0, 0);
    path.appendStep(2, 2);
    // Removal goes by position, not by cell: after the prepend, index 1 is (1, 1).
    path.remove(1);
    path.remove(9);  // no such step: nothing
    EXPECT_EQ(Cells(path.getSteps()), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 2}}));
    // A path put together by hand and never smoothed carries no line numbers.
    EXPECT_FALSE(path.getLineNums().has_value());
}

TEST(GridPathFinder, TheEstimatesAndTheGridsWorldPlacement) {
    GameMap map = Map({"....", "....", "...."});
    const UnitMover m("a", 0, false);
    EXPECT_FLOAT_EQ(Astar::ClosestHeuristic().getCost(map, &m, 0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(Astar::ClosestSquaredHeuristic().getCost(map, &m, 0, 0, 3, 4), 25.0f);
    // The start lies beyond the target on both axes, so the distances must be taken without sign:
    // (3 + 4) * 10 = 70.
    EXPECT_FLOAT_EQ(Astar::ManhattanHeuristic(10).getCost(map, &m, 3, 4, 0, 0), 70.0f);

    std::vector<float> heights(12, 0.0f);
    // Heights use the same column-by-column index as the terrain, x * height + y, here entry 5 of
    // 12.
    heights[1 * 3 + 2] = 7.5f;  // cell (1, 2)
    GameMap placed(std::vector<uint8_t>(12, 0), heights, 4, 3, 2.0f, 3.0f, 10.0f, 20.0f);
    // The position is the middle of the cell: 10 + 1.5 * 2 = 13 across and 20 + 2.5 * 3 = 27.5
    // along z, with the cell's height as y.
    EXPECT_EQ(placed.GridToWorldPos(1, 2), Vector3(13.0f, 7.5f, 27.5f));
    EXPECT_EQ(placed.GridToWorldPos(Vector2(1.9f, 2.2f)), Vector3(13.0f, 7.5f, 27.5f));
    // (13.9 - 10) / 2 = 1.95 gives column 1. (29.9 - 20) / 3 = 3.3 would give row 3, one past the
    // last, and is clamped to 2. The world height plays no part.
    EXPECT_EQ(placed.WorldPosToGrid({13.9f, 99.0f, 29.9f}), Vector2(1, 3 - 1));
    EXPECT_EQ(placed.WorldPosToGrid({0.0f, 0.0f, 0.0f}), Vector2(0, 0)) << "clamped";
    EXPECT_EQ(placed.WorldPosToGrid({99.0f, 0.0f, 99.0f}), Vector2(3, 2)) << "clamped";
    // A vertex lies a whole number of tiles from the origin on both axes: 12 = 10 + 1 * 2 and 26 =
    // 20 + 2 * 3, whatever the height. Below, 12.5 is off in x, and 27 is off in z because 7 is no
    // multiple of 3.
    EXPECT_TRUE(placed.isGridVertex({12.0f, 5.0f, 26.0f}));
    EXPECT_FALSE(placed.isGridVertex({12.5f, 0.0f, 26.0f}));
    EXPECT_FALSE(placed.isGridVertex({12.0f, 0.0f, 27.0f}));
}

}  // namespace
}  // namespace game::grid_path_finder_test
