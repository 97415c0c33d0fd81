/*
 * Gives typed access to one JSON object. The value getters share a pattern: look the key up,
 * return the default or an empty result in silence when it is absent, and log first when the value
 * has the wrong form. Alongside the JSON, Impl carries a context that prefixes messages and a
 * resolver that turns "@path" strings into game objects; nested Properties get both from their
 * parent. A move gives the source a new Impl, so the methods use impl_ without a null test.
 */
#include "platform/engine/Properties.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/PropertiesImpl.h"

namespace engine {

using json = nlohmann::ordered_json;

namespace {

std::string Describe(const json& v) {
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Writes only the first count floats, so a caller can preset an optional tail, such as z 0 or
// alpha 1. out needs room for maxCount floats and may be partly overwritten when the result is
// false.
bool ToFloats(const json& v, size_t minCount, size_t maxCount, float* out, size_t& count) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    count = v.size();
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Takes integers and whole floats: 3 and 3.0 both give 3, while 1.5, 1e16 and texts are refused.
bool ToInt64(const json& v, int64_t& out) {
    if (v.is_number_integer()) {
        // is_number_integer is true for unsigned values as well; one above INT64_MAX would turn
        // negative in get<int64_t>.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        // The 9.0e15 limit lies just under 2^53 (9007199254740992), up to which a double holds
        // each whole number exactly; it also keeps the cast to int64_t in range.
        double d = v.get<double>();
        // Whole numbers written with a fraction part ("3.0") are accepted; 1.5 is not an int.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The leading # is optional, and three-digit short forms are refused. "#ff8000" gives the bytes
// 255, 128, 0, the 80 being 8 * 16 + 0, and alpha stays at its preset 255.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

}  // namespace

Properties::Properties() : impl_(std::make_unique<Impl>()) {}
Properties::Properties(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Properties Properties::FromImpl(std::unique_ptr<Impl> impl) { return Properties(std::move(impl)); }
Properties::~Properties() = default;
// A copy gets its own Impl, so setting a resolver on the copy leaves the source alone;
// Prefab::BuildDormant relies on this.
Properties::Properties(const Properties& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Properties& Properties::operator=(const Properties& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}
Properties::Properties(Properties&& other) noexcept : impl_(std::move(other.impl_)) {
    // Without a fresh Impl, the other methods of the source would dereference null.
    other.impl_ = std::make_unique<Impl>();
}
Properties& Properties::operator=(Properties&& other) noexcept {
    // Without this test, moving an object onto itself would end by replacing its contents with a
    // new Impl.
    if (this != &other) {
        impl_ = std::move(other.impl_);
        other.impl_ = std::make_unique<Impl>();
    }
    return *this;
}

// Bad text still gives a usable object, just without the text's properties, so a caller that must
// tell the cases apart has to pass error. It is written only on failure and left alone on success.
Properties Properties::FromJson(std::string_view text, std::string* error) {
    auto impl = std::make_unique<Impl>();
    json v = json::parse(text, nullptr, false);
    if (v.is_discarded()) {
        if (error) *error = "not valid JSON";
    } else if (!v.is_object()) {
        if (error) *error = "not a JSON object";
    } else {
        impl->value = std::move(v);
    }
    return Properties(std::move(impl));
}

bool Properties::Has(std::string_view key) const { return impl_->Find(key) != nullptr; }

bool Properties::IsNull(std::string_view key) const {
    const json* v = impl_->Find(key);
    return v && v->is_null();
}

std::vector<std::string> Properties::Keys() const {
    std::vector<std::string> keys;
    if (impl_->value.is_object())
        for (auto it = impl_->value.begin(); it != impl_->value.end(); ++it) keys.push_back(it.key());
    return keys;
}

// json::empty is false for a number or a text, hence the is_object test first.
bool Properties::Empty() const { return !impl_->value.is_object() || impl_->value.empty(); }

void Properties::LogError(std::string_view key, std::string_view message) const {
    std::string line;
    if (!impl_->context.empty()) line = impl_->context + ": ";
    line += "property \"" + std::string(key) + "\": " + std::string(message);
    Debug::LogError(line);
}

int32_t Properties::GetInt(std::string_view key, int32_t defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    int64_t n;
    // The range test follows the 64-bit read: 3000000000 fits an int64_t but is logged here and
    // gives the default instead of wrapping. n is read only when ToInt64 has set it.
    if (!ToInt64(*v, n) || n < INT32_MIN || n > INT32_MAX) {
        LogError(key, "expected a 32-bit integer, found " + Describe(*v));
        return defaultValue;
    }
    return static_cast<int32_t>(n);
}

int64_t Properties::GetInt64(std::string_view key, int64_t defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    int64_t n;
    if (!ToInt64(*v, n)) {
        LogError(key, "expected an integer, found " + Describe(*v));
        return defaultValue;
    }
    return n;
}

float Properties::GetFloat(std::string_view key, float defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    // Integers count as numbers too, so 2 gives 2.0; the text "2" is not converted.
    if (!v->is_number()) {
        LogError(key, "expected a number, found " + Describe(*v));
        return defaultValue;
    }
    return v->get<float>();
}

double Properties::GetDouble(std::string_view key, double defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    if (!v->is_number()) {
        LogError(key, "expected a number, found " + Describe(*v));
        return defaultValue;
    }
    return v->get<double>();
}

bool Properties::GetBool(std::string_view key, bool defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    if (!v->is_boolean()) {
        LogError(key, "expected true or false, found " + Describe(*v));
        return defaultValue;
    }
    return v->get<bool>();
}

// A present but empty text is returned as such, not replaced by the default. An "@path" keeps its
// @ here.
std::string Properties::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return std::string(defaultValue);
    if (!v->is_string()) {
        LogError(key, "expected a text, found " + Describe(*v));
        return std::string(defaultValue);
    }
    return v->get<std::string>();
}

Vector2 Properties::GetVector2(std::string_view key, const Vector2& defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    float f[2];
    size_t n;
    if (!ToFloats(*v, 2, 2, f, n)) {
        LogError(key, "expected [x, y], found " + Describe(*v));
        return defaultValue;
    }
    return {f[0], f[1]};
}

Vector3 Properties::GetVector3(std::string_view key, const Vector3& defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    // The preset z stands when two numbers are given: [5, 6] gives (5, 6, 0), even with a default
    // of (1, 1, 1).
    float f[3] = {0, 0, 0};
    size_t n;
    if (!ToFloats(*v, 2, 3, f, n)) {
        LogError(key, "expected [x, y, z], found " + Describe(*v));
        return defaultValue;
    }
    return {f[0], f[1], f[2]};
}

Vector4 Properties::GetVector4(std::string_view key, const Vector4& defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    float f[4];
    size_t n;
    if (!ToFloats(*v, 4, 4, f, n)) {
        LogError(key, "expected [x, y, z, w], found " + Describe(*v));
        return defaultValue;
    }
    return {f[0], f[1], f[2], f[3]};
}

Color Properties::GetColor(std::string_view key, const Color& defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    if (v->is_string()) {
        // A text that is no hex color drops through to the shared message below.
        if (auto c = ParseHexColor(v->get<std::string>())) return *c;
    } else {
        // Three numbers leave alpha at 1. The numbers are passed on without clamping or scaling.
        float f[4] = {0, 0, 0, 1};
        size_t n;
        if (ToFloats(*v, 3, 4, f, n)) return {f[0], f[1], f[2], f[3]};
    }
    LogError(key, "expected [r, g, b(, a)] or \"#rrggbb(aa)\", found " + Describe(*v));
    return defaultValue;
}

Rect Properties::GetRect(std::string_view key, const Rect& defaultValue) const {
    const json* v = impl_->Find(key);
    if (!v) return defaultValue;
    float f[4];
    size_t n;
    if (!ToFloats(*v, 4, 4, f, n)) {
        LogError(key, "expected [x, y, width, height], found " + Describe(*v));
        return defaultValue;
    }
    return {f[0], f[1], f[2], f[3]};
}

// All or nothing: [1, 2.0, 3] gives 1, 2, 3, but [1, 2.5, 3] gives an empty vector, not just the
// 1. An empty result can thus mean an absent key, an empty array or a logged error. The other
// plain array getters follow the same rule.
std::vector<int32_t> Properties::GetIntArray(std::string_view key) const {
    const json* v = impl_->Find(key);
    std::vector<int32_t> out;
    if (!v) return out;
    bool ok = v->is_array();
    if (ok) {
        for (const json& e : *v) {
            int64_t n;
            if (!ToInt64(e, n) || n < INT32_MIN || n > INT32_MAX) {
                ok = false;
                break;
            }
            out.push_back(static_cast<int32_t>(n));
        }
    }
    if (!ok) {
        LogError(key, "expected an array of integers, found " + Describe(*v));
        out.clear();
    }
    return out;
}

std::vector<float> Properties::GetFloatArray(std::string_view key) const {
    const json* v = impl_->Find(key);
    std::vector<float> out;
    if (!v) return out;
    bool ok = v->is_array();
    if (ok) {
        for (const json& e : *v) {
            if (!e.is_number()) {
                ok = false;
                break;
            }
            out.push_back(e.get<float>());
        }
    }
    if (!ok) {
        LogError(key, "expected an array of numbers, found " + Describe(*v));
        out.clear();
    }
    return out;
}

std::vector<std::string> Properties::GetStringArray(std::string_view key) const {
    const json* v = impl_->Find(key);
    std::vector<std::string> out;
    if (!v) return out;
    bool ok = v->is_array();
    if (ok) {
        for (const json& e : *v) {
            if (!e.is_string()) {
                ok = false;
                break;
            }
            out.push_back(e.get<std::string>());
        }
    }
    if (!ok) {
        LogError(key, "expected an array of texts, found " + Describe(*v));
        out.clear();
    }
    return out;
}

std::vector<Vector3> Properties::GetVector3Array(std::string_view key) const {
    const json* v = impl_->Find(key);
    std::vector<Vector3> out;
    if (!v) return out;
    bool ok = v->is_array();
    if (ok) {
        for (const json& e : *v) {
            // Preset anew for each element, so a two-number entry does not inherit the z of the
            // one before: [[1, 2, 3], [4, 5]] ends with (4, 5, 0).
            float f[3] = {0, 0, 0};
            size_t n;
            if (!ToFloats(e, 2, 3, f, n)) {
                ok = false;
                break;
            }
            out.emplace_back(f[0], f[1], f[2]);
        }
    }
    if (!ok) {
        LogError(key, "expected an array of [x, y, z], found " + Describe(*v));
        out.clear();
    }
    return out;
}

// An absent key or a wrong type also gives a Properties object, one without values from the file,
// so callers can read nested settings with their defaults and need no test first.
Properties Properties::GetObject(std::string_view key) const {
    auto impl = std::make_unique<Impl>();
    impl->context = impl_->context;
    impl->resolver = impl_->resolver;
    const json* v = impl_->Find(key);
    if (v) {
        if (v->is_object()) {
            impl->value = *v;
        } else {
            LogError(key, "expected an object, found " + Describe(*v));
        }
    }
    // Messages from nested reads then show the way down, as in "(UILabel) > style". An empty
    // context stays empty, and LogError then writes no prefix.
    if (!impl->context.empty()) impl->context += " > " + std::string(key);
    return Properties(std::move(impl));
}

std::vector<Properties> Properties::GetObjectArray(std::string_view key) const {
    std::vector<Properties> out;
    const json* v = impl_->Find(key);
    if (!v) return out;
    if (!v->is_array()) {
        LogError(key, "expected an array of objects, found " + Describe(*v));
        return out;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const json& e = (*v)[i];
        auto impl = std::make_unique<Impl>();
        impl->context = impl_->context;
        if (!impl->context.empty()) impl->context += " > " + std::string(key) + "[" + std::to_string(i) + "]";
        impl->resolver = impl_->resolver;
        if (e.is_object()) {
            impl->value = e;
        } else {
            LogError(key, "element " + std::to_string(i) + " is not an object: " + Describe(e));
        }
        // Pushed even when the element is no object, so index i here matches index i in the file.
        out.push_back(Properties(std::move(impl)));
    }
    return out;
}

// A lone "@" counts as a reference; its path is empty and names the root.
bool Properties::IsReference(std::string_view key) const {
    const json* v = impl_->Find(key);
    return v && v->is_string() && !v->get_ref<const std::string&>().empty() && v->get_ref<const std::string&>()[0] == '@';
}

std::optional<std::string> Properties::GetReferencePath(std::string_view key) const {
    const json* v = impl_->Find(key);
    // An explicit null means no reference and is not logged.
    if (!v || v->is_null()) return std::nullopt;
    if (!IsReference(key)) {
        LogError(key, "expected a reference \"@path\", found " + Describe(*v));
        return std::nullopt;
    }
    return v->get<std::string>().substr(1);
}

namespace {
GameObject* Resolve(const Properties& p, const Properties::Resolver& resolver, std::string_view key,
                    const std::string& path) {
    // Calling an empty std::function throws, so a missing resolver is caught here. Properties made
    // by FromJson have none until SetResolver is called.
    if (!resolver) {
        p.LogError(key, "reference \"@" + path + "\" cannot be resolved outside a prefab");
        return nullptr;
    }
    GameObject* go = resolver(path);
    if (!go) p.LogError(key, "reference \"@" + path + "\" names no object of this prefab");
    return go;
}
}  // namespace

GameObject* Properties::GetGameObject(std::string_view key) const {
    std::optional<std::string> path = GetReferencePath(key);
    // Tests the optional, not the text: an empty path is the root and thus a valid target.
    if (!path) return nullptr;
    return Resolve(*this, impl_->resolver, key, *path);
}

// Each element yields one slot, so positions match the file. In a prefab without an object
// "Missing", [null, "@", "@Missing"] gives null, the root and null, with a message only for the
// last.
std::vector<GameObject*> Properties::GetGameObjectArray(std::string_view key) const {
    std::vector<GameObject*> out;
    const json* v = impl_->Find(key);
    if (!v) return out;
    if (!v->is_array()) {
        LogError(key, "expected an array of references, found " + Describe(*v));
        return out;
    }
    for (const json& e : *v) {
        if (e.is_null()) {
            out.push_back(nullptr);  // an empty slot stays empty
        } else if (e.is_string() && !e.get_ref<const std::string&>().empty() && e.get_ref<const std::string&>()[0] == '@') {
            out.push_back(Resolve(*this, impl_->resolver, key, e.get<std::string>().substr(1)));
        } else {
            LogError(key, "expected a reference \"@path\", found " + Describe(e));
            out.push_back(nullptr);
        }
    }
    return out;
}

const std::string& Properties::Context() const { return impl_->context; }
void Properties::SetContext(std::string context) { impl_->context = std::move(context); }
// Nested Properties copy the resolver when they are created, so those taken earlier do not see the
// new one.
void Properties::SetResolver(Resolver resolver) { impl_->resolver = std::move(resolver); }

std::string Properties::Dump() const { return impl_->value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace engine
