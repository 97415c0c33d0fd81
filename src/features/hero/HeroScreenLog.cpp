/*
 * Keeps a process-wide set of kind and key pairs and lets a warning through only when its pair is
 * new; the message text plays no part in the match.
 */
#include "features/hero/HeroScreenLog.h"

#include <set>
#include <utility>

#include "platform/engine/Debug.h"

namespace game::herolog {

namespace {

std::set<std::pair<std::string, std::string>>& Seen() {
    static std::set<std::pair<std::string, std::string>> seen;
    return seen;
}

}  // namespace

void Once(std::string_view kind, std::string_view key, const std::string& message) {
    if (!Seen().emplace(std::string(kind), std::string(key)).second) return;
    engine::Debug::LogWarning(message);
}

void Forget() {
    Seen().clear();
}

}  // namespace game::herolog
