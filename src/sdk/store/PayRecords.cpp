/*
 * Turns a pay-way entry into a record and reads integers leniently from text; the two functions
 * share no state, and unusable input yields empty fields or 0 rather than an error.
 */
#include "sdk/store/PayRecords.h"

#include <cctype>
#include <limits>

namespace sdk {

MPayWayModel MPayWayModel::initWithDictionary(const std::map<std::string, std::string>& entry) {
    auto get = [&](const char* key) {
        auto it = entry.find(key);
        return it == entry.end() ? std::string() : it->second;
    };
    MPayWayModel m;
    m.name = get("name");
    m.desc = get("description");
    m.imageName = get("imageName");
    m.plateId = get("platformId");
    m.extra = get("extra");
    return m;
}

long long IntegerValueOf(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const int digit = text[i] - '0';
        // Tested before the multiplication, so value cannot overflow: for digit 8 the limit is
        // 922337203685477579, and a larger value ends here with the range's end that matches the
        // sign.
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<long long>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace sdk
