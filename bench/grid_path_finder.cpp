// 1,000 searches across a 128 x 128 tile grid with walls through PathFinderUtil::findPath (each
// blocked in its line of sight, so each runs the A* search with smoothing), against the floor:
// one breadth-first flood of the same grid per request, in the same run. Goal: at most 2x the
// floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

#include "features/worldmap/astar/GameMap.h"

namespace {

constexpr int32_t kSize = 128;
constexpr int kRequests = 1000;

// Walls every 32 columns, each with a gap of three rows, the gaps at rows 40 and 88 by turns, so
// every line from the left edge to the right edge is blocked and every way stays within the
// search's depth.
std::vector<uint8_t> Terrain() {
    std::vector<uint8_t> terrain(static_cast<size_t>(kSize * kSize), 0);
    for (int32_t wx = 16; wx < kSize; wx += 32) {
        const int32_t gap = (wx / 32) % 2 ? 88 : 40;
        for (int32_t y = 0; y < kSize; ++y)
            if (y < gap || y > gap + 2) terrain[static_cast<size_t>(wx * kSize + y)] = 1;
    }
    return terrain;
}

// The requests: from the left edge to the right edge at rows spread over the grid.
std::vector<std::pair<engine::Vector2, engine::Vector2>> Requests() {
    std::vector<std::pair<engine::Vector2, engine::Vector2>> out;
    for (int i = 0; i < kRequests; ++i) {
        const float y0 = static_cast<float>((i * 37) % kSize), y1 = static_cast<float>((i * 53 + 11) % kSize);
        out.push_back({{1.0f, y0}, {static_cast<float>(kSize - 2), y1}});
    }
    return out;
}

void Searches(benchmark::State& state) {
    game::GameMap map(Terrain(), {}, kSize, kSize, 1.0f, 1.0f, 0.0f, 0.0f);
    const game::UnitMover mover("bench", 0, false);
    const auto requests = Requests();
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : requests) {
            auto path = game::PathFinderUtil::findPath(map, from, to, mover, state.range(0) != 0);
            found += path.has_value();
            benchmark::DoNotOptimize(path);
        }
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
// Argument 0: the search alone; 1: with smoothing.
BENCHMARK(Searches)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: one flood of the grid from each request's start over its free cells, eight ways.
void Floods(benchmark::State& state) {
    const std::vector<uint8_t> terrain = Terrain();
    const auto requests = Requests();
    std::vector<int32_t> dist(terrain.size());
    for (auto _ : state) {
        for (const auto& [from, to] : requests) {
            std::fill(dist.begin(), dist.end(), -1);
            std::queue<int32_t> q;
            const int32_t start = static_cast<int32_t>(from.x) * kSize + static_cast<int32_t>(from.y);
            dist[static_cast<size_t>(start)] = 0;
            q.push(start);
            while (!q.empty()) {
                const int32_t at = q.front();
                q.pop();
                const int32_t x = at / kSize, y = at % kSize;
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        const int32_t nx = x + dx, ny = y + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kSize || ny >= kSize) continue;
                        const size_t n = static_cast<size_t>(nx * kSize + ny);
                        if (terrain[n] == 1 || dist[n] >= 0) continue;
                        dist[n] = dist[static_cast<size_t>(at)] + 1;
                        q.push(static_cast<int32_t>(n));
                    }
            }
            benchmark::DoNotOptimize(dist[static_cast<size_t>(static_cast<int32_t>(to.x) * kSize + static_cast<int32_t>(to.y))]);
        }
    }
}
BENCHMARK(Floods)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
