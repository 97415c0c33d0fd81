#pragma once
// CommonUtils: the game's shared display and scene helpers. Only the vector-from-text helper
// is here so far; the others join it as their features arrive.
#include <string_view>

#include "platform/engine/Math.h"

namespace game {

class CommonUtils {
public:
    // A text of exactly three ","-separated numbers gives that vector ("1,2,3" -> (1, 2, 3));
    // the empty text or any other count of parts gives (0, 0, 0). A part that is not a decimal
    // number (white space around it allowed) raises std::invalid_argument.
    static engine::Vector3 FormatVec3(std::string_view vec3String);
};

}  // namespace game
