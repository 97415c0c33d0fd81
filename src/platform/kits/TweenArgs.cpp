/*
 * Holds the named arguments of a tween and turns linear progress into eased progress. Set and Find
 * work on one list of entries, searched from the front with an ASCII-only case-blind comparison,
 * so a key occurs in it at most once. The name parsers use the same comparison, and curve names
 * and curve numbers are tied together by position in one table. The parsers write their result
 * only on success, so a caller can preset a default and keep it when a name is unknown.
 */
#include "platform/kits/TweenArgs.h"

#include <array>
#include <cmath>

namespace kits {
namespace {

constexpr float kPi = 3.14159265358979f;

// Folds only A to Z, independent of the locale; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The position of a name is the numeric value of its EaseType, because both lookups below cast the
// index. Reordering one side alone would silently pick wrong curves, and the table's size is also
// the upper bound for curve numbers.
constexpr std::array<std::string_view, 22> kEaseNames = {
    "easeInQuad",  "easeOutQuad",  "easeInOutQuad",  "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine",  "easeOutSine",  "easeInOutSine",  "easeInExpo",  "easeOutExpo",  "easeInOutExpo",
    "easeInCirc",  "easeOutCirc",  "easeInOutCirc",  "linear",
};

// The three shapes of a power curve: accelerating, decelerating, both.
float PowIn(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float PowOut(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
float PowInOut(float t, int n) {
    // The factor 2^(n-1) makes the halves meet in the middle: for n = 3 at t = 0.5 the first gives
    // 4 * 0.125 = 0.5 and the second 1 - 1/2 = 0.5.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * PowIn(t, n)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

}  // namespace

bool ParseEaseType(std::string_view name, EaseType& out) {
    for (size_t i = 0; i < kEaseNames.size(); ++i) {
        if (SameIgnoringCase(name, kEaseNames[i])) {
            out = static_cast<EaseType>(i);
            return true;
        }
    }
    return false;
}

bool EaseTypeFromNumber(int number, EaseType& out) {
    if (number < 0 || number >= static_cast<int>(kEaseNames.size())) return false;
    out = static_cast<EaseType>(number);
    return true;
}

float Ease(EaseType type, float t) {
    // The ends are answered before the formulas because the exponential curves miss them:
    // easeInExpo would give 2^-10, about 0.001, at 0, and easeOutExpo about 0.999 at 1. The range
    // check also keeps the square roots of the circular curves from going negative.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (type) {
        case EaseType::easeInQuad:
            return PowIn(t, 2);
        case EaseType::easeOutQuad:
            return PowOut(t, 2);
        case EaseType::easeInOutQuad:
            return PowInOut(t, 2);
        case EaseType::easeInCubic:
            return PowIn(t, 3);
        case EaseType::easeOutCubic:
            return PowOut(t, 3);
        case EaseType::easeInOutCubic:
            return PowInOut(t, 3);
        case EaseType::easeInQuart:
            return PowIn(t, 4);
        case EaseType::easeOutQuart:
            return PowOut(t, 4);
        case EaseType::easeInOutQuart:
            return PowInOut(t, 4);
        case EaseType::easeInQuint:
            return PowIn(t, 5);
        case EaseType::easeOutQuint:
            return PowOut(t, 5);
        case EaseType::easeInOutQuint:
            return PowInOut(t, 5);
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2.0f);
        case EaseType::easeInOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case EaseType::easeInExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case EaseType::easeOutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case EaseType::easeInCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EaseType::easeOutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case EaseType::easeInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case EaseType::linear:
            return t;
    }
    // Reached only when the type holds a number outside the enumerators; progress then stays
    // linear.
    return t;
}

bool ParseLoopType(std::string_view name, LoopType& out) {
    if (SameIgnoringCase(name, "none"))
        out = LoopType::none;
    else if (SameIgnoringCase(name, "loop"))
        out = LoopType::loop;
    else if (SameIgnoringCase(name, "pingPong"))
        out = LoopType::pingPong;
    else
        return false;
    return true;
}

// Replacing keeps the entry's place in the list, so "Time" followed by "time" leaves one entry
// with the second value.
TweenArgs& TweenArgs::Set(std::string_view key, Value value) {
    for (Entry& e : entries_) {
        if (SameIgnoringCase(e.key, key)) {
            e.value = std::move(value);
            return *this;
        }
    }
    entries_.push_back({Lower(key), std::move(value)});
    return *this;
}

// The pointer refers into the entry list: a later Set may reallocate the list or overwrite the
// value, so use it before changing the arguments.
const TweenArgs::Value* TweenArgs::Find(std::string_view key) const {
    for (const Entry& e : entries_) {
        if (SameIgnoringCase(e.key, key)) return &e.value;
    }
    return nullptr;
}

}  // namespace kits
