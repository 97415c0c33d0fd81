#pragma once
// ResourcesManager: the one place the client loads its assets by kind and name.
//
//   built-in     LoadPrefabForLocal / InstantiateLocalPrefab and the typed getters: the
//                resources packed with the client, by the key folder + "/" + name; kept in
//                m_ResouceDic only when the caller asks (ClearResourcePrefab empties it)
//   tables       LoadConfigXML and the text assets: with COMMDEF::IS_ASSETBUNDLE_LOAD on, a table
//                comes out of the bundle store (once: reading it removes it), otherwise from the
//                built-in folder "ConfigureXMLBytes" on every call
//   bundle store IsExsitRes / CacheResources / RemoveResource: objects the module loader takes
//                out of asset bundles, by asset key, only while asset bundles are on
//
// Keys are used exactly as written: letter case and spaces stay, so "Hero" and "hero" are two
// entries. Both maps hold weak or shared references only; the engine owns its objects, and a
// cached prefab that the engine destroyed (a runtime shutdown) is loaded again.
//
// Log lines go through Logger (debug builds). A missing built-in object gives nothing and is
// neither logged nor remembered. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Material;
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

// What a built-in key holds: a prefab template (engine-owned, held weakly), a 2D texture or a
// material (shared assets). Empty when the key holds nothing of these kinds.
class ResourceObject {
public:
    ResourceObject() = default;
    explicit ResourceObject(engine::GameObject* prefab);
    explicit ResourceObject(std::shared_ptr<engine::Texture2D> texture);
    explicit ResourceObject(std::shared_ptr<engine::Material> material);

    explicit operator bool() const { return gameObject() || texture_ || material_; }
    // The prefab template while it lives, else null (also for other kinds).
    engine::GameObject* gameObject() const;
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
    const std::shared_ptr<engine::Material>& material() const { return material_; }

private:
    engine::Ref<engine::GameObject> prefab_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::shared_ptr<engine::Material> material_;
};

class ResourcesManager {
public:
    static ResourcesManager& get_Instance();

    // The asset key: path + "/" + bundleName, as written.
    static std::string GetAssetName(std::string_view bundleName, std::string_view path);

    // ---- built-in loading ----------------------------------------------------------------
    // The cached object of the key, else the built-in resource at the key (a prefab
    // "<key>.prefab.json", else a texture "<key>.texture.json", else a material
    // "<key>.mat.json"), kept when isCache is true. Missing: empty, nothing logged or kept.
    ResourceObject LoadPrefabForLocal(std::string_view name, std::string_view path, bool isCache);
    // A new instance of LoadPrefabForLocal's prefab; null when there is no prefab at the key.
    engine::GameObject* InstantiateLocalPrefab(std::string_view name, std::string_view path, bool isCache);
    // Forgets every kept object, then has the engine unload unused assets (there is no collector
    // to run after it). Called when a fight's data are reset.
    void ClearResourcePrefab();

    // ---- typed getters: name, folder and cache flag fixed per kind -----------------------
    // Instances (a new game object each call; null when the prefab is missing).
    engine::GameObject* GetHeroPrefab(std::string_view name);      // "Model/Heros"
    engine::GameObject* GetArmPrefab(std::string_view name);       // "Model/Arms"
    engine::GameObject* GetWingPrefab(std::string_view name);      // "Model/Wings"
    engine::GameObject* GetSoldierPrefab(std::string_view name);   // "Model/Soldiers", kept
    engine::GameObject* GetNpcPrefab(std::string_view name);       // "Model/Npcs"
    engine::GameObject* GetEscortCarPrefab(int32_t type);          // "Car" + type, "Model/Escort"
    engine::GameObject* GetMinePrefab(std::string_view name);      // "Model/Mine"
    engine::GameObject* InstantiateUnitPrefab(std::string_view name);  // "Model/Units"
    // Objects as loaded.
    ResourceObject LoadModelPrefab(std::string_view name, bool cache);  // "Model", kept if cache
    ResourceObject LoadEffect(std::string_view name);                    // "Effect"
    // Prefab templates (null when missing or not a prefab).
    engine::GameObject* LoadCutSceneSequence(std::string_view name);  // name + "/" + name, "CutSceneSequence"
    engine::GameObject* GetUIPrefab(std::string_view name);           // "UI/Panel"
    engine::GameObject* GetUIEffect(std::string_view name);           // "Effect/UI"
    engine::GameObject* GetItemIcon(std::string_view name);           // "UI/Atlas/ItemIconAtlas"
    engine::GameObject* GetStoneAltas(std::string_view name);         // "UI/Atlas/StoneActivityUIAtlas"
    engine::GameObject* GetPassAtlas(std::string_view name);          // "UI/Atlas/PassSelectAtlas"
    // Textures (null when missing or not a texture).
    std::shared_ptr<engine::Texture2D> LoadUITexture(std::string_view name);  // "UI/Texture"
    // sceneName + "/lightmap" + "_high" (level true) or "_low", "Scene/Lightmap".
    std::shared_ptr<engine::Texture2D> LoadLightmap(std::string_view sceneName, bool level);
    std::shared_ptr<engine::Texture2D> GetHeroTexture(std::string_view name, bool isCache);  // "UI/Texture/Hero"
    std::shared_ptr<engine::Texture2D> GetHeroHeadTexture(std::string_view name);  // name + "_s", "UI/Texture/Hero", kept
    std::shared_ptr<engine::Texture2D> GetHeroTextureFromBR(std::string_view name);  // "UI/Texture/BattleResult"
    std::shared_ptr<engine::Texture2D> GetPassTypeTexture(std::string_view name);    // "UI/Texture/Pass"
    std::shared_ptr<engine::Texture2D> GetChestBg(std::string_view name);            // "UI/Texture/Chest"
    std::shared_ptr<engine::Texture2D> GetSmallMap(std::string_view battleName);     // "UI/Texture/SmallMap"
    // Materials (null when missing or not a material).
    std::shared_ptr<engine::Material> LoadUIMaterial(std::string_view name);            // "UI/Texture"
    std::shared_ptr<engine::Material> GetHeroImageMaterial(std::string_view name);      // "UI/Texture/Hero"
    std::shared_ptr<engine::Material> GetHeroTextureFromBRMtrl(std::string_view name);  // "UI/Texture/BattleResult"
    std::shared_ptr<engine::Material> LoadEffectMaterail(std::string_view name);        // "Effect/Material"

    // ---- data tables and text resources -----------------------------------------------------
    // The bytes of the table's text asset in "ConfigureXMLBytes" (LoadXMLAsset's source);
    // nullopt when there is none.
    std::optional<std::vector<uint8_t>> LoadConfigXML(std::string_view name);
    // Asset bundles on: the bundle store's text asset at path + "/" + name, removed from the
    // store as it is handed out ("Prefab <key> is NOT found in assetBundle" when absent).
    // Off: the built-in text asset at that key, a new asset each call ("Load TextAsset: <name>is
    // not find" when absent); the caller may destroy it, else it lives until the runtime ends.
    engine::TextAsset* LoadXMLAsset(std::string_view name, std::string_view path);
    // Always built-in: at path + "/" + name, or name alone without path; a new asset each call.
    engine::TextAsset* LoadLocalXMLAsset(std::string_view name, std::optional<std::string_view> path);
    // The text of the built-in text asset name (no folder); nullopt when there is none.
    std::optional<std::string> LoadAssetConfig(std::string_view name);

    // ---- bundle store (the module loader) -----------------------------------------------
    // Whether the store holds the key; false with a warning while asset bundles are off.
    bool IsExsitRes(std::string_view name);
    // Stores res under the key; a key already stored keeps its first object (logged). Nothing
    // is stored while asset bundles are off (warned).
    void CacheResources(std::string_view name, engine::Object* res);
    // Removes path + "/" + name from the store; absent: nothing.
    void RemoveResource(std::string_view name, std::string_view path);

    // ---- inspection and tests -------------------------------------------------------------
    // Built-in loads handed to the engine so far (cache hits are not counted).
    size_t BuiltInLoads() const { return builtInLoads_; }
    size_t CachedCount() const { return m_ResouceDic.size(); }
    size_t BundleStoreCount() const { return m_AssetBundleDic.size(); }
    // Empties both maps and the load count.
    static void Reset();

private:
    ResourcesManager() = default;
    ResourceObject LoadBuiltIn(const std::string& key);
    // The material at path + "/" + name, never kept; null when there is none.
    std::shared_ptr<engine::Material> LoadMaterialForLocal(std::string_view name, std::string_view path);
    // The bytes of the built-in asset at key (Resources lookup order); nullopt, warned, when none.
    static std::optional<std::vector<uint8_t>> LoadBuiltInBytes(const std::string& key, std::string_view name);

    std::unordered_map<std::string, engine::Ref<engine::Object>> m_AssetBundleDic;
    std::unordered_map<std::string, ResourceObject> m_ResouceDic;
    size_t builtInLoads_ = 0;
};

}  // namespace game
