/*
 * Answers navigation queries on a flat grid of square cells. Enabled grids and obstacles register
 * themselves in global lists; each query takes the most recently enabled grid, marks the cells
 * under carving obstacles in a temporary view, and works on that view alone. Path finding snaps
 * the start to a walkable cell, runs A* over the cells and then straightens the result with the
 * same line walk that raycasts use. The public query functions forward to a replaceable provider,
 * with the grid version as the default.
 */
#include "platform/engine/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshGrid);
ENGINE_REGISTER_COMPONENT(NavMeshObstacle);

namespace {

// Far more cells than a scene's grid has; keeps a hostile description from taking the memory.
constexpr long kMaxCells = 4L * 1024 * 1024;

// Holds raw pointers in order of enabling, and the last one is the current grid. A grid has to
// leave the list in OnDisable, or queries would follow a dangling pointer.
std::vector<NavMeshGrid*>& Grids() {
    static std::vector<NavMeshGrid*> grids;
    return grids;
}
std::vector<NavMeshObstacle*>& Obstacles() {
    static std::vector<NavMeshObstacle*> obstacles;
    return obstacles;
}

// The grid as the queries see it: the grid's cells minus those under carving obstacles.
class Cells {
public:
    // Obstacles are sampled once, here, so a view is good for one query and does not follow later
    // movement. Without a grid the size stays 0 by 0 and every cell counts as not walkable.
    explicit Cells(const NavMeshGrid* grid) : grid_(grid) {
        if (!grid_) return;
        corner_ = grid_->Corner();
        // Positions are divided by this size, so a cell size that is not positive is replaced by
        // 1.
        size_ = grid_->cellSize > 0.0f ? grid_->cellSize : 1.0f;
        w_ = grid_->width();
        d_ = grid_->depth();
        blocked_.assign(static_cast<size_t>(w_) * static_cast<size_t>(d_), 0);
        for (const NavMeshObstacle* o : Obstacles()) {
            if (!o->carving) continue;
            const Bounds b = o->bounds();
            // Cells the obstacle overlaps (touching an edge is not overlapping).
            const int x0 = std::max(0, static_cast<int>(std::floor((b.min().x - corner_.x) / size_)));
            // With corner 0 and size 1, an obstacle from 1.0 to 3.0 gives x0 = 1 and x1 = 3 - 1 =
            // 2, so cell 3, which it only touches, stays open. An obstacle wholly off the grid
            // gives x1 below x0 and marks nothing. Height is not considered.
            const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil((b.max().x - corner_.x) / size_)) - 1);
            const int z0 = std::max(0, static_cast<int>(std::floor((b.min().z - corner_.z) / size_)));
            const int z1 = std::min(d_ - 1, static_cast<int>(std::ceil((b.max().z - corner_.z) / size_)) - 1);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) blocked_[Index(x, z)] = 1;
        }
    }
    bool valid() const { return grid_ != nullptr && w_ > 0 && d_ > 0; }
    int width() const { return w_; }
    int depth() const { return d_; }
    float size() const { return size_; }
    float height() const { return corner_.y; }
    bool Walkable(int x, int z) const {
        // The range tests come first because they guard both the grid pointer and the index into
        // blocked_.
        return x >= 0 && z >= 0 && x < w_ && z < d_ && grid_->IsWalkableCell(x, z) && !blocked_[Index(x, z)];
    }
    // The cell of a coordinate; a point on the grid's far edge belongs to the last cell.
    int CellX(float wx) const { return Cell((wx - corner_.x) / size_, w_); }
    int CellZ(float wz) const { return Cell((wz - corner_.z) / size_, d_); }
    static int Cell(float f, int count) {
        // NaN and infinity cannot be converted to int, so they count as outside.
        if (!std::isfinite(f)) return -1;
        if (f == static_cast<float>(count)) return count - 1;
        // Clamping before the cast keeps far-away coordinates within int, while -1 and count still
        // mean outside. With 10 cells, 10.0 gives 9 through the line above, 10.2 gives 10 and -0.3
        // gives -1.
        return static_cast<int>(std::clamp(std::floor(f), -1.0f, static_cast<float>(count)));
    }
    bool InRange(float wx, float wz) const {
        const int x = CellX(wx), z = CellZ(wz);
        return x >= 0 && z >= 0 && x < w_ && z < d_;
    }
    Vector3 Centre(int x, int z) const {
        return {corner_.x + (static_cast<float>(x) + 0.5f) * size_, corner_.y, corner_.z + (static_cast<float>(z) + 0.5f) * size_};
    }
    // The point of cell (x, z) nearest to p, on the grid's plane.
    Vector3 Nearest(int x, int z, const Vector3& p) const {
        const float x0 = corner_.x + static_cast<float>(x) * size_, z0 = corner_.z + static_cast<float>(z) * size_;
        return {std::clamp(p.x, x0, x0 + size_), corner_.y, std::clamp(p.z, z0, z0 + size_)};
    }
    // Row by row, x fastest: with width 10, cell (3, 2) is 23. CalculatePath reverses this with %
    // and /, so the two must change together.
    size_t Index(int x, int z) const { return static_cast<size_t>(z) * static_cast<size_t>(w_) + static_cast<size_t>(x); }

    // The nearest walkable point to p within maxDistance (3D), searching the cells around it.
    bool Sample(const Vector3& p, float maxDistance, Vector3& out, float& distance) const {
        // Written as a negated comparison so that a NaN distance is refused as well.
        if (!valid() || !(maxDistance >= 0.0f)) return false;
        // Caps a huge maxDistance at a length that already spans the whole grid, so that the cell
        // radius below stays small enough to convert. For a 10 by 10 grid of size 1 and a point 3
        // above it, the cap is 23.
        const float reach = std::min(maxDistance, static_cast<float>(w_ + d_) * size_ + std::fabs(p.y - corner_.y));
        const int cx = CellX(p.x), cz = CellZ(p.z);
        // The grid is one plane: no cell is nearer than the walkable one under the point.
        if (Walkable(cx, cz)) {
            out = Nearest(cx, cz, p);
            // The point lies over the cell, so this is just its height above or below the plane.
            distance = (out - p).magnitude();
            return distance <= maxDistance;
        }
        // The extra cell covers the point's position inside its own cell. Points off the grid
        // start from the clamped cell just outside, and the bounds below trim the square to real
        // cells.
        const long r = static_cast<long>(std::ceil(reach / size_)) + 1;
        const int xa = static_cast<int>(std::max<long>(0, cx - r)), xb = static_cast<int>(std::min<long>(w_ - 1, cx + r));
        const int za = static_cast<int>(std::max<long>(0, cz - r)), zb = static_cast<int>(std::min<long>(d_ - 1, cz + r));
        float best = std::numeric_limits<float>::infinity();
        for (int z = za; z <= zb; ++z) {
            for (int x = xa; x <= xb; ++x) {
                if (!Walkable(x, z)) continue;
                const Vector3 q = Nearest(x, z, p);
                const float dist = (q - p).magnitude();
                if (dist < best) {
                    best = dist;
                    out = q;
                }
            }
        }
        if (!(best <= maxDistance)) return false;
        distance = best;
        return true;
    }

    // Walks the segment a -> b over the cells it crosses. Returns false when every cell is
    // walkable; otherwise true with the fraction of the segment where it enters the first cell
    // that is not, and that crossing's normal. Ties at cell corners step along x first, so a
    // line never slips diagonally between two blocked cells.
    bool Blocked(const Vector3& a, const Vector3& b, float& fraction, Vector3& normal) const {
        // Positions along the segment are fractions t, 0 at a and 1 at b. The walk keeps the t of
        // the next x edge and of the next z edge and crosses whichever comes first.
        int x = CellX(a.x), z = CellZ(a.z);
        normal = Vector3::zero;
        if (!Walkable(x, z)) {
            fraction = 0.0f;
            return true;
        }
        const int tx = CellX(b.x), tz = CellZ(b.z);
        const double dx = static_cast<double>(b.x) - a.x, dz = static_cast<double>(b.z) - a.z;
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sz = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
        auto firstCross = [&](double from, int cell, int step, double delta, double origin) {
            // A segment that does not move along an axis never crosses its edges; infinity keeps
            // that axis from being chosen and avoids dividing by zero.
            if (step == 0) return std::numeric_limits<double>::infinity();
            // Moving up, the next edge is the cell's far side; moving down, its near side. From x
            // 0.5 to 2.5 with size 1 and corner 0, the first edge is 1, so t = 0.5 / 2 = 0.25;
            // each further edge adds 0.5, giving 0.75.
            const double edge = origin + (step > 0 ? cell + 1 : cell) * static_cast<double>(size_);
            return (edge - from) / delta;
        };
        double tMaxX = firstCross(a.x, x, sx, dx, corner_.x), tMaxZ = firstCross(a.z, z, sz, dz, corner_.z);
        const double tDeltaX = sx ? size_ / std::fabs(dx) : std::numeric_limits<double>::infinity();
        const double tDeltaZ = sz ? size_ / std::fabs(dz) : std::numeric_limits<double>::infinity();
        // Normally the walk ends in the target cell. The step limit ends it even if rounding makes
        // it miss that cell.
        for (long guard = 0; guard < 4L * (w_ + d_) + 8 && (x != tx || z != tz); ++guard) {
            double t;
            if (tMaxX <= tMaxZ) {
                t = tMaxX;
                if (t > 1.0) break;
                x += sx;
                tMaxX += tDeltaX;
                // Points back against the step, out of the cell being entered. It is overwritten
                // at each crossing, so it means something only when the function returns true.
                normal = Vector3(static_cast<float>(-sx), 0, 0);
            } else {
                t = tMaxZ;
                if (t > 1.0) break;
                z += sz;
                tMaxZ += tDeltaZ;
                normal = Vector3(0, 0, static_cast<float>(-sz));
            }
            if (!Walkable(x, z)) {
                fraction = static_cast<float>(std::clamp(t, 0.0, 1.0));
                return true;
            }
        }
        return false;
    }

private:
    const NavMeshGrid* grid_ = nullptr;
    Vector3 corner_;
    float size_ = 1.0f;
    int w_ = 0, d_ = 0;
    std::vector<unsigned char> blocked_;
};

class GridProvider : public NavMeshProvider {
public:
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int) override {
        Cells cells(NavMeshGrid::current());
        Vector3 p;
        float d = 0.0f;
        hit = NavMeshHit();
        if (!cells.Sample(source, maxDistance, p, d)) {
            // A miss reports infinity, so it cannot be mistaken for a point near the origin.
            hit.position = Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
            hit.distance = Mathf::Infinity;
            return false;
        }
        hit.position = p;
        hit.distance = d;
        hit.normal = Vector3::up;
        hit.mask = 1;
        hit.hit = true;
        return true;
    }

    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int) override {
        Cells cells(NavMeshGrid::current());
        hit = NavMeshHit();
        // Both ends are moved onto the grid's plane, so the reported distance is horizontal.
        const Vector3 a(source.x, cells.height(), source.z), b(target.x, cells.height(), target.z);
        float f = 0.0f;
        Vector3 n;
        // True means the line was stopped, and having no usable grid counts as stopped at the
        // source.
        if (!cells.valid() || cells.Blocked(a, b, f, n)) {
            hit.position = cells.valid() ? Vector3::Lerp(a, b, f) : source;
            hit.distance = (hit.position - a).magnitude();
            hit.normal = n;
            hit.hit = true;
            return true;
        }
        hit.position = b;
        hit.distance = (b - a).magnitude();
        return false;
    }

    bool CalculatePath(const Vector3& source, const Vector3& target, int, NavMeshPath& path) override {
        path.ClearCorners();
        Cells cells(NavMeshGrid::current());
        Vector3 start;
        float ignored = 0.0f;
        // The start must be on the walkable area or within one cell of it.
        if (!cells.Sample(source, cells.size() * 1.5f, start, ignored)) return false;
        // Sampling succeeded, so the grid has at least one cell each way, which clamp needs for a
        // valid range. From here on a path is returned, even if only a partial one.
        int sx = std::clamp(cells.CellX(start.x), 0, cells.width() - 1), sz = std::clamp(cells.CellZ(start.z), 0, cells.depth() - 1);
        // With cell 4 walkable and cell 5 blocked, a source at 5.3 samples to x = 5.0, which
        // belongs to cell 5. The search must start in cell 4 instead.
        if (!cells.Walkable(sx, sz)) FindWalkableAround(cells, start, sx, sz);
        const Vector3 goalPoint(target.x, cells.height(), target.z);
        const bool goalOnGrid = cells.InRange(target.x, target.z) && cells.Walkable(cells.CellX(target.x), cells.CellZ(target.z));
        // -1 matches no cell, so a target that is off the grid or blocked makes the search explore
        // everything reachable and end with the nearest cell.
        int gx = goalOnGrid ? cells.CellX(target.x) : -1, gz = goalOnGrid ? cells.CellZ(target.z) : -1;

        // A* over the cells (8 neighbours, no corner cutting).
        const size_t n = static_cast<size_t>(cells.width()) * static_cast<size_t>(cells.depth());
        std::vector<float> cost(n, std::numeric_limits<float>::infinity());
        std::vector<int> from(n, -1);
        std::vector<unsigned char> closed(n, 0);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        auto heuristic = [&](int x, int z) {
            // Without a goal cell the estimate is 0 and cells are taken in order of cost alone.
            if (gx < 0) return 0.0f;
            const float ddx = static_cast<float>(std::abs(x - gx)), ddz = static_cast<float>(std::abs(z - gz));
            // The cost over open ground: a goal 3 cells across and 1 along needs one diagonal and
            // two straight steps, 3 + 0.414 = 3.414 cells. It does not exceed the real cost apart
            // from rounding, so the first arrival at the goal is the cheapest.
            return (std::max(ddx, ddz) + 0.41421356f * std::min(ddx, ddz)) * cells.size();
        };
        const int startIndex = static_cast<int>(cells.Index(sx, sz));
        cost[static_cast<size_t>(startIndex)] = 0.0f;
        open.push({heuristic(sx, sz), startIndex});
        int reached = -1;
        int nearest = startIndex;  // the explored cell nearest to the target (partial paths)
        float nearestDistance = std::numeric_limits<float>::infinity();
        while (!open.empty()) {
            const int cur = open.top().second;
            open.pop();
            // A cell is pushed again whenever a cheaper way to it turns up, and the older entries
            // stay in the queue. They surface later and are dropped here.
            if (closed[static_cast<size_t>(cur)]) continue;
            closed[static_cast<size_t>(cur)] = 1;
            const int cx = cur % cells.width(), cz = cur / cells.width();
            const float toTarget = (cells.Nearest(cx, cz, goalPoint) - goalPoint).magnitude();
            // The strict comparison keeps the first of equally near cells, which is the one taken
            // from the queue earlier.
            if (toTarget < nearestDistance) {
                nearestDistance = toTarget;
                nearest = cur;
            }
            if (cx == gx && cz == gz) {
                reached = cur;
                break;
            }
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dz == 0) continue;
                    const int nx = cx + dx, nz = cz + dz;
                    if (!cells.Walkable(nx, nz)) continue;
                    // A diagonal step needs both cells beside it open, so that the path does not
                    // squeeze past a blocked corner.
                    if (dx != 0 && dz != 0 && (!cells.Walkable(cx + dx, cz) || !cells.Walkable(cx, cz + dz))) continue;
                    const size_t ni = cells.Index(nx, nz);
                    if (closed[ni]) continue;
                    const float step = (dx != 0 && dz != 0 ? 1.41421356f : 1.0f) * cells.size();
                    const float c = cost[static_cast<size_t>(cur)] + step;
                    if (c < cost[ni]) {
                        cost[ni] = c;
                        from[ni] = cur;
                        open.push({c + heuristic(nx, nz), static_cast<int>(ni)});
                    }
                }
            }
        }
        const bool complete = reached >= 0;
        const int last = complete ? reached : nearest;
        // A partial path ends at the point of the nearest cell closest to the target, not at the
        // target itself.
        const Vector3 end = complete ? goalPoint : cells.Nearest(last % cells.width(), last / cells.width(), goalPoint);

        // The cells' centres from start to end, then straightened.
        std::vector<Vector3> points;
        // Walks back from the last cell; the start cell's from stays -1 and ends the loop.
        for (int c = last; c >= 0; c = from[static_cast<size_t>(c)]) points.push_back(cells.Centre(c % cells.width(), c / cells.width()));
        std::reverse(points.begin(), points.end());
        if (!points.empty()) points.front() = start;
        // Start and end in one cell give a single point, so the end is added; otherwise the last
        // centre is replaced by the exact end.
        if (points.size() == 1) points.push_back(end);
        else points.back() = end;
        std::vector<Vector3> corners{points.front()};
        size_t anchor = 0;
        while (anchor + 1 < points.size()) {
            size_t next = anchor + 1;
            // Looks for the farthest point in a clear straight line and falls back to the next
            // one, so the loop always advances. Five points along an open row become two corners.
            for (size_t k = points.size() - 1; k > anchor + 1; --k) {
                float f;
                Vector3 nrm;
                if (!cells.Blocked(points[anchor], points[k], f, nrm)) {
                    next = k;
                    break;
                }
            }
            corners.push_back(points[next]);
            anchor = next;
        }
        // A path that ends where it starts is reduced to a single corner.
        if (corners.size() >= 2 && corners[corners.size() - 1] == corners[corners.size() - 2]) corners.pop_back();
        path.Set(std::move(corners), complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial);
        return true;
    }

private:
    // A start sampled onto an edge may sit in the blocked cell beside it: take the walkable
    // neighbour it touches.
    static void FindWalkableAround(const Cells& cells, const Vector3& p, int& x, int& z) {
        float best = std::numeric_limits<float>::infinity();
        // x and z are overwritten as better cells turn up, so the centre of the search has to be
        // remembered. They stay unchanged if no neighbour is walkable.
        const int cx = x, cz = z;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!cells.Walkable(cx + dx, cz + dz)) continue;
                const float d = (cells.Nearest(cx + dx, cz + dz, p) - p).sqrMagnitude();
                if (d < best) {
                    best = d;
                    x = cx + dx;
                    z = cz + dz;
                }
            }
    }
};

std::shared_ptr<NavMeshProvider>& Provider() {
    static std::shared_ptr<NavMeshProvider> provider = std::make_shared<GridProvider>();
    return provider;
}

}  // namespace

// ---- queries ------------------------------------------------------------------------------

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return provider().SamplePosition(source, hit, maxDistance, areaMask);
}
bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return provider().CalculatePath(source, target, areaMask, path);
}
bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    return provider().Raycast(source, target, hit, areaMask);
}
void NavMesh::SetProvider(std::shared_ptr<NavMeshProvider> p) {
    // Passing null brings back the grid provider, so provider() has an object to return.
    Provider() = p ? std::move(p) : std::make_shared<GridProvider>();
}
NavMeshProvider& NavMesh::provider() { return *Provider(); }

// ---- the grid -----------------------------------------------------------------------------

void NavMeshGrid::SetRows(const std::vector<std::string>& rows) {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    if (static_cast<long>(w) * static_cast<long>(rows.size()) > kMaxCells) {
        Debug::LogError("NavMeshGrid \"" + name() + "\": " + std::to_string(w) + " x " + std::to_string(rows.size()) +
                        " cells is more than a grid may hold; the grid is left empty");
        SetSize(0, 0);
        return;
    }
    width_ = static_cast<int>(w);
    depth_ = static_cast<int>(rows.size());
    // Everything starts blocked and only '.' opens a cell, so short rows are padded with blocked
    // cells. Rows "..#" and "." give width 3 and depth 2, with cells 1 1 0 and 1 0 0.
    walkable_.assign(w * rows.size(), 0);
    for (size_t z = 0; z < rows.size(); ++z)
        for (size_t x = 0; x < rows[z].size(); ++x) walkable_[z * w + x] = rows[z][x] == '.' ? 1 : 0;
}

void NavMeshGrid::SetSize(int width, int depth) {
    if (width < 0 || depth < 0 || static_cast<long>(width) * depth > kMaxCells) width = depth = 0;
    width_ = width;
    depth_ = depth;
    // Unlike SetRows, a grid made from a size alone is walkable everywhere. Negative or too large
    // sizes give an empty grid.
    walkable_.assign(static_cast<size_t>(width) * static_cast<size_t>(depth), 1);
}

bool NavMeshGrid::IsWalkableCell(int x, int z) const {
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return false;
    return walkable_[static_cast<size_t>(z) * static_cast<size_t>(width_) + static_cast<size_t>(x)] != 0;
}

// Only the position of the transform counts; its rotation and scale do not affect the grid.
Vector3 NavMeshGrid::Corner() const { return (transform() ? transform()->position() : Vector3::zero) + origin; }

NavMeshGrid* NavMeshGrid::current() { return Grids().empty() ? nullptr : Grids().back(); }

void NavMeshGrid::OnEnable() {
    auto& g = Grids();
    // Removing the grid before adding it prevents duplicates and moves it to the end, which makes
    // it current. When it is disabled, the grid enabled before it takes over.
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
    g.push_back(this);
}
void NavMeshGrid::OnDisable() {
    auto& g = Grids();
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
}

void NavMeshGrid::Deserialize(const Properties& p) {
    origin = p.GetVector3("origin", origin);
    const float cs = p.GetFloat("cellSize", cellSize);
    // Zero, negative, NaN and infinite sizes are refused, and the previous cell size stays.
    if (cs > 0.0f && std::isfinite(cs)) {
        cellSize = cs;
    } else {
        p.LogError("cellSize", "must be above 0; using " + std::to_string(cellSize));
    }
    if (p.Has("rows")) {
        std::vector<std::string> rows = p.GetStringArray("rows");
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i].size() != rows[0].size()) {
                p.LogError("rows", "rows differ in length; short rows are padded with blocked cells");
                break;
            }
        SetRows(rows);
    } else {
        SetSize(p.GetInt("width", 0), p.GetInt("depth", 0));
    }
}

// ---- obstacles ----------------------------------------------------------------------------

Bounds NavMeshObstacle::bounds() const {
    const Transform* t = transform();
    if (shape == Shape::Capsule) {
        const Vector3 c = t->TransformPoint(center);
        const Vector3 s = t->lossyScale();
        // The larger horizontal scale is used, so the box covers the capsule when x and z are
        // scaled differently.
        const float r = radius * std::max(std::fabs(s.x), std::fabs(s.z));
        return Bounds(c, Vector3(2 * r, std::fabs(s.y) * 2.0f, 2 * r));
    }
    const Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Starts as a zero-size box at the first corner, so that the world origin is not drawn in.
    Bounds out(t->TransformPoint(lo), Vector3::zero);
    // The bits of i pick the corner: i = 5 takes high x, low y and high z. All eight are needed
    // because rotation can make any of them the extreme, and the resulting box may cover more
    // ground than the rotated shape.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(t->TransformPoint(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    return out;
}

const std::vector<NavMeshObstacle*>& NavMeshObstacle::active() { return Obstacles(); }

void NavMeshObstacle::OnEnable() {
    auto& o = Obstacles();
    // Enabling twice adds one entry. The order is irrelevant here, since queries go through the
    // whole list.
    if (std::find(o.begin(), o.end(), this) == o.end()) o.push_back(this);
}
void NavMeshObstacle::OnDisable() {
    auto& o = Obstacles();
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
}

void NavMeshObstacle::Deserialize(const Properties& p) {
    carving = p.GetBool("carving", carving);
    // An unknown name is logged and leaves the shape as it was.
    if (p.Has("shape")) {
        const std::string s = p.GetString("shape", "Box");
        if (s == "Box") shape = Shape::Box;
        else if (s == "Capsule") shape = Shape::Capsule;
        else p.LogError("shape", "unknown shape \"" + s + "\"");
    }
    center = p.GetVector3("center", center);
    size = p.GetVector3("size", size);
    radius = p.GetFloat("radius", radius);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace engine
