#include "tables/TableResources.h"

#include "platform/engine/Resources.h"
#include "startup/ResourcesManager.h"

namespace game {

void TableResources::SetRoot(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
}

std::optional<std::vector<uint8_t>> TableResources::LoadConfigXML(std::string_view name) {
    // Through the asset loader, so that the asset-bundle switch reaches every table.
    return ResourcesManager::get_Instance().LoadConfigXML(name);
}

std::optional<std::string> TableResources::LoadLocalText(std::string_view path) {
    return ResourcesManager::get_Instance().LoadAssetConfig(path);
}

}  // namespace game
