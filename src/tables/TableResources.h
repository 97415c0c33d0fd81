#pragma once
// Where the loaders get their bytes: the one edge between the tables and the asset loader
// (ResourcesManager). LoadConfigXML(name) gives the bytes of "ConfigureXMLBytes/" + name, from
// the bundle store while asset bundles are on, else from the built-in resources; LoadLocalText
// a built-in text resource by name ("AwakeText"). Absent gives nullopt with a logged warning.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TableResources {
    // The resources root the tables are read from (sets the engine's resources root).
    static void SetRoot(const std::filesystem::path& root);
    static std::optional<std::vector<uint8_t>> LoadConfigXML(std::string_view name);
    static std::optional<std::string> LoadLocalText(std::string_view path);
};

}  // namespace game
