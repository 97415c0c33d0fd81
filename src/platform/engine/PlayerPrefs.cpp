/*
 * Keeps typed preference values in one process-wide map and mirrors them to a JSON file. Calls
 * that touch the values lock the shared store first, and EnsureLoaded reads the file at the first
 * access or when the data path has changed, so no start-up call is needed. Reads and changes work
 * on memory; a real change raises a dirty flag, and Save writes the map in the form that Parse
 * accepts. Loading is all or nothing: one bad entry sends the whole file to SetAside and leaves
 * the map empty.
 */
#include "platform/engine/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;

// The mutex guards the other fields and is not recursive: code that holds it must not call a
// PlayerPrefs method that locks again.
struct Store {
    std::mutex lock;
    bool loaded = false;
    // True while memory holds changes that the file lacks; Save writes nothing without it.
    bool dirty = false;
    // The path the values were loaded from, compared on each access to notice a changed data
    // folder.
    std::filesystem::path file;
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

// Built on first use, so static initialisers elsewhere can use preferences without depending on
// initialisation order.
Store& S() {
    static Store s;
    return s;
}

// Sets a damaged file aside so that nothing overwrites what might still be recovered by hand.
// The name is unique: two files set aside within one second must not overwrite each other.
void SetAside(const std::filesystem::path& file, const std::string& reason) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path base = file;
    base += ".corrupt-" + std::to_string(stamp);
    std::filesystem::path aside = base;
    std::error_code ec;
    // Tries the plain stamped name, then adds "-1", "-2" and so on until one is free.
    // symlink_status does not follow links, so a dangling link counts as taken.
    for (int n = 1; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        aside = base;
        aside += "-";
        aside += std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Debug::LogWarning("PlayerPrefs: " + file.string() + " is unreadable (" + reason + ") and could not be moved aside (" +
                          ec.message() + "); starting with default preferences");
        return;
    }
    Debug::LogWarning("PlayerPrefs: " + file.string() + " is unreadable (" + reason + "); moved to " +
                      aside.filename().string() + ", starting with default preferences");
}

// Fills `out` as it goes, so after a false return it may hold the entries before the bad one;
// callers pass a scratch map and discard it on failure.
bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out, std::string& reason) {
    // The last argument turns exceptions off; a syntax error yields a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_object()) {
        reason = "no entries";
        return false;
    }
    for (auto& [key, entry] : doc["entries"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
            reason = "bad entry \"" + key + "\"";
            return false;
        }
        const std::string type = entry["type"].get<std::string>();
        const nlohmann::json& v = entry["value"];
        // is_number_integer is true for signed and unsigned values but not for 3.0, which ends as
        // a bad value. Of the whole numbers, 2147483647 passes and 2147483648 is refused.
        if (type == "int" && v.is_number_integer()) {
            // A number above the signed 64-bit range is held unsigned; read signed it would wrap.
            const bool inRange = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                                        : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (!inRange) {
                reason = "int out of range for \"" + key + "\"";
                return false;
            }
            out[key] = static_cast<int32_t>(v.get<int64_t>());
        } else if (type == "float" && v.is_number()) {
            // A finite number beyond float range would turn into an infinity.
            const double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
                reason = "float out of range for \"" + key + "\"";
                return false;
            }
            out[key] = static_cast<float>(d);
        } else if (type == "float" && v.is_string() && (v == "nan" || v == "inf" || v == "-inf")) {
            const std::string t = v.get<std::string>();
            out[key] = t == "nan" ? std::numeric_limits<float>::quiet_NaN()
                                  : (t == "inf" ? std::numeric_limits<float>::infinity()
                                                : -std::numeric_limits<float>::infinity());
        } else if (type == "string" && v.is_string()) {
            out[key] = v.get<std::string>();
        } else {
            reason = "bad value for \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Caller holds the lock.
void EnsureLoaded(Store& s) {
    std::filesystem::path file = PlayerPrefs::FilePath();
    // A changed path falls through to a fresh load, which also drops unsaved values that belonged
    // to the old path.
    if (s.loaded && file == s.file) return;
    s.values.clear();
    s.dirty = false;
    // Set before the file is read, so a missing or damaged file gives an empty store once rather
    // than a new attempt and warning on each access.
    s.loaded = true;
    s.file = file;
    std::error_code ec;
    std::filesystem::path tmp = AtomicFile::TempPathFor(file);
    if (std::filesystem::symlink_status(tmp, ec).type() != std::filesystem::file_type::not_found) {
        // Left by a save that did not finish; the file itself is the last complete save.
        std::filesystem::remove(tmp, ec);
        if (ec)
            Debug::LogWarning("PlayerPrefs: cannot discard unfinished save " + tmp.filename().string() + ": " +
                              ec.message());
        else
            Debug::LogWarning("PlayerPrefs: discarded unfinished save " + tmp.filename().string());
    }
    // No file yet is the normal first run: the store stays empty and nothing is logged.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return;
    std::string readError;
    std::optional<std::string> text = AtomicFile::Read(file, &readError);
    if (!text) {
        // A folder or an unreadable entry in the file's place is damage like any other.
        SetAside(file, readError);
        return;
    }
    std::map<std::string, Value, std::less<>> parsed;
    std::string reason;
    if (!Parse(*text, parsed, reason)) {
        SetAside(file, reason);
        return;
    }
    // Reached after a complete parse, so the store never holds part of a file.
    s.values = std::move(parsed);
}

// T must be one of the alternatives of Value. The match is exact with no conversion: a key stored
// as int 3 and read as float gives `def`, not 3.0.
template <class T>
T Get(std::string_view key, T def) {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Set(std::string_view key, Value value) {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        // Storing an equal value leaves the store clean and avoids a needless write. Variants of
        // different types compare unequal, so int 1 over float 1.0 replaces the value and its
        // type. NaN never equals itself, so setting it again marks the store dirty.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    s.dirty = true;
}

}  // namespace

// Takes no lock, because EnsureLoaded calls it while the lock is held.
std::filesystem::path PlayerPrefs::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / "PlayerPrefs.json";
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Get<int32_t>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
// The explicit std::string is needed: a string_view does not convert to Value by itself.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// True whatever type the key holds, so a Get of another type can still return its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    // Deleting an absent key changes nothing and must not cause a write.
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

// Empties memory; the file keeps its entries until the next Save, which then writes an empty
// entries object.
void PlayerPrefs::DeleteAll() {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

// Holds the lock through the disk write, so other threads wait and the saved text is one
// consistent state.
bool PlayerPrefs::Save() {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    EnsureLoaded(s);
    // With nothing to write this counts as success, and no file is created for a store that was
    // never changed.
    if (!s.dirty) return true;
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        nlohmann::json e;
        // The type names written here must match those Parse tests for, or the next load would set
        // the whole file aside.
        if (auto* i = std::get_if<int32_t>(&value)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            // A finite float is widened to double without loss, so 0.1f is written as
            // 0.10000000149011612 and narrows back to the same float.
            e["type"] = "float";
            // JSON has no NaN or infinity; they are kept as words.
            if (std::isnan(*f)) e["value"] = "nan";
            else if (std::isinf(*f)) e["value"] = *f > 0 ? "inf" : "-inf";
            else e["value"] = *f;
        } else {
            e["type"] = "string";
            e["value"] = std::get<std::string>(value);
        }
        entries[key] = std::move(e);
    }
    nlohmann::json doc = {{"version", 1}, {"entries", std::move(entries)}};
    // Invalid UTF-8 in a key or value is stored with replacement characters rather than failing.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    // On failure the dirty flag stays set, so a later Save tries again.
    if (!AtomicFile::Write(s.file, text, &error)) {
        Debug::LogError("PlayerPrefs: save failed: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

void PlayerPrefs::Reload() {
    Store& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    // Clearing the flag defeats the same-path shortcut in EnsureLoaded, which then empties the
    // map, unsaved changes included, before reading.
    s.loaded = false;
    EnsureLoaded(s);
}

}  // namespace engine
