// Formation slot tables on arbitrary text: a table is read whole or left empty, never in part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Debug.h"
#include "tables/CSVFormation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::CSVFormation table;
    if (!table.ReadCSV(text, "fuzz") && !table.m_kItems.empty()) std::abort();
    return 0;
}
