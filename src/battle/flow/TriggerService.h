#pragma once
// TriggerService: the battle triggers on the field, spots placed by summons that give a buff to
// the armies that come close. Kept in creation order for the whole run; each battle scene's end
// clears them. Every army tests them each frame after its lasting buff ticks, and the scene root
// drops expired and used ones after all armies have updated, so a trigger used up by one army is
// skipped by the armies after it in the same frame. Main thread only.
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"

namespace game {

class Warrior;

class TriggerService {
public:
    static TriggerService& Instance();

    // Places the BattleTrigger row `no` for the side at the position, living `time` seconds
    // (0 or less: until used up or cleared), with its model from the model pool. A number
    // missing from the table places nothing.
    void createTrigger(const std::string& no, ESide side, engine::Vector3 pos, float time);
    // Tests the army against every trigger listed when the walk starts: the row's side rule
    // (triggerType 1 own side only, 2 other sides only), the hero at most triggerRange from the
    // spot, then one new buff (level 1) per receiver: the army itself (targetRangeType 1) or
    // every army of the searched side inside targetRange; a trigger with isTriggerRemove is used
    // up, also when its buff row is missing or nobody was found.
    void trigger(Warrior* warrior);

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
