#include "model/AsyncPvpData.h"

#include "battle/units/Warrior.h"
#include "net/MessageBody.h"

namespace game {

void AsyncPvpData::Clear() {
    asyncPvpFightData = nullptr;
    armyInfoData = nullptr;
    blueArmyWarriorList.reset();
    redArmyWarriorList.reset();
}

}  // namespace game
