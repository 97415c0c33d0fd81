// Decompression speed of QuickLZ blocks as the state server sends them, next to memcpy of the
// same output size (the ceiling) and LZ4's safe decompressor on the same inputs (a fast peer).
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/QuickLZ.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes ReadFixture(const std::string& name) {
    const auto path = std::filesystem::path(CLIENT_SOURCE_DIR) / "tests/net/fixtures/quicklz" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// memcpy of `size` bytes in cache, best of several rounds, in MB/s.
double MemcpyRate(size_t size) {
    Bytes from(size, 0x5A), to(size);
    double best = 0;
    for (int round = 0; round < 7; ++round) {
        const int reps = 200;
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i) {
            std::memcpy(to.data(), from.data(), size);
            benchmark::ClobberMemory();
        }
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        best = std::max(best, double(size) * reps / s / 1e6);
    }
    return best;
}

// Runs `decode` (which produces `outSize` bytes) in the benchmark loop and reports output MB/s
// and its ratio to memcpy of the same size, measured in the same run.
template <class F>
void Measure(benchmark::State& state, size_t outSize, F decode) {
    const double memcpyRate = MemcpyRate(outSize);
    const auto t0 = Clock::now();
    for (auto _ : state) decode();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    const double rate = double(outSize) * double(state.iterations()) / s / 1e6;
    state.SetBytesProcessed(int64_t(outSize) * state.iterations());
    state.counters["out_MB/s"] = rate;
    state.counters["memcpy_MB/s"] = memcpyRate;
    state.counters["ratio_to_memcpy"] = rate / memcpyRate;
}

void QuickLZDecompress(benchmark::State& state, const char* input, const char* level, const char* published) {
    const Bytes block = ReadFixture(std::string(input) + "." + level + ".qlz");
    const Bytes expected = ReadFixture(std::string(input) + ".in");
    Bytes out(expected.size());
    if (game::QuickLZ::decompressInto(block, out) != game::QuickLZ::Status::Ok || out != expected) {
        state.SkipWithError("block does not decode to its input");
        return;
    }
    Measure(state, out.size(), [&] {
        benchmark::DoNotOptimize(game::QuickLZ::decompressInto(block, out));
        benchmark::ClobberMemory();
    });
    state.SetLabel(std::string("published safe decoder: ") + published + " MB/s");
}

// decompress() as the receive path calls it: allocation of the result included.
void QuickLZAllocating(benchmark::State& state, const char* input, const char* level) {
    const Bytes block = ReadFixture(std::string(input) + "." + level + ".qlz");
    const size_t size = *game::QuickLZ::sizeDecompressed(block);
    Measure(state, size, [&] { benchmark::DoNotOptimize(game::QuickLZ::decompress(block)); });
}

void LZ4Decompress(benchmark::State& state, const char* input) {
    const Bytes plain = ReadFixture(std::string(input) + ".in");
    Bytes packed(size_t(LZ4_compressBound(int(plain.size()))));
    const int packedSize = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()),
                                                reinterpret_cast<char*>(packed.data()), int(plain.size()),
                                                int(packed.size()));
    Bytes out(plain.size());
    Measure(state, out.size(), [&] {
        benchmark::DoNotOptimize(LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()),
                                                     reinterpret_cast<char*>(out.data()), packedSize,
                                                     int(out.size())));
        benchmark::ClobberMemory();
    });
    state.counters["compressed_bytes"] = packedSize;
}

}  // namespace

BENCHMARK_CAPTURE(QuickLZDecompress, text_l1, "text-300000", "l1", "561");
BENCHMARK_CAPTURE(QuickLZDecompress, mix_l1, "mix-300000", "l1", "466");
BENCHMARK_CAPTURE(QuickLZDecompress, text_l3, "text-300000", "l3", "655");
BENCHMARK_CAPTURE(QuickLZDecompress, mix_l3, "mix-300000", "l3", "696");
BENCHMARK_CAPTURE(QuickLZAllocating, text_l1, "text-300000", "l1");
BENCHMARK_CAPTURE(QuickLZAllocating, mix_l3, "mix-300000", "l3");
BENCHMARK_CAPTURE(LZ4Decompress, text, "text-300000");
BENCHMARK_CAPTURE(LZ4Decompress, mix, "mix-300000");

BENCHMARK_MAIN();
