/*
 * Holds a material's property values by name and resolves reads against its shader. A read first
 * needs the shader to declare the property with the matching kind, then takes the material's own
 * value, then the shader global; vectors end at the declared default. Colours and floats are
 * stored as vectors, so they share that path. Load builds a material from its asset file once and
 * hands the same shared object to later callers until ClearCache.
 */
#include "platform/engine/Material.h"

#include <map>

#include "platform/engine/AssetFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Material>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Material>> loaded;
    return loaded;
}
}  // namespace

Material::Material(Shader* shader) : shader_(shader) {
    if (shader_) name = shader_->name();
}

Material::Material(const Material& source) = default;

// A negative queue means "not set here": with -1 the shader's queue applies, or 2000 without a
// shader, while a stored 2450 wins over both.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

// False without a shader, which is what lets GetVector dereference shader_ for the default once
// this check has passed.
bool Material::Declared(std::string_view property, bool texture) const {
    const ShaderProperty* p = shader_ ? shader_->FindProperty(property) : nullptr;
    return p && ((p->type == ShaderPropertyType::Texture) == texture);
}

bool Material::HasProperty(std::string_view property) const { return shader_ && shader_->FindProperty(property); }

const Material::Value* Material::Stored(std::string_view property) const {
    auto it = values_.find(property);
    return it == values_.end() ? nullptr : &it->second;
}

Vector4 Material::GetVector(std::string_view property) const {
    if (!Declared(property, false)) return Vector4::zero;
    // An entry may exist only for a texture or its scale, so the flag, not the entry, tells
    // whether a vector was set; an explicit zero still hides the global.
    if (const Value* v = Stored(property); v && v->hasVector) return v->vector;
    if (Shader::HasGlobal(property)) return Shader::GetGlobalVector(property);
    return shader_->FindProperty(property)->defaultValue;
}

Color Material::GetColor(std::string_view property) const {
    if (!Declared(property, false)) return Color::clear;
    return Color(GetVector(property));
}

float Material::GetFloat(std::string_view property) const { return GetVector(property).x; }

void Material::SetVector(std::string_view property, const Vector4& value) {
    Value& v = Slot(property);
    v.vector = value;
    v.hasVector = true;
}
void Material::SetColor(std::string_view property, const Color& value) { SetVector(property, Vector4(value)); }
// The number goes in x: 0.5 is stored as (0.5, 0, 0, 0), and GetFloat reads x back.
void Material::SetFloat(std::string_view property, float value) { SetVector(property, Vector4(value, 0, 0, 0)); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (!Declared(property, true)) return nullptr;
    // A null texture that was set on purpose is returned as null and does not fall through to the
    // global.
    if (const Value* v = Stored(property); v && v->hasTexture) return v->texture;
    return Shader::GetGlobalTexture(property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Value& v = Slot(property);
    v.texture = std::move(value);
    v.hasTexture = true;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Value* v = Declared(property, true) ? Stored(property) : nullptr;
    return v ? v->scale : Vector2(1, 1);
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) { Slot(property).scale = scale; }
Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Value* v = Declared(property, true) ? Stored(property) : nullptr;
    return v ? v->offset : Vector2(0, 0);
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) { Slot(property).offset = offset; }

// Replaces the whole value set instead of merging, so values only this material had are dropped.
// Shader and name stay.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    values_ = other.values_;
    renderQueue_ = other.renderQueue_;
}

// Only pass 0 with a shader succeeds and is counted.
bool Material::SetPass(int pass) {
    if (!shader_ || pass != 0) return false;
    ++setPassCount_;
    return true;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    const auto file = FindAssetFile("Material", path, ".mat.json");
    if (!file) return nullptr;
    const std::string& key = file->key;
    // The returned object is shared, so a change made through one holder shows for all; copy the
    // material first to alter it alone.
    if (auto it = Loaded().find(key); it != Loaded().end()) return it->second;
    Properties p = ReadAssetProperties("Material", file->where);
    Shader* shader = p.Has("shader") ? Shader::Find(p.GetString("shader", "")) : nullptr;
    auto m = std::make_shared<Material>(shader);
    std::string name(path);
    // Keeps the part after the last slash: "ui/glow" becomes "glow". This replaces the shader's
    // name set by the constructor.
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    m->name = name;
    m->set_renderQueue(p.GetInt("renderQueue", -1));
    Properties colors = p.GetObject("colors");
    for (const std::string& k : colors.Keys()) m->SetColor(k, colors.GetColor(k));
    Properties floats = p.GetObject("floats");
    for (const std::string& k : floats.Keys()) m->SetFloat(k, floats.GetFloat(k));
    Properties vectors = p.GetObject("vectors");
    for (const std::string& k : vectors.Keys()) m->SetVector(k, vectors.GetVector4(k));
    Properties textures = p.GetObject("textures");
    for (const std::string& k : textures.Keys()) m->SetTexture(k, Texture2D::Load(textures.GetString(k)));
    // Cached only once filled, so an exception while reading leaves no half-built material behind.
    Loaded()[key] = m;
    return m;
}

// Materials still held elsewhere live on; a later Load of the same path builds a separate object.
void Material::ClearCache() { Loaded().clear(); }

}  // namespace engine
