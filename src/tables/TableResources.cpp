#include "tables/TableResources.h"

#include "platform/engine/Resources.h"

namespace game {

void TableResources::SetRoot(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
}

std::optional<std::vector<uint8_t>> TableResources::LoadConfigXML(std::string_view name) {
    return engine::Resources::LoadBytes("ConfigureXMLBytes/" + std::string(name));
}

std::optional<std::string> TableResources::LoadLocalText(std::string_view path) {
    return engine::Resources::LoadText(path);
}

}  // namespace game
