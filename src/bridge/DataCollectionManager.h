#pragma once
// DataCollectionManager: the game-side timings of the statistics kit. A caller marks the start of
// a timing (StartCollect); the submission of the elapsed time to the kit joins it with the
// bridge's statistics calls. So far only the start marks. Main thread only.
#include <chrono>
#include <cstdint>
#include <map>

#include "core/Singleton.h"

namespace game {

enum class DataCollectType : int32_t {
    INIT = 0,
    CREATE_ROLE = 1,
    LOGIN = 2,
    DIS_CONNECT = 3,  // time spent away: in the background or disconnected
    RESOURCE_LOAD = 4,
    GAME_END = 5,
};

class DataCollectionManager : public Singleton<DataCollectionManager> {
public:
    using LocalTime = std::chrono::system_clock::time_point;

    // Stores the current local time as the start of the type's timing; a running timing of
    // that type restarts.
    void StartCollect(DataCollectType type);

    std::map<DataCollectType, LocalTime> dic;  // start of each running timing
};

}  // namespace game
