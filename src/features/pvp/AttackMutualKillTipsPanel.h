#pragma once
// AttackMutualKillTipsPanel: the kill announcements of the mutual-attack battles (prefab
// "AttackMutualKillTipsPanel"). Tips are queued in arrival order and shown one after another;
// the queue is what a player would see in turn.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class AttackMutualKillTipsPanel : public engine::Behaviour {
public:
    // One announcement. flag: 1 a kill with both sides' heads and names, 3 a streak tip, 4 a
    // total-kill tip (the sprite name in content).
    struct Tips {
        uint8_t flag = 0;
        std::string myHeadIcon;
        std::string myName;
        std::string enemyHeadIcon;
        std::string enemyName;
        std::string content;
    };

    // Queues a tip for display.
    void AddTips(Tips tips);

    std::deque<Tips> tipsQueue;
};

// Adds a tip to the panel, opening it first when it is not open (no effect, no open style).
void AddKillTip(AttackMutualKillTipsPanel::Tips tips);

}  // namespace game
