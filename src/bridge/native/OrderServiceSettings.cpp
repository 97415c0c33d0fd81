/*
 * Builds the order service's hosts, seed and password in layers: the bundled resource, then the
 * data folder's file, then the command line, each overriding single settings of the one before.
 * Current runs that merge on first need and caches it, while settings handed to Use bypass it.
 * SetCommandLine, and Use without settings, drop the cache, so the next Current reads the files
 * again. The calls share one unlocked object, so they belong on one thread.
 */
#include "bridge/native/OrderServiceSettings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace game::native {

namespace {

struct Held {
    std::optional<OrderServiceSettings> used;
    std::optional<OrderServiceSettings> loaded;
    // Checked by SetCommandLine before it is stored, so Current applies it unchecked; for a
    // repeated name the later value wins.
    std::vector<std::pair<std::string, std::string>> commandLine;  // "env.name", value
};

Held& held() {
    static Held h;
    return h;
}

// Returns false so a caller can log and refuse in one statement; why may name a setting but must
// not carry its value.
bool Reject(std::string_view origin, const std::string& why) {
    engine::Debug::LogError("OrderServiceSettings: ignored " + std::string(origin) + ": " + why);
    return false;
}

// The JSON reader and the command line both look names up here, so a new setting needs a field and
// an entry in this table.
constexpr std::pair<const char*, std::string OrderEnvironment::*> kFields[] = {
    {"paymentHost", &OrderEnvironment::paymentHost},
    {"passportHost", &OrderEnvironment::passportHost},
    {"seed", &OrderEnvironment::seed},
    {"accessPassword", &OrderEnvironment::accessPassword},
};

}  // namespace

// Edits a copy and assigns it only at the end, so a bad debug section also discards a good
// production one. Absent names keep their value: {"debug":{"seed":"x"}} changes one field. Unknown
// names are refused inside a section but ignored at the top level.
bool OrderServiceSettings::ApplyText(std::string_view json, std::string_view origin) {
    const auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Reject(origin, "not a JSON object");
    OrderServiceSettings next = *this;
    for (auto [name, env] : {std::pair{"production", &next.production}, std::pair{"debug", &next.debug}}) {
        const auto section = doc.find(name);
        if (section == doc.end()) continue;
        if (!section->is_object()) return Reject(origin, std::string("\"") + name + "\" is not an object");
        for (const auto& item : section->items()) {
            const std::string& key = item.key();
            const auto& value = item.value();
            const auto* field = std::find_if(std::begin(kFields), std::end(kFields),
                                             [&](const auto& f) { return key == f.first; });
            if (field == std::end(kFields)) return Reject(origin, "unknown setting \"" + key + "\"");
            if (!value.is_string()) return Reject(origin, std::string(name) + "." + key + " is not a text");
            env->*(field->second) = value.get<std::string>();
        }
    }
    *this = std::move(next);
    return true;
}

// The reference goes stale once Use or SetCommandLine changes the held settings, so read from it
// at once and don't store it.
const OrderServiceSettings& OrderServiceSettings::Current() {
    Held& h = held();
    if (h.used) return *h.used;
    if (!h.loaded) {
        OrderServiceSettings settings;
        if (auto bundled = engine::Resources::LoadText(kResourcePath))
            settings.ApplyText(*bundled, "bundled");
        else
            engine::Debug::LogWarning("OrderServiceSettings: no bundled \"" + std::string(kResourcePath) + "\"");
        const auto file = std::filesystem::path(engine::Application::persistentDataPath()) / std::string(kDataFileName);
        std::error_code ec;
        // With the error code, a failing file system counts as no file instead of throwing.
        if (std::filesystem::exists(file, ec)) {
            if (auto text = engine::AtomicFile::Read(file)) settings.ApplyText(*text, "data folder");
        }
        for (const auto& [name, value] : h.commandLine) {
            const size_t dot = name.find('.');
            OrderEnvironment& env = name.substr(0, dot) == "production" ? settings.production : settings.debug;
            for (const auto& [key, field] : kFields)
                if (name.substr(dot + 1) == key) env.*field = value;
        }
        h.loaded = std::move(settings);
    }
    return *h.loaded;
}

bool OrderServiceSettings::SetCommandLine(const std::vector<std::string>& args) {
    std::vector<std::pair<std::string, std::string>> kept;
    const std::string prefix = std::string(kOption) + "=";
    for (size_t i = 0; i < args.size(); ++i) {
        std::string assignment;
        if (args[i] == kOption) {
            if (i + 1 >= args.size()) return Reject("the command line", std::string(kOption) + " needs ENV.NAME=VALUE");
            assignment = args[++i];
        } else if (args[i].rfind(prefix, 0) == 0) {
            assignment = args[i].substr(prefix.size());
        } else {
            continue;
        }
        // Splits at the first '=', so "debug.seed=a=b" gives the value "a=b", and "debug.seed="
        // sets an empty one.
        const size_t eq = assignment.find('=');
        const std::string name = assignment.substr(0, eq);
        const size_t dot = name.find('.');
        const std::string env = name.substr(0, dot);
        const std::string key = dot == std::string::npos ? std::string() : name.substr(dot + 1);
        const bool known = std::any_of(std::begin(kFields), std::end(kFields), [&](const auto& f) { return key == f.first; });
        if (eq == std::string::npos || (env != "production" && env != "debug") || !known)
            return Reject("the command line", std::string(kOption) + " names no setting \"" + name + "\"");
        kept.emplace_back(name, assignment.substr(eq + 1));
    }
    // Reached only when each assignment passed; the new list replaces the earlier one, even when
    // it is empty.
    held().commandLine = std::move(kept);
    held().loaded.reset();
    return true;
}

void OrderServiceSettings::Use(std::optional<OrderServiceSettings> settings) {
    held().used = std::move(settings);
    if (!held().used) held().loaded.reset();
}

}  // namespace game::native
