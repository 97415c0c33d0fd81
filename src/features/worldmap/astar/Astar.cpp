#include "features/worldmap/astar/Astar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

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

// The open list as a heap of entries; an entry whose node has left the open list, or has been
// added again since, is stale and skipped. Lowest f first, as the sorted list gives it.
struct AStarPathFinder::Open {
    struct Entry {
        float f;
        uint32_t serial;
        Node* node;
        bool operator<(const Entry& other) const { return f > other.f; }  // the heap's top: lowest f
    };
    std::priority_queue<Entry> heap;
    uint32_t serial = 0;
    size_t live = 0;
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

AStarPathFinder::Node* AStarPathFinder::getFirstInOpen() {
    while (!open->heap.empty()) {
        const Open::Entry& top = open->heap.top();
        if (top.node->inOpen && top.node->openEntry == top.serial) return top.node;
        open->heap.pop();
    }
    return nullptr;
}

void AStarPathFinder::addToOpen(Node* n) {
    n->inOpen = true;
    n->openEntry = ++open->serial;
    open->heap.push({n->f(), n->openEntry, n});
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
    for (Node& n : nodes) n.inOpen = n.inClosed = false;
    open = std::make_unique<Open>();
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
