#pragma once
// WorldMapSelfMoveController: the player's own movement on the world map. So far only whether
// the player is escorting a cart, which a fight started from the world map reads to choose its
// way back (the escort itself sets it), and whether an escort pause point is held.
namespace game {

class WorldMapSelfMoveController {
public:
    static bool IsEscorting() { return escorting; }
    static void SetEscorting(bool value) { escorting = value; }
    // Forgets the escort's pause point (entering the world map, leaving a battle report).
    static void ClearPausePoint() { hasPausePoint = false; }
    static bool HasPausePoint() { return hasPausePoint; }
    static void SetPausePoint() { hasPausePoint = true; }

private:
    static inline bool escorting = false;
    static inline bool hasPausePoint = false;
};

}  // namespace game
