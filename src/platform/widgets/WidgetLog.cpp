#include "platform/widgets/WidgetLog.h"

#include <string>
#include <unordered_set>

#include "platform/engine/Debug.h"
#if __has_include("platform/engine/Resources.h")
#include "platform/engine/Resources.h"
#define WIDGETS_HAVE_RESOURCES 1
#endif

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
#ifdef WIDGETS_HAVE_RESOURCES
    return engine::Resources::LoadText(path);
#else
    (void)path;
    return std::nullopt;
#endif
}

}  // namespace widgets
