#include "tables/TableResources.h"

#include <fstream>
#include <iterator>

#include "platform/engine/Debug.h"

namespace game {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "resources";
    return root;
}

// Until the engine's resources are merged: the same lookup (<root>/<path>.bytes, .txt, .xml,
// .json, then <root>/<path>).
std::optional<std::vector<uint8_t>> ReadResource(std::string_view path) {
    const std::filesystem::path& root = Root();
    for (const char* ext : {".bytes", ".txt", ".xml", ".json", ""}) {
        std::filesystem::path file = root / (std::string(path) + ext);
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    engine::Debug::LogError("Resource not found: " + std::string(path));
    return std::nullopt;
}

}  // namespace

void TableResources::SetRoot(const std::filesystem::path& root) { Root() = root; }

std::optional<std::vector<uint8_t>> TableResources::LoadConfigXML(std::string_view name) {
    return ReadResource("ConfigureXMLBytes/" + std::string(name));
}

std::optional<std::string> TableResources::LoadLocalText(std::string_view path) {
    auto bytes = ReadResource(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace game
