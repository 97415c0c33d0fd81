#pragma once
// Arithmetic the hero property totals share: int32 sums and products that wrap around as the
// server's do, a float cut down to an integer, and one warning per missing table row.
#include <cstdint>
#include <set>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"

namespace game::totals {

inline int32_t Wrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline int32_t Cut(float x) {
    return CommonUtils::FloorToInt(x);
}

// "<who>: no <table> row for <key>", logged once per distinct line in a run.
inline void LogMissOnce(const char* who, const char* table, const std::string& key) {
    static std::set<std::string> logged;
    std::string line = std::string(who) + ": no " + table + " row for " + key;
    if (logged.insert(line).second) Logger::LogWarning(line);
}

}  // namespace game::totals
