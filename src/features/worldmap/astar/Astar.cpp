#include "features/worldmap/astar/Astar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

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

// The open list: (f, node) entries, lowest f first; equal f in no settled order, as the sorted
// list had none. Entries whose f is a whole number below kBucketLimit (every f of the grid map's
// costs with the Manhattan estimate) go into buckets by f, a list per value and a bit per
// non-empty bucket; any other f goes into a binary heap. A node leaving the open list early (a
// cheaper way found) only changes its list mark: its entry stays and is dropped when it comes
// first, as is every entry whose node is no longer open or was added again with another f.
struct AStarPathFinder::Open {
    static constexpr float kBucketLimit = 1 << 20;
    struct Entry {
        float f;
        uint32_t node;
        bool operator<(const Entry& other) const { return f > other.f; }  // a max-heap of this order
    };
    struct Linked {
        uint32_t node;
        int32_t next;
    };
    std::vector<Entry> heap;
    std::vector<Linked> pool;    // the buckets' entries
    std::vector<int32_t> heads;  // per f: the bucket's newest entry in pool, -1 when empty
    std::vector<uint64_t> bits;  // per f: the bucket is not empty
    size_t lowWord = 0;          // no bit is set in a word below this one

    void Clear() {
        heap.clear();
        pool.clear();
        std::fill(heads.begin(), heads.end(), -1);
        std::fill(bits.begin(), bits.end(), 0);
        lowWord = bits.size();
    }
    void Push(float f, uint32_t node) {
        if (!(f >= 0 && f < kBucketLimit && static_cast<float>(static_cast<int32_t>(f)) == f)) {
            heap.push_back({f, node});
            std::push_heap(heap.begin(), heap.end());
            return;
        }
        const size_t at = static_cast<size_t>(f);
        if (at >= heads.size()) {
            heads.resize(std::max(at + 1, heads.size() * 2), -1);
            bits.resize((heads.size() + 63) / 64, 0);
        }
        pool.push_back({node, heads[at]});
        heads[at] = static_cast<int32_t>(pool.size() - 1);
        bits[at / 64] |= uint64_t{1} << (at % 64);
        lowWord = std::min(lowWord, at / 64);
    }
    // The lowest non-empty bucket, or -1.
    int64_t LowestBucket() {
        for (; lowWord < bits.size(); ++lowWord)
            if (bits[lowWord]) return static_cast<int64_t>(lowWord * 64 + static_cast<size_t>(std::countr_zero(bits[lowWord])));
        return -1;
    }
    void PopBucket(size_t at) {
        heads[at] = pool[static_cast<size_t>(heads[at])].next;
        if (heads[at] < 0) bits[at / 64] &= ~(uint64_t{1} << (at % 64));
    }
    void PopHeap() {
        std::pop_heap(heap.begin(), heap.end());
        heap.pop_back();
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

AStarPathFinder::Node* AStarPathFinder::getFirstInOpen() {
    const auto live = [&](uint32_t index, float f) {
        const Node& n = nodes[index];
        return n.list == Node::List::Open && n.f() == f;
    };
    Node* inBuckets = nullptr;
    for (int64_t at; !inBuckets && (at = open->LowestBucket()) >= 0;) {
        const uint32_t index = open->pool[static_cast<size_t>(open->heads[static_cast<size_t>(at)])].node;
        if (live(index, static_cast<float>(at)))
            inBuckets = &nodes[index];
        else
            open->PopBucket(static_cast<size_t>(at));
    }
    while (!open->heap.empty() && !live(open->heap.front().node, open->heap.front().f)) open->PopHeap();
    if (open->heap.empty()) return inBuckets;
    Node* inHeap = &nodes[open->heap.front().node];
    return !inBuckets || inHeap->f() < inBuckets->f() ? inHeap : inBuckets;
}

void AStarPathFinder::addToOpen(Node* n) {
    n->list = Node::List::Open;
    open->Push(n->f(), static_cast<uint32_t>(n - nodes.data()));
}

void AStarPathFinder::removeFromOpen(Node* n) {
    if (n->list == Node::List::Open) n->list = Node::List::None;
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
    if (searched)
        for (Node& n : nodes) n.list = Node::List::None;
    searched = true;
    blockedCache.assign(nodes.size(), 0);
    blockedCache[static_cast<size_t>(&start - nodes.data())] = 1;  // the start is always a valid place
    open->Clear();
    addToOpen(&start);
    target.parent = nullptr;
    // The neighbours by x, then y, each from -1 to 1; the diagonal ones only when allowed.
    static constexpr std::pair<int32_t, int32_t> kAll[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                           {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    static constexpr std::pair<int32_t, int32_t> kStraight[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    const std::span<const std::pair<int32_t, int32_t>> neighbours =
        allowDiagMovement ? std::span<const std::pair<int32_t, int32_t>>(kAll) : std::span<const std::pair<int32_t, int32_t>>(kStraight);
    int32_t maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        Node* current = getFirstInOpen();
        if (!current || current == &target) break;
        removeFromOpen(current);
        addToClosed(current);
        for (const auto& [dx, dy] : neighbours) {
            const int32_t x = current->x + dx, y = current->y + dy;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const size_t at = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
            uint8_t& known = blockedCache[at];
            if (known == 0) known = map.blocked(mover, x, y) ? 2 : 1;
            if (known != 1) continue;
            const float nextStepCost = current->cost + getMovementCost(mover, current->x, current->y, x, y);
            Node& neighbour = nodes[at];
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
    if (!target.parent) return std::nullopt;
    // The parents lead back to the start; a loop through a start re-reached as a neighbour is
    // bounded by the cells. Gathered backwards, then turned.
    std::vector<Step> steps;
    const Node* at = &target;
    for (size_t guard = 0; at != &start && at && guard <= nodes.size(); ++guard) {
        steps.emplace_back(at->x, at->y);
        at = at->parent;
    }
    steps.emplace_back(sx, sy);
    std::reverse(steps.begin(), steps.end());
    Path path;
    path.setSteps(std::move(steps));
    return path;
}

}  // namespace game::Astar
