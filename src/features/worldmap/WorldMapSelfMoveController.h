#pragma once
// WorldMapSelfMoveController: the player's own movement on the world map. So far only whether
// the player is escorting a cart, which a fight started from the world map reads to choose its
// way back; the escort itself sets it.
namespace game {

class WorldMapSelfMoveController {
public:
    static bool IsEscorting() { return escorting; }
    static void SetEscorting(bool value) { escorting = value; }

private:
    static inline bool escorting = false;
};

}  // namespace game
