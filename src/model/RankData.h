#pragma once
// RankData: which tab the ranking screen opens on, so another screen (the world boss screen)
// can send the player straight to its ranking. Lives for the whole run; not cleared on log-out.
#include <cstdint>

namespace game {

class RankData {
public:
    static RankData& Instance();

    // 0: the first tab. The ranking screen reads it when it starts and, when it is not 0,
    // opens that tab and sets it back to 0.
    int32_t get_OpenTagIndex() const { return openTagIndex; }
    void set_OpenTagIndex(int32_t value) { openTagIndex = value; }

private:
    int32_t openTagIndex = 0;
};

}  // namespace game
