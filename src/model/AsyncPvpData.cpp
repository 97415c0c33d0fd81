/*
 * Resets the state held for one fight and recognises four fixed main hero numbers; 30000003 is not
 * among them.
 */
#include "model/AsyncPvpData.h"

#include "net/records/PveFightRecords.h"

namespace game {

void AsyncPvpData::Clear() {
    asyncPvpFightData = nullptr;
    armyInfoData = nullptr;
    blueArmyWarriorList.reset();
    redArmyWarriorList.reset();
}

bool AsyncPvpData::IsMainHeroNo(int32_t heroNo) {
    return heroNo == 30000001 || heroNo == 30000002 || heroNo == 30000004 || heroNo == 30000005;
}

}  // namespace game
