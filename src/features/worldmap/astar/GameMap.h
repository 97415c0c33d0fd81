#pragma once
// The tile grid the A* finder searches, with its world placement, and the front door that walks
// straight when the line of sight is free and else searches (optionally smoothing the result).
// Nothing else in the client calls it.
// - GameMap: terrain codes (1 and 9 block every mover), unit types per cell, visit marks and
//   heights, indexed [x, y]. Blocking in order: no mover, outside, terrain 1 or 9, moveFlag
//   (free), no unit (free), the unit's type the mover's (free), else blocked. A straight step
//   costs 10, a diagonal one 14. hasBarrier samples the line between two cell centres at the
//   first centre and every whole coordinate up to the far cell, along the longer axis; any unit
//   blocks it as well as terrain 1 and 9.
// - PathFinderUtil::findPath: two steps for a free line; else a search (Manhattan 10, depth 500),
//   "-------寻不到路：" logged when none is found. floyd merges straight runs and cuts corners.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/worldmap/astar/Astar.h"
#include "platform/engine/Math.h"

namespace game {

class UnitMover final : public Astar::Mover {
public:
    UnitMover(std::string type, int32_t gridNum, bool moveFlag) : type(std::move(type)), gridNum(gridNum), moveFlag(moveFlag) {}
    const std::string& getType() const { return type; }
    int32_t getGridNum() const { return gridNum; }
    bool isMoveFlag() const { return moveFlag; }
    const UnitMover* AsUnitMover() const override { return this; }

private:
    std::string type;
    int32_t gridNum;
    bool moveFlag;
};

class GameMap final : public Astar::TileBasedMap {
public:
    // terrain and elevation hold width x height entries indexed [x * height + y] (x major, as
    // the [x, y] grids they stand for); missing entries count as 0.
    GameMap(std::vector<uint8_t> terrain, std::vector<float> elevation, int32_t width, int32_t height, float tileWidth,
            float tileHeight, float offsetX, float offsetZ);

    int32_t getWidthInTiles() const override { return WIDTH; }
    int32_t getHeightInTiles() const override { return HEIGHT; }
    int getTerrain(int32_t x, int32_t y) const { return terrain[Index(x, y)]; }
    void setTerrain(int32_t x, int32_t y, uint8_t unit) {
        terrain[Index(x, y)] = unit;
        marks[Index(x, y)] = static_cast<uint8_t>((marks[Index(x, y)] & ~kWall) | WallMark(unit));
    }
    const std::vector<uint8_t>& getTerrain() const { return terrain; }
    const std::string& getUnit(int32_t x, int32_t y) const { return units[Index(x, y)]; }
    void setUnit(int32_t x, int32_t y, std::string unit) {
        marks[Index(x, y)] = static_cast<uint8_t>((marks[Index(x, y)] & ~kUnit) | (unit.empty() ? 0 : kUnit));
        units[Index(x, y)] = std::move(unit);
    }
    bool visited1(int32_t x, int32_t y) const { return visited[Index(x, y)] != 0; }
    void pathFinderVisited(int32_t x, int32_t y) override { visited[Index(x, y)] = 1; }
    void clearVisited();
    bool blocked(const Astar::Mover* mover, int32_t x, int32_t y) const override {
        return BlockedFor(mover ? mover->AsUnitMover() : nullptr, x, y);
    }
    // blocked, for a mover already asked for its unit (null: blocked everywhere).
    bool BlockedFor(const UnitMover* unit, int32_t x, int32_t y) const {
        if (!unit) return true;
        if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT) return true;
        return BlockedCell(unit, Index(x, y));
    }
    // BlockedFor and pathFinderVisited for a cell on the grid given by its index x * height + y
    // (the finder numbers its nodes the same way).
    bool BlockedCell(const UnitMover* unit, size_t at) const {
        const uint8_t mark = marks[at];
        if (!unit || (mark & kWall)) return true;
        if (unit->isMoveFlag() || !(mark & kUnit)) return false;
        return units[at] != unit->getType();
    }
    void VisitCell(size_t at) { visited[at] = 1; }
    float getCost(const Astar::Mover*, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const override {
        return StepCost(sx, sy, tx, ty);
    }
    static float StepCost(int32_t sx, int32_t sy, int32_t tx, int32_t ty) { return sx == tx || sy == ty ? 10.0f : 14.0f; }
    bool hasBarrier(int32_t startX, int32_t startY, int32_t endX, int32_t endY) const;
    // The cells under a point given in cell units; those in `exception` dropped.
    std::vector<engine::Vector2> getNodesUnderPoint(double xPos, double yPos, const std::vector<engine::Vector2>* exception) const;
    // The line through the two cells' centres: type 0 its y at x = xy, type 1 its x at y = xy;
    // -1 where the line has no single answer or for another type.
    double getLineFunc(const engine::Vector2& ponit1, const engine::Vector2& point2, int type, double xy) const;
    engine::Vector3 GridToWorldPos(int32_t x, int32_t y) const;
    engine::Vector3 GridToWorldPos(const engine::Vector2& grid) const;
    engine::Vector2 WorldPosToGrid(const engine::Vector3& worldPos) const;
    bool isGridVertex(const engine::Vector3& v) const;
    float getTileWidth() const { return tileWidth; }
    float getTileHeight() const { return tileHeight; }
    // The finder PathFinderUtil::findPath searches this map with (Manhattan 10, depth 500,
    // diagonals), made at the first search and kept; a copy of the map makes its own.
    Astar::AStarPathFinder& Finder();

    const int32_t WIDTH, HEIGHT;

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(HEIGHT) + static_cast<size_t>(y); }
    // What blocks a line of sight: outside the grid, terrain 1 or 9, or any unit.
    bool BlocksLine(int64_t x, int64_t y) const {
        if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT) return true;
        return marks[Index(static_cast<int32_t>(x), static_cast<int32_t>(y))] != 0;
    }
    // Held by one map only: copied or moved, the new map starts without one (the finder keeps a
    // reference to its map).
    struct KeptFinder {
        std::unique_ptr<Astar::AStarPathFinder> finder;
        KeptFinder() = default;
        KeptFinder(const KeptFinder&) {}
        KeptFinder& operator=(const KeptFinder&) {
            finder.reset();
            return *this;
        }
    };
    std::vector<uint8_t> terrain;
    std::vector<std::string> units;
    // Per cell, read first (the texts only then): kWall terrain 1 or 9, kUnit a unit stands there.
    static constexpr uint8_t kWall = 2, kUnit = 1;
    static uint8_t WallMark(uint8_t code) { return code == 1 || code == 9 ? kWall : 0; }
    std::vector<uint8_t> marks;
    std::vector<uint8_t> visited;
    float tileWidth, tileHeight, offsetX, offsetZ;
    std::vector<float> elevation;
    KeptFinder kept;
};

struct PathFinderUtil {
    static std::optional<Astar::Path> findPath(GameMap& map, const engine::Vector2& start, const engine::Vector2& end,
                                               const UnitMover& mover, bool isFloyd);
    static void floyd(const GameMap& gameMap, Astar::Path* path, const UnitMover* mover);
    static void floydVector(engine::Vector2& target, const Astar::Step& n1, const Astar::Step& n2);
};

}  // namespace game
