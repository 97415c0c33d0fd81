#include "features/hero/HeroScreenLog.h"

#include <set>
#include <utility>

#include "platform/engine/Debug.h"

namespace game::herolog {

void Once(std::string_view kind, std::string_view key, const std::string& message) {
    static std::set<std::pair<std::string, std::string>> seen;
    if (!seen.emplace(std::string(kind), std::string(key)).second) return;
    engine::Debug::LogWarning(message);
}

}  // namespace game::herolog
