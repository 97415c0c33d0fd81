#pragma once
// Bundled content by path, as the game names it: without extension ("ConfigureXMLBytes/Hero",
// "UI/Panel/LoadingPanel"), relative to the resources root (<build>/run/resources, or a test's
// fixture folder).
//
// Lookup of byte and text assets: <root>/<path>.bytes, then .txt, .xml, .json, then <root>/<path>
// exactly. Paths are relative, with '/' separators; an absolute path or one that climbs out of
// the root ("..") is refused. A missing or refused asset gives nullopt and a logged error naming
// the path. Main thread use; the root is read under a lock so that loader threads may use it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Texture;

class Resources {
public:
    // The resources root every lookup is relative to.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The raw bytes of a byte or text asset.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The text of a text asset (UTF-8; a leading byte-order mark is dropped).
    static std::optional<std::string> LoadText(std::string_view path);

    // The file a byte or text asset resolves to, nullopt when none exists (nothing logged).
    static std::optional<std::filesystem::path> Find(std::string_view path);
    // The file <root>/<path><extension> when it exists (nothing logged); for typed assets such as
    // ".prefab.json" and ".scene.json".
    static std::optional<std::filesystem::path> FindWithExtension(std::string_view path, std::string_view extension);
    // Whether path is acceptable as an asset path (relative, no "..", not empty).
    static bool IsSafePath(std::string_view path);

    // Typed assets by path: each asset type defines its own (Load<TextAsset> in TextAsset.h).
    template <class T>
    static T* Load(std::string_view path);

    // --- Prefabs (Prefab.cpp) ------------------------------------------------------------------
    // The prefab <path>.prefab.json as a dormant template for Instantiate: built once per path
    // and kept (its components deserialized, no Awake). Null (logged) when missing or malformed.
    static GameObject* Load(std::string_view path);
    // Prefab templates are kept (code may hold one to instantiate later); media would be freed
    // here once there are any.
    static void UnloadUnusedAssets();
    // Destroys every cached prefab template (tests, shutdown).
    static void ClearPrefabCache();
    // --- Single assets (Texture.cpp) -----------------------------------------------------------
    // Lets go of a texture loaded from a file: the loader forgets it, so its memory goes as soon
    // as its last holder drops it, and the next Load of its path reads the file again. True when
    // it was a loaded texture; a texture made by code (or null) is left alone.
    static bool UnloadAsset(const Texture* asset);
};

}  // namespace engine
