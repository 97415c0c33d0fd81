/*
 * Keeps one process-wide device generation and turns generation values into text. The value sits
 * in an atomic as a plain int, so threads can share it and numbers without an enum member survive
 * the round trip.
 */
#include "platform/engine/iPhone.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_generation{0};
}

iPhoneGeneration iPhone::generation() {
    return static_cast<iPhoneGeneration>(g_generation.load());
}
void iPhone::set_generation(iPhoneGeneration value) {
    g_generation.store(static_cast<int>(value));
}
void iPhone::Reset() {
    g_generation.store(0);
}

std::string ToString(iPhoneGeneration generation) {
    // Indexed by the enum's value, so the names must stay in the order of enumerators 0 to 24,
    // without gaps.
    static const char* const kNames[] = {
        "Unknown",       "iPhone",        "iPhone3G",    "iPhone3GS",    "iPodTouch1Gen",
        "iPodTouch2Gen", "iPodTouch3Gen", "iPad1Gen",    "iPhone4",      "iPodTouch4Gen",
        "iPad2Gen",      "iPhone4S",      "iPad3Gen",    "iPhone5",      "iPodTouch5Gen",
        "iPadMini1Gen",  "iPad4Gen",      "iPhone5C",    "iPhone5S",     "iPad5Gen",
        "iPadMini2Gen",  "iPhone6",       "iPhone6Plus", "iPadMini3Gen", "iPadAir2"};
    int value = static_cast<int>(generation);
    // 24 gives "iPadAir2"; 25 and -1 fail this test and reach the switch's default, which prints
    // the number.
    if (value >= 0 && value < static_cast<int>(sizeof(kNames) / sizeof(kNames[0]))) return kNames[value];
    switch (generation) {
        case iPhoneGeneration::iPhoneUnknown:
            return "iPhoneUnknown";
        case iPhoneGeneration::iPadUnknown:
            return "iPadUnknown";
        case iPhoneGeneration::iPodTouchUnknown:
            return "iPodTouchUnknown";
        default:
            return std::to_string(value);
    }
}

}  // namespace engine
