/*
 * Turns a dictionary of named objects into JSON text and back, and moves that text to and from a
 * file. Decode accepts only what carries the archiver name and version that Encode writes, and
 * gives up on the whole archive at the first entry of the wrong kind. The two file methods add
 * only the disk access and the distinction between a missing file and an unreadable one.
 */
#include "platform/device/KeyedArchive.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/AtomicFile.h"

namespace device {

namespace {
constexpr const char* kArchiver = "KeyedArchive";
constexpr int kVersion = 1;
}  // namespace

std::optional<std::string> ArchivedObject::Decode(const std::string& key) const {
    for (const auto& [k, v] : values)
        if (k == key) return v;
    return std::nullopt;
}

void ArchivedObject::Encode(std::string key, std::string value) {
    for (auto& [k, v] : values)
        if (k == key) {
            // An existing key keeps its place in the order and only its value changes; a new key
            // goes to the end.
            v = std::move(value);
            return;
        }
    values.emplace_back(std::move(key), std::move(value));
}

std::string KeyedArchive::Encode(const ArchiveRoot& root) {
    // ordered_json keeps each object's values in their encoding order.
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    for (const auto& [key, object] : root) {
        nlohmann::ordered_json o = nlohmann::ordered_json::object();
        o["$class"] = object.className;
        for (const auto& [k, v] : object.values) o[k] = v;
        objects[key] = std::move(o);
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["$archiver"] = kArchiver;
    doc["$version"] = kVersion;
    doc["$root"] = std::move(objects);
    // One space of indent per level. The library throws on text that is not valid UTF-8, so names
    // and values must be UTF-8.
    return doc.dump(1);
}

std::optional<ArchiveRoot> KeyedArchive::Decode(const std::string& text) {
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    const auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto archiver = doc.find("$archiver");
    const auto version = doc.find("$version");
    const auto objects = doc.find("$root");
    if (archiver == doc.end() || *archiver != kArchiver || version == doc.end() || *version != kVersion ||
        objects == doc.end() || !objects->is_object())
        return std::nullopt;
    ArchiveRoot root;
    for (const auto& [key, o] : objects->items()) {
        if (!o.is_object()) return std::nullopt;
        ArchivedObject object;
        for (const auto& [k, v] : o.items()) {
            if (!v.is_string()) return std::nullopt;
            if (k == "$class")
                object.className = v.get<std::string>();
            else
                object.values.emplace_back(k, v.get<std::string>());
        }
        root[key] = std::move(object);
    }
    return root;
}

bool KeyedArchive::ArchiveRootObject(const ArchiveRoot& root, const std::filesystem::path& path, std::string* error) {
    return engine::AtomicFile::Write(path, Encode(root), error);
}

KeyedArchive::ReadResult KeyedArchive::UnarchiveObjectWithFile(const std::filesystem::path& path, ArchiveRoot* root) {
    // Cleared before anything can fail, so the caller never sees old entries beside Missing or
    // Unreadable.
    root->clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ReadResult::Missing;
    const auto text = engine::AtomicFile::Read(path);
    if (!text) return ReadResult::Unreadable;
    auto decoded = Decode(*text);
    if (!decoded) return ReadResult::Unreadable;
    *root = std::move(*decoded);
    return ReadResult::Read;
}

}  // namespace device
