#include "platform/widgets/WidgetLog.h"

#include <string>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace widgets {

namespace {
constexpr size_t kMaxRemembered = 4096;
std::unordered_set<std::string>& Seen() {
    static std::unordered_set<std::string> seen;
    return seen;
}
}  // namespace

void LogOnce(std::string_view message) {
    auto& seen = Seen();
    if (seen.size() < kMaxRemembered) {
        if (!seen.emplace(message).second) return;
    }
    engine::Debug::LogWarning(message);
}

void ResetLogOnce() { Seen().clear(); }

std::optional<std::string> LoadResourceText(std::string_view path) {
    return engine::Resources::LoadText(path);
}

}  // namespace widgets
