/*
 * Locates an asset's descriptor under the resource roots and parses it into Properties, logging
 * failures in one common wording.
 */
#include "platform/engine/AssetFile.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

std::optional<AssetFile> FindAssetFile(std::string_view kind, std::string_view path,
                                       std::string_view extension) {
    std::string where = std::string(path) + std::string(extension);
    // The path is checked before any lookup; a refused path and a missing file then share one
    // message.
    auto file = Resources::IsSafePath(path) ? Resources::FindWithExtension(path, extension) : std::nullopt;
    if (!file) {
        Debug::LogError(std::string(kind) + " \"" + std::string(path) + "\": no file " + where);
        return std::nullopt;
    }
    return AssetFile{std::move(where), file->string()};
}

Properties ReadAssetProperties(std::string_view kind, const std::string& where) {
    auto text = Resources::LoadText(where);
    std::string error;
    Properties p = Properties::FromJson(text ? *text : std::string(), &error);
    const std::string context = std::string(kind) + " \"" + where + "\"";
    if (!error.empty()) Debug::LogError(context + ": " + error);
    // Set after parsing, so the parse error above adds the context itself.
    p.SetContext(context);
    return p;
}

}  // namespace engine
