// The readers of native answers on arbitrary text: each either reads it or reports a format
// error, never throws; a text the builder wrote reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bridge/ResultText.h"
#include "bridge/native/NativeSide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)game::getResultInfo(text);
    (void)game::GetArgs(text);
    (void)game::ReadNetworkInfo(text);
    (void)game::ReadSinglePair(text, true);
    // Round trip: any value survives the builder and the reader whole.
    auto args = game::GetArgs(game::native::BuildKeyValuePayload({{"loginStr", text}}));
    if (!args.ok() || args.value[3] != text) std::abort();
    return 0;
}
