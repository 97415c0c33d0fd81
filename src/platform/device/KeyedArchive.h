#pragma once
// KeyedArchive: the device's keyed-archive file format, for objects the native side keeps in
// the documents folder. An archive's root is a dictionary from a text key to an object; an
// object is its class name and its encoded values under their keys, in the order they were
// encoded. On disk it is a JSON document:
//   { "$archiver": "KeyedArchive", "$version": 1,
//     "$root": { "<key>": { "$class": "<name>", "<value key>": "<text>", ... }, ... } }
// Writes go through engine::AtomicFile, so a crash leaves the old archive or the new one.
// Main thread.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

struct ArchivedObject {
    std::string className;
    std::vector<std::pair<std::string, std::string>> values;  // encoding order

    // The value under key, nullopt when the object has none.
    std::optional<std::string> Decode(const std::string& key) const;
    void Encode(std::string key, std::string value);
};

using ArchiveRoot = std::map<std::string, ArchivedObject>;

class KeyedArchive {
public:
    // The archive's text.
    static std::string Encode(const ArchiveRoot& root);
    // The root of an archive's text; nullopt when the text is not an archive of this format.
    static std::optional<ArchiveRoot> Decode(const std::string& text);

    // Writes root to path; false (the reason in *error) when the file cannot be written.
    static bool ArchiveRootObject(const ArchiveRoot& root, const std::filesystem::path& path,
                                  std::string* error = nullptr);
    enum class ReadResult { Read, Missing, Unreadable };
    // Reads the archive at path into *root (emptied unless Read).
    static ReadResult UnarchiveObjectWithFile(const std::filesystem::path& path, ArchiveRoot* root);
};

}  // namespace device
