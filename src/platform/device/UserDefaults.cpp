/*
 * Keeps a map of tagged values in memory and mirrors it to one JSON file in the data folder. Each
 * public accessor goes through Load first, which does nothing unless the folder has changed or
 * nothing has been read yet, so a caller may hold on to the shared object across a folder change.
 * Setting a key, or removing one that exists, then rewrites the whole file through Save. ToJson
 * and FromJson are a pair: a kind added to one needs its match in the other, or files holding it
 * are refused on the next read.
 */
#include "platform/device/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace device {

namespace {

using json = nlohmann::json;

std::filesystem::path FileIn(const std::string& folder) {
    return std::filesystem::path(folder) / "Library" / "Preferences" / "UserDefaults.json";
}

// Wraps each value in an object whose single key names its kind, so a date and a number with the
// same double stay distinct. A list holding the number 3 becomes {"list": [{"number": 3.0}]}.
json ToJson(const DefaultsValue& v) {
    switch (v.kind) {
        case DefaultsValue::Kind::Text: return json{{"text", v.text}};
        case DefaultsValue::Kind::Number: return json{{"number", v.number}};
        case DefaultsValue::Kind::Date: return json{{"date", v.number}};
        case DefaultsValue::Kind::List: {
            json list = json::array();
            for (const auto& item : v.list) list.push_back(ToJson(item));
            return json{{"list", list}};
        }
        case DefaultsValue::Kind::Dictionary: {
            json dict = json::object();
            for (const auto& [k, item] : v.dictionary) dict[k] = ToJson(item);
            return json{{"dictionary", dict}};
        }
    }
    return json{};
}

// Strict inverse of ToJson: an unknown tag, a second member or a payload of the wrong type gives
// nullopt, and a bad item fails every container around it. The depth cap bounds the recursion: a
// value at depth 64 is still read, one at 65 is refused.
std::optional<DefaultsValue> FromJson(const json& j, int depth = 0) {
    if (!j.is_object() || j.size() != 1 || depth > 64) return std::nullopt;
    const auto it = j.begin();
    const std::string& kind = it.key();
    const json& v = it.value();
    if (kind == "text" && v.is_string()) return DefaultsValue::Text(v.get<std::string>());
    if ((kind == "number" || kind == "date") && v.is_number()) {
        const double n = v.get<double>();
        if (!std::isfinite(n)) return std::nullopt;
        return kind == "number" ? DefaultsValue::Number(n) : DefaultsValue::Date(n);
    }
    if (kind == "list" && v.is_array()) {
        std::vector<DefaultsValue> list;
        for (const auto& item : v) {
            auto got = FromJson(item, depth + 1);
            if (!got) return std::nullopt;
            list.push_back(std::move(*got));
        }
        return DefaultsValue::List(std::move(list));
    }
    if (kind == "dictionary" && v.is_object()) {
        std::map<std::string, DefaultsValue> dict;
        for (const auto& [k, item] : v.items()) {
            auto got = FromJson(item, depth + 1);
            if (!got) return std::nullopt;
            dict[k] = std::move(*got);
        }
        return DefaultsValue::Dictionary(std::move(dict));
    }
    return std::nullopt;
}

}  // namespace

DefaultsValue DefaultsValue::Text(std::string t) {
    DefaultsValue v;
    v.kind = Kind::Text;
    v.text = std::move(t);
    return v;
}
DefaultsValue DefaultsValue::Number(double n) {
    DefaultsValue v;
    v.kind = Kind::Number;
    v.number = n;
    return v;
}
DefaultsValue DefaultsValue::Date(double s) {
    DefaultsValue v;
    v.kind = Kind::Date;
    v.number = s;
    return v;
}
DefaultsValue DefaultsValue::List(std::vector<DefaultsValue> l) {
    DefaultsValue v;
    v.kind = Kind::List;
    v.list = std::move(l);
    return v;
}
DefaultsValue DefaultsValue::Dictionary(std::map<std::string, DefaultsValue> d) {
    DefaultsValue v;
    v.kind = Kind::Dictionary;
    v.dictionary = std::move(d);
    return v;
}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    static NSUserDefaults defaults;
    defaults.Load();
    return defaults;
}

// Leaves the file alone. Until the next Load the folder is empty, which makes Save refuse to
// write.
void NSUserDefaults::Forget() {
    loaded_ = false;
    values_.clear();
    folder_.clear();
}

void NSUserDefaults::Load() {
    const std::string folder = engine::Application::persistentDataPath();
    if (loaded_ && folder == folder_) return;
    // Set before reading, so a missing or unreadable file is not tried again on every access to
    // the same folder.
    loaded_ = true;
    folder_ = folder;
    values_.clear();
    const std::filesystem::path file = FileIn(folder);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string error;
    std::optional<std::string> text = engine::AtomicFile::Read(file, &error);
    bool ok = false;
    if (text) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so leaves ok false.
        json doc = json::parse(*text, nullptr, false);
        if (doc.is_object()) {
            ok = true;
            for (const auto& [k, v] : doc.items()) {
                auto value = FromJson(v);
                if (!value) {
                    ok = false;
                    break;
                }
                values_[k] = std::move(*value);
            }
        }
    }
    if (!ok) {
        // One bad entry rejects the whole file, so entries already copied before it must go too.
        values_.clear();
        std::filesystem::path aside = file;
        aside += ".corrupt";
        // Moving the file away keeps its contents from being overwritten by the next Save.
        std::filesystem::rename(file, aside, ec);
        engine::Debug::LogWarning("device: user defaults " + file.string() + " do not read; set aside, starting empty");
    }
}

bool NSUserDefaults::Save() {
    if (folder_.empty()) return lastSaveOk_ = false;
    json doc = json::object();
    for (const auto& [k, v] : values_) doc[k] = ToJson(v);
    std::string error;
    lastSaveOk_ = engine::AtomicFile::Write(FileIn(folder_), doc.dump(1), &error);
    if (!lastSaveOk_) engine::Debug::LogError("device: cannot save the user defaults: " + error);
    return lastSaveOk_;
}

void NSUserDefaults::setObject(const std::string& key, DefaultsValue value) {
    Load();
    values_[key] = std::move(value);
    Save();
}

// Returns a copy, so changing the result does not alter the stored defaults.
std::optional<DefaultsValue> NSUserDefaults::objectForKey(const std::string& key) {
    Load();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string NSUserDefaults::stringForKey(const std::string& key) {
    auto v = objectForKey(key);
    return v && v->kind == DefaultsValue::Kind::Text ? v->text : std::string();
}

// A date also lives in the number field, but the kind check makes it read as 0 here.
double NSUserDefaults::doubleForKey(const std::string& key) {
    auto v = objectForKey(key);
    return v && v->kind == DefaultsValue::Kind::Number ? v->number : 0.0;
}

long long NSUserDefaults::integerForKey(const std::string& key) {
    const double d = doubleForKey(key);
    // Casting a double outside the range of long long is undefined, so the bounds sit just inside
    // it. The negated test also sends NaN to 0. In range, the cast drops the fraction: 2.9 gives 2
    // and -2.9 gives -2.
    if (!(d > -9.2e18 && d < 9.2e18)) return 0;
    return static_cast<long long>(d);
}

void NSUserDefaults::removeObjectForKey(const std::string& key) {
    Load();
    // An absent key causes no write and leaves the last save result as it was.
    if (values_.erase(key) != 0) Save();
}

// Writes nothing itself; it reports how the latest Save went, or true if there has been none.
bool NSUserDefaults::synchronize() {
    Load();
    return lastSaveOk_;
}

// The names come out in the map's sorted order, not in the order they were set.
std::vector<std::string> NSUserDefaults::keys() {
    Load();
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace device
