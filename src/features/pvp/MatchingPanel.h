#pragma once
// MatchingPanel: the matchmaking wait screen (prefab "MatchingPanel"). So far it remembers
// which matching it waits for; its display and close button come with the arena screens.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

enum class MatchingType : uint8_t { SyncPvp = 0, AttackMutualPvp = 1 };

class MatchingPanel : public engine::Behaviour {
public:
    // Starts the wait display for that kind of matching.
    void initMatch(MatchingType type);

    MatchingType matchingType = MatchingType::SyncPvp;
    bool matching = false;  // initMatch has run
};

}  // namespace game
