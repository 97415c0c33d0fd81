#pragma once
// Enumerations of the battle that travel beyond it (battle events, table rows, fight messages).
#include <cstdint>

namespace game {

// The two sides of a battle; the player is always on the blue side.
enum class ESide : int32_t { SIDE_Blue = 0, SIDE_Red = 1, SIDE_None = 2 };

// Automatic control of the player's armies: manual, half or full.
enum class TrusteeshipType : int32_t { None = 0, Half = 1, All = 2 };

}  // namespace game
