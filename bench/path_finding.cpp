// 1,000 path requests across a 256 x 256 navigation grid with walls through the engine's
// navigation seam, against the floor: one breadth-first flood of the same grid (8 neighbours,
// no cut corners, a flat queue) per request.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Runtime.h"
#include "platform/kits/PathFinding.h"

namespace {

constexpr int kSize = 256;
constexpr int kRequests = 1000;

// A linear congruential step; the unsigned product wraps modulo 2^32 by definition. The low 8 bits
// are dropped because they repeat with short periods under such a modulus. Fixed seeds make both
// benchmarks see the same grid and requests.
uint32_t Next(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Walls along z every 16 columns and along x every 32 rows, each wall segment with a gap of two
// cells at a fixed pseudo-random place, so every walkable cell can reach every other.
std::vector<std::string> Rows() {
    // Indexed row first: rows[z][x].
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    uint32_t seed = 7;
    for (int w = 16; w < kSize; w += 16)
        for (int z = 0; z < kSize; ++z) rows[static_cast<size_t>(z)][static_cast<size_t>(w)] = '#';
    for (int w = 32; w < kSize; w += 32)
        for (int x = 0; x < kSize; ++x) rows[static_cast<size_t>(w)][static_cast<size_t>(x)] = '#';
    for (int w = 16; w < kSize; w += 16)  // a gap in each wall along z between two walls along x
        for (int b = 0; b < kSize; b += 32) {
            // The offset is 0 to 28, so the two cells lie between b + 1 and b + 30 and never on a
            // wall along x. For b = 32 they fall within rows 33 to 62, between the walls at 32 and
            // 64. The gaps are cut after all walls are drawn, or a later wall could fill them.
            const int at = b + 1 + static_cast<int>(Next(seed) % 29);
            rows[static_cast<size_t>(at)][static_cast<size_t>(w)] = '.';
            rows[static_cast<size_t>(at + 1)][static_cast<size_t>(w)] = '.';
        }
    for (int w = 32; w < kSize; w += 32)  // and in each wall along x between two walls along z
        for (int s = 0; s < kSize; s += 16) {
            // The same with an offset of 0 to 12: for s = 16 the gap lies within columns 17 to 30,
            // between the walls at 16 and 32.
            const int at = s + 1 + static_cast<int>(Next(seed) % 13);
            rows[static_cast<size_t>(w)][static_cast<size_t>(at)] = '.';
            rows[static_cast<size_t>(w)][static_cast<size_t>(at + 1)] = '.';
        }
    return rows;
}

// Draws cells and rejects those in walls until there are two per request: entry 2r is the start
// and 2r + 1 the goal. It needs a grid with some open cell, or the loop would not end.
std::vector<std::pair<int, int>> Requests(const std::vector<std::string>& rows) {
    std::vector<std::pair<int, int>> out;
    uint32_t seed = 11;
    while (out.size() < static_cast<size_t>(2 * kRequests)) {
        const int x = static_cast<int>(Next(seed) % kSize), z = static_cast<int>(Next(seed) % kSize);
        if (rows[static_cast<size_t>(z)][static_cast<size_t>(x)] == '.') out.emplace_back(x, z);
    }
    return out;
}

void Floor(benchmark::State& state) {
    const std::vector<std::string> rows = Rows();
    const auto requests = Requests(rows);
    std::vector<uint8_t> open(kSize * kSize);
    for (int z = 0; z < kSize; ++z)
        for (int x = 0; x < kSize; ++x) open[static_cast<size_t>(z * kSize + x)] = rows[static_cast<size_t>(z)][static_cast<size_t>(x)] == '.';
    // Holds the number of the last flood that reached each cell. Raising the stamp makes all old
    // marks stale at once, which saves clearing 65,536 entries per request. Stamps in use start at
    // 1, so the initial zeros mean not yet reached.
    std::vector<uint32_t> seen(kSize * kSize, 0);
    // A cell is stamped before it is queued and so enters at most once per flood; one slot per
    // cell is enough and tail needs no wrapping.
    std::vector<int32_t> queue(kSize * kSize);
    uint32_t stamp = 0;
    // The range tests come first, so the index is formed only for cells inside the grid.
    auto walk = [&](int x, int z) { return x >= 0 && z >= 0 && x < kSize && z < kSize && open[static_cast<size_t>(z * kSize + x)]; };
    // The four straight steps come first and the diagonals from index 4 on; the corner test in the
    // loop depends on this order.
    static constexpr int dx[8] = {1, 0, -1, 0, 1, -1, -1, 1}, dz[8] = {0, 1, 0, -1, 1, 1, -1, -1};
    for (auto _ : state) {
        long reached = 0;
        for (int r = 0; r < kRequests; ++r) {
            ++stamp;
            const auto [sx, sz] = requests[static_cast<size_t>(2 * r)];
            size_t head = 0, tail = 0;
            queue[tail++] = sz * kSize + sx;
            seen[static_cast<size_t>(sz * kSize + sx)] = stamp;
            while (head < tail) {
                const int c = queue[head++], cx = c % kSize, cz = c / kSize;
                for (int k = 0; k < 8; ++k) {
                    const int nx = cx + dx[k], nz = cz + dz[k];
                    // A diagonal step needs both cells beside it open: going from (15, 40) to (16,
                    // 41) requires (16, 40) and (15, 41).
                    if (!walk(nx, nz) || (k >= 4 && (!walk(nx, cz) || !walk(cx, nz)))) continue;
                    const auto ni = static_cast<size_t>(nz * kSize + nx);
                    if (seen[ni] == stamp) continue;
                    seen[ni] = stamp;
                    queue[tail++] = static_cast<int32_t>(ni);
                }
            }
            // The final tail is the number of cells reached. The flood ignores the goal and runs
            // until the queue is empty.
            reached += static_cast<long>(tail);
        }
        benchmark::DoNotOptimize(reached);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void PathRequests(benchmark::State& state) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    {
        const std::vector<std::string> rows = Rows();
        const auto requests = Requests(rows);
        auto* grid = engine::GameObject::Create("Ground")->AddComponent<kits::NavigationGrid>();
        std::string error;
        grid->Configure(rows, 0.0f, {}, error);
        engine::NavMeshPath path;
        long found = 0, expanded = 0;
        for (auto _ : state) {
            for (int r = 0; r < kRequests; ++r) {
                const auto [sx, sz] = requests[static_cast<size_t>(2 * r)];
                const auto [tx, tz] = requests[static_cast<size_t>(2 * r + 1)];
                // Adding 0.5 moves from a cell's integer indices to the middle of a one-unit
                // square: (3, 7) becomes (3.5, 0, 7.5), clear of the borders between cells. Each
                // successful call adds 1 to found.
                found += engine::NavMesh::CalculatePath({sx + 0.5f, 0, sz + 0.5f}, {tx + 0.5f, 0, tz + 0.5f},
                                                        engine::NavMesh::AllAreas, path);
                // Read after each request, before the next search can replace the figure.
                expanded += grid->lastExpanded();
                benchmark::DoNotOptimize(path.corners().data());
            }
        }
        // Averaged per iteration, so 1000 means that every request found a path; "cells" is
        // averaged per request instead.
        state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
        state.counters["cells"] = static_cast<double>(expanded) / static_cast<double>(state.iterations() * kRequests);
        state.SetItemsProcessed(state.iterations() * kRequests);
    }
    engine::Runtime::Instance().Shutdown();
}

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(PathRequests)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
