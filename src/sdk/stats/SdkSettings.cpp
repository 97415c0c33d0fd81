#include "sdk/stats/SdkSettings.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sdk {

namespace {

using json = nlohmann::json;

struct State {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::string, std::less<>> fileOf;  // name -> the file that bundles it
};

State& S() {
    static State s;
    return s;
}

void Refuse(const std::string& why) {
    engine::Debug::LogError("sdk settings: " + why);
}

// A flat object of texts; none (logged) when it is not.
std::optional<std::map<std::string, std::string>> Flat(const std::string& text, const std::string& origin) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Refuse(origin + " is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : doc.items()) {
        if (!v.is_string()) {
            Refuse(origin + ": \"" + k + "\" is not a text");
            return std::nullopt;
        }
        out[k] = v.get<std::string>();
    }
    return out;
}

bool LoadBundled(State& s) {
    s.values.clear();
    s.fileOf.clear();
    for (std::string_view file : SdkSettings::kFiles) {
        const std::string path = "Config/" + std::string(file);
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            // An SDK without its file has no settings; its requests fail at once.
            engine::Debug::LogWarning("sdk settings: the bundled \"" + path + "\" is missing");
            continue;
        }
        auto flat = Flat(*text, "the bundled \"" + path + "\"");
        if (!flat) return false;
        for (auto& [k, v] : *flat) {
            if (s.fileOf.count(k)) {
                Refuse("\"" + k + "\" is in two files");
                return false;
            }
            s.fileOf[k] = std::string(file);
            s.values[k] = std::move(v);
        }
    }
    s.loaded = true;
    return true;
}

}  // namespace

bool SdkSettings::Load(const std::filesystem::path& dataFolder, std::span<const std::string> args, LoadReport* report) {
    State& s = S();
    LoadReport local;
    LoadReport& r = report ? *report : local;
    r = LoadReport{};
    if (!LoadBundled(s)) {
        r.rejected = true;
        return false;
    }
    r.sources.push_back("bundled");
    auto next = s.values;
    bool fromData = false;
    for (std::string_view file : kFiles) {
        const std::filesystem::path path = dataFolder / (std::string(file) + ".json");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        std::string error;
        std::optional<std::string> text = engine::AtomicFile::Read(path, &error);
        if (!text) {
            Refuse("the data folder's " + path.filename().string() + " cannot be read");
            r.rejected = true;
            return false;
        }
        auto flat = Flat(*text, "the data folder's " + path.filename().string());
        if (!flat) {
            r.rejected = true;
            return false;
        }
        for (auto& [k, v] : *flat) {
            auto owner = s.fileOf.find(k);
            if (owner == s.fileOf.end() || owner->second != file) {
                Refuse("the data folder's " + path.filename().string() + " names an unknown setting \"" + k + "\"");
                r.rejected = true;
                return false;
            }
            next[k] = std::move(v);
        }
        fromData = true;
    }
    if (fromData) r.sources.push_back("data folder");
    bool fromLine = false;
    const std::string prefix = std::string(kOption) + "=";
    for (size_t i = 0; i < args.size(); ++i) {
        std::string assignment;
        if (args[i] == kOption) {
            if (i + 1 >= args.size()) {
                Refuse(std::string(kOption) + " needs NAME=VALUE");
                r.rejected = true;
                return false;
            }
            assignment = args[++i];
        } else if (args[i].rfind(prefix, 0) == 0) {
            assignment = args[i].substr(prefix.size());
        } else {
            continue;
        }
        const size_t eq = assignment.find('=');
        const std::string name = assignment.substr(0, eq);
        if (eq == std::string::npos || name.empty()) {
            Refuse(std::string(kOption) + " needs NAME=VALUE");
            r.rejected = true;
            return false;
        }
        if (!s.fileOf.count(name)) {
            Refuse(std::string(kOption) + " names an unknown setting \"" + name + "\"");
            r.rejected = true;
            return false;
        }
        next[name] = assignment.substr(eq + 1);
        fromLine = true;
    }
    if (fromLine) r.sources.push_back("command line");
    s.values = std::move(next);
    return true;
}

std::string SdkSettings::Get(std::string_view name) {
    State& s = S();
    if (!s.loaded) LoadBundled(s);
    auto it = s.values.find(name);
    return it == s.values.end() ? std::string() : it->second;
}

bool SdkSettings::Has(std::string_view name) {
    State& s = S();
    if (!s.loaded) LoadBundled(s);
    return s.values.find(name) != s.values.end();
}

bool SdkSettings::Set(std::string_view name, std::string value) {
    State& s = S();
    if (!s.loaded) LoadBundled(s);
    auto it = s.values.find(name);
    if (it == s.values.end()) return false;
    it->second = std::move(value);
    return true;
}

void SdkSettings::Reset() {
    S() = State{};
}

}  // namespace sdk
