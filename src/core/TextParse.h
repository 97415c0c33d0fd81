#pragma once
// Number parsing shared by the core helpers: whole texts only, surrounding ASCII white space
// and a leading "+" allowed, as the game's servers and tables write numbers.
#include <cstdint>
#include <optional>
#include <string_view>

#include "tables/TableValues.h"  // SplitText

namespace game {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace game
