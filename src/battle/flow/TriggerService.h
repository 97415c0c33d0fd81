#pragma once
// TriggerService: the battle triggers on the field (placed by summons, set off by armies), kept
// in creation order for the whole run; each battle scene's end clears them. So far the two
// operations of the battle loop: dropping expired and used triggers after the armies have
// updated, and clearing at the end of a battle. Main thread only.
#include <vector>

#include "battle/flow/WarriorData.h"

namespace game {

class TriggerService {
public:
    static TriggerService& Instance();

    // Drops every trigger whose lifetime (time > 0) has run out (game time - createTime > time)
    // or that is used up (isDeath); its model goes back to the model pool.
    void checkDestroy();
    void Update(float fDelta) {
        (void)fDelta;
        checkDestroy();
    }
    // Every trigger's model back to the pool, then none.
    void clear();

    std::vector<TriggerInfo> triggerList;
};

}  // namespace game
