#pragma once
// A service reply of the store SDK's requests: the response text read as UTF-8 JSON; a reply
// that is no JSON object reads as an object without keys. Texts as they are, numbers as their
// decimal text; an integer is read from a number or a decimal text. Included by the store
// SDK's sources only.
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <string>

namespace sdk::store_reply {

inline nlohmann::json Parse(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

inline std::optional<std::string> Text(const nlohmann::json& doc, const char* key) {
    if (!doc.is_object()) return std::nullopt;
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number() || it->is_boolean()) return it->dump();
    return std::nullopt;
}

inline std::optional<long long> Integer(const nlohmann::json& doc, const char* key) {
    auto text = Text(doc, key);
    if (!text) return std::nullopt;
    long long v = 0;
    const char* b = text->data();
    auto [end, ec] = std::from_chars(b, b + text->size(), v);
    if (ec != std::errc() || end != b + text->size()) return std::nullopt;
    return v;
}

}  // namespace sdk::store_reply
