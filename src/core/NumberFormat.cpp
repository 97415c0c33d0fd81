#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Splits to_chars' scientific form "d.dddde+XX" into its digits and decimal exponent.
std::string SplitScientific(std::string_view sci, int& exponent) {
    size_t e = sci.find('e');
    std::string digits;
    digits.reserve(e);
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    std::string_view exp = sci.substr(e + 1);
    std::from_chars(exp.data() + 1, exp.data() + exp.size(), exponent);
    if (exp.front() == '-') exponent = -exponent;
    return digits;
}

std::string Scientific(double magnitude, int fractionDigits, int& exponent) {
    char buf[820];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, fractionDigits);
    return SplitScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), exponent);
}

// The first `precision` significant digits of a positive finite value, rounded half away from
// zero as the game's runtime did (a float 1234568.5 shows as "1234569"), and the decimal
// exponent of the first digit after rounding.
std::string SignificantDigits(double magnitude, int precision, int& exponent) {
    std::string digits = Scientific(magnitude, precision, exponent);
    if (digits[static_cast<size_t>(precision)] != '5') {
        // Not an exact half: correct rounding to `precision` digits is the answer.
        return Scientific(magnitude, precision - 1, exponent);
    }
    // Possibly an exact half: round the exact expansion (at most 767 significant digits) by hand.
    digits = Scientific(magnitude, 800, exponent);
    bool up = digits[static_cast<size_t>(precision)] >= '5';
    digits.resize(static_cast<size_t>(precision));
    if (up) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    return digits;
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    const int precision = std::clamp(significantDigits, 1, 17);

    bool negative = value < 0;
    int exponent = 0;
    std::string digits = SignificantDigits(std::fabs(value), precision, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, intDigits);
                out.push_back('.');
                out.append(digits, intDigits);
            }
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    }
    return out;
}

std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

std::string FormatFloat(float value) {
    return FormatGeneral(static_cast<double>(value), 7);
}

int32_t FloorToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace game
