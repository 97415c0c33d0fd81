/*
 * Keeps one process-wide registry of shaders by name and of global values by property name, which
 * the static functions read and write. Find first reads the declarations file of the current
 * resources root if that has not been done, and its valid entries go through Declare, the same way
 * as shaders declared in code. Declare refills an existing object in place, so pointers handed out
 * earlier see the new declaration. Reset empties the registry but parks the old objects instead of
 * freeing them. Nothing here takes a lock.
 */
#include "platform/engine/Shader.h"

#include <map>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"

namespace engine {

int Shader::globalMaximumLOD = -1;

namespace {
int gClearShaderCacheCount = 0;
}

void Shader::ClearShaderCache() { ++gClearShaderCacheCount; }
int Shader::clearShaderCacheCount() { return gClearShaderCacheCount; }

namespace {

// One global value. Only the member picked by kind counts: setting a property again as another
// kind leaves the old member in place, and the getters check kind so that it is not read.
struct Globals {
    enum Kind { Vec, Tex, Mat };
    Kind kind = Vec;
    Vector4 vector;
    std::shared_ptr<Texture> texture;
    Matrix4x4 matrix = Matrix4x4::identity;
};

// The std::less<> comparators let the maps be searched with a string_view without building a
// string.
struct Registry {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::set<std::string, std::less<>> logged;
    std::map<std::string, Globals, std::less<>> globals;
    std::string fileRoot;  // the resources root whose "Shaders/Shaders.json" was read
    // Shaders forgotten by Reset stay allocated: materials may still point at them.
    std::vector<std::unique_ptr<Shader>> retired;
};

Registry& R() {
    static Registry r;
    return r;
}

bool ParseType(std::string_view s, ShaderPropertyType& out) {
    if (s == "Color") out = ShaderPropertyType::Color;
    else if (s == "Vector") out = ShaderPropertyType::Vector;
    else if (s == "Float") out = ShaderPropertyType::Float;
    else if (s == "Range") out = ShaderPropertyType::Range;
    else if (s == "Texture") out = ShaderPropertyType::Texture;
    else return false;
    return true;
}

// Reads "Shaders/Shaders.json" of the current resources root once.
void ReadDeclarations() {
    Registry& r = R();
    const std::string root = Resources::Root().string();
    if (r.fileRoot == root) return;
    // Recorded before the file is opened, so a missing or malformed file is not tried again on the
    // next Find. A change of root or a Reset leads to a new read; after a mere change of root, the
    // earlier shaders stay registered.
    r.fileRoot = root;
    auto file = Resources::FindWithExtension("Shaders/Shaders", ".json");
    if (!file) return;
    auto text = Resources::LoadText("Shaders/Shaders.json");
    std::string error;
    Properties doc = Properties::FromJson(text ? *text : std::string(), &error);
    if (!error.empty()) {
        Debug::LogError("Shaders \"Shaders/Shaders.json\": " + error);
        return;
    }
    doc.SetContext("Shaders \"Shaders/Shaders.json\"");
    // Nameless entries are counted too, so the logged number is the position in the array: a
    // nameless second entry is reported as shader 1.
    int index = 0;
    for (const Properties& s : doc.GetObjectArray("shaders")) {
        const std::string name = s.GetString("name", "");
        if (name.empty()) {
            doc.LogError("shaders", "shader " + std::to_string(index) + " has no name; skipped");
            ++index;
            continue;
        }
        std::vector<ShaderProperty> props;
        for (const Properties& p : s.GetObjectArray("properties")) {
            ShaderProperty sp;
            sp.name = p.GetString("name", "");
            const std::string type = p.GetString("type", "Float");
            // ParseType fills sp.type as it checks it. A bad property is dropped alone; the shader
            // is still declared with the rest.
            if (sp.name.empty() || !ParseType(type, sp.type)) {
                doc.LogError("shaders", "shader \"" + name + "\": a property needs a name and a known type; skipped");
                continue;
            }
            switch (sp.type) {
                case ShaderPropertyType::Color: sp.defaultValue = Vector4(p.GetColor("default", Color::white)); break;
                case ShaderPropertyType::Vector: sp.defaultValue = p.GetVector4("default", Vector4::zero); break;
                case ShaderPropertyType::Float:
                case ShaderPropertyType::Range: sp.defaultValue.x = p.GetFloat("default", 0.0f); break;
                case ShaderPropertyType::Texture: sp.defaultTexture = p.GetString("default", "white"); break;
            }
            props.push_back(std::move(sp));
        }
        // An entry here overwrites a shader that code declared under the same name before the file
        // was read. A Declare made afterwards wins over the file.
        Shader::Declare(name, std::move(props), s.GetInt("renderQueue", 2000), s.GetInt("maximumLOD", -1));
        ++index;
    }
}

}  // namespace

// The result points into properties_, so it is valid only until the shader is declared again.
const ShaderProperty* Shader::FindProperty(std::string_view property) const {
    for (const auto& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}

Shader* Shader::Find(std::string_view name) {
    ReadDeclarations();
    Registry& r = R();
    if (auto it = r.shaders.find(name); it != r.shaders.end()) return it->second.get();
    // insert reports true only for a name not seen before, which keeps the log to one line per
    // name until Reset.
    if (r.logged.insert(std::string(name)).second) Debug::LogError("Shader.Find: no shader \"" + std::string(name) + "\"");
    return nullptr;
}

Shader* Shader::Declare(std::string name, std::vector<ShaderProperty> properties, int renderQueue, int maximumLOD) {
    // The map copies name as its key here, so this has to come before name is moved into the
    // shader below.
    auto& slot = R().shaders[name];
    if (!slot) slot.reset(new Shader());
    slot->name_ = std::move(name);
    slot->properties_ = std::move(properties);
    slot->renderQueue_ = renderQueue;
    slot->maximumLOD = maximumLOD;
    return slot.get();
}

void Shader::Reset() {
    Registry& r = R();
    // Ownership moves to retired and leaves null entries behind, which the clear then removes. A
    // name declared after this gets a new object, while old pointers keep the old declaration.
    for (auto& [name, shader] : r.shaders) r.retired.push_back(std::move(shader));
    r.shaders.clear();
    r.logged.clear();
    r.globals.clear();
    r.fileRoot.clear();
    globalMaximumLOD = -1;
    gClearShaderCacheCount = 0;
}

void Shader::SetGlobalColor(std::string_view p, const Color& v) { SetGlobalVector(p, Vector4(v)); }
void Shader::SetGlobalVector(std::string_view p, const Vector4& v) {
    Globals& g = R().globals[std::string(p)];
    g.kind = Globals::Vec;
    g.vector = v;
}
// The value fills all four components, so 0.5 reads back as 0.5 through GetGlobalFloat, which
// takes x, and as (0.5, 0.5, 0.5, 0.5) through GetGlobalVector.
void Shader::SetGlobalFloat(std::string_view p, float v) { SetGlobalVector(p, Vector4(v, v, v, v)); }
void Shader::SetGlobalTexture(std::string_view p, std::shared_ptr<Texture> v) {
    Globals& g = R().globals[std::string(p)];
    g.kind = Globals::Tex;
    g.texture = std::move(v);
}
void Shader::SetGlobalMatrix(std::string_view p, const Matrix4x4& v) {
    Globals& g = R().globals[std::string(p)];
    g.kind = Globals::Mat;
    g.matrix = v;
}

Color Shader::GetGlobalColor(std::string_view p) {
    auto it = R().globals.find(p);
    return it != R().globals.end() && it->second.kind == Globals::Vec ? Color(it->second.vector) : Color::clear;
}
// Colours, vectors and floats share the Vec kind and can be read as one another. A name last set
// as a texture or matrix gives zero, as an unset one does.
Vector4 Shader::GetGlobalVector(std::string_view p) {
    auto it = R().globals.find(p);
    return it != R().globals.end() && it->second.kind == Globals::Vec ? it->second.vector : Vector4::zero;
}
float Shader::GetGlobalFloat(std::string_view p) { return GetGlobalVector(p).x; }
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view p) {
    auto it = R().globals.find(p);
    return it != R().globals.end() && it->second.kind == Globals::Tex ? it->second.texture : nullptr;
}
Matrix4x4 Shader::GetGlobalMatrix(std::string_view p) {
    auto it = R().globals.find(p);
    return it != R().globals.end() && it->second.kind == Globals::Mat ? it->second.matrix : Matrix4x4::identity;
}
// True for a value of whatever kind, also for a texture that was set to null.
bool Shader::HasGlobal(std::string_view p) { return R().globals.find(p) != R().globals.end(); }

}  // namespace engine
