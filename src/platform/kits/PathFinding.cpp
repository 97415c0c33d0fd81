#include "platform/kits/PathFinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(NavigationGrid);
ENGINE_REGISTER_COMPONENT(Seeker);
ENGINE_REGISTER_COMPONENT(NodeLink);

namespace {

// Far more cells than a scene's grid has; keeps a hostile description from taking the memory
// (and keeps path costs, 141 per diagonal step, inside 32 bits).
constexpr long kMaxCells = 4L * 1024 * 1024;
constexpr uint32_t kStraight = 100;
constexpr uint32_t kDiagonal = 141;
constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

// The fixed neighbour order: E, N, W, S, then NE, NW, SW, SE.
constexpr int kStepX[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kStepZ[8] = {0, 1, 0, -1, 1, 1, -1, -1};

std::vector<NavigationGrid*>& Grids() {
    static std::vector<NavigationGrid*> grids;
    return grids;
}

std::shared_ptr<PathFindingProvider>& Installed() {
    static std::shared_ptr<PathFindingProvider> provider = std::make_shared<PathFindingProvider>();
    return provider;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

uint32_t Octile(int x0, int z0, int x1, int z1) {
    const uint32_t dx = static_cast<uint32_t>(std::abs(x0 - x1)), dz = static_cast<uint32_t>(std::abs(z0 - z1));
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

// Heap order: the lowest estimate first, then the nearest to the target, then the earliest opened.
bool After(const auto& a, const auto& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.order > b.order;
}

}  // namespace

// ---- the grid -------------------------------------------------------------------------------

bool NavigationGrid::Configure(const std::vector<std::string>& rows, float height,
                               const std::vector<std::vector<float>>& heights, std::string& error) {
    width_ = depth_ = 0;
    walkable_.clear();
    heights_.clear();
    covered_.clear();
    footprints_.clear();
    stamp_.clear();
    cost_.clear();
    from_.clear();
    closed_.clear();
    search_ = 0;
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        error = "cellSize must be above 0";
        return false;
    }
    if (rows.empty() || rows[0].empty()) {
        error = "no rows of cells";
        return false;
    }
    const size_t w = rows[0].size();
    for (size_t z = 0; z < rows.size(); ++z) {
        if (rows[z].size() != w) {
            error = "row " + std::to_string(z) + " has " + std::to_string(rows[z].size()) + " cells, row 0 has " +
                    std::to_string(w);
            return false;
        }
        for (size_t x = 0; x < w; ++x)
            if (rows[z][x] != '.' && rows[z][x] != '#') {
                error = "unknown cell '" + std::string(1, rows[z][x]) + "' in row " + std::to_string(z) + " (use '.' or '#')";
                return false;
            }
    }
    if (static_cast<long>(w) * static_cast<long>(rows.size()) > kMaxCells) {
        error = std::to_string(w) + " x " + std::to_string(rows.size()) + " cells is more than a grid may hold";
        return false;
    }
    if (!heights.empty()) {
        if (heights.size() != rows.size()) {
            error = "heights has " + std::to_string(heights.size()) + " rows, the grid " + std::to_string(rows.size());
            return false;
        }
        for (size_t z = 0; z < heights.size(); ++z) {
            if (heights[z].size() != w) {
                error = "heights row " + std::to_string(z) + " has " + std::to_string(heights[z].size()) + " values, the grid " +
                        std::to_string(w) + " cells";
                return false;
            }
            for (float h : heights[z])
                if (!std::isfinite(h)) {
                    error = "heights row " + std::to_string(z) + " holds a value that is not a number";
                    return false;
                }
        }
    } else if (!std::isfinite(height)) {
        error = "height is not a number";
        return false;
    }
    const size_t n = w * rows.size();
    walkable_.resize(n);
    heights_.resize(n);
    for (size_t z = 0; z < rows.size(); ++z)
        for (size_t x = 0; x < w; ++x) {
            walkable_[z * w + x] = rows[z][x] == '.' ? 1 : 0;
            heights_[z * w + x] = heights.empty() ? height : heights[z][x];
        }
    covered_.assign(n, 0);
    stamp_.assign(n, 0);
    cost_.assign(n, kUnreached);
    from_.assign(n, -1);
    closed_.assign(n, 0);
    width_ = static_cast<int>(w);
    depth_ = static_cast<int>(rows.size());
    return true;
}

Vector3 NavigationGrid::Corner() const { return (transform() ? transform()->position() : Vector3::zero) + origin; }

float NavigationGrid::CellHeight(int x, int z) const {
    const float base = Corner().y;
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return base;
    return base + heights_[Index(x, z)];
}

Vector3 NavigationGrid::CellCentre(int x, int z) const {
    const Vector3 c = Corner();
    return {c.x + (static_cast<float>(x) + 0.5f) * cellSize, CellHeight(x, z), c.z + (static_cast<float>(z) + 0.5f) * cellSize};
}

namespace {
// The cell along one axis of `count` cells for `f` cells past the corner: a point on the far
// edge belongs to the last cell; far outside clamps to one cell off.
int CellAlong(double f, int count) {
    if (!std::isfinite(f)) return -1;
    if (f == static_cast<double>(count)) return count - 1;
    return static_cast<int>(std::clamp(std::floor(f), -1.0, static_cast<double>(count)));
}
}  // namespace

int NavigationGrid::CellX(float wx) const { return CellAlong((static_cast<double>(wx) - Corner().x) / cellSize, width_); }
int NavigationGrid::CellZ(float wz) const { return CellAlong((static_cast<double>(wz) - Corner().z) / cellSize, depth_); }

NavigationGrid* NavigationGrid::current() { return Grids().empty() ? nullptr : Grids().back(); }

void NavigationGrid::RefreshObstacles() {
    scratchRects_.clear();
    const Vector3 c = Corner();
    for (const engine::NavMeshObstacle* o : engine::NavMeshObstacle::active()) {
        const engine::Bounds b = o->bounds();
        // Cells the footprint overlaps (touching an edge is not overlapping).
        const double fx0 = std::floor((b.min().x - c.x) / cellSize), fx1 = std::ceil((b.max().x - c.x) / cellSize) - 1;
        const double fz0 = std::floor((b.min().z - c.z) / cellSize), fz1 = std::ceil((b.max().z - c.z) / cellSize) - 1;
        if (!std::isfinite(fx0) || !std::isfinite(fx1) || !std::isfinite(fz0) || !std::isfinite(fz1)) continue;
        Rect r{static_cast<int>(std::max(0.0, fx0)), static_cast<int>(std::max(0.0, fz0)),
               static_cast<int>(std::min<double>(width_ - 1, fx1)), static_cast<int>(std::min<double>(depth_ - 1, fz1))};
        if (fx1 < 0 || fz1 < 0 || fx0 > width_ - 1 || fz0 > depth_ - 1 || r.x0 > r.x1 || r.z0 > r.z1) continue;
        scratchRects_.push_back(r);
    }
    if (scratchRects_ == footprints_) return;
    for (const Rect& r : footprints_)
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) --covered_[Index(x, z)];
    for (const Rect& r : scratchRects_)
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) ++covered_[Index(x, z)];
    footprints_.swap(scratchRects_);
}

// ---- queries --------------------------------------------------------------------------------

// Walks the cells the segment a -> b crosses (on the ground plane); false at the first cell that
// is not walkable. Crossing exactly through a cell corner needs both cells beside it walkable,
// so a line never slips between two blocked corners.
bool NavigationGrid::Sight(const Vector3& a, const Vector3& b) const {
    int x = CellX(a.x), z = CellZ(a.z);
    if (!IsWalkable(x, z)) return false;
    const int tx = CellX(b.x), tz = CellZ(b.z);
    const Vector3 c = Corner();
    const double dx = static_cast<double>(b.x) - a.x, dz = static_cast<double>(b.z) - a.z;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sz = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double tMaxX = sx ? (c.x + (x + (sx > 0 ? 1 : 0)) * static_cast<double>(cellSize) - a.x) / dx : inf;
    double tMaxZ = sz ? (c.z + (z + (sz > 0 ? 1 : 0)) * static_cast<double>(cellSize) - a.z) / dz : inf;
    const double tDeltaX = sx ? cellSize / std::fabs(dx) : inf, tDeltaZ = sz ? cellSize / std::fabs(dz) : inf;
    for (long guard = 2L * (width_ + depth_) + 4; guard > 0 && (x != tx || z != tz); --guard) {
        if (std::fabs(tMaxX - tMaxZ) <= 1e-9) {
            if (tMaxX > 1.0) break;
            if (!IsWalkable(x + sx, z) || !IsWalkable(x, z + sz)) return false;
            x += sx;
            z += sz;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        } else if (tMaxX < tMaxZ) {
            if (tMaxX > 1.0) break;
            x += sx;
            tMaxX += tDeltaX;
        } else {
            if (tMaxZ > 1.0) break;
            z += sz;
            tMaxZ += tDeltaZ;
        }
        if (!IsWalkable(x, z)) return false;
    }
    return true;
}

bool NavigationGrid::FindPath(const Vector3& start, const Vector3& target, std::vector<Vector3>& corners) {
    corners.clear();
    lastExpanded_ = 0;
    if (!valid() || !Finite(start) || !Finite(target)) return false;
    RefreshObstacles();
    const int sx = CellX(start.x), sz = CellZ(start.z), gx = CellX(target.x), gz = CellZ(target.z);
    if (!IsWalkable(sx, sz) || !IsWalkable(gx, gz)) return false;

    if (++search_ == 0) {  // the stamps wrapped: start them afresh
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        search_ = 1;
    }
    auto touch = [&](size_t i) {
        if (stamp_[i] == search_) return;
        stamp_[i] = search_;
        cost_[i] = kUnreached;
        from_[i] = -1;
        closed_[i] = 0;
    };
    heap_.clear();
    uint32_t order = 0;
    const auto startIndex = static_cast<int32_t>(Index(sx, sz)), goalIndex = static_cast<int32_t>(Index(gx, gz));
    touch(static_cast<size_t>(startIndex));
    cost_[static_cast<size_t>(startIndex)] = 0;
    const uint32_t h0 = Octile(sx, sz, gx, gz);
    heap_.push_back({h0, h0, order++, startIndex});
    bool reached = false;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), [](const Open& a, const Open& b) { return After(a, b); });
        const int32_t cur = heap_.back().cell;
        heap_.pop_back();
        const auto ci = static_cast<size_t>(cur);
        if (closed_[ci]) continue;
        closed_[ci] = 1;
        ++lastExpanded_;
        if (cur == goalIndex) {
            reached = true;
            break;
        }
        const int cx = cur % width_, cz = cur / width_;
        for (int k = 0; k < 8; ++k) {
            const int nx = cx + kStepX[k], nz = cz + kStepZ[k];
            if (!IsWalkable(nx, nz)) continue;
            if (k >= 4 && (!IsWalkable(nx, cz) || !IsWalkable(cx, nz))) continue;  // no cut corners
            const size_t ni = Index(nx, nz);
            touch(ni);
            if (closed_[ni]) continue;
            const uint32_t g = cost_[ci] + (k >= 4 ? kDiagonal : kStraight);
            if (g >= cost_[ni]) continue;
            cost_[ni] = g;
            from_[ni] = cur;
            const uint32_t h = Octile(nx, nz, gx, gz);
            heap_.push_back({g + h, h, order++, static_cast<int32_t>(ni)});
            std::push_heap(heap_.begin(), heap_.end(), [](const Open& a, const Open& b) { return After(a, b); });
        }
    }
    if (!reached) return false;

    // The cells from start to target; only the cells where the way turns can be corners.
    cells_.clear();
    for (int32_t c = goalIndex; c >= 0; c = from_[static_cast<size_t>(c)]) cells_.push_back(c);
    std::reverse(cells_.begin(), cells_.end());
    const Vector3 from(start.x, CellHeight(sx, sz), start.z), to(target.x, CellHeight(gx, gz), target.z);
    auto point = [&](size_t k) {
        if (k == 0) return from;
        if (k + 1 == cells_.size()) return to;
        return CellCentre(cells_[k] % width_, cells_[k] / width_);
    };
    auto turns = [&](size_t k) {
        if (k == 0 || k + 1 >= cells_.size()) return true;
        const int32_t a = cells_[k - 1], b = cells_[k], c = cells_[k + 1];
        return (b - a) != (c - b);
    };
    corners.push_back(from);
    if (cells_.size() == 1) {
        if (!(to == from)) corners.push_back(to);
        return true;
    }
    // From each corner, the farthest turning point still in sight of it along the way; when even
    // the next turning point is out of sight (an off-centre start or target), the next cell.
    size_t anchor = 0, last = 0;
    Vector3 anchorPoint = from;
    for (size_t k = 1; k < cells_.size();) {
        if (!turns(k)) {
            ++k;
            continue;
        }
        if (anchor + 1 >= k || Sight(anchorPoint, point(k))) {
            last = k++;
            continue;
        }
        anchor = last != anchor ? last : anchor + 1;
        last = anchor;
        anchorPoint = point(anchor);
        corners.push_back(anchorPoint);
    }
    corners.push_back(to);
    return true;
}

bool NavigationGrid::Raycast(const Vector3& source, const Vector3& target, engine::NavMeshHit& hit) {
    hit = engine::NavMeshHit();
    if (!Finite(source) || !Finite(target)) {
        hit.position = source;
        return true;  // no hit point, and no free way either
    }
    if (valid()) RefreshObstacles();
    int x = CellX(source.x), z = CellZ(source.z);
    if (!valid() || !IsWalkable(x, z)) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    const Vector3 c = Corner();
    const double dx = static_cast<double>(target.x) - source.x, dz = static_cast<double>(target.z) - source.z;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sz = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double tMaxX = sx ? (c.x + (x + (sx > 0 ? 1 : 0)) * static_cast<double>(cellSize) - source.x) / dx : inf;
    double tMaxZ = sz ? (c.z + (z + (sz > 0 ? 1 : 0)) * static_cast<double>(cellSize) - source.z) / dz : inf;
    const double tDeltaX = sx ? cellSize / std::fabs(dx) : inf, tDeltaZ = sz ? cellSize / std::fabs(dz) : inf;
    const int tx = CellX(target.x), tz = CellZ(target.z);
    auto stop = [&](double t, const Vector3& normal) {
        hit.position = Vector3(static_cast<float>(source.x + dx * t), CellHeight(x, z), static_cast<float>(source.z + dz * t));
        hit.normal = normal;
        hit.distance = static_cast<float>(std::sqrt(dx * dx + dz * dz) * t);
        hit.mask = 1;
        hit.hit = true;
        return true;
    };
    for (long guard = 2L * (width_ + depth_) + 4; guard > 0 && (x != tx || z != tz); --guard) {
        if (std::fabs(tMaxX - tMaxZ) <= 1e-9) {
            const double t = tMaxX;
            if (t > 1.0) break;
            if (!IsWalkable(x + sx, z)) return stop(t, Vector3(static_cast<float>(-sx), 0, 0));
            if (!IsWalkable(x, z + sz)) return stop(t, Vector3(0, 0, static_cast<float>(-sz)));
            if (!IsWalkable(x + sx, z + sz)) return stop(t, Vector3(static_cast<float>(-sx), 0, 0));
            x += sx;
            z += sz;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        } else if (tMaxX < tMaxZ) {
            const double t = tMaxX;
            if (t > 1.0) break;
            if (!IsWalkable(x + sx, z)) return stop(t, Vector3(static_cast<float>(-sx), 0, 0));
            x += sx;
            tMaxX += tDeltaX;
        } else {
            const double t = tMaxZ;
            if (t > 1.0) break;
            if (!IsWalkable(x, z + sz)) return stop(t, Vector3(0, 0, static_cast<float>(-sz)));
            z += sz;
            tMaxZ += tDeltaZ;
        }
    }
    hit.position = Vector3(target.x, CellHeight(x, z), target.z);
    hit.distance = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    hit.mask = 1;
    return false;
}

// The common case of SamplePosition, answered without the ring search: the source lies on
// its own cell (distance 0), which is walkable. The ring search would then look no further
// than the ring around that cell, and only when the source is within a margin of the cell's
// edge; there a neighbour wins only at distance 0 and first in row order (z, then x), so only
// the row below and the cell on the left can. The ring search's bound (at least a cell beyond
// the source's) holds every cell of that ring on the grid, and a distance of 0 is within any
// reach. False: not that case, nothing changed.
bool NavigationGrid::SampleInOwnCell(const Vector3& source, const Vector3& c, int cx, int cz, engine::NavMeshHit& hit) const {
    if (cx < 0 || cz < 0 || cx >= width_ || cz >= depth_ || !IsWalkable(cx, cz)) return false;
    const double sx = source.x, sz = source.z;
    // A cell's nearest point along one axis, as the ring search takes it, and whether it is the
    // source's own coordinate (the distance, a sum of two squares, is 0 only when both are).
    auto along = [&](double corner, int cell, double s) {
        const double low = corner + static_cast<double>(cell) * cellSize;
        return std::clamp<double>(s, low, low + cellSize);
    };
    auto same = [](double q, double s) { return (q - s) * (q - s) == 0.0; };
    double px = along(c.x, cx, sx), pz = along(c.z, cz, sz);
    if (!same(px, sx) || !same(pz, sz)) return false;
    int bx = cx, bz = cz;
    const double ox = c.x + static_cast<double>(cx) * cellSize, oz = c.z + static_cast<double>(cz) * cellSize;
    const double gap = std::min(std::min(sx - ox, ox + cellSize - sx), std::min(sz - oz, oz + cellSize - sz));
    const double nearest = gap - 1e-6 * cellSize;  // of the ring around the source's cell
    if (!(nearest > 0.0 && nearest * nearest > 0.0)) {
        // The first of the row below, then the cell on the left, at distance 0 and walkable.
        bool found = false;
        if (cz > 0) {
            const double qz = along(c.z, cz - 1, sz);
            if (same(qz, sz)) {
                for (int x = std::max(cx - 1, 0); x <= cx + 1 && x < width_ && !found; ++x) {
                    const double qx = along(c.x, x, sx);
                    if (same(qx, sx) && IsWalkable(x, cz - 1)) {
                        found = true;
                        bx = x;
                        bz = cz - 1;
                        px = qx;
                        pz = qz;
                    }
                }
            }
        }
        if (!found && cx > 0) {
            const double qx = along(c.x, cx - 1, sx);
            if (same(qx, sx) && IsWalkable(cx - 1, cz)) {
                bx = cx - 1;
                px = qx;
            }
        }
    }
    hit.position = Vector3(static_cast<float>(px), c.y + heights_[Index(bx, bz)], static_cast<float>(pz));
    hit.distance = 0.0f;
    hit.normal = Vector3::up;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

bool NavigationGrid::SamplePosition(const Vector3& source, float maxDistance, engine::NavMeshHit& hit) {
    hit = engine::NavMeshHit();
    hit.position = Vector3(engine::Mathf::Infinity, engine::Mathf::Infinity, engine::Mathf::Infinity);
    hit.distance = engine::Mathf::Infinity;
    if (!valid() || !Finite(source) || !(maxDistance >= 0.0f) || std::isnan(maxDistance)) return false;
    RefreshObstacles();
    const Vector3 c = Corner();
    const int cx = CellAlong((static_cast<double>(source.x) - c.x) / cellSize, width_);
    const int cz = CellAlong((static_cast<double>(source.z) - c.z) / cellSize, depth_);
    if (SampleInOwnCell(source, c, cx, cz, hit)) return true;
    const double reach = std::min<double>(maxDistance, (static_cast<double>(width_) + depth_) * cellSize + 1.0);
    const long r = static_cast<long>(std::ceil(reach / cellSize)) + 1;
    const int xa = static_cast<int>(std::max<long>(0, cx - r)), xb = static_cast<int>(std::min<long>(width_ - 1, cx + r));
    const int za = static_cast<int>(std::max<long>(0, cz - r)), zb = static_cast<int>(std::min<long>(depth_ - 1, cz + r));
    double best = std::numeric_limits<double>::infinity();
    int bx = -1, bz = -1;
    double px = 0, pz = 0;
    // The cells in rings around the source's cell, nearest ring first. A cell k rings out lies at
    // least k - 1 cells away in the ground plane, so the search ends once a ring two further out
    // than the best point's distance is reached (one ring of slack covers rounding). Among equal
    // distances the cell first in row order (z, then x) wins, as a scan of the whole square would.
    auto consider = [&](int x, int z) {
        if (x < xa || x > xb || z < za || z > zb || !IsWalkable(x, z)) return;
        const double z0 = c.z + static_cast<double>(z) * cellSize;
        const double qz = std::clamp<double>(source.z, z0, z0 + cellSize);
        const double x0 = c.x + static_cast<double>(x) * cellSize;
        const double qx = std::clamp<double>(source.x, x0, x0 + cellSize);
        const double d = (qx - source.x) * (qx - source.x) + (qz - source.z) * (qz - source.z);
        if (d < best || (d == best && (z < bz || (z == bz && x < bx)))) {
            best = d;
            bx = x;
            bz = z;
            px = qx;
            pz = qz;
        }
    };
    const long rings = std::max({static_cast<long>(cx) - xa, static_cast<long>(xb) - cx, static_cast<long>(cz) - za,
                                 static_cast<long>(zb) - cz});
    // How far the source lies inside its own cell (negative: off the grid, or its cell index
    // rounded the other way). When it is inside, a cell k rings out is at least k - 1 cells plus
    // that gap away (less a margin for rounding), so a point found in the source's cell or next
    // to it ends the search a ring or two sooner than the bound above.
    const double ox = c.x + static_cast<double>(cx) * cellSize, oz = c.z + static_cast<double>(cz) * cellSize;
    const double gap = std::min({source.x - ox, ox + cellSize - source.x, source.z - oz, oz + cellSize - source.z});
    for (long k = 0; k <= rings; ++k) {
        if (k >= 2) {
            const double nearest = static_cast<double>(k - 2) * cellSize;
            if (nearest * nearest > best) break;
        }
        if (k >= 1 && gap >= 0.0) {
            const double nearest = static_cast<double>(k - 1) * cellSize + gap - 1e-6 * cellSize;
            if (nearest > 0.0 && nearest * nearest > best) break;
        }
        const int ik = static_cast<int>(k);
        if (k == 0) {
            consider(cx, cz);
            continue;
        }
        for (int x = cx - ik; x <= cx + ik; ++x) {
            consider(x, cz - ik);
            consider(x, cz + ik);
        }
        for (int z = cz - ik + 1; z <= cz + ik - 1; ++z) {
            consider(cx - ik, z);
            consider(cx + ik, z);
        }
    }
    if (bx < 0 || std::sqrt(best) > maxDistance) return false;
    // The best cell lies on the grid (the rings are clipped to it): its height is the corner's
    // plus its own.
    hit.position = Vector3(static_cast<float>(px), c.y + heights_[Index(bx, bz)], static_cast<float>(pz));
    hit.distance = static_cast<float>(std::sqrt(best));
    hit.normal = Vector3::up;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

// ---- the component --------------------------------------------------------------------------

void NavigationGrid::Deserialize(const engine::Properties& p) {
    origin = p.GetVector3("origin", origin);
    cellSize = p.GetFloat("cellSize", cellSize);
    const std::vector<std::string> rows = p.GetStringArray("rows");
    std::vector<std::vector<float>> heights;
    if (p.Has("heights")) {
        const std::vector<float> flat = p.GetFloatArray("heights");
        const size_t w = rows.empty() ? 0 : rows[0].size();
        if (w == 0 || flat.size() != w * rows.size()) {
            p.LogError("heights", "needs one number per cell, row by row (" + std::to_string(w * rows.size()) +
                                      "), found " + std::to_string(flat.size()) + "; the scene has no navigation grid");
            std::string ignored;
            Configure({}, 0.0f, {}, ignored);
            return;
        }
        for (size_t z = 0; z < rows.size(); ++z) heights.emplace_back(flat.begin() + static_cast<long>(z * w), flat.begin() + static_cast<long>((z + 1) * w));
    }
    std::string error;
    if (!Configure(rows, p.GetFloat("height", 0.0f), heights, error))
        p.LogError("rows", error + "; the scene has no navigation grid");
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

void NavigationGrid::OnEnable() {
    auto& g = Grids();
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
    g.push_back(this);
    if (&engine::NavMesh::provider() != Installed().get()) engine::NavMesh::SetProvider(Installed());
}

void NavigationGrid::OnDisable() {
    auto& g = Grids();
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
    if (g.empty() && &engine::NavMesh::provider() == Installed().get()) engine::NavMesh::SetProvider(nullptr);
}

// ---- the seam -------------------------------------------------------------------------------

bool PathFindingProvider::SamplePosition(const Vector3& source, engine::NavMeshHit& hit, float maxDistance, int) {
    NavigationGrid* grid = NavigationGrid::current();
    if (!grid) {
        hit = engine::NavMeshHit();
        hit.position = Vector3(engine::Mathf::Infinity, engine::Mathf::Infinity, engine::Mathf::Infinity);
        hit.distance = engine::Mathf::Infinity;
        return false;
    }
    return grid->SamplePosition(source, maxDistance, hit);
}

bool PathFindingProvider::CalculatePath(const Vector3& source, const Vector3& target, int, engine::NavMeshPath& path) {
    path.ClearCorners();
    NavigationGrid* grid = NavigationGrid::current();
    std::vector<Vector3> corners;
    if (!grid || !grid->FindPath(source, target, corners)) return false;
    path.Set(std::move(corners), engine::NavMeshPathStatus::PathComplete);
    return true;
}

bool PathFindingProvider::Raycast(const Vector3& source, const Vector3& target, engine::NavMeshHit& hit, int) {
    NavigationGrid* grid = NavigationGrid::current();
    if (!grid) {
        hit = engine::NavMeshHit();
        hit.position = source;
        hit.hit = true;
        return true;
    }
    return grid->Raycast(source, target, hit);
}

// ---- seekers ----------------------------------------------------------------------------------

namespace {

struct PendingPath {
    engine::Ref<Seeker> seeker;
    const Seeker* owner = nullptr;  // identity while the seeker may be gone
    Vector3 start, end;
    Seeker::OnPathDelegate callback;
    int frame = 0;
};

struct SeekerQueue {
    std::deque<PendingPath> pending;
    PathService* service = nullptr;
    bool hooked = false;
};

SeekerQueue& Queue() {
    static SeekerQueue queue;
    return queue;
}

}  // namespace

Path GridPathService::Search(const Vector3& start, const Vector3& end) {
    Path path;
    NavigationGrid* grid = NavigationGrid::current();
    if (!grid) {
        path.error = true;
        path.errorLog = "no navigation grid";
    } else if (!grid->FindPath(start, end, path.vectorPath) || path.vectorPath.empty()) {
        path.vectorPath.clear();
        path.error = true;
        path.errorLog = "no way";
    }
    return path;
}

Path ScriptedPathService::Search(const Vector3& start, const Vector3& end) {
    requests.push_back({start, end});
    Path path;
    if (results.empty()) {
        path.error = true;
        path.errorLog = "no scripted result left";
        return path;
    }
    path.vectorPath = std::move(results.front());
    results.pop_front();
    return path;
}

void Seeker::StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback) {
    SeekerQueue& q = Queue();
    if (!q.hooked) {
        q.hooked = true;
        engine::Runtime::Instance().AddFrameHook([] { Seeker::DeliverDue(); });
    }
    // A newer request of this seeker supersedes its pending one.
    std::erase_if(q.pending, [this](const PendingPath& p) { return p.owner == this; });
    q.pending.push_back({engine::Ref<Seeker>(this), this, start, end, std::move(callback), engine::Time::frameCount()});
}

bool Seeker::IsPending() const {
    for (const PendingPath& p : Queue().pending)
        if (p.owner == this) return true;
    return false;
}

void Seeker::OnDestroy() {
    std::erase_if(Queue().pending, [this](const PendingPath& p) { return p.owner == this; });
}

void Seeker::SetService(PathService* service) { Queue().service = service; }

size_t Seeker::PendingCount() { return Queue().pending.size(); }

void Seeker::ClearPending() { Queue().pending.clear(); }

void Seeker::DeliverDue() {
    SeekerQueue& q = Queue();
    const int now = engine::Time::frameCount();
    GridPathService grid;
    // Callbacks may ask again: those requests carry this frame and wait for the next.
    while (!q.pending.empty() && q.pending.front().frame < now) {
        PendingPath next = std::move(q.pending.front());
        q.pending.pop_front();
        Seeker* seeker = next.seeker.get();
        if (!seeker || seeker->IsDestroyed() || !seeker->gameObject() || seeker->gameObject()->IsDestroyed()) continue;
        PathService* service = q.service ? q.service : &grid;
        const Path path = service->Search(next.start, next.end);
        if (next.callback) next.callback(path);
    }
}

engine::Transform* NodeLink::EndTransform() const {
    if (engine::Transform* end = End.get()) return end;
    return transform()->Find("End");
}

void NodeLink::Deserialize(const engine::Properties& properties) {
    if (properties.IsReference("End"))
        if (engine::GameObject* go = properties.GetGameObject("End")) End = go->transform();
}

}  // namespace kits
