#pragma once
// Navigation: where units may walk and how they get there. The queries (NavMesh) go to a
// provider, the seam a path-finding kit can fill (NavMesh::SetProvider); the built-in provider
// walks the scene's walkable grid (NavMeshGrid), with carving obstacles (NavMeshObstacle)
// blocking the cells they cover.
//
// The grid is flat, at the height of its origin: cells of cellSize x cellSize on x and z, each
// walkable or not. Paths run over walkable cells (8 neighbours; a diagonal step needs both
// cells beside it walkable), then are straightened: the corners are the start, the turning
// points and the end. A destination off the walkable cells (or in a part that cannot be
// reached) gives a partial path to the nearest walkable point that can be reached.
//
// NavMeshGrid prefab properties: "origin" [x, y, z] (added to the object's position; the
// corner of cell (0, 0)), "cellSize" (1), "rows": [ "..#..", ... ] ('.' walkable, anything
// else blocked; row i covers z from origin.z + i * cellSize, column j x from origin.x + j *
// cellSize). Without "rows", "width" x "depth" walkable cells. Rows of unequal length are
// logged and padded with blocked cells.
//
// Sections: results | queries | the grid | obstacles
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    // For providers: the result of a path request.
    void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
        corners_ = std::move(corners);
        status_ = status;
    }

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;
    bool hit = false;
};

// What a navigation back end answers. All positions are world positions.
class NavMeshProvider {
public:
    virtual ~NavMeshProvider() = default;
    // The nearest walkable point within maxDistance of source.
    virtual bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) = 0;
    // A path from source (which must be on or next to the walkable area) to target; false when
    // no path at all exists (status PathInvalid).
    virtual bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) = 0;
    // Walks the straight line from source to target; true when it leaves the walkable area, with
    // the point where it does.
    virtual bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) = 0;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask = AllAreas);
    // Replaces the back end; null restores the walkable grid.
    static void SetProvider(std::shared_ptr<NavMeshProvider> provider);
    static NavMeshProvider& provider();
};

// The walkable grid of a scene (the last enabled one is used).
class NavMeshGrid : public Behaviour {
public:
    Vector3 origin;  // offset from the object's position to the corner of cell (0, 0)
    float cellSize = 1.0f;
    int width() const { return width_; }  // cells along x
    int depth() const { return depth_; }  // cells along z
    // Sets the cells: rows[i][j] == '.' is walkable (see above).
    void SetRows(const std::vector<std::string>& rows);
    void SetSize(int width, int depth);  // all walkable
    // Walkable by the grid alone (obstacles not counted); false outside.
    bool IsWalkableCell(int x, int z) const;
    Vector3 Corner() const;  // world position of cell (0, 0)'s corner

    static NavMeshGrid* current();

    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int width_ = 0;
    int depth_ = 0;
    std::vector<unsigned char> walkable_;
};

// Blocks the cells it covers while enabled when carving; without carving agents would steer
// round it (headless agents do not avoid each other or obstacles).
// Prefab properties: "carving", "shape" ("Box", "Capsule"), "center", "size", "radius".
class NavMeshObstacle : public Behaviour {
public:
    enum class Shape { Capsule = 0, Box = 1 };
    bool carving = false;
    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    // The world box it covers.
    Bounds bounds() const;

    static const std::vector<NavMeshObstacle*>& active();

    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
