/*
 * Finds a route between two cells, trying the straight line before any search. The front door
 * samples that line with hasBarrier, which reads the per-cell marks through BlocksLine, and a free
 * line becomes a two-step path without touching the finder. Otherwise the map's kept finder
 * searches, and floyd may then thin the result using the same line test. The line test knows
 * nothing of the mover, so a unit the search would let it pass still bars a straight walk. The
 * rest converts between cell and world coordinates.
 */
#include "features/worldmap/astar/GameMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/Logger.h"

namespace game {

namespace {

// The clamp comes before the cast because casting a double outside the int32 range is undefined.
// Fractions go toward zero, so 2.9 gives 2 and -0.5 gives 0.
int32_t Trunc(double v) { return static_cast<int32_t>(std::trunc(std::clamp(v, -2147483648.0, 2147483647.0))); }

std::string VectorText(const engine::Vector2& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

bool Contains(const std::vector<engine::Vector2>& list, const engine::Vector2& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

// The initialisers lean on the member order in the class: units takes its size from WIDTH and
// HEIGHT, then marks and visited take theirs from units. Terrain and elevation are cut or padded
// to that size before the marks are derived, so every array shares one index.
GameMap::GameMap(std::vector<uint8_t> terrainIn, std::vector<float> elevationIn, int32_t width, int32_t height,
                 float tileWidth, float tileHeight, float offsetX, float offsetZ)
    : WIDTH(std::max(0, width)),
      HEIGHT(std::max(0, height)),
      terrain(std::move(terrainIn)),
      units(static_cast<size_t>(WIDTH) * static_cast<size_t>(HEIGHT)),
      marks(units.size(), 0),
      visited(units.size(), 0),
      tileWidth(tileWidth),
      tileHeight(tileHeight),
      offsetX(offsetX),
      offsetZ(offsetZ),
      elevation(std::move(elevationIn)) {
    terrain.resize(units.size(), 0);
    elevation.resize(units.size(), 0.0f);
    for (size_t at = 0; at < terrain.size(); ++at) marks[at] = WallMark(terrain[at]);
}

void GameMap::clearVisited() { std::fill(visited.begin(), visited.end(), 0); }

// A whole coordinate lies on the edge between two cells, so both sides count: (3, 2.5) gives (2,
// 2) and (3, 2), and a corner gives four. Nothing is checked against the grid, so cells at -1 can
// come back.
std::vector<engine::Vector2> GameMap::getNodesUnderPoint(double xPos, double yPos,
                                                         const std::vector<engine::Vector2>* exception) const {
    const bool xWhole = std::fmod(xPos, 1.0) == 0.0;
    const bool yWhole = std::fmod(yPos, 1.0) == 0.0;
    const float x = static_cast<float>(Trunc(xPos)), y = static_cast<float>(Trunc(yPos));
    std::vector<engine::Vector2> out;
    if (xWhole && yWhole) {
        out = {{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}};
    } else if (xWhole) {
        out = {{x - 1, y}, {x, y}};
    } else if (yWhole) {
        out = {{x, y - 1}, {x, y}};
    } else {
        out = {{x, y}};
    }
    if (exception && !exception->empty())
        out.erase(std::remove_if(out.begin(), out.end(), [&](const engine::Vector2& v) { return Contains(*exception, v); }),
                  out.end());
    return out;
}

double GameMap::getLineFunc(const engine::Vector2& ponit1, const engine::Vector2& point2, int type, double xy) const {
    const float x1 = ponit1.x, y1 = ponit1.y, x2 = point2.x, y2 = point2.y;
    if (x1 == x2) return type == 1 ? static_cast<double>(x1) + 0.5 : -1.0;
    if (y1 == y2) return type == 0 ? static_cast<double>(y1) + 0.5 : -1.0;
    // Upright and level lines have returned by now, so neither this division nor the one by a
    // meets zero. For cells (0, 0) and (2, 1), a is 0.5 and b is 0.25, so type 0 at x = 1 gives
    // 0.75.
    const double a = static_cast<double>(y1 - y2) / static_cast<double>(x1 - x2);
    const double b = (static_cast<double>(y1) + 0.5) - (static_cast<double>(x1) + 0.5) * a;
    if (type == 0) return a * xy + b;
    if (type == 1) return (xy - b) / a;
    return -1.0;
}

bool GameMap::hasBarrier(int32_t startX, int32_t startY, int32_t endX, int32_t endY) const {
    if (startX == endX && startY == endY) return false;
    const engine::Vector2 p1(static_cast<float>(startX), static_cast<float>(startY));
    const engine::Vector2 p2(static_cast<float>(endX), static_cast<float>(endY));
    // The cells getNodesUnderPoint gives for the point, without building its list.
    auto blockedUnder = [&](double x, double y) {
        // Infinity equals its own trunc, hence the finite test; fmod would give NaN there.
        const bool xWhole = std::isfinite(x) && x == std::trunc(x);  // as fmod(x, 1) == 0
        const bool yWhole = std::isfinite(y) && y == std::trunc(y);
        // Held in 64 bits so that cx - 1 cannot overflow at the lowest value Trunc returns.
        const int64_t cx = Trunc(x), cy = Trunc(y);
        if (xWhole && yWhole)
            return BlocksLine(cx - 1, cy - 1) || BlocksLine(cx, cy - 1) || BlocksLine(cx - 1, cy) || BlocksLine(cx, cy);
        if (xWhole) return BlocksLine(cx - 1, cy) || BlocksLine(cx, cy);
        if (yWhole) return BlocksLine(cx, cy - 1) || BlocksLine(cx, cy);
        return BlocksLine(cx, cy);
    };
    // The longer axis is stepped, and a tie goes to y, so the stepped axis always has some length
    // and getLineFunc has a single answer. From (0, 0) to (1, 1) the sample at 1 falls on a corner
    // and tests all four cells, so a diagonal is free only if both flanking cells are.
    const bool alongX = std::abs(endX - startX) > std::abs(endY - startY);
    const int32_t from = alongX ? std::min(startX, endX) : std::min(startY, endY);
    const int32_t to = alongX ? std::max(startX, endX) : std::max(startY, endY);
    auto sample = [&](double i) {
        const double other = getLineFunc(p1, p2, alongX ? 0 : 1, i);
        if (other == -1.0) return true;
        return alongX ? blockedUnder(i, other) : blockedUnder(other, i);
    };
    // This centre sample tests the lower end cell, and the last whole coordinate tests the upper
    // one, so a unit standing on either end blocks the line.
    if (sample(from + 0.5)) return true;
    for (int32_t i = from + 1; i <= to; ++i)
        if (sample(i)) return true;
    return false;
}

// Gives the tile's centre: with offset 10 and width 2, x = 3 lands at 17. The elevation read is
// unchecked, so the cell must be on the grid.
engine::Vector3 GameMap::GridToWorldPos(int32_t x, int32_t y) const {
    return engine::Vector3(offsetX + static_cast<float>(x) * tileWidth + tileWidth * 0.5f, elevation[Index(x, y)],
                           offsetZ + static_cast<float>(y) * tileHeight + tileHeight * 0.5f);
}

engine::Vector3 GameMap::GridToWorldPos(const engine::Vector2& grid) const {
    return GridToWorldPos(Trunc(grid.x), Trunc(grid.y));
}

// Points beyond the grid snap to the nearest edge cell, so the result alone cannot tell that a
// point was outside.
engine::Vector2 GameMap::WorldPosToGrid(const engine::Vector3& worldPos) const {
    const int32_t x = std::clamp(Trunc((worldPos.x - offsetX) / tileWidth), 0, std::max(0, WIDTH - 1));
    const int32_t y = std::clamp(Trunc((worldPos.z - offsetZ) / tileHeight), 0, std::max(0, HEIGHT - 1));
    return engine::Vector2(static_cast<float>(x), static_cast<float>(y));
}

bool GameMap::isGridVertex(const engine::Vector3& v) const {
    return std::fmod(v.x - offsetX, tileWidth) == 0.0f && std::fmod(v.z - offsetZ, tileHeight) == 0.0f;
}

// One finder, with its search state, serves all calls on this map, so two searches must not run on
// it at once.
Astar::AStarPathFinder& GameMap::Finder() {
    if (!kept.finder)
        kept.finder = std::make_unique<Astar::AStarPathFinder>(*this, 500, true, std::make_shared<Astar::ManhattanHeuristic>(10));
    return *kept.finder;
}

// ---- the front door ---------------------------------------------------------------------------

std::optional<Astar::Path> PathFinderUtil::findPath(GameMap& map, const engine::Vector2& start, const engine::Vector2& end,
                                                    const UnitMover& mover, bool isFloyd) {
    const int32_t sx = Trunc(start.x), sy = Trunc(start.y), ex = Trunc(end.x), ey = Trunc(end.y);
    // Equal start and end also count as free, giving a path that holds the same cell twice.
    if (!map.hasBarrier(sx, sy, ex, ey)) {
        Astar::Path path;
        path.appendStep(sx, sy);
        path.appendStep(ex, ey);
        return path;
    }
    std::optional<Astar::Path> path = map.Finder().findPath(&mover, sx, sy, ex, ey);
    if (path && isFloyd) floyd(map, &*path, &mover);
    if (!path) {
        Logger::LogError("-------寻不到路：" + mover.getType() + ", " + VectorText(start) + ", " + VectorText(end));
        return std::nullopt;
    }
    return path;
}

void PathFinderUtil::floydVector(engine::Vector2& target, const Astar::Step& n1, const Astar::Step& n2) {
    target = engine::Vector2(static_cast<float>(n1.x - n2.x), static_cast<float>(n1.y - n2.y));
}

void PathFinderUtil::floyd(const GameMap& gameMap, Astar::Path* path, const UnitMover*) {
    if (!path) return;
    std::vector<Astar::Step> steps = path->getSteps();
    int32_t n = static_cast<int32_t>(steps.size());
    if (n > 2) {
        engine::Vector2 direction, d;
        floydVector(direction, steps[static_cast<size_t>(n - 1)], steps[static_cast<size_t>(n - 2)]);
        // Walks back from the end, so an erase never shifts the steps still to be read. Only equal
        // differences merge: (0,0), (1,1), (2,2), (3,2) becomes (0,0), (2,2), (3,2).
        for (int32_t i = n - 3; i >= 0; --i) {
            floydVector(d, steps[static_cast<size_t>(i + 1)], steps[static_cast<size_t>(i)]);
            if (d.x == direction.x && d.y == direction.y) {
                steps.erase(steps.begin() + (i + 1));
            } else {
                direction = d;
            }
        }
    }
    n = static_cast<int32_t>(steps.size());
    int32_t i = n - 1;
    while (i > 0) {
        bool cut = false;
        // Tries the earliest step first, so the longest cut to step i wins. Neighbours are left
        // out, having nothing between them.
        for (int32_t k = 0; k <= i - 2; ++k) {
            const Astar::Step& far = steps[static_cast<size_t>(i)];
            const Astar::Step& near = steps[static_cast<size_t>(k)];
            if (!gameMap.hasBarrier(far.x, far.y, near.x, near.y)) {
                // Drops what lies strictly between k and i. The far and near references are stale
                // after this, and i resumes below k; a cut back to step 0 makes it -1 and ends the
                // loop.
                steps.erase(steps.begin() + (k + 1), steps.begin() + i);
                i = k - 1;
                cut = true;
                break;
            }
        }
        if (!cut) --i;
    }
    path->setSteps(std::move(steps));
}

}  // namespace game
