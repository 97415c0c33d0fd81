/*
 * Opens a bundle from memory or from a file and makes its assets one at a time, when they are
 * asked for. An opened bundle is handed to the Runtime, which owns it. The ways of asking for an
 * asset end in one method, which finds the factory registered for the asset's type, runs it on the
 * entry's bytes and remembers the result or the failure by manifest index. Text assets and prefabs
 * get their factories here. Unloading empties the bundle and must be the last call on it.
 */
#include "platform/engine/AssetBundle.h"

#include <fstream>

#include "platform/engine/AssetBundleTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"

namespace engine {

// ---- the asset types of the engine core ----------------------------------------------------

ENGINE_REGISTER_ASSET_TYPE("TextAsset", [](const AssetSource& s) -> Object* {
    return TextAsset::Create(std::string(s.assetName), std::vector<uint8_t>(s.bytes.begin(), s.bytes.end()));
});

ENGINE_REGISTER_ASSET_TYPE("GameObject", [](const AssetSource& s) -> Object* {
    std::string_view text(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
    auto description = PrefabParser::ParsePrefab(text, s.where);  // logs what is wrong
    if (!description) return nullptr;
    return Prefab::BuildDormant(description->root, description->file);
});

// ---- opening --------------------------------------------------------------------------------

AssetBundle::AssetBundle(std::string name, bundle::Contents contents) : contents_(std::move(contents)) {
    name_ = std::move(name);
    // loaded_ and failed_ run parallel to the manifest's assets, one slot per index, which LoadAt
    // relies on.
    loaded_.resize(contents_.manifest.assets.size());
    failed_.resize(contents_.manifest.assets.size(), false);
}

AssetBundle* AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string name) {
    std::string error;
    auto contents = bundle::ReadBundle(bytes, &error);
    if (!contents) {
        Debug::LogError("AssetBundle \"" + name + "\" is refused: " + error);
        return nullptr;
    }
    return Runtime::Instance().AddAsset(std::make_unique<AssetBundle>(std::move(name), std::move(*contents)));
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // Opening a directory can succeed on some systems, hence the separate test for a regular file.
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("AssetBundle file " + path.string() + " cannot be read");
        return nullptr;
    }
    auto size = std::filesystem::file_size(path, ec);
    // The size is tested before reading, so an oversized file is not taken into memory.
    if (ec || size > bundle::kMaxBundleBytes) {
        Debug::LogError("AssetBundle file " + path.string() + " is refused: larger than 256 MiB or unreadable");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, path.filename().string());
}

// ---- loading assets -------------------------------------------------------------------------

void AssetBundle::LogOnce(const std::string& key, const std::string& message) {
    if (logged_.insert(key).second) Debug::LogError(message);
}

Object* AssetBundle::LoadAt(size_t index) {
    // A slot with neither an object nor a failure mark is built, also when its ref no longer
    // returns the object it once held.
    if (Object* object = loaded_[index].get()) return object;
    if (failed_[index]) return nullptr;
    const auto& asset = contents_.manifest.assets[index];
    const AssetTypes::Factory* factory = AssetTypes::Find(asset.type);
    if (!factory) {
        // A missing type is not marked as failed, so the asset can still load once the type is
        // registered.
        LogOnce("type:" + asset.type,
                "AssetBundle \"" + name() + "\": no asset type named \"" + asset.type + "\" is registered");
        return nullptr;
    }
    auto entry = contents_.entries.find(asset.entry);  // present: checked when the bundle opened
    if (entry == contents_.entries.end()) return nullptr;
    std::string where = name() + ": " + asset.entry;
    Object* object = nullptr;
    try {
        object = (*factory)(AssetSource{asset.name, entry->second, where});
    } catch (const std::exception& e) {
        // An exception counts as a null result: object stays null, and the next block marks the
        // asset as failed, so later calls do not try again.
        Debug::LogError("AssetBundle \"" + where + "\": " + e.what());
    }
    if (!object) {
        failed_[index] = true;
        LogOnce("asset:" + asset.name, "AssetBundle \"" + name() + "\": asset \"" + asset.name + "\" (" + asset.type +
                                           ") could not be made from its bytes");
        return nullptr;
    }
    object->set_name(asset.name);
    loaded_[index] = Ref<Object>(object);
    return object;
}

Object* AssetBundle::mainAsset() {
    const auto& main = contents_.manifest.mainAsset;
    if (main.empty()) return nullptr;
    const auto& assets = contents_.manifest.assets;
    for (size_t i = 0; i < assets.size(); ++i)
        if (assets[i].name == main) return LoadAt(i);
    return nullptr;
}

Object* AssetBundle::Load(std::string_view name, std::string_view typeName) {
    const AssetTypes::Factory* factory = AssetTypes::Find(typeName);
    if (!factory) {
        LogOnce("type:" + std::string(typeName),
                "AssetBundle \"" + this->name() + "\": no asset type named \"" + std::string(typeName) + "\" is registered");
        return nullptr;
    }
    // "UnityEngine." has 12 characters, so "UnityEngine.TextAsset" becomes "TextAsset", the form
    // compared with the manifest.
    std::string_view bare = typeName.starts_with("UnityEngine.") ? typeName.substr(12) : typeName;
    const auto& assets = contents_.manifest.assets;
    for (size_t i = 0; i < assets.size(); ++i)
        if (assets[i].name == name && assets[i].type == bare) return LoadAt(i);
    LogOnce("asset:" + std::string(name) + "/" + std::string(bare),
            "AssetBundle \"" + this->name() + "\" has no " + std::string(bare) + " named \"" + std::string(name) + "\"");
    return nullptr;
}

std::vector<Object*> AssetBundle::LoadAll() {
    std::vector<Object*> out;
    // Assets that cannot be made are left out, so the result can be shorter than the list of names
    // and must not be matched to it by index.
    for (size_t i = 0; i < contents_.manifest.assets.size(); ++i)
        if (Object* object = LoadAt(i)) out.push_back(object);
    return out;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& a : contents_.manifest.assets) names.push_back(a.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Slots that were never loaded hold an empty ref and are passed over. Without the flag,
        // loaded objects live on after the bundle.
        for (auto& ref : loaded_)
            if (Object* object = ref.get()) DestroyImmediate(object);
    }
    loaded_.clear();
    // With the manifest empty, a lookup that still reaches the bundle before its memory goes finds
    // no assets instead of indexing the cleared loaded_.
    contents_ = {};
    DestroyImmediate(this);  // an asset: the memory goes at the end of the frame
}

}  // namespace engine
