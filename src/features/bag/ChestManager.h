#pragma once
// ChestManager: the free-draw clock behind the city's chest red dot, on the kept object
// "MessageReceiver" of the first scene. The chest query and draw replies hand it the ten
// free-draw values; it ticks once a second and, as soon as a free draw is ready, lights the
// city's chest dot (when the city's panel is open) and rests until the next reply.
#include "core/DateTime.h"
#include "features/bag/ChestFreeTimes.h"
#include "platform/engine/Behaviour.h"

namespace game {

class ChestManager : public engine::Behaviour {
public:
    static ChestManager* Instance();

    void InitFreeTimes(const ChestFreeTimes& times);
    void ResetFreeTimes(const ChestFreeTimes& times);
    void ToDoClock();
    void ShowPrompt();

    // The ten values as the last reply gave them (the silver count set back to 0 by a day
    // change seen here), and the server date of the last used-up silver tick (year 1: none).
    ChestFreeTimes freeTimes;
    DateTime lastNow;
    int initFreeTimesCalls = 0, resetFreeTimesCalls = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void Restart(const ChestFreeTimes& times);
};

}  // namespace game
