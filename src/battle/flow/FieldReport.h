#pragma once
// The running fight as text, one line an army: for the log when a scripted run gives up in a
// fight, so that a stall can be read from the log alone.
#include <string>

namespace game {

// "" when no fight is running; else a header line and one line for each army: object id, side,
// state, hit points, reach, place, target and move target, and the flags that steer its targeting.
std::string DescribeTheField();

}  // namespace game
