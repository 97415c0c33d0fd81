#pragma once
// Resource version lists ("ResVersion.xml"): one complete set of resource packages, a version of
// the whole set and, per package, its identifier, folder, MD5 text and size in kilobytes.
//
//   <VersionAssets Version="1.2">
//     <VersionAsset ID="Basic" Md5="..." Path="ConfigureXMLBytes" Size="310" />
//   </VersionAssets>
//
// In memory a list is a map from list key to entry, kept in document order (the update downloads
// in the server list's order). The key is Path + "/" + ID: a separator, so that "bc" + "a" and
// "b" + "ca" stay two packages. It only matches entries between lists and never names a file.
//
// Lists come from the resource server, so reading is strict: the text must be well-formed XML
// with a "VersionAssets" element, the version text empty or two to four decimal components, every
// "Size" a non-negative 32-bit decimal integer (absent reads 0), and every Path and ID a relative
// path below the local root (no leading "/" or "\", no drive letter, no ".." or empty segment, no
// backslash, no control character). Any fault fails the whole list with a reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// One package entry of a version list.
class VersionAssetData {
public:
    std::string ID;    // package identifier; its file is ID + ".unity3d"
    std::string Path;  // folder of the package below a resource root
    std::string Md5;   // compared as exact text between two lists
    int32_t Size = 0;  // kilobytes
    bool operator==(const VersionAssetData&) const = default;
};

// Key -> entry in insertion order; a repeated key keeps the first entry.
class VersionAssetMap {
public:
    using Item = std::pair<std::string, VersionAssetData>;

    // Adds the entry unless the key is present; true when added.
    bool Add(const std::string& key, VersionAssetData data);
    // Stores the entry under the key, replacing an earlier one in its place.
    void Set(const std::string& key, VersionAssetData data);
    const VersionAssetData* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    bool Remove(const std::string& key);
    std::vector<std::string> Keys() const;
    void Clear();

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    std::unordered_map<std::string, size_t> index_;
};

namespace ResVersionList {

// The list key of an entry: path + "/" + id. Joined with the separator so that two packages
// whose path and id only split one text differently ("bc" + "a", "b" + "ca") keep two keys;
// joined bare they would share one and the second would never be fetched.
std::string GetAssetName(const std::string& id, const std::string& path);

// Reads a list; version receives the "Version" text. nullopt, with the fault in *error when
// given, when the text is no valid list (see the file comment).
std::optional<VersionAssetMap> Parse(std::string_view xml, std::string& version, std::string* error = nullptr);

// The document of a list: "VersionAssets" with "Version", one "VersionAsset" per entry with
// "ID", "Md5", "Path" and "Size" in that order; no XML declaration.
std::string Serialize(const VersionAssetMap& map, const std::string& version);

// True for "" (no version) and for two to four non-negative 32-bit decimal components.
bool IsVersionText(std::string_view text);

// "Is the first at least as new as the second": the first empty gives false, else the second
// empty gives true; otherwise components compare as numbers, a missing build or revision lower
// than a present one. A malformed text counts as empty.
bool CompareVersion(std::string_view versionStr1, std::string_view versionStr2);

// True when the relative path stays below a root (the rules of the file comment).
bool IsSafeRelativePath(std::string_view relative, std::string* why = nullptr);

}  // namespace ResVersionList

}  // namespace game
