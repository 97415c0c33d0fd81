#pragma once
// Material: a shader with property values. Headless a material keeps the values the game sets
// and reads back; a value is read through the shader's declaration, so a property the shader
// does not declare reads as the type's default (clear, zero, 0, null) and HasProperty says false.
// A declared property that was never set reads the global value of that name when one is set
// (Shader::SetGlobal...), else the shader's default.
//
// Names: color is "_Color", mainTexture "_MainTex", mainTextureScale / mainTextureOffset the
// scale and offset of "_MainTex".
//
// File "<path>.mat.json": { "shader": "Unlit/Texture", "renderQueue": -1,
//   "colors": { "_Color": [1, 0, 0, 1] }, "floats": { "_Cutoff": 0.5 },
//   "vectors": { "_Wind": [1, 0, 0, 0] }, "textures": { "_MainTex": "UI/Texture/Hero" } }
// (textures by Texture2D resource path). An unknown shader is logged and the material has none.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class Shader;
class Texture;

class Material {
public:
    explicit Material(Shader* shader);
    Material(const Material& source);  // a copy with the same shader and values, named alike
    Material& operator=(const Material&) = default;

    std::string name;
    Shader* shader() const { return shader_; }
    void set_shader(Shader* shader) { shader_ = shader; }
    // The shader's queue unless set (-1 gives the shader's again).
    int renderQueue() const;
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    // ---- values ----
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    Vector2 GetTextureScale(std::string_view property) const;   // (1, 1) unless set
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view property) const;  // (0, 0) unless set
    void SetTextureOffset(std::string_view property, const Vector2& offset);

    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // Copies every value of the other material (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);
    // Activates a pass for drawing: headless it counts. False for a pass the material lacks
    // (only pass 0 exists headless) or without a shader.
    bool SetPass(int pass);
    int passCount() const { return shader_ ? 1 : 0; }
    int setPassCount() const { return setPassCount_; }

    // The material of "<path>.mat.json", read once per file and shared; null when missing.
    static std::shared_ptr<Material> Load(std::string_view path);
    static void ClearCache();

private:
    struct Value {
        Vector4 vector;
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
        bool hasVector = false;
        bool hasTexture = false;
    };
    const Value* Stored(std::string_view property) const;
    Value& Slot(std::string_view property) { return values_[std::string(property)]; }
    bool Declared(std::string_view property, bool texture) const;

    Shader* shader_ = nullptr;
    int renderQueue_ = -1;
    int setPassCount_ = 0;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
