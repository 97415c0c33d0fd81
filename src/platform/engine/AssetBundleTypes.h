#pragma once
// The asset types a bundle can hold, by the type's name as the bundle's manifest and the module
// loader spell it ("TextAsset", "GameObject"; later media types: "Texture2D", "AnimationClip"...).
// Each type registers one factory that makes its object from the entry's bytes:
//
//   ENGINE_REGISTER_ASSET_TYPE("Texture2D", [](const engine::AssetSource& s) -> engine::Object* {
//       return engine::Texture2D::FromBytes(s.assetName, s.bytes);   // null (logged) when bad
//   });
//
// A factory returns an engine-owned object (Runtime::AddAsset, or a dormant game object) or null
// after logging why, naming s.where. Lookups also accept the engine namespace prefix
// ("UnityEngine.TextAsset"), as the module loader forms type names that way.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Object;

struct AssetSource {
    std::string_view assetName;      // the manifest's name
    std::span<const uint8_t> bytes;  // the entry's inflated bytes
    std::string_view where;          // "<bundle>: <entry>", for messages
};

class AssetTypes {
public:
    using Factory = std::function<Object*(const AssetSource&)>;
    // A second registration of a name replaces the first (logged).
    static void Register(std::string typeName, Factory factory);
    // The factory of a type, or null when none is registered.
    static const Factory* Find(std::string_view typeName);
};

#define ENGINE_ASSET_TYPE_CONCAT2(a, b) a##b
#define ENGINE_ASSET_TYPE_CONCAT(a, b) ENGINE_ASSET_TYPE_CONCAT2(a, b)
#define ENGINE_REGISTER_ASSET_TYPE(name, factory)                                                   \
    static const bool ENGINE_ASSET_TYPE_CONCAT(engine_asset_type_registered_, __LINE__) =           \
        (::engine::AssetTypes::Register(name, factory), true)

}  // namespace engine
