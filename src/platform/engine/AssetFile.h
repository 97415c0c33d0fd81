#pragma once
// The first steps of loading an asset from its JSON descriptor "<path><extension>" under the
// resource roots, shared by the loaders whose texts are alike (materials, meshes, animator
// controllers). Each loader keeps its own cache, keyed by the full file path found, so that an
// asset of another root never reuses an entry.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Properties.h"

namespace engine {

struct AssetFile {
    std::string where;  // path + extension, as the resource roots are searched
    std::string key;    // the full path of the file found
};

// The descriptor of `path`. A path that is no resource path (absolute, or climbing out with
// "..") is not looked up; it and a missing file are logged as "<kind> \"<path>\": no file
// <path><extension>" and give none.
std::optional<AssetFile> FindAssetFile(std::string_view kind, std::string_view path,
                                       std::string_view extension);
// The descriptor's properties (empty ones when it cannot be read or parsed); a parse error is
// logged as "<kind> \"<where>\": <error>", and later errors carry the context "<kind> \"<where>\"".
Properties ReadAssetProperties(std::string_view kind, const std::string& where);

}  // namespace engine
