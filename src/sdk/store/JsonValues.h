#pragma once
// How the store SDK's top-up screens read a reply's members, as the phone's dictionaries read
// them: a text as it is and a number as its decimal text; a number or the leading number of a
// text as intValue / floatValue give it (0 when absent, null or no number). Included by the
// store SDK's sources only.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk::json_values {

inline const nlohmann::json* Member(const nlohmann::json& doc, const char* key) {
    if (!doc.is_object()) return nullptr;
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
}

inline std::string TextOf(const nlohmann::json* v) {
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    if (v->is_number() || v->is_boolean()) return v->dump();
    return {};
}

inline double NumberOf(const nlohmann::json* v) {
    if (!v) return 0;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (!v->is_string()) return 0;
    const std::string& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? 0 : d;
}

// Truncated toward zero; out of range (or NaN) reads 0.
inline int IntOf(double d) {
    if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
    return static_cast<int>(d);
}

}  // namespace sdk::json_values
