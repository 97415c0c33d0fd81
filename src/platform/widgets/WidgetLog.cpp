/*
 * Sends content warnings to the engine log and tallies missing art, keeping its state in
 * function-local statics that all callers share. A bounded set of strings drops repeated warnings.
 * Missing art is remembered in a second set, so its tally grows even while its logging is switched
 * off.
 */
#include "platform/widgets/WidgetLog.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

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
        // The insertion fails for a message already held. Once 4096 are held this test is skipped,
        // so even remembered messages are logged again.
        if (!seen.emplace(message).second) return;
    }
    engine::Debug::LogWarning(message);
}

namespace {
struct MissingArtCounts {
    bool logged = true;
    std::unordered_set<std::string> seen;
    std::vector<std::pair<std::string, size_t>> kinds;  // in the order first met
};
MissingArtCounts& Missing() {
    static MissingArtCounts counts;
    return counts;
}
}  // namespace

// The switch set by SetMissingArtLogged keeps its value; only the remembered messages and counts
// go.
void ResetLogOnce() {
    Seen().clear();
    Missing().seen.clear();
    Missing().kinds.clear();
}

void SetMissingArtLogged(bool on) { Missing().logged = on; }

void LogMissingArt(std::string_view kind, std::string_view message) {
    MissingArtCounts& m = Missing();
    if (m.logged) LogOnce(message);
    // At the bound, new messages are no longer counted, so the tally stops at 4096 in total.
    if (m.seen.size() >= kMaxRemembered || !m.seen.emplace(message).second) return;
    // A linear search over a vector keeps the kinds in the order the summary prints them.
    auto it = std::find_if(m.kinds.begin(), m.kinds.end(), [&](const auto& k) { return k.first == kind; });
    if (it == m.kinds.end()) m.kinds.emplace_back(std::string(kind), 1);
    else ++it->second;
}

std::string MissingArtSummary() {
    std::string out;
    for (const auto& [kind, count] : Missing().kinds)
        out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    return out.empty() ? out : "art the bundle lacks, drawn as placeholders: " + out;
}

std::optional<std::string> LoadResourceText(std::string_view path) {
    return engine::Resources::LoadText(path);
}

}  // namespace widgets
