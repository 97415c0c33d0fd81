#pragma once
// WorldMapSelfMoveController: the walker of the own role on the world map, a component of the own
// role's object. So far whether the player is escorting a cart, which a fight started from the
// world map reads to choose its way back (the escort itself sets it), whether an escort pause
// point is held, and the walk's stop that map notices ask for (counted; the walk itself comes with
// the map's path finding).
#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapSelfMoveController : public engine::Behaviour {
public:
    static bool IsEscorting() { return escorting; }
    static void SetEscorting(bool value) { escorting = value; }
    // Forgets the escort's pause point (entering the world map, leaving a battle report).
    static void ClearPausePoint() { hasPausePoint = false; }
    static bool HasPausePoint() { return hasPausePoint; }
    static void SetPausePoint() { hasPausePoint = true; }

    // Stops the walk (`keepPausePoint`, `reachCheck` as the walk's callers give them).
    void StopPath(bool keepPausePoint, bool reachCheck);
    bool IsWalking() const { return walking; }
    void SetWalking(bool value) { walking = value; }
    int GetStopCount() const { return stopCount; }
    // Walks the escort's route again after a robbery fight, unless the escort is over.
    void ContinueEscortIfNotOver();

private:
    static inline bool escorting = false;
    static inline bool hasPausePoint = false;
    bool walking = false;
    int stopCount = 0;
};

}  // namespace game
