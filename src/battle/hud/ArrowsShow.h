#pragma once
// The battle panel's edge arrows towards enemies out of view. Only the record types that travel
// through the battle events (m_kShowGuideArrow, m_kHideGuideArrow) are here so far.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class ArrowsShow {
public:
    // The screen edge an arrow stands on.
    enum class DirectionType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    // An enemy out of view: the edge and its UI position relative to the screen centre.
    struct DirectPoint {
        DirectionType direction = DirectionType::Left;
        engine::Vector3 pos;
    };
};

}  // namespace game
