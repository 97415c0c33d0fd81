/*
 * Turns a folder and a name into one key and fetches what lies behind it, either from the engine's
 * packed resources or from a store filled beforehand. Prefab and texture getters funnel into
 * LoadPrefabForLocal, which looks in m_ResouceDic before LoadBuiltIn probes the packed files;
 * material getters take their own uncached path. Table reads branch on
 * COMMDEF::IS_ASSETBUNDLE_LOAD: with it on they take entries out of m_AssetBundleDic, so
 * CacheResources must have run for a key first, and with it off they read the packed bytes afresh.
 */
#include "startup/ResourcesManager.h"

#include "core/Logger.h"
#include "platform/engine/GC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "startup/COMMDEF.h"
#include "tables/TableResources.h"

namespace game {

namespace {

// Into `key` (replacing its content, keeping its room): "path/name" and the suffix.
void JoinInto(std::string& key, std::string_view path, std::string_view name, std::string_view suffix = {}) {
    // None of the views may point into key, because assign overwrites it before name and suffix
    // are read. "UI/Texture/Hero", "h1" and "_s" give "UI/Texture/Hero/h1_s".
    key.assign(path).append("/").append(name).append(suffix);
}

// Reserves the exact length, so building the key takes at most one allocation. The separator is
// added even for an empty path, which would give "/name".
std::string Join(std::string_view path, std::string_view name) {
    std::string key;
    key.reserve(path.size() + 1 + name.size());
    JoinInto(key, path, name);
    return key;
}

// The asset's own name: the key's last segment.
std::string StemOf(std::string_view key) {
    // "ConfigureXMLBytes/Basic" gives "Basic"; a key without a slash is returned whole.
    size_t slash = key.find_last_of('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

constexpr std::string_view kNotAssetBundleLoad = "Not AssetBundleLoad: is not needed to cache resources!";

}  // namespace

// ---- ResourceObject -----------------------------------------------------------------------

ResourceObject::ResourceObject(engine::GameObject* prefab) : prefab_(prefab) {}
// Like the prefab constructor, these two fill one field and leave the other two empty, so an
// object holds at most one kind. A null pointer leaves it false.
ResourceObject::ResourceObject(std::shared_ptr<engine::Texture2D> texture) : texture_(std::move(texture)) {}
ResourceObject::ResourceObject(std::shared_ptr<engine::Material> material) : material_(std::move(material)) {}

// Null once the engine has destroyed the prefab. That turns operator bool false for a cached
// prefab, which is how LoadPrefabForLocal notices a dead entry.
engine::GameObject* ResourceObject::gameObject() const {
    return prefab_.get();
}

// ---- ResourcesManager ------------------------------------------------------------------

namespace {
// The tables and the message configuration read their files through this loader
// (tables/TableResources.h).
[[maybe_unused]] const bool kTableLoadersInstalled =
    (TableResources::SetLoaders(
         [](std::string_view name) { return ResourcesManager::get_Instance().LoadConfigXML(name); },
         [](std::string_view path) { return ResourcesManager::get_Instance().LoadAssetConfig(path); }),
     true);
}  // namespace

// Built on the first call rather than at static initialization. The table loaders registered above
// call it only when they run, so they do not depend on the order in which source files are
// initialized.
ResourcesManager& ResourcesManager::get_Instance() {
    static ResourcesManager me;
    return me;
}

void ResourcesManager::Reset() {
    ResourcesManager& me = get_Instance();
    me.m_AssetBundleDic.clear();
    me.m_ResouceDic.clear();
    me.builtInLoads_ = 0;
}

// The parameters come in the opposite order to the key: the bundle name is passed first but ends
// up last. Keys given to CacheResources must have this form for LoadXMLAsset and RemoveResource to
// find them.
std::string ResourcesManager::GetAssetName(std::string_view bundleName, std::string_view path) {
    return Join(path, bundleName);
}

// Counts one load per call, even when nothing is found at the key.
ResourceObject ResourcesManager::LoadBuiltIn(const std::string& key) {
    // Each kind is looked for by its own file, so a missing object logs nothing.
    ++builtInLoads_;
    // The order of the three probes decides which kind wins when files share a key: prefab, then
    // texture, then material. A file that exists but fails to load falls through to the next kind.
    if (engine::Resources::FindWithExtension(key, ".prefab.json"))
        if (engine::GameObject* prefab = engine::Resources::Load(key)) return ResourceObject(prefab);
    if (engine::Resources::FindWithExtension(key, ".texture.json"))
        if (auto texture = engine::Texture2D::Load(key)) return ResourceObject(std::move(texture));
    if (engine::Resources::FindWithExtension(key, ".mat.json"))
        if (auto material = engine::Material::Load(key)) return ResourceObject(std::move(material));
    return {};
}

// isCache governs storing only. A lookup with isCache false still returns an object that an
// earlier call kept under the same key.
ResourceObject ResourcesManager::LoadPrefabForLocal(std::string_view name, std::string_view path, bool isCache) {
    std::string key = Join(path, name);
    auto cached = m_ResouceDic.find(key);
    if (cached != m_ResouceDic.end()) {
        if (cached->second) return cached->second;
        // The dead entry has to go before the reload, because emplace below does not overwrite an
        // existing key and the fresh object would not be kept.
        m_ResouceDic.erase(cached);  // its prefab went with the runtime: load it again
    }
    ResourceObject loaded = LoadBuiltIn(key);
    // A miss is not stored, so a missing key is probed again on the next request. The map takes
    // the key by move, which is why nothing may use it after this line.
    if (loaded && isCache) m_ResouceDic.emplace(std::move(key), loaded);
    return loaded;
}

// Goes around m_ResouceDic entirely, so neither a kept texture of the same key nor the cache flag
// has a say here.
std::shared_ptr<engine::Material> ResourcesManager::LoadMaterialForLocal(std::string_view name, std::string_view path) {
    // Looked for by its own file: a material may share its name with the picture it draws
    // ("UI/Texture/Pass/tex_success"), which the first-found kind would give instead.
    ++builtInLoads_;
    const std::string key = Join(path, name);
    if (!engine::Resources::FindWithExtension(key, ".mat.json")) return nullptr;
    return engine::Material::Load(key);
}

engine::GameObject* ResourcesManager::InstantiateLocalPrefab(std::string_view name, std::string_view path,
                                                             bool isCache) {
    // The temporary ResourceObject is gone after this line, but it held the prefab weakly, so its
    // end does not take the template along.
    engine::GameObject* prefab = LoadPrefabForLocal(name, path, isCache).gameObject();
    return prefab ? engine::Instantiate(prefab) : nullptr;
}

void ResourcesManager::ClearResourcePrefab() {
    // The map is emptied first, since its shared pointers would otherwise keep textures and
    // materials in use while the engine looks for unused ones. The bundle store is left alone.
    if (!m_ResouceDic.empty()) m_ResouceDic.clear();
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}

// ---- typed getters ------------------------------------------------------------------------

engine::GameObject* ResourcesManager::GetHeroPrefab(std::string_view name) {
    // The false flag means this call does not keep the template; the instance handed out is new on
    // each call.
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_HEROS, false);
}
engine::GameObject* ResourcesManager::GetArmPrefab(std::string_view name) {
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_ARMS, false);
}
engine::GameObject* ResourcesManager::GetWingPrefab(std::string_view name) {
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_WINGS, false);
}
engine::GameObject* ResourcesManager::GetSoldierPrefab(std::string_view name) {
    // Soldiers come in crowds: their prefabs are always kept.
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_SOLDIERS, true);
}
engine::GameObject* ResourcesManager::GetNpcPrefab(std::string_view name) {
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_NPCS, false);
}
engine::GameObject* ResourcesManager::GetEscortCarPrefab(int32_t type) {
    // Type 3 loads "Model/Escort/Car3". The joined temporary lives until the call returns, so
    // passing it as a view is fine.
    return InstantiateLocalPrefab("Car" + std::to_string(type), COMMDEF::RESPATH_MODEL_ESCORT_CAR, false);
}
engine::GameObject* ResourcesManager::GetMinePrefab(std::string_view name) {
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_MINE, false);
}
engine::GameObject* ResourcesManager::InstantiateUnitPrefab(std::string_view name) {
    return InstantiateLocalPrefab(name, COMMDEF::RESPATH_MODEL_UNITS, false);
}

ResourceObject ResourcesManager::LoadModelPrefab(std::string_view name, bool cache) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_MODEL, cache);
}
ResourceObject ResourcesManager::LoadEffect(std::string_view name) {
    // The whole object is returned, so the caller picks the kind and has to test for an empty
    // result.
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_EFFECT, false);
}

engine::GameObject* ResourcesManager::LoadCutSceneSequence(std::string_view name) {
    // The name serves as folder and file: "Intro" is looked for at "CutSceneSequence/Intro/Intro".
    return LoadPrefabForLocal(Join(name, name), COMMDEF::RESPATH_CUTSCENE, false).gameObject();
}
engine::GameObject* ResourcesManager::GetUIPrefab(std::string_view name) {
    // This and the getters below it return the shared template, not an instance; a caller that
    // wants its own object must instantiate it.
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_PANEL, false).gameObject();
}
engine::GameObject* ResourcesManager::GetUIEffect(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_EFFECT, false).gameObject();
}
engine::GameObject* ResourcesManager::GetItemIcon(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_ITEMICONATLAS_PASS, false).gameObject();
}
engine::GameObject* ResourcesManager::GetStoneAltas(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_STONEATLAS_PASS, false).gameObject();
}
engine::GameObject* ResourcesManager::GetPassAtlas(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_PASS_ATLAS, false).gameObject();
}

std::shared_ptr<engine::Texture2D> ResourcesManager::LoadUITexture(std::string_view name) {
    // texture() refers into a temporary, so the shared pointer has to be returned by value; a
    // reference return type would dangle.
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_TEXTURE, false).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::LoadLightmap(std::string_view sceneName, bool level) {
    // "City" with level true becomes "Scene/Lightmap/City/lightmap_high".
    std::string name = std::string(sceneName) + "/lightmap" + (level ? "_high" : "_low");
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_LIGHTMAP, false).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetHeroTexture(std::string_view name, bool isCache) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_TEXTURE_HERO, isCache).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetHeroHeadTexture(std::string_view name) {
    // Kept: lists and line-ups show the same few heads over and over, so a kept head is found
    // through a reused key buffer without copying its entry; the rest goes the common way.
    static std::string key;
    // The buffer is static and overwritten on each call, which relies on the main-thread rule. It
    // must spell the same key as the fallback below, or the quick lookup would miss what that call
    // stored.
    JoinInto(key, COMMDEF::RESPATH_TEXTURE_HERO, name, "_s");
    if (auto cached = m_ResouceDic.find(key); cached != m_ResouceDic.end() && cached->second)
        return cached->second.texture();
    // Reached on a first request or a dead entry; LoadPrefabForLocal then erases, loads and keeps
    // as needed.
    return LoadPrefabForLocal(std::string(name) + "_s", COMMDEF::RESPATH_TEXTURE_HERO, true).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetHeroTextureFromBR(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_TEXTURE_BATTKERESULT, false).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetPassTypeTexture(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_PASS, false).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetChestBg(std::string_view name) {
    return LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_CHEST, false).texture();
}
std::shared_ptr<engine::Texture2D> ResourcesManager::GetSmallMap(std::string_view battleName) {
    return LoadPrefabForLocal(battleName, COMMDEF::RESPATH_SMALL_MAP, false).texture();
}

std::shared_ptr<engine::Material> ResourcesManager::LoadUIMaterial(std::string_view name) {
    // Shares its folder with LoadUITexture, so one name can give a texture there and a material
    // here.
    return LoadMaterialForLocal(name, COMMDEF::RESPATH_UI_TEXTURE);
}
std::shared_ptr<engine::Material> ResourcesManager::GetHeroImageMaterial(std::string_view name) {
    return LoadMaterialForLocal(name, COMMDEF::RESPATH_TEXTURE_HERO);
}
std::shared_ptr<engine::Material> ResourcesManager::GetHeroTextureFromBRMtrl(std::string_view name) {
    return LoadMaterialForLocal(name, COMMDEF::RESPATH_TEXTURE_BATTKERESULT);
}
std::shared_ptr<engine::Material> ResourcesManager::LoadEffectMaterail(std::string_view name) {
    return LoadMaterialForLocal(name, COMMDEF::RESPATN_EFFECT_MATERIAL);
}

// ---- data tables and text resources ---------------------------------------------------------

std::optional<std::vector<uint8_t>> ResourcesManager::LoadBuiltInBytes(const std::string& key, std::string_view name) {
    // Looking first separates the two failures: an absent key is warned about here under the
    // caller's name, while an unreadable file gets past this test.
    if (!engine::Resources::Find(key)) {
        Logger::LogWarning("Load TextAsset: " + std::string(name) + "is not find");
        return std::nullopt;
    }
    return engine::Resources::LoadBytes(key);  // a file that cannot be read is logged there
}

std::optional<std::vector<uint8_t>> ResourcesManager::LoadConfigXML(std::string_view name) {
    if (COMMDEF::IS_ASSETBUNDLE_LOAD) {
        // Taking the asset removes it from the store, so a second call for the same table returns
        // nullopt until CacheResources stores it again.
        engine::TextAsset* asset = LoadXMLAsset(name, COMMDEF::RESPATH_CONFIG_BYTES_DATA);
        if (!asset) return std::nullopt;
        return asset->bytes();
    }
    // The same built-in asset LoadXMLAsset would hand out, without making an engine object
    // that only the bytes are wanted of.
    return LoadBuiltInBytes(Join(COMMDEF::RESPATH_CONFIG_BYTES_DATA, name), name);
}

engine::TextAsset* ResourcesManager::LoadXMLAsset(std::string_view name, std::string_view path) {
    std::string key = Join(path, name);
    if (COMMDEF::IS_ASSETBUNDLE_LOAD) {
        auto found = m_AssetBundleDic.find(key);
        if (found == m_AssetBundleDic.end()) {
            Logger::LogError("Prefab " + key + " is NOT found in assetBundle");
            return nullptr;
        }
        // The pointer is read before the removal below, which invalidates found. The store's
        // reference is weak, so erasing the entry does not destroy the object. A null result
        // covers both another type and an object that is already gone, and in both cases the entry
        // is removed too.
        auto* asset = dynamic_cast<engine::TextAsset*>(found->second.get());
        // A table is read once: its entry leaves the store as it is handed out.
        RemoveResource(name, path);
        if (!asset) Logger::LogError("Prefab " + key + " in assetBundle is not a TextAsset");
        return asset;
    }
    std::optional<std::vector<uint8_t>> bytes = LoadBuiltInBytes(key, name);
    if (!bytes) return nullptr;
    // The bytes are moved into the asset, which is named after the last key segment, not the full
    // key.
    return engine::TextAsset::Create(StemOf(key), std::move(*bytes));
}

engine::TextAsset* ResourcesManager::LoadLocalXMLAsset(std::string_view name, std::optional<std::string_view> path) {
    // Without a path the name is the whole key and may contain folders itself. An empty path is
    // not the same as none: Join would put "/" in front.
    std::string key = path ? Join(*path, name) : std::string(name);
    std::optional<std::vector<uint8_t>> bytes = LoadBuiltInBytes(key, name);
    if (!bytes) return nullptr;
    return engine::TextAsset::Create(StemOf(key), std::move(*bytes));
}

std::optional<std::string> ResourcesManager::LoadAssetConfig(std::string_view name) {
    engine::TextAsset* asset = LoadLocalXMLAsset(name, std::nullopt);
    if (!asset) return std::nullopt;
    // The text is copied out before the asset is destroyed; the two steps cannot be swapped.
    std::string text = asset->text();
    engine::DestroyImmediate(asset);  // only its text was wanted
    return text;
}

// ---- bundle store -------------------------------------------------------------------------

bool ResourcesManager::IsExsitRes(std::string_view name) {
    if (!COMMDEF::IS_ASSETBUNDLE_LOAD) {
        Logger::LogWarning(kNotAssetBundleLoad);
        return false;
    }
    // Expects the complete key, unlike RemoveResource, which joins it from two parts.
    return m_AssetBundleDic.count(std::string(name)) != 0;
}

void ResourcesManager::CacheResources(std::string_view name, engine::Object* res) {
    if (!COMMDEF::IS_ASSETBUNDLE_LOAD) {
        Logger::LogWarning(kNotAssetBundleLoad);
        return;
    }
    // try_emplace leaves an existing entry untouched and reports it through second. The store
    // refers to res weakly, so whoever loaded it has to keep it alive until it is read.
    if (!m_AssetBundleDic.try_emplace(std::string(name), engine::Ref<engine::Object>(res)).second)
        Logger::LogError(std::string(name) + " : has loaded...");
}

void ResourcesManager::RemoveResource(std::string_view name, std::string_view path) {
    // Works in either loading mode without a warning, and erasing an absent key does nothing.
    m_AssetBundleDic.erase(Join(path, name));
}

}  // namespace game
