#pragma once
// Path finding on a navigation grid. A scene holds one `NavigationGrid` (the last enabled one
// answers); while one is enabled the kit's provider fills the engine's navigation seam
// (engine::NavMesh::SetProvider), so NavMesh and NavMeshAgent queries walk this grid.
//
// The grid: cells of cellSize x cellSize on x and z from the corner `origin` (added to the
// object's position); row i covers z from corner.z + i * cellSize, column j x from
// corner.x + j * cellSize. '.' is walkable, '#' blocked. The ground height of a cell is
// corner.y plus "height" (one for every cell) or "heights" (one row of numbers per row).
// Cells under the footprint of an enabled NavMeshObstacle count as blocked from the next
// query on.
//
// Queries (all deterministic; buffers are kept between queries, so a query allocates only
// what it returns):
//   FindPath      A* over 8 neighbours with the octile distance as guide; a diagonal step needs
//                 both cells beside it walkable; equal keys go by the order the neighbours were
//                 opened (E, N, W, S, NE, NW, SW, SE). The cells are reduced by line of sight
//                 to corners: start first, target last, each at the height of its cell. Start
//                 and target must lie on walkable cells; no path into an area that cannot be
//                 reached.
//   Raycast       the first blocked cell or grid edge on the way from a to b: the hit is on that
//                 boundary with its normal; false when the way is free; a start off the walkable
//                 cells is blocked at the start.
//   SamplePosition the nearest walkable point within a radius, measured in the ground plane,
//                 at its cell's height; none beyond the radius.
// NaN or infinite coordinates answer no path, no hit point and no sample.
//
// Prefab properties: "origin" [x, y, z], "cellSize" (1, above 0), "rows" [ "..#.", ... ] (equal
// lengths), "height" (0) or "heights" [[...], ...]. A bad description is refused with its reason
// (scene and node named) and leaves the grid without cells: queries answer as without
// navigation.
//
// Seeker: a requester of paths on an object (the world map's walkers). StartPath(start, end,
// callback) asks the path service (by default a search on NavigationGrid::current()); the
// callback gets the result in a LATER frame (at the frame hooks' phase), results of all seekers
// in the order of their requests. A newer request of the same seeker supersedes its pending one
// (whose callback never runs); a seeker destroyed meanwhile gets nothing. A result's vectorPath
// starts at the start position and ends at the end; a failed search has `error` set and an empty
// vectorPath. ScriptedPathService answers requests from a list (tests).
//
// NodeLink: marks a route point's link to a far end ("End": a reference to an object of the same
// scene root, else the point's child "End").
//
// Sections: the grid | queries | the seam | seekers
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"

namespace kits {

using engine::Vector3;

class NavigationGrid : public engine::Behaviour {
public:
    Vector3 origin;
    float cellSize = 1.0f;

    // ---- the grid ----
    // Sets the cells; heights empty: every cell at `height`. False (with the reason) when the
    // rows are empty or unequal, a character is unknown, the heights do not match the rows or
    // the cell size is not above 0; the grid then has no cells.
    bool Configure(const std::vector<std::string>& rows, float height, const std::vector<std::vector<float>>& heights,
                   std::string& error);
    bool valid() const { return width_ > 0 && depth_ > 0; }
    int width() const { return width_; }
    int depth() const { return depth_; }
    Vector3 Corner() const;
    // Walkable by the grid and the obstacles as of the last query; false outside.
    bool IsWalkable(int x, int z) const {
        if (x < 0 || z < 0 || x >= width_ || z >= depth_) return false;
        const size_t i = Index(x, z);
        return walkable_[i] != 0 && covered_[i] == 0;
    }
    float CellHeight(int x, int z) const;  // world height
    Vector3 CellCentre(int x, int z) const;

    static NavigationGrid* current();

    // ---- queries ----
    bool FindPath(const Vector3& start, const Vector3& target, std::vector<Vector3>& corners);
    bool Raycast(const Vector3& source, const Vector3& target, engine::NavMeshHit& hit);
    bool SamplePosition(const Vector3& source, float maxDistance, engine::NavMeshHit& hit);
    // Cells opened by the last FindPath (for tests and tuning).
    int lastExpanded() const { return lastExpanded_; }

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Rect {
        int x0, z0, x1, z1;
        bool operator==(const Rect&) const = default;
    };
    void RefreshObstacles();
    int CellX(float wx) const;
    int CellZ(float wz) const;
    bool Sight(const Vector3& a, const Vector3& b) const;
    bool SampleInOwnCell(const Vector3& source, const Vector3& corner, int cx, int cz, engine::NavMeshHit& hit) const;
    size_t Index(int x, int z) const { return static_cast<size_t>(z) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

    int width_ = 0;
    int depth_ = 0;
    std::vector<uint8_t> walkable_;   // by the rows
    std::vector<float> heights_;      // world offset from the corner per cell
    std::vector<uint16_t> covered_;   // obstacles covering each cell
    std::vector<Rect> footprints_;    // the obstacles' cells as of the last query
    std::vector<Rect> scratchRects_;
    // Search buffers, reused: a cell is fresh unless its stamp is this search's.
    std::vector<uint32_t> stamp_;
    std::vector<uint32_t> cost_;
    std::vector<int32_t> from_;
    std::vector<uint8_t> closed_;
    struct Open {
        uint32_t f, h, order;
        int32_t cell;
    };
    std::vector<Open> heap_;
    std::vector<int32_t> cells_;
    uint32_t search_ = 0;
    int lastExpanded_ = 0;
};

// The seam's provider: answers from NavigationGrid::current(); without a grid there is no
// path, no sample, and every ray is blocked at its start.
class PathFindingProvider : public engine::NavMeshProvider {
public:
    bool SamplePosition(const Vector3& source, engine::NavMeshHit& hit, float maxDistance, int areaMask) override;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, engine::NavMeshPath& path) override;
    bool Raycast(const Vector3& source, const Vector3& target, engine::NavMeshHit& hit, int areaMask) override;
};

// ---- seekers ----------------------------------------------------------------------------------

class Path {
public:
    std::vector<Vector3> vectorPath;
    bool error = false;
    std::string errorLog;
};

// What answers a seeker's request (called when the result is delivered).
class PathService {
public:
    virtual ~PathService() = default;
    virtual Path Search(const Vector3& start, const Vector3& end) = 0;
};

// The default: NavigationGrid::current()'s FindPath; no grid or no way is an error.
class GridPathService : public PathService {
public:
    Path Search(const Vector3& start, const Vector3& end) override;
};

// Answers from `results` in order (each request takes the next; none left: an error) and keeps
// the requests it was asked.
class ScriptedPathService : public PathService {
public:
    struct Request {
        Vector3 start, end;
    };
    std::deque<std::vector<Vector3>> results;
    std::vector<Request> requests;
    Path Search(const Vector3& start, const Vector3& end) override;
};

class Seeker : public engine::Behaviour {
public:
    using OnPathDelegate = std::function<void(const Path&)>;

    void StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback);
    // A request of this seeker awaits its result.
    bool IsPending() const;
    void OnDestroy() override;

    // The service every seeker asks (nullptr: the grid's); the caller keeps it alive.
    static void SetService(PathService* service);
    // Requests of all seekers waiting for their frame.
    static size_t PendingCount();
    // Delivers every request made before the current frame (the frame hook; tests and benches
    // without frames may call it).
    static void DeliverDue();
    // Forgets every pending request (boot, tests).
    static void ClearPending();
};

class NodeLink : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> End;
    // End, else the child "End"; nullptr when neither is there.
    engine::Transform* EndTransform() const;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace kits
