#pragma once
// iPhone: the device generation of the phone the client runs on. Headless there is no phone:
// the generation is Unknown unless the device layer or a test sets it.
#include <string>

namespace engine {

// The generations the engine names; any other value the phone reports has no member.
enum class iPhoneGeneration {
    Unknown = 0,
    iPhone = 1,
    iPhone3G = 2,
    iPhone3GS = 3,
    iPodTouch1Gen = 4,
    iPodTouch2Gen = 5,
    iPodTouch3Gen = 6,
    iPad1Gen = 7,
    iPhone4 = 8,
    iPodTouch4Gen = 9,
    iPad2Gen = 10,
    iPhone4S = 11,
    iPad3Gen = 12,
    iPhone5 = 13,
    iPodTouch5Gen = 14,
    iPadMini1Gen = 15,
    iPad4Gen = 16,
    iPhone5C = 17,
    iPhone5S = 18,
    iPad5Gen = 19,
    iPadMini2Gen = 20,
    iPhone6 = 21,
    iPhone6Plus = 22,
    iPadMini3Gen = 23,
    iPadAir2 = 24,
    iPhoneUnknown = 10001,
    iPadUnknown = 10002,
    iPodTouchUnknown = 10003,
};

class iPhone {
public:
    static iPhoneGeneration generation();
    static void set_generation(iPhoneGeneration value);  // the device layer, tests; any number
    static void Reset();                                 // back to Unknown
};

// The generation's member name ("iPhone5S"); a value without a member (25, -1) gives its
// decimal number.
std::string ToString(iPhoneGeneration generation);

}  // namespace engine
