#include "model/AsyncPvpData.h"

#include "core/Logger.h"
#include "net/MessageBody.h"

namespace game {

void AsyncPvpData::Clear() {
    asyncPvpFightData = nullptr;
    armyInfoData = nullptr;
    blueArmyWarriorList.reset();
    redArmyWarriorList.reset();
}

void AsyncPvpData::InitFightData() {
    Logger::Log(std::string("AsyncPvpData.InitFightData"));
}

void AsyncPvpData::RequestServerFightEnd() {
    Logger::Log(std::string("AsyncPvpData.RequestServerFightEnd"));
}

}  // namespace game
