/*
 * Keeps one process-wide table from type name to factory, filled by Register and searched by Find,
 * both under its mutex.
 */
#include "platform/engine/AssetBundleTypes.h"

#include <map>
#include <mutex>

#include "platform/engine/Debug.h"

namespace engine {
namespace {
struct Registry {
    std::mutex lock;
    std::map<std::string, AssetTypes::Factory, std::less<>> factories;
};
Registry& R() {
    // Built on first use, so registrations made by static initialisers in other source files work
    // whatever order they run in.
    static Registry r;
    return r;
}
constexpr std::string_view kEnginePrefix = "UnityEngine.";
}  // namespace

void AssetTypes::Register(std::string typeName, Factory factory) {
    std::lock_guard<std::mutex> guard(R().lock);
    if (R().factories.count(typeName)) Debug::LogWarning("Asset type \"" + typeName + "\" registered twice");
    R().factories[std::move(typeName)] = std::move(factory);
}

const AssetTypes::Factory* AssetTypes::Find(std::string_view typeName) {
    // Only lookups drop the prefix, so factories must be registered under the bare name.
    if (typeName.starts_with(kEnginePrefix)) typeName.remove_prefix(kEnginePrefix.size());
    std::lock_guard<std::mutex> guard(R().lock);
    auto it = R().factories.find(typeName);
    return it == R().factories.end() ? nullptr : &it->second;  // map nodes never move
}

}  // namespace engine
