#pragma once
// Where the loaders get their bytes: the one edge between the tables (and the message
// configuration of net/) and the asset loader. LoadConfigXML(name) gives the bytes of
// "ConfigureXMLBytes/" + name, from the bundle store while asset bundles are on, else from the
// built-in resources; LoadLocalText a built-in text resource by name ("AwakeText"). Absent gives
// nullopt with a logged warning.
//
// Hook SetLoaders: the asset loader (startup/ResourcesManager, above this layer) serves both,
// so that the asset-bundle switch reaches every table; startup/ResourcesManager.cpp installs its
// LoadConfigXML and LoadAssetConfig when its library loads. Unset, both give nullopt.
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

    using ConfigLoader = std::optional<std::vector<uint8_t>> (*)(std::string_view name);
    using TextLoader = std::optional<std::string> (*)(std::string_view path);
    static void SetLoaders(ConfigLoader config, TextLoader text);
};

}  // namespace game
