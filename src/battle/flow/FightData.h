#pragma once
// FightData: the state of the running and the last battle. So far the one-shot flag the city
// consumes when it starts: a real-time arena battle has ended.
namespace game {

class FightData {
public:
    static inline bool isPvpEnd = false;  // the city reopens "SyncPvpPanel", then clears it
};

}  // namespace game
