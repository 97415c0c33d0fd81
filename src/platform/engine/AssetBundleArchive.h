#pragma once
// The bytes of an asset bundle: a zip archive holding "manifest.json" and one entry per asset.
//
//   manifest.json   { "assets": [ { "name": "Hero", "type": "TextAsset",
//                                   "entry": "assets/ConfigureXMLBytes/Hero.bytes" }, ... ],
//                     "mainAsset": "Hero" }            ("mainAsset" optional)
//
// Bundles come from download servers, so reading treats them as hostile: the archive is read in
// memory and never extracted, entry names are only looked up (never used as paths), and an
// archive is refused whole when its manifest is missing or malformed, names an entry the archive
// lacks, when its entries declare more than kMaxBundleBytes in all, or when an entry inflates to
// more or fewer bytes than it declares or fails its checksum. No engine state is touched here;
// AssetBundle builds objects from the result, the bundle tool writes archives with it.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::bundle {

inline constexpr std::string_view kManifestEntry = "manifest.json";
inline constexpr uint64_t kMaxBundleBytes = 256ull * 1024 * 1024;  // all entries, inflated

struct ManifestAsset {
    std::string name;   // what Load asks for ("Hero")
    std::string type;   // the registered asset type name ("TextAsset", "GameObject")
    std::string entry;  // the archive entry holding its bytes
};

struct Manifest {
    std::vector<ManifestAsset> assets;  // in manifest order
    std::string mainAsset;              // an asset's name, or empty for none
};

// The manifest from its JSON text; nullopt with the reason in *error. Every asset needs a
// non-empty name, type and entry; a (name, type) pair may appear once; "mainAsset", when given,
// names one of the assets.
std::optional<Manifest> ParseManifest(std::string_view json, std::string* error);
// The manifest as JSON with sorted keys and no spaces, so equal manifests give equal bytes.
std::string WriteManifest(const Manifest& manifest);

// An opened bundle: its manifest and the inflated bytes of every entry it names.
struct Contents {
    Manifest manifest;
    std::map<std::string, std::vector<uint8_t>, std::less<>> entries;
};
// Reads and checks a whole bundle held in memory; nullopt with the reason in *error.
std::optional<Contents> ReadBundle(std::span<const uint8_t> zip, std::string* error);

// A zip archive of the given entries, in the order given, deflated at the highest level with a
// fixed time stamp (1980-01-01) and fixed attributes: the same entries always give the same bytes.
std::vector<uint8_t> WriteArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

}  // namespace engine::bundle
