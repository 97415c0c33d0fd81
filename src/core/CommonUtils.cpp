/*
 * Reads a vector from comma-separated text and applies a layer to an object tree by recursion.
 * FormatVec3 splits the whole text before it parses a number, so a wrong count of parts gives the
 * zero vector even when the parts are not numbers.
 */
#include "core/CommonUtils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"

namespace game {
namespace {

float ParsePart(std::string_view part) {
    std::string_view t = part;
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so "+1.5" needs its sign removed.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so the end test rejects "1.5x"; it
    // also reads "inf" and "nan", which the finite test rejects.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        throw std::invalid_argument("not a number: \"" + std::string(part) + "\"");
    return value;
}

}  // namespace

engine::Vector3 CommonUtils::FormatVec3(std::string_view vec3String) {
    if (vec3String.empty()) return engine::Vector3(0, 0, 0);
    std::string_view parts[3];
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        const size_t at = vec3String.find(',', start);
        const std::string_view part =
            vec3String.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Checked before storing, to stay inside the array. "1,2,3," has an empty fourth part and
        // gives zero.
        if (count == 3) return engine::Vector3(0, 0, 0);  // a fourth part
        parts[count++] = part;
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (count != 3) return engine::Vector3(0, 0, 0);
    return engine::Vector3(ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2]));
}

}  // namespace game

namespace game {

void CommonUtils::SetLayer(engine::GameObject* go, int layer) {
    if (!go || layer < 0 || layer > 31) return;
    go->set_layer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

}  // namespace game
