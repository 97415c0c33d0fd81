/*
 * Builds clips from a small JSON descriptor that gives a length and an optional name; no sound
 * data is read here. Load answers from a shared cache first, and failures go through Fail, which
 * logs once per path.
 */
#include "platform/engine/AudioClip.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {

struct ClipCache {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> reported;  // paths already logged as missing or bad
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Failures are not stored among the clips, so a later Load looks for the file again and can
// succeed, while further failures of that path stay silent until ClearCache.
std::shared_ptr<const AudioClip> Fail(std::string_view path, const std::string& reason) {
    auto& reported = Cache().reported;
    if (reported.find(path) == reported.end()) {
        reported.emplace(path);
        Debug::LogError("AudioClip \"" + std::string(path) + "\": " + reason);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& clips = Cache().clips;
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    if (!Resources::IsSafePath(path)) return Fail(path, "not a resource path");
    std::optional<std::filesystem::path> file = Resources::FindWithExtension(path, ".clip.json");
    if (!file) return Fail(path, "no file " + std::string(path) + ".clip.json");
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad JSON comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(path, "not a JSON object");
    auto length = json.find("length");
    if (length == json.end() || !length->is_number()) return Fail(path, "no number \"length\"");
    double seconds = length->get<double>();
    // Both ends are accepted: 0 and 86400 pass.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400.0) return Fail(path, "length out of range");
    std::string name;
    if (auto n = json.find("name"); n != json.end() && n->is_string()) {
        name = n->get<std::string>();
    } else {
        // Without a name in the file, the last path segment serves: "ui/click" gives "click".
        size_t slash = path.rfind('/');
        name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
    auto clip = std::make_shared<const AudioClip>(std::move(name), static_cast<float>(seconds));
    clips.emplace(std::string(path), clip);
    return clip;
}

// Clips still held elsewhere stay alive through their shared_ptr, but the next Load makes a new
// object.
void AudioClip::ClearCache() {
    Cache().clips.clear();
    Cache().reported.clear();
}

}  // namespace engine
