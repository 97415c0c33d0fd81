#include "features/worldmap/astar/Astar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "features/worldmap/astar/GameMap.h"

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

int AStarPathFinder::Node::CompareTo(const Node& other) const {
    const float a = f(), b = other.f();
    return a < b ? -1 : a > b ? 1 : 0;
}

// The open list, lowest f first; equal f in no settled order, as the sorted list had none (the
// newest first, as it happens). A node whose f is a whole number below kBucketLimit (every f of
// the grid map's costs with the Manhattan estimate) is linked into the bucket of its f, a list
// through the nodes per value with a bit per non-empty bucket, and unlinked when it leaves the
// list. A node of any other f goes into a binary heap of (f, node) entries; leaving early (a
// cheaper way found) only changes its list mark, and its entry is dropped when it comes first,
// as is every entry whose node is no longer open or was added again with another f.
struct AStarPathFinder::Open {
    static constexpr float kBucketLimit = 1 << 20;
    struct Entry {
        float f;
        uint32_t node;
        bool operator<(const Entry& other) const { return f > other.f; }  // a max-heap of this order
    };
    std::vector<Entry> heap;
    std::vector<int32_t> heads;  // per f: the bucket's newest node, -1 when empty
    std::vector<uint64_t> bits;  // per f: the bucket is not empty
    size_t lowWord = 0;          // no bit is set in a word below this one

    static bool Bucketed(float f) { return f >= 0 && f < kBucketLimit && static_cast<float>(static_cast<int32_t>(f)) == f; }
    void Clear() {
        heap.clear();
        std::fill(heads.begin(), heads.end(), -1);
        std::fill(bits.begin(), bits.end(), 0);
        lowWord = bits.size();
    }
    // The lowest non-empty bucket, or -1.
    int64_t LowestBucket() {
        for (; lowWord < bits.size(); ++lowWord)
            if (bits[lowWord]) return static_cast<int64_t>(lowWord * 64 + static_cast<size_t>(std::countr_zero(bits[lowWord])));
        return -1;
    }
    // Room for the bucket of that f.
    [[gnu::noinline]] void Grow(size_t at) {
        heads.resize(std::max(at + 1, heads.size() * 2), -1);
        bits.resize((heads.size() + 63) / 64, 0);
    }
    void PopHeap() {
        std::pop_heap(heap.begin(), heap.end());
        heap.pop_back();
    }
};

// The grid map's searches with the Manhattan estimate and diagonals, the same search as Search
// asks of Grid and ManhattanEstimate, in whole numbers: a step costs 10 or 14 and an estimate is a
// whole minimum cost times whole steps, so while every f stays below kBucketLimit (made sure of
// for the deepest search the finder can run) each cost, estimate and f is a whole float below
// 2^24, and the same sums and comparisons in integers give the same numbers. Every f is then
// bucketed, so the open list is the buckets alone. A cell's node starts with the search's first
// look at it, which asks the map (a free cell is marked visited and opened, a blocked one kept
// blocked for the search); the start's starts with the search, the target's is not touched
// before the target is reached.
struct AStarPathFinder::GridSearch {
    static constexpr uint8_t kNoParent = 0xff;
    static constexpr uint8_t kBlocked = 0, kOpen = 1, kClosed = 2;
    // 20 bytes (f is the cost and the cell's estimate); a blocked cell's node keeps only its
    // search and state.
    struct Cell {
        int32_t cost = 0, depth = 0;
        int32_t previous = -1, next = -1;  // open: its neighbours in the bucket of its f
        uint16_t search = 0;               // the search that last touched it
        uint8_t from = kNoParent;          // the step from its parent, (dx + 1) * 3 + (dy + 1)
        uint8_t state = kBlocked;
    };

    GameMap& map;
    const int32_t minimumCost, width, height;
    std::vector<Cell> cells;
    std::vector<int32_t> heads;    // per f: the bucket's newest node, -1 when empty
    std::vector<uint64_t> bits;    // per f: the bucket is not empty
    size_t lowWord, highWord = 0;  // no bit is set in a word below the one or above the other
    uint16_t search = 0;

    // The grid search for such a finder, or null when some f it may reach is not below the
    // limit (or the minimum cost is negative).
    static std::unique_ptr<GridSearch> For(GameMap& map, int32_t minimumCost, int32_t maxSearchDistance,
                                           int32_t width, int32_t height) {
        if (minimumCost < 0) return nullptr;
        // cost <= 14 x depth <= 14 x the depth bound; estimate <= minimum cost x the widest steps
        const int64_t highest =
            14 * int64_t{std::max(0, maxSearchDistance)} +
            int64_t{minimumCost} * (int64_t{std::max(0, width - 1)} + std::max(0, height - 1));
        if (highest >= static_cast<int64_t>(Open::kBucketLimit)) return nullptr;
        return std::make_unique<GridSearch>(map, minimumCost, width, height,
                                            static_cast<size_t>(highest) + 1);
    }
    GridSearch(GameMap& map, int32_t minimumCost, int32_t width, int32_t height, size_t buckets)
        : map(map),
          minimumCost(minimumCost),
          width(width),
          height(height),
          cells(static_cast<size_t>(width) * static_cast<size_t>(height)),
          heads(buckets, -1),
          bits((buckets + 63) / 64, 0),
          lowWord(bits.size()) {}

    int32_t Estimate(int32_t x, int32_t y, int32_t tx, int32_t ty) const {
        return minimumCost * (std::abs(tx - x) + std::abs(ty - y));
    }
    // Into the bucket of that f.
    void Link(size_t at, int32_t f) {
        Cell& c = cells[at];
        c.state = kOpen;
        const size_t bucket = static_cast<size_t>(f);
        int32_t& head = heads[bucket];
        c.previous = -1;
        c.next = head;
        if (head >= 0) cells[static_cast<size_t>(head)].previous = static_cast<int32_t>(at);
        head = static_cast<int32_t>(at);
        const size_t word = bucket / 64;
        bits[word] |= uint64_t{1} << (bucket % 64);
        lowWord = std::min(lowWord, word);
        highWord = std::max(highWord, word);
    }
    // Out of the bucket of its f.
    void Unlink(Cell& c, int32_t f) {
        const size_t bucket = static_cast<size_t>(f);
        if (c.previous >= 0) {
            cells[static_cast<size_t>(c.previous)].next = c.next;
        } else {
            heads[bucket] = c.next;
            if (c.next < 0) bits[bucket / 64] &= ~(uint64_t{1} << (bucket % 64));
        }
        if (c.next >= 0) cells[static_cast<size_t>(c.next)].previous = c.previous;
    }
    // The lowest non-empty bucket, or -1.
    int64_t LowestBucket() {
        for (; lowWord < bits.size(); ++lowWord)
            if (bits[lowWord])
                return static_cast<int64_t>(lowWord * 64 +
                                            static_cast<size_t>(std::countr_zero(bits[lowWord])));
        return -1;
    }
    // Empties the buckets the search left.
    void ClearBuckets() {
        for (size_t word = lowWord; word <= highWord && word < bits.size(); ++word) {
            for (uint64_t b = bits[word]; b; b &= b - 1)
                heads[word * 64 + static_cast<size_t>(std::countr_zero(b))] = -1;
            bits[word] = 0;
        }
        lowWord = bits.size();
        highWord = 0;
    }

    std::optional<Path> Find(const UnitMover* unit, int32_t maxSearchDistance, int32_t sx, int32_t sy,
                             int32_t tx, int32_t ty);
    // One look from the expanded node at a neighbour: true when it was opened.
    struct Look {
        GridSearch& grid;
        size_t at;
        int32_t cx, cy, cost, depth, tx, ty;
        const UnitMover* unit;
        uint16_t stamp;
        template <bool kEdge, int32_t kDx, int32_t kDy>
        [[gnu::always_inline]] bool At() const {
            const int32_t x = cx + kDx, y = cy + kDy;
            if (kEdge && (x < 0 || y < 0 || x >= grid.width || y >= grid.height)) return false;
            const size_t cell =
                static_cast<size_t>(static_cast<ptrdiff_t>(at) + ptrdiff_t{kDx} * grid.height + kDy);
            Cell& n = grid.cells[cell];
            const int32_t nextStepCost = cost + (kDx == 0 || kDy == 0 ? 10 : 14);
            if (n.search != stamp) {
                n.search = stamp;
                if (grid.map.BlockedCell(unit, cell)) {
                    n.state = kBlocked;
                    return false;
                }
                grid.map.VisitCell(cell);
            } else {
                if (n.state == kBlocked || nextStepCost >= n.cost) return false;
                if (n.state == kOpen) grid.Unlink(n, n.cost + grid.Estimate(x, y, tx, ty));
            }
            n.cost = nextStepCost;
            n.depth = depth;
            n.from = static_cast<uint8_t>((kDx + 1) * 3 + (kDy + 1));
            grid.Link(cell, nextStepCost + grid.Estimate(x, y, tx, ty));
            return true;
        }
    };
    template <bool kEdge>
    [[gnu::always_inline]] bool Expand(size_t at, int32_t cx, int32_t cy, const UnitMover* unit, int32_t tx,
                                       int32_t ty);
};

// The neighbours of the cell at that index by x, then y, each from -1 to 1, as Search takes
// them; true when one was opened.
template <bool kEdge>
inline bool AStarPathFinder::GridSearch::Expand(size_t at, int32_t cx, int32_t cy, const UnitMover* unit,
                                                int32_t tx, int32_t ty) {
    const Cell& current = cells[at];
    const Look look{*this, at, cx, cy, current.cost, current.depth + 1, tx, ty, unit, search};
    bool opened = look.template At<kEdge, -1, -1>();
    opened |= look.template At<kEdge, -1, 0>();
    opened |= look.template At<kEdge, -1, 1>();
    opened |= look.template At<kEdge, 0, -1>();
    opened |= look.template At<kEdge, 0, 1>();
    opened |= look.template At<kEdge, 1, -1>();
    opened |= look.template At<kEdge, 1, 0>();
    opened |= look.template At<kEdge, 1, 1>();
    return opened;
}

std::optional<Path> AStarPathFinder::GridSearch::Find(const UnitMover* unit, int32_t maxSearchDistance,
                                                      int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    if (++search == 0) {  // the numbers wrapped: no node may look current
        for (Cell& c : cells) c.search = 0;
        search = 1;
    }
    const size_t rows = static_cast<size_t>(height);
    const size_t startAt = static_cast<size_t>(sx) * rows + static_cast<size_t>(sy);
    const size_t targetAt = static_cast<size_t>(tx) * rows + static_cast<size_t>(ty);
    Cell& start = cells[startAt];
    start = Cell{};
    start.search = search;
    Link(startAt, Estimate(sx, sy, tx, ty));
    // ceil(2^64 / height), which fits from a height of 2 on; a single row is its own case.
    const uint64_t reciprocal = rows > 1 ? UINT64_MAX / rows + 1 : 0;
    int32_t maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        const int64_t bucket = LowestBucket();
        if (bucket < 0) break;
        const size_t at = static_cast<size_t>(heads[static_cast<size_t>(bucket)]);
        if (at == targetAt) break;
        Cell& current = cells[at];
        Unlink(current, static_cast<int32_t>(bucket));
        current.state = kClosed;
        const uint32_t index = static_cast<uint32_t>(at);
        const uint32_t quotient =
            rows > 1 ? static_cast<uint32_t>((static_cast<unsigned __int128>(reciprocal) * index) >> 64)
                     : index;
        const int32_t cx = static_cast<int32_t>(quotient),
                      cy = static_cast<int32_t>(index - quotient * static_cast<uint32_t>(rows));
        // The start is looked at from every node around it, as a valid place without asking.
        if (at != startAt && std::abs(cx - sx) <= 1 && std::abs(cy - sy) <= 1) map.VisitCell(startAt);
        const bool interior = cx > 0 && cy > 0 && cx < width - 1 && cy < height - 1;
        const bool opened =
            interior ? Expand<false>(at, cx, cy, unit, tx, ty) : Expand<true>(at, cx, cy, unit, tx, ty);
        if (opened) maxDepth = std::max(maxDepth, current.depth + 1);
    }
    ClearBuckets();
    const Cell& target = cells[targetAt];
    if (target.search != search || target.from == kNoParent) return std::nullopt;
    // The parents lead back to the start. Gathered backwards, then turned.
    std::vector<Step> steps;
    size_t at = targetAt;
    for (size_t guard = 0; at != startAt && guard <= cells.size(); ++guard) {
        steps.emplace_back(static_cast<int32_t>(at / rows), static_cast<int32_t>(at % rows));
        const uint8_t from = cells[at].from;
        if (from == kNoParent) break;
        at = static_cast<size_t>(static_cast<ptrdiff_t>(at) - (from / 3 - 1) * static_cast<ptrdiff_t>(rows) -
                                 (from % 3 - 1));
    }
    steps.emplace_back(sx, sy);
    std::reverse(steps.begin(), steps.end());
    Path path;
    path.setSteps(std::move(steps));
    return path;
}

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int32_t maxSearchDistance, bool allowDiagMovement,
                                 std::shared_ptr<const AStarHeuristic> heuristic)
    : map(map),
      maxSearchDistance(maxSearchDistance),
      allowDiagMovement(allowDiagMovement),
      heuristic(std::move(heuristic)),
      width(std::max(0, map.getWidthInTiles())),
      height(std::max(0, map.getHeightInTiles())),
      open(std::make_unique<Open>()) {
    auto* gameMap = dynamic_cast<GameMap*>(&map);
    const auto* manhattan = dynamic_cast<const ManhattanHeuristic*>(this->heuristic.get());
    if (gameMap && manhattan && allowDiagMovement)
        gridSearch = GridSearch::For(*gameMap, manhattan->getMinimumCost(), maxSearchDistance, width, height);
    if (!gridSearch) nodes.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

AStarPathFinder::~AStarPathFinder() = default;

inline AStarPathFinder::Node* AStarPathFinder::getFirstInOpen() {
    Node* inBuckets = nullptr;
    if (const int64_t at = open->LowestBucket(); at >= 0) inBuckets = &nodes[static_cast<size_t>(open->heads[static_cast<size_t>(at)])];
    if (open->heap.empty()) return inBuckets;
    const auto live = [&](const Open::Entry& e) {
        const Node& n = nodes[e.node];
        return n.list == Node::List::Open && n.f() == e.f;
    };
    while (!open->heap.empty() && !live(open->heap.front())) open->PopHeap();
    if (open->heap.empty()) return inBuckets;
    Node* inHeap = &nodes[open->heap.front().node];
    return !inBuckets || inHeap->f() < inBuckets->f() ? inHeap : inBuckets;
}

template <bool kWhole>
inline void AStarPathFinder::addToOpen(Node* n) {
    n->list = Node::List::Open;
    const float f = n->f();
    const uint32_t index = static_cast<uint32_t>(n - nodes.data());
    n->bucketed = kWhole ? f >= 0 && f < Open::kBucketLimit : Open::Bucketed(f);
    if (!n->bucketed) {
        open->heap.push_back({f, index});
        std::push_heap(open->heap.begin(), open->heap.end());
        return;
    }
    const size_t at = static_cast<size_t>(f);
    if (at >= open->heads.size()) open->Grow(at);
    int32_t& head = open->heads[at];
    n->previous = -1;
    n->next = head;
    if (head >= 0) nodes[static_cast<size_t>(head)].previous = static_cast<int32_t>(index);
    head = static_cast<int32_t>(index);
    open->bits[at / 64] |= uint64_t{1} << (at % 64);
    if (at / 64 < open->lowWord) open->lowWord = at / 64;
}

inline void AStarPathFinder::removeFromOpen(Node* n) {
    if (n->list != Node::List::Open) return;
    n->list = Node::List::None;
    if (!n->bucketed) return;  // its heap entry is dropped when it comes first
    // Its f is the one it was linked with: a node's cost changes only out of the open list.
    const size_t at = static_cast<size_t>(n->f());
    if (n->previous >= 0) {
        nodes[static_cast<size_t>(n->previous)].next = n->next;
    } else {
        open->heads[at] = n->next;
        if (n->next < 0) open->bits[at / 64] &= ~(uint64_t{1} << (at % 64));
    }
    if (n->next >= 0) nodes[static_cast<size_t>(n->next)].previous = n->previous;
}

template <bool kDiagonal, class Cells, class Estimate>
void AStarPathFinder::Search(const Cells& cells, const Estimate& estimate, const Node& start,
                             const Node& target, int32_t tx, int32_t ty) {
    // The neighbours by x, then y, each from -1 to 1; the diagonal ones only when allowed.
    struct Way {
        int32_t dx, dy;
        ptrdiff_t offset;  // in nodes
    };
    const ptrdiff_t h = height;
    const Way all[] = {{-1, -1, -h - 1}, {-1, 0, -h}, {-1, 1, -h + 1}, {0, -1, -1},
                       {0, 1, 1},        {1, -1, h - 1}, {1, 0, h},   {1, 1, h + 1}};
    const Way straight[] = {{-1, 0, -h}, {0, -1, -1}, {0, 1, 1}, {1, 0, h}};
    const Way* const ways = kDiagonal ? all : straight;
    constexpr int kWays = kDiagonal ? 8 : 4;
    // ceil(2^64 / height), which fits from a height of 2 on; a single row is its own case.
    const uint32_t rows = static_cast<uint32_t>(height);
    const uint64_t reciprocal = rows > 1 ? UINT64_MAX / rows + 1 : 0;
    int32_t maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        Node* current = getFirstInOpen();
        if (!current || current == &target) break;
        removeFromOpen(current);
        addToClosed(current);
        // The current node read once (the stores below are to other nodes).
        const ptrdiff_t at = current - nodes.data();
        // The cell from the index: index / height by a multiply with the rounded-up reciprocal,
        // exact for every 32-bit index (a grid's cells are numbered in int32).
        const uint32_t index = static_cast<uint32_t>(at);
        const uint32_t quotient =
            rows > 1 ? static_cast<uint32_t>((static_cast<unsigned __int128>(reciprocal) * index) >> 64) : index;
        const int32_t cx = static_cast<int32_t>(quotient), cy = static_cast<int32_t>(index - quotient * rows);
        const int32_t depth = current->depth + 1;
        const float cost = current->cost;
        // Away from the edges every neighbour is on the grid.
        const bool interior = cx > 0 && cy > 0 && cx < width - 1 && cy < height - 1;
#pragma GCC unroll 8
        for (int k = 0; k < kWays; ++k) {
            const Way& way = ways[k];
            const int32_t x = cx + way.dx, y = cy + way.dy;
            if (!interior && (x < 0 || y < 0 || x >= width || y >= height)) continue;
            const size_t cell = static_cast<size_t>(at + way.offset);
            Node& neighbour = Touch(cell);
            if (neighbour.known == 0) {
                neighbour.known = &neighbour == &start || !cells.Blocked(x, y, cell) ? 1 : 2;
                if (Cells::kMarksOnce && neighbour.known == 1) cells.Visited(x, y, cell);
            }
            if (neighbour.known != 1) continue;
            const float nextStepCost = cost + cells.Cost(cx, cy, x, y);
            if (!Cells::kMarksOnce) cells.Visited(x, y, cell);
            if (nextStepCost < neighbour.cost) {
                if (inOpenList(&neighbour)) removeFromOpen(&neighbour);
                if (inClosedList(&neighbour)) removeFromClosed(&neighbour);
            }
            if (neighbour.list == Node::List::None) {
                neighbour.cost = nextStepCost;
                neighbour.heuristic = estimate(x, y, tx, ty);
                neighbour.depth = depth;
                neighbour.parent = static_cast<int32_t>(at);
                maxDepth = std::max(maxDepth, depth);
                addToOpen<Cells::kWholeCosts && Estimate::kWhole>(&neighbour);
            }
        }
    }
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

namespace {

// What the search asks of the map and the estimate. Any map and estimate are asked through their
// interfaces; the grid map with the Manhattan estimate (the front door's pair) is asked directly,
// so the same loop runs without a call per neighbour.
struct AnyMap {
    static constexpr bool kMarksOnce = false;  // told of every look, in order
    static constexpr bool kWholeCosts = false;
    TileBasedMap& map;
    const Mover* mover;
    bool Blocked(int32_t x, int32_t y, size_t) const { return map.blocked(mover, x, y); }
    float Cost(int32_t sx, int32_t sy, int32_t tx, int32_t ty) const { return map.getCost(mover, sx, sy, tx, ty); }
    void Visited(int32_t x, int32_t y, size_t) const { map.pathFinderVisited(x, y); }
};
struct AnyEstimate {
    static constexpr bool kWhole = false;
    const AStarHeuristic* heuristic;
    const TileBasedMap& map;
    const Mover* mover;
    float operator()(int32_t x, int32_t y, int32_t tx, int32_t ty) const {
        return heuristic ? heuristic->getCost(map, mover, x, y, tx, ty) : 0.0f;
    }
};
struct Grid {
    // The grid's visit mark is a flag per cell: setting it the first time the search finds the
    // cell free leaves the marks as a call per look would.
    static constexpr bool kMarksOnce = true;
    static constexpr bool kWholeCosts = true;  // 10 and 14
    GameMap& map;
    const UnitMover* unit;
    bool Blocked(int32_t, int32_t, size_t at) const { return map.BlockedCell(unit, at); }
    static float Cost(int32_t sx, int32_t sy, int32_t tx, int32_t ty) { return GameMap::StepCost(sx, sy, tx, ty); }
    void Visited(int32_t, int32_t, size_t at) const { map.VisitCell(at); }
};
struct ManhattanEstimate {
    static constexpr bool kWhole = true;  // a whole minimum cost times whole steps
    const ManhattanHeuristic& heuristic;
    const TileBasedMap& map;
    float operator()(int32_t x, int32_t y, int32_t tx, int32_t ty) const {
        return heuristic.getCost(map, nullptr, x, y, tx, ty);
    }
};

}  // namespace

std::optional<Path> AStarPathFinder::findPath(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    if (map.blocked(mover, tx, ty)) return std::nullopt;
    const auto inside = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < width && y < height; };
    if (!inside(sx, sy) || !inside(tx, ty)) return std::nullopt;
    if (gridSearch)
        return gridSearch->Find(mover ? mover->AsUnitMover() : nullptr, maxSearchDistance, sx, sy, tx, ty);
    if (++search == 0) {  // the numbers wrapped: no node may look current
        for (Node& n : nodes) n.search = 0;
        search = 1;
    }
    Node& start = Touch(Index(sx, sy));
    Node& target = Touch(Index(tx, ty));
    open->Clear();
    addToOpen(&start);
    auto* grid = dynamic_cast<GameMap*>(&map);
    const auto* manhattan = dynamic_cast<const ManhattanHeuristic*>(heuristic.get());
    if (grid && manhattan && allowDiagMovement)
        Search<true>(Grid{*grid, mover ? mover->AsUnitMover() : nullptr}, ManhattanEstimate{*manhattan, map},
                     start, target, tx, ty);
    else if (allowDiagMovement)
        Search<true>(AnyMap{map, mover}, AnyEstimate{heuristic.get(), map, mover}, start, target, tx, ty);
    else
        Search<false>(AnyMap{map, mover}, AnyEstimate{heuristic.get(), map, mover}, start, target, tx, ty);
    if (target.parent < 0) return std::nullopt;
    // The parents lead back to the start; a loop through a start re-reached as a neighbour is
    // bounded by the cells. Gathered backwards, then turned.
    std::vector<Step> steps;
    const Node* at = &target;
    for (size_t guard = 0; at != &start && at && guard <= nodes.size(); ++guard) {
        const ptrdiff_t index = at - nodes.data();
        steps.emplace_back(static_cast<int32_t>(index / height), static_cast<int32_t>(index % height));
        at = at->parent >= 0 ? &nodes[static_cast<size_t>(at->parent)] : nullptr;
    }
    steps.emplace_back(sx, sy);
    std::reverse(steps.begin(), steps.end());
    Path path;
    path.setSteps(std::move(steps));
    return path;
}

}  // namespace game::Astar
