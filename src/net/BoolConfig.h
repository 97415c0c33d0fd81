#pragma once
// Constants shared by every reply handler.
#include <cstdint>

namespace game {

class BoolConfig {
public:
    static constexpr int32_t SUCCESS = 1;  // the success result of every reply
};

class UniqueIDConfig {
public:
    static constexpr int32_t INVALID = 2147483647;  // an invalid unique id
};

}  // namespace game
