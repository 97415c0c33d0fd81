// QuickLZ blocks as a hostile state server could send them: decoding must fail cleanly or give
// exactly the declared size, and never touch memory outside the block or the output.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/QuickLZ.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::QuickLZ;
    const std::span<const uint8_t> block(data, size);
    std::vector<uint8_t> out;
    const auto status = QuickLZ::tryDecompress(block, out, 1u << 20);
    if (status == QuickLZ::Status::Ok && out.size() != *QuickLZ::sizeDecompressed(block)) std::abort();
    if (status != QuickLZ::Status::Ok && !out.empty()) std::abort();
    // The in-place form must agree with the allocating one.
    if (const auto n = QuickLZ::sizeDecompressed(block); n && *n <= (1u << 20)) {
        std::vector<uint8_t> exact(*n);
        const auto again = QuickLZ::decompressInto(block, exact);
        if (status != QuickLZ::Status::TooLarge && again != status) std::abort();
        if (again == QuickLZ::Status::Ok && exact != out) std::abort();
    }
    return 0;
}
