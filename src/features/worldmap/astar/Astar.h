#pragma once
// A* over a tile grid: the map and mover interfaces, the estimates, the path records and the
// finder. The finder expands the open node of lowest f first (equal f in no settled order), takes
// neighbours for dx = -1, 0, 1 then dy = -1, 0, 1, and bounds the search by the depth (steps from
// the start) of the deepest node reached, not by the nodes expanded. A blocked target gives no
// path before any search; the start cell always counts as valid, blocked or not. A finder may run
// many searches, each as a new finder would (its nodes are made new as the search reaches them).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
class GameMap;
class UnitMover;
}

namespace game::Astar {

// What moves; no operations of its own (the grid map asks for the unit mover it always is, in
// place of a cast per cell).
class Mover {
public:
    virtual ~Mover() = default;
    virtual const UnitMover* AsUnitMover() const { return nullptr; }
};

class TileBasedMap {
public:
    virtual ~TileBasedMap() = default;
    virtual int32_t getWidthInTiles() const = 0;
    virtual int32_t getHeightInTiles() const = 0;
    virtual void pathFinderVisited(int32_t x, int32_t y) = 0;
    virtual bool blocked(const Mover* mover, int32_t x, int32_t y) const = 0;
    virtual float getCost(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const = 0;
};

class AStarHeuristic {
public:
    virtual ~AStarHeuristic() = default;
    virtual float getCost(const TileBasedMap& map, const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const = 0;
};

// sqrt(dx² + dy²) in float.
class ClosestHeuristic final : public AStarHeuristic {
public:
    float getCost(const TileBasedMap& map, const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const override;
};

// dx² + dy² in float.
class ClosestSquaredHeuristic final : public AStarHeuristic {
public:
    float getCost(const TileBasedMap& map, const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const override;
};

// minimumCost x (|dx| + |dy|), in integers.
class ManhattanHeuristic final : public AStarHeuristic {
public:
    explicit ManhattanHeuristic(int32_t minimumCost) : minimumCost(minimumCost) {}
    float getCost(const TileBasedMap& map, const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const override;
    int32_t getMinimumCost() const { return minimumCost; }

private:
    int32_t minimumCost;
};

class Step {
public:
    Step() = default;
    Step(int32_t x, int32_t y) : x(x), y(y) {}
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    std::string ToString() const;  // "x,y"
    bool Equals(const Step& other) const { return x == other.x && y == other.y; }
    bool operator==(const Step& other) const { return Equals(other); }
    int32_t GetHashCode() const { return x ^ y; }
    // x × y, wrapping as the 32-bit product does.
    int32_t hashCode() const;

    int32_t x = 0, y = 0;
};

class Path {
public:
    void prependStep(int32_t x, int32_t y);
    void appendStep(int32_t x, int32_t y);
    void remove(int32_t index);
    const std::vector<Step>& getSteps() const { return steps; }
    void setSteps(std::vector<Step> value) { steps = std::move(value); }
    const std::optional<std::vector<int32_t>>& getLineNums() const { return lineNums; }
    void setLineNums(std::vector<int32_t> value) { lineNums = std::move(value); }

private:
    std::vector<Step> steps;
    std::optional<std::vector<int32_t>> lineNums;
};

class PathFinder {
public:
    virtual ~PathFinder() = default;
    virtual std::optional<Path> findPath(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) = 0;
};

class AStarPathFinder final : public PathFinder {
public:
    // 32 bytes, so that a grid's nodes stay in the processor's nearer caches while a search
    // sweeps them: the cell comes from the node's index (x * height + y), the parent is an index.
    struct Node {
        float cost = 0;
        float heuristic = 0;
        int32_t depth = 0;
        int32_t parent = -1;  // index of the node it was reached from, -1 none
        // The search that last touched the node: a node of an earlier search counts as new.
        uint32_t search = 0;
        int32_t previous = -1, next = -1;  // open and bucketed: its neighbours in the bucket
        // Which list holds the node (never both).
        enum class List : uint8_t { None, Open, Closed };
        List list = List::None;
        bool bucketed = false;  // open: linked into the open list's bucket of its f
        // The map's answer for the cell in this search, asked once (nothing changes the map while
        // a search runs): 0 not looked at yet, 1 free, 2 blocked; the start counts as free, as
        // isValidLocation has it, without asking.
        uint8_t known = 0;
        float f() const { return cost + heuristic; }
        int CompareTo(const Node& other) const;
    };

    AStarPathFinder(TileBasedMap& map, int32_t maxSearchDistance, bool allowDiagMovement,
                    std::shared_ptr<const AStarHeuristic> heuristic);
    ~AStarPathFinder() override;

    std::optional<Path> findPath(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) override;

    bool isValidLocation(const Mover* mover, int32_t sx, int32_t sy, int32_t x, int32_t y) const;
    float getMovementCost(const Mover* mover, int32_t sx, int32_t sy, int32_t tx, int32_t ty) const;
    float getHeuristicCost(const Mover* mover, int32_t x, int32_t y, int32_t tx, int32_t ty) const;

private:
    struct Open;
    struct GridSearch;
    // The search loop, asking the map through `cells` and estimating through `estimate`.
    template <bool kDiagonal, class Cells, class Estimate>
    void Search(const Cells& cells, const Estimate& estimate, const Node& start, const Node& target,
                int32_t tx, int32_t ty);
    Node* getFirstInOpen();
    // kWhole: every cost and estimate of the search is a whole number, so f is one too (a sum
    // of whole floats rounds to a whole float) and only its range decides its bucket.
    template <bool kWhole = false>
    void addToOpen(Node* node);
    bool inOpenList(const Node* node) const { return node->list == Node::List::Open; }
    void removeFromOpen(Node* node);
    void addToClosed(Node* node) { node->list = Node::List::Closed; }
    bool inClosedList(const Node* node) const { return node->list == Node::List::Closed; }
    void removeFromClosed(Node* node) { node->list = Node::List::None; }
    // The node at that index, made new when an earlier search last touched it.
    Node& Touch(size_t at) {
        Node& n = nodes[at];
        if (n.search != search) {
            n.search = search;
            n.cost = 0;
            n.heuristic = 0;
            n.depth = 0;
            n.parent = -1;
            n.list = Node::List::None;
            n.known = 0;
        }
        return n;
    }
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y); }

    TileBasedMap& map;
    int32_t maxSearchDistance;
    bool allowDiagMovement;
    std::shared_ptr<const AStarHeuristic> heuristic;
    int32_t width, height;
    std::vector<Node> nodes;
    // The current search's number; a node whose own number differs starts this search afresh,
    // as in a new finder (so a search costs nothing for the cells it never reaches).
    uint32_t search = 0;
    std::unique_ptr<Open> open;
    // The grid map's searches with the Manhattan estimate and diagonals (the front door's), when
    // every f they can reach is small enough to be kept as a whole number; nodes is then empty.
    std::unique_ptr<GridSearch> gridSearch;
};

}  // namespace game::Astar
