#pragma once
// ChestManager: the free-draw clock behind the city's chest red dot. So far what the chest
// replies hand it: the free-draw state (kept, with the number of each call); the clock's ticks
// and the red dot are not built yet. The instance is the one that woke last.
#include "features/bag/ChestFreeTimes.h"
#include "platform/engine/Behaviour.h"

namespace game {

class ChestManager : public engine::Behaviour {
public:
    static ChestManager* Instance();

    void InitFreeTimes(const ChestFreeTimes& times);
    void ResetFreeTimes(const ChestFreeTimes& times);
    ChestFreeTimes freeTimes;
    int initFreeTimesCalls = 0, resetFreeTimesCalls = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
