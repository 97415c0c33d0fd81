/*
 * Forwards table reads to two function pointers installed at run time, so this layer needs no link
 * to the loader above it. Until SetLoaders runs, both loads give nullopt without logging.
 */
#include "tables/TableResources.h"

#include "platform/engine/Resources.h"

namespace game {
namespace {
struct Loaders {
    TableResources::ConfigLoader config = nullptr;
    TableResources::TextLoader text = nullptr;
};
// A function-local static is built on first use, so SetLoaders works even when called during
// another file's static initialisation.
Loaders& Installed() {
    static Loaders loaders;
    return loaders;
}
}  // namespace

void TableResources::SetRoot(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
}

void TableResources::SetLoaders(ConfigLoader config, TextLoader text) {
    Installed() = Loaders{config, text};
}

std::optional<std::vector<uint8_t>> TableResources::LoadConfigXML(std::string_view name) {
    // Through the asset loader, so that the asset-bundle switch reaches every table.
    if (ConfigLoader load = Installed().config) return load(name);
    return std::nullopt;
}

std::optional<std::string> TableResources::LoadLocalText(std::string_view path) {
    if (TextLoader load = Installed().text) return load(path);
    return std::nullopt;
}

}  // namespace game
