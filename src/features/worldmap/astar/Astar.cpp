#include "features/worldmap/astar/Astar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game::Astar {

float ClosestHeuristic::getCost(const TileBasedMap&, const Mover*, int32_t x, int32_t y, int32_t tx, int32_t ty) const {
    const float dx = static_cast<float>(tx - x), dy = static_cast<float>(ty - y);
    return std::sqrt(dx * dx + dy * dy);
}

float ClosestSquaredHeuristic::getCost(const TileBasedMap&, const Mover*, int32_t x, int32_t y, int32_t tx, int32_t ty) const {
    const float dx = static_cast<float>(tx - x), dy = static_cast<float>(ty - y);
    return dx * dx + dy * dy;
}

float ManhattanHeuristic::getCost(const TileBasedMap&, const Mover*, int32_t x, int32_t y, int32_t tx, int32_t ty) const {
    const int64_t sum = std::llabs(int64_t{tx} - x) + std::llabs(int64_t{ty} - y);
    return static_cast<float>(int64_t{minimumCost} * sum);
}

std::string Step::ToString() const { return std::to_string(x) + "," + std::to_string(y); }

int32_t Step::hashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
}

void Path::prependStep(int32_t x, int32_t y) { steps.insert(steps.begin(), Step(x, y)); }
void Path::appendStep(int32_t x, int32_t y) { steps.emplace_back(x, y); }
void Path::remove(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < steps.size()) steps.erase(steps.begin() + index);
}

int32_t AStarPathFinder::Node::setParent(Node* p) {
    depth = p->depth + 1;
    parent = p;
    return depth;
}

int AStarPathFinder::Node::CompareTo(const Node& other) const {
    const float a = f(), b = other.f();
    return a < b ? -1 : a > b ? 1 : 0;
}

// The open list as a binary heap of nodes by f (kept in the entries), lowest first, each node
// knowing its place, so a node leaves it from anywhere at once. Equal f in no settled order, as
// the sorted list had none.
struct AStarPathFinder::Open {
    struct Entry {
        float f;  // the node's f when it was added (it does not change while the node is open)
        Node* node;
    };
    std::vector<Entry> heap;
    void Place(size_t i) { heap[i].node->heapIndex = static_cast<int32_t>(i); }
    void Up(size_t i) {
        const Entry moving = heap[i];
        while (i > 0) {
            const size_t parent = (i - 1) / 2;
            if (!(moving.f < heap[parent].f)) break;
            heap[i] = heap[parent];
            Place(i);
            i = parent;
        }
        heap[i] = moving;
        Place(i);
    }
    void Down(size_t i) {
        const Entry moving = heap[i];
        const size_t n = heap.size();
        for (;;) {
            const size_t l = 2 * i + 1, r = l + 1;
            size_t best = i;
            float bestF = moving.f;
            if (l < n && heap[l].f < bestF) best = l, bestF = heap[l].f;
            if (r < n && heap[r].f < bestF) best = r;
            if (best == i) break;
            heap[i] = heap[best];
            Place(i);
            i = best;
        }
        heap[i] = moving;
        Place(i);
    }
    void Push(Node* n) {
        heap.push_back({n->f(), n});
        Up(heap.size() - 1);
    }
    void Erase(Node* n) {
        const size_t i = static_cast<size_t>(n->heapIndex);
        n->heapIndex = -1;
        const Entry last = heap.back();
        heap.pop_back();
        if (i == heap.size()) return;
        heap[i] = last;
        Place(i);
        Up(i);
        Down(static_cast<size_t>(last.node->heapIndex));
    }
};

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int32_t maxSearchDistance, bool allowDiagMovement,
                                 std::shared_ptr<const AStarHeuristic> heuristic)
    : map(map),
      maxSearchDistance(maxSearchDistance),
      allowDiagMovement(allowDiagMovement),
      heuristic(std::move(heuristic)),
      width(std::max(0, map.getWidthInTiles())),
      height(std::max(0, map.getHeightInTiles())),
      open(std::make_unique<Open>()) {
    nodes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) nodes.emplace_back(x, y);
}

AStarPathFinder::~AStarPathFinder() = default;

AStarPathFinder::Node* AStarPathFinder::getFirstInOpen() { return open->heap.empty() ? nullptr : open->heap.front().node; }

void AStarPathFinder::addToOpen(Node* n) { open->Push(n); }

void AStarPathFinder::removeFromOpen(Node* n) {
    if (n->heapIndex >= 0) open->Erase(n);
}

bool AStarPathFinder::isValidLocation(const Mover* mover, int32_t sx, int32_t sy, int32_t x, int32_t y) const {
    const bool inside = x >= 0 && y >= 0 && x < width && y < height;
    return inside && ((sx == x && sy == y) || !map.blocked(mover, x, y));
}

float AStarPathFinder::getMovementCost(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const {
    return map.getCost(mover, sx, sy, tx, ty);
}

float AStarPathFinder::getHeuristicCost(const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const {
    return heuristic ? heuristic->getCost(map, mover, x, y, tx, ty) : 0.0f;
}

std::optional<Path> AStarPathFinder::findPath(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    if (map.blocked(mover, tx, ty)) return std::nullopt;
    const auto inside = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < width && y < height; };
    if (!inside(sx, sy) || !inside(tx, ty)) return std::nullopt;
    Node& start = node(sx, sy);
    Node& target = node(tx, ty);
    start.cost = 0;
    start.depth = 0;
    for (Node& n : nodes) {
        n.inClosed = false;
        n.heapIndex = -1;
    }
    open->heap.clear();
    open->heap.reserve(nodes.size());
    addToOpen(&start);
    target.parent = nullptr;
    int32_t maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        Node* current = getFirstInOpen();
        if (!current || current == &target) break;
        removeFromOpen(current);
        addToClosed(current);
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                if (!allowDiagMovement && dx != 0 && dy != 0) continue;
                const int32_t x = current->x + dx, y = current->y + dy;
                if (!isValidLocation(mover, sx, sy, x, y)) continue;
                const float nextStepCost = current->cost + getMovementCost(mover, current->x, current->y, x, y);
                Node& neighbour = node(x, y);
                map.pathFinderVisited(x, y);
                if (nextStepCost < neighbour.cost) {
                    if (inOpenList(&neighbour)) removeFromOpen(&neighbour);
                    if (inClosedList(&neighbour)) removeFromClosed(&neighbour);
                }
                if (!inOpenList(&neighbour) && !inClosedList(&neighbour)) {
                    neighbour.cost = nextStepCost;
                    neighbour.heuristic = getHeuristicCost(mover, x, y, tx, ty);
                    maxDepth = std::max(maxDepth, neighbour.setParent(current));
                    addToOpen(&neighbour);
                }
            }
        }
    }
    if (!target.parent) return std::nullopt;
    Path path;
    // The parents lead back to the start; a loop through a start re-reached as a neighbour is
    // bounded by the cells.
    const Node* at = &target;
    for (size_t guard = 0; at != &start && at && guard <= nodes.size(); ++guard) {
        path.prependStep(at->x, at->y);
        at = at->parent;
    }
    path.prependStep(sx, sy);
    return path;
}

}  // namespace game::Astar
