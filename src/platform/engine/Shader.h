#pragma once
// Shader: a named program with the properties it declares. Headless a shader is its name,
// render queue, LOD and property list; materials read their values through it, so a property
// the shader does not declare reads as its default.
//
// Shaders are declared in code (Declare) or in the resource "Shaders/Shaders.json", read on the
// first Find: { "shaders": [ { "name": "Unlit/Texture", "renderQueue": 2000, "maximumLOD": 100,
//   "properties": [ { "name": "_MainTex", "type": "Texture" },
//                   { "name": "_Color", "type": "Color", "default": [1, 1, 1, 1] } ] } ] }
// Types: "Color", "Vector", "Float", "Range", "Texture". Bad entries are logged and skipped.
// Find of an unknown name gives null and is logged once per name.
//
// Global values (SetGlobal...) are what every material reads for a property it does not set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Texture;

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;         // colours and vectors; x holds a float's default
    std::string defaultTexture;   // "white", "black" or "" for a texture's default
};

class Shader {
public:
    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    int maximumLOD = -1;  // -1: no limit
    bool isSupported() const { return true; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view property) const;

    // The declared shader of that name; null when unknown (logged once per name).
    static Shader* Find(std::string_view name);
    // Declares (or redeclares) a shader. Returns it.
    static Shader* Declare(std::string name, std::vector<ShaderProperty> properties, int renderQueue = 2000,
                           int maximumLOD = -1);
    // Forgets every declared shader and global value (tests, resource reloads). Shader objects
    // stay allocated, so materials that point at one never dangle.
    static void Reset();

    // ---- global values ----
    static void SetGlobalColor(std::string_view property, const Color& value);
    static void SetGlobalVector(std::string_view property, const Vector4& value);
    static void SetGlobalFloat(std::string_view property, float value);
    static void SetGlobalTexture(std::string_view property, std::shared_ptr<Texture> value);
    static void SetGlobalMatrix(std::string_view property, const Matrix4x4& value);
    static Color GetGlobalColor(std::string_view property);      // clear when unset
    static Vector4 GetGlobalVector(std::string_view property);   // zero when unset
    static float GetGlobalFloat(std::string_view property);      // 0 when unset
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view property);
    static Matrix4x4 GetGlobalMatrix(std::string_view property); // identity when unset
    static bool HasGlobal(std::string_view property);
    static int globalMaximumLOD;

    // Drops the device's compiled-shader cache so the next draws compile afresh. Headless there
    // is no cache: the request is counted (warm-up code can be checked).
    static void ClearShaderCache();
    static int clearShaderCacheCount();

private:
    std::string name_;
    int renderQueue_ = 2000;
    std::vector<ShaderProperty> properties_;
};

}  // namespace engine
