#pragma once
// Read access to one component's properties in a prefab or scene file: the JSON object of the
// component ({ "type": "UILabel", "fontSize": 24, ... }), handed to Component::Deserialize.
//
// Every getter takes a default that is returned when the key is absent. A value of the wrong
// type (text where a number belongs, a fraction for an int, a short array) also gives the
// default, with a logged error naming the file, node, component and key, so that a bad prefab
// is found at once but never stops the client.
//
// Value forms:
//   int, float, bool, string      JSON numbers, true/false, texts
//   Vector2 / Vector3 / Vector4   [x, y] / [x, y, z] / [x, y, z, w] (Vector3 also takes [x, y])
//   Color                         [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa"
//   Rect                          [x, y, width, height]
//   arrays                        [ ... ] of one kind
//   objects                       nested { ... }
//   references                    "@Path/From/Root" names an object of the same prefab by its
//                                 path from the prefab root ("@" alone is the root itself)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Properties {
public:
    Properties();  // an empty object
    ~Properties();
    Properties(const Properties& other);
    Properties& operator=(const Properties& other);
    Properties(Properties&& other) noexcept;
    Properties& operator=(Properties&& other) noexcept;

    // Parses a JSON object; anything else gives an empty object and the reason in *error.
    static Properties FromJson(std::string_view json, std::string* error = nullptr);

    // --- Presence --------------------------------------------------------------------------
    bool Has(std::string_view key) const;
    bool IsNull(std::string_view key) const;  // present with the value null
    std::vector<std::string> Keys() const;    // in file order
    bool Empty() const;

    // --- Scalars ---------------------------------------------------------------------------
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;  // integral numbers only
    int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // --- Maths values ----------------------------------------------------------------------
    Vector2 GetVector2(std::string_view key, const Vector2& defaultValue = Vector2::zero) const;
    Vector3 GetVector3(std::string_view key, const Vector3& defaultValue = Vector3::zero) const;
    Vector4 GetVector4(std::string_view key, const Vector4& defaultValue = Vector4::zero) const;
    Color GetColor(std::string_view key, const Color& defaultValue = Color::white) const;
    Rect GetRect(std::string_view key, const Rect& defaultValue = Rect()) const;

    // --- Arrays and objects ----------------------------------------------------------------
    std::vector<int32_t> GetIntArray(std::string_view key) const;  // empty when absent or bad
    std::vector<float> GetFloatArray(std::string_view key) const;
    std::vector<std::string> GetStringArray(std::string_view key) const;
    std::vector<Vector3> GetVector3Array(std::string_view key) const;
    Properties GetObject(std::string_view key) const;  // empty object when absent or bad
    std::vector<Properties> GetObjectArray(std::string_view key) const;

    // --- References to objects of the same prefab ------------------------------------------
    // Whether the value is a reference text ("@...").
    bool IsReference(std::string_view key) const;
    // The path of a reference without the '@' ("" for the root); nullopt when absent or not a
    // reference (the latter logged).
    std::optional<std::string> GetReferencePath(std::string_view key) const;
    // The object a reference names, found by the prefab builder from the prefab root; null when
    // the key is absent (silently) or names no object of the prefab (logged with the path).
    // A component that keeps such references maps them in OnCloned, so that an instance of a
    // prefab template points into its own tree.
    GameObject* GetGameObject(std::string_view key) const;
    std::vector<GameObject*> GetGameObjectArray(std::string_view key) const;
    // The first component of type T on the referenced object (null when absent, logged).
    template <class T, class G = GameObject>
    auto GetComponent(std::string_view key) const;

    // --- Context, set by the prefab builder --------------------------------------------------
    // Where these properties come from, used in every logged message
    // (Prefab "UI/Panel/X": node "X/Bg", component 0 (UISprite)).
    const std::string& Context() const;
    void SetContext(std::string context);
    // Finds an object by its path from the prefab root ("" is the root); null when none.
    using Resolver = std::function<GameObject*(std::string_view path)>;
    void SetResolver(Resolver resolver);

    // Logs an error with the context prefix (for deserializers with checks of their own).
    void LogError(std::string_view key, std::string_view message) const;

    // The JSON text of the object (for diagnostics and tests).
    std::string Dump() const;

    struct Impl;  // detail/PropertiesImpl.h
    // Wraps an Impl built by the prefab parser (which has already parsed the JSON).
    static Properties FromImpl(std::unique_ptr<Impl> impl);

private:
    explicit Properties(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

// GetComponent needs the full GameObject; it is instantiated only where the caller has it.
template <class T, class G>
auto engine::Properties::GetComponent(std::string_view key) const {
    G* go = GetGameObject(key);
    decltype(go->template GetComponent<T>()) c{};
    if (!go) return c;
    c = go->template GetComponent<T>();
    if (!c) LogError(key, "the referenced object has no component of the requested type");
    return c;
}
