#pragma once
// AssetBundle: a downloaded or bundled package of assets in our archive format
// (AssetBundleArchive.h: a zip with "manifest.json"), opened from memory or a file.
//
//   AssetBundle* bundle = www.assetBundle();          // or LoadFromFile / LoadFromMemory
//   auto* hero = dynamic_cast<TextAsset*>(bundle->Load("Hero", "TextAsset"));
//   GameObject* panel = Instantiate(dynamic_cast<GameObject*>(bundle->mainAsset()));
//   bundle->Unload(false);                            // hero and the template stay valid
//
// Opening checks the whole archive (AssetBundleArchive.h): a bad one gives null and a logged
// reason, never a partial bundle. Each asset becomes an object the first time it is asked for,
// through the factory registered for its type name (AssetBundleTypes.h): "TextAsset" gives a
// TextAsset, "GameObject" a dormant prefab template built as Resources::Load builds one (clone it
// with Instantiate). Asking again gives the same object while it lives. An unknown asset name or
// type name gives null, logged once per name for this bundle.
//
// The bundle is an engine-owned asset: keep it in a Ref<AssetBundle>. Unload(false) destroys the
// bundle and keeps the objects taken out of it; Unload(true) destroys those objects too.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetBundleArchive.h"
#include "platform/engine/Object.h"

namespace engine {

class AssetBundle : public Object {
public:
    // Opens a bundle from its bytes; name is used in messages (the file or URL's last part).
    static AssetBundle* LoadFromMemory(std::span<const uint8_t> bytes, std::string name = "bundle");
    static AssetBundle* LoadFromFile(const std::filesystem::path& path);

    // The manifest's main asset (null when it names none).
    Object* mainAsset();
    // The asset of that name and type name; null (logged once) when there is none.
    Object* Load(std::string_view name, std::string_view typeName);
    // Every asset, in manifest order (assets whose type or bytes fail are left out, logged).
    std::vector<Object*> LoadAll();
    // The names of every asset, in manifest order.
    std::vector<std::string> GetAllAssetNames() const;
    // Destroys the bundle; with true also every object taken out of it.
    void Unload(bool unloadAllLoadedObjects);

    explicit AssetBundle(std::string name, bundle::Contents contents);

private:
    Object* LoadAt(size_t index);
    void LogOnce(const std::string& key, const std::string& message);

    bundle::Contents contents_;
    std::vector<Ref<Object>> loaded_;  // per manifest asset; empty until loaded
    std::vector<bool> failed_;         // per manifest asset: its factory gave nothing
    std::set<std::string> logged_;     // names already reported
};

}  // namespace engine
